#include "display/models/lcd_pemra.h"

#include "colour/adjust_value.h"
#include "display/models/early_lcd_models.h"
#include "display/models/lut_model_common.h"

using namespace lumenvale::models;

namespace {

// Cleared before a calibration or a restore.
constexpr unsigned int kVcpPemraMode = 0x254;

constexpr StabilisationTimes kStabilisation = {2000, 6000, 12000, 16000};

// The on-screen-menu lock: the writes of level 0, 1 and 2.
constexpr OsdLockOrder kOsdLockOrder = {
    {{CDDCMonitor::kVcpOsdLockB, 1}, {CDDCMonitor::kVcpOsdLockA, 0}},
    {{CDDCMonitor::kVcpOsdLockB, 1}, {CDDCMonitor::kVcpOsdLockA, 1}},
    {{CDDCMonitor::kVcpOsdLockA, 0}, {CDDCMonitor::kVcpOsdLockB, 0}}};

} // namespace

// The base's settle delays, 1000 ms each, are these monitors' too.
CDDCMonitor_LCDPemra::CDDCMonitor_LCDPemra() = default;

CDDCMonitor_LCDPemra::~CDDCMonitor_LCDPemra() = default;

int CDDCMonitor_LCDPemra::IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target)
{
    return earlyModelMatches(*this, result, target);
}

bool CDDCMonitor_LCDPemra::CanCreateCalibration(CAdjustValue *result, CTargetValue *target)
{
    return canRestoreCalibration(result, isNativeTarget(target));
}

int CDDCMonitor_LCDPemra::SetToAdjustValue(CAdjustValue *result, CTargetValue *target)
{
    if (const int rc = setVCPValue(kVcpPemraMode, 0); rc != 0)
        return rc;
    return restoreEarlyModel(*this, result, target, EarlyModel::Pemra);
}

int CDDCMonitor_LCDPemra::ResetMonitorToKnownState()
{
    return earlyModelKnownState(*this);
}

int CDDCMonitor_LCDPemra::ConfigureMonitorControlsForCalibration(CTargetValue *)
{
    const int rc = setVCPValue(kVcpPemraMode, 0);
    for (int i = 0; i < 3; ++i)
        reportStep(*this);
    return rc;
}

int CDDCMonitor_LCDPemra::SetOSDLock(unsigned int level)
{
    return setOsdLock(*this, level, kOsdLockOrder);
}

int CDDCMonitor_LCDPemra::SetGammaTable(std::vector<unsigned int> &table)
{
    return uploadAtFullGains(*this, table);
}

int CDDCMonitor_LCDPemra::CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *,
                                                 std::vector<unsigned int> &table)
{
    unsigned int size = 0;
    if (const int rc = GetLUTSize(&size); rc != 0)
        return rc;
    // The correction curves already hold the gains and the black offset.
    const unsigned int full = kEarlyFullScale;
    std::vector<unsigned int> work;
    if (const int rc = scaledCorrectionTable(result, size / kChannels, {full, full, full}, work);
        rc != 0)
        return rc;
    // A size that is not three whole blocks keeps its last entries at 0.
    work.resize(size, 0);
    table = std::move(work);
    return 0;
}

int CDDCMonitor_LCDPemra::GetDisplayStablizationTime(double luminance)
{
    return stabilisationTime(luminance, kStabilisation);
}
