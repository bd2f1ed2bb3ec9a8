/*
 * Restores, checks and sets up monitors that have a separate mode code for sRGB and for
 * calibration, and whose white balance stays in the gain controls. An sRGB target takes a short
 * path through the mode code, while other targets also go through preset, gamma mode and table
 * between BeginColorAdjustment and EndColorAdjustment. The check mirrors this split, then compares
 * brightness, contrast and gains for both kinds of target. Progress is announced as a total first
 * and reported step by step, so the totals depend on the path taken.
 */
#include "display/models/lcd_vindel_series_auto_luminance_2nd_gen.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "display/display_types.h"
#include "display/models/model_support.h"
#include "display/models/vindel_family.h"

using namespace lumenvale;
using namespace lumenvale::models;
using namespace lumenvale::models::vindel_auto_luminance;

namespace {

// Mode code: 1 in sRGB mode, 8 for calibration; read back for sRGB.
constexpr unsigned int kVcpModeCode = 0x21A;
constexpr unsigned int kModeCodeSRGB = 1;
constexpr unsigned int kModeCodeCalibration = 8;

// Models that offer the native and the sRGB gamut only.
constexpr CodeRun kNativeAndSRGBCodes[] = {{kyvEdidCode(0x2321), kyvEdidCode(0x2322), 1}};

// Used here only to work out how many upload steps to announce.
constexpr unsigned int kChunk = 16;
// The native path reports three steps more than the sRGB one. Counting those for brightness,
// contrast and gains, SetToAdjustValue reports 8 for sRGB and 11 for native, which is the gap
// between 16 and 19. A step added to one path changes its total.
constexpr int kRestoreStepsSRGB = 16;
constexpr int kRestoreStepsNative = 19;
// Plus one step per 16 table entries.
constexpr int kRestoreStepsTable = 22;
// The checks differ by two because the sRGB branch reports two steps of its own and the other
// branch four; all later steps are shared.
constexpr int kCheckStepsSRGB = 12;
constexpr int kCheckSteps = 14;

} // namespace

CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen()
{
    // The settle delays are the series' own.
}

CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::~CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen() =
    default;

int CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::SetAutoLumianceMode(unsigned int mode)
{
    return setAutoLuminanceMode(*this, mode);
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::GetAutoLumianceMode(unsigned int *mode)
{
    return getAutoLuminanceMode(*this, mode);
}

bool CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::IsAutoLumianceModeSupported()
{
    unsigned int mode = 0;
    // Being readable is enough; the value read is not used.
    return GetVCP(kVcpAutoLuminance, &mode) == 0;
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::PerformAutoContrast()
{
    return performAutoContrast(*this);
}

bool CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::MonitorSupportsAutoLuminanceInNativeGammaMode()
{
    return true;
}

bool CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::MonitorSupportsColorAdjustmentInsRGBGamutMode()
{
    return true;
}

CDDCMonitor::typeColorGamutAdjustability
CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::GetSupportedColorGamutMode()
{
    return monitorCodeListed(*this, kNativeAndSRGBCodes) ? kNativeAndSRGBOnly2 : kNoGamutChoice;
}

bool CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::CanCreateCalibration(CAdjustValue *result,
                                                                          CTargetValue *target)
{
    return canCreateCalibration(*result, *target);
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::SetGammaToNative()
{
    // The native response is a linear table (or the table reset) in gamma mode 6.
    return CDDCMonitor_LCDVindelSeries::SetMonitorToLinearLUT(false);
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::CalculateCorrectionLUT(
    CAdjustValue *result, CTargetValue *, std::vector<unsigned int> &table)
{
    unsigned int size = 0;
    (void)GetLUTSize(&size);
    const unsigned int n = size / 3;
    // Two entries a channel are the least accepted; with fewer, the caller's table is left
    // untouched.
    if (n < 2)
        return kBadArgument;
    // The gains stay in their controls: every channel is scaled by the full scale.
    const double fullScale = tableFullScale(*this);
    // Equal factors mean the table adds no white balance of its own, which would otherwise be
    // applied on top of the gains that setGains writes to the controls.
    const double scale[3] = {fullScale, fullScale, fullScale};
    table = correctionTable(*result, n, scale);
    return 0;
}

void CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::setModeCode(unsigned int value)
{
    // A monitor that does not offer the control is passed over silently, and a failed write is not
    // reported either, so callers cannot tell whether the code was set.
    if (offersVcp(*this, kVcpModeCode))
        (void)setVCPValue(kVcpModeCode, value);
}

// Shared by both set-up methods; the flag affects only the mode code and the gamut mode. No step's
// result is looked at, which is why both callers return 0.
void CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::configure(bool sRGB)
{
    setModeCode(sRGB ? kModeCodeSRGB : kModeCodeCalibration);
    reportStep(*this);
    setGamutMode(*this, sRGB);
    reportStep(*this);
    prepareInputControls();
    zeroBlackLevels(*this, true);
    settleAutoLuminanceMode(*this);
    reportStep(*this);
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::ConfigureMonitorControlsForsRGBMode()
{
    configure(true);
    return 0;
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::ConfigureMonitorControlsForCalibration(
    CTargetValue *)
{
    configure(false);
    return 0;
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::SetToAdjustValue(CAdjustValue *result,
                                                                     CTargetValue *target)
{
    if (isSRGB(target)) {
        // The monitor's sRGB mode: no preset, gamma mode or table is written.
        announceSteps(*this, kRestoreStepsSRGB);
        setModeCode(kModeCodeSRGB);
        reportStep(*this);
        if (const int rc = restoreAutoLuminanceMode(*this, *result); rc != 0)
            return rc;
        reportStep(*this);
        setGamutMode(*this, true);
        reportStep(*this);
        if (const int rc = setBrightnessAndContrast(*result); rc != 0)
            return rc;
        // The step after blue is left to the reportStep shared by both branches at the end. The
        // calibration branch asks for its own, because more work follows the gains there.
        if (const int rc = setGains(*result, false); rc != 0)
            return rc;
    } else {
        // Read first because the announced total depends on it; a failure returns before anything
        // is written to the monitor.
        unsigned int size = 0;
        if (const int rc = GetLUTSize(&size); rc != 0)
            return rc;
        (void)SetRGBGainOperationMode(storedGainMode(*result));
        // A table of 768 entries gives 768 / 16 + 22 = 70 steps. A native target announces a fixed
        // 19 whatever the table size.
        announceSteps(*this,
                      isNative(target) ? kRestoreStepsNative : size / kChunk + kRestoreStepsTable);
        setModeCode(kModeCodeCalibration);
        reportStep(*this);
        if (const int rc = BeginColorAdjustment(); rc != 0)
            return rc;
        reportStep(*this);
        unsigned int preset = result->colorPresetNumber;
        if (const int rc = SetColorPreset(&preset); rc != 0)
            return rc;
        reportStep(*this);
        if (const int rc = restoreAutoLuminanceMode(*this, *result); rc != 0)
            return rc;
        setGamutMode(*this, false);
        reportStep(*this);
        if (const int rc = setBrightnessAndContrast(*result); rc != 0)
            return rc;
        if (const int rc = setGains(*result, true); rc != 0)
            return rc;
        // Both ways end in the programmable gamma mode: native with the series' linear response,
        // the rest with a calculated correction table. IsAdjustedToSettings relies on this and
        // expects the same gamma mode for both.
        if (isNative(target)) {
            dropCorrectionCurves(*result);
            if (const int rc = CDDCMonitor_LCDVindelSeries::SetMonitorToLinearLUT(false); rc != 0)
                return rc;
            reportStep(*this);
        } else if (const int rc = restoreThroughTable(result, target); rc != 0) {
            return rc;
        }
        if (const int rc = EndColorAdjustment(); rc != 0)
            return rc;
    }
    reportStep(*this);
    return finishRestore(*this);
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::IsAdjustedToSettings(CAdjustValue *result,
                                                                         CTargetValue *target)
{
    // As a result, 1 means a match, 0 a difference and -1 a control that could not be read. The
    // gamut mode is written before the first comparison, so it is put right even when the check
    // then fails.
    constexpr int kReadFailed = -1;
    unsigned int current = 0;
    unsigned int maximum = 0;
    if (isSRGB(target)) {
        announceSteps(*this, kCheckStepsSRGB);
        setGamutMode(*this, true);
        reportStep(*this);
        // The mode code stands in for preset and gamma mode here, as the sRGB restore writes
        // neither of those.
        if (GetVCP(kVcpModeCode, &current) != 0)
            return kReadFailed;
        if (current != kModeCodeSRGB)
            return 0;
        reportStep(*this);
    } else {
        announceSteps(*this, kCheckSteps);
        setGamutMode(*this, false);
        reportStep(*this);
        if (GetColorPreset(&current, &maximum) != 0)
            return kReadFailed;
        if (current != result->colorPresetNumber)
            return 0;
        reportStep(*this);
        if (GetGammaMode(&current, &maximum) != 0)
            return kReadFailed;
        reportStep(*this);
        // Native too: its linear table runs in gamma mode 6.
        if (current != kGammaModeProgrammable)
            return 0;
        reportStep(*this);
    }

    // Pairs a control with the value the stored result expects. They are read in the listed order
    // and must match exactly: a stored contrast of 50 against a reading of 49 returns 0 and the
    // gains are no longer read.
    struct Expected
    {
        unsigned int code;
        unsigned int value;
    };
    // The gains belong to the list for sRGB too, because the restore writes them for either kind
    // of target.
    const Expected controls[] = {{kVcpBrightness, result->brightness},
                                 {kVcpContrast, result->contrast},
                                 {kVcpRedGain, result->gainRed},
                                 {kVcpGreenGain, result->gainGreen},
                                 {kVcpBlueGain, result->gainBlue}};
    for (const Expected &e : controls) {
        if (GetVCP(e.code, &current, &maximum) != 0)
            return kReadFailed;
        if (current != e.value)
            return 0;
        reportStep(*this);
    }

    // Anything but 1 is handed on unchanged, so a difference or a failure found there ends the
    // check.
    if (const int inputs = inputControlsMatch(*this, true); inputs != 1)
        return inputs;
    // A monitor without the feature skips the comparison but still reports the last step and
    // counts as matching.
    if (IsAutoLumianceModeSupported()) {
        if (const int matches = autoLuminanceMatches(*this, *result); matches != 1)
            return matches;
    }
    reportStep(*this);
    return 1;
}
