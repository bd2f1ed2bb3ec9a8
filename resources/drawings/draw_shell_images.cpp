// Draws the pictures of the main window, the splash screen and the sensor
// icons into resources/images. The pictures are committed; run
// scripts/draw-images after changing a drawing here.

#include <QConicalGradient>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

// Paints every picture in memory and writes it as a file into the folder given as the program's
// one argument. main stores that folder in g_folder before its first call to draw, which builds
// each output path from it. draw owns the image and the painter, so the helpers and lambdas only
// issue painting calls, in pixel coordinates of the size passed to draw. A failed write is
// recorded in g_ok and the remaining pictures are still drawn; main turns the flag into the exit
// status at the end.
QString g_folder;
// Starts true and is only ever cleared, so a later successful write cannot hide an earlier
// failure.
bool g_ok = true;

void draw(const QString &name, int w, int h, const std::function<void(QPainter &)> &paint)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so without this fill the parts a picture leaves
    // unpainted would show garbage instead of transparency.
    image.fill(Qt::transparent);
    {
        // The inner block destroys the painter before the image is written, which ends painting
        // and flushes it to the image.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    // No format is set, so QImageWriter takes it from the suffix of the name; a name without a
    // known suffix would fail to write.
    QImageWriter writer(g_folder + QLatin1Char('/') + name);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
        g_ok = false;
    }
}

// Sizes are in pixels, not points, so text keeps its proportion to the picture whatever the screen
// resolution. Where the named family is not installed, Qt substitutes another and the lettering
// changes.
QFont font(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void pencil(QPainter &p)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(240, 190, 60));
    p.drawPolygon(QPolygonF({{3, 13}, {11, 5}, {13, 7}, {5, 15}}));
    p.setBrush(QColor(60, 60, 60));
    // The tip shares the edge from (3, 13) to (5, 15) with the body, so move both polygons
    // together.
    p.drawPolygon(QPolygonF({{1, 15}, {3, 13}, {5, 15}}));
}

void folder(QPainter &p)
{
    p.setPen(QPen(QColor(120, 90, 20), 1));
    p.setBrush(QColor(250, 210, 90));
    // The half coordinates keep edges sharp: a pen 1 wide centred on 1.5 covers exactly the pixel
    // from 1 to 2, where a whole number would blur over two.
    p.drawRect(QRectF(1.5, 4.5, 13, 9));
    p.drawRect(QRectF(1.5, 2.5, 5, 2));
}

void disk(QPainter &p)
{
    p.setPen(QPen(QColor(30, 50, 90), 1));
    p.setBrush(QColor(70, 110, 190));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(3.5, 9.5, 9, 5));
}

// Expects a 48 by 48 canvas. The cable goes first because it runs down to y 14 while the body
// starts at 12, so the body covers its lower end.
void sensor(QPainter &p, QColor body, const QString &label, bool withCable)
{
    if (withCable) {
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.drawLine(QPointF(24, 4), QPointF(24, 14));
    }
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(body);
    p.drawEllipse(QRectF(6, 12, 36, 30));
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QRectF(16, 22, 16, 10));
    p.setPen(Qt::white);
    p.setFont(font(8, true));
    p.drawText(QRectF(0, 40, 48, 8), Qt::AlignCenter, label);
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before any text is drawn, since Qt's fonts need it. It also removes the options
    // Qt recognises from argc, so the check below counts only what is left.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_shell_images <images folder>\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);

    draw(QStringLiteral("splashlw.png"), 400, 220, [](QPainter &p) {
        QLinearGradient sky(0, 0, 400, 220);
        sky.setColorAt(0, QColor(20, 40, 90));
        sky.setColorAt(1, QColor(90, 30, 110));
        p.setBrush(sky);
        p.setPen(Qt::NoPen);
        p.drawRect(0, 0, 400, 220);
        const QColor bands[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta};
        for (int i = 0; i < 6; ++i) {
            p.setBrush(bands[i]);
            // With no pen the bands touch without outlines: x runs from 40 for red to 140 for
            // magenta, which ends at 160.
            p.drawRect(40 + i * 20, 150, 20, 12);
        }
        p.setPen(Qt::white);
        p.setFont(font(40, true));
        p.drawText(QRectF(0, 40, 400, 60), Qt::AlignCenter, QStringLiteral("Lumenvale II"));
        p.setFont(font(14));
        p.drawText(QRectF(0, 100, 400, 30), Qt::AlignCenter, QStringLiteral("Display calibration"));
    });
    draw(QStringLiteral("alerts_yellow_icon_12.png"), 12, 12, [](QPainter &p) {
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(250, 200, 0));
        p.drawPolygon(QPolygonF({{6, 0.5}, {11.5, 11.5}, {0.5, 11.5}}));
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(QPointF(6, 4), QPointF(6, 8));
        p.drawPoint(QPointF(6, 10));
    });
    draw(QStringLiteral("edit small icon.png"), 16, 16, pencil);
    draw(QStringLiteral("file open small icon.png"), 16, 16, folder);
    draw(QStringLiteral("file save small icon.png"), 16, 16, disk);
    draw(QStringLiteral("gamut white small full color.png"), 16, 16, [](QPainter &p) {
        QConicalGradient ring(8, 8, 90);
        const QColor hues[] = {Qt::red,  Qt::yellow,  Qt::green, Qt::cyan,
                               Qt::blue, Qt::magenta, Qt::red};
        // Red is at both ends, so no seam shows where the gradient closes at the top. Dividing by
        // 6.0 keeps the fraction: yellow lands at about 0.167, and the last red at exactly 1.
        for (int i = 0; i < 7; ++i)
            ring.setColorAt(i / 6.0, hues[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(ring);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(5, 5, 6, 6));
    });
    draw(QStringLiteral("gamma blue small.png"), 16, 16, [](QPainter &p) {
        p.setPen(QPen(QColor(40, 80, 200), 1.6));
        QPainterPath curve(QPointF(1, 15));
        curve.cubicTo(QPointF(9, 15), QPointF(12, 10), QPointF(15, 1));
        // The painter is new for each picture and starts with no brush, so the open curve is
        // stroked and not filled.
        p.drawPath(curve);
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawLine(QPointF(0.5, 0), QPointF(0.5, 15.5));
        p.drawLine(QPointF(0.5, 15.5), QPointF(16, 15.5));
    });
    draw(QStringLiteral("brightness_flat_16x16.png"), 16, 16, [](QPainter &p) {
        p.setPen(QPen(QColor(230, 160, 0), 1.5));
        for (int i = 0; i < 8; ++i) {
            // Saving and restoring makes each ray start from the untouched axes; otherwise the
            // shifts and turns would add up. For i = 2 the ray is turned by 90 degrees about the
            // centre (8, 8).
            p.save();
            p.translate(8, 8);
            p.rotate(i * 45);
            p.drawLine(QPointF(0, 5), QPointF(0, 7.5));
            p.restore();
        }
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
    });
    draw(QStringLiteral("contrast small full color.png"), 16, 16, [](QPainter &p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::black);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: starting
        // at 90 and spanning 180 blackens the left half.
        p.drawPie(QRectF(1.5, 1.5, 13, 13), 90 * 16, 180 * 16);
    });
    draw(QStringLiteral("gamut triange small.png"), 16, 16, [](QPainter &p) {
        QLinearGradient fill(0, 0, 16, 16);
        fill.setColorAt(0, Qt::green);
        fill.setColorAt(0.5, Qt::red);
        fill.setColorAt(1, Qt::blue);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(fill);
        p.drawPolygon(QPolygonF({{4, 1}, {15, 10}, {1, 15}}));
    });

    struct Sensor
    {
        const char *file;
        QColor body;
        const char *label;
        bool cable;
    };
    const Sensor sensors[] = {
        {"sensor icon_i1d3.png", QColor(60, 60, 70), "i1d3", true},
        {"sensor icon_i1d2.png", QColor(150, 150, 160), "i1d2", true},
        {"sensor icon_spyder2.png", QColor(200, 40, 40), "S2", true},
        {"sensor icon_spyder3.png", QColor(220, 120, 30), "S3", true},
        {"sensor icon_spyder5.png", QColor(230, 80, 60), "S5", true},
        {"sensor icon_colormunki.png", QColor(240, 240, 240), "CM", true},
        {"sensor icon_discus.png", QColor(90, 90, 90), "D", true},
        {"sensor icon_ionepro2.png", QColor(120, 130, 200), "P2", true},
        {"sensor icon_ionepro1.png", QColor(100, 110, 170), "P1", true},
        {"sensor icon_dtp94.png", QColor(70, 120, 90), "DTP", true},
        {"sensor icon_pr655.png", QColor(40, 40, 40), "PR", false},
    };
    for (const Sensor &s : sensors) {
        // Capturing the row by reference is enough, because draw runs the lambda before it returns
        // and keeps no copy.
        draw(QLatin1String(s.file), 48, 48,
             [&s](QPainter &p) { sensor(p, s.body, QLatin1String(s.label), s.cable); });
    }
    // 1 means at least one picture could not be written, as distinct from 2 for wrong arguments.
    return g_ok ? 0 : 1;
}
