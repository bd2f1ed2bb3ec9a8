#pragma once

// Result codes of the calibration engine, the sensors and the monitor
// operations: one range, -1000 to -1037, shared by every layer and shown to
// the user by the error table of the message boxes. Numbers without a name
// here are not produced by this program; the error table shows them as
// unknown errors.

namespace CalibrationCode {
// No sensor, or the instrument did not answer.
constexpr int kNoSensor = -1000;
// No supported monitor, or no monitor object for the display.
constexpr int kNoMonitor = -1001;
// The sensor reported a failure or its reply was malformed.
constexpr int kSensorCommunication = -1003;
// A reading failed the plausibility test (too dark, out of gamut).
constexpr int kInvalidMeasurement = -1004;
// The user (or an abort request) ended the job.
constexpr int kCancelled = -1005;
// The sensor's zero calibration failed.
constexpr int kZeroCalibrationFailed = -1008;
// The white point could not be reached.
constexpr int kWhitePointAdjustmentFailed = -1011;
// The luminance adjustment did not converge.
constexpr int kLuminanceAdjustmentFailed = -1012;
// The ICC profile could not be saved.
constexpr int kProfileSaveFailed = -1013;
// The measured curves could not be turned into correction tables.
constexpr int kCorrectionCurvesFailed = -1014;
// The ICC profile could not be created.
constexpr int kProfileCreationFailed = -1015;
// The ICC profile could not be attached to the display.
constexpr int kProfileAssociationFailed = -1017;
// The measured response curves needed for a model's tables are not valid.
constexpr int kResponseCurvesInvalid = -1019;
// An existing, different profile file of that name cannot be replaced.
constexpr int kProfileFileInUse = -1020;
// The monitor refused a write, or a control did not settle in its step limit.
constexpr int kMonitorRefused = -1023;
// Restoring the monitor's stored settings failed.
constexpr int kRestoreFailed = -1025;
// The sensor's measurement selector is in the wrong position.
constexpr int kSelectorPosition = -1026;
// The monitor answers that it does not support the code.
constexpr int kNotSupportedByMonitor = -1027;
// The luminance did not settle during an internal recalibration.
constexpr int kLuminanceUnsettled = -1029;
// A curve file holds fewer points than a curve needs.
constexpr int kCurveFileTooFewPoints = -1030;
// A curve file holds more than 256 points.
constexpr int kCurveFileTooManyPoints = -1031;
// A curve file holds a value that is not a number in range.
constexpr int kCurveFileInvalidData = -1032;
// The points of a curve file do not rise.
constexpr int kCurveFileNotMonotonic = -1033;
// A curve file does not begin at 0.
constexpr int kCurveFileBadStart = -1034;
// The sensor's definition files are missing.
constexpr int kSensorDefinitionFilesMissing = -1035;
// The video level reaching the display is limited (a TV range signal).
constexpr int kVideoLevelOutOfRange = -1036;
// The monitor did not answer over the video cable, and answers over USB when
// a cable is connected.
constexpr int kConnectUsbCable = -1037;
} // namespace CalibrationCode
