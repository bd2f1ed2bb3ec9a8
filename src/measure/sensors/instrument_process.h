#pragma once

// The seam to an instrument program: a separate executable in the program's
// folder that the i1Display drivers start without arguments and talk to over
// its standard input and output. The program's standard error goes to the
// null device, so however much it writes there it never blocks. The process
// is started on the thread that selects the sensor and used afterwards with
// blocking waits from whichever thread measures (one at a time), whatever
// the starting thread does meanwhile.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace lumenvale {

class InstrumentProcess
{
public:
    virtual ~InstrumentProcess() = default;

    // Starts the program for reading and writing; false when it has not
    // started within the wait (a missing program fails at once).
    virtual bool start(const QString &program, int waitMs) = 0;
    virtual bool isRunning() const = 0;
    // Writes to the program's standard input; false when it could not.
    virtual bool write(const QByteArray &bytes) = 0;
    // Waits up to waitMs for output to read; true when some is there. False
    // at once when the program is not running and nothing is left.
    virtual bool waitForOutput(int waitMs) = 0;
    // Everything the program has written so far and nobody has read, without waiting.
    virtual QByteArray readAvailable() = 0;
    // Waits up to waitMs for the program to end; true when it is not running.
    virtual bool waitForFinished(int waitMs) = 0;
};

using InstrumentProcessFactory = std::function<std::unique_ptr<InstrumentProcess>()>;

// A new process object: from the installed factory, or the real one.
std::unique_ptr<InstrumentProcess> createInstrumentProcess();

// The real process object (a QProcess), whatever factory is installed.
std::unique_ptr<InstrumentProcess> createSystemInstrumentProcess();

// Installs a factory (tests: a scripted device); an empty one restores the
// real process. Returns the previous factory.
InstrumentProcessFactory setInstrumentProcessFactory(InstrumentProcessFactory factory);

// The path of an instrument program in the program's own folder.
QString instrumentProgramPath(const QString &name);

} // namespace lumenvale
