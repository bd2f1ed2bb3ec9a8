#pragma once

// The Vindel series with automatic luminance (display type 5): the Vindel
// table and upload, plus the auto-luminance mode, a gamut mode that follows
// the target, black levels held at 0, and software gains: in RGB gain
// operation mode 1 the white balance lies in the top 16 entries of each table
// channel, and the correction table is scaled by those gains.

#include "display/models/lcd_vindel_series.h"

class CDDCMonitor_LCDVindelSeriesAutoLuminance : public CDDCMonitor_LCDVindelSeries
{
    Q_OBJECT

public:
    CDDCMonitor_LCDVindelSeriesAutoLuminance();
    ~CDDCMonitor_LCDVindelSeriesAutoLuminance() override;

    int IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target) override;
    bool CanCreateCalibration(CAdjustValue *result, CTargetValue *target) override;
    int SetToAdjustValue(CAdjustValue *result, CTargetValue *target) override;
    int ConfigureMonitorControlsForsRGBMode() override;
    int ConfigureMonitorControlsForCalibration(CTargetValue *target) override;
    int GetRedGain(unsigned int *current, unsigned int *maximum) override;
    int GetGreenGain(unsigned int *current, unsigned int *maximum) override;
    int GetBlueGain(unsigned int *current, unsigned int *maximum) override;
    int SetRedGain(unsigned int *value) override;
    int SetGreenGain(unsigned int *value) override;
    int SetBlueGain(unsigned int *value) override;
    int CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *target,
                               std::vector<unsigned int> &table) override;
    int SetAutoLumianceMode(unsigned int mode) override;
    int GetAutoLumianceMode(unsigned int *mode) override;
    bool IsAutoLumianceModeSupported() override;
    int SetMonitorToLinearLUTUsingRGBGains() override;
    int PerformAutoContrast() override;
    int InitLUTUsingRGBGainValues() override;
    bool MonitorNeedsLinearLUTsSendingInAutoLuminanceMode() override;
    typeColorGamutAdjustability GetSupportedColorGamutMode() override;

private:
    enum Channel { kRed = 0, kGreen = 1, kBlue = 2 };

    bool softwareGains() const { return m_rgbGainOperationMode != 0; }
    int getGain(Channel channel, unsigned int *current, unsigned int *maximum);
    // Writes the software gain of one channel into its top 16 table entries.
    int setSoftwareGain(Channel channel, unsigned int value);
    void takeSoftwareGains(const CAdjustValue &result);

    // Software gains: the current value, and what a read reports as maximum.
    unsigned int m_softwareGain[3] = {};
    unsigned int m_softwareGainMaximum[3] = {};
};
