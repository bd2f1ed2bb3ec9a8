#pragma once

// The program's main window: the calibration target, the calibration status
// of the selected display and the display selector, with the File, Edit,
// Tools and Help menus. The controller creates it during start-up, shows it
// when detection is done and drives its first refresh through three signals.

#include "app/software_update.h"
#include "colour/adjust_value.h"
#include "colour/target_value.h"

#include <QList>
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
    CTargetValue calibratedTarget() const { return m_calibratedTarget; }
    CAdjustValue currentResult() const { return m_currentResult; }

    // Whether the current target is the one of the display's last
    // calibration (names do not count).
    bool DoesCurrentTargetMatchCalibratedTarget() const;
    // Selects, with the list's signals blocked, the first target whose file
    // name is `fileName`; its index, or -1 (nothing selected) when none is.
    int SetectTargetInListByName(const QString &fileName);
    // Writes `target` into a target file named after it and rebuilds the
    // list; the target takes the file's base name. With `ask` the user picks
    // the file (preset names refused); without, a name already taken gets a
    // number. False when the user cancelled or the file could not be written
    // (the error is shown).
    bool saveTarget(CTargetValue *target, bool ask);

    // Writes the history file of a calibration into the history folder,
    // never over an earlier one. 0, -1500 when no file can be made, -1504
    // when writing fails.
    int CreateMCSFile(CTargetValue *target, CAdjustValue *result);
    // Looks among the current monitor's history files for the newest
    // calibration of `target`: status 0 none, 1 overdue, 2 current, 3 current
    // but older than the display's last internal calibration update. With
    // `load`, a calibration other than the one in use is loaded. -1 without
    // a monitor object, else 0.
    int FindBestMCSForCurrentTarget(CTargetValue target, bool load, int *status);
    // Loads a history file into the current monitor and makes it the
    // display's calibration. -1 without a monitor object; -1500 when the
    // file cannot be read; 0 when the user declined an overdue calibration;
    // else the loaded target's index in the list, negative when it was saved
    // as a new target file.
    int LoadMCSFile(const QString &path);

    // Shows the calibration date and the next due date; `overdue` makes it
    // due now.
    void SetCalibratedTime(const QDateTime &calibrated, bool overdue);
    // Puts the settings' on-screen menu lock on every calibrated display that
    // answers. Whether the last lock call returned non-zero.
    bool ChangeAllOSDLockSettings();

    // The display's warm-up before a calibration: 0 to go on, -1 when the
    // user stopped the calibration at the warning.
    int check_backlight_on_time();

    // The update checker, made at the first check.
    checkForSoftwareUpdates *updateChecker() const { return m_updateChecker; }
    // The automatic re-detection timer, restarted by every desktop change.
    QTimer *deviceChangeTimer() const { return m_deviceChangeTimer; }
    bool deviceChangePending() const { return m_deviceChangePending; }
    // Whether a command that uses the monitors through a modal dialog runs.
    bool deviceChangesBlocked() const { return m_deviceChangesBlocked; }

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

    // Commands of the menus and buttons.
    void calibrate();
    void profile();
    void validate_calibration();
    void on_main_Target_Open_pushButton_clicked();
    void on_main_Target_Edit_pushButton_clicked();
    // Saves the current target through the save dialog; false when cancelled
    // or not written.
    bool onSaveTarget();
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
    // One history file of the current monitor, read whole.
    struct HistoryEntry
    {
        QString path;
        CTargetValue target;
        CAdjustValue result;
    };

    void connectCommands();
    // Sizes the target list by the preset targets' names, whatever names the
    // target files hold.
    void fitTargetListToPresetNames();
    // The readable history files that belong to the target display's monitor,
    // in the order they are searched.
    QList<HistoryEntry> currentMonitorHistory() const;
    // FindBestMCSForCurrentTarget over history files already read.
    void findBestCalibration(const QList<HistoryEntry> &history, const CTargetValue &target,
                             bool load, int *status);
    // The path of the first file in the Targets folder whose target equals
    // `target` (its target in `found`); empty when none does.
    QString findEqualTargetFile(const CTargetValue &target, CTargetValue *found = nullptr) const;
    // A file name in the Targets folder for `baseName` that no file and no
    // preset has: the name itself, else the name with " (2)", " (3)"...
    QString freeTargetFileName(const QString &baseName) const;
    // Makes a target from an editor the current one: when a file of the
    // Targets folder holds it, it is taken as it is (or as that file has it,
    // name included, with `takeFilesTarget`) and true is returned; otherwise
    // the user saves it, and the old target comes back when that is
    // cancelled or fails.
    bool adoptTarget(const CTargetValue &target, bool takeFilesTarget);
    // The refreshes after a command changed the target or the result.
    void refreshAfterTargetChange();
    // Reads a target file as the window takes it: a native white point with
    // a luminance value comes back at the Maximum intensity, as the target
    // editor makes it (`adjusted` tells). 0, or the open or read error.
    static int readTargetFile(const QString &path, CTargetValue &target, bool *adjusted = nullptr);
    // Tells the user that a target's native white point took the Maximum
    // intensity in place of `luminance`.
    void showNativeWhiteTakesMaximum(double luminance);
    // The file name of a target named `name`: the name with ".tgt" (unless it
    // ends with it), made safe as a file name.
    static QString targetFileNameOf(const QString &name);
    // Profile (2) and Validate (3): the calibration window measures the
    // display in its current calibration.
    void measureCalibratedDisplay(unsigned int operation);
    // Shows the information window when it is hidden.
    void showInformationWindow();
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
