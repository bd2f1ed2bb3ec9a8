/*
 * Gives the lower layers their way to this layer's dialogs through three hooks: a pair of
 * sensor-preparation functions, a DialogServices object and the profile name request. Installing
 * only registers them; a dialog opens when a lower layer calls back. Removal clears the same three
 * in reverse order.
 */
#include "app/shell_hooks.h"

#include "measure/profile/profile_name_request.h"
#include "ui/calibration/lw_test_pattern_dialog.h"
#include "ui/dialogs/dialog_services.h"
#include "ui/dialogs/lw_color_sensor_setup_dialog.h"
#include "ui/dialogs/lw_profile_name_description_dialog.h"
#include "ui/dialogs/lw_select_display_technology_type_dialog.h"
#include "ui/widgets/sensor_setup.h"

namespace {

// The shell's answers to what the target dialogs ask of it.
class ShellDialogServices : public DialogServices
{
public:
    // Read at each call, not stored, because the controller installs the hooks before Startup
    // creates this window.
    QWidget *testPatternWindow() override { return test_pattern_window; }
    int setupSensorForDisplay(QWidget *parent) override
    {
        return SetupSensorToCurrentDisplayTypeAndColorGamut(parent);
    }
    int sensorSetupDialog(QWidget *parent) override
    {
        return DoSensorSetupDialog(false, false, parent);
    }
    void sensorPreparationWarning(QWidget *parent) override
    {
        DoSensorNeedsUserPreparationWarning(parent);
    }
};

// Static storage keeps the address given to setDialogServices valid until RemoveShellHooks
// replaces it with null.
ShellDialogServices g_dialogServices;

bool selectDisplayTechnology(QWidget *parent, CTargetDisplay::typeMonitorScreenType &screen,
                             CTargetDisplay::typeMonitorColorGamutType &gamut)
{
    lw_select_display_technology_type_dialog dialog(parent);
    // On cancel, screen and gamut keep the values the caller passed in.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    (void)dialog.GetSelectedTargetDisplayType(&screen, &gamut);
    return true;
}

bool prepareSensor(bool ambient, bool zeroCalAgain, QWidget *parent)
{
    lw_color_sensor_setup_dialog dialog(ambient, zeroCalAgain, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

void InstallShellHooks()
{
    SetSensorPreparationDialogs({selectDisplayTechnology, prepareSensor});
    (void)setDialogServices(&g_dialogServices);
    InstallProfileNameDescriptionDialog();
}

void RemoveShellHooks()
{
    SetProfileNameRequest(nullptr);
    (void)setDialogServices(nullptr);
    // The empty braces replace both dialog functions at once.
    SetSensorPreparationDialogs({});
}
