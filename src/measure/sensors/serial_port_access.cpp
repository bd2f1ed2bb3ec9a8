#include "measure/sensors/serial_port_access.h"

#include <QAtomicPointer>
#include <QMetaObject>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QThread>

#include <atomic>

namespace lumenvale {

namespace {

// A port of the toolkit on a thread of its own. A serial port object serves
// only the thread it lives on, while the driver opens it on the selecting
// thread (which may end) and uses it from whichever thread measures: every
// call is carried out on the port's thread and the caller waits for it.
class QtSerialLink final : public SerialLink
{
public:
    QtSerialLink()
    {
        m_thread.setObjectName(QStringLiteral("serial port"));
        m_context.moveToThread(&m_thread);
        m_thread.start();
    }

    ~QtSerialLink() override
    {
        onPortThread([this] {
            delete m_port;
            m_port = nullptr;
            m_context.moveToThread(nullptr);
            return true;
        });
        m_thread.quit();
        m_thread.wait();
    }

    bool openPort(const QString &name)
    {
        return onPortThread([this, name] {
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
        onPortThread([this] {
            if (m_port)
                m_port->close();
            m_open = false;
            return true;
        });
    }

    bool writeByte(char byte) override
    {
        return onPortThread([this, byte] {
            if (!m_open || m_port->write(&byte, 1) != 1)
                return false;
            while (m_port->bytesToWrite() > 0) {
                if (!m_port->waitForBytesWritten(kWriteWaitMs))
                    return false;
            }
            return true;
        });
    }

    bool readByte(char &byte, int waitMs) override
    {
        return onPortThread([this, &byte, waitMs] {
            if (!m_open)
                return false;
            if (m_port->bytesAvailable() == 0 && !m_port->waitForReadyRead(waitMs))
                return false;
            return m_port->getChar(&byte);
        });
    }

    void discardInput() override
    {
        onPortThread([this] {
            if (!m_open)
                return true;
            // What the system still holds; a bounded number of rounds, so a
            // device that sends without end cannot hold the caller here.
            for (int round = 0; round < kDiscardRounds && m_port->waitForReadyRead(0); ++round) { }
            m_port->readAll();
            m_port->clear(QSerialPort::Input);
            return true;
        });
    }

private:
    static constexpr int kWriteWaitMs = 1000;
    static constexpr int kDiscardRounds = 16;

    template<typename Call>
    bool onPortThread(Call call) const
    {
        bool result = false;
        QMetaObject::invokeMethod(const_cast<QObject *>(&m_context), call,
                                  Qt::BlockingQueuedConnection, &result);
        return result;
    }

    QThread m_thread;
    QObject m_context;
    QSerialPort *m_port = nullptr;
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
    return s_replacement.fetchAndStoreOrdered(replacement);
}

QStringList serialPortNames()
{
    return serialPortAccess().portNames();
}

} // namespace lumenvale
