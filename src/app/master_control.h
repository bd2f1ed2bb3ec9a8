#pragma once

// The application controller: owns the model objects for the whole run and
// hands them out; every component reaches them through the global
// pMasterControl (services/master_control_services.h). It shows the
// splash screen, detects the monitors and the sensor on two worker threads,
// and opens the main window once both are done; in the login-time run it
// checks the displays instead and then ends the run.

#include "colour/preferences.h"
#include "display/monitor_tracker.h"
#include "display/multi_monitor.h"
#include "display/target_display.h"
#include "services/master_control_services.h"
#include "ui/calibration/ctest_pattern_manager.h"

#include <QObject>
#include <QString>

class CMonAPIDummy;
class LW_Main_Dialog;
class MonitorDetectThread;
class QSplashScreen;
class SensorDetectThread;
class SplashScreen;

class MasterControl : public QObject, public MasterControlServices
{
    Q_OBJECT

public:
    // Builds the target display, the settings (which read preferences.dat),
    // the monitor list, the monitor records and the test-pattern manager, the
    // display-interface table and the sensor owner, then reads config.dat.
    explicit MasterControl(QObject *parent = nullptr);
    // Stops the detection threads, writes config.dat, then takes everything
    // down in the reverse order; the settings write preferences.dat as they
    // are destroyed.
    ~MasterControl() override;

    // The process's sensor owner, pTargetSensor.
    CTargetSensor *GetTargetSensor() override;
    CTargetDisplay *GetTargetDisplay() override { return &m_targetDisplay; }
    CMultiMonitor *GetMultiMonitor() override { return &m_multiMonitor; }
    // The one settings object of the run; never null, never a copy.
    CPreferences *GetPreferences() override { return &m_preferences; }
    CMonitorTracker *GetMonitorTracker() override { return &m_monitorTracker; }
    CTestPatternManager *GetTestPatternManager() override { return &m_testPatterns; }

    // Shows the splash screen and starts the detection: in the normal run
    // also makes the main window and the two global windows and looks for a
    // sensor; in the login-time run only the monitors are detected.
    void Startup(bool loginTimeMode);
    // Rewrites the splash screen's message from what was detected so far.
    void displayDetectionMessage();

    // config.dat in the preferences folder.
    QString GetMasterControlFileNameAndPath() const;
    // 0; -1500 when the file cannot be opened; -1503 when a record is damaged.
    [[nodiscard]] int ReadMasterControlData();
    // 0, or a file error; an unreadable file is kept aside first.
    [[nodiscard]] int WriteMasterControlData();

    // Reading config.dat failed at construction: the first detection maps
    // the monitors to the screens afresh.
    bool GetConfigReadFailed() const { return m_configReadFailed; }

    // Made by Startup in the normal run; null otherwise.
    LW_Main_Dialog *mainWindow() const { return m_mainWindow; }
    QSplashScreen *splashScreen() const;
    bool isOpened() const { return m_opened; }
    // Both detection threads have ended and everything they told has arrived.
    bool detectionsDone() const { return m_monitorDetectionDone && m_sensorDetectionDone; }

public slots:
    // Once both detections are done: gives the target display screen 0,
    // then shows the main window and starts its checks, or (login-time run)
    // checks every display and ends the run. Acts once.
    void readyToOpen();
    void detectedMonitorIn(QString name);
    void detectedSensorIn(QString name);
    void monitorDetectionCompleteIn();
    void sensorDetectionCompleteIn();

signals:
    void startup_complete();
    void start_check_display_settings();
    void start_check_calibration_sensor();

private:
    QList<QRect> desktopScreens();

    bool m_monitorDetectionDone = false;
    bool m_sensorDetectionDone = false;
    LW_Main_Dialog *m_mainWindow = nullptr;
    SplashScreen *m_splash = nullptr;
    MonitorDetectThread *m_monitorDetectThread = nullptr;
    SensorDetectThread *m_sensorDetectThread = nullptr;
    QString m_detectedMonitor;
    QString m_detectedSensor;
    CTargetDisplay m_targetDisplay;
    CPreferences m_preferences;
    CMultiMonitor m_multiMonitor;
    CMonitorTracker m_monitorTracker;
    CTestPatternManager m_testPatterns;
    bool m_configReadFailed = false;
    bool m_opened = false;
    bool m_loginTimeMode = false;
    CMonAPIDummy *m_previousInterfaceTable = nullptr;
    CTargetSensor *m_previousTargetSensor = nullptr;
};
