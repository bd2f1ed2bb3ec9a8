/*
 * Runs a calibration or measurement job on a worker thread. begin() stores the operation and
 * starts the thread; run() picks the job, which asks the window for colour patches by signal,
 * waits for patchChanged(), reads the sensor and steers the monitor through m_monitor. calibrate()
 * sets the monitor up, measures its primaries, moves gains and brightness to the white target,
 * corrects the tone curve and measures the outcome. Results gather in adjustValue, whose valid
 * flag is set near the end of a job. Helpers hand back 0 or a code, and the job functions report
 * failures through handleError().
 */
#include "measure/calibration/calibrate_thread.h"

#include "colour/preferences.h"
#include "colour/tone_curves.h"
#include "display/ddc/sleeper.h"
#include "display/ddc_monitor.h"
#include "display/target_display.h"
#include "measure/profile/video_card_ramps.h"
#include "measure/sensors/sensor.h"
#include "services/calibration_codes.h"
#include "services/master_control_services.h"
#include "services/sensor_correction_lookup.h"
#include "services/wait_ms.h"

#include <QDateTime>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace CalibrationCode;

namespace {

// The display settles this long after each patch before it is measured.
constexpr int kPatchSettleMs = 200;
// The longest slice of an interruptible wait; the abort flag is tested after
// each.
constexpr int kSleepSliceMs = 1000;
// A white point reached is measured once more after this wait before it counts.
constexpr int kWhitePointConfirmationMs = 5000;
// Auto contrast on an analog input: the test pattern settles before, the
// monitor works after.
constexpr int kAutoContrastLeadMs = 500;
constexpr int kAutoContrastRunMs = 1500;
// Between the lowered gains and the reading of the video-range check.
constexpr int kVideoRangeCheckMs = 100;

// Luminances below these end a job before anything changes.
constexpr double kMinimumCalibrationWhite = 10.0;
constexpr double kMinimumMeasuringWhite = 20.0;

// The white-point loop: chromaticity and luminance windows, ratio tolerance,
// iteration and clip limits, reversal limits per channel.
constexpr double kChromaticityTolerance = 0.0005;
constexpr double kLuminanceTolerance = 0.8;
constexpr double kGainRatioTolerance = 0.004;
// These limits are compared with >, so the limit itself is still allowed: the gain loop gives up
// at iteration 100, at the fifth clip of one channel or at the 24th refused write.
constexpr int kMaximumIterations = 99;
constexpr int kMaximumClips = 4;
constexpr int kMaximumWriteFailures = 23;
// Red stops moving after its 6th change of direction, green after its 7th and blue after its 8th.
constexpr unsigned int kReversalLimit[3] = {5, 6, 7};
// Up to two reversals a step has a part proportional to the error; from the third on the channel
// moves by the minimum step alone.
constexpr unsigned int kFullStepReversals = 2;
// Applied to the step factor at each change of direction: 59 becomes 44.25 after one reversal and
// about 33.2 after two.
constexpr double kReversalDamping = 0.75;
// The count has to exceed this, so a channel must be left alone for three iterations in a row; a
// move sets its count back to 0.
constexpr int kSettledIterations = 2;
// The luminance loop.
constexpr int kLuminanceReversalLimit = 6;
constexpr int kLuminanceFullStepReversals = 3;
// The count has to exceed 1, so two settled readings end the luminance loop.
constexpr int kLuminanceSettledIterations = 1;
constexpr double kLuminanceStabiliseLow = 0.8;
constexpr double kLuminanceStabiliseHigh = 1.2;
constexpr double kLuminanceLoopTolerance = 1.0;
// Brightness brings the white to 1.1 L; the gains take it down to L.
constexpr double kCoarseLuminanceFactor = 1.1;
constexpr double kTooBrightLuminanceFactor = 1.05;
// The stand-in white when the target has no luminance: far above anything the
// display gives, so the gains go to their top.
constexpr double kNoLuminanceTargetY = 1000.0;

constexpr int kDefaultGreySteps = 32;
constexpr int kDicomValidationSteps = 16;
constexpr int kValidationSteps = 8;
constexpr int kSensorTestSteps = 2;
constexpr int kExtendedStabilisationFactor = 6;

// Equals the number of StepTaskCounter signals of a run that adjusts the white point and corrects
// the tone curve. A step added to or taken from that path has to be counted here, or the progress
// display no longer ends at its total.
constexpr int kCalibrationTasks = 17;
constexpr int kNativeWhiteCalibrationTasks = 14;
constexpr int kMeasurementTasks = 2;

// Colour preset the monitor is calibrated in.
constexpr unsigned int kCalibrationColorPreset = 11;
// Sub-steps of the set-up besides those of the gamma operation.
constexpr int kSetupSubSteps = 18;

constexpr unsigned int kMessageStep = 1;
constexpr unsigned int kMessageStepCount = 2;

// Test pattern of the auto contrast, and "hide".
constexpr int kQualityControlPattern = 0;
constexpr int kHidePattern = -1;

// The settled white of the set-up, a luminance at which every model's table
// gives its shortest wait.
constexpr double kSetupStabilisationLuminance = 200.0;

bool isPlausible(CSensor *sensor, const CCIEXYZ &reading, int kind)
{
    return sensor->validate_phopshor_colors(reading, kind) == 0;
}

} // namespace

const QColor CalibrateThread::kRedPatch(255, 0, 0);
const QColor CalibrateThread::kGreenPatch(0, 255, 0);
const QColor CalibrateThread::kBluePatch(0, 0, 255);
const QColor CalibrateThread::kBlackPatch(0, 0, 0);
const QColor CalibrateThread::kWhitePatch(255, 255, 255);

CalibrateThread::CalibrateThread(QObject *parent)
    : QThread(parent)
{
    const PrefRec &prefs = preferences();
    // A step count below 2 cannot spread over black to white.
    m_greyStepCount = prefs.CalibrationSteps < 2 ? kDefaultGreySteps : prefs.CalibrationSteps;
    // Multiplies the display's stabilisation waits in the white-point and luminance steps: a wait
    // of 10000 ms becomes 60000 ms with the extended time. It is read once here, so a later change
    // of the preference does not reach this object.
    m_stabilisationFactor =
        prefs.UseExtendedLuminanceStabilizationTime != 0 ? kExtendedStabilisationFactor : 1;
}

CalibrateThread::~CalibrateThread()
{
    stopAndWait();
}

void CalibrateThread::stopAndWait()
{
    {
        // Setting the flag under the mutex closes the gap between the abort test and the wait in
        // showPatch(); without it the wake-up could come in between and be lost. The lock ends
        // before wait(), because the worker needs the mutex to leave its own wait.
        QMutexLocker lock(&m_mutex);
        m_abort = true;
        m_condition.wakeAll();
    }
    wait();
}

const PrefRec &CalibrateThread::preferences()
{
    // Default preferences stand in when there is no master control or it has none, so callers get
    // a valid reference and need no null test.
    static const PrefRec defaults;
    if (pMasterControl != nullptr && pMasterControl->GetPreferences() != nullptr)
        return *pMasterControl->GetPreferences();
    return defaults;
}

void CalibrateThread::SetSensorObject(CSensor *sensor)
{
    m_sensor = sensor;
}

void CalibrateThread::SetTargetDisplay(CTargetDisplay *display)
{
    m_targetDisplay = display;
    // This is a borrowed pointer: the display deletes its monitor object when it is given another
    // record. Call this again after such a change, before the next job starts.
    m_monitor = display != nullptr ? display->pDDCMonitor : nullptr;
    // The monitor reports from the engine's thread; its progress reaches the
    // window through this object's thread. Once, however often it is set.
    if (m_monitor != nullptr)
        connect(m_monitor, &CDDCMonitor::Broadcast_MessageOut, this,
                &CalibrateThread::Receive_Message, Qt::UniqueConnection);
}

void CalibrateThread::SetTargetValue(CTargetValue target)
{
    m_target = target;
    CColorValue &value = adjustValue.colorValue;
    // The curves from the measured one up to, but not including, those of the video card are
    // emptied and marked invalid, so that curves of an earlier target are not taken for results of
    // this one.
    for (int i = CColorValue::kCurveMeasured; i < CColorValue::kCurveVideoCard; ++i) {
        (void)value.curves[i].InitSpline(SplineCatmullRom, m_greyStepCount, 0.0, 1.0);
        value.curves[i].setValid(false);
    }
}

void CalibrateThread::begin(unsigned int operation)
{
    QMutexLocker lock(&m_mutex);
    // run() works on its own copy of the operation, so a value stored after that copy was made
    // does not change the job in progress.
    m_operation = operation;
    if (isRunning()) {
        // A running job is not replaced: it goes on as if the window had
        // answered its patch.
        ++m_patchAnswers;
        m_condition.wakeAll();
    } else {
        start(QThread::LowPriority);
    }
}

void CalibrateThread::stop()
{
    m_abort = true;
}

void CalibrateThread::patchChanged()
{
    QMutexLocker lock(&m_mutex);
    // A counter and not a flag: showPatch() compares it with the number it saw before asking, so
    // an answer to an earlier patch cannot be taken for the current one.
    ++m_patchAnswers;
    m_condition.wakeAll();
}

void CalibrateThread::Receive_Message(unsigned int message, unsigned int value)
{
    // Messages other than these two are dropped.
    if (message == kMessageStep)
        emit StepSubTaskCounter();
    else if (message == kMessageStepCount)
        emit SetNumberOfSubtasks(int(value));
}

void CalibrateThread::run()
{
    unsigned int operation = 0;
    {
        QMutexLocker lock(&m_mutex);
        operation = m_operation;
    }
    switch (operation) {
    case OperationCalibrate:
        setup_sensor_correction_matrix();
        calibrate();
        break;
    case OperationRestoreMonitor:
        setup_sensor_correction_matrix();
        restore_monitor();
        break;
    case OperationMeasureForProfile:
        setup_sensor_correction_matrix();
        measure_display(true);
        break;
    case OperationValidate:
        // Validation uses a short grey series: 16 steps for a DICOM target and 8 for the others,
        // in place of the number from the preferences.
        m_greyStepCount = m_target.gammaType == CTargetValue::GammaDICOM ? kDicomValidationSteps
                                                                         : kValidationSteps;
        setup_sensor_correction_matrix();
        measure_display(true);
        break;
    case OperationInternalRecalibrate:
        // A failed recalibration has reported its error; no completion follows.
        if (internal_recalibrate(false) == 0)
            emit CalibrationComplete();
        break;
    case OperationSensorTest:
        // Two steps leave black and white as the whole grey series.
        m_greyStepCount = kSensorTestSteps;
        setup_sensor_correction_matrix();
        measure_display(false);
        break;
    default:
        break;
    }
}

// --- the frame ------------------------------------------------------------------

int CalibrateThread::showPatch(const QColor &color)
{
    {
        QMutexLocker lock(&m_mutex);
        // Tested with the mutex held. stopAndWait() sets the flag under the same mutex, so its
        // abort comes either before this test or during the wait below, where it wakes the thread.
        if (aborted())
            return kCancelled;
        // The window answers in its own thread and must take the mutex to do
        // so, so its answer cannot come before this wait.
        const quint64 seen = m_patchAnswers;
        emit SetMeasurementAreaPatchColor(color);
        // wait() gives the mutex up while it sleeps, which lets patchChanged() in. It can also
        // return without an answer, hence the loop around it.
        while (m_patchAnswers == seen && !aborted())
            m_condition.wait(&m_mutex);
        if (aborted())
            return kCancelled;
    }
    // The mutex is free again here, so the window and stopAndWait() are not held up while the
    // display settles.
    lumenvale::sleeper().sleepMs(kPatchSettleMs);
    return 0;
}

int CalibrateThread::sleep_ms(int ms)
{
    // A wait of 2500 ms announces 2500, 1500 and 500 ms left and sleeps 1000, 1000 and 500 ms. An
    // abort is thus noticed after one slice at the latest. A time of 0 or less returns 0 at once.
    for (int remaining = ms; remaining > 0; remaining -= kSleepSliceMs) {
        emit SleepTime(remaining);
        lumenvale::sleeper().sleepMs(std::min(remaining, kSleepSliceMs));
        if (aborted())
            return kCancelled;
    }
    return 0;
}

int CalibrateThread::TakeSensorMeasurement(CCIEXYZ &out, int count, bool applyMatrix)
{
    if (m_sensor == nullptr)
        return kNoSensor;
    // A count of 0, which many callers pass, means one measurement.
    if (const int rc = m_sensor->Measure(count < 1 ? 1u : unsigned(count)); rc != 0)
        return rc;
    // A reading not handed over is not a reading: the previous one must not
    // be taken for it.
    CCIEXYZ reading;
    if (const int rc = m_sensor->GetXYZData(reading); rc != 0)
        return rc;
    // A reading that is no number passes every comparison the loops make and
    // would end up in the tables: it is a malformed reading.
    if (!std::isfinite(reading.X) || !std::isfinite(reading.Y) || !std::isfinite(reading.Z))
        return kSensorCommunication;
    // The result is written in this one place, so a failed measurement leaves the caller's value
    // untouched. The correction needs both the caller's wish and a matrix that was found for this
    // job.
    out = applyMatrix && m_matrixActive ? m_correction.CorrectSensorMeasurment(reading) : reading;
    return 0;
}

// Returns its argument, so that a job can report and leave in one statement. Helpers return plain
// codes and do not call this; a job that passed the code on a second time would show the error
// twice.
int CalibrateThread::handleError(int code)
{
    emit calibrationError(code);
    return code;
}

int CalibrateThread::CalculateNumberOfTasks()
{
    return nativeWhitePoint() ? kNativeWhiteCalibrationTasks : kCalibrationTasks;
}

void CalibrateThread::UpdateWhitePointMeasuredValue(CCIEYxy value)
{
    emit SetWhitePointMeasuredValue(value.x, value.y, value.Y);
    emit SetWhiteLevelMeasuredValue(value.Y);
}

int CalibrateThread::BeginColorAdjustment()
{
    if (m_monitor == nullptr)
        return kNoMonitor;
    return m_monitor->BeginColorAdjustment();
}

int CalibrateThread::EndColorAdjustment()
{
    if (m_monitor == nullptr)
        return kNoMonitor;
    return m_monitor->EndColorAdjustment();
}

int CalibrateThread::setup_sensor_correction_matrix()
{
    // Cleared first, so that the matrix of an earlier job is not used when the preference is off
    // or the lookup finds none. Readings are then used as the sensor gives them, which is not an
    // error.
    m_matrixActive = false;
    if (preferences().UseColorSensorCorrection == 0)
        return 0;
    double matrix[CColorValue::kMatrixSize];
    int count = 0;
    if (GetMatrixForCurrentDisplayAndSensor(matrix, count) == 0) {
        m_correction.SetCorrectionMatrixValues(matrix);
        m_matrixActive = true;
    }
    return m_matrixActive ? 1 : 0;
}

int CalibrateThread::internal_recalibrate(bool)
{
    return 0;
}

bool CalibrateThread::nativeWhitePoint() const
{
    return m_target.whitePoint.isNative();
}

_CIExy CalibrateThread::targetWhitexy() const
{
    return m_target.whitePoint.xy();
}

int CalibrateThread::greyLevel(int i, int n)
{
    // Spreads n levels evenly from 0 to 255 and rounds to the nearest. With n = 8 the levels are
    // 0, 36, 73, 109, 146, 182, 219 and 255. n must be at least 2, since n - 1 is the divisor.
    return int(double(i) / double(n - 1) * 255.0 + 0.5);
}

// --- measuring ------------------------------------------------------------------

namespace {

// What a patch reading must pass: a plausibility kind, or none.
constexpr int kNoTest = 0;

} // namespace

// A patch's sub-task is the kind its reading is tested as.
static_assert(int(CalibrateThread::SubTaskRed) == int(CSensor::kPatchRed)
              && int(CalibrateThread::SubTaskGreen) == int(CSensor::kPatchGreen)
              && int(CalibrateThread::SubTaskBlue) == int(CSensor::kPatchBlue)
              && int(CalibrateThread::SubTaskBlack) == int(CSensor::kPatchBlack)
              && int(CalibrateThread::SubTaskWhite) == int(CSensor::kPatchWhite));

// Measures the patch the window shows now, tests it, and hands it out.
static int measureShown(CalibrateThread *engine, CSensor *sensor, CCIEXYZ &out, int count,
                        bool applyMatrix, int kind)
{
    CCIEXYZ reading;
    if (const int rc = engine->TakeSensorMeasurement(reading, count, applyMatrix); rc != 0)
        return rc;
    // The reading is tested before it is stored, so an implausible one does not overwrite the
    // value that the caller already holds.
    if (kind != kNoTest && !isPlausible(sensor, reading, kind))
        return kInvalidMeasurement;
    out = reading;
    return 0;
}

// Shows one patch, measures it into the place that the step names and reports it to the window.
// The order matters: the patch must be on the screen and settled before the sensor is read. The
// caller runs its steps in sequence and stops at the first code other than 0, so the values
// measured up to then stay in adjustValue.
int CalibrateThread::measurePatch(const PatchStep &step, bool applyMatrix)
{
    emit StartingSubTask(step.subTask);
    if (const int rc = showPatch(step.color); rc != 0)
        return rc;
    if (step.stepWhenShown)
        emit StepSubTaskCounter();
    if (const int rc = measureShown(this, m_sensor, *step.store, step.count, applyMatrix,
                                    step.test ? step.subTask : kNoTest);
        rc != 0)
        return rc;
    const double Y = step.store->Y;
    if (step.subTask == SubTaskBlack)
        emit SetBlackLevelMeasuredValue(Y);
    if (step.subTask == SubTaskWhite) {
        if (step.whiteLevelRange) {
            // The measured white is the top of the display's range, so the window's scale runs
            // from 0 to it. The target mark is added when the target asks for a definite
            // luminance.
            emit SetWhiteLevelTargetMinMax(0.0, Y);
            if (m_target.intensityType == CTargetValue::IntensityValue) {
                emit SetWhiteLevelTarget(m_target.luminance);
                emit ShowWhiteLevelTarget(true);
            }
        }
        // The white ends a series: no abort check after it.
        UpdateWhitePointMeasuredValue(step.store->GetCIEYxy());
    } else if (aborted()) {
        return kCancelled;
    }
    emit StepSubTaskCounter();
    return 0;
}

int CalibrateThread::MeasureNativePrimaries(bool measureBlack, bool applyMatrix)
{
    if (m_sensor == nullptr)
        return kNoSensor;
    if (aborted())
        return kCancelled;
    CColorValue &v = adjustValue.colorValue;
    emit ShowMeasurementAreaPatch(true);
    emit SetNumberOfSubtasks(measureBlack ? 5 : 4);
    emit StartingTask(TaskMeasureNativePrimaries);

    QList<PatchStep> steps {{SubTaskRed, kRedPatch, &v.nativeRed, 0, true, true},
                            {SubTaskGreen, kGreenPatch, &v.nativeGreen},
                            {SubTaskBlue, kBluePatch, &v.nativeBlue}};
    // Without a black patch the black is set to zero, so that one from an earlier job does not
    // stay in the result.
    if (measureBlack)
        steps.append({SubTaskBlack, kBlackPatch, &v.nativeBlack});
    else
        v.nativeBlack = CCIEXYZ(0.0, 0.0, 0.0);
    steps.append({SubTaskWhite, kWhitePatch, &v.nativeWhite, 0, true, false, true});
    for (const PatchStep &step : steps) {
        if (const int rc = measurePatch(step, applyMatrix); rc != 0)
            return rc;
    }
    return 0;
}

int CalibrateThread::MeasureUncorrectedPrimaries(bool applyMatrix)
{
    if (m_sensor == nullptr)
        return kNoSensor;
    if (aborted())
        return kCancelled;
    // Measured after the white point was adjusted, so these are the primaries at the chosen gains,
    // while MeasureNativePrimaries gives them at full gains.
    CColorValue &v = adjustValue.colorValue;
    emit ShowMeasurementAreaPatch(true);
    emit SetNumberOfSubtasks(5);
    emit StartingTask(TaskMeasureUncorrectedPrimaries);

    const PatchStep steps[] = {{SubTaskRed, kRedPatch, &v.uncorrectedRed},
                               {SubTaskGreen, kGreenPatch, &v.uncorrectedGreen},
                               {SubTaskBlue, kBluePatch, &v.uncorrectedBlue},
                               {SubTaskBlack, kBlackPatch, &v.uncorrectedBlack},
                               {SubTaskWhite, kWhitePatch, &v.uncorrectedWhite}};
    for (const PatchStep &step : steps) {
        if (const int rc = measurePatch(step, applyMatrix); rc != 0)
            return rc;
    }
    return 0;
}

int CalibrateThread::MeasureCorrectedPrimaries(bool greySeries, bool applyMatrix, bool validate)
{
    if (m_sensor == nullptr)
        return kNoSensor;
    if (aborted())
        return kCancelled;
    CColorValue &v = adjustValue.colorValue;
    const int n = m_greyStepCount;
    // With the grey series, black and white are its two ends and have no patches of their own: 32
    // steps and three primaries make 35 sub-tasks. Without it there are five patches.
    emit SetNumberOfSubtasks(greySeries ? n + 3 : 5);
    emit ShowMeasurementAreaPatch(true);
    emit StartingTask(TaskMeasureCorrectedPrimaries);

    const PatchStep primaries[] = {{SubTaskRed, kRedPatch, &v.correctedRed, 0, validate},
                                   {SubTaskGreen, kGreenPatch, &v.correctedGreen, 0, validate},
                                   {SubTaskBlue, kBluePatch, &v.correctedBlue, 0, validate}};
    for (const PatchStep &step : primaries) {
        if (const int rc = measurePatch(step, applyMatrix); rc != 0)
            return rc;
    }

    if (!greySeries) {
        // The white is read with a count of 2.
        const PatchStep ends[] = {{SubTaskBlack, kBlackPatch, &v.correctedBlack, 0, validate},
                                  {SubTaskWhite, kWhitePatch, &v.correctedWhite, 2, validate}};
        for (const PatchStep &step : ends) {
            if (const int rc = measurePatch(step, applyMatrix); rc != 0)
                return rc;
        }
        return 0;
    }

    emit StartingSubTask(SubTaskToneResponse);
    QList<CCIEXYZ> series;
    for (int i = 0; i < n; ++i) {
        const int level = greyLevel(i, n);
        const bool last = i == n - 1;
        if (const int rc = showPatch(QColor(level, level, level)); rc != 0)
            return rc;
        CCIEXYZ reading;
        // Greys above 127 are tested as white and darker ones are not tested. With 8 steps the
        // test starts at level 146.
        const int kind = validate && level > 127 ? CSensor::kPatchWhite : kNoTest;
        // The last level is the white, which is read with a count of 2 as in the short form above.
        if (const int rc = measureShown(this, m_sensor, reading, last ? 2 : 0, applyMatrix, kind);
            rc != 0)
            return rc;
        series.append(reading);
        if (i == 0) {
            v.correctedBlack = reading;
            emit SetBlackLevelMeasuredValue(reading.Y);
        }
        if (last) {
            v.correctedWhite = reading;
            UpdateWhitePointMeasuredValue(reading.GetCIEYxy());
        }
        if (aborted())
            return kCancelled;
        emit StepSubTaskCounter();
    }
    // Stored once the series is complete. An abort or a failed reading leaves the previous series
    // in place.
    v.correctedGreySeries = series;
    if (v.CalculateRGBMeasuredCorrectedSplines() != 0)
        return kCorrectionCurvesFailed;
    return 0;
}

int CalibrateThread::MeasureUncorrectedCurves(bool applyMatrix)
{
    CColorValue &v = adjustValue.colorValue;
    const int n = m_greyStepCount;
    emit StartingTask(TaskMeasureUncorrectedCurves);
    emit SetNumberOfSubtasks(n);
    QList<CCIEXYZ> series;
    for (int i = 0; i < n; ++i) {
        const int level = greyLevel(i, n);
        if (const int rc = showPatch(QColor(level, level, level)); rc != 0)
            return rc;
        CCIEXYZ reading;
        const int kind = level > 127 ? CSensor::kPatchWhite : kNoTest;
        if (const int rc = measureShown(this, m_sensor, reading, 0, applyMatrix, kind); rc != 0)
            return rc;
        series.append(reading);
        // The ends of this series replace the uncorrected black and white stored before it,
        // whether those were measured or copied from the native values.
        if (i == 0) {
            v.uncorrectedBlack = reading;
            emit SetBlackLevelMeasuredValue(reading.Y);
        }
        if (i == n - 1) {
            v.uncorrectedWhite = reading;
            emit SetWhiteLevelMeasuredValue(reading.Y);
        }
        if (aborted())
            return kCancelled;
        emit StepSubTaskCounter();
    }
    v.uncorrectedGreySeries = series;
    const bool commonBlack = preferences().CalibrationPriority == 1 && m_target.contrastRatio == 0;
    return v.CalculateRGBMeasuredUnCorrectedSplines(commonBlack);
}

int CalibrateThread::measure_display(bool validate)
{
    emit SetNumberOfTasks(kMeasurementTasks);
    emit ShowMainInformationWidget(true);

    // Reads the patch that the window already shows; no patch is asked for here. It has to be
    // bright, as a luminance below 20 ends the job.
    CCIEXYZ first;
    if (const int rc = TakeSensorMeasurement(first, 0, true); rc != 0)
        return handleError(rc);
    if (first.Y < kMinimumMeasuringWhite)
        return handleError(kInvalidMeasurement);
    emit StepTaskCounter();
    if (const int rc = MeasureCorrectedPrimaries(true, true, validate); rc != 0)
        return handleError(rc);
    emit StepTaskCounter();

    const _MonitorData screen =
        m_targetDisplay != nullptr ? m_targetDisplay->GetMonitorData() : _MonitorData();
    CColorValue &v = adjustValue.colorValue;
    // The factory primaries are replaced when the monitor's EDID could be read; otherwise the
    // values already in the result stay.
    if (m_monitor != nullptr)
        (void)storeFactoryPrimaries(false);
    (void)lumenvale::videoCardRamps().read(screen, v.curves[CColorValue::kCurveVideoCard],
                                           v.curves[CColorValue::kCurveVideoCard + 1],
                                           v.curves[CColorValue::kCurveVideoCard + 2]);

    // m_sensor needs no null test here: without a sensor the first measurement has already ended
    // the job.
    adjustValue.sensorModelName = m_sensor->GetModelName();
    adjustValue.sensorSerial = m_sensor->GetSerialNumber();
    adjustValue.SetCalibrationDateTime();
    adjustValue.valid = true;
    emit CalibrationComplete();
    return 0;
}

// --- white point and luminance ------------------------------------------------------

int CalibrateThread::SetupRGBAdjustmentParameters()
{
    // Turns a relative error into a gain step. For a maximum of 255 the whole-number division
    // gives 15300 / 256 = 59, so a channel that is 10 % off gets a proportional step of 5.9.
    const unsigned int maxima[3] = {m_maxRedGain, m_maxGreenGain, m_maxBlueGain};
    for (int c = 0; c < 3; ++c)
        m_stepFactor[c] = double((maxima[c] * 60u) / 256u);
    // One four-hundredth of the red range, but at least 1: a maximum of 255 gives 1, and 4095
    // gives 10. A minimum step of 0 would leave a channel standing once its proportional part is
    // gone.
    m_minimumStep = m_maxRedGain / 400;
    if (m_minimumStep == 0)
        m_minimumStep = 1;
    return 0;
}

int CalibrateThread::ResetAdjustmentCounters()
{
    // The readings taken and the step factors are not part of this. A loop that starts anew also
    // clears m_readings and sets its step factor, or it would go on with the damped one of the
    // previous loop.
    m_iterationCount = 0;
    for (int c = 0; c < 3; ++c) {
        m_settledCount[c] = 0;
        m_reversalCount[c] = 0;
        m_direction[c] = 0;
        m_clipCount[c] = 0;
    }
    m_writeFailureCount = 0;
    m_limitingChannel = 0;
    m_luminanceSettledCount = 0;
    m_luminanceReversalCount = 0;
    m_luminanceDirection = 0;
    m_luminanceClipCount = 0;
    return 0;
}

int CalibrateThread::WasGainMeasurementWithSettingsTaken(int red, int green, int blue)
{
    for (int i = 0; i < m_readings.size(); ++i) {
        const _Readings_taken &r = m_readings.at(i);
        // The gains alone are compared, not brightness or contrast. A stored reading is therefore
        // valid as long as brightness stays the same, and the list is cleared when a new loop
        // begins.
        if (r.redGain == red && r.greenGain == green && r.blueGain == blue)
            return i;
    }
    return -1;
}

int CalibrateThread::GetLeastRGBErrorGainSettings()
{
    int best = -1;
    float bestError = 999999.0f;
    for (int i = 0; i < m_readings.size(); ++i) {
        // The first of several equal errors wins. A confirmed white is recorded with an error of 0
        // and so is found ahead of ordinary readings. An empty list gives -1.
        if (m_readings.at(i).error < bestError) {
            bestError = m_readings.at(i).error;
            best = i;
        }
    }
    return best;
}

int CalibrateThread::SetGainToSettingNumber(int index)
{
    if (index < 0 || index >= m_readings.size())
        return -1;
    if (m_monitor == nullptr)
        return kNoMonitor;
    const _Readings_taken r = m_readings.at(index);
    const int wanted[3] = {r.redGain, r.greenGain, r.blueGain};
    unsigned int *current[3] = {&m_redGain, &m_greenGain, &m_blueGain};
    for (int c = 0; c < 3; ++c) {
        // The member follows after the write succeeded, so it matches the monitor. When a later
        // channel fails, the earlier ones keep their new gains.
        if (const int rc = writeGain(c, unsigned(wanted[c])); rc != 0)
            return rc;
        *current[c] = unsigned(wanted[c]);
    }
    return 0;
}

// Does one iteration of the gain loop: gets a reading, compares it with the target as RGB ratios
// and moves the three gains towards a ratio of 1. Returns 1 to be called again, 0 when the white
// is reached or has settled, and another code on failure. The caller shows the white patch and
// clears counters and readings beforehand.
int CalibrateThread::AdjustGainsByRGBRatio(rgbColor target, double tolerance, xyYColor targetxyY)
{
    // The target components are divisors below, so a white outside the display's gamut, with a
    // component of 0 or less, cannot be worked on.
    if (target.r <= 0.0 || target.g <= 0.0 || target.b <= 0.0)
        return -1;
    if (m_monitor == nullptr)
        return kNoMonitor;

    CCIEXYZ reading;
    bool measured = false;
    // When the loop comes back to gains that it measured before, the stored reading is used and
    // the sensor is spared. The iteration is still counted, so going round in circles ends at the
    // iteration limit.
    const int stored = m_reuseReadings
        ? WasGainMeasurementWithSettingsTaken(int(m_redGain), int(m_greenGain), int(m_blueGain))
        : -1;
    if (stored >= 0) {
        reading = m_readings.at(stored).reading;
    } else {
        if (const int rc = TakeSensorMeasurement(reading, 0, true); rc != 0)
            return rc;
        UpdateWhitePointMeasuredValue(reading.GetCIEYxy());
        measured = true;
    }

    ++m_iterationCount;
    const rgbColor rgb = m_transform.XYZ2RGB(reading);
    double ratio[3] = {rgb.r / target.r, rgb.g / target.g, rgb.b / target.b};

    // A channel at its maximum that is still low limits the others: their
    // ratios are taken relative to it, and it stops moving.
    const unsigned int gain[3] = {m_redGain, m_greenGain, m_blueGain};
    const unsigned int maximum[3] = {m_maxRedGain, m_maxGreenGain, m_maxBlueGain};
    // Of several channels at their maximum that are too low, the one with the smallest ratio
    // limits. Channel numbers are kept as 1 to 3, with 0 for none.
    float limit = 1.0f;
    int limiting = 0;
    bool anyAtMaximum = false;
    for (int c = 0; c < 3; ++c) {
        if (gain[c] != maximum[c])
            continue;
        anyAtMaximum = true;
        if (ratio[c] < 1.0 && (c == 0 || ratio[c] < limit)) {
            limiting = c + 1;
            limit = float(ratio[c]);
        }
    }
    // Red at its maximum with ratios 0.8, 0.9 and 1.0 gives 1.0, 1.125 and 1.25: red stays, and
    // green and blue come down until the colour is right at a lower luminance. When the channels
    // at maximum are bright enough, the limit is 1 and nothing changes.
    if (anyAtMaximum) {
        for (double &r : ratio)
            r /= limit;
    }
    m_limitingChannel = limiting;

    auto record = [&](const CCIEXYZ &white, float error) {
        _Readings_taken r;
        r.redGain = int(m_redGain);
        r.greenGain = int(m_greenGain);
        r.blueGain = int(m_blueGain);
        r.brightness = m_brightness;
        r.contrast = m_contrast;
        r.reading = white;
        r.error = error;
        m_readings.append(r);
    };
    if (measured) {
        // The sum of squared deviations from 1, taken after the limiting channel was divided out:
        // ratios of 0.98, 1.01 and 1.00 give 0.0004 + 0.0001 = 0.0005.
        // GetLeastRGBErrorGainSettings() ranks the readings by it.
        const double error = (1.0 - ratio[0]) * (1.0 - ratio[0])
            + (1.0 - ratio[1]) * (1.0 - ratio[1]) + (1.0 - ratio[2]) * (1.0 - ratio[2]);
        record(reading, float(error));
    }

    auto onTarget = [&](const CCIEXYZ &white) {
        const CCIEYxy c = white.GetCIEYxy();
        // With a limiting channel the luminance cannot rise any further, so chromaticity alone
        // decides. Otherwise the luminance must also lie within 0.8 of a target above 0.
        if (limiting == 0
            && !(std::abs(targetxyY.Y - c.Y) <= kLuminanceTolerance && targetxyY.Y > 0.0))
            return false;
        return std::abs(c.x - targetxyY.x) <= kChromaticityTolerance
            && std::abs(c.y - targetxyY.y) <= kChromaticityTolerance;
    };
    if (onTarget(reading)) {
        // Reached: it counts only when it holds after the display has had
        // time to settle.
        lumenvale::sleeper().sleepMs(kWhitePointConfirmationMs);
        CCIEXYZ confirmation;
        if (const int rc = TakeSensorMeasurement(confirmation, 0, true); rc != 0)
            return rc;
        UpdateWhitePointMeasuredValue(confirmation.GetCIEYxy());
        if (onTarget(confirmation)) {
            // The error of 0 makes this entry the one that is picked when the best gains are set
            // again. A white that did not hold is not recorded, and the loop goes on with the
            // ratios of the first reading.
            record(confirmation, 0.0f);
            return 0;
        }
    }

    int next[3] = {int(m_redGain), int(m_greenGain), int(m_blueGain)};
    for (int c = 0; c < 3; ++c) {
        // The limiting channel and a channel that changed direction too often stay where they are
        // and count as settled; otherwise the loop could not come to its end.
        if (limiting == c + 1 || m_reversalCount[c] > kReversalLimit[c]) {
            ++m_settledCount[c];
            continue;
        }
        if (ratio[c] < 1.0 - tolerance) {
            // Moving up after the last move was down means that the target was passed, so later
            // steps get smaller. A direction of 0, before the first move, is not a reversal.
            if (m_direction[c] == -1) {
                ++m_reversalCount[c];
                m_stepFactor[c] *= kReversalDamping;
            }
            m_direction[c] = 1;
            // The minimum step is added to the proportional part, so a tiny error still moves the
            // gain. With a maximum of 255 and a ratio of 0.9, 5.9 goes to boundedStep and 1 is
            // added to what comes back.
            int step = int(m_minimumStep);
            if (m_reversalCount[c] <= kFullStepReversals)
                step += int(lumenvale::boundedStep((1.0 - ratio[c]) * m_stepFactor[c], maximum[c]));
            next[c] += step;
            // Landing exactly on the end of the range counts as a clip too. A channel that keeps
            // being pushed against its end brings the loop to a failure.
            if (next[c] >= int(maximum[c])) {
                next[c] = int(maximum[c]);
                ++m_clipCount[c];
            }
            m_settledCount[c] = 0;
        } else if (ratio[c] > 1.0 + tolerance) {
            if (m_direction[c] == 1) {
                ++m_reversalCount[c];
                m_stepFactor[c] *= kReversalDamping;
            }
            m_direction[c] = -1;
            int step = int(m_minimumStep);
            if (m_reversalCount[c] <= kFullStepReversals)
                step += int(lumenvale::boundedStep((ratio[c] - 1.0) * m_stepFactor[c], maximum[c]));
            next[c] -= step;
            if (next[c] <= 0) {
                next[c] = 0;
                ++m_clipCount[c];
            }
            m_settledCount[c] = 0;
        } else {
            ++m_settledCount[c];
        }
    }

    unsigned int *current[3] = {&m_redGain, &m_greenGain, &m_blueGain};
    for (int c = 0; c < 3; ++c) {
        // Unchanged gains are not sent again, which spares the monitor needless commands.
        if (unsigned(next[c]) == *current[c])
            continue;
        // A single refused write does not end the loop; it is counted, and the limit below
        // decides.
        if (writeGain(c, unsigned(next[c])) != 0)
            ++m_writeFailureCount;
        *current[c] = unsigned(next[c]);
    }

    // The failure limits come before the test for settled channels, so a loop that has used up its
    // iterations fails even if it settles in that same pass.
    if (m_iterationCount > kMaximumIterations
        || std::any_of(std::begin(m_clipCount), std::end(m_clipCount),
                       [](int n) { return n > kMaximumClips; }))
        return kWhitePointAdjustmentFailed;
    if (m_writeFailureCount > kMaximumWriteFailures)
        return kMonitorRefused;
    if (std::all_of(std::begin(m_settledCount), std::end(m_settledCount),
                    [](int n) { return n > kSettledIterations; }))
        return 0;
    return 1;
}

// Does one iteration of the luminance loop on brightness (control 0) or contrast (other values).
// Returns 1 to be called again, 0 when settled and another code on failure. m_luminanceStepFactor
// and the counters must be set beforehand, as brightnessLoop() does.
int CalibrateThread::AdjustLuminanceToTarget(double target, int control, double tolerance)
{
    if (target <= 0.0)
        return -1;
    if (m_monitor == nullptr)
        return kNoMonitor;
    const bool contrast = control != 0;
    // A reference, so the assignment after a successful write updates the member that holds this
    // control's position.
    int &current = contrast ? m_contrast : m_brightness;
    const int maximum = int(contrast ? m_contrastMax : m_brightnessMax);

    CCIEXYZ reading;
    if (const int rc = TakeSensorMeasurement(reading, 0, true); rc != 0)
        return rc;
    UpdateWhitePointMeasuredValue(reading.GetCIEYxy());
    ++m_iterationCount;
    const double Y = reading.Y;

    // After the seventh reversal the control swings around the target without meeting it, and its
    // position is accepted as settled.
    if (m_luminanceReversalCount > kLuminanceReversalLimit) {
        ++m_luminanceSettledCount;
    } else if (Y < target - tolerance || Y > target + tolerance) {
        const bool up = Y < target - tolerance;
        // The direction starts at 0, so the first move is not counted as a reversal.
        if (m_luminanceDirection == (up ? -1 : 1)) {
            ++m_luminanceReversalCount;
            m_luminanceStepFactor *= kReversalDamping;
        }
        m_luminanceDirection = up ? 1 : -1;
        // With a factor of 0.5 and a reading 32 below the target the proportional part is 16 and
        // the step 17. After more than three reversals the step stays at 1.
        int step = 1;
        if (m_luminanceReversalCount <= kLuminanceFullStepReversals)
            step +=
                int(lumenvale::boundedStep(std::abs(target - Y) * m_luminanceStepFactor, maximum));
        int next = up ? current + step : current - step;
        // A target above what the display can give pushes the control to its maximum again and
        // again. Each such pass counts as a clip, and the fifth ends the loop.
        if (up && next >= maximum) {
            next = maximum;
            ++m_luminanceClipCount;
        } else if (!up && next <= 0) {
            next = 0;
            ++m_luminanceClipCount;
        }
        m_luminanceSettledCount = 0;
        if (next != current) {
            unsigned int value = unsigned(next);
            const int rc =
                contrast ? m_monitor->SetContrast(&value) : m_monitor->SetBrightness(&value);
            if (rc != 0)
                return kMonitorRefused;
            current = next;
        }
    } else {
        ++m_luminanceSettledCount;
    }

    // The long wait is made when the reading was within 20 % of the target: between 105.6 and
    // 158.4 for a target of 132. Farther off the next step is large anyway and exact readings are
    // not needed yet.
    if (Y > kLuminanceStabiliseLow * target && Y < kLuminanceStabiliseHigh * target) {
        emit StartingTask(TaskWaitToStabilize);
        if (sleep_ms(m_monitor->GetDisplayStablizationTime(target) * m_stabilisationFactor) != 0)
            return kCancelled;
        emit StartingTask(TaskAdjustLuminance);
    }

    if (m_iterationCount > kMaximumIterations || m_luminanceClipCount > kMaximumClips)
        return kLuminanceAdjustmentFailed;
    return m_luminanceSettledCount <= kLuminanceSettledIterations ? 1 : 0;
}

// Brings the white to the target in up to three stages: gains for the chromaticity, brightness for
// a coarse luminance, gains once more for both. Monitors that set their intensity with the gains,
// and targets without a definite luminance, are finished after the first. It needs the native
// primaries from MeasureNativePrimaries() and the gain maxima from SetupMonitorForCalibration().
int CalibrateThread::AdjustDisplayWhitePoint()
{
    if (m_monitor == nullptr)
        return kNoMonitor;
    const PrefRec &prefs = preferences();
    emit StartingTask(TaskAdjustWhitePoint);
    emit SetNumberOfSubtasks(0);
    // The gain loop itself does not ask for a patch, so white has to be on the screen before it
    // starts.
    if (const int rc = showPatch(kWhitePatch); rc != 0)
        return rc;
    (void)m_monitor->SetRGBGainOperationMode(0);

    // Gains held in the table instead of the monitor's controls start from
    // their maxima.
    auto gainsInTable = [this]() {
        (void)m_monitor->SetRGBGainOperationMode(1);
        (void)m_monitor->InitLUTUsingRGBGainValues();
        (void)m_monitor->SetMaximumRGBGain(&m_maxRedGain, &m_maxGreenGain, &m_maxBlueGain);
        m_redGain = m_maxRedGain;
        m_greenGain = m_maxGreenGain;
        m_blueGain = m_maxBlueGain;
        (void)SetupRGBAdjustmentParameters();
    };
    // Auto luminance needs linear tables on such monitors, so the gains move into the table. For a
    // native tone curve the monitor must support auto luminance in that mode as well.
    if (prefs.UseAutoLuminanceIfAvailable != 0
        && m_monitor->MonitorNeedsLinearLUTsSendingInAutoLuminanceMode()
        && m_monitor->IsAutoLumianceModeSupported()
        && (m_monitor->MonitorSupportsAutoLuminanceInNativeGammaMode()
            || m_target.gammaType != CTargetValue::GammaNative))
        gainsInTable();
    if (m_monitor->MonitorAlwaysUsesLUTs())
        gainsInTable();

    const CColorValue &v = adjustValue.colorValue;
    // The transform is built from this display's own primaries, so a ratio in its RGB space
    // corresponds to one gain. Primaries that cannot be inverted end the job here.
    if (const int rc =
            m_transform.InitializeRGBXYZTransforms(v.nativeRed, v.nativeGreen, v.nativeBlue);
        rc != 0)
        return rc;

    const _CIExy xy = targetWhitexy();
    emit SetWhitePointTargetxy(xy.x, xy.y);
    const double L = m_target.luminance;
    // A Y of -1 stands for no luminance goal. The test for a reached white in
    // AdjustGainsByRGBRatio() then succeeds just when a channel is limiting.
    xyYColor loopTarget {xy.x, xy.y, -1.0};
    if (m_monitor->MonitorUsesRGBGainsForIntensity()
        && m_target.intensityType != CTargetValue::IntensityMaximum) {
        emit SetWhiteLevelTarget(L);
        emit ShowWhiteLevelTarget(true);
        m_targetRGB = m_transform.xyY2RGB({xy.x, xy.y, L});
        loopTarget.Y = L;
    } else {
        // The gains start at their maxima. On a display far below 1000 the ratios might be 0.30,
        // 0.33 and 0.36; red then limits, the ratios become 1.0, 1.1 and 1.2, and the other two
        // are lowered. The white so keeps as much luminance as its colour allows.
        m_targetRGB = m_transform.xyY2RGB({xy.x, xy.y, kNoLuminanceTargetY});
    }

    m_readings.clear();
    (void)ResetAdjustmentCounters();
    (void)SetupRGBAdjustmentParameters();
    // Operation mode 1 keeps the gains in the table. They are written once before the loop, so
    // that the first reading belongs to the values in the members.
    if (m_monitor->GetRGBGainOperationMode() == 1) {
        unsigned int red = m_redGain;
        unsigned int green = m_greenGain;
        unsigned int blue = m_blueGain;
        (void)m_monitor->SetRedGain(&red);
        (void)m_monitor->SetGreenGain(&green);
        (void)m_monitor->SetBlueGain(&blue);
    }

    // Every failure of the gain loop, a lost sensor included, is a white
    // point that could not be reached.
    auto gainLoop = [this](const xyYColor &targetxyY) {
        int rc = 1;
        while (rc == 1) {
            rc = AdjustGainsByRGBRatio(m_targetRGB, kGainRatioTolerance, targetxyY);
            if (aborted())
                return int(kCancelled);
        }
        return rc < 0 ? int(kWhitePointAdjustmentFailed) : rc;
    };
    if (const int rc = gainLoop(loopTarget); rc != 0)
        return rc;

    // The loop writes new gains after its reading, so it can end on a setting that is worse than
    // an earlier one. The best measured setting is put back.
    if (const int best = GetLeastRGBErrorGainSettings(); best >= 0) {
        if (const int rc = SetGainToSettingNumber(best); rc != 0)
            return rc;
    }

    emit StepTaskCounter();
    CCIEXYZ w1;
    if (const int rc = showPatch(kWhitePatch); rc != 0)
        return rc;
    if (const int rc = TakeSensorMeasurement(w1, 0, true); rc != 0)
        return rc;
    UpdateWhitePointMeasuredValue(w1.GetCIEYxy());
    if (!isPlausible(m_sensor, w1, CSensor::kPatchWhite))
        return kInvalidMeasurement;

    // Either the gains have already taken the luminance into account, or the target names no
    // definite luminance; brightness then stays as the set-up left it.
    if (m_monitor->MonitorUsesRGBGainsForIntensity()
        || m_target.intensityType != CTargetValue::IntensityValue) {
        emit StepTaskCounter();
        return 0;
    }

    // The luminance: brightness sets the coarse level (1.1 L, or its
    // maximum); a second pass of the gains takes the white down to L while
    // it corrects the chromaticity.
    emit StartingTask(TaskAdjustLuminance);
    const float Y1 = float(w1.Y);
    auto stabilise = [this]() {
        emit StartingTask(TaskWaitToStabilize);
        emit SetNumberOfSubtasks(0);
        if (sleep_ms(m_monitor->GetDisplayStablizationTime(0.0) * m_stabilisationFactor) != 0)
            return int(kCancelled);
        return 0;
    };

    // At full brightness the white is already below L, so no setting can reach it. Full brightness
    // is kept and the second gain pass, which would make it darker still, is left out.
    if (Y1 < float(L)) {
        if (const int rc = keepFullBrightness(true); rc != 0)
            return rc;
        emit StepTaskCounter();
        return 0;
    }
    // Between L and 1.1 L, say 125 for a target of 120, full brightness already is the coarse
    // level and the gains take away the rest.
    if (Y1 < float(kCoarseLuminanceFactor * L)) {
        if (const int rc = keepFullBrightness(false); rc != 0)
            return rc;
    } else {
        // Brightness goes to 0 to find the lower end of the range. Together with Y1 this tells how
        // much luminance one step of the control is worth.
        unsigned int zero = 0;
        if (const int rc = m_monitor->SetBrightness(&zero); rc != 0)
            return rc;
        m_brightness = 0;
        if (const int rc = showPatch(kWhitePatch); rc != 0)
            return rc;
        emit StartingTask(TaskWaitToStabilize);
        emit SetNumberOfSubtasks(0);
        CCIEXYZ w2;
        if (const int rc = TakeSensorMeasurement(w2, 0, true); rc != 0)
            return rc;
        UpdateWhitePointMeasuredValue(w2.GetCIEYxy());
        // The reading before this wait is just shown in the window. The one that counts is taken
        // after the backlight has had time to settle.
        if (sleep_ms(m_monitor->GetDisplayStablizationTime(0.0) * m_stabilisationFactor) != 0)
            return kCancelled;
        emit StartingTask(TaskAdjustLuminance);
        emit SetNumberOfSubtasks(0);
        CCIEXYZ w3;
        if (const int rc = TakeSensorMeasurement(w3, 0, true); rc != 0)
            return rc;
        UpdateWhitePointMeasuredValue(w3.GetCIEYxy());
        const float Y3 = float(w3.Y);
        const float d = Y1 - Y3;
        // Control steps per unit of luminance: a brightness maximum of 100 with 300 at full and
        // 100 at zero brightness gives 0.5. When the luminance did not fall, 1.0 avoids a division
        // by zero or a negative factor.
        const double stepFactor = d > 0.0f ? double(m_brightnessMax) / double(d) : 1.0;
        // For L = 120 the coarse target is 132. A darkest white of 100 lies below it, so the
        // brightness control can reach it.
        if (Y3 < float(kCoarseLuminanceFactor * L)) {
            const int rc = brightnessLoop(kCoarseLuminanceFactor * L, stepFactor);
            if (rc == kCancelled)
                return rc;
            // A coarse level that was not met is accepted, as the gain pass below still works on
            // the luminance. Other failures end the job as a failed luminance adjustment.
            if (rc != 0 && rc != kLuminanceAdjustmentFailed)
                return kLuminanceAdjustmentFailed;
        } else {
            // Even the darkest white is at least 1.1 L, so the gains have to do the rest. With
            // auto luminance in use the brightness is first raised a little, to 1.05 times that
            // white, which keeps the control off its lower end.
            if (m_monitor->IsAutoLumianceModeSupported()
                && prefs.UseAutoLuminanceIfAvailable != 0) {
                const int rc = brightnessLoop(kTooBrightLuminanceFactor * double(Y3), stepFactor);
                if (rc == kCancelled)
                    return rc;
                if (rc != 0 && rc != kLuminanceAdjustmentFailed)
                    return kLuminanceAdjustmentFailed;
            }
            if (const int rc = stabilise(); rc != 0)
                return rc;
            emit StartingTask(TaskAdjustLuminance);
            emit SetNumberOfSubtasks(0);
        }
    }

    // Second pass: always measured afresh.
    m_reuseReadings = false;
    emit StartingTask(TaskAdjustWhitePoint);
    emit SetNumberOfSubtasks(0);
    emit SetWhiteLevelTarget(L);
    emit ShowWhiteLevelTarget(true);
    // This time the real luminance is the goal, so for L = 120 the white has to lie between 119.2
    // and 120.8 unless a channel is limiting.
    m_targetRGB = m_transform.xyY2RGB({xy.x, xy.y, L});
    m_readings.clear();
    (void)ResetAdjustmentCounters();
    (void)SetupRGBAdjustmentParameters();
    if (const int rc = gainLoop({xy.x, xy.y, L}); rc != 0)
        return rc;
    emit StepTaskCounter();
    return 0;
}

// Finds out whether the gains act on the visible white: it lowers them, compares the luminance and
// puts them back. calibrate() runs it for monitors that work with tables throughout, before their
// white point is adjusted.
int CalibrateThread::CheckRGBGainLUTRangeWithinVideo()
{
    if (m_monitor == nullptr)
        return kNoMonitor;
    if (const int rc = showPatch(kWhitePatch); rc != 0)
        return rc;
    CCIEXYZ before;
    if (const int rc = TakeSensorMeasurement(before, 0, true); rc != 0)
        return rc;

    unsigned int current[3] = {};
    unsigned int maximum[3] = {};
    for (int c = 0; c < 3; ++c) {
        if (const int rc = readGain(c, &current[c], &maximum[c]); rc != 0)
            return rc;
    }
    for (int c = 0; c < 3; ++c) {
        // Two thirds of the maximum: 170 for a maximum of 255.
        if (const int rc = writeGain(c, (2 * maximum[c]) / 3); rc != 0)
            return rc;
    }
    WaitMS(kVideoRangeCheckMs);
    CCIEXYZ after;
    // The result is held back until the gains are restored, so a failed reading does not leave the
    // monitor dimmed.
    const int measured = TakeSensorMeasurement(after, 0, true);
    int restored = 0;
    for (int c = 0; c < 3 && restored == 0; ++c)
        restored = writeGain(c, current[c]);
    if (measured != 0)
        return restored;
    // Lowered gains that leave the white where it was act outside the
    // video signal's range.
    if (after.Y > 0.9 * before.Y)
        return kVideoLevelOutOfRange;
    return restored;
}

// --- calibration -------------------------------------------------------------------

int CalibrateThread::ResetGraphicCardGammaTable()
{
    // Loads straight lines into the video card, so that the measurements that follow see the
    // monitor's own response. The same curves stay in the result, marked valid, as the ramps this
    // calibration was made with.
    CColorValue &v = adjustValue.colorValue;
    for (int c = 0; c < 3; ++c) {
        CSpline &curve = v.curves[CColorValue::kCurveVideoCard + c];
        (void)curve.InitSpline(SplineCatmullRom, 256, 0.0, 1.0);
        curve.SetSplineGamma(1.0);
        curve.setValid(true);
    }
    const _MonitorData screen =
        m_targetDisplay != nullptr ? m_targetDisplay->GetMonitorData() : _MonitorData();
    (void)lumenvale::videoCardRamps().load(screen, v.curves[CColorValue::kCurveVideoCard],
                                           v.curves[CColorValue::kCurveVideoCard + 1],
                                           v.curves[CColorValue::kCurveVideoCard + 2]);
    emit StepTaskCounter();
    return 0;
}

// Puts the monitor into a known state for measuring: calibration preset, full brightness, half
// contrast, full gains and a linear or native tone curve. The first command that fails ends it.
// Aborts are tested between the steps, as the commands and waits take time.
int CalibrateThread::SetupMonitorForCalibration()
{
    if (m_monitor == nullptr)
        return kNoMonitor;
    const PrefRec &prefs = preferences();
    (void)m_monitor->SetRGBGainOperationMode(0);

    const bool nativeTone = m_target.gammaType == CTargetValue::GammaNative;
    const bool nativeGammaMode =
        nativeTone && m_monitor->MonitorSupportsColorAdjustmentInNativeGammaMode();
    // This choice is used twice, for the number of sub-steps and for the table that is loaded
    // below. Both must get the same value for the progress count to fit.
    const bool linearLUT = !nativeGammaMode && prefs.UseAutoLuminanceIfAvailable != 0
        && m_monitor->MonitorNeedsLinearLUTsSendingInAutoLuminanceMode()
        && m_monitor->IsAutoLumianceModeSupported();

    const int subSteps = (nativeGammaMode ? m_monitor->GetSetGammaToNativeSteps()
                                          : m_monitor->GetSetMonitorToLinearLUTSteps(linearLUT))
        + kSetupSubSteps;
    emit StartingTask(TaskSetupMonitor);
    emit SetNumberOfSubtasks(subSteps);

    if (const int rc = m_monitor->ConfigureMonitorControlsForCalibration(&m_target); rc != 0)
        return rc;
    emit StepSubTaskCounter();
    unsigned int preset = kCalibrationColorPreset;
    if (const int rc = m_monitor->SetColorPreset(&preset); rc != 0)
        return rc;
    emit StepSubTaskCounter();
    // With a native white the gains are not adjusted, so the adjustment mode is not opened.
    if (!nativeWhitePoint()) {
        if (const int rc = m_monitor->BeginColorAdjustment(); rc != 0)
            return rc;
    }
    emit StepSubTaskCounter();

    setupAutoLuminance();

    if (const int rc = brightnessAndContrastForCalibration(true); rc != 0)
        return rc;
    emit StepSubTaskCounter();
    if (aborted())
        return kCancelled;

    if (const int rc = m_monitor->SetMaximumRGBGain(&m_maxRedGain, &m_maxGreenGain, &m_maxBlueGain);
        rc != 0)
        return rc;
    if (aborted())
        return kCancelled;
    // The white-point loop starts from full gains and lowers them. The values in the result are
    // provisional; copyControlsToResult() overwrites them with the final gains.
    m_redGain = m_maxRedGain;
    m_greenGain = m_maxGreenGain;
    m_blueGain = m_maxBlueGain;
    adjustValue.gainRed = quint16(m_maxRedGain);
    adjustValue.gainGreen = quint16(m_maxGreenGain);
    adjustValue.gainBlue = quint16(m_maxBlueGain);

    if (const int rc = nativeGammaMode ? m_monitor->SetGammaToNative()
                                       : m_monitor->SetMonitorToLinearLUT(linearLUT);
        rc != 0)
        return rc;
    emit StepSubTaskCounter();

    // On these monitors the gain range is read again once the linear table is in place, and the
    // maxima from above are replaced by what the monitor reports now.
    if (m_monitor->MonitorAlwaysUsesLUTs()) {
        unsigned int *maxima[3] = {&m_maxRedGain, &m_maxGreenGain, &m_maxBlueGain};
        unsigned int *gains[3] = {&m_redGain, &m_greenGain, &m_blueGain};
        unsigned int current = 0;
        unsigned int maximum = 0;
        for (int c = 0; c < 3; ++c) {
            if (const int rc = readGain(c, &current, &maximum); rc != 0)
                return rc;
            *maxima[c] = maximum;
            *gains[c] = maximum;
        }
    }

    if (m_monitor->GetIsDigitalVideoInterface() == 0 && m_monitor->IsAutoContrastSupported()) {
        emit ShowTestPattern(kQualityControlPattern);
        lumenvale::sleeper().sleepMs(kAutoContrastLeadMs);
        (void)m_monitor->PerformAutoContrast();
        lumenvale::sleeper().sleepMs(kAutoContrastRunMs);
        emit ShowTestPattern(kHidePattern);
    }

    // The factory primaries are overwritten even when the EDID could not be read, so that those of
    // another monitor do not stay in the result.
    emit StepSubTaskCounter();
    (void)storeFactoryPrimaries(true);

    if (aborted())
        return kCancelled;
    (void)sleep_ms(m_monitor->GetDisplayStablizationTime(kSetupStabilisationLuminance));
    if (aborted())
        return kCancelled;
    emit StepSubTaskCounter();
    return 0;
}

// Measures the grey response, derives correction curves from it and the target, and writes them to
// the monitor as a table. The order is fixed: the correction curves need both the measured curves
// and the target curve, and the table is calculated from them.
int CalibrateThread::CorrectDisplayGammaTable()
{
    if (m_monitor == nullptr)
        return kNoMonitor;
    CColorValue &v = adjustValue.colorValue;
    if (m_target.gammaType == CTargetValue::GammaNative) {
        // A native tone curve needs no correction. The curves are marked invalid, so that
        // leftovers of an earlier run are not taken for results.
        for (int i : {0, 1, 2, 3, 4, 5, 9, 10, 11, 15})
            v.curves[i].setValid(false);
        return 0;
    }
    // On these monitors a change of gain calls for a new linear table. It is loaded before the
    // grey series, or the series would be measured on an outdated one.
    if (!nativeWhitePoint() && m_monitor->NeedUpdateLinearLUTonGainChange()) {
        emit StartingTask(TaskUpdateMonitorLUTs);
        emit SetNumberOfSubtasks(m_monitor->GetSetGammaToNativeSteps());
        if (const int rc = m_monitor->SetMonitorToLinearLUT(false); rc != 0)
            return rc;
    }
    emit StepTaskCounter();
    if (const int rc = MeasureUncorrectedCurves(true); rc != 0)
        return rc;
    emit StepTaskCounter();
    if (const int rc = CreateTargetSpline(&v, &m_target, &v.curves[CColorValue::kCurveTarget]);
        rc != 0)
        return rc;
    if (const int rc = v.CreateCorrectionSplines(&m_target); rc != 0)
        return rc;

    unsigned int size = 0;
    (void)m_monitor->GetLUTSize(&size);
    emit StartingTask(TaskUpdateMonitorLUTs);
    // Progress steps for the table transfer: one for each 16 entries and 7 more, so a size of 1024
    // gives 71.
    emit SetNumberOfSubtasks(int(size / 16 + 7));
    std::vector<unsigned int> table;
    if (const int rc = m_monitor->CalculateCorrectionLUT(&adjustValue, &m_target, table); rc != 0)
        return rc;
    return m_monitor->SetGammaTable(table);
}

int CalibrateThread::restore_monitor()
{
    emit SetNumberOfTasks(0);
    emit SetNumberOfSubtasks(0);
    emit StartingTask(TaskResetMonitor);
    // The reset is tried once and its result is not passed on; the completion signal follows in
    // every case, also without a monitor.
    if (m_monitor != nullptr)
        (void)m_monitor->ResetMonitorToKnownState();
    emit CalibrationComplete();
    return 0;
}

// The full calibration. Each stage relies on the one before: native primaries, white point,
// uncorrected primaries, tone correction, then saving and measuring the outcome. A failed stage
// reports its code and ends the job, with adjustValue.valid still false.
int CalibrateThread::calibrate()
{
    if (const int rc = startCalibration(); rc != 0)
        return rc;

    // m_monitor is not null from here on, because the set-up in startCalibration() fails without a
    // monitor.
    if (m_monitor->MonitorAlwaysUsesLUTs()) {
        if (const int rc = CheckRGBGainLUTRangeWithinVideo(); rc != 0)
            return handleError(rc);
    }

    CColorValue &v = adjustValue.colorValue;
    bool lutFromGains = false;
    if (nativeWhitePoint()) {
        // The gains were not touched, so the display still has its native primaries, and a second
        // measurement would repeat the first.
        v.uncorrectedRed = v.nativeRed;
        v.uncorrectedGreen = v.nativeGreen;
        v.uncorrectedBlue = v.nativeBlue;
        v.uncorrectedWhite = v.nativeWhite;
        v.uncorrectedBlack = v.nativeBlack;
    } else {
        if (const int rc = AdjustDisplayWhitePoint(); rc != 0)
            return handleError(rc);
        emit StepTaskCounter();
        // With the gains held in the table, the final values are now worked into it. The flag
        // keeps the similar step further down from doing so a second time.
        if (m_monitor->GetRGBGainOperationMode() == 1) {
            emit StartingTask(TaskUpdateMonitorLUTs);
            unsigned int size = 0;
            (void)m_monitor->GetLUTSize(&size);
            emit SetNumberOfSubtasks(int(size / 16 + 7));
            (void)m_monitor->SetMonitorToLinearLUTUsingRGBGains();
            lutFromGains = true;
        }
        emit StepTaskCounter();
        if (const int rc = MeasureUncorrectedPrimaries(true); rc != 0)
            return handleError(rc);
        emit StepTaskCounter();
    }

    if (const int rc = EndColorAdjustment(); rc != 0)
        return handleError(rc);
    emit StepTaskCounter();

    // Taken after the white-point adjustment, when gains, brightness and contrast have their final
    // values.
    copyControlsToResult();

    const bool nativeToneWithGains = m_target.gammaType == CTargetValue::GammaNative
        && m_monitor->MonitorHasRGBGainControlsInNativeGammaMode();
    // Monitors that work with tables throughout, but did not get their table from the gains above,
    // receive it here, before the grey series is measured.
    if (!nativeWhitePoint() && !nativeToneWithGains && m_monitor->MonitorAlwaysUsesLUTs()
        && !lutFromGains) {
        emit StartingTask(TaskUpdateMonitorLUTs);
        unsigned int size = 0;
        (void)m_monitor->GetLUTSize(&size);
        emit SetNumberOfSubtasks(int(size / 16 + 7));
        (void)m_monitor->SetMonitorToLinearLUTUsingRGBGains();
    }

    emit StepTaskCounter();
    if (const int rc = CorrectDisplayGammaTable(); rc != 0)
        return handleError(rc);
    emit StepTaskCounter();

    return finishCalibration(true);
}

int CalibrateThread::startCalibration()
{
    // prepareCalibration() has already reported its error, so the code is passed on without
    // another signal.
    if (const int rc = prepareCalibration(CalculateNumberOfTasks()); rc != 0)
        return rc;
    if (const int rc = MeasureNativePrimaries(true, true); rc != 0)
        return handleError(rc);
    emit ShowColorAdjustmentWidgets(true);
    emit StepTaskCounter();
    return 0;
}

int CalibrateThread::prepareCalibration(int tasks)
{
    // Stored readings may be reused in the first gain pass. The second pass of
    // AdjustDisplayWhitePoint() turns this off, so it has to be turned on again for each run.
    m_reuseReadings = true;
    adjustValue.calibrationDateTime = QDateTime();
    adjustValue.calibrationLength = 0;
    m_startTime.start();
    // Cleared at the start and set again in completeCalibration(), so a run that fails or is
    // cancelled leaves a result marked invalid.
    adjustValue.valid = false;

    emit SetNumberOfTasks(tasks);
    emit ShowMainInformationWidget(true);

    // Too dark a first reading: no sensor on the screen, or a display that is
    // off. Nothing has been changed yet.
    CCIEXYZ first;
    if (const int rc = TakeSensorMeasurement(first, 0, true); rc != 0)
        return handleError(rc);
    if (first.Y < kMinimumCalibrationWhite)
        return handleError(kInvalidMeasurement);

    emit StepTaskCounter();
    if (m_monitor != nullptr) {
        unsigned long code = 0;
        (void)m_monitor->GetMonitorVendorProductID(&code);
        adjustValue.vendorProductCode = code;
        adjustValue.monitorName = m_monitor->GetMonitorModelName();
        adjustValue.monitorSerial = m_monitor->GetMonitorSerialNumber();
    }
    adjustValue.sensorModelName = m_sensor->GetModelName();
    adjustValue.sensorSerial = m_sensor->GetSerialNumber();

    (void)ResetGraphicCardGammaTable();

    // Set before the first command to the monitor, so that it is already true when the set-up
    // stops halfway with some settings changed.
    monitor_setup_started = true;
    if (const int rc = SetupMonitorForCalibration(); rc != 0)
        return handleError(rc);
    emit StepTaskCounter();
    return 0;
}

void CalibrateThread::copyControlsToResult()
{
    adjustValue.brightness = quint16(m_brightness);
    adjustValue.contrast = quint16(m_contrast);
    adjustValue.gainRed = quint16(m_redGain);
    adjustValue.gainGreen = quint16(m_greenGain);
    adjustValue.gainBlue = quint16(m_blueGain);
    adjustValue.autoLuminanceState = m_autoLuminanceState;
    adjustValue.rgbGainOperationMode =
        static_cast<signed char>(m_monitor->GetRGBGainOperationMode());
}

// Decides whether auto luminance is used and keeps the decision for the result. It is switched on
// when the monitor supports it, the target is not maximum intensity, the preference allows it and,
// for a native tone curve, the monitor supports it in that mode. keepFullBrightness() can still
// switch it off.
void CalibrateThread::setupAutoLuminance()
{
    const bool nativeTone = m_target.gammaType == CTargetValue::GammaNative;
    m_autoLuminanceState = CAdjustValue::AutoLuminanceNotApplicable;
    if (m_monitor->IsAutoLumianceModeSupported()) {
        m_autoLuminanceState = CAdjustValue::AutoLuminanceNotUsed;
        if ((!m_monitor->MonitorSupportsAutoLuminanceInNativeGammaMode() && nativeTone)
            || m_target.intensityType == CTargetValue::IntensityMaximum
            || preferences().UseAutoLuminanceIfAvailable == 0) {
            (void)m_monitor->SetAutoLumianceMode(2);
        } else {
            (void)m_monitor->SetAutoLumianceMode(3);
            m_autoLuminanceState = CAdjustValue::AutoLuminanceUsed;
        }
    }
}

int CalibrateThread::storeFactoryPrimaries(bool evenWhenUnread)
{
    CCIEYxy factory[3];
    const int rc = m_monitor->GetMonitorEDIDColorCoordinates(factory);
    // With evenWhenUnread a failed read stores freshly constructed values over the old ones;
    // without it the old ones stay. The code is returned either way.
    if (rc == 0 || evenWhenUnread) {
        CColorValue &v = adjustValue.colorValue;
        v.factoryRed = factory[0].GetCIEXYZ();
        v.factoryGreen = factory[1].GetCIEXYZ();
        v.factoryBlue = factory[2].GetCIEXYZ();
    }
    return rc;
}

// Channels are 0 for red and 1 for green; other numbers are taken as blue, so callers must keep to
// 0 to 2.
int CalibrateThread::readGain(int channel, unsigned int *current, unsigned int *maximum)
{
    switch (channel) {
    case 0:
        return m_monitor->GetRedGain(current, maximum);
    case 1:
        return m_monitor->GetGreenGain(current, maximum);
    default:
        return m_monitor->GetBlueGain(current, maximum);
    }
}

int CalibrateThread::writeGain(int channel, unsigned int value)
{
    switch (channel) {
    case 0:
        return m_monitor->SetRedGain(&value);
    case 1:
        return m_monitor->SetGreenGain(&value);
    default:
        return m_monitor->SetBlueGain(&value);
    }
}

// Sets brightness to its maximum and contrast to half its range, for example 50 of 100. With
// readBack the members hold what the monitor reports afterwards, otherwise what was sent. A
// failure on brightness ends the set-up, a failure on contrast does not.
int CalibrateThread::brightnessAndContrastForCalibration(bool readBack)
{
    unsigned int current = 0;
    unsigned int maximum = 0;
    if (const int rc = m_monitor->GetBrightness(&current, &maximum); rc != 0)
        return rc;
    m_brightnessMax = maximum;
    unsigned int brightness = maximum;
    if (const int rc = m_monitor->SetBrightness(&brightness); rc != 0)
        return rc;
    m_brightness = int(maximum);
    if (readBack) {
        if (const int rc = m_monitor->GetBrightness(&current, &maximum); rc != 0)
            return rc;
        m_brightness = int(current);
    }
    emit StepSubTaskCounter();

    // A monitor without contrast (or whose contrast cannot be read) is
    // calibrated with a contrast of 0.
    if (m_monitor->GetContrast(&current, &maximum) != 0) {
        m_contrast = 0;
        return 0;
    }
    m_contrastMax = maximum;
    unsigned int contrast = maximum / 2;
    (void)m_monitor->SetContrast(&contrast);
    if (!readBack)
        m_contrast = int(maximum / 2);
    else
        m_contrast = m_monitor->GetContrast(&current, &maximum) == 0 ? int(current) : 0;
    return 0;
}

int CalibrateThread::keepFullBrightness(bool belowTarget)
{
    const bool autoLuminance = m_monitor->IsAutoLumianceModeSupported();
    // The set-up has already put the brightness at its maximum, so without auto luminance there is
    // nothing to change.
    if (belowTarget && !autoLuminance)
        return 0;
    // Auto luminance goes off before the brightness is raised, as the monitor should not regulate
    // a level that is meant to stay at its top.
    if (autoLuminance)
        (void)m_monitor->SetAutoLumianceMode(2);
    m_autoLuminanceState = CAdjustValue::AutoLuminanceNotUsed;
    return brightnessToMaximum();
}

int CalibrateThread::brightnessLoop(double target, double stepFactor)
{
    // The stored readings were taken at another brightness and would mislead a gain loop that
    // found them.
    m_readings.clear();
    (void)ResetAdjustmentCounters();
    m_luminanceStepFactor = stepFactor;
    int rc = 1;
    while (rc == 1) {
        rc = AdjustLuminanceToTarget(target, 0, kLuminanceLoopTolerance);
        // An abort takes precedence over the result of the last iteration, so the caller sees a
        // cancelled job and not a failed adjustment.
        if (aborted())
            return kCancelled;
    }
    return rc;
}

int CalibrateThread::brightnessToMaximum()
{
    // The maximum is asked for again instead of using m_brightnessMax, and m_brightness takes the
    // value that was sent.
    unsigned int current = 0;
    unsigned int maximum = 0;
    if (const int rc = m_monitor->GetBrightness(&current, &maximum); rc != 0)
        return rc;
    unsigned int value = maximum;
    if (const int rc = m_monitor->SetBrightness(&value); rc != 0)
        return rc;
    m_brightness = int(maximum);
    return 0;
}

int CalibrateThread::finishCalibration(bool otherWideCounts)
{
    // The settings are saved before the outcome is measured. When that measurement fails or is
    // cancelled, the monitor keeps its new calibration, but the result stays invalid.
    if (const int rc = m_monitor->SaveCurrentSettings(); rc != 0)
        return handleError(rc);
    emit StepTaskCounter();

    if (const int rc =
            MeasureCorrectedPrimaries(preferences().ICCAfterCalibration != 0, true, true);
        rc != 0)
        return handleError(rc);
    emit StepTaskCounter();

    completeCalibration(otherWideCounts);
    return 0;
}

void CalibrateThread::completeCalibration(bool otherWideCounts)
{
    const PrefRec &prefs = preferences();
    // The calls to the monitor in this function add details to the result. A failure is ignored,
    // as the calibration itself is done: the hours then stay at 0 and the preset number keeps its
    // value.
    double hours = 0.0;
    (void)m_monitor->GetPowerOnHours(&hours);
    adjustValue.hoursOnWhenCalibrated = hours;
    (void)m_monitor->SetOSDLock(prefs.OSDLockLevel);
    (void)m_monitor->CollectMonitorSpecificData(&adjustValue);
    unsigned int preset = 0;
    unsigned int presetMaximum = 0;
    if (m_monitor->GetColorPreset(&preset, &presetMaximum) == 0)
        adjustValue.colorPresetNumber = quint16(preset);

    CColorValue &v = adjustValue.colorValue;
    v.sensorCorrectionMatrixUsed = m_matrixActive;
    // The matrix is copied when it was applied to the readings; the flag above tells a reader
    // whether the stored values belong to this run.
    if (m_matrixActive)
        m_correction.GetCorrectionMatrixValues(v.sensorCorrectionMatrix);
    adjustValue.calibrationOn = true;
    adjustValue.SetCalibrationDateTime();
    // Whole seconds: 754300 ms gives 754. The length is 0 when the timer was not started.
    adjustValue.calibrationLength =
        qint16(m_startTime.isValid() ? m_startTime.elapsed() / 1000 : 0);
    adjustValue.valid = true;
    adjustValue.automaticSensorColorPrimariesSource =
        sensorPrimariesFromFactory(
            m_targetDisplay != nullptr ? int(m_targetDisplay->GetMonitorColorGamutType()) : -1,
            otherWideCounts)
        ? 1
        : 0;
    emit StepTaskCounter();
    emit CalibrationComplete();
}

// True when the display has a wide gamut and the sensor is not accurate on such displays, so the
// factory primaries are the better source. Without a sensor, or with an undetermined gamut, the
// answer is false. otherWideCounts decides whether the remaining wide types are included.
bool CalibrateThread::sensorPrimariesFromFactory(int gamutType, bool otherWideCounts) const
{
    const bool wide = gamutType == CTargetDisplay::kGamutWideCCFL
        || gamutType == CTargetDisplay::kGamutWideRGBLED
        || (otherWideCounts && gamutType == CTargetDisplay::kGamutWideOther);
    return wide && m_sensor != nullptr && !m_sensor->IsSensorAccurateOnWideGamutDisplays();
}
