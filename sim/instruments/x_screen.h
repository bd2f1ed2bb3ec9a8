#pragma once

// What a sensor lying on a monitor sees of the X screen: the pixels of a
// small disc at the centre of the monitor's output, and that output's CRTC
// gamma ramps, which the video card applies to them on the way out.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumenvale::sim {

struct ScreenSample
{
    std::vector<std::array<std::uint8_t, 3>> pixels;
    std::array<std::vector<std::uint16_t>, 3> ramp;
};

// Reads the X server named by DISPLAY; nullopt with a message when there is
// no server, no such output or it shows nothing.
std::optional<ScreenSample> sampleOutput(const QString &output, int radius, QString *error);

} // namespace lumenvale::sim
