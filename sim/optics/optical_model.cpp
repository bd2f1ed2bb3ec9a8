#include "sim/optics/optical_model.h"

#include "sim/optics/colour_engine.h"
#include "sim/optics/colour_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumenvale::sim::optics {

namespace {

double clamp01(double v)
{
    return std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0);
}

// Linear interpolation in a table of n entries spread over 0..1.
template<typename Entry>
double interpolate(const Entry *entries, int n, double position01)
{
    const double position = clamp01(position01) * (n - 1);
    const int below = std::min(int(position), n - 1);
    const int above = std::min(below + 1, n - 1);
    const double t = position - below;
    return double(entries[below]) * (1.0 - t) + double(entries[above]) * t;
}

} // namespace

double throughRamp(const std::vector<std::uint16_t> &ramp, double drive)
{
    if (ramp.size() < 2)
        return clamp01(drive);
    return interpolate(ramp.data(), int(ramp.size()), drive) / 65535.0;
}

double throughTable(const MonitorLight &monitor, int channel, double value)
{
    const int n = monitor.lutEntries;
    if (!monitor.lutInUse || n < 2 || monitor.lutFullScale <= 0)
        return clamp01(value);
    const std::size_t stride = monitor.lutLayout == LutLayout::ChannelBlocks
        ? std::size_t(kChannelBlockStride)
        : std::size_t(n);
    // A table shorter than its layout says is not applied, as a monitor
    // whose table is not loaded passes the signal through.
    if (2 * stride + std::size_t(n) > monitor.lut.size())
        return clamp01(value);
    const std::size_t base = std::size_t(channel) * stride;
    return clamp01(interpolate(monitor.lut.data() + base, n, value) / monitor.lutFullScale);
}

double panelResponse(double drive, double gamma, double deviation)
{
    const double d = clamp01(drive);
    // The bulge vanishes at both ends and keeps the curve rising for
    // deviations well below gamma.
    return std::pow(d, gamma) * (1.0 + deviation * (1.0 - d));
}

double whiteLuminance(const MonitorLight &monitor)
{
    const PanelParameters &p = monitor.panel;
    const double level = monitor.brightnessMaximum > 0
        ? clamp01(double(monitor.brightness) / monitor.brightnessMaximum)
        : 1.0;
    return p.minimumLuminance + (p.peakLuminance - p.minimumLuminance) * level;
}

Chromaticity nativeWhite(const MonitorLight &monitor)
{
    const PanelParameters &p = monitor.panel;
    const double level = monitor.brightnessMaximum > 0
        ? clamp01(double(monitor.brightness) / monitor.brightnessMaximum)
        : 1.0;
    return {p.white.x + p.whiteShift.x * (1.0 - level), p.white.y + p.whiteShift.y * (1.0 - level)};
}

std::array<double, 3> panelDrive(const MonitorLight &monitor, const std::array<double, 3> &drive)
{
    const double contrast = monitor.contrastMaximum > 0
        ? 1.0 + double(monitor.contrast) / monitor.contrastMaximum - monitor.panel.neutralContrast
        : 1.0;
    std::array<double, 3> out {};
    for (int c = 0; c < 3; ++c) {
        const std::size_t i = std::size_t(c);
        double v = throughRamp(monitor.videoCardRamp[i], drive[i]);
        v = throughTable(monitor, c, v);
        // The gains scale the table's output, in the same domain.
        if (monitor.gainMaximum[i] > 0)
            v *= double(monitor.gain[i]) / monitor.gainMaximum[i];
        out[i] = clamp01(v * contrast);
    }
    return out;
}

Tristimulus emittedLight(const MonitorLight &monitor, const std::array<double, 3> &drive)
{
    const PanelParameters &p = monitor.panel;
    if (monitor.engine) {
        std::array<double, 3> signal {};
        for (std::size_t c = 0; c < 3; ++c)
            signal[c] = throughRamp(monitor.videoCardRamp[c], drive[c]);
        return engineLight(*monitor.engine, p, signal);
    }
    const double luminance = whiteLuminance(monitor);
    const Chromaticity white = nativeWhite(monitor);

    // The columns of the primaries' chromaticities scaled so that full drive
    // of all three gives the white.
    const auto primaries = primariesMatrix({p.red, p.green, p.blue}, white);
    if (!primaries)
        return {};

    // Black is the backlight leaking through a closed panel; the panel adds
    // the rest up to the white.
    const double blackFraction = p.contrastRatio > 0.0 ? 1.0 / p.contrastRatio : 0.0;
    const Tristimulus black = xyzOf(white, luminance * blackFraction);
    const std::array<double, 3> d = panelDrive(monitor, drive);
    Tristimulus out = black;
    for (int c = 0; c < 3; ++c) {
        const std::size_t i = std::size_t(c);
        const double level =
            panelResponse(d[i], p.gamma[i], p.curveDeviation) * luminance * (1.0 - blackFraction);
        out.X += (*primaries)[i] * level;
        out.Y += (*primaries)[3 + i] * level;
        out.Z += (*primaries)[6 + i] * level;
    }
    return out;
}

SeededNoise::SeededNoise(std::uint64_t seed, double relativeSigma)
    : m_engine(seed)
    , m_sigma(relativeSigma)
{ }

double SeededNoise::gaussian()
{
    // Box-Muller on the engine's raw output, so the series does not depend
    // on the standard library's distributions.
    const double scale = 1.0 / 18446744073709551616.0; // 2^-64
    const double u1 = (double(m_engine()) + 1.0) * scale;
    const double u2 = double(m_engine()) * scale;
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

Tristimulus SeededNoise::apply(const Tristimulus &light)
{
    if (m_sigma <= 0.0)
        return light;
    return {light.X * (1.0 + m_sigma * gaussian()), light.Y * (1.0 + m_sigma * gaussian()),
            light.Z * (1.0 + m_sigma * gaussian())};
}

} // namespace lumenvale::sim::optics
