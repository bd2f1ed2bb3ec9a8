#pragma once

// The shell's side of the dialogs as a test scripts it: the pattern window,
// sensor preparation steps that go on or are refused, error boxes recorded
// instead of shown, and a calibration window whose run the test scripts.
// Installs itself for its lifetime.

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "ui/dialogs/dialog_services.h"

#include <QList>

#include <functional>

class ScriptedDialogServices : public DialogServices
{
public:
    struct Error
    {
        int code;
        bool countdown;
        int placement;
    };

    ScriptedDialogServices()
        : m_previous(setDialogServices(this))
    { }
    ~ScriptedDialogServices() override { setDialogServices(m_previous); }
    ScriptedDialogServices(const ScriptedDialogServices &) = delete;
    ScriptedDialogServices &operator=(const ScriptedDialogServices &) = delete;

    QWidget *testPatternWindow() override { return patternWindow; }
    int setupSensorForDisplay(QWidget *) override
    {
        ++setupCalls;
        return setupCode;
    }
    int sensorSetupDialog(QWidget *) override
    {
        ++setupDialogCalls;
        return setupDialogCode;
    }
    void sensorPreparationWarning(QWidget *) override { ++warnings; }
    void showError(QWidget *, int code, bool countdown, int placement) override
    {
        errors.append({code, countdown, placement});
    }
    int runInternalCalibration(QWidget *parent, const CTargetValue &target,
                               CAdjustValue &result) override
    {
        ++internalCalibrations;
        calibrationParent = parent;
        calibrationTarget = target;
        return internalCalibration ? internalCalibration(result) : 0;
    }

    QWidget *patternWindow = nullptr;
    int setupCode = 0;
    int setupDialogCode = 0;

    int setupCalls = 0;
    int setupDialogCalls = 0;
    int warnings = 0;
    QList<Error> errors;

    // What the calibration window does: fills the result and returns the
    // window's exec() result; unset, it is rejected at once.
    std::function<int(CAdjustValue &)> internalCalibration;
    int internalCalibrations = 0;
    QWidget *calibrationParent = nullptr;
    CTargetValue calibrationTarget;

private:
    DialogServices *m_previous;
};
