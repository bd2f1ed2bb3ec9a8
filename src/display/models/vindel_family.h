#pragma once

// The controls the Vindel series' classes share: the codes every Vindel sets
// when it is prepared for calibration or restored, and the auto-luminance
// generations' gamut mode, auto-luminance mode, black levels and automatic
// contrast, with the steps their checks and restores take in common. These
// meanings hold for the Vindel classes only.

class CAdjustValue;
class CDDCMonitor;
class CTargetValue;

namespace lumenvale::models::vindel {

// Offered by monitors with a 256-entry table; 1 before such a table is sent.
inline constexpr unsigned int kVcpSmallTable = 0x2F9;
// Set to 0, to 1, and to half its maximum when the monitor is prepared for
// calibration or restored.
inline constexpr unsigned int kVcpSetupZero = 0x254;
inline constexpr unsigned int kVcpSetupOne = 0x233;
inline constexpr unsigned int kVcpSetupHalf = 0x257;

} // namespace lumenvale::models::vindel

namespace lumenvale::models::vindel_auto_luminance {

// Gamut mode: 1 for an sRGB target, 2 otherwise; written only when offered.
inline constexpr unsigned int kVcpGamutMode = 0x2A2;
// Auto-luminance mode: 3 on, 2 off; 4 and 5 are turned into 3.
inline constexpr unsigned int kVcpAutoLuminance = 0x2A3;
inline constexpr unsigned int kAutoLuminanceOn = 3;
inline constexpr unsigned int kAutoLuminanceOff = 2;
// Video black level of red, green and blue.
inline constexpr unsigned int kVcpBlackLevels[3] = {0x6C, 0x6E, 0x70};
// Automatic contrast: 0x263 := 1, a wait, then the base 0x237 := 1.
inline constexpr unsigned int kVcpAutoContrastPrepare = 0x263;

bool isSRGB(const CTargetValue *target);
bool isNative(const CTargetValue *target);

int setAutoLuminanceMode(CDDCMonitor &monitor, unsigned int mode);
// A transport error, -1 when the monitor does not offer the code, else 0.
int getAutoLuminanceMode(CDDCMonitor &monitor, unsigned int *mode);
int performAutoContrast(CDDCMonitor &monitor);
// The mode a restore writes for the stored result: on when it used it.
unsigned int autoLuminanceModeFor(const CAdjustValue &result);
// A restore's auto-luminance mode, when the monitor has auto luminance: the
// write's error, else 0.
int restoreAutoLuminanceMode(CDDCMonitor &monitor, const CAdjustValue &result);
// The stored RGB gain operation mode, sign-extended as the monitor keeps it.
unsigned int storedGainMode(const CAdjustValue &result);
// 1 when the monitor's auto-luminance mode matches the stored result, 0 when
// not, -1 when it cannot be read.
int autoLuminanceMatches(CDDCMonitor &monitor, const CAdjustValue &result);

// Gamut mode 1 for an sRGB target, 2 otherwise, when the monitor offers it.
void setGamutMode(CDDCMonitor &monitor, bool sRGB);
// Black levels to 0, with a step after each when asked.
void zeroBlackLevels(CDDCMonitor &monitor, bool steps);
// Turns modes 4 and 5 into 3 when the mode can be read.
void settleAutoLuminanceMode(CDDCMonitor &monitor);

// The curves a restore needs, unless the target is native or sRGB; then a
// valid calibration date.
bool canCreateCalibration(const CAdjustValue &result, const CTargetValue &target);

// The end of a restore: 0x254 := 0, 0x233 := 1, on a digital input (or one
// not known) 0x257 to half and the black levels to 0, the settings saved;
// seven steps. The save's error, else 0.
int finishRestore(CDDCMonitor &monitor);

// The check of 0x257 and the black levels on a digital input: 1, 0 or -1.
// Reports a step after 0x257 and after the black levels (or after each of
// them with stepPerBlackLevel); an analog input gets four steps.
int inputControlsMatch(CDDCMonitor &monitor, bool stepPerBlackLevel);

} // namespace lumenvale::models::vindel_auto_luminance
