#pragma once

// A hue/saturation wheel: turns clicks, drags and arrow keys into a hue and a
// saturation between 0 and 1 and reports them. The owner sets the handle back
// with SetHueSaturation; input alone never moves it.

#include <QPixmap>
#include <QWidget>

class LW_color_picker_circle_widget : public QWidget
{
    Q_OBJECT

public:
    explicit LW_color_picker_circle_widget(QWidget *parent = nullptr);

    // Both from 0 to 1; repaints and emits nothing.
    void SetHueSaturation(double hue, double sat);
    void GetHueSaturation(double *hue, double *sat) const;

    // atan2(y, x), and 0 for the point (0, 0).
    static double AngleFromPoint(double x, double y);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void HueSatChanged(double hue, double sat);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int discDiameter() const;
    int discCentre() const;
    bool isOnDisc(QPoint point) const;
    void emitHueSatForPoint(QPoint point);

    QPixmap m_wheel;
    QPixmap m_greyedWheel;
    QPixmap m_handle;
    double m_hue = 0;
    double m_saturation = 0;
    bool m_dragging = false;
};
