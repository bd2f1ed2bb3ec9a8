#include "colour/color_value.h"
#include "colour/colour_difference.h"
#include "colour/dicom.h"
#include "colour/target_value.h"

#include <QTest>

#include <algorithm>
#include <cmath>

Q_DECLARE_METATYPE(LabColor)

namespace {

// A target in the sRGB gamut with a D65 white at 100 cd/m2 and gamma 2.2.
CTargetValue srgbTarget()
{
    CTargetValue t;
    t.whitePoint = CColorTemperature(_CIExy {0.3127, 0.3290});
    t.intensityType = CTargetValue::IntensityValue;
    t.luminance = 100.0;
    t.gammaType = CTargetValue::GammaValue;
    t.gamma = 2.2;
    t.contrastRatio = 0;
    t.colorGamutType = CTargetValue::ColorGamutSRGB;
    return t;
}

// Eleven grey readings that meet srgbTarget() exactly, black 0.5 cd/m2.
QList<CCIEXYZ> perfectGreys()
{
    QList<CCIEXYZ> greys;
    const double black = 0.005;
    for (int i = 0; i <= 10; ++i) {
        const double v = std::pow(i / 10.0, 2.2) * (1.0 - black) + black;
        greys.append(CCIEYxy(100.0 * v, 0.3127, 0.3290).GetCIEXYZ());
    }
    return greys;
}

// Greys whose luminances lie at the given JND indices.
QList<CCIEXYZ> greysAtIndices(const QList<double> &indices)
{
    QList<CCIEXYZ> greys;
    for (double j : indices)
        greys.append(CCIEYxy(CDICOMCalc::IndexToLum(float(j)), 0.3127, 0.3290).GetCIEXYZ());
    return greys;
}

} // namespace

class TestColourDifference : public QObject
{
    Q_OBJECT

private slots:
    void publishedPairs_data();
    void publishedPairs();
    void sameColourIsNoDifference();
    void deltaE94NeutralReference();
    void labOfKnownColours_data();
    void labOfKnownColours();
    void whitePoint_data();
    void whitePoint();
    void whitePointFailures();
    void trackingOfPerfectGreys_data();
    void trackingOfPerfectGreys();
    void trackingOfOneBrightReading();
    void trackingFailures_data();
    void trackingFailures();
    void averagesAndMaxima();
    void dicomIntervals();
    void dicomLine();
    void dicomLimits_data();
    void dicomLimits();
    void contrastResponseOfIdealGreys_data();
    void contrastResponseOfIdealGreys();
    void contrastResponseFindsTheBadStep();
    void contrastResponseFailures();
};

void TestColourDifference::publishedPairs_data()
{
    QTest::addColumn<LabColor>("reference");
    QTest::addColumn<LabColor>("sample");
    QTest::addColumn<double>("deltaE76");
    QTest::addColumn<double>("deltaE94");
    QTest::addColumn<double>("deltaE2000");

    // The 34 test pairs of Sharma, Wu and Dalal (2005) with their published
    // CIEDE2000 values; CIE76 and CIE94 (first colour as reference) of the same
    // pairs computed separately, to four decimals.
    QTest::newRow("1") << LabColor {50.0000, 2.6772, -79.7751}
                       << LabColor {50.0000, 0.0000, -82.7485} << 4.0011 << 1.3950 << 2.0425;
    QTest::newRow("2") << LabColor {50.0000, 3.1571, -77.2803}
                       << LabColor {50.0000, 0.0000, -82.7485} << 6.3142 << 1.9341 << 2.8615;
    QTest::newRow("3") << LabColor {50.0000, 2.8361, -74.0200}
                       << LabColor {50.0000, 0.0000, -82.7485} << 9.1777 << 2.4543 << 3.4412;
    QTest::newRow("4") << LabColor {50.0000, -1.3802, -84.2814}
                       << LabColor {50.0000, 0.0000, -82.7485} << 2.0627 << 0.6845 << 1.0000;
    QTest::newRow("5") << LabColor {50.0000, -1.1848, -84.8006}
                       << LabColor {50.0000, 0.0000, -82.7485} << 2.3696 << 0.6696 << 1.0000;
    QTest::newRow("6") << LabColor {50.0000, -0.9009, -85.5211}
                       << LabColor {50.0000, 0.0000, -82.7485} << 2.9153 << 0.6919 << 1.0000;
    QTest::newRow("7") << LabColor {50.0000, 0.0000, 0.0000} << LabColor {50.0000, -1.0000, 2.0000}
                       << 2.2361 << 2.2361 << 2.3669;
    QTest::newRow("8") << LabColor {50.0000, -1.0000, 2.0000} << LabColor {50.0000, 0.0000, 0.0000}
                       << 2.2361 << 2.0316 << 2.3669;
    QTest::newRow("9") << LabColor {50.0000, 2.4900, -0.0010} << LabColor {50.0000, -2.4900, 0.0009}
                       << 4.9800 << 4.8007 << 7.1792;
    QTest::newRow("10") << LabColor {50.0000, 2.4900, -0.0010}
                        << LabColor {50.0000, -2.4900, 0.0010} << 4.9800 << 4.8007 << 7.1792;
    QTest::newRow("11") << LabColor {50.0000, 2.4900, -0.0010}
                        << LabColor {50.0000, -2.4900, 0.0011} << 4.9800 << 4.8007 << 7.2195;
    QTest::newRow("12") << LabColor {50.0000, 2.4900, -0.0010}
                        << LabColor {50.0000, -2.4900, 0.0012} << 4.9800 << 4.8007 << 7.2195;
    QTest::newRow("13") << LabColor {50.0000, -0.0010, 2.4900}
                        << LabColor {50.0000, 0.0009, -2.4900} << 4.9800 << 4.8007 << 4.8045;
    QTest::newRow("14") << LabColor {50.0000, -0.0010, 2.4900}
                        << LabColor {50.0000, 0.0010, -2.4900} << 4.9800 << 4.8007 << 4.8045;
    QTest::newRow("15") << LabColor {50.0000, -0.0010, 2.4900}
                        << LabColor {50.0000, 0.0011, -2.4900} << 4.9800 << 4.8007 << 4.7461;
    QTest::newRow("16") << LabColor {50.0000, 2.5000, 0.0000} << LabColor {50.0000, 0.0000, -2.5000}
                        << 3.5355 << 3.4077 << 4.3065;
    QTest::newRow("17") << LabColor {50.0000, 2.5000, 0.0000}
                        << LabColor {73.0000, 25.0000, -18.0000} << 36.8680 << 34.6892 << 27.1492;
    QTest::newRow("18") << LabColor {50.0000, 2.5000, 0.0000}
                        << LabColor {61.0000, -5.0000, 29.0000} << 31.9100 << 29.4414 << 22.8977;
    QTest::newRow("19") << LabColor {50.0000, 2.5000, 0.0000}
                        << LabColor {56.0000, -27.0000, -3.0000} << 30.2531 << 27.9141 << 31.9030;
    QTest::newRow("20") << LabColor {50.0000, 2.5000, 0.0000}
                        << LabColor {58.0000, 24.0000, 15.0000} << 27.4089 << 24.9377 << 19.4535;
    QTest::newRow("21") << LabColor {50.0000, 2.5000, 0.0000} << LabColor {50.0000, 3.1736, 0.5854}
                        << 0.8924 << 0.8221 << 1.0000;
    QTest::newRow("22") << LabColor {50.0000, 2.5000, 0.0000} << LabColor {50.0000, 3.2972, 0.0000}
                        << 0.7972 << 0.7166 << 1.0000;
    QTest::newRow("23") << LabColor {50.0000, 2.5000, 0.0000} << LabColor {50.0000, 1.8634, 0.5757}
                        << 0.8583 << 0.8049 << 1.0000;
    QTest::newRow("24") << LabColor {50.0000, 2.5000, 0.0000} << LabColor {50.0000, 3.2592, 0.3350}
                        << 0.8298 << 0.7528 << 1.0000;
    QTest::newRow("25") << LabColor {60.2574, -34.0099, 36.2677}
                        << LabColor {60.4626, -34.1751, 39.4387} << 3.1819 << 1.3910 << 1.2644;
    QTest::newRow("26") << LabColor {63.0109, -31.0961, -5.8663}
                        << LabColor {62.8187, -29.7946, -4.0864} << 2.2133 << 1.2481 << 1.2630;
    QTest::newRow("27") << LabColor {61.2901, 3.7196, -5.3901}
                        << LabColor {61.4292, 2.2480, -4.9620} << 1.5389 << 1.2980 << 1.8731;
    QTest::newRow("28") << LabColor {35.0831, -44.1164, 3.7933}
                        << LabColor {35.0232, -40.0716, 1.5901} << 4.6063 << 1.8205 << 1.8645;
    QTest::newRow("29") << LabColor {22.7233, 20.0904, -46.6940}
                        << LabColor {23.0331, 14.9730, -42.5619} << 6.5847 << 2.5561 << 2.0373;
    QTest::newRow("30") << LabColor {36.4612, 47.8580, 18.3852}
                        << LabColor {36.2715, 50.5065, 21.2231} << 3.8864 << 1.4249 << 1.4146;
    QTest::newRow("31") << LabColor {90.8027, -2.0831, 1.4410}
                        << LabColor {91.1528, -1.6435, 0.0447} << 1.5051 << 1.4195 << 1.4441;
    QTest::newRow("32") << LabColor {90.9257, -0.5406, -0.9208}
                        << LabColor {88.6381, -0.8985, -0.7239} << 2.3238 << 2.3226 << 1.5381;
    QTest::newRow("33") << LabColor {6.7747, -0.2908, -2.4247}
                        << LabColor {5.8714, -0.0985, -2.2286} << 0.9441 << 0.9385 << 0.6377;
    QTest::newRow("34") << LabColor {2.0776, 0.0795, -1.1350} << LabColor {0.9033, -0.0636, -0.5514}
                        << 1.3191 << 1.3065 << 0.9082;
}

void TestColourDifference::publishedPairs()
{
    QFETCH(LabColor, reference);
    QFETCH(LabColor, sample);
    QFETCH(double, deltaE76);
    QFETCH(double, deltaE94);
    QFETCH(double, deltaE2000);

    const CColorCalcUtils calc;
    const double e76 = calc.CalculateLabDeltaEab(reference, sample);
    const double e94 = calc.CalculateLabDeltaE94(reference, sample);
    const double e2000 = calc.CalculateLabDeltaE2000(reference, sample);
    const QByteArray got = QStringLiteral("76 %1, 94 %2, 2000 %3")
                               .arg(e76, 0, 'f', 6)
                               .arg(e94, 0, 'f', 6)
                               .arg(e2000, 0, 'f', 6)
                               .toLatin1();
    QVERIFY2(qAbs(e76 - deltaE76) < 1e-4, got.constData());
    QVERIFY2(qAbs(e94 - deltaE94) < 1e-4, got.constData());
    QVERIFY2(qAbs(e2000 - deltaE2000) < 1e-4, got.constData());
    // CIEDE2000 does not depend on which colour is the reference.
    QVERIFY(qAbs(calc.CalculateLabDeltaE2000(sample, reference) - deltaE2000) < 1e-4);
    QCOMPARE(calc.CalculateLabDeltaEab(sample, reference), e76);
}

void TestColourDifference::sameColourIsNoDifference()
{
    const CColorCalcUtils calc;
    for (const LabColor &c : {LabColor {50, 0, 0}, LabColor {60.2574, -34.0099, 36.2677},
                              LabColor {0, 0, 0}, LabColor {100, 0, 0}}) {
        QCOMPARE(calc.CalculateLabDeltaEab(c, c), 0.0);
        QCOMPARE(calc.CalculateLabDeltaE94(c, c), 0.0);
        QCOMPARE(calc.CalculateLabDeltaE2000(c, c), 0.0);
    }
    const LabColor white =
        calc.XYZ2LabReference(CCIEXYZ(95.047, 100, 108.883), CCIEXYZ(95.047, 100, 108.883));
    QCOMPARE(white.L, 100.0);
    QCOMPARE(white.a, 0.0);
    QCOMPARE(white.b, 0.0);
}

void TestColourDifference::deltaE94NeutralReference()
{
    // A neutral reference weights chroma and hue by 1.
    const CColorCalcUtils calc;
    QVERIFY(qAbs(calc.CalculateLabDeltaE94({50, 0, 0}, {50, 3, 4}) - 5.0) < 1e-12);
    // Chroma weights come from the reference only: swapping the two changes the figure.
    QVERIFY(calc.CalculateLabDeltaE94({50, 3, 4}, {50, 0, 0}) < 5.0);
}

void TestColourDifference::labOfKnownColours_data()
{
    QTest::addColumn<CCIEXYZ>("colour");
    QTest::addColumn<double>("L");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");

    // Relative to D65 (95.047, 100, 108.883); published Lab of the sRGB primaries.
    QTest::newRow("sRGB red") << CCIEXYZ(41.2456, 21.2673, 1.9334) << 53.2408 << 80.0925 << 67.2032;
    QTest::newRow("sRGB green") << CCIEXYZ(35.7576, 71.5152, 11.9192) << 87.7347 << -86.1827
                                << 83.1793;
    QTest::newRow("sRGB blue") << CCIEXYZ(18.0437, 7.2175, 95.0304) << 32.2970 << 79.1875
                               << -107.8602;
    // 18 % grey has L* 49.4961.
    QTest::newRow("18 % grey") << CCIEXYZ(17.10846, 18.0, 19.59894) << 49.4961 << 0.0 << 0.0;
    // Below the threshold L is linear: 903.3 Y/Yw.
    QTest::newRow("dark grey") << CCIEXYZ(0.475235, 0.5, 0.544415) << 4.5165 << 0.0 << 0.0;
}

void TestColourDifference::labOfKnownColours()
{
    QFETCH(CCIEXYZ, colour);
    QFETCH(double, L);
    QFETCH(double, a);
    QFETCH(double, b);

    const LabColor lab = CColorCalcUtils().XYZ2LabReference(colour, CCIEXYZ(95.047, 100, 108.883));
    const QByteArray got = QStringLiteral("(%1, %2, %3)")
                               .arg(lab.L, 0, 'f', 4)
                               .arg(lab.a, 0, 'f', 4)
                               .arg(lab.b, 0, 'f', 4)
                               .toLatin1();
    QVERIFY2(qAbs(lab.L - L) < 2e-3, got.constData());
    QVERIFY2(qAbs(lab.a - a) < 2e-3, got.constData());
    QVERIFY2(qAbs(lab.b - b) < 2e-3, got.constData());
}

void TestColourDifference::whitePoint_data()
{
    QTest::addColumn<CCIEXYZ>("measured");
    QTest::addColumn<int>("intensity");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<bool>("native");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    QTest::newRow("D65 at maximum")
        << CCIEXYZ(95.05, 100, 108.9) << 1 << 0.0 << false << 0.0 << 0.1;
    QTest::newRow("legacy intensity 2")
        << CCIEXYZ(95.05, 100, 108.9) << 2 << 0.0 << false << 0.0 << 0.1;
    // The same chromaticity at 100 instead of 120 cd/m2: L 93.160 against 100.
    QTest::newRow("D65 short of 120 cd/m2")
        << CCIEXYZ(95.05, 100, 108.9) << 3 << 120.0 << false << 6.83 << 6.85;
    QTest::newRow("native white") << CCIEXYZ(90, 100, 80) << 3 << 120.0 << true << 0.0 << 0.0;
    // A D50-coloured white is far from a D65 target.
    QTest::newRow("D50 against D65")
        << CCIEXYZ(96.42, 100, 82.52) << 1 << 0.0 << false << 5.0 << 30.0;
}

void TestColourDifference::whitePoint()
{
    QFETCH(CCIEXYZ, measured);
    QFETCH(int, intensity);
    QFETCH(double, luminance);
    QFETCH(bool, native);
    QFETCH(double, minimum);
    QFETCH(double, maximum);

    CColorValue m;
    m.correctedWhite = measured;
    CTargetValue t = srgbTarget();
    t.intensityType = static_cast<CTargetValue::typeIntensity>(intensity);
    t.luminance = luminance;
    if (native)
        t.whitePoint = CColorTemperature(static_cast<unsigned short>(0));
    double deltaE = -1.0;
    QCOMPARE(CColorCalcUtils().CalculateWhitePointDeltaE(&m, &t, &deltaE), 0);
    QVERIFY2(deltaE >= minimum && deltaE <= maximum, qPrintable(QString::number(deltaE)));
}

void TestColourDifference::whitePointFailures()
{
    const CColorCalcUtils calc;
    CTargetValue t = srgbTarget();
    double deltaE = 42.0;

    CColorValue black;
    QCOMPARE(calc.CalculateWhitePointDeltaE(&black, &t, &deltaE), -1);

    CColorValue m;
    m.correctedWhite = CCIEXYZ(95, 100, 109);
    t.intensityType = CTargetValue::IntensityValue;
    t.luminance = 0.0;
    QCOMPARE(calc.CalculateWhitePointDeltaE(&m, &t, &deltaE), -1);
    QCOMPARE(deltaE, 42.0);
    QCOMPARE(calc.CalculateWhitePointDeltaE(nullptr, &t, &deltaE), -1);

    // A kelvin white point outside the locus has no chromaticity to compare with.
    t = srgbTarget();
    t.whitePoint = CColorTemperature(static_cast<unsigned short>(30000));
    QCOMPARE(calc.CalculateWhitePointDeltaE(&m, &t, &deltaE), -1);
    QCOMPARE(deltaE, 42.0);
}

void TestColourDifference::trackingOfPerfectGreys_data()
{
    QTest::addColumn<int>("intensity");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("gamut");
    QTest::addColumn<double>("darkest");

    // For neutral greys the primaries cancel out, but each gamut type must find
    // primaries that span a colour space.
    QTest::newRow("sRGB preset, 100 cd/m2") << 3 << 100.0 << 0 << 1 << 0.0;
    QTest::newRow("AdobeRGB preset") << 3 << 100.0 << 0 << 2 << 0.0;
    QTest::newRow("measured primaries") << 3 << 100.0 << 0 << 0 << 0.0;
    QTest::newRow("custom primaries") << 3 << 100.0 << 0 << 9 << 0.0;
    // The white is the brightest reading; the target luminance plays no part.
    QTest::newRow("white at maximum") << 1 << 0.0 << 0 << 1 << 0.0;
    // The black is white / 200 = 0.5 cd/m2, as measured.
    QTest::newRow("black from contrast 200") << 3 << 100.0 << 200 << 1 << 0.0;
    // The black is white / 100 = 1 cd/m2: L 116 * 0.01^(1/3) - 16 = 8.9914 against
    // the measured 903.3 * 0.005 = 4.5165.
    QTest::newRow("black from contrast 100") << 3 << 100.0 << 100 << 1 << 4.4749;
}

void TestColourDifference::trackingOfPerfectGreys()
{
    QFETCH(int, intensity);
    QFETCH(double, luminance);
    QFETCH(int, contrast);
    QFETCH(int, gamut);
    QFETCH(double, darkest);

    CColorValue m;
    m.correctedGreySeries = perfectGreys();
    m.correctedRed = CCIEXYZ(41.2456, 21.2673, 1.9334);
    m.correctedGreen = CCIEXYZ(35.7576, 71.5152, 11.9192);
    m.correctedBlue = CCIEXYZ(18.0437, 7.2175, 95.0304);
    CTargetValue t = srgbTarget();
    t.intensityType = static_cast<CTargetValue::typeIntensity>(intensity);
    t.luminance = luminance;
    t.contrastRatio = contrast;
    t.colorGamutType = static_cast<CTargetValue::typeColorGamutType>(gamut);
    t.customRed = CCIEYxy(30, 0.68, 0.32);
    t.customGreen = CCIEYxy(60, 0.265, 0.69);
    t.customBlue = CCIEYxy(10, 0.15, 0.06);
    const CColorCalcUtils calc;

    QList<delta_e_point> all;
    QCOMPARE(calc.CalculateAllDeltaEResults(&m, &t, all, 0.0), 0);
    QCOMPARE(all.size(), 11);
    QVERIFY2(qAbs(all[0].deltaEab - darkest) < 0.01, qPrintable(QString::number(all[0].deltaEab)));
    for (int i = 0; i < all.size(); ++i) {
        QCOMPARE(all[i].Y, m.correctedGreySeries[i].Y);
        // The white reading is the target white whatever the black.
        if (darkest == 0.0 || i == all.size() - 1)
            QVERIFY2(all[i].deltaEab < 0.01 && all[i].deltaE94 < 0.01 && all[i].deltaE2000 < 0.01,
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(all[i].deltaEab)));
    }

    // Readings darker than 5 cd/m2 are left out.
    QList<delta_e_point> bright;
    QCOMPARE(calc.CalculateAllDeltaEResults(&m, &t, bright, 5.0), 0);
    for (const delta_e_point &p : bright)
        QVERIFY(p.Y >= 5.0);
    int expected = 0;
    for (const CCIEXYZ &g : m.correctedGreySeries)
        expected += g.Y >= 5.0 ? 1 : 0;
    QCOMPARE(bright.size(), expected);
    QVERIFY(expected > 0 && expected < 11);
}

void TestColourDifference::trackingOfOneBrightReading()
{
    CColorValue m;
    m.correctedGreySeries = perfectGreys();
    // The white reading 10 % too bright: L 103.7445 against 100, neutral, so delta E
    // 76 and 94 equal delta L and CIEDE2000 divides it by S_L = 1.775207.
    m.correctedGreySeries[10] = 1.1 * m.correctedGreySeries[10];
    CTargetValue t = srgbTarget();
    QList<delta_e_point> points;
    QCOMPARE(CColorCalcUtils().CalculateAllDeltaEResults(&m, &t, points, 0.0), 0);
    QCOMPARE(points.size(), 11);
    QVERIFY2(qAbs(points[10].deltaEab - 3.74449) < 1e-3,
             qPrintable(QString::number(points[10].deltaEab)));
    QVERIFY(qAbs(points[10].deltaE94 - 3.74449) < 1e-3);
    QVERIFY2(qAbs(points[10].deltaE2000 - 2.109325) < 1e-3,
             qPrintable(QString::number(points[10].deltaE2000)));
    QVERIFY(points[9].deltaEab < 0.01);
}

void TestColourDifference::trackingFailures_data()
{
    QTest::addColumn<int>("greys");
    QTest::addColumn<int>("gammaType");
    QTest::addColumn<int>("gamut");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<int>("code");

    QTest::newRow("no readings") << 0 << 2 << 1 << 100.0 << -1;
    QTest::newRow("native tone curve") << 11 << 1 << 1 << 100.0 << -3;
    QTest::newRow("no readings, native tone curve") << 0 << 1 << 1 << 100.0 << -1;
    QTest::newRow("one reading") << 1 << 2 << 1 << 100.0 << -1;
    QTest::newRow("gamut type 10") << 11 << 2 << 10 << 100.0 << -1;
    // Primaries left unset have no chromaticity and span no colour space.
    QTest::newRow("measured primaries missing") << 11 << 2 << 0 << 100.0 << -1;
    QTest::newRow("custom primaries unset") << 11 << 2 << 9 << 100.0 << -1;
    QTest::newRow("white luminance 0") << 11 << 2 << 1 << 0.0 << -1;
}

void TestColourDifference::trackingFailures()
{
    QFETCH(int, greys);
    QFETCH(int, gammaType);
    QFETCH(int, gamut);
    QFETCH(double, luminance);
    QFETCH(int, code);

    CColorValue m;
    m.correctedGreySeries = perfectGreys().mid(0, greys);
    CTargetValue t = srgbTarget();
    t.gammaType = static_cast<CTargetValue::typeGammaCurve>(gammaType);
    t.colorGamutType = static_cast<CTargetValue::typeColorGamutType>(gamut);
    t.luminance = luminance;
    QList<delta_e_point> points {{1, 2, 3, 4}};
    QCOMPARE(CColorCalcUtils().CalculateAllDeltaEResults(&m, &t, points, 0.0), code);
    QVERIFY(points.isEmpty());
}

void TestColourDifference::averagesAndMaxima()
{
    const CColorCalcUtils calc;
    delta_e_max_avg_results r;
    r.maxDeltaEab = 9;
    QCOMPARE(calc.CalculateAvgMaxValues({}, r), 0);
    for (double v : {r.maxDeltaEab, r.maxDeltaE94, r.maxDeltaE2000, r.avgDeltaEab, r.avgDeltaE94,
                     r.avgDeltaE2000})
        QCOMPARE(v, 0.0);

    const QList<delta_e_point> points {
        {10, 1.0, 0.5, -1.0}, {20, 3.0, 0.25, -2.0}, {30, 2.0, 1.5, -3.0}};
    QCOMPARE(calc.CalculateAvgMaxValues(points, r), 0);
    QCOMPARE(r.maxDeltaEab, 3.0);
    QCOMPARE(r.maxDeltaE94, 1.5);
    QCOMPARE(r.maxDeltaE2000, 0.0); // values not above 0 leave the maximum at 0
    QCOMPARE(r.avgDeltaEab, 2.0);
    QCOMPARE(r.avgDeltaE94, 0.75);
    QCOMPARE(r.avgDeltaE2000, -2.0);
}

void TestColourDifference::dicomIntervals()
{
    // Nine readings put their levels at 0, 32, 64, 96, 128, 159, 191, 223, 255.
    // Greys two JNDs apart per level then give two JNDs per DDL in every interval;
    // any other spread of the levels would not.
    const int levels[9] = {0, 32, 64, 96, 128, 159, 191, 223, 255};
    QList<double> indices;
    for (int level : levels)
        indices << 60.0 + 2.0 * level;
    CColorValue m;
    m.correctedGreySeries = greysAtIndices(indices);

    double perDdl[255];
    int count = -1;
    double mean = 0;
    double sd = 0;
    double intercept = 0;
    double slope = 0;
    QCOMPARE(
        CColorCalcUtils().CalculateDICOMResults(&m, perDdl, &count, &mean, &sd, &intercept, &slope),
        0);
    QCOMPARE(count, 8);
    for (int k = 0; k < count; ++k)
        QVERIFY2(qAbs(perDdl[k] - 2.0) < 0.02,
                 qPrintable(QStringLiteral("%1: %2").arg(k).arg(perDdl[k])));
    QVERIFY(qAbs(mean - 2.0) < 0.02);
    QVERIFY(sd < 0.02);
    QVERIFY(qAbs(slope) < 1e-4);
    QVERIFY(qAbs(intercept - 2.0) < 0.02);
}

void TestColourDifference::dicomLine()
{
    // JNDs per DDL growing along the line 1 + 0.004 DDL (17 readings, 16 steps of 16 DDL
    // except where the rounding makes them 15 or 17).
    const int n = 16;
    QList<double> indices {40.0};
    for (int k = 0; k < n; ++k) {
        const int from = int(k * 255.0 / n + 0.5);
        const int to = int((k + 1) * 255.0 / n + 0.5);
        indices << indices.last() + (1.0 + 0.004 * to) * (to - from);
    }
    CColorValue m;
    m.correctedGreySeries = greysAtIndices(indices);
    double perDdl[255];
    int count = 0;
    double mean = 0;
    double sd = 0;
    double intercept = 0;
    double slope = 0;
    QCOMPARE(
        CColorCalcUtils().CalculateDICOMResults(&m, perDdl, &count, &mean, &sd, &intercept, &slope),
        0);
    QCOMPARE(count, n);
    QVERIFY2(qAbs(slope - 0.004) < 2e-4, qPrintable(QString::number(slope)));
    QVERIFY2(qAbs(intercept - 1.0) < 0.03, qPrintable(QString::number(intercept)));
    QVERIFY(sd > 0.1);
}

void TestColourDifference::dicomLimits_data()
{
    QTest::addColumn<int>("readings");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("count");

    QTest::newRow("empty") << 0 << -1 << 0;
    QTest::newRow("one reading") << 1 << -1 << 0;
    QTest::newRow("one interval") << 2 << 0 << 1;
    QTest::newRow("255 intervals") << 256 << 0 << 255;
    QTest::newRow("256 intervals") << 257 << -1 << 0;
}

void TestColourDifference::dicomLimits()
{
    QFETCH(int, readings);
    QFETCH(int, code);
    QFETCH(int, count);

    QList<double> indices;
    for (int i = 0; i < readings; ++i)
        indices << 50.0 + 2.0 * i;
    CColorValue m;
    m.correctedGreySeries = greysAtIndices(indices);
    const CColorCalcUtils calc;

    std::vector<double> a(256, -7.0), b(256, -7.0), c(256, -7.0), d(256, -7.0), e(256, -7.0);
    int got = -5;
    double mean = 1, sd = 1, intercept = 1, slope = 1;
    QCOMPARE(calc.CalculateDICOMResults(&m, a.data(), &got, &mean, &sd, &intercept, &slope), code);
    QCOMPARE(got, count);
    QVERIFY(std::isfinite(mean) && std::isfinite(sd) && std::isfinite(intercept)
            && std::isfinite(slope));
    if (count == 1)
        QCOMPARE(sd, 0.0);

    double largest = 1;
    double largestAt = 1;
    got = -5;
    QCOMPARE(calc.CalculateDICOMContrastResponse(&m, a.data(), b.data(), c.data(), d.data(),
                                                 e.data(), &got, &largest, &largestAt),
             code);
    QCOMPARE(got, count);
    QVERIFY(std::isfinite(largest));
    // Nothing is written past the intervals.
    QCOMPARE(a[count], -7.0);
    QCOMPARE(c[count], -7.0);
}

void TestColourDifference::contrastResponseOfIdealGreys_data()
{
    QTest::addColumn<int>("intervals");
    QTest::newRow("8") << 8;
    QTest::newRow("17") << 17;
    QTest::newRow("32") << 32;
}

void TestColourDifference::contrastResponseOfIdealGreys()
{
    QFETCH(int, intervals);
    const double j0 = CDICOMCalc::LumToIndex(0.5f);
    const double j1 = CDICOMCalc::LumToIndex(200.0f);
    QList<double> indices;
    for (int i = 0; i <= intervals; ++i)
        indices << j0 + (j1 - j0) * i / intervals;
    CColorValue m;
    m.correctedGreySeries = greysAtIndices(indices);

    double positions[255], measured[255], deviation[255], expectedPositions[255], expected[255];
    int count = 0;
    double largest = -1;
    double largestAt = -1;
    QCOMPARE(CColorCalcUtils().CalculateDICOMContrastResponse(&m, positions, measured, deviation,
                                                              expectedPositions, expected, &count,
                                                              &largest, &largestAt),
             0);
    QCOMPARE(count, intervals);
    for (int k = 0; k < count; ++k) {
        QVERIFY2(deviation[k] < 0.2,
                 qPrintable(QStringLiteral("%1: %2 %").arg(k).arg(deviation[k])));
        QCOMPARE(positions[k], expectedPositions[k]);
        QVERIFY(qAbs(positions[k] - (indices[k] + indices[k + 1]) / 2) < 0.5);
        QVERIFY(expected[k] > 0.0);
    }
    QVERIFY(largest < 0.2);
}

void TestColourDifference::contrastResponseFindsTheBadStep()
{
    QList<double> indices;
    for (int i = 0; i <= 10; ++i)
        indices << 100.0 + 40.0 * i;
    CColorValue m;
    m.correctedGreySeries = greysAtIndices(indices);
    // Step 6 too bright: the intervals 5 and 6 around it both deviate, 5 the most.
    m.correctedGreySeries[6] = 1.15 * m.correctedGreySeries[6];

    double positions[255], measured[255], deviation[255], expectedPositions[255], expected[255];
    int count = 0;
    double largest = 0;
    double largestAt = 0;
    QCOMPARE(CColorCalcUtils().CalculateDICOMContrastResponse(&m, positions, measured, deviation,
                                                              expectedPositions, expected, &count,
                                                              &largest, &largestAt),
             0);
    int worst = 0;
    for (int k = 1; k < count; ++k)
        if (deviation[k] > deviation[worst])
            worst = k;
    qInfo("worst interval %d, %g %%", worst, deviation[worst]);
    QVERIFY(worst == 5 || worst == 6);
    QCOMPARE(largest, deviation[worst]);
    QCOMPARE(largestAt, positions[worst]);
    QVERIFY(largest > 1.0);
}

void TestColourDifference::contrastResponseFailures()
{
    double a[255], b[255], c[255], d[255], e[255];
    int count = 0;
    double largest = 0;
    double largestAt = 0;
    const CColorCalcUtils calc;

    CColorValue flat;
    flat.correctedGreySeries = {CCIEXYZ(0, 0, 0), CCIEXYZ(0, 0, 0), CCIEXYZ(95, 100, 109)};
    QCOMPARE(
        calc.CalculateDICOMContrastResponse(&flat, a, b, c, d, e, &count, &largest, &largestAt),
        -1);

    CColorValue repeated;
    repeated.correctedGreySeries = {CCIEXYZ(1, 1, 1), CCIEXYZ(47, 50, 54), CCIEXYZ(47, 50, 54),
                                    CCIEXYZ(95, 100, 109)};
    QCOMPARE(
        calc.CalculateDICOMContrastResponse(&repeated, a, b, c, d, e, &count, &largest, &largestAt),
        -1);

    // Below the function's range (about 0.05 cd/m2) the ideal steps have no
    // luminance: refused, but every interval is still filled.
    CColorValue dim;
    dim.correctedGreySeries = {CCIEXYZ(0.01, 0.01, 0.01), CCIEXYZ(0.02, 0.02, 0.02),
                               CCIEXYZ(0.03, 0.03, 0.03)};
    for (double *array : {a, b, c, d, e})
        std::fill(array, array + 255, -7.0);
    QCOMPARE(calc.CalculateDICOMContrastResponse(&dim, a, b, c, d, e, &count, &largest, &largestAt),
             -1);
    QCOMPARE(count, 2);
    for (int k = 0; k < count; ++k) {
        QVERIFY2(std::isfinite(b[k]) && b[k] > 0.0, qPrintable(QString::number(b[k])));
        QVERIFY2(std::isfinite(c[k]) && c[k] >= 0.0, qPrintable(QString::number(c[k])));
        QCOMPARE(a[k], d[k]);
        QVERIFY(a[k] != -7.0 && e[k] != -7.0);
    }
    QVERIFY(std::isfinite(largest));
}

QTEST_GUILESS_MAIN(TestColourDifference)
#include "tst_colour_difference.moc"
