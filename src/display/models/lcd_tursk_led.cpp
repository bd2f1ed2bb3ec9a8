#include "display/models/lcd_tursk_led.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "display/models/early_lcd_models.h"
#include "display/models/lut_model_common.h"

#include <array>
#include <cstdlib>

using namespace lumenvale::models;

namespace {

constexpr int kSaveSettingsDelayMs = 3000;
constexpr int kSaveGammaDelayMs = 2000;
constexpr int kRefreshGammaDelayMs = 2000;
constexpr int kOtherDelayMs = 1000;

// The 16-bit gains on page 2 and the highest value each may take.
constexpr unsigned int kVcpRedGain16 = 0x27E;
constexpr unsigned int kVcpGreenGain16 = 0x27F;
constexpr unsigned int kVcpBlueGain16 = 0x280;
constexpr unsigned int kRedGainCap = 56986;
constexpr unsigned int kGreenGainCap = 62414;
constexpr unsigned int kBlueGainCap = 64566;

// The internal colour feedback: 1 on, 2 off, and the wait after switching it.
constexpr unsigned int kVcpColorFeedback = 0x2A3;
constexpr unsigned int kFeedbackOn = 1;
constexpr unsigned int kFeedbackOff = 2;
constexpr int kFeedbackWaitMs = 1000;

// At the end of a colour adjustment the monitor's three readings are polled
// every 500 ms, up to 50 times, until the last five of each lie within 10 of
// each other (tested from the sixth poll on); then 0x2C7 := 1 and two waits of
// 1000 ms before the feedback goes back on.
constexpr std::array<unsigned int, kChannels> kVcpReadings = {0x28E, 0x292, 0x296};
constexpr int kPolls = 50;
constexpr int kRingSize = 5;
constexpr unsigned int kSettledSpread = 10;
constexpr int kPollWaitMs = 500;
constexpr unsigned int kVcpReadingsSettled = 0x2C7;
constexpr int kAfterSettledWaitMs = 1000;
constexpr int kAfterSettledWaits = 2;

constexpr unsigned int kEntriesPerStep = 16;
constexpr unsigned int kNativeRestoreSteps = 16;
constexpr unsigned int kTableRestoreSteps = 19;

// Writing the monitor-specific data back: service mode 3 (asked once more
// after 200 ms when refused), the EEPROM blocks, two waits of 1000 ms, the
// MPU reset and 10 s while the monitor restarts.
constexpr unsigned char kServiceMode = 3;
constexpr int kModeChangeRetryWaitMs = 200;
constexpr int kBeforeResetWaitMs = 1000;
constexpr int kBeforeResetWaits = 2;
constexpr int kRestartWaitMs = 10000;
// String-table text: "Monitor is about to be reset. The screen will go blank
// for a few seconds."
constexpr unsigned int kResetNoticeText = 171;

const QString kFirmwareWithData[] = {QStringLiteral("1.0.00"), QStringLiteral("1.0.01")};

// The on-screen-menu lock: the writes of level 0, 1 and 2.
constexpr OsdLockOrder kOsdLockOrder = {
    {{CDDCMonitor::kVcpOsdLockB, 0}, {CDDCMonitor::kVcpOsdLockA, 0}},
    {{CDDCMonitor::kVcpOsdLockB, 0}, {CDDCMonitor::kVcpOsdLockA, 1}},
    {{CDDCMonitor::kVcpOsdLockA, 0}, {CDDCMonitor::kVcpOsdLockB, 1}}};

} // namespace

CDDCMonitor_LCDTursk_LED::CDDCMonitor_LCDTursk_LED()
{
    m_saveSettingsDelay = kSaveSettingsDelayMs;
    m_saveGammaDelay = kSaveGammaDelayMs;
    m_refreshGammaDelay = kRefreshGammaDelayMs;
    m_gainDelay = kOtherDelayMs;
    m_presetDelay = kOtherDelayMs;
    m_gammaModeDelay = kOtherDelayMs;
    m_colorResetDelay = kOtherDelayMs;
}

CDDCMonitor_LCDTursk_LED::~CDDCMonitor_LCDTursk_LED() = default;

bool CDDCMonitor_LCDTursk_LED::MonitorUsesRGBGainsForIntensity()
{
    return true;
}

int CDDCMonitor_LCDTursk_LED::readCappedGain(unsigned int code, unsigned int cap,
                                             unsigned int *current, unsigned int *maximum)
{
    const int rc = GetVCP(code, current, maximum);
    // The cap holds whatever the read left in the maximum.
    if (*maximum > cap)
        *maximum = cap;
    return rc;
}

int CDDCMonitor_LCDTursk_LED::GetRedGain(unsigned int *current, unsigned int *maximum)
{
    return readCappedGain(kVcpRedGain16, kRedGainCap, current, maximum);
}

int CDDCMonitor_LCDTursk_LED::GetGreenGain(unsigned int *current, unsigned int *maximum)
{
    return readCappedGain(kVcpGreenGain16, kGreenGainCap, current, maximum);
}

int CDDCMonitor_LCDTursk_LED::GetBlueGain(unsigned int *current, unsigned int *maximum)
{
    return readCappedGain(kVcpBlueGain16, kBlueGainCap, current, maximum);
}

int CDDCMonitor_LCDTursk_LED::SetRedGain(unsigned int *value)
{
    return SetVCP(kVcpRedGain16, value);
}

int CDDCMonitor_LCDTursk_LED::SetGreenGain(unsigned int *value)
{
    return SetVCP(kVcpGreenGain16, value);
}

int CDDCMonitor_LCDTursk_LED::SetBlueGain(unsigned int *value)
{
    return SetVCP(kVcpBlueGain16, value);
}

int CDDCMonitor_LCDTursk_LED::SetInternalColorFeedback(bool on)
{
    const int rc = setVCPValue(kVcpColorFeedback, on ? kFeedbackOn : kFeedbackOff);
    WaitMS(kFeedbackWaitMs);
    return rc;
}

int CDDCMonitor_LCDTursk_LED::BeginColorAdjustment()
{
    (void)SetInternalColorFeedback(false);
    return 0;
}

int CDDCMonitor_LCDTursk_LED::EndColorAdjustment()
{
    reportStep(*this);
    std::array<std::array<unsigned int, kRingSize>, kChannels> rings {};
    for (int poll = 0; poll < kPolls; ++poll) {
        std::array<unsigned int, kChannels> reading {};
        for (unsigned int c = 0; c < kChannels; ++c) {
            if (const int rc = GetVCP(kVcpReadings[c], &reading[c]); rc != 0) {
                // The monitor must not be left with its colour feedback off.
                (void)SetInternalColorFeedback(true);
                return rc;
            }
            rings[c][std::size_t(poll % kRingSize)] = reading[c];
        }
        bool settled = poll >= kRingSize;
        for (unsigned int c = 0; settled && c < kChannels; ++c) {
            for (unsigned int sample : rings[c]) {
                if (unsigned(std::abs(int(reading[c]) - int(sample))) > kSettledSpread)
                    settled = false;
            }
        }
        WaitMS(kPollWaitMs);
        if (settled)
            break;
    }
    (void)setVCPValue(kVcpReadingsSettled, 1);
    reportStep(*this);
    for (int i = 0; i < kAfterSettledWaits; ++i)
        WaitMS(kAfterSettledWaitMs);
    // A feedback left off is a failure, not a finished adjustment.
    const int feedback = SetInternalColorFeedback(true);
    reportStep(*this);
    return feedback;
}

int CDDCMonitor_LCDTursk_LED::IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target)
{
    constexpr unsigned int kCheckSteps = 6;
    announceSteps(*this, kCheckSteps);
    // Contrast is not part of a Tursk calibration.
    const int controls =
        controlsMatch(*this,
                      {
                          {&CDDCMonitor::GetColorPreset, result->colorPresetNumber},
                          {&CDDCMonitor::GetBrightness, result->brightness},
                          {&CDDCMonitor::GetRedGain, result->gainRed},
                          {&CDDCMonitor::GetGreenGain, result->gainGreen},
                          {&CDDCMonitor::GetBlueGain, result->gainBlue},
                      });
    if (controls != kCheckMatches)
        return controls;
    return gammaModeMatchesTarget(*this, target);
}

bool CDDCMonitor_LCDTursk_LED::CanCreateCalibration(CAdjustValue *result, CTargetValue *target)
{
    return canRestoreCalibration(result, isNativeTarget(target));
}

int CDDCMonitor_LCDTursk_LED::ResetMonitorToKnownState()
{
    if (const int rc = presetAndFullBrightness(*this); rc != 0)
        return rc;
    if (const int rc = ResetColor(); rc != 0)
        return rc;
    unsigned int mode = kEarlyGammaModeKnownState;
    return SetGammaMode(&mode);
}

int CDDCMonitor_LCDTursk_LED::SetOSDLock(unsigned int level)
{
    return setOsdLock(*this, level, kOsdLockOrder);
}

int CDDCMonitor_LCDTursk_LED::CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *,
                                                     std::vector<unsigned int> &table)
{
    unsigned int size = 0;
    if (const int rc = GetLUTSize(&size); rc != 0)
        return rc;
    const unsigned int fullScale = tableFullScale(*this);
    std::vector<unsigned int> work;
    if (const int rc = scaledCorrectionTable(result, size / kChannels,
                                             {fullScale, fullScale, fullScale}, work);
        rc != 0)
        return rc;
    // A size that is not three whole blocks keeps its last entries at 0.
    work.resize(size, 0);
    table = std::move(work);
    return 0;
}

int CDDCMonitor_LCDTursk_LED::SetToAdjustValue(CAdjustValue *result, CTargetValue *target)
{
    unsigned int size = 0;
    if (const int rc = GetLUTSize(&size); rc != 0)
        return rc;
    // With monitor-specific data the EEPROM blocks carry the gains and the
    // brightness; the control writes are left out.
    const bool fromMonitorData = CanRestoreMonitorSpecificData(result);
    const bool native = isNativeTarget(target);
    announceSteps(*this,
                  native ? kNativeRestoreSteps : size / kEntriesPerStep + kTableRestoreSteps);
    if (!fromMonitorData) {
        if (const int rc = BeginColorAdjustment(); rc != 0)
            return rc;
    }
    // A write refused while the colour feedback is off ends the restore, but
    // not with the monitor's colour loop left switched off.
    auto stop = [this, fromMonitorData](int rc) {
        if (!fromMonitorData)
            (void)SetInternalColorFeedback(true);
        return rc;
    };
    reportStep(*this);
    unsigned int preset = result->colorPresetNumber;
    if (const int rc = SetColorPreset(&preset); rc != 0)
        return stop(rc);
    reportStep(*this);

    if (!fromMonitorData) {
        unsigned int brightness = result->brightness;
        unsigned int gains[kChannels] = {result->gainRed, result->gainGreen, result->gainBlue};
        const struct
        {
            int (CDDCMonitor::*write)(unsigned int *);
            unsigned int *value;
        } controls[] = {
            {&CDDCMonitor::SetBrightness, &brightness},
            {&CDDCMonitor::SetRedGain, &gains[0]},
            {&CDDCMonitor::SetGreenGain, &gains[1]},
            {&CDDCMonitor::SetBlueGain, &gains[2]},
        };
        for (const auto &control : controls) {
            if (const int rc = (this->*control.write)(control.value); rc != 0)
                return stop(rc);
            reportStep(*this);
        }
        if (const int rc = EndColorAdjustment(); rc != 0)
            return rc;
        reportStep(*this);
    }

    if (native) {
        dropCorrectionCurves(*result);
        unsigned int mode = kGammaModeNative;
        if (const int rc = SetGammaMode(&mode); rc != 0)
            return rc;
        reportStep(*this);
    } else if (const int rc =
                   restoreThroughTable(*this, result, target, ResponsesCheck::AfterTargetCurve);
               rc != 0) {
        return rc;
    }

    if (fromMonitorData)
        return RestoreMonitorSpecificData(result);
    if (const int rc = SaveCurrentSettings(); rc != 0)
        return rc;
    reportStep(*this);
    return 0;
}

bool CDDCMonitor_LCDTursk_LED::keepsMonitorSpecificData()
{
    const QString version = GetMonitorMPUVersion();
    for (const QString &firmware : kFirmwareWithData) {
        if (version == firmware)
            return true;
    }
    return false;
}

int CDDCMonitor_LCDTursk_LED::CollectMonitorSpecificData(CAdjustValue *result)
{
    result->monitorSpecificData.clear();
    if (!keepsMonitorSpecificData() || !hasControl())
        return 0;
    QByteArray data(kMonitorSpecificBytes, '\0');
    auto *bytes = reinterpret_cast<unsigned char *>(data.data());
    if (m_ddcControl->ReadEEPROM(bytes, kSettingsAddress, kSettingsBytes) != 0
        || m_ddcControl->ReadEEPROM(bytes + kSettingsBytes, kFactoryAddress, kFactoryBytes) != 0)
        return kBadArgument;
    result->monitorSpecificData = data;
    return 0;
}

bool CDDCMonitor_LCDTursk_LED::CanRestoreMonitorSpecificData(CAdjustValue *result)
{
    return keepsMonitorSpecificData() && hasControl()
        && result->monitorSpecificData.size() == kMonitorSpecificBytes;
}

int CDDCMonitor_LCDTursk_LED::RestoreMonitorSpecificData(CAdjustValue *result)
{
    if (!CanRestoreMonitorSpecificData(result))
        return 0;
    Broadcast_Message(kMessageText, kResetNoticeText);
    unsigned int brightness = result->brightness;
    if (const int rc = SetBrightness(&brightness); rc != 0)
        return rc;
    reportStep(*this);
    reportStep(*this);
    if (const int rc = SaveCurrentSettings(); rc != 0)
        return rc;

    // Once the monitor may be in service mode it is always reset and given
    // its restart time, so it never stays there; a failure is reported after.
    int failure = 0;
    if (ModeChangeRequest(kServiceMode) != 0) {
        WaitMS(kModeChangeRetryWaitMs);
        failure = ModeChangeRequest(kServiceMode);
    }
    const auto *bytes =
        reinterpret_cast<const unsigned char *>(result->monitorSpecificData.constData());
    const int settingsWritten = m_ddcControl->WriteEEPROM(bytes, kSettingsAddress, kSettingsBytes);
    const int factoryWritten =
        m_ddcControl->WriteEEPROM(bytes + kSettingsBytes, kFactoryAddress, kFactoryBytes);
    for (int rc : {settingsWritten, factoryWritten}) {
        if (failure == 0)
            failure = rc;
    }
    for (int i = 0; i < kBeforeResetWaits; ++i)
        WaitMS(kBeforeResetWaitMs);
    (void)m_ddcControl->MPUReset();
    WaitMS(kRestartWaitMs);
    return failure;
}
