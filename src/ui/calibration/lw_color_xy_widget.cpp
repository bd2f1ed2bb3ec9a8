/*
 * Draws a square plot centred in the widget: a background picture, a grey frame, a red cross in
 * the middle and two black lines offset from it by the difference between the measured and the
 * target values. The setters store their value and schedule a repaint, so several calls in a row
 * end in one paint. The paint handler derives all geometry afresh from the current widget size.
 */
#include "ui/calibration/lw_color_xy_widget.h"

#include <QPainter>

#include <algorithm>

namespace {
// Pixels of offset per unit of x or y.
constexpr double kPixelsPerUnit = 1000.0;
constexpr int kCrossArm = 5;
} // namespace

LW_color_xy_widget::LW_color_xy_widget(QWidget *parent)
    : QWidget(parent)
    , m_background(QStringLiteral(":/images/Resources/white point adjustment xy.png"))
{ }

QSize LW_color_xy_widget::sizeHint() const
{
    return {60, 60};
}

QSize LW_color_xy_widget::minimumSizeHint() const
{
    return {60, 60};
}

void LW_color_xy_widget::SetMeasured_xy(double in_x, double in_y)
{
    m_measuredX = in_x;
    m_measuredY = in_y;
    update();
}

void LW_color_xy_widget::SetTarget_xy(double in_x, double in_y)
{
    m_targetX = in_x;
    m_targetY = in_y;
    update();
}

void LW_color_xy_widget::SetFinalMeasurement(bool in_final)
{
    m_finalMeasurement = in_final;
    update();
}

void LW_color_xy_widget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // At 60 by 60 pixels side is 50, x0 is 30 - 25 = 5, half is 24 and cx is 29. The max keeps a
    // widget smaller than the margin from giving a negative side.
    const int side = std::max(0, std::min(width(), height()) - 10);
    const int x0 = width() / 2 - side / 2;
    const int y0 = height() / 2 - side / 2;
    const int half = (side - 1) / 2;
    const int cx = x0 + half;
    const int cy = y0 + half;

    if (side > 0)
        painter.drawPixmap(QRect(x0, y0, side, side), m_background);

    // An outline rectangle of width w covers w + 1 pixels, so this frame runs
    // from (x0 - 1, y0 - 1) to (x0 + side - 1, y0 + side - 1).
    painter.setPen(QPen(QColor(128, 128, 128), 0));
    painter.drawRect(x0 - 1, y0 - 1, side, side);

    painter.setPen(QPen(QColor(237, 0, 0), 0));
    painter.drawLine(x0, cy, x0 + side - 1, cy);
    painter.drawLine(cx, y0, cx, y0 + side - 1);
    painter.drawLine(cx - kCrossArm, cy - kCrossArm, cx + kCrossArm, cy + kCrossArm);
    painter.drawLine(cx - kCrossArm, cy + kCrossArm, cx + kCrossArm, cy - kCrossArm);

    // Without a target of positive x there is nothing to compare with, so only the cross appears.
    if (m_targetX <= 0)
        return;

    const double last = side - 1;
    // The 0.5 turns the truncation of the later cast into rounding. With half = 24, a measured x
    // 0.003 above the target gives about 27.5 and so column 27, three pixels right of the centre.
    // Readings off the scale stop at the edge of the square.
    const double mx =
        std::min(last, std::max(0.0, (m_measuredX - m_targetX) * kPixelsPerUnit + half + 0.5));
    // y grows upward on the screen.
    const double my =
        std::min(last, std::max(0.0, (m_measuredY - m_targetY) * -kPixelsPerUnit + half + 0.5));
    painter.setPen(QPen(Qt::black, m_finalMeasurement ? 1 : 0));
    const int lineX = static_cast<int>(mx + x0);
    const int lineY = static_cast<int>(my + y0);
    painter.drawLine(lineX, y0, lineX, y0 + side - 1);
    painter.drawLine(x0, lineY, x0 + side - 1, lineY);
}
