#pragma once

// Start-up monitor detection on a worker thread: the desktop screens, then
// (when no map is stored) the automatic map, then the DDC/CI data of every
// mapped monitor, into the controller's CMultiMonitor. One pass per start;
// completion is the thread's finished().

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class MonitorDetectThread : public QThread
{
    Q_OBJECT

public:
    explicit MonitorDetectThread(QObject *parent = nullptr);
    // Aborts, wakes the thread and waits for the pass to end.
    ~MonitorDetectThread() override;

    // Stores the flag and starts a pass at low priority; while a pass runs it
    // only wakes the thread (the pass is not repeated).
    void begin(bool autoEnumerate);
    void stop();

protected:
    void run() override;

private:
    QMutex m_mutex;
    QWaitCondition m_condition;
    std::atomic<bool> m_abort {false};
    bool m_restart = false;
    bool m_autoEnumerate = false;
};
