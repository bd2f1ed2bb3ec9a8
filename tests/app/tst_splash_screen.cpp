// The splash screen keeps each picture of its messages decoded: a later
// message shows the picture as it was first read, not read again.

#include "app/splash_screen.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {

int pixelsOf(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    }
    return n;
}

bool writePicture(const QString &path, QRgb colour)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path, "PNG");
}

} // namespace

class TestSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    void picturesStayDecodedAcrossMessages();
};

void TestSplashScreen::picturesStayDecodedAcrossMessages()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    QVERIFY(writePicture(path, red));
    QPixmap canvas(200, 120);
    canvas.fill(Qt::white);
    SplashScreen splash(canvas);
    const QString picture = QStringLiteral("<img src=\"") + path + QStringLiteral("\">");

    splash.showCentredMessage(picture + QStringLiteral("<br>Detecting displays..."));
    const QImage first = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(pixelsOf(first, red), 40 * 20);

    // The file changes under it: the splash still shows what it decoded.
    QVERIFY(writePicture(path, blue));
    splash.showCentredMessage(picture + QStringLiteral("<br>Detected KV-2760"));
    const QImage second = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(pixelsOf(second, red), 40 * 20);
    QCOMPARE(pixelsOf(second, blue), 0);
    QVERIFY(first != second); // the new message is drawn
}

QTEST_MAIN(TestSplashScreen)
#include "tst_splash_screen.moc"
