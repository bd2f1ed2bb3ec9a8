#pragma once

// The Pemra monitors (display type 2): the Kalvo's way of calibrating, with
// VCP 0x254 cleared first and a correction table taken straight from the
// correction curves.

#include "display/ddc_monitor.h"

class CDDCMonitor_LCDPemra : public CDDCMonitor
{
    Q_OBJECT

public:
    CDDCMonitor_LCDPemra();
    ~CDDCMonitor_LCDPemra() override;

    int IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target) override;
    bool CanCreateCalibration(CAdjustValue *result, CTargetValue *target) override;
    int SetToAdjustValue(CAdjustValue *result, CTargetValue *target) override;
    int ResetMonitorToKnownState() override;
    int ConfigureMonitorControlsForCalibration(CTargetValue *target) override;
    int SetOSDLock(unsigned int level) override;
    int SetGammaTable(std::vector<unsigned int> &table) override;
    int CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *target,
                               std::vector<unsigned int> &table) override;
    int GetDisplayStablizationTime(double luminance) override;
};
