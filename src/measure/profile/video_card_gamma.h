#pragma once

// The video card's gamma ramps (one per colour channel) of one desktop screen
// under X11: XRandR CRTC gamma on the display named by DISPLAY, or the
// XF86VidMode gamma ramp of ":0.0", as the settings choose.

#include "display/monitor_records.h"

#include <QVector>

class CSpline;

namespace VideoCardGammaCode {
constexpr int kOk = 0;
// The X server lacks the XF86VidMode extension.
constexpr int kNoVidMode = -1;
// The X display cannot be opened.
constexpr int kNoDisplay = -2;
// The ramps given do not fit: a curve not valid, or vectors whose sizes
// differ from the ramp size.
constexpr int kRampsDoNotFit = -3;
// No ramp: size or maximum 0 (or a size below 2), no screen resources, or no
// qualifying output with a gamma ramp of the expected size.
constexpr int kNoRamp = -4;
} // namespace VideoCardGammaCode

class CVideoCardGamma
{
public:
    // Copies the record and finds the ramp's maximum and size.
    explicit CVideoCardGamma(const _MonitorData &monitor);

    // Finds maximum and size again and hands them out (both 0 without a
    // ramp). 0, or the code of the search that failed last.
    [[nodiscard]] int GetLUTSize(int &maximum, int &size);

    // Loads three ramps of the ramp size; an empty red vector loads identity
    // ramps. Values above 65535 load as 65535.
    [[nodiscard]] int SetVideoCardGamma(QVector<unsigned int> red, QVector<unsigned int> green,
                                        QVector<unsigned int> blue);
    // Loads ramps computed from three valid curves over 0..1; values outside
    // 0..1 load as the nearest end.
    [[nodiscard]] int SetVideoCardGamma(const CSpline &red, const CSpline &green,
                                        const CSpline &blue);
    [[nodiscard]] int SetLinearVideoCardGamma();

    // The current ramps, ramp-size entries each.
    [[nodiscard]] int GetVideoCardGamma(QVector<unsigned int> &red, QVector<unsigned int> &green,
                                        QVector<unsigned int> &blue);
    // The current ramps as curves of ramp-size points, entry / maximum; the
    // curves stay as they were when reading fails.
    [[nodiscard]] int GetVideoCardGamma(CSpline &red, CSpline &green, CSpline &blue);

private:
    int findLUTSize();
    int setRamps(const QVector<unsigned short> &red, const QVector<unsigned short> &green,
                 const QVector<unsigned short> &blue);
    int centreX() const;
    int centreY() const;

    _MonitorData m_monitor;
    int m_maximum = 0;
    int m_size = 0;
};

// The XRandR work. An output qualifies when it is connected, has a CRTC, and
// that CRTC's rectangle contains the point (x, y); every qualifying output is
// handled in turn (mirrored displays). Each call opens its own connection.

// Maximum 65535 and the size of the first qualifying output's CRTC gamma; 0,
// -2 or -4 (maximum and size then 0).
[[nodiscard]] int linux_xrr_get_lut_size(int x, int y, int &maximum, int &size);
// The n entries of the qualifying outputs' CRTC gamma of size n (the last such
// output wins); 0, -2 or -4.
[[nodiscard]] int linux_xrr_get_luts(int x, int y, unsigned short *red, unsigned short *green,
                                     unsigned short *blue, int n);
// Sets the CRTC gamma of every qualifying output whose gamma has n entries;
// 0 when at least one was set, else -2 or -4.
[[nodiscard]] int linux_xrr_set_luts(int x, int y, const unsigned short *red,
                                     const unsigned short *green, const unsigned short *blue,
                                     int n);
