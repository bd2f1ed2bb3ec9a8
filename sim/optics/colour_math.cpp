/*
 * Converts between chromaticities and tristimulus values and supplies the 3x3 algebra behind the
 * colour engine's panel and drive matrices. Matrices are stored row by row and act on column
 * vectors. No state is kept; a matrix that cannot be formed comes back as nullopt, so callers must
 * choose a fallback.
 */
#include "sim/optics/colour_math.h"

#include <cmath>

namespace lumenvale::sim::optics {

Tristimulus xyzOf(Chromaticity c, double luminance)
{
    if (c.y <= 0.0)
        return {};
    // For example, x 0.25, y 0.5 at luminance 100 gives X 50, Y 100, Z 50.
    return {c.x / c.y * luminance, luminance, (1.0 - c.x - c.y) / c.y * luminance};
}

Chromaticity chromaticityOf(const Tristimulus &t)
{
    const double sum = t.X + t.Y + t.Z;
    if (sum == 0.0)
        return {};
    return {t.X / sum, t.Y / sum};
}

double determinant(const Matrix3 &m)
{
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6])
        + m[2] * (m[3] * m[7] - m[4] * m[6]);
}

std::optional<Matrix3> inverse(const Matrix3 &m)
{
    const double d = determinant(m);
    // The finite check also stops NaN, which passes the comparison with zero.
    if (d == 0.0 || !std::isfinite(d))
        return std::nullopt;
    // The transposed cofactors over the determinant, row by row.
    return Matrix3 {(m[4] * m[8] - m[5] * m[7]) / d, (m[2] * m[7] - m[1] * m[8]) / d,
                    (m[1] * m[5] - m[2] * m[4]) / d, (m[5] * m[6] - m[3] * m[8]) / d,
                    (m[0] * m[8] - m[2] * m[6]) / d, (m[2] * m[3] - m[0] * m[5]) / d,
                    (m[3] * m[7] - m[4] * m[6]) / d, (m[1] * m[6] - m[0] * m[7]) / d,
                    (m[0] * m[4] - m[1] * m[3]) / d};
}

Matrix3 multiply(const Matrix3 &a, const Matrix3 &b)
{
    Matrix3 out {};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            double sum = 0.0;
            for (std::size_t k = 0; k < 3; ++k)
                sum += a[r * 3 + k] * b[k * 3 + c];
            out[r * 3 + c] = sum;
        }
    }
    return out;
}

Vector3 apply(const Matrix3 &m, const Vector3 &v)
{
    return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
            m[6] * v[0] + m[7] * v[1] + m[8] * v[2]};
}

std::optional<Matrix3> primariesMatrix(const std::array<Chromaticity, 3> &primaries,
                                       Chromaticity white)
{
    Matrix3 m {};
    for (std::size_t c = 0; c < 3; ++c) {
        const Chromaticity p = primaries[c];
        if (p.y <= 0.0)
            return std::nullopt;
        // Columns of unit luminance; the shares below scale them.
        m[c] = p.x / p.y;
        m[3 + c] = 1.0;
        m[6 + c] = (1.0 - p.x - p.y) / p.y;
    }
    const auto inv = inverse(m);
    if (!inv)
        return std::nullopt;
    const Tristimulus w = xyzOf(white, 1.0);
    // Row Y of m is all ones, so each share is that primary's part of the white's unit luminance.
    const Vector3 share = apply(*inv, {w.X, w.Y, w.Z});
    for (std::size_t c = 0; c < 3; ++c) {
        // A white on or outside the primaries' triangle needs a zero or negative share; the
        // negated test rejects NaN too.
        if (!(share[c] > 0.0))
            return std::nullopt;
        m[c] *= share[c];
        m[3 + c] *= share[c];
        m[6 + c] *= share[c];
    }
    return m;
}

} // namespace lumenvale::sim::optics
