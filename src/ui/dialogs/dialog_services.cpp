#include "ui/dialogs/dialog_services.h"

#include "app/services/calibration_codes.h"
#include "app/widgets/my_custom_message_box.h"

namespace {

DialogServices g_defaults;
DialogServices *g_current = nullptr;

} // namespace

QWidget *DialogServices::testPatternWindow()
{
    return nullptr;
}

bool DialogServices::sensorPresent()
{
    return false;
}

int DialogServices::setupSensorForDisplay(QWidget *)
{
    return CalibrationCode::kNoSensor;
}

int DialogServices::sensorSetupDialog(QWidget *)
{
    return CalibrationCode::kNoSensor;
}

void DialogServices::sensorPreparationWarning(QWidget *) { }

int DialogServices::measure(CCIEXYZ &)
{
    return CalibrationCode::kNoSensor;
}

void DialogServices::showError(QWidget *parent, int code, bool countdown, int placement)
{
    DisplayErrorMessage(parent, code, countdown, placement);
}

DialogServices &dialogServices()
{
    return g_current != nullptr ? *g_current : g_defaults;
}

DialogServices *setDialogServices(DialogServices *replacement)
{
    DialogServices *previous = g_current;
    g_current = replacement;
    return previous;
}
