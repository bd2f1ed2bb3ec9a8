#pragma once

// What a person with a sensor checks after a calibration: the colour
// difference (ΔE00, computed by Little CMS) of each grey from the target's,
// and the exponent of the tone curve the display follows. Measuring is the
// caller's, so the engine tests and the benchmark share it.

#include "colour/colour_values.h"

#include <QColor>
#include <QString>

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace enginetest {


// ΔE00 of two colours, both taken to Lab against the same white.
inline double deltaE00(const CCIEXYZ &a, const CCIEXYZ &b, const CCIEXYZ &white)
{
    const cmsCIEXYZ w {white.X / white.Y, 1.0, white.Z / white.Y};
    const cmsCIEXYZ xa {a.X / white.Y, a.Y / white.Y, a.Z / white.Y};
    const cmsCIEXYZ xb {b.X / white.Y, b.Y / white.Y, b.Z / white.Y};
    cmsCIELab la;
    cmsCIELab lb;
    cmsXYZ2Lab(&w, &la, &xa);
    cmsXYZ2Lab(&w, &lb, &xb);
    return cmsCIE2000DeltaE(&la, &lb, 1.0, 1.0, 1.0);
}

// A colour of the given chromaticity and luminance.
inline CCIEXYZ fromxyY(double x, double y, double Y)
{
    return CCIEXYZ(CCIEYxy(Y, x, y));
}

struct Tracking
{
    double averageDeltaE = 0.0;
    double maximumDeltaE = 0.0;
    double fittedGamma = 0.0;
    QString report;
};

// Grey tracking over 16 levels (0, 17, ..., 255): each grey against a grey
// of the target white's chromaticity whose luminance follows the tone curve
// from the measured black to the target luminance, both in Lab of the target
// white. And the exponent of the power law that fits the measured greys above
// black (levels 34 to 238, log-log least squares).
inline Tracking greyTracking(const std::function<CCIEXYZ(const QColor &)> &measure, double whiteX,
                             double whiteY, double whiteLuminance,
                             const std::function<double(double)> &toneCurve)
{
    Tracking t;
    const CCIEXYZ white = fromxyY(whiteX, whiteY, whiteLuminance);
    const double black = measure(QColor(0, 0, 0)).Y;
    const double measuredWhite = measure(QColor(255, 255, 255)).Y;
    double sum = 0.0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int fitted = 0;
    for (int i = 0; i < 16; ++i) {
        const int level = i * 17;
        const double v = level / 255.0;
        const CCIEXYZ measured = measure(QColor(level, level, level));
        const CCIEXYZ wanted =
            fromxyY(whiteX, whiteY, black + (whiteLuminance - black) * toneCurve(v));
        const double de = deltaE00(measured, wanted, white);
        sum += de;
        t.maximumDeltaE = std::max(t.maximumDeltaE, de);
        const CCIEYxy m = measured.GetCIEYxy();
        t.report += QStringLiteral("%1: Y %2 (want %3) x %4 y %5 dE %6\n")
                        .arg(level)
                        .arg(m.Y, 0, 'f', 3)
                        .arg(wanted.Y, 0, 'f', 3)
                        .arg(m.x, 0, 'f', 4)
                        .arg(m.y, 0, 'f', 4)
                        .arg(de, 0, 'f', 2);
        if (level >= 34 && level <= 238) {
            const double lx = std::log(v);
            const double ly = std::log((measured.Y - black) / (measuredWhite - black));
            sx += lx;
            sy += ly;
            sxx += lx * lx;
            sxy += lx * ly;
            ++fitted;
        }
    }
    t.averageDeltaE = sum / 16.0;
    t.fittedGamma = (fitted * sxy - sx * sy) / (fitted * sxx - sx * sx);
    return t;
}

} // namespace enginetest
