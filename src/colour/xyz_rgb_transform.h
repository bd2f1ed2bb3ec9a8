#pragma once

// The matrix pair that turns a display's linear RGB into CIE XYZ and back, built
// from its primaries, with the plain colour records and the preset gamut table.

#include "colour/colour_values.h"

struct xyYColor
{
    double x = 0.0;
    double y = 0.0;
    double Y = 0.0;
};

struct xyzColor
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

struct rgbColor
{
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

// Row by row; acts on column vectors.
struct Matrix3Struct
{
    double m[3][3] = {};
};

struct Matrix4Struct
{
    double m[4][4] = {};
};

// Row k - 1 belongs to colour gamut type k (1..8): xR, yR, xG, yG, xB, yB.
inline constexpr int kPresetGamutCount = 8;
extern const double presets_gamuts[kPresetGamutCount][6];

class CXYZ2RGBTransform
{
public:
    CXYZ2RGBTransform() = default;
    virtual ~CXYZ2RGBTransform() = default;

    // 0, or -1 (and not valid) when the primaries' matrix cannot be inverted.
    [[nodiscard]] int InitializeRGBXYZTransforms(xyzColor red, xyzColor green, xyzColor blue);
    [[nodiscard]] int InitializeRGBXYZTransforms(xyYColor red, xyYColor green, xyYColor blue);
    [[nodiscard]] int InitializeRGBXYZTransforms(CCIEXYZ red, CCIEXYZ green, CCIEXYZ blue);

    bool isValid() const { return m_valid; }

    // (0, 0, 0) when y is 0.
    static xyzColor xyY2XYZ(xyYColor c);

    // (0, 0, 0) while not valid.
    rgbColor XYZ2RGB(const xyzColor &c) const;
    rgbColor XYZ2RGB(const CCIEXYZ &c) const;
    rgbColor xyY2RGB(const xyYColor &c) const;
    xyzColor RGB2XYZ(const rgbColor &c) const;

    // Inverse of an affine matrix (translation in the last row); 0, or -1 when singular.
    [[nodiscard]] static int affine_matrix4_inverse(const Matrix4Struct *in, Matrix4Struct *out);
    static void ThreeBy2FourBy(Matrix3Struct in, Matrix4Struct *out);
    static void FourBy2ThreeBy(Matrix4Struct in, Matrix3Struct *out);
    static void ThreeBy2ThreeBy(Matrix3Struct in, Matrix3Struct *out);

    const Matrix3Struct &xyzToRgbMatrix() const { return m_xyzToRgb; }
    const Matrix3Struct &rgbToXyzMatrix() const { return m_rgbToXyz; }

private:
    Matrix3Struct m_xyzToRgb;
    Matrix3Struct m_rgbToXyz;
    bool m_valid = false;
};
