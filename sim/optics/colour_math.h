#pragma once

// The few colour sums the optical model and the professional series' colour
// engine share: XYZ from a chromaticity, and 3x3 matrices of the primaries.
// Written here rather than taken from the program's colour code, so that a
// fault there is not mirrored in the simulated light.

#include "sim/optics/optical_model.h"

#include <array>
#include <optional>

namespace lumenvale::sim::optics {

using Matrix3 = std::array<double, 9>; // row-major
using Vector3 = std::array<double, 3>;

// XYZ of a chromaticity at a luminance; zero for y of 0 or below.
Tristimulus xyzOf(Chromaticity c, double luminance);
// The chromaticity of XYZ; (0, 0) for a sum of 0.
Chromaticity chromaticityOf(const Tristimulus &t);

double determinant(const Matrix3 &m);
std::optional<Matrix3> inverse(const Matrix3 &m);
Matrix3 multiply(const Matrix3 &a, const Matrix3 &b);
Vector3 apply(const Matrix3 &m, const Vector3 &v);

// The matrix whose columns are the XYZ of three primaries scaled so that
// full drive of all three gives white at luminance 1; nullopt when the
// primaries lie on one line or the white is not inside their span.
std::optional<Matrix3> primariesMatrix(const std::array<Chromaticity, 3> &primaries,
                                       Chromaticity white);

} // namespace lumenvale::sim::optics
