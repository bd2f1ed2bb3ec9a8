/*
 * Builds the matrices between linear RGB and XYZ from a display's three primaries and applies them
 * to colours. The xyY and CCIEXYZ overloads convert their input and end in the xyzColor versions,
 * so the work is done in one place. Initialisation puts the primaries in the columns of a 3x3
 * matrix, widens it to 4x4 for the inversion and cuts the result back. The conversions need a
 * successful initialisation first and give zeros without one.
 */
#include "colour/xyz_rgb_transform.h"

#include "colour/colour_codes.h"

#include <cmath>

const double presets_gamuts[kPresetGamutCount][6] = {
    {0.64, 0.33, 0.30, 0.60, 0.15, 0.06}, // sRGB
    {0.64, 0.33, 0.21, 0.71, 0.15, 0.06}, // AdobeRGB
    {0.64, 0.33, 0.29, 0.60, 0.15, 0.06}, // EBU/ITU (PAL/SECAM)
    {0.63, 0.34, 0.31, 0.595, 0.155, 0.07}, // SMPTE-C
    {0.68, 0.32, 0.265, 0.69, 0.15, 0.06}, // DCI
    {0.67, 0.33, 0.21, 0.71, 0.14, 0.08}, // ECI/NTSC(1953)
    {0.63, 0.34, 0.295, 0.605, 0.15, 0.075}, // ColorMatch (P22-EBU)
    {0.625, 0.34, 0.28, 0.595, 0.155, 0.07}, // CRT Display
};

namespace {

// Below this ratio of the determinant to its largest possible size the matrix is
// taken as singular.
constexpr double kSingularLimit = 1.0e-15;

void column(const xyzColor &p, double &x, double &y, double &z)
{
    // The chromaticities are worked out and scaled back by the sum, so the column equals the
    // primary's XYZ up to rounding. The sum must not be 0, which the caller tests beforehand.
    const double s = p.X + p.Y + p.Z;
    x = s * (p.X / s);
    y = s * (p.Y / s);
    z = (1.0 - p.X / s - p.Y / s) * s;
}

} // namespace

int CXYZ2RGBTransform::InitializeRGBXYZTransforms(xyzColor red, xyzColor green, xyzColor blue)
{
    // Cleared first so that any early return leaves the object invalid, even if an earlier
    // initialisation had succeeded.
    m_valid = false;
    const xyzColor primaries[3] = {red, green, blue};
    Matrix3Struct rgbToXyz;
    for (int c = 0; c < 3; ++c) {
        // A black primary has no chromaticity and so no column.
        if (primaries[c].X + primaries[c].Y + primaries[c].Z == 0.0)
            return ColourCode::kFailed;
        // Primary c fills column c, so RGB (1, 0, 0) maps to the XYZ of red and (1, 1, 1) to the
        // sum of all three.
        column(primaries[c], rgbToXyz.m[0][c], rgbToXyz.m[1][c], rgbToXyz.m[2][c]);
    }
    Matrix4Struct affine;
    Matrix4Struct inverse;
    ThreeBy2FourBy(rgbToXyz, &affine);
    if (affine_matrix4_inverse(&affine, &inverse) != ColourCode::kOk)
        return ColourCode::kFailed;
    // Both matrices are stored only after the inversion succeeded, so they always belong to the
    // same primaries.
    ThreeBy2ThreeBy(rgbToXyz, &m_rgbToXyz);
    FourBy2ThreeBy(inverse, &m_xyzToRgb);
    m_valid = true;
    return ColourCode::kOk;
}

int CXYZ2RGBTransform::InitializeRGBXYZTransforms(xyYColor red, xyYColor green, xyYColor blue)
{
    // A primary with y = 0 turns into (0, 0, 0) here and is then refused as black.
    return InitializeRGBXYZTransforms(xyY2XYZ(red), xyY2XYZ(green), xyY2XYZ(blue));
}

int CXYZ2RGBTransform::InitializeRGBXYZTransforms(CCIEXYZ red, CCIEXYZ green, CCIEXYZ blue)
{
    return InitializeRGBXYZTransforms(xyzColor {red.X, red.Y, red.Z},
                                      xyzColor {green.X, green.Y, green.Z},
                                      xyzColor {blue.X, blue.Y, blue.Z});
}

xyzColor CXYZ2RGBTransform::xyY2XYZ(xyYColor c)
{
    if (c.y == 0.0)
        return {};
    // For x = 0.64, y = 0.33, Y = 1 this gives X = 1.939 and Z = 0.03 / 0.33 = 0.091.
    return {c.x / c.y * c.Y, c.Y, (1.0 - c.x - c.y) * c.Y / c.y};
}

rgbColor CXYZ2RGBTransform::XYZ2RGB(const xyzColor &c) const
{
    if (!m_valid)
        return {};
    // Nothing is clipped: a colour outside the gamut gives components below 0 or above 1.
    const auto &m = m_xyzToRgb.m;
    return {m[0][0] * c.X + m[0][1] * c.Y + m[0][2] * c.Z,
            m[1][0] * c.X + m[1][1] * c.Y + m[1][2] * c.Z,
            m[2][0] * c.X + m[2][1] * c.Y + m[2][2] * c.Z};
}

rgbColor CXYZ2RGBTransform::XYZ2RGB(const CCIEXYZ &c) const
{
    return XYZ2RGB(xyzColor {c.X, c.Y, c.Z});
}

rgbColor CXYZ2RGBTransform::xyY2RGB(const xyYColor &c) const
{
    return XYZ2RGB(xyY2XYZ(c));
}

xyzColor CXYZ2RGBTransform::RGB2XYZ(const rgbColor &c) const
{
    if (!m_valid)
        return {};
    const auto &m = m_rgbToXyz.m;
    return {m[0][0] * c.r + m[0][1] * c.g + m[0][2] * c.b,
            m[1][0] * c.r + m[1][1] * c.g + m[1][2] * c.b,
            m[2][0] * c.r + m[2][1] * c.g + m[2][2] * c.b};
}

int CXYZ2RGBTransform::affine_matrix4_inverse(const Matrix4Struct *in, Matrix4Struct *out)
{
    const auto &a = in->m;
    // Summing the positive and negative products apart tells a determinant that is
    // small by cancellation from one that is small because the entries are.
    const double products[6] = {
        a[0][0] * a[1][1] * a[2][2],  a[1][0] * a[2][1] * a[0][2],  a[2][0] * a[0][1] * a[1][2],
        -a[2][0] * a[1][1] * a[0][2], -a[1][0] * a[0][1] * a[2][2], -a[0][0] * a[2][1] * a[1][2],
    };
    double positive = 0.0;
    double negative = 0.0;
    for (double p : products) {
        if (p >= 0.0)
            positive += p;
        else
            negative += p;
    }
    const double det = positive + negative;
    // The difference is the sum of the absolute products, so scaling the whole matrix leaves the
    // ratio unchanged. The zero test must come first, because an all-zero matrix would otherwise
    // divide 0 by 0.
    if (det == 0.0 || !std::isfinite(det)
        || std::fabs(det / (positive - negative)) < kSingularLimit)
        return ColourCode::kFailed;

    auto &r = out->m;
    // The upper 3x3 becomes its transposed cofactors over the determinant. in and out must be
    // different matrices, since a is still read while r is written.
    r[0][0] = (a[1][1] * a[2][2] - a[2][1] * a[1][2]) / det;
    r[1][0] = -(a[1][0] * a[2][2] - a[2][0] * a[1][2]) / det;
    r[2][0] = (a[1][0] * a[2][1] - a[2][0] * a[1][1]) / det;
    r[0][1] = -(a[0][1] * a[2][2] - a[2][1] * a[0][2]) / det;
    r[1][1] = (a[0][0] * a[2][2] - a[2][0] * a[0][2]) / det;
    r[2][1] = -(a[0][0] * a[2][1] - a[2][0] * a[0][1]) / det;
    r[0][2] = (a[0][1] * a[1][2] - a[1][1] * a[0][2]) / det;
    r[1][2] = -(a[0][0] * a[1][2] - a[1][0] * a[0][2]) / det;
    r[2][2] = (a[0][0] * a[1][1] - a[1][0] * a[0][1]) / det;
    // The inverse translation is the negated old one times the inverted 3x3, so this needs the
    // rows above finished.
    for (int j = 0; j < 3; ++j)
        r[3][j] = -(a[3][0] * r[0][j] + a[3][1] * r[1][j] + a[3][2] * r[2][j]);
    r[0][3] = r[1][3] = r[2][3] = 0.0;
    r[3][3] = 1.0;
    return ColourCode::kOk;
}

void CXYZ2RGBTransform::ThreeBy2FourBy(Matrix3Struct in, Matrix4Struct *out)
{
    *out = Matrix4Struct();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out->m[i][j] = in.m[i][j];
    out->m[3][3] = 1.0;
}

void CXYZ2RGBTransform::FourBy2ThreeBy(Matrix4Struct in, Matrix3Struct *out)
{
    // Dropping the last row and column loses nothing as long as the translation is zero, as it is
    // for a matrix from ThreeBy2FourBy.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out->m[i][j] = in.m[i][j];
}

void CXYZ2RGBTransform::ThreeBy2ThreeBy(Matrix3Struct in, Matrix3Struct *out)
{
    *out = in;
}
