/*
 * Checks, prepares and restores the early LCD models, whose calibration consists of monitor
 * controls, a gamma mode and, for a target that is not native, a gamma table in the monitor.
 * earlyModelMatches compares the monitor with a stored result, earlyModelKnownState brings it to a
 * fixed starting state, and restoreEarlyModel writes a stored result back. All of them work
 * through the CDDCMonitor passed in and return the first non-zero code they meet, so later steps
 * are not tried after a failure.
 */
#include "display/models/early_lcd_models.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "display/ddc_monitor.h"
#include "display/models/lut_model_common.h"

namespace lumenvale::models {

namespace {

// Entries a step of the upload stands for.
constexpr unsigned int kEntriesPerStep = 16;
// restoreEarlyModel itself reports eight steps on the native path: the start, six controls and the
// gamma mode. Adding or removing a report there means changing these totals.
constexpr unsigned int kNativeRestoreSteps = 10;
constexpr unsigned int kTableRestoreSteps = 12;

// Pairs the read and write methods of one channel, so that the upload can loop over red, green and
// blue.
struct Gain
{
    int (CDDCMonitor::*read)(unsigned int *, unsigned int *);
    int (CDDCMonitor::*write)(unsigned int *);
};

constexpr Gain kGains[kChannels] = {
    {&CDDCMonitor::GetRedGain, &CDDCMonitor::SetRedGain},
    {&CDDCMonitor::GetGreenGain, &CDDCMonitor::SetGreenGain},
    {&CDDCMonitor::GetBlueGain, &CDDCMonitor::SetBlueGain},
};

} // namespace

// Has three outcomes: read failed, matches or differs. The step is reported only after a
// successful read.
int gammaModeMatchesTarget(CDDCMonitor &monitor, const CTargetValue *target)
{
    unsigned int mode = 0;
    unsigned int maximum = 0;
    if (monitor.GetGammaMode(&mode, &maximum) != 0)
        return kCheckReadFailed;
    reportStep(monitor);
    const unsigned int wanted = isNativeTarget(target) ? CDDCMonitor::kGammaModeNative
                                                       : CDDCMonitor::kGammaModeProgrammable;
    return mode == wanted ? kCheckMatches : kCheckDiffers;
}

int earlyModelMatches(CDDCMonitor &monitor, CAdjustValue *result, CTargetValue *target)
{
    // Six controls and the gamma mode.
    constexpr unsigned int kCheckSteps = 7;
    announceSteps(monitor, kCheckSteps);
    const int controls =
        controlsMatch(monitor,
                      {
                          {&CDDCMonitor::GetColorPreset, result->colorPresetNumber},
                          {&CDDCMonitor::GetBrightness, result->brightness},
                          {&CDDCMonitor::GetContrast, result->contrast},
                          {&CDDCMonitor::GetRedGain, result->gainRed},
                          {&CDDCMonitor::GetGreenGain, result->gainGreen},
                          {&CDDCMonitor::GetBlueGain, result->gainBlue},
                      });
    // A difference and a failed read are both passed on as they are, and the gamma mode is then
    // not queried.
    if (controls != kCheckMatches)
        return controls;
    return gammaModeMatchesTarget(monitor, target);
}

int earlyModelKnownState(CDDCMonitor &monitor)
{
    if (const int rc = presetAndFullBrightness(monitor); rc != 0)
        return rc;
    if (const int rc = halfContrast(monitor); rc != 0)
        return rc;
    // The setter takes a pointer, so the constant needs a variable.
    unsigned int mode = kEarlyGammaModeKnownState;
    return monitor.SetGammaMode(&mode);
}

int uploadAtFullGains(CDDCMonitor &monitor, std::vector<unsigned int> &table)
{
    if (!monitor.GetDDCCIControlObject())
        return CDDCMonitor::kNoControlObject;
    unsigned int mode = CDDCMonitor::kGammaModeProgrammable;
    if (const int rc = monitor.SetGammaMode(&mode); rc != 0)
        return rc;
    reportStep(monitor);

    // All gains are read before the first is changed, so a failed read leaves them as they were.
    // With a gain of 80 out of 100, 100 is written for the upload and 80 afterwards.
    unsigned int current[kChannels] = {};
    unsigned int maximum[kChannels] = {};
    for (unsigned int c = 0; c < kChannels; ++c) {
        if (const int rc = (monitor.*kGains[c].read)(&current[c], &maximum[c]); rc != 0)
            return rc;
    }
    // The table is written against the full gains the monitor scales it by.
    for (unsigned int c = 0; c < kChannels; ++c) {
        unsigned int value = maximum[c];
        if (const int rc = (monitor.*kGains[c].write)(&value); rc != 0)
            return rc;
    }
    if (const int rc = monitor.WriteGammaTableData(table, 0); rc != 0)
        return rc;
    if (const int rc = monitor.RefreshGammaTable(); rc != 0)
        return rc;
    reportStep(monitor);
    if (const int rc = monitor.SaveGammaTable(); rc != 0)
        return rc;
    reportStep(monitor);
    // The earlier gains return only after the table has been written, refreshed and saved.
    for (unsigned int c = 0; c < kChannels; ++c) {
        unsigned int value = current[c];
        if (const int rc = (monitor.*kGains[c].write)(&value); rc != 0)
            return rc;
    }
    // Must follow the loop above, so that the settings saved are those with the earlier gains and
    // not the full ones.
    return monitor.SaveCurrentSettings();
}

// The model only decides the order of work inside the table path; the controls are handled alike
// for both models.
int restoreEarlyModel(CDDCMonitor &monitor, CAdjustValue *result, CTargetValue *target,
                      EarlyModel model)
{
    unsigned int size = 0;
    if (const int rc = monitor.GetLUTSize(&size); rc != 0)
        return rc;
    const bool native = isNativeTarget(target);
    // The table path grows with the table: 1024 entries would give 1024 / 16 + 12 = 76 steps. The
    // division drops a remainder.
    announceSteps(monitor,
                  native ? kNativeRestoreSteps : size / kEntriesPerStep + kTableRestoreSteps);
    if (const int rc = monitor.BeginColorAdjustment(); rc != 0)
        return rc;
    reportStep(monitor);

    // The setters take non-const pointers, so they get copies and the stored result keeps its
    // values.
    unsigned int preset = result->colorPresetNumber;
    unsigned int brightness = result->brightness;
    unsigned int contrast = result->contrast;
    unsigned int gains[kChannels] = {result->gainRed, result->gainGreen, result->gainBlue};
    // The array order is the write order. The preset comes first, so whatever it changes in the
    // other controls is overwritten by the stored values that follow.
    const struct
    {
        int (CDDCMonitor::*write)(unsigned int *);
        unsigned int *value;
    } controls[] = {
        {&CDDCMonitor::SetColorPreset, &preset}, {&CDDCMonitor::SetBrightness, &brightness},
        {&CDDCMonitor::SetContrast, &contrast},  {&CDDCMonitor::SetRedGain, &gains[0]},
        {&CDDCMonitor::SetGreenGain, &gains[1]}, {&CDDCMonitor::SetBlueGain, &gains[2]},
    };
    for (const auto &control : controls) {
        if (const int rc = (monitor.*control.write)(control.value); rc != 0)
            return rc;
        reportStep(monitor);
    }

    // A native target needs no table: the correction curves are removed from the result, which the
    // caller sees, and the monitor is switched to its native gamma mode.
    if (native) {
        dropCorrectionCurves(*result);
        unsigned int mode = CDDCMonitor::kGammaModeNative;
        if (const int rc = monitor.SetGammaMode(&mode); rc != 0)
            return rc;
        reportStep(monitor);
    } else {
        // The Kalvo builds the target curve before it looks for the responses,
        // the Pemra after.
        const ResponsesCheck check = model == EarlyModel::Kalvo ? ResponsesCheck::AfterTargetCurve
                                                                : ResponsesCheck::BeforeTargetCurve;
        if (const int rc = restoreThroughTable(monitor, result, target, check); rc != 0)
            return rc;
    }
    // Reached only when every earlier step returned 0, so this save never follows a failed step.
    return endAdjustmentAndSave(monitor);
}

} // namespace lumenvale::models
