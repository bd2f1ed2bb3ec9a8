// The monitor settings dialog against a simulated monitor whose state shows
// every write: what it reads at opening, the live writes, OK storing only
// what changed, Cancel writing the opening values back in its order and
// storing them, Escape and the close control leaving the changes live and
// unstored, and the controls of settings the monitor does not answer. Then
// every simulated model, offered what its model class has.

#include "dialog_test_support.h"
#include "monitor_on_desk.h"
#include "ui/calibration/ctest_pattern_manager.h"
#include "ui/calibration/lw_test_pattern_dialog.h"
#include "ui/calibration/lw_test_pattern_widget.h"
#include "ui/dialogs/lw_monitor_settings_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

using monitortest::MonitorOnDesk;
using monitortest::VcpWrite;
using Writes = std::vector<VcpWrite>;

namespace {

// These codes are the keys of the simulated monitor's settings: tests index model.vcp with them
// before the desk is built, read single values back with desk.vcp(), and name the expected entries
// of desk.writes().
constexpr unsigned int kLedBrightness = 0x2BE;
constexpr unsigned int kLedColor = 0x2BF;
constexpr unsigned int kVeltrona = 0x2C2;
constexpr unsigned int kLevel = 0x2EE;

// base-full: LED brightness 3 of 5, LED green (1), Veltrona off (1), level 2 of 4.
lumenvale::sim::MonitorModel fullModel()
{
    // The expectations below hard-code this model's values, such as level 2 and brightness 3 in
    // the Cancel test. A change to the model file has to be followed there.
    return desktest::loadModel("base-full.json");
}

QSlider *brightnessSlider(QWidget &d)
{
    return child<QSlider>(d, "monitor_settings_LED_brightness_horizontalSlider");
}
QSlider *levelSlider(QWidget &d)
{
    return child<QSlider>(d, "monitor_settings_veltrona_level_horizontalSlider");
}
QRadioButton *radio(QWidget &d, const char *name)
{
    return child<QRadioButton>(d, name);
}
QCheckBox *veltronaBox(QWidget &d)
{
    return child<QCheckBox>(d, "monitor_settings_use_veltrona_checkBox");
}
bool levelControlsEnabled(QWidget &d)
{
    // The slider's state stands for the whole group. A label that disagrees ends the run through
    // qFatal, because QVERIFY returns without a value and so cannot be used in a function that
    // returns bool.
    const bool slider = levelSlider(d)->isEnabled();
    for (const char *name :
         {"monitor_settings_veltrona_level_label", "monitor_settings_veltrona_level_min_label",
          "monitor_settings_veltrona_level_max_label"})
        if (child<QLabel>(d, name)->isEnabled() != slider)
            qFatal("%s does not follow the level slider", name);
    return slider;
}
bool shown(QWidget &d, const char *name)
{
    // isVisibleTo asks whether the widget would be visible if the dialog were. Most tests never
    // show the dialog, and plain isVisible would then be false for every control.
    return child<QWidget>(d, name)->isVisibleTo(&d);
}

// Changes all four settings away from base-full's.
void changeAll(QWidget &d)
{
    // On base-full each step moves a setting off its opening value: colour 1 to 2, brightness 3 to
    // 5, Veltrona 1 to 2, level 2 to 4. The Cancel test counts on all four differing.
    radio(d, "monitor_settings_LED_color_blue_radioButton")->click();
    brightnessSlider(d)->setValue(5);
    veltronaBox(d)->click();
    levelSlider(d)->setValue(4);
}

// What the power LED's brightness is to a monitor: not offered, a level, or
// on and off.
enum class LedBrightness { None, Level, OnOff };

// The settings each model class has: the professional series all four, the
// large-format Dravik Gelvar a power LED that is on or off, the others none.
struct Offer
{
    // The defaults describe a monitor that offers nothing, which is what offerOfType returns for a
    // type it does not list.
    bool ledColour = false;
    LedBrightness ledBrightness = LedBrightness::None;
    bool veltrona = false;
    bool level = false;
};

Offer offerOfType(int type)
{
    // Type 17 lies between the two parts of this condition and must stay out of it, since it has
    // only the on and off LED. Type 16 or 18 gives all four settings, type 7 or 19 gives none.
    if ((type >= 8 && type <= 16) || type == 18)
        return {true, LedBrightness::Level, true, true};
    if (type == 17)
        return {false, LedBrightness::OnOff, false, false};
    return {};
}

} // namespace

// QTest::addColumn and QFETCH carry the enum through Qt's meta-type system. The macro specialises
// a Qt template, so it has to stand at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(LedBrightness)

class TestMonitorSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheMonitorsValues();
    // Qt Test pairs a slot with its _data slot by name and runs the test once for each row.
    // Renaming one without the other breaks the pairing, and QFETCH then finds no data.
    void onlyBrightnessMaximumTwoIsOnOff_data();
    void onlyBrightnessMaximumTwoIsOnOff();
    void brightnessMaximumTwoShowsOnOffRadios_data();
    void brightnessMaximumTwoShowsOnOffRadios();
    void everyChangeIsWrittenAtOnce();
    void colourOrVeltronaOutsideTheirValuesAreWrittenAtOpening();
    void okStoresOnlyWhatChanged_data();
    void okStoresOnlyWhatChanged();
    void cancelWritesTheOpeningValuesBackAndStores();
    void cancelWithoutChangesWritesNothing();
    void escapeAndCloseLeaveChangesLiveAndUnstored_data();
    void escapeAndCloseLeaveChangesLiveAndUnstored();
    void settingsTheMonitorDoesNotAnswer();
    void levelWithMaximumOneIsNotASetting();
    void failedWriteKeepsTheLastValueTheMonitorTook();
    void withoutMonitorNothingIsWritten();
    void whiteBackgroundOnTheTargetDisplayOnly();
    void everyModelOffersWhatItsClassHas_data();
    void everyModelOffersWhatItsClassHas();
};

void TestMonitorSettingsDialog::opensWithTheMonitorsValues()
{
    // The dialog is given no monitor and has its values as soon as it is constructed, so the desk
    // must exist first. Being declared first, it is also destroyed after the dialog.
    MonitorOnDesk desk(fullModel());
    lw_monitor_settings_dialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("LW_monitor_settings_dialogClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Monitor Settings"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // With SetFixedSize the layout holds the dialog at its size hint, so the user cannot resize
    // it.
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);

    QVERIFY(shown(dialog, "monitor_settings_led_brightness_widget"));
    QVERIFY(!shown(dialog, "monitor_settings_led_on_off_widget"));
    QCOMPARE(brightnessSlider(dialog)->minimum(), 1);
    QCOMPARE(brightnessSlider(dialog)->maximum(), 5);
    QCOMPARE(brightnessSlider(dialog)->value(), 3);
    QVERIFY(radio(dialog, "monitor_settings_LED_color_green_radioButton")->isChecked());
    QVERIFY(!veltronaBox(dialog)->isChecked());
    QCOMPARE(levelSlider(dialog)->minimum(), 1);
    QCOMPARE(levelSlider(dialog)->maximum(), 4);
    QCOMPARE(levelSlider(dialog)->value(), 2);
    // Veltrona is off: its level waits until it is turned on.
    QVERIFY(!levelControlsEnabled(dialog));
    // Putting the values read into the controls must not send them back to the monitor as changes.
    QVERIFY(desk.writes().empty());
}

void TestMonitorSettingsDialog::onlyBrightnessMaximumTwoIsOnOff_data()
{
    QTest::addColumn<unsigned int>("maximum");
    QTest::addColumn<unsigned int>("value");
    QTest::addColumn<bool>("onOff");
    // The slider's range, from 1 (a range that would end below 1 is 1 alone),
    // and its value; -1 where the radios are shown instead.
    QTest::addColumn<int>("sliderMaximum");
    QTest::addColumn<int>("sliderValue");
    // A range of 1 to 0 is empty, and QSlider then keeps the minimum as its only value. The 0 read
    // from the monitor is shown as 1, and the test still expects no write, so the clamping must
    // not reach the monitor.
    QTest::newRow("maximum 0") << 0u << 0u << false << 1 << 1;
    QTest::newRow("maximum 1") << 1u << 1u << false << 1 << 1;
    // Only this row switches to the radios. Its neighbours 1 and 3 keep the slider, which pins the
    // choice to a maximum of exactly 2 rather than to a small one.
    QTest::newRow("maximum 2") << 2u << 1u << true << -1 << -1;
    QTest::newRow("maximum 3") << 3u << 3u << false << 3 << 3;
    QTest::newRow("maximum 5") << 5u << 2u << false << 5 << 2;
}

void TestMonitorSettingsDialog::onlyBrightnessMaximumTwoIsOnOff()
{
    QFETCH(unsigned int, maximum);
    QFETCH(unsigned int, value);
    QFETCH(bool, onOff);
    QFETCH(int, sliderMaximum);
    QFETCH(int, sliderValue);
    auto model = fullModel();
    model.vcp[kLedBrightness].maximum = std::uint16_t(maximum);
    model.vcp[kLedBrightness].value = std::uint16_t(value);
    MonitorOnDesk desk(model);
    lw_monitor_settings_dialog dialog;
    QCOMPARE(shown(dialog, "monitor_settings_led_on_off_widget"), onOff);
    QCOMPARE(shown(dialog, "monitor_settings_led_brightness_widget"), !onOff);
    // The on and off row carries -1 in both slider columns, which no slider here could match, so
    // the slider is checked only where it is the control on show.
    if (!onOff) {
        QSlider *slider = brightnessSlider(dialog);
        // Even with a single possible value, as for maximum 0 or 1, the slider stays enabled. A
        // level with maximum 1 is treated differently: its controls are disabled.
        QVERIFY(slider->isEnabled());
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), sliderMaximum);
        QCOMPARE(slider->value(), sliderValue);
    }
    QVERIFY(desk.writes().empty());
}

void TestMonitorSettingsDialog::brightnessMaximumTwoShowsOnOffRadios_data()
{
    QTest::addColumn<unsigned int>("value");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<unsigned int>("written");
    // The monitor counts 1 as on and 2 as off, so the row that opens with 2 has the off radio
    // checked, and clicking on must write 1.
    QTest::newRow("off") << 2u << "monitor_settings_LED_off_radioButton"
                         << "monitor_settings_LED_on_radioButton" << 1u;
    QTest::newRow("on") << 1u << "monitor_settings_LED_on_radioButton"
                        << "monitor_settings_LED_off_radioButton" << 2u;
}

void TestMonitorSettingsDialog::brightnessMaximumTwoShowsOnOffRadios()
{
    QFETCH(unsigned int, value);
    QFETCH(QString, checked);
    QFETCH(QString, clicked);
    QFETCH(unsigned int, written);
    auto model = fullModel();
    model.vcp[kLedBrightness].maximum = 2;
    model.vcp[kLedBrightness].value = std::uint16_t(value);
    MonitorOnDesk desk(model);
    lw_monitor_settings_dialog dialog;
    QVERIFY(shown(dialog, "monitor_settings_led_on_off_widget"));
    QVERIFY(!shown(dialog, "monitor_settings_led_brightness_widget"));
    QVERIFY(radio(dialog, qPrintable(checked))->isChecked());
    QVERIFY(desk.writes().empty());

    radio(dialog, qPrintable(clicked))->click();
    QCOMPARE(desk.vcp(kLedBrightness), written);
    // One click toggles two radios, the clicked one on and the other off. The list must still hold
    // a single write, so only one of the two changes may reach the monitor.
    QCOMPARE(desk.writes(), (Writes {{kLedBrightness, written}}));
}

void TestMonitorSettingsDialog::everyChangeIsWrittenAtOnce()
{
    MonitorOnDesk desk(fullModel());
    lw_monitor_settings_dialog dialog;
    // Moving a slider from code emits valueChanged just as dragging it does, so this takes the
    // same path as a user's change.
    brightnessSlider(dialog)->setValue(5);
    QCOMPARE(desk.vcp(kLedBrightness), 5u);
    radio(dialog, "monitor_settings_LED_color_blue_radioButton")->click();
    QCOMPARE(desk.vcp(kLedColor), 2u);
    radio(dialog, "monitor_settings_LED_color_green_radioButton")->click();
    QCOMPARE(desk.vcp(kLedColor), 1u);

    veltronaBox(dialog)->click();
    QCOMPARE(desk.vcp(kVeltrona), 2u);
    QVERIFY(levelControlsEnabled(dialog));
    levelSlider(dialog)->setValue(3);
    QCOMPARE(desk.vcp(kLevel), 3u);
    veltronaBox(dialog)->click();
    QCOMPARE(desk.vcp(kVeltrona), 1u);
    QVERIFY(!levelControlsEnabled(dialog));

    // The comparison covers order and number as well as values. Turning Veltrona on or off adds
    // only its own entry: the level is not written again, although its controls are enabled and
    // disabled with it.
    QCOMPARE(desk.writes(),
             (Writes {{kLedBrightness, 5},
                      {kLedColor, 2},
                      {kLedColor, 1},
                      {kVeltrona, 2},
                      {kLevel, 3},
                      {kVeltrona, 1}}));
    // Six writes have reached the monitor and none is stored yet. Storing is a separate step that
    // waits for the dialog's buttons.
    QCOMPARE(desk.saves(), 0);
}

void TestMonitorSettingsDialog::colourOrVeltronaOutsideTheirValuesAreWrittenAtOpening()
{
    // A colour other than green reads as blue, and Veltrona other than off
    // as on; the controls' own writes make the monitor agree.
    auto model = fullModel();
    // Both settings use 1 and 2, so 0 is outside their values. The dialog shows each as its second
    // choice and writes 2 for it.
    model.vcp[kLedColor].value = 0;
    model.vcp[kVeltrona].value = 0;
    MonitorOnDesk desk(model);
    lw_monitor_settings_dialog dialog;
    QVERIFY(radio(dialog, "monitor_settings_LED_color_blue_radioButton")->isChecked());
    QVERIFY(veltronaBox(dialog)->isChecked());
    QVERIFY(levelControlsEnabled(dialog));
    // Colour comes before Veltrona here, while Cancel restores Veltrona before colour. Brightness
    // and level opened within their ranges and must not appear.
    QCOMPARE(desk.writes(), (Writes {{kLedColor, 2}, {kVeltrona, 2}}));
}

void TestMonitorSettingsDialog::okStoresOnlyWhatChanged_data()
{
    QTest::addColumn<bool>("colourThereAndBack");
    QTest::addColumn<bool>("level");
    QTest::addColumn<int>("saves");
    QTest::newRow("nothing") << false << false << 0;
    // The colour goes from 1 to 2 and back to 1, which makes two live writes but no difference
    // from the opening value. What counts for storing is where a setting ends, not whether it was
    // touched.
    QTest::newRow("colour changed and back") << true << false << 0;
    QTest::newRow("level changed") << false << true << 1;
    // However many settings differ, OK stores once.
    QTest::newRow("both") << true << true << 1;
}

void TestMonitorSettingsDialog::okStoresOnlyWhatChanged()
{
    QFETCH(bool, colourThereAndBack);
    QFETCH(bool, level);
    QFETCH(int, saves);
    MonitorOnDesk desk(fullModel());
    lw_monitor_settings_dialog dialog;
    if (colourThereAndBack) {
        radio(dialog, "monitor_settings_LED_color_blue_radioButton")->click();
        radio(dialog, "monitor_settings_LED_color_green_radioButton")->click();
    }
    if (level) {
        // This click changes Veltrona from 1 to 2 as well, so the rows with a level change end
        // with two settings different and still expect one save.
        veltronaBox(dialog)->click();
        levelSlider(dialog)->setValue(4);
    }
    clickButtonBox(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(desk.saves(), saves);
    // OK leaves the live value in place: 4 where the level was moved, otherwise the 2 that
    // base-full opened with.
    QCOMPARE(desk.vcp(kLevel), level ? 4u : 2u);
}

void TestMonitorSettingsDialog::cancelWritesTheOpeningValuesBackAndStores()
{
    MonitorOnDesk desk(fullModel());
    lw_monitor_settings_dialog dialog;
    changeAll(dialog);
    // Clearing the log drops the live writes of changeAll, so the list compared below holds only
    // what Cancel itself sends.
    desk.fx.log.clear();
    clickButtonBox(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The order is part of the expectation: Veltrona, level, colour, brightness. Each entry
    // carries the value read at opening, for example level 2 after it had been moved to 4.
    QCOMPARE(desk.writes(),
             (Writes {{kVeltrona, 1}, {kLevel, 2}, {kLedColor, 1}, {kLedBrightness, 3}}));
    // The restored values are stored as well, once for all four.
    QCOMPARE(desk.saves(), 1);
    for (auto [code, value] : {std::pair {kLedBrightness, 3u}, std::pair {kLedColor, 1u},
                               std::pair {kVeltrona, 1u}, std::pair {kLevel, 2u}})
        QCOMPARE(desk.vcp(code), value);
}

void TestMonitorSettingsDialog::cancelWithoutChangesWritesNothing()
{
    MonitorOnDesk desk(fullModel());
    lw_monitor_settings_dialog dialog;
    // Brightness goes from 3 to 4 and back to 3. Cancel compares with the opening value, finds no
    // difference and has nothing to restore or store.
    brightnessSlider(dialog)->setValue(4);
    brightnessSlider(dialog)->setValue(3);
    desk.fx.log.clear();
    clickButtonBox(dialog, QDialogButtonBox::Cancel);
    QVERIFY(desk.writes().empty());
    QCOMPARE(desk.saves(), 0);
}

void TestMonitorSettingsDialog::escapeAndCloseLeaveChangesLiveAndUnstored_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    QTest::newRow("close control") << QStringLiteral("close");
}

void TestMonitorSettingsDialog::escapeAndCloseLeaveChangesLiveAndUnstored()
{
    QFETCH(QString, how);
    MonitorOnDesk desk(fullModel());
    lw_monitor_settings_dialog dialog;
    // Unlike most tests here, this one needs a real visible window: it has to be closed as a user
    // would close it, and the isVisible check afterwards would prove nothing had it never been
    // shown.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    radio(dialog, "monitor_settings_LED_color_blue_radioButton")->click();
    // Veltrona is off in base-full, so the level slider is disabled. That stops the user but not
    // setValue, and the 4 still reaches the monitor.
    levelSlider(dialog)->setValue(4);
    desk.fx.log.clear();
    closeWithoutAccepting(dialog, how);
    QVERIFY(!dialog.isVisible());
    // Escape and the close control end with the same result code as the Cancel button, yet only
    // the button restores. Code that restored on every rejection would break this test.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(desk.writes().empty());
    QCOMPARE(desk.saves(), 0);
    QCOMPARE(desk.vcp(kLedColor), 2u);
    QCOMPARE(desk.vcp(kLevel), 4u);
}

void TestMonitorSettingsDialog::settingsTheMonitorDoesNotAnswer()
{
    // A Kalvo offers none of the four.
    MonitorOnDesk desk(desktest::loadModel("kalvo.json"));
    lw_monitor_settings_dialog dialog;
    QVERIFY(!shown(dialog, "monitor_settings_led_on_off_widget"));
    QVERIFY(!brightnessSlider(dialog)->isEnabled());
    for (const char *name :
         {"monitor_settings_LED_brightness_label", "monitor_settings_LED_brightness_off_label",
          "monitor_settings_LED_brightness_max_label", "monitor_settings_LED_color_label"})
        QVERIFY2(!child<QWidget>(dialog, name)->isEnabled(), name);
    QVERIFY(!radio(dialog, "monitor_settings_LED_color_green_radioButton")->isEnabled());
    QVERIFY(!radio(dialog, "monitor_settings_LED_color_blue_radioButton")->isEnabled());
    // Veltrona's box is hidden when the monitor does not offer it, whereas the LED and level
    // controls stay in place and are disabled.
    QVERIFY(!shown(dialog, "monitor_settings_use_veltrona_checkBox"));
    QVERIFY(!levelControlsEnabled(dialog));

    // Nothing is written or restored for them, whatever the controls do.
    brightnessSlider(dialog)->setValue(7);
    // click() does nothing on a disabled button, so setChecked is used to force the change
    // through. setValue on the slider works whether it is enabled or not.
    radio(dialog, "monitor_settings_LED_color_blue_radioButton")->setChecked(true);
    clickButtonBox(dialog, QDialogButtonBox::Cancel);
    QVERIFY(desk.writes().empty());
    QCOMPARE(desk.saves(), 0);
}

void TestMonitorSettingsDialog::levelWithMaximumOneIsNotASetting()
{
    auto model = fullModel();
    model.vcp[kLevel].maximum = 1;
    model.vcp[kLevel].value = 1;
    // Veltrona starts on, so the disabled level controls below can only come from the level's
    // maximum of 1 and not from Veltrona being off.
    model.vcp[kVeltrona].value = 2;
    MonitorOnDesk desk(model);
    lw_monitor_settings_dialog dialog;
    QVERIFY(veltronaBox(dialog)->isChecked());
    QVERIFY(!levelControlsEnabled(dialog));
    // Turning Veltrona off and on leaves the level controls alone.
    veltronaBox(dialog)->click();
    veltronaBox(dialog)->click();
    QVERIFY(!levelControlsEnabled(dialog));
    // The slider is moved so that Cancel would have something to restore if the dialog took the
    // level for a setting. The write list at the end must hold no level entry.
    levelSlider(dialog)->setValue(0);
    // This third click takes Veltrona from on through off and on to off again. It now differs from
    // its opening 2, which is the one value Cancel has to write back.
    veltronaBox(dialog)->click();
    desk.fx.log.clear();
    clickButtonBox(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(desk.writes(), (Writes {{kVeltrona, 2}}));
}

void TestMonitorSettingsDialog::failedWriteKeepsTheLastValueTheMonitorTook()
{
    MonitorOnDesk desk(fullModel());
    lw_monitor_settings_dialog dialog;
    // Refusal starts after the dialog has opened and covers the colour code alone, so the opening
    // values are read normally.
    monitortest::refuseWrites(*desk.sim, kLedColor);
    radio(dialog, "monitor_settings_LED_color_blue_radioButton")->click();
    QCOMPARE(desk.vcp(kLedColor), 1u);
    // The dialog still holds green as the colour: nothing to store or restore.
    clickButtonBox(dialog, QDialogButtonBox::Ok);
    QCOMPARE(desk.saves(), 0);
    // The log has not been cleared since the click, so this also shows that the refused write is
    // not listed among the writes.
    QVERIFY(desk.writes().empty());
}

void TestMonitorSettingsDialog::withoutMonitorNothingIsWritten()
{
    MonitorOnDesk desk(fullModel());
    // There are two ways to have no monitor: no target display at all in the first pass, and a
    // target display newly constructed with nothing set in the second.
    for (bool display : {false, true}) {
        CTargetDisplay empty;
        desk.control.targetDisplay = display ? &empty : nullptr;
        lw_monitor_settings_dialog dialog;
        // With nothing to read, the sliders have the ranges 16 and 5. The 5 and 4 that changeAll
        // sets fit within them, so both sliders really move.
        QCOMPARE(brightnessSlider(dialog)->maximum(), 16);
        QCOMPARE(levelSlider(dialog)->maximum(), 5);
        changeAll(dialog);
        child<QCheckBox>(dialog, "monitor_settings_show_testpattern_checkBox")->click();
        clickButtonBox(dialog, QDialogButtonBox::Cancel);
    }
    // This looks at the log's requests and not just at writes(), over both passes together, as the
    // log is never cleared in between.
    QVERIFY(desk.fx.log.requests().empty());
    QCOMPARE(desk.saves(), 0);
}

void TestMonitorSettingsDialog::whiteBackgroundOnTheTargetDisplayOnly()
{
    // The target is the second of the two screens listed below, and its rectangle matches that
    // entry. A pattern placed at the origin would be on the wrong screen.
    MonitorOnDesk desk(fullModel(), 1, QRect(1920, 0, 1920, 1080));
    CTestPatternManager manager;
    // The screen list is supplied by the test, so the result does not depend on the displays of
    // the machine it runs on.
    manager.setDesktopScreens([] {
        return QList<QRect> {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
    });
    desk.control.testPatternManager = &manager;
    QWidget owner;
    {
        // The inner block ends the dialog's life while the manager lives on. The pattern is
        // visible at that moment, so the check after the block shows that destroying the dialog
        // hides it.
        lw_monitor_settings_dialog dialog(&owner);
        QCheckBox *white = child<QCheckBox>(dialog, "monitor_settings_show_testpattern_checkBox");
        white->click();
        // Two screens are listed, but only the target gets a window.
        QCOMPARE(manager.windows().size(), 1);
        lw_test_pattern_dialog *window = manager.windows().constFirst();
        QCOMPARE(window->pos(), QPoint(1920, 0));
        QCOMPARE(window->size(), QSize(1920, 1080));
        QCOMPARE(window->patternWidget()->testPattern(), 5);
        // The pattern window belongs to the dialog's parent, not to the dialog itself.
        QCOMPARE(window->parentWidget(), &owner);
        white->click();
        QVERIFY(!manager.isVisible());
        white->click();
        QVERIFY(manager.isVisible());
    }
    QVERIFY(!manager.isVisible());
    QVERIFY(desk.writes().empty());
}

void TestMonitorSettingsDialog::everyModelOffersWhatItsClassHas_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ledColour");
    QTest::addColumn<LedBrightness>("ledBrightness");
    QTest::addColumn<bool>("veltrona");
    QTest::addColumn<bool>("level");
    const QDir models(QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models"));
    // The rows come from the model files found when the test runs, so a new file is tested without
    // a change here. Its type must then agree with offerOfType.
    for (const QString &file : models.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        const auto model = desktest::loadModel(file.toLatin1().constData());
        // toInt gives 0 for a value that is absent, so a file without a display type is skipped
        // below like one that states 0.
        const int type = model.expect.value(QLatin1String("displayType")).toInt();
        if (type == 0)
            continue; // another maker's: no monitor object to open the dialog on
        const Offer o = offerOfType(type);
        QTest::newRow(qPrintable(file))
            << file << o.ledColour << o.ledBrightness << o.veltrona << o.level;
    }
}

// Each setting offered is shown, takes a change at once and is stored with
// OK; each one not offered stays disabled or hidden.
void TestMonitorSettingsDialog::everyModelOffersWhatItsClassHas()
{
    QFETCH(QString, file);
    QFETCH(bool, ledColour);
    QFETCH(LedBrightness, ledBrightness);
    QFETCH(bool, veltrona);
    QFETCH(bool, level);
    MonitorOnDesk desk(desktest::loadModel(file.toLatin1().constData()));
    lw_monitor_settings_dialog dialog;

    QRadioButton *green = radio(dialog, "monitor_settings_LED_color_green_radioButton");
    QRadioButton *blue = radio(dialog, "monitor_settings_LED_color_blue_radioButton");
    QCOMPARE(green->isEnabled(), ledColour);
    QCOMPARE(blue->isEnabled(), ledColour);
    // Both conditions are needed. A monitor with no LED brightness still shows the slider's widget
    // but disabled, and one with on and off hides the widget.
    QCOMPARE(shown(dialog, "monitor_settings_led_brightness_widget")
                 && brightnessSlider(dialog)->isEnabled(),
             ledBrightness == LedBrightness::Level);
    QCOMPARE(shown(dialog, "monitor_settings_led_on_off_widget"),
             ledBrightness == LedBrightness::OnOff);
    QCOMPARE(shown(dialog, "monitor_settings_use_veltrona_checkBox"), veltrona);
    // The level controls are enabled only while Veltrona is on, so it is switched on first where
    // the model opens with it off.
    if (veltrona && !veltronaBox(dialog)->isChecked())
        veltronaBox(dialog)->click();
    QCOMPARE(levelControlsEnabled(dialog), level);

    // The monitor holds each change as it is made.
    if (veltrona)
        QCOMPARE(desk.vcp(kVeltrona), 2u);
    if (ledColour) {
        // Models may open with either colour. Clicking the one already checked would change
        // nothing, so the test picks the other.
        QRadioButton *other = green->isChecked() ? blue : green;
        other->click();
        QCOMPARE(desk.vcp(kLedColor), other == green ? 1u : 2u);
    }
    if (ledBrightness == LedBrightness::Level) {
        QSlider *slider = brightnessSlider(dialog);
        // Setting a slider to its present value emits no signal. At 5 of 5 this goes to 1, and at
        // 3 of 5 it goes to 5, so the value changes wherever the range has more than one.
        slider->setValue(slider->value() == slider->maximum() ? slider->minimum()
                                                              : slider->maximum());
        QCOMPARE(desk.vcp(kLedBrightness), unsigned(slider->value()));
    }
    if (ledBrightness == LedBrightness::OnOff) {
        QRadioButton *on = radio(dialog, "monitor_settings_LED_on_radioButton");
        QRadioButton *off = radio(dialog, "monitor_settings_LED_off_radioButton");
        QRadioButton *other = on->isChecked() ? off : on;
        other->click();
        QCOMPARE(desk.vcp(kLedBrightness), other == on ? 1u : 2u);
    }
    if (level) {
        QSlider *slider = levelSlider(dialog);
        slider->setValue(slider->value() == slider->maximum() ? slider->minimum()
                                                              : slider->maximum());
        QCOMPARE(desk.vcp(kLevel), unsigned(slider->value()));
    }
    // Each class that offers something has at least one setting changed above, so an empty write
    // list has to mean that nothing is offered.
    const bool offered = ledColour || ledBrightness != LedBrightness::None || veltrona || level;
    QCOMPARE(desk.writes().empty(), !offered);
    clickButtonBox(dialog, QDialogButtonBox::Ok);
    // The changes above leave settings away from their opening values, so OK stores, and only once
    // even for the models with all four.
    QCOMPARE(desk.saves(), offered ? 1 : 0);
}

// Widgets need a QApplication, which QTEST_MAIN creates when Qt Widgets is in use. The .moc file
// is included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMonitorSettingsDialog)
#include "tst_monitor_settings_dialog.moc"
