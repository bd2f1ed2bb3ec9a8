/*
 * Joins a pattern widget to the buttons and labels laid over it. The widget owns the current
 * pattern number and signals when the controls should appear or hide; the window turns that into
 * visibility, gated by its own enabled flag. Buttons and keys end in the same click handlers,
 * which step the widget and then read its caption and text format back. Both label texts depend on
 * the current pattern, so they are refreshed after a step, and the size text also after a resize.
 */
#include "ui/calibration/lw_test_pattern_dialog.h"

#include "ui/calibration/lw_test_pattern_widget.h"
#include "ui_lw_test_pattern_dialog.h"

#include <QKeyEvent>

lw_test_pattern_dialog *test_pattern_window = nullptr;

lw_test_pattern_dialog::lw_test_pattern_dialog(QWidget *parent, bool)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LW_test_pattern_dialogClass>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen);
    // The widget already signalled show_controls once from its constructor, inside setupUi, before
    // this connection existed. The enable_controls call at the end brings the controls up instead.
    connect(ui->draw_widget, &LW_test_pattern_widget::show_controls, this,
            &lw_test_pattern_dialog::show_controls);
    connect(ui->draw_widget, &LW_test_pattern_widget::test_pattern_number_changed, this,
            &lw_test_pattern_dialog::test_pattern_number_changed_in);
    connect(this, &lw_test_pattern_dialog::reset_timer, ui->draw_widget,
            &LW_test_pattern_widget::reset_timer);
    ui->test_pattern_label->setText(ui->draw_widget->getPatternName());
    enable_controls(true);
}

lw_test_pattern_dialog::~lw_test_pattern_dialog() = default;

LW_test_pattern_widget *lw_test_pattern_dialog::patternWidget() const
{
    return ui->draw_widget;
}

void lw_test_pattern_dialog::SetTestPattern(int in_pattern)
{
    ui->draw_widget->SetTestPattern(in_pattern);
    ui->test_pattern_label->setText(ui->draw_widget->getPatternName());
    update_resolution_text();
}

void lw_test_pattern_dialog::enable_controls(bool in_enable)
{
    m_controlsEnabled = in_enable;
    // Passing true also serves the disabled case: show_controls combines it with the flag just
    // stored, so disabling hides all five controls.
    show_controls(true);
}

void lw_test_pattern_dialog::show_controls(bool show)
{
    // The earlier blocking state is kept and put back at the end, so a block set by a caller
    // outlasts this method.
    const bool blocked = ui->draw_widget->blockSignals(true);
    const bool visible = show && m_controlsEnabled;
    for (QWidget *control : {static_cast<QWidget *>(ui->test_pattern_previous_toolButton),
                             static_cast<QWidget *>(ui->test_pattern_next_toolButton),
                             static_cast<QWidget *>(ui->test_pattern_close_toolButton),
                             static_cast<QWidget *>(ui->test_pattern_label),
                             static_cast<QWidget *>(ui->resolution_label)})
        control->setVisible(visible);
    update_resolution_text();
    ui->draw_widget->blockSignals(blocked);
}

void lw_test_pattern_dialog::test_pattern_number_changed_in(int pattern_number)
{
    emit test_pattern_number_changed(pattern_number);
}

void lw_test_pattern_dialog::update_resolution_text()
{
    // In the caption's format, so it stays readable on the current pattern.
    const QString resolution = QStringLiteral("%1x%2").arg(width()).arg(height());
    ui->resolution_label->setText(ui->draw_widget->getTextFormatting().arg(resolution));
}

void lw_test_pattern_dialog::refreshCaption()
{
    ui->test_pattern_label->setText(ui->draw_widget->getPatternName());
    // The click handlers hide the label first. It comes back only while the controls are enabled,
    // so stepping by key leaves a bare pattern bare.
    if (m_controlsEnabled)
        ui->test_pattern_label->show();
    update_resolution_text();
}

void lw_test_pattern_dialog::on_test_pattern_previous_toolButton_clicked()
{
    ui->test_pattern_label->hide();
    ui->draw_widget->previous_test_pattern();
    refreshCaption();
}

void lw_test_pattern_dialog::on_test_pattern_next_toolButton_clicked()
{
    ui->test_pattern_label->hide();
    ui->draw_widget->next_test_pattern();
    refreshCaption();
}

void lw_test_pattern_dialog::on_test_pattern_close_toolButton_clicked()
{
    // The signal named close hides QWidget::close in this class, so this line only notifies
    // listeners and leaves the window open.
    emit close();
}

// The base handler is not called, so QDialog's own reactions, such as rejecting on Escape, do not
// run.
void lw_test_pattern_dialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Right:
        on_test_pattern_next_toolButton_clicked();
        break;
    case Qt::Key_Left:
        on_test_pattern_previous_toolButton_clicked();
        break;
    case Qt::Key_Escape:
        // The owner may delete this window in answer; nothing here touches it
        // afterwards.
        emit close();
        break;
    case Qt::Key_T:
        // The comparison is exact: Ctrl+Shift+T does not match. A plain T ends here too and does
        // not reach the default branch.
        if (event->modifiers() == Qt::ControlModifier)
            emit close();
        break;
    default:
        emit show_controls_because_key_event();
        break;
    }
}

void lw_test_pattern_dialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // width() and height() already hold the new size when the resize event arrives.
    update_resolution_text();
}
