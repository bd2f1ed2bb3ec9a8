// The .lvd report file: its bytes read back through the format on its own
// (lengths, then a zlib stream at level 9), the permissions a new file gets,
// and a failed write that leaves the old file as it was.

#include "ui/reports/diagnostics_report_file.h"

#include <QtTest>

#include <zlib.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Reads four bytes starting at the given offset with no bounds check, so the caller must know that
// at + 4 does not pass the end. roundTrip() checks the file size before its first call.
quint32 bigEndian32(const QByteArray &bytes, int at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// A file that cannot be opened gives the same empty array as an empty file, so callers compare the
// result with bytes that are not empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Bytes that do not compress, as UTF-8 text.
QString incompressibleText(int length)
{
    // The fixed seed makes the text the same in every run, so a failure can be repeated.
    QRandomGenerator random(28);
    QString text;
    // bounded(0x5E) gives 0 to 0x5D, so the characters run from 0x21 to 0x7E. All are ASCII, which
    // makes the UTF-8 size equal to the length asked for.
    for (int i = 0; i < length; ++i)
        text += QChar(char16_t(0x21 + random.bounded(0x5E)));
    return text;
}

// Sets the umask for its lifetime.
class UmaskScope
{
public:
    // umask() returns the mask it replaces, so one call both sets the new mask and saves the old
    // one. The mask belongs to the whole process, which is why it has to be put back.
    explicit UmaskScope(mode_t mask)
        : m_previous(::umask(mask))
    { }
    ~UmaskScope() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

// Limits the size of files this process writes, for its lifetime.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        // Going over the limit raises SIGXFSZ, whose default action ends the process. It is
        // ignored before the limit is lowered, so that a write past the limit fails with an error
        // the code under test can report.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        // Only the soft limit changes. The hard limit stays as it was, so the destructor can raise
        // the soft one again without privileges.
        limit.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit is restored before the signal handler, so the default action is never in force
    // while the small limit still holds.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    // False if the system refused the limit, in which case a write would not fail and the test has
    // nothing to show.
    bool active() const { return m_active; }

private:
    rlimit m_previous {};
    void (*m_previousHandler)(int) = nullptr;
    bool m_active = false;
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row.
class TestDiagnosticsReportFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void emptyReport();
    void permissionsFollowUmask_data();
    void permissionsFollowUmask();
    void failedWriteKeepsOldFile();
    void unopenableFileWritesNothing();
    void defaultFileName_data();
    void defaultFileName();
};

void TestDiagnosticsReportFile::roundTrip_data()
{
    QTest::addColumn<QString>("report");
    QTest::newRow("one document") << QStringLiteral(
        "<html><b><u>Lumenvale Version</u></b><br>Version 2<br></html>");
    // A report may hold several HTML documents one after another, and the file has to keep them
    // all.
    QTest::newRow("two runs") << QStringLiteral(
        "<html>first run<br></html><html>second run<br></html>");
    // Here the character count and the byte count differ: 21 characters become 26 bytes of UTF-8,
    // so a length taken from the QString would fail the check on the second length.
    QTest::newRow("non-ASCII text") << QStringLiteral("<html>K\u00f6ln \u20ac \u4e2d</html>");
    QTest::newRow("large") << QStringLiteral("<html>%1</html>").arg(incompressibleText(200000));
}

void TestDiagnosticsReportFile::roundTrip()
{
    QFETCH(QString, report);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.lvd"));
    QVERIFY(writeDiagnosticsReportFile(path, report));

    const QByteArray file = readAll(path);
    const QByteArray utf8 = report.toUtf8();
    // Two four-byte lengths and the two bytes of the zlib header are read below, so they must be
    // there first.
    QVERIFY(file.size() > 10);
    // The first length counts everything after itself, so it is the file size less 4. The second
    // is the size of the UTF-8 text before compression.
    QCOMPARE(bigEndian32(file, 0), quint32(file.size() - 4));
    QCOMPARE(bigEndian32(file, 4), quint32(utf8.size()));
    // A zlib header that says: deflate, 32K window, best compression.
    QCOMPARE(file.mid(8, 2).toHex(), QByteArray("78da"));

    // zlib's own reading of the stream, independent of Qt.
    QByteArray unpacked(utf8.size(), '\0');
    // uncompress() takes the room available in this variable and writes back the size it produced.
    // The buffer has exactly the expected size, so a longer stream fails instead of being cut.
    uLongf unpackedLength = uLongf(unpacked.size());
    const QByteArray stream = file.mid(8);
    QCOMPARE(::uncompress(reinterpret_cast<Bytef *>(unpacked.data()), &unpackedLength,
                          reinterpret_cast<const Bytef *>(stream.constData()),
                          uLong(stream.size())),
             Z_OK);
    QCOMPARE(int(unpackedLength), utf8.size());
    QCOMPARE(unpacked, utf8);

    // Level 9: the stream is what zlib makes at its best compression.
    QByteArray best(int(::compressBound(uLong(utf8.size()))), '\0');
    // compressBound() gives the largest size the result can have. compress2() then lowers
    // bestLength to the real size, and the unused end of the buffer is dropped before the
    // comparison.
    uLongf bestLength = uLongf(best.size());
    QCOMPARE(::compress2(reinterpret_cast<Bytef *>(best.data()), &bestLength,
                         reinterpret_cast<const Bytef *>(utf8.constData()), uLong(utf8.size()), 9),
             Z_OK);
    QCOMPARE(stream, best.left(int(bestLength)));

    // And as a data stream of version 12 holding one byte array.
    QDataStream in(file);
    in.setVersion(QDataStream::Qt_4_8);
    QByteArray array;
    in >> array;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Nothing may follow the one byte array.
    QVERIFY(in.atEnd());
    // qUncompress() expects the uncompressed size in four bytes before the zlib stream, which is
    // why the array starts at offset 4 of the file and not at 8.
    QCOMPARE(QString::fromUtf8(qUncompress(array)), report);
}

void TestDiagnosticsReportFile::emptyReport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.lvd"));
    QVERIFY(writeDiagnosticsReportFile(path, QString()));
    // An empty text has no zlib stream at all: the outer length is 4, and the only content is an
    // uncompressed size of zero.
    QCOMPARE(readAll(path).toHex(), QByteArray("0000000400000000"));
}

// The expected mode is 0666 with the bits of the mask removed, as for a file created in the
// ordinary way: 0666 without 022 is 0644.
void TestDiagnosticsReportFile::permissionsFollowUmask_data()
{
    QTest::addColumn<uint>("mask");
    QTest::addColumn<uint>("mode");
    QTest::newRow("022") << 022u << 0644u;
    QTest::newRow("077") << 077u << 0600u;
    QTest::newRow("002") << 002u << 0664u;
}

void TestDiagnosticsReportFile::permissionsFollowUmask()
{
    QFETCH(uint, mask);
    QFETCH(uint, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.lvd"));
    {
        // The mask has to be in force while the file is created; the mode is read after the old
        // mask is back.
        UmaskScope scope(mask);
        QVERIFY(writeDiagnosticsReportFile(path, QStringLiteral("<html>host and serials</html>")));
    }
    struct stat st
    {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // st_mode also holds the file type, so only the permission bits are compared.
    QCOMPARE(uint(st.st_mode & 0777), mode);
}

void TestDiagnosticsReportFile::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.lvd"));
    const QByteArray old("an earlier report");
    {
        // The block closes the file, so the old bytes are on disk before the limit is set.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }

    // Starts as true, so only a failure reported by the writer can pass the check below.
    bool written = true;
    {
        // Like a full disk: the file may not grow past a few kilobytes.
        FileSizeLimit limit(4096);
        if (!limit.active())
            QSKIP("the file size limit cannot be set here");
        // The text stays far above 4096 bytes even when compressed, since 94 equally likely
        // characters need more than six bits each. The result leaves the block so that the checks
        // run with the limit lifted.
        written = writeDiagnosticsReportFile(path, incompressibleText(100000));
    }
    QVERIFY(!written);
    QCOMPARE(readAll(path), old);
    // Hidden files are listed too, so a temporary file left behind by the failed write would show
    // up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList {QStringLiteral("report.lvd")});
}

void TestDiagnosticsReportFile::unopenableFileWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/report.lvd"));
    QVERIFY(!writeDiagnosticsReportFile(path, QStringLiteral("<html></html>")));
    QVERIFY(!QFileInfo::exists(path));
    // Folders are listed as well, so creating the missing folder would also fail the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// The name is built from the folder, a fixed text and the time as yyMMdd-HHmm. Seconds are
// dropped, not rounded: 14:30:59 gives 1430. Single digits are padded: 9:05 on 2 January 2031
// gives 310102-0905.
void TestDiagnosticsReportFile::defaultFileName_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("name");
    QTest::newRow("afternoon") << QDateTime(QDate(2026, 12, 16), QTime(14, 30, 59))
                               << QStringLiteral("/home/ann/kyv diagnostics 261216-1430.lvd");
    QTest::newRow("early morning") << QDateTime(QDate(2031, 1, 2), QTime(9, 5))
                                   << QStringLiteral("/home/ann/kyv diagnostics 310102-0905.lvd");
}

void TestDiagnosticsReportFile::defaultFileName()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, name);
    QCOMPARE(defaultDiagnosticsFileName(QStringLiteral("/home/ann"), when), name);
}

QTEST_MAIN(TestDiagnosticsReportFile)
#include "tst_diagnostics_report_file.moc"
