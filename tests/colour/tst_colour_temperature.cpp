/*
 * Pins down the behaviour of CColorTemperature: kelvin to chromaticity, chromaticity back to
 * kelvin, the caption text, equality, and the binary record. The conversion tests check each
 * direction against fixed values and then chain the two over the whole kelvin range. The stream
 * tests fix the record's bytes, read it back through both operator>> and ReadFromFile, and feed in
 * foreign, damaged and cut records that must leave the target object as it was. Each test builds
 * its own objects and streams; the one thing they share is the default locale, set before the
 * first test runs.
 */
#include "colour/colour_temperature.h"
#include "colour/file_errors.h"

#include <QDataStream>
#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// The stream version is fixed because QDataStream's encoding of some types depends on it. Tests
// that read these bytes back set the same version.
QByteArray write(const CColorTemperature &t)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_8);
    out << t;
    return bytes;
}

// Compares with exact ==, unlike the class's own operator==, which accepts chromaticities that
// agree to the thousandth. A stream that lost the last bits of x would pass operator== but fail
// here.
bool sameFields(const CColorTemperature &a, const CColorTemperature &b)
{
    return a.x() == b.x() && a.y() == b.y() && a.colorTemperature() == b.colorTemperature()
        && a.isGivenInKelvin() == b.isGivenInKelvin() && a.locusDistance() == b.locusDistance()
        && a.isNative() == b.isNative();
}

// u, v of the CIE 1960 diagram back to x, y.
_CIExy xyOfUv(double u, double v)
{
    // Inverse of u = 4x / (-2x + 12y + 3), v = 6y / (-2x + 12y + 3). For u 0.1978, v 0.3122 the
    // divisor is 1.898, which gives x 0.3126, y 0.3290. The divisor reaches zero at v = u / 4 +
    // 0.5, well away from the points used below.
    const double d = 2.0 * u - 8.0 * v + 4.0;
    return {3.0 * u / d, 2.0 * v / d};
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot with a _data partner runs once for each row the partner adds, and QFETCH picks the columns
// by name and type, so both must agree with addColumn.
class TestColourTemperature : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void kelvinToChromaticity_data();
    void kelvinToChromaticity();
    void chromaticityToKelvin_data();
    void chromaticityToKelvin();
    void roundTripSweep();
    void hotEndOfTable();
    void coldEndOfTable();
    void linesOutsideTheTable();
    void constructors();
    void caption_data();
    void caption();
    void equality_data();
    void equality();
    void streamGoldenBytes();
    void streamRoundTrip_data();
    void streamRoundTrip();
    void streamNativeFlagAsStored();
    void streamRejectsForeignRecord_data();
    void streamRejectsForeignRecord();
    void streamTruncated_data();
    void streamTruncated();
    void writeToFailedStream();
};

void TestColourTemperature::initTestCase()
{
    // The expected captions, such as "x=0.313 y=0.329", use a decimal point. Without a fixed
    // default, text formatted through QLocale() could carry a decimal comma on some machines.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestColourTemperature::kelvinToChromaticity_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("tolerance");

    // Values from the defining formulas and, where marked, published white points.
    QTest::newRow("6500") << 6500 << true << 0.312779 << 0.329183 << 2e-6;
    // In an accepted row a y of 0.0 is a marker meaning that y is not compared. The two daylight
    // formulas nearly meet here: x moves by only 0.000014 from 7000 K to 7001 K.
    QTest::newRow("7000 last of low daylight") << 7000 << true << 0.305357 << 0.0 << 2e-6;
    QTest::newRow("7001 first of high daylight") << 7001 << true << 0.305343 << 0.0 << 2e-6;
    // CIE D65 is daylight at 6504 K: (0.31271, 0.32902).
    QTest::newRow("D65 published") << 6504 << true << 0.31271 << 0.32902 << 1e-4;
    // CIE D50 is daylight at 5003 K: (0.34567, 0.35850).
    QTest::newRow("D50 published") << 5003 << true << 0.34567 << 0.35850 << 1e-4;
    // Illuminant A, a Planckian radiator at 2856 K: (0.44757, 0.40745).
    QTest::newRow("illuminant A") << 2856 << true << 0.44757 << 0.40745 << 5e-4;
    QTest::newRow("lowest") << 1667 << true << 0.564639 << 0.402884 << 5e-6;
    // Each side of the two formula changes; 2221 K with the upper cubic would give
    // y 0.4152543, 3999 K on the daylight locus x 0.3823886.
    QTest::newRow("2221 lower cubic") << 2221 << true << 0.5032898 << 0.4152497 << 1e-6;
    // The two cubics differ by just 0.0000046 in y at 2221 K, so these rows need a tolerance as
    // tight as 1e-6. With 5e-6 the 2221 row would pass with either formula.
    QTest::newRow("2222 upper cubic") << 2222 << true << 0.5031875 << 0.4152560 << 1e-6;
    QTest::newRow("3999 Planckian") << 3999 << true << 0.3805727 << 0.3767615 << 1e-6;
    QTest::newRow("4000 daylight") << 4000 << true << 0.3823436 << 0.3837663 << 1e-6;
    QTest::newRow("highest") << 25000 << true << 0.249854 << 0.254800 << 2e-6;
    // For rejected rows the zeros are real expectations with zero tolerance: a refused temperature
    // must set both coordinates to exactly 0. Together with "lowest" and "highest", these rows fix
    // the accepted range at 1667 to 25000 K, both ends included.
    QTest::newRow("below range") << 1666 << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("above range") << 25001 << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("zero") << 0 << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("largest field value") << 65535 << false << 0.0 << 0.0 << 0.0;
}

void TestColourTemperature::kelvinToChromaticity()
{
    QFETCH(int, kelvin);
    QFETCH(bool, accepted);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, tolerance);

    // Starts from values no row expects, so a call that returns false without writing to xy fails
    // the checks below.
    _CIExy xy {9.0, 9.0};
    QCOMPARE(CColorTemperature::CalcCIExy(static_cast<unsigned short>(kelvin), xy), accepted);
    // QVERIFY2 reports only the text it is given, so the computed pair is formatted beforehand to
    // show up in a failure.
    const QByteArray got =
        QStringLiteral("(%1, %2)").arg(xy.x, 0, 'f', 7).arg(xy.y, 0, 'f', 7).toLatin1();
    QVERIFY2(qAbs(xy.x - x) <= tolerance, got.constData());
    // Where no y is given, only x was published for that row.
    if (y != 0.0 || !accepted)
        QVERIFY2(qAbs(xy.y - y) <= tolerance, got.constData());
}

void TestColourTemperature::chromaticityToKelvin_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("kelvin");
    // A negative distance means the row does not check it. Other rows give the magnitude alone,
    // because the comparison drops the sign.
    QTest::addColumn<double>("distance");

    // The coordinates are rounded to four decimals, which shifts the result slightly: 0.3127,
    // 0.3290 gives 6505 K, where D65 itself is daylight at 6504 K.
    QTest::newRow("D65 row") << 0.3127 << 0.3290 << true << 6505 << 0.000054;
    QTest::newRow("D50 row") << 0.3457 << 0.3585 << true << 5001 << -1.0;
    QTest::newRow("illuminant A") << 0.4476 << 0.4074 << true << 2854 << -1.0;
    // CIE D75 (0.29902, 0.31485) has a correlated colour temperature of about 7500 K.
    QTest::newRow("D75") << 0.29902 << 0.31485 << true << 7500 << -1.0;
    QTest::newRow("x below range") << 0.19 << 0.3 << false << 0 << 0.0;
    QTest::newRow("y above range") << 0.4 << 0.51 << false << 0 << 0.0;
    QTest::newRow("x above range") << 0.61 << 0.4 << false << 0 << 0.0;
    QTest::newRow("y below range") << 0.3 << 0.19 << false << 0 << 0.0;
    // Far beyond the reddest isotemperature line.
    QTest::newRow("beyond 1562 K") << 0.6 << 0.38 << false << 0 << 0.0;
    // Comparisons with NaN are false, so a range check written as "below minimum or above maximum"
    // would let it through. This row requires it to be refused like any other bad coordinate.
    QTest::newRow("not a number") << std::nan("") << 0.3 << false << 0 << 0.0;
}

void TestColourTemperature::chromaticityToKelvin()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, accepted);
    QFETCH(int, kelvin);
    QFETCH(double, distance);

    // The odd starting values show that a refused chromaticity resets both outputs to zero instead
    // of leaving them alone.
    unsigned short t = 1234;
    double d = 99.0;
    QCOMPARE(CColorTemperature::CalcColorTemperature(_CIExy {x, y}, t, d), accepted);
    // The expected value 7500 itself selects the loose check of 10 K either way, since D75 is
    // known only as "about 7500 K". Any new row that expects 7500 gets the same slack; every other
    // row must match to the kelvin.
    if (accepted && kelvin == 7500)
        QVERIFY2(qAbs(int(t) - kelvin) <= 10, qPrintable(QString::number(t)));
    else
        QCOMPARE(int(t), kelvin);
    if (distance >= 0.0)
        QVERIFY2(qAbs(qAbs(d) - distance) < 2e-6, qPrintable(QString::number(d, 'g', 8)));
    if (!accepted)
        QCOMPARE(d, 0.0);
}

void TestColourTemperature::roundTripSweep()
{
    // Every kelvin value back through the isotemperature lines. Above 4000 K the
    // chromaticities are daylight, whose correlated temperature is its nominal one.
    int worstKelvin = 0;
    double worst = 0.0;
    double worstDaylight = 0.0;
    // The counter is an int, so the inclusive upper bound cannot make it wrap; it is narrowed only
    // for the call.
    for (int k = CColorTemperature::kMinKelvin; k <= CColorTemperature::kMaxKelvin; ++k) {
        _CIExy xy;
        QVERIFY(CColorTemperature::CalcCIExy(static_cast<unsigned short>(k), xy));
        unsigned short t = 0;
        double d = 0.0;
        QVERIFY2(CColorTemperature::CalcColorTemperature(xy, t, d), qPrintable(QString::number(k)));
        // A relative error suits the wide range: the 0.2 % allowed for daylight is 8 K at 4000 K
        // but 50 K at 25000 K.
        const double relative = qAbs(double(t) - k) / k;
        if (k >= 4000)
            worstDaylight = qMax(worstDaylight, relative);
        if (relative > worst) {
            worst = relative;
            worstKelvin = k;
        }
    }
    // Printed before the checks, so the figures are in the log whether the test passes or fails,
    // and a slow drift towards the limits can be seen.
    qInfo("worst relative kelvin error %g at %d K, %g from 4000 K up", worst, worstKelvin,
          worstDaylight);
    // Below 4000 K the locus is an approximation of its own.
    QVERIFY(worst < 4e-3);
    QVERIFY(worstDaylight < 2e-3);
}

void TestColourTemperature::hotEndOfTable()
{
    // Between isotemperature lines 0 and 1 the temperature exceeds 100000 K; the
    // 16-bit field then holds its largest value instead of wrapping round.
    const double u = (0.180046 + 0.180638) / 2;
    const double v = (0.263577 + 0.265948) / 2;
    unsigned short t = 0;
    double d = 0.0;
    QVERIFY(CColorTemperature::CalcColorTemperature(xyOfUv(u, v), t, d));
    QCOMPARE(int(t), 65535);
    QVERIFY(qAbs(d) < 1e-3);

    // The constructor must hold the same largest value as the direct call.
    const CColorTemperature white(xyOfUv(u, v));
    QCOMPARE(int(white.colorTemperature()), 65535);
}

void TestColourTemperature::linesOutsideTheTable()
{
    // Valid line numbers run from 0 to 64. An index on either side must yield 0.0 and not read
    // past the table.
    QCOMPARE(CColorTemperature::DLTU(0.2, 0.3, -1), 0.0);
    QCOMPARE(CColorTemperature::DLTU(0.2, 0.3, 65), 0.0);
    QCOMPARE(CColorTemperature::DIST(0.2, 0.3, 65), 0.0);
    unsigned short t = 7;
    double d = 3.0;
    QVERIFY(!CColorTemperature::CalcColorTemperatureOnLine(0.2, 0.3, 0, t, d));
    QVERIFY(!CColorTemperature::CalcColorTemperatureOnLine(0.2, 0.3, 65, t, d));
    // On line 32 itself: 10^6 / 320 K.
    QVERIFY(CColorTemperature::CalcColorTemperatureOnLine(0.246345, 0.345901, 32, t, d));
    QCOMPARE(int(t), 3125);
    // QCOMPARE on doubles is a relative comparison, so against 0.0 it accepts nothing but an exact
    // zero. That holds here because the point is the line's own table entry.
    QCOMPARE(d, 0.0);
    // The side of a line: a point on the red side of line 32 lies on its higher-mired side.
    QVERIFY(CColorTemperature::DLTU(0.26, 0.35, 32) > 0.0);
    QVERIFY(CColorTemperature::DLTU(0.23, 0.34, 32) < 0.0);
}

void TestColourTemperature::coldEndOfTable()
{
    // Just short of the last isotemperature line, where the locus parabola would
    // need a row past the end of the table.
    const double u = 0.346646 + 0.8 * (0.349746 - 0.346646);
    const double v = 0.360515 + 0.8 * (0.360483 - 0.360515);
    unsigned short t = 0;
    double d = 0.0;
    QVERIFY(CColorTemperature::CalcColorTemperature(xyOfUv(u, v), t, d));
    // The bounds are the temperatures of the two enclosing lines: 10^6 / 640 is 1562.5 and 10^6 /
    // 630 is 1587.3.
    QVERIFY2(t >= 1562 && t <= 1588, qPrintable(QString::number(t)));
    QVERIFY2(qAbs(d) < 1e-3, qPrintable(QString::number(d)));
}

void TestColourTemperature::constructors()
{
    const CColorTemperature none;
    QCOMPARE(none.x(), 0.0);
    QCOMPARE(int(none.colorTemperature()), 0);
    QVERIFY(!none.isGivenInKelvin());
    QVERIFY(!none.isNative());

    // 0 K is the value that means native. A default object also holds 0 K, but is neither native
    // nor given in kelvin, so the kelvin value alone cannot tell the two apart.
    const CColorTemperature native(static_cast<unsigned short>(0));
    QVERIFY(native.isNative());
    QVERIFY(native.isGivenInKelvin());
    QCOMPARE(native.x(), 0.0);

    const CColorTemperature k6500(static_cast<unsigned short>(6500));
    QVERIFY(!k6500.isNative());
    QVERIFY(qAbs(k6500.x() - 0.312779) < 2e-6);
    QCOMPARE(k6500.locusDistance(), 0.0);

    // Beyond 25000 K there is no chromaticity, yet the kelvin value is kept as given. Code that
    // uses x and y must therefore expect zeros even when a temperature is set.
    const CColorTemperature k30000(static_cast<unsigned short>(30000));
    QCOMPARE(k30000.x(), 0.0);
    QCOMPARE(k30000.y(), 0.0);
    QCOMPARE(int(k30000.colorTemperature()), 30000);

    // The first argument, 120, is the luminance and has no effect on the temperature: the result
    // is 6505 K, as for the bare x, y pair.
    const CColorTemperature fromYxy(CCIEYxy(120, 0.3127, 0.3290));
    QVERIFY(!fromYxy.isGivenInKelvin());
    QCOMPARE(fromYxy.x(), 0.3127);
    QCOMPARE(int(fromYxy.colorTemperature()), 6505);

    // The mirror case of 30000 K: the chromaticity is kept as given, while temperature and
    // distance stay 0.
    const CColorTemperature rejected(_CIExy {0.19, 0.3});
    QCOMPARE(rejected.x(), 0.19);
    QCOMPARE(int(rejected.colorTemperature()), 0);
    QCOMPARE(rejected.locusDistance(), 0.0);
}

void TestColourTemperature::caption_data()
{
    // A class can be a test column only if Qt's meta-type system knows it and it can be
    // default-constructed and copied.
    QTest::addColumn<CColorTemperature>("white");
    QTest::addColumn<QString>("caption");

    QTest::newRow("native") << CColorTemperature(static_cast<unsigned short>(0)) << "Native";
    QTest::newRow("kelvin") << CColorTemperature(static_cast<unsigned short>(6500)) << "6500K";
    // This object has x 0 as well, yet it gets a caption. The kelvin case must therefore be
    // decided before the rule that x 0 gives an empty text, which the "x zero" row checks.
    QTest::newRow("kelvin outside the locus")
        << CColorTemperature(static_cast<unsigned short>(40000)) << "40000K";
    QTest::newRow("D65 row") << CColorTemperature(_CIExy {0.3127, 0.3290}) << "D65";
    QTest::newRow("D50 row") << CColorTemperature(_CIExy {0.3457, 0.3585}) << "D50";
    QTest::newRow("D55 row") << CColorTemperature(_CIExy {0.3324, 0.3474}) << "D55";
    QTest::newRow("D75 row") << CColorTemperature(_CIExy {0.2990, 0.3149}) << "D75";
    // An illuminant's name needs a closer match than operator== does. Here y rounds to 0.329, just
    // as for D65, but the 0.0001 difference is enough to show the numbers instead.
    QTest::newRow("near D65") << CColorTemperature(_CIExy {0.3127, 0.3291}) << "x=0.313 y=0.329";
    QTest::newRow("x zero") << CColorTemperature(_CIExy {0.0, 0.3}) << "";
    QTest::newRow("nothing set") << CColorTemperature() << "";
}

void TestColourTemperature::caption()
{
    QFETCH(CColorTemperature, white);
    QFETCH(QString, caption);
    QCOMPARE(white.GetCaptionStr(), caption);
}

void TestColourTemperature::equality_data()
{
    QTest::addColumn<CColorTemperature>("a");
    QTest::addColumn<CColorTemperature>("b");
    QTest::addColumn<bool>("equal");

    const CColorTemperature native(static_cast<unsigned short>(0));
    const CColorTemperature k6500(static_cast<unsigned short>(6500));
    QTest::newRow("same kelvin") << k6500 << CColorTemperature(static_cast<unsigned short>(6500))
                                 << true;
    QTest::newRow("kelvin 1 apart")
        << k6500 << CColorTemperature(static_cast<unsigned short>(6501)) << false;
    // Coordinates are rounded to the nearest thousandth, not cut off: 0.3290 and 0.32896 both
    // become 329, whereas cutting would turn the second into 328 and make the pair unequal.
    QTest::newRow("same thousandths") << CColorTemperature(_CIExy {0.3127, 0.3290})
                                      << CColorTemperature(_CIExy {0.31274, 0.32896}) << true;
    QTest::newRow("thousandths differ") << CColorTemperature(_CIExy {0.3127, 0.3290})
                                        << CColorTemperature(_CIExy {0.3136, 0.3290}) << false;
    // Tried in both orders, because a comparison that looks at the native flag of only one side
    // would pass in one order and fail in the other.
    QTest::newRow("native and kelvin") << native << k6500 << false;
    QTest::newRow("kelvin and native") << k6500 << native << false;
    QTest::newRow("native and chromaticity")
        << CColorTemperature(_CIExy {0.3127, 0.3290}) << native << false;
    QTest::newRow("both native") << native << CColorTemperature(static_cast<unsigned short>(0))
                                 << true;
    // Both objects hold the same x and y, but how the white point was given is part of its
    // identity.
    QTest::newRow("kelvin and its chromaticity") << k6500 << CColorTemperature(k6500.xy()) << false;
    // Values no record can hold still compare without converting out of range.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("not a number equals nothing")
        << CColorTemperature(_CIExy {nan, 0.3290}) << CColorTemperature(_CIExy {nan, 0.3290})
        << false;
    // In thousandths these values exceed int, and converting such a double to int is undefined in
    // C++. Clamping to the int limit would not do either, as it would make 1e12 and 2e12 equal.
    QTest::newRow("far beyond the int range, different")
        << CColorTemperature(_CIExy {1e12, 0.3290}) << CColorTemperature(_CIExy {2e12, 0.3290})
        << false;
    QTest::newRow("far beyond the int range, same")
        << CColorTemperature(_CIExy {-1e12, 0.3290}) << CColorTemperature(_CIExy {-1e12, 0.3290})
        << true;
}

void TestColourTemperature::equality()
{
    QFETCH(CColorTemperature, a);
    QFETCH(CColorTemperature, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    // Inequality must be the exact opposite, also for NaN, where == is false and != has to be
    // true.
    QCOMPARE(a != b, !equal);
}

// A round trip alone would still pass if writer and reader changed together, so the bytes
// themselves are fixed here. Integers are big-endian: 0x65 is 101, 0x1964 is 6500. The coordinates
// 0.25 and 0.5 have exact binary forms, so rounding cannot blur the expected bytes, and 40000 is
// 0x9c40, which a signed reader would see as -25536.
void TestColourTemperature::streamGoldenBytes()
{
    // magic 0xFADF, version 101, given in kelvin, int16 kelvin, native flag.
    QCOMPARE(write(CColorTemperature(static_cast<unsigned short>(6500))),
             QByteArray::fromHex("0000fadf"
                                 "00000065"
                                 "01"
                                 "1964"
                                 "00"));
    // Not in kelvin: two doubles x, y.
    QCOMPARE(write(CColorTemperature(_CIExy {0.25, 0.5})),
             QByteArray::fromHex("0000fadf"
                                 "00000065"
                                 "00"
                                 "3fd0000000000000"
                                 "3fe0000000000000"
                                 "00"));
    // A kelvin value above 32767 travels as the same 16 bits.
    QCOMPARE(write(CColorTemperature(static_cast<unsigned short>(40000))),
             QByteArray::fromHex("0000fadf"
                                 "00000065"
                                 "01"
                                 "9c40"
                                 "00"));
}

void TestColourTemperature::streamRoundTrip_data()
{
    QTest::addColumn<CColorTemperature>("white");
    QTest::addColumn<int>("size");

    // Record sizes: 4 magic + 4 version + 1 mode + 2 kelvin + 1 native make 12 bytes; with two
    // 8-byte doubles in place of the kelvin they make 26.
    QTest::newRow("kelvin") << CColorTemperature(static_cast<unsigned short>(6500)) << 12;
    QTest::newRow("native") << CColorTemperature(static_cast<unsigned short>(0)) << 12;
    QTest::newRow("kelvin above int16")
        << CColorTemperature(static_cast<unsigned short>(40000)) << 12;
    QTest::newRow("chromaticity") << CColorTemperature(_CIExy {0.3127, 0.3290}) << 26;
    // A chromaticity with no temperature must still survive the stream. The reader refuses only
    // impossible numbers, not those outside the convertible range.
    QTest::newRow("rejected chromaticity") << CColorTemperature(_CIExy {0.1, 0.7}) << 26;
}

void TestColourTemperature::streamRoundTrip()
{
    QFETCH(CColorTemperature, white);
    QFETCH(int, size);

    const QByteArray bytes = write(white);
    QCOMPARE(bytes.size(), size);

    for (bool withCode : {false, true}) {
        // Starts with a different white point, so a read that changes nothing cannot pass.
        CColorTemperature read(_CIExy {0.4, 0.4});
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        if (withCode)
            QCOMPARE(read.ReadFromFile(in), 0);
        else
            in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        // The reader must consume exactly one record, or whatever follows it in a larger file
        // would be read from the wrong place.
        QVERIFY(in.atEnd());
        // A chromaticity record holds neither temperature nor distance, so this match shows that
        // both are worked out again on reading.
        QVERIFY(sameFields(read, white));
    }

    QByteArray viaWrite;
    QDataStream out(&viaWrite, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_8);
    QCOMPARE(white.WriteToFile(out), 0);
    QCOMPARE(viaWrite, bytes);
}

void TestColourTemperature::streamNativeFlagAsStored()
{
    // The flag is taken from the record, not derived from the kelvin value.
    const QByteArray bytes = QByteArray::fromHex("0000fadf"
                                                 "00000065"
                                                 "01"
                                                 "1964"
                                                 "01");
    CColorTemperature read;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_8);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(read.isNative());
    QCOMPARE(int(read.colorTemperature()), 6500);
    // The chromaticity is still derived from the stored kelvin value, even with the native flag
    // set.
    QVERIFY(qAbs(read.x() - 0.312779) < 2e-6);
}

void TestColourTemperature::streamRejectsForeignRecord_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");

    QTest::newRow("curve magic") << QByteArray::fromHex("0000fade"
                                                        "00000065"
                                                        "01"
                                                        "1964"
                                                        "00")
                                 << FileError::kMagic;
    QTest::newRow("little-endian magic") << QByteArray::fromHex("dffa0000"
                                                                "65000000"
                                                                "01"
                                                                "1964"
                                                                "00")
                                         << FileError::kMagic;
    // Only version 101 is readable. Its direct neighbours are both refused, so neither older nor
    // newer records are accepted.
    QTest::newRow("version 100") << QByteArray::fromHex("0000fadf"
                                                        "00000064"
                                                        "01"
                                                        "1964"
                                                        "00")
                                 << FileError::kVersion;
    QTest::newRow("version 102") << QByteArray::fromHex("0000fadf"
                                                        "00000066"
                                                        "01"
                                                        "1964"
                                                        "00")
                                 << FileError::kVersion;
    // Chromaticities no white point has: a damaged or crafted record.
    const QByteArray header = QByteArray::fromHex("0000fadf"
                                                  "00000065"
                                                  "00");
    // Ordinary values, 0.3127 and 0.3290, so that each row below is refused for its one bad
    // coordinate.
    const QByteArray x = QByteArray::fromHex("3fd40346dc5d6388");
    const QByteArray y = QByteArray::fromHex("3fd50e5604189375");
    const QByteArray native = QByteArray::fromHex("00");
    QTest::newRow("x not a number")
        << header + QByteArray::fromHex("7ff8000000000000") + y + native << FileError::kRead;
    QTest::newRow("y infinite") << header + x + QByteArray::fromHex("7ff0000000000000") + native
                                << FileError::kRead;
    QTest::newRow("x beyond the int range in thousandths")
        << header + QByteArray::fromHex("41e65a0bc0000000") + y + native << FileError::kRead;
    QTest::newRow("y below the int range in thousandths")
        << header + x + QByteArray::fromHex("c1e65a0bc0000000") + native << FileError::kRead;
}

void TestColourTemperature::streamRejectsForeignRecord()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);

    const CColorTemperature before(_CIExy {0.3457, 0.3585});
    {
        CColorTemperature read = before;
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        in >> read;
        // operator>> has no return value, so the stream status is its only way to report the
        // refusal. ReadFromFile returns the code for the exact cause and must fail the stream as
        // well.
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        // The reader has to check everything before it assigns any member, otherwise a refused
        // record would leave a half-changed object.
        QVERIFY(sameFields(read, before));
    }
    {
        CColorTemperature read = before;
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        QCOMPARE(read.ReadFromFile(in), code);
        QVERIFY(in.status() != QDataStream::Ok);
        QVERIFY(sameFields(read, before));
    }
}

void TestColourTemperature::streamTruncated_data()
{
    QTest::addColumn<CColorTemperature>("white");
    QTest::newRow("kelvin") << CColorTemperature(static_cast<unsigned short>(6500));
    QTest::newRow("chromaticity") << CColorTemperature(_CIExy {0.3127, 0.3290});
}

void TestColourTemperature::streamTruncated()
{
    QFETCH(CColorTemperature, white);
    const QByteArray bytes = write(white);
    const CColorTemperature before(_CIExy {0.3457, 0.3585});
    // Tries every length short of the full record. At 11 of 12 bytes only the native flag is
    // missing, and even then no field may have changed.
    for (int size = 0; size < bytes.size(); ++size) {
        const QByteArray part = bytes.left(size);
        CColorTemperature read = before;
        QDataStream in(part);
        in.setVersion(QDataStream::Qt_4_8);
        in >> read;
        QVERIFY2(in.status() != QDataStream::Ok, qPrintable(QString::number(size)));
        QVERIFY2(sameFields(read, before), qPrintable(QString::number(size)));

        // Cut inside the header, the missing magic or version reads as a foreign one.
        const int code = size < 4 ? FileError::kMagic
            : size < 8            ? FileError::kVersion
                                  : FileError::kRead;
        CColorTemperature viaCode = before;
        QDataStream in2(part);
        in2.setVersion(QDataStream::Qt_4_8);
        QCOMPARE(viaCode.ReadFromFile(in2), code);
        QVERIFY(in2.status() != QDataStream::Ok);
        QVERIFY(sameFields(viaCode, before));
    }
}

void TestColourTemperature::writeToFailedStream()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::ReadOnly);
    // Puts the stream in a failed state before the call. QDataStream writes nothing while its
    // status is not Ok, so WriteToFile must notice the status and must not return 0.
    out.setStatus(QDataStream::WriteFailed);
    QCOMPARE(CColorTemperature(static_cast<unsigned short>(6500)).WriteToFile(out),
             FileError::kWrite);
}

QTEST_GUILESS_MAIN(TestColourTemperature)
#include "tst_colour_temperature.moc"
