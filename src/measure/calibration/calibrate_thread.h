#pragma once

// The calibration engine: one job (an operation number) on its own thread
// against one monitor, one sensor and one calibration target. It asks the
// calibration window for each measurement patch, waits until the window says
// the patch is shown, measures, adjusts the monitor, and reports every step
// through queued signals; everything it measures and sets goes into one
// CAdjustValue, which the window reads after the job has ended. Every step
// is a virtual operation so that the variants of the engine can replace it.

#include "colour/adjust_value.h"
#include "colour/colour_values.h"
#include "colour/target_value.h"
#include "colour/xyz_rgb_transform.h"
#include "measure/sensors/sensor_matrix_correction.h"

#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <cmath>

class CDDCMonitor;
class CSensor;
class CTargetDisplay;
struct PrefRec;

namespace lumenvale {

// A step of a control worked out from a reading, held within the control's
// range (±limit; 0 when it is not a number), so that turning it into an
// integer cannot overflow whatever the sensor reported.
inline double boundedStep(double amount, double limit)
{
    return std::isnan(amount) ? 0.0 : std::clamp(amount, -limit, limit);
}

} // namespace lumenvale

// One iteration of the white-point loop: the gains, brightness and contrast
// in force, what was measured, and how far the white was from the target.
struct _Readings_taken
{
    int redGain = 0;
    int greenGain = 0;
    int blueGain = 0;
    int brightness = 0;
    int contrast = 0;
    CCIEXYZ reading;
    // (1 - r')^2 + (1 - g')^2 + (1 - b')^2 of the normalised ratios of
    // measured to target linear RGB; 0 for a confirmation reading.
    float error = 0.0f;
};

class CalibrateThread : public QThread
{
    Q_OBJECT

public:
    // The jobs begin() takes; the values are used as plain numbers.
    enum typeOperationType : unsigned int {
        OperationCalibrate = 0,
        OperationRestoreMonitor = 1,
        OperationMeasureForProfile = 2,
        OperationValidate = 3,
        OperationNone4 = 4,
        OperationInternalRecalibrate = 5,
        OperationNone6 = 6,
        OperationSensorTest = 7,
    };

    // Arguments of StartingTask.
    enum typeTask : int {
        TaskSetupMonitor = 1,
        TaskMeasureNativePrimaries = 2,
        TaskMeasureUncorrectedPrimaries = 3,
        TaskAdjustWhitePoint = 4,
        TaskMeasureCorrectedPrimaries = 5,
        TaskMeasureUncorrectedCurves = 6,
        TaskUpdateMonitorLUTs = 7,
        TaskWaitToStabilize = 8,
        TaskAdjustLuminance = 9,
        TaskResetMonitor = 10,
        TaskCancel = 11,
    };

    // Arguments of StartingSubTask.
    enum typeSubTask : int {
        SubTaskRed = 1,
        SubTaskGreen = 2,
        SubTaskBlue = 3,
        SubTaskBlack = 4,
        SubTaskWhite = 5,
        SubTaskToneResponse = 6,
    };

    explicit CalibrateThread(QObject *parent = nullptr);
    // Aborts the job, wakes a pending patch handshake and waits for the
    // thread to end.
    ~CalibrateThread() override;

    // Set-up by the calibration window before the first begin(); none of the
    // objects is owned.
    void SetSensorObject(CSensor *sensor);
    void SetTargetDisplay(CTargetDisplay *display);
    void SetTargetValue(CTargetValue target);

    // Starts one job at low priority when the thread is idle. While a job
    // runs it only stores the operation and releases a pending patch
    // handshake as if the window had answered.
    void begin(unsigned int operation);
    // Sets the abort flag; the job ends with -1005 at its next check.
    void stop();

    // Set just before a calibration first changes the monitor; stays set
    // after a failure so that the window knows a restore job (operation 1)
    // is worth running.
    bool monitor_setup_started = false;

    // The result being built; complete (valid) only after
    // CalibrationComplete(). Read it after the thread has ended.
    CAdjustValue adjustValue;
    CAdjustValue *GetAdjustValue() { return &adjustValue; }

    // The job stored by the last begin().
    unsigned int operation() const { return m_operation; }

    // --- the engine's steps, in the order the variants know them ---
    virtual int handleError(int code);
    virtual int CalculateNumberOfTasks();
    virtual int MeasureNativePrimaries(bool measureBlack, bool applyMatrix);
    virtual int MeasureUncorrectedPrimaries(bool applyMatrix);
    virtual int MeasureCorrectedPrimaries(bool greySeries, bool applyMatrix, bool validate);
    virtual int MeasureUncorrectedCurves(bool applyMatrix);
    virtual int SetupMonitorForCalibration();
    virtual int GetLeastRGBErrorGainSettings();
    virtual int WasGainMeasurementWithSettingsTaken(int red, int green, int blue);
    virtual int SetupRGBAdjustmentParameters();
    virtual int SetGainToSettingNumber(int index);
    virtual int ResetAdjustmentCounters();
    virtual int EndColorAdjustment();
    virtual int BeginColorAdjustment();
    virtual int AdjustGainsByRGBRatio(rgbColor target, double tolerance, xyYColor targetxyY);
    virtual int AdjustLuminanceToTarget(double target, int control, double tolerance);
    virtual int CorrectDisplayGammaTable();
    virtual int AdjustDisplayWhitePoint();
    virtual int ResetGraphicCardGammaTable();
    virtual void UpdateWhitePointMeasuredValue(CCIEYxy value);
    virtual int restore_monitor();
    virtual int calibrate();
    virtual int measure_display(bool validate);
    virtual int CheckRGBGainLUTRangeWithinVideo();
    virtual int sleep_ms(int ms);
    virtual int TakeSensorMeasurement(CCIEXYZ &out, int count, bool applyMatrix);
    virtual int setup_sensor_correction_matrix();
    virtual int internal_recalibrate(bool reportProgress);

signals:
    void calibrationError(int error);
    void CalibrationComplete();
    void ShowMeasurementAreaPatch(bool show);
    void SetMeasurementAreaPatchColor(QColor color);
    void StartingTask(int task);
    void StartingSubTask(int subtask);
    void StepTaskCounter();
    void SetNumberOfTasks(int tasks);
    void SetNumberOfSubtasks(int subtasks);
    void StepSubTaskCounter();
    void SetWhiteLevelMeasuredValue(double value);
    void SetBlackLevelMeasuredValue(double value);
    void SetWhitePointMeasuredValue(double x, double y, double Y);
    void SetWhitePointTargetxy(double x, double y);
    void SetWhiteLevelTargetMinMax(double min, double max);
    void SetWhiteLevelTarget(double value);
    void ShowWhiteLevelTarget(bool show);
    void SetBlackLevelTargetMinMax(double min, double max);
    void SetBlackLevelTarget(double value);
    void ShowBlackLevelTarget(bool show);
    void ShowColorAdjustmentWidgets(bool show);
    void ShowMainInformationWidget(bool show);
    void ShowTestPattern(int pattern);
    void ShowWindow(bool show);
    void SleepTime(int time_ms);
    void SetTaskString(QString string);

public slots:
    // Monitor progress: message 1 is one sub-step, message 2 the number of
    // sub-steps; the others are not shown.
    void Receive_Message(unsigned int message, unsigned int value);
    // The window shows the patch last asked for.
    void patchChanged();

protected:
    void run() override;

    // Aborts the job and waits for the thread to end. A derived engine calls
    // it from its own destructor, so its overrides are still whole while a
    // running job winds down.
    void stopAndWait();

    // One patch of a primaries measurement: its sub-task, the handshake, one
    // reading (tested as its kind when asked), stored; the black and white
    // levels reported, and an abort check after every patch but the white.
    struct PatchStep
    {
        int subTask = 0;
        QColor color;
        CCIEXYZ *store = nullptr;
        int count = 0;
        bool test = true;
        // One sub-step more, as soon as the patch is shown.
        bool stepWhenShown = false;
        // The white level meter's range and target from this white.
        bool whiteLevelRange = false;
    };
    int measurePatch(const PatchStep &step, bool applyMatrix);

    // The patch handshake: asks the window for the colour and waits for its
    // answer, then lets the display settle. 0, or -1005 when the job is
    // aborted (before or while waiting).
    int showPatch(const QColor &color);
    bool aborted() const { return m_abort.load(); }
    // The settings of the run (the defaults when there is no controller).
    static const PrefRec &preferences();
    // Whether the target asks for the monitor's native white point.
    bool nativeWhitePoint() const;
    // The target white point's chromaticity.
    _CIExy targetWhitexy() const;
    // Grey level i of n, 0..255.
    static int greyLevel(int i, int n);
    // The start every calibration shares: result cleared, task count, the
    // first reading (too dark: -1004 before anything changes), identities,
    // identity video-card ramps, monitor set-up, native primaries. 0, or the
    // code already reported through handleError.
    int startCalibration();
    // Its first part, up to the monitor's set-up, announcing tasks: 0, or
    // the code already reported through handleError.
    int prepareCalibration(int tasks);
    // Brightness, contrast, gains, auto-luminance state and gain mode into
    // the result.
    void copyControlsToResult();
    // The auto-luminance mode of a calibration's set-up, and the state the
    // result records.
    void setupAutoLuminance();
    // The monitor's primaries (EDID or its own) as the result's factory
    // primaries: the monitor's code. With evenWhenUnread (a calibration's
    // set-up) they are stored whatever the answer, else only when read.
    int storeFactoryPrimaries(bool evenWhenUnread);
    // A gain control of the monitor by channel (0 red, 1 green, 2 blue):
    // the monitor's code.
    int readGain(int channel, unsigned int *current, unsigned int *maximum);
    int writeGain(int channel, unsigned int value);
    // The set-up's brightness at its maximum (a sub-step) and contrast at
    // half its maximum; with readBack both are read again afterwards (a
    // contrast that cannot be read counts as 0). 0 or the brightness
    // control's code.
    int brightnessAndContrastForCalibration(bool readBack);
    // A white at most a little above the target at full brightness: auto
    // luminance off where the monitor has it, brightness at its maximum.
    // belowTarget (the target out of reach) does so only on a monitor with
    // auto luminance. 0 or the monitor's code.
    int keepFullBrightness(bool belowTarget);
    // The brightness loop towards a luminance, from a fresh start (readings
    // and counters cleared) with the given step factor: its last result, or
    // -1005 when aborted.
    int brightnessLoop(double target, double stepFactor);
    // Brightness to its maximum: 0 or the monitor's code.
    int brightnessToMaximum();
    // The end every calibration shares: the monitor's settings saved, the
    // corrected response measured (with the grey series when a profile is to
    // follow), then completeCalibration. 0, or the code already reported
    // through handleError.
    int finishCalibration(bool otherWideCounts);
    // The end of a successful calibration: hours, menu lock, the monitor's
    // own data and preset, the sensor matrix, the flags, date and length,
    // where the profile's primaries are to come from (the factory's when the
    // sensor is not accurate on the display's wide gamut; otherWideCounts
    // adds the gamut type "other wide" to those that count), the last task
    // step and CalibrationComplete().
    void completeCalibration(bool otherWideCounts);
    bool sensorPrimariesFromFactory(int gamutType, bool otherWideCounts) const;

    static const QColor kRedPatch;
    static const QColor kGreenPatch;
    static const QColor kBluePatch;
    static const QColor kBlackPatch;
    static const QColor kWhitePatch;

    // What the window and the variants share with the engine. Protected so
    // that the variants work on the same state.
    QMutex m_mutex;
    QWaitCondition m_condition;
    std::atomic<bool> m_abort {false};
    // Answers to patch requests (the window's patchChanged() and begin() on
    // a running thread), so that a wake is never mistaken or lost.
    quint64 m_patchAnswers = 0;

    CSensor *m_sensor = nullptr;
    CXYZ2RGBTransform m_transform;
    CTargetValue m_target;
    CTargetDisplay *m_targetDisplay = nullptr;
    CDDCMonitor *m_monitor = nullptr;

    // Gains: maxima read at set-up and the values last written.
    unsigned int m_maxRedGain = 0;
    unsigned int m_maxGreenGain = 0;
    unsigned int m_maxBlueGain = 0;
    unsigned int m_redGain = 0;
    unsigned int m_greenGain = 0;
    unsigned int m_blueGain = 0;
    int m_brightness = 0;
    int m_contrast = 0;
    unsigned int m_brightnessMax = 0;
    unsigned int m_contrastMax = 0;
    CAdjustValue::typeAutoLuminanceState m_autoLuminanceState =
        CAdjustValue::AutoLuminanceNotApplicable;

    // State of the white-point and luminance loops; ResetAdjustmentCounters
    // clears all but the step factors and the minimum step.
    int m_iterationCount = 0;
    int m_settledCount[3] = {};
    unsigned int m_reversalCount[3] = {};
    int m_direction[3] = {};
    int m_clipCount[3] = {};
    int m_writeFailureCount = 0;
    // 0 none, 1 red, 2 green, 3 blue.
    int m_limitingChannel = 0;
    double m_stepFactor[3] = {};
    unsigned int m_minimumStep = 1;
    int m_luminanceSettledCount = 0;
    int m_luminanceReversalCount = 0;
    int m_luminanceDirection = 0;
    int m_luminanceClipCount = 0;
    double m_luminanceStepFactor = 1.0;
    bool m_reuseReadings = false;
    rgbColor m_targetRGB;

    int m_greyStepCount = 32;
    int m_stabilisationFactor = 1;
    QList<_Readings_taken> m_readings;
    unsigned int m_operation = OperationCalibrate;
    QElapsedTimer m_startTime;
    SensorMatrixCorrection m_correction;
    bool m_matrixActive = false;
};
