#pragma once

// What a person with a sensor checks after a calibration: the white reached
// against the target's, the colour difference (ΔE00, computed by Little
// CMS) of each grey from the one the target asks for, the exponent of the
// tone curve the display follows and, for a DICOM target, the contrast
// response per JND over an 18-step ramp as medical physicists check a
// display (AAPM TG18). What a target asks for comes from its own numbers
// and the curves' definitions (the GSDF is the simulator's, written apart
// from the program's), never from the program's curve builders. Where the
// target keeps the native white or asks for maximum intensity, the caller
// measures the display's white there apart from the job. Measuring is the
// caller's, so the engine tests, the benchmarks and the calibration that
// scripts/run shows share it.

#include "colour/colour_values.h"
#include "colour/spline.h"
#include "colour/target_value.h"
#include "sim/optics/colour_engine.h"

#include <QColor>
#include <QList>
#include <QString>

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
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

// Whether judging a calibration to this target needs the display's own
// white at its native white point and maximum intensity, measured apart from
// the job: the target keeps the native white, or asks for the most light the
// display gives. The white the job reached cannot stand in for it, since a
// job that aimed elsewhere would then be judged against its own mistake.
inline bool needsNativeMaximum(const CTargetValue &target)
{
    return target.whitePoint.isNative() || target.intensityType == CTargetValue::IntensityMaximum;
}

// The share of the way from black to white (0..1) that a target's tone
// curve asks for at input level v (0..1), on a display of this black and
// white luminance. Written from the curves' own definitions (a power law,
// the DICOM GSDF, BT.1886's L = a (v + b)^2.4), not taken from the
// program's curve builders, so that a fault there is not mirrored in what a
// calibration is judged against. A custom curve is the target's own table.
inline double wantedShare(const CTargetValue &target, double v, double blackY, double whiteY)
{
    switch (target.gammaType) {
    case CTargetValue::GammaValue:
        return std::pow(v, target.gamma);
    case CTargetValue::GammaDICOM: {
        // The GSDF's JNDs spread evenly over the levels, between the
        // display's black and white (both scaled when the target says so).
        const double scale = target.useDicomScaleFactor ? target.dicomScaleFactor : 1.0;
        const double j0 = lumenvale::sim::optics::dicomIndex(blackY * scale);
        const double j1 = lumenvale::sim::optics::dicomIndex(whiteY * scale);
        const double l0 = lumenvale::sim::optics::dicomLuminance(j0);
        const double l1 = lumenvale::sim::optics::dicomLuminance(j1);
        return (lumenvale::sim::optics::dicomLuminance(j0 + v * (j1 - j0)) - l0) / (l1 - l0);
    }
    case CTargetValue::GammaBT1886: {
        // a (v + b)^2.4 with a and b such that v = 0 gives the black and
        // v = 1 the white: (black^(1/2.4) + v (white^(1/2.4) - black^(1/2.4)))^2.4.
        constexpr double kGamma = 2.4;
        const double blackRoot = std::pow(blackY, 1.0 / kGamma);
        const double whiteRoot = std::pow(whiteY, 1.0 / kGamma);
        const double l = std::pow(blackRoot + v * (whiteRoot - blackRoot), kGamma);
        return (l - blackY) / (whiteY - blackY);
    }
    case CTargetValue::GammaCustom:
        return target.customCurve.GetYValX(v);
    default:
        return v;
    }
}

// The greys a target asks of a display whose white and black were measured:
// the chromaticity of the target's white, the luminance of the target's,
// at least the black the target's contrast ratio gives, and in between the
// target's own tone curve (wantedShare). Where the target keeps the native
// white or asks for maximum intensity, the chromaticity or the luminance is
// that of the display's white at its native white and maximum intensity,
// measured apart from the job (`nativeMaximum`); without that measurement
// such a target cannot be judged (judged() is false). A native tone curve
// asks nothing of the luminance.
class GreyTarget
{
public:
    GreyTarget(const CTargetValue &target, const CCIEXYZ &measuredBlack,
               const std::optional<CCIEXYZ> &nativeMaximum = std::nullopt)
        : m_target(target)
        , m_judged(nativeMaximum.has_value() || !needsNativeMaximum(target))
    {
        const CCIEYxy native = nativeMaximum.value_or(CCIEXYZ()).GetCIEYxy();
        m_x = target.whitePoint.isNative() ? native.x : target.whitePoint.x();
        m_y = target.whitePoint.isNative() ? native.y : target.whitePoint.y();
        m_whiteY =
            target.intensityType == CTargetValue::IntensityMaximum ? native.Y : target.luminance;
        m_blackY = measuredBlack.Y;
        if (target.contrastRatio != 0)
            m_blackY = std::max(m_blackY, m_whiteY / target.contrastRatio);
    }

    bool judged() const { return m_judged; }
    // The white the target asks for, which is the reference white of Lab.
    CCIEXYZ white() const { return fromxyY(m_x, m_y, m_whiteY); }
    double blackLuminance() const { return m_blackY; }
    // The grey wanted at input level v (0..1) of a display that shows it at
    // measuredY.
    CCIEXYZ wanted(double v, double measuredY) const
    {
        const double Y = m_target.gammaType == CTargetValue::GammaNative
            ? measuredY
            : m_blackY + (m_whiteY - m_blackY) * wantedShare(m_target, v, m_blackY, m_whiteY);
        return fromxyY(m_x, m_y, Y);
    }

private:
    CTargetValue m_target;
    bool m_judged = false;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_whiteY = 0.0;
    double m_blackY = 0.0;
};

struct Tracking
{
    // False for a target of the native white or maximum intensity without
    // the display's native white at maximum intensity measured apart from
    // the job: then every figure below is NaN, and no limit holds.
    bool judged = true;
    double averageDeltaE = 0.0;
    double maximumDeltaE = 0.0;
    double fittedGamma = 0.0;
    // The measured white and the one the target asks for; ΔE00 of their
    // chromaticities (at the wanted luminance) and the luminance's
    // difference in percent of the wanted.
    CCIEXYZ white;
    CCIEXYZ wantedWhite;
    double whiteDeltaE = 0.0;
    double luminancePercent = 0.0;
    // A line per grey.
    QString report;
};

// Grey tracking over 16 levels (0, 17, ..., 255): each grey against the
// grey the calibration target asks for (GreyTarget, from the measured black
// and, where the target needs it, the display's native white at maximum
// intensity measured apart from the job), in Lab of the wanted white. The
// white against the wanted white. And the exponent of the power law that
// fits the measured greys above black (levels 34 to 238, log-log least
// squares).
inline Tracking greyTracking(const Measure &measure, const CTargetValue &calibrationTarget,
                             const std::optional<CCIEXYZ> &nativeMaximum = std::nullopt)
{
    Tracking t;
    const CCIEXYZ black = measure(QColor(0, 0, 0));
    t.white = measure(QColor(255, 255, 255));
    const GreyTarget target(calibrationTarget, black, nativeMaximum);
    t.wantedWhite = target.white();
    const CCIEYxy reached = t.white.GetCIEYxy();
    const CCIEYxy wantedWhite = t.wantedWhite.GetCIEYxy();
    t.whiteDeltaE =
        deltaE00(fromxyY(reached.x, reached.y, wantedWhite.Y), t.wantedWhite, t.wantedWhite);
    t.luminancePercent = (reached.Y / wantedWhite.Y - 1.0) * 100.0;
    double sum = 0.0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int fitted = 0;
    for (int i = 0; i < 16; ++i) {
        const int level = i * 17;
        const double v = level / 255.0;
        const CCIEXYZ measured = level == 0 ? black
            : level == 255                  ? t.white
                                            : measure(QColor(level, level, level));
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
    if (!target.judged()) {
        t.judged = false;
        t.averageDeltaE = t.maximumDeltaE = t.whiteDeltaE = t.luminancePercent =
            std::numeric_limits<double>::quiet_NaN();
        t.report = QStringLiteral("not judged: the display's native white at maximum intensity "
                                  "was not measured apart from the job\n");
    }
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
    const double jBlack = lumenvale::sim::optics::dicomIndex(r.luminance.first());
    const double jWhite = lumenvale::sim::optics::dicomIndex(r.luminance.last());
    r.jndsPerStep = (jWhite - jBlack) / kLast;
    auto contrast = [](double low, double high) { return 2.0 * (high - low) / (high + low); };
    double expectedLow = r.luminance.first();
    for (int i = 0; i < kLast; ++i) {
        const double expectedHigh = i + 1 == kLast
            ? r.luminance.last()
            : lumenvale::sim::optics::dicomLuminance(jBlack + (i + 1) * r.jndsPerStep);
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

// What is measured afresh after a calibration to a target: the white and
// the greys, and for a DICOM target the contrast response.
struct Accuracy
{
    Tracking greys;
    std::optional<ContrastResponse> dicom;
    // The display's white at its native white and maximum intensity,
    // measured apart from the job, where the target needed it.
    std::optional<CCIEXYZ> nativeMaximum;
};

inline Accuracy measureAccuracy(const Measure &measure, const CTargetValue &target,
                                const std::optional<CCIEXYZ> &nativeMaximum = std::nullopt)
{
    Accuracy a;
    a.greys = greyTracking(measure, target, nativeMaximum);
    if (needsNativeMaximum(target))
        a.nativeMaximum = nativeMaximum;
    if (target.gammaType == CTargetValue::GammaDICOM)
        a.dicom = dicomContrastResponse(measure);
    return a;
}

// A difference with its sign and `decimals` digits, rounded first so that
// one below the last digit is no "-0.00".
inline QString signedText(double difference, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return QString::asprintf("%+.*f", decimals, std::round(difference * scale) / scale + 0.0);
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
    if (!target.whitePoint.isNative())
        text += QStringLiteral(" (dx %1, dy %2)")
                    .arg(signedText(white.x - target.whitePoint.x(), 4),
                         signedText(white.y - target.whitePoint.y(), 4));
    text += QStringLiteral(", %1 cd/m2").arg(white.Y, 0, 'f', 1);
    if (target.intensityType == CTargetValue::IntensityValue)
        text += QStringLiteral(" (target %1)").arg(target.luminance, 0, 'f', 1);
    text += QLatin1Char('\n');
    if (needsNativeMaximum(target)) {
        if (a.nativeMaximum) {
            const CCIEYxy native = a.nativeMaximum->GetCIEYxy();
            text += QStringLiteral("the display's native white at maximum intensity, measured "
                                   "apart from the job: x %1 y %2, %3 cd/m2\n")
                        .arg(native.x, 0, 'f', 4)
                        .arg(native.y, 0, 'f', 4)
                        .arg(native.Y, 0, 'f', 1);
        } else {
            text += QStringLiteral("not judged: the display's native white at maximum intensity "
                                   "was not measured apart from the job\n");
            return text;
        }
    }
    text += QStringLiteral("white against the target: dE00 %1, luminance %2 %\n")
                .arg(a.greys.whiteDeltaE, 0, 'f', 2)
                .arg(signedText(a.greys.luminancePercent, 2));
    text += QStringLiteral("grey scale, 16 greys measured afresh: dE00 average %1, maximum %2; "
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
