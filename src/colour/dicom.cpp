/*
 * Maps luminance to a JND index and back, and spreads the indices evenly from black to white. The
 * constructor turns both luminances into indices and stores the step per level; GetLumAtLutOffset
 * walks these steps and converts each index back to luminance. The ratio and the LUT index are
 * that luminance rescaled between the first and last level.
 */
#include "colour/dicom.h"

#include <climits>
#include <cmath>

namespace {

// Coefficients of the Grayscale Standard Display Function, held as floats so the
// whole function runs in single precision.
constexpr float kA = -1.3011877f;
constexpr float kB = -2.5840191e-2f;
constexpr float kC = 8.0242636e-2f;
constexpr float kD = -1.0320229e-1f;
constexpr float kE = 1.3646699e-1f;
constexpr float kF = 2.8745620e-2f;
constexpr float kG = -2.5468404e-2f;
constexpr float kH = -3.1978977e-3f;
constexpr float kK = 1.2992634e-4f;
constexpr float kM = 1.3635334e-3f;

// Ordered from the constant term upwards, as the loop in LumToIndex multiplies the power after
// each use. At 1 cd/m2 the logarithm is 0 and the index is the first entry, about 71.5.
constexpr float kInverse[9] = {71.498068f,  94.593053f,   41.912053f,  9.8247004f,   0.28175407f,
                               -1.1878455f, -0.18014349f, 0.14710899f, -0.017046845f};

} // namespace

CDICOMCalc::CDICOMCalc(float blackLuminance, float whiteLuminance, int levels)
    : m_minLuminance(blackLuminance)
    , m_maxLuminance(whiteLuminance)
    , m_blackIndex(LumToIndex(blackLuminance))
    , m_whiteIndex(LumToIndex(whiteLuminance))
    , m_levels(levels)
{
    // Below the function's range (about 0.0455 cd/m2) there is no JND index; the
    // totals then stay 0 and the levels fall back to a linear spread.
    if (m_blackIndex > 0.0f && m_whiteIndex > 0.0f && levels > 0) {
        m_totalJnds = m_whiteIndex - m_blackIndex;
        m_jndsPerDdl = m_totalJnds / float(levels);
    }
}

float CDICOMCalc::IndexToLum(float j)
{
    if (j <= 0.0f)
        return 0.0f;
    // Natural logarithm here, base 10 in LumToIndex: each set of coefficients fits only its own
    // base.
    const float x = std::log(j);
    const float x2 = x * x;
    const float x3 = x2 * x;
    const float x4 = x3 * x;
    const float x5 = x4 * x;
    const float numerator = kA + kC * x + kE * x2 + kG * x3 + kM * x4;
    const float denominator = 1.0f + kB * x + kD * x2 + kF * x3 + kH * x4 + kK * x5;
    if (denominator == 0.0f)
        return 0.0f;
    return std::pow(10.0f, numerator / denominator);
}

float CDICOMCalc::LumToIndex(float luminance)
{
    if (luminance <= 0.0f)
        return 0.0f;
    const float x = std::log10(luminance);
    float power = 1.0f;
    float j = 0.0f;
    for (float coefficient : kInverse) {
        j += coefficient * power;
        power *= x;
    }
    return j;
}

float CDICOMCalc::GetLumAtLutOffset(int level) const
{
    return IndexToLum(float(level) * m_jndsPerDdl + m_blackIndex);
}

float CDICOMCalc::ratioAt(int level) const
{
    const float black = GetLumAtLutOffset(0);
    const float span = GetLumAtLutOffset(m_levels) - black;
    // Without a usable span the levels are spread linearly, so level 51 of 255 gives 0.2. This
    // also avoids dividing by zero.
    if (span == 0.0f || !std::isfinite(span))
        return m_levels > 0 ? float(level) / float(m_levels) : 0.0f;
    return (GetLumAtLutOffset(level) - black) / span;
}

float CDICOMCalc::GetLutIndexFloatRatio(int level) const
{
    if (level > m_levels)
        return 0.0f;
    return ratioAt(level);
}

int CDICOMCalc::GetLutIndex(int level, int fullScale) const
{
    if (level > m_levels)
        return 0;
    const float black = GetLumAtLutOffset(0);
    const float span = GetLumAtLutOffset(m_levels) - black;
    float scaled;
    if (span == 0.0f || !std::isfinite(span))
        scaled = float(fullScale) * ratioAt(level);
    else
        scaled = float(fullScale) * (GetLumAtLutOffset(level) - black) / span;
    // Adding 0.5 before the truncation rounds a positive value to the nearest integer: 127.6
    // becomes 128, 127.4 stays 127.
    const double rounded = double(scaled) + 0.5;
    // Must precede the range checks, whose negated form would turn a value that is not a number
    // into INT_MIN.
    if (std::isnan(rounded))
        return 0;
    // A black above white or a tiny span can push the value out of int's range.
    if (!(rounded > double(INT_MIN)))
        return INT_MIN;
    if (!(rounded < double(INT_MAX)))
        return INT_MAX;
    return int(rounded);
}
