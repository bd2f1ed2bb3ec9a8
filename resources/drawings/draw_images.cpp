// Draws the embedded pictures of the calibration windows, the target editor,
// the test patterns, the About box and the report windows into
// resources/images. The pictures
// are committed; run scripts/draw-images after changing a drawing here.
//
// The colour wheel is computed from the same rule the wheel widget uses to
// turn a point into a hue and a saturation, so the two always agree.

#include "app_icon.h"

#include <QConicalGradient>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Paints the program's embedded pictures, with QPainter or pixel by pixel, and saves them as files
// in one folder. main stores that folder in g_folder, which save reads, so it must be set before
// the first picture is saved. Shared helpers prepare a canvas with its scale and frame and then
// call a small drawing function for the contents. The functions that draw a whole group return
// whether all its files were written. A picture that cannot be saved does not stop the others;
// main turns the combined result into the exit code.
QString g_folder;

// The suffix of the name chooses the file format, since no format is given to the writer. An
// existing picture is overwritten, and a failure is reported with its path and reason before false
// goes back to the caller.
bool save(const QImage &image, const QString &name)
{
    const QString path = g_folder + QLatin1Char('/') + name;
    QImageWriter writer(path);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// The fill is needed even for a transparent picture: a new QImage holds uninitialised memory. The
// format has an alpha channel, so soft edges can blend into whatever lies behind the picture.
QImage blank(int w, int h, QColor fill = Qt::transparent)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

// The size is in pixels and not in points, so the text does not grow or shrink with the screen's
// resolution. Without this family installed Qt substitutes another one, and the pictures with text
// come out different.
QFont font(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The wheel: white at the centre, red straight below it, then yellow-green to
// the right, cyan at the top and violet to the left. Pixel (x, y) carries the
// hue and saturation the widget reports for a click on it.
QImage colourWheel()
{
    constexpr int kSize = 118;
    // Leaves a margin of 9 pixels round the disc: the diameter is 118 - 1 - 18 = 99, the centre 49
    // + 9 = 58 and the radius 49.5. These have to match the wheel widget, or a click would report
    // another colour than the one drawn.
    constexpr int kDiameter = kSize - 1 - 18;
    constexpr int kCentre = kDiameter / 2 + 9;
    constexpr double kHalf = kDiameter * 0.5;
    QImage image = blank(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Both axes are turned round by the negative divisor: u grows upward and v grows to
            // the left, in units of the radius. The pixel (58, 9) lies 49 pixels above the centre
            // and gets u = 0.99 and v = 0.
            const double u = (y - kCentre) / -kHalf;
            const double v = (x - kCentre) / -kHalf;
            const double distance = std::sqrt(u * u + v * v) * kHalf;
            // One pixel beyond the radius is still drawn, for the soft rim; everything further out
            // stays transparent.
            if (distance > kHalf + 1.0)
                continue;
            const double angle = (u == 0 && v == 0) ? 0.0 : std::atan2(v, u);
            // Moves the angle from -pi..pi to a hue of 0..1. Straight up is angle 0 and hue 0.5,
            // which is cyan; to the right is -pi/2 and hue 0.25. The clamp holds the result in the
            // range fromHsvF accepts despite the rounded constants.
            const double hue = std::clamp((angle + 3.1415927) / 6.2831854, 0.0, 1.0);
            // The rim pixels lie beyond the radius, so without the limit their saturation would
            // pass 1.
            const double sat = std::min(1.0, distance / kHalf);
            QColor colour = QColor::fromHsvF(hue, sat, 1.0);
            // Fades the rim by hand, as no painter smooths these pixels: at a distance of 50 the
            // opacity is 49.5 + 1 - 50 = 0.5, and at 50.5 it reaches 0.
            if (distance > kHalf)
                colour.setAlphaF(kHalf + 1.0 - distance);
            image.setPixelColor(x, y, colour);
        }
    }
    return image;
}

// Ring and dot share the centre (6.5, 6.5), the middle of the 13 pixels. The 2-pixel pen reaches
// one pixel outside the ellipse, to 0.5 and 12.5, so the ring is not cut off at the border.
QImage controlBall()
{
    QImage image = blank(13, 13);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QRectF(1.5, 1.5, 10, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QRectF(5, 5, 3, 3));
    return image;
}

// The plot's zoom buttons: a magnifying glass with a plus or a minus.
QImage zoomLens(bool plus)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.6));
    p.setBrush(QColor(225, 235, 250));
    p.drawEllipse(QPointF(6.5, 6.5), 5.0, 5.0);
    p.setPen(QPen(QColor(60, 60, 60), 2.6, Qt::SolidLine, Qt::RoundCap));
    // The handle starts just outside the glass: the rim crosses the diagonal at about 6.5 + 5 *
    // 0.707 = 10.04.
    p.drawLine(QPointF(10.3, 10.3), QPointF(14.5, 14.5));
    p.setPen(QPen(QColor(20, 20, 20), 1.4));
    // The horizontal stroke belongs to both signs; the plus only adds the vertical one.
    p.drawLine(QPointF(4.0, 6.5), QPointF(9.0, 6.5));
    if (plus)
        p.drawLine(QPointF(6.5, 4.0), QPointF(6.5, 9.0));
    return image;
}

// Colour context around the target white point: redder to the right (more
// x), greener upward (more y), bluer toward the lower left.
QImage whitePointField()
{
    constexpr int kSize = 100;
    QImage image = blank(kSize, kSize, Qt::white);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Scales the pixel to -1..1 from the middle of the picture, with y turned so that it
            // grows upward. Column 0 gives -1 and column 99 gives 1.
            const double nx = (x - 49.5) / 49.5;
            const double ny = (49.5 - y) / 49.5;
            // All three channels start from the same light grey at the middle and change linearly.
            // They can pass 1, as blue does in the lower left corner with 0.93 + 0.18 + 0.18 =
            // 1.29, so they are clamped when the pixel is set.
            double r = 0.93 + 0.22 * nx - 0.05 * ny;
            double g = 0.93 + 0.20 * ny - 0.06 * nx;
            double b = 0.93 - 0.18 * nx - 0.18 * ny;
            // Faint lines every 0.01 of x or y (10 pixels).
            if ((x - 49) % 10 == 0 || (y - 49) % 10 == 0) {
                // Runs once per pixel even where two lines cross, so the crossings are no darker
                // than the lines.
                r -= 0.05;
                g -= 0.05;
                b -= 0.05;
            }
            image.setPixelColor(x, y,
                                QColor::fromRgbF(std::clamp(r, 0.0, 1.0), std::clamp(g, 0.0, 1.0),
                                                 std::clamp(b, 0.0, 1.0)));
        }
    }
    return image;
}

// A 128 x 128 task picture on an opaque light panel.
QImage taskPicture(const std::function<void(QPainter &)> &draw)
{
    // White shows in the corners outside the rounded panel, so the finished picture has no
    // transparent parts.
    QImage image = blank(128, 128, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(176, 184, 192), 2));
    p.setBrush(QColor(238, 241, 245));
    p.drawRoundedRect(QRectF(3, 3, 122, 122), 14, 14);
    // The drawing function gets the painter with antialiasing on but with the panel's pen and
    // brush still set, so it has to choose its own.
    draw(p);
    return image;
}

void drawMonitor(QPainter &p)
{
    p.setPen(QPen(QColor(50, 55, 60), 3));
    // Gradient positions are canvas coordinates and not relative to the shape. Moving the screen
    // means moving these two heights as well.
    QLinearGradient screen(0, 24, 0, 84);
    screen.setColorAt(0, QColor(120, 170, 220));
    screen.setColorAt(1, QColor(40, 70, 120));
    p.setBrush(screen);
    p.drawRoundedRect(QRectF(18, 22, 92, 62), 4, 4);
    p.setBrush(QColor(80, 85, 90));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(58, 85, 12, 14));
    p.drawRoundedRect(QRectF(40, 98, 48, 7), 3, 3);
}

// Spreads the sliders evenly over the area and sets each knob by its level, 0 at the bottom and 1
// at the top. There must be at least as many levels as colours. With an area 84 wide starting at
// 22, three sliders stand at x = 36, 64 and 92; a level of 0.75 in a height of 80 ending at 104
// puts the knob at y = 44.
void drawSliders(QPainter &p, const QList<QColor> &colours, const QList<double> &levels,
                 QRectF area)
{
    const double step = area.width() / colours.size();
    for (int i = 0; i < colours.size(); ++i) {
        const double x = area.left() + step * (i + 0.5);
        p.setPen(QPen(QColor(90, 90, 90), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        const double y = area.bottom() - levels[i] * area.height();
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.setBrush(colours[i]);
        p.drawRoundedRect(QRectF(x - 7, y - 4, 14, 8), 2, 2);
    }
}

// An outline of the spectral locus with a gamut triangle, in picture pixels.
QPolygonF locusOutline()
{
    // Rough chromaticities of the locus from violet round to red.
    static const double kLocus[][2] = {
        {0.174, 0.005}, {0.144, 0.030}, {0.124, 0.058}, {0.091, 0.133}, {0.045, 0.295},
        {0.008, 0.538}, {0.014, 0.750}, {0.074, 0.834}, {0.155, 0.806}, {0.230, 0.754},
        {0.302, 0.692}, {0.373, 0.625}, {0.444, 0.555}, {0.513, 0.487}, {0.575, 0.424},
        {0.627, 0.373}, {0.692, 0.308}, {0.735, 0.265},
    };
    // Uses the same scale and origin as chromaticity: 115 pixels per unit from the point (20,
    // 112). Change both together, or the triangle and the marks no longer fit the outline. The
    // polygon closes itself with a straight line from the red end to the violet end.
    QPolygonF outline;
    for (const auto &point : kLocus)
        outline << QPointF(20 + point[0] * 115, 112 - point[1] * 115);
    return outline;
}

// Turns an x, y chromaticity into a canvas point, with y growing upward. The white used below,
// (0.3127, 0.329), lands at about (56, 74.2).
QPointF chromaticity(double x, double y)
{
    return {20 + x * 115, 112 - y * 115};
}

// The mark is given in canvas pixels, so callers convert it with chromaticity first. It is drawn
// last and therefore covers the corner or the line it sits on.
QImage gamutPicture(QColor highlight, QPointF where)
{
    return taskPicture([highlight, where](QPainter &p) {
        p.setPen(QPen(QColor(110, 115, 120), 1.5));
        p.setBrush(QColor(255, 255, 255));
        p.drawPolygon(locusOutline());
        QPolygonF triangle;
        // The same three points that drawTaskPictures passes for the red, green and blue marks, so
        // each of those marks sits exactly on a corner.
        triangle << chromaticity(0.64, 0.33) << chromaticity(0.30, 0.60)
                 << chromaticity(0.15, 0.06);
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(triangle);
        p.setPen(QPen(QColor(30, 30, 30), 2));
        p.setBrush(highlight);
        p.drawEllipse(where, 9, 9);
    });
}

// The axes meet at (22, 106), where curve puts its zero, and run 86 pixels, 2 more than a curve
// can reach.
void drawAxes(QPainter &p)
{
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(QPointF(22, 106), QPointF(108, 106));
    p.drawLine(QPointF(22, 106), QPointF(22, 20));
}

// Plots f over 0..1 as 80 straight pieces in a square of 84 pixels, measured from the corner of
// drawAxes. f should stay within 0..1, or the line leaves that square. For x to the power 2.2 the
// middle point has the value 0.218 and lands at (64, 87.7).
QPainterPath curve(const std::function<double(double)> &f)
{
    QPainterPath path;
    for (int i = 0; i <= 80; ++i) {
        const double x = i / 80.0;
        const QPointF point(22 + x * 84, 106 - f(x) * 84);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

// Twelve rays, 30 degrees apart, begin 5 pixels outside the disc and are 8 long. The whole sun
// therefore needs the radius plus 13 on every side, and a little more for the round pen ends.
void drawSun(QPainter &p, QPointF centre, double radius, QColor colour)
{
    p.setPen(QPen(colour.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * (radius + 5),
                   centre + QPointF(std::cos(a), std::sin(a)) * (radius + 13));
    }
    p.setPen(QPen(colour.darker(130), 2));
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

// The tip is the fixed point, and head and shaft extend 22 pixels away from it: downward for an
// arrow that points up, upward for one that points down. With the tip at y = 24 an upward arrow
// has its head down to 34 and its shaft down to 46.
void drawArrow(QPainter &p, QPointF tip, bool up)
{
    const double d = up ? 1 : -1;
    QPolygonF head;
    head << tip << tip + QPointF(-8, 10 * d) << tip + QPointF(8, 10 * d);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 90, 160));
    p.drawPolygon(head);
    p.fillRect(QRectF(tip.x() - 3, up ? tip.y() + 10 : tip.y() - 22, 6, 12), QColor(50, 90, 160));
}

bool drawTaskPictures()
{
    // The &= does not skip its right side the way && would, so the remaining pictures are still
    // drawn and saved after a failure.
    bool ok = true;
    ok &= save(taskPicture([](QPainter &p) {
                   drawMonitor(p);
                   // The area lies inside the screen that drawMonitor has just painted, so the
                   // sliders look like an on-screen menu. The order of the two calls matters.
                   drawSliders(p, {QColor(235, 235, 235), QColor(235, 235, 235)}, {0.7, 0.4},
                               QRectF(40, 32, 48, 42));
               }),
               QStringLiteral("monitor adjust 128.png"));
    ok &= save(gamutPicture(QColor(230, 30, 30), chromaticity(0.64, 0.33)),
               QStringLiteral("cie gamut red128.png"));
    ok &= save(gamutPicture(QColor(30, 200, 40), chromaticity(0.30, 0.60)),
               QStringLiteral("cie gamut green128.png"));
    ok &= save(gamutPicture(QColor(30, 60, 230), chromaticity(0.15, 0.06)),
               QStringLiteral("cie gamut blue128.png"));
    ok &= save(gamutPicture(QColor(0, 0, 0), chromaticity(0.3127, 0.329)),
               QStringLiteral("cie gamut black128.png"));
    ok &= save(gamutPicture(QColor(255, 255, 255), chromaticity(0.3127, 0.329)),
               QStringLiteral("cie gamut white128.png"));
    ok &= save(taskPicture([](QPainter &p) {
                   drawAxes(p);
                   p.setBrush(Qt::NoBrush);
                   p.setPen(QPen(QColor(30, 70, 220), 4));
                   p.drawPath(curve([](double x) { return std::pow(x, 2.2); }));
               }),
               QStringLiteral("gamma blue 128.png"));
    ok &= save(taskPicture([](QPainter &p) {
                   drawSliders(p, {QColor(230, 40, 40), QColor(40, 190, 60), QColor(40, 80, 230)},
                               {0.75, 0.45, 0.6}, QRectF(22, 24, 84, 80));
               }),
               QStringLiteral("rgb gain adjust128.png"));
    ok &= save(taskPicture([](QPainter &p) {
                   drawAxes(p);
                   p.setBrush(Qt::NoBrush);
                   p.setPen(QPen(QColor(150, 150, 150), 1.5, Qt::DashLine));
                   p.drawLine(QPointF(22, 106), QPointF(106, 22));
                   p.setPen(QPen(QColor(230, 120, 20), 3.5));
                   p.drawPath(curve([](double x) {
                       // A power curve with a ripple laid over it. The clamp matters at the right
                       // end, where 1 + 0.06 * sin(9) is about 1.025 and would rise above the
                       // plot.
                       return std::clamp(std::pow(x, 1.8) + 0.06 * std::sin(x * 9), 0.0, 1.0);
                   }));
               }),
               QStringLiteral("gamma uncorrected 128.png"));
    ok &= save(taskPicture([](QPainter &p) {
                   drawAxes(p);
                   p.setBrush(Qt::NoBrush);
                   p.setPen(QPen(QColor(230, 120, 20), 1.5));
                   p.drawPath(curve([](double x) {
                       // The same formula as in the picture before, so both show the same uneven
                       // curve; change them together. Here it is thinner and lies under the smooth
                       // one.
                       return std::clamp(std::pow(x, 1.8) + 0.06 * std::sin(x * 9), 0.0, 1.0);
                   }));
                   p.setPen(QPen(QColor(30, 30, 30), 4));
                   p.drawPath(curve([](double x) { return std::pow(x, 2.2); }));
                   drawArrow(p, QPointF(44, 64), false);
               }),
               QStringLiteral("gamma adjust 128.png"));
    ok &= save(taskPicture([](QPainter &p) {
                   drawSun(p, QPointF(52, 64), 20, QColor(250, 200, 40));
                   drawArrow(p, QPointF(102, 24), true);
                   drawArrow(p, QPointF(102, 104), false);
               }),
               QStringLiteral("brightness adjust128.png"));
    // The seconds left are written over the middle of this one, in pink with
    // a black shadow: the drawing keeps that band calm.
    ok &= save(taskPicture([](QPainter &p) {
                   drawSun(p, QPointF(64, 56), 26, QColor(250, 230, 170));
                   p.setPen(QPen(QColor(90, 90, 90), 2));
                   p.setBrush(QColor(255, 255, 255));
                   p.drawEllipse(QPointF(100, 102), 14, 14);
                   p.drawLine(QPointF(100, 102), QPointF(100, 92));
                   p.drawLine(QPointF(100, 102), QPointF(107, 105));
               }),
               QStringLiteral("brightness wait128.png"));
    return ok;
}

// Triangles pointing at the meter's bar: the left one points right.
// A 32 x 32 group picture of the target editor, drawn at the task pictures'
// scale of 128 and shrunk, on a clear background.
QImage groupPicture(const std::function<void(QPainter &)> &draw)
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything shrinks to a quarter, pen widths too: a pen of 6 becomes 1.5 pixels. That is why
    // the group pictures use much thicker pens than the task pictures.
    p.scale(0.25, 0.25);
    draw(p);
    return image;
}

// The spectral locus filled with the hues round its white, and a mark at the
// white point.
QImage fullColourGamut(QColor mark)
{
    return groupPicture([mark](QPainter &p) {
        const QPointF white = chromaticity(0.3127, 0.329);
        QConicalGradient hues(white, 0);
        const QColor stops[] = {QColor(255, 40, 40), QColor(255, 0, 200), QColor(60, 60, 255),
                                QColor(0, 200, 255), QColor(0, 220, 60),  QColor(200, 240, 0),
                                QColor(255, 150, 0), QColor(255, 40, 40)};
        // Eight stops divide the circle into seven equal steps. The first and the last have the
        // same colour, so no seam shows where the gradient closes.
        for (int i = 0; i < 8; ++i)
            hues.setColorAt(i / 7.0, stops[i]);
        p.setPen(QPen(QColor(70, 70, 70), 5));
        p.setBrush(hues);
        p.drawPolygon(locusOutline());
        // The outline takes the opposite of the mark, so that a white or a black mark stands out
        // from the hues around it.
        p.setPen(QPen(mark == Qt::black ? Qt::white : Qt::black, 5));
        p.setBrush(mark);
        p.drawEllipse(white, 14, 14);
    });
}

// A disc half black, half white inside a ring of hues.
QImage contrastPicture()
{
    return groupPicture([](QPainter &p) {
        const QPointF centre(64, 64);
        QConicalGradient ring(centre, 90);
        ring.setColorAt(0.0, QColor(255, 40, 40));
        ring.setColorAt(0.33, QColor(40, 200, 60));
        ring.setColorAt(0.66, QColor(50, 80, 255));
        ring.setColorAt(1.0, QColor(255, 40, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(ring);
        p.drawEllipse(centre, 60, 60);
        p.setBrush(Qt::white);
        // Pie angles are in sixteenths of a degree and run counter-clockwise from three o'clock.
        // Starting at 90 degrees and spanning 180 fills the left half; the black one starts at -90
        // and fills the right.
        p.drawPie(QRectF(14, 14, 100, 100), 90 * 16, 180 * 16);
        p.setBrush(Qt::black);
        p.drawPie(QRectF(14, 14, 100, 100), -90 * 16, 180 * 16);
    });
}

// Six wedges in the hues of the six axes of the colour trim.
QImage sixAxisPicture()
{
    return groupPicture([](QPainter &p) {
        const QColor axes[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta};
        const QPointF centre(64, 64);
        p.setPen(QPen(QColor(60, 60, 60), 4));
        for (int i = 0; i < 6; ++i) {
            QPolygonF wedge;
            wedge << centre;
            for (int k = 0; k < 2; ++k) {
                // Starts at twelve o'clock and goes clockwise, because y grows downward on the
                // canvas. Wedge 0 covers -90 to -30 degrees, and k = 1 gives the edge shared with
                // the next wedge.
                const double a = (i + k) * M_PI / 3 - M_PI / 2;
                wedge << centre + QPointF(std::cos(a), std::sin(a)) * 58;
            }
            p.setBrush(axes[i]);
            p.drawPolygon(wedge);
        }
    });
}

// The marks of the target editor's gamut list: clear for a gamut the monitor
// shows, red for one it does not.
QImage circleIcon(QColor fill)
{
    QImage image = blank(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A clear circle needs an outline colour of its own: darkening a transparent colour leaves it
    // transparent, and nothing would be visible.
    p.setPen(QPen(fill.alpha() == 0 ? QColor(150, 150, 150) : fill.darker(150), 1.2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    return image;
}

// The grey wedge beside the visual match's lightness slider: white at the
// top, black at the bottom.
QImage greyRamp()
{
    QImage image = blank(10, 118);
    for (int y = 0; y < image.height(); ++y) {
        // Dividing by the height less one makes both ends exact: row 0 gives 255 and row 117 gives
        // 0. Row 58 gives 255 * 59 / 117 = 128.6, rounded to 129.
        const int level = int(std::lround(255.0 * (image.height() - 1 - y) / (image.height() - 1)));
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(level, level, level));
    }
    return image;
}

bool drawTargetEditorPictures()
{
    bool ok = true;
    ok &= save(fullColourGamut(Qt::white), QStringLiteral("gamut white large full color.png"));
    ok &= save(fullColourGamut(Qt::black), QStringLiteral("gamut black large full color.png"));
    ok &= save(
        groupPicture([](QPainter &p) { drawSun(p, QPointF(64, 64), 30, QColor(255, 200, 40)); }),
        QStringLiteral("brightness_flat_32x32.png"));
    ok &= save(contrastPicture(), QStringLiteral("contrast full color.png"));
    ok &= save(groupPicture([](QPainter &p) {
                   // Draws the axes itself and does not call drawAxes, whose 2-pixel pen would
                   // shrink to half a pixel at this scale.
                   p.setPen(QPen(QColor(60, 60, 60), 6));
                   p.drawLine(QPointF(22, 106), QPointF(108, 106));
                   p.drawLine(QPointF(22, 106), QPointF(22, 20));
                   p.setBrush(Qt::NoBrush);
                   p.setPen(QPen(QColor(30, 70, 220), 10));
                   p.drawPath(curve([](double x) { return std::pow(x, 2.2); }));
               }),
               QStringLiteral("gamma blue.png"));
    ok &= save(sixAxisPicture(), QStringLiteral("6axis.png"));
    ok &= save(circleIcon(Qt::transparent), QStringLiteral("blank circle icon.png"));
    ok &= save(circleIcon(QColor(220, 30, 30)), QStringLiteral("red circle icon.png"));
    // The target list's calibration status: current, and overdue or older
    // than an internal calibration update.
    ok &= save(circleIcon(QColor(40, 170, 60)), QStringLiteral("green circle icon.png"));
    ok &= save(circleIcon(QColor(235, 200, 30)), QStringLiteral("yellow circle icon.png"));
    // After the gamut name of a target with six-axis offsets.
    ok &= save(sixAxisPicture().scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
               QStringLiteral("6axis_small.png"));
    ok &= save(greyRamp(), QStringLiteral("grey-v-1.png"));
    return ok;
}

// The file names tell the side of the bar the arrow stands on, not where it points: the one
// pointing right is saved as the left arrow. The tip lies at 5.5, half of the 11 rows.
QImage smallArrow(bool pointRight)
{
    QImage image = blank(9, 11);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20));
    QPolygonF triangle;
    if (pointRight)
        triangle << QPointF(0, 0) << QPointF(9, 5.5) << QPointF(0, 11);
    else
        triangle << QPointF(9, 0) << QPointF(0, 5.5) << QPointF(9, 11);
    p.drawPolygon(triangle);
    return image;
}

// The 20 x 20 navigation icons of the test-pattern window.
QImage navigationIcon(const std::function<void(QPainter &)> &draw)
{
    QImage image = blank(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(220, 220, 220, 200), 1));
    p.setBrush(QColor(40, 40, 40, 200));
    // The half-pixel offset puts the middle of the 1-pixel outline on pixel centres, which keeps
    // the straight edges sharp under antialiasing.
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 4, 4);
    // The drawing function starts with a white brush and no pen, ready for filled shapes. One that
    // draws lines has to set a pen first, as the cancel icon does.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    draw(p);
    return image;
}

// The emblem and the name side by side, as much room on the right as on the
// left.
QImage logo()
{
    constexpr int kWidth = 280;
    constexpr int kHeight = 72;
    constexpr int kEdge = 6;
    constexpr int kEmblem = kHeight - 2 * kEdge;
    constexpr int kGap = 10;
    const QString name = QStringLiteral("Lumenvale II");
    int size = 34;
    QRect text = QFontMetrics(font(size, true)).tightBoundingRect(name);
    // Shrinks the type until emblem, gap and name fit between the edges: 60 + 10 leaves 198 of the
    // 268 pixels for the text. At size 8 it stops, whether the name fits or not.
    while (size > 8 && kEmblem + kGap + text.width() > kWidth - 2 * kEdge) {
        --size;
        text = QFontMetrics(font(size, true)).tightBoundingRect(name);
    }
    // Shares out the room that is left equally. A name 198 wide gives (280 - 60 - 10 - 198) / 2 =
    // 6, which is just the edge.
    const int left = (kWidth - kEmblem - kGap - text.width()) / 2;
    QImage image = blank(kWidth, kHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawEmblem(p, QRectF(left, kEdge, kEmblem, kEmblem));
    p.setPen(QColor(40, 50, 70));
    p.setFont(font(size, true));
    // The ink, not the pen position, starts after the gap.
    const int x = left + kEmblem + kGap - text.left();
    p.drawText(QRectF(x, 0, kWidth - x, kHeight), Qt::AlignVCenter | Qt::AlignLeft, name);
    return image;
}

// The caption of the quality-control pattern: what it is, the product, the
// maker's notice.
QImage qualityControlCaption()
{
    // As wide and as high as the first panel of qualityControlText, 203 by 100.
    QImage image = blank(203, 100, QColor(24, 24, 24));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawEmblem(p, QRectF(8, 8, 30, 30));
    p.setPen(Qt::white);
    p.setFont(font(16, true));
    p.drawText(QRectF(44, 8, 155, 30), Qt::AlignVCenter, QStringLiteral("Lumenvale II"));
    p.setPen(QColor(210, 210, 210));
    p.setFont(font(10));
    p.drawText(QRectF(6, 42, 191, 32), Qt::AlignCenter,
               QStringLiteral("Synthetic test pattern\nbased on TG18-QC"));
    p.setPen(QColor(150, 150, 150));
    p.setFont(font(9));
    p.drawText(QRectF(6, 76, 191, 20), Qt::AlignCenter,
               QStringLiteral("\u00a9 Kyv. All rights reserved."));
    return image;
}

// Three panels, each with QUALITY CONTROL in very low contrast: on black, on
// mid grey and on white. The test patterns tile the first and the last.
QImage qualityControlText()
{
    QImage image = blank(611, 100, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The panels join without gaps: 203 + 205 + 203 = 611, the width of the picture, so a new
    // width also moves the left edges after it. Text and background differ by 6 levels in each
    // panel, and the text on white is the darker of the two.
    const struct
    {
        int left;
        int width;
        int background;
        int text;
    } panels[] = {{0, 203, 0, 6}, {203, 205, 128, 134}, {408, 203, 255, 249}};
    p.setFont(font(22, true));
    for (const auto &panel : panels) {
        const QRectF box(panel.left, 0, panel.width, 100);
        p.fillRect(box, QColor(panel.background, panel.background, panel.background));
        p.setPen(QColor(panel.text, panel.text, panel.text));
        p.drawText(box, Qt::AlignCenter, QStringLiteral("QUALITY\nCONTROL"));
    }
    return image;
}

// Box blur of the given radius, all four channels.
QImage blurred(const QImage &source, int radius)
{
    if (radius <= 0)
        return source;
    // Results go into a copy while the sums are read from the source. Writing in place would mix
    // pixels already blurred into their neighbours.
    QImage result = source.copy();
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Samples beyond the border repeat the nearest edge pixel, so the count is the
                    // same everywhere, (2 * radius + 1) squared. The edges do not fade to another
                    // colour.
                    const int sx = std::clamp(x + dx, 0, source.width() - 1);
                    const int sy = std::clamp(y + dy, 0, source.height() - 1);
                    const QRgb c = source.pixel(sx, sy);
                    sum[0] += qRed(c);
                    sum[1] += qGreen(c);
                    sum[2] += qBlue(c);
                    sum[3] += qAlpha(c);
                    ++count;
                }
            }
            result.setPixel(x, y,
                            qRgba(sum[0] / count, sum[1] / count, sum[2] / count, sum[3] / count));
        }
    }
    return result;
}

// Line pairs of the given period (pixels per line), horizontal or vertical.
void linePairs(QPainter &p, QRect box, int period, bool vertical)
{
    p.fillRect(box, Qt::black);
    const int extent = vertical ? box.width() : box.height();
    for (int i = 0; i < extent; i += 2 * period) {
        if (vertical)
            p.fillRect(QRect(box.left() + i, box.top(), period, box.height()), Qt::white);
        else
            p.fillRect(QRect(box.left(), box.top() + i, box.width(), period), Qt::white);
    }
}

// Line-pair patterns in the middle (the part the corners of the pattern
// repeat), and a ring of twelve numbered cells of letter-like marks, each more
// blurred than the one before.
QImage resolutionPicture()
{
    constexpr int kSize = 407;
    QImage image = blank(kSize, kSize, QColor(128, 128, 128));
    QPainter p(&image);

    // Centred on the picture: 111 + 184 / 2 and 134 + 138 / 2 are both 203, which is kSize / 2.
    // The ring of cells uses the same centre.
    const QRect middle(111, 134, 184, 138);
    p.fillRect(middle.adjusted(-2, -2, 2, 2), QColor(60, 60, 60));
    const int halfW = middle.width() / 2;
    const int halfH = middle.height() / 2;
    // Four quarters: lines of one pixel above, of two below, with the direction alternating so
    // that each finds its counterpart on the diagonal. The painter has no antialiasing here, and
    // whole coordinates keep the lines pure black and white.
    linePairs(p, QRect(middle.left(), middle.top(), halfW, halfH), 1, true);
    linePairs(p, QRect(middle.left() + halfW, middle.top(), halfW, halfH), 1, false);
    linePairs(p, QRect(middle.left(), middle.top() + halfH, halfW, halfH), 2, false);
    linePairs(p, QRect(middle.left() + halfW, middle.top() + halfH, halfW, halfH), 2, true);

    for (int cell = 0; cell < 12; ++cell) {
        QImage marks = blank(44, 44, Qt::white);
        {
            // The inner block ends this painter before marks is read and replaced; an image must
            // not be reassigned while a painter is still active on it.
            QPainter m(&marks);
            m.setPen(Qt::black);
            m.setFont(font(13, true));
            m.drawText(QRect(0, 0, 44, 22), Qt::AlignCenter, QStringLiteral("EFT"));
            m.drawText(QRect(0, 20, 44, 22), Qt::AlignCenter, QStringLiteral("HZL"));
        }
        // Whole division gives the radii 0, 0, 1, 1 and so on up to 5, 5. Cells 1 and 2 therefore
        // stay sharp, and cells 11 and 12 average 11 x 11 pixels.
        marks = blurred(marks, cell / 2);
        const double angle = cell * M_PI / 6;
        // Places the cells like the hours of a clock, with the first at the top and the rest
        // clockwise, 165 pixels from the middle. Cell index 3 is at 90 degrees and lands at (368,
        // 203).
        const QPoint centre(kSize / 2 + static_cast<int>(std::lround(165 * std::sin(angle))),
                            kSize / 2 - static_cast<int>(std::lround(165 * std::cos(angle))));
        const QRect box(centre - QPoint(22, 22), QSize(44, 44));
        p.fillRect(box.adjusted(-2, -2, 2, 2), QColor(40, 40, 40));
        p.drawImage(box.topLeft(), marks);
        p.setPen(Qt::white);
        p.setFont(font(11, true));
        // The number stands 22 percent of the way towards the middle, in the free band between
        // cell and line pairs. For cell index 3 that is 36 pixels to the left, at x = 332, while
        // the dark frame of the cell begins at 344.
        const QPoint towardsMiddle = (QPoint(kSize / 2, kSize / 2) - centre) * 0.22;
        p.drawText(QRect(centre + towardsMiddle - QPoint(12, 8), QSize(24, 16)), Qt::AlignCenter,
                   QString::number(cell + 1));
    }
    return image;
}

// A small picture drawn on a 32 x 32 canvas and scaled to `size` pixels.
QImage smallPicture(int size, const std::function<void(QPainter &)> &draw)
{
    QImage image = blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing functions use 32 units whatever the final size is: at 16 pixels everything is
    // halved, at 20 it is multiplied by 0.625, pens included.
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    return image;
}

// A warning triangle of 20 x 20 with an exclamation mark.
QImage alertSign(QColor edge, QColor fill, QColor mark)
{
    // The coordinates belong to the 32-unit canvas of smallPicture. The colours are captured by
    // value, and only they differ between the signs.
    return smallPicture(20, [edge, fill, mark](QPainter &p) {
        QPolygonF sign;
        sign << QPointF(16, 2) << QPointF(30.5, 29) << QPointF(1.5, 29);
        p.setPen(QPen(edge, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fill);
        p.drawPolygon(sign);
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        p.drawRoundedRect(QRectF(14.3, 10, 3.4, 11), 1.2, 1.2);
        p.drawEllipse(QPointF(16, 25), 1.9, 1.9);
    });
}

bool drawReportPictures()
{
    bool ok = true;
    ok &= save(smallPicture(16,
                            [](QPainter &p) {
                                p.setPen(QPen(QColor(30, 70, 150), 2));
                                p.setBrush(QColor(70, 130, 220));
                                p.drawEllipse(QRectF(2, 2, 28, 28));
                                p.setPen(Qt::NoPen);
                                p.setBrush(Qt::white);
                                p.drawEllipse(QPointF(16, 9.5), 2.8, 2.8);
                                p.drawRoundedRect(QRectF(13.5, 14, 5, 12), 1.5, 1.5);
                            }),
               QStringLiteral("info small.png"));
    ok &= save(smallPicture(32,
                            [](QPainter &p) {
                                QPolygonF page;
                                page << QPointF(6, 2) << QPointF(20, 2) << QPointF(26, 8)
                                     << QPointF(26, 30) << QPointF(6, 30);
                                p.setPen(QPen(QColor(80, 80, 80), 1.4));
                                p.setBrush(Qt::white);
                                p.drawPolygon(page);
                                // These two lines draw the folded corner over the edge that the
                                // page outline cuts from (20, 2) to (26, 8).
                                p.drawLine(QPointF(20, 2), QPointF(20, 8));
                                p.drawLine(QPointF(20, 8), QPointF(26, 8));
                                const QColor colours[3] = {QColor(230, 40, 40), QColor(40, 180, 60),
                                                           QColor(40, 80, 230)};
                                for (int i = 0; i < 3; ++i) {
                                    p.setPen(Qt::NoPen);
                                    p.setBrush(colours[i]);
                                    p.drawRect(QRectF(9, 12 + i * 5.5, 14, 4));
                                }
                            }),
               QStringLiteral("icm file icon.png"));
    ok &= save(
        smallPicture(
            32,
            [](QPainter &p) {
                const QColor colours[3] = {QColor(235, 40, 40), QColor(40, 200, 60),
                                           QColor(50, 80, 240)};
                const QPointF centres[3] = {QPointF(11, 13), QPointF(21, 13), QPointF(16, 21.5)};
                for (int i = 0; i < 3; ++i) {
                    // The gradient centre is moved up and to the left of the ball, which gives the
                    // highlight on that side. The balls overlap, and each later one covers the one
                    // before.
                    QRadialGradient ball(centres[i] - QPointF(2, 2), 9);
                    ball.setColorAt(0, colours[i].lighter(160));
                    ball.setColorAt(1, colours[i].darker(130));
                    p.setPen(Qt::NoPen);
                    p.setBrush(ball);
                    p.drawEllipse(centres[i], 7.5, 7.5);
                }
            }),
        QStringLiteral("phosphors 3d full color.png"));
    ok &= save(smallPicture(32,
                            [](QPainter &p) {
                                p.setPen(QPen(QColor(50, 55, 60), 1.6));
                                QLinearGradient screen(0, 4, 0, 22);
                                screen.setColorAt(0, QColor(120, 170, 220));
                                screen.setColorAt(1, QColor(40, 70, 120));
                                p.setBrush(screen);
                                p.drawRoundedRect(QRectF(2, 4, 28, 19), 1.5, 1.5);
                                p.setPen(Qt::NoPen);
                                p.setBrush(QColor(80, 85, 90));
                                p.drawRect(QRectF(14, 23, 4, 4));
                                p.drawRoundedRect(QRectF(9, 26.5, 14, 3), 1, 1);
                            }),
               QStringLiteral("monitor image.png"));
    ok &= save(alertSign(QColor(150, 10, 10), QColor(225, 30, 30), Qt::white),
               QStringLiteral("alerts_red_icon_20.png"));
    return ok;
}

// The calibration window's maker logo, light on the window's black, and the
// marks of the calibration and validation messages.
QImage makerLogo()
{
    QImage image = blank(220, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawEmblem(p, QRectF(8, 8, 48, 48));
    p.setPen(QColor(200, 200, 205));
    p.setFont(font(30, true));
    p.drawText(QRectF(66, 0, 150, 64), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Kyv"));
    return image;
}

bool drawCalibrationWindowPictures()
{
    bool ok = true;
    ok &= save(makerLogo(), QStringLiteral("Kyv_Vesk_Logo.png"));
    // The same file and colour as in drawTargetEditorPictures. main calls this function later, so
    // this copy is the one that stays; a changed colour has to be changed in both places.
    ok &= save(circleIcon(QColor(40, 170, 60)), QStringLiteral("green circle icon.png"));
    ok &= save(alertSign(QColor(140, 100, 0), QColor(250, 200, 0), Qt::black),
               QStringLiteral("alerts_yellow_icon_20.png"));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    // Created before any picture because fonts and text need it. It also comes before the argument
    // check, since Qt takes its own options out of argc and argv here.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s IMAGE-FOLDER\n", argv[0]);
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    // Checked once up front, because the image writer does not create folders and every picture
    // would otherwise fail with its own message.
    if (!QDir(g_folder).exists()) {
        std::fprintf(stderr, "no folder %s\n", argv[1]);
        return 2;
    }

    bool ok = true;
    ok &= save(colourWheel(), QStringLiteral("white point color circle.png"));
    ok &= save(controlBall(), QStringLiteral("control ball.png"));
    ok &= save(zoomLens(true), QStringLiteral("zoomin.png"));
    ok &= save(zoomLens(false), QStringLiteral("zoomout.png"));
    ok &= save(whitePointField(), QStringLiteral("white point adjustment xy.png"));
    ok &= drawTaskPictures();
    ok &= drawTargetEditorPictures();
    ok &= save(smallArrow(true), QStringLiteral("small arrow left.png"));
    ok &= save(smallArrow(false), QStringLiteral("small arrow right.png"));
    ok &= save(navigationIcon([](QPainter &p) {
                   p.drawPolygon(QPolygonF({QPointF(13, 4), QPointF(5, 10), QPointF(13, 16)}));
               }),
               QStringLiteral("arrow left.png"));
    ok &= save(navigationIcon([](QPainter &p) {
                   p.drawPolygon(QPolygonF({QPointF(7, 4), QPointF(15, 10), QPointF(7, 16)}));
               }),
               QStringLiteral("arrow right.png"));
    ok &= save(navigationIcon([](QPainter &p) {
                   // Lines are drawn by the pen alone, and navigationIcon has switched it off, so
                   // this icon sets its own.
                   p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
                   p.drawLine(QPointF(6, 6), QPointF(14, 14));
                   p.drawLine(QPointF(14, 6), QPointF(6, 14));
               }),
               QStringLiteral("arrow cancel.png"));
    ok &= save(qualityControlCaption(), QStringLiteral("it8-6.png"));
    ok &= save(qualityControlText(), QStringLiteral("it8-3.png"));
    ok &= save(resolutionPicture(), QStringLiteral("it8-4.png"));
    ok &= save(logo(), QStringLiteral("lumenvalelogo.png"));
    // The suffix asks for the ICO format, which Qt writes through an image plugin; without it this
    // one picture fails and the exit code becomes 1.
    ok &= save(appIcon(32), QStringLiteral("Lumenvale.ico"));
    ok &= drawReportPictures();
    ok &= drawCalibrationWindowPictures();
    return ok ? 0 : 1;
}
