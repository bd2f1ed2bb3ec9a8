#pragma once

// The editor of a target's white point: a black-body temperature or CIE xy
// coordinates with their distance from the black-body locus, a measurement
// of the screen's white, and a visual match that tints the screen through
// the video card's ramps until it matches a reference. The ramps the card
// had when the editor opened are back when it closes.

#include "colour/colour_temperature.h"

#include <QColor>
#include <QDialog>
#include <QVector>

#include <memory>

class CSensor;
class CVideoCardGamma;
class QEvent;

namespace Ui {
class LW_Custom_White_Point_DialogClass;
}

class LW_Custom_White_Point_Dialog : public QDialog
{
    Q_OBJECT

public:
    LW_Custom_White_Point_Dialog(CColorTemperature white, QWidget *parent = nullptr);
    ~LW_Custom_White_Point_Dialog() override;

    CColorTemperature GetWhitePoint() const { return m_whitePoint; }
    // cd/m2 of the last successful measurement; -1.0 when there was none.
    double GetMeasuredIntensity() const { return m_measuredIntensity; }
    // The colour the visual match tints the screen with.
    QColor GetVisualMatchColor() const { return m_visualMatchColor; }
    // The ramps could be read when the editor opened; without them the
    // visual match stays off and no ramp is ever written.
    bool HasSavedRamps() const { return m_rampsSaved; }

private slots:
    void on_custom_white_point_Kelvin_doubleSpinBox_valueChanged(int value);
    void on_custom_white_point_CIE_x_doubleSpinBox_valueChanged(double value);
    void on_custom_white_point_CIE_y_doubleSpinBox_valueChanged(double value);
    void on_custom_white_point_BlackBody_radioButton_toggled(bool checked);
    void on_custom_white_point_measure_pushButton_clicked();
    void on_visual_match_groupBox_toggled(bool checked);
    void on_custom_white_point_white_background_checkBox_stateChanged(int state);
    void on_custom_white_point_reset_rgb_pushButton_clicked();
    void on_custom_white_point_brightness_verticalSlider_valueChanged(int value);
    void onrgb_Red_level_spinbox_value_changed(double value);
    void onrgb_Green_level_spinbox_value_changed(double value);
    void onrgb_Blue_level_spinbox_value_changed(double value);
    void onbrightness_slider_value_changed(int value);
    void onColorPickerWidgetHueSatChanged(double in_hue, double in_saturation);
    void my_accept();

protected:
    void changeEvent(QEvent *event) override;

private:
    void InitUIValues();
    void UpdateDeltaUV();
    void onUpdateRGBPickerText();
    void UpdateLightnessValue();
    void UpdateVideoLUT();
    void restoreSavedRamps();
    // Yes or No, default No, titled with the application name.
    bool ask(unsigned int text);

    std::unique_ptr<Ui::LW_Custom_White_Point_DialogClass> ui;
    CColorTemperature m_whitePoint;
    CSensor *m_sensor = nullptr;
    bool m_sensorPresent = false;
    bool m_sensorPrepared = false;
    QColor m_visualMatchColor;
    QColor m_measuredColor;
    std::unique_ptr<CVideoCardGamma> m_videoCardGamma;
    QVector<unsigned int> m_savedRed;
    QVector<unsigned int> m_savedGreen;
    QVector<unsigned int> m_savedBlue;
    bool m_rampsSaved = false;
    double m_measuredIntensity = -1.0;
    int m_activationCount = 0;
};
