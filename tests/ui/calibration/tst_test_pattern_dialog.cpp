// The test-pattern window: its keys, its controls and the texts over the
// pattern.

#include "ui/calibration/lw_test_pattern_dialog.h"
#include "ui/calibration/lw_test_pattern_widget.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Object names are the only link to the five overlay controls. findChild returns null for a name
// or type that doesn't match, and the callers dereference the entries unchecked, so renaming a
// control means changing it here too.
QList<QWidget *> controls(const lw_test_pattern_dialog &window)
{
    return {window.findChild<QToolButton *>(QStringLiteral("test_pattern_previous_toolButton")),
            window.findChild<QToolButton *>(QStringLiteral("test_pattern_next_toolButton")),
            window.findChild<QToolButton *>(QStringLiteral("test_pattern_close_toolButton")),
            window.findChild<QLabel *>(QStringLiteral("test_pattern_label")),
            window.findChild<QLabel *>(QStringLiteral("resolution_label"))};
}

QLabel *caption(const lw_test_pattern_dialog &window)
{
    return window.findChild<QLabel *>(QStringLiteral("test_pattern_label"));
}

QLabel *resolution(const lw_test_pattern_dialog &window)
{
    return window.findChild<QLabel *>(QStringLiteral("resolution_label"));
}

// Visible as far as the window is concerned, whether or not it is shown.
int visibleControls(const lw_test_pattern_dialog &window)
{
    int count = 0;
    for (QWidget *control : controls(window)) {
        // isVisible() is false for a child while its window is hidden, which would give 0 in the
        // tests that never show the window. isVisibleTo() ignores the window's own state.
        if (control->isVisibleTo(&window))
            ++count;
    }
    return count;
}

} // namespace

// Each test builds its own window, so no pattern number or hidden state carries over. Qt Test
// pairs keys_data() with keys() by the name, so the two must be renamed together.
class TestTestPatternDialog : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void keys_data();
    void keys();
    void buttons();
    void shortcutsActOnTheButtons();
    void disabledControlsStayHidden();
    void controlsFollowTheWidget();
    void resolutionFollowsResizeAndPattern();
};

void TestTestPatternDialog::construction()
{
    lw_test_pattern_dialog window(nullptr, true);
    QCOMPARE(window.objectName(), QStringLiteral("LW_test_pattern_dialogClass"));
    QCOMPARE(window.windowType(), Qt::SplashScreen);
    QVERIFY(window.patternWidget());
    QCOMPARE(window.patternWidget()->objectName(), QStringLiteral("draw_widget"));
    // The caption must be filled in by the constructor, before any pattern change has been
    // signalled.
    QCOMPARE(caption(window)->text(), window.patternWidget()->getPatternName());
    QCOMPARE(visibleControls(window), 5);
    // The controls are children of the pattern widget, not of the window. Looking them up from the
    // window works because findChild searches recursively.
    for (QWidget *control : controls(window))
        QCOMPARE(control->parentWidget(), static_cast<QWidget *>(window.patternWidget()));
    const auto *close =
        window.findChild<QToolButton *>(QStringLiteral("test_pattern_close_toolButton"));
    QCOMPARE(close->shortcut(), QKeySequence(Qt::Key_Escape));
    QCOMPARE(close->toolTip(), QStringLiteral("Close Test Pattern"));
    // A focused button takes Space as a click on itself, so without focus Space remains free to
    // mean "next pattern".
    QCOMPARE(close->focusPolicy(), Qt::NoFocus);
}

// Each row is one key press on a fresh window at pattern 0. "pattern" is the number expected
// afterwards, "closes" and "keyEvents" are how often the two signals must fire. Flags are cast to
// int because QFETCH needs exactly the column's type.
void TestTestPatternDialog::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("closes");
    QTest::addColumn<int>("keyEvents");

    const int none = Qt::NoModifier;
    const int control = Qt::ControlModifier;
    QTest::newRow("Space: next") << int(Qt::Key_Space) << none << 1 << 0 << 0;
    QTest::newRow("Right: next") << int(Qt::Key_Right) << none << 1 << 0 << 0;
    // One step back from 0 lands on 17, the highest pattern number.
    QTest::newRow("Left: previous, wrapping") << int(Qt::Key_Left) << none << 17 << 0 << 0;
    QTest::newRow("Esc: close") << int(Qt::Key_Escape) << none << 0 << 1 << 0;
    QTest::newRow("Ctrl+T: close") << int(Qt::Key_T) << control << 0 << 1 << 0;
    // The close combination must match exactly: an added Shift makes it do nothing. The T rows
    // also expect no key-event signal, unlike A and Up below.
    QTest::newRow("Ctrl+Shift+T: nothing")
        << int(Qt::Key_T) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0 << 0 << 0;
    QTest::newRow("T: nothing") << int(Qt::Key_T) << none << 0 << 0 << 0;
    QTest::newRow("Alt+T: nothing") << int(Qt::Key_T) << int(Qt::AltModifier) << 0 << 0 << 0;
    // A key with no function leaves the pattern alone but is reported once through
    // show_controls_because_key_event.
    QTest::newRow("A: a key without a function") << int(Qt::Key_A) << none << 0 << 0 << 1;
    QTest::newRow("Up: a key without a function") << int(Qt::Key_Up) << none << 0 << 0 << 1;
    // Modifiers don't matter for Space, in contrast to T.
    QTest::newRow("Ctrl+Space: still next") << int(Qt::Key_Space) << control << 1 << 0 << 0;
}

void TestTestPatternDialog::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, pattern);
    QFETCH(int, closes);
    QFETCH(int, keyEvents);

    // Not shown, so the buttons' shortcuts stay out of the way and every key
    // reaches the window's own handler.
    lw_test_pattern_dialog window(nullptr, true);
    // The dialog's close is a signal that hides QWidget::close(), so the spy counts requests to
    // close and not windows closing.
    QSignalSpy closeSpy(&window, &lw_test_pattern_dialog::close);
    QSignalSpy keySpy(&window, &lw_test_pattern_dialog::show_controls_because_key_event);
    QSignalSpy changed(&window, &lw_test_pattern_dialog::test_pattern_number_changed);

    // The key alone, without the presses of its modifier keys before it.
    QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    // sendEvent() delivers before it returns, so the results can be compared without waiting.
    QCoreApplication::sendEvent(&window, &event);
    QCOMPARE(window.patternWidget()->testPattern(), pattern);
    QCOMPARE(closeSpy.count(), closes);
    QCOMPARE(keySpy.count(), keyEvents);
    // The window starts at 0 and no row returns there by a change, so an expected 0 means no
    // signal and any other number exactly one.
    QCOMPARE(changed.count(), pattern == 0 ? 0 : 1);
    if (pattern != 0) {
        QCOMPARE(changed.at(0).at(0).toInt(), pattern);
        QCOMPARE(caption(window)->text(), window.patternWidget()->getPatternName());
    }
}

void TestTestPatternDialog::buttons()
{
    lw_test_pattern_dialog window(nullptr, true);
    QSignalSpy closeSpy(&window, &lw_test_pattern_dialog::close);
    auto *next = window.findChild<QToolButton *>(QStringLiteral("test_pattern_next_toolButton"));
    auto *previous =
        window.findChild<QToolButton *>(QStringLiteral("test_pattern_previous_toolButton"));
    auto *close = window.findChild<QToolButton *>(QStringLiteral("test_pattern_close_toolButton"));

    // click() works on a button whose window isn't shown. Two steps forward and one back give 0,
    // 1, 2, 1, and none of them may ask for a close.
    next->click();
    next->click();
    QCOMPARE(window.patternWidget()->testPattern(), 2);
    previous->click();
    QCOMPARE(window.patternWidget()->testPattern(), 1);
    QCOMPARE(caption(window)->text(), window.patternWidget()->getPatternName());
    QCOMPARE(closeSpy.count(), 0);
    close->click();
    QCOMPARE(closeSpy.count(), 1);
}

void TestTestPatternDialog::shortcutsActOnTheButtons()
{
    lw_test_pattern_dialog window(nullptr, true);
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    // Shortcuts fire only in the active window, so the keys must wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy closeSpy(&window, &lw_test_pattern_dialog::close);
    QSignalSpy keySpy(&window, &lw_test_pattern_dialog::show_controls_because_key_event);

    QTest::keyClick(&window, Qt::Key_BracketRight);
    // QTRY_COMPARE runs the event loop until the value arrives, so each key has taken effect
    // before the next is sent: 0 to 1, then back to 0.
    QTRY_COMPARE(window.patternWidget()->testPattern(), 1);
    QTest::keyClick(&window, Qt::Key_BracketLeft);
    QTRY_COMPARE(window.patternWidget()->testPattern(), 0);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTRY_COMPARE(closeSpy.count(), 1);
    // The window never closes itself.
    QVERIFY(window.isVisible());
    // None of the three keys may also be reported as a key without a function.
    QCOMPARE(keySpy.count(), 0);
}

void TestTestPatternDialog::disabledControlsStayHidden()
{
    lw_test_pattern_dialog window(nullptr, true);
    window.enable_controls(false);
    QCOMPARE(visibleControls(window), 0);

    // With the controls disabled the pattern still changes, and the caption's text is kept current
    // while hidden, so it is right when the controls return.
    QTest::keyClick(&window, Qt::Key_Space);
    QCOMPARE(window.patternWidget()->testPattern(), 1);
    QCOMPARE(caption(window)->text(), window.patternWidget()->getPatternName());
    QVERIFY(!caption(window)->isVisibleTo(&window));
    // Asking to show the controls must not override the disabled state; only enable_controls(true)
    // brings them back.
    window.show_controls(true);
    QCOMPARE(visibleControls(window), 0);

    window.enable_controls(true);
    QCOMPARE(visibleControls(window), 5);
}

void TestTestPatternDialog::controlsFollowTheWidget()
{
    lw_test_pattern_dialog window(nullptr, true);
    QCOMPARE(visibleControls(window), 5);
    // Emitting the widget's signal directly drives the window's reaction without waiting for the
    // timer.
    emit window.patternWidget()->show_controls(false); // as the hide timer does
    QCOMPARE(visibleControls(window), 0);

    // The owner's reset_timer through the window shows them again.
    emit window.reset_timer();
    QCOMPARE(visibleControls(window), 5);
}

void TestTestPatternDialog::resolutionFollowsResizeAndPattern()
{
    lw_test_pattern_dialog window(nullptr, true);
    window.resize(640, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Pattern numbers count from 0 but the caption counts from 1, so 5 reads "Pattern #6". The
    // text colour contrasts with the pattern: black on white here, white on black for pattern 1
    // below.
    window.SetTestPattern(5);
    QCOMPARE(resolution(window)->text(),
             QStringLiteral("<html><b><font COLOR=black>640x480</font></b></html>"));
    QCOMPARE(caption(window)->text(),
             QStringLiteral("<html><b><font COLOR=black>Pattern #6: White</font></b></html>"));

    // The label is compared with no wait, so its text has to follow within the resize itself.
    window.resize(1000, 700);
    QCOMPARE(resolution(window)->text(),
             QStringLiteral("<html><b><font COLOR=black>1000x700</font></b></html>"));

    // The size is unchanged here; the resolution label must be rewritten anyway, because its
    // colour depends on the pattern.
    window.SetTestPattern(1);
    QCOMPARE(resolution(window)->text(),
             QStringLiteral("<html><b><font COLOR=white>1000x700</font></b></html>"));
    QCOMPARE(caption(window)->text(),
             QStringLiteral("<html><b><font COLOR=white>Pattern #2: Black</font></b></html>"));

    // The resolution label sits at the bottom, the caption near the top.
    QVERIFY(resolution(window)->mapTo(&window, QPoint(0, 0)).y() > 600);
    // The labels' own positions are relative to the pattern widget, so mapTo() converts them to
    // window coordinates. In the 700 pixel high window the resolution must start below 600 and the
    // caption above 100.
    QVERIFY(caption(window)->mapTo(&window, QPoint(0, 0)).y() < 100);
}

QTEST_MAIN(TestTestPatternDialog)
#include "tst_test_pattern_dialog.moc"
