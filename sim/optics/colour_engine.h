#pragma once

// The professional series' own colour engine: from the programmed primaries,
// white, luminance, black and tone curve it drives the panel through the
// primaries it believes the panel has, and sets the backlight until its own
// luminance sensor reads the programmed luminance. The panel's real
// primaries and the sensor's error make the result a little off, as on a
// real monitor, so a calibration has something to correct.

#include "sim/optics/colour_math.h"
#include "sim/optics/optical_model.h"

namespace lumenvale::sim::optics {

// Where the engine runs the panel for its settings.
struct EngineOperatingPoint
{
    // Target linear RGB to panel drive (linear light per channel, 0..1).
    Matrix3 drive {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The backlight's setting as the luminance of the full native white,
    // cd/m2, and what it gives after its drift.
    double backlight = 0.0;
    double emitted = 0.0;
    // The backlight is at its peak and still short of what the engine wants.
    bool limited = false;
    // The light of a black signal.
    Tristimulus black;
    // What the internal sensor reads for a full white, cd/m2.
    double sensed = 0.0;
    // The luminance of a full white and of black, as the light comes out.
    double whiteLuminance = 0.0;
};

EngineOperatingPoint operatingPoint(const ColourEngine &engine, const PanelParameters &panel);

// The tone curve's output, 0..1, for a signal of 0..1 on one channel; the
// DICOM curve spans the black and white luminances given (cd/m2).
double toneCurve(const EngineToneCurve &curve, int channel, double signal, double black,
                 double white);

// The light for a signal of 0..1 per channel as it reaches the monitor.
Tristimulus engineLight(const ColourEngine &engine, const PanelParameters &panel,
                        const std::array<double, 3> &signal);

// The DICOM grayscale standard display function and its inverse: luminance
// (cd/m2) of a just-noticeable-difference index, and the index of a luminance.
double dicomLuminance(double jnd);
double dicomIndex(double luminance);

} // namespace lumenvale::sim::optics
