// The monitor interface against simulated monitors in this process: the
// look-up-table uploads and their checks, the target curve, the VCP batch
// with its waits, the capability-string cache, six-axis read and restore,
// controls and features, with every wait read from the recording clock.

#include "desk_fixture.h"

#include "colour/spline.h"
#include "display/ddc_monitor.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace lumenvale;
using namespace lumenvale::sim;
using namespace desktest;

namespace {

// Settle delays that differ from each other and from every fixed wait, so a
// test can tell which one was waited.
constexpr int kSaveSettingsDelay = 1110;
// The fixed waits in the expectations are 200, 300, 500, 1000, 2000, 3500 and 5000 ms. A new delay
// has to avoid these as well as its neighbours here, or a test could take one wait for another.
constexpr int kSaveGammaDelay = 1220;
constexpr int kRefreshGammaDelay = 1330;
constexpr int kGainDelay = 1440;
constexpr int kPresetDelay = 1550;
constexpr int kGammaModeDelay = 1660;
constexpr int kColourResetDelay = 1770;

// Deriving from the monitor class gives the tests access to its settle delays and its chunk-size
// flag. With ownDelays false the delays keep the values the base class gave them, which is what
// the test of the defaults needs.
class TestMonitor : public CDDCMonitor
{
public:
    explicit TestMonitor(bool ownDelays = true)
    {
        if (!ownDelays)
            return;
        m_saveSettingsDelay = kSaveSettingsDelay;
        m_saveGammaDelay = kSaveGammaDelay;
        m_refreshGammaDelay = kRefreshGammaDelay;
        m_gainDelay = kGainDelay;
        m_presetDelay = kPresetDelay;
        m_gammaModeDelay = kGammaModeDelay;
        m_colorResetDelay = kColourResetDelay;
    }
    std::vector<int> settleDelays() const
    {
        return {m_saveSettingsDelay, m_saveGammaDelay, m_refreshGammaDelay, m_gainDelay,
                m_presetDelay,       m_gammaModeDelay, m_colorResetDelay};
    }
    bool reducedChunks() const { return m_reducedLUTChunks; }
};

// The sub-command decides the match, so the same check also finds table reads when it is given
// kGammaRead. The minimum of four bytes guarantees the start address in r[2] and r[3], and it
// keeps out the two-byte refresh and save commands.
bool isTableWrite(const Bytes &r, std::uint8_t sub)
{
    return r.size() >= 4 && r[0] == 0xC2 && r[1] == sub;
}

constexpr std::uint8_t kGammaWrite = 0x05;
constexpr std::uint8_t kGammaRead = 0x04;
constexpr std::uint8_t kCurveWrite = 0x0B;
constexpr std::uint8_t kRefresh = 0x06;
constexpr std::uint8_t kSave = 0x07;

// Start address and number of values of each table chunk written.
std::vector<std::pair<unsigned, unsigned>> chunks(const std::vector<Bytes> &requests,
                                                  std::uint8_t sub)
{
    // Four header bytes come before the data and each value takes two bytes, so a request of 36
    // bytes holds (36 - 4) / 2 = 16 values. The start address is sent high byte first: 0x0B 0xF0
    // is entry 3056.
    std::vector<std::pair<unsigned, unsigned>> out;
    for (const Bytes &r : requests) {
        if (isTableWrite(r, sub))
            out.emplace_back(r[2] * 256u + r[3], unsigned(r.size() - 4) / 2);
    }
    return out;
}

// Gives the position of the first request that is equal in every byte, or -1 if there is none.
// Tests compare these positions to check the order in which commands were sent.
int indexOf(const std::vector<Bytes> &requests, const Bytes &wanted)
{
    const auto it = std::find(requests.begin(), requests.end(), wanted);
    return it == requests.end() ? -1 : int(it - requests.begin());
}

// Paged set of a VCP code (page * 256 + code) to a value.
Bytes pagedSet(unsigned code, unsigned value)
{
    // The high byte of the code is its page: code 0x268 with value 6 gives C8 02 68 00 06.
    // One-byte codes go out with page 0.
    return {0xC8, std::uint8_t(code >> 8), std::uint8_t(code), std::uint8_t(value >> 8),
            std::uint8_t(value)};
}

// Matches reads (0xC6) and writes (0xC8) alike, so a test can show that a code was not touched in
// either way.
bool isPagedAccessOf(const Bytes &r, unsigned code)
{
    return r.size() >= 3 && (r[0] == 0xC6 || r[0] == 0xC8) && r[1] == (code >> 8)
        && r[2] == (code & 0xFF);
}

int countCapabilityReads(const std::vector<Bytes> &requests)
{
    // The first fragment of each read sequence asks for offset 0.
    return int(std::count(requests.begin(), requests.end(), Bytes {0xF3, 0x00, 0x00}));
}

std::vector<unsigned int> pattern(std::size_t n)
{
    // The factor 613 is odd, so no two entries are equal in a table of up to 65536 values, and a
    // chunk stored at the wrong address shows up. Entry 0 is 17, entry 1 is 630, and entry 107
    // wraps from 65608 to 72.
    std::vector<unsigned int> table(n);
    for (std::size_t i = 0; i < n; ++i)
        table[i] = unsigned((i * 613 + 17) & 0xFFFF);
    return table;
}

// Builds a curve through (0, y0) and (1, y1). line(0, 1) is the identity, line(0.5, 0.5) is
// constant, and end values outside 0..1 serve to test the clamping.
CSpline line(double y0, double y1)
{
    CSpline s;
    s.InitSpline(SplineCatmullRom, 0, -1.0, 2.0);
    for (Point2D p : {Point2D {0, y0}, Point2D {1, y1}})
        s.AddPoint(p);
    return s;
}

// The first signal argument tells the kind of message: 2 announces a total, which is the second
// argument, and 1 reports one step done. Only the steps are counted here, so the announcement does
// not add to the number.
int steps(const QSignalSpy &spy)
{
    int n = 0;
    for (const QList<QVariant> &args : spy)
        n += args.at(0).toUInt() == 1 ? 1 : 0;
    return n;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<int>)

class TestDdcMonitor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void constructionDefaults();
    void withoutControlObject();
    void identityFromEdid();
    void edidCopiesRefuseMoreThan256Bytes();
    void mpuVersionAsNumbers();
    void mpuVersionIntoABuffer_data();
    void mpuVersionIntoABuffer();
    void mpuVersionOfAStringWithoutVcpList();
    void everyCodeGoesThroughThePagedCommands();

    void gammaTableUpload();
    void verifySamplesThreeChunks_data();
    void verifySamplesThreeChunks();
    void smallChunksAfterARejectedSixteen();
    void calculateTargetCurve();
    void targetCurveUpload_data();
    void targetCurveUpload();
    void targetCurveWithoutTableWritesNothing();
    void targetCurveKeepsGammaModeSix();

    void batchWaits_data();
    void batchWaits();
    void batchContinuesPastUnsupported();
    void batchStopsAtTransportError();

    void capabilityCacheReadsOnce();
    void unparsedStringIsReadAgain();
    void unknownIdentityIsNeverCached();
    void failedReadLeavesNoString();

    void sixAxisReadChangeRestore();
    void sixAxisReadErrorRestoresNothing();
    void sixAxisWithoutCodes();

    void gainsAndTheirDelays();
    void gainRejectedStillWaits();
    void maximumGains();
    void osdLockOrder_data();
    void osdLockOrder();
    void featuresOfAFullMonitor();
    void featuresOfALeanMonitor();
    void engineModeOnlyWhenNeeded();
    void correctedGamutLimits();

private:
    // A desk with a fully featured monitor on I2C and USB and a lean one on I2C.
    void standardDesk();
    // Each call makes a new object, even for a name that is already bound, which lets tests put
    // two objects on one monitor. The reference stays valid until cleanup(), because the vector
    // holds pointers and its growth does not move the monitors.
    TestMonitor &bind(const QString &name);

    // Declared before the monitors, so that they are destroyed first even when cleanup() has not
    // run.
    std::unique_ptr<DeskFixture> m_fx;
    std::vector<std::unique_ptr<TestMonitor>> m_monitors;
};

// Qt Test calls init() and cleanup() around each test function and each data row, so every row
// starts with a new desk, an empty log and no fault rules.
void TestDdcMonitor::init()
{
    m_fx = std::make_unique<DeskFixture>();
}

void TestDdcMonitor::cleanup()
{
    // The monitors are bound to ports of the desk, so they have to go before the fixture does.
    m_monitors.clear();
    m_fx.reset();
}

void TestDdcMonitor::standardDesk()
{
    m_fx->addI2c(loadModel("base-full.json"), "full", freshSerial("32C"));
    m_fx->addI2c(loadModel("base-lean.json"), "lean", freshSerial("24D"));
    m_fx->addUsb(loadModel("base-full.json"), "full-usb", freshSerial("32U"));
    // The scan follows the additions, and bind() asks for the ports only after it. A test that
    // builds its own desk has to keep this order.
    m_fx->scan();
}

// Failures end in qFatal because QVERIFY and QCOMPARE contain a plain return, which a function
// that returns a reference cannot use.
TestMonitor &TestDdcMonitor::bind(const QString &name)
{
    auto monitor = std::make_unique<TestMonitor>();
    const unsigned port = m_fx->port(name);
    if (monitor->InitInterface(port) != 0)
        qFatal("InitInterface");
    // The name decides the connection, so a USB monitor on the desk needs a name ending in "usb".
    // Such an object is handed its EDID, serial number, model name and product code here, and can
    // later answer identity questions without a transfer.
    if (name.endsWith(QLatin1String("usb"))) {
        (void)monitor->SetIsUSBConnection(true);
        INTERFACE_INFO info {};
        info.size = sizeof info;
        if (g_CMONAPI2.GetDisplayInterfaceInfo(port, &info) != 0)
            qFatal("interface");
        (void)monitor->SetEDID(info.edid, 256);
        monitor->SetUSBMonitorSerialNumber(QString::fromLatin1(info.serialNumber));
        monitor->SetUSBMonitorModelName(QString::fromLatin1(info.modelName));
        monitor->SetUSBVendorProductDigit(static_cast<unsigned long>(info.vendorProductCode));
    }
    m_monitors.push_back(std::move(monitor));
    return *m_monitors.back();
}

// --- construction, binding, identity -----------------------------------------

void TestDdcMonitor::constructionDefaults()
{
    const TestMonitor monitor(false);
    // The base class starts its seven settle delays at 1000 ms. The order in which settleDelays()
    // lists them does not matter while they are all equal.
    QCOMPARE(monitor.settleDelays(), std::vector<int>(7, 1000));
    QCOMPARE(monitor.GetRGBGainOperationMode(), 0u);
    TestMonitor m(false);
    QVERIFY(m.GetDDCCIControlObject() == nullptr);
    int hue = 7, offset = 7, saturation = 7;
    // Unbound: the read fails and the zero points are not touched.
    QCOMPARE(m.GetSixAxisControlOffsetValues(hue, offset, saturation),
             CDDCMonitor::kNoControlObject);
    QCOMPARE(hue, 7);
    // Without an EDID the answer is -1 for unknown, which is neither yes nor no. After an EDID
    // read from a digital input it is 1, as identityFromEdid() checks.
    QCOMPARE(m.GetIsDigitalVideoInterface(), -1);
}

void TestDdcMonitor::withoutControlObject()
{
    TestMonitor m;
    unsigned int a = 11, b = 12;
    // 48 entries make a usable table of three times 16, so an empty table cannot be the reason for
    // the errors below.
    std::vector<unsigned int> table(48, 1);
    QList<set_get_vcp_list> batch {{false, false, 0x10, 0, 0, 0}};
    const int noControl = CDDCMonitor::kNoControlObject;
    QCOMPARE(m.GetVCP(0x10, &a, &b), noControl);
    QCOMPARE(m.SetVCP(0x10, &a), noControl);
    QCOMPARE(m.ReadEDID(), noControl);
    QCOMPARE(m.ReadCapabilityString(), noControl);
    QCOMPARE(m.GetLUTSize(&a), noControl);
    // The variable started as 11, so a caller that ignores the error finds a size of 0 and not a
    // stale number.
    QCOMPARE(a, 0u);
    QCOMPARE(m.SaveCurrentSettings(), noControl);
    QCOMPARE(m.SaveGammaTable(), noControl);
    QCOMPARE(m.RefreshGammaTable(), noControl);
    QCOMPARE(m.WriteGammaTableData(table, 0), noControl);
    QCOMPARE(m.SetGammaTable(table), noControl);
    QCOMPARE(m.VerifyGammaTableData(table), noControl);
    QCOMPARE(m.SetTargetGammaTable(table), noControl);
    QCOMPARE(m.WriteTargetGammaLUTData(table), noControl);
    QCOMPARE(m.SetIsUSBConnection(true), noControl);
    QVERIFY(!m.GetIsUSBConnection());
    QCOMPARE(m.InitGammaTable(), noControl);
    QCOMPARE(m.ModeChangeRequest(1), noControl);
    QCOMPARE(m.SetGetVCPList(&batch, false), noControl);
    // The error is stored in the batch entry as well as returned by the call.
    QCOMPARE(batch[0].result, noControl);
    QVERIFY(m.GetMonitorMPUVersion().isEmpty());
    QVERIFY(m.GetMonitorSerialNumber().isEmpty());
    unsigned long code = 99;
    // Unlike the calls above, this one reports success and gives code 0 when nothing is known.
    // Callers therefore have to treat code 0 as an unknown monitor and not as an identity.
    QCOMPARE(m.GetMonitorVendorProductID(&code), 0);
    QCOMPARE(code, 0ul);
    QVERIFY(!m.IsBacklightOnTime30MinSupported());
    QVERIFY(!m.MonitorHasCorrectedGamutLimits());
    // Nothing waited: no write was attempted.
    QVERIFY(m_fx->log.events.empty());
}

void TestDdcMonitor::identityFromEdid()
{
    standardDesk();
    TestMonitor &m = bind("full");
    unsigned long code = 0;
    QCOMPARE(m.GetMonitorVendorProductID(&code), 0);
    QCOMPARE(code, 0x362F3220ul);
    QCOMPARE(m.GetMonitorModelName(), QStringLiteral("KV-3220"));
    QCOMPARE(m.GetMonitorSerialNumber(), m_fx->monitor("full").serial());
    QCOMPARE(m.GetDisplayType(), 18);
    QCOMPARE(m.GetIsDigitalVideoInterface(), 1);
    CCIEYxy primaries[3];
    QCOMPARE(m.GetMonitorEDIDColorCoordinates(primaries), 0);
    QCOMPARE(primaries[0].Y, 1.0);
    // EDID stores chromaticities in steps of 1/1024, so 0.680 is kept as 696/1024 = 0.6797. The
    // tolerance of 0.001 covers that rounding.
    QVERIFY(std::abs(primaries[0].x - 0.680) < 0.001);
    QVERIFY(std::abs(primaries[2].y - 0.060) < 0.001);

    // The USB object answers from what it was given, without a transfer.
    TestMonitor &usb = bind("full-usb");
    // The first monitor has already been asked for its identity. Clearing the log leaves only what
    // the USB object itself causes.
    m_fx->log.clear();
    QCOMPARE(usb.ReadEDID(), 0);
    QCOMPARE(usb.GetMonitorSerialNumber(), m_fx->monitor("full-usb").serial());
    QCOMPARE(usb.GetMonitorModelName(), QStringLiteral("KV-3220"));
    QVERIFY(m_fx->log.events.empty());
}

void TestDdcMonitor::edidCopiesRefuseMoreThan256Bytes()
{
    TestMonitor m;
    unsigned char big[257];
    std::fill(std::begin(big), std::end(big), 0xAB);
    // An EDID that is one byte too long is refused as a whole and not cut. The 0xAB fill would
    // show up in the zeros read back below if any part of it had been stored.
    QCOMPARE(m.SetEDID(big, 257), CDDCMonitor::kBadArgument);
    unsigned char out[256];
    QCOMPARE(m.GetEDID(out, 256), 0);
    QVERIFY(std::all_of(std::begin(out), std::end(out), [](unsigned char c) { return c == 0; }));
    QCOMPARE(m.GetEDID(out, 257), CDDCMonitor::kBadArgument);
}

void TestDdcMonitor::mpuVersionAsNumbers()
{
    standardDesk();
    TestMonitor &m = bind("full");
    unsigned a = 9, b = 9, c = 9, d = 9;
    QCOMPARE(m.GetMonitorMPUVersion(&a, &b, &c, &d), 0);
    // The version text has three parts, so the fourth number becomes 0 and does not keep its 9.
    // The middle part is read as the number ten, not as single digits.
    QCOMPARE((std::vector<unsigned> {a, b, c, d}), (std::vector<unsigned> {2, 10, 7, 0}));
    QCOMPARE(m.GetMonitorMPUVersion(), QStringLiteral("2.10.7"));
    unsigned size = 0;
    QCOMPARE(m.GetLUTSize(&size), 0);
    // This is the size per channel: 0x400 is 1024 entries, and three channels make the 3072 values
    // that the upload tests send.
    QCOMPARE(size, 0x400u);
}

void TestDdcMonitor::mpuVersionIntoABuffer_data()
{
    QTest::addColumn<unsigned>("size");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("text");

    // The firmware text is "2.10.7"; what the buffer holds after it.
    QTest::newRow("room to spare") << 64u << 0 << QByteArray("2.10.7");
    QTest::newRow("exactly the text and its end") << 7u << 0 << QByteArray("2.10.7");
    // The size counts the closing zero, so six bytes hold five characters and the zero.
    QTest::newRow("one short: cut, still ended") << 6u << 0 << QByteArray("2.10.");
    QTest::newRow("room for the end only") << 1u << 0 << QByteArray("");
    // With no room even for the closing zero the call is an error, and the buffer must stay as it
    // was.
    QTest::newRow("no room at all") << 0u << int(CDDCMonitor::kBadArgument) << QByteArray();
}

void TestDdcMonitor::mpuVersionIntoABuffer()
{
    QFETCH(unsigned, size);
    QFETCH(int, result);
    QFETCH(QByteArray, text);
    standardDesk();
    TestMonitor &m = bind("full");
    // Bytes beyond what the call may write keep their '#'.
    QByteArray buffer(80, '#');
    QCOMPARE(m.GetMonitorMPUVersion(buffer.data(), size), result);
    // Builds the whole buffer as it should look, so that a write past the given size fails the
    // test. For size 6 that is "2.10." and a zero byte, followed by 74 untouched '#'.
    QByteArray expected(80, '#');
    if (size > 0)
        expected.replace(0, text.size() + 1, text + '\0');
    QCOMPARE(buffer, expected);
}

void TestDdcMonitor::mpuVersionOfAStringWithoutVcpList()
{
    // The string reads but does not parse: the text form still gives the
    // version it names, on the first call as on every later one.
    MonitorModel model = loadModel("base-lean.json");
    // The string has no vcp list, so parsing fails, while the mpu_ver entry can still be found in
    // the text.
    model.capabilities = "(prot(monitor)type(LCD)model(KV-2421)mpu_ver(1.0.01))";
    m_fx->addI2c(model, "plain", freshSerial("24V"));
    m_fx->scan();
    TestMonitor &m = bind("plain");
    QCOMPARE(m.GetMonitorMPUVersion(), QStringLiteral("1.0.01"));
    QCOMPARE(m.GetMonitorMPUVersion(), QStringLiteral("1.0.01"));
    // Both calls together cause one read. The object keeps the text it received even though the
    // parser rejected it.
    QCOMPARE(countCapabilityReads(m_fx->log.requests()), 1);

    // The forms with a result report the parse error of their own read.
    TestMonitor &other = bind("plain");
    char text[64] = "x";
    // A new object has to do its own read, so the parse error belongs to this call. The 'x' shows
    // that nothing is copied out when the call fails.
    QCOMPARE(other.GetMonitorMPUVersion(text, sizeof text), kCapsNoVcpList);
    QCOMPARE(text[0], 'x');
}

void TestDdcMonitor::everyCodeGoesThroughThePagedCommands()
{
    standardDesk();
    TestMonitor &m = bind("full");
    unsigned value = 0, maximum = 0;
    QCOMPARE(m.GetBrightness(&value, &maximum), 0);
    QCOMPARE(value, 60u);
    QCOMPARE(maximum, 100u);
    unsigned contrast = 44;
    QCOMPARE(m.SetContrast(&contrast), 0);
    QCOMPARE(m_fx->monitor("full").state().vcp.at(0x12), 44);
    // Codes that fit in one byte also go through the paged commands, with page 0. The exact list
    // also shows that SetContrast writes without reading first.
    QCOMPARE(m_fx->log.requests(),
             (std::vector<Bytes> {{0xC6, 0x00, 0x10}, {0xC8, 0x00, 0x12, 0x00, 44}}));
    // A code the monitor does not have: -1027, outputs untouched.
    value = 5;
    QCOMPARE(m.GetVCP(0x105F, &value), CDDCMonitor::kNotSupported);
    QCOMPARE(value, 5u);
    unsigned char result = 0, type = 0;
    // The long form reports the transfer and the monitor's answer separately: it returns 0 because
    // a reply came, and the result byte 1 says that the code is not supported. The short form
    // above turns the same reply into an error.
    QCOMPARE(m.GetVCP(0x105F, &value, &maximum, &result, &type), 0);
    QCOMPARE(result, 1);
}

// --- look-up tables ------------------------------------------------------------

void TestDdcMonitor::gammaTableUpload()
{
    standardDesk();
    TestMonitor &m = bind("full");
    QSignalSpy progress(&m, &CDDCMonitor::Broadcast_MessageOut);
    std::vector<unsigned int> table = pattern(3072);
    QCOMPARE(m.SetGammaTable(table), 0);

    const MonitorState &state = m_fx->monitor("full").state();
    QCOMPARE(std::vector<unsigned int>(state.gammaTable.begin(), state.gammaTable.end()), table);
    // Mode 6 has to be active after the upload. The counters below show one refresh and one save
    // for the whole table, not one per chunk.
    QCOMPARE(state.vcp.at(0x268), 6);
    QCOMPARE(state.gammaTableRefreshes, 1);
    QCOMPARE(state.gammaTableSaves, 1);

    const std::vector<Bytes> requests = m_fx->log.requests();
    // Gamma mode first; the table in 16-value chunks from 0; refresh, then save.
    QCOMPARE(requests.front(), pagedSet(0x268, 6));
    const auto written = chunks(requests, kGammaWrite);
    // 3072 / 16 = 192 chunks. Addresses count entries and not bytes, so the last chunk starts at
    // 3072 - 16 = 3056.
    QCOMPARE(written.size(), std::size_t(192));
    QCOMPARE(written.front(), (std::pair<unsigned, unsigned> {0, 16}));
    QCOMPARE(written.back(), (std::pair<unsigned, unsigned> {3056, 16}));
    const int refresh = indexOf(requests, Bytes {0xC2, kRefresh});
    const int save = indexOf(requests, Bytes {0xC2, kSave});
    QVERIFY(refresh > 0 && save == refresh + 1);
    // The save is the last request, so no verification read is part of the upload's own traffic
    // after it.
    QCOMPARE(int(requests.size()), save + 1);
    QCOMPARE(m_fx->log.settleWaits(),
             (std::vector<int> {kGammaModeDelay, kRefreshGammaDelay, 200, kSaveGammaDelay}));
    // Three steps of its own and one per 16 entries.
    QCOMPARE(steps(progress), 3 + 3072 / 16);

    // Verification answers 1 for a match and 0 for a difference, so here 0 does not mean success
    // as it does for most other calls.
    QCOMPARE(m.VerifyGammaTableData(table), 1);
    // An entry outside the three samples goes unnoticed, one inside does not.
    m_fx->monitor("full").mutableState().gammaTable[0] ^= 1;
    QCOMPARE(m.VerifyGammaTableData(table), 1);
    // The middle sample covers entries 1536 to 1551, so entry 1541 lies inside it. Flipping one
    // bit is sure to change the value, whatever the pattern put there.
    m_fx->monitor("full").mutableState().gammaTable[1536 + 5] ^= 1;
    QCOMPARE(m.VerifyGammaTableData(table), 0);
}

void TestDdcMonitor::verifySamplesThreeChunks_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<std::vector<int>>("starts");
    // Each sample starts in the middle of its third of the table, in whole numbers: 768 / 3 = 256
    // and 256 / 2 = 128 give 128, 128 + 256 and 128 + 512.
    QTest::newRow("3 x 256") << 768 << std::vector<int> {128, 384, 640};
    QTest::newRow("3 x 1024") << 3072 << std::vector<int> {512, 1536, 2560};
    // Small tables end inside the last samples; only their own entries count.
    QTest::newRow("90 entries") << 90 << std::vector<int> {15, 45, 75};
    // 2 / 3 is 0 in whole numbers, so the three samples all start at entry 0.
    QTest::newRow("two entries") << 2 << std::vector<int> {0, 0, 0};
    QTest::newRow("empty") << 0 << std::vector<int> {0, 0, 0};
}

void TestDdcMonitor::verifySamplesThreeChunks()
{
    QFETCH(int, entries);
    QFETCH(std::vector<int>, starts);
    standardDesk();
    TestMonitor &m = bind("full");
    std::vector<unsigned int> table = pattern(std::size_t(entries));
    // The table goes straight into the simulated memory, so the log holds only the reads of the
    // verification and no upload.
    auto &memory = m_fx->monitor("full").mutableState().gammaTable;
    std::copy(table.begin(), table.end(), memory.begin());
    // What lies in the monitor beyond the table is no part of it.
    std::fill(memory.begin() + entries, memory.end(), 0xBEEF);
    m_fx->log.clear();

    QSignalSpy progress(&m, &CDDCMonitor::Broadcast_MessageOut);
    QCOMPARE(m.VerifyGammaTableData(table), 1);
    std::vector<int> read;
    for (const Bytes &r : m_fx->log.requests()) {
        QVERIFY(isTableWrite(r, kGammaRead));
        // Sixteen values are requested even if the table is shorter. What is left out is the
        // comparison of the surplus, not the reading of it.
        QCOMPARE(int(r[4]), 16);
        read.push_back(r[2] * 256 + r[3]);
    }
    QCOMPARE(read, starts);
    // The three steps are reported for an empty table too, so a progress display that counts on
    // them reaches its end.
    QCOMPARE(steps(progress), 3);
}

void TestDdcMonitor::smallChunksAfterARejectedSixteen()
{
    standardDesk();
    FaultRule reject;
    reject.kind = FaultKind::ReadbackMismatch;
    // The rule applies to transfers of 16 values and does not run out, so repeating the same chunk
    // size cannot help. Chunks of four values pass.
    reject.match.values = 16;
    reject.times = FaultRule::kAlways;
    m_fx->monitor("full").faults().add(reject);
    TestMonitor &m = bind("full");

    std::vector<unsigned int> table = pattern(3072);
    QCOMPARE(m.SetGammaTable(table), 0);
    const MonitorState &state = m_fx->monitor("full").state();
    QCOMPARE(std::vector<unsigned int>(state.gammaTable.begin(), state.gammaTable.end()), table);
    // The smaller size is remembered in the object, and the second upload below depends on it.
    QVERIFY(m.reducedChunks());

    // Five tries of the first 16 entries, then all over from 0 in fours.
    const auto written = chunks(m_fx->log.requests(), kGammaWrite);
    // Five failed tries and 3072 / 4 = 768 small chunks make 773 writes. The restart at entry 0
    // matters because what the rejected tries left in the monitor cannot be relied on.
    QCOMPARE(written.size(), std::size_t(5 + 3072 / 4));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(written[std::size_t(i)], (std::pair<unsigned, unsigned> {0, 16}));
    QCOMPARE(written[5], (std::pair<unsigned, unsigned> {0, 4}));
    QCOMPARE(written[6], (std::pair<unsigned, unsigned> {4, 4}));
    QCOMPARE(written.back(), (std::pair<unsigned, unsigned> {3068, 4}));

    // The next upload of the same object starts with fours at once.
    m_fx->log.clear();
    QSignalSpy progress(&m, &CDDCMonitor::Broadcast_MessageOut);
    std::vector<unsigned int> second = pattern(64);
    QCOMPARE(m.WriteGammaTableData(second, 0), 0);
    const auto again = chunks(m_fx->log.requests(), kGammaWrite);
    // 64 / 4 = 16 chunks with no 16-value attempt before them, so the five failed tries are not
    // paid for again.
    QCOMPARE(again.size(), std::size_t(16));
    QCOMPARE(again.front(), (std::pair<unsigned, unsigned> {0, 4}));
    // Still one step per 16 entries.
    QCOMPARE(steps(progress), 4);
}

void TestDdcMonitor::calculateTargetCurve()
{
    TestMonitor m;
    QSignalSpy progress(&m, &CDDCMonitor::Broadcast_MessageOut);
    // The size of five is wrong on purpose: the calculation has to bring the table to 3 * 256 =
    // 768 entries by itself.
    std::vector<unsigned int> table(5, 1);
    QCOMPARE(m.CalculateTargetGammaTable(line(0, 1), line(0, 1), line(0, 1), table), 0);
    QCOMPARE(progress.size(), 1);
    // The calculation announces 99 steps but reports none. They are reported later by the upload,
    // so the two calls belong together and in this order.
    QCOMPARE(progress[0], (QList<QVariant> {2u, 99u}));
    QCOMPARE(table.size(), std::size_t(768));
    // Multiplying by 257 spreads 0..255 over the full 16-bit range: 255 * 257 = 65535. The index
    // modulo 256 restarts the ramp for each of the three channels.
    for (std::size_t i = 0; i < 768; ++i)
        QCOMPARE(table[i], unsigned(257 * (i % 256)));

    // Curves beyond 0..1 are held inside the 16-bit range, not wrapped.
    QCOMPARE(m.CalculateTargetGammaTable(line(-0.2, 1.2), line(0.5, 0.5), line(1.5, -0.5), table),
             0);
    QCOMPARE(table[0], 0u);
    QCOMPARE(table[255], 65535u);
    // 0.5 * 65535 = 32767.5, so this value also shows that the conversion rounds up and does not
    // cut off the fraction.
    QCOMPARE(table[256], 32768u);
    QCOMPARE(table[512], 65535u);
    QCOMPARE(table[767], 0u);
    // The red curve rises throughout. A value that wrapped past 65535 would drop back to a small
    // number and break the order.
    QVERIFY(std::is_sorted(table.begin(), table.begin() + 256));
}

void TestDdcMonitor::targetCurveUpload_data()
{
    QTest::addColumn<QString>("monitor");
    QTest::addColumn<int>("input"); // VCP 0x60; -1: its read fails
    QTest::addColumn<int>("chunk");

    QTest::newRow("I2C, HDMI input") << "full" << 0x11 << 8;
    QTest::newRow("I2C, DisplayPort 0x0F") << "full" << 0x0F << 4;
    QTest::newRow("I2C, DisplayPort 0x10") << "full" << 0x10 << 4;
    // If the input cannot be read, the upload goes on with the normal eight values and does not
    // fail.
    QTest::newRow("I2C, input unreadable") << "full" << -1 << 8;
    // The smaller chunks are for DisplayPort over I2C only. Over USB the same input value keeps
    // eight.
    QTest::newRow("USB, DisplayPort") << "full-usb" << 0x0F << 8;
}

void TestDdcMonitor::targetCurveUpload()
{
    QFETCH(QString, monitor);
    QFETCH(int, input);
    QFETCH(int, chunk);
    standardDesk();
    SimulatedMonitor &sim = m_fx->monitor(monitor);
    if (input < 0) {
        sim.faults().add(alwaysOnVcp(FaultKind::NoReply, 0x60));
    } else {
        sim.mutableState().vcp[0x60] = std::uint16_t(input);
    }
    TestMonitor &m = bind(monitor);
    // Reading the string beforehand keeps its fragments out of the log, and the position of the
    // gamma mode write checked below depends on that.
    QVERIFY(m.ReadCapabilityString() == 0);
    m_fx->log.clear();

    QSignalSpy progress(&m, &CDDCMonitor::Broadcast_MessageOut);
    std::vector<unsigned int> table;
    QCOMPARE(m.CalculateTargetGammaTable(line(0, 1), line(0, 1), line(0, 1), table), 0);
    QCOMPARE(m.SetTargetGammaTable(table), 0);

    const MonitorState &state = sim.state();
    // Identity in every block, at the offsets the capability string names.
    for (unsigned block = 0; block < 3; ++block) {
        for (unsigned i = 0; i < 256; ++i)
            QCOMPARE(unsigned(state.curve[block * 0x100 + i]), 257 * i);
    }
    QCOMPARE(state.vcp.at(0x2F9), 1);
    QCOMPARE(state.vcp.at(0x268), 6);

    const std::vector<Bytes> requests = m_fx->log.requests();
    const auto written = chunks(requests, kCurveWrite);
    // The table has 768 values, which gives 96 chunks of eight or 192 chunks of four.
    QCOMPARE(int(written.size()), 3 * 256 / chunk);
    for (const auto &[start, count] : written)
        QCOMPARE(int(count), chunk);
    // The second block starts after 256 values, which is chunk 32 with eight values or chunk 64
    // with four.
    QCOMPARE(written[std::size_t(256 / chunk)].first, 0x100u);
    // Gamma mode and 0x2F9 first; after the curve the save, then the refresh.
    QCOMPARE(indexOf(requests, pagedSet(0x268, 6)), 1);
    QVERIFY(indexOf(requests, pagedSet(0x2F9, 1)) > 1);
    const int save = indexOf(requests, Bytes {0xC2, kSave});
    // Here the save comes directly before the refresh, the reverse of the gamma table upload.
    QCOMPARE(indexOf(requests, Bytes {0xC2, kRefresh}), save + 1);
    QVERIFY(save > indexOf(requests, Bytes {0xC2, kCurveWrite, 0x02, 0xF8}));
    // The curve waits 2000 ms before its first chunk, after the 0x2F9 write.
    const auto &events = m_fx->log.events;
    // The event list holds waits and requests in the order they happened, so it can place a wait
    // between two writes. The request list alone could not show that.
    const auto firstChunk = std::find_if(events.begin(), events.end(), [](const Event &e) {
        return isTableWrite(e.request, kCurveWrite);
    });
    const auto useCurve = std::find_if(events.begin(), events.end(), [](const Event &e) {
        return e.request == pagedSet(0x2F9, 1);
    });
    QVERIFY(useCurve < firstChunk);
    QCOMPARE(
        std::count_if(useCurve, firstChunk, [](const Event &e) { return e.wait && e.ms == 2000; }),
        std::ptrdiff_t(1));
    // 99 steps announced by the calculation: 3 of the upload, 96 per 8 entries.
    QCOMPARE(steps(progress), 99);
}

void TestDdcMonitor::targetCurveWithoutTableWritesNothing()
{
    standardDesk();
    TestMonitor &m = bind("lean");
    std::vector<unsigned int> table;
    QCOMPARE(m.CalculateTargetGammaTable(line(0, 1), line(0, 1), line(0, 1), table), 0);
    // The monitor names no table for the curve, and that is found only after the gamma mode and
    // 0x2F9 have been written. A caller that gets this error must expect both controls to be
    // changed.
    QCOMPARE(m.SetTargetGammaTable(table), CDDCMonitor::kBadArgument);
    const std::vector<Bytes> requests = m_fx->log.requests();
    QVERIFY(indexOf(requests, pagedSet(0x268, 6)) >= 0);
    QVERIFY(indexOf(requests, pagedSet(0x2F9, 1)) > indexOf(requests, pagedSet(0x268, 6)));
    QVERIFY(chunks(requests, kCurveWrite).empty());
    const std::vector<int> waits = m_fx->log.waits();
    QVERIFY(std::find(waits.begin(), waits.end(), 2000) == waits.end());
    // With no curve written there is nothing to store, so the save is left out, just as the 2000
    // ms wait is.
    QCOMPARE(m_fx->monitor("lean").state().gammaTableSaves, 0);
}

void TestDdcMonitor::targetCurveKeepsGammaModeSix()
{
    standardDesk();
    // The mode is set in the simulated state directly, so no write of it appears in the log.
    m_fx->monitor("full").mutableState().vcp[0x268] = 6;
    TestMonitor &m = bind("full");
    QCOMPARE(m.ReadCapabilityString(), 0);
    m_fx->log.clear();
    // 24 values make three blocks of eight, one per channel. The last value of the second block
    // therefore lands at offset 0x100 + 7, which is checked at the end.
    std::vector<unsigned int> table(24, 0x1234);
    QCOMPARE(m.SetTargetGammaTable(table), 0);
    const std::vector<Bytes> requests = m_fx->log.requests();
    QCOMPARE(requests.front(), (Bytes {0xC6, 0x02, 0x68}));
    // The monitor is already in mode 6, so the read is followed at once by the 0x2F9 write, and
    // the mode's settle delay is saved.
    QCOMPARE(requests[1], pagedSet(0x2F9, 1));
    QVERIFY(std::none_of(requests.begin(), requests.end(), [](const Bytes &r) {
        return r.size() > 1 && r[0] == 0xC8 && r[2] == 0x68;
    }));
    QCOMPARE(m_fx->monitor("full").state().curve[0x100 + 7], 0x1234);
}

// --- VCP batch -------------------------------------------------------------------

void TestDdcMonitor::batchWaits_data()
{
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<bool>("onlyIfDifferent");
    QTest::addColumn<unsigned>("value");
    QTest::addColumn<int>("current"); // the monitor's value before; -1 as the model has it
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("result");
    QTest::addColumn<std::vector<int>>("waits");

    const int unsupported = CDDCMonitor::kNotSupported;
    using W = std::vector<int>;
    QTest::newRow("other code") << 0x10u << false << 33u << -1 << true << 0 << W {};
    // Asking for "only if different" adds one read. Brightness is 60 in the model, so 33 is
    // written and brings a 300 ms wait that a plain write of the same code does not have.
    QTest::newRow("other code, differing") << 0x10u << true << 33u << -1 << true << 0 << W {300};
    QTest::newRow("other code, equal") << 0x10u << true << 60u << -1 << false << 0 << W {};
    QTest::newRow("preset") << 0x14u << false << 5u << -1 << true << 0 << W {2000};
    QTest::newRow("preset, differing") << 0x14u << true << 5u << -1 << true << 0 << W {2000};
    QTest::newRow("preset, equal") << 0x14u << true << 6u << -1 << false << 0 << W {};
    QTest::newRow("0x1051") << 0x1051u << false << 2u << -1 << true << 0 << W {2000};
    QTest::newRow("0x1147") << 0x1147u << false << 2u << -1 << true << 0 << W {2000};
    // The wait follows the write whatever its result.
    QTest::newRow("0x1054, unsupported")
        << 0x1054u << false << 1u << -1 << true << unsupported << W {2000};
    QTest::newRow("0x105F, unsupported")
        << 0x105Fu << false << 1u << -1 << true << unsupported << W {2000};
    // The comparison needs the current value. When its read is refused, the entry takes that
    // error, and neither a write nor a wait follows.
    QTest::newRow("0x1069, unsupported, differing read fails")
        << 0x1069u << true << 1u << -1 << false << unsupported << W {};
    QTest::newRow("gamma mode") << 0x268u << false << 6u << -1 << true << 0 << W {kGammaModeDelay};
    QTest::newRow("gamma mode, differing")
        << 0x268u << true << 6u << -1 << true << 0 << W {kGammaModeDelay};
    QTest::newRow("0x2E8") << 0x2E8u << false << 3u << -1 << true << 0 << W {kGammaModeDelay};
    QTest::newRow("luminance target") << 0x2B3u << false << 150u << -1 << true << 0 << W {1000};
    // For this code the comparison does not prevent the write: 120 equals the current value and is
    // sent all the same.
    QTest::newRow("luminance target, equal, still written")
        << 0x2B3u << true << 120u << -1 << true << 0 << W {1000};
    QTest::newRow("0x1050") << 0x1050u << false << 1u << -1 << true << 0 << W {3500};
    QTest::newRow("0x1050, differing") << 0x1050u << true << 1u << -1 << true << 0 << W {3500};
    // The wait of this code depends on the value written: 3 waits 2000 ms and 1 waits 5000 ms.
    QTest::newRow("0x1067 := 3") << 0x1067u << false << 3u << -1 << true << 0 << W {2000};
    QTest::newRow("0x1067 := 1") << 0x1067u << false << 1u << -1 << true << 0 << W {5000};
    QTest::newRow("0x1067 := 1, differing")
        << 0x1067u << true << 1u << -1 << true << 0 << W {500, 2000, 5000};
    // The equal case still waits 500 and 2000 ms although nothing is written, so these belong to
    // the comparison. Only the 5000 ms of the row before belong to the write.
    QTest::newRow("0x1067 := 1, equal")
        << 0x1067u << true << 1u << 1 << false << 0 << W {500, 2000};
    QTest::newRow("0x1067 := 3, differing")
        << 0x1067u << true << 3u << -1 << true << 0 << W {2000, 2000};
}

void TestDdcMonitor::batchWaits()
{
    QFETCH(unsigned, code);
    QFETCH(bool, onlyIfDifferent);
    QFETCH(unsigned, value);
    QFETCH(int, current);
    QFETCH(bool, written);
    QFETCH(int, result);
    QFETCH(std::vector<int>, waits);
    standardDesk();
    // A row that gives -1 leaves the model's own value in place, so it depends on what
    // base-full.json contains.
    if (current >= 0)
        m_fx->monitor("full").mutableState().vcp[std::uint16_t(code)] = std::uint16_t(current);
    if (result == CDDCMonitor::kNotSupported)
        m_fx->monitor("full").faults().add(
            alwaysOnVcp(FaultKind::Unsupported, std::uint16_t(code)));
    TestMonitor &m = bind("full");

    // The fields are write or read, only if different, code, value, maximum and result. The result
    // starts as 77, which is no code used here, so an entry that was never handled can be
    // recognised.
    QList<set_get_vcp_list> batch {{true, onlyIfDifferent, code, value, 0, 77}};
    // The call as a whole succeeds even when its entry is refused, so callers have to look at the
    // result of each entry.
    QCOMPARE(m.SetGetVCPList(&batch, false), 0);
    QCOMPARE(batch[0].result, result);
    QCOMPARE(batch[0].value, value);
    QCOMPARE(m_fx->log.settleWaits(), waits);
    const std::vector<Bytes> requests = m_fx->log.requests();
    QCOMPARE(indexOf(requests, pagedSet(code, value)) >= 0, written);
    // One read for the comparison and one write at most. Any further request, such as a read-back,
    // would fail the row.
    QCOMPARE(int(requests.size()), (onlyIfDifferent ? 1 : 0) + (written ? 1 : 0));
}

void TestDdcMonitor::batchContinuesPastUnsupported()
{
    standardDesk();
    TestMonitor &m = bind("full");
    QSignalSpy progress(&m, &CDDCMonitor::Broadcast_MessageOut);
    // The refused entry comes first, so the two after it show that the batch carries on.
    QList<set_get_vcp_list> batch {
        {false, false, 0x105F, 0, 0, 77},
        {false, false, 0x10, 0, 0, 77},
        {true, false, 0x12, 21, 0, 77},
    };
    QCOMPARE(m.SetGetVCPList(&batch, true), 0);
    QCOMPARE(batch[0].result, CDDCMonitor::kNotSupported);
    QCOMPARE(batch[1].result, 0);
    QCOMPARE(batch[1].value, 60u);
    QCOMPARE(batch[1].maximum, 100u);
    QCOMPARE(batch[2].result, 0);
    QCOMPARE(m_fx->monitor("full").state().vcp.at(0x12), 21);
    // One announcement of three steps and then one step per entry, the refused one included.
    QCOMPARE(progress.size(), 4);
    QCOMPARE(progress[0], (QList<QVariant> {2u, 3u}));
    QCOMPARE(progress[3], (QList<QVariant> {1u, 0u}));
    // Reads have no waits of their own.
    QVERIFY(m_fx->log.settleWaits().empty());
}

void TestDdcMonitor::batchStopsAtTransportError()
{
    standardDesk();
    m_fx->monitor("full").faults().add(alwaysOnVcp(FaultKind::NoReply, 0x12));
    TestMonitor &m = bind("full");
    QList<set_get_vcp_list> batch {
        {false, false, 0x10, 0, 0, 77},
        {true, true, 0x12, 21, 0, 77},
        {true, false, 0x14, 5, 0, 77},
    };
    const int rc = m.SetGetVCPList(&batch, false);
    QVERIFY(rc != 0 && rc != CDDCMonitor::kNotSupported);
    QCOMPARE(batch[0].result, 0);
    QCOMPARE(batch[1].result, rc);
    // The entries after the failing one keep the result they came with, so a caller can tell "not
    // tried" from "failed".
    QCOMPARE(batch[2].result, 77);
    const std::vector<Bytes> requests = m_fx->log.requests();
    QVERIFY(std::none_of(requests.begin(), requests.end(),
                         [](const Bytes &r) { return isPagedAccessOf(r, 0x14); }));
    QVERIFY(std::none_of(requests.begin(), requests.end(),
                         [](const Bytes &r) { return r.size() > 0 && r[0] == 0xC8; }));
}

// --- capability-string cache -------------------------------------------------------

void TestDdcMonitor::capabilityCacheReadsOnce()
{
    standardDesk();
    TestMonitor &first = bind("full");
    TestMonitor &second = bind("full");
    QCOMPARE(first.ReadCapabilityString(), 0);
    QCOMPARE(second.ReadCapabilityString(), 0);
    // The second object gets the string without any traffic, so the cache is shared between
    // objects and not held by each one.
    QCOMPARE(countCapabilityReads(m_fx->log.requests()), 1);
    char a[8192], b[8192];
    QCOMPARE(first.GetCapabilityString(a, sizeof a), 0);
    QCOMPARE(second.GetCapabilityString(b, sizeof b), 0);
    QCOMPARE(QByteArray(b), m_fx->monitor("full").model().capabilities);
    QCOMPARE(QByteArray(a), QByteArray(b));
    // A cached string has to be parsed for the object that takes it over, because features are
    // looked up in that object's own parser.
    QVERIFY(second.GetpParseCapabilityString()->ParsedOK());

    // Another monitor of the same model with its own serial reads its own.
    TestMonitor &usb = bind("full-usb");
    QCOMPARE(usb.ReadCapabilityString(), 0);
    QCOMPARE(countCapabilityReads(m_fx->log.requests()), 2);
}

void TestDdcMonitor::unparsedStringIsReadAgain()
{
    MonitorModel model = loadModel("base-lean.json");
    model.capabilities = "(prot(monitor)type(LCD)model(KV-2421))";
    m_fx->addI2c(model, "plain", freshSerial("24P"));
    m_fx->scan();
    TestMonitor &first = bind("plain");
    TestMonitor &second = bind("plain");
    QCOMPARE(first.ReadCapabilityString(), kCapsNoVcpList);
    QCOMPARE(second.ReadCapabilityString(), kCapsNoVcpList);
    QCOMPARE(first.ReadCapabilityString(), kCapsNoVcpList);
    // Three calls make three reads, the repeated call on the first object included. A string that
    // does not parse may be a damaged one, so keeping it would hold back a good one later.
    QCOMPARE(countCapabilityReads(m_fx->log.requests()), 3);
}

void TestDdcMonitor::unknownIdentityIsNeverCached()
{
    // Two monitors whose EDID does not read: both code 0, both serial "".
    MonitorModel other = loadModel("base-lean.json");
    m_fx->addI2c(loadModel("base-full.json"), "a", freshSerial("32A"));
    m_fx->addI2c(other, "b", freshSerial("24B"));
    m_fx->scan();
    FaultRule noEdid;
    noEdid.kind = FaultKind::NoReply;
    noEdid.match.edid = true;
    noEdid.times = FaultRule::kAlways;
    // The rules are in place before bind(), so no object gets to see a readable EDID.
    m_fx->monitor("a").faults().add(noEdid);
    m_fx->monitor("b").faults().add(noEdid);

    TestMonitor &a = bind("a");
    TestMonitor &b = bind("b");
    unsigned long code = 1;
    QCOMPARE(a.GetMonitorVendorProductID(&code), 0);
    QCOMPARE(code, 0ul);
    QCOMPARE(a.ReadCapabilityString(), 0);
    QCOMPARE(b.ReadCapabilityString(), 0);
    QCOMPARE(bind("a").ReadCapabilityString(), 0);
    // The third object asks monitor "a" again and still causes a read. If code 0 with an empty
    // serial number were accepted as a key, "b" would receive the string of "a".
    QCOMPARE(countCapabilityReads(m_fx->log.requests()), 3);
    // Each has its own string, its own table geometry.
    unsigned sizeA = 0, sizeB = 7;
    QCOMPARE(a.GetLUTSize(&sizeA), 0);
    QCOMPARE(b.GetLUTSize(&sizeB), 0);
    QCOMPARE(sizeA, 0x400u);
    // The start value 7 shows that 0 is a real answer here: this monitor offers no table, while
    // the other one has 1024 entries per channel.
    QCOMPARE(sizeB, 0u);
}

void TestDdcMonitor::failedReadLeavesNoString()
{
    standardDesk();
    FaultRule lost;
    lost.kind = FaultKind::NoReply;
    lost.match.opcode = 0xF3;
    // The silence lasts long enough for the read below to give up, retries included.
    lost.times = 30;
    lost.skip = 2; // two fragments arrive, then the monitor falls silent
    m_fx->monitor("full").faults().add(lost);
    TestMonitor &m = bind("full");
    QVERIFY(m.ReadCapabilityString() < 0);
    char text[16] = "x";
    // The two fragments that arrived are thrown away and not offered as a string. The call itself
    // succeeds with an empty text.
    QCOMPARE(m.GetCapabilityString(text, sizeof text), 0);
    QCOMPARE(text[0], '\0');
    // The next operation that needs the string reads it again, completely.
    m_fx->monitor("full").faults().clear();
    unsigned size = 0;
    QCOMPARE(m.GetLUTSize(&size), 0);
    QCOMPARE(size, 0x400u);
}

// --- six-axis colour -------------------------------------------------------------------

void TestDdcMonitor::sixAxisReadChangeRestore()
{
    standardDesk();
    TestMonitor &m = bind("full");
    QSignalSpy progress(&m, &CDDCMonitor::Broadcast_MessageOut);
    QCOMPARE(m.ReadSixAxisColorSettings(true), 0);
    // Six axes with hue, saturation and offset each make 18 steps.
    QCOMPARE(progress[0], (QList<QVariant> {2u, 18u}));
    QCOMPARE(steps(progress), 18);
    for (unsigned axis = 0; axis < 6; ++axis) {
        unsigned value = 0, maximum = 0;
        QCOMPARE(m.GetSixAxisColorHueValue(axis, value, maximum), 0);
        QCOMPARE(value, 32 + axis);
        QCOMPARE(maximum, 63u);
        QCOMPARE(m.GetSixAxisColorSaturationValue(axis, value, maximum), 0);
        QCOMPARE(value, 50 + axis);
        QCOMPARE(m.GetSixAxisColorOffsetValue(axis, value, maximum), 0);
        QCOMPARE(value, 40 + axis);
        QCOMPARE(maximum, 100u);
    }
    unsigned value = 0, maximum = 0;
    // Axes run from 0 to 5, so 6 is the first index to be refused.
    QCOMPARE(m.GetSixAxisColorOffsetValue(6, value, maximum), CDDCMonitor::kBadArgument);

    // Change every control, as an internal recalibration would, and restore.
    unsigned changed = 9;
    for (unsigned axis = 0; axis < 6; ++axis) {
        QCOMPARE(m.SetSixAxisColorHueValue(axis, changed), 0);
        QCOMPARE(m.SetSixAxisColorSaturationValue(axis, changed), 0);
        QCOMPARE(m.SetSixAxisColorOffsetValue(axis, changed), 0);
    }
    // This refers to the live state of the monitor, so the same variable shows the changed values
    // here and the restored ones further down.
    const auto &vcp = m_fx->monitor("full").state().vcp;
    // The codes of a control follow each other by axis: 0x9B + 2 is the hue of axis 2, 0x212 + 2
    // its saturation, and 0x2F1 + 5 the offset of the last axis.
    QCOMPARE(vcp.at(0x9D), 9);
    QCOMPARE(vcp.at(0x214), 9);
    QCOMPARE(vcp.at(0x2F6), 9);
    // The restore uses the values kept by ReadSixAxisColorSettings(). The setters above must not
    // replace them, or the 9 would be written back.
    QCOMPARE(m.RestoreSixAxisColorSettings(), 0);
    for (unsigned axis = 0; axis < 6; ++axis) {
        QCOMPARE(vcp.at(std::uint16_t(0x9B + axis)), 32 + axis);
        QCOMPARE(vcp.at(std::uint16_t(0x212 + axis)), 50 + axis);
        QCOMPARE(vcp.at(std::uint16_t(0x2F1 + axis)), 40 + axis);
    }

    int hue = 0, offset = 0, saturation = 5;
    QCOMPARE(m.GetSixAxisControlOffsetValues(hue, offset, saturation), 0);
    QCOMPARE(hue, 32); // 63 * 0.5 + 0.5
    // The maximum of 100 gives 100 * 0.5 + 0.5 = 50.5, and the fraction is cut off.
    QCOMPARE(offset, 50);
    QCOMPARE(saturation, 0);
}

void TestDdcMonitor::sixAxisReadErrorRestoresNothing()
{
    standardDesk();
    // 0x214 is the saturation of axis 2, so the read fails part of the way, after other values may
    // have arrived.
    m_fx->monitor("full").faults().add(alwaysOnVcp(FaultKind::NoReply, 0x214));
    TestMonitor &m = bind("full");
    QVERIFY(m.ReadSixAxisColorSettings(false) < 0);
    unsigned value = 1, maximum = 1;
    QCOMPARE(m.GetSixAxisColorSaturationValue(2, value, maximum), 0);
    QCOMPARE(value, 0u);
    m_fx->log.clear();
    // After an incomplete read there is nothing to restore, and the call succeeds without traffic.
    // Writing the stored zeros would overwrite the user's colours.
    QCOMPARE(m.RestoreSixAxisColorSettings(), 0);
    QVERIFY(m_fx->log.events.empty());
}

void TestDdcMonitor::sixAxisWithoutCodes()
{
    standardDesk();
    TestMonitor &m = bind("lean");
    QSignalSpy progress(&m, &CDDCMonitor::Broadcast_MessageOut);
    QCOMPARE(m.ReadSixAxisColorSettings(true), 0);
    // The steps are counted although no control is read, so the announced 18 are reached on
    // monitors without six-axis codes too.
    QCOMPARE(steps(progress), 18);
    QCOMPARE(countCapabilityReads(m_fx->log.requests()), 1);
    // The capability fragments only.
    for (const Bytes &r : m_fx->log.requests())
        QCOMPARE(r[0], 0xF3);
    unsigned value = 1, maximum = 1;
    QCOMPARE(m.GetSixAxisColorHueValue(0, value, maximum), 0);
    // A maximum of 0 together with a successful result is how a caller sees that the axis control
    // does not exist.
    QCOMPARE(maximum, 0u);
    m_fx->log.clear();
    QCOMPARE(m.RestoreSixAxisColorSettings(), 0);
    QVERIFY(m_fx->log.requests().empty());
}

// --- controls and features ---------------------------------------------------------------

void TestDdcMonitor::gainsAndTheirDelays()
{
    standardDesk();
    TestMonitor &m = bind("full");
    unsigned value = 100;
    QCOMPARE(m.SetRedGain(&value), 0);
    // An assignment yields the variable itself, so its address can be passed in the same
    // expression.
    QCOMPARE(m.SetColorPreset(&(value = 5)), 0);
    QCOMPARE(m.SetGammaMode(&(value = 6)), 0);
    QCOMPARE(m.ResetColor(), 0);
    QCOMPARE(m.SaveCurrentSettings(), 0);
    // The save command has a fixed wait of 200 ms in front of its own settle delay, as in the
    // gamma table upload. The other controls wait only after their write.
    QCOMPARE(m_fx->log.settleWaits(),
             (std::vector<int> {kGainDelay, kPresetDelay, kGammaModeDelay, kColourResetDelay, 200,
                                kSaveSettingsDelay}));
    // Each of the five calls sends exactly one request, so position 3 belongs to the colour reset
    // and position 4 to the save.
    QCOMPARE(m_fx->log.requests()[3], pagedSet(0x08, 1));
    QCOMPARE(m_fx->log.requests()[4], (Bytes {0x0C}));
    QCOMPARE(m_fx->monitor("full").state().settingsSaves, 1);
}

void TestDdcMonitor::gainRejectedStillWaits()
{
    MonitorModel model = loadModel("base-lean.json");
    // 0x16 is the code of the red gain. Without it the simulated monitor refuses the write that
    // follows.
    model.vcp.erase(0x16);
    m_fx->addI2c(model, "no-red", freshSerial("24R"));
    m_fx->scan();
    TestMonitor &m = bind("no-red");
    unsigned value = 50;
    QCOMPARE(m.SetRedGain(&value), CDDCMonitor::kNotSupported);
    // The delay follows the attempt and not its success, so callers pay for it on monitors that
    // lack the control too.
    QCOMPARE(m_fx->log.settleWaits(), std::vector<int> {kGainDelay});
}

void TestDdcMonitor::maximumGains()
{
    standardDesk();
    TestMonitor &m = bind("full");
    unsigned red = 0, green = 0, blue = 0;
    QCOMPARE(m.SetMaximumRGBGain(&red, &green, &blue), 0);
    // The maxima are read per channel and need not be equal: blue ends at 240 here. Using one
    // channel's maximum for all three would ask for too much.
    QCOMPARE((std::vector<unsigned> {red, green, blue}), (std::vector<unsigned> {255, 255, 240}));
    const auto &vcp = m_fx->monitor("full").state().vcp;
    QCOMPARE((std::vector<int> {vcp.at(0x16), vcp.at(0x18), vcp.at(0x1A)}),
             (std::vector<int> {255, 255, 240}));
    QCOMPARE(m_fx->log.settleWaits(), std::vector<int>(3, kGainDelay));
}

void TestDdcMonitor::osdLockOrder_data()
{
    QTest::addColumn<unsigned>("level");
    QTest::addColumn<QList<QByteArray>>("writes");
    // QByteArray serves as the column type because Qt Test can compare it and print it when a row
    // fails, which the simulator's byte type does not offer by itself.
    auto w = [](unsigned code, unsigned value) {
        const Bytes b = pagedSet(code, value);
        return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
    };
    QTest::newRow("0") << 0u << QList<QByteArray> {w(0xFB, 0), w(0xE3, 1)};
    // Levels 1 and 2 write 0xE3 first, while level 0 writes 0xFB first. The order belongs to the
    // expectation just as the values do.
    QTest::newRow("1") << 1u << QList<QByteArray> {w(0xE3, 0), w(0xFB, 0)};
    QTest::newRow("2") << 2u << QList<QByteArray> {w(0xE3, 0), w(0xFB, 1)};
    QTest::newRow("3 unlocks") << 3u << QList<QByteArray> {w(0xFB, 0), w(0xE3, 1)};
}

void TestDdcMonitor::osdLockOrder()
{
    QFETCH(unsigned, level);
    QFETCH(QList<QByteArray>, writes);
    standardDesk();
    TestMonitor &m = bind("full");
    QCOMPARE(m.SetOSDLock(level), 0);
    QList<QByteArray> sent;
    for (const Bytes &r : m_fx->log.requests())
        sent << QByteArray(reinterpret_cast<const char *>(r.data()), qsizetype(r.size()));
    // The full request list is compared, so a read before or between the two writes would fail the
    // row as well.
    QCOMPARE(sent, writes);
}

void TestDdcMonitor::featuresOfAFullMonitor()
{
    standardDesk();
    TestMonitor &m = bind("full");
    double hours = 0;
    QCOMPARE(m.GetPowerOnHours(&hours), 0);
    QCOMPARE(hours, 6172.5);
    unsigned value = 0, maximum = 0;
    QCOMPARE(m.GetCSCGain(&value), 0);
    QCOMPARE(value, 1023u);
    QCOMPARE(m.GetRemainingBacklightWarmupTimeSeconds(&value), 0);
    QCOMPARE(value, 300u);
    QCOMPARE(m.GetBacklightOnTime30Min(&value), 0);
    QCOMPARE(value, 96u);
    QVERIFY(m.IsBacklightOnTime30MinSupported());
    QCOMPARE(m.GetPowerLEDBrightness(&value, &maximum), 0);
    QCOMPARE((std::vector<unsigned> {value, maximum}), (std::vector<unsigned> {3, 5}));
    QCOMPARE(m.SetPowerLEDColor(&(value = 2)), 0);
    QCOMPARE(m.GetPowerLEDColor(&value), 0);
    QCOMPARE(value, 2u);
    QCOMPARE(m.SetVeltronaOnOff(&(value = 2)), 0);
    QCOMPARE(m.GetVeltronaLevel(&value, &maximum), 0);
    QCOMPARE(maximum, 4u);
    QCOMPARE(m.SetLuminanceTargetValue(&(value = 160)), 0);
    QCOMPARE(m.GetLuminanceTargetValue(&value, &maximum), 0);
    QCOMPARE((std::vector<unsigned> {value, maximum}), (std::vector<unsigned> {160, 400}));
    QVERIFY(m.IsAutoContrastSupported());
    QCOMPARE(m.PerformAutoContrast(), 0);
    QVERIFY(m.IsResetProgrammableGammaSupported());
    m_fx->log.clear();
    QCOMPARE(m.ResetProgrammableGamma(), 0);
    // The reset needs the refresh after it, in this order, and sends no save command.
    QCOMPARE(m_fx->log.requests(), (std::vector<Bytes> {pagedSet(0x2F8, 1), {0xC2, kRefresh}}));
}

void TestDdcMonitor::featuresOfALeanMonitor()
{
    standardDesk();
    TestMonitor &m = bind("lean");
    unsigned value = 7, maximum = 7;
    const int unsupported = CDDCMonitor::kNotSupported;
    // A refused read must leave both outputs at their 7, so a caller's defaults survive on
    // monitors without the feature.
    QCOMPARE(m.GetPowerLEDBrightness(&value, &maximum), unsupported);
    QCOMPARE((std::vector<unsigned> {value, maximum}), (std::vector<unsigned> {7, 7}));
    QCOMPARE(m.GetVeltronaOnOff(&value), unsupported);
    QCOMPARE(m.GetRemainingBacklightWarmupTimeSeconds(&value), unsupported);
    QCOMPARE(m.GetCSCGain(&value), unsupported);
    QVERIFY(!m.IsAutoContrastSupported());
    m_fx->log.clear();
    // 0x2A8 is not listed: no read of it.
    QVERIFY(!m.IsBacklightOnTime30MinSupported());
    for (const Bytes &r : m_fx->log.requests())
        QVERIFY(!isPagedAccessOf(r, 0x2A8));
    double hours = 1.5;
    QCOMPARE(m.GetPowerOnHours(&hours), 0);
    QCOMPARE(hours, 1234.0);
}

void TestDdcMonitor::engineModeOnlyWhenNeeded()
{
    standardDesk();
    TestMonitor &m = bind("full");
    // Only the parser as it stands counts: nothing read yet, nothing done.
    QCOMPARE(m.EnableLumenvaleEngineModeIfNecessary(), 0);
    QVERIFY(m_fx->log.events.empty());
    QCOMPARE(m.ReadCapabilityString(), 0);
    m_fx->log.clear();
    QCOMPARE(m.EnableLumenvaleEngineModeIfNecessary(), 0);
    // This is the same code that waits 2000 ms in the batch table, and the wait is the same here.
    QCOMPARE(m_fx->monitor("full").state().vcp.at(0x1147), 2);
    QCOMPARE(m_fx->log.settleWaits(), std::vector<int> {2000});
    m_fx->log.clear();
    QCOMPARE(m.EnableLumenvaleEngineModeIfNecessary(), 0);
    // The second call finds the value 2 already set and stops after the read, so calling it
    // repeatedly costs one transfer and no wait.
    QCOMPARE(m_fx->log.requests(), (std::vector<Bytes> {{0xC6, 0x11, 0x47}}));
    QVERIFY(m_fx->log.settleWaits().empty());
}

void TestDdcMonitor::correctedGamutLimits()
{
    standardDesk();
    QVERIFY(bind("full").MonitorHasCorrectedGamutLimits()); // 0x1055 maximum 1023
    QVERIFY(!bind("lean").MonitorHasCorrectedGamutLimits()); // 600
    TestMonitor &named = bind("full-usb");
    named.SetUSBMonitorModelName(QStringLiteral("kv dastelmoor 27"));
    m_fx->log.clear();
    // The model name alone settles the answer, even in lower case, and no maximum is read for it.
    QVERIFY(named.MonitorHasCorrectedGamutLimits());
    QVERIFY(m_fx->log.events.empty());
}

// This main function creates a QCoreApplication, so the test also runs on machines without a
// display.
QTEST_GUILESS_MAIN(TestDdcMonitor)
#include "tst_ddc_monitor.moc"
