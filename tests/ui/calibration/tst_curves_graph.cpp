/*
 * Checks how the curves graph samples its splines and which pens it draws them with. One group of
 * tests records the x values the graph maps while painting, the other renders the widget to an
 * image and looks at pixels on a curve. The pixel tests show the graph first, because the levels
 * of their flat curves are chosen from the plot's actual geometry. Recording tests clear the list
 * right before rendering, since showing the graph and converting points also add to it.
 */
#include "graph_test_support.h"
#include "ui/calibration/lw_curves_graph.h"

#include <QtTest>

using namespace graphtest;

namespace {

constexpr int kSide = 400;

// A curve at one constant level.
CSpline flatCurve(double level)
{
    CSpline spline;
    // Five points at x = 0, 0.25, 0.5, 0.75 and 1 share one level, so the interpolated curve stays
    // on it and a test knows the height at any x.
    spline.InitSpline(SplineCatmullRom, 5, 0.0, 1.0);
    for (int i = 0; i < 5; ++i)
        spline.SetXY(i, i / 4.0, level);
    spline.setValid(true);
    return spline;
}

CSpline diagonal()
{
    // Sets no points of its own but uses those that InitSpline lays out over 0 to 1.
    CSpline spline;
    spline.InitSpline(SplineCatmullRom, 11, 0.0, 1.0);
    spline.setValid(true);
    return spline;
}

// Keeps the x of every point the curves graph maps while drawing.
class SampleRecorder : public LW_curves_graph
{
public:
    // Notes the x and hands back the base result unchanged, so recording does not alter the
    // drawing. Calls made by a test itself are recorded too.
    QPointF DataToDrawPoint(double x, double y, QRect r) const override
    {
        sampledX.append(x);
        return LW_curves_graph::DataToDrawPoint(x, y, r);
    }
    // Mutable because the overridden function is const.
    mutable QList<double> sampledX;
};

} // namespace

class TestCurvesGraph : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshGraph();
    void samplesFollowThePlotWidth();
    void zoomResamplesTheVisibleRange();
    void pens_data();
    void pens();
    void invalidCurveLeavesAGap();
    void curveWithoutPen();
};

void TestCurvesGraph::initTestCase()
{
    // Skipping in initTestCase skips all the tests of this class.
    if (!pinFont())
        QSKIP("The DejaVu Sans font (fonts-dejavu-core) is not installed; the pictures need it");
}

void TestCurvesGraph::freshGraph()
{
    LW_curves_graph graph;
    const PlotSettings &s = graph.plotSettings();
    QCOMPARE(s.xMin, 0.0);
    QCOMPARE(s.xMax, 1.0);
    QCOMPARE(s.xTicks, 10);
    QCOMPARE(s.yMin, 0.0);
    QCOMPARE(s.yMax, 1.0);
    QCOMPARE(s.yTicks, 10);
}

void TestCurvesGraph::samplesFollowThePlotWidth()
{
    SampleRecorder graph;
    graph.SetSplines({diagonal(), diagonal()}, {QPen(Qt::red), QPen(Qt::green)});
    QVERIFY(show(graph, kSide));
    graph.sampledX.clear();
    renderWidget(graph);
    const QRect r = graph.plotRect();
    // One interval for two pixels of width, hence n + 1 samples per curve. Index n is the last
    // sample of the first curve, and the second curve starts at n + 1.
    const int n = r.width() / 2;
    QCOMPARE(graph.sampledX.size(), 2 * (n + 1));
    QCOMPARE(graph.sampledX.first(), 0.0);
    QCOMPARE(graph.sampledX[n], 1.0);
    for (int k = 1; k <= n; ++k)
        QVERIFY(graph.sampledX[k] > graph.sampledX[k - 1]);

    // A plot area 200 pixels wide: 101 samples.
    const int side = 200 + kSide - r.width();
    graph.resize(side, side);
    QTRY_COMPARE(graph.plotRect().width(), 200);
    graph.sampledX.clear();
    renderWidget(graph);
    QCOMPARE(graph.sampledX.size(), 2 * 101);
}

void TestCurvesGraph::zoomResamplesTheVisibleRange()
{
    SampleRecorder graph;
    graph.SetSplines({diagonal()}, {QPen(Qt::red)});
    QVERIFY(show(graph, kSide));
    const QRect r = graph.plotRect();
    const QPoint from(int(graph.DataToDrawPoint(0.25, 0.5, r).x()), r.top() + r.height() / 3);
    // Drags a square one sixth of the plot wide, starting near x = 0.25, so the zoomed range lies
    // well inside 0 to 1 at both ends.
    drag(graph, from, from + QPoint(r.width() / 6, r.width() / 6));
    QCOMPARE(graph.zoomLevel(), 1);
    const PlotSettings &s = graph.plotSettings();
    QVERIFY(s.xMin > 0.0 && s.xMax < 1.0);

    graph.sampledX.clear();
    renderWidget(graph);
    QVERIFY(!graph.sampledX.isEmpty());
    QCOMPARE(graph.sampledX.first(), s.xMin);
    // The last sample is calculated, so it gets a tiny tolerance for rounding.
    QVERIFY(std::abs(graph.sampledX.last() - s.xMax) < 1e-12);
    for (double x : graph.sampledX)
        QVERIFY(x >= s.xMin && x <= s.xMax + 1e-12);
}

void TestCurvesGraph::pens_data()
{
    QTest::addColumn<QColor>("penColour");
    QTest::addColumn<bool>("whiteBackground");
    QTest::addColumn<QColor>("drawn");

    QTest::newRow("white on the screen") << QColor(Qt::white) << false << QColor(Qt::white);
    QTest::newRow("white turns black on white") << QColor(Qt::white) << true << QColor(Qt::black);
    QTest::newRow("red on the screen") << QColor(Qt::red) << false << QColor(Qt::red);
    QTest::newRow("red stays red on white") << QColor(Qt::red) << true << QColor(Qt::red);
}

void TestCurvesGraph::pens()
{
    QFETCH(QColor, penColour);
    QFETCH(bool, whiteBackground);
    QFETCH(QColor, drawn);
    LW_curves_graph graph;
    QVERIFY(show(graph, kSide));
    graph.WhiteBackground(whiteBackground);
    // Asked for once the graph is shown, since it depends on the plot's geometry. A line through
    // pixel centres keeps its full colour instead of being spread over two rows.
    const double level = yOnPixelCentre(graph, 0.55);
    graph.SetSplines({flatCurve(level)}, {QPen(penColour)});
    const QImage image = renderWidget(graph);
    const QRect r = graph.plotRect();
    // Between two grid columns.
    const QPointF p = graph.DataToDrawPoint(0.45, level, r);
    QVERIFY2(colourNear(image, p, drawn, 1, 2), qPrintable(describe(image.pixel(p.toPoint()))));
    savePng(graph, QStringLiteral("curves-pen-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
}

void TestCurvesGraph::invalidCurveLeavesAGap()
{
    LW_curves_graph graph;
    QVERIFY(show(graph, kSide));
    const double low = yOnPixelCentre(graph, 0.25);
    const double middle = yOnPixelCentre(graph, 0.45);
    const double high = yOnPixelCentre(graph, 0.75);
    CSpline invalid = flatCurve(middle);
    invalid.setValid(false);
    // The invalid curve sits in the middle on purpose: the third curve must still get the third
    // pen, blue, and not move up to green.
    graph.SetSplines({flatCurve(low), invalid, flatCurve(high)},
                     {QPen(Qt::red), QPen(Qt::green), QPen(Qt::blue)});
    const QImage image = renderWidget(graph);
    const QRect r = graph.plotRect();
    QVERIFY(colourNear(image, graph.DataToDrawPoint(0.45, low, r), Qt::red, 1, 2));
    QVERIFY(colourNear(image, graph.DataToDrawPoint(0.45, high, r), Qt::blue, 1, 2));
    // White and grey pixels have as much red as green, so the grid and the labels do not count
    // here.
    const int green = countPixels(image, r, [](QRgb c) { return qGreen(c) > 100 && qRed(c) < 60; });
    QCOMPARE(green, 0);
}

void TestCurvesGraph::curveWithoutPen()
{
    LW_curves_graph graph;
    QVERIFY(show(graph, kSide));
    const double level = yOnPixelCentre(graph, 0.35);
    // Two curves but only one pen, which leaves the second curve without its own.
    graph.SetSplines({diagonal(), flatCurve(level)}, {QPen(Qt::red)});
    const QImage image = renderWidget(graph);
    // Drawn in the plain foreground colour.
    QVERIFY(
        colourNear(image, graph.DataToDrawPoint(0.45, level, graph.plotRect()), Qt::white, 1, 2));

    // A full set for people to look at.
    CSpline gamma;
    // A power curve on 33 even points, for example x = 16 / 32 = 0.5 giving 0.5 ^ 2.2 = 0.218.
    gamma.InitSpline(SplineCatmullRom, 33, 0.0, 1.0);
    for (int i = 0; i < 33; ++i)
        gamma.SetXY(i, i / 32.0, std::pow(i / 32.0, 2.2));
    gamma.setValid(true);
    graph.SetSplines({diagonal(), gamma}, {QPen(Qt::white, 2.0), QPen(Qt::red)});
    savePng(graph, QStringLiteral("curves"));
}

QTEST_MAIN(TestCurvesGraph)
#include "tst_curves_graph.moc"
