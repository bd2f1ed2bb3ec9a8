/*
 * Calibrates a monitor through its own VCP controls, using sensor readings as feedback.
 * calibrate() runs one or two passes of white point, luminance and black level, saves the
 * settings, measures the result and then copies the monitor's values into adjustValue. The white
 * and luminance loops call single-round methods that return 1 to be called again and 0 when
 * finished. Their state between rounds lives in members, reset before each loop, and m_whiteX,
 * m_whiteY and m_brightness must already hold the settings that SetupMonitorForCalibration()
 * wrote. internal_recalibrate() is a separate path that measures the native panel, writes new
 * native data and puts the monitor's modes back.
 */
#include "measure/calibration/calibrate_thread_dastel_series.h"

#include "colour/preferences.h"
#include "colour/tone_curves.h"
#include "display/ddc/sleeper.h"
#include "display/models/lcd_dastel_series.h"
#include "display/target_display.h"
#include "measure/sensors/sensor.h"
#include "services/calibration_codes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

using namespace CalibrationCode;

namespace {

// The series' controls (page * 256 + code).
constexpr unsigned int kVcpColourPreset = 0x14;
// Page 2, code 0x68: 2 * 256 + 0x68 = 0x268. Codes below 0x100 lie on page 0.
constexpr unsigned int kVcpGammaMode = 0x268;
constexpr unsigned int kVcpGammaValue = 0x2E8;
constexpr unsigned int kVcpLuminance = 0x2B3; // cd/m2
constexpr unsigned int kVcpPresentLuminance = 0x2B4; // what the monitor's own sensor reads
constexpr unsigned int kVcpLowerLuminanceLimit = 0x106F;
constexpr unsigned int kVcpModeA = 0x1050;
constexpr unsigned int kVcpWhiteX = 0x1052;
constexpr unsigned int kVcpWhiteY = 0x1053;
constexpr unsigned int kVcpBlackLevel = 0x1054; // tenths of a cd/m2
constexpr unsigned int kVcpRedX = 0x1055; // then red y, green x, green y, blue x, blue y
constexpr unsigned int kVcpModeControl = 0x105F;
constexpr unsigned int kVcpCalibrationMode = 0x1067;
constexpr unsigned int kVcpBacklightPwm = 0x1068;
constexpr unsigned int kVcpEngineMode = 0x1147;
constexpr unsigned int kVcpInternalTemperature = 0x242;
constexpr unsigned int kVcpFixed2EE = 0x2EE;
// The firmware's readings for the native data (their meaning is its own).
constexpr unsigned int kVcpNativeReadingA = 0x27E; // then 0x27F, 0x280
constexpr unsigned int kVcpNativeReadingB = 0x29F; // then 0x2A0, 0x2A1
constexpr unsigned int kVcpNativeSetting = 0x2B2; // read back through 0x242
constexpr unsigned int kVcpNativeSettingAlt = 0x278; // read back through 0x279
constexpr unsigned int kVcpNativeReadBackAlt = 0x279;
// Six-axis controls, one per axis from these.
constexpr unsigned int kVcpSixAxisHue = 0x9B;
constexpr unsigned int kVcpSixAxisSaturation = 0x212;
constexpr unsigned int kVcpSixAxisOffset = 0x2F1;

// Values written.
constexpr unsigned int kCalibrationModeRestoring = 3;
constexpr unsigned int kCalibrationModeNormal = 1;
constexpr unsigned int kPresetNativeWhite = 2;
constexpr unsigned int kPresetCustomWhite = 11;
constexpr unsigned int kGammaModeSRGB = 11;
constexpr unsigned int kGammaModeTable = 6;
constexpr unsigned int kEngineModeOn = 2;
constexpr unsigned int kModeControlOn = 1;
constexpr unsigned int kFixed2EE = 0;
constexpr unsigned int kNativeSettingFirst = 3;
constexpr unsigned int kNativeSettingFirstAlt = 2;
constexpr unsigned int kNativeSettingSecond = 1;
constexpr unsigned int kNativeSettingLast = 3;
constexpr unsigned int kNativeReadBackScaleAlt = 5;

// Luminance control without a luminance target.
constexpr unsigned int kNoTargetLuminance = 400;
// Warm-up: 20 s for each whole multiple the target lies below the current
// luminance, at most 2 minutes.
constexpr int kWarmUpSecondsPerStep = 20;
constexpr int kMaximumWarmUpSeconds = 120;

// The calibration's tasks and its second pass.
constexpr int kCalibrationTasks = 13;
constexpr double kSecondPassLimit = 0.002;
constexpr unsigned char kProgrammablePictureMode = 3;
// Must not exceed kPictureModeNameLength, because calibrate() copies it over a field of that many
// spaces. Its 11 characters leave 5 trailing spaces.
constexpr char kPictureModeName[] = "LumenvaleII";
constexpr int kPictureModeNameLength = 16;

// The white-point loop.
constexpr double kWhiteTolerance = 0.0005;
constexpr int kWhiteConfirmationMs = 8000;
// The white limits are in thousandths, like the controls: x may be set from 0.250 to 0.480 and y
// from 0.250 to 0.430.
constexpr int kWhiteXLowest = 250;
constexpr int kWhiteXHighest = 480;
constexpr int kWhiteYLowest = 250;
constexpr int kWhiteYHighest = 430;
// The loop limits from here on are compared with greater-than, so each names the last count still
// allowed: the third clamp on one side fails, and so does the hundredth iteration.
constexpr int kWhiteReversalLimit = 5;
constexpr int kProportionalReversals = 2;
constexpr int kMaximumIterations = 99;
constexpr int kMaximumClamps = 2;
constexpr int kUnchangedToFinish = 2;
// The second white-point loop after the luminance takes single steps only.
constexpr int kSingleStepReversals = 3;
// Between setting the target's white and the first reading.
constexpr int kWhiteTargetSettleMs = 200;

// The luminance loop.
constexpr double kLuminanceTolerance = 0.75;
// Beyond six reversals a reading counts as settled whatever its error, so a luminance that keeps
// swinging around the target still comes to an end.
constexpr int kLuminanceReversalLimit = 6;
constexpr int kLuminanceProportionalReversals = 2;
constexpr double kLuminanceStepDamping = 0.75;
constexpr int kMaximumLimitHits = 2;
// Also compared with greater-than: two settled readings in a row are needed to finish.
constexpr int kLuminanceSettledToFinish = 1;
constexpr double kStabiliseBandLow = 0.8;
constexpr double kStabiliseBandHigh = 1.2;
constexpr int kInternalSensorSettleMs = 4000;
constexpr int kPresentLuminanceSettleMs = 10000;

// The black level.
constexpr double kBlackUnitsPerCandela = 10.0;
constexpr int kBlackSettleMs = 3000;
constexpr int kBlackFirstSettleMs = 1000;
constexpr double kBlackAcceptance = 0.5; // in tenths of a cd/m2

// The set-up.
constexpr int kTableRefreshWaitMs = 2000;
constexpr double kSetupStabilisationLuminance = 200.0;

// The internal recalibration.
constexpr int kRecalibrationTasks = 5;
constexpr int kStabilisationLeadMs = 4000;
constexpr int kFirstStabilisationGapMs = 5000;
constexpr int kStabilisationGapMs = 10000;
constexpr int kStabilisationReadings = 5;
constexpr double kStabilisationDropPercent = 2.0;
constexpr double kMinimumRecalibrationWhite = 10.0;
constexpr int kTableResetWaitMs = 2000;
constexpr int kTableInitWaitMs = 1000;
constexpr int kTableSubSteps = 5;
constexpr double kNativeScale = 100.0;

// A batch of VCP items built in order and run in one go.
class Batch
{
public:
    // The two flags tell a write from a read and a conditional write from a plain one. Results are
    // fetched by position, so the order of the calls fixes the indices valueAt() takes, and writes
    // take up an index as well.
    Batch &read(unsigned int code)
    {
        m_items.append({false, false, code, 0, 0, 0});
        return *this;
    }
    Batch &set(unsigned int code, unsigned int value)
    {
        m_items.append({true, false, code, value, 0, 0});
        return *this;
    }
    Batch &setIfDifferent(unsigned int code, unsigned int value)
    {
        m_items.append({true, true, code, value, 0, 0});
        return *this;
    }
    bool empty() const { return m_items.isEmpty(); }
    // The list itself is handed over, so results and values come back in the items. valueAt()
    // means something only after this has run.
    int run(CDDCMonitor *monitor, bool progress)
    {
        return monitor->SetGetVCPList(&m_items, progress);
    }
    // The value read by item i, when that read succeeded.
    std::optional<unsigned int> valueAt(qsizetype i) const
    {
        // An index outside the list gives the same empty answer as an item that failed.
        if (i < 0 || i >= m_items.size() || m_items[i].result != 0)
            return std::nullopt;
        return m_items[i].value;
    }
    // For callers that can live with a 0 they cannot tell from a true reading of 0; use valueAt()
    // where the difference matters.
    unsigned int valueOr0(qsizetype i) const { return valueAt(i).value_or(0); }

private:
    QList<set_get_vcp_list> m_items;
};

// Whether the monitor's capability string lists a code (read first when none is held).
bool listed(CDDCMonitor *monitor, unsigned int code)
{
    // A capability string that cannot be read counts as the code not being listed, so callers fall
    // back to their alternative or leave the control out.
    CParseCapabilityString *parser = monitor->GetpParseCapabilityString();
    if (!parser->ParsedOK() && monitor->ReadCapabilityString() != 0)
        return false;
    return parser->IsVCPSupported(int(code));
}

bool withinTolerance(double d)
{
    return d >= -kWhiteTolerance && d <= kWhiteTolerance;
}

// A measured tristimulus value (cd/m2) as the monitor stores it: times 100,
// rounded, held inside what 32 bits unsigned can hold (a small negative Z of
// a deep red stores 0).
quint32 storedNative(double value)
{
    // For example 95.047 becomes 9504.7 and is stored as 9505. The limit is applied before
    // rounding, so the conversion to 32 bits cannot overflow; infinities and NaN store 0, as
    // negative values do.
    const double scaled = value * kNativeScale;
    if (!std::isfinite(scaled) || scaled <= 0.0)
        return 0;
    const double largest = double(std::numeric_limits<quint32>::max());
    return quint32(std::llround(std::min(scaled, largest)));
}

} // namespace

CalibrateThread_DastelSeries::CalibrateThread_DastelSeries(QObject *parent)
    : CalibrateThread(parent)
{ }

CalibrateThread_DastelSeries::~CalibrateThread_DastelSeries()
{
    // The thread works with this class's members, so it has to end before they are destroyed.
    // Waiting in the base class's destructor would be too late.
    stopAndWait();
}

int CalibrateThread_DastelSeries::ResetAdjustmentCounters()
{
    (void)CalibrateThread::ResetAdjustmentCounters();
    // A sign of 0 means no step has been taken yet. It is the opposite of neither direction, so
    // the first step after a reset does not count as a reversal.
    m_xErrorSign = m_yErrorSign = 0;
    m_xReversalCount = m_yReversalCount = 0;
    m_xUnchangedCount = m_yUnchangedCount = 0;
    m_xHighClampCount = m_xLowClampCount = 0;
    m_yHighClampCount = m_yLowClampCount = 0;
    return 0;
}

// --- set-up -------------------------------------------------------------------------

int CalibrateThread_DastelSeries::SetupMonitorForCalibration()
{
    // Brings the monitor to the loops' starting point. The controls are written with the
    // calibration mode at restoring, a tone table is loaded if the target needs one, and the mode
    // goes back to normal after the table refresh has had its time.
    if (m_monitor == nullptr)
        return kNoMonitor;
    emit StartingTask(TaskSetupMonitor);
    if (const int rc = m_monitor->ConfigureMonitorControlsForCalibration(&m_target); rc != 0)
        return rc;

    const bool luminanceTarget = m_target.intensityType == CTargetValue::IntensityValue;
    const double target = m_target.luminance;
    unsigned int current = 0;
    unsigned int maximum = 0;
    // A target far below the luminance the backlight is at: give it time to
    // come down. A target of 0 or below asks for no wait.
    if (m_monitor->GetVCP(kVcpLuminance, &current, &maximum) == 0 && luminanceTarget && current != 0
        && target > 0.0) {
        // With the backlight at 350 and a target of 100, (100 - 350) / 100 = -2.5 is cut to -2 and
        // gives 40 s. A target above the current luminance gives a fraction below 1, which is cut
        // to 0: no wait.
        const double steps = std::trunc((target - double(current)) / target);
        m_warmUpWait =
            std::min(kWarmUpSecondsPerStep * int(std::abs(steps)), kMaximumWarmUpSeconds);
    }

    // The control takes whole cd/m2, so a target of 120.9 is set as 120; the luminance loop works
    // out the rest from measurements. A negative target is held at 0 before it becomes unsigned.
    const unsigned int luminance =
        luminanceTarget ? unsigned(std::max(std::trunc(target), 0.0)) : kNoTargetLuminance;
    m_brightness = int(luminance);

    Batch batch;
    batch.setIfDifferent(kVcpCalibrationMode, kCalibrationModeRestoring);
    batch.setIfDifferent(kVcpLuminance, luminance);
    // In tenths of a cd/m2, rounded: 120 cd/m2 at a ratio of 1000 gives 1.2 and so 1. A ratio of 0
    // means that none is asked for; it is tested first because it is the divisor.
    const unsigned int black = m_target.contrastRatio != 0
        ? unsigned(std::trunc(luminance * kBlackUnitsPerCandela / m_target.contrastRatio + 0.5))
        : 0;
    batch.setIfDifferent(kVcpBlackLevel, black);
    adjustValue.blackLevelSetting = qint16(black);
    // With the native white point m_whiteX and m_whiteY are not set here, which is why
    // AdjustDisplayWhitePoint() must skip both white loops in that case.
    if (nativeWhitePoint()) {
        batch.setIfDifferent(kVcpColourPreset, kPresetNativeWhite);
    } else {
        const _CIExy white = targetWhitexy();
        // Thousandths of the coordinate, rounded: 0.3127 becomes 313. The white loop takes its
        // first step from these two members, so they have to match what is written below.
        m_whiteX = int(std::trunc(white.x * 1000.0 + 0.5));
        m_whiteY = int(std::trunc(white.y * 1000.0 + 0.5));
        batch.setIfDifferent(kVcpColourPreset, kPresetCustomWhite);
        batch.setIfDifferent(kVcpWhiteX, unsigned(m_whiteX));
        batch.setIfDifferent(kVcpWhiteY, unsigned(m_whiteY));
    }
    // A BT.1886 curve needs the measured black and white: sRGB until then.
    const auto tone = CDDCMonitor_LCDDastelSeries::toneCurveSetting(m_target);
    const bool bt1886 = m_target.gammaType == CTargetValue::GammaBT1886;
    // The table for BT.1886 is built in calibrate(), after its measurement, so it is not loaded
    // here even if the setting is programmable.
    const bool tableNeeded = tone.programmable && !bt1886;
    if (bt1886) {
        batch.setIfDifferent(kVcpGammaMode, kGammaModeSRGB);
    } else if (tone.known) {
        // A curve the series has no setting for writes no gamma mode in this batch.
        batch.setIfDifferent(kVcpGammaMode, tone.gammaMode);
        if (tone.hasGammaValue)
            batch.setIfDifferent(kVcpGammaValue, tone.gammaValue);
    }
    if (const int rc = batch.run(m_monitor, true); rc != 0)
        return rc;

    unsigned int contrast = 0;
    unsigned int contrastMaximum = 0;
    // Contrast is put at its maximum where it is not there already. Neither a failed read nor a
    // refused write ends the set-up; after a failed read m_contrast is 0 and m_contrastMax is left
    // untouched.
    if (m_monitor->GetContrast(&contrast, &contrastMaximum) != 0) {
        m_contrast = 0;
    } else {
        m_contrastMax = contrastMaximum;
        m_contrast = int(contrastMaximum);
        if (contrast != contrastMaximum) {
            unsigned int value = contrastMaximum;
            (void)m_monitor->SetContrast(&value);
        }
    }
    emit StepTaskCounter();

    if (tableNeeded) {
        emit StartingTask(TaskUpdateMonitorLUTs);
        std::vector<unsigned int> table;
        // One curve serves red, green and blue alike.
        const CSpline &curve = m_target.customCurve;
        if (const int rc = m_monitor->CalculateTargetGammaTable(curve, curve, curve, table);
            rc != 0)
            return rc;
        if (const int rc = m_monitor->SetTargetGammaTable(table); rc != 0)
            return rc;
    }
    if (aborted())
        return kCancelled;

    (void)m_monitor->RefreshGammaTable();
    // The refresh gets its time before the calibration mode leaves restoring.
    m_monitor->WaitMS(kTableRefreshWaitMs);
    unsigned int normal = kCalibrationModeNormal;
    if (const int rc = m_monitor->SetVCP(kVcpCalibrationMode, &normal); rc != 0)
        return rc;
    (void)m_monitor->WaitForColorProcessingFinished();
    (void)storeFactoryPrimaries(true);

    // The last point at which a cancel is noticed here, since the wait that follows cannot be
    // interrupted.
    if (aborted())
        return kCancelled;
    // Not interrupted: the monitor is left to settle whatever happens.
    lumenvale::sleeper().sleepMs(
        m_monitor->GetDisplayStablizationTime(kSetupStabilisationLuminance));
    return 0;
}

// --- white point, luminance, black ----------------------------------------------------

int CalibrateThread_DastelSeries::runWhitePointLoop(_CIExy target)
{
    // Repeats the single round until it returns something other than 1. A cancel is tested before
    // the code, so a round that failed because of it is reported as cancelled; other negative
    // codes all become kWhitePointAdjustmentFailed.
    for (;;) {
        const int rc = AdjustWhitePointxy(target, kWhiteTolerance);
        if (aborted())
            return kCancelled;
        if (rc < 0)
            return kWhitePointAdjustmentFailed;
        if (rc != 1)
            return 0;
    }
}

// Goes from white point to luminance, then to the white point again in small steps because the
// luminance has moved since, and ends with the black level, which is derived from the white that
// results. The second white loop runs only for a luminance target, and both white loops only for a
// white point that is not native.
int CalibrateThread_DastelSeries::AdjustDisplayWhitePoint()
{
    emit StartingTask(TaskAdjustWhitePoint);
    emit SetNumberOfSubtasks(0);
    if (const int rc = showPatch(kWhitePatch); rc != 0)
        return rc;

    const bool native = nativeWhitePoint();
    const _CIExy white = targetWhitexy();
    if (!native) {
        // The wait is held in seconds and passed in milliseconds. A cancel ends it early and is
        // returned from here.
        if (m_warmUpWait != 0 && preferences().UseExtendedLuminanceStabilizationTime != 0) {
            emit StartingTask(TaskWaitToStabilize);
            if (const int rc = sleep_ms(m_warmUpWait * 1000); rc != 0)
                return rc;
        }
        emit SetWhitePointTargetxy(white.x, white.y);
        lumenvale::sleeper().sleepMs(kWhiteTargetSettleMs);
        (void)ResetAdjustmentCounters();
        if (const int rc = runWhitePointLoop(white); rc != 0)
            return rc;
    }
    emit StepTaskCounter();
    emit StartingTask(TaskAdjustLuminance);
    emit SetNumberOfSubtasks(0);

    if (m_target.intensityType == CTargetValue::IntensityValue) {
        const double target = m_target.luminance;
        unsigned int current = 0;
        unsigned int maximum = 0;
        // This read is for the maximum, which bounds the luminance loop's steps. The current value
        // is not needed, because m_brightness already holds the setting last written.
        if (m_monitor->GetVCP(kVcpLuminance, &current, &maximum) != 0)
            return kWhitePointAdjustmentFailed;
        m_brightnessMax = maximum;
        // Here it is the other way round: the limit is the control's current value, not its
        // maximum.
        if (m_monitor->GetVCP(kVcpLowerLuminanceLimit, &current, &maximum) != 0)
            return kWhitePointAdjustmentFailed;
        m_lowerLuminanceLimit = int(current);
        (void)ResetAdjustmentCounters();
        // Each reversal multiplies this by 0.75. Left over from an earlier pass, it would start
        // the loop with steps that are already damped.
        m_luminanceStepFactor = 1.0;
        for (;;) {
            const int rc = AdjustLuminanceToTarget(target, kLuminanceTolerance);
            if (aborted())
                return kCancelled;
            // A refused write is the one code that ends the calibration here, so
            // AdjustLuminanceToTarget() must keep that code for a failed write of the luminance.
            if (rc == kMonitorRefused)
                return rc;
            // A luminance that cannot be reached does not fail the calibration.
            if (rc != 1)
                break;
        }
        emit StepTaskCounter();
        if (!native) {
            emit StartingTask(TaskAdjustWhitePoint);
            emit SetNumberOfSubtasks(0);
            (void)ResetAdjustmentCounters();
            // Set after the reset, which clears them. Starting at 3, above kProportionalReversals,
            // makes every step a single one, and three more reversals freeze the coordinate.
            m_xReversalCount = m_yReversalCount = kSingleStepReversals;
            if (const int rc = runWhitePointLoop(white); rc != 0)
                return rc;
        }
    } else {
        emit StartingTask(TaskWaitToStabilize);
        if (const int rc = sleep_ms(kPresentLuminanceSettleMs); rc != 0)
            return rc;
        // Whatever the monitor reaches becomes its setting.
        unsigned int present = 0;
        // m_brightness follows only if both the read and the write succeed; otherwise it keeps the
        // value from before.
        if (m_monitor->GetVCP(kVcpPresentLuminance, &present) == 0) {
            unsigned int value = present;
            if (m_monitor->SetVCP(kVcpLuminance, &value) == 0)
                m_brightness = int(present);
        }
    }

    if (m_target.contrastRatio != 0)
        return adjustBlackLevel(double(m_target.contrastRatio));
    return 0;
}

// Finds the black that the contrast ratio asks for from a measured white, sets the control to an
// estimate and lets tweakBlackLevel() try one step around it. A failed patch, wait or white
// measurement is returned as an error.
int CalibrateThread_DastelSeries::adjustBlackLevel(double contrastRatio)
{
    if (const int rc = showPatch(kWhitePatch); rc != 0)
        return rc;
    CCIEXYZ white;
    if (const int rc = TakeSensorMeasurement(white, 0, true); rc != 0)
        return rc;
    // In cd/m2, while the control counts tenths: a white of 120 at a ratio of 1000 asks for 0.12,
    // or 1.2 units.
    const double black = white.Y / contrastRatio;

    // A failed read or write of the black control leaves the black as it is.
    if (m_monitor->NoInternalLuminanceSensor()) {
        if (const int rc = showPatch(kBlackPatch); rc != 0)
            return rc;
        unsigned int current = 0;
        unsigned int maximum = 0;
        if (m_monitor->GetVCP(kVcpBlackLevel, &current, &maximum) != 0)
            return 0;
        // Without an internal sensor the control's effect is found by measuring the black at the
        // control's maximum and scaling down from there.
        unsigned int value = maximum;
        if (m_monitor->SetVCP(kVcpBlackLevel, &value) != 0)
            return 0;
        if (const int rc = sleep_ms(kBlackSettleMs); rc != 0)
            return rc;
        CCIEXYZ reading;
        if (const int rc = TakeSensorMeasurement(reading, 0, true); rc != 0)
            return rc;
        // With a maximum of 200, a reading of 0.4 and a wanted 0.12, the setting is 200 * 0.12 /
        // 0.4 = 60. Because the reading must exceed the wanted black, the result cannot pass the
        // maximum. If the reading is no higher than that, the control stays at its maximum.
        if (reading.Y > black && reading.Y > 0.0) {
            const auto v = unsigned(std::trunc(maximum * black / reading.Y + 0.5));
            value = v;
            if (m_monitor->SetVCP(kVcpBlackLevel, &value) != 0)
                return 0;
            adjustValue.blackLevelSetting = qint16(v);
            (void)tweakBlackLevel(v, black);
        }
        return 0;
    }

    unsigned int present = 0;
    if (m_monitor->GetVCP(kVcpPresentLuminance, &present) != 0)
        return 0;
    // This estimate uses the monitor's own luminance reading, whereas the fine step below is
    // judged against the black from the external sensor. For example 120 * 10 / 1000 = 1.2 gives
    // 1.
    const auto v = unsigned(std::trunc(present * kBlackUnitsPerCandela / contrastRatio + 0.5));
    unsigned int current = 0;
    if (m_monitor->GetVCP(kVcpBlackLevel, &current) != 0)
        return 0;
    if (v != current) {
        unsigned int value = v;
        const int rc = m_monitor->SetVCP(kVcpBlackLevel, &value);
        adjustValue.blackLevelSetting = qint16(v);
        if (rc != 0)
            return 0;
    }
    (void)tweakBlackLevel(v, black);
    return 0;
}

// Tries a single step of the control towards the wanted black and keeps it only if the new reading
// lies closer. The control must already be at start when this is called, since nothing here writes
// it before the first reading.
int CalibrateThread_DastelSeries::tweakBlackLevel(unsigned int start, double black)
{
    if (const int rc = showPatch(kBlackPatch); rc != 0)
        return rc;
    if (const int rc = sleep_ms(kBlackFirstSettleMs); rc != 0)
        return rc;
    CCIEXYZ reading;
    if (const int rc = TakeSensorMeasurement(reading, 2, true); rc != 0)
        return rc;
    emit SetBlackLevelMeasuredValue(reading.Y);

    // In the control's units: a reading of 0.19 against a wanted 0.12 is 0.7 too high, more than
    // the accepted 0.5, so the trial is one below start.
    const double error = kBlackUnitsPerCandela * (reading.Y - black);
    if (std::abs(error) <= kBlackAcceptance) {
        adjustValue.blackLevelSetting = qint16(start);
        return 0;
    }
    // The control cannot go below 0, and start - 1 would wrap round to a huge unsigned value.
    if (error > 0.0 && start == 0)
        return 0;
    const unsigned int trial = error > 0.0 ? start - 1 : start + 1;
    unsigned int value = trial;
    if (const int rc = m_monitor->SetVCP(kVcpBlackLevel, &value); rc != 0)
        return rc;
    if (const int rc = sleep_ms(kBlackSettleMs); rc != 0)
        return rc;
    if (const int rc = TakeSensorMeasurement(reading, 2, true); rc != 0)
        return rc;
    emit SetBlackLevelMeasuredValue(reading.Y);

    // Both errors are in tenths. The comparison is strict, so a step that brings no gain is
    // undone.
    if (std::abs(error) > kBlackUnitsPerCandela * std::abs(reading.Y - black)) {
        adjustValue.blackLevelSetting = qint16(trial);
        return 0;
    }
    // The step did not help: the monitor goes back to start, and the recorded setting follows once
    // that write has succeeded.
    value = start;
    const int rc = m_monitor->SetVCP(kVcpBlackLevel, &value);
    if (rc == 0)
        adjustValue.blackLevelSetting = qint16(start);
    return rc;
}

// One round: measure, compare, correct each coordinate and write what changed. Returns 0 when
// finished, 1 when another round is needed and an error code otherwise.
int CalibrateThread_DastelSeries::AdjustWhitePointxy(_CIExy target, double)
{
    CCIEXYZ reading;
    if (const int rc = TakeSensorMeasurement(reading, 2, true); rc != 0)
        return rc;
    CCIEYxy measured = reading.GetCIEYxy();
    UpdateWhitePointMeasuredValue(measured);
    double dx = measured.x - target.x;
    double dy = measured.y - target.y;

    if (withinTolerance(dx) && withinTolerance(dy)) {
        // Held after a while: done.
        if (const int rc = sleep_ms(kWhiteConfirmationMs); rc != 0)
            return rc;
        if (const int rc = TakeSensorMeasurement(reading, 2, true); rc != 0)
            return rc;
        measured = reading.GetCIEYxy();
        UpdateWhitePointMeasuredValue(measured);
        // The later errors replace the first ones, so a white that drifted out during the wait is
        // corrected from its newest reading.
        dx = measured.x - target.x;
        dy = measured.y - target.y;
        if (withinTolerance(dx) && withinTolerance(dy))
            return 0;
    }

    ++m_iterationCount;
    // A value too high lowers the setting; proportional steps until the third
    // reversal, single steps after it, none after the sixth.
    auto step = [](int value, double d, int &sign, int &reversals) {
        // An axis within tolerance, or one that has used up its reversals, keeps its setting while
        // the other may go on.
        if (reversals > kWhiteReversalLimit || std::abs(d) < kWhiteTolerance)
            return value;
        const int direction = d > 0.0 ? 1 : -1;
        if (sign == -direction)
            ++reversals;
        sign = direction;
        if (reversals <= kProportionalReversals) {
            // The setting is in thousandths of the coordinate: no step goes
            // beyond the coordinate's whole range.
            const double half = d > 0.0 ? 0.5 : -0.5;
            // The cut is made after the subtraction: 313 with an error of 0.0042 gives 313 - 4.7 =
            // 308.3 and so 308, while an error of -0.0042 gives 317.7 and so 317.
            return int(std::trunc(value - lumenvale::boundedStep(1000.0 * d + half, 1000.0)));
        }
        return value - direction;
    };
    // Each axis has its own sign and reversal count, so x may already take single steps while y
    // still takes proportional ones.
    int x = step(m_whiteX, dx, m_xErrorSign, m_xReversalCount);
    int y = step(m_whiteY, dy, m_yErrorSign, m_yReversalCount);

    // Clearing the unchanged count keeps an axis pressed against its limit from passing as
    // settled: the comparison further down raises the count to 1 at most, and the third clamp on
    // the same side ends the loop as failed. The clamp counts add up over the whole loop and need
    // not be consecutive.
    auto clamp = [](int &value, int lowest, int highest, int &highCount, int &lowCount,
                    int &unchanged) {
        if (value > highest) {
            value = highest;
            ++highCount;
            unchanged = 0;
        } else if (value < lowest) {
            value = lowest;
            ++lowCount;
            unchanged = 0;
        }
    };
    clamp(x, kWhiteXLowest, kWhiteXHighest, m_xHighClampCount, m_xLowClampCount, m_xUnchangedCount);
    clamp(y, kWhiteYLowest, kWhiteYHighest, m_yHighClampCount, m_yLowClampCount, m_yUnchangedCount);

    // Only a coordinate that moved is written; with neither moved, the monitor is not addressed
    // and there is no colour processing to wait for.
    Batch batch;
    if (x != m_whiteX) {
        batch.set(kVcpWhiteX, unsigned(x));
        m_xUnchangedCount = 0;
    } else {
        ++m_xUnchangedCount;
    }
    if (y != m_whiteY) {
        batch.set(kVcpWhiteY, unsigned(y));
        m_yUnchangedCount = 0;
    } else {
        ++m_yUnchangedCount;
    }
    if (!batch.empty()) {
        if (const int rc = batch.run(m_monitor, false); rc != 0)
            return rc;
        (void)m_monitor->WaitForColorProcessingFinished();
    }
    // Updated after the write has succeeded, so a failed batch leaves the members at the previous
    // settings.
    m_whiteX = x;
    m_whiteY = y;

    // The failures are tested before the normal finish, so a loop that meets both conditions in
    // one round counts as failed.
    if (m_iterationCount > kMaximumIterations || m_xHighClampCount > kMaximumClamps
        || m_xLowClampCount > kMaximumClamps || m_yHighClampCount > kMaximumClamps
        || m_yLowClampCount > kMaximumClamps)
        return kWhitePointAdjustmentFailed;
    // Three rounds without a change on both axes end the loop as finished even outside the
    // tolerance, for instance when both axes have used up their reversals. calibrate() then judges
    // the white by its own measurement.
    if (m_xUnchangedCount > kUnchangedToFinish && m_yUnchangedCount > kUnchangedToFinish)
        return 0;
    return 1;
}

// Tells whether the backlight is already at full duty and, if so, what luminance the monitor reads
// there. Below full duty, or when a read fails, it returns -1, which the caller takes as no limit.
int CalibrateThread_DastelSeries::GetLimitingLuminanceIfLimitied()
{
    unsigned int duty = 0;
    unsigned int maximum = 0;
    if (m_monitor->GetBacklightPWMDuty(&duty, &maximum) != 0 || duty < maximum)
        return -1;
    unsigned int present = 0;
    if (m_monitor->GetVCP(kVcpPresentLuminance, &present) != 0)
        return -1;
    return int(present);
}

int CalibrateThread_DastelSeries::AdjustLuminanceToTarget(double target, double tolerance)
{
    // Without a positive target there is nothing to approach. The caller does not treat -1 as a
    // failure of the calibration and goes on to its next step.
    if (target <= 0.0)
        return -1;
    CCIEXYZ reading;
    if (const int rc = TakeSensorMeasurement(reading, 2, true); rc != 0)
        return rc;
    UpdateWhitePointMeasuredValue(reading.GetCIEYxy());
    ++m_iterationCount;
    const double measured = reading.Y;
    const int current = m_brightness;

    if (m_luminanceReversalCount > kLuminanceReversalLimit
        || std::abs(measured - target) < tolerance) {
        ++m_luminanceSettledCount;
    } else {
        const int direction = measured < target ? 1 : -1;
        // The direction has turned, so the last step overshot. The factor falls to 0.75, then to
        // 0.5625, and from the third reversal on the steps are single ones.
        if (m_luminanceDirection == -direction) {
            ++m_luminanceReversalCount;
            m_luminanceStepFactor *= kLuminanceStepDamping;
        }
        m_luminanceDirection = direction;
        // The error in cd/m2 is taken directly as a step of the setting: 112.4 against 120 gives
        // 7.6 and so 7, and an error of 6 after one reversal gives 4.5 and so 4. The lower bound
        // of 1 keeps the loop moving when the damped error falls below one unit.
        const int step = m_luminanceReversalCount > kLuminanceProportionalReversals
            ? 1
            : std::max(1,
                       int(std::trunc(lumenvale::boundedStep(
                           std::abs(target - measured) * m_luminanceStepFactor, m_brightnessMax))));
        int next = 0;
        if (direction > 0) {
            next = std::min(current + step, int(m_brightnessMax));
            // At full backlight duty a higher setting would bring no more light, so the step is
            // held at what the monitor reads now, which may even lie below the current setting.
            // Such a step counts as a clip, and the third clip of either kind ends the loop.
            if (const int limit = GetLimitingLuminanceIfLimitied(); limit > 0) {
                next = std::min(next, limit);
                ++m_luminanceClipCount;
            }
        } else {
            next = current - step;
            // Landing exactly on the limit counts as a clip as well, since no further step down is
            // possible from there.
            if (next <= m_lowerLuminanceLimit) {
                next = m_lowerLuminanceLimit;
                ++m_luminanceClipCount;
            }
        }
        // A correction breaks the run of settled readings, so the two needed to finish must follow
        // each other directly.
        m_luminanceSettledCount = 0;
        if (next != current) {
            Batch batch;
            batch.set(kVcpLuminance, unsigned(std::max(next, 0)));
            // Whatever the batch returns becomes kMonitorRefused, because the caller stops the
            // calibration for that code alone.
            if (batch.run(m_monitor, false) != 0)
                return kMonitorRefused;
            m_brightness = next;
            (void)m_monitor->WaitForColorProcessingFinished();
        }
    }

    // Near the target, from 96 to 144 for a target of 120, the next reading has to be a settled
    // one, so the loop waits. Further away it goes on at once, as a coarse step does not need an
    // exact reading.
    if (measured > kStabiliseBandLow * target && measured < kStabiliseBandHigh * target) {
        emit StartingTask(TaskWaitToStabilize);
        // Without an internal sensor the wait comes from the monitor's own stabilisation time for
        // this luminance; with one, a fixed 4 s is enough.
        const int wait = m_monitor->NoInternalLuminanceSensor()
            ? m_monitor->GetDisplayStablizationTime(target) * m_stabilisationFactor
            : kInternalSensorSettleMs;
        (void)sleep_ms(wait);
        if (aborted())
            return kCancelled;
        emit StartingTask(TaskAdjustLuminance);
    }

    // Tested last, so even a settled reading ends as failed once the iterations or clips are used
    // up.
    if (m_iterationCount > kMaximumIterations || m_luminanceClipCount > kMaximumLimitHits)
        return kLuminanceAdjustmentFailed;
    return m_luminanceSettledCount <= kLuminanceSettledToFinish ? 1 : 0;
}

// --- the calibration ------------------------------------------------------------------

int CalibrateThread_DastelSeries::calibrate()
{
    const PrefRec &prefs = preferences();
    // The set-up assigns this only if its luminance read succeeds and the target asks for it, so a
    // wait from an earlier run has to be cleared first.
    m_warmUpWait = 0;
    // The identity ramps count their own task step.
    if (const int rc = prepareCalibration(kCalibrationTasks); rc != 0)
        return rc;

    emit ShowColorAdjustmentWidgets(true);
    emit SetWhiteLevelTargetMinMax(0.0, 400.0);
    const bool luminanceTarget = m_target.intensityType == CTargetValue::IntensityValue;
    if (luminanceTarget) {
        emit SetWhiteLevelTarget(m_target.luminance);
        emit ShowWhiteLevelTarget(true);
    }

    CColorValue &v = adjustValue.colorValue;
    // The second pass starts from the settings the first one reached and runs only if the measured
    // white missed its target. Its own result is accepted as it is.
    for (int pass = 1;; ++pass) {
        if (const int rc = AdjustDisplayWhitePoint(); rc != 0)
            return handleError(rc);
        emit StepTaskCounter();
        adjustValue.brightness = quint16(std::max(m_brightness, 0));
        // The responses, their inverses and the correction curves are not this
        // calibration's.
        for (int i : {0, 1, 2, 3, 4, 5, 9, 10, 11})
            v.curves[i].setValid(false);

        // The order matters: the measurement fills v, the target curve is computed from v, and the
        // monitor's table is computed from that curve. The curve is kept in v and so becomes part
        // of the result.
        if (m_target.gammaType == CTargetValue::GammaBT1886) {
            if (const int rc = MeasureCorrectedPrimaries(false, true, true); rc != 0)
                return handleError(rc);
            Batch mode;
            mode.setIfDifferent(kVcpGammaMode, kGammaModeTable);
            if (const int rc = mode.run(m_monitor, true); rc != 0)
                return handleError(rc);
            emit StartingTask(TaskUpdateMonitorLUTs);
            CSpline &curve = v.curves[CColorValue::kCurveTarget];
            if (const int rc = CreateTargetSpline(&v, &m_target, &curve); rc != 0)
                return handleError(rc);
            std::vector<unsigned int> table;
            if (const int rc = m_monitor->CalculateTargetGammaTable(curve, curve, curve, table);
                rc != 0)
                return handleError(rc);
            if (const int rc = m_monitor->SetTargetGammaTable(table); rc != 0)
                return handleError(rc);
        }

        // Saved before the final measurement.
        if (const int rc = m_monitor->SaveCurrentSettings(); rc != 0)
            return handleError(rc);
        emit StepTaskCounter();
        if (const int rc = MeasureCorrectedPrimaries(prefs.ICCAfterCalibration != 0, true, true);
            rc != 0)
            return handleError(rc);
        emit StepTaskCounter();

        if (pass >= 2)
            break;
        // A native white point has no target to miss, so one pass is enough.
        if (!nativeWhitePoint()) {
            const CCIEYxy white = v.correctedWhite.GetCIEYxy();
            const _CIExy target = targetWhitexy();
            // Each axis is judged by itself: x measured at 0.3150 against 0.3127 is 0.0023 off and
            // asks for a second pass, whatever y is.
            if (std::abs(white.x - target.x) > kSecondPassLimit
                || std::abs(white.y - target.y) > kSecondPassLimit)
                continue;
        }
        // These stand for the three steps a second pass would count in this loop, after its
        // adjustment, its saving and its measurement.
        emit StepTaskCounter();
        emit StepTaskCounter();
        emit StepTaskCounter();
        break;
    }

    // Stays 0 if the monitor does not give its hours.
    double hours = 0.0;
    (void)m_monitor->GetPowerOnHours(&hours);
    adjustValue.hoursOnWhenCalibrated = hours;
    (void)m_monitor->SetOSDLock(prefs.OSDLockLevel);

    char name[kPictureModeNameLength + 1];
    // The field is filled with spaces first, and the name is copied without its terminator, which
    // belongs at the very end of the field.
    std::memset(name, ' ', kPictureModeNameLength);
    std::memcpy(name, kPictureModeName, sizeof kPictureModeName - 1);
    name[kPictureModeNameLength] = '\0';
    (void)m_monitor->set_picture_mode_programmable_name(kProgrammablePictureMode, name);

    v.sensorCorrectionMatrixUsed = m_matrixActive;
    if (m_matrixActive)
        m_correction.GetCorrectionMatrixValues(v.sensorCorrectionMatrix);
    adjustValue.calibrationOn = true;
    adjustValue.SetCalibrationDateTime();
    adjustValue.calibrationLength =
        qint16(m_startTime.isValid() ? m_startTime.elapsed() / 1000 : 0);
    // Provisional: storeMonitorValues() still has to succeed, and a failure there takes it back.
    adjustValue.valid = true;
    // -1 stands for having no target display to ask.
    const int displayGamut =
        m_targetDisplay != nullptr ? int(m_targetDisplay->GetMonitorColorGamutType()) : -1;
    adjustValue.automaticSensorColorPrimariesSource =
        m_target.colorGamutType != CTargetValue::ColorGamutNative
            || sensorPrimariesFromFactory(displayGamut, true)
        ? 1
        : 0;

    emit StepTaskCounter();
    if (const int rc = storeMonitorValues(); rc != 0) {
        // The result does not hold what the monitor does.
        adjustValue.valid = false;
        return handleError(rc);
    }
    emit StepTaskCounter();
    emit CalibrationComplete();
    return 0;
}

int CalibrateThread_DastelSeries::storeMonitorValues()
{
    // Reads the monitor's final values into adjustValue and writes the target's six-axis offsets
    // in the same batch. The reads come first, so they show the monitor before the six-axis values
    // change.
    Batch batch;
    // The order fixes the indices used below: 0 to 5 are the primaries, 6 and 7 the white, 8 the
    // backlight and 9 the temperature. The writes are appended after them and do not shift these.
    const unsigned int reads[] = {
        kVcpRedX,     kVcpRedX + 1, kVcpRedX + 2, kVcpRedX + 3,     kVcpRedX + 4,
        kVcpRedX + 5, kVcpWhiteX,   kVcpWhiteY,   kVcpBacklightPwm, kVcpInternalTemperature};
    for (unsigned int code : reads)
        batch.read(code);

    // The target's six-axis offsets around the monitor's zero points; without
    // the zero points (their read failed) nothing is written.
    int hueZero = 0;
    int offsetZero = 0;
    int saturationZero = 0;
    bool sixAxisWritten = false;
    if (m_monitor->GetSixAxisControlOffsetValues(hueZero, offsetZero, saturationZero) == 0) {
        const struct
        {
            unsigned int base;
            int zero;
            const qint32 *offsets;
        } controls[] = {{kVcpSixAxisHue, hueZero, m_target.sixAxisHue},
                        {kVcpSixAxisSaturation, saturationZero, m_target.sixAxisSaturation},
                        {kVcpSixAxisOffset, offsetZero, m_target.sixAxisOffset}};
        for (const auto &control : controls) {
            for (unsigned int axis = 0; axis < CTargetValue::kSixAxisCount; ++axis) {
                // An axis without an offset is not written at all and keeps what the monitor has.
                if (control.offsets[axis] == 0)
                    continue;
                // With a zero point of 50, an offset of -8 writes 42, and one of -60 is held at 0
                // instead of wrapping round when it becomes unsigned.
                batch.set(control.base + axis,
                          unsigned(std::max(control.zero + control.offsets[axis], 0)));
                sixAxisWritten = true;
            }
        }
    }
    if (const int rc = batch.run(m_monitor, true); rc != 0)
        return rc;

    // In the same order as the reads, so that entry i takes item i. A read that failed leaves 0 in
    // its field.
    qint16 *const primaries[] = {&adjustValue.redX1000,   &adjustValue.redY1000,
                                 &adjustValue.greenX1000, &adjustValue.greenY1000,
                                 &adjustValue.blueX1000,  &adjustValue.blueY1000};
    for (int i = 0; i < 6; ++i)
        *primaries[i] = qint16(batch.valueOr0(i));
    adjustValue.whiteX1000 = qint16(batch.valueOr0(6));
    adjustValue.whiteY1000 = qint16(batch.valueOr0(7));
    adjustValue.backlightPwm = qint16(batch.valueOr0(8));
    adjustValue.internalTemperature = qint16(batch.valueOr0(9));
    CColorValue &v = adjustValue.colorValue;
    // The factory primaries are rebuilt from the chromaticities alone, with a luminance of 1: 640
    // and 330 become x 0.640 and y 0.330. They carry no real luminance.
    CCIEXYZ *const factory[] = {&v.factoryRed, &v.factoryGreen, &v.factoryBlue};
    for (int c = 0; c < 3; ++c)
        *factory[c] =
            CCIEYxy(1.0, batch.valueOr0(2 * c) / 1000.0, batch.valueOr0(2 * c + 1) / 1000.0)
                .GetCIEXYZ();
    // The save in calibrate() came before these writes, so they need one of their own.
    if (sixAxisWritten)
        (void)m_monitor->SaveCurrentSettings();
    return 0;
}

// --- the internal recalibration ---------------------------------------------------------

int CalibrateThread_DastelSeries::internal_recalibrate(bool)
{
    emit SetNumberOfTasks(kRecalibrationTasks);
    emit StartingTask(TaskSetupMonitor);
    emit StartingSubTask(0);
    // The sensor is tried before anything on the monitor is changed, so a sensor that does not
    // answer leaves the monitor as it was.
    CCIEXYZ first;
    if (const int rc = TakeSensorMeasurement(first, 0, true); rc != 0)
        return handleError(rc);
    // For a monitor of another kind there is nothing to do: this returns 0 and leaves
    // adjustValue.valid as it is.
    auto *monitor = qobject_cast<CDDCMonitor_LCDDastelSeries *>(m_monitor);
    if (monitor == nullptr)
        return 0;

    // The six-axis values, to be centred while measuring and restored after.
    struct Axis
    {
        unsigned int hue = 0;
        unsigned int saturation = 0;
        unsigned int offset = 0;
    };
    Axis axes[CDDCMonitor::kSixAxisCount];
    bool sixAxis = false;
    unsigned int hueCentre = 0;
    unsigned int offsetCentre = 0;
    // A monitor without six-axis controls is recalibrated without that part; any other failure
    // stops here, before a value has been moved.
    const int sixAxisRead = monitor->ReadSixAxisColorSettings(false);
    if (sixAxisRead == 0) {
        sixAxis = true;
        unsigned int hueMaximum[CDDCMonitor::kSixAxisCount] = {};
        unsigned int offsetMaximum[CDDCMonitor::kSixAxisCount] = {};
        for (unsigned int i = 0; i < CDDCMonitor::kSixAxisCount; ++i) {
            unsigned int maximum = 0;
            (void)monitor->GetSixAxisColorHueValue(i, axes[i].hue, hueMaximum[i]);
            (void)monitor->GetSixAxisColorSaturationValue(i, axes[i].saturation, maximum);
            (void)monitor->GetSixAxisColorOffsetValue(i, axes[i].offset, offsetMaximum[i]);
        }
        // The first axis's maximum serves for all axes: 255 gives a centre of 128. Saturation
        // needs no centre, as its neutral value here is 0.
        hueCentre = unsigned(std::trunc(hueMaximum[0] * 0.5 + 0.5));
        offsetCentre = unsigned(std::trunc(offsetMaximum[0] * 0.5 + 0.5));
    } else if (sixAxisRead != kNotSupportedByMonitor) {
        return handleError(kMonitorRefused);
    }

    monitor_setup_started = true;
    if (sixAxis) {
        // The restore at the end makes these same comparisons, so an axis is written back exactly
        // if it was to be moved here. The two places have to be changed together.
        for (unsigned int i = 0; i < CDDCMonitor::kSixAxisCount; ++i) {
            unsigned int value = hueCentre;
            if (axes[i].hue != hueCentre)
                (void)monitor->SetSixAxisColorHueValue(i, value);
            value = 0;
            if (axes[i].saturation != 0)
                (void)monitor->SetSixAxisColorSaturationValue(i, value);
            value = offsetCentre;
            if (axes[i].offset != offsetCentre)
                (void)monitor->SetSixAxisColorOffsetValue(i, value);
        }
    }

    // The first failure is reported and kept; the monitor's modes are put
    // back whatever happened once it was switched.
    int failure = 0;
    // Later failures do not replace the first code and are not reported again. From here on the
    // steps test failure instead of returning, so that control reaches the restore at the end.
    auto fail = [&](int code) {
        if (failure == 0) {
            failure = code;
            (void)handleError(code);
        }
        return code;
    };
    // Testing for a cancel also records it as the failure, so the steps that follow are skipped as
    // after any other error.
    auto abortedHere = [&]() { return aborted() && fail(kCancelled) != 0; };

    CCIEXYZ reading;
    std::optional<unsigned int> modeValue;
    eeprom_native_color_update_data record;
    Batch switchOver;
    // This mode is written only where the monitor lists it; the other three are written in any
    // case.
    if (listed(monitor, kVcpEngineMode))
        switchOver.set(kVcpEngineMode, kEngineModeOn);
    switchOver.set(kVcpModeControl, kModeControlOn)
        .set(kVcpCalibrationMode, kCalibrationModeRestoring)
        .set(kVcpFixed2EE, kFixed2EE);
    emit StepTaskCounter();
    emit StartingSubTask(0);
    // A refused switch has still changed the six-axis values: they go back too.
    if (switchOver.run(monitor, true) != 0)
        (void)fail(kMonitorRefused);

    // The luminance settles first: it may fall for a while after the switch.
    if (failure == 0) {
        emit StartingTask(TaskWaitToStabilize);
        emit SetNumberOfSubtasks(0);
        emit StartingSubTask(0);
        CCIEXYZ previous;
        if (const int rc = sleep_ms(kStabilisationLeadMs); rc != 0)
            (void)fail(rc);
        else if (const int rc = TakeSensorMeasurement(previous, 2, true); rc != 0)
            (void)fail(rc);
        // Compares each white with the one before it. From 206 to 200 is a drop of 3 percent and
        // the loop goes on; from 200 to 198 is about 1 percent and it ends. A rise gives a
        // negative drop and ends it too. The fifth reading gives up.
        for (int n = 1; failure == 0 && !abortedHere(); ++n) {
            const int gap = n == 1 ? kFirstStabilisationGapMs : kStabilisationGapMs;
            if (const int rc = sleep_ms(gap); rc != 0) {
                (void)fail(rc);
                break;
            }
            if (const int rc = showPatch(kWhitePatch); rc != 0) {
                (void)fail(rc);
                break;
            }
            CCIEXYZ current;
            if (const int rc = TakeSensorMeasurement(current, 0, true); rc != 0) {
                (void)fail(rc);
                break;
            }
            // Too dark a white means the sensor is not seeing the patch properly, and it would
            // also make a poor divisor for the drop below.
            if (current.Y < kMinimumRecalibrationWhite) {
                (void)fail(kInvalidMeasurement);
                break;
            }
            const double drop = 100.0 * (previous.Y - current.Y) / current.Y;
            previous = current;
            if (n >= kStabilisationReadings) {
                (void)fail(kLuminanceUnsettled);
                break;
            }
            if (!(drop > kStabilisationDropPercent))
                break;
        }
        if (failure == 0 && !abortedHere()) {
            emit StepTaskCounter();
            emit StartingTask(TaskSetupMonitor);
            emit SetNumberOfSubtasks(0);
            emit StartingSubTask(0);
        }
    }

    // The firmware's readings under two settings of its own, and the mode.
    if (failure == 0) {
        // Chooses which pair of controls is used; the alternative has its own first setting, and
        // its values are read back through another code.
        const bool primary = listed(monitor, kVcpNativeSetting);
        const unsigned int setting = primary ? kVcpNativeSetting : kVcpNativeSettingAlt;
        const unsigned int readBack = primary ? kVcpInternalTemperature : kVcpNativeReadBackAlt;
        // The results are used by position: 0 to 2 are the first readings, 3 to 5 the second ones,
        // 7 and 9 the values read back after the first two settings, and 11 the mode. Items 6, 8
        // and 10 are the writes between them, so a new item has to go at the end.
        Batch batch;
        for (unsigned int i = 0; i < 3; ++i)
            batch.read(kVcpNativeReadingA + i);
        for (unsigned int i = 0; i < 3; ++i)
            batch.read(kVcpNativeReadingB + i);
        batch.set(setting, primary ? kNativeSettingFirst : kNativeSettingFirstAlt).read(readBack);
        batch.set(setting, kNativeSettingSecond).read(readBack);
        batch.set(setting, kNativeSettingLast).read(kVcpModeA);
        if (const int rc = batch.run(monitor, true); rc != 0) {
            (void)fail(rc);
        } else if (!abortedHere()) {
            const unsigned int firstReading = batch.valueOr0(7);
            const unsigned int secondReading = batch.valueOr0(9);
            // The alternative gives its two values in the opposite order and in units five times
            // larger: 30 read first and 28 second are stored as 140 and 150.
            record.w[0] = quint16(primary ? firstReading : kNativeReadBackScaleAlt * secondReading);
            record.w[1] = quint16(primary ? secondReading : kNativeReadBackScaleAlt * firstReading);
            for (int i = 0; i < 3; ++i)
                record.w[2 + i] = quint16(batch.valueOr0(i));
            modeValue = batch.valueAt(11);
        }
    }

    if (failure == 0) {
        emit StartingSubTask(0);
        if (const int rc = MeasureNativePrimaries(false, true); rc != 0)
            (void)fail(rc);
    }

    if (failure == 0) {
        emit StepTaskCounter();
        emit StartingTask(TaskSetupMonitor);
        emit SetNumberOfSubtasks(0);
        emit StartingSubTask(0);
        Batch batch;
        // Taken again after the native measurement; the record holds these later values.
        for (unsigned int i = 0; i < 3; ++i)
            batch.read(kVcpNativeReadingB + i);
        if (const int rc = batch.run(monitor, true); rc != 0) {
            (void)fail(rc);
        } else if (!abortedHere()) {
            for (int i = 0; i < 3; ++i)
                record.w[5 + i] = quint16(batch.valueOr0(i));
        }
    }

    if (failure == 0) {
        const CColorValue &v = adjustValue.colorValue;
        // This array and the fields below must list the colours in the same order, as they are
        // matched by index.
        const CCIEXYZ *const natives[] = {&v.nativeRed, &v.nativeGreen, &v.nativeBlue,
                                          &v.nativeWhite};
        quint32 *const fields[4][3] = {{&record.redX, &record.redY, &record.redZ},
                                       {&record.greenX, &record.greenY, &record.greenZ},
                                       {&record.blueX, &record.blueY, &record.blueZ},
                                       {&record.whiteX, &record.whiteY, &record.whiteZ}};
        for (int c = 0; c < 4; ++c) {
            *fields[c][0] = storedNative(natives[c]->X);
            *fields[c][1] = storedNative(natives[c]->Y);
            *fields[c][2] = storedNative(natives[c]->Z);
        }
        emit StepTaskCounter();
        emit StartingTask(TaskSetupMonitor);
        emit StartingSubTask(0);
        emit SetNumberOfSubtasks(kTableSubSteps);
        // Once the table is reset the new data go in and are taken up, or the
        // monitor is left with its production data: a cancel is noticed after
        // this, and the monitor gets its whole waits all the same.
        auto tableWait = [this](int ms) {
            // A cancelled sleep_ms() may return early, so the whole time is slept again without
            // interruption. The wait can be longer than asked but not shorter.
            if (sleep_ms(ms) != 0)
                lumenvale::sleeper().sleepMs(ms);
        };
        // Reset, wait, write, initialise, wait: each step runs only if the ones before it
        // succeeded, so a refused write is not followed by the initialisation.
        if (const int rc = monitor->ResetGammaTable(); rc != 0) {
            (void)fail(rc);
        } else {
            emit StepSubTaskCounter();
            tableWait(kTableResetWaitMs);
            emit StepSubTaskCounter();
            if (const int rc = monitor->WriteNativeGammaGamutTable(record); rc != 0)
                (void)fail(rc);
        }
        if (failure == 0) {
            emit StepSubTaskCounter();
            if (const int rc = monitor->InitGammaTable(); rc != 0)
                (void)fail(rc);
        }
        if (failure == 0) {
            emit StepSubTaskCounter();
            tableWait(kTableInitWaitMs);
        }
    }

    // Back to the monitor's modes, whatever happened.
    emit StepTaskCounter();
    emit StartingTask(TaskSetupMonitor);
    emit StartingSubTask(0);
    // Reached on every path after the switch-over was attempted. The calibration mode is written
    // last, after the mode read earlier and the six-axis values are back.
    Batch restore;
    // A mode never read is not written.
    if (modeValue)
        restore.set(kVcpModeA, *modeValue);
    bool sixAxisWritten = false;
    if (sixAxis) {
        for (unsigned int i = 0; i < CDDCMonitor::kSixAxisCount; ++i) {
            if (axes[i].hue != hueCentre) {
                restore.set(kVcpSixAxisHue + i, axes[i].hue);
                sixAxisWritten = true;
            }
            if (axes[i].saturation != 0) {
                restore.set(kVcpSixAxisSaturation + i, axes[i].saturation);
                sixAxisWritten = true;
            }
            if (axes[i].offset != offsetCentre) {
                restore.set(kVcpSixAxisOffset + i, axes[i].offset);
                sixAxisWritten = true;
            }
        }
    }
    restore.set(kVcpCalibrationMode, kCalibrationModeNormal);
    // A failed restore is reported even if an earlier failure was reported already, but the code
    // returned is still the first one.
    if (const int rc = restore.run(monitor, true); rc != 0) {
        // The monitor may be left showing its native panel: say so.
        if (failure == 0)
            failure = rc;
        (void)handleError(rc);
    } else {
        emit StepTaskCounter();
        emit StartingTask(TaskSetupMonitor);
        emit StartingSubTask(0);
        if (sixAxisWritten)
            (void)monitor->SaveCurrentSettings();
    }

    // Catches a cancel that came during the table waits or the restore, where it was not acted on.
    // The result is then not valid, although the new data may already be in the monitor.
    if (failure == 0 && aborted())
        (void)fail(kCancelled);
    adjustValue.valid = failure == 0;
    return failure;
}
