/*
 * Checks that printableText turns each control byte of a device's text into one question mark and
 * leaves tabs, printable ASCII and the bytes from 0xA0 up as they are.
 */
#include "tools/monquery/text_format.h"

#include <QtTest>

class TestTextFormat : public QObject
{
    Q_OBJECT

private slots:
    void printableText_data();
    void printableText();
};

void TestTextFormat::printableText_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QByteArray>("shown");

    QTest::newRow("plain text as it is")
        << QByteArray("KV-2760 27A00123 <b>%s") << QByteArray("KV-2760 27A00123 <b>%s");
    QTest::newRow("terminal title, bell, screen clearing")
        << QByteArray("\x1b]0;pwned\x07<b>3</b>\x1b[2J") << QByteArray("?]0;pwned?<b>3</b>?[2J");
    // Seven bytes: 01 and 1F become marks, the space and the tab stay, 0A and 0D become marks, and
    // the tilde stays.
    QTest::newRow("C0 edges, tab kept")
        << QByteArray("\x01\x1f \x09\x0a\x0d~", 7) << QByteArray("?? \t??~");
    // The length is given because the constructor would otherwise stop at the NUL.
    QTest::newRow("NUL inside the text") << QByteArray("a\0b", 3) << QByteArray("a?b");
    QTest::newRow("DEL and the C1 range, Latin-1 letters kept")
        << QByteArray("\x7e\x7f\x80\x9b\x9f\xa0\xe9\xff") << QByteArray("~????\xa0\xe9\xff");
    QTest::newRow("nothing") << QByteArray() << QByteArray();
}

void TestTextFormat::printableText()
{
    QFETCH(QByteArray, device);
    QFETCH(QByteArray, shown);
    // The leading colons reach the free function; without them the name would mean this slot.
    const std::string text =
        ::printableText(std::string_view(device.constData(), std::size_t(device.size())));
    QCOMPARE(QByteArray::fromStdString(text), shown);
}

QTEST_GUILESS_MAIN(TestTextFormat)
#include "tst_text_format.moc"
