#include "sim/monitor/shared_monitor_memory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumenvale::sim {

namespace {

constexpr char kMagic[8] = {'L', 'V', 'M', 'O', 'N', 'S', 'H', '1'};
// The state follows the header at this offset; the file grows in steps of
// kGrowth as the state needs, up to the size mapped once and for all (a
// monitor's whole memory is well below it).
constexpr std::size_t kStateOffset = 4096;
constexpr std::size_t kGrowth = 64 * 1024;
constexpr std::size_t kMappedBytes = 16 * 1024 * 1024;
constexpr std::size_t kMaxReply = 256;

struct RawStamp
{
    std::uint8_t exists;
    std::uint64_t device;
    std::uint64_t inode;
    std::int64_t size;
    std::int64_t seconds;
    std::int64_t nanoseconds;
};

} // namespace

struct SharedMonitorMemory::Header
{
    char magic[8];
    std::uint32_t headerBytes; // sizeof(Header) of the program that made it
    std::uint32_t ready;
    pthread_mutex_t mutex;

    std::uint64_t stateSerial;
    std::uint64_t stateBytes;
    std::uint32_t writingState; // set while a state is copied in
    RawStamp stateFile;
    std::uint64_t stateFileSerial;

    std::uint64_t conversationSerial;
    std::uint8_t hasLastRequest;
    std::uint8_t hasReadyAt;
    std::uint16_t replyBytes;
    std::uint32_t writingConversation; // set while a conversation is copied in
    std::int64_t lastRequestUs;
    std::int64_t gapUs;
    std::int64_t readyAtUs;
    std::uint8_t reply[kMaxReply];
};

SharedMonitorMemory::FileStamp SharedMonitorMemory::FileStamp::of(const QString &path)
{
    FileStamp stamp;
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.seconds = info.st_mtim.tv_sec;
    stamp.nanoseconds = info.st_mtim.tv_nsec;
    return stamp;
}

QString SharedMonitorMemory::pathFor(const QString &statePath)
{
    const QFileInfo info(statePath);
    return info.dir().filePath(QLatin1Char('.') + info.completeBaseName()
                               + QStringLiteral(".shared"));
}

SharedMonitorMemory::SharedMonitorMemory(const QString &statePath)
    : m_path(pathFor(statePath))
{ }

SharedMonitorMemory::~SharedMonitorMemory()
{
    if (m_header)
        ::munmap(m_header, kMappedBytes);
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SharedMonitorMemory::attach(bool create)
{
    if (m_header)
        return true;
    const QByteArray path = QFile::encodeName(m_path);
    int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create) {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    }
    if (fd < 0)
        return false;
    void *mapped = ::mmap(nullptr, kMappedBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) {
        ::close(fd);
        return false;
    }
    auto *header = static_cast<Header *>(mapped);
    // Whoever comes first sets the file up, once; the others wait for it here.
    ::flock(fd, LOCK_EX);
    struct stat info;
    const bool sized = ::fstat(fd, &info) == 0 && std::size_t(info.st_size) >= kStateOffset;
    if (!sized || std::memcmp(header->magic, kMagic, sizeof kMagic) != 0
        || header->headerBytes != sizeof(Header) || header->ready != 1) {
        if (::ftruncate(fd, 0) != 0 || ::ftruncate(fd, off_t(kStateOffset)) != 0) {
            ::flock(fd, LOCK_UN);
            ::munmap(mapped, kMappedBytes);
            ::close(fd);
            return false;
        }
        std::memset(header, 0, sizeof(Header));
        pthread_mutexattr_t attributes;
        pthread_mutexattr_init(&attributes);
        pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
        pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
        pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
        pthread_mutex_init(&header->mutex, &attributes);
        pthread_mutexattr_destroy(&attributes);
        std::memcpy(header->magic, kMagic, sizeof kMagic);
        header->headerBytes = sizeof(Header);
        __atomic_store_n(&header->ready, 1u, __ATOMIC_RELEASE);
    }
    ::flock(fd, LOCK_UN);
    m_fd = fd;
    m_header = header;
    m_state = static_cast<unsigned char *>(mapped) + kStateOffset;
    return true;
}

SharedMonitorMemory::Lock::Lock(SharedMonitorMemory &memory)
    : m_memory(memory)
{
    Header *h = memory.m_header;
    if (!h)
        return;
    const int result = pthread_mutex_lock(&h->mutex);
    if (result == EOWNERDEAD) {
        // Its owner ended inside: what it was copying in cannot be trusted.
        // The counts go on, so nobody takes a later state or conversation
        // for one seen.
        if (h->writingState) {
            h->writingState = 0;
            h->stateBytes = 0;
            ++h->stateSerial;
        }
        // A torn reply frame is dropped whole, as a reply the monitor lost;
        // the next request is heard as the first one.
        if (h->writingConversation) {
            h->hasLastRequest = 0;
            h->gapUs = 0;
            h->replyBytes = 0;
            h->hasReadyAt = 0;
            h->writingConversation = 0;
            ++h->conversationSerial;
        }
        pthread_mutex_consistent(&h->mutex);
    } else if (result != 0) {
        // A lock left unrecoverable by a program that took it from a dead
        // owner and never repaired it, or memory that holds no lock: nothing
        // this program can mend, and it must not go on unlocked.
        std::fprintf(stderr,
                     "simulated desk: cannot take the lock of %s (%s); remove the file "
                     "once no program uses the desk\n",
                     QFile::encodeName(memory.m_path).constData(), std::strerror(result));
        std::abort();
    }
    m_held = true;
}

SharedMonitorMemory::Lock::~Lock()
{
    if (m_held)
        pthread_mutex_unlock(&m_memory.m_header->mutex);
}

std::uint64_t SharedMonitorMemory::stateSerial() const
{
    return m_header ? m_header->stateSerial : 0;
}

bool SharedMonitorMemory::holdsState() const
{
    return m_header && m_header->stateSerial != 0 && m_header->stateBytes != 0;
}

std::size_t SharedMonitorMemory::fileBytes() const
{
    struct stat info;
    return ::fstat(m_fd, &info) == 0 ? std::size_t(info.st_size) : 0;
}

QByteArray SharedMonitorMemory::state() const
{
    if (!m_header || m_header->stateSerial == 0)
        return QByteArray();
    // Never past the end of the file, whatever the header says.
    const std::size_t bytes = m_header->stateBytes;
    if (bytes > kMappedBytes - kStateOffset || kStateOffset + bytes > fileBytes())
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(m_state), qsizetype(bytes));
}

bool SharedMonitorMemory::writeState(const QByteArray &bytes)
{
    if (!m_header)
        return false;
    const std::size_t needed = kStateOffset + std::size_t(bytes.size());
    if (needed > kMappedBytes)
        return false;
    if (needed > fileBytes()) {
        const std::size_t grown = (needed + kGrowth - 1) / kGrowth * kGrowth;
        if (::ftruncate(m_fd, off_t(grown)) != 0)
            return false;
    }
    // The fences keep the mark around the copy as the program is killed,
    // wherever that happens.
    m_header->writingState = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(m_state, bytes.constData(), std::size_t(bytes.size()));
    m_header->stateBytes = std::uint64_t(bytes.size());
    ++m_header->stateSerial;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    m_header->writingState = 0;
    return true;
}

SharedMonitorMemory::FileStamp SharedMonitorMemory::stateFileStamp() const
{
    FileStamp stamp;
    if (!m_header)
        return stamp;
    const RawStamp &raw = m_header->stateFile;
    stamp.exists = raw.exists != 0;
    stamp.device = raw.device;
    stamp.inode = raw.inode;
    stamp.size = raw.size;
    stamp.seconds = raw.seconds;
    stamp.nanoseconds = raw.nanoseconds;
    return stamp;
}

std::uint64_t SharedMonitorMemory::stateFileSerial() const
{
    return m_header ? m_header->stateFileSerial : 0;
}

void SharedMonitorMemory::setStateFile(const FileStamp &stamp, std::uint64_t serial)
{
    if (!m_header)
        return;
    RawStamp &raw = m_header->stateFile;
    raw.exists = stamp.exists ? 1 : 0;
    raw.device = stamp.device;
    raw.inode = stamp.inode;
    raw.size = stamp.size;
    raw.seconds = stamp.seconds;
    raw.nanoseconds = stamp.nanoseconds;
    m_header->stateFileSerial = serial;
}

std::uint64_t SharedMonitorMemory::conversationSerial() const
{
    return m_header ? m_header->conversationSerial : 0;
}

SharedMonitorMemory::Conversation SharedMonitorMemory::conversation() const
{
    Conversation c;
    if (!m_header)
        return c;
    if (m_header->hasLastRequest)
        c.lastRequestUs = m_header->lastRequestUs;
    c.gapUs = m_header->gapUs;
    const std::size_t n = std::min<std::size_t>(m_header->replyBytes, kMaxReply);
    c.reply.assign(m_header->reply, m_header->reply + n);
    if (m_header->hasReadyAt)
        c.readyAtUs = m_header->readyAtUs;
    return c;
}

void SharedMonitorMemory::writeConversation(const Conversation &c)
{
    if (!m_header)
        return;
    // Marked as the state is: a program killed before the mark is cleared
    // leaves a conversation the next holder of the lock drops.
    m_header->writingConversation = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    m_header->hasLastRequest = c.lastRequestUs ? 1 : 0;
    m_header->lastRequestUs = c.lastRequestUs.value_or(0);
    m_header->gapUs = c.gapUs;
    const std::size_t n = std::min(c.reply.size(), kMaxReply);
    if (n > 0)
        std::memcpy(m_header->reply, c.reply.data(), n);
    if (m_conversationWriteHook)
        m_conversationWriteHook();
    m_header->replyBytes = std::uint16_t(n);
    m_header->hasReadyAt = c.readyAtUs ? 1 : 0;
    m_header->readyAtUs = c.readyAtUs.value_or(0);
    ++m_header->conversationSerial;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    m_header->writingConversation = 0;
}

pthread_mutex_t *SharedMonitorMemory::rawLock() const
{
    return m_header ? &m_header->mutex : nullptr;
}

} // namespace lumenvale::sim
