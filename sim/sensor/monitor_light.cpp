/*
 * Gathers a simulated monitor's panel parameters, controls with their maxima, gains, lookup table
 * and colour engine into the one struct the optical model takes. The overloads lead into each
 * other: a whole monitor supplies its model and light state, a stored state is first turned into a
 * light state, and the field-by-field work happens in one place.
 */
#include "sim/sensor/monitor_light.h"

namespace lumenvale::sim {

namespace {

void readControl(const LightState::Control &control, int &value, int &maximum)
{
    value = int(control.value);
    maximum = int(control.maximum);
}

} // namespace

optics::MonitorLight monitorLight(const MonitorModel &model, const LightState &state)
{
    optics::MonitorLight light;
    light.panel = panelParametersFromJson(model.optical);
    readControl(state.brightness, light.brightness, light.brightnessMaximum);
    readControl(state.contrast, light.contrast, light.contrastMaximum);
    for (std::size_t c = 0; c < 3; ++c)
        readControl(state.gains[c], light.gain[c], light.gainMaximum[c]);
    light.lutInUse = state.lutInUse;
    light.lutLayout = optics::LutLayout::Flat;
    light.lutEntries = state.lutEntries;
    light.lutFullScale = int(state.lutFullScale);
    light.lut.clear();
    // Channel after channel: with n entries in each, entry i of channel c lies at c * n + i.
    for (const auto &channel : state.lut)
        light.lut.insert(light.lut.end(), channel.begin(), channel.end());
    light.engine = state.engine;
    return light;
}

optics::MonitorLight monitorLight(const MonitorModel &model, const MonitorState &state)
{
    return monitorLight(model, lightStateOf(model, state));
}

optics::MonitorLight monitorLight(const SimulatedMonitor &monitor)
{
    return monitorLight(monitor.model(), monitor.lightState());
}

} // namespace lumenvale::sim
