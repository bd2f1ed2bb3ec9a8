#pragma once

// The seam through which the calibration engine loads and reads a screen's
// video-card ramps. The default goes to the X server through
// CVideoCardGamma; a test or a simulated desk installs its own to see the
// ramps without an X server.

#include "display/monitor_records.h"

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
};

// The ramps in use; by default the X server's.
VideoCardRamps &videoCardRamps();

// Replaces them; nullptr restores the X server's. Returns the previous
// replacement (nullptr when it was the default).
VideoCardRamps *setVideoCardRamps(VideoCardRamps *replacement);

} // namespace lumenvale
