/*
 * Tests LW_gamut_graph, the chromaticity diagram, both by the numbers it returns and by the pixels
 * it paints. The numeric tests call its conversions, its data-to-pixel mapping and CalcArea()
 * directly, while the picture tests set gamuts and options, show the widget, render it to an image
 * and look up pixels at positions computed with the graph's own DataToDrawPoint(). The graphs are
 * local to the tests, so no state passes from one test to the next. Where a test needs handle
 * positions, it renders first and reads handles() afterwards. Pixel checks carry tolerances for
 * antialiasing, rounding and the 75 % fill over a black plot area.
 */
#include "colour/colour_temperature.h"
#include "graph_test_support.h"
#include "ui/calibration/cie_tables.h"
#include "ui/calibration/lw_gamut_graph.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <array>

using namespace graphtest;

// calcArea_data() has a column of this type, and QTest passes columns around through the meta type
// system.
Q_DECLARE_METATYPE(QPolygonF)

namespace {

// Side handed to show() by the pixel tests. Their drag distances and sample boxes are given in
// pixels, so a much smaller widget would move them onto other features.
constexpr int kSide = 400;

// sRGB primaries with the D65 white.
const std::array<CCIEYxy, 4> kSrgb = {CCIEYxy(1, 0.64, 0.33), CCIEYxy(1, 0.30, 0.60),
                                      CCIEYxy(1, 0.15, 0.06), CCIEYxy(1, 0.3127, 0.3290)};
// Wider than sRGB towards green (the Adobe RGB green).
const std::array<CCIEYxy, 4> kWideGreen = {CCIEYxy(1, 0.64, 0.33), CCIEYxy(1, 0.21, 0.71),
                                           CCIEYxy(1, 0.15, 0.06), CCIEYxy(1, 0.3127, 0.3290)};

// The colours are in the order red, green, blue, white. The array is taken by value, so the
// constant tables can be passed although SetMonitorData() is given a pointer to non-const data;
// that pointer is valid only until this helper returns.
void setMonitor(LW_gamut_graph &graph, std::array<CCIEYxy, 4> colours)
{
    graph.SetMonitorData(true, colours.data());
    graph.SetShowGamutDisplay(true);
}

// The pixel a mapped point fills: the nearest integer, halves upward, of the
// coordinate less half a pixel.
QPoint fillPixel(QPointF p)
{
    // Rounding x - 0.5 with halves upward is the same as floor(x): 100.7 gives 100.2 and so 100,
    // and 100.0 gives 99.5 and so 100 as well. A bare int() would round negative coordinates
    // towards zero instead.
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

// The colour fill of a triangle on its own, on a transparent picture of the
// rectangle's size.
QImage fillAlone(const LW_gamut_graph &graph, const QVector<QPointF> &corners, const QRect &rect)
{
    // The canvas has the rectangle's size but not its offset, so the rectangle should start at (0,
    // 0), as it does in both callers.
    QImage canvas(rect.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    graph.DrawColorTriangle(corners, rect, &painter);
    // Painting has to be finished before the picture is read and converted.
    painter.end();
    // Leaves the premultiplied format so that the colour channels can be compared at full
    // strength: opaque red painted at alpha 192 is stored as red 192 there, and reads as red 255
    // after the conversion.
    return canvas.convertToFormat(QImage::Format_ARGB32);
}

// Tells hatch lines from the fill. The bare black plot area counts as dark too, so a box tested
// with this has to lie wholly on a filled part of the diagram.
bool isDark(QRgb c)
{
    return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40;
}

// The CIE 1931 2-degree colour-matching table as Debian's colord-data
// installs it, as chromaticities by wavelength; empty when absent.
QMap<int, QPointF> standardObserverChromaticities(QString *why)
{
    // Lists the files the package installed, one per line. A missing dpkg-query makes
    // waitForFinished() return false and an unknown package gives a non-zero exit code; both end
    // in an empty map with a reason in *why, which the caller turns into a skip rather than a
    // failure.
    QProcess dpkg;
    dpkg.start(QStringLiteral("dpkg-query"), {QStringLiteral("-L"), QStringLiteral("colord-data")});
    if (!dpkg.waitForFinished(10000) || dpkg.exitCode() != 0) {
        *why = QStringLiteral("the colord-data package is not installed");
        return {};
    }
    QString path;
    for (const QString &line : QString::fromLocal8Bit(dpkg.readAllStandardOutput()).split('\n'))
        if (line.endsWith(QLatin1String("/CIE1931-2deg-XYZ.cmf")))
            path = line.trimmed();
    QFile file(path);
    // The empty path is tested first, so open() is not tried when the listing had no matching
    // line.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *why = QStringLiteral("colord-data holds no readable CIE1931-2deg-XYZ.cmf");
        return {};
    }
    // The header lines are a key and a value separated by blanks, and the numbers stand between
    // BEGIN_DATA and END_DATA. A key without a value yields an empty string from fields.value(1),
    // which converts to 0; for the band count that leads to the rejection below.
    double start = 0.0, end = 0.0;
    int bands = 0;
    QList<QList<double>> rows;
    bool inData = false;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        const QStringList fields =
            line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (fields.isEmpty())
            continue;
        if (fields[0] == QLatin1String("SPECTRAL_START_NM"))
            start = fields.value(1).toDouble();
        else if (fields[0] == QLatin1String("SPECTRAL_END_NM"))
            end = fields.value(1).toDouble();
        else if (fields[0] == QLatin1String("SPECTRAL_BANDS"))
            bands = fields.value(1).toInt();
        else if (fields[0] == QLatin1String("BEGIN_DATA"))
            inData = true;
        else if (fields[0] == QLatin1String("END_DATA"))
            inData = false;
        else if (inData) {
            QList<double> values;
            for (const QString &field : fields)
                values << field.toDouble();
            rows << values;
        }
    }
    // Expects one row for each of the three matching functions, with a value per band. Requiring
    // two bands or more also keeps the division by bands - 1 below from being a division by zero.
    if (rows.size() != 3 || bands < 2 || rows[0].size() != bands || rows[1].size() != bands
        || rows[2].size() != bands) {
        *why = QStringLiteral("%1 is not laid out as expected").arg(path);
        return {};
    }
    // The start and end wavelengths are both bands themselves, hence bands - 1 intervals: 380 to
    // 780 nm in 81 bands would give 400 / 80 = 5 nm.
    const double step = (end - start) / (bands - 1);
    QMap<int, QPointF> chromaticities;
    for (int i = 0; i < bands; ++i) {
        // Chromaticity is each function's share of the sum of the three. The third share is left
        // out because it is 1 - x - y. Rounding the wavelength gives whole-number keys that an
        // exact lookup can find in spite of floating-point steps.
        const double sum = rows[0][i] + rows[1][i] + rows[2][i];
        chromaticities.insert(qRound(start + i * step),
                              QPointF(rows[0][i] / sum, rows[1][i] / sum));
    }
    return chromaticities;
}

} // namespace

// QTest finds the private slots through the meta object and runs initTestCase() before the tests.
// A slot whose name ends in _data fills the table for the test of the same name, which then runs
// once per row, so the two names must stay in step.
class TestGamutGraph : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void spectralLocusMatchesTheStandardObserver();
    void uvConversion_data();
    void uvConversion();
    void mappingRoundTrip_data();
    void mappingRoundTrip();
    void calcArea_data();
    void calcArea();

    void freshDiagram();
    void colourspaceSwitch();
    void fillColours();
    void fillWithWhiteOutside();
    void fillOnThePlot();
    void whiteMarkOnlyWhenMeasured();
    void fixedWhiteFill();
    void zoomThreeTimesIntoACorner();
    void gamutOutsideTheViewDrawsNoFill();
    void dragPrimaries_data();
    void dragPrimaries();
    void hatching_data();
    void hatching();
    void referenceGamutOrder();
    void whiteCurveColours_data();
    void whiteCurveColours();
    void clipboardLocus();
    void pictures();
};

// A skip here skips the whole test run, not a single test. The default locale is fixed to C so
// that text formatted with it does not vary with the machine's settings.
void TestGamutGraph::initTestCase()
{
    if (!pinFont())
        QSKIP("The DejaVu Sans font (fonts-dejavu-core) is not installed; the pictures need it");
    QLocale::setDefault(QLocale::c());
}

// Compares the typed-in locus table with an independent source. Without that source the test is
// skipped, as it has nothing to compare with.
void TestGamutGraph::spectralLocusMatchesTheStandardObserver()
{
    QString why;
    const QMap<int, QPointF> reference = standardObserverChromaticities(&why);
    if (reference.isEmpty())
        QSKIP(qPrintable(why));
    double worst = 0.0;
    for (int i = 0; i < kSpectralLocusPoints; ++i) {
        const SpectralLocusPoint &point = cie_w_xy[i];
        // Pins the layout of the table as well as its values: entry i stands for 380 + 5 * i nm,
        // so entry 30 is 530 nm. clipboardLocus() picks its points by such indices.
        QCOMPARE(point.wavelength, 380 + 5 * i);
        QVERIFY2(reference.contains(point.wavelength),
                 qPrintable(QString::number(point.wavelength)));
        const QPointF expected = reference.value(point.wavelength);
        const double error =
            std::max(std::abs(point.x - expected.x()), std::abs(point.y - expected.y()));
        worst = std::max(worst, error);
        // Rounding to four decimals moves a value by at most 0.00005, so this limit admits a
        // rounded table with some room, but not a slip of two units or more in the fourth decimal.
        QVERIFY2(error <= 1e-4,
                 qPrintable(QStringLiteral("%1 nm: typed (%2, %3), table (%4, %5)")
                                .arg(point.wavelength)
                                .arg(point.x, 0, 'f', 4)
                                .arg(point.y, 0, 'f', 4)
                                .arg(expected.x(), 0, 'f', 6)
                                .arg(expected.y(), 0, 'f', 6)));
    }
    qDebug("worst difference from the unrounded table: %.6f", worst);
}

void TestGamutGraph::uvConversion_data()
{
    QTest::addColumn<bool>("uv");
    QTest::addColumn<QPointF>("xy");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("xy diagram: unchanged")
        << false << QPointF(0.3127, 0.3290) << QPointF(0.3127, 0.3290);
    QTest::newRow("D65") << true << QPointF(0.3127, 0.3290) << QPointF(0.197830, 0.468320);
    QTest::newRow("equal energy") << true << QPointF(1.0 / 3, 1.0 / 3)
                                  << QPointF(4.0 / 19, 9.0 / 19);
    QTest::newRow("origin") << true << QPointF(0.0, 0.0) << QPointF(0.0, 0.0);
    QTest::newRow("zero denominator") << true << QPointF(1.5, 0.0) << QPointF(0.0, 0.0);
}

void TestGamutGraph::uvConversion()
{
    QFETCH(bool, uv);
    QFETCH(QPointF, xy);
    QFETCH(QPointF, expected);
    LW_gamut_graph graph;
    graph.SetColorspace(uv);
    const QPointF converted = graph.CIExy_to_Screen_CIE(xy);
    QVERIFY2(std::abs(converted.x() - expected.x()) < 1e-6
                 && std::abs(converted.y() - expected.y()) < 1e-6,
             qPrintable(QStringLiteral("(%1, %2)")
                            .arg(converted.x(), 0, 'f', 6)
                            .arg(converted.y(), 0, 'f', 6)));
    // The polygon overload must agree with the point overload vertex by vertex. The first point is
    // repeated at the end to show that a closing duplicate is kept and the order is unchanged.
    const QPolygonF polygon = graph.CIExy_to_Screen_CIE(QPolygonF({xy, QPointF(0.2, 0.3), xy}));
    QCOMPARE(polygon.size(), 3);
    QCOMPARE(polygon[2], converted);
    QCOMPARE(polygon[1], graph.CIExy_to_Screen_CIE(QPointF(0.2, 0.3)));
}

void TestGamutGraph::mappingRoundTrip_data()
{
    QTest::addColumn<bool>("uv");
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("xy") << false << false;
    QTest::newRow("u'v'") << true << false;
    QTest::newRow("xy zoomed") << false << true;
    QTest::newRow("u'v' zoomed") << true << true;
}

// Maps data points to pixels and back, on both diagrams and with or without a zoom. The graph has
// to be shown first, because the mapping uses its plot rectangle.
void TestGamutGraph::mappingRoundTrip()
{
    QFETCH(bool, uv);
    QFETCH(bool, zoomed);
    LW_gamut_graph graph;
    graph.SetColorspace(uv);
    QVERIFY(show(graph, kSide));
    // Dragging a band of 30 by 30 pixels inside the plot zooms in one level, which gives the
    // mapping a range that no longer starts and ends at round numbers.
    if (zoomed) {
        const QPoint from = graph.plotRect().topLeft() + QPoint(120, 90);
        drag(graph, from, from + QPoint(30, 30));
        QCOMPARE(graph.zoomLevel(), 1);
    }
    // Taken after the zoom, so that the rectangle and the plot settings used below belong to the
    // same view.
    const QRect r = graph.plotRect();
    double worst = 0.0;
    // The last point lies outside the full range of either diagram. It has to survive the round
    // trip too, so the mapping must not clamp to the visible part.
    for (const QPointF &p : {QPointF(0.1, 0.2), QPointF(0.64, 0.33), QPointF(0.0, 0.0),
                             QPointF(0.9, 0.9), QPointF(-0.3, 1.7)}) {
        const QPointF back = graph.DrawPointToData(graph.DataToDrawPoint(p, r), r);
        worst = std::max({worst, std::abs(back.x() - p.x()), std::abs(back.y() - p.y())});
    }
    QVERIFY2(worst < 1e-12, qPrintable(QString::number(worst)));
    // The pixel corners are the range ends.
    const PlotSettings &s = graph.plotSettings();
    // Screen y grows downwards while data y grows upwards, so the bottom left pixel belongs to the
    // two minima and the top right one to the two maxima.
    QCOMPARE(graph.DrawPointToData(QPointF(r.left(), r.bottom()), r), QPointF(s.xMin, s.yMin));
    QCOMPARE(graph.DrawPointToData(QPointF(r.right(), r.top()), r), QPointF(s.xMax, s.yMax));
    // A rectangle without width or height has no inverse.
    QCOMPARE(graph.DrawPointToData(QPointF(7, 7), QRect(5, 5, 1, 40)), QPointF(0.0, 0.0));
    // QRect::right() is left() + width() - 1, and bottom() works the same way, so a side of 1
    // pixel spans a distance of 0. The inverse mapping would divide by that span; (0, 0) is the
    // agreed answer.
    QCOMPARE(graph.DrawPointToData(QPointF(7, 7), QRect(5, 5, 40, 1)), QPointF(0.0, 0.0));
}

// The sRGB area can be checked with the shoelace formula: the cross products are 0.285, -0.072 and
// 0.0111, their sum is 0.2241 and half of it is 0.11205. Closing the polygon or reversing its
// direction must not change the result, and shapes without an inside have area 0.
void TestGamutGraph::calcArea_data()
{
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<double>("area");
    const QPolygonF srgb({QPointF(0.64, 0.33), QPointF(0.30, 0.60), QPointF(0.15, 0.06)});
    QTest::newRow("sRGB") << srgb << 0.11205;
    QTest::newRow("sRGB closed") << QPolygonF({srgb[0], srgb[1], srgb[2], srgb[0]}) << 0.11205;
    QTest::newRow("clockwise") << QPolygonF({srgb[2], srgb[1], srgb[0]}) << 0.11205;
    QTest::newRow("unit square") << QPolygonF(
        {QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)})
                                 << 1.0;
    QTest::newRow("two vertices") << QPolygonF({QPointF(0, 0), QPointF(1, 1)}) << 0.0;
    QTest::newRow("closed segment")
        << QPolygonF({QPointF(0, 0), QPointF(1, 1), QPointF(0, 0)}) << 0.0;
    QTest::newRow("empty") << QPolygonF() << 0.0;
}

void TestGamutGraph::calcArea()
{
    QFETCH(QPolygonF, polygon);
    QFETCH(double, area);
    QVERIFY(std::abs(LW_gamut_graph::CalcArea(polygon) - area) < 1e-12);
}

// Covers the defaults before any gamut data is set: the xy diagram, its range and ticks, the label
// text being ready while the label itself is off, and an empty handle list.
void TestGamutGraph::freshDiagram()
{
    LW_gamut_graph graph;
    const PlotSettings &s = graph.plotSettings();
    QCOMPARE(s.xMax, 0.9);
    QCOMPARE(s.yMax, 0.9);
    QCOMPARE(s.xTicks, 9);
    QCOMPARE(s.yTicks, 9);
    QCOMPARE(graph.GetGraphLabelString(), QStringLiteral("CIE 1931 xy"));
    QVERIFY(!graph.GetShowGraphLabel());
    QVERIFY(show(graph, kSide));
    const QImage image = renderWidget(graph);
    // The point (0.0743, 0.8338) used below is the 520 nm entry of the locus, near the top of the
    // horseshoe.
    const QRect r = graph.plotRect();
    // The locus in white; the inside of the diagram is plain plot area.
    QVERIFY(blendNear(image,
                      graph.DataToDrawPoint(graph.CIExy_to_Screen_CIE(QPointF(0.0743, 0.8338)), r),
                      Qt::white, 1));
    QVERIFY(graph.handles().isEmpty());
    // The grid lines run at multiples of 0.1, so (0.33, 0.36) lies between them and can be
    // required to be exactly black.
    const QPointF inside = graph.DataToDrawPoint(0.33, 0.36, r);
    QVERIFY(near(image.pixel(inside.toPoint()), Qt::black, 0));
}

// Switches from xy to u'v' and back. The range, ticks, label and handles must all follow, and
// returning to xy must restore the very same handle positions.
void TestGamutGraph::colourspaceSwitch()
{
    LW_gamut_graph graph;
    std::array<CCIEYxy, 4> colours = kSrgb;
    setMonitor(graph, colours);
    QVERIFY(show(graph, kSide));
    renderWidget(graph);
    // Kept as a copy, since the handles of the graph move when the colour space changes. The
    // widget is rendered before each later read of handles() so that the positions match the new
    // diagram.
    const QVector<QPointF> inXy = graph.handles();
    QCOMPARE(inXy.size(), 3);

    graph.SetColorspace(true);
    QCOMPARE(graph.colorspaceIndex(), 1);
    QCOMPARE(graph.GetGraphLabelString(), QStringLiteral("CIE 1976 u'v'"));
    const PlotSettings &s = graph.plotSettings();
    QCOMPARE(s.xMax, 0.7);
    QCOMPARE(s.yMax, 0.7);
    QCOMPARE(s.xTicks, 7);
    QCOMPARE(s.yTicks, 7);
    renderWidget(graph);
    const QRect r = graph.plotRect();
    QCOMPARE(graph.handles()[1],
             graph.DataToDrawPoint(graph.CIExy_to_Screen_CIE(QPointF(0.30, 0.60)), r));
    QVERIFY(graph.handles()[1] != inXy[1]);

    graph.SetColorspace(false);
    renderWidget(graph);
    QCOMPARE(graph.handles(), inXy);
}

// Paints the fill by itself, without grid, locus or marks, so colours and opacity can be checked
// nearly exactly. The graph is not shown; the corners are mapped with its initial range onto a
// rectangle chosen here.
void TestGamutGraph::fillColours()
{
    LW_gamut_graph graph;
    const QRect rect(0, 0, 360, 360);
    const QVector<QPointF> corners = {QPointF(0.64, 0.33), QPointF(0.30, 0.60), QPointF(0.15, 0.06),
                                      QPointF(0.3127, 0.3290)};
    const QImage image = fillAlone(graph, corners, rect);

    QPoint px[4];
    for (int i = 0; i < 4; ++i)
        px[i] = fillPixel(graph.DataToDrawPoint(corners[i], rect));
    // Checks opacity and colour together. Alpha 192 is 75 % of the 256 steps, and the colour is
    // compared before any blending with a background.
    const auto colourAt = [&](QPoint p, QColor expected, int tolerance) {
        const QRgb c = image.pixel(p);
        return qAlpha(c) == 192 && near(c, expected, tolerance);
    };
    QVERIFY(colourAt(px[0], QColor(255, 0, 0), 1));
    QVERIFY(colourAt(px[1], QColor(0, 255, 0), 1));
    QVERIFY(colourAt(px[2], QColor(0, 0, 255), 1));
    QVERIFY(colourAt(px[3], QColor(255, 255, 255), 1));
    // Halfway along an edge both primaries are at full strength: red to green passes through (255,
    // 255, 0), not through the plain average of about (127, 127, 0).
    const auto mid = [](QPoint a, QPoint b) {
        return QPoint((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    };
    QVERIFY2(colourAt(mid(px[0], px[1]), QColor(255, 255, 0), 1),
             qPrintable(describe(image.pixel(mid(px[0], px[1])))));
    QVERIFY(colourAt(mid(px[1], px[2]), QColor(0, 255, 255), 1));
    QVERIFY(colourAt(mid(px[2], px[0]), QColor(255, 0, 255), 1));

    // Three quarters of the way from the white to each corner: three parts
    // of the corner's colour, one of white.
    const QColor primaries[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        // For the red corner the expected colour is 191.25 + 63.75 = 255 in red and 63.75, cut to
        // 63, in green and blue. The sample point is rounded to a whole pixel, hence the wider
        // tolerance of 5.
        const QPointF p = QPointF(px[3]) + 0.75 * QPointF(px[i] - px[3]);
        const QColor expected(int(0.75 * primaries[i].red() + 0.25 * 255),
                              int(0.75 * primaries[i].green() + 0.25 * 255),
                              int(0.75 * primaries[i].blue() + 0.25 * 255));
        QVERIFY2(
            colourAt(p.toPoint(), expected, 5),
            qPrintable(
                QStringLiteral("corner %1: %2").arg(i).arg(describe(image.pixel(p.toPoint())))));
    }

    // Every filled pixel is 75 % opaque; outside the triangle nothing.
    int filled = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            QVERIFY2(alpha == 0 || alpha == 192,
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            filled += alpha == 192;
        }
    // The area is measured in pixels, from the pixel positions of the corners, so it can be
    // compared with the count. The 5 % margin leaves room for pixels along the edges.
    const double area =
        LW_gamut_graph::CalcArea(QPolygonF({QPointF(px[0]), QPointF(px[1]), QPointF(px[2])}));
    QVERIFY2(std::abs(filled - area) < 0.05 * area,
             qPrintable(QStringLiteral("%1 of %2").arg(filled).arg(area)));
    // Both samples lie within the triangle's bounding box but outside the triangle: one to the
    // right of its green tip, the other in the box's top left corner.
    QCOMPARE(qAlpha(image.pixel(px[1].x() + 40, px[1].y())), 0);
    QCOMPARE(qAlpha(image.pixel(px[2].x(), px[1].y())), 0);
}

// A measured white need not lie inside the primaries' triangle. The fill must cope with that
// without spreading to the white point or changing the colours at the corners.
void TestGamutGraph::fillWithWhiteOutside()
{
    LW_gamut_graph graph;
    const QRect rect(0, 0, 360, 360);
    // The white lies below and left of the blue corner.
    const QVector<QPointF> corners = {QPointF(0.64, 0.33), QPointF(0.30, 0.60), QPointF(0.15, 0.06),
                                      QPointF(0.05, 0.02)};
    const QImage image = fillAlone(graph, corners, rect);
    const QPoint red = fillPixel(graph.DataToDrawPoint(corners[0], rect));
    const QPoint white = fillPixel(graph.DataToDrawPoint(corners[3], rect));
    // The corners keep their colours; nothing lands outside the triangle's box.
    QCOMPARE(describe(image.pixel(red)), describe(qRgb(255, 0, 0)));
    QCOMPARE(qAlpha(image.pixel(white)), 0);
    const QPoint green = fillPixel(graph.DataToDrawPoint(corners[1], rect));
    QVERIFY(near(image.pixel(green), QColor(0, 255, 0), 1));
}

void TestGamutGraph::fillOnThePlot()
{
    LW_gamut_graph graph;
    setMonitor(graph, kSrgb);
    QVERIFY(show(graph, kSide));
    const QImage image = renderWidget(graph);
    const QRect r = graph.plotRect();
    QCOMPARE(graph.handles().size(), 3);
    QCOMPARE(graph.handles()[0], graph.DataToDrawPoint(0.64, 0.33, r));

    // The grid shows through the 75 % fill: on a grid column the fill is
    // lighter by a quarter of the grid grey than beside it.
    const int column = r.left() + ((r.right() - r.left()) * 3) / 9; // x = 0.3
    // A height of 0.25 lies midway between the grid rows at 0.2 and 0.3, so the column at x = 0.3
    // is the one grid line near the sample.
    const int row = int(graph.DataToDrawPoint(0.3, 0.25, r).y());
    const QRgb onGrid = image.pixel(column, row);
    // Two pixels to the side is clear of the grid line, yet so close that the fill colour hardly
    // changes. The limits of 8 and 17 below allow for that small change.
    const QRgb beside = image.pixel(column + 2, row);
    // Takes red, green and blue in turn out of the packed colour. A grey line has to lighten the
    // three channels alike.
    for (int shift : {16, 8, 0}) {
        const int difference = int((onGrid >> shift) & 0xFF) - int((beside >> shift) & 0xFF);
        QVERIFY2(difference >= 8 && difference <= 17,
                 qPrintable(describe(onGrid) + describe(beside)));
    }
    // Outside the triangle only the plot area.
    QVERIFY(near(image.pixel(graph.DataToDrawPoint(0.55, 0.55, r).toPoint()), Qt::black, 0));
}

void TestGamutGraph::whiteMarkOnlyWhenMeasured()
{
    LW_gamut_graph graph;
    QVERIFY(show(graph, kSide));
    // Taken once before any gamut is set and used for every later picture in this test; the range
    // is not zoomed or switched in between.
    const QRect r = graph.plotRect();
    // Pixels around a point brighter than the 75 % fill (191) even where the
    // grid shows through it (204): the white cross.
    const auto crossAt = [&](const QImage &image, QPointF data) {
        const QPointF p = graph.DataToDrawPoint(data, r);
        const QRect box(int(p.x()) - 2, int(p.y()) - 2, 5, 5);
        return countPixels(image, box, [](QRgb c) {
            return qRed(c) >= 210 && qGreen(c) >= 210 && qBlue(c) >= 210;
        });
    };
    // At least 6 of the 25 pixels in the box must be bright for the cross to count as drawn.
    setMonitor(graph, kSrgb);
    QVERIFY(crossAt(renderWidget(graph), QPointF(0.3127, 0.3290)) >= 6);

    // A white of x 0 becomes the mean of the primaries, with no mark: the fill
    // turns white there (at 75 %).
    std::array<CCIEYxy, 4> derived = kSrgb;
    derived[3] = CCIEYxy();
    setMonitor(graph, derived);
    const QImage image = renderWidget(graph);
    // The mean of the sRGB primaries is (1.09 / 3, 0.99 / 3), about (0.363, 0.330). Full white at
    // 75 % over black is 0.75 * 255 = 191.
    const QPointF mean((0.64 + 0.30 + 0.15) / 3, (0.33 + 0.60 + 0.06) / 3);
    QVERIFY(near(image.pixel(fillPixel(graph.DataToDrawPoint(mean, r))), QColor(191, 191, 191), 3));
    QCOMPARE(crossAt(image, mean), 0);
    QCOMPARE(crossAt(image, QPointF(0.3127, 0.3290)), 0);

    // Only-RGB marks sit on the three primaries instead.
    setMonitor(graph, kSrgb);
    graph.SetOnlyAdjustRGB(true);
    const QImage marks = renderWidget(graph);
    QCOMPARE(crossAt(marks, QPointF(0.3127, 0.3290)), 0);
}

// The fixed white takes the place of the measured one as the point where the fill turns white. The
// chosen point lies well inside the triangle and away from D65, so the two cases cannot be
// confused.
void TestGamutGraph::fixedWhiteFill()
{
    LW_gamut_graph graph;
    setMonitor(graph, kSrgb);
    const QPointF fixed(0.26, 0.22);
    graph.SetFixedWhiteDiagramWhitePoint(CCIEYxy(1.0, fixed.x(), fixed.y()));
    graph.SetShowFixedWhiteDiagram(true);
    QVERIFY(show(graph, kSide));
    const QImage image = renderWidget(graph);
    const QRect r = graph.plotRect();
    // The fill turns white (at 75 %) at the fixed white, not at the display's.
    QVERIFY(
        near(image.pixel(fillPixel(graph.DataToDrawPoint(fixed, r))), QColor(191, 191, 191), 3));
    // Sampled a little beside D65 rather than on it, so that a white mark at that point could not
    // be mistaken for the fill.
    const QRgb atDisplayWhite =
        image.pixel(fillPixel(graph.DataToDrawPoint(QPointF(0.34, 0.36), r)));
    QVERIFY2(!near(atDisplayWhite, QColor(191, 191, 191), 12),
             qPrintable(describe(atDisplayWhite)));
}

// Turns on several layers at once and zooms far in, so that lines and fill have to be painted from
// corners with huge pixel coordinates.
void TestGamutGraph::zoomThreeTimesIntoACorner()
{
    LW_gamut_graph graph;
    std::array<CCIEYxy, 4> native = kSrgb;
    graph.SetMonitorNativeGamutData(true, native.data());
    graph.SetShowMonitorNativeGamut(true);
    setMonitor(graph, kWideGreen);
    graph.SetShowPlankianLocus(true);
    graph.SetShowGamutsRGB(true);
    QVERIFY(show(graph, kSide));
    // Zooming moves the handles, so the graph is rendered anew before the red corner is looked up
    // for the next band. The factors multiply: if a band of 6 pixels were stretched over 300, one
    // zoom would enlarge 50 times and three zooms 125000 times.
    for (int zoom = 1; zoom <= 3; ++zoom) {
        renderWidget(graph);
        const QPoint red = graph.handles()[0].toPoint();
        // A band of six pixels around the red corner.
        drag(graph, red - QPoint(3, 3), red + QPoint(2, 2));
        QCOMPARE(graph.zoomLevel(), zoom);
    }
    const QImage image = renderWidget(graph);
    savePng(graph, QStringLiteral("gamut-zoomed"));
    const QRect r = graph.plotRect();
    // The far corners lie millions of pixels away.
    QVERIFY(std::abs(graph.handles()[2].x()) > 1e6 || std::abs(graph.handles()[2].y()) > 1e6);
    QVERIFY(r.contains(graph.handles()[0].toPoint()));
    // Just inside the red corner (towards the white) the fill is red at 75 %.
    const QPointF red = graph.handles()[0];
    const QPointF towardsWhite = graph.DataToDrawPoint(0.3127, 0.3290, r) - red;
    // Scales the direction to the white to a length of exactly 12 pixels. The white itself lies
    // far outside the view, but the step stays near the corner whatever the zoom, clear of the
    // outline.
    const QPointF inside =
        red + towardsWhite * (12.0 / std::hypot(towardsWhite.x(), towardsWhite.y()));
    const QRgb c = image.pixel(inside.toPoint());
    QVERIFY2(qRed(c) >= 185 && qGreen(c) < 60 && qBlue(c) < 60, qPrintable(describe(c)));
}

void TestGamutGraph::gamutOutsideTheViewDrawsNoFill()
{
    LW_gamut_graph graph;
    setMonitor(graph, kSrgb);
    QVERIFY(show(graph, kSide));
    // Zoom into the empty top right, far from the locus and the gamut.
    const QRect r = graph.plotRect();
    // The band runs right and down from here. Points in this region have x + y above 1, which no
    // real colour has, so neither the locus nor the gamut can reach it.
    const QPoint from = graph.DataToDrawPoint(0.78, 0.88, r).toPoint();
    drag(graph, from, from + QPoint(30, 30));
    QCOMPARE(graph.zoomLevel(), 1);
    const QImage image = renderWidget(graph);
    const QRect plot = graph.plotRect();
    // The grid is grey and the plot black, so a pixel with unequal channels must come from a fill
    // or a coloured line. The outermost pixel row on each side is left out to keep the frame from
    // counting.
    const int coloured = countPixels(image, plot.adjusted(1, 1, -1, -1), [](QRgb c) {
        return !(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
    });
    QCOMPARE(coloured, 0);
}

// The catch area of a handle is a square: each axis is compared with 9 pixels separately. An
// offset of (8, 8) drags although it is over 11 pixels away in a straight line, while (9, 0)
// misses.
void TestGamutGraph::dragPrimaries_data()
{
    QTest::addColumn<bool>("uv");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("drags");
    QTest::newRow("8 px off in x and y") << false << QPoint(8, 8) << true;
    QTest::newRow("8 px up and left") << false << QPoint(-8, -8) << true;
    QTest::newRow("8 px off on u'v'") << true << QPoint(8, -8) << true;
    QTest::newRow("9 px off in x") << false << QPoint(9, 0) << false;
    QTest::newRow("9 px off in y") << false << QPoint(0, -9) << false;
    QTest::newRow("9 px off on u'v'") << true << QPoint(-9, 3) << false;
}

void TestGamutGraph::dragPrimaries()
{
    QFETCH(bool, uv);
    QFETCH(QPoint, offset);
    QFETCH(bool, drags);
    LW_gamut_graph graph;
    graph.SetColorspace(uv);
    graph.SetHasAdjustablePoints(true);
    setMonitor(graph, kSrgb);
    QVERIFY(show(graph, kSide));
    renderWidget(graph);
    QSignalSpy spy(&graph, &LW_gamut_graph::dragging_point);

    // The press lies exactly |offset| or less from the green handle: the
    // pixel is rounded towards the handle for 8, away from it for 9.
    const QPointF green = graph.handles()[1];
    // Handles lie at fractional positions but the mouse at whole pixels. For a handle at 100.4, an
    // offset of 8 gives 108 (7.6 away) and -8 gives 93 (7.4 away); 9 gives 110 (9.6 away) and -9
    // gives 91 (9.4 away). Plain rounding could put a 9 pixel offset inside the limit.
    const auto towards = [](double h, int d) {
        if (d == 0)
            return int(std::round(h));
        const bool within = std::abs(d) < 9;
        return (d > 0) == within ? int(std::floor(h)) + d : int(std::ceil(h)) + d;
    };
    const QPoint press(towards(green.x(), offset.x()), towards(green.y(), offset.y()));
    // Checks the test's own press position against the row's expectation before any event is sent.
    QCOMPARE(std::abs(press.x() - green.x()) < 9 && std::abs(press.y() - green.y()) < 9, drags);

    const QPoint move = press + QPoint(25, -18);
    // Two moves are made with the button held and one after the release. Just the first two may be
    // reported, so a drag that outlived the release would show up as a third signal.
    sendMouse(graph, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    sendMouse(graph, QEvent::MouseMove, move, Qt::NoButton, Qt::LeftButton);
    sendMouse(graph, QEvent::MouseMove, move + QPoint(3, 1), Qt::NoButton, Qt::LeftButton);
    sendMouse(graph, QEvent::MouseButtonRelease, move + QPoint(3, 1), Qt::LeftButton, Qt::NoButton);
    sendMouse(graph, QEvent::MouseMove, move + QPoint(9, 9), Qt::NoButton, Qt::NoButton);

    const QRect r = graph.plotRect();
    if (drags) {
        QCOMPARE(spy.count(), 2);
        // The signal counts the primaries from 1: green is entry 1 of handles() but is reported as
        // 2.
        QCOMPARE(spy[0][0].toInt(), 2);
        const QPointF xy = spy[0][1].toPointF();
        QCOMPARE(xy, graph.DrawPointToData(QPointF(move), r));
        // The position is in the coordinates of the diagram shown.
        const QPointF greenOnDiagram = graph.CIExy_to_Screen_CIE(QPointF(0.30, 0.60));
        // Tells the two coordinate systems apart. On u'v' green lies at (0.125, 0.5625), so a
        // position wrongly sent as xy, with x near 0.3, would miss by about 0.175; the drag itself
        // moves the point by less than 0.1.
        QVERIFY(std::abs(xy.x() - greenOnDiagram.x()) < 0.1
                && std::abs(xy.y() - greenOnDiagram.y()) < 0.1);
        QCOMPARE(spy[1][1].toPointF(), graph.DrawPointToData(QPointF(move + QPoint(3, 1)), r));
        // The range was not touched: a drag that catches a handle must not open a zoom band as
        // well.
        QCOMPARE(graph.zoomLevelCount(), 1);
    } else {
        QCOMPARE(spy.count(), 0);
        // A rubber band instead.
        QCOMPARE(graph.zoomLevelCount(), 2);
    }
}

void TestGamutGraph::hatching_data()
{
    QTest::addColumn<bool>("displayReachesBeyond");
    QTest::newRow("display beyond native: hatched") << true;
    QTest::newRow("display inside native: clear") << false;
}

// Hatching marks the part of the display gamut that the native gamut does not cover. Swapping the
// two tables gives the opposite case, where the display lies within the native gamut and nothing
// may be hatched.
void TestGamutGraph::hatching()
{
    QFETCH(bool, displayReachesBeyond);
    LW_gamut_graph graph;
    std::array<CCIEYxy, 4> native = displayReachesBeyond ? kSrgb : kWideGreen;
    graph.SetMonitorNativeGamutData(true, native.data());
    graph.SetShowMonitorNativeGamut(true);
    setMonitor(graph, displayReachesBeyond ? kWideGreen : kSrgb);
    QVERIFY(show(graph, kSide));
    const QImage image = renderWidget(graph);
    savePng(graph, QStringLiteral("gamut-hatched-%1").arg(displayReachesBeyond));
    const QRect r = graph.plotRect();
    const auto box = [&](double x, double y) {
        return QRect(graph.DataToDrawPoint(x, y, r).toPoint() - QPoint(3, 3), QSize(7, 7));
    };
    // Well inside both gamuts: the plain fill.
    QCOMPARE(countPixels(image, box(0.36, 0.30), isDark), 0);
    if (displayReachesBeyond) {
        // Between the two greens: hatched, with the fill showing between.
        const QRect between = box(0.255, 0.61);
        const int hatched = countPixels(image, between, isDark);
        QVERIFY2(hatched >= 25, qPrintable(QString::number(hatched)));
        QVERIFY(countPixels(image, between, [](QRgb c) { return qGreen(c) > 150; }) > 0);
    } else {
        // Near the displayed green corner, inside the native gamut: no hatching.
        QCOMPARE(countPixels(image, box(0.30, 0.52), isDark), 0);
    }
}

void TestGamutGraph::referenceGamutOrder()
{
    LW_gamut_graph graph;
    QVERIFY(show(graph, kSide));
    const QRect r = graph.plotRect();
    // Midway along the red-green edge the two identical triangles overlap; the
    // pixel most covered by the line tells which one lies on top.
    const QPointF edge = graph.DataToDrawPoint(QPointF((0.64 + 0.30) / 2, (0.33 + 0.60) / 2), r);
    // Searches the 3 by 3 pixels around the edge for the strongest blue. Antialiasing spreads the
    // line over neighbouring pixels, and both line colours are strong in blue, so blue measures
    // how much the line covers whichever gamut is on top.
    const auto mostCovered = [&](const QImage &image) {
        QRgb best = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QRgb c = image.pixel(int(edge.x()) + dx, int(edge.y()) + dy);
                if (qBlue(c) > qBlue(best))
                    best = c;
            }
        return best;
    };
    graph.SetShowGamutsRGB(true);
    QRgb line = mostCovered(renderWidget(graph));
    QVERIFY2(qRed(line) < 20 && qGreen(line) > 150, qPrintable(describe(line)));
    graph.SetShowGamutHDTV(true);
    // Red tells the two lines apart: cyan has almost none, the HDTV line has 128. The limit of 60
    // allows for a pixel that the line covers in part.
    line = mostCovered(renderWidget(graph));
    // (128, 128, 255) over the cyan.
    QVERIFY2(qRed(line) >= 60, qPrintable(describe(line)));
    savePng(graph, QStringLiteral("gamut-references"));
}

void TestGamutGraph::whiteCurveColours_data()
{
    QTest::addColumn<bool>("displayGamut");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<QColor>("curve");
    QTest::newRow("on its own") << false << false << QColor(192, 192, 64);
    QTest::newRow("over the display gamut") << true << false << QColor(255, 255, 192);
    QTest::newRow("clipboard picture") << false << true << QColor(64, 64, 32);
}

void TestGamutGraph::whiteCurveColours()
{
    QFETCH(bool, displayGamut);
    QFETCH(bool, clipboard);
    QFETCH(QColor, curve);
    LW_gamut_graph graph;
    if (displayGamut)
        setMonitor(graph, kSrgb);
    graph.SetUseClipboardColors(clipboard);
    graph.WhiteBackground(clipboard);
    QVERIFY(show(graph, kSide));
    // Rendered before the curve is switched on, to serve as the background. Over the display gamut
    // this differs from point to point, so no single colour could stand in for it.
    const QImage without = renderWidget(graph);
    graph.SetShowPlankianLocus(true);
    const QImage image = renderWidget(graph);
    savePng(graph, QStringLiteral("gamut-daylight-%1%2").arg(displayGamut).arg(clipboard));
    const QRect r = graph.plotRect();
    // Along the curve, clear of the labelled temperatures, the curve's colour
    // lies over what was there before.
    int found = 0;
    // Thirteen temperatures from 12000 K to 24000 K are tried and ten must match, which leaves
    // room for a few points where something else lies over the curve. The loop variable ends at
    // 25000, well within an unsigned short.
    for (unsigned short kelvin = 12000; kelvin <= 24000; kelvin += 1000) {
        _CIExy xy;
        QVERIFY(CColorTemperature::CalcCIExy(kelvin, xy));
        found +=
            blendNear(image, graph.DataToDrawPoint(QPointF(xy.x, xy.y), r), curve, 1, 8, &without);
    }
    QVERIFY2(found >= 10, qPrintable(QString::number(found)));
}

void TestGamutGraph::clipboardLocus()
{
    LW_gamut_graph graph;
    graph.SetUseClipboardColors(true);
    graph.WhiteBackground(true);
    QVERIFY(show(graph, kSide));
    const QImage image = renderWidget(graph);
    // An all-white picture of the same size serves as the background that the light grey locus is
    // blended over.
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    const QRect r = graph.plotRect();
    int found = 0;
    // Ten points from entry 30 to entry 57, that is from 530 nm to 665 nm in steps of 15 nm. Eight
    // of them have to show the line.
    for (int i = 30; i < 60; i += 3) {
        const QPointF p = graph.DataToDrawPoint(QPointF(cie_w_xy[i].x, cie_w_xy[i].y), r);
        found += blendNear(image, p, QColor(Qt::lightGray), 1, 8, &white);
    }
    QVERIFY2(found >= 8, qPrintable(QString::number(found)));
}

// Writes pictures for viewing and compares no pixels. It is skipped when the variable is unset or
// empty, so an ordinary run leaves no such files.
void TestGamutGraph::pictures()
{
    if (qEnvironmentVariableIsEmpty("LUMENVALE_GRAPH_PNG_DIR"))
        QSKIP("Set LUMENVALE_GRAPH_PNG_DIR to a folder to keep pictures of the diagram");
    for (bool uv : {false, true}) {
        LW_gamut_graph graph;
        // Updates are held back while the many settings are made and released before the widget is
        // shown.
        graph.SetBlockUpdates(true);
        graph.SetColorspace(uv);
        graph.SetShowGraphLabel(true);
        std::array<CCIEYxy, 4> display = {CCIEYxy(1, 0.66, 0.32), CCIEYxy(1, 0.24, 0.68),
                                          CCIEYxy(1, 0.15, 0.055), CCIEYxy(1, 0.31, 0.325)};
        std::array<CCIEYxy, 4> native = kSrgb;
        CIExy target[3] = {{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}};
        graph.SetMonitorNativeGamutData(true, native.data());
        graph.SetShowMonitorNativeGamut(true);
        graph.SetMonitorData(true, display.data());
        graph.SetShowGamutDisplay(true);
        graph.SetTargetData(true, CIExy {0.3457, 0.3585});
        graph.SetShowTargetWhitePoint(true);
        graph.SetTargetGamutData(true, target);
        graph.SetShowGamutTarget(true);
        graph.SetShowGamutDigitalCinema(true);
        graph.SetShowGamutBT2020(true);
        graph.SetShowPlankianLocus(true);
        graph.SetBlockUpdates(false);
        QVERIFY(show(graph, 500));
        savePng(graph, uv ? QStringLiteral("gamut-uv") : QStringLiteral("gamut-xy"));
        // The three pictures come from one graph, and the settings add up: the clipboard picture
        // still has the adjustable points and the RGB-only mode of the editor picture.
        graph.SetHasAdjustablePoints(true);
        graph.SetOnlyAdjustRGB(true);
        savePng(graph, uv ? QStringLiteral("gamut-uv-editor") : QStringLiteral("gamut-xy-editor"));
        graph.SetUseClipboardColors(true);
        graph.ShowZoomButtons(false);
        graph.WhiteBackground(true);
        savePng(graph,
                uv ? QStringLiteral("gamut-uv-clipboard") : QStringLiteral("gamut-xy-clipboard"));
    }
}

// Supplies main() with an application object, which widgets need. The moc output is included
// because a class with Q_OBJECT defined in a source file needs its meta object code in the same
// translation unit.
QTEST_MAIN(TestGamutGraph)
#include "tst_gamut_graph.moc"
