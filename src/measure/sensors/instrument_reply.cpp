#include "measure/sensors/instrument_reply.h"

#include "measure/sensors/sensor_codes.h"

#include <cmath>

namespace lumenvale {

namespace {
const QLatin1String kStatusPrefix("STATUS: ");
// No reply of the protocol comes near this; a program that writes without
// end is cut off here instead of holding the caller for ever.
constexpr qsizetype kMaximumReplyBytes = 64 * 1024;
constexpr int kMeasureAttempts = 2;
} // namespace

QStringList replyLines(const QByteArray &output)
{
    return QString::fromLatin1(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::optional<int> statusOfLine(const QString &line)
{
    if (!line.toUpper().startsWith(kStatusPrefix))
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

QStringList readReply(InstrumentProcess &process, int firstWaitMs, const ReplyEnd &end)
{
    if (!process.waitForOutput(firstWaitMs))
        return {};
    QByteArray output = process.readAvailable();
    QStringList lines = replyLines(output);
    auto complete = [&] {
        return !end.prompt.isEmpty() && !lines.isEmpty() && lines.last().startsWith(end.prompt);
    };
    while (!complete() && output.size() < kMaximumReplyBytes) {
        if (!process.waitForOutput(end.followUpMs))
            break;
        output += process.readAvailable();
        lines = replyLines(output);
    }
    return lines;
}

bool sendCommand(InstrumentProcess &process, const QByteArray &command)
{
    process.readAvailable();
    return process.write(command);
}

QStringList exchange(InstrumentProcess &process, const QByteArray &command, int firstWaitMs,
                     const ReplyEnd &end)
{
    if (!sendCommand(process, command))
        return {};
    return readReply(process, firstWaitMs, end);
}

int readMeasurement(InstrumentProcess &process, const QByteArray &command, int firstWaitMs,
                    const ReplyEnd &end, std::array<double, 3> &values)
{
    int result = SensorCode::kNoSensor;
    for (int attempt = 0; attempt < kMeasureAttempts; ++attempt) {
        const QStringList reply = exchange(process, command, firstWaitMs, end);
        if (reply.isEmpty()) {
            result = SensorCode::kNoSensor;
            continue;
        }
        if (reply.size() < 2 || replyStatus(reply) != 0)
            return SensorCode::kFailed;
        switch (parseReadingLine(reply[1], values)) {
        case ReadingLine::Numbers:
            return SensorCode::kOk;
        case ReadingLine::NotANumber:
            return SensorCode::kFailed;
        case ReadingLine::TooFewParts:
            // Worth one more attempt; a second short line is a failed reading,
            // never a black one.
            result = SensorCode::kFailed;
            break;
        }
    }
    return result;
}

} // namespace lumenvale
