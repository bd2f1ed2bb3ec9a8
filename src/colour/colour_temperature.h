#pragma once

// A white point as the user and the calibration target know it: a kelvin value,
// a chromaticity, or the display's native white; converts both ways and streams.

#include "colour/colour_values.h"

#include <QString>

class QDataStream;

struct DaylightIlluminant
{
    double x;
    double y;
    char name[32];
};

// The named daylight white points D50, D55, D65, D75.
inline constexpr int kDaylightIlluminantCount = 4;
extern const DaylightIlluminant gDaylightIlluminant_tbl[kDaylightIlluminantCount];

class CColorTemperature
{
public:
    static constexpr int kStreamMagic = 64223;
    static constexpr int kStreamVersion = 101;
    // Range of CalcCIExy.
    static constexpr unsigned short kMinKelvin = 1667;
    static constexpr unsigned short kMaxKelvin = 25000;

    CColorTemperature() = default;
    explicit CColorTemperature(unsigned short kelvin);
    explicit CColorTemperature(const CCIEYxy &colour);
    explicit CColorTemperature(const _CIExy &xy);
    CColorTemperature(const CColorTemperature &) = default;
    CColorTemperature &operator=(const CColorTemperature &) = default;
    virtual ~CColorTemperature() = default;

    bool operator==(const CColorTemperature &other) const;
    bool operator!=(const CColorTemperature &other) const { return !(*this == other); }

    double x() const { return m_x; }
    double y() const { return m_y; }
    _CIExy xy() const { return {m_x, m_y}; }
    unsigned short colorTemperature() const { return m_colorTemperature; }
    bool isGivenInKelvin() const { return m_givenInKelvin; }
    // Signed Δuv from the temperature locus (CIE 1960 u, v).
    double locusDistance() const { return m_locusDistance; }
    bool isNative() const { return m_native; }

    // Chromaticity of a colour temperature; false and (0, 0) outside 1667..25000 K.
    static bool CalcCIExy(unsigned short kelvin, _CIExy &xy);
    // Correlated colour temperature and locus distance; false with 0 and 0 when the
    // chromaticity is rejected. A temperature above 65535 K is stored as 65535.
    static bool CalcColorTemperature(const _CIExy &xy, unsigned short &kelvin, double &distance);
    static bool CalcColorTemperatureOnLine(double u, double v, int line, unsigned short &kelvin,
                                           double &distance);
    // Side of isotemperature line i (0..64): positive on its higher-mired side; 0 for
    // a line outside the table.
    static double DLTU(double u, double v, int line);
    // The same as a perpendicular distance.
    static double DIST(double u, double v, int line);

    QString GetCaptionStr() const;

    [[nodiscard]] int WriteToFile(QDataStream &stream) const;
    [[nodiscard]] int ReadFromFile(QDataStream &stream);

    friend QDataStream &operator<<(QDataStream &stream, const CColorTemperature &t);
    friend QDataStream &operator>>(QDataStream &stream, CColorTemperature &t);

private:
    // Everything after the magic and version; this white point changes only when
    // the whole record was read.
    void readBody(QDataStream &stream);

    double m_x = 0.0;
    double m_y = 0.0;
    unsigned short m_colorTemperature = 0;
    bool m_givenInKelvin = false;
    double m_locusDistance = 0.0;
    bool m_native = false;
};

QDataStream &operator<<(QDataStream &stream, const CColorTemperature &t);
QDataStream &operator>>(QDataStream &stream, CColorTemperature &t);
