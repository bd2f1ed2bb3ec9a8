// The Validate command's message: the colour of each figure's mark, the
// verdict, and which figures a validation's measurements give.

#include "app/validation_message.h"
#include "colour/color_value.h"
#include "colour/target_value.h"

#include <QtTest>

#include <limits>

namespace {

// The marks and verdicts are spelled out in full, so a changed file name, space or line break in
// ValidationMessage fails the comparisons.
const QString kGreen =
    QStringLiteral("<img src=\":/images/Resources/green circle icon.png\">&nbsp;");
const QString kYellow =
    QStringLiteral("<img src=\":/images/Resources/alerts_yellow_icon_20.png\">&nbsp;");
const QString kRed =
    QStringLiteral("<img src=\":/images/Resources/alerts_red_icon_20.png\">&nbsp;");
// Stands alone at the end of a message, whereas the other two verdicts end in a line break and are
// followed by kNote.
const QString kNotNecessary = QStringLiteral("<br>Recalibration is not necessary");
const QString kMayBe = QStringLiteral("<br>Recalibration may be necessary<br>");
const QString kHighly = QStringLiteral("<br><b>Recalibration is highly recommended</b><br>");
const QString kNote = QStringLiteral(
    "<br><br>Note: Many factors such as sensor positioning, measurement tolerances and "
    "repeatability can contribute to the validation result being out of tolerance compared to the "
    "current Target.<br>");

// Always two decimals, so 3.0 is expected as "3.00".
QString white(double deltaE)
{
    return QStringLiteral("White Point Delta E: %1<br>").arg(deltaE, 0, 'f', 2);
}

// The other figures keep their defaults, and the tests rely on those adding no line to the
// message.
ValidationFigures whiteOnly(double deltaE)
{
    ValidationFigures f;
    f.whitePoint = true;
    f.whitePointDeltaE = deltaE;
    return f;
}

// A measured white, primaries and greys of an sRGB display following gamma 2.2 from
// `black` to `peak` cd/m2, the white `shift` off in x.
CColorValue greyRamp(double black, double peak, double shift = 0.0)
{
    CColorValue m;
    // Luminance comes first, then the chromaticity, and the result is converted to XYZ.
    const auto grey = [](double Y, double x, double y) { return CCIEXYZ(CCIEYxy(Y, x, y)); };
    m.correctedWhite = grey(peak, 0.3127 + shift, 0.3290);
    // The three luminance shares, 0.2126, 0.7152 and 0.0722, add up to 1, so the primaries
    // together give the white's peak.
    m.correctedRed = grey(0.2126 * peak, 0.64, 0.33);
    m.correctedGreen = grey(0.7152 * peak, 0.30, 0.60);
    m.correctedBlue = grey(0.0722 * peak, 0.15, 0.06);
    // Dividing by 31 makes the 32 greys run from exactly black to exactly peak. With 0.2 and 120,
    // step 15 has v = 0.484 and comes to about 24.5 cd/m2. The greys don't take the shift, so it
    // affects the white figure alone.
    for (int i = 0; i < 32; ++i) {
        const double v = i / 31.0;
        m.correctedGreySeries.append(
            grey(black + (peak - black) * std::pow(v, 2.2), 0.3127, 0.3290));
    }
    return m;
}

CTargetValue d65Target(double luminance)
{
    CTargetValue target;
    (void)target.CreateDefault();
    // These assignments come after CreateDefault so that the test's values are the ones that stay.
    target.whitePoint = CColorTemperature(_CIExy {0.3127, 0.3290});
    target.intensityType = CTargetValue::IntensityValue;
    target.luminance = luminance;
    target.gammaType = CTargetValue::GammaValue;
    target.gamma = 2.2;
    return target;
}

} // namespace

class TestValidationMessage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void whitePointLevels_data();
    void whitePointLevels();
    void worstLineDecides();
    void dicomLevels_data();
    void dicomLevels();
    void figuresOfAValidation();
    void nativeWhiteGivesNoWhiteOrGreyFigures();
    void greysBelowFiveCandelasAreLeftOut();
};

void TestValidationMessage::initTestCase()
{
    // Fixes the default locale, so that numbers formatted through it don't change with the
    // machine, for example to a decimal comma.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Each limit belongs to the worse level: green ends below 3, yellow runs from 3 to below 5, and
// red starts at 5. NaN compares false with every number, and its row requires red, so a failed
// calculation can't pass as a good result.
void TestValidationMessage::whitePointLevels_data()
{
    QTest::addColumn<double>("deltaE");
    QTest::addColumn<QString>("message");
    QTest::newRow("2.99") << 2.99 << kGreen + white(2.99) + kNotNecessary;
    QTest::newRow("3.00") << 3.0 << kYellow + white(3.0) + kMayBe + kNote;
    QTest::newRow("4.99") << 4.99 << kYellow + white(4.99) + kMayBe + kNote;
    QTest::newRow("5.00") << 5.0 << kRed + white(5.0) + kHighly + kNote;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN()
                         << kRed + QStringLiteral("White Point Delta E: nan<br>") + kHighly + kNote;
}

void TestValidationMessage::whitePointLevels()
{
    QFETCH(double, deltaE);
    QFETCH(QString, message);
    QCOMPARE(ValidationMessage(whiteOnly(deltaE)), message);
}

// The white is red at 6.2, the maximum grey green at 1.5 and the average grey yellow at 3.4. Each
// line keeps its own mark, while the verdict follows the red one although milder lines come after
// it.
void TestValidationMessage::worstLineDecides()
{
    ValidationFigures f = whiteOnly(6.2);
    f.grey = true;
    f.maximumGreyDeltaE = 1.5;
    f.averageGreyDeltaE = 3.4;
    QCOMPARE(ValidationMessage(f),
             kRed + white(6.2) + kGreen + QStringLiteral("Maximum Grayscale Delta E: 1.50<br>")
                 + kYellow + QStringLiteral("Average Grayscale Delta E: 3.40<br>") + kHighly
                 + kNote);
    // A yellow line after a green one raises the verdict.
    f.whitePointDeltaE = 0.4;
    QVERIFY(ValidationMessage(f).endsWith(kMayBe + kNote));
}

// The DICOM error is a percentage with wider limits than Delta E: yellow from 10 and red from 20,
// both inclusive.
void TestValidationMessage::dicomLevels_data()
{
    QTest::addColumn<double>("error");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("9.99") << 9.99 << kGreen << kNotNecessary;
    QTest::newRow("10") << 10.0 << kYellow << kMayBe + kNote;
    QTest::newRow("19.99") << 19.99 << kYellow << kMayBe + kNote;
    QTest::newRow("20") << 20.0 << kRed << kHighly + kNote;
}

void TestValidationMessage::dicomLevels()
{
    QFETCH(double, error);
    QFETCH(QString, mark);
    QFETCH(QString, verdict);
    ValidationFigures f;
    f.dicom = true;
    f.dicomError = error;
    f.dicomJnd = 123.45;
    // Only %1 is replaced and the percent sign after it stays, giving "9.99% at". The JND index is
    // shown with one decimal, so 123.45 appears as 123.5.
    QCOMPARE(
        ValidationMessage(f),
        mark
            + QStringLiteral("Maximum DICOM Contrast Response error: %1% at JND index 123.5<br>")
                  .arg(error, 0, 'f', 2)
            + verdict);
}

void TestValidationMessage::figuresOfAValidation()
{
    // On target apart from a white 0.01 off in x.
    const ValidationFigures f =
        CalculateValidationFigures(greyRamp(0.2, 120.0, 0.01), d65Target(120.0));
    QVERIFY(f.whitePoint);
    // A wide range is enough here: the shifted white must give a clear difference, while the
    // greys, which are on target, stay below 0.5.
    QVERIFY(f.whitePointDeltaE > 1.0 && f.whitePointDeltaE < 10.0);
    QVERIFY(f.grey);
    QVERIFY(f.maximumGreyDeltaE < 0.5);
    QVERIFY(!f.dicom);

    CTargetValue dicom = d65Target(120.0);
    // The target's gamma type alone switches the DICOM figure on; the measurements are of the same
    // kind as before.
    dicom.gammaType = CTargetValue::GammaDICOM;
    QVERIFY(CalculateValidationFigures(greyRamp(0.2, 120.0), dicom).dicom);
}

void TestValidationMessage::nativeWhiteGivesNoWhiteOrGreyFigures()
{
    CTargetValue target = d65Target(120.0);
    // The cast selects the constructor taking a number, and 0 makes the white point native. There
    // is then no target white to compare with, so both the white and the grey figures drop out.
    target.whitePoint = CColorTemperature(static_cast<unsigned short>(0));
    QVERIFY(target.whitePoint.isNative());
    const ValidationFigures f = CalculateValidationFigures(greyRamp(0.2, 120.0), target);
    QVERIFY(!f.whitePoint);
    QVERIFY(!f.grey);
    // With no figures at all, the message is just the mildest verdict, without a mark or a note.
    QCOMPARE(ValidationMessage(f), kNotNecessary);
}

void TestValidationMessage::greysBelowFiveCandelasAreLeftOut()
{
    // A display so dark that no grey reaches 5 cd/m2: the white alone.
    const ValidationFigures f = CalculateValidationFigures(greyRamp(0.01, 4.0), d65Target(4.0));
    QVERIFY(f.whitePoint);
    QVERIFY(!f.grey);
}

QTEST_MAIN(TestValidationMessage)
#include "tst_validation_message.moc"
