#pragma once

// The six-axis colour trim of the target display's monitor: hue, saturation
// and offset of the red, yellow, green, cyan, blue and magenta axes, moved
// with sliders or as signed distances from their neutral values in spin
// boxes. Every step is written to the monitor at once; Ok makes the monitor
// store the changes, Cancel writes back and stores the values read at
// opening, and Escape or the close control leave the changes live and
// unstored. A control the monitor does not offer (maximum 0) takes no part.

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

class CDDCMonitor;
class QSlider;
class QSpinBox;

namespace Ui {
class ui_lw_six_axis_color_adjust_dialog;
}

class lw_six_axis_color_adjust_dialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr unsigned int kAxes = 6;

    // Reads the monitor's settings behind the progress dialog; the caller
    // runs exec().
    explicit lw_six_axis_color_adjust_dialog(QWidget *parent = nullptr);
    ~lw_six_axis_color_adjust_dialog() override;

    // The settings were read and one the monitor offers differs from its
    // value at opening.
    bool have_settings_changed() const;

    // The current value of the axis' control as a distance from its neutral
    // value: 0, or -1 without touching value for an axis above 5. A control
    // the monitor does not offer reports 0.
    virtual int GetSixAxisColorHueOffsetValue(unsigned int axis, int &value);
    virtual int GetSixAxisColorSaturationOffsetValue(unsigned int axis, int &value);
    virtual int GetSixAxisColorOffsetOffsetValue(unsigned int axis, int &value);

private slots:
    void on_offset_radioButton_clicked();
    void on_saturation_radioButton_clicked();
    void on_hue_radioButton_clicked();
    void onAccept();
    void onReject();
    void valueChanged(int value);
    void spinBoxValueChanged(int value);
    void on_defaults_pushButton_clicked();

private:
    enum class Mode { Hue, Saturation, Offset };
    using Values = std::array<unsigned int, kAxes>;
    // One control of all six axes: what the monitor held at opening, its
    // maxima (0 where it does not offer the control), the values it last
    // accepted, the neutral value, and how to write one axis.
    struct Control
    {
        Values original {};
        Values maximum {};
        Values current {};
        int neutral = 0;
        int (CDDCMonitor::*write)(unsigned int axis, unsigned int &value) = nullptr;

        bool offered(unsigned int axis) const { return maximum[axis] != 0; }
        bool changed(unsigned int axis) const
        {
            return offered(axis) && current[axis] != original[axis];
        }
        int offsetValue(unsigned int axis, int &value) const;
    };

    void readSettings();
    void update_ui();
    void showMode(Mode mode);
    Control &control(Mode mode);
    int axisOf(QObject *widget) const;
    // Writes value for one axis; on success it becomes the current value.
    void writeValue(Control &c, unsigned int axis, unsigned int value);

    std::unique_ptr<Ui::ui_lw_six_axis_color_adjust_dialog> ui;
    CDDCMonitor *m_monitor = nullptr;
    std::array<QSlider *, kAxes> sliders {};
    std::array<QSpinBox *, kAxes> spinBoxes {};
    Control m_hue;
    Control m_saturation;
    Control m_offset;
    Mode m_mode = Mode::Hue;
    QString sliderStyleTemplate;
    bool settingsRead = false;
};
