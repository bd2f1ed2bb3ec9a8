// The extended command set over a scripted I2C monitor: paged VCP access
// with its get retries and set polling, gamma-table and curve chunks with
// verification, the asset string, picture-mode names, 3D LUT and the small
// pass-through commands.

#include "ddc_test_fakes.h"

#include "display/ddc/monapi2.h"
#include "display/ddc/zov_ddc_control.h"

#include <QTest>

using namespace lumenvale;
using namespace ddctest;

namespace {

// Copies the recorded waits into a QList, so QCOMPARE gets the same type as the expected lists and
// can print both on a mismatch.
QList<int> qlist(const std::vector<int> &v)
{
    return QList<int>(v.begin(), v.end());
}

// Builds a nine-byte paged VCP payload. The maximum is fixed at 0x0100 and the value goes high
// byte first, so 0x1234 ends in 0x12, 0x34. The opcode can be changed to make a reply the control
// must refuse.
Bytes pagedReply(std::uint8_t page, std::uint8_t code, unsigned value, std::uint8_t opcode = 0xC7)
{
    return {
        opcode, 0x00, page, code, 0x00, 0x01, 0x00, std::uint8_t(value >> 8), std::uint8_t(value)};
}

// Puts the asset read header 0xC1, 0x0B before the data and adds neither padding nor a terminator,
// so an 8-character block gives a 10-byte payload.
Bytes assetBlock(const std::string &data)
{
    Bytes payload {0xC1, 0x0B};
    append(payload, data.begin(), data.end());
    return payload;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and again around each data row, so
// no queued reply, recorded wait or setting passes from one row to the next. Q_OBJECT sits in a
// .cpp file, which is why the .moc file is included at the very end.
class TestZovDdcControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void vcpRouting_data();
    void vcpRouting();
    void pagedGetRetries_data();
    void pagedGetRetries();
    void pagedSetPollsBusyI2cMonitor();
    void pagedSetResendsOverUsb();
    void pagedSetGivesUp_data();
    void pagedSetGivesUp();
    void pagedSetReplyChecks_data();
    void pagedSetReplyChecks();
    void chunkLimits();
    void gammaChunkBytes();
    void gammaVerify_data();
    void gammaVerify();
    void curveVerify_data();
    void curveVerify();
    void assetStringRead_data();
    void assetStringRead();
    void assetStringReadRetries_data();
    void assetStringReadRetries();
    void assetStringWritePadsLastBlock();
    void pictureModeNames();
    void threeDLut();
    void passThroughCommands();

private:
    FakeI2cDevice &device() { return m_fx->device(); }
    // Queues one framed reply at the back. Replies are used up in this order, so a test must queue
    // them before the call that reads them.
    void reply(const Bytes &payload) { device().ddcReplies.push_back({replyFrame(payload)}); }
    std::vector<Bytes> writtenPayloads() const { return m_fx->writtenPayloads(); }
    // Read transfers seen since init(). A poll adds a read without a write, so comparing this with
    // ddcWrites tells polling from resending.
    int reads() const;

    // Owns the control under test together with its fake bus and clock. It is null outside init()
    // and cleanup(), and device() and the other helpers dereference it unchecked.
    std::unique_ptr<OnePortFixture<Zov_ddc_control>> m_fx;
};

void TestZovDdcControl::init()
{
    m_fx = std::make_unique<OnePortFixture<Zov_ddc_control>>();
}

void TestZovDdcControl::cleanup()
{
    m_fx.reset();
}

// Adds 1 for each transfer that is a read and goes to 0x37, the DDC/CI address. Writes and traffic
// to other addresses add 0.
int TestZovDdcControl::reads() const
{
    int n = 0;
    for (const I2cTransfer &t : m_fx->bus.transfers)
        n += t.read && t.address7 == 0x37;
    return n;
}

void TestZovDdcControl::vcpRouting_data()
{
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<QByteArray>("replyPayload");
    QTest::addColumn<QByteArray>("request");
    // A code that fits in one byte takes the plain VCP request 01 and is answered with opcode 02.
    QTest::newRow("standard code")
        << 0x10u << QByteArray::fromHex("0200100000640032") << QByteArray::fromHex("0110");
    // 0x268 splits into page 0x02 and code 0x68 and takes the paged request C6. Both rows report a
    // current value of 0x32, so one check serves them; the maximums differ.
    QTest::newRow("page 2") << 0x268u
                            << QByteArray::fromHex("c700026800"
                                                   "00ff"
                                                   "0032")
                            << QByteArray::fromHex("c60268");
}

void TestZovDdcControl::vcpRouting()
{
    QFETCH(unsigned, code);
    QFETCH(QByteArray, replyPayload);
    QFETCH(QByteArray, request);
    reply(Bytes(replyPayload.begin(), replyPayload.end()));
    unsigned current = 0, maximum = 0;
    // The 0xEE seeds differ from the expected 0, so the result check passes only if the call
    // really writes its output.
    unsigned char result = 0xEE, type = 0xEE;
    // Through the base class as a caller holding a ddc_control would not;
    // the virtual call is what monitor objects use.
    Zov_ddc_control &ddc = *m_fx->ddc;
    QCOMPARE(ddc.GetVCP(code, &current, &maximum, &result, &type), ddc::kOk);
    QCOMPARE(writtenPayloads(), (std::vector<Bytes> {Bytes(request.begin(), request.end())}));
    QCOMPARE(current, 0x32u);
    QCOMPARE(result, 0);
}

void TestZovDdcControl::pagedGetRetries_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QList<int>>("waits");
    // Test data columns hold QByteArray, so the byte vectors are converted here and turned back
    // into Bytes by the test body.
    auto raw = [](const Bytes &b) {
        return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
    };
    const QByteArray good = raw(pagedReply(0x02, 0x68, 0x1234));
    // Right page but code 0x69 instead of the requested 0x68, as if the answer belonged to some
    // other request.
    const QByteArray foreign = raw(pagedReply(0x02, 0x69, 0x1234));
    // Each exchange waits 50 before its read and 50 after closing; a failed
    // attempt i then waits 300 + 100 i when another follows.
    QTest::newRow("at once") << QList<QByteArray> {good} << 0 << QList<int> {50, 50};
    QTest::newRow("foreign code, then good")
        << QList<QByteArray> {foreign, good} << 0 << QList<int> {50, 50, 300, 50, 50};
    // Two bytes are too few to hold a value, and this counts as a failed attempt that may be
    // repeated.
    QTest::newRow("short, then good") << QList<QByteArray> {QByteArray::fromHex("c700"), good} << 0
                                      << QList<int> {50, 50, 300, 50, 50};
    // The code matches but the page does not: not the value asked for.
    QTest::newRow("right code on another page, then good")
        << QList<QByteArray> {raw(pagedReply(0x03, 0x68, 0x4321)), good} << 0
        << QList<int> {50, 50, 300, 50, 50};
    // Five attempts in all, with pauses of 300, 400, 500 and 600 between them. Nothing follows the
    // fifth, so the list ends with that exchange's own 50, 50.
    QTest::newRow("foreign code every time")
        << QList<QByteArray>(5, foreign) << ddc::kVcpCodeMismatch
        << QList<int> {50, 50, 300, 50, 50, 400, 50, 50, 500, 50, 50, 600, 50, 50};
    // An unexpected opcode is final: one exchange, no pause and no second attempt, unlike a
    // foreign code or page.
    QTest::newRow("wrong opcode") << QList<QByteArray> {raw(pagedReply(0x02, 0x68, 1, 0xC5))}
                                  << ddc::kReplyMismatch << QList<int> {50, 50};
}

void TestZovDdcControl::pagedGetRetries()
{
    QFETCH(QList<QByteArray>, replies);
    QFETCH(int, expected);
    QFETCH(QList<int>, waits);
    for (const QByteArray &r : replies)
        reply(Bytes(r.begin(), r.end()));
    unsigned current = 0, maximum = 0;
    unsigned char result = 0, type = 0;
    QCOMPARE(m_fx->ddc->GetPagedVCP(0x268, &current, &maximum, &result, &type), expected);
    QCOMPARE(qlist(m_fx->clock.waits), waits);
    // The outputs are compared only on success; for the failing rows the test makes no demand on
    // what they hold.
    if (expected == 0) {
        QCOMPARE(current, 0x1234u);
        QCOMPARE(maximum, 0x0100u);
        QCOMPARE(type, 0x00);
    }
}

// Over I2C an empty answer to a set means the monitor is still working, so the control reads again
// instead of repeating the write. The three replies here are used by one write and three reads.
void TestZovDdcControl::pagedSetPollsBusyI2cMonitor()
{
    reply({}); // busy: null message
    reply({}); // first poll: still busy
    reply(pagedReply(0x02, 0x68, 0x0081));
    // The value goes in as the setting to write and comes back as the one reported. Sending 0x80
    // and answering 0x81 makes the two distinguishable.
    unsigned value = 0x80, maximum = 0;
    unsigned char result = 0xEE, type = 0xEE;
    QCOMPARE(m_fx->ddc->SetPagedVCP(0x268, &value, &maximum, &result, &type), ddc::kOk);
    // The value the monitor reports after the write.
    QCOMPARE(value, 0x81u);
    QCOMPARE(maximum, 0x0100u);
    // Just one request in spite of the two empty answers. The value travels as two bytes, so 0x80
    // becomes 0x00, 0x80.
    QCOMPARE(writtenPayloads(), (std::vector<Bytes> {{0xC8, 0x02, 0x68, 0x00, 0x80}}));
    // Exchange (50, 50), the pause of 100, then two polls of 50 each.
    QCOMPARE(qlist(m_fx->clock.waits), (QList<int> {50, 50, 100, 50, 50}));
}

// With the USB flag set, an empty answer is not polled: the whole request goes out again after
// 700. This test also covers the overload that takes page and code as separate arguments.
void TestZovDdcControl::pagedSetResendsOverUsb()
{
    m_fx->ddc->set_is_usb_connection(true);
    reply({});
    reply(pagedReply(0x02, 0x68, 0x0080));
    unsigned value = 0x80, maximum = 0;
    unsigned char result = 0, type = 0;
    QCOMPARE(m_fx->ddc->SetPagedVCP(0x02, 0x68, &value, &maximum, &result, &type), ddc::kOk);
    QCOMPARE(writtenPayloads(),
             (std::vector<Bytes> {{0xC8, 0x02, 0x68, 0x00, 0x80}, {0xC8, 0x02, 0x68, 0x00, 0x80}}));
    QCOMPARE(qlist(m_fx->clock.waits), (QList<int> {50, 50, 700, 50, 50}));
}

// The retry limit counts repeats, so limit 4 means five requests. Each request has its first read
// plus the polls: 1 + 17 = 18 by default, and 1 + 1 = 2 when the limit is 0.
void TestZovDdcControl::pagedSetGivesUp_data()
{
    QTest::addColumn<int>("retryLimit");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("readsPerRequest");
    QTest::newRow("default limit: 5 requests, 17 polls each") << 4 << 5 << 18;
    QTest::newRow("no retries: one poll") << 0 << 1 << 2;
}

void TestZovDdcControl::pagedSetGivesUp()
{
    QFETCH(int, retryLimit);
    QFETCH(int, requests);
    QFETCH(int, readsPerRequest);
    m_fx->ddc->set_retry_limit(retryLimit);
    // The default row uses 5 * 18 = 90 replies, so 200 empty ones keep the monitor busy to the end
    // rather than letting the queue run dry.
    for (int i = 0; i < 200; ++i)
        reply({});
    unsigned value = 1, maximum = 0;
    unsigned char result = 0, type = 0;
    QCOMPARE(m_fx->ddc->SetPagedVCP(0x268, &value, &maximum, &result, &type), ddc::kReplyLength);
    QCOMPARE(int(m_fx->bus.ddcWrites.size()), requests);
    QCOMPARE(reads(), requests * readsPerRequest);
    QList<int> resendWaits;
    for (int w : m_fx->clock.waits) {
        // Keeps the pauses before a resend and drops the shorter waits of exchanges and polls,
        // which share the same record.
        if (w >= 700)
            resendWaits.append(w);
    }
    // A resend wait only before each next request.
    QList<int> expected;
    // Five requests have four gaps, giving 700, 900, 1100 and 1300. A single request has none, so
    // the expected list is empty.
    for (int i = 0; i + 1 < requests; ++i)
        expected.append(700 + 200 * i);
    QCOMPARE(resendWaits, expected);
    // After a failed set the caller's value is still the one passed in.
    QCOMPARE(value, 1u);
}

void TestZovDdcControl::pagedSetReplyChecks_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("readCount");
    QTest::addColumn<QList<int>>("waits");
    auto raw = [](const Bytes &b) {
        return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
    };
    const QByteArray good = raw(pagedReply(0x02, 0x68, 0x0081));
    const QByteArray foreign = raw(pagedReply(0x02, 0x69, 0x0081));
    const QByteArray wrongOpcode = raw(pagedReply(0x02, 0x68, 0x0081, 0xC5));
    // Each exchange waits 50 before its read and 50 after closing.
    QTest::newRow("echo of another code, every time")
        << QList<QByteArray>(5, foreign) << ddc::kVcpCodeMismatch << 5 << 5
        << QList<int> {50, 50, 700, 50, 50, 900, 50, 50, 1100, 50, 50, 1300, 50, 50};
    QTest::newRow("wrong opcode ends at once")
        << QList<QByteArray> {wrongOpcode} << ddc::kReplyMismatch << 1 << 1 << QList<int> {50, 50};
    // Only an empty answer means busy; a short one is sent again.
    QTest::newRow("short reply is not polled")
        << QList<QByteArray> {QByteArray::fromHex("c70002"), good} << 0 << 2 << 2
        << QList<int> {50, 50, 700, 50, 50};
    // While polling, a wrong opcode is not final as it is for the first answer. The read is simply
    // repeated, giving one request and three reads.
    QTest::newRow("poll with another opcode polls again")
        << QList<QByteArray> {QByteArray(), wrongOpcode, good} << 0 << 1 << 3
        << QList<int> {50, 50, 100, 50, 50};
    QTest::newRow("poll for another code polls again")
        << QList<QByteArray> {QByteArray(), foreign, good} << 0 << 1 << 3
        << QList<int> {50, 50, 100, 50, 50};
    // Carries 0x0042, so if the page were ignored the final value would be 0x42 instead of the
    // expected 0x81.
    const QByteArray otherPage = raw(pagedReply(0x03, 0x68, 0x0042));
    QTest::newRow("echo on another page is sent again")
        << QList<QByteArray> {otherPage, good} << 0 << 2 << 2 << QList<int> {50, 50, 700, 50, 50};
    QTest::newRow("poll answered for another page polls again")
        << QList<QByteArray> {QByteArray(), otherPage, good} << 0 << 1 << 3
        << QList<int> {50, 50, 100, 50, 50};
}

void TestZovDdcControl::pagedSetReplyChecks()
{
    QFETCH(QList<QByteArray>, replies);
    QFETCH(int, expected);
    QFETCH(int, requests);
    QFETCH(int, readCount);
    QFETCH(QList<int>, waits);
    for (const QByteArray &r : replies)
        reply(Bytes(r.begin(), r.end()));
    unsigned value = 0x80, maximum = 0;
    unsigned char result = 0xEE, type = 0xEE;
    QCOMPARE(m_fx->ddc->SetPagedVCP(0x268, &value, &maximum, &result, &type), expected);
    QCOMPARE(int(m_fx->bus.ddcWrites.size()), requests);
    QCOMPARE(reads(), readCount);
    QCOMPARE(qlist(m_fx->clock.waits), waits);
    // Success must replace 0x80 with the reported 0x81, while each failing row must leave 0x80
    // untouched.
    QCOMPARE(value, expected == ddc::kOk ? 0x81u : 0x80u);
}

// Counts out of range are refused before anything reaches the bus, as the last check shows. 17
// table values or 9 LUT points are too many, and a count of zero gives the reply length error
// instead. The arrays really hold that many elements, so the arguments are otherwise valid.
void TestZovDdcControl::chunkLimits()
{
    std::uint32_t values[17] = {};
    QCOMPARE(m_fx->ddc->GammaTableWriteChunk(values, 0, 17), ddc::kChunkTooLarge);
    QCOMPARE(m_fx->ddc->GammaTableReadChunk(values, 0, 17), ddc::kChunkTooLarge);
    QCOMPARE(m_fx->ddc->TheoreticalCurveWriteChunk(values, 0, 0), ddc::kReplyLength);
    // The verifying variant passes the size error straight on instead of spending its tries on it.
    QCOMPARE(m_fx->ddc->GammaTableWriteChunkVerifyAndRetry(values, 0, 17, 10), ddc::kChunkTooLarge);
    ThreeD_LUT_Point points[9];
    QCOMPARE(m_fx->ddc->ThreeD_LUT_write_chunk(points, 0, 0, 0, 9), ddc::kChunkTooLarge);
    QCOMPARE(m_fx->ddc->ThreeD_LUT_read_chunk(points, 0, 0, 0, 9), ddc::kChunkTooLarge);
    QVERIFY(m_fx->bus.transfers.empty());
}

void TestZovDdcControl::gammaChunkBytes()
{
    // Entries are sent as 16 bits, high byte first. The third one, 0x10001, loses its upper bit
    // and goes out as 0x00, 0x01.
    const std::uint32_t values[] = {0x1234, 0xABCD, 0x10000 | 0x0001};
    // No reply is queued yet: a chunk write succeeds without waiting for an answer, which is why
    // the verifying variants read the chunk back.
    QCOMPARE(m_fx->ddc->GammaTableWriteChunk(values, 0x0102, 3), ddc::kOk);
    reply({0xC3, 0x04, 0x12, 0x34, 0xAB, 0xCD, 0x00, 0x01});
    std::uint32_t read[3] = {};
    QCOMPARE(m_fx->ddc->GammaTableReadChunk(read, 0x0102, 3), ddc::kOk);
    // The offset 0x0102 follows the sub-command in both requests. The write then carries the data,
    // while the read ends with the number of entries, 3.
    QCOMPARE(writtenPayloads(),
             (std::vector<Bytes> {{0xC2, 0x05, 0x01, 0x02, 0x12, 0x34, 0xAB, 0xCD, 0x00, 0x01},
                                  {0xC2, 0x04, 0x01, 0x02, 0x03}}));
    QCOMPARE((QList<std::uint32_t> {read[0], read[1], read[2]}),
             (QList<std::uint32_t> {0x1234, 0xABCD, 0x0001}));

    reply({0xC3, 0x0A, 0x12, 0x34, 0xAB, 0xCD, 0x00, 0x01}); // curve sub-command
    QCOMPARE(m_fx->ddc->GammaTableReadChunk(read, 0x0102, 3), ddc::kReplyMismatch);
}

void TestZovDdcControl::gammaVerify_data()
{
    QTest::addColumn<QString>("readBacks"); // G matches, M differs
    QTest::addColumn<unsigned>("delay");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QList<int>>("waits");
    // Per try t: the write (50), delay * t, the read-back exchange (50, 50).
    QTest::newRow("matches at once") << "G" << 10u << 0 << QList<int> {50, 10, 50, 50};
    QTest::newRow("second try") << "MG" << 10u << 0 << QList<int> {50, 10, 50, 50, 50, 20, 50, 50};
    // A zero delay leaves no entry at all in the wait record, so each try shows three waits
    // instead of four.
    QTest::newRow("no delay") << "MG" << 0u << 0 << QList<int> {50, 50, 50, 50, 50, 50};
    // The delay grows by 10 per try, from 10 to 50. In the fifth try it is 50 and looks like the
    // other waits: write 50, delay 50, exchange 50, 50.
    QTest::newRow("never matches") << "MMMMM" << 10u << ddc::kChunkVerifyFailed
                                   << QList<int> {50, 10, 50, 50, 50, 20, 50, 50, 50, 30,
                                                  50, 50, 50, 40, 50, 50, 50, 50, 50, 50};
}

void TestZovDdcControl::gammaVerify()
{
    QFETCH(QString, readBacks);
    QFETCH(unsigned, delay);
    QFETCH(int, expected);
    QFETCH(QList<int>, waits);
    // G returns 0x0100, 0x0200 exactly as written, M returns 0x0101 for the first entry. One
    // differing low bit must be enough to fail the comparison.
    for (QChar c : readBacks)
        reply({0xC3, 0x04, 0x01, std::uint8_t(c == 'G' ? 0x00 : 0x01), 0x02, 0x00});
    const std::uint32_t values[] = {0x0100, 0x0200};
    QCOMPARE(m_fx->ddc->GammaTableWriteChunkVerifyAndRetry(values, 16, 2, delay), expected);
    QCOMPARE(qlist(m_fx->clock.waits), waits);
    // Each try sends two requests, the chunk write and the read request, so five failing tries
    // make ten writes.
    QCOMPARE(int(m_fx->bus.ddcWrites.size()), 2 * int(readBacks.size()));
}

void TestZovDdcControl::curveVerify_data()
{
    QTest::addColumn<QString>("readBacks");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<QList<int>>("waits");
    // Per try: the write (50), the read-back exchange at once (50, 50), and
    // 2000 after a read-back that differs when another try follows.
    const QList<int> tryWaits {50, 50, 50};
    QTest::newRow("matches at once") << "G" << 0 << 0 << tryWaits;
    QTest::newRow("third try") << "MMG" << 0 << 2
                               << (tryWaits + QList<int> {2000} + tryWaits + QList<int> {2000}
                                   + tryWaits);
    // Adds a pause after each of the seven tries and then removes the last one, because nothing
    // follows the final try. Six pauses remain.
    QList<int> sevenTries;
    for (int t = 0; t < 7; ++t)
        sevenTries << tryWaits << 2000;
    sevenTries.removeLast();
    QTest::newRow("seven differing tries")
        << "MMMMMMM" << ddc::kChunkVerifyFailed << 6 << sevenTries;
}

void TestZovDdcControl::curveVerify()
{
    QFETCH(QString, readBacks);
    QFETCH(int, expected);
    QFETCH(int, pauses);
    QFETCH(QList<int>, waits);
    // The curve has its own read sub-command, 0x0A. G returns the written 0x03FF and M returns
    // 0x03FE.
    for (QChar c : readBacks)
        reply({0xC3, 0x0A, 0x03, std::uint8_t(c == 'G' ? 0xFF : 0xFE)});
    const std::uint32_t values[] = {0x03FF};
    QCOMPARE(m_fx->ddc->TheoreticalCurveWriteChunkVerifyAndRetry(values, 0, 1), expected);
    QCOMPARE(int(std::count(m_fx->clock.waits.begin(), m_fx->clock.waits.end(), 2000)), pauses);
    QCOMPARE(qlist(m_fx->clock.waits), waits);
    QCOMPARE(int(m_fx->bus.ddcWrites.size()), 2 * int(readBacks.size()));
    // The write must come before its read-back: first sub-command 0x0B with the data, then 0x0A at
    // the same offset asking for one entry.
    QCOMPARE(writtenPayloads().front(), (Bytes {0xC2, 0x0B, 0x00, 0x00, 0x03, 0xFF}));
    QCOMPARE(writtenPayloads()[1], (Bytes {0xC2, 0x0A, 0x00, 0x00, 0x01}));
}

void TestZovDdcControl::assetStringRead_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("stored");
    // A 40-character asset arrives as blocks of 32 and 8. On success the call returns the length
    // without the terminator.
    QTest::newRow("roomy buffer") << 64 << 40 << 40;
    QTest::newRow("exact fit with terminator") << 41 << 40 << 40;
    // The first 32 characters fit, but 32 + 8 + 1 = 41 exceeds 40. The second block is dropped
    // whole and the text kept so far stays.
    QTest::newRow("no room for the terminator") << 40 << ddc::kAssetStringLength << 32;
    // Even the first block does not fit in 16 bytes. No part of it is stored and the buffer holds
    // an empty string.
    QTest::newRow("smaller than one block") << 16 << ddc::kAssetStringLength << 0;
}

void TestZovDdcControl::assetStringRead()
{
    QFETCH(int, size);
    QFETCH(int, expected);
    QFETCH(int, stored);
    const std::string asset = "ASSET-0123456789-ABCDEFGHIJ-KLMNOPQRSTUV";
    QCOMPARE(asset.size(), std::size_t(40));
    reply(assetBlock(asset.substr(0, 32)));
    reply(assetBlock(asset.substr(32)));
    // An empty reply after some data marks the end of the string. It is not counted as a failure
    // here.
    reply({});

    // The 16 extra bytes are a guard zone filled with 0x5A. The loop below finds any write beyond
    // the size that was passed in.
    std::vector<char> buffer(std::size_t(size) + 16, char(0x5A));
    QCOMPARE(m_fx->ddc->GetAssetString(buffer.data(), unsigned(size)), expected);
    // Reading the buffer as a C string also proves that it is terminated, in the error rows too.
    QCOMPARE(std::string(buffer.data()), asset.substr(0, std::size_t(stored)));
    for (std::size_t i = std::size_t(size); i < buffer.size(); ++i)
        QCOMPARE(buffer[i], char(0x5A));
    if (expected == 40) {
        // The offset advances by the bytes received, not by the 0x20 requested: 0, then 32, then
        // 32 + 8 = 0x28.
        QCOMPARE(writtenPayloads(),
                 (std::vector<Bytes> {{0xC0, 0x0B, 0x00, 0x20},
                                      {0xC0, 0x0B, 0x20, 0x20},
                                      {0xC0, 0x0B, 0x28, 0x20}}));
        QCOMPARE(qlist(m_fx->clock.waits), (QList<int> {40, 40, 40}));
    }
}

void TestZovDdcControl::assetStringReadRetries_data()
{
    QTest::addColumn<bool>("afterFirstBlock");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("requests");
    // Before any data has arrived an empty reply is retried once, because it may be a failure. The
    // second one is accepted as an asset of length 0.
    QTest::newRow("empty asset: first empty reply fails, second ends")
        << false << "empty" << 0 << 2;
    QTest::newRow("first block, wrong sub-command") << false << "sub" << ddc::kReplyMismatch << 5;
    // One request fetches the good first block, then the second block gets four attempts. The
    // first block gets five, as the other rows show.
    QTest::newRow("later block, wrong sub-command")
        << true << "sub" << ddc::kReplyMismatch << 1 + 4;
    QTest::newRow("first block, two bytes") << false << "short" << ddc::kReplyLength << 5;
    QTest::newRow("no answer") << false << "none" << ddc::kReadFailed << 5;
}

void TestZovDdcControl::assetStringReadRetries()
{
    QFETCH(bool, afterFirstBlock);
    QFETCH(QString, failure);
    QFETCH(int, expected);
    QFETCH(int, requests);
    if (afterFirstBlock)
        reply(assetBlock(std::string(32, 'x')));
    // For "none" the queue stays empty, so the read itself fails. The other cases queue ten
    // replies, more than the five requests can use, so the retry limit is what ends the call.
    if (failure != "none") {
        for (int i = 0; i < 10; ++i) {
            if (failure == "empty")
                reply({});
            else if (failure == "sub")
                reply({0xC1, 0x0E, 'a'});
            else
                reply({0xC1, 0x0B});
        }
    }
    char text[128];
    QCOMPARE(m_fx->ddc->GetAssetString(text, sizeof text), expected);
    QCOMPARE(int(m_fx->bus.ddcWrites.size()), requests);
}

void TestZovDdcControl::assetStringWritePadsLastBlock()
{
    // Exactly 40 bytes on the heap: reading a 33rd byte of the second block
    // from the caller would be caught by the address sanitizer.
    const std::string asset = "ASSET-0123456789-ABCDEFGHIJ-KLMNOPQRSTUV";
    auto text = std::make_unique<char[]>(asset.size());
    std::memcpy(text.get(), asset.data(), asset.size());
    // The text has no terminator, so the call must rely on the length alone.
    QCOMPARE(m_fx->ddc->SetAssetString(text.get(), unsigned(asset.size())), ddc::kOk);

    Bytes first {0xC0, 0x0E, 0x00};
    append(first, asset.begin(), asset.begin() + 32);
    Bytes second {0xC0, 0x0E, 0x20};
    append(second, asset.begin() + 32, asset.end());
    // Offset 0x20 holds only 8 characters. 24 zero bytes fill the block, so the payload is always
    // 3 header bytes plus 32.
    padTo(second, 3 + 32, 0);
    QCOMPARE(writtenPayloads(), (std::vector<Bytes> {first, second}));
    QCOMPARE(qlist(m_fx->clock.waits), (QList<int> {50, 50}));

    // A zero length succeeds without sending anything, whereas the raw block call further down
    // refuses a zero length.
    QCOMPARE(m_fx->ddc->SetAssetString(text.get(), 0), ddc::kOk);
    std::vector<char> tooLong(257, 'a');
    QCOMPARE(m_fx->ddc->SetAssetString(tooLong.data(), 257), ddc::kAssetStringLength);
    const unsigned char block[33] = {};
    QCOMPARE(m_fx->ddc->raw_set_asset_string_block(0, block, 33), ddc::kAssetStringLength);
    QCOMPARE(m_fx->ddc->raw_set_asset_string_block(0, block, 0), ddc::kAssetStringLength);
    // Still the two writes of the 40-character string: none of the four calls since then reached
    // the bus.
    QCOMPARE(m_fx->bus.ddcWrites.size(), std::size_t(2));
}

void TestZovDdcControl::pictureModeNames()
{
    // The underscore is sent as a space and the name is filled with spaces to 13 characters:
    // "Game_1" becomes "Game 1" plus seven spaces.
    const char name[13] = {'G', 'a', 'm', 'e', '_', '1', '\0'};
    reply({0xC3, 0x27, 0x05});
    QCOMPARE(m_fx->ddc->set_picture_mode_programmable_name(5, name), ddc::kOk);
    const std::string sent = "Game 1       ";
    Bytes expected {0xC2, 0x27, 0x05};
    append(expected, sent.begin(), sent.end());
    QCOMPARE(writtenPayloads().back(), expected);

    // Thirteen characters that must all pass unchanged, including the trailing space. They fill
    // the field, so no padding is added.
    const char kept[14] = "AZaz09+,-./: ";
    reply({0xC3, 0x27, 0x06});
    QCOMPARE(m_fx->ddc->set_picture_mode_programmable_name(6, kept), ddc::kOk);
    QCOMPARE(writtenPayloads().back(),
             (Bytes {0xC2, 0x27, 0x06, 'A', 'Z', 'a', 'z', '0', '9', '+', ',', '-', '.', '/', ':',
                     ' '}));

    reply({0xC3, 0x27, 0x04}); // another mode echoed
    QCOMPARE(m_fx->ddc->set_picture_mode_programmable_name(6, kept), ddc::kReplyMismatch);

    const std::string stored = "Photo Studio ";
    Bytes readReply {0xC3, 0x26};
    append(readReply, stored.begin(), stored.end());
    reply(readReply);
    char read[14];
    // The fill makes the missing terminator visible: the reply holds 13 characters and no zero, so
    // the call itself must write the 14th byte. The trailing space is kept.
    std::memset(read, 0x5A, sizeof read);
    QCOMPARE(m_fx->ddc->get_picture_mode_programmable_name(2, read), ddc::kOk);
    QCOMPARE(std::string(read), stored);
    QCOMPARE(writtenPayloads().back(), (Bytes {0xC2, 0x26, 0x02}));
}

void TestZovDdcControl::threeDLut()
{
    // Each point becomes three 16-bit numbers, high byte first, and 0x10506 is cut to 0x05, 0x06.
    // Two points thus add 12 bytes after the three coordinates.
    const ThreeD_LUT_Point points[2] = {{0x0102, 0x0304, 0x10506}, {0xFFFF, 0, 1}};
    reply({0xC3, 0x25, 1, 2, 3});
    QCOMPARE(m_fx->ddc->ThreeD_LUT_write_chunk(points, 1, 2, 3, 2), ddc::kOk);
    QCOMPARE(writtenPayloads().back(),
             (Bytes {0xC2, 0x25, 1, 2, 3, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xFF, 0xFF, 0x00,
                     0x00, 0x00, 0x01}));
    // The monitor confirms a write by echoing the coordinates. The third one is 4 instead of 3, so
    // the confirmation belongs to another position and is refused.
    reply({0xC3, 0x25, 1, 2, 4});
    QCOMPARE(m_fx->ddc->ThreeD_LUT_write_chunk(points, 1, 2, 3, 2), ddc::kReplyMismatch);

    // Unlike the write confirmation, a read reply carries no coordinates: the components start
    // right after the sub-command.
    reply({0xC3, 0x24, 0xAB, 0xCD, 0x00, 0x10, 0x80, 0x00});
    ThreeD_LUT_Point read[1];
    QCOMPARE(m_fx->ddc->ThreeD_LUT_read_chunk(read, 7, 8, 9, 1), ddc::kOk);
    QCOMPARE(writtenPayloads().back(), (Bytes {0xC2, 0x24, 7, 8, 9, 1}));
    QCOMPARE(read[0].c1, 0xABCDu);
    QCOMPARE(read[0].c2, 0x0010u);
    QCOMPARE(read[0].c3, 0x8000u);
}

void TestZovDdcControl::passThroughCommands()
{
    unsigned char first = 0x11, out = 0;
    // Three different bytes show where each output comes from: the first lands in out and the
    // third overwrites the caller's first argument.
    reply({0xC3, 0x15, 0x21, 0x22, 0x23});
    QCOMPARE(m_fx->ddc->SetScheduleEnable(&first, 0x12, &out), ddc::kOk);
    QCOMPARE(writtenPayloads().back(), (Bytes {0xC2, 0x15, 0x11, 0x12}));
    QCOMPARE(out, 0x21);
    QCOMPARE(first, 0x23);

    // In and out: 3 is the number asked for and the reply's leading byte, 4, replaces it.
    unsigned char number = 3;
    schedule entry;
    // Distinct values tie fields to positions: wordB is taken from the byte after the number,
    // byteA from the fourth after it and byteE from the last.
    reply({0xC3, 0x13, 0x04, 0x0B, 0x1B, 0x0A, 0x1A, 0x0C, 0x0D, 0x0E});
    QCOMPARE(m_fx->ddc->GetSchedule(&number, &entry), ddc::kOk);
    QCOMPARE(number, 4);
    QCOMPARE(entry.wordB, 0x0Bu);
    QCOMPARE(entry.byteA, 0x1A);
    QCOMPARE(entry.byteE, 0x0E);

    date_time clock;
    reply({0xC3, 0x11, 1, 2, 3, 4, 5, 6}); // one byte short: not retried
    QCOMPARE(m_fx->ddc->GetDateTime(&clock), ddc::kReplyLength);
    // One request from each of the three calls so far, so the short date reply did not cause a
    // resend.
    QCOMPARE(writtenPayloads().size(), std::size_t(3));

    unsigned char mode = 0;
    reply({0xC1, 0x14});
    reply({0xC1, 0x14, 0x07});
    QCOMPARE(m_fx->ddc->GetCurrentModeNumber(&mode), ddc::kOk); // short reply retried
    QCOMPARE(mode, 7);

    // Goes out as an ordinary VCP set, opcode 0x03 with code 0xD6, inside the 0xC2 command. The
    // value is widened to two bytes, and the call succeeds with no reply queued.
    QCOMPARE(m_fx->ddc->SetPowerManagement(4), ddc::kOk);
    QCOMPARE(writtenPayloads().back(), (Bytes {0xC2, 0x03, 0xD6, 0x00, 0x04}));
}

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestZovDdcControl)
#include "tst_zov_ddc_control.moc"
