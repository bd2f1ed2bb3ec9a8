#pragma once

// Result codes of the sensor operations. The calibration engine and the user
// interface show the same numbers (-1000 also means "no sensor" to them).

namespace SensorCode {
constexpr int kOk = 0;
// An operation the instrument does not offer, or a bad argument.
constexpr int kNotOffered = -1;
// No sensor, or the instrument did not answer.
constexpr int kNoSensor = -1000;
// The instrument reported a failure, its reply was malformed, or no fresh
// reading is there to hand over.
constexpr int kFailed = -1003;
// The measurement selector is not in the position the measurement needs.
constexpr int kSelectorPosition = -1026;
} // namespace SensorCode
