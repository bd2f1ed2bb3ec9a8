#pragma once

// Shows full-screen test patterns on one display or on all of them at once and
// keeps the pattern of all its windows in step: a window reports a change or a
// key, the manager passes it on to every window.

#include "ui/calibration/desktop_screens.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class lw_test_pattern_dialog;

class CTestPatternManager : public QObject
{
    Q_OBJECT

public:
    explicit CTestPatternManager(QObject *parent = nullptr);
    ~CTestPatternManager() override;

    // Replaces the list of desktop screens (by default Qt's own).
    void setDesktopScreens(DesktopScreenSource source);

    // True while any of its windows is open.
    bool isVisible() const;
    // The open windows, in screen order.
    QList<lw_test_pattern_dialog *> windows() const;

public slots:
    // Closes the open windows, then opens one on every screen (display
    // negative) or on that screen only, each covering its screen.
    void show_display(int display, bool enable_controls = true, int test_pattern_number = 0,
                      QWidget *parent = nullptr);
    void close();
    void test_pattern_number_changed(int pattern_number);
    void show_controls_because_key_event();

signals:
    void change_test_pattern(int pattern_number);
    void reset_timer();

private:
    DesktopScreenSource m_screens;
    // A window made with a parent goes with that parent, hence the guards.
    QList<QPointer<lw_test_pattern_dialog>> m_windows;
};
