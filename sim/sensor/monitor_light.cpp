#include "sim/sensor/monitor_light.h"

#include <QJsonArray>

namespace lumenvale::sim {

namespace {

constexpr std::uint16_t kBrightness = 0x10;
constexpr std::uint16_t kContrast = 0x12;
constexpr std::uint16_t kGains[3] = {0x16, 0x18, 0x1A};
constexpr std::uint16_t kGammaMode = 0x268;
constexpr unsigned kGammaModeTable = 6;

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

// The control's value in the state, else the model's default, and its maximum.
void readControl(const MonitorModel &model, const MonitorState &state, std::uint16_t code,
                 int &value, int &maximum)
{
    const auto entry = model.vcp.find(code);
    if (entry == model.vcp.end())
        return;
    maximum = entry->second.maximum;
    const auto current = state.vcp.find(code);
    value = current != state.vcp.end() ? current->second : entry->second.value;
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

optics::MonitorLight monitorLight(const MonitorModel &model, const MonitorState &state)
{
    optics::MonitorLight light;
    light.panel = panelParametersFromJson(model.optical);
    readControl(model, state, kBrightness, light.brightness, light.brightnessMaximum);
    readControl(model, state, kContrast, light.contrast, light.contrastMaximum);
    for (int c = 0; c < 3; ++c)
        readControl(model, state, kGains[c], light.gain[std::size_t(c)],
                    light.gainMaximum[std::size_t(c)]);
    int gammaMode = 0;
    int gammaModeMaximum = 0;
    readControl(model, state, kGammaMode, gammaMode, gammaModeMaximum);
    light.lutInUse = unsigned(gammaMode) == kGammaModeTable;
    light.lut = state.gammaTable;
    light.lutLayout = optics::LutLayout::Flat;
    light.lutEntries = int(state.gammaTable.size() / 3);
    light.lutFullScale = 65535;
    return light;
}

} // namespace lumenvale::sim
