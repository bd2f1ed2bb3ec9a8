#pragma once

// Calibrations from the main window in a whole run of the program (the
// test's or benchmark's own process, on the X test server with the simulated
// desk under the stand-in): answering the program's windows as a user would,
// what the engine asked to be shown, what the simulated instrument saw
// (SIMDESK_READINGS_LOG), and readings of the calibrated output afterwards
// through the program's own sensor. Shared by tst_calibration_run and
// bench/gui_calibration_bench and show/calibration_show; the run helpers of
// run_support.h go with it.

#include "accuracy.h"
#include "app/lw_main_dialog.h"
#include "colour/preferences.h"
#include "measure/calibration/calibrate_thread.h"
#include "measure/sensors/sensor.h"
#include "measure/sensors/target_sensor.h"
#include "run_support.h"
#include "sim/monitor/simulated_desk.h"
#include "sim/sensor/desk_sensor.h"
#include "ui/calibration/lw_calibrate_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

namespace calibrationrun {

using runtest::mainWindow;
using runtest::whileRunning;

// The settings of a first start that asks nothing before a calibration: no
// update check, no launch check, the questions before a calibration (sensor
// preparation, warm-up) and the exit question answered for good, and a
// profile made after each calibration.
inline void storeQuietSettings()
{
    CPreferences prefs;
    prefs.SetAutoCheckForUpdates(false);
    prefs.SetCheckCalibrationStatusOnLaunch(0);
    for (unsigned int id : {1U, 2U, 3U})
        prefs.SetDontShowAgainMessageSet(id);
    prefs.SetICCAfterCalibration(true);
}

// The desk's first i1d3 (the desk SIMDESK_FILE names, its monitors' state
// in SIMDESK_STATE_DIR) and the X output of the monitor it sits on.
struct DeskInstrument
{
    lumenvale::sim::DeskSensor sensor;
    QString output;
    QString stateDir; // the desk's state folder
};

// The instrument, or nullopt with the reason in `error`.
inline std::optional<DeskInstrument> deskInstrument(QString *error)
{
    const QString deskPath = qEnvironmentVariable("SIMDESK_FILE");
    if (deskPath.isEmpty()) {
        *error = QStringLiteral("run under the stand-in (simdesk-run)");
        return std::nullopt;
    }
    QFile deskFile(deskPath);
    if (!deskFile.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("desk file unreadable: ") + deskPath;
        return std::nullopt;
    }
    const auto sensors =
        lumenvale::sim::sensorsOfDesk(QJsonDocument::fromJson(deskFile.readAll()).object(), error);
    const auto sensor = sensors
        ? lumenvale::sim::firstSensorOfType(*sensors, QStringLiteral("i1d3"))
        : std::nullopt;
    if (!sensor) {
        if (sensors)
            *error = QStringLiteral("no i1d3 on the desk");
        return std::nullopt;
    }
    auto desk = lumenvale::sim::SimulatedDesk::fromFile(
        deskPath, qEnvironmentVariable("SIMDESK_STATE_DIR"), error);
    if (!desk)
        return std::nullopt;
    for (const auto &p : desk->placements()) {
        if (p.name == sensor->monitor)
            return DeskInstrument {*sensor, p.output, desk->stateDir()};
    }
    *error = QStringLiteral("the sensor's monitor has no output");
    return std::nullopt;
}

// The readings the simulated instrument has taken so far, one line each:
// the output, then every distinct pixel it saw as rrggbb.
inline QStringList readings()
{
    QFile file(qEnvironmentVariable("SIMDESK_READINGS_LOG"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

inline bool calibrationWindowOpen()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (qobject_cast<LW_Calibrate_Dialog *>(widget))
            return true;
    }
    return false;
}

// Presses a button of the main window once it can be pressed: true when
// queued (the command then runs from the event loop, not inside the caller).
inline bool pressWhenEnabled(const char *objectName)
{
    LW_Main_Dialog *window = mainWindow();
    auto *button =
        window ? window->findChild<QAbstractButton *>(QLatin1String(objectName)) : nullptr;
    if (!button || !button->isEnabled() || QApplication::activeModalWidget())
        return false;
    QMetaObject::invokeMethod(
        button, [button] { button->click(); }, Qt::QueuedConnection);
    return true;
}

// What the engine asked to be shown, in turn, with the number of readings
// the instrument had taken when it asked: the readings from there to the
// next request are of that patch.
struct PatchRequest
{
    QColor color;
    int readingsBefore = 0;
};

// Makes the calibration windows' engines as the program does and follows
// them while it exists: the patches they ask for and the time their jobs run.
class EngineWatch
{
public:
    EngineWatch()
    {
        m_previous = LW_Calibrate_Dialog::setEngineFactory(
            [this](const CTargetValue &target, CTargetDisplay *display) {
                CalibrateThread *engine = LW_Calibrate_Dialog::createEngine(target, display);
                // Called on the engine's thread as it asks, before the window
                // has the colour: every reading before it has been answered.
                QObject::connect(
                    engine, &CalibrateThread::SetMeasurementAreaPatchColor, engine,
                    [this](QColor color) {
                        const int before = int(readings().size());
                        QMutexLocker lock(&m_mutex);
                        m_requests.push_back({color, before});
                    },
                    Qt::DirectConnection);
                QObject::connect(
                    engine, &QThread::started, engine,
                    [this] {
                        QMutexLocker lock(&m_mutex);
                        m_jobClock.start();
                    },
                    Qt::DirectConnection);
                QObject::connect(
                    engine, &QThread::finished, engine,
                    [this] {
                        QMutexLocker lock(&m_mutex);
                        m_jobMs += m_jobClock.elapsed();
                    },
                    Qt::DirectConnection);
                return engine;
            });
    }
    ~EngineWatch() { LW_Calibrate_Dialog::setEngineFactory(m_previous); }
    EngineWatch(const EngineWatch &) = delete;
    EngineWatch &operator=(const EngineWatch &) = delete;

    QList<PatchRequest> requests()
    {
        QMutexLocker lock(&m_mutex);
        return m_requests;
    }
    // The wall time of the jobs that have ended, in milliseconds.
    qint64 jobMs()
    {
        QMutexLocker lock(&m_mutex);
        return m_jobMs;
    }

private:
    LW_Calibrate_Dialog::EngineFactory m_previous;
    QMutex m_mutex;
    QList<PatchRequest> m_requests;
    QElapsedTimer m_jobClock;
    qint64 m_jobMs = 0;
};

// The button a user presses to say OK in a dialog of the program: the
// accepting button of its button box (OK, Save, Open), else its push button
// named as its OK button; null for a dialog without one, such as the monitor
// operation progress dialog, which ends by itself.
inline QAbstractButton *okButtonOf(QDialog *dialog)
{
    for (auto *box : dialog->findChildren<QDialogButtonBox *>()) {
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                return button;
        }
    }
    return dialog->findChild<QPushButton *>(QStringLiteral("ok_pushButton"));
}

// Answers the modal window on top as a user would and records the message
// boxes' texts: Continue in the calibration window while it instructs, the
// default (or first) button of a message box, and in any other dialog its
// OK button (okButtonOf), so that the dialog's own handler runs, step by
// step where it has steps. A button is pressed only while it can be pressed;
// a dialog without one is left to end by itself. The dialog's button is
// pressed from the event loop, so that a window its handler opens is
// answered in turn. False when no modal window is open.
inline bool answerModal(QStringList &messages)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return false;
    if (auto *window = qobject_cast<LW_Calibrate_Dialog *>(modal)) {
        // A user presses Continue on a window on the screen: one not yet
        // exposed would leave the screen under the sensor as it was for the
        // job's first reading, which comes before any patch it asks for.
        const QWindow *shown = window->windowHandle();
        auto *next = window->findChild<QPushButton *>(QStringLiteral("continue_pushButton"));
        if (next && next->isEnabled() && !window->engine()->isRunning() && shown
            && shown->isExposed())
            next->click();
        return true;
    }
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        messages << box->text();
        QAbstractButton *button = box->defaultButton();
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().first();
        if (button)
            button->click();
        else
            box->accept();
        return true;
    }
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        QPointer<QAbstractButton> ok = okButtonOf(dialog);
        if (ok && ok->isEnabled())
            QMetaObject::invokeMethod(
                ok,
                [ok] {
                    if (ok && ok->isEnabled() && ok->isVisible())
                        ok->click();
                },
                Qt::QueuedConnection);
    }
    return true;
}

// Follows one command that runs the calibration window: answers its windows
// until the window has been open and is gone again. True once the command
// has ended.
class CommandWatch
{
public:
    bool ended(QStringList &messages)
    {
        m_opened = m_opened || calibrationWindowOpen();
        return !answerModal(messages) && m_opened && !calibrationWindowOpen();
    }

private:
    bool m_opened = false;
};

// Closes the main window from the event loop, which ends the run.
inline void leaveRun(LW_Main_Dialog *window)
{
    if (window)
        QMetaObject::invokeMethod(
            window, [window] { window->close(); }, Qt::QueuedConnection);
}

// Calls `step` with the main window (null until it is shown) every 10 ms
// while the run goes on, until it returns true. After `limitMs` it closes the
// main window instead, so a run that hangs ends and the caller's checks fail.
inline void driveRun(std::function<bool(LW_Main_Dialog *)> step, qint64 limitMs = 240000)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    whileRunning([step, clock, limitMs] {
        LW_Main_Dialog *window = mainWindow();
        if (clock->elapsed() > limitMs) {
            leaveRun(window);
            return true;
        }
        return step(window);
    });
}

inline QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// Measures a full-screen colour on an output afresh through the program's
// own sensor, as a person checking the calibration would; zero when it
// cannot.
inline CCIEXYZ measureOnOutput(const QString &output, const QColor &color)
{
    QScreen *screen = screenNamed(output);
    CSensor *sensor = pTargetSensor ? pTargetSensor->sensor : nullptr;
    if (!screen || !sensor)
        return CCIEXYZ();
    QWidget patch(nullptr, Qt::Window | Qt::FramelessWindowHint);
    patch.setAutoFillBackground(true);
    QPalette palette = patch.palette();
    palette.setColor(QPalette::Window, color);
    patch.setPalette(palette);
    patch.setGeometry(screen->geometry());
    patch.show();
    patch.raise();
    if (!QTest::qWaitForWindowExposed(&patch))
        return CCIEXYZ();
    patch.repaint();
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    CCIEXYZ reading;
    if (sensor->Measure(1) != 0 || sensor->GetXYZData(reading) != 0)
        return CCIEXYZ();
    return reading;
}

// The accuracy of a calibration to `target`, measured afresh on the output
// through the program's own sensor.
inline enginetest::Accuracy accuracyOnOutput(const QString &output, const CTargetValue &target)
{
    return enginetest::measureAccuracy(
        [&output](const QColor &c) { return measureOnOutput(output, c); }, target);
}

} // namespace calibrationrun
