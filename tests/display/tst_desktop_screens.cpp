// The desktop side of detection on Qt's offscreen platform: the screens in X
// pixels, their blank records, the bounds of the ten-entry map and the map's
// record in config.dat. Runs once per screen layout: LUMENVALE_TEST_SCREENS
// screens (1 when unset), every second one at twice the density; with
// LUMENVALE_TEST_DEVICE_PIXELS set, as the program starts (scaling off).

#include "display/linux_enum_monitors.h"
#include "display/multi_monitor.h"

#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The X display every screen of these runs is on: screen 1 of display 0.
constexpr char kDisplayName[] = ":0.1";
// Has to agree with the ".1" suffix of kDisplayName. Being non-zero, it differs from the index of
// the first screen, so even a run with one screen can tell an X screen number from a list
// position.
constexpr int kXScreen = 1;

// One screen as the tests expect it back. The same values feed the configuration given to Qt, so
// input and expectation cannot drift apart.
struct ScreenLayout
{
    QRect geometry; // device pixels
    double ratio = 1.0;
};

// Places the screens side by side without gaps, with sizes and vertical offsets that vary so
// mixed-up screens show. Index 0 is 1600x900 at (0, 0), index 1 is 1920x1200 at (1600, 120) with
// ratio 2, index 2 is 2240x900 at (3520, 0). The x position advances by the full device width,
// whatever the ratio.
QList<ScreenLayout> layoutOf(int count)
{
    QList<ScreenLayout> screens;
    int x = 0;
    for (int i = 0; i < count; ++i) {
        ScreenLayout s;
        s.geometry = QRect(x, (i % 2) * 120, 1600 + 320 * (i % 3), 900 + 300 * (i % 2));
        s.ratio = i % 2 == 1 ? 2.0 : 1.0;
        x += s.geometry.width();
        screens.append(s);
    }
    return screens;
}

// Builds the JSON that the offscreen platform reads at start. The density is given as a logical
// DPI over a base of 96, so a ratio of 2 is written as 192. The number in the name is padded to
// two digits because sorting by name would otherwise put 10 before 2 and break the match with the
// layout's order.
QByteArray offscreenConfig(const QList<ScreenLayout> &screens)
{
    QJsonArray list;
    for (int i = 0; i < screens.size(); ++i) {
        const ScreenLayout &s = screens.at(i);
        // Qt orders the screens by name.
        list.append(QJsonObject {{"name", QStringLiteral("OUT-%1").arg(i, 2, 10, QLatin1Char('0'))},
                                 {"x", s.geometry.x()},
                                 {"y", s.geometry.y()},
                                 {"width", s.geometry.width()},
                                 {"height", s.geometry.height()},
                                 {"logicalDpi", int(96 * s.ratio)},
                                 {"logicalBaseDpi", 96}});
    }
    return QJsonDocument(QJsonObject {{"screens", list}}).toJson();
}

// Builds the expected record independently of the class's own stream operator: three 32-bit header
// values, then the map entries. With ten entries that is 12 + 40 = 52 bytes. The stream version is
// fixed to the one used in the reading and writing tests.
QByteArray mapRecord(qint32 magic, qint32 version, qint32 screens, const QList<qint32> &map)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << magic << version << screens;
    for (qint32 port : map)
        stream << port;
    return bytes;
}

// Returns the stream status because operator>> has no other way to report a rejected or short
// record.
QDataStream::Status readInto(CMultiMonitor &monitors, const QByteArray &bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_8);
    stream >> monitors;
    return stream.status();
}

QList<int> mapOf(const CMultiMonitor &monitors)
{
    QList<int> map;
    for (int i = 0; i < CMultiMonitor::kMapSize; ++i)
        map.append(monitors.GetMonitorToPortMap(i));
    return map;
}

// A permutation of 0 to 9 without any -1, so each entry differs from the unset map and a partly
// applied record would show up in a comparison.
const QList<qint32> kStoredMap {3, 1, 0, 2, 7, 6, 5, 4, 9, 8};

} // namespace

// The monitor objects are built inside the test functions, so no map or record carries over from
// one test to the next. Only the layout is shared, and it has to be the one the offscreen platform
// was started with.
class TestDesktopScreens : public QObject
{
    Q_OBJECT

public:
    explicit TestDesktopScreens(const QList<ScreenLayout> &layout)
        : m_layout(layout)
    { }

private slots:
    void screensInXPixels();
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once per row, so
    // the two names must be changed together.
    void displayInfoBounds_data();
    void displayInfoBounds();
    void blankRecordsPerScreen();
    void mapBounds();
    void screensBeyondTheMapStayUnmapped();
    void mapRecordLayout();
    void storedMapAppliedOnlyForTheSameScreens_data();
    void storedMapAppliedOnlyForTheSameScreens();
    void foreignMapRecordChangesNothing_data();
    void foreignMapRecordChangesNothing();
    void xScreenOfDisplayName_data();
    void xScreenOfDisplayName();

private:
    // Cast to int because QCOMPARE needs both sides to have the same type.
    int count() const { return int(m_layout.size()); }
    QList<ScreenLayout> m_layout;
};

void TestDesktopScreens::screensInXPixels()
{
    LinuxEnumMonitors desktop;
    QCOMPARE(desktop.GetNumEnumerated(), count());
    for (int i = 0; i < count(); ++i) {
        monitor_info info;
        QCOMPARE(desktop.GetDisplayInfoByEnum(i, &info), 0);
        // Here screenNumber is the position in the list and xScreen holds the X screen. In the
        // records of CMultiMonitor, screenNumber holds the X screen instead.
        QCOMPARE(info.screenNumber, i);
        // With scaling on, Qt reports the 1920x1200 screen of ratio 2 as 960x600, so this
        // comparison holds only if the size is converted back to device pixels.
        QCOMPARE(info.geometry, m_layout.at(i).geometry);
        // Qt lists the primary screen first.
        QCOMPARE(info.primary, i == 0);
        QCOMPARE(info.xScreen, kXScreen);
    }
    // Whether Qt scales or not, the rectangles are the same.
    const bool scaled = !qEnvironmentVariableIsSet("LUMENVALE_TEST_DEVICE_PIXELS");
    // Confirms that the run really has the scaling mode it was started for; otherwise the
    // rectangles above could match without any conversion being tested.
    for (int i = 0; i < count(); ++i)
        QCOMPARE(QGuiApplication::screens().at(i)->devicePixelRatio(),
                 scaled ? m_layout.at(i).ratio : 1.0);
}

void TestDesktopScreens::displayInfoBounds_data()
{
    QTest::addColumn<int>("offset"); // from the screen count
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("blank");

    // With one screen the three rows ask for index 0, 1 and 2: the real screen, a blank record
    // that still returns 0, and a refusal with -1.
    QTest::newRow("last screen") << -1 << 0 << false;
    QTest::newRow("one past the end") << 0 << 0 << true;
    QTest::newRow("two past the end") << 1 << -1 << false;
}

void TestDesktopScreens::displayInfoBounds()
{
    QFETCH(int, offset);
    QFETCH(int, result);
    QFETCH(bool, blank);

    LinuxEnumMonitors desktop;
    monitor_info info;
    // A marker that no blank record holds: it must be overwritten when the call returns 0 with a
    // blank, and must survive when the call returns -1.
    info.screenNumber = 77;
    QCOMPARE(desktop.GetDisplayInfoByEnum(count() + offset, &info), result);
    if (blank) {
        QCOMPARE(info.screenNumber, 0);
        QVERIFY(info.geometry.isNull());
        QVERIFY(!info.primary);
    } else if (result == 0) {
        QCOMPARE(info.geometry, m_layout.last().geometry);
    } else {
        QCOMPARE(info.screenNumber, 77);
    }
    // A negative index is read as a blank record too.
    QCOMPARE(desktop.GetDisplayInfoByEnum(-1, &info), 0);
    QVERIFY(info.geometry.isNull());
}

void TestDesktopScreens::blankRecordsPerScreen()
{
    CMultiMonitor monitors;
    QCOMPARE(monitors.screenCount, count());
    QCOMPARE(monitors.GetDisplayCount(), 0); // no records before detection
    // The spy must be connected before detection starts. No event loop runs here, so the count of
    // 1 also shows that the signal is emitted before EnumerateDesktop returns.
    QSignalSpy complete(&monitors, &CMultiMonitor::monitorDetectionComplete);
    QCOMPARE(monitors.EnumerateDesktop(), 0);
    QCOMPARE(complete.size(), 1);
    QCOMPARE(monitors.GetDisplayCount(), count());

    for (int i = 0; i < count(); ++i) {
        const _MonitorData r = monitors.GetMonitorData(unsigned(i));
        // Port -1 means no port is mapped to the screen, and -1 for the sizes means they are not
        // known yet. The record past the end has 0 in these fields, so the two kinds can be told
        // apart.
        QCOMPARE(r.port, -1);
        QCOMPARE(r.screenIndex, i);
        // The X screen, not the position in the desktop's list.
        QCOMPARE(r.screenNumber, kXScreen);
        QCOMPARE(r.desktopRect, m_layout.at(i).geometry);
        QCOMPARE(r.widthCm, -1);
        QCOMPARE(r.heightCm, -1);
        QVERIFY(r.modelName.isEmpty() && r.serialNumber.isEmpty() && r.capabilityString.isEmpty());
        QCOMPARE(r.vendorProductCode, quint64(0));
        QVERIFY(!r.monitorPresent && !r.supported && !r.communicating && !r.usb);
    }

    // Past the end: the empty record.
    const _MonitorData none = monitors.GetMonitorData(unsigned(count()));
    QCOMPARE(none.port, 0);
    QCOMPARE(none.screenIndex, 0);
    QCOMPARE(none.desktopRect, QRect()); // corners (0, 0) and (-1, -1)
    QCOMPARE(none.widthCm, 0);
}

void TestDesktopScreens::mapBounds()
{
    CMultiMonitor monitors;
    QCOMPARE(mapOf(monitors), QList<int>(CMultiMonitor::kMapSize, -1));
    // Index 9 is the last valid one of the ten. Reading outside the range gives -1, the same value
    // as an unmapped entry, so only the result of the setter tells a bad index from an unset one.
    QCOMPARE(monitors.SetMonitorToPortMap(9, 4), 0);
    QCOMPARE(monitors.GetMonitorToPortMap(9), 4);
    QCOMPARE(monitors.SetMonitorToPortMap(10, 0), -1);
    QCOMPARE(monitors.SetMonitorToPortMap(-1, 0), -1);
    QCOMPARE(monitors.GetMonitorToPortMap(10), -1);
    QCOMPARE(monitors.GetMonitorToPortMap(-1), -1);
    QList<int> expected(CMultiMonitor::kMapSize, -1);
    expected[9] = 4;
    QCOMPARE(mapOf(monitors), expected);
}

// With 12 screens, records 0 to 9 take the port from the map and records 10 and 11 get -1, though
// all 12 are still listed. Runs with ten screens or fewer never reach the second case.
void TestDesktopScreens::screensBeyondTheMapStayUnmapped()
{
    CMultiMonitor monitors;
    for (int i = 0; i < CMultiMonitor::kMapSize; ++i)
        QCOMPARE(monitors.SetMonitorToPortMap(i, i), 0);
    QCOMPARE(monitors.EnumerateDesktop(), 0);
    for (int i = 0; i < count(); ++i) {
        const _MonitorData r = monitors.GetMonitorData(unsigned(i));
        QCOMPARE(r.port, i < CMultiMonitor::kMapSize ? i : -1);
        QCOMPARE(r.screenIndex, i);
    }
    // With no monitor listed, nothing is filled, on any screen.
    QCOMPARE(monitors.RepopulateWithDDCCIData(), 0);
    QCOMPARE(monitors.AutoEnumerate(), 0);
    // The map filled above is back to -1 throughout, while the screen records remain.
    QCOMPARE(mapOf(monitors), QList<int>(CMultiMonitor::kMapSize, -1));
    QCOMPARE(monitors.GetDisplayCount(), count());
}

void TestDesktopScreens::mapRecordLayout()
{
    CMultiMonitor monitors;
    QCOMPARE(monitors.SetMonitorToPortMap(0, 2), 0);
    QCOMPARE(monitors.SetMonitorToPortMap(1, 31), 0);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << monitors;

    QList<qint32> map(CMultiMonitor::kMapSize, -1);
    map[0] = 2;
    map[1] = 31;
    QCOMPARE(bytes.toHex(' '), mapRecord(57003, 11, count(), map).toHex(' '));
    // Literal bytes fix the big-endian order of the header. The comparison above cannot do this
    // alone, since both of its sides are written through QDataStream.
    QCOMPARE(bytes.left(8).toHex(), QByteArray("0000deab0000000b"));
}

void TestDesktopScreens::storedMapAppliedOnlyForTheSameScreens_data()
{
    QTest::addColumn<int>("storedOffset"); // from the screen count
    QTest::addColumn<bool>("applied");

    QTest::newRow("same screens") << 0 << true;
    QTest::newRow("one screen more") << 1 << false;
    // With one screen this row stores a count of 0, which must be refused like any other mismatch.
    QTest::newRow("one screen fewer") << -1 << false;
}

void TestDesktopScreens::storedMapAppliedOnlyForTheSameScreens()
{
    QFETCH(int, storedOffset);
    QFETCH(bool, applied);

    CMultiMonitor monitors;
    const int stored = count() + storedOffset;
    // A record for another number of screens is still a valid one: the status stays Ok and its
    // count is kept in storedScreenCount, but the map is left alone.
    QCOMPARE(readInto(monitors, mapRecord(57003, 11, stored, kStoredMap)), QDataStream::Ok);
    QCOMPARE(monitors.storedScreenCount, stored);
    QCOMPARE(mapOf(monitors),
             applied ? QList<int>(kStoredMap.begin(), kStoredMap.end())
                     : QList<int>(CMultiMonitor::kMapSize, -1));

    // Written again, it says what it holds for this desktop.
    QByteArray again;
    QDataStream out(&again, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_8);
    out << monitors;
    // The count written is the current one, not the stored one. After a mismatch the map written
    // is all -1, so saving replaces the earlier map.
    QCOMPARE(again, mapRecord(57003, 11, count(), mapOf(monitors)));
}

void TestDesktopScreens::foreignMapRecordChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    QTest::newRow("version 10") << mapRecord(57003, 10, count(), kStoredMap)
                                << int(QDataStream::ReadCorruptData);
    QTest::newRow("version 12") << mapRecord(57003, 12, count(), kStoredMap)
                                << int(QDataStream::ReadCorruptData);
    QTest::newRow("other magic") << mapRecord(43962, 11, count(), kStoredMap)
                                 << int(QDataStream::ReadCorruptData);
    // 40 bytes hold the 12-byte header and seven entries, so reading fails at the eighth. The
    // header is valid here, which makes this the row where a reader that stored entries as they
    // came would leave half a map.
    QTest::newRow("ends in the map")
        << mapRecord(57003, 11, count(), kStoredMap).left(40) << int(QDataStream::ReadPastEnd);
}

void TestDesktopScreens::foreignMapRecordChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);

    CMultiMonitor monitors;
    // A value that differs from both the default -1 and the 3 at the start of the stored map, so
    // the test notices a reset as well as a partial load.
    QCOMPARE(monitors.SetMonitorToPortMap(0, 5), 0);
    QCOMPARE(int(readInto(monitors, bytes)), status);
    QList<int> expected(CMultiMonitor::kMapSize, -1);
    expected[0] = 5;
    QCOMPARE(mapOf(monitors), expected);
    QCOMPARE(monitors.storedScreenCount, -1);
}

void TestDesktopScreens::xScreenOfDisplayName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("screen");

    QTest::newRow("unset") << QByteArray() << 0;
    QTest::newRow("display only") << QByteArray(":0") << 0;
    QTest::newRow("screen 0") << QByteArray(":0.0") << 0;
    QTest::newRow("screen 1") << QByteArray(":1.1") << 1;
    QTest::newRow("remote host") << QByteArray("lab-7:10.2") << 2;
    // Colons and dots also occur in host names, so the screen is what follows the dot after the
    // last colon: "::1:0.3" gives 3, and "host.example.org:0" gives 0. A missing, unreadable or
    // negative screen gives 0.
    QTest::newRow("IPv6 host") << QByteArray("::1:0.3") << 3;
    QTest::newRow("host with dots, no screen") << QByteArray("host.example.org:0") << 0;
    QTest::newRow("garbage screen") << QByteArray(":0.x") << 0;
    QTest::newRow("negative screen") << QByteArray(":0.-1") << 0;
}

void TestDesktopScreens::xScreenOfDisplayName()
{
    QFETCH(QByteArray, name);
    QFETCH(int, screen);

    QCOMPARE(XScreenOfDisplayName(name), screen);
}

// Written by hand rather than with QTEST_MAIN because the configuration file and the environment
// must be ready before QGuiApplication is constructed, which is when the platform plugin loads.
int main(int argc, char **argv)
{
    bool ok = false;
    int screens = qEnvironmentVariableIntValue("LUMENVALE_TEST_SCREENS", &ok);
    // An unset variable, text that is not a number, and counts below 1 all fall back to a single
    // screen.
    if (!ok || screens < 1)
        screens = 1;
    const QList<ScreenLayout> layout = layoutOf(screens);

    // Declared before the application, so the directory is removed only after the application is
    // gone.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(offscreenConfig(layout)) < 0)
        return 2;
    // Closing flushes the buffered JSON to disk; Qt opens the file by its path later and would
    // otherwise find it empty or cut short.
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    // The offscreen platform would otherwise open the X display for GL.
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    // Set before any monitor object exists, so the X screen comes from this value and not from the
    // session running the tests.
    qputenv("DISPLAY", kDisplayName);
    if (qEnvironmentVariableIsSet("LUMENVALE_TEST_DEVICE_PIXELS"))
        UseDevicePixelsForDesktopGeometry();

    QGuiApplication app(argc, argv);
    TestDesktopScreens test(layout);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_screens.moc"
