/*
 * Drives monitors whose white balance lies either in their gain controls or in numbers this object
 * keeps and works into the gamma table. The RGB gain operation mode decides which: the gain
 * getters and setters, and the correction table, look at it on each call, so it has to be set
 * before them. SetToAdjustValue writes a stored result to the monitor in a fixed order and stops
 * at the first failure it tests for; IsAdjustedToSettings later reads the same controls back and
 * compares. The software gains live only in this object, so both reload them from the stored
 * result when its mode is 1.
 */
#include "display/models/lcd_vindel_series_auto_luminance.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "display/display_types.h"
#include "display/models/model_support.h"
#include "display/models/vindel_family.h"

#include <cstdint>

using namespace lumenvale;
using namespace lumenvale::models;
using namespace lumenvale::models::vindel_auto_luminance;

namespace {

// Models whose serial number ends in "J" have no auto luminance.
constexpr CodeRun kSerialRuleCodes[] = {{kyvEdidCode(0x2311), kyvEdidCode(0x2316), 1}};
// Models that offer the native and the sRGB gamut only.
constexpr CodeRun kNativeAndSRGBCodes[] = {
    {kyvEdidCode(0x2311), kyvEdidCode(0x2313), 1},
    {kyvEdidCode(0x2317), kyvEdidCode(0x2318), 1},
    {kyvEdidCode(0x2319), kyvEdidCode(0x231A), 1},
};
// Models whose brightness reads this maximum while auto luminance runs: their
// brightness says nothing then, and a check writes 0 to it.
constexpr CodeRun kAutoBrightnessCodes[] = {{kyvEdidCode(0x2319), kyvEdidCode(0x231A), 1}};
// Compared with the maximum that GetBrightness reports, not with the current brightness.
constexpr unsigned int kAutoBrightnessMaximum = 65501;

// Both the number of entries a software gain fills and the shortest channel that setSoftwareGain
// accepts.
constexpr unsigned int kChunk = 16;

constexpr int kRestoreStepsSRGB = 17;
constexpr int kRestoreStepsNative = 18;
constexpr int kRestoreSteps = 21;
constexpr int kCheckSteps = 11;

constexpr unsigned int kSRGBPreset = 1;

} // namespace

CDDCMonitor_LCDVindelSeriesAutoLuminance::CDDCMonitor_LCDVindelSeriesAutoLuminance()
{
    // The settle delays are the series' own.
}

CDDCMonitor_LCDVindelSeriesAutoLuminance::~CDDCMonitor_LCDVindelSeriesAutoLuminance() = default;

// --- software gains -----------------------------------------------------------

int CDDCMonitor_LCDVindelSeriesAutoLuminance::getGain(Channel channel, unsigned int *current,
                                                      unsigned int *maximum)
{
    *current = m_softwareGain[channel];
    *maximum = m_softwareGainMaximum[channel];
    // Answered from memory without asking the monitor, so it cannot fail. The maximum reads 0
    // until InitLUTUsingRGBGainValues has run, because nothing else sets it.
    return 0;
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::GetRedGain(unsigned int *current,
                                                         unsigned int *maximum)
{
    // With the mode at 0 the call goes on to the monitor's own gain control; any other mode
    // answers from the software gain. The other five gain accessors branch the same way.
    if (!softwareGains())
        return CDDCMonitor_LCDVindelSeries::GetRedGain(current, maximum);
    return getGain(kRed, current, maximum);
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::GetGreenGain(unsigned int *current,
                                                           unsigned int *maximum)
{
    if (!softwareGains())
        return CDDCMonitor_LCDVindelSeries::GetGreenGain(current, maximum);
    return getGain(kGreen, current, maximum);
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::GetBlueGain(unsigned int *current,
                                                          unsigned int *maximum)
{
    if (!softwareGains())
        return CDDCMonitor_LCDVindelSeries::GetBlueGain(current, maximum);
    return getGain(kBlue, current, maximum);
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::setSoftwareGain(Channel channel, unsigned int value)
{
    unsigned int size = 0;
    // The result is held back rather than tested at once: if the channel turns out too short, a
    // failed size read is reported as itself, and only a successful one becomes kBadArgument.
    const int sizeRc = GetLUTSize(&size);
    // Kept before anything is written, so later reads and correction tables use the new value
    // whatever the write returns.
    m_softwareGain[channel] = value;
    if (!hasControl())
        return kNoControlObject;
    const unsigned int n = size / 3;
    // Without a table of at least 16 entries a channel there is no top to
    // write to.
    if (n < kChunk)
        return sizeRc != 0 ? sizeRc : kBadArgument;
    std::uint32_t chunk[kChunk];
    for (std::uint32_t &v : chunk)
        v = value;
    // The offset counts from the channel's fixed start, not from the end of the previous channel.
    // With 768 entries n is 256, so green starts at 256 - 16 + 1 * 0x400 = 1264 and fills entries
    // 1264 to 1279.
    const int rc = m_ddcControl->GammaTableWriteChunkVerifyAndRetry(
        chunk, n - kChunk + channel * kChannelStride, kChunk, 0);
    if (rc != 0)
        return rc;
    return RefreshGammaTable();
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::SetRedGain(unsigned int *value)
{
    if (!softwareGains())
        return CDDCMonitor_LCDVindelSeries::SetRedGain(value);
    return setSoftwareGain(kRed, *value);
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::SetGreenGain(unsigned int *value)
{
    if (!softwareGains())
        return CDDCMonitor_LCDVindelSeries::SetGreenGain(value);
    return setSoftwareGain(kGreen, *value);
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::SetBlueGain(unsigned int *value)
{
    if (!softwareGains())
        return CDDCMonitor_LCDVindelSeries::SetBlueGain(value);
    return setSoftwareGain(kBlue, *value);
}

void CDDCMonitor_LCDVindelSeriesAutoLuminance::takeSoftwareGains(const CAdjustValue &result)
{
    // Changes this object only: no table entry is written and the maxima stay as they are. The
    // gains reach the monitor with the next table calculated from them.
    m_softwareGain[kRed] = result.gainRed;
    m_softwareGain[kGreen] = result.gainGreen;
    m_softwareGain[kBlue] = result.gainBlue;
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::InitLUTUsingRGBGainValues()
{
    // Gain and maximum start equal, so all three channels are unattenuated until a gain is set.
    // The table itself is not uploaded here; SetMonitorToLinearLUTUsingRGBGains does that.
    const unsigned int fullScale = tableFullScale(*this);
    for (int c = 0; c < 3; ++c)
        m_softwareGain[c] = m_softwareGainMaximum[c] = fullScale;
    return 0;
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::SetMonitorToLinearLUTUsingRGBGains()
{
    unsigned int size = 0;
    (void)GetLUTSize(&size);
    const unsigned int n = size / 3;
    // A line needs two entries a channel; nothing is written else.
    if (n < 2)
        return kBadArgument;
    // Only a table of 256 entries a channel needs this preparation. The programmable gamma mode
    // must be accepted first, whereas the result of the following control write is ignored; the
    // wait comes before the upload.
    if (size == kSmallTableSize) {
        unsigned int mode = kGammaModeProgrammable;
        if (const int rc = SetGammaMode(&mode); rc != 0)
            return rc;
        reportStep(*this);
        (void)setVCPValue(vindel::kVcpSmallTable, 1);
        WaitMS(500);
    }
    std::vector<unsigned int> table(3 * std::size_t(n));
    for (unsigned int c = 0; c < 3; ++c) {
        // Each channel is a ramp from 0 to exactly its gain, rounded down between. With n = 256
        // and a gain of 65535, entry 128 is 128 * 65535 / 255 = 32896 and entry 255 is 65535. The
        // product is formed in 32 bits before the division; for 1024 entries and that gain it
        // peaks at 1023 * 65535 = 67042305, well within range.
        for (unsigned int i = 0; i < n; ++i)
            table[c * n + i] = std::uint32_t(i * m_softwareGain[c]) / (n - 1);
    }
    // The channels are handed over back to back, n entries each, not at the 0x400 spacing that
    // setSoftwareGain uses.
    return CDDCMonitor_LCDVindelSeries::SetGammaTable(table);
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::CalculateCorrectionLUT(
    CAdjustValue *result, CTargetValue *, std::vector<unsigned int> &table)
{
    unsigned int size = 0;
    (void)GetLUTSize(&size);
    const unsigned int n = size / 3;
    if (n < 2)
        return kBadArgument;
    // The gain controls stay as they are: the software gains, or the full
    // scale, carry the white balance.
    double scale[3];
    // The mode is read now, not taken from the stored result, so a caller must have set both the
    // mode and the software gains before asking for a table.
    if (softwareGains()) {
        for (int c = 0; c < 3; ++c)
            scale[c] = m_softwareGain[c];
    } else {
        const unsigned int fullScale = tableFullScale(*this);
        for (double &s : scale)
            s = fullScale;
    }
    table = correctionTable(*result, n, scale);
    return 0;
}

// --- features -----------------------------------------------------------------

int CDDCMonitor_LCDVindelSeriesAutoLuminance::SetAutoLumianceMode(unsigned int mode)
{
    return setAutoLuminanceMode(*this, mode);
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::GetAutoLumianceMode(unsigned int *mode)
{
    return getAutoLuminanceMode(*this, mode);
}

// For the listed models a serial number such as "123j" settles the answer without asking the
// monitor, as case is ignored. Otherwise the feature counts as present if its control can be read,
// whatever value it holds.
bool CDDCMonitor_LCDVindelSeriesAutoLuminance::IsAutoLumianceModeSupported()
{
    if (monitorCodeListed(*this, kSerialRuleCodes)
        && GetMonitorSerialNumber().endsWith(QLatin1Char('J'), Qt::CaseInsensitive))
        return false;
    unsigned int mode = 0;
    return GetVCP(kVcpAutoLuminance, &mode) == 0;
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::PerformAutoContrast()
{
    return performAutoContrast(*this);
}

bool CDDCMonitor_LCDVindelSeriesAutoLuminance::MonitorNeedsLinearLUTsSendingInAutoLuminanceMode()
{
    return true;
}

CDDCMonitor::typeColorGamutAdjustability
CDDCMonitor_LCDVindelSeriesAutoLuminance::GetSupportedColorGamutMode()
{
    return monitorCodeListed(*this, kNativeAndSRGBCodes) ? kNativeAndSRGBOnly : kNoGamutChoice;
}

bool CDDCMonitor_LCDVindelSeriesAutoLuminance::CanCreateCalibration(CAdjustValue *result,
                                                                    CTargetValue *target)
{
    return canCreateCalibration(*result, *target);
}

// --- set-up, restore and check ---------------------------------------------------

int CDDCMonitor_LCDVindelSeriesAutoLuminance::ConfigureMonitorControlsForsRGBMode()
{
    unsigned int preset = kSRGBPreset;
    // A refused preset ends the set-up before any other control is touched. The steps after it
    // return nothing that is looked at, so from there on the result is 0.
    if (const int rc = SetColorPreset(&preset); rc != 0)
        return rc;
    setGamutMode(*this, true);
    prepareInputControls();
    zeroBlackLevels(*this, true);
    settleAutoLuminanceMode(*this);
    reportStep(*this);
    return 0;
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::ConfigureMonitorControlsForCalibration(CTargetValue *)
{
    setGamutMode(*this, false);
    prepareInputControls();
    zeroBlackLevels(*this, false);
    settleAutoLuminanceMode(*this);
    return 0;
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::SetToAdjustValue(CAdjustValue *result,
                                                               CTargetValue *target)
{
    const bool sRGB = isSRGB(target);
    announceSteps(*this,
                  sRGB                   ? kRestoreStepsSRGB
                      : isNative(target) ? kRestoreStepsNative
                                         : kRestoreSteps);
    unsigned int size = 0;
    // A table size that cannot be read ends the restore before the colour adjustment begins.
    if (const int rc = GetLUTSize(&size); rc != 0)
        return rc;
    // The stored mode, sign-extended: any value but 0 means software gains.
    (void)SetRGBGainOperationMode(
        static_cast<unsigned int>(int(result->GetRGBGainOperationMode())));
    if (const int rc = BeginColorAdjustment(); rc != 0)
        return rc;
    reportStep(*this);
    unsigned int value = result->colorPresetNumber;
    if (const int rc = SetColorPreset(&value); rc != 0)
        return rc;
    reportStep(*this);
    if (const int rc = restoreAutoLuminanceMode(*this, *result); rc != 0)
        return rc;
    setGamutMode(*this, sRGB);
    reportStep(*this);
    if (const int rc = setBrightnessAndContrast(*result); rc != 0)
        return rc;

    // For an sRGB target the gains, the gamma mode and the table are left alone; only preset, auto
    // luminance, gamut, brightness and contrast are restored.
    if (!sRGB) {
        // The mode goes to 0 for a moment because this class's gain setters would otherwise fill
        // table entries instead of moving the controls. The stored gains and mode 1 must be in
        // place again before restoreThroughTable below, since the correction table is scaled by
        // them.
        if (result->GetRGBGainOperationMode() == 1) {
            // The gain controls at their maxima, the white balance in software.
            (void)SetRGBGainOperationMode(0);
            if (const int rc = SetMaximumRGBGain(); rc != 0)
                return rc;
            for (int i = 0; i < 3; ++i)
                reportStep(*this);
            takeSoftwareGains(*result);
            (void)SetRGBGainOperationMode(1);
        } else {
            // No step after blue is asked for, because the reportStep that follows both branches
            // covers it.
            if (const int rc = setGains(*result, false); rc != 0)
                return rc;
        }
        reportStep(*this);
        if (isNative(target)) {
            if (const int rc = restoreNativeResponse(*result); rc != 0)
                return rc;
        } else if (const int rc = restoreThroughTable(result, target); rc != 0) {
            return rc;
        }
    }

    if (const int rc = EndColorAdjustment(); rc != 0)
        return rc;
    reportStep(*this);
    return finishRestore(*this);
}

int CDDCMonitor_LCDVindelSeriesAutoLuminance::IsAdjustedToSettings(CAdjustValue *result,
                                                                   CTargetValue *target)
{
    // The check answers 1 for a match, 0 for the first difference and -1 when a control cannot be
    // read. It is not a pure read: it sets the gain mode and the gamut mode, and may write the
    // brightness at its end.
    constexpr int kReadFailed = -1;
    announceSteps(*this, kCheckSteps);
    (void)SetRGBGainOperationMode(
        static_cast<unsigned int>(int(result->GetRGBGainOperationMode())));
    const bool sRGB = isSRGB(target);
    // The gamut mode is put right even when the check then finds a difference.
    setGamutMode(*this, sRGB);
    reportStep(*this);

    unsigned int current = 0;
    unsigned int maximum = 0;
    if (GetColorPreset(&current, &maximum) != 0)
        return kReadFailed;
    if (current != result->colorPresetNumber)
        return 0;
    reportStep(*this);

    if (GetBrightness(&current, &maximum) != 0)
        return kReadFailed;
    // Worked out here because the next read overwrites the maximum. Both conditions must hold: a
    // listed model with another maximum still has its brightness compared, and so does an unlisted
    // model that reports 65501.
    const bool brightnessFollowsLight =
        monitorCodeListed(*this, kAutoBrightnessCodes) && maximum == kAutoBrightnessMaximum;
    if (!brightnessFollowsLight && current != result->brightness)
        return 0;
    reportStep(*this);

    if (GetContrast(&current, &maximum) != 0)
        return kReadFailed;
    if (current != result->contrast)
        return 0;
    reportStep(*this);

    if (!sRGB) {
        const unsigned int gains[3] = {result->gainRed, result->gainGreen, result->gainBlue};
        // In this mode the gain getters would return the very values just taken from the result,
        // so the comparison would prove nothing. The controls are therefore read directly, and
        // each must stand at the maximum it reports.
        if (GetRGBGainOperationMode() == 1) {
            takeSoftwareGains(*result);
            // The gain controls themselves stand at their maxima.
            const unsigned int codes[3] = {kVcpRedGain, kVcpGreenGain, kVcpBlueGain};
            for (int c = 0; c < 3; ++c) {
                if (GetVCP(codes[c], &current, &maximum) != 0)
                    return kReadFailed;
                if (current != maximum)
                    return 0;
                if (c < 2)
                    reportStep(*this);
            }
        } else {
            for (int c = 0; c < 3; ++c) {
                const int rc = c == 0 ? GetRedGain(&current, &maximum)
                    : c == 1          ? GetGreenGain(&current, &maximum)
                                      : GetBlueGain(&current, &maximum);
                if (rc != 0)
                    return kReadFailed;
                if (current != gains[c])
                    return 0;
                if (c < 2)
                    reportStep(*this);
            }
        }
        reportStep(*this);
        if (GetGammaMode(&current, &maximum) != 0)
            return kReadFailed;
        reportStep(*this);
        // Native targets must be found in the native gamma mode, other non-sRGB targets in the
        // programmable one. The table's contents are not compared.
        if (current != (isNative(target) ? kGammaModeNative : kGammaModeProgrammable))
            return 0;
        reportStep(*this);
    }

    if (const int inputs = inputControlsMatch(*this, false); inputs != 1)
        return inputs;
    // Without the feature there is no auto-luminance state to compare, so everything checked so
    // far decides.
    if (!IsAutoLumianceModeSupported())
        return 1;
    if (const int matches = autoLuminanceMatches(*this, *result); matches != 1)
        return matches;
    // Reached only once all comparisons have matched. A failed write turns the match into -1,
    // although nothing was found to differ.
    if (result->autoLuminanceState == CAdjustValue::AutoLuminanceUsed && brightnessFollowsLight) {
        // With auto luminance on these monitors want brightness 0.
        unsigned int zero = 0;
        if (SetBrightness(&zero) != 0)
            return kReadFailed;
    }
    return 1;
}
