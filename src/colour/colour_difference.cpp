/*
 * Measures how far a display's corrected readings lie from their target, as colour differences in
 * Lab and as contrast steps on the DICOM greyscale. On the Lab side, readings and targets are
 * converted against one reference white and compared by the delta E formulas;
 * CalculateAvgMaxValues then condenses a list of such results. The DICOM functions use luminance
 * alone and convert each grey step to a JND index through CDICOMCalc. The functions that take
 * measurements report through ColourCode values and write their figures to the caller's storage.
 * The matrix helpers pass straight on to CBradford.
 */
#include "colour/colour_difference.h"

#include "colour/bradford.h"
#include "colour/color_value.h"
#include "colour/colour_codes.h"
#include "colour/dicom.h"
#include "colour/spline.h"
#include "colour/target_value.h"
#include "colour/tone_curves.h"
#include "colour/xyz_rgb_transform.h"

#include <cmath>

namespace {

// The figures users compare with older reports were made with this value.
constexpr double kPi = 3.141592;

// Below this ratio Lab uses a straight line instead of the cube root. The two pieces of L meet
// there: 903.3 * 0.008856 and 116 * cbrt(0.008856) - 16 both give about 8.
constexpr double kLabEpsilon = 0.008856;
constexpr double kLabKappa = 903.3;
constexpr double kLabSlope = 7.787;
// 25 to the seventh power. In the CIEDE2000 terms a chroma of 25 makes c7 / (c7 + this) exactly
// one half.
constexpr double kPow25To7 = 6103515625.0;
constexpr int kDicomFullRange = 255;
// Not a value the target editor sets, but one a stored target may hold; it counts
// as the maximum luminance.
constexpr int kIntensityLegacyMaximum = 2;

double square(double v)
{
    return v * v;
}

double chroma(const LabColor &c)
{
    return std::sqrt(c.a * c.a + c.b * c.b);
}

// Hue angle in degrees, 0..360.
double hueDegrees(double b, double a)
{
    // atan2 returns negative angles for negative b, so a = 0, b = -5 comes out near -90 and is
    // turned into 270.
    double h = CColorCalcUtils::radians2degrees(std::atan2(b, a));
    if (h < 0.0)
        h += 360.0;
    return h;
}

double cosDegrees(double degrees)
{
    return std::cos(CColorCalcUtils::degrees2radians(degrees));
}

double sinDegrees(double degrees)
{
    return std::sin(CColorCalcUtils::degrees2radians(degrees));
}

// XYZ of the target white for a column vector of primaries' chromaticities.
bool primariesMatrix(const _CIExy primaries[3], _CIExy white, double t[9])
{
    // Each column is one primary's x, y and z, with z = 1 - x - y. That fixes its XYZ except for a
    // scale factor, which s supplies further down.
    double p[9];
    for (int c = 0; c < 3; ++c) {
        p[c] = primaries[c].x;
        p[3 + c] = primaries[c].y;
        p[6 + c] = 1.0 - primaries[c].x - primaries[c].y;
    }
    if (white.y == 0.0)
        return false;
    // The white's XYZ at Y = 1: x = 0.3127 and y = 0.3290 give about (0.9505, 1, 1.0891).
    const double w[3] = {white.x / white.y, 1.0, (1.0 - white.x - white.y) / white.y};
    double inverse[9];
    // Primaries that lie on one line, or two that coincide, enclose no gamut and have no inverse;
    // t is then left unwritten.
    if (!CColorCalcUtils::inverse(p, inverse))
        return false;
    double s[3];
    // With s chosen this way the columns of t add up to w, so an equal drive v on all three
    // channels gives v times the white.
    CColorCalcUtils::vect_mult(inverse, w, s);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t[3 * r + c] = p[3 * r + c] * s[c];
    return true;
}

} // namespace

double CColorCalcUtils::degrees2radians(double degrees)
{
    // Uses the same kPi as radians2degrees, so an angle converted there and back keeps its value
    // apart from rounding.
    return degrees * kPi / 180.0;
}

double CColorCalcUtils::radians2degrees(double radians)
{
    return radians * 180.0 / kPi;
}

double CColorCalcUtils::f(double t)
{
    // The line meets the cube root at the threshold, where both give about 0.2069, so a and b do
    // not jump in dark colours.
    return t > kLabEpsilon ? std::cbrt(t) : kLabSlope * t + 16.0 / 116.0;
}

LabColor CColorCalcUtils::XYZ2LabReference(CCIEXYZ colour, CCIEXYZ referenceWhite) const
{
    // No component of the reference white may be 0, since each one is a divisor. A colour equal to
    // the reference gives L = 100 and a = b = 0.
    const double xr = colour.X / referenceWhite.X;
    const double yr = colour.Y / referenceWhite.Y;
    const double zr = colour.Z / referenceWhite.Z;
    LabColor lab;
    lab.L = yr >= kLabEpsilon ? 116.0 * std::cbrt(yr) - 16.0 : kLabKappa * yr;
    lab.a = 500.0 * (f(xr) - f(yr));
    lab.b = 200.0 * (f(yr) - f(zr));
    return lab;
}

double CColorCalcUtils::CalculateLabDeltaEab(LabColor a, LabColor b) const
{
    return std::sqrt(square(b.L - a.L) + square(b.a - a.a) + square(b.b - a.b));
}

double CColorCalcUtils::CalculateLabDeltaE94(LabColor reference, LabColor sample) const
{
    const double dL = sample.L - reference.L;
    const double da = sample.a - reference.a;
    const double db = sample.b - reference.b;
    // The weights below use the chroma of the reference alone, so swapping the two arguments can
    // change the result.
    const double c1 = chroma(reference);
    const double dC = c1 - chroma(sample);
    // What is left of the a, b distance once the chroma part is taken out is the hue part. For (3,
    // 4) against (0, 5) both chromas are 5, so all of 9 + 1 = 10 is hue. Rounding can push the
    // rest just below 0 when the hues agree, hence the test before the root.
    const double dH2 = da * da + db * db - dC * dC;
    const double dH = dH2 > 0.0 ? std::sqrt(dH2) : 0.0;
    const double sum = dL * dL + square(dC / (1.0 + 0.045 * c1)) + square(dH / (1.0 + 0.015 * c1));
    return sum > 0.0 ? std::sqrt(sum) : 0.0;
}

double CColorCalcUtils::CalculateLabDeltaE2000(LabColor reference, LabColor sample) const
{
    const double cBar = (chroma(reference) + chroma(sample)) / 2.0;
    const double cBar7 = std::pow(cBar, 7.0);
    // g is close to 0.5 for near-neutral colours and close to 0 for strong ones, so the a axis is
    // stretched by up to half near grey. Chroma and hue are worked out again from the stretched
    // values.
    const double g = 0.5 * (1.0 - std::sqrt(cBar7 / (cBar7 + kPow25To7)));
    const double a1 = (1.0 + g) * reference.a;
    const double a2 = (1.0 + g) * sample.a;
    const double c1 = std::sqrt(a1 * a1 + reference.b * reference.b);
    const double c2 = std::sqrt(a2 * a2 + sample.b * sample.b);
    const double h1 = hueDegrees(reference.b, a1);
    const double h2 = hueDegrees(sample.b, a2);

    const double dL = sample.L - reference.L;
    const double dC = c2 - c1;
    const double cProduct = c1 * c2;
    double dh = 0.0;
    // A neutral colour has no meaningful hue, so the hue difference stays 0 if either chroma is 0.
    if (cProduct != 0.0) {
        // Takes the short way round the circle: hues 350 and 10 differ by -340, which becomes 20.
        dh = h2 - h1;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(cProduct) * sinDegrees(dh / 2.0);

    const double lBar = (reference.L + sample.L) / 2.0;
    const double cBarPrime = (c1 + c2) / 2.0;
    double hBar = h1 + h2;
    // The mean hue also has to follow the short way round. For 350 and 10 the plain mean would be
    // 180, on the opposite side; here the sum of 360 takes the last branch and gives 0. With a
    // neutral colour the sum is kept undivided.
    if (cProduct != 0.0) {
        if (std::fabs(h1 - h2) <= 180.0)
            hBar = (h1 + h2) / 2.0;
        else if (h1 + h2 < 360.0)
            hBar = (h1 + h2 + 360.0) / 2.0;
        else
            hBar = (h1 + h2 - 360.0) / 2.0;
    }

    const double t = 1.0 - 0.17 * cosDegrees(hBar - 30.0) + 0.24 * cosDegrees(2.0 * hBar)
        + 0.32 * cosDegrees(3.0 * hBar + 6.0) - 0.20 * cosDegrees(4.0 * hBar - 63.0);
    // The rotation term matters around hue 275, in the blues: dTheta is 30 there and has dropped
    // to about 11 at 25 degrees to either side.
    const double dTheta = 30.0 * std::exp(-square((hBar - 275.0) / 25.0));
    const double cBarPrime7 = std::pow(cBarPrime, 7.0);
    const double rC = 2.0 * std::sqrt(cBarPrime7 / (cBarPrime7 + kPow25To7));
    const double sL = 1.0 + 0.015 * square(lBar - 50.0) / std::sqrt(20.0 + square(lBar - 50.0));
    const double sC = 1.0 + 0.045 * cBarPrime;
    const double sH = 1.0 + 0.015 * cBarPrime * t;
    const double rT = -sinDegrees(2.0 * dTheta) * rC;

    const double termL = dL / sL;
    const double termC = dC / sC;
    const double termH = dH / sH;
    // The last product can be negative, so the sum is tested before the root is taken. Identical
    // colours give 0.
    const double sum = termL * termL + termC * termC + termH * termH + rT * termC * termH;
    return sum > 0.0 ? std::sqrt(sum) : 0.0;
}

int CColorCalcUtils::CalculateWhitePointDeltaE(const CColorValue *measurements,
                                               CTargetValue *target, double *deltaE) const
{
    if (!measurements || !target || !deltaE)
        return ColourCode::kFailed;
    const CCIEXYZ white = measurements->correctedWhite;
    // Written as a negated comparison so that a NaN luminance fails as well.
    if (!(white.Y > 0.0))
        return ColourCode::kFailed;

    // For a target of maximum luminance the display's own white level is the goal, so its
    // brightness does not count as an error.
    double luminance = white.Y;
    if (target->intensityType != CTargetValue::IntensityMaximum
        && target->intensityType != kIntensityLegacyMaximum) {
        luminance = target->luminance;
        if (!(luminance > 0.0))
            return ColourCode::kFailed;
    }

    // With a native white point the reading is its own reference and the result is 0. Otherwise
    // the reference has the target's chromaticity at the luminance chosen above.
    CCIEXYZ reference = white;
    if (!target->whitePoint.isNative())
        reference =
            luminance * CCIEYxy(1.0, target->whitePoint.x(), target->whitePoint.y()).GetCIEXYZ();
    // Lab divides by each component of the reference; a white point without a
    // chromaticity (a kelvin value outside the locus) has none to offer.
    if (!(reference.X > 0.0 && reference.Z > 0.0))
        return ColourCode::kFailed;

    *deltaE = CalculateLabDeltaE94(XYZ2LabReference(reference, reference),
                                   XYZ2LabReference(white, reference));
    return ColourCode::kOk;
}

int CColorCalcUtils::CalculateAllDeltaEResults(const CColorValue *measurements,
                                               CTargetValue *target, QList<delta_e_point> &results,
                                               double minimumLuminance) const
{
    results.clear();
    if (!measurements || !target)
        return ColourCode::kFailed;
    const QList<CCIEXYZ> &grey = measurements->correctedGreySeries;
    const qsizetype n = grey.size();
    if (n == 0)
        return ColourCode::kFailed;
    // Checked before the number of readings, so a native target reports its own code even when
    // there is a single reading.
    if (target->gammaType == CTargetValue::GammaNative)
        return ColourCode::kNativeToneCurve;
    // One reading has no position on the tone curve (i / (n - 1)).
    if (n < 2)
        return ColourCode::kFailed;

    // The series runs from dark to bright, so its last step stands for the display's white.
    const _CIExy white =
        target->whitePoint.isNative() ? grey.last().GetCIExy() : target->whitePoint.xy();

    _CIExy primaries[3];
    const int gamut = target->colorGamutType;
    if (gamut == CTargetValue::ColorGamutNative) {
        primaries[0] = measurements->correctedRed.GetCIExy();
        primaries[1] = measurements->correctedGreen.GetCIExy();
        primaries[2] = measurements->correctedBlue.GetCIExy();
    } else if (gamut >= CTargetValue::ColorGamutSRGB && gamut <= CTargetValue::ColorGamutCRT) {
        // A row lists x and y for red, green and blue in turn: c = 1 reads entries 2 and 3.
        const double *row = presets_gamuts[gamut - 1];
        for (int c = 0; c < 3; ++c)
            primaries[c] = {row[2 * c], row[2 * c + 1]};
    } else if (gamut == CTargetValue::ColorGamutCustom) {
        primaries[0] = {target->customRed.x, target->customRed.y};
        primaries[1] = {target->customGreen.x, target->customGreen.y};
        primaries[2] = {target->customBlue.x, target->customBlue.y};
    } else {
        return ColourCode::kFailed;
    }

    const double whiteLuminance =
        target->intensityType == CTargetValue::IntensityMaximum ? grey.last().Y : target->luminance;
    // This value is a divisor for the black fraction and scales the reference white, so zero,
    // infinity and NaN are turned away here.
    if (whiteLuminance == 0.0 || !std::isfinite(whiteLuminance))
        return ColourCode::kFailed;
    // A contrast ratio of 0 means none is asked for, and the measured black is used. Otherwise
    // white 120 at a ratio of 1000 gives a black of 0.12 and a fraction of 0.001.
    const double blackLuminance =
        target->contrastRatio != 0 ? whiteLuminance / target->contrastRatio : grey.first().Y;
    const double blackFraction = blackLuminance / whiteLuminance;

    double t[9];
    if (!primariesMatrix(primaries, white, t))
        return ColourCode::kFailed;
    // Full drive on all channels gives the target white at Y = 1; scaling it by the luminance puts
    // it in the same units as the readings.
    const double ones[3] = {1.0, 1.0, 1.0};
    double w[3];
    vect_mult(t, ones, w);
    const CCIEXYZ referenceWhite(w[0] * whiteLuminance, w[1] * whiteLuminance,
                                 w[2] * whiteLuminance);

    CSpline curve;
    (void)CreateTargetSpline(measurements, target, &curve);

    for (qsizetype i = 0; i < n; ++i) {
        // Raises the tone curve onto the black level: with a fraction of 0.001, a curve value of 0
        // becomes 0.001 and 1 stays 1.
        const double v =
            curve.GetYValX(double(i) / double(n - 1)) * (1.0 - blackFraction) + blackFraction;
        const double grey3[3] = {v, v, v};
        double xyz[3];
        vect_mult(t, grey3, xyz);
        const CCIEXYZ targetXyz(xyz[0] * whiteLuminance, xyz[1] * whiteLuminance,
                                xyz[2] * whiteLuminance);
        const LabColor targetLab = XYZ2LabReference(targetXyz, referenceWhite);
        const LabColor readingLab = XYZ2LabReference(grey.at(i), referenceWhite);
        // Readings darker than the limit are left out of the results but still count in i / (n -
        // 1), so the others keep their place on the curve. The list can therefore be shorter than
        // the series.
        if (minimumLuminance <= grey.at(i).Y) {
            results.append({grey.at(i).Y, CalculateLabDeltaEab(targetLab, readingLab),
                            CalculateLabDeltaE94(targetLab, readingLab),
                            CalculateLabDeltaE2000(targetLab, readingLab)});
        }
    }
    return ColourCode::kOk;
}

int CColorCalcUtils::CalculateAvgMaxValues(QList<delta_e_point> points,
                                           delta_e_max_avg_results &results) const
{
    // Starting from a fresh object means an empty list leaves no figures from an earlier call; it
    // still returns kOk.
    results = delta_e_max_avg_results();
    double sums[3] = {0.0, 0.0, 0.0};
    for (const delta_e_point &p : points) {
        results.maxDeltaEab = std::max(results.maxDeltaEab, p.deltaEab);
        results.maxDeltaE94 = std::max(results.maxDeltaE94, p.deltaE94);
        results.maxDeltaE2000 = std::max(results.maxDeltaE2000, p.deltaE2000);
        sums[0] += p.deltaEab;
        sums[1] += p.deltaE94;
        sums[2] += p.deltaE2000;
    }
    if (!points.isEmpty()) {
        results.avgDeltaEab = sums[0] / points.size();
        results.avgDeltaE94 = sums[1] / points.size();
        results.avgDeltaE2000 = sums[2] / points.size();
    }
    return ColourCode::kOk;
}

int CColorCalcUtils::CalculateDICOMResults(const CColorValue *measurements, double *jndsPerDdl,
                                           int *intervalCount, double *mean,
                                           double *standardDeviation, double *intercept,
                                           double *slope) const
{
    *intervalCount = 0;
    *mean = 0.0;
    *standardDeviation = 0.0;
    *intercept = 0.0;
    *slope = 0.0;
    if (!measurements)
        return ColourCode::kFailed;
    const QList<CCIEXYZ> &grey = measurements->correctedGreySeries;
    // Counts the intervals between readings, so an empty series gives -1 and is refused by the
    // check below. The caller's jndsPerDdl array needs room for n values.
    const qsizetype n = grey.size() - 1;
    // Without an interval there is nothing to average.
    if (n < 1 || n > kMaxDicomIntervals)
        return ColourCode::kFailed;

    // Spreads the steps over 0 to 255, rounded to the nearest level: 18 readings make 17
    // intervals, and steps 1 and 2 fall on levels 15 and 30.
    auto ddl = [n](qsizetype i) { return int(double(i) * kDicomFullRange / double(n) + 0.5); };
    double sumX = 0.0;
    double sumY = 0.0;
    double sumXY = 0.0;
    double sumXX = 0.0;
    for (qsizetype k = 0; k < n; ++k) {
        const double j0 = CDICOMCalc::LumToIndex(float(grey.at(k).Y));
        const double j1 = CDICOMCalc::LumToIndex(float(grey.at(k + 1).Y));
        // JND steps gained per drive level: 30 JND over 15 levels give 2. A display with evenly
        // spaced JNDs gives nearly the same y for each interval, and the fitted line below is then
        // almost flat.
        const double y = (j1 - j0) / double(ddl(k + 1) - ddl(k));
        // The upper end of the interval is its place on the x axis of the fit.
        const double x = ddl(k + 1);
        jndsPerDdl[k] = y;
        sumX += x;
        sumY += y;
        sumXY += x * y;
        sumXX += x * x;
    }
    *intervalCount = int(n);
    *mean = sumY / double(n);
    // Least-squares line of y over x. With a single interval this is x * x - x * x = 0.
    const double denominator = double(n) * sumXX - sumX * sumX;
    // One interval fixes no line: it is taken as flat through its value.
    *slope = denominator != 0.0 ? (double(n) * sumXY - sumX * sumY) / denominator : 0.0;
    *intercept = (sumY - *slope * sumX) / double(n);
    // The spread is taken as a sample deviation with n - 1 as divisor, so it needs at least two
    // intervals.
    double squares = 0.0;
    for (qsizetype k = 0; k < n; ++k)
        squares += square(*mean - jndsPerDdl[k]);
    *standardDeviation = n > 1 ? std::sqrt(squares / double(n - 1)) : 0.0;
    return ColourCode::kOk;
}

int CColorCalcUtils::CalculateDICOMContrastResponse(
    const CColorValue *measurements, double *jndPositions, double *measuredContrast,
    double *deviationPercent, double *expectedJndPositions, double *expectedContrast,
    int *intervalCount, double *largestDeviation, double *largestDeviationJnd) const
{
    *intervalCount = 0;
    *largestDeviation = 0.0;
    *largestDeviationJnd = 0.0;
    if (!measurements)
        return ColourCode::kFailed;
    const QList<CCIEXYZ> &grey = measurements->correctedGreySeries;
    const qsizetype n = grey.size() - 1;
    if (n < 1 || n > kMaxDicomIntervals)
        return ColourCode::kFailed;
    *intervalCount = int(n);

    QList<double> j(n + 1);
    for (qsizetype i = 0; i <= n; ++i)
        j[i] = CDICOMCalc::LumToIndex(float(grey.at(i).Y));
    for (qsizetype k = 0; k < n; ++k) {
        const double y0 = grey.at(k).Y;
        const double y1 = grey.at(k + 1).Y;
        // Both values are divisors in the next statement. Two equal neighbouring readings end the
        // call here with the later array entries unwritten, so the return code has to be checked
        // before the arrays are read.
        if (y0 + y1 == 0.0 || j[k + 1] == j[k])
            return ColourCode::kFailed;
        // Contrast of the step relative to its mean luminance, per JND: readings of 1.0 and 1.1
        // that lie 5 JND apart give 0.0952 / 5, about 0.019.
        measuredContrast[k] = (2.0 * (y1 - y0) / (y1 + y0)) / (j[k + 1] - j[k]);
    }

    // The ideal display shares the measured first and last JND index and spaces the steps evenly
    // between them: 50 to 220 over 17 intervals makes a step of 10.
    const double step = (j[n] - j[0]) / double(n);
    QList<double> idealJ(n + 1);
    QList<double> idealL(n + 1);
    for (qsizetype i = 0; i <= n; ++i) {
        idealJ[i] = j[0] + double(i) * step;
        idealL[i] = CDICOMCalc::IndexToLum(float(idealJ[i]));
    }

    int result = ColourCode::kOk;
    for (qsizetype k = 0; k < n; ++k) {
        // A series that does not brighten overall gives no positive divisor. The expected contrast
        // is then 0 and the call reports failure, but the loop goes on and fills the remaining
        // entries.
        const double denominator = (idealL[k] + idealL[k + 1]) * (idealJ[k + 1] - idealJ[k]);
        if (denominator > 0.0) {
            expectedContrast[k] = 2.0 * (idealL[k + 1] - idealL[k]) / denominator;
        } else {
            expectedContrast[k] = 0.0;
            result = ColourCode::kFailed;
        }
        const double position = (idealJ[k] + idealJ[k + 1]) / 2.0;
        jndPositions[k] = position;
        expectedJndPositions[k] = position;
        // The deviation is relative to the measured contrast, not the expected one: 0.020 measured
        // against 0.018 expected gives 10 percent.
        deviationPercent[k] =
            std::fabs((measuredContrast[k] - expectedContrast[k]) / measuredContrast[k]) * 100.0;
        // The strict comparison keeps the first position when several intervals share the largest
        // deviation.
        if (deviationPercent[k] > *largestDeviation) {
            *largestDeviation = deviationPercent[k];
            *largestDeviationJnd = position;
        }
    }
    return result;
}

void CColorCalcUtils::adjoint(const double *m, double *out)
{
    // The result is the transpose, not a matrix of cofactors.
    CBradford::adjoint(m, out);
}

void CColorCalcUtils::vect_mult(const double *m, const double *v, double *out)
{
    CBradford::vect_mult(m, v, out);
}

double CColorCalcUtils::det(const double *m)
{
    return CBradford::det(m);
}

bool CColorCalcUtils::inverse(const double *m, double *out)
{
    // The result must be checked, as primariesMatrix does, because out is not written when this
    // returns false.
    return CBradford::inverse(m, out);
}

void CColorCalcUtils::matrix_multiply(const double *a, const double *b, double *out)
{
    CBradford::matrix_multiply(a, b, out);
}
