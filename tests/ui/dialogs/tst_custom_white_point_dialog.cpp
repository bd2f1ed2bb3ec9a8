// The custom white point editor without video-card ramps: kelvin and xy
// entry with the distance from the black-body locus, the range question on
// OK, measuring through the shell's sensor steps, the white test pattern, and
// what stays off without a sensor or without ramps.

#include "colour/colour_temperature.h"
#include "dialog_test_support.h"
#include "reading_sensor.h"
#include "scripted_dialog_services.h"
#include "test_controller.h"
#include "ui/calibration/ctest_pattern_manager.h"
#include "ui/calibration/display_units.h"
#include "ui/calibration/lw_test_pattern_dialog.h"
#include "ui/calibration/lw_test_pattern_widget.h"
#include "ui/dialogs/lw_custom_white_point_dialog.h"
#include "ui/widgets/my_multi_line_label.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <cmath>

namespace {

// The object name says doubleSpinBox, but the kelvin field is a whole-number QSpinBox and has to
// be looked up as one.
QSpinBox *kelvinBox(QWidget &d)
{
    return child<QSpinBox>(d, "custom_white_point_Kelvin_doubleSpinBox");
}
QDoubleSpinBox *xBox(QWidget &d)
{
    return child<QDoubleSpinBox>(d, "custom_white_point_CIE_x_doubleSpinBox");
}
QDoubleSpinBox *yBox(QWidget &d)
{
    return child<QDoubleSpinBox>(d, "custom_white_point_CIE_y_doubleSpinBox");
}
QString deltaUv(QWidget &d)
{
    return child<QLabel>(d, "custom_white_point_delta_uv_label")->text();
}
QString measuringText(QWidget &d)
{
    return child<QLabel>(d, "custom_white_point_measuring_label")->text();
}
void clickMeasure(QWidget &d)
{
    child<QPushButton>(d, "custom_white_point_measure_pushButton")->click();
}
void clickOk(QWidget &d)
{
    clickButtonBox(d, QDialogButtonBox::Ok);
}

// A white point given by chromaticity rather than in kelvin; isGivenInKelvin() tells the two
// apart.
CColorTemperature fromXy(double x, double y)
{
    return CColorTemperature(_CIExy {x, y});
}

// Mirrors the label: four decimals, the sign dropped, then a capital delta (0x0394) and "uv". A
// distance of -0.0031 reads "0.0031 Δuv", so the label does not tell the side of the locus.
QString expectedDeltaUv(double distance)
{
    return QStringLiteral("%1 %2uv").arg(std::abs(distance), 0, 'f', 4).arg(QChar(0x0394));
}

} // namespace

// The tests build services, controller and sensor before the dialog. Locals are destroyed in
// reverse order, so what the dialog may use outlives it; keep that order when adding tests.
class TestCustomWhitePointDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void opensInXyMode();
    void kelvinEntryLiesOnTheLocus_data();
    void kelvinEntryLiesOnTheLocus();
    void xyEntry_data();
    void xyEntry();
    void blackBodyRadioSwitchesTheEditableFields();
    void okAsksOutsideTheNormalRange_data();
    void okAsksOutsideTheNormalRange();
    void withoutSensor();
    void withSensorButWithoutRamps();
    void measurement();
    void measurementError_data();
    void measurementError();
    void preparationRefusedOrCancelled();
    void whiteBackground();
};

// Set before the first dialog is made, since widgets take their number format from the default
// locale. Without it a system with a decimal comma could show other texts.
void TestCustomWhitePointDialog::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// A new dialog starts with xy entry, whatever was passed in, and has the kelvin field filled in
// but locked.
void TestCustomWhitePointDialog::opensInXyMode()
{
    const CColorTemperature d65 = fromXy(0.3127, 0.3290);
    LW_Custom_White_Point_Dialog dialog(d65);
    QCOMPARE(dialog.objectName(), QStringLiteral("LW_Custom_White_Point_DialogClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Custom White Point"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog.isSizeGripEnabled());
    QVERIFY(child<QRadioButton>(dialog, "custom_white_point_CIE_xy_radioButton")->isChecked());
    QVERIFY(!kelvinBox(dialog)->isEnabled());
    QVERIFY(xBox(dialog)->isEnabled() && yBox(dialog)->isEnabled());
    QCOMPARE(xBox(dialog)->value(), 0.3127);
    QCOMPARE(yBox(dialog)->value(), 0.3290);
    // Both fields show the same white point: the kelvin value is derived from the xy pair it was
    // opened with.
    QCOMPARE(kelvinBox(dialog)->value(), int(d65.colorTemperature()));
    QCOMPARE(deltaUv(dialog), expectedDeltaUv(d65.locusDistance()));
    QVERIFY(!child<QGroupBox>(dialog, "visual_match_groupBox")->isChecked());
    QVERIFY(dialog.GetWhitePoint() == d65);
    // -1 stands for "nothing measured yet"; measurements later replace it.
    QCOMPARE(dialog.GetMeasuredIntensity(), -1.0);
    QCOMPARE(dialog.GetVisualMatchColor(), QColor(255, 255, 255));
    QCOMPARE(child<MyMultiLineLabel>(dialog, "lineEdit")->toPlainText(),
             QStringLiteral("Adjust the screen color visually to match your reference. Click "
                            "Measure when done."));
}

// The first and last rows are the ends of the normal range that the question on OK uses, so both
// limits can be entered.
void TestCustomWhitePointDialog::kelvinEntryLiesOnTheLocus_data()
{
    QTest::addColumn<int>("kelvin");
    for (int k : {2500, 5000, 6500, 9300, 11000})
        QTest::addRow("%d K", k) << k;
}

// In kelvin mode the white point is computed from the temperature, so it lies on the locus and its
// distance is zero.
void TestCustomWhitePointDialog::kelvinEntryLiesOnTheLocus()
{
    QFETCH(int, kelvin);
    LW_Custom_White_Point_Dialog dialog(fromXy(0.3, 0.31));
    child<QRadioButton>(dialog, "custom_white_point_BlackBody_radioButton")->setChecked(true);
    // A spin box signals just a changed value. Setting another number first makes sure that the
    // next line is a change; the 5000 row uses 5010 for this, as 5000 twice would signal nothing.
    kelvinBox(dialog)->setValue(kelvin == 5000 ? 5010 : 5000);
    kelvinBox(dialog)->setValue(kelvin);

    _CIExy xy;
    QVERIFY(CColorTemperature::CalcCIExy(static_cast<unsigned short>(kelvin), xy));
    const CColorTemperature white = dialog.GetWhitePoint();
    QVERIFY(white.isGivenInKelvin());
    QCOMPARE(int(white.colorTemperature()), kelvin);
    // The white point keeps the computed xy unrounded, while the two fields below show it rounded
    // to four decimals. Reading it back from the fields would lose digits.
    QCOMPARE(white.x(), xy.x);
    QCOMPARE(white.y(), xy.y);
    QCOMPARE(xBox(dialog)->value(), std::round(xy.x * 10000) / 10000);
    QCOMPARE(yBox(dialog)->value(), std::round(xy.y * 10000) / 10000);
    QCOMPARE(deltaUv(dialog), QStringLiteral("0.0000 Δuv"));
}

// The shown kelvin is a column of its own because the spin box can differ from the white point's
// temperature when that is below its range.
void TestCustomWhitePointDialog::xyEntry_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("shownKelvin");
    // Above the locus, below it, and a chromaticity without a temperature,
    // whose kelvin 0 the spin box shows at its lower end.
    QTest::newRow("0.3000 0.3100") << 0.3 << 0.31 << int(fromXy(0.3, 0.31).colorTemperature());
    QTest::newRow("0.3457 0.3400")
        << 0.3457 << 0.34 << int(fromXy(0.3457, 0.34).colorTemperature());
    QTest::newRow("0.48 0.25") << 0.48 << 0.25 << 2500;
}

// Starts from a white point given in kelvin, so entering xy must also turn it into one given by
// chromaticity.
void TestCustomWhitePointDialog::xyEntry()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, shownKelvin);
    LW_Custom_White_Point_Dialog dialog(CColorTemperature(static_cast<unsigned short>(6500)));
    xBox(dialog)->setValue(x);
    yBox(dialog)->setValue(y);
    const CColorTemperature expected = fromXy(x, y);
    const CColorTemperature white = dialog.GetWhitePoint();
    QCOMPARE(white.x(), x);
    QCOMPARE(white.y(), y);
    QVERIFY(!white.isGivenInKelvin());
    // Compares the temperature itself and not the field: for 0.48 0.25 the white point says 0
    // while the spin box shows 2500.
    QCOMPARE(white.colorTemperature(), expected.colorTemperature());
    QCOMPARE(kelvinBox(dialog)->value(), shownKelvin);
    QCOMPARE(deltaUv(dialog), expectedDeltaUv(expected.locusDistance()));
}

// The radio button swaps which fields can be edited, but the white point changes just when a value
// is entered.
void TestCustomWhitePointDialog::blackBodyRadioSwitchesTheEditableFields()
{
    LW_Custom_White_Point_Dialog dialog(fromXy(0.3127, 0.329));
    child<QRadioButton>(dialog, "custom_white_point_BlackBody_radioButton")->setChecked(true);
    QVERIFY(kelvinBox(dialog)->isEnabled());
    QVERIFY(!xBox(dialog)->isEnabled() && !yBox(dialog)->isEnabled());
    // Switching alone changes nothing: the white point is the last one entered.
    QVERIFY(dialog.GetWhitePoint() == fromXy(0.3127, 0.329));
    QVERIFY(!dialog.GetWhitePoint().isGivenInKelvin());
}

// A white point is questioned below 2500 K or above 11000 K. A chromaticity without a temperature
// has 0 K and so falls under the lower limit. The answer column has no effect in the row that asks
// nothing.
void TestCustomWhitePointDialog::okAsksOutsideTheNormalRange_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("D65: no question") << 0.3127 << 0.329 << false << false << true;
    QTest::newRow("no temperature, No") << 0.48 << 0.25 << true << false << false;
    QTest::newRow("no temperature, Yes") << 0.48 << 0.25 << true << true << true;
    QTest::newRow("about 2000 K, No") << 0.48 << 0.41 << true << false << false;
    QTest::newRow("above 11000 K, Yes") << 0.26 << 0.27 << true << true << true;
}

void TestCustomWhitePointDialog::okAsksOutsideTheNormalRange()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, asked);
    QFETCH(bool, answerYes);
    QFETCH(bool, accepted);
    LW_Custom_White_Point_Dialog dialog(fromXy(0.3127, 0.329));
    xBox(dialog)->setValue(x);
    yBox(dialog)->setValue(y);
    const int kelvin = dialog.GetWhitePoint().colorTemperature();
    // Checks the row itself: its chromaticity must really lie inside or outside the range, or the
    // rest would test the wrong case.
    QCOMPARE(kelvin < 2500 || kelvin > 11000, asked);

    // Shown first, because the last check tells a closed dialog from an open one by its
    // visibility.
    dialog.show();
    std::shared_ptr<SeenMessageBox> question;
    // The answer has to be ready before OK is clicked, as the question is shown and answered
    // during the click.
    if (asked)
        question = answerNextMessageBox(answerYes ? QMessageBox::Yes : QMessageBox::No);
    clickOk(dialog);
    if (asked) {
        QVERIFY(question->seen);
        QVERIFY(question->text.contains(QStringLiteral("outside the normal range")));
        QCOMPARE(question->title, QStringLiteral("Lumenvale II"));
        QCOMPARE(question->defaultButton, QMessageBox::No);
    }
    // result() is Rejected from the start, so on its own it cannot show that No keeps the editor
    // open; the visibility check covers that.
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.isVisible(), !accepted);
}

// Without a sensor both measuring and visual match are off, while typing a white point still
// works.
void TestCustomWhitePointDialog::withoutSensor()
{
    ScriptedDialogServices services;
    TestController control;
    CTargetSensor owner; // no sensor selected
    control.targetSensor = &owner;
    LW_Custom_White_Point_Dialog dialog(fromXy(0.3127, 0.329));
    QVERIFY(!child<QPushButton>(dialog, "custom_white_point_measure_pushButton")->isEnabled());
    QVERIFY(!child<QGroupBox>(dialog, "visual_match_groupBox")->isEnabled());
    QVERIFY(!child<QWidget>(dialog, "frame")->isEnabled());
    // The white point can still be typed.
    QVERIFY(xBox(dialog)->isEnabled());
    xBox(dialog)->setValue(0.3);
    QCOMPARE(dialog.GetWhitePoint().x(), 0.3);
    // click() does nothing on a disabled button, so none of the sensor steps may have run.
    clickMeasure(dialog);
    QCOMPARE(services.setupCalls, 0);
}

void TestCustomWhitePointDialog::withSensorButWithoutRamps()
{
    // No target display here: there are no ramps to tint, so the visual match
    // stays off while measuring works.
    TestController control;
    SensorOnDesk desk(control);
    LW_Custom_White_Point_Dialog dialog(fromXy(0.3127, 0.329));
    // The missing ramps are what separates the two switches: measuring needs the sensor alone, the
    // visual match needs ramps as well.
    QVERIFY(!dialog.HasSavedRamps());
    QVERIFY(child<QPushButton>(dialog, "custom_white_point_measure_pushButton")->isEnabled());
    QVERIFY(child<QWidget>(dialog, "frame")->isEnabled());
    QVERIFY(!child<QGroupBox>(dialog, "visual_match_groupBox")->isEnabled());
}

// One click runs sensor setup, the setup dialog, the warning and a single reading, then takes over
// the result as an xy white point with its intensity.
void TestCustomWhitePointDialog::measurement()
{
    ScriptedDialogServices services;
    TestController control;
    SensorOnDesk desk(control);
    ReadingSensor &sensor = *desk.sensor;
    // Luminance 160 at x 0.30, y 0.32 becomes X = 160 * 0.30 / 0.32 = 150, Y = 160 and Z = 160 *
    // 0.38 / 0.32 = 190. The sensor hands over XYZ, and the dialog has to get back to xy.
    sensor.reading = CCIEYxy(160.0, 0.30, 0.32).GetCIEXYZ();
    LW_Custom_White_Point_Dialog dialog(CColorTemperature(static_cast<unsigned short>(6500)));
    // Starts in kelvin mode to show that a measurement switches back to xy entry.
    child<QRadioButton>(dialog, "custom_white_point_BlackBody_radioButton")->setChecked(true);

    clickMeasure(dialog);
    QCOMPARE(services.setupCalls, 1);
    QCOMPARE(services.setupDialogCalls, 1);
    QCOMPARE(services.warnings, 1);
    QCOMPARE(sensor.measurements, 1);
    QCOMPARE(sensor.lastCount, 1u);
    QVERIFY(services.errors.isEmpty());

    // Built from the same XYZ reading and not from 0.30 and 0.32, so rounding in the conversion is
    // the same on both sides.
    const CColorTemperature expected(sensor.reading.GetCIExy());
    QVERIFY(dialog.GetWhitePoint() == expected);
    QCOMPARE(dialog.GetWhitePoint().x(), expected.x());
    QVERIFY(child<QRadioButton>(dialog, "custom_white_point_CIE_xy_radioButton")->isChecked());
    QCOMPARE(xBox(dialog)->value(), 0.3);
    QCOMPARE(yBox(dialog)->value(), 0.32);
    QCOMPARE(deltaUv(dialog), expectedDeltaUv(expected.locusDistance()));
    // A small tolerance, since the intensity has passed through floating-point conversions.
    QVERIFY(std::abs(dialog.GetMeasuredIntensity() - 160.0) < 1e-9);
    QCOMPARE(measuringText(dialog),
             QStringLiteral("Measured Intensity: %1")
                 .arg(CandelasToDisplayText(dialog.GetMeasuredIntensity(), 1, true)));

    // The sensor is set up for the display once; the other steps every time.
    clickMeasure(dialog);
    // Still 1 after two clicks, while the setup dialog, the warning and the reading each count up
    // to 2.
    QCOMPARE(services.setupCalls, 1);
    QCOMPARE(services.setupDialogCalls, 2);
    QCOMPARE(services.warnings, 2);
    QCOMPARE(sensor.measurements, 2);
}

// A reading can fail in two places: when measuring, or when the finished reading is handed over.
// Either code must reach the user unchanged.
void TestCustomWhitePointDialog::measurementError_data()
{
    QTest::addColumn<int>("measureCode");
    QTest::addColumn<int>("handOverCode");
    QTest::addColumn<int>("shown");
    QTest::newRow("reading failed") << -1003 << 0 << -1003;
    QTest::newRow("selector in the wrong position") << -1026 << 0 << -1026;
    QTest::newRow("reading not handed over") << 0 << -1003 << -1003;
}

// A good measurement comes first, so that there is an earlier result which the failing one must
// not overwrite.
void TestCustomWhitePointDialog::measurementError()
{
    QFETCH(int, measureCode);
    QFETCH(int, handOverCode);
    QFETCH(int, shown);
    ScriptedDialogServices services;
    TestController control;
    SensorOnDesk desk(control);
    ReadingSensor &sensor = *desk.sensor;
    sensor.reading = CCIEYxy(120.0, 0.31, 0.33).GetCIEXYZ();
    LW_Custom_White_Point_Dialog dialog(fromXy(0.3127, 0.329));
    clickMeasure(dialog);
    QVERIFY(std::abs(dialog.GetMeasuredIntensity() - 120.0) < 1e-9);
    const CColorTemperature measured = dialog.GetWhitePoint();

    sensor.measureResult = measureCode;
    sensor.handOverResult = handOverCode;
    // A clearly different reading: if it were taken over despite the error, the intensity would be
    // 50 instead of 120.
    sensor.reading = CCIEYxy(50.0, 0.28, 0.29).GetCIEXYZ();
    clickMeasure(dialog);
    QCOMPARE(services.errors.size(), 1);
    QCOMPARE(services.errors[0].code, shown);
    QCOMPARE(services.errors[0].countdown, true);
    QCOMPARE(services.errors[0].placement, 1);
    // The text is cleared on failure, but intensity and white point keep the last good
    // measurement.
    QVERIFY(measuringText(dialog).isEmpty());
    QVERIFY(std::abs(dialog.GetMeasuredIntensity() - 120.0) < 1e-9);
    QVERIFY(dialog.GetWhitePoint() == measured);
    QCOMPARE(dialog.GetWhitePoint().x(), measured.x());
}

// Follows three clicks: setup refused, setup dialog cancelled, then all steps passed. A step that
// returns a code other than 0 stops the ones after it, and what was typed stays.
void TestCustomWhitePointDialog::preparationRefusedOrCancelled()
{
    ScriptedDialogServices services;
    TestController control;
    SensorOnDesk desk(control);
    ReadingSensor &sensor = *desk.sensor;
    sensor.reading = CCIEYxy(100.0, 0.31, 0.33).GetCIEXYZ();
    LW_Custom_White_Point_Dialog dialog(fromXy(0.3127, 0.329));

    services.setupCode = -1005;
    clickMeasure(dialog);
    QCOMPARE(services.setupDialogCalls, 0);
    QCOMPARE(sensor.measurements, 0);

    // Not prepared yet: the next click sets the sensor up again.
    services.setupCode = 0;
    // Setup now succeeds but the setup dialog returns 1. The warning and the reading come after
    // that dialog, so neither may happen.
    services.setupDialogCode = 1;
    clickMeasure(dialog);
    QCOMPARE(services.setupCalls, 2);
    QCOMPARE(services.setupDialogCalls, 1);
    QCOMPARE(services.warnings, 0);
    QCOMPARE(sensor.measurements, 0);
    QVERIFY(dialog.GetWhitePoint() == fromXy(0.3127, 0.329));
    QCOMPARE(dialog.GetMeasuredIntensity(), -1.0);

    services.setupDialogCode = 0;
    clickMeasure(dialog);
    // Still 2: the second click did set the sensor up, and cancelling the later dialog does not
    // undo that. Just the refused setup had to be repeated.
    QCOMPARE(services.setupCalls, 2);
    QCOMPARE(sensor.measurements, 1);
}

// The check box follows the pattern windows: it starts checked if a pattern is showing, and
// toggling it shows or hides white on all screens.
void TestCustomWhitePointDialog::whiteBackground()
{
    CTestPatternManager manager;
    // Two made-up screens side by side, so the expected window count does not depend on the
    // monitors of the machine running the test.
    manager.setDesktopScreens([] {
        return QList<QRect> {QRect(0, 0, 640, 480), QRect(640, 0, 800, 600)};
    });
    TestController control;
    control.testPatternManager = &manager;
    QWidget parent;

    // A pattern is showing when the editor opens: it shows full white on
    // every screen at once.
    manager.show_display(1, true, 12, nullptr);
    // One window before the editor opens; the later count of 2 is therefore the editor's doing.
    QCOMPARE(manager.windows().size(), 1);
    {
        // The inner block ends the dialog's life at a known point, so that the check after it sees
        // the effect of closing.
        LW_Custom_White_Point_Dialog dialog(fromXy(0.3127, 0.329), &parent);
        auto *box = child<QCheckBox>(dialog, "custom_white_point_white_background_checkBox");
        QVERIFY(box->isChecked());
        QCOMPARE(manager.windows().size(), 2);
        for (lw_test_pattern_dialog *window : manager.windows()) {
            QCOMPARE(window->patternWidget()->testPattern(), 5);
            // The windows belong to the editor's parent and not to the editor itself, so the
            // editor has to close them; deleting it would not take them along as children.
            QCOMPARE(window->parentWidget(), &parent);
        }
        box->setChecked(false);
        QVERIFY(!manager.isVisible());
        // Turning white on again brings back a window for each screen, not just the one that was
        // open at first.
        box->setChecked(true);
        QCOMPARE(manager.windows().size(), 2);
    }
    // Closing the editor closes the patterns.
    QVERIFY(!manager.isVisible());

    // Opened with no pattern showing, the editor leaves the box unchecked and puts none up by
    // itself.
    LW_Custom_White_Point_Dialog quiet(fromXy(0.3127, 0.329), &parent);
    QVERIFY(!child<QCheckBox>(quiet, "custom_white_point_white_background_checkBox")->isChecked());
    QVERIFY(!manager.isVisible());
}

// Supplies main() with an application object, which the widgets need. The test class is declared
// in this source file, so the generated moc code has to be included after it.
QTEST_MAIN(TestCustomWhitePointDialog)
#include "tst_custom_white_point_dialog.moc"
