/*
 * Compares each supported, answering display with its stored calibration, restores it or switches
 * it off where it no longer holds, and installs the ICC profile again.
 * CheckAllSupportedDisplaySettings drives the work: it walks the display list, looks up each
 * monitor's record, hands calibrated displays to checkCalibratedDisplay and gathers its notes for
 * one closing box. Monitors, records and preferences come from the global pMasterControl, which
 * has to be set first; without it the check returns 0 at once.
 */
#include "app/display_check.h"

#include "colour/preferences.h"
#include "display/monitor_tracker.h"
#include "display/multi_monitor.h"
#include "display/target_display.h"
#include "measure/profile/icc_display_profile.h"
#include "services/calibration_codes.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"
#include "ui/widgets/calibration_helpers.h"
#include "ui/widgets/lw_restore_monitor_settings_dialog.h"
#include "ui/widgets/my_custom_message_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

constexpr unsigned int kDisplayNameText = 502;
constexpr unsigned int kPastCalibrationText = 602;
constexpr unsigned int kNoCommunicationText = 172;
// The summary closes itself after a minute.
constexpr unsigned int kSummarySeconds = 60;

// Switches the stored calibration off in the monitor's record.
void switchCalibrationOff(CMonitorTracker *records, _MonitorTrackerRecord &record)
{
    // The record comes in by reference, so the caller's copy reads as off too.
    record.result.SetIsCalibrationOn(false);
    (void)records->UpdateMonitorTrackerRecord(record);
}

// Verifies (and on request restores) one calibrated display. True when its
// calibration had to be switched off.
bool checkCalibratedDisplay(QWidget *parent, CTargetDisplay &display, _MonitorTrackerRecord &record,
                            CMonitorTracker *records, const QString &name)
{
    int verified = 0;
    {
        // The braces destroy this dialog before the question below opens.
        LW_restore_monitor_settings_dialog verify(parent, &display, &record.target, &record.result,
                                                  MonitorOperationProgressDialog::VerifySettings,
                                                  name);
        verified = verify.exec();
    }
    if (verified != 0)
        return false;
    QMessageBox question(
        QMessageBox::Question, GetStringResource(StringResourceId::kApplicationName),
        QObject::tr("Settings for %1 have changed.").arg(name) + QLatin1Char('\n')
            + QObject::tr("Do you want to reload the previous calibration settings?"),
        QMessageBox::Yes | QMessageBox::No, parent);
    // The monitor chose its name: it is shown as it reads, never as markup
    // (the box opens the links of a rich text).
    question.setTextFormat(Qt::PlainText);
    // Any answer but Yes, closing the box included, leaves the monitor as it is and goes on to
    // switch its calibration off.
    const int answer = question.exec();
    if (answer == QMessageBox::Yes) {
        int restored = 0;
        {
            LW_restore_monitor_settings_dialog restore(
                parent, &display, &record.target, &record.result,
                MonitorOperationProgressDialog::RestoreSettings, name);
            restored = restore.exec();
        }
        if (restored == 0)
            return false;
        DisplayErrorMessage(parent, CalibrationCode::kRestoreFailed, false, 0);
    }
    switchCalibrationOff(records, record);
    return true;
}

} // namespace

int InstallDisplayProfile(QWidget *, CTargetDisplay *display, CTargetValue target,
                          CAdjustValue result)
{
    const _MonitorData monitor = display->GetMonitorData();
    CICCDisplayProfile profile(target, result, monitor, nullptr);
    // The old association is removed first. Its code is overwritten by the next call, so writing
    // and attaching alone decide what is returned.
    int code = profile.DisAssociateCurrentColorProfile();
    code = profile.CreateProfileFile(true);
    // A profile is attached only once its file has been written; otherwise the writer's code is
    // returned.
    if (code == 0)
        code = profile.AssociateColorProfile();
    return code;
}

int CheckAllSupportedDisplaySettings(QWidget *parent, bool &displaysRedetected)
{
    displaysRedetected = false;
    CMultiMonitor *monitors = pMasterControl ? pMasterControl->GetMultiMonitor() : nullptr;
    CMonitorTracker *records = pMasterControl ? pMasterControl->GetMonitorTracker() : nullptr;
    CPreferences *prefs = pMasterControl ? pMasterControl->GetPreferences() : nullptr;
    if (!monitors || !records)
        return 0;

    QString summary;
    // These flags and the summary live across both passes. A first pass that examines nothing adds
    // no line, so the second cannot repeat one.
    bool anySupported = false;
    bool anyExamined = false;
    bool secondPass = false;
    int result = 0;
    // At most two passes run: the second follows a re-detection, and either an examined display or
    // secondPass ends the loop.
    for (;;) {
        for (int i = 0; i < monitors->GetDisplayCount(); ++i) {
            const _MonitorData data = monitors->GetMonitorData(unsigned(i));
            // Both values go in by one arg call, so a %1 inside a model name stays as it is.
            // Display 0 is shown as number 1.
            const QString name =
                GetStringResource(kDisplayNameText).arg(QString::number(i + 1), data.modelName);
            // The name goes into the summary's rich text; the monitor chose it.
            const QString shownName = name.toHtmlEscaped();
            if (!data.supported)
                continue;
            anySupported = true;
            if (!data.communicating)
                continue;

            _MonitorTrackerRecord record;
            // These two fields are the key for the lookup below, where a negative result means
            // that no record is stored.
            record.vendorProductCode = data.vendorProductCode;
            record.serialNumber = data.serialNumber;
            if (records->GetMonitorTrackerRecord(record) < 0) {
                summary += QObject::tr("%1 is not calibrated.<br>").arg(shownName);
            } else if (!record.result.calibrationOn) {
                summary +=
                    QObject::tr("Calibration for %1 is currently set to off.<br>").arg(shownName);
            } else {
                CTargetDisplay display;
                (void)display.SetMonitorData(data);
                // The check needs the display's DDC monitor object. One calibration switched off
                // is enough for the result 1, which later displays do not reset.
                if (display.pDDCMonitor
                    && checkCalibratedDisplay(parent, display, record, records, name))
                    result = 1;
                if (prefs && prefs->ICCAfterCalibration
                    && !record.result.GetProfileName().isEmpty())
                    (void)InstallDisplayProfile(parent, &display, record.target, record.result);
                const int days = GetDaysUntilNextCalibration(record.result.calibrationDateTime);
                // A negative count is the time past due: -5 is listed as 5 days, while 0 adds no
                // line.
                if (days < 0)
                    summary += GetStringResource(kPastCalibrationText)
                                   .arg(shownName, QObject::tr("%n day(s)", "plural days", -days));
            }
            // Set for an uncalibrated display too: it answered, so no re-detection is needed.
            anyExamined = true;
        }
        if (anySupported && anyExamined)
            break;
        if (secondPass) {
            // anySupported tells the two failures apart: supported displays that do not answer, or
            // none found in either pass.
            summary += anySupported
                ? GetStringResource(kNoCommunicationText)
                : QObject::tr(
                    "No supported display Kyv monitors were detected. Verify that a "
                    "supported model of display monitor is connected. See the README file "
                    "and Users Guide for more information.<br>");
            break;
        }
        {
            // Empty objects fill the dialog's parameters, as no single display is being worked on.
            // Declared before it, they are destroyed after it.
            CTargetDisplay noDisplay;
            CTargetValue noTarget;
            CAdjustValue noResult;
            LW_restore_monitor_settings_dialog redetect(
                parent, &noDisplay, &noTarget, &noResult,
                MonitorOperationProgressDialog::RedetectDisplays, QString());
            (void)redetect.exec();
        }
        // Tells the caller that what it shows of the displays may be out of date, whatever the
        // dialog returned.
        displaysRedetected = true;
        secondPass = true;
    }

    if (!summary.isEmpty()) {
        MyCustomMessageBox box(parent, kSummarySeconds, 0, false);
        box.setText(summary);
        box.setWindowTitle(GetStringResource(StringResourceId::kApplicationName));
        box.setStandardButtons(QMessageBox::Ok);
        box.setIcon(QMessageBox::Information);
        box.redoLayout();
        (void)box.exec();
    }
    return result;
}
