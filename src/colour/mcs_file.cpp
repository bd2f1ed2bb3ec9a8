#include "colour/mcs_file.h"

#include "colour/adjust_value.h"
#include "colour/file_errors.h"
#include "colour/record_file.h"
#include "colour/target_value.h"

#include <QDataStream>
#include <QFile>

int ReadMCSFile(const QString &path, CTargetValue &target, CAdjustValue &result)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileError::kOpen;
    QDataStream stream(&file);
    // Dates are stored in the layout of stream version 12; any other version
    // reads them wrongly.
    stream.setVersion(QDataStream::Qt_4_8);
    stream.setByteOrder(QDataStream::BigEndian);
    CTargetValue readTarget;
    CAdjustValue readResult;
    stream >> readTarget;
    if (stream.status() != QDataStream::Ok)
        return FileError::kRead;
    stream >> readResult;
    if (stream.status() != QDataStream::Ok)
        return FileError::kRead;
    target = readTarget;
    result = readResult;
    return 0;
}

int WriteMCSFile(const QString &path, const CTargetValue &target, const CAdjustValue &result)
{
    return WriteRecordFile(path, [&](QDataStream &stream) {
        stream << target << result;
        return 0;
    });
}
