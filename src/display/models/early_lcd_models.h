#pragma once

// What the Kalvo and Pemra monitors share (the Tursk monitors use part of it):
// brightness, contrast and gains take the calibrated values, and any tone
// curve but Native goes into a flat 10-bit internal table written while the
// gains stand at their maxima.

#include <vector>

class CAdjustValue;
class CDDCMonitor;
class CTargetValue;

namespace lumenvale::models {

// Gamma modes of these monitors (VCP 0x268).
inline constexpr unsigned int kEarlyGammaModeKnownState = 4;
// Full scale of a table entry.
inline constexpr unsigned int kEarlyFullScale = 1023;

enum class EarlyModel { Kalvo, Pemra };

// Reads the gamma mode: kCheckReadFailed when the read fails; else a step, and
// kCheckMatches when it is 1 for a Native target or 6 for any other.
int gammaModeMatchesTarget(CDDCMonitor &monitor, const CTargetValue *target);
// The check of a stored result: colour preset, brightness, contrast, the three
// gains and the gamma mode.
int earlyModelMatches(CDDCMonitor &monitor, CAdjustValue *result, CTargetValue *target);
// Colour preset 8, brightness at its maximum, contrast at half its maximum,
// gamma mode 4.
int earlyModelKnownState(CDDCMonitor &monitor);
// The table upload in gamma mode 6 with the gains at their maxima, the gains
// put back after it, and the settings saved.
int uploadAtFullGains(CDDCMonitor &monitor, std::vector<unsigned int> &table);
// Everything of a restore after the Pemra's first write.
int restoreEarlyModel(CDDCMonitor &monitor, CAdjustValue *result, CTargetValue *target,
                      EarlyModel model);

} // namespace lumenvale::models
