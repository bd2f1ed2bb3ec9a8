// config.dat: the map then the per-monitor records, read back bit for bit,
// the records read only after a clean map, and nothing lost when the file
// cannot be read or written.

#include "colour/file_errors.h"
#include "display/monitor_database.h"
#include "display/monitor_tracker.h"
#include "display/multi_monitor.h"
#include "file_write_conditions.h"

#include <QDataStream>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Sets the code and serial that identify a record plus one measurable value; the serial goes into
// the result too. Everything else keeps its default.
_MonitorTrackerRecord record(quint64 code, const QString &serial, double luminance)
{
    _MonitorTrackerRecord r;
    r.vendorProductCode = code;
    r.serialNumber = serial;
    r.target.luminance = luminance;
    r.result.monitorSerial = serial;
    return r;
}

// The three records differ in both code and serial, so none replaces another and the count is 3.
// Their order matters: X-1 is expected at index 1 after a read.
void fillTracker(CMonitorTracker &tracker)
{
    (void)tracker.UpdateMonitorTrackerRecord(record(0x362F2420, QStringLiteral("24C00702"), 100));
    (void)tracker.UpdateMonitorTrackerRecord(record(0xB2A41F7E, QStringLiteral("X-1"), 140));
    (void)tracker.UpdateMonitorTrackerRecord(record(0x7C2B2605, QStringLiteral("32B00903"), 90));
}

// The fold writes the arguments from left to right, so streamed(monitors, tracker) gives the map
// followed by the records, the order of the file.
template<typename... Records>
QByteArray streamed(const Records &...records)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The stream version fixes how strings and numbers are encoded. It has to match the one the
    // database is written with, or the byte comparisons against the file fail.
    stream.setVersion(QDataStream::Qt_4_8);
    (stream << ... << records);
    return bytes;
}

// Builds the map by hand, so the tests can use versions and screen counts that a CMultiMonitor
// here would not write itself. The layout is marker, version, screen count, then kMapSize port
// entries, each a 32-bit number.
QByteArray mapRecord(qint32 version, qint32 screens, qint32 firstPort)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(57003) << version << screens << firstPort;
    // Starts at 1 because firstPort is already entry 0; -1 marks a monitor without a port.
    for (int i = 1; i < CMultiMonitor::kMapSize; ++i)
        stream << qint32(-1);
    return bytes;
}

// A file that cannot be opened and an empty file both come back as an empty array.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the folder first, because init() has emptied the home directory. A short write counts as
// failure.
bool putFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

} // namespace

class TestMonitorDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void livesInThePreferencesFolder();
    void writtenReadBackWrittenAgainIdentical();
    void mapOfOtherScreensReadsCleanlyUnapplied();
    void damagedFiles_data();
    void damagedFiles();
    void missingFile();
    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void failedWriteLeavesTheOldFileWhole();

private:
    // Worked out from HOME at each call, so it is right only once initTestCase has redirected
    // HOME.
    QString path() const { return GetMonitorDatabaseFileNameAndPath(); }
    QTemporaryDir m_home;
};

void TestMonitorDatabase::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Must come before the first use of path(), so that the tests work in the temporary folder and
    // not on the user's own config.dat.
    qputenv("HOME", m_home.path().toLocal8Bit());
    ::umask(022);
}

void TestMonitorDatabase::init()
{
    // Qt Test calls init() before every test function and every data row, so no file survives from
    // one row to the next. This also removes the home folder itself, which is why it is made
    // again.
    QDir(m_home.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_home.path()));
}

void TestMonitorDatabase::livesInThePreferencesFolder()
{
    QCOMPARE(path(), m_home.path() + QStringLiteral("/Kyv/Lumenvale II/config.dat"));
}

void TestMonitorDatabase::writtenReadBackWrittenAgainIdentical()
{
    CMultiMonitor monitors;
    // The hand-built maps rely on this: a map for 1 screen is applied, a map for 2 is not.
    QCOMPARE(monitors.screenCount, 1);
    QCOMPARE(monitors.SetMonitorToPortMap(0, 3), 0);
    CMonitorTracker tracker;
    fillTracker(tracker);

    // A first run: the folder does not exist yet.
    QCOMPARE(WriteMonitorDatabase(path(), monitors, tracker), 0);
    const QByteArray first = contents(path());
    QCOMPARE(first, streamed(monitors, tracker));
    // The three leading numbers, high byte first: 0xDEAB is the marker 57003, 0x0B is version 11,
    // and 1 is the screen count.
    QCOMPARE(first.left(12).toHex(), QByteArray("0000deab0000000b00000001"));
    // Nobody else may change it.
    QCOMPARE(QFileInfo(path()).permissions() & (QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());

    // Fresh objects, so whatever they hold after the read came from the file.
    CMultiMonitor monitorsBack;
    CMonitorTracker trackerBack;
    QCOMPARE(ReadMonitorDatabase(path(), monitorsBack, trackerBack), 0);
    QCOMPARE(monitorsBack.GetMonitorToPortMap(0), 3);
    QCOMPARE(trackerBack.GetRecordCount(), 3);
    // The record was stored as "X-1", so the search ignores the case of the serial number.
    QCOMPARE(trackerBack.FindMonitorTrackerRecord(QStringLiteral("x-1"), 0xB2A41F7E), 1);

    QCOMPARE(WriteMonitorDatabase(path(), monitorsBack, trackerBack), 0);
    QCOMPARE(contents(path()), first);
    QVERIFY(!QFile::exists(UnreadableMonitorDatabaseCopy(path())));
}

void TestMonitorDatabase::mapOfOtherScreensReadsCleanlyUnapplied()
{
    CMonitorTracker stored;
    fillTracker(stored);
    QVERIFY(putFile(path(), mapRecord(11, 2, 4) + streamed(stored)));

    CMultiMonitor monitors;
    CMonitorTracker tracker;
    // A clean read: the start-up detection will not map the monitors again.
    QCOMPARE(ReadMonitorDatabase(path(), monitors, tracker), 0);
    // The file maps the first monitor to port 4, but for 2 screens while there is 1, so the entry
    // stays -1. Only the stored count is taken over.
    QCOMPARE(monitors.GetMonitorToPortMap(0), -1);
    QCOMPARE(monitors.storedScreenCount, 2);
    QCOMPARE(tracker.GetRecordCount(), 3);
}

void TestMonitorDatabase::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mapEntry");
    QTest::addColumn<int>("records");

    CMonitorTracker stored;
    fillTracker(stored);
    const QByteArray records = streamed(stored);
    CMonitorTracker two;
    (void)two.UpdateMonitorTrackerRecord(record(0x362F2420, QStringLiteral("24C00702"), 100));
    (void)two.UpdateMonitorTrackerRecord(record(0xB2A41F7E, QStringLiteral("X-1"), 140));
    // The length of a two-record stream is where the third record begins in the three-record
    // stream, so cutting 30 bytes later lands inside the third record.
    const qsizetype third = streamed(two).size();

    // Nothing applied: the map stays, the records are not read at all.
    QTest::newRow("map version 10") << mapRecord(10, 1, 4) + records << -1 << 1;
    // 30 bytes hold the marker, version and screen count, four entries and half of the fifth.
    QTest::newRow("map cut short") << mapRecord(11, 1, 4).left(30) << -1 << 1;
    // The map applied, the records read up to the damaged one.
    QTest::newRow("cut in the third record")
        << mapRecord(11, 1, 4) + records.left(third + 30) << 4 << 2;
    // The second number, 0x65, is the version 101.
    QTest::newRow("records version 101")
        << mapRecord(11, 1, 4) + QByteArray::fromHex("0000abba0000006500000000") << 4 << 1;
}

void TestMonitorDatabase::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, mapEntry);
    QFETCH(int, records);

    QVERIFY(putFile(path(), bytes));
    CMultiMonitor monitors;
    CMonitorTracker tracker;
    // What the program knew before the read.
    (void)tracker.UpdateMonitorTrackerRecord(record(1, QStringLiteral("before"), 50));
    // The result is the same whether or not the map was applied, so the map and the record count
    // have to be checked separately.
    QCOMPARE(ReadMonitorDatabase(path(), monitors, tracker), FileError::kRead);
    QCOMPARE(monitors.GetMonitorToPortMap(0), mapEntry);
    // The record known beforehand survives when the stored records are refused, giving 1. Once
    // reading gets going it is replaced: the cut file leaves 2 records, not 3.
    QCOMPARE(tracker.GetRecordCount(), records);
}

void TestMonitorDatabase::missingFile()
{
    CMultiMonitor monitors;
    CMonitorTracker tracker;
    // A missing file is reported as kOpen and a damaged one as kRead, so a first run can be told
    // from a loss.
    QCOMPARE(ReadMonitorDatabase(path(), monitors, tracker), FileError::kOpen);
    QCOMPARE(monitors.GetMonitorToPortMap(0), -1);

    // Nothing to keep when writing.
    QCOMPARE(WriteMonitorDatabase(path(), monitors, tracker), 0);
    QVERIFY(!QFile::exists(UnreadableMonitorDatabaseCopy(path())));
}

void TestMonitorDatabase::unreadableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("old");

    CMonitorTracker stored;
    fillTracker(stored);
    const QByteArray records = streamed(stored);
    QTest::newRow("map of another version") << mapRecord(12, 1, 4) + records;
    QTest::newRow("records cut short") << mapRecord(11, 1, 4) + records.left(records.size() - 9);
    QTest::newRow("not a database") << QByteArray("<xml/>");
    // An empty file does exist, so it must count as unreadable rather than missing.
    QTest::newRow("empty") << QByteArray();
}

void TestMonitorDatabase::unreadableFileIsKeptAside()
{
    QFETCH(QByteArray, old);

    QVERIFY(putFile(path(), old));
    CMultiMonitor monitors;
    CMonitorTracker tracker;
    QCOMPARE(ReadMonitorDatabase(path(), monitors, tracker), FileError::kRead);
    // Gives the tracker known records after the failed read, so the new file has contents of its
    // own to compare.
    fillTracker(tracker);

    QCOMPARE(WriteMonitorDatabase(path(), monitors, tracker), 0);
    // The old bytes must survive whole, including the parts the read could not make sense of.
    QCOMPARE(contents(UnreadableMonitorDatabaseCopy(path())), old);
    QCOMPARE(contents(path()), streamed(monitors, tracker));

    // The next write finds a sound file, and keeps the copy as it is.
    QVERIFY(putFile(UnreadableMonitorDatabaseCopy(path()), "kept"));
    QCOMPARE(WriteMonitorDatabase(path(), monitors, tracker), 0);
    // The marker text would be gone if the second write had set the current file aside again.
    QCOMPARE(contents(UnreadableMonitorDatabaseCopy(path())), QByteArray("kept"));
}

void TestMonitorDatabase::failedWriteLeavesTheOldFileWhole()
{
    CMultiMonitor monitors;
    CMonitorTracker tracker;
    fillTracker(tracker);
    QCOMPARE(WriteMonitorDatabase(path(), monitors, tracker), 0);
    const QByteArray old = contents(path());

    // Forty more records with distinct codes and serials make the new database far larger than the
    // limit below allows.
    for (int i = 0; i < 40; ++i) {
        (void)tracker.UpdateMonitorTrackerRecord(
            record(0x362F0000 + quint64(i), QStringLiteral("N%1").arg(i), 100));
    }
    {
        // The limit lies 100 bytes above the old size, so the write can get under way before it
        // fails. The braces end the limit's lifetime before the checks that follow.
        FileSizeLimit limit(rlim_t(old.size()) + 100);
        QCOMPARE(WriteMonitorDatabase(path(), monitors, tracker), FileError::kWrite);
    }
    QCOMPARE(contents(path()), old);
    // Apart from the old database nothing may remain in the folder, neither a half-written file
    // nor a copy set aside.
    QCOMPARE(QDir(QFileInfo(path()).path()).entryList(QDir::Files),
             QStringList {QStringLiteral("config.dat")});
}

QTEST_MAIN(TestMonitorDatabase)
#include "tst_monitor_database.moc"
