/*
 * Runs a measuring cycle between the window and a worker thread: takeReading emits a request, the
 * worker answers through results, and the answer is shown and, while the continuous box is
 * checked, followed by the next request after a pause. The busy flag admits one request at a time.
 * Apart from that, one sample colour is edited by spin boxes, hue wheel, brightness slider and
 * colour dialog. Each edit paints the patch and updates other controls, whose change signals can
 * run further slots until the values agree.
 */
#include "ui/calibration/lw_colorimeter_dialog.h"

#include "colour/colour_temperature.h"
#include "display/target_display.h"
#include "measure/sensors/sensor_measure_worker.h"
#include "measure/sensors/target_sensor.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"
#include "ui/calibration/display_units.h"
#include "ui/widgets/my_custom_message_box.h"
#include "ui_lw_colorimeter_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned int kTakingMeasurementText = 703;
// Error boxes on the window's screen, without a countdown.
constexpr int kPlacementOnWindowScreen = 1;
// Colour temperatures shown, in kelvin.
constexpr unsigned int kLowestKelvin = 2500;
constexpr unsigned int kHighestKelvin = 20000;
// The patch is at least this wide on the target display, in centimetres.
constexpr int kPatchWidthCm = 10;

const QString kIdleStatus = QStringLiteral("<font COLOR=\"#ff0000\"> </font>");

// A default record stands in when there is no master control or no target display, so callers need
// no null check; they test the rectangle before they place the window by it.
_MonitorData targetMonitor()
{
    CTargetDisplay *display =
        pMasterControl != nullptr ? pMasterControl->GetTargetDisplay() : nullptr;
    return display != nullptr ? display->GetMonitorData() : _MonitorData();
}

bool validRectangle(const QRect &area)
{
    // A default QRect has its right edge one less than its left, so it is rejected here.
    return area.right() >= area.left();
}

} // namespace

LW_colorimeter_dialog::LW_colorimeter_dialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LW_colorimeter_dialogClass>())
{
    sample_color = QColor(Qt::white);
    // setupUi also connects the slots named after an object and its signal, here the white reset
    // button and the toggle of the sample group box, which is why neither has a connect call
    // below.
    ui->setupUi(this);

    connect(ui->colorimeter_Close_pushButton, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(ui->colorimeter_ColorPicker_pushButton, &QAbstractButton::clicked, this,
            &LW_colorimeter_dialog::onColorPicker_pushButton);
    connect(ui->colorimeter_Single_Measurment_pushButton, &QAbstractButton::clicked, this,
            &LW_colorimeter_dialog::onSingle_Measurment_pushButton);
    connect(ui->colorimeter_Continuous_Measurment_checkBox, &QAbstractButton::clicked, this,
            &LW_colorimeter_dialog::onContinuous_Measurment_checkBox);
    connect(ui->colorimeter_rgb_Red_level_spinbox, &QSpinBox::valueChanged, this,
            &LW_colorimeter_dialog::onrgb_Red_level_spinbox_value_changed);
    connect(ui->colorimeter_rgb_Green_level_spinbox, &QSpinBox::valueChanged, this,
            &LW_colorimeter_dialog::onrgb_Green_level_spinbox_value_changed);
    connect(ui->colorimeter_rgb_Blue_level_spinbox, &QSpinBox::valueChanged, this,
            &LW_colorimeter_dialog::onrgb_Blue_level_spinbox_value_changed);
    connect(ui->color_picker_circle_widget, &LW_color_picker_circle_widget::HueSatChanged, this,
            &LW_colorimeter_dialog::onColorPickerWidgetHueSatChanged);
    connect(ui->custom_white_point_brightness_verticalSlider, &QSlider::valueChanged, this,
            &LW_colorimeter_dialog::onbrightness_slider_value_changed);

    // Through its toggle slot: the frame ends hidden and the patch white.
    ui->groupBox_sample_color->setChecked(true);
    // The signal toggled comes only with a change of state, so checking the box first makes sure
    // that this call runs the slot, whatever state the form starts in.
    ui->groupBox_sample_color->setChecked(false);

    CTargetSensor *owner = pMasterControl != nullptr ? pMasterControl->GetTargetSensor() : nullptr;
    // Read once, and used by the dialog only to learn whether there is a sensor; the measuring is
    // done by the worker. With a null pointer takeReading returns at once and the rest of the
    // window still works.
    sensor = owner != nullptr ? owner->sensor : nullptr;

    onUpdateRGBPickerText();

    const _MonitorData monitor = targetMonitor();
    const QRect area = monitor.desktopRect;
    if (validRectangle(area)) {
        // Centres the window as a whole for now; showEvent places it again by the position of the
        // patch.
        move(area.left() + area.width() / 2 - width() / 2,
             area.top() + area.height() / 2 - height() / 2);
        // The longer side in pixels is paired with the longer side in centimetres, so the scale
        // holds even if the two are reported in different orientations. With 1920 pixels on 48 cm
        // the patch gets 1920 * 10 / 48 = 400 pixels.
        const int pixels = std::max(area.width(), area.height());
        const int centimetres = std::max(monitor.widthCm, monitor.heightCm);
        if (pixels > 0 && centimetres > 0) {
            // The patch is round: as high as it is wide, or the caption and
            // the space around it would squeeze it below its width.
            const int side = pixels * kPatchWidthCm / centimetres;
            ui->measurement_target_widget->setMinimumSize(side, side);
        }
    }

    copy_action = new QAction(tr("&Copy"), this);
    copy_action->setShortcut(QKeySequence(tr("Ctrl+C")));
    // The shortcut needs an action that belongs to the window; the context menu holds it only
    // while it is open.
    addAction(copy_action);
    connect(copy_action, &QAction::triggered, this, &LW_colorimeter_dialog::copyToClipboard);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    busy = false;
    // Created without a parent, because Qt refuses to move an object that has one to another
    // thread. After the move, measure and results cross between the threads as queued calls, so
    // the window keeps handling events during a reading.
    worker = new CSensorMeasureWorker;
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(this, &LW_colorimeter_dialog::measure, worker, &CSensorMeasureWorker::process);
    connect(worker, &CSensorMeasureWorker::results, this, &LW_colorimeter_dialog::results);
    connect(this, &QDialog::finished, worker, &QObject::deleteLater);
    thread.start();
}

LW_colorimeter_dialog::~LW_colorimeter_dialog()
{
    // quit only asks the event loop to end once the current slot returns. The wait is needed
    // because destroying a QThread that is still running aborts the program.
    thread.quit();
    thread.wait();
}

void LW_colorimeter_dialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QRect area = targetMonitor().desktopRect;
    if (!validRectangle(area))
        return;
    // The patch's centre on the display's vertical centre line.
    const QWidget *patch = ui->measurement_target_widget;
    // With a display 1920 pixels wide starting at 0 and a patch 400 wide at x = 50, the window
    // moves to 960 - 200 - 50 = 710, which puts the patch's centre at 960. This happens at each
    // show, so a window the user has moved goes back to this place.
    move(area.left() + area.width() / 2 - patch->width() / 2 - patch->x(),
         area.top() + area.height() / 2 - height() / 2);
}

void LW_colorimeter_dialog::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(copy_action);
    menu.exec(event->globalPos());
}

// --- readings -----------------------------------------------------------------------

void LW_colorimeter_dialog::takeReading()
{
    // The button, the check box and the timer of a series can all arrive here while a reading is
    // under way. Such a call is dropped, not queued; results clears the flag.
    if (sensor == nullptr || busy)
        return;
    ui->colorimeter_action_text_label->setText(GetStringResource(kTakingMeasurementText));
    // Draws the label at once instead of at the next pass of the event loop.
    ui->colorimeter_action_text_label->repaint();
    busy = true;
    emit measure(false);
}

void LW_colorimeter_dialog::results(int error, double X, double Y, double Z)
{
    if (error != 0) {
        // An error ends a series. setChecked does not emit clicked, so unchecking the box here
        // does not start another reading through its slot.
        if (ui->colorimeter_Continuous_Measurment_checkBox->isChecked())
            ui->colorimeter_Continuous_Measurment_checkBox->setChecked(false);
        X = Y = Z = 0.0;
        DisplayErrorMessage(this, error, false, kPlacementOnWindowScreen);
    } else if (Y < 0.0) {
        // A negative luminance is shown as zeros without a message, and a series goes on.
        X = Y = Z = 0.0;
    }
    ShowReading(CCIEXYZ(X, Y, Z));
    // Cleared only after the message call has returned and the values are shown, so a request that
    // comes in before this is refused.
    busy = false;
    // The pause is counted from here, so the period of a series is the reading time plus the
    // interval. With this as context object, the pending call is dropped if the dialog is
    // destroyed.
    if (ui->colorimeter_Continuous_Measurment_checkBox->isChecked())
        QTimer::singleShot(kContinuousIntervalMs, this, &LW_colorimeter_dialog::takeReading);
}

// Ends a series first. If one of its readings is still under way, takeReading does nothing and
// that reading becomes the single one, since results then finds the box unchecked.
void LW_colorimeter_dialog::onSingle_Measurment_pushButton()
{
    if (ui->colorimeter_Continuous_Measurment_checkBox->isChecked())
        ui->colorimeter_Continuous_Measurment_checkBox->setChecked(false);
    takeReading();
}

void LW_colorimeter_dialog::onContinuous_Measurment_checkBox(bool)
{
    takeReading();
}

void LW_colorimeter_dialog::ShowReading(CCIEXYZ XYZ)
{
    ui->colorimeter_action_text_label->setText(kIdleStatus);
    ui->colorimeter_action_text_label->repaint();

    const _CIExy xy = XYZ.GetCIExy();
    const double distance = CColorTemperature(xy).locusDistance();
    const unsigned int kelvin = XYZ.GetTemperature();
    // Both limits are included. Outside them both labels get dashes, so no temperature from an
    // earlier reading stays on show.
    if (kelvin >= kLowestKelvin && kelvin <= kHighestKelvin) {
        ui->colorimeter_ColorTemp_line1_label->setText(QStringLiteral("%L1 K").arg(kelvin));
        // The first arg fills the lowest-numbered marker, %1, with a capital delta, and the second
        // fills %L2 with the number in the user's locale. The number therefore comes first, and a
        // distance of -0.0012 is shown as 0.0012, without its sign.
        ui->colorimeter_ColorTemp_line2_label->setText(
            QStringLiteral("%L2 %1uv").arg(QChar(0x0394)).arg(std::fabs(distance), 0, 'f', 4));
    } else {
        ui->colorimeter_ColorTemp_line1_label->setText(QStringLiteral("- K"));
        ui->colorimeter_ColorTemp_line2_label->setText(QStringLiteral("-"));
    }

    ui->colorimeter_XYZ_X_label->setText(QStringLiteral("%L1").arg(XYZ.X, 0, 'f', 2));
    ui->colorimeter_XYZ_Y_label->setText(QStringLiteral("%L1").arg(XYZ.Y, 0, 'f', 2));
    ui->colorimeter_XYZ_Z_label->setText(QStringLiteral("%L1").arg(XYZ.Z, 0, 'f', 2));
    const CCIEYxy Yxy = XYZ.GetCIEYxy();
    ui->colorimeter_xyY_x_label->setText(QStringLiteral("%L1").arg(Yxy.x, 0, 'f', 3));
    ui->colorimeter_xyY_y_label->setText(QStringLiteral("%L1").arg(Yxy.y, 0, 'f', 3));
    // Both Y labels show the same XYZ.Y; this one passes through the conversion for display and
    // may read differently.
    ui->colorimeter_xyY_Y_label->setText(CandelasToDisplayText(XYZ.Y, 2, true));
}

// Collects the text of the labels, not the stored values, so the clipboard holds just what is on
// show, with the same rounding, units and dashes.
void LW_colorimeter_dialog::copyToClipboard()
{
    const QString end = QStringLiteral("\r\n");
    const auto line = [&end](const QLabel *caption, const QLabel *value) {
        return caption->text() + QLatin1Char(' ') + value->text() + end;
    };
    QString text = ui->xyz_groupBox->title() + end;
    text += line(ui->XYZ_X_label, ui->colorimeter_XYZ_X_label);
    text += line(ui->XYZ_Y_label, ui->colorimeter_XYZ_Y_label);
    text += line(ui->XYZ_Z_label, ui->colorimeter_XYZ_Z_label);
    text += ui->xyY_groupBox->title() + end;
    text += line(ui->xyY_x_label, ui->colorimeter_xyY_x_label);
    text += line(ui->xyY_y_label, ui->colorimeter_xyY_y_label);
    text += line(ui->xyY_Y_label, ui->colorimeter_xyY_Y_label);
    text += ui->color_temperature_groupBox->title() + end;
    // The temperature has no caption of its own, so its two labels share a line; out of range it
    // reads "- K -".
    text += line(ui->colorimeter_ColorTemp_line1_label, ui->colorimeter_ColorTemp_line2_label);
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// --- the sample colour -----------------------------------------------------------

void LW_colorimeter_dialog::paintPatch(QColor color)
{
    ui->measurement_target_widget->setPatchColor(color);
}

void LW_colorimeter_dialog::onrgb_Red_level_spinbox_value_changed(int value)
{
    sample_color.setRed(value);
    UpdateLightnessValue();
    paintPatch(sample_color);
}

void LW_colorimeter_dialog::onrgb_Green_level_spinbox_value_changed(int value)
{
    sample_color.setGreen(value);
    UpdateLightnessValue();
    paintPatch(sample_color);
}

void LW_colorimeter_dialog::onrgb_Blue_level_spinbox_value_changed(int value)
{
    sample_color.setBlue(value);
    UpdateLightnessValue();
    paintPatch(sample_color);
}

void LW_colorimeter_dialog::UpdateLightnessValue()
{
    // The value of a colour is its largest channel. Raising red in (100, 50, 50) to 120 moves the
    // slider to 120 and runs its slot, which rebuilds sample_color before this call returns;
    // changing green to 60 leaves the slider alone.
    ui->custom_white_point_brightness_verticalSlider->setValue(sample_color.value());
    // An achromatic colour has no hue; the wheel shows it at hue 0.
    const double hue = std::max(0.0, double(sample_color.hueF()));
    ui->color_picker_circle_widget->SetHueSaturation(hue, sample_color.saturationF());
}

void LW_colorimeter_dialog::onbrightness_slider_value_changed(int value)
{
    // Hue and saturation are kept and only the brightness changes. A grey has hue -1, which
    // fromHsv accepts as achromatic, so greys stay grey.
    sample_color = QColor::fromHsv(sample_color.hue(), sample_color.saturation(), value, 255);
    paintPatch(sample_color);
    onUpdateRGBPickerText();
}

void LW_colorimeter_dialog::onColorPickerWidgetHueSatChanged(double hue, double sat)
{
    const float value = sample_color.valueF();
    sample_color = QColor::fromHsvF(float(hue), float(sat), value, 1.0f);
    // fromHsvF returns an invalid colour, whose channels are all 0, when hue or saturation is out
    // of range. Black at a positive brightness is therefore replaced by the grey of that
    // brightness.
    if (value > 0.0f && sample_color.red() == 0 && sample_color.green() == 0
        && sample_color.blue() == 0)
        sample_color = QColor::fromHsvF(0.0f, 0.0f, value, 1.0f);
    onUpdateRGBPickerText();
}

void LW_colorimeter_dialog::onUpdateRGBPickerText()
{
    // Each box's slot takes the colour as it stands, so the values are read
    // before the first box is set.
    const QColor color = sample_color;
    // setValue signals only when the number differs. This ends the round of mutual updates: once
    // boxes and slider agree with the colour, no further slot runs.
    ui->colorimeter_rgb_Red_level_spinbox->setValue(color.red());
    ui->colorimeter_rgb_Green_level_spinbox->setValue(color.green());
    ui->colorimeter_rgb_Blue_level_spinbox->setValue(color.blue());
    // When the boxes already hold these numbers none of their slots runs, so the patch has to be
    // painted here as well.
    paintPatch(sample_color);
    ui->custom_white_point_brightness_verticalSlider->setValue(sample_color.value());
}

void LW_colorimeter_dialog::onColorPicker_pushButton()
{
    // The picker runs its own event loop, so a series of readings goes on behind it. Cancelling
    // returns an invalid colour, and the sample stays as it was.
    const QColor chosen = QColorDialog::getColor(sample_color, this);
    if (!chosen.isValid())
        return;
    sample_color = chosen;
    onUpdateRGBPickerText();
}

void LW_colorimeter_dialog::on_custom_white_point_reset_rgb_pushButton_clicked()
{
    sample_color = QColor(Qt::white);
    onUpdateRGBPickerText();
}

void LW_colorimeter_dialog::on_groupBox_sample_color_toggled(bool on)
{
    ui->sample_color_frame->setVisible(on);
    // sample_color is left untouched while the group is off, so switching it on again brings the
    // same colour back.
    paintPatch(on ? sample_color : QColor(Qt::white));
}
