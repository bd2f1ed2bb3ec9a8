#pragma once

// A calibration history file (.mcs): the target of one calibration followed by
// its result, on one big-endian data stream of stream version 12.

#include <QString>

class CAdjustValue;
class CTargetValue;

// Reads both records into fresh ones, so that what an earlier read left in the
// caller's records (an older result version, which refuses every newer one)
// plays no part; the caller's records change only on success. 0,
// FileError::kOpen when the file cannot be opened, FileError::kRead when
// either record fails to read (foreign magic, unknown version, truncated).
[[nodiscard]] int ReadMCSFile(const QString &path, CTargetValue &target, CAdjustValue &result);

// Writes the target, then the result; the old file is replaced only when both
// were written. 0, or the error of WriteRecordFile.
[[nodiscard]] int WriteMCSFile(const QString &path, const CTargetValue &target,
                               const CAdjustValue &result);
