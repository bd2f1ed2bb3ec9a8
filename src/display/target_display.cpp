#include "display/target_display.h"

#include "display/ddc/kyv_usb_products.h"
#include "display/display_types.h"

using namespace lumenvale;

CTargetDisplay::CTargetDisplay() = default;

CTargetDisplay::~CTargetDisplay() = default;

int CTargetDisplay::GetDisplayType() const
{
    return GetDisplayType(static_cast<unsigned long>(m_monitorData.vendorProductCode));
}

int CTargetDisplay::GetDisplayType(unsigned long vendorProductCode)
{
    return GetDisplayTypeFromVendorProductDigit(vendorProductCode);
}

CTargetDisplay::typeMonitorColorGamutType CTargetDisplay::GetMonitorColorGamutType() const
{
    return GetMonitorColorGamutType(static_cast<unsigned long>(m_monitorData.vendorProductCode));
}

CTargetDisplay::typeMonitorColorGamutType
CTargetDisplay::GetMonitorColorGamutType(unsigned long vendorProductCode)
{
    if (vendorProductCode == 0)
        return kGamutUndetermined;
    int listed = 0;
    if (findCodeRun(colourGamutRuns(), vendorProductCode, &listed))
        return static_cast<typeMonitorColorGamutType>(listed);
    return GetDisplayType(vendorProductCode) != 0 ? kGamutStandardCCFL : kGamutUndetermined;
}

bool CTargetDisplay::GetWideGamutMonitorSupportssRGBPresetSelection() const
{
    return GetWideGamutMonitorSupportssRGBPresetSelection(
        static_cast<unsigned long>(m_monitorData.vendorProductCode));
}

bool CTargetDisplay::GetWideGamutMonitorSupportssRGBPresetSelection(unsigned long vendorProductCode)
{
    return findCodeRun(srgbPresetRuns(), vendorProductCode);
}

bool CTargetDisplay::GetPhysicalScreenSizeCm(unsigned long vendorProductCode, unsigned int &widthCm,
                                             unsigned int &heightCm)
{
    widthCm = 0;
    heightCm = 0;
    for (const UsbModel &model : usbModels()) {
        if (kyvUsbCode(model.productId) == vendorProductCode && model.widthCm != 0) {
            widthCm = model.widthCm;
            heightCm = model.heightCm;
            return true;
        }
    }
    return false;
}

bool CTargetDisplay::DoesDisplaySupportLUTCalibrationPriority(unsigned long vendorProductCode)
{
    const int type = GetDisplayType(vendorProductCode);
    return (type >= 1 && type <= 7) || type == 17;
}

bool CTargetDisplay::DoesDisplaySupportAutoLuminance(unsigned long vendorProductCode)
{
    const int type = GetDisplayType(vendorProductCode);
    return type == 5 || type == 6;
}

bool CTargetDisplay::GetDoesDisplaySupportUSBConnection(unsigned long vendorProductCode)
{
    const int type = GetDisplayType(vendorProductCode);
    if ((type >= 1 && type <= 6) || type == 17)
        return false;
    if (type == 7 && findCodeRun(noUsbLinkRuns(), vendorProductCode))
        return false;
    return true;
}
