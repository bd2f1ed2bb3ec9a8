#pragma once

// The result codes these dialogs produce or pass on, of the range -1000 to
// -1037 that the calibration engine, the sensors and the monitor operations
// share; the error box shows their texts.

namespace TargetEditorCode {
// No sensor, or the instrument did not answer.
constexpr int kNoSensor = -1000;
// A curve file holds fewer than 3 values.
constexpr int kCurveFileTooFewPoints = -1030;
// A curve file holds more than 256 values.
constexpr int kCurveFileTooManyPoints = -1031;
// A curve file holds a line that is not a finite number, or its last value
// cannot scale the curve.
constexpr int kCurveFileInvalidData = -1032;
// The values of a curve file do not rise.
constexpr int kCurveFileNotMonotonic = -1033;
// A curve file does not begin at 0 (no text of its own).
constexpr int kCurveFileBadStart = -1034;
} // namespace TargetEditorCode
