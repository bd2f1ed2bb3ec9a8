#pragma once

// The Dastel professional series (display types 8 to 16 and 18): the monitor
// holds its calibration itself (primaries, white, luminance, tone curve and
// six-axis values set through paged VCP codes in one batch), carries its
// measured native primaries in VCP codes or its EEPROM, and keeps a small
// EEPROM table of profile identifiers.

#include "display/models/lcd_vindel_series.h"

#include <QtGlobal>

#include <functional>

class CTargetValue;

// The monitor's native primaries in thousandths of CIE x, y.
struct color_primaries
{
    bool valid = false;
    qint16 redX = 0;
    qint16 redY = 0;
    qint16 greenX = 0;
    qint16 greenY = 0;
    qint16 blueX = 0;
    qint16 blueY = 0;
};

// What an internal recalibration measured, for the monitor's EEPROM: eight
// readings of the monitor's controls and the native red, green, blue and
// white tristimulus values (cd/m2 times 100, rounded).
struct eeprom_native_color_update_data
{
    quint16 w[8] = {};
    quint32 redX = 0;
    quint32 redY = 0;
    quint32 redZ = 0;
    quint32 greenX = 0;
    quint32 greenY = 0;
    quint32 greenZ = 0;
    quint32 blueX = 0;
    quint32 blueY = 0;
    quint32 blueZ = 0;
    quint32 whiteX = 0;
    quint32 whiteY = 0;
    quint32 whiteZ = 0;
};

class CDDCMonitor_LCDDastelSeries : public CDDCMonitor_LCDVindelSeries
{
    Q_OBJECT

public:
    // EEPROM areas.
    static constexpr unsigned int kEepromNativeBlock = 0x8800;
    static constexpr unsigned int kEepromNativeBlockFactory = 0x8A40;
    static constexpr unsigned int kNativeBlockSize = 48;
    static constexpr unsigned int kEepromSecondBlock4K2K = 0x8DE0;
    static constexpr unsigned int kEepromSecondBlock4K2KFactory = 0x8E80;
    static constexpr unsigned int kSecondBlock4K2KSize = 32;
    static constexpr unsigned int kEepromSecondBlock = 0x8E40;
    static constexpr unsigned int kEepromSecondBlockFactory = 0x8E90;
    static constexpr unsigned int kSecondBlockSize = 16;
    static constexpr unsigned int kEepromPwmMaximum = 0x8DB0;
    static constexpr unsigned int kEepromPwmMaximumAlt = 0x8DB6;
    static constexpr unsigned int kEepromLastCalibrated = 0x1F80;
    static constexpr unsigned int kEepromProfileIdHeader = 0xFF10;
    static constexpr unsigned int kEepromProfileIdRecords = 0xFF13;
    static constexpr unsigned int kProfileIdRecordSize = 6;
    static constexpr unsigned int kMaxProfileIdRecords = 10;

    // How the monitor is set for a target's tone curve: gamma mode (0x268),
    // the programmable gamma value (0x2E8) for the kinds that use it, and
    // whether the programmable target curve is written. A BT.1886 target
    // takes the programmable curve.
    struct ToneCurveSetting
    {
        bool known = false;
        unsigned int gammaMode = 0;
        bool hasGammaValue = false;
        unsigned int gammaValue = 0;
        bool programmable = false;
    };
    static ToneCurveSetting toneCurveSetting(const CTargetValue &target);

    CDDCMonitor_LCDDastelSeries();
    ~CDDCMonitor_LCDDastelSeries() override;

    int GetMonitorEDIDColorCoordinates(CCIEYxy *primaries) override;
    int IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target) override;
    bool CanCreateCalibration(CAdjustValue *result, CTargetValue *target) override;
    int SetToAdjustValue(CAdjustValue *result, CTargetValue *target) override;
    int ResetMonitorToKnownState() override;
    int ConfigureMonitorControlsForCalibration(CTargetValue *target) override;
    int PreConfigureMonitorControlsForCalibration() override;
    int PostCalibrationConfigureMonitorControls(bool calibrated, CAdjustValue result) override;
    int CalculateCorrectionLUT(CAdjustValue *result, CTargetValue *target,
                               std::vector<unsigned int> &table) override;
    int GetDisplayStablizationTime(double luminance) override;
    int UpdateEEPROMProfileID(unsigned int identifier) override;
    bool NoInternalLuminanceSensor() override;
    typeColorGamutAdjustability GetSupportedColorGamutMode() override;
    bool IsUpdateFactoryCalibrationSupported() override;
    bool IsSixAxisColorSupported() override;
    int WaitForColorProcessingFinished() override;
    int GetBacklightPWMDuty(unsigned int *duty, unsigned int *maximum) override;
    unsigned int GetTotalRestoreSettingsMainSteps() override;

    // The native primaries, over VCP 0x10FA-0x10FF when the monitor offers
    // them (always for display type 18), else from the EEPROM's native block.
    virtual int GetNativePrimaries(color_primaries *primaries);
    // Models whose second EEPROM block has the 32-byte layout.
    virtual bool Uses4K2KEEPROM_layout();
    // Models that take EEPROM writes only inside service mode 2.
    virtual bool NeedsEEPROM_write_protect_enable();

    bool IsTamskSeries();
    bool IsUpdateUpdateEEPROMProfileIDSupported();
    int ResetGammaTable();
    int WriteNativeGammaGamutTable(eeprom_native_color_update_data data);
    int DoesUserUpdateFactoryCalibrationExist();
    int WriteLastCalibrated();

protected:
    // Whether the capability string lists a code (read first when none is held).
    bool isListed(unsigned int code);
    // Runs EEPROM writes inside the write-protect bracket when the model needs
    // it: the first failure of the opening request or of the writes, else the
    // closing request's status. The writes are skipped when the bracket does
    // not open; it is closed in every case.
    int withWriteProtect(const std::function<int()> &writes);
    // The control 0x105F, or 0x272 when only that one is listed; 0 for neither.
    unsigned int modeControlCode();
    // The duty and maximum from VCP 0x27F, or from VCP 0x1068 with the
    // maximum the EEPROM holds (read once).
    int pwmDutyFromVcp27F(unsigned int *duty, unsigned int *maximum);
    int pwmDutyFromEEPROM(unsigned int *duty, unsigned int *maximum);

    color_primaries m_colorPrimaries;
    bool m_colorProcessingProbed = false;
    bool m_colorProcessingReadable = false;
    bool m_pwmSourceProbed = false;
    bool m_pwmMaximumFromEEPROM = false;
    bool m_pwmMaximumFromVcp27F = false;
    int m_pwmEEPROMMaximum = 0;
    bool m_controlValueSaved = false;
    unsigned int m_savedControlValue = 0;
};
