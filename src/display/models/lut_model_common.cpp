/*
 * Turns a stored calibration into the state of a monitor with a programmable lookup table. A
 * restore rebuilds the target curve, asks the monitor for a table and sends it; the upload path
 * wraps a caller's write between the switch to the programmable gamma mode and the saves. Checks
 * read controls back and stop at the first mismatch. The helpers keep no state of their own: they
 * work on the monitor and result passed in and hand error codes back to the caller, apart from a
 * few writes whose result is deliberately dropped.
 */
#include "display/models/lut_model_common.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "colour/tone_curves.h"
#include "display/ddc_monitor.h"

#include <cstdint>
#include <utility>

namespace lumenvale::models {

namespace {

constexpr unsigned int kKnownStatePreset = 8;

bool curveValid(const CAdjustValue *result, int index)
{
    return result->colorValue.curves[index].isValid();
}

} // namespace

bool isNativeTarget(const CTargetValue *target)
{
    return target->gammaType == CTargetValue::GammaNative;
}

bool isSRGBTarget(const CTargetValue *target)
{
    return target->colorGamutType == CTargetValue::ColorGamutSRGB;
}

bool canRestoreCalibration(const CAdjustValue *result, bool toneCurveExempt)
{
    if (!toneCurveExempt
        && (!hasInverseResponses(*result) || !curveValid(result, CColorValue::kCurveTarget)))
        return false;
    return result->calibrationDateTime.isValid();
}

// Overwrites kCurveTarget inside the stored result, so whatever target curve was loaded with it is
// gone afterwards.
void rebuildTargetCurve(CAdjustValue *result, CTargetValue *target)
{
    (void)CreateTargetSpline(&result->colorValue, target,
                             &result->colorValue.curves[CColorValue::kCurveTarget]);
}

ChannelValues storedGains(const CAdjustValue *result)
{
    return {result->gainRed, result->gainGreen, result->gainBlue};
}

// The added half matters because dividing and multiplying in single precision can land just below
// the gain: 511.9999 would truncate to 511, while 512.4999 truncates to 512. fullScale must not be
// 0, since it is the divisor.
unsigned int scaleFactor(unsigned int gain, unsigned int fullScale)
{
    const float full = static_cast<float>(fullScale);
    return static_cast<unsigned int>(static_cast<float>(gain) / full * full + 0.5f);
}

int scaledCorrectionTable(const CAdjustValue *result, unsigned int n, ChannelValues scales,
                          std::vector<unsigned int> &out)
{
    // correctionTable divides by n - 1, so one entry would give 0 / 0 and the size has to be
    // refused here.
    if (n < 2)
        return kBadTableSize;
    const double scale[kChannels] = {double(scales[0]), double(scales[1]), double(scales[2])};
    out = correctionTable(*result, n, scale);
    return 0;
}

int linearTable(unsigned int n, ChannelValues scales, std::vector<unsigned int> &out)
{
    if (n < 2)
        return kBadTableSize;
    std::vector<unsigned int> table(std::size_t(kChannels) * n, 0);
    for (unsigned int c = 0; c < kChannels; ++c) {
        // Multiplying before dividing keeps the precision, and the quotient is cut, not rounded:
        // with n = 256 and a scale of 1023, entry 128 is 130944 / 255 = 513, and entry 255 is
        // exactly 1023. The product is exact only while (n - 1) * scale fits 32 bits.
        for (std::uint32_t i = 0; i < n; ++i)
            table[std::size_t(c) * n + i] = i * std::uint32_t(scales[c]) / std::uint32_t(n - 1);
    }
    out = std::move(table);
    return 0;
}

int controlsMatch(CDDCMonitor &monitor, std::initializer_list<ExpectedControl> controls)
{
    for (const ExpectedControl &control : controls) {
        unsigned int current = 0;
        unsigned int maximum = 0;
        // Only the current value is compared; the maximum is read because the accessors deliver
        // both.
        if ((monitor.*control.read)(&current, &maximum) != 0)
            return kCheckReadFailed;
        if (current != control.value)
            return kCheckDiffers;
        reportStep(monitor);
    }
    return kCheckMatches;
}

int vcpMatches(CDDCMonitor &monitor, unsigned int code, unsigned int value)
{
    unsigned int current = 0;
    unsigned int maximum = 0;
    if (monitor.GetVCP(code, &current, &maximum) != 0)
        return kCheckReadFailed;
    if (current != value)
        return kCheckDiffers;
    reportStep(monitor);
    return kCheckMatches;
}

int presetAndFullBrightness(CDDCMonitor &monitor)
{
    unsigned int preset = kKnownStatePreset;
    if (const int rc = monitor.SetColorPreset(&preset); rc != 0)
        return rc;
    // Brightness is read after the preset has been written, so the maximum used is the one the
    // monitor reports under that preset.
    unsigned int current = 0;
    unsigned int maximum = 0;
    if (const int rc = monitor.GetBrightness(&current, &maximum); rc != 0)
        return rc;
    return monitor.SetBrightness(&maximum);
}

int halfContrast(CDDCMonitor &monitor)
{
    unsigned int current = 0;
    unsigned int maximum = 0;
    if (const int rc = monitor.GetContrast(&current, &maximum); rc != 0)
        return rc;
    // Integer division: a maximum of 255 gives 127.
    unsigned int half = maximum / 2;
    return monitor.SetContrast(&half);
}

int halfOfMaximumWhenReadable(CDDCMonitor &monitor, unsigned int code)
{
    unsigned int current = 0;
    unsigned int maximum = 0;
    // A control that cannot be read is treated as absent and not as an error, unlike in
    // setToHalfMaximum, which returns the read's error.
    if (monitor.GetVCP(code, &current, &maximum) != 0)
        return 0;
    unsigned int half = maximum / 2;
    return monitor.SetVCP(code, &half);
}

int setOsdLock(CDDCMonitor &monitor, unsigned int level, const OsdLockOrder &order)
{
    // Bounds the row index: level 7 uses row 0 instead of reading past the three rows.
    const OsdWrite(&writes)[2] = order[level <= 2 ? level : 0];
    unsigned int first = writes[0].value;
    unsigned int second = writes[1].value;
    (void)monitor.SetVCP(writes[0].code, &first);
    return monitor.SetVCP(writes[1].code, &second);
}

int setGammaModeRecorded(CDDCMonitor &monitor, unsigned int *value, unsigned int &last)
{
    // The mode is copied first because the call below receives the caller's pointer; last then
    // records the requested mode whatever happens to *value. After a failed write the earlier mode
    // is not put back into last.
    const unsigned int mode = *value;
    last = mode;
    // The qualified name calls the base version directly, so a model's SetGammaMode override can
    // use this helper without calling itself again.
    const int rc = monitor.CDDCMonitor::SetGammaMode(value);
    if (rc == 0)
        last = mode;
    return rc;
}

int restoreThroughTable(CDDCMonitor &monitor, CAdjustValue *result, CTargetValue *target,
                        ResponsesCheck check)
{
    // Failing here leaves the stored target curve as it was; with AfterTargetCurve the same
    // failure comes only once the curve has been replaced.
    if (check == ResponsesCheck::BeforeTargetCurve && !hasInverseResponses(*result))
        return CDDCMonitor::kNoInverseResponses;
    rebuildTargetCurve(result, target);
    if (check == ResponsesCheck::AfterTargetCurve && !hasInverseResponses(*result))
        return CDDCMonitor::kNoInverseResponses;
    std::vector<unsigned int> table;
    if (const int rc = monitor.CalculateCorrectionLUT(result, target, table); rc != 0)
        return rc;
    return monitor.SetGammaTable(table);
}

int programmableMode(CDDCMonitor &monitor, bool reset)
{
    unsigned int mode = CDDCMonitor::kGammaModeProgrammable;
    // Called without a class qualifier, unlike in setGammaModeRecorded, so a model's override
    // takes part and can record the mode.
    if (const int rc = monitor.SetGammaMode(&mode); rc != 0)
        return rc;
    reportStep(monitor);
    if (reset) {
        if (const int rc = monitor.ResetProgrammableGamma(); rc != 0)
            return rc;
        reportStep(monitor);
    }
    return 0;
}

int uploadInProgrammableMode(CDDCMonitor &monitor, const std::function<int()> &write, bool refresh)
{
    // Tested before anything is written, so a monitor without a control object keeps its gamma
    // mode. On success three steps are reported: one by programmableMode, one before the table is
    // saved and one after; the final save has none.
    if (!monitor.GetDDCCIControlObject())
        return CDDCMonitor::kNoControlObject;
    if (const int rc = programmableMode(monitor, false); rc != 0)
        return rc;
    if (const int rc = write(); rc != 0)
        return rc;
    if (refresh) {
        if (const int rc = monitor.RefreshGammaTable(); rc != 0)
            return rc;
    }
    reportStep(monitor);
    if (const int rc = monitor.SaveGammaTable(); rc != 0)
        return rc;
    reportStep(monitor);
    return monitor.SaveCurrentSettings();
}

int endAdjustmentAndSave(CDDCMonitor &monitor)
{
    if (const int rc = monitor.EndColorAdjustment(); rc != 0)
        return rc;
    reportStep(monitor);
    if (const int rc = monitor.SaveCurrentSettings(); rc != 0)
        return rc;
    reportStep(monitor);
    return 0;
}

// The comparisons are strict, so exactly 100.0 gets the above80 time and exactly 60.0 gets
// otherwise. A luminance that is not a number fails each test and gets otherwise too.
int stabilisationTime(double luminance, StabilisationTimes times)
{
    if (luminance > 100.0)
        return times.above100;
    if (luminance > 80.0)
        return times.above80;
    if (luminance > 60.0)
        return times.above60;
    return times.otherwise;
}

} // namespace lumenvale::models
