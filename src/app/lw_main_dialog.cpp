#include "app/lw_main_dialog.h"

#include "app/services/master_control_services.h"
#include "app/services/string_resource.h"
#include "app/widgets/my_custom_message_box.h"
#include "colour/preferences.h"
#include "ui_lw_main_dialog.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>

namespace {

// Don't-show-again id of the exit question with uncalibrated displays.
constexpr unsigned int kExitQuestionId = 3;
constexpr unsigned int kNotAllCalibratedText = 145;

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

    readPositionSettings();
}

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
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] { desktop_resized(-1); });
}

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

void LW_Main_Dialog::exit()
{
    close();
}

bool LW_Main_Dialog::AreAllSupportedDisplaysCalibrated()
{
    // Until the display list is built no supported display is known.
    return true;
}

QStringList LW_Main_Dialog::displayModelNames() const
{
    return {};
}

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
}

void LW_Main_Dialog::itemMenuAboutToShow() { }

void LW_Main_Dialog::desktop_resized(int screen)
{
    Q_UNUSED(screen);
    usb_device_changed(true);
}

void LW_Main_Dialog::usb_device_changed(bool added)
{
    Q_UNUSED(added);
    if (!m_deviceChangesBlocked && QApplication::activeWindow()) {
        m_deviceChangeTimer->start(kDeviceChangeDelayMs);
        m_deviceChangePending = false;
    } else {
        m_deviceChangePending = true;
    }
}

void LW_Main_Dialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow()
        && m_deviceChangePending)
        usb_device_changed(true);
    QMainWindow::changeEvent(event);
}

void LW_Main_Dialog::block_unblock_usb_update(bool block)
{
    m_deviceChangesBlocked = block;
    if (!block && m_deviceChangePending)
        usb_device_changed(true);
}

void LW_Main_Dialog::update_on_device_changed() { }

void LW_Main_Dialog::startup_complete()
{
    adjustSize();
}

void LW_Main_Dialog::start_check_display_settings()
{
    if (!(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier))
        auto_check_for_updates();
}

void LW_Main_Dialog::start_check_calibration_sensor() { }

void LW_Main_Dialog::check_for_updates_menu()
{
    m_automaticUpdateCheck = false;
    check_for_updates();
}

void LW_Main_Dialog::auto_check_for_updates()
{
    CPreferences *prefs = settings();
    if (!prefs || !prefs->AutoCheckForUpdates)
        return;
    const QDateTime last = prefs->LastCheckForUpdatesDateTime;
    if (last.isNull() || last.daysTo(QDateTime::currentDateTime()) > kUpdateCheckDays - 1) {
        m_automaticUpdateCheck = true;
        check_for_updates();
    }
}

void LW_Main_Dialog::check_for_updates()
{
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
    if (prefs
        && (reply == checkForSoftwareUpdates::kNewerAvailable
            || reply == checkForSoftwareUpdates::kNoNewer))
        prefs->SetLastCheckForUpdatesDateTime(QDateTime::currentDateTime());
    if (!m_automaticUpdateCheck || reply == checkForSoftwareUpdates::kNewerAvailable)
        DisplayMessage(this, message, QMessageBox::Information, false, 0, false);
}

void LW_Main_Dialog::calibrate() { }
void LW_Main_Dialog::profile() { }
void LW_Main_Dialog::validate_calibration() { }
void LW_Main_Dialog::on_main_Target_Open_pushButton_clicked() { }
void LW_Main_Dialog::on_main_Target_Edit_pushButton_clicked() { }
void LW_Main_Dialog::onSaveTarget() { }
void LW_Main_Dialog::onTargetSelectionChanged(int) { }
void LW_Main_Dialog::onDisplaySelectionChanged(int) { }
void LW_Main_Dialog::on_main_Calibration_On_checkBox_stateChanged(int) { }
void LW_Main_Dialog::onOpenMCSFile() { }
void LW_Main_Dialog::preferences() { }
void LW_Main_Dialog::onDisplayConfiguration() { }
void LW_Main_Dialog::show_information_dialog() { }
void LW_Main_Dialog::show_colorimeter_dialog() { }
void LW_Main_Dialog::show_test_pattern_dialog() { }
void LW_Main_Dialog::show_Ambient_Light_Measurement_dialog() { }
void LW_Main_Dialog::monitor_settings_dialog() { }
void LW_Main_Dialog::onUpdateInternalCalibration() { }
void LW_Main_Dialog::six_axis_color_dlg() { }
void LW_Main_Dialog::debug_diagnostics() { }
void LW_Main_Dialog::about() { }
