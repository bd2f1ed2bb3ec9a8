#pragma once

// What of a simulated monitor's state changes the light it emits, in one
// plain record for the optical model: the gamma mode and whether it runs the
// pixels through the internal look-up table, that table per channel in the
// model's layout with its full scale, the RGB gains, brightness and contrast
// with their maxima, and the target curve the professional series computes
// its own table from, and, for a monitor with its own colour engine, what that
// engine works from. The video card's ramps are not the monitor's: the
// optical model takes them from the X output.

#include "sim/optics/optical_model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumenvale::sim {

struct MonitorModel;
struct MonitorState;

struct LightState
{
    struct Control
    {
        unsigned value = 0;
        unsigned maximum = 0;
    };

    unsigned gammaMode = 0; // VCP 0x268 (or the model's gamma-mode code)
    bool lutInUse = false; // the gamma mode runs the pixels through the table
    int lutEntries = 0; // per channel
    unsigned lutFullScale = 0; // value of a full entry
    // Entry i of channel c, taken from the model's layout (flat, or channels
    // 0x400 apart); values may exceed the full scale if the host wrote so.
    std::array<std::vector<std::uint16_t>, 3> lut;
    std::array<Control, 3> gains; // red, green, blue
    Control brightness;
    Control contrast;
    // The target-curve memory as the monitor holds it (one run of entries).
    std::vector<std::uint16_t> targetCurve;
    // The colour engine's settings (sim/monitor/engine_firmware.h); its
    // drift is the backlight's at the monitor's present time.
    std::optional<optics::ColourEngine> engine;
};

// The light state of a monitor of this model in this state. Another process
// (a simulated sensor) loads the same desk with SimulatedDesk::fromFile, calls
// reloadState() on the monitor before each reading and asks its lightState().
// Without a monitor's clock the backlight counts as warm.
LightState lightStateOf(const MonitorModel &model, const MonitorState &state);

} // namespace lumenvale::sim
