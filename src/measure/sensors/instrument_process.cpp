#include "measure/sensors/instrument_process.h"

#include <QCoreApplication>
#include <QMutex>
#include <QProcess>

namespace lumenvale {

namespace {

// The real program behind a QProcess. The QProcess has no parent and is
// deleted directly: it may have been created on a thread that has ended
// (the detection thread), where a deferred deletion would never run.
class QtInstrumentProcess final : public InstrumentProcess
{
public:
    QtInstrumentProcess()
        : m_process(new QProcess)
    {
        m_process->setStandardErrorFile(QProcess::nullDevice());
    }

    ~QtInstrumentProcess() override
    {
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(kKillWaitMs);
        }
        delete m_process;
    }

    bool start(const QString &program, int waitMs) override
    {
        m_process->start(program, QStringList(), QIODevice::ReadWrite);
        return m_process->waitForStarted(waitMs);
    }

    bool isRunning() const override { return m_process->state() == QProcess::Running; }

    bool write(const QByteArray &bytes) override
    {
        if (!isRunning())
            return false;
        if (m_process->write(bytes) != bytes.size())
            return false;
        // Hand the command to the program now: nothing may wait for an event loop.
        while (m_process->bytesToWrite() > 0) {
            if (!m_process->waitForBytesWritten(kWriteWaitMs))
                return false;
        }
        return true;
    }

    bool waitForOutput(int waitMs) override
    {
        if (m_process->bytesAvailable() > 0)
            return true;
        return m_process->waitForReadyRead(waitMs);
    }

    QByteArray readAvailable() override
    {
        // Take up what the pipe holds now; a bounded number of rounds, so a
        // program that writes without end cannot hold the caller here.
        for (int round = 0; round < kReadRounds && isRunning(); ++round) {
            if (!m_process->waitForReadyRead(0))
                break;
        }
        return m_process->readAllStandardOutput();
    }

    bool waitForFinished(int waitMs) override
    {
        if (m_process->state() == QProcess::NotRunning)
            return true;
        return m_process->waitForFinished(waitMs);
    }

private:
    static constexpr int kKillWaitMs = 1000;
    static constexpr int kWriteWaitMs = 1000;
    static constexpr int kReadRounds = 16;
    QProcess *m_process;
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
