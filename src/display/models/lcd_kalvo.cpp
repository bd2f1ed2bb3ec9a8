#include "display/models/lcd_kalvo.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "display/models/early_lcd_models.h"
#include "display/models/lut_model_common.h"

using namespace lumenvale::models;

namespace {

// A gain at or below this leaves the channel short of full scale: its table
// then ends at four times the gain and rises towards 768 above that.
constexpr unsigned int kHighestLowGain = 191;
constexpr unsigned int kLowChannelFullScale = 768;
constexpr unsigned int kGainToEntry = 4;
// Entries of a channel block these monitors hold, and the last one the
// corrected part of a full channel reaches.
constexpr unsigned int kBlockEntries = 256;
constexpr unsigned int kLastFullEntry = 255;
// A low channel's corrected part ends at entry gain * 1020 / 768.
constexpr unsigned int kLowCountNumerator = 1020;
constexpr unsigned int kLowCountDenominator = 768;
constexpr unsigned int kEntriesPerStep = 16;
constexpr unsigned int kNativeSteps = 7;

constexpr StabilisationTimes kStabilisation = {2000, 4000, 8000, 12000};

bool isLowGain(unsigned int gain)
{
    return gain <= kHighestLowGain;
}

// The on-screen-menu lock: the writes of level 0, 1 and 2.
constexpr OsdLockOrder kOsdLockOrder = {
    {{CDDCMonitor::kVcpOsdLockB, 0}, {CDDCMonitor::kVcpOsdLockA, 0}},
    {{CDDCMonitor::kVcpOsdLockB, 0}, {CDDCMonitor::kVcpOsdLockA, 1}},
    {{CDDCMonitor::kVcpOsdLockA, 0}, {CDDCMonitor::kVcpOsdLockB, 1}}};

} // namespace

// The base's settle delays, 1000 ms each, are these monitors' too.
CDDCMonitor_LCDKalvo::CDDCMonitor_LCDKalvo() = default;

CDDCMonitor_LCDKalvo::~CDDCMonitor_LCDKalvo() = default;

int CDDCMonitor_LCDKalvo::IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target)
{
    return earlyModelMatches(*this, result, target);
}

bool CDDCMonitor_LCDKalvo::CanCreateCalibration(CAdjustValue *result, CTargetValue *target)
{
    return canRestoreCalibration(result, isNativeTarget(target));
}

int CDDCMonitor_LCDKalvo::SetToAdjustValue(CAdjustValue *result, CTargetValue *target)
{
    return restoreEarlyModel(*this, result, target, EarlyModel::Kalvo);
}

int CDDCMonitor_LCDKalvo::ResetMonitorToKnownState()
{
    return earlyModelKnownState(*this);
}

int CDDCMonitor_LCDKalvo::SetOSDLock(unsigned int level)
{
    return setOsdLock(*this, level, kOsdLockOrder);
}

int CDDCMonitor_LCDKalvo::SetGammaTable(std::vector<unsigned int> &table)
{
    return uploadAtFullGains(*this, table);
}

int CDDCMonitor_LCDKalvo::SetGammaToNative()
{
    unsigned int size = 0;
    if (const int rc = GetLUTSize(&size); rc != 0)
        return rc;
    unsigned int gains[kChannels] = {};
    unsigned int maximum = 0;
    if (const int rc = GetRedGain(&gains[0], &maximum); rc != 0)
        return rc;
    if (const int rc = GetGreenGain(&gains[1], &maximum); rc != 0)
        return rc;
    if (const int rc = GetBlueGain(&gains[2], &maximum); rc != 0)
        return rc;
    if (!isLowGain(gains[0]) && !isLowGain(gains[1]) && !isLowGain(gains[2])) {
        unsigned int mode = kGammaModeNative;
        return SetGammaMode(&mode);
    }

    // A low gain cannot reach full scale natively: a straight table to four
    // times the gain (768 for a low one) stands in for the native response.
    const unsigned int block = size / kChannels;
    if (block < kBlockEntries)
        return kBadTableSize;
    std::vector<unsigned int> table(size, 0);
    for (unsigned int c = 0; c < kChannels; ++c) {
        const unsigned int top =
            isLowGain(gains[c]) ? kLowChannelFullScale : kGainToEntry * gains[c];
        for (unsigned int i = 0; i < kBlockEntries; ++i)
            table[c * block + i] =
                static_cast<unsigned int>(double(i) * top / kLastFullEntry + 0.5);
    }
    return SetGammaTable(table);
}

bool CDDCMonitor_LCDKalvo::NeedUpdateLinearLUTonGainChange()
{
    return true;
}

int CDDCMonitor_LCDKalvo::CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *target,
                                                 std::vector<unsigned int> &table)
{
    unsigned int size = 0;
    if (const int rc = GetLUTSize(&size); rc != 0)
        return rc;
    const unsigned int block = size / kChannels;
    const ChannelValues gains = storedGains(result);
    const bool anyLow = isLowGain(gains[0]) || isLowGain(gains[1]) || isLowGain(gains[2]);
    // The low-gain table reaches entry 255 of every block.
    if (block < 2 || (anyLow && block < kBlockEntries))
        return kBadTableSize;

    // The black the target's contrast ratio asks for, as a fraction of the
    // measured range, when it lies above the monitor's own black.
    double offset = 0.0;
    const CColorValue &measured = result->colorValue;
    if (!isNativeTarget(target) && target->contrastRatio != 0) {
        const double white = measured.uncorrectedWhite.Y;
        const double black = measured.uncorrectedBlack.Y;
        const double targetBlack = white / target->contrastRatio;
        if (targetBlack > black && white > black)
            offset = (targetBlack - black) / (white - black);
    }
    const CSpline &toneCurve = measured.curves[CColorValue::kCurveTarget];
    auto correction = [&](unsigned int c, double x) {
        const double y = toneCurve.GetYValX(x) * (1.0 - offset) + offset;
        return measured.curves[CColorValue::kCurveInverse + int(c)].GetYValX(y);
    };

    std::vector<unsigned int> work(size, 0);
    for (unsigned int c = 0; c < kChannels; ++c) {
        unsigned int *entries = &work[c * block];
        if (!anyLow) {
            for (unsigned int i = 0; i < block; ++i)
                entries[i] = tableEntry(kEarlyFullScale, correction(c, double(i) / (block - 1)));
            continue;
        }
        const bool low = isLowGain(gains[c]);
        const unsigned int top = low ? kLowChannelFullScale : kEarlyFullScale;
        for (unsigned int i = 0; i < block; ++i)
            entries[i] = top * i / (block - 1);
        const unsigned int count =
            low ? gains[c] * kLowCountNumerator / kLowCountDenominator : kLastFullEntry;
        const double scale = double(kGainToEntry) * gains[c];
        for (unsigned int i = 0; i <= count; ++i) {
            const double x = count == 0 ? 0.0 : double(i) / count;
            entries[i] = tableEntry(scale, correction(c, x));
        }
    }
    table = std::move(work);
    return 0;
}

int CDDCMonitor_LCDKalvo::GetDisplayStablizationTime(double luminance)
{
    return stabilisationTime(luminance, kStabilisation);
}

int CDDCMonitor_LCDKalvo::GetSetGammaToNativeSteps()
{
    unsigned int size = 0;
    if (GetLUTSize(&size) != 0)
        return 1;
    return int(size / kEntriesPerStep + kNativeSteps);
}
