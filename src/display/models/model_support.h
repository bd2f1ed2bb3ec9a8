#pragma once

// Small pieces the monitor families' classes share: progress messages, the
// test whether a monitor offers a VCP code, the full scale of a table entry
// and the rounding of correction-table entries. Nothing here gives a VCP code
// a meaning; each family's class names its own codes.

#include "display/display_types.h"

#include <span>
#include <vector>

class CAdjustValue;
class CDDCMonitor;

namespace lumenvale::models {

// Whether the monitor's vendor/product code is one of the runs.
bool monitorCodeListed(CDDCMonitor &monitor, std::span<const CodeRun> runs);

// Progress messages of the monitor interface.
void reportStep(CDDCMonitor &monitor);
void announceSteps(CDDCMonitor &monitor, unsigned int steps);

// The monitor offers the code: the raw read succeeds and the monitor's result
// byte says the code is supported.
bool offersVcp(CDDCMonitor &monitor, unsigned int code);

// Reads the control and, when the read succeeds, sets it to half its maximum
// (integer division). The write's result, or the read's error.
int setToHalfMaximum(CDDCMonitor &monitor, unsigned int code);

// 1 when the control stands at half its maximum (integer division), 0 when
// not, -1 when it cannot be read.
int isAtHalfMaximum(CDDCMonitor &monitor, unsigned int code);

// The value of a full table entry: the colour-space-conversion gain, or 1023
// when it cannot be read or reads 0.
unsigned int tableFullScale(CDDCMonitor &monitor);

// A correction-table entry: the integer part of scale * y + 0.5, held in the
// 16 bits a table entry has (a curve value that is not a number gives 0).
unsigned int tableEntry(double scale, double y);

// The stored result holds the inverse responses of red, green and blue, which
// a restore through the table needs.
bool hasInverseResponses(const CAdjustValue &result);

// Marks the stored correction curves as not valid (a native restore uses none).
void dropCorrectionCurves(CAdjustValue &result);

// A table of n entries per channel, channel after channel: entry i of channel
// c is the integer part of scale[c] * curve_c(i / (n - 1)) + 0.5, the curves
// being the result's correction curves. n must be 2 or more.
std::vector<unsigned int> correctionTable(const CAdjustValue &result, unsigned int n,
                                          const double scale[3]);

} // namespace lumenvale::models
