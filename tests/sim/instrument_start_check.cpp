// The simulated instrument programs started again and again through the
// program's own process object, built as the release build builds it
// (optimised, no sanitizers) and with the stand-in's exec interposers built
// the same way and preloaded (LD_PRELOAD). The toolkit starts each program in
// a vfork-like child on a small stack of its own; anything the interposers
// put on that stack beyond it lands on the parent's frames, and the parent
// crashes once the child has gone. Every start must give the simulated
// program of that name, whatever folder the path names, and a program of
// another name must run as it is.

#include "measure/sensors/instrument_process.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int kStarts = 100;
constexpr int kWaitMs = 30000;

// All the output of the program until it contains `until` or ends.
QByteArray outputUntil(lumenvale::InstrumentProcess &process, const QByteArray &until)
{
    QByteArray output;
    while (!output.contains(until) && process.waitForOutput(kWaitMs))
        output += process.readAvailable();
    return output + process.readAvailable();
}

} // namespace

class InstrumentStartCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsAgainAndAgain_data();
    void startsAgainAndAgain();

private:
    QTemporaryDir m_dir;
};

void InstrumentStartCheck::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(!qEnvironmentVariable("SIMDESK_FILE").isEmpty(), "runs under sim/simdesk-run");
    // A program of a name the stand-in leaves alone.
    QFile other(m_dir.filePath(QStringLiteral("i1d3x")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("#!/bin/sh\necho 'the program itself'\nread line\n");
    other.close();
    QVERIFY(other.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void InstrumentStartCheck::startsAgainAndAgain_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("banner");
    // The program's folder holds no i1d3 or i1d2: only the stand-in's can start.
    const QString folder = m_dir.path();
    QTest::newRow("i1d3") << folder + QStringLiteral("/i1d3")
                          << QByteArray("Simulated i1d3 instrument program\n");
    QTest::newRow("i1d2") << folder + QStringLiteral("/i1d2")
                          << QByteArray("Simulated i1d2 instrument program\n");
    QTest::newRow("another name") << folder + QStringLiteral("/i1d3x")
                                  << QByteArray("the program itself\n");
}

void InstrumentStartCheck::startsAgainAndAgain()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, banner);
    for (int start = 0; start < kStarts; ++start) {
        auto process = lumenvale::createSystemInstrumentProcess();
        QVERIFY2(process->start(path, kWaitMs), qPrintable(QString::number(start)));
        const QByteArray output = outputUntil(*process, banner);
        QVERIFY2(output.startsWith(banner),
                 qPrintable(QStringLiteral("start %1: %2").arg(start).arg(output)));
        QVERIFY(process->write("q\n"));
        QVERIFY(process->waitForFinished(kWaitMs));
    }
}

QTEST_GUILESS_MAIN(InstrumentStartCheck)
#include "instrument_start_check.moc"
