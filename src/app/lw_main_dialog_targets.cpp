// The main window's target list and target files: the list of the Targets
// folder with each target's calibration status on the current display, the
// choice of a target, the Target Settings labels, and the Open, Edit and Save
// commands.

#include "app/lw_main_dialog.h"
#include "app/main_window_model.h"
#include "colour/file_errors.h"
#include "services/file_names.h"
#include "services/folders.h"
#include "services/string_resource.h"
#include "ui/calibration/display_units.h"
#include "ui/dialogs/lw_edit_target_dialog.h"
#include "ui/dialogs/wait_cursor.h"
#include "ui/widgets/my_custom_message_box.h"
#include "ui_lw_main_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// String resource numbers: the filter serves both the open and the save file dialog, the titles
// one each, and the last is the message for a name that belongs to a preset.
constexpr unsigned int kTargetFileFilter = 2;
constexpr unsigned int kOpenTargetTitle = 4;
constexpr unsigned int kSaveTargetTitle = 5;
constexpr unsigned int kReservedNameText = 176;
// Numbered names tried for a target file before giving up.
constexpr int kMaxNumberedNames = 999;

QString targetExtension()
{
    return GetStringResource(StringResourceId::kTargetFileExtension);
}

// The target files of the Targets folder: files only, hidden ones too, no
// symbolic links.
QFileInfoList targetFiles(const QString &folder, QDir::SortFlags order)
{
    // An empty path would make QDir list the program's current directory, so it has to be caught
    // here.
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryInfoList({QLatin1Char('*') + targetExtension()},
                                      QDir::Files | QDir::Hidden | QDir::NoSymLinks, order);
}

// What the target list shows beside a target for its calibration status.
QIcon statusIcon(int status)
{
    // The numbers come from findBestCalibration: 2 is a calibration still in date, 1 one that is
    // overdue, 3 one older than the last internal calibration, and 0 none for this target.
    switch (status) {
    case 2:
        return QIcon(QStringLiteral(":/images/Resources/green circle icon.png"));
    case 1:
    case 3:
        return QIcon(QStringLiteral(":/images/Resources/yellow circle icon.png"));
    default:
        return QIcon(QStringLiteral(":/images/Resources/blank circle icon.png"));
    }
}

// A name that takes the place of a file, a dangling link included.
bool taken(const QString &path)
{
    // QFileInfo::exists follows links and is false for one whose target is gone, so the link
    // itself is tested as well.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

// Removes an extension already in the name before adding one, so that a target called Photo and
// one called Photo plus the extension lead to the same file name. The test is case-sensitive.
QString LW_Main_Dialog::targetFileNameOf(const QString &name)
{
    QString stem = name;
    if (stem.endsWith(targetExtension()))
        stem.chop(targetExtension().size());
    return MakeFileName(stem, targetExtension());
}

// Reads a target and applies the rule that a native white point goes with maximum intensity. The
// list, selection, open and equality search all read through here, so they compare targets in the
// same adjusted form.
int LW_Main_Dialog::readTargetFile(const QString &path, CTargetValue &target, bool *adjusted)
{
    const int code = target.ReadFile(path);
    // The target is adjusted only after a read that succeeded; after a failed one the flag is
    // false and the read's code is returned unchanged.
    const bool changed = code == 0 && target.TakeMaximumIntensityForNativeWhite();
    if (adjusted)
        *adjusted = changed;
    return code;
}

void LW_Main_Dialog::showNativeWhiteTakesMaximum(double luminance)
{
    DisplayMessage(this,
                   tr("This target has the Native white point, with which the display is "
                      "calibrated to its maximum possible intensity. Its intensity of %1 has "
                      "been replaced by Maximum.",
                      "target with the native white point and an intensity value")
                       .arg(CandelasToDisplayText(luminance, 1, true)),
                   QMessageBox::Information, false, 0, false);
}

// Decides whether the current result may be shown and switched on as a calibration. The comparison
// does not depend on the target's name, so a renamed copy still matches.
bool LW_Main_Dialog::DoesCurrentTargetMatchCalibratedTarget() const
{
    return m_currentTarget == m_calibratedTarget;
}

// Rebuilds the list from the files, storing each file name as item data, and selects the file that
// equals m_currentTarget. Signals are blocked, so onTargetSelectionChanged does not run; a caller
// that wants its effects must call it.
void LW_Main_Dialog::onCreateTargetList()
{
    QComboBox *list = m_ui->main_Target_comboBox;
    const QSignalBlocker blocker(list);
    list->clear();
    CTargetDisplay *display = mainwindow::targetDisplay();
    const bool sRGBSelectable =
        display && display->GetWideGamutMonitorSupportssRGBPresetSelection();
    const bool monitor = mainwindow::monitorObject() != nullptr;
    // Read once here because each history file has to be opened and parsed; findBestCalibration
    // then searches the same entries for each target.
    const QList<HistoryEntry> history = monitor ? currentMonitorHistory() : QList<HistoryEntry>();
    QString equalMatch;
    QString nameMatch;
    // In reverse name order, each put first: the list ends in name order.
    for (const QFileInfo &file : targetFiles(GetTargetsFolder(true), QDir::Name | QDir::Reversed)) {
        CTargetValue target;
        if (readTargetFile(file.filePath(), target) != 0)
            continue;
        // An sRGB target is left out when the display cannot select that preset, but the
        // comparison below still sees it.
        if (target.colorGamutType != CTargetValue::ColorGamutSRGB || sRGBSelectable) {
            int status = 0;
            // Load is false, so this only looks up the status for the picture and never changes
            // the monitor.
            if (monitor)
                findBestCalibration(history, target, false, &status);
            list->insertItem(0, statusIcon(status), target.name, file.fileName());
        }
        // Listed or not; the alphabetically first file wins.
        if (target == m_currentTarget) {
            // Overwritten by later matches; as the files come in reverse order, the last one
            // written is the alphabetically first.
            equalMatch = file.fileName();
            if (target.name.compare(m_currentTarget.name, Qt::CaseInsensitive) == 0)
                nameMatch = file.fileName();
        }
    }
    if (!equalMatch.isEmpty()) {
        // A file that also has the current name wins: with equal files A and B and a current
        // target named B, B is selected. If the chosen file was left out of the list, findData
        // gives -1 and nothing is selected.
        list->setCurrentIndex(list->findData(nameMatch.isEmpty() ? equalMatch : nameMatch));
        UpdateTargetUI();
    }
}

// Makes the picked file's target current and, if the preference is set, loads its newest
// calibration into the monitor. The labels and status are redrawn last, because that load can
// replace the current target and result.
void LW_Main_Dialog::onTargetSelectionChanged(int index)
{
    if (index < 0)
        return;
    const QString path =
        GetTargetsFolder(true) + m_ui->main_Target_comboBox->itemData(index).toString();
    CTargetValue picked;
    bool adjusted = false;
    const int code = readTargetFile(path, picked, &adjusted);
    // A file that cannot be opened leaves everything as it is, without a message; one that opens
    // but cannot be read is reported and the old target kept.
    if (code == FileError::kOpen)
        return;
    if (code != 0) {
        DisplayErrorMessage(this, FileError::kRead, false, 0);
    } else {
        // Told once: a target opened a moment ago is picked again as it was.
        if (adjusted && !(picked == m_currentTarget))
            showNativeWhiteTakesMaximum(picked.luminance);
        m_currentTarget = picked;
        CPreferences *prefs = mainwindow::settings();
        if (prefs && prefs->AutoLoadMCSOnTargetChange) {
            // The target is passed by value, so the search keeps its own copy while LoadMCSFile
            // assigns m_currentTarget.
            int status = 0;
            (void)FindBestMCSForCurrentTarget(m_currentTarget, true, &status);
        }
    }
    UpdateTargetUI();
    UpdateCalibrationStatus();
}

void LW_Main_Dialog::UpdateTargetUI()
{
    Ui_mainWindow &ui = *m_ui;
    const CTargetValue &target = m_currentTarget;
    ui.main_Target_White_Point_Text->setText(target.GetWhitePointString());
    ui.main_Target_Contrast_Ratio_Text->setText(target.GetContrastRatioString());
    ui.main_Target_Gamma_Text->setText(target.GetGammaCurveString(false));
    ui.main_Target_Intensity_Text->setText(target.GetTargetIntensityString(true));
    QString gamut = target.GetColorGamutString();
    if (target.HasSixAxisColorOffsetValue())
        gamut += QStringLiteral(" <img src=\":/images/Resources/6axis_small.png\">");
    ui.main_Target_Color_Gamut_Text->setText(gamut);

    const bool anyGamut = m_gamutMode == CDDCMonitor::kAllGamutPresetsAndCustom;
    const bool sRGBOnly = m_gamutMode == CDDCMonitor::kNativeAndSRGBOnly
        || m_gamutMode == CDDCMonitor::kNativeAndSRGBOnly2;
    // The gamut labels are greyed, not hidden, when the display cannot be set to the target's
    // gamut. Native is always shown as available, sRGB needs one of the three modes above, and
    // other gamuts need the mode with all presets.
    const bool gamutShown = target.colorGamutType == CTargetValue::ColorGamutNative || anyGamut
        || (sRGBOnly && target.colorGamutType == CTargetValue::ColorGamutSRGB);
    ui.main_Target_Color_Gamut_Text->setEnabled(gamutShown);
    ui.main_Target_Color_Gamut_label->setEnabled(gamutShown);
    ui.main_Target_Color_Gamut_icon->setEnabled(gamutShown);
    updateInformationWindow();
}

// Looks up the item data, which holds file names, not the shown target names. A name that is not
// listed gives -1, which also clears the selection; signals stay blocked, so no target is loaded.
int LW_Main_Dialog::SetectTargetInListByName(const QString &fileName)
{
    QComboBox *list = m_ui->main_Target_comboBox;
    const QSignalBlocker blocker(list);
    const int index = list->findData(fileName);
    list->setCurrentIndex(index);
    return index;
}

QString LW_Main_Dialog::freeTargetFileName(const QString &baseName) const
{
    const QString folder = GetTargetsFolder(true);
    if (folder.isEmpty())
        return QString();
    // The first try has no number: if Photo is taken, Photo (2) is tried next, up to Photo (999).
    // After that, or without a folder, the result is empty and callers must not write.
    for (int n = 1; n <= kMaxNumberedNames; ++n) {
        const QString name = MakeFileName(baseName,
                                          n > 1 ? QStringLiteral(" (%1)").arg(n) + targetExtension()
                                                : targetExtension());
        // A preset's name stays the preset's, even while its file is missing.
        if (!m_reservedTargetNames.contains(name, Qt::CaseInsensitive) && !taken(folder + name))
            return name;
    }
    return QString();
}

// Returns the path of the alphabetically first file that holds an equal target, whatever its name,
// or an empty string. Files that cannot be read are skipped; found, if given, receives the target
// as the file has it, name included.
QString LW_Main_Dialog::findEqualTargetFile(const CTargetValue &target, CTargetValue *found) const
{
    for (const QFileInfo &file : targetFiles(GetTargetsFolder(true), QDir::Name)) {
        CTargetValue candidate;
        if (readTargetFile(file.filePath(), candidate) == 0 && candidate == target) {
            if (found)
                *found = candidate;
            return file.filePath();
        }
    }
    return QString();
}

// Writes the target under a name chosen by the user or, without asking, under the first free one.
// Returns true only after the file is written; a cancelled dialog returns false without a message.
bool LW_Main_Dialog::saveTarget(CTargetValue *target, bool ask)
{
    const QString extension = targetExtension();
    const QString folder = GetTargetsFolder(true);
    QString path;
    if (ask) {
        QString proposal = folder + targetFileNameOf(target->name);
        for (;;) {
            QString chosen =
                QFileDialog::getSaveFileName(this, GetStringResource(kSaveTargetTitle), proposal,
                                             GetStringResource(kTargetFileFilter));
            if (chosen.isEmpty())
                return false;
            if (!chosen.endsWith(extension))
                chosen += extension;
            const QString fileName = QFileInfo(chosen).fileName();
            // Compared by file name alone, so a preset's name is refused in any folder and in any
            // case of letters.
            if (!m_reservedTargetNames.contains(fileName, Qt::CaseInsensitive)) {
                path = chosen;
                break;
            }
            DisplayMessage(this, GetStringResource(kReservedNameText).arg(fileName.toHtmlEscaped()),
                           QMessageBox::Critical, false, 0, false);
            // The dialog opens again with the refused name, so the user can alter it instead of
            // starting over.
            proposal = chosen;
        }
    } else {
        // Never over another file: a target of that name may be the user's
        // own, or a preset.
        QString stem = target->name;
        if (stem.endsWith(extension))
            stem.chop(extension.size());
        const QString name = freeTargetFileName(stem);
        if (!name.isEmpty())
            path = folder + name;
    }

    // The new name is tried on a copy, so the caller's target keeps its old name if writing fails.
    // completeBaseName cuts only at the last dot, so dots inside a name survive.
    CTargetValue written(*target);
    written.name = QFileInfo(path).completeBaseName();
    // The path is empty when no free name was found, which is reported as a failed save.
    if (path.isEmpty() || written.WriteFile(path) != 0) {
        DisplayErrorMessage(this, FileError::kSave, false, 0);
        return false;
    }
    // Set before the list is rebuilt, which prefers the file whose name matches when the saved
    // target is m_currentTarget itself.
    target->name = written.name;
    onCreateTargetList();
    return true;
}

// Makes the target current, asking for a file only if none holds an equal one. True means such a
// file already existed, not that something was saved: a successful new save also returns false.
bool LW_Main_Dialog::adoptTarget(const CTargetValue &target, bool takeFilesTarget)
{
    CTargetValue stored;
    if (!findEqualTargetFile(target, &stored).isEmpty()) {
        // The file's version brings its own name along; the caller's version keeps the name it was
        // given, though the values are equal.
        m_currentTarget = takeFilesTarget ? stored : target;
        return true;
    }
    const CTargetValue previous = m_currentTarget;
    // Assigned before saving because onSaveTarget works on m_currentTarget; a cancelled or failed
    // save puts the previous target back.
    m_currentTarget = target;
    if (!onSaveTarget())
        m_currentTarget = previous;
    return false;
}

bool LW_Main_Dialog::onSaveTarget()
{
    return saveTarget(&m_currentTarget, true);
}

void LW_Main_Dialog::on_main_Target_Open_pushButton_clicked()
{
    const QString chosen =
        QFileDialog::getOpenFileName(this, GetStringResource(kOpenTargetTitle),
                                     GetTargetsFolder(true), GetStringResource(kTargetFileFilter));
    if (chosen.isEmpty())
        return;
    CTargetValue opened;
    bool adjusted = false;
    const int code = readTargetFile(chosen, opened, &adjusted);
    if (code != 0) {
        DisplayErrorMessage(this, code == FileError::kOpen ? FileError::kOpen : FileError::kRead,
                            false, 0);
        return;
    }
    if (adjusted)
        showNativeWhiteTakesMaximum(opened.luminance);
    m_currentTarget = opened;
    // A file picked from the Targets folder finds itself here, so opening it makes no second copy.
    if (findEqualTargetFile(opened).isEmpty()) {
        // Kept as read, name included, under a name no other target file
        // (and no preset) has.
        const QString name = freeTargetFileName(QFileInfo(chosen).completeBaseName());
        if (!name.isEmpty())
            (void)opened.WriteFile(GetTargetsFolder(true) + name);
    }
    onCreateTargetList();
    // Called directly because the rebuild selects with signals blocked; this runs the automatic
    // loading of a calibration for the opened target.
    onTargetSelectionChanged(m_ui->main_Target_comboBox->currentIndex());
}

void LW_Main_Dialog::on_main_Target_Edit_pushButton_clicked()
{
    // Stays all zero when there is no monitor to read the coordinates from.
    CCIEYxy native[4] = {};
    {
        WaitCursor waiting;
        if (CDDCMonitor *monitor = mainwindow::monitorObject()) {
            (void)monitor->EnableLumenvaleEngineModeIfNecessary();
            (void)monitor->GetMonitorEDIDColorCoordinates(native);
        }
    }
    bool reselect = false;
    {
        LW_edit_target_dialog dialog(
            m_currentTarget,
            static_cast<CDDCMonitor::typeColorGamutAdjustability>(std::min(m_gamutMode, 3u)),
            native, this);
        if (dialog.exec() == QDialog::Accepted) {
            // With false, the edited values keep the name from the dialog even if an equal file
            // has another one.
            reselect = adoptTarget(dialog.GetTargetValue(), false);
        }
    }
    onCreateTargetList();
    UpdateTargetUI();
    UpdateCalibrationStatus();
    updateControlsStatus();
    // Done only when an equal file already existed: the selection then reads that file, taking
    // over its name, and can load its calibration. A newly saved or cancelled edit skips this.
    if (reselect)
        onTargetSelectionChanged(m_ui->main_Target_comboBox->currentIndex());
}
