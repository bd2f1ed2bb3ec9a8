#pragma once

// The program's emblem and its icon at any size: drawn here once for the
// embedded pictures (draw_images.cpp) and for the icons an install puts into
// the desktop's icon theme (dist/draw_app_icons.cpp), so the menu shows what
// the windows show.

#include <QColor>
#include <QConicalGradient>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <cmath>

// The emblem: a ring of hues around a white centre with a small screen.
inline void drawEmblem(QPainter &p, QRectF box)
{
    QConicalGradient hues(box.center(), 90);
    for (int i = 0; i <= 6; ++i)
        hues.setColorAt(i / 6.0, QColor::fromHsvF(std::fmod(i / 6.0, 1.0), 0.85, 0.95));
    p.setPen(Qt::NoPen);
    p.setBrush(hues);
    p.drawEllipse(box);
    const double inset = box.width() * 0.2;
    p.setBrush(Qt::white);
    p.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
    const QPointF c = box.center();
    const double s = box.width() * 0.16;
    p.setBrush(QColor(40, 50, 70));
    p.drawRect(QRectF(c.x() - s, c.y() - s * 0.75, 2 * s, 1.4 * s));
}

// The emblem on a transparent square of `size` pixels, with the margin the
// 32-pixel window icon has (one pixel in 32).
inline QImage appIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double margin = size / 32.0;
    drawEmblem(p, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
    return image;
}
