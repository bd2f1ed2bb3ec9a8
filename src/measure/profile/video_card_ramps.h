#pragma once

// The seam through which the calibration engine loads and reads a screen's
// video-card ramps, and the diagnostics report reads their entries. The default goes to the X
// server through CVideoCardGamma; a test or a simulated desk installs its own to see the ramps
// without an X server.

#include "display/monitor_records.h"

#include <QVector>

class CSpline;

namespace lumenvale {

class VideoCardRamps
{
public:
    virtual ~VideoCardRamps() = default;
    // Loads the screen's three ramps from curves over 0..1: 0, or a
    // VideoCardGammaCode.
    [[nodiscard]] virtual int load(const _MonitorData &screen, const CSpline &red,
                                   const CSpline &green, const CSpline &blue);
    // The screen's current ramps as curves; they stay as they were when
    // reading fails.
    [[nodiscard]] virtual int read(const _MonitorData &screen, CSpline &red, CSpline &green,
                                   CSpline &blue);
    // The screen's ramp: the largest entry value and the entries per channel,
    // both 0 without a ramp. 0, or a VideoCardGammaCode.
    [[nodiscard]] virtual int lutSize(const _MonitorData &screen, int &maximum, int &size);
    // The screen's current ramps, entry by entry: 0, or a VideoCardGammaCode.
    [[nodiscard]] virtual int readEntries(const _MonitorData &screen, QVector<unsigned int> &red,
                                          QVector<unsigned int> &green,
                                          QVector<unsigned int> &blue);
};

// The ramps in use; by default the X server's.
VideoCardRamps &videoCardRamps();

// Replaces them; nullptr restores the X server's. Returns the previous
// replacement (nullptr when it was the default).
VideoCardRamps *setVideoCardRamps(VideoCardRamps *replacement);

} // namespace lumenvale
