#pragma once

// One simulated Kyv monitor at the byte level: it takes the I2C transfers of
// its DDC/CI port (7-bit address 0x37) and EDID memory (0x50), or the output
// and input reports of its USB HID link, answers every standard, extended
// and factory command from its model and state, shares its state with the
// other programs on the desk after each change, and fails where its fault
// table says so.

#include "sim/monitor/desk_clock.h"
#include "sim/monitor/fault_table.h"
#include "sim/monitor/light_state.h"
#include "sim/monitor/monitor_model.h"
#include "sim/monitor/monitor_state.h"
#include "sim/monitor/shared_monitor_memory.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumenvale::sim {

class SimulatedMonitor
{
public:
    static constexpr std::uint16_t kDdcAddress7 = 0x37; // 0x6E / 0x6F
    static constexpr std::uint16_t kEdidAddress7 = 0x50; // 0xA0 / 0xA1
    static constexpr std::uint8_t kDdcAddress = 0x6E;
    static constexpr std::uint8_t kEdidAddress = 0xA0;
    static constexpr std::size_t kHidReportSize = 65; // with the report number
    static constexpr std::size_t kHidInputReportSize = 64;
    static constexpr std::size_t kHidHeaderSize = 3;
    static constexpr int kEdidMemorySize = 256;

    // statePath empty: nothing is persisted. An existing state file is read.
    // An empty serial takes the model's default serial.
    SimulatedMonitor(MonitorModel model, QString statePath = QString(), QString serial = QString());
    // Writes the state file when it does not hold the latest state.
    ~SimulatedMonitor();
    SimulatedMonitor(const SimulatedMonitor &) = delete;
    SimulatedMonitor &operator=(const SimulatedMonitor &) = delete;

    // When the state file is written. Every program on the desk shares the
    // live state through memory (sim/monitor/shared_monitor_memory.h) at
    // every change either way; the file is what a program finds that reads
    // it as a file, or a later run when none of them is left.
    enum class StateFileWrites {
        AtEveryChange, // also what a reader of the file finds at any time
        WhenAsked, // by writeStateFile(), saveState() and the destructor
    };
    void setStateFileWrites(StateFileWrites writes) { m_stateFileWrites = writes; }

    // The clock the monitor takes its time from; none (the default) makes
    // every timed behaviour over at once and enforces no DDC/CI timing.
    void setClock(DeskClock *clock) { m_clock = clock; }
    DeskClock *clock() const { return m_clock; }

    // What the monitor notices about its host and does not carry out:
    // requests or reads too soon (DDC/CI timing), writes outside its
    // memories, EEPROM writes outside service mode. Kept, and passed to the
    // sink when one is set (the desk logs them in its frame log).
    using NoteSink = std::function<void(const QString &note)>;
    void setNoteSink(NoteSink sink) { m_noteSink = std::move(sink); }
    const std::vector<QString> &notes() const { return m_notes; }
    void clearNotes() { m_notes.clear(); }

    // A read-only register computed from the state on every read (beside the
    // "derived" behaviours a model file declares).
    using DerivedRegister = std::function<std::uint16_t(const MonitorState &)>;
    void setDerivedRegister(std::uint16_t code, DerivedRegister compute);

    // The light-relevant state, for the optical model (sim/monitor/light_state.h),
    // with the backlight's warm-up drift at the present time.
    LightState lightState() const;

    // The current value of a VCP code as a read would report it (timed and
    // derived behaviours applied, no fault, no change of state); nullopt for
    // a code the model does not have.
    std::optional<std::uint16_t> vcpValue(std::uint16_t code);

    // Restarting after an MPU reset: nothing answers.
    bool silent() const;

    const MonitorModel &model() const { return m_model; }
    const MonitorState &state() const { return m_state; }
    // For tests that set up a state directly; call saveState() to persist it.
    MonitorState &mutableState() { return m_state; }
    FaultTable &faults() { return m_faults; }
    const QString &serial() const { return m_serial; }
    const QString &statePath() const { return m_statePath; }

    // Takes up what another program on the desk changed since this monitor
    // last looked, as every request also does: a real monitor keeps one
    // state for all. A state file replaced from outside the desk (a test or
    // a person writing it) is taken up as a new monitor takes it: the
    // factory state with the file over it.
    void reloadState();
    // Shares the state as it stands and writes the state file.
    bool saveState();
    // Writes the state file when it does not hold the latest state of the
    // monitor, whichever program on the desk changed it last.
    bool writeStateFile();
    QString lastError() const { return m_lastError; }

    // One I2C message. Returns 0 or -errno: -ENXIO when nothing answers at
    // the address (or the monitor lost the request), -EIO when the transfer fails.
    int i2cWrite(std::uint16_t address7, const std::uint8_t *data, std::size_t length);
    int i2cRead(std::uint16_t address7, std::uint8_t *data, std::size_t length);

    // USB HID link. A write takes an output report beginning with the report
    // number and returns the bytes taken or -1. A read gives one waiting input
    // report: its length, 0 when none is waiting, -1 on a failure.
    int hidWrite(const std::uint8_t *report, std::size_t length);
    int hidRead(std::uint8_t *data, std::size_t length);
    bool hidInputPending() const { return !m_hidInput.empty(); }
    // Desk time at which the next input report arrives (now when it is
    // there); nullopt when none is coming.
    std::optional<std::int64_t> hidNextReportUs() const;

    // The command interpreter alone: a request payload in, the reply payload
    // out (nullopt for commands without a reply). Changes the state.
    std::optional<std::vector<std::uint8_t>> execute(const std::uint8_t *payload,
                                                     std::size_t length);

    // Frame helpers, also used by tests.
    static std::vector<std::uint8_t> replyFrame(const std::vector<std::uint8_t> &payload);
    static std::vector<std::uint8_t> nullFrame() { return replyFrame({}); }
    // The payload of a well-formed request frame; nullopt when the source,
    // length or checksum is wrong.
    static std::optional<std::vector<std::uint8_t>> requestPayload(const std::uint8_t *frame,
                                                                   std::size_t length);

private:
    struct PendingReply
    {
        std::vector<std::uint8_t> frame;
        bool present = false;
        std::optional<std::int64_t> readyAtUs; // ready this long after its request
        bool lost = false; // request lost: reads get no answer
        bool readFailure = false;
        bool stale = false;
        bool shortReport = false;
        int busyReads = 0;
    };
    enum class ReadOutcome { Frame, NoAnswer, Failure, Late, Short };

    struct HidInput
    {
        std::vector<std::uint8_t> bytes;
        bool failure = false;
        bool late = false; // arrives only after one read has timed out
        std::optional<std::int64_t> availableAtUs;
    };

    // The DDC/CI conversation, shared with the other programs on the desk,
    // so a request written by one program can be read by the next (as
    // command-line I2C tools do).
    struct Link
    {
        std::optional<std::int64_t> lastRequestUs;
        std::int64_t gapUs = 0; // pause the last accepted request needs
    };

    // One request (or look) at the monitor: holds the lock of the memory the
    // programs on the desk share, takes up what they changed, and shares
    // what this one changed when it ends. A session that may change
    // something makes that memory when there is none yet.
    class Session
    {
    public:
        Session(SimulatedMonitor &monitor, bool mayChange, bool conversation);
        ~Session();
        Session(const Session &) = delete;
        Session &operator=(const Session &) = delete;

    private:
        SimulatedMonitor &m_monitor;
        std::optional<SharedMonitorMemory::Lock> m_lock;
        bool m_conversation;
    };
    MonitorState factoryState() const;
    void takeUpShared(bool conversation);
    void shareChanges(bool conversation);
    // The state file replaced from outside the desk.
    void takeUpStateFile(const SharedMonitorMemory::FileStamp &stamp);
    bool writeStateFileLocked();

    std::optional<std::int64_t> now() const;
    // Microseconds since the named event; "long ago" without a clock, for an
    // event that never happened, or one from another clock (in the future).
    std::int64_t sinceEvent(const QString &name) const;
    void markEvent(const QString &name, std::int64_t offsetUs = 0);
    void note(const QString &text);
    void powerOnOnce();

    int ddcWrite(const std::uint8_t *data, std::size_t length, bool *lost);
    ReadOutcome takeReply(std::vector<std::uint8_t> &frame, bool checkTime);
    int edidWrite(const std::uint8_t *data, std::size_t length);
    int edidRead(std::uint8_t *data, std::size_t length);
    void applyReplyFault(const FaultRule &rule, std::vector<std::uint8_t> &payload,
                         PendingReply &pending);
    void changed() { m_dirty = true; }

    std::optional<std::vector<std::uint8_t>> getVcp(std::uint16_t code, std::uint8_t opcode);
    void setVcp(std::uint16_t code, std::uint16_t value);
    std::uint16_t readValue(std::uint16_t code, bool countRead);
    void afterVcpWrite(std::uint16_t code, std::uint16_t value);
    // The colour engine's backlight drift now (1 without a clock).
    double engineDrift() const;
    // The table reset in the mode that brings back the factory EEPROM blocks.
    void restoreFactoryBlocks();
    void selectSlot(const Slots &selector, std::uint16_t slot);
    void mpuReset();
    void saveSettings();
    bool writeEeprom(int address, const std::uint8_t *bytes, std::size_t count);
    // Whether count entries from start lie in the gamma table (or curve) memory.
    bool tableHolds(bool gamma, std::size_t start, std::size_t count) const;
    std::optional<std::vector<std::uint8_t>> executeC0(const std::uint8_t *p, std::size_t n);
    std::optional<std::vector<std::uint8_t>> executeC2(const std::uint8_t *p, std::size_t n);

    MonitorModel m_model;
    MonitorState m_state;
    FaultTable m_faults;
    QString m_statePath;
    QString m_serial;
    QString m_lastError;
    bool m_dirty = false;
    bool m_conversationChanged = false;
    StateFileWrites m_stateFileWrites = StateFileWrites::AtEveryChange;
    std::unique_ptr<SharedMonitorMemory> m_shared;
    // The state file as this monitor last read or wrote it, while nothing is shared.
    SharedMonitorMemory::FileStamp m_stateStamp;
    std::uint64_t m_seenStateSerial = 0;
    std::uint64_t m_seenConversationSerial = 0;
    bool m_corruptChunk = false;
    bool m_unsupported = false; // the request's code reads as unsupported

    DeskClock *m_clock = nullptr;
    NoteSink m_noteSink;
    std::vector<QString> m_notes;
    std::map<std::uint16_t, DerivedRegister> m_derivedHooks;
    std::map<std::uint16_t, int> m_unsteadyReads; // alternates unsettled readings
    Link m_link;

    PendingReply m_pending;
    std::vector<std::uint8_t> m_lastFrame;
    std::deque<HidInput> m_hidInput;
    int m_edidOffset = 0;
    std::optional<FaultRule> m_edidFault;
};

} // namespace lumenvale::sim
