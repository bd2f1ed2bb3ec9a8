// The colour fill of the displayed gamut and the dragging of its primaries.

#include "ui/calibration/lw_gamut_graph.h"

#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A press or hover within this many pixels of a primary (in x and in y) takes
// hold of it.
constexpr double kHandleReach = 9.0;
// Fill pixels are 75 % opaque so the grid shows through.
constexpr int kFillAlpha = 0xC0;
// After deep zooms the corners of the triangle lie far outside the widget. A
// corner further than this from the plot's centre is pulled in along the line
// to the centre: within the plot the edges move by far less than a pixel, and
// pixel arithmetic stays well within range.
constexpr double kCornerReach = double(1 << 22);

struct Box
{
    int left;
    int top;
    int right;
    int bottom;
    bool isEmpty() const { return right < left || bottom < top; }
};

// Bounding box of three pixels, clipped to r.
Box clippedBox(const QPoint &a, const QPoint &b, const QPoint &c, const QRect &r)
{
    return Box {std::max(std::min({a.x(), b.x(), c.x()}), r.left()),
                std::max(std::min({a.y(), b.y(), c.y()}), r.top()),
                std::min(std::max({a.x(), b.x(), c.x()}), r.right()),
                std::min(std::max({a.y(), b.y(), c.y()}), r.bottom())};
}

QPointF pulledIn(QPointF p, QPointF centre)
{
    const QPointF d = p - centre;
    const double reach = std::max(std::abs(d.x()), std::abs(d.y()));
    if (reach <= kCornerReach)
        return p;
    return centre + d * (kCornerReach / reach);
}

// The pixel a mapped point falls in: the nearest integer, halves upward, of
// the coordinate less half a pixel.
QPoint toPixel(QPointF p)
{
    return QPoint(int(std::floor((p.x() - 0.5) + 0.5)), int(std::floor((p.y() - 0.5) + 0.5)));
}

QPoint midpoint(const QPoint &a, const QPoint &b)
{
    return QPoint(int((double(a.x()) + b.x()) * 0.5), int((double(a.y()) + b.y()) * 0.5));
}

int channel(double u, int c0, double s, int c1, double t, int c2)
{
    return int(u * c0 + s * c1 + t * c2) & 0xFF;
}

} // namespace

void LW_gamut_graph::DrawColorTriangle(QVector<QPointF> points, QRect r, QPainter *painter) const
{
    if (points.size() < 4)
        return;
    const QPointF centre = QRectF(r).center();
    QPoint corner[4];
    for (int i = 0; i < 4; ++i) {
        const QPointF mapped = DataToDrawPoint(points[i].x(), points[i].y(), r);
        if (!std::isfinite(mapped.x()) || !std::isfinite(mapped.y()))
            return;
        corner[i] = toPixel(pulledIn(mapped, centre));
    }
    const QPoint &R = corner[0];
    const QPoint &G = corner[1];
    const QPoint &B = corner[2];
    const QPoint &W = corner[3];

    const Box box = clippedBox(R, G, B, r);
    if (box.isEmpty())
        return;
    QImage image(box.right - box.left + 1, box.bottom - box.top + 1, QImage::Format_ARGB32);
    image.fill(0);

    const QPoint RG = midpoint(R, G);
    const QPoint GB = midpoint(G, B);
    const QPoint BR = midpoint(B, R);
    const QColor red(255, 0, 0), yellow(255, 255, 0), green(0, 255, 0), cyan(0, 255, 255),
        blue(0, 0, 255), magenta(255, 0, 255), white(255, 255, 255);
    const struct
    {
        QPoint first;
        QColor firstColour;
        QPoint second;
        QColor secondColour;
    } fans[] = {
        {R, red, RG, yellow}, {RG, yellow, G, green}, {G, green, GB, cyan},
        {GB, cyan, B, blue},  {B, blue, BR, magenta}, {BR, magenta, R, red},
    };
    for (const auto &fan : fans) {
        QPoint triangle[3] = {fan.first, fan.second, W};
        QColor colours[3] = {fan.firstColour, fan.secondColour, white};
        DrawColorSubTriangles(triangle, r, colours, &image, box.left, box.top);
    }
    painter->drawImage(box.left, box.top, image);
}

void LW_gamut_graph::DrawColorSubTriangles(QPoint *corners, QRect r, QColor *colors, QImage *image,
                                           int originX, int originY)
{
    const Box box = clippedBox(corners[0], corners[1], corners[2], r);
    if (box.isEmpty())
        return;
    const int c0[3] = {colors[0].red(), colors[0].green(), colors[0].blue()};
    const int c1[3] = {colors[1].red(), colors[1].green(), colors[1].blue()};
    const int c2[3] = {colors[2].red(), colors[2].green(), colors[2].blue()};
    for (int y = box.top; y <= box.bottom; ++y) {
        const qint64 row = qint64(y) - originY;
        if (row < 0 || row >= image->height())
            continue; // the white point may lie outside the image
        QRgb *line = reinterpret_cast<QRgb *>(image->scanLine(int(row)));
        for (int x = box.left; x <= box.right; ++x) {
            const qint64 column = qint64(x) - originX;
            if (column < 0 || column >= image->width())
                continue;
            double s = 0.0, t = 0.0, u = 0.0;
            if (!CaclulateST(corners, x, y, &s, &t, &u))
                continue;
            line[column] =
                qRgba(channel(u, c0[0], s, c1[0], t, c2[0]), channel(u, c0[1], s, c1[1], t, c2[1]),
                      channel(u, c0[2], s, c1[2], t, c2[2]), kFillAlpha);
        }
    }
}

bool LW_gamut_graph::CaclulateST(QPoint *corners, int x, int y, double *s, double *t, double *u)
{
    // Differences of ints are exact in 64 bits and in doubles; the products
    // are formed in doubles, which cannot overflow (and are exact for any
    // triangle of a sane size).
    const double e1x = double(qint64(corners[1].x()) - corners[0].x());
    const double e1y = double(qint64(corners[1].y()) - corners[0].y());
    const double e2x = double(qint64(corners[2].x()) - corners[0].x());
    const double e2y = double(qint64(corners[2].y()) - corners[0].y());
    const double px = double(qint64(x) - corners[0].x());
    const double py = double(qint64(y) - corners[0].y());
    const double d = e1x * e2y - e1y * e2x;
    if (d == 0.0) {
        *s = *t = 0.0;
        *u = 1.0;
        return false;
    }
    *s = (px * e2y - py * e2x) / d;
    *t = (py * e1x - px * e1y) / d;
    *u = 1.0 - *s - *t;
    return *s >= 0.0 && *t >= 0.0 && *s + *t <= 1.0;
}

int LW_gamut_graph::handleAt(QPointF pos) const
{
    int hit = 0;
    for (int i = 0; i < handlePositions.size(); ++i) {
        const QPointF &handle = handlePositions[i];
        if (std::abs(pos.x() - handle.x()) < kHandleReach
            && std::abs(pos.y() - handle.y()) < kHandleReach)
            hit = i + 1; // the last one hit wins
    }
    return hit;
}

void LW_gamut_graph::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (hasAdjustablePoints && event->button() == Qt::LeftButton && plotRect().contains(pos)) {
        const int hit = handleAt(pos);
        if (hit != 0) {
            dragIndex = hit;
            setCursor(Qt::ClosedHandCursor);
        }
    }
    if (dragIndex == 0)
        Plotter::mousePressEvent(event);
}

void LW_gamut_graph::mouseMoveEvent(QMouseEvent *event)
{
    const QRect r = plotRect();
    const QPoint pos = event->position().toPoint();
    if (dragIndex == 0) {
        if (r.isValid() && r.contains(pos)) {
            unsetCursor();
            if (hasAdjustablePoints && handleAt(pos) != 0)
                setCursor(Qt::OpenHandCursor);
        }
    } else {
        emit dragging_point(dragIndex, DrawPointToData(event->position(), r));
    }
    Plotter::mouseMoveEvent(event);
}

void LW_gamut_graph::mouseReleaseEvent(QMouseEvent *event)
{
    if (dragIndex == 0) {
        Plotter::mouseReleaseEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        unsetCursor();
        dragIndex = 0;
    }
}
