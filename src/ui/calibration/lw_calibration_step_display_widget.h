#pragma once

// The 128 x 128 picture of the calibration window that shows what the engine
// is doing: one picture per task, per colour for the measuring tasks, and the
// seconds left while the monitor settles.

#include <QPixmap>
#include <QWidget>

class LW_calibration_step_display_widget : public QWidget
{
    Q_OBJECT

public:
    explicit LW_calibration_step_display_widget(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void set_calibration_task(int in_task);
    void set_calibration_sub_task(int in_task);
    // Seconds left of the settling wait; shown only during that task.
    void set_wait_time(int in_time);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updatePicture();

    QPixmap m_picture;
    int m_task = 1;
    int m_subTask = 0;
    int m_wait = 0;
};
