/*
 * Stores a calibration target and its result as one pair, supplying only the order of the two
 * records while the record-file helpers open the file and set up the stream.
 */
#include "colour/mcs_file.h"

#include "colour/adjust_value.h"
#include "colour/file_errors.h"
#include "colour/record_file.h"
#include "colour/target_value.h"

#include <QDataStream>

int ReadMCSFile(const QString &path, CTargetValue &target, CAdjustValue &result)
{
    return ReadRecordFile(path, [&](QDataStream &stream) {
        CTargetValue readTarget;
        CAdjustValue readResult;
        stream >> readTarget;
        if (stream.status() != QDataStream::Ok)
            return FileError::kRead;
        stream >> readResult;
        if (stream.status() != QDataStream::Ok)
            return FileError::kRead;
        // Reached only when both records are complete, so a failure never pairs a new target with
        // an old result.
        target = readTarget;
        result = readResult;
        return 0;
    });
}

int WriteMCSFile(const QString &path, const CTargetValue &target, const CAdjustValue &result)
{
    return WriteRecordFile(path, [&](QDataStream &stream) {
        stream << target << result;
        return 0;
    });
}
