/*
 * Readies the sensor held by pTargetSensor in three separate steps, each of which looks the sensor
 * up afresh and gives up when there is none. What the sensor and the target display report decides
 * whether a step has to involve the user. The first two steps then call a dialog from one shared,
 * replaceable set, while the third shows its message box itself.
 */
#include "ui/widgets/sensor_setup.h"

#include "colour/preferences.h"
#include "measure/sensors/target_sensor.h"
#include "services/master_control_services.h"
#include "ui/widgets/my_custom_message_box.h"

#include <utility>

namespace {

// Don't-show-again id of the sensor's preparation note.
constexpr unsigned int kPreparationNoteId = 1;

SensorPreparationDialogs &dialogs()
{
    // Built on first use with both functions empty, which is why callers test them before calling.
    static SensorPreparationDialogs installed;
    return installed;
}

CSensor *currentSensor()
{
    return pTargetSensor ? pTargetSensor->sensor : nullptr;
}

} // namespace

void SetSensorPreparationDialogs(SensorPreparationDialogs replacement)
{
    dialogs() = std::move(replacement);
}

int SetupSensorToCurrentDisplayTypeAndColorGamut(QWidget *parent)
{
    CSensor *sensor = currentSensor();
    CTargetDisplay *display = pMasterControl ? pMasterControl->GetTargetDisplay() : nullptr;
    if (!sensor || !display)
        return -1;
    // Local copies that the dialog fills in: its answer goes to the sensor only, so the question
    // returns while the display still reports an undetermined gamut.
    CTargetDisplay::typeMonitorScreenType screen = display->GetMonitorScreenType();
    CTargetDisplay::typeMonitorColorGamutType gamut = display->GetMonitorColorGamutType();
    if (gamut == CTargetDisplay::kGamutUndetermined
        && sensor->GetSensorSupportsDisplayGamutSelection()) {
        const auto &ask = dialogs().selectDisplayTechnology;
        if (!ask || !ask(parent, screen, gamut))
            return -2;
    }
    (void)sensor->SetScreenType(
        screen == CTargetDisplay::kScreenCRT ? CSensor::kScreenCRT : CSensor::kScreenLCD, gamut);
    return 0;
}

int DoSensorSetupDialog(bool ambient, bool zeroCalAgain, QWidget *parent)
{
    CSensor *sensor = currentSensor();
    if (!sensor)
        return -1;
    bool needDialog = false;
    // A sensor not yet zero calibrated needs the dialog whatever zeroCalAgain says; a calibrated
    // one needs it only when that is set.
    if (sensor->SupportsZeroCal())
        needDialog = sensor->IsZeroCalibrated() ? zeroCalAgain : true;
    const int wanted = ambient ? CSensor::kSelectorAmbient : CSensor::kSelectorDisplay;
    if (sensor->DoesSensorSupportMeasurementSelector()
        && sensor->GetSensorMeasurementSelectorPosition() != wanted)
        needDialog = true;
    if (!needDialog)
        return 0;
    const auto &prepare = dialogs().prepareSensor;
    return prepare && prepare(ambient, zeroCalAgain, parent) ? 0 : -1;
}

void DoSensorNeedsUserPreparationWarning(QWidget *parent)
{
    CSensor *sensor = currentSensor();
    if (!sensor)
        return;
    if (!sensor->GetSensorSupportsUserPreparationWarning()
        || !sensor->GetSensorNeedsUserPreparationWarning())
        return;
    CPreferences *prefs = pMasterControl ? pMasterControl->GetPreferences() : nullptr;
    // Leaves before the sensor is told anything, so its own warning state stays as it was.
    if (prefs && prefs->IsDontShowAgainMessageSet(kPreparationNoteId))
        return;
    sensor_physical_data data;
    (void)sensor->GetSensorPhyscalData(data);
    const bool dontShowAgain =
        DisplayMessage(parent, data.preparation_message, QMessageBox::Information, false, 0, true);
    // Reported whether or not the box was ticked; the tick is kept apart, in the preferences.
    sensor->SetSensorNeedsUserPreparationWarningCompleted(false);
    if (dontShowAgain && prefs)
        prefs->SetDontShowAgainMessageSet(kPreparationNoteId);
}
