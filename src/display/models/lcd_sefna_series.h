#pragma once

// The Sefna series (display type 7), with its Orvel sub-family: white balance
// always lives in a fixed 768-entry internal table in gamma mode 6, the gains
// are software gains (the last 16 entries of each channel), and a mode code is
// forced for the calibration and put back after it.

#include "display/ddc_monitor.h"

class CDDCMonitor_LCDSefnaSeries : public CDDCMonitor
{
    Q_OBJECT

public:
    // Entries of the table: three channels of 256, one after another.
    static constexpr unsigned int kTableSize = 768;

    CDDCMonitor_LCDSefnaSeries();
    ~CDDCMonitor_LCDSefnaSeries() override;

    int GetLUTSize(unsigned int *size) override;
    int IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target) override;
    bool CanCreateCalibration(CAdjustValue *result, CTargetValue *target) override;
    int SetToAdjustValue(CAdjustValue *result, CTargetValue *target) override;
    int ResetMonitorToKnownState() override;
    int ConfigureMonitorControlsForsRGBMode() override;
    int ConfigureMonitorControlsForCalibration(CTargetValue *target) override;
    int PreConfigureMonitorControlsForCalibration() override;
    int PostCalibrationConfigureMonitorControls(bool calibrated, CAdjustValue result) override;
    int GetRedGain(unsigned int *current, unsigned int *maximum) override;
    int GetGreenGain(unsigned int *current, unsigned int *maximum) override;
    int GetBlueGain(unsigned int *current, unsigned int *maximum) override;
    int SetRedGain(unsigned int *value) override;
    int SetGreenGain(unsigned int *value) override;
    int SetBlueGain(unsigned int *value) override;
    int SetGammaMode(unsigned int *value) override;
    int SetOSDLock(unsigned int level) override;
    int SetGammaTable(std::vector<unsigned int> &table) override;
    int SetGammaToNative() override;
    int SetMonitorToLinearLUT(bool useRGBGains) override;
    int CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *target,
                               std::vector<unsigned int> &table) override;
    int GetDisplayStablizationTime(double luminance) override;
    int SetMonitorToLinearLUTUsingRGBGains() override;
    int GetSetMonitorToLinearLUTSteps(bool useRGBGains) override;
    int PerformAutoContrast() override;
    int InitLUTUsingRGBGainValues() override;
    bool MonitorHasRGBGainControlsInNativeGammaMode() override;
    bool MonitorAlwaysUsesLUTs() override;
    bool MonitorSupportsColorAdjustmentInNativeGammaMode() override;
    typeColorGamutAdjustability GetSupportedColorGamutMode() override;

    // The full-scale value of a table entry, read from the monitor once per
    // object (1023 when unreadable or 0); its first read also sets the three
    // software gains to it.
    unsigned int GetLUTHeight();
    // Model names beginning "Orvel" or "Pryle", in any case.
    bool IsOrvelSeries();

private:
    int setSoftwareGain(unsigned int channel, unsigned int value);
    int softwareGain(unsigned int channel, unsigned int *current, unsigned int *maximum);
    // The wait between a table chunk's write and its read-back.
    unsigned int chunkRetryDelay();
    // The Orvel series' writes before the colour preset of a calibration or a
    // restore: 0xF9 := 0 (after colour preset 1 when 0x233 reads 0).
    int clearOrvelF9();
    // The Orvel series' 0x1075 := 1 and 0x2B7 := 1, 200 ms after each.
    int enableOrvelModes();
    // 0x233 := 1 and 0x254 := 0 of a calibration set-up or a restore, a step
    // and 200 ms after each.
    int setModeControls();

    unsigned int m_softwareGain[3] = {0, 0, 0};
    unsigned int m_lastGammaMode = 0;
    bool m_fullScaleCached = false;
    unsigned int m_fullScale = 0;
    bool m_modeCodeChanged = false;
    unsigned int m_savedModeCode = 0;
};
