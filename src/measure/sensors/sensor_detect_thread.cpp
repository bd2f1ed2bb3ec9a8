/*
 * Runs the owner's AutoSelect once on a low-priority thread, so that begin returns without waiting
 * for devices to answer.
 */
#include "measure/sensors/sensor_detect_thread.h"

#include "measure/sensors/target_sensor.h"

SensorDetectThread::SensorDetectThread(QObject *parent)
    : QThread(parent)
{ }

SensorDetectThread::~SensorDetectThread()
{
    m_mutex.lock();
    m_abort = true;
    m_condition.wakeOne();
    m_mutex.unlock();
    // A QThread must not be destroyed while it runs, so this blocks until a selection in progress
    // has ended.
    wait();
}

void SensorDetectThread::begin()
{
    QMutexLocker locker(&m_mutex);
    if (isRunning()) {
        m_restart = true;
        m_condition.wakeOne();
    } else {
        start(QThread::LowPriority);
    }
}

void SensorDetectThread::stop()
{
    m_abort = true;
}

void SensorDetectThread::run()
{
    if (pTargetSensor)
        pTargetSensor->AutoSelect();
}
