#pragma once

// The shell's side of the target dialogs as a test scripts it: a sensor that
// is there or not and answers with a set code and reading, preparation steps
// that go on or are refused, and error boxes recorded instead of shown.
// Installs itself for its lifetime.

#include "colour/colour_values.h"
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
    bool sensorPresent() override { return present; }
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
    int measure(CCIEXYZ &xyz) override
    {
        ++measurements;
        if (measureCode == 0)
            xyz = reading;
        return measureCode;
    }
    void showError(QWidget *, int code, bool countdown, int placement) override
    {
        errors.append({code, countdown, placement});
    }

    QWidget *patternWindow = nullptr;
    bool present = false;
    int setupCode = 0;
    int setupDialogCode = 0;
    int measureCode = 0;
    CCIEXYZ reading;

    int setupCalls = 0;
    int setupDialogCalls = 0;
    int warnings = 0;
    int measurements = 0;
    QList<Error> errors;

private:
    DialogServices *m_previous;
};
