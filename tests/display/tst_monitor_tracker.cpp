// The per-monitor records: look-up by code and serial number (ignoring
// case), the default record, and their stream in config.dat.

#include "display/ddc/decompile_edid.h"
#include "display/monitor_tracker.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QtTest>

namespace {

// Builds a record whose target name and result serial derive from its serial number, so records
// can be told apart by content. It also makes look-up keys; those pass 0 for luminance and
// brightness, so the values found cannot have come from the key.
_MonitorTrackerRecord record(quint64 code, const QString &serial, double luminance = 120.0,
                             quint16 brightness = 40)
{
    _MonitorTrackerRecord r;
    r.vendorProductCode = code;
    r.serialNumber = serial;
    r.target.luminance = luminance;
    r.target.name = serial + QStringLiteral(".tgt");
    r.result.brightness = brightness;
    r.result.monitorSerial = serial;
    return r;
}

// The stream version is fixed because QDataStream encodes some types differently from one version
// to another. Writing and reading must use the same one, or the byte comparisons below lose their
// meaning.
QByteArray written(const CMonitorTracker &tracker)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << tracker;
    return bytes;
}

// Reads into the tracker given, replacing or keeping its records as the reader decides, and
// returns the status so that a test can check both.
QDataStream::Status readInto(CMonitorTracker &tracker, const QByteArray &bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_8);
    stream >> tracker;
    return stream.status();
}

// Encodes a single part of a record with the same stream version as a whole tracker, so the result
// can be spliced into an expected byte sequence.
template<typename T>
QByteArray streamed(const T &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << value;
    return bytes;
}

// Three monitors, one with a code that has bit 31 set.
CMonitorTracker threeMonitors()
{
    // The order of the updates sets the indexes: the code with bit 31 set is record 1. In the
    // stream a code takes 32 bits, so it must come back as 0x9E6D5B08 without its sign spreading
    // into the upper half of the 64-bit field.
    CMonitorTracker t;
    (void)t.UpdateMonitorTrackerRecord(record(0x362F2420, QStringLiteral("24C00702"), 100.0, 30));
    (void)t.UpdateMonitorTrackerRecord(record(0x9E6D5B08, QStringLiteral("SN-9"), 160.0, 70));
    (void)t.UpdateMonitorTrackerRecord(record(0x7C2B2605, QStringLiteral("32B00903"), 80.0, 12));
    return t;
}

} // namespace

class TestMonitorTracker : public QObject
{
    Q_OBJECT

private slots:
    void unknownMonitorGetsTheDefaultRecord();
    void updatesKeyOnCodeAndSerial_data();
    void updatesKeyOnCodeAndSerial();
    void everyUpdateTellsTheOwner();
    void streamLayout();
    void roundTripIsByteIdentical();
    void foreignHeaderChangesNothing_data();
    void foreignHeaderChangesNothing();
    void cutInsideTheThirdEntryKeepsTwo_data();
    void cutInsideTheThirdEntryKeepsTwo();
    void realMonitorIdentitiesComeBack();
};

void TestMonitorTracker::unknownMonitorGetsTheDefaultRecord()
{
    CMonitorTracker tracker;
    (void)tracker.UpdateMonitorTrackerRecord(record(0x362F2420, QStringLiteral("A")));
    // The record is both question and answer. The serial number matches the stored one and the
    // code differs by one, so the look-up fails, returns -1 and overwrites the key along with
    // everything else.
    _MonitorTrackerRecord asked = record(0x362F2421, QStringLiteral("A"));
    QCOMPARE(tracker.GetMonitorTrackerRecord(asked), -1);
    QCOMPARE(asked.vendorProductCode, quint64(0));
    QCOMPARE(asked.serialNumber, QString());

    const CTargetValue &t = asked.target;
    QCOMPARE(t.name, QStringLiteral("Broadcast Video.tgt"));
    QCOMPARE(t.whitePoint.xy().x, 0.3127);
    QCOMPARE(t.whitePoint.xy().y, 0.329);
    QCOMPARE(t.luminance, 100.0);
    QCOMPARE(t.reservedLevel, 0.3);
    QCOMPARE(t.gamma, 2.2);
    QCOMPARE(t.intensityType, CTargetValue::IntensityMaximum);
    QCOMPARE(t.reservedLevelType, 2);
    QCOMPARE(t.gammaType, CTargetValue::GammaValue);
    // A result as a fresh one stands.
    QCOMPARE(asked.result.brightness, CAdjustValue().brightness);
    QCOMPARE(asked.result.vendorProductCode, quint64(0));
    QVERIFY(asked.result.monitorSerial.isEmpty());
    QVERIFY(!asked.result.calibrationDateTime.isValid());
}

void TestMonitorTracker::updatesKeyOnCodeAndSerial_data()
{
    QTest::addColumn<quint64>("secondCode");
    QTest::addColumn<QString>("secondSerial");
    // The number of records after two updates: 1 when the second replaced the first, 2 when it was
    // added beside it.
    QTest::addColumn<int>("records");

    QTest::newRow("same monitor") << quint64(0x362F2420) << QStringLiteral("24c00702ab") << 1;
    QTest::newRow("serial in other case")
        << quint64(0x362F2420) << QStringLiteral("24C00702AB") << 1;
    QTest::newRow("same serial, other code")
        << quint64(0x362F2421) << QStringLiteral("24c00702ab") << 2;
    QTest::newRow("same code, other serial")
        << quint64(0x362F2420) << QStringLiteral("24c00702ac") << 2;
}

void TestMonitorTracker::updatesKeyOnCodeAndSerial()
{
    QFETCH(quint64, secondCode);
    QFETCH(QString, secondSerial);
    QFETCH(int, records);

    CMonitorTracker tracker;
    QCOMPARE(tracker.UpdateMonitorTrackerRecord(
                 record(0x362F2420, QStringLiteral("24c00702ab"), 100.0, 30)),
             0);
    QCOMPARE(tracker.UpdateMonitorTrackerRecord(record(secondCode, secondSerial, 150.0, 60)), 0);
    QCOMPARE(tracker.GetRecordCount(), records);

    // The second update is what a look-up of it finds, under its own key.
    _MonitorTrackerRecord found = record(secondCode, secondSerial.toLower(), 0.0, 0);
    // The index of the second update: 0 when it replaced the first record, 1 when it was appended.
    QCOMPARE(tracker.GetMonitorTrackerRecord(found), records - 1);
    QCOMPARE(found.vendorProductCode, secondCode);
    // The key was asked in lower case, but the serial number comes back as last stored. In the row
    // "serial in other case" this is 24C00702AB, so an update replaces the spelling too.
    QCOMPARE(found.serialNumber, secondSerial);
    QCOMPARE(found.target.luminance, 150.0);
    QCOMPARE(found.result.brightness, quint16(60));

    // The first record is still there when the key differed.
    _MonitorTrackerRecord first = record(0x362F2420, QStringLiteral("24C00702AB"), 0.0, 0);
    QCOMPARE(tracker.GetMonitorTrackerRecord(first), 0);
    QCOMPARE(first.target.luminance, records == 1 ? 150.0 : 100.0);
}

void TestMonitorTracker::everyUpdateTellsTheOwner()
{
    CMonitorTracker tracker;
    QList<int> counts;
    // The hook reads the count at the moment it is called. A call made before the record was
    // stored would report 0 for the first update; the second update only replaces a record, and
    // still has to be reported.
    tracker.SetRecordUpdatedHook([&] { counts.append(tracker.GetRecordCount()); });
    (void)tracker.UpdateMonitorTrackerRecord(record(1, QStringLiteral("a")));
    (void)tracker.UpdateMonitorTrackerRecord(record(1, QStringLiteral("A")));
    (void)tracker.UpdateMonitorTrackerRecord(record(2, QStringLiteral("a")));
    // Told after the record is in place.
    QCOMPARE(counts, (QList<int> {1, 1, 2}));
}

void TestMonitorTracker::streamLayout()
{
    CMonitorTracker tracker;
    const _MonitorTrackerRecord r = record(0x9E6D5B08, QStringLiteral("K"));
    (void)tracker.UpdateMonitorTrackerRecord(r);

    // Big-endian fields: the magic number, version 100 (0x64), a count of 1, the low 32 bits of
    // the code, then the serial number as a length of 2 bytes followed by "K" in UTF-16.
    QByteArray expected = QByteArray::fromHex("0000abba"
                                              "00000064"
                                              "00000001"
                                              "9e6d5b08"
                                              "00000002"
                                              "004b");
    // The result comes before the target. Both are encoded by their own operators, so this test
    // pins their place in the entry and not their inner layout.
    expected += streamed(r.result);
    expected += streamed(r.target);
    QCOMPARE(written(tracker).toHex(' '), expected.toHex(' '));

    // An empty tracker is just the 12-byte header with a count of zero.
    QCOMPARE(written(CMonitorTracker()).toHex(), QByteArray("0000abba0000006400000000"));
}

void TestMonitorTracker::roundTripIsByteIdentical()
{
    const CMonitorTracker tracker = threeMonitors();
    const QByteArray bytes = written(tracker);

    // Starts with a record of its own, to show that reading replaces the contents and does not add
    // to them.
    CMonitorTracker back;
    (void)back.UpdateMonitorTrackerRecord(record(5, QStringLiteral("replaced")));
    QCOMPARE(readInto(back, bytes), QDataStream::Ok);
    QCOMPARE(back.GetRecordCount(), 3);
    QCOMPARE(back.FindMonitorTrackerRecord(QStringLiteral("replaced"), 5), -1);
    QCOMPARE(written(back), bytes);

    // The code with bit 31 set still finds its monitor.
    _MonitorTrackerRecord r = record(0x9E6D5B08, QStringLiteral("sn-9"), 0.0, 0);
    QCOMPARE(back.GetMonitorTrackerRecord(r), 1);
    QCOMPARE(r.vendorProductCode, quint64(0x9E6D5B08));
    QCOMPARE(r.target.luminance, 160.0);
    QCOMPARE(r.result.brightness, quint16(70));
}

void TestMonitorTracker::foreignHeaderChangesNothing_data()
{
    // Versions one above and one below are both refused. The fourth row stops halfway through the
    // version field, the last one right after it.
    QTest::addColumn<QByteArray>("header");

    QTest::newRow("version 101") << QByteArray::fromHex("0000abba0000006500000000");
    QTest::newRow("version 99") << QByteArray::fromHex("0000abba0000006300000000");
    QTest::newRow("other magic") << QByteArray::fromHex("0000deab0000006400000000");
    QTest::newRow("ends in the header") << QByteArray::fromHex("0000abba0000");
    QTest::newRow("no count") << QByteArray::fromHex("0000abba00000064");
}

void TestMonitorTracker::foreignHeaderChangesNothing()
{
    QFETCH(QByteArray, header);

    CMonitorTracker tracker = threeMonitors();
    const QByteArray before = written(tracker);
    // The status is the same for each row, also for a header cut short, where QDataStream on its
    // own would report ReadPastEnd.
    QCOMPARE(readInto(tracker, header), QDataStream::ReadCorruptData);
    if (QByteArray(QTest::currentDataTag()) == "no count") {
        // The header was sound: the records were dropped before the count.
        QCOMPARE(tracker.GetRecordCount(), 0);
        return;
    }
    QCOMPARE(written(tracker), before);
}

void TestMonitorTracker::cutInsideTheThirdEntryKeepsTwo_data()
{
    // A positive value counts from the start of the third entry, a negative one from the end of
    // the stream. Zero cuts nothing and raises the count instead.
    QTest::addColumn<int>("cutInto");

    // Offsets into the third entry: its code, serial number, result, target.
    QTest::newRow("in the code") << 2;
    // The code takes 4 bytes, so offset 6 falls within the length field of the serial number.
    QTest::newRow("in the serial number") << 6;
    // 4 bytes of code, then 20 of serial number (a 4-byte length and eight UTF-16 characters),
    // then 40 bytes into the result.
    QTest::newRow("in the result") << 4 + 20 + 40;
    // The target is the last part of an entry, so cutting 30 bytes off the end lands in it.
    QTest::newRow("in the target") << -30;
    QTest::newRow("count says four") << 0;
}

void TestMonitorTracker::cutInsideTheThirdEntryKeepsTwo()
{
    QFETCH(int, cutInto);

    const CMonitorTracker tracker = threeMonitors();
    QByteArray bytes = written(tracker);

    CMonitorTracker two;
    (void)two.UpdateMonitorTrackerRecord(record(0x362F2420, QStringLiteral("24C00702"), 100.0, 30));
    (void)two.UpdateMonitorTrackerRecord(record(0x9E6D5B08, QStringLiteral("SN-9"), 160.0, 70));
    // A tracker with just the first two records is as long as the header and those two entries,
    // which is where the third entry begins in the full stream.
    const qsizetype thirdAt = written(two).size();

    // The count fills bytes 8 to 11, high byte first, so setting byte 11 turns 3 into 4. The
    // reader then finds the stream at its end where a fourth entry should start.
    if (cutInto == 0)
        bytes[11] = 4; // whole entries, one fewer than the count announces
    else
        bytes.truncate(cutInto > 0 ? thirdAt + cutInto : bytes.size() + cutInto);

    CMonitorTracker back;
    QCOMPARE(readInto(back, bytes), QDataStream::ReadCorruptData);
    // An entry that cannot be read in full is dropped, and those before it stay: two after a cut,
    // all three when only the count was wrong.
    const int kept = cutInto == 0 ? 3 : 2;
    QCOMPARE(back.GetRecordCount(), kept);
    // Skips the 12 header bytes, so the entries themselves are compared byte for byte.
    QCOMPARE(written(back).mid(12), written(kept == 3 ? tracker : two).mid(12));
}

void TestMonitorTracker::realMonitorIdentitiesComeBack()
{
    const QDir folder(QStringLiteral(LUMENVALE_SHARED_DATA_DIR "/edid"));
    const QStringList files = folder.entryList({QStringLiteral("*.bin")}, QDir::Files);
    if (files.isEmpty())
        QSKIP("the real-device EDIDs are not on this machine");

    CMonitorTracker tracker;
    // Kept in step with the tracker: position i in both lists is expected to be record i after
    // reading back.
    QList<quint64> codes;
    QStringList serials;
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray edid = file.readAll();
        // The decoder receives a pointer without a length. Shorter files are padded with zeros to
        // 256 bytes, so reads within that size stay inside the buffer.
        edid.resize(256, '\0');
        CDecompile_EDID decoded;
        if (decoded.Decompile_EDID(reinterpret_cast<const unsigned char *>(edid.constData()))
            != kEdidOk)
            continue;
        _MonitorTrackerRecord r;
        r.vendorProductCode = decoded.vendorProductCode;
        // The file name serves as the serial number, so two EDIDs with the same vendor code still
        // get records of their own and the indexes match the lists.
        r.serialNumber = name;
        (void)tracker.UpdateMonitorTrackerRecord(r);
        codes.append(r.vendorProductCode);
        serials.append(name);
    }
    // Without at least one code that has bit 31 set, the round trip would not exercise the sign
    // handling, so such a set of files fails the test. An empty list fails here too.
    QVERIFY(std::any_of(codes.begin(), codes.end(), [](quint64 c) { return c & 0x80000000u; }));

    CMonitorTracker back;
    QCOMPARE(readInto(back, written(tracker)), QDataStream::Ok);
    QCOMPARE(back.GetRecordCount(), int(codes.size()));
    for (qsizetype i = 0; i < codes.size(); ++i)
        QCOMPARE(back.FindMonitorTrackerRecord(serials.at(i), codes.at(i)), int(i));
}

// The tracker needs no screens, so this main creates a plain QCoreApplication.
QTEST_GUILESS_MAIN(TestMonitorTracker)
#include "tst_monitor_tracker.moc"
