/*
 * Checks the exact text that dumphex_normal writes to a stream: a title line, then rows of up to
 * sixteen bytes in hex with their characters beside them. A table of short inputs covers the
 * layout rules, and a full 256-byte block checks the row count and offsets.
 */
#include "tools/monquery/hex_dump.h"

#include <QtTest>

#include <sstream>

class TestHexDump : public QObject
{
    Q_OBJECT

private slots:
    void dump_data();
    void dump();
    void fullEdidHasSixteenRows();
};

void TestHexDump::dump_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("length");
    // Qt Test stores a plain string literal streamed into a row as a QString, so it fits this
    // column.
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing") << QByteArray("abc") << 0 << "T:\n";
    QTest::newRow("negative length") << QByteArray("abc") << -5 << "T:\n";
    // Thirteen missing bytes leave 13 * 3 spaces in the hex part and 13 in the text part, which
    // keeps the bar in place.
    QTest::newRow("short row is padded, no offsets")
        << QByteArray("AB\x01") << 3
        << QString("T:\n41 42 01 ") + QString(13 * 3, ' ') + "| AB." + QString(13, ' ') + "\n";
    QTest::newRow("sixteen bytes have no offset column")
        << QByteArray("0123456789abcdef") << 16
        << "T:\n30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 | 0123456789abcdef\n";
    QTest::newRow("seventeen bytes have offsets")
        << QByteArray("0123456789abcdefg") << 17
        << "T:\n0000: 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66 | 0123456789abcdef\n"
           "0010: 67                                              | g               \n";
    // The length of 12 stops before the final ff byte. Percent signs and the backslash become
    // dots, while the tilde and the space stay.
    QTest::newRow("format specifiers and escapes are shown as dots")
        << QByteArray("%s%n%x\\n~ \x7f\x1f\xff") << 12
        << "T:\n25 73 25 6e 25 78 5c 6e 7e 20 7f 1f             | .s.n.x.n~ ..    \n";
}

void TestHexDump::dump()
{
    QFETCH(QByteArray, data);
    QFETCH(int, length);
    QFETCH(QString, expected);

    std::ostringstream out;
    dumphex_normal(out, "T", reinterpret_cast<const unsigned char *>(data.constData()), length);
    QCOMPARE(QString::fromLatin1(out.str()), expected);
}

void TestHexDump::fullEdidHasSixteenRows()
{
    unsigned char bytes[256];
    for (int i = 0; i < 256; ++i)
        bytes[i] = static_cast<unsigned char>(i);
    std::ostringstream out;
    dumphex_normal(out, "EDID", bytes, 256);
    const QStringList lines = QString::fromLatin1(out.str()).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 18); // title, 16 rows, empty after the last line end
    QCOMPARE(lines[0], QStringLiteral("EDID:"));
    // Row n stands at lines[n + 1] because of the title, so index 3 is the row at offset 0x20.
    QCOMPARE(lines[3],
             QStringLiteral("0020: 20 21 22 23 24 25 26 27 28 29 2a 2b 2c 2d 2e 2f | "
                            " !\"#$.&'()*+,-./"));
    QCOMPARE(lines[16],
             QStringLiteral("00f0: f0 f1 f2 f3 f4 f5 f6 f7 f8 f9 fa fb fc fd fe ff | "
                            "................"));
}

QTEST_GUILESS_MAIN(TestHexDump)
#include "tst_hex_dump.moc"
