#pragma once

// Whole runs of the program in the test's process, on the X test server with
// the simulated desk of desks/shell.json under the stand-in (a Vindel 27 on
// I2C on DUMMY0, a KV-3210U on USB on DUMMY1): the files a run starts from,
// stepping in while its event loop runs, and what the monitors and files hold
// afterwards.

#include "app/lw_main_dialog.h"
#include "colour/preferences.h"
#include "display/ddc/monapi2.h"
#include "display/monitor_database.h"
#include "display/monitor_tracker.h"
#include "display/multi_monitor.h"
#include "display/target_display.h"
#include "shell_desk.h"
#include "ui/widgets/my_custom_message_box.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>

namespace runtest {

// The desk's Vindel 27.
inline const QString kVindelSerial = QStringLiteral("23V00401");
constexpr quint64 kVindelCode = 0x362F2301;

inline QString folder()
{
    return QDir::homePath() + QStringLiteral("/Kyv/Lumenvale II/");
}

// The settings a run begins with: no update check, the launch check as given.
inline void storeSettings(unsigned char checkOnLaunch)
{
    CPreferences prefs;
    prefs.SetAutoCheckForUpdates(false);
    prefs.SetCheckCalibrationStatusOnLaunch(checkOnLaunch);
}

inline LW_Main_Dialog *mainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<LW_Main_Dialog *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// The main window once the start-up is over: shown, its splash screen gone
// (a window closed while the splash screen is still up would not end the
// run), and no modal window over it.
inline LW_Main_Dialog *mainWindowReady()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QSplashScreen"))
            return nullptr;
    }
    return QApplication::activeModalWidget() ? nullptr : mainWindow();
}

// Calls `step` every 10 ms while the run's event loop runs, until it returns
// true.
inline void whileRunning(std::function<bool()> step)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        if (step()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Detects the desk as a first start does and hands `act` the monitor list
// and the Vindel's monitor object (its family's own class).
inline void withDetectedVindel(const std::function<void(CMultiMonitor &, CDDCMonitor &)> &act)
{
    CMonAPIDummy table;
    pCMonAPIDummy = &table;
    {
        CMultiMonitor monitors;
        QCOMPARE(monitors.EnumerateDesktop(), 0);
        (void)monitors.AutoEnumerate();
        (void)monitors.RepopulateWithDDCCIData();
        CTargetDisplay display;
        QCOMPARE(display.SetMonitorData(monitors.GetMonitorData(0)), 0);
        QVERIFY(display.pDDCMonitor);
        act(monitors, *display.pDDCMonitor);
    }
    pCMonAPIDummy = nullptr;
}

// The stored calibration of the desk's Vindel in config.dat, switched on or
// off, with the screens mapped to the desk's monitors as a first start
// would; loaded into the monitor by its own class, as a calibration leaves
// it.
inline void storeAndLoadVindelCalibration(const QString &profileName, bool on = true)
{
    withDetectedVindel([&](CMultiMonitor &monitors, CDDCMonitor &vindel) {
        CMonitorTracker records;
        _MonitorTrackerRecord record;
        record.vendorProductCode = kVindelCode;
        record.serialNumber = kVindelSerial;
        record.target = restorableTarget();
        record.result = restorableResult();
        record.result.SetProfileName(profileName);
        // The target's tone curve, as a calibration stores it: with it the
        // window counts the calibration as one of this target.
        CSpline curve;
        curve.InitSpline(SplineCatmullRom, 33, 0.0, 1.0);
        curve.SetSplineGamma(record.target.gamma);
        record.result.colorValue.curves[CColorValue::kCurveTarget] = curve;
        _MonitorTrackerRecord stored = record;
        stored.result.SetIsCalibrationOn(on);
        (void)records.UpdateMonitorTrackerRecord(stored);
        QCOMPARE(vindel.SetToAdjustValue(&record.result, &record.target), 0);
        QVERIFY(QDir().mkpath(folder()));
        QCOMPARE(WriteMonitorDatabase(folder() + QStringLiteral("config.dat"), monitors, records),
                 0);
    });
}

// Turns the Vindel's brightness, as its own menu would.
inline void turnVindelBrightness(unsigned int value)
{
    withDetectedVindel([value](CMultiMonitor &, CDDCMonitor &vindel) mutable {
        QCOMPARE(vindel.SetBrightness(&value), 0);
    });
}

inline bool storedCalibrationOn()
{
    CMultiMonitor monitors;
    CMonitorTracker records;
    if (ReadMonitorDatabase(folder() + QStringLiteral("config.dat"), monitors, records) != 0)
        return false;
    _MonitorTrackerRecord record;
    record.vendorProductCode = kVindelCode;
    record.serialNumber = kVindelSerial;
    return records.GetMonitorTrackerRecord(record) >= 0 && record.result.calibrationOn;
}

// The Vindel's state file, as the simulated monitor keeps it.
inline QByteArray vindelState()
{
    QFile file(qEnvironmentVariable("SIMDESK_STATE_DIR") + QStringLiteral("/vindel.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A VCP value of the Vindel's state file; -1 when it holds none.
inline int vindelVcp(int code)
{
    const QString key = QStringLiteral("0x%1").arg(code, 4, 16, QLatin1Char('0'));
    const QJsonObject vcp =
        QJsonDocument::fromJson(vindelState()).object()[QStringLiteral("vcp")].toObject();
    return vcp[key].toInt(-1);
}

// Records the operation text of every monitor operation progress dialog shown
// while it is installed, and when it was shown.
class ShownProgressDialogs : public QObject
{
public:
    ShownProgressDialogs()
    {
        clock.start();
        qApp->installEventFilter(this);
    }
    ~ShownProgressDialogs() override { qApp->removeEventFilter(this); }
    QStringList texts;
    QList<qint64> shownAtMs;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && watched->inherits("LW_restore_monitor_settings_dialog")) {
            if (auto *label = watched->findChild<QLabel *>(
                    QStringLiteral("restore_settings_progress_text_label"))) {
                texts << label->text();
                shownAtMs << clock.elapsed();
            }
        }
        return false;
    }
};

// Watches, while it exists, the message boxes that close themselves after a
// countdown (a MyCustomMessageBox given seconds, as the login-time summary
// is): how many were shown, and how many were closed by their countdown
// running out rather than answered. Such a box accepts itself once its
// counter is down to 0, which no button of it gives: a button returns its
// own code.
class CountdownWatch : public QObject
{
public:
    CountdownWatch() { qApp->installEventFilter(this); }
    ~CountdownWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;
    int expired = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        static const char *const kWatched = "countdownWatched";
        auto *box =
            event->type() == QEvent::Show ? qobject_cast<MyCustomMessageBox *>(watched) : nullptr;
        // A box without a countdown has its counter at 0 from the start.
        if (!box || box->counter() == 0 || box->property(kWatched).toBool())
            return false;
        box->setProperty(kWatched, true);
        ++shown;
        connect(box, &QDialog::finished, this, [this, box](int result) {
            if (result == QDialog::Accepted && box->counter() == 0)
                ++expired;
        });
        return false;
    }
};

} // namespace runtest
