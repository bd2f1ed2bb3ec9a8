// The six-axis colour trim against a simulated monitor: the read behind the
// progress window, the three modes, live writes from sliders and spin boxes,
// Defaults, OK storing, Cancel writing the opening values back in its order,
// Escape and the close control leaving the changes live and unstored,
// controls the monitor does not list, and a read that fails.

#include "dialog_test_support.h"
#include "monitor_on_desk.h"
#include "ui/dialogs/lw_six_axis_color_adjust_dialog.h"

#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

using monitortest::MonitorOnDesk;
using monitortest::VcpWrite;
using Writes = std::vector<VcpWrite>;

namespace {

// The first of six consecutive codes, one for each axis: axis i uses kHue + i, so hue runs from
// 0x9B to 0xA0. Saturation and offset are laid out the same way.
constexpr unsigned int kHue = 0x9B;
// Above 0xFF the upper digit is the page and the low byte the code on it: 0x212 is code 12 in the
// page-2 list.
constexpr unsigned int kSaturation = 0x212;
constexpr unsigned int kOffset = 0x2F1;
// Axis 0 is red, 1 yellow, 2 green, 4 blue and 5 magenta; the widgets, the codes and the getters
// share this order.
constexpr unsigned int kAxes = 6;

// base-full: hue 32..37 of 63 (neutral 32), saturation 50..55 of 100
// (neutral 0), offset 40..45 of 100 (neutral 50), axis by axis.
lumenvale::sim::MonitorModel fullModel()
{
    return desktest::loadModel("base-full.json");
}

// base-full without the codes named (two hex digits of a page-0 code, or of
// a page-2 code inside its vcp_p02 list).
lumenvale::sim::MonitorModel without(std::initializer_list<unsigned int> codes)
{
    auto model = fullModel();
    QString caps = QString::fromLatin1(model.capabilities);
    const int page2 = caps.indexOf(QLatin1String("vcp_p02("));
    for (unsigned int code : codes) {
        // For 0x212 this gives " 12". The leading space keeps the match at the start of a code,
        // and removing it along with the digits leaves no double space behind.
        const QString digits =
            QStringLiteral(" %1").arg(code & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
        const int from = code > 0xFF ? page2 : 0;
        const int at = caps.indexOf(digits, from);
        if (at < 0)
            qFatal("code %x not listed", code);
        caps.remove(at, digits.size());
        // Taken out of the simulated values as well as the capabilities text, so the two agree on
        // what the monitor offers.
        model.vcp.erase(std::uint16_t(code));
    }
    model.capabilities = caps.toLatin1();
    return model;
}

// Widget names count from 1 and axes from 0: axis 0 is horizontalSlider_1.
QSlider *slider(QWidget &d, unsigned int axis)
{
    return child<QSlider>(d, qPrintable(QStringLiteral("horizontalSlider_%1").arg(axis + 1)));
}
QSpinBox *spinBox(QWidget &d, unsigned int axis)
{
    return child<QSpinBox>(d, qPrintable(QStringLiteral("spinBox_%1").arg(axis + 1)));
}
void mode(QWidget &d, const char *button)
{
    // click() works without the dialog being on screen, which it is only in the Escape and close
    // test.
    child<QRadioButton>(d, button)->click();
}

struct Offsets
{
    int hue, saturation, offset;
    // QCOMPARE compares two Offsets through this operator.
    bool operator==(const Offsets &o) const
    {
        return hue == o.hue && saturation == o.saturation && offset == o.offset;
    }
};
// Collects what the dialog reports for one axis in all three controls, whatever mode is showing.
// An axis the dialog refuses ends the whole run, so the test for refused axes calls the getters
// itself.
Offsets offsets(lw_six_axis_color_adjust_dialog &d, unsigned int axis)
{
    // No test expects 99, so a getter that returned 0 without setting its value would be noticed.
    Offsets o {99, 99, 99};
    if (d.GetSixAxisColorHueOffsetValue(axis, o.hue) != 0
        || d.GetSixAxisColorSaturationOffsetValue(axis, o.saturation) != 0
        || d.GetSixAxisColorOffsetOffsetValue(axis, o.offset) != 0)
        qFatal("axis %u refused", axis);
    return o;
}

} // namespace

Q_DECLARE_METATYPE(Offsets)

class TestSixAxisColorAdjustDialog : public QObject
{
    Q_OBJECT

private slots:
    void opensInHueModeWithTheMonitorsValues();
    void modesChangeRangesValuesAndColoursWithoutWriting_data();
    void modesChangeRangesValuesAndColoursWithoutWriting();
    void hueNeutralIsHalfTheRedMaximumRoundedUp_data();
    void hueNeutralIsHalfTheRedMaximumRoundedUp();
    void sliderStepsAreWrittenAtOnce();
    void spinBoxGivesTheDistanceFromNeutral();
    void movedAndBackIsNoChange();
    void defaultsWritesOnlyWhatDiffers();
    void okStoresTheChanges();
    void cancelWritesTheOpeningValuesBackAndStores();
    void escapeAndCloseLeaveChangesLiveAndUnstored_data();
    void escapeAndCloseLeaveChangesLiveAndUnstored();
    void controlsTheMonitorDoesNotListTakeNoPart();
    void neutralComesFromTheFirstAxisThatHasTheControl();
    void failedWriteKeepsTheValueTheMonitorHas();
    void failedReadOrNoMonitorDisablesEverything_data();
    void failedReadOrNoMonitorDisablesEverything();
    void axisBeyondMagentaIsRefused();
};

void TestSixAxisColorAdjustDialog::opensInHueModeWithTheMonitorsValues()
{
    // The desk has to exist before the dialog, because the dialog reads the monitor while it is
    // being constructed. Declared first, it also outlives the dialog.
    MonitorOnDesk desk(fullModel());
    lw_six_axis_color_adjust_dialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("ui_lw_six_axis_color_adjust_dialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("6 Axis Color Trim"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(child<QRadioButton>(dialog, "hue_radioButton")->isChecked());
    for (unsigned int i = 0; i < kAxes; ++i) {
        QVERIFY(slider(dialog, i)->isEnabled() && spinBox(dialog, i)->isEnabled());
        QCOMPARE(slider(dialog, i)->maximum(), 63);
        QCOMPARE(slider(dialog, i)->value(), int(32 + i));
        // The spin box shows the slider value less the neutral value: with 0..63 and neutral 32 it
        // runs from -32 to 31.
        QCOMPARE(spinBox(dialog, i)->minimum(), -32);
        QCOMPARE(spinBox(dialog, i)->maximum(), 31);
        QCOMPARE(spinBox(dialog, i)->value(), int(i));
        // For axis 3 this is hue 35 - 32 = 3, saturation 53 - 0 = 53 and offset 43 - 50 = -7.
        QCOMPARE(offsets(dialog, i), (Offsets {int(i), int(50 + i), int(i) - 10}));
    }
    // The hue slider of an axis runs between its neighbours: for red from magenta through red to
    // yellow.
    QVERIFY(slider(dialog, 0)->styleSheet().contains(
        QLatin1String("stop: 0 #ff00ff, stop: 0.5 #ff0000, stop: 1 #ffff00")));
    QVERIFY(!dialog.have_settings_changed());
    // The monitor was only read.
    QVERIFY(desk.writes().empty() || desk.writes() == (Writes {{0x1147, 2}}));
    for (unsigned int i = 0; i < kAxes; ++i)
        QCOMPARE(desk.vcp(kHue + i), 32 + i);
}

// The spin box limits follow from maximum and neutral: saturation runs from 0 to 100, offset from
// -50 to 50, and hue from -32 to 31.
void TestSixAxisColorAdjustDialog::modesChangeRangesValuesAndColoursWithoutWriting_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("neutral");
    QTest::addColumn<QString>("blueColours");
    QTest::newRow("saturation") << "saturation_radioButton" << 100 << 50 << 0
                                << "stop: 0 #8080ff, stop: 0.5 #4040ff, stop: 1 #0000ff";
    QTest::newRow("offset") << "offset_radioButton" << 100 << 40 << 50
                            << "stop: 0 #000080, stop: 0.5 #0000c0, stop: 1 #0000ff";
    QTest::newRow("hue again") << "hue_radioButton" << 63 << 32 << 32
                               << "stop: 0 #00ffff, stop: 0.5 #0000ff, stop: 1 #ff00ff";
}

void TestSixAxisColorAdjustDialog::modesChangeRangesValuesAndColoursWithoutWriting()
{
    QFETCH(QString, button);
    QFETCH(int, maximum);
    QFETCH(int, first);
    QFETCH(int, neutral);
    QFETCH(QString, blueColours);
    MonitorOnDesk desk(fullModel());
    lw_six_axis_color_adjust_dialog dialog;
    // Both other modes come first, so the "hue again" row really switches back and does not just
    // click the mode the dialog opened in.
    mode(dialog, "offset_radioButton");
    mode(dialog, "saturation_radioButton");
    // Cleared here so that only the last switch is judged.
    desk.fx.log.clear();
    mode(dialog, qPrintable(button));
    for (unsigned int i = 0; i < kAxes; ++i) {
        QCOMPARE(slider(dialog, i)->maximum(), maximum);
        QCOMPARE(slider(dialog, i)->value(), first + int(i));
        QCOMPARE(spinBox(dialog, i)->minimum(), -neutral);
        QCOMPARE(spinBox(dialog, i)->maximum(), maximum - neutral);
        QCOMPARE(spinBox(dialog, i)->value(), first + int(i) - neutral);
    }
    QVERIFY(slider(dialog, 4)->styleSheet().contains(blueColours));
    // Not even a read is sent: a mode switch shows values the dialog already holds.
    QVERIFY(desk.fx.log.requests().empty());
}

// The neutral value is the maximum divided by two, with a half rounded up: 99 gives 49.5 and so
// 50, and 63 gives 31.5 and so 32.
void TestSixAxisColorAdjustDialog::hueNeutralIsHalfTheRedMaximumRoundedUp_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("neutral");
    QTest::newRow("100") << 100 << 50;
    QTest::newRow("99: 49.5 goes up") << 99 << 50;
    QTest::newRow("63") << 63 << 32;
}

void TestSixAxisColorAdjustDialog::hueNeutralIsHalfTheRedMaximumRoundedUp()
{
    QFETCH(int, maximum);
    QFETCH(int, neutral);
    auto model = fullModel();
    model.vcp[kHue].maximum = std::uint16_t(maximum);
    // A value that fits under all three maxima; with maximum 100 it reads as 57 - 50 = 7, with 63
    // as 57 - 32 = 25.
    model.vcp[kHue].value = 57;
    MonitorOnDesk desk(model);
    lw_six_axis_color_adjust_dialog dialog;
    QCOMPARE(slider(dialog, 0)->value(), 57);
    QCOMPARE(spinBox(dialog, 0)->value(), 57 - neutral);
    QCOMPARE(offsets(dialog, 0).hue, 57 - neutral);
    // The red axis' neutral value serves the others.
    QCOMPARE(offsets(dialog, 1).hue, 33 - neutral);
}

void TestSixAxisColorAdjustDialog::sliderStepsAreWrittenAtOnce()
{
    MonitorOnDesk desk(fullModel());
    lw_six_axis_color_adjust_dialog dialog;
    desk.fx.log.clear();
    // Setting the value in code emits the same valueChanged signal as dragging, so the write
    // follows without showing the dialog.
    slider(dialog, 2)->setValue(40);
    QCOMPARE(desk.vcp(kHue + 2), 40u);
    QCOMPARE(spinBox(dialog, 2)->value(), 8);
    mode(dialog, "offset_radioButton");
    slider(dialog, 5)->setValue(60);
    QCOMPARE(desk.vcp(kOffset + 5), 60u);
    QCOMPARE(spinBox(dialog, 5)->value(), 10);
    // One write for each step: the spin box that follows the slider does not send a second one.
    QCOMPARE(desk.writes(), (Writes {{kHue + 2, 40}, {kOffset + 5, 60}}));
    // The untouched controls keep their opening values: saturation 52, and offset 42 - 50 = -8.
    QCOMPARE(offsets(dialog, 2), (Offsets {8, 52, -8}));
    QCOMPARE(offsets(dialog, 5), (Offsets {5, 55, 10}));
    QVERIFY(dialog.have_settings_changed());
    // The values are live in the monitor but not yet stored; storing waits for OK.
    QCOMPARE(desk.saves(), 0);
}

void TestSixAxisColorAdjustDialog::spinBoxGivesTheDistanceFromNeutral()
{
    MonitorOnDesk desk(fullModel());
    lw_six_axis_color_adjust_dialog dialog;
    desk.fx.log.clear();
    spinBox(dialog, 0)->setValue(-3);
    // -3 from the neutral 32 is 29, and that raw value, not the distance, is what goes to the
    // monitor.
    QCOMPARE(slider(dialog, 0)->value(), 29);
    QCOMPARE(desk.writes(), (Writes {{kHue, 29}}));
    mode(dialog, "saturation_radioButton");
    spinBox(dialog, 3)->setValue(20);
    // Saturation has the neutral value 0, so spin box and slider show the same number.
    QCOMPARE(slider(dialog, 3)->value(), 20);
    QCOMPARE(desk.vcp(kSaturation + 3), 20u);
    // The hue change survives the switch to saturation, since each control keeps its own value.
    QCOMPARE(offsets(dialog, 0).hue, -3);
    QCOMPARE(offsets(dialog, 3).saturation, 20);
}

void TestSixAxisColorAdjustDialog::movedAndBackIsNoChange()
{
    MonitorOnDesk desk(fullModel());
    lw_six_axis_color_adjust_dialog dialog;
    slider(dialog, 1)->setValue(50);
    // 33 is yellow's opening hue. Changes are judged against the opening values, so two writes
    // that end where they began leave nothing for OK to store.
    slider(dialog, 1)->setValue(33);
    QVERIFY(!dialog.have_settings_changed());
    clickButtonBox(dialog, QDialogButtonBox::Ok);
    QCOMPARE(desk.saves(), 0);
}

void TestSixAxisColorAdjustDialog::defaultsWritesOnlyWhatDiffers()
{
    auto model = fullModel();
    model.vcp[kOffset + 1].value = 50; // already neutral
    model.vcp[kSaturation + 2].value = 0;
    MonitorOnDesk desk(model);
    lw_six_axis_color_adjust_dialog dialog;
    desk.fx.log.clear();
    child<QPushButton>(dialog, "defaults_pushButton")->click();
    // The expected order is axis by axis, and within an axis hue, offset, saturation. Three of the
    // eighteen controls are neutral already and are skipped: red hue at 32, yellow offset and
    // green saturation, which leaves 15 writes.
    Writes expected;
    for (unsigned int i = 0; i < kAxes; ++i) {
        if (i != 0)
            expected.push_back({kHue + i, 32});
        if (i != 1)
            expected.push_back({kOffset + i, 50});
        if (i != 2)
            expected.push_back({kSaturation + i, 0});
    }
    QCOMPARE(desk.writes(), expected);
    for (unsigned int i = 0; i < kAxes; ++i) {
        QCOMPARE(offsets(dialog, i), (Offsets {0, 0, 0}));
        // The dialog is still in hue mode, so the sliders show the hue neutral value.
        QCOMPARE(slider(dialog, i)->value(), 32);
        QCOMPARE(spinBox(dialog, i)->value(), 0);
    }
    clickButtonBox(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // However many controls Defaults changed, the monitor is told to store once.
    QCOMPARE(desk.saves(), 1);
}

void TestSixAxisColorAdjustDialog::okStoresTheChanges()
{
    MonitorOnDesk desk(fullModel());
    lw_six_axis_color_adjust_dialog dialog;
    mode(dialog, "saturation_radioButton");
    slider(dialog, 0)->setValue(70);
    // The slider has already written its value by now, so what follows shows that OK only stores
    // and does not write it again.
    desk.fx.log.clear();
    clickButtonBox(dialog, QDialogButtonBox::Ok);
    QVERIFY(desk.writes().empty());
    QCOMPARE(desk.saves(), 1);
    QCOMPARE(desk.vcp(kSaturation), 70u);
    QCOMPARE(offsets(dialog, 0).saturation, 70);
}

void TestSixAxisColorAdjustDialog::cancelWritesTheOpeningValuesBackAndStores()
{
    MonitorOnDesk desk(fullModel());
    lw_six_axis_color_adjust_dialog dialog;
    // The controls are moved in an order unlike the expected one, blue before yellow and
    // saturation before hue, so the order of the writes below comes from the dialog and not from
    // the moves.
    mode(dialog, "saturation_radioButton");
    slider(dialog, 4)->setValue(10);
    slider(dialog, 1)->setValue(11);
    mode(dialog, "offset_radioButton");
    slider(dialog, 1)->setValue(12);
    mode(dialog, "hue_radioButton");
    slider(dialog, 1)->setValue(13);
    desk.fx.log.clear();
    clickButtonBox(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Axis by axis: hue, offset, saturation.
    QCOMPARE(
        desk.writes(),
        (Writes {{kHue + 1, 33}, {kOffset + 1, 41}, {kSaturation + 1, 51}, {kSaturation + 4, 54}}));
    // Cancel stores too, once the opening values are back in place.
    QCOMPARE(desk.saves(), 1);
}

// Cancel has no row here, because in this dialog it writes the opening values back, which these
// two ways of closing do not.
void TestSixAxisColorAdjustDialog::escapeAndCloseLeaveChangesLiveAndUnstored_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << QStringLiteral("Escape");
    QTest::newRow("close control") << QStringLiteral("close");
}

void TestSixAxisColorAdjustDialog::escapeAndCloseLeaveChangesLiveAndUnstored()
{
    QFETCH(QString, how);
    MonitorOnDesk desk(fullModel());
    lw_six_axis_color_adjust_dialog dialog;
    // The dialog is put on screen first, so that Escape and the close control act on a visible
    // window.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    slider(dialog, 3)->setValue(20);
    desk.fx.log.clear();
    closeWithoutAccepting(dialog, how);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(desk.writes().empty());
    QCOMPARE(desk.saves(), 0);
    QCOMPARE(desk.vcp(kHue + 3), 20u);
    // The caller reads nothing after a rejection, but the dialog still
    // knows what the monitor holds.
    QVERIFY(dialog.have_settings_changed());
}

void TestSixAxisColorAdjustDialog::controlsTheMonitorDoesNotListTakeNoPart()
{
    // Green hue, yellow saturation and magenta offset are not offered.
    MonitorOnDesk desk(without({kHue + 2, kSaturation + 1, kOffset + 5}));
    lw_six_axis_color_adjust_dialog dialog;
    QVERIFY(!slider(dialog, 2)->isEnabled() && !spinBox(dialog, 2)->isEnabled());
    QVERIFY(slider(dialog, 1)->isEnabled());
    mode(dialog, "saturation_radioButton");
    QVERIFY(!slider(dialog, 1)->isEnabled() && !spinBox(dialog, 1)->isEnabled());
    // A missing control disables its row only in its own mode: green has no hue but keeps its
    // saturation.
    QVERIFY(slider(dialog, 2)->isEnabled());
    mode(dialog, "offset_radioButton");
    QVERIFY(!slider(dialog, 5)->isEnabled());
    // They report no offset, though their neutral values are not 0.
    QCOMPARE(offsets(dialog, 2).hue, 0);
    QCOMPARE(offsets(dialog, 1).saturation, 0);
    QCOMPARE(offsets(dialog, 5).offset, 0);

    desk.fx.log.clear();
    child<QPushButton>(dialog, "defaults_pushButton")->click();
    for (const VcpWrite &w : desk.writes()) {
        QVERIFY2(w.code != kHue + 2 && w.code != kSaturation + 1 && w.code != kOffset + 5,
                 qPrintable(QString::number(w.code, 16)));
    }
    // Of 3 * 6 = 18 controls, 3 are not listed and red hue already stands at 32, which leaves 14
    // writes.
    QCOMPARE(desk.writes().size(), std::size_t(3 * kAxes - 3 - 1)); // red hue is neutral
    desk.fx.log.clear();
    clickButtonBox(dialog, QDialogButtonBox::Cancel);
    // Cancel takes back what Defaults changed, so the same 14 controls are written again and the
    // missing ones are still left out.
    QCOMPARE(desk.writes().size(), std::size_t(3 * kAxes - 3 - 1));
    for (const VcpWrite &w : desk.writes())
        QVERIFY(w.code != kHue + 2 && w.code != kSaturation + 1 && w.code != kOffset + 5);
    QCOMPARE(desk.saves(), 1);
}

// With red hue and red offset missing, yellow sets the neutral values for both: its hue maximum of
// 100 gives 50, so 60 reads as 10, and its offset 41 reads as -9.
void TestSixAxisColorAdjustDialog::neutralComesFromTheFirstAxisThatHasTheControl()
{
    auto model = without({kHue, kOffset});
    model.vcp[kHue + 1].maximum = 100;
    model.vcp[kHue + 1].value = 60;
    MonitorOnDesk desk(model);
    lw_six_axis_color_adjust_dialog dialog;
    QCOMPARE(spinBox(dialog, 1)->value(), 10);
    QCOMPARE(spinBox(dialog, 1)->minimum(), -50);
    QCOMPARE(offsets(dialog, 1), (Offsets {10, 51, -9}));
    // Red reports 0 for the two controls it lacks, but still gives its real saturation of 50.
    QCOMPARE(offsets(dialog, 0), (Offsets {0, 50, 0}));
}

void TestSixAxisColorAdjustDialog::failedWriteKeepsTheValueTheMonitorHas()
{
    MonitorOnDesk desk(fullModel());
    lw_six_axis_color_adjust_dialog dialog;
    // Refusal starts after the opening read, and only for blue hue.
    monitortest::refuseWrites(*desk.sim, kHue + 4);
    slider(dialog, 4)->setValue(50);
    QCOMPARE(desk.vcp(kHue + 4), 36u);
    // The spin box keeps what was asked for, 50 - 32 = 18, while the getter reports what the
    // monitor holds, 36 - 32 = 4.
    QCOMPARE(spinBox(dialog, 4)->value(), 18);
    QCOMPARE(offsets(dialog, 4).hue, 4);
    // Changes are counted by what the monitor holds, so a refused write leaves OK with nothing to
    // store.
    QVERIFY(!dialog.have_settings_changed());
    clickButtonBox(dialog, QDialogButtonBox::Ok);
    QCOMPARE(desk.saves(), 0);
}

void TestSixAxisColorAdjustDialog::failedReadOrNoMonitorDisablesEverything_data()
{
    QTest::addColumn<bool>("monitor");
    QTest::newRow("read fails") << true;
    QTest::newRow("no monitor object") << false;
}

void TestSixAxisColorAdjustDialog::failedReadOrNoMonitorDisablesEverything()
{
    QFETCH(bool, monitor);
    MonitorOnDesk desk(fullModel());
    CTargetDisplay empty;
    // One silent code among the eighteen is enough to fail the whole read; the other row swaps in
    // a target display without a monitor.
    if (monitor)
        desk.sim->faults().add(
            desktest::alwaysOnVcp(lumenvale::sim::FaultKind::NoReply, kSaturation + 3));
    else
        desk.control.targetDisplay = &empty;
    lw_six_axis_color_adjust_dialog dialog;
    for (unsigned int i = 0; i < kAxes; ++i) {
        QVERIFY(!slider(dialog, i)->isEnabled() && !spinBox(dialog, i)->isEnabled());
        // Saturation is 0 here as well, although the simulated monitor holds 50 to 55: values from
        // a partial read are not reported.
        QCOMPARE(offsets(dialog, i), (Offsets {0, 0, 0}));
    }
    QVERIFY(!dialog.have_settings_changed());
    desk.fx.log.clear();
    // Neither Defaults nor Cancel may send anything when the opening values are not known.
    child<QPushButton>(dialog, "defaults_pushButton")->click();
    clickButtonBox(dialog, QDialogButtonBox::Cancel);
    QVERIFY(desk.writes().empty());
    QCOMPARE(desk.saves(), 0);
}

void TestSixAxisColorAdjustDialog::axisBeyondMagentaIsRefused()
{
    MonitorOnDesk desk(fullModel());
    lw_six_axis_color_adjust_dialog dialog;
    // A value no getter would produce, so the last check shows that a refused axis leaves the
    // caller's variable untouched.
    int value = 1234;
    // Axes run from 0 to 5, so 6 is the first one out of range.
    QCOMPARE(dialog.GetSixAxisColorHueOffsetValue(6, value), -1);
    QCOMPARE(dialog.GetSixAxisColorSaturationOffsetValue(6, value), -1);
    QCOMPARE(dialog.GetSixAxisColorOffsetOffsetValue(6, value), -1);
    QCOMPARE(value, 1234);
}

QTEST_MAIN(TestSixAxisColorAdjustDialog)
#include "tst_six_axis_color_adjust_dialog.moc"
