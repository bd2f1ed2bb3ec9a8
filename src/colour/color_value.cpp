/*
 * Turns measured grey series into one curve per channel, derives correction curves from them, and
 * reads and writes the whole record. Both response builders go through prepare, which checks the
 * series, sets up the XYZ to RGB transform and finds each channel's black and span before a curve
 * is touched. CreateCorrectionSplines comes later in the order: it needs valid inverse curves,
 * which CalculateRGBMeasuredUnCorrectedSplines supplies, and reads the target curve from its slot.
 * The two stream operators have to keep the same field order, since the fields carry no tags.
 */
#include "colour/color_value.h"

#include "colour/target_value.h"
#include "colour/xyz_rgb_transform.h"

#include <QDataStream>

#include <algorithm>
#include <array>

namespace {

// A grey series needs a first and a last step to span a curve.
constexpr qsizetype kMinimumGreySteps = 2;

// A channel value v is normalised as (v - black) / span, so the last step gives 1. The first step
// gives 0, or less than 0 when a common black lies above that channel's own first value.
struct ChannelRange
{
    std::array<double, 3> black; // the value each channel's curve starts from
    std::array<double, 3> span; // last step minus black
};

std::array<double, 3> toRgb(const CXYZ2RGBTransform &transform, const CCIEXYZ &xyz)
{
    const rgbColor rgb = transform.XYZ2RGB(xyz);
    return {rgb.r, rgb.g, rgb.b};
}

// The per-channel black and span of a grey series, or false when a channel does
// not rise from its black to the last step (a flat or dead channel), which would
// make every normalised value a division by zero.
bool channelRange(const CXYZ2RGBTransform &transform, const QList<CCIEXYZ> &series,
                  bool commonBlack, ChannelRange &range)
{
    // The series must not be empty here; prepare checks its size before calling.
    const auto first = toRgb(transform, series.first());
    const auto last = toRgb(transform, series.last());
    range.black = first;
    if (commonBlack) {
        // The highest first value serves all channels, with 0 as the floor: first values of 0.01,
        // 0.03 and -0.02 give 0.03 for each.
        const double m = std::max({0.0, first[0], first[1], first[2]});
        range.black = {m, m, m};
    }
    for (int c = 0; c < 3; ++c) {
        range.span[c] = last[c] - range.black[c];
        if (range.span[c] == 0.0)
            return false;
    }
    return true;
}

int prepare(const QList<CCIEXYZ> &series, const CCIEXYZ &red, const CCIEXYZ &green,
            const CCIEXYZ &blue, bool commonBlack, CXYZ2RGBTransform &transform,
            ChannelRange &range)
{
    // This test has to come first: channelRange reads the first and last step, and the callers
    // divide by n - 1.
    if (series.size() < kMinimumGreySteps)
        return CColorValue::kErrorNoGreySeries;
    if (transform.InitializeRGBXYZTransforms(red, green, blue) != 0)
        return CColorValue::kErrorSingularPrimaries;
    if (!channelRange(transform, series, commonBlack, range))
        return CColorValue::kErrorFlatGreySeries;
    return 0;
}

void readGreySeries(QDataStream &stream, QList<CCIEXYZ> &series)
{
    // Cleared before reading, so a record that ends early holds the steps it delivered and none
    // from before.
    series.clear();
    qint32 storedCount = 0;
    stream >> storedCount;
    // As an unsigned number a negative count becomes a very large one. The loop then runs until
    // the stream fails, so the bad count shows up in the stream status instead of passing as an
    // empty series.
    const auto count = static_cast<quint32>(storedCount);
    // The count comes from the file: steps are taken one at a time while the
    // stream still has data, never reserved up front.
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        CCIEXYZ step;
        stream >> step;
        if (stream.status() == QDataStream::Ok)
            series.append(step);
    }
}

void writeGreySeries(QDataStream &stream, const QList<CCIEXYZ> &series)
{
    stream << static_cast<qint32>(series.size());
    for (const CCIEXYZ &step : series)
        stream << step;
}

} // namespace

CColorValue::~CColorValue() = default;

int CColorValue::CalculateRGBMeasuredUnCorrectedSplines(bool commonBlack)
{
    CXYZ2RGBTransform transform;
    ChannelRange range;
    const int result = prepare(uncorrectedGreySeries, uncorrectedRed, uncorrectedGreen,
                               uncorrectedBlue, commonBlack, transform, range);
    if (result != 0)
        return result;

    const auto n = static_cast<int>(uncorrectedGreySeries.size());
    // The inverse curves get the same number of points as the series; CreateCorrectionSplines
    // reads that number back from the first of them.
    for (int index : {kCurveInverse, kCurveInverse + 1, kCurveInverse + 2, kCurveMeasured,
                      kCurveMeasured + 1, kCurveMeasured + 2})
        (void)curves[index].InitSpline(SplineCatmullRom, n, 0.0, 1.0);

    for (int i = 0; i < n; ++i) {
        // The steps are taken as evenly spaced drive levels: with five steps, i = 2 gives t = 0.5.
        const double t = static_cast<double>(i) / (n - 1);
        const auto rgb = toRgb(transform, uncorrectedGreySeries[i]);
        for (int c = 0; c < 3; ++c) {
            const double normalised = (rgb[c] - range.black[c]) / range.span[c];
            // The same pair goes into both curves with the axes swapped, so the inverse curve
            // answers which drive level yields a given output.
            curves[kCurveInverse + c].SetXY(i, normalised, t);
            curves[kCurveMeasured + c].SetXY(i, t, normalised);
        }
    }
    for (int c = 0; c < 3; ++c) {
        // Marked valid once all points are in place, because CreateCorrectionSplines takes this
        // flag as its sign that the inverses can be used.
        curves[kCurveMeasured + c].setValid(true);
        curves[kCurveInverse + c].setValid(true);
    }
    return 0;
}

int CColorValue::CalculateRGBMeasuredCorrectedSplines()
{
    CXYZ2RGBTransform transform;
    ChannelRange range;
    // Without a common black each channel starts from its own first step, so all three corrected
    // curves run from 0 to 1.
    const int result = prepare(correctedGreySeries, correctedRed, correctedGreen, correctedBlue,
                               false, transform, range);
    if (result != 0)
        return result;

    const auto n = static_cast<int>(correctedGreySeries.size());
    for (int c = 0; c < 3; ++c)
        (void)curves[kCurveCorrected + c].InitSpline(SplineCatmullRom, n, 0.0, 1.0);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / (n - 1);
        const auto rgb = toRgb(transform, correctedGreySeries[i]);
        for (int c = 0; c < 3; ++c)
            curves[kCurveCorrected + c].SetXY(i, t, (rgb[c] - range.black[c]) / range.span[c]);
    }
    for (int c = 0; c < 3; ++c)
        curves[kCurveCorrected + c].setValid(true);
    return 0;
}

int CColorValue::CreateCorrectionSplines(CTargetValue *target)
{
    // Done before the checks, so that a failed call cannot leave older correction curves marked as
    // usable.
    for (int c = 0; c < 3; ++c)
        curves[kCurveCorrection + c].setValid(false);
    for (int c = 0; c < 3; ++c) {
        if (!curves[kCurveInverse + c].isValid())
            return kErrorNoInverseResponses;
    }

    // The black the target's contrast ratio asks for, as a fraction of the
    // measured range, when it lies above the monitor's own black.
    double offset = 0.0;
    if (target && target->gammaType != CTargetValue::GammaNative && target->contrastRatio != 0) {
        const double white = uncorrectedWhite.Y;
        const double black = uncorrectedBlack.Y;
        // With white 200, black 0.2 and a contrast ratio of 500 the wanted black is 0.4 and the
        // offset 0.2 / 199.8, about 0.001. A ratio of 2000 asks for 0.1, which is darker than the
        // display can go, and the offset stays 0.
        const double targetBlack = white / target->contrastRatio;
        if (targetBlack > black && white > black)
            offset = (targetBlack - black) / (white - black);
    }

    const int n = curves[kCurveInverse].GetNumberOfPoints();
    const CSpline &targetCurve = curves[kCurveTarget];
    for (int i = 0; i < n; ++i) {
        const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
        // Squeezes the target curve into the range from offset to 1: with an offset of 0.1, 0
        // becomes 0.1, 0.5 becomes 0.55 and 1 stays 1. The inverse curves then turn this wanted
        // output into the drive level for each channel.
        const double v = targetCurve.GetYValX(t) * (1.0 - offset) + offset;
        for (int c = 0; c < 3; ++c)
            curves[kCurveCorrection + c].SetXY(i, t, curves[kCurveInverse + c].GetYValX(v));
    }
    for (int c = 0; c < 3; ++c)
        curves[kCurveCorrection + c].setValid(true);
    return 0;
}

QDataStream &operator<<(QDataStream &stream, const CColorValue &v)
{
    stream << CColorValue::kStreamMagic << v.version;
    stream << v.correctedRed << v.correctedGreen << v.correctedBlue << v.correctedWhite
           << v.correctedBlack;
    writeGreySeries(stream, v.correctedGreySeries);
    writeGreySeries(stream, v.uncorrectedGreySeries);
    stream << v.uncorrectedRed << v.uncorrectedGreen << v.uncorrectedBlue << v.uncorrectedWhite
           << v.uncorrectedBlack;
    stream << v.nativeRed << v.nativeGreen << v.nativeBlue << v.nativeWhite << v.nativeBlack;
    // Slots 0 to 14 go here; the target curve in slot 15 follows the factory primaries, and the
    // reader expects it there.
    for (int i = 0; i < CColorValue::kCurveTarget; ++i)
        stream << v.curves[i];
    stream << v.factoryRed << v.factoryGreen << v.factoryBlue;
    stream << v.curves[CColorValue::kCurveTarget];
    for (double m : v.sensorCorrectionMatrix)
        stream << m;
    stream << v.sensorCorrectionMatrixUsed;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, CColorValue &v)
{
    qint32 magic = 0;
    qint32 storedVersion = 0;
    stream >> magic >> storedVersion;
    // Compared as unsigned numbers, so a negative version counts as a very high one and is refused
    // too.
    if (magic != CColorValue::kStreamMagic
        || static_cast<quint32>(storedVersion)
            > static_cast<quint32>(CColorValue::kCurrentVersion)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }

    stream >> v.correctedRed >> v.correctedGreen >> v.correctedBlue >> v.correctedWhite
        >> v.correctedBlack;
    readGreySeries(stream, v.correctedGreySeries);
    readGreySeries(stream, v.uncorrectedGreySeries);
    stream >> v.uncorrectedRed >> v.uncorrectedGreen >> v.uncorrectedBlue >> v.uncorrectedWhite
        >> v.uncorrectedBlack;
    stream >> v.nativeRed >> v.nativeGreen >> v.nativeBlue >> v.nativeWhite >> v.nativeBlack;
    // Past a damaged part the bytes mean nothing; the caller discards the record.
    for (int i = 0; i < CColorValue::kCurveTarget && stream.status() == QDataStream::Ok; ++i)
        stream >> v.curves[i];
    if (stream.status() != QDataStream::Ok)
        return stream;
    stream >> v.factoryRed >> v.factoryGreen >> v.factoryBlue;
    stream >> v.curves[CColorValue::kCurveTarget];

    // Records older than the matrix end with the target curve. The defaults are set explicitly
    // because v may still hold the matrix of a record read earlier.
    if (static_cast<quint32>(storedVersion) < CColorValue::kMatrixVersion) {
        std::fill(std::begin(v.sensorCorrectionMatrix), std::end(v.sensorCorrectionMatrix), 0.0);
        v.sensorCorrectionMatrix[0] = v.sensorCorrectionMatrix[4] = v.sensorCorrectionMatrix[8] =
            1.0;
        v.sensorCorrectionMatrixUsed = false;
    } else {
        for (double &m : v.sensorCorrectionMatrix)
            stream >> m;
        stream >> v.sensorCorrectionMatrixUsed;
    }
    return stream;
}
