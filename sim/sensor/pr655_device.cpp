/*
 * Runs a command dialogue from single bytes. receive() collects them in one buffer, lets the
 * remote flag decide what counts as a command, and passes a finished one to answer(), which builds
 * the instrument's own answer; reply() then lets the desk entry replace or silence it. A
 * measurement holds receive() up for the measuring time.
 */
#include "sim/sensor/pr655_device.h"

namespace lumenvale::sim {

namespace {

const QByteArray kEnd = QByteArrayLiteral("\r\n");
const QByteArray kOk = QByteArrayLiteral("00000");
// The codes of a measurement that saw no light, and of a command the
// instrument does not know.
const QByteArray kNoLight = QByteArrayLiteral("00010");
const QByteArray kUnknown = QByteArrayLiteral("00011");
// Commands are short; anything longer is noise on the line.
constexpr qsizetype kMaximumCommand = 64;

QByteArray number(double v)
{
    return QByteArray::number(v, 'f', 4);
}

} // namespace

Pr655Device::Pr655Device(DeskSensor sensor, QString statePath, DisplayLight displayLight,
                         Sleep sleep)
    : SimulatedInstrument(std::move(sensor), std::move(statePath), std::move(displayLight),
                          std::move(sleep))
{ }

QByteArray Pr655Device::receive(char byte)
{
    m_streaming = false;
    m_input += byte;
    // Tested before the mode and against the end of the buffer, so PHOTO is found behind noise,
    // and again when remote mode is already on.
    if (m_input.endsWith("PHOTO")) {
        m_input.clear();
        m_remote = true;
        return reply("PHOTO", QByteArrayLiteral(" REMOTE MODE"));
    }
    if (!m_remote) {
        // Keeps the newest 64 bytes, so a PHOTO that is still arriving is not cut.
        if (m_input.size() > kMaximumCommand)
            m_input.remove(0, m_input.size() - kMaximumCommand);
        return {};
    }
    // Compared with the whole buffer: a Q later in a command is an ordinary character.
    if (m_input == "Q") {
        m_input.clear();
        m_remote = false;
        return {};
    }
    if (byte != '\r') {
        if (m_input.size() > kMaximumCommand)
            m_input.clear();
        return {};
    }
    QByteArray command = m_input;
    command.chop(1);
    m_input.clear();
    if (command.isEmpty())
        return {};
    const QByteArray out = answer(command);
    m_streaming = sensor()->streamsAfter == QString::fromLatin1(command);
    return out;
}

QByteArray Pr655Device::reply(const QByteArray &command, const QByteArray &own) const
{
    const auto replaced = sensor()->replies.find(QString::fromLatin1(command));
    if (replaced == sensor()->replies.end())
        return own + kEnd;
    // An entry without a value silences the command: not even the line ending is sent.
    return replaced->second ? *replaced->second + kEnd : QByteArray();
}

QByteArray Pr655Device::answer(const QByteArray &command)
{
    if (command == "D111")
        return reply(command, kOk + ',' + sensor()->model.toLatin1());
    if (command == "D110")
        return reply(command, kOk + ',' + sensor()->serial.toLatin1());
    if (command == "M2") {
        // An answer from the desk entry skips the reading, so no measuring time passes.
        if (sensor()->replies.count(QStringLiteral("M2")))
            return reply(command, {});
        const auto t = readDisplay();
        if (!t)
            return reply(command, kNoLight);
        // Code, units (0: cd/m2), X, Y, Z.
        return reply(command, kOk + ",0," + number(t->X) + ',' + number(t->Y) + ',' + number(t->Z));
    }
    return reply(command, kUnknown);
}

} // namespace lumenvale::sim
