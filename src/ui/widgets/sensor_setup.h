#pragma once

// The shell's steps that get the current sensor ready before a measurement:
// tell it what kind of display it will look at, run the preparation dialog
// when it needs a zero calibration or its selector is in the wrong place,
// and show its one-time preparation note.
//
// The two dialogs belong to the dialogs' layer above this one; the shell
// hands them in through SetSensorPreparationDialogs when it starts.

#include "display/target_display.h"

#include <functional>

class QWidget;

struct SensorPreparationDialogs
{
    // Asks which kind of display is measured: true when accepted, with the
    // screen type and gamut filled; false when cancelled.
    std::function<bool(QWidget *parent, CTargetDisplay::typeMonitorScreenType &screen,
                       CTargetDisplay::typeMonitorColorGamutType &gamut)>
        selectDisplayTechnology;
    // Walks the user through the sensor's zero calibration and selector:
    // true when accepted, false when cancelled.
    std::function<bool(bool ambient, bool zeroCalAgain, QWidget *parent)> prepareSensor;
};

// Replaces the dialogs in use. Without them a step that needs its dialog
// ends as if the user had cancelled it.
void SetSensorPreparationDialogs(SensorPreparationDialogs dialogs);

// Tells the current sensor the target display's screen type and gamut,
// asking the user when the gamut is unknown and the sensor can tell gamuts
// apart. 0, -1 without a sensor or target display, -2 when the user
// cancelled.
int SetupSensorToCurrentDisplayTypeAndColorGamut(QWidget *parent);

// Runs the sensor preparation dialog when the sensor needs a zero
// calibration (again, with zeroCalAgain) or its selector is not where the
// coming measurement needs it (ambient light or display). 0 when the sensor
// is ready or the dialog was accepted; -1 without a sensor or when cancelled.
int DoSensorSetupDialog(bool ambient, bool zeroCalAgain, QWidget *parent);

// Shows the current sensor's preparation note once per sensor object, unless
// the user ticked "Don't show this again" before.
void DoSensorNeedsUserPreparationWarning(QWidget *parent);
