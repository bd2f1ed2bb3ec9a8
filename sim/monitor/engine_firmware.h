#pragma once

// The firmware side of the professional series' colour engine: what the
// monitor makes of its VCP values, curve memory and EEPROM for the optical
// model, the registers it computes (the present luminance, the backlight
// duty), and the native data it loads at a table initialisation or brings
// again after a table reset.

#include "sim/monitor/monitor_model.h"
#include "sim/monitor/monitor_state.h"
#include "sim/optics/colour_engine.h"

#include <QJsonObject>

#include <cstdint>
#include <optional>

namespace lumenvale::sim {

// Codes the engine works from.
namespace engine_code {
constexpr std::uint16_t kColourPreset = 0x14; // 11: the white of 0x1052/0x1053
constexpr std::uint16_t kGammaMode = 0x268;
constexpr std::uint16_t kGammaValue = 0x2E8; // 100 * (gamma - 0.5)
constexpr std::uint16_t kLuminance = 0x2B3; // cd/m2
constexpr std::uint16_t kPresentLuminance = 0x2B4; // what the internal sensor reads
constexpr std::uint16_t kWhiteX = 0x1052; // thousandths
constexpr std::uint16_t kWhiteY = 0x1053;
constexpr std::uint16_t kBlack = 0x1054; // tenths of a cd/m2
constexpr std::uint16_t kPrimaries = 0x1055; // red x, red y, ... blue y, thousandths
constexpr std::uint16_t kPanelMode = 0x1067; // 3: the native panel
} // namespace engine_code

// Keys of the model file's "optical" object, each optional (defaults:
// optics::PanelParameters): "red", "green", "blue", "white" ([x, y]),
// "whiteShift" ([dx, dy]), "peakLuminance", "minimumLuminance",
// "contrastRatio", "gamma" ([r, g, b]), "curveDeviation", "neutralContrast".
optics::PanelParameters panelParametersFromJson(const QJsonObject &optical);

// The engine's settings in this state (drift 1); nullopt for a model without one.
std::optional<optics::ColourEngine> colourEngineOf(const MonitorModel &model,
                                                   const MonitorState &state);

// The light the backlight gives over its setting, some time after it was
// powered on or last disturbed (a negative time: long ago).
double warmUpDrift(const ColourEngineModel::WarmUp &warmUp, std::int64_t sinceUs);

// The value the firmware computes for a register of the engine at this drift;
// nullopt for any other code.
std::optional<std::uint16_t> engineRegister(const MonitorModel &model, const MonitorState &state,
                                            double drift, std::uint16_t code);

// The native block a factory-fresh engine works from: the EEPROM's, or for a
// model reporting its natives in VCP codes, the primaries of those codes.
QByteArray factoryBelievedNatives(const MonitorModel &model, const MonitorState &state);
// A table initialisation or reset: the engine takes the EEPROM's native
// block as its panel (a model that reports its natives in VCP codes shows them there too).
void loadBelievedNatives(const MonitorModel &model, MonitorState &state);

} // namespace lumenvale::sim
