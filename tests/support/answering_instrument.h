#pragma once

// An instrument program and a serial instrument in this process, behind the
// sensors' seams, for whatever decides their answers: a subclass says what
// the instrument sends when it starts and in answer to what it is told.
// Output is a queue of pieces, each read takes the next one, so a reply sent
// in parts arrives a part at a time. A wait that finds nothing calls idle()
// with its length: a test's clock passes it; by default no time passes.
//
// Header only, without QtTest: the fuzz targets use it too. A driver may
// drop its program and ask the process factory for another one, so an
// answering program holds nothing that a fresh one would need.

#include "measure/sensors/instrument_process.h"
#include "measure/sensors/serial_port_access.h"

#include <QByteArray>
#include <QList>

using AnswerPieces = QList<QByteArray>;

// Queues what an instrument sends; an empty piece is nothing sent.
inline void appendPieces(AnswerPieces &queue, const AnswerPieces &pieces)
{
    for (const QByteArray &piece : pieces) {
        if (!piece.isEmpty())
            queue.append(piece);
    }
}

// Reads one command line at a time from its standard input, as the
// i1Display instrument programs do.
class AnsweringProgram : public lumenvale::InstrumentProcess
{
public:
    bool start(const QString &, int) override
    {
        m_running = true;
        appendPieces(m_output, banner());
        return true;
    }
    bool isRunning() const override { return m_running; }
    bool write(const QByteArray &bytes) override
    {
        if (!m_running)
            return false;
        m_input += bytes;
        for (qsizetype end = m_input.indexOf('\n'); end >= 0 && m_running;
             end = m_input.indexOf('\n')) {
            const QByteArray line = m_input.left(end + 1);
            m_input.remove(0, end + 1);
            bool quit = false;
            appendPieces(m_output, answer(line, quit));
            m_running = !quit;
        }
        return true;
    }
    bool waitForOutput(int waitMs) override
    {
        if (!m_output.isEmpty())
            return true;
        idle(waitMs);
        return false;
    }
    QByteArray readAvailable() override
    {
        return m_output.isEmpty() ? QByteArray() : m_output.takeFirst();
    }
    bool waitForFinished(int waitMs) override
    {
        if (m_running)
            idle(waitMs);
        return !m_running;
    }

protected:
    // What the program writes when it starts.
    virtual AnswerPieces banner() = 0;
    // What it writes in answer to one line (with its line break); quit ends
    // the program after that.
    virtual AnswerPieces answer(const QByteArray &line, bool &quit) = 0;
    virtual void idle(int /*waitMs*/) { }

private:
    bool m_running = false;
    QByteArray m_input;
    AnswerPieces m_output;
};

// An open serial port to an instrument that takes what it is sent byte by
// byte, as the PR-655 does. What has arrived is the piece being read;
// discardInput() drops what is left of it.
class AnsweringSerialLink : public lumenvale::SerialLink
{
public:
    bool isOpen() const override { return m_open; }
    void close() override { m_open = false; }
    bool writeByte(char byte) override
    {
        if (!m_open)
            return false;
        send(receive(byte));
        return true;
    }
    bool readByte(char &byte, int waitMs) override
    {
        if (m_open && m_arrived.isEmpty() && !m_output.isEmpty())
            m_arrived = m_output.takeFirst();
        if (!m_open || m_arrived.isEmpty()) {
            idle(waitMs);
            return false;
        }
        byte = m_arrived.front();
        m_arrived.remove(0, 1);
        return true;
    }
    void discardInput() override { m_arrived.clear(); }

protected:
    // What the instrument sends once it has received one more byte.
    virtual AnswerPieces receive(char byte) = 0;
    virtual void idle(int /*waitMs*/) { }
    // The instrument sends, unasked (what a port holds when it is opened).
    void send(const AnswerPieces &pieces) { appendPieces(m_output, pieces); }

private:
    bool m_open = true;
    AnswerPieces m_output;
    QByteArray m_arrived;
};
