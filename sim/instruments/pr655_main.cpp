// The simulated PR-655: one process for the serial instruments of the desk
// named by SIMDESK_FILE (its sensors of type "pr655"). For each it owns a
// pseudo-terminal pair, the slave side in raw mode, and publishes the
// slave's path in the desk's state folder as "<name>.pty", where the
// preloaded stand-in finds it for the program's list of serial ports. Every
// byte that reaches an instrument is noted with its arrival time in
// "<name>.pr655.log" ("<seconds> <hex byte>", seconds on the monotonic clock
// since the process started). Once every instrument is published it writes
// "ready" on its standard output. It runs until it is told to stop
// (SIGTERM or SIGINT) or its parent ends, and then takes its paths back.

#include "instrument_desk.h"
#include "sim/sensor/pr655_device.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace lumenvale::sim;

namespace {

constexpr const char *kProgram = "pr655";
// While an instrument sends without end, it writes this much every period.
constexpr int kStreamChunk = 64;
constexpr int kStreamPeriodMs = 2;

volatile std::sig_atomic_t g_stop = 0;

void stop(int)
{
    g_stop = 1;
}

struct Instrument
{
    DeskSensor sensor;
    std::unique_ptr<Pr655Device> device;
    int master = -1;
    int slave = -1; // held open, so the line stays raw and never hangs up
    QString ptyFile;
    std::FILE *log = nullptr;
};

double secondsSinceStart()
{
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool openPty(Instrument &instrument, QString *slavePath)
{
    instrument.master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (instrument.master < 0 || grantpt(instrument.master) != 0
        || unlockpt(instrument.master) != 0)
        return false;
    const char *name = ptsname(instrument.master);
    if (!name)
        return false;
    *slavePath = QString::fromLocal8Bit(name);
    instrument.slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (instrument.slave < 0)
        return false;
    termios raw {};
    if (tcgetattr(instrument.slave, &raw) != 0)
        return false;
    cfmakeraw(&raw);
    if (tcsetattr(instrument.slave, TCSANOW, &raw) != 0)
        return false;
    const int flags = fcntl(instrument.master, F_GETFL);
    return fcntl(instrument.master, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool publish(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return file.commit();
}

void writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno == EAGAIN) {
            pollfd writable {fd, POLLOUT, 0};
            ::poll(&writable, 1, 100);
        } else if (n < 0 && errno != EINTR) {
            return;
        }
    }
}

void serve(std::vector<Instrument> &instruments)
{
    std::vector<pollfd> fds(instruments.size());
    while (!g_stop) {
        bool streaming = false;
        for (std::size_t i = 0; i < instruments.size(); ++i) {
            fds[i] = {instruments[i].master, POLLIN, 0};
            streaming = streaming || instruments[i].device->streaming();
        }
        const int ready = ::poll(fds.data(), fds.size(), streaming ? kStreamPeriodMs : 200);
        if (ready < 0 && errno != EINTR)
            return;
        for (std::size_t i = 0; i < instruments.size(); ++i) {
            Instrument &instrument = instruments[i];
            if (fds[i].revents & POLLIN) {
                char buffer[256];
                const ssize_t n = ::read(instrument.master, buffer, sizeof buffer);
                for (ssize_t k = 0; k < n; ++k) {
                    const bool wasStreaming = instrument.device->streaming();
                    std::fprintf(instrument.log, "%.6f %02x\n", secondsSinceStart(),
                                 (unsigned char)buffer[k]);
                    std::fflush(instrument.log);
                    if (wasStreaming) {
                        // What it sent without end and nobody read is gone.
                        tcflush(instrument.slave, TCIFLUSH);
                    }
                    writeAll(instrument.master, instrument.device->receive(buffer[k]));
                }
            }
            if (instrument.device->streaming()) {
                const QByteArray chunk(kStreamChunk, 'x');
                // Whatever the line takes; the rest is lost as on a real line.
                const ssize_t n = ::write(instrument.master, chunk.constData(), chunk.size());
                (void)n;
            }
        }
    }
}

} // namespace

int main()
{
    // Ends with whoever started it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::signal(SIGTERM, stop);
    std::signal(SIGINT, stop);

    InstrumentDesk desk = loadInstrumentDesk(kProgram);
    if (!desk.monitors) {
        std::fprintf(stderr, "%s: no desk (SIMDESK_FILE)\n", kProgram);
        return 2;
    }
    QDir().mkpath(desk.stateDir);
    std::vector<Instrument> instruments;
    for (const DeskSensor &sensor : desk.sensors) {
        if (sensor.type != QLatin1String("pr655"))
            continue;
        Instrument instrument;
        instrument.sensor = sensor;
        instrument.device = std::make_unique<Pr655Device>(
            sensor, sensorStatePath(desk.stateDir, sensor.name),
            [&desk, sensor] { return lightAtSensor(desk, sensor, kProgram); },
            [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
        instruments.push_back(std::move(instrument));
    }
    for (Instrument &instrument : instruments) {
        QString slavePath;
        if (!openPty(instrument, &slavePath)) {
            std::fprintf(stderr, "%s: no pseudo-terminal for %s: %s\n", kProgram,
                         qPrintable(instrument.sensor.name), std::strerror(errno));
            return 1;
        }
        const QString base = desk.stateDir + QLatin1Char('/') + instrument.sensor.name;
        instrument.log = std::fopen(QFile::encodeName(base + QStringLiteral(".pr655.log")), "w");
        instrument.ptyFile = base + QStringLiteral(".pty");
        if (!instrument.log || !publish(instrument.ptyFile, slavePath.toLocal8Bit() + '\n')) {
            std::fprintf(stderr, "%s: cannot write in %s\n", kProgram, qPrintable(desk.stateDir));
            return 1;
        }
    }
    std::printf("ready\n");
    std::fflush(stdout);

    serve(instruments);

    for (Instrument &instrument : instruments) {
        QFile::remove(instrument.ptyFile);
        std::fclose(instrument.log);
        ::close(instrument.slave);
        ::close(instrument.master);
    }
    return 0;
}
