// Calibration history files: write and read back, the older record versions,
// damaged files, and records that earlier reads left behind.

#include "colour/file_errors.h"
#include "colour/mcs_file.h"
#include "mcs_fixtures.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace mcsfixture;

namespace {

// The 250 milliseconds are there so that a time cut to whole seconds on its way through the file
// fails the comparison.
const QDateTime kCalibrated(QDate(2024, 3, 9), QTime(17, 45, 12, 250));

// Builds a fresh target on every call, so tests can compare against a new one instead of sharing
// an object. CreateDefault runs first; called later, it could overwrite the values assigned here.
// The offset of -4 at index 2 is what the version test looks for.
CTargetValue sampleTarget()
{
    CTargetValue t;
    (void)t.CreateDefault();
    t.name = QStringLiteral("Photo D50");
    t.whitePoint = CColorTemperature(static_cast<unsigned short>(5000));
    t.luminance = 120.0;
    t.contrastRatio = 800;
    (void)t.SetSixAxisColorHueOffsetValue(2, -4);
    return t;
}

// Fills fields from different parts of the record. The two-entry grey series makes the record
// variable in length, and redX1000 = 640 is the value a version 113 record does not carry.
CAdjustValue sampleResult()
{
    CAdjustValue r;
    r.monitorName = QStringLiteral("KV-2730");
    r.monitorSerial = QStringLiteral("SN-0042");
    r.vendorProductCode = 0x4B590731;
    r.calibrationDateTime = kCalibrated;
    r.hoursOnWhenCalibrated = 1234.5;
    r.brightness = 71;
    r.redX1000 = 640;
    r.colorValue.correctedWhite = CCIEXYZ(95.0, 100.0, 108.0);
    r.colorValue.correctedGreySeries = {CCIEXYZ(0.2, 0.2, 0.2), CCIEXYZ(95.0, 100.0, 108.0)};
    return r;
}

} // namespace

class TestMcsFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writesAndReadsBack();
    void readsOlderRecordVersions_data();
    void readsOlderRecordVersions();
    void readsIntoFreshRecords();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();

private:
    // Only composes a name inside the current temporary folder; nothing is created, which is why
    // the missing-file check can use it too.
    QString path(const char *name) const { return m_dir->filePath(QLatin1String(name)); }

    // Held by pointer so that init() can replace it. Destroying the old object removes its folder
    // and the files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMcsFile::init()
{
    // Qt Test calls init() before every test function and every data row, so no row sees a file
    // that an earlier one wrote.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestMcsFile::writesAndReadsBack()
{
    const QString file = path("a.mcs");
    QCOMPARE(WriteMCSFile(file, sampleTarget(), sampleResult()), 0);

    // The file is the two records one after the other, at stream version 12.
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QCOMPARE(raw.readAll(), targetBytes(sampleTarget()) + resultBytes(sampleResult()));

    CTargetValue target;
    CAdjustValue result;
    QCOMPARE(ReadMCSFile(file, target, result), 0);
    QCOMPARE(target.name, QStringLiteral("Photo D50"));
    QVERIFY(target == sampleTarget());
    QCOMPARE(result.calibrationDateTime, kCalibrated);
    QCOMPARE(result.monitorSerial, QStringLiteral("SN-0042"));
    QCOMPARE(result.vendorProductCode, quint64(0x4B590731));
    QCOMPARE(result.redX1000, qint16(640));
    QCOMPARE(result.colorValue.correctedGreySeries.size(), 2);
    QVERIFY(result.valid);
}

void TestMcsFile::readsOlderRecordVersions_data()
{
    QTest::addColumn<qint32>("targetVersion");
    QTest::addColumn<quint32>("resultVersion");
    // The two records carry independent version numbers, so the rows mix them: targets 100 to 103
    // with results 113 or 114.
    QTest::newRow("target 100, result 113") << 100 << 113u;
    QTest::newRow("target 101, result 114") << 101 << 114u;
    QTest::newRow("target 102, result 113") << 102 << 113u;
    QTest::newRow("target 103, result 113") << 103 << 113u;
}

void TestMcsFile::readsOlderRecordVersions()
{
    QFETCH(qint32, targetVersion);
    QFETCH(quint32, resultVersion);
    const QString file = path("old.mcs");
    QVERIFY(writeHistory(file, sampleTarget(), sampleResult(), targetVersion, resultVersion));

    CTargetValue target;
    CAdjustValue result;
    QCOMPARE(ReadMCSFile(file, target, result), 0);
    QCOMPARE(target.name, QStringLiteral("Photo D50"));
    // The record takes over the version it was read from, which is the leftover state that
    // readsIntoFreshRecords() deals with.
    QCOMPARE(result.version, resultVersion);
    // The date sits after everything the versions differ in.
    QCOMPARE(result.calibrationDateTime, kCalibrated);
    QCOMPARE(result.colorValue.correctedGreySeries.size(), 2);
    // What the older versions lack keeps the fresh record's value.
    QCOMPARE(result.redX1000, qint16(resultVersion >= 114 ? 640 : 0));
    // 99 is neither possible answer, so a getter that reports success without storing a value is
    // caught.
    int hue = 99;
    QCOMPARE(target.GetSixAxisColorHueOffsetValue(2, hue), 0);
    // Targets 100 to 102 give 0, and only 103 gives the stored -4.
    QCOMPARE(hue, targetVersion >= 103 ? -4 : 0);
}

void TestMcsFile::readsIntoFreshRecords()
{
    // A record that read an older version accepts nothing newer; the file
    // reader must not depend on what the caller's records read before.
    const QString older = path("older.mcs");
    const QString newer = path("newer.mcs");
    QVERIFY(writeHistory(older, sampleTarget(), sampleResult(), 101, 113));
    CAdjustValue later = sampleResult();
    // The changed serial number shows that the second read really replaced the first result.
    later.monitorSerial = QStringLiteral("SN-0043");
    QVERIFY(writeHistory(newer, sampleTarget(), later));

    CTargetValue target;
    CAdjustValue result;
    // The older file has to come first, with the same two objects used again for the newer one. In
    // the opposite order, or with new objects, the leftover version 113 would not be exercised.
    QCOMPARE(ReadMCSFile(older, target, result), 0);
    QCOMPARE(result.version, 113u);
    QCOMPARE(ReadMCSFile(newer, target, result), 0);
    QCOMPARE(result.version, 114u);
    QCOMPARE(result.monitorSerial, QStringLiteral("SN-0043"));
}

void TestMcsFile::refusesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    const QByteArray target = targetBytes(sampleTarget());
    const QByteArray result = resultBytes(sampleResult());
    QByteArray foreign = result;
    // Changes only the first byte, so the length and the rest of the record remain valid and
    // nothing else can cause the refusal.
    foreign[0] = 0x12;
    QTest::newRow("empty") << QByteArray() << FileError::kRead;
    QTest::newRow("target only") << target << FileError::kRead;
    // Losing the last 9 bytes leaves a whole target and most of a result; a reader that checked
    // only the start of each record would accept it.
    QTest::newRow("result cut short")
        << target + result.left(result.size() - 9) << FileError::kRead;
    QTest::newRow("target cut short") << target.left(40) << FileError::kRead;
    QTest::newRow("foreign result magic") << target + foreign << FileError::kRead;
    // 115 and 104 are one above the highest versions the other tests read, 114 and 103. A newer
    // record must be refused, not read as far as it is understood.
    QTest::newRow("newer result") << target + resultBytes(sampleResult(), 115) << FileError::kRead;
    QTest::newRow("newer target") << targetBytes(sampleTarget(), 104) + result << FileError::kRead;
    QTest::newRow("result first") << result + target << FileError::kRead;
}

void TestMcsFile::refusesDamagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    const QString file = path("bad.mcs");
    QVERIFY(writeFile(file, bytes));

    // The caller's records stay as they were.
    CTargetValue target;
    target.name = QStringLiteral("kept");
    CAdjustValue result;
    result.monitorName = QStringLiteral("kept");
    // In several rows the target is intact and only the result is bad. Both records must still
    // keep their names, so the reader may not hand over the target before the result has been read
    // as well.
    QCOMPARE(ReadMCSFile(file, target, result), error);
    QCOMPARE(target.name, QStringLiteral("kept"));
    QCOMPARE(result.monitorName, QStringLiteral("kept"));

    // A file that cannot be opened has its own code, distinct from the kRead expected for damaged
    // contents.
    QCOMPARE(ReadMCSFile(path("missing.mcs"), target, result), FileError::kOpen);
}

QTEST_GUILESS_MAIN(TestMcsFile)
#include "tst_mcs_file.moc"
