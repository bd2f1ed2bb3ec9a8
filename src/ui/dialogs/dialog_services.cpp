/*
 * Dialogs fetch the current service object through one accessor and call its virtual methods; an
 * installed replacement wins over a built-in default object whose base methods answer with neutral
 * values or open the real windows.
 */
#include "ui/dialogs/dialog_services.h"

#include "ui/calibration/lw_calibrate_dialog.h"
#include "ui/widgets/my_custom_message_box.h"

#include <QDialog>

namespace {

DialogServices g_defaults;
// Null selects g_defaults. The pointer is not owned: nothing here deletes it, so a replacement
// must outlive its installation.
DialogServices *g_current = nullptr;

} // namespace

QWidget *DialogServices::testPatternWindow()
{
    return nullptr;
}

int DialogServices::setupSensorForDisplay(QWidget *)
{
    return 0;
}

int DialogServices::sensorSetupDialog(QWidget *)
{
    return 0;
}

void DialogServices::sensorPreparationWarning(QWidget *) { }

void DialogServices::showError(QWidget *parent, int code, bool countdown, int placement)
{
    DisplayErrorMessage(parent, code, countdown, placement);
}

int DialogServices::runInternalCalibration(QWidget *parent, const CTargetValue &target,
                                           CAdjustValue &result)
{
    LW_Calibrate_Dialog window(target, parent);
    window.SetOperationType(CalibrateThread::OperationInternalRecalibrate);
    const int answer = window.exec();
    // On any other answer the caller's result stays untouched; the copy is made while the window
    // still exists.
    if (answer == QDialog::Accepted)
        result = *window.GetCalibratedAdjustValue();
    return answer;
}

DialogServices &dialogServices()
{
    return g_current != nullptr ? *g_current : g_defaults;
}

DialogServices *setDialogServices(DialogServices *replacement)
{
    // Passing this value back later reinstates the earlier state, even when it is null.
    DialogServices *previous = g_current;
    g_current = replacement;
    return previous;
}
