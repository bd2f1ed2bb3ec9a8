/*
 * Walks the interfaces found by the shared pCMonAPIDummy facade and builds a list of records, one
 * for each monitor it accepts. Enumerate asks the facade for a fresh scan, then describes USB
 * monitors from the interface information and I2C monitors through a temporary CDDCMonitor that
 * reads their EDID. The other two methods only read the list from the last scan, so Enumerate has
 * to run first.
 */
#include "display/enum_ddcci_monitors.h"

#include "display/ddc/monapi2.h"
#include "display/ddc_monitor.h"
#include "display/target_display.h"
#include "services/string_resource.h"
#include "services/wait_ms.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The capability buffer of a monitor object.
constexpr unsigned int kCapabilityBufferSize = 8192;

// A monitor that answers a brightness query, even with "not supported",
// talks DDC/CI.
bool answersBrightness(CDDCMonitor &monitor)
{
    // The readings are thrown away; only the result code matters here.
    unsigned int current = 0;
    unsigned int maximum = 0;
    const int result = monitor.GetBrightness(&current, &maximum);
    return result == 0 || result == CDDCMonitor::kNotSupported;
}

QString unknownDisplay()
{
    return GetStringResource(StringResourceId::kUnknownDisplay);
}

} // namespace

CEnumDDCCI_Monitors::CEnumDDCCI_Monitors() = default;

CEnumDDCCI_Monitors::~CEnumDDCCI_Monitors() = default;

int CEnumDDCCI_Monitors::Enumerate(bool readCapabilities, bool testBrightness)
{
    // Cleared before the facade is tested, so a return of 0 never leaves records from an earlier
    // scan.
    m_monitors.clear();
    if (!pCMonAPIDummy)
        return 0;

    // Read every EDID, so that a second port to a monitor already seen is
    // marked as a duplicate.
    (void)pCMonAPIDummy->EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid,
                                             static_cast<unsigned long>(verbosity));
    const int count = pCMonAPIDummy->GetNumDisplayInterfaces();
    for (int i = 0; i < count; ++i) {
        ddcci_monitor_info found;
        INTERFACE_INFO info {};
        info.size = sizeof info;
        // Each path through the loop emits the signal exactly once, rejected interfaces included,
        // so there can be more signals than list entries.
        if (pCMonAPIDummy->GetDisplayInterfaceInfo(unsigned(i), &info) != 0) {
            emit detectedMonitor2(unknownDisplay());
            continue;
        }
        const bool usb = info.transportType == kTransportUsb;
        // USB interfaces skip this test because their record is not built from an EDID.
        if (!usb && (info.duplicate || !info.edidValid)) {
            emit detectedMonitor2(unknownDisplay());
            continue;
        }

        auto monitor = std::make_unique<CDDCMonitor>();
        (void)monitor->InitInterface(unsigned(i));
        // Skipped interfaces leave no gap in the list, so the position in the list can differ from
        // this number: if interface 1 of 0 to 2 is skipped, list entry 1 holds interface 2.
        found.interface = i;
        std::copy(std::begin(info.reserved), std::end(info.reserved),
                  found.interfaceValues.begin());

        if (usb) {
            // strnlen stops at the end of the field, so a name that fills it without a terminating
            // zero is not read past.
            found.modelName = QString::fromLatin1(
                info.modelName, qsizetype(strnlen(info.modelName, sizeof info.modelName)));
            found.serialNumber = QString::fromLatin1(
                info.serialNumber, qsizetype(strnlen(info.serialNumber, sizeof info.serialNumber)));
            found.vendorProductCode = info.vendorProductCode;
            found.usb = true;
            if (testBrightness)
                found.brightnessAnswers = answersBrightness(*monitor);
            emit detectedMonitor2(found.modelName + QStringLiteral(" (USB)"));
            m_monitors.append(found);
            continue;
        }

        // A valid EDID in the scan is not enough: it is read again through this object, and a
        // failure here drops the monitor from the list.
        if (monitor->ReadEDID() != 0) {
            emit detectedMonitor2(unknownDisplay());
            continue;
        }
        (void)monitor->GetEDID(found.edid.data(), unsigned(found.edid.size()));
        found.serialNumber = monitor->GetMonitorSerialNumber();
        found.modelName = monitor->GetMonitorModelName();
        // Starts at 0 because the result of the call is ignored.
        unsigned long code = 0;
        (void)monitor->GetMonitorVendorProductID(&code);
        found.vendorProductCode = code;
        emit detectedMonitor2(found.modelName);

        // Only monitors this program drives are asked anything more.
        if (CTargetDisplay::GetDisplayType(code) != 0) {
            if (testBrightness)
                found.brightnessAnswers = answersBrightness(*monitor);
            // Without readCapabilities no request is sent. The buffer is zero-filled and one byte
            // less than its size is offered, which keeps the last byte as the terminator.
            if (readCapabilities && monitor->ReadCapabilityString() == 0) {
                std::array<char, kCapabilityBufferSize> text {};
                if (monitor->GetCapabilityString(text.data(), unsigned(text.size() - 1)) == 0)
                    found.capabilityString = QString::fromLatin1(text.data());
            }
        }
        // Unsupported monitors are listed too, with the fields of the block above at their
        // defaults. A false brightnessAnswers can therefore mean that the monitor was not asked.
        m_monitors.append(found);
    }
    return int(m_monitors.size());
}

// The index is a list position, not an interface number. info must point to a record; it is left
// unchanged when -1 is returned.
int CEnumDDCCI_Monitors::GetDisplayInfoByEnum(int i, ddcci_monitor_info *info)
{
    if (i < 0 || i >= m_monitors.size())
        return -1;
    *info = m_monitors.at(i);
    return 0;
}

int CEnumDDCCI_Monitors::GetNumEnumerated()
{
    return int(m_monitors.size());
}
