/*
 * Answers the diagnostics dialog's questions from the running program's global objects and helper
 * functions. Each answer is copied into a plain value, except the preferences, which are returned
 * by reference. The controller and the interface table may both be absent, and an empty optional
 * then tells the caller to leave that section out. Display interfaces are read through a
 * short-lived probe that owns its own monitor object, while screens, stored records and the sensor
 * come from the controller.
 */
#include "ui/reports/live_diagnostics_collector.h"

#include "colour/preferences.h"
#include "display/ddc/monapi2.h"
#include "display/ddc_monitor.h"
#include "display/monitor_tracker.h"
#include "display/multi_monitor.h"
#include "display/target_display.h"
#include "measure/profile/video_card_ramps.h"
#include "measure/sensors/target_sensor.h"
#include "services/folders.h"
#include "services/master_control_services.h"
#include "services/sensor_correction_lookup.h"
#include "services/system_info.h"
#include "services/version.h"
#include "ui/calibration/lw_calibrate_dialog.h"
#include "ui/reports/diagnostics_system.h"
#include "ui/widgets/sensor_setup.h"

#include <cstring>

namespace {

// Null when the controller is absent as well as when it has no sensor owner, so callers need one
// check.
CTargetSensor *sensorOwner()
{
    return pMasterControl ? pMasterControl->GetTargetSensor() : nullptr;
}

// One display interface's turn: a monitor object of the base class bound to
// the interface, which lives until the turn ends.
class LiveInterfaceProbe : public DiagnosticsInterfaceProbe
{
public:
    // The steps depend on each other: the table's record is read first, the monitor is bound to
    // the interface, the product code is settled, and only then is the support flag derived.
    LiveInterfaceProbe(CMonAPIDummy &table, int index)
        : m_header(readInterfaceHeader(table, index))
    {
        (void)m_monitor.InitInterface(unsigned(index));
        // Starts at 0, so a read that fails without writing leaves a defined value. On a port that
        // is not USB this value replaces the table's code.
        unsigned long code = 0;
        (void)m_monitor.GetMonitorVendorProductID(&code);
        // A monitor on its USB link is known by its USB ids, which the table
        // holds; the EDID read over the link says nothing about it.
        if (m_header.transportType != kTransportUsb)
            m_header.vendorProductCode = code;
        // Must come after the choice of code above, since the display type is looked up from it.
        // Type 0 means unsupported, and the dialog then skips the capability string and the VCP
        // values.
        m_header.supported = CTargetDisplay::GetDisplayType(m_header.vendorProductCode) != 0;
    }

    // Returns what the constructor stored, without asking the monitor again.
    DiagnosticsInterfaceHeader header() override { return m_header; }

    // The monitor reads the EDID first and hands it out second. The first step that fails supplies
    // the result, so the copy is not attempted after a failed read.
    DiagnosticsEdidRead readEdid() override
    {
        DiagnosticsEdidRead read;
        read.result = m_monitor.ReadEDID();
        if (read.result == 0)
            read.result = m_monitor.GetEDID(read.edid.data(), unsigned(read.edid.size()));
        return read;
    }

    DiagnosticsCapabilityRead readCapabilityString() override
    {
        DiagnosticsCapabilityRead read;
        read.result = m_monitor.ReadCapabilityString();
        if (read.result != 0)
            return read;
        // The copy has no terminator when the string fills the buffer.
        std::array<char, CDDCMonitor::kCapabilityStringSize> text {};
        // The length is bounded by the buffer, so a string that fills it is taken whole and a
        // shorter one ends at its terminator.
        read.result = m_monitor.GetCapabilityString(text.data(), unsigned(text.size()));
        if (read.result == 0)
            read.capabilityString =
                QByteArray(text.data(), qsizetype(strnlen(text.data(), text.size())));
        return read;
    }

    // Builds one request per code in the given order and runs them as a single list; the monitor's
    // answers are read back from the same entries. Readings are copied whatever the overall result
    // is, and the caller decides whether to show them.
    DiagnosticsVcpRead readVcpValues(const QList<quint32> &codes,
                                     const ProgressMessage &progress) override
    {
        QList<set_get_vcp_list> requests;
        for (const quint32 code : codes) {
            set_get_vcp_list request;
            request.code = code;
            requests.append(request);
        }
        // Joined only for the length of the list read. The lambda holds a reference to the
        // caller's progress function, which need not outlive this call, so the connection has to
        // be cut before returning.
        const QMetaObject::Connection connection = QObject::connect(
            &m_monitor, &CDDCMonitor::Broadcast_MessageOut, &m_monitor,
            [&progress](unsigned int message, unsigned int value) { progress(message, value); });
        DiagnosticsVcpRead read;
        read.result = m_monitor.SetGetVCPList(&requests, true);
        QObject::disconnect(connection);
        // The const view keeps the loop from detaching the list, which would copy it if it were
        // shared.
        for (const set_get_vcp_list &request : std::as_const(requests))
            read.readings.append({request.code, request.value, request.maximum, request.result});
        return read;
    }

private:
    DiagnosticsInterfaceHeader m_header;
    CDDCMonitor m_monitor;
};

// The size query and the entry read are separate calls. Only the second one's result is kept, and
// the report uses it to choose between an error line and the entries.
DiagnosticsGammaRamps readRamps(const _MonitorData &screen)
{
    lumenvale::VideoCardRamps &ramps = lumenvale::videoCardRamps();
    DiagnosticsGammaRamps read;
    // Without a ramp both stay 0, which the report shows.
    (void)ramps.lutSize(screen, read.maximum, read.size);
    read.result = ramps.readEntries(screen, read.red, read.green, read.blue);
    return read;
}

} // namespace

// Needs both the owner and a sensor object inside it; an owner alone does not count.
bool LiveDiagnosticsCollector::hasSensorObject()
{
    const CTargetSensor *owner = sensorOwner();
    return owner && owner->sensor;
}

// Runs the display setup, the sensor setup, the preparation notice and then the measuring window,
// in that order. A nonzero setup result or a window that was not accepted gives an empty optional,
// which makes the dialog leave the collection unstarted.
std::optional<CAdjustValue> LiveDiagnosticsCollector::runSensorTest(QWidget *parent)
{
    if (SetupSensorToCurrentDisplayTypeAndColorGamut(parent) != 0)
        return std::nullopt;
    if (DoSensorSetupDialog(false, false, parent) != 0)
        return std::nullopt;
    DoSensorNeedsUserPreparationWarning(parent);
    LW_Calibrate_Dialog window(CTargetValue(), parent);
    window.SetOperationType(CalibrateThread::OperationSensorTest);
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    // The value is copied into the result here, before the window that holds it is destroyed.
    return *window.GetCalibratedAdjustValue();
}

DiagnosticsHeadings LiveDiagnosticsCollector::headings()
{
    QString os;
    std::optional<QString> osVersion;
    // When the name cannot be found the optional stays empty, and the report drops the OS section.
    if (GetOSVersionName(os))
        osVersion = os;
    return currentSystemHeadings(GetVersionString(), osVersion);
}

// No table and a table with 0 interfaces are different answers: the first drops the section, the
// second prints a count of 0.
std::optional<int> LiveDiagnosticsCollector::interfaceCount()
{
    if (!pCMonAPIDummy)
        return std::nullopt;
    return pCMonAPIDummy->GetNumDisplayInterfaces();
}

std::unique_ptr<DiagnosticsInterfaceProbe> LiveDiagnosticsCollector::openInterface(int index)
{
    // Asked only while the table exists.
    return std::make_unique<LiveInterfaceProbe>(*pCMonAPIDummy, index);
}

// Gathers the port map and then one record per screen, each with its monitor data, stored
// calibration and video card ramps. The list is empty only when there is no monitor object; a
// missing tracker merely leaves the stored records out.
std::optional<DiagnosticsMonitorList> LiveDiagnosticsCollector::monitorList()
{
    CMultiMonitor *monitors = pMasterControl ? pMasterControl->GetMultiMonitor() : nullptr;
    if (!monitors)
        return std::nullopt;
    // A non-null monitor object above proves that the controller exists, so it needs no second
    // check.
    const CMonitorTracker *tracker = pMasterControl->GetMonitorTracker();

    DiagnosticsMonitorList list;
    for (int i = 0; i < DiagnosticsMonitorList::kPortMapSize; ++i)
        list.portMap[std::size_t(i)] = monitors->GetMonitorToPortMap(i);
    const int count = monitors->GetDisplayCount();
    for (int i = 0; i < count; ++i) {
        DiagnosticsScreenRecord screen;
        screen.monitor = monitors->GetMonitorData(unsigned(i));
        // The record is looked up by product code and serial number, so both must be set before
        // the call. A negative result leaves the screen's stored record empty, and the report
        // prints No Record.
        _MonitorTrackerRecord stored;
        stored.vendorProductCode = screen.monitor.vendorProductCode;
        stored.serialNumber = screen.monitor.serialNumber;
        if (tracker && tracker->GetMonitorTrackerRecord(stored) >= 0)
            screen.stored = stored;
        screen.ramps = readRamps(screen.monitor);
        list.screens.append(screen);
    }
    return list;
}

// An empty optional means there is no sensor owner and the section is dropped. An owner without a
// sensor returns a value with no names in it, which the report prints as None.
std::optional<DiagnosticsSensor> LiveDiagnosticsCollector::sensor()
{
    CTargetSensor *owner = sensorOwner();
    if (!owner)
        return std::nullopt;
    DiagnosticsSensor sensor;
    if (owner->sensor) {
        sensor.hasSensorObject = true;
        sensor.modelName = owner->sensor->GetModelName();
        sensor.serialNumber = owner->sensor->GetSerialNumber();
    }
    return sensor;
}

std::array<double, 9> LiveDiagnosticsCollector::correctionMatrix()
{
    std::array<double, 9> matrix {};
    int count = 0;
    // Whether a stored matrix was found does not matter: the nine values are
    // written either way.
    (void)GetMatrixForCurrentDisplayAndSensor(matrix.data(), count);
    return matrix;
}

// Returns a reference, so the fallback is a static object that outlives the call. It is used when
// the controller or its preferences are absent.
const PrefRec &LiveDiagnosticsCollector::preferences()
{
    if (CPreferences *preferences = pMasterControl ? pMasterControl->GetPreferences() : nullptr)
        return *preferences;
    static const PrefRec defaults;
    return defaults;
}

DiagnosticsFolders LiveDiagnosticsCollector::folders()
{
    DiagnosticsFolders f;
    f.preferences = GetPreferencesFolder();
    f.targets = GetTargetsFolder(false);
    f.mcs = GetMCSFolder(false);
    // Index 0 supplies the user's profile folder and 1 the shared one.
    f.profilesUser = GetDefaultProfileLocationPath(0);
    f.profilesShared = GetDefaultProfileLocationPath(1);
    return f;
}
