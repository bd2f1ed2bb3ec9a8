#pragma once

// A vertical level meter for a measured luminance: a gradient bar in a framed
// scale, arrows beside it at the target level, and a break mark near the top
// when the value lies above the scale.

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QPainter;

class LW_luminance_meter_widget : public QWidget
{
    Q_OBJECT

public:
    explicit LW_luminance_meter_widget(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The row of a value on the current scale; 0 when the scale is empty.
    int value_to_vertical_pos(double value) const;
    void draw(QPainter *painter);

public slots:
    // A negative value counts as 0.
    void set_value(double value);
    void set_value_min_max(double min, double max);
    // A level above the scale raises the maximum to it.
    void set_target_level(double level);
    void show_target_level(bool show);
    void set_bar_graident_color(QColor inner_color, QColor outer_color);
    void set_bar_background_fill_color(QColor in_color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_leftArrow;
    QPixmap m_rightArrow;
    double m_minimum = 0;
    double m_maximum = 100.0;
    double m_value = 0;
    bool m_targetShown = false;
    double m_targetLevel = 0;
    QColor m_barInner {128, 128, 128};
    QColor m_barOuter {64, 64, 64};
    QColor m_backgroundFill {100, 100, 100};
    // Half an arrow's height; also the free space above and below the scale.
    int m_arrowMargin = 0;
};
