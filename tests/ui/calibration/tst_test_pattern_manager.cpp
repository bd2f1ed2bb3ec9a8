// Test patterns on several screens at once: one window per screen, kept in
// step, closed together, on a desktop of three screens of different sizes.

#include "ui/calibration/colorimeter_measurement_target.h"
#include "ui/calibration/ctest_pattern_manager.h"
#include "ui/calibration/lw_test_pattern_dialog.h"
#include "ui/calibration/lw_test_pattern_widget.h"
#include "widget_pixels.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Positions on the common desktop: the second screen starts at x 1024, the third at 1024 + 800 =
// 1824 and 100 pixels lower. All sizes differ, so a window's geometry tells which screen it is on.
// The list must agree with three_screens.json.
const QList<QRect> kScreens = {QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600),
                               QRect(1824, 100, 640, 480)};

// Lets windows that were handed to deleteLater go.
void deleteLaterNow()
{
    // The null receiver means all objects, and the event type limits the call to pending
    // deletions, so nothing else queued is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The close button stands for all the controls. The result is also false when they are merely
// hidden for the moment, which keyInOneWindowShowsControlsInAll() relies on.
bool controlsEnabled(lw_test_pattern_dialog *window)
{
    return window->findChild<QToolButton *>(QStringLiteral("test_pattern_close_toolButton"))
        ->isVisibleTo(window);
}

// A QPointer turns null when its window is destroyed, so a test can tell a deleted window from a
// hidden one without touching freed memory.
QList<QPointer<lw_test_pattern_dialog>> guarded(const QList<lw_test_pattern_dialog *> &windows)
{
    QList<QPointer<lw_test_pattern_dialog>> result;
    for (auto *window : windows)
        result << window;
    return result;
}

} // namespace

class TestTestPatternManager : public QObject
{
    Q_OBJECT

private slots:
    void desktopHasThreeScreens();
    void oneWindowPerScreen();
    void oneScreenOnly();
    void screenBeyondTheLastOpensNone();
    void rectanglesIncludeBothCorners();
    void patternChangeReachesAllWindows();
    void keyInOneWindowShowsControlsInAll();
    void closeFromInsideAWindowsKeyHandler_data();
    void closeFromInsideAWindowsKeyHandler();
    void windowsGoneWithTheirParent();
    void destructorClosesWindows();
    void cleanup();

private:
    // This instance serves the first test; cleanup() supplies a new one for each later test or
    // data row.
    std::unique_ptr<CTestPatternManager> m_manager = std::make_unique<CTestPatternManager>();
};

// Qt Test calls this by its name after every test and data row. The assignment destroys the old
// manager, and the deletions it leaves pending are then run, so no window reaches the next test.
// It also refills the pointer that destructorClosesWindows() empties.
void TestTestPatternManager::cleanup()
{
    m_manager = std::make_unique<CTestPatternManager>();
    deleteLaterNow();
}

void TestTestPatternManager::desktopHasThreeScreens()
{
    // Runs first, so a fixture that wasn't loaded shows up here before the geometry checks that
    // depend on it.
    QCOMPARE(qtDesktopScreens(), kScreens);
}

void TestTestPatternManager::oneWindowPerScreen()
{
    QVERIFY(!m_manager->isVisible());
    // -1 asks for every screen; the windows come back in the order of kScreens.
    m_manager->show_display(-1);
    QVERIFY(m_manager->isVisible());
    const auto windows = m_manager->windows();
    QCOMPARE(windows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        lw_test_pattern_dialog *window = windows[i];
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->geometry(), kScreens[i]);
        QCOMPARE(window->screen()->geometry(), kScreens[i]);
        QVERIFY(window->isVisible());
        QCOMPARE(window->patternWidget()->testPattern(), 0);
        QVERIFY(controlsEnabled(window));
        // The pattern fills the screen: the quality-control field centred on it.
        const QImage image = renderWidget(*window);
        QCOMPARE(image.size(), kScreens[i].size());
    }
}

void TestTestPatternManager::oneScreenOnly()
{
    m_manager->show_display(-1);
    const auto before = guarded(m_manager->windows());
    // Screen 2 only, controls off, pattern 5. A second call replaces the windows of the first.
    m_manager->show_display(2, false, 5);
    // At this point an old window may be deleted or just hidden; only after deleteLaterNow() below
    // must it be gone.
    QVERIFY(std::all_of(before.begin(), before.end(),
                        [](const auto &w) { return !w || !w->isVisible(); }));
    const auto windows = m_manager->windows();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows[0]->geometry(), kScreens[2]);
    QCOMPARE(windows[0]->patternWidget()->testPattern(), 5);
    QVERIFY(!controlsEnabled(windows[0]));
    const QImage image = renderWidget(*windows[0]);
    // (320, 240) is the middle of the 640x480 screen, and pattern 5 is white.
    QCOMPARE(image.pixelColor(320, 240), QColor(255, 255, 255));

    deleteLaterNow();
    for (const auto &window : before)
        QVERIFY(!window);
}

void TestTestPatternManager::screenBeyondTheLastOpensNone()
{
    m_manager->show_display(-1);
    QVERIFY(m_manager->isVisible());
    // The replacement list has two screens, so the valid indexes are 0 and 1. Asking for 5 must
    // still close the three windows already open.
    m_manager->setDesktopScreens([] { return QList<QRect> {kScreens[0], kScreens[1]}; });
    m_manager->show_display(5);
    QVERIFY(!m_manager->isVisible());
    QVERIFY(m_manager->windows().isEmpty());
}

void TestTestPatternManager::rectanglesIncludeBothCorners()
{
    // A QRect built from two points contains both, so the width is 409 - 10 + 1 = 400 and the
    // height 319 - 20 + 1 = 300. Taking plain differences would leave the window one pixel short
    // each way.
    m_manager->setDesktopScreens(
        [] { return QList<QRect> {QRect(QPoint(10, 20), QPoint(409, 319))}; });
    m_manager->show_display(0);
    QCOMPARE(m_manager->windows().size(), 1);
    QCOMPARE(m_manager->windows()[0]->geometry(), QRect(10, 20, 400, 300));
}

void TestTestPatternManager::patternChangeReachesAllWindows()
{
    m_manager->show_display(-1, true, 3);
    const auto windows = m_manager->windows();
    for (auto *window : windows)
        QCOMPARE(window->patternWidget()->testPattern(), 3);
    // Created after the windows are open, so only changes made from here on are counted.
    QSignalSpy broadcast(m_manager.get(), &CTestPatternManager::change_test_pattern);

    QTest::keyClick(windows[1], Qt::Key_Right, Qt::NoModifier);
    QTRY_COMPARE(windows[1]->patternWidget()->testPattern(), 4);
    // Each window that changes reports back once more; the number is the same.
    QVERIFY(broadcast.count() >= 1);
    for (const auto &arguments : broadcast)
        QCOMPARE(arguments.at(0).toInt(), 4);
    for (auto *window : windows) {
        QCOMPARE(window->patternWidget()->testPattern(), 4);
        const QImage image = renderWidget(*window);
        // The screens differ in size, so the centre is worked out for each image.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(191, 191, 191));
    }

    // This window reached 4 only through the others' change. Stepping back to 3 shows that its own
    // number was really updated, not just its picture.
    windows[2]
        ->findChild<QToolButton *>(QStringLiteral("test_pattern_previous_toolButton"))
        ->click();
    for (auto *window : windows)
        QCOMPARE(window->patternWidget()->testPattern(), 3);
}

void TestTestPatternManager::keyInOneWindowShowsControlsInAll()
{
    m_manager->show_display(-1);
    const auto windows = m_manager->windows();
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (auto *window : windows) {
        emit window->patternWidget()->show_controls(false);
        QVERIFY(!controlsEnabled(window));
        // Each spy starts after the hiding emission above, so it counts only what the key causes.
        // QSignalSpy can't be copied, hence the shared pointers in the list.
        spies << std::make_shared<QSignalSpy>(window->patternWidget(),
                                              &LW_test_pattern_widget::show_controls);
    }
    QTest::keyClick(windows[0], Qt::Key_A, Qt::NoModifier);
    for (int i = 0; i < windows.size(); ++i) {
        // Exactly one emission per window, including the one that got the key: the request must
        // not echo between windows.
        QCOMPARE(spies[i]->count(), 1);
        QVERIFY(controlsEnabled(windows[i]));
    }
}

void TestTestPatternManager::closeFromInsideAWindowsKeyHandler_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("window");

    // The last column is the index of the window that gets the key; the rows cover the first, the
    // last and the middle one.
    QTest::newRow("Ctrl+T in the first") << int(Qt::Key_T) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Ctrl+T in the last") << int(Qt::Key_T) << int(Qt::ControlModifier) << 2;
    QTest::newRow("Esc in the middle") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 1;
}

// A window asks for the close from inside its own key handler (or its close
// button's click): no window may be deleted under it.
void TestTestPatternManager::closeFromInsideAWindowsKeyHandler()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, window);

    // The second round repeats the close on newly opened windows, so a manager left in a bad state
    // by the first would show.
    for (int round = 0; round < 2; ++round) {
        m_manager->show_display(-1);
        const auto windows = guarded(m_manager->windows());
        QCOMPARE(windows.size(), 3);
        // Another listener of the same request, called after the manager:
        // every window must still be there for it, only hidden.
        int heard = 0;
        // Slots run in the order they were connected, and the manager connected while opening the
        // windows, so this one comes second. The count goes up before the checks because a failing
        // QVERIFY returns from the lambda.
        connect(windows[window], &lw_test_pattern_dialog::close, this, [&] {
            ++heard;
            for (const auto &w : windows)
                QVERIFY(w && !w->isVisible());
            QVERIFY(!m_manager->isVisible());
        });
        // Through the window system to the active window, as a real key
        // press arrives (Esc then goes to its close button's shortcut).
        windows[window]->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(windows[window]));
        QTest::keyClick(windows[window]->windowHandle(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(heard, 1);
        // Waiting runs the event loop, so a window may already be deleted here; hidden or gone are
        // both accepted.
        for (const auto &w : windows)
            QVERIFY(!w || !w->isVisible());
        deleteLaterNow();
        for (const auto &w : windows)
            QVERIFY(!w);
    }

    // And the manager opens windows again afterwards.
    m_manager->show_display(-1);
    QCOMPARE(m_manager->windows().size(), 3);
    for (auto *w : m_manager->windows())
        QVERIFY(w->isVisible());
}

void TestTestPatternManager::windowsGoneWithTheirParent()
{
    auto parent = std::make_unique<QWidget>();
    m_manager->show_display(-1, false, 5, parent.get());
    const auto windows = guarded(m_manager->windows());
    QCOMPARE(windows.size(), 3);
    for (const auto &window : windows)
        QCOMPARE(window->parentWidget(), parent.get());

    // The parent owns the windows and deletes them directly, without the manager. The manager must
    // notice: it reports nothing visible, accepts a close() with nothing left, and can open a
    // window again.
    parent.reset();
    for (const auto &window : windows)
        QVERIFY(!window);
    QVERIFY(!m_manager->isVisible());
    m_manager->close();
    m_manager->show_display(1);
    QCOMPARE(m_manager->windows().size(), 1);
}

void TestTestPatternManager::destructorClosesWindows()
{
    m_manager->show_display(-1);
    const auto windows = guarded(m_manager->windows());
    // Leaves m_manager null, so the rest of this test may use only the guarded pointers.
    m_manager.reset();
    for (const auto &window : windows)
        QVERIFY(!window || !window->isVisible());
    deleteLaterNow();
    for (const auto &window : windows)
        QVERIFY(!window);
}

// The platform variable has to be set before QApplication is constructed, since that is when the
// platform plugin is chosen. LUMENVALE_SOURCE_DIR must be a string literal, as it is joined to its
// neighbours at compile time.
int main(int argc, char *argv[])
{
    // Three screens side by side, from the fixture beside this file.
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" LUMENVALE_SOURCE_DIR
            "/tests/ui/calibration/three_screens.json");
    // The test object holds a manager from its construction on, so it is declared after the
    // application and destroyed before it.
    QApplication app(argc, argv);
    TestTestPatternManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_test_pattern_manager.moc"
