#pragma once

// What a diagnostics collector reads without a monitor object: the program's
// and the system's headings and the interface table's record of one display
// interface.

#include "ui/reports/diagnostics_collector.h"

#include <optional>

class CMonAPIDummy;
struct INTERFACE_INFO;

// The headings of a run started now: the given program version and system
// name, the Qt library run and built against, the local time and every
// desktop screen's rectangles.
DiagnosticsHeadings currentSystemHeadings(const QString &versionString,
                                          const std::optional<QString> &osVersion);

// The header values of an interface-table record. The record's texts are read
// only up to their field's end, terminated or not.
DiagnosticsInterfaceHeader interfaceHeaderFromInfo(int index, const INTERFACE_INFO &info);

// The table's record of interface `index`. When the table has none to give,
// the header holds the index, zeros and empty texts.
DiagnosticsInterfaceHeader readInterfaceHeader(CMonAPIDummy &table, int index);
