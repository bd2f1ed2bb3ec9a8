#pragma once

// The Tursk LED monitors (display type 3): 16-bit gains on page 2 that also
// set the luminance, an internal colour feedback that is off while the colours
// are adjusted, and, on two firmware versions, a block of the monitor's EEPROM
// kept with each calibration and written back by a restore.

#include "display/ddc_monitor.h"

class CDDCMonitor_LCDTursk_LED : public CDDCMonitor
{
    Q_OBJECT

public:
    // The monitor-specific data: EEPROM bytes 3050..3055, then 4864..5119.
    static constexpr unsigned int kSettingsAddress = 3050;
    static constexpr unsigned int kSettingsBytes = 6;
    static constexpr unsigned int kFactoryAddress = 4864;
    static constexpr unsigned int kFactoryBytes = 256;
    static constexpr int kMonitorSpecificBytes = int(kSettingsBytes + kFactoryBytes);

    CDDCMonitor_LCDTursk_LED();
    ~CDDCMonitor_LCDTursk_LED() override;

    int IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target) override;
    bool CanCreateCalibration(CAdjustValue *result, CTargetValue *target) override;
    int SetToAdjustValue(CAdjustValue *result, CTargetValue *target) override;
    int CollectMonitorSpecificData(CAdjustValue *result) override;
    bool CanRestoreMonitorSpecificData(CAdjustValue *result) override;
    int RestoreMonitorSpecificData(CAdjustValue *result) override;
    int ResetMonitorToKnownState() override;
    int BeginColorAdjustment() override;
    int EndColorAdjustment() override;
    int GetRedGain(unsigned int *current, unsigned int *maximum) override;
    int GetGreenGain(unsigned int *current, unsigned int *maximum) override;
    int GetBlueGain(unsigned int *current, unsigned int *maximum) override;
    int SetRedGain(unsigned int *value) override;
    int SetGreenGain(unsigned int *value) override;
    int SetBlueGain(unsigned int *value) override;
    int SetOSDLock(unsigned int level) override;
    int SetInternalColorFeedback(bool on) override;
    int CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *target,
                               std::vector<unsigned int> &table) override;
    bool MonitorUsesRGBGainsForIntensity() override;

private:
    // The firmware that keeps monitor-specific data.
    bool keepsMonitorSpecificData();
    int readCappedGain(unsigned int code, unsigned int cap, unsigned int *current,
                       unsigned int *maximum);
};
