#pragma once

// What the Kalvo, Pemra, Tursk, Sefna and Dravik Gelvar classes share beyond
// model_support.h: the test that a stored result can be restored, the checks
// of the monitor's controls against it, the correction and linear tables with
// the sizes they cannot have, the known state and the on-screen-menu lock.

#include "display/models/model_support.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

class CAdjustValue;
class CDDCMonitor;
class CTargetValue;

namespace lumenvale::models {

// A table the model cannot build for the size the monitor reports.
inline constexpr int kBadTableSize = -1;
// What a check answers besides a read error.
inline constexpr int kCheckMatches = 1;
inline constexpr int kCheckDiffers = 0;
inline constexpr int kCheckReadFailed = -1;

// The progress message that shows a string-table text.
inline constexpr unsigned int kMessageText = 3;

inline constexpr unsigned int kChannels = 3;
using ChannelValues = std::array<unsigned int, kChannels>;

bool isNativeTarget(const CTargetValue *target);
bool isSRGBTarget(const CTargetValue *target);
// Whether a stored result holds what a restore needs: for a target whose tone
// curve is not exempt, the inverse responses and the target curve; then a
// valid calibration date and time.
bool canRestoreCalibration(const CAdjustValue *result, bool toneCurveExempt);
// The stored target tone curve rebuilt from the target.
void rebuildTargetCurve(CAdjustValue *result, CTargetValue *target);
// The stored gains, red, green, blue.
ChannelValues storedGains(const CAdjustValue *result);

// A stored gain as a scale factor of a table whose full scale is fullScale:
// float(gain) / float(fullScale) * float(fullScale) + 0.5 truncated, worked in
// single precision as the monitors were calibrated.
unsigned int scaleFactor(unsigned int gain, unsigned int fullScale);
// The correction table of n entries per channel, one block after another:
// entry c * n + i := scale[c] * correction curve c at i / (n - 1), rounded.
// 0, or kBadTableSize (out untouched) for fewer than two entries per channel.
int scaledCorrectionTable(const CAdjustValue *result, unsigned int n, ChannelValues scales,
                          std::vector<unsigned int> &out);
// A straight table of n entries per channel: entry c * n + i :=
// (i * scale[c]) / (n - 1) in unsigned 32-bit arithmetic. 0, or kBadTableSize
// (out untouched) for fewer than two entries per channel.
int linearTable(unsigned int n, ChannelValues scales, std::vector<unsigned int> &out);

// One control a check reads and the value it must hold.
struct ExpectedControl
{
    int (CDDCMonitor::*read)(unsigned int *current, unsigned int *maximum);
    unsigned int value;
};
// Reads the controls in order: kCheckMatches when each holds its value (a step
// after each), kCheckDiffers at the first that does not, kCheckReadFailed at
// the first read that fails.
int controlsMatch(CDDCMonitor &monitor, std::initializer_list<ExpectedControl> controls);
// A control read outside the monitor interface's accessors must hold value:
// the same answers, a step when it does.
int vcpMatches(CDDCMonitor &monitor, unsigned int code, unsigned int value);

// Colour preset 8 and brightness at its maximum: the start of every model's
// known state. Stops at the first error.
int presetAndFullBrightness(CDDCMonitor &monitor);
// Contrast at half its maximum.
int halfContrast(CDDCMonitor &monitor);
// Writes code := half its maximum when the control reads; the write's result,
// or 0 when it does not read.
int halfOfMaximumWhenReadable(CDDCMonitor &monitor, unsigned int code);

// The on-screen-menu lock (VCP 0xE3 and 0xFB) as two writes per level: level
// 0 (and any level above 2), 1 and 2. The first write's result is not looked
// at; the second's is returned.
struct OsdWrite
{
    unsigned int code;
    unsigned int value;
};
using OsdLockOrder = OsdWrite[3][2];
int setOsdLock(CDDCMonitor &monitor, unsigned int level, const OsdLockOrder &order);

// The gamma mode through the base accessor, with the mode kept in last
// before the write and again after a successful one.
int setGammaModeRecorded(CDDCMonitor &monitor, unsigned int *value, unsigned int &last);

// The correction table of a stored result uploaded: the target curve rebuilt
// from the target, the table computed and sent (the monitor's own
// CalculateCorrectionLUT and SetGammaTable). Without the inverse responses
// the restore returns kNoInverseResponses; the models look for them before or
// after rebuilding the target curve, or have done so already.
enum class ResponsesCheck { BeforeTargetCurve, AfterTargetCurve, AlreadyDone };
int restoreThroughTable(CDDCMonitor &monitor, CAdjustValue *result, CTargetValue *target,
                        ResponsesCheck check);
// Gamma mode 6 (the monitor's own SetGammaMode) and a step; with reset the
// programmable-table reset and a step after it too.
int programmableMode(CDDCMonitor &monitor, bool reset);
// A table upload in gamma mode 6: the mode and a step, the write, the refresh
// when asked, a step, the table saved, a step, the settings saved (whose
// result is returned). The first error ends it.
int uploadInProgrammableMode(CDDCMonitor &monitor, const std::function<int()> &write, bool refresh);

// The end of a restore: EndColorAdjustment, a step, the settings saved, a
// step; the first error.
int endAdjustmentAndSave(CDDCMonitor &monitor);

// Settle time in ms for a luminance in cd/m2: one time above 100,
// one above 80, one above 60 and one for the rest.
struct StabilisationTimes
{
    int above100;
    int above80;
    int above60;
    int otherwise;
};
int stabilisationTime(double luminance, StabilisationTimes times);

} // namespace lumenvale::models
