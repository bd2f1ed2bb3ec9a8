#pragma once

// The Kalvo monitors (display type 1): calibrated gains, brightness and
// contrast, and a flat 10-bit internal table for every tone curve but Native.

#include "display/ddc_monitor.h"

class CDDCMonitor_LCDKalvo : public CDDCMonitor
{
    Q_OBJECT

public:
    CDDCMonitor_LCDKalvo();
    ~CDDCMonitor_LCDKalvo() override;

    int IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target) override;
    bool CanCreateCalibration(CAdjustValue *result, CTargetValue *target) override;
    int SetToAdjustValue(CAdjustValue *result, CTargetValue *target) override;
    int ResetMonitorToKnownState() override;
    int SetOSDLock(unsigned int level) override;
    int SetGammaTable(std::vector<unsigned int> &table) override;
    int SetGammaToNative() override;
    bool NeedUpdateLinearLUTonGainChange() override;
    int CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *target,
                               std::vector<unsigned int> &table) override;
    int GetDisplayStablizationTime(double luminance) override;
    int GetSetGammaToNativeSteps() override;
};
