// Byte-level protocol of the DDC/CI stack: request frames, reply checks,
// the USB output report and identity strings, and the error texts.

#include "display/ddc/ddc_error_codes.h"
#include "display/ddc/linux_usb.h"
#include "display/ddc/low_level_ddc.h"

#include <QTest>

using namespace lumenvale;
using Bytes = QList<unsigned char>;

// The _data functions below declare columns of type Bytes, and QTest stores and fetches such cells
// through the Qt meta-type system, so the type has to be known there.
Q_DECLARE_METATYPE(Bytes)

namespace {

// Takes int so that hex literals and XOR expressions can be listed without narrowing errors; the
// cast then keeps the low 8 bits.
Bytes bytes(std::initializer_list<int> values)
{
    Bytes out;
    for (int v : values)
        out.append(static_cast<unsigned char>(v));
    return out;
}

// A reply frame with its checksum computed, optionally corrupted.
Bytes reply(std::initializer_list<int> values, int checksumDelta = 0)
{
    Bytes out = bytes(values);
    // A reply's checksum is seeded with 0x50 and then XORed over the whole frame, source address
    // included. For {0x6E, 0x80} that is 0x50 ^ 0x6E ^ 0x80 = 0xBE, and a checksumDelta of 1 turns
    // it into the wrong value 0xBF.
    unsigned char check = 0x50;
    for (unsigned char b : out)
        check ^= b;
    out.append(static_cast<unsigned char>(check + checksumDelta));
    return out;
}

} // namespace

class TestDdcFrame : public QObject
{
    Q_OBJECT

private slots:
    void requestFrame_data();
    void requestFrame();
    void requestTooLong();
    void replyFrame_data();
    void replyFrame();
    void usbOutputReport();
    void usbOutputReportLimits_data();
    void usbOutputReportLimits();
    void identityStringIsBounded();
    void everyCodeHasText();
};

void TestDdcFrame::requestFrame_data()
{
    QTest::addColumn<Bytes>("payload");
    QTest::addColumn<Bytes>("frame");
    // Request checksums also cover the destination address 0x6E, which is not part of the frame:
    // 0x6E ^ 0x51 ^ 0x80 = 0xBF. The length byte is 0x80 plus the payload size.
    QTest::newRow("empty payload") << Bytes() << bytes({0x51, 0x80, 0xBF});
    QTest::newRow("get VCP 0x10") << bytes({0x01, 0x10}) << bytes({0x51, 0x82, 0x01, 0x10, 0xAC});
    QTest::newRow("set VCP 0x10 = 50")
        << bytes({0x03, 0x10, 0x00, 0x32}) << bytes({0x51, 0x84, 0x03, 0x10, 0x00, 0x32, 0x9A});
    QTest::newRow("save settings") << bytes({0x0C}) << bytes({0x51, 0x81, 0x0C, 0xB2});
}

void TestDdcFrame::requestFrame()
{
    QFETCH(Bytes, payload);
    QFETCH(Bytes, frame);
    std::array<unsigned char, ddcframe::kMaxFrame> out {};
    // The return value is the frame length, so only the first n bytes of the fixed-size buffer are
    // compared.
    const int n = ddcframe::buildRequest({payload.constData(), std::size_t(payload.size())}, out);
    QCOMPARE(n, frame.size());
    QCOMPARE(Bytes(out.begin(), out.begin() + n), frame);
}

void TestDdcFrame::requestTooLong()
{
    std::array<unsigned char, ddcframe::kMaxFrame> out {};
    std::vector<unsigned char> payload(ddcframe::kMaxPayload, 0x11);
    // The three extra bytes are 0x51, the length byte and the checksum. The largest payload must
    // still pass, and one byte more must give the error code instead of a cut frame.
    QCOMPARE(ddcframe::buildRequest(payload, out), int(ddcframe::kMaxPayload + 3));
    payload.push_back(0x11);
    QCOMPARE(ddcframe::buildRequest(payload, out), ddc::kMessageTooLong);
}

void TestDdcFrame::replyFrame_data()
{
    QTest::addColumn<Bytes>("frame");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<int>("expected");
    QTest::addColumn<Bytes>("payload");

    const Bytes vcp = bytes({0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x32});
    QTest::newRow("VCP reply") << reply(
        {0x6E, 0x88, 0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x32})
                               << 8 << 8 << vcp;
    QTest::newRow("host address accepted")
        << reply({0x51, 0x88, 0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x32}) << 8 << 8 << vcp;
    // Bit 7 of the length byte is not tested.
    QTest::newRow("length without bit 7")
        << reply({0x6E, 0x08, 0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x32}) << 8 << 8 << vcp;
    // A null message is valid and returns 0, which differs from the error codes expected further
    // down; its checksum is still verified.
    QTest::newRow("null message") << reply({0x6E, 0x80}) << 8 << 0 << Bytes();
    QTest::newRow("shorter than accepted, trailing bytes ignored")
        << (reply({0x6E, 0x81, 0x4E}) + bytes({0xAA, 0xBB})) << 3 << 1 << bytes({0x4E});
    // The address is tested first, then the length, then the checksum.
    QTest::newRow("wrong source address")
        << reply({0x6F, 0x80}, 1) << 8 << ddc::kReplyAddress << Bytes();
    QTest::newRow("longer than accepted, checksum right")
        << reply({0x6E, 0x8A, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) << 8 << ddc::kReplyLength << Bytes();
    QTest::newRow("longer than accepted, checksum wrong")
        << reply({0x6E, 0x8A, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1) << 8 << ddc::kReplyLength
        << Bytes();
    QTest::newRow("checksum wrong")
        << reply({0x6E, 0x81, 0x4E}, 1) << 1 << ddc::kReplyChecksum << Bytes();
    // The byte sent is 0x6E ^ 0x6E ^ 0x80 = 0x80, where a seed of 0x50 gives 0xBE. A parser that
    // used the request's address as its seed would accept this frame.
    QTest::newRow("checksum over 0x6E instead of 0x50")
        << bytes({0x6E, 0x80, 0x6E ^ 0x6E ^ 0x80}) << 1 << ddc::kReplyChecksum << Bytes();
}

void TestDdcFrame::replyFrame()
{
    QFETCH(Bytes, frame);
    QFETCH(int, accepted);
    QFETCH(int, expected);
    QFETCH(Bytes, payload);

    // The caller reads accepted + 3 bytes; pad the frame to that.
    Bytes read = frame;
    // The loop only lengthens. The frames that announce 10 bytes are already 13 long against 8 + 3
    // = 11, so they go in whole.
    while (read.size() < accepted + 3)
        read.append(0);
    unsigned char out[ddcframe::kMaxPayload];
    // The 0xEE fill makes any write visible: after an error or a null message the first output
    // byte must still hold it.
    std::memset(out, 0xEE, sizeof out);
    const int rc =
        ddcframe::parseReply({read.constData(), std::size_t(read.size())}, unsigned(accepted), out);
    QCOMPARE(rc, expected);
    if (rc > 0)
        QCOMPARE(Bytes(out, out + rc), payload);
    else
        QCOMPARE(out[0], 0xEE); // nothing copied
}

void TestDdcFrame::usbOutputReport()
{
    // The request frame "get VCP 0x10" to 0x6E.
    const unsigned char frame[] = {0x51, 0x82, 0x01, 0x10, 0xAC};
    std::array<unsigned char, linux_usb::kOutputReportSize> report;
    // Filled with non-zero bytes so that the comparison of the whole report also proves that the
    // packer clears the padding.
    report.fill(0xEE);
    QCOMPARE(usbreport::packOutputReport(0x6E, frame, report), ddc::kOk);

    // Byte 3 counts the address and the data, 5 + 2 = 7. The request frame XORed with 0x6E is
    // already 0, so the check byte comes out as 0x07, the count itself.
    Bytes expected = bytes({0x00, 0x01, 0x00, 0x07, 0x6E, 0x51, 0x82, 0x01, 0x10, 0xAC,
                            0x6E ^ 0x07 ^ 0x51 ^ 0x82 ^ 0x01 ^ 0x10 ^ 0xAC});
    while (expected.size() < 65)
        expected.append(0);
    QCOMPARE(Bytes(report.begin(), report.end()), expected);
}

void TestDdcFrame::usbOutputReportLimits_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << 0 << ddc::kOk;
    QTest::newRow("largest that fits") << int(linux_usb::kMaxWriteLength) << ddc::kOk;
    QTest::newRow("one byte more") << int(linux_usb::kMaxWriteLength) + 1 << ddc::kMessageTooLong;
    QTest::newRow("a full DDC/CI frame") << int(ddcframe::kMaxFrame) << ddc::kMessageTooLong;
}

void TestDdcFrame::usbOutputReportLimits()
{
    QFETCH(int, length);
    QFETCH(int, expected);
    std::vector<unsigned char> data(std::size_t(length), 0x5A);
    std::array<unsigned char, linux_usb::kOutputReportSize> report {};
    QCOMPARE(usbreport::packOutputReport(0x6E, data, report), expected);
    if (expected == ddc::kOk) {
        QCOMPARE(int(report[3]), length + 2);
        // The check byte is the last non-padding byte and lies inside the report.
        unsigned char check = 0x6E ^ static_cast<unsigned char>(length + 2);
        // Pairs of 0x5A cancel under XOR, so the data contributes to the check byte only when its
        // length is odd. With no data the check is 0x6E ^ 0x02 = 0x6C at index 5.
        if (length % 2)
            check ^= 0x5A;
        QCOMPARE(report[5 + std::size_t(length)], check);
    }
}

void TestDdcFrame::identityStringIsBounded()
{
    const std::wstring longText(400, L'A');
    const std::string narrowed = usbreport::narrowIdentityString(longText);
    // The result must be exactly the limit, so overlong text is cut there and not rejected; a
    // short string passes unchanged.
    QCOMPARE(narrowed.size(), linux_usb::kMaxStringBytes);
    QCOMPARE(usbreport::narrowIdentityString(L"KV-27 Pro"), std::string("KV-27 Pro"));
}

void TestDdcFrame::everyCodeHasText()
{
    // The list has to be extended by hand when an error code is added. The gap at -4 is used below
    // to show that an unassigned code gets the fallback text.
    const int codes[] = {-1,  -2,  -3,  -5,  -8,  -11, -12, -20, -21, -22, -23,
                         -24, -25, -26, -27, -28, -29, -30, -31, -32, -40, -50};
    for (int code : codes)
        QVERIFY2(QByteArray(ddc::errorText(code)) != "unknown error", QByteArray::number(code));
    QCOMPARE(QByteArray(ddc::errorText(-4)), QByteArray("unknown error"));
}

QTEST_GUILESS_MAIN(TestDdcFrame)
#include "tst_ddc_frame.moc"
