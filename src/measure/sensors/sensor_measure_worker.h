#pragma once

// One sensor reading on a worker thread, for the live-reading windows: the
// window moves the worker to a thread of its own and asks with a queued
// signal; the answer comes back as a queued signal.

#include <QObject>

class CSensor;

class CSensorMeasureWorker : public QObject
{
    Q_OBJECT

public:
    // No parent whatever is passed, so the worker can be moved to a thread.
    explicit CSensorMeasureWorker(QObject *parent = nullptr);

public slots:
    // Measures with the controller's current sensor: ambient light when
    // measure_ambient, else the display.
    void process(bool measure_ambient);

signals:
    // The measuring operation's code and the reading (0, 0, 0 when none
    // could be handed over); -1000 when there is no sensor.
    void results(int error, double X, double Y, double Z);

private:
    CSensor *m_sensor = nullptr;
};
