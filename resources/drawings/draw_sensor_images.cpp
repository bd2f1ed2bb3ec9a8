// Draws the pictures that tell the user how to place and turn the i1Display 3
// sensor into resources/images. The pictures are committed; run
// scripts/draw-images after changing a drawing here.

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

QString g_folder;
bool g_ok = true;

void draw(const QString &name, int w, int h, const std::function<void(QPainter &)> &paint)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    QImageWriter writer(g_folder + QLatin1Char('/') + name);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
        g_ok = false;
    }
}

// The sensor seen from its face: a round housing with the lens exposed, or
// the white diffuser turned over it.
void sensor(QPainter &p, QPointF centre, double r, bool diffuserOverLens)
{
    p.setPen(QPen(QColor(40, 40, 40), r * 0.06));
    p.setBrush(QColor(70, 72, 78));
    p.drawEllipse(centre, r, r);
    p.setBrush(QColor(110, 112, 120));
    p.drawEllipse(centre, r * 0.72, r * 0.72);
    if (diffuserOverLens) {
        p.setBrush(QColor(245, 245, 240));
        p.drawEllipse(centre, r * 0.45, r * 0.45);
        return;
    }
    p.setBrush(QColor(20, 30, 60));
    p.drawEllipse(centre, r * 0.3, r * 0.3);
    p.setBrush(QColor(120, 160, 230));
    p.drawEllipse(centre + QPointF(-r * 0.08, -r * 0.08), r * 0.08, r * 0.08);
}

// A turning arrow around the housing, ending in its head.
void turn(QPainter &p, QPointF centre, double r, bool clockwise)
{
    const QColor orange(220, 90, 20);
    p.setPen(QPen(orange, r * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double start = 30.0;
    const double span = clockwise ? -120.0 : 120.0;
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), int(start * 16),
              int(span * 16));
    const double end = qDegreesToRadians(start + span);
    const QPointF tip(centre.x() + r * std::cos(end), centre.y() - r * std::sin(end));
    // Along the arc at its end, in the direction of travel.
    const double sign = clockwise ? -1.0 : 1.0;
    const QPointF along(-std::sin(end) * sign, -std::cos(end) * sign);
    const QPointF across(along.y(), -along.x());
    const double size = r * 0.2;
    p.setPen(Qt::NoPen);
    p.setBrush(orange);
    p.drawPolygon(
        QPolygonF {tip + along * size, tip + across * size * 0.6, tip - across * size * 0.6});
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_sensor_images <images folder>\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);

    // Hanging from its cable in the middle of a display.
    draw(QStringLiteral("i1d3 on display.png"), 320, 240, [](QPainter &p) {
        p.setPen(QPen(QColor(30, 30, 30), 6));
        p.setBrush(QColor(90, 110, 140));
        p.drawRoundedRect(QRectF(20, 20, 280, 180), 6, 6);
        p.setBrush(QColor(60, 60, 60));
        p.drawRect(QRectF(140, 200, 40, 20));
        p.drawRect(QRectF(100, 218, 120, 10));
        p.setPen(QPen(QColor(30, 30, 30), 3));
        p.drawLine(QPointF(160, 20), QPointF(160, 80));
        sensor(p, QPointF(160, 110), 34, false);
    });
    // On a desk, diffuser up, facing the room's light.
    draw(QStringLiteral("i1d3 placement ambient.png"), 240, 240, [](QPainter &p) {
        p.setPen(QPen(QColor(120, 90, 60), 4));
        p.setBrush(QColor(190, 160, 120));
        p.drawRect(QRectF(10, 190, 220, 20));
        sensor(p, QPointF(120, 120), 60, true);
        p.setPen(QPen(QColor(240, 200, 40), 4, Qt::DashLine));
        for (int i = -1; i <= 1; ++i)
            p.drawLine(QPointF(120 + i * 40, 10), QPointF(120 + i * 20, 50));
    });
    draw(QStringLiteral("i1d3 rotate to ambient.png"), 240, 240, [](QPainter &p) {
        sensor(p, QPointF(120, 120), 80, true);
        turn(p, QPointF(120, 120), 100, false);
    });
    draw(QStringLiteral("i1d3 rotate to emissive.png"), 240, 240, [](QPainter &p) {
        sensor(p, QPointF(120, 120), 80, false);
        turn(p, QPointF(120, 120), 100, true);
    });
    return g_ok ? 0 : 1;
}
