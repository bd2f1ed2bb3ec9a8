#pragma once

// Measures the room light with the colour sensor turned away from the
// display: first the sensor's own picture and instructions for its ambient
// position, then, after Next, repeated readings of the illuminance (with a
// warning when it is high) and of the light's colour temperature, beside
// the viewing-condition recommendations of ISO 12646. Every screen shows
// black while it is open.

#include "display/monitor_records.h"
#include "measure/sensors/sensor.h"

#include <QDialog>
#include <QThread>

#include <memory>

class CSensorMeasureWorker;

namespace Ui {
class LW_Ambient_Light_Measurement_DialogClass;
}

class LW_Ambient_Light_Measurement_Dialog : public QDialog
{
    Q_OBJECT

public:
    explicit LW_Ambient_Light_Measurement_Dialog(QWidget *parent = nullptr);
    // Ends the reading thread, then closes the black test patterns.
    ~LW_Ambient_Light_Measurement_Dialog() override;

    // Illuminances above these (lux) are shown as high and very high.
    static constexpr double kHighLux = 32.0;
    static constexpr double kVeryHighLux = 64.0;

    bool isRunning() const { return running; }
    bool isBusy() const { return busy; }

signals:
    void measure(bool measure_ambient);

public slots:
    void results(int error, double X, double Y, double Z);
    void takeReading();
    void StartTimer(bool on);

private slots:
    void on_ambient_light_start_pushButton_clicked();
    void on_ambient_light_done_pushButton_clicked();

private:
    // Beside the target display's left edge, centred on it vertically; where
    // the system puts it when the display has no rectangle.
    void placeBesideTargetDisplay();
    void showNoReading();

    std::unique_ptr<Ui::LW_Ambient_Light_Measurement_DialogClass> ui;
    CSensor *sensor = nullptr;
    sensor_physical_data physicalData;
    _MonitorData targetMonitor;
    bool started = false;
    bool running = false;
    bool busy = false;
    QThread thread;
    CSensorMeasureWorker *worker = nullptr;
};
