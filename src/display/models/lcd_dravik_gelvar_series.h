#pragma once

// The Dravik Gelvar large-format displays (display type 17): three table
// channels 0x400 entries apart, every table in gamma mode 6, and a restore
// that drives the gain controls to their maxima and keeps the white balance
// as software gains (the last 64 entries of each channel, full scale 4080).

#include "display/ddc_monitor.h"

class CDDCMonitor_LCDDravikGelvarSeries : public CDDCMonitor
{
    Q_OBJECT

public:
    // Full scale of a table entry and of a software gain.
    static constexpr unsigned int kFullScale = 4080;
    // Table size of a monitor whose capability string names none.
    static constexpr unsigned int kDefaultTableSize = 3072;
    // A table of this size goes to the three channel bases.
    static constexpr unsigned int kChannelBaseTableSize = 768;
    static constexpr unsigned int kChannelStride = 0x400;

    CDDCMonitor_LCDDravikGelvarSeries();
    ~CDDCMonitor_LCDDravikGelvarSeries() override;

    int GetLUTSize(unsigned int *size) override;
    int IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target) override;
    bool CanCreateCalibration(CAdjustValue *result, CTargetValue *target) override;
    int SetToAdjustValue(CAdjustValue *result, CTargetValue *target) override;
    int ResetMonitorToKnownState() override;
    int ConfigureMonitorControlsForCalibration(CTargetValue *target) override;
    int GetRedGain(unsigned int *current, unsigned int *maximum) override;
    int GetGreenGain(unsigned int *current, unsigned int *maximum) override;
    int GetBlueGain(unsigned int *current, unsigned int *maximum) override;
    int SetRedGain(unsigned int *value) override;
    int SetGreenGain(unsigned int *value) override;
    int SetBlueGain(unsigned int *value) override;
    int SetGammaMode(unsigned int *value) override;
    int SetOSDLock(unsigned int level) override;
    bool IsResetProgrammableGammaSupported() override;
    int SetGammaTable(std::vector<unsigned int> &table) override;
    // Samples the table where this monitor keeps the entries.
    int VerifyGammaTableData(std::vector<unsigned int> table) override;
    int SetGammaToNative() override;
    int SetMonitorToLinearLUT(bool useRGBGains) override;
    int CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *target,
                               std::vector<unsigned int> &table) override;
    int GetDisplayStablizationTime(double luminance) override;
    int SetMonitorToLinearLUTUsingRGBGains() override;
    int GetSetMonitorToLinearLUTSteps(bool useRGBGains) override;
    int InitLUTUsingRGBGainValues() override;
    bool MonitorAlwaysUsesLUTs() override;
    bool MonitorSupportsColorAdjustmentInNativeGammaMode() override;

    using CDDCMonitor::WriteGammaTableData;
    // Writes the table in verified 16-entry chunks: 768 entries at the three
    // channel bases, any other size as one run from entry 0.
    virtual int WriteGammaTableData(std::vector<unsigned int> &table);

private:
    // The monitor's table index of entry i of a table of size entries.
    static unsigned int tableIndex(unsigned int i, unsigned int size);
    int setSoftwareGain(unsigned int channel, unsigned int value);
    // The mode code, 0x254, 0x92 and 0x8A before a calibration or a restore.
    void prepareControls();
    // The table a restore of a Native calibration writes: straight lines to
    // the given gains.
    int gainLinearTable(const unsigned int (&gains)[3], std::vector<unsigned int> &table);

    unsigned int m_lastGammaMode = 0;
    unsigned int m_softwareGain[3] = {kFullScale, kFullScale, kFullScale};
};
