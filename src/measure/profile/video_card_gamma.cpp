/*
 * Reads and loads the gamma ramps of one screen. The constructor searches for the ramp's maximum
 * and size, through XRandR first and XF86VidMode second, and loading and reading then rely on that
 * stored pair. Both kinds of load turn their input into three 16-bit ramps and meet in setRamps,
 * where the settings choose the X interface; reading chooses the same way. XRandR finds its
 * outputs by the centre of the desktop rectangle, XF86VidMode by screen number. An XConnection
 * holds a process-wide lock while it lives, so it must be gone before anything that opens another
 * is called.
 */
#include "measure/profile/video_card_gamma.h"

#include "colour/preferences.h"
#include "colour/spline.h"
#include "measure/profile/x_connection.h"
#include "measure/profile/xrandr_outputs.h"
#include "services/master_control_services.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/xf86vmode.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using lumenvale::XConnection;
using namespace VideoCardGammaCode;

namespace {

// The XF86VidMode extension is always asked on this display, whatever
// DISPLAY says.
constexpr char kVidModeDisplay[] = ":0.0";
// Ramp entries are unsigned short, so this is the largest value one can hold.
constexpr int kRampMaximum = 65535;
// The XF86VidMode ramp size is looked up on this X screen.
constexpr int kVidModeSizeScreen = 0;

bool useXrandr()
{
    // Without a master control or preferences there is no setting to ask, and XRandR is used.
    if (pMasterControl == nullptr || pMasterControl->GetPreferences() == nullptr)
        return true;
    return pMasterControl->GetPreferences()->GetUseLinuxXRR_LUT_API() != 0;
}

bool hasVidMode(Display *display)
{
    int eventBase = 0;
    int errorBase = 0;
    return XF86VidModeQueryExtension(display, &eventBase, &errorBase);
}

// A ramp entry from a level of 0..1; what lies outside (a curve that
// overshoots, or not a number) loads as the nearest end, never as a value
// that wraps round when narrowed to 16 bits.
unsigned short rampEntry(double level, int maximum)
{
    // Written as a negated comparison so that a level that is not a number also ends here; `level
    // <= 0.0` would let it through to the integer conversion.
    if (!(level > 0.0))
        return 0;
    // Adding 0.5 makes the later truncation round to nearest: level 0.5 with maximum 65535 gives
    // 32768. The upper end is tested while the value is still a double, because converting a huge
    // or infinite one to int is undefined.
    const double value = level * maximum + 0.5;
    if (value >= maximum)
        return static_cast<unsigned short>(maximum);
    return static_cast<unsigned short>(int(value));
}

int vidModeRampSize(int &size)
{
    size = 0;
    XConnection connection(kVidModeDisplay);
    if (!connection.isOpen())
        return kNoDisplay;
    if (!hasVidMode(connection.display()))
        return kNoVidMode;
    int found = 0;
    // The sync belongs to the test: it also catches an X error that the call's own result does not
    // show. `size` is filled in only after both succeed and stays 0 otherwise.
    if (!XF86VidModeGetGammaRampSize(connection.display(), kVidModeSizeScreen, &found)
        || !connection.sync())
        return kNoRamp;
    size = found;
    return kOk;
}

} // namespace

int linux_xrr_get_lut_size(int x, int y, int &maximum, int &size)
{
    maximum = 0;
    size = 0;
    XConnection connection(lumenvale::xrandrDisplayName());
    if (!connection.isOpen())
        return kNoDisplay;
    std::vector<lumenvale::QualifyingOutput> outputs;
    if (!lumenvale::qualifyingOutputs(connection.display(), x, y, outputs))
        return kNoRamp;
    for (const auto &output : outputs) {
        const int crtcSize = XRRGetCrtcGammaSize(connection.display(), output.crtc);
        if (crtcSize < 2)
            continue;
        XRRCrtcGamma *gamma = XRRGetCrtcGamma(connection.display(), output.crtc);
        if (gamma == nullptr)
            continue;
        size = gamma->size;
        maximum = kRampMaximum;
        XRRFreeGamma(gamma);
    }
    return size >= 2 ? kOk : kNoRamp;
}

namespace {

// Hands `use` the CRTC gamma of every qualifying output whose ramp has n
// entries, on one connection; 0 when there was at least one, else -2 or -4.
template<typename Use>
int forEachRamp(int x, int y, int n, Use use)
{
    XConnection connection(lumenvale::xrandrDisplayName());
    if (!connection.isOpen())
        return kNoDisplay;
    std::vector<lumenvale::QualifyingOutput> outputs;
    // Callers copy n entries per channel, so a count below 2 is turned away before any output is
    // looked at.
    if (n < 2 || !lumenvale::qualifyingOutputs(connection.display(), x, y, outputs))
        return kNoRamp;
    int used = 0;
    for (const auto &output : outputs) {
        if (XRRGetCrtcGammaSize(connection.display(), output.crtc) != n)
            continue;
        XRRCrtcGamma *gamma = XRRGetCrtcGamma(connection.display(), output.crtc);
        if (gamma == nullptr)
            continue;
        // The size is checked again on the fetched ramp because it came from a separate request.
        // `use` copies n entries to or from these arrays, so a shorter ramp would be overrun.
        if (gamma->size == n) {
            // `use` runs while the connection and its lock are held, so it must not open an
            // XConnection itself: the lock is not recursive. It must not keep `gamma` either,
            // which is freed right after.
            use(connection.display(), output.crtc, gamma);
            ++used;
        }
        XRRFreeGamma(gamma);
    }
    // X errors are trapped and let pass: a CRTC that refused a new ramp keeps
    // the one it had.
    (void)connection.sync();
    return used > 0 ? kOk : kNoRamp;
}

} // namespace

int linux_xrr_get_luts(int x, int y, unsigned short *red, unsigned short *green,
                       unsigned short *blue, int n)
{
    // A later qualifying output overwrites an earlier one.
    return forEachRamp(x, y, n, [&](Display *, RRCrtc, XRRCrtcGamma *gamma) {
        // The caller's three arrays must have room for n entries each. They stay untouched when no
        // output has a ramp of that size.
        std::memcpy(red, gamma->red, sizeof(unsigned short) * n);
        std::memcpy(green, gamma->green, sizeof(unsigned short) * n);
        std::memcpy(blue, gamma->blue, sizeof(unsigned short) * n);
    });
}

int linux_xrr_set_luts(int x, int y, const unsigned short *red, const unsigned short *green,
                       const unsigned short *blue, int n)
{
    return forEachRamp(x, y, n, [&](Display *display, RRCrtc crtc, XRRCrtcGamma *gamma) {
        // The fetched ramp serves as the buffer for the new one: its arrays already have n
        // entries, and forEachRamp frees it afterwards.
        std::memcpy(gamma->red, red, sizeof(unsigned short) * n);
        std::memcpy(gamma->green, green, sizeof(unsigned short) * n);
        std::memcpy(gamma->blue, blue, sizeof(unsigned short) * n);
        XRRSetCrtcGamma(display, crtc, gamma);
    });
}

// The search's code is dropped here. A failure shows as maximum and size 0, which makes loading
// and reading return kNoRamp until a later GetLUTSize finds a ramp.
CVideoCardGamma::CVideoCardGamma(const _MonitorData &monitor)
    : m_monitor(monitor)
{
    (void)findLUTSize();
}

int CVideoCardGamma::centreX() const
{
    return lumenvale::desktopCentreX(m_monitor.desktopRect);
}

int CVideoCardGamma::centreY() const
{
    return lumenvale::desktopCentreY(m_monitor.desktopRect);
}

int CVideoCardGamma::findLUTSize()
{
    m_maximum = 0;
    m_size = 0;
    int maximum = 0;
    int size = 0;
    // This opens and closes its own connection before vidModeRampSize opens the next, so the two
    // never compete for the lock. The useXrandr setting plays no part in the search.
    int code = linux_xrr_get_lut_size(centreX(), centreY(), maximum, size);
    if (code == kOk) {
        m_maximum = maximum;
        m_size = size;
        return kOk;
    }
    code = vidModeRampSize(size);
    if (code == kOk && size >= 2) {
        m_maximum = kRampMaximum;
        m_size = size;
        return kOk;
    }
    // Reached with kOk only when XF86VidMode answered with a size below 2, which is no usable
    // ramp. Otherwise the XF86VidMode code is returned and the XRandR one is lost.
    return code == kOk ? kNoRamp : code;
}

int CVideoCardGamma::GetLUTSize(int &maximum, int &size)
{
    const int code = findLUTSize();
    maximum = m_maximum;
    size = m_size;
    return code;
}

// Each vector must hold m_size entries, since only that count is passed on with the raw pointers.
// Both callers build them that way.
int CVideoCardGamma::setRamps(const QVector<unsigned short> &red,
                              const QVector<unsigned short> &green,
                              const QVector<unsigned short> &blue)
{
    const int n = m_size;
    if (useXrandr())
        return linux_xrr_set_luts(centreX(), centreY(), red.constData(), green.constData(),
                                  blue.constData(), n);

    XConnection connection(kVidModeDisplay);
    if (!connection.isOpen())
        return kNoDisplay;
    if (!hasVidMode(connection.display()))
        return kNoVidMode;
    // Xlib wants writable arrays.
    QVector<unsigned short> r = red;
    // The copies share their data with the arguments until data() detaches them, so the caller's
    // vectors are never written to.
    QVector<unsigned short> g = green;
    QVector<unsigned short> b = blue;
    XF86VidModeSetGammaRamp(connection.display(), m_monitor.screenNumber, n, r.data(), g.data(),
                            b.data());
    // A screen without a ramp of this size answers with an X error.
    return connection.sync() ? kOk : kNoRamp;
}

int CVideoCardGamma::SetVideoCardGamma(QVector<unsigned int> red, QVector<unsigned int> green,
                                       QVector<unsigned int> blue)
{
    // Besides reporting a missing ramp, this keeps n - 1 at 1 or more for the division below.
    if (m_maximum == 0 || m_size < 2)
        return kNoRamp;
    const int n = m_size;
    QVector<unsigned short> r(n);
    QVector<unsigned short> g(n);
    QVector<unsigned short> b(n);
    if (red.isEmpty()) {
        for (int i = 0; i < n; ++i) {
            // Spreads the entries evenly from 0 to the maximum: with n = 256 and maximum 65535 the
            // step is 257, so entry 1 is 257, entry 128 is 32896 and entry 255 is 65535.
            const auto entry =
                static_cast<unsigned short>(int(double(i) / double(n - 1) * m_maximum + 0.5));
            r[i] = g[i] = b[i] = entry;
        }
    } else {
        // Only an empty red vector asks for identity ramps; empty green or blue beside a filled
        // red is refused here.
        if (red.size() != n || green.size() != n || blue.size() != n)
            return kRampsDoNotFit;
        const auto narrow = [](unsigned int v) {
            return static_cast<unsigned short>(std::min(v, unsigned(kRampMaximum)));
        };
        for (int i = 0; i < n; ++i) {
            r[i] = narrow(red[i]);
            g[i] = narrow(green[i]);
            b[i] = narrow(blue[i]);
        }
    }
    return setRamps(r, g, b);
}

int CVideoCardGamma::SetVideoCardGamma(const CSpline &red, const CSpline &green,
                                       const CSpline &blue)
{
    if (m_maximum == 0 || m_size < 2)
        return kNoRamp;
    if (!red.isValid() || !green.isValid() || !blue.isValid())
        return kRampsDoNotFit;
    const int n = m_size;
    QVector<unsigned short> r(n);
    QVector<unsigned short> g(n);
    QVector<unsigned short> b(n);
    for (int i = 0; i < n; ++i) {
        // The first entry samples the curve at exactly 0 and the last at exactly 1.
        const double x = double(i) / double(n - 1);
        r[i] = rampEntry(red.GetYValX(x), m_maximum);
        g[i] = rampEntry(green.GetYValX(x), m_maximum);
        b[i] = rampEntry(blue.GetYValX(x), m_maximum);
    }
    return setRamps(r, g, b);
}

int CVideoCardGamma::SetLinearVideoCardGamma()
{
    return SetVideoCardGamma(QVector<unsigned int>(), QVector<unsigned int>(),
                             QVector<unsigned int>());
}

int CVideoCardGamma::GetVideoCardGamma(QVector<unsigned int> &red, QVector<unsigned int> &green,
                                       QVector<unsigned int> &blue)
{
    if (m_maximum == 0 || m_size < 2)
        return kNoRamp;
    // From here on a failure leaves the caller's vectors empty, whereas the kNoRamp return above
    // leaves them as they were.
    red.clear();
    green.clear();
    blue.clear();
    const int n = m_size;
    QVector<unsigned short> r(n);
    QVector<unsigned short> g(n);
    QVector<unsigned short> b(n);
    if (useXrandr()) {
        const int code = linux_xrr_get_luts(centreX(), centreY(), r.data(), g.data(), b.data(), n);
        if (code != kOk)
            return code;
    } else {
        XConnection connection(kVidModeDisplay);
        if (!connection.isOpen())
            return kNoDisplay;
        if (!hasVidMode(connection.display()))
            return kNoVidMode;
        if (!XF86VidModeGetGammaRamp(connection.display(), m_monitor.screenNumber, n, r.data(),
                                     g.data(), b.data())
            || !connection.sync())
            return kNoRamp;
    }
    for (int i = 0; i < n; ++i) {
        red.append(r[i]);
        green.append(g[i]);
        blue.append(b[i]);
    }
    return kOk;
}

int CVideoCardGamma::GetVideoCardGamma(CSpline &red, CSpline &green, CSpline &blue)
{
    QVector<unsigned int> r;
    QVector<unsigned int> g;
    QVector<unsigned int> b;
    // Reading into local vectors first is what keeps the curves unchanged on failure. Success also
    // means m_maximum is not 0, so the division below is defined.
    const int code = GetVideoCardGamma(r, g, b);
    if (code != kOk)
        return code;
    const int n = r.size();
    CSpline *curves[] = {&red, &green, &blue};
    const QVector<unsigned int> *entries[] = {&r, &g, &b};
    for (int c = 0; c < 3; ++c) {
        (void)curves[c]->InitSpline(SplineCatmullRom, n, 0.0, 1.0);
        // Undoes the scaling used for loading: entry 32896 with maximum 65535 becomes about 0.502.
        for (int i = 0; i < n; ++i)
            curves[c]->SetY(i, double((*entries[c])[i]) / double(m_maximum));
        // Loading refuses curves that are not valid, so this mark lets a curve read here be loaded
        // again later.
        curves[c]->setValid(true);
    }
    return kOk;
}
