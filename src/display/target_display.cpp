/*
 * Holds the record of the selected screen and the monitor object that talks to its display.
 * SetMonitorData turns the vendor/product code into a display type, creates the matching
 * CDDCMonitor subclass and binds it to the record's interface. The static lookups answer questions
 * about a model from the same display type, helped by tables of code runs, and need no selected
 * screen. The non-static versions pass on the code of the stored record.
 */
#include "display/target_display.h"

#include "display/ddc/kyv_usb_products.h"
#include "display/ddc/monapi2.h"
#include "display/ddc_monitor.h"
#include "display/display_types.h"
#include "display/models/lcd_dastel_series.h"
#include "display/models/lcd_dravik_gelvar_series.h"
#include "display/models/lcd_kalvo.h"
#include "display/models/lcd_pemra.h"
#include "display/models/lcd_sefna_series.h"
#include "display/models/lcd_tursk_led.h"
#include "display/models/lcd_vindel_series.h"
#include "display/models/lcd_vindel_series_auto_luminance.h"
#include "display/models/lcd_vindel_series_auto_luminance_2nd_gen.h"

#include <QByteArray>

using namespace lumenvale;

CTargetDisplay::CTargetDisplay() = default;

CTargetDisplay::~CTargetDisplay()
{
    delete pDDCMonitor;
}

// The caller takes ownership of the new object; SetMonitorData puts it into pDDCMonitor, which the
// destructor deletes.
CDDCMonitor *CTargetDisplay::createMonitorObject(int displayType)
{
    switch (displayType) {
    case 1:
        return new CDDCMonitor_LCDKalvo;
    case 2:
        return new CDDCMonitor_LCDPemra;
    case 3:
        return new CDDCMonitor_LCDTursk_LED;
    case 4:
        return new CDDCMonitor_LCDVindelSeries;
    case 5:
        return new CDDCMonitor_LCDVindelSeriesAutoLuminance;
    case 6:
        return new CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen;
    case 7:
        return new CDDCMonitor_LCDSefnaSeries;
    case 17:
        return new CDDCMonitor_LCDDravikGelvarSeries;
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 18:
        // 12 and 13 have no model listed yet; they would be of this series.
        return new CDDCMonitor_LCDDastelSeries;
    default:
        return nullptr;
    }
}

int CTargetDisplay::SetMonitorData(_MonitorData record)
{
    m_monitorData = record;
    // The old object goes before the first return, and the pointer is cleared with it. Whatever
    // the outcome, pDDCMonitor cannot point to the monitor of the previous screen.
    delete pDDCMonitor;
    pDDCMonitor = nullptr;
    m_screenType = kScreenLCD;
    // A screen without a monitor is a normal case: the result is 0, the pointer stays null and the
    // screen type stays LCD.
    if (record.port < 0 || !record.monitorPresent)
        return 0;

    pDDCMonitor =
        createMonitorObject(GetDisplayType(static_cast<unsigned long>(record.vendorProductCode)));
    if (!pDDCMonitor) {
        m_screenType = kScreenUndetermined;
        return kUnsupportedDisplay;
    }
    // From here on a failure returns its code but leaves the monitor object in place. A non-null
    // pDDCMonitor alone does not show that the interface was bound; the return value does.
    if (!pCMonAPIDummy)
        return kNoInterfaceTable;
    INTERFACE_INFO info {};
    info.size = sizeof info;
    const auto port = static_cast<unsigned int>(record.port);
    // The interface must be described by the table before the monitor object is bound to it.
    if (pCMonAPIDummy->GetDisplayInterfaceInfo(port, &info) != 0)
        return kInterfaceNotDescribed;
    if (const int rc = pDDCMonitor->InitInterface(port); rc != 0)
        return rc;
    (void)pDDCMonitor->SetIsUSBConnection(record.usb);
    // Over USB there is no decoded EDID to take the identity from, so serial number, model name
    // and code are handed over from the record.
    if (record.usb) {
        (void)pDDCMonitor->SetIsUSBConnection(true);
        (void)pDDCMonitor->SetEDID(record.edid.data(), CDDCMonitor::kEdidSize);
        pDDCMonitor->SetUSBMonitorSerialNumber(record.serialNumber);
        pDDCMonitor->SetUSBMonitorModelName(record.modelName);
        pDDCMonitor->SetUSBVendorProductDigit(static_cast<unsigned long>(record.vendorProductCode));
    }
    if (!record.capabilityString.isEmpty()) {
        // Capability strings carry bytes, not text: Latin-1 keeps each one.
        const QByteArray bytes = record.capabilityString.toLatin1();
        (void)pDDCMonitor->SetCapabilityString(bytes.constData());
    }
    return 0;
}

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
    // A code of 0 means that no monitor is known, so the tables are not searched.
    if (vendorProductCode == 0)
        return kGamutUndetermined;
    int listed = 0;
    // A listed gamut comes first. A model without an entry counts as standard CCFL when its
    // display type is supported, and as undetermined otherwise.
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
        // A model listed with a width of 0 has no known size. It is passed over, and the search
        // goes on to later entries.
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
    // Type 7 is mixed, so the type does not settle it and the code is looked up among the models
    // without the link.
    if (type == 7 && findCodeRun(noUsbLinkRuns(), vendorProductCode))
        return false;
    return true;
}
