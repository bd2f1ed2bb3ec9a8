#pragma once

// What the preferences dialog works on in a test: a settings record in a
// home folder of the test's own, a sensor owner whose instrument programs
// and serial ports are scripted (an i1d3 program, serial ports that list
// and open no port of the machine), all on one virtual clock.

#include "../../measure/sensors/i1d3_script.h"
#include "../../measure/sensors/scripted_serial_port.h"
#include "colour/preferences.h"
#include "measure/sensors/target_sensor.h"
#include "test_controller.h"

#include <QTemporaryDir>

// The home folder the settings record lives in, set before any record is
// made (the record reads its file when built).
inline QString testHome()
{
    static QTemporaryDir home;
    static const bool set = qputenv("HOME", home.path().toLocal8Bit());
    Q_UNUSED(set);
    return home.path();
}

// Serial ports that list `ports` and open ports on which a PR-655 answers
// (or, with silent, nothing answers).
inline SerialScript portScript(const QStringList &ports, bool silent = false)
{
    SerialScript script = silent ? SerialScript() : pr655Script();
    script.ports = ports;
    return script;
}

struct PreferencesBench
{
    explicit PreferencesBench(SerialScript serial = portScript({"ttyUSB0", "ttyUSB1"}),
                              InstrumentScript program = i1d3Script())
        : serialPorts(std::move(serial), clock)
        , programs([program] { return program; }, clock)
    {
        testHome();
        prefs = std::make_unique<CPreferences>();
        prefs->SetWritePreferencesOnClose(false);
        // Whatever an earlier test left in the file: the defaults.
        (void)prefs->InitPreferences();
        control.preferences = prefs.get();
        control.targetSensor = &sensors;
    }

    VirtualClock clock;
    VirtualSleeper sleeper {clock};
    ScriptedSerialAccess serialPorts;
    ScriptedInstrumentFactory programs;
    std::unique_ptr<CPreferences> prefs;
    CTargetSensor sensors;
    TestController control;
};
