#pragma once

// A scripted instrument program on a virtual clock, behind the process seam.
// Output appears at set times after the start or after the command that
// caused it; waiting for output advances the clock to the next output or by
// the whole wait. Every command line written is recorded with its time.

#include "display/ddc/sleeper.h"
#include "measure/sensors/instrument_process.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

// Milliseconds of virtual time, shared by a test and its scripted devices.
struct VirtualClock
{
    long long nowMs = 0;
    void advance(long long ms) { nowMs += ms; }
};

// The program's waits on the virtual clock: recorded, and time passes; the
// program reads its time (the deadlines of replies) from the same clock.
class VirtualSleeper final : public lumenvale::Sleeper
{
public:
    explicit VirtualSleeper(VirtualClock &clock)
        : m_clock(clock)
        , m_previous(lumenvale::setSleeper(this))
    { }
    ~VirtualSleeper() override { lumenvale::setSleeper(m_previous); }
    VirtualSleeper(const VirtualSleeper &) = delete;
    VirtualSleeper &operator=(const VirtualSleeper &) = delete;

    void sleepMs(int ms) override
    {
        waits.push_back(ms);
        m_clock.advance(ms);
    }
    long long monotonicMicroseconds() override { return m_clock.nowMs * 1000; }

    std::vector<int> waits;

private:
    VirtualClock &m_clock;
    lumenvale::Sleeper *m_previous;
};

// One piece of output, afterMs after its cause.
struct ScriptedOutput
{
    int afterMs = 0;
    QByteArray bytes;
};
Q_DECLARE_METATYPE(ScriptedOutput)
using ScriptedReply = QList<ScriptedOutput>;

// A program or device that writes one byte every interval (from the interval
// on) for a minute, and never ends its reply.
inline ScriptedReply dribbled(int intervalMs, const QByteArray &byte = QByteArrayLiteral("x"))
{
    ScriptedReply out;
    for (int t = intervalMs; t <= 60000; t += intervalMs)
        out.append({t, byte});
    return out;
}

using ScriptedReplies = QMap<QByteArray, QList<ScriptedReply>>;

// What a scripted program says. A command's replies are used in turn; the
// last one repeats. A command without an entry gets no answer.
struct InstrumentScript
{
    // The program's name: a device started under another name is missing
    // (empty: any name).
    QString program;
    bool startFails = false;
    ScriptedReply banner;
    ScriptedReplies replies;
    // Replies the instrument gives whichever program asks: the programs made
    // from copies of this script take them in turn, one after another (before
    // `replies`).
    std::shared_ptr<ScriptedReplies> instrumentReplies;
    // A reply for commands that begin with a prefix (such as "f" or "t"),
    // used when the whole line has no entry.
    QMap<QByteArray, ScriptedReply> prefixReplies;
    // The program ends once it has answered this many commands (-1: never;
    // 0: right after its banner) and on "q\n".
    int exitAfterCommands = -1;
    QByteArray quitCommand = QByteArrayLiteral("q\n");
};

// What a scripted device was told; it outlives the device.
struct InstrumentLog
{
    // Every command line, in order, and when it was written.
    QList<QByteArray> commands;
    QList<long long> commandTimesMs;
    QString startedProgram;
    // When the device object went while the program still ran, which ends
    // the program (-1: it never did).
    long long stoppedAtMs = -1;
};

class ScriptedInstrument final : public lumenvale::InstrumentProcess
{
public:
    ScriptedInstrument(InstrumentScript script, VirtualClock &clock,
                       std::shared_ptr<InstrumentLog> log = std::make_shared<InstrumentLog>())
        : m_script(std::move(script))
        , m_clock(clock)
        , m_log(std::move(log))
    { }
    ~ScriptedInstrument() override
    {
        if (isRunning())
            m_log->stoppedAtMs = m_clock.nowMs;
    }
    ScriptedInstrument(const ScriptedInstrument &) = delete;
    ScriptedInstrument &operator=(const ScriptedInstrument &) = delete;

    const InstrumentLog &log() const { return *m_log; }

    bool start(const QString &program, int) override
    {
        m_log->startedProgram = program;
        if (m_script.startFails
            || (!m_script.program.isEmpty()
                && program.section(QLatin1Char('/'), -1) != m_script.program))
            return false;
        m_running = true;
        schedule(m_script.banner);
        if (m_script.exitAfterCommands == 0)
            m_exitAtMs = lastOutputMs();
        return true;
    }

    bool isRunning() const override { return m_running && m_clock.nowMs < m_exitAtMs; }

    bool write(const QByteArray &bytes) override
    {
        if (!isRunning())
            return false;
        m_input += bytes;
        for (int end = m_input.indexOf('\n'); end >= 0; end = m_input.indexOf('\n')) {
            const QByteArray line = m_input.left(end + 1);
            m_input.remove(0, end + 1);
            answer(line);
        }
        return true;
    }

    bool waitForOutput(int waitMs) override
    {
        if (hasDueOutput())
            return true;
        if (!isRunning() && m_pending.isEmpty())
            return false;
        const long long deadline = m_clock.nowMs + waitMs;
        long long next = deadline + 1;
        for (const Pending &p : std::as_const(m_pending))
            next = std::min(next, p.atMs);
        if (next <= deadline && next <= m_exitAtMs) {
            m_clock.nowMs = std::max(m_clock.nowMs, next);
            return true;
        }
        m_clock.nowMs = std::min(deadline, std::max(m_clock.nowMs, m_exitAtMs));
        return false;
    }

    QByteArray readAvailable() override
    {
        QByteArray out;
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (it->atMs <= m_clock.nowMs) {
                out += it->bytes;
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
        return out;
    }

    bool waitForFinished(int waitMs) override
    {
        if (!isRunning())
            return true;
        if (m_exitAtMs <= m_clock.nowMs + waitMs) {
            m_clock.nowMs = std::max(m_clock.nowMs, m_exitAtMs);
            return true;
        }
        m_clock.advance(waitMs);
        return false;
    }

private:
    struct Pending
    {
        long long atMs;
        QByteArray bytes;
    };

    bool hasDueOutput() const
    {
        return std::any_of(m_pending.begin(), m_pending.end(),
                           [&](const Pending &p) { return p.atMs <= m_clock.nowMs; });
    }

    void schedule(const ScriptedReply &reply)
    {
        for (const ScriptedOutput &o : reply)
            m_pending.append({m_clock.nowMs + o.afterMs, o.bytes});
        std::stable_sort(m_pending.begin(), m_pending.end(),
                         [](const Pending &a, const Pending &b) { return a.atMs < b.atMs; });
    }

    void answer(const QByteArray &line)
    {
        m_log->commands.append(line);
        m_log->commandTimesMs.append(m_clock.nowMs);
        if (line == m_script.quitCommand) {
            m_exitAtMs = m_clock.nowMs;
            return;
        }
        auto takeReply = [&](ScriptedReplies &replies) {
            auto entry = replies.find(line);
            if (entry == replies.end() || entry->isEmpty())
                return false;
            schedule(entry->size() > 1 ? entry->takeFirst() : entry->first());
            return true;
        };
        if (!(m_script.instrumentReplies && takeReply(*m_script.instrumentReplies))
            && !takeReply(m_script.replies)) {
            for (auto it = m_script.prefixReplies.cbegin(); it != m_script.prefixReplies.cend();
                 ++it) {
                if (line.startsWith(it.key())) {
                    schedule(it.value());
                    break;
                }
            }
        }
        if (m_script.exitAfterCommands >= 0 && m_log->commands.size() >= m_script.exitAfterCommands)
            m_exitAtMs = lastOutputMs();
    }

    // When the last output still to come is due (now when none is).
    long long lastOutputMs() const
    {
        long long last = m_clock.nowMs;
        for (const Pending &p : std::as_const(m_pending))
            last = std::max(last, p.atMs);
        return last;
    }

    InstrumentScript m_script;
    VirtualClock &m_clock;
    std::shared_ptr<InstrumentLog> m_log;
    bool m_running = false;
    long long m_exitAtMs = std::numeric_limits<long long>::max();
    QByteArray m_input;
    QList<Pending> m_pending;
};

// Installs a factory that makes scripted devices for the lifetime of the
// object, keeping the logs of the ones made.
class ScriptedInstrumentFactory
{
public:
    ScriptedInstrumentFactory(std::function<InstrumentScript()> script, VirtualClock &clock)
    {
        m_previous = lumenvale::setInstrumentProcessFactory([this, script, &clock] {
            last = std::make_shared<InstrumentLog>();
            logs.append(last);
            ++made;
            return std::make_unique<ScriptedInstrument>(script(), clock, last);
        });
    }
    ~ScriptedInstrumentFactory() { lumenvale::setInstrumentProcessFactory(std::move(m_previous)); }
    ScriptedInstrumentFactory(const ScriptedInstrumentFactory &) = delete;
    ScriptedInstrumentFactory &operator=(const ScriptedInstrumentFactory &) = delete;

    std::shared_ptr<InstrumentLog> last;
    // Every device made, in order.
    QList<std::shared_ptr<InstrumentLog>> logs;
    int made = 0;

private:
    lumenvale::InstrumentProcessFactory m_previous;
};
