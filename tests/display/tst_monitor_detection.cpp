// Detection against simulated desks on six offscreen screens: the monitors
// listed on the display interfaces, the automatic map, each screen's record
// against the desk's truth, and the detection thread.

#include "display/ddc/kyv_usb_products.h"
#include "display/ddc/monapi2.h"
#include "display/ddc/sleeper.h"
#include "display/enum_ddcci_monitors.h"
#include "display/linux_enum_monitors.h"
#include "display/monitor_detect_thread.h"
#include "display/multi_monitor.h"
#include "display/target_display.h"
#include "offscreen_screens.h"
#include "services/string_resource.h"
#include "sim/monitor/simulated_desk.h"
#include "test_controller.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace lumenvale;
using namespace lumenvale::sim;

namespace {

// The number of screens main() gives the offscreen platform and the tests expect back. A desk may
// fill fewer: screens beyond its last monitor must stay blank.
constexpr int kScreens = 6;

// The screens stand side by side without gaps, so screen 2 starts at x = 3840. main() lays them
// out with this function and the tests compare against it, so both follow a change here.
QRect screenRect(int i)
{
    return QRect(1920 * i, 0, 1920, 1200);
}

// Records the waits instead of sleeping.
class VirtualClock : public Sleeper
{
public:
    void sleepMs(int ms) override { total += ms; }
    long long total = 0;
};

// The chromaticities the simulated EDIDs carry, as the EDID's 10 bits hold them.
struct Chromaticities
{
    double rx, ry, gx, gy, bx, by, wx, wy;
};
const Chromaticities kWide {0.680, 0.310, 0.210, 0.710, 0.150, 0.060, 0.3127, 0.3290};
const Chromaticities kStandard {0.640, 0.330, 0.300, 0.600, 0.150, 0.060, 0.3127, 0.3290};

// The EDID holds x and y as multiples of 1/1024, so the expected value must be rounded the same
// way before the conversion. With Y fixed at 1, X is x / y and Z is (1 - x - y) / y. For the white
// point, 0.3127 becomes 320/1024 and 0.3290 becomes 337/1024, which gives X = 320/337, about
// 0.9496. y must not round to zero.
CCIEXYZ xyzOf(double x, double y)
{
    const double qx = std::round(x * 1024) / 1024;
    const double qy = std::round(y * 1024) / 1024;
    return CCIEXYZ(qx / qy, 1.0, (1 - qx - qy) / qy);
}

// What one screen's record must say after detection.
struct Truth
{
    int port = -1;
    QString model;
    QString serial;
    quint64 code = 0;
    int widthCm = -1;
    int heightCm = -1;
    // The four flags are independent expectations: a monitor can be present and have a model name
    // while it is neither supported nor communicating.
    bool supported = false;
    bool communicating = false;
    bool usb = false;
    QString capabilitiesOf; // model file whose capability string it holds
    // Points at one of the constants above and owns nothing. It stays null for USB monitors, whose
    // checks end before it is read.
    const Chromaticities *chroma = nullptr; // I2C monitors
    QString monitorName; // on the desk, for its EDID
};

// A null caps stands for a monitor that holds no capability string and so counts as not
// communicating; both expectations come from this one argument. The chromaticities are kept by
// address, so pass one of the constants above, not a temporary.
Truth i2c(int port, const char *model, const char *serial, quint64 code, int w, int h,
          bool supported, const char *caps, const Chromaticities &chroma, const char *name)
{
    Truth t;
    t.port = port;
    t.model = QString::fromLatin1(model);
    t.serial = QString::fromLatin1(serial);
    t.code = code;
    t.widthCm = w;
    t.heightCm = h;
    t.supported = supported;
    t.communicating = caps != nullptr;
    t.capabilitiesOf = caps ? QString::fromLatin1(caps) : QString();
    t.chroma = &chroma;
    t.monitorName = QString::fromLatin1(name);
    return t;
}

// The vendor code is derived from the product id, and the expected size is looked up under that
// code. The capability file, chromaticities and desk name stay empty, because a USB record is
// expected to hold neither a capability string nor an EDID.
Truth usb(int port, const char *model, const char *serial, quint16 productId)
{
    Truth t;
    t.port = port;
    t.model = QString::fromLatin1(model);
    t.serial = QString::fromLatin1(serial);
    t.code = kyvUsbCode(productId);
    unsigned int w = 0;
    unsigned int h = 0;
    (void)CTargetDisplay::GetPhysicalScreenSizeCm(t.code, w, h);
    t.widthCm = int(w);
    t.heightCm = int(h);
    t.supported = true;
    t.communicating = true;
    t.usb = true;
    return t;
}

// Reads the expected string from the same model file the desk is built from, so the tests hold no
// second copy. If the file cannot be opened, the text returned shows up in the failed comparison
// and names the cause.
QString capabilitiesOf(const QString &modelFile)
{
    QFile file(QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models/") + modelFile);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(model file missing)");
    return QJsonDocument::fromJson(file.readAll()).object()["capabilities"].toString();
}

QString unknown()
{
    return GetStringResource(StringResourceId::kUnknownDisplay);
}

// Collects the first argument of each detectedMonitor signal in the order of emission, so a
// comparison checks the order and the number of announcements as well as the names.
QStringList announced(const QSignalSpy &spy)
{
    QStringList names;
    for (const QList<QVariant> &call : spy)
        names.append(call.at(0).toString());
    return names;
}

// The tolerance absorbs floating-point noise only. One EDID step of 1/1024 in x moves X by at
// least 0.001 for the chromaticities used here, a hundred times the limit, so a value decoded one
// step off still fails.
bool sameXYZ(const CCIEXYZ &a, const CCIEXYZ &b)
{
    return std::abs(a.X - b.X) < 1e-5 && std::abs(a.Y - b.Y) < 1e-5 && std::abs(a.Z - b.Z) < 1e-5;
}

} // namespace

// Lets a list of Truth be a column of a test table. The macro belongs at global scope and needs
// the complete type, so it follows the unnamed namespace.
Q_DECLARE_METATYPE(QList<Truth>)

class TestMonitorDetection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after every test and after every row of a data-driven test, also when a
    // check has failed, so each row starts without a desk.
    void cleanup();

    void screensMatchTheDesk_data();
    void screensMatchTheDesk();
    void listedMonitors_data();
    void listedMonitors();
    void unlistedPortKeepsTheRecord();
    void detectionThread_data();
    void detectionThread();
    void noInterfaceTableNoDetection();

private:
    // Returns false when the desk file cannot be loaded, and then leaves the current desk and the
    // global hooks as they were. Callers wrap it in QVERIFY to stop there.
    bool useDesk(const QString &deskFile);
    void useDesk(std::unique_ptr<SimulatedDesk> desk);

    QTemporaryDir m_state;
    // While a desk is in use, global hooks hold raw pointers to this clock, the facade and the
    // desk. All three must stay alive until cleanup() has cleared the hooks.
    VirtualClock m_clock;
    CMonAPIDummy m_facade;
    std::unique_ptr<SimulatedDesk> m_desk;
};

void TestMonitorDetection::initTestCase()
{
    QVERIFY(m_state.isValid());
    // The screens are set up in main(). If the platform did not take that layout, every comparison
    // by screen index would mislead, so the run stops here.
    QCOMPARE(QGuiApplication::screens().size(), kScreens);
}

void TestMonitorDetection::cleanup()
{
    // The order matters: the enumeration has to run while the desk is still reachable, then the
    // access hooks are cleared, and only then is the desk destroyed. Otherwise handles or hooks
    // would outlive the object they refer to.
    if (m_desk) {
        // The USB link drops the handles the desk gave out.
        (void)g_CMONAPI2.EnumerateInterfaces(0, 0);
        setI2cDeviceAccess(nullptr);
        setHidAccess(nullptr);
        m_desk.reset();
    }
    setSleeper(nullptr);
    pCMonAPIDummy = nullptr;
}

bool TestMonitorDetection::useDesk(const QString &deskFile)
{
    QString error;
    auto desk =
        SimulatedDesk::fromFile(QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/desks/") + deskFile,
                                m_state.filePath(deskFile), &error);
    if (!desk) {
        qWarning() << error;
        return false;
    }
    useDesk(std::move(desk));
    return true;
}

void TestMonitorDetection::useDesk(std::unique_ptr<SimulatedDesk> desk)
{
    // Take ownership first: the hooks must be set from m_desk, since the parameter is empty after
    // the move. One desk object serves both the I2C and the HID access.
    m_desk = std::move(desk);
    setI2cDeviceAccess(m_desk.get());
    setHidAccess(m_desk.get());
    setSleeper(&m_clock);
    pCMonAPIDummy = &m_facade;
}

void TestMonitorDetection::screensMatchTheDesk_data()
{
    // An entry's position in "screens" is the screen it belongs to, and its port says where the
    // monitor was found. "names" lists the announcements, which include ports where no monitor is
    // listed, so it can be longer than "screens".
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QList<Truth>>("screens");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("four monitors")
        << QStringLiteral("four.json")
        << QList<Truth> {i2c(0, "KV-2760", "27A00201", 0x362F2760, 60, 34, true, "kv-2760.json",
                             kWide, "kv2760-i2c2"),
                         i2c(1, "KV-2420", "24C00702", 0x362F2420, 52, 32, true, "kv-2420.json",
                             kStandard, "kv2420-i2c7"),
                         // USB monitors in the order the link searches their product ids.
                         usb(2, "KV-2420", "24C00904", 0x2402),
                         usb(3, "KV-3210U", "32B00903", 0x2613)}
        << QStringList {"KV-2760", "KV-2420", "KV-2420 (USB)", "KV-3210U (USB)"};

    // Both ports reach monitors with one EDID: the second is not listed.
    QTest::newRow("twin EDIDs") << QStringLiteral("twin-edid.json")
                                << QList<Truth> {i2c(0, "KV-2420", "24C00789", 0x362F2420, 52, 32,
                                                     true, "kv-2420.json", kStandard,
                                                     "kv2420-i2c3")}
                                << QStringList {"KV-2420", unknown()};

    // Here port and screen numbers drift apart. Ports 0 and 4 only announce the unknown display,
    // so the monitors on ports 1, 2, 3, 5 and 6 land on screens 0 to 4, and screen 5 stays blank.
    QTest::newRow("mixed")
        << QStringLiteral("det-mixed.json")
        << QList<Truth> {i2c(1, "KV-2760", "27A00301", 0x362F2760, 60, 34, true, "kv-2760.json",
                             kWide, "kv2760-i2c1"),
                         // The EDID gives no size: a typical one.
                         i2c(2, "KV-2420", "24C00303", 0x362F2420, 40, 30, true,
                             "det-kv-2420-nosize.json", kStandard, "nosize-i2c3"),
                         // A capability string that does not parse is not kept.
                         i2c(3, "KV-2420", "24C00304", 0x362F2420, 52, 32, true, nullptr, kStandard,
                             "novcp-i2c4"),
                         // Another maker's monitor: listed by its name, not driven, not asked.
                         i2c(5, "ZQX-2200", "ZQ0306", 0x386A2200, 52, 32, false, nullptr, kStandard,
                             "zqx-i2c6"),
                         usb(6, "KV-3210U", "32B00306", 0x2613)}
        << QStringList {unknown(), "KV-2760",  "KV-2420",       "KV-2420",
                        unknown(), "ZQX-2200", "KV-3210U (USB)"};

    // The unknown display is announced twice although no monitor is counted, and all six screens
    // must be blank.
    QTest::newRow("empty desk") << QStringLiteral("det-empty.json") << QList<Truth> {}
                                << QStringList {unknown(), unknown()};
}

void TestMonitorDetection::screensMatchTheDesk()
{
    QFETCH(QString, desk);
    QFETCH(QList<Truth>, screens);
    QFETCH(QStringList, names);

    QVERIFY(useDesk(desk));
    CMultiMonitor monitors;
    // The spy has to be connected before the first scan, or that scan's announcements would be
    // lost.
    QSignalSpy spy(&monitors, &CMultiMonitor::detectedMonitor);
    QCOMPARE(monitors.AutoEnumerate(), 0);
    QCOMPARE(announced(spy), names);
    // Counts listed monitors only. In the "mixed" row there are seven announcements but five
    // monitors.
    QCOMPARE(monitors.ddcMonitorCount, screens.size());
    QCOMPARE(monitors.RepopulateWithDDCCIData(), 0);
    // The second scan announces everything again. The spy is not cleared in between, so it now
    // holds the same list twice.
    QCOMPARE(announced(spy), names + names);
    QCOMPARE(monitors.GetDisplayCount(), kScreens);

    for (int s = 0; s < kScreens; ++s) {
        const _MonitorData r = monitors.GetMonitorData(unsigned(s));
        QCOMPARE(r.screenIndex, s);
        // Checked ahead of the blank-screen branch, because a screen keeps its index and geometry
        // whether or not a monitor was found for it.
        QCOMPARE(r.desktopRect, screenRect(s));
        if (s >= screens.size()) {
            // Screens without a monitor stay blank.
            QCOMPARE(r.port, -1);
            QVERIFY(r.modelName.isEmpty());
            QCOMPARE(r.widthCm, -1);
            QVERIFY(!r.monitorPresent && !r.supported && !r.communicating && !r.usb);
            continue;
        }
        const Truth &t = screens.at(s);
        QCOMPARE(r.port, t.port);
        QCOMPARE(r.modelName, t.model);
        QCOMPARE(r.serialNumber, t.serial);
        QCOMPARE(r.vendorProductCode, t.code);
        QCOMPARE(r.widthCm, t.widthCm);
        QCOMPARE(r.heightCm, t.heightCm);
        QCOMPARE(r.supported, t.supported);
        QCOMPARE(r.communicating, t.communicating);
        QCOMPARE(r.usb, t.usb);
        QVERIFY(r.monitorPresent);
        QCOMPARE(r.capabilityString,
                 t.capabilitiesOf.isEmpty() ? QString() : capabilitiesOf(t.capabilitiesOf));
        if (t.usb) {
            // A USB monitor leaves the EDID bytes and the colours derived from them at zero, so
            // the comparison with the desk's EDID below does not apply.
            QCOMPARE(r.edid, (std::array<std::uint8_t, 256> {}));
            QVERIFY(r.edidRed.X == 0.0 && r.edidWhite.Z == 0.0);
            continue;
        }
        const QByteArray edid = m_desk->monitor(t.monitorName)->model().edid;
        // The record's buffer is 256 bytes whatever the length of the model's EDID, so only the
        // model's length is compared.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.edid.data()), edid.size()), edid);
        const Chromaticities &c = *t.chroma;
        QVERIFY(sameXYZ(r.edidRed, xyzOf(c.rx, c.ry)));
        QVERIFY(sameXYZ(r.edidGreen, xyzOf(c.gx, c.gy)));
        QVERIFY(sameXYZ(r.edidBlue, xyzOf(c.bx, c.by)));
        QVERIFY(sameXYZ(r.edidWhite, xyzOf(c.wx, c.wy)));
    }
}

void TestMonitorDetection::listedMonitors_data()
{
    // The two flags are passed straight to the enumerator. The rows cover all four combinations,
    // to show that neither question brings in the other's answer.
    QTest::addColumn<bool>("readCapabilities");
    QTest::addColumn<bool>("testBrightness");

    QTest::newRow("nothing asked") << false << false;
    QTest::newRow("capabilities") << true << false;
    QTest::newRow("brightness") << false << true;
    QTest::newRow("both") << true << true;
}

void TestMonitorDetection::listedMonitors()
{
    QFETCH(bool, readCapabilities);
    QFETCH(bool, testBrightness);

    QString error;
    auto kv2420 = MonitorModel::fromFile(
        QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models/kv-2420.json"), &error);
    QVERIFY2(kv2420, qPrintable(error));
    auto zqx = MonitorModel::fromFile(
        QStringLiteral(LUMENVALE_SOURCE_DIR "/sim/models/det-zqx-2200.json"), &error);
    QVERIFY2(zqx, qPrintable(error));
    // A copy of the model without VCP code 0x10, brightness. The original stays complete for the
    // other monitors on this desk.
    MonitorModel noBrightness = *kv2420;
    noBrightness.vcp.erase(0x10);

    auto desk = std::make_unique<SimulatedDesk>();
    desk->addI2cMonitor(1, *kv2420, QStringLiteral("answers"), QString(), QStringLiteral("S1"));
    // "Not supported" is an answer too.
    desk->addI2cMonitor(2, noBrightness, QStringLiteral("unsupported"), QString(),
                        QStringLiteral("S2"));
    SimulatedMonitor &silent =
        desk->addI2cMonitor(3, *kv2420, QStringLiteral("silent"), QString(), QStringLiteral("S3"));
    desk->addI2cMonitor(4, *zqx, QStringLiteral("other maker"), QString(), QStringLiteral("S4"));
    desk->addUsbMonitor(0x2402, *kv2420, QStringLiteral("usb"), QString(), QStringLiteral("S5"));
    // Moving the unique_ptr hands over the desk without relocating it, so the reference to the
    // silent monitor is still valid when the fault is added below.
    useDesk(std::move(desk));
    // The third monitor answers nothing about its brightness.
    FaultRule noBrightnessReply;
    noBrightnessReply.kind = FaultKind::NoReply;
    noBrightnessReply.match.vcp = 0x10;
    // The fault never wears off, so repeating the request cannot get through. It matches the
    // brightness code alone, which is why this monitor still delivers its capability string.
    noBrightnessReply.times = FaultRule::kAlways;
    silent.faults().add(noBrightnessReply);

    CEnumDDCCI_Monitors monitors;
    // The flags change what is asked of the monitors, not how many are listed: five in every row.
    QCOMPARE(monitors.Enumerate(readCapabilities, testBrightness), 5);
    QCOMPARE(monitors.GetNumEnumerated(), 5);
    const QString caps = QString::fromLatin1(kv2420->capabilities);
    // Both arrays are indexed by listing position: I2C ports first, then USB. The other maker's
    // monitor is asked neither question, and the USB one answers for brightness but has no
    // capability string. In the row "brightness", position 1 must report an answer and an empty
    // string.
    const bool brightness[5] = {true, true, false, false, true};
    const bool hasCaps[5] = {true, true, true, false, false};
    for (int i = 0; i < 5; ++i) {
        ddcci_monitor_info info;
        QCOMPARE(monitors.GetDisplayInfoByEnum(i, &info), 0);
        QCOMPARE(info.interface, i);
        QCOMPARE(info.usb, i == 4);
        QCOMPARE(info.serialNumber, QStringLiteral("S%1").arg(i + 1));
        QCOMPARE(info.brightnessAnswers, testBrightness && brightness[i]);
        QCOMPARE(info.capabilityString, readCapabilities && hasCaps[i] ? caps : QString());
        QCOMPARE(info.interfaceValues, (std::array<quint64, 4> {}));
    }

    ddcci_monitor_info info;
    // A marker value: an index out of range, here one past the end and one before the start, must
    // return -1 and leave the caller's structure untouched.
    info.interface = 42;
    QCOMPARE(monitors.GetDisplayInfoByEnum(5, &info), -1);
    QCOMPARE(monitors.GetDisplayInfoByEnum(-1, &info), -1);
    QCOMPARE(info.interface, 42);
}

void TestMonitorDetection::unlistedPortKeepsTheRecord()
{
    QVERIFY(useDesk(QStringLiteral("four.json")));
    CMultiMonitor monitors;
    QCOMPARE(monitors.AutoEnumerate(), 0);
    QCOMPARE(monitors.RepopulateWithDDCCIData(), 0);
    // A copy, so the next scan cannot alter what the later record is compared with.
    const _MonitorData before = monitors.GetMonitorData(0);
    QCOMPARE(before.modelName, QStringLiteral("KV-2760"));

    // The user maps screen 0 to a port the next scan does not list.
    QCOMPARE(monitors.SetMonitorToPortMap(0, 9), 0);
    QCOMPARE(monitors.RepopulateWithDDCCIData(), 0);
    const _MonitorData after = monitors.GetMonitorData(0);
    // The port follows the user's map while the identity stays that of the monitor found earlier:
    // the record now reads port 9 and still KV-2760.
    QCOMPARE(after.port, 9);
    QCOMPARE(after.modelName, before.modelName);
    QCOMPARE(after.serialNumber, before.serialNumber);
    QCOMPARE(after.capabilityString, before.capabilityString);
    QCOMPARE(after.edid, before.edid);
}

void TestMonitorDetection::detectionThread_data()
{
    QTest::addColumn<bool>("autoEnumerate");
    // In the first row, screen 1 is mapped to port 0 and gets KV-2760, while its neighbours stay
    // blank. In the second row the same entry is overwritten, and screen 1 gets KV-2420 from port
    // 1.
    QTest::addColumn<int>("storedPort"); // screen 1's entry before the run
    QTest::addColumn<QStringList>("models");

    // A stored map is used as it is.
    QTest::newRow("stored map") << false << 0 << QStringList {QString(), "KV-2760", QString()};
    // Without one, the monitors go to the screens in port order.
    QTest::newRow("automatic map")
        << true << 0 << QStringList {"KV-2760", "KV-2420", "KV-2420", "KV-3210U"};
}

void TestMonitorDetection::detectionThread()
{
    QFETCH(bool, autoEnumerate);
    QFETCH(int, storedPort);
    QFETCH(QStringList, models);

    QVERIFY(useDesk(QStringLiteral("four.json")));
    CMultiMonitor monitors;
    QCOMPARE(monitors.SetMonitorToPortMap(1, storedPort), 0);
    TestController controller;
    // The thread is not handed the monitors; they are set on the controller. Both are declared
    // outside the block below, so they outlive the thread.
    controller.multiMonitor = &monitors;
    QSignalSpy names(&monitors, &CMultiMonitor::detectedMonitor);

    {
        MonitorDetectThread thread;
        QThread::Priority priority = QThread::InheritPriority;
        // The direct connection runs the lambda in the new thread, where started is emitted. The
        // thread object itself belongs to the main thread, so a queued call would report the main
        // thread's priority. The value is read only after the thread has finished.
        connect(
            &thread, &QThread::started, &thread,
            [&] { priority = QThread::currentThread()->priority(); }, Qt::DirectConnection);
        QSignalSpy finished(&thread, &QThread::finished);
        thread.begin(autoEnumerate);
        QVERIFY(finished.wait(60000));
        QCOMPARE(priority, QThread::LowPriority);
    }
    // Guards the call to first() below, which must not be made on an empty list.
    QVERIFY(!names.isEmpty());
    QCOMPARE(names.first().at(0).toString(), QStringLiteral("KV-2760"));

    QCOMPARE(monitors.GetDisplayCount(), kScreens);
    for (int s = 0; s < models.size(); ++s)
        QCOMPARE(monitors.GetMonitorData(unsigned(s)).modelName, models.at(s));
}

void TestMonitorDetection::noInterfaceTableNoDetection()
{
    QVERIFY(useDesk(QStringLiteral("four.json")));
    // Everything else the desk sets up stays in place, so the missing table alone accounts for the
    // empty result. The thread must still come to its end, and not even the six screens are
    // recorded.
    pCMonAPIDummy = nullptr;
    CMultiMonitor monitors;
    TestController controller;
    controller.multiMonitor = &monitors;
    MonitorDetectThread thread;
    QSignalSpy finished(&thread, &QThread::finished);
    thread.begin(true);
    QVERIFY(finished.wait(60000));
    QCOMPARE(monitors.GetDisplayCount(), 0);

    // Nor does the enumerator list anything.
    CEnumDDCCI_Monitors enumerator;
    QCOMPARE(enumerator.Enumerate(true, true), 0);
}

// Written by hand in place of a Qt Test main macro, because the platform reads its screens and
// environment when the application object is built. All of that must be ready first. The folder is
// declared before the application and so is removed after it is gone.
int main(int argc, char **argv)
{
    QList<QRect> screens;
    for (int i = 0; i < kScreens; ++i)
        screens << screenRect(i);
    QTemporaryDir dir;
    if (!useOffscreenScreens(screens, dir.path()))
        return 2;
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    UseDevicePixelsForDesktopGeometry();

    QGuiApplication app(argc, argv);
    TestMonitorDetection test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monitor_detection.moc"
