/*
 * Supplies the common ground under the model classes: it probes and sets single controls, reports
 * progress and turns correction curves into integer table entries. A table is made by sampling
 * each channel's curve at even distances and passing each sample through tableEntry, which does
 * the rounding and limiting in one place.
 */
#include "display/models/model_support.h"

#include "colour/adjust_value.h"
#include "display/ddc_monitor.h"

#include <cmath>

namespace lumenvale::models {

namespace {

constexpr unsigned int kMessageStep = 1;
constexpr unsigned int kMessageStepCount = 2;
constexpr unsigned int kDefaultFullScale = 1023;
constexpr double kLargestEntry = 65535.0;

} // namespace

bool monitorCodeListed(CDDCMonitor &monitor, std::span<const CodeRun> runs)
{
    // The read's result is not looked at, so the start value 0 is what gets looked up if the call
    // leaves code unwritten.
    unsigned long code = 0;
    (void)monitor.GetMonitorVendorProductID(&code);
    return findCodeRun(runs, code);
}

void reportStep(CDDCMonitor &monitor)
{
    monitor.Broadcast_Message(kMessageStep, 0);
}

void announceSteps(CDDCMonitor &monitor, unsigned int steps)
{
    monitor.Broadcast_Message(kMessageStepCount, steps);
}

bool offersVcp(CDDCMonitor &monitor, unsigned int code)
{
    unsigned int current = 0;
    unsigned int maximum = 0;
    unsigned char result = 0;
    unsigned char type = 0;
    // Both tests are needed: the transfer can succeed while the monitor's result byte still
    // rejects the code.
    return monitor.GetVCP(code, &current, &maximum, &result, &type) == 0 && result == 0;
}

int setToHalfMaximum(CDDCMonitor &monitor, unsigned int code)
{
    unsigned int current = 0;
    unsigned int maximum = 0;
    if (const int rc = monitor.GetVCP(code, &current, &maximum); rc != 0)
        return rc;
    unsigned int half = maximum / 2;
    return monitor.SetVCP(code, &half);
}

int isAtHalfMaximum(CDDCMonitor &monitor, unsigned int code)
{
    unsigned int current = 0;
    unsigned int maximum = 0;
    if (monitor.GetVCP(code, &current, &maximum) != 0)
        return -1;
    return current == maximum / 2 ? 1 : 0;
}

unsigned int tableFullScale(CDDCMonitor &monitor)
{
    unsigned int gain = 0;
    if (monitor.GetCSCGain(&gain) != 0 || gain == 0)
        return kDefaultFullScale;
    return gain;
}

unsigned int tableEntry(double scale, double y)
{
    const double v = scale * y + 0.5;
    // Written as a negation so that a value that is not a number also ends here. Both limits come
    // before the cast because converting an out-of-range double to unsigned int is undefined. In
    // range, a scale of 1023 and y = 0.5 give 511.5 + 0.5 = 512.
    if (!(v >= 0.0))
        return 0;
    if (v >= kLargestEntry)
        return static_cast<unsigned int>(kLargestEntry);
    return static_cast<unsigned int>(v);
}

bool hasInverseResponses(const CAdjustValue &result)
{
    for (int c = 0; c < 3; ++c) {
        if (!result.colorValue.curves[CColorValue::kCurveInverse + c].isValid())
            return false;
    }
    return true;
}

void dropCorrectionCurves(CAdjustValue &result)
{
    for (int c = 0; c < 3; ++c)
        result.colorValue.curves[CColorValue::kCurveCorrection + c].setValid(false);
}

std::vector<unsigned int> correctionTable(const CAdjustValue &result, unsigned int n,
                                          const double scale[3])
{
    std::vector<unsigned int> table(3 * std::size_t(n));
    for (unsigned int c = 0; c < 3; ++c) {
        const CSpline &curve = result.colorValue.curves[CColorValue::kCurveCorrection + c];
        for (unsigned int i = 0; i < n; ++i) {
            // The first entry samples the curve at 0 and the last at exactly 1; with n = 5 the
            // points are 0, 0.25, 0.5, 0.75 and 1.
            const double x = double(i) / double(n - 1);
            table[c * std::size_t(n) + i] = tableEntry(scale[c], curve.GetYValX(x));
        }
    }
    return table;
}

} // namespace lumenvale::models
