/*
 * Holds two sets of results and draws one at a time: JNDs per driving level on a linear axis, or
 * contrast against JND index on a logarithmic one. The data setters copy the caller's arrays, and
 * the contrast one also works out its axis limits, but neither applies them to the plot.
 * SetGraphTypeJND_PER_DDL does that, so it has to be called again after new data. It also sets the
 * flag by which drawCurves chooses what to paint.
 */
#include "ui/calibration/lw_dicom_graph.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDdlAxisMax = 256;
constexpr int kDdlAxisTicks = 8;
constexpr int kJndYTicks = 10;
constexpr int kJndIndexTicks = 10;
// The last driving level, where the line overlays end.
constexpr int kLastDdl = 255;
// Measured points whose contrast is off by more than this are marked.
constexpr double kDeviationMarkPercent = 10.0;

const QColor kOffMarkColour(255, 128, 128);
const QColor kAverageColour(255, 128, 255);
const QColor kFitColour(128, 255, 255);
const QColor kLimitColour(0, 255, 255);
const QColor kBartenColour(255, 0, 255);

// Bounds the copies into the fixed arrays: 300 entries are cut to 257, and a null pointer counts
// as 0, which leaves std::copy an empty range.
int clampedCount(const double *values, int count)
{
    if (values == nullptr || count <= 0)
        return 0;
    return std::min(count, LW_dicom_graph::kMaxEntries);
}

// Truncation toward zero of a value known to be small; a huge or undefined
// one cannot make the conversion undefined.
int toInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    return int(std::clamp(value, -1e9, 1e9));
}

} // namespace

LW_dicom_graph::LW_dicom_graph(QWidget *parent)
    : Plotter(parent)
{
    PlotSettings settings;
    settings.xMin = 0.0;
    settings.xMax = kDdlAxisMax;
    settings.xTicks = kDdlAxisTicks;
    settings.yMin = 0.0;
    settings.yMax = 4.0;
    settings.yTicks = kJndYTicks;
    setPlotSettings(settings);
}

void LW_dicom_graph::SetDICOMGraphData(double *values, int count, double average, double deviation,
                                       double intercept, double slope)
{
    jndCount = clampedCount(values, count);
    jndAverage = average;
    jndDeviation = deviation;
    fitIntercept = intercept;
    fitSlope = slope;
    std::copy(values, values + jndCount, jndPerDdl);
}

void LW_dicom_graph::SetDICOMContrastGraphData(double *expectedJndIn, double *expectedContrastIn,
                                               double *measuredJndIn, double *measuredContrastIn,
                                               double *deviationPercentIn, int count)
{
    const bool haveAll = expectedJndIn && expectedContrastIn && measuredJndIn && measuredContrastIn
        && deviationPercentIn;
    // The five series share one index, so if one is missing all are cleared.
    const int n = haveAll ? clampedCount(expectedJndIn, count) : 0;
    contrastCount = n;
    std::copy(expectedJndIn, expectedJndIn + n, expectedJnd);
    std::copy(expectedContrastIn, expectedContrastIn + n, expectedContrast);
    std::copy(measuredJndIn, measuredJndIn + n, measuredJnd);
    std::copy(measuredContrastIn, measuredContrastIn + n, measuredContrast);
    std::copy(deviationPercentIn, deviationPercentIn + n, deviationPercent);

    double largestJnd = 0.0;
    double lowest = 1000.0;
    double highest = 0.0;
    for (int i = 0; i < n; ++i) {
        largestJnd = std::max({largestJnd, expectedJnd[i], measuredJnd[i]});
        lowest = std::min({lowest, expectedContrast[i], measuredContrast[i]});
        highest = std::max({highest, expectedContrast[i], measuredContrast[i]});
    }
    // Rounds the axis up to a full hundred: 523.4 gives 600, while 500 stays 500. Without a
    // positive JND the result would be an axis of no width, so 400 is used instead.
    contrastXMax = toInt(std::ceil(largestJnd / 100.0) * 100.0);
    if (contrastXMax <= 0)
        contrastXMax = 400;
    // The conversion cuts toward zero, which for contrasts below 1 rounds the exponent up. A
    // highest value of 0.2 (log -0.70) gives 0, and a lowest of 0.005 (log -2.30) gives -2, less 1
    // is -3, so the axis covers three decades from 0.001 to 1. Empty data gives -3 to -1.
    const int topDecade = highest > 0.0 ? toInt(std::log10(highest)) : -1;
    firstDecade = (lowest > 0.0 && n != 0) ? toInt(std::log10(lowest)) - 1 : -3;
    // At least one decade, so that the axis has a height and a tick even when all contrasts lie
    // close together.
    decadeCount = topDecade - firstDecade > 0 ? topDecade - firstDecade : 1;
}

// This and the linear fit appear only in the driving-level view; in the other view the flag is
// kept but changes nothing.
void LW_dicom_graph::SetShow_Average_JND_PER_DDL(bool value)
{
    showAverage = value;
    refreshPixmap(true);
}

void LW_dicom_graph::SetShow_Linear_Fit_JND_PER_DDL(bool value)
{
    showLinearFit = value;
    refreshPixmap(true);
}

// The two pairs of limits and the Barten curve appear only in the contrast view.
void LW_dicom_graph::SetShow_10Percent_Limits(bool value)
{
    showTenPercentLimits = value;
    refreshPixmap(true);
}

void LW_dicom_graph::SetShow_20Percent_Limits(bool value)
{
    showTwentyPercentLimits = value;
    refreshPixmap(true);
}

void LW_dicom_graph::SetShow_Barten_model(bool value)
{
    showBartenModel = value;
    refreshPixmap(true);
}

void LW_dicom_graph::SetGraphTypeJND_PER_DDL(bool value)
{
    jndView = value;
    PlotSettings settings;
    if (value) {
        logYAxis = false;
        SetXAxisLabelString(tr("Digital Driving Level"));
        SetYAxisLabelString(tr("JND per DDL"));
        settings.xMin = 0.0;
        settings.xMax = kDdlAxisMax;
        settings.xTicks = kDdlAxisTicks;
        settings.yMin = 0.0;
        // Stays at its initial 4; unlike the contrast axes, this one is not fitted to the data.
        settings.yMax = jndYMax;
        settings.yTicks = kJndYTicks;
    } else {
        logYAxis = true;
        SetXAxisLabelString(tr("JND Index"));
        SetYAxisLabelString(tr("dL/L for a JND"));
        settings.xMin = 0.0;
        settings.xMax = contrastXMax;
        settings.xTicks = kJndIndexTicks;
        // On the logarithmic axis the limits are exponents of ten, with one tick per decade, while
        // the drawing code passes plain contrasts to DataToDrawPoint.
        settings.yMin = firstDecade;
        settings.yMax = firstDecade + decadeCount;
        settings.yTicks = decadeCount;
    }
    setPlotSettings(settings);
}

void LW_dicom_graph::drawCurves(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (!clipToPlotArea(painter))
        return;
    const QRect r = plotRect();
    if (jndView)
        drawJndPerDdl(painter, r);
    else
        drawContrastResponse(painter, r);
}

void LW_dicom_graph::drawJndPerDdl(QPainter *painter, const QRect &r)
{
    const QColor plain = whiteBackground ? QColor(0, 0, 0) : QColor(255, 255, 255);
    // Smoothing is off for the small marker squares, which keeps their edges sharp, and on again
    // for the lines.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(plain);
    painter->setBrush(Qt::NoBrush);
    for (int i = 0; i < jndCount; ++i) {
        // Each interval is marked at its upper end: with 17 intervals the first lies at 255 * 1 /
        // 17 = 15 and the last at 255. Multiplying before the integer division avoids losing the
        // fraction early.
        const int x = (kLastDdl * (i + 1)) / jndCount;
        const QPointF p = DataToDrawPoint(x, jndPerDdl[i], r);
        painter->drawRect(QRectF(p.x() - 2.5, p.y() - 2.5, 5.0, 5.0));
    }
    painter->setRenderHint(QPainter::Antialiasing, true);

    const QPointF half(0.5, 0.5);
    if (showAverage && jndAverage > 0.0) {
        painter->setPen(kAverageColour);
        painter->drawLine(DataToDrawPoint(0.0, jndAverage, r) + half,
                          DataToDrawPoint(kLastDdl, jndAverage, r) + half);
    }
    // An intercept of exactly 0 counts as no fit. Otherwise the line runs over the whole range of
    // levels: intercept 2 and slope 0.001 end at 2 + 255 * 0.001 = 2.255.
    if (showLinearFit && fitIntercept != 0.0) {
        painter->setPen(kFitColour);
        painter->drawLine(DataToDrawPoint(0.0, fitIntercept, r) + half,
                          DataToDrawPoint(kLastDdl, fitIntercept + kLastDdl * fitSlope, r) + half);
    }
}

void LW_dicom_graph::drawContrastResponse(QPainter *painter, const QRect &r)
{
    if (contrastCount <= 0)
        return;
    const QColor plain = whiteBackground ? QColor(0, 0, 0) : QColor(255, 255, 255);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    for (int i = 0; i < contrastCount; ++i) {
        // A deviation of exactly 10 percent still gets the plain colour.
        painter->setPen(deviationPercent[i] > kDeviationMarkPercent ? kOffMarkColour : plain);
        const QPointF p = DataToDrawPoint(measuredJnd[i], measuredContrast[i], r);
        painter->drawRect(QRectF(p.x() - 2.0, p.y() - 2.0, 4.0, 4.0));
    }
    painter->setRenderHint(QPainter::Antialiasing, true);

    // Scales the expected contrasts, so 0.02 with factor 1.1 becomes 0.022. On a logarithmic axis
    // a constant factor is a constant shift, so the limits run parallel to the expected curve.
    const auto expectedCurve = [&](double factor) {
        QPolygonF polyline;
        polyline.reserve(contrastCount);
        for (int i = 0; i < contrastCount; ++i)
            polyline << DataToDrawPoint(expectedJnd[i], factor * expectedContrast[i], r);
        return polyline;
    };
    if (showTenPercentLimits) {
        painter->setPen(kLimitColour);
        painter->drawPolyline(expectedCurve(1.1));
        painter->drawPolyline(expectedCurve(0.9));
    }
    if (showTwentyPercentLimits) {
        painter->setPen(kLimitColour);
        painter->drawPolyline(expectedCurve(1.2));
        painter->drawPolyline(expectedCurve(0.8));
    }
    // The unscaled curve comes last and so lies on top of limits and markers.
    if (showBartenModel) {
        painter->setPen(kBartenColour);
        painter->drawPolyline(expectedCurve(1.0));
    }
}
