#pragma once

// What the diagnostics dialog gathers, as plain values, and the collector that
// gathers it. The dialog drives the collection in the report's order and turns
// the values into HTML; a collector only asks the monitors, the sensor and the
// shell. Tests give the dialog a scripted collector.

#include "colour/adjust_value.h"
#include "display/ddc_monitor.h"
#include "display/monitor_records.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QRect>
#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
struct PrefRec;

// One desktop screen: its whole rectangle and the part left for windows.
struct DiagnosticsScreenGeometry
{
    QRect geometry;
    QRect availableGeometry;
};

// The opening sections: program, system, Qt, time and desktop.
struct DiagnosticsHeadings
{
    // The program's own "Version ... (Build ...)" text.
    QString versionString;
    // "Sysname=... nodename=... release=..."; absent when the system would not
    // say who it is.
    std::optional<QString> osVersion;
    QString qtRunVersion;
    QString qtCompiledVersion;
    QDateTime now;
    QList<DiagnosticsScreenGeometry> screens;
};

// The header of one display interface, from the interface table's record and
// the vendor/product code the supported-model check used.
struct DiagnosticsInterfaceHeader
{
    int index = 0;
    int duplicate = 0;
    int edidValid = 0;
    QString productName;
    QString serialNumber;
    QString transportName;
    int transportType = 0;
    quint64 vendorProductCode = 0;
    bool supported = false;
};

struct DiagnosticsEdidRead
{
    // 0, or the monitor's read or decode error.
    int result = 0;
    std::array<std::uint8_t, 256> edid {};
};

struct DiagnosticsCapabilityRead
{
    // 0, or the read error.
    int result = 0;
    // As the monitor sent it; shown as Latin-1.
    QByteArray capabilityString;
};

struct DiagnosticsVcpReading
{
    quint32 code = 0; // page * 256 + code
    quint32 value = 0;
    quint32 maximum = 0;
    // 0, CDDCMonitor::kNotSupported (the monitor does not know the code),
    // or another error code.
    int result = 0;
};

struct DiagnosticsVcpRead
{
    // 0, or the error that stopped the list; the readings are then not shown.
    int result = 0;
    QList<DiagnosticsVcpReading> readings;
};

// One display interface's turn: the temporary monitor object lives as long as
// the probe, so destroying the probe ends the turn (also on cancel).
class DiagnosticsInterfaceProbe
{
public:
    // The monitor's progress messages (message, value) while VCP codes are read.
    using ProgressMessage = std::function<void(unsigned int, unsigned int)>;

    virtual ~DiagnosticsInterfaceProbe() = default;

    virtual DiagnosticsInterfaceHeader header() = 0;
    // Asked only of an interface that is not a USB link.
    virtual DiagnosticsEdidRead readEdid() = 0;
    // Asked only of a supported interface.
    virtual DiagnosticsCapabilityRead readCapabilityString() = 0;
    // Reads the codes in order; asked only of a supported interface. The probe
    // passes every progress message of the monitor to `progress`.
    virtual DiagnosticsVcpRead readVcpValues(const QList<quint32> &codes,
                                             const ProgressMessage &progress) = 0;
};

// The video-card gamma ramps of one desktop screen.
struct DiagnosticsGammaRamps
{
    int maximum = 0; // largest entry value
    int size = 0; // entries per ramp
    // 0, or the error of reading the ramps.
    int result = 0;
    QVector<unsigned int> red, green, blue;
};

// One desktop screen of the monitor list, with its stored calibration.
struct DiagnosticsScreenRecord
{
    _MonitorData monitor;
    // Absent when the per-monitor store has no record for the monitor.
    std::optional<_MonitorTrackerRecord> stored;
    DiagnosticsGammaRamps ramps;
};

struct DiagnosticsMonitorList
{
    static constexpr int kPortMapSize = 10;
    // Desktop screen -> display interface, -1 for none.
    std::array<int, kPortMapSize> portMap {};
    QList<DiagnosticsScreenRecord> screens;
};

struct DiagnosticsSensor
{
    // The owner holds a sensor object; without one the rest is empty.
    bool hasSensorObject = false;
    QString modelName;
    QString serialNumber;
};

struct DiagnosticsFolders
{
    QString preferences;
    QString targets; // empty when missing
    QString mcs; // empty when missing
    QString profilesUser;
    QString profilesShared;
};

class DiagnosticsCollector
{
public:
    virtual ~DiagnosticsCollector() = default;

    // Whether a sensor object exists; read once, when the dialog is built.
    virtual bool hasSensorObject() = 0;
    // Prepares the sensor and runs the sensor test over `parent`. The result of
    // an accepted test, or nothing when the user cancelled or the test failed.
    virtual std::optional<CAdjustValue> runSensorTest(QWidget *parent) = 0;

    virtual DiagnosticsHeadings headings() = 0;
    // The number of display interfaces, or nothing without an interface table.
    virtual std::optional<int> interfaceCount() = 0;
    virtual std::unique_ptr<DiagnosticsInterfaceProbe> openInterface(int index) = 0;
    // Nothing without a monitor list.
    virtual std::optional<DiagnosticsMonitorList> monitorList() = 0;
    // Nothing without a sensor owner.
    virtual std::optional<DiagnosticsSensor> sensor() = 0;
    // Row by row.
    virtual std::array<double, 9> correctionMatrix() = 0;
    virtual const PrefRec &preferences() = 0;
    virtual DiagnosticsFolders folders() = 0;
};
