/*
 * Builds a desk of simulated monitors from a JSON description and stands in for the I2C device
 * nodes and the HID library that reach them. Each monitor sits in a placement, found by bus number
 * for I2C and by path, then handle, for USB. A transfer goes from the descriptor or handle to the
 * placement, on to its SimulatedMonitor, and then to the transfer logger with its result. The
 * device calls that touch placements, descriptors or handles hold one mutex, while the small
 * lookup helpers take none and rely on their caller. Clock, note logger and state-file policy are
 * kept on the desk, so they reach monitors added later too.
 */
#include "sim/monitor/simulated_desk.h"

#include "display/ddc/kyv_usb_products.h"
#include "sim/monitor/sim_json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <set>
#include <unistd.h>

namespace lumenvale::sim {

namespace {

const char kDevPrefix[] = "/dev/i2c-";
constexpr int kHidBusNumber = 1;
constexpr int kFirstHidAddress = 0x10;

// What "/dev/" holds besides the I2C nodes, so that a scan has to pick them out.
const char *const kOtherDevEntries[] = {".",      "..",      "null", "zero", "tty0",
                                        "random", "urandom", "shm",  "pts"};

// Both numbers are four hex digits, so index 0 gives "0001:0010:00" and index 1 gives
// "0001:0011:00".
QString hidPathFor(int index)
{
    return QStringLiteral("%1:%2:00")
        .arg(kHidBusNumber, 4, 16, QLatin1Char('0'))
        .arg(kFirstHidAddress + index, 4, 16, QLatin1Char('0'));
}

} // namespace

SimulatedDesk::~SimulatedDesk() = default;

// "/dev/i2c-12" gives 12. One to four decimal digits must follow the prefix and nothing else, so
// the result stays within 0 to 9999, the range fromJson() accepts, and cannot overflow.
std::optional<int> SimulatedDesk::busOfPath(const std::string &path)
{
    const std::string prefix = kDevPrefix;
    if (path.compare(0, prefix.size(), prefix) != 0 || path.size() == prefix.size()
        || path.size() > prefix.size() + 4)
        return std::nullopt;
    int bus = 0;
    for (std::size_t i = prefix.size(); i < path.size(); ++i) {
        if (path[i] < '0' || path[i] > '9')
            return std::nullopt;
        bus = bus * 10 + (path[i] - '0');
    }
    return bus;
}

// The runtime folder is used only when it is really there. The fallback under /tmp carries the
// user id, so two users running the same desk get different folders, such as
// "/tmp/simdesk-1000/office" for user 1000 and desk "office".
QString SimulatedDesk::defaultStateDir(const QString &deskName)
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QFileInfo(base).isDir())
        base = QStringLiteral("/tmp/simdesk-%1").arg(::getuid());
    else
        base += QStringLiteral("/simdesk");
    return base + QLatin1Char('/') + deskName;
}

std::unique_ptr<SimulatedDesk> SimulatedDesk::fromFile(const QString &path, const QString &stateDir,
                                                       QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read desk file %1").arg(path);
        return nullptr;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return nullptr;
    }
    // Relative paths inside the desk file are resolved against its own folder, not the working
    // directory, and the desk is named after the file without its last suffix: "office.json" gives
    // "office".
    const QFileInfo info(path);
    QString message;
    auto desk = fromJson(document.object(), info.absolutePath(), info.completeBaseName(), stateDir,
                         &message);
    if (!desk && error)
        *error = QStringLiteral("%1: %2").arg(path, message);
    return desk;
}

// Gives a whole desk or none: the first bad entry fills in the error and returns null, and the
// monitors built so far go with the local desk. The checks come before each add because the add
// methods do not look for repeats themselves.
std::unique_ptr<SimulatedDesk>
SimulatedDesk::fromJson(const QJsonObject &deskObject, const QString &baseDir,
                        const QString &deskName, const QString &stateDirOverride, QString *error)
{
    auto fail = [&](const QString &message) -> std::unique_ptr<SimulatedDesk> {
        if (error)
            *error = message;
        return nullptr;
    };
    const QDir base(baseDir);
    QString stateDir = stateDirOverride;
    // The caller's folder wins, then the desk's "stateDir" taken relative to baseDir, then the
    // default folder for the desk's name.
    if (stateDir.isEmpty()) {
        const QString named = deskObject.value(QLatin1String("stateDir")).toString();
        stateDir = named.isEmpty() ? defaultStateDir(deskName)
                                   : QDir::cleanPath(base.absoluteFilePath(named));
    }

    auto desk = std::make_unique<SimulatedDesk>();
    desk->m_stateDir = stateDir;
    for (const QJsonValue &v : deskObject.value(QLatin1String("emptyI2cBuses")).toArray()) {
        const auto bus = jsonInteger(v);
        // Each bus is registered as soon as it is read, so a list of 3, 3 fails at its second
        // entry, and a monitor below cannot claim a bus listed here as empty. Above 9999 a bus
        // could not be opened, as busOfPath() takes four digits at most.
        if (!bus || *bus < 0 || *bus > 9999 || desk->hasI2cBus(int(*bus)))
            return fail(QStringLiteral("bad or repeated entry in \"emptyI2cBuses\""));
        desk->addEmptyI2cBus(int(*bus));
    }

    std::set<QString> names;
    // Monitors of one model read its file (and its bases) once.
    std::map<std::pair<QString, QByteArray>, MonitorModel> models;
    const QJsonArray monitors = deskObject.value(QLatin1String("monitors")).toArray();
    for (int i = 0; i < monitors.size(); ++i) {
        const QJsonObject m = monitors[i].toObject();
        const QString name = m.value(QLatin1String("name")).toString();
        // The name becomes the state file's name, so a slash would lead out of the state folder,
        // and a repeated name would make two monitors share one state file.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || !names.insert(name).second)
            return fail(QStringLiteral("monitor %1: missing, repeated or bad \"name\"").arg(i));
        QString message;
        const QString modelPath = base.absoluteFilePath(m.value(QLatin1String("model")).toString());
        const QJsonObject overrides = m.value(QLatin1String("overrides")).toObject();
        // The overrides are part of the key because they change what is read: the same model file
        // with other overrides is another model.
        const auto key = std::make_pair(modelPath, QJsonDocument(overrides).toJson());
        auto known = models.find(key);
        if (known == models.end()) {
            auto read = MonitorModel::fromFile(modelPath, &message, overrides);
            if (!read)
                return fail(QStringLiteral("monitor %1: %2").arg(name, message));
            known = models.emplace(key, std::move(*read)).first;
        }
        // A copy, so that the "vcp" entries merged below change this monitor alone and not the
        // cached model the next one starts from.
        std::optional<MonitorModel> model = known->second;
        if (!model->mergeVcp(m.value(QLatin1String("vcp")).toArray(), &message))
            return fail(QStringLiteral("monitor %1: %2").arg(name, message));
        const QString serial = m.value(QLatin1String("serial")).toString();
        const QString statePath = stateDir + QLatin1Char('/') + name + QStringLiteral(".json");

        SimulatedMonitor *monitor = nullptr;
        const QJsonValue usb = m.value(QLatin1String("usb"));
        // Either true or an object makes it a USB monitor; false or no entry at all makes it an
        // I2C one, which then needs "i2cBus".
        if (usb.toBool(false) || usb.isObject()) {
            std::uint16_t productId = model->usbProductId;
            // With a plain true, toObject() is empty and the model's own product id stays; an
            // object can replace it. An id of 0 counts as none.
            if (const auto id = jsonInteger(usb.toObject().value(QLatin1String("productId"))))
                productId = std::uint16_t(*id);
            if (productId == 0)
                return fail(QStringLiteral("monitor %1: no USB product id").arg(name));
            monitor = &desk->addUsbMonitor(productId, std::move(*model), name, statePath, serial);
        } else {
            const auto bus = jsonInteger(m.value(QLatin1String("i2cBus")));
            // This refuses buses taken by an earlier monitor as well as those listed as empty.
            if (!bus || *bus < 0 || *bus > 9999 || desk->hasI2cBus(int(*bus)))
                return fail(QStringLiteral("monitor %1: missing or repeated \"i2cBus\"").arg(name));
            monitor = &desk->addI2cMonitor(int(*bus), std::move(*model), name, statePath, serial);
        }
        // The add call above has just appended this monitor's placement, so back() is the right
        // one; nothing may be added in between.
        desk->m_placements.back().output = m.value(QLatin1String("output")).toString();
        if (!monitor->faults().addFromJson(m.value(QLatin1String("faults")).toArray(), &message))
            return fail(QStringLiteral("monitor %1: %2").arg(name, message));
    }
    return desk;
}

// The bus must still be free. The returned reference outlives later additions: the monitor is held
// by pointer, so growth of the placement list moves the Placement but not the monitor.
SimulatedMonitor &SimulatedDesk::addI2cMonitor(int bus, MonitorModel model, const QString &name,
                                               const QString &statePath, const QString &serial)
{
    std::lock_guard lock(m_mutex);
    Placement p;
    p.name = name;
    p.i2cBus = bus;
    p.monitor = std::make_unique<SimulatedMonitor>(std::move(model), statePath, serial);
    m_placements.push_back(std::move(p));
    m_buses.push_back(bus);
    attach(m_placements.back());
    return *m_placements.back().monitor;
}

SimulatedMonitor &SimulatedDesk::addUsbMonitor(std::uint16_t productId, MonitorModel model,
                                               const QString &name, const QString &statePath,
                                               const QString &serial)
{
    std::lock_guard lock(m_mutex);
    // Only USB placements count, so the first USB monitor gets index 0 however many I2C monitors
    // come before it, and each later one gets a path of its own.
    const int usbIndex = int(std::count_if(m_placements.begin(), m_placements.end(),
                                           [](const Placement &p) { return p.usb; }));
    Placement p;
    p.name = name;
    p.usb = true;
    p.usbVendorId = kKyvUsbVendorId;
    p.usbProductId = productId;
    p.hidPath = hidPathFor(usbIndex);
    p.monitor = std::make_unique<SimulatedMonitor>(std::move(model), statePath, serial);
    m_placements.push_back(std::move(p));
    attach(m_placements.back());
    return *m_placements.back().monitor;
}

// Run with the lock held, once the placement is in the list. It hands over the clock and
// state-file policy set so far, so the setters may be called before or after monitors are added.
void SimulatedDesk::attach(Placement &p)
{
    p.monitor->setClock(m_clock);
    p.monitor->setStateFileWrites(m_stateFileWrites);
    const QString channel =
        p.i2cBus ? QStringLiteral("i2c-%1").arg(*p.i2cBus) : QStringLiteral("hid:") + p.hidPath;
    // The channel is captured by value and the placement not at all, since the list may move it
    // later. The logger is looked up at each note, so one installed afterwards still gets the
    // notes.
    p.monitor->setNoteSink([this, channel](const QString &note) {
        if (m_noteLogger)
            m_noteLogger(channel, note);
    });
}

void SimulatedDesk::setNoteLogger(NoteLogger logger)
{
    std::lock_guard lock(m_mutex);
    m_noteLogger = std::move(logger);
}

// Updates the monitors already there and keeps the clock for those to come. The desk stores only
// the pointer, so the clock must be replaced or set to null before it is destroyed, as
// RecordingSleeper::Scope does.
void SimulatedDesk::setClock(DeskClock *clock)
{
    std::lock_guard lock(m_mutex);
    m_clock = clock;
    for (Placement &p : m_placements)
        p.monitor->setClock(clock);
}

void SimulatedDesk::setStateFileWrites(SimulatedMonitor::StateFileWrites writes)
{
    std::lock_guard lock(m_mutex);
    m_stateFileWrites = writes;
    for (Placement &p : m_placements)
        p.monitor->setStateFileWrites(writes);
}

void SimulatedDesk::writeStateFiles()
{
    std::lock_guard lock(m_mutex);
    for (Placement &p : m_placements)
        p.monitor->writeStateFile();
}

// Both paths are made absolute and cleaned before comparing, so "a/../b.json" matches "b.json";
// symbolic links are not resolved. False means that no monitor here keeps its state at that path.
bool SimulatedDesk::writeStateFileAt(const QString &path)
{
    std::lock_guard lock(m_mutex);
    const QString wanted = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (Placement &p : m_placements) {
        const QString &statePath = p.monitor->statePath();
        if (!statePath.isEmpty()
            && QDir::cleanPath(QFileInfo(statePath).absoluteFilePath()) == wanted) {
            p.monitor->writeStateFile();
            return true;
        }
    }
    return false;
}

// Such a bus is listed and can be opened, but transfers on it end in -ENXIO because nothing
// answers.
void SimulatedDesk::addEmptyI2cBus(int bus)
{
    std::lock_guard lock(m_mutex);
    m_buses.push_back(bus);
}

SimulatedMonitor *SimulatedDesk::monitor(const QString &name)
{
    for (Placement &p : m_placements) {
        if (p.name == name)
            return p.monitor.get();
    }
    return nullptr;
}

SimulatedDesk::Placement *SimulatedDesk::placementOnBus(int bus)
{
    for (Placement &p : m_placements) {
        // USB placements have no bus number, and an empty optional equals no integer, so they are
        // passed over without a check of their own.
        if (p.i2cBus == bus)
            return &p;
    }
    return nullptr;
}

SimulatedMonitor *SimulatedDesk::monitorOnBus(int bus)
{
    Placement *p = placementOnBus(bus);
    return p ? p->monitor.get() : nullptr;
}

bool SimulatedDesk::hasI2cBus(int bus) const
{
    return std::find(m_buses.begin(), m_buses.end(), bus) != m_buses.end();
}

bool SimulatedDesk::hasUsbMonitors() const
{
    return std::any_of(m_placements.begin(), m_placements.end(),
                       [](const Placement &p) { return p.usb; });
}

// The callers hold the desk's lock, so calls to the logger never overlap.
void SimulatedDesk::log(const QString &channel, bool write, std::uint16_t address7,
                        const std::uint8_t *data, std::size_t length, int result)
{
    if (m_logger)
        m_logger(Transfer {channel, write, address7, data, length, result});
}

int SimulatedDesk::i2cTransfer(int bus, std::uint16_t address7, bool read, std::uint8_t *data,
                               std::uint16_t length)
{
    std::lock_guard lock(m_mutex);
    return i2cTransferLocked(bus, address7, read, data, length);
}

// Needs the lock held; i2cTransfer() by bus and transfer() by descriptor both end here after
// taking it. A bus the desk does not have gives -ENODEV and is not logged, while a silent one
// gives -ENXIO and is.
int SimulatedDesk::i2cTransferLocked(int bus, std::uint16_t address7, bool read, std::uint8_t *data,
                                     std::uint16_t length)
{
    if (!hasI2cBus(bus))
        return -ENODEV;
    SimulatedMonitor *m = monitorOnBus(bus);
    int result = -ENXIO; // nothing on the bus acknowledges
    if (m)
        result = read ? m->i2cRead(address7, data, length) : m->i2cWrite(address7, data, length);
    // Logged after the monitor has run, so for a read the buffer already holds what the monitor
    // put there.
    log(QStringLiteral("i2c-%1").arg(bus), !read, address7, data, length, result);
    return result;
}

std::vector<std::string> SimulatedDesk::listDeviceDirectory()
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> entries;
    for (const char *entry : kOtherDevEntries)
        entries.emplace_back(entry);
    // Nodes come in the order the buses were added, not sorted: 5 then 3 gives "i2c-5", "i2c-3".
    for (int bus : m_buses)
        entries.push_back("i2c-" + std::to_string(bus));
    return entries;
}

int SimulatedDesk::openDevice(const std::string &path)
{
    std::lock_guard lock(m_mutex);
    const auto bus = busOfPath(path);
    if (!bus || !hasI2cBus(*bus))
        return -ENOENT;
    // Descriptors come from the desk's own counter, not the kernel. Opening one bus twice gives
    // two numbers, and a closed number is not handed out again.
    const int fd = m_nextFd++;
    m_openFds[fd] = *bus;
    return fd;
}

int SimulatedDesk::transfer(int fd, std::uint16_t address7, bool read, std::uint8_t *data,
                            std::uint16_t length)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_openFds.find(fd);
    if (it == m_openFds.end())
        return -EBADF;
    return i2cTransferLocked(it->second, address7, read, data, length);
}

int SimulatedDesk::closeDevice(int fd)
{
    std::lock_guard lock(m_mutex);
    // erase() returns how many entries went, so closing the same descriptor a second time gives
    // -EBADF.
    return m_openFds.erase(fd) ? 0 : -EBADF;
}

int SimulatedDesk::init()
{
    return 0;
}

// Releases nothing: handles stay open until close() is called for each.
int SimulatedDesk::exit()
{
    return 0;
}

std::vector<HidDeviceEntry> SimulatedDesk::enumerate(std::uint16_t vendorId,
                                                     std::uint16_t productId)
{
    std::lock_guard lock(m_mutex);
    std::vector<HidDeviceEntry> entries;
    for (const Placement &p : m_placements) {
        // A vendor or product id of 0 matches any, so 0 and 0 list all USB monitors.
        if (!p.usb || (vendorId != 0 && vendorId != p.usbVendorId)
            || (productId != 0 && productId != p.usbProductId))
            continue;
        HidDeviceEntry e;
        e.path = p.hidPath.toStdString();
        e.vendorId = p.usbVendorId;
        e.productId = p.usbProductId;
        const MonitorModel &model = p.monitor->model();
        // A device without a string leaves it out, as a real one does.
        if (!model.usbManufacturer.isEmpty())
            e.manufacturer = model.usbManufacturer.toStdWString();
        if (!model.usbProduct.isEmpty())
            e.product = model.usbProduct.toStdWString();
        if (!p.monitor->serial().isEmpty())
            e.serialNumber = p.monitor->serial().toStdWString();
        entries.push_back(std::move(e));
    }
    return entries;
}

HidAccess::Handle SimulatedDesk::openPath(const std::string &path)
{
    std::lock_guard lock(m_mutex);
    for (std::size_t i = 0; i < m_placements.size(); ++i) {
        if (m_placements[i].usb && m_placements[i].hidPath.toStdString() == path) {
            auto handle = std::make_unique<HidHandle>();
            // The handle keeps an index rather than a pointer, because adding a monitor may move
            // the placements. Its own address serves as the key given to the caller and stays the
            // same while the map owns it.
            handle->placement = i;
            Handle key = handle.get();
            m_handles[key] = std::move(handle);
            return key;
        }
    }
    return nullptr;
}

bool SimulatedDesk::ownsHandle(Handle handle) const
{
    std::lock_guard lock(m_mutex);
    return m_handles.count(handle) != 0;
}

void SimulatedDesk::close(Handle handle)
{
    std::lock_guard lock(m_mutex);
    m_handles.erase(handle);
}

int SimulatedDesk::write(Handle handle, const std::uint8_t *data, std::size_t length)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_handles.find(handle);
    if (it == m_handles.end())
        return -1;
    Placement &p = m_placements[it->second->placement];
    const int result = p.monitor->hidWrite(data, length);
    // HID has no 7-bit address, so the log gets 0.
    log(p.hidPath, true, 0, data, length, result);
    return result;
}

// Reads at once, and if nothing is there moves the desk's clock to the report's arrival or to the
// time-out, whichever comes first, and reads again only for an arrival. Without a clock, or with a
// time-out of 0, the first result stands.
int SimulatedDesk::readTimeout(Handle handle, std::uint8_t *data, std::size_t length,
                               int milliseconds)
{
    std::unique_lock lock(m_mutex);
    const auto it = m_handles.find(handle);
    if (it == m_handles.end())
        return -1;
    Placement &p = m_placements[it->second->placement];
    // Asked before the read: a report that comes only after a read has timed
    // out is not on its way for this one.
    const auto next = p.monitor->hidNextReportUs();
    int result = p.monitor->hidRead(data, length);
    if (result == 0 && m_clock && milliseconds != 0) {
        // Wait for a report on its way, or let the time-out pass.
        DeskClock *clock = m_clock;
        const std::int64_t now = clock->nowUs();
        // A negative time-out has no limit. From 1,000,000 us, 50 ms gives a limit of 1,050,000: a
        // report due at 1,020,000 moves the clock 20,000 us and is read, while one due at
        // 1,060,000 lets the full 50,000 pass and the result stays 0.
        const std::int64_t limit = milliseconds < 0 ? std::numeric_limits<std::int64_t>::max()
                                                    : now + std::int64_t(milliseconds) * 1000;
        const bool arrives = next && *next <= limit;
        // Released during the wait so that other threads can use the desk meanwhile.
        lock.unlock();
        // With no limit and no report coming, no time is passed and 0 is returned, since the limit
        // would throw the clock to the end of its range.
        if (arrives || milliseconds > 0)
            clock->passUs((arrives ? *next : limit) - now);
        lock.lock();
        if (arrives)
            result = p.monitor->hidRead(data, length);
    }
    // The length logged is what was received, so a time-out or an error shows no data, only its
    // result.
    log(p.hidPath, false, 0, data, result > 0 ? std::size_t(result) : 0, result);
    return result;
}

} // namespace lumenvale::sim
