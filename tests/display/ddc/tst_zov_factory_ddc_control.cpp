// The factory command set over a scripted I2C monitor: EEPROM and RAM in
// chunks, mode changes, MPU reset, white-balance entries and the raw EDID
// write.

#include "ddc_test_fakes.h"

#include "display/ddc/monapi2.h"
#include "display/ddc/zov_factory_ddc_control.h"

#include <QTest>

using namespace lumenvale;
using namespace ddctest;

namespace {

// Turns the recorded waits into a QList, for which QCOMPARE has its own comparison that reports
// the first index that differs.
QList<int> qlist(const std::vector<int> &v)
{
    return QList<int>(v.begin(), v.end());
}

} // namespace

// Each test queues what the simulated monitor should answer, calls the factory interface through
// m_fx->ddc, then checks the return code against what the fixture recorded: the request payloads,
// the raw bus transfers and the waits asked of the fake clock. Replies must be queued before the
// call that reads them, and they are used in order. The records add up over a test, so a later
// check in the same test also sees the earlier commands.
class TestZovFactoryDdcControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writeMemoryInChunks_data();
    void writeMemoryInChunks();
    void readMemoryInChunks_data();
    void readMemoryInChunks();
    void readStopsAtFailingChunk();
    void chunkLimits();
    void modeChange();
    void mpuResetReportsResult();
    void whiteBalance();
    void writeEdidPages_data();
    void writeEdidPages();
    void writeEdidStopsOnFailure();
    void negativeRetryLimit_data();
    void negativeRetryLimit();

private:
    FakeI2cDevice &device() { return m_fx->device(); }
    void reply(const Bytes &payload) { device().ddcReplies.push_back({replyFrame(payload)}); }
    std::vector<Bytes> writtenPayloads() const { return m_fx->writtenPayloads(); }

    // Rebuilt by init() for every test function and every data row, so queued replies, injected
    // errors and recorded traffic do not carry over from one row to the next.
    std::unique_ptr<OnePortFixture<Zov_factory_ddc_control>> m_fx;
};

void TestZovFactoryDdcControl::init()
{
    m_fx = std::make_unique<OnePortFixture<Zov_factory_ddc_control>>();
}

void TestZovFactoryDdcControl::cleanup()
{
    m_fx.reset();
}

void TestZovFactoryDdcControl::writeMemoryInChunks_data()
{
    QTest::addColumn<bool>("ram");
    QTest::addColumn<int>("sub");
    QTest::newRow("EEPROM") << false << 0x02;
    QTest::newRow("RAM") << true << 0x0A;
}

// A write request is 0xC0, the sub-command, the byte count, the address high byte first, then the
// data. 70 bytes from 0x0BEA split into 32 at 0x0BEA, 32 at 0x0C0A and 6 at 0x0C2A; this start
// makes the second address carry into the high byte, which an increment of the low byte alone
// would get wrong.
void TestZovFactoryDdcControl::writeMemoryInChunks()
{
    QFETCH(bool, ram);
    QFETCH(int, sub);
    Bytes data(70);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = std::uint8_t(i);
    const int rc = ram ? m_fx->ddc->WriteRAM(data.data(), 0x0BEA, 70)
                       : m_fx->ddc->WriteEEPROM(data.data(), 0x0BEA, 70);
    QCOMPARE(rc, ddc::kOk);

    const std::uint8_t s = std::uint8_t(sub);
    Bytes c1 {0xC0, s, 32, 0x0B, 0xEA};
    append(c1, data.begin(), data.begin() + 32);
    Bytes c2 {0xC0, s, 32, 0x0C, 0x0A};
    append(c2, data.begin() + 32, data.begin() + 64);
    Bytes c3 {0xC0, s, 6, 0x0C, 0x2A};
    append(c3, data.begin() + 64, data.end());
    QCOMPARE(writtenPayloads(), (std::vector<Bytes> {c1, c2, c3}));
    // The send's own delay, then the pause after every chunk.
    QCOMPARE(qlist(m_fx->clock.waits), (QList<int> {50, 50, 50, 50, 50, 50}));

    // A length of zero succeeds without touching the bus, so the write count stays at the three
    // chunks from above.
    QCOMPARE(m_fx->ddc->WriteEEPROM(data.data(), 0, 0), ddc::kOk);
    QCOMPARE(m_fx->bus.ddcWrites.size(), std::size_t(3));
}

void TestZovFactoryDdcControl::readMemoryInChunks_data()
{
    QTest::addColumn<bool>("ram");
    QTest::addColumn<int>("sub");
    QTest::newRow("EEPROM") << false << 0x09;
    QTest::newRow("RAM") << true << 0x03;
}

// The request carries the count and address, while the reply holds only 0xC1, the sub-command and
// the data. 35 bytes from 0x0100 therefore take two exchanges, 32 bytes at 0x0100 and 3 at 0x0120,
// and the second reply must land at buffer + 32.
void TestZovFactoryDdcControl::readMemoryInChunks()
{
    QFETCH(bool, ram);
    QFETCH(int, sub);
    const std::uint8_t s = std::uint8_t(sub);
    Bytes first {0xC1, s};
    for (int i = 0; i < 32; ++i)
        first.push_back(std::uint8_t(0x80 + i));
    reply(first);
    reply({0xC1, s, 0xA0, 0xA1, 0xA2});

    unsigned char buffer[35];
    const int rc =
        ram ? m_fx->ddc->ReadRAM(buffer, 0x0100, 35) : m_fx->ddc->ReadEEPROM(buffer, 0x0100, 35);
    QCOMPARE(rc, ddc::kOk);
    QCOMPARE(writtenPayloads(),
             (std::vector<Bytes> {{0xC0, s, 32, 0x01, 0x00}, {0xC0, s, 3, 0x01, 0x20}}));
    QCOMPARE(Bytes(buffer, buffer + 32), Bytes(first.begin() + 2, first.end()));
    QCOMPARE(Bytes(buffer + 32, buffer + 35), (Bytes {0xA0, 0xA1, 0xA2}));
    // Reads follow each other without a pause of their own.
    QCOMPARE(qlist(m_fx->clock.waits), (QList<int> {50, 50, 50, 50}));
}

void TestZovFactoryDdcControl::readStopsAtFailingChunk()
{
    Bytes first {0xC1, 0x09};
    // Two header bytes and 32 data bytes make 34, a complete reply for the first chunk.
    padTo(first, 34, 0x77);
    reply(first);
    for (int i = 0; i < 5; ++i)
        reply({0xC1, 0x09, 0x01}); // wrong length
    unsigned char buffer[64];
    // The filler shows which bytes the read stored: after the failure, index 31 holds data from
    // the good chunk and index 32 is still untouched.
    std::memset(buffer, 0xEE, sizeof buffer);
    QCOMPARE(m_fx->ddc->ReadEEPROM(buffer, 0, 64), ddc::kReplyLength);
    QCOMPARE(buffer[31], 0x77);
    QCOMPARE(buffer[32], 0xEE);
    // One exchange for the good chunk and five attempts at the bad one, which also uses up the
    // queued replies, so the next one queued answers the next call.
    QCOMPARE(m_fx->bus.ddcWrites.size(), std::size_t(1 + 5));

    // The length is right for a one-byte read, so only the sub-command can cause the mismatch.
    reply({0xC1, 0x03, 0x01}); // RAM sub-command answering an EEPROM read
    QCOMPARE(m_fx->ddc->read_eeprom_chunk(buffer, 0, 1), ddc::kReplyMismatch);
}

// The single-chunk calls take 1 to 32 bytes and refuse other counts before any transfer. Zero is
// an error here, even for a write, unlike in WriteEEPROM, which accepts it as nothing to do.
void TestZovFactoryDdcControl::chunkLimits()
{
    unsigned char buffer[40] = {};
    QCOMPARE(m_fx->ddc->read_eeprom_chunk(buffer, 0, 33), ddc::kChunkTooLarge);
    QCOMPARE(m_fx->ddc->write_eeprom_chunk(buffer, 0, 33), ddc::kChunkTooLarge);
    QCOMPARE(m_fx->ddc->read_ram_chunk(buffer, 0, 0), ddc::kReplyLength);
    QCOMPARE(m_fx->ddc->write_ram_chunk(buffer, 0, 0), ddc::kReplyLength);
    QVERIFY(m_fx->bus.transfers.empty());
}

void TestZovFactoryDdcControl::modeChange()
{
    reply({0xC1, 0x11, 0x02});
    // The argument goes both ways: 1 is sent as the requested mode and 2 comes back from the
    // reply. A mismatched reply must leave the caller's value alone, hence the second check for 2
    // rather than 3.
    unsigned char mode = 1;
    QCOMPARE(m_fx->ddc->ModeChangeRequest(&mode), ddc::kOk);
    QCOMPARE(mode, 2);
    QCOMPARE(writtenPayloads(), (std::vector<Bytes> {{0xC0, 0x11, 0x01}}));

    reply({0xC1, 0x12, 0x03});
    QCOMPARE(m_fx->ddc->ModeChangeRequest(&mode), ddc::kReplyMismatch);
    QCOMPARE(mode, 2);
}

void TestZovFactoryDdcControl::mpuResetReportsResult()
{
    // No reply is queued, so success here rests on the write alone.
    QCOMPARE(m_fx->ddc->MPUReset(), ddc::kOk);
    QCOMPARE(writtenPayloads(), (std::vector<Bytes> {{0xC0, 0x00}}));
    device().writeErrors = {EIO, EIO, EIO, EIO, EIO};
    QCOMPARE(m_fx->ddc->MPUReset(), ddc::kWriteFailed);
}

void TestZovFactoryDdcControl::whiteBalance()
{
    reply({0xC1, 0x23, 0x0A, 0x0B, 0x0C, 0x0D});
    unsigned char a = 0, b = 0, c = 0, d = 0;
    QCOMPARE(m_fx->ddc->WhiteBalanceTableRead(3, &a, &b, &c, &d), ddc::kOk);
    QCOMPARE((Bytes {a, b, c, d}), (Bytes {0x0A, 0x0B, 0x0C, 0x0D}));
    QCOMPARE(m_fx->ddc->WhiteBalanceTableWrite(3, 1, 2, 3, 4), ddc::kOk);
    QCOMPARE(m_fx->ddc->DisableABL(1), ddc::kOk);
    QCOMPARE(m_fx->ddc->DisableAutomaticMagneticFieldCompensation(0), ddc::kOk);
    QCOMPARE(writtenPayloads(),
             (std::vector<Bytes> {{0xC0, 0x23, 0x03},
                                  {0xC0, 0x24, 0x03, 1, 2, 3, 4},
                                  {0xC0, 0x0D, 0x01},
                                  {0xC0, 0x0C, 0x00}}));
}

void TestZovFactoryDdcControl::writeEdidPages_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("pages");
    // Pages hold 8 bytes and a partial one still takes a whole transfer: 128 / 8 gives 16, 255
    // rounds up to 32, and 13 makes 2, the second with 5 data bytes and 3 zeros. 256 is refused
    // before the first transfer.
    QTest::newRow("base block") << 128 << 0 << 16;
    QTest::newRow("largest") << 255 << 0 << 32;
    QTest::newRow("part of a page") << 13 << 0 << 2;
    QTest::newRow("whole EDID refused") << 256 << ddc::kChunkTooLarge << 0;
}

void TestZovFactoryDdcControl::writeEdidPages()
{
    QFETCH(int, length);
    QFETCH(int, expected);
    QFETCH(int, pages);
    // Exactly length bytes on the heap, so that reading past them is caught.
    auto data = std::make_unique<unsigned char[]>(std::size_t(length));
    // The pattern wraps at index 96, where 0xA0 + 96 becomes 0; the check below masks with 0xFF
    // for the same reason.
    for (int i = 0; i < length; ++i)
        data[std::size_t(i)] = std::uint8_t(0xA0 + i);
    // Gives the device an EDID memory to answer the page writes; writeEdidStopsOnFailure leaves
    // this out to make them fail.
    device().edid = Bytes(256, 0);
    QCOMPARE(m_fx->ddc->WriteEDID(data.get(), unsigned(length)), expected);
    QCOMPARE(int(m_fx->bus.transfers.size()), pages);
    QCOMPARE(int(m_fx->clock.waits.size()), pages);
    for (int p = 0; p < pages; ++p) {
        const I2cTransfer &t = m_fx->bus.transfers[std::size_t(p)];
        QCOMPARE(t.address7, 0x50);
        QCOMPARE(t.data.size(), std::size_t(9));
        // The first byte of a transfer is the offset in the EDID, the other eight are the page.
        // The last page of the 255-byte row starts at 248, so the offset still fits in one byte.
        QCOMPARE(int(t.data[0]), 8 * p);
        for (int i = 0; i < 8; ++i) {
            const int at = 8 * p + i;
            QCOMPARE(int(t.data[std::size_t(1 + i)]), at < length ? (0xA0 + at) & 0xFF : 0);
        }
    }
}

void TestZovFactoryDdcControl::writeEdidStopsOnFailure()
{
    // No EDID memory answers: the first page fails and nothing follows.
    const unsigned char data[16] = {};
    QCOMPARE(m_fx->ddc->WriteEDID(data, 16), ddc::kWriteFailed);
    QCOMPARE(m_fx->bus.transfers.size(), std::size_t(1));
    // The pause belongs to a page that was written, so a failed one adds no wait.
    QVERIFY(m_fx->clock.waits.empty());
}

void TestZovFactoryDdcControl::negativeRetryLimit_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("SetVCP") << "SetVCP";
    QTest::newRow("SaveCurrentSettings") << "SaveCurrentSettings";
    QTest::newRow("WriteEEPROM") << "WriteEEPROM";
}

void TestZovFactoryDdcControl::negativeRetryLimit()
{
    // A limit below 0 counts as 0: one attempt, whose failure is reported.
    QFETCH(QString, operation);
    m_fx->ddc->set_retry_limit(-2);
    QCOMPARE(m_fx->ddc->retry_limit(), 0);
    // More errors than the single expected attempt, so an unwanted retry would fail as well and
    // show up in the write count.
    for (int i = 0; i < 5; ++i)
        device().writeErrors.push_back(EIO);
    // Four bytes fit in one chunk, so the single write counted below is one attempt and not one of
    // several chunks.
    const unsigned char data[4] = {1, 2, 3, 4};
    int rc = 0;
    if (operation == "SetVCP")
        rc = m_fx->ddc->SetVCP(0x10, 50);
    else if (operation == "SaveCurrentSettings")
        rc = m_fx->ddc->SaveCurrentSettings();
    else
        rc = m_fx->ddc->WriteEEPROM(data, 0x100, sizeof data);
    QCOMPARE(rc, ddc::kWriteFailed);
    QCOMPARE(m_fx->bus.ddcWrites.size(), std::size_t(1));
}

// The tests need no GUI, so this main creates a QCoreApplication. The moc output has to be
// included here because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(TestZovFactoryDdcControl)
#include "tst_zov_factory_ddc_control.moc"
