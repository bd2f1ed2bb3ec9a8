// The main window's calibration history files (.mcs): writing one per
// calibration, finding the newest calibration of a target on the current
// monitor, and loading one back into the monitor.

#include "app/lw_main_dialog.h"
#include "app/main_window_model.h"
#include "colour/file_errors.h"
#include "colour/mcs_file.h"
#include "measure/profile/icc_display_profile.h"
#include "services/calibration_codes.h"
#include "services/file_names.h"
#include "services/folders.h"
#include "services/string_resource.h"
#include "ui/reports/lw_open_mcs_file_dialog.h"
#include "ui/widgets/calibration_helpers.h"
#include "ui/widgets/lw_restore_monitor_settings_dialog.h"
#include "ui/widgets/my_custom_message_box.h"
#include "ui_lw_main_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace {

constexpr unsigned int kOverdueQuestionText = 700;
// Numbered copies tried for a history file before giving up.
constexpr int kMaxNumberedCopies = 999;

} // namespace

int LW_Main_Dialog::CreateMCSFile(CTargetValue *target, CAdjustValue *result)
{
    const QString folder = GetMCSFolder(true);
    if (folder.isEmpty())
        return FileError::kOpen;
    // History files are only ever added: a name in use (the same monitor
    // calibrated twice in a minute, a six-axis change of a calibrated
    // display) gets the next number instead.
    for (int copy = 1; copy <= kMaxNumberedCopies; ++copy) {
        const QString path = folder + CreateMCSFileName(target, result, copy);
        // The name is claimed first, so that a file made meanwhile is not
        // replaced either.
        QFile claim(path);
        if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const QFileInfo info(path);
            if (info.exists() || info.isSymLink())
                continue;
            return FileError::kOpen;
        }
        claim.close();
        const int code = WriteMCSFile(path, *target, *result);
        if (code == 0)
            return 0;
        (void)QFile::remove(path);
        return code == FileError::kOpen ? FileError::kOpen : FileError::kWrite;
    }
    return FileError::kOpen;
}

QList<LW_Main_Dialog::HistoryEntry> LW_Main_Dialog::currentMonitorHistory() const
{
    QList<HistoryEntry> history;
    CTargetDisplay *display = mainwindow::targetDisplay();
    const QString folder = GetMCSFolder(false);
    if (!display || folder.isEmpty())
        return history;
    const _MonitorData monitor = display->GetMonitorData();
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QLatin1Char('*') + GetStringResource(StringResourceId::kMcsFileExtension)},
        QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Size | QDir::Reversed);
    for (const QFileInfo &file : files) {
        HistoryEntry entry;
        entry.path = file.filePath();
        // Files that do not hold both records are left out.
        if (ReadMCSFile(entry.path, entry.target, entry.result) != 0)
            continue;
        if (entry.result.vendorProductCode != monitor.vendorProductCode
            || entry.result.GetMonitorSerial().compare(monitor.serialNumber, Qt::CaseInsensitive)
                != 0)
            continue;
        history << entry;
    }
    return history;
}

void LW_Main_Dialog::findBestCalibration(const QList<HistoryEntry> &history,
                                         const CTargetValue &target, bool load, int *status)
{
    *status = 0;
    const HistoryEntry *best = nullptr;
    for (const HistoryEntry &entry : history) {
        // On equal dates the file searched first stays the best.
        if (entry.target == target
            && (!best || entry.result.calibrationDateTime > best->result.calibrationDateTime))
            best = &entry;
    }
    if (!best)
        return;
    const QDateTime date = best->result.calibrationDateTime;
    if (GetDaysUntilNextCalibration(date) < 0) {
        *status = 1;
    } else {
        const _MonitorData monitor = mainwindow::targetDisplay()->GetMonitorData();
        CPreferences *prefs = mainwindow::settings();
        const QDateTime internal = prefs
            ? prefs->GetLastUpdateInternalCalibratioForDisplay(
                static_cast<unsigned long>(monitor.vendorProductCode), monitor.serialNumber)
            : QDateTime();
        *status = internal.isValid() && internal > date ? 3 : 2;
    }
    if (load && !(m_currentResult.calibrationDateTime == date && best->target == target)) {
        const QString path = best->path;
        (void)LoadMCSFile(path);
    }
}

int LW_Main_Dialog::FindBestMCSForCurrentTarget(CTargetValue target, bool load, int *status)
{
    int unused = 0;
    if (!status)
        status = &unused;
    *status = 0;
    if (!mainwindow::monitorObject())
        return -1;
    findBestCalibration(currentMonitorHistory(), target, load, status);
    return 0;
}

int LW_Main_Dialog::LoadMCSFile(const QString &path)
{
    CTargetDisplay *display = mainwindow::targetDisplay();
    CDDCMonitor *monitor = display ? display->pDDCMonitor : nullptr;
    if (!monitor)
        return -1;
    CTargetValue target;
    CAdjustValue result;
    if (ReadMCSFile(path, target, result) != 0)
        return FileError::kOpen;

    const int daysLeft = GetDaysUntilNextCalibration(result.calibrationDateTime);
    if (daysLeft < 0) {
        const qint64 since = result.calibrationDateTime.daysTo(QDateTime::currentDateTime());
        QMessageBox question(QMessageBox::Question,
                             GetStringResource(StringResourceId::kApplicationName),
                             GetStringResource(kOverdueQuestionText)
                                 .arg(QString::number(since), QString::number(-daysLeft)),
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setDefaultButton(QMessageBox::No);
        if (question.exec() != QMessageBox::Yes)
            return 0;
    }
    // The profile file is named by the file's result: it must stay in the
    // profile folder, whatever the file says.
    if (!result.GetProfileName().isEmpty())
        result.SetProfileName(MakeFileName(result.GetProfileName(), QString()));

    int restored = 0;
    {
        LW_restore_monitor_settings_dialog restore(this, display, &target, &result,
                                                   MonitorOperationProgressDialog::RestoreSettings,
                                                   m_ui->main_Display_comboBox->currentText());
        restored = restore.exec();
    }
    bool calibrationOn = false;
    if (restored != 0) {
        DisplayErrorMessage(this, CalibrationCode::kRestoreFailed, false, 0);
    } else {
        CPreferences *prefs = mainwindow::settings();
        if (prefs && prefs->ICCAfterCalibration && !result.GetProfileName().isEmpty()) {
            // The result's own name and description; a failure is not shown.
            CICCDisplayProfile profile(target, result, display->GetMonitorData(), nullptr);
            (void)profile.DisAssociateCurrentColorProfile();
            if (profile.CreateProfileFile(true) == 0) {
                (void)profile.AssociateColorProfile();
                (void)monitor->UpdateEEPROMProfileID(
                    static_cast<unsigned int>(profile.GetProfileDate().toSecsSinceEpoch()));
            }
        }
        calibrationOn = true;
    }

    int index = SetectTargetInListByName(targetFileNameOf(target.name));
    // A file of that name with another target in it (a preset's name, a
    // target edited since) is not this calibration's target.
    CTargetValue listed;
    if (index >= 0
        && (listed.ReadFile(GetTargetsFolder(true)
                            + m_ui->main_Target_comboBox->itemData(index).toString())
                != 0
            || !(listed == target))) {
        (void)SetectTargetInListByName(QString());
        index = -1;
    }
    if (index < 0) {
        // A file holding this target under another name (or one the list
        // leaves out) is its file; only a target no file holds is saved.
        const QString equal = findEqualTargetFile(target);
        if (!equal.isEmpty())
            index = SetectTargetInListByName(QFileInfo(equal).fileName());
        else
            (void)saveTarget(&target, false);
    }

    result.SetIsCalibrationOn(calibrationOn);
    _MonitorTrackerRecord record;
    record.vendorProductCode = result.vendorProductCode;
    record.serialNumber = result.GetMonitorSerial();
    record.target = target;
    record.result = result;
    if (CMonitorTracker *records = mainwindow::records())
        (void)records->UpdateMonitorTrackerRecord(record);

    m_currentTarget = target;
    m_calibratedTarget = target;
    m_currentResult = result;
    // The list follows: its selection and the status pictures.
    onCreateTargetList();
    UpdateTargetUI();
    UpdateCalibrationStatus();
    updateControlsStatus();
    return index;
}

void LW_Main_Dialog::onOpenMCSFile()
{
    CDDCMonitor *monitor = mainwindow::monitorObject();
    if (!monitor || monitor->ReadEDID() != 0)
        return;
    unsigned long code = 0;
    (void)monitor->GetMonitorVendorProductID(&code);
    LW_Open_MCS_File_Dialog dialog(code, monitor->GetMonitorSerialNumber(),
                                   monitor->GetMonitorModelName(), this);
    if (dialog.exec() == 0)
        return;
    const QString path = dialog.GetSelectedMCSFileName();
    if (!path.isEmpty())
        (void)LoadMCSFile(path);
}
