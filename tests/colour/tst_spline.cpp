/*
 * Checks CSpline against values worked by hand, against the power curve its points sample and
 * against a fixed byte record. Evaluation, inversion and comparison mostly start from the five
 * uneven points of fixture(), while the stream tests use distinctive(), whose fields would show if
 * one were skipped or swapped. Kinds are plain ints in the data tables and are cast back in the
 * test of the same name. InitSpline comes before any change of bias, tension or points, because it
 * lays out points itself and resets the two parameters for a Beta curve.
 */
#include "colour/spline.h"

#include <QDataStream>
#include <QTest>

#include <cmath>
#include <cstring>

namespace {

// The stream version is pinned here and in readSpline(), so the bytes do not depend on the default
// of the Qt in use; the two must stay the same.
QByteArray write(const CSpline &s)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_8);
    out << s;
    return bytes;
}

// Returns the stream's status and leaves the curve with the caller, who can then check what a
// failed read did to it.
QDataStream::Status readSpline(const QByteArray &bytes, CSpline &s)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_8);
    in >> s;
    return in.status();
}

// Five points that rise unevenly: segment values 0, 0.1, 0.3, 0.7, 1.
CSpline fixture(SplineType kind)
{
    CSpline s;
    // A count of 0 asks for no points, so the five below are the only ones, at x = 0, 0.25, 0.5,
    // 0.75 and 1.
    s.InitSpline(kind, 0, 0.0, 1.0);
    const double ys[5] = {0.0, 0.1, 0.3, 0.7, 1.0};
    for (int i = 0; i < 5; ++i) {
        Point2D p {i * 0.25, ys[i]};
        s.AddPoint(p);
    }
    return s;
}

// operator== takes no account of bias, tension or the valid flag, as equality() shows, so they are
// compared here one by one.
bool identical(const CSpline &a, const CSpline &b)
{
    return a == b && a.tension() == b.tension() && a.bias() == b.bias()
        && a.isValid() == b.isValid() && a.version() == b.version();
}

// A curve whose every field differs from a default one.
CSpline distinctive()
{
    CSpline s;
    s.InitSpline(SplineHermite, 0, -0.5, 2.0);
    // Bias comes first in this call, but the stream stores tension before bias. All the numbers
    // used here are exact in binary, which keeps the expected bytes exact too.
    s.SetBiasAndTension(0.75, 3.5);
    Point2D a {0.0, 0.125};
    Point2D b {1.0, 0.875};
    s.AddPoint(a);
    s.AddPoint(b);
    s.setValid(true);
    return s;
}

} // namespace

class TestSpline : public QObject
{
    Q_OBJECT

private slots:
    void evaluateEachKind_data();
    void evaluateEachKind();
    void evaluateEnds_data();
    void evaluateEnds();
    void catmullRomInterpolatesPoints();
    void inverseEachKind_data();
    void inverseEachKind();
    void inverseSweep_data();
    void inverseSweep();
    void resample_data();
    void resample();
    void resampleDegenerate();
    void initSpline_data();
    void initSpline();
    void gammaAndReset();
    void setters();
    void assignment();
    void equality();
    void difference();
    void streamGoldenBytes();
    void streamRoundTrip();
    void streamRejects_data();
    void streamRejects();
    void streamTruncated();
};

void TestSpline::evaluateEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("bias");
    QTest::addColumn<double>("tension");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    // Worked by hand from the weight tables on the fixture's second segment
    // (P0..P3 = 0, 0.1, 0.3, 0.7) and first segment (P0 mirrored to -0.1).
    QTest::newRow("Bezier middle") << 0 << 0.0 << 1.0 << 0.375 << 0.2375;
    // At x = 0.375 the segment is half way through, t = 0.5. This figure lies about 3e-5 below the
    // 9.9 / 48 = 0.20625 of the next row, far more than the 1e-12 allowed, so the two rows cannot
    // share a value.
    QTest::newRow("B-spline middle") << 1 << 0.0 << 1.0 << 0.375 << 0.2062175;
    QTest::newRow("Beta as B-spline") << 2 << 1.0 << 0.0 << 0.375 << 9.9 / 48;
    // The divisor of the Beta weights is 12 plus the tension when the bias is 1, hence 22.
    QTest::newRow("Beta with tension 10") << 2 << 1.0 << 10.0 << 0.375 << 4.475 / 22;
    QTest::newRow("Hermite quarter") << 3 << 0.0 << 1.0 << 0.3125 << 0.203125;
    // At t = 0.5 the weights are -1, 9, 9, -1 over 16: (0 + 0.9 + 2.7 - 0.7) / 16 = 0.18125.
    QTest::newRow("Catmull-Rom middle") << 4 << 0.0 << 1.0 << 0.375 << 0.18125;
    // The point before the first is made up by mirroring 0.1 about 0, so (0.1 + 0 + 0.9 - 0.3) /
    // 16 = 0.04375.
    QTest::newRow("Catmull-Rom first segment") << 4 << 0.0 << 1.0 << 0.125 << 0.04375;
    QTest::newRow("no kind yet") << 5 << 0.0 << 1.0 << 0.375 << 0.0;
}

void TestSpline::evaluateEachKind()
{
    QFETCH(int, kind);
    QFETCH(double, bias);
    QFETCH(double, tension);
    QFETCH(double, x);
    QFETCH(double, y);

    CSpline s;
    // Both InitSpline and assignment turn a curve without a kind into Catmull-Rom, so this one is
    // filled in place.
    if (kind == SplineNotSet) {
        const double ys[5] = {0.0, 0.1, 0.3, 0.7, 1.0};
        for (int i = 0; i < 5; ++i) {
            Point2D p {i * 0.25, ys[i]};
            s.AddPoint(p);
        }
    } else {
        s = fixture(static_cast<SplineType>(kind));
    }
    // Must follow fixture(), whose InitSpline call would otherwise replace the values for the Beta
    // kind.
    s.SetBiasAndTension(bias, tension);
    const double got = s.GetYValX(x);
    QVERIFY2(
        qAbs(got - y) < 1e-12,
        qPrintable(QStringLiteral("expected %1, got %2").arg(y, 0, 'g', 12).arg(got, 0, 'g', 12)));
}

void TestSpline::evaluateEnds_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    // A curve without a kind: points (0, 0.2), (0.5, 0.6), (1, 0.9).
    QTest::newRow("between points") << 0.0 << 0.25 << 0.0;
    // Without a kind nothing is blended between points, and the answer is the lower end of the
    // range: 0 in the row above, 0.5 here.
    QTest::newRow("between points, range from 0.5") << 0.5 << 0.25 << 0.5;
    QTest::newRow("first point") << 0.0 << 0.0 << 0.2;
    // Outside the points the nearest end's y is returned; nothing is extrapolated.
    QTest::newRow("before first point") << 0.0 << -3.0 << 0.2;
    QTest::newRow("past last point") << 0.0 << 2.0 << 0.9;
    // The ends are returned as they are, not clamped.
    QTest::newRow("first point below range") << 0.5 << 0.0 << 0.2;
}

void TestSpline::evaluateEnds()
{
    QFETCH(double, min);
    QFETCH(double, x);
    QFETCH(double, y);

    CSpline s;
    double lo = min;
    double hi = 1.0;
    // Sets the range without choosing a kind, which InitSpline would do.
    s.SplineRange(lo, hi);
    for (Point2D p : {Point2D {0, 0.2}, Point2D {0.5, 0.6}, Point2D {1, 0.9}})
        s.AddPoint(p);
    QCOMPARE(s.GetYValX(x), y);
}

void TestSpline::catmullRomInterpolatesPoints()
{
    CSpline line;
    line.InitSpline(SplineCatmullRom, 2, 0.0, 1.0);
    // Two points, (0, 0) and (1, 1), form a single segment whose outer neighbours both have to be
    // made up. On the diagonal it must stay a straight line in both directions.
    QCOMPARE(line.GetYValX(0.5), 0.5);
    QCOMPARE(line.GetXValY(0.25), 0.25);

    // With its last point at x = 2, the value at exactly 1 is still the last y.
    CSpline wide;
    wide.InitSpline(SplineCatmullRom, 0, 0.0, 1.0);
    for (Point2D p : {Point2D {0, 0}, Point2D {0.5, 0.3}, Point2D {2, 0.8}})
        wide.AddPoint(p);
    // x = 1 is only a third of the way from 0.5 to 2, so blending would give a clearly lower value
    // than 0.8.
    QCOMPARE(wide.GetYValX(1.0), 0.8);

    const CSpline s = fixture(SplineCatmullRom);
    // Holds for this kind because its curve passes through its points; the approximating kinds
    // would fail here.
    for (int i = 0; i < s.GetNumberOfPoints(); ++i)
        QCOMPARE(s.GetYValX(s.GetX(i)), s.GetY(i));

    // Values that overshoot the range are clamped.
    CSpline steep;
    steep.InitSpline(SplineCatmullRom, 0, 0.0, 1.0);
    for (Point2D p :
         {Point2D {0, 0}, Point2D {0.25, 0}, Point2D {0.5, 1}, Point2D {0.75, 1}, Point2D {1, 1}}) {
        steep.AddPoint(p);
    }
    // Unclamped, the values 0, 0, 0, 1 give -1/16 = -0.0625 at the middle of the segment.
    QCOMPARE(steep.GetYValX(0.125), 0.0);
    // Here the values 0, 1, 1, 1 give 17/16 = 1.0625 before clamping.
    QCOMPARE(steep.GetYValX(0.625), 1.0);
}

void TestSpline::inverseEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("x");

    // x for y = 0.15 on the fixture: the segment between y 0.1 and 0.3 at t = 0.25,
    // with x values 0, 0.25, 0.5, 0.75 around it; worked by hand.
    QTest::newRow("Bezier") << 0 << 0.1875;
    // With evenly spaced x, the Bezier kind runs straight from the first to the fourth value, 0.75
    // * 0.25 = 0.1875. Beta and Catmull-Rom cover only the middle interval, 0.25 + 0.25 * 0.25 =
    // 0.3125, and the B-spline value falls about 5e-5 short of that.
    QTest::newRow("B-spline") << 1 << 0.31244921875;
    QTest::newRow("Beta") << 2 << 0.3125;
    QTest::newRow("Hermite") << 3 << 0.2109375;
    QTest::newRow("Catmull-Rom") << 4 << 0.3125;
}

void TestSpline::inverseEachKind()
{
    QFETCH(int, kind);
    QFETCH(double, x);
    const CSpline s = fixture(static_cast<SplineType>(kind));
    const double got = s.GetXValY(0.15);
    QVERIFY2(qAbs(got - x) < 1e-12, qPrintable(QString::number(got, 'g', 12)));
    // The ends answer with the end points' x.
    QCOMPARE(s.GetXValY(-1.0), 0.0);
    // 1.0 is the last point's y, and -1.0 above lies below the first, so neither needs a segment.
    QCOMPARE(s.GetXValY(1.0), 1.0);
}

void TestSpline::inverseSweep_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("tolerance");

    // The approximating kinds do not pass through their points, so y-for-x and
    // x-for-y are inverse only to within a part of the point spacing (1/255); the
    // Bezier kind lags by about one spacing. The Hermite kind adds tangent terms
    // that ignore the points, so it has no sweep of this sort.
    QTest::newRow("Bezier") << 0 << 1e-2;
    QTest::newRow("B-spline") << 1 << 1e-3;
    QTest::newRow("Beta") << 2 << 1e-4;
    QTest::newRow("Catmull-Rom") << 4 << 1e-4;
}

void TestSpline::inverseSweep()
{
    QFETCH(int, kind);
    QFETCH(double, tolerance);

    CSpline s;
    s.InitSpline(static_cast<SplineType>(kind), 256, 0.0, 1.0);
    s.SetSplineGamma(2.2);
    double worst = 0.0;
    double worstAt = 0.0;
    for (int i = 0; i <= 1000; ++i) {
        // Runs from 0.1 to 1. Nearer 0 the slope of x^2.2 shrinks towards 0, and a tiny error in y
        // would turn into a large one in x.
        const double x = 0.1 + 0.9 * i / 1000.0;
        const double back = s.GetXValY(s.GetYValX(x));
        if (qAbs(back - x) > worst) {
            worst = qAbs(back - x);
            worstAt = x;
        }
    }
    qInfo("kind %d: worst x error %g at %g", kind, worst, worstAt);
    QVERIFY(worst < tolerance);

    // Against the function the points sample.
    double worstY = 0.0;
    for (int i = 0; i <= 1000; ++i) {
        const double x = i / 1000.0;
        // This sweep can start at 0, since it measures y directly and does not divide by the
        // slope. It also catches errors that cancel out between the two lookups above.
        worstY = qMax(worstY, qAbs(s.GetYValX(x) - std::pow(x, 2.2)));
    }
    qInfo("kind %d: worst y error against x^2.2 %g", kind, worstY);
    QVERIFY(worstY < tolerance);
}

void TestSpline::resample_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::newRow("Catmull-Rom down to 17") << 4 << 17;
    QTest::newRow("Catmull-Rom up to 1024") << 4 << 1024;
    QTest::newRow("Catmull-Rom to two") << 4 << 2;
    QTest::newRow("Bezier to 33") << 0 << 33;
    QTest::newRow("B-spline to 33") << 1 << 33;
    QTest::newRow("Beta to 33") << 2 << 33;
    QTest::newRow("Hermite to 33") << 3 << 33;
}

void TestSpline::resample()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    CSpline s;
    s.InitSpline(static_cast<SplineType>(kind), 256, 0.0, 1.0);
    s.SetSplineGamma(2.2);
    // Taken before resampling, since the new points have to be read from the old curve and not
    // from points already replaced.
    const CSpline before = s;

    QCOMPARE(s.SetNumberOfPoints(count), 0);
    QCOMPARE(s.GetNumberOfPoints(), count);
    for (int i = 0; i < count; ++i) {
        // The new points are spread evenly over 0 to 1 with both ends included. The smallest count
        // in the table is 2, so the divisor is at least 1.
        const double x = double(i) / (count - 1);
        QCOMPARE(s.GetX(i), x);
        // For the approximating kinds this is a value on the old curve, which need not match an
        // old point even at the same x.
        QCOMPARE(s.GetY(i), before.GetYValX(x));
    }
    QCOMPARE(int(s.kind()), kind);
}

void TestSpline::resampleDegenerate()
{
    CSpline s = fixture(SplineCatmullRom);
    // A single point leaves no spacing to divide by; it is expected at the start of the curve, (0,
    // 0).
    QCOMPARE(s.SetNumberOfPoints(1), 0);
    QCOMPARE(s.GetNumberOfPoints(), 1);
    QCOMPARE(s.GetX(0), 0.0);
    QCOMPARE(s.GetY(0), 0.0);
    QCOMPARE(s.SetNumberOfPoints(0), 0);
    QCOMPARE(s.GetNumberOfPoints(), 0);
    // With no points left, evaluation answers 0 instead of reaching for an end point.
    QCOMPARE(s.GetYValX(0.5), 0.0);
    s = fixture(SplineCatmullRom);
    // A negative count succeeds and empties the curve, just as 0 does.
    QCOMPARE(s.SetNumberOfPoints(-3), 0);
    QCOMPARE(s.GetNumberOfPoints(), 0);
}

void TestSpline::initSpline_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("expectedKind");

    QTest::newRow("unknown kind becomes Catmull-Rom") << 7 << 0.0 << 1.0 << 4;
    // The range does not move the points: x still runs 0, 0.5, 1 although the range is 0.5 to 1.5.
    QTest::newRow("points from 0 whatever the range") << 4 << 0.5 << 1.5 << 4;
    QTest::newRow("Bezier kept") << 0 << 0.0 << 1.0 << 0;
    QTest::newRow("not set becomes Catmull-Rom") << 5 << 0.0 << 1.0 << 4;
    QTest::newRow("negative kind") << -1 << 0.0 << 1.0 << 4;
}

void TestSpline::initSpline()
{
    QFETCH(int, kind);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, expectedKind);

    CSpline s;
    QCOMPARE(s.InitSpline(static_cast<SplineType>(kind), 3, min, max), 0);
    QCOMPARE(int(s.kind()), expectedKind);
    QCOMPARE(s.rangeMin(), min);
    QCOMPARE(s.rangeMax(), max);
    QCOMPARE(s.GetNumberOfPoints(), 3);
    for (int i = 0; i < 3; ++i) {
        // Three points on the diagonal are 1 / (3 - 1) = 0.5 apart.
        QCOMPARE(s.GetX(i), i * 0.5);
        QCOMPARE(s.GetY(i), i * 0.5);
    }
    // A freshly laid out curve does not count as valid; SetSplineGamma or setValid has to mark it.
    QVERIFY(!s.isValid());

    CSpline beta;
    beta.SetBiasAndTension(0.2, 7.0);
    beta.InitSpline(SplineBeta, 1, 0.0, 1.0);
    // The 0.2 and 7.0 set beforehand are lost: choosing the Beta kind sets bias 1 and tension 0,
    // the pair with which it acts as a B-spline.
    QCOMPARE(beta.bias(), 1.0);
    QCOMPARE(beta.tension(), 0.0);
    // A diagonal needs two ends, so a count of 1 gives no points at all.
    QCOMPARE(beta.GetNumberOfPoints(), 0);
}

void TestSpline::gammaAndReset()
{
    CSpline s;
    s.InitSpline(SplineCatmullRom, 256, 0.0, 1.0);
    s.SetSplineGamma(2.2);
    QVERIFY(s.isValid());
    QCOMPARE(s.GetY(0), 0.0);
    QCOMPARE(s.GetY(255), 1.0);
    // Each y becomes its own x raised to the gamma; 0 and 1 are unchanged by any positive power,
    // so an inner point is needed to see the effect.
    QCOMPARE(s.GetY(128), std::pow(128.0 / 255.0, 2.2));
    QCOMPARE(s.GetX(128), 128.0 / 255.0);

    s.Reset();
    // Reset puts the points back on the diagonal y = x.
    for (int i = 0; i < 256; ++i)
        QCOMPARE(s.GetY(i), s.GetX(i));

    CSpline one;
    Point2D p {0.3, 0.4};
    one.AddPoint(p);
    one.SetSplineGamma(2.2);
    QVERIFY(one.isValid());
    // With a single point the gamma is not applied, as 0.3^2.2 would be about 0.07, yet the curve
    // is still marked valid.
    QCOMPARE(one.GetY(0), 0.4);
}

void TestSpline::setters()
{
    CSpline s = fixture(SplineCatmullRom);
    // A double as first argument looks for the point with that x, here the third one.
    s.SetY(0.5, 0.42);
    QCOMPARE(s.GetY(2), 0.42);
    s.SetY(0.51, 0.9); // no point at that x
    QCOMPARE(s.GetY(2), 0.42);
    // An int as first argument is an index. This changes the second point, at x = 0.25, while 1.0
    // would have changed the last one, at x = 1.
    s.SetY(1, 0.11);
    QCOMPARE(s.GetY(1), 0.11);
    s.SetXY(3, 0.8, 0.75);
    QCOMPARE(s.GetX(3), 0.8);
    QCOMPARE(s.GetY(3), 0.75);

    // Indexes past the end are ignored or answered with zeros.
    const CSpline before = s;
    // Five points have indexes 0 to 4, so 5 is the first one past the end.
    s.SetY(5, 0.5);
    s.SetXY(5, 0.5, 0.5);
    s.SetY(-1, 0.5);
    QVERIFY(identical(s, before));
    QCOMPARE(s.GetX(5), 0.0);
    QCOMPARE(s.GetY(-1), 0.0);
    QCOMPARE(s.GetPoint(99).x, 0.0);

    Point2D inserted {0.1, 0.05};
    s.InsertPoint(inserted, 1);
    // A count of 6 shows that the point was added at index 1 and did not overwrite the one there.
    QCOMPARE(s.GetNumberOfPoints(), 6);
    QCOMPARE(s.GetX(1), 0.1);

    Point2D outside {-0.5, 1.5};
    // Changes the caller's point in place and limits x as well as y, here to 0 to 1.
    s.ClampPoint(outside);
    QCOMPARE(outside.x, 0.0);
    QCOMPARE(outside.y, 1.0);
}

void TestSpline::assignment()
{
    CSpline source;
    for (Point2D p : {Point2D {0, 0.1}, Point2D {0.5, 0.4}, Point2D {1, 0.8}})
        source.AddPoint(p);
    source.SetBiasAndTension(0.3, 2.0);
    source.setValid(true);

    CSpline copy;
    copy = source;
    // The source was never given a kind, but assigning it yields Catmull-Rom. Streaming such a
    // curve keeps it without a kind.
    QCOMPARE(copy.kind(), SplineCatmullRom);
    QCOMPARE(copy.points().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(copy.GetX(i), source.GetX(i));
        QCOMPARE(copy.GetY(i), source.GetY(i));
    }
    QCOMPARE(copy.bias(), 0.3);
    QCOMPARE(copy.tension(), 2.0);
    QVERIFY(copy.isValid());

    // A Beta-spline keeps its own bias and tension, not the ones InitSpline sets.
    CSpline beta = fixture(SplineBeta);
    beta.SetBiasAndTension(0.5, 4.0);
    CSpline betaCopy;
    betaCopy = beta;
    QCOMPARE(betaCopy.kind(), SplineBeta);
    QCOMPARE(betaCopy.bias(), 0.5);
    QCOMPARE(betaCopy.tension(), 4.0);
    // Compares the evaluated curves too, so the copied parameters must also be the ones used for
    // blending.
    QCOMPARE(betaCopy.GetYValX(0.375), beta.GetYValX(0.375));

    CSpline &self = copy;
    // Source and target are the same object here; an assignment that cleared its own points before
    // copying would end up with none.
    copy = self;
    QCOMPARE(copy.points().size(), 3);
}

void TestSpline::equality()
{
    CSpline a = fixture(SplineCatmullRom);
    CSpline b = fixture(SplineCatmullRom);
    b.SetBiasAndTension(0.7, 9.0);
    b.setValid(true);
    // Bias, tension and the valid flag differ at this point, and the curves still count as equal.
    QVERIFY(a == b);
    QVERIFY(!(a != b));

    // Only 1e-8 away from the old 0.3, which must already count as a difference.
    b.SetY(2, 0.30000001);
    QVERIFY(a != b);

    CSpline c = fixture(SplineCatmullRom);
    double lo = 0.0;
    double hi = 2.0;
    c.SplineRange(lo, hi);
    // The points and kind match; only the upper end of the range, 2 instead of 1, differs.
    QVERIFY(a != c);
    QVERIFY(a != fixture(SplineBezier));

    CSpline shorter = fixture(SplineCatmullRom);
    shorter.SetNumberOfPoints(4);
    QVERIFY(a != shorter);
}

void TestSpline::difference()
{
    CSpline a;
    a.InitSpline(SplineCatmullRom, 256, 0.0, 1.0);
    a.SetSplineGamma(2.2);
    QCOMPARE(CSpline::Difference(&a, &a), 0.0);

    CSpline zero;
    zero.InitSpline(SplineCatmullRom, 2, 0.0, 1.0);
    // InitSpline leaves the points on the diagonal, so both y values are set to get a flat curve
    // at 0, and below another at 1. They are 1 apart at each sample, which gives 11 / 10 = 1.1.
    zero.SetY(0, 0.0);
    zero.SetY(1, 0.0);
    CSpline one;
    one.InitSpline(SplineCatmullRom, 2, 0.0, 1.0);
    one.SetY(0, 1.0);
    one.SetY(1, 1.0);
    // Eleven samples summed, divided by ten.
    QCOMPARE(CSpline::Difference(&zero, &one), 1.1);
}

void TestSpline::streamGoldenBytes()
{
    // The fields before the points take 49 bytes: three ints, four doubles, the flag and the
    // count. That puts the count at offset 45, and each point adds 16 bytes.
    const QByteArray expected = QByteArray::fromHex("0000fade" // magic
                                                    "00000065" // version 101
                                                    "00000003" // kind
                                                    "bfe0000000000000" // min -0.5
                                                    "4000000000000000" // max 2
                                                    "400c000000000000" // tension 3.5
                                                    "3fe8000000000000" // bias 0.75
                                                    "01" // valid
                                                    "00000002" // points
                                                    "0000000000000000" // x0
                                                    "3fc0000000000000" // y0 0.125
                                                    "3ff0000000000000" // x1
                                                    "3fec000000000000"); // y1 0.875
    // Writing and reading are both held to these bytes, because a layout changed on both sides
    // alike would still pass a round trip.
    QCOMPARE(write(distinctive()), expected);

    CSpline read;
    QCOMPARE(readSpline(expected, read), QDataStream::Ok);
    QVERIFY(identical(read, distinctive()));
}

void TestSpline::streamRoundTrip()
{
    CSpline s;
    s.InitSpline(SplineCatmullRom, 256, 0.0, 1.0);
    s.SetSplineGamma(2.4);
    const QByteArray bytes = write(s);
    QCOMPARE(bytes.size(), 49 + 16 * 256);
    // Starts from a curve with other values in its fields, so one that the read leaves out would
    // show.
    CSpline read = distinctive();
    QCOMPARE(readSpline(bytes, read), QDataStream::Ok);
    QVERIFY(identical(read, s));

    // A curve never given a kind streams and reads back as such.
    CSpline fresh;
    CSpline freshRead = distinctive();
    QCOMPARE(readSpline(write(fresh), freshRead), QDataStream::Ok);
    // No kind is a legal value in the stream, and reading it must not turn it into Catmull-Rom.
    QCOMPARE(freshRead.kind(), SplineNotSet);
    QCOMPARE(freshRead.GetNumberOfPoints(), 0);
    QVERIFY(!freshRead.isValid());
}

void TestSpline::streamRejects_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<int>("cut");
    QTest::addColumn<QDataStream::Status>("status");

    // Patches over the 2-point record of distinctive(); cut = bytes dropped at the end.
    const auto corrupt = QDataStream::ReadCorruptData;
    const auto pastEnd = QDataStream::ReadPastEnd;
    QTest::newRow("colour temperature magic")
        << 0 << QByteArray::fromHex("0000fadf") << 0 << corrupt;
    QTest::newRow("version 100") << 4 << QByteArray::fromHex("00000064") << 0 << corrupt;
    // Together with the row above, this pins the accepted version to 101 from both sides.
    QTest::newRow("version 102") << 4 << QByteArray::fromHex("00000066") << 0 << corrupt;
    QTest::newRow("kind 6") << 8 << QByteArray::fromHex("00000006") << 0 << corrupt;
    // Kinds run from 0 to 5, where 5 means not set, so 6 and -1 are the nearest values outside.
    QTest::newRow("kind -1") << 8 << QByteArray::fromHex("ffffffff") << 0 << corrupt;
    QTest::newRow("negative count") << 45 << QByteArray::fromHex("fffffffe") << 0 << corrupt;
    QTest::newRow("count far past the data")
        << 45 << QByteArray::fromHex("7fffffff") << 0 << pastEnd;
    // Three points need 49 + 48 = 97 bytes, but the record has 81. The count itself is plausible,
    // so the read fails for running out of data, not for corruption.
    QTest::newRow("count one too many") << 45 << QByteArray::fromHex("00000003") << 0 << pastEnd;
}

void TestSpline::streamRejects()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, patch);
    QFETCH(int, cut);
    QFETCH(QDataStream::Status, status);

    QByteArray bytes = write(distinctive());
    // Replaces as many bytes as the patch holds, so the fields after it keep their offsets.
    bytes.replace(offset, patch.size(), patch);
    bytes.chop(cut);

    // Differs from the record in kind, range and points, so a read that stores fields before it
    // has checked them all would be noticed.
    CSpline target = fixture(SplineBezier);
    target.setValid(true);
    const CSpline before = target;
    QCOMPARE(readSpline(bytes, target), status);
    QVERIFY(identical(target, before));
}

void TestSpline::streamTruncated()
{
    const QByteArray bytes = write(distinctive());
    CSpline target = fixture(SplineBezier);
    const CSpline before = target;
    // Stops one byte short of the full record, which would read correctly.
    for (int size = 0; size < bytes.size(); ++size) {
        QVERIFY2(readSpline(bytes.left(size), target) != QDataStream::Ok,
                 qPrintable(QString::number(size)));
        // The same target is used for each length, so it is checked every time round; a change
        // then points to the length that caused it.
        QVERIFY2(identical(target, before), qPrintable(QString::number(size)));
    }
}

QTEST_GUILESS_MAIN(TestSpline)
#include "tst_spline.moc"
