// What the model files make a simulated monitor do, on the monitors of every
// class: where table writes land and which are refused, the factory table and
// its resets, EEPROM contents, service mode and the settings kept in EEPROM
// across an MPU reset, readings that settle, a status that stays busy, a
// warm-up count-down, mode slots, colour resets, derived registers, the
// factory reference blocks brought back by a table reset, the
// faults that match by chunk size, code and EEPROM range, the DDC/CI timing,
// the conversation shared by two programs, and the light state record.

#include "monitor_frames.h"
#include "sim/monitor/recording_sleeper.h"
#include "sim/monitor/simulated_monitor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>
#include <optional>

using namespace lumenvale::sim;
using namespace simtest;

// Needed for the Bytes columns of the data tables, and placed outside the unnamed namespace
// because the macro specialises a global template.
Q_DECLARE_METATYPE(Bytes)

namespace {

// The host side of a conversation: with a clock it waits between the steps
// as the program does (50 ms before a reply is read and after an exchange).
class Host
{
public:
    // Without a clock pause() does nothing, which suits monitors that keep no time. A clock given
    // here should also be the monitor's own, or the two disagree about the time passed.
    explicit Host(SimulatedMonitor &monitor, RecordingSleeper *clock = nullptr)
        : m_monitor(monitor)
        , m_clock(clock)
    { }

    // Sends one request and returns the payload of its reply. A failed transfer, a bad checksum
    // and a null message all come back as an empty payload, so a caller cannot tell them apart.
    // With a clock it takes 100 ms, and the request goes out after the first 50; the timed tests
    // count on both numbers.
    Bytes exchange(const Bytes &payload)
    {
        // Keeps the distance to whatever was sent before, also when that was a command() that read
        // no reply.
        pause(50);
        if (send(m_monitor, payload) != 0)
            return {};
        pause(50);
        const Reply r = readReply(m_monitor, 40);
        return r.result == 0 && r.checksumOk ? r.payload : Bytes {};
    }
    // Sends a request without reading a reply and returns the transfer's result. A result of 0
    // means that the bytes were taken, not that the monitor acted on them.
    int command(const Bytes &payload)
    {
        pause(50);
        return send(m_monitor, payload);
    }
    // Reads a code with the paged request, which carries it in 16 bits, so 0x10 and 0x1097 go the
    // same way. Gives nullopt when the reply has another length or opcode, or a result byte other
    // than 0.
    std::optional<unsigned> get(std::uint16_t code)
    {
        const Bytes r = exchange({0xC6, std::uint8_t(code >> 8), std::uint8_t(code)});
        if (r.size() != 9 || r[0] != 0xC7 || r[1] != 0)
            return std::nullopt;
        // The current value is in the last two bytes, high byte first: 0x9C and 0x40 give 40000.
        return unsigned(r[7] << 8 | r[8]);
    }
    // Goes through exchange(), so its reply is taken off the monitor and dropped. A set that was
    // not accepted shows up only in a later get().
    void set(std::uint16_t code, unsigned value)
    {
        exchange({0xC8, std::uint8_t(code >> 8), std::uint8_t(code), std::uint8_t(value >> 8),
                  std::uint8_t(value)});
    }
    // Writes consecutive entries in one frame, high byte first. The start is an address in the
    // monitor's table, not a channel and entry, so where it lands depends on the model's layout.
    int writeTable(int start, const std::vector<std::uint16_t> &values)
    {
        Bytes request {0xC2, 0x05, std::uint8_t(start >> 8), std::uint8_t(start)};
        for (std::uint16_t v : values) {
            request.push_back(std::uint8_t(v >> 8));
            request.push_back(std::uint8_t(v));
        }
        return command(request);
    }
    // Returns the whole reply, including the two leading bytes 0xC3 0x04; the entries follow with
    // two bytes each. A refused read gives an empty payload.
    Bytes readTable(int start, int count)
    {
        return exchange(
            {0xC2, 0x04, std::uint8_t(start >> 8), std::uint8_t(start), std::uint8_t(count)});
    }
    // Sends everything in a single frame without splitting it. The tests keep to 16 bytes at a
    // time, and the length has to fit in one byte.
    int writeEeprom(int address, const Bytes &bytes)
    {
        Bytes request {0xC0, 0x02, std::uint8_t(bytes.size()), std::uint8_t(address >> 8),
                       std::uint8_t(address)};
        append(request, bytes);
        return command(request);
    }
    Bytes readEeprom(int address, int count)
    {
        const Bytes r = exchange(
            {0xC0, 0x09, std::uint8_t(count), std::uint8_t(address >> 8), std::uint8_t(address)});
        // Drops the two leading bytes, so the result can be compared with what was written. A
        // reply without data becomes an empty result.
        return r.size() > 2 ? Bytes(r.begin() + 2, r.end()) : Bytes {};
    }
    // The reply is not looked at; whether the mode took effect shows in the EEPROM writes that
    // follow.
    void serviceMode(std::uint8_t mode) { exchange({0xC0, 0x11, mode}); }

private:
    void pause(int ms)
    {
        if (m_clock)
            m_clock->advanceMs(ms);
    }
    // Neither the monitor nor the clock is owned, so both have to outlive the host.
    SimulatedMonitor &m_monitor;
    RecordingSleeper *m_clock;
};

// fromHex() skips characters that are not hex digits, so a typing error in a row gives a shorter
// or different array instead of an error.
Bytes hex(const char *text)
{
    const QByteArray bytes = QByteArray::fromHex(text);
    return Bytes(bytes.begin(), bytes.end());
}

} // namespace

// The class has no members or init(): each test builds its own monitor from a model file, so the
// order of the tests does not matter.
class TestMonitorBehaviours : public QObject
{
    Q_OBJECT

private slots:
    void tableWritesLandWhereTheLayoutPutsThem_data();
    void tableWritesLandWhereTheLayoutPutsThem();
    void factoryTableAndResetsFollowTheLayout_data();
    void factoryTableAndResetsFollowTheLayout();
    void eepromHoldsWhatTheFactoryWrote_data();
    void eepromHoldsWhatTheFactoryWrote();
    void eepromWritesOutsideServiceModeAreIgnored_data();
    void eepromWritesOutsideServiceModeAreIgnored();
    void settingsComeBackFromEepromAfterAnMpuReset();
    void monitorIsSilentWhileItRestarts();
    void readingsSettleAfterAGainOrFeedbackChange();
    void readingsThatNeverSettle();
    void colourProcessingReadsBusyAfterABatch_data();
    void colourProcessingReadsBusyAfterABatch();
    void warmUpCountsDown();
    void modeSlotsKeepTheirOwnValues();
    void colourResetIsTheModelsOwn_data();
    void colourResetIsTheModelsOwn();
    void derivedRegistersFollowTheState();
    void tableResetInReferenceModeBringsBackTheFactoryBlocks_data();
    void tableResetInReferenceModeBringsBackTheFactoryBlocks();
    void faultsMatchChunkSizeCodeAndEepromRange();
    void replyReadTooSoonGivesNoReply();
    void requestTooSoonIsNotHeard_data();
    void requestTooSoonIsNotHeard();
    void usbReportArrivesAfterTheReplyTime();
    void twoProgramsShareOneConversation();
    void timedEventsOfAnotherClockAreOver();
    void lightStateReadsTheControlsOfTheModel_data();
    void lightStateReadsTheControlsOfTheModel();
};

void TestMonitorBehaviours::tableWritesLandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("channel"); // -1: refused
    QTest::addColumn<int>("entry");

    // With 256 entries per channel and no gaps, address 256 is the first green entry and 768 is
    // the first address past blue.
    QTest::newRow("Kalvo, flat: green") << "kalvo.json" << 256 << 1 << 0;
    QTest::newRow("Kalvo, flat: past 768") << "kalvo.json" << 0x400 << -1 << 0;
    QTest::newRow("Tursk, flat 3 x 1024: blue") << "tursk.json" << 2048 + 16 << 2 << 16;
    // 496 is 256 + 240, so the sixteen values end exactly on the last green entry, 255.
    QTest::newRow("Sefna, flat: green tail") << "sefna.json" << 496 << 1 << 240;
    QTest::newRow("Vindel, channels: green") << "vindel.json" << 0x400 << 1 << 0;
    // Here the channels start 0x400 apart. 0xBF0 is 0x800 + 1008, and sixteen entries from 1008
    // reach 1023, the last one of blue.
    QTest::newRow("Vindel, channels: blue tail") << "vindel.json" << 0xBF0 << 2 << 1008;
    QTest::newRow("Vindel, channels: past blue") << "vindel.json" << 0xC00 << -1 << 0;
    QTest::newRow("Vindel 768: green") << "vindel-768.json" << 0x400 << 1 << 0;
    QTest::newRow("Vindel 768: green tail") << "vindel-768.json" << 0x4F0 << 1 << 240;
    // Each channel fills 256 of its 1024 addresses, so 0x100 lies in the gap behind red. A host
    // that took the table for a flat one would mean green by it.
    QTest::newRow("Vindel 768: between red and green") << "vindel-768.json" << 0x100 << -1 << 0;
    QTest::newRow("Vindel 768: written flat") << "vindel-768.json" << 256 << -1 << 0;
    QTest::newRow("Dravik, 3072: blue") << "dravik.json" << 2048 << 2 << 0;
    // 0x8F0 is 0x800 + 240, the last sixteen entries of a blue channel with 256 entries.
    QTest::newRow("Dravik 768: blue tail") << "dravik-768.json" << 0x8F0 << 2 << 240;
    QTest::newRow("Dravik 768: flat green") << "dravik-768.json" << 512 << -1 << 0;
}

void TestMonitorBehaviours::tableWritesLandWhereTheLayoutPutsThem()
{
    QFETCH(QString, file);
    QFETCH(int, address);
    QFETCH(int, channel);
    QFETCH(int, entry);
    SimulatedMonitor monitor(loadModel(file));
    Host host(monitor);
    const LightState before = monitor.lightState();
    const std::vector<std::uint16_t> values {111, 222, 333, 444, 555, 666, 777, 888,
                                             999, 123, 234, 345, 456, 567, 678, 789};
    // The transfer succeeds in both cases; a refusal can be seen only in the state, the notes and
    // the read-back.
    QCOMPARE(host.writeTable(address, values), 0);
    const LightState after = monitor.lightState();
    if (channel < 0) {
        // Refused, not dropped silently: counted, noted, and nothing to read back.
        QCOMPARE(monitor.state().refusedWrites, 1);
        QCOMPARE(monitor.notes().size(), std::size_t(1));
        QVERIFY(monitor.notes().front().contains(QLatin1String("refused")));
        QCOMPARE(after.lut, before.lut);
        QCOMPARE(host.readTable(address, 16), Bytes {});
        return;
    }
    QCOMPARE(monitor.state().refusedWrites, 0);
    for (std::size_t i = 0; i < values.size(); ++i)
        QCOMPARE(after.lut[std::size_t(channel)][std::size_t(entry) + i], values[i]);
    // Nothing else moved.
    int changed = 0;
    // Counts the entries that differ over all three channels. A written value may equal the one it
    // replaces, so the count can be below sixteen but not above it.
    for (int c = 0; c < 3; ++c) {
        for (std::size_t i = 0; i < after.lut[std::size_t(c)].size(); ++i)
            changed += after.lut[std::size_t(c)][i] != before.lut[std::size_t(c)][i];
    }
    QVERIFY(changed <= int(values.size()));
    const Bytes read = host.readTable(address, 2);
    // 111 and 222 fit in a byte, so their high bytes are 0. The read shows that the address means
    // the same entry in both directions.
    QCOMPARE(read, (Bytes {0xC3, 0x04, 0x00, 111, 0x00, 222}));
}

void TestMonitorBehaviours::factoryTableAndResetsFollowTheLayout_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("fullScale");
    QTest::addColumn<bool>("resetCode"); // 0x2F8 := 1 refills the table

    QTest::newRow("Kalvo: 1023 fixed") << "kalvo.json" << 256 << 1023 << false;
    QTest::newRow("Tursk: from 0x2CA") << "tursk.json" << 1024 << 4095 << false;
    QTest::newRow("Vindel: from 0x2CA, with 0x2F8") << "vindel.json" << 1024 << 1023 << true;
    QTest::newRow("Vindel 768") << "vindel-768.json" << 256 << 1023 << false;
    QTest::newRow("Sefna: from 0x2CA") << "sefna.json" << 256 << 1020 << false;
    QTest::newRow("Dravik: 4080 fixed") << "dravik.json" << 1024 << 4080 << false;
    QTest::newRow("Dravik, old firmware, with 0x2F8")
        << "dravik-oldfw.json" << 1024 << 4080 << true;
}

void TestMonitorBehaviours::factoryTableAndResetsFollowTheLayout()
{
    QFETCH(QString, file);
    QFETCH(int, entries);
    QFETCH(int, fullScale);
    QFETCH(bool, resetCode);
    SimulatedMonitor monitor(loadModel(file));
    Host host(monitor);
    const LightState factory = monitor.lightState();
    QCOMPARE(factory.lutEntries, entries);
    QCOMPARE(int(factory.lutFullScale), fullScale);
    for (const auto &channel : factory.lut) {
        QCOMPARE(int(channel.size()), entries);
        QCOMPARE(int(channel.front()), 0);
        QCOMPARE(int(channel.back()), fullScale);
        // The factory table is a straight ramp in whole numbers: entry 128 of 256 with full scale
        // 1023 is 128 * 1023 / 255 = 513. The multiplication has to come before the division to
        // give the same rounding.
        QCOMPARE(int(channel[std::size_t(entries / 2)]), entries / 2 * fullScale / (entries - 1));
    }

    const LutGeometry &lut = monitor.model().lut;
    // Sixteen equal values can't be part of the ramp at the start of green, so the table now
    // surely differs from the factory one.
    QCOMPARE(host.writeTable(lut.address(1, 0), std::vector<std::uint16_t>(16, 7)), 0);
    host.set(0x2F8, 1);
    // Compares the outcome with the column: on models without this code the set must leave the
    // sevens in place.
    QCOMPARE(monitor.lightState().lut == factory.lut, resetCode);
    host.command({0xC2, 0x09}); // the table-reset command, on every model
    QCOMPARE(monitor.lightState().lut, factory.lut);
}

void TestMonitorBehaviours::eepromHoldsWhatTheFactoryWrote_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("address");
    QTest::addColumn<Bytes>("bytes");

    QTest::newRow("Tursk gains at 3050") << "tursk.json" << 3050 << hex("20cb60ea48ee");
    QTest::newRow("Tursk factory data at 4864") << "tursk.json" << 4864 << hex("030a11");
    QTest::newRow("Vindel minutes at 0x308") << "vindel.json" << 0x308 << hex("40e20100");
    QTest::newRow("Vindel 768 minutes at 0x3F8") << "vindel-768.json" << 0x3F8 << hex("201c0000");
    QTest::newRow("Dastel native red row") << "dastel.json" << 0x8800 << hex("ff0000ff");
    QTest::newRow("Dastel factory copy, blue row") << "dastel.json" << 0x8A60 << hex("0000ffff");
    QTest::newRow("Dastel PWM maxima") << "dastel.json" << 0x8DB0 << hex("e803ffffffffb004");
    QTest::newRow("Dastel 4K2K second block") << "dastel-4k2k.json" << 0x8DE0 << hex("e0068200");
    // An EEPROM byte that nothing has written reads as 0xFF, as in erased memory.
    QTest::newRow("Dastel, profile ids never initialised")
        << "dastel.json" << 0xFF10 << hex("ffffff");
}

void TestMonitorBehaviours::eepromHoldsWhatTheFactoryWrote()
{
    QFETCH(QString, file);
    QFETCH(int, address);
    QFETCH(Bytes, bytes);
    SimulatedMonitor monitor(loadModel(file));
    Host host(monitor);
    // Read over DDC/CI and not from the state, so the address and length handling of the read
    // command is tested as well.
    QCOMPARE(host.readEeprom(address, int(bytes.size())), bytes);
}

void TestMonitorBehaviours::eepromWritesOutsideServiceModeAreIgnored_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("stored");

    QTest::newRow("Tursk, normal mode") << "tursk.json" << 0 << false;
    QTest::newRow("Tursk, mode 2") << "tursk.json" << 2 << false;
    // The mode has to be one that the model lists for EEPROM writes: 3 for this one and 2 for the
    // protected Dastel. A model that lists none takes writes in normal mode.
    QTest::newRow("Tursk, service mode 3") << "tursk.json" << 3 << true;
    QTest::newRow("write-protected Dastel, normal mode") << "dastel-4k2k.json" << 0 << false;
    QTest::newRow("write-protected Dastel, mode 2") << "dastel-4k2k.json" << 2 << true;
    QTest::newRow("Dastel without protection") << "dastel.json" << 0 << true;
}

void TestMonitorBehaviours::eepromWritesOutsideServiceModeAreIgnored()
{
    QFETCH(QString, file);
    QFETCH(int, mode);
    QFETCH(bool, stored);
    SimulatedMonitor monitor(loadModel(file));
    Host host(monitor);
    // Kept to show that an ignored write leaves the old bytes as they were.
    const Bytes before = host.readEeprom(0x1F80, 4);
    host.serviceMode(std::uint8_t(mode));
    const Bytes zeros(4, 0);
    // An ignored write still succeeds as a transfer, so a host learns of it only by reading back;
    // the monitor counts it and adds a note.
    QCOMPARE(host.writeEeprom(0x1F80, zeros), 0);
    QCOMPARE(host.readEeprom(0x1F80, 4), stored ? zeros : before);
    QCOMPARE(monitor.state().ignoredEepromWrites, stored ? 0 : 1);
    QCOMPARE(monitor.notes().empty(), stored);

    // The mode ends with an MPU reset: afterwards writes are ignored again
    // where a mode is needed.
    host.command({0xC0, 0x00});
    QCOMPARE(host.writeEeprom(0x1F80, {1, 2, 3, 4}), 0);
    // An empty list of modes means that the EEPROM is not protected, so the write after the reset
    // is stored without any mode.
    const bool needsMode = !monitor.model().eepromWriteModes.empty();
    QCOMPARE(host.readEeprom(0x1F80, 4) == (Bytes {1, 2, 3, 4}), !needsMode);
}

void TestMonitorBehaviours::settingsComeBackFromEepromAfterAnMpuReset()
{
    SimulatedMonitor monitor(loadModel("tursk.json"));
    Host host(monitor);
    // 40000 is 0x9C40 and is kept low byte first, hence the "409c" read from address 3050 after
    // the save.
    host.set(0x27E, 40000);
    host.set(0x10, 33);
    QCOMPARE(host.command({0x0C}), 0); // saved into the EEPROM
    host.set(0x27F, 30000); // not saved
    QCOMPARE(host.readEeprom(3050, 2), hex("409c"));
    // Written in service mode, as a restore of monitor-specific data does.
    host.serviceMode(3);
    // Changes the EEPROM behind the running settings: 0x2710 is 10000, and code 0x280 takes it
    // over when the reset loads the settings again.
    QCOMPARE(host.writeEeprom(3054, hex("1027")), 0); // blue 10000

    host.command({0xC0, 0x00});
    QCOMPARE(monitor.state().mpuResets, 1);
    // The three gains show three cases: saved before the reset, changed without a save and so
    // lost, and written straight into the EEPROM.
    QCOMPARE(host.get(0x27E), std::optional<unsigned>(40000));
    QCOMPARE(host.get(0x27F), std::optional<unsigned>(60000)); // back to what was saved
    QCOMPARE(host.get(0x280), std::optional<unsigned>(10000));
    QCOMPARE(host.get(0x10), std::optional<unsigned>(33));
    QCOMPARE(monitor.state().serviceMode, std::uint8_t(0));
}

void TestMonitorBehaviours::monitorIsSilentWhileItRestarts()
{
    SimulatedMonitor monitor(loadModel("tursk.json"));
    RecordingSleeper clock;
    monitor.setClock(&clock);
    Host host(monitor, &clock);
    QVERIFY(host.get(0x10));
    QCOMPARE(host.command({0xC0, 0x00}), 0);
    // command() waits before it sends, so the clock still shows the moment at which the reset
    // arrived.
    const std::int64_t resetAt = clock.nowUs();
    // Eight seconds of nothing on either address, then the monitor answers.
    clock.advanceMs(7900);
    const Bytes frame = requestFrame({0x01, 0x10});
    // Sent without the host, whose pauses would move the clock. A restarting monitor does not
    // acknowledge its address, which is what -ENXIO stands for on I2C.
    QCOMPARE(monitor.i2cWrite(kDdc, frame.data(), frame.size()), -ENXIO);
    std::uint8_t edid[8];
    QCOMPARE(monitor.i2cRead(SimulatedMonitor::kEdidAddress7, edid, sizeof edid), -ENXIO);
    QVERIFY(monitor.silent());
    // Moves the clock to exactly 8000 ms after the reset, the first moment at which the monitor
    // must answer again.
    clock.advanceMs(8000 - (clock.nowUs() - resetAt) / 1000);
    QVERIFY(!monitor.silent());
    QCOMPARE(host.get(0x10), std::optional<unsigned>(80));
}

void TestMonitorBehaviours::readingsSettleAfterAGainOrFeedbackChange()
{
    SimulatedMonitor monitor(loadModel("tursk.json"));
    RecordingSleeper clock;
    monitor.setClock(&clock);
    Host host(monitor, &clock);
    // Steady before any change: the reading follows the gain.
    QCOMPARE(host.get(0x28E), std::optional<unsigned>(52000 / 64));
    // A second read is needed because an unsettled reading changes from one read to the next; two
    // equal ones show that it is steady. 52000 / 64 is 812 in whole numbers.
    QCOMPARE(host.get(0x28E), std::optional<unsigned>(52000 / 64));

    // The first pass changes the gain and the second the feedback setting 0x2A3. The gain stays at
    // 51200 in the second, so both settle at 800.
    for (std::uint16_t trigger : {std::uint16_t(0x27E), std::uint16_t(0x2A3)}) {
        const std::int64_t changedAt = clock.nowUs() + 50000; // the request of the set below
        host.set(trigger, trigger == 0x27E ? 51200 : 2);
        const auto first = host.get(0x28E);
        const auto second = host.get(0x28E);
        QVERIFY(first && second);
        QCOMPARE(std::abs(int(*first) - int(*second)), 80); // jumps by twice the swing
        // Set and two reads have brought the clock to 250 ms after the change; this moves it to
        // 3800. The next two requests go out at 3850 and 3950, both still inside the 4000 ms.
        clock.advanceMs(4000 - (clock.nowUs() - changedAt) / 1000 - 200);
        QVERIFY(host.get(0x28E) != host.get(0x28E)); // still moving just before
        clock.advanceMs(200);
        QCOMPARE(host.get(0x28E), std::optional<unsigned>(51200 / 64));
        QCOMPARE(host.get(0x28E), std::optional<unsigned>(51200 / 64));
    }
    // Without a clock the monitor is settled at once.
    SimulatedMonitor timeless(loadModel("tursk.json"));
    Host plain(timeless);
    plain.set(0x27E, 51200);
    // Both reads happen right after the change, yet must agree: without a clock there is no time
    // in which the reading could settle.
    QCOMPARE(plain.get(0x28E), plain.get(0x28E));
}

void TestMonitorBehaviours::readingsThatNeverSettle()
{
    SimulatedMonitor monitor(
        loadModel("tursk.json", R"({"behaviours": {"readingsSettle": {"never": true}}})"));
    RecordingSleeper clock;
    monitor.setClock(&clock);
    Host host(monitor, &clock);
    host.set(0x27F, 50000);
    // An hour is far beyond the 4000 ms of the model file, so a reading that still moves can't be
    // one that settles late.
    clock.advanceMs(3600 * 1000);
    QVERIFY(host.get(0x292) != host.get(0x292));
}

void TestMonitorBehaviours::colourProcessingReadsBusyAfterABatch_data()
{
    QTest::addColumn<QByteArray>("overrides");
    QTest::addColumn<bool>("stuck");
    QTest::newRow("finishes after 9 s") << QByteArray() << false;
    QTest::newRow("stuck") << QByteArray(R"({"behaviours": {"colourProcessing": {"stuck": true}}})")
                           << true;
}

void TestMonitorBehaviours::colourProcessingReadsBusyAfterABatch()
{
    QFETCH(QByteArray, overrides);
    QFETCH(bool, stuck);
    SimulatedMonitor monitor(loadModel("dastel.json", overrides));
    RecordingSleeper clock;
    monitor.setClock(&clock);
    Host host(monitor, &clock);
    QCOMPARE(host.get(0x1097), std::optional<unsigned>(0));
    // A setting outside the colour group must leave the status idle, or the host would wait after
    // changes that need no processing.
    host.set(0x105B, 1); // not a colour setting
    QCOMPARE(host.get(0x1097), std::optional<unsigned>(0));
    const std::int64_t batchAt = clock.nowUs() + 50000; // the request of the set below
    host.set(0x1055, 640); // a primary
    QCOMPARE(host.get(0x1097), std::optional<unsigned>(1));
    // The set and one read have used 150 ms since the batch, so the clock goes to 8900 and the
    // next request arrives at 8950, just before the end. The one after it arrives at 9150.
    clock.advanceMs(9000 - (clock.nowUs() - batchAt) / 1000 - 100);
    QCOMPARE(host.get(0x1097), std::optional<unsigned>(1));
    clock.advanceMs(100);
    QCOMPARE(host.get(0x1097), std::optional<unsigned>(stuck ? 1 : 0));
    // Ten minutes later nothing has changed: a finished batch does not turn busy again, and a
    // stuck one does not free itself.
    clock.advanceMs(600 * 1000);
    QCOMPARE(host.get(0x1097), std::optional<unsigned>(stuck ? 1 : 0));
}

void TestMonitorBehaviours::warmUpCountsDown()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dastel.json"));
    RecordingSleeper clock;
    // The clock does not start at 0 here, so a count taken from the clock's own zero would show
    // 115 and not 120.
    clock.advanceMs(5000);
    SimulatedMonitor monitor(loadModel("dastel.json"), path);
    monitor.setClock(&clock);
    Host host(monitor, &clock);
    // Counted from the first request the monitor met, in whole seconds left.
    QCOMPARE(host.get(0x10A2), std::optional<unsigned>(120));
    clock.advanceMs(30000);
    // The request arrives 30.1 s after the first one, with 89.9 s left, which reads as 90.
    QCOMPARE(host.get(0x10A2), std::optional<unsigned>(90));
    // Another program on the desk sees the same count.
    SimulatedMonitor other(loadModel("dastel.json"), path);
    other.setClock(&clock);
    Host second(other, &clock);
    QCOMPARE(second.get(0x10A2), std::optional<unsigned>(90));
    // By now more than 120 s have passed; the count stops at 0 and does not wrap round.
    clock.advanceMs(90 * 1000);
    QCOMPARE(host.get(0x10A2), std::optional<unsigned>(0));
    // Without a clock the backlight is warm.
    SimulatedMonitor timeless(loadModel("dastel.json"));
    QCOMPARE(Host(timeless).get(0x10A2), std::optional<unsigned>(0));
}

void TestMonitorBehaviours::modeSlotsKeepTheirOwnValues()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orvelmira.json"));
    {
        SimulatedMonitor monitor(loadModel("sefna-orvelmira.json"), path);
        Host host(monitor);
        // These values go into slot 1, the one a new monitor starts in; setting 0x1061 puts them
        // aside and brings up those of the slot chosen.
        host.set(0x10, 70);
        host.set(0x14, 5);
        host.set(0x1061, 2);
        QCOMPARE(host.get(0x10), std::optional<unsigned>(80)); // a fresh slot: defaults
        QCOMPARE(host.get(0x14), std::optional<unsigned>(11));
        host.set(0x10, 33);
        host.set(0x12, 44);
        host.set(0x1061, 3);
        host.set(0x10, 55);
        host.set(0x1061, 1);
        QCOMPARE(host.get(0x10), std::optional<unsigned>(70));
        QCOMPARE(host.get(0x14), std::optional<unsigned>(5));
        // Slot 1 had no value of its own written for 0x12, so the 44 set in slot 2 must not show
        // here.
        QCOMPARE(host.get(0x12), std::optional<unsigned>(50));
    }
    // The slots are kept in the state: another program finds them.
    SimulatedMonitor again(loadModel("sefna-orvelmira.json"), path);
    Host host(again);
    host.set(0x1061, 2);
    QCOMPARE(host.get(0x10), std::optional<unsigned>(33));
    QCOMPARE(host.get(0x12), std::optional<unsigned>(44));
    host.set(0x1061, 3);
    QCOMPARE(host.get(0x10), std::optional<unsigned>(55));
    // Codes outside the slots are the monitor's, whatever the slot.
    host.set(0x254, 1);
    host.set(0x1061, 1);
    QCOMPARE(host.get(0x254), std::optional<unsigned>(1));
}

void TestMonitorBehaviours::colourResetIsTheModelsOwn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("gain");
    QTest::addColumn<bool>("restored");
    QTest::newRow("Kalvo: gains 0x16") << "kalvo.json" << 0x16 << true;
    QTest::newRow("Tursk: gains 0x27E") << "tursk.json" << 0x27E << true;
    QTest::newRow("Dastel") << "dastel.json" << 0x18 << true;
    // This model takes the write to 0x08 but has no reset behind it, so the gain must stay at 17.
    QTest::newRow("KV-2420: no colour reset") << "kv-2420.json" << 0x16 << false;
}

void TestMonitorBehaviours::colourResetIsTheModelsOwn()
{
    QFETCH(QString, file);
    QFETCH(int, gain);
    QFETCH(bool, restored);
    SimulatedMonitor monitor(loadModel(file));
    Host host(monitor);
    // Taken from the monitor and not written in the table, so the test keeps working when a model
    // file gets other gains.
    const auto factory = host.get(std::uint16_t(gain));
    host.set(std::uint16_t(gain), 17);
    host.set(0x08, 1);
    QCOMPARE(host.get(std::uint16_t(gain)), restored ? factory : std::optional<unsigned>(17));
}

void TestMonitorBehaviours::derivedRegistersFollowTheState()
{
    // A lower maximum, to show a derived value held at it.
    SimulatedMonitor monitor(
        loadModel("dastel.json", R"({"vcp": [{"code": "0x242", "max": 2200}]})"));
    Host host(monitor);
    // 0x242 := 0x2B2 * 300 + 1500 on every read, read-only.
    QCOMPARE(host.get(0x242), std::optional<unsigned>(1 * 300 + 1500));
    // 2 * 300 + 1500 = 2100. The write of 5 that follows must have no effect, since the register
    // is worked out anew on every read.
    host.set(0x2B2, 2);
    QCOMPARE(host.get(0x242), std::optional<unsigned>(2100));
    host.set(0x242, 5);
    QCOMPARE(host.get(0x242), std::optional<unsigned>(2100));
    // Held at the code's maximum.
    host.set(0x2B2, 3);
    // 3 * 300 + 1500 would be 2400, above the maximum of 2200 set at the top.
    QCOMPARE(host.get(0x242), std::optional<unsigned>(2200));
    // A hook of the test computes a register from the state instead.
    monitor.setDerivedRegister(
        0x242, [](const MonitorState &s) { return std::uint16_t(s.vcp.at(0x10) + 1); });
    QCOMPARE(host.get(0x242), std::optional<unsigned>(81));
    // Taking the hook away brings back the model's own rule, including its limit.
    monitor.setDerivedRegister(0x242, nullptr);
    QCOMPARE(host.get(0x242), std::optional<unsigned>(2200));
}

void TestMonitorBehaviours::tableResetInReferenceModeBringsBackTheFactoryBlocks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("secondBlock");
    QTest::addColumn<int>("secondFactory");
    QTest::addColumn<int>("secondSize");
    QTest::addColumn<int>("serviceMode");
    // The second block differs in place and size between the two layouts. The last column is the
    // mode in which the model takes EEPROM writes; 0 is normal mode, enough for an unprotected
    // one.
    QTest::newRow("standard layout") << "dastel.json" << 0x8E40 << 0x8E90 << 16 << 0;
    QTest::newRow("4K2K layout") << "dastel-4k2k.json" << 0x8DE0 << 0x8E80 << 32 << 2;
}

void TestMonitorBehaviours::tableResetInReferenceModeBringsBackTheFactoryBlocks()
{
    QFETCH(QString, file);
    QFETCH(int, secondBlock);
    QFETCH(int, secondFactory);
    QFETCH(int, secondSize);
    QFETCH(int, serviceMode);
    SimulatedMonitor monitor(loadModel(file));
    Host host(monitor);
    // A user update: both blocks in use rewritten, their factory copies kept.
    host.serviceMode(std::uint8_t(serviceMode));
    for (int offset = 0; offset < 48; offset += 16)
        QCOMPARE(host.writeEeprom(0x8800 + offset, Bytes(16, 0x11)), 0);
    for (int offset = 0; offset < secondSize; offset += 16)
        QCOMPARE(host.writeEeprom(secondBlock + offset, Bytes(16, 0x22)), 0);
    // Leaves service mode before the resets, so the restore further down has to work although a
    // host could no longer write these blocks on the protected model.
    host.serviceMode(0);
    // The table was not touched, so this is its factory content, and it must be the same after
    // both resets.
    const Bytes table = host.readTable(0, 4);

    // Outside the reference mode the reset touches the table only.
    QCOMPARE(host.command({0xC2, 0x09}), 0);
    QCOMPARE(host.readEeprom(0x8800, 16), Bytes(16, 0x11));
    QCOMPARE(host.readEeprom(secondBlock, 16), Bytes(16, 0x22));

    // Chooses the reference mode, in which the same reset command also copies the factory blocks
    // back.
    host.set(0x1067, 3);
    QCOMPARE(host.command({0xC2, 0x09}), 0);
    // The first block has 48 bytes, read in three steps of 16; its factory copy lies 0x240 higher,
    // at 0x8A40.
    for (int offset = 0; offset < 48; offset += 16)
        QCOMPARE(host.readEeprom(0x8800 + offset, 16), host.readEeprom(0x8A40 + offset, 16));
    for (int offset = 0; offset < secondSize; offset += 16)
        QCOMPARE(host.readEeprom(secondBlock + offset, 16),
                 host.readEeprom(secondFactory + offset, 16));
    // Equal blocks alone would also be found if the user data had been copied over the factory
    // copy; this rules that out.
    QVERIFY(host.readEeprom(0x8800, 16) != Bytes(16, 0x11));
    QCOMPARE(host.readTable(0, 4), table);
    QVERIFY(monitor.notes().empty());
}

void TestMonitorBehaviours::faultsMatchChunkSizeCodeAndEepromRange()
{
    SimulatedMonitor monitor(loadModel("sefna.json"));
    Host host(monitor);
    QString error;
    QVERIFY2(monitor.faults().addFromJson(QJsonDocument::fromJson(
                                              R"([{"fault": "readback_mismatch", "times": "always",
                          "match": {"opcode": "0xC2", "sub": "0x05", "values": 16}},
                         {"fault": "unsupported", "times": "always", "match": {"vcp": "0x12"}},
                         {"fault": "write_failure", "times": "always",
                          "match": {"eeprom": [4096, 4099]}}])")
                                              .array(),
                                          &error),
             qPrintable(error));

    // A monitor that rejects 16-entry chunks and takes 4-entry ones.
    host.writeTable(0, std::vector<std::uint16_t>(16, 500));
    // 500 is 0x01F4. The fault changes the first entry to 0x01F5 and leaves the second, so a host
    // that verifies its chunk finds one wrong entry.
    QCOMPARE(host.readTable(0, 2), (Bytes {0xC3, 0x04, 0x01, 0xF5, 0x01, 0xF4}));
    host.writeTable(16, std::vector<std::uint16_t>(4, 500));
    // Four entries do not match the rule's count of 16, so they read back as written.
    QCOMPARE(host.readTable(16, 4), (Bytes {0xC3, 0x04, 1, 0xF4, 1, 0xF4, 1, 0xF4, 1, 0xF4}));

    // One code reads as unsupported and takes no value; the others answer.
    QCOMPARE(host.exchange({0x01, 0x12}), (Bytes {0x02, 0x01, 0x12, 0, 0, 0, 0, 0}));
    host.set(0x12, 10);
    QCOMPARE(monitor.state().vcp.at(0x12), std::uint16_t(50));
    QCOMPARE(host.get(0x10), std::optional<unsigned>(80));

    // EEPROM writes touching the range fail as transfers; the others are taken.
    QCOMPARE(host.writeEeprom(4090, Bytes(8, 1)), -EIO);
    QCOMPARE(host.writeEeprom(4100, Bytes(8, 1)), 0);
    QCOMPARE(host.readEeprom(4090, 2), (Bytes {0xFF, 0xFF}));
    QCOMPARE(host.readEeprom(4100, 2), (Bytes {1, 1}));
}

void TestMonitorBehaviours::replyReadTooSoonGivesNoReply()
{
    SimulatedMonitor monitor(loadModel("kalvo.json"));
    RecordingSleeper clock;
    monitor.setClock(&clock);
    QCOMPARE(send(monitor, {0x01, 0x10}), 0);
    // One millisecond short of the model's reply time of 40 ms.
    clock.advanceMs(39);
    Reply early = readReply(monitor, 8);
    QVERIFY(early.checksumOk);
    QCOMPARE(early.payload, Bytes {}); // the null message
    QCOMPARE(monitor.notes().size(), std::size_t(1));
    QVERIFY(monitor.notes().front().startsWith(QLatin1String("timing: reply read 39.0 ms")));
    clock.advanceMs(1);
    // Reading too early does not use up the reply: it is there in full 1 ms later, with maximum
    // 0x64 (100) and value 80, and no second note is added.
    QCOMPARE(readReply(monitor, 8).payload, (Bytes {0x02, 0x00, 0x10, 0x00, 0x00, 0x64, 0x00, 80}));
    QCOMPARE(monitor.notes().size(), std::size_t(1));
}

void TestMonitorBehaviours::requestTooSoonIsNotHeard_data()
{
    QTest::addColumn<Bytes>("first");
    QTest::addColumn<int>("gapMs");
    // The gap is the time the monitor needs after the first request before it hears another; both
    // kinds of save need five times as long as a set.
    QTest::newRow("after a set") << Bytes {0x03, 0x12, 0x00, 0x20} << 40;
    QTest::newRow("after a save") << Bytes {0x0C} << 200;
    QTest::newRow("after a gamma-table save") << Bytes {0xC2, 0x07} << 200;
}

void TestMonitorBehaviours::requestTooSoonIsNotHeard()
{
    QFETCH(Bytes, first);
    QFETCH(int, gapMs);
    SimulatedMonitor monitor(loadModel("vindel.json"));
    RecordingSleeper clock;
    monitor.setClock(&clock);
    QCOMPARE(send(monitor, first), 0);
    clock.advanceMs(gapMs - 1);
    // The transfer succeeds although the monitor ignores the request, so the old brightness of 80
    // and the note are the only signs.
    QCOMPARE(send(monitor, {0x03, 0x10, 0x00, 0x11}), 0);
    QCOMPARE(monitor.state().vcp.at(0x10), std::uint16_t(80));
    QCOMPARE(monitor.notes().size(), std::size_t(1));
    QVERIFY(monitor.notes().front().contains(QStringLiteral("needs %1.0 ms").arg(gapMs)));
    // Completes the gap counted from the first request. The second send is heard, so the request
    // that was ignored must not have started the gap again.
    clock.advanceMs(1);
    QCOMPARE(send(monitor, {0x03, 0x10, 0x00, 0x11}), 0);
    QCOMPARE(monitor.state().vcp.at(0x10), std::uint16_t(0x11));
}

void TestMonitorBehaviours::usbReportArrivesAfterTheReplyTime()
{
    SimulatedMonitor monitor(loadModel("dastel.json"));
    RecordingSleeper clock;
    monitor.setClock(&clock);
    const Bytes report = outputReport(0x6E, requestFrame({0x01, 0x10}));
    QCOMPARE(monitor.hidWrite(report.data(), report.size()), int(report.size()));
    const std::int64_t sentAt = clock.nowUs();
    // Gives the moment at which the next report is due, so a reader can move its clock there and
    // does not have to poll.
    QCOMPARE(monitor.hidNextReportUs(), std::optional<std::int64_t>(sentAt + 40000));
    std::uint8_t input[64] = {};
    clock.advanceMs(39);
    // hidRead() does not wait: before the report is due it returns 0 and leaves the clock alone.
    QCOMPARE(monitor.hidRead(input, sizeof input), 0);
    clock.advanceMs(1);
    QCOMPARE(monitor.hidRead(input, sizeof input), 64);
    // The reply's opcode stands at index 5 of the report, behind the leading bytes of the report
    // and the frame.
    QCOMPARE(input[5], std::uint8_t(0x02));
    // The report was taken by the read, so none is due any more.
    QVERIFY(!monitor.hidNextReportUs());
}

void TestMonitorBehaviours::twoProgramsShareOneConversation()
{
    // Two programs on one desk, one after the other, as command-line I2C tools
    // are: one writes the request, the next reads the reply.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("monitor.json"));
    RecordingSleeper clock;
    SimulatedMonitor writer(loadModel("kalvo.json"), path);
    // Two objects on one state file stand for the two programs; what they know of each other
    // passes through that file.
    SimulatedMonitor reader(loadModel("kalvo.json"), path);
    writer.setClock(&clock);
    reader.setClock(&clock);
    QCOMPARE(send(writer, {0x01, 0x12}), 0);
    clock.advanceMs(10);
    // The second program's request comes too soon after the first one's.
    QCOMPARE(send(reader, {0x03, 0x10, 0x00, 0x01}), 0);
    // The note lands with the program whose request came too soon, even though the exchange it
    // disturbed was the other one's.
    QCOMPARE(reader.notes().size(), std::size_t(1));
    // 10 + 30 ms make up the reply time of the first request. The ignored set of code 0x10 neither
    // restarted it nor replaced the reply that was waiting.
    clock.advanceMs(30);
    QCOMPARE(readReply(reader, 8).payload, (Bytes {0x02, 0x00, 0x12, 0x00, 0x00, 0x64, 0x00, 50}));
    // Read once: the first program finds nothing more.
    QCOMPARE(readReply(writer, 8).payload, Bytes {});
}

void TestMonitorBehaviours::timedEventsOfAnotherClockAreOver()
{
    // A state written on another clock (a real-time run, or another boot)
    // holds event times far ahead of this clock: they count as long past.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dastel.json"));
    RecordingSleeper realTime;
    // 30 days are 2,592,000,000 ms, more than a 32-bit int holds, hence the LL on the first
    // factor.
    realTime.advanceMs(86400LL * 1000 * 30);
    {
        SimulatedMonitor monitor(loadModel("dastel.json"), path);
        monitor.setClock(&realTime);
        Host(monitor, &realTime).set(0x1055, 600);
        QCOMPARE(Host(monitor, &realTime).get(0x1097), std::optional<unsigned>(1));
    }
    RecordingSleeper virtualTime;
    SimulatedMonitor monitor(loadModel("dastel.json"), path);
    monitor.setClock(&virtualTime);
    Host host(monitor, &virtualTime);
    // The stored end of the processing lies about 30 days ahead of this clock. Taken at its word,
    // it would keep the status busy for that long.
    QCOMPARE(host.get(0x1097), std::optional<unsigned>(0));
    QCOMPARE(host.get(0x10A2), std::optional<unsigned>(120)); // powered on anew on this clock
}

void TestMonitorBehaviours::lightStateReadsTheControlsOfTheModel_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("redGain");
    QTest::addColumn<int>("redMaximum");
    // The red gain has another code and another range on each model; the light state has to find
    // both through the model file.
    QTest::newRow("Kalvo: 0x16") << "kalvo.json" << 0x16 << 255;
    QTest::newRow("Tursk: 0x27E") << "tursk.json" << 0x27E << 65535;
}

void TestMonitorBehaviours::lightStateReadsTheControlsOfTheModel()
{
    QFETCH(QString, file);
    QFETCH(int, redGain);
    QFETCH(int, redMaximum);
    SimulatedMonitor monitor(loadModel(file));
    Host host(monitor);
    host.set(std::uint16_t(redGain), 123);
    host.set(0x10, 42);
    host.set(0x12, 43);
    host.set(0x268, 1);
    LightState light = monitor.lightState();
    // A value and its maximum are kept together, because 123 of 255 and 123 of 65535 are very
    // different amounts of light.
    QCOMPARE(light.gains[0].value, 123u);
    QCOMPARE(light.gains[0].maximum, unsigned(redMaximum));
    QCOMPARE(light.brightness.value, 42u);
    QCOMPARE(light.brightness.maximum, 100u);
    QCOMPARE(light.contrast.value, 43u);
    QCOMPARE(light.gammaMode, 1u);
    // In gamma mode 1 the table has no part in the picture; only mode 6, set below, brings it into
    // use.
    QVERIFY(!light.lutInUse);
    host.set(0x268, 6);
    host.writeTable(0, {9, 8, 7});
    // The light state is a copy taken at the call, so it has to be fetched again after the
    // changes.
    light = monitor.lightState();
    QVERIFY(light.lutInUse);
    // The three values went to addresses 0 to 2, the first entries of red in both models, so the
    // third one is entry 2 of channel 0.
    QCOMPARE(light.lut[0][2], std::uint16_t(7));
}

QTEST_GUILESS_MAIN(TestMonitorBehaviours)
#include "tst_monitor_behaviours.moc"
