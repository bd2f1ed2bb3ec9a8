#include "measure/sensors/instrument_reply.h"

#include "display/ddc/sleeper.h"
#include "measure/sensors/sensor_codes.h"

#include <QByteArrayView>

#include <algorithm>
#include <cmath>

namespace lumenvale {

namespace {
const QLatin1String kStatusPrefix("STATUS: ");
// No reply of the protocol comes near this; a program that writes without
// end is cut off here instead of holding the caller for ever.
constexpr qsizetype kMaximumReplyBytes = 64 * 1024;
constexpr int kMeasureAttempts = 2;

// The output of one reply as it comes in, with where its last line begins.
// Both are kept up to date piece by piece, so a reply that arrives in many
// small pieces costs no more to follow than one in a single piece.
class ReplyText
{
public:
    void append(const QByteArray &more)
    {
        const qsizetype from = m_bytes.size();
        m_bytes += more;
        for (qsizetype i = from; i < m_bytes.size(); ++i) {
            if (m_bytes.at(i) != '\n')
                continue;
            if (i > m_openLine)
                m_lastLine = m_openLine;
            m_openLine = i + 1;
        }
    }

    const QByteArray &bytes() const { return m_bytes; }

    // Whether the last line that is not empty begins with the prompt.
    bool lastLineBeginsWith(QByteArrayView prompt) const
    {
        const qsizetype start = m_bytes.size() > m_openLine ? m_openLine : m_lastLine;
        return start >= 0 && QByteArrayView(m_bytes).sliced(start).startsWith(prompt);
    }

private:
    QByteArray m_bytes;
    // Where the line still being written begins, and the start of the last
    // complete line that is not empty (-1: none yet).
    qsizetype m_openLine = 0;
    qsizetype m_lastLine = -1;
};

} // namespace

QStringList replyLines(const QByteArray &output)
{
    return QString::fromLatin1(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::optional<int> statusOfLine(const QString &line)
{
    // Only the prefix is compared: case-converting the whole line would cost
    // time out of all proportion on a long line of some Latin-1 letters.
    if (!line.startsWith(kStatusPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    bool ok = false;
    const int status = line.mid(kStatusPrefix.size()).trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return status;
}

std::optional<int> replyStatus(const QStringList &lines)
{
    if (lines.isEmpty())
        return std::nullopt;
    return statusOfLine(lines.first());
}

std::optional<int> firstNonNegativeStatus(const QStringList &lines)
{
    for (const QString &line : lines) {
        const auto status = statusOfLine(line);
        if (status && *status >= 0)
            return status;
    }
    return std::nullopt;
}

ReadingLine parseReadingLine(const QString &line, std::array<double, 3> &values)
{
    const QStringList parts = line.split(QLatin1Char(' '));
    if (parts.size() < 3)
        return ReadingLine::TooFewParts;
    std::array<double, 3> read {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        read[std::size_t(i)] = parts[i].toDouble(&ok);
        // "nan" and "inf" read as numbers, but no light measures so.
        if (!ok || !std::isfinite(read[std::size_t(i)]))
            return ReadingLine::NotANumber;
    }
    values = read;
    return ReadingLine::Numbers;
}

QStringList readReply(InstrumentProcess &process, int firstWaitMs, const ReplyEnd &end,
                      bool *overran)
{
    if (overran)
        *overran = false;
    Sleeper &clock = sleeper();
    const long long deadlineUs =
        clock.monotonicMicroseconds() + (firstWaitMs + kReplyGraceMs) * 1000LL;
    if (!process.waitForOutput(firstWaitMs))
        return {};
    const QByteArray prompt = end.prompt.toLatin1();
    ReplyText text;
    text.append(process.readAvailable());
    auto complete = [&] { return !prompt.isEmpty() && text.lastLineBeginsWith(prompt); };
    while (!complete() && text.bytes().size() < kMaximumReplyBytes) {
        // A reply still going at its deadline: the program is stuck.
        const long long leftMs = (deadlineUs - clock.monotonicMicroseconds()) / 1000;
        const int waitMs = int(std::min<long long>(leftMs, end.followUpMs));
        if (waitMs > 0 && process.waitForOutput(waitMs)) {
            text.append(process.readAvailable());
            continue;
        }
        if (waitMs < end.followUpMs) {
            if (overran)
                *overran = true;
            return {};
        }
        break;
    }
    return replyLines(text.bytes());
}

bool sendCommand(InstrumentProcess &process, const QByteArray &command)
{
    process.readAvailable();
    return process.write(command);
}

QStringList exchange(InstrumentProcess &process, const QByteArray &command, int firstWaitMs,
                     const ReplyEnd &end, bool *overran)
{
    if (overran)
        *overran = false;
    if (!sendCommand(process, command))
        return {};
    return readReply(process, firstWaitMs, end, overran);
}

ReplyForm replyForm(const QStringList &reply, const ReplyEnd &end, bool overran)
{
    if (overran)
        return ReplyForm::Overran;
    if (reply.isEmpty())
        return ReplyForm::Missing;
    if (!replyStatus(reply))
        return ReplyForm::Malformed;
    // readReply ends a reply once its last line begins with the prompt; one
    // whose last line does not was ended by a silence or its size: cut off.
    if (!end.prompt.isEmpty() && !reply.last().startsWith(end.prompt))
        return ReplyForm::Malformed;
    return ReplyForm::Whole;
}

bool keepsProgram(ReplyForm form, const QStringList &reply, bool taken)
{
    // Only a reply in the protocol's form shows the program waiting for the
    // next command with nothing more to say: a status line, what the command
    // promises, and the prompt where the program prints one. After a reply
    // missing, still coming, cut off or in another form, or data the driver
    // refuses, the program may still be writing, be wedged, or answer out of
    // step (the next command's reply could begin with this one's end). A
    // status other than 0 in a reply of that form is the instrument's error,
    // not the program's: the program stays.
    return form == ReplyForm::Whole && (taken || replyStatus(reply) != 0);
}

MeasuredReply measuredReply(const QStringList &reply, ReplyForm form, std::array<double, 3> &values)
{
    if (form == ReplyForm::Missing || form == ReplyForm::Overran)
        return MeasuredReply::NoReply;
    if (reply.size() < 2 || replyStatus(reply) != 0)
        return MeasuredReply::Failed;
    // The reading line of a reply cut off before its prompt may itself be cut
    // short and still read as three numbers.
    if (form != ReplyForm::Whole)
        return MeasuredReply::TryAgain;
    switch (parseReadingLine(reply[1], values)) {
    case ReadingLine::Numbers:
        return MeasuredReply::Reading;
    case ReadingLine::NotANumber:
        return MeasuredReply::Failed;
    case ReadingLine::TooFewParts:
        break;
    }
    // Worth one more attempt; a second short line is a failed reading, never
    // a black one.
    return MeasuredReply::TryAgain;
}

InstrumentSession::InstrumentSession(ReplyEnd end, SetUp setUp)
    : m_end(std::move(end))
    , m_setUp(std::move(setUp))
    , m_process(createInstrumentProcess())
{ }

bool InstrumentSession::ready()
{
    if (!m_restartDue)
        return true;
    m_process = createInstrumentProcess();
    m_restartDue = false;
    if (m_setUp())
        return true;
    stop();
    return false;
}

void InstrumentSession::stop()
{
    // Destroying the process object ends the program.
    m_process.reset();
    m_restartDue = true;
}

void InstrumentSession::settle(ReplyForm form, const QStringList &reply, bool taken)
{
    if (!keepsProgram(form, reply, taken))
        stop();
}

std::optional<QStringList> InstrumentSession::send(const QByteArray &command, int firstWaitMs,
                                                   bool &overran)
{
    if (!ready())
        return std::nullopt;
    return lumenvale::exchange(*m_process, command, firstWaitMs, m_end, &overran);
}

int InstrumentSession::ask(const QByteArray &command, int firstWaitMs, const Take &take)
{
    bool overran = false;
    const std::optional<QStringList> sent = send(command, firstWaitMs, overran);
    if (!sent)
        return SensorCode::kNoSensor;
    const QStringList &reply = *sent;
    const ReplyForm form = replyForm(reply, m_end, overran);
    const bool taken =
        form == ReplyForm::Whole && replyStatus(reply) == 0 && (!take || take(reply));
    settle(form, reply, taken);
    if (form == ReplyForm::Missing || form == ReplyForm::Overran)
        return SensorCode::kNoSensor;
    return taken ? SensorCode::kOk : SensorCode::kFailed;
}

int InstrumentSession::readMeasurement(const QByteArray &command, int firstWaitMs,
                                       const TakeReading &take)
{
    int result = SensorCode::kNoSensor;
    for (int attempt = 0; attempt < kMeasureAttempts; ++attempt) {
        bool stuck = false;
        const std::optional<QStringList> sent = send(command, firstWaitMs, stuck);
        if (!sent)
            return SensorCode::kNoSensor;
        const QStringList &reply = *sent;
        const ReplyForm form = replyForm(reply, m_end, stuck);
        std::array<double, 3> values {};
        const MeasuredReply measured = measuredReply(reply, form, values);
        const bool taken = measured == MeasuredReply::Reading && take(values);
        settle(form, reply, taken);
        // No second attempt: the caller has waited a whole deadline already.
        if (stuck)
            return SensorCode::kNoSensor;
        switch (measured) {
        case MeasuredReply::Reading:
            return taken ? SensorCode::kOk : SensorCode::kFailed;
        case MeasuredReply::Failed:
            return SensorCode::kFailed;
        case MeasuredReply::NoReply:
            result = SensorCode::kNoSensor;
            break;
        case MeasuredReply::TryAgain:
            result = SensorCode::kFailed;
            break;
        }
    }
    return result;
}

} // namespace lumenvale
