/*
 * Calibrates, restores and checks monitors that keep their white balance as software gains at the
 * end of each channel's part of the gamma table. Linear and correction tables go to the monitor
 * through SetGammaTable, while a single gain rewrites only its channel's last entries. The full
 * scale, the last gamma mode and the three gains are shared state, and the first read of the full
 * scale resets the gains, so code that keeps a gain reads the scale beforehand. The mode code
 * saved before a calibration is put back after it. Models of the Orvel series take extra mode
 * writes and longer waits along the way.
 */
#include "display/models/lcd_sefna_series.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "display/models/lut_model_common.h"

#include <array>
#include <cstdint>

using namespace lumenvale::models;

namespace {

// The constructor puts these into the base's delay members: saving the settings gets 2500 ms, the
// other operations 1000 ms each.
constexpr int kSaveSettingsDelayMs = 2500;
constexpr int kOtherDelayMs = 1000;

// Saved and set to 1 before a calibration, then written back by
// PostCalibrationConfigureMonitorControls.
constexpr unsigned int kVcpModeCode = 0x105F;
constexpr unsigned int kVcpModeSlot = 0x1061; // Orvelmira
// This code and the next two are used only where IsOrvelSeries holds. A monitor may lack 0x1075 or
// 0xF9 without failing the set-up, but the write of 0x2B7 has to succeed.
constexpr unsigned int kVcpOrvelMode = 0x1075;
constexpr unsigned int kVcpOrvelFeature = 0x2B7;
constexpr unsigned int kVcpOrvelF9 = 0xF9;
constexpr unsigned int kVcp233 = 0x233;
constexpr unsigned int kVcp254 = 0x254;
constexpr unsigned int kVcp257 = 0x257; // set to half its maximum

constexpr unsigned int kCalibrationModeCode = 1;
constexpr unsigned int kSRGBPreset = 1;

// Entries per channel; a software gain is the value of a channel's last 16.
constexpr unsigned int kChannelEntries = CDDCMonitor_LCDSefnaSeries::kTableSize / kChannels;
constexpr unsigned int kGainEntries = 16;
// Both chunk sizes must divide kGainEntries: setSoftwareGain passes &values[k] with a full chunk
// length, so a size that left a remainder would read past the 16 values.
constexpr unsigned int kChunk = 16;
constexpr unsigned int kReducedChunk = 4;
constexpr unsigned int kEntriesPerStep = 16;

// The Orvel series waits 200 ms between a chunk's write and its read-back, and
// 200 ms after each of its mode writes; every model waits 200 ms around the
// writes of a calibration set-up or a restore.
constexpr unsigned int kOrvelChunkDelayMs = 200;
constexpr int kModeWriteWaitMs = 200;
constexpr int kAutoContrastWaitMs = 5000;

// The step totals have to follow the reportStep calls on the matching paths; adding or removing a
// step there means changing the total here.
constexpr unsigned int kSRGBRestoreSteps = 13;
constexpr unsigned int kRestoreSteps = 16;
constexpr unsigned int kCheckSteps = 10;
constexpr unsigned int kResetLinearSteps = 2;
constexpr unsigned int kLinearSteps = 8;

constexpr StabilisationTimes kStabilisation = {8000, 12000, 16000, 20000};

// An unsupported code counts as written.
bool writtenOrUnsupported(int rc)
{
    return rc == 0 || rc == CDDCMonitor::kNotSupported;
}

// The on-screen-menu lock: the writes of level 0, 1 and 2.
constexpr OsdLockOrder kOsdLockOrder = {
    {{CDDCMonitor::kVcpOsdLockB, 0}, {CDDCMonitor::kVcpOsdLockA, 0}},
    {{CDDCMonitor::kVcpOsdLockA, 1}, {CDDCMonitor::kVcpOsdLockB, 0}},
    {{CDDCMonitor::kVcpOsdLockA, 0}, {CDDCMonitor::kVcpOsdLockB, 1}}};

} // namespace

CDDCMonitor_LCDSefnaSeries::CDDCMonitor_LCDSefnaSeries()
{
    m_saveSettingsDelay = kSaveSettingsDelayMs;
    m_saveGammaDelay = kOtherDelayMs;
    m_refreshGammaDelay = kOtherDelayMs;
    m_gainDelay = kOtherDelayMs;
    m_presetDelay = kOtherDelayMs;
    m_gammaModeDelay = kOtherDelayMs;
    m_colorResetDelay = kOtherDelayMs;
}

CDDCMonitor_LCDSefnaSeries::~CDDCMonitor_LCDSefnaSeries() = default;

// The prefix "Orvel" also takes in the Orvelmira, so that model passes through every Orvel branch
// as well as its own mode-slot handling.
bool CDDCMonitor_LCDSefnaSeries::IsOrvelSeries()
{
    const QString name = GetMonitorModelName();
    return name.startsWith(QLatin1String("Orvel"), Qt::CaseInsensitive)
        || name.startsWith(QLatin1String("Pryle"), Qt::CaseInsensitive);
}

// The first call asks the monitor and puts all three software gains at full scale; later calls
// return the kept value without asking again.
unsigned int CDDCMonitor_LCDSefnaSeries::GetLUTHeight()
{
    if (!m_fullScaleCached) {
        // Set before the read, so that a call arriving here during tableFullScale returns at once
        // instead of starting a second read.
        m_fullScaleCached = true;
        m_fullScale = tableFullScale(*this);
        for (unsigned int &gain : m_softwareGain)
            gain = m_fullScale;
    }
    return m_fullScale;
}

unsigned int CDDCMonitor_LCDSefnaSeries::chunkRetryDelay()
{
    return IsOrvelSeries() ? kOrvelChunkDelayMs : 0;
}

int CDDCMonitor_LCDSefnaSeries::GetLUTSize(unsigned int *size)
{
    *size = kTableSize;
    return 0;
}

// The kept gain is reported only while the last recorded gamma mode is the programmable one. In
// any other mode the current value equals the maximum, whatever m_softwareGain holds.
int CDDCMonitor_LCDSefnaSeries::softwareGain(unsigned int channel, unsigned int *current,
                                             unsigned int *maximum)
{
    // The full scale first: its first read sets every software gain.
    const unsigned int fullScale = GetLUTHeight();
    *current = m_lastGammaMode == kGammaModeProgrammable ? m_softwareGain[channel] : fullScale;
    *maximum = fullScale;
    return 0;
}

int CDDCMonitor_LCDSefnaSeries::GetRedGain(unsigned int *current, unsigned int *maximum)
{
    return softwareGain(0, current, maximum);
}

int CDDCMonitor_LCDSefnaSeries::GetGreenGain(unsigned int *current, unsigned int *maximum)
{
    return softwareGain(1, current, maximum);
}

int CDDCMonitor_LCDSefnaSeries::GetBlueGain(unsigned int *current, unsigned int *maximum)
{
    return softwareGain(2, current, maximum);
}

// Keeps the gain and writes it into the last 16 entries of the channel's part of the table,
// leaving the entries below as they are. Without a control object the gain is still kept, but
// kNoControlObject is returned.
int CDDCMonitor_LCDSefnaSeries::setSoftwareGain(unsigned int channel, unsigned int value)
{
    const unsigned int retryDelay = chunkRetryDelay();
    unsigned int size = 0;
    (void)GetLUTSize(&size);
    // The full scale is read before a gain is kept, so that its first read
    // cannot overwrite the gain later.
    if (hasControl())
        (void)GetLUTHeight();
    m_softwareGain[channel] = value;
    if (!hasControl())
        return kNoControlObject;

    // The end of the channel less 16. With 768 entries in three channels, channel 1 would end at 2
    // * 768 / 3 = 512 and its gain would start at entry 496.
    const unsigned int start = (channel + 1) * size / kChannels - kGainEntries;
    std::array<std::uint32_t, kGainEntries> values;
    values.fill(value);
    // Runs at most twice. If a 16-entry write fails, the second pass starts again from k = 0 with
    // four chunks of 4, and a failure there is final. The flag outlasts the call, so later gains
    // begin with the small chunks.
    for (;;) {
        const unsigned int chunk = m_reducedLUTChunks ? kReducedChunk : kChunk;
        int rc = 0;
        for (unsigned int k = 0; k < kGainEntries && rc == 0; k += chunk)
            rc = m_ddcControl->GammaTableWriteChunkVerifyAndRetry(&values[k], start + k, chunk,
                                                                  retryDelay);
        if (rc == 0)
            break;
        if (chunk == kReducedChunk)
            return rc;
        // The link does not carry 16 entries reliably: small chunks from now on.
        m_reducedLUTChunks = true;
    }
    // The Orvel series needs a refresh after the entries are written, and its result becomes the
    // result of the whole call.
    return IsOrvelSeries() ? RefreshGammaTable() : 0;
}

int CDDCMonitor_LCDSefnaSeries::SetRedGain(unsigned int *value)
{
    return setSoftwareGain(0, *value);
}

int CDDCMonitor_LCDSefnaSeries::SetGreenGain(unsigned int *value)
{
    return setSoftwareGain(1, *value);
}

int CDDCMonitor_LCDSefnaSeries::SetBlueGain(unsigned int *value)
{
    return setSoftwareGain(2, *value);
}

// Changes only the kept gains; the table in the monitor stays as it is until the next write.
int CDDCMonitor_LCDSefnaSeries::InitLUTUsingRGBGainValues()
{
    const unsigned int fullScale = GetLUTHeight();
    for (unsigned int &gain : m_softwareGain)
        gain = fullScale;
    return 0;
}

int CDDCMonitor_LCDSefnaSeries::SetGammaMode(unsigned int *value)
{
    return setGammaModeRecorded(*this, value, m_lastGammaMode);
}

int CDDCMonitor_LCDSefnaSeries::SetOSDLock(unsigned int level)
{
    return setOsdLock(*this, level, kOsdLockOrder);
}

int CDDCMonitor_LCDSefnaSeries::GetDisplayStablizationTime(double luminance)
{
    return stabilisationTime(luminance, kStabilisation);
}

// The wait of 5 seconds follows a failed adjustment too, and the base's result is returned after
// it.
int CDDCMonitor_LCDSefnaSeries::PerformAutoContrast()
{
    const int rc = CDDCMonitor::PerformAutoContrast();
    WaitMS(kAutoContrastWaitMs);
    return rc;
}

bool CDDCMonitor_LCDSefnaSeries::MonitorHasRGBGainControlsInNativeGammaMode()
{
    return false;
}

bool CDDCMonitor_LCDSefnaSeries::MonitorAlwaysUsesLUTs()
{
    return true;
}

bool CDDCMonitor_LCDSefnaSeries::MonitorSupportsColorAdjustmentInNativeGammaMode()
{
    return false;
}

CDDCMonitor::typeColorGamutAdjustability CDDCMonitor_LCDSefnaSeries::GetSupportedColorGamutMode()
{
    return IsOrvelSeries() ? kNoGamutChoice : kNativeAndSRGBOnly;
}

// Ends in native gamma mode. SetGammaMode is given m_lastGammaMode to record into, and outside
// programmable mode the gain getters report full scale.
int CDDCMonitor_LCDSefnaSeries::ResetMonitorToKnownState()
{
    if (const int rc = presetAndFullBrightness(*this); rc != 0)
        return rc;
    if (const int rc = halfContrast(*this); rc != 0)
        return rc;
    unsigned int mode = kGammaModeNative;
    return SetGammaMode(&mode);
}

// sRGB and Native targets are marked out because SetToAdjustValue restores them without going
// through restoreThroughTable.
bool CDDCMonitor_LCDSefnaSeries::CanCreateCalibration(CAdjustValue *result, CTargetValue *target)
{
    return canRestoreCalibration(result, isSRGBTarget(target) || isNativeTarget(target));
}

int CDDCMonitor_LCDSefnaSeries::SetGammaTable(std::vector<unsigned int> &table)
{
    const unsigned int retryDelay = chunkRetryDelay();
    return uploadInProgrammableMode(
        *this, [&] { return WriteGammaTableData(table, retryDelay); }, IsOrvelSeries());
}

// Native here means a straight line in programmable mode, not the monitor's native gamma mode that
// ResetMonitorToKnownState selects.
int CDDCMonitor_LCDSefnaSeries::SetGammaToNative()
{
    return SetMonitorToLinearLUT(false);
}

// Where the monitor can reset its programmable gamma, the mode change with that reset is the whole
// job and no table is sent. Otherwise a straight table to full scale is uploaded. The argument
// makes no difference.
int CDDCMonitor_LCDSefnaSeries::SetMonitorToLinearLUT(bool)
{
    const bool reset = IsResetProgrammableGammaSupported();
    if (const int rc = programmableMode(*this, reset); rc != 0 || reset)
        return rc;
    const unsigned int fullScale = GetLUTHeight();
    std::vector<unsigned int> table;
    (void)linearTable(kChannelEntries, {fullScale, fullScale, fullScale}, table);
    return SetGammaTable(table);
}

// Asks for no reset, even where one is supported, because the lines must end at the kept gains and
// not at full scale.
int CDDCMonitor_LCDSefnaSeries::SetMonitorToLinearLUTUsingRGBGains()
{
    if (const int rc = programmableMode(*this, false); rc != 0)
        return rc;
    std::vector<unsigned int> table;
    (void)linearTable(kChannelEntries, {m_softwareGain[0], m_softwareGain[1], m_softwareGain[2]},
                      table);
    return SetGammaTable(table);
}

// Takes the same branch as SetMonitorToLinearLUT: 2 steps with a reset, else one per 16 entries
// plus 8, so 768 entries would give 48 + 8 = 56.
int CDDCMonitor_LCDSefnaSeries::GetSetMonitorToLinearLUTSteps(bool)
{
    if (IsResetProgrammableGammaSupported())
        return int(kResetLinearSteps);
    unsigned int size = 0;
    (void)GetLUTSize(&size);
    return int(size / kEntriesPerStep + kLinearSteps);
}

int CDDCMonitor_LCDSefnaSeries::CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *,
                                                       std::vector<unsigned int> &table)
{
    const unsigned int fullScale = GetLUTHeight();
    // The gains come from the stored result, not from m_softwareGain, so a check computes the same
    // table whatever gain was set last.
    const ChannelValues gains = storedGains(result);
    const ChannelValues scales = {scaleFactor(gains[0], fullScale),
                                  scaleFactor(gains[1], fullScale),
                                  scaleFactor(gains[2], fullScale)};
    return scaledCorrectionTable(result, kChannelEntries, scales, table);
}

// Only a failed preset stops the set-up. The three writes after it are optional, and each reports
// its step even when the monitor refuses it.
int CDDCMonitor_LCDSefnaSeries::ConfigureMonitorControlsForsRGBMode()
{
    unsigned int preset = kSRGBPreset;
    if (const int rc = SetColorPreset(&preset); rc != 0)
        return rc;
    (void)setVCPValue(kVcp254, 0);
    reportStep(*this);
    (void)setVCPValue(kVcp233, 1);
    reportStep(*this);
    (void)halfOfMaximumWhenReadable(*this, kVcp257);
    reportStep(*this);
    return 0;
}

int CDDCMonitor_LCDSefnaSeries::clearOrvelF9()
{
    unsigned int value = 0;
    unsigned int maximum = 0;
    // Preset 1 is selected only when 0x233 can be read and holds 0. A failed read or a failed
    // preset does not keep 0xF9 from being cleared.
    if (GetVCP(kVcp233, &value, &maximum) == 0 && value == 0) {
        unsigned int preset = kSRGBPreset;
        (void)SetColorPreset(&preset);
    }
    if (const int rc = setVCPValue(kVcpOrvelF9, 0); !writtenOrUnsupported(rc))
        return rc;
    WaitMS(kModeWriteWaitMs);
    return 0;
}

int CDDCMonitor_LCDSefnaSeries::enableOrvelModes()
{
    if (const int rc = setVCPValue(kVcpOrvelMode, 1); !writtenOrUnsupported(rc))
        return rc;
    WaitMS(kModeWriteWaitMs);
    if (const int rc = setVCPValue(kVcpOrvelFeature, 1); rc != 0)
        return rc;
    WaitMS(kModeWriteWaitMs);
    return 0;
}

// IsAdjustedToSettings later expects exactly these values, 1 in 0x233 and 0 in 0x254, so a change
// here has to be made there too.
int CDDCMonitor_LCDSefnaSeries::setModeControls()
{
    if (const int rc = setVCPValue(kVcp233, 1); rc != 0)
        return rc;
    reportStep(*this);
    WaitMS(kModeWriteWaitMs);
    if (const int rc = setVCPValue(kVcp254, 0); rc != 0)
        return rc;
    reportStep(*this);
    WaitMS(kModeWriteWaitMs);
    return 0;
}

int CDDCMonitor_LCDSefnaSeries::ConfigureMonitorControlsForCalibration(CTargetValue *)
{
    if (IsOrvelSeries()) {
        if (const int rc = enableOrvelModes(); rc != 0)
            return rc;
        (void)setVCPValue(kVcpModeCode, kCalibrationModeCode);
        if (const int rc = clearOrvelF9(); rc != 0)
            return rc;
    }
    WaitMS(kModeWriteWaitMs);
    if (const int rc = setModeControls(); rc != 0)
        return rc;
    if (const int rc = halfOfMaximumWhenReadable(*this, kVcp257); rc != 0)
        return rc;
    (void)SaveCurrentSettings();
    reportStep(*this);
    return 0;
}

// A monitor without the mode code counts as ready, and one already at 1 is left alone; in both
// cases nothing is marked for restoring.
int CDDCMonitor_LCDSefnaSeries::PreConfigureMonitorControlsForCalibration()
{
    unsigned int value = 0;
    unsigned int maximum = 0;
    if (const int rc = GetVCP(kVcpModeCode, &value, &maximum); rc != 0)
        return rc == kNotSupported ? 0 : rc;
    if (value == kCalibrationModeCode)
        return 0;
    // Kept before the write, so that PostCalibrationConfigureMonitorControls puts the old code
    // back even if the write reports an error.
    m_savedModeCode = value;
    m_modeCodeChanged = true;
    return setVCPValue(kVcpModeCode, kCalibrationModeCode);
}

int CDDCMonitor_LCDSefnaSeries::PostCalibrationConfigureMonitorControls(bool calibrated,
                                                                        CAdjustValue result)
{
    if (!m_modeCodeChanged)
        return 0;
    unsigned int currentSlot = 0;
    unsigned int lastSlot = 0;
    int rc = 0;
    // The slot read comes last in the condition, so other models and failed calibrations never
    // query it. Its maximum serves as the number of the last slot.
    if (calibrated && result.valid
        && GetMonitorModelName().startsWith(QLatin1String("Orvelmira"), Qt::CaseInsensitive)
        && GetVCP(kVcpModeSlot, &currentSlot, &lastSlot) == 0) {
        rc = setVCPValue(kVcpModeCode, m_savedModeCode);
        if (lastSlot > 1) {
            // Every mode slot of the Orvelmira gets the calibrated controls.
            for (unsigned int i = 2; i <= lastSlot; ++i) {
                (void)setVCPValue(kVcpModeSlot, i);
                // The setters take pointers to plain variables, so fresh copies in each pass give
                // every slot the values of the result.
                unsigned int preset = result.colorPresetNumber;
                unsigned int brightness = result.brightness;
                unsigned int contrast = result.contrast;
                (void)SetColorPreset(&preset);
                (void)SetBrightness(&brightness);
                (void)SetContrast(&contrast);
                (void)halfOfMaximumWhenReadable(*this, kVcp257);
            }
            // Goes back to the slot that was selected before the loop. With lastSlot 3 the loop
            // has visited slots 2 and 3.
            rc = setVCPValue(kVcpModeSlot, currentSlot);
        }
    } else {
        rc = setVCPValue(kVcpModeCode, m_savedModeCode);
    }
    if (rc == 0)
        (void)SaveCurrentSettings();
    return rc;
}

int CDDCMonitor_LCDSefnaSeries::SetToAdjustValue(CAdjustValue *result, CTargetValue *target)
{
    unsigned int size = 0;
    (void)GetLUTSize(&size);
    const bool sRGB = isSRGBTarget(target);
    // A table of 768 entries would announce 48 + 16 = 64 steps; an sRGB restore writes no table
    // and announces 13.
    announceSteps(*this, sRGB ? kSRGBRestoreSteps : size / kEntriesPerStep + kRestoreSteps);
    if (const int rc = BeginColorAdjustment(); rc != 0)
        return rc;
    reportStep(*this);
    const bool orvel = IsOrvelSeries();
    // Has to come before the stored preset is selected, because clearOrvelF9 may switch to preset
    // 1.
    if (orvel) {
        if (const int rc = clearOrvelF9(); rc != 0)
            return rc;
    }
    unsigned int preset = result->colorPresetNumber;
    if (const int rc = SetColorPreset(&preset); rc != 0)
        return rc;
    reportStep(*this);
    WaitMS(kModeWriteWaitMs);
    if (orvel) {
        if (const int rc = enableOrvelModes(); rc != 0)
            return rc;
    }
    reportStep(*this);
    if (const int rc = setModeControls(); rc != 0)
        return rc;
    unsigned int brightness = result->brightness;
    if (const int rc = SetBrightness(&brightness); rc != 0)
        return rc;
    reportStep(*this);
    unsigned int contrast = result->contrast;
    if (const int rc = SetContrast(&contrast); rc != 0)
        return rc;
    reportStep(*this);
    if (const int rc = halfOfMaximumWhenReadable(*this, kVcp257); rc != 0)
        return rc;

    // An sRGB restore is finished once the controls are set; the gamma table is written for other
    // targets only.
    if (!sRGB) {
        if (isNativeTarget(target)) {
            // The full scale is read before the gains are kept, so that its
            // first read cannot overwrite them later.
            (void)GetLUTHeight();
            const ChannelValues gains = storedGains(result);
            for (unsigned int c = 0; c < kChannels; ++c)
                m_softwareGain[c] = gains[c];
            if (const int rc = SetMonitorToLinearLUTUsingRGBGains(); rc != 0)
                return rc;
            reportStep(*this);
            // A Native restore uses straight lines to the gains, so the result's correction curves
            // play no part in it.
            dropCorrectionCurves(*result);
        } else if (const int rc = restoreThroughTable(*this, result, target,
                                                      ResponsesCheck::BeforeTargetCurve);
                   rc != 0) {
            return rc;
        }
    }
    return endAdjustmentAndSave(*this);
}

// Goes from the controls to the table and stops at the first mismatch, keeping a failed read
// (kCheckReadFailed) apart from a value that differs (kCheckDiffers).
int CDDCMonitor_LCDSefnaSeries::IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target)
{
    announceSteps(*this, kCheckSteps);
    if (IsOrvelSeries()) {
        // A monitor without 0xF9 counts as holding 0 there.
        unsigned int value = 0;
        const int rc = GetVCP(kVcpOrvelF9, &value);
        if (rc != 0 && rc != kNotSupported)
            return kCheckReadFailed;
        if (rc == 0 && value != 0)
            return kCheckDiffers;
    }
    reportStep(*this);
    if (const int rc = controlsMatch(*this,
                                     {
                                         {&CDDCMonitor::GetColorPreset, result->colorPresetNumber},
                                         {&CDDCMonitor::GetBrightness, result->brightness},
                                         {&CDDCMonitor::GetContrast, result->contrast},
                                     });
        rc != kCheckMatches)
        return rc;
    if (const int rc = vcpMatches(*this, kVcp233, 1); rc != kCheckMatches)
        return rc;
    if (const int rc = vcpMatches(*this, kVcp254, 0); rc != kCheckMatches)
        return rc;
    reportStep(*this);
    if (isSRGBTarget(target))
        return kCheckMatches;

    unsigned int mode = 0;
    unsigned int maximum = 0;
    if (GetGammaMode(&mode, &maximum) != 0)
        return kCheckReadFailed;
    reportStep(*this);
    // A Native target needs no table comparison, so its check ends once the gamma mode could be
    // read.
    if (isNativeTarget(target))
        return kCheckMatches;
    if (mode != kGammaModeProgrammable)
        return kCheckDiffers;
    // The expected table is computed from the curves in the result, so the target curve must be
    // rebuilt before CalculateCorrectionLUT runs.
    rebuildTargetCurve(result, target);
    std::vector<unsigned int> table;
    if (CalculateCorrectionLUT(result, target, table) != 0)
        return kCheckReadFailed;
    return VerifyGammaTableData(table);
}
