#pragma once

// A scripted serial instrument on a virtual clock, behind the serial-port
// seam. Bytes written are taken up into commands (up to a carriage return,
// or "PHOTO", or a lone "Q"); a command's reply appears a set time after its
// last byte and is read byte by byte. Waiting for a byte advances the clock
// to the next one or by the whole wait. Every byte written is recorded with
// its time. The program's waits go on the same clock (VirtualSleeper).

#include "measure/sensors/serial_port_access.h"
#include "scripted_instrument.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QStringList>

#include <memory>
#include <vector>

// What a scripted serial instrument says. A command's replies are used in
// turn; the last one repeats. A command without an entry gets no answer.
struct SerialScript
{
    QStringList ports {QStringLiteral("ttyUSB0")};
    bool openFails = false;
    QMap<QByteArray, QList<ScriptedReply>> replies;
    // After this command the instrument sends bytes without a line feed,
    // one a millisecond, until the next command.
    QByteArray streamsAfter;
};

// What a scripted serial instrument was told; it outlives the port.
struct SerialLog
{
    QString openedPort;
    QByteArray written;
    QList<long long> byteTimesMs;
    QList<QByteArray> commands;
    bool open = false;
};

class ScriptedSerialPort final : public lumenvale::SerialLink
{
public:
    ScriptedSerialPort(SerialScript script, VirtualClock &clock, std::shared_ptr<SerialLog> log)
        : m_script(std::move(script))
        , m_clock(clock)
        , m_log(std::move(log))
    {
        m_log->open = true;
    }
    ~ScriptedSerialPort() override { m_log->open = false; }

    bool isOpen() const override { return m_log->open; }
    void close() override { m_log->open = false; }

    bool writeByte(char byte) override
    {
        if (!isOpen())
            return false;
        m_log->written += byte;
        m_log->byteTimesMs << m_clock.nowMs;
        m_input += byte;
        if (byte == '\r' || m_input == "PHOTO" || m_input == "Q") {
            answer(m_input);
            m_input.clear();
        }
        return true;
    }

    bool readByte(char &byte, int waitMs) override
    {
        if (!isOpen())
            return false;
        if (m_streaming) {
            m_clock.advance(1);
            byte = 'x';
            return true;
        }
        if (m_pending.isEmpty() || m_pending.first().atMs > m_clock.nowMs + waitMs) {
            m_clock.advance(waitMs);
            return false;
        }
        m_clock.nowMs = std::max(m_clock.nowMs, m_pending.first().atMs);
        Pending &next = m_pending.first();
        byte = next.bytes.at(0);
        next.bytes.remove(0, 1);
        if (next.bytes.isEmpty())
            m_pending.removeFirst();
        return true;
    }

    void discardInput() override
    {
        while (!m_pending.isEmpty() && m_pending.first().atMs <= m_clock.nowMs)
            m_pending.removeFirst();
    }

private:
    struct Pending
    {
        long long atMs;
        QByteArray bytes;
    };

    void answer(const QByteArray &command)
    {
        m_log->commands << command;
        m_streaming = command == m_script.streamsAfter;
        auto entry = m_script.replies.find(command);
        if (entry == m_script.replies.end() || entry->isEmpty())
            return;
        const ScriptedReply reply = entry->size() > 1 ? entry->takeFirst() : entry->first();
        for (const ScriptedOutput &o : reply)
            m_pending.append({m_clock.nowMs + o.afterMs, o.bytes});
        std::stable_sort(m_pending.begin(), m_pending.end(),
                         [](const Pending &a, const Pending &b) { return a.atMs < b.atMs; });
    }

    SerialScript m_script;
    VirtualClock &m_clock;
    std::shared_ptr<SerialLog> m_log;
    QByteArray m_input;
    QList<Pending> m_pending;
    bool m_streaming = false;
};

// Installs an access that lists the script's ports and opens scripted ports
// for the lifetime of the object, keeping the log of the last one opened.
class ScriptedSerialAccess final : public lumenvale::SerialPortAccess
{
public:
    ScriptedSerialAccess(SerialScript script, VirtualClock &clock)
        : m_script(std::move(script))
        , m_clock(clock)
        , m_previous(lumenvale::setSerialPortAccess(this))
    { }
    ~ScriptedSerialAccess() override { lumenvale::setSerialPortAccess(m_previous); }
    ScriptedSerialAccess(const ScriptedSerialAccess &) = delete;
    ScriptedSerialAccess &operator=(const ScriptedSerialAccess &) = delete;

    QStringList portNames() override
    {
        ++listed;
        return m_script.ports;
    }

    std::unique_ptr<lumenvale::SerialLink> open(const QString &portName) override
    {
        last = std::make_shared<SerialLog>();
        last->openedPort = portName;
        if (m_script.openFails)
            return nullptr;
        return std::make_unique<ScriptedSerialPort>(m_script, m_clock, last);
    }

    std::shared_ptr<SerialLog> last;
    int listed = 0;

private:
    SerialScript m_script;
    VirtualClock &m_clock;
    lumenvale::SerialPortAccess *m_previous;
};

// A well-behaved PR-655: every command answered 20 ms after its last byte,
// each reply ending with a carriage return and a line feed.
inline ScriptedReply pr655Answer(const QByteArray &line, int afterMs = 20)
{
    return {{afterMs, line + "\r\n"}};
}

inline SerialScript pr655Script(const QByteArray &model = QByteArrayLiteral("PR-655"))
{
    SerialScript s;
    s.replies[QByteArrayLiteral("PHOTO")] = {pr655Answer(" REMOTE MODE")};
    s.replies[QByteArrayLiteral("D111\r")] = {pr655Answer("00000," + model)};
    s.replies[QByteArrayLiteral("D110\r")] = {pr655Answer("00000,65512345")};
    s.replies[QByteArrayLiteral("M2\r")] = {pr655Answer("00000,0,12.5,40.1,8.0", 3000)};
    return s;
}
