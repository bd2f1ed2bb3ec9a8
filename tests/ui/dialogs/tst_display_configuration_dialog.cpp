// The display configuration dialog on three offscreen screens beside a
// simulated desk: the lists, each change written into the screen-to-port
// map at once, Cancel putting back all ten entries, Ok, Escape and the close
// control keeping the edited map, entries naming no monitor, and the blink
// sequences of Test Monitor. Test LUT is tested on the X test server.

#include "../../display/desk_fixture.h"
#include "dialog_test_support.h"
#include "display/multi_monitor.h"
#include "monitor_on_desk.h"
#include "offscreen_screens.h"
#include "services/string_resource.h"
#include "test_controller.h"
#include "ui/dialogs/lw_display_configuration_dialog.h"
#include "ui/dialogs/lw_display_configuration_widget.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>

#include <array>

using Map = std::array<int, CMultiMonitor::kMapSize>;

namespace {

// Number of screens main() sets up offscreen. The opening map, the expected item lists and the
// expected bounds are written out for three, so a change here has to reach them too.
constexpr int kScreens = 3;

// Screens stand in one row without gaps: screen 2 starts at x = 3840 and ends at 5760, the width
// listsAndPicture() expects as 3 * 1920.
QRect screenRect(int i)
{
    return QRect(1920 * i, 0, 1920, 1080);
}

// The desk: two monitors of one model (one of them on USB) and one of
// another; interfaces 0 and 1 are I2C, 2 is USB.
struct Desk
{
    // The dialog is built without arguments and finds the desk through the controller, so each
    // test makes its Desk before the dialog.
    Desk()
    {
        // The order of these three calls gives the interface numbers 0, 1 and 2 which the maps and
        // the monitor items use.
        fx.addI2c(desktest::loadModel("base-full.json"), QStringLiteral("full"), fullSerial);
        fx.addI2c(desktest::loadModel("base-lean.json"), QStringLiteral("lean"), leanSerial);
        fx.addUsb(desktest::loadModel("base-full.json"), QStringLiteral("full-usb"), usbSerial);
        fx.scan();
        monitors.EnumerateDesktop();
        control.multiMonitor = &monitors;
    }
    // Reads every entry, also those beyond the three screens, so a comparison notices a stray
    // write to entry 7 or 9 as well.
    Map map() const
    {
        Map m;
        for (int i = 0; i < CMultiMonitor::kMapSize; ++i)
            m[std::size_t(i)] = monitors.GetMonitorToPortMap(i);
        return m;
    }
    void setMap(const Map &m)
    {
        for (int i = 0; i < CMultiMonitor::kMapSize; ++i)
            (void)monitors.SetMonitorToPortMap(i, m[std::size_t(i)]);
    }

    // The serials are kept as members because the tests build the expected item and picture texts
    // from them.
    const QString fullSerial = desktest::freshSerial("FULL");
    const QString leanSerial = desktest::freshSerial("LEAN");
    const QString usbSerial = desktest::freshSerial("USB");
    // Members are built in this order and destroyed in reverse, so the fixture exists before the
    // table, controller and map and outlives them.
    desktest::DeskFixture fx;
    monitortest::InterfaceTable table;
    TestController control;
    CMultiMonitor monitors;
};

// Screen 0 shows the lean monitor, screen 1 none, screen 2 the USB one; an
// entry beyond the screens names an interface too.
const Map kOpening = {1, -1, 2, -1, -1, -1, -1, 0, -1, -1};

// Controls are found by object name; renaming one in the dialog breaks these lookups.
QComboBox *displayList(QWidget &d)
{
    return child<QComboBox>(d, "display_configuration_Display_List_comboBox");
}
QComboBox *monitorList(QWidget &d)
{
    return child<QComboBox>(d, "display_configuration_Monitor_List_comboBox");
}
QPushButton *testMonitorButton(QWidget &d)
{
    return child<QPushButton>(d, "display_configuration_Test_Monitor_pushButton");
}
LW_display_configuration_widget *picture(QWidget &d)
{
    return child<LW_display_configuration_widget>(d, "display_configuration_layout_widget");
}
// Joins label and interface number so that one comparison checks both, as in "None=-1". Data that
// is absent converts to 0, so the "=0" after each display name is not the number of that display.
QStringList items(QComboBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << QStringLiteral("%1=%2").arg(list->itemText(i)).arg(list->itemData(i).toInt());
    return out;
}
// Picks the monitor item with that interface, as the user would.
void pickMonitor(QWidget &d, int port)
{
    QComboBox *list = monitorList(d);
    const int index = list->findData(port);
    // A failure here leaves only this helper; the calling test goes on with the old selection.
    QVERIFY(index >= 0);
    // The combo box signals a change only if the index differs, so picking the item already
    // current has no effect on the map.
    list->setCurrentIndex(index);
}

// The VCP writes and the test's own waits, in order; the link's waits (after
// each exchange, and before it tries a failed read again) are all shorter.
constexpr int kShortestBlinkMs = 300;
// Turns the log into one readable list: each event is either a wait or a request. A write becomes
// the code in hex and the value in decimal, so code 0x10 with value 100 reads "10:=100". Requests
// that are not VCP writes add nothing.
QStringList linkSchedule(const desktest::EventLog &log)
{
    QStringList out;
    for (const desktest::Event &e : log.events) {
        if (e.wait) {
            // Shorter waits belong to the link and would bury the blink rhythm.
            if (e.ms >= kShortestBlinkMs)
                out << QStringLiteral("wait %1").arg(e.ms);
            continue;
        }
        for (const monitortest::VcpWrite &w : monitortest::vcpWrites({e.request}))
            out << QStringLiteral("%1:=%2").arg(w.code, 0, 16).arg(w.value);
    }
    return out;
}
// Appends the steps in order, so four steps repeated 4 times give 16 strings.
QStringList repeated(const QStringList &steps, int times)
{
    QStringList out;
    for (int i = 0; i < times; ++i)
        out << steps;
    return out;
}

} // namespace

// The tests share no members: each one that opens a dialog builds its own desk or fixture, so
// their order does not matter.
class TestDisplayConfigurationDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsAndPicture();
    void choosingAMonitorWritesTheMapAtOnce();
    void clickingAScreenSelectsItWithoutWriting();
    void cancelPutsBackAllTenEntries();
    void okEscapeAndCloseKeepTheEditedMap_data();
    void okEscapeAndCloseKeepTheEditedMap();
    void entryNamingNoMonitor();
    void withoutMonitorsOnlyNone();
    void withoutACurrentDisplayNothingIsMapped();
    void testMonitor_data();
    void testMonitor();
    void autoConfigureMapsInOrder();
};

// Qt Test runs this first and skips the other tests if it fails, so a screen setup that did not
// take effect shows up here and not as puzzling map differences.
void TestDisplayConfigurationDialog::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), kScreens);
}

void TestDisplayConfigurationDialog::listsAndPicture()
{
    Desk desk;
    // The map has to be filled before the dialog is built, because the dialog takes its saved copy
    // while opening.
    desk.setMap(kOpening);
    LW_Display_Configuration_Dialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("LW_Display_Configuration_DialogClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Display Configuration"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // The dialog is not shown yet, so isVisible() would be false for every child; isVisibleTo()
    // tells whether the control itself is hidden.
    QVERIFY(!child<QWidget>(dialog, "display_configuration_Auto_Configure_pushButton")
                 ->isVisibleTo(&dialog));
    QVERIFY(!child<QWidget>(dialog, "display_configuration_Auto_Configure_label")
                 ->isVisibleTo(&dialog));

    QCOMPARE(items(displayList(dialog)),
             (QStringList {"Display 1=0", "Display 2=0", "Display 3=0"}));
    // The two KV-3220 entries carry their serial numbers and the single KV-2421 does not, while
    // the picture below gives a serial for that one too.
    QCOMPARE(items(monitorList(dialog)),
             (QStringList {QStringLiteral("None=-1"),
                           QStringLiteral("KV-3220 S/N: %1=0").arg(desk.fullSerial),
                           QStringLiteral("KV-2421=1"),
                           QStringLiteral("KV-3220 (USB) S/N: %1=2").arg(desk.usbSerial)}));
    QCOMPARE(displayList(dialog)->currentIndex(), 0);
    // Entry 0 of the opening map is 1, so the lean monitor is preselected for the first display.
    QCOMPARE(monitorList(dialog)->currentData().toInt(), 1);
    QVERIFY(testMonitorButton(dialog)->isEnabled());
    QCOMPARE(dialog.savedMap(), kOpening);

    LW_display_configuration_widget *w = picture(dialog);
    QCOMPARE(w->getDisplayTextString(0),
             QStringLiteral("Display 1\nKV-2421\n S/N %1").arg(desk.leanSerial));
    // A screen mapped to -1 shows its display name alone, without a trailing line break.
    QCOMPARE(w->getDisplayTextString(1), QStringLiteral("Display 2"));
    QCOMPARE(w->getDisplayTextString(2),
             QStringLiteral("Display 3\nKV-3220\n S/N %1").arg(desk.usbSerial));
    // Bounds are in desktop pixels and span all three screens.
    QCOMPARE(w->bounds(), QRect(0, 0, 3 * 1920, 1080));
    // Opening reads the monitors but writes nothing to them or to the map.
    QVERIFY(monitortest::vcpWrites(desk.fx.log.requests()).empty());
    QCOMPARE(desk.map(), kOpening);
}

void TestDisplayConfigurationDialog::choosingAMonitorWritesTheMapAtOnce()
{
    Desk desk;
    desk.setMap(kOpening);
    LW_Display_Configuration_Dialog dialog;
    // Choosing None stores -1, which also disables Test Monitor and removes the monitor lines from
    // the picture.
    pickMonitor(dialog, -1);
    QCOMPARE(desk.monitors.GetMonitorToPortMap(0), -1);
    QVERIFY(!testMonitorButton(dialog)->isEnabled());
    QCOMPARE(picture(dialog)->getDisplayTextString(0), QStringLiteral("Display 1"));
    // Switching the display reloads the monitor list from entry 1, which is still -1.
    displayList(dialog)->setCurrentIndex(1);
    QCOMPARE(monitorList(dialog)->currentData().toInt(), -1);
    pickMonitor(dialog, 0);
    QCOMPARE(desk.monitors.GetMonitorToPortMap(1), 0);
    QVERIFY(testMonitorButton(dialog)->isEnabled());
    QCOMPARE(picture(dialog)->getDisplayTextString(1),
             QStringLiteral("Display 2\nKV-3220\n S/N %1").arg(desk.fullSerial));
    // Only the two edited entries differ. Entry 7 still names interface 0 although entry 1 now
    // names it too: duplicates are allowed and not cleared.
    Map expected = kOpening;
    expected[0] = -1;
    expected[1] = 0;
    QCOMPARE(desk.map(), expected);
}

void TestDisplayConfigurationDialog::clickingAScreenSelectsItWithoutWriting()
{
    Desk desk;
    desk.setMap(kOpening);
    LW_Display_Configuration_Dialog dialog;
    LW_display_configuration_widget *w = picture(dialog);
    // drawnRects() is filled by painting, so the widget is sized and grabbed first; otherwise
    // there would be no rectangle to aim at.
    w->resize(600, 200);
    (void)w->grab();
    // The first pass lists the screens in order, so index 2 is the third screen.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->drawnRects()[2].rect.center());
    QCOMPARE(displayList(dialog)->currentIndex(), 2);
    QCOMPARE(monitorList(dialog)->currentData().toInt(), 2);
    // The click loads interface 2 into the monitor list, yet that must not count as a choice by
    // the user.
    QCOMPARE(desk.map(), kOpening);
    (void)w->grab();
    QVERIFY(w->getDisplayTextString(2).startsWith(QLatin1String("Display 3")));
    // The picture now shows the third screen selected: its text is drawn last.
    QCOMPARE(w->drawnRects().constLast().text, w->getDisplayTextString(2));
}

void TestDisplayConfigurationDialog::cancelPutsBackAllTenEntries()
{
    Desk desk;
    desk.setMap(kOpening);
    LW_Display_Configuration_Dialog dialog;
    // Entries 0, 1 and 2 are changed through the lists; 7 and 9 are then changed behind the
    // dialog's back. Cancel therefore has to write back the whole saved map and not just the
    // entries edited in the dialog.
    pickMonitor(dialog, 2);
    displayList(dialog)->setCurrentIndex(1);
    pickMonitor(dialog, 1);
    displayList(dialog)->setCurrentIndex(2);
    pickMonitor(dialog, -1);
    (void)desk.monitors.SetMonitorToPortMap(7, 1);
    (void)desk.monitors.SetMonitorToPortMap(9, 2);
    // Without this check the last comparison would also pass if no edit had taken effect.
    QVERIFY(desk.map() != kOpening);
    clickButtonBox(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(desk.map(), kOpening);
}

// Escape and the close control give Rejected just as Cancel does, but keep the edits. The result
// code alone therefore does not tell whether the map was put back.
void TestDisplayConfigurationDialog::okEscapeAndCloseKeepTheEditedMap_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Ok") << QStringLiteral("Ok") << int(QDialog::Accepted);
    QTest::newRow("Escape") << QStringLiteral("Escape") << int(QDialog::Rejected);
    QTest::newRow("close control") << QStringLiteral("close") << int(QDialog::Rejected);
}

void TestDisplayConfigurationDialog::okEscapeAndCloseKeepTheEditedMap()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    Desk desk;
    desk.setMap(kOpening);
    LW_Display_Configuration_Dialog dialog;
    // The dialog has to be on screen first, or the later check that it is no longer visible would
    // prove nothing.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    pickMonitor(dialog, 0);
    if (how == QLatin1String("Ok"))
        clickButtonBox(dialog, QDialogButtonBox::Ok);
    else
        closeWithoutAccepting(dialog, how);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    Map expected = kOpening;
    // Picking interface 0 changes entry 0 from 1 to 0, and this must survive all three ways out.
    expected[0] = 0;
    QCOMPARE(desk.map(), expected);
}

void TestDisplayConfigurationDialog::entryNamingNoMonitor()
{
    Desk desk;
    Map stale = kOpening;
    // The desk has interfaces 0 to 2, so 5 matches no item.
    stale[1] = 5;
    desk.setMap(stale);
    LW_Display_Configuration_Dialog dialog;
    displayList(dialog)->setCurrentIndex(1);
    // No item is selected, which differs from an entry of -1: that one selects None at index 0.
    QCOMPARE(monitorList(dialog)->currentIndex(), -1);
    QVERIFY(testMonitorButton(dialog)->isEnabled());
    QCOMPARE(picture(dialog)->getDisplayTextString(1), QStringLiteral("Display 2"));
    // Drops the traffic from opening the dialog, so whatever is logged afterwards comes from the
    // click.
    desk.fx.log.clear();
    testMonitorButton(dialog)->click();
    // The button is enabled, but a click neither sends a request nor waits.
    QVERIFY(desk.fx.log.events.empty());
    // Showing the entry must not turn it into -1.
    QCOMPARE(desk.map(), stale);
}

void TestDisplayConfigurationDialog::withoutMonitorsOnlyNone()
{
    desktest::DeskFixture fx;
    monitortest::InterfaceTable table;
    TestController control;
    CMultiMonitor monitors;
    monitors.EnumerateDesktop();
    control.multiMonitor = &monitors;
    (void)monitors.SetMonitorToPortMap(0, 1);
    LW_Display_Configuration_Dialog dialog;
    QCOMPARE(items(monitorList(dialog)), (QStringList {QStringLiteral("None=-1")}));
    // Entry 0 names interface 1, which does not exist here, so nothing is selected. Display 3
    // below has -1 and selects None.
    QCOMPARE(monitorList(dialog)->currentIndex(), -1);
    displayList(dialog)->setCurrentIndex(2);
    QCOMPARE(monitorList(dialog)->currentIndex(), 0);
    QVERIFY(!testMonitorButton(dialog)->isEnabled());
}

void TestDisplayConfigurationDialog::withoutACurrentDisplayNothingIsMapped()
{
    Desk desk;
    desk.setMap(kOpening);
    // The map itself refuses screens below 0.
    QCOMPARE(desk.monitors.SetMonitorToPortMap(-1, 2), -1);
    QCOMPARE(desk.monitors.GetMonitorToPortMap(-1), -1);
    LW_Display_Configuration_Dialog dialog;
    // Clears the display selection. The two different picks below ensure at least one real change
    // of the monitor list, and neither it nor Ok may write an entry.
    displayList(dialog)->setCurrentIndex(-1);
    pickMonitor(dialog, 2);
    pickMonitor(dialog, 0);
    QCOMPARE(desk.map(), kOpening);
    clickButtonBox(dialog, QDialogButtonBox::Ok);
    QCOMPARE(desk.map(), kOpening);
}

// Each row fixes the whole sequence of writes and waits. A fault is written as code and kind
// joined by a dash, for instance "2bf-noreply".
void TestDisplayConfigurationDialog::testMonitor_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("fault"); // a VCP code whose reads fail, or empty
    // With LED controls the brightness goes to 5 first, the colour alternates between 1 and 2 four
    // times, and then colour 1 and brightness 3 are put back. That makes nine waits, 2700 ms.
    QTest::addColumn<QStringList>("expected");
    // base-full: LED brightness 3 of 5, colour green; brightness 60, contrast 70 of 100.
    QTest::newRow("LED colour") << "base-full.json" << QString()
                                << (QStringList {"2be:=5", "wait 300"}
                                    + repeated({"2bf:=1", "wait 300", "2bf:=2", "wait 300"}, 4)
                                    + QStringList {"2bf:=1", "2be:=3"});
    // An unsupported colour leaves the LED brightness to blink between 5 and 1, ending at the 3
    // read before.
    QTest::newRow("LED brightness when the colour is not supported")
        << "base-full.json" << QStringLiteral("2bf-unsupported")
        << (repeated({"2be:=5", "wait 300", "2be:=1", "wait 300"}, 4) + QStringList {"2be:=3"});
    // Brightness (10) returns to 60 before contrast (12) starts. Brightness takes four steps
    // between the extremes and contrast only three, so there are seven waits of 500 ms.
    const QStringList screen = {"10:=0",    "wait 500", "10:=100",  "wait 500",
                                "10:=0",    "wait 500", "10:=100",  "wait 500",
                                "10:=60",   "12:=0",    "wait 500", "12:=100",
                                "wait 500", "12:=0",    "wait 500", "12:=70"};
    // A colour read without reply falls through to the screen, unlike an unsupported colour, which
    // still uses the LED brightness.
    QTest::newRow("screen when the colour read fails")
        << "base-full.json" << QStringLiteral("2bf-noreply") << screen;
    QTest::newRow("screen without LED controls")
        << "base-full.json" << QStringLiteral("2be-unsupported") << screen;
}

void TestDisplayConfigurationDialog::testMonitor()
{
    QFETCH(QString, model);
    QFETCH(QString, fault);
    QFETCH(QStringList, expected);
    desktest::DeskFixture fx;
    lumenvale::sim::SimulatedMonitor &sim = fx.addI2c(
        desktest::loadModel(qPrintable(model)), QStringLiteral("m"), desktest::freshSerial("TM"));
    if (!fault.isEmpty()) {
        // "2bf-noreply" splits into the hex code 0x2bf and the kind; a kind other than "noreply"
        // counts as unsupported.
        const QStringList parts = fault.split(QLatin1Char('-'));
        const auto kind = parts[1] == QLatin1String("noreply")
            ? lumenvale::sim::FaultKind::NoReply
            : lumenvale::sim::FaultKind::Unsupported;
        sim.faults().add(desktest::alwaysOnVcp(kind, std::uint16_t(parts[0].toUInt(nullptr, 16))));
    }
    fx.scan();
    monitortest::InterfaceTable table;
    TestController control;
    CMultiMonitor monitors;
    monitors.EnumerateDesktop();
    (void)monitors.SetMonitorToPortMap(0, 0);
    control.multiMonitor = &monitors;
    LW_Display_Configuration_Dialog dialog;
    // Opening the dialog has already used the link, so the log is emptied to hold just the test
    // sequence.
    fx.log.clear();
    // The click returns only after the whole sequence has run, so the log can be compared at once.
    testMonitorButton(dialog)->click();
    QCOMPARE(linkSchedule(fx.log), expected);
    // No override cursor may be left behind, whichever sequence ran.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TestDisplayConfigurationDialog::autoConfigureMapsInOrder()
{
    Desk desk;
    desk.setMap(kOpening);
    LW_Display_Configuration_Dialog dialog;
    displayList(dialog)->setCurrentIndex(2);
    // Calls the slot directly; the button itself is hidden in this dialog.
    dialog.on_display_configuration_Auto_Configure_pushButton_clicked();
    // Interface i goes to display i, and entry 7, which was 0, is cleared to -1 with the others.
    const Map automatic = {0, 1, 2, -1, -1, -1, -1, -1, -1, -1};
    QCOMPARE(desk.map(), automatic);
    // The selection jumps from the third display back to the first.
    QCOMPARE(displayList(dialog)->currentIndex(), 0);
    QCOMPARE(monitorList(dialog)->currentData().toInt(), 0);
    // Cancel still means the map from before.
    clickButtonBox(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(desk.map(), kOpening);
}

// Written out instead of using QTEST_MAIN because the offscreen screens must be configured before
// QApplication starts the platform plugin.
int main(int argc, char **argv)
{
    QList<QRect> screens;
    for (int i = 0; i < kScreens; ++i)
        screens << screenRect(i);
    // The directory is deleted with this object, so it has to live until the tests are done.
    QTemporaryDir dir;
    if (!useOffscreenScreens(screens, dir.path()))
        return 2;
    QApplication app(argc, argv);
    TestDisplayConfigurationDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_display_configuration_dialog.moc"
