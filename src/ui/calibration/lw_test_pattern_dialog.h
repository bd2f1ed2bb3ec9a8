#pragma once

// The frameless window that shows a test pattern over a whole screen, with
// small navigation controls laid over it that appear on input and hide again.
// It never closes itself: close() asks its owner to.

#include <QDialog>

#include <memory>

namespace Ui {
class LW_test_pattern_dialogClass;
}
class LW_test_pattern_widget;

class lw_test_pattern_dialog : public QDialog
{
    Q_OBJECT

public:
    // The second argument is not used; callers pass true.
    explicit lw_test_pattern_dialog(QWidget *parent = nullptr, bool unused = true);
    ~lw_test_pattern_dialog() override;

    LW_test_pattern_widget *patternWidget() const;

public slots:
    void SetTestPattern(int in_pattern);
    void enable_controls(bool in_enable);
    void show_controls(bool show);
    void test_pattern_number_changed_in(int pattern_number);
    void update_resolution_text();

signals:
    // The user asked to close the test pattern (close button, Esc, Ctrl+T).
    void close();
    void test_pattern_number_changed(int pattern_number);
    void show_controls_because_key_event();
    // Restarts the pattern widget's controls timer, showing the controls.
    void reset_timer();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_test_pattern_previous_toolButton_clicked();
    void on_test_pattern_next_toolButton_clicked();
    void on_test_pattern_close_toolButton_clicked();

private:
    void refreshCaption();

    std::unique_ptr<Ui::LW_test_pattern_dialogClass> ui;
    bool m_controlsEnabled = false;
};

// The one test-pattern window of the run: made by the application controller
// at start-up as a child of the main window (so it goes with it), shown by the
// calibration window on the target display when a calibration asks for a
// pattern. Null before start-up and in the login-time run.
extern lw_test_pattern_dialog *test_pattern_window;
