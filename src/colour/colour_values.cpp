/*
 * Converts colours between XYZ and Yxy, compares them within tolerances, scales them and streams
 * them. The arithmetic sits in two places, the CCIEXYZ constructor from Yxy and GetCIExy for the
 * way back; the other conversions delegate to these. GetTemperature goes on through
 * CColorTemperature.
 */
#include "colour/colour_values.h"

#include "colour/colour_temperature.h"

#include <QDataStream>

#include <cmath>

namespace {
// Tolerances of the equality operators: luminance in cd/m2, chromaticity.
constexpr double kXyzTolerance = 0.1;
constexpr double kLuminanceTolerance = 0.1;
constexpr double kChromaticityTolerance = 0.0001;
} // namespace

CCIEXYZ::CCIEXYZ(double x, double y, double z)
    : X(x)
    , Y(y)
    , Z(z)
{ }

// Luminance is taken as 1, so (0.3127, 0.3290) becomes about (0.9505, 1, 1.0891).
CCIEXYZ::CCIEXYZ(_CIExy xy)
    : CCIEXYZ(CCIEYxy(1.0, xy.x, xy.y))
{ }

CCIEXYZ::CCIEXYZ(const CCIEYxy &yxy)
    : Y(yxy.Y)
{
    // With y = 0 the division is skipped: X and Z stay 0 and Y keeps the luminance.
    if (yxy.y != 0.0) {
        X = yxy.x / yxy.y * yxy.Y;
        Z = (1.0 - yxy.x - yxy.y) / yxy.y * yxy.Y;
    }
}

_CIExy CCIEXYZ::GetCIExy() const
{
    const double sum = X + Y + Z;
    // Black has no chromaticity; (0, 0) stands for that, and GetTemperature turns it into 0 K.
    if (sum == 0.0)
        return {};
    return {X / sum, Y / sum};
}

CCIEYxy CCIEXYZ::GetCIEYxy() const
{
    const _CIExy xy = GetCIExy();
    return CCIEYxy(Y, xy.x, xy.y);
}

unsigned short CCIEXYZ::GetTemperature() const
{
    const CCIEYxy yxy = GetCIEYxy();
    if (yxy.x == 0.0 && yxy.y == 0.0)
        return 0;
    return CColorTemperature(yxy).colorTemperature();
}

// Equality within a tolerance does not chain: Y values 10.00 and 10.08 match, as do 10.08 and
// 10.16, but 10.00 and 10.16 do not.
bool CCIEXYZ::operator==(const CCIEXYZ &other) const
{
    return std::fabs(X - other.X) <= kXyzTolerance && std::fabs(Y - other.Y) <= kXyzTolerance
        && std::fabs(Z - other.Z) <= kXyzTolerance;
}

CCIEYxy::CCIEYxy(double luminance, double x, double y)
    : Y(luminance)
    , x(x)
    , y(y)
{ }

CCIEYxy::CCIEYxy(const CCIEXYZ &xyz)
    : CCIEYxy(xyz.GetCIEYxy())
{ }

CCIEXYZ CCIEYxy::GetCIEXYZ() const
{
    return CCIEXYZ(*this);
}

bool CCIEYxy::operator==(const CCIEYxy &other) const
{
    return std::fabs(Y - other.Y) <= kLuminanceTolerance
        && std::fabs(x - other.x) <= kChromaticityTolerance
        && std::fabs(y - other.y) <= kChromaticityTolerance;
}

CCIEXYZ operator+(double s, const CCIEXYZ &c)
{
    return CCIEXYZ(s + c.X, s + c.Y, s + c.Z);
}

CCIEXYZ operator-(double s, const CCIEXYZ &c)
{
    return CCIEXYZ(s - c.X, s - c.Y, s - c.Z);
}

CCIEXYZ operator*(double s, const CCIEXYZ &c)
{
    return CCIEXYZ(s * c.X, s * c.Y, s * c.Z);
}

// The scalar is the numerator: 1 / (2, 4, 5) is (0.5, 0.25, 0.2). Components are not checked for
// zero.
CCIEXYZ operator/(double s, const CCIEXYZ &c)
{
    return CCIEXYZ(s / c.X, s / c.Y, s / c.Z);
}

QDataStream &operator<<(QDataStream &stream, const CCIEXYZ &c)
{
    return stream << c.X << c.Y << c.Z;
}

QDataStream &operator>>(QDataStream &stream, CCIEXYZ &c)
{
    return stream >> c.X >> c.Y >> c.Z;
}

QDataStream &operator<<(QDataStream &stream, const CCIEYxy &c)
{
    return stream << c.Y << c.x << c.y;
}

QDataStream &operator>>(QDataStream &stream, CCIEYxy &c)
{
    return stream >> c.Y >> c.x >> c.y;
}
