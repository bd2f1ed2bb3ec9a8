#pragma once

// A 3x3 matrix that maps what a colorimeter reports onto what a reference
// instrument reports on the same display, and the calculation that derives
// one from measured and reference white and primaries. Matrices are nine
// doubles in row-major order (row 0 gives X), vectors three doubles.

#include "colour/colour_values.h"

class SensorMatrixCorrection
{
public:
    SensorMatrixCorrection();
    virtual ~SensorMatrixCorrection() = default;

    void SetCorrectionMatrixValues(const double *values);
    void GetCorrectionMatrixValues(double *values) const;

    CCIEXYZ CorrectSensorMeasurment(CCIEXYZ reading) const;
    // Through XYZ (y = 0 gives X = Z = 0) and back.
    CCIEYxy CorrectSensorMeasurment(CCIEYxy reading) const;

    static void vect_mult(const double *matrix, const double *vector, double *result);

private:
    double m_matrix[9];
};

class CalculateSensorCorrectionMatrix
{
public:
    CalculateSensorCorrectionMatrix() = default;
    virtual ~CalculateSensorCorrectionMatrix() = default;

    // measuredPrimaries and referencePrimaries hold red, green and blue; only
    // x and y of the reference primaries count. 1 with the matrix in result;
    // 0, with result untouched, when the measured or reference primaries are
    // singular or the reference white has no luminance.
    int calculate_correction_matrix(CCIEXYZ measuredWhite, const CCIEXYZ *measuredPrimaries,
                                    CCIEXYZ referenceWhite, const CCIEYxy *referencePrimaries,
                                    double *result);

    // The transpose (the name is the program's).
    static void adjoint(const double *in, double *out);
    static void vect_mult(const double *matrix, const double *vector, double *result);
    static double det(const double *m);
    // False when the determinant is exactly 0 (out untouched).
    static bool inverse(const double *in, double *out);
    static void matrix_multiply(const double *a, const double *b, double *out);
};
