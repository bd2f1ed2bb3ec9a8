// The simulated monitor at the byte level: request frames in, reply frames
// out, over I2C and over the USB HID report format, with and without
// injected faults, and its state kept across instances.

#include "monitor_frames.h"
#include "sim/monitor/simulated_monitor.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace lumenvale::sim;
using namespace simtest;

// Lets Qt Test keep byte vectors in its data columns. It has to stand outside any namespace and
// before the first use as a column type.
Q_DECLARE_METATYPE(Bytes)

namespace {

constexpr std::uint16_t kEdid = SimulatedMonitor::kEdidAddress7;
// Exactly 70 characters: fragments of 32, 32 and 6.
const char kCapabilities[] =
    "(prot(monitor)type(LCD)model(KV-T)vcp(10 12 14(05 06) 16)mccs_ver(2.2)";
// sizeof also counts the closing zero of the literal. An edit that changes the length fails here
// at compile time, before the fragment sizes in the test go wrong.
static_assert(sizeof kCapabilities - 1 == 70);

// A small monitor whose limits are easy to reach: 48 gamma entries, 16 curve entries, a cube of
// side 3, two picture modes. Many expected replies below are worked out by hand from these
// numbers, so a change here means changing them as well.
MonitorModel fixtureModel()
{
    MonitorModel m;
    m.name = QStringLiteral("KV-T");
    m.edid = QByteArray(128, '\0');
    const char header[] = "\x00\xff\xff\xff\xff\xff\xff\x00";
    // The length is passed explicitly because the header begins with a zero byte, which would
    // otherwise end the string at once.
    m.edid.replace(0, 8, QByteArray(header, 8));
    m.edid[126] = 0; // no extension
    // Has to follow the last change to the EDID bytes, since the checksum covers the whole block.
    fixEdidChecksums(m.edid);
    m.capabilities = kCapabilities;
    // The fields are current value, maximum, type and read-only. Code 0x04 has type 1, momentary;
    // 0xC9 is the read-only one; 0x268 is on page 2 and can be reached only through the paged
    // requests.
    m.vcp[0x04] = VcpEntry {0, 1, 1, false};
    m.vcp[0x10] = VcpEntry {50, 100, 0, false};
    m.vcp[0x12] = VcpEntry {70, 100, 0, false};
    m.vcp[0xC9] = VcpEntry {0x0107, 0xFFFF, 0, true};
    m.vcp[0x268] = VcpEntry {1, 10, 0, false};
    m.vcp[0xD6] = VcpEntry {1, 5, 0, false};
    m.memory.gammaTable = 48;
    m.memory.curve = 16;
    m.memory.eeprom = 0x1000;
    m.memory.ram = 0x100;
    m.memory.asset = 64;
    m.memory.lut3dSize = 3;
    m.memory.pictureModes = 2;
    m.memory.schedules = 2;
    m.memory.whiteBalance = 4;
    m.horizontalFrequency = 6750;
    m.verticalFrequency = 6000;
    m.timingStatus = 0x03;
    m.applicationTest = QByteArray("\x00\x01", 2);
    m.vcpPage[0] = 0x00;
    m.vcpPage[1] = 0x02;
    m.modeNumber = 4;
    m.pictureModeNames = {QStringLiteral("Standard"), QStringLiteral("sRGB")};
    return m;
}

// Unless told otherwise the rule fires once, so the exchange after the faulty one shows that the
// monitor has recovered.
FaultRule rule(FaultKind kind, FaultMatch match = {}, int times = 1)
{
    FaultRule r;
    r.kind = kind;
    r.match = match;
    r.times = times;
    return r;
}

// Without a sub-command the rule applies to the opcode whatever follows it. Opcode 0xC2 needs one
// to separate a table write, 0x05, from a table read, 0x04.
FaultMatch matchOpcode(std::uint8_t opcode, std::optional<std::uint8_t> sub = std::nullopt)
{
    FaultMatch m;
    m.opcode = opcode;
    m.sub = sub;
    return m;
}

} // namespace

// The tests give a monitor a state file only where persistence is the subject, so the others start
// from factory values. The helper send writes one request frame and returns the transfer result,
// readReply fetches one reply, and talk does both and returns the payload, which is empty for a
// null message.
class TestSimulatedMonitor : public QObject
{
    Q_OBJECT

private slots:
    void commandReplies_data();
    void commandReplies();
    void capabilityStringInFragments();
    void setsAreStoredClampedOrRefused();
    void pagedSetAnswersWithTheStoredValue();
    void tablesRoundTripInChunks_data();
    void tablesRoundTripInChunks();
    void memoryChunksRoundTrip_data();
    void memoryChunksRoundTrip();
    void assetStringEndsWithNullReply();
    void extendedRecordsRoundTrip();
    void damagedRequestIsIgnored();
    void edidReadsInBlocksAndTakesPageWrites();
    void serialGoesIntoEdidWithValidChecksum();
    void hidReportCarriesTheReplyAtByte3();
    void hidRejectsDamagedReports();
    void faultsCorruptTheReply_data();
    void faultsCorruptTheReply();
    void transferFaults();
    void busyGivesNullMessagesThenTheReply();
    void staleReplyOverI2c();
    void staleReplyOverUsbWaitsForTheDrain();
    void shortReportOverUsb();
    void readbackMismatchOnChunks();
    void oddLengthChunkIsIgnored();
    void faultCountsSkipsAndMatches();
    void chunkFaultMatchesValueCount();
    void faultTableFromJson_data();
    void faultTableFromJson();
    void edidFaults();
    void stateSurvivesANewInstance();
    void twoProgramsShareOneMonitor();
    void stateFileOfAnotherSizeIsIgnored();
    void edidKeptInStateOnlyOnceWritten();
};

void TestSimulatedMonitor::commandReplies_data()
{
    QTest::addColumn<Bytes>("request");
    QTest::addColumn<Bytes>("reply");

    // The reply reads: opcode 0x02, result 0, code 0x10, type 0, maximum 0x0064 = 100, current
    // 0x0032 = 50. Numbers are sent high byte first.
    QTest::newRow("get brightness")
        << Bytes {0x01, 0x10} << Bytes {0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x32};
    // An unknown code still gets a full reply, with result 1 and the code echoed, and zeros for
    // the numbers. That differs from an unknown opcode, which gets the null message.
    QTest::newRow("get unsupported")
        << Bytes {0x01, 0x99} << Bytes {0x02, 0x01, 0x99, 0x00, 0x00, 0x00, 0x00, 0x00};
    QTest::newRow("get momentary")
        << Bytes {0x01, 0x04} << Bytes {0x02, 0x00, 0x04, 0x01, 0x00, 0x01, 0x00, 0x00};
    // The paged reply has the same fields but names the code in two bytes, page 0x02 and code
    // 0x68, so it is one byte longer than the standard reply.
    QTest::newRow("get paged") << Bytes {0xC6, 0x02, 0x68}
                               << Bytes {0xC7, 0x00, 0x02, 0x68, 0x00, 0x00, 0x0A, 0x00, 0x01};
    QTest::newRow("get paged unsupported")
        << Bytes {0xC6, 0x03, 0x68} << Bytes {0xC7, 0x01, 0x03, 0x68, 0x00, 0x00, 0x00, 0x00, 0x00};
    // After the status 0x03 come the two frequencies of the fixture: 0x1A5E = 6750 and 0x1770 =
    // 6000.
    QTest::newRow("timing report") << Bytes {0x07} << Bytes {0x4E, 0x03, 0x1A, 0x5E, 0x17, 0x70};
    QTest::newRow("application test") << Bytes {0xB1} << Bytes {0xA1, 0x00, 0x01};
    QTest::newRow("page query") << Bytes {0xC4} << Bytes {0xC5, 0x00, 0x02};
    QTest::newRow("mode number") << Bytes {0xC0, 0x14} << Bytes {0xC1, 0x14, 0x04};
    QTest::newRow("mode change") << Bytes {0xC0, 0x11, 0x02} << Bytes {0xC1, 0x11, 0x02};
    QTest::newRow("save common") << Bytes {0xC0, 0x05} << Bytes {0xC1, 0x05, 0x00};
    QTest::newRow("save timing") << Bytes {0xC0, 0x06} << Bytes {0xC1, 0x06, 0x00};
    // Slot 1 holds "sRGB", filled with nine spaces to 13 characters. The reply does not repeat the
    // slot number, so a host has to remember which one it asked for.
    QTest::newRow("picture-mode name")
        << Bytes {0xC2, 0x26, 0x01}
        << Bytes {0xC3, 0x26, 's', 'R', 'G', 'B', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    QTest::newRow("white balance default")
        << Bytes {0xC0, 0x23, 0x02} << Bytes {0xC1, 0x23, 0x80, 0x80, 0x80, 0x80};
    QTest::newRow("unknown opcode") << Bytes {0xE0, 0x01} << Bytes {};
    QTest::newRow("unknown sub-command") << Bytes {0xC2, 0x7F} << Bytes {};
}

void TestSimulatedMonitor::commandReplies()
{
    QFETCH(Bytes, request);
    QFETCH(Bytes, reply);
    SimulatedMonitor monitor(fixtureModel());
    QCOMPARE(talk(monitor, request), reply);
}

void TestSimulatedMonitor::capabilityStringInFragments()
{
    SimulatedMonitor monitor(fixtureModel());
    QByteArray text;
    QList<int> sizes;
    // The offset limit is a stop for a monitor that never sends the empty fragment; a correct one
    // leaves through the break. The requests go out for offsets 0, 32, 64 and 70.
    for (int offset = 0; offset < 200;) {
        const Bytes reply =
            talk(monitor, {0xF3, std::uint8_t(offset >> 8), std::uint8_t(offset & 0xFF)});
        QVERIFY(reply.size() >= 3);
        QCOMPARE(reply[0], std::uint8_t(0xE3));
        // Each fragment repeats the offset that was asked for, high byte first, so a host can
        // recognise a fragment that belongs to another request.
        QCOMPARE(int(reply[1] << 8 | reply[2]), offset);
        sizes << int(reply.size() - 3);
        // Three bytes are the opcode and the offset with no text behind them, which marks the end
        // of the string.
        if (reply.size() == 3)
            break;
        text.append(reinterpret_cast<const char *>(reply.data() + 3), int(reply.size() - 3));
        offset += int(reply.size() - 3);
    }
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into separate macro arguments.
    QCOMPARE(sizes, (QList<int> {32, 32, 6, 0}));
    QCOMPARE(text, QByteArray(kCapabilities));
}

void TestSimulatedMonitor::setsAreStoredClampedOrRefused()
{
    SimulatedMonitor monitor(fixtureModel());
    QVERIFY(talk(monitor, {0x03, 0x10, 0x00, 0x21}).empty()); // no reply to a set
    QCOMPARE(monitor.state().vcp.at(0x10), 0x21);
    send(monitor, {0x03, 0x10, 0x01, 0x00}); // 256 > maximum 100
    QCOMPARE(monitor.state().vcp.at(0x10), 100);
    // The monitor gives no answer to a refused set, so a host learns of the refusal only by
    // reading the value again.
    send(monitor, {0x03, 0xC9, 0x00, 0x00}); // read-only
    QCOMPARE(monitor.state().vcp.at(0xC9), 0x0107);
    send(monitor, {0x03, 0x55, 0x00, 0x01}); // not in the table
    // Uses count because at would throw for a missing key. The refused set must not add an entry,
    // or the code would begin to look supported.
    QVERIFY(!monitor.state().vcp.count(0x55));
    // Contrast is moved first, so the restore has two changed values to put back: brightness from
    // 100 to 50 and contrast from 5 to 70.
    send(monitor, {0x03, 0x12, 0x00, 0x05});
    send(monitor, {0x03, 0x04, 0x00, 0x01}); // restore factory defaults
    QCOMPARE(monitor.state().vcp.at(0x10), 50);
    QCOMPARE(monitor.state().vcp.at(0x12), 70);
    // This extension carries an ordinary code and value behind opcode 0xC2 and sub-command 0x03.
    // It reaches the same table as a standard set: code 0xD6 becomes 4, within its maximum of 5.
    send(monitor, {0xC2, 0x03, 0xD6, 0x00, 0x04}); // power off through the extension
    QCOMPARE(monitor.state().vcp.at(0xD6), 4);
    send(monitor, {0x0C});
    QCOMPARE(monitor.state().settingsSaves, 1);
}

void TestSimulatedMonitor::pagedSetAnswersWithTheStoredValue()
{
    SimulatedMonitor monitor(fixtureModel());
    QCOMPARE(talk(monitor, {0xC8, 0x02, 0x68, 0x00, 0x06}),
             (Bytes {0xC7, 0x00, 0x02, 0x68, 0x00, 0x00, 0x0A, 0x00, 0x06}));
    // The request asks for 0x20 = 32 but the maximum is 10, so the reply reports 0x0A. A host
    // therefore has to use the value in the reply and not the one it sent.
    QCOMPARE(talk(monitor, {0xC8, 0x02, 0x68, 0x00, 0x20}), // clamped to 10
             (Bytes {0xC7, 0x00, 0x02, 0x68, 0x00, 0x00, 0x0A, 0x00, 0x0A}));
    // A separate read confirms that the clamped value was stored and not just written into the
    // reply.
    QCOMPARE(talk(monitor, {0xC6, 0x02, 0x68}),
             (Bytes {0xC7, 0x00, 0x02, 0x68, 0x00, 0x00, 0x0A, 0x00, 0x0A}));
}

void TestSimulatedMonitor::tablesRoundTripInChunks_data()
{
    QTest::addColumn<std::uint8_t>("writeSub");
    QTest::addColumn<std::uint8_t>("readSub");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");

    QTest::newRow("gamma table, 16 values") << std::uint8_t(0x05) << std::uint8_t(0x04) << 16 << 16;
    // Start 45 plus 3 entries is 48, the size of the fixture's table, so this row ends exactly on
    // the last entry. The curve row below covers its whole table.
    QTest::newRow("gamma table, last entries")
        << std::uint8_t(0x05) << std::uint8_t(0x04) << 45 << 3;
    QTest::newRow("target curve") << std::uint8_t(0x0B) << std::uint8_t(0x0A) << 0 << 16;
}

void TestSimulatedMonitor::tablesRoundTripInChunks()
{
    QFETCH(std::uint8_t, writeSub);
    QFETCH(std::uint8_t, readSub);
    QFETCH(int, start);
    QFETCH(int, count);
    SimulatedMonitor monitor(fixtureModel());
    // The start is an entry number, not a byte offset, and is sent high byte first; the cast keeps
    // the low byte.
    Bytes write {0xC2, writeSub, std::uint8_t(start >> 8), std::uint8_t(start)};
    Bytes values;
    for (int i = 0; i < count; ++i) {
        // Both bytes change from one value to the next, from 0x1234 up to 0x2143 for the
        // sixteenth, so swapped bytes or a shift by one entry would show.
        const std::uint16_t v = std::uint16_t(0x1234 + 0x0101 * i);
        values.push_back(std::uint8_t(v >> 8));
        values.push_back(std::uint8_t(v & 0xFF));
    }
    append(write, values);
    // A table write is not answered, so the empty payload proves nothing about the data; the
    // read-back below does.
    QVERIFY(talk(monitor, write).empty());

    // The reply holds the opcode, the sub-command and the values, but neither start nor count.
    Bytes expected {0xC3, readSub};
    append(expected, values);
    QCOMPARE(
        talk(monitor,
             {0xC2, readSub, std::uint8_t(start >> 8), std::uint8_t(start), std::uint8_t(count)}),
        expected);
    // Entries outside the chunk keep their factory ramp.
    const SimulatedMonitor factory(fixtureModel());
    const bool gamma = writeSub == 0x05;
    const auto &table = gamma ? monitor.state().gammaTable : monitor.state().curve;
    const auto &original = gamma ? factory.state().gammaTable : factory.state().curve;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Checks the neighbours of the chunk against an untouched monitor. For the curve row the
        // chunk is the whole table, so there is nothing left to compare.
        if (int(i) < start || int(i) >= start + count)
            QCOMPARE(table[i], original[i]);
    }
}

void TestSimulatedMonitor::memoryChunksRoundTrip_data()
{
    QTest::addColumn<std::uint8_t>("writeSub");
    QTest::addColumn<std::uint8_t>("readSub");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("count");

    QTest::newRow("EEPROM 32 bytes") << std::uint8_t(0x02) << std::uint8_t(0x09) << 0x0BEA << 32;
    QTest::newRow("EEPROM 6 bytes") << std::uint8_t(0x02) << std::uint8_t(0x09) << 0x0C2A << 6;
    // Address 0xFF is the last byte of the fixture's 0x100 bytes of RAM, so no next byte exists,
    // and the check at the end of the test is made for the EEPROM rows only.
    QTest::newRow("RAM 1 byte") << std::uint8_t(0x0A) << std::uint8_t(0x03) << 0x00FF << 1;
}

void TestSimulatedMonitor::memoryChunksRoundTrip()
{
    QFETCH(std::uint8_t, writeSub);
    QFETCH(std::uint8_t, readSub);
    QFETCH(int, address);
    QFETCH(int, count);
    SimulatedMonitor monitor(fixtureModel());
    Bytes data;
    // The pattern stays between 0xA0 and 0xBF for up to 32 bytes, so it can be confused neither
    // with erased EEPROM, 0xFF, nor with cleared RAM, 0.
    for (int i = 0; i < count; ++i)
        data.push_back(std::uint8_t(0xA0 ^ i));
    // Memory requests give the count before the address, the reverse of the table requests, which
    // give the start first.
    Bytes write {0xC0, writeSub, std::uint8_t(count), std::uint8_t(address >> 8),
                 std::uint8_t(address)};
    append(write, data);
    QVERIFY(talk(monitor, write).empty());
    Bytes expected {0xC1, readSub};
    append(expected, data);
    QCOMPARE(talk(monitor,
                  {0xC0, readSub, std::uint8_t(count), std::uint8_t(address >> 8),
                   std::uint8_t(address)}),
             expected);
    // The byte after the chunk is untouched: erased EEPROM or cleared RAM.
    if (writeSub == 0x02)
        QCOMPARE(std::uint8_t(monitor.state().eeprom[address + count]), std::uint8_t(0xFF));
}

void TestSimulatedMonitor::assetStringEndsWithNullReply()
{
    SimulatedMonitor monitor(fixtureModel());
    const QByteArray text = QByteArray("Desk 7, colour lab, second floor!").leftJustified(40, '.');
    // Two blocks of 32 fill the 64 bytes of the asset area. The text has 40 characters, so the
    // second block holds 8 of them and then zeros, which mark the end of the string.
    for (int offset = 0; offset < 64; offset += 32) {
        Bytes block {0xC0, 0x0E, std::uint8_t(offset)};
        for (int i = 0; i < 32; ++i)
            block.push_back(offset + i < text.size() ? std::uint8_t(text[offset + i]) : 0);
        QVERIFY(talk(monitor, block).empty());
    }
    const Bytes first = talk(monitor, {0xC0, 0x0B, 0x00, 0x20});
    QCOMPARE(first.size(), std::size_t(2 + 32));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(first.data() + 2), 32), text.left(32));
    // Asks for 32 bytes from offset 32 but gets 8: the reply stops at the end of the text and does
    // not send the zeros.
    const Bytes second = talk(monitor, {0xC0, 0x0B, 0x20, 0x20});
    QCOMPARE(second.size(), std::size_t(2 + 8));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(second.data() + 2), 8), text.mid(32));
    // Offset 0x28 = 40 is just behind the text, and the null message there tells the host to stop
    // asking.
    QVERIFY(talk(monitor, {0xC0, 0x0B, 0x28, 0x20}).empty());
}

void TestSimulatedMonitor::extendedRecordsRoundTrip()
{
    SimulatedMonitor monitor(fixtureModel());
    // Picture-mode name: written as 13 characters, read back unchanged.
    Bytes name {0xC2, 0x27, 0x00};
    for (char c : QByteArray("Print proof  "))
        if (c)
            name.push_back(std::uint8_t(c));
    QCOMPARE(talk(monitor, name), (Bytes {0xC3, 0x27, 0x00}));
    Bytes expectedName {0xC3, 0x26};
    // The first three bytes of the request are opcode, sub-command and slot, so the name starts at
    // index 3. The read reply has no slot and puts the name straight after its two-byte head.
    expectedName.insert(expectedName.end(), name.begin() + 3, name.end());
    QCOMPARE(talk(monitor, {0xC2, 0x26, 0x00}), expectedName);

    // Date and time, schedule and schedule enable.
    const Bytes clock {26, 1, 2, 3, 4, 5, 1};
    Bytes setClock {0xC2, 0x12};
    append(setClock, clock);
    // The answer to a set has an extra 0 byte before the record and the answer to a get does not,
    // so the two replies need different offsets although the seven data bytes are the same.
    Bytes clockReply {0xC3, 0x12, 0x00};
    append(clockReply, clock);
    QCOMPARE(talk(monitor, setClock), clockReply);
    Bytes getClock {0xC3, 0x11};
    append(getClock, clock);
    QCOMPARE(talk(monitor, {0xC2, 0x11}), getClock);

    const Bytes schedule {7, 8, 9, 10, 11, 12, 13};
    Bytes setSchedule {0xC2, 0x14, 0x01};
    append(setSchedule, schedule);
    Bytes scheduleReply {0xC3, 0x14, 0x00, 0x01};
    append(scheduleReply, schedule);
    QCOMPARE(talk(monitor, setSchedule), scheduleReply);
    // A schedule read does return its slot number, here 1, unlike the reply with a picture-mode
    // name.
    Bytes getSchedule {0xC3, 0x13, 0x01};
    append(getSchedule, schedule);
    QCOMPARE(talk(monitor, {0xC2, 0x13, 0x01}), getSchedule);
    QCOMPARE(talk(monitor, {0xC2, 0x15, 0x01, 0x00}), (Bytes {0xC3, 0x15, 0x00, 0x00, 0x01}));

    // 3D LUT: two points written from (1,2,2) run on into (2,0,0).
    const Bytes points {0x11, 0x11, 0x22, 0x22, 0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66};
    // Each point is three 16-bit values, or 6 bytes. The last index runs fastest: in a cube of
    // side 3, (1,2,2) is entry 1*9 + 2*3 + 2 = 17, so the second point goes to entry 18, which is
    // (2,0,0).
    Bytes lut {0xC2, 0x25, 0x01, 0x02, 0x02};
    append(lut, points);
    QCOMPARE(talk(monitor, lut), (Bytes {0xC3, 0x25, 0x01, 0x02, 0x02}));
    Bytes lutRead {0xC3, 0x24};
    // Reading one point from (2,0,0) has to return the second half of what was written, starting
    // at 0x44, which shows the carry across all three indexes.
    lutRead.insert(lutRead.end(), points.begin() + 6, points.end());
    QCOMPARE(talk(monitor, {0xC2, 0x24, 0x02, 0x00, 0x00, 0x01}), lutRead);

    // White-balance entry and feature switches.
    QVERIFY(talk(monitor, {0xC0, 0x24, 0x03, 1, 2, 3, 4}).empty());
    // Index 3 is the last of the four white-balance entries. The four values follow in the order
    // they were written.
    QCOMPARE(talk(monitor, {0xC0, 0x23, 0x03}), (Bytes {0xC1, 0x23, 1, 2, 3, 4}));
    send(monitor, {0xC0, 0x0D, 0x01});
    send(monitor, {0xC0, 0x00});
    QCOMPARE(monitor.state().ablOff, std::uint8_t(1));
    QCOMPARE(monitor.state().mpuResets, 1);
}

void TestSimulatedMonitor::damagedRequestIsIgnored()
{
    SimulatedMonitor monitor(fixtureModel());
    Bytes frame = requestFrame({0x03, 0x10, 0x00, 0x05});
    // Changes one bit of the checksum, the last byte. The write still returns 0, because on I2C
    // the bytes were accepted; the request is dropped without an error, so only the unchanged
    // value shows it.
    frame.back() ^= 0x01;
    QCOMPARE(monitor.i2cWrite(kDdc, frame.data(), std::uint16_t(frame.size())), 0);
    QCOMPARE(monitor.state().vcp.at(0x10), 50);
    Bytes wrongSource = requestFrame({0x03, 0x10, 0x00, 0x05});
    // The source byte of a host request must be 0x51. The request is ignored for any such mismatch
    // and brightness stays at 50.
    wrongSource[0] = 0x50;
    QCOMPARE(monitor.i2cWrite(kDdc, wrongSource.data(), std::uint16_t(wrongSource.size())), 0);
    QCOMPARE(monitor.state().vcp.at(0x10), 50);
    // Nothing to say: the null message.
    const Reply r = readReply(monitor);
    QCOMPARE(r.payload, Bytes {});
    QVERIFY(r.checksumOk);
    // Other bus addresses are not acknowledged.
    QCOMPARE(monitor.i2cWrite(0x3A, frame.data(), 1), -ENXIO);
}

void TestSimulatedMonitor::edidReadsInBlocksAndTakesPageWrites()
{
    QString error;
    // A model file is used because the fixture has a single EDID block, and this test also needs
    // the second one at offset 0x80.
    auto model = MonitorModel::fromFile(LUMENVALE_SOURCE_DIR "/sim/models/kv-2760.json", &error);
    QVERIFY2(model, qPrintable(error));
    SimulatedMonitor monitor(*model);
    std::uint8_t offset = 0x00;
    Bytes block(128);
    QCOMPARE(monitor.i2cWrite(kEdid, &offset, 1), 0);
    QCOMPARE(monitor.i2cRead(kEdid, block.data(), 128), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(block.data()), 128), model->edid.left(128));
    offset = 0x80;
    QCOMPARE(monitor.i2cWrite(kEdid, &offset, 1), 0);
    QCOMPARE(monitor.i2cRead(kEdid, block.data(), 128), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(block.data()), 128), model->edid.mid(128));

    // The first byte is the offset, and the eight behind it go to addresses 0x08 to 0x0F. A write
    // of the offset byte alone would only move the read position.
    const Bytes page {0x08, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    QCOMPARE(monitor.i2cWrite(kEdid, page.data(), std::uint16_t(page.size())), 0);
    // The read starts two bytes before the page to show that the write did not begin early: bytes
    // 6 and 7 belong to the header, and 'A' follows at 8.
    offset = 0x06;
    Bytes bytes(6);
    QCOMPARE(monitor.i2cWrite(kEdid, &offset, 1), 0);
    QCOMPARE(monitor.i2cRead(kEdid, bytes.data(), 6), 0);
    QCOMPARE(bytes, (Bytes {std::uint8_t(model->edid[6]), 0x00, 'A', 'B', 'C', 'D'}));
}

void TestSimulatedMonitor::serialGoesIntoEdidWithValidChecksum()
{
    QString error;
    auto model = MonitorModel::fromFile(LUMENVALE_SOURCE_DIR "/sim/models/kv-2420.json", &error);
    QVERIFY2(model, qPrintable(error));
    const QByteArray edid = edidWithSerial(model->edid, QStringLiteral("12345"));
    QCOMPARE(edid.size(), 128);
    std::uint8_t sum = 0;
    for (char c : edid)
        sum += std::uint8_t(c);
    QCOMPARE(sum, std::uint8_t(0));
    const int serialDescriptor = edid.indexOf(QByteArray("\x00\x00\x00\xff\x00", 5));
    // The pattern is the start of a serial-number descriptor, and descriptors begin at byte 54.
    // The comparison also catches a missing one, since indexOf then returns -1.
    QVERIFY(serialDescriptor >= 54);
    // The text field has 13 bytes: five digits, a line feed and seven spaces.
    QCOMPARE(edid.mid(serialDescriptor + 5, 13), QByteArray("12345\n       "));
    // The serial is held twice, as text in the descriptor and as a number here: 12345 = 0x3039,
    // low byte first. Hosts may read either, so the two have to agree.
    QCOMPARE(edid.mid(12, 4), QByteArray("\x39\x30\x00\x00", 4)); // 12345 little-endian
    QCOMPARE(edid.left(12), model->edid.left(12));
}

void TestSimulatedMonitor::hidReportCarriesTheReplyAtByte3()
{
    SimulatedMonitor monitor(fixtureModel());
    const Bytes report = outputReport(0x6E, requestFrame({0x01, 0x10}));
    QCOMPARE(monitor.hidWrite(report.data(), report.size()), 65);
    // Filled with 0xEE so that bytes the read did not deliver cannot be mistaken for part of a
    // reply.
    Bytes input(256, 0xEE);
    const int n = monitor.hidRead(input.data(), input.size());
    // Three report bytes come before the frame, and the frame has 11: source, length, eight
    // payload bytes and the checksum.
    QVERIFY(n > 3 + 11);
    const Bytes frame(input.begin() + 3, input.begin() + 3 + 11);
    // A reply checksum starts from 0x50, a value that is not sent, and takes in each byte of the
    // frame. For this reply it works out as 0xF2, so including it brings the result to 0. The
    // length byte 0x88 is 0x80 plus 8 payload bytes.
    std::uint8_t check = 0x50;
    for (std::uint8_t b : frame)
        check ^= b;
    QCOMPARE(check, std::uint8_t(0));
    QCOMPARE(Bytes(frame.begin(), frame.end() - 1),
             (Bytes {0x6E, 0x88, 0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x32}));
    QCOMPARE(monitor.hidRead(input.data(), input.size()), 0); // nothing more waiting

    // A set has no reply and leaves no report behind.
    const Bytes set = outputReport(0x6E, requestFrame({0x03, 0x10, 0x00, 0x07}));
    QCOMPARE(monitor.hidWrite(set.data(), set.size()), 65);
    // An empty queue matters because a report left over from the set would be read as the answer
    // to the next request.
    QVERIFY(!monitor.hidInputPending());
    QCOMPARE(monitor.state().vcp.at(0x10), 7);

    // The EDID memory answers an offset write with one report of 128 bytes.
    const Bytes edid = outputReport(0xA0, {0x00});
    QCOMPARE(monitor.hidWrite(edid.data(), edid.size()), 65);
    // EDID bytes come without a DDC/CI frame around them, so the count is the 3 report bytes plus
    // the block of 128.
    QCOMPARE(monitor.hidRead(input.data(), input.size()), 3 + 128);
    QCOMPARE(Bytes(input.begin() + 3, input.begin() + 11),
             (Bytes {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}));
}

void TestSimulatedMonitor::hidRejectsDamagedReports()
{
    SimulatedMonitor monitor(fixtureModel());
    Bytes badCheck = outputReport(0x6E, requestFrame({0x03, 0x10, 0x00, 0x07}));
    badCheck[5 + 7] ^= 0x01;
    // Over USB a damaged report makes the write itself fail with -1, whereas a damaged I2C request
    // is accepted and then dropped.
    QCOMPARE(monitor.hidWrite(badCheck.data(), badCheck.size()), -1);
    Bytes badMarker = outputReport(0x6E, requestFrame({0x03, 0x10, 0x00, 0x07}));
    badMarker[1] = 0x02;
    QCOMPARE(monitor.hidWrite(badMarker.data(), badMarker.size()), -1);
    const Bytes tooShort {0x00, 0x01, 0x00};
    QCOMPARE(monitor.hidWrite(tooShort.data(), tooShort.size()), -1);
    // One check covers all three reports: had any been carried out, brightness would be 7.
    QCOMPARE(monitor.state().vcp.at(0x10), 50);
}

void TestSimulatedMonitor::faultsCorruptTheReply_data()
{
    // The kind travels as an int because a Qt Test column needs a type known to the metatype
    // system; the test casts it back.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("checksumOk");
    QTest::addColumn<std::uint8_t>("source");
    QTest::addColumn<Bytes>("payload");

    const Bytes good {0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x32};
    QTest::newRow("null reply") << int(FaultKind::NullReply) << true << std::uint8_t(0x6E)
                                << Bytes {};
    QTest::newRow("bad checksum") << int(FaultKind::BadChecksum) << false << std::uint8_t(0x6E)
                                  << good;
    // Apart from the bad checksum row, the faulty replies carry a checksum that matches their
    // altered bytes. A host that tests nothing but the checksum would accept them.
    QTest::newRow("wrong source") << int(FaultKind::WrongSource) << true << std::uint8_t(0x6F)
                                  << good;
    // The opcode becomes 0x12 instead of 0x02. In the next row it is the echoed code that is
    // wrong, 0x11 instead of 0x10, with the values of brightness still in place.
    QTest::newRow("wrong opcode") << int(FaultKind::WrongOpcode) << true << std::uint8_t(0x6E)
                                  << Bytes {0x12, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x32};
    QTest::newRow("wrong echo") << int(FaultKind::WrongEcho) << true << std::uint8_t(0x6E)
                                << Bytes {0x02, 0x00, 0x11, 0x00, 0x00, 0x64, 0x00, 0x32};
    // The payload lacks its last byte, so the low byte of the current value is gone although the
    // frame is consistent in itself.
    QTest::newRow("wrong length") << int(FaultKind::WrongLength) << true << std::uint8_t(0x6E)
                                  << Bytes {0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00};
}

void TestSimulatedMonitor::faultsCorruptTheReply()
{
    QFETCH(int, kind);
    QFETCH(bool, checksumOk);
    QFETCH(std::uint8_t, source);
    QFETCH(Bytes, payload);
    SimulatedMonitor monitor(fixtureModel());
    monitor.faults().add(rule(FaultKind(kind), matchOpcode(0x01)));
    QCOMPARE(send(monitor, {0x01, 0x10}), 0);
    const Reply r = readReply(monitor);
    QCOMPARE(r.result, 0);
    QCOMPARE(r.raw[0], source);
    QCOMPARE(r.checksumOk, checksumOk);
    QCOMPARE(r.payload, payload);
    // Once only: the next exchange is sound.
    QCOMPARE(talk(monitor, {0x01, 0x10}), (Bytes {0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x32}));
}

void TestSimulatedMonitor::transferFaults()
{
    SimulatedMonitor monitor(fixtureModel());
    monitor.faults().add(rule(FaultKind::WriteFailure, matchOpcode(0x03)));
    // The failure is reported to the sender and the set is not carried out, so a host can send the
    // request again without applying it twice.
    QCOMPARE(send(monitor, {0x03, 0x10, 0x00, 0x05}), -EIO);
    QCOMPARE(monitor.state().vcp.at(0x10), 50); // the request never arrived

    monitor.faults().add(rule(FaultKind::NoReply, matchOpcode(0x01)));
    QCOMPARE(send(monitor, {0x01, 0x10}), 0);
    QCOMPARE(readReply(monitor).result, -ENXIO);
    // Reading again does not help after a lost reply; only a new request starts another exchange,
    // as the next step does.
    QCOMPARE(readReply(monitor).result, -ENXIO); // lost until the next request

    monitor.faults().add(rule(FaultKind::ReadFailure, matchOpcode(0x01)));
    QCOMPARE(send(monitor, {0x01, 0x10}), 0);
    QCOMPARE(readReply(monitor).result, -EIO);

    // Over USB the same faults fail the write, or leave the read waiting.
    monitor.faults().add(rule(FaultKind::WriteFailure, matchOpcode(0x01)));
    const Bytes report = outputReport(0x6E, requestFrame({0x01, 0x10}));
    QCOMPARE(monitor.hidWrite(report.data(), report.size()), -1);
    monitor.faults().add(rule(FaultKind::NoReply, matchOpcode(0x01)));
    QCOMPARE(monitor.hidWrite(report.data(), report.size()), 65);
    Bytes input(256);
    // Over USB a lost reply looks like a wait that ran out, 0, while a failed read gives -1. On
    // I2C the same two faults give -ENXIO and -EIO.
    QCOMPARE(monitor.hidRead(input.data(), input.size()), 0);
    monitor.faults().add(rule(FaultKind::ReadFailure, matchOpcode(0x01)));
    QCOMPARE(monitor.hidWrite(report.data(), report.size()), 65);
    QCOMPARE(monitor.hidRead(input.data(), input.size()), -1);
}

void TestSimulatedMonitor::busyGivesNullMessagesThenTheReply()
{
    SimulatedMonitor monitor(fixtureModel());
    FaultRule busy = rule(FaultKind::Busy, matchOpcode(0xC8));
    // The first two reads get a valid but empty message and the third gets the reply. The request
    // is sent once, so a host on I2C need only keep reading.
    busy.busyReads = 2;
    monitor.faults().add(busy);
    QCOMPARE(send(monitor, {0xC8, 0x02, 0x68, 0x00, 0x06}), 0);
    QCOMPARE(monitor.state().vcp.at(0x268), 6); // carried out while busy
    QCOMPARE(readReply(monitor).payload, Bytes {});
    QCOMPARE(readReply(monitor).payload, Bytes {});
    QCOMPARE(readReply(monitor).payload,
             (Bytes {0xC7, 0x00, 0x02, 0x68, 0x00, 0x00, 0x0A, 0x00, 0x06}));
}

void TestSimulatedMonitor::staleReplyOverI2c()
{
    SimulatedMonitor monitor(fixtureModel());
    monitor.faults().add(rule(FaultKind::StaleReply, matchOpcode(0x01)));
    // This exchange has to come first, because the stale fault repeats an earlier answer. Opcode
    // 0xC4 does not match the rule, so the fault is still unused afterwards.
    QCOMPARE(talk(monitor, {0xC4}), (Bytes {0xC5, 0x00, 0x02}));
    QCOMPARE(send(monitor, {0x01, 0x12}), 0);
    QCOMPARE(readReply(monitor).payload, (Bytes {0xC5, 0x00, 0x02})); // the earlier answer
    // The right reply is delayed by one read and not lost: contrast is 0x0046 = 70.
    QCOMPARE(readReply(monitor).payload, (Bytes {0x02, 0x00, 0x12, 0x00, 0x00, 0x64, 0x00, 0x46}));
}

void TestSimulatedMonitor::staleReplyOverUsbWaitsForTheDrain()
{
    SimulatedMonitor monitor(fixtureModel());
    monitor.faults().add(rule(FaultKind::StaleReply, matchOpcode(0x01)));
    const Bytes get = outputReport(0x6E, requestFrame({0x01, 0x12}));
    QCOMPARE(monitor.hidWrite(get.data(), get.size()), 65);
    Bytes input(256);
    QCOMPARE(monitor.hidRead(input.data(), input.size()), 0); // the host gives up waiting
    QVERIFY(monitor.hidInputPending()); // ... and then the reply arrives
    // A host that drains before its next request sees it there; one that
    // does not would take it for the answer to the next request.
    const Bytes page = outputReport(0x6E, requestFrame({0xC4}));
    QCOMPARE(monitor.hidWrite(page.data(), page.size()), 65);
    QVERIFY(monitor.hidRead(input.data(), input.size()) > 0);
    // Index 5 is the reply opcode: three report bytes, then the source and the length of the
    // frame.
    QCOMPARE(input[3 + 2], std::uint8_t(0x02)); // the late VCP reply comes first
    QVERIFY(monitor.hidRead(input.data(), input.size()) > 0);
    QCOMPARE(input[3 + 2], std::uint8_t(0xC5));
}

void TestSimulatedMonitor::shortReportOverUsb()
{
    SimulatedMonitor monitor(fixtureModel());
    monitor.faults().add(rule(FaultKind::ShortReport, matchOpcode(0x01)));
    const Bytes get = outputReport(0x6E, requestFrame({0x01, 0x10}));
    QCOMPARE(monitor.hidWrite(get.data(), get.size()), 65);
    Bytes input(256);
    // Only the three bytes ahead of the frame arrive, so a host has to check the returned count
    // before it looks for a frame at index 3.
    QCOMPARE(monitor.hidRead(input.data(), input.size()), 3);
    // On I2C a short report means nothing: the reply comes whole.
    monitor.faults().add(rule(FaultKind::ShortReport, matchOpcode(0x01)));
    QCOMPARE(talk(monitor, {0x01, 0x10}), (Bytes {0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x32}));
}

void TestSimulatedMonitor::oddLengthChunkIsIgnored()
{
    // A count byte before the values (or a torn last value) leaves an odd
    // number of value bytes: a real monitor drops such a chunk.
    SimulatedMonitor monitor(fixtureModel());
    const SimulatedMonitor factory(fixtureModel());
    // Behind the start entry come five bytes, 02 12 34 56 78, which cannot be split into 16-bit
    // values. The whole table is then compared, because storing even the complete pairs would be
    // wrong.
    send(monitor, {0xC2, 0x05, 0x00, 0x00, 0x02, 0x12, 0x34, 0x56, 0x78});
    QCOMPARE(monitor.state().gammaTable, factory.state().gammaTable);
}

void TestSimulatedMonitor::readbackMismatchOnChunks()
{
    SimulatedMonitor monitor(fixtureModel());
    const Bytes write {0xC2, 0x05, 0x00, 0x00, 0x12, 0x34, 0x56, 0x78};
    // Matched on the write: the monitor stores a wrong value.
    monitor.faults().add(rule(FaultKind::ReadbackMismatch, matchOpcode(0xC2, 0x05)));
    send(monitor, write);
    // The stored value differs from the sent 0x1234 in its lowest bit; the second value of the
    // chunk is untouched. The rule is then used up, so the repeated write stores the right value.
    QCOMPARE(monitor.state().gammaTable[0], std::uint16_t(0x1235));
    QCOMPARE(monitor.state().gammaTable[1], std::uint16_t(0x5678));
    send(monitor, write);
    QCOMPARE(monitor.state().gammaTable[0], std::uint16_t(0x1234));
    // Matched on the read: the stored table is right, the answer is not.
    monitor.faults().add(rule(FaultKind::ReadbackMismatch, matchOpcode(0xC2, 0x04)));
    // On a read the change falls on the last byte of the answer, 0x78 becoming 0x79, and not on
    // the first value as with a write. Asking again gives the stored bytes.
    QCOMPARE(talk(monitor, {0xC2, 0x04, 0x00, 0x00, 0x02}),
             (Bytes {0xC3, 0x04, 0x12, 0x34, 0x56, 0x79}));
    QCOMPARE(talk(monitor, {0xC2, 0x04, 0x00, 0x00, 0x02}),
             (Bytes {0xC3, 0x04, 0x12, 0x34, 0x56, 0x78}));
}

void TestSimulatedMonitor::faultCountsSkipsAndMatches()
{
    SimulatedMonitor monitor(fixtureModel());
    FaultMatch contrast;
    contrast.vcp = 0x12;
    FaultRule twice = rule(FaultKind::NullReply, contrast, 2);
    // The first matching request is let through and the next two are answered with null messages,
    // so four contrast reads go good, null, null, good. The brightness read between does not
    // count, since it does not match.
    twice.skip = 1;
    monitor.faults().add(twice);
    FaultMatch pagedGammaMode;
    pagedGammaMode.vcp = 0x268;
    // With kAlways the rule does not wear out, which the five reads in a row below confirm.
    monitor.faults().add(rule(FaultKind::NullReply, pagedGammaMode, FaultRule::kAlways));

    const Bytes contrastReply {0x02, 0x00, 0x12, 0x00, 0x00, 0x64, 0x00, 0x46};
    QCOMPARE(talk(monitor, {0x01, 0x10}).size(), std::size_t(8)); // other code untouched
    QCOMPARE(talk(monitor, {0x01, 0x12}), contrastReply); // skipped
    QCOMPARE(talk(monitor, {0x01, 0x12}), Bytes {});
    QCOMPARE(talk(monitor, {0x01, 0x12}), Bytes {});
    QCOMPARE(talk(monitor, {0x01, 0x12}), contrastReply); // used up
    for (int i = 0; i < 5; ++i)
        QCOMPARE(talk(monitor, {0xC6, 0x02, 0x68}), Bytes {});
    // A paged code is not the standard code of the same low byte.
    QCOMPARE(talk(monitor, {0x01, 0x68}).size(), std::size_t(8));
}

void TestSimulatedMonitor::chunkFaultMatchesValueCount()
{
    SimulatedMonitor monitor(fixtureModel());
    FaultMatch sixteen;
    sixteen.values = 16;
    // No opcode is set, so the number of values alone decides, and the rule applies to writes and
    // reads alike.
    monitor.faults().add(rule(FaultKind::ReadbackMismatch, sixteen, FaultRule::kAlways));

    Bytes four {0xC2, 0x05, 0x00, 0x00};
    // Starts at entry 0x10 = 16, behind the four values of the other chunk, so each result can be
    // checked separately.
    Bytes full {0xC2, 0x05, 0x00, 0x10};
    for (int i = 0; i < 16; ++i) {
        if (i < 4)
            append(four, {0x12, std::uint8_t(0x30 + i)});
        append(full, {0x12, std::uint8_t(0x40 + i)});
    }
    send(monitor, four);
    send(monitor, full);
    QCOMPARE(monitor.state().gammaTable[0], 0x1230); // four values: not matched
    // The value sent was 0x1240, and the flipped bit makes it 0x1241. Entry 17 was sent as 0x1241
    // and is stored unchanged, which is why the two lines expect the same number.
    QCOMPARE(monitor.state().gammaTable[16], 0x1241); // sixteen: first value bit 0 flipped
    QCOMPARE(monitor.state().gammaTable[17], 0x1241);

    // Reads are matched by the count they ask for.
    const Bytes readFour = talk(monitor, {0xC2, 0x04, 0x00, 0x00, 0x04});
    QCOMPARE(readFour.back(), 0x33);
    const Bytes readSixteen = talk(monitor, {0xC2, 0x04, 0x00, 0x10, 0x10});
    // The last value is 0x124F, so its low byte comes back as 0x4E. The read of four values above
    // is left alone and ends in the true 0x33.
    QCOMPARE(readSixteen.back(), std::uint8_t(0x4F ^ 0x01));
}

void TestSimulatedMonitor::faultTableFromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("times");

    // Numbers may be given as hexadecimal text or as plain JSON numbers, and times also takes the
    // word "always".
    QTest::newRow("always") << QByteArray(R"([{"fault": "busy", "match": {"opcode": "0xC8"},
                                               "times": "always", "busyReads": 3}])")
                            << true << FaultRule::kAlways;
    QTest::newRow("count") << QByteArray(R"([{"fault": "bad_checksum", "times": 4}])") << true << 4;
    QTest::newRow("default once") << QByteArray(R"([{"fault": "short_report"}])") << true << 1;
    QTest::newRow("unknown kind") << QByteArray(R"([{"fault": "smoke"}])") << false << 0;
    // A rule that fires zero times would have no effect, so it is refused. In refused rows the
    // times column is not looked at.
    QTest::newRow("zero times") << QByteArray(R"([{"fault": "no_reply", "times": 0}])") << false
                                << 0;
    QTest::newRow("chunk value count") << QByteArray(R"([{"fault": "readback_mismatch",
                                                          "match": {"values": 16}}])")
                                       << true << 1;
    // An opcode is one byte, so 300 has to be reported; cut down to 8 bits it would become 44 and
    // match another command without notice.
    QTest::newRow("opcode too big") << QByteArray(R"([{"fault": "no_reply",
                                                       "match": {"opcode": 300}}])")
                                    << false << 0;
}

void TestSimulatedMonitor::faultTableFromJson()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, accepted);
    QFETCH(int, times);
    FaultTable table;
    table.add(rule(FaultKind::NoReply)); // rules already there stay
    QString error;
    QCOMPARE(table.addFromJson(QJsonDocument::fromJson(json).array(), &error), accepted);
    QCOMPARE(error.isEmpty(), accepted);
    // Starts from one rule: an accepted list of one makes two, and a refused one leaves the table
    // as it was.
    QCOMPARE(table.rules().size(), std::size_t(accepted ? 2 : 1));
    if (accepted)
        QCOMPARE(table.rules().back().times, times);
}

void TestSimulatedMonitor::edidFaults()
{
    SimulatedMonitor monitor(fixtureModel());
    FaultMatch edid;
    edid.edid = true;
    // Both rules match the same kind of transfer and fire once each, in the order they were added:
    // the first read gets no answer, and the second gets a block with a wrong checksum.
    monitor.faults().add(rule(FaultKind::NoReply, edid));
    monitor.faults().add(rule(FaultKind::BadChecksum, edid));
    std::uint8_t offset = 0;
    Bytes block(128);
    QCOMPARE(monitor.i2cWrite(kEdid, &offset, 1), 0);
    QCOMPARE(monitor.i2cRead(kEdid, block.data(), 128), -ENXIO);
    QCOMPARE(monitor.i2cWrite(kEdid, &offset, 1), 0);
    QCOMPARE(monitor.i2cRead(kEdid, block.data(), 128), 0);
    std::uint8_t sum = 0;
    for (std::uint8_t b : block)
        sum += b;
    QVERIFY(sum != 0);
    // DDC/CI requests are not EDID transfers.
    QCOMPARE(talk(monitor, {0xC4}), (Bytes {0xC5, 0x00, 0x02}));
}

void TestSimulatedMonitor::stateSurvivesANewInstance()
{
    QTemporaryDir dir;
    // The state folder does not exist yet, so the monitor has to create it with its first save.
    const QString path = dir.filePath(QStringLiteral("state/monitor.json"));
    {
        SimulatedMonitor monitor(fixtureModel(), path);
        QVERIFY(!QFile::exists(path)); // reading alone writes nothing
        talk(monitor, {0x01, 0x10});
        QVERIFY(!QFile::exists(path));
        send(monitor, {0x03, 0x10, 0x00, 0x2A});
        send(monitor, {0xC2, 0x05, 0x00, 0x10, 0xBE, 0xEF});
        // Addresses 0x0FFE and 0x0FFF are the last two bytes of the fixture's EEPROM. Together the
        // four requests touch each kind of store checked below: a VCP value, a table entry, memory
        // and a name.
        send(monitor, {0xC0, 0x02, 0x02, 0x0F, 0xFE, 0x5A, 0xA5});
        send(monitor,
             {0xC2, 0x27, 0x01, 'N', 'i', 'g', 'h', 't', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '});
        // Checked while the monitor still exists, so saving happens with the writes and does not
        // depend on the destructor.
        QVERIFY(QFile::exists(path));
    }
    QVERIFY(!QFile::exists(path + QStringLiteral(".tmp")));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("state"))).entryList(QDir::Files),
             QStringList {QStringLiteral("monitor.json")});

    // Built from the same model, whose brightness is 50, so reading 0x2A shows that the file
    // overrides the factory values.
    SimulatedMonitor again(fixtureModel(), path);
    QCOMPARE(talk(again, {0x01, 0x10}), (Bytes {0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x2A}));
    QCOMPARE(talk(again, {0xC2, 0x04, 0x00, 0x10, 0x01}), (Bytes {0xC3, 0x04, 0xBE, 0xEF}));
    QCOMPARE(talk(again, {0xC0, 0x09, 0x02, 0x0F, 0xFE}), (Bytes {0xC1, 0x09, 0x5A, 0xA5}));
    QCOMPARE(again.state().pictureModeNames[1], QByteArray("Night        "));

    // Another process changes the file; a reload sees it.
    SimulatedMonitor writer(fixtureModel(), path);
    send(writer, {0x03, 0x12, 0x00, 0x03});
    // The value below is taken from state() without a request, so the reload is called by hand;
    // twoProgramsShareOneMonitor shows requests picking up such changes by themselves.
    again.reloadState();
    QCOMPARE(again.state().vcp.at(0x12), 3);
}

void TestSimulatedMonitor::twoProgramsShareOneMonitor()
{
    // Two programs on one desk each hold the monitor: what one writes, the
    // other reads at its next request, and neither undoes the other's writes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("monitor.json"));
    SimulatedMonitor first(fixtureModel(), path);
    SimulatedMonitor second(fixtureModel(), path);
    send(first, {0x03, 0x10, 0x00, 0x2A});
    QCOMPARE(talk(second, {0x01, 0x10}), (Bytes {0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 0x2A}));
    send(second, {0x03, 0x12, 0x00, 0x03});
    // The first monitor has not yet seen the contrast written by the second. If it saved its old
    // copy together with this byte, contrast would return to 70; it therefore has to take in the
    // file before it writes.
    send(first, {0xC0, 0x02, 0x01, 0x00, 0x10, 0x77});
    QCOMPARE(talk(first, {0x01, 0x12}), (Bytes {0x02, 0x00, 0x12, 0x00, 0x00, 0x64, 0x00, 0x03}));

    // Over the USB link as well.
    const Bytes get = outputReport(0x6E, requestFrame({0xC0, 0x09, 0x01, 0x00, 0x10}));
    QCOMPARE(second.hidWrite(get.data(), get.size()), 65);
    Bytes input(256);
    QVERIFY(second.hidRead(input.data(), input.size()) > 3 + 5);
    // The payload starts at index 5, after three report bytes, the source and the length. The byte
    // 0x77 was written by the other monitor over I2C.
    QCOMPARE(Bytes(input.begin() + 5, input.begin() + 8), (Bytes {0xC1, 0x09, 0x77}));

    // A third instance knows nothing but the file, so this shows that the writes of both monitors
    // ended up in it together.
    SimulatedMonitor later(fixtureModel(), path);
    QCOMPARE(later.state().vcp.at(0x10), 0x2A);
    QCOMPARE(later.state().vcp.at(0x12), 3);
    QCOMPARE(std::uint8_t(later.state().eeprom[0x10]), std::uint8_t(0x77));
}

void TestSimulatedMonitor::stateFileOfAnotherSizeIsIgnored()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("monitor.json"));
    MonitorModel bigger = fixtureModel();
    bigger.memory.gammaTable = 96;
    {
        SimulatedMonitor monitor(bigger, path);
        // Entry 0 is set to 1 so that the two cases differ: taking over the 96-entry table, even
        // cut to 48, would give 1, and the factory ramp gives 0.
        send(monitor, {0xC2, 0x05, 0x00, 0x00, 0x00, 0x01});
        send(monitor, {0x03, 0x10, 0x00, 0x09});
    }
    SimulatedMonitor monitor(fixtureModel(), path);
    QCOMPARE(monitor.state().gammaTable.size(), std::size_t(48));
    QCOMPARE(monitor.state().gammaTable[0], std::uint16_t(0)); // factory ramp kept
    // Each part is judged separately: the table of the wrong size is dropped, while brightness
    // from the same file is used.
    QCOMPARE(monitor.state().vcp.at(0x10), 9); // what fits is taken

    QFile broken(path);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("{ not json");
    broken.close();
    SimulatedMonitor fresh(fixtureModel(), path);
    // A file that cannot be parsed counts as no file at all, so brightness is the factory 50 again
    // and not the 9 saved earlier.
    QCOMPARE(fresh.state().vcp.at(0x10), 50);
}

void TestSimulatedMonitor::edidKeptInStateOnlyOnceWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("monitor.json"));
    {
        SimulatedMonitor monitor(fixtureModel(), path);
        // Creates a state file through a change that has nothing to do with the EDID. Had the EDID
        // been saved along with it, the new model's bytes would stay hidden in the next step.
        send(monitor, {0x03, 0x10, 0x00, 0x09});
    }
    // The model's EDID changes (a new serial on the desk): it shows, since
    // nothing wrote the EDID memory.
    MonitorModel renamed = fixtureModel();
    // Byte 20 is 0 in the fixture, so 0x80 marks which EDID is being read. The checksum is brought
    // up to date after the change.
    renamed.edid[20] = char(0x80);
    fixEdidChecksums(renamed.edid);
    std::uint8_t offset = 0;
    Bytes block(128);
    {
        SimulatedMonitor monitor(renamed, path);
        QCOMPARE(monitor.i2cWrite(kEdid, &offset, 1), 0);
        QCOMPARE(monitor.i2cRead(kEdid, block.data(), 128), 0);
        QCOMPARE(block[20], std::uint8_t(0x80));
        // Writes eight bytes from offset 0x30 = 48. This is the step after which the state file,
        // and no longer the model, decides what the EDID memory holds.
        const Bytes page {0x30, 1, 2, 3, 4, 5, 6, 7, 8};
        QCOMPARE(monitor.i2cWrite(kEdid, page.data(), std::uint16_t(page.size())), 0);
    }
    // Once written, the EDID memory keeps what was written.
    SimulatedMonitor monitor(fixtureModel(), path);
    QCOMPARE(monitor.i2cWrite(kEdid, &offset, 1), 0);
    QCOMPARE(monitor.i2cRead(kEdid, block.data(), 128), 0);
    // This monitor was built from the unchanged fixture, where byte 20 is 0. Finding 0x80 means
    // the whole EDID was kept at the time of the write and not just the eight written bytes.
    QCOMPARE(block[20], std::uint8_t(0x80));
    QCOMPARE(Bytes(block.begin() + 48, block.begin() + 56), (Bytes {1, 2, 3, 4, 5, 6, 7, 8}));
}

QTEST_GUILESS_MAIN(TestSimulatedMonitor)
#include "tst_simulated_monitor.moc"
