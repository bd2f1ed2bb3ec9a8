#pragma once

// One long monitor operation away from the GUI thread: loading a stored
// calibration into the target display, checking that the display still holds
// it, detecting the displays again, or reading the monitor's six-axis colour
// settings. One pass per begin(); its code comes back as Finished(int), and
// the monitor's progress as its own Broadcast_MessageOut, both queued to the
// receivers' thread.

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class CAdjustValue;
class CDDCMonitor;
class CTargetDisplay;
class CTargetValue;

class CheckRestoreMonitorSettingsThread : public QThread
{
    Q_OBJECT

public:
    // The operations begin() takes; any other number does nothing and
    // reports 0.
    enum typeOperation : unsigned int {
        // The stored video-card ramps, then the monitor's stored settings:
        // SetToAdjustValue's code.
        kRestore = 0,
        // The stored video-card ramps, then IsAdjustedToSettings' answer (1
        // matches, 0 differs, negative when a read failed).
        kVerify = 1,
        // The automatic desktop-to-port map and the monitors' data again: 0.
        kRedetect = 2,
        // ReadSixAxisColorSettings with progress: its code.
        kReadSixAxisColor = 3,
    };

    explicit CheckRestoreMonitorSettingsThread(QObject *parent = nullptr);
    // Aborts, wakes the thread and waits for a running pass to end.
    ~CheckRestoreMonitorSettingsThread() override;

    // The display to work on (its monitor object as it is now), the target
    // and the result of the stored calibration; none is owned. The monitor
    // operations report 0 when the display has no monitor object.
    void SetObjects(CTargetDisplay *display, CTargetValue *target, CAdjustValue *result);
    // Starts one pass of the operation at low priority. While a pass runs it
    // only wakes the thread: no second pass follows.
    void begin(unsigned int operation);
    // Sets the abort flag; a pass always runs to its end.
    void stop();

signals:
    void Finished(int error);

protected:
    void run() override;

private:
    // What one pass works with, taken under the mutex when it starts.
    struct Job
    {
        unsigned int operation = 0;
        CTargetDisplay *display = nullptr;
        CDDCMonitor *monitor = nullptr;
        CTargetValue *target = nullptr;
        CAdjustValue *result = nullptr;
    };

    static void loadStoredRamps(const Job &job);
    static int restore(const Job &job);
    static int verify(const Job &job);
    static int redetect();
    static int readSixAxisColor(const Job &job);

    QMutex m_mutex;
    QWaitCondition m_condition;
    bool m_restart = false;
    std::atomic<bool> m_abort {false};
    Job m_job;
};
