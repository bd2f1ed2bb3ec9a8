// The hue/saturation wheel: where each hue lies, mouse and key input, and that
// the picture agrees with the numbers it reports.

#include "ui/calibration/lw_color_picker_circle_widget.h"
#include "widget_pixels.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// At its picture's size, 118 x 118: disc diameter 99, centre (58, 58), radius 49.
constexpr int kCentre = 58;
// Saturation 1 puts the handle 49 whole pixels from the centre, and key steps are scaled by the
// same 49. Mouse presses are expected to divide by 49.5, half the disc's diameter, so the two
// scales differ slightly and must not be swapped.
constexpr int kRadius = 49;

// Distance between two hues on the circle of hues.
double hueDistance(double a, double b)
{
    // Takes the shorter way round the circle: 0.999 and 0.001 differ by 0.998, and the minimum
    // with 1 - 0.998 gives 0.002.
    const double d = std::fmod(std::abs(a - b), 1.0);
    return std::min(d, 1.0 - d);
}

// Maps a hue and saturation to the pixel where the handle is expected. Sine drives x and cosine
// drives y, and y grows downward, so hue 0 points down and hue 0.25 points right.
QPoint handlePosition(double hue, double sat)
{
    // The cast drops the fraction instead of rounding. For hue 0.25 and saturation 0.7, x is 58 +
    // 34.3, cut to 92; the constant is slightly above a full turn, so the cosine comes out just
    // below zero and y is cut to 57, not 58.
    return {static_cast<int>(kCentre + kRadius * sat * std::sin(6.2831854 * hue)),
            static_cast<int>(kCentre + kRadius * sat * std::cos(6.2831854 * hue))};
}

} // namespace

// Qt Test runs each private slot as a test, in declaration order, and takes a slot ending in _data
// as the row source for the test of that name. Every test builds its own widget, so no state
// passes between them.
class TestColorPickerCircleWidget : public QObject
{
    Q_OBJECT

private slots:
    void sizeFromPicture();
    void pressGivesHueAndSaturation_data();
    void pressGivesHueAndSaturation();
    void hueZeroLiesJustBelowTheCentre();
    void pressOutsideDiscDoesNothing();
    void dragPastRim();
    void onlyLeftButtonDrags();
    void inputDoesNotMoveHandle();
    void arrowKeys_data();
    void arrowKeys();
    void otherKeysPassOn();
    void pictureAgreesWithHandle_data();
    void pictureAgreesWithHandle();
    void disabledWheelIsGreyWithoutHandle();
};

void TestColorPickerCircleWidget::sizeFromPicture()
{
    LW_color_picker_circle_widget widget;
    QCOMPARE(widget.sizeHint(), QSize(118, 118));
    QCOMPARE(widget.minimumSizeHint(), QSize(118, 118));
    // Without tracking, a widget receives move events only while a button is held, so the cursor
    // could not follow a plain hover.
    QVERIFY(widget.hasMouseTracking());
}

void TestColorPickerCircleWidget::pressGivesHueAndSaturation_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("sat");

    // At distance zero there is no direction, yet the row pins the hue to 0.5 so that the result
    // stays defined.
    QTest::newRow("centre") << QPoint(58, 58) << 0.5 << 0.0;
    QTest::newRow("below") << QPoint(58, 91) << 0.0 << 33 / 49.5;
    QTest::newRow("right") << QPoint(91, 58) << 0.25 << 33 / 49.5;
    QTest::newRow("above") << QPoint(58, 25) << 0.5 << 33 / 49.5;
    QTest::newRow("left") << QPoint(25, 58) << 0.75 << 33 / 49.5;
    QTest::newRow("lower right") << QPoint(88, 88) << 0.125 << std::hypot(30, 30) / 49.5;
    // 107 is 49 pixels below the centre, so the saturation is 49 / 49.5, about 0.99: a press
    // straight below stops just short of 1.
    QTest::newRow("last pixel of the disc below") << QPoint(58, 107) << 0.0 << 49 / 49.5;
}

void TestColorPickerCircleWidget::pressGivesHueAndSaturation()
{
    QFETCH(QPoint, point);
    QFETCH(double, hue);
    QFETCH(double, sat);

    LW_color_picker_circle_widget widget;
    widget.resize(118, 118);
    QSignalSpy changed(&widget, &LW_color_picker_circle_widget::HueSatChanged);
    // The last two arguments are the button that caused the event and the buttons held during it;
    // the moves in later tests pass NoButton for the first.
    sendMouse(widget, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
    // A failed QCOMPARE returns from the test, which keeps the at(0) calls below from reading an
    // empty list.
    QCOMPARE(changed.count(), 1);
    const double gotHue = changed.at(0).at(0).toDouble();
    const double gotSat = changed.at(0).at(1).toDouble();
    QVERIFY2(hueDistance(gotHue, hue) < 1e-6, qPrintable(QString::number(gotHue, 'g', 10)));
    QVERIFY2(std::abs(gotSat - sat) < 1e-6, qPrintable(QString::number(gotSat, 'g', 10)));
    // The circular comparison above would take 1.0 for 0, so the half-open range needs its own
    // check.
    QVERIFY(gotHue >= 0 && gotHue < 1);
}

// Straight below is hue 0 (a hair above, from the rounded constants), not a
// full turn: the -0 of the horizontal offset decides the side of atan2. A
// pixel either side lands at the two ends of the hue range.
void TestColorPickerCircleWidget::hueZeroLiesJustBelowTheCentre()
{
    LW_color_picker_circle_widget widget;
    widget.resize(118, 118);
    QSignalSpy changed(&widget, &LW_color_picker_circle_widget::HueSatChanged);
    // At y = 100 the point is 42 pixels below the centre. One pixel to the right gives atan(1 /
    // 42) / 2π, about 0.0038, and one to the left about 0.9962, hence the bounds 0.01 and 0.99.
    for (const int x : {58, 59, 57})
        sendMouse(widget, QEvent::MouseButtonPress, QPoint(x, 100), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(changed.count(), 3);
    QVERIFY(changed.at(0).at(0).toDouble() < 1e-6);
    QVERIFY(changed.at(1).at(0).toDouble() < 0.01);
    QVERIFY(changed.at(2).at(0).toDouble() > 0.99);
}

void TestColorPickerCircleWidget::pressOutsideDiscDoesNothing()
{
    LW_color_picker_circle_widget widget;
    widget.resize(118, 118);
    QSignalSpy changed(&widget, &LW_color_picker_circle_widget::HueSatChanged);
    // (3, 3) is inside the widget's square but about 78 pixels from the centre, well beyond the
    // disc's 49.5.
    sendMouse(widget, QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton, Qt::LeftButton);
    // Not dragging: a move with the button held emits nothing either.
    sendMouse(widget, QEvent::MouseMove, QPoint(58, 80), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(changed.count(), 0);
    // The last move ended 22 pixels from the centre, over the disc, so the cursor offers a drag
    // although none is under way.
    QCOMPARE(widget.cursor().shape(), Qt::OpenHandCursor);
}

void TestColorPickerCircleWidget::dragPastRim()
{
    LW_color_picker_circle_widget widget;
    widget.resize(118, 118);
    QSignalSpy changed(&widget, &LW_color_picker_circle_widget::HueSatChanged);
    sendMouse(widget, QEvent::MouseButtonPress, QPoint(70, 58), Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseMove, QPoint(90, 58), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(widget.cursor().shape(), Qt::ClosedHandCursor);
    // 59 pixels from the centre is past the rim. The drag goes on with the saturation held at 1
    // and the hue still following the direction, while the cursor turns back to an arrow.
    sendMouse(widget, QEvent::MouseMove, QPoint(117, 58), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(widget.cursor().shape(), Qt::ArrowCursor);
    sendMouse(widget, QEvent::MouseMove, QPoint(58, 0), Qt::NoButton, Qt::LeftButton);
    // One signal from the press and one from each of the three moves, so indexes 2 and 3 below are
    // the two points past the rim.
    QCOMPARE(changed.count(), 4);
    QCOMPARE(changed.at(2).at(1).toDouble(), 1.0);
    QVERIFY(hueDistance(changed.at(2).at(0).toDouble(), 0.25) < 1e-6);
    QCOMPARE(changed.at(3).at(1).toDouble(), 1.0);
    QVERIFY(hueDistance(changed.at(3).at(0).toDouble(), 0.5) < 1e-6);

    sendMouse(widget, QEvent::MouseButtonRelease, QPoint(58, 0), Qt::LeftButton, Qt::NoButton);
    // The event still reports the left button as held, but the release has ended the drag, so the
    // held button alone does not make a move count.
    sendMouse(widget, QEvent::MouseMove, QPoint(60, 60), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(changed.count(), 4);
}

void TestColorPickerCircleWidget::onlyLeftButtonDrags()
{
    LW_color_picker_circle_widget widget;
    widget.resize(118, 118);
    QSignalSpy changed(&widget, &LW_color_picker_circle_widget::HueSatChanged);
    sendMouse(widget, QEvent::MouseButtonPress, QPoint(70, 58), Qt::RightButton, Qt::RightButton);
    // The press reports a colour whichever of the two buttons is used; the moves that follow are
    // what depend on the left one.
    QCOMPARE(changed.count(), 1);
    sendMouse(widget, QEvent::MouseMove, QPoint(80, 58), Qt::NoButton, Qt::RightButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(widget.cursor().shape(), Qt::ClosedHandCursor); // dragging all the same
}

void TestColorPickerCircleWidget::inputDoesNotMoveHandle()
{
    LW_color_picker_circle_widget widget;
    widget.resize(118, 118);
    // The press and move below lie inside the disc and far from this pair, so a handle that
    // followed the mouse would change the values read back.
    widget.SetHueSaturation(0.3, 0.4);
    sendMouse(widget, QEvent::MouseButtonPress, QPoint(40, 70), Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseMove, QPoint(45, 75), Qt::NoButton, Qt::LeftButton);
    double hue = 0;
    double sat = 0;
    widget.GetHueSaturation(&hue, &sat);
    QCOMPARE(hue, 0.3);
    QCOMPARE(sat, 0.4);
}

void TestColorPickerCircleWidget::arrowKeys_data()
{
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("sat");
    // Rows are matched to columns by exact type, so the key enumerators below are cast to int.
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("newHue");
    QTest::addColumn<double>("newSat");

    // At hue 0, saturation 1 the point lies 49 pixels below the centre.
    const double past = std::atan(0.25 / 49) / (2 * M_PI);
    // One key press shifts the point by a quarter of a pixel: 49 - 0.25 = 48.75 pixels, a
    // saturation of about 0.995.
    QTest::newRow("up: toward the centre") << 0.0 << 1.0 << int(Qt::Key_Up) << 0.0 << 48.75 / 49;
    QTest::newRow("down: past the rim") << 0.0 << 1.0 << int(Qt::Key_Down) << 0.0 << 1.0;
    // Sideways at the rim moves a hair outward: the saturation stays at 1.
    QTest::newRow("right") << 0.0 << 1.0 << int(Qt::Key_Right) << past << 1.0;
    // Moving left from hue 0 wraps to the top of the range, about 0.9992, instead of going
    // negative.
    QTest::newRow("left") << 0.0 << 1.0 << int(Qt::Key_Left) << 1 - past << 1.0;
    // Saturation 0.5 is 24.5 pixels from the centre. The sideways step turns the hue by about
    // 0.0016 and lengthens the radius only to about 24.501, so here the saturation may grow a
    // little.
    QTest::newRow("right, inside")
        << 0.0 << 0.5 << int(Qt::Key_Right) << std::atan(0.25 / 24.5) / (2 * M_PI)
        << std::hypot(24.5, 0.25) / 49;
    // Half way out to the right (hue 0.25): up turns toward the top.
    QTest::newRow("up at the right")
        << 0.25 << 0.5 << int(Qt::Key_Up) << 0.25 + std::atan(0.25 / 24.5) / (2 * M_PI)
        << std::hypot(24.5, 0.25) / 49;
    QTest::newRow("from the centre") << 0.0 << 0.0 << int(Qt::Key_Left) << 0.75 << 0.25 / 49;
}

void TestColorPickerCircleWidget::arrowKeys()
{
    QFETCH(double, hue);
    QFETCH(double, sat);
    QFETCH(int, key);
    QFETCH(double, newHue);
    QFETCH(double, newSat);

    LW_color_picker_circle_widget widget;
    widget.resize(118, 118);
    widget.SetHueSaturation(hue, sat);
    QSignalSpy changed(&widget, &LW_color_picker_circle_widget::HueSatChanged);
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    // Sent straight to the widget, so it needs neither to be shown nor to have keyboard focus.
    QCoreApplication::sendEvent(&widget, &event);
    QVERIFY(event.isAccepted());
    QCOMPARE(changed.count(), 1);
    const double gotHue = changed.at(0).at(0).toDouble();
    const double gotSat = changed.at(0).at(1).toDouble();
    QVERIFY2(
        hueDistance(gotHue, newHue) < 1e-6,
        qPrintable(QStringLiteral("%1 for %2").arg(gotHue, 0, 'g', 10).arg(newHue, 0, 'g', 10)));
    QVERIFY2(std::abs(gotSat - newSat) < 1e-6, qPrintable(QString::number(gotSat, 'g', 10)));
    // Keys, unlike the mouse, move the handle themselves.
    double storedHue = 0;
    double storedSat = 0;
    widget.GetHueSaturation(&storedHue, &storedSat);
    QCOMPARE(storedHue, gotHue);
    QCOMPARE(storedSat, gotSat);
}

void TestColorPickerCircleWidget::otherKeysPassOn()
{
    QWidget parent;
    auto *widget = new LW_color_picker_circle_widget(&parent);
    widget->resize(118, 118);
    QSignalSpy changed(widget, &LW_color_picker_circle_widget::HueSatChanged);
    QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(widget, &event);
    QCOMPARE(changed.count(), 0);
    // An ignored key event travels on to the parent, and a plain QWidget ignores it too, so the
    // flag is still clear at the end.
    QVERIFY(!event.isAccepted());
}

void TestColorPickerCircleWidget::pictureAgreesWithHandle_data()
{
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("sat");

    // The first four rows cover the four main directions. A picture mirrored left to right would
    // swap the colours of 0.25 and 0.75, and one flipped top to bottom those of 0 and 0.5.
    QTest::newRow("red below") << 0.0 << 0.7;
    QTest::newRow("yellow-green right") << 0.25 << 0.7;
    QTest::newRow("cyan above") << 0.5 << 0.7;
    QTest::newRow("violet left") << 0.75 << 0.7;
    QTest::newRow("orange") << 0.08 << 0.9;
    QTest::newRow("blue, pale") << 0.62 << 0.35;
    QTest::newRow("magenta") << 0.88 << 0.8;
}

// The picture's colour under the handle is the colour the owner makes of
// the reported pair: a mirrored or turned wheel would fail here.
void TestColorPickerCircleWidget::pictureAgreesWithHandle()
{
    QFETCH(double, hue);
    QFETCH(double, sat);

    const QImage wheel(QStringLiteral(":/images/Resources/white point color circle.png"));
    // An image that failed to load has size 0 x 0, so this stops the test before any pixel is read
    // from it.
    QCOMPARE(wheel.size(), QSize(118, 118));
    const QPoint handle = handlePosition(hue, sat);
    const QColor expected = QColor::fromHsvF(hue, sat, 1.0);
    // The handle's place is cut to whole pixels, so the colour there can only come close to that
    // of the exact pair.
    QVERIFY2(near(wheel.pixelColor(handle), expected, 14),
             qPrintable(describe(wheel.pixelColor(handle)) + " for " + describe(expected)));

    // And the handle is painted there.
    LW_color_picker_circle_widget widget;
    widget.resize(118, 118);
    widget.SetHueSaturation(hue, sat);
    const QImage image = renderWidget(widget);
    // The bare picture was just found to match a colour of full value, whose brightest channel is
    // near 255, so a dark grey here can only come from the handle.
    QVERIFY2(near(image.pixelColor(handle), QColor(40, 40, 40), 25),
             qPrintable(describe(image.pixelColor(handle))));
}

void TestColorPickerCircleWidget::disabledWheelIsGreyWithoutHandle()
{
    LW_color_picker_circle_widget widget;
    widget.resize(118, 118);
    widget.SetHueSaturation(0.25, 0.6);
    widget.setEnabled(false);
    const QImage image = renderWidget(widget);
    const QPoint handle = handlePosition(0.25, 0.6);
    // The first two points would be yellow-green and red on an enabled wheel; the third is where
    // the handle would be drawn.
    for (const QPoint point : {QPoint(88, 58), QPoint(58, 90), handle}) {
        const QColor colour = image.pixelColor(point);
        QVERIFY2(std::abs(colour.red() - colour.green()) < 20
                     && std::abs(colour.green() - colour.blue()) < 20,
                 qPrintable(describe(colour)));
        // The handle's dark grey would pass the test for equal channels, so brightness is what
        // shows that it was not painted.
        QVERIFY2(colour.value() > 100, qPrintable(describe(colour)));
    }
}

QTEST_MAIN(TestColorPickerCircleWidget)
#include "tst_color_picker_circle_widget.moc"
