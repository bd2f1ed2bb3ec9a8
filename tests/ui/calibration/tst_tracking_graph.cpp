/*
 * Tests the graph that draws delta E as horizontal bars against luminance: first the axis ranges
 * it picks, then the colours of the bars and the average marker in rendered pixels. A test that
 * plots data calls useUnits first, which makes preferences with the wanted unit and a controller
 * pointing at them; cleanup destroys both afterwards. The picture tests show the graph, render it
 * and find their pixels through its own DataToDrawPoint, so no plot position is written into them.
 */
#include "colour/preferences.h"
#include "graph_test_support.h"
#include "test_controller.h"
#include "ui/calibration/lw_tracking_graph.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using namespace graphtest;

namespace {

constexpr int kSide = 400;
// Unit codes for SetLuminanceUnits. They are unsigned char because QFETCH needs the same type as
// the data column.
constexpr unsigned char kFootLamberts = 1;
constexpr unsigned char kCandelas = 0;

} // namespace

class TestTrackingGraph : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void freshGraph();
    void luminanceRange_data();
    void luminanceRange();
    void tooManyStepsAreLeftOut();
    void barFollowsTheColourScale();
    void averageMarker();

private:
    void useUnits(unsigned char units);

    QTemporaryDir m_home;
    std::unique_ptr<CPreferences> m_preferences;
    // Holds a plain pointer to m_preferences, so it must go first. Members are destroyed in
    // reverse order, which keeps that true here, and cleanup resets them in the same order.
    std::unique_ptr<TestController> m_control;
};

void TestTrackingGraph::initTestCase()
{
    // Skipping in initTestCase skips the whole class, the tests of the axis ranges included.
    if (!pinFont())
        QSKIP("The DejaVu Sans font (fonts-dejavu-core) is not installed; the pictures need it");
    // The settings read and write under the home folder.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
}

void TestTrackingGraph::cleanup()
{
    m_control.reset();
    m_preferences.reset();
}

void TestTrackingGraph::useUnits(unsigned char units)
{
    m_preferences = std::make_unique<CPreferences>();
    m_preferences->SetWritePreferencesOnClose(false);
    m_preferences->SetLuminanceUnits(units);
    m_control = std::make_unique<TestController>();
    m_control->preferences = m_preferences.get();
}

// Without a data call the range is 200, unlike the 100 that an empty set of steps gives in
// luminanceRange. No preferences or controller are needed for this.
void TestTrackingGraph::freshGraph()
{
    LW_tracking_graph graph;
    const PlotSettings &s = graph.plotSettings();
    QCOMPARE(s.xMax, 10.0);
    QCOMPARE(s.xTicks, 10);
    QCOMPARE(s.yMax, 200.0);
    QCOMPARE(s.yTicks, 10);
}

void TestTrackingGraph::luminanceRange_data()
{
    QTest::addColumn<unsigned char>("units");
    QTest::addColumn<QList<double>>("luminances");
    QTest::addColumn<double>("yMax");

    // The top is the next multiple of 100 strictly above the last luminance, and at least 100:
    // 99.9 gives 100, but exactly 100 gives 200. Only the last step counts, so 350 followed by 80
    // gives 100. Conversion to foot-lamberts comes before the rounding.
    QTest::newRow("120 cd/m2") << kCandelas << QList<double> {0.5, 60.0, 120.0} << 200.0;
    QTest::newRow("99.9 cd/m2") << kCandelas << QList<double> {0.5, 99.9} << 100.0;
    QTest::newRow("exactly 100") << kCandelas << QList<double> {100.0} << 200.0;
    QTest::newRow("the last step counts") << kCandelas << QList<double> {350.0, 80.0} << 100.0;
    QTest::newRow("no steps") << kCandelas << QList<double> {} << 100.0;
    // 120 cd/m2 is 35 fL, 400 cd/m2 is 116.8 fL.
    QTest::newRow("120 cd/m2 in fL") << kFootLamberts << QList<double> {120.0} << 100.0;
    QTest::newRow("400 cd/m2 in fL") << kFootLamberts << QList<double> {400.0} << 200.0;
    QTest::newRow("nothing measured") << kCandelas << QList<double> {-250.0} << 100.0;
}

void TestTrackingGraph::luminanceRange()
{
    QFETCH(unsigned char, units);
    QFETCH(QList<double>, luminances);
    QFETCH(double, yMax);
    useUnits(units);
    std::vector<double> deltaE(luminances.size(), 1.0);
    std::vector<double> luminance(luminances.begin(), luminances.end());
    LW_tracking_graph graph;
    graph.SetColorTrackingGraphData(deltaE.data(), luminance.data(), unsigned(luminance.size()));
    const PlotSettings &s = graph.plotSettings();
    QCOMPARE(s.yMin, 0.0);
    QCOMPARE(s.yMax, yMax);
    QCOMPARE(s.yTicks, 10);
    QCOMPARE(s.xMin, 0.0);
    QCOMPARE(s.xMax, 10.0);
}

void TestTrackingGraph::tooManyStepsAreLeftOut()
{
    useUnits(kCandelas);
    // 300 steps; the 257th is the last kept, and it sets the range.
    std::vector<double> deltaE(300, 1.0);
    std::vector<double> luminance(300, 50.0);
    // Index 256 is the 257th step. Its 250 gives a range of 300; stopping one step earlier would
    // give 100 from the 50, and keeping all 300 steps would give 1000 from the 900.
    luminance[256] = 250.0;
    luminance[299] = 900.0;
    LW_tracking_graph graph;
    graph.SetColorTrackingGraphData(deltaE.data(), luminance.data(), 300);
    QCOMPARE(graph.plotSettings().yMax, 300.0);
    QVERIFY(show(graph, kSide));
    renderWidget(graph);
    // Null arrays with a count of 5 must behave like no steps at all.
    graph.SetColorTrackingGraphData(nullptr, nullptr, 5);
    QCOMPARE(graph.plotSettings().yMax, 100.0);
}

void TestTrackingGraph::barFollowsTheColourScale()
{
    useUnits(kCandelas);
    double deltaE[2] = {2.5, 0.0};
    // With the last value 85 the axis ends at 100 and has a grid row every 10, so both bars lie
    // halfway between grid rows.
    double luminance[2] = {55.0, 85.0};
    LW_tracking_graph graph;
    graph.SetColorTrackingGraphData(deltaE, luminance, 2);
    QVERIFY(show(graph, kSide));
    const QImage image = renderWidget(graph);
    savePng(graph, QStringLiteral("tracking-bar"));
    const QRect r = graph.plotRect();
    const QPointF start = graph.DataToDrawPoint(0.0, 55.0, r);
    const QPointF end = graph.DataToDrawPoint(2.5, 55.0, r);
    // A row inside the 6-pixel bar; grid columns are skipped.
    const int row = int(std::floor(start.y()));
    QList<int> gridColumns;
    for (int i = 0; i <= 10; ++i)
        gridColumns << r.left() + ((r.right() - r.left()) * i) / 10;
    int previousRed = -1;
    for (int x = int(start.x()) + 2; x < int(end.x()) - 1; ++x) {
        if (gridColumns.contains(x))
            continue;
        const QRgb c = image.pixel(x, row);
        QVERIFY2(qGreen(c) >= 254 && qBlue(c) <= 1, qPrintable(describe(c)));
        // Red may only grow along the bar, give or take 1, while green stays full and blue absent.
        QVERIFY2(qRed(c) + 1 >= previousRed, qPrintable(QString::number(x)));
        previousRed = qRed(c);
    }
    // Green up to delta E 1, between (192, 255, 0) and yellow at the end.
    QVERIFY(
        near(image.pixel(int(graph.DataToDrawPoint(0.5, 55.0, r).x()), row), QColor(0, 255, 0), 1));
    const QRgb last = image.pixel(int(end.x()) - 2, row);
    QVERIFY2(qRed(last) >= 192 && qRed(last) <= 255, qPrintable(describe(last)));
    // Outside the bar: black plot area above and below, and past its end.
    QVERIFY(near(image.pixel(int(start.x()) + 20, int(start.y()) - 5), Qt::black, 0));
    QVERIFY(near(image.pixel(int(start.x()) + 20, int(start.y()) + 5), Qt::black, 0));
    QVERIFY(near(image.pixel(int(end.x()) + 3, row), Qt::black, 0));
    // A step with delta E 0 leaves an empty bar.
    const QPointF empty = graph.DataToDrawPoint(0.0, 85.0, r);
    QVERIFY(near(image.pixel(int(empty.x()) + 3, int(empty.y())), Qt::black, 0));
}

void TestTrackingGraph::averageMarker()
{
    useUnits(kCandelas);
    double deltaE[3] = {0.8, 2.2, 4.1};
    double luminance[3] = {20.0, 70.0, 140.0};
    LW_tracking_graph graph;
    // The mean of the three delta E values is about 2.37, so a marker at 3.2 can only come from
    // this call.
    graph.SetAverage(3.2);
    graph.SetShowAverage(true);
    graph.SetColorTrackingGraphData(deltaE, luminance, 3);
    QVERIFY(show(graph, kSide));
    const QImage image = renderWidget(graph);
    savePng(graph, QStringLiteral("tracking"));
    const QRect r = graph.plotRect();
    const int x = int(std::floor(graph.DataToDrawPoint(3.2, 0.0, r).x()));
    // The brightest column near the average, over the whole plot height (away
    // from the bars and grid rows), between yellow and (255, 192, 0).
    QList<int> gridRows;
    for (int i = 0; i <= 10; ++i)
        gridRows << r.bottom() + ((r.top() - r.bottom()) * i) / 10;
    for (int y = r.top() + 3; y < r.bottom() - 3; y += 7) {
        if (gridRows.contains(y))
            continue;
        // The marker may fall between pixel columns, so the reddest of three neighbours stands for
        // it. If none has any red, best stays 0 and the check below fails before anything is
        // divided by it.
        QRgb best = 0;
        for (int dx = -1; dx <= 1; ++dx)
            if (qRed(image.pixel(x + dx, y)) > qRed(best))
                best = image.pixel(x + dx, y);
        QVERIFY2(qRed(best) >= 100 && qBlue(best) <= 2, qPrintable(describe(best)));
        // Blending with the black background dims red and green alike, so their ratio still tells
        // the colour: 192 / 255 is about 0.75 and yellow is 1.
        const double ratio = double(qGreen(best)) / qRed(best);
        QVERIFY2(ratio >= 192.0 / 255.0 - 0.02 && ratio <= 1.0, qPrintable(describe(best)));
    }
    // One pixel wide: two columns off it is the plain plot area.
    const int clearRow = r.top() + r.height() / 20;
    QVERIFY(near(image.pixel(x - 2, clearRow), Qt::black, 0));
    QVERIFY(near(image.pixel(x + 2, clearRow), Qt::black, 0));

    graph.SetShowAverage(false);
    graph.refreshPixmap();
    QVERIFY(qRed(renderWidget(graph).pixel(x, clearRow)) < 60);
}

QTEST_MAIN(TestTrackingGraph)
#include "tst_tracking_graph.moc"
