#pragma once

// The program's main window: the calibration target, the calibration status
// of the selected display and the display selector, with the File, Edit,
// Tools and Help menus. The controller creates it during start-up, shows it
// when detection is done and drives its first refresh through three signals.

#include "app/software_update.h"
#include "colour/adjust_value.h"
#include "colour/target_value.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QAction;
class QTimer;
class Ui_mainWindow;

class LW_Main_Dialog : public QMainWindow
{
    Q_OBJECT

public:
    explicit LW_Main_Dialog(QMainWindow *parent = nullptr);
    ~LW_Main_Dialog() override;

    // Moves the window to the stored position when one is stored and it lies
    // on a screen.
    void readPositionSettings();
    // Commands that use the monitors through a modal dialog block the
    // handling of desktop changes while they run.
    void block_unblock_usb_update(bool block);

    // Writes the preset targets that are missing from the Targets folder.
    void CreateStandardTargets();
    // Writes `target` as `fileName` into the Targets folder unless a file of
    // that name is there and overwrite is false. 0, -1500 when the file
    // cannot be made, -1504 when writing fails.
    int SavePresetTargetToDefaultLocation(const QString &fileName, const CTargetValue &target,
                                          bool overwrite);
    // The file names of the preset targets, refused as names of saved targets.
    QStringList reservedTargetNames() const { return m_reservedTargetNames; }
    CTargetValue currentTarget() const { return m_currentTarget; }

    // The update checker, made at the first check.
    checkForSoftwareUpdates *updateChecker() const { return m_updateChecker; }
    // The automatic re-detection timer, restarted by every desktop change.
    QTimer *deviceChangeTimer() const { return m_deviceChangeTimer; }
    bool deviceChangePending() const { return m_deviceChangePending; }

    // The interval of the device-change timer.
    static constexpr int kDeviceChangeDelayMs = 4000;
    // An automatic update check runs when the last one is this many days old.
    static constexpr int kUpdateCheckDays = 14;

public slots:
    void usb_device_changed(bool added);
    void desktop_resized(int screen);
    void exit();
    void itemMenuAboutToShow();
    void startup_complete();
    void start_check_display_settings();
    void start_check_calibration_sensor();
    void check_for_updates();
    void check_for_updates_menu();
    void auto_check_for_updates();
    void check_for_update_reply(const QString &message, int reply);
    void update_on_device_changed();

    // Commands of the menus and buttons; their dialogs are wired as they come.
    void calibrate();
    void profile();
    void validate_calibration();
    void on_main_Target_Open_pushButton_clicked();
    void on_main_Target_Edit_pushButton_clicked();
    void onSaveTarget();
    void onTargetSelectionChanged(int index);
    void onDisplaySelectionChanged(int index);
    void on_main_Calibration_On_checkBox_stateChanged(int state);
    void onOpenMCSFile();
    void preferences();
    void onDisplayConfiguration();
    void show_information_dialog();
    void show_colorimeter_dialog();
    void show_test_pattern_dialog();
    void show_Ambient_Light_Measurement_dialog();
    void monitor_settings_dialog();
    void onUpdateInternalCalibration();
    void six_axis_color_dlg();
    void debug_diagnostics();
    void about();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Whether every supported display that answers has a stored calibration
    // that is switched on; the exit question is asked when one has not.
    virtual bool AreAllSupportedDisplaysCalibrated();
    // The model names of the desktop displays in screen order, sent with the
    // update check.
    virtual QStringList displayModelNames() const;

    // The display list, the calibration status, the target list and the
    // information window's content, kept in step with the selected display.
    void CreateDisplayList();
    void UpdateCalibrationStatus();
    virtual void updateControlsStatus();
    void updateInformationWindow();
    void onCreateTargetList();
    void UpdateTargetUI();

    std::unique_ptr<Ui_mainWindow> m_ui;

private:
    void connectCommands();
    // The information window beside this one (information_window); null
    // before start-up and in the login-time run.
    QWidget *informationWindow() const;

    bool m_automaticUpdateCheck = false;
    // Every command works on copies of these three.
    CTargetValue m_currentTarget;
    CTargetValue m_calibratedTarget;
    CAdjustValue m_currentResult;
    QStringList m_reservedTargetNames;
    unsigned int m_gamutMode = 0;
    checkForSoftwareUpdates *m_updateChecker = nullptr;
    QTimer *m_deviceChangeTimer = nullptr;
    bool m_deviceChangePending = false;
    bool m_deviceChangesBlocked = false;
    QAction *m_sixAxisAction = nullptr;
    QAction *m_internalCalibrationAction = nullptr;
};
