#pragma once

// Adapts a display's measured primaries to the D50 white of the ICC profile
// connection space with the linear Bradford transform.

#include "colour/colour_values.h"

class CBradford
{
public:
    CBradford();

    // Normalises the four caller objects to Y = 1 in place and computes every member.
    void fill_in_c_matrix(CCIEXYZ *red, CCIEXYZ *green, CCIEXYZ *blue, CCIEXYZ *white);
    // The D50-adapted colorants (columns of the result matrix); zeros before a
    // successful fill_in_c_matrix.
    void get_result_matrix(CCIEXYZ *red, CCIEXYZ *green, CCIEXYZ *blue) const;
    // The adaptation matrix, 9 doubles row by row; identity before fill_in_c_matrix.
    void get_bradford_matrix(double *out) const;

    // (X / Y, 1, Z / Y); a colour with Y = 0 stays as it is.
    static void XYZNormalize(CCIEXYZ &c);

    // 3 x 3 helpers on 9 doubles row by row.
    static double det(const double *m);
    // false, output untouched, when the determinant is exactly 0.
    static bool inverse(const double *m, double *out);
    // The transpose.
    static void adjoint(const double *m, double *out);
    static void vect_mult(const double *m, const double *v, double *out);
    static void matrix_multiply(const double *a, const double *b, double *out);

private:
    double m_c[9];
    double m_cInverse[9];
    double m_t[9];
    double m_s[3];
    double m_bradford[9];
    double m_bradfordInverse[9];
    double m_adaptation[9];
    double m_d50[3];
    double m_white[3];
    double m_result[9];
};
