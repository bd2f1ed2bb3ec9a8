// The whole DDC/CI stack against simulated monitors: interface scan, VCP,
// capability string, tables, asset string and memory over I2C and the USB
// link, and recovery from injected faults, with the real retry schedules
// run on a recording clock.

#include "ddc_test_fakes.h"

#include "display/ddc/monapi2.h"
#include "display/ddc/zov_factory_ddc_control.h"
#include "sim/monitor/simulated_desk.h"

#include <QTest>

using namespace lumenvale;
using namespace lumenvale::sim;
using namespace ddctest;

namespace {

// Kept as an array, not a pointer, so that sizeof minus the terminator gives the length expected
// from GetCapabilityString().
const char kCapabilities[] =
    "(prot(monitor)type(lcd)model(KV2760)cmds(01 02 03 07 0C E3 F3)"
    "vcp(02 04 05 08 10 12 14(05 06 08 0B) 16 18 1A 60(0F 10 11) D6(01 04) FF)"
    "mccs_ver(2.2)asset_eep(40)mpu_ver(1.07))";

MonitorModel testModel(const char *name)
{
    // Both monitors are built from this model, so the values set here are the ones the tests below
    // expect back from either link.
    MonitorModel model;
    model.name = name;
    const Bytes edid = makeEdid(name, "27A00123");
    model.edid = QByteArray(reinterpret_cast<const char *>(edid.data()), qsizetype(edid.size()));
    model.capabilities = kCapabilities;
    // The first two numbers are the current value and the maximum. vcpRoundTrip() overwrites the
    // first and expects the second, 100 here and 0x03FF for 0x268, to be reported unchanged.
    model.vcp[0x10] = {50, 100, 0, false};
    model.vcp[0x12] = {70, 100, 0, false};
    model.vcp[0x268] = {0x0200, 0x03FF, 0, false};
    model.usbManufacturer = "Kyv";
    model.usbProduct = "KV-3210U";
    model.usbProductId = 0x2601;
    // The explicit length is needed because the second byte is NUL: without it the array would
    // hold one byte, and GetApplicationTestReport() is expected to return 2.
    model.applicationTest = QByteArray("\x02\x00", 2);
    model.modeNumber = 5;
    return model;
}

} // namespace

class TestDdcSimMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void scanFindsBothLinks();
    void vcpRoundTrip_data();
    void vcpRoundTrip();
    void capabilityString_data();
    void capabilityString();
    void busyMonitorIsPolled();
    void nullRepliesOnly();
    void gammaChunkRecoversFromMismatch();
    void assetStringAndMemory_data();
    void assetStringAndMemory();
    void reportsAndRecordsRoundTrip_data();
    void reportsAndRecordsRoundTrip();

private:
    // Plain pointers to monitors that the desk hands out by reference; the tests use them to
    // inject faults and to look at the monitor's own state.
    SimulatedMonitor *m_i2cMonitor = nullptr;
    SimulatedMonitor *m_usbMonitor = nullptr;
    std::unique_ptr<SimulatedDesk> m_desk;
    // Records the requested waits, which lets tests check the retry schedule. It is registered
    // globally by address, so cleanupTestCase() must unregister it before this object goes.
    RecordingSleeper m_clock;
};

void TestDdcSimMonitor::initTestCase()
{
    // The desk must be populated and all three hooks installed before the scan. The scan order
    // fixes the port numbers used in the whole class: 0 is the empty bus, 1 the I2C monitor, 2 the
    // USB monitor.
    m_desk = std::make_unique<SimulatedDesk>();
    m_desk->addEmptyI2cBus(1);
    m_i2cMonitor = &m_desk->addI2cMonitor(4, testModel("KV-2760"), "kv2760");
    m_usbMonitor =
        &m_desk->addUsbMonitor(0x2601, testModel("KV-3210U"), "kv3210u", QString(), "32B00456");
    setI2cDeviceAccess(m_desk.get());
    setHidAccess(m_desk.get());
    setSleeper(&m_clock);
    QCOMPARE(g_CMONAPI2.EnumerateInterfaces(CMONAPI2::kEnumerateReadEdid, 0), 0);
}

void TestDdcSimMonitor::cleanupTestCase()
{
    // Close the USB handles through the desk before it goes.
    (void)g_CMONAPI2.usbTransport().Enumerate();
    // The hooks hold addresses of members of this object, while g_CMONAPI2 is global, so they are
    // reset to avoid dangling pointers.
    setI2cDeviceAccess(nullptr);
    setHidAccess(nullptr);
    setSleeper(nullptr);
}

// QTest calls this before every test function and data row. Clearing the faults keeps a kAlways
// rule from reaching the next test, and clearing the waits lets a test index them from 0. Values
// written to the monitors are not reset.
void TestDdcSimMonitor::init()
{
    m_clock.waits.clear();
    m_i2cMonitor->faults().clear();
    m_usbMonitor->faults().clear();
}

void TestDdcSimMonitor::scanFindsBothLinks()
{
    QCOMPARE(g_CMONAPI2.GetNumDisplayInterfaces(), 3);
    INTERFACE_INFO info {};
    info.size = sizeof info;
    QCOMPARE(g_CMONAPI2.GetDisplayInterfaceInfo(0, &info), 0);
    QCOMPARE(info.transportType, kTransportI2c);
    QCOMPARE(info.edidValid, 0); // the empty bus

    QCOMPARE(g_CMONAPI2.GetDisplayInterfaceInfo(1, &info), 0);
    QCOMPARE(info.edidValid, 1);
    QCOMPARE(QByteArray(info.modelName), QByteArray("KV-2760"));

    QCOMPARE(g_CMONAPI2.GetDisplayInterfaceInfo(2, &info), 0);
    QCOMPARE(info.transportType, kTransportUsb);
    QCOMPARE(QByteArray(info.modelName), QByteArray("KV-3210U"));
    // The USB entry shows the serial passed to addUsbMonitor(), not the 27A00123 given to
    // makeEdid() in the shared model.
    QCOMPARE(QByteArray(info.serialNumber), QByteArray("32B00456"));
    // The low half is the USB product id, 0x2601.
    QCOMPARE(info.vendorProductCode, quint64(0x7C2B2601));
}

void TestDdcSimMonitor::vcpRoundTrip_data()
{
    QTest::addColumn<unsigned>("port");
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<unsigned>("value");
    QTest::newRow("I2C, brightness") << 1u << 0x10u << 73u;
    // Codes above 0xFF do not fit the one-byte VCP code and stand for the paged case; the same
    // SetVCP() and GetVCP() calls are expected to handle both.
    QTest::newRow("I2C, paged") << 1u << 0x268u << 0x0123u;
    QTest::newRow("USB, contrast") << 2u << 0x12u << 41u;
    QTest::newRow("USB, paged") << 2u << 0x268u << 0x0321u;
}

void TestDdcSimMonitor::vcpRoundTrip()
{
    QFETCH(unsigned, port);
    QFETCH(unsigned, code);
    QFETCH(unsigned, value);
    Zov_factory_ddc_control ddc(port, 10000, 0);
    ddc.set_is_usb_connection(port == 2);
    QCOMPARE(ddc.SetVCP(code, value), 0);
    unsigned current = 0, maximum = 0;
    // Preset to a non-zero value so that a result of 0 proves that the call wrote it.
    unsigned char result = 0xEE, type = 0xEE;
    QCOMPARE(ddc.GetVCP(code, &current, &maximum, &result, &type), 0);
    QCOMPARE(current, value);
    QCOMPARE(result, 0);
    QCOMPARE(maximum, code == 0x268 ? 0x03FFu : 100u);
}

void TestDdcSimMonitor::capabilityString_data()
{
    QTest::addColumn<unsigned>("port");
    QTest::newRow("I2C") << 1u;
    QTest::newRow("USB") << 2u;
}

void TestDdcSimMonitor::capabilityString()
{
    QFETCH(unsigned, port);
    Zov_factory_ddc_control ddc(port, 10000, 0);
    char text[1024];
    QCOMPARE(ddc.GetCapabilityString(text, sizeof text), int(sizeof kCapabilities - 1));
    QCOMPARE(QByteArray(text), QByteArray(kCapabilities));
    // The same string does not fit 64 bytes, and the call must report that instead of returning a
    // shortened string as a success.
    QCOMPARE(ddc.GetCapabilityString(text, 64), ddc::kCapabilityBufferFull);
}

void TestDdcSimMonitor::busyMonitorIsPolled()
{
    FaultRule busy;
    busy.kind = FaultKind::Busy;
    // The fault is tied to one opcode, so other traffic to the monitor is answered normally.
    busy.match.opcode = 0xC8;
    busy.busyReads = 2;
    m_i2cMonitor->faults().add(busy);

    Zov_factory_ddc_control ddc(1, 10000, 0);
    // The value is passed by address and checked again after the call, since it may be replaced by
    // what the monitor reports; the stored value is then checked on the monitor's side as well.
    unsigned value = 0x0155, maximum = 0;
    unsigned char result = 0, type = 0;
    QCOMPARE(ddc.SetPagedVCP(0x268, &value, &maximum, &result, &type), 0);
    QCOMPARE(value, 0x0155u);
    QCOMPARE(m_i2cMonitor->state().vcp.at(0x268), 0x0155);
    // The write's own exchange, the pause, then polls until the reply came;
    // the request was not sent again.
    QVERIFY(m_clock.waits.size() >= 4);
    // The first two waits belong to the write's own exchange, so index 2 is the pause before
    // polling. A wait of 700 anywhere in the list would point to a repeated request.
    QCOMPARE(m_clock.waits[2], 100);
    QVERIFY(std::find(m_clock.waits.begin(), m_clock.waits.end(), 700) == m_clock.waits.end());
}

void TestDdcSimMonitor::nullRepliesOnly()
{
    FaultRule nulls;
    nulls.kind = FaultKind::NullReply;
    nulls.match.opcode = 0xF3;
    // With no end to the null replies the retries must run out and report kNullReply. The buffer
    // starts uninitialised, so the empty text has to be written by the call itself.
    nulls.times = FaultRule::kAlways;
    m_i2cMonitor->faults().add(nulls);
    Zov_factory_ddc_control ddc(1, 10000, 0);
    char text[256];
    QCOMPARE(ddc.GetCapabilityString(text, sizeof text), ddc::kNullReply);
    QCOMPARE(text[0], '\0');
}

void TestDdcSimMonitor::gammaChunkRecoversFromMismatch()
{
    FaultRule mismatch;
    mismatch.kind = FaultKind::ReadbackMismatch;
    mismatch.match.opcode = 0xC2;
    mismatch.match.sub = 0x05;
    m_i2cMonitor->faults().add(mismatch);

    Zov_factory_ddc_control ddc(1, 10000, 0);
    // Steps of 37 give 16 distinct entries, from 0x0100 to 0x032B, so a shifted or repeated entry
    // shows up when the monitor's table is compared.
    std::uint32_t values[16];
    for (unsigned i = 0; i < 16; ++i)
        values[i] = 0x0100 + 37 * i;
    // Writes 16 entries from index 32 with a delay of 20. The injected mismatch spoils a
    // read-back, so success needs a second try, whose doubled delay of 40 is looked for below.
    QCOMPARE(ddc.GammaTableWriteChunkVerifyAndRetry(values, 32, 16, 20), 0);
    for (unsigned i = 0; i < 16; ++i)
        QCOMPARE(std::uint32_t(m_i2cMonitor->state().gammaTable.at(32 + i)), values[i]);
    // The second try waited twice the delay before reading back.
    QVERIFY(std::find(m_clock.waits.begin(), m_clock.waits.end(), 40) != m_clock.waits.end());
}

void TestDdcSimMonitor::assetStringAndMemory_data()
{
    QTest::addColumn<unsigned>("port");
    QTest::newRow("I2C") << 1u;
    QTest::newRow("USB") << 2u;
}

void TestDdcSimMonitor::assetStringAndMemory()
{
    QFETCH(unsigned, port);
    Zov_factory_ddc_control ddc(port, 10000, 0);
    const std::string asset = "Room 4, desk 2: proofing";
    QCOMPARE(ddc.SetAssetString(asset.data(), unsigned(asset.size())), 0);
    char text[128];
    const int n = ddc.GetAssetString(text, sizeof text);
    // The count may exceed the 24 characters written, so only a lower bound is checked; the
    // comparison as a C string then stops at the terminator.
    QVERIFY2(n >= int(asset.size()), QByteArray::number(n));
    QCOMPARE(std::string(text), asset);

    Bytes data(70);
    // Adding the port gives each link its own pattern, so data left by the I2C row cannot pass for
    // the USB row. The range starts at 0x0BEA and runs past 0x0C00 after 22 bytes.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = std::uint8_t(3 * i + port);
    QCOMPARE(ddc.WriteEEPROM(data.data(), 0x0BEA, 70), 0);
    Bytes back(70, 0);
    QCOMPARE(ddc.ReadEEPROM(back.data(), 0x0BEA, 70), 0);
    QCOMPARE(back, data);
}

void TestDdcSimMonitor::reportsAndRecordsRoundTrip_data()
{
    QTest::addColumn<unsigned>("port");
    QTest::newRow("I2C") << 1u;
    QTest::newRow("USB") << 2u;
}

// Every remaining command the host sends, answered by the simulated monitor:
// the two sides only agree when both keep the request and reply layouts.
void TestDdcSimMonitor::reportsAndRecordsRoundTrip()
{
    QFETCH(unsigned, port);
    // Most expected values are read from the model of the monitor behind this port, so the test
    // follows changes to that model.
    SimulatedMonitor *monitor = port == 2 ? m_usbMonitor : m_i2cMonitor;
    Zov_factory_ddc_control ddc(port, 10000, 0);
    ddc.set_is_usb_connection(port == 2);

    unsigned char edid[256];
    // The model holds 128 bytes of EDID. The fill shows at byte 200 that the call also clears the
    // second half of the buffer instead of leaving it as it was.
    std::memset(edid, 0xEE, sizeof edid);
    QCOMPARE(ddc.ReadEDID(edid, true), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(edid), 128), monitor->model().edid);
    QCOMPARE(edid[200], 0);

    unsigned char status = 0;
    float h = 0, v = 0;
    QCOMPARE(ddc.GetTimingReport(&status, &h, &v), 0);
    QCOMPARE(status, monitor->model().timingStatus);
    // The model keeps both frequencies in hundredths of the unit the host returns.
    QCOMPARE(h, monitor->model().horizontalFrequency / 100.0f);
    QCOMPARE(v, monitor->model().verticalFrequency / 100.0f);

    unsigned char report[10] = {};
    QCOMPARE(ddc.GetApplicationTestReport(report, sizeof report), 2);
    QCOMPARE(report[0], 0x02);

    unsigned char first = 0xEE, second = 0xEE;
    // The two output bytes come in the opposite order to the model's array: first receives
    // vcpPage[1], second receives vcpPage[0].
    QCOMPARE(ddc.GetVCPPage(&first, &second), 0);
    QCOMPARE(second, monitor->model().vcpPage[0]);
    QCOMPARE(first, monitor->model().vcpPage[1]);
    unsigned char mode = 0;
    QCOMPARE(ddc.GetCurrentModeNumber(&mode), 0);
    QCOMPARE(mode, 5);
    QCOMPARE(ddc.SaveCommonSettings(&status), 0);
    QCOMPARE(status, 0);

    const ThreeD_LUT_Point points[2] = {{0x1111, 0x2222, 0x3333}, {0x4444, 0x5555, 0x6666}};
    QCOMPARE(ddc.ThreeD_LUT_write_chunk(points, 1, 2, 3, 2), 0);
    ThreeD_LUT_Point lut[2];
    QCOMPARE(ddc.ThreeD_LUT_read_chunk(lut, 1, 2, 3, 2), 0);
    // The last word of the second point and the first word of the first point are checked, so
    // swapped points or swapped components are caught.
    QCOMPARE(lut[1].c3, 0x6666u);
    QCOMPARE(lut[0].c1, 0x1111u);

    // byteD is left out on purpose and expected back as 0, which relies on the structure
    // initialising its fields. The other fields differ from one another so that a swap shows.
    schedule written;
    written.wordA = 0x0A;
    written.byteA = 0x1A;
    written.wordB = 0x0B;
    written.byteB = 0x1B;
    written.byteC = 0x0C;
    written.byteE = 0x0E;
    QCOMPARE(ddc.SetSchedule(2, &written), 0);
    schedule read;
    unsigned char number = 2;
    QCOMPARE(ddc.GetSchedule(&number, &read), 0);
    QCOMPARE(number, 2);
    // The extra parentheses are required: the preprocessor does not treat braces as grouping and
    // would split the list at its commas into further macro arguments.
    QCOMPARE((QList<unsigned> {read.wordA, read.byteA, read.wordB, read.byteB, read.byteC,
                               read.byteD, read.byteE}),
             (QList<unsigned> {0x0A, 0x1A, 0x0B, 0x1B, 0x0C, 0x00, 0x0E}));

    date_time clock;
    clock.wordA = 26;
    clock.byteB = 12;
    clock.byteC = 17;
    clock.byteF = 59;
    clock.flag = true;
    QCOMPARE(ddc.SetDateTime(&clock), 0);
    date_time now;
    QCOMPARE(ddc.GetDateTime(&now), 0);
    QCOMPARE((QList<unsigned> {now.wordA, now.byteB, now.byteC, now.byteD, now.byteF}),
             (QList<unsigned> {26, 12, 17, 0, 59}));
    QVERIFY(now.flag);

    // Four different values, so that two channels exchanged on either side fail the comparison.
    QCOMPARE(ddc.WhiteBalanceTableWrite(3, 0x81, 0x82, 0x83, 0x84), 0);
    unsigned char wb[4] = {};
    QCOMPARE(ddc.WhiteBalanceTableRead(3, &wb[0], &wb[1], &wb[2], &wb[3]), 0);
    QCOMPARE(Bytes(wb, wb + 4), (Bytes {0x81, 0x82, 0x83, 0x84}));

    Bytes ram(40);
    for (std::size_t i = 0; i < ram.size(); ++i)
        ram[i] = std::uint8_t(0x30 + i + port);
    QCOMPARE(ddc.WriteRAM(ram.data(), 0x0100, unsigned(ram.size())), 0);
    Bytes ramBack(ram.size(), 0);
    QCOMPARE(ddc.ReadRAM(ramBack.data(), 0x0100, unsigned(ramBack.size())), 0);
    QCOMPARE(ramBack, ram);

    std::uint32_t curve[16];
    // Entries rise by 0x0111 from 0x0800 plus the port, up to 0x1801 for port 2, so they need more
    // than one byte and differ between the links.
    for (unsigned i = 0; i < 16; ++i)
        curve[i] = 0x0800 + 0x0111 * i + port;
    QCOMPARE(ddc.TheoreticalCurveWriteChunkVerifyAndRetry(curve, 16, 16), 0);
    std::uint32_t curveBack[16] = {};
    QCOMPARE(ddc.TheoreticalCurveReadChunk(curveBack, 16, 16), 0);
    QCOMPARE(QList<std::uint32_t>(curveBack, curveBack + 16),
             QList<std::uint32_t>(curve, curve + 16));
}

QTEST_GUILESS_MAIN(TestDdcSimMonitor)
#include "tst_ddc_sim_monitor.moc"
