#pragma once

// Reading and writing the program's record files: a big-endian data stream
// of stream version 12, written beside the old file and renamed over it.

#include <QString>

#include <functional>

class QDataStream;

// Whether WriteRecordFile makes the file's folder when it is missing.
enum class RecordFolder { kMustExist, kCreate };

// Writes the records through `write` (which returns 0 or its own error code)
// into a new file that replaces the old one only when everything was written.
// Where the file may be written but its folder not, no file can be made
// beside it: the records are then written into the file in place. New files get the permissions the
// umask allows. Returns 0; FileError::kOpen when the folder cannot be made or the file cannot be
// opened; FileError::kWrite when the stream fails or the file cannot be committed; or the non-zero
// result of `write`. On any failure of an atomic write the old file stays as it was.
[[nodiscard]] int WriteRecordFile(const QString &path,
                                  const std::function<int(QDataStream &)> &write,
                                  RecordFolder folder = RecordFolder::kMustExist);

// Opens the file and hands `read` a big-endian data stream of stream version
// 12 on it (dates are stored in that version's layout; any other reads them
// wrongly). FileError::kOpen when the file cannot be opened, else the result
// of `read`.
[[nodiscard]] int ReadRecordFile(const QString &path,
                                 const std::function<int(QDataStream &)> &read);
