#pragma once

// Builders that fill a curve with a tone response: relative luminance y (0..1)
// that the calibrated display is to give for an input level x (0..1).

class CColorValue;
class CTargetValue;
class CSpline;

// Points of every curve built here.
inline constexpr int kToneCurvePoints = 256;

// The curve a calibration target asks for; the measurements are read only for the
// DICOM and BT.1886 curves and must then be given. Returns 0.
[[nodiscard]] int CreateTargetSpline(const CColorValue *measurements, CTargetValue *target,
                                     CSpline *curve);
// 0, or -1 with the curve untouched when black is not below white or white is 0.
[[nodiscard]] int CreateBT1886CurveSpline(CSpline *curve, double blackLuminance,
                                          double whiteLuminance);
[[nodiscard]] int CreateLStarCurveSpline(CSpline *curve);
[[nodiscard]] int CreateHDTV_SMPTE240M_CurveSpline(CSpline *curve);
[[nodiscard]] int CreateNTSC_SMPTE170M_CurveSpline(CSpline *curve);
[[nodiscard]] int CreatesRGBCurveSpline(CSpline *curve);
