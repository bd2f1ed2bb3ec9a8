/*
 * Joins the desktop screens with the DDC/CI monitors that drive them. EnumerateDesktop makes one
 * blank record per screen, m_map names an interface for the first ten screens, and
 * RepopulateWithDDCCIData copies the data of the monitor on that interface into the record. The
 * map comes from the stream, from SetMonitorToPortMap or from AutoEnumerate. Since records are
 * rebuilt blank, the monitor data has to be filled in again after each desktop enumeration.
 */
#include "display/multi_monitor.h"

#include "colour/colour_values.h"
#include "display/ddc/decompile_edid.h"
#include "display/target_display.h"

#include <QDataStream>

#include <algorithm>

namespace {

// EDID bytes 21 and 22: the image size in cm; 0 (and 255, which some
// monitors send) says the size is not given, and a typical one is assumed.
constexpr int kEdidWidthByte = 21;
constexpr int kEdidHeightByte = 22;
constexpr int kAssumedWidthCm = 40;
constexpr int kAssumedHeightCm = 30;

// A width byte of 60 gives 60 cm; 0 or 255 gives the assumed 40 cm, or 30 cm when called for the
// height.
int edidSizeCm(std::uint8_t value, int assumed)
{
    return value == 0 || value == 255 ? assumed : value;
}

CCIEXYZ chromaticityXYZ(float x, float y)
{
    return CCIEYxy(1.0, x, y).GetCIEXYZ();
}

} // namespace

CMultiMonitor::CMultiMonitor(QObject *parent)
    : QObject(parent)
{
    // -1 marks a screen without an interface. The array has no initial values of its own, so it
    // must be filled before the first lookup.
    m_map.fill(-1);
    screenCount = m_desktop.GetNumEnumerated();
    connect(&m_ddcci, &CEnumDDCCI_Monitors::detectedMonitor2, this,
            &CMultiMonitor::detectedMonitorIn);
}

CMultiMonitor::~CMultiMonitor() = default;

void CMultiMonitor::detectedMonitorIn(QString name)
{
    emit detectedMonitor(name);
}

int CMultiMonitor::GetMonitorToPortMap(int i) const
{
    return i >= 0 && i < kMapSize ? m_map[std::size_t(i)] : -1;
}

int CMultiMonitor::SetMonitorToPortMap(int i, int port)
{
    if (i < 0 || i >= kMapSize)
        return -1;
    m_map[std::size_t(i)] = port;
    return 0;
}

_MonitorData CMultiMonitor::GetMonitorData(unsigned int i)
{
    // A negative index passed by a caller turns into a very large unsigned number and so gets the
    // empty record as well.
    if (i >= unsigned(m_records.size()))
        return _MonitorData();
    _MonitorData &record = m_records[qsizetype(i)];
    // The port and index are written into the stored record too, not just into the copy that is
    // returned.
    record.port = GetMonitorToPortMap(int(i));
    record.screenIndex = int(i);
    return record;
}

int CMultiMonitor::EnumerateDesktop()
{
    m_records.clear();
    // The screens as they are now; off the GUI thread (detection runs on a
    // worker) the list read last on the GUI thread, as QScreen belongs to it.
    screenCount = m_desktop.Enumerate(false);
    for (int n = 0; n < screenCount; ++n) {
        monitor_info screen;
        // A screen that cannot be described ends the list, so there can be fewer records than
        // screenCount. Loops over m_records therefore use GetDisplayCount().
        if (m_desktop.GetDisplayInfoByEnum(n, &screen) != 0)
            break;
        _MonitorData record;
        record.port = -1;
        record.screenIndex = -1;
        record.screenNumber = screen.xScreen;
        record.desktopRect = screen.geometry;
        record.widthCm = -1;
        record.heightCm = -1;
        m_records.append(record);
    }
    emit monitorDetectionComplete();
    return 0;
}

int CMultiMonitor::AutoEnumerate()
{
    // Cleared first, so that entries of an earlier map do not survive on screens that get no
    // monitor this time.
    m_map.fill(-1);
    (void)EnumerateDesktop();
    ddcMonitorCount = m_ddcci.Enumerate(true, false);
    // Only the screens the map holds can be given a monitor.
    const int mapped = std::min({ddcMonitorCount, GetDisplayCount(), int(kMapSize)});
    // With 3 monitors and 2 screens mapped is 2, and the third monitor is left out. The bound also
    // keeps m_records[j] inside the list.
    for (int j = 0; j < mapped; ++j) {
        ddcci_monitor_info monitor;
        if (m_ddcci.GetDisplayInfoByEnum(j, &monitor) != 0)
            break;
        (void)SetMonitorToPortMap(j, monitor.interface);
        _MonitorData &record = m_records[j];
        record.capabilityString = monitor.capabilityString;
        record.serialNumber = monitor.serialNumber;
        record.modelName = monitor.modelName;
        record.vendorProductCode = monitor.vendorProductCode;
    }
    return 0;
}

int CMultiMonitor::RepopulateWithDDCCIData()
{
    ddcMonitorCount = m_ddcci.Enumerate(true, false);
    for (int a = 0; a < GetDisplayCount(); ++a) {
        // Screens outside the map have no entry, and no monitor's interface
        // is -1.
        const int port = GetMonitorToPortMap(a);
        if (port < 0)
            continue;
        // The search runs on after a match. Two screens mapped to one interface both receive that
        // monitor's data.
        for (int m = 0; m < ddcMonitorCount; ++m) {
            ddcci_monitor_info monitor;
            if (m_ddcci.GetDisplayInfoByEnum(m, &monitor) == 0 && monitor.interface == port)
                fillFromMonitor(m_records[a], monitor);
        }
    }
    return 0;
}

void CMultiMonitor::fillFromMonitor(_MonitorData &record, const ddcci_monitor_info &monitor) const
{
    // Written before the EDID is decoded, so it is up to date even when the decoding below fails.
    record.usb = monitor.usb;
    if (monitor.usb) {
        // No EDID over the USB link: the size comes from the model tables.
        unsigned int width = 0;
        unsigned int height = 0;
        (void)CTargetDisplay::GetPhysicalScreenSizeCm(monitor.vendorProductCode, width, height);
        record.widthCm = int(width);
        record.heightCm = int(height);
        record.supported = true;
        record.communicating = true;
        record.monitorPresent = true;
        record.serialNumber = monitor.serialNumber;
        record.modelName = monitor.modelName;
        record.capabilityString = monitor.capabilityString;
        record.vendorProductCode = monitor.vendorProductCode;
        return;
    }

    CDecompile_EDID edid;
    // A block that does not decode leaves the other fields as they were. After EnumerateDesktop
    // that means monitorPresent is false, which CTargetDisplay::SetMonitorData treats as a screen
    // without a monitor.
    if (edid.Decompile_EDID(monitor.edid.data()) != kEdidOk)
        return;
    record.serialNumber = QString::fromLatin1(edid.serialNumberText);
    record.modelName = QString::fromLatin1(edid.modelNameText);
    record.vendorProductCode = edid.vendorProductCode;
    record.capabilityString = monitor.capabilityString;
    record.widthCm = edidSizeCm(monitor.edid[kEdidWidthByte], kAssumedWidthCm);
    record.heightCm = edidSizeCm(monitor.edid[kEdidHeightByte], kAssumedHeightCm);
    record.edidRed = chromaticityXYZ(edid.redX, edid.redY);
    record.edidGreen = chromaticityXYZ(edid.greenX, edid.greenY);
    record.edidBlue = chromaticityXYZ(edid.blueX, edid.blueY);
    record.edidWhite = chromaticityXYZ(edid.whiteX, edid.whiteY);
    record.monitorPresent = true;
    record.communicating = !monitor.capabilityString.isEmpty();
    record.supported = CTargetDisplay::GetDisplayType(edid.vendorProductCode) != 0;
    record.edid = monitor.edid;
}

QDataStream &operator<<(QDataStream &stream, const CMultiMonitor &monitors)
{
    stream << CMultiMonitor::kStreamMagic << qint32(monitors.version)
           << qint32(monitors.screenCount);
    // The ten entries are written whatever the number of screens, as the reader expects a fixed
    // length.
    for (int port : monitors.m_map)
        stream << qint32(port);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, CMultiMonitor &monitors)
{
    qint32 magic = 0;
    qint32 version = 0;
    stream >> magic >> version;
    if (stream.status() != QDataStream::Ok)
        return stream;
    if (magic != CMultiMonitor::kStreamMagic || version != CMultiMonitor::kStreamVersion) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    qint32 count = 0;
    // Read into a local array first, so that a stream that ends halfway cannot leave a mixture of
    // old and new entries in the map.
    std::array<qint32, CMultiMonitor::kMapSize> map {};
    stream >> count;
    for (qint32 &port : map)
        stream >> port;
    if (stream.status() != QDataStream::Ok)
        return stream;
    // Set even when the counts differ. A map stored for 2 screens and read with 3 attached gives 2
    // here and leaves m_map alone, so a caller can tell that it was not applied.
    monitors.storedScreenCount = count;
    // A map made for another set of screens says nothing about these.
    if (count == monitors.screenCount)
        std::copy(map.begin(), map.end(), monitors.m_map.begin());
    return stream;
}
