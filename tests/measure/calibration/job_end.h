#pragma once

// Waiting from the test thread until an engine job has ended.

#include "measure/calibration/calibrate_thread.h"

#include <QEventLoop>
#include <QTimer>

// Runs the test thread's events (the patch answers and the job's reports go
// through them) until the job's thread has ended: false after timeoutMs. A
// spy on QThread::finished would miss a job that ends before its wait begins;
// here the end is looked at after the connection is made.
inline bool waitForJobEnd(CalibrateThread *engine, int timeoutMs)
{
    QEventLoop loop;
    QObject::connect(engine, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!engine->isFinished())
        loop.exec();
    if (!engine->isFinished())
        return false;
    engine->wait();
    return true;
}
