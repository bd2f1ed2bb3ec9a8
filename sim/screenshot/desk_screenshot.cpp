// desk-screenshot OUT.png [WxH+X+Y]
//
// Saves the X server's root window (the whole desktop), or the given
// rectangle of it, as a PNG. The server is the one DISPLAY names.

#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <memory>

namespace {

// Counts the zero bits below the mask's lowest set bit, which is how far a masked pixel must move
// right to start at bit 0: 0xff0000 gives 16 and 0xff gives 0. A mask of 0 ends the loop at once
// and gives 0.
int shiftOf(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

int usage()
{
    std::fprintf(stderr, "usage: desk-screenshot OUT.png [WxH+X+Y]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 3)
        return usage();
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "desk-screenshot: cannot open the X display\n");
        return 1;
    }
    // Closes the display on each return from here on, the failures included.
    const std::unique_ptr<Display, int (*)(Display *)> closer(display, XCloseDisplay);
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes {};
    XGetWindowAttributes(display, root, &attributes);
    int x = 0, y = 0, width = attributes.width, height = attributes.height;
    // A minus sign may follow the plus, as in 800x600+-10+20. A number too large for an int
    // converts to 0, so such a width or height ends at the empty-rectangle check below.
    if (argc == 3) {
        static const QRegularExpression geometry(
            QStringLiteral("^(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)$"));
        const QRegularExpressionMatch match = geometry.match(QString::fromLocal8Bit(argv[2]));
        if (!match.hasMatch())
            return usage();
        width = match.captured(1).toInt();
        height = match.captured(2).toInt();
        x = match.captured(3).toInt();
        y = match.captured(4).toInt();
    }
    // Only what lies on the root window can be read.
    const int left = qMax(0, x), top = qMax(0, y);
    // The clipping cuts and does not shift: 800x600+-10+20 on a 1920x1080 root gives left 0 and
    // right 790, a picture 790 wide. XGetImage fails with a BadMatch error for a rectangle that
    // reaches beyond the root.
    const int right = qMin(attributes.width, x + width),
              bottom = qMin(attributes.height, y + height);
    if (right <= left || bottom <= top) {
        std::fprintf(stderr, "desk-screenshot: the rectangle lies outside the desktop\n");
        return 1;
    }
    XImage *image = XGetImage(display, root, left, top, unsigned(right - left),
                              unsigned(bottom - top), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "desk-screenshot: the server gave no picture\n");
        return 1;
    }
    // The channel positions come from the image's own masks, so red and blue land correctly
    // whichever order the server uses.
    const int redShift = shiftOf(image->red_mask), greenShift = shiftOf(image->green_mask),
              blueShift = shiftOf(image->blue_mask);
    QImage picture(right - left, bottom - top, QImage::Format_RGB32);
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            picture.setPixel(column, row,
                             qRgb(int((pixel & image->red_mask) >> redShift),
                                  int((pixel & image->green_mask) >> greenShift),
                                  int((pixel & image->blue_mask) >> blueShift)));
        }
    }
    // The pixels have been copied into the picture by now, so saving no longer needs the X image.
    XDestroyImage(image);
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "desk-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
