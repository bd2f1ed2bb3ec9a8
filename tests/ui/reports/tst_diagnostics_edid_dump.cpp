// The diagnostics report's EDID dump: 256 bytes in hex, then the decoder's
// short summary. Hand-made blocks show each rule; the real EDIDs read from
// monitors are checked against the decoder's own fields.

#include "display/ddc/decompile_edid.h"
#include "ui/reports/lw_diagnostics_dialog.h"

#include <QtTest>

#include <cmath>

namespace {

// Bits that makeEdid tests one by one with &, so they can be combined; Plain sets none of them.
enum EdidOption {
    Plain = 0,
    NoPreferredTiming = 1,
    NoSerialDescriptor = 2,
    BadExtension = 4,
};

// Fills one 18-byte display descriptor starting at `at`: the tag goes in byte 3 and 13 bytes of
// text start at byte 5. Bytes 0 to 2 and 4 are not written, so they must already be zero, as they
// are in makeEdid's fresh array. The caller supplies the newline that ends the text.
void putDescriptorText(QByteArray &e, int at, char tag, const QByteArray &text)
{
    e[at + 3] = tag;
    // Cutting to 13 first keeps the padding count from going negative. "KV-2420\n" has 8 bytes, so
    // 5 spaces follow.
    QByteArray field = text.left(13);
    field.append(QByteArray(13 - field.size(), ' '));
    e.replace(at + 5, 13, field);
}

// An EDID 1.3 block from "KYV" product 0x5B01, serial number 0x01020304, made in
// week 12 of 2020, 60 x 34 cm, a preferred 1920 x 1080 detailed timing, a name
// and a serial-number descriptor; chromaticities chosen to round unambiguously.
QByteArray makeEdid(int options, const QByteArray &name = QByteArrayLiteral("KV-2420\n"))
{
    QByteArray e(256, '\0');
    // The maker's code is big-endian: 0x2F36 splits into the five-bit letters 11, 25, 22, which is
    // KYV. Product and serial number are little-endian, and the year is stored as 30, counted from
    // 1990.
    const unsigned char head[] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                                  0x2F, 0x36, 0x01, 0x5B, 0x04, 0x03, 0x02, 0x01,
                                  12,   30,   1,    3,    0x80, 60,   34,   120};
    e.replace(0, int(sizeof head), QByteArray(reinterpret_cast<const char *>(head), sizeof head));
    e[24] = char((options & NoPreferredTiming) ? 0x00 : 0x02);
    // Red 656 340, green 308 612, blue 152 64, white 320 336 (of 1024); all
    // low bits zero.
    const unsigned char chroma[] = {0,        0,        656 >> 2, 340 >> 2, 308 >> 2,
                                    612 >> 2, 152 >> 2, 64 >> 2,  320 >> 2, 336 >> 2};
    // The first two bytes hold the low two bits of all eight coordinates, the rest their upper
    // eight bits. Each coordinate is a multiple of 4, so nothing is lost: red x is 656 / 1024 =
    // 0.640625, shown as 0.6406.
    e.replace(25, 10, QByteArray(reinterpret_cast<const char *>(chroma), 10));
    // A standard-timing slot that is not used holds 0x01 0x01, not zeros.
    for (int i = 38; i < 54; ++i)
        e[i] = 0x01;
    // The active sizes are split over two bytes each: 0x80 with the high nibble of 0x71 gives
    // 0x780 = 1920, and 0x38 with the high nibble of 0x40 gives 0x438 = 1080.
    const unsigned char dtd[] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                                 0x2C, 0x45, 0x00, 0x0F, 0x28, 0x21, 0x00, 0x00, 0x1E};
    e.replace(54, 18, QByteArray(reinterpret_cast<const char *>(dtd), 18));
    putDescriptorText(e, 72, char(0xFC), name);
    if (options & NoSerialDescriptor)
        e[90 + 3] = 0x10;
    else
        putDescriptorText(e, 90, char(0xFF), QByteArrayLiteral("A1B2C3\n"));
    // Tag 0x10 marks a dummy descriptor, so this slot adds neither a name nor a serial number.
    e[108 + 3] = 0x10;
    // Must come before the checksum below, because byte 126, the extension count, is part of that
    // sum. The base block thus stays valid and only the extension is wrong.
    if (options & BadExtension) {
        e[126] = 1;
        e[128] = 0x02; // the extension's bytes do not sum to 0
    }
    // Byte 127 brings the sum of the 128 base bytes to a multiple of 256. The outer remainder
    // covers a sum that already is one, where 256 - 0 would not fit in a byte.
    int sum = 0;
    for (int i = 0; i < 127; ++i)
        sum += static_cast<unsigned char>(e[i]);
    e[127] = char((256 - sum % 256) % 256);
    return e;
}

// Takes the array by value because dump_edid wants a writable pointer; data() detaches the copy,
// so the caller's bytes stay as they were. No length is passed, so the array must hold all 256
// bytes.
QString dump(QByteArray edid)
{
    return lw_diagnostics_dialog::dump_edid(reinterpret_cast<unsigned char *>(edid.data()));
}

// Splits a dump at the end of its hex part; checks the rows against the bytes.
QString afterHexPart(const QString &text, const QByteArray &bytes)
{
    // The match also takes the <br> after the last row, so what is returned starts right at the
    // decoder's part. An empty return means that the hex part was wrong.
    static const QRegularExpression hexPart(
        QStringLiteral("^EDID Data:((?:<br>&nbsp;[0-9a-f]{2}:(?:[0-9a-f]{2} ){16}){16})<br>"));
    const QRegularExpressionMatch m = hexPart.match(text);
    if (!m.hasMatch()) {
        qWarning("no hex part of 16 rows of 16 bytes: %s", qPrintable(text.left(200)));
        return QString();
    }
    QByteArray shown;
    // The captured text begins with the separator, which would otherwise give an empty first row
    // and shift each offset by one.
    const QStringList rows = m.captured(1).split(QStringLiteral("<br>&nbsp;"), Qt::SkipEmptyParts);
    for (int row = 0; row < rows.size(); ++row) {
        // Each row is labelled with its offset in two lower-case hex digits: row 1 is "10:", row
        // 15 is "f0:".
        if (rows[row].left(3) != QStringLiteral("%1:").arg(row * 16, 2, 16, QLatin1Char('0')))
            return QString();
        shown += QByteArray::fromHex(rows[row].mid(3).toLatin1());
    }
    if (shown != bytes.left(256)) {
        qWarning("hex rows differ from the bytes");
        return QString();
    }
    return text.mid(m.capturedLength());
}

} // namespace

// The hand-made blocks are compared with text written out here, so they test decoding and layout
// together. The real EDIDs are compared with the decoder's own fields, so they test only how the
// report shows them.
class TestDiagnosticsEdidDump : public QObject
{
    Q_OBJECT

private slots:
    void handMade_data();
    void handMade();
    void realEdids_data();
    void realEdids();
};

void TestDiagnosticsEdidDump::handMade_data()
{
    QTest::addColumn<QByteArray>("edid");
    QTest::addColumn<QString>("decoded");

    const QString colours = QStringLiteral(
        "<br>&nbsp;Red: x=0.6406 y=0.3320<br>&nbsp;Green: x=0.3008 y=0.5977<br>&nbsp;Blue: "
        "x=0.1484 y=0.0625<br>&nbsp;White: x=0.3125 y=0.3281");
    const auto identity = [](const char *name, const char *serial, const char *resolution) {
        return QStringLiteral("EDID:<br>&nbsp;Model Name: %1<br>&nbsp;Serial Number: %2<br>&nbsp;"
                              "DOM: 2020 wk 12<br>&nbsp;PnP ID: KYV5B01<br>&nbsp;Max Size: "
                              "60x34cm<br>&nbsp;Preferred Resolution: %3")
            .arg(QLatin1String(name), QLatin1String(serial), QLatin1String(resolution));
    };

    QTest::newRow("name, serial and preferred timing")
        << makeEdid(Plain) << identity("KV-2420", "A1B2C3", "1920 x 1080") + colours;
    // The detailed timing is still in the block; only the feature flag is clear, and that alone
    // turns the resolution into 0 x 0.
    QTest::newRow("preferred-timing flag clear")
        << makeEdid(NoPreferredTiming) << identity("KV-2420", "A1B2C3", "0 x 0") + colours;
    // 16909060 is 0x01020304, the number in the block's header.
    QTest::newRow("serial number in decimal without a serial descriptor")
        << makeEdid(NoSerialDescriptor) << identity("KV-2420", "16909060", "1920 x 1080") + colours;
    QTest::newRow("markup in the monitor's name shows as written")
        << makeEdid(Plain, QByteArrayLiteral("A<b>B&C\n"))
        << identity("A&lt;b&gt;B&amp;C", "A1B2C3", "1920 x 1080") + colours;
    // A bad extension makes the whole decode fail, though the base block is sound; the hex rows
    // are still expected before the error.
    QTest::newRow("extension that does not sum to zero")
        << makeEdid(BadExtension) << QStringLiteral("Error decoding EDID<br>");
    QTest::newRow("all zero") << QByteArray(256, '\0') << QStringLiteral("Error decoding EDID<br>");
}

void TestDiagnosticsEdidDump::handMade()
{
    QFETCH(QByteArray, edid);
    QFETCH(QString, decoded);
    QCOMPARE(afterHexPart(dump(edid), edid), decoded);
}

void TestDiagnosticsEdidDump::realEdids_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(LUMENVALE_SHARED_DATA_DIR "/edid"));
    const QStringList files = dir.entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    // Skipping here keeps realEdids from running without any data row.
    if (files.isEmpty())
        QSKIP("the real-device EDID folder is absent (LUMENVALE_SHARED_DATA_DIR/edid)");
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestDiagnosticsEdidDump::realEdids()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The monitor hands over 256 bytes: the base block, then the extension or
    // zeros.
    QByteArray edid = file.readAll().left(256);
    // Cannot get a negative count, since the line above keeps at most 256 bytes; a 128-byte file
    // gets 128 zeros.
    edid.append(QByteArray(256 - edid.size(), '\0'));

    const QString rest = afterHexPart(dump(edid), edid);
    QVERIFY(!rest.isEmpty());

    CDecompile_EDID d;
    // An EDID the decoder refuses is no failure, as long as the report says so too.
    if (d.Decompile_EDID(reinterpret_cast<const unsigned char *>(edid.constData())) != kEdidOk) {
        QCOMPARE(rest, QStringLiteral("Error decoding EDID<br>"));
        return;
    }
    static const QRegularExpression summary(QStringLiteral(
        "^EDID:<br>&nbsp;Model Name: (.*)<br>&nbsp;Serial Number: (.*)<br>&nbsp;DOM: (\\d+) wk "
        "(\\d+)<br>&nbsp;PnP ID: (.*)<br>&nbsp;Max Size: (\\d+)x(\\d+)cm<br>&nbsp;Preferred "
        "Resolution: (\\d+) x (\\d+)<br>&nbsp;Red: x=(\\S+) y=(\\S+)<br>&nbsp;Green: x=(\\S+) "
        "y=(\\S+)<br>&nbsp;Blue: x=(\\S+) y=(\\S+)<br>&nbsp;White: x=(\\S+) y=(\\S+)$"));
    const QRegularExpressionMatch m = summary.match(rest);
    QVERIFY2(m.hasMatch(), qPrintable(rest));

    // The report escapes markup in these texts, so the decoder's fields need the same before
    // comparing.
    const auto text = [](const char *field) { return QString::fromLatin1(field).toHtmlEscaped(); };
    QCOMPARE(m.captured(1), text(d.modelNameText));
    QCOMPARE(m.captured(2), text(d.serialNumberText));
    QCOMPARE(m.captured(3).toInt(), d.year);
    QCOMPARE(m.captured(4).toInt(), d.week);
    QCOMPARE(m.captured(5), text(d.identifierText));
    QCOMPARE(m.captured(6).toInt(), int(d.maxImageWidthCm));
    QCOMPARE(m.captured(7).toInt(), int(d.maxImageHeightCm));
    QCOMPARE(m.captured(8).toInt(), d.preferredWidth);
    QCOMPARE(m.captured(9).toInt(), d.preferredHeight);
    // Same order as captures 10 to 17 of the summary pattern; the loop pairs them by index.
    const float chroma[] = {d.redX,  d.redY,  d.greenX, d.greenY,
                            d.blueX, d.blueY, d.whiteX, d.whiteY};
    for (int i = 0; i < 8; ++i) {
        const QString shown = m.captured(10 + i);
        QCOMPARE(shown.size(), 6); // four decimals
        // Rounding to four decimals moves a value by at most half of the last place, 0.00005; the
        // extra 1e-9 absorbs floating-point error at that limit.
        QVERIFY2(std::fabs(shown.toDouble() - chroma[i]) <= 0.00005 + 1e-9,
                 qPrintable(QStringLiteral("%1 shown for %2").arg(shown).arg(chroma[i])));
    }
}

QTEST_MAIN(TestDiagnosticsEdidDump)
#include "tst_diagnostics_edid_dump.moc"
