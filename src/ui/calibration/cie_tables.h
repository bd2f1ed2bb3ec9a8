#pragma once

// The chromaticity data the diagram draws: the spectral locus of the CIE 1931
// 2-degree standard observer and the published gamuts of common standards.

// One point of the spectral locus.
struct SpectralLocusPoint
{
    int wavelength; // nm
    double x;
    double y;
};

// 380 nm to 700 nm in 5 nm steps, chromaticities to four decimals.
inline constexpr int kSpectralLocusPoints = 65;
extern const SpectralLocusPoint cie_w_xy[kSpectralLocusPoints];

// Reference gamuts: red x, y; green x, y; blue x, y; white x, y.
extern const double sRGB[8];
extern const double AdobeRGB[8];
extern const double NTSC[8];
extern const double SMPTE_C[8];
extern const double HDTV[8];
extern const double DigitalCinema[8];
extern const double BT2020[8];
