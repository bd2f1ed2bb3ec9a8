/*
 * Walks the user through the steps a sensor needs before a reading. The constructor picks the
 * first step and sets m_requiredPosition; each OK runs my_accept, which finishes the current step
 * and shows the next or closes the dialog. Where a selector is involved, OK is enabled according
 * to whether its position equals m_requiredPosition, which is learned from the sensor's change
 * signal through a settling timer or from a poll timer. Both timers compare with the value
 * m_requiredPosition has at that moment, so they need no restart when the step changes.
 */
#include "ui/dialogs/lw_color_sensor_setup_dialog.h"

#include "measure/sensors/target_sensor.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"
#include "ui/dialogs/dialog_services.h"
#include "ui/dialogs/wait_cursor.h"

#include "ui_lw_color_sensor_setup_dialog.h"

#include <QApplication>
#include <QPushButton>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// A selector that was just moved is read again once it has come to rest; a
// sensor that cannot report its moves is asked once a second.
constexpr auto kSelectorSettleTime = 500ms;
constexpr auto kSelectorPollInterval = 1000ms;

constexpr unsigned int kZeroCalibrationNeededText = 803;
constexpr unsigned int kClickOkWhenCompleteText = 805;

// The LED flashes while the selector is in the wrong position.
constexpr int kLedOff = 0;
constexpr int kLedFlashing = 1;

// Our pictures of a sensor ready to measure, by the sensor's icon, for the
// ready step of a sensor whose driver gives no picture of its own.
struct ReadyPicture
{
    const char *icon;
    const char *picture;
};
constexpr ReadyPicture kReadyPictures[] = {
    {":/images/Resources/sensor icon_i1d3.png", ":/images/Resources/i1d3 ready.png"},
    {":/images/Resources/sensor icon_i1d2.png", ":/images/Resources/ione display ready.png"},
    {":/images/Resources/sensor icon_pr655.png", ":/images/Resources/pr655 ready.png"},
};

QString readyPicture(const sensor_physical_data &data)
{
    // The driver's own picture wins. Otherwise the icon path must equal a table entry exactly; an
    // unknown icon gives an empty string, for which showReadyStep clears the picture.
    if (!data.post_zero_cal_picture.isEmpty())
        return data.post_zero_cal_picture;
    for (const ReadyPicture &ready : kReadyPictures) {
        if (data.sensor_icon == QLatin1String(ready.icon))
            return QLatin1String(ready.picture);
    }
    return {};
}

CSensor *currentSensor()
{
    if (pMasterControl == nullptr)
        return nullptr;
    CTargetSensor *owner = pMasterControl->GetTargetSensor();
    return owner != nullptr ? owner->sensor : nullptr;
}

} // namespace

lw_color_sensor_setup_dialog::lw_color_sensor_setup_dialog(bool ambient, bool forceZeroCal,
                                                           QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::lw_color_sensor_setup_dialogClass>())
    , m_ambient(ambient)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this,
            &lw_color_sensor_setup_dialog::my_accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_updateTimer = new QTimer(this);
    m_updateTimer->setSingleShot(true);
    connect(m_updateTimer, &QTimer::timeout, this,
            &lw_color_sensor_setup_dialog::update_sensor_selector_timer);
    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(kSelectorPollInterval);
    connect(m_pollTimer, &QTimer::timeout, this,
            &lw_color_sensor_setup_dialog::poll_sensor_selector_timer);

    // m_sensor is a QPointer and turns null if the sensor is destroyed while the dialog is open,
    // which is why the slots test it on each call.
    m_sensor = currentSensor();
    if (m_sensor) {
        m_sensor->GetSensorPhyscalData(m_physicalData);
        m_zeroCalNeeded =
            m_sensor->SupportsZeroCal() && (forceZeroCal || !m_sensor->IsZeroCalibrated());
        // Zero calibration comes first and has a selector position of its own; my_accept switches
        // to the measuring position once the calibration has succeeded.
        if (m_zeroCalNeeded)
            m_requiredPosition = CSensor::kSelectorZeroCalibration;
        else
            m_requiredPosition = m_ambient ? CSensor::kSelectorAmbient : CSensor::kSelectorDisplay;
        m_selectorSupported = m_sensor->DoesSensorSupportMeasurementSelector();

        if (m_zeroCalNeeded) {
            const QString text = GetStringResource(kZeroCalibrationNeededText)
                + m_physicalData.zero_cal_message + GetStringResource(kClickOkWhenCompleteText);
            if (m_selectorSupported) {
                showStep(m_sensor->GetPixmapForCurrentPosition(m_requiredPosition), text);
                setOkEnabled(m_sensor->GetSensorMeasurementSelectorPosition()
                             == m_requiredPosition);
                startPollingWhereNeeded();
            } else {
                // Without a selector there is no position to wait for, so OK is left as it is.
                showStep(QPixmap(m_physicalData.zero_cal_picture), text);
            }
        } else if (m_selectorSupported
                   && m_sensor->GetSensorMeasurementSelectorPosition() != m_requiredPosition) {
            // Reached only with the selector in the wrong place. When it already stands right, no
            // step is set up here and the first OK leads to the ready step.
            showSelectorStep();
            setOkEnabled(false);
            startPollingWhereNeeded();
        }
        connect(m_sensor, &CSensor::SensorMeasurementSelectorPositionChanged, this,
                &lw_color_sensor_setup_dialog::SensorMeasurementSelectorPositionChanged);
    }

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

lw_color_sensor_setup_dialog::~lw_color_sensor_setup_dialog()
{
    // The poll may have left the LED flashing if the dialog closes with the selector in the wrong
    // position.
    if (m_sensor)
        m_sensor->FlashLED(kLedOff);
}

void lw_color_sensor_setup_dialog::my_accept()
{
    // The flags tell which step this OK ends. With a calibration and a selector, the first OK
    // calibrates, the second confirms the selector and shows the ready step, and the third closes.
    // With neither, the first OK shows the ready step and the second closes.
    if (m_sensor && m_zeroCalNeeded && !m_zeroCalDone) {
        int code = 0;
        {
            // The inner scope ends the wait cursor before an error box can open.
            WaitCursor wait;
            code = m_sensor->ZeroCal();
        }
        if (code != 0) {
            // The next OK tries again.
            dialogServices().showError(this, code, false, 0);
            return;
        }
        m_zeroCalDone = true;
        m_requiredPosition = m_ambient ? CSensor::kSelectorAmbient : CSensor::kSelectorDisplay;
        // With a selector, the user now has to turn it to the measuring position, so the ready
        // step waits for another OK. Without one, control falls through and the same click shows
        // it.
        if (m_selectorSupported) {
            showSelectorStep();
            setOkEnabled(m_sensor->GetSensorMeasurementSelectorPosition() == m_requiredPosition);
            return;
        }
    } else if (m_sensor && m_selectorSupported && !m_selectorConfirmed) {
        // Asked again because the button reflects the last look, and the selector may have moved
        // since.
        if (m_sensor->GetSensorMeasurementSelectorPosition() != m_requiredPosition)
            return;
        m_selectorConfirmed = true;
    }

    if (m_readyShown) {
        accept();
        return;
    }
    showReadyStep();
}

void lw_color_sensor_setup_dialog::SensorMeasurementSelectorPositionChanged(int position)
{
    Q_UNUSED(position);
    if (!m_sensor)
        return;
    if (m_updateTimer->isActive())
        m_updateTimer->stop();
    // Each further move restarts the wait: moves at 0 ms and 300 ms lead to a single look at 800
    // ms.
    m_updateTimer->start(kSelectorSettleTime);
}

void lw_color_sensor_setup_dialog::update_sensor_selector_timer()
{
    if (!m_sensor)
        return;
    ui->sensor_zero_calibration_image_label->setPixmap(
        m_sensor->GetPixmapForCurrentPosition(m_requiredPosition));
    const int position = m_sensor->GetSensorMeasurementSelectorPosition();
    // A negative position is an error code; OK keeps the state it had.
    if (position < 0) {
        m_updateTimer->stop();
        dialogServices().showError(this, position, false, 0);
        return;
    }
    setOkEnabled(position == m_requiredPosition);
}

void lw_color_sensor_setup_dialog::poll_sensor_selector_timer()
{
    if (!m_sensor)
        return;
    const int position = m_sensor->GetSensorMeasurementSelectorPosition();
    if (position < 0) {
        // Without this stop, a lasting error would bring up a new box every second.
        m_pollTimer->stop();
        dialogServices().showError(this, position, false, 0);
        return;
    }
    const bool right = position == m_requiredPosition;
    m_sensor->FlashLED(right ? kLedOff : kLedFlashing);
    setOkEnabled(right);
}

void lw_color_sensor_setup_dialog::showSelectorStep()
{
    const QString &instruction = m_ambient ? m_physicalData.selector_ambient_message
                                           : m_physicalData.selector_display_message;
    showStep(m_sensor->GetPixmapForCurrentPosition(m_requiredPosition),
             instruction + GetStringResource(kClickOkWhenCompleteText));
}

void lw_color_sensor_setup_dialog::showReadyStep()
{
    const QString picture = readyPicture(m_physicalData);
    showStep(picture.isEmpty() ? QPixmap() : QPixmap(picture),
             m_physicalData.ready_message
                 + tr("The calibration sensor is now ready to take measurements."));
    // From now on an OK that gets past the checks in my_accept closes the dialog.
    m_readyShown = true;
}

void lw_color_sensor_setup_dialog::showStep(const QPixmap &picture, const QString &text)
{
    ui->sensor_zero_calibration_image_label->setPixmap(picture);
    ui->sensor_zero_calibration_message_label->setText(text);
}

void lw_color_sensor_setup_dialog::setOkEnabled(bool enabled)
{
    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    ok->setEnabled(enabled);
    // A button loses the focus when it is disabled, so it is handed back here and the keyboard can
    // confirm the step.
    if (enabled)
        ok->setFocus();
}

void lw_color_sensor_setup_dialog::startPollingWhereNeeded()
{
    // Once started, the timer runs on through the later steps until an error stops it. A sensor
    // that needs no polling relies on its change signal alone.
    if (m_sensor->DoesSensorSupportMeasurementSelectorNeedPolling())
        m_pollTimer->start();
}
