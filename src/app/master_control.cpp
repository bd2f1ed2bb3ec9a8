#include "app/master_control.h"

#include "app/display_check.h"
#include "app/lw_main_dialog.h"
#include "app/shell_hooks.h"
#include "app/splash_screen.h"
#include "display/ddc/monapi2.h"
#include "display/monitor_database.h"
#include "display/monitor_detect_thread.h"
#include "measure/sensors/sensor_detect_thread.h"
#include "measure/sensors/target_sensor.h"
#include "services/string_resource.h"
#include "services/version.h"
#include "ui/calibration/lw_test_pattern_dialog.h"
#include "ui/reports/lw_information_dialog.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr unsigned int kSplashPicture = 14;
// Pixel size of the splash screen's text.
constexpr int kSplashFontPixels = 12;
// The splash screen's picture is the drawing with this margin around it and
// room for three lines of text below.
constexpr int kSplashMargin = 20;
constexpr int kSplashTextLines = 3;

} // namespace

MasterControl::MasterControl(QObject *parent)
    : QObject(parent)
{
    // A second controller (only tests make one) hands the globals back to
    // the first as it goes.
    m_previousInterfaceTable = pCMonAPIDummy;
    m_previousTargetSensor = pTargetSensor;
    pCMonAPIDummy = new CMonAPIDummy;
    pTargetSensor = new CTargetSensor;
    InstallShellHooks();
    connect(&m_multiMonitor, &CMultiMonitor::detectedMonitor, this,
            &MasterControl::detectedMonitorIn);
    connect(pTargetSensor, &CTargetSensor::detectedSensor, this, &MasterControl::detectedSensorIn);
    connect(pTargetSensor, &CTargetSensor::sensorDetectionComplete, this,
            &MasterControl::sensorDetectionCompleteIn);
    // Test patterns go on the screens as the monitor list numbers them.
    m_testPatterns.setDesktopScreens([this] { return desktopScreens(); });

    m_configReadFailed = ReadMasterControlData() != 0;
    // A record is stored as soon as it changes, so that a crash loses none.
    m_monitorTracker.SetRecordUpdatedHook([this] { (void)WriteMasterControlData(); });
}

MasterControl::~MasterControl()
{
    // The threads are stopped before the file is written: a detection still
    // running would change the map while it is saved.
    delete m_monitorDetectThread;
    m_monitorDetectThread = nullptr;
    delete m_sensorDetectThread;
    m_sensorDetectThread = nullptr;
    m_monitorTracker.SetRecordUpdatedHook(nullptr);
    // Nobody is left to tell when it fails.
    (void)WriteMasterControlData();
    delete pCMonAPIDummy;
    pCMonAPIDummy = m_previousInterfaceTable;
    delete pTargetSensor;
    pTargetSensor = m_previousTargetSensor;
    delete m_splash;
    m_splash = nullptr;
    // Takes the information and test-pattern windows with it.
    delete m_mainWindow;
    m_mainWindow = nullptr;
    information_window = nullptr;
    test_pattern_window = nullptr;
    RemoveShellHooks();
}

CTargetSensor *MasterControl::GetTargetSensor()
{
    return pTargetSensor;
}

QSplashScreen *MasterControl::splashScreen() const
{
    return m_splash;
}

QList<QRect> MasterControl::desktopScreens()
{
    QList<QRect> screens;
    for (int i = 0; i < m_multiMonitor.GetDisplayCount(); ++i)
        screens << m_multiMonitor.GetMonitorData(unsigned(i)).desktopRect;
    return screens;
}

void MasterControl::Startup(bool loginTimeMode)
{
    m_loginTimeMode = loginTimeMode;

    m_splash = new SplashScreen(QPixmap());
    const QPixmap picture(GetStringResource(kSplashPicture));
    QFont font = m_splash->font();
    font.setPixelSize(kSplashFontPixels);
    m_splash->setFont(font);
    QPixmap canvas(picture.width() + kSplashMargin,
                   picture.height() + kSplashMargin
                       + kSplashTextLines * QFontMetrics(font).lineSpacing());
    canvas.fill(Qt::white);
    m_splash->setPixmap(canvas);
    m_splash->show();
    displayDetectionMessage();

    m_monitorDetectThread = new MonitorDetectThread;
    connect(m_monitorDetectThread, &QThread::finished, this,
            &MasterControl::monitorDetectionCompleteIn);
    if (loginTimeMode) {
        // No window stays open through the check: the run ends when the
        // check is done, not when some dialog of it closes.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        m_sensorDetectionDone = true;
        m_monitorDetectThread->begin(m_configReadFailed);
        return;
    }
    m_mainWindow = new LW_Main_Dialog;
    connect(this, &MasterControl::startup_complete, m_mainWindow,
            &LW_Main_Dialog::startup_complete);
    connect(this, &MasterControl::start_check_display_settings, m_mainWindow,
            &LW_Main_Dialog::start_check_display_settings);
    connect(this, &MasterControl::start_check_calibration_sensor, m_mainWindow,
            &LW_Main_Dialog::start_check_calibration_sensor);
    information_window = new LW_Information_Dialog(m_mainWindow);
    test_pattern_window = new lw_test_pattern_dialog(m_mainWindow, true);
    m_monitorDetectThread->begin(m_configReadFailed);
    m_sensorDetectThread = new SensorDetectThread;
    m_sensorDetectThread->begin();
}

void MasterControl::displayDetectionMessage()
{
    if (!m_splash)
        return;
    QString message = QStringLiteral("<img src=\"") + GetStringResource(kSplashPicture)
        + QStringLiteral("\"><span style=\"font-size:12px;\"><br>") + GetVersionString();
    // The names come from the monitor and the sensor: text in the rich
    // message, never markup.
    if (!m_detectedMonitor.isEmpty())
        message += tr("<br>Detected ", "splashscreen message when monitor detected")
            + m_detectedMonitor.toHtmlEscaped();
    else
        message += tr("<br>Detecting displays...", "splashscreen message when looking for display");
    message += QLatin1Char('\n');
    if (!m_loginTimeMode) {
        if (m_detectedSensor.isEmpty())
            message += tr("<br>Detecting calibration sensor...",
                          "splashscreen message when looking for sensor");
        else if (m_detectedSensor == QLatin1String("-"))
            message += tr("<br><img src=\":/images/Resources/alerts_yellow_icon_12.png\">"
                          "&nbsp;No calibration sensor detected",
                          "splashscreen message when no sensor detected");
        else
            message += tr("<br>Detected ", "splashscreen message when sensor detected")
                + m_detectedSensor.toHtmlEscaped();
    }
    m_splash->showCentredMessage(message);
}

void MasterControl::detectedMonitorIn(QString name)
{
    m_detectedMonitor = name;
    displayDetectionMessage();
}

void MasterControl::detectedSensorIn(QString name)
{
    m_detectedSensor = name;
    displayDetectionMessage();
}

void MasterControl::monitorDetectionCompleteIn()
{
    m_monitorDetectionDone = true;
    if (m_sensorDetectionDone)
        readyToOpen();
}

void MasterControl::sensorDetectionCompleteIn()
{
    m_sensorDetectionDone = true;
    if (m_monitorDetectionDone)
        readyToOpen();
}

void MasterControl::readyToOpen()
{
    if (m_opened)
        return;
    m_opened = true;
    (void)m_targetDisplay.SetMonitorData(m_multiMonitor.GetMonitorData(0));
    emit startup_complete();
    if (!m_loginTimeMode && m_mainWindow)
        m_mainWindow->show();
    delete m_splash;
    m_splash = nullptr;
    if (m_loginTimeMode) {
        bool redetected = false;
        (void)CheckAllSupportedDisplaySettings(nullptr, redetected);
        // Nothing else would end a run that has no window left.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
        return;
    }
    emit start_check_display_settings();
    emit start_check_calibration_sensor();
}

QString MasterControl::GetMasterControlFileNameAndPath() const
{
    return GetMonitorDatabaseFileNameAndPath();
}

int MasterControl::ReadMasterControlData()
{
    return ReadMonitorDatabase(GetMasterControlFileNameAndPath(), m_multiMonitor, m_monitorTracker);
}

int MasterControl::WriteMasterControlData()
{
    return WriteMonitorDatabase(GetMasterControlFileNameAndPath(), m_multiMonitor,
                                m_monitorTracker);
}
