// The white-point editor's visual match on the X test server: every colour
// change tints the target display's CRTC ramps from the ramps read when the
// editor opened, and those come back exactly when the match is switched off
// or the editor closes, whichever way.

#include "dialog_test_support.h"
#include "ui/calibration/lw_color_picker_circle_widget.h"
#include "ui/dialogs/lw_custom_white_point_dialog.h"
#include "white_point_ramps_fixture.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

// The channels are set one after another, so with the match on the ramps pass through tints in
// between: from white to 255 128 0 they go by way of 255 128 255. Check the ramps only after the
// call returns.
void setColour(QWidget &dialog, QColor colour)
{
    child<QDoubleSpinBox>(dialog, "custom_white_point_RGB_Red_doubleSpinBox")
        ->setValue(colour.red());
    child<QDoubleSpinBox>(dialog, "custom_white_point_RGB_Green_doubleSpinBox")
        ->setValue(colour.green());
    child<QDoubleSpinBox>(dialog, "custom_white_point_RGB_Blue_doubleSpinBox")
        ->setValue(colour.blue());
}

// The group box is checkable, and its check mark is the switch that turns the match on and off.
QGroupBox *visualMatch(QWidget &dialog)
{
    return child<QGroupBox>(dialog, "visual_match_groupBox");
}

// The ramps a tint with these channel levels gives: each entry scaled and
// cut to an integer; a tint darker than 0.3 in sum dims all three to a tenth.
XRamps tinted(const XRamps &saved, double r, double g, double b)
{
    // The sum is taken over the levels before any rounding. Dimming replaces all three levels, so
    // it drops the hue and lifts black: 0 0 0 gives a tenth of each ramp rather than a dark
    // screen.
    if (r + g + b < 0.3)
        r = g = b = 0.1;
    XRamps out;
    // The length of the red ramp is used for all three, so they must be equally long.
    for (int i = 0; i < saved.red.size(); ++i) {
        // The cast cuts and does not round: an entry of 1001 at level 0.5 gives 500. Levels do not
        // exceed 1.0, so the result always fits into 16 bits.
        out.red.append(static_cast<unsigned short>(unsigned(saved.red[i] * r)));
        out.green.append(static_cast<unsigned short>(unsigned(saved.green[i] * g)));
        out.blue.append(static_cast<unsigned short>(unsigned(saved.blue[i] * b)));
    }
    return out;
}

XRamps tinted(const XRamps &saved, QColor colour)
{
    // Dividing by 255.0 keeps the fraction; an integer division would give 0 for everything below
    // 255.
    return tinted(saved, colour.red() / 255.0, colour.green() / 255.0, colour.blue() / 255.0);
}

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each one
// starts from the same calibrated ramps.
class TestWhitePointRamps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithTheRampsUntouched();
    void tintScalesTheSavedRamps_data();
    void tintScalesTheSavedRamps();
    void brightnessSliderAndReset();
    void colourWheel();
    void switchingTheMatchOffRestores();
    void closingRestoresExactly_data();
    void closingRestoresExactly();
    void okAsksToMeasureAnUnmeasuredTint_data();
    void okAsksToMeasureAnUnmeasuredTint();
    void patchIsTenCentimetresWide();

private:
    // Exists only between init() and cleanup().
    std::unique_ptr<WhitePointRampsFixture> m_fixture;
};

void TestWhitePointRamps::init()
{
    m_fixture = std::make_unique<WhitePointRampsFixture>();
    // The ramps are set to known values and then read back, because the tests compare for exact
    // equality and need a starting point that the server returns unchanged.
    QVERIFY(xtest::setCrtcGamma(kOutput, WhitePointRampsFixture::calibrated()));
    QVERIFY(xtest::crtcGamma(kOutput) == WhitePointRampsFixture::calibrated());
}

void TestWhitePointRamps::cleanup()
{
    // Runs after a failed check too. The dialogs are locals of the tests, so they are already gone
    // and have given the ramps back while the fixture still existed.
    m_fixture.reset();
}

void TestWhitePointRamps::opensWithTheRampsUntouched()
{
    LW_Custom_White_Point_Dialog dialog(CColorTemperature(static_cast<unsigned short>(6500)));
    // The ramps must have been read during construction, before any tint, since they are the base
    // of each tint and what is put back at the end.
    QVERIFY(dialog.HasSavedRamps());
    QVERIFY(visualMatch(dialog)->isEnabled());
    QVERIFY(!visualMatch(dialog)->isChecked());
    QVERIFY(xtest::crtcGamma(kOutput) == WhitePointRampsFixture::calibrated());
}

void TestWhitePointRamps::tintScalesTheSavedRamps_data()
{
    QTest::addColumn<QColor>("colour");
    // The factors expected in the ramps, written out per row so that the choice at the limit does
    // not rest on the helper alone. Three levels of 0.1 come out of tinted() as 0.1 each,
    // whichever side of 0.3 their sum falls on.
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("b");
    QTest::newRow("white: unchanged") << QColor(255, 255, 255) << 1.0 << 1.0 << 1.0;
    QTest::newRow("255 128 0") << QColor(255, 128, 0) << 1.0 << 128 / 255.0 << 0.0;
    // 60 / 255 is about 0.235 in sum, below the limit although no channel is zero.
    QTest::newRow("20 20 20: a tenth") << QColor(20, 20, 20) << 0.1 << 0.1 << 0.1;
    QTest::newRow("0 0 0: a tenth") << QColor(0, 0, 0) << 0.1 << 0.1 << 0.1;
    // 77 / 255 is about 0.302 and keeps the pure red; one step less, 76 / 255, is about 0.298 and
    // turns into an even grey tenth.
    QTest::newRow("77 0 0: sum just above 0.3") << QColor(77, 0, 0) << 77 / 255.0 << 0.0 << 0.0;
    QTest::newRow("76 0 0: sum just below 0.3") << QColor(76, 0, 0) << 0.1 << 0.1 << 0.1;
    QTest::newRow("200 180 255") << QColor(200, 180, 255) << 200 / 255.0 << 180 / 255.0 << 1.0;
}

void TestWhitePointRamps::tintScalesTheSavedRamps()
{
    QFETCH(QColor, colour);
    QFETCH(double, r);
    QFETCH(double, g);
    QFETCH(double, b);
    const XRamps saved = WhitePointRampsFixture::calibrated();
    LW_Custom_White_Point_Dialog dialog(CColorTemperature(static_cast<unsigned short>(6500)));
    // The match goes on first, so the ramps follow while the colour is being set.
    visualMatch(dialog)->setChecked(true);
    setColour(dialog, colour);
    QCOMPARE(dialog.GetVisualMatchColor(), colour);
    const XRamps now = xtest::crtcGamma(kOutput);
    const XRamps expected = tinted(saved, r, g, b);
    QVERIFY(now == expected);
    // Checked without the helper, so that a mistake shared by helper and editor would show. The
    // levels add up to about 1.5, so no dimming applies and a blue level of 0 gives zeros
    // throughout.
    if (colour == QColor(255, 128, 0)) {
        // The entries the rule gives, spelled out for one colour.
        QCOMPARE(now.red, saved.red);
        QCOMPARE(now.green[255],
                 static_cast<unsigned short>(unsigned(saved.green[255] * 128 / 255.0)));
        QCOMPARE(now.blue, QVector<unsigned short>(kRampSize, 0));
    }
}

void TestWhitePointRamps::brightnessSliderAndReset()
{
    const XRamps saved = WhitePointRampsFixture::calibrated();
    LW_Custom_White_Point_Dialog dialog(CColorTemperature(static_cast<unsigned short>(6500)));
    visualMatch(dialog)->setChecked(true);
    setColour(dialog, QColor(255, 128, 0));

    // The slider keeps hue and saturation and sets the HSV value.
    auto *slider = child<QSlider>(dialog, "custom_white_point_brightness_verticalSlider");
    // The HSV value is the largest channel, here the red 255.
    QCOMPARE(slider->value(), 255);
    slider->setValue(128);
    // The expected colour takes the same way through HSV, so rounding in the green channel agrees.
    // Red, the largest channel, becomes exactly the new value 128.
    QColor expected = QColor(255, 128, 0).toHsv();
    expected.setHsv(expected.hsvHue(), expected.hsvSaturation(), 128);
    QCOMPARE(dialog.GetVisualMatchColor(), expected.toRgb());
    QCOMPARE(child<QDoubleSpinBox>(dialog, "custom_white_point_RGB_Red_doubleSpinBox")->value(),
             128.0);
    QVERIFY(xtest::crtcGamma(kOutput) == tinted(saved, dialog.GetVisualMatchColor()));

    // Reset goes back to white. All levels are then 1.0, which reproduces the saved entries
    // exactly, so the match can stay on.
    child<QPushButton>(dialog, "custom_white_point_reset_rgb_pushButton")->click();
    QCOMPARE(dialog.GetVisualMatchColor(), QColor(255, 255, 255));
    QCOMPARE(slider->value(), 255);
    QVERIFY(xtest::crtcGamma(kOutput) == saved);
}

void TestWhitePointRamps::colourWheel()
{
    const XRamps saved = WhitePointRampsFixture::calibrated();
    LW_Custom_White_Point_Dialog dialog(CColorTemperature(static_cast<unsigned short>(6500)));
    visualMatch(dialog)->setChecked(true);
    auto *wheel = dialog.findChild<LW_color_picker_circle_widget *>(
        QStringLiteral("color_picker_circle_widget"));
    // Checked before the signals are emitted, which would otherwise go through a null pointer.
    QVERIFY(wheel);
    // Full saturation at hue 0 keeps the value of white: pure red.
    emit wheel->HueSatChanged(0.0, 1.0);
    QCOMPARE(dialog.GetVisualMatchColor(), QColor(255, 0, 0));
    QVERIFY(xtest::crtcGamma(kOutput) == tinted(saved, 1.0, 0.0, 0.0));
    // Half saturation at a third of the circle (green).
    emit wheel->HueSatChanged(1.0 / 3.0, 0.5);
    const QColor colour = dialog.GetVisualMatchColor();
    QCOMPARE(colour.green(), 255);
    // At value 255 and half saturation the other two channels are 255 * 0.5 = 127.5, so a
    // difference of one from 128 is accepted, but both must round the same way.
    QVERIFY(std::abs(colour.red() - 128) <= 1 && colour.red() == colour.blue());
    QVERIFY(xtest::crtcGamma(kOutput) == tinted(saved, colour));
}

void TestWhitePointRamps::switchingTheMatchOffRestores()
{
    const XRamps saved = WhitePointRampsFixture::calibrated();
    LW_Custom_White_Point_Dialog dialog(CColorTemperature(static_cast<unsigned short>(6500)));
    visualMatch(dialog)->setChecked(true);
    setColour(dialog, QColor(200, 100, 50));
    // Makes sure that the tint reached the server; otherwise the check for restored ramps would
    // pass without anything having been restored.
    QVERIFY(xtest::crtcGamma(kOutput) != saved);
    visualMatch(dialog)->setChecked(false);
    QVERIFY(xtest::crtcGamma(kOutput) == saved);
    // On again: the tint the controls still hold.
    visualMatch(dialog)->setChecked(true);
    // The tint is worked out from the saved ramps again and does not build up: red is at 200 /
    // 255, about 0.78, and not at the square of that, about 0.62.
    QVERIFY(xtest::crtcGamma(kOutput) == tinted(saved, QColor(200, 100, 50)));
}

void TestWhitePointRamps::closingRestoresExactly_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Cancel") << "cancel";
    // Takes neither branch below: the dialog goes out of scope while still open and tinted.
    QTest::newRow("destroyed while tinted") << "destroy";
}

void TestWhitePointRamps::closingRestoresExactly()
{
    QFETCH(QString, how);
    {
        // Lives in an inner block, so that its destructor has run before the final check.
        LW_Custom_White_Point_Dialog dialog(CColorTemperature(static_cast<unsigned short>(6500)));
        dialog.show();
        visualMatch(dialog)->setChecked(true);
        setColour(dialog, QColor(30, 200, 90));
        QVERIFY(xtest::crtcGamma(kOutput) != WhitePointRampsFixture::calibrated());
        if (how == QLatin1String("ok")) {
            // The tint was never measured: answer No to go on.
            auto question = answerNextMessageBox(QMessageBox::No);
            // The question comes up and is answered during this click, so the answer has to be
            // prepared beforehand and both results can be checked at once.
            clickButtonBox(dialog, QDialogButtonBox::Ok);
            QVERIFY(question->seen);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        } else if (how == QLatin1String("cancel")) {
            clickButtonBox(dialog, QDialogButtonBox::Cancel);
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        // Closing alone does not give the ramps back; the editor's end does.
        QVERIFY(xtest::crtcGamma(kOutput) != WhitePointRampsFixture::calibrated());
    }
    QVERIFY(xtest::crtcGamma(kOutput) == WhitePointRampsFixture::calibrated());
}

void TestWhitePointRamps::okAsksToMeasureAnUnmeasuredTint_data()
{
    QTest::addColumn<bool>("tint");
    QTest::addColumn<bool>("measureAfter");
    QTest::addColumn<bool>("matchOn");
    // The editor asks only if there is a tint, it has not been measured since, and the match is
    // still on. Each row after the first changes one of these conditions.
    QTest::addColumn<bool>("asked");
    QTest::newRow("tinted, not measured") << true << false << true << true;
    QTest::newRow("tinted, then measured") << true << true << true << false;
    QTest::newRow("tinted, match switched off") << true << false << false << false;
    QTest::newRow("not tinted") << false << false << true << false;
}

void TestWhitePointRamps::okAsksToMeasureAnUnmeasuredTint()
{
    QFETCH(bool, tint);
    QFETCH(bool, measureAfter);
    QFETCH(bool, matchOn);
    QFETCH(bool, asked);
    // Gives the sensor a plausible white to report. It matters only in the row that clicks
    // Measure.
    m_fixture->desk.sensor->reading = CCIEYxy(110.0, 0.31, 0.33).GetCIEXYZ();
    LW_Custom_White_Point_Dialog dialog(CColorTemperature(static_cast<unsigned short>(6500)));
    dialog.show();
    // On in every row, so that the tint is applied first; the row that switches the match off does
    // so only just before OK.
    visualMatch(dialog)->setChecked(true);
    if (tint)
        setColour(dialog, QColor(240, 220, 255));
    if (measureAfter)
        child<QPushButton>(dialog, "custom_white_point_measure_pushButton")->click();
    visualMatch(dialog)->setChecked(matchOn);

    // Yes leaves the editor open to measure.
    std::shared_ptr<SeenMessageBox> question;
    // Stays null when no question is expected, so it may only be used in the branch for asked
    // rows.
    if (asked)
        question = answerNextMessageBox(QMessageBox::Yes);
    clickButtonBox(dialog, QDialogButtonBox::Ok);
    if (asked) {
        QVERIFY(question->seen);
        QVERIFY(question->text.contains(QStringLiteral("Visual Match patch color")));
        // No is the default, so confirming with Enter closes the editor without a measurement.
        QCOMPARE(question->defaultButton, QMessageBox::No);
        QVERIFY(dialog.isVisible());
        // 0 is the result of a dialog that has not been finished; it equals Rejected, which is why
        // visibility is checked as well.
        QCOMPARE(dialog.result(), 0);
    } else {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
}

void TestWhitePointRamps::patchIsTenCentimetresWide()
{
    // The width follows from the display's size: 1920 / 60 is 32 pixels per centimetre, so ten
    // centimetres take 320.
    LW_Custom_White_Point_Dialog dialog(CColorTemperature(static_cast<unsigned short>(6500)));
    // 1920 px over 60 cm.
    QCOMPARE(
        dialog.findChild<QWidget *>(QStringLiteral("measurement_target_widget"))->minimumWidth(),
        320);
}

QTEST_MAIN(TestWhitePointRamps)
#include "tst_white_point_ramps.moc"
