/*
 * Edits one white point, m_whitePoint, through Kelvin and x/y boxes that are kept in step, or sets
 * it from a sensor reading. Separately, m_visualMatchColor holds a tint driven by three level
 * boxes, a brightness slider and a colour circle; a change of tint scales the card's saved ramps
 * and loads the result. Those ramps are read once in the constructor and written back when the
 * visual match is switched off and when the dialog is destroyed. OK goes through my_accept, whose
 * questions can keep the dialog open.
 */
#include "ui/dialogs/lw_custom_white_point_dialog.h"

#include "display/target_display.h"
#include "measure/profile/video_card_gamma.h"
#include "measure/sensors/target_sensor.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"
#include "ui/calibration/ctest_pattern_manager.h"
#include "ui/calibration/display_units.h"
#include "ui/dialogs/dialog_services.h"
#include "ui_lw_custom_white_point_dialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

// The white-point question texts of the string table.
constexpr unsigned int kNotMeasuredQuestion = 153;
constexpr unsigned int kOutOfRangeQuestion = 154;
constexpr unsigned int kTakingMeasurementText = 703;

// Colour temperatures a calibration is expected to reach.
constexpr int kNormalMinimumKelvin = 2500;
// Both ends count as normal: 2500 K and 11000 K raise no question, 11001 K does.
constexpr int kNormalMaximumKelvin = 11000;

// A tint this dark (sum of the three levels) would leave nothing to compare
// by eye; the ramps are dimmed to a tenth instead.
constexpr double kDarkestTintSum = 0.3;
constexpr double kDarkTintLevel = 0.1;

// The full-white test pattern shown behind the editor.
constexpr int kWhitePattern = 5;
// The measurement patch is made 10 cm wide on the measured screen.
constexpr int kPatchWidthMillimetres = 10;

CTestPatternManager *testPatternManager()
{
    return pMasterControl != nullptr ? pMasterControl->GetTestPatternManager() : nullptr;
}

CTargetDisplay *targetDisplay()
{
    return pMasterControl != nullptr ? pMasterControl->GetTargetDisplay() : nullptr;
}

// Drops the fraction, so 1001 at level 0.5 gives 500. Callers pass levels from 0 to 1, so no
// result exceeds its original entry.
QVector<unsigned int> scaled(const QVector<unsigned int> &ramp, double level)
{
    QVector<unsigned int> out(ramp.size());
    for (qsizetype i = 0; i < ramp.size(); ++i)
        out[i] = static_cast<unsigned int>(ramp[i] * level);
    return out;
}

} // namespace

// m_measuredColor is copied from m_visualMatchColor, so the header has to keep declaring that
// member first. Starting equal means my_accept sees no unmeasured tint until the user changes one.
LW_Custom_White_Point_Dialog::LW_Custom_White_Point_Dialog(CColorTemperature white, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LW_Custom_White_Point_DialogClass>())
    , m_whitePoint(white)
    , m_visualMatchColor(255, 255, 255)
    , m_measuredColor(m_visualMatchColor)
{
    // Slots named after a widget and its signal have no connect call below; Qt connects them by
    // name inside setupUi when the signatures match.
    ui->setupUi(this);

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this,
            &LW_Custom_White_Point_Dialog::my_accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    if (CTestPatternManager *manager = testPatternManager(); manager && manager->isVisible())
        ui->custom_white_point_white_background_checkBox->setChecked(true);

    connect(ui->custom_white_point_RGB_Red_doubleSpinBox, &QDoubleSpinBox::valueChanged, this,
            &LW_Custom_White_Point_Dialog::onrgb_Red_level_spinbox_value_changed);
    connect(ui->custom_white_point_RGB_Green_doubleSpinBox, &QDoubleSpinBox::valueChanged, this,
            &LW_Custom_White_Point_Dialog::onrgb_Green_level_spinbox_value_changed);
    connect(ui->custom_white_point_RGB_Blue_doubleSpinBox, &QDoubleSpinBox::valueChanged, this,
            &LW_Custom_White_Point_Dialog::onrgb_Blue_level_spinbox_value_changed);
    connect(ui->color_picker_circle_widget, &LW_color_picker_circle_widget::HueSatChanged, this,
            &LW_Custom_White_Point_Dialog::onColorPickerWidgetHueSatChanged);
    connect(ui->custom_white_point_brightness_verticalSlider, &QSlider::valueChanged, this,
            &LW_Custom_White_Point_Dialog::onbrightness_slider_value_changed);

    InitUIValues();
    ui->custom_white_point_CIE_xy_radioButton->setChecked(true);

    // The sensor pointer is borrowed and never deleted here. Presence is decided once, so it stays
    // the same for the dialog's lifetime.
    if (pMasterControl != nullptr && pMasterControl->GetTargetSensor() != nullptr)
        m_sensor = pMasterControl->GetTargetSensor()->sensor;
    m_sensorPresent = m_sensor != nullptr;

    // Ramps whose read failed are never written back: an empty ramp would
    // load identity and wipe the calibration the card holds.
    if (CTargetDisplay *display = targetDisplay()) {
        m_videoCardGamma = std::make_unique<CVideoCardGamma>(display->GetMonitorData());
        // True only after a good read of three ramps of equal, non-zero length. Code that writes
        // ramps tests this flag first, which also guarantees that m_videoCardGamma exists.
        m_rampsSaved =
            m_videoCardGamma->GetVideoCardGamma(m_savedRed, m_savedGreen, m_savedBlue) == 0
            && !m_savedRed.isEmpty() && m_savedGreen.size() == m_savedRed.size()
            && m_savedBlue.size() == m_savedRed.size();
    }

    // The tint is still white, so a slot fired from here scales the saved ramps by 255 / 255 = 1
    // and loads them unchanged.
    onUpdateRGBPickerText();
    ui->measurement_target_widget->setPatchColor(m_visualMatchColor);

    if (CTargetDisplay *display = targetDisplay()) {
        const _MonitorData monitor = display->GetMonitorData();
        // The longer side in pixels is paired with the longer side in centimetres, so a rotated
        // screen gives the same scale. With 1920 pixels on 48 cm the patch is 1920 * 10 / 48 = 400
        // pixels wide.
        const int pixels = std::max(monitor.desktopRect.width(), monitor.desktopRect.height());
        const int centimetres = std::max(monitor.widthCm, monitor.heightCm);
        // Without a known size the division is skipped and the patch keeps its width.
        if (pixels > 0 && centimetres > 0)
            ui->measurement_target_widget->setMinimumWidth(pixels * kPatchWidthMillimetres
                                                           / centimetres);
    }

    ui->visual_match_groupBox->setChecked(false);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    ui->custom_white_point_measure_pushButton->setEnabled(m_sensorPresent);
    ui->visual_match_groupBox->setEnabled(m_sensorPresent && m_rampsSaved);
    ui->frame->setEnabled(m_sensorPresent);
    setSizeGripEnabled(true);
}

// Restoring here covers OK and Cancel alike, but a tint stays on the screen for as long as the
// dialog object lives.
LW_Custom_White_Point_Dialog::~LW_Custom_White_Point_Dialog()
{
    if (CTestPatternManager *manager = testPatternManager())
        manager->close();
    restoreSavedRamps();
}

// Shows m_whitePoint in the three boxes with their signals blocked. Unblocked, setting x would run
// its slot, which rebuilds m_whitePoint from the new x and the old y before y is written.
void LW_Custom_White_Point_Dialog::InitUIValues()
{
    const QSignalBlocker x(ui->custom_white_point_CIE_x_doubleSpinBox);
    const QSignalBlocker y(ui->custom_white_point_CIE_y_doubleSpinBox);
    const QSignalBlocker kelvin(ui->custom_white_point_Kelvin_doubleSpinBox);
    ui->custom_white_point_CIE_x_doubleSpinBox->setValue(m_whitePoint.x());
    ui->custom_white_point_CIE_y_doubleSpinBox->setValue(m_whitePoint.y());
    ui->custom_white_point_Kelvin_doubleSpinBox->setValue(m_whitePoint.colorTemperature());
    UpdateDeltaUV();
}

void LW_Custom_White_Point_Dialog::UpdateDeltaUV()
{
    // The first arg fills %1 with the Greek delta and the second fills %L2 in the user's number
    // format, so a distance of 0.00321 can read 0.0032 followed by the delta and uv. The sign is
    // dropped.
    ui->custom_white_point_delta_uv_label->setText(
        QStringLiteral("%L2 %1uv")
            .arg(QChar(0x0394))
            .arg(std::abs(m_whitePoint.locusDistance()), 0, 'f', 4));
}

void LW_Custom_White_Point_Dialog::on_custom_white_point_Kelvin_doubleSpinBox_valueChanged(
    int value)
{
    // The cast picks the constructor that takes a temperature. The x and y boxes are blocked below
    // so that their slots do not replace this point with one built from rounded coordinates.
    m_whitePoint = CColorTemperature(static_cast<unsigned short>(value));
    const QSignalBlocker x(ui->custom_white_point_CIE_x_doubleSpinBox);
    const QSignalBlocker y(ui->custom_white_point_CIE_y_doubleSpinBox);
    ui->custom_white_point_CIE_x_doubleSpinBox->setValue(m_whitePoint.x());
    ui->custom_white_point_CIE_y_doubleSpinBox->setValue(m_whitePoint.y());
    UpdateDeltaUV();
}

void LW_Custom_White_Point_Dialog::on_custom_white_point_CIE_x_doubleSpinBox_valueChanged(
    double value)
{
    m_whitePoint =
        CColorTemperature(_CIExy {value, ui->custom_white_point_CIE_y_doubleSpinBox->value()});
    // Unblocked, the Kelvin slot could rebuild the white point from the temperature alone and lose
    // the coordinates just entered.
    const QSignalBlocker kelvin(ui->custom_white_point_Kelvin_doubleSpinBox);
    ui->custom_white_point_Kelvin_doubleSpinBox->setValue(m_whitePoint.colorTemperature());
    UpdateDeltaUV();
}

void LW_Custom_White_Point_Dialog::on_custom_white_point_CIE_y_doubleSpinBox_valueChanged(
    double value)
{
    m_whitePoint =
        CColorTemperature(_CIExy {ui->custom_white_point_CIE_x_doubleSpinBox->value(), value});
    const QSignalBlocker kelvin(ui->custom_white_point_Kelvin_doubleSpinBox);
    ui->custom_white_point_Kelvin_doubleSpinBox->setValue(m_whitePoint.colorTemperature());
    UpdateDeltaUV();
}

void LW_Custom_White_Point_Dialog::on_custom_white_point_BlackBody_radioButton_toggled(bool checked)
{
    // Only switches which boxes can be edited; m_whitePoint stays as it is.
    ui->custom_white_point_Kelvin_doubleSpinBox->setEnabled(checked);
    ui->custom_white_point_CIE_x_doubleSpinBox->setEnabled(!checked);
    ui->custom_white_point_CIE_y_doubleSpinBox->setEnabled(!checked);
}

void LW_Custom_White_Point_Dialog::on_custom_white_point_measure_pushButton_clicked()
{
    if (!m_sensorPresent)
        return;
    DialogServices &services = dialogServices();
    // Display setup runs once per dialog. A failure leaves the flag false, so the next click tries
    // again, while the two steps after it run for each measurement.
    if (!m_sensorPrepared) {
        if (services.setupSensorForDisplay(this) != 0)
            return;
        m_sensorPrepared = true;
    }
    if (services.sensorSetupDialog(this) != 0)
        return;
    services.sensorPreparationWarning(this);

    ui->custom_white_point_measuring_label->setText(GetStringResource(kTakingMeasurementText));
    ui->custom_white_point_measuring_label->repaint();
    QCoreApplication::processEvents();

    // A reading that cannot be handed over counts as a failed measurement:
    // its zeros would make a white point of nothing.
    CCIEXYZ reading;
    int code = m_sensor->Measure(1);
    if (code == 0)
        code = m_sensor->GetXYZData(reading);
    if (code != 0) {
        services.showError(this, code, true, 1);
        ui->custom_white_point_measuring_label->clear();
        return;
    }
    // A reading is a pair of coordinates, so the editor switches to xy before showing it.
    ui->custom_white_point_CIE_xy_radioButton->setChecked(true);
    m_whitePoint = CColorTemperature(reading.GetCIExy());
    InitUIValues();
    // Marks the current tint as measured, so my_accept does not ask about it.
    m_measuredColor = m_visualMatchColor;
    m_measuredIntensity = reading.Y;
    ui->custom_white_point_measuring_label->setText(
        tr("Measured Intensity: %L1").arg(CandelasToDisplayText(reading.Y, 1, true)));
}

void LW_Custom_White_Point_Dialog::on_visual_match_groupBox_toggled(bool checked)
{
    if (checked)
        UpdateVideoLUT();
    else
        restoreSavedRamps();
}

void LW_Custom_White_Point_Dialog::restoreSavedRamps()
{
    if (m_rampsSaved)
        (void)m_videoCardGamma->SetVideoCardGamma(m_savedRed, m_savedGreen, m_savedBlue);
}

// Starts from the saved ramps each time, so repeated edits do not multiply up. A tint of (255,
// 128, 0) keeps red, roughly halves green and takes blue to 0.
void LW_Custom_White_Point_Dialog::UpdateVideoLUT()
{
    if (!m_rampsSaved)
        return;
    double r = m_visualMatchColor.red() / 255.0;
    double g = m_visualMatchColor.green() / 255.0;
    double b = m_visualMatchColor.blue() / 255.0;
    // Levels of (20, 20, 20) sum to about 0.24 and become 0.1 each; (255, 0, 0) sums to 1 and
    // stays. m_visualMatchColor itself is not changed.
    if (r + g + b < kDarkestTintSum)
        r = g = b = kDarkTintLevel;
    (void)m_videoCardGamma->SetVideoCardGamma(scaled(m_savedRed, r), scaled(m_savedGreen, g),
                                              scaled(m_savedBlue, b));
}

void LW_Custom_White_Point_Dialog::on_custom_white_point_white_background_checkBox_stateChanged(
    int state)
{
    CTestPatternManager *manager = testPatternManager();
    if (manager == nullptr)
        return;
    if (state == Qt::Checked)
        manager->show_display(-1, false, kWhitePattern, parentWidget());
    else
        manager->close();
}

void LW_Custom_White_Point_Dialog::on_custom_white_point_reset_rgb_pushButton_clicked()
{
    m_visualMatchColor = QColor(255, 255, 255);
    onUpdateRGBPickerText();
    // Boxes already at 255 emit nothing above, so the ramps are loaded explicitly.
    UpdateVideoLUT();
}

void LW_Custom_White_Point_Dialog::on_custom_white_point_brightness_verticalSlider_valueChanged(int)
{ }

// Updating the slider can run its slot, which writes the level boxes again. The round trip ends
// because Qt's setValue emits valueChanged only when the value differs.
void LW_Custom_White_Point_Dialog::onrgb_Red_level_spinbox_value_changed(double value)
{
    m_visualMatchColor.setRed(int(value));
    UpdateLightnessValue();
    UpdateVideoLUT();
}

void LW_Custom_White_Point_Dialog::onrgb_Green_level_spinbox_value_changed(double value)
{
    m_visualMatchColor.setGreen(int(value));
    UpdateLightnessValue();
    UpdateVideoLUT();
}

void LW_Custom_White_Point_Dialog::onrgb_Blue_level_spinbox_value_changed(double value)
{
    m_visualMatchColor.setBlue(int(value));
    UpdateLightnessValue();
    UpdateVideoLUT();
}

// Keeps hue and saturation and replaces the HSV value: (200, 100, 50) with the slider at 100
// becomes (100, 50, 25).
void LW_Custom_White_Point_Dialog::onbrightness_slider_value_changed(int value)
{
    int hue = 0;
    int saturation = 0;
    int current = 0;
    m_visualMatchColor.getHsv(&hue, &saturation, &current);
    m_visualMatchColor.setHsv(hue, saturation, value, 255);
    m_visualMatchColor = m_visualMatchColor.toRgb();
    UpdateVideoLUT();
    onUpdateRGBPickerText();
}

void LW_Custom_White_Point_Dialog::onColorPickerWidgetHueSatChanged(double in_hue,
                                                                    double in_saturation)
{
    const double value = m_visualMatchColor.valueF();
    m_visualMatchColor.setHsvF(float(in_hue), float(in_saturation), float(value), 1.0f);
    m_visualMatchColor = m_visualMatchColor.toRgb();
    // A pick must not turn a lit tint black. If all channels come out 0, a grey of the former
    // brightness is used, such as (128, 128, 128) for 128.
    if (value > 0.0 && m_visualMatchColor.red() == 0 && m_visualMatchColor.green() == 0
        && m_visualMatchColor.blue() == 0)
        m_visualMatchColor = QColor::fromHsvF(0.0f, 0.0f, float(value)).toRgb();
    UpdateVideoLUT();
    onUpdateRGBPickerText();
}

void LW_Custom_White_Point_Dialog::onUpdateRGBPickerText()
{
    ui->custom_white_point_RGB_Red_doubleSpinBox->setValue(m_visualMatchColor.red());
    ui->custom_white_point_RGB_Green_doubleSpinBox->setValue(m_visualMatchColor.green());
    ui->custom_white_point_RGB_Blue_doubleSpinBox->setValue(m_visualMatchColor.blue());
    ui->custom_white_point_brightness_verticalSlider->setValue(m_visualMatchColor.value());
}

void LW_Custom_White_Point_Dialog::UpdateLightnessValue()
{
    ui->custom_white_point_brightness_verticalSlider->setValue(m_visualMatchColor.value());
    // Greys have no hue and Qt reports -1 for them, so the circle is given 0 instead.
    ui->color_picker_circle_widget->SetHueSaturation(std::max(0.0f, m_visualMatchColor.hsvHueF()),
                                                     m_visualMatchColor.hsvSaturationF());
}

bool LW_Custom_White_Point_Dialog::ask(unsigned int text)
{
    return QMessageBox::question(this, GetStringResource(StringResourceId::kApplicationName),
                                 GetStringResource(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
        == QMessageBox::Yes;
}

// The two questions work in opposite directions: Yes to the first keeps the dialog open, while the
// second needs a Yes to close it. The first appears only with a sensor, the visual match on and a
// tint that differs from the last measured one.
void LW_Custom_White_Point_Dialog::my_accept()
{
    if (m_visualMatchColor.rgba() != m_measuredColor.rgba() && m_sensorPresent
        && ui->visual_match_groupBox->isChecked() && ask(kNotMeasuredQuestion))
        return;
    const int kelvin = m_whitePoint.colorTemperature();
    if ((kelvin < kNormalMinimumKelvin || kelvin > kNormalMaximumKelvin)
        && !ask(kOutOfRangeQuestion))
        return;
    accept();
}

void LW_Custom_White_Point_Dialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        // Only the first activation change shrinks the height to the minimum; later ones leave the
        // size the user chose.
        if (m_activationCount == 0)
            resize(width(), minimumSizeHint().height());
        ++m_activationCount;
    }
    QDialog::changeEvent(event);
}
