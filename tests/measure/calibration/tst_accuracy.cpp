// The accuracy a calibration is judged by (accuracy.h), against displays
// made up here: one that shows exactly what each kind of target asks for
// gives no colour difference, and one whose grey at a single level is
// lighter by a known L* gives the CIEDE2000 difference of two neutral greys,
// ΔL* / S_L. A display that reached another white than the native one at
// maximum intensity, measured apart, is seen to miss it. The DICOM contrast
// response of a display on the GSDF deviates nowhere; a step made steeper by
// a known fraction deviates by it.

#include "accuracy.h"

#include "colour/dicom.h"
#include "colour/tone_curves.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

using namespace enginetest;

namespace {

using Curve = std::function<double(double)>;

// A display: the luminance of each input level, greys of one chromaticity,
// and optionally one level shown lighter by a number of L* units.
struct MadeUpDisplay
{
    double x = 0.3127;
    double y = 0.3290;
    Curve luminance;
    int shiftedLevel = -1;
    double shiftLStar = 0.0;
};

double lstarOf(double relativeY)
{
    return relativeY > 216.0 / 24389.0 ? 116.0 * std::cbrt(relativeY) - 16.0
                                       : relativeY * 24389.0 / 27.0;
}

double relativeYOf(double lstar)
{
    return lstar > 8.0 ? std::pow((lstar + 16.0) / 116.0, 3.0) : lstar * 27.0 / 24389.0;
}

// CIEDE2000 of two neutral greys: only the lightness term is left.
double neutralDeltaE00(double lstar1, double lstar2)
{
    const double mean = (lstar1 + lstar2) / 2.0 - 50.0;
    const double sl = 1.0 + 0.015 * mean * mean / std::sqrt(20.0 + mean * mean);
    return std::abs(lstar1 - lstar2) / sl;
}

Measure measureOf(const MadeUpDisplay &d)
{
    return [d](const QColor &c) {
        double Y = d.luminance(c.red() / 255.0);
        if (c.red() == d.shiftedLevel) {
            const double white = d.luminance(1.0);
            Y = white * relativeYOf(lstarOf(Y / white) + d.shiftLStar);
        }
        return fromxyY(d.x, d.y, Y);
    };
}

// From black to white along a relative curve.
Curve between(double black, double white, const Curve &relative)
{
    return [=](double v) { return black + (white - black) * relative(v); };
}

double gsdfBetween(double black, double white, double v)
{
    const double j0 = CDICOMCalc::LumToIndex(float(black));
    const double j1 = CDICOMCalc::LumToIndex(float(white));
    return CDICOMCalc::IndexToLum(float(j0 + v * (j1 - j0)));
}

CTargetValue target(CTargetValue::typeGammaCurve curve, double luminance = 140.0)
{
    CTargetValue t;
    t.whitePoint = CColorTemperature(_CIExy {0.3127, 0.3290});
    t.intensityType = CTargetValue::IntensityValue;
    t.luminance = luminance;
    t.gammaType = curve;
    t.gamma = 2.2;
    return t;
}

CTargetValue customTarget(CTargetValue::typeCustomCurve kind, int (*builder)(CSpline *))
{
    CTargetValue t = target(CTargetValue::GammaCustom);
    t.customCurveType = kind;
    (void)builder(&t.customCurve);
    return t;
}

double srgbDecode(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

} // namespace

Q_DECLARE_METATYPE(Curve)
Q_DECLARE_METATYPE(CTargetValue)

class TestAccuracy : public QObject
{
    Q_OBJECT

private slots:
    void greysAgainstTheTarget_data();
    void greysAgainstTheTarget();
    void whiteAgainstTheNativeMaximum_data();
    void whiteAgainstTheNativeMaximum();
    void notJudgedWithoutTheNativeMaximum();
    void dicomContrastResponse_data();
    void dicomContrastResponse();
};

void TestAccuracy::greysAgainstTheTarget_data()
{
    QTest::addColumn<CTargetValue>("target");
    QTest::addColumn<double>("displayX");
    QTest::addColumn<double>("displayY");
    QTest::addColumn<Curve>("display");
    // Level 136 lighter by this many L* units.
    QTest::addColumn<double>("shift");

    const Curve gamma22 = between(0.14, 140.0, [](double v) { return std::pow(v, 2.2); });
    const Curve dicom = [](double v) { return gsdfBetween(0.2, 140.0, v); };
    QTest::newRow("gamma 2.2") << target(CTargetValue::GammaValue) << 0.3127 << 0.3290 << gamma22
                               << 0.0;
    QTest::newRow("gamma 2.2, one grey off")
        << target(CTargetValue::GammaValue) << 0.3127 << 0.3290 << gamma22 << 2.0;
    QTest::newRow("DICOM") << target(CTargetValue::GammaDICOM) << 0.3127 << 0.3290 << dicom << 0.0;
    QTest::newRow("DICOM, one grey off")
        << target(CTargetValue::GammaDICOM) << 0.3127 << 0.3290 << dicom << -3.0;
    // The black of BT.1886 is part of its curve: L = a (v + b)^2.4.
    const double whiteRoot = std::pow(100.0, 1.0 / 2.4);
    const double blackRoot = std::pow(0.1, 1.0 / 2.4);
    const double a = std::pow(whiteRoot - blackRoot, 2.4);
    const double b = blackRoot / (whiteRoot - blackRoot);
    QTest::newRow("BT.1886") << target(CTargetValue::GammaBT1886, 100.0) << 0.3127 << 0.3290
                             << Curve([a, b](double v) { return a * std::pow(v + b, 2.4); }) << 0.0;
    QTest::newRow("custom sRGB curve")
        << customTarget(CTargetValue::CustomCurveSRGB, CreatesRGBCurveSpline) << 0.3127 << 0.3290
        << between(0.15, 140.0, srgbDecode) << 0.0;
    QTest::newRow("custom L* curve")
        << customTarget(CTargetValue::CustomCurveLStar, CreateLStarCurveSpline) << 0.3127 << 0.3290
        << between(0.15, 140.0, [](double v) { return relativeYOf(100.0 * v); }) << 0.0;
    // A black of white / 500, above what the panel could reach.
    CTargetValue contrast = target(CTargetValue::GammaValue);
    contrast.contrastRatio = 500;
    QTest::newRow("contrast ratio 500:1")
        << contrast << 0.3127 << 0.3290
        << between(0.28, 140.0, [](double v) { return std::pow(v, 2.2); }) << 0.0;
    // Native white at maximum intensity: the display's own white is the target.
    CTargetValue native = target(CTargetValue::GammaValue);
    native.whitePoint = CColorTemperature(0);
    native.intensityType = CTargetValue::IntensityMaximum;
    const Curve bright = between(0.3, 287.0, [](double v) { return std::pow(v, 2.2); });
    QTest::newRow("native white, maximum intensity") << native << 0.3050 << 0.3230 << bright << 0.0;
    QTest::newRow("native white, maximum intensity, one grey off")
        << native << 0.3050 << 0.3230 << bright << 1.5;
    // A native tone curve asks only for neutral greys.
    QTest::newRow("native tone curve")
        << target(CTargetValue::GammaNative) << 0.3127 << 0.3290
        << between(0.2, 140.0, [](double v) { return std::pow(v, 1.8); }) << 0.0;
}

void TestAccuracy::greysAgainstTheTarget()
{
    QFETCH(CTargetValue, target);
    QFETCH(double, displayX);
    QFETCH(double, displayY);
    QFETCH(Curve, display);
    QFETCH(double, shift);

    constexpr int kLevel = 136;
    const MadeUpDisplay d {displayX, displayY, display, kLevel, shift};
    // The made-up display shows its native white at maximum intensity.
    std::optional<CCIEXYZ> nativeMaximum;
    if (needsNativeMaximum(target))
        nativeMaximum = fromxyY(displayX, displayY, display(1.0));
    const Tracking t = greyTracking(measureOf(d), target, nativeMaximum);

    double expectedMaximum = 0.0;
    if (shift != 0.0) {
        const double lstar = lstarOf(display(kLevel / 255.0) / display(1.0));
        expectedMaximum = neutralDeltaE00(lstar, lstar + shift);
    }
    const QString shown = QStringLiteral("average %1, maximum %2 (expected %3)\n%4")
                              .arg(t.averageDeltaE)
                              .arg(t.maximumDeltaE)
                              .arg(expectedMaximum)
                              .arg(t.report);
    QVERIFY2(std::isfinite(t.averageDeltaE) && std::isfinite(t.maximumDeltaE), qPrintable(shown));
    // The target's curve is held as 256 points; near black it leaves the
    // formulas the display follows by up to about a tenth.
    QVERIFY2(std::abs(t.maximumDeltaE - expectedMaximum) <= 0.15, qPrintable(shown));
    QVERIFY2(std::abs(t.averageDeltaE - expectedMaximum / 16.0) <= 0.02, qPrintable(shown));
    QCOMPARE(t.white.Y, display(1.0));
    // Every display here reached the white it was asked for (the DICOM
    // display's through the GSDF and back in single precision: within a
    // hundredth of a percent).
    QVERIFY(t.judged);
    QVERIFY2(t.whiteDeltaE <= 1e-6 && std::abs(t.luminancePercent) <= 0.01,
             qPrintable(QStringLiteral("white dE00 %1, luminance %2 %")
                            .arg(t.whiteDeltaE)
                            .arg(t.luminancePercent)));
}

void TestAccuracy::whiteAgainstTheNativeMaximum_data()
{
    QTest::addColumn<CTargetValue>("target");
    // The white the display reached (x, y, cd/m2).
    QTest::addColumn<double>("reachedX");
    QTest::addColumn<double>("reachedY");
    QTest::addColumn<double>("reachedLuminance");
    // What its white is at the native white point and maximum intensity.
    QTest::addColumn<double>("nativeX");
    QTest::addColumn<double>("nativeY");
    QTest::addColumn<double>("nativeLuminance");
    QTest::addColumn<bool>("missed");

    CTargetValue native = target(CTargetValue::GammaValue);
    native.whitePoint = CColorTemperature(0);
    native.intensityType = CTargetValue::IntensityMaximum;
    QTest::newRow("native at maximum, reached")
        << native << 0.3050 << 0.3230 << 287.0 << 0.3050 << 0.3230 << 287.0 << false;
    // A job that aimed for D65 at 140 cd/m2 instead: the greys of its own
    // white would track well, but neither its white nor its luminance is
    // the one asked for.
    QTest::newRow("D65 at 140 reached, native at maximum asked")
        << native << 0.3127 << 0.3290 << 140.0 << 0.3050 << 0.3230 << 287.0 << true;
    QTest::newRow("native white at 140 reached, native at maximum asked")
        << native << 0.3050 << 0.3230 << 140.0 << 0.3050 << 0.3230 << 287.0 << true;
    QTest::newRow("D65 at maximum reached, native at maximum asked")
        << native << 0.3127 << 0.3290 << 287.0 << 0.3050 << 0.3230 << 287.0 << true;
    // Only the native white's chromaticity is asked for.
    CTargetValue nativeAt140 = native;
    nativeAt140.intensityType = CTargetValue::IntensityValue;
    QTest::newRow("native white at 140, reached")
        << nativeAt140 << 0.3050 << 0.3230 << 140.0 << 0.3050 << 0.3230 << 287.0 << false;
    QTest::newRow("D65 at 140 reached, native white at 140 asked")
        << nativeAt140 << 0.3127 << 0.3290 << 140.0 << 0.3050 << 0.3230 << 287.0 << true;
    // Only the maximum intensity is asked for.
    CTargetValue d65AtMaximum = target(CTargetValue::GammaValue);
    d65AtMaximum.intensityType = CTargetValue::IntensityMaximum;
    QTest::newRow("D65 at maximum, reached")
        << d65AtMaximum << 0.3127 << 0.3290 << 287.0 << 0.3050 << 0.3230 << 287.0 << false;
    QTest::newRow("D65 at 140 reached, D65 at maximum asked")
        << d65AtMaximum << 0.3127 << 0.3290 << 140.0 << 0.3050 << 0.3230 << 287.0 << true;
}

void TestAccuracy::whiteAgainstTheNativeMaximum()
{
    QFETCH(CTargetValue, target);
    QFETCH(double, reachedX);
    QFETCH(double, reachedY);
    QFETCH(double, reachedLuminance);
    QFETCH(double, nativeX);
    QFETCH(double, nativeY);
    QFETCH(double, nativeLuminance);
    QFETCH(bool, missed);

    // The greys follow the target's curve up to the white reached.
    const Curve curve = between(0.3, reachedLuminance, [](double v) { return std::pow(v, 2.2); });
    const MadeUpDisplay d {reachedX, reachedY, curve};
    const Tracking t =
        greyTracking(measureOf(d), target, fromxyY(nativeX, nativeY, nativeLuminance));
    const QString shown = QStringLiteral("white dE00 %1, luminance %2 %, greys average %3 maximum "
                                         "%4\n%5")
                              .arg(t.whiteDeltaE)
                              .arg(t.luminancePercent)
                              .arg(t.averageDeltaE)
                              .arg(t.maximumDeltaE)
                              .arg(t.report);
    QVERIFY(t.judged);
    const double wantedLuminance =
        target.intensityType == CTargetValue::IntensityMaximum ? nativeLuminance : target.luminance;
    QVERIFY2(std::abs(t.luminancePercent - (reachedLuminance / wantedLuminance - 1.0) * 100.0)
                 <= 1e-9,
             qPrintable(shown));
    const bool chromaticityMissed = target.whitePoint.isNative()
        ? reachedX != nativeX || reachedY != nativeY
        : reachedX != target.whitePoint.x() || reachedY != target.whitePoint.y();
    // D65 and this native white lie about 3 ΔE00 apart.
    QVERIFY2(chromaticityMissed ? t.whiteDeltaE >= 2.0 : t.whiteDeltaE <= 1e-6, qPrintable(shown));
    // A miss shows in the greys too: the white is one of them.
    QVERIFY2(missed ? t.maximumDeltaE >= 2.0 : t.maximumDeltaE <= 0.15, qPrintable(shown));
}

void TestAccuracy::notJudgedWithoutTheNativeMaximum()
{
    // Without the display's native white at maximum intensity measured
    // apart, a target that keeps the native white is not judged at all,
    // rather than against whatever white the job reached.
    CTargetValue native = target(CTargetValue::GammaValue);
    native.whitePoint = CColorTemperature(0);
    native.intensityType = CTargetValue::IntensityMaximum;
    const MadeUpDisplay d {0.3127, 0.3290,
                           between(0.3, 140.0, [](double v) { return std::pow(v, 2.2); })};
    const Accuracy a = measureAccuracy(measureOf(d), native);
    QVERIFY(!a.greys.judged);
    QVERIFY(!(a.greys.averageDeltaE <= 100.0));
    QVERIFY(!(a.greys.maximumDeltaE <= 100.0));
    QVERIFY(!(a.greys.whiteDeltaE <= 100.0));
    QVERIFY(!(std::abs(a.greys.luminancePercent) <= 100.0));
    QVERIFY2(accuracyText(native, a).contains(QStringLiteral("not judged")),
             qPrintable(accuracyText(native, a)));
}

void TestAccuracy::dicomContrastResponse_data()
{
    QTest::addColumn<Curve>("display");
    // Step 9 of 17 made steeper by this many percent (0: none).
    QTest::addColumn<double>("steeper");
    // The largest deviation's magnitude lies in this range.
    QTest::addColumn<double>("atLeast");
    QTest::addColumn<double>("atMost");

    const Curve gsdf = [](double v) { return gsdfBetween(0.5, 300.0, v); };
    // The GSDF is computed in single precision: a tenth of a percent near black.
    QTest::newRow("on the GSDF") << gsdf << 0.0 << 0.0 << 0.2;
    QTest::newRow("one step 10 % steeper") << gsdf << 10.0 << 9.95 << 11.0;
    // A display of gamma 2.2 over the same luminance is far from the GSDF in
    // its dark steps.
    QTest::newRow("gamma 2.2") << between(0.5, 300.0, [](double v) { return std::pow(v, 2.2); })
                               << 0.0 << 20.0 << 1000.0;
}

void TestAccuracy::dicomContrastResponse()
{
    QFETCH(Curve, display);
    QFETCH(double, steeper);
    QFETCH(double, atLeast);
    QFETCH(double, atMost);

    // Step 9 runs from level 120 to 135: its top is raised until the step
    // shows the GSDF's contrast times (1 + steeper / 100).
    constexpr int kStepTop = 135;
    const double low = display(120 / 255.0);
    const double gsdfHigh = display(kStepTop / 255.0);
    const double wanted = (1.0 + steeper / 100.0) * 2.0 * (gsdfHigh - low) / (gsdfHigh + low);
    const double raised = low * (2.0 + wanted) / (2.0 - wanted);
    const ContrastResponse r = enginetest::dicomContrastResponse([&](const QColor &c) {
        const double Y = c.red() == kStepTop && steeper != 0.0 ? raised : display(c.red() / 255.0);
        return fromxyY(0.3127, 0.3290, Y);
    });

    QCOMPARE(r.luminance.size(), qsizetype(ContrastResponse::kSteps));
    QCOMPARE(r.deviationPercent.size(), qsizetype(ContrastResponse::kSteps - 1));
    QCOMPARE(r.luminance.first(), display(0.0));
    QCOMPARE(r.luminance.last(), display(1.0));
    const QString shown = QStringLiteral("largest %1 %\n%2").arg(r.largestPercent).arg(r.report);
    QVERIFY2(std::abs(r.largestPercent) >= atLeast && std::abs(r.largestPercent) <= atMost,
             qPrintable(shown));
    if (steeper != 0.0)
        QVERIFY2(std::abs(r.deviationPercent[8] - steeper) <= 0.05, qPrintable(shown));
}

QTEST_GUILESS_MAIN(TestAccuracy)
#include "tst_accuracy.moc"
