/*
 * Applies a 3x3 correction to sensor readings and derives such a matrix from measured and
 * reference colours. The derivation scales each set of primaries so that its columns add up to its
 * white, then multiplies the reference matrix by the inverse of the measured one. Both whites are
 * divided by the reference luminance, which makes the result correct brightness as well as colour.
 * SensorMatrixCorrection stores nine values and leaves the arithmetic to the static functions of
 * CalculateSensorCorrectionMatrix.
 */
#include "measure/sensors/sensor_matrix_correction.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
constexpr double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Singular in double precision: the determinant vanishes against the size of
// the rows, so an exact zero lost to rounding (three primaries on one line)
// counts as well.
bool singular(const double *m)
{
    // The product of the row lengths is the largest value the determinant can have, so the test
    // does not depend on the unit or brightness of the readings.
    double scale = 1.0;
    for (int row = 0; row < 3; ++row)
        scale *= std::hypot(m[row * 3], m[row * 3 + 1], m[row * 3 + 2]);
    // Written as a negated "greater than" so that a NaN determinant, for which every such
    // comparison is false, counts as singular too. A row of zeros gives 0 > 0 and is caught the
    // same way.
    return !(std::abs(CalculateSensorCorrectionMatrix::det(m)) > 1e-12 * scale);
}

// The primaries' columns scaled so that together they give the white:
// out = m * diag(inverse * white).
void scaleToWhite(const double *m, const double *inverse, const double *white, double *out)
{
    double scale[3];
    // scale holds how much of each primary the white needs. Each column is then multiplied by its
    // own share, so every row of out sums to the matching component of white.
    CalculateSensorCorrectionMatrix::vect_mult(inverse, white, scale);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            out[row * 3 + column] = m[row * 3 + column] * scale[column];
}

// Inverts a matrix the correction is built from; false when it is singular.
bool invertNonSingular(const double *in, double *out)
{
    return !singular(in) && CalculateSensorCorrectionMatrix::inverse(in, out);
}
} // namespace

SensorMatrixCorrection::SensorMatrixCorrection()
{
    // Until other values are set, the identity returns readings unchanged.
    std::copy(std::begin(kIdentity), std::end(kIdentity), m_matrix);
}

void SensorMatrixCorrection::SetCorrectionMatrixValues(const double *values)
{
    // Copies exactly nine values, so the caller's array must hold at least that many and need not
    // outlive the call.
    std::copy(values, values + 9, m_matrix);
}

void SensorMatrixCorrection::GetCorrectionMatrixValues(double *values) const
{
    std::copy(m_matrix, m_matrix + 9, values);
}

CCIEXYZ SensorMatrixCorrection::CorrectSensorMeasurment(CCIEXYZ reading) const
{
    const double in[3] = {reading.X, reading.Y, reading.Z};
    double out[3];
    vect_mult(m_matrix, in, out);
    return CCIEXYZ(out[0], out[1], out[2]);
}

CCIEYxy SensorMatrixCorrection::CorrectSensorMeasurment(CCIEYxy reading) const
{
    // The matrix is linear in XYZ but not in x and y, hence the conversion on both sides.
    return CorrectSensorMeasurment(reading.GetCIEXYZ()).GetCIEYxy();
}

void SensorMatrixCorrection::vect_mult(const double *matrix, const double *vector, double *result)
{
    CalculateSensorCorrectionMatrix::vect_mult(matrix, vector, result);
}

// Writes straight into out, so in and out must be different arrays: in place, element 3 would be
// overwritten by element 1 before it was read.
void CalculateSensorCorrectionMatrix::adjoint(const double *in, double *out)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            out[column * 3 + row] = in[row * 3 + column];
}

void CalculateSensorCorrectionMatrix::vect_mult(const double *matrix, const double *vector,
                                                double *result)
{
    // The local result lets vector and result be the same array.
    double r[3];
    for (int row = 0; row < 3; ++row)
        r[row] = matrix[row * 3] * vector[0] + matrix[row * 3 + 1] * vector[1]
            + matrix[row * 3 + 2] * vector[2];
    std::copy(r, r + 3, result);
}

double CalculateSensorCorrectionMatrix::det(const double *m)
{
    return m[0] * m[4] * m[8] - m[0] * m[5] * m[7] + m[5] * m[1] * m[6] - m[1] * m[3] * m[8]
        + m[3] * m[2] * m[7] - m[2] * m[4] * m[6];
}

bool CalculateSensorCorrectionMatrix::inverse(const double *in, double *out)
{
    const double d = det(in);
    if (d == 0.0)
        return false;
    // The adjugate: the transposed cofactors.
    const double cofactorsT[9] = {
        in[4] * in[8] - in[5] * in[7], in[2] * in[7] - in[1] * in[8], in[1] * in[5] - in[2] * in[4],
        in[5] * in[6] - in[3] * in[8], in[0] * in[8] - in[2] * in[6], in[2] * in[3] - in[0] * in[5],
        in[3] * in[7] - in[4] * in[6], in[1] * in[6] - in[0] * in[7], in[0] * in[4] - in[1] * in[3],
    };
    for (int i = 0; i < 9; ++i)
        out[i] = cofactorsT[i] / d;
    return true;
}

void CalculateSensorCorrectionMatrix::matrix_multiply(const double *a, const double *b, double *out)
{
    // Collected locally so that out may be the same array as a or b.
    double r[9];
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            r[row * 3 + column] = a[row * 3] * b[column] + a[row * 3 + 1] * b[3 + column]
                + a[row * 3 + 2] * b[6 + column];
    std::copy(r, r + 9, out);
}

int CalculateSensorCorrectionMatrix::calculate_correction_matrix(CCIEXYZ measuredWhite,
                                                                 const CCIEXYZ *measuredPrimaries,
                                                                 CCIEXYZ referenceWhite,
                                                                 const CCIEYxy *referencePrimaries,
                                                                 double *result)
{
    // A reference white without luminance cannot scale anything.
    if (referenceWhite.Y == 0.0)
        return 0;

    // Columns: the measured XYZ of red, green and blue.
    const double measured[9] = {
        measuredPrimaries[0].X, measuredPrimaries[1].X, measuredPrimaries[2].X,
        measuredPrimaries[0].Y, measuredPrimaries[1].Y, measuredPrimaries[2].Y,
        measuredPrimaries[0].Z, measuredPrimaries[1].Z, measuredPrimaries[2].Z,
    };
    // The inverse turns an XYZ value into amounts of the three measured primaries. The brightness
    // of a single primary cancels out later: a column twice as large gets half the scale.
    double measuredInverse[9];
    if (!invertNonSingular(measured, measuredInverse))
        return 0;
    // Scaled by the reference white's luminance, not the measured one's, so
    // the matrix corrects the luminance scale as well.
    const double white[3] = {measuredWhite.X / referenceWhite.Y, measuredWhite.Y / referenceWhite.Y,
                             measuredWhite.Z / referenceWhite.Y};
    // Example: a measured white of 90 against a reference of 100 gives a Y row that sums to 0.9,
    // while the reference's sums to 1. The final matrix therefore raises the 90 to 100.
    double normalisedMeasured[9];
    scaleToWhite(measured, measuredInverse, white, normalisedMeasured);

    double reference[9];
    for (int column = 0; column < 3; ++column) {
        const CCIEYxy &p = referencePrimaries[column];
        reference[column] = p.x;
        reference[3 + column] = p.y;
        // x, y and z sum to 1, so x 0.64 and y 0.33 give z 0.03. Only the direction of the column
        // matters here; its length is set by scaleToWhite.
        reference[6 + column] = 1.0 - p.x - p.y;
    }
    double referenceInverse[9];
    if (!invertNonSingular(reference, referenceInverse))
        return 0;
    const double referenceWhiteNormalised[3] = {referenceWhite.X / referenceWhite.Y, 1.0,
                                                referenceWhite.Z / referenceWhite.Y};
    double normalisedReference[9];
    scaleToWhite(reference, referenceInverse, referenceWhiteNormalised, normalisedReference);

    double normalisedMeasuredInverse[9];
    // Checked again because the scaling can flatten a good matrix: a white that needs none of one
    // primary makes that column zero.
    if (!invertNonSingular(normalisedMeasured, normalisedMeasuredInverse))
        return 0;
    double c[9];
    // Read from right to left: the inverse turns a measured XYZ into shares of the scaled
    // primaries, and the reference matrix turns those shares into reference XYZ. Equal shares of 1
    // carry the measured white onto the reference white.
    matrix_multiply(normalisedReference, normalisedMeasuredInverse, c);
    // Checked in the local array, so that an overflow leaves the caller's result untouched.
    for (double v : c) {
        if (!std::isfinite(v))
            return 0;
    }
    std::copy(c, c + 9, result);
    return 1;
}
