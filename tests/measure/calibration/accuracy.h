#pragma once

// What a person with a sensor checks after a calibration: the colour
// difference (ΔE00, computed by Little CMS) of each grey from the one the
// target asks for, the exponent of the tone curve the display follows and,
// for a DICOM target, the contrast response per JND over an 18-step ramp as
// medical physicists check a display (AAPM TG18). Measuring is the
// caller's, so the engine tests, the benchmarks and the calibration that
// scripts/run shows share it.

#include "colour/color_value.h"
#include "colour/colour_values.h"
#include "colour/dicom.h"
#include "colour/spline.h"
#include "colour/target_value.h"
#include "colour/tone_curves.h"

#include <QColor>
#include <QList>
#include <QString>

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace enginetest {

using Measure = std::function<CCIEXYZ(const QColor &)>;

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

// The greys a target asks of a display whose white and black were measured:
// the chromaticity of the target's white (of the measured white when the
// target keeps the native one), the luminance of the target's (of the
// measured white at maximum intensity), at least the black the target's
// contrast ratio gives, and in between the target's own tone curve, built
// by the program's own builders (gamma, DICOM GSDF, BT.1886, a custom
// curve). A native tone curve asks nothing of the luminance.
class GreyTarget
{
public:
    GreyTarget(const CTargetValue &target, const CCIEXYZ &measuredWhite,
               const CCIEXYZ &measuredBlack)
    {
        const CCIEYxy white = measuredWhite.GetCIEYxy();
        m_x = target.whitePoint.isNative() ? white.x : target.whitePoint.x();
        m_y = target.whitePoint.isNative() ? white.y : target.whitePoint.y();
        m_whiteY =
            target.intensityType == CTargetValue::IntensityMaximum ? white.Y : target.luminance;
        m_blackY = measuredBlack.Y;
        if (target.contrastRatio != 0)
            m_blackY = std::max(m_blackY, m_whiteY / target.contrastRatio);
        m_native = target.gammaType == CTargetValue::GammaNative;
        // The DICOM and BT.1886 curves run between this black and white.
        CColorValue measurements;
        measurements.correctedWhite = fromxyY(m_x, m_y, m_whiteY);
        measurements.correctedBlack = fromxyY(m_x, m_y, m_blackY);
        CTargetValue copy = target;
        CSpline curve;
        (void)CreateTargetSpline(&measurements, &copy, &curve);
        m_curve = [curve](double v) { return curve.GetYValX(v); };
    }

    // The white the greys are judged against (the reference white of Lab).
    CCIEXYZ white() const { return fromxyY(m_x, m_y, m_whiteY); }
    double blackLuminance() const { return m_blackY; }
    // The grey wanted at input level v (0..1) of a display that shows it at
    // measuredY.
    CCIEXYZ wanted(double v, double measuredY) const
    {
        const double Y = m_native ? measuredY : m_blackY + (m_whiteY - m_blackY) * m_curve(v);
        return fromxyY(m_x, m_y, Y);
    }

private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_whiteY = 0.0;
    double m_blackY = 0.0;
    bool m_native = false;
    std::function<double(double)> m_curve;
};

struct Tracking
{
    double averageDeltaE = 0.0;
    double maximumDeltaE = 0.0;
    double fittedGamma = 0.0;
    // The measured white, and a line per grey.
    CCIEXYZ white;
    QString report;
};

// Grey tracking over 16 levels (0, 17, ..., 255): each grey against the
// grey the calibration target asks for (made from the measured white and
// black), in Lab of the target's white. And the exponent of the power law that fits the
// measured greys above black (levels 34 to 238, log-log least squares).
inline Tracking greyTracking(const Measure &measure, const CTargetValue &calibrationTarget)
{
    Tracking t;
    const CCIEXYZ black = measure(QColor(0, 0, 0));
    t.white = measure(QColor(255, 255, 255));
    const GreyTarget target(calibrationTarget, t.white, black);
    double sum = 0.0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int fitted = 0;
    for (int i = 0; i < 16; ++i) {
        const int level = i * 17;
        const double v = level / 255.0;
        const CCIEXYZ measured = level == 0 ? black : measure(QColor(level, level, level));
        const CCIEXYZ wanted = target.wanted(v, measured.Y);
        const double de = deltaE00(measured, wanted, target.white());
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
            const double ly = std::log((measured.Y - black.Y) / (t.white.Y - black.Y));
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

// The contrast response of a display against the DICOM GSDF (AAPM TG18):
// an 18-step ramp of greys evenly spaced in level (0, 15, ..., 255), the
// luminance of each, and for each of the 17 steps the contrast it shows per
// JND, 2 (L1 - L0) / (L1 + L0) / dJ, against the GSDF's over the same JNDs
// (the JND span of the measured black to the measured white cut into 17
// equal parts), as a deviation in percent.
struct ContrastResponse
{
    static constexpr int kSteps = 18;
    QList<double> luminance;
    QList<double> deviationPercent;
    // The deviation of the largest magnitude, with its sign.
    double largestPercent = 0.0;
    double jndsPerStep = 0.0;
    QString report;
};

inline ContrastResponse dicomContrastResponse(const Measure &measure)
{
    ContrastResponse r;
    constexpr int kLast = ContrastResponse::kSteps - 1;
    for (int i = 0; i < ContrastResponse::kSteps; ++i) {
        const int level = (i * 255 + kLast / 2) / kLast;
        r.luminance.append(measure(QColor(level, level, level)).Y);
    }
    const double jBlack = CDICOMCalc::LumToIndex(float(r.luminance.first()));
    const double jWhite = CDICOMCalc::LumToIndex(float(r.luminance.last()));
    r.jndsPerStep = (jWhite - jBlack) / kLast;
    auto contrast = [](double low, double high) { return 2.0 * (high - low) / (high + low); };
    double expectedLow = r.luminance.first();
    for (int i = 0; i < kLast; ++i) {
        const double expectedHigh = i + 1 == kLast
            ? r.luminance.last()
            : CDICOMCalc::IndexToLum(float(jBlack + (i + 1) * r.jndsPerStep));
        const double expected = contrast(expectedLow, expectedHigh) / r.jndsPerStep;
        const double observed = contrast(r.luminance[i], r.luminance[i + 1]) / r.jndsPerStep;
        const double deviation = (observed / expected - 1.0) * 100.0;
        r.deviationPercent.append(deviation);
        if (std::abs(deviation) > std::abs(r.largestPercent))
            r.largestPercent = deviation;
        r.report += QStringLiteral("step %1: L %2 -> %3 cd/m2, dL/L per JND %4 (GSDF %5), %6 %\n")
                        .arg(i + 1)
                        .arg(r.luminance[i], 0, 'f', 3)
                        .arg(r.luminance[i + 1], 0, 'f', 3)
                        .arg(observed, 0, 'f', 5)
                        .arg(expected, 0, 'f', 5)
                        .arg(deviation, 0, 'f', 1);
        expectedLow = expectedHigh;
    }
    return r;
}

// What is measured afresh after a calibration to a target: the greys, and
// for a DICOM target the contrast response.
struct Accuracy
{
    Tracking greys;
    std::optional<ContrastResponse> dicom;
};

inline Accuracy measureAccuracy(const Measure &measure, const CTargetValue &target)
{
    Accuracy a;
    a.greys = greyTracking(measure, target);
    if (target.gammaType == CTargetValue::GammaDICOM)
        a.dicom = dicomContrastResponse(measure);
    return a;
}

// The target and the accuracy reached, in a few lines a person reads.
inline QString accuracyText(const CTargetValue &target, const Accuracy &a)
{
    QString text =
        QStringLiteral("target: %1: white %2, luminance %3, tone curve %4\n")
            .arg(target.name, target.GetWhitePointString(), target.GetTargetIntensityString(true),
                 target.GetGammaCurveString(false));
    const CCIEYxy white = a.greys.white.GetCIEYxy();
    text +=
        QStringLiteral("white reached: x %1 y %2").arg(white.x, 0, 'f', 4).arg(white.y, 0, 'f', 4);
    if (!target.whitePoint.isNative()) {
        // Rounded first, so that a difference below the last digit is no "-0.0000".
        const auto difference = [](double d) {
            return QString::asprintf("%+.4f", std::round(d * 1e4) / 1e4 + 0.0);
        };
        text += QStringLiteral(" (dx %1, dy %2)")
                    .arg(difference(white.x - target.whitePoint.x()),
                         difference(white.y - target.whitePoint.y()));
    }
    text += QStringLiteral(", %1 cd/m2").arg(white.Y, 0, 'f', 1);
    if (target.intensityType == CTargetValue::IntensityValue)
        text += QStringLiteral(" (target %1)").arg(target.luminance, 0, 'f', 1);
    text += QStringLiteral("\ngrey scale, 16 greys measured afresh: dE00 average %1, maximum %2; "
                           "fitted gamma %3\n")
                .arg(a.greys.averageDeltaE, 0, 'f', 2)
                .arg(a.greys.maximumDeltaE, 0, 'f', 2)
                .arg(a.greys.fittedGamma, 0, 'f', 2);
    if (a.dicom)
        text += QStringLiteral("DICOM contrast response, 18 steps (AAPM TG18): largest deviation "
                               "%1 % per JND (%2 JNDs a step; TG18 allows 10 %)\n")
                    .arg(a.dicom->largestPercent, 0, 'f', 1)
                    .arg(a.dicom->jndsPerStep, 0, 'f', 1);
    return text;
}

} // namespace enginetest
