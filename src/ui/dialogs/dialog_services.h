#pragma once

// What the dialogs need from the shell above them: the window the
// white-point editor opens over, the shell's steps that prepare the sensor
// for a reading, the error box, and the calibration window that runs the
// monitor's internal recalibration. The shell installs its own at start-up;
// until then there is no pattern window, the preparation steps are skipped,
// errors show in the shell's error box (DisplayErrorMessage) and the
// recalibration runs in the calibration window.

class CAdjustValue;
class CTargetValue;
class QWidget;

class DialogServices
{
public:
    virtual ~DialogServices() = default;

    // The shared test-pattern window, parent of the white-point editor; null
    // when there is none.
    virtual QWidget *testPatternWindow();

    // Sets the sensor up for the target display's screen type and gamut
    // (SetupSensorToCurrentDisplayTypeAndColorGamut), once per editor; 0 to
    // go on.
    virtual int setupSensorForDisplay(QWidget *parent);
    // The sensor preparation dialog for a display reading
    // (DoSensorSetupDialog(false, false, parent)); 0 to go on, not 0 when the
    // user cancelled.
    virtual int sensorSetupDialog(QWidget *parent);
    // The note asking the user to prepare the sensor, where it needs one
    // (DoSensorNeedsUserPreparationWarning).
    virtual void sensorPreparationWarning(QWidget *parent);

    // The error box for `code` (DisplayErrorMessage): with `countdown` it
    // closes itself after a while, a `placement` other than 0 keeps it clear
    // of the measurement patch.
    virtual void showError(QWidget *parent, int code, bool countdown, int placement);

    // The calibration window over `parent` with a copy of `target`, running
    // the internal recalibration of the target display's monitor: its exec()
    // result, and after Accepted (1) its calibrated result in `result`.
    virtual int runInternalCalibration(QWidget *parent, const CTargetValue &target,
                                       CAdjustValue &result);
};

// The services in use; by default those above.
DialogServices &dialogServices();

// Replaces them; nullptr restores the defaults. Returns the previous ones
// (nullptr when they were the defaults).
DialogServices *setDialogServices(DialogServices *replacement);
