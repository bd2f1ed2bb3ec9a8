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

    // The command lines sent from the first program's first-th on, joined,
    // with a bar where a fresh program takes over.
    QByteArray sentSince(int first) const
    {
        QByteArray all;
        for (qsizetype i = 0; i < factory->logs.size(); ++i) {
            if (i > 0)
                all += '|';
            for (const QByteArray &c : factory->logs[i]->commands.mid(i == 0 ? first : 0))
                all += c;
        }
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

// A call whose command the driver's program does not answer as the
// protocol says: that program got the command once, and was stopped when the
// reply was given up on (deadlineMs after the command) with nothing else
// started. A call whose second attempt went to a fresh program (retried)
// gives that attempt's result; any other failed there and then. The next
// call goes to the fresh program, which is told what is sent over both calls.
template<typename Driver, typename Result>
void verifyStuckProgramReplaced(ProgramRig<Driver> &rig, const QByteArray &stuckOn,
                                const std::function<Result(Driver &)> &call, const Result &first,
                                long long deadlineMs, bool retried, const Result &answered,
                                const QByteArray &sent)
{
    const std::shared_ptr<InstrumentLog> stuck = rig.factory->last;
    const qsizetype before = stuck->commands.size();
    QCOMPARE(call(*rig.sensor), first);
    const QList<QByteArray> received = stuck->commands.mid(before);
    QCOMPARE(received.count(stuckOn), 1);
    QCOMPARE(received.last(), stuckOn);
    QCOMPARE(stuck->stoppedAtMs, stuck->commandTimesMs.last() + deadlineMs);
    QCOMPARE(rig.factory->made, retried ? 2 : 1);
    if (!retried)
        QCOMPARE(rig.clock.nowMs, stuck->stoppedAtMs);

    QCOMPARE(call(*rig.sensor), answered);
    QCOMPARE(rig.factory->made, 2);
    QCOMPARE(rig.sentSince(0).split('|').last(), sent);
}
