#include "sim/sensor/monitor_light.h"

#include <QJsonArray>

namespace lumenvale::sim {

namespace {

void readChromaticity(const QJsonObject &o, const char *key, optics::Chromaticity &c)
{
    const QJsonArray a = o.value(QLatin1String(key)).toArray();
    if (a.size() == 2 && a[0].isDouble() && a[1].isDouble())
        c = {a[0].toDouble(), a[1].toDouble()};
}

void readNumber(const QJsonObject &o, const char *key, double &v)
{
    const QJsonValue value = o.value(QLatin1String(key));
    if (value.isDouble())
        v = value.toDouble();
}

void readControl(const LightState::Control &control, int &value, int &maximum)
{
    value = int(control.value);
    maximum = int(control.maximum);
}

} // namespace

optics::PanelParameters panelParametersFromJson(const QJsonObject &optical)
{
    optics::PanelParameters p;
    readChromaticity(optical, "red", p.red);
    readChromaticity(optical, "green", p.green);
    readChromaticity(optical, "blue", p.blue);
    readChromaticity(optical, "white", p.white);
    readChromaticity(optical, "whiteShift", p.whiteShift);
    readNumber(optical, "peakLuminance", p.peakLuminance);
    readNumber(optical, "minimumLuminance", p.minimumLuminance);
    readNumber(optical, "contrastRatio", p.contrastRatio);
    readNumber(optical, "curveDeviation", p.curveDeviation);
    readNumber(optical, "neutralContrast", p.neutralContrast);
    const QJsonArray gamma = optical.value(QLatin1String("gamma")).toArray();
    if (gamma.size() == 3) {
        for (int c = 0; c < 3; ++c) {
            if (gamma[c].isDouble())
                p.gamma[std::size_t(c)] = gamma[c].toDouble();
        }
    }
    return p;
}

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
    for (const auto &channel : state.lut)
        light.lut.insert(light.lut.end(), channel.begin(), channel.end());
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
