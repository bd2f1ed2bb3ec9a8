/*
 * Samples what one monitor shows in a single pass over one X connection. The output's name leads
 * to its CRTC, whose geometry gives the centre point and whose gamma ramps are copied. The pixels
 * around that point are then read from the root window and split into 8-bit channels. The pixels
 * are taken before the ramps act on them, so the caller gets both halves separately. A step that
 * fails returns nullopt with a message, except for the ramps, which may stay empty.
 */
#include "x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <memory>

namespace lumenvale::sim {

namespace {

// X errors (an output that went away between two requests) end a reading,
// not the program.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

struct DisplayCloser
{
    void operator()(Display *d) const { XCloseDisplay(d); }
};

// The 8-bit value of one channel of a pixel, from its mask.
std::uint8_t channel(unsigned long pixel, unsigned long mask)
{
    // A zero mask has no set bit, so the search for the lowest one below would not end.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1UL))
        ++shift;
    const unsigned long maximum = mask >> shift;
    // Scales the field to 0..255, rounding down. With mask 0x7E0 the shift is 5 and the maximum
    // 63, so a field of 32 gives 32 * 255 / 63 = 129.
    return std::uint8_t(((pixel & mask) >> shift) * 255UL / maximum);
}

} // namespace

std::optional<ScreenSample> sampleOutput(const QString &outputName, int radius, QString *error)
{
    auto fail = [&](const QString &message) -> std::optional<ScreenSample> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display)
        return fail(QStringLiteral("no X display"));
    Display *dpy = display.get();
    // Must come before the first request that can fail, since Xlib's default handler ends the
    // process.
    XSetErrorHandler(ignoreXError);
    const Window root = DefaultRootWindow(dpy);

    XRRScreenResources *resources = XRRGetScreenResourcesCurrent(dpy, root);
    if (!resources)
        return fail(QStringLiteral("no screen resources"));
    RRCrtc crtc = 0;
    // An output that is switched off has CRTC 0, so it ends up the same as a name that was not
    // found.
    for (int i = 0; i < resources->noutput && !crtc; ++i) {
        XRROutputInfo *info = XRRGetOutputInfo(dpy, resources, resources->outputs[i]);
        if (info && QString::fromLatin1(info->name, info->nameLen) == outputName)
            crtc = info->crtc;
        if (info)
            XRRFreeOutputInfo(info);
    }
    XRRCrtcInfo *crtcInfo = crtc ? XRRGetCrtcInfo(dpy, resources, crtc) : nullptr;
    XRRFreeScreenResources(resources);
    if (!crtcInfo || crtcInfo->width == 0 || crtcInfo->height == 0) {
        if (crtcInfo)
            XRRFreeCrtcInfo(crtcInfo);
        return fail(QStringLiteral("output %1 shows nothing").arg(outputName));
    }
    // CRTC positions are in root window coordinates: one at x 1920 and 2560 wide has its centre at
    // 3200.
    const int centreX = crtcInfo->x + int(crtcInfo->width / 2);
    const int centreY = crtcInfo->y + int(crtcInfo->height / 2);
    XRRFreeCrtcInfo(crtcInfo);

    ScreenSample sample;
    if (XRRCrtcGamma *gamma = XRRGetCrtcGamma(dpy, crtc)) {
        for (int i = 0; i < gamma->size; ++i) {
            sample.ramp[0].push_back(gamma->red[i]);
            sample.ramp[1].push_back(gamma->green[i]);
            sample.ramp[2].push_back(gamma->blue[i]);
        }
        XRRFreeGamma(gamma);
    }

    const unsigned int side = unsigned(2 * radius + 1);
    XImage *image =
        XGetImage(dpy, root, centreX - radius, centreY - radius, side, side, AllPlanes, ZPixmap);
    if (!image)
        return fail(QStringLiteral("cannot read the screen of %1").arg(outputName));
    const Visual *visual = DefaultVisual(dpy, DefaultScreen(dpy));
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            // Keeps the disc out of the square that was read: radius 2 reads 25 pixels and keeps
            // 13.
            if (x * x + y * y > radius * radius)
                continue;
            const unsigned long p = XGetPixel(image, x + radius, y + radius);
            sample.pixels.push_back({channel(p, visual->red_mask), channel(p, visual->green_mask),
                                     channel(p, visual->blue_mask)});
        }
    }
    XDestroyImage(image);
    return sample;
}

} // namespace lumenvale::sim
