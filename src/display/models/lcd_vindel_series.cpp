/*
 * Calibrates, restores and checks a monitor whose white balance lives either in its RGB gains
 * (native response) or in an uploaded table, with the gains then at their maxima. A restore sets
 * up the input controls, writes preset, brightness and contrast, then takes one of those two ways
 * and saves. On the table way the target curve is rebuilt, the correction table is computed from
 * it and the stored gains, and the upload writes it in chunks before refreshing and saving. Calls
 * run in a fixed order and stop at the first error that is looked at, while progress steps are
 * reported along the way.
 */
#include "display/models/lcd_vindel_series.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "colour/tone_curves.h"
#include "display/display_types.h"
#include "display/models/model_support.h"
#include "display/models/vindel_family.h"

#include <algorithm>
#include <cstdint>

using namespace lumenvale;
using namespace lumenvale::models;
using namespace lumenvale::models::vindel;

namespace {

constexpr unsigned int kKnownStatePreset = 8;
constexpr unsigned int kKnownStateGammaMode = 10;

// After VCP 0x2F9 := 1 the monitor needs this long before the table.
constexpr int kSmallTableWait = 500;

// Upload, read-back and the step count share this chunk size, so a change here moves all three
// together.
constexpr unsigned int kChunk = 16;
// The check reads 16 entries from this entry of each channel.
constexpr unsigned int kVerifyStart = 160;

// Three controls, three gains and the gamma mode give seven reports; three more at the end of a
// full match make ten.
constexpr int kIsAdjustedSteps = 10;
constexpr int kRestoreSteps = 14;
constexpr int kLinearTableOwnSteps = 5; // gamma mode, and the upload's own 4
// One step for the gamma mode and one for the monitor's own table reset, which replaces the
// upload.
constexpr int kResetTableSteps = 2;

// The monitors that count their power-on time in minutes in the EEPROM: one
// counter at 0x308, or (second list) one there and one at 0x3F8.
constexpr CodeRun kOneMinuteCounter[] = {
    {kyvEdidCode(0x2301), kyvEdidCode(0x2302), 1},
    {kyvEdidCode(0x2304), kyvEdidCode(0x2307), 1},
    {kyvEdidCode(0x2311), kyvEdidCode(0x2314), 1},
    {kyvEdidCode(0x2321), kyvEdidCode(0x2322), 1},
};
constexpr CodeRun kTwoMinuteCounters[] = {
    {kyvEdidCode(0x2308), kyvEdidCode(0x230D), 1},
    {kyvEdidCode(0x2315), kyvEdidCode(0x2316), 1},
};
constexpr unsigned int kMinutesAddress = 0x308;
constexpr unsigned int kSecondMinutesAddress = 0x3F8;
constexpr double kMinutesPerHour = 60.0;

// Settle times before measuring, by luminance (cd/m2), strictly above.
struct StabilisationStep
{
    double above;
    int ms;
};
// Rows must run from the highest luminance down, because the lookup takes the first row that the
// luminance exceeds.
constexpr StabilisationStep kStabilisation[] = {{100.0, 4000}, {80.0, 8000}, {60.0, 16000}};
constexpr int kDarkStabilisationMs = 20000;

bool isNative(const CTargetValue *target)
{
    return target->gammaType == CTargetValue::GammaNative;
}

} // namespace

CDDCMonitor_LCDVindelSeries::CDDCMonitor_LCDVindelSeries()
{
    m_saveSettingsDelay = 2000;
    m_saveGammaDelay = 3000;
    m_refreshGammaDelay = 1500;
    m_gainDelay = 500;
    m_presetDelay = 2000;
    m_gammaModeDelay = 2000;
    m_colorResetDelay = 2000;
}

CDDCMonitor_LCDVindelSeries::~CDDCMonitor_LCDVindelSeries() = default;

int CDDCMonitor_LCDVindelSeries::GetLUTSize(unsigned int *size)
{
    // The base read comes first and its failure is final, even on a monitor that offers 0x2F9; the
    // override below replaces just a size that was read.
    if (const int rc = CDDCMonitor::GetLUTSize(size); rc != 0)
        return rc;
    // A monitor that offers 0x2F9 takes 256 entries a channel, whatever its
    // capability string says; a failed read of it is no error.
    if (offersVcp(*this, kVcpSmallTable))
        *size = kSmallTableSize;
    return 0;
}

// Counts one step for each chunk that WriteGammaTableData sends, rounding a partial chunk up. 768
// entries give 256 a channel, 16 chunks, 48 steps; 300 entries give 100 a channel, 7 chunks with 4
// entries in the last, 21 steps.
unsigned int CDDCMonitor_LCDVindelSeries::tableUploadSteps(unsigned int entries)
{
    const unsigned int n = entries / 3;
    return 3 * ((n + kChunk - 1) / kChunk);
}

// Sends the three channels one after another and stops at the first refused chunk, so a failure
// can leave the monitor with part of the new table. The caller must already have selected the
// programmable gamma mode.
int CDDCMonitor_LCDVindelSeries::WriteGammaTableData(std::vector<unsigned int> &table)
{
    if (!hasControl())
        return kNoControlObject;
    const auto n = static_cast<unsigned int>(table.size() / 3);
    for (unsigned int c = 0; c < 3; ++c) {
        for (unsigned int o = 0; o < n; o += kChunk) {
            // The last chunk of a channel carries only what is left of it.
            const unsigned int count = std::min(kChunk, n - o);
            // The source is packed, n entries a channel, but the destination keeps a fixed stride,
            // so each channel starts at the same monitor address whatever the table size.
            const int rc = m_ddcControl->GammaTableWriteChunkVerifyAndRetry(
                &table[c * n + o], c * kChannelStride + o, count, 0);
            if (rc != 0)
                return rc;
            reportStep(*this);
        }
    }
    return 0;
}

// Makes a table current and keeps it: programmable mode, data, refresh, then the two saves. It
// reports four steps of its own besides the chunks, so 768 entries come to 48 + 4 = 52;
// kLinearTableOwnSteps relies on that four.
int CDDCMonitor_LCDVindelSeries::SetGammaTable(std::vector<unsigned int> &table)
{
    if (!hasControl())
        return kNoControlObject;
    unsigned int mode = kGammaModeProgrammable;
    if (const int rc = SetGammaMode(&mode); rc != 0)
        return rc;
    reportStep(*this);
    // The choice goes by the size of the table handed in, not by a new query. The write's result
    // is ignored, so a monitor that refuses 0x2F9 still gets its upload.
    if (table.size() == kSmallTableSize) {
        (void)setVCPValue(kVcpSmallTable, 1);
        WaitMS(kSmallTableWait);
    }
    if (const int rc = WriteGammaTableData(table); rc != 0)
        return rc;
    if (const int rc = RefreshGammaTable(); rc != 0)
        return rc;
    reportStep(*this);
    if (const int rc = SaveGammaTable(); rc != 0)
        return rc;
    reportStep(*this);
    if (const int rc = SaveCurrentSettings(); rc != 0)
        return rc;
    reportStep(*this);
    return 0;
}

// Returns 1 when the sampled entries match, 0 at the first difference, and the read's own code
// when a read fails. This is a sample, not a full comparison: with 256 entries a channel, entries
// 160 to 175 are compared.
int CDDCMonitor_LCDVindelSeries::VerifyGammaTableData(std::vector<unsigned int> table)
{
    if (!hasControl())
        return kNoControlObject;
    const auto n = static_cast<unsigned int>(table.size() / 3);
    for (unsigned int c = 0; c < 3; ++c) {
        std::uint32_t read[kChunk] = {};
        const int rc =
            m_ddcControl->GammaTableReadChunk(read, c * kChannelStride + kVerifyStart, kChunk);
        if (rc != 0)
            return rc;
        reportStep(*this);
        // Short channels end inside the sample; only their own entries count.
        for (unsigned int i = 0; i < kChunk && kVerifyStart + i < n; ++i) {
            if (read[i] != table[c * n + kVerifyStart + i])
                return 0;
        }
    }
    return 1;
}

// Turns the stored gains into the end value of each channel and builds the table from them. It
// also changes the monitor, since the gains are raised to their maxima here, so it is no pure
// calculation. The caller's table is replaced on success and left as it was on an error.
int CDDCMonitor_LCDVindelSeries::CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *,
                                                        std::vector<unsigned int> &table)
{
    unsigned int size = 0;
    (void)GetLUTSize(&size);
    const unsigned int n = size / 3;
    // A table needs two entries a channel at least; nothing is touched else.
    if (n < 2)
        return kBadArgument;

    // The gains go to their maxima on purpose: the white balance lives in the
    // table from here on.
    unsigned int maximum[3] = {};
    if (const int rc = SetMaximumRGBGain(&maximum[0], &maximum[1], &maximum[2]); rc != 0)
        return rc;
    // These maxima are divisors below; a zero would make the scale meaningless.
    if (maximum[0] == 0 || maximum[1] == 0 || maximum[2] == 0)
        return kBadArgument;
    const auto fullScale = static_cast<float>(tableFullScale(*this));
    const unsigned int gain[3] = {result->gainRed, result->gainGreen, result->gainBlue};
    double scale[3];
    for (int c = 0; c < 3; ++c) {
        // In single precision, as the monitor's own tools compute it.
        const float s = float(gain[c]) / float(maximum[c]) * fullScale + 0.5f;
        scale[c] = static_cast<double>(static_cast<unsigned int>(s));
    }
    table = correctionTable(*result, n, scale);
    return 0;
}

// Must choose between reset and upload by the same test as SetMonitorToLinearLUT, or the announced
// steps would not fit the work. An upload of 768 entries gives 48 + 5 = 53.
int CDDCMonitor_LCDVindelSeries::GetSetMonitorToLinearLUTSteps(bool force)
{
    if (!force && IsResetProgrammableGammaSupported())
        return kResetTableSteps;
    unsigned int size = 0;
    (void)GetLUTSize(&size);
    return int(tableUploadSteps(size)) + kLinearTableOwnSteps;
}

// Gives the table a straight line, through the monitor's own reset where that is supported, or by
// uploading one. Passing force takes the upload even when the reset exists.
int CDDCMonitor_LCDVindelSeries::SetMonitorToLinearLUT(bool force)
{
    const bool reset = !force && IsResetProgrammableGammaSupported();
    unsigned int n = 0;
    // The reset needs no table size, so it is read just for an upload. A size left at 0 by a
    // failed read ends the call before the gamma mode is touched.
    if (!reset) {
        unsigned int size = 0;
        (void)GetLUTSize(&size);
        n = size / 3;
        // A line needs two entries a channel; nothing is written else.
        if (n < 2)
            return kBadArgument;
    }
    unsigned int mode = kGammaModeProgrammable;
    if (const int rc = SetGammaMode(&mode); rc != 0)
        return rc;
    reportStep(*this);
    if (reset) {
        if (const int rc = ResetProgrammableGamma(); rc != 0)
            return rc;
        reportStep(*this);
        return 0;
    }
    const unsigned int fullScale = tableFullScale(*this);
    std::vector<unsigned int> table(3 * std::size_t(n));
    for (unsigned int i = 0; i < n; ++i) {
        // Multiplying before dividing keeps the precision, and n - 1 makes the last entry exactly
        // full scale. With 256 entries and full scale 1023, entry 128 is 130944 / 255 = 513 and
        // entry 255 is 1023.
        const std::uint32_t entry = std::uint32_t(i * fullScale) / (n - 1);
        table[i] = table[n + i] = table[2 * n + i] = entry;
    }
    // The qualified name bypasses virtual dispatch, so a subclass's own SetGammaTable is not used
    // for the line.
    return CDDCMonitor_LCDVindelSeries::SetGammaTable(table);
}

// The setters take a non-const pointer, so they get a local copy and the stored calibration stays
// unchanged.
int CDDCMonitor_LCDVindelSeries::setBrightnessAndContrast(const CAdjustValue &result)
{
    unsigned int value = result.brightness;
    if (const int rc = SetBrightness(&value); rc != 0)
        return rc;
    reportStep(*this);
    value = result.contrast;
    if (const int rc = SetContrast(&value); rc != 0)
        return rc;
    reportStep(*this);
    return 0;
}

// Changes the caller's result as well as the monitor: the correction curves are dropped because a
// native response uses no table.
int CDDCMonitor_LCDVindelSeries::restoreNativeResponse(CAdjustValue &result)
{
    dropCorrectionCurves(result);
    unsigned int mode = kGammaModeNative;
    if (const int rc = SetGammaMode(&mode); rc != 0)
        return rc;
    reportStep(*this);
    return 0;
}

// The target curve is rebuilt inside the result before the table is computed, since the
// calculation receives that same result. Missing inverse responses end the call before the monitor
// is written to.
int CDDCMonitor_LCDVindelSeries::restoreThroughTable(CAdjustValue *result, CTargetValue *target)
{
    if (!hasInverseResponses(*result))
        return kNoInverseResponses;
    (void)CreateTargetSpline(&result->colorValue, target,
                             &result->colorValue.curves[CColorValue::kCurveTarget]);
    std::vector<unsigned int> table;
    if (const int rc = CalculateCorrectionLUT(result, target, table); rc != 0)
        return rc;
    return SetGammaTable(table);
}

// With stepAfterBlue false the last step report is left to the caller; red and green are reported
// either way.
int CDDCMonitor_LCDVindelSeries::setGains(const CAdjustValue &result, bool stepAfterBlue)
{
    unsigned int value = result.gainRed;
    if (const int rc = SetRedGain(&value); rc != 0)
        return rc;
    reportStep(*this);
    value = result.gainGreen;
    if (const int rc = SetGreenGain(&value); rc != 0)
        return rc;
    reportStep(*this);
    value = result.gainBlue;
    if (const int rc = SetBlueGain(&value); rc != 0)
        return rc;
    if (stepAfterBlue)
        reportStep(*this);
    return 0;
}

// Shared by the calibration set-up and the restore, so both start from the same input settings.
// The writes are best effort: a refusal is ignored and the step still reported.
void CDDCMonitor_LCDVindelSeries::prepareInputControls()
{
    (void)setVCPValue(kVcpSetupZero, 0);
    reportStep(*this);
    (void)setVCPValue(kVcpSetupOne, 1);
    reportStep(*this);
    (void)setToHalfMaximum(*this, kVcpSetupHalf);
    reportStep(*this);
}

int CDDCMonitor_LCDVindelSeries::SetToAdjustValue(CAdjustValue *result, CTargetValue *target)
{
    announceSteps(*this, kRestoreSteps);
    prepareInputControls();
    unsigned int size = 0;
    if (const int rc = GetLUTSize(&size); rc != 0)
        return rc;
    if (const int rc = BeginColorAdjustment(); rc != 0)
        return rc;
    reportStep(*this);
    unsigned int value = result->colorPresetNumber;
    if (const int rc = SetColorPreset(&value); rc != 0)
        return rc;
    reportStep(*this);
    if (const int rc = setBrightnessAndContrast(*result); rc != 0)
        return rc;

    // The stored gains are written just for a native target. On the table way they are already
    // worked into the entries, and writing them here too would apply the white balance twice.
    if (isNative(target)) {
        if (const int rc = setGains(*result, true); rc != 0)
            return rc;
        if (const int rc = restoreNativeResponse(*result); rc != 0)
            return rc;
    } else if (const int rc = restoreThroughTable(result, target); rc != 0) {
        return rc;
    }

    if (const int rc = EndColorAdjustment(); rc != 0)
        return rc;
    reportStep(*this);
    if (const int rc = SaveCurrentSettings(); rc != 0)
        return rc;
    reportStep(*this);
    return 0;
}

// Returns 1 for a match, 0 at the first difference and -1 when a control cannot be read. Only
// controls and the gamma mode are compared, not the table's contents.
int CDDCMonitor_LCDVindelSeries::IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target)
{
    constexpr int kReadFailed = -1;
    announceSteps(*this, kIsAdjustedSteps);
    unsigned int current = 0;
    unsigned int maximum = 0;

    struct Expected
    {
        int (CDDCMonitor::*get)(unsigned int *, unsigned int *);
        unsigned int value;
    };
    const Expected controls[] = {{&CDDCMonitor::GetColorPreset, result->colorPresetNumber},
                                 {&CDDCMonitor::GetBrightness, result->brightness},
                                 {&CDDCMonitor::GetContrast, result->contrast}};
    for (const Expected &e : controls) {
        if ((this->*e.get)(&current, &maximum) != 0)
            return kReadFailed;
        if (current != e.value)
            return 0;
        reportStep(*this);
    }

    // A native calibration keeps its gains; any other has them at their maxima.
    const Expected gains[] = {{&CDDCMonitor::GetRedGain, result->gainRed},
                              {&CDDCMonitor::GetGreenGain, result->gainGreen},
                              {&CDDCMonitor::GetBlueGain, result->gainBlue}};
    for (const Expected &e : gains) {
        if ((this->*e.get)(&current, &maximum) != 0)
            return kReadFailed;
        // The maximum comes from the same read as the current value. A stored red gain of 80 with
        // a maximum of 100 must read 80 after a native calibration, but 100 after one that uses
        // the table.
        if (current != (isNative(target) ? e.value : maximum))
            return 0;
        reportStep(*this);
    }

    if (GetGammaMode(&current, &maximum) != 0)
        return kReadFailed;
    reportStep(*this);
    if (current != (isNative(target) ? kGammaModeNative : kGammaModeProgrammable))
        return 0;
    for (int i = 0; i < 3; ++i)
        reportStep(*this);
    return 1;
}

// A native calibration needs just a valid date; any other also needs the inverse responses and a
// valid target curve to rebuild its table from.
bool CDDCMonitor_LCDVindelSeries::CanCreateCalibration(CAdjustValue *result, CTargetValue *target)
{
    if (!isNative(target)
        && (!hasInverseResponses(*result)
            || !result->colorValue.curves[CColorValue::kCurveTarget].isValid()))
        return false;
    return result->calibrationDateTime.isValid();
}

int CDDCMonitor_LCDVindelSeries::ResetMonitorToKnownState()
{
    unsigned int value = kKnownStatePreset;
    if (const int rc = SetColorPreset(&value); rc != 0)
        return rc;
    unsigned int current = 0;
    unsigned int maximum = 0;
    if (const int rc = GetBrightness(&current, &maximum); rc != 0)
        return rc;
    value = maximum;
    if (const int rc = SetBrightness(&value); rc != 0)
        return rc;
    if (const int rc = GetContrast(&current, &maximum); rc != 0)
        return rc;
    // Integer division: a maximum of 100 gives 50, and 255 gives 127.
    value = maximum / 2;
    if (const int rc = SetContrast(&value); rc != 0)
        return rc;
    value = kKnownStateGammaMode;
    return SetGammaMode(&value);
}

int CDDCMonitor_LCDVindelSeries::ConfigureMonitorControlsForCalibration(CTargetValue *)
{
    prepareInputControls();
    return 0;
}

int CDDCMonitor_LCDVindelSeries::SetOSDLock(unsigned int level)
{
    // The first write's result is not looked at.
    switch (level) {
    case 1:
        (void)setVCPValue(kVcpOsdLockA, 1);
        return setVCPValue(kVcpOsdLockB, 0);
    case 2:
        (void)setVCPValue(kVcpOsdLockA, 0);
        return setVCPValue(kVcpOsdLockB, 1);
    // Level 0 and any unknown level clear both lock controls.
    default:
        (void)setVCPValue(kVcpOsdLockB, 0);
        return setVCPValue(kVcpOsdLockA, 0);
    }
}

int CDDCMonitor_LCDVindelSeries::GetPowerOnHours(double *hours)
{
    *hours = 0.0;
    const bool one = monitorCodeListed(*this, kOneMinuteCounter);
    const bool two = monitorCodeListed(*this, kTwoMinuteCounters);
    if (!one && !two)
        return CDDCMonitor::GetPowerOnHours(hours);
    if (!hasControl())
        return 0;

    // A little-endian count of minutes; 0 when the read fails.
    auto readMinutes = [this](unsigned int address, std::uint32_t &minutes) {
        unsigned char bytes[4] = {};
        const int rc = m_ddcControl->ReadEEPROM(bytes, address, sizeof bytes);
        minutes = rc == 0 ? std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8
                | std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24
                          : 0;
        return rc;
    };
    std::uint32_t first = 0;
    const int firstRc = readMinutes(kMinutesAddress, first);
    if (one) {
        if (firstRc != 0)
            return firstRc;
        *hours = first / kMinutesPerHour;
        return 0;
    }
    // Two counters add up: 6000 and 3000 minutes give 150 hours.
    std::uint32_t second = 0;
    const int secondRc = readMinutes(kSecondMinutesAddress, second);
    *hours = first / kMinutesPerHour + second / kMinutesPerHour;
    return secondRc;
}

int CDDCMonitor_LCDVindelSeries::GetDisplayStablizationTime(double luminance)
{
    // The limits are strict: 100.5 waits 4000 ms, exactly 100 falls to the next row and waits
    // 8000, and 60 or less gets the dark time of 20000.
    for (const StabilisationStep &step : kStabilisation) {
        if (luminance > step.above)
            return step.ms;
    }
    return kDarkStabilisationMs;
}
