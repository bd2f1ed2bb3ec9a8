/*
 * Answers small questions for the shell from the settings, the screens of the last desktop
 * enumeration and a calibration's own data. The countdown and the two monitor questions reach
 * their data through pMasterControl and fall back to 0 or false when it, or the part they need, is
 * null. Both monitor questions share one loop over the screens, which stops at the first match.
 */
#include "ui/widgets/calibration_helpers.h"

#include "colour/adjust_value.h"
#include "colour/preferences.h"
#include "colour/target_value.h"
#include "display/multi_monitor.h"
#include "display/target_display.h"
#include "services/file_names.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"

#include <QDateTime>

#include <functional>

namespace {

// Asks `test` about the vendor/product code of every desktop screen's
// monitor of the last desktop enumeration.
bool anyScreen(const std::function<bool(unsigned long)> &test)
{
    CMultiMonitor *monitors = pMasterControl ? pMasterControl->GetMultiMonitor() : nullptr;
    if (!monitors)
        return false;
    for (int i = 0; i < monitors->screenCount; ++i) {
        if (test(static_cast<unsigned long>(
                monitors->GetMonitorData(unsigned(i)).vendorProductCode)))
            return true;
    }
    return false;
}

} // namespace

int GetDaysUntilNextCalibration(const QDateTime &calibrated)
{
    CPreferences *prefs = pMasterControl ? pMasterControl->GetPreferences() : nullptr;
    if (!prefs || prefs->RecalibrationPeriod == 0)
        return 0;
    // Both sides become int first so that the difference can go below zero: a period of 30 and a
    // calibration 34 days old give 30 - 34 = -4. A result of 0 can also mean due today, not only
    // that no period is set.
    return int(prefs->RecalibrationPeriod) - int(calibrated.daysTo(QDateTime::currentDateTime()));
}

QString CreateMCSFileName(const CTargetValue *target, const CAdjustValue *result, int copy)
{
    QString stem = result->GetMonitorName() + QLatin1Char(' ') + result->GetMonitorSerial()
        + QLatin1Char(' ')
        + result->calibrationDateTime.toString(QStringLiteral("yyyy-MM-dd hh-mm "));
    // The target is read only in this branch, so a calibration that is off never touches it. The
    // date format already ends in a space, which separates the white point from the minutes.
    if (result->calibrationOn)
        stem += target->whitePoint.GetCaptionStr() + QLatin1Char(' ')
            + target->GetGammaCurveString(true);
    const QString extension = GetStringResource(StringResourceId::kMcsFileExtension);
    // The copy number travels with the extension, not with the stem: copy 2 passes " (2)" plus the
    // extension as the second argument.
    return MakeFileName(stem, copy > 1 ? QStringLiteral(" (%1)").arg(copy) + extension : extension);
}

bool isDisplaySupportingAutoLuminancePresent()
{
    return anyScreen(&CTargetDisplay::DoesDisplaySupportAutoLuminance);
}

bool isDisplaySupportingLUTCalibrationPriorityPresent()
{
    return anyScreen([](unsigned long code) {
        return CTargetDisplay::GetDisplayType(code) != 0
            && CTargetDisplay::DoesDisplaySupportLUTCalibrationPriority(code);
    });
}
