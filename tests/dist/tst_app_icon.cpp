// The icon an install puts into the desktop's icon theme is drawn at build
// time at each of the theme's sizes; the menu must show what the windows
// show, and the emblem must fill every size alike.

#include "app_icon.h"

#include <QImage>
#include <QtTest>

class TestAppIcon : public QObject
{
    Q_OBJECT

private slots:
    void windowSizeIsTheWindowIcon();
    void emblemFillsEverySize_data();
    void emblemFillsEverySize();
};

void TestAppIcon::windowSizeIsTheWindowIcon()
{
    const QImage window(QStringLiteral(":/images/Resources/Lumenvale.ico"));
    QVERIFY(!window.isNull());
    const QImage drawn = appIcon(window.width()).convertToFormat(window.format());
    QCOMPARE(drawn.size(), window.size());
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            QVERIFY2(drawn.pixel(x, y) == window.pixel(x, y),
                     qPrintable(QStringLiteral("pixel %1,%2: drawn %3, the window's %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(drawn.pixel(x, y), 8, 16)
                                    .arg(window.pixel(x, y), 8, 16)));
        }
    }
}

void TestAppIcon::emblemFillsEverySize_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16") << 16;
    QTest::newRow("48") << 48;
    QTest::newRow("256") << 256;
}

// The emblem is a disc one pixel in 32 inside the square's edges: its
// visible pixels reach that far on every side, the corners stay clear and
// its centre is opaque.
void TestAppIcon::emblemFillsEverySize()
{
    QFETCH(int, size);
    const QImage icon = appIcon(size);
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());

    QRect visible;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (qAlpha(icon.pixel(x, y)) > 127)
                visible |= QRect(x, y, 1, 1);
        }
    }
    const int margin = size / 32;
    QVERIFY2(qAbs(visible.left() - margin) <= 1 && qAbs(visible.top() - margin) <= 1
                 && qAbs(size - 1 - visible.right() - margin) <= 1
                 && qAbs(size - 1 - visible.bottom() - margin) <= 1,
             qPrintable(QStringLiteral("the emblem covers %1,%2 to %3,%4 of %5 pixels")
                            .arg(visible.left())
                            .arg(visible.top())
                            .arg(visible.right())
                            .arg(visible.bottom())
                            .arg(size)));
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

QTEST_GUILESS_MAIN(TestAppIcon)
#include "tst_app_icon.moc"
