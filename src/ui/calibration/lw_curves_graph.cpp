/*
 * Draws a list of splines as smooth polylines on the axes that the Plotter base class provides, at
 * first 0 to 1 both ways. SetSplines replaces curves and pens together and asks for a refresh, and
 * drawCurves samples each valid spline across the x range then in force.
 */
#include "ui/calibration/lw_curves_graph.h"

#include <QPainter>

LW_curves_graph::LW_curves_graph(QWidget *parent)
    : Plotter(parent)
{
    PlotSettings settings;
    settings.xMin = 0.0;
    settings.xMax = 1.0;
    settings.xTicks = 10;
    settings.yMin = 0.0;
    settings.yMax = 1.0;
    settings.yTicks = 10;
    setPlotSettings(settings);
}

void LW_curves_graph::SetSplines(const QVector<CSpline> &splines, const QVector<QPen> &pens)
{
    curveSplines = splines;
    curvePens = pens;
    refreshPixmap(true);
}

void LW_curves_graph::drawCurves(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (!clipToPlotArea(painter))
        return;
    const QRect r = plotRect();
    const PlotSettings &s = plotSettings();
    // Both edges of a QRect are inclusive, hence the + 1. A plot 400 pixels wide gives 200 steps
    // and 201 points, the outer ones on xMin and xMax. Less than 4 pixels gives at most one step,
    // and nothing is drawn.
    const int n = (r.right() - r.left() + 1) / 2;
    if (n <= 1)
        return;

    const QColor foreground = whiteBackground ? QColor(0, 0, 0) : QColor(255, 255, 255);
    for (int i = 0; i < curveSplines.size(); ++i) {
        const CSpline &spline = curveSplines[i];
        if (!spline.isValid())
            continue;
        // A curve the owner gave no pen for is drawn in the plain foreground colour.
        QPen pen = i < curvePens.size() ? curvePens[i] : QPen(foreground);
        // White on the screen would vanish on a white picture.
        if (whiteBackground && pen.color().rgba() == qRgba(255, 255, 255, 255))
            pen.setColor(QColor(0, 0, 0));
        painter->setPen(pen);

        QPolygonF polyline;
        polyline.reserve(n + 1);
        for (int k = 0; k <= n; ++k) {
            const double x = (double(k) / n) * (s.xMax - s.xMin) + s.xMin;
            polyline << DataToDrawPoint(x, spline.GetYValX(x), r);
        }
        painter->drawPolyline(polyline);
    }
}
