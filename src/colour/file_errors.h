#pragma once

// Result codes of the record files (targets, results, settings, monitor
// database): one range, -1500 to -1505, shown to the user by the error table.

namespace FileError {
// The file could not be opened.
constexpr int kOpen = -1500;
// The stored format version is not one this reader accepts.
constexpr int kVersion = -1501;
// The file does not begin with the record's magic number.
constexpr int kMagic = -1502;
// The stream reported an error (truncated or damaged data) while reading.
constexpr int kRead = -1503;
// The stream reported an error while writing, or the file could not be committed.
constexpr int kWrite = -1504;
// A file chosen for saving could not be created.
constexpr int kSave = -1505;
} // namespace FileError
