/*
 * Opens one pattern window per chosen screen and wires each to the manager in both directions. A
 * change or key in one window comes in as a signal and goes out again to all of them, and a close
 * request from one closes the whole set. The window list holds guarded pointers, so entries can
 * turn null and are tested before use.
 */
#include "ui/calibration/ctest_pattern_manager.h"

#include "ui/calibration/lw_test_pattern_dialog.h"

#include <utility>

CTestPatternManager::CTestPatternManager(QObject *parent)
    : QObject(parent)
    , m_screens(qtDesktopScreens)
{ }

CTestPatternManager::~CTestPatternManager()
{
    close();
}

void CTestPatternManager::setDesktopScreens(DesktopScreenSource source)
{
    m_screens = std::move(source);
}

bool CTestPatternManager::isVisible() const
{
    for (const auto &window : m_windows) {
        if (window)
            return true;
    }
    return false;
}

QList<lw_test_pattern_dialog *> CTestPatternManager::windows() const
{
    QList<lw_test_pattern_dialog *> open;
    for (const auto &window : m_windows) {
        if (window)
            open.append(window.data());
    }
    return open;
}

void CTestPatternManager::show_display(int display, bool enable_controls, int test_pattern_number,
                                       QWidget *parent)
{
    const QList<QRect> screens = m_screens ? m_screens() : QList<QRect>();
    if (!m_windows.isEmpty())
        close();

    for (int i = 0; i < screens.size(); ++i) {
        // With three screens, display 1 lets only i = 1 through, a negative display lets all three
        // through, and display 3 opens nothing.
        if (display >= 0 && display != i)
            continue;
        const QRect &desktop = screens[i];
        auto *window = new lw_test_pattern_dialog(parent, true);
        m_windows.append(window);
        connect(window, &lw_test_pattern_dialog::close, this, &CTestPatternManager::close);
        connect(window, &lw_test_pattern_dialog::test_pattern_number_changed, this,
                &CTestPatternManager::test_pattern_number_changed);
        connect(this, &CTestPatternManager::change_test_pattern, window,
                &lw_test_pattern_dialog::SetTestPattern);
        connect(window, &lw_test_pattern_dialog::show_controls_because_key_event, this,
                &CTestPatternManager::show_controls_because_key_event);
        connect(this, &CTestPatternManager::reset_timer, window,
                &lw_test_pattern_dialog::reset_timer);
        window->enable_controls(enable_controls);
        window->SetTestPattern(test_pattern_number);
        window->move(desktop.left(), desktop.top());
        // QRect's right() and bottom() are the last pixels inside, hence the + 1: a screen from 0
        // to 1919 is 1920 wide.
        window->resize(desktop.right() - desktop.left() + 1, desktop.bottom() - desktop.top() + 1);
        window->show();
        window->activateWindow();
    }
}

void CTestPatternManager::close()
{
    // A window asks for this from inside its own key or button handler, so
    // none may be deleted before control returns to the event loop. Hidden
    // and cut off from the manager now, they are deleted there.
    const auto windows = std::exchange(m_windows, {});
    for (const auto &window : windows) {
        if (!window)
            continue;
        // Both directions are cut, so a hidden window waiting for deletion neither reports to the
        // manager nor follows the patterns of the windows opened next.
        disconnect(window, nullptr, this, nullptr);
        disconnect(this, nullptr, window, nullptr);
        window->hide();
        window->deleteLater();
    }
}

void CTestPatternManager::test_pattern_number_changed(int pattern_number)
{
    // The window that reported the change is connected too and receives its own number back.
    emit change_test_pattern(pattern_number);
}

void CTestPatternManager::show_controls_because_key_event()
{
    emit reset_timer();
}
