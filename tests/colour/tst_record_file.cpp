// The writer every record file goes through: whole files or none, the old
// file kept on failure, and files written in place in folders that take no
// new files.

#include "colour/file_errors.h"
#include "colour/preferences.h"
#include "colour/record_file.h"
#include "colour/target_value.h"
#include "file_write_conditions.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// A file that is missing, cannot be opened or is empty gives the same empty array, so comparisons
// against it need non-empty expected bytes to mean anything.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes straight through QFile rather than WriteRecordFile, so the old files the tests start from
// do not depend on the code being tested.
bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// Writes `bytes` as raw data into the stream.
std::function<int(QDataStream &)> raw(const QByteArray &bytes)
{
    // The bytes are captured by value, so the callable stays usable after a temporary such as the
    // one in raw("x") is gone. writeRawData adds no length prefix, so the file ends up holding
    // exactly these bytes.
    return [bytes](QDataStream &stream) {
        stream.writeRawData(bytes.constData(), int(bytes.size()));
        return 0;
    };
}

enum Writer { Helper, TargetFile, PreferencesFile };

} // namespace

// The tests share one temporary home, which also serves as HOME, and each row starts with it
// emptied by init().
class TestRecordFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void writesABigEndianVersion12Stream();
    void folder_data();
    void folder();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void writesInPlaceWhereTheFolderTakesNoNewFiles_data();
    void writesInPlaceWhereTheFolderTakesNoNewFiles();

private:
    QString preferencesFolder() const;
    QTemporaryDir m_home;
};

void TestRecordFile::initTestCase()
{
    QVERIFY(m_home.isValid());
    // HOME has to point at the temporary folder before a CPreferences is made, as
    // preferencesFolder() expects the preferences beneath it.
    qputenv("HOME", m_home.path().toLocal8Bit());
    ::umask(027);
}

void TestRecordFile::init()
{
    // A test that failed half way may have left a folder locked.
    QFile::setPermissions(preferencesFolder(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // This deletes the home folder itself as well as what is in it, so it has to be made again
    // under the same path.
    QDir(m_home.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_home.path()));
}

QString TestRecordFile::preferencesFolder() const
{
    return m_home.path() + QStringLiteral("/Kyv/Lumenvale II");
}

void TestRecordFile::writesABigEndianVersion12Stream()
{
    const QString path = m_home.filePath(QStringLiteral("record.dat"));
    int version = 0;
    // The version starts at 0 and is set only inside the callback, so a writer that never calls it
    // fails the check below.
    QCOMPARE(WriteRecordFile(path,
                             [&version](QDataStream &stream) {
                                 version = stream.version();
                                 stream << qint32(0xDEAB) << QStringLiteral("A");
                                 return 0;
                             }),
             0);
    QCOMPARE(version, int(QDataStream::Qt_4_8));
    // The qint32 takes four bytes, high byte first. The string is its length in bytes, 2, as four
    // bytes, then "A" in UTF-16 as 00 41.
    QCOMPARE(contents(path).toHex(' '), QByteArray("00 00 de ab 00 00 00 02 00 41"));
    // The umask of the process decides, not a fixed mode.
    const QFile::Permissions groupAndOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // With the umask 027 set in initTestCase(), 0666 becomes 0640: the group may read and others
    // get nothing.
    QCOMPARE(QFileInfo(path).permissions() & groupAndOthers, QFile::ReadGroup);
}

void TestRecordFile::folder_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<int>("result");

    QTest::newRow("must exist") << int(RecordFolder::kMustExist) << FileError::kOpen;
    QTest::newRow("created") << int(RecordFolder::kCreate) << 0;
}

void TestRecordFile::folder()
{
    QFETCH(int, policy);
    QFETCH(int, result);

    const QString path = m_home.filePath(QStringLiteral("a/b/record.dat"));
    QCOMPARE(WriteRecordFile(path, raw("x"), RecordFolder(policy)), result);
    // Neither a nor a/b exists at the start, so kCreate has to make two levels, and a refused
    // write must leave no file.
    QCOMPARE(QFile::exists(path), result == 0);
}

void TestRecordFile::failedWriteKeepsTheOldFile_data()
{
    // 0 caps the file size during the write, 1 lets the bytes through and has the callback return
    // an error.
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("result");

    // The disk fills up while the new file is written.
    QTest::newRow("disk full") << 0 << 64 * 1024 << FileError::kWrite;
    // The disk is full, and the records are small enough to sit in the
    // file's buffer until the final flush.
    QTest::newRow("disk full at the last flush") << 0 << 3000 << FileError::kWrite;
    // The records cannot be written (the writer reports its own error).
    QTest::newRow("writer's error") << 1 << 64 * 1024 << FileError::kRead;
}

void TestRecordFile::failedWriteKeepsTheOldFile()
{
    QFETCH(int, failure);
    QFETCH(int, bytes);
    QFETCH(int, result);

    const QString path = m_home.filePath(QStringLiteral("record.dat"));
    const QByteArray old("the old records");
    QVERIFY(putFile(path, old));
    const QByteArray big(bytes, 'n');
    if (failure == 0) {
        // Set only after the old file is in place, and confined to this block. Both sizes in the
        // table, 3000 and 65536, are well past 100 bytes.
        FileSizeLimit limit(100);
        QCOMPARE(WriteRecordFile(path, raw(big)), result);
    } else {
        // The callback writes all its bytes before it reports failure, so new data has already
        // gone into the stream when the write is given up.
        QCOMPARE(WriteRecordFile(path,
                                 [&](QDataStream &stream) {
                                     (void)raw(big)(stream);
                                     return FileError::kRead;
                                 }),
                 result);
    }
    QCOMPARE(contents(path), old);
    // Nothing is left behind beside it.
    QCOMPARE(QDir(m_home.path()).entryList(QDir::Files),
             QStringList {QStringLiteral("record.dat")});
}

void TestRecordFile::writesInPlaceWhereTheFolderTakesNoNewFiles_data()
{
    QTest::addColumn<int>("writer");

    QTest::newRow("record file") << int(Helper);
    QTest::newRow("target") << int(TargetFile);
    QTest::newRow("preferences") << int(PreferencesFile);
}

void TestRecordFile::writesInPlaceWhereTheFolderTakesNoNewFiles()
{
    QFETCH(int, writer);

    const QString folder = preferencesFolder();
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/preferences.dat");
    // 4000 bytes are more than any of the new records, so a tail left over from the old file would
    // show in the size.
    QVERIFY(putFile(path, QByteArray(4000, 'o')));

    CPreferences prefs;
    // Only the explicit WritePreferencesData() call below is meant to write, so writing on close
    // is turned off.
    prefs.SetWritePreferencesOnClose(false);
    // Without write permission on the folder no entry can be added, renamed or removed, while a
    // file already in it can still be opened and rewritten.
    QVERIFY(QFile::setPermissions(
        folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser));
    int written = -1;
    {
        ObeyFilePermissions obey;
        // Some processes, such as those run by root, are not bound by folder permissions, and the
        // test would then prove nothing. The skip leaves the folder locked, which init() undoes
        // before the next row.
        QFile probe(folder + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("this process may add files to a folder whose permissions forbid it");
        switch (writer) {
        case Helper:
            written = WriteRecordFile(path, raw("new"));
            break;
        case TargetFile:
            written = CTargetValue().WriteFile(path);
            break;
        case PreferencesFile:
            written = prefs.WritePreferencesData();
            break;
        }
    }
    // Unlocked before the checks, because a failing check returns from the function at once.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(written, 0);

    // The whole new record, none of the old one.
    QVERIFY(QFileInfo(path).size() < 4000);
    if (writer == Helper)
        QCOMPARE(contents(path), QByteArray("new"));
    if (writer == TargetFile)
        QVERIFY(CTargetValue::IsValidFile(path));
    if (writer == PreferencesFile) {
        CPreferences back;
        back.SetWritePreferencesOnClose(false);
        QCOMPARE(back.ReadPreferencesData(), 0);
    }
}

// The class is declared in a .cpp file, so the moc output must be included here for Q_OBJECT to
// link.
QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_record_file.moc"
