#pragma once

// Result codes of the colour maths (curve builders, transforms, accuracy figures).

namespace ColourCode {
constexpr int kOk = 0;
// Bad or missing input, or a matrix that cannot be inverted.
constexpr int kFailed = -1;
// Colour tracking asked for a target with the display's native tone curve.
constexpr int kNativeToneCurve = -3;
} // namespace ColourCode
