/*
 * Joins what the model declares with what the monitor holds at present into one record for the
 * optical model. lightStateOf reads the gamma mode, gains, brightness and contrast through
 * controlOf, copies the gamma table into three channel lists, and then adds the target curve and
 * the colour engine. Neither argument is changed.
 */
#include "sim/monitor/light_state.h"

#include "sim/monitor/engine_firmware.h"
#include "sim/monitor/monitor_model.h"
#include "sim/monitor/monitor_state.h"

#include <algorithm>

namespace lumenvale::sim {

namespace {

// A code the model does not list gives value and maximum 0. The maximum comes from the model, the
// value from the state if it holds one, else from the model's entry.
LightState::Control controlOf(const MonitorModel &model, const MonitorState &state,
                              std::uint16_t code)
{
    LightState::Control c;
    const auto entry = model.vcp.find(code);
    if (entry == model.vcp.end())
        return c;
    c.maximum = entry->second.maximum;
    const auto value = state.vcp.find(code);
    c.value = value != state.vcp.end() ? value->second : entry->second.value;
    return c;
}

} // namespace

LightState lightStateOf(const MonitorModel &model, const MonitorState &state)
{
    LightState light;
    const ControlCodes &codes = model.controls;
    light.gammaMode = controlOf(model, state, codes.gammaMode).value;
    const LutGeometry &lut = model.lut;
    light.lutInUse =
        std::find(lut.modes.begin(), lut.modes.end(), light.gammaMode) != lut.modes.end();
    light.lutFullScale = unsigned(lut.declared ? state.lutFullScale(model) : 0xFFFF);
    light.lutEntries = lut.declared ? lut.entries : int(state.gammaTable.size() / 3);
    for (int c = 0; c < 3; ++c) {
        auto &channel = light.lut[std::size_t(c)];
        channel.resize(std::size_t(light.lutEntries));
        for (int i = 0; i < light.lutEntries; ++i) {
            // Without a declared layout the channels lie end to end: with 256 entries each, entry
            // 5 of channel 1 is at 261. Addresses past the end of the table read as 0.
            const int at = lut.declared ? lut.address(c, i) : c * light.lutEntries + i;
            channel[std::size_t(i)] =
                at < int(state.gammaTable.size()) ? state.gammaTable[std::size_t(at)] : 0;
        }
    }
    for (int c = 0; c < 3; ++c)
        light.gains[std::size_t(c)] = controlOf(model, state, codes.gains[c]);
    light.brightness = controlOf(model, state, codes.brightness);
    light.contrast = controlOf(model, state, codes.contrast);
    light.targetCurve = state.curve;
    light.engine = colourEngineOf(model, state);
    return light;
}

} // namespace lumenvale::sim
