#pragma once

// The display the program currently works on (the main window's selected
// screen): a copy of its record, its display type and the monitor object made
// for it. The lookups by vendor/product code serve any display.

#include "display/monitor_records.h"

class CDDCMonitor;

class CTargetDisplay
{
public:
    enum typeMonitorScreenType { kScreenUndetermined = -1, kScreenLCD = 0, kScreenCRT = 1 };
    enum typeMonitorColorGamutType {
        kGamutUndetermined = -1,
        kGamutStandardCCFL = 0,
        kGamutWideCCFL = 1,
        kGamutWideRGBLED = 2,
        kGamutStandardWhiteLED = 3,
        kGamutWideOther = 4,
    };

    // Results of SetMonitorData.
    static constexpr int kUnsupportedDisplay = -1;
    static constexpr int kNoInterfaceTable = -2;
    static constexpr int kInterfaceNotDescribed = -3;

    CTargetDisplay();
    virtual ~CTargetDisplay();
    CTargetDisplay(const CTargetDisplay &) = delete;
    CTargetDisplay &operator=(const CTargetDisplay &) = delete;

    // Takes the screen's record and makes its monitor object, bound to the
    // record's display interface. 0 also when the screen has no monitor.
    int SetMonitorData(_MonitorData record);
    _MonitorData GetMonitorData() const { return m_monitorData; }

    int GetDisplayType() const;
    static int GetDisplayType(unsigned long vendorProductCode);
    typeMonitorScreenType GetMonitorScreenType() const { return m_screenType; }
    typeMonitorColorGamutType GetMonitorColorGamutType() const;
    static typeMonitorColorGamutType GetMonitorColorGamutType(unsigned long vendorProductCode);
    bool GetWideGamutMonitorSupportssRGBPresetSelection() const;
    static bool GetWideGamutMonitorSupportssRGBPresetSelection(unsigned long vendorProductCode);

    // Sets both to 0, then the size of a listed (USB) model; false otherwise.
    static bool GetPhysicalScreenSizeCm(unsigned long vendorProductCode, unsigned int &widthCm,
                                        unsigned int &heightCm);
    // Types 1 to 7 and 17.
    static bool DoesDisplaySupportLUTCalibrationPriority(unsigned long vendorProductCode);
    // Types 5 and 6.
    static bool DoesDisplaySupportAutoLuminance(unsigned long vendorProductCode);
    // False for types 1 to 6 and 17 and for the type-7 models without a USB
    // link; true otherwise, unlisted codes included.
    static bool GetDoesDisplaySupportUSBConnection(unsigned long vendorProductCode);

    // The monitor object, owned; null when the screen has no supported
    // monitor. Callers keep no pointer to it across a change of screen.
    CDDCMonitor *pDDCMonitor = nullptr;

private:
    // The monitor object of a display type 1 to 18; null for any other.
    static CDDCMonitor *createMonitorObject(int displayType);

    _MonitorData m_monitorData;
    typeMonitorScreenType m_screenType = kScreenUndetermined;
};
