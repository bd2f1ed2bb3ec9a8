/*
 * Finds the XRandR outputs that show a given desktop point, and computes the centre of a screen's
 * rectangle to serve as that point. A true result may still come with an empty list, so callers
 * must check for outputs themselves.
 */
#include "measure/profile/xrandr_outputs.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace lumenvale {

int desktopCentreX(const QRect &rect)
{
    // QRect's right edge is left + width - 1: left 1920 and width 1920 give (1920 + 3839) / 2 =
    // 2879.
    return (rect.left() + rect.right()) / 2;
}

int desktopCentreY(const QRect &rect)
{
    return (rect.top() + rect.bottom()) / 2;
}

bool qualifyingOutputs(Display *display, int x, int y, std::vector<QualifyingOutput> &outputs)
{
    outputs.clear();
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // The output and CRTC requests below exist only from RandR 1.2 on.
    if (!XRRQueryExtension(display, &eventBase, &errorBase)
        || !XRRQueryVersion(display, &major, &minor) || major < 1 || (major == 1 && minor < 2))
        return false;
    // The full query: the server looks at its outputs again, so a monitor
    // plugged in since the last query counts as connected.
    XRRScreenResources *resources = XRRGetScreenResources(display, DefaultRootWindow(display));
    if (resources == nullptr)
        return false;
    for (int i = 0; i < resources->noutput; ++i) {
        XRROutputInfo *output = XRRGetOutputInfo(display, resources, resources->outputs[i]);
        if (output == nullptr)
            continue;
        if (output->connection == RR_Connected && output->crtc != 0) {
            XRRCrtcInfo *crtc = XRRGetCrtcInfo(display, resources, output->crtc);
            if (crtc != nullptr) {
                // Signed long keeps the sum with the unsigned width from wrapping when a CRTC lies
                // at a negative position.
                const long left = crtc->x;
                const long top = crtc->y;
                if (x >= left && x < left + long(crtc->width) && y >= top
                    && y < top + long(crtc->height))
                    outputs.push_back({resources->outputs[i], output->crtc});
                XRRFreeCrtcInfo(crtc);
            }
        }
        XRRFreeOutputInfo(output);
    }
    XRRFreeScreenResources(resources);
    return true;
}

} // namespace lumenvale
