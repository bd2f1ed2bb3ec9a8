#include "colour/record_file.h"

#include "colour/file_errors.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

int WriteRecordFile(const QString &path, const std::function<int(QDataStream &)> &write,
                    RecordFolder folder)
{
    if (folder == RecordFolder::kCreate && !QDir().mkpath(QFileInfo(path).absolutePath()))
        return FileError::kOpen;

    QSaveFile file(path);
    // A writable file in a folder the user may not add files to (a shared or
    // locked-down folder) cannot be replaced by a rename; writing it in place
    // loses the atomicity but not the data.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return FileError::kOpen;
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_8);
    stream.setByteOrder(QDataStream::BigEndian);
    const int result = write(stream);
    if (result != 0) {
        file.cancelWriting();
        return result;
    }
    // Flushed here, not left to commit(): a failure in commit's own final
    // flush does not stop it renaming a cut-short file over the old one.
    if (stream.status() != QDataStream::Ok || !file.flush()) {
        file.cancelWriting();
        return FileError::kWrite;
    }
    return file.commit() ? 0 : FileError::kWrite;
}

int ReadRecordFile(const QString &path, const std::function<int(QDataStream &)> &read)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileError::kOpen;
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_8);
    stream.setByteOrder(QDataStream::BigEndian);
    return read(stream);
}
