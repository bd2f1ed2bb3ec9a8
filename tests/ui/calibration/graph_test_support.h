#pragma once

// Shared by the graph tests: a pinned font, showing a plot at device pixel
// ratio 1, looking for colours and ink, dragging and wheeling, and the opt-in
// PNG dump (LUMENVALE_GRAPH_PNG_DIR names a folder).

#include "picture_folder.h"
#include "ui/calibration/plotter.h"
#include "widget_pixels.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <functional>

namespace graphtest {

inline const char kPinnedFamily[] = "DejaVu Sans";

// Widgets made after this use the pinned font at 10 points (the plot makes
// it 9). False when the font is not installed.
inline bool pinFont()
{
    if (!QFontDatabase::families().contains(QLatin1String(kPinnedFamily)))
        return false;
    QApplication::setFont(QFont(QLatin1String(kPinnedFamily), 10));
    return true;
}

// Shows the plot as a square window and waits for it.
inline bool show(QWidget &plot, int side)
{
    plot.resize(side, side);
    plot.show();
    if (!QTest::qWaitForWindowExposed(&plot))
        return false;
    if (!QTest::qWaitFor([&] { return plot.size() == QSize(side, side); }))
        return false;
    // The focus frame would draw over the plot's edge.
    plot.clearFocus();
    return plot.devicePixelRatioF() == 1.0 && !plot.hasFocus();
}

// With LUMENVALE_GRAPH_PNG_DIR set, keeps a picture for people to look at.
inline void savePng(QWidget &plot, const QString &name)
{
    picturefolder::save(plot, name);
}

// True when a pixel within `reach` pixels of p has the colour.
inline bool colourNear(const QImage &image, QPointF p, QColor colour, int reach = 1,
                       int tolerance = 0)
{
    const int cx = int(std::floor(p.x()));
    const int cy = int(std::floor(p.y()));
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (image.rect().contains(x, y) && near(image.pixel(x, y), colour, tolerance))
                return true;
    return false;
}

// True when c is the colour drawn over the background with a coverage of at
// least 30 % (as antialiased lines are).
inline bool blendOf(QRgb c, QColor colour, QRgb background, int tolerance)
{
    const int channels[3][3] = {{qRed(c), colour.red(), qRed(background)},
                                {qGreen(c), colour.green(), qGreen(background)},
                                {qBlue(c), colour.blue(), qBlue(background)}};
    // The coverage from the channel where colour and background differ most.
    int widest = 0;
    for (int i = 1; i < 3; ++i)
        if (std::abs(channels[i][1] - channels[i][2])
            > std::abs(channels[widest][1] - channels[widest][2]))
            widest = i;
    const int span = channels[widest][1] - channels[widest][2];
    if (span == 0)
        return false;
    const double coverage = double(channels[widest][0] - channels[widest][2]) / span;
    if (coverage < 0.3 || coverage > 1.05)
        return false;
    for (const auto &channel : channels)
        if (std::abs(channel[0] - (coverage * channel[1] + (1.0 - coverage) * channel[2]))
            > tolerance)
            return false;
    return true;
}

// True when a pixel within `reach` pixels of p shows the colour drawn (partly
// covering, as antialiased lines do) over the same pixel of `under`, or over
// black when no picture is given.
inline bool blendNear(const QImage &image, QPointF p, QColor colour, int reach = 1,
                      int tolerance = 12, const QImage *under = nullptr)
{
    const int cx = int(std::floor(p.x()));
    const int cy = int(std::floor(p.y()));
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (image.rect().contains(x, y)
                && blendOf(image.pixel(x, y), colour, under ? under->pixel(x, y) : qRgb(0, 0, 0),
                           tolerance))
                return true;
    return false;
}

// Counts the pixels of r that the predicate accepts.
inline int countPixels(const QImage &image, const QRect &r, const std::function<bool(QRgb)> &accept)
{
    int count = 0;
    const QRect inside = r & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (accept(image.pixel(x, y)))
                ++count;
    return count;
}

inline bool isInk(QRgb c)
{
    return c != qRgb(255, 255, 255);
}

// A left-button drag from one point to another.
inline void drag(QWidget &widget, QPoint from, QPoint to)
{
    sendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

inline void sendWheel(QWidget &widget, QPoint angleDelta)
{
    const QPoint pos = widget.rect().center();
    QWheelEvent event(QPointF(pos), QPointF(widget.mapToGlobal(pos)), QPoint(), angleDelta,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

// A data point whose pixel lies on a pixel centre of the plot's mapping, so
// that an antialiased horizontal line through it covers one row fully.
inline double yOnPixelCentre(const Plotter &plot, double y)
{
    const QRect r = plot.plotRect();
    const PlotSettings &s = plot.plotSettings();
    const double py = std::floor(plot.DataToDrawPoint(s.xMin, y, r).y()) + 0.5;
    return s.yMin + (r.bottom() - py) * (s.yMax - s.yMin) / (r.bottom() - r.top());
}

} // namespace graphtest
