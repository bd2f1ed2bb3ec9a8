/*
 * Checks the tone curves that CreateTargetSpline and the single-curve builders produce, from a
 * plain power law to DICOM, BT.1886 and four encoding presets. Many tests send a measurement and a
 * target through build() and compare two finished curves, so that one input is shown to mean the
 * same as another. The others compare points with closed formulas or hand-worked values. No state
 * is shared between tests; each makes its own target, measurement and curve.
 */
#include "colour/color_value.h"
#include "colour/dicom.h"
#include "colour/spline.h"
#include "colour/target_value.h"
#include "colour/tone_curves.h"

#include <QDataStream>
#include <QTest>

#include <cmath>

namespace {

CTargetValue targetOfType(int gammaType)
{
    CTargetValue t;
    t.gammaType = static_cast<CTargetValue::typeGammaCurve>(gammaType);
    t.gamma = 2.2;
    // A ratio of 0 leaves the measured black as it is; a test that wants the black raised sets its
    // own ratio.
    t.contrastRatio = 0;
    return t;
}

// Sets black and white by their Y, with X and Z in fixed proportion so both have the same
// chromaticity. A white of 200 becomes (190, 200, 218).
CColorValue corrected(double black, double white)
{
    CColorValue m;
    m.correctedBlack = CCIEXYZ(0.95 * black, black, 1.09 * black);
    m.correctedWhite = CCIEXYZ(0.95 * white, white, 1.09 * white);
    return m;
}

// The target is taken by value because CreateTargetSpline wants a non-const pointer, so the
// caller's target stays unchanged. A non-zero code is only logged and the curve is returned
// anyway; the caller's own checks have to notice.
CSpline build(const CColorValue *m, CTargetValue t)
{
    CSpline curve;
    const int code = CreateTargetSpline(m, &t, &curve);
    if (code != 0)
        qWarning("CreateTargetSpline returned %d", code);
    return curve;
}

bool samePoints(const CSpline &a, const CSpline &b)
{
    return a == b;
}

// A failed check returns from this helper, not from the test that called it. The test is marked as
// failed, but its body runs on with the same curve.
void verifyShape(const CSpline &curve)
{
    QCOMPARE(curve.GetNumberOfPoints(), 256);
    QCOMPARE(curve.kind(), SplineCatmullRom);
    QVERIFY(curve.isValid());
}

} // namespace

class TestToneCurves : public QObject
{
    Q_OBJECT

private slots:
    void gamma();
    void nativeAndUnknownAreDiagonal_data();
    void nativeAndUnknownAreDiagonal();
    void custom();
    void dicomFallsBackWithoutMeasurements();
    void dicomLuminanceChoice();
    void dicomScaleFactor();
    void dicomMidLevelIsMidJnd();
    void bt1886();
    void bt1886Refused_data();
    void bt1886Refused();
    void presetBreakPoints_data();
    void presetBreakPoints();
    void presetAtMidGrey_data();
    void presetAtMidGrey();
};

void TestToneCurves::gamma()
{
    const CSpline curve = build(nullptr, targetOfType(CTargetValue::GammaValue));
    verifyShape(curve);
    QCOMPARE(curve.GetX(128), 128.0 / 255.0);
    QCOMPARE(curve.GetY(128), std::pow(128.0 / 255.0, 2.2));
    // QCOMPARE allows doubles a relative difference, which shrinks to nothing at zero, so the
    // first point must be exactly 0.
    QCOMPARE(curve.GetY(0), 0.0);
    QCOMPARE(curve.GetY(255), 1.0);
}

void TestToneCurves::nativeAndUnknownAreDiagonal_data()
{
    QTest::addColumn<int>("gammaType");
    QTest::newRow("native") << 1;
    QTest::newRow("0") << 0;
    QTest::newRow("6") << 6;
}

void TestToneCurves::nativeAndUnknownAreDiagonal()
{
    QFETCH(int, gammaType);
    const CSpline curve = build(nullptr, targetOfType(gammaType));
    verifyShape(curve);
    for (int i = 0; i < 256; ++i) {
        QCOMPARE(curve.GetX(i), i / 255.0);
        QCOMPARE(curve.GetY(i), i / 255.0);
    }
}

void TestToneCurves::custom()
{
    CTargetValue t = targetOfType(CTargetValue::GammaCustom);
    // A stored user curve never given a kind, and not marked valid.
    CSpline user;
    for (Point2D p : {Point2D {0, 0}, Point2D {0.5, 0.2}, Point2D {1, 1}})
        user.AddPoint(p);
    // The curve takes the way through a stream that a stored one would, so the kind checked below
    // is the one read back.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << user;
    QDataStream in(bytes);
    in >> t.customCurve;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(t.customCurve.kind(), SplineNotSet);

    CSpline curve;
    // Starting from a 256-point Bezier curve shows that the old kind and points are replaced, and
    // that the three user points are not resampled.
    curve.InitSpline(SplineBezier, 256, 0.0, 1.0);
    QCOMPARE(CreateTargetSpline(nullptr, &t, &curve), 0);
    QCOMPARE(curve.kind(), SplineCatmullRom);
    QCOMPARE(curve.GetNumberOfPoints(), 3);
    QCOMPARE(curve.GetY(1), 0.2);
    QVERIFY(curve.isValid());

    // Another kind is kept.
    t.customCurve.InitSpline(SplineBezier, 5, 0.0, 1.0);
    QCOMPARE(CreateTargetSpline(nullptr, &t, &curve), 0);
    QCOMPARE(curve.kind(), SplineBezier);
    QCOMPARE(curve.GetNumberOfPoints(), 5);
}

void TestToneCurves::dicomFallsBackWithoutMeasurements()
{
    CTargetValue t = targetOfType(CTargetValue::GammaDICOM);
    const CColorValue nothing;
    const CColorValue fixed = corrected(0.5, 200.0);
    const CSpline fallback = build(&nothing, t);
    verifyShape(fallback);
    QVERIFY(samePoints(fallback, build(&fixed, t)));
    // The contrast ratio plays no part when nothing was measured.
    t.contrastRatio = 1000;
    QVERIFY(samePoints(build(&nothing, t), fallback));
    QVERIFY(samePoints(build(nullptr, t), fallback));

    QCOMPARE(fallback.GetY(0), 0.0);
    QCOMPARE(fallback.GetY(255), 1.0);
    for (int i = 0; i < 256; ++i) {
        QCOMPARE(fallback.GetX(i), i / 255.0);
        // The curve's y values are whole multiples of 1/65535, so scaling them back must give
        // integers; QCOMPARE's tolerance absorbs the rounding of the multiplication.
        const double steps = fallback.GetY(i) * 65535.0;
        QCOMPARE(steps, std::round(steps));
    }
}

void TestToneCurves::dicomLuminanceChoice()
{
    CTargetValue t = targetOfType(CTargetValue::GammaDICOM);

    // Corrected white 120, black 0.1, contrast 1000: the black becomes 0.12.
    t.contrastRatio = 1000;
    const CColorValue measured = corrected(0.1, 120.0);
    CTargetValue noContrast = t;
    noContrast.contrastRatio = 0;
    const CColorValue raised = corrected(0.12, 120.0);
    // The first check shows that the ratio acts by raising black; the second shows that this
    // changes the curve, so the first cannot pass trivially.
    QVERIFY(samePoints(build(&measured, t), build(&raised, noContrast)));
    QVERIFY(!samePoints(build(&measured, t), build(&measured, noContrast)));

    // Without corrected readings the uncorrected grey series and black count.
    CColorValue uncorrected;
    // The 150 entry serves as white. X and Z differ here from what corrected() would give, yet the
    // curves must match, so just the Y values count.
    uncorrected.uncorrectedGreySeries = {CCIEXYZ(0.2, 0.2, 0.2), CCIEXYZ(50, 50, 50),
                                         CCIEXYZ(150, 150, 150)};
    uncorrected.uncorrectedBlack = CCIEXYZ(0.3, 0.3, 0.3);
    const CColorValue same = corrected(0.3, 150.0);
    QVERIFY(samePoints(build(&uncorrected, noContrast), build(&same, noContrast)));

    // A black above the contrast-ratio black is kept.
    t.contrastRatio = 100000;
    // The ratio now asks for 120 / 100000 = 0.0012, below the measured 0.1.
    QVERIFY(samePoints(build(&measured, t), build(&measured, noContrast)));
}

void TestToneCurves::dicomScaleFactor()
{
    CTargetValue scaled = targetOfType(CTargetValue::GammaDICOM);
    scaled.useDicomScaleFactor = true;
    scaled.dicomScaleFactor = 0.5;
    const CColorValue measured = corrected(0.4, 300.0);
    const CColorValue half = corrected(0.2, 150.0);
    CTargetValue plain = targetOfType(CTargetValue::GammaDICOM);
    const CSpline curve = build(&measured, scaled);
    // The factor applies to black and white alike: 0.4 and 300 become 0.2 and 150. The curve
    // depends on absolute luminance, so halving both still changes its shape.
    QVERIFY(samePoints(curve, build(&half, plain)));
    QVERIFY(!samePoints(curve, build(&measured, plain)));
    QCOMPARE(curve.GetY(0), 0.0);
    QCOMPARE(curve.GetY(255), 1.0);

    // Without the flag the factor is ignored.
    scaled.useDicomScaleFactor = false;
    QVERIFY(samePoints(build(&measured, scaled), build(&measured, plain)));
}

void TestToneCurves::dicomMidLevelIsMidJnd()
{
    // Level 128 of 255 lies 128/255 of the way from black to white in JNDs.
    const CColorValue measured = corrected(0.5, 200.0);
    const CSpline curve = build(&measured, targetOfType(CTargetValue::GammaDICOM));
    const double j0 = CDICOMCalc::LumToIndex(0.5f);
    const double j1 = CDICOMCalc::LumToIndex(200.0f);
    for (int i : {32, 128, 200}) {
        // The curve's y is relative, 0 at black and 1 at white, so it is turned back into cd/m2
        // before the JND index is looked up.
        const double luminance = 0.5 + curve.GetY(i) * (200.0 - 0.5);
        const double j = CDICOMCalc::LumToIndex(float(luminance));
        const double expected = j0 + (j1 - j0) * i / 255.0;
        QVERIFY2(qAbs(j - expected) < 0.5,
                 qPrintable(QStringLiteral("%1: %2 against %3").arg(i).arg(j).arg(expected)));
    }
}

void TestToneCurves::bt1886()
{
    CSpline curve;
    QCOMPARE(CreateBT1886CurveSpline(&curve, 0.0, 100.0), 0);
    verifyShape(curve);
    for (int i = 0; i < 256; ++i) {
        QCOMPARE(curve.GetX(i), i / 255.0);
        QVERIFY(qAbs(curve.GetY(i) - std::pow(i / 255.0, 2.4)) < 1e-12);
    }

    // Black 0.1, white 100: worked by hand, y(0.5) = 0.215264.
    QCOMPARE(CreateBT1886CurveSpline(&curve, 0.1, 100.0), 0);
    // The 1/2.4 powers of 100 and 0.1 are 6.8129 and 0.3831. Their mean, 3.5980, raised to 2.4 is
    // about 21.605 cd/m2, and (21.605 - 0.1) / 99.9 gives 0.21526.
    QVERIFY2(qAbs(curve.GetYValX(0.5) - 0.215264) < 1e-5,
             qPrintable(QString::number(curve.GetYValX(0.5), 'g', 8)));
    QCOMPARE(curve.GetY(0), 0.0);
    QCOMPARE(curve.GetY(255), 1.0);

    // Through the target, with the measured black and white.
    const CColorValue measured = corrected(0.1, 100.0);
    const CSpline viaTarget = build(&measured, targetOfType(CTargetValue::GammaBT1886));
    QVERIFY(samePoints(viaTarget, curve));
}

void TestToneCurves::bt1886Refused_data()
{
    QTest::addColumn<double>("black");
    QTest::addColumn<double>("white");

    QTest::newRow("black equals white") << 100.0 << 100.0;
    QTest::newRow("black above white") << 120.0 << 100.0;
    QTest::newRow("white zero") << 0.0 << 0.0;
    QTest::newRow("negative black") << -0.5 << 100.0;
    // Ordered comparisons with NaN are false, so a plain "black >= white" test would let this row
    // through; the refusal has to cover it separately.
    QTest::newRow("not a number") << qQNaN() << 100.0;
}

void TestToneCurves::bt1886Refused()
{
    QFETCH(double, black);
    QFETCH(double, white);

    CSpline curve;
    curve.InitSpline(SplineBezier, 3, 0.0, 1.0);
    const CSpline before = curve;
    QCOMPARE(CreateBT1886CurveSpline(&curve, black, white), -1);
    QVERIFY(curve == before);
    QVERIFY(!curve.isValid());

    // The two rows with a white of 100 and a non-negative black get here; the zero, negative and
    // NaN rows stop above.
    if (black >= 0.0 && white > 0.0) {
        // Through the target: the old content stays, but the curve is marked valid.
        const CColorValue measured = corrected(black, white);
        CTargetValue t = targetOfType(CTargetValue::GammaBT1886);
        CSpline viaTarget = before;
        QCOMPARE(CreateTargetSpline(&measured, &t, &viaTarget), 0);
        QVERIFY(viaTarget == before);
        QVERIFY(viaTarget.isValid());
    }
}

void TestToneCurves::presetBreakPoints_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("point");
    QTest::addColumn<double>("x");

    // Each side of every preset's threshold, t = point / 255, worked by hand.
    QTest::newRow("L* linear") << 0 << 2 << 0.07084674509803922;
    QTest::newRow("L* cube root") << 0 << 3 << 0.10382645826501062;
    QTest::newRow("SMPTE-240M linear") << 1 << 5 << 0.0784313725490196;
    QTest::newRow("SMPTE-240M power") << 1 << 6 << 0.09415271553551809;
    // The threshold is 0.018: 4/255 = 0.0157 is multiplied by 4.5, while 5/255 = 0.0196 takes the
    // 0.45 power.
    QTest::newRow("SMPTE-170M linear") << 2 << 4 << 0.07058823529411765;
    QTest::newRow("SMPTE-170M power") << 2 << 5 << 0.08832300376815552;
    // The threshold of 0.0031308 lies below 1/255 = 0.0039, so black is the one point on the
    // straight part.
    QTest::newRow("sRGB black") << 3 << 0 << 0.0;
    QTest::newRow("sRGB power") << 3 << 1 << 0.04984008984501271;
    QTest::newRow("sRGB white") << 3 << 255 << 1.0;
    QTest::newRow("L* white") << 0 << 255 << 1.0;
}

void TestToneCurves::presetBreakPoints()
{
    QFETCH(int, preset);
    QFETCH(int, point);
    QFETCH(double, x);

    CSpline curve;
    // Kind, point count and upper range all start out wrong, so the checks below show that the
    // preset resets each of them.
    curve.InitSpline(SplineBezier, 5, 0.0, 2.0);
    int code = -99;
    switch (preset) {
    case 0:
        code = CreateLStarCurveSpline(&curve);
        break;
    case 1:
        code = CreateHDTV_SMPTE240M_CurveSpline(&curve);
        break;
    case 2:
        code = CreateNTSC_SMPTE170M_CurveSpline(&curve);
        break;
    default:
        code = CreatesRGBCurveSpline(&curve);
        break;
    }
    QCOMPARE(code, 0);
    verifyShape(curve);
    QCOMPARE(curve.rangeMax(), 1.0);
    // Presets space the points evenly in luminance, which is y, and store the encoded signal in x.
    // The gamma and BT.1886 curves do the reverse, with x evenly spaced.
    QCOMPARE(curve.GetY(point), point / 255.0);
    QVERIFY2(qAbs(curve.GetX(point) - x) < 1e-12,
             qPrintable(QString::number(curve.GetX(point), 'g', 17)));
}

void TestToneCurves::presetAtMidGrey_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<double>("signal");

    // The encoded signal of 18 % luminance: L* 49.4961, sRGB 0.4614, BT.709-style
    // 0.4090, SMPTE-240M 0.4023.
    QTest::newRow("L*") << 0 << 0.494961;
    QTest::newRow("SMPTE-240M") << 1 << 0.402286;
    QTest::newRow("SMPTE-170M") << 2 << 0.409008;
    QTest::newRow("sRGB") << 3 << 0.461356;
}

// A luminance of 0.18 is 45.9 / 255, between two stored points, so this tests the interpolation in
// both directions. That is why the tolerance is 1e-5 here and 1e-12 at the points themselves.
void TestToneCurves::presetAtMidGrey()
{
    QFETCH(int, preset);
    QFETCH(double, signal);

    CSpline curve;
    int code = -99;
    if (preset == 0)
        code = CreateLStarCurveSpline(&curve);
    else if (preset == 1)
        code = CreateHDTV_SMPTE240M_CurveSpline(&curve);
    else if (preset == 2)
        code = CreateNTSC_SMPTE170M_CurveSpline(&curve);
    else
        code = CreatesRGBCurveSpline(&curve);
    QCOMPARE(code, 0);
    // The curve maps signal to luminance both ways.
    QVERIFY2(qAbs(curve.GetXValY(0.18) - signal) < 1e-5,
             qPrintable(QString::number(curve.GetXValY(0.18), 'g', 8)));
    QVERIFY2(qAbs(curve.GetYValX(signal) - 0.18) < 1e-5,
             qPrintable(QString::number(curve.GetYValX(signal), 'g', 8)));
}

QTEST_GUILESS_MAIN(TestToneCurves)
#include "tst_tone_curves.moc"
