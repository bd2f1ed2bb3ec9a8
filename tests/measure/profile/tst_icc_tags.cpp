// The vcgt and mmod tags in their byte layouts, and the profile file IO.

#include "file_write_conditions.h"
#include "measure/profile/icc_file_io_qt.h"
#include "measure/profile/icc_tags.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

QByteArray hex(const char *text)
{
    // fromHex() skips characters that are not hex digits, so the callers can group the bytes with
    // spaces.
    return QByteArray::fromHex(text);
}

QByteArray written(CIccTag &tag)
{
    // A failed write gives a readable text in place of the bytes, so the caller's comparison fails
    // and shows the cause.
    CIccMemIO io;
    return tag.Write(&io) ? io.bytes() : QByteArray("write failed");
}

// A vcgt tag's bytes: header of the given counts, then `table` as it is.
QByteArray vcgtBytes(uint16_t channels, uint16_t entries, uint16_t size, const QByteArray &table)
{
    // Signature, reserved word and table type 0 take 12 bytes. The three counts follow with the
    // high byte first, so 256 becomes 01 00, and the table starts at byte 18.
    QByteArray bytes = hex("76636774 00000000 00000000");
    bytes += char(channels >> 8);
    bytes += char(channels & 0xFF);
    bytes += char(entries >> 8);
    bytes += char(entries & 0xFF);
    bytes += char(size >> 8);
    bytes += char(size & 0xFF);
    return bytes + table;
}

// A vcgt tag set with `table` of the given counts.
CIccTagvcgt vcgtTag(uint16_t channels, uint16_t entries, uint16_t size, uint8_t *table)
{
    // The struct only borrows the table. SetVCGT() takes a copy, so the caller's buffer may change
    // or go away once this returns.
    icvcgtstruct in;
    in.channels = channels;
    in.entryCount = entries;
    in.entrySize = size;
    in.table = table;
    CIccTagvcgt tag;
    tag.SetVCGT(in);
    return tag;
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile f(path);
    // A file that does not open is not written to, and a short write counts as failure. The
    // destructor of f then flushes and closes the file.
    return f.open(QIODevice::WriteOnly) && f.write(contents) == contents.size();
}

} // namespace

// The tag tests set a tag, write it to memory and compare the result with bytes spelled out by
// hand, then read those bytes into a second tag. That way a mistake made alike in Read() and
// Write() still shows. The file tests run CIccFileIOQt on a fresh temporary folder each.
class TestIccTags : public QObject
{
    Q_OBJECT

private slots:
    void vcgtOneByteEntriesRoundTrip();
    void vcgtTwoByteEntriesAreBigEndian();
    void vcgtCopiesAreIndependent();
    void vcgtReadRefuses_data();
    void vcgtReadRefuses();
    void vcgtEmptyTableReads_data();
    void vcgtEmptyTableReads();
    void vcgtDescribe();
    void mmodLayout();
    void mmodCopyAndDescribe();
    void reservedWordIsValidated();

    void fileOpenModes();
    void fileWriteModeStartsEmptyWhereTheOldCannotGo();
    void fileSeekAndClosedFile();
    void fileCreatedWithTheUmask();
};

void TestIccTags::vcgtOneByteEntriesRoundTrip()
{
    // The step of 7 takes each run of 256 entries through every byte value once, for example entry
    // 37 holds 259 & 0xFF = 3. Misplaced or dropped entries therefore show.
    QByteArray table(3 * 256, '\0');
    for (int i = 0; i < table.size(); ++i)
        table[i] = char((i * 7) & 0xFF);
    CIccTagvcgt tag = vcgtTag(3, 256, 1, reinterpret_cast<uint8_t *>(table.data()));

    const QByteArray bytes = written(tag);
    // 18 header bytes and 3 * 256 * 1 table bytes make 786.
    QCOMPARE(bytes.size(), 786);
    QCOMPARE(bytes, vcgtBytes(3, 256, 1, table));

    CIccMemIO io(bytes);
    CIccTagvcgt read;
    QVERIFY(read.Read(uint32_t(bytes.size()), &io));
    // GetVCGT() copies into memory the caller provides, here the 768 bytes of the table. The 0x55
    // filling keeps an untouched buffer from passing.
    QByteArray out(table.size(), '\x55');
    icvcgtstruct got;
    got.table = reinterpret_cast<uint8_t *>(out.data());
    QVERIFY(read.GetVCGT(&got));
    QCOMPARE(got.channels, uint16_t(3));
    QCOMPARE(got.entryCount, uint16_t(256));
    QCOMPARE(got.entrySize, uint16_t(1));
    QCOMPARE(out, table);
    QCOMPARE(written(read), bytes);
}

void TestIccTags::vcgtTwoByteEntriesAreBigEndian()
{
    // The values are in the machine's own byte order, while the written tag has the high byte
    // first: 0x0102 has to come out as 01 02. The cast only satisfies the parameter type.
    const uint16_t values[] = {0x0102, 0xA0B0, 0xFFFF, 0x0000, 0x1234, 0x8001};
    CIccTagvcgt tag = vcgtTag(3, 2, 2, reinterpret_cast<uint8_t *>(const_cast<uint16_t *>(values)));
    const QByteArray bytes = written(tag);
    QCOMPARE(bytes, vcgtBytes(3, 2, 2, hex("0102 A0B0 FFFF 0000 1234 8001")));

    CIccMemIO io(bytes);
    CIccTagvcgt read;
    QVERIFY(read.Read(uint32_t(bytes.size()), &io));
    uint16_t out[6] = {};
    icvcgtstruct got;
    got.table = reinterpret_cast<uint8_t *>(out);
    QVERIFY(read.GetVCGT(&got));
    // Comparing raw memory works on any machine, because GetVCGT() hands the entries back in the
    // machine's own order.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), sizeof out),
             QByteArray(reinterpret_cast<const char *>(values), sizeof values));
}

void TestIccTags::vcgtCopiesAreIndependent()
{
    uint8_t first[3] = {1, 2, 3};
    CIccTagvcgt tag = vcgtTag(3, 1, 1, first);
    first[0] = 9; // the tag holds its own copy
    const std::unique_ptr<CIccTag> copy = tag.NewCopy();
    CIccTagvcgt assigned;
    assigned = tag;

    uint8_t second[3] = {7, 7, 7};
    // The copies were taken before this change, so a table shared with them would now show 07 in
    // their bytes. The tag itself is assigned from a temporary and must not rely on that one's
    // storage afterwards.
    tag = vcgtTag(3, 1, 1, second);

    QCOMPARE(copy->GetType(), icSigVcgtType);
    QCOMPARE(QByteArray(copy->GetClassName()), QByteArray("CIccTagvcgt"));
    QCOMPARE(written(*copy), vcgtBytes(3, 1, 1, hex("010203")));
    QCOMPARE(written(assigned), vcgtBytes(3, 1, 1, hex("010203")));
    QCOMPARE(written(tag), vcgtBytes(3, 1, 1, hex("070707")));
}

void TestIccTags::vcgtReadRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("tagSize");

    // Three table bytes after the 18 of the header give the tag size of 21 that a sound tag with 3
    // channels and one entry would claim.
    const QByteArray table = hex("000102");
    QTest::newRow("table type 1") << (hex("76636774 00000000 00000001 0003 0001 0001") + table)
                                  << quint32(21);
    QTest::newRow("entry size 3") << vcgtBytes(1, 1, 3, table) << quint32(21);
    // With no bytes per entry the table is empty and the size of 18 adds up, so the entry size
    // itself has to be refused.
    QTest::newRow("entry size 0") << vcgtBytes(3, 1, 0, QByteArray()) << quint32(18);
    // All 21 bytes are there and only the claimed size is too small, so Read() has to heed the
    // claim as well as the data.
    QTest::newRow("tag size one short") << vcgtBytes(3, 1, 1, table) << quint32(20);
    // 3 * 2 * 1 asks for 6 table bytes and the size of 24 agrees, but only 3 bytes follow the
    // header.
    QTest::newRow("table cut short") << vcgtBytes(3, 2, 1, table) << quint32(24);
    // The data stops after the channel count, at 14 bytes, although the tag claims a whole header.
    QTest::newRow("header cut short") << hex("76636774 00000000 00000000 0003") << quint32(18);
    // 65535 x 65535 x 2 bytes wraps round to a small number in 32 bits; the
    // tag claims the largest size there is.
    QTest::newRow("counts beyond 32 bits")
        << vcgtBytes(65535, 65535, 2, QByteArray(64, '\0')) << quint32(0xFFFFFFFF);
}

void TestIccTags::vcgtReadRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, tagSize);
    // A tag that read fine before keeps what it had.
    uint8_t before[3] = {4, 5, 6};
    CIccTagvcgt tag = vcgtTag(3, 1, 1, before);

    CIccMemIO io(bytes);
    QVERIFY(!tag.Read(tagSize, &io));
    // The old table must survive every refusal, including those noticed only when the data runs
    // out, so Read() may not give it up before the new one is complete.
    QCOMPARE(written(tag), vcgtBytes(3, 1, 1, hex("040506")));
}

void TestIccTags::vcgtEmptyTableReads_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // No channels or no entries: a header and nothing to copy.
    QTest::newRow("no channels, 2-byte entries")
        << hex("76636774 00000000 00000000 0000 0100 0002");
    QTest::newRow("no entries, 2-byte entries") << vcgtBytes(3, 0, 2, QByteArray());
    QTest::newRow("no channels, 1-byte entries") << vcgtBytes(0, 256, 1, QByteArray());
}

void TestIccTags::vcgtEmptyTableReads()
{
    QFETCH(QByteArray, bytes);
    CIccMemIO io(bytes);
    CIccTagvcgt tag;
    QVERIFY(tag.Read(uint32_t(bytes.size()), &io));
    icvcgtstruct got;
    // A null table is accepted here because there are no bytes to copy.
    got.table = nullptr;
    QVERIFY(tag.GetVCGT(&got));
    QCOMPARE(uint64_t(got.channels) * got.entryCount, uint64_t(0));
    // The count that is not zero must survive too: no channels with 256 entries is written back as
    // such, not as 0 and 0.
    QCOMPARE(written(tag), bytes);
}

void TestIccTags::vcgtDescribe()
{
    QByteArray table(768, '\0');
    CIccTagvcgt tag = vcgtTag(3, 256, 1, reinterpret_cast<uint8_t *>(table.data()));
    std::string text;
    // The text gives the header values only, with CR LF after each line, and leaves out the table.
    tag.Describe(text);
    QCOMPARE(
        QByteArray::fromStdString(text),
        QByteArray("vcgt:tagType = 0\r\nchannels = 3\r\nentryCount = 256\r\nentrySize = 1\r\n"));
}

void TestIccTags::mmodLayout()
{
    // reserved1 to reserved3 are not assigned, and the expected bytes below have them as zero.
    icmmodstruct in;
    in.manufacturer = 0x3412;
    in.model = 0x5678;
    in.serialNumber = 0x01020304;
    in.manufactureDate = 0x0A0B0C0D;
    in.reserved4 = 7;
    CIccTagmmod tag;
    tag.Setmmod(in);
    const QByteArray bytes = written(tag);
    QCOMPARE(bytes,
             hex("6D6D6F64 00000000 00003412 00005678 01020304 0A0B0C0D"
                 "00000000 00000000 00000000 00000007"));

    CIccMemIO io(bytes);
    CIccTagmmod read;
    QVERIFY(read.Read(0, &io)); // whatever the size the tag claims
    icmmodstruct out;
    QVERIFY(read.Getmmod(&out));
    QCOMPARE(out.manufacturer, 0x3412u);
    QCOMPARE(out.model, 0x5678u);
    QCOMPARE(out.serialNumber, 0x01020304u);
    QCOMPARE(out.manufactureDate, 0x0A0B0C0Du);
    QCOMPARE(out.reserved4, 7u);

    // One byte short of the 40 that the layout takes, so the last word cannot be read even though
    // the claimed size is right.
    CIccMemIO shortIo(bytes.left(39));
    QVERIFY(!CIccTagmmod().Read(40, &shortIo));
}

void TestIccTags::mmodCopyAndDescribe()
{
    // A tag read with a reserved word set; copies take the values only.
    const QByteArray bytes = hex("6D6D6F64 000000FF 00000001 00000002 00000003 00000004"
                                 "00000005 00000006 00000007 00000008");
    CIccMemIO io(bytes);
    CIccTagmmod read;
    QVERIFY(read.Read(40, &io));
    // The tag keeps the reserved word 0xFF it read and writes it back, unlike the copy below,
    // where the word is zero again. mid(8) skips the signature and that word.
    QCOMPARE(written(read), bytes);
    const std::unique_ptr<CIccTag> copy = read.NewCopy();
    QCOMPARE(written(*copy), hex("6D6D6F64 00000000") + bytes.mid(8));

    std::string text;
    // Each field holds a different number, so swapped fields would show. The manufacturer, 1 in
    // these bytes, does not appear in the text.
    read.Describe(text);
    QCOMPARE(QByteArray::fromStdString(text),
             QByteArray("mmod:model = 2\r\nserialNumber = 3\r\nmanufactureDate = 4\r\n"
                        "reserved1 = 5\r\nreserved2 = 6\r\nreserved3 = 7\r\nreserved4 = 8\r\n"));
}

void TestIccTags::reservedWordIsValidated()
{
    CIccTagmmod clean;
    std::string report;
    QCOMPARE(clean.Validate(report), icValidateOK);
    QVERIFY(report.empty());

    CIccMemIO io(hex("6D6D6F64 00000001") + QByteArray(32, '\0'));
    CIccTagmmod dirty;
    // A reserved word other than zero does not stop the reading. It surfaces only in Validate(),
    // as a warning with a text in the report.
    QVERIFY(dirty.Read(40, &io));
    QCOMPARE(dirty.Validate(report), icValidateWarning);
    QVERIFY(!report.empty());
}

void TestIccTags::fileOpenModes()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("p.icc"));
    QVERIFY(writeFile(path, "old contents"));

    CIccFileIOQt io;
    QVERIFY(io.Open(path, "r"));
    QCOMPARE(io.GetLength(), 12);
    // Writing to a file opened for reading gives -1, whereas a closed file gives 0, as
    // fileSeekAndClosedFile() expects.
    QCOMPARE(io.Write8("x", 1), -1); // read-only
    char buffer[3] = {};
    QCOMPARE(io.Read8(buffer, 3), 3);
    QCOMPARE(QByteArray(buffer, 3), QByteArray("old"));
    io.Close();
    QCOMPARE(QFileInfo(path).size(), 12);

    QVERIFY(io.Open(path, "w+"));
    QCOMPARE(io.GetLength(), 0);
    QCOMPARE(io.Write8("new", 3), 3);
    // The write left the position at 3, the end of the file, so reading back needs a seek to the
    // start.
    QCOMPARE(io.Seek(0, icSeekSet), 0);
    QCOMPARE(io.Read8(buffer, 3), 3);
    QCOMPARE(QByteArray(buffer, 3), QByteArray("new"));
    io.Close();
    QCOMPARE(QFileInfo(path).size(), 3);

    QVERIFY(!io.Open(dir.filePath(QStringLiteral("missing.icc")), "rb"));
}

void TestIccTags::fileWriteModeStartsEmptyWhereTheOldCannotGo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("p.icc"));
    QVERIFY(writeFile(path, "old contents"));
    // The file may be written, but its folder lets nothing be removed.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    CIccFileIOQt io;
    bool opened = false;
    {
        // The guard lasts until the end of this block, so opening, writing and closing all happen
        // under it.
        ObeyFilePermissions obey;
        opened = io.Open(path, "w+");
        if (opened)
            QCOMPARE(io.Write8("new", 3), 3);
        io.Close();
    }
    // The folder is made writable again before the outcome is checked. A failing QVERIFY returns
    // at once, and QTemporaryDir could not remove the file from a locked folder.
    QVERIFY(
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(opened);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Had the old contents been overwritten without being cut off, this would read "new contents".
    QCOMPARE(f.readAll(), QByteArray("new"));
}

void TestIccTags::fileSeekAndClosedFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CIccFileIOQt io;
    char buffer[4] = {};
    // Without an open file, reading, writing and the length give 0, while Seek() and Tell() give
    // -1, since 0 would be a valid position.
    QCOMPARE(io.Read8(buffer, 4), 0);
    QCOMPARE(io.Write8(buffer, 4), 0);
    QCOMPARE(io.GetLength(), 0);
    QCOMPARE(io.Seek(0, icSeekSet), -1);
    QCOMPARE(io.Tell(), -1);

    QVERIFY(io.Open(dir.filePath(QStringLiteral("s.icc")), "w+"));
    QCOMPARE(io.Write8("0123456789", 10), 10);
    QCOMPARE(io.Seek(4, icSeekSet), 4);
    QCOMPARE(io.Seek(2, icSeekCur), 6);
    // Offsets from the end are added to the length: 10 - 3 = 7.
    QCOMPARE(io.Seek(-3, icSeekEnd), 7);
    // 3 is none of the three origins. A refused seek leaves the position where it was, as does the
    // one below that would end at 7 - 20 = -13.
    QCOMPARE(io.Seek(1, static_cast<icSeekVal>(3)), -1);
    QCOMPARE(io.Tell(), 7);
    QCOMPARE(io.Seek(-20, icSeekCur), -1);
    QCOMPARE(io.Tell(), 7);

    // The wider numbers are big-endian.
    QCOMPARE(io.Seek(0, icSeekSet), 0);
    const uint32_t word = 0x11223344;
    // Write32() counts numbers, not bytes, so one word of four bytes gives 1.
    QCOMPARE(io.Write32(&word), 1);
    QCOMPARE(io.Seek(0, icSeekSet), 0);
    char bytes[4] = {};
    QCOMPARE(io.Read8(bytes, 4), 4);
    QCOMPARE(QByteArray(bytes, 4), hex("11223344"));
    io.Close();
    QCOMPARE(io.Tell(), -1);
}

void TestIccTags::fileCreatedWithTheUmask()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The umask belongs to the whole process, so it is put back before any check can return early.
    const mode_t previous = ::umask(027);
    CIccFileIOQt io;
    const bool opened = io.Open(dir.filePath(QStringLiteral("u.icc")), "w+");
    ::umask(previous);
    QVERIFY(opened);
    io.Close();
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(dir.filePath(QStringLiteral("u.icc"))).constData(), &st), 0);
    // The usual creation mode 0666 without the bits of 027 leaves 0640. The mask 0777 drops the
    // file type bits that st_mode also carries.
    QCOMPARE(st.st_mode & 0777, mode_t(0640));
}

QTEST_GUILESS_MAIN(TestIccTags)
#include "tst_icc_tags.moc"
