// The program's transport against monitors that keep DDC/CI time, on the
// virtual clock of a recording sleeper: the waits the transport makes are
// long enough for every exchange over I2C and USB, shortened waits are
// noticed, a USB read waits on the desk clock for the report on its way, and
// the desk passes its clock and a desk file's model overrides to its monitors.

#include "monitor_frames.h"

#include "display/ddc/monapi2.h"
#include "display/ddc/zov_factory_ddc_control.h"
#include "sim/monitor/recording_sleeper.h"
#include "sim/monitor/simulated_desk.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

using namespace lumenvale;
using namespace lumenvale::sim;

namespace {

using simtest::kModels;
using simtest::loadModel;
// The tests take the I2C monitor for port 0 and the USB monitor for port 1, the order in which
// init() adds them; a change there needs a change here.
constexpr unsigned kI2cPort = 0;
constexpr unsigned kUsbPort = 1;

// Moves the clock on by only part of every wait the program asks for.
class ShortSleeper : public RecordingSleeper
{
public:
    // Multiplies before it divides, so a fraction is dropped once: 50 becomes 30, and 1 becomes 0.
    void sleepMs(int ms) override { RecordingSleeper::sleepMs(ms * 3 / 5); }
};

// Selects the exchange that run() makes. A new value needs a case there and a row in
// transportWaitsAreLongEnough_data().
enum class Operation {
    GetVcp,
    SetPagedVcp,
    CapabilityString,
    AssetString,
    GammaChunk,
    Eeprom,
    SaveThenGet,
    TimingReport,
};

} // namespace

// Lets addColumn and QFETCH carry the enum. The macro specialises a global template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

class TestDeskClock : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row too, so nothing that one row writes
    // to a monitor reaches the next.
    void init();
    void cleanup();

    void transportWaitsAreLongEnough_data();
    void transportWaitsAreLongEnough();
    void shortenedWaitsAreNoticed();
    void usbReadWaitsOnTheDeskClock();
    void monitorsAddedLaterTakeTheDeskClock();
    void deskFileOverridesTheModel();

private:
    SimulatedMonitor &monitorOn(unsigned port) { return port == kI2cPort ? *m_i2c : *m_usb; }
    // Returns 0 when the exchange worked and leaves its outcome as text in *what, for comparison
    // with the expected column.
    int run(Operation operation, Zov_factory_ddc_control &ddc, QString *what);

    std::unique_ptr<SimulatedDesk> m_desk;
    // Both pointers refer to monitors owned by m_desk and dangle once cleanup() has reset it,
    // until the next init() sets them again.
    SimulatedMonitor *m_i2c = nullptr;
    SimulatedMonitor *m_usb = nullptr;
};

void TestDeskClock::init()
{
    m_desk = std::make_unique<SimulatedDesk>();
    m_i2c = &m_desk->addI2cMonitor(4, loadModel("kv-2760.json"), "left");
    m_usb = &m_desk->addUsbMonitor(0x2601, loadModel("dastel.json"), "right", QString(),
                                   QStringLiteral("48A00077"));
    // From here on the program's I2C and HID traffic goes to the desk, so cleanup() has to
    // withdraw both before the desk is destroyed.
    setI2cDeviceAccess(m_desk.get());
    setHidAccess(m_desk.get());
}

void TestDeskClock::cleanup()
{
    {
        // The enumeration has to run while the desk is still installed, and under a recording
        // sleeper so that a wait in it costs no real time.
        RecordingSleeper clock;
        RecordingSleeper::Scope scope(clock, m_desk.get());
        (void)g_CMONAPI2.EnumerateInterfaces(0, 0); // drops the USB handles
    }
    setI2cDeviceAccess(nullptr);
    setHidAccess(nullptr);
    m_desk.reset();
}

int TestDeskClock::run(Operation operation, Zov_factory_ddc_control &ddc, QString *what)
{
    unsigned current = 0, maximum = 0;
    unsigned char result = 0, type = 0;
    switch (operation) {
    case Operation::GetVcp: {
        const int rc = ddc.GetVCP(0x12, &current, &maximum, &result, &type);
        *what = QString::number(current);
        return rc;
    }
    case Operation::SetPagedVcp: {
        unsigned value = 6;
        // The value goes in by address and is reported as it stands after the call; the rows
        // expect it still to be 6.
        const int rc = ddc.SetPagedVCP(0x268, &value, &maximum, &result, &type);
        *what = QString::number(value);
        return rc;
    }
    case Operation::CapabilityString: {
        char text[2048];
        // A positive result is a success here and is turned into 0 below. The number is put in the
        // outcome, but the rows leave it unchecked.
        const int rc = ddc.GetCapabilityString(text, sizeof text);
        *what = QString::number(rc);
        return rc > 0 ? 0 : rc;
    }
    case Operation::AssetString: {
        char written[64] = "Desk clock asset string, more than one block";
        // The text has 44 characters and the rest of the 64 bytes are zero. All 64 are handed
        // over, so the transport has to split the write.
        int rc = ddc.SetAssetString(written, 64);
        char text[128] = {};
        if (rc == 0)
            rc = ddc.GetAssetString(text, sizeof text);
        *what = QString::fromLatin1(text);
        return rc > 0 ? 0 : rc;
    }
    case Operation::GammaChunk: {
        std::uint32_t values[16];
        for (unsigned i = 0; i < 16; ++i)
            values[i] = 100 + i;
        const int rc = ddc.GammaTableWriteChunkVerifyAndRetry(values, 16, 16, 0);
        *what = QString::number(rc);
        return rc;
    }
    case Operation::Eeprom: {
        unsigned char bytes[40];
        // The values run from 0 to 117 without wrapping, so all 40 bytes differ and a chunk stored
        // at the wrong offset shows up as "different".
        for (unsigned i = 0; i < sizeof bytes; ++i)
            bytes[i] = static_cast<unsigned char>(i * 3);
        int rc = ddc.WriteEEPROM(bytes, 0x0400, sizeof bytes);
        unsigned char back[40] = {};
        if (rc == 0)
            rc = ddc.ReadEEPROM(back, 0x0400, sizeof back);
        *what = std::memcmp(bytes, back, sizeof bytes) == 0 ? QStringLiteral("same")
                                                            : QStringLiteral("different");
        return rc;
    }
    case Operation::SaveThenGet: {
        // The read follows the save directly, so the pause a monitor needs after saving has to
        // come from the transport itself.
        int rc = ddc.SaveCurrentSettings();
        if (rc == 0)
            rc = ddc.GetVCP(0x10, &current, &maximum, &result, &type);
        *what = QString::number(current);
        return rc;
    }
    case Operation::TimingReport: {
        unsigned char status = 0;
        float h = 0, v = 0;
        const int rc = ddc.GetTimingReport(&status, &h, &v);
        *what = QString::number(status);
        return rc;
    }
    }
    // Reached for a value outside the enum. With no default label, a compiler can warn about an
    // enumerator that has no case.
    return -1;
}

void TestDeskClock::transportWaitsAreLongEnough_data()
{
    QTest::addColumn<unsigned>("port");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("expected");

    // The two expected texts are separate because the ports hold different models: after a save,
    // code 0x10 reads 60 on one and 80 on the other. An empty text means that the outcome is not
    // compared.
    const struct
    {
        const char *name;
        Operation operation;
        const char *i2c;
        const char *usb;
    } rows[] = {
        {"get VCP", Operation::GetVcp, "50", "50"},
        {"set paged VCP", Operation::SetPagedVcp, "6", "6"},
        {"capability string", Operation::CapabilityString, "", ""},
        {"asset string in blocks", Operation::AssetString,
         "Desk clock asset string, more than one block",
         "Desk clock asset string, more than one block"},
        {"verified gamma chunk", Operation::GammaChunk, "0", "0"},
        {"EEPROM in chunks", Operation::Eeprom, "same", "same"},
        {"save, then get", Operation::SaveThenGet, "60", "80"},
        {"timing report", Operation::TimingReport, "3", "3"},
    };
    for (const auto &row : rows) {
        QTest::addRow("I2C, %s", row.name) << kI2cPort << row.operation << QString(row.i2c);
        QTest::addRow("USB, %s", row.name) << kUsbPort << row.operation << QString(row.usb);
    }
}

void TestDeskClock::transportWaitsAreLongEnough()
{
    QFETCH(unsigned, port);
    QFETCH(Operation, operation);
    QFETCH(QString, expected);
    RecordingSleeper clock;
    // While the scope lives, the program's waits and the desk's monitors run on the same clock, so
    // the monitors can measure the waits.
    RecordingSleeper::Scope scope(clock, m_desk.get());
    QCOMPARE(g_CMONAPI2.EnumerateInterfaces(0, 0), 0);
    QCOMPARE(g_CMONAPI2.GetNumDisplayInterfaces(), 2);
    Zov_factory_ddc_control ddc(port, 10000, 0);
    ddc.set_is_usb_connection(port == kUsbPort);

    QString what;
    QCOMPARE(run(operation, ddc, &what), 0);
    if (!expected.isEmpty())
        QCOMPARE(what, expected);
    // Without this check, a transport that waited elsewhere than on this clock, or not at all,
    // could go unnoticed.
    QVERIFY(clock.totalWaitMs() > 0);
    const auto &notes = monitorOn(port).notes();
    // The message can be evaluated even when the check passes, so front() must not be called on an
    // empty list.
    QVERIFY2(notes.empty(), qPrintable(notes.empty() ? QString() : notes.front()));
}

void TestDeskClock::shortenedWaitsAreNoticed()
{
    ShortSleeper clock;
    RecordingSleeper::Scope scope(clock, m_desk.get());
    QCOMPARE(g_CMONAPI2.EnumerateInterfaces(0, 0), 0);
    Zov_factory_ddc_control ddc(kI2cPort, 10000, 0);
    unsigned current = 0, maximum = 0;
    unsigned char result = 0, type = 0;
    // 30 ms of the 50 before the reply is read: the monitor has nothing yet.
    (void)ddc.GetVCP(0x10, &current, &maximum, &result, &type);
    // The result of the read is left aside, since what counts is that the monitor noted the early
    // read. front() is the first note, so later ones do not matter.
    QVERIFY(!m_i2c->notes().empty());
    QVERIFY(m_i2c->notes().front().startsWith(QLatin1String("timing: reply read 30.0 ms")));
}

void TestDeskClock::usbReadWaitsOnTheDeskClock()
{
    RecordingSleeper clock;
    RecordingSleeper::Scope scope(clock, m_desk.get());
    // Talks to the desk's HID side directly, without the transport, so that the time passing on
    // the clock comes from the reads alone.
    const auto entries = m_desk->enumerate(0x7C2B, 0x2601);
    QCOMPARE(entries.size(), std::size_t(1));
    HidAccess::Handle handle = m_desk->openPath(entries.front().path);
    QVERIFY(handle);
    // A timing report request: its answer is on its way for 40 ms.
    std::uint8_t report[65] = {0x00, 0x01, 0x00, 0x06, 0x6E, 0x51, 0x81, 0x07};
    // The inner checksum, 0xB9, covers the four bytes before it. It must be set first, because the
    // outer one below takes it in and comes to 0x06.
    report[8] = 0x6E ^ 0x51 ^ 0x81 ^ 0x07;
    report[9] = 0x6E ^ 0x06 ^ 0x51 ^ 0x81 ^ 0x07 ^ report[8];
    QCOMPARE(m_desk->write(handle, report, sizeof report), int(sizeof report));
    std::uint8_t input[256];
    // The time-out ends 35 ms before the answer is due, so the read gives 0 bytes and moves the
    // clock on by its full 5 ms.
    QCOMPARE(m_desk->readTimeout(handle, input, sizeof input, 5), 0);
    QCOMPARE(clock.devicePassedUs(), std::int64_t(5000));
    // Returns when the report arrives, not when the time-out ends: 35 of the 45 ms pass, which
    // brings the total to 40 ms.
    QVERIFY(m_desk->readTimeout(handle, input, sizeof input, 45) > 3);
    QCOMPARE(input[5], std::uint8_t(0x4E));
    QCOMPARE(clock.devicePassedUs(), std::int64_t(40000));
    // Nothing more comes: the whole time-out passes.
    QCOMPARE(m_desk->readTimeout(handle, input, sizeof input, 45), 0);
    QCOMPARE(clock.devicePassedUs(), std::int64_t(85000));
    QVERIFY(clock.waits().empty()); // none of it was a wait of the program

    // A stale reply comes only after the first read has timed out.
    FaultRule stale;
    stale.kind = FaultKind::StaleReply;
    m_usb->faults().add(stale);
    // Time moved on by the test itself does not count as passed by the device, which is why the
    // total further down is 85 + 45 = 130 ms despite these two steps of 50 ms.
    clock.advanceMs(50);
    QCOMPARE(m_desk->write(handle, report, sizeof report), int(sizeof report));
    clock.advanceMs(50);
    QCOMPARE(m_desk->readTimeout(handle, input, sizeof input, 45), 0);
    QCOMPARE(clock.devicePassedUs(), std::int64_t(130000));
    QVERIFY(m_desk->readTimeout(handle, input, sizeof input, 5) > 3);
    QCOMPARE(input[5], std::uint8_t(0x4E));
    // This handle was opened by the test, not by the program, so the test has to close it.
    m_desk->close(handle);
}

void TestDeskClock::monitorsAddedLaterTakeTheDeskClock()
{
    RecordingSleeper clock;
    m_desk->setClock(&clock);
    // Adding a monitor must leave references to the earlier ones valid, since m_i2c is used again
    // below.
    SimulatedMonitor &later = m_desk->addI2cMonitor(7, loadModel("kalvo.json"), "later");
    // QCOMPARE wants both sides of one type, hence the cast to the base class.
    QCOMPARE(later.clock(), static_cast<DeskClock *>(&clock));
    QCOMPARE(m_i2c->clock(), static_cast<DeskClock *>(&clock));
    // The clock is a local that dies before the desk does, so it has to be taken away first.
    m_desk->setClock(nullptr);
    QCOMPARE(later.clock(), nullptr);
}

void TestDeskClock::deskFileOverridesTheModel()
{
    QTemporaryDir dir;
    // Both monitors use the same model file, so the second one shows that overrides stay with the
    // entry that gives them.
    const QByteArray desk = R"({"monitors": [
        {"name": "never", "model": "tursk.json", "i2cBus": 3,
         "overrides": {"behaviours": {"readingsSettle": {"never": true}},
                       "ddc": {"replyMs": 20}, "mpuReset": {"restartMs": 0}}},
        {"name": "plain", "model": "tursk.json", "i2cBus": 5}]})";
    QString error;
    auto loaded = SimulatedDesk::fromJson(QJsonDocument::fromJson(desk).object(), kModels,
                                          QStringLiteral("test"), dir.path(), &error);
    QVERIFY2(loaded, qPrintable(error));
    const MonitorModel &overridden = loaded->monitor(QStringLiteral("never"))->model();
    QCOMPARE(overridden.behaviours.settles.size(), std::size_t(1));
    QVERIFY(overridden.behaviours.settles.front().never);
    QCOMPARE(overridden.behaviours.settles.front().ms, 4000); // the rest of the entry stays
    QCOMPARE(overridden.ddc.replyMs, 20);
    QCOMPARE(overridden.restartMs, 0);
    const MonitorModel &plain = loaded->monitor(QStringLiteral("plain"))->model();
    QVERIFY(!plain.behaviours.settles.front().never);
    QCOMPARE(plain.restartMs, 8000);
}

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestDeskClock)
#include "tst_desk_clock.moc"
