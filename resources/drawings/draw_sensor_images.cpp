// Draws the pictures that tell the user how to place and prepare the
// sensors (how to place and turn the i1Display 3, how to place the
// i1Display 2 and ready it for zero calibration and ambient light, the
// target a spectroradiometer is aimed at, and each sensor ready to measure)
// into resources/images. The pictures are committed; run scripts/draw-images
// after changing a drawing here.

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

// A display on its stand, 320 by 240.
void display(QPainter &p)
{
    p.setPen(QPen(QColor(30, 30, 30), 6));
    p.setBrush(QColor(90, 110, 140));
    p.drawRoundedRect(QRectF(20, 20, 280, 180), 6, 6);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(140, 200, 40, 20));
    p.drawRect(QRectF(100, 218, 120, 10));
}

// The i1Display 2 seen from the side: a flat puck with its lens underneath
// and a cable from its top; the diffuser, when attached, over the lens.
void puck(QPainter &p, QPointF centre, double w, bool diffuser)
{
    const double h = w * 0.34;
    p.setPen(QPen(QColor(35, 35, 40), w * 0.03));
    p.setBrush(QColor(200, 202, 210));
    p.drawRoundedRect(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h), h * 0.45, h * 0.45);
    p.setBrush(QColor(60, 62, 70));
    p.drawRect(QRectF(centre.x() - w * 0.18, centre.y() + h / 2 - w * 0.02, w * 0.36, w * 0.05));
    if (diffuser) {
        p.setBrush(QColor(250, 250, 245));
        p.drawChord(QRectF(centre.x() - w * 0.24, centre.y() + h / 2 - w * 0.06, w * 0.48, w * 0.3),
                    180 * 16, 180 * 16);
    }
    p.setPen(QPen(QColor(35, 35, 40), w * 0.03));
    p.drawLine(QPointF(centre.x(), centre.y() - h / 2), QPointF(centre.x(), centre.y() - h * 2));
}

// The i1Display 3 hanging from its cable in the middle of a display.
void i1d3OnDisplay(QPainter &p)
{
    display(p);
    p.setPen(QPen(QColor(30, 30, 30), 3));
    p.drawLine(QPointF(160, 20), QPointF(160, 80));
    sensor(p, QPointF(160, 110), 34, false);
}

// The i1Display 2 in the middle of an LCD, held by its cable over the top of
// the screen.
void ioneDisplayOnLcd(QPainter &p)
{
    display(p);
    p.setPen(QPen(QColor(30, 30, 30), 3));
    p.drawLine(QPointF(160, 6), QPointF(160, 90));
    p.setPen(QPen(QColor(35, 35, 40), 3));
    p.setBrush(QColor(200, 202, 210));
    p.drawEllipse(QPointF(160, 112), 30, 30);
    p.setBrush(QColor(60, 62, 70));
    p.drawEllipse(QPointF(160, 112), 10, 10);
}

// A green disc with a white tick: the sensor is ready.
void ready(QPainter &p, QPointF centre, double r)
{
    p.setPen(QPen(QColor(20, 90, 30), r * 0.08));
    p.setBrush(QColor(40, 160, 60));
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(Qt::white, r * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF {centre + QPointF(-r * 0.45, 0), centre + QPointF(-r * 0.12, r * 0.35),
                              centre + QPointF(r * 0.5, -r * 0.35)});
}

// A spectroradiometer on a tripod, seen from the side, its lens to the left.
void spectroradiometer(QPainter &p, QPointF lens)
{
    p.setPen(QPen(QColor(30, 30, 30), 3));
    p.setBrush(QColor(60, 62, 68));
    p.drawRoundedRect(QRectF(lens.x() + 18, lens.y() - 22, 70, 44), 6, 6);
    p.setBrush(QColor(40, 40, 44));
    p.drawRect(QRectF(lens.x(), lens.y() - 14, 20, 28));
    p.setBrush(QColor(120, 160, 230));
    p.drawEllipse(QPointF(lens.x(), lens.y()), 4, 12);
    p.setPen(QPen(QColor(30, 30, 30), 4));
    const QPointF head(lens.x() + 53, lens.y() + 22);
    p.drawLine(head, head + QPointF(-30, 90));
    p.drawLine(head, head + QPointF(0, 92));
    p.drawLine(head, head + QPointF(30, 90));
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

    draw(QStringLiteral("i1d3 on display.png"), 320, 240, i1d3OnDisplay);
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

    draw(QStringLiteral("Kyv_ione_displayv2_on_lcd.png"), 320, 240, ioneDisplayOnLcd);
    // Face down on a table: no light reaches the lens.
    draw(QStringLiteral("ione display v1 zero cal.png"), 240, 200, [](QPainter &p) {
        p.setPen(QPen(QColor(120, 90, 60), 4));
        p.setBrush(QColor(190, 160, 120));
        p.drawRect(QRectF(10, 140, 220, 22));
        puck(p, QPointF(120, 118), 150, false);
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(200, 40), QPointF(160, 80));
        p.drawLine(QPointF(160, 80), QPointF(176, 78));
        p.drawLine(QPointF(160, 80), QPointF(162, 64));
    });
    // The diffuser attached, the lens turned away from the display.
    draw(QStringLiteral("iOneV2AmbientLightMeasurement.png"), 300, 220, [](QPainter &p) {
        p.setPen(QPen(QColor(30, 30, 30), 5));
        p.setBrush(QColor(90, 110, 140));
        p.drawRect(QRectF(10, 20, 24, 180));
        p.save();
        p.translate(170, 110);
        p.rotate(-90);
        puck(p, QPointF(0, 0), 140, true);
        p.restore();
        p.setPen(QPen(QColor(240, 200, 40), 4, Qt::DashLine));
        for (int i = -1; i <= 1; ++i)
            p.drawLine(QPointF(290, 110 + i * 50), QPointF(240, 110 + i * 20));
    });
    // The target a spectroradiometer is aimed at, from a distance.
    draw(QStringLiteral("target.png"), 240, 240, [](QPainter &p) {
        const QPointF c(120, 120);
        for (int ring = 0; ring < 4; ++ring) {
            p.setPen(QPen(ring % 2 ? QColor(255, 255, 255) : QColor(200, 30, 30), 10));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 105 - ring * 26, 105 - ring * 26);
        }
        p.setPen(QPen(QColor(20, 20, 20), 2));
        p.drawLine(QPointF(120, 2), QPointF(120, 238));
        p.drawLine(QPointF(2, 120), QPointF(238, 120));
        p.setBrush(QColor(200, 30, 30));
        p.drawEllipse(c, 6, 6);
    });
    // Ready to measure: each sensor in its place, with a tick.
    draw(QStringLiteral("i1d3 ready.png"), 320, 240, [](QPainter &p) {
        i1d3OnDisplay(p);
        ready(p, QPointF(250, 160), 30);
    });
    draw(QStringLiteral("ione display ready.png"), 320, 240, [](QPainter &p) {
        ioneDisplayOnLcd(p);
        ready(p, QPointF(250, 160), 30);
    });
    // Aimed at the target in the middle of the display, from a distance.
    draw(QStringLiteral("pr655 ready.png"), 320, 240, [](QPainter &p) {
        p.save();
        p.scale(0.7, 0.7);
        display(p);
        p.restore();
        const QPointF c(112, 77);
        for (int ring = 0; ring < 3; ++ring) {
            p.setPen(QPen(ring % 2 ? QColor(255, 255, 255) : QColor(200, 30, 30), 4));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 30 - ring * 10, 30 - ring * 10);
        }
        p.setPen(QPen(QColor(240, 200, 40), 2, Qt::DashLine));
        p.drawLine(QPointF(222, 95), c);
        spectroradiometer(p, QPointF(222, 95));
        ready(p, QPointF(60, 195), 30);
    });
    return g_ok ? 0 : 1;
}
