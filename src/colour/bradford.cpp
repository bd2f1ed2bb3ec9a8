/*
 * Builds the matrix that carries XYZ colours from a measured white to D50 and applies it to a
 * display's primaries. fill_in_c_matrix does the work in one pass: it finds the gain between the
 * cone responses of the two whites, solves for the share of each primary in the white, and
 * multiplies both results into m_result. The two getters copy out what that call left in the
 * members, so it has to run first. The static helpers work on plain arrays and hold no state.
 */
#include "colour/bradford.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr double kBradford[9] = {0.8951, 0.2664, -0.1614, -0.7502, 1.7135,
                                 0.0367, 0.0389, -0.0685, 1.0296};
// Kept at the six decimals the profiles were always made with.
constexpr double kBradfordInverse[9] = {0.986993, -0.14705, 0.159963, 0.432305, 0.51836,
                                        0.049291, -0.00853, 0.040043, 0.968487};
constexpr double kD50[3] = {0.964188, 1.0, 0.82489};
constexpr double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

} // namespace

CBradford::CBradford()
{
    std::copy(std::begin(kBradford), std::end(kBradford), m_bradford);
    std::copy(std::begin(kBradfordInverse), std::end(kBradfordInverse), m_bradfordInverse);
    std::copy(std::begin(kD50), std::end(kD50), m_d50);
    std::copy(std::begin(kIdentity), std::end(kIdentity), m_c);
    std::copy(std::begin(kIdentity), std::end(kIdentity), m_cInverse);
    std::copy(std::begin(kIdentity), std::end(kIdentity), m_adaptation);
    std::fill(std::begin(m_t), std::end(m_t), 0.0);
    std::fill(std::begin(m_s), std::end(m_s), 0.0);
    std::fill(std::begin(m_result), std::end(m_result), 0.0);
    std::copy(std::begin(kD50), std::end(kD50), m_white);
}

void CBradford::fill_in_c_matrix(CCIEXYZ *red, CCIEXYZ *green, CCIEXYZ *blue, CCIEXYZ *white)
{
    // With Y set to 1 the columns of m_c carry chromaticity alone; the share of each primary in
    // the white is worked out again below as m_s.
    XYZNormalize(*red);
    XYZNormalize(*green);
    XYZNormalize(*blue);
    XYZNormalize(*white);

    const CCIEXYZ *primaries[3] = {red, green, blue};
    for (int c = 0; c < 3; ++c) {
        m_c[c] = primaries[c]->X;
        m_c[3 + c] = primaries[c]->Y;
        m_c[6 + c] = primaries[c]->Z;
    }
    m_white[0] = white->X;
    m_white[1] = white->Y;
    m_white[2] = white->Z;

    double coneD50[3];
    double coneWhite[3];
    vect_mult(m_bradford, m_d50, coneD50);
    vect_mult(m_bradford, m_white, coneWhite);
    // A black white (or one without some cone response) cannot be adapted from.
    if (coneWhite[0] == 0.0 || coneWhite[1] == 0.0 || coneWhite[2] == 0.0) {
        // Resetting the results here keeps figures from an earlier display from surviving a call
        // that could not adapt.
        std::copy(std::begin(kIdentity), std::end(kIdentity), m_adaptation);
        std::fill(std::begin(m_s), std::end(m_s), 0.0);
        std::fill(std::begin(m_t), std::end(m_t), 0.0);
        std::fill(std::begin(m_result), std::end(m_result), 0.0);
        return;
    }
    // Each cone channel gets its own gain. A white that is already D50 gives three ratios of 1,
    // and m_adaptation comes out close to the identity.
    const double scale[9] = {coneD50[0] / coneWhite[0], 0, 0, 0, coneD50[1] / coneWhite[1], 0, 0, 0,
                             coneD50[2] / coneWhite[2]};
    double scaled[9];
    // Colours are column vectors, so the product reads from right to left: into cone space, scale,
    // then back to XYZ.
    matrix_multiply(scale, m_bradford, scaled);
    matrix_multiply(m_bradfordInverse, scaled, m_adaptation);

    // Primaries that span no colour space have no colorants to adapt.
    if (!inverse(m_c, m_cInverse)) {
        // m_adaptation keeps its new value here, because it depends on the white and not on the
        // primaries.
        std::fill(std::begin(m_s), std::end(m_s), 0.0);
        std::fill(std::begin(m_t), std::end(m_t), 0.0);
        std::fill(std::begin(m_result), std::end(m_result), 0.0);
        return;
    }
    // Solves m_c * m_s = m_white, so the columns of m_t add up to the normalised white. After
    // adaptation the columns of m_result add up to D50, within rounding.
    vect_mult(m_cInverse, m_white, m_s);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m_t[3 * r + c] = m_c[3 * r + c] * m_s[c];
    matrix_multiply(m_adaptation, m_t, m_result);
}

void CBradford::get_result_matrix(CCIEXYZ *red, CCIEXYZ *green, CCIEXYZ *blue) const
{
    CCIEXYZ *out[3] = {red, green, blue};
    for (int c = 0; c < 3; ++c)
        *out[c] = CCIEXYZ(m_result[c], m_result[3 + c], m_result[6 + c]);
}

void CBradford::get_bradford_matrix(double *out) const
{
    std::copy(std::begin(m_adaptation), std::end(m_adaptation), out);
}

void CBradford::XYZNormalize(CCIEXYZ &c)
{
    if (c.Y == 0.0)
        return;
    c = CCIEXYZ(c.X / c.Y, 1.0, c.Z / c.Y);
}

double CBradford::det(const double *m)
{
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6])
        + m[2] * (m[3] * m[7] - m[4] * m[6]);
}

bool CBradford::inverse(const double *m, double *out)
{
    const double d = det(m);
    if (d == 0.0)
        return false;
    // The cofactors are listed already transposed. The table is complete before out is written, so
    // m and out may be the same array.
    const double cofactorT[9] = {
        m[4] * m[8] - m[5] * m[7],    -(m[1] * m[8] - m[2] * m[7]), m[1] * m[5] - m[2] * m[4],
        -(m[3] * m[8] - m[5] * m[6]), m[0] * m[8] - m[2] * m[6],    -(m[0] * m[5] - m[2] * m[3]),
        m[3] * m[7] - m[4] * m[6],    -(m[0] * m[7] - m[1] * m[6]), m[0] * m[4] - m[1] * m[3],
    };
    for (int i = 0; i < 9; ++i)
        out[i] = cofactorT[i] / d;
    return true;
}

void CBradford::adjoint(const double *m, double *out)
{
    double t[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t[3 * c + r] = m[3 * r + c];
    std::copy(t, t + 9, out);
}

void CBradford::vect_mult(const double *m, const double *v, double *out)
{
    // The temporary lets out be the same array as v.
    double t[3];
    for (int r = 0; r < 3; ++r)
        t[r] = m[3 * r] * v[0] + m[3 * r + 1] * v[1] + m[3 * r + 2] * v[2];
    std::copy(t, t + 3, out);
}

void CBradford::matrix_multiply(const double *a, const double *b, double *out)
{
    // As above, out may be the same array as a or b.
    double t[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t[3 * r + c] = a[3 * r] * b[c] + a[3 * r + 1] * b[3 + c] + a[3 * r + 2] * b[6 + c];
    std::copy(t, t + 9, out);
}
