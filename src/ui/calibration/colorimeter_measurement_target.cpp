/*
 * Paints a filled circle about as large as the widget allows and hides the mouse pointer while it
 * is over that circle. Painting and the mouse test both work from the widget's shorter side, so a
 * change to one geometry needs the same change in the other.
 */
#include "ui/calibration/colorimeter_measurement_target.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

colorimeterMeasurementTarget::colorimeterMeasurementTarget(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Without tracking, move events arrive only while a button is held, and the pointer would stay
    // visible over the patch.
    setMouseTracking(true);
    setAutoFillBackground(false);
}

QSize colorimeterMeasurementTarget::sizeHint() const
{
    return {300, 300};
}

QSize colorimeterMeasurementTarget::minimumSizeHint() const
{
    return {200, 200};
}

void colorimeterMeasurementTarget::setPatchColor(QColor &in_color)
{
    m_patchColor = in_color;
    update();
}

void colorimeterMeasurementTarget::paintEvent(QPaintEvent *)
{
    const int w = width() - 1;
    const int h = height() - 1;
    const int m = std::min(w, h);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QBrush(m_patchColor));
    painter.setPen(QPen(Qt::black, 2));
    const QPoint topLeft((w + 1) / 2 - m / 2 + 2, (h + 1) / 2 - m / 2 + 2);
    // A circle of diameter m - 5 centred in the widget.
    painter.drawEllipse(QRect(topLeft, topLeft + QPoint(m - 6, m - 6)));
}

void colorimeterMeasurementTarget::mouseMoveEvent(QMouseEvent *event)
{
    const int w = width() - 1;
    const int h = height() - 1;
    const int m = std::min(w, h);
    const QPoint point = event->position().toPoint();
    const int dx = point.x() - (w + 1) / 2;
    const int dy = point.y() - (h + 1) / 2;
    // Squared distances avoid a root: with m = 200 the limit is 10000, so an offset of (60, 80)
    // still hides the pointer.
    setCursor(dx * dx + dy * dy <= m * m / 4 ? Qt::BlankCursor : Qt::ArrowCursor);
}
