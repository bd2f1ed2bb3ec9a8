#pragma once

// The parts of the diagnostics report as HTML, each built from the plain
// values a collector gathered. Every value that comes from outside the program
// (device, EDID and USB strings, record names, system and folder names) is
// HTML-escaped; the report's own texts are written as they are.

#include "ui/reports/diagnostics_collector.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <array>

struct PrefRec;

class DiagnosticsReport
{
    Q_DECLARE_TR_FUNCTIONS(lw_diagnostics_dialog)

public:
    using PortMap = std::array<int, DiagnosticsMonitorList::kPortMapSize>;

    // The 70 VCP codes read from a supported monitor, in report order
    // (page * 256 + code).
    static QList<quint32> vcpRequestCodes();

    // Program version, operating system, Qt versions, date and time, desktop
    // geometry and the display-communications heading.
    static QString headingsText(const DiagnosticsHeadings &headings);
    static QString interfaceCountText(int count);
    // The port's header lines and its supported-model line.
    static QString interfaceHeaderText(const DiagnosticsInterfaceHeader &header);
    // The EDID dump, or the read error.
    static QString interfaceEdidText(const DiagnosticsEdidRead &edid);
    static QString capabilityStringText(const DiagnosticsCapabilityRead &capabilities);
    static QString vcpValuesText(const DiagnosticsVcpRead &values);

    static QString portMapText(const PortMap &portMap);
    // The database heading and every screen's record.
    static QString databaseText(const QList<DiagnosticsScreenRecord> &screens);
    // One desktop screen's record; `index` counts from 0.
    static QString monitorDataText(int index, const _MonitorData &monitor);
    // The stored calibration of a monitor, with its grey-scale accuracy.
    static QString trackerRecordText(const std::optional<_MonitorTrackerRecord> &stored);
    static QString gammaRampsText(const DiagnosticsGammaRamps &ramps);

    // `testResult` adds the measured lines when it carries its completion flag.
    static QString sensorText(const DiagnosticsSensor &sensor, const CAdjustValue &testResult);
    static QString correctionMatrixText(const std::array<double, 9> &matrix);
    static QString preferencesText(const PrefRec &preferences);
    static QString foldersText(const DiagnosticsFolders &folders);
};
