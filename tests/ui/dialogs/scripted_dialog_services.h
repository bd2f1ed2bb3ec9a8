#pragma once

// The shell's side of the target dialogs as a test scripts it: the pattern
// window, sensor preparation steps that go on or are refused, and error boxes
// recorded instead of shown. Installs itself for its lifetime.

#include "ui/dialogs/dialog_services.h"

#include <QList>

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

    QWidget *patternWindow = nullptr;
    int setupCode = 0;
    int setupDialogCode = 0;

    int setupCalls = 0;
    int setupDialogCalls = 0;
    int warnings = 0;
    QList<Error> errors;

private:
    DialogServices *m_previous;
};
