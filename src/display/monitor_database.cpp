/*
 * Loads and stores the monitor database, a single Qt data stream holding the monitor map followed
 * by the tracker. Before an existing file is replaced, it is parsed in full, and one that does not
 * parse is first copied aside so its contents survive the write.
 */
#include "display/monitor_database.h"

#include "colour/file_errors.h"
#include "colour/record_file.h"
#include "display/monitor_tracker.h"
#include "display/multi_monitor.h"
#include "services/folders.h"
#include "services/string_resource.h"

#include <QDataStream>
#include <QFile>

namespace {

void setFormat(QDataStream &stream)
{
    // The version and byte order decide how values are laid out, so changing either can make
    // existing databases unreadable.
    stream.setVersion(QDataStream::Qt_4_8);
    stream.setByteOrder(QDataStream::BigEndian);
}

// Whether the file at path reads as a whole database. Checked without the
// program's own objects: the map's record is plain, the records are read
// into a scratch store.
bool readsBack(QFile &file)
{
    QDataStream stream(&file);
    setFormat(stream);
    qint32 magic = 0;
    qint32 version = 0;
    stream >> magic >> version;
    if (magic != CMultiMonitor::kStreamMagic || version != CMultiMonitor::kStreamVersion)
        return false;
    // Skips the map's integers to bring the stream to the tracker; the count must stay in step
    // with what the map's stream operator writes.
    for (int i = 0; i < 1 + CMultiMonitor::kMapSize; ++i) {
        qint32 value = 0;
        stream >> value;
    }
    CMonitorTracker scratch;
    stream >> scratch;
    // A stream keeps its first error, so this one test also catches a file that ended early.
    return stream.status() == QDataStream::Ok;
}

} // namespace

QString GetMonitorDatabaseFileNameAndPath()
{
    return GetPreferencesFolder() + QLatin1Char('/')
        + GetStringResource(StringResourceId::kConfigFileName);
}

QString UnreadableMonitorDatabaseCopy(const QString &path)
{
    return path + QStringLiteral(".unreadable");
}

int ReadMonitorDatabase(const QString &path, CMultiMonitor &monitors, CMonitorTracker &tracker)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileError::kOpen;
    QDataStream stream(&file);
    setFormat(stream);
    stream >> monitors;
    // If the map fails to read, the tracker is left untouched.
    if (stream.status() == QDataStream::Ok)
        stream >> tracker;
    return stream.status() == QDataStream::Ok ? 0 : FileError::kRead;
}

int WriteMonitorDatabase(const QString &path, const CMultiMonitor &monitors,
                         const CMonitorTracker &tracker)
{
    QFile old(path);
    if (old.exists()) {
        // A file that exists but cannot be opened stops the write, because it could not be checked
        // before being replaced.
        if (!old.open(QIODevice::ReadOnly))
            return FileError::kOpen;
        if (!readsBack(old)) {
            old.close();
            // QFile::copy does not overwrite, so an earlier copy is removed first and only the
            // latest is kept. If copying fails, the function returns before the original is
            // touched.
            const QString copy = UnreadableMonitorDatabaseCopy(path);
            (void)QFile::remove(copy);
            if (!QFile::copy(path, copy))
                return FileError::kWrite;
        }
    }
    return WriteRecordFile(
        path,
        [&](QDataStream &stream) {
            stream << monitors << tracker;
            return 0;
        },
        RecordFolder::kCreate);
}
