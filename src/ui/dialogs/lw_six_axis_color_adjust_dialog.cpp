/*
 * One row of six sliders and six spin boxes serves three controls of the monitor (hue, saturation
 * and offset), and the radio buttons choose which of them it shows. A slider holds the raw monitor
 * value and its spin box the distance from the control's neutral value. Changes from either widget
 * reach the monitor through the slider's slot, which records them in the Control on success. The
 * constructor reads the monitor first, then wires the widgets, then clicks the hue radio to fill
 * them. OK has the monitor store the changes; Cancel writes the original values back and stores
 * those.
 */
#include "ui/dialogs/lw_six_axis_color_adjust_dialog.h"

#include "display/ddc_monitor.h"
#include "display/target_display.h"
#include "services/master_control_services.h"
#include "ui/dialogs/monitor_operation.h"
#include "ui/dialogs/wait_cursor.h"
#include "ui_lw_six_axis_color_adjust_dialog.h"

#include <QSignalBlocker>

#include <cmath>

namespace {

// A template for showMode(), which puts the left, middle and right colours in place of %1, %2 and
// %3.
const char kSliderStyle[] =
    "QSlider::groove:horizontal {border: 1px solid #bbb;               background: "
    "qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,                                         stop: "
    "0 %1, stop: 0.5 %2, stop: 1 %3); height: 10px;     border-radius: 4px; } "
    "QSlider::handle:horizontal {                     background: qlineargradient(x1:0, y1:0, "
    "x2:1, y2:1,                                                 stop:0 #eee, stop:1 #ccc); "
    "border: 1px solid #777; width: 13px; margin-top: -2px; margin-bottom: -2px; border-radius: "
    "4px; }";

// The colours at the left end, the middle and the right end of each axis'
// slider: a hue runs from one neighbouring axis through its own colour to the
// other, a saturation from pale to full, an offset from dark to full.
struct Gradient
{
    const char *left;
    const char *middle;
    const char *right;
};
// In all three tables the row number is the axis number, the same one that selects the slider and
// goes to the monitor: red, yellow, green, cyan, blue, magenta.
constexpr Gradient kHueColours[] = {
    {"#ff00ff", "#ff0000", "#ffff00"}, {"#ff0000", "#ffff00", "#00ff00"},
    {"#ffff00", "#00ff00", "#00ffff"}, {"#00ff00", "#00ffff", "#0000ff"},
    {"#00ffff", "#0000ff", "#ff00ff"}, {"#0000ff", "#ff00ff", "#ff0000"},
};
constexpr Gradient kSaturationColours[] = {
    {"#ff8080", "#ff4040", "#ff0000"}, {"#ffff80", "#ffff40", "#ffff00"},
    {"#80ff80", "#40ff40", "#00ff00"}, {"#80ffff", "#40ffff", "#00ffff"},
    {"#8080ff", "#4040ff", "#0000ff"}, {"#ff80ff", "#ff40ff", "#ff00ff"},
};
constexpr Gradient kOffsetColours[] = {
    {"#800000", "#c00000", "#ff0000"}, {"#808000", "#c0c000", "#ffff00"},
    {"#008000", "#00c000", "#00ff00"}, {"#008080", "#00c0c0", "#00ffff"},
    {"#000080", "#0000c0", "#0000ff"}, {"#800080", "#c000c0", "#ff00ff"},
};

// Half the maximum, halves going up.
int halfOf(unsigned int maximum)
{
    // A maximum of 255 gives trunc(128.0) = 128, and 100 gives trunc(50.5) = 50.
    return int(std::trunc(maximum * 0.5 + 0.5));
}

} // namespace

lw_six_axis_color_adjust_dialog::lw_six_axis_color_adjust_dialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ui_lw_six_axis_color_adjust_dialog>())
{
    const WaitCursor cursor;
    ui->setupUi(this);
    // With its setter stored in each Control, writing, resetting and restoring can treat the three
    // alike.
    m_hue.write = &CDDCMonitor::SetSixAxisColorHueValue;
    m_saturation.write = &CDDCMonitor::SetSixAxisColorSaturationValue;
    m_offset.write = &CDDCMonitor::SetSixAxisColorOffsetValue;

    if (pMasterControl != nullptr && pMasterControl->GetTargetDisplay() != nullptr)
        m_monitor = pMasterControl->GetTargetDisplay()->pDDCMonitor;
    if (m_monitor != nullptr)
        readSettings();

    // Slider and spin box i belong to axis i. The arrays must be filled before the click on the
    // hue radio below, because update_ui() and axisOf() go through them.
    sliders = {ui->horizontalSlider_1, ui->horizontalSlider_2, ui->horizontalSlider_3,
               ui->horizontalSlider_4, ui->horizontalSlider_5, ui->horizontalSlider_6};
    spinBoxes = {ui->spinBox_1, ui->spinBox_2, ui->spinBox_3,
                 ui->spinBox_4, ui->spinBox_5, ui->spinBox_6};
    for (unsigned int i = 0; i < kAxes; ++i) {
        connect(sliders[i], &QSlider::valueChanged, this,
                &lw_six_axis_color_adjust_dialog::valueChanged);
        connect(spinBoxes[i], &QSpinBox::valueChanged, this,
                &lw_six_axis_color_adjust_dialog::spinBoxValueChanged);
    }

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Needed before the click, which runs showMode() and so loads the values and colours of the
    // first mode.
    sliderStyleTemplate = QString::fromLatin1(kSliderStyle);
    ui->hue_radioButton->click();

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this,
            &lw_six_axis_color_adjust_dialog::onAccept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this,
            &lw_six_axis_color_adjust_dialog::onReject);
}

lw_six_axis_color_adjust_dialog::~lw_six_axis_color_adjust_dialog() = default;

// On an early return settingsRead stays false: update_ui() then disables the widgets, and neither
// OK nor Cancel sends anything.
void lw_six_axis_color_adjust_dialog::readSettings()
{
    // The monitor may need its calibration-engine mode before it answers
    // the six-axis codes; the switch is not undone.
    (void)m_monitor->EnableLumenvaleEngineModeIfNecessary();
    // The master control is known to exist here, since m_monitor was obtained through it.
    if (RunMonitorOperation(this, pMasterControl->GetTargetDisplay(),
                            MonitorOperationProgressDialog::ReadSettings)
        != 0)
        return;
    // The results of single reads are ignored; offered() decides later which axes can be used.
    for (unsigned int i = 0; i < kAxes; ++i) {
        (void)m_monitor->GetSixAxisColorHueValue(i, m_hue.original[i], m_hue.maximum[i]);
        (void)m_monitor->GetSixAxisColorSaturationValue(i, m_saturation.original[i],
                                                        m_saturation.maximum[i]);
        (void)m_monitor->GetSixAxisColorOffsetValue(i, m_offset.original[i], m_offset.maximum[i]);
    }
    // Both copies start equal, so the dialog opens with nothing to store or restore.
    for (Control *c : {&m_hue, &m_saturation, &m_offset})
        c->current = c->original;
    // The neutral values come from the red axis; where the monitor does not
    // offer red's control, from the first axis that has it, so that the
    // others are not measured from 0.
    const auto neutral = [](const Control &c) {
        // If red is not offered and yellow has a maximum of 255, the neutral value is 128 for all
        // six axes. With no axis offered it is 0.
        for (unsigned int i = 0; i < kAxes; ++i) {
            if (c.offered(i))
                return halfOf(c.maximum[i]);
        }
        return 0;
    };
    // Saturation is counted from 0, so its spin boxes show the raw value.
    m_saturation.neutral = 0;
    settingsRead = true;
    m_hue.neutral = neutral(m_hue);
    m_offset.neutral = neutral(m_offset);
}

// Returns a reference to the stored Control, so what writeValue() records through it is kept when
// the mode changes.
lw_six_axis_color_adjust_dialog::Control &lw_six_axis_color_adjust_dialog::control(Mode mode)
{
    switch (mode) {
    case Mode::Saturation:
        return m_saturation;
    case Mode::Offset:
        return m_offset;
    case Mode::Hue:
        break;
    }
    return m_hue;
}

bool lw_six_axis_color_adjust_dialog::have_settings_changed() const
{
    // Since only readSettings() sets the flag, and it runs only with a monitor, a true result also
    // tells onAccept() and onReject() that m_monitor is not null.
    if (!settingsRead)
        return false;
    for (unsigned int i = 0; i < kAxes; ++i) {
        if (m_hue.changed(i) || m_saturation.changed(i) || m_offset.changed(i))
            return true;
    }
    return false;
}

// With a neutral value of 128, a current 140 gives 12 and 100 gives -28; the cast to int comes
// first because unsigned subtraction would wrap. An axis that is not offered gives 0, and an axis
// number out of range returns -1 with value untouched.
int lw_six_axis_color_adjust_dialog::Control::offsetValue(unsigned int axis, int &value) const
{
    if (axis >= kAxes)
        return -1;
    value = offered(axis) ? int(current[axis]) - neutral : 0;
    return 0;
}

int lw_six_axis_color_adjust_dialog::GetSixAxisColorHueOffsetValue(unsigned int axis, int &value)
{
    return m_hue.offsetValue(axis, value);
}

int lw_six_axis_color_adjust_dialog::GetSixAxisColorSaturationOffsetValue(unsigned int axis,
                                                                          int &value)
{
    return m_saturation.offsetValue(axis, value);
}

int lw_six_axis_color_adjust_dialog::GetSixAxisColorOffsetOffsetValue(unsigned int axis, int &value)
{
    return m_offset.offsetValue(axis, value);
}

// Shows the stored values of the current mode without sending anything to the monitor.
void lw_six_axis_color_adjust_dialog::update_ui()
{
    if (!settingsRead) {
        for (unsigned int i = 0; i < kAxes; ++i) {
            sliders[i]->setEnabled(false);
            spinBoxes[i]->setEnabled(false);
        }
        return;
    }
    const Control &c = control(m_mode);
    for (unsigned int i = 0; i < kAxes; ++i) {
        const bool offered = c.offered(i);
        if (offered) {
            const int maximum = int(c.maximum[i]);
            const int value = int(c.current[i]);
            {
                // m_mode has already changed when this runs. Going from a hue of 200 to an offset
                // with a maximum of 100, setMaximum() would clamp the slider to 100, and its
                // signal would write that 100 as the offset.
                const QSignalBlocker block(sliders[i]);
                sliders[i]->setMaximum(maximum);
                sliders[i]->setValue(value);
            }
            const QSignalBlocker block(spinBoxes[i]);
            // A maximum of 255 and a neutral value of 128 give a range of -128 to 127, in which a
            // raw 140 shows as 12.
            spinBoxes[i]->setMaximum(maximum - c.neutral);
            spinBoxes[i]->setMinimum(-c.neutral);
            spinBoxes[i]->setValue(value - c.neutral);
        }
        // An axis that is not offered keeps the numbers of the previous mode and is only disabled.
        sliders[i]->setEnabled(offered);
        spinBoxes[i]->setEnabled(offered);
    }
}

void lw_six_axis_color_adjust_dialog::showMode(Mode mode)
{
    // Set before update_ui(), which picks its Control by it.
    m_mode = mode;
    update_ui();
    const Gradient *colours = mode == Mode::Hue ? kHueColours
        : mode == Mode::Saturation              ? kSaturationColours
                                                : kOffsetColours;
    for (unsigned int i = 0; i < kAxes; ++i)
        sliders[i]->setStyleSheet(sliderStyleTemplate.arg(QLatin1String(colours[i].left),
                                                          QLatin1String(colours[i].middle),
                                                          QLatin1String(colours[i].right)));
}

void lw_six_axis_color_adjust_dialog::on_hue_radioButton_clicked()
{
    showMode(Mode::Hue);
}

void lw_six_axis_color_adjust_dialog::on_saturation_radioButton_clicked()
{
    showMode(Mode::Saturation);
}

void lw_six_axis_color_adjust_dialog::on_offset_radioButton_clicked()
{
    showMode(Mode::Offset);
}

// Gives -1 for an object that is neither, including a null sender when a slot is called directly.
int lw_six_axis_color_adjust_dialog::axisOf(QObject *widget) const
{
    for (unsigned int i = 0; i < kAxes; ++i) {
        if (widget == sliders[i] || widget == spinBoxes[i])
            return int(i);
    }
    return -1;
}

void lw_six_axis_color_adjust_dialog::writeValue(Control &c, unsigned int axis, unsigned int value)
{
    if (m_monitor == nullptr)
        return;
    // Only an accepted write is recorded, so current holds the last value known to have reached
    // the monitor, whatever the slider shows.
    if ((m_monitor->*c.write)(axis, value) == 0)
        c.current[axis] = value;
}

void lw_six_axis_color_adjust_dialog::valueChanged(int value)
{
    const int axis = axisOf(sender());
    if (axis < 0 || sender() != sliders[std::size_t(axis)])
        return;
    Control &c = control(m_mode);
    writeValue(c, unsigned(axis), unsigned(value));
    // With a neutral value of 128, a slider moved to 140 sets the spin box to 12, whose slot sets
    // the slider to 140 again. The slider emits nothing for an unchanged value, so the exchange
    // ends there after one write.
    spinBoxes[std::size_t(axis)]->setValue(value - c.neutral);
}

void lw_six_axis_color_adjust_dialog::spinBoxValueChanged(int value)
{
    const int axis = axisOf(sender());
    if (axis < 0 || sender() != spinBoxes[std::size_t(axis)])
        return;
    // Leaves the write to the slider's slot, so that an entry typed here is sent once.
    sliders[std::size_t(axis)]->setValue(value + control(m_mode).neutral);
}

// Resets all three controls, not just the one on show. The results go into current while the
// originals stay, so Cancel can still undo the reset.
void lw_six_axis_color_adjust_dialog::on_defaults_pushButton_clicked()
{
    for (unsigned int i = 0; i < kAxes; ++i) {
        for (Control *c : {&m_hue, &m_offset, &m_saturation}) {
            if (c->offered(i) && int(c->current[i]) != c->neutral)
                writeValue(*c, i, unsigned(c->neutral));
        }
    }
    // The writes above bypassed the widgets, so the visible mode has to be loaded again.
    update_ui();
}

void lw_six_axis_color_adjust_dialog::onAccept()
{
    if (have_settings_changed())
        (void)m_monitor->SaveCurrentSettings();
    accept();
}

void lw_six_axis_color_adjust_dialog::onReject()
{
    if (have_settings_changed()) {
        for (unsigned int i = 0; i < kAxes; ++i) {
            for (Control *c : {&m_hue, &m_offset, &m_saturation}) {
                // Only values that differ from the original are sent, which spares the monitor up
                // to eighteen writes.
                if (!c->changed(i))
                    continue;
                unsigned int value = c->original[i];
                (void)(m_monitor->*c->write)(i, value);
            }
        }
        (void)m_monitor->SaveCurrentSettings();
    }
    reject();
}
