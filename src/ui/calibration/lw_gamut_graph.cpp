/*
 * Paints a chromaticity diagram from stored colour data and a set of show flags. The setters
 * change that state, most of them then asking for a refresh, and drawCurves turns it into a
 * picture, back to front: locus, outlines, the filled display gamut, the white curve and finally
 * the marks. Data stay in xy, so switching the diagram only changes the axes and the conversion
 * applied on the way to pixels. Each drawing also rebuilds handlePositions, which the mouse
 * handlers use to find a primary under the pointer, so hit testing matches what was last drawn.
 */
#include "ui/calibration/lw_gamut_graph.h"

#include "colour/colour_temperature.h"
#include "ui/calibration/cie_tables.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Each axis maximum divided by its tick count gives 0.1 (0.9 / 9 and 0.7 / 7); change the two
// together to keep round steps.
constexpr double kXyAxisMax = 0.9;
constexpr int kXyTicks = 9;
constexpr double kUvAxisMax = 0.7;
constexpr int kUvTicks = 7;
// Half the size of the white-point cross, in pixels.
constexpr int kCrossHalf = 3;
// The daylight curve: 4000 K to 24900 K in steps of 100 K.
constexpr int kCurveFirstKelvin = 4000;
constexpr int kCurveStepKelvin = 100;
// The last index is 209, and 4000 + 209 * 100 = 24900. A new start or step needs a new count to
// keep the same end.
constexpr int kCurvePoints = 210;
// The direction of the curve at a labelled temperature is taken towards this
// many kelvin higher; ticks and labels stand this far off the curve in xy.
constexpr int kDirectionKelvin = 10;
// This is a distance in xy, not in pixels, so ticks grow on the screen as the user zooms in.
constexpr double kTickReach = 0.005;
// Entries must be temperatures that drawWhiteCurve samples, that is 4000 plus a multiple of 100. A
// value such as 6550 would never match and would get no label.
constexpr int kLabelledKelvins[] = {4000, 5000, 5500, 6500, 7500, 9300};
// Far larger than any label, so the text is neither wrapped nor cut; only the box's top-left
// corner decides where it stands.
constexpr double kLabelBox = 1000.0;

const QColor kNativePen(255, 255, 0);
const QColor kTargetGamutPen(192, 192, 192);
const QColor kTargetWhitePen(128, 255, 128);

// Pixels far beyond any screen cannot become ints; marks there are not drawn.
constexpr double kLargestMarkPixel = 1e9;

// Casting NaN or infinity to int is undefined behaviour, so points are tested with this before
// they become int pixels.
bool isFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool isLabelledKelvin(int kelvin)
{
    for (int labelled : kLabelledKelvins)
        if (labelled == kelvin)
            return true;
    return false;
}

} // namespace

// SetColorspace(false) does more than set a default: it installs the xy title and axis ranges and
// asks for a refresh.
LW_gamut_graph::LW_gamut_graph(QWidget *parent)
    : Plotter(parent)
{
    SetShowXAxisLabel(false);
    SetShowYAxisLabel(false);
    handlePicture = QPixmap(QStringLiteral(":/images/Resources/control ball.png"));
    SetColorspace(false);
}

QPointF LW_gamut_graph::CIExy_to_Screen_CIE(QPointF xy) const
{
    if (colorspace == 0)
        return xy;
    // For the xy point (0.3127, 0.3290), d is 6.3226, which gives u' = 1.2508 / 6.3226 = 0.198 and
    // v' = 2.961 / 6.3226 = 0.468.
    const double d = -2.0 * xy.x() + 12.0 * xy.y() + 3.0;
    if (d == 0.0)
        return QPointF(0.0, 0.0);
    return QPointF(4.0 * xy.x() / d, 9.0 * xy.y() / d);
}

// Converting the vertices is enough: the mapping from xy to u'v' is projective, so straight edges
// stay straight.
QPolygonF LW_gamut_graph::CIExy_to_Screen_CIE(const QPolygonF &xy) const
{
    QPolygonF converted;
    converted.reserve(xy.size());
    for (const QPointF &point : xy)
        converted << CIExy_to_Screen_CIE(point);
    return converted;
}

QPointF LW_gamut_graph::DataToDrawPoint(double x, double y, QRect r) const
{
    return linearDataToDrawPoint(x, y, r);
}

QPointF LW_gamut_graph::DataToDrawPoint(QPointF point, QRect r) const
{
    return linearDataToDrawPoint(point.x(), point.y(), r);
}

QPointF LW_gamut_graph::DrawPointToData(QPointF pixel, QRect r) const
{
    // An empty rangeStack means there are no settings to read, and equal edges would divide by
    // zero below.
    if (rangeStack.isEmpty() || r.left() == r.right() || r.top() == r.bottom())
        return QPointF(0.0, 0.0);
    const PlotSettings &s = plotSettings();
    // The y term is reversed because pixels count downwards: r.bottom() gives yMin and r.top()
    // gives yMax. With an x axis of 0 to 0.9 between pixels 50 and 450, pixel 250 gives 0.45.
    // Pixels outside r are extrapolated, not clamped, so a drag past the edge yields values beyond
    // the axes.
    return QPointF(s.xMin + (pixel.x() - r.left()) * (s.xMax - s.xMin) / (r.right() - r.left()),
                   s.yMin - (pixel.y() - r.bottom()) * (s.yMax - s.yMin) / (r.bottom() - r.top()));
}

QPointF LW_gamut_graph::pixelOf(double x, double y, QRect r) const
{
    const QPointF onDiagram = CIExy_to_Screen_CIE(QPointF(x, y));
    return DataToDrawPoint(onDiagram.x(), onDiagram.y(), r);
}

// Reads six doubles, x and y of three corners in xy. The first corner is repeated at the end
// because drawPolyline does not close a figure by itself.
QPolygonF LW_gamut_graph::closedTriangle(const double *gamut, QRect r) const
{
    QPolygonF triangle;
    for (int i = 0; i < 3; ++i)
        triangle << pixelOf(gamut[2 * i], gamut[2 * i + 1], r);
    triangle << triangle.first();
    return triangle;
}

// The point must already have gone through CIExy_to_Screen_CIE; a raw xy value would land in the
// wrong place on the u'v' diagram.
void LW_gamut_graph::DrawWhitePointCheck(QPointF point, QRect r, QPainter *painter) const
{
    const QPointF p = DataToDrawPoint(point, r);
    // Must come before the casts to int. The limit of 1e9 also leaves ample room below the int
    // maximum for adding the cross size.
    if (!isFinite(p) || std::abs(p.x()) > kLargestMarkPixel || std::abs(p.y()) > kLargestMarkPixel)
        return;
    // The centre is truncated once and the arms are added as ints, so both strokes stay
    // symmetrical about the same pixel.
    const int ix = int(p.x());
    const int iy = int(p.y());
    painter->drawLine(ix - kCrossHalf, iy - kCrossHalf, ix + kCrossHalf, iy + kCrossHalf);
    painter->drawLine(ix + kCrossHalf, iy - kCrossHalf, ix - kCrossHalf, iy + kCrossHalf);
    if (hasAdjustablePoints)
        painter->drawPixmap(ix - handlePicture.width() / 2, iy - handlePicture.height() / 2,
                            handlePicture);
}

// Here the arms are added before truncation, so near pixel 0 the result can differ from the other
// overload: for 1.5 the cross runs from -1 to 4 instead of -2 to 4.
void LW_gamut_graph::DrawWhitePointCheck(double x, double y, QRect r, QPainter *painter) const
{
    const QPointF p = linearDataToDrawPoint(x, y, r);
    if (!isFinite(p) || std::abs(p.x()) > kLargestMarkPixel || std::abs(p.y()) > kLargestMarkPixel)
        return;
    painter->drawLine(QPoint(int(p.x() - kCrossHalf), int(p.y() - kCrossHalf)),
                      QPoint(int(p.x() + kCrossHalf), int(p.y() + kCrossHalf)));
    painter->drawLine(QPoint(int(p.x() + kCrossHalf), int(p.y() - kCrossHalf)),
                      QPoint(int(p.x() - kCrossHalf), int(p.y() + kCrossHalf)));
}

// The polygon is taken by value, so dropping its closing vertex leaves the caller's copy alone.
// The winding direction does not matter, but in a polygon that crosses itself, parts of opposite
// winding cancel.
double LW_gamut_graph::CalcArea(QPolygonF polygon)
{
    if (polygon.size() >= 2) {
        const QPointF first = polygon.first();
        const QPointF last = polygon.last();
        // A repeated first vertex adds practically nothing to the sum; removing it makes the size
        // check below count real corners.
        if (std::abs(first.x() - last.x()) <= 1e-12 && std::abs(first.y() - last.y()) <= 1e-12)
            polygon.removeLast();
    }
    if (polygon.size() < 3)
        return 0.0;
    double twiceArea = 0.0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF &a = polygon[i];
        const QPointF &b = polygon[(i + 1) % polygon.size()];
        // For (0,0), (4,0), (0,3) the terms are 0, 12 and 0, so the area is 12 / 2 = 6.
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twiceArea) / 2.0;
}

// The flag alone shows nothing: displayGamutShown() also wants valid data from SetMonitorData.
// While either is missing, a drawing leaves no handles to drag.
void LW_gamut_graph::SetShowGamutDisplay(bool bShow)
{
    showGamutDisplay = bShow;
    refreshPixmap(true);
}

void LW_gamut_graph::SetShowTargetWhitePoint(bool bShow)
{
    showTargetWhitePoint = bShow;
    refreshPixmap(true);
}

void LW_gamut_graph::SetShowGamutAdobeRGB(bool bShow)
{
    showAdobeRGB = bShow;
    refreshPixmap(true);
}

void LW_gamut_graph::SetShowGamutsRGB(bool bShow)
{
    showsRGB = bShow;
    refreshPixmap(true);
}

void LW_gamut_graph::SetShowGamutNTSC(bool bShow)
{
    showNTSC = bShow;
    refreshPixmap(true);
}

void LW_gamut_graph::SetShowGamutSMPTE(bool bShow)
{
    showSMPTE = bShow;
    refreshPixmap(true);
}

void LW_gamut_graph::SetShowGamutHDTV(bool bShow)
{
    showHDTV = bShow;
    refreshPixmap(true);
}

void LW_gamut_graph::SetShowGamutDigitalCinema(bool bShow)
{
    showDigitalCinema = bShow;
    refreshPixmap(true);
}

void LW_gamut_graph::SetShowGamutBT2020(bool bShow)
{
    showBT2020 = bShow;
    refreshPixmap(true);
}

void LW_gamut_graph::SetShowGamutTarget(bool bShow)
{
    showTargetGamut = bShow;
    refreshPixmap(true);
}

void LW_gamut_graph::SetShowPlankianLocus(bool bShow)
{
    showWhiteCurve = bShow;
    refreshPixmap(true);
}

void LW_gamut_graph::SetShowMonitorNativeGamut(bool bShow)
{
    showNativeGamut = bShow;
    refreshPixmap(true);
}

// Swaps only the white that the colour fill blends to; the white mark still uses the monitor's own
// data.
void LW_gamut_graph::SetShowFixedWhiteDiagram(bool bShow)
{
    showFixedWhiteDiagram = bShow;
    refreshPixmap(true);
}

// Moves the display marks from the white point to the three primaries. In both cases they appear
// only when a white was measured.
void LW_gamut_graph::SetOnlyAdjustRGB(bool in_only_adjust_rgb)
{
    onlyAdjustRGB = in_only_adjust_rgb;
    refreshPixmap(true);
}

// No validity flag goes with this value; it is used as it stands once
// SetShowFixedWhiteDiagram(true) is in force, so set it first.
void LW_gamut_graph::SetFixedWhiteDiagramWhitePoint(CCIEYxy in_fixed_white_point_color_data)
{
    fixedWhite = in_fixed_white_point_color_data;
    refreshPixmap(true);
}

// An invalid call keeps the previous white but hides it, because drawCurves checks
// targetWhiteValid.
void LW_gamut_graph::SetTargetData(bool valid, CIExy in_target_color_data)
{
    targetWhiteValid = valid;
    if (valid)
        targetWhite = in_target_color_data;
    refreshPixmap(true);
}

// When valid, the array must hold at least three entries. They are copied, so the caller may
// release it afterwards; a null pointer counts as invalid.
void LW_gamut_graph::SetTargetGamutData(bool valid, CIExy in_target_gamut_data[])
{
    targetGamutValid = valid && in_target_gamut_data != nullptr;
    if (targetGamutValid)
        std::copy(in_target_gamut_data, in_target_gamut_data + 3, targetGamut);
    refreshPixmap(true);
}

// Follows the same contract as SetTargetGamutData: three entries, copied, with null counting as
// invalid.
void LW_gamut_graph::SetMonitorNativeGamutData(bool valid, CCIEYxy monitor_color_data[])
{
    nativeGamutValid = valid && monitor_color_data != nullptr;
    if (nativeGamutValid)
        std::copy(monitor_color_data, monitor_color_data + 3, nativeColor);
    refreshPixmap(true);
}

void LW_gamut_graph::SetMonitorData(bool valid, CCIEYxy monitor_color_data[])
{
    // Cleared first, so neither invalid data nor a missing white leaves an earlier measurement's
    // mark on the diagram.
    monitorWhiteMeasured = false;
    monitorDataValid = valid && monitor_color_data != nullptr;
    if (monitorDataValid) {
        std::copy(monitor_color_data, monitor_color_data + 4, monitorColor);
        // The comparison is also false for NaN, which therefore takes the fallback as well.
        if (monitorColor[3].x > 0.0) {
            monitorWhiteMeasured = true;
        } else {
            // The fill still needs a point to blend to, and the mean lies inside the triangle.
            // Primaries (0.64, 0.33), (0.30, 0.60) and (0.15, 0.06) give (0.363, 0.33).
            monitorColor[3].x = (monitorColor[0].x + monitorColor[1].x + monitorColor[2].x) / 3.0;
            monitorColor[3].y = (monitorColor[0].y + monitorColor[1].y + monitorColor[2].y) / 3.0;
        }
    }
    refreshPixmap(true);
}

// The index and the axis settings both change before the refresh, so points and axes belong to the
// same diagram when it is drawn. Stored colours need no conversion.
void LW_gamut_graph::SetColorspace(bool in_colorspace)
{
    colorspace = in_colorspace ? 1 : 0;
    PlotSettings settings;
    settings.xMin = 0.0;
    settings.yMin = 0.0;
    if (colorspace == 0) {
        SetGraphLabelString(tr("CIE 1931 xy"));
        settings.xMax = settings.yMax = kXyAxisMax;
        settings.xTicks = settings.yTicks = kXyTicks;
    } else {
        SetGraphLabelString(tr("CIE 1976 u'v'"));
        settings.xMax = settings.yMax = kUvAxisMax;
        settings.xTicks = settings.yTicks = kUvTicks;
    }
    setPlotSettings(settings);
    refreshPixmap(true);
}

void LW_gamut_graph::SetUseClipboardColors(bool bUse)
{
    // Stored without a refresh, so it takes effect at the next drawing; drawWhiteCurve reads it to
    // pick darker colours.
    useClipboardColors = bUse;
}

void LW_gamut_graph::SetHasAdjustablePoints(bool in_adjustable_points)
{
    // Also stored without a refresh. The mouse handlers obey it at once, while the handle pictures
    // follow at the next drawing.
    hasAdjustablePoints = in_adjustable_points;
}

// The order of the blocks is the stacking order. Moving the display gamut after the curve or the
// marks would lay its fill over them.
void LW_gamut_graph::drawCurves(QPainter *painter)
{
    // Handles exist only after a drawing that showed the display gamut.
    handlePositions.clear();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The handles are already cleared here, so an early return leaves none that could be grabbed.
    if (!clipToPlotArea(painter))
        return;
    const QRect r = plotRect();

    QPolygonF locus;
    locus.reserve(kSpectralLocusPoints + 1);
    for (const SpectralLocusPoint &point : cie_w_xy)
        locus << pixelOf(point.x, point.y, r);
    locus << locus.first(); // the line of purples
    painter->setPen(whiteBackground ? QColor(Qt::lightGray) : QColor(Qt::white));
    painter->drawPolyline(locus);

    // Stays empty unless the native gamut is shown; drawDisplayGamut tests the same two flags
    // before it subtracts this path.
    QPainterPath nativePath;
    if (nativeGamutValid && showNativeGamut) {
        const double native[6] = {nativeColor[0].x, nativeColor[0].y, nativeColor[1].x,
                                  nativeColor[1].y, nativeColor[2].x, nativeColor[2].y};
        const QPolygonF triangle = closedTriangle(native, r);
        painter->setPen(kNativePen);
        painter->drawPolyline(triangle);
        nativePath.addPolygon(triangle);
    }

    if (showTargetGamut && targetGamutValid) {
        const double target[6] = {targetGamut[0].x, targetGamut[0].y, targetGamut[1].x,
                                  targetGamut[1].y, targetGamut[2].x, targetGamut[2].y};
        painter->setPen(kTargetGamutPen);
        painter->drawPolyline(closedTriangle(target, r));
    }

    // Each array holds at least eight doubles: x and y of three primaries, then the white at
    // indices 6 and 7.
    const struct
    {
        bool shown;
        const double *gamut;
        QColor pen;
    } references[] = {
        {showAdobeRGB, AdobeRGB, QColor(255, 255, 0)},
        {showsRGB, sRGB, QColor(0, 255, 255)},
        {showNTSC, NTSC, QColor(255, 0, 255)},
        {showSMPTE, SMPTE_C, QColor(255, 128, 128)},
        {showHDTV, HDTV, QColor(128, 128, 255)},
        {showDigitalCinema, DigitalCinema, QColor(0, 128, 255)},
        {showBT2020, BT2020, QColor(64, 192, 64)},
    };
    for (const auto &reference : references) {
        if (!reference.shown)
            continue;
        painter->setPen(reference.pen);
        painter->drawPolyline(closedTriangle(reference.gamut, r));
        // closedTriangle converts from xy itself, but the mark expects diagram coordinates, hence
        // the explicit conversion here.
        DrawWhitePointCheck(CIExy_to_Screen_CIE(QPointF(reference.gamut[6], reference.gamut[7])), r,
                            painter);
    }

    if (displayGamutShown())
        drawDisplayGamut(painter, r, nativePath);

    if (showWhiteCurve)
        drawWhiteCurve(painter, r);

    if (displayGamutShown() && monitorWhiteMeasured) {
        // The pen is the outline's, or the white curve's last label pen.
        if (!onlyAdjustRGB) {
            DrawWhitePointCheck(CIExy_to_Screen_CIE(QPointF(monitorColor[3].x, monitorColor[3].y)),
                                r, painter);
        } else {
            for (int i = 0; i < 3; ++i)
                DrawWhitePointCheck(
                    CIExy_to_Screen_CIE(QPointF(monitorColor[i].x, monitorColor[i].y)), r, painter);
        }
    }

    if (showTargetWhitePoint && targetWhiteValid) {
        painter->setPen(kTargetWhitePen);
        DrawWhitePointCheck(CIExy_to_Screen_CIE(QPointF(targetWhite.x, targetWhite.y)), r, painter);
    }
}

// Lays down the fill first, then the outline, then the hatching, so the lines stay visible over
// the colours.
void LW_gamut_graph::drawDisplayGamut(QPainter *painter, QRect r, const QPainterPath &nativePath)
{
    const CCIEYxy &white = showFixedWhiteDiagram ? fixedWhite : monitorColor[3];
    // These corners are diagram coordinates, since DrawColorTriangle maps them to pixels itself;
    // the outline below is in pixels already.
    QVector<QPointF> corners;
    for (int i = 0; i < 3; ++i)
        corners << CIExy_to_Screen_CIE(QPointF(monitorColor[i].x, monitorColor[i].y));
    corners << CIExy_to_Screen_CIE(QPointF(white.x, white.y));
    DrawColorTriangle(corners, r, painter);

    QPolygonF outline;
    for (int i = 0; i < 3; ++i)
        outline << pixelOf(monitorColor[i].x, monitorColor[i].y, r);
    outline << outline.first();
    // The order red, green, blue matters: handleAt returns the index plus one, and that number
    // goes out with dragging_point. Setting non-finite positions is harmless to hit testing, as
    // they fail its distance comparison.
    handlePositions = {outline[0], outline[1], outline[2]};
    if (!std::all_of(outline.cbegin(), outline.cend(), isFinite))
        return;
    QPainterPath outlinePath;
    outlinePath.addPolygon(outline);

    painter->setPen(whiteBackground ? QColor(0, 0, 0) : QColor(255, 255, 255));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(outline);

    if (nativeGamutValid && showNativeGamut) {
        // The part of the displayed gamut the monitor cannot show natively.
        const QPainterPath outside = outlinePath.subtracted(nativePath);
        // Nothing is hatched when the native triangle covers the whole display triangle.
        if (!outside.isEmpty()) {
            painter->setBrush(QBrush(Qt::Dense2Pattern));
            painter->drawPath(outside);
        }
    }
}

// Works in two passes over the same temperatures: the first collects the whole curve, the second
// adds ticks and labels on top of it.
void LW_gamut_graph::drawWhiteCurve(QPainter *painter, QRect r)
{
    QColor curveColour(192, 192, 64);
    // The clipboard colours take precedence, even when the display gamut is shown.
    if (useClipboardColors)
        curveColour = QColor(64, 64, 32);
    else if (displayGamutShown())
        curveColour = QColor(255, 255, 192);
    // Ticks and labels share one pen derived from the pen in effect here.
    QPen pen = painter->pen();

    QPolygonF curve;
    curve.reserve(kCurvePoints);
    for (int i = 0; i < kCurvePoints; ++i) {
        _CIExy xy;
        CColorTemperature::CalcCIExy(kCurveFirstKelvin + i * kCurveStepKelvin, xy);
        curve << pixelOf(xy.x, xy.y, r);
    }
    painter->setPen(QPen(curveColour));
    painter->drawPolyline(curve);

    // Starts empty, and an empty rectangle intersects nothing, so the first label is not blocked.
    QRectF lastLabel;
    for (int i = 0; i < kCurvePoints; ++i) {
        const int kelvin = kCurveFirstKelvin + i * kCurveStepKelvin;
        if (!isLabelledKelvin(kelvin))
            continue;
        _CIExy xy;
        CColorTemperature::CalcCIExy(kelvin, xy);
        const QPointF p = pixelOf(xy.x, xy.y, r);
        if (!isFinite(p))
            continue;
        const QString text = QStringLiteral("%1K").arg(kelvin);
        // Both rectangles in the overlap test are measured at the curve point, not at the shifted
        // place where the text is drawn.
        const QRectF measured = painter->boundingRect(QRectF(p, QSizeF(kLabelBox, kLabelBox)),
                                                      Qt::AlignLeft | Qt::AlignTop, text);
        // A label that would overlap the last one drawn is left out.
        const bool drawLabel = !measured.intersects(lastLabel);

        QPointF labelTopLeft = p;
        _CIExy further;
        CColorTemperature::CalcCIExy(kelvin + kDirectionKelvin, further);
        const double dx = further.x - xy.x;
        const double dy = further.y - xy.y;
        // Equal points would divide by zero in the scale below. If either difference is zero,
        // there is no tick and the label starts on the curve point itself.
        if (dx != 0.0 && dy != 0.0) {
            pen.setColor(useClipboardColors ? QColor(0, 0, 0) : QColor(255, 255, 255));
            // A tick with a label is drawn thicker than one whose label is left out.
            pen.setWidth(drawLabel ? 2 : 1);
            painter->setPen(pen);
            // Across the curve at right angles on the screen, as long on each
            // side as kTickReach along the curve.
            const double s = kTickReach / std::sqrt(dx * dx + dy * dy);
            // The right angle is taken in pixels because the two axes may be scaled differently.
            // If e is (4, -3), the tick runs from p + (3, 4) to p + (-3, -4).
            const QPointF q = pixelOf(xy.x - dx * s, xy.y - dy * s, r);
            const QPointF e = p - q;
            painter->drawLine(QPointF(p.x() - e.y(), p.y() + e.x()),
                              QPointF(p.x() + e.y(), p.y() - e.x()));
            // This offset is perpendicular in xy. Where x and y both fall with rising temperature,
            // it points to larger x and smaller y, to the right of and below the curve.
            labelTopLeft = pixelOf(xy.x - dy * s, xy.y + dx * s, r);
        }

        pen.setColor(displayGamutShown() ? QColor(0, 0, 0) : QColor(192, 192, 192));
        painter->setPen(pen);
        if (drawLabel && isFinite(labelTopLeft)) {
            painter->drawText(QRectF(labelTopLeft, QSizeF(kLabelBox, kLabelBox)),
                              Qt::AlignLeft | Qt::AlignTop, text);
            // Updated only for labels that were drawn, so one left out does not block the next.
            lastLabel = measured;
        }
    }
    // The display marks in drawCurves may use this pen next, so the thick tick width must not
    // carry over.
    pen.setWidth(1);
    painter->setPen(pen);
}
