/*
 * Calibrates a monitor running in its own sRGB mode. calibrate() takes one of three paths: the
 * white-point adjustment where the monitor allows colour changes in that mode, a search by
 * brightness alone where it does not and the target gives a luminance value, or no adjustment.
 * Set-up leaves the brightness and gains in members shared with the base class. The final controls
 * are copied to the result before the target curve is built.
 */
#include "measure/calibration/calibrate_thread_srgb_preset.h"

#include "colour/preferences.h"
#include "colour/tone_curves.h"
#include "display/ddc/sleeper.h"
#include "display/ddc_monitor.h"
#include "measure/sensors/sensor.h"
#include "services/calibration_codes.h"

#include <QDateTime>

using namespace CalibrationCode;

namespace {

// Sub-steps of the set-up.
constexpr int kSetupSubSteps = 9;
constexpr double kSetupStabilisationLuminance = 200.0;
// A 10 % margin, used at both ends of the brightness range. For a target of 100, a native white of
// 108 is under 110 and keeps full brightness; at brightness 0, a reading of 110 or more ends the
// search.
constexpr double kCoarseLuminanceFactor = 1.1;

} // namespace

CalibrateThread_sRGB_Preset::CalibrateThread_sRGB_Preset(QObject *parent)
    : CalibrateThread(parent)
{ }

CalibrateThread_sRGB_Preset::~CalibrateThread_sRGB_Preset()
{
    // Has to happen in this destructor: once it has ended, the overrides of this class can no
    // longer be called, while a running thread might still need them.
    stopAndWait();
}

int CalibrateThread_sRGB_Preset::SetupMonitorForCalibration()
{
    if (m_monitor == nullptr)
        return kNoMonitor;
    emit StartingTask(TaskSetupMonitor);
    emit SetNumberOfSubtasks(kSetupSubSteps);
    // The mode comes first, so that the brightness and gains below are set or read within it.
    if (const int rc = m_monitor->ConfigureMonitorControlsForsRGBMode(); rc != 0)
        return rc;
    emit StepSubTaskCounter();

    setupAutoLuminance();

    // No second read: the values written are taken as the current ones.
    if (const int rc = brightnessAndContrastForCalibration(false); rc != 0)
        return rc;
    emit StepSubTaskCounter();
    if (aborted())
        return kCancelled;

    if (m_monitor->MonitorSupportsColorAdjustmentInsRGBGamutMode()) {
        if (const int rc =
                m_monitor->SetMaximumRGBGain(&m_maxRedGain, &m_maxGreenGain, &m_maxBlueGain);
            rc != 0)
            return rc;
        if (aborted())
            return kCancelled;
        m_redGain = m_maxRedGain;
        m_greenGain = m_maxGreenGain;
        m_blueGain = m_maxBlueGain;
    } else {
        // The gains stay as the sRGB mode has them. A later restore writes
        // the result's gains back, so they must be the monitor's own: read,
        // never written (the record's default where a read fails).
        unsigned int *gains[3] = {&m_redGain, &m_greenGain, &m_blueGain};
        unsigned int *maxima[3] = {&m_maxRedGain, &m_maxGreenGain, &m_maxBlueGain};
        const quint16 defaults[3] = {adjustValue.gainRed, adjustValue.gainGreen,
                                     adjustValue.gainBlue};
        unsigned int current = 0;
        unsigned int maximum = 0;
        for (int c = 0; c < 3; ++c) {
            // A failed read does not end the set-up; that channel's maximum then keeps the value
            // it had.
            if (readGain(c, &current, &maximum) == 0) {
                *gains[c] = current;
                *maxima[c] = maximum;
            } else {
                *gains[c] = defaults[c];
            }
        }
    }
    adjustValue.gainRed = quint16(m_redGain);
    adjustValue.gainGreen = quint16(m_greenGain);
    adjustValue.gainBlue = quint16(m_blueGain);
    emit StepSubTaskCounter();

    (void)storeFactoryPrimaries(true);

    if (aborted())
        return kCancelled;
    lumenvale::sleeper().sleepMs(
        m_monitor->GetDisplayStablizationTime(kSetupStabilisationLuminance));
    emit StepSubTaskCounter();
    return 0;
}

// Needs the native white already in adjustValue. That luminance and one measured at brightness 0
// give the two ends of the range, from which the search gets its first slope.
int CalibrateThread_sRGB_Preset::AdjustsRGBModeLuminanceOnly()
{
    if (m_monitor == nullptr)
        return kNoMonitor;
    emit StartingTask(TaskAdjustLuminance);
    const double L = m_target.luminance;
    const float Y1 = float(adjustValue.colorValue.nativeWhite.Y);

    // Dimming cannot help a white that is already below the target, so brightness 0 is never
    // tried.
    if (Y1 < float(L))
        return keepFullBrightness(true);
    if (Y1 < float(kCoarseLuminanceFactor * L))
        return keepFullBrightness(false);

    unsigned int zero = 0;
    if (const int rc = m_monitor->SetBrightness(&zero); rc != 0)
        return rc;
    m_brightness = 0;
    if (const int rc = showPatch(kWhitePatch); rc != 0)
        return rc;
    emit StartingTask(TaskWaitToStabilize);
    emit SetNumberOfSubtasks(0);
    lumenvale::sleeper().sleepMs(m_monitor->GetDisplayStablizationTime(0.0));
    if (aborted())
        return kCancelled;
    emit StartingTask(TaskAdjustLuminance);
    emit SetNumberOfSubtasks(0);
    CCIEXYZ w3;
    if (const int rc = TakeSensorMeasurement(w3, 0, true); rc != 0)
        return rc;
    const float Y3 = float(w3.Y);
    // Even the lowest brightness is too bright, so the monitor stays there and this counts as
    // success: with a target of 50, a reading of 60 is above 55.
    if (Y3 >= float(kCoarseLuminanceFactor * L))
        return 0;

    const float d = Y1 - Y3;
    // Brightness steps per unit of luminance, taken as a straight line: a maximum of 100 with
    // readings of 250 and 50 gives 100 / 200 = 0.5. Equal or reversed readings would give a
    // useless slope, so 1.0 is used.
    const int rc = brightnessLoop(L, d > 0.0f ? double(m_brightnessMax) / double(d) : 1.0);
    if (rc == kCancelled)
        return rc;
    if (rc == 0 || rc == kLuminanceAdjustmentFailed)
        return 0;
    return kLuminanceAdjustmentFailed;
}

int CalibrateThread_sRGB_Preset::calibrate()
{
    // This code is returned as it is; the later failures go through handleError.
    if (const int rc = startCalibration(); rc != 0)
        return rc;

    if (m_monitor->MonitorSupportsColorAdjustmentInsRGBGamutMode()) {
        if (const int rc = AdjustDisplayWhitePoint(); rc != 0)
            return handleError(rc);
        emit StepTaskCounter();
    } else if (m_target.intensityType == CTargetValue::IntensityValue) {
        if (const int rc = AdjustsRGBModeLuminanceOnly(); rc != 0)
            return handleError(rc);
    }

    emit StepTaskCounter();
    if (const int rc = EndColorAdjustment(); rc != 0)
        return handleError(rc);
    emit StepTaskCounter();

    copyControlsToResult();
    emit StepTaskCounter();

    CColorValue &v = adjustValue.colorValue;
    // Curves 6 to 8 keep their state. The clearing comes before CreateTargetSpline, so the curve
    // filled there is not marked invalid afterwards.
    for (int i : {0, 1, 2, 3, 4, 5, 9, 10, 11})
        v.curves[i].setValid(false);
    if (const int rc = CreateTargetSpline(&v, &m_target, &v.curves[CColorValue::kCurveTarget]);
        rc != 0)
        return handleError(rc);
    emit StepTaskCounter();

    // Only the two wide gamuts count here.
    return finishCalibration(false);
}
