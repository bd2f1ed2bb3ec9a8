// The picture of the desktop screens in the display configuration dialog:
// where each screen's rectangle lands, its texts, the selected screen drawn
// last in the highlight colour, clicks, tool tips and the size it asks for.

#include "ui/dialogs/lw_display_configuration_widget.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

namespace {

// Builds one record for the widget. The number only affects the display text, so tests about
// geometry leave it at 1.
DisplayLayoutInfo screen(QRect rect, QString monitor = QString(), bool selected = false,
                         int number = 1)
{
    DisplayLayoutInfo info;
    info.rect = rect;
    info.monitorText = std::move(monitor);
    info.displayText = QStringLiteral("Display %1").arg(number);
    info.selected = selected;
    return info;
}

// Two 1920 x 1080 screens side by side, the second selected, in a widget
// of 400 x 200.
void sideBySide(LW_display_configuration_widget &w)
{
    // The pixel positions in these tests are worked out for this size. With 5 pixels of margin on
    // each side, 390 x 190 remain for the picture.
    w.resize(400, 200);
    w.SetDisplayLayoutInfo(
        {screen(QRect(0, 0, 1920, 1080), QString(), false, 1),
         screen(QRect(1920, 0, 1920, 1080), QStringLiteral("KV-3220\n S/N 7"), true, 2)});
}

// Read at run time, since the size cap depends on whatever primary screen the platform offers.
QRect primary()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

// Each test has its own widget. Most never show it: grab() paints a hidden widget too and thereby
// fills drawnRects().
class TestDisplayLayoutWidget : public QObject
{
    Q_OBJECT

private slots:
    void screensArePlacedInProportion();
    void textsOfTheRecords();
    void selectedScreenIsHighlighted();
    void boundsOnlyGrow();
    void clicks_data();
    void clicks();
    void toolTipsOnlyNearTheSizeCap();
    void emptyPictures();
    void sizeCappedAtTwoThirdsOfThePrimaryScreen();
    void smallestScreenHoldsTheLongestText();
};

void TestDisplayLayoutWidget::screensArePlacedInProportion()
{
    LW_display_configuration_widget w;
    sideBySide(w);
    (void)w.grab();
    // s = min(390 / 3840, 190 / 1080); rectangles 195 x 109 at left 5 and
    // 200, top -54 + 100; texts 5 pixels inside.
    const QList<WidgetRectInfo> &drawn = w.drawnRects();
    QCOMPARE(drawn.size(), 4); // every text in both passes
    // The rectangle starts at (5, 46) and measures 195 x 109; the inset of 5 on every side gives
    // (10, 51) and 185 x 99.
    QCOMPARE(drawn[0].rect, QRect(10, 51, 185, 99));
    QCOMPARE(drawn[1].rect, QRect(205, 51, 185, 99));
    QCOMPARE(drawn[2].rect, drawn[0].rect);
    QCOMPARE(drawn[3].rect, drawn[1].rect);
    // Bounds stay in desktop pixels, whatever the widget's size.
    QCOMPARE(w.bounds(), QRect(0, 0, 3840, 1080));
}

void TestDisplayLayoutWidget::textsOfTheRecords()
{
    LW_display_configuration_widget w;
    sideBySide(w);
    // With an empty monitor text no line break is added.
    QCOMPARE(w.getDisplayTextString(0), QStringLiteral("Display 1"));
    QCOMPARE(w.getDisplayTextString(1), QStringLiteral("Display 2\nKV-3220\n S/N 7"));
    // An index past the last record gives an empty string.
    QCOMPARE(w.getDisplayTextString(2), QString());
    (void)w.grab();
    QCOMPARE(w.drawnRects()[1].text, QStringLiteral("Display 2\nKV-3220\n S/N 7"));
}

void TestDisplayLayoutWidget::selectedScreenIsHighlighted()
{
    LW_display_configuration_widget w;
    // Fixed colours make the pixel checks independent of the desktop's style, and they must be set
    // before the picture is grabbed.
    QPalette palette = w.palette();
    palette.setColor(QPalette::Highlight, QColor(0, 120, 0));
    palette.setColor(QPalette::Dark, QColor(10, 10, 40));
    w.setPalette(palette);
    sideBySide(w);
    const QImage picture = w.grab().toImage();
    QCOMPARE(picture.pixelColor(2, 2), QColor(10, 10, 40)); // background
    QCOMPARE(picture.pixelColor(30, 60), QColor(96, 96, 96)); // inside the first
    // The same spot as in the first screen, moved right by its width: 30 + 195 = 225.
    QCOMPARE(picture.pixelColor(225, 60), QColor(0, 120, 0)); // inside the selected one
    // Borders: white on the first; the selected one's white line lies on
    // its highlight, which spreads over its neighbour's border.
    QCOMPARE(picture.pixelColor(9, 100), QColor(Qt::white));
    // Both white lines lie 4 pixels inside the left edge of their rectangle: 5 + 4 = 9 and 200 + 4
    // = 204.
    QCOMPARE(picture.pixelColor(204, 100), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(200, 100), QColor(0, 120, 0));
}

void TestDisplayLayoutWidget::boundsOnlyGrow()
{
    LW_display_configuration_widget w;
    sideBySide(w);
    // One screen of 1920 replaces two, but the bounds keep their width of 3840, so the remaining
    // screen is drawn at the same place and scale as before.
    w.SetDisplayLayoutInfo({screen(QRect(0, 0, 1920, 1080), QString(), true)});
    QCOMPARE(w.bounds(), QRect(0, 0, 3840, 1080));
    (void)w.grab();
    QCOMPARE(w.drawnRects()[0].rect, QRect(10, 51, 185, 99));
    // The null rectangle adds nothing. The screen above moves the top to -1080, and the height
    // becomes 1080 + 1080 = 2160.
    w.SetDisplayLayoutInfo({screen(QRect()), screen(QRect(0, -1080, 1920, 1080))});
    QCOMPARE(w.bounds(), QRect(0, -1080, 3840, 2160));
}

// The first rectangle covers x 5 to 199 and y 46 to 154, borders included; the second starts at x
// 200. So 199 and 200 belong to different screens, and y = 155 is already outside.
void TestDisplayLayoutWidget::clicks_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("reported"); // -1: nothing
    QTest::newRow("inside the second") << Qt::LeftButton << QPoint(300, 100) << 1;
    QTest::newRow("inside the first") << Qt::LeftButton << QPoint(100, 100) << 0;
    QTest::newRow("right button") << Qt::RightButton << QPoint(300, 100) << -1;
    QTest::newRow("outside every screen") << Qt::LeftButton << QPoint(300, 20) << -1;
    QTest::newRow("first's top-left border pixel") << Qt::LeftButton << QPoint(5, 46) << 0;
    QTest::newRow("first's right border pixel") << Qt::LeftButton << QPoint(199, 154) << 0;
    QTest::newRow("second's left border pixel") << Qt::LeftButton << QPoint(200, 46) << 1;
    QTest::newRow("below the bottom border") << Qt::LeftButton << QPoint(300, 155) << -1;
}

void TestDisplayLayoutWidget::clicks()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, at);
    QFETCH(int, reported);
    LW_display_configuration_widget w;
    sideBySide(w);
    // Nothing has been painted at this point, so the click has to be resolved without a previous
    // grab.
    QSignalSpy spy(&w, &LW_display_configuration_widget::clicked_display);
    QTest::mouseClick(&w, button, Qt::NoModifier, at);
    // A hit must signal exactly once, a miss or another button not at all.
    QCOMPARE(spy.size(), reported < 0 ? 0 : 1);
    if (reported >= 0)
        QCOMPARE(spy[0][0].toInt(), reported);
}

void TestDisplayLayoutWidget::toolTipsOnlyNearTheSizeCap()
{
    LW_display_configuration_widget w;
    sideBySide(w);
    const QPoint inside(300, 100);
    // Small: no tip.
    (void)w.grab();
    QHelpEvent small(QEvent::ToolTip, inside, w.mapToGlobal(inside));
    // The widget handles the event although it shows no tip at this size.
    QVERIFY(QApplication::sendEvent(&w, &small));
    QVERIFY(!QToolTip::isVisible());

    // Near two thirds of the primary screen: the text under the pointer.
    w.resize(2 * primary().width() / 3 - 5, 200);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    (void)w.grab();
    // Resizing moved the rectangles, so the position comes from the picture grabbed just now.
    const QPoint second = w.drawnRects()[1].rect.center();
    QHelpEvent large(QEvent::ToolTip, second, w.mapToGlobal(second));
    QVERIFY(QApplication::sendEvent(&w, &large));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Display 2\nKV-3220\n S/N 7"));
    // (2, 2) is background. The event must be left unaccepted and the tip taken down.
    QHelpEvent nowhere(QEvent::ToolTip, QPoint(2, 2), w.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&w, &nowhere);
    QVERIFY(!nowhere.isAccepted());
    // QToolTip hides after a short delay, so this polls instead of checking once.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestDisplayLayoutWidget::emptyPictures()
{
    LW_display_configuration_widget w;
    // Without records only the two margins of 5 pixels remain.
    QCOMPARE(w.minimumSizeHint(), QSize(10, 10));
    QCOMPARE(w.sizeHint(), QSize(10, 10));
    w.resize(100, 100);
    (void)w.grab();
    QVERIFY(w.drawnRects().isEmpty());
    QSignalSpy spy(&w, &LW_display_configuration_widget::clicked_display);
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QCOMPARE(spy.size(), 0);

    w.SetDisplayLayoutInfo({screen(QRect(0, 0, 1920, 1080)), screen(QRect())});
    // A record with a null rectangle leads to a fixed hint instead of one in the desktop's
    // proportions: 80 wide and four text lines high, but at most 60. A line spacing of 12 gives
    // 48, one of 20 gives 60.
    const int lines = std::min(4 * w.fontMetrics().lineSpacing(), 60);
    QCOMPARE(w.minimumSizeHint(), QSize(80, lines));
}

void TestDisplayLayoutWidget::sizeCappedAtTwoThirdsOfThePrimaryScreen()
{
    LW_display_configuration_widget w;
    // A tiny screen beside a huge one would need a vast picture.
    w.SetDisplayLayoutInfo({screen(QRect(0, 0, 8000, 4000)),
                            screen(QRect(8000, 0, 40, 20), QStringLiteral("a long monitor name"))});
    // The tiny screen is 40 of 8040 wide, 1/201 of the picture; a text of 100 pixels would need a
    // picture of about 20100, so the cap decides.
    const QSize size = w.minimumSizeHint();
    const double widthShare = size.width() / (2.0 * primary().width() / 3);
    const double heightShare = size.height() / (2.0 * primary().height() / 3);
    // The axis that reaches its limit first must lie within 1% of it.
    QVERIFY2(std::abs(std::max(widthShare, heightShare) - 1.0) < 0.01,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    // The picture keeps the desktop's proportions.
    QVERIFY(std::abs(double(size.width()) / size.height() - 8040.0 / 4000.0) < 0.02);
}

void TestDisplayLayoutWidget::smallestScreenHoldsTheLongestText()
{
    LW_display_configuration_widget w;
    w.SetDisplayLayoutInfo({screen(QRect(0, 0, 1920, 1080), QStringLiteral("KV-3220\n S/N 1")),
                            screen(QRect(1920, 0, 1280, 1024), QStringLiteral("KV-2421\n S/N 2"))});
    const QSize size = w.minimumSizeHint();
    // Below the cap, so the size comes from the texts and the check below means something.
    QVERIFY(size.width() < 2 * primary().width() / 3);
    w.resize(size);
    (void)w.grab();
    const QFontMetrics metrics = w.fontMetrics();
    for (const WidgetRectInfo &drawn : w.drawnRects()) {
        // The box is far larger than the texts, so it gives their natural size.
        const QRect text =
            metrics.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignCenter, drawn.text);
        // One pixel is allowed for rectangles rounded to whole pixels.
        QVERIFY2(text.width() <= drawn.rect.width() + 1 && text.height() <= drawn.rect.height() + 1,
                 qPrintable(drawn.text));
    }
}

// No screens are configured here, unlike in the dialog tests.
QTEST_MAIN(TestDisplayLayoutWidget)
#include "tst_display_layout_widget.moc"
