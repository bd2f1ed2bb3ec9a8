#pragma once

// A driver on a scripted instrument program: the virtual clock (also the
// program's sleeper), the factory that makes the scripted program, the
// driver, and what the program was told.

#include "scripted_instrument.h"

#include <QTest>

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

// Scripts for the programs a driver starts: the first answers one command
// with a reply of its own, every later one as the script says.
inline std::function<InstrumentScript()> firstProgramAnswers(const InstrumentScript &script,
                                                             const QByteArray &command,
                                                             const ScriptedReply &reply)
{
    auto programs = std::make_shared<int>(0);
    return [=] {
        InstrumentScript s = script;
        if ((*programs)++ == 0)
            s.replies[command] = {reply};
        return s;
    };
}

// A call whose command the driver's program never finishes answering fails
// at the reply's deadline (deadlineMs after the command), the program is
// stopped there and then and nothing else started; the next call starts a
// fresh program, which is told what is sent.
template<typename Driver, typename Result>
void verifyStuckProgramReplaced(ProgramRig<Driver> &rig, const QByteArray &stuckOn,
                                const std::function<Result(Driver &)> &call, const Result &failed,
                                long long deadlineMs, const Result &answered,
                                const QByteArray &sent)
{
    const std::shared_ptr<InstrumentLog> stuck = rig.factory->last;
    QCOMPARE(call(*rig.sensor), failed);
    QCOMPARE(stuck->commands.last(), stuckOn);
    QCOMPARE(rig.clock.nowMs, stuck->commandTimesMs.last() + deadlineMs);
    QCOMPARE(stuck->stoppedAtMs, rig.clock.nowMs);
    QCOMPARE(rig.factory->made, 1);

    QCOMPARE(call(*rig.sensor), answered);
    QCOMPARE(rig.factory->made, 2);
    QCOMPARE(rig.sentSince(0), sent);
}
