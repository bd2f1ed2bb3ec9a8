/*
 * Forwards each ramp operation to a CVideoCardGamma built for that call alone, so the ramp size is
 * searched afresh and nothing is remembered between calls. Which object callers reach is decided
 * by one atomic pointer, where null stands for the built-in X server object.
 */
#include "measure/profile/video_card_ramps.h"

#include "measure/profile/video_card_gamma.h"

#include <atomic>

namespace lumenvale {

namespace {

std::atomic<VideoCardRamps *> g_replacement {nullptr};

} // namespace

int VideoCardRamps::load(const _MonitorData &screen, const CSpline &red, const CSpline &green,
                         const CSpline &blue)
{
    CVideoCardGamma gamma(screen);
    return gamma.SetVideoCardGamma(red, green, blue);
}

int VideoCardRamps::read(const _MonitorData &screen, CSpline &red, CSpline &green, CSpline &blue)
{
    CVideoCardGamma gamma(screen);
    return gamma.GetVideoCardGamma(red, green, blue);
}

int VideoCardRamps::lutSize(const _MonitorData &screen, int &maximum, int &size)
{
    CVideoCardGamma gamma(screen);
    return gamma.GetLUTSize(maximum, size);
}

int VideoCardRamps::readEntries(const _MonitorData &screen, QVector<unsigned int> &red,
                                QVector<unsigned int> &green, QVector<unsigned int> &blue)
{
    CVideoCardGamma gamma(screen);
    return gamma.GetVideoCardGamma(red, green, blue);
}

VideoCardRamps &videoCardRamps()
{
    static VideoCardRamps xServer;
    VideoCardRamps *replacement = g_replacement.load();
    return replacement != nullptr ? *replacement : xServer;
}

// The replacement is not owned or deleted here, so it must outlive its use, including references
// already handed out by videoCardRamps. Passing the returned pointer back in restores the earlier
// state.
VideoCardRamps *setVideoCardRamps(VideoCardRamps *replacement)
{
    return g_replacement.exchange(replacement);
}

} // namespace lumenvale
