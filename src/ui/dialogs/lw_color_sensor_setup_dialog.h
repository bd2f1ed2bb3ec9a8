#pragma once

// Gets the current colour sensor ready before a reading: its zero
// calibration when it needs one, its measurement selector turned to the
// position the reading needs (display or ambient light), then a "ready" step.
// One picture and one instruction at a time; OK advances, Cancel rejects.

#include "measure/sensors/sensor.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace Ui {
class lw_color_sensor_setup_dialogClass;
}

class lw_color_sensor_setup_dialog : public QDialog
{
    Q_OBJECT

public:
    // ambient: the coming reading is of ambient light. forceZeroCal: a sensor
    // that can be zero calibrated is calibrated again even when it already is.
    // The sensor is the target sensor's current one, taken once here.
    lw_color_sensor_setup_dialog(bool ambient, bool forceZeroCal, QWidget *parent = nullptr);
    // Turns the sensor's LED off.
    ~lw_color_sensor_setup_dialog() override;

public slots:
    // OK: one step further (zero calibration, selector, ready, close).
    void my_accept();
    // The sensor reports a selector move: look again once it has settled.
    void SensorMeasurementSelectorPositionChanged(int position);
    void update_sensor_selector_timer();
    void poll_sensor_selector_timer();

private:
    // The selector picture and the instruction for the required position.
    void showSelectorStep();
    void showReadyStep();
    void showStep(const QPixmap &picture, const QString &text);
    void setOkEnabled(bool enabled);
    // Runs the poll timer for a sensor that has to be asked for its position.
    void startPollingWhereNeeded();

    std::unique_ptr<Ui::lw_color_sensor_setup_dialogClass> ui;
    QPointer<CSensor> m_sensor;
    sensor_physical_data m_physicalData;
    bool m_ambient = false;
    bool m_zeroCalNeeded = false;
    bool m_zeroCalDone = false;
    bool m_selectorSupported = false;
    bool m_selectorConfirmed = false;
    bool m_readyShown = false;
    int m_requiredPosition = CSensor::kSelectorDisplay;
    QTimer *m_updateTimer = nullptr;
    QTimer *m_pollTimer = nullptr;
};
