#include "measure/sensors/instrument_process.h"

#include "measure/sensors/device_thread.h"

#include <QCoreApplication>
#include <QMutex>
#include <QProcess>

namespace lumenvale {

namespace {

// The real program behind a QProcess on a thread of its own (see
// device_thread.h). The driver starts it on the thread that selects the
// sensor, which may end (detection) or run an event loop (a dialog on the
// main thread); a loop there would service the process's notifiers and take
// the replies meant for the thread that measures. The QProcess has no parent
// and is deleted directly on its thread, never by a deferred deletion.
class QtInstrumentProcess final : public InstrumentProcess
{
public:
    QtInstrumentProcess()
    {
        m_thread.run([this] {
            m_process = new QProcess;
            m_process->setStandardErrorFile(QProcess::nullDevice());
        });
    }

    ~QtInstrumentProcess() override
    {
        m_thread.run([this] {
            if (m_process->state() != QProcess::NotRunning) {
                m_process->kill();
                m_process->waitForFinished(kKillWaitMs);
            }
            delete m_process;
            m_process = nullptr;
        });
    }

    bool start(const QString &program, int waitMs) override
    {
        return m_thread.run([this, program, waitMs] {
            m_process->start(program, QStringList(), QIODevice::ReadWrite);
            return m_process->waitForStarted(waitMs);
        });
    }

    bool isRunning() const override
    {
        return m_thread.run([this] { return running(); });
    }

    bool write(const QByteArray &bytes) override
    {
        return m_thread.run([this, bytes] {
            if (!running())
                return false;
            if (m_process->write(bytes) != bytes.size())
                return false;
            // Hand the command to the program now, before the caller waits for the reply.
            while (m_process->bytesToWrite() > 0) {
                if (!m_process->waitForBytesWritten(kWriteWaitMs))
                    return false;
            }
            return true;
        });
    }

    bool waitForOutput(int waitMs) override
    {
        return m_thread.run([this, waitMs] {
            if (m_process->bytesAvailable() > 0)
                return true;
            return m_process->waitForReadyRead(waitMs);
        });
    }

    QByteArray readAvailable() override
    {
        return m_thread.run([this] {
            // Take up what the pipe holds now; a bounded number of rounds, so
            // a program that writes without end cannot hold the caller here.
            for (int round = 0; round < kReadRounds && running(); ++round) {
                if (!m_process->waitForReadyRead(0))
                    break;
            }
            return m_process->readAllStandardOutput();
        });
    }

    bool waitForFinished(int waitMs) override
    {
        return m_thread.run([this, waitMs] {
            if (m_process->state() == QProcess::NotRunning)
                return true;
            return m_process->waitForFinished(waitMs);
        });
    }

private:
    static constexpr int kKillWaitMs = 1000;
    static constexpr int kWriteWaitMs = 1000;
    static constexpr int kReadRounds = 16;

    // On the process's thread only.
    bool running() const { return m_process->state() == QProcess::Running; }

    DeviceThread m_thread {QStringLiteral("instrument program")};
    QProcess *m_process = nullptr;
};

QMutex s_factoryMutex;
InstrumentProcessFactory s_factory;

} // namespace

std::unique_ptr<InstrumentProcess> createInstrumentProcess()
{
    InstrumentProcessFactory factory;
    {
        QMutexLocker lock(&s_factoryMutex);
        factory = s_factory;
    }
    if (factory)
        return factory();
    return createSystemInstrumentProcess();
}

std::unique_ptr<InstrumentProcess> createSystemInstrumentProcess()
{
    return std::make_unique<QtInstrumentProcess>();
}

InstrumentProcessFactory setInstrumentProcessFactory(InstrumentProcessFactory factory)
{
    QMutexLocker lock(&s_factoryMutex);
    InstrumentProcessFactory previous = std::move(s_factory);
    s_factory = std::move(factory);
    return previous;
}

QString instrumentProgramPath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

} // namespace lumenvale
