/*
 * Lists and opens serial ports through Qt, and lets a replacement stand in for the system access.
 * Each QtSerialLink creates, uses and deletes its QSerialPort on its own DeviceThread, because
 * such an object belongs to the thread that made it. Callers on other threads hand their work to
 * that thread and get the result back.
 */
#include "measure/sensors/serial_port_access.h"

#include "measure/sensors/device_thread.h"

#include <QAtomicPointer>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <atomic>

namespace lumenvale {

namespace {

// A port of the toolkit on a thread of its own (see device_thread.h): the
// driver opens it on the selecting thread and uses it from whichever thread
// measures.
class QtSerialLink final : public SerialLink
{
public:
    ~QtSerialLink() override
    {
        // The port has to be deleted on the thread it lives on, and this must happen here, while
        // m_thread still exists.
        m_thread.run([this] {
            delete m_port;
            m_port = nullptr;
        });
    }

    bool openPort(const QString &name)
    {
        return m_thread.run([this, name] {
            m_port = new QSerialPort;
            m_port->setPortName(name);
            m_port->setBaudRate(QSerialPort::Baud9600);
            m_port->setDataBits(QSerialPort::Data8);
            m_port->setParity(QSerialPort::NoParity);
            m_port->setStopBits(QSerialPort::OneStop);
            m_port->setFlowControl(QSerialPort::NoFlowControl);
            m_open = m_port->open(QIODevice::ReadWrite);
            return m_open.load();
        });
    }

    bool isOpen() const override { return m_open; }

    void close() override
    {
        m_thread.run([this] {
            // The port object stays until the destructor; closing only lowers m_open, which the
            // write, read and discard calls test first.
            if (m_port)
                m_port->close();
            m_open = false;
        });
    }

    bool writeByte(char byte) override
    {
        return m_thread.run([this, byte] {
            if (!m_open || m_port->write(&byte, 1) != 1)
                return false;
            // write only puts the byte into Qt's buffer, so the loop goes on until that buffer is
            // empty. Each wait may last up to kWriteWaitMs.
            while (m_port->bytesToWrite() > 0) {
                if (!m_port->waitForBytesWritten(kWriteWaitMs))
                    return false;
            }
            return true;
        });
    }

    bool readByte(char &byte, int waitMs) override
    {
        return m_thread.run([this, &byte, waitMs] {
            if (!m_open)
                return false;
            // Bytes already buffered are looked at first, since waitForReadyRead waits for new
            // data and could use up waitMs with a byte already at hand.
            if (m_port->bytesAvailable() == 0 && !m_port->waitForReadyRead(waitMs))
                return false;
            return m_port->getChar(&byte);
        });
    }

    void discardInput() override
    {
        m_thread.run([this] {
            if (!m_open)
                return;
            // What the system still holds; a bounded number of rounds, so a
            // device that sends without end cannot hold the caller here.
            for (int round = 0; round < kDiscardRounds && m_port->waitForReadyRead(0); ++round) { }
            // The first call empties Qt's own buffer, the second what the system's driver still
            // holds.
            m_port->readAll();
            m_port->clear(QSerialPort::Input);
        });
    }

private:
    static constexpr int kWriteWaitMs = 1000;
    static constexpr int kDiscardRounds = 16;

    DeviceThread m_thread {QStringLiteral("serial port")};
    QSerialPort *m_port = nullptr;
    // Atomic because isOpen reads it directly on the caller's thread while the port's thread sets
    // it.
    std::atomic<bool> m_open {false};
};

class SystemSerialPortAccess final : public SerialPortAccess
{
public:
    QStringList portNames() override
    {
        QStringList names;
        const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo &port : ports)
            names << port.portName();
        return names;
    }

    std::unique_ptr<SerialLink> open(const QString &portName) override
    {
        auto link = std::make_unique<QtSerialLink>();
        if (!link->openPort(portName))
            return nullptr;
        return link;
    }
};

// Not owned: whoever sets a replacement keeps it alive while it is in use and deletes it
// afterwards.
QAtomicPointer<SerialPortAccess> s_replacement;

} // namespace

SerialPortAccess &serialPortAccess()
{
    if (SerialPortAccess *replacement = s_replacement.loadAcquire())
        return *replacement;
    static SystemSerialPortAccess system;
    return system;
}

SerialPortAccess *setSerialPortAccess(SerialPortAccess *replacement)
{
    // The swap is one atomic step, and passing the returned pointer back later restores the
    // earlier state.
    return s_replacement.fetchAndStoreOrdered(replacement);
}

QStringList serialPortNames()
{
    return serialPortAccess().portNames();
}

} // namespace lumenvale
