#include "colour/color_value.h"
#include "colour/target_value.h"
#include "record_bytes.h"

#include <QtTest>

#include <cmath>

namespace {

// An empty curve as a new record holds it.
RecordBytes &emptySpline(RecordBytes &b)
{
    return b.spline(5, {}, false);
}

// A small record with a distinct value in every place.
CColorValue sampleRecord()
{
    CColorValue v;
    double n = 1.0;
    for (CCIEXYZ *c :
         {&v.correctedRed, &v.correctedGreen, &v.correctedBlue, &v.correctedWhite,
          &v.correctedBlack, &v.uncorrectedRed, &v.uncorrectedGreen, &v.uncorrectedBlue,
          &v.uncorrectedWhite, &v.uncorrectedBlack, &v.nativeRed, &v.nativeGreen, &v.nativeBlue,
          &v.nativeWhite, &v.nativeBlack, &v.factoryRed, &v.factoryGreen, &v.factoryBlue}) {
        *c = CCIEXYZ(n, n + 0.25, n + 0.5);
        n += 1.0;
    }
    v.correctedGreySeries = {CCIEXYZ(0.1, 0.2, 0.3), CCIEXYZ(90, 95, 100)};
    v.uncorrectedGreySeries = {CCIEXYZ(0.4, 0.5, 0.6)};
    (void)v.curves[CColorValue::kCurveTarget].InitSpline(SplineCatmullRom, 2, 0.0, 1.0);
    v.curves[CColorValue::kCurveTarget].setValid(true);
    for (int i = 0; i < CColorValue::kMatrixSize; ++i)
        v.sensorCorrectionMatrix[i] = 1.0 + i / 8.0;
    v.sensorCorrectionMatrixUsed = true;
    return v;
}

// sampleRecord() as the stream stores it, at the given version.
QByteArray sampleBytes(qint32 version = 104, quint32 magic = 0xBEEF)
{
    RecordBytes b;
    b.u32(magic).i32(version);
    for (double n : {1.0, 2.0, 3.0, 4.0, 5.0})
        b.triple(n, n + 0.25, n + 0.5);
    b.i32(2).triple(0.1, 0.2, 0.3).triple(90, 95, 100);
    b.i32(1).triple(0.4, 0.5, 0.6);
    for (double n : {6.0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 13.0, 14.0, 15.0})
        b.triple(n, n + 0.25, n + 0.5);
    for (int i = 0; i < 15; ++i)
        emptySpline(b);
    for (double n : {16.0, 17.0, 18.0})
        b.triple(n, n + 0.25, n + 0.5);
    b.spline(4, {{0.0, 0.0}, {1.0, 1.0}}, true);
    if (version >= 104) {
        for (int i = 0; i < 9; ++i)
            b.f64(1.0 + i / 8.0);
        b.boolean(true);
    }
    return b.data();
}

bool sameCurves(const CSpline &a, const CSpline &b)
{
    return a == b && a.isValid() == b.isValid() && a.tension() == b.tension()
        && a.bias() == b.bias();
}

bool identical(const CColorValue &a, const CColorValue &b)
{
    const auto same = [](const CCIEXYZ &p, const CCIEXYZ &q) {
        return p.X == q.X && p.Y == q.Y && p.Z == q.Z;
    };
    const auto sameSeries = [&](const QList<CCIEXYZ> &p, const QList<CCIEXYZ> &q) {
        if (p.size() != q.size())
            return false;
        for (qsizetype i = 0; i < p.size(); ++i) {
            if (!same(p[i], q[i]))
                return false;
        }
        return true;
    };
    const CCIEXYZ CColorValue::*colours[] = {
        &CColorValue::nativeRed,        &CColorValue::nativeGreen,
        &CColorValue::nativeBlue,       &CColorValue::nativeWhite,
        &CColorValue::nativeBlack,      &CColorValue::uncorrectedRed,
        &CColorValue::uncorrectedGreen, &CColorValue::uncorrectedBlue,
        &CColorValue::uncorrectedWhite, &CColorValue::uncorrectedBlack,
        &CColorValue::correctedRed,     &CColorValue::correctedGreen,
        &CColorValue::correctedBlue,    &CColorValue::correctedWhite,
        &CColorValue::correctedBlack,   &CColorValue::factoryRed,
        &CColorValue::factoryGreen,     &CColorValue::factoryBlue,
    };
    for (auto member : colours) {
        if (!same(a.*member, b.*member))
            return false;
    }
    for (int i = 0; i < CColorValue::kCurveCount; ++i) {
        if (!sameCurves(a.curves[i], b.curves[i]))
            return false;
    }
    for (int i = 0; i < CColorValue::kMatrixSize; ++i) {
        if (a.sensorCorrectionMatrix[i] != b.sensorCorrectionMatrix[i])
            return false;
    }
    return sameSeries(a.correctedGreySeries, b.correctedGreySeries)
        && sameSeries(a.uncorrectedGreySeries, b.uncorrectedGreySeries)
        && a.sensorCorrectionMatrixUsed == b.sensorCorrectionMatrixUsed && a.version == b.version;
}

// A display with sRGB primaries (white Y = 1), a different power response per
// channel and a black level given as a drive offset per channel: its grey steps
// in XYZ, darkest first.
struct Display
{
    CCIEXYZ red, green, blue;
    double exponent[3] = {2.0, 2.2, 2.4};
    double black[3] = {0.0, 0.0, 0.0};

    Display()
    {
        const auto primary = [](double x, double y, double Y) {
            return CCIEXYZ(x / y * Y, Y, (1 - x - y) / y * Y);
        };
        red = primary(0.64, 0.33, 0.2126);
        green = primary(0.30, 0.60, 0.7152);
        blue = primary(0.15, 0.06, 0.0722);
    }

    double level(int channel, double t) const
    {
        return black[channel] + std::pow(t, exponent[channel]);
    }

    QList<CCIEXYZ> greySeries(int steps) const
    {
        QList<CCIEXYZ> series;
        for (int i = 0; i < steps; ++i) {
            const double t = double(i) / (steps - 1);
            const double r = level(0, t), g = level(1, t), b = level(2, t);
            series.append(CCIEXYZ(r * red.X + g * green.X + b * blue.X,
                                  r * red.Y + g * green.Y + b * blue.Y,
                                  r * red.Z + g * green.Z + b * blue.Z));
        }
        return series;
    }
};

// Largest distance of a curve's points from what a formula says they are.
template<typename Expected>
double worstPointError(const CSpline &curve, Expected expected)
{
    double worst = 0.0;
    for (int i = 0; i < curve.GetNumberOfPoints(); ++i) {
        const Point2D want = expected(i);
        worst =
            std::max({worst, std::abs(curve.GetX(i) - want.x), std::abs(curve.GetY(i) - want.y)});
    }
    return worst;
}

constexpr double kTolerance = 1e-9;

} // namespace

class TestColorValue : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void copyKeepsEverything();

    void writesTheRecordLayout();
    void readsBackWhatItWrote();
    void readsVersion103WithoutMatrix();
    void rejectsForeignRecords_data();
    void rejectsForeignRecords();
    void truncatedAtEveryByte();
    void hostileGreyCount_data();
    void hostileGreyCount();

    void uncorrectedResponses_data();
    void uncorrectedResponses();
    void correctedResponses();
    void responseErrors_data();
    void responseErrors();
    void correctionCurves_data();
    void correctionCurves();
    void correctionNeedsInverses();
};

void TestColorValue::defaults()
{
    const CColorValue v;
    QCOMPARE(v.version, 104);
    QCOMPARE(v.sensorCorrectionMatrix[0], 1.0);
    QCOMPARE(v.sensorCorrectionMatrix[1], 0.0);
    QCOMPARE(v.sensorCorrectionMatrix[4], 1.0);
    QCOMPARE(v.sensorCorrectionMatrix[8], 1.0);
    QVERIFY(!v.sensorCorrectionMatrixUsed);
    QVERIFY(v.correctedGreySeries.isEmpty());
    QVERIFY(!v.curves[CColorValue::kCurveTarget].isValid());
}

void TestColorValue::copyKeepsEverything()
{
    // Curves of a kind that assignment keeps (a curve without a kind arrives as
    // Catmull-Rom), each different.
    CColorValue source = sampleRecord();
    for (int i = 0; i < CColorValue::kCurveTarget; ++i) {
        (void)source.curves[i].InitSpline(static_cast<SplineType>(i % 5), 2 + i, 0.0, 1.0);
        source.curves[i].setValid(i % 2 == 0);
    }
    QVERIFY(identical(CColorValue(source), source));
    CColorValue assigned;
    assigned = source;
    QVERIFY(identical(assigned, source));
}

void TestColorValue::writesTheRecordLayout()
{
    QCOMPARE(streamed(sampleRecord()).toHex(' '), sampleBytes().toHex(' '));
}

void TestColorValue::readsBackWhatItWrote()
{
    CColorValue back;
    back.uncorrectedGreySeries = {CCIEXYZ(), CCIEXYZ(), CCIEXYZ()};
    QCOMPARE(readInto(back, sampleBytes()), QDataStream::Ok);
    QVERIFY(identical(back, sampleRecord()));
}

void TestColorValue::readsVersion103WithoutMatrix()
{
    CColorValue back;
    back.sensorCorrectionMatrix[3] = 5.0;
    back.sensorCorrectionMatrixUsed = true;
    QCOMPARE(readInto(back, sampleBytes(103)), QDataStream::Ok);
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(back.sensorCorrectionMatrix[i], identity[i]);
    QVERIFY(!back.sensorCorrectionMatrixUsed);
    QCOMPARE(back.correctedGreySeries.size(), 2);
    QCOMPARE(back.version, 104);
}

void TestColorValue::rejectsForeignRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("version 105") << sampleBytes(105);
    QTest::newRow("negative version") << sampleBytes(-1);
    QTest::newRow("magic") << sampleBytes(104, 0xBEEE);
}

void TestColorValue::rejectsForeignRecords()
{
    QFETCH(QByteArray, bytes);
    CColorValue back = sampleRecord();
    back.correctedRed = CCIEXYZ(7, 7, 7);
    const CColorValue before = back;
    QCOMPARE(readInto(back, bytes), QDataStream::ReadCorruptData);
    QVERIFY(identical(back, before));
}

void TestColorValue::truncatedAtEveryByte()
{
    const QByteArray full = sampleBytes();
    for (qsizetype cut = 0; cut < full.size(); ++cut) {
        CColorValue back;
        QVERIFY2(readInto(back, full.left(cut)) != QDataStream::Ok,
                 qPrintable(QStringLiteral("cut at %1 read as complete").arg(cut)));
    }
}

void TestColorValue::hostileGreyCount_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::newRow("largest int32") << QByteArray::fromHex("7fffffff");
    QTest::newRow("negative, read as unsigned") << QByteArray::fromHex("ffffffff");
}

void TestColorValue::hostileGreyCount()
{
    QFETCH(QByteArray, count);
    // The corrected series claims billions of steps; the record holds two.
    QByteArray bytes = sampleBytes();
    bytes.replace(8 + 5 * 24, 4, count);
    CColorValue back;
    QCOMPARE(readInto(back, bytes), QDataStream::ReadPastEnd);
    QVERIFY(back.correctedGreySeries.size() < 1000);
}

void TestColorValue::uncorrectedResponses_data()
{
    QTest::addColumn<bool>("commonBlack");
    QTest::addColumn<int>("steps");
    QTest::newRow("own black, 17 steps") << false << 17;
    QTest::newRow("own black, 2 steps") << false << 2;
    QTest::newRow("common black, 33 steps") << true << 33;
}

void TestColorValue::uncorrectedResponses()
{
    QFETCH(bool, commonBlack);
    QFETCH(int, steps);

    Display display;
    display.black[0] = 0.01;
    display.black[1] = 0.03;
    display.black[2] = 0.02;
    CColorValue v;
    v.uncorrectedRed = display.red;
    v.uncorrectedGreen = display.green;
    v.uncorrectedBlue = display.blue;
    v.uncorrectedGreySeries = display.greySeries(steps);
    QCOMPARE(v.CalculateRGBMeasuredUnCorrectedSplines(commonBlack), 0);

    for (int c = 0; c < 3; ++c) {
        const CSpline &response = v.curves[CColorValue::kCurveMeasured + c];
        const CSpline &inverse = v.curves[CColorValue::kCurveInverse + c];
        QVERIFY(response.isValid());
        QVERIFY(inverse.isValid());
        QCOMPARE(response.kind(), SplineCatmullRom);
        QCOMPARE(response.GetNumberOfPoints(), steps);
        // One black for all channels: the largest channel black, so a channel with
        // a darker black starts below 0.
        const double black = commonBlack ? 0.03 : display.black[c];
        const auto normalised = [&](int i) {
            const double t = double(i) / (steps - 1);
            return (display.level(c, t) - black) / (display.level(c, 1.0) - black);
        };
        const double responseError = worstPointError(response, [&](int i) {
            return Point2D {double(i) / (steps - 1), normalised(i)};
        });
        const double inverseError = worstPointError(inverse, [&](int i) {
            return Point2D {normalised(i), double(i) / (steps - 1)};
        });
        QVERIFY2(responseError < kTolerance && inverseError < kTolerance,
                 qPrintable(QStringLiteral("channel %1: worst %2 / %3")
                                .arg(c)
                                .arg(responseError)
                                .arg(inverseError)));
    }
    if (commonBlack)
        QVERIFY(v.curves[CColorValue::kCurveMeasured].GetY(0) < 0.0);
    for (int index = CColorValue::kCurveCorrected; index < CColorValue::kCurveCount; ++index)
        QCOMPARE(v.curves[index].GetNumberOfPoints(), 0);
}

void TestColorValue::correctedResponses()
{
    Display display;
    display.exponent[0] = display.exponent[1] = display.exponent[2] = 1.0;
    display.black[2] = 0.05;
    CColorValue v;
    v.correctedRed = display.red;
    v.correctedGreen = display.green;
    v.correctedBlue = display.blue;
    v.correctedGreySeries = display.greySeries(9);
    QCOMPARE(v.CalculateRGBMeasuredCorrectedSplines(), 0);
    for (int c = 0; c < 3; ++c) {
        const CSpline &curve = v.curves[CColorValue::kCurveCorrected + c];
        QVERIFY(curve.isValid());
        const double error = worstPointError(curve, [](int i) {
            return Point2D {i / 8.0, i / 8.0};
        });
        QVERIFY2(error < kTolerance, qPrintable(QString::number(error)));
    }
    QCOMPARE(v.curves[CColorValue::kCurveMeasured].GetNumberOfPoints(), 0);
    QCOMPARE(v.curves[CColorValue::kCurveInverse].GetNumberOfPoints(), 0);
}

void TestColorValue::responseErrors_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("samePrimaries");
    QTest::addColumn<bool>("flatBlue");
    QTest::addColumn<int>("result");

    QTest::newRow("no grey series") << 0 << false << false << CColorValue::kErrorNoGreySeries;
    QTest::newRow("one step") << 1 << false << false << CColorValue::kErrorNoGreySeries;
    QTest::newRow("singular primaries")
        << 5 << true << false << CColorValue::kErrorSingularPrimaries;
    QTest::newRow("flat channel") << 5 << false << true << CColorValue::kErrorFlatGreySeries;
}

void TestColorValue::responseErrors()
{
    QFETCH(int, steps);
    QFETCH(bool, samePrimaries);
    QFETCH(bool, flatBlue);
    QFETCH(int, result);

    Display display;
    if (flatBlue)
        display.exponent[2] = 0.0; // every step at the same blue level
    CColorValue v;
    v.uncorrectedRed = v.correctedRed = display.red;
    v.uncorrectedGreen = v.correctedGreen = samePrimaries ? display.red : display.green;
    v.uncorrectedBlue = v.correctedBlue = samePrimaries ? display.red : display.blue;
    v.uncorrectedGreySeries = v.correctedGreySeries =
        steps == 1 ? QList<CCIEXYZ> {display.red} : display.greySeries(steps);
    for (int c = 0; c < 3; ++c)
        (void)v.curves[CColorValue::kCurveInverse + c].InitSpline(SplineCatmullRom, 4, 0.0, 1.0);
    const CColorValue before = v;

    QCOMPARE(v.CalculateRGBMeasuredUnCorrectedSplines(false), result);
    QCOMPARE(v.CalculateRGBMeasuredUnCorrectedSplines(true), result);
    QCOMPARE(v.CalculateRGBMeasuredCorrectedSplines(), result);
    QVERIFY(identical(v, before));
}

void TestColorValue::correctionCurves_data()
{
    QTest::addColumn<int>("gammaType");
    QTest::addColumn<unsigned int>("contrast");
    QTest::addColumn<double>("offset");

    QTest::newRow("Native ignores contrast") << 1 << 100u << 0.0;
    QTest::newRow("no contrast") << 2 << 0u << 0.0;
    QTest::newRow("black raised to contrast 100") << 2 << 100u << 1.5 / 199.5;
    QTest::newRow("contrast 500 below own black") << 2 << 500u << 0.0;
}

void TestColorValue::correctionCurves()
{
    QFETCH(int, gammaType);
    QFETCH(unsigned int, contrast);
    QFETCH(double, offset);

    constexpr int points = 33;
    CColorValue v;
    v.uncorrectedWhite = CCIEXYZ(190, 200, 210);
    v.uncorrectedBlack = CCIEXYZ(0.45, 0.5, 0.55);
    for (int c = 0; c < 3; ++c) {
        // Inverse responses of gamma 2.0, 2.2 and 2.4 displays.
        CSpline &inverse = v.curves[CColorValue::kCurveInverse + c];
        (void)inverse.InitSpline(SplineCatmullRom, points, 0.0, 1.0);
        inverse.SetSplineGamma(1.0 / (2.0 + 0.2 * c));
        (void)v.curves[CColorValue::kCurveCorrection + c].InitSpline(SplineCatmullRom, points, 0.0,
                                                                     1.0);
    }
    CSpline &target = v.curves[CColorValue::kCurveTarget];
    (void)target.InitSpline(SplineCatmullRom, 256, 0.0, 1.0);
    target.SetSplineGamma(2.2);

    CTargetValue t;
    t.gammaType = static_cast<CTargetValue::typeGammaCurve>(gammaType);
    t.contrastRatio = contrast;
    QCOMPARE(v.CreateCorrectionSplines(&t), 0);

    for (int c = 0; c < 3; ++c) {
        const CSpline &correction = v.curves[CColorValue::kCurveCorrection + c];
        const CSpline &inverse = v.curves[CColorValue::kCurveInverse + c];
        QVERIFY(correction.isValid());
        QCOMPARE(correction.GetNumberOfPoints(), points);
        const double error = worstPointError(correction, [&](int i) {
            const double x = double(i) / (points - 1);
            return Point2D {x, inverse.GetYValX(target.GetYValX(x) * (1 - offset) + offset)};
        });
        QVERIFY2(error < kTolerance, qPrintable(QString::number(error)));
    }
    // The darkest wanted level lands on the raised black.
    QCOMPARE(v.curves[CColorValue::kCurveCorrection].GetY(0),
             v.curves[CColorValue::kCurveInverse].GetYValX(offset));
}

void TestColorValue::correctionNeedsInverses()
{
    CColorValue v;
    for (int index :
         {CColorValue::kCurveInverse, CColorValue::kCurveInverse + 1, CColorValue::kCurveCorrection,
          CColorValue::kCurveCorrection + 1, CColorValue::kCurveCorrection + 2}) {
        (void)v.curves[index].InitSpline(SplineCatmullRom, 4, 0.0, 1.0);
        v.curves[index].setValid(true);
    }
    CTargetValue t;
    QCOMPARE(v.CreateCorrectionSplines(&t), CColorValue::kErrorNoInverseResponses);
    for (int c = 0; c < 3; ++c)
        QVERIFY(!v.curves[CColorValue::kCurveCorrection + c].isValid());
}

QTEST_GUILESS_MAIN(TestColorValue)
#include "tst_color_value.moc"
