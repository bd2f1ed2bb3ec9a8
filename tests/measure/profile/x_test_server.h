#pragma once

// What the tests read straight from the X test server through Xlib, by output
// name, to check what the code under test did: CRTC gamma ramps, the
// XF86VidMode ramp and output properties. Each call has its own connection.

#include <QByteArray>
#include <QString>
#include <QVector>

struct XRamps
{
    QVector<unsigned short> red, green, blue;
    bool operator==(const XRamps &o) const
    {
        return red == o.red && green == o.green && blue == o.blue;
    }
};

namespace xtest {

// The display of the test server: DISPLAY, or ":0" when unset.
QByteArray displayName();

// The CRTC gamma of the output named `output`; empty when it has none.
XRamps crtcGamma(const char *output);
// Sets it (to ramps of the CRTC's own size).
bool setCrtcGamma(const char *output, const XRamps &ramps);
// `n` ramps of entry i = i * step + offset (wrapping within 16 bits).
XRamps pattern(int n, int step, int offset);
// A ramp as the vectors the video-card code takes.
QVector<unsigned int> widen(const QVector<unsigned short> &ramp);
// Loads `ramps` through a CVideoCardGamma; its code.
template<typename Gamma>
int load(Gamma &gamma, const XRamps &ramps)
{
    return gamma.SetVideoCardGamma(widen(ramps.red), widen(ramps.green), widen(ramps.blue));
}

// The XF86VidMode gamma ramp of X screen `screen`; empty without it.
XRamps vidModeRamp(int screen);
bool setVidModeRamp(int screen, const XRamps &ramps);

// The bytes of the output property `property` on `output`; `found` false when
// the output has no such property.
QByteArray outputProperty(const char *output, const char *property, bool *found = nullptr);
void deleteOutputProperty(const char *output, const char *property);

} // namespace xtest
