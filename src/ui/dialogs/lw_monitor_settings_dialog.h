#pragma once

// Four settings of the target display's monitor over DDC/CI: the power LED's
// colour and brightness (or on/off), and the Veltrona screen-uniformity
// correction with its level. Every change goes to the monitor at once; OK
// makes the monitor store what changed, Cancel writes the opening values
// back and stores them, and Escape or the close control leave the changes
// live and unstored.

#include <QDialog>

#include <memory>

class CDDCMonitor;
class QButtonGroup;

namespace Ui {
class LW_monitor_settings_dialogClass;
}

class lw_monitor_settings_dialog : public QDialog
{
    Q_OBJECT

public:
    // Reads the monitor; the caller runs exec().
    explicit lw_monitor_settings_dialog(QWidget *parent = nullptr);
    // Closes every test pattern.
    ~lw_monitor_settings_dialog() override;

    // Ids of the LED on/off radios in their button group: the LED brightness
    // values of a monitor whose brightness maximum is 2.
    static constexpr int kLedOn = 1;
    static constexpr int kLedOff = 2;

private slots:
    void onAccept();
    void onReject();
    void on_monitor_settings_LED_color_green_radioButton_toggled(bool checked);
    void on_monitor_settings_LED_color_blue_radioButton_toggled(bool checked);
    void on_monitor_settings_LED_brightness_horizontalSlider_valueChanged(int value);
    void powerLEDOnOffButtonGroup_buttonClicked(int id);
    void on_monitor_settings_use_veltrona_checkBox_stateChanged(int state);
    void on_monitor_settings_veltrona_level_horizontalSlider_valueChanged(int value);
    void on_monitor_settings_show_testpattern_checkBox_stateChanged(int state);

private:
    // One setting: whether the monitor answered its read, the value read at
    // opening and the value last written successfully.
    struct Setting
    {
        bool supported = false;
        unsigned int opening = 0;
        unsigned int current = 0;
        bool changed() const { return supported && current != opening; }
    };
    using Setter = int (CDDCMonitor::*)(unsigned int *);

    void EnableVeltronaSlider(bool enable);
    // Writes value when the setting is supported and value differs from the
    // current one; on success the current value becomes what the write left.
    void write(Setting &setting, Setter setter, unsigned int value);
    void readMonitor();

    std::unique_ptr<Ui::LW_monitor_settings_dialogClass> ui;
    CDDCMonitor *m_monitor = nullptr;
    QButtonGroup *m_powerLEDOnOff = nullptr;
    Setting m_veltronaOnOff;
    Setting m_veltronaLevel;
    Setting m_ledColor;
    Setting m_ledBrightness;
};
