#pragma once

// The light a simulated monitor emits for a drive value, from the state of
// everything between the pixel and the panel: the output's video-card ramp,
// the monitor's internal look-up table when its gamma mode uses it, the RGB
// gains and contrast, the panel's own response per channel, and the
// backlight set by brightness. Written from the physics, with no part of the
// program's colour code, so that a fault there is not mirrored here.
// Deterministic; noise is added only by an explicit SeededNoise.

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace lumenvale::sim::optics {

struct Chromaticity
{
    double x = 0.0;
    double y = 0.0;
};

// CIE 1931 tristimulus values; Y in cd/m2.
struct Tristimulus
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
};

// What a model's panel and backlight do; fixed for a model. The defaults are
// deliberately off any standard: a wide gamut, a native white greener and
// bluer than D65, uneven channel curves.
struct PanelParameters
{
    Chromaticity red {0.6800, 0.3100};
    Chromaticity green {0.2050, 0.7150};
    Chromaticity blue {0.1500, 0.0520};
    // Native white at full backlight.
    Chromaticity white {0.3090, 0.3280};
    // How far the native white moves between full and no backlight.
    Chromaticity whiteShift {0.0040, 0.0060};
    // White luminance at full brightness and at brightness 0, cd/m2.
    double peakLuminance = 350.0;
    double minimumLuminance = 40.0;
    // White to black at any backlight; black has the white's chromaticity.
    double contrastRatio = 1000.0;
    // The panel's power law per channel, and a bulge of its mid-tones
    // (0: a pure power law).
    std::array<double, 3> gamma {2.22, 2.16, 2.29};
    double curveDeviation = 0.015;
    // The contrast control, as a fraction of its maximum, that passes the
    // drive unchanged; each full range above or below scales it by one more
    // or one less.
    double neutralContrast = 0.5;
};

// Where the red, green and blue blocks of the internal table lie.
enum class LutLayout {
    Flat, // one run: channel c from c * entries
    ChannelBlocks, // channel c from c * 0x400
};
constexpr int kChannelBlockStride = 0x400;

// The tone curve the professional series' colour engine gives the signal.
struct EngineToneCurve
{
    enum class Kind { Gamma, Srgb, Lstar, Dicom, Table };
    Kind kind = Kind::Gamma;
    double gamma = 2.2;
    // Table: entries per channel over 0..1, 65535 a full output.
    std::array<std::vector<std::uint16_t>, 3> table;
};

// What the professional series' own colour engine works from: what the host
// programmed, what the firmware believes its panel to be, and how far its
// own luminance sensor and black control are off. The engine turns the
// programmed target into panel drive through the believed primaries, so a
// panel that differs from them shows the target slightly off.
struct ColourEngine
{
    // The native panel is shown: no target, the backlight held open loop.
    bool nativePanel = false;
    // Programmed primaries, white and luminance (cd/m2) and black (cd/m2).
    std::array<Chromaticity, 3> primaries {};
    bool nativeWhite = false; // the believed native white stands for the white
    Chromaticity white {};
    double luminance = 0.0;
    double black = 0.0;
    EngineToneCurve curve;
    // XYZ of the full red, green and blue as the firmware believes them (any
    // common scale).
    std::array<Tristimulus, 3> believedNatives {};
    // The internal luminance sensor reads (1 + sensorError) times the light.
    double sensorError = 0.0;
    // A black level asked for comes out (1 + blackError) times as bright.
    double blackError = 0.0;
    // An internal sensor holds the luminance against the backlight's drift;
    // without one the backlight runs open loop.
    bool regulated = true;
    // The light the backlight gives over what it is set to (warm-up).
    double drift = 1.0;
};

// The light-relevant state of one monitor and the output that feeds it.
struct MonitorLight
{
    // The video-card (CRTC) ramp per channel, 16-bit; empty: identity.
    std::array<std::vector<std::uint16_t>, 3> videoCardRamp;
    // The monitor's internal table as stored, and how to read it.
    std::vector<std::uint16_t> lut;
    LutLayout lutLayout = LutLayout::Flat;
    int lutEntries = 0; // per channel
    int lutFullScale = 65535; // the entry value of full output
    bool lutInUse = false; // the gamma mode takes the table
    std::array<int, 3> gain {100, 100, 100};
    std::array<int, 3> gainMaximum {100, 100, 100};
    int brightness = 100;
    int brightnessMaximum = 100;
    int contrast = 50;
    int contrastMaximum = 100;
    PanelParameters panel;
    // A monitor with its own colour engine: the engine makes the light, and
    // the table, gains, brightness and contrast above play no part.
    std::optional<ColourEngine> engine;
};

// Drive value through a 16-bit ramp (linear between entries), 0..1.
double throughRamp(const std::vector<std::uint16_t> &ramp, double drive);
// A channel's value through the internal table when it is in use, 0..1.
double throughTable(const MonitorLight &monitor, int channel, double value);
// The panel's relative luminance for a drive of 0..1 (0 gives 0, 1 gives 1).
double panelResponse(double drive, double gamma, double deviation);
// White luminance the backlight gives at the monitor's brightness, cd/m2.
double whiteLuminance(const MonitorLight &monitor);
// The native white chromaticity at the monitor's brightness.
Chromaticity nativeWhite(const MonitorLight &monitor);
// The drive reaching the panel for each channel, 0..1.
std::array<double, 3> panelDrive(const MonitorLight &monitor, const std::array<double, 3> &drive);

// The light for a drive of 0..1 per channel (a pixel value over its maximum).
Tristimulus emittedLight(const MonitorLight &monitor, const std::array<double, 3> &drive);

// Multiplicative Gaussian noise with a fixed seed: the same seed gives the
// same series on every run.
class SeededNoise
{
public:
    SeededNoise(std::uint64_t seed, double relativeSigma);
    Tristimulus apply(const Tristimulus &light);

private:
    double gaussian();

    std::mt19937_64 m_engine;
    double m_sigma;
};

} // namespace lumenvale::sim::optics
