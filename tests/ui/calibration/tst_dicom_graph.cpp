/*
 * Checks the two views of the DICOM graph, JND per driving level and contrast response: their axis
 * ranges, the limit on stored values, the marks and the overlay lines. Test data go in through the
 * two setter functions, and SetGraphTypeJND_PER_DDL then selects the view and brings the axis
 * ranges up to date. The results are read from the plot settings, from a subclass that records
 * mapped points, or from pixels of the rendered widget. Recorded points are cleared just before a
 * rendering so that only that drawing is counted.
 */
#include "graph_test_support.h"
#include "ui/calibration/lw_dicom_graph.h"

#include <QtTest>

#include <vector>

using namespace graphtest;

namespace {

constexpr int kSide = 400;
// Marks of measured points that deviate by more than 10 %. The two colours after it belong to the
// expected curve and to its percentage limits.
const QColor kOffMark(255, 128, 128);
const QColor kBarten(255, 0, 255);
const QColor kLimits(0, 255, 255);

// Contrast-response series with one value per array, all n long.
struct ContrastSeries
{
    std::vector<double> expectedJnd, expectedContrast, measuredJnd, measuredContrast, deviation;

    explicit ContrastSeries(int n)
        : expectedJnd(n)
        , expectedContrast(n)
        , measuredJnd(n)
        , measuredContrast(n)
        , deviation(n)
    { }
    // The count is passed apart from the array length, so a test can hand over zero or a negative
    // number. A positive count must not exceed the n given to the constructor.
    void feed(LW_dicom_graph &graph, int count)
    {
        graph.SetDICOMContrastGraphData(expectedJnd.data(), expectedContrast.data(),
                                        measuredJnd.data(), measuredContrast.data(),
                                        deviation.data(), count);
    }
};

// A plausible series: JND index rising linearly, contrast per JND falling
// geometrically from `high` to `low`.
ContrastSeries series(int n, double lastJnd, double high, double low)
{
    ContrastSeries s(n);
    for (int i = 0; i < n; ++i) {
        // Runs from 0 at the first entry to 1 at the last. A series of one entry would divide by
        // zero, so it stays at 0.
        const double f = n > 1 ? double(i) / (n - 1) : 0.0;
        s.expectedJnd[i] = s.measuredJnd[i] = 10.0 + f * (lastJnd - 10.0);
        // Equal steps in the logarithm: from 0.09 to 0.004 the value halfway is the geometric
        // mean, about 0.019.
        s.expectedContrast[i] = high * std::pow(low / high, f);
        // Measured values alternate between 4 % below and 5 % above the expected ones. The
        // deviations set next match this and stay under the 10 % mark.
        s.measuredContrast[i] = s.expectedContrast[i] * (i % 2 ? 1.05 : 0.96);
        s.deviation[i] = i % 2 ? 5.0 : -4.0;
    }
    return s;
}

// Keeps every data point the graph maps while drawing.
class PointRecorder : public LW_dicom_graph
{
public:
    QPointF DataToDrawPoint(double x, double y, QRect r) const override
    {
        mapped.append(QPointF(x, y));
        return LW_dicom_graph::DataToDrawPoint(x, y, r);
    }
    mutable QList<QPointF> mapped;
};

} // namespace

class TestDicomGraph : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshGraph();
    void contrastRanges_data();
    void contrastRanges();
    void countsAreClamped();
    void jndSquaresSitOnDrivingLevels();
    void jndValueAboveRangeKeepsAxis();
    void overlayLines();
    void measuredPointColours_data();
    void measuredPointColours();
    void contrastOverlays();
};

void TestDicomGraph::initTestCase()
{
    if (!pinFont())
        QSKIP("The DejaVu Sans font (fonts-dejavu-core) is not installed; the pictures need it");
}

void TestDicomGraph::freshGraph()
{
    LW_dicom_graph graph;
    const PlotSettings &s = graph.plotSettings();
    QCOMPARE(s.xMax, 256.0);
    QCOMPARE(s.xTicks, 8);
    QCOMPARE(s.yMax, 4.0);
    QCOMPARE(s.yTicks, 10);
    // Before any contrast data the contrast view's ranges are empty: it draws
    // without dividing by its zero intervals.
    graph.SetGraphTypeJND_PER_DDL(false);
    QCOMPARE(graph.plotSettings().xMax, 0.0);
    QCOMPARE(graph.plotSettings().yTicks, 0);
    QVERIFY(show(graph, kSide));
    const QRect r = graph.plotRect();
    // A spot inside the plot must be plain background, which shows that the empty view was drawn
    // without stray lines there.
    QVERIFY(near(renderWidget(graph).pixel(r.left() + r.width() / 20, r.top() + 3), Qt::black, 0));
    // Once the owner has set (empty) data: 0..400 and decades -3..-1.
    graph.SetDICOMContrastGraphData(nullptr, nullptr, nullptr, nullptr, nullptr, 0);
    // Selecting the view again after the data were set takes over the new ranges; before that they
    // were still zero.
    graph.SetGraphTypeJND_PER_DDL(false);
    QCOMPARE(graph.plotSettings().xMax, 400.0);
    QCOMPARE(graph.plotSettings().yMin, -3.0);
    QCOMPARE(graph.plotSettings().yMax, -1.0);
}

void TestDicomGraph::contrastRanges_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("lastJnd");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("firstDecade");
    QTest::addColumn<int>("decades");

    // The JND axis ends at the next full hundred, 731 becoming 800. The contrast axis covers whole
    // decades: log10 of 0.004 is about -2.4 and goes down to -3, log10 of 0.09 is about -1.05 and
    // goes up to -1, which makes two.
    QTest::newRow("0.004 to 0.09, JND to 731")
        << 16 << 731.0 << 0.09 << 0.004 << 800.0 << -3.0 << 2;
    QTest::newRow("0.02 to 0.05: one interval")
        << 16 << 600.0 << 0.05 << 0.02 << 600.0 << -2.0 << 1;
    // Without entries the series values play no part and the default ranges apply. A negative
    // count must act like zero.
    QTest::newRow("no data") << 0 << 731.0 << 0.09 << 0.004 << 400.0 << -3.0 << 2;
    QTest::newRow("negative count") << -5 << 731.0 << 0.09 << 0.004 << 400.0 << -3.0 << 2;
    // A last JND of exactly 500 must not be pushed on to 600. The contrasts 0.03 and 0.5 lie in
    // the decades from -2 to 0.
    QTest::newRow("whole hundreds stay") << 8 << 500.0 << 0.5 << 0.03 << 500.0 << -2.0 << 2;
}

void TestDicomGraph::contrastRanges()
{
    QFETCH(int, count);
    QFETCH(double, lastJnd);
    QFETCH(double, high);
    QFETCH(double, low);
    // At least one entry is created so that the arrays are valid, while the original count, even a
    // negative one, is what the graph receives.
    ContrastSeries data = series(std::max(count, 1), lastJnd, high, low);
    // Measured values lie within the expected range here.
    for (std::size_t i = 0; i < data.measuredContrast.size(); ++i)
        data.measuredContrast[i] = std::clamp(data.measuredContrast[i], low, high);
    LW_dicom_graph graph;
    data.feed(graph, count);
    graph.SetGraphTypeJND_PER_DDL(false);
    QFETCH(double, xMax);
    QFETCH(double, firstDecade);
    QFETCH(int, decades);
    const PlotSettings &s = graph.plotSettings();
    QCOMPARE(s.xMin, 0.0);
    QCOMPARE(s.xMax, xMax);
    QCOMPARE(s.xTicks, 10);
    QCOMPARE(s.yMin, firstDecade);
    QCOMPARE(s.yMax, firstDecade + decades);
    QCOMPARE(s.yTicks, decades);
    QCOMPARE(s.yLimitMin, firstDecade);

    // Back to the JND view and again: the data stay.
    graph.SetGraphTypeJND_PER_DDL(true);
    // The JND axis has its own fixed range; the contrast range must come back unchanged without
    // feeding the data again.
    QCOMPARE(graph.plotSettings().xMax, 256.0);
    graph.SetGraphTypeJND_PER_DDL(false);
    QCOMPARE(graph.plotSettings().xMax, xMax);
}

void TestDicomGraph::countsAreClamped()
{
    // More values than the graph has room for: only the first 257 are kept
    // (the sanitizer build would catch a write past the arrays).
    const int n = 400;
    std::vector<double> values(n, 1.0);
    // With 257 entries kept, the last JND is 10 + 256 / 399 * 2990, about 1928, so the axis must
    // end at 2000. Using all 400 entries would give 3000.
    ContrastSeries data = series(n, 3000.0, 0.09, 0.004);
    PointRecorder graph;
    graph.SetDICOMGraphData(values.data(), n, 1.0, 0.1, 0.9, 0.001);
    data.feed(graph, n);
    QVERIFY(show(graph, kSide));
    graph.SetGraphTypeJND_PER_DDL(true);
    graph.mapped.clear();
    renderWidget(graph);
    QCOMPARE(graph.mapped.size(), LW_dicom_graph::kMaxEntries);
    // The spacing follows from the kept count, not from the 400 passed in, so the last kept value
    // still lands on the highest driving level.
    QCOMPARE(graph.mapped.last().x(), 255.0);

    graph.SetGraphTypeJND_PER_DDL(false);
    // The range comes from the kept entries only.
    QCOMPARE(graph.plotSettings().xMax,
             std::ceil(data.measuredJnd[LW_dicom_graph::kMaxEntries - 1] / 100.0) * 100.0);
    graph.mapped.clear();
    renderWidget(graph);
    QCOMPARE(graph.mapped.size(), LW_dicom_graph::kMaxEntries);

    // Null arrays clear.
    graph.SetDICOMGraphData(nullptr, 5, 1.0, 0.1, 0.9, 0.001);
    graph.SetGraphTypeJND_PER_DDL(true);
    graph.mapped.clear();
    renderWidget(graph);
    QVERIFY(graph.mapped.isEmpty());
}

void TestDicomGraph::jndSquaresSitOnDrivingLevels()
{
    // 16 grey steps: 15 intervals.
    std::vector<double> values(15);
    for (int i = 0; i < 15; ++i)
        values[i] = 0.5 + 0.1 * i;
    PointRecorder graph;
    graph.SetDICOMGraphData(values.data(), 15, 1.2, 0.4, 0.0, 0.0);
    graph.SetGraphTypeJND_PER_DDL(true);
    QVERIFY(show(graph, kSide));
    graph.mapped.clear();
    const QImage image = renderWidget(graph);
    QCOMPARE(graph.mapped.size(), 15);
    const QRect r = graph.plotRect();
    for (int i = 0; i < 15; ++i) {
        // The 15 intervals divide 255 into steps of 17. Each value is drawn at the upper end of
        // its interval, the first at 17 and the last at 255.
        QCOMPARE(graph.mapped[i], QPointF(17.0 * (i + 1), values[i]));
        // The square's outline passes 2.5 pixels left of the centre.
        const QPointF p = graph.LW_dicom_graph::DataToDrawPoint(17.0 * (i + 1), values[i], r);
        QVERIFY2(colourNear(image, p - QPointF(2.5, 0.0), Qt::white, 1),
                 qPrintable(QStringLiteral("square %1").arg(i)));
        // The squares are hollow, so their centre must not be white.
        QVERIFY(!colourNear(image, p, Qt::white, 0));
    }
    graph.SetGraphTypeJND_PER_DDL(true);
    QCOMPARE(graph.plotSettings().yMax, 4.0);
    savePng(graph, QStringLiteral("dicom-jnd"));
}

void TestDicomGraph::jndValueAboveRangeKeepsAxis()
{
    // Three values lie 255 / 3 = 85 apart, which puts the 4.6 at driving level 170, above the axis
    // end of 4.
    double values[3] = {1.0, 4.6, 2.0};
    LW_dicom_graph graph;
    // Hidden so that the buttons cannot add dark pixels to the strip counted below.
    graph.ShowZoomButtons(false);
    graph.SetDICOMGraphData(values, 3, 2.5, 1.5, 0.5, 0.01);
    graph.SetGraphTypeJND_PER_DDL(true);
    QCOMPARE(graph.plotSettings().yMax, 4.0);
    QVERIFY(show(graph, kSide));
    // On a white background the squares are black.
    graph.WhiteBackground(true);
    const QImage image = renderWidget(graph);
    const QRect r = graph.plotRect();
    const QPointF clipped = graph.DataToDrawPoint(170.0, 4.6, r);
    QVERIFY(clipped.y() < r.top());
    const auto dark = [](QRgb c) { return qRed(c) < 100; };
    // A strip 11 pixels wide above the plot, where the square for 4.6 would be, must hold no dark
    // pixel: the mark is cut off at the plot's edge.
    QCOMPARE(countPixels(image, QRect(int(clipped.x()) - 5, 0, 11, r.top()), dark), 0);
    QVERIFY(colourNear(image, graph.DataToDrawPoint(85.0, 1.0, r) - QPointF(2.5, 0.0), Qt::black));
}

void TestDicomGraph::overlayLines()
{
    std::vector<double> values(15, 1.5);
    LW_dicom_graph graph;
    graph.SetDICOMGraphData(values.data(), 15, 1.5, 0.2, 1.0, 0.004);
    graph.SetGraphTypeJND_PER_DDL(true);
    QVERIFY(show(graph, kSide));
    const QRect r = graph.plotRect();
    const QColor average(255, 128, 255);
    const QColor fit(128, 255, 255);
    // Points on each line, between grid lines.
    const QPointF onAverage = graph.DataToDrawPoint(100.0, 1.5, r) + QPointF(0.5, 0.5);
    // The fitted line is intercept plus slope times level, here 1.0 + 100 * 0.004 = 1.4, clear of
    // the average line at 1.5.
    const QPointF onFit = graph.DataToDrawPoint(100.0, 1.0 + 100.0 * 0.004, r) + QPointF(0.5, 0.5);

    QImage image = renderWidget(graph);
    // Both lines are off at first. This check also shows that the chosen spots do not have the
    // line colours by themselves.
    QVERIFY(!blendNear(image, onAverage, average));
    QVERIFY(!blendNear(image, onFit, fit));

    graph.SetShow_Average_JND_PER_DDL(true);
    graph.SetShow_Linear_Fit_JND_PER_DDL(true);
    image = renderWidget(graph);
    QVERIFY(blendNear(image, onAverage, average));
    QVERIFY(blendNear(image, onFit, fit));
    savePng(graph, QStringLiteral("dicom-jnd-lines"));

    // A zero intercept hides the fitted line; an average of 0 the average line.
    graph.SetDICOMGraphData(values.data(), 15, 0.0, 0.2, 0.0, 0.004);
    // No view is selected after the new data here, so the redraw is requested explicitly.
    graph.refreshPixmap();
    image = renderWidget(graph);
    QVERIFY(!blendNear(image, onAverage, average));
    // With the intercept at 0 the line would pass through 100 * 0.004 = 0.4, so that is the place
    // to look.
    QVERIFY(!blendNear(image, graph.DataToDrawPoint(100.0, 0.4, r) + QPointF(0.5, 0.5), fit));
}

void TestDicomGraph::measuredPointColours_data()
{
    QTest::addColumn<double>("deviation");
    QTest::addColumn<bool>("whiteBackground");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("10.5 % light red") << 10.5 << false << kOffMark;
    // The limit is exclusive: exactly 10 % still counts as within it. On a white background only
    // the plain marks change colour, to black, while light red stays.
    QTest::newRow("exactly 10 % plain") << 10.0 << false << QColor(Qt::white);
    QTest::newRow("9.9 % white on the screen") << 9.9 << false << QColor(Qt::white);
    QTest::newRow("9.9 % black on white") << 9.9 << true << QColor(Qt::black);
    QTest::newRow("10.5 % light red on white") << 10.5 << true << kOffMark;
}

void TestDicomGraph::measuredPointColours()
{
    QFETCH(double, deviation);
    QFETCH(bool, whiteBackground);
    QFETCH(QColor, colour);
    // A single expected point, whose measured counterpart is then moved to JND 330 and contrast
    // 0.015 so that its mark lies apart from the expected one.
    ContrastSeries data = series(1, 300.0, 0.01, 0.01);
    data.measuredJnd[0] = 330.0; // between grid lines
    data.measuredContrast[0] = 0.015;
    data.deviation[0] = deviation;
    LW_dicom_graph graph;
    data.feed(graph, 1);
    graph.SetGraphTypeJND_PER_DDL(false);
    QVERIFY(show(graph, kSide));
    graph.WhiteBackground(whiteBackground);
    const QImage image = renderWidget(graph);
    // The contrast is passed as it is, although the axis is in decades; the graph's mapping takes
    // the logarithm itself.
    const QPointF p = graph.DataToDrawPoint(330.0, 0.015, graph.plotRect());
    QVERIFY2(colourNear(image, p - QPointF(2.0, 0.0), colour, 1),
             qPrintable(describe(image.pixel(p.toPoint() - QPoint(2, 0)))));
}

void TestDicomGraph::contrastOverlays()
{
    ContrastSeries data = series(16, 731.0, 0.09, 0.004);
    // One point beyond 10 %, so the saved picture also shows a light red mark.
    data.deviation[3] = 12.0;
    LW_dicom_graph graph;
    data.feed(graph, 16);
    graph.SetGraphTypeJND_PER_DDL(false);
    QVERIFY(show(graph, kSide));
    const QRect r = graph.plotRect();
    // Scaling by a factor is a constant vertical shift on the logarithmic axis, so the limit
    // curves run parallel to the expected one. A factor of 1.2 lies about 0.08 decades above it.
    const auto onCurve = [&](double factor) {
        // Halfway between the 8th and 9th expected points, where the polyline is straight.
        const QPointF a =
            graph.DataToDrawPoint(data.expectedJnd[7], factor * data.expectedContrast[7], r);
        const QPointF b =
            graph.DataToDrawPoint(data.expectedJnd[8], factor * data.expectedContrast[8], r);
        return (a + b) / 2.0;
    };
    QImage image = renderWidget(graph);
    QVERIFY(!blendNear(image, onCurve(1.0), kBarten));
    QVERIFY(!blendNear(image, onCurve(1.2), kLimits));

    graph.SetShow_Barten_model(true);
    graph.SetShow_10Percent_Limits(true);
    graph.SetShow_20Percent_Limits(true);
    image = renderWidget(graph);
    QVERIFY(blendNear(image, onCurve(1.0), kBarten));
    // The 10 % and 20 % switches each give a pair of curves, one below and one above the expected
    // contrast.
    for (double factor : {0.8, 0.9, 1.1, 1.2})
        QVERIFY2(blendNear(image, onCurve(factor), kLimits), qPrintable(QString::number(factor)));
    savePng(graph, QStringLiteral("dicom-contrast"));
}

QTEST_MAIN(TestDicomGraph)
#include "tst_dicom_graph.moc"
