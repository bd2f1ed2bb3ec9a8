// The record dumps of the diagnostics report: one colour value, a target, a
// measurement record and a calibration result, as HTML lines.

#include "ui/reports/lw_diagnostics_dialog.h"

#include <QtTest>

namespace {

// The dump's lines, split after each "<br>".
QStringList lines(const QString &html)
{
    // Text that ends in "<br>" splits into one extra, empty entry: "a<br>b<br>" gives "a", "b" and
    // "".
    QStringList out = html.split(QStringLiteral("<br>"));
    // Only one empty tail is dropped, so a doubled "<br>" at the end still shows up as an extra
    // line in a comparison. Empty input splits into a single empty entry and so comes back as an
    // empty list.
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// The gamut type is left to the caller: target() sets it per row, while the custom primaries are
// filled in for all rows.
CTargetValue sampleTarget()
{
    CTargetValue t;
    // Carries a tag and an ampersand so that the expected name proves both are escaped.
    t.name = QStringLiteral("Office <b>daylight</b> & more");
    t.whitePoint = CColorTemperature(6500);
    t.intensityType = CTargetValue::IntensityValue;
    // No black level is stored here. The 0.12 cd/m2 that target_data() expects follows from this
    // line and the next: 120.0 / 1000.
    t.luminance = 120.0;
    t.contrastRatio = 1000;
    t.gammaType = CTargetValue::GammaCustom;
    t.customCurveType = CTargetValue::CustomCurveNTSC_SMPTE170M;
    // Each primary is given as Y, x, y, but the dump shows XYZ. For red, X = 0.64 / 0.33 = 1.939
    // and Z = (1 - 0.64 - 0.33) / 0.33 = 0.091.
    t.SetCustomColorGamutValues(CCIEYxy(1.0, 0.64, 0.33), CCIEYxy(1.0, 0.30, 0.60),
                                CCIEYxy(1.0, 0.15, 0.06));
    return t;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data only fills the table for the
// slot whose name it extends, which then runs once per row, so the two names must stay in step.
class TestDiagnosticsRecordDumps : public QObject
{
    Q_OBJECT

private slots:
    void colourValue_data();
    void colourValue();
    void target_data();
    void target();
    void measurementGreySeriesAndMatrix();
    void measurementWithoutOptionalParts();
    void resultLines();
    void resultHours_data();
    void resultHours();
};

void TestDiagnosticsRecordDumps::colourValue_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::addColumn<QString>("expected");
    // The chromaticity divides by X+Y+Z, which is 0 here; the dump must show zeros rather than
    // "nan".
    QTest::newRow("zero has no chromaticity")
        << 0.0 << 0.0 << 0.0 << QStringLiteral("X=0.000 Y=0.000 Z=0.000 [x=0.0000 y=0.0000]");
    // The sum is 303.93, so x = 95.047 / 303.93 = 0.3127 and y = 100 / 303.93 = 0.3290.
    QTest::newRow("D65 white") << 95.047 << 100.0 << 108.883
                               << QStringLiteral(
                                      "X=95.047 Y=100.000 Z=108.883 [x=0.3127 y=0.3290]");
    // The nearest double to 0.0005 lies just above it and prints as 0.001, while the one for
    // 1.2345 lies just below it and prints as 1.234. The chromaticity comes from the unrounded
    // values: 0.0005 / 1.23549 = 0.0004.
    QTest::newRow("rounding at the last place")
        << 0.00049 << 0.0005 << 1.2345
        << QStringLiteral("X=0.000 Y=0.001 Z=1.234 [x=0.0004 y=0.0004]");
}

void TestDiagnosticsRecordDumps::colourValue()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    QFETCH(QString, expected);
    QCOMPARE(lw_diagnostics_dialog::CCIEXYZ2Text(CCIEXYZ(x, y, z)), expected);
}

void TestDiagnosticsRecordDumps::target_data()
{
    QTest::addColumn<int>("gamut");
    QTest::addColumn<QStringList>("expected");

    // Only the stored name is escaped; the "&nbsp;" that indents the line is markup and stays as
    // it is.
    const QString name =
        QStringLiteral("&nbsp;Name: Office &lt;b&gt;daylight&lt;/b&gt; &amp; more");
    const QStringList head {
        name,
        QStringLiteral("&nbsp;WhitePoint: 6500K"),
        QStringLiteral("&nbsp;Intensity: 120.0 cd/m2"),
        QStringLiteral("&nbsp;BlackLevel: 0.12 cd/m2"),
        QStringLiteral("&nbsp;ContrastRatio: 1000:1"),
    };
    const QString gamma = QStringLiteral("&nbsp;Gamma: NTSC/SMPTE-170M");
    QTest::newRow("custom gamut lists its primaries before the gamma")
        << int(CTargetValue::ColorGamutCustom)
        << (head
            + QStringList {
                QStringLiteral("&nbsp;Gamut: Custom"),
                QStringLiteral("&nbsp;Gamut R: X=1.939 Y=1.000 Z=0.091 [x=0.6400 y=0.3300]"),
                QStringLiteral("&nbsp;Gamut G: X=0.500 Y=1.000 Z=0.167 [x=0.3000 y=0.6000]"),
                QStringLiteral("&nbsp;Gamut B: X=2.500 Y=1.000 Z=13.167 [x=0.1500 y=0.0600]"),
                gamma,
            });
    // The sample still holds custom primaries in this row and the next, so their absence shows
    // that the gamut type, not the stored data, decides whether they are listed.
    QTest::newRow("preset gamut has no primaries")
        << int(CTargetValue::ColorGamutSRGB)
        << (head + QStringList {QStringLiteral("&nbsp;Gamut: sRGB"), gamma});
    QTest::newRow("native gamut has no primaries")
        << int(CTargetValue::ColorGamutNative)
        << (head + QStringList {QStringLiteral("&nbsp;Gamut: Native (Full)"), gamma});
}

void TestDiagnosticsRecordDumps::target()
{
    QFETCH(int, gamut);
    QFETCH(QStringList, expected);
    CTargetValue t = sampleTarget();
    // The table carries the gamut as an int, which needs no metatype registration for the enum, so
    // it is cast back here.
    t.colorGamutType = CTargetValue::typeColorGamutType(gamut);
    QCOMPARE(lines(lw_diagnostics_dialog::CTargetValue2Text(t)), expected);
}

void TestDiagnosticsRecordDumps::measurementGreySeriesAndMatrix()
{
    // Only some readings are set. The rest keep their defaults and are expected as zero lines,
    // which shows that an unmeasured colour is still listed.
    CColorValue m;
    m.nativeRed = CCIEXYZ(1, 0, 0);
    m.nativeBlue = CCIEXYZ(0, 0, 3);
    m.nativeBlack = CCIEXYZ(0, 0, 0.5);
    // Three steps give the levels 0.000, 0.500 and 1.000 in the captions: the index divided by the
    // count less one.
    m.uncorrectedGreySeries = {CCIEXYZ(0, 0.1, 0), CCIEXYZ(0, 50, 0), CCIEXYZ(0, 100, 0)};
    m.correctedWhite = CCIEXYZ(0, 0, 7);
    m.correctedGreySeries = {CCIEXYZ(0, 0.2, 0), CCIEXYZ(0, 60, 0), CCIEXYZ(0, 120, 0)};
    // The matrix itself is not assigned, so the expected rows also fix its default as the
    // identity.
    m.sensorCorrectionMatrixUsed = true;
    const QStringList got = lines(lw_diagnostics_dialog::CColorValue2Text(m));

    const QString zero = QStringLiteral("X=0.000 Y=0.000 Z=0.000 [x=0.0000 y=0.0000]");
    // With X and Z at zero the whole sum is Y, so the chromaticity is x=0, y=1 for any positive Y.
    const auto y = [](const char *value) {
        return QStringLiteral("X=0.000 Y=%1 Z=0.000 [x=0.0000 y=1.0000]").arg(QLatin1String(value));
    };
    // The order matters as much as the text: five native readings, five uncorrected ones with
    // their grey steps, five corrected ones with theirs, then the matrix.
    const QStringList expected {
        QStringLiteral("&nbsp;Native R: X=1.000 Y=0.000 Z=0.000 [x=1.0000 y=0.0000]"),
        QStringLiteral("&nbsp;Native G: ") + zero,
        QStringLiteral("&nbsp;Native B: X=0.000 Y=0.000 Z=3.000 [x=0.0000 y=0.0000]"),
        QStringLiteral("&nbsp;Native W: ") + zero,
        // Black is captioned B as well.
        QStringLiteral("&nbsp;Native B: X=0.000 Y=0.000 Z=0.500 [x=0.0000 y=0.0000]"),
        QStringLiteral("&nbsp;Uncorr R: ") + zero,
        QStringLiteral("&nbsp;Uncorr G: ") + zero,
        QStringLiteral("&nbsp;Uncorr B: ") + zero,
        QStringLiteral("&nbsp;Uncorr W: ") + zero,
        QStringLiteral("&nbsp;Uncorr B: ") + zero,
        QStringLiteral("&nbsp;Uncorr GR[0.000]: ") + y("0.100"),
        QStringLiteral("&nbsp;Uncorr GR[0.500]: ") + y("50.000"),
        QStringLiteral("&nbsp;Uncorr GR[1.000]: ") + y("100.000"),
        QStringLiteral("&nbsp;Corr R: ") + zero,
        QStringLiteral("&nbsp;Corr G: ") + zero,
        QStringLiteral("&nbsp;Corr B: ") + zero,
        QStringLiteral("&nbsp;Corr W: X=0.000 Y=0.000 Z=7.000 [x=0.0000 y=0.0000]"),
        QStringLiteral("&nbsp;Corr B: ") + zero,
        QStringLiteral("&nbsp;Corr GR[0.000]: ") + y("0.200"),
        QStringLiteral("&nbsp;Corr GR[0.500]: ") + y("60.000"),
        QStringLiteral("&nbsp;Corr GR[1.000]: ") + y("120.000"),
        QStringLiteral("&nbsp;CorMtx:"),
        QStringLiteral("   1    0    0"),
        QStringLiteral("   0    1    0"),
        QStringLiteral("   0    0    1"),
    };
    QCOMPARE(got, expected);
}

void TestDiagnosticsRecordDumps::measurementWithoutOptionalParts()
{
    // A single grey step gives no grey lines; without the matrix flag the dump
    // ends after the corrected readings.
    CColorValue m;
    m.uncorrectedGreySeries = {CCIEXYZ(1, 1, 1)};
    // A changed matrix without the flag must not be printed: sensorCorrectionMatrixUsed decides,
    // not the content.
    m.sensorCorrectionMatrix[0] = 2.5;
    const QStringList got = lines(lw_diagnostics_dialog::CColorValue2Text(m));
    // Three groups of five readings and nothing else: 3 * 5 = 15.
    QCOMPARE(got.size(), 15);
    QVERIFY(got.last().startsWith(QLatin1String("&nbsp;Corr B: ")));
    QVERIFY(!lw_diagnostics_dialog::CColorValue2Text(m).contains(QLatin1String("GR[")));
}

void TestDiagnosticsRecordDumps::resultLines()
{
    CAdjustValue r;
    r.SetSensorModelName(QStringLiteral("Lumen<probe>"));
    r.SetSensorSerial(QStringLiteral("S&N"));
    // The "%1" must survive as text. If the name were put in by one arg() call and followed by
    // another, the later value would replace it.
    r.SetProfileName(QStringLiteral("desk %1.icc"));
    // A null description still gives its line, with nothing after the caption, so the positions of
    // the later lines do not shift.
    r.SetProfileDescription(QString());
    r.hoursOnWhenCalibrated = 1234.5;
    r.calibrationLength = 321;
    r.SetCalibrationDateTime(QDateTime(QDate(2026, 12, 16), QTime(14, 30, 5)));
    r.calibrationOn = true;
    // A negative mode keeps its sign, unlike the gain and the backlight word below, which are
    // expected as unsigned numbers.
    r.SetRGBGainOperationMode(-2);
    r.brightness = 80;
    r.contrast = 50;
    r.gainRed = 250;
    r.gainGreen = 251;
    r.gainBlue = 0xFFFF;
    r.biasRed = 1;
    r.biasGreen = 2;
    r.biasBlue = 3;
    r.lutSize = 1024;
    r.colorPresetNumber = 6;
    r.redX1000 = 640;
    r.redY1000 = 330;
    r.greenX1000 = 300;
    r.greenY1000 = 600;
    r.blueX1000 = 150;
    r.blueY1000 = 60;
    r.whiteX1000 = 313;
    r.whiteY1000 = 329;
    r.SetAutoLuminanceState(CAdjustValue::AutoLuminanceUsed);
    // As a qint16 this holds 40000 - 65536 = -25536, so the dump has to turn it back into an
    // unsigned word to show 40000.
    r.backlightPwm = qint16(40000); // an unsigned word above 32767
    r.internalTemperature = 45;

    const QStringList expected {
        QStringLiteral("&nbsp;Sensor: Lumen&lt;probe&gt; S/N: S&amp;N"),
        QStringLiteral("&nbsp;Profile Name: desk %1.icc"),
        QStringLiteral("&nbsp;Profile Desc: "),
        QStringLiteral("&nbsp;HoursCal: 1234.5"),
        QStringLiteral("&nbsp;CalLength: 321 sec"),
        QStringLiteral("&nbsp;CalDate: 2026-12-16T14:30:05"),
        QStringLiteral("&nbsp;CalOn: 1"),
        QStringLiteral("&nbsp;RGBMode: -2"),
        QStringLiteral("&nbsp;brt: 80"),
        QStringLiteral("&nbsp;cnt: 50"),
        QStringLiteral("&nbsp;gainR: 250"),
        QStringLiteral("&nbsp;gainG: 251"),
        QStringLiteral("&nbsp;gainB: 65535"),
        QStringLiteral("&nbsp;biasR: 1"),
        QStringLiteral("&nbsp;biasG: 2"),
        QStringLiteral("&nbsp;biasB: 3"),
        QStringLiteral("&nbsp;LUTsz: 1024"),
        QStringLiteral("&nbsp;ColNo: 6"),
        QStringLiteral("&nbsp;Rxy*1K: 640 330"),
        QStringLiteral("&nbsp;Gxy*1K: 300 600"),
        QStringLiteral("&nbsp;Bxy*1K: 150 60"),
        QStringLiteral("&nbsp;Wxy*1K: 313 329"),
        QStringLiteral("&nbsp;AutoLum: 2"),
        QStringLiteral("&nbsp;BacklightPWM: 40000"),
        QStringLiteral("&nbsp;InternalTemp: 45"),
    };
    QCOMPARE(lines(lw_diagnostics_dialog::CAdjustValue2Text(r)), expected);
}

void TestDiagnosticsRecordDumps::resultHours_data()
{
    QTest::addColumn<double>("hours");
    QTest::addColumn<QString>("shown");
    // The hours are expected with up to six significant digits and no padding: 20.0 becomes "20",
    // and 1234567 has seven digits, so it turns into 1.23457e+06.
    QTest::newRow("fraction kept") << 1234.5 << QStringLiteral("1234.5");
    QTest::newRow("whole hours") << 20.0 << QStringLiteral("20");
    QTest::newRow("seven digits switch to exponent") << 1234567.0 << QStringLiteral("1.23457e+06");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
}

void TestDiagnosticsRecordDumps::resultHours()
{
    QFETCH(double, hours);
    QFETCH(QString, shown);
    CAdjustValue r;
    r.hoursOnWhenCalibrated = hours;
    // Index 3 is the hours line, after the sensor, the profile name and the profile description. A
    // line added ahead of it in the dump moves this index.
    QCOMPARE(lines(lw_diagnostics_dialog::CAdjustValue2Text(r)).at(3),
             QStringLiteral("&nbsp;HoursCal: ") + shown);
}

// The test class is declared in this source file, so its moc output has to be included below;
// without it the Q_OBJECT members would be undefined at link time.
QTEST_MAIN(TestDiagnosticsRecordDumps)
#include "tst_diagnostics_record_dumps.moc"
