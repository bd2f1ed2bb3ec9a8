// The desk: loading desk files, the two seams it stands in for, and the
// simulated monitors as the real transport and command layers see them.

#include "display/ddc/monapi2.h"
#include "display/ddc/sleeper.h"
#include "display/ddc/zov_factory_ddc_control.h"
#include "sim/monitor/simulated_desk.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace lumenvale::sim;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The folder ends in a slash because loadDesk appends the bare file name to it.
// LUMENVALE_SOURCE_DIR has to expand to a string literal, since it is joined to the next literal
// at compile time.
const QString kDesks = QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/desks/");
const QString kModels = QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models/");
constexpr unsigned long kSpeed = 10000;

// Records each requested wait instead of sleeping, so the command layer's pauses between polls and
// retries cost no test time.
class NoWaitSleeper : public lumenvale::Sleeper
{
public:
    void sleepMs(int ms) override { waits.push_back(ms); }
    std::vector<int> waits;
};

// Installs a desk behind both seams for one test and takes it away again,
// letting the interface table drop its USB handles first.
class Session
{
public:
    // The desk must not be null, because the body uses it at once; a failed loadDesk may not be
    // passed on. The logger captures this, so a Session has to stay where it was built.
    explicit Session(std::unique_ptr<SimulatedDesk> desk)
        : m_desk(std::move(desk))
    {
        m_desk->setTransferLogger([this](const SimulatedDesk::Transfer &t) {
            // Only outgoing bytes are kept: reads and empty writes would upset the request counts.
            // The bytes are copied because the list is examined long after the transfer is over.
            if (t.write && t.length > 0)
                writes.emplace_back(t.data, t.data + t.length);
        });
        lumenvale::setI2cDeviceAccess(m_desk.get());
        lumenvale::setHidAccess(m_desk.get());
        lumenvale::setSleeper(&sleeper);
    }
    ~Session()
    {
        // This enumeration still runs through the desk, so the table can close its handles on the
        // object that opened them. The seams are cleared only afterwards. They were given bare
        // pointers, which would dangle once m_desk is destroyed at the end of this destructor.
        g_CMONAPI2.EnumerateInterfaces(0, 0);
        lumenvale::setI2cDeviceAccess(nullptr);
        lumenvale::setHidAccess(nullptr);
        lumenvale::setSleeper(nullptr);
    }
    SimulatedDesk &desk() { return *m_desk; }

    // DDC/CI requests seen with this opcode, over I2C or inside HID reports.
    int requestsWithOpcode(std::uint8_t opcode) const
    {
        int n = 0;
        for (const Bytes &w : writes) {
            // A DDC/CI request on I2C starts with source 0x51 and a length byte, so the opcode is
            // at index 2. Four bytes is the shortest request: 0x51, 0x81, opcode, checksum.
            if (w.size() >= 4 && w[0] == 0x51 && w[2] == opcode)
                ++n;
            else if (w.size() >= 8 && w[0] == 0 && w[4] == 0x6E && w[5] == 0x51 && w[7] == opcode)
                ++n;
        }
        return n;
    }

    NoWaitSleeper sleeper;
    std::vector<Bytes> writes;

private:
    // Declared last and therefore destroyed first, so the list that the logger fills and the
    // sleeper both outlive the desk.
    std::unique_ptr<SimulatedDesk> m_desk;
};

// Prints the reason for a failed load, since the caller sees only a null pointer and its QVERIFY
// would not say which file or key was wrong.
std::unique_ptr<SimulatedDesk> loadDesk(const QString &name, const QString &stateDir)
{
    QString error;
    auto desk = SimulatedDesk::fromFile(kDesks + name, stateDir, &error);
    if (!desk)
        qWarning("%s", qPrintable(error));
    return desk;
}

// Builds a desk without a file of its own, with model names looked up in kModels. Text that is not
// valid JSON becomes an empty object here, so a typing slip in a test shows up as a desk error and
// not as a parse error.
std::unique_ptr<SimulatedDesk> deskFromText(const QByteArray &json, const QString &stateDir,
                                            QString *error)
{
    return SimulatedDesk::fromJson(QJsonDocument::fromJson(json).object(), kModels,
                                   QStringLiteral("test"), stateDir, error);
}

// An EDID block is valid when its 128 bytes add up to 0 modulo 256; the 8-bit sum wraps by itself,
// so a total of 0x3A00 counts as 0. The size must be a multiple of 128, because the inner loop
// reads whole blocks.
bool checksumsHold(const QByteArray &edid)
{
    for (int block = 0; block < edid.size(); block += 128) {
        std::uint8_t sum = 0;
        for (int i = block; i < block + 128; ++i)
            sum += std::uint8_t(edid[i]);
        if (sum != 0)
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each test makes its own temporary state folder, so values stored by one cannot reach
// another.
class TestSimulatedDesk : public QObject
{
    Q_OBJECT

private slots:
    void readyDesksLoad_data();
    void readyDesksLoad();
    void twinDeskHasByteIdenticalEdids();
    void deskErrors_data();
    void deskErrors();
    void stateFolderChoice();
    void i2cSeam();
    void hidSeam();
    void scanThroughTheInterfaceTable_data();
    void scanThroughTheInterfaceTable();
    void commandLayerReadsWhatTheModelHolds();
    void pagedSetWhileBusy_data();
    void pagedSetWhileBusy();
    void verifiedChunkRetriesAMismatch();
    void usbDrainDiscardsAStaleReply();
    void factoryCommandsAndAssetString();
    void valuesPersistAcrossDesks();
};

void TestSimulatedDesk::readyDesksLoad_data()
{
    QTest::addColumn<QString>("file");
    // Compared as a list, so the order counts too: for twin-edid.json bus 3 has to come before bus
    // 5.
    QTest::addColumn<QList<int>>("buses");
    QTest::addColumn<int>("usbMonitors");

    QTest::newRow("one-i2c") << QStringLiteral("one-i2c.json") << QList<int> {4} << 0;
    QTest::newRow("i2c-and-usb") << QStringLiteral("i2c-and-usb.json") << QList<int> {4} << 1;
    QTest::newRow("default") << QStringLiteral("default.json") << QList<int> {4} << 1;
    QTest::newRow("twin-edid") << QStringLiteral("twin-edid.json") << QList<int> {3, 5} << 0;
    QTest::newRow("four") << QStringLiteral("four.json") << QList<int> {2, 7} << 2;
}

void TestSimulatedDesk::readyDesksLoad()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, buses);
    QFETCH(int, usbMonitors);
    QTemporaryDir state;
    auto desk = loadDesk(file, state.path());
    QVERIFY(desk);
    const auto listed = desk->i2cBuses();
    QCOMPARE(QList<int>(listed.begin(), listed.end()), buses);
    int usb = 0;
    for (const auto &p : desk->placements()) {
        const MonitorModel &model = p.monitor->model();
        QVERIFY2(checksumsHold(model.edid), qPrintable(p.name));
        QVERIFY(!model.capabilities.isEmpty());
        QVERIFY(!p.output.isEmpty());
        // The model name in the EDID is the one the capability string gives.
        QVERIFY(model.edid.contains(model.name.toLatin1()));
        QVERIFY(model.capabilities.contains("model(" + model.name.toLatin1() + ")"));
        if (p.usb) {
            ++usb;
            QCOMPARE(p.usbVendorId, std::uint16_t(0x7C2B));
            QVERIFY(!p.monitor->serial().isEmpty()); // else the host would skip it
        }
        // The state file is named after the placement alone. Two placements of one name would
        // share a file, and a slash in the name would move it, which is why deskErrors expects
        // both to be refused.
        QCOMPARE(p.monitor->statePath(), state.filePath(p.name + QStringLiteral(".json")));
    }
    QCOMPARE(usb, usbMonitors);
}

void TestSimulatedDesk::twinDeskHasByteIdenticalEdids()
{
    QTemporaryDir state;
    auto twins = loadDesk(QStringLiteral("twin-edid.json"), state.path());
    QVERIFY(twins);
    // Equal bytes include the serial number, so a host can tell these two monitors apart only by
    // their bus. The scan test relies on this to get its duplicate mark.
    QCOMPARE(twins->monitorOnBus(3)->model().edid, twins->monitorOnBus(5)->model().edid);
    auto four = loadDesk(QStringLiteral("four.json"), state.path());
    QVERIFY(four);
    QVERIFY(four->monitorOnBus(2)->model().edid != four->monitorOnBus(7)->model().edid);
}

void TestSimulatedDesk::deskErrors_data()
{
    QTest::addColumn<QByteArray>("json");
    // Holds a fragment that the error text must contain, not the whole text, so the wording around
    // the offending key can change without breaking a row.
    QTest::addColumn<QString>("message");

    QTest::newRow("repeated bus") << QByteArray(R"({"monitors": [
        {"name": "a", "model": "kv-2420.json", "i2cBus": 3},
        {"name": "b", "model": "kv-2420.json", "i2cBus": 3}]})")
                                  << QStringLiteral("i2cBus");
    // One bus cannot be both an empty port and the place of a monitor, so the clash is caught
    // across the two lists as well as within the monitor list.
    QTest::newRow("bus of an empty port") << QByteArray(R"({"emptyI2cBuses": [3], "monitors": [
        {"name": "a", "model": "kv-2420.json", "i2cBus": 3}]})")
                                          << QStringLiteral("i2cBus");
    QTest::newRow("repeated name") << QByteArray(R"({"monitors": [
        {"name": "a", "model": "kv-2420.json", "i2cBus": 3},
        {"name": "a", "model": "kv-2420.json", "i2cBus": 4}]})")
                                   << QStringLiteral("name");
    // With this name the state path would be the folder plus "/../a.json", which lies outside the
    // state folder.
    QTest::newRow("name with a slash") << QByteArray(R"({"monitors": [
        {"name": "../a", "model": "kv-2420.json", "i2cBus": 3}]})")
                                       << QStringLiteral("name");
    QTest::newRow("missing model") << QByteArray(R"({"monitors": [
        {"name": "a", "model": "none.json", "i2cBus": 3}]})")
                                   << QStringLiteral("cannot read");
    // The message counts rules from 0, so the first entry of the faults list is "fault 0".
    QTest::newRow("bad fault") << QByteArray(R"({"monitors": [
        {"name": "a", "model": "kv-2420.json", "i2cBus": 3, "faults": [{"fault": "fire"}]}]})")
                               << QStringLiteral("fault 0");
    // A product id of 0 matches any product in enumerate, as hidSeam shows, so it cannot stand for
    // one particular monitor.
    QTest::newRow("USB without product id") << QByteArray(R"({"monitors": [
        {"name": "a", "model": "kv-2420.json", "usb": {"productId": 0}}]})")
                                            << QStringLiteral("product id");
}

void TestSimulatedDesk::deskErrors()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    QTemporaryDir state;
    QString error;
    QVERIFY(!deskFromText(json, state.path(), &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

// Checks where values are stored: a folder passed by the caller wins over the stateDir key in the
// desk file, and defaultStateDir builds a path from the desk name and the runtime folder.
void TestSimulatedDesk::stateFolderChoice()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("desks"));
    const QString deskPath = dir.filePath(QStringLiteral("desks/mine.json"));
    QFile file(deskPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The stateDir key is relative to the folder of the desk file: desks/../kept is expected back
    // as plain kept beside desks. The model is given with its folder, because no models lie next
    // to this temporary desk.
    file.write(QByteArray(R"({"stateDir": "../kept", "monitors": [
        {"name": "m", "model": ")")
               + kModels.toUtf8() + R"(kv-2420.json", "i2cBus": 1}]})");
    file.close();

    QString error;
    auto named = SimulatedDesk::fromFile(deskPath, QString(), &error);
    QVERIFY2(named, qPrintable(error));
    QCOMPARE(named->monitorOnBus(1)->statePath(), dir.filePath(QStringLiteral("kept/m.json")));
    auto overridden = SimulatedDesk::fromFile(deskPath, dir.filePath(QStringLiteral("o")), &error);
    QCOMPARE(overridden->monitorOnBus(1)->statePath(), dir.filePath(QStringLiteral("o/m.json")));

    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    QCOMPARE(SimulatedDesk::defaultStateDir(QStringLiteral("four")),
             dir.filePath(QStringLiteral("simdesk/four")));
    // A runtime folder that is set but does not exist must not be used; the choice falls back to a
    // folder under /tmp.
    qputenv("XDG_RUNTIME_DIR", "/nonexistent-runtime-dir");
    QVERIFY(
        SimulatedDesk::defaultStateDir(QStringLiteral("four")).startsWith(QLatin1String("/tmp/")));
    // The environment belongs to the whole process, so the made-up value is removed before later
    // tests run.
    qunsetenv("XDG_RUNTIME_DIR");
}

void TestSimulatedDesk::i2cSeam()
{
    QTemporaryDir state;
    QString error;
    auto desk = deskFromText(R"({"emptyI2cBuses": [0], "monitors": [
        {"name": "m", "model": "kv-2420.json", "i2cBus": 12}]})",
                             state.path(), &error);
    QVERIFY2(desk, qPrintable(error));
    const auto entries = desk->listDeviceDirectory();
    // The listing also holds names that are not I2C buses, as a real /dev does, so the host's own
    // filter has something to reject. The two i2c- entries counted next are bus 12 and the empty
    // bus 0.
    QVERIFY(std::find(entries.begin(), entries.end(), "null") != entries.end());
    QCOMPARE(std::count_if(entries.begin(), entries.end(),
                           [](const std::string &e) { return e.rfind("i2c-", 0) == 0; }),
             2);

    QCOMPARE(desk->openDevice("/dev/i2c-3"), -ENOENT);
    // The whole suffix has to be a number. A parser that stopped at the first letter would open
    // bus 12 here. Errors come back as negated errno values.
    QCOMPARE(desk->openDevice("/dev/i2c-12x"), -ENOENT);
    const int fd = desk->openDevice("/dev/i2c-12");
    const int empty = desk->openDevice("/dev/i2c-0");
    QVERIFY(fd >= 0 && empty >= 0 && fd != empty);
    std::uint8_t offset = 0;
    std::uint8_t header[8] = {};
    // An EDID read takes two transfers: a one-byte write to address 0x50 sets the offset, then a
    // read returns bytes from there. The first eight bytes are the fixed EDID header.
    QCOMPARE(desk->transfer(fd, 0x50, false, &offset, 1), 0);
    QCOMPARE(desk->transfer(fd, 0x50, true, header, 8), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(header), 8),
             QByteArray("\x00\xff\xff\xff\xff\xff\xff\x00", 8));
    // An empty port opens like any other bus; only the transfer shows that nothing acknowledges
    // the address.
    QCOMPARE(desk->transfer(empty, 0x50, false, &offset, 1), -ENXIO); // no monitor there
    QCOMPARE(desk->closeDevice(fd), 0);
    QCOMPARE(desk->transfer(fd, 0x50, true, header, 8), -EBADF);
    QCOMPARE(desk->closeDevice(fd), -EBADF);
}

void TestSimulatedDesk::hidSeam()
{
    QTemporaryDir state;
    auto desk = loadDesk(QStringLiteral("four.json"), state.path());
    QVERIFY(desk);
    QCOMPARE(desk->enumerate(0, 0).size(), std::size_t(2));
    // Zero is a wildcard for the vendor or the product id, so this and the call above both find
    // the two USB monitors of the desk.
    QCOMPARE(desk->enumerate(0x7C2B, 0).size(), std::size_t(2));
    QCOMPARE(desk->enumerate(0x1234, 0).size(), std::size_t(0));
    const auto one = desk->enumerate(0x7C2B, 0x2613);
    QCOMPARE(one.size(), std::size_t(1));
    QCOMPARE(one[0].serialNumber.value(), std::wstring(L"32B00903"));
    QCOMPARE(one[0].product.value(), std::wstring(L"KV-3210U"));
    QCOMPARE(one[0].manufacturer.value(), std::wstring(L"Kyv"));

    QVERIFY(!desk->openPath("/dev/hidraw0"));
    // Opening one path twice gives two separate handles. Closing the first must leave the second
    // usable, which the read on b below confirms.
    auto *a = desk->openPath(one[0].path);
    auto *b = desk->openPath(one[0].path);
    QVERIFY(a && b && a != b);
    QVERIFY(desk->ownsHandle(a));
    desk->close(a);
    QVERIFY(!desk->ownsHandle(a));
    std::uint8_t report[65] = {};
    QCOMPARE(desk->write(a, report, sizeof report), -1);
    // Zero means the wait ran out with no report, which is different from the -1 given for a
    // closed handle.
    QCOMPARE(desk->readTimeout(b, report, sizeof report, 45), 0); // nothing asked yet
    desk->close(b);
}

void TestSimulatedDesk::scanThroughTheInterfaceTable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("interfaces"); // type model serial duplicate

    QTest::newRow("i2c-and-usb") << QStringLiteral("i2c-and-usb.json")
                                 << QStringList {QStringLiteral("1 KV-2760 27A00123 0"),
                                                 QStringLiteral("9 KV-3210U 32B00456 0")};
    // Both twins report the same model and serial; the last field, 1 on the second entry, is the
    // only difference between them.
    QTest::newRow("twin-edid") << QStringLiteral("twin-edid.json")
                               << QStringList {QStringLiteral("1 KV-2420 24C00789 0"),
                                               QStringLiteral("1 KV-2420 24C00789 1")};
    QTest::newRow("four") << QStringLiteral("four.json")
                          << QStringList {QStringLiteral("1 KV-2760 27A00201 0"),
                                          QStringLiteral("1 KV-2420 24C00702 0"),
                                          // USB monitors in the order of the product list
                                          QStringLiteral("9 KV-2420 24C00904 0"),
                                          QStringLiteral("9 KV-3210U 32B00903 0")};
}

void TestSimulatedDesk::scanThroughTheInterfaceTable()
{
    QFETCH(QString, file);
    QFETCH(QStringList, interfaces);
    QTemporaryDir state;
    Session session(loadDesk(file, state.path()));
    QCOMPARE(g_CMONAPI2.EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0), 0);
    QStringList found;
    for (int i = 0; i < g_CMONAPI2.GetNumDisplayInterfaces(); ++i) {
        INTERFACE_INFO info {};
        info.size = sizeof info;
        QCOMPARE(g_CMONAPI2.GetDisplayInterfaceInfo(unsigned(i), &info), 0);
        const bool usb = info.transportType == kTransportUsb;
        // For USB the duplicate field is replaced by 0 before the comparison, so the rows make no
        // claim about its value there.
        found << QStringLiteral("%1 %2 %3 %4")
                     .arg(info.transportType)
                     .arg(QString::fromLatin1(info.modelName),
                          QString::fromLatin1(info.serialNumber))
                     .arg(usb ? 0 : info.duplicate);
        QCOMPARE(info.edidValid, std::uint8_t(1));
    }
    QCOMPARE(found, interfaces);
}

void TestSimulatedDesk::commandLayerReadsWhatTheModelHolds()
{
    QTemporaryDir state;
    Session session(loadDesk(QStringLiteral("i2c-and-usb.json"), state.path()));
    g_CMONAPI2.EnumerateInterfaces(0, 0);
    // Port numbers are positions in the interface table, so the enumeration has to come first. In
    // this desk the I2C monitor is port 0 and the USB monitor port 1, as the scan test shows.
    for (unsigned int port : {0u, 1u}) {
        Zov_factory_ddc_control control(port, kSpeed, 0);
        control.set_is_usb_connection(port == 1);
        const MonitorModel &model =
            (port == 0 ? session.desk().monitorOnBus(4)
                       : session.desk().monitor(QStringLiteral("kv3210u-usb")))
                ->model();
        std::vector<char> text(4096);
        QCOMPARE(control.GetCapabilityString(text.data(), unsigned(text.size())),
                 int(model.capabilities.size()));
        QCOMPARE(QByteArray(text.data()), model.capabilities);

        unsigned int current = 0, maximum = 0;
        unsigned char result = 0xFF, type = 0xFF;
        QCOMPARE(control.GetVCP(0x10, &current, &maximum, &result, &type), 0);
        QCOMPARE(current, 60u);
        QCOMPARE(maximum, 100u);
        QCOMPARE(result, std::uint8_t(0));
        // Codes above 0xFF carry a page in the high byte: 0x268 is code 0x68 on page 2 and travels
        // in the paged request, not in the standard one used for 0x10.
        QCOMPARE(control.GetVCP(0x268, &current, &maximum, &result, &type), 0);
        QCOMPARE(current, unsigned(model.vcp.at(0x268).value));
        QCOMPARE(maximum, unsigned(model.vcp.at(0x268).maximum));

        unsigned char status = 0;
        float h = 0, v = 0;
        QCOMPARE(control.GetTimingReport(&status, &h, &v), 0);
        // The model holds frequencies in hundredths and the host returns floats, so 6000 comes
        // back as about 60.0. Rounding after the multiplication removes the float error that a
        // plain cast could turn into 5999.
        QCOMPARE(qRound(h * 100), int(model.horizontalFrequency));
        QCOMPARE(qRound(v * 100), int(model.verticalFrequency));

        char asset[128] = {};
        QCOMPARE(control.GetAssetString(asset, sizeof asset), int(model.assetString.size()));
        QCOMPARE(QByteArray(asset), model.assetString);
    }
    unsigned char edid[256] = {};
    QCOMPARE(g_CMONAPI2.ReadEDID(0, edid), 0);
    // All 256 bytes are compared, so this passes only if the model on bus 4 has an EDID of two
    // full blocks.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(edid), 256),
             session.desk().monitorOnBus(4)->model().edid);
}

void TestSimulatedDesk::pagedSetWhileBusy_data()
{
    QTest::addColumn<bool>("usb");
    QTest::addColumn<int>("requests");
    // Over I2C the host polls for the late answer; over USB it asks again.
    QTest::newRow("I2C") << false << 1;
    QTest::newRow("USB") << true << 2;
}

void TestSimulatedDesk::pagedSetWhileBusy()
{
    QFETCH(bool, usb);
    QFETCH(int, requests);
    QTemporaryDir state;
    Session session(loadDesk(QStringLiteral("i2c-and-usb.json"), state.path()));
    SimulatedMonitor *monitor = usb ? session.desk().monitor(QStringLiteral("kv3210u-usb"))
                                    : session.desk().monitorOnBus(4);
    FaultRule busy;
    busy.kind = FaultKind::Busy;
    busy.match.opcode = 0xC8;
    // The reply is held back for two reads. The rule matches opcode 0xC8 alone, so the enumeration
    // and other requests do not use it up.
    busy.busyReads = 2;
    monitor->faults().add(busy);
    g_CMONAPI2.EnumerateInterfaces(0, 0);
    Zov_factory_ddc_control control(usb ? 1 : 0, kSpeed, 0);
    control.set_is_usb_connection(usb);
    unsigned int value = 6, maximum = 0;
    unsigned char result = 0xFF, type = 0xFF;
    // The value goes both ways: it carries the 6 to be set and returns what the monitor says it
    // stored. The state is checked as well, so a reply that merely echoed the request would not
    // pass.
    QCOMPARE(control.SetPagedVCP(0x268, &value, &maximum, &result, &type), 0);
    QCOMPARE(value, 6u);
    QCOMPARE(maximum, unsigned(monitor->model().vcp.at(0x268).maximum));
    QCOMPARE(monitor->state().vcp.at(0x268), std::uint16_t(6));
    QCOMPARE(session.requestsWithOpcode(0xC8), requests);
}

void TestSimulatedDesk::verifiedChunkRetriesAMismatch()
{
    QTemporaryDir state;
    Session session(loadDesk(QStringLiteral("one-i2c.json"), state.path()));
    SimulatedMonitor *monitor = session.desk().monitorOnBus(4);
    FaultRule mismatch;
    mismatch.kind = FaultKind::ReadbackMismatch;
    mismatch.match.opcode = 0xC2;
    // Sub-command 0x05 is the table write, so the fault spoils the stored data and the read-back
    // is honest. Both directions use opcode 0xC2, which is why the count below includes reads and
    // writes.
    mismatch.match.sub = 0x05;
    monitor->faults().add(mismatch);
    g_CMONAPI2.EnumerateInterfaces(0, 0);
    Zov_factory_ddc_control control(0, kSpeed, 0);
    std::uint32_t values[16];
    // The values run from 0x0400 to 0x0400 + 0x0123 * 15 = 0x150D, all different and within 16
    // bits, so a shifted or swapped entry cannot pass unnoticed.
    for (std::uint32_t i = 0; i < 16; ++i)
        values[i] = 0x0400 + 0x0123 * i;
    QCOMPARE(control.GammaTableWriteChunkVerifyAndRetry(values, 0x400, 16, 10), 0);
    QCOMPARE(session.requestsWithOpcode(0xC2), 4); // write, read back, write, read back
    for (std::size_t i = 0; i < 16; ++i)
        QCOMPARE(std::uint32_t(monitor->state().gammaTable[0x400 + i]), values[i]);
}

void TestSimulatedDesk::usbDrainDiscardsAStaleReply()
{
    QTemporaryDir state;
    Session session(loadDesk(QStringLiteral("i2c-and-usb.json"), state.path()));
    SimulatedMonitor *monitor = session.desk().monitor(QStringLiteral("kv3210u-usb"));
    FaultRule stale;
    stale.kind = FaultKind::StaleReply;
    stale.match.vcp = 0x12;
    monitor->faults().add(stale);
    g_CMONAPI2.EnumerateInterfaces(0, 0);
    Zov_factory_ddc_control control(1, kSpeed, 0);
    control.set_is_usb_connection(true);
    unsigned int current = 0, maximum = 0;
    unsigned char result = 0, type = 0;
    QCOMPARE(control.GetVCP(0x12, &current, &maximum, &result, &type), 0);
    QCOMPARE(current, 50u);
    // The late contrast reply is drained, not taken for the brightness reply.
    QCOMPARE(control.GetVCP(0x10, &current, &maximum, &result, &type), 0);
    // Contrast is 50 and brightness 60, so the value alone tells which reply was taken; a leftover
    // contrast reply would give 50 here.
    QCOMPARE(current, 60u);
    QVERIFY(!monitor->hidInputPending());
}

void TestSimulatedDesk::factoryCommandsAndAssetString()
{
    QTemporaryDir state;
    Session session(loadDesk(QStringLiteral("one-i2c.json"), state.path()));
    SimulatedMonitor *monitor = session.desk().monitorOnBus(4);
    g_CMONAPI2.EnumerateInterfaces(0, 0);
    Zov_factory_ddc_control control(0, kSpeed, 0);

    unsigned char data[70];
    // The bytes run from 0 to 207 without repeating. In chunks of 32, the 70 bytes split into 32,
    // 32 and 6, the last at 0x0BEA + 64 = 0x0C2A.
    for (int i = 0; i < 70; ++i)
        data[i] = std::uint8_t(i * 3);
    QCOMPARE(control.WriteEEPROM(data, 0x0BEA, sizeof data), 0);
    unsigned char back[70] = {};
    QCOMPARE(control.ReadEEPROM(back, 0x0BEA, sizeof back), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(back), 70),
             QByteArray(reinterpret_cast<char *>(data), 70));
    // The monitor's memory is examined directly too; otherwise a wrong address used by both the
    // write and the read would cancel out.
    QCOMPARE(monitor->state().eeprom.mid(0x0BEA, 70),
             QByteArray(reinterpret_cast<char *>(data), 70));

    unsigned char mode = 1;
    QCOMPARE(control.ModeChangeRequest(&mode), 0);
    QCOMPARE(mode, std::uint8_t(1));
    QCOMPARE(monitor->state().serviceMode, std::uint8_t(1));

    char asset[64] = {};
    // The text is 49 characters long and the rest of the array stays zero. All 64 bytes are handed
    // over, yet reading back gives 49, because the string ends at its first zero.
    std::memcpy(asset, "Proof room, desk 3, left of the window, east wall", 49);
    QCOMPARE(control.SetAssetString(asset, 64), 0);
    char read[128] = {};
    QCOMPARE(control.GetAssetString(read, sizeof read), 49);
    QCOMPARE(QByteArray(read), QByteArray(asset));

    char name[14] = "Soft_proof";
    QCOMPARE(control.set_picture_mode_programmable_name(3, name), 0);
    char readName[14] = {};
    QCOMPARE(control.get_picture_mode_programmable_name(3, readName), 0);
    // The name comes back with the underscore turned into a space and padded to 13 characters: 10
    // of text and 3 spaces. The fourteenth byte of the array ends the string.
    QCOMPARE(QByteArray(readName), QByteArray("Soft proof   "));
}

void TestSimulatedDesk::valuesPersistAcrossDesks()
{
    QTemporaryDir state;
    {
        // The inner block ends this session before the next one starts. The seams are shared by
        // the whole process, so with overlapping sessions the first destructor would clear the
        // pointers the second had installed.
        Session session(loadDesk(QStringLiteral("i2c-and-usb.json"), state.path()));
        g_CMONAPI2.EnumerateInterfaces(0, 0);
        Zov_factory_ddc_control usb(1, kSpeed, 0);
        usb.set_is_usb_connection(true);
        QCOMPARE(usb.SetVCP(0x2B3, 222), 0);
        Zov_factory_ddc_control i2c(0, kSpeed, 0);
        QCOMPARE(i2c.SetVCP(0x16, 91), 0);
    }
    // A desk with the same state folder, as in the next program run.
    Session session(loadDesk(QStringLiteral("i2c-and-usb.json"), state.path()));
    // The table has to be built again for the new desk before ports 0 and 1 refer to its monitors.
    g_CMONAPI2.EnumerateInterfaces(0, 0);
    unsigned int current = 0, maximum = 0;
    unsigned char result = 0, type = 0;
    Zov_factory_ddc_control usb(1, kSpeed, 0);
    usb.set_is_usb_connection(true);
    QCOMPARE(usb.GetVCP(0x2B3, &current, &maximum, &result, &type), 0);
    QCOMPARE(current, 222u);
    Zov_factory_ddc_control i2c(0, kSpeed, 0);
    QCOMPARE(i2c.GetVCP(0x16, &current, &maximum, &result, &type), 0);
    QCOMPARE(current, 91u);
}

// Starts the tests without a GUI application. The generated file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSimulatedDesk)
#include "tst_simulated_desk.moc"
