// The internal calibration dialog on simulated professional monitors: the
// buttons' states, the warm-up check, Update through a scripted calibration
// window that writes the native table the way the recalibration does, and
// Reset bringing back the factory reference blocks, also when the reset
// command fails (the monitor must not stay in its reset mode).

#include "colour/preferences.h"
#include "dialog_test_support.h"
#include "display/models/lcd_dastel_series.h"
#include "monitor_on_desk.h"
#include "reading_sensor.h"
#include "scripted_dialog_services.h"
#include "services/string_resource.h"
#include "ui/dialogs/lw_update_internal_calibration_dialog.h"
#include "ui/widgets/my_multi_line_label.h"

#include <QTemporaryDir>
#include <QtTest>

using monitortest::MonitorOnDesk;
using monitortest::VcpWrite;

namespace {

// Two values matter in these tests: the reset sends 3 and must end with 1, which is also what is
// read back afterwards.
constexpr unsigned int kReferenceMode = 0x1067;
// Holds the seconds of warm-up left. With a readable code the dialog reports this number
// unchanged.
constexpr unsigned int kWarmUp = 0x10A2;
// The EEPROM blocks a recalibration rewrites, with their factory copies
// (the first professional model's standard layout).
constexpr int kNativeBlock = 0x8800;
// Each factory copy has the size of the block it belongs to, so the pairs can be compared byte for
// byte.
constexpr int kNativeFactory = 0x8A40;
constexpr int kNativeSize = 48;
constexpr int kSecondBlock = 0x8E40;
constexpr int kSecondFactory = 0x8E90;
constexpr int kSecondSize = 16;

// The first professional model, its warm-up count-down replaced by a fixed
// number of seconds left.
lumenvale::sim::MonitorModel professional(unsigned int warmUpLeft = 0)
{
    auto model = desktest::loadModel("dastel.json");
    // Without this the value set below could run down during a test, and exact limits such as 5 s
    // against 6 s would depend on how fast the test runs.
    model.behaviours.countdowns.clear();
    // The code holds 16 bits, so the argument must stay within 0 to 65535; the largest used here
    // is 300.
    model.vcp[kWarmUp].value = std::uint16_t(warmUpLeft);
    return model;
}

// Copies the bytes straight from the simulator's state, so no request to the monitor is involved.
// The copy does not follow later writes; call it again after each step.
QByteArray eeprom(const MonitorOnDesk &desk, int address, int size)
{
    return desk.sim->state().eeprom.mid(address, size);
}
// True only if both blocks equal their factory copies. A false result therefore means that at
// least one differs, not that both were rewritten.
bool factoryBlocksInUse(const MonitorOnDesk &desk)
{
    return eeprom(desk, kNativeBlock, kNativeSize) == eeprom(desk, kNativeFactory, kNativeSize)
        && eeprom(desk, kSecondBlock, kSecondSize) == eeprom(desk, kSecondFactory, kSecondSize);
}

// What the recalibration leaves in the monitor: new native data.
int writeMeasuredNativeData(CDDCMonitor *monitor)
{
    // The values only have to differ from the factory copy, so that factoryBlocksInUse() turns
    // false after the write.
    eeprom_native_color_update_data data;
    data.redX = 4125000;
    data.redY = 2127000;
    data.greenX = 3576000;
    data.greenY = 7152000;
    data.blueX = 1804000;
    data.blueY = 722000;
    data.blueZ = 9505000;
    // Eight rising steps: 300, 310 and so on up to 370.
    for (int i = 0; i < 8; ++i)
        data.w[i] = quint16(300 + 10 * i);
    // The cast is unchecked, so the monitor must really be of this series, as on a desk built from
    // professional(). The tests take 0 as success.
    return static_cast<CDDCMonitor_LCDDastelSeries *>(monitor)->WriteNativeGammaGamutTable(data);
}

// Answers the next message box with Ok when one is expected; otherwise
// watches briefly for one that should not come.
constexpr int kNoBoxWatchMs = 300;
// Call this before the click that may open the box, so that a box opened during the click is
// already being watched for.
std::shared_ptr<SeenMessageBox> answerBox(bool expected)
{
    return answerNextMessageBox(QMessageBox::Ok, false, expected ? 20000 : kNoBoxWatchMs);
}
// Returns what was really seen, not whether that was right, so the caller compares the result with
// its expectation.
bool boxShown(const std::shared_ptr<SeenMessageBox> &box, bool expected)
{
    if (expected)
        return QTest::qWaitFor([&] { return box->seen; });
    // Waits 400 ms against a watch of 300 ms, so the watch is over before its result is read.
    QTest::qWait(kNoBoxWatchMs + 100);
    return box->seen;
}

QPushButton *updateButton(QWidget &d)
{
    return child<QPushButton>(d, "limited_pushButton");
}
QPushButton *resetButton(QWidget &d)
{
    return child<QPushButton>(d, "reset_pushButton");
}

// The test's own settings, kept out of the home folder.
class Settings
{
public:
    // The controller gets the address of a member, so this object must stay in place while a
    // dialog uses the controller. The tests declare it before the dialog, which is therefore
    // destroyed first.
    explicit Settings(TestController &control)
    {
        preferences.SetWritePreferencesOnClose(false);
        control.preferences = &preferences;
    }
    // Looks the time up by product code and serial number together. A null time means that no
    // update or reset was recorded for this monitor.
    QDateTime lastUpdate(CDDCMonitor *monitor)
    {
        // Starts at 0 so that the lookup has a defined key even if the call below does not fill it
        // in, as its result is ignored.
        unsigned long code = 0;
        (void)monitor->GetMonitorVendorProductID(&code);
        return preferences.GetLastUpdateInternalCalibratioForDisplay(
            code, monitor->GetMonitorSerialNumber());
    }
    CPreferences preferences;
};

} // namespace

// Each test builds its own desk, so EEPROM contents, faults and settings do not carry over. The
// desk is declared first and the dialog last; destruction runs in reverse, so the dialog never
// outlives what it works on.
class TestUpdateInternalCalibrationDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void updateNeedsAConnectedSensor_data();
    void updateNeedsAConnectedSensor();
    void update_data();
    void update();
    void warmUpBlocksTheUpdate_data();
    void warmUpBlocksTheUpdate();
    void shiftSkipsTheWarmUpCheck();
    void resetBringsBackTheFactoryReference();
    void failedResetLeavesTheMonitorInNormalMode();
    void otherMonitorClassesAreLeftAlone();

private:
    // Removed with the test object, and so available to all tests.
    QTemporaryDir m_home;
};

void TestUpdateInternalCalibrationDialog::initTestCase()
{
    // Qt Test runs this once before the first test, so every dialog and settings object is created
    // with the temporary folder as home.
    qputenv("HOME", m_home.path().toLocal8Bit());
}

void TestUpdateInternalCalibrationDialog::form()
{
    MonitorOnDesk desk(professional());
    lw_update_internal_calibration_dialog dialog(CTargetValue {});
    QCOMPARE(dialog.objectName(), QStringLiteral("lw_update_internal_calibration_dialogClass"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Update Internal Calibration"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(updateButton(dialog)->text(), QStringLiteral("Update"));
    QCOMPARE(resetButton(dialog)->text(), QStringLiteral("Reset"));
    QCOMPARE(child<MyMultiLineLabel>(dialog, "label_3")->toPlainText(),
             QStringLiteral("Updates the internal calibration of the display data using the "
                            "currently connected calibration sensor. "));
    // The label is rich text, so the weight of the word can only be checked in its HTML; the plain
    // text would lose it.
    QVERIFY(child<MyMultiLineLabel>(dialog, "label_4")
                ->toHtml()
                .contains(QLatin1String("font-weight:600;\">Note:</span>")));
    // The monitor holds its factory reference: nothing to reset.
    QVERIFY(factoryBlocksInUse(desk));
    QVERIFY(!resetButton(dialog)->isEnabled());
    child<QPushButton>(dialog, "ok_pushButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestUpdateInternalCalibrationDialog::updateNeedsAConnectedSensor_data()
{
    // 0 creates no owner, 1 clears the owner's pointer, and 2 and 3 differ only in the sensor's
    // connected flag.
    QTest::addColumn<int>("sensor");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no sensor owner") << 0 << false;
    QTest::newRow("no sensor") << 1 << false;
    QTest::newRow("sensor not connected") << 2 << false;
    QTest::newRow("connected sensor") << 3 << true;
}

void TestUpdateInternalCalibrationDialog::updateNeedsAConnectedSensor()
{
    QFETCH(int, sensor);
    QFETCH(bool, enabled);
    MonitorOnDesk desk(professional());
    // Optional because the first row needs a desk without any owner. It is declared outside the if
    // so that it lives longer than the dialog.
    std::optional<SensorOnDesk> owner;
    if (sensor > 0) {
        owner.emplace(desk.control);
        // Only the owner's pointer is cleared; the sensor object still exists and stays reachable
        // through the helper, which the next statement and the delete at the end rely on.
        if (sensor == 1)
            owner->owner.sensor = nullptr;
        owner->sensor->connected = sensor == 3;
    }
    lw_update_internal_calibration_dialog dialog(CTargetValue {});
    QCOMPARE(updateButton(dialog)->isEnabled(), enabled);
    // The owner no longer points at the sensor in this row, so the test has to delete it itself.
    if (sensor == 1)
        delete owner->sensor;
}

void TestUpdateInternalCalibrationDialog::update_data()
{
    QTest::addColumn<int>("windowResult");
    QTest::addColumn<bool>("valid");
    // The time is recorded whenever the window returns 1. The message needs a valid result as
    // well, so the second row is recorded silently and the third, valid but returning 0, does
    // neither.
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("message");
    QTest::newRow("accepted with a result") << 1 << true << true << true;
    QTest::newRow("accepted without a valid result") << 1 << false << true << false;
    QTest::newRow("cancelled or failed") << 0 << true << false << false;
}

void TestUpdateInternalCalibrationDialog::update()
{
    QFETCH(int, windowResult);
    QFETCH(bool, valid);
    QFETCH(bool, recorded);
    QFETCH(bool, message);
    MonitorOnDesk desk(professional());
    SensorOnDesk sensor(desk.control);
    Settings settings(desk.control);
    ScriptedDialogServices services;
    CDDCMonitor *monitor = desk.display.pDDCMonitor;
    // Not a result that the check below accepts: if the window is never opened, the comparison
    // with 0 fails.
    int written = -99;
    // Stands in for the calibration window. It writes the table whatever it returns, and captures
    // by reference, so it may only run while this test's locals exist.
    services.internalCalibration = [&](CAdjustValue &result) {
        written = writeMeasuredNativeData(monitor);
        result.valid = valid;
        return windowResult;
    };
    // A distinctive name and luminance show below that the window got the target given to the
    // dialog and not a default one.
    CTargetValue target;
    target.name = QStringLiteral("the job's target");
    target.luminance = 140;
    lw_update_internal_calibration_dialog dialog(target);
    QVERIFY(!resetButton(dialog)->isEnabled());

    // Taken before the click, so the recorded time can be bounded from both sides.
    const QDateTime before = QDateTime::currentDateTime();
    auto box = answerBox(message);
    updateButton(dialog)->click();
    QCOMPARE(services.internalCalibrations, 1);
    QCOMPARE(written, 0);
    QCOMPARE(services.calibrationParent, &dialog);
    QCOMPARE(services.calibrationTarget.name, target.name);
    QCOMPARE(services.calibrationTarget.luminance, 140.0);
    // Holds in the cancelled row too, because the scripted window writes there as well. Reset
    // still stays disabled in that row, as the dialog does not look at the blocks again.
    QVERIFY(!factoryBlocksInUse(desk));

    const QDateTime when = settings.lastUpdate(monitor);
    QCOMPARE(!when.isNull(), recorded);
    if (recorded)
        QVERIFY(when >= before && when <= QDateTime::currentDateTime());
    // Reset is offered once the dialog has looked again.
    QCOMPARE(resetButton(dialog)->isEnabled(), recorded);
    QCOMPARE(boxShown(box, message), message);
    if (message) {
        QCOMPARE(box->icon, QMessageBox::Information);
        QVERIFY(box->text.startsWith(
            QLatin1String("The internal reference calibration settings have been updated")));
    }
}

void TestUpdateInternalCalibrationDialog::warmUpBlocksTheUpdate_data()
{
    QTest::addColumn<int>("secondsLeft");
    QTest::addColumn<int>("minutes"); // 0: the update starts
    // Minutes are rounded up: 61 s gives 2, while 30 s and 6 s give 1. The update starts at 5 s or
    // less, so the 6 s and 5 s rows pin both sides of the limit.
    QTest::newRow("30 s") << 30 << 1;
    QTest::newRow("61 s") << 61 << 2;
    QTest::newRow("6 s") << 6 << 1;
    QTest::newRow("exactly 5 s") << 5 << 0;
    QTest::newRow("warm") << 0 << 0;
    // The -1 is only a mark for the test, which then makes the code unreadable. An unknown warm-up
    // time does not hold the update back.
    QTest::newRow("unreadable") << -1 << 0;
}

void TestUpdateInternalCalibrationDialog::warmUpBlocksTheUpdate()
{
    QFETCH(int, secondsLeft);
    QFETCH(int, minutes);
    // The mark must not reach the model: -1 made unsigned and cut to 16 bits would be 65535
    // seconds left.
    MonitorOnDesk desk(professional(secondsLeft < 0 ? 0 : unsigned(secondsLeft)));
    if (secondsLeft < 0)
        desk.sim->faults().add(
            desktest::alwaysOnVcp(lumenvale::sim::FaultKind::Unsupported, kWarmUp));
    // Update is disabled without a connected sensor, and click() does nothing on a disabled
    // button, so the warm-up check would never be reached.
    SensorOnDesk sensor(desk.control);
    Settings settings(desk.control);
    ScriptedDialogServices services;
    lw_update_internal_calibration_dialog dialog(CTargetValue {});
    // An unreadable code is reported as -3, which cannot be mistaken for a number of seconds.
    QCOMPARE(dialog.checkRemainingBacklightWarmupTime(), secondsLeft < 0 ? -3 : secondsLeft);

    auto box = answerBox(minutes > 0);
    updateButton(dialog)->click();
    QCOMPARE(services.internalCalibrations, minutes == 0 ? 1 : 0);
    QCOMPARE(boxShown(box, minutes > 0), minutes > 0);
    if (minutes > 0) {
        QCOMPARE(box->icon, QMessageBox::Critical);
        QCOMPARE(box->title, GetStringResource(StringResourceId::kApplicationName));
        QVERIFY2(box->text.contains(QStringLiteral("Please wait at least %1 minutes").arg(minutes)),
                 qPrintable(box->text));
    }
}

void TestUpdateInternalCalibrationDialog::shiftSkipsTheWarmUpCheck()
{
    // 300 s is far above the 5 s limit, so only the Shift key can explain a started update.
    MonitorOnDesk desk(professional(300));
    SensorOnDesk sensor(desk.control);
    Settings settings(desk.control);
    ScriptedDialogServices services;
    lw_update_internal_calibration_dialog dialog(CTargetValue {});
    dialog.show();
    // The key events below go to windowHandle(), which is null until the native window has been
    // created.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Sent to the window and not to a widget, so that it passes through Qt's window event handling
    // and updates the application-wide modifiers checked next.
    QTest::keyPress(dialog.windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(QApplication::keyboardModifiers(), Qt::ShiftModifier);
    QTest::mouseClick(updateButton(dialog), Qt::LeftButton, Qt::ShiftModifier);
    // Released again so that the pressed key does not leak into the tests that follow.
    QTest::keyRelease(dialog.windowHandle(), Qt::Key_Shift);
    QCOMPARE(services.internalCalibrations, 1);
}

void TestUpdateInternalCalibrationDialog::resetBringsBackTheFactoryReference()
{
    // There is no sensor on this desk: Reset has to work without one.
    MonitorOnDesk desk(professional());
    Settings settings(desk.control);
    ScriptedDialogServices services;
    CDDCMonitor *monitor = desk.display.pDDCMonitor;
    // Written before the dialog is built, because Reset must already be enabled right after
    // construction.
    QCOMPARE(writeMeasuredNativeData(monitor), 0);
    lw_update_internal_calibration_dialog dialog(CTargetValue {});
    QVERIFY(resetButton(dialog)->isEnabled());

    // Drops the traffic of the setup and of the dialog's construction, so the log starts with the
    // reset itself.
    desk.fx.log.clear();
    auto box = answerBox(true);
    const QDateTime before = QDateTime::currentDateTime();
    resetButton(dialog)->click();
    QVERIFY(boxShown(box, true));
    QCOMPARE(box->icon, QMessageBox::Information);
    QVERIFY(box->text.startsWith(
        QLatin1String("The original internal reference calibration settings have been restored.")));

    // Reference mode 3, the table reset, the monitor's 2 s, normal mode.
    std::vector<QString> steps;
    // Turns the log into readable steps. Waits of 50 ms are left out, the table reset is
    // recognised by its two bytes, and any other request counts only if it contains a VCP write.
    // Codes are printed in hex, so mode 3 reads "1067 := 3".
    for (const desktest::Event &e : desk.fx.log.events) {
        if (e.wait && e.ms != 50)
            steps.push_back(QStringLiteral("wait %1").arg(e.ms));
        else if (e.request == desktest::Bytes {0xC2, 0x09})
            steps.push_back(QStringLiteral("table reset"));
        else if (!e.wait)
            for (const VcpWrite &w : monitortest::vcpWrites({e.request}))
                steps.push_back(QStringLiteral("%1 := %2").arg(w.code, 0, 16).arg(w.value));
    }
    const std::vector<QString> expected = {"1067 := 3", "table reset", "wait 2000", "1067 := 1"};
    // Only the first four steps are compared, so later writes do not matter. The minimum keeps the
    // range valid when fewer steps were logged; the comparison then fails normally.
    QCOMPARE(
        std::vector<QString>(steps.begin(), steps.begin() + std::min(steps.size(), std::size_t(4))),
        expected);
    QVERIFY(factoryBlocksInUse(desk));
    QCOMPARE(desk.vcp(kReferenceMode), 1u);
    QVERIFY(!resetButton(dialog)->isEnabled());
    QVERIFY(settings.lastUpdate(monitor) >= before);
    QVERIFY(services.errors.isEmpty());
}

void TestUpdateInternalCalibrationDialog::failedResetLeavesTheMonitorInNormalMode()
{
    MonitorOnDesk desk(professional());
    Settings settings(desk.control);
    ScriptedDialogServices services;
    CDDCMonitor *monitor = desk.display.pDDCMonitor;
    QCOMPARE(writeMeasuredNativeData(monitor), 0);
    // Matches the same two bytes that the previous test reads as the table reset, and refuses them
    // every time, so repeating the command cannot help. Writes to the reference mode do not match
    // and still get through.
    lumenvale::sim::FaultRule refused;
    refused.kind = lumenvale::sim::FaultKind::WriteFailure;
    refused.match.opcode = 0xC2;
    refused.match.sub = 0x09;
    refused.times = lumenvale::sim::FaultRule::kAlways;
    desk.sim->faults().add(refused);
    lw_update_internal_calibration_dialog dialog(CTargetValue {});
    QVERIFY(resetButton(dialog)->isEnabled());

    // No message box answer is prepared, because the failure is reported through the scripted
    // services.
    resetButton(dialog)->click();
    QCOMPARE(services.errors.size(), 1);
    QVERIFY(services.errors[0].code < 0);
    QVERIFY(!services.errors[0].countdown);
    QCOMPARE(services.errors[0].placement, 1);
    // The failure comes after the switch to mode 3, so the way back to 1 must also be taken on the
    // error path.
    QCOMPARE(desk.vcp(kReferenceMode), 1u);
    QVERIFY(!factoryBlocksInUse(desk));
    // A failed reset must not count as an update, and Reset stays enabled for another try.
    QVERIFY(settings.lastUpdate(monitor).isNull());
    QVERIFY(resetButton(dialog)->isEnabled());
    // Nothing may stay on the override cursor stack, or the whole application would keep that
    // cursor.
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TestUpdateInternalCalibrationDialog::otherMonitorClassesAreLeftAlone()
{
    // A monitor of the Sefna series answers the same codes but is not of
    // the professional class.
    auto model = desktest::loadModel("kv-2420.json");
    model.vcp[kWarmUp] = {0, 3600, 0, false};
    model.vcp[kReferenceMode] = {1, 3, 0, false};
    MonitorOnDesk desk(model);
    SensorOnDesk sensor(desk.control);
    Settings settings(desk.control);
    ScriptedDialogServices services;
    lw_update_internal_calibration_dialog dialog(CTargetValue {});
    QVERIFY(!resetButton(dialog)->isEnabled());
    // Cleared after construction, so that the check at the end covers the two clicks alone.
    desk.fx.log.clear();
    updateButton(dialog)->click();
    // Forced on because click() ignores a disabled button; this way the handler itself has to
    // refuse the monitor.
    resetButton(dialog)->setEnabled(true);
    resetButton(dialog)->click();
    QCOMPARE(services.internalCalibrations, 0);
    // Not a single request may go out, not even a read of the warm-up time.
    QVERIFY(desk.fx.log.requests().empty());
    QVERIFY(settings.lastUpdate(desk.display.pDDCMonitor).isNull());
}

// The .moc include has to come after the class, as the generated code needs its full definition.
QTEST_MAIN(TestUpdateInternalCalibrationDialog)
#include "tst_update_internal_calibration_dialog.moc"
