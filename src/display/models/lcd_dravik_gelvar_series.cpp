/*
 * Restores, checks and builds calibrations that live in the monitor's gamma table, with the white
 * balance carried by the table instead of the gain controls. A restore sets preset, brightness and
 * contrast, puts the gain controls at their maxima, switches the object to software gains and then
 * uploads straight lines for a native target or a correction table for the others. The check reads
 * the same controls, rebuilds the table that such a restore would write and compares samples of
 * it. The size from GetLUTSize decides how a table is split into channels, and tableIndex maps its
 * entries to the monitor's positions for both writing and reading back. m_rgbGainOperationMode
 * decides whether gain calls reach the monitor's controls or m_softwareGain.
 */
#include "display/models/lcd_dravik_gelvar_series.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "display/display_types.h"
#include "display/models/lut_model_common.h"

#include <algorithm>
#include <array>
#include <cstdint>

using namespace lumenvale;
using namespace lumenvale::models;

namespace {

// The mode code is moved off 1, 11 and 12 to 4 before a calibration or a
// restore; 0x254 is cleared; 0x92 and 0x8A go to the middle of their range.
constexpr unsigned int kVcpModeCode = 0x21A;
constexpr unsigned int kModeCodesToMove[] = {1, 11, 12};
constexpr unsigned int kCalibrationModeCode = 4;
constexpr unsigned int kVcp254 = 0x254;
constexpr unsigned int kVcpCentred[] = {0x92, 0x8A};

constexpr unsigned int kGammaModeKnownState = 4;
// The monitor's gain controls, whatever gains the object works with.
constexpr unsigned int kGainControls[] = {CDDCMonitor::kVcpRedGain, CDDCMonitor::kVcpGreenGain,
                                          CDDCMonitor::kVcpBlueGain};

// The table reset is refused on these four product codes with firmware up to
// 1.2 (major at most 1 and minor at most 2).
constexpr CodeRun kFirmwareRuleCodes[] = {{kyvEdidCode(0x1B01), kyvEdidCode(0x1B04), 1}};
constexpr unsigned int kOldFirmwareMajor = 1;
constexpr unsigned int kOldFirmwareMinor = 2;

// Entries per table transfer. kGainEntries has to stay a multiple of it, because setSoftwareGain
// sends whole chunks from an array of exactly that many values.
constexpr unsigned int kChunk = 16;
// A software gain is the value of a channel's last 64 entries.
constexpr unsigned int kGainEntries = 64;
// Matches kChunk, since WriteGammaTableData reports one step per chunk: 768 entries make 48 steps.
constexpr unsigned int kEntriesPerStep = 16;
constexpr unsigned int kNativeRestoreSteps = 13;
constexpr unsigned int kTableRestoreSteps = 15;
constexpr unsigned int kCheckSteps = 7;
constexpr unsigned int kResetLinearSteps = 2;
constexpr unsigned int kLinearSteps = 8;

bool isModeCodeToMove(unsigned int value)
{
    return std::find(std::begin(kModeCodesToMove), std::end(kModeCodesToMove), value)
        != std::end(kModeCodesToMove);
}

// The on-screen-menu lock: the writes of level 0, 1 and 2.
constexpr OsdLockOrder kOsdLockOrder = {
    {{CDDCMonitor::kVcpOsdLockB, 1}, {CDDCMonitor::kVcpOsdLockA, 0}},
    {{CDDCMonitor::kVcpOsdLockB, 1}, {CDDCMonitor::kVcpOsdLockA, 1}},
    {{CDDCMonitor::kVcpOsdLockA, 0}, {CDDCMonitor::kVcpOsdLockB, 0}}};

} // namespace

// The base's settle delays, 1000 ms each, are these monitors' too.
CDDCMonitor_LCDDravikGelvarSeries::CDDCMonitor_LCDDravikGelvarSeries() = default;

CDDCMonitor_LCDDravikGelvarSeries::~CDDCMonitor_LCDDravikGelvarSeries() = default;

// Maps a position in the packed table to the monitor's own position. At 768 entries each channel
// has 256, so entry 300 is entry 44 of the second channel and lands at kChannelStride + 44. Tables
// of another size are stored without gaps and keep their index.
unsigned int CDDCMonitor_LCDDravikGelvarSeries::tableIndex(unsigned int i, unsigned int size)
{
    if (size != kChannelBaseTableSize)
        return i;
    const unsigned int channelEntries = kChannelBaseTableSize / kChannels;
    return (i / channelEntries) * kChannelStride + i % channelEntries;
}

int CDDCMonitor_LCDDravikGelvarSeries::GetLUTSize(unsigned int *size)
{
    // The base's status is returned even when the default size is filled in, so a caller that
    // needs a size really read must check the status and not just look for zero.
    const int rc = CDDCMonitor::GetLUTSize(size);
    if (*size == 0)
        *size = kDefaultTableSize;
    return rc;
}

int CDDCMonitor_LCDDravikGelvarSeries::GetRedGain(unsigned int *current, unsigned int *maximum)
{
    // In mode 0 the gain is read from the monitor. In any other mode the answer comes from memory
    // with full scale as the maximum, so nothing is read and the call cannot fail.
    if (m_rgbGainOperationMode == 0)
        return CDDCMonitor::GetRedGain(current, maximum);
    *current = m_softwareGain[0];
    *maximum = kFullScale;
    return 0;
}

int CDDCMonitor_LCDDravikGelvarSeries::GetGreenGain(unsigned int *current, unsigned int *maximum)
{
    if (m_rgbGainOperationMode == 0)
        return CDDCMonitor::GetGreenGain(current, maximum);
    *current = m_softwareGain[1];
    *maximum = kFullScale;
    return 0;
}

int CDDCMonitor_LCDDravikGelvarSeries::GetBlueGain(unsigned int *current, unsigned int *maximum)
{
    if (m_rgbGainOperationMode == 0)
        return CDDCMonitor::GetBlueGain(current, maximum);
    *current = m_softwareGain[2];
    *maximum = kFullScale;
    return 0;
}

// Sets a software gain by writing the value over the end of the channel's stored curve. The gain
// is recorded before any check, so the getters report it even when the call returns an error.
int CDDCMonitor_LCDDravikGelvarSeries::setSoftwareGain(unsigned int channel, unsigned int value)
{
    unsigned int size = 0;
    const int sizeRead = GetLUTSize(&size);
    m_softwareGain[channel] = value;
    if (!hasControl())
        return kNoControlObject;
    // Without a size the last entries of a channel are nowhere known.
    if (sizeRead != 0)
        return sizeRead;
    const unsigned int channelEntries = size / kChannels;
    // Keeps the unsigned subtraction below from wrapping round on a table with fewer than 64
    // entries per channel.
    if (channelEntries < kGainEntries)
        return kBadTableSize;
    // With 768 entries a channel's last 64 begin at 256 - 64 = 192, so the second channel's begin
    // at kChannelStride + 192.
    const unsigned int start = channelEntries - kGainEntries + channel * kChannelStride;
    std::array<std::uint32_t, kGainEntries> values;
    values.fill(value);
    // Four chunks of 16. A failure returns at once, leaving the chunks already written in place
    // and the table not refreshed.
    for (unsigned int k = 0; k < kGainEntries; k += kChunk) {
        if (const int rc =
                m_ddcControl->GammaTableWriteChunkVerifyAndRetry(&values[k], start + k, kChunk, 0);
            rc != 0)
            return rc;
    }
    return RefreshGammaTable();
}

int CDDCMonitor_LCDDravikGelvarSeries::SetRedGain(unsigned int *value)
{
    return m_rgbGainOperationMode == 0 ? CDDCMonitor::SetRedGain(value)
                                       : setSoftwareGain(0, *value);
}

int CDDCMonitor_LCDDravikGelvarSeries::SetGreenGain(unsigned int *value)
{
    return m_rgbGainOperationMode == 0 ? CDDCMonitor::SetGreenGain(value)
                                       : setSoftwareGain(1, *value);
}

int CDDCMonitor_LCDDravikGelvarSeries::SetBlueGain(unsigned int *value)
{
    return m_rgbGainOperationMode == 0 ? CDDCMonitor::SetBlueGain(value)
                                       : setSoftwareGain(2, *value);
}

// Only resets the gains held in memory. The monitor's table is untouched until a later call writes
// it.
int CDDCMonitor_LCDDravikGelvarSeries::InitLUTUsingRGBGainValues()
{
    for (unsigned int &gain : m_softwareGain)
        gain = kFullScale;
    return 0;
}

int CDDCMonitor_LCDDravikGelvarSeries::SetGammaMode(unsigned int *value)
{
    return setGammaModeRecorded(*this, value, m_lastGammaMode);
}

int CDDCMonitor_LCDDravikGelvarSeries::SetOSDLock(unsigned int level)
{
    return setOsdLock(*this, level, kOsdLockOrder);
}

int CDDCMonitor_LCDDravikGelvarSeries::GetDisplayStablizationTime(double luminance)
{
    // The dimmer the white, the longer the wait. The bounds are exclusive: exactly 150 gives
    // 10000, not 8000, and 60 or less gives 25000.
    if (luminance > 150.0)
        return 8000;
    if (luminance > 100.0)
        return 10000;
    if (luminance > 80.0)
        return 15000;
    if (luminance > 60.0)
        return 20000;
    return 25000;
}

bool CDDCMonitor_LCDDravikGelvarSeries::MonitorAlwaysUsesLUTs()
{
    return true;
}

bool CDDCMonitor_LCDDravikGelvarSeries::MonitorSupportsColorAdjustmentInNativeGammaMode()
{
    return false;
}

bool CDDCMonitor_LCDDravikGelvarSeries::IsResetProgrammableGammaSupported()
{
    if (monitorCodeListed(*this, kFirmwareRuleCodes)) {
        unsigned int major = 0;
        unsigned int minor = 0;
        unsigned int third = 0;
        unsigned int fourth = 0;
        // On the listed product codes a version that cannot be read counts as too old, so callers
        // fall back to uploading a table. Firmware 1.2 is refused, while 1.3 and 2.0 go on to the
        // base's own answer.
        if (GetMonitorMPUVersion(&major, &minor, &third, &fourth) != 0
            || (major <= kOldFirmwareMajor && minor <= kOldFirmwareMinor))
            return false;
    }
    return CDDCMonitor::IsResetProgrammableGammaSupported();
}

int CDDCMonitor_LCDDravikGelvarSeries::ResetMonitorToKnownState()
{
    if (const int rc = presetAndFullBrightness(*this); rc != 0)
        return rc;
    if (const int rc = halfContrast(*this); rc != 0)
        return rc;
    unsigned int mode = kGammaModeKnownState;
    return SetGammaMode(&mode);
}

bool CDDCMonitor_LCDDravikGelvarSeries::CanCreateCalibration(CAdjustValue *result,
                                                             CTargetValue *target)
{
    return canRestoreCalibration(result, isNativeTarget(target));
}

int CDDCMonitor_LCDDravikGelvarSeries::WriteGammaTableData(std::vector<unsigned int> &table)
{
    if (!hasControl())
        return kNoControlObject;
    const auto size = static_cast<unsigned int>(table.size());
    // 768 entries go to the three channel bases in runs of 256; any other
    // size is one run. A run that is not whole chunks ends with a short one.
    const unsigned int run = size == kChannelBaseTableSize ? size / kChannels : size;
    // An empty table never enters the loop, so the zero step does no harm and the result is
    // success.
    for (unsigned int first = 0; first < size; first += run) {
        for (unsigned int offset = 0; offset < run; offset += kChunk) {
            // A run of 100 entries goes out as six chunks of 16 and one of 4. With 768 entries the
            // runs are 256 long, a multiple of 16, so no chunk crosses from one channel into the
            // next and mapping its first index is enough.
            const unsigned int count = std::min(kChunk, run - offset);
            if (const int rc = m_ddcControl->GammaTableWriteChunkVerifyAndRetry(
                    &table[first + offset], tableIndex(first + offset, size), count, 0);
                rc != 0)
                return rc;
            reportStep(*this);
        }
    }
    return 0;
}

int CDDCMonitor_LCDDravikGelvarSeries::SetGammaTable(std::vector<unsigned int> &table)
{
    // The data write is handed over as a callback, so that it runs inside the mode handling of
    // uploadInProgrammableMode.
    return uploadInProgrammableMode(
        *this, [&] { return WriteGammaTableData(table); }, true);
}

int CDDCMonitor_LCDDravikGelvarSeries::VerifyGammaTableData(std::vector<unsigned int> table)
{
    if (!hasControl())
        return kNoControlObject;
    // The same three samples as every monitor, the middle of each third of
    // the table, read where this monitor keeps them.
    const auto size = static_cast<unsigned int>(table.size());
    // For 768 entries twoThirds is 512 and first is 128, giving samples at 128, 384 and 640, the
    // middle of each channel. tableIndex then moves the second and third to their channel bases.
    const unsigned int twoThirds = 2 * size / 3;
    const unsigned int first = twoThirds / 4;
    const unsigned int samples[] = {first, first + twoThirds / 2, first + 2 * (twoThirds / 2)};
    for (unsigned int start : samples) {
        std::uint32_t read[kChunk] = {};
        if (const int rc = m_ddcControl->GammaTableReadChunk(read, tableIndex(start, size), kChunk);
            rc != 0)
            return rc;
        reportStep(*this);
        // Sixteen entries are read in any case, but the comparison stops at the table's end, so a
        // small table is not indexed past its last entry.
        for (unsigned int i = 0; i < kChunk && start + i < size; ++i) {
            if (read[i] != table[start + i])
                return kCheckDiffers;
        }
    }
    return kCheckMatches;
}

// Builds a table rising in straight lines to the given gains. It works in a local vector, so the
// caller's table is unchanged when a step fails.
int CDDCMonitor_LCDDravikGelvarSeries::gainLinearTable(const unsigned int (&gains)[3],
                                                       std::vector<unsigned int> &table)
{
    unsigned int size = 0;
    if (const int rc = GetLUTSize(&size); rc != 0)
        return rc;
    std::vector<unsigned int> work;
    if (const int rc = linearTable(size / kChannels, {gains[0], gains[1], gains[2]}, work); rc != 0)
        return rc;
    // The channel length is rounded down, 341 for a size of 1024, which accounts for only 1023
    // entries. The resize gives the table exactly the monitor's size, with zeros in what is left.
    work.resize(size, 0);
    table = std::move(work);
    return 0;
}

int CDDCMonitor_LCDDravikGelvarSeries::SetGammaToNative()
{
    return SetMonitorToLinearLUT(false);
}

int CDDCMonitor_LCDDravikGelvarSeries::SetMonitorToLinearLUT(bool)
{
    // Asked once and kept, because the answer decides both whether a table is built and whether
    // the mode change resets the table. Asking again could query the firmware version a second
    // time.
    const bool reset = IsResetProgrammableGammaSupported();
    std::vector<unsigned int> table;
    if (!reset) {
        // Built first, so a size the table cannot have changes nothing.
        const unsigned int full[kChannels] = {kFullScale, kFullScale, kFullScale};
        if (const int rc = gainLinearTable(full, table); rc != 0)
            return rc;
    }
    // With a reset the work ends here, on success as well, because the reset stands in for the
    // upload of full-scale lines.
    if (const int rc = programmableMode(*this, reset); rc != 0 || reset)
        return rc;
    return SetGammaTable(table);
}

int CDDCMonitor_LCDDravikGelvarSeries::SetMonitorToLinearLUTUsingRGBGains()
{
    (void)IsResetProgrammableGammaSupported();
    std::vector<unsigned int> table;
    if (const int rc = gainLinearTable(m_softwareGain, table); rc != 0)
        return rc;
    // No reset is requested even where the monitor supports one: the lines must end at the
    // software gains, which only an uploaded table can carry.
    if (const int rc = programmableMode(*this, false); rc != 0)
        return rc;
    return SetGammaTable(table);
}

int CDDCMonitor_LCDDravikGelvarSeries::GetSetMonitorToLinearLUTSteps(bool)
{
    if (IsResetProgrammableGammaSupported())
        return int(kResetLinearSteps);
    unsigned int size = 0;
    (void)GetLUTSize(&size);
    // For 768 entries this is 48 + 8 = 56. A failed size read is ignored, since GetLUTSize turns a
    // size left at zero into the default.
    return int(size / kEntriesPerStep + kLinearSteps);
}

int CDDCMonitor_LCDDravikGelvarSeries::CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *,
                                                              std::vector<unsigned int> &table)
{
    unsigned int size = 0;
    if (const int rc = GetLUTSize(&size); rc != 0)
        return rc;
    const ChannelValues gains = storedGains(result);
    // Each stored gain is set against full scale, so the channel's curve is scaled down by the
    // white balance while the gain controls stay at their maxima.
    const ChannelValues scales = {scaleFactor(gains[0], kFullScale),
                                  scaleFactor(gains[1], kFullScale),
                                  scaleFactor(gains[2], kFullScale)};
    std::vector<unsigned int> work;
    if (const int rc = scaledCorrectionTable(result, size / kChannels, scales, work); rc != 0)
        return rc;
    work.resize(size, 0);
    table = std::move(work);
    return 0;
}

// Best effort: a control that cannot be read is left alone and failed writes are ignored. Three
// steps are reported whatever happens, which keeps the progress count steady.
void CDDCMonitor_LCDDravikGelvarSeries::prepareControls()
{
    unsigned int value = 0;
    unsigned int maximum = 0;
    if (GetVCP(kVcpModeCode, &value, &maximum) == 0 && isModeCodeToMove(value))
        (void)setVCPValue(kVcpModeCode, kCalibrationModeCode);
    (void)setVCPValue(kVcp254, 0);
    reportStep(*this);
    for (unsigned int code : kVcpCentred) {
        // Rounds half up: a maximum of 255 gives 128, and 100 gives 50.
        if (GetVCP(code, &value, &maximum) == 0)
            (void)setVCPValue(code, static_cast<unsigned int>(maximum * 0.5 + 0.5));
        reportStep(*this);
    }
}

int CDDCMonitor_LCDDravikGelvarSeries::ConfigureMonitorControlsForCalibration(CTargetValue *)
{
    prepareControls();
    return 0;
}

int CDDCMonitor_LCDDravikGelvarSeries::SetToAdjustValue(CAdjustValue *result, CTargetValue *target)
{
    unsigned int size = 0;
    if (const int rc = GetLUTSize(&size); rc != 0)
        return rc;
    const bool native = isNativeTarget(target);
    // The count for a table restore grows with the table: 768 entries announce 48 + 15 = 63 steps.
    announceSteps(*this,
                  native ? kNativeRestoreSteps : size / kEntriesPerStep + kTableRestoreSteps);
    prepareControls();
    if (const int rc = BeginColorAdjustment(); rc != 0)
        return rc;
    reportStep(*this);
    // The setters take pointers, so they are given local copies and the stored calibration is not
    // exposed to changes.
    unsigned int preset = result->colorPresetNumber;
    unsigned int brightness = result->brightness;
    unsigned int contrast = result->contrast;
    const struct
    {
        int (CDDCMonitor::*write)(unsigned int *);
        unsigned int *value;
    } controls[] = {
        {&CDDCMonitor::SetColorPreset, &preset},
        {&CDDCMonitor::SetBrightness, &brightness},
        {&CDDCMonitor::SetContrast, &contrast},
    };
    for (const auto &control : controls) {
        if (const int rc = (this->*control.write)(control.value); rc != 0)
            return rc;
        reportStep(*this);
    }
    // Checked before the gain controls and the table are touched, so a calibration that cannot be
    // turned into a table leaves both as they were. Preset, brightness and contrast have been
    // written by then.
    if (!native && !hasInverseResponses(*result))
        return kNoInverseResponses;

    // The white balance goes into the table: the gain controls stand at
    // their maxima and the object works with software gains from here on.
    for (unsigned int code : kGainControls) {
        unsigned int current = 0;
        unsigned int maximum = 0;
        if (const int rc = GetVCP(code, &current, &maximum); rc != 0)
            return rc;
        // Writes the maximum just read straight to the control. SetRedGain and its siblings would
        // not do, since in software mode they write into the table and leave the control alone.
        if (const int rc = setVCPAndWait(code, &maximum, m_gainDelay); rc != 0)
            return rc;
    }
    (void)SetRGBGainOperationMode(1);

    if (native) {
        const ChannelValues gains = storedGains(result);
        // The gains must be in m_softwareGain before the next call, which takes them from there
        // and not from an argument.
        for (unsigned int c = 0; c < kChannels; ++c)
            m_softwareGain[c] = gains[c];
        if (const int rc = SetMonitorToLinearLUTUsingRGBGains(); rc != 0)
            return rc;
    } else if (const int rc =
                   restoreThroughTable(*this, result, target, ResponsesCheck::AlreadyDone);
               rc != 0) {
        return rc;
    }
    return endAdjustmentAndSave(*this);
}

// Goes from the controls to the table and stops at the first difference, so the table is computed
// and read back only when all the controls agree.
int CDDCMonitor_LCDDravikGelvarSeries::IsAdjustedToSettings(CAdjustValue *result,
                                                            CTargetValue *target)
{
    announceSteps(*this, kCheckSteps);
    if (const int rc = controlsMatch(*this,
                                     {
                                         {&CDDCMonitor::GetColorPreset, result->colorPresetNumber},
                                         {&CDDCMonitor::GetBrightness, result->brightness},
                                         {&CDDCMonitor::GetContrast, result->contrast},
                                     });
        rc != kCheckMatches)
        return rc;
    // A restore leaves the gain controls at their maxima, whatever the
    // operation mode (in mode 1 the gains this object reports are the
    // software gains), and the white balance in the table checked below.
    unsigned int current = 0;
    unsigned int maximum = 0;
    for (unsigned int code : kGainControls) {
        // Reads the controls directly, because GetRedGain and its siblings would answer from
        // memory after a restore.
        if (GetVCP(code, &current, &maximum) != 0)
            return kCheckReadFailed;
        if (current != maximum)
            return kCheckDiffers;
        reportStep(*this);
    }
    unsigned int mode = 0;
    if (GetGammaMode(&mode, &maximum) != 0)
        return kCheckReadFailed;
    reportStep(*this);
    if (mode != kGammaModeProgrammable)
        return kCheckDiffers;

    std::vector<unsigned int> table;
    if (isNativeTarget(target)) {
        // A Native calibration is restored as straight lines to the stored
        // gains; that is the table to find.
        const ChannelValues gains = storedGains(result);
        const unsigned int stored[kChannels] = {gains[0], gains[1], gains[2]};
        // Any error from building the table is turned into the check's own read-failed result, so
        // the caller does not receive the raw status.
        if (gainLinearTable(stored, table) != 0)
            return kCheckReadFailed;
    } else {
        // Has to come first: CalculateCorrectionLUT ignores its target argument and builds only
        // from the result.
        rebuildTargetCurve(result, target);
        if (CalculateCorrectionLUT(result, target, table) != 0)
            return kCheckReadFailed;
    }
    // A match rests on three samples of up to 16 entries, not on the whole table. A failed chunk
    // read comes back as its own status.
    return VerifyGammaTableData(table);
}
