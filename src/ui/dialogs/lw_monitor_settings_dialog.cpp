/*
 * Each control's slot hands its new value to write(), which compares it with a Setting record and
 * calls the matching setter only when they differ. readMonitor() fills those records once, in the
 * constructor, and until then they are unsupported and block writing. When the dialog ends through
 * its buttons, the same records tell onAccept() whether there is anything to store and onReject()
 * which values to put back. Without a target monitor the dialog still opens, but its slots leave
 * the hardware alone.
 */
#include "ui/dialogs/lw_monitor_settings_dialog.h"

#include "display/ddc_monitor.h"
#include "display/target_display.h"
#include "services/master_control_services.h"
#include "ui/calibration/ctest_pattern_manager.h"
#include "ui_lw_monitor_settings_dialog.h"

#include <QButtonGroup>
#include <QSignalBlocker>

namespace {

constexpr unsigned int kLedGreen = 1;
constexpr unsigned int kLedBlue = 2;
constexpr unsigned int kVeltronaOff = 1;
constexpr unsigned int kVeltronaOn = 2;
// The monitor's LED brightness is an on/off switch when its maximum is this.
constexpr unsigned int kOnOffBrightnessMaximum = 2;
// A correction level needs at least two steps to be a choice.
constexpr unsigned int kSmallestLevelMaximum = 2;
constexpr int kWhitePattern = 5;

// Looked up again on each use rather than kept; null when the master control does not exist.
CTargetDisplay *targetDisplay()
{
    return pMasterControl != nullptr ? pMasterControl->GetTargetDisplay() : nullptr;
}

CTestPatternManager *testPatternManager()
{
    return pMasterControl != nullptr ? pMasterControl->GetTestPatternManager() : nullptr;
}

} // namespace

lw_monitor_settings_dialog::lw_monitor_settings_dialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LW_monitor_settings_dialogClass>())
{
    // This also connects the on_..._toggled, on_..._valueChanged and on_..._stateChanged slots by
    // name, so they are live before readMonitor() sets any control.
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this,
            &lw_monitor_settings_dialog::onAccept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this,
            &lw_monitor_settings_dialog::onReject);
    // The button ids are the brightness values themselves, so a clicked id can be written to the
    // monitor without translation.
    m_powerLEDOnOff = new QButtonGroup(this);
    m_powerLEDOnOff->addButton(ui->monitor_settings_LED_off_radioButton, kLedOff);
    m_powerLEDOnOff->addButton(ui->monitor_settings_LED_on_radioButton, kLedOn);
    connect(m_powerLEDOnOff, &QButtonGroup::idClicked, this,
            &lw_monitor_settings_dialog::powerLEDOnOffButtonGroup_buttonClicked);

    // The monitor object is borrowed from the target display; the dialog does not delete it.
    if (CTargetDisplay *display = targetDisplay())
        m_monitor = display->pDDCMonitor;
    if (m_monitor != nullptr)
        readMonitor();

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The window keeps to its size hint, so the rows that readMonitor() hides leave no gap.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    raise();
}

// Runs however the dialog was ended, so a pattern switched on here does not outlive it.
lw_monitor_settings_dialog::~lw_monitor_settings_dialog()
{
    if (CTestPatternManager *manager = testPatternManager())
        manager->close();
}

// A getter that returns non-zero leaves its record unsupported and its controls hidden or
// disabled, and write() then ignores that setting. Each record is filled before its control is
// set, so that a slot triggered by the control compares with the value just read.
void lw_monitor_settings_dialog::readMonitor()
{
    QSlider *brightness = ui->monitor_settings_LED_brightness_horizontalSlider;
    QSlider *level = ui->monitor_settings_veltrona_level_horizontalSlider;
    // Setting a range can move a slider and emit valueChanged. With a brightness of 60 and a
    // slider standing at 0, setRange(1, 100) would move it to 1 and write 1 to the monitor before
    // setValue(60) put it right.
    const QSignalBlocker blockBrightness(brightness);
    const QSignalBlocker blockLevel(level);

    unsigned int value = 0;
    unsigned int maximum = 0;
    if (m_monitor->GetPowerLEDBrightness(&value, &maximum) != 0) {
        ui->monitor_settings_led_on_off_widget->hide();
        brightness->setEnabled(false);
        ui->monitor_settings_LED_brightness_label->setEnabled(false);
        ui->monitor_settings_LED_brightness_off_label->setEnabled(false);
        ui->monitor_settings_LED_brightness_max_label->setEnabled(false);
    } else {
        m_ledBrightness = {true, value, value};
        // With a maximum of 2 the value is a switch, so the radios replace the slider. Blocking
        // the group stops idClicked while click() still marks the radio. For a value other than 1
        // or 2, button() gives null and no radio is clicked.
        if (maximum == kOnOffBrightnessMaximum) {
            ui->monitor_settings_led_on_off_widget->show();
            ui->monitor_settings_led_brightness_widget->hide();
            const QSignalBlocker blockGroup(m_powerLEDOnOff);
            if (QAbstractButton *radio = m_powerLEDOnOff->button(int(value)))
                radio->click();
        } else {
            ui->monitor_settings_led_on_off_widget->hide();
            brightness->setRange(1, int(maximum));
            brightness->setValue(int(value));
        }
    }

    if (m_monitor->GetPowerLEDColor(&value) != 0) {
        ui->monitor_settings_LED_color_green_radioButton->setEnabled(false);
        ui->monitor_settings_LED_color_blue_radioButton->setEnabled(false);
        ui->monitor_settings_LED_color_label->setEnabled(false);
    } else {
        // Has to come before the radios: for green or blue the toggled slot then finds the value
        // equal to the current one and sends nothing.
        m_ledColor = {true, value, value};
        // The radios' slots are live: a colour other than green or blue is
        // written back as blue.
        if (value == kLedGreen)
            ui->monitor_settings_LED_color_green_radioButton->setChecked(true);
        else
            ui->monitor_settings_LED_color_blue_radioButton->setChecked(true);
    }

    if (m_monitor->GetVeltronaOnOff(&value) != 0) {
        ui->monitor_settings_use_veltrona_checkBox->hide();
    } else {
        m_veltronaOnOff = {true, value, value};
        ui->monitor_settings_use_veltrona_checkBox->setChecked(value != kVeltronaOff);
    }

    // The maximum is looked at only after a successful read, so one left over from the brightness
    // read cannot count. If this branch is taken, the level stays unsupported and the check box
    // will not enable its slider later.
    if (m_monitor->GetVeltronaLevel(&value, &maximum) != 0 || maximum < kSmallestLevelMaximum) {
        EnableVeltronaSlider(false);
    } else {
        m_veltronaLevel = {true, value, value};
        level->setRange(1, int(maximum));
        level->setValue(int(value));
        // Needs the on/off record from the step above. A monitor that has a level but no switch
        // keeps the slider enabled.
        EnableVeltronaSlider(!m_veltronaOnOff.supported || m_veltronaOnOff.current != kVeltronaOff);
    }
}

void lw_monitor_settings_dialog::EnableVeltronaSlider(bool enable)
{
    ui->monitor_settings_veltrona_level_horizontalSlider->setEnabled(enable);
    ui->monitor_settings_veltrona_level_label->setEnabled(enable);
    ui->monitor_settings_veltrona_level_min_label->setEnabled(enable);
    ui->monitor_settings_veltrona_level_max_label->setEnabled(enable);
}

// The setter receives a pointer, and what the variable holds after the call is recorded as
// current. After a failed call current stays as it was, so changed() goes on describing the last
// value the monitor took.
void lw_monitor_settings_dialog::write(Setting &setting, Setter setter, unsigned int value)
{
    if (m_monitor == nullptr || !setting.supported || value == setting.current)
        return;
    if ((m_monitor->*setter)(&value) == 0)
        setting.current = value;
}

void lw_monitor_settings_dialog::on_monitor_settings_LED_color_green_radioButton_toggled(
    bool checked)
{
    // Choosing one radio toggles both, one off and one on; acting only on the checked one gives a
    // single write per choice.
    if (checked)
        write(m_ledColor, &CDDCMonitor::SetPowerLEDColor, kLedGreen);
}

void lw_monitor_settings_dialog::on_monitor_settings_LED_color_blue_radioButton_toggled(
    bool checked)
{
    if (checked)
        write(m_ledColor, &CDDCMonitor::SetPowerLEDColor, kLedBlue);
}

void lw_monitor_settings_dialog::on_monitor_settings_LED_brightness_horizontalSlider_valueChanged(
    int value)
{
    write(m_ledBrightness, &CDDCMonitor::SetPowerLEDBrightness, unsigned(value));
}

void lw_monitor_settings_dialog::powerLEDOnOffButtonGroup_buttonClicked(int id)
{
    write(m_ledBrightness, &CDDCMonitor::SetPowerLEDBrightness, unsigned(id));
}

void lw_monitor_settings_dialog::on_monitor_settings_use_veltrona_checkBox_stateChanged(int state)
{
    if (m_monitor == nullptr || !m_veltronaOnOff.supported)
        return;
    const bool checked = state != Qt::Unchecked;
    const unsigned int value = checked ? kVeltronaOn : kVeltronaOff;
    // Also ends the call that readMonitor() causes by ticking the box for a monitor that is
    // already on.
    if (value == m_veltronaOnOff.current)
        return;
    // Without a readable level the row stays disabled, as readMonitor() left it.
    if (m_veltronaLevel.supported)
        EnableVeltronaSlider(checked);
    write(m_veltronaOnOff, &CDDCMonitor::SetVeltronaOnOff, value);
}

void lw_monitor_settings_dialog::on_monitor_settings_veltrona_level_horizontalSlider_valueChanged(
    int value)
{
    write(m_veltronaLevel, &CDDCMonitor::SetVeltronaLevel, unsigned(value));
}

void lw_monitor_settings_dialog::on_monitor_settings_show_testpattern_checkBox_stateChanged(
    int state)
{
    CTestPatternManager *manager = testPatternManager();
    CTargetDisplay *display = targetDisplay();
    if (m_monitor == nullptr || manager == nullptr || display == nullptr)
        return;
    // The pattern appears on the screen of the target display, which need not be the one showing
    // this dialog.
    if (state != Qt::Unchecked)
        manager->show_display(display->GetMonitorData().screenIndex, false, kWhitePattern,
                              parentWidget());
    else
        manager->close();
}

void lw_monitor_settings_dialog::onAccept()
{
    // changed() compares the opening value with the current one, so a level moved from 50 to 70
    // and back to 50 stores nothing. A failed store is ignored and the dialog closes all the same.
    if (m_monitor != nullptr
        && (m_veltronaOnOff.changed() || m_veltronaLevel.changed() || m_ledColor.changed()
            || m_ledBrightness.changed()))
        (void)m_monitor->SaveCurrentSettings();
    accept();
}

// Connected to the button box only. Escape and the close control reach QDialog::reject() directly
// and so skip this restore.
void lw_monitor_settings_dialog::onReject()
{
    if (m_monitor != nullptr) {
        bool written = false;
        const auto restore = [&](const Setting &setting, Setter setter) {
            if (!setting.changed())
                return;
            // A copy, because the setter takes a pointer to a value it may change, and the opening
            // value is const here.
            unsigned int value = setting.opening;
            (void)(m_monitor->*setter)(&value);
            written = true;
        };
        restore(m_veltronaOnOff, &CDDCMonitor::SetVeltronaOnOff);
        restore(m_veltronaLevel, &CDDCMonitor::SetVeltronaLevel);
        restore(m_ledColor, &CDDCMonitor::SetPowerLEDColor);
        restore(m_ledBrightness, &CDDCMonitor::SetPowerLEDBrightness);
        // The store follows all the restores, so one call covers them, and it is left out when
        // nothing had changed.
        if (written)
            (void)m_monitor->SaveCurrentSettings();
    }
    reject();
}
