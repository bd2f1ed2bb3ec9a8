/*
 * Draws a graph with grid, labels and curves into an off-screen picture, which paintEvent copies
 * to the widget before adding the rubber band and focus frame. The visible range is one entry of a
 * stack: entry 0 is the range set by the caller, a dragged band appends a tighter one, and zooming
 * in or out moves currentRange along the stack. The margins are measured from the current range's
 * labels, and the plot rectangle and the data-to-pixel mapping follow from them, so margins are
 * recalculated before a redraw whenever the range changes. A subclass can replace drawCurves and
 * keep the rest.
 */
#include "ui/calibration/plotter.h"

#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A rubber band narrower or lower than this many pixels is taken for a click.
constexpr int kMinimumBandSide = 4;
// Ticks stick out of the plot by this much, to the left and below.
constexpr int kTickLength = 5;
// Wheel angle units per degree, and degrees per notch of a common mouse wheel.
constexpr int kWheelUnitsPerDegree = 8;
// Together with the factor above, a common wheel notch is 120 angle units.
constexpr int kWheelDegreesPerStep = 15;
// Ordinary ranges span a few dozen decades at most; the cap keeps a corrupt
// range from looping for ever.
constexpr int kMaxDecades = 700;
// More decimals than a double holds show nothing new; the cap keeps a corrupt
// range from asking for a label of a million digits.
constexpr int kMaxDecimals = 30;

// Truncates toward zero like a cast, but a value beyond int (or not a number)
// cannot make the conversion undefined.
int truncToInt(double value)
{
    // Clamping does not help with a NaN, since its comparisons are all false and it would come
    // through unchanged.
    if (std::isnan(value))
        return 0;
    constexpr double lo = double(std::numeric_limits<int>::min());
    constexpr double hi = double(std::numeric_limits<int>::max());
    return int(std::clamp(value, lo, hi));
}

bool allFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Grid lines and labels are placed by integer division of the plot size, as
// the picture is built in whole pixels.
int tickPosition(int from, int to, int i, int ticks)
{
    // The product is formed in 64 bits so it cannot overflow. The ends may run downwards: from 200
    // to 20 with 4 ticks, tick 1 lands on 155, and the last tick always hits the far end exactly.
    return from + int((qint64(to - from) * i) / ticks);
}

// A tiny negative value from the division is labelled as zero.
double labelValue(double value)
{
    // Without this, rounding would print such a value with a minus sign in front of a zero.
    return (value > -0.00001 && value < 0.0) ? 0.0 : value;
}

} // namespace

// Moves the range by whole ticks, each axis on its own. A move past the limits is refused
// outright, not shortened. With limits 0 to 100, a view of 20 to 60 in 4 ticks moves to 30 to 70,
// while the full view cannot move.
void PlotSettings::scroll(int dx, int dy)
{
    if (xTicks > 0) {
        const double stepX = (xMax - xMin) / xTicks;
        const double newMin = xMin + dx * stepX;
        const double newMax = xMax + dx * stepX;
        // Half a tick of slack keeps rounding errors from blocking a move that ends right on a
        // limit.
        if (newMax <= xLimitMax + stepX / 2 && newMin >= xLimitMin - stepX / 2) {
            xMin = newMin;
            xMax = newMax;
        }
    }
    if (yTicks > 0) {
        const double stepY = (yMax - yMin) / yTicks;
        const double newMin = yMin + dy * stepY;
        const double newMax = yMax + dy * stepY;
        if (newMax <= yLimitMax + stepY / 2 && newMin >= yLimitMin - stepY / 2) {
            yMin = newMin;
            yMax = newMax;
        }
    }
}

void PlotSettings::adjust()
{
    adjustAxis(xMin, xMax, xTicks);
    adjustAxis(yMin, yMax, yTicks);
}

// Widens an axis to round bounds with a step of 1, 2 or 5 times a power of ten. For 12.3 to 48.7,
// gross is 9.1 and the power is 1, so the step becomes 5 and the axis runs from 10 to 50 in 8
// ticks.
void PlotSettings::adjustAxis(double &min, double &max, int &ticks)
{
    constexpr int kMinTicks = 4;
    const double gross = (max - min) / 4.0;
    // With a bound or span that is not finite no step can be computed; the bounds stay and only
    // the tick count is set.
    if (!allFinite({min, max, gross})) {
        ticks = kMinTicks;
        return;
    }
    // An empty span has no logarithm, so it works with a step of 1.
    const int exponent = gross > 0.0 ? truncToInt(std::floor(std::log10(gross))) : 0;
    double step = std::pow(10.0, exponent);
    if (gross > 5.0 * step)
        step *= 5.0;
    else if (gross > 2.0 * step)
        step *= 2.0;
    ticks = std::max(kMinTicks, truncToInt(std::ceil(max / step) - std::floor(min / step)));
    // Rounding outwards means the range asked for is always contained in the result.
    min = std::floor(min / step) * step;
    max = std::ceil(max / step) * step;
}

// Expects the band in pixels of the plot area, with (0, 0) at its top left corner, not in widget
// coordinates. Nothing is returned when the plot has no area or nothing is left of the band after
// trimming.
std::optional<PlotSettings> PlotSettings::zoomedTo(QRect band, int plotWidth, int plotHeight) const
{
    if (plotWidth <= 0 || plotHeight <= 0)
        return std::nullopt;
    // setLeft and setTop move one edge and leave the opposite one, so the part outside the plot is
    // cut off rather than shifted in.
    if (band.left() < 0)
        band.setLeft(0);
    if (band.top() < 0)
        band.setTop(0);
    if (band.right() >= plotWidth)
        band.setRight(plotWidth);
    if (band.bottom() > plotHeight)
        band.setBottom(plotHeight - 1);
    // The zoomed area is a square of the shorter side, anchored at the band's top left corner.
    const int side = std::min(band.width(), band.height());
    if (side < 1)
        return std::nullopt;

    const double dx = (xMax - xMin) / plotWidth;
    const double dy = (yMax - yMin) / plotHeight;
    PlotSettings zoomed;
    zoomed.xMin = xMin + band.left() * dx;
    zoomed.xMax = xMin + (band.left() + side - 1) * dx;
    // Rows grow downwards, so the band's top gives yMax. With y from 0 to 100 over 200 rows, a
    // band at row 40 with side 60 gives 50.5 to 80, which adjust() widens to 50 to 80.
    zoomed.yMin = yMax - (band.top() + side - 1) * dy;
    zoomed.yMax = yMax - band.top() * dy;
    zoomed.xTicks = 5;
    zoomed.yTicks = 5;
    zoomed.adjust();
    // The limits are handed on unchanged, so scrolling at any zoom depth is still bounded by the
    // full range.
    zoomed.xLimitMin = xLimitMin;
    zoomed.xLimitMax = xLimitMax;
    zoomed.yLimitMin = yLimitMin;
    zoomed.yLimitMax = yLimitMax;
    return zoomed;
}

Plotter::Plotter(QWidget *parent)
    : QWidget(parent)
{
    // currentRange indexes the stack without a check in many places, so the stack gets an entry
    // before anything else happens.
    rangeStack.append(PlotSettings());

    // A font is sized either in points or in pixels, and the unused measure is not positive.
    // Whichever is set shrinks to nine tenths, but not below 1.
    QFont smaller = font();
    if (smaller.pointSize() > 0)
        smaller.setPointSize(std::max(1, int(smaller.pointSize() * 0.9)));
    else if (smaller.pixelSize() > 0)
        smaller.setPixelSize(std::max(1, int(smaller.pixelSize() * 0.9)));
    setFont(smaller);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The plus, minus and arrow keys need keyboard focus, which this policy grants by click as
    // well as by Tab.
    setFocusPolicy(Qt::StrongFocus);

    zoomInTool = new QToolButton(this);
    zoomInTool->setIcon(QIcon(QStringLiteral(":/images/Resources/zoomin.png")));
    // The buttons need their real size now: the top margin and their own placement are calculated
    // from it.
    zoomInTool->adjustSize();
    zoomInTool->setEnabled(false);
    zoomInTool->setToolTip(
        tr("<html>Zooms in.<br>Click and drag in the graph to select the region "
           "to zoom in on.<br>Use the keyboard arrow keys to pan around.</html>"));
    connect(zoomInTool, &QToolButton::clicked, this, &Plotter::zoomIn);

    zoomOutTool = new QToolButton(this);
    zoomOutTool->setIcon(QIcon(QStringLiteral(":/images/Resources/zoomout.png")));
    zoomOutTool->adjustSize();
    zoomOutTool->setEnabled(false);
    zoomOutTool->setToolTip(tr("<html>Zooms out.</html>"));
    connect(zoomOutTool, &QToolButton::clicked, this, &Plotter::zoomOut);

    WhiteBackground(false);
    // Comes after the buttons are made, because it disables them and measures the margins from
    // their height.
    setPlotSettings(PlotSettings());
}

Plotter::~Plotter() = default;

void Plotter::setPlotSettings(const PlotSettings &settings)
{
    // Limits passed in are ignored: the range itself becomes the limit for scrolling.
    PlotSettings entry = settings;
    entry.xLimitMin = settings.xMin;
    entry.xLimitMax = settings.xMax;
    entry.yLimitMin = settings.yMin;
    entry.yLimitMax = settings.yMax;
    // The zoom history goes as well, so both zoom buttons start disabled.
    rangeStack.clear();
    rangeStack.append(entry);
    currentRange = 0;
    zoomInTool->setEnabled(false);
    zoomOutTool->setEnabled(false);
    // The margins depend on the widths of the new labels and must be known before the redraw uses
    // plotRect.
    calculate_margins();
    refreshPixmap(true);
}

void Plotter::setCurveData(int id, const QVector<QPointF> &data)
{
    // Data under an id already in use is replaced. The id also selects the colour in drawCurves.
    curves[id] = data;
    refreshPixmap(true);
}

void Plotter::clearCurve(int id)
{
    curves.remove(id);
    refreshPixmap(true);
}

void Plotter::SetGradientColor(QColor low, QColor high)
{
    // Just stored; the colours appear with the next redraw.
    gradientLowColor = low;
    gradientHighColor = high;
}

void Plotter::SetYAxisLabelString(QString label)
{
    // The left margin depends on whether this label is shown and not on its text, so it needs no
    // new measurement.
    yAxisLabel = label;
}

void Plotter::SetXAxisLabelString(QString label)
{
    xAxisLabel = label;
    calculate_margins();
}

void Plotter::SetGraphLabelString(QString label)
{
    graphLabel = label;
    calculate_margins();
}

QString Plotter::GetGraphLabelString() const
{
    return graphLabel;
}

bool Plotter::GetShowGraphLabel() const
{
    return showGraphLabel;
}

void Plotter::SetShowGraphLabel(bool show)
{
    // As in the other show switches below, the layout is measured again but no repaint is
    // requested; the change appears with the next one.
    showGraphLabel = show;
    calculate_margins();
}

void Plotter::SetShowYAxisLabel(bool show)
{
    showYAxisLabel = show;
    calculate_margins();
}

void Plotter::SetShowXAxisLabel(bool show)
{
    showXAxisLabel = show;
    calculate_margins();
}

void Plotter::SetShowUnitLabels(bool show)
{
    showUnitLabels = show;
    calculate_margins();
}

void Plotter::SetShowXGradient(bool show)
{
    showXGradient = show;
    calculate_margins();
}

void Plotter::SetShowYGradient(bool show)
{
    showYGradient = show;
    calculate_margins();
}

void Plotter::ShowZoomButtons(bool show)
{
    // This does not last through zooming: zoomIn shows the zoom-out button again, and zoomOut the
    // zoom-in button.
    zoomOutTool->setVisible(show);
    zoomInTool->setVisible(show);
}

void Plotter::WhiteBackground(bool white)
{
    whiteBackground = white;
    backgroundColor = white ? QColor(255, 255, 255, 255) : QColor(0, 0, 0, 255);
    refreshPixmap(true);
}

void Plotter::SetBlockUpdates(bool block)
{
    // While blocked, paints keep copying the last picture, so a series of changes costs a single
    // redraw when the block is lifted.
    blockUpdates = block;
    if (!block)
        refreshPixmap(true);
}

QSize Plotter::sizeHint() const
{
    return QSize(6 * (leftMargin + rightMargin), 4 * (topMargin + bottomMargin));
}

QSize Plotter::minimumSizeHint() const
{
    return QSize(3 * (leftMargin + rightMargin), 2 * (topMargin + bottomMargin));
}

QRect Plotter::plotRect() const
{
    // Both corners are inclusive. A widget 300 wide with margins 40 and 10 has plot columns 40 to
    // 289. When the margins exceed the widget, right falls below left, which the drawing code
    // checks for.
    return QRect(QPoint(leftMargin, topMargin),
                 QPoint(width() - 1 - rightMargin, height() - 1 - bottomMargin));
}

QPointF Plotter::DataToDrawPoint(double x, double y, QRect r) const
{
    if (rangeStack.isEmpty())
        return QPointF(0.0, 0.0);
    // On a logarithmic axis the range holds exponents, so the value is converted first. Zero and
    // negative values have no logarithm and are placed at exponent 0, the row of the value 1.
    if (logYAxis)
        y = y > 0.0 ? std::log10(y) : 0.0;
    return linearDataToDrawPoint(x, y, r);
}

QPointF Plotter::linearDataToDrawPoint(double x, double y, QRect r) const
{
    if (rangeStack.isEmpty())
        return QPointF(0.0, 0.0);
    const PlotSettings &s = rangeStack[currentRange];
    const double spanX = s.xMax - s.xMin;
    const double spanY = s.yMax - s.yMin;
    // For columns 40 to 290 and x from 0 to 10, the value 4 lands on 140. An empty span would
    // divide by zero, so it pins points to the left and bottom edges instead.
    const double px =
        spanX != 0.0 ? r.left() + (r.right() - r.left()) * (x - s.xMin) / spanX : double(r.left());
    const double py = spanY != 0.0 ? r.bottom() - (r.bottom() - r.top()) * (y - s.yMin) / spanY
                                   : double(r.bottom());
    return QPointF(px, py);
}

bool Plotter::hasDrawableRange() const
{
    if (rangeStack.isEmpty())
        return false;
    const PlotSettings &s = rangeStack[currentRange];
    // The spans are tested as well as the bounds, because two finite values can be so far apart
    // that their difference is infinite.
    return allFinite({s.xMin, s.xMax, s.yMin, s.yMax, s.xMax - s.xMin, s.yMax - s.yMin})
        && s.xMax != s.xMin && s.yMax != s.yMin;
}

bool Plotter::clipToPlotArea(QPainter *painter) const
{
    const QRect r = plotRect();
    if (r.right() < r.left() || r.bottom() < r.top() || !hasDrawableRange())
        return false;
    // The clip leaves out the outermost pixel on each side, so curves do not paint over the frame.
    // It stays set on the painter after the return, and false tells the caller to draw nothing.
    painter->setClipRect(r.adjusted(1, 1, -1, -1), Qt::ReplaceClip);
    return true;
}

int Plotter::linearDecimals(double range)
{
    if (!(range > 0.0) || !std::isfinite(range))
        return 0;
    // Narrow ranges get more decimals: a range of 100 or 10 gives 0, a range of 1 gives 1 and a
    // range of 0.5 gives 2.
    const double decimals = 1.0 - std::floor(std::log10(range));
    return decimals < 1.0 ? 0 : std::min(truncToInt(decimals), kMaxDecimals);
}

QString Plotter::tickLabel(double value, int decimals)
{
    // The L makes the number follow the locale's decimal and group separators.
    return QStringLiteral("%L1").arg(value, 0, 'f', decimals);
}

void Plotter::refreshPixmap()
{
    refreshPixmap(true);
}

void Plotter::refreshPixmap(bool force_update)
{
    // A hidden widget needs no picture, because paintEvent builds a new one once it is shown.
    if (blockUpdates || !isVisible())
        return;
    const qreal ratio = devicePixelRatioF();
    // The picture is sized in device pixels, and the ratio set next lets all drawing go on in
    // widget coordinates, sharp on scaled displays.
    picture = QPixmap(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);

    QPainter painter(&picture);
    painter.setFont(font());
    painter.setPen(QPen(palette().brush(foregroundRole()), 0));
    painter.setBackground(palette().brush(backgroundRole()));
    painter.scale(1.0, 1.0);
    // The grid fills the plot background, so it has to come before the curves.
    drawGrid(&painter);
    drawCurves(&painter);
    painter.end();

    // paintEvent passes false: calling update() from a paint would schedule the next paint without
    // end.
    if (force_update)
        update();
}

void Plotter::zoomIn()
{
    // Moves only to a range already on the stack. Making a new one is the work of
    // mouseReleaseEvent, which appends it and then calls this.
    if (currentRange < rangeStack.size() - 1) {
        ++currentRange;
        zoomInTool->setEnabled(currentRange < rangeStack.size() - 1);
        zoomOutTool->setEnabled(true);
        zoomOutTool->show();
        calculate_margins();
        refreshPixmap(true);
    }
}

void Plotter::zoomOut()
{
    if (currentRange > 0) {
        --currentRange;
        zoomOutTool->setEnabled(currentRange > 0);
        zoomInTool->setEnabled(true);
        zoomInTool->show();
        // The wider range has other labels, whose widths change the margins and with them the plot
        // rectangle.
        calculate_margins();
        refreshPixmap(true);
    }
}

void Plotter::paintEvent(QPaintEvent *)
{
    // Rebuilding at each paint is what makes the settings that are merely stored show up.
    refreshPixmap(false);
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), height()), picture);
    // The band is drawn on the widget and not into the picture, so it leaves no trace there when
    // it moves or ends.
    if (bandActive) {
        painter.setPen(palette().color(QPalette::Light));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(bandRect.normalized().adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Dark);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void Plotter::resizeEvent(QResizeEvent *)
{
    // Keeps the widget square: 800 by 600 becomes 600 by 600. The resize() here leads to another
    // event whose sides are equal, which ends the repetition.
    if (width() != height()) {
        const int side = std::min(width(), height());
        resize(side, side);
    }
    // The 8 is the gap of 5 between the buttons plus 3 at the right edge.
    const int x = width() - (zoomInTool->width() + zoomOutTool->width() + 8);
    zoomInTool->move(x, 3);
    zoomOutTool->move(x + zoomInTool->width() + 5, 3);
}

void Plotter::updateBandRegion()
{
    update();
}

void Plotter::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // A band can begin only inside the plot, though dragging may carry it outside; zoomedTo trims
    // it.
    if (event->button() == Qt::LeftButton && plotRect().contains(pos)) {
        bandActive = true;
        bandRect = QRect(pos, pos);
        updateBandRegion();
        setCursor(Qt::CrossCursor);
    }
}

void Plotter::mouseMoveEvent(QMouseEvent *event)
{
    if (!bandActive)
        return;
    updateBandRegion();
    const QPoint pos = event->position().toPoint();
    // The band is kept square: its side is the smaller signed extent.
    const int w = pos.x() - bandRect.left() + 1;
    const int h = pos.y() - bandRect.top() + 1;
    // With extents of 31 and 21 the side is 21. With -20 and 10 the minimum is -20, so the side is
    // 20, and the signs below decide the direction on each axis.
    const int side = std::abs(std::min(w, h));
    // Setting the width moves only the right edge, so left stays at the pressed point while the
    // band turns to either side of it.
    bandRect.setWidth(w < 0 ? -side : side);
    bandRect.setHeight(h < 0 ? -side : side);
    updateBandRegion();
}

void Plotter::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !bandActive)
        return;
    bandActive = false;
    updateBandRegion();
    unsetCursor();

    // A band dragged left or up has negative extents and must be turned round before its size is
    // tested.
    QRect band = bandRect.normalized();
    if (band.width() < kMinimumBandSide || band.height() < kMinimumBandSide)
        return;
    // Goes from widget coordinates to the plot-area coordinates that zoomedTo expects.
    band.translate(-leftMargin, -topMargin);
    const int plotWidth = width() - leftMargin - rightMargin;
    const int plotHeight = height() - topMargin - bottomMargin;
    const std::optional<PlotSettings> zoomed =
        rangeStack[currentRange].zoomedTo(band, plotWidth, plotHeight);
    if (!zoomed)
        return;
    // Ranges deeper than the current one belong to an earlier zoom and are dropped, so the new
    // range comes directly after the one it was cut from.
    rangeStack.resize(currentRange + 1);
    rangeStack.append(*zoomed);
    zoomIn();
}

void Plotter::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    const bool horizontal = std::abs(delta.x()) > std::abs(delta.y());
    // Integer division turns 120 units into one tick and anything smaller into 0. The sign is
    // kept, so positive angles move towards higher values.
    const int ticks =
        ((horizontal ? delta.x() : delta.y()) / kWheelUnitsPerDegree) / kWheelDegreesPerStep;
    // The current stack entry is changed in place, so a scrolled position is still there after
    // zooming out and in again.
    if (horizontal)
        rangeStack[currentRange].scroll(ticks, 0);
    else
        rangeStack[currentRange].scroll(0, ticks);
    refreshPixmap(true);
    event->accept();
}

void Plotter::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
        zoomIn();
        break;
    case Qt::Key_Minus:
        zoomOut();
        break;
    case Qt::Key_Left:
        rangeStack[currentRange].scroll(-1, 0);
        refreshPixmap(true);
        break;
    case Qt::Key_Right:
        rangeStack[currentRange].scroll(+1, 0);
        refreshPixmap(true);
        break;
    case Qt::Key_Down:
        rangeStack[currentRange].scroll(0, -1);
        refreshPixmap(true);
        break;
    case Qt::Key_Up:
        rangeStack[currentRange].scroll(0, +1);
        refreshPixmap(true);
        break;
    default:
        // Keys not used here go to the base class, which lets the parent see them.
        QWidget::keyPressEvent(event);
    }
}

void Plotter::calculate_margins()
{
    if (rangeStack.isEmpty())
        return;
    const QFontMetrics metrics(font());
    halfCharWidth = metrics.horizontalAdvance(QLatin1Char('O')) / 2;
    // Leaves room for the zoom buttons, which sit 3 pixels below the top edge.
    topMargin = zoomInTool->height() + 4;
    leftMargin = 5;
    rightMargin = 3;
    if (showYAxisLabel)
        leftMargin = metrics.height() + 5;
    if (showUnitLabels) {
        const PlotSettings &s = rangeStack[currentRange];
        int yDecimals = 0;
        // Linear labels take their decimals from the span. On a logarithmic axis the lower limit
        // is an exponent, so -3 asks for 3 decimals.
        if (!logYAxis)
            yDecimals = linearDecimals(s.yMax - s.yMin);
        else if (s.yLimitMin < 1.0)
            yDecimals = std::min(truncToInt(-s.yLimitMin), kMaxDecimals);
        // Only the labels at the two ends are measured, and the wider one sets the margin.
        const int w = std::max({0, metrics.horizontalAdvance(tickLabel(s.yMin, yDecimals)),
                                metrics.horizontalAdvance(tickLabel(s.yMax, yDecimals))});
        leftMargin += w + 2 * halfCharWidth;
        const int xDecimals = linearDecimals(s.xMax - s.xMin);
        const int wx = std::max({0, metrics.horizontalAdvance(tickLabel(s.xMin, xDecimals)),
                                 metrics.horizontalAdvance(tickLabel(s.xMax, xDecimals))});
        // The last x label is centred on the right edge, so half of it hangs over.
        rightMargin += wx / 2;
    }
    if (showYGradient)
        leftMargin += 10;
    bottomMargin = 5;
    if (showXAxisLabel)
        bottomMargin = metrics.height() + 5;
    if (showUnitLabels)
        bottomMargin += metrics.height();
    if (showXGradient)
        bottomMargin += 10;
}

void Plotter::drawGrid(QPainter *painter)
{
    const QRect r = plotRect();
    if (rangeStack.isEmpty() || r.right() < r.left() || r.bottom() < r.top())
        return;
    painter->fillRect(r, backgroundColor);

    const PlotSettings &s = rangeStack[currentRange];
    const QPen gridPen(QColor(50, 50, 50));
    const QPen tickPen(QColor(0, 0, 0));
    const int xDecimals = linearDecimals(s.xMax - s.xMin);
    const int yDecimals = linearDecimals(s.yMax - s.yMin);
    const QFontMetrics metrics = painter->fontMetrics();
    const int fontHeight = metrics.height();

    if (showYGradient) {
        const double high = DataToDrawPoint(0.0, s.yLimitMax, r).y();
        const double low = DataToDrawPoint(0.0, s.yLimitMin, r).y();
        if (allFinite({high, low})) {
            QLinearGradient gradient(0.0, high, 0.0, low);
            gradient.setColorAt(0.0, gradientHighColor);
            gradient.setColorAt(1.0, gradientLowColor);
            painter->fillRect(
                QRect(QPoint(leftMargin - 12, r.top()), QPoint(leftMargin - 2, r.bottom())),
                gradient);
        }
    }
    if (showXGradient) {
        // The gradient's ends are the full limits, which lie outside the plot when zoomed in, so
        // the strip shows just the colours of the visible stretch.
        const double low = DataToDrawPoint(s.xLimitMin, 0.0, r).x();
        const double high = DataToDrawPoint(s.xLimitMax, 0.0, r).x();
        if (allFinite({high, low})) {
            QLinearGradient gradient(low, 0.0, high, 0.0);
            gradient.setColorAt(0.0, gradientLowColor);
            gradient.setColorAt(1.0, gradientHighColor);
            painter->fillRect(
                QRect(QPoint(r.left(), r.bottom() + 2), QPoint(r.right(), r.bottom() + 12)),
                gradient);
        }
    }

    // The tick count is a divisor below, so an axis without ticks gets no lines or labels.
    if (s.xTicks > 0) {
        for (int i = 0; i <= s.xTicks; ++i) {
            const int x = tickPosition(r.left(), r.right(), i, s.xTicks);
            painter->setPen(gridPen);
            painter->drawLine(x, r.top(), x, r.bottom());
            painter->setPen(tickPen);
            painter->drawLine(x, r.bottom(), x, r.bottom() + kTickLength);
        }
        if (showUnitLabels) {
            painter->setPen(gridPen);
            QStringList labels;
            int widest = 0;
            for (int i = 0; i <= s.xTicks; ++i) {
                labels << tickLabel(labelValue(s.xMin + i * (s.xMax - s.xMin) / s.xTicks),
                                    xDecimals);
                widest = std::max(widest, metrics.horizontalAdvance(labels.last()));
            }
            // When the labels would touch, every second one is left out.
            const bool crowded = 1.2 * widest > (r.right() - r.left()) / s.xTicks;
            // In a plot 250 wide with 10 ticks each label has 25 pixels. Labels 24 wide need 28.8
            // with their spacing, so the odd ones are skipped and the first stays.
            for (int i = 0; i <= s.xTicks; ++i) {
                if (crowded && i % 2 != 0)
                    continue;
                const int x = tickPosition(r.left(), r.right(), i, s.xTicks);
                painter->drawText(QRect(x - 50, r.bottom() + 6, 100, fontHeight),
                                  Qt::AlignHCenter | Qt::AlignTop, labels[i]);
            }
        }
    }

    painter->setPen(tickPen);
    if (showXAxisLabel)
        painter->drawText(QRect(QPoint(leftMargin, height() - fontHeight),
                                QPoint(width() - 1 - rightMargin, height() - 1)),
                          Qt::AlignHCenter | Qt::AlignTop, xAxisLabel);
    if (showGraphLabel)
        painter->drawText(QRect(QPoint(0, 0), QPoint(width() - 1, topMargin - 1)),
                          Qt::AlignHCenter | Qt::AlignTop, graphLabel);

    if (!logYAxis) {
        if (s.yTicks > 0) {
            for (int i = 0; i <= s.yTicks; ++i) {
                // Runs from bottom to top so that tick 0 belongs to yMin.
                const int y = tickPosition(r.bottom(), r.top(), i, s.yTicks);
                painter->setPen(gridPen);
                painter->drawLine(r.left(), y, r.right(), y);
                painter->setPen(tickPen);
                painter->drawLine(r.left() - kTickLength, y, r.left(), y);
                if (showUnitLabels) {
                    const double value = labelValue(s.yMin + i * (s.yMax - s.yMin) / s.yTicks);
                    painter->drawText(QRect(halfCharWidth, y - fontHeight / 2,
                                            leftMargin - 2 * halfCharWidth - 5, fontHeight),
                                      Qt::AlignRight | Qt::AlignVCenter,
                                      tickLabel(value, yDecimals));
                }
            }
        }
    } else {
        drawLogYRows(painter, r, gridPen, tickPen);
    }

    painter->setPen(tickPen);
    if (showYAxisLabel) {
        const int plotHeight = height() - topMargin - bottomMargin;
        // The label is drawn in a turned coordinate system with its origin at the plot's middle
        // row, reading upwards. Without restoring, the frame drawn afterwards would be turned too.
        painter->save();
        painter->translate(0, topMargin + plotHeight / 2);
        painter->rotate(-90.0);
        painter->drawText(QRect(-(height() / 2), 0, height(), fontHeight),
                          Qt::AlignHCenter | Qt::AlignTop, yAxisLabel);
        painter->restore();
    }

    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r.adjusted(0, 0, -1, -1));
}

// Draws the rows of a logarithmic axis, whose limits and range are exponents of ten: in each
// decade one row for each multiple from 1 to 9, which crowd together towards the next decade.
void Plotter::drawLogYRows(QPainter *painter, const QRect &r, const QPen &gridPen,
                           const QPen &tickPen)
{
    const PlotSettings &s = rangeStack[currentRange];
    const double span = s.yMax - s.yMin;
    // Written as a negated comparison so that a NaN limit also ends here.
    if (!(s.yLimitMax >= s.yLimitMin) || !allFinite({s.yLimitMin, s.yLimitMax, span}) || span == 0.0
        || s.yLimitMax - s.yLimitMin > kMaxDecades)
        return;
    const int fontHeight = painter->fontMetrics().height();
    const double plotHeight = r.bottom() - r.top();
    // Row of a log10 value; the decades themselves are exact because the row of
    // k × 10^p is taken at p + log10(k).
    const auto rowOf = [&](double logValue) {
        // With exponents 0 to 2 over 200 rows, the value 2 has logarithm 0.301 and lies about 30
        // rows above the bottom.
        return r.bottom() - (logValue - s.yMin) * plotHeight / span;
    };
    const auto inside = [&](double y) { return r.top() <= y && y <= r.bottom(); };
    const auto drawLabel = [&](double y, double value, int decimals) {
        painter->drawText(QRect(halfCharWidth, truncToInt(y - fontHeight / 2),
                                leftMargin - 2 * halfCharWidth - 5, fontHeight),
                          Qt::AlignRight | Qt::AlignVCenter, tickLabel(value, decimals));
    };
    const auto decimalsOf = [](double decade) {
        // The argument is an exponent: -2 gives two decimals, enough for 0.01, and whole decades
        // from 1 upwards need none.
        return decade < 1.0 ? std::min(truncToInt(-decade), kMaxDecimals) : 0;
    };

    // Counting decades in integers keeps a huge first decade (where p + 1 == p)
    // from looping for ever.
    const int decades = truncToInt(std::floor(s.yLimitMax - s.yLimitMin)) + 1;
    int decadeLabels = 0;
    // Walks the full limits, not the zoomed range. Limits 0 to 2 give three decades; the last
    // contributes only its first row, as the others lie above the plot and fail the inside test.
    for (int n = 0; n < decades; ++n) {
        const double p = s.yLimitMin + n;
        for (int k = 1; k <= 9; ++k) {
            const double y = rowOf(p + std::log10(double(k)));
            if (inside(y)) {
                const int row = truncToInt(y);
                painter->setPen(gridPen);
                painter->drawLine(r.left(), row, r.right(), row);
                painter->setPen(tickPen);
                painter->drawLine(r.left() - kTickLength, row, r.left(), row);
            }
        }
        painter->setPen(tickPen);
        if (showUnitLabels && inside(rowOf(p))) {
            drawLabel(rowOf(p), std::pow(10.0, p), decimalsOf(p));
            ++decadeLabels;
        }
    }
    // With fewer than two decade labels the multiples are labelled too.
    if (showUnitLabels && decadeLabels < 2) {
        painter->setPen(tickPen);
        // In a view of exponents 0.2 to 0.9 no decade is visible, and this pass labels 2 to 7, so
        // the axis can still be read.
        for (int n = 0; n < decades; ++n) {
            const double p = s.yLimitMin + n;
            const double decade = std::pow(10.0, p);
            for (int k = 2; k <= 9; ++k) {
                const double y = rowOf(p + std::log10(double(k)));
                if (inside(y))
                    drawLabel(y, k * decade, decimalsOf(p));
            }
        }
    }
}

void Plotter::drawCurves(QPainter *painter)
{
    if (!clipToPlotArea(painter))
        return;
    static const Qt::GlobalColor kCurveColours[6] = {Qt::red,  Qt::green,   Qt::blue,
                                                     Qt::cyan, Qt::magenta, Qt::yellow};
    const QRect r = plotRect();
    for (auto it = curves.cbegin(); it != curves.cend(); ++it) {
        QPolygonF polyline;
        polyline.reserve(it.value().size());
        // The linear mapping is used whatever the axis, so on a logarithmic axis the points must
        // already hold exponents as y.
        for (const QPointF &point : it.value())
            polyline << linearDataToDrawPoint(point.x(), point.y(), r);
        // Colours repeat after six ids: 7 is green like 1. The unsigned cast keeps a negative id
        // from giving a negative index.
        painter->setPen(QColor(kCurveColours[unsigned(it.key()) % 6]));
        painter->drawPolyline(polyline);
    }
}
