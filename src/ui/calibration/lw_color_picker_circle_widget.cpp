#include "ui/calibration/lw_color_picker_circle_widget.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The wheel's own rounded constants: hue 0 then lands a hair above zero below
// the centre, which the stored hues and the pictures rely on.
constexpr double kPi = 3.1415927;
constexpr double kTwoPi = 6.2831854;
// Free border between the disc and the picture's edge, on each side.
constexpr int kBorder = 9;
// How far one arrow key moves the point, in pixels.
constexpr double kKeyStep = 0.25;

double hueFromAngle(double angle)
{
    return (angle + kPi) / kTwoPi;
}
} // namespace

LW_color_picker_circle_widget::LW_color_picker_circle_widget(QWidget *parent)
    : QWidget(parent)
    , m_wheel(QStringLiteral(":/images/Resources/white point color circle.png"))
    , m_handle(QStringLiteral(":/images/Resources/control ball.png"))
{
    m_greyedWheel = QIcon(m_wheel).pixmap(m_wheel.size(), QIcon::Disabled);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
}

void LW_color_picker_circle_widget::SetHueSaturation(double hue, double sat)
{
    m_hue = hue;
    m_saturation = sat;
    update();
}

void LW_color_picker_circle_widget::GetHueSaturation(double *hue, double *sat) const
{
    *hue = m_hue;
    *sat = m_saturation;
}

double LW_color_picker_circle_widget::AngleFromPoint(double x, double y)
{
    if (x == 0 && y == 0)
        return 0;
    return std::atan2(y, x);
}

QSize LW_color_picker_circle_widget::sizeHint() const
{
    return m_wheel.size();
}

QSize LW_color_picker_circle_widget::minimumSizeHint() const
{
    return m_wheel.size();
}

int LW_color_picker_circle_widget::discDiameter() const
{
    return std::min(width() - 1, height() - 1) - 2 * kBorder;
}

int LW_color_picker_circle_widget::discCentre() const
{
    return discDiameter() / 2 + kBorder;
}

bool LW_color_picker_circle_widget::isOnDisc(QPoint point) const
{
    const int d = discDiameter();
    const int c = discCentre();
    const int dx = point.x() - c;
    const int dy = point.y() - c;
    return dx * dx + dy * dy <= d * d / 4;
}

void LW_color_picker_circle_widget::emitHueSatForPoint(QPoint point)
{
    const int c = discCentre();
    const double halfDiameter = discDiameter() * 0.5;
    // Dividing 0 by the negative half diameter gives -0, and atan2 of -0 puts
    // hue 0 straight below the centre rather than a full turn away.
    const double u = (point.y() - c) / -halfDiameter;
    const double v = (point.x() - c) / -halfDiameter;
    const double sat = std::min(1.0, std::sqrt(u * u + v * v));
    emit HueSatChanged(hueFromAngle(AngleFromPoint(u, v)), sat);
}

void LW_color_picker_circle_widget::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (!isOnDisc(point))
        return;
    m_dragging = true;
    if (discDiameter() > 0)
        emitHueSatForPoint(point);
}

void LW_color_picker_circle_widget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (!isOnDisc(point))
        setCursor(Qt::ArrowCursor);
    else
        setCursor(m_dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    if ((event->buttons() & Qt::LeftButton) && m_dragging && discDiameter() > 0)
        emitHueSatForPoint(point);
}

void LW_color_picker_circle_widget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        m_dragging = false;
}

void LW_color_picker_circle_widget::keyPressEvent(QKeyEvent *event)
{
    const double radius = discDiameter() / 2;
    // A wheel too small for a disc has no point to move (and the step below
    // would divide by a zero radius).
    if (radius <= 0) {
        event->ignore();
        return;
    }
    // The point as offsets from the centre: p upward, q leftward.
    double p = -std::cos(kTwoPi * m_hue) * radius * m_saturation;
    double q = std::sin(-kTwoPi * m_hue) * radius * m_saturation;
    switch (event->key()) {
    case Qt::Key_Up:
        p += kKeyStep;
        break;
    case Qt::Key_Down:
        p -= kKeyStep;
        break;
    case Qt::Key_Left:
        q += kKeyStep;
        break;
    case Qt::Key_Right:
        q -= kKeyStep;
        break;
    default:
        event->ignore();
        return;
    }
    m_saturation = std::min(1.0, std::sqrt(p * p + q * q) / radius);
    m_hue = hueFromAngle(AngleFromPoint(p, q));
    update();
    emit HueSatChanged(m_hue, m_saturation);
    event->accept();
}

void LW_color_picker_circle_widget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int side = std::min(width(), height());
    const QRect square(0, 0, side, side);
    if (!isEnabled()) {
        painter.drawPixmap(square, m_greyedWheel);
        return;
    }
    painter.drawPixmap(square, m_wheel);
    const int radius = discDiameter() / 2;
    const int c = discCentre();
    const int x = static_cast<int>(c + radius * m_saturation * std::sin(kTwoPi * m_hue));
    const int y = static_cast<int>(c + radius * m_saturation * std::cos(kTwoPi * m_hue));
    painter.drawPixmap(x - m_handle.width() / 2, y - m_handle.height() / 2, m_handle);
}
