/*
 * Keeps two running totals in a memory-mapped file, so that programs adding to them share one pair
 * of numbers without messages or locks. An object has to be opened before its additions count;
 * until then they are dropped and its reading is zero. The static read goes through plain file
 * access instead and needs no mapping.
 */
#include "sim/monitor/desk_meters.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace lumenvale::sim {

namespace {

constexpr std::size_t kBytes = 2 * sizeof(std::int64_t);

QByteArray metersPath(const QString &stateDir)
{
    return QFile::encodeName(stateDir + QStringLiteral("/.meters"));
}

} // namespace

DeskMeters::~DeskMeters()
{
    if (m_counters)
        ::munmap(m_counters, kBytes);
}

bool DeskMeters::open(const QString &stateDir)
{
    // A second call keeps the first mapping, whatever folder it names.
    if (m_counters)
        return true;
    QDir().mkpath(stateDir);
    const int fd = ::open(metersPath(stateDir).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // Growing a file to its size leaves what another program counted.
    const bool sized = ::ftruncate(fd, kBytes) == 0;
    // The mapping outlives the descriptor, which can therefore be closed at once. Bytes added by
    // the resize are zero, so new counters start at 0.
    void *mapped =
        sized ? ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
    ::close(fd);
    if (mapped == MAP_FAILED)
        return false;
    m_counters = static_cast<std::int64_t *>(mapped);
    return true;
}

void DeskMeters::addSimulatorNs(std::int64_t ns)
{
    // The addition is atomic because other processes write the same number; relaxed order is
    // enough, as neither total guards other data.
    if (m_counters && ns > 0)
        __atomic_fetch_add(&m_counters[0], ns, __ATOMIC_RELAXED);
}

void DeskMeters::addDeviceWaitNs(std::int64_t ns)
{
    if (m_counters && ns > 0)
        __atomic_fetch_add(&m_counters[1], ns, __ATOMIC_RELAXED);
}

DeskMeters::Reading DeskMeters::reading() const
{
    if (!m_counters)
        return {};
    return {__atomic_load_n(&m_counters[0], __ATOMIC_RELAXED),
            __atomic_load_n(&m_counters[1], __ATOMIC_RELAXED)};
}

std::optional<DeskMeters::Reading> DeskMeters::read(const QString &stateDir)
{
    QFile file(QFile::decodeName(metersPath(stateDir)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kBytes);
    // A file too short for both numbers counts as having no counters.
    if (std::size_t(bytes.size()) != kBytes)
        return std::nullopt;
    Reading r;
    std::memcpy(&r.simulatorNs, bytes.constData(), sizeof r.simulatorNs);
    std::memcpy(&r.deviceWaitNs, bytes.constData() + sizeof r.simulatorNs, sizeof r.deviceWaitNs);
    return r;
}

} // namespace lumenvale::sim
