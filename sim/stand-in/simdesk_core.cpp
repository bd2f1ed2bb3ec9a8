/*
 * Loads one simulated desk per process on first use and answers C calls for I2C, USB HID, serial
 * ports and time from it. desk() runs load() once; load() reads the environment, sets up clock and
 * meters, and publishes the desk pointer after them. Scope guards charge the time spent in device
 * calls to the meters, less real device waits. With a virtual clock, waits move a counter shared
 * through a mapped file instead of sleeping.
 */
#include "simdesk_core.h"

#include "sim/monitor/desk_meters.h"
#include "sim/monitor/simulated_desk.h"

#include <hidapi.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <vector>

using lumenvale::sim::DeskClock;
using lumenvale::sim::DeskMeters;
using lumenvale::sim::SimulatedDesk;
using lumenvale::sim::SimulatedMonitor;

namespace {

long long realNowNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

// What the desk costs the program, for benchmarks (sim/monitor/desk_meters.h).
DeskMeters *g_meters = nullptr;

// The time this thread spends in the stand-in, counted from the outermost
// call in, less the time a device kept it waiting on purpose.
thread_local int t_depth = 0;
thread_local long long t_enteredNs = 0;
thread_local long long t_waitedNs = 0;

// Scope guard for an entry point. Nested guards on one thread count once, since the outermost
// starts and settles the account: 5 ms inside, 3 ms of them slept for a device, add 2 ms to the
// meters.
class Metered
{
public:
    Metered()
    {
        if (t_depth++ == 0) {
            t_enteredNs = realNowNs();
            t_waitedNs = 0;
        }
    }
    ~Metered()
    {
        // The depth is counted without meters too, so it stays balanced when load() sets g_meters
        // while a guard is open.
        if (--t_depth == 0 && g_meters)
            g_meters->addSimulatorNs(realNowNs() - t_enteredNs - t_waitedNs);
    }
    Metered(const Metered &) = delete;
    Metered &operator=(const Metered &) = delete;
};

// The desk clock of the stand-in: real monotonic time, or a virtual counter
// of nanoseconds in a file of the state folder, mapped shared by every
// program on the desk and moved on by their sleeps.
class StandInClock final : public DeskClock
{
public:
    // On failure m_counter stays null, and the clock goes on as a real one.
    bool makeVirtual(const QString &stateDir)
    {
        QDir().mkpath(stateDir);
        const QByteArray path = QFile::encodeName(stateDir + QStringLiteral("/.clock"));
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        // A new file is filled with zero bytes, so the counter starts at 0. A file that already
        // has this size keeps its value, so a program that joins later continues at the desk's
        // time.
        bool ok = ::ftruncate(fd, sizeof(long long)) == 0;
        // A shared mapping stays valid without its descriptor, which is therefore closed whether
        // or not the mapping succeeded.
        void *mapped = ok
            ? ::mmap(nullptr, sizeof(long long), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
            : MAP_FAILED;
        ::close(fd);
        if (mapped == MAP_FAILED)
            return false;
        m_counter = static_cast<long long *>(mapped);
        return true;
    }
    bool isVirtual() const { return m_counter != nullptr; }
    long long nowNs() const
    {
        // Other processes move the counter as well, hence the atomic access.
        return m_counter ? __atomic_load_n(m_counter, __ATOMIC_ACQUIRE) : realNowNs();
    }
    void advanceNs(long long ns)
    {
        // Zero and negative steps are dropped, so no call can turn the counter back.
        if (m_counter && ns > 0)
            __atomic_fetch_add(m_counter, ns, __ATOMIC_ACQ_REL);
    }

    std::int64_t nowUs() override { return nowNs() / 1000; }
    // Lets a device's delay pass. For 2000 us the meters get 2,000,000 ns of device wait; then the
    // shared counter moves on by that amount at once, or the thread really sleeps.
    void passUs(std::int64_t us) override
    {
        if (us <= 0)
            return;
        if (g_meters)
            g_meters->addDeviceWaitNs(us * 1000);
        // No real time went by here, so t_waitedNs stays as it is.
        if (m_counter) {
            advanceNs(us * 1000);
            return;
        }
        // Measured instead of taken from us, because a sleep can last longer than asked and the
        // excess is not simulator time either.
        const long long start = realNowNs();
        simdesk_real_sleep_ns(us * 1000);
        t_waitedNs += realNowNs() - start;
    }

private:
    long long *m_counter = nullptr;
};

// Deliberately never destroyed: programs call into the stand-in until the
// very end of exit, after static destructors have run.
SimulatedDesk *g_desk = nullptr;
// Set before g_desk is published and not reset, so a loaded desk implies a clock.
StandInClock *g_clock = nullptr;
std::once_flag g_loadOnce;
// True while load() builds the desk. The clock functions test it before they call desk(): a clock
// call made from inside load() would otherwise enter std::call_once again on the same flag and
// hang.
std::atomic<bool> g_loading {false};
std::mutex g_infoMutex;
// The list nodes allocated here, by address, so that they can be told from nodes of other origin.
// Guarded by g_infoMutex.
std::set<const hid_device_info *> *g_ourInfos = nullptr;

// The desk's serial instruments: name (of the file their simulated
// instrument publishes), model and serial number.
struct SerialInstrument
{
    QString name;
    QByteArray model;
    QByteArray serial;
};
std::vector<SerialInstrument> *g_serialInstruments = nullptr;

// Reads the serial instruments straight from the desk file. An unreadable or malformed file gives
// an empty list, not null, so the result can be walked without a check.
std::vector<SerialInstrument> *serialInstrumentsOf(const QString &deskFile)
{
    auto *instruments = new std::vector<SerialInstrument>;
    QFile file(deskFile);
    if (!file.open(QIODevice::ReadOnly))
        return instruments;
    const QJsonArray sensors =
        QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("sensors")).toArray();
    for (const QJsonValue &entry : sensors) {
        const QJsonObject o = entry.toObject();
        const QString name = o.value(QLatin1String("name")).toString();
        // The name becomes part of a file name in the state folder, so an empty one, or one whose
        // slash would lead into another folder, is passed over.
        if (o.value(QLatin1String("type")).toString() != QLatin1String("pr655") || name.isEmpty()
            || name.contains(QLatin1Char('/')))
            continue;
        instruments->push_back(
            {name, o.value(QLatin1String("model")).toString(QStringLiteral("PR-655")).toLatin1(),
             o.value(QLatin1String("serial")).toString().toLatin1()});
    }
    return instruments;
}

QString hexBytes(const std::uint8_t *data, std::size_t length)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(data), int(length)).toHex(' '));
}

void logNote(const QString &channel, const QString &note)
{
    simdesk_log_line((channel + QLatin1Char(' ') + note).toLatin1().constData());
}

// Writes one line per transfer: a successful write of the bytes 51 82 to address 0x37 on channel
// i2c-4 reads "i2c-4 W 37 ok 51 82". HID lines carry a dash in place of the address.
void logTransfer(const SimulatedDesk::Transfer &t)
{
    QString line = t.channel.startsWith(QLatin1String("i2c-")) ? t.channel
                                                               : QStringLiteral("hid:") + t.channel;
    line += t.write ? QStringLiteral(" W ") : QStringLiteral(" R ");
    line += t.channel.startsWith(QLatin1String("i2c-"))
        ? QStringLiteral("%1").arg(t.address7, 2, 16, QLatin1Char('0'))
        : QStringLiteral("-");
    // Failures are negative, so -19 is logged as err=19. A result of 0 means a time-out only for a
    // HID read; on I2C it is success.
    if (t.result < 0)
        line += QStringLiteral(" err=%1").arg(-t.result);
    else if (!t.write && t.result == 0 && !t.channel.startsWith(QLatin1String("i2c-")))
        line += QStringLiteral(" timeout");
    else
        line += QStringLiteral(" ok ") + hexBytes(t.data, t.length);
    simdesk_log_line(line.toLatin1().constData());
}

// A program that ends leaves the state files as its monitors stand, for
// whoever reads them next as files.
void writeStateFilesAtExit()
{
    SimulatedDesk *loaded = __atomic_load_n(&g_desk, __ATOMIC_ACQUIRE);
    if (!loaded)
        return;
    // Besides metering, the guard raises t_depth, which makes simdesk_state_file_opened() ignore
    // files opened by this write.
    Metered metered;
    loaded->writeStateFiles();
}

// Runs once, through desk(). Without SIMDESK_FILE, or when the desk cannot be built from it,
// g_desk stays null and the entry points answer as if there were no desk.
void load()
{
    const char *file = std::getenv("SIMDESK_FILE");
    if (!file || !*file)
        return;
    const long long started = realNowNs();
    g_loading = true;
    const char *stateDir = std::getenv("SIMDESK_STATE_DIR");
    QString error;
    auto desk =
        SimulatedDesk::fromFile(QString::fromLocal8Bit(file),
                                stateDir ? QString::fromLocal8Bit(stateDir) : QString(), &error);
    if (!desk) {
        std::fprintf(stderr, "simdesk: %s\n", error.toLocal8Bit().constData());
        g_loading = false;
        return;
    }
    auto *clock = new StandInClock;
    const char *mode = std::getenv("SIMDESK_CLOCK");
    // A virtual clock that cannot be set up, like an unknown mode, brings a message and real time,
    // not the loss of the desk.
    if (mode && std::strcmp(mode, "virtual") == 0 && !clock->makeVirtual(desk->stateDir()))
        std::fprintf(stderr, "simdesk: no virtual clock in %s (%s); the desk runs in real time\n",
                     desk->stateDir().toLocal8Bit().constData(), std::strerror(errno));
    else if (mode && *mode && std::strcmp(mode, "virtual") != 0 && std::strcmp(mode, "real") != 0)
        std::fprintf(stderr, "simdesk: SIMDESK_CLOCK is \"real\" or \"virtual\", not \"%s\"\n",
                     mode);
    // The desk and the entry points share this one clock object, so device waits and the programs'
    // own sleeps move the same time.
    desk->setClock(clock);
    g_clock = clock;
    // The programs on the desk share their monitors in memory; a state file
    // is written where a reader of the file needs it: when the program ends,
    // or opens the file itself.
    desk->setStateFileWrites(SimulatedMonitor::StateFileWrites::WhenAsked);
    auto *meters = new DeskMeters;
    if (meters->open(desk->stateDir()))
        g_meters = meters;
    else
        delete meters;
    g_loading = false;
    if (simdesk_logging()) {
        desk->setTransferLogger(logTransfer);
        desk->setNoteLogger(logNote);
    }
    g_serialInstruments = serialInstrumentsOf(QString::fromLocal8Bit(file));
    // Stored with release order after the clock, meters and instrument list are set, so a thread
    // that sees the pointer through an acquire load also sees those.
    __atomic_store_n(&g_desk, desk.release(), __ATOMIC_RELEASE);
    std::atexit(writeStateFilesAtExit);
    if (g_meters && t_depth == 0) // else the call that loaded it counts it
        g_meters->addSimulatorNs(realNowNs() - started);
}

SimulatedDesk *desk()
{
    // Threads that come first together wait here until load() has returned. A load that ended
    // without a desk is not tried again.
    std::call_once(g_loadOnce, load);
    return g_desk;
}

// Returns null for an absent text but an allocated, empty string for an empty one. calloc's zero
// fill supplies the terminator, which the copy leaves out; the result is released with free().
wchar_t *wideCopy(const std::optional<std::wstring> &text)
{
    if (!text)
        return nullptr;
    auto *copy = static_cast<wchar_t *>(std::calloc(text->size() + 1, sizeof(wchar_t)));
    if (copy)
        std::wmemcpy(copy, text->c_str(), text->size());
    return copy;
}

} // namespace

extern "C" {

int simdesk_active(void)
{
    return desk() != nullptr;
}

int simdesk_bus_of_path(const char *path)
{
    // The prefix is tested before desk(), so a path that is no I2C bus, such as that of a file
    // load() reads, does not start or re-enter loading.
    if (!path || std::strncmp(path, "/dev/i2c-", 9) != 0 || !desk())
        return -1;
    const auto bus = SimulatedDesk::busOfPath(path);
    return bus && g_desk->hasI2cBus(*bus) ? *bus : -1;
}

int simdesk_bus_count(void)
{
    return desk() ? int(g_desk->i2cBuses().size()) : 0;
}

int simdesk_bus_at(int index)
{
    if (!desk() || index < 0 || std::size_t(index) >= g_desk->i2cBuses().size())
        return -1;
    return g_desk->i2cBuses()[std::size_t(index)];
}

int simdesk_i2c_transfer(int bus, unsigned address7, int read, unsigned char *data, unsigned length)
{
    // Opened before desk(): if this call is the one that loads the desk, the guard counts the
    // loading time, and load() sees a depth above zero and does not add it again.
    Metered metered;
    if (!desk())
        return -19; // ENODEV
    // The length is cut to 16 bits, so callers must keep it at 65535 or below.
    return g_desk->i2cTransfer(bus, std::uint16_t(address7), read != 0, data,
                               std::uint16_t(length));
}

int simdesk_clock_virtual(void)
{
    if (g_loading)
        return 0;
    return desk() && g_clock->isVirtual();
}

long long simdesk_clock_now_ns(void)
{
    // With a virtual clock, a time taken during loading is on the real scale and cannot be
    // compared with later ones.
    if (g_loading || !desk())
        return realNowNs();
    return g_clock->nowNs();
}

void simdesk_clock_advance_ns(long long nanoseconds)
{
    if (!g_loading && desk())
        g_clock->advanceNs(nanoseconds);
}

int simdesk_has_usb(void)
{
    return desk() && g_desk->hasUsbMonitors();
}

hid_device_info *simdesk_hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    Metered metered;
    if (!desk())
        return nullptr;
    hid_device_info *head = nullptr;
    // Points at the link to fill next: first head, then the next field of the newest node. This
    // keeps the desk's order.
    hid_device_info **tail = &head;
    std::lock_guard lock(g_infoMutex);
    if (!g_ourInfos)
        g_ourInfos = new std::set<const hid_device_info *>;
    for (const auto &entry : g_desk->enumerate(vendor_id, product_id)) {
        // Zeroed memory leaves next null, so the list is properly ended after each node, also when
        // a failed allocation cuts it short.
        auto *info = static_cast<hid_device_info *>(std::calloc(1, sizeof(hid_device_info)));
        if (!info)
            break;
        info->path = strdup(entry.path.c_str());
        info->vendor_id = entry.vendorId;
        info->product_id = entry.productId;
        info->serial_number = wideCopy(entry.serialNumber);
        info->manufacturer_string = wideCopy(entry.manufacturer);
        info->product_string = wideCopy(entry.product);
        info->release_number = 0x0100;
        info->interface_number = 0;
        g_ourInfos->insert(info);
        *tail = info;
        tail = &info->next;
    }
    return head;
}

int simdesk_hid_info_is_ours(const hid_device_info *info)
{
    std::lock_guard lock(g_infoMutex);
    return g_ourInfos && g_ourInfos->count(info) != 0;
}

// Releases one node, not the whole list: a caller must fetch info->next beforehand. The node must
// not be null.
void simdesk_hid_free_info(hid_device_info *info)
{
    {
        // Forgotten before it is freed; otherwise the allocator could reuse the address for a
        // foreign node, which would then count as ours.
        std::lock_guard lock(g_infoMutex);
        if (g_ourInfos)
            g_ourInfos->erase(info);
    }
    std::free(info->path);
    std::free(info->serial_number);
    std::free(info->manufacturer_string);
    std::free(info->product_string);
    std::free(info);
}

void *simdesk_hid_open(const char *path)
{
    Metered metered;
    if (!path || !desk())
        return nullptr;
    return g_desk->openPath(path);
}

int simdesk_hid_owns(void *handle)
{
    // Looks at g_desk without loading it: a handle of the desk can exist only after
    // simdesk_hid_open() has loaded one.
    return handle && g_desk && g_desk->ownsHandle(handle);
}

void simdesk_hid_close(void *handle)
{
    Metered metered;
    if (g_desk)
        g_desk->close(handle);
}

int simdesk_hid_write(void *handle, const unsigned char *data, size_t length)
{
    Metered metered;
    return g_desk ? g_desk->write(handle, data, length) : -1;
}

int simdesk_hid_read(void *handle, unsigned char *data, size_t length, int milliseconds)
{
    Metered metered;
    return g_desk ? g_desk->readTimeout(handle, data, length, milliseconds) : -1;
}

int simdesk_serial_ports(struct simdesk_serial_port *ports, int max)
{
    Metered metered;
    if (!desk())
        return 0;
    int count = 0;
    for (const SerialInstrument &instrument : *g_serialInstruments) {
        // Read anew on each call, so an instrument appears once it has published its node; a
        // missing or empty file leaves it out.
        QFile published(g_desk->stateDir() + QLatin1Char('/') + instrument.name
                        + QStringLiteral(".pty"));
        if (!published.open(QIODevice::ReadOnly))
            continue;
        const QByteArray node = published.readAll().trimmed();
        if (node.isEmpty())
            continue;
        // Counting goes on past max: with room for one and two published, one entry is filled and
        // 2 returned, which tells the caller to come back with a larger array.
        if (count < max) {
            simdesk_serial_port &port = ports[count];
            // snprintf cuts text that is too long for the field and still terminates it.
            std::snprintf(port.devnode, sizeof port.devnode, "%s", node.constData());
            std::snprintf(port.model, sizeof port.model, "%s", instrument.model.constData());
            std::snprintf(port.serial, sizeof port.serial, "%s", instrument.serial.constData());
        }
        ++count;
    }
    return count;
}

// Works from the published pointer and not through desk(), so opening a file does not load the
// desk, and files opened during load() do not wait on it.
void simdesk_state_file_opened(const char *path)
{
    // Not while the stand-in itself reads files (loading the desk, taking
    // up a state file replaced from outside).
    SimulatedDesk *loaded = __atomic_load_n(&g_desk, __ATOMIC_ACQUIRE);
    if (!loaded || t_depth > 0 || !path)
        return;
    Metered metered;
    loaded->writeStateFileAt(QString::fromLocal8Bit(path));
}

} // extern "C"
