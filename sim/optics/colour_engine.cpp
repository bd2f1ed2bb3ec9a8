#include "sim/optics/colour_engine.h"

#include <algorithm>
#include <cmath>

namespace lumenvale::sim::optics {

namespace {

constexpr Matrix3 kIdentity {1, 0, 0, 0, 1, 0, 0, 0, 1};
// The DICOM function holds between these luminances.
constexpr double kDicomLowest = 0.05;
constexpr double kDicomHighest = 4000.0;

double clamp01(double v)
{
    return std::clamp(std::isfinite(v) ? v : 0.0, 0.0, 1.0);
}

Vector3 clamp01(const Vector3 &v)
{
    return {clamp01(v[0]), clamp01(v[1]), clamp01(v[2])};
}

// The panel as it is: its primaries scaled to its native white at unit luminance.
Matrix3 truePanel(const PanelParameters &p)
{
    return primariesMatrix({p.red, p.green, p.blue}, p.white).value_or(kIdentity);
}

// The panel as the firmware believes it, scaled to a white of unit luminance.
std::optional<Matrix3> believedPanel(const ColourEngine &e)
{
    Matrix3 m {};
    double whiteY = 0.0;
    for (std::size_t c = 0; c < 3; ++c) {
        const Tristimulus &t = e.believedNatives[c];
        m[c] = t.X;
        m[3 + c] = t.Y;
        m[6 + c] = t.Z;
        whiteY += t.Y;
    }
    if (!(whiteY > 0.0) || !inverse(m))
        return std::nullopt;
    for (double &v : m)
        v /= whiteY;
    return m;
}

Chromaticity believedWhite(const Matrix3 &believed)
{
    const Vector3 w = apply(believed, {1, 1, 1});
    return chromaticityOf({w[0], w[1], w[2]});
}

double luminanceOf(const Matrix3 &panel, const Vector3 &drive)
{
    return apply(panel, drive)[1];
}

// Target linear RGB to panel drive: the programmed primaries and white
// through the believed panel, scaled so that white drives no channel past
// its full.
Matrix3 driveMatrix(const ColourEngine &e)
{
    const auto believed = believedPanel(e);
    if (!believed)
        return kIdentity;
    const Chromaticity white = e.nativeWhite ? believedWhite(*believed) : e.white;
    const auto target = primariesMatrix(e.primaries, white);
    const auto toPanel = inverse(*believed);
    if (!target || !toPanel)
        return kIdentity;
    Matrix3 m = multiply(*toPanel, *target);
    const Vector3 w = apply(m, {1, 1, 1});
    const double largest = std::max({w[0], w[1], w[2]});
    if (!(largest > 0.0))
        return kIdentity;
    for (double &v : m)
        v /= largest;
    return m;
}

Chromaticity targetWhite(const ColourEngine &e)
{
    if (!e.nativeWhite)
        return e.white;
    const auto believed = believedPanel(e);
    return believed ? believedWhite(*believed) : Chromaticity {};
}

double srgbDecode(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double lstarDecode(double v)
{
    const double l = 100.0 * v;
    return l > 8.0 ? std::pow((l + 16.0) / 116.0, 3.0) : l / 903.3;
}

double interpolateTable(const std::vector<std::uint16_t> &table, double v)
{
    const int n = int(table.size());
    if (n < 2)
        return v;
    const double position = clamp01(v) * (n - 1);
    const int below = std::min(int(position), n - 1);
    const int above = std::min(below + 1, n - 1);
    const double t = position - below;
    return (table[std::size_t(below)] * (1.0 - t) + table[std::size_t(above)] * t) / 65535.0;
}

} // namespace

double dicomLuminance(double jnd)
{
    const double j = std::log(std::clamp(jnd, 1.0, 1023.0));
    const double a = -1.3011877, b = -2.5840191e-2, c = 8.0242636e-2, d = -1.0320229e-1,
                 e = 1.3646699e-1, f = 2.8745620e-2, g = -2.5468404e-2, h = -3.1978977e-3,
                 k = 1.2992634e-4, m = 1.3635334e-3;
    const double numerator = a + c * j + e * j * j + g * j * j * j + m * j * j * j * j;
    const double denominator =
        1 + b * j + d * j * j + f * j * j * j + h * j * j * j * j + k * j * j * j * j * j;
    return std::pow(10.0, numerator / denominator);
}

double dicomIndex(double luminance)
{
    const double x = std::log10(std::clamp(luminance, kDicomLowest, kDicomHighest));
    const double coefficients[] = {71.498068,  94.593053,   41.912053,  9.8247004,   0.28175407,
                                   -1.1878455, -0.18014349, 0.14710899, -0.017046845};
    double sum = 0.0;
    double power = 1.0;
    for (double coefficient : coefficients) {
        sum += coefficient * power;
        power *= x;
    }
    return sum;
}

double toneCurve(const EngineToneCurve &curve, int channel, double signal, double black,
                 double white)
{
    const double v = clamp01(signal);
    switch (curve.kind) {
    case EngineToneCurve::Kind::Gamma:
        return std::pow(v, curve.gamma > 0.0 ? curve.gamma : 2.2);
    case EngineToneCurve::Kind::Srgb:
        return srgbDecode(v);
    case EngineToneCurve::Kind::Lstar:
        return lstarDecode(v);
    case EngineToneCurve::Kind::Dicom: {
        // Equal steps of the signal are equal steps of perceived contrast
        // between the display's black and white.
        const double low = std::max(black, kDicomLowest);
        const double high = std::max(white, low * 1.01);
        const double jLow = dicomIndex(low);
        const double jHigh = dicomIndex(high);
        const double l = dicomLuminance(jLow + v * (jHigh - jLow));
        return clamp01((l - low) / (high - low));
    }
    case EngineToneCurve::Kind::Table:
        return clamp01(interpolateTable(curve.table[std::size_t(std::clamp(channel, 0, 2))], v));
    }
    return v;
}

EngineOperatingPoint operatingPoint(const ColourEngine &e, const PanelParameters &p)
{
    EngineOperatingPoint op;
    const Matrix3 panel = truePanel(p);
    const double leak = p.contrastRatio > 0.0 ? 1.0 / p.contrastRatio : 0.0;
    const double reads = 1.0 + e.sensorError;
    const double drift = e.drift > 0.0 ? e.drift : 1.0;
    const double wanted = reads > 0.0 ? std::max(e.luminance, 0.0) / reads : 0.0;

    if (e.nativePanel) {
        // The native panel with the backlight at the luminance setting as the
        // sensor saw it when the engine let go; from then on it drifts.
        op.backlight = std::min(p.peakLuminance, wanted / (1.0 + leak));
        op.limited = wanted / (1.0 + leak) > p.peakLuminance;
        op.emitted = op.backlight * drift;
        op.black = xyzOf(p.white, op.emitted * leak);
        op.whiteLuminance = op.emitted * (1.0 + leak);
        op.sensed = reads * op.whiteLuminance;
        return op;
    }

    op.drive = driveMatrix(e);
    // Panel white per unit of backlight, and the black the engine asks for.
    const double white = luminanceOf(panel, clamp01(apply(op.drive, {1, 1, 1})));
    const double blackAsked = std::max(e.black, 0.0) * (1.0 + e.blackError);
    // The light wanted for the sensor to read the programmed luminance: the
    // panel's white over its own black, or over the black asked for when
    // that is brighter.
    double light = white + leak > 0.0 ? wanted / (white + leak) : 0.0;
    if (light * leak < blackAsked)
        light = white > 0.0 ? std::max(wanted - blackAsked, 0.0) / white : 0.0;
    // An internal sensor makes up for the drift; an open loop does not.
    op.backlight = e.regulated ? light / drift : light;
    if (op.backlight > p.peakLuminance) {
        op.backlight = p.peakLuminance;
        op.limited = true;
    }
    op.emitted = op.backlight * drift;
    const double leaked = op.emitted * leak;
    op.black = blackAsked > leaked ? xyzOf(targetWhite(e), blackAsked) : xyzOf(p.white, leaked);
    op.whiteLuminance = op.emitted * white + op.black.Y;
    op.sensed = reads * op.whiteLuminance;
    return op;
}

Tristimulus engineLight(const ColourEngine &e, const PanelParameters &p,
                        const std::array<double, 3> &signal)
{
    const EngineOperatingPoint op = operatingPoint(e, p);
    const Matrix3 panel = truePanel(p);
    Vector3 drive {};
    if (e.nativePanel) {
        for (std::size_t c = 0; c < 3; ++c)
            drive[c] = panelResponse(signal[c], p.gamma[c], p.curveDeviation);
    } else {
        Vector3 linear {};
        for (std::size_t c = 0; c < 3; ++c)
            linear[c] = toneCurve(e.curve, int(c), signal[c], op.black.Y, op.whiteLuminance);
        drive = clamp01(apply(op.drive, linear));
    }
    const Vector3 light = apply(panel, drive);
    return {op.black.X + op.emitted * light[0], op.black.Y + op.emitted * light[1],
            op.black.Z + op.emitted * light[2]};
}

} // namespace lumenvale::sim::optics
