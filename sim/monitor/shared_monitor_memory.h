#pragma once

// The memory that the programs on one desk share for one monitor: a hidden
// file beside its state file (".<name>.shared"), mapped by every program that
// talks to the monitor, under a lock shared between processes. It holds the
// monitor's live state (written at every change, read by whoever comes next)
// and its DDC/CI conversation (the reply waiting to be read, the time of the
// last request), so one program can write a request and the next read its
// reply, and neither has to go through the file system to do so. The state
// file proper is written only where a later reader needs it
// (SimulatedMonitor).

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <pthread.h>

namespace lumenvale::sim {

class SharedMonitorMemory
{
public:
    // Which version of a file was last read or written: an atomic replace
    // gives a new inode, and the times tell writes apart.
    struct FileStamp
    {
        bool exists = false;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t seconds = 0;
        std::int64_t nanoseconds = 0;
        bool operator==(const FileStamp &) const = default;
        static FileStamp of(const QString &path);
    };

    // The DDC/CI conversation as every program sees it.
    struct Conversation
    {
        std::optional<std::int64_t> lastRequestUs;
        std::int64_t gapUs = 0; // the pause the last accepted request needs
        std::vector<std::uint8_t> reply; // the reply frame waiting to be read; empty: none
        std::optional<std::int64_t> readyAtUs;
    };

    // The mapped file for a state file "<dir>/<name>.json".
    explicit SharedMonitorMemory(const QString &statePath);
    ~SharedMonitorMemory();
    SharedMonitorMemory(const SharedMonitorMemory &) = delete;
    SharedMonitorMemory &operator=(const SharedMonitorMemory &) = delete;

    static QString pathFor(const QString &statePath);
    const QString &path() const { return m_path; }

    // Maps the file, which another program may have made already; with
    // create, makes it (and its folder) when there is none. False when it is
    // not there or cannot be made.
    bool attach(bool create);
    bool attached() const { return m_header != nullptr; }

    // Holds the lock of every program on the desk for this monitor (from
    // this thread, again and again if need be). A program that died holding
    // it does not block the others; a state or a conversation it left half
    // written is dropped. A lock that cannot be taken for any other reason
    // ends the program with a message: going on without it would let two
    // programs change the monitor at once.
    class Lock
    {
    public:
        explicit Lock(SharedMonitorMemory &memory);
        ~Lock();
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        SharedMonitorMemory &m_memory;
        bool m_held = false;
    };

    // The rest is for the holder of the lock of an attached memory.

    // Counts the states written so far; 0 while there is none.
    std::uint64_t stateSerial() const;
    // A state is there (none yet, or the last one was left half written).
    bool holdsState() const;
    QByteArray state() const;
    // Writes a state and counts it; false when it does not fit (it is not shared then).
    bool writeState(const QByteArray &bytes);
    // The state file as the desk last wrote or read it, and which state it holds.
    FileStamp stateFileStamp() const;
    std::uint64_t stateFileSerial() const;
    void setStateFile(const FileStamp &stamp, std::uint64_t serial);

    // Counts the conversations written so far.
    std::uint64_t conversationSerial() const;
    Conversation conversation() const;
    void writeConversation(const Conversation &conversation);

    // For tests that stop a writer, or leave the lock, as a faulty program
    // would: the hook runs halfway through every conversation write (the
    // reply's bytes copied in, not yet its length); the lock is the one all
    // programs share.
    void setConversationWriteHook(std::function<void()> hook)
    {
        m_conversationWriteHook = std::move(hook);
    }
    pthread_mutex_t *rawLock() const;

private:
    struct Header;
    std::size_t fileBytes() const;

    QString m_path;
    int m_fd = -1;
    Header *m_header = nullptr;
    unsigned char *m_state = nullptr; // past the header
    std::function<void()> m_conversationWriteHook;
};

} // namespace lumenvale::sim
