/*
 * Sets, restores and checks the controls of the auto-luminance Vindel monitors. A restore writes
 * the auto-luminance mode that the stored result calls for and ends with finishRestore, which
 * saves the settings; the matching functions later compare the monitor with that same result.
 * Optional controls are probed or their write errors dropped, so a monitor lacking one can still
 * be restored. Progress steps are part of the behaviour, and finishRestore reports the same number
 * on both kinds of input.
 */
#include "display/models/vindel_family.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "display/ddc_monitor.h"
#include "display/models/model_support.h"

namespace lumenvale::models::vindel_auto_luminance {

namespace {

// Between the two writes of automatic contrast.
constexpr int kAutoContrastWait = 1000;
constexpr unsigned int kAutoLuminanceHighModes[] = {4, 5};
constexpr unsigned int kGamutModeSRGB = 1;
constexpr unsigned int kGamutModeOther = 2;

} // namespace

bool isSRGB(const CTargetValue *target)
{
    return target->colorGamutType == CTargetValue::ColorGamutSRGB;
}

bool isNative(const CTargetValue *target)
{
    return target->gammaType == CTargetValue::GammaNative;
}

int setAutoLuminanceMode(CDDCMonitor &monitor, unsigned int mode)
{
    return monitor.SetVCP(kVcpAutoLuminance, &mode);
}

int getAutoLuminanceMode(CDDCMonitor &monitor, unsigned int *mode)
{
    unsigned int maximum = 0;
    unsigned char result = 0;
    unsigned char type = 0;
    if (const int rc = monitor.GetVCP(kVcpAutoLuminance, mode, &maximum, &result, &type); rc != 0)
        return rc;
    // The transfer worked but the monitor rejected the code, so *mode must not be used unless 0 is
    // returned.
    return result != 0 ? CDDCMonitor::kBadArgument : 0;
}

int performAutoContrast(CDDCMonitor &monitor)
{
    unsigned int one = 1;
    if (const int rc = monitor.SetVCP(kVcpAutoContrastPrepare, &one); rc != 0)
        return rc;
    monitor.WaitMS(kAutoContrastWait);
    // SetVCP was given the address of one, so it is set again to make the second write send 1
    // whatever the first call left there.
    one = 1;
    return monitor.SetVCP(CDDCMonitor::kVcpAutoContrast, &one);
}

unsigned int autoLuminanceModeFor(const CAdjustValue &result)
{
    return result.autoLuminanceState == CAdjustValue::AutoLuminanceUsed ? kAutoLuminanceOn
                                                                        : kAutoLuminanceOff;
}

int restoreAutoLuminanceMode(CDDCMonitor &monitor, const CAdjustValue &result)
{
    // A monitor without auto luminance counts as restored: nothing is written and 0 is returned.
    if (!monitor.IsAutoLumianceModeSupported())
        return 0;
    return monitor.SetAutoLumianceMode(autoLuminanceModeFor(result));
}

unsigned int storedGainMode(const CAdjustValue &result)
{
    // The step through int extends the sign before the conversion, so a stored -1 becomes
    // 0xFFFFFFFF. A comparison with the monitor's value depends on that form.
    return static_cast<unsigned int>(int(result.GetRGBGainOperationMode()));
}

int autoLuminanceMatches(CDDCMonitor &monitor, const CAdjustValue &result)
{
    unsigned int mode = 0;
    if (monitor.GetAutoLumianceMode(&mode) != 0)
        return -1;
    // Only mode 3 counts as used. If the monitor stands at 4, a result that used auto luminance
    // does not match; once settleAutoLuminanceMode has turned 4 into 3, it does.
    const auto expected = mode == kAutoLuminanceOn ? CAdjustValue::AutoLuminanceUsed
                                                   : CAdjustValue::AutoLuminanceNotUsed;
    return result.autoLuminanceState == expected ? 1 : 0;
}

void setGamutMode(CDDCMonitor &monitor, bool sRGB)
{
    if (!offersVcp(monitor, kVcpGamutMode))
        return;
    unsigned int mode = sRGB ? kGamutModeSRGB : kGamutModeOther;
    (void)monitor.SetVCP(kVcpGamutMode, &mode);
}

void zeroBlackLevels(CDDCMonitor &monitor, bool steps)
{
    for (unsigned int code : kVcpBlackLevels) {
        unsigned int zero = 0;
        (void)monitor.SetVCP(code, &zero);
        if (steps)
            reportStep(monitor);
    }
}

void settleAutoLuminanceMode(CDDCMonitor &monitor)
{
    unsigned int mode = 0;
    if (monitor.GetVCP(kVcpAutoLuminance, &mode) != 0)
        return;
    for (unsigned int high : kAutoLuminanceHighModes) {
        if (mode == high) {
            unsigned int on = kAutoLuminanceOn;
            (void)monitor.SetVCP(kVcpAutoLuminance, &on);
            return;
        }
    }
}

bool canCreateCalibration(const CAdjustValue &result, const CTargetValue &target)
{
    // Native and sRGB targets are exempt from the curve test and need only the date. For other
    // targets one invalid inverse response is enough to refuse.
    if (!isNative(&target) && !isSRGB(&target)
        && (!hasInverseResponses(result)
            || !result.colorValue.curves[CColorValue::kCurveTarget].isValid()))
        return false;
    return result.calibrationDateTime.isValid();
}

// The results of the control writes are dropped, so only the save can make this fail. A failed
// save also leaves out the last step, giving six instead of seven.
int finishRestore(CDDCMonitor &monitor)
{
    unsigned int value = 0;
    (void)monitor.SetVCP(vindel::kVcpSetupZero, &value);
    reportStep(monitor);
    value = 1;
    (void)monitor.SetVCP(vindel::kVcpSetupOne, &value);
    reportStep(monitor);
    // A monitor without EDID answers -1 here and counts as digital.
    if (monitor.GetIsDigitalVideoInterface() != 0) {
        (void)setToHalfMaximum(monitor, vindel::kVcpSetupHalf);
        reportStep(monitor);
        for (unsigned int code : kVcpBlackLevels) {
            unsigned int zero = 0;
            (void)monitor.SetVCP(code, &zero);
            // The last black level reports no step of its own because the shared one after the
            // branch stands for it. The digital branch thus gives one step for the half value and
            // two for the levels, three in all.
            if (code != kVcpBlackLevels[2])
                reportStep(monitor);
        }
    } else {
        // Nothing is written on an analog input, but the three steps keep the total equal to that
        // of the digital branch.
        for (int i = 0; i < 3; ++i)
            reportStep(monitor);
    }
    reportStep(monitor);
    if (const int rc = monitor.SaveCurrentSettings(); rc != 0)
        return rc;
    reportStep(monitor);
    return 0;
}

int inputControlsMatch(CDDCMonitor &monitor, bool stepPerBlackLevel)
{
    // Only a definite 0 skips the checks; an answer of -1 goes on to them as a digital input does.
    if (monitor.GetIsDigitalVideoInterface() == 0) {
        for (int i = 0; i < 4; ++i)
            reportStep(monitor);
        return 1;
    }
    // Passes on both other answers unchanged: 0 for a different value and -1 for a failed read.
    if (const int half = isAtHalfMaximum(monitor, vindel::kVcpSetupHalf); half != 1)
        return half;
    reportStep(monitor);
    for (unsigned int code : kVcpBlackLevels) {
        unsigned int level = 0;
        if (monitor.GetVCP(code, &level) != 0)
            return -1;
        if (level != 0)
            return 0;
        if (stepPerBlackLevel)
            reportStep(monitor);
    }
    // Without a step per level, the three levels share this one, reported only after all of them
    // have read 0.
    if (!stepPerBlackLevel)
        reportStep(monitor);
    return 1;
}

} // namespace lumenvale::models::vindel_auto_luminance
