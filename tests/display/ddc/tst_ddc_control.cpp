// The standard DDC/CI command layer over a scripted I2C monitor: the retry
// schedules and waits of every exchange, VCP access, capability strings,
// timing and test reports, EDID reads, the port probe and the bus clock.

#include "ddc_test_fakes.h"

#include "display/ddc/ddc_control.h"
#include "display/ddc/monapi2.h"

#include <QTest>

using namespace lumenvale;
using namespace ddctest;

// Drives a ddc_control through a fake I2C bus and a fake clock, then compares return codes, the
// bytes written and the list of waits. Each test queues write errors and replies on the fake
// device before the call; the fake hands them out in order, one per transfer to the DDC/CI
// address, so a queue out of step with the expected attempts shifts every later answer. The
// fixture is rebuilt around each test row, so recorded transfers and waits start empty and no
// script leaks into the next row. An exhausted reply queue answers with EIO, which some tests use
// on purpose.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Feature reply as the display sends it: opcode 0x02, result 0, code 0x10, type 0, then maximum
// and current with the high byte first. 0x0064 is a maximum of 100 and 0x0032 a current value of
// 50, which the VCP rows expect back.
const Bytes kVcpBrightness {0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x32};

// Brings the recorded waits into the container type of the data columns, so that QCOMPARE can
// compare the two directly.
QList<int> qlist(const std::vector<int> &v)
{
    return QList<int>(v.begin(), v.end());
}

// Frames one piece of a capability string: opcode 0xE3, the offset with its high byte first, then
// the text. The offset has to echo the requested one, so a wrong value here is how the retry test
// provokes a mismatch. Offset 32 with no text gives the payload E3 00 20.
Bytes capabilityFragment(unsigned offset, const std::string &data)
{
    Bytes payload {0xE3, static_cast<std::uint8_t>(offset >> 8), static_cast<std::uint8_t>(offset)};
    append(payload, data.begin(), data.end());
    return replyFrame(payload);
}

} // namespace

// QTest runs the private slots by name: init and cleanup surround every row, and a slot ending in
// _data fills the table that the slot of the same name fetches from. Renaming one of such a pair
// without the other leaves the test without its rows.
class TestDdcControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sendPacketSchedule_data();
    void sendPacketSchedule();
    void sendPacketGetReplySchedule_data();
    void sendPacketGetReplySchedule();
    void exchangeLimits();
    void getReplyOnlyRetriesWithoutWaiting();
    void getVcp_data();
    void getVcp();
    void setVcpAndSave();
    void capabilityString_data();
    void capabilityString();
    void capabilityRetries_data();
    void capabilityRetries();
    void timingReport();
    void applicationTestReport();
    void reportChecks_data();
    void reportChecks();
    void readEdid();
    void extensionBlockRead_data();
    void extensionBlockRead();
    void readEdidRetries();
    void clockFrequency_data();
    void clockFrequency();
    void probePort();

private:
    // Only valid between init and cleanup, as it dereferences the fixture.
    FakeI2cDevice &device() { return m_fx->device(); }
    // Scripts one attempt per character: W write fails, E read fails, N null
    // reply, C checksum wrong, G the given good reply.
    void script(const QString &attempts, const Bytes &good);
    std::vector<Bytes> writtenPayloads() const { return m_fx->writtenPayloads(); }

    // Owns the fakes, the installed seams and the object under test; null outside a running test.
    std::unique_ptr<OnePortFixture<ddc_control>> m_fx;
};

// A fresh fixture for each row is what lets the tests compare waits and transfers from index 0
// without clearing them first.
void TestDdcControl::init()
{
    m_fx = std::make_unique<OnePortFixture<ddc_control>>();
}

// Destroying the fixture here, not at the next init, takes the fakes out of the global seams as
// soon as the row ends, also when a check failed and the test returned early.
void TestDdcControl::cleanup()
{
    m_fx.reset();
}

// Queues one write result for every attempt, but a reply only for attempts whose write succeeds.
// After a failed write no read follows, so a W that queued a reply would shift all later ones:
// "CWG" gives three write results and two replies.
void TestDdcControl::script(const QString &attempts, const Bytes &good)
{
    for (QChar c : attempts) {
        // Letters other than W need an explicit 0 here, or the error of a later W would be used up
        // by an earlier attempt.
        device().writeErrors.push_back(c == 'W' ? EIO : 0);
        if (c == 'E')
            device().ddcReplies.push_back({{}, EIO});
        else if (c == 'N')
            device().ddcReplies.push_back({replyFrame({})});
        else if (c == 'C') {
            // Flipping one bit of the last byte spoils only the checksum; length and payload stay
            // right, so no other check can be the cause of the failure.
            Bytes bad = replyFrame(good);
            bad.back() ^= 0x01;
            device().ddcReplies.push_back({bad});
        } else if (c == 'G')
            device().ddcReplies.push_back({replyFrame(good)});
    }
}

// The wait after failed write i is 50 + 200i, independent of the delay passed in, and the delay
// itself (30) is waited once at the end, whether or not the packet went out. Unlike the exchange
// with a reply, the fifth failure is still followed by its own wait of 850.
void TestDdcControl::sendPacketSchedule_data()
{
    QTest::addColumn<QString>("attempts");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QList<int>>("waits");
    QTest::newRow("sent at once") << "G" << 0 << QList<int> {30};
    QTest::newRow("third attempt") << "WWG" << 0 << QList<int> {50, 250, 30};
    QTest::newRow("never sent") << "WWWWW" << ddc::kWriteFailed
                                << QList<int> {50, 250, 450, 650, 850, 30};
}

void TestDdcControl::sendPacketSchedule()
{
    QFETCH(QString, attempts);
    QFETCH(int, expected);
    QFETCH(QList<int>, waits);
    // Only write results are scripted, since SendPacket reads nothing back.
    for (QChar c : attempts)
        device().writeErrors.push_back(c == 'W' ? EIO : 0);
    const unsigned char payload[] = {0x03, 0x10, 0x00, 0x32};
    QCOMPARE(m_fx->ddc->SendPacket(payload, 4, 30), expected);
    QCOMPARE(qlist(m_fx->clock.waits), waits);
    // The fake records a write before it reports the error, so failed attempts count as well.
    QCOMPARE(m_fx->bus.ddcWrites.size(), std::size_t(attempts.size()));
    // 0x84 is 0x80 plus the payload length 4. The checksum also covers the destination address
    // 0x6E, which is not part of the written bytes: 6E ^ 51 ^ 84 ^ 03 ^ 10 ^ 00 ^ 32 = 9A.
    QCOMPARE(m_fx->bus.ddcWrites[0], (Bytes {0x51, 0x84, 0x03, 0x10, 0x00, 0x32, 0x9A}));
}

// Each row fixes the whole list of waits, so an added, dropped or reordered wait fails even when
// the result is right.
void TestDdcControl::sendPacketGetReplySchedule_data()
{
    QTest::addColumn<QString>("attempts");
    QTest::addColumn<bool>("needReply");
    QTest::addColumn<unsigned>("delay");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("waits");
    // Before each read delay + 50i, after a failed read delay + 50i again,
    // after a failed write delay + 200i and delay + 50i, these two only when
    // another attempt follows; a fixed 50 after closing, whatever the delay.
    QTest::newRow("reply at once") << "G" << true << 50u << 0 << 8 << QList<int> {50, 50};
    // With needReply false a null message ends the exchange successfully with length 0; the next
    // row has the same first reply but needs a real one and so tries again.
    QTest::newRow("null reply accepted") << "N" << false << 50u << 0 << 0 << QList<int> {50, 50};
    QTest::newRow("null then reply")
        << "NG" << true << 50u << 0 << 8 << QList<int> {50, 50, 100, 50};
    QTest::newRow("write fails once")
        << "WG" << true << 50u << 0 << 8 << QList<int> {50, 50, 100, 50};
    // Attempt 0 waits 50 before the read and 50 after the bad checksum; attempt 1 fails to write
    // and waits 50 + 200 = 250, then 50 + 50 = 100; attempt 2 waits 50 + 100 = 150 before its
    // read; the last 50 follows closing.
    QTest::newRow("second write fails")
        << "CWG" << true << 50u << 0 << 8 << QList<int> {50, 50, 250, 100, 150, 50};
    QTest::newRow("only null replies")
        << "NNNNN" << true << 50u << ddc::kNullReply << 0
        << QList<int> {50, 50, 100, 100, 150, 150, 200, 200, 250, 50};
    // This row and the next mix two kinds of failure to pin down that the code returned is that of
    // the last attempt, not of the first or the most frequent.
    QTest::newRow("last failure is a read error")
        << "NNNNE" << true << 50u << ddc::kReadFailed << 0
        << QList<int> {50, 50, 100, 100, 150, 150, 200, 200, 250, 50};
    QTest::newRow("last failure is a null reply")
        << "EEEEN" << true << 50u << ddc::kNullReply << 0
        << QList<int> {50, 50, 100, 100, 150, 150, 200, 200, 250, 50};
    QTest::newRow("checksum wrong every time")
        << "CCCCC" << true << 50u << ddc::kReplyChecksum << 0
        << QList<int> {50, 50, 100, 100, 150, 150, 200, 200, 250, 50};
    // Four pairs of waits for five attempts: the fifth failed write goes straight to the wait
    // after closing.
    QTest::newRow("write never succeeds") << "WWWWW" << true << 50u << ddc::kWriteFailed << 0
                                          << QList<int> {50, 50, 250, 100, 450, 150, 650, 200, 50};
    // With another delay the schedule moves with it; the wait after closing does not.
    QTest::newRow("delay 20, reply at once") << "G" << true << 20u << 0 << 8 << QList<int> {20, 50};
    QTest::newRow("delay 20, checksum wrong then reply")
        << "CG" << true << 20u << 0 << 8 << QList<int> {20, 20, 70, 50};
    QTest::newRow("delay 20, write fails twice")
        << "WWG" << true << 20u << 0 << 8 << QList<int> {20, 20, 220, 70, 120, 50};
    QTest::newRow("delay 120, only null replies")
        << "NNNNN" << true << 120u << ddc::kNullReply << 0
        << QList<int> {120, 120, 170, 170, 220, 220, 270, 270, 320, 50};
}

void TestDdcControl::sendPacketGetReplySchedule()
{
    QFETCH(QString, attempts);
    QFETCH(bool, needReply);
    QFETCH(unsigned, delay);
    QFETCH(int, expected);
    QFETCH(int, length);
    QFETCH(QList<int>, waits);
    script(attempts, kVcpBrightness);

    const unsigned char payload[] = {0x01, 0x10};
    unsigned char reply[8] = {};
    // In and out: the room in the reply buffer going in, the payload length coming out, which is 0
    // after every failing row.
    unsigned int replyLength = 8;
    QCOMPARE(m_fx->ddc->SendPacketGetReply(payload, 2, reply, &replyLength, needReply, delay),
             expected);
    QCOMPARE(int(replyLength), length);
    QCOMPARE(qlist(m_fx->clock.waits), waits);
    // The buffer is compared only when a full reply is expected; for the other rows its content is
    // left open.
    if (length == 8)
        QCOMPARE(Bytes(reply, reply + 8), kVcpBrightness);
}

// Arguments out of range must be refused before the bus is touched. The two empty checks at the
// end cover all the calls above them, so a refusal that first waited or wrote would fail there.
void TestDdcControl::exchangeLimits()
{
    // Really 121 bytes long, like the reply buffer, so the oversized lengths passed below still
    // lie within the arrays.
    const unsigned char payload[121] = {0x01};
    unsigned char reply[121];
    unsigned int length = 0;
    QCOMPARE(m_fx->ddc->SendPacketGetReply(payload, 2, reply, &length, true, 50),
             ddc::kReplyLength);
    length = 121;
    QCOMPARE(m_fx->ddc->SendPacketGetReply(payload, 2, reply, &length, true, 50),
             ddc::kMessageTooLong);
    length = 8;
    QCOMPARE(m_fx->ddc->SendPacketGetReply(payload, 121, reply, &length, true, 50),
             ddc::kMessageTooLong);
    QCOMPARE(m_fx->ddc->SendPacketGetReply(payload, 0, reply, &length, true, 50),
             ddc::kReplyLength);
    QCOMPARE(m_fx->ddc->SendPacket(payload, 121, 50), ddc::kMessageTooLong);
    // The same rule holds for the call that only reads: no room for a reply is a length error, not
    // an empty answer.
    length = 0;
    QCOMPARE(m_fx->ddc->GetReplyOnly(reply, &length, 50), ddc::kReplyLength);
    QVERIFY(m_fx->bus.transfers.empty());
    QVERIFY(m_fx->clock.waits.empty());
}

void TestDdcControl::getReplyOnlyRetriesWithoutWaiting()
{
    // Two read errors and then a good frame; the single recorded wait of 50 is the one after
    // closing, which shows that the retries follow each other directly.
    device().ddcReplies = {{{}, EIO}, {{}, EIO}, {replyFrame(kVcpBrightness)}};
    unsigned char reply[8];
    unsigned int length = 8;
    QCOMPARE(m_fx->ddc->GetReplyOnly(reply, &length, 50), ddc::kOk);
    QCOMPARE(length, 8u);
    QCOMPARE(qlist(m_fx->clock.waits), QList<int> {50});
    QVERIFY(m_fx->bus.ddcWrites.empty());

    m_fx->clock.waits.clear();
    length = 8;
    // The transfer list keeps growing over the test, so the reads of the second call are counted
    // as a difference.
    const std::size_t transfersBefore = m_fx->bus.transfers.size();
    QCOMPARE(m_fx->ddc->GetReplyOnly(reply, &length, 50), ddc::kReadFailed); // nothing left
    QCOMPARE(qlist(m_fx->clock.waits), QList<int> {50});
    QCOMPARE(m_fx->bus.transfers.size() - transfersBefore, std::size_t(5)); // R + 1 reads

    // A null message is an answer of length 0; the wait after closing is the
    // delay given.
    m_fx->clock.waits.clear();
    device().ddcReplies = {{replyFrame({})}};
    length = 8;
    QCOMPARE(m_fx->ddc->GetReplyOnly(reply, &length, 20), ddc::kOk);
    QCOMPARE(length, 0u);
    QCOMPARE(qlist(m_fx->clock.waits), QList<int> {20});
}

// Separates the failures worth another try from the final ones: a reply of the wrong length is
// requested again, up to five times, while a complete reply with the wrong opcode or code ends the
// call after one request.
void TestDdcControl::getVcp_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QList<int>>("values"); // current, maximum, result, type
    QTest::addColumn<int>("requests");

    // Wraps raw payload bytes for the QByteArray columns; the size is passed explicitly because
    // the payloads contain zero bytes.
    auto raw = [](const Bytes &b) {
        return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
    };
    const QByteArray good = raw(kVcpBrightness);
    QTest::newRow("brightness") << 0x10 << QList<QByteArray> {good} << 0
                                << QList<int> {50, 100, 0, 0} << 1;
    // The display's own "unsupported" is no failure of the call: it returns 0 and hands the result
    // byte 1 to the caller, who has to check it.
    QTest::newRow("unsupported, with type")
        << 0x10 << QList<QByteArray> {raw({0x02, 0x01, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00})} << 0
        << QList<int> {0, 0, 1, 1} << 1;
    QTest::newRow("reply for another code")
        << 0x12 << QList<QByteArray> {good} << ddc::kVcpCodeMismatch << QList<int> {} << 1;
    QTest::newRow("wrong opcode") << 0x10
                                  << QList<QByteArray> {raw(
                                         {0x03, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x32})}
                                  << ddc::kReplyMismatch << QList<int> {} << 1;
    QTest::newRow("short reply, then good")
        << 0x10 << QList<QByteArray> {raw({0x02, 0x00, 0x10}), good} << 0
        << QList<int> {50, 100, 0, 0} << 2;
    QTest::newRow("short replies only") << 0x10 << QList<QByteArray>(5, raw({0x02, 0x00, 0x10}))
                                        << ddc::kReplyLength << QList<int> {} << 5;
    QTest::newRow("code above 255")
        << 0x100 << QList<QByteArray> {} << ddc::kVcpCodeTooLarge << QList<int> {} << 0;
}

void TestDdcControl::getVcp()
{
    QFETCH(int, code);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(int, expected);
    QFETCH(QList<int>, values);
    QFETCH(int, requests);
    for (const QByteArray &r : replies)
        device().ddcReplies.push_back({replyFrame(Bytes(r.begin(), r.end()))});

    // Start values that no row expects, so an output left unwritten by a successful call shows up
    // in the comparison.
    unsigned int current = 0xDEAD, maximum = 0xDEAD;
    unsigned char result = 0xEE, type = 0xEE;
    QCOMPARE(m_fx->ddc->GetVCP(unsigned(code), &current, &maximum, &result, &type), expected);
    QCOMPARE(int(m_fx->bus.ddcWrites.size()), requests);
    // Every retry must send the full request again, not just read once more.
    for (const Bytes &payload : writtenPayloads())
        QCOMPARE(payload, (Bytes {0x01, static_cast<std::uint8_t>(code)}));
    // Failing rows carry an empty value list, as the outputs are not specified for them here.
    if (expected == 0)
        QCOMPARE((QList<int> {int(current), int(maximum), result, type}), values);
}

void TestDdcControl::setVcpAndSave()
{
    // 0x110 would become the valid code 0x10 if it were cut to a byte, so it has to be refused
    // before anything is written.
    QCOMPARE(m_fx->ddc->SetVCP(0x110, 1), ddc::kVcpCodeTooLarge);
    QVERIFY(m_fx->bus.transfers.empty());

    QCOMPARE(m_fx->ddc->SetVCP(0x16, 0x1234), ddc::kOk);
    QCOMPARE(m_fx->ddc->SaveCurrentSettings(), ddc::kOk);
    // The value goes out high byte first: 0x1234 as 12 34.
    QCOMPARE(writtenPayloads(), (std::vector<Bytes> {{0x03, 0x16, 0x12, 0x34}, {0x0C}}));
    // 50 follows the set command and 200 the save command, each once.
    QCOMPARE(qlist(m_fx->clock.waits), (QList<int> {50, 200}));
}

// A fragment is stored whole or not at all, and only if the terminator still fits behind it. With
// 70 bytes the third fragment would need 64 + 6 + 1 = 71, so 64 characters remain; with 40 the
// second would need 65, so 32 remain. The length returned leaves the terminator out.
void TestDdcControl::capabilityString_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("stored");
    // 70 characters as fragments of 32, 32 and 6, then an empty one.
    QTest::newRow("fits") << 200 << 70 << 70;
    QTest::newRow("fits with its terminator") << 71 << 70 << 70;
    QTest::newRow("no room for the terminator") << 70 << ddc::kCapabilityBufferFull << 64;
    QTest::newRow("buffer of 40") << 40 << ddc::kCapabilityBufferFull << 32;
    QTest::newRow("buffer smaller than a fragment") << 10 << ddc::kCapabilityBufferFull << 0;
}

void TestDdcControl::capabilityString()
{
    QFETCH(int, size);
    QFETCH(int, expected);
    QFETCH(int, stored);
    const std::string caps =
        "(prot(monitor)type(lcd)model(KV27)cmds(01 02 03 07 0C F3)vcp(10 12 16 18 1A))";
    // Cut to 70 characters so that the last piece with text is shorter than the other two.
    const std::string text = caps.substr(0, 70);
    device().ddcReplies = {{capabilityFragment(0, text.substr(0, 32))},
                           {capabilityFragment(32, text.substr(32, 32))},
                           {capabilityFragment(64, text.substr(64))},
                           {capabilityFragment(70, "")}};

    // The caller's buffer is followed by bytes that must never be written.
    std::vector<char> buffer(std::size_t(size) + 16, char(0x5A));
    QCOMPARE(m_fx->ddc->GetCapabilityString(buffer.data(), unsigned(size)), expected);
    // Building the string from the pointer relies on the terminator, so this also checks that it
    // is written when the call fails.
    QCOMPARE(std::string(buffer.data()), text.substr(0, std::size_t(stored)));
    for (std::size_t i = std::size_t(size); i < buffer.size(); ++i)
        QCOMPARE(buffer[i], char(0x5A));
    if (expected == 70) {
        const std::vector<Bytes> requests = writtenPayloads();
        // Each request asks for the offset reached so far, and the one at 70 is needed to learn
        // from an empty fragment that the text is complete.
        QCOMPARE(requests,
                 (std::vector<Bytes> {{0xF3, 0, 0}, {0xF3, 0, 32}, {0xF3, 0, 64}, {0xF3, 0, 70}}));
    }
}

// Two retry levels multiply here. A bad fragment is requested six times in a row, and a null
// message already uses up the five attempts inside each exchange, giving 6 * 5 = 30 writes. After
// one good fragment five bad tries end the call, so the total is again 6.
void TestDdcControl::capabilityRetries_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("afterFirstFragment");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("requests");
    // A wrong echo costs one exchange per try; a null reply five.
    QTest::newRow("first fragment, wrong offset") << "offset" << false << ddc::kReplyMismatch << 6;
    QTest::newRow("later fragment, wrong offset")
        << "offset" << true << ddc::kReplyMismatch << 1 + 5;
    QTest::newRow("first fragment, wrong opcode") << "opcode" << false << ddc::kReplyMismatch << 6;
    QTest::newRow("first fragment, too short") << "short" << false << ddc::kReplyLength << 6;
    QTest::newRow("only null replies") << "null" << false << ddc::kNullReply << 6 * 5;
}

void TestDdcControl::capabilityRetries()
{
    QFETCH(QString, failure);
    QFETCH(bool, afterFirstFragment);
    QFETCH(int, expected);
    QFETCH(int, requests);
    unsigned offset = 0;
    if (afterFirstFragment) {
        device().ddcReplies.push_back({capabilityFragment(0, std::string(32, 'a'))});
        offset = 32;
    }
    // 40 copies are more than the 30 exchanges of the longest row; with fewer the queue could run
    // dry and the result would turn into a read error.
    for (int i = 0; i < 40; ++i) {
        if (failure == "offset")
            device().ddcReplies.push_back({capabilityFragment(offset + 1, "xyz")});
        else if (failure == "opcode")
            device().ddcReplies.push_back(
                {replyFrame({0xE2, std::uint8_t(offset >> 8), std::uint8_t(offset), 'x'})});
        else if (failure == "short")
            device().ddcReplies.push_back({replyFrame({0xE3, 0x00})});
        else
            device().ddcReplies.push_back({replyFrame({})});
    }
    // Left uninitialised, so the comparison at the end depends on the call terminating the text
    // even when nothing was stored.
    char text[256];
    QCOMPARE(m_fx->ddc->GetCapabilityString(text, sizeof text), expected);
    QCOMPARE(int(m_fx->bus.ddcWrites.size()), requests);
    // What was stored before the failure stays, terminated.
    QCOMPARE(std::string(text), afterFirstFragment ? std::string(32, 'a') : std::string());
}

// The frequencies arrive as 16-bit values in hundredths, high byte first: 0x1F40 = 8000 gives 80
// and 0x1770 = 6000 gives 60. The second reply differs only in its opcode and must be rejected.
void TestDdcControl::timingReport()
{
    device().ddcReplies = {{replyFrame({0x4E, 0x83, 0x1F, 0x40, 0x17, 0x70})},
                           {replyFrame({0x4F, 0x83, 0x1F, 0x40, 0x17, 0x70})}};
    unsigned char status = 0;
    float h = 0, v = 0;
    QCOMPARE(m_fx->ddc->GetTimingReport(&status, &h, &v), ddc::kOk);
    QCOMPARE(status, 0x83);
    QCOMPARE(h, 80.0f);
    QCOMPARE(v, 60.0f);
    QCOMPARE(writtenPayloads(), (std::vector<Bytes> {{0x07}}));
    QCOMPARE(m_fx->ddc->GetTimingReport(&status, &h, &v), ddc::kReplyMismatch);
}

void TestDdcControl::applicationTestReport()
{
    device().ddcReplies = {{replyFrame({0xA1})}, {replyFrame({0xA1, 0x01, 0x02, 0x03})}};
    unsigned char buffer[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    // A report without bytes is retried; only what fits is copied.
    QCOMPARE(m_fx->ddc->GetApplicationTestReport(buffer, 2), 3);
    QCOMPARE(Bytes(buffer, buffer + 4), (Bytes {0x01, 0x02, 0xEE, 0xEE}));
    QCOMPARE(m_fx->bus.ddcWrites.size(), std::size_t(2));
}

void TestDdcControl::reportChecks_data()
{
    // The length is checked (and retried) before the opcode.
    QTest::addColumn<bool>("timing");
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("requests");
    const QByteArray timing = QByteArray::fromHex("4e831f401770");
    const QByteArray test = QByteArray::fromHex("a10102");
    // A two-byte reply is wrong in both length and opcode. Were the opcode checked first, this
    // would end as a mismatch after one request instead of succeeding on the second.
    QTest::newRow("timing, short reply of another opcode, then good")
        << true << QList<QByteArray> {QByteArray::fromHex("4f83"), timing} << 0 << 2;
    QTest::newRow("timing, wrong length every time")
        << true << QList<QByteArray>(5, QByteArray::fromHex("4e831f4017")) << ddc::kReplyLength
        << 5;
    QTest::newRow("timing, wrong opcode")
        << true << QList<QByteArray> {QByteArray::fromHex("4f831f401770")} << ddc::kReplyMismatch
        << 1;
    QTest::newRow("test report, one byte every time")
        << false << QList<QByteArray>(5, QByteArray::fromHex("a1")) << ddc::kReplyLength << 5;
    // A successful test report returns its byte count, so the expected 2 is the number of bytes
    // after the opcode, not an error code.
    QTest::newRow("test report, one byte of another opcode, then good")
        << false << QList<QByteArray> {QByteArray::fromHex("a2"), test} << 2 << 2;
    QTest::newRow("test report, wrong opcode")
        << false << QList<QByteArray> {QByteArray::fromHex("a20102")} << ddc::kReplyMismatch << 1;
}

void TestDdcControl::reportChecks()
{
    QFETCH(bool, timing);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(int, expected);
    QFETCH(int, requests);
    for (const QByteArray &r : replies)
        device().ddcReplies.push_back({replyFrame(Bytes(r.begin(), r.end()))});
    if (timing) {
        unsigned char status = 0;
        float h = 0, v = 0;
        QCOMPARE(m_fx->ddc->GetTimingReport(&status, &h, &v), expected);
    } else {
        unsigned char buffer[10] = {};
        QCOMPARE(m_fx->ddc->GetApplicationTestReport(buffer, sizeof buffer), expected);
    }
    QCOMPARE(int(m_fx->bus.ddcWrites.size()), requests);
}

// Covers the second half of the buffer and the order of the checks. Each later step damages the
// same EDID further, so the steps depend on each other and cannot be reordered.
void TestDdcControl::readEdid()
{
    device().edid = makeEdid("KV-24", "A1");
    unsigned char buffer[256];
    std::memset(buffer, 0xEE, sizeof buffer);
    QCOMPARE(m_fx->ddc->ReadEDID(buffer, false), 1);
    // Without the second argument set, the buffer behind the first block stays untouched; with it,
    // a missing extension is filled with zeros, so the caller must then provide 256 bytes.
    QCOMPARE(buffer[128], 0xEE);
    QCOMPARE(m_fx->ddc->ReadEDID(buffer, true), ddc::kOk);
    QCOMPARE(Bytes(buffer, buffer + 128), device().edid);
    for (int i = 128; i < 256; ++i)
        QCOMPARE(buffer[i], 0);

    device().edid = makeEdid("KV-24", "A1", 0x34, true);
    QCOMPARE(m_fx->ddc->ReadEDID(buffer, true), ddc::kOk);
    QCOMPARE(Bytes(buffer, buffer + 256), device().edid);

    // Byte 140 lies in the extension, so the base block is still valid and the error must come
    // from the second block's checksum.
    device().edid[140] ^= 0x01;
    QCOMPARE(m_fx->ddc->ReadEDID(buffer, true), ddc::kEdidChecksum);
    device().edid[0] = 0x01;
    // Takes back the 1 added to byte 0, so the base block's sum stays right and only its header is
    // wrong. The extension is still damaged, which shows that the header is checked before it.
    device().edid[127] -= 1;
    QCOMPARE(m_fx->ddc->ReadEDID(buffer, true), ddc::kEdidHeader);
    // Changing 0xFF to 0 breaks the sum as well; the checksum error now wins over the header
    // error, so the sum is checked first.
    device().edid[1] = 0x00;
    QCOMPARE(m_fx->ddc->ReadEDID(buffer, true), ddc::kEdidChecksum);
}

void TestDdcControl::extensionBlockRead_data()
{
    QTest::addColumn<int>("extensions");
    QTest::addColumn<int>("secondBlockReads");
    // The monitor's memory holds a well-formed second block either way; only
    // byte 126 says whether it belongs to the EDID.
    QTest::newRow("byte 126 is 0") << 0 << 0;
    QTest::newRow("byte 126 is 1") << 1 << 1;
}

void TestDdcControl::extensionBlockRead()
{
    QFETCH(int, extensions);
    QFETCH(int, secondBlockReads);
    Bytes edid = makeEdid("KV-24", "A1", 0x34, true);
    edid[126] = std::uint8_t(extensions);
    // Keeps the base block's sum at zero: with byte 126 lowered from 1 to 0 the checksum rises by
    // 1, otherwise it stays as it was.
    edid[127] = std::uint8_t(edid[127] + 1 - extensions);
    device().edid = edid;

    unsigned char buffer[256];
    std::memset(buffer, 0xEE, sizeof buffer);
    QCOMPARE(m_fx->ddc->ReadEDID(buffer, true), ddc::kOk);
    const Bytes second(buffer + 128, buffer + 256);
    // Zeros are expected although the device could supply a valid second block, so reading it
    // regardless would fail here.
    QCOMPARE(second, extensions ? Bytes(edid.begin() + 128, edid.end()) : Bytes(128, 0));
    int reads = 0;
    // A write of the single byte 0x80 to address 0x50 sets the read position to 128; counting
    // these finds the accesses to the second block.
    for (const I2cTransfer &t : m_fx->bus.transfers)
        reads += (t.address7 == 0x50 && !t.read && t.data == Bytes {0x80}) ? 1 : 0;
    QCOMPARE(reads, secondBlockReads);
}

void TestDdcControl::readEdidRetries()
{
    unsigned char buffer[256];
    // No EDID was given to the device, so the fake already refuses the offset write and the
    // failure is one of writing, not of reading.
    QCOMPARE(m_fx->ddc->ReadEDID(buffer, true), ddc::kWriteFailed);
    // Each wait leads to a next attempt: none after the fifth.
    QCOMPARE(qlist(m_fx->clock.waits), (QList<int> {50, 250, 450, 650}));
}

// The rate comes from the difference between long and short reads, which cancels the overhead
// common to both. In the first row 10 reads take 10000 and 5000 microseconds: 10 * 64 extra bytes
// of 9 bits, acknowledge included, are 5760 bits in 5 ms, or 1152000 per second. A difference of
// zero or less gives no rate.
void TestDdcControl::clockFrequency_data()
{
    QTest::addColumn<QList<qlonglong>>("times"); // start, 128-byte reads, 64-byte reads
    QTest::addColumn<int>("expected");
    QTest::newRow("10 reads, 5 ms apart")
        << QList<qlonglong> {0, 0, 10000, 10000, 15000} << 1152000;
    QTest::newRow("short reads slower than long ones")
        << QList<qlonglong> {0, 0, 5000, 5000, 15000} << ddc::kClockMeasureImpossible;
    QTest::newRow("no difference")
        << QList<qlonglong> {0, 0, 5000, 5000, 10000} << ddc::kClockMeasureImpossible;
    QTest::newRow("clock unreadable") << QList<qlonglong> {-1} << ddc::kClockMeasureImpossible;
}

void TestDdcControl::clockFrequency()
{
    QFETCH(QList<qlonglong>, times);
    QFETCH(int, expected);
    device().edid = makeEdid("KV-24", "A1");
    // The fake clock returns these times one by one, so the rows depend on how many times, and in
    // which order, the measurement reads the clock.
    m_fx->clock.times.assign(times.begin(), times.end());
    QCOMPARE(m_fx->ddc->MeasureI2CClockFrequency(10), expected);
}

// The flags choose what is tried: none succeeds without any transfer, and the EDID flag fails
// while the device has no EDID.
void TestDdcControl::probePort()
{
    unsigned char buffer[256];
    QCOMPARE(m_fx->ddc->ProbePort(0, buffer), ddc::kOk);
    QVERIFY(m_fx->bus.transfers.empty());
    QCOMPARE(m_fx->ddc->ProbePort(ddc_control::kProbeReadEdid, buffer), ddc::kWriteFailed);

    device().edid = makeEdid("KV-24", "A1");
    // The probe asks for code 0, so the scripted reply has to carry 0 as its code byte too.
    device().ddcReplies = {{replyFrame({0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01})}};
    QCOMPARE(m_fx->ddc->ProbePort(ddc_control::kProbeReadEdid | ddc_control::kProbeGetVcp, buffer),
             ddc::kOk);
    QCOMPARE(writtenPayloads(), (std::vector<Bytes> {{0x01, 0x00}}));
}

// Runs without a GUI application object, so the tests need no display.
QTEST_GUILESS_MAIN(TestDdcControl)
#include "tst_ddc_control.moc"
