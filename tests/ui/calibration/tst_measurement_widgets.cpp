// The small widgets of the calibration window: white-point indicator, task
// picture, luminance meter and the round measurement patch.

#include "ui/calibration/colorimeter_measurement_target.h"
#include "ui/calibration/lw_calibration_step_display_widget.h"
#include "ui/calibration/lw_color_xy_widget.h"
#include "ui/calibration/lw_luminance_meter_widget.h"
#include "widget_pixels.h"

#include <QtTest>

namespace {

// The cross tests compare this colour exactly, so they probe pixels where the red must be
// unblended.
const QColor kRed(237, 0, 0);
const QColor kFrame(128, 128, 128);

// Only opaque pure black counts. A dark grey or blended pixel gives false, so a blurred measured
// line would fail the tests that look for it.
bool isBlack(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgb(0, 0, 0);
}

// QImage counts images of different formats as unequal, so the picture is brought to RGB32 before
// it is compared with a rendering. A resource that cannot be loaded gives a null image, which then
// fails the comparison on size.
QImage loadPicture(const QString &name)
{
    return QImage(QStringLiteral(":/images/Resources/") + name)
        .convertToFormat(QImage::Format_RGB32);
}

// right() and bottom() of a QRect name its last pixel, so both loops include their end: QRect(0,
// 0, 40, 80) covers columns 0 to 39 and rows 0 to 79. The area must lie inside the image. An empty
// area gives false, which a negated check would accept, so callers pass areas that hold pixels.
bool hasColourNear(const QImage &image, QRect area, QColor colour, int tolerance)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(image.pixelColor(x, y), colour, tolerance))
                return true;
    return false;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. Each test slot builds its own
// widget, so no state passes from one to the next.
class TestMeasurementWidgets : public QObject
{
    Q_OBJECT

private slots:
    // White-point indicator, 60 x 60: a 50-pixel square at (5, 5), centre (29, 29).
    void whitePointBeforeTarget();
    // Qt Test finds the table of a test by name: the slot with the same name plus "_data" runs
    // first, and the test then runs once for each row. Renaming one of the pair without the other
    // breaks the link.
    void whitePointMeasuredLines_data();
    void whitePointMeasuredLines();
    void whitePointTinyWidget();

    void stepPicture_data();
    void stepPicture();
    void stepWaitNumber();

    void meterPositions_data();
    void meterPositions();
    void meterBar();
    void meterAboveScale();
    void meterTargetArrows();
    void meterTargetRaisesScale();
    void meterEmptyScale();

    void patchCircle();
    void patchPointer_data();
    void patchPointer();
};

// Sets a measured point but no target, so the red cross and the grey frame must appear without the
// black measured lines.
void TestMeasurementWidgets::whitePointBeforeTarget()
{
    LW_color_xy_widget widget;
    widget.resize(60, 60);
    widget.SetMeasured_xy(0.35, 0.36);
    const QImage image = renderWidget(widget);

    // The frame runs along column 4, row 4 and column 54, which is why the scan for black below
    // covers only 5 to 53.
    QCOMPARE(image.pixelColor(4, 20), kFrame);
    QCOMPARE(image.pixelColor(54, 20), kFrame);
    QCOMPARE(image.pixelColor(20, 4), kFrame);
    QCOMPARE(image.pixelColor(29, 10), kRed);
    QCOMPARE(image.pixelColor(10, 29), kRed);
    // Both points lie five pixels from the centre in each direction: 29 - 5 = 24 and 29 + 5 = 34.
    QCOMPARE(image.pixelColor(24, 24), kRed); // the cross's diagonals
    QCOMPARE(image.pixelColor(34, 24), kRed);
    // No measured lines while the target x is 0.
    for (int y = 5; y < 54; ++y)
        for (int x = 5; x < 54; ++x)
            QVERIFY2(!isBlack(image, x, y),
                     qPrintable(QStringLiteral("black at %1,%2").arg(x).arg(y)));
}

// One pixel stands for a thousandth: the column is 29 + dx and the row is 29 - dy, because y grows
// upward while rows grow downward. For "redder and greener" that gives 29 + 10 = 39 and 29 - 5 =
// 24. Results outside 5 to 54 stop at the nearer end, so dx = -100 gives -71 and ends at 5.
void TestMeasurementWidgets::whitePointMeasuredLines_data()
{
    QTest::addColumn<int>("dx"); // thousandths of x
    QTest::addColumn<int>("dy"); // thousandths of y
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    QTest::newRow("on target: on the red centre lines") << 0 << 0 << 29 << 29;
    QTest::newRow("redder and greener") << 10 << 5 << 39 << 24;
    QTest::newRow("bluer") << -7 << -12 << 22 << 41;
    QTest::newRow("far left, clamped to the edge") << -100 << 0 << 5 << 29;
    QTest::newRow("far right and down, clamped") << 100 << -100 << 54 << 54;
    QTest::newRow("far up, clamped") << 0 << 100 << 29 << 5;
}

void TestMeasurementWidgets::whitePointMeasuredLines()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(int, column);
    QFETCH(int, row);

    const double targetX = 0.3127;
    const double targetY = 0.3290;
    LW_color_xy_widget widget;
    widget.resize(60, 60);
    widget.SetTarget_xy(targetX, targetY);
    // Dividing by 1000.0 keeps the fraction; an integer division would turn these offsets into 0.
    widget.SetMeasured_xy(targetX + dx / 1000.0, targetY + dy / 1000.0);
    const QImage image = renderWidget(widget);

    // Exactly one black column and one black row across the square.
    const int probeRow = row == 7 ? 9 : 7;
    // A probe that ran along the measured line itself would find black at each step. It therefore
    // sits at 7 and moves to 9 when the line is expected at 7. No present row of the table needs
    // the move, but a new one may.
    const int probeColumn = column == 7 ? 9 : 7;
    QList<int> blackColumns;
    QList<int> blackRows;
    // Unlike the scan without a target, this one includes 54, because a clamped line may lie
    // there.
    for (int i = 5; i <= 54; ++i) {
        if (isBlack(image, i, probeRow))
            blackColumns << i;
        if (isBlack(image, probeColumn, i))
            blackRows << i;
    }
    // Comparing whole lists catches a second line as well as a misplaced one. In the "on target"
    // row it also shows that the black lines are painted over the red centre lines, since both lie
    // at 29.
    QCOMPARE(blackColumns, QList<int> {column});
    QCOMPARE(blackRows, QList<int> {row});
    // The lines must run to the far end of the square, covering the grey frame at 54.
    QVERIFY(isBlack(image, column, 54));
    QVERIFY(isBlack(image, 54, row));
}

void TestMeasurementWidgets::whitePointTinyWidget()
{
    LW_color_xy_widget widget;
    widget.resize(10, 10);
    widget.SetTarget_xy(0.3127, 0.329);
    widget.SetMeasured_xy(0.32, 0.33);
    const QImage image = renderWidget(widget);
    // No room for the square, yet the target cross's diagonals still reach
    // five pixels each way from the centre (5, 5).
    QCOMPARE(image.pixelColor(1, 1), kRed);
    // In a widget 10 pixels wide, 9 is the last column. These points are four pixels from the
    // centre, inside the reach of the diagonals.
    QCOMPARE(image.pixelColor(9, 1), kRed);
    QCOMPARE(image.pixelColor(1, 9), kRed);
}

// Each row plays a sequence of calls and names the picture that must be left at the end. Tasks 2,
// 3 and 5 take their picture from the sub-task, while tasks such as 4 and 6 bring their own.
void TestMeasurementWidgets::stepPicture_data()
{
    QTest::addColumn<QString>("calls"); // t<task>, s<sub-task>, in order
    QTest::addColumn<QString>("picture");

    QTest::newRow("set-up") << "t1"
                            << "monitor adjust 128.png";
    QTest::newRow("native red") << "t2 s1"
                                << "cie gamut red128.png";
    QTest::newRow("adjusted green") << "t3 s2"
                                    << "cie gamut green128.png";
    QTest::newRow("native blue") << "t2 s3"
                                 << "cie gamut blue128.png";
    QTest::newRow("black") << "t2 s4"
                           << "cie gamut black128.png";
    QTest::newRow("white") << "t3 s5"
                           << "cie gamut white128.png";
    QTest::newRow("corrected tone response") << "t5 s6"
                                             << "gamma blue 128.png";
    // Task 2 has no picture until a sub-task is known, so the one from task 1 has to stay.
    QTest::newRow("measuring task before its first sub-task keeps the picture")
        << "t1 t2"
        << "monitor adjust 128.png";
    QTest::newRow("unknown sub-task keeps the picture") << "t2 s2 s7"
                                                        << "cie gamut green128.png";
    // Task 4 shows its own picture in between, yet sub-task 3 is remembered: going on to task 3
    // brings back blue without another sub-task call.
    QTest::newRow("a new task keeps the sub-task") << "t2 s3 t4 t3"
                                                   << "cie gamut blue128.png";
    QTest::newRow("white point") << "t4"
                                 << "rgb gain adjust128.png";
    QTest::newRow("response") << "t6"
                              << "gamma uncorrected 128.png";
    QTest::newRow("tone correction") << "t7"
                                     << "gamma adjust 128.png";
    QTest::newRow("settling wait") << "t8"
                                   << "brightness wait128.png";
    QTest::newRow("luminance") << "t9"
                               << "brightness adjust128.png";
    // Tasks 1 and 10 share a picture. Starting from task 6 proves that task 10 sets it and does
    // not merely leave it in place.
    QTest::newRow("restore") << "t6 t10"
                             << "monitor adjust 128.png";
    QTest::newRow("cancelling keeps the picture") << "t7 t11"
                                                  << "gamma adjust 128.png";
    // The values just outside the tasks 1 to 11 are ignored. A valid task comes first so that
    // there is a picture to keep.
    QTest::newRow("task 0 keeps the picture") << "t9 t0"
                                              << "brightness adjust128.png";
    QTest::newRow("task 12 keeps the picture") << "t4 t12"
                                               << "rgb gain adjust128.png";
}

void TestMeasurementWidgets::stepPicture()
{
    QFETCH(QString, calls);
    QFETCH(QString, picture);

    LW_calibration_step_display_widget widget;
    widget.resize(128, 128);
    // Each token is one letter and a number. Whatever does not begin with "t" is sent as a
    // sub-task, so new rows must keep to the two letters.
    for (const QString &call : calls.split(QLatin1Char(' '))) {
        const int value = call.mid(1).toInt();
        if (call.startsWith(QLatin1Char('t')))
            widget.set_calibration_task(value);
        else
            widget.set_calibration_sub_task(value);
    }
    // The comparison is exact, so the widget has to be as large as the picture, 128 x 128, for it
    // to be drawn unscaled.
    QCOMPARE(renderWidget(widget), loadPicture(picture));
}

void TestMeasurementWidgets::stepWaitNumber()
{
    const QColor pink(255, 128, 128);
    // The two corners are both part of the rectangle: columns 8 to 128 and rows 25 to 85. Column
    // 128 is one past the image and is never reached by the scan.
    const QRect numberBox(QPoint(8, 25), QPoint(128, 85));
    LW_calibration_step_display_widget widget;
    widget.resize(128, 128);

    // A wait sent outside the settling task is dropped by the next update.
    widget.set_calibration_task(4);
    widget.set_wait_time(7);
    widget.set_calibration_task(8);
    // Equality with the plain picture proves that the 7 sent during task 4 does not turn up once
    // the settling task starts.
    QCOMPARE(renderWidget(widget), loadPicture(QStringLiteral("brightness wait128.png")));

    widget.set_wait_time(12);
    QImage image = renderWidget(widget);
    int pinkInside = 0;
    int blackInside = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Only the unblended inside of the digits has exactly this pink. Their softened edges
            // have other colours and are not tested against the box.
            if (colour == pink) {
                QVERIFY2(numberBox.contains(x, y),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++pinkInside;
            }
            if (colour == QColor(0, 0, 0) && numberBox.contains(x, y))
                ++blackInside;
        }
    }
    // The lower bounds leave room for differences in how fonts are drawn, while still showing that
    // there are digits.
    QVERIFY(pinkInside > 20);
    QVERIFY(blackInside > 5); // the shadow

    widget.set_wait_time(0);
    QCOMPARE(renderWidget(widget), loadPicture(QStringLiteral("brightness wait128.png")));
}

// A position is 72 minus the value's share of the 65 rows between the ends, with the fraction of
// that distance cut off. Half of the scale is 32.5, cut to 32, so row 40. Values outside are not
// clamped: -10 gives -6.5, cut to -6, so row 78, and 110 gives 71.5, cut to 71, so row 1.
void TestMeasurementWidgets::meterPositions_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");

    // Height 80, arrows 11 high: margin 6, minimum at row 72, maximum at 7.
    QTest::newRow("minimum") << 0.0 << 100.0 << 0.0 << 72;
    QTest::newRow("maximum") << 0.0 << 100.0 << 100.0 << 7;
    QTest::newRow("half: 32.5 truncated") << 0.0 << 100.0 << 50.0 << 40;
    QTest::newRow("offset scale") << 10.0 << 20.0 << 15.0 << 40;
    QTest::newRow("below the scale") << 0.0 << 100.0 << -10.0 << 78;
    QTest::newRow("above the scale") << 0.0 << 100.0 << 110.0 << 1;
    // With equal ends there is no span to divide by, and the position is defined as 0.
    QTest::newRow("empty scale") << 5.0 << 5.0 << 3.0 << 0;
}

void TestMeasurementWidgets::meterPositions()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(int, position);

    LW_luminance_meter_widget widget;
    QCOMPARE(widget.sizeHint(), QSize(40, 80));
    widget.resize(40, 80);
    widget.set_value_min_max(minimum, maximum);
    QCOMPARE(widget.value_to_vertical_pos(value), position);
}

// The meter at 40 x 80: bar columns 10 to 29, gradient from 11 to 28.
void TestMeasurementWidgets::meterBar()
{
    const QColor background(100, 100, 100);
    LW_luminance_meter_widget widget;
    widget.resize(40, 80);

    widget.set_value(-5); // stored as 0: an empty frame
    QImage image = renderWidget(widget);
    for (int y = 10; y <= 70; ++y)
        QCOMPARE(image.pixelColor(18, y), background);

    widget.set_value(50); // top of the bar at row 40
    image = renderWidget(widget);
    QCOMPARE(image.pixelColor(18, 30), background);
    // The bar's top is at row 40, so two rows above it must still be plain background.
    QCOMPARE(image.pixelColor(18, 38), background);
    for (int y = 40; y <= 70; ++y) {
        QVERIFY2(near(image.pixelColor(18, y), QColor(128, 128, 128), 10),
                 qPrintable(describe(image.pixelColor(18, y))));
        // The gradient runs from dark at both sides to light in the middle, hence 64 at columns 11
        // and 28 against 128 at column 18.
        QVERIFY(near(image.pixelColor(11, y), QColor(64, 64, 64), 12));
        QVERIFY(near(image.pixelColor(28, y), QColor(64, 64, 64), 12));
    }
}

void TestMeasurementWidgets::meterAboveScale()
{
    LW_luminance_meter_widget widget;
    widget.resize(40, 80);
    // A red background makes the break mark stand out of the grey bar.
    widget.set_bar_background_fill_color(QColor(255, 0, 0));
    const QRect markRows(QPoint(12, 6), QPoint(27, 12));
    // Grey has equal channels, so a lead of red over green by more than 60 can only come from the
    // red background showing through.
    const auto reddish = [](const QImage &image, QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y).red() > image.pixelColor(x, y).green() + 60)
                    return true;
        return false;
    };

    // A value exactly at the top of the scale fills the bar but is not yet above it, so there must
    // be no break mark.
    widget.set_value(100);
    QImage image = renderWidget(widget);
    QVERIFY(!reddish(image, markRows));
    QVERIFY(near(image.pixelColor(18, 10), QColor(128, 128, 128), 10));

    widget.set_value(250);
    image = renderWidget(widget);
    QVERIFY(reddish(image, markRows));
    QVERIFY(near(image.pixelColor(18, 40), QColor(128, 128, 128), 10));
}

void TestMeasurementWidgets::meterTargetArrows()
{
    LW_luminance_meter_widget widget;
    widget.resize(40, 80);
    widget.set_target_level(50); // row 40; arrows from row 35, tips on row 40
    const QColor arrow(200, 20, 20);

    QImage image = renderWidget(widget);
    // Setting a level does not show it; the arrows need show_target_level as well.
    QVERIFY(!hasColourNear(image, QRect(0, 0, 40, 80), arrow, 40));

    widget.show_target_level(true);
    image = renderWidget(widget);
    QVERIFY(near(image.pixelColor(2, 40), arrow, 40));
    QVERIFY(near(image.pixelColor(37, 40), arrow, 40));
    // Arrows 11 rows high around row 40 take rows 35 to 45. The two areas cover rows 0 to 32 and
    // 47 to 79, leaving a little room for softened edges.
    QVERIFY(!hasColourNear(image, QRect(0, 0, 40, 33), arrow, 40));
    QVERIFY(!hasColourNear(image, QRect(0, 47, 40, 33), arrow, 40));
}

void TestMeasurementWidgets::meterTargetRaisesScale()
{
    const QColor background(100, 100, 100);
    LW_luminance_meter_widget widget;
    widget.resize(40, 80);
    widget.set_value(100);
    widget.set_target_level(200);
    // Row 7 is the top of the scale, so the target of 200 has become the new maximum. The value
    // 100 is now only half of it, and the bar starts at row 40 instead of 7.
    QCOMPARE(widget.value_to_vertical_pos(200), 7);
    QImage image = renderWidget(widget);
    QCOMPARE(image.pixelColor(18, 30), background);
    QVERIFY(near(image.pixelColor(18, 50), QColor(128, 128, 128), 10));

    // A lower target later does not shrink the scale again.
    widget.set_target_level(20);
    QCOMPARE(widget.value_to_vertical_pos(200), 7);
}

// With both ends at 10 each position is 0, so the bar must hide the background completely instead
// of failing on a division by zero.
void TestMeasurementWidgets::meterEmptyScale()
{
    LW_luminance_meter_widget widget;
    widget.resize(40, 80);
    widget.set_value_min_max(10, 10);
    widget.set_value(10);
    const QImage image = renderWidget(widget);
    // Everything collapses onto the top edge.
    QVERIFY(!hasColourNear(image, QRect(11, 5, 18, 70), QColor(100, 100, 100), 0));
}

void TestMeasurementWidgets::patchCircle()
{
    colorimeterMeasurementTarget widget;
    QCOMPARE(widget.sizeHint(), QSize(300, 300));
    QCOMPARE(widget.minimumSizeHint(), QSize(200, 200));
    // Without mouse tracking, Qt sends move events only while a button is held, and the pointer
    // could not be hidden on a mere hover.
    QVERIFY(widget.hasMouseTracking());
    widget.resize(300, 300);
    QColor colour(10, 200, 30);
    widget.setPatchColor(colour);
    const QImage image = renderWidget(widget);

    // A circle of diameter 294 centred at (150, 150), outlined 2 pixels wide.
    for (const QPoint edge : {QPoint(3, 150), QPoint(296, 150), QPoint(150, 3), QPoint(150, 296)})
        QVERIFY2(near(image.pixelColor(edge), Qt::black, 30),
                 qPrintable(describe(image.pixelColor(edge))));
    for (const QPoint outside : {QPoint(1, 150), QPoint(298, 150), QPoint(150, 1), QPoint(5, 5)})
        QVERIFY(!near(image.pixelColor(outside), Qt::black, 60));
    // These points lie just within the 2-pixel outline, where the colour must already be exact.
    for (const QPoint inside :
         {QPoint(6, 150), QPoint(150, 150), QPoint(293, 150), QPoint(150, 293)})
        QCOMPARE(image.pixelColor(inside), colour);
}

// The limit lies between 149 and 149.9 pixels from the centre. 105 pixels both ways is a distance
// of about 148.5 and hides the pointer; 106 both ways is about 149.9 and does not, so the rule is
// stricter than "less than 150".
void TestMeasurementWidgets::patchPointer_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("centre") << QPoint(150, 150) << true;
    QTest::newRow("149 right") << QPoint(299, 150) << true;
    QTest::newRow("150 up") << QPoint(150, 0) << false;
    QTest::newRow("diagonal inside") << QPoint(255, 255) << true;
    QTest::newRow("diagonal outside") << QPoint(256, 256) << false;
}

void TestMeasurementWidgets::patchPointer()
{
    QFETCH(QPoint, point);
    QFETCH(bool, hidden);

    // A fresh widget starts with the arrow cursor, so in the rows that expect no hiding the move
    // must leave it unchanged.
    colorimeterMeasurementTarget widget;
    widget.resize(300, 300);
    sendMouse(widget, QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
    QCOMPARE(widget.cursor().shape(), hidden ? Qt::BlankCursor : Qt::ArrowCursor);
}

// Generates main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMeasurementWidgets)
#include "tst_measurement_widgets.moc"
