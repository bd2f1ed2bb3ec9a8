/*
 * Checks how a CAdjustValue is copied, written to a stream and read back, down to the single byte.
 * sampleResult() and sampleBytes() describe the same record, once as an object and once as
 * hand-built bytes, so a change to one needs the same change in the other. Tests compare the
 * written bytes with sampleBytes(), or damage those bytes and read them into an object.
 * identical() then tells whether the object holds what it should.
 */
#include "colour/adjust_value.h"
#include "record_bytes.h"

#include <QtTest>

namespace {

// The 7 milliseconds make a loss of precision below one second visible.
const QDateTime kCalibrated(QDate(2026, 11, 30), QTime(14, 5, 6, 7));

// A result with a distinct value in every field; its measurements are a new record.
CAdjustValue sampleResult()
{
    CAdjustValue r;
    // Not part of the stored bytes: a successful read sets it and a failed one clears it.
    r.valid = true;
    r.brightness = 80;
    r.contrast = 50;
    r.gainRed = 250;
    r.gainGreen = 251;
    r.gainBlue = 0xFFFF;
    r.biasRed = 1;
    r.biasGreen = 2;
    r.biasBlue = 3;
    r.lutSize = 1024;
    r.calibrationOn = true;
    r.hoursOnWhenCalibrated = 1234.5;
    r.colorPresetNumber = 6;
    r.SetMonitorName(QStringLiteral("Kyv 27"));
    r.SetMonitorSerial(QStringLiteral("SN\u00e9"));
    r.SetAutomaticSensorColorPrimariesSource(1);
    // Negative on purpose for the stream: this value is stored as the single byte 0xFE.
    r.SetRGBGainOperationMode(-2);
    r.calibrationLength = 321;
    r.reservedShort1 = -1;
    r.reservedShort2 = 2;
    r.reservedShort3 = 3;
    r.SetSensorModelName(QStringLiteral("Probe"));
    // Null here but empty for the profile description below; the stream has to keep the two apart.
    r.SetSensorSerial(QString());
    // The top bit of the 32-bit value is set, so a sign extension on reading would change the
    // result.
    r.vendorProductCode = 0xFFFF0001u;
    r.SetProfileName(QStringLiteral("p.icc"));
    r.SetProfileDescription(QString(""));
    r.SetAutoLuminanceState(CAdjustValue::AutoLuminanceUsed);
    r.SetCalibrationDateTime(kCalibrated);
    r.monitorSpecificData = QByteArray::fromHex("01ff7f");
    // The fields get 100 to 113 in the order in which they are stored, so two swapped fields would
    // show. backlightPwm, which got 110, is then made negative.
    qint16 n = 100;
    for (qint16 *v :
         {&r.redX1000, &r.redY1000, &r.greenX1000, &r.greenY1000, &r.blueX1000, &r.blueY1000,
          &r.whiteX1000, &r.whiteY1000, &r.blackLevelSetting, &r.internalTemperature,
          &r.backlightPwm, &r.reservedShort4, &r.reservedShort5, &r.reservedShort6})
        *v = n++;
    r.backlightPwm = -300;
    return r;
}

// A new measurement record as the stream stores it.
QByteArray newColourValueBytes()
{
    RecordBytes b;
    // A nested record with its own magic and version, independent of those of the record around
    // it.
    b.u32(0xBEEF).i32(104);
    for (int i = 0; i < 5; ++i)
        b.triple(0, 0, 0);
    b.i32(0).i32(0);
    for (int i = 0; i < 10; ++i)
        b.triple(0, 0, 0);
    for (int i = 0; i < 15; ++i)
        b.spline(5, {}, false);
    for (int i = 0; i < 3; ++i)
        b.triple(0, 0, 0);
    b.spline(5, {}, false);
    // The nine values are the 3x3 identity matrix.
    for (double m : {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0})
        b.f64(m);
    b.boolean(false);
    return b.data();
}

// sampleResult() as the stream stores it, at the given version.
QByteArray sampleBytes(quint32 version = 114, quint32 magic = 0xDEADFADE)
{
    RecordBytes b;
    b.u32(magic).u32(version);
    // The controls are 16 bits wide in memory but take four bytes each in the stream. After magic
    // and version, brightness starts at byte 8 and the ninth control ends at byte 44. One byte for
    // the flag and eight for the hours put the preset number at byte 53, the offsets storedWidths
    // relies on.
    for (quint32 control : {80u, 50u, 250u, 251u, 0xFFFFu, 1u, 2u, 3u, 1024u})
        b.u32(control);
    b.boolean(true).f64(1234.5).u32(6);
    b.string(QStringLiteral("Kyv 27")).string(QStringLiteral("SN\u00e9"));
    b.u8(1).u8(0xFE);
    // The calibration length and the three reserved shorts take two bytes each; 0xFFFF is the
    // stored form of -1.
    b.u16(321).u16(0xFFFF).u16(2).u16(3);
    b.string(QStringLiteral("Probe")).string(QString());
    b.u32(0xFFFF0001u);
    b.string(QStringLiteral("p.icc")).string(QString(""));
    b.u8(2);
    b.dateTime(kCalibrated);
    b.u32(3).bytes(QByteArray::fromHex("01ff7f"));
    // The fourteen shorts exist from version 114 on; an older record goes straight from the
    // monitor data to the measurements.
    if (version >= 114) {
        for (qint16 v : {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, -300, 111, 112, 113})
            b.u16(static_cast<quint16>(v));
    }
    b.bytes(newColourValueBytes());
    return b.data();
}

// Compares field by field through member pointers, so a field added to CAdjustValue must be added
// here too or a difference in it goes unnoticed.
bool identical(const CAdjustValue &a, const CAdjustValue &b)
{
    const qint16 CAdjustValue::*shorts[] = {
        &CAdjustValue::calibrationLength, &CAdjustValue::reservedShort1,
        &CAdjustValue::reservedShort2,    &CAdjustValue::reservedShort3,
        &CAdjustValue::redX1000,          &CAdjustValue::redY1000,
        &CAdjustValue::greenX1000,        &CAdjustValue::greenY1000,
        &CAdjustValue::blueX1000,         &CAdjustValue::blueY1000,
        &CAdjustValue::whiteX1000,        &CAdjustValue::whiteY1000,
        &CAdjustValue::blackLevelSetting, &CAdjustValue::internalTemperature,
        &CAdjustValue::backlightPwm,      &CAdjustValue::reservedShort4,
        &CAdjustValue::reservedShort5,    &CAdjustValue::reservedShort6,
    };
    for (auto member : shorts) {
        if (a.*member != b.*member)
            return false;
    }
    const quint16 CAdjustValue::*controls[] = {
        &CAdjustValue::brightness,        &CAdjustValue::contrast, &CAdjustValue::gainRed,
        &CAdjustValue::gainGreen,         &CAdjustValue::gainBlue, &CAdjustValue::biasRed,
        &CAdjustValue::biasGreen,         &CAdjustValue::biasBlue, &CAdjustValue::lutSize,
        &CAdjustValue::colorPresetNumber,
    };
    for (auto member : controls) {
        if (a.*member != b.*member)
            return false;
    }
    const QString CAdjustValue::*texts[] = {
        &CAdjustValue::monitorName,     &CAdjustValue::monitorSerial,
        &CAdjustValue::profileName,     &CAdjustValue::profileDescription,
        &CAdjustValue::sensorModelName, &CAdjustValue::sensorSerial,
    };
    for (auto member : texts) {
        // QString treats a null and an empty string as equal, hence the separate comparison of
        // isNull().
        if (a.*member != b.*member || (a.*member).isNull() != (b.*member).isNull())
            return false;
    }
    // The measurements are compared by their stream bytes, so a difference that isn't written
    // doesn't count.
    return a.valid == b.valid && a.version == b.version
        && a.vendorProductCode == b.vendorProductCode
        && a.autoLuminanceState == b.autoLuminanceState
        && a.calibrationDateTime == b.calibrationDateTime && a.calibrationOn == b.calibrationOn
        && a.hoursOnWhenCalibrated == b.hoursOnWhenCalibrated
        && a.monitorSpecificData == b.monitorSpecificData
        && a.automaticSensorColorPrimariesSource == b.automaticSensorColorPrimariesSource
        && a.rgbGainOperationMode == b.rgbGainOperationMode
        && streamed(a.colorValue) == streamed(b.colorValue);
}

} // namespace

class TestAdjustValue : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void copyKeepsEverything();
    void calibrationTimeNow();

    void writesTheRecordLayout();
    void readsBackWhatItWrote();
    void readsVersion113();
    void rejectsNewerVersions_data();
    void rejectsNewerVersions();
    void rejectsForeignMagic();
    void truncatedAtEveryByte();
    void storedWidths_data();
    void storedWidths();
    void oversizedMonitorData();
    void damagedMeasurements();
};

void TestAdjustValue::defaults()
{
    const CAdjustValue r;
    QVERIFY(!r.valid);
    QCOMPARE(r.version, 114u);
    for (quint16 v : {r.brightness, r.contrast, r.gainRed, r.gainGreen, r.gainBlue, r.biasRed,
                      r.biasGreen, r.biasBlue})
        QCOMPARE(v, quint16(127));
    QCOMPARE(r.lutSize, quint16(0));
    QCOMPARE(r.colorPresetNumber, quint16(0));
    QVERIFY(r.GetMonitorName().isEmpty());
    QVERIFY(r.GetProfileDescription().isEmpty());
    QVERIFY(r.calibrationDateTime.isNull());
    QCOMPARE(r.autoLuminanceState, CAdjustValue::AutoLuminanceNotApplicable);
}

void TestAdjustValue::copyKeepsEverything()
{
    CAdjustValue source = sampleResult();
    // Differs from the default of 114, so a copy that merely kept its own version would fail.
    source.version = 113;
    source.colorValue.correctedGreySeries = {CCIEXYZ(1, 2, 3)};
    // Curves of a kind that assignment keeps (a curve without a kind arrives as
    // Catmull-Rom).
    for (CSpline &curve : source.colorValue.curves)
        (void)curve.InitSpline(SplineCatmullRom, 3, 0.0, 1.0);
    QVERIFY(identical(CAdjustValue(source), source));
    CAdjustValue assigned;
    assigned = source;
    QVERIFY(identical(assigned, source));
}

// The time set must lie between two readings of the clock; the limits are inclusive because all
// three can fall in the same millisecond.
void TestAdjustValue::calibrationTimeNow()
{
    CAdjustValue r;
    const QDateTime before = QDateTime::currentDateTime();
    r.SetCalibrationDateTime();
    QVERIFY(r.calibrationDateTime >= before);
    QVERIFY(r.calibrationDateTime <= QDateTime::currentDateTime());
    QCOMPARE(r.calibrationDateTime.timeSpec(), Qt::LocalTime);
}

void TestAdjustValue::writesTheRecordLayout()
{
    CAdjustValue r = sampleResult();
    r.version = 100; // the writer always writes the current version
    // Comparing spaced hex text makes a failure show the differing bytes.
    QCOMPARE(streamed(r).toHex(' '), sampleBytes().toHex(' '));
}

void TestAdjustValue::readsBackWhatItWrote()
{
    CAdjustValue back;
    // Older content that is longer than the stored three bytes: reading must replace it, not
    // append to it or leave a tail.
    back.monitorSpecificData = QByteArray(10, 'x');
    QCOMPARE(readInto(back, sampleBytes()), QDataStream::Ok);
    QVERIFY(back.valid);
    QVERIFY(identical(back, sampleResult()));
}

void TestAdjustValue::readsVersion113()
{
    CAdjustValue back;
    // Version 113 has no bytes for these two fields, so the values set here must survive the read.
    back.redX1000 = 640;
    back.backlightPwm = 77;
    QCOMPARE(readInto(back, sampleBytes(113)), QDataStream::Ok);
    QVERIFY(back.valid);
    QCOMPARE(back.version, 113u);
    QCOMPARE(back.redX1000, qint16(640));
    QCOMPARE(back.backlightPwm, qint16(77));
    QCOMPARE(back.monitorSpecificData, QByteArray::fromHex("01ff7f"));

    // Written again it is a current record with all its values.
    CAdjustValue again;
    // The writer stamps 114 and includes the shorts, so the 640 that was only in memory now
    // travels with the record.
    QCOMPARE(readInto(again, streamed(back)), QDataStream::Ok);
    QCOMPARE(again.version, 114u);
    QCOMPARE(again.redX1000, qint16(640));

    // A record that holds an older version accepts nothing newer.
    CAdjustValue older = back;
    // The limit is the version the receiving object holds, not the newest known one: this object
    // took on 113 from its earlier read and so refuses 114.
    QCOMPARE(readInto(older, sampleBytes(114)), QDataStream::ReadCorruptData);
    QVERIFY(!older.valid);
    QCOMPARE(older.version, 113u);
}

void TestAdjustValue::rejectsNewerVersions_data()
{
    QTest::addColumn<quint32>("version");
    QTest::newRow("115") << 115u;
    // Taken as a signed number this would be -1 and pass a check for "not newer than 114".
    QTest::newRow("negative, read as unsigned") << 0xFFFFFFFFu;
}

void TestAdjustValue::rejectsNewerVersions()
{
    QFETCH(quint32, version);
    CAdjustValue back = sampleResult();
    back.valid = true;
    QCOMPARE(readInto(back, sampleBytes(version)), QDataStream::ReadCorruptData);
    CAdjustValue expected = sampleResult();
    expected.valid = false;
    // Apart from the cleared flag the object must still match the sample, including its own
    // version 114 instead of the rejected number.
    QVERIFY(identical(back, expected));
}

void TestAdjustValue::rejectsForeignMagic()
{
    CAdjustValue back;
    back.valid = true;
    QCOMPARE(readInto(back, sampleBytes(114, 0xDEADFADF)), QDataStream::ReadCorruptData);
    QVERIFY(!back.valid);
    // The bytes carry a brightness of 80 where a new object has 127, so a field taken over before
    // the magic was checked would show up here.
    QVERIFY(identical(back, CAdjustValue()));
}

// Tries each proper prefix of the record, from no bytes to all but the last. The flag is set
// beforehand, so the reader has to clear it itself wherever the data ends.
void TestAdjustValue::truncatedAtEveryByte()
{
    const QByteArray full = sampleBytes();
    for (qsizetype cut = 0; cut < full.size(); ++cut) {
        CAdjustValue back;
        back.valid = true;
        const QDataStream::Status status = readInto(back, full.left(cut));
        QVERIFY2(status != QDataStream::Ok && !back.valid,
                 qPrintable(QStringLiteral("cut at %1 read as complete").arg(cut)));
    }
}

void TestAdjustValue::storedWidths_data()
{
    QTest::addColumn<int>("offset"); // of the int32 changed in the sample record
    QTest::addColumn<quint32>("stored");

    // 0x00010080 must come back as 0x0080, which is 128, and 0xABCD0007 in the next row as 7.
    QTest::newRow("brightness keeps its low 16 bits") << 8 << 0x00010080u;
    QTest::newRow("preset keeps its low 16 bits") << 53 << 0xABCD0007u;
}

void TestAdjustValue::storedWidths()
{
    QFETCH(int, offset);
    QFETCH(quint32, stored);
    QByteArray bytes = sampleBytes();
    // Four bytes replace four, so everything after the changed number stays in place.
    bytes.replace(offset, 4, RecordBytes().u32(stored).data());
    CAdjustValue back;
    QCOMPARE(readInto(back, bytes), QDataStream::Ok);
    const quint16 value = offset == 8 ? back.brightness : back.colorPresetNumber;
    QCOMPARE(value, quint16(stored & 0xFFFF));
    // Sign extension to 64 bits would give 0xFFFFFFFFFFFF0001 instead.
    QCOMPARE(back.vendorProductCode, quint64(0xFFFF0001u)); // unsigned, not sign-extended
}

void TestAdjustValue::oversizedMonitorData()
{
    // More bytes than the 16-bit count can say: what is written still reads back
    // as one whole record, followed by the next.
    CAdjustValue r = sampleResult();
    // The writer cuts the data to 65535 bytes. A count that merely wrapped would say 4464, and the
    // reader would then take the remaining data for the next fields.
    r.monitorSpecificData = QByteArray(70000, '\x5a');
    // Needs more than 32 bits; only the lower 32, 0x23456789, are stored.
    r.vendorProductCode = 0x123456789ull;
    QByteArray bytes = streamed(r) + streamed(sampleResult());

    QDataStream stream(bytes);
    // The encoding of types such as dates depends on the stream version, so it must be set before
    // the first read.
    stream.setVersion(QDataStream::Qt_4_8);
    CAdjustValue first;
    CAdjustValue second;
    // The second record is found only if the first read consumes exactly its own bytes.
    stream >> first >> second;
    QCOMPARE(stream.status(), QDataStream::Ok);
    QCOMPARE(first.monitorSpecificData, QByteArray(0xFFFF, '\x5a'));
    QCOMPARE(first.vendorProductCode, quint64(0x23456789u));
    QVERIFY(identical(second, sampleResult()));

    // A stored count with high bits set counts only its low 16 bits.
    QByteArray highCount = sampleBytes();
    // Searches for the big-endian count 3 together with the three data bytes, which locates the
    // count without adding up the strings before it.
    const qsizetype countAt = highCount.indexOf(QByteArray::fromHex("0000000301ff7f"));
    QVERIFY(countAt > 0);
    // Changes the count to 0x007F0003, whose low 16 bits are still 3.
    highCount[countAt + 1] = '\x7f';
    CAdjustValue back;
    QCOMPARE(readInto(back, highCount), QDataStream::Ok);
    QCOMPARE(back.monitorSpecificData, QByteArray::fromHex("01ff7f"));
}

void TestAdjustValue::damagedMeasurements()
{
    QByteArray bytes = sampleBytes();
    // The measurements are the last part of the record, so their start is found by counting back
    // from the end.
    const qsizetype at = bytes.size() - newColourValueBytes().size();
    // Turns the stored magic 0x0000BEEF into 0x0000BE00. Everything before it reads well, yet the
    // failure of the inner record must make the whole result invalid.
    bytes[at + 3] = '\x00'; // the measurement record's magic
    CAdjustValue back;
    QCOMPARE(readInto(back, bytes), QDataStream::ReadCorruptData);
    QVERIFY(!back.valid);
}

// Runs with a core application only, so this test needs no display.
QTEST_GUILESS_MAIN(TestAdjustValue)
#include "tst_adjust_value.moc"
