/*
 * Turns pairs of delta E and luminance into bars, using the ranges, margins and pixel mapping of
 * its base class. New data is copied, converted to the user's units and used to choose the
 * luminance axis; setting that range starts the redraw, which calls drawCurves after the grid. The
 * average and its switch are merely stored, so setting them before the data shows all of it in one
 * redraw.
 */
#include "ui/calibration/lw_tracking_graph.h"

#include "colour/ui_units.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The delta E axis is fixed. A larger delta E is cut off by the clip, so its bar simply runs to
// the right edge.
constexpr double kDeltaEAxisMax = 10.0;
constexpr int kTicks = 10;
constexpr double kDefaultLuminanceAxisMax = 100.0;
// Luminance axes end on the next whole hundred above the brightest step.
constexpr double kLuminanceAxisStep = 100.0;
// Beyond any display; keeps the axis arithmetic within int.
constexpr double kLargestLuminanceAxis = 1e8;
// Bars are this many pixels high, centred on their luminance.
constexpr double kBarHeight = 6.0;

struct ScaleStop
{
    // A fraction of the delta E axis: 0.3 is delta E 3, pure yellow, and from 0.6, delta E 6, the
    // scale stays red.
    double at;
    QColor colour;
};

const ScaleStop kScaleStops[] = {
    {0.0, QColor(0, 255, 0)},   {0.1, QColor(0, 255, 0)},   {0.2, QColor(192, 255, 0)},
    {0.3, QColor(255, 255, 0)}, {0.4, QColor(255, 192, 0)}, {0.6, QColor(255, 0, 0)},
    {1.0, QColor(255, 0, 0)},
};

PlotSettings trackingSettings(double luminanceMax)
{
    PlotSettings settings;
    settings.xMin = 0.0;
    settings.xMax = kDeltaEAxisMax;
    settings.xTicks = kTicks;
    settings.yMin = 0.0;
    settings.yMax = luminanceMax;
    settings.yTicks = kTicks;
    return settings;
}

} // namespace

LW_tracking_graph::LW_tracking_graph(QWidget *parent)
    : Plotter(parent)
{
    setPlotSettings(trackingSettings(200.0));
}

void LW_tracking_graph::SetColorTrackingGraphData(double in_delta_e[], double in_luminance[],
                                                  unsigned int in_numPoints)
{
    // A missing array counts as no data, and the cap keeps the copy within the fixed arrays.
    stepCount = (in_delta_e && in_luminance) ? std::min(in_numPoints, kMaxSteps) : 0;
    for (unsigned int i = 0; i < stepCount; ++i) {
        stepDeltaE[i] = in_delta_e[i];
        stepLuminance[i] = CandelasToUIUnits(in_luminance[i]);
    }

    double luminanceMax = kDefaultLuminanceAxisMax;
    if (stepCount > 0) {
        // The last step is taken as the brightest, so the steps should come in rising luminance. A
        // value of 120 gives trunc(2.2) = 2 and an axis to 200; exactly 100 also gives 200.
        const double steps = std::trunc(stepLuminance[stepCount - 1] / kLuminanceAxisStep + 1.0);
        // A brightest step at or below zero (or not a number) would give an
        // empty axis; the default keeps the graph readable.
        if (std::isfinite(steps) && steps >= 1.0)
            luminanceMax = std::min(steps * kLuminanceAxisStep, kLargestLuminanceAxis);
    }
    // Replacing the settings drops any zoom, so new data is first seen at full range.
    setPlotSettings(trackingSettings(luminanceMax));
}

void LW_tracking_graph::SetAverage(double in_average)
{
    averageDeltaE = in_average;
}

void LW_tracking_graph::SetShowAverage(bool in_show_average)
{
    showAverage = in_show_average;
}

QLinearGradient LW_tracking_graph::colourScale() const
{
    const QRect r = plotRect();
    // The gradient spans the axis rather than a single bar, so a short bar shows only the green
    // start and equal delta E has equal colour in all bars. It follows the current range and
    // stretches with a zoom.
    QLinearGradient scale(DataToDrawPoint(0.0, 0.0, r).x(), 0.0,
                          DataToDrawPoint(kDeltaEAxisMax, 0.0, r).x(), 0.0);
    for (const ScaleStop &stop : kScaleStops)
        scale.setColorAt(stop.at, stop.colour);
    return scale;
}

void LW_tracking_graph::drawCurves(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (stepCount == 0 || !clipToPlotArea(painter))
        return;
    const QRect r = plotRect();
    const QBrush scale(colourScale());
    for (unsigned int i = 0; i < stepCount; ++i) {
        const QPointF p1 = DataToDrawPoint(stepDeltaE[i], stepLuminance[i], r);
        const QPointF p0 = DataToDrawPoint(0.0, stepLuminance[i], r);
        // A delta E below the axis start gives a negative width; normalized() turns it into a
        // valid rectangle.
        painter->fillRect(
            QRectF(p0.x(), p0.y() - kBarHeight / 2, p1.x() - p0.x(), kBarHeight).normalized(),
            scale);
    }
    if (showAverage) {
        // The bar is one pixel wide around the average and takes the scale's colour there. Its
        // height comes out negative because rows grow downwards, hence normalized().
        const QPointF bottom = DataToDrawPoint(averageDeltaE, 0.0, r);
        const QPointF top = DataToDrawPoint(averageDeltaE, plotSettings().yMax, r);
        painter->fillRect(
            QRectF(bottom.x() - 0.5, bottom.y(), 1.0, top.y() - bottom.y()).normalized(), scale);
    }
}
