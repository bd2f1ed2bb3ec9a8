#pragma once

// The diagnostics collector of the running program: it asks the display
// interface table and a temporary monitor object per interface, the
// controller's monitor list, monitor records and sensor owner, the video
// card's ramps, and the shell's helpers for versions, folders and settings.

#include "ui/reports/diagnostics_collector.h"

class LiveDiagnosticsCollector : public DiagnosticsCollector
{
public:
    bool hasSensorObject() override;
    std::optional<CAdjustValue> runSensorTest(QWidget *parent) override;

    DiagnosticsHeadings headings() override;
    std::optional<int> interfaceCount() override;
    std::unique_ptr<DiagnosticsInterfaceProbe> openInterface(int index) override;
    std::optional<DiagnosticsMonitorList> monitorList() override;
    std::optional<DiagnosticsSensor> sensor() override;
    std::array<double, 9> correctionMatrix() override;
    const PrefRec &preferences() override;
    DiagnosticsFolders folders() override;
};
