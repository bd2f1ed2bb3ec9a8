#pragma once

// config.dat, what the program keeps about the monitors across runs: the
// desktop-to-port map followed by the per-monitor records.

#include <QString>

class CMultiMonitor;
class CMonitorTracker;

// The preferences folder and string-table entry 13.
QString GetMonitorDatabaseFileNameAndPath();

// Reads the map, and the records only when the map was read cleanly.
// 0; FileError::kOpen when the file cannot be opened; FileError::kRead when
// either record is damaged (what was read before stays applied).
[[nodiscard]] int ReadMonitorDatabase(const QString &path, CMultiMonitor &monitors,
                                      CMonitorTracker &tracker);

// Writes both records, creating the folder, atomically where the folder
// allows it. A file that is there but cannot be read back is first copied
// to UnreadableMonitorDatabaseCopy(path), so that its records are not lost;
// when that copy cannot be made the file is left alone. 0, or a FileError.
[[nodiscard]] int WriteMonitorDatabase(const QString &path, const CMultiMonitor &monitors,
                                       const CMonitorTracker &tracker);

// Where an unreadable database is kept before it is overwritten.
QString UnreadableMonitorDatabaseCopy(const QString &path);
