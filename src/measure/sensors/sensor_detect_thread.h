#pragma once

// Runs the automatic sensor selection of the process's sensor owner
// (pTargetSensor) once in the background; started by the controller at
// start-up. Its result reaches the windows through the owner's signals.

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class SensorDetectThread : public QThread
{
    Q_OBJECT

public:
    explicit SensorDetectThread(QObject *parent = nullptr);
    // Aborts, wakes the thread and waits for it to end.
    ~SensorDetectThread() override;

    // Starts the thread at low priority, or, while it runs, wakes it.
    void begin();
    // Sets the abort flag; the pass that runs finishes all the same.
    void stop();

protected:
    void run() override;

private:
    QMutex m_mutex;
    QWaitCondition m_condition;
    bool m_restart = false;
    std::atomic<bool> m_abort {false};
};
