/*
 * Checks a plotting widget at two levels. The range arithmetic (rounding an axis, panning, turning
 * a dragged band into ranges) is tested on plain PlotSettings values from tables. The widget tests
 * then render a plot and compare pixels, or send mouse, key and wheel input and read the zoom
 * stack back. Pixel positions are derived from plotRect(), so a test fixes settings, labels and
 * size before it asks for that rectangle. The font and the locale are set once before the first
 * test, since label widths decide the margins.
 */
#include "graph_test_support.h"
#include "ui/calibration/plotter.h"

#include <QFontMetrics>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <limits>
#include <optional>

using namespace graphtest;

// addColumn and QFETCH carry table values through Qt's meta-type system. The declarations must
// stand at global scope and before the first use of these types in a table.
Q_DECLARE_METATYPE(PlotSettings)
Q_DECLARE_METATYPE(std::optional<PlotSettings>)

namespace {

// The tests use square sizes because the plot makes itself square on a resize; a square window
// keeps the size that was asked for.
constexpr int kSide = 400;
const QColor kGridColour(50, 50, 50);

// The limits are set equal to the ranges, which leaves no room to pan. Tests that need room widen
// the limits afterwards.
PlotSettings settings(double xMin, double xMax, int xTicks, double yMin, double yMax, int yTicks)
{
    PlotSettings s;
    s.xMin = xMin;
    s.xMax = xMax;
    s.xTicks = xTicks;
    s.yMin = yMin;
    s.yMax = yMax;
    s.yTicks = yTicks;
    s.xLimitMin = xMin;
    s.xLimitMax = xMax;
    s.yLimitMin = yMin;
    s.yLimitMax = yMax;
    return s;
}

// Compares ranges and tick counts; limits only when asked.
bool sameRanges(const PlotSettings &a, const PlotSettings &b, bool withLimits = false)
{
    // Ranges come from multiplying steps, so they may differ in the last digits. A NaN on either
    // side makes the comparison false.
    const auto close = [](double p, double q) { return std::abs(p - q) <= 1e-9; };
    bool same = close(a.xMin, b.xMin) && close(a.xMax, b.xMax) && a.xTicks == b.xTicks
        && close(a.yMin, b.yMin) && close(a.yMax, b.yMax) && a.yTicks == b.yTicks;
    if (withLimits)
        same = same && close(a.xLimitMin, b.xLimitMin) && close(a.xLimitMax, b.xLimitMax)
            && close(a.yLimitMin, b.yLimitMin) && close(a.yLimitMax, b.yLimitMax);
    return same;
}

// Text for failure messages. It leaves out the limits, so a row that fails only on those shows
// ranges that look right.
QString text(const PlotSettings &s)
{
    return QStringLiteral("x %1..%2 /%3, y %4..%5 /%6")
        .arg(s.xMin)
        .arg(s.xMax)
        .arg(s.xTicks)
        .arg(s.yMin)
        .arg(s.yMax)
        .arg(s.yTicks);
}

// A plot that exposes the logarithmic axis, which only subclasses may set.
class LogPlot : public Plotter
{
public:
    // The axis type is fixed before settings are given. With a logarithmic axis yMin and yMax are
    // powers of ten, so -3 to -1 means 0.001 to 0.1, while curve points and DataToDrawPoint still
    // take plain values.
    explicit LogPlot(bool logarithmic) { logYAxis = logarithmic; }
};

// Pixels outside the plot area that are not white, leaving out the grid's
// tick marks (they are checked elsewhere).
QRegion marginInk(const QImage &image, const Plotter &plot)
{
    const QRect r = plot.plotRect();
    const PlotSettings &s = plot.plotSettings();
    QRegion ticks;
    // The count is tested in the loop condition, so with zero or negative intervals the body, and
    // its division, never runs.
    for (int i = 0; i <= s.xTicks && s.xTicks > 0; ++i) {
        // Multiplying before dividing spreads the rounding over the intervals. With a span of 391
        // and 5 intervals the last tick lands on 391, where five steps of 78 would stop at 390.
        // The grid tests use the same formula; a different rounding would count tick pixels as
        // ink.
        const int x = r.left() + ((r.right() - r.left()) * i) / s.xTicks;
        ticks += QRect(QPoint(x, r.bottom()), QPoint(x, r.bottom() + 5));
    }
    for (int i = 0; i <= s.yTicks && s.yTicks > 0; ++i) {
        // Ticks are counted upward from the bottom, so the difference is negative and the division
        // rounds toward the bottom.
        const int y = r.bottom() + ((r.top() - r.bottom()) * i) / s.yTicks;
        ticks += QRect(QPoint(r.left() - 5, y), QPoint(r.left(), y));
    }
    QRegion ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!r.contains(x, y) && !ticks.contains(QPoint(x, y)) && isInk(image.pixel(x, y)))
                ink += QRect(x, y, 1, 1);
    return ink;
}

} // namespace

class TestPlotter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void adjustAxis_data();
    void adjustAxis();
    void scroll_data();
    void scroll();
    void bandToRange_data();
    void bandToRange();
    void decimals_data();
    void decimals();

    void freshPlot();
    void setPlotSettingsTakesLimitsFromRanges();
    void margins_data();
    void margins();
    void gridLinesAndFrame();
    void gradientBars();
    void captionsStayInTheirBoxes_data();
    void captionsStayInTheirBoxes();
    void crowdedXLabels_data();
    void crowdedXLabels();
    void logarithmicRows_data();
    void logarithmicRows();
    void curveColoursById();
    void whiteBackground();
    void degenerateSettingsDrawSafely_data();
    void degenerateSettingsDrawSafely();

    void rubberBandZooms();
    void smallBandDoesNotZoom();
    void zoomStack();
    void keysPanAndZoom();
    void wheelPans_data();
    void wheelPans();
    void resizeMakesSquare();
};

// Qt Test calls this slot once before the others, and a skip here skips the whole class.
void TestPlotter::initTestCase()
{
    if (!pinFont())
        QSKIP("The DejaVu Sans font (fonts-dejavu-core) is not installed; the pictures need it");
    // The C locale writes a decimal point and no group separators, so labels and their widths do
    // not depend on the machine's language.
    QLocale::setDefault(QLocale::c());
}

// Both ends move outward to a multiple of a round step, and the tick count is the number of steps
// between them. For 3 to 97 the step is 20, giving 0 to 100 in 5 steps; for 0.25 to 0.3475 it is
// 0.02, giving 0.24 to 0.36 in 6.
void TestPlotter::adjustAxis_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("expectedMin");
    QTest::addColumn<double>("expectedMax");
    QTest::addColumn<int>("expectedTicks");

    QTest::newRow("unit range stays") << 0.0 << 1.0 << 0.0 << 1.0 << 5;
    QTest::newRow("rounded outward to 0.02") << 0.25 << 0.3475 << 0.24 << 0.36 << 6;
    QTest::newRow("step of 20") << 3.0 << 97.0 << 0.0 << 100.0 << 5;
    // The lower end must be rounded down and not toward zero: -7 becomes -8, where cutting off
    // would give -6 and lose part of the range. From -8 to 14 there are 11 steps of 2.
    QTest::newRow("across zero, step 2") << -7.0 << 13.0 << -8.0 << 14.0 << 11;
    QTest::newRow("step of 50 for 0..256") << 0.0 << 256.0 << 0.0 << 300.0 << 6;
    QTest::newRow("at least four intervals") << 12.0 << 13.0 << 12.0 << 13.0 << 5;
    // A zero width has no usable step. The ends must come back as 0 and not as NaN, which would
    // fail the test because comparisons with NaN are false.
    QTest::newRow("zero width keeps four") << 0.0 << 0.0 << 0.0 << 0.0 << 4;
}

void TestPlotter::adjustAxis()
{
    QFETCH(double, min);
    QFETCH(double, max);
    int ticks = 0;
    // The call rewrites its arguments in place, which is why the expected values are fetched
    // separately.
    PlotSettings::adjustAxis(min, max, ticks);
    QFETCH(double, expectedMin);
    QFETCH(double, expectedMax);
    QFETCH(int, expectedTicks);
    QVERIFY2(std::abs(min - expectedMin) < 1e-12, qPrintable(QString::number(min, 'g', 17)));
    QVERIFY2(std::abs(max - expectedMax) < 1e-12, qPrintable(QString::number(max, 'g', 17)));
    QCOMPARE(ticks, expectedTicks);
}

// One step is the width of the range divided by its intervals, here 0.5 / 4 = 0.125. These
// fractions are exact in binary, so a move that ends precisely on a limit is not upset by
// rounding.
void TestPlotter::scroll_data()
{
    QTest::addColumn<PlotSettings>("start");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<PlotSettings>("expected");

    // A zoomed entry 0.125..0.625 (step 0.125) inside the full range 0..1.
    PlotSettings zoomed = settings(0.125, 0.625, 4, 0.25, 0.75, 4);
    zoomed.xLimitMin = zoomed.yLimitMin = 0.0;
    zoomed.xLimitMax = zoomed.yLimitMax = 1.0;
    // Copies the zoomed entry with new ranges, so the limits and tick counts are expected to stay
    // as they were.
    const auto moved = [&](double x0, double x1, double y0, double y1) {
        PlotSettings s = zoomed;
        s.xMin = x0;
        s.xMax = x1;
        s.yMin = y0;
        s.yMax = y1;
        return s;
    };
    const PlotSettings full = settings(0.0, 1.0, 5, 0.0, 1.0, 5);

    QTest::newRow("full range refuses right") << full << 1 << 0 << full;
    QTest::newRow("full range refuses up") << full << 0 << 1 << full;
    QTest::newRow("one step right") << zoomed << 1 << 0 << moved(0.25, 0.75, 0.25, 0.75);
    QTest::newRow("to the left limit") << zoomed << -1 << 0 << moved(0.0, 0.5, 0.25, 0.75);
    // Two steps left would begin at 0.125 - 0.25 = -0.125, below the limit of 0. The whole move is
    // refused; it is not shortened to reach the limit, which one step would do.
    QTest::newRow("past the left limit") << zoomed << -2 << 0 << zoomed;
    QTest::newRow("three steps right to the limit")
        << zoomed << 3 << 0 << moved(0.5, 1.0, 0.25, 0.75);
    QTest::newRow("up and down") << zoomed << 0 << 2 << moved(0.125, 0.625, 0.5, 1.0);
    // Each axis is judged by itself: x would pass its limit and stays, while y goes from 0.25 down
    // to exactly 0.
    QTest::newRow("x refused, y moves") << zoomed << -2 << -2 << moved(0.125, 0.625, 0.0, 0.5);
    // Without a positive number of intervals a step has no length, so neither axis may move.
    PlotSettings noTicks = zoomed;
    noTicks.xTicks = 0;
    noTicks.yTicks = -3;
    QTest::newRow("no intervals: nothing moves") << noTicks << 1 << 1 << noTicks;
}

void TestPlotter::scroll()
{
    QFETCH(PlotSettings, start);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(PlotSettings, expected);
    start.scroll(dx, dy);
    QVERIFY2(sameRanges(start, expected, true), qPrintable(text(start)));
}

void TestPlotter::bandToRange_data()
{
    QTest::addColumn<PlotSettings>("current");
    QTest::addColumn<QRect>("band");
    QTest::addColumn<QSize>("plotSize");
    QTest::addColumn<std::optional<PlotSettings>>("expected");

    const PlotSettings unit = settings(0.0, 1.0, 5, 0.0, 1.0, 5);
    // The band is cut to a 40-pixel square, columns and rows 100 to 139. In x that is 100 / 400 =
    // 0.25 to 139 / 400 = 0.3475, rounded outward to 0.24 to 0.36. Rows count downward, so y runs
    // from 1 - 0.3475 = 0.6525 to 0.75, rounded to 0.64 to 0.76.
    QTest::newRow("square of the shorter side, rounded outward")
        << unit << QRect(100, 100, 40, 80) << QSize(400, 400)
        << std::optional(settings(0.24, 0.36, 6, 0.64, 0.76, 6));
    // The order matters: the band is clipped first and made square afterwards. Columns 380 to 399
    // leave 20 pixels, so only rows 10 to 29 count, giving y from 0.9275 to 0.975 and, rounded,
    // 0.92 to 0.98. Squaring first would take in 60 rows.
    QTest::newRow("clipped at the right edge")
        << unit << QRect(380, 10, 60, 60) << QSize(400, 400)
        << std::optional(settings(0.95, 1.0, 5, 0.92, 0.98, 6));
    PlotSettings limited = settings(0.0, 256.0, 8, 0.0, 4.0, 10);
    limited.xLimitMax = 512.0;
    PlotSettings zoomedLimited = settings(60.0, 95.0, 7, 2.3, 3.0, 7);
    zoomedLimited.xLimitMax = 512.0;
    zoomedLimited.yLimitMax = 4.0;
    // The 32-pixel square covers columns 64 to 95, which a step of 5 widens to 60 to 95. Rows 50
    // to 81 are y from 2.38 to 3.0, widened to 2.3 to 3.0.
    QTest::newRow("limits are kept")
        << limited << QRect(64, 50, 32, 50) << QSize(256, 200) << std::optional(zoomedLimited);
    // A width of 0 would be a divisor, so no range is returned.
    QTest::newRow("no plot area") << unit << QRect(0, 0, 10, 10) << QSize(0, 400)
                                  << std::optional<PlotSettings>();
}

void TestPlotter::bandToRange()
{
    QFETCH(PlotSettings, current);
    QFETCH(QRect, band);
    QFETCH(QSize, plotSize);
    QFETCH(std::optional<PlotSettings>, expected);
    const std::optional<PlotSettings> zoomed =
        current.zoomedTo(band, plotSize.width(), plotSize.height());
    // QCOMPARE leaves the function on a mismatch, so past this line *expected may be read whenever
    // zoomed holds a value.
    QCOMPARE(zoomed.has_value(), expected.has_value());
    if (zoomed) {
        QVERIFY2(sameRanges(*zoomed, *expected), qPrintable(text(*zoomed)));
        QCOMPARE(zoomed->xLimitMin, current.xLimitMin);
        QCOMPARE(zoomed->xLimitMax, current.xLimitMax);
        QCOMPARE(zoomed->yLimitMin, current.yLimitMin);
        QCOMPARE(zoomed->yLimitMax, current.yLimitMax);
    }
}

// The decimals grow as the range shrinks: none from 10 upward, one from 1 to just under 10, two
// for 0.9, three for 0.05. Ranges that have no logarithm to go by, such as zero, negative or
// infinite ones, get none.
void TestPlotter::decimals_data()
{
    QTest::addColumn<double>("range");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");

    QTest::newRow("0..1") << 1.0 << 1 << 0.2 << "0.2";
    QTest::newRow("0..256") << 256.0 << 0 << 128.0 << "128";
    QTest::newRow("0..0.9") << 0.9 << 2 << 0.1 << "0.10";
    QTest::newRow("0..0.05") << 0.05 << 3 << 0.01 << "0.010";
    QTest::newRow("just under ten") << 9.99 << 1 << 5.0 << "5.0";
    QTest::newRow("ten") << 10.0 << 0 << 5.0 << "5";
    QTest::newRow("grouped thousands") << 4000.0 << 0 << 2000.0 << "2,000";
    QTest::newRow("empty range") << 0.0 << 0 << 1.0 << "1";
    QTest::newRow("reversed range") << -1.0 << 0 << 1.0 << "1";
    QTest::newRow("infinite range") << std::numeric_limits<double>::infinity() << 0 << 1.0 << "1";
}

void TestPlotter::decimals()
{
    QFETCH(double, range);
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(Plotter::linearDecimals(range), decimals);
    // Labels follow the default locale at the moment of the call. US English is needed for the
    // grouped "2,000" in the table, German shows the decimal comma, and the C locale is put back
    // because later tests measure labels such as "0.0".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(Plotter::tickLabel(value, decimals), label);
    QLocale::setDefault(QLocale::German);
    QCOMPARE(Plotter::tickLabel(1.5, 1), QStringLiteral("1,5"));
    QLocale::setDefault(QLocale::c());
}

void TestPlotter::freshPlot()
{
    Plotter plot;
    QVERIFY(show(plot, kSide));
    QVERIFY(sameRanges(plot.plotSettings(), settings(0.0, 1.0, 5, 0.0, 1.0, 5), true));
    QCOMPARE(plot.zoomLevelCount(), 1);
    QVERIFY(!plot.zoomInButton()->isEnabled());
    QVERIFY(!plot.zoomOutButton()->isEnabled());
    QVERIFY(!plot.zoomInButton()->icon().isNull());
    QVERIFY(!plot.zoomOutButton()->icon().isNull());
    QCOMPARE(plot.font().pointSize(), 9);

    const QImage image = renderWidget(plot);
    const QRect r = plot.plotRect();
    // Black plot area (away from the grid lines) on white.
    const QPoint inCell(r.left() + (r.right() - r.left()) / 10,
                        r.top() + (r.bottom() - r.top()) / 10);
    // The grid divides the plot into fifths, so a tenth of the way in is the middle of a cell,
    // clear of the lines. Comparing descriptions makes a failure print readable colours.
    QCOMPARE(describe(image.pixel(inCell)), describe(qRgb(0, 0, 0)));
    QCOMPARE(describe(image.pixel(r.left() - 8, r.top() + 3)), describe(qRgb(255, 255, 255)));
    savePng(plot, QStringLiteral("plotter"));
}

// The limits passed in are replaced by the ranges: -100 becomes -2 and 100 becomes 20. New
// settings therefore always start as a full range with no room to pan, and room appears only after
// a zoom.
void TestPlotter::setPlotSettingsTakesLimitsFromRanges()
{
    Plotter plot;
    PlotSettings given = settings(-2.0, 2.0, 4, 10.0, 20.0, 10);
    given.xLimitMin = -100.0;
    given.yLimitMax = 100.0;
    plot.setPlotSettings(given);
    QVERIFY(sameRanges(plot.plotSettings(), settings(-2.0, 2.0, 4, 10.0, 20.0, 10), true));
    QCOMPARE(plot.zoomLevel(), 0);
}

void TestPlotter::margins_data()
{
    QTest::addColumn<bool>("unitLabels");
    QTest::addColumn<bool>("yCaption");
    QTest::addColumn<bool>("xCaption");
    QTest::addColumn<bool>("gradients");

    QTest::newRow("bare") << false << false << false << false;
    QTest::newRow("captions") << false << true << true << false;
    QTest::newRow("gradients") << false << false << false << true;
    QTest::newRow("everything") << true << true << true << true;
}

// Adds up the margins part by part from the font in use and compares them with the plot rectangle.
// The plot is never shown; resizing it is enough, because the rectangle follows from the size.
void TestPlotter::margins()
{
    QFETCH(bool, unitLabels);
    QFETCH(bool, yCaption);
    QFETCH(bool, xCaption);
    QFETCH(bool, gradients);
    Plotter plot;
    plot.setPlotSettings(settings(0.0, 256.0, 8, 0.0, 4.0, 10));
    plot.SetShowUnitLabels(unitLabels);
    plot.SetShowYAxisLabel(yCaption);
    plot.SetShowXAxisLabel(xCaption);
    plot.SetShowXGradient(gradients);
    plot.SetShowYGradient(gradients);
    plot.resize(kSide, kSide);

    const QFontMetrics fm(plot.font());
    // Half the width of an "O" is the spacing on each side of the y labels.
    const int half = fm.horizontalAdvance(QLatin1Char('O')) / 2;
    int left = yCaption ? fm.height() + 5 : 5;
    int right = 3;
    int bottom = xCaption ? fm.height() + 5 : 5;
    if (unitLabels) {
        // y labels "0.0" and "4.0", x labels "0" and "256".
        left += std::max(fm.horizontalAdvance("0.0"), fm.horizontalAdvance("4.0")) + 2 * half;
        // The last x label is centred on the right edge of the plot, so half of it sticks out.
        right += fm.horizontalAdvance("256") / 2;
        bottom += fm.height();
    }
    if (gradients) {
        left += 10;
        bottom += 10;
    }
    // The top margin comes from the zoom buttons and not from the labels, so it is the same in the
    // four rows.
    const int top = plot.zoomInButton()->height() + 4;
    // Built from two corner points, the rectangle includes both, hence the - 1. In the "bare" row
    // it spans columns 5 to 396 and ends at row 394.
    QCOMPARE(plot.plotRect(),
             QRect(QPoint(left, top), QPoint(kSide - 1 - right, kSide - 1 - bottom)));
    QCOMPARE(plot.sizeHint(), QSize(6 * (left + right), 4 * (top + bottom)));
    QCOMPARE(plot.minimumSizeHint(), QSize(3 * (left + right), 2 * (top + bottom)));
}

void TestPlotter::gridLinesAndFrame()
{
    Plotter plot;
    plot.setPlotSettings(settings(0.0, 1.0, 5, 0.0, 1.0, 4));
    QVERIFY(show(plot, kSide));
    const QImage image = renderWidget(plot);
    const QRect r = plot.plotRect();
    const int midY = r.top() + (r.bottom() - r.top()) / 8; // between two horizontal lines
    // Runs one past the interval count, because n intervals have n + 1 lines.
    for (int i = 0; i <= 5; ++i) {
        const int x = r.left() + ((r.right() - r.left()) * i) / 5;
        // The frame covers the outermost lines.
        const QColor line = (i == 0 || i == 5) ? QColor(0, 0, 0) : kGridColour;
        QVERIFY2(near(image.pixel(x, midY), line, 0), qPrintable(QString("x line %1").arg(i)));
        // The tick reaches five pixels below the plot, and the next check makes sure that nothing
        // is drawn below the label row.
        QVERIFY(near(image.pixel(x, r.bottom() + 5), Qt::black, 0));
        QVERIFY(
            near(image.pixel(x, r.bottom() + 6 + plot.fontMetrics().height() + 2), Qt::white, 0));
        // The pixel beside a line must be black again, so a line is one pixel wide. For the last
        // line that pixel is already outside the plot, so it is let off.
        QVERIFY(near(image.pixel(x + 1, midY), Qt::black, 0) || i == 5);
    }
    const int midX = r.left() + (r.right() - r.left()) / 10;
    for (int i = 0; i <= 4; ++i) {
        const int y = r.bottom() + ((r.top() - r.bottom()) * i) / 4;
        const QColor line = (i == 0 || i == 4) ? QColor(0, 0, 0) : kGridColour;
        QVERIFY2(near(image.pixel(midX, y), line, 0), qPrintable(QString("y line %1").arg(i)));
        QVERIFY(near(image.pixel(r.left() - 5, y), Qt::black, 0));
    }
    // Just outside the frame is white.
    QVERIFY(near(image.pixel(r.right() + 1, midY), Qt::white, 0));
    QVERIFY(near(image.pixel(midX, r.top() - 1), Qt::white, 0));
}

void TestPlotter::gradientBars()
{
    Plotter plot;
    plot.setPlotSettings(settings(0.0, 1.0, 5, 0.0, 1.0, 5));
    // The owners hide the tick labels when they show the bars.
    plot.SetShowUnitLabels(false);
    plot.SetShowXGradient(true);
    plot.SetShowYGradient(true);
    // The first colour belongs to the low end of the axes and the second to the high end.
    plot.SetGradientColor(QColor(0, 0, 255), QColor(255, 0, 0));
    QVERIFY(show(plot, kSide));
    const QImage image = renderWidget(plot);
    const QRect r = plot.plotRect();

    // Upright bar 2 to 12 pixels left of the plot: red at the top, blue at the bottom.
    const int barX = r.left() - 7;
    QVERIFY(near(image.pixel(barX, r.top()), QColor(255, 0, 0), 3));
    QVERIFY(near(image.pixel(barX, r.bottom()), QColor(0, 0, 255), 3));
    // Going down, red may only fall and blue only rise. One unit of slack allows for rounding
    // between neighbouring rows.
    for (int y = r.top() + 1; y <= r.bottom(); ++y) {
        QVERIFY2(qRed(image.pixel(barX, y)) <= qRed(image.pixel(barX, y - 1)) + 1,
                 qPrintable(QString::number(y)));
        QVERIFY(qBlue(image.pixel(barX, y)) + 1 >= qBlue(image.pixel(barX, y - 1)));
    }
    // A tenth of the height lies between two ticks. On a tick's row the mark would colour the gap
    // between bar and plot, which has to be white here.
    const int clearRow = r.top() + r.height() / 10;
    // The four checks fix both edges of the bar: white at 13 pixels from the plot, colour from 12
    // to 2, white again at 1.
    QVERIFY(near(image.pixel(r.left() - 13, clearRow), Qt::white, 0));
    QVERIFY(!near(image.pixel(r.left() - 12, clearRow), Qt::white, 0));
    QVERIFY(!near(image.pixel(r.left() - 2, clearRow), Qt::white, 0));
    QVERIFY(near(image.pixel(r.left() - 1, clearRow), Qt::white, 0));

    // Bar 2 to 12 pixels below: blue at the left, red at the right.
    const int barY = r.bottom() + 7;
    QVERIFY(near(image.pixel(r.left(), barY), QColor(0, 0, 255), 3));
    QVERIFY(near(image.pixel(r.right(), barY), QColor(255, 0, 0), 3));
    int previousRed = -1;
    for (int x = r.left(); x <= r.right(); ++x) {
        // Tick marks cross the bar's top rows only; this row is clear of them.
        QVERIFY(qRed(image.pixel(x, barY)) + 1 >= previousRed);
        previousRed = qRed(image.pixel(x, barY));
    }
    // Three columns in from the left edge keeps clear of the first tick.
    QVERIFY(near(image.pixel(r.left() + 3, r.bottom() + 13), Qt::white, 0));
    QVERIFY(!near(image.pixel(r.left() + 3, r.bottom() + 12), Qt::white, 0));
    savePng(plot, QStringLiteral("plotter-gradients"));
}

void TestPlotter::captionsStayInTheirBoxes_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("x caption") << "x";
    QTest::newRow("y caption") << "y";
    QTest::newRow("graph caption") << "graph";
}

// Shows one caption at a time and hides the zoom buttons and tick labels, so the ink left in the
// margins can only be that caption's. That ink must lie wholly inside the strip reserved for it.
void TestPlotter::captionsStayInTheirBoxes()
{
    QFETCH(QString, which);
    Plotter plot;
    plot.ShowZoomButtons(false);
    plot.SetShowUnitLabels(false);
    plot.SetShowXAxisLabel(which == "x");
    plot.SetShowYAxisLabel(which == "y");
    plot.SetShowGraphLabel(which == "graph");
    plot.SetXAxisLabelString(QStringLiteral("Digital Driving Level"));
    plot.SetYAxisLabelString(QStringLiteral("JND per DDL"));
    plot.SetGraphLabelString(QStringLiteral("CIE 1931 xy"));
    QVERIFY(show(plot, kSide));
    const QImage image = renderWidget(plot);
    const QRect r = plot.plotRect();
    const int fontHeight = plot.fontMetrics().height();

    QRect box;
    if (which == "x") {
        box = QRect(QPoint(r.left(), kSide - fontHeight), QPoint(r.right(), kSide - 1));
    } else if (which == "graph") {
        box = QRect(QPoint(0, 0), QPoint(kSide - 1, r.top() - 1));
    } else {
        // Rotated a quarter turn: a strip one font height wide at the left edge,
        // centred on the plot's middle.
        box = QRect(0, 0, fontHeight + 1, kSide);
    }
    // The ink must not be empty, or a caption that was never drawn would pass the check for stray
    // ink.
    const QRegion ink = marginInk(image, plot);
    QVERIFY2(!ink.isEmpty(), "the caption left no ink");
    QVERIFY2((ink - QRegion(box)).isEmpty(),
             qPrintable(QStringLiteral("ink outside %1,%2 %3x%4")
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())));
    if (which == "y") {
        const int middle = r.top() + (r.bottom() - r.top()) / 2;
        const QRect inkBox = ink.boundingRect();
        // The ink of a text rarely fills its layout box evenly, so its centre may be off by a few
        // pixels.
        QVERIFY(std::abs(inkBox.center().y() - middle) <= 2);
    }
    if (which == "x")
        QVERIFY(std::abs(ink.boundingRect().center().x() - (r.left() + r.right()) / 2) <= 3);
}

void TestPlotter::crowdedXLabels_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("crowded");
    QTest::newRow("ten intervals, narrow") << 200 << 10 << true;
    QTest::newRow("five intervals, wide") << 400 << 5 << false;
}

void TestPlotter::crowdedXLabels()
{
    QFETCH(int, side);
    QFETCH(int, ticks);
    QFETCH(bool, crowded);
    Plotter plot;
    plot.SetShowXAxisLabel(false);
    plot.SetShowYAxisLabel(false);
    plot.setPlotSettings(settings(0.0, 1.0, ticks, 0.0, 1.0, 5));
    QVERIFY(show(plot, side));
    const QImage image = renderWidget(plot);
    const QRect r = plot.plotRect();
    const QFontMetrics fm = plot.fontMetrics();
    const int widest = fm.horizontalAdvance(QStringLiteral("0.0"));
    const int interval = (r.right() - r.left()) / ticks;
    // Makes sure that the row really produces the case it is named for: labels count as crowded
    // when 1.2 times the widest one exceeds the space between ticks. Another font or size could
    // change that without notice.
    QCOMPARE(1.2 * widest > interval, crowded);
    // A drawn label never reaches the next tick, so the few columns around
    // each tick show whether its own label was drawn.
    QVERIFY(widest / 2 + 3 < interval);

    // Begins at 6 because the ticks end 5 pixels below the plot.
    const QRect labelRow(0, r.bottom() + 6, side, fm.height());
    for (int i = 0; i <= ticks; ++i) {
        const int x = r.left() + ((r.right() - r.left()) * i) / ticks;
        // Five columns centred on the tick. That is narrow enough to miss a neighbour's label and
        // still meets the middle of this tick's own.
        const QRect own(x - 2, labelRow.top(), 5, labelRow.height());
        const int ink = countPixels(image, own, isInk);
        // When crowded, the labels with an odd index are left out. With ten intervals 0.0, 0.2 and
        // so on up to 1.0 remain, so both ends keep theirs.
        const bool drawn = !crowded || i % 2 == 0;
        QVERIFY2((ink > 0) == drawn,
                 qPrintable(QStringLiteral("label %1: %2 ink pixels").arg(i).arg(ink)));
    }
    // Every grid line stays.
    for (int i = 0; i <= ticks; ++i) {
        const int x = r.left() + ((r.right() - r.left()) * i) / ticks;
        QVERIFY(near(image.pixel(x, r.bottom() + 3), Qt::black, 0));
    }
}

void TestPlotter::logarithmicRows_data()
{
    QTest::addColumn<int>("firstDecade");
    QTest::addColumn<int>("lastDecade");
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("decades -3 to -1") << -3 << -1 << false;
    QTest::newRow("decades -2 to -1") << -2 << -1 << false;
    // Zoomed between two decade rows, the multiples get labels.
    QTest::newRow("zoomed inside a decade") << -3 << -1 << true;
}

// Compares the rows of a logarithmic axis with positions worked out from DataToDrawPoint: 1 to 9
// times each power of ten needs a grid row and a tick, but which rows get a label depends on how
// many decades are in view.
void TestPlotter::logarithmicRows()
{
    QFETCH(int, firstDecade);
    QFETCH(int, lastDecade);
    QFETCH(bool, zoomed);
    LogPlot plot(true);
    plot.ShowZoomButtons(false);
    plot.SetShowXAxisLabel(false);
    plot.SetShowYAxisLabel(false);
    plot.setPlotSettings(
        settings(0.0, 400.0, 4, firstDecade, lastDecade, lastDecade - firstDecade));
    QVERIFY(show(plot, kSide));
    if (zoomed) {
        // A band over the middle of the lower decade.
        const QRect r = plot.plotRect();
        // Two decades fill the height, so the lower one takes the bottom half. The band runs from
        // about 0.4 down to 0.3 of the height, which is powers of about -2.2 to -2.4 and contains
        // no whole decade.
        const QPoint from(r.left() + r.width() / 3, r.bottom() - r.height() * 2 / 5);
        drag(plot, from, from + QPoint(r.height() / 10, r.height() / 10));
        QCOMPARE(plot.zoomLevel(), 1);
        const PlotSettings &s = plot.plotSettings();
        // Confirms that the rounded range still holds no whole power of ten; otherwise the row
        // would not test what it is meant to.
        QVERIFY2(std::floor(s.yMax) < s.yMin, qPrintable(text(s)));
    }
    const QImage image = renderWidget(plot);
    savePng(plot,
            QStringLiteral("plotter-log-%1%2")
                .arg(lastDecade - firstDecade)
                .arg(zoomed ? "-zoomed" : ""));
    const QRect r = plot.plotRect();
    const int fontHeight = plot.fontMetrics().height();
    const int midX = r.left() + (r.right() - r.left()) / 8;
    int decadeRows = 0;
    for (int p = firstDecade; p <= lastDecade; ++p) {
        // Half a pixel of slack keeps a decade that lies exactly on the edge from being lost to
        // rounding.
        const double y = plot.DataToDrawPoint(0.0, std::pow(10.0, p), r).y();
        decadeRows += (y >= r.top() - 0.5 && y <= r.bottom() + 0.5) ? 1 : 0;
    }
    // With fewer than two decade rows in view the decade labels alone could not show the scale, so
    // the multiples are labelled too.
    const bool multiplesLabelled = decadeRows < 2;
    QCOMPARE(multiplesLabelled, zoomed);

    QRegion labelBoxes;
    int rowsDrawn = 0;
    for (int p = firstDecade; p <= lastDecade; ++p) {
        for (int k = 1; k <= 9; ++k) {
            const double value = k * std::pow(10.0, p);
            const double y = plot.DataToDrawPoint(0.0, value, r).y();
            // The last decade is normally the top edge, so its multiples from 2 to 9 fall outside
            // and are passed over.
            if (y < r.top() - 0.5 || y > r.bottom() + 0.5)
                continue;
            ++rowsDrawn;
            const QPointF onRow(midX, y);
            // Grid row (the frame covers the outermost ones) and its tick.
            QVERIFY2(colourNear(image, onRow, kGridColour) || colourNear(image, onRow, Qt::black),
                     qPrintable(QStringLiteral("row of %1").arg(value)));
            QVERIFY(colourNear(image, QPointF(r.left() - 5, y), Qt::black));
            // A label may use the font height and two pixels more on each side of its row, and
            // must end before the tick. Rows without a label add no box, so ink beside them counts
            // as stray.
            if (k == 1 || multiplesLabelled)
                labelBoxes += QRect(0, int(y) - fontHeight / 2 - 2, r.left() - 5, fontHeight + 4);
        }
    }
    // From one decade to the next there are nine multiples and the closing decade, so an unzoomed
    // plot has at least nine rows. The bound catches a loop that skipped nearly everything.
    QVERIFY(rowsDrawn >= (zoomed ? 2 : 9));
    // Left of the ticks, leaving out the x labels' row.
    const QRegion ink = (marginInk(image, plot) & QRect(0, 0, r.left() - 5, kSide))
        - QRect(0, r.bottom() + 6, r.left(), kSide);
    // Checked both ways: no ink outside the boxes, and ink within each rectangle of the region.
    // Boxes that overlap are merged by QRegion, so a rectangle may then stand for several rows.
    QVERIFY2((ink - labelBoxes).isEmpty(), "label ink outside the labelled rows");
    for (const QRect &box : labelBoxes)
        QVERIFY2(!(ink & box).isEmpty(),
                 qPrintable(QStringLiteral("no label at row %1").arg(box.center().y())));
}

void TestPlotter::curveColoursById()
{
    Plotter plot;
    plot.SetShowUnitLabels(false);
    QVERIFY(show(plot, kSide));
    // Ids 0 and 6 share red, so colours are reused for higher ids, and a negative id must still
    // get one.
    const QList<int> ids = {0, 6, -1, 2, 4};
    const QList<QColor> colours = {Qt::red, Qt::red, Qt::cyan, Qt::blue, Qt::magenta};
    for (int i = 0; i < ids.size(); ++i) {
        // A thin line between two pixel rows would be blended over both. Moving y to a pixel
        // centre keeps its full colour, and this depends on the final geometry, so the plot is
        // shown first.
        const double y = yOnPixelCentre(plot, 0.1 + 0.15 * i);
        plot.setCurveData(ids[i], {QPointF(0.0, y), QPointF(1.0, y)});
    }
    const QImage image = renderWidget(plot);
    const QRect r = plot.plotRect();
    for (int i = 0; i < ids.size(); ++i) {
        const double y = yOnPixelCentre(plot, 0.1 + 0.15 * i);
        // 0.55 lies between the vertical grid lines at 0.4 and 0.6, so none of them is mistaken
        // for the curve.
        const QPointF p = plot.DataToDrawPoint(0.55, y, r);
        QVERIFY2(colourNear(image, p, colours[i], 1),
                 qPrintable(QStringLiteral("id %1 at %2: %3")
                                .arg(ids[i])
                                .arg(p.y())
                                .arg(describe(image.pixel(p.toPoint())))));
    }
    plot.clearCurve(0);
    plot.clearCurve(6);
    // No curve has this id; clearing it must simply do nothing.
    plot.clearCurve(99);
    const QImage cleared = renderWidget(plot);
    const double y = yOnPixelCentre(plot, 0.1);
    QVERIFY(!colourNear(cleared, plot.DataToDrawPoint(0.55, y, r), Qt::red, 1));
}

void TestPlotter::whiteBackground()
{
    Plotter plot;
    QVERIFY(show(plot, kSide));
    plot.WhiteBackground(true);
    QVERIFY(plot.isWhiteBackground());
    // The background does not affect the layout, so one probe point serves for both colours.
    const QRect r = plot.plotRect();
    const QPoint inCell(r.left() + (r.right() - r.left()) / 10,
                        r.top() + (r.bottom() - r.top()) / 10);
    QVERIFY(near(renderWidget(plot).pixel(inCell), Qt::white, 0));
    plot.WhiteBackground(false);
    QVERIFY(near(renderWidget(plot).pixel(inCell), Qt::black, 0));
}

void TestPlotter::degenerateSettingsDrawSafely_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<PlotSettings>("given");
    QTest::addColumn<bool>("logarithmic");
    QTest::newRow("no x intervals") << settings(0, 1, 0, 0, 1, 5) << false;
    QTest::newRow("negative y intervals") << settings(0, 1, 5, 0, 1, -2) << false;
    QTest::newRow("zero-width x") << settings(1, 1, 5, 0, 1, 5) << false;
    QTest::newRow("zero-width y, logarithmic") << settings(0, 1, 5, -2, -2, 1) << true;
    QTest::newRow("not a number") << settings(nan, 1, 5, 0, nan, 5) << false;
    // A loop from the first decade to the last would have no end here, so drawing has to stop on
    // its own.
    QTest::newRow("infinite decades") << settings(0, 1, 5, -inf, inf, 5) << true;
    // At this size adding 5 is lost to rounding, so the range has zero width, and ten to such a
    // power overflows to infinity.
    QTest::newRow("huge decade") << settings(0, 1, 5, 1e300, 1e300 + 5, 5) << true;
}

void TestPlotter::degenerateSettingsDrawSafely()
{
    QFETCH(PlotSettings, given);
    QFETCH(bool, logarithmic);
    LogPlot plot(logarithmic);
    // Gradients and a curve are switched on so that more of the drawing code meets the odd ranges.
    plot.SetShowXGradient(true);
    plot.SetShowYGradient(true);
    plot.setCurveData(1, {QPointF(0.0, 0.0), QPointF(1.0, 1.0)});
    plot.setPlotSettings(given);
    QVERIFY(show(plot, kSide));
    const QImage image = renderWidget(plot);
    const QRect r = plot.plotRect();
    // Nothing crashed or ran away; where labels leave room, the plot area is
    // still filled.
    QVERIFY(!image.isNull());
    // Labels for huge numbers can use up the margins until hardly any plot area is left to probe.
    if (r.width() > 6 && r.height() > 6)
        QVERIFY(near(image.pixel(r.left() + 3, r.top() + 3), Qt::black, 0));
    const QPointF p = plot.DataToDrawPoint(0.5, 0.5, r);
    // A zero-width x range must not turn into a division by zero. Only a NaN in xMin itself
    // excuses a result that is not finite.
    QVERIFY(std::isfinite(p.x()) || std::isnan(given.xMin));
}

void TestPlotter::rubberBandZooms()
{
    Plotter plot;
    QVERIFY(show(plot, kSide));
    const QRect r = plot.plotRect();
    const QPoint from = r.topLeft() + QPoint(60, 50);
    // 40 × 80 becomes a 40-pixel square.
    drag(plot, from, from + QPoint(39, 79));
    QCOMPARE(plot.zoomLevelCount(), 2);
    QCOMPARE(plot.zoomLevel(), 1);
    const std::optional<PlotSettings> expected =
        settings(0.0, 1.0, 5, 0.0, 1.0, 5).zoomedTo(QRect(60, 50, 40, 40), r.width(), r.height());
    QVERIFY(expected.has_value());
    QVERIFY2(sameRanges(plot.plotSettings(), *expected), qPrintable(text(plot.plotSettings())));
    // The region dragged over lies inside the new ranges, which keep the full
    // range's limits.
    const PlotSettings &s = plot.plotSettings();
    // The square covers 40 pixels including its first, so it ends at column 60 + 39 = 99 and row
    // 50 + 39 = 89. Rows count downward, hence the 1.0 - for y. Rounding outward may widen the
    // range but never cut into it.
    QVERIFY(s.xMin <= 60.0 / r.width() && s.xMax >= 99.0 / r.width());
    QVERIFY(s.yMax >= 1.0 - 50.0 / r.height() && s.yMin <= 1.0 - 89.0 / r.height());
    QVERIFY(s.xTicks >= 4 && s.yTicks >= 4);
    QCOMPARE(s.xLimitMax, 1.0);
    // The new region is the last on the stack, so there is nothing further to zoom into.
    QVERIFY(!plot.zoomInButton()->isEnabled());
    QVERIFY(plot.zoomOutButton()->isEnabled());

    // Dragged up and left from the anchor, the square still forms.
    Plotter other;
    QVERIFY(show(other, kSide));
    const QPoint anchor = other.plotRect().topLeft() + QPoint(200, 200);
    // The band is anchored at its lower right corner here, so its size has to be made positive
    // before the shorter side is taken.
    drag(other, anchor, anchor - QPoint(50, 30));
    QCOMPARE(other.zoomLevelCount(), 2);
}

void TestPlotter::smallBandDoesNotZoom()
{
    Plotter plot;
    QVERIFY(show(plot, kSide));
    const QPoint from = plot.plotRect().topLeft() + QPoint(50, 50);
    // The shorter side decides: 10 rows do not help when the band is only 3 columns wide.
    drag(plot, from, from + QPoint(2, 9)); // 3 × 10
    QCOMPARE(plot.zoomLevelCount(), 1);
    // A press outside the plot area starts nothing.
    drag(plot, QPoint(2, 2), QPoint(200, 200));
    QCOMPARE(plot.zoomLevelCount(), 1);
    // Nor does the right button.
    sendMouse(plot, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
    // A move event names no button of its own; the held button is passed in the last argument, and
    // it is empty again on release.
    sendMouse(plot, QEvent::MouseMove, from + QPoint(60, 60), Qt::NoButton, Qt::RightButton);
    sendMouse(plot, QEvent::MouseButtonRelease, from + QPoint(60, 60), Qt::RightButton,
              Qt::NoButton);
    QCOMPARE(plot.zoomLevelCount(), 1);
}

// Zooming out keeps the regions above the current level, so zooming in can return to them. Only a
// new band or new settings discard them.
void TestPlotter::zoomStack()
{
    Plotter plot;
    QVERIFY(show(plot, kSide));
    const QPoint from = plot.plotRect().topLeft() + QPoint(20, 20);
    drag(plot, from, from + QPoint(200, 200));
    const PlotSettings first = plot.plotSettings();
    drag(plot, from, from + QPoint(100, 100));
    QCOMPARE(plot.zoomLevelCount(), 3);
    const PlotSettings second = plot.plotSettings();
    QVERIFY(!sameRanges(first, second));

    plot.zoomOut();
    QCOMPARE(plot.zoomLevel(), 1);
    QVERIFY(sameRanges(plot.plotSettings(), first));
    QVERIFY(plot.zoomInButton()->isEnabled());
    QVERIFY(plot.zoomOutButton()->isEnabled());
    plot.zoomIn();
    QVERIFY(sameRanges(plot.plotSettings(), second));
    QVERIFY(!plot.zoomInButton()->isEnabled());
    plot.zoomOut();

    // A new zoom here throws the second region away.
    drag(plot, from + QPoint(100, 100), from + QPoint(150, 150));
    // The count is 3 as before, because one region was dropped and one added. The comparison with
    // the old second region is what proves the replacement.
    QCOMPARE(plot.zoomLevelCount(), 3);
    QCOMPARE(plot.zoomLevel(), 2);
    QVERIFY(!sameRanges(plot.plotSettings(), second));

    plot.zoomOut();
    plot.zoomOut();
    plot.zoomOut(); // already at the full range
    QCOMPARE(plot.zoomLevel(), 0);
    QVERIFY(!plot.zoomOutButton()->isEnabled());
    QVERIFY(plot.zoomInButton()->isEnabled());

    // New settings reset the stack to a single level, so there is nothing left to zoom into.
    plot.setPlotSettings(settings(0.0, 1.0, 5, 0.0, 1.0, 5));
    QCOMPARE(plot.zoomLevelCount(), 1);
    QVERIFY(!plot.zoomInButton()->isEnabled());
}

void TestPlotter::keysPanAndZoom()
{
    Plotter plot;
    QVERIFY(show(plot, kSide));
    // At the full range each step would pass a limit, so the keys must change nothing.
    QTest::keyClick(&plot, Qt::Key_Right);
    QTest::keyClick(&plot, Qt::Key_Up);
    QVERIFY(sameRanges(plot.plotSettings(), settings(0.0, 1.0, 5, 0.0, 1.0, 5)));

    // The band stays away from the edges of the plot, which leaves room for a step in each
    // direction.
    const QPoint from = plot.plotRect().topLeft() + QPoint(100, 100);
    drag(plot, from, from + QPoint(80, 80));
    const PlotSettings zoomed = plot.plotSettings();
    // An arrow key pans by one tick interval of the current region, not by a fixed amount.
    const double stepX = (zoomed.xMax - zoomed.xMin) / zoomed.xTicks;
    const double stepY = (zoomed.yMax - zoomed.yMin) / zoomed.yTicks;
    QTest::keyClick(&plot, Qt::Key_Right);
    QVERIFY(std::abs(plot.plotSettings().xMin - (zoomed.xMin + stepX)) < 1e-12);
    QTest::keyClick(&plot, Qt::Key_Left);
    QTest::keyClick(&plot, Qt::Key_Down);
    QVERIFY(std::abs(plot.plotSettings().xMin - zoomed.xMin) < 1e-12);
    QVERIFY(std::abs(plot.plotSettings().yMin - (zoomed.yMin - stepY)) < 1e-12);
    QTest::keyClick(&plot, Qt::Key_Up);
    QVERIFY(sameRanges(plot.plotSettings(), zoomed));

    QTest::keyClick(&plot, Qt::Key_Minus);
    QCOMPARE(plot.zoomLevel(), 0);
    QTest::keyClick(&plot, Qt::Key_Plus);
    QCOMPARE(plot.zoomLevel(), 1);
}

// Qt reports 120 for one notch of a usual wheel, and one notch pans by one interval. 240 gives
// two, while 100 is less than a notch and gives none. A positive vertical angle raises the y
// range.
void TestPlotter::wheelPans_data()
{
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<int>("stepsX");
    QTest::addColumn<int>("stepsY");
    QTest::newRow("one notch up") << QPoint(0, 120) << 0 << 1;
    QTest::newRow("one notch down") << QPoint(0, -120) << 0 << -1;
    QTest::newRow("too little to pan") << QPoint(0, 100) << 0 << 0;
    QTest::newRow("two notches") << QPoint(0, 240) << 0 << 2;
    QTest::newRow("horizontal wheel") << QPoint(120, 0) << 1 << 0;
}

void TestPlotter::wheelPans()
{
    QFETCH(QPoint, angleDelta);
    QFETCH(int, stepsX);
    QFETCH(int, stepsY);
    Plotter plot;
    plot.setPlotSettings(settings(0.0, 1.0, 10, 0.0, 1.0, 10));
    QVERIFY(show(plot, kSide));
    // Zoom into the middle so there is room to pan both ways.
    const QRect r = plot.plotRect();
    const QPoint from = r.topLeft() + QPoint(r.width() * 2 / 5, r.height() * 2 / 5);
    // The band starts two fifths into the plot and is a fifth wide, so about as much room is left
    // on either side. Without it the limits would refuse the pan.
    drag(plot, from, from + QPoint(r.width() / 5, r.width() / 5));
    const PlotSettings zoomed = plot.plotSettings();
    sendWheel(plot, angleDelta);
    const PlotSettings &now = plot.plotSettings();
    const double stepX = (zoomed.xMax - zoomed.xMin) / zoomed.xTicks;
    const double stepY = (zoomed.yMax - zoomed.yMin) / zoomed.yTicks;
    // The two axes are checked in each row, so a wheel that moved the wrong one would be noticed.
    QVERIFY2(std::abs(now.xMin - (zoomed.xMin + stepsX * stepX)) < 1e-12, qPrintable(text(now)));
    QVERIFY2(std::abs(now.yMin - (zoomed.yMin + stepsY * stepY)) < 1e-12, qPrintable(text(now)));
}

void TestPlotter::resizeMakesSquare()
{
    Plotter plot;
    QVERIFY(show(plot, kSide));
    plot.resize(300, 200);
    // The shorter side wins. The size is polled while events are processed, since the correction
    // need not be finished when resize() returns.
    QTRY_COMPARE(plot.size(), QSize(200, 200));
    // The zoom buttons sit at the top right.
    const QToolButton *in = plot.zoomInButton();
    const QToolButton *out = plot.zoomOutButton();
    // The 8 pixels are a gap of 5 between the buttons and 3 to the right edge: the second button
    // ends at 200 - 3 = 197.
    QCOMPARE(in->pos(), QPoint(200 - (in->width() + out->width() + 8), 3));
    QCOMPARE(out->pos(), QPoint(in->x() + in->width() + 5, 3));
}

QTEST_MAIN(TestPlotter)
#include "tst_plotter.moc"
