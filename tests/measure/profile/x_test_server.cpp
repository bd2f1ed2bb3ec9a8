/*
 * Reads and writes gamma ramps and output properties straight through Xlib, so that tests can
 * check the server's state independently of the code they test. Each helper that talks to the
 * server opens its own connection and closes it on return, which means results come from the
 * server and not from state kept in the client. Outputs are looked up by name, and from there the
 * XRandR helpers reach the CRTC or the property. Failures come back as empty ramps, empty bytes or
 * false, never as an exit.
 */
#include "x_test_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/xf86vmode.h>

#include <cstdlib>
#include <cstring>

namespace xtest {

namespace {

// Closes the display on every return path of the helpers. display is null when the server could
// not be opened, so callers test it before any other Xlib call.
struct Connection
{
    Connection()
        : display(XOpenDisplay(displayName().constData()))
    { }
    ~Connection()
    {
        if (display != nullptr)
            XCloseDisplay(display);
    }
    Display *display;
};

// The output and its CRTC by name; 0 when not found.
RROutput findOutput(Display *display, const char *name, RRCrtc *crtc)
{
    // The "Current" call returns the configuration the server already has, without probing the
    // outputs again.
    XRRScreenResources *resources =
        XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    RROutput found = 0;
    for (int i = 0; resources != nullptr && i < resources->noutput && found == 0; ++i) {
        XRROutputInfo *info = XRRGetOutputInfo(display, resources, resources->outputs[i]);
        if (info != nullptr && std::strcmp(info->name, name) == 0) {
            found = resources->outputs[i];
            // An output that is switched off has CRTC 0, so callers check the CRTC as well as the
            // returned output.
            if (crtc != nullptr)
                *crtc = info->crtc;
        }
        XRRFreeOutputInfo(info);
    }
    XRRFreeScreenResources(resources);
    return found;
}

} // namespace

QByteArray displayName()
{
    const char *name = std::getenv("DISPLAY");
    return name != nullptr && name[0] != '\0' ? QByteArray(name) : QByteArray(":0");
}

XRamps crtcGamma(const char *output)
{
    XRamps ramps;
    Connection c;
    RRCrtc crtc = 0;
    if (c.display == nullptr || findOutput(c.display, output, &crtc) == 0 || crtc == 0)
        return ramps;
    XRRCrtcGamma *gamma = XRRGetCrtcGamma(c.display, crtc);
    if (gamma == nullptr)
        return ramps;
    for (int i = 0; i < gamma->size; ++i) {
        ramps.red.append(gamma->red[i]);
        ramps.green.append(gamma->green[i]);
        ramps.blue.append(gamma->blue[i]);
    }
    XRRFreeGamma(gamma);
    return ramps;
}

bool setCrtcGamma(const char *output, const XRamps &ramps)
{
    Connection c;
    RRCrtc crtc = 0;
    if (c.display == nullptr || findOutput(c.display, output, &crtc) == 0 || crtc == 0)
        return false;
    const int size = XRRGetCrtcGammaSize(c.display, crtc);
    // Only red is measured, so green and blue must be at least as long: the copies below read size
    // entries from each.
    if (size != ramps.red.size())
        return false;
    XRRCrtcGamma *gamma = XRRAllocGamma(size);
    std::memcpy(gamma->red, ramps.red.constData(), sizeof(unsigned short) * size);
    std::memcpy(gamma->green, ramps.green.constData(), sizeof(unsigned short) * size);
    std::memcpy(gamma->blue, ramps.blue.constData(), sizeof(unsigned short) * size);
    XRRSetCrtcGamma(c.display, crtc, gamma);
    XRRFreeGamma(gamma);
    // Waits until the server has handled the request, so that a read on another connection sees
    // the new ramp.
    XSync(c.display, False);
    return true;
}

// Builds rising ramps whose channels differ by offset: pattern(256, 211, 17) has 228, 245 and 262
// at entry 1. Values are cut to 16 bits, so (n - 1) * step + 3 * offset must stay below 65536 for
// a ramp that does not wrap.
XRamps pattern(int n, int step, int offset)
{
    XRamps ramps;
    for (int i = 0; i < n; ++i) {
        ramps.red.append(static_cast<unsigned short>(i * step + offset));
        ramps.green.append(static_cast<unsigned short>(i * step + 2 * offset));
        ramps.blue.append(static_cast<unsigned short>(i * step + 3 * offset));
    }
    return ramps;
}

// Converts to the element type that CVideoCardGamma returns, since QCOMPARE needs both sides to
// have the same type.
QVector<unsigned int> widen(const QVector<unsigned short> &ramp)
{
    QVector<unsigned int> out;
    for (unsigned short x : ramp)
        out.append(x);
    return out;
}

XRamps vidModeRamp(int screen)
{
    XRamps ramps;
    Connection c;
    int eventBase = 0;
    int errorBase = 0;
    int size = 0;
    // The extension is queried before its ramp size, and the size must be positive before the
    // buffers are allocated.
    if (c.display == nullptr || !XF86VidModeQueryExtension(c.display, &eventBase, &errorBase)
        || !XF86VidModeGetGammaRampSize(c.display, screen, &size) || size <= 0)
        return ramps;
    ramps.red.resize(size);
    ramps.green.resize(size);
    ramps.blue.resize(size);
    if (!XF86VidModeGetGammaRamp(c.display, screen, size, ramps.red.data(), ramps.green.data(),
                                 ramps.blue.data()))
        return {};
    return ramps;
}

bool setVidModeRamp(int screen, const XRamps &ramps)
{
    Connection c;
    // The Xlib call takes non-const pointers, so it is given a copy.
    XRamps copy = ramps;
    if (c.display == nullptr
        || !XF86VidModeSetGammaRamp(c.display, screen, copy.red.size(), copy.red.data(),
                                    copy.green.data(), copy.blue.data()))
        return false;
    XSync(c.display, False);
    return true;
}

// found separates a missing property from one that exists but is empty, since both return empty
// bytes. It is cleared first, so each early return reports false.
QByteArray outputProperty(const char *output, const char *property, bool *found)
{
    if (found != nullptr)
        *found = false;
    Connection c;
    if (c.display == nullptr)
        return {};
    const RROutput id = findOutput(c.display, output, nullptr);
    // True means the atom is looked up but not created, so None says that no client has used this
    // name on the server.
    const Atom atom = XInternAtom(c.display, property, True);
    if (id == 0 || atom == None)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    // The length is counted in 32-bit units, and this one is large enough to fetch the whole value
    // at once. The call can succeed for a property that is not there, in which case type is None.
    if (XRRGetOutputProperty(c.display, id, atom, 0, 0x7fffffff, False, False, AnyPropertyType,
                             &type, &format, &items, &after, &data)
            != Success
        || type == None) {
        if (data != nullptr)
            XFree(data);
        return {};
    }
    if (found != nullptr)
        *found = true;
    // QByteArray copies the bytes, so Xlib's buffer can be freed straight after. With format 8,
    // 128 items make 128 bytes.
    QByteArray bytes(reinterpret_cast<const char *>(data), int(items * (format / 8)));
    XFree(data);
    return bytes;
}

void deleteOutputProperty(const char *output, const char *property)
{
    Connection c;
    if (c.display == nullptr)
        return;
    const RROutput id = findOutput(c.display, output, nullptr);
    const Atom atom = XInternAtom(c.display, property, True);
    // An output without the property answers with an X error; that is fine.
    XErrorHandler previous = XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    if (id != 0 && atom != None)
        XRRDeleteOutputProperty(c.display, id, atom);
    // X errors arrive asynchronously. Syncing while the silent handler is still installed makes a
    // late error reach it and not the previous handler.
    XSync(c.display, False);
    XSetErrorHandler(previous);
}

} // namespace xtest
