// The eighteen test patterns: what each paints where, the captions, the
// navigation and the controls timer.

#include "ui/calibration/lw_test_pattern_widget.h"
#include "widget_pixels.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Builds a fresh widget on each call, so no size or pattern carries over from one rendering to the
// next.
QImage renderPattern(int pattern, QSize size)
{
    LW_test_pattern_widget widget;
    widget.resize(size);
    widget.SetTestPattern(pattern);
    return renderWidget(widget);
}

// Loads a picture compiled into the resources. Converting it to RGB32 drops the file's own pixel
// format, so that samePixels can compare raw pixel values with the rendering.
QImage resourcePicture(const char *name)
{
    return QImage(QStringLiteral(":/images/Resources/") + QLatin1String(name))
        .convertToFormat(QImage::Format_RGB32);
}

// Where the 1024 x 1024 field of the quality-control pattern starts: centred,
// truncated toward zero, negative on smaller screens.
QPoint fieldOrigin(QSize size)
{
    // For 800 x 600 this gives (-112, -212), so field point (207, 717) lands on widget pixel (95,
    // 505). The tests below add the origin to a field coordinate to find its pixel at any size.
    return {(size.width() - 1024) / 2, (size.height() - 1024) / 2};
}

// One expected pixel. x and y count from the field's corner, not the widget's; level is the value
// that red, green and blue must all have; what is the text printed when it differs.
struct FieldPoint
{
    int x;
    int y;
    int level;
    const char *what;
};

// Checks the points of the field that fall on the widget; returns how many.
int checkLevels(const QImage &image, QPoint origin, const QList<FieldPoint> &points)
{
    int checked = 0;
    for (const FieldPoint &point : points) {
        const QPoint at = origin + QPoint(point.x, point.y);
        if (!image.rect().contains(at))
            continue;
        ++checked;
        const QColor colour = image.pixelColor(at);
        if (colour != QColor(point.level, point.level, point.level)) {
            QTest::qFail(qPrintable(QStringLiteral("%1 at field (%2, %3): %4, expected %5")
                                        .arg(QLatin1String(point.what))
                                        .arg(point.x)
                                        .arg(point.y)
                                        .arg(describe(colour))
                                        .arg(point.level)),
                         __FILE__, __LINE__);
            // qFail records the failure but does not leave the calling test. The -1 does that, by
            // making the caller's QVERIFY(checked > 0) fail and return.
            return -1;
        }
    }
    return checked;
}

// Compares the part of `picture` at `source` with the widget at `target`,
// over the pixels that fall on the widget.
bool samePixels(const QImage &image, QPoint target, const QImage &picture, QRect source)
{
    // A part that lies wholly off the widget counts as the same, since no pixel of it is compared.
    // At 800 x 600 this holds for the four corner pictures: the upper ones end at widget row -58,
    // the lower ones start at row 658.
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QPoint at = target + QPoint(x, y);
            if (!image.rect().contains(at))
                continue;
            if (image.pixel(at) != picture.pixel(source.topLeft() + QPoint(x, y))) {
                qWarning("differs at widget (%d, %d)", at.x(), at.y());
                return false;
            }
        }
    }
    return true;
}

void addFieldSizes()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024 x 1024") << QSize(1024, 1024);
    QTest::newRow("800 x 600, clipped") << QSize(800, 600);
    QTest::newRow("1921 x 1080") << QSize(1921, 1080);
}

} // namespace

class TestTestPatternWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot named after a test plus _data first, then runs the test once for each
    // row it added. Three quality-control tests share the same sizes this way.
    void qualityControlPatches_data() { addFieldSizes(); }
    void qualityControlPatches();
    void qualityControlBarsRampsOutlines_data() { addFieldSizes(); }
    void qualityControlBarsRampsOutlines();
    void qualityControlPictures_data() { addFieldSizes(); }
    void qualityControlPictures();
    void qualityControlGrid();

    void solidPatterns_data();
    void solidPatterns();
    void outOfRangeShowsBackground();
    void greyWedges_data();
    void greyWedges();
    void colourWedges();
    void narrowWidgetWedgesAreBlack();
    void tiledQualityControlText_data();
    void tiledQualityControlText();

    void captions_data();
    void captions();
    void navigationWraps();
    void settingTheSamePatternIsQuiet();
    void controlsHideAfterTimeout();
    void inputShowsControls_data();
    void inputShowsControls();
};

void TestTestPatternWidget::qualityControlPatches()
{
    QFETCH(QSize, size);
    const QImage image = renderPattern(0, size);
    QList<FieldPoint> points;
    // Patches 0 to 5 climb the left side, 6 to 10 go right along the top and 11 to 15 come down
    // the right side, 102 pixels apart. Levels run from 8 to 248 in steps of 16: patch 7 has level
    // 120 and its corner at (411, 207).
    for (int i = 0; i < 16; ++i) {
        const int level = 8 + 16 * i;
        QPoint corner;
        if (i <= 5)
            corner = QPoint(207, 717 - 102 * i);
        else if (i <= 10)
            corner = QPoint(309 + 102 * (i - 6), 207);
        else
            corner = QPoint(717, 309 + 102 * (i - 11));
        const int x = corner.x();
        const int y = corner.y();
        // The corner squares differ from their patch by 4 levels: patch 0 expects 4 and 12 around
        // its 8, patch 15 expects 244 and 252 around its 248. Offsets 9 and 10 sit on either side
        // of the top-left square's edge.
        points << FieldPoint {x + 50, y + 50, level, "patch centre"}
               << FieldPoint {x + 50, y + 100, level, "patch's bottom edge"}
               << FieldPoint {x + 4, y + 4, level - 4, "top-left square"}
               << FieldPoint {x + 9, y + 9, level - 4, "top-left square"}
               << FieldPoint {x + 10, y + 10, level, "beside top-left square"}
               << FieldPoint {x + 96, y + 96, level - 4, "bottom-right square"}
               << FieldPoint {x + 96, y + 4, level + 4, "top-right square"}
               << FieldPoint {x + 4, y + 96, level + 4, "bottom-left square"};
    }
    const int checked = checkLevels(image, fieldOrigin(size), points);
    // At least one point must have been seen, which also catches the -1 of a mismatch. A widget
    // that holds the whole field must have shown all 16 x 8 = 128 points.
    QVERIFY(checked > 0);
    if (size.width() >= 1024 && size.height() >= 1024)
        QCOMPARE(checked, points.size());
}

void TestTestPatternWidget::qualityControlBarsRampsOutlines()
{
    QFETCH(QSize, size);
    const QImage image = renderPattern(0, size);
    // Many entries come in pairs on either side of an edge. The marks start at column 527 and grow
    // outward, so the 256-pixel one ends at 527 + 255 = 782; on the left they run from 495 to 240.
    // The ramps change one level every two rows: (769 - 568) / 2 on the left and (457 - 256) / 2
    // on the right both round down to 100.
    const QList<FieldPoint> points = {
        {359, 767, 13, "dark square's centre"},
        {315, 767, 0, "dark square"},
        {665, 767, 242, "light square's centre"},
        {620, 767, 255, "light square"},
        {150, 167, 255, "white bar"},
        {150, 192, 0, "black bar"},
        {400, 170, 0, "black inside the white bar"},
        {400, 190, 255, "white inside the black bar"},
        {300, 30, 255, "top white bar"},
        {300, 80, 0, "top black bar"},
        {511, 30, 248, "near-white stripe"},
        {511, 80, 6, "near-black stripe"},
        // Marks 1 to 256 pixels wide either side of the stripe.
        {527, 49, 0, "1-pixel mark, right"},
        {528, 49, 255, "right of the 1-pixel mark"},
        {495, 49, 0, "1-pixel mark, left"},
        {494, 49, 255, "left of the 1-pixel mark"},
        {782, 25, 0, "256-pixel mark, right"},
        {783, 25, 255, "right of the 256-pixel mark"},
        {240, 25, 0, "256-pixel mark, left"},
        {239, 25, 255, "left of the 256-pixel mark"},
        {527, 68, 255, "white 1-pixel mark"},
        {528, 68, 0, "right of the white 1-pixel mark"},
        {782, 92, 255, "white 256-pixel mark"},
        {783, 92, 0, "right of the white 256-pixel mark"},
        // Ramps: black at the bottom on the left, at the top on the right.
        {57, 769, 0, "left ramp, 0"},
        {57, 568, 100, "left ramp, 100"},
        {57, 258, 255, "left ramp, 255"},
        {934, 256, 0, "right ramp, 0"},
        {997, 457, 100, "right ramp, 100"},
        {960, 767, 255, "right ramp, 255"},
        // Outlines, with the background between the inner two.
        {10, 600, 191, "outer outline"},
        {12, 600, 191, "third outline"},
        {1013, 600, 191, "outer outline, right"},
        {600, 1013, 191, "outer outline, bottom"},
        {205, 600, 191, "central outline"},
        {207, 600, 191, "inner outline"},
        {816, 600, 191, "inner outline, right"},
        {600, 818, 191, "central outline, bottom"},
    };
    const int checked = checkLevels(image, fieldOrigin(size), points);
    QVERIFY(checked > 0);
    if (size.width() >= 1024 && size.height() >= 1024)
        QCOMPARE(checked, points.size());

    // Off the grid, the background just outside the outlines is grey 128.
    const QPoint origin = fieldOrigin(size);
    // The grid is laid out from the widget's centre, which is field position (512, 512) at all
    // three sizes. So (206, 600) is on a line, as 206 - 512 = -3 x 102, and so is (817, 308), as
    // 308 - 512 = -2 x 102; those two expect 191. The remainder is zero for negative multiples
    // too.
    const auto onGrid = [&size](QPoint at) {
        return (at.x() - size.width() / 2) % 102 == 0 || (at.y() - size.height() / 2) % 102 == 0;
    };
    for (const QPoint field :
         {QPoint(13, 600), QPoint(1014, 600), QPoint(206, 600), QPoint(817, 308), QPoint(600, 9)}) {
        const QPoint at = origin + field;
        if (image.rect().contains(at))
            QCOMPARE(grey(image, at.x(), at.y()), onGrid(at) ? 191 : 128);
    }
}

void TestTestPatternWidget::qualityControlPictures()
{
    QFETCH(QSize, size);
    const QImage image = renderPattern(0, size);
    const QPoint origin = fieldOrigin(size);
    const QImage resolution = resourcePicture("it8-4.png");
    const QImage text = resourcePicture("it8-3.png");
    const QImage caption = resourcePicture("it8-6.png");
    // The sizes are checked first because the offsets below are worked out from them. A picture
    // that failed to load would have size 0 x 0 and stop the test here.
    QCOMPARE(resolution.size(), QSize(407, 407));
    QCOMPARE(text.size(), QSize(611, 100));
    QCOMPARE(caption.size(), QSize(203, 100));

    QVERIFY(samePixels(image, origin + QPoint(309, 309), resolution, resolution.rect()));
    QVERIFY(samePixels(image, origin + QPoint(207, 820), text, text.rect()));
    // The inner outline runs over the caption's last row.
    QVERIFY(samePixels(image, origin + QPoint(411, 717), caption, QRect(0, 0, 203, 99)));
    // The middle of the resolution picture in the four corners; the
    // outlines run over the last column of the right ones and the last row of
    // the lower ones.
    QVERIFY(samePixels(image, origin + QPoint(13, 13), resolution, QRect(109, 132, 188, 142)));
    // The full part is 188 wide, but its last column, 824 + 187 = 1011, belongs to an outline, so
    // only 187 are compared. The lower pictures lose row 870 + 141 = 1011 in the same way.
    QVERIFY(samePixels(image, origin + QPoint(824, 13), resolution, QRect(109, 132, 187, 142)));
    QVERIFY(samePixels(image, origin + QPoint(13, 870), resolution, QRect(109, 132, 188, 141)));
    QVERIFY(samePixels(image, origin + QPoint(824, 870), resolution, QRect(109, 132, 187, 141)));
}

// Grid lines every 102 pixels from the widget's centre, across the widget.
void TestTestPatternWidget::qualityControlGrid()
{
    const QSize size(1300, 1200); // the field leaves 138 columns and 88 rows free
    const QImage image = renderPattern(0, size);
    // Row 40 is above the field and no grid line itself, since 40 - 600 = -560 is not a multiple
    // of 102. It therefore shows only the vertical lines, at x = 38, 140 and so on up to 1262.
    for (int x = 0; x < size.width(); ++x)
        QCOMPARE(grey(image, x, 40), (x - 650) % 102 == 0 ? 191 : 128);
    for (int y = 0; y < size.height(); ++y)
        QCOMPARE(grey(image, 60, y), (y - 600) % 102 == 0 ? 191 : 128);
}

void TestTestPatternWidget::solidPatterns_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("1 black") << 1 << QColor(0, 0, 0);
    QTest::newRow("2 25% grey") << 2 << QColor(64, 64, 64);
    QTest::newRow("3 50% grey") << 3 << QColor(128, 128, 128);
    QTest::newRow("4 75% grey") << 4 << QColor(191, 191, 191);
    QTest::newRow("5 white") << 5 << QColor(255, 255, 255);
    QTest::newRow("6 red") << 6 << QColor(255, 0, 0);
    QTest::newRow("7 green") << 7 << QColor(0, 255, 0);
    QTest::newRow("8 blue") << 8 << QColor(0, 0, 255);
    QTest::newRow("9 yellow") << 9 << QColor(255, 255, 0);
    QTest::newRow("10 cyan") << 10 << QColor(0, 255, 255);
    QTest::newRow("11 magenta") << 11 << QColor(255, 0, 255);
}

void TestTestPatternWidget::solidPatterns()
{
    QFETCH(int, pattern);
    QFETCH(QColor, colour);
    QImage expected(320, 200, QImage::Format_RGB32);
    expected.fill(colour);
    QCOMPARE(renderPattern(pattern, QSize(320, 200)), expected);
}

void TestTestPatternWidget::outOfRangeShowsBackground()
{
    // 18 is the first number past the last pattern. The expected colour comes from the widget's
    // own palette, so the widget is built here and not through renderPattern.
    for (const int pattern : {18, -1, 1000}) {
        LW_test_pattern_widget widget;
        widget.resize(64, 48);
        widget.SetTestPattern(pattern);
        QImage expected(64, 48, QImage::Format_RGB32);
        expected.fill(widget.palette().color(QPalette::Base));
        QCOMPARE(renderWidget(widget), expected);
    }
}

void TestTestPatternWidget::greyWedges_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QPoint>>("ends"); // x, level

    // 1024 wide: four 256-pixel steps fill the width.
    QTest::newRow("wedge, 1024") << 13 << 1024 << QList<QPoint> {{0, 255}, {1023, 0}};
    // 1000 wide: three steps from 116 to 883, black beside them.
    QTest::newRow("wedge, 1000") << 13 << 1000
                                 << QList<QPoint> {{115, 0}, {116, 255}, {883, 0}, {884, 0}};
    QTest::newRow("double 100%, 1024")
        << 14 << 1024 << QList<QPoint> {{0, 255}, {511, 0}, {512, 0}, {1023, 255}};
    QTest::newRow("double 25%, 1024")
        << 15 << 1024 << QList<QPoint> {{0, 64}, {511, 0}, {512, 0}, {1023, 64}};
    // The two halves take 384 columns each, 116 to 499 and 500 to 883, so their dark ends meet in
    // the middle and 116 black columns remain on either side.
    QTest::newRow("double 100%, 1000")
        << 14 << 1000
        << QList<QPoint> {{115, 0}, {116, 255}, {499, 0}, {500, 0}, {883, 255}, {884, 0}};
}

void TestTestPatternWidget::greyWedges()
{
    QFETCH(int, pattern);
    QFETCH(int, width);
    QFETCH(QList<QPoint>, ends);

    const QImage image = renderPattern(pattern, QSize(width, 40));
    for (const QPoint &end : ends)
        QVERIFY2(
            std::abs(grey(image, end.x(), 20) - end.y()) <= 2,
            qPrintable(QStringLiteral("%1 at x %2").arg(grey(image, end.x(), 20)).arg(end.x())));
    // Grey in every column, the same in every row, and between two listed
    // places the level moves one way only (within 1).
    for (int x = 0; x < width; ++x) {
        const QColor colour = image.pixelColor(x, 20);
        QVERIFY(colour.red() == colour.green() && colour.green() == colour.blue());
        QCOMPARE(image.pixel(x, 0), image.pixel(x, 39));
    }
    for (int i = 0; i + 1 < ends.size(); ++i) {
        // From (0, 255) to (1023, 0) the direction is -1: a step of +1 gives -1 and passes, +2
        // gives -2 and fails. A jump in the right direction is not limited, so columns 115 to 116
        // may go from 0 to 255 at once.
        const int direction = ends[i + 1].y() >= ends[i].y() ? 1 : -1;
        for (int x = ends[i].x() + 1; x <= ends[i + 1].x(); ++x) {
            const int step = grey(image, x, 20) - grey(image, x - 1, 20);
            QVERIFY2(step * direction >= -1,
                     qPrintable(QStringLiteral("step %1 at x %2").arg(step).arg(x)));
        }
    }
}

void TestTestPatternWidget::colourWedges()
{
    // 1024 x 1024: rows 73 high; the k-th pair starts at row 1 + 146 k.
    const QImage image = renderPattern(12, QSize(1024, 1024));
    const QList<QColor> colours = {Qt::white,  Qt::red,  Qt::green,  Qt::blue,
                                   Qt::yellow, Qt::cyan, Qt::magenta};
    // Seven pairs of 73-pixel rows take 14 x 73 = 1022 of the 1024 rows, leaving one black row at
    // the top and one at the bottom. Adding 36 gives the middle of a row: for k = 1 the samples
    // are at 183 and 256. The upper row fades from the colour to black, the lower one the other
    // way.
    for (int k = 0; k < colours.size(); ++k) {
        const int upper = 1 + 146 * k + 36;
        const int lower = 74 + 146 * k + 36;
        QVERIFY2(near(image.pixelColor(0, upper), colours[k], 2),
                 qPrintable(describe(image.pixelColor(0, upper))));
        QVERIFY(near(image.pixelColor(1023, upper), Qt::black, 2));
        QVERIFY(near(image.pixelColor(0, lower), Qt::black, 2));
        QVERIFY(near(image.pixelColor(1023, lower), colours[k], 2));
        const QColor middle = image.pixelColor(512, upper);
        QVERIFY(near(middle,
                     QColor(colours[k].red() / 2, colours[k].green() / 2, colours[k].blue() / 2),
                     3));
    }
    QCOMPARE(image.pixelColor(512, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(512, 1023), QColor(Qt::black));
}

void TestTestPatternWidget::narrowWidgetWedgesAreBlack()
{
    QImage black(200, 100, QImage::Format_RGB32);
    black.fill(Qt::black);
    // The wedges use whole 256-pixel steps, as the 1000-wide row above shows, and none fits into
    // 200 columns. What is left is black from edge to edge.
    for (int pattern = 12; pattern <= 15; ++pattern)
        QCOMPARE(renderPattern(pattern, QSize(200, 100)), black);
}

void TestTestPatternWidget::tiledQualityControlText_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QRect>("part");

    // Of the 611 x 100 picture: the left 203 columns, or the 201 from 408.
    QTest::newRow("16 black") << 16 << QRect(0, 0, 203, 100);
    QTest::newRow("17 white") << 17 << QRect(408, 0, 201, 100);
}

void TestTestPatternWidget::tiledQualityControlText()
{
    QFETCH(int, pattern);
    QFETCH(QRect, part);
    const QImage text = resourcePicture("it8-3.png");
    const QImage image = renderPattern(pattern, QSize(500, 250));
    // Tiles repeat from the top-left corner. Those 203 wide start at x = 0, 203 and 406, in rows
    // at y = 0, 100 and 200. The widget's edge cuts the last ones, and samePixels skips what falls
    // outside.
    for (int tileY = 0; tileY < 250; tileY += part.height())
        for (int tileX = 0; tileX < 500; tileX += part.width())
            QVERIFY(samePixels(image, QPoint(tileX, tileY), text, part));
}

void TestTestPatternWidget::captions_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("caption");

    QTest::newRow("0")
        << 0 << "<html><b><font COLOR=white>Pattern #1: TG18-QC Pattern</font></b></html>";
    QTest::newRow("1") << 1 << "<html><b><font COLOR=white>Pattern #2: Black</font></b></html>";
    // Captions count from 1, so pattern 2 is shown as #3. The percent sign in the name has to come
    // through unchanged.
    QTest::newRow("2: a name with %")
        << 2 << "<html><b><font COLOR=black>Pattern #3: 25% Gray</font></b></html>";
    QTest::newRow("5") << 5 << "<html><b><font COLOR=black>Pattern #6: White</font></b></html>";
    QTest::newRow("8") << 8 << "<html><b><font COLOR=white>Pattern #9: Blue</font></b></html>";
    QTest::newRow("10") << 10 << "<html><b><font COLOR=red>Pattern #11: Cyan</font></b></html>";
    QTest::newRow("11") << 11
                        << "<html><b><font COLOR=yellow>Pattern #12: Magenta</font></b></html>";
    QTest::newRow("14")
        << 14
        << "<html><b><font COLOR=red>Pattern #15: Double 100% Grayscale wedges</font></b></html>";
    QTest::newRow("16")
        << 16 << "<html><b><font COLOR=white>Pattern #17: Black Quality Control</font></b></html>";
    QTest::newRow("17")
        << 17 << "<html><b><font COLOR=black>Pattern #18: White Quality Control</font></b></html>";
    QTest::newRow("18: no name, not bold")
        << 18 << "<html><font COLOR=yellow>Pattern #19: </font></html>";
    QTest::newRow("-1") << -1 << "<html><font COLOR=yellow>Pattern #0: </font></html>";
}

void TestTestPatternWidget::captions()
{
    QFETCH(int, pattern);
    QFETCH(QString, caption);
    LW_test_pattern_widget widget;
    // Nothing is painted, so the caption depends on the number alone. For pattern 0 the call
    // repeats the number a new widget already has, so that row checks the caption it starts with.
    widget.SetTestPattern(pattern);
    QCOMPARE(widget.getPatternName(), caption);
}

void TestTestPatternWidget::navigationWraps()
{
    LW_test_pattern_widget widget;
    QSignalSpy changed(&widget, &LW_test_pattern_widget::test_pattern_number_changed);
    QSignalSpy controls(&widget, &LW_test_pattern_widget::show_controls);

    // A new widget is on pattern 0, so stepping back goes straight to the wrap-around.
    widget.previous_test_pattern();
    QCOMPARE(widget.testPattern(), 17);
    widget.next_test_pattern();
    QCOMPARE(widget.testPattern(), 0);
    widget.next_test_pattern();
    QCOMPARE(widget.testPattern(), 1);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.at(0).at(0).toInt(), 17);
    QCOMPARE(changed.at(1).at(0).toInt(), 0);
    QCOMPARE(changed.at(2).at(0).toInt(), 1);
    QCOMPARE(controls.count(), 3);
    QVERIFY(controls.at(2).at(0).toBool());
}

void TestTestPatternWidget::settingTheSamePatternIsQuiet()
{
    LW_test_pattern_widget widget;
    QSignalSpy changed(&widget, &LW_test_pattern_widget::test_pattern_number_changed);
    QSignalSpy controls(&widget, &LW_test_pattern_widget::show_controls);

    widget.SetTestPattern(0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(controls.count(), 0);

    widget.SetTestPattern(21); // not range-checked
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 21);
    QCOMPARE(controls.count(), 1);
}

void TestTestPatternWidget::controlsHideAfterTimeout()
{
    LW_test_pattern_widget widget;
    // The timer is looked up as a child object of the widget, so the test depends on the widget
    // being its parent.
    auto *timer = widget.findChild<QTimer *>();
    QVERIFY(timer);
    // Shown for the first four seconds after construction.
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 4000);

    QSignalSpy controls(&widget, &LW_test_pattern_widget::show_controls);
    // Restarting with 1 millisecond saves the four-second wait, and also leaves 1 as the timer's
    // interval. wait() returns at the first signal; 10 seconds is only the limit.
    timer->start(1);
    QVERIFY(controls.wait(10000));
    QCOMPARE(controls.count(), 1);
    QCOMPARE(controls.at(0).at(0).toBool(), false);
    QVERIFY(!timer->isActive());

    widget.reset_timer();
    QVERIFY(timer->isActive());
    // More than 3000 left shows that reset_timer brought back the four-second interval after the
    // start(1) above. The remaining second allows for a slow machine.
    QVERIFY(timer->remainingTime() > 3000);
    QCOMPARE(controls.count(), 2);
    QCOMPARE(controls.at(1).at(0).toBool(), true);
}

void TestTestPatternWidget::inputShowsControls_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("shows");

    QTest::newRow("press, middle")
        << int(QEvent::MouseButtonPress) << int(Qt::MiddleButton) << true;
    QTest::newRow("press, left") << int(QEvent::MouseButtonPress) << int(Qt::LeftButton) << true;
    QTest::newRow("move") << int(QEvent::MouseMove) << int(Qt::NoButton) << true;
    QTest::newRow("release, left")
        << int(QEvent::MouseButtonRelease) << int(Qt::LeftButton) << true;
    QTest::newRow("release, right")
        << int(QEvent::MouseButtonRelease) << int(Qt::RightButton) << true;
    QTest::newRow("release, middle")
        << int(QEvent::MouseButtonRelease) << int(Qt::MiddleButton) << false;
}

void TestTestPatternWidget::inputShowsControls()
{
    QFETCH(int, type);
    QFETCH(int, button);
    QFETCH(bool, shows);

    LW_test_pattern_widget widget;
    widget.resize(100, 100);
    QSignalSpy controls(&widget, &LW_test_pattern_widget::show_controls);
    sendMouse(widget, QEvent::Type(type), QPoint(50, 50), Qt::MouseButton(button), Qt::NoButton);
    QCOMPARE(controls.count(), shows ? 1 : 0);
    if (shows)
        QVERIFY(controls.at(0).at(0).toBool());

    // Keys show the controls too, and are left for the window.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // sendEvent delivers the key before it returns, so the count can be read at once. It rises by
    // one whatever the mouse did: from 0 to 1 in the middle-release row, otherwise from 1 to 2.
    QCoreApplication::sendEvent(&widget, &key);
    QCOMPARE(controls.count(), shows ? 2 : 1);
    // A key event starts out accepted, so this shows that the widget ignored it, which lets Qt
    // pass it on to a parent.
    QVERIFY(!key.isAccepted());
}

// Creates the application object that widgets need, then runs the slots. The moc output is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestTestPatternWidget)
#include "tst_test_pattern_widget.moc"
