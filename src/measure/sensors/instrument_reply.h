#pragma once

// The instrument programs' line protocol: one command line out, reply lines
// back. Pure functions that map output to lines, statuses and readings, the
// reply reader that collects one reply through the process seam, and the
// session that replaces a program whose reply was not what the protocol says.

#include "measure/sensors/instrument_process.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace lumenvale {

// Cuts output into lines on "\n", dropping empty lines; a last line without
// a line break counts as a line.
QStringList replyLines(const QByteArray &output);

// The status of a status line: it begins with "STATUS: " in any case,
// followed by a decimal integer, blanks around the number allowed. nullopt
// otherwise.
std::optional<int> statusOfLine(const QString &line);

// The status of a reply: that of its first line.
std::optional<int> replyStatus(const QStringList &lines);

// The status of the first status line whose status is 0 or more.
std::optional<int> firstNonNegativeStatus(const QStringList &lines);

// A line of three finite numbers separated by single blanks. Parts beyond
// the third are ignored.
enum class ReadingLine { Numbers, TooFewParts, NotANumber };
ReadingLine parseReadingLine(const QString &line, std::array<double, 3> &values);

// How a reply is known to be complete: after the first output, more is taken
// while it comes within followUpMs of the last, until the last line begins
// with the prompt. Without a prompt only silence ends a reply.
struct ReplyEnd
{
    int followUpMs = 0;
    QString prompt;
};

// How long a reply may go on after its first wait has run out. A program
// that has begun to answer finishes within a second or two; one that still
// writes after this is stuck (a reply dribbling in without its end would
// otherwise hold the caller for hours).
constexpr int kReplyGraceMs = 3000;

// Waits up to firstWaitMs for output (none: an empty reply) and collects the
// reply. Partial lines of separate reads are joined before the cut. A reply
// that grows beyond 64 KiB is returned as it stands. A reply still
// incomplete firstWaitMs + kReplyGraceMs after the reading began (on the
// sleeper seam's clock) is none: the list is empty and *overran is set, for
// the caller to replace the stuck program.
QStringList readReply(InstrumentProcess &process, int firstWaitMs, const ReplyEnd &end,
                      bool *overran = nullptr);

// Drops any output still pending (a late reply to an earlier command), then
// writes the command. False when it could not be written.
bool sendCommand(InstrumentProcess &process, const QByteArray &command);

// Sends a command and reads its reply; an empty list when it could not be
// sent or nothing came in time (*overran as for readReply).
QStringList exchange(InstrumentProcess &process, const QByteArray &command, int firstWaitMs,
                     const ReplyEnd &end, bool *overran = nullptr);

// How a reply read by readReply came: whole (in the protocol's form: a
// status line first and, where the program ends its replies with a prompt,
// the prompt last), not at all (nothing within the first wait, or the
// command could not be sent), still coming at its deadline, or in another
// form (cut off before its prompt, no status line first).
enum class ReplyForm { Whole, Missing, Overran, Malformed };
ReplyForm replyForm(const QStringList &reply, const ReplyEnd &end, bool overran);

// Whether the program that gave a reply is kept for the next command: when
// the reply came whole and either reports an instrument error or carries
// what the command promises (taken: the caller read it and accepted it).
bool keepsProgram(ReplyForm form, const QStringList &reply, bool taken);

// What one reply to a measuring command gives: the three numbers of line 2
// of a whole reply whose first line carries status 0 (Reading); no reply
// (NoReply); a reply worth one more attempt, either cut off before its
// prompt or with a line of fewer than three parts (TryAgain); or a failed
// measurement (Failed: another status, a reply of one line, a part that is
// not a number).
enum class MeasuredReply { Reading, NoReply, TryAgain, Failed };
MeasuredReply measuredReply(const QStringList &reply, ReplyForm form,
                            std::array<double, 3> &values);

// The instrument program a driver talks to, replaced whenever a reply leaves
// it in a state nobody knows (keepsProgram() false): the program is stopped
// at once (its process object goes), and the next command, a measurement's
// second attempt included, first takes a fresh process object and runs the
// driver's set-up on it (start, identification, the settings made before),
// and fails at once when that does not work.
class InstrumentSession
{
public:
    using SetUp = std::function<bool()>;
    // Reads the data of a whole reply with status 0; false when it is not
    // what the command promises.
    using Take = std::function<bool(const QStringList &reply)>;
    // Takes the three numbers of a reading; false when they are no reading
    // an instrument of the driver's kind gives.
    using TakeReading = std::function<bool(const std::array<double, 3> &values)>;

    // Takes the first process object; the driver starts and identifies the
    // program on it itself.
    InstrumentSession(ReplyEnd end, SetUp setUp);

    // The program's process; null while a stopped program waits to be replaced.
    InstrumentProcess *process() const { return m_process.get(); }

    // Sends a command and reads its reply: 0 when it came whole with status 0
    // and take (if any) accepted it; -1000 when none came or it overran;
    // -1003 when the program reported a failure or the reply was malformed.
    [[nodiscard]] int ask(const QByteArray &command, int firstWaitMs, const Take &take = {});

    // A measuring command, tried twice: 0 when take accepted the numbers of
    // a reading; -1000 when the last attempt went unanswered; -1003 at once
    // for a failed measurement or numbers take refused; -1003 when both
    // attempts were worth another (never a black reading). A reply that
    // overran its deadline gives -1000 at once.
    [[nodiscard]] int readMeasurement(const QByteArray &command, int firstWaitMs,
                                      const TakeReading &take);

private:
    bool ready();
    void stop();
    // exchange() on a program ready for the command; nullopt when no fresh
    // program could be set up.
    std::optional<QStringList> send(const QByteArray &command, int firstWaitMs, bool &overran);
    void settle(ReplyForm form, const QStringList &reply, bool taken);

    ReplyEnd m_end;
    SetUp m_setUp;
    std::unique_ptr<InstrumentProcess> m_process;
    bool m_restartDue = false;
};

} // namespace lumenvale
