#pragma once

// The diagnostics report file (.lvd) sent to technical support: one byte array
// in a big-endian data stream of version 12, holding the UTF-8 report as
// qCompress makes it at level 9 (the 32-bit big-endian length, then a zlib
// stream). The program writes these files and never reads them.

#include <QDateTime>
#include <QString>

// Replaces the file at `path` as a whole: a failed write keeps what was there.
// A new file gets the permissions the umask leaves; an existing one keeps its
// own. False when the file could not be written.
[[nodiscard]] bool writeDiagnosticsReportFile(const QString &path, const QString &report);

// `folder` + "/kyv diagnostics " + yyMMdd-hhmm of `when` + ".lvd".
QString defaultDiagnosticsFileName(const QString &folder, const QDateTime &when);
