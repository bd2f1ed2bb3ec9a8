/*
 * Runs the main window: it writes the preset targets, fills the target and display lists, and
 * carries out the checks made at start-up and on closing. Menu entries and buttons are wired to
 * their slots in connectCommands. Screen changes come together in usb_device_changed, which starts
 * a timer or marks the change as pending; update_on_device_changed then detects the displays again
 * and rebuilds the list. Update checks, from the menu or at start, end in check_for_update_reply,
 * with m_automaticUpdateCheck telling which of the two it was. Monitors, records and preferences
 * are reached through pMasterControl.
 */
#include "app/lw_main_dialog.h"

#include "app/display_check.h"
#include "app/main_window_model.h"
#include "colour/file_errors.h"
#include "colour/preferences.h"
#include "display/monitor_tracker.h"
#include "display/multi_monitor.h"
#include "measure/sensors/target_sensor.h"
#include "services/folders.h"
#include "services/master_control_services.h"
#include "services/string_resource.h"
#include "ui/calibration/ctest_pattern_manager.h"
#include "ui/calibration/lw_test_pattern_dialog.h"
#include "ui/reports/lw_information_dialog.h"
#include "ui/widgets/lw_restore_monitor_settings_dialog.h"
#include "ui/widgets/my_custom_message_box.h"
#include "ui/widgets/my_elided_combo_box.h"
#include "ui_lw_main_dialog.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// Don't-show-again id of the exit question with uncalibrated displays.
constexpr unsigned int kExitQuestionId = 3;
constexpr unsigned int kNotAllCalibratedText = 145;
constexpr unsigned int kNoSensorRetryText = 106;
// Bit of CheckCalibrationStatusOnLaunch: check every display as the window opens.
constexpr unsigned char kCheckDisplaysOnLaunch = 0x01;

// A preset target: its name (a string-table entry), its file name (a fixed
// entry) and the values that differ from a default target.
struct PresetTarget
{
    // Both are string-table ids. The file's entry gets the target extension added, so preset 206
    // is written under the text of entry 256 plus that extension.
    unsigned int name;
    unsigned int fileName;
    double whiteX, whiteY;
    double luminance;
    double afterLuminance;
    // This, gammaType and gamut are plain numbers that CreateStandardTargets casts to the
    // CTargetValue enumerations, so a renumbering there has to be followed in the table.
    int intensityType;
    int gammaType;
    double gamma;
    int gamut;
};

// In the order they are written; Photo Editing is the target of a first start.
constexpr PresetTarget kPresetTargets[] = {
    {200, 250, 0.314, 0.351, 48, 0.0, 3, 2, 2.6, 5},
    {203, 253, 0.3127, 0.329, 100, 0.0, 1, 2, 2.2, 4},
    {206, 256, 0.3127, 0.329, 140, 0.0, 3, 2, 2.2, 0},
    {205, 255, 0.3457, 0.3585, 80, 0.3, 3, 2, 1.8, 0},
    {201, 251, 0.292, 0.321, 80, 0.3, 1, 3, 1.8, 0},
    {202, 252, 0.265, 0.32, 80, 0.3, 1, 3, 1.8, 0},
    {207, 257, 0.3127, 0.329, 140, 0.0, 1, 2, 2.2, 1},
};
// Has to equal the name of one row above: that row becomes m_currentTarget, and without a match no
// preset would be chosen.
constexpr unsigned int kPhotoEditingName = 206;

CPreferences *settings()
{
    return pMasterControl ? pMasterControl->GetPreferences() : nullptr;
}

} // namespace

LW_Main_Dialog::LW_Main_Dialog(QMainWindow *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui_mainWindow>())
{
    m_ui->setupUi(this);
    connectCommands();

    // The toolkit's default flags carry no button hints, so the hint cannot
    // simply be inverted: name the buttons the window keeps.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                    | Qt::WindowCloseButtonHint)
                   & ~Qt::WindowMaximizeButtonHint);
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);

    QAction *diagnostics = m_ui->menu_Help->addAction(tr("Diagnostics..."));
    connect(diagnostics, &QAction::triggered, this, &LW_Main_Dialog::debug_diagnostics);
    m_internalCalibrationAction = m_ui->menu_Tools->addAction(tr("Update Internal Calibration..."));
    connect(m_internalCalibrationAction, &QAction::triggered, this,
            &LW_Main_Dialog::onUpdateInternalCalibration);
    m_sixAxisAction = m_ui->menu_Tools->addAction(tr("6 Axis Color Trim..."));
    connect(m_sixAxisAction, &QAction::triggered, this, &LW_Main_Dialog::six_axis_color_dlg);

    m_deviceChangeTimer = new QTimer(this);
    m_deviceChangeTimer->setSingleShot(true);
    m_deviceChangeTimer->setInterval(kDeviceChangeDelayMs);
    connect(m_deviceChangeTimer, &QTimer::timeout, this, &LW_Main_Dialog::update_on_device_changed);

    // Comes first because it writes the preset files and sets m_currentTarget, ahead of the target
    // controls being filled.
    CreateStandardTargets();
    fitTargetListToPresetNames();
    UpdateTargetUI();
    onCreateTargetList();
    updateControlsStatus();
    readPositionSettings();
}

// Defined here, where ui_lw_main_dialog.h gives the full Ui_mainWindow that the unique_ptr needs
// to delete it.
LW_Main_Dialog::~LW_Main_Dialog() = default;

void LW_Main_Dialog::connectCommands()
{
    Ui_mainWindow &ui = *m_ui;
    connect(ui.action_Calibrate, &QAction::triggered, this, &LW_Main_Dialog::calibrate);
    connect(ui.main_Calibrate__pushButton, &QAbstractButton::clicked, this,
            &LW_Main_Dialog::calibrate);
    connect(ui.action_Generate_ICC_Profile, &QAction::triggered, this, &LW_Main_Dialog::profile);
    connect(ui.actionValidate_Calibration, &QAction::triggered, this,
            &LW_Main_Dialog::validate_calibration);
    connect(ui.action_Open_Target, &QAction::triggered, this,
            &LW_Main_Dialog::on_main_Target_Open_pushButton_clicked);
    connect(ui.action_Edit_Target, &QAction::triggered, this,
            &LW_Main_Dialog::on_main_Target_Edit_pushButton_clicked);
    connect(ui.action_Save_Target_As, &QAction::triggered, this, &LW_Main_Dialog::onSaveTarget);
    connect(ui.main_Target_Save_pushButton, &QAbstractButton::clicked, this,
            &LW_Main_Dialog::onSaveTarget);
    connect(ui.main_Target_comboBox, &QComboBox::currentIndexChanged, this,
            &LW_Main_Dialog::onTargetSelectionChanged);
    connect(ui.main_Display_comboBox, &QComboBox::currentIndexChanged, this,
            &LW_Main_Dialog::onDisplaySelectionChanged);
    connect(ui.actionOpen_Previous_Calibration, &QAction::triggered, this,
            &LW_Main_Dialog::onOpenMCSFile);
    connect(ui.main_Calibrate_Open_MCS_pushButton, &QAbstractButton::clicked, this,
            &LW_Main_Dialog::onOpenMCSFile);
    connect(ui.action_Preferences, &QAction::triggered, this, &LW_Main_Dialog::preferences);
    connect(ui.action_Display_Configuration, &QAction::triggered, this,
            &LW_Main_Dialog::onDisplayConfiguration);
    connect(ui.main_Display_Configure_pushButton, &QAbstractButton::clicked, this,
            &LW_Main_Dialog::onDisplayConfiguration);
    connect(ui.action_Information_Window, &QAction::triggered, this,
            &LW_Main_Dialog::show_information_dialog);
    connect(ui.action_Colorimeter_Window, &QAction::triggered, this,
            &LW_Main_Dialog::show_colorimeter_dialog);
    connect(ui.action_Test_Pattern, &QAction::triggered, this,
            &LW_Main_Dialog::show_test_pattern_dialog);
    connect(ui.action_Ambient_Light_Measurement, &QAction::triggered, this,
            &LW_Main_Dialog::show_Ambient_Light_Measurement_dialog);
    connect(ui.actionMonitor_Settings, &QAction::triggered, this,
            &LW_Main_Dialog::monitor_settings_dialog);
    connect(ui.actionUpdate_Internal_Calibration, &QAction::triggered, this,
            &LW_Main_Dialog::onUpdateInternalCalibration);
    connect(ui.action_About, &QAction::triggered, this, &LW_Main_Dialog::about);
    connect(ui.actionCheck_for_updates, &QAction::triggered, this,
            &LW_Main_Dialog::check_for_updates_menu);
    connect(ui.actionE_xit, &QAction::triggered, this, &LW_Main_Dialog::exit);
    connect(ui.menu_Tools, &QMenu::aboutToShow, this, &LW_Main_Dialog::itemMenuAboutToShow);

    // The desktop's screens replace the old desktop widget's resized(int).
    const auto watchScreen = [this](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this, [this, screen] {
            desktop_resized(int(QGuiApplication::screens().indexOf(screen)));
        });
    };
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this, watchScreen](QScreen *screen) {
        watchScreen(screen);
        desktop_resized(int(QGuiApplication::screens().indexOf(screen)));
    });
    // The removed screen has no index to pass; -1 will do because desktop_resized ignores the
    // value.
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { desktop_resized(-1); });
}

// Puts the window back at its stored position, provided a screen still covers that point. With a
// stored x of 2500 and a single 1920-pixel-wide screen starting at 0, no screen matches and the
// window keeps its default place.
void LW_Main_Dialog::readPositionSettings()
{
    CPreferences *prefs = settings();
    if (!prefs)
        return;
    const QPoint stored = prefs->MainWindowPosition;
    if (stored.x() == CPreferences::kNoWindowPosition)
        return;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(stored)) {
            move(stored);
            return;
        }
    }
}

// Goes through closeEvent, so the question about uncalibrated displays applies to the menu command
// too.
void LW_Main_Dialog::exit()
{
    close();
}

void LW_Main_Dialog::fitTargetListToPresetNames()
{
    // A name read from a target file is cut to the list's width, never
    // widens the window; the presets' names, in this language, fit whole.
    MyElidedComboBox *list = m_ui->main_Target_comboBox;
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (const PresetTarget &preset : kPresetTargets)
        widest = std::max(widest, metrics.horizontalAdvance(GetStringResource(preset.name)));
    // The list counts its width in characters as wide as an X.
    const int perCharacter = std::max(metrics.horizontalAdvance(QLatin1Char('X')), 1);
    // Rounds up: 95 pixels at 10 per character give (95 + 9) / 10 = 10 characters, where plain
    // division would give 9 and cut the name. The minimum of 1 above keeps the divisor from being
    // zero.
    list->setMinimumContentsLength((widest + perCharacter - 1) / perCharacter);
}

// Runs each time the window is constructed, but a preset file already there is kept, so changes
// made to it survive.
void LW_Main_Dialog::CreateStandardTargets()
{
    m_reservedTargetNames.clear();
    const QString extension = GetStringResource(StringResourceId::kTargetFileExtension);
    for (const PresetTarget &preset : kPresetTargets) {
        CTargetValue target;
        target.name = GetStringResource(preset.name);
        const QString fileName = GetStringResource(preset.fileName) + extension;
        m_reservedTargetNames << fileName;
        target.whitePoint = CColorTemperature(_CIExy {preset.whiteX, preset.whiteY});
        target.luminance = preset.luminance;
        target.reservedLevel = preset.afterLuminance;
        target.intensityType = CTargetValue::typeIntensity(preset.intensityType);
        target.gammaType = CTargetValue::typeGammaCurve(preset.gammaType);
        target.gamma = preset.gamma;
        target.colorGamutType = CTargetValue::typeColorGamutType(preset.gamut);
        target.contrastRatio = 0;
        target.dicomScaleFactor = 1.0;
        target.useDicomScaleFactor = false;
        // A preset that cannot be written is left out; the others still are.
        (void)SavePresetTargetToDefaultLocation(fileName, target, false);
        // Taken from the table and not from the file, so the current target is set even when
        // writing fails.
        if (preset.name == kPhotoEditingName)
            m_currentTarget = target;
    }
}

// Returns 0 without writing when the file exists and overwrite is false, kOpen when there is no
// targets folder, and the writer's code otherwise.
int LW_Main_Dialog::SavePresetTargetToDefaultLocation(const QString &fileName,
                                                      const CTargetValue &target, bool overwrite)
{
    const QString folder = GetTargetsFolder(true);
    if (folder.isEmpty())
        return FileError::kOpen;
    const QString path = folder + fileName;
    if (!overwrite && QFileInfo::exists(path))
        return 0;
    return target.WriteFile(path);
}

// Displays that are unsupported or do not answer are passed over. With none left to test, or
// without a controller, the answer is true and the exit question stays away.
bool LW_Main_Dialog::AreAllSupportedDisplaysCalibrated()
{
    CMultiMonitor *monitors = pMasterControl ? pMasterControl->GetMultiMonitor() : nullptr;
    CMonitorTracker *records = pMasterControl ? pMasterControl->GetMonitorTracker() : nullptr;
    if (!monitors || !records)
        return true;
    for (int i = 0; i < monitors->GetDisplayCount(); ++i) {
        const _MonitorData data = monitors->GetMonitorData(unsigned(i));
        if (data.supported && data.communicating
            && !mainwindow::storedCalibrationOn(*records, data))
            return false;
    }
    return true;
}

QStringList LW_Main_Dialog::displayModelNames() const
{
    QStringList names;
    CMultiMonitor *monitors = pMasterControl ? pMasterControl->GetMultiMonitor() : nullptr;
    if (!monitors)
        return names;
    for (int i = 0; i < monitors->GetDisplayCount(); ++i)
        names << monitors->GetMonitorData(unsigned(i)).modelName;
    return names;
}

QWidget *LW_Main_Dialog::informationWindow() const
{
    return information_window;
}

// Asks before closing when a supported display that answers has no calibration switched on, unless
// the question has been silenced. Cancel keeps this window open and returns early, so the
// information window stays open as well.
void LW_Main_Dialog::closeEvent(QCloseEvent *event)
{
    setVisible(true);
    CPreferences *prefs = settings();
    if (prefs && !prefs->IsDontShowAgainMessageSet(kExitQuestionId)
        && !AreAllSupportedDisplaysCalibrated()) {
        MyCustomMessageBox box(this, 0, 0, true);
        box.setText(GetStringResource(kNotAllCalibratedText));
        box.setWindowTitle(GetStringResource(StringResourceId::kApplicationName));
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setIcon(QMessageBox::Question);
        box.redoLayout();
        const int answer = box.exec();
        // Read before the answer is acted on, so the tick is kept on Cancel too.
        if (box.GetDontShowAgainValue())
            prefs->SetDontShowAgainMessageSet(kExitQuestionId);
        if (answer == QMessageBox::Cancel) {
            event->ignore();
            return;
        }
    }
    if (prefs && pos().x() != 0 && pos().y() != 0)
        prefs->SetMainWindowPosition(pos());
    event->accept();
    if (QWidget *information = informationWindow())
        information->close();
}

// Works the check marks out afresh each time the menu opens. The test pattern counts as shown when
// either its own window or the pattern manager is visible.
void LW_Main_Dialog::itemMenuAboutToShow()
{
    CTestPatternManager *patterns =
        pMasterControl ? pMasterControl->GetTestPatternManager() : nullptr;
    m_ui->action_Test_Pattern->setChecked((test_pattern_window && test_pattern_window->isVisible())
                                          || (patterns && patterns->isVisible()));
    QWidget *information = informationWindow();
    m_ui->action_Information_Window->setChecked(information && information->isVisible());
}

void LW_Main_Dialog::desktop_resized(int screen)
{
    Q_UNUSED(screen);
    usb_device_changed(true);
}

// Collects change notices without detecting at once. With an active window and no block, the timer
// is started again; otherwise the change is only marked, and changeEvent or
// block_unblock_usb_update hands it on later. Three notices in quick succession thus give one
// re-detection, a full delay after the third.
void LW_Main_Dialog::usb_device_changed(bool added)
{
    Q_UNUSED(added);
    if (!m_deviceChangesBlocked && QApplication::activeWindow()) {
        m_deviceChangeTimer->start(kDeviceChangeDelayMs);
        // The running timer now stands for the change; a mark left set would start a further
        // detection at the next activation.
        m_deviceChangePending = false;
    } else {
        m_deviceChangePending = true;
    }
}

void LW_Main_Dialog::changeEvent(QEvent *event)
{
    // ActivationChange also comes when the window loses its focus; the test for an active window
    // holds the change back while the program has none.
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow()
        && m_deviceChangePending)
        usb_device_changed(true);
    QMainWindow::changeEvent(event);
}

void LW_Main_Dialog::block_unblock_usb_update(bool block)
{
    // Set before the call below, which tests it: still blocked, the change would just be marked
    // again. Without an active window it stays pending until changeEvent.
    m_deviceChangesBlocked = block;
    if (!block && m_deviceChangePending)
        usb_device_changed(true);
}

void LW_Main_Dialog::update_on_device_changed()
{
    // A change whose wait ends while a command uses the monitors, or while any
    // modal window runs (a restore, an editor measuring), waits for it: the
    // re-detection replaces the monitor objects those work with. It is
    // handed on when the block ends or this window is active again.
    if (m_deviceChangesBlocked || QApplication::activeModalWidget()) {
        // The single-shot timer has already run out, so without this mark the change would be
        // lost.
        m_deviceChangePending = true;
        return;
    }
    // The desktop's screens can only be read here, on the GUI thread; the
    // re-detection on the worker goes on from this list.
    if (CMultiMonitor *monitors = pMasterControl ? pMasterControl->GetMultiMonitor() : nullptr)
        (void)monitors->EnumerateDesktop();
    {
        LW_restore_monitor_settings_dialog redetect(
            this, pMasterControl ? pMasterControl->GetTargetDisplay() : nullptr,
            &m_calibratedTarget, &m_currentResult, MonitorOperationProgressDialog::RedetectDisplays,
            QString());
        (void)redetect.exec();
    }
    CreateDisplayList();
    // Called directly, because the combo box sends no signal when its index comes out unchanged.
    onDisplaySelectionChanged(m_ui->main_Display_comboBox->currentIndex());
}

// Fills the window once start-up is done. The display list is built before its selection is
// applied, and the size is fitted last, when the contents are in place.
void LW_Main_Dialog::startup_complete()
{
    updateInformationWindow();
    UpdateCalibrationStatus();
    updateControlsStatus();
    CreateDisplayList();
    onDisplaySelectionChanged(m_ui->main_Display_comboBox->currentIndex());
    adjustSize();
}

void LW_Main_Dialog::start_check_display_settings()
{
    CPreferences *prefs = settings();
    if (prefs && (prefs->CheckCalibrationStatusOnLaunch & kCheckDisplaysOnLaunch)) {
        bool redetected = false;
        const int switchedOff = CheckAllSupportedDisplaySettings(this, redetected);
        // A re-detection can alter the whole display list, so the window is refreshed as in
        // startup_complete. A calibration merely switched off needs just the selected display
        // shown again.
        if (redetected) {
            updateInformationWindow();
            UpdateCalibrationStatus();
            updateControlsStatus();
            CreateDisplayList();
            onDisplaySelectionChanged(m_ui->main_Display_comboBox->currentIndex());
        } else if (switchedOff == 1) {
            onDisplaySelectionChanged(m_ui->main_Display_comboBox->currentIndex());
        }
    }
    // Holding Shift at start leaves out the automatic update check. The keys are queried as they
    // are now, not as the last event reported them.
    if (!(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier))
        auto_check_for_updates();
}

// Asks again until a sensor is found or the user gives up. Closing the box counts as Cancel, and
// the program then goes on without a sensor.
void LW_Main_Dialog::start_check_calibration_sensor()
{
    CTargetSensor *owner = pMasterControl ? pMasterControl->GetTargetSensor() : nullptr;
    if (!owner)
        return;
    while (!owner->sensor) {
        QMessageBox question(
            QMessageBox::Question, GetStringResource(StringResourceId::kApplicationName),
            GetStringResource(kNoSensorRetryText), QMessageBox::Retry | QMessageBox::Cancel, this);
        question.setDefaultButton(QMessageBox::Retry);
        if (question.exec() != QMessageBox::Retry)
            break;
        (void)owner->AutoSelect();
        updateControlsStatus();
    }
}

void LW_Main_Dialog::check_for_updates_menu()
{
    // Cleared so that the reply is shown whatever it says, since the user asked for it.
    m_automaticUpdateCheck = false;
    check_for_updates();
}

void LW_Main_Dialog::auto_check_for_updates()
{
    CPreferences *prefs = settings();
    if (!prefs || !prefs->AutoCheckForUpdates)
        return;
    const QDateTime last = prefs->LastCheckForUpdatesDateTime;
    // Calendar days count, not hours: daysTo from 23:00 to 01:00 the next night is 1. More than
    // kUpdateCheckDays - 1 means at least kUpdateCheckDays, so a value of 7 would pass from 7 days
    // on. Without a stored date the check runs right away.
    if (last.isNull() || last.daysTo(QDateTime::currentDateTime()) > kUpdateCheckDays - 1) {
        m_automaticUpdateCheck = true;
        check_for_updates();
    }
}

void LW_Main_Dialog::check_for_updates()
{
    // Made at the first check and kept, so the reply signal is connected once and a later check
    // does not show its message twice. The window owns it as its parent.
    if (!m_updateChecker) {
        m_updateChecker = new checkForSoftwareUpdates(this);
        connect(m_updateChecker, &checkForSoftwareUpdates::completion_message, this,
                &LW_Main_Dialog::check_for_update_reply);
    }
    m_updateChecker->execute(MakeUpdateInitInfo(displayModelNames()));
}

void LW_Main_Dialog::check_for_update_reply(const QString &message, int reply)
{
    CPreferences *prefs = settings();
    // The date moves only when the reply settles whether a newer version exists; after any other
    // reply the old date stays, so the next start may try again.
    if (prefs
        && (reply == checkForSoftwareUpdates::kNewerAvailable
            || reply == checkForSoftwareUpdates::kNoNewer))
        prefs->SetLastCheckForUpdatesDateTime(QDateTime::currentDateTime());
    // An automatic check speaks up just for a newer version, so other replies do not disturb the
    // start. A check from the menu shows its reply in any case.
    if (!m_automaticUpdateCheck || reply == checkForSoftwareUpdates::kNewerAvailable)
        DisplayMessage(this, message, QMessageBox::Information, false, 0, false);
}
