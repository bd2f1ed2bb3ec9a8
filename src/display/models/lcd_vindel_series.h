#pragma once

// The Vindel series (display type 4), the base of its auto-luminance
// generations and of the Dastel series. Its table holds three channels at
// table indices 0x000, 0x400 and 0x800 whatever their length; for every tone
// curve but the native one the gains are driven to their maxima and the
// stored gains go into the correction table as scale factors.

#include "display/ddc_monitor.h"

class CDDCMonitor_LCDVindelSeries : public CDDCMonitor
{
    Q_OBJECT

public:
    // Where each channel starts in the monitor's table.
    static constexpr unsigned int kChannelStride = 0x400;
    // Entries of a table of a monitor that offers VCP 0x2F9.
    static constexpr unsigned int kSmallTableSize = 768;

    CDDCMonitor_LCDVindelSeries();
    ~CDDCMonitor_LCDVindelSeries() override;

    int GetLUTSize(unsigned int *size) override;
    int IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target) override;
    bool CanCreateCalibration(CAdjustValue *result, CTargetValue *target) override;
    int SetToAdjustValue(CAdjustValue *result, CTargetValue *target) override;
    int ResetMonitorToKnownState() override;
    int ConfigureMonitorControlsForCalibration(CTargetValue *target) override;
    int SetOSDLock(unsigned int level) override;
    int GetPowerOnHours(double *hours) override;
    int SetGammaTable(std::vector<unsigned int> &table) override;
    int VerifyGammaTableData(std::vector<unsigned int> table) override;
    int SetMonitorToLinearLUT(bool force) override;
    int CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *target,
                               std::vector<unsigned int> &table) override;
    int GetDisplayStablizationTime(double luminance) override;
    int GetSetMonitorToLinearLUTSteps(bool force) override;

    // The table channel by channel, 16 entries a chunk, each read back.
    using CDDCMonitor::WriteGammaTableData;
    virtual int WriteGammaTableData(std::vector<unsigned int> &table);

protected:
    // Sets VCP 0x254 := 0, 0x233 := 1 and 0x257 to half its maximum, a step
    // after each; the results are not looked at.
    void prepareInputControls();
    // Brightness and contrast of the stored result, a step after each.
    int setBrightnessAndContrast(const CAdjustValue &result);
    // A native restore: no correction curves, gamma mode 1, a step.
    int restoreNativeResponse(CAdjustValue &result);
    // A restore through the table: the inverse responses must be there
    // (else -1019); the target curve is built, the correction table
    // calculated and uploaded.
    int restoreThroughTable(CAdjustValue *result, CTargetValue *target);
    // The stored red, green and blue gains through this object's gain
    // setters, a step after red and green, and after blue when asked. The
    // first failing write's result, else 0.
    int setGains(const CAdjustValue &result, bool stepAfterBlue);
    // The steps WriteGammaTableData reports for a table of this many entries.
    static unsigned int tableUploadSteps(unsigned int entries);
};
