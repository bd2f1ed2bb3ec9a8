/*
 * Paints a vertical bar meter: a framed background for the scale, a gradient bar up to the current
 * value and a pair of arrows at the target level. The setters store their input and call update();
 * paintEvent then has draw() repaint everything, with value_to_vertical_pos turning levels into
 * pixel rows. The scale has two writers, since set_target_level may raise the maximum, so
 * set_value_min_max should be called before it.
 */
#include "ui/calibration/lw_luminance_meter_widget.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kMaximumBarWidth = 20;
constexpr double kInnerColourStop = 0.4;
} // namespace

// The margin is computed from m_rightArrow, so the class must declare that member first. It is
// half the arrow height rounded up, 5 for a height of 9, which leaves room for arrows at the ends
// of the scale.
LW_luminance_meter_widget::LW_luminance_meter_widget(QWidget *parent)
    : QWidget(parent)
    , m_leftArrow(QStringLiteral(":/images/Resources/small arrow left.png"))
    , m_rightArrow(QStringLiteral(":/images/Resources/small arrow right.png"))
    , m_arrowMargin(static_cast<int>(m_rightArrow.height() * 0.5 + 0.5))
{ }

QSize LW_luminance_meter_widget::sizeHint() const
{
    // The 22 is the widest bar, 20, plus the one-pixel gap that draw() leaves on each side; both
    // arrows are taken to be equally wide.
    return {2 * m_rightArrow.width() + 22, 80};
}

QSize LW_luminance_meter_widget::minimumSizeHint() const
{
    return sizeHint();
}

void LW_luminance_meter_widget::set_value(double value)
{
    // Negative values and NaN become 0. Values above the maximum are kept, because draw() marks
    // them.
    m_value = std::max(0.0, value);
    update();
}

void LW_luminance_meter_widget::set_value_min_max(double min, double max)
{
    m_minimum = min;
    m_maximum = max;
    update();
}

void LW_luminance_meter_widget::set_target_level(double level)
{
    m_targetLevel = level;
    // The scale only grows here; a lower target later does not shrink it again, and this happens
    // even while the target is hidden.
    if (level > m_maximum)
        m_maximum = level;
    update();
}

void LW_luminance_meter_widget::show_target_level(bool show)
{
    m_targetShown = show;
    update();
}

void LW_luminance_meter_widget::set_bar_graident_color(QColor inner_color, QColor outer_color)
{
    m_barInner = inner_color;
    m_barOuter = outer_color;
    update();
}

void LW_luminance_meter_widget::set_bar_background_fill_color(QColor in_color)
{
    m_backgroundFill = in_color;
    update();
}

int LW_luminance_meter_widget::value_to_vertical_pos(double value) const
{
    // Avoids dividing by zero; all levels then share row 0 and draw() paints no bar.
    if (m_maximum == m_minimum)
        return 0;
    const int span = height() - 2 * m_arrowMargin - 3;
    // With height 80 and margin 5 the span is 67: the minimum lands on row 73, the middle on 40
    // and the maximum on 6. Levels outside the scale are not clamped.
    const int offset = static_cast<int>(span * (value - m_minimum) / (m_maximum - m_minimum));
    return static_cast<int>(height() - m_arrowMargin - 2 - offset + 0.5);
}

void LW_luminance_meter_widget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    draw(&painter);
}

void LW_luminance_meter_widget::draw(QPainter *painter)
{
    const int barWidth = std::min(width(), kMaximumBarWidth);
    const int x0 = width() / 2 - barWidth / 2;

    painter->setPen(QPen(QColor(128, 128, 128), 2));
    painter->setBrush(QBrush(m_backgroundFill));
    painter->setRenderHint(QPainter::Antialiasing);

    const int yTop = value_to_vertical_pos(m_maximum);
    const int yBottom = value_to_vertical_pos(m_minimum);
    const int yValue = value_to_vertical_pos(std::min(m_maximum, m_value));

    // The corners are given bottom first, so normalized() is needed to get a positive height.
    painter->drawRect(QRect(QPoint(x0, yBottom), QPoint(x0 + barWidth - 1, yTop - 1)).normalized());

    QLinearGradient gradient(x0 + 1, 0, x0 + barWidth - 2, 0);
    gradient.setColorAt(0, m_barOuter);
    gradient.setColorAt(kInnerColourStop, m_barInner);
    gradient.setColorAt(1.0, m_barOuter);
    // At the minimum the bar would have no height, so only the background shows.
    if (yValue != yBottom)
        painter->fillRect(
            QRect(QPoint(x0 + 1, yBottom), QPoint(x0 + barWidth - 2, yValue - 1)).normalized(),
            gradient);

    if (m_value > m_maximum) {
        // yValue is the top of the scale here.
        painter->setPen(QPen(m_backgroundFill, 1));
        const int y = static_cast<int>(yValue - 1 + std::min(-0.1 * (yValue + 1), 20.0));
        const int left = x0 + 1;
        const int right = x0 + barWidth - 2;
        // For a 20-pixel bar at x0 = 0, left is 1, right is 18 and c is 10. Two zigzags follow,
        // the second three pixels lower.
        const int c = left + (right - left + 1) / 2;
        painter->drawLine(left, y, c - 3, y - 3);
        painter->drawLine(c - 3, y - 3, c + 3, y + 3);
        painter->drawLine(c + 3, y + 3, right, y);
        painter->drawLine(left, y + 3, c - 3, y);
        painter->drawLine(c - 3, y, c + 3, y + 6);
        painter->drawLine(c + 3, y + 6, right, y + 3);
    }

    if (m_targetShown) {
        // Turns the level's row into the top of the picture: row 40 with margin 5 gives 36, so a
        // 9-pixel arrow has its middle on row 40.
        const int yTarget = value_to_vertical_pos(m_targetLevel) - m_arrowMargin + 1;
        painter->drawPixmap(x0 - 1 - m_leftArrow.width(), yTarget, m_leftArrow);
        painter->drawPixmap(x0 + barWidth + 1, yTarget, m_rightArrow);
    }
}
