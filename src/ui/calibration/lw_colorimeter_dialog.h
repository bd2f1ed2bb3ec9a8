#pragma once

// Live readings of the current sensor: single readings or a continuous
// series, shown as CIE XYZ, as xyY with the luminance in the user's units and
// as a correlated colour temperature with its distance from the Planckian
// locus. A round patch in the window shows white or a sample colour the user
// composes, for the sensor to look at. The sensor measures on a worker
// thread, so the window stays live meanwhile.

#include "colour/colour_values.h"
#include "measure/sensors/sensor.h"

#include <QColor>
#include <QDialog>
#include <QThread>

#include <memory>

class CSensorMeasureWorker;
class QAction;

namespace Ui {
class LW_colorimeter_dialogClass;
}

class LW_colorimeter_dialog : public QDialog
{
    Q_OBJECT

public:
    explicit LW_colorimeter_dialog(QWidget *parent = nullptr);
    // Ends the worker thread; a reading under way is finished first and not
    // shown.
    ~LW_colorimeter_dialog() override;

    // Readings start again this long after each result in a series.
    static constexpr int kContinuousIntervalMs = 200;

    bool isBusy() const { return busy; }
    QColor sampleColor() const { return sample_color; }
    QAction *copyAction() const { return copy_action; }

signals:
    void measure(bool measure_ambient);

public slots:
    void results(int error, double X, double Y, double Z);
    void takeReading();
    void onSingle_Measurment_pushButton();
    void onContinuous_Measurment_checkBox(bool checked);
    void copyToClipboard();
    void onrgb_Red_level_spinbox_value_changed(int value);
    void onrgb_Green_level_spinbox_value_changed(int value);
    void onrgb_Blue_level_spinbox_value_changed(int value);
    void onbrightness_slider_value_changed(int value);
    void onColorPickerWidgetHueSatChanged(double hue, double sat);
    void onColorPicker_pushButton();
    void on_custom_white_point_reset_rgb_pushButton_clicked();
    void on_groupBox_sample_color_toggled(bool on);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ShowReading(CCIEXYZ XYZ);
    void UpdateLightnessValue();
    void onUpdateRGBPickerText();
    void paintPatch(QColor color);

    std::unique_ptr<Ui::LW_colorimeter_dialogClass> ui;
    CSensor *sensor = nullptr;
    QColor sample_color;
    bool busy = false;
    QAction *copy_action = nullptr;
    QThread thread;
    CSensorMeasureWorker *worker = nullptr;
};
