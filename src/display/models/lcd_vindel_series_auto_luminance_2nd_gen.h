#pragma once

// The second generation of the Vindel series with automatic luminance
// (display type 6): no software gains, a mode code (VCP 0x21A) that is 1 in
// sRGB mode and 8 for calibration, and a native tone curve reached through a
// linear table in gamma mode 6, never through gamma mode 1.

#include "display/models/lcd_vindel_series.h"

class CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen : public CDDCMonitor_LCDVindelSeries
{
    Q_OBJECT

public:
    CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen();
    ~CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen() override;

    int IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target) override;
    bool CanCreateCalibration(CAdjustValue *result, CTargetValue *target) override;
    int SetToAdjustValue(CAdjustValue *result, CTargetValue *target) override;
    int ConfigureMonitorControlsForsRGBMode() override;
    int ConfigureMonitorControlsForCalibration(CTargetValue *target) override;
    int SetGammaToNative() override;
    int CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *target,
                               std::vector<unsigned int> &table) override;
    int SetAutoLumianceMode(unsigned int mode) override;
    int GetAutoLumianceMode(unsigned int *mode) override;
    bool IsAutoLumianceModeSupported() override;
    int PerformAutoContrast() override;
    bool MonitorSupportsAutoLuminanceInNativeGammaMode() override;
    bool MonitorSupportsColorAdjustmentInsRGBGamutMode() override;
    typeColorGamutAdjustability GetSupportedColorGamutMode() override;

private:
    // The set-up both modes share, with the mode code and gamut of the one.
    void configure(bool sRGB);
    // VCP 0x21A := value when the monitor offers it.
    void setModeCode(unsigned int value);
};
