#pragma once

// A driver on a scripted instrument program: the virtual clock (also the
// program's sleeper), the factory that makes the scripted program, the
// driver, and what the program was told.

#include "scripted_instrument.h"

#include <functional>
#include <memory>

using ScriptChange = std::function<void(InstrumentScript &)>;
Q_DECLARE_METATYPE(ScriptChange)

inline InstrumentScript changed(InstrumentScript script, const ScriptChange &change)
{
    if (change)
        change(script);
    return script;
}

template<typename Driver>
struct ProgramRig
{
    explicit ProgramRig(const InstrumentScript &script)
        : ProgramRig(std::function<InstrumentScript()>([script] { return script; }))
    { }
    // Each program the driver starts gets the next script.
    explicit ProgramRig(const std::function<InstrumentScript()> &scripts)
        : sleeper(clock)
    {
        factory = std::make_unique<ScriptedInstrumentFactory>(scripts, clock);
        sensor = std::make_unique<Driver>();
    }
    ~ProgramRig()
    {
        sensor.reset();
        factory.reset();
    }
    ProgramRig(const ProgramRig &) = delete;
    ProgramRig &operator=(const ProgramRig &) = delete;

    // The command lines sent from the first-th on, joined.
    QByteArray sentSince(int first) const
    {
        QByteArray all;
        for (const QByteArray &c : factory->last->commands.mid(first))
            all += c;
        return all;
    }
    int sentCount() const { return int(factory->last->commands.size()); }

    VirtualClock clock;
    VirtualSleeper sleeper;
    std::unique_ptr<ScriptedInstrumentFactory> factory;
    std::unique_ptr<Driver> sensor;
};
