#pragma once

// Luminance is held in cd/m2 everywhere and converted to the user's chosen
// units (cd/m2 or foot-lamberts) only for display and entry.

#include <QString>

// cd/m2 per foot-lambert.
inline constexpr double kCandelasPerFootLambert = 3.426;

// True when the settings exist and ask for foot-lamberts.
bool IsFootLambertsUnits();
double UIUnitsToCandelas(double value);
double CandelasToUIUnits(double candelas);
// "fL" or "cd/m2", translated.
QString UILuminanceUnitsText();
// The luminance in interface units, locale-aware, in fixed point with
// max(0, 1 - floor(log10 v)) decimals (0 for v <= 0), raised to minDecimals when
// that is larger; with units, followed by a blank and the unit text.
QString CandelasToDisplayText(double candelas, int minDecimals, bool withUnits);
