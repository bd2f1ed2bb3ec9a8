#pragma once

// The three value types that carry every measured, targeted or computed colour:
// tristimulus XYZ, luminance with chromaticity (Yxy), and chromaticity alone.

class QDataStream;

// CIE 1931 chromaticity.
struct _CIExy
{
    double x = 0.0;
    double y = 0.0;
};

class CCIEYxy;

// CIE 1931 tristimulus values; from a sensor Y is in cd/m2.
class CCIEXYZ
{
public:
    CCIEXYZ() = default;
    CCIEXYZ(double x, double y, double z);
    explicit CCIEXYZ(_CIExy xy);
    explicit CCIEXYZ(const CCIEYxy &yxy);
    CCIEXYZ(const CCIEXYZ &) = default;
    CCIEXYZ &operator=(const CCIEXYZ &) = default;
    virtual ~CCIEXYZ() = default;

    _CIExy GetCIExy() const;
    CCIEYxy GetCIEYxy() const;
    // Correlated colour temperature in kelvin, 0 when there is none.
    unsigned short GetTemperature() const;

    bool operator==(const CCIEXYZ &other) const;
    bool operator!=(const CCIEXYZ &other) const { return !(*this == other); }

    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

// Luminance Y with chromaticity x, y (stored and streamed in that order).
class CCIEYxy
{
public:
    CCIEYxy() = default;
    CCIEYxy(double luminance, double x, double y);
    explicit CCIEYxy(const CCIEXYZ &xyz);
    CCIEYxy(const CCIEYxy &) = default;
    CCIEYxy &operator=(const CCIEYxy &) = default;
    virtual ~CCIEYxy() = default;

    CCIEXYZ GetCIEXYZ() const;

    bool operator==(const CCIEYxy &other) const;
    bool operator!=(const CCIEYxy &other) const { return !(*this == other); }

    double Y = 0.0;
    double x = 0.0;
    double y = 0.0;
};

// Scalar on the left only, applied to each component.
CCIEXYZ operator+(double s, const CCIEXYZ &c);
CCIEXYZ operator-(double s, const CCIEXYZ &c);
CCIEXYZ operator*(double s, const CCIEXYZ &c);
CCIEXYZ operator/(double s, const CCIEXYZ &c);

// Three doubles without header; a failed read shows only in the stream status.
QDataStream &operator<<(QDataStream &stream, const CCIEXYZ &c);
QDataStream &operator>>(QDataStream &stream, CCIEXYZ &c);
QDataStream &operator<<(QDataStream &stream, const CCIEYxy &c);
QDataStream &operator>>(QDataStream &stream, CCIEYxy &c);
