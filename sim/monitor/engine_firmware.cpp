/*
 * Turns the monitor's raw state into what the optical model needs, and turns that model's results
 * back into register values. Settings are looked up by code, scaled to physical units and gathered
 * into a colour engine, which together with the panel parameters gives the operating point behind
 * the computed registers. The native data travels both ways: one function builds the XYZ block
 * from the VCP codes, the other loads the block from the EEPROM and rewrites the codes from it.
 */
#include "sim/monitor/engine_firmware.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace lumenvale::sim {

namespace {

constexpr int kRowSize = 16; // four marker bytes, then X, Y, Z as little-endian uint32
constexpr int kRowMarkerSize = 4;
constexpr double kThousandths = 1000.0;
constexpr double kBlackUnit = 10.0; // the black control counts tenths of a cd/m2
constexpr std::uint16_t kPresetWhiteXY = 11;
constexpr std::uint16_t kNativePanel = 3;
constexpr double kGammaOffset = 0.5;
constexpr double kGammaValueScale = 100.0;

namespace gamma_mode {
constexpr unsigned kDicom = 5;
constexpr unsigned kTable = 6;
constexpr unsigned kGamma = 9;
constexpr unsigned kSrgb = 11;
constexpr unsigned kLstar = 12;
} // namespace gamma_mode

// Takes the pair whole or not at all: a missing key, another length or a non-number leaves the
// default already in c.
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

// A value written into the state wins over the model's initial one; a code known to neither reads
// as 0.
unsigned valueOf(const MonitorModel &model, const MonitorState &state, std::uint16_t code)
{
    if (const auto it = state.vcp.find(code); it != state.vcp.end())
        return it->second;
    const auto entry = model.vcp.find(code);
    return entry != model.vcp.end() ? entry->second.value : 0;
}

std::uint32_t le32(const QByteArray &bytes, int at)
{
    std::uint32_t v = 0;
    // Starts at the highest byte because the lowest is stored first: bytes 10 27 00 00 give
    // 0x2710, or 10000.
    for (int i = 3; i >= 0; --i)
        v = v << 8 | std::uint8_t(bytes[at + i]);
    return v;
}

optics::Tristimulus nativeRow(const QByteArray &block, int row)
{
    // A block too short for the whole row gives an empty value instead of a read past its end.
    if (block.size() < (row + 1) * kRowSize)
        return {};
    const int at = row * kRowSize + kRowMarkerSize;
    return {double(le32(block, at)), double(le32(block, at + 4)), double(le32(block, at + 8))};
}

optics::EngineToneCurve toneCurveOf(const MonitorModel &model, const MonitorState &state)
{
    optics::EngineToneCurve curve;
    using Kind = optics::EngineToneCurve::Kind;
    switch (valueOf(model, state, engine_code::kGammaMode)) {
    case gamma_mode::kGamma:
        // A stored 170 gives 170 / 100 + 0.5 = 2.2.
        curve.gamma =
            valueOf(model, state, engine_code::kGammaValue) / kGammaValueScale + kGammaOffset;
        break;
    case gamma_mode::kDicom:
        curve.kind = Kind::Dicom;
        break;
    case gamma_mode::kSrgb:
        curve.kind = Kind::Srgb;
        break;
    case gamma_mode::kLstar:
        curve.kind = Kind::Lstar;
        break;
    case gamma_mode::kTable: {
        curve.kind = Kind::Table;
        const ColourEngineModel &e = model.colourEngine;
        for (std::size_t c = 0; c < 3; ++c) {
            const auto first = std::size_t(e.curveOffsets[c]);
            // The end is cut to the curve memory that exists. With offset 256, 256 entries and a
            // memory of 400 values, the channel gets 144; one that starts beyond the memory keeps
            // its table as it was.
            const auto end = std::min(first + std::size_t(e.curveEntries), state.curve.size());
            if (first < end)
                curve.table[c].assign(state.curve.begin() + std::ptrdiff_t(first),
                                      state.curve.begin() + std::ptrdiff_t(end));
        }
        break;
    }
    default:
        break; // the engine's plain 2.2
    }
    return curve;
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
            // Each channel is checked by itself, so a non-number keeps the default of that channel
            // alone.
            if (gamma[c].isDouble())
                p.gamma[std::size_t(c)] = gamma[c].toDouble();
        }
    }
    return p;
}

std::optional<optics::ColourEngine> colourEngineOf(const MonitorModel &model,
                                                   const MonitorState &state)
{
    const ColourEngineModel &m = model.colourEngine;
    if (!m.present)
        return std::nullopt;
    auto value = [&](std::uint16_t code) { return valueOf(model, state, code); };
    optics::ColourEngine e;
    e.nativePanel = value(engine_code::kPanelMode) == kNativePanel;
    for (std::size_t c = 0; c < 3; ++c) {
        // Each primary takes two neighbouring codes, x then y: red 0x1055 and 0x1056, green 0x1057
        // and 0x1058, blue 0x1059 and 0x105A. A stored 640 becomes 0.640.
        const auto code = std::uint16_t(engine_code::kPrimaries + 2 * c);
        e.primaries[c] = {value(code) / kThousandths, value(code + 1) / kThousandths};
    }
    e.nativeWhite = value(engine_code::kColourPreset) != kPresetWhiteXY;
    e.white = {value(engine_code::kWhiteX) / kThousandths,
               value(engine_code::kWhiteY) / kThousandths};
    e.luminance = value(engine_code::kLuminance);
    e.black = value(engine_code::kBlack) / kBlackUnit;
    e.curve = toneCurveOf(model, state);
    // These come from the block the engine has loaded, not from the EEPROM, so an EEPROM write has
    // no effect here until the block is loaded again.
    for (int c = 0; c < 3; ++c)
        e.believedNatives[std::size_t(c)] = nativeRow(state.believedNatives, c);
    e.sensorError = m.sensorError;
    e.blackError = m.blackError;
    e.regulated = m.internalSensor;
    return e;
}

// The excess halves with each half-life. With an excess of 0.1 and a half-life of 60000 ms, the
// result is 1.1 at the start and 1 + 0.1 * 0.25 = 1.025 after two minutes. With never set, the
// whole output decays instead of settling at 1: the same two minutes give 1.1 * 0.25 = 0.275. No
// half-life or a negative time means no drift.
double warmUpDrift(const ColourEngineModel::WarmUp &warmUp, std::int64_t sinceUs)
{
    if (warmUp.halfLifeMs <= 0 || sinceUs < 0)
        return 1.0;
    const double halves = double(sinceUs) / 1000.0 / warmUp.halfLifeMs;
    const double left = std::pow(0.5, halves);
    return warmUp.never ? (1.0 + warmUp.excess) * left : 1.0 + warmUp.excess * left;
}

std::optional<std::uint16_t> engineRegister(const MonitorModel &model, const MonitorState &state,
                                            double drift, std::uint16_t code)
{
    const ColourEngineModel &m = model.colourEngine;
    // A duty code of 0 marks a model without that register, so code 0 must not match it.
    const bool duty = m.dutyCode != 0 && code == m.dutyCode;
    if (!m.present || (code != engine_code::kPresentLuminance && !duty))
        return std::nullopt;
    // This has a value, because the test above has already returned for a model without an engine.
    auto engine = colourEngineOf(model, state);
    engine->drift = drift;
    const optics::PanelParameters panel = panelParametersFromJson(model.optical);
    const optics::EngineOperatingPoint op = optics::operatingPoint(*engine, panel);
    if (!duty)
        return std::uint16_t(std::clamp(std::lround(op.sensed), 0L, 0xFFFFL));
    const auto entry = model.vcp.find(code);
    const long maximum = entry != model.vcp.end() ? entry->second.maximum : 0xFFFF;
    // A limited engine reports full duty; the same answer covers a panel without a positive peak,
    // by which the line below would divide.
    if (op.limited || panel.peakLuminance <= 0.0)
        return std::uint16_t(maximum);
    // The duty is the backlight's share of the peak, scaled to the register's maximum: 150 of 300
    // with a maximum of 100 reads 50.
    return std::uint16_t(
        std::clamp(std::lround(op.backlight / panel.peakLuminance * double(maximum)), 0L, maximum));
}

QByteArray factoryBelievedNatives(const MonitorModel &model, const MonitorState &state)
{
    const ColourEngineModel &m = model.colourEngine;
    QByteArray block = state.eeprom.mid(m.nativeBlock, MonitorState::kNativeBlockSize);
    // For other models the EEPROM's block is the answer as it stands. A short block is also
    // returned unchanged, since the loop below writes at fixed places up to its full size.
    if (!m.present || m.natives != ColourEngineModel::Natives::Vcp
        || block.size() != MonitorState::kNativeBlockSize)
        return block;
    // The firmware holds the primaries its codes report, each at the
    // luminance share of the block's row.
    for (int c = 0; c < 3; ++c) {
        const auto code = std::uint16_t(m.nativeCodes + 2 * c);
        const optics::Chromaticity xy {valueOf(model, state, code) / kThousandths,
                                       valueOf(model, state, code + 1) / kThousandths};
        const optics::Tristimulus row = nativeRow(block, c);
        // The row's Y sets the luminance of the primary; a row without a positive Y gets 1, so
        // that the primary does not collapse to zero.
        const optics::Tristimulus t = optics::xyzOf(xy, row.Y > 0.0 ? row.Y : 1.0);
        const double values[3] = {t.X, t.Y, t.Z};
        for (int k = 0; k < 3; ++k) {
            const auto v = std::uint32_t(std::clamp(std::llround(values[k]), 0LL, 0xFFFFFFFFLL));
            // Replaces X, Y and Z in place, lowest byte first, and leaves the row's four marker
            // bytes alone.
            for (int i = 0; i < 4; ++i)
                block[c * kRowSize + kRowMarkerSize + 4 * k + i] = char(v >> (8 * i) & 0xFF);
        }
    }
    return block;
}

void loadBelievedNatives(const MonitorModel &model, MonitorState &state)
{
    const ColourEngineModel &m = model.colourEngine;
    if (!m.present)
        return;
    // Replaced whole before the codes are worked out, so the codes shown and the panel used come
    // from the same data.
    state.believedNatives = state.eeprom.mid(m.nativeBlock, MonitorState::kNativeBlockSize);
    if (m.natives != ColourEngineModel::Natives::Vcp)
        return;
    for (int c = 0; c < 3; ++c) {
        const optics::Tristimulus row = nativeRow(state.believedNatives, c);
        const double sum = row.X + row.Y + row.Z;
        if (sum <= 0.0)
            continue; // a row the firmware cannot read keeps what it had
        const auto code = std::uint16_t(m.nativeCodes + 2 * c);
        // The code gets the chromaticity in thousandths. A row of X 400, Y 200, Z 20 has the sum
        // 620, so x is stored as 645 and y as 323. Written to the state, these values take
        // precedence over the model's.
        state.vcp[code] = std::uint16_t(std::lround(row.X * kThousandths / sum));
        state.vcp[std::uint16_t(code + 1)] = std::uint16_t(std::lround(row.Y * kThousandths / sum));
    }
}

} // namespace lumenvale::sim
