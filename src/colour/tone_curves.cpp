/*
 * Fills a 256-point spline with the luminance a display should give for each input level.
 * CreateTargetSpline picks the curve from the target's gamma type, and for DICOM and BT.1886 it
 * works from the black and white that blackAndWhite settles on. The preset functions share
 * buildPreset, which samples an encoding formula with its axes swapped. Points are written only
 * after startCurve has set the spline up, and buildDicom leaves marking the curve valid to
 * CreateTargetSpline.
 */
#include "colour/tone_curves.h"

#include "colour/color_value.h"
#include "colour/colour_codes.h"
#include "colour/dicom.h"
#include "colour/spline.h"
#include "colour/target_value.h"

#include <algorithm>
#include <cmath>

namespace {

// Dividing an index by this, not by the point count, puts the last point exactly on 1: 255 / 255.
constexpr int kLastPoint = kToneCurvePoints - 1;
constexpr int kDicomLevels = kLastPoint;
constexpr int kDicomFullScale = 65535;

// Black and white (cd/m2) of the DICOM curve when nothing usable was measured.
constexpr double kFallbackBlack = 0.5;
constexpr double kFallbackWhite = 200.0;

constexpr double kBt1886Gamma = 2.4;
constexpr double kBt1886InverseGamma = 0.4166666666666667;

void startCurve(CSpline *curve)
{
    curve->InitSpline(SplineCatmullRom, kToneCurvePoints, 0.0, 1.0);
}

// Black and white luminance for the DICOM and BT.1886 curves: the corrected
// measurements, else the uncorrected grey series, else fixed values.
void blackAndWhite(const CColorValue *m, const CTargetValue *t, double &black, double &white)
{
    bool measured = false;
    if (m && m->correctedBlack.Y > 0.0 && m->correctedWhite.Y > 0.0) {
        white = m->correctedWhite.Y;
        black = m->correctedBlack.Y;
        measured = true;
    } else if (m && m->uncorrectedGreySeries.size() >= 2
               && m->uncorrectedGreySeries.last().Y > 0.0) {
        white = m->uncorrectedGreySeries.last().Y;
        // Only the white was tested, so the black taken here may be 0.
        black = m->uncorrectedBlack.Y;
        measured = true;
    } else {
        black = kFallbackBlack;
        white = kFallbackWhite;
    }
    // The target's contrast ratio can raise a measured black but not lower it: white 200 with
    // ratio 1000 gives 0.2, so a black of 0.05 becomes 0.2 while 0.5 stays. The fallback pair
    // skips this.
    if (measured && t->contrastRatio != 0)
        black = std::max(white / t->contrastRatio, black);
}

void buildDicom(const CColorValue *m, const CTargetValue *t, CSpline *curve)
{
    double black;
    double white;
    blackAndWhite(m, t, black, white);
    if (t->useDicomScaleFactor) {
        black *= t->dicomScaleFactor;
        white *= t->dicomScaleFactor;
    }
    startCurve(curve);
    const CDICOMCalc dicom(float(black), float(white), kDicomLevels);
    // Only y is written, so the x positions stay as startCurve set them.
    for (int i = 0; i < kToneCurvePoints; ++i)
        curve->SetY(i, double(dicom.GetLutIndex(i, kDicomFullScale)) / kDicomFullScale);
}

// Fills the 256 points evenly spaced in luminance t with x = encode(t).
template<typename Encode>
void buildPreset(CSpline *curve, Encode encode)
{
    startCurve(curve);
    for (int i = 0; i < kToneCurvePoints; ++i) {
        // t is the output luminance and becomes y, so the encoding formula serves without being
        // inverted and the points lie unevenly in x. For sRGB, point 1 has t = 1/255, about
        // 0.0039, and lands near x = 0.050.
        const double t = double(i) / kLastPoint;
        curve->SetXY(i, encode(t), t);
    }
    curve->setValid(true);
}

} // namespace

int CreateTargetSpline(const CColorValue *measurements, CTargetValue *target, CSpline *curve)
{
    switch (target->gammaType) {
    case CTargetValue::GammaValue:
        startCurve(curve);
        curve->SetSplineGamma(target->gamma);
        break;
    case CTargetValue::GammaDICOM:
        buildDicom(measurements, target, curve);
        break;
    case CTargetValue::GammaCustom:
        *curve = target->customCurve;
        break;
    case CTargetValue::GammaBT1886: {
        double black;
        double white;
        blackAndWhite(measurements, target, black, white);
        // A black at or above white leaves the curve as it was.
        (void)CreateBT1886CurveSpline(curve, black, white);
        break;
    }
    default:
        startCurve(curve);
        curve->SetSplineGamma(1.0);
        break;
    }
    curve->setValid(true);
    return ColourCode::kOk;
}

int CreateBT1886CurveSpline(CSpline *curve, double blackLuminance, double whiteLuminance)
{
    // A negative black has no root; NaN fails every comparison and is refused too.
    if (!(blackLuminance < whiteLuminance) || whiteLuminance == 0.0 || !(blackLuminance >= 0.0))
        return ColourCode::kFailed;
    // With black 0, b is 0 and a equals white, which leaves a plain 2.4 power curve; a higher
    // black makes b positive and lifts the dark end.
    const double whiteRoot = std::pow(whiteLuminance, kBt1886InverseGamma);
    const double blackRoot = std::pow(blackLuminance, kBt1886InverseGamma);
    const double a = std::pow(whiteRoot - blackRoot, kBt1886Gamma);
    const double b = blackRoot / (whiteRoot - blackRoot);
    auto luminance = [a, b](double x) { return a * std::pow(std::max(x + b, 0.0), kBt1886Gamma); };
    // These come out as black and white again, up to rounding. Normalising with the computed
    // values makes the curve start at exactly 0 and end at exactly 1.
    const double l0 = luminance(0.0);
    const double l1 = luminance(1.0);

    startCurve(curve);
    for (int i = 0; i < kToneCurvePoints; ++i) {
        const double x = double(i) / kLastPoint;
        curve->SetXY(i, x, (luminance(x) - l0) / (l1 - l0));
    }
    curve->setValid(true);
    return ColourCode::kOk;
}

int CreateLStarCurveSpline(CSpline *curve)
{
    // kappa as the stored curves were made, not 24389/27.
    constexpr double kKappa = 903.296;
    constexpr double kThreshold = 0.0088564517;
    buildPreset(curve, [](double t) {
        // The linear branch covers points 0 to 2, where a cube root would be too steep: 2/255 is
        // 0.0078, 3/255 is 0.0118.
        const double f = t > kThreshold ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
        return (116.0 * f - 16.0) / 100.0;
    });
    return ColourCode::kOk;
}

int CreateHDTV_SMPTE240M_CurveSpline(CSpline *curve)
{
    buildPreset(
        curve, [](double t) { return t > 0.0228 ? 1.1115 * std::pow(t, 0.45) - 0.1115 : 4.0 * t; });
    return ColourCode::kOk;
}

int CreateNTSC_SMPTE170M_CurveSpline(CSpline *curve)
{
    buildPreset(curve,
                [](double t) { return t > 0.018 ? 1.099 * std::pow(t, 0.45) - 0.099 : 4.5 * t; });
    return ColourCode::kOk;
}

int CreatesRGBCurveSpline(CSpline *curve)
{
    // The threshold the stored curves use, not 0.0031308.
    constexpr double kThreshold = 0.00304;
    buildPreset(curve, [](double t) {
        return t > kThreshold ? 1.055 * std::pow(t, 1.0 / 2.4) - 0.055 : 12.92 * t;
    });
    return ColourCode::kOk;
}
