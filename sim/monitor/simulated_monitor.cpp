/*
 * Plays a DDC/CI monitor in memory: it takes raw I2C messages or USB HID reports, executes the
 * request they carry on a state built from a model, and leaves a framed reply for a later read.
 * Both transports meet in ddcWrite, which runs execute and keeps at most one pending reply. An I2C
 * host fetches it with i2cRead, while hidWrite turns it at once into a queued report for hidRead.
 * A Session around a transfer takes up what other programs shared before the request and publishes
 * the changes afterwards. Timing depends on an optional clock; without one nothing is held back.
 * Injected faults bend the payload, the frame or the read.
 */
#include "sim/monitor/simulated_monitor.h"

#include "sim/monitor/engine_firmware.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

namespace lumenvale::sim {

namespace {

// First byte of a request frame; requestPayload discards a frame that starts with anything else.
constexpr std::uint8_t kHostSource = 0x51;
constexpr std::uint8_t kReplySource = 0x6E;
// DDC/CI sums replies as if sent to the virtual host address 0x50, so this seeds the checksum
// although it is not a byte of the frame.
constexpr std::uint8_t kReplyChecksumSeed = 0x50;
// Set in the length byte of a reply; the low seven bits hold the payload length, hence the mask
// kMaxPayload.
constexpr std::uint8_t kLengthFlag = 0x80;
constexpr std::size_t kMaxPayload = 0x7F;

// Standard commands
constexpr std::uint8_t kGetVcp = 0x01;
constexpr std::uint8_t kGetVcpReply = 0x02;
constexpr std::uint8_t kSetVcp = 0x03;
constexpr std::uint8_t kTimingRequest = 0x07;
constexpr std::uint8_t kTimingReply = 0x4E;
constexpr std::uint8_t kSaveSettings = 0x0C;
constexpr std::uint8_t kAppTestRequest = 0xB1;
constexpr std::uint8_t kAppTestReply = 0xA1;
constexpr std::uint8_t kCapabilitiesRequest = 0xF3;
constexpr std::uint8_t kCapabilitiesReply = 0xE3;
// Most capability bytes in one reply. A 70-byte string comes as 32, 32 and 6 bytes for offsets 0,
// 32 and 64; offset 70 gets a reply with the header alone, which marks the end.
constexpr std::size_t kCapabilityFragment = 32;
constexpr std::uint8_t kVcpFactoryReset = 0x04;

// Extension opcodes
constexpr std::uint8_t kSettings = 0xC0;
constexpr std::uint8_t kSettingsReply = 0xC1;
constexpr std::uint8_t kTables = 0xC2;
constexpr std::uint8_t kTablesReply = 0xC3;
constexpr std::uint8_t kPageQuery = 0xC4;
constexpr std::uint8_t kPageQueryReply = 0xC5;
constexpr std::uint8_t kGetPagedVcp = 0xC6;
constexpr std::uint8_t kPagedVcpReply = 0xC7;
constexpr std::uint8_t kSetPagedVcp = 0xC8;

// Sub-commands of 0xC0
constexpr std::uint8_t kMpuReset = 0x00;
constexpr std::uint8_t kEepromWrite = 0x02;
constexpr std::uint8_t kRamRead = 0x03;
constexpr std::uint8_t kSaveCommon = 0x05;
constexpr std::uint8_t kSaveTiming = 0x06;
constexpr std::uint8_t kEepromRead = 0x09;
constexpr std::uint8_t kRamWrite = 0x0A;
constexpr std::uint8_t kAssetRead = 0x0B;
constexpr std::uint8_t kMagneticCompensation = 0x0C;
constexpr std::uint8_t kAbl = 0x0D;
constexpr std::uint8_t kAssetWrite = 0x0E;
constexpr std::uint8_t kModeChange = 0x11;
constexpr std::uint8_t kModeNumber = 0x14;
constexpr std::uint8_t kWhiteBalanceRead = 0x23;
constexpr std::uint8_t kWhiteBalanceWrite = 0x24;
// Memory reads and writes above this size are dropped without a reply; an asset read is cut down
// to it instead.
constexpr std::size_t kMaxMemoryChunk = 32;

// Sub-commands of 0xC2
constexpr std::uint8_t kPowerManagement = 0x03;
constexpr std::uint8_t kGammaRead = 0x04;
constexpr std::uint8_t kGammaWrite = 0x05;
constexpr std::uint8_t kGammaRefresh = 0x06;
constexpr std::uint8_t kGammaSave = 0x07;
constexpr std::uint8_t kGammaInit = 0x08;
constexpr std::uint8_t kGammaReset = 0x09;
constexpr std::uint8_t kCurveRead = 0x0A;
constexpr std::uint8_t kCurveWrite = 0x0B;
constexpr std::uint8_t kGetDateTime = 0x11;
constexpr std::uint8_t kSetDateTime = 0x12;
constexpr std::uint8_t kGetSchedule = 0x13;
constexpr std::uint8_t kSetSchedule = 0x14;
constexpr std::uint8_t kScheduleEnable = 0x15;
constexpr std::uint8_t kLut3dRead = 0x24;
constexpr std::uint8_t kLut3dWrite = 0x25;
constexpr std::uint8_t kNameRead = 0x26;
constexpr std::uint8_t kNameWrite = 0x27;
constexpr std::uint8_t kPowerVcp = 0xD6;
// Counted in 16-bit values, so a full chunk is 32 data bytes.
constexpr std::size_t kMaxTableChunk = 16;
constexpr std::size_t kMaxLutPoints = 8;
// Three 16-bit values, high byte first; a full chunk of 8 points is 48 bytes.
constexpr std::size_t kLutPointBytes = 6;

constexpr std::uint8_t kVcpSupported = 0x00;
constexpr std::uint8_t kVcpUnsupported = 0x01;
constexpr std::uint8_t kStatusOk = 0x00;

constexpr std::uint8_t kHidOutputMarker = 0x01;

// A timed event this far ahead of the clock belongs to another clock (a state
// file from a run on another desk clock) and counts as long past.
constexpr std::int64_t kFutureToleranceUs = 3600LL * 1000 * 1000;

// For the timing notes: 1500 us becomes "1.5".
QString milliseconds(std::int64_t us)
{
    return QString::number(double(us) / 1000.0, 'f', 1);
}

// High byte first: 0x12 0x34 gives 0x1234. The caller must have checked that two bytes are there.
std::uint16_t be16(const std::uint8_t *p)
{
    return std::uint16_t(p[0] << 8 | p[1]);
}

void putBe16(std::vector<std::uint8_t> &out, std::uint16_t v)
{
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v & 0xFF));
}

// Where the echo of the request sits in a reply payload.
std::size_t echoIndex(std::uint8_t replyOpcode)
{
    // A plain VCP reply is opcode, result, code, so the code sits at 2; the paged one puts the
    // code's high byte at 2 and its low byte at 3. In a capabilities reply 2 is the low byte of
    // the offset, and extension replies repeat their sub-command at 1.
    switch (replyOpcode) {
    case kGetVcpReply:
        return 2;
    case kPagedVcpReply:
        return 3;
    case kCapabilitiesReply:
        return 2;
    default:
        return 1;
    }
}

} // namespace

// The order matters: the serial must be in the model's EDID before factoryState copies that EDID,
// and a complete state must exist before reloadState, which leaves it as it is when there is
// nothing to take up.
SimulatedMonitor::SimulatedMonitor(MonitorModel model, QString statePath, QString serial)
    : m_model(std::move(model))
    , m_statePath(std::move(statePath))
    , m_serial(std::move(serial))
{
    // An empty serial falls back to the model's; if that is empty too, the EDID keeps what the
    // model gave it.
    if (m_serial.isEmpty())
        m_serial = m_model.defaultSerial;
    if (!m_serial.isEmpty())
        m_model.edid = edidWithSerial(m_model.edid, m_serial);
    m_state = factoryState();
    // Without a state path m_shared stays null, and Session, takeUpShared and shareChanges then
    // work on this object's memory alone.
    if (!m_statePath.isEmpty())
        m_shared = std::make_unique<SharedMonitorMemory>(m_statePath);
    reloadState();
}

SimulatedMonitor::~SimulatedMonitor()
{
    // In this mode shareChanges leaves the file behind the shared state, so the last chance to
    // bring it up to date is here.
    if (m_stateFileWrites == StateFileWrites::WhenAsked)
        writeStateFile();
}

MonitorState SimulatedMonitor::factoryState() const
{
    MonitorState state = MonitorState::fromModel(m_model);
    // Padded to the full memory size because edidRead and edidWrite index it at offsets up to that
    // size.
    state.edid = m_model.edid.leftJustified(kEdidMemorySize, '\0');
    return state;
}

// Brackets one operation: attach to the shared memory, lock it, take up what others changed, and
// publish this monitor's changes on the way out. Pass conversation only when the pending DDC reply
// and the request timing are to be exchanged as well.
SimulatedMonitor::Session::Session(SimulatedMonitor &monitor, bool mayChange, bool conversation)
    : m_monitor(monitor)
    , m_conversation(conversation)
{
    if (!monitor.m_shared)
        return;
    // What may change is shared from the start, so no other program's
    // change slips in between this one's look and its write.
    if (monitor.m_shared->attach(mayChange))
        m_lock.emplace(*monitor.m_shared);
    monitor.takeUpShared(conversation);
}

SimulatedMonitor::Session::~Session()
{
    // The lock is a member, so it is released after this body has run; the changes are published
    // while it is still held.
    m_monitor.shareChanges(m_conversation);
}

// Begins again from the factory state so that nothing of the former state lingers under what the
// file holds. The stamp was taken before the load: a file replaced meanwhile differs from it and
// is read again next time.
void SimulatedMonitor::takeUpStateFile(const SharedMonitorMemory::FileStamp &stamp)
{
    m_state = factoryState();
    m_state.load(m_statePath);
    m_stateStamp = stamp;
}

// Decides which copy of the state counts. A file changed behind the shared memory's back wins,
// then a shared state with a new serial, and the file alone when nothing is shared yet. The DDC
// conversation is taken up separately, and only on request.
void SimulatedMonitor::takeUpShared(bool conversation)
{
    using FileStamp = SharedMonitorMemory::FileStamp;
    SharedMonitorMemory *shared = m_shared && m_shared->attached() ? m_shared.get() : nullptr;
    const FileStamp file = FileStamp::of(m_statePath);
    if (shared && shared->holdsState()) {
        // A stamp other than the recorded one means the file was written outside this exchange, so
        // its content replaces the shared state. A missing file does not count, and the shared
        // state stays in force.
        if (file.exists && file != shared->stateFileStamp()) {
            takeUpStateFile(file);
            // Shared at once, as what the file holds.
            if (shared->writeState(m_state.toBytes())) {
                // Remembering the serial of its own write keeps the next session from merging the
                // same state back in.
                m_seenStateSerial = shared->stateSerial();
                shared->setStateFile(file, m_seenStateSerial);
            }
        } else if (shared->stateSerial() != m_seenStateSerial) {
            m_state.mergeBytes(shared->state());
            m_seenStateSerial = shared->stateSerial();
        }
    } else if (file != m_stateStamp) {
        // Nothing shared yet: the file is the state.
        if (file.exists)
            takeUpStateFile(file);
        // Needed for a file that has vanished: the state in memory is kept, and the absence is
        // recorded so that it is not seen as a change again.
        m_stateStamp = file;
    }

    // An unchanged serial means the last conversation written is the one this object already
    // holds, so its own pending reply must not be replaced.
    if (!conversation || !shared || shared->conversationSerial() == m_seenConversationSerial)
        return;
    m_seenConversationSerial = shared->conversationSerial();
    const SharedMonitorMemory::Conversation c = shared->conversation();
    m_link.lastRequestUs = c.lastRequestUs;
    m_link.gapUs = c.gapUs;
    // Only the frame and its ready time travel between programs. Fault flags such as busyReads or
    // stale start from their defaults here.
    m_pending = PendingReply {};
    if (!c.reply.empty()) {
        m_pending.frame = c.reply;
        m_pending.present = true;
        m_pending.readyAtUs = c.readyAtUs;
    }
}

// The counterpart of takeUpShared. State goes to the shared memory and, depending on the mode, on
// to the file; with no shared memory to write to it goes straight to the file.
void SimulatedMonitor::shareChanges(bool conversation)
{
    SharedMonitorMemory *shared = m_shared && m_shared->attached() ? m_shared.get() : nullptr;
    if (m_dirty) {
        m_dirty = false;
        // Must be asked before writeState, since afterwards the shared memory holds a state either
        // way.
        const bool first = shared && !shared->holdsState();
        if (shared && shared->writeState(m_state.toBytes())) {
            m_seenStateSerial = shared->stateSerial();
            // Records the file as known, so takeUpShared does not load its older content over this
            // change. Serial 0 says it does not hold the shared state, which leaves it due for
            // writing.
            if (first)
                shared->setStateFile(m_stateStamp, 0);
            if (m_stateFileWrites == StateFileWrites::AtEveryChange)
                writeStateFileLocked();
        } else if (!m_statePath.isEmpty()) {
            // Nothing to share through: the file it is.
            m_lastError.clear();
            m_state.save(m_statePath, &m_lastError);
            // Taken anew after the save, or the next takeUpShared would mistake this monitor's own
            // write for someone else's.
            m_stateStamp = SharedMonitorMemory::FileStamp::of(m_statePath);
        }
    }
    if (!conversation || !m_conversationChanged)
        return;
    m_conversationChanged = false;
    if (!shared)
        return;
    SharedMonitorMemory::Conversation c;
    // The gap means something only together with the time of the request it follows, so it is
    // shared only when that time is known.
    c.lastRequestUs = m_link.lastRequestUs;
    if (c.lastRequestUs)
        c.gapUs = m_link.gapUs;
    // A lost or already fetched reply is published as an empty one, which takeUpShared reads as
    // nothing pending.
    if (m_pending.present && !m_pending.lost) {
        c.reply = m_pending.frame;
        c.readyAtUs = m_pending.readyAtUs;
    }
    shared->writeConversation(c);
    // As with the state serial, this keeps the monitor from taking its own conversation back in.
    m_seenConversationSerial = shared->conversationSerial();
}

void SimulatedMonitor::reloadState()
{
    // Opening the session does the whole reload; closing it publishes whatever was still marked as
    // changed.
    Session session(*this, false, false);
}

// Does by hand what a Session does, but without takeUpShared, which would merge another program's
// state over the one to be saved.
bool SimulatedMonitor::saveState()
{
    m_dirty = false;
    if (m_statePath.isEmpty())
        return true;
    // This monitor's state as it stands, over whatever another program shared.
    std::optional<SharedMonitorMemory::Lock> lock;
    // m_shared cannot be null here: the constructor creates it whenever there is a state path.
    if (m_shared->attach(true))
        lock.emplace(*m_shared);
    // Forces shareChanges to publish the state even if nothing has changed since the last time.
    m_dirty = true;
    shareChanges(false);
    // Both conditions are needed. When shareChanges had to save straight to the file,
    // writeStateFileLocked finds nothing to do and returns true, and a failure then shows only in
    // m_lastError.
    return writeStateFileLocked() && m_lastError.isEmpty();
}

bool SimulatedMonitor::writeStateFile()
{
    if (m_statePath.isEmpty())
        return true;
    // The session first takes up the latest shared state, so the file also gets what other
    // programs changed.
    Session session(*this, false, false);
    return writeStateFileLocked();
}

// Expects the caller to hold the lock where there is shared memory. Returns true when there is
// nothing to write as well as after a successful save.
bool SimulatedMonitor::writeStateFileLocked()
{
    SharedMonitorMemory *shared = m_shared && m_shared->attached() ? m_shared.get() : nullptr;
    // Equal serials mean the file already holds the shared state.
    if (!shared || !shared->holdsState() || shared->stateFileSerial() == shared->stateSerial())
        return true;
    m_lastError.clear();
    const bool saved = m_state.save(m_statePath, &m_lastError);
    m_stateStamp = SharedMonitorMemory::FileStamp::of(m_statePath);
    // Recorded only on success, so after a failed save the serials still differ and the next call
    // tries again.
    if (saved)
        shared->setStateFile(m_stateStamp, shared->stateSerial());
    return saved;
}

// Keeps "no clock" apart from time 0, which is a valid time on a clock.
std::optional<std::int64_t> SimulatedMonitor::now() const
{
    if (!m_clock)
        return std::nullopt;
    return m_clock->nowUs();
}

// Returns the largest possible value for an event that never happened, for a missing clock and for
// an event of another clock, so a test like "elapsed < duration" is false in these cases. An event
// less than the tolerance ahead counts as 0 us old; mpuReset relies on this when it marks a
// power-on that is still to come.
std::int64_t SimulatedMonitor::sinceEvent(const QString &name) const
{
    constexpr std::int64_t kLongAgo = std::numeric_limits<std::int64_t>::max();
    const auto t = now();
    const auto it = m_state.events.find(name);
    if (!t || it == m_state.events.end() || it->second > *t + kFutureToleranceUs)
        return kLongAgo;
    return std::max<std::int64_t>(*t - it->second, 0);
}

// Keeps one time per name, so marking an event again restarts it. A positive offset puts it ahead
// of the clock.
void SimulatedMonitor::markEvent(const QString &name, std::int64_t offsetUs)
{
    // Without a clock the event is kept at time 0: it happened, and is long
    // over for everything but what never ends.
    m_state.events[name] = now().value_or(0) + offsetUs;
    changed();
}

void SimulatedMonitor::note(const QString &text)
{
    m_notes.push_back(text);
    if (m_noteSink)
        m_noteSink(text);
}

void SimulatedMonitor::powerOnOnce()
{
    // The monitor came up when a host first met it on this clock.
    const auto it = m_state.events.find(QStringLiteral("powerOn"));
    const auto t = now();
    // A power-on of another clock is replaced too; sinceEvent would report it as long ago, and the
    // warm-up and countdowns would never show on this clock.
    if (t && (it == m_state.events.end() || it->second > *t + kFutureToleranceUs))
        markEvent(QStringLiteral("powerOn"));
}

// True while the monitor restarts. With restartMs 3000 it is silent up to 2,999,999 us after the
// reset and answers from 3,000,000 us on. Without a clock sinceEvent is huge, so there is no
// silence.
bool SimulatedMonitor::silent() const
{
    return m_model.restartMs > 0
        && sinceEvent(QStringLiteral("mpuReset")) < std::int64_t(m_model.restartMs) * 1000;
}

// A hook takes precedence over the engine and the model's derived rules in readValue. An empty
// function removes it.
void SimulatedMonitor::setDerivedRegister(std::uint16_t code, DerivedRegister compute)
{
    if (compute)
        m_derivedHooks[code] = std::move(compute);
    else
        m_derivedHooks.erase(code);
}

// Builds source, flagged length, payload and checksum, the last being the XOR of the seed and the
// bytes before it. An empty payload gives the DDC/CI null message 6E 80 BE, since 0x50 ^ 0x6E ^
// 0x80 is 0xBE.
std::vector<std::uint8_t> SimulatedMonitor::replyFrame(const std::vector<std::uint8_t> &payload)
{
    std::vector<std::uint8_t> frame;
    frame.reserve(payload.size() + 3);
    frame.push_back(kReplySource);
    frame.push_back(std::uint8_t(kLengthFlag | (payload.size() & kMaxPayload)));
    frame.insert(frame.end(), payload.begin(), payload.end());
    std::uint8_t check = kReplyChecksumSeed;
    for (std::uint8_t b : frame)
        check ^= b;
    frame.push_back(check);
    return frame;
}

// Returns the payload of a sound request and nullopt for a damaged one. A get-VCP of code 0x10
// arrives as 51 82 01 10 AC: length 2, payload 01 10. Bytes after the checksum are ignored, so
// padded messages pass.
std::optional<std::vector<std::uint8_t>> SimulatedMonitor::requestPayload(const std::uint8_t *frame,
                                                                          std::size_t length)
{
    // Three bytes are the least a frame can have: source, length and checksum.
    if (length < 3 || frame[0] != kHostSource)
        return std::nullopt;
    const std::size_t n = frame[1] & kMaxPayload;
    if (length < n + 3)
        return std::nullopt;
    // The destination address is part of the checksum, though the transport does not deliver it
    // with the data. Including the checksum byte itself, the sum of a sound frame is 0.
    std::uint8_t check = kDdcAddress;
    for (std::size_t i = 0; i < n + 3; ++i)
        check ^= frame[i];
    if (check != 0)
        return std::nullopt;
    return std::vector<std::uint8_t>(frame + 2, frame + 2 + n);
}

// Works before framing, so the changed payload still gets a valid checksum and only the intended
// defect shows. The other cases set flags that takeReply acts on later. WrongSource and
// BadChecksum concern the finished frame and are handled in ddcWrite.
void SimulatedMonitor::applyReplyFault(const FaultRule &rule, std::vector<std::uint8_t> &payload,
                                       PendingReply &pending)
{
    switch (rule.kind) {
    case FaultKind::NullReply:
        payload.clear();
        break;
    case FaultKind::Busy:
        pending.busyReads = rule.busyReads;
        break;
    case FaultKind::WrongOpcode:
        if (!payload.empty())
            payload[0] ^= 0x10;
        break;
    case FaultKind::WrongEcho:
        if (!payload.empty()) {
            // The limit keeps the index inside replies shorter than the usual layout, which then
            // have their last byte changed.
            const std::size_t at = std::min(echoIndex(payload[0]), payload.size() - 1);
            payload[at] ^= 0x01;
        }
        break;
    case FaultKind::WrongLength:
        // A payload of one byte grows instead, because taking that byte away would turn it into a
        // null message.
        if (payload.size() > 1)
            payload.pop_back();
        else
            payload.push_back(0);
        break;
    case FaultKind::ReadFailure:
        pending.readFailure = true;
        break;
    case FaultKind::StaleReply:
        pending.stale = true;
        break;
    case FaultKind::ShortReport:
        pending.shortReport = true;
        break;
    default:
        break;
    }
}

// Runs one request and prepares its reply. The result is that of the bus write alone: 0 also
// stands for a request that was damaged, came too early or got no reply. *lost tells hidWrite that
// no answer will come.
int SimulatedMonitor::ddcWrite(const std::uint8_t *data, std::size_t length, bool *lost)
{
    *lost = false;
    const auto t = now();
    // (A last request ahead of the clock was made on another clock.)
    if (t && m_link.lastRequestUs && *t >= *m_link.lastRequestUs
        && *t - *m_link.lastRequestUs < m_link.gapUs) {
        // Still busy with the last request: this one is not heard.
        note(QStringLiteral("timing: request %1 ms after the previous one, the monitor needs "
                            "%2 ms; not heard")
                 .arg(milliseconds(*t - *m_link.lastRequestUs), milliseconds(m_link.gapUs)));
        // Neither m_pending nor m_link is touched: the earlier reply can still be read, and the
        // wait is not extended.
        return 0;
    }
    const auto payload = requestPayload(data, length);
    // There is room for one reply, so a request that is heard discards an unread one, even if the
    // request turns out to be damaged.
    m_pending = PendingReply {};
    if (!payload) {
        // A display discards a damaged request and has nothing to say.
        return 0;
    }
    // Asked for after the checks, so a damaged request is not matched against the fault rules.
    // WriteFailure and NoReply return before execute, leaving the monitor's state unchanged and
    // starting no gap.
    const auto fault = m_faults.takeForRequest(payload->data(), payload->size());
    if (fault && fault->kind == FaultKind::WriteFailure)
        return -EIO;
    if (fault && fault->kind == FaultKind::NoReply) {
        m_pending.lost = true;
        *lost = true;
        return 0;
    }
    if (t) {
        // Set before execute, because a restart request clears m_link again in mpuReset.
        m_link.lastRequestUs = *t;
        m_link.gapUs = std::int64_t(m_model.ddc.gapAfter(payload->data(), payload->size())) * 1000;
    }
    // These two flags hold for this one execute call: m_corruptChunk flips a bit in the chunk
    // written or read, and m_unsupported makes getVcp and setVcp treat the code as unknown.
    m_corruptChunk = fault && fault->kind == FaultKind::ReadbackMismatch;
    m_unsupported = fault && fault->kind == FaultKind::Unsupported;
    auto reply = execute(payload->data(), payload->size());
    m_corruptChunk = false;
    m_unsupported = false;

    // These two faults give an answer even to a command that normally has none.
    const bool wantsNull =
        fault && (fault->kind == FaultKind::NullReply || fault->kind == FaultKind::Busy);
    // No value means no reply at all, whereas an empty vector is framed below as a null message
    // with a ready time of its own.
    if (!reply && !wantsNull)
        return 0;
    std::vector<std::uint8_t> replyPayload = reply.value_or(std::vector<std::uint8_t> {});
    if (fault)
        applyReplyFault(*fault, replyPayload, m_pending);
    m_pending.frame = replyFrame(replyPayload);
    if (fault && fault->kind == FaultKind::WrongSource) {
        // A sound checksum over the wrong source, so only the source check catches it.
        m_pending.frame.front() = kDdcAddress | 1;
        // Replacing the source byte changes the sum by old XOR new; applying the same difference
        // to the checksum keeps it valid.
        m_pending.frame.back() ^= kReplySource ^ (kDdcAddress | 1);
    }
    if (fault && fault->kind == FaultKind::BadChecksum)
        m_pending.frame.back() ^= 0x5A;
    m_pending.present = true;
    // Without a clock the ready time stays unset and the reply can be read at once.
    if (t)
        m_pending.readyAtUs = *t + std::int64_t(m_model.ddc.replyMs) * 1000;
    return 0;
}

// Decides what one read gets, in a fixed order of precedence: lost, too early, failing, short,
// busy, stale, the reply itself, and a null message when nothing is pending. hidWrite passes
// checkTime as false because its report carries the ready time along.
SimulatedMonitor::ReadOutcome SimulatedMonitor::takeReply(std::vector<std::uint8_t> &frame,
                                                          bool checkTime)
{
    // The flag is not cleared here, so reads go unanswered until the next request that is heard.
    if (m_pending.lost)
        return ReadOutcome::NoAnswer;
    if (checkTime && m_pending.present && m_pending.readyAtUs) {
        const auto t = now();
        const std::int64_t replyUs = std::int64_t(m_model.ddc.replyMs) * 1000;
        // With replyMs 40, a request at 100,000 us is ready at 140,000 us; a read at 120,000 us
        // gets a null message and the reply stays pending. A ready time further ahead than replyMs
        // cannot come from this clock and is not waited for.
        if (t && *t < *m_pending.readyAtUs && *m_pending.readyAtUs - *t <= replyUs) {
            const std::int64_t requested =
                *m_pending.readyAtUs - std::int64_t(m_model.ddc.replyMs) * 1000;
            note(QStringLiteral("timing: reply read %1 ms after its request, the monitor needs "
                                "%2 ms; no reply yet")
                     .arg(milliseconds(*t - requested),
                          milliseconds(std::int64_t(m_model.ddc.replyMs) * 1000)));
            frame = nullFrame();
            return ReadOutcome::Frame;
        }
    }
    if (m_pending.readFailure) {
        // The failed read uses up the reply as well; the next read finds nothing pending.
        m_pending = PendingReply {};
        return ReadOutcome::Failure;
    }
    if (m_pending.shortReport) {
        m_pending.shortReport = false;
        return ReadOutcome::Short;
    }
    // With busyReads 2 the first two calls get null messages and the third gets the reply.
    if (m_pending.busyReads > 0) {
        --m_pending.busyReads;
        frame = nullFrame();
        return ReadOutcome::Frame;
    }
    if (m_pending.stale) {
        m_pending.stale = false;
        // Repeats the reply delivered before, or a null message if there was none. The current
        // reply stays pending for the next call.
        frame = m_lastFrame.empty() ? nullFrame() : m_lastFrame;
        return ReadOutcome::Late;
    }
    if (m_pending.present) {
        frame = m_pending.frame;
        // Only real replies are remembered for StaleReply, not the null messages given while busy
        // or too early.
        m_lastFrame = frame;
        m_pending.present = false;
        return ReadOutcome::Frame;
    }
    frame = nullFrame();
    return ReadOutcome::Frame;
}

// The first byte sets the memory offset and further bytes are stored from there, as with an EDID
// EEPROM. A write of one byte therefore just chooses where the next read starts.
int SimulatedMonitor::edidWrite(const std::uint8_t *data, std::size_t length)
{
    // Kept for the read that follows, as most of these faults show only there. A new write
    // replaces a fault that no read has used.
    m_edidFault = m_faults.takeForEdid();
    if (m_edidFault && m_edidFault->kind == FaultKind::WriteFailure) {
        m_edidFault.reset();
        return -EIO;
    }
    if (length == 0)
        return 0;
    m_edidOffset = data[0];
    if (length > 1) {
        // A page write into the EDID memory.
        for (std::size_t i = 1; i < length; ++i)
            m_state.edid[(m_edidOffset + int(i) - 1) % kEdidMemorySize] = char(data[i]);
        m_state.edidWritten = true;
        changed();
    }
    return 0;
}

// Reads on from the current offset and moves it along, wrapping at the end of the memory, so
// consecutive reads continue one another.
int SimulatedMonitor::edidRead(std::uint8_t *data, std::size_t length)
{
    // Taking the fault out makes it apply to one read. The failing cases return before the offset
    // has moved.
    const auto fault = std::exchange(m_edidFault, std::nullopt);
    if (fault && fault->kind == FaultKind::NoReply)
        return -ENXIO;
    if (fault && fault->kind == FaultKind::ReadFailure)
        return -EIO;
    for (std::size_t i = 0; i < length; ++i) {
        data[i] = std::uint8_t(m_state.edid[m_edidOffset]);
        m_edidOffset = (m_edidOffset + 1) % kEdidMemorySize;
    }
    // One changed bit in the middle, byte 64 of a 128-byte read, is enough to break the block's
    // checksum.
    if (fault && fault->kind == FaultKind::BadChecksum && length > 0)
        data[length / 2] ^= 0x01;
    return 0;
}

// The session comes first because powerOnOnce and silent look at events another program may have
// shared. -ENXIO is what a bus reports when no device acknowledges the address.
int SimulatedMonitor::i2cWrite(std::uint16_t address7, const std::uint8_t *data, std::size_t length)
{
    Session session(*this, true, address7 == kDdcAddress7);
    powerOnOnce();
    if (address7 != kEdidAddress7 && address7 != kDdcAddress7)
        return -ENXIO;
    if (silent())
        return -ENXIO;
    if (address7 == kEdidAddress7)
        return edidWrite(data, length);
    bool lost = false;
    const int result = ddcWrite(data, length, &lost);
    // Set whatever the result, because even a failed or damaged request has discarded the pending
    // reply, and other programs must learn of that.
    m_conversationChanged = true;
    return result;
}

int SimulatedMonitor::i2cRead(std::uint16_t address7, std::uint8_t *data, std::size_t length)
{
    if (address7 != kEdidAddress7 && address7 != kDdcAddress7)
        return -ENXIO;
    if (silent())
        return -ENXIO;
    if (address7 == kEdidAddress7)
        return edidRead(data, length);
    // The request may have come from another program, so the conversation is taken up before
    // looking for a reply. mayChange is false because fetching a reply does not alter the
    // monitor's state.
    Session session(*this, false, true);
    const bool wasPending = m_pending.present;
    std::vector<std::uint8_t> frame;
    switch (takeReply(frame, true)) {
    case ReadOutcome::NoAnswer:
        return -ENXIO;
    case ReadOutcome::Failure:
        m_conversationChanged = true;
        return -EIO;
    case ReadOutcome::Short: // a USB matter; on I2C the reply follows as usual
        takeReply(frame, true);
        break;
    case ReadOutcome::Frame:
    case ReadOutcome::Late:
        break;
    }
    // Publishes that the reply has been fetched. A read that came too early, or got a null message
    // while busy, leaves it pending and has nothing to share.
    if (wasPending != m_pending.present)
        m_conversationChanged = true;
    // A read longer than the frame is filled up with zeros; a shorter one gets the beginning of
    // the frame, and the rest is gone.
    std::memset(data, 0, length);
    std::memcpy(data, frame.data(), std::min(length, frame.size()));
    return 0;
}

// Unpacks one output report, runs the request and queues the answer straight away. The session
// leaves the conversation out, since the answer becomes a report of this object rather than a
// shared pending reply. Returns the length when the report was accepted and -1 when it was not.
int SimulatedMonitor::hidWrite(const std::uint8_t *report, std::size_t length)
{
    Session session(*this, true, false);
    powerOnOnce();
    // 00 01 00 count address data... check, count = data bytes + 2
    if (length < 6 || report[0] != 0 || report[1] != kHidOutputMarker || report[2] != 0)
        return -1;
    // Counts the address, the data and the check. Five data bytes give count 7: the address at 4,
    // data at 5 to 9, the check at 10, so at least count + 4 = 11 bytes must be there.
    const std::size_t count = report[3];
    if (count < 2 || count + 4 > length)
        return -1;
    const std::uint8_t address = report[4];
    const std::size_t n = count - 2;
    const std::uint8_t *data = report + 5;
    // Covers address, count and data, but not the leading marker bytes.
    std::uint8_t check = address ^ std::uint8_t(count);
    for (std::size_t i = 0; i < n; ++i)
        check ^= data[i];
    if (check != report[5 + n])
        return -1;

    if (silent())
        return int(length); // taken by the USB bridge, lost by the restarting monitor
    if (address == kEdidAddress) {
        if (edidWrite(data, n) != 0)
            return -1;
        // Setting the offset also stands for the read on USB: the 128 bytes from there are queued
        // behind a zeroed header. If that read fails, no report follows and the host is left to
        // its time-out.
        if (n == 1) {
            HidInput input;
            input.bytes.assign(kHidHeaderSize, 0);
            input.bytes.resize(kHidHeaderSize + 128);
            if (edidRead(input.bytes.data() + kHidHeaderSize, 128) != 0)
                return int(length);
            m_hidInput.push_back(std::move(input));
        }
        return int(length);
    }
    if (address != kDdcAddress)
        return -1;
    bool lost = false;
    if (ddcWrite(data, n, &lost) != 0)
        return -1;
    // Nothing to push: the write was accepted, and the host's read will find no report.
    if (lost || !(m_pending.present || m_pending.readFailure || m_pending.shortReport))
        return int(length);

    // The monitor pushes its answer as one input report once it is ready.
    HidInput input;
    // Copied before takeReply, which resets m_pending when the read is to fail.
    input.availableAtUs = m_pending.readyAtUs;
    std::vector<std::uint8_t> frame;
    switch (takeReply(frame, false)) {
    case ReadOutcome::NoAnswer:
        return int(length);
    case ReadOutcome::Failure:
        input.failure = true;
        break;
    case ReadOutcome::Short:
        // A report of the header alone, with no frame in it.
        input.bytes.assign(kHidHeaderSize, 0);
        break;
    case ReadOutcome::Late:
        // The reply proper arrives after the host has stopped waiting.
        takeReply(frame, false);
        // Makes hidRead come back empty once before it delivers this report.
        input.late = true;
        [[fallthrough]];
    case ReadOutcome::Frame:
        // Byte 2 of the header tells how many of the following bytes are the frame; the rest up to
        // the report size is padding.
        input.bytes.assign(kHidHeaderSize, 0);
        input.bytes[0] = 0x01;
        input.bytes[2] = std::uint8_t(frame.size());
        input.bytes.insert(input.bytes.end(), frame.begin(), frame.end());
        if (input.bytes.size() < kHidInputReportSize)
            input.bytes.resize(kHidInputReportSize, 0);
        break;
    }
    m_hidInput.push_back(std::move(input));
    return int(length);
}

// Tells a waiting reader when the first queued report can be read. A time already past becomes the
// present one. A late report counts as none, so that the reader runs into its time-out. Without a
// clock a queued report gives 0.
std::optional<std::int64_t> SimulatedMonitor::hidNextReportUs() const
{
    if (m_hidInput.empty() || m_hidInput.front().late)
        return std::nullopt;
    const auto t = now();
    const auto at = m_hidInput.front().availableAtUs;
    if (!t || !at)
        return t.value_or(0);
    return std::max(*t, *at);
}

// Returns the number of bytes, 0 when there is no report for now, or -1 for an injected failure.
// Reports are delivered strictly in order, so one that is not ready holds back those behind it.
int SimulatedMonitor::hidRead(std::uint8_t *data, std::size_t length)
{
    if (m_hidInput.empty())
        return 0;
    HidInput &front = m_hidInput.front();
    if (const auto t = now(); t && front.availableAtUs && *t < *front.availableAtUs)
        return 0; // not there yet
    if (front.late) {
        front.late = false;
        return 0;
    }
    if (front.failure) {
        m_hidInput.pop_front();
        return -1;
    }
    // One read uses up one report; what does not fit into the buffer is dropped.
    const std::size_t n = std::min(length, front.bytes.size());
    std::memcpy(data, front.bytes.data(), n);
    m_hidInput.pop_front();
    return int(n);
}

namespace {

// Builds the key under which a timed behaviour is kept in the state: "busy" and 0xD6 give
// "busy:0x00d6". readValue and afterVcpWrite must form it alike to find each other's events.
QString eventName(const char *kind, std::uint16_t code)
{
    return QStringLiteral("%1:0x%2").arg(QLatin1String(kind)).arg(code, 4, 16, QLatin1Char('0'));
}

bool listed(const std::vector<std::uint16_t> &codes, std::uint16_t code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

// Works out what a register reads as, in layers: the stored value, then a hook, the engine or the
// derived rules, then countdown, busy and settling, and last the limits. A later layer works on or
// replaces the result of the earlier ones. countRead false looks at a value without advancing the
// jumps of an unsteady one.
std::uint16_t SimulatedMonitor::readValue(std::uint16_t code, bool countRead)
{
    const auto entry = m_model.vcp.find(code);
    if (entry == m_model.vcp.end())
        return 0;
    const std::uint16_t maximum = entry->second.maximum;
    // Wide and signed, because scaling and swings can leave the 16-bit range before the limits are
    // applied below.
    std::int64_t value = m_state.vcp[code];
    const Behaviours &b = m_model.behaviours;
    if (const auto hook = m_derivedHooks.find(code); hook != m_derivedHooks.end()) {
        value = hook->second(m_state);
    } else if (const auto computed = engineRegister(m_model, m_state, engineDrift(), code)) {
        value = *computed;
    } else {
        // Multiplies before the whole-number division: a source of 50 with multiply 3, divide 2
        // and add 10 gives 150 / 2 + 10 = 85.
        for (const Derived &d : b.derived) {
            if (d.code == code)
                value = std::int64_t(m_state.vcp[d.source]) * d.multiply / d.divide + d.add;
        }
    }
    for (const Countdown &c : b.countdowns) {
        if (c.code != code)
            continue;
        const std::int64_t elapsed = sinceEvent(QStringLiteral("powerOn"));
        // With 30 s in all and 10.2 s gone, 19.8 s remain and the register reads 20. Without a
        // clock the elapsed time is huge and it reads 0.
        const std::int64_t total = std::int64_t(c.seconds) * 1000000;
        // Whole seconds left, rounded up, as a warm-up display counts.
        value = elapsed >= total ? 0 : (total - elapsed + 999999) / 1000000;
    }
    for (const Busy &busy : b.busies) {
        if (busy.code != code)
            continue;
        const QString name = eventName("busy", code);
        const bool started = m_state.events.count(name) != 0;
        const bool busyNow =
            started && (busy.stuck || sinceEvent(name) < std::int64_t(busy.ms) * 1000);
        // The stored value does not show through: the register reads the busy value while the work
        // lasts and 0 otherwise. A stuck one stays busy from its first trigger on.
        value = busyNow ? busy.value : 0;
    }
    for (const Settle &settle : b.settles) {
        if (!listed(settle.codes, code))
            continue;
        // A group of settling codes shares one event, named after its first code.
        const QString name = eventName("settle", settle.codes.front());
        const bool started = m_state.events.count(name) != 0;
        const bool unsteady =
            started && (settle.never || sinceEvent(name) < std::int64_t(settle.ms) * 1000);
        if (unsteady) {
            // Jumps from one side to the other at every read until it settles.
            const int n = countRead ? m_unsteadyReads[code]++ : m_unsteadyReads[code];
            // A value of 100 with swing 3 reads 103, 97, 103 and so on. The counter is kept per
            // code, so reading one register does not disturb the rhythm of another.
            value += n % 2 == 0 ? settle.swing : -settle.swing;
        }
    }
    // A maximum of 0 means the model sets no limit; the result is then held only to what 16 bits
    // can carry, with negative values read as 0.
    if (maximum > 0)
        value = std::min<std::int64_t>(value, maximum);
    return std::uint16_t(std::clamp<std::int64_t>(value, 0, 0xFFFF));
}

// Gives the factor by which the engine is still off its warm state, 1.0 being warm. A missing
// clock or half-life counts as warm.
double SimulatedMonitor::engineDrift() const
{
    const ColourEngineModel::WarmUp &warmUp = m_model.colourEngine.warmUp;
    if (!m_clock || warmUp.halfLifeMs <= 0)
        return 1.0;
    // Counted from power-on or the last disturbance, whichever came later.
    const std::int64_t since =
        std::min(sinceEvent(QStringLiteral("powerOn")), sinceEvent(QStringLiteral("warmUp")));
    // Never met on this clock: warm.
    if (since == std::numeric_limits<std::int64_t>::max())
        return 1.0;
    return warmUpDrift(warmUp, since);
}

LightState SimulatedMonitor::lightState() const
{
    LightState light = lightStateOf(m_model, m_state);
    // The drift depends on the clock, so it is filled in here on top of what model and state
    // yield. Without an engine there is nothing to fill in.
    if (light.engine)
        light.engine->drift = engineDrift();
    return light;
}

std::optional<std::uint16_t> SimulatedMonitor::vcpValue(std::uint16_t code)
{
    if (!m_model.vcp.count(code))
        return std::nullopt;
    // A look from the program, not a host's read, so it does not count towards the jumps of an
    // unsteady value.
    return readValue(code, false);
}

// Builds the plain and the paged reply: opcode, result, code, type, maximum, value. The plain form
// has 8 bytes; the paged one has 9, because its code takes two.
std::optional<std::vector<std::uint8_t>> SimulatedMonitor::getVcp(std::uint16_t code,
                                                                  std::uint8_t opcode)
{
    std::vector<std::uint8_t> r;
    const auto it = m_model.vcp.find(code);
    const bool supported = it != m_model.vcp.end() && !m_unsupported;
    const bool paged = opcode == kPagedVcpReply;
    r.push_back(opcode);
    r.push_back(supported ? kVcpSupported : kVcpUnsupported);
    if (paged)
        r.push_back(std::uint8_t(code >> 8));
    r.push_back(std::uint8_t(code & 0xFF));
    if (!supported) {
        // Zeros for type, maximum and value keep an unsupported reply as long as a supported one.
        r.insert(r.end(), 5, 0);
        return r;
    }
    r.push_back(it->second.type);
    putBe16(r, it->second.maximum);
    putBe16(r, readValue(code, true));
    return r;
}

// A write to an unknown or read-only code is dropped without a sign, as a set request has no reply
// of its own; a host finds out by reading back.
void SimulatedMonitor::setVcp(std::uint16_t code, std::uint16_t value)
{
    const auto it = m_model.vcp.find(code);
    if (it == m_model.vcp.end() || it->second.readOnly || m_unsupported)
        return;
    // Puts the model's values back and returns before the slot switch and the behaviours of
    // afterVcpWrite, which do not run for a reset.
    if (code == kVcpFactoryReset) {
        for (const auto &[c, entry] : m_model.vcp)
            m_state.vcp[c] = entry.value;
        changed();
        return;
    }
    // A monitor holds a control at its maximum rather than taking a larger value.
    if (it->second.maximum > 0)
        value = std::min(value, it->second.maximum);
    // Must run before the new value is stored: selectSlot files the current values under the slot
    // the register still names.
    for (const Slots &selector : m_model.behaviours.slotSelectors) {
        if (selector.code == code && m_state.vcp[code] != value)
            selectSlot(selector, value);
    }
    // Only a real change is reported, but afterVcpWrite runs in either case, since writing the
    // same value again also triggers the timed behaviours.
    if (m_state.vcp[code] != value) {
        m_state.vcp[code] = value;
        changed();
    }
    afterVcpWrite(code, value);
}

// Exchanges the registers that belong to a selector. Going from slot 1 to 2 files their current
// values under 1 and brings in those last kept under 2. The selector register itself is stored by
// setVcp afterwards.
void SimulatedMonitor::selectSlot(const Slots &selector, std::uint16_t slot)
{
    auto &kept = m_state.slotValues[selector.code];
    auto &old = kept[m_state.vcp[selector.code]];
    for (std::uint16_t c : selector.codes)
        old[c] = m_state.vcp[c];
    const auto next = kept.find(slot);
    for (std::uint16_t c : selector.codes) {
        const auto entry = m_model.vcp.find(c);
        if (next != kept.end() && next->second.count(c))
            m_state.vcp[c] = next->second.at(c);
        else if (entry != m_model.vcp.end())
            m_state.vcp[c] = entry->second.value; // a slot never used holds the defaults
    }
    changed();
}

// Carries out what else a write to this code sets off. The value is the one after limiting, not
// necessarily the one the host sent.
void SimulatedMonitor::afterVcpWrite(std::uint16_t code, std::uint16_t value)
{
    const Behaviours &b = m_model.behaviours;
    for (const RestoreDefaults &r : b.restoreDefaults) {
        // Writing 0 restores nothing; any other value does.
        if (r.code != code || value == 0)
            continue;
        for (std::uint16_t c : r.codes) {
            if (const auto entry = m_model.vcp.find(c); entry != m_model.vcp.end())
                m_state.vcp[c] = entry->second.value;
        }
        changed();
    }
    for (const TableReset &t : b.tableResets) {
        // Here only the value 1 triggers the reset.
        if (t.code == code && value == 1) {
            m_state.gammaTable = m_state.factoryGammaTable(m_model);
            changed();
        }
    }
    for (const Settle &settle : b.settles) {
        if (listed(settle.after, code)) {
            // Starts the settling anew for the whole group, and clearing the counters makes the
            // first read after it go to the upper side.
            markEvent(eventName("settle", settle.codes.front()));
            for (std::uint16_t c : settle.codes)
                m_unsteadyReads[c] = 0;
        }
    }
    for (const Busy &busy : b.busies) {
        if (listed(busy.after, code))
            markEvent(eventName("busy", busy.code));
    }
    if (listed(m_model.colourEngine.warmUp.after, code))
        markEvent(QStringLiteral("warmUp"));
}

// Guards the table access of the gamma and curve commands. When the model declares a LUT layout,
// that layout decides for the gamma table; otherwise the chunk must be non-empty and end within
// the table.
bool SimulatedMonitor::tableHolds(bool gamma, std::size_t start, std::size_t count) const
{
    if (gamma && m_model.lut.declared)
        return m_model.lut.holds(int(start), int(count));
    const auto &table = gamma ? m_state.gammaTable : m_state.curve;
    return count > 0 && start + count <= table.size();
}

// Copies the registers that have a place in the EEPROM there, from where mpuReset reads them back.
// A change to such a register that was not saved is lost at a restart.
void SimulatedMonitor::saveSettings()
{
    ++m_state.settingsSaves;
    // The monitor keeps its settings in its EEPROM.
    for (const EepromValue &e : m_model.eepromValues) {
        const std::uint16_t v = m_state.vcp[e.code];
        if (e.size == 1) {
            m_state.eeprom[e.address] = char(v & 0xFF);
        } else {
            // The low byte goes first when little-endian: 0x1234 is stored as 34 12, otherwise as
            // 12 34.
            m_state.eeprom[e.address + (e.littleEndian ? 0 : 1)] = char(v & 0xFF);
            m_state.eeprom[e.address + (e.littleEndian ? 1 : 0)] = char(v >> 8);
        }
    }
    changed();
}

// Restarts the monitor: registers with a place in the EEPROM return to the stored values, the
// others keep theirs, and the service mode falls back to 0.
void SimulatedMonitor::mpuReset()
{
    ++m_state.mpuResets;
    m_state.serviceMode = 0;
    // After the restart the settings come back from the EEPROM.
    for (const EepromValue &e : m_model.eepromValues) {
        // The cast to unsigned keeps bytes from 0x80 up from turning negative where char is
        // signed, which would spoil the combined value.
        const auto byteAt = [&](int i) { return std::uint8_t(m_state.eeprom[e.address + i]); };
        std::uint16_t v = byteAt(0);
        if (e.size == 2)
            v = e.littleEndian ? std::uint16_t(byteAt(1) << 8 | byteAt(0))
                               : std::uint16_t(byteAt(0) << 8 | byteAt(1));
        const auto entry = m_model.vcp.find(e.code);
        // EEPROM bytes can be written directly, so a value from there has to be held to the
        // maximum again.
        if (entry != m_model.vcp.end() && entry->second.maximum > 0)
            v = std::min(v, entry->second.maximum);
        m_state.vcp[e.code] = v;
    }
    // Without a clock the restart is over at once. With one, power-on is set to the end of the
    // restart, so warm-up and countdowns begin when the monitor is back and not while it is
    // silent.
    if (m_clock && m_model.restartMs > 0) {
        markEvent(QStringLiteral("mpuReset"));
        markEvent(QStringLiteral("powerOn"), std::int64_t(m_model.restartMs) * 1000);
    }
    // Forgets the last request, so no gap from before the restart is enforced; silent() covers the
    // restart itself.
    m_link = Link {};
    changed();
}

// Copies blocks within the EEPROM for those rules whose register now holds the rule's value. A
// copy that would reach outside the EEPROM is skipped.
void SimulatedMonitor::restoreFactoryBlocks()
{
    for (const FactoryRestore &r : m_model.behaviours.factoryRestores) {
        const auto current = m_state.vcp.find(r.code);
        if (current == m_state.vcp.end() || current->second != r.value)
            continue;
        for (const FactoryRestore::Copy &c : r.copies) {
            const qsizetype size = m_state.eeprom.size();
            if (c.from + c.size > size || c.to + c.size > size)
                continue;
            // Copied out first, so overlapping source and target do no harm.
            const QByteArray block = m_state.eeprom.mid(c.from, c.size);
            m_state.eeprom.replace(c.to, c.size, block);
        }
    }
}

// Checks the range first, then the service mode. A rejected write is counted, noted and carried
// out in no part; the host gets no reply either way and has to read back.
bool SimulatedMonitor::writeEeprom(int address, const std::uint8_t *bytes, std::size_t count)
{
    if (address + int(count) > m_state.eeprom.size()) {
        ++m_state.refusedWrites;
        note(QStringLiteral("EEPROM write of %1 bytes at 0x%2 outside the EEPROM; refused")
                 .arg(count)
                 .arg(address, 4, 16, QLatin1Char('0')));
        changed();
        return false;
    }
    const auto &modes = m_model.eepromWriteModes;
    // An empty list of modes means the EEPROM can be written in any mode.
    if (!modes.empty()
        && std::find(modes.begin(), modes.end(), m_state.serviceMode) == modes.end()) {
        ++m_state.ignoredEepromWrites;
        note(QStringLiteral("EEPROM write at 0x%1 in service mode %2; ignored")
                 .arg(address, 4, 16, QLatin1Char('0'))
                 .arg(m_state.serviceMode));
        changed();
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t value = bytes[i];
        if (m_corruptChunk && i == 0)
            value ^= 0x01;
        m_state.eeprom[address + int(i)] = char(value);
    }
    changed();
    return true;
}

// Dispatches one request payload. No value means the command has no reply or the request was too
// short; an empty vector is the null message; anything else is the reply payload, still without
// its frame.
std::optional<std::vector<std::uint8_t>> SimulatedMonitor::execute(const std::uint8_t *p,
                                                                   std::size_t n)
{
    if (n == 0)
        return std::nullopt;
    switch (p[0]) {
    case kGetVcp:
        if (n < 2)
            return std::nullopt;
        return getVcp(p[1], kGetVcpReply);
    case kSetVcp:
        if (n >= 4)
            setVcp(p[1], be16(p + 2));
        return std::nullopt;
    case kSaveSettings:
        saveSettings();
        return std::nullopt;
    case kTimingRequest:
        return std::vector<std::uint8_t> {
            kTimingReply,
            m_model.timingStatus,
            std::uint8_t(m_model.horizontalFrequency >> 8),
            std::uint8_t(m_model.horizontalFrequency & 0xFF),
            std::uint8_t(m_model.verticalFrequency >> 8),
            std::uint8_t(m_model.verticalFrequency & 0xFF),
        };
    case kAppTestRequest: {
        std::vector<std::uint8_t> r {kAppTestReply};
        r.insert(r.end(), m_model.applicationTest.begin(), m_model.applicationTest.end());
        return r;
    }
    case kCapabilitiesRequest: {
        if (n < 3)
            return std::nullopt;
        // An offset at or past the end adds no bytes, and the reply is just the opcode and the
        // repeated offset.
        const std::size_t offset = be16(p + 1);
        std::vector<std::uint8_t> r {kCapabilitiesReply, p[1], p[2]};
        const auto &caps = m_model.capabilities;
        for (std::size_t i = offset;
             i < std::size_t(caps.size()) && i < offset + kCapabilityFragment; ++i)
            r.push_back(std::uint8_t(caps[int(i)]));
        return r;
    }
    case kPageQuery:
        return std::vector<std::uint8_t> {kPageQueryReply, m_model.vcpPage[0], m_model.vcpPage[1]};
    case kGetPagedVcp:
        if (n < 3)
            return std::nullopt;
        return getVcp(std::uint16_t(p[1] << 8 | p[2]), kPagedVcpReply);
    case kSetPagedVcp:
        if (n < 5)
            return std::nullopt;
        // Unlike the plain set, this one answers with a read-back, so the host sees a value held
        // at the maximum, or that the code is unsupported.
        setVcp(std::uint16_t(p[1] << 8 | p[2]), be16(p + 3));
        return getVcp(std::uint16_t(p[1] << 8 | p[2]), kPagedVcpReply);
    case kSettings:
        return executeC0(p, n);
    case kTables:
        return executeC2(p, n);
    default:
        // Unknown requests get the null message, as DDC/CI asks of a display.
        return std::vector<std::uint8_t> {};
    }
}

// Runs the memory and service commands. Replies start with the opcode and the sub-command, where
// echoIndex expects the echo.
std::optional<std::vector<std::uint8_t>> SimulatedMonitor::executeC0(const std::uint8_t *p,
                                                                     std::size_t n)
{
    if (n < 2)
        return std::nullopt;
    const std::uint8_t sub = p[1];
    std::vector<std::uint8_t> r {kSettingsReply, sub};

    auto memoryFor = [&](std::uint8_t s) -> QByteArray * {
        return (s == kEepromRead || s == kEepromWrite) ? &m_state.eeprom : &m_state.ram;
    };
    switch (sub) {
    case kMpuReset:
        mpuReset();
        return std::nullopt;
    case kEepromWrite:
    case kRamWrite: {
        if (n < 5)
            return std::nullopt;
        // The header is opcode, sub-command, count and a two-byte address. The stated count is
        // limited to the bytes that really arrived.
        const std::size_t count = std::min<std::size_t>(p[2], n - 5);
        if (count == 0 || count > kMaxMemoryChunk)
            return std::nullopt;
        const int address = be16(p + 3);
        if (sub == kEepromWrite) {
            writeEeprom(address, p + 5, count);
            return std::nullopt;
        }
        QByteArray &memory = m_state.ram;
        // Refused as a whole, as in writeEeprom, so a chunk crossing the end leaves no part
        // behind.
        if (address + int(count) > memory.size()) {
            ++m_state.refusedWrites;
            note(QStringLiteral("RAM write of %1 bytes at 0x%2 outside the RAM; refused")
                     .arg(count)
                     .arg(address, 4, 16, QLatin1Char('0')));
            changed();
            return std::nullopt;
        }
        for (std::size_t i = 0; i < count; ++i) {
            std::uint8_t value = p[5 + i];
            if (m_corruptChunk && i == 0)
                value ^= 0x01;
            memory[address + int(i)] = char(value);
        }
        changed();
        return std::nullopt;
    }
    case kEepromRead:
    case kRamRead: {
        if (n < 5 || p[2] == 0 || p[2] > kMaxMemoryChunk)
            return std::nullopt;
        const QByteArray &memory = *memoryFor(sub);
        const int address = be16(p + 3);
        // Unlike a write, a read across the end is answered, with 0xFF for the bytes beyond it.
        for (int i = 0; i < p[2]; ++i)
            r.push_back(address + i < memory.size() ? std::uint8_t(memory[address + i]) : 0xFF);
        if (m_corruptChunk)
            r.back() ^= 0x01;
        return r;
    }
    case kSaveCommon:
    case kSaveTiming:
        // Only counted here; unlike saveSettings this copies no registers to the EEPROM.
        ++m_state.settingsSaves;
        changed();
        r.push_back(kStatusOk);
        return r;
    case kAssetRead: {
        if (n < 4)
            return std::nullopt;
        const int offset = p[2];
        const int wanted = std::min<int>(p[3], int(kMaxMemoryChunk));
        // The string ends at its first zero byte; past it the monitor has nothing.
        const int end = int(std::find(m_state.asset.begin(), m_state.asset.end(), '\0')
                            - m_state.asset.begin());
        // A null message tells a host reading piece by piece that the string is finished.
        if (offset >= end)
            return std::vector<std::uint8_t> {};
        for (int i = offset; i < end && i < offset + wanted; ++i)
            r.push_back(std::uint8_t(m_state.asset[i]));
        return r;
    }
    case kAssetWrite: {
        if (n < 4)
            return std::nullopt;
        const int offset = p[2];
        // Bytes past the end of the asset memory are dropped and the rest are stored.
        for (std::size_t i = 3; i < n && offset + int(i) - 3 < m_state.asset.size(); ++i)
            m_state.asset[offset + int(i) - 3] = char(p[i]);
        changed();
        return std::nullopt;
    }
    case kMagneticCompensation:
    case kAbl:
        if (n < 3)
            return std::nullopt;
        (sub == kAbl ? m_state.ablOff : m_state.magneticCompensationOff) = p[2];
        changed();
        return std::nullopt;
    case kModeChange:
        if (n < 3)
            return std::nullopt;
        // Decides whether writeEeprom accepts writes, where the model restricts them, and lasts
        // until the next change or mpuReset.
        m_state.serviceMode = p[2];
        changed();
        r.push_back(p[2]);
        return r;
    case kModeNumber:
        r.push_back(m_state.modeNumber);
        return r;
    case kWhiteBalanceRead: {
        if (n < 3)
            return std::nullopt;
        // Entries are four bytes each, so index 2 covers bytes 8 to 11. Bytes beyond the table
        // read as 0.
        const int at = p[2] * 4;
        for (int i = 0; i < 4; ++i)
            r.push_back(at + i < m_state.whiteBalance.size()
                            ? std::uint8_t(m_state.whiteBalance[at + i])
                            : 0);
        return r;
    }
    case kWhiteBalanceWrite: {
        if (n < 7)
            return std::nullopt;
        const int at = p[2] * 4;
        for (int i = 0; i < 4 && at + i < m_state.whiteBalance.size(); ++i)
            m_state.whiteBalance[at + i] = char(p[3 + i]);
        changed();
        return std::nullopt;
    }
    default:
        return std::vector<std::uint8_t> {};
    }
}

// Runs the table, date, schedule, 3D LUT and picture-mode name commands, with the same meaning of
// no value and an empty vector as in execute.
std::optional<std::vector<std::uint8_t>> SimulatedMonitor::executeC2(const std::uint8_t *p,
                                                                     std::size_t n)
{
    if (n < 2)
        return std::nullopt;
    const std::uint8_t sub = p[1];
    std::vector<std::uint8_t> r {kTablesReply, sub};

    switch (sub) {
    case kPowerManagement:
        // Goes through setVcp, so the same limits and follow-up behaviours apply as for an
        // ordinary write to this code.
        if (n >= 5 && p[2] == kPowerVcp)
            setVcp(kPowerVcp, p[4]);
        return std::nullopt;
    case kGammaWrite:
    case kCurveWrite: {
        if (n < 5)
            return std::nullopt;
        auto &table = sub == kGammaWrite ? m_state.gammaTable : m_state.curve;
        const std::size_t start = be16(p + 2);
        // The values follow the start directly; their number is implied by
        // the length, so an odd number of value bytes is a malformed chunk.
        if ((n - 4) % 2 != 0)
            return std::nullopt;
        const std::size_t first = 4;
        // A payload of 10 bytes carries (10 - 4) / 2 = 3 values.
        const std::size_t count = (n - 4) / 2;
        if (count == 0 || count > kMaxTableChunk)
            return std::nullopt;
        // A chunk that does not fit is refused whole. The host gets no reply to a table write in
        // any case, so refusals show in the counter and the notes.
        if (!tableHolds(sub == kGammaWrite, start, count)) {
            ++m_state.refusedWrites;
            note(QStringLiteral("%1 chunk of %2 values at 0x%3 outside the table; refused")
                     .arg(sub == kGammaWrite ? QStringLiteral("gamma-table")
                                             : QStringLiteral("curve"))
                     .arg(count)
                     .arg(start, 4, 16, QLatin1Char('0')));
            changed();
            return std::nullopt;
        }
        for (std::size_t i = 0; i < count; ++i) {
            std::uint16_t value = be16(p + first + 2 * i);
            if (m_corruptChunk && i == 0)
                value ^= 0x0001;
            table[start + i] = value;
        }
        changed();
        return std::nullopt;
    }
    case kGammaRead:
    case kCurveRead: {
        if (n < 5 || p[4] == 0 || p[4] > kMaxTableChunk)
            return std::nullopt;
        const auto &table = sub == kGammaRead ? m_state.gammaTable : m_state.curve;
        const std::size_t start = be16(p + 2);
        if (!tableHolds(sub == kGammaRead, start, p[4]))
            return std::vector<std::uint8_t> {}; // nothing there to answer with
        for (std::size_t i = 0; i < p[4]; ++i)
            putBe16(r, table[start + i]);
        if (m_corruptChunk)
            r.back() ^= 0x01;
        return r;
    }
    case kGammaRefresh:
        // Only counted; the table itself was already changed by the writes before it.
        ++m_state.gammaTableRefreshes;
        changed();
        return std::nullopt;
    case kGammaSave:
        ++m_state.gammaTableSaves;
        changed();
        return std::nullopt;
    case kGammaInit:
        if (m_model.colourEngine.present) {
            loadBelievedNatives(m_model, m_state);
            changed();
        }
        return std::nullopt;
    case kGammaReset:
        m_state.gammaTable = m_state.factoryGammaTable(m_model);
        // Must come before loadBelievedNatives, or the engine would take up the native data from
        // before the restore.
        restoreFactoryBlocks();
        // The engine takes up whatever native data the EEPROM now holds.
        loadBelievedNatives(m_model, m_state);
        changed();
        return std::nullopt;
    case kGetDateTime:
        r.insert(r.end(), m_state.dateTime.begin(), m_state.dateTime.end());
        return r;
    case kSetDateTime:
        if (n < 2 + MonitorState::kDateTimeBytes)
            return std::nullopt;
        std::copy(p + 2, p + 2 + MonitorState::kDateTimeBytes, m_state.dateTime.begin());
        changed();
        // The reply repeats what is stored, so a host can confirm the setting without another
        // request.
        r.push_back(kStatusOk);
        r.insert(r.end(), m_state.dateTime.begin(), m_state.dateTime.end());
        return r;
    case kGetSchedule: {
        if (n < 3)
            return std::nullopt;
        const std::size_t number = p[2];
        r.push_back(p[2]);
        // An unknown schedule number is answered with zeros, keeping the reply at its usual
        // length.
        if (number < m_state.schedules.size())
            r.insert(r.end(), m_state.schedules[number].begin(), m_state.schedules[number].end());
        else
            r.insert(r.end(), MonitorState::kScheduleBytes, 0);
        return r;
    }
    case kSetSchedule: {
        if (n < 3 + MonitorState::kScheduleBytes)
            return std::nullopt;
        const std::size_t number = p[2];
        if (number < m_state.schedules.size()) {
            std::copy(p + 3, p + 3 + MonitorState::kScheduleBytes,
                      m_state.schedules[number].begin());
            changed();
        }
        r.push_back(kStatusOk);
        r.push_back(p[2]);
        // For an unknown number nothing is stored, and the reply repeats the bytes that were sent.
        const std::uint8_t *stored =
            number < m_state.schedules.size() ? m_state.schedules[number].data() : p + 3;
        r.insert(r.end(), stored, stored + MonitorState::kScheduleBytes);
        return r;
    }
    case kScheduleEnable:
        if (n < 4)
            return std::nullopt;
        m_state.scheduleEnable = {p[2], p[3]};
        changed();
        r.push_back(kStatusOk);
        // The reply carries the two bytes in the reverse of the order in the request.
        r.push_back(p[3]);
        r.push_back(p[2]);
        return r;
    case kLut3dRead:
    case kLut3dWrite: {
        if (n < 5)
            return std::nullopt;
        const int size = m_model.memory.lut3dSize;
        if (sub == kLut3dRead && n < 6)
            return std::nullopt;
        // A read states its count; a write implies it through its length, and bytes short of a
        // full point are ignored.
        const std::size_t count = sub == kLut3dRead ? p[5] : (n - 5) / kLutPointBytes;
        if (count == 0 || count > kMaxLutPoints)
            return std::nullopt;
        // Points run along the third index, carrying into the second and first.
        int linear = (p[2] * size + p[3]) * size + p[4];
        // With a size of 9, point (1, 2, 3) is number (1 * 9 + 2) * 9 + 3 = 102 of 729, and its
        // three values start at index 306.
        const int total = size * size * size;
        if (sub == kLut3dWrite) {
            // Points running past the end of the cube are dropped, while the reply still repeats
            // the starting indices.
            for (std::size_t i = 0; i < count && linear + int(i) < total; ++i) {
                for (int c = 0; c < 3; ++c)
                    m_state.lut3d[std::size_t((linear + int(i)) * 3 + c)] =
                        be16(p + 5 + i * kLutPointBytes + std::size_t(2 * c));
            }
            changed();
            r.insert(r.end(), p + 2, p + 5);
            return r;
        }
        // Past the end of the cube the values read as 0, so the reply has the length that was
        // asked for.
        for (std::size_t i = 0; i < count; ++i, ++linear) {
            for (int c = 0; c < 3; ++c)
                putBe16(r, linear < total ? m_state.lut3d[std::size_t(linear * 3 + c)] : 0);
        }
        return r;
    }
    case kNameRead: {
        if (n < 3)
            return std::nullopt;
        const std::size_t mode = p[2];
        // A mode without a name reads as blanks of the full length, so the reply size does not
        // depend on the mode.
        const QByteArray name = mode < m_state.pictureModeNames.size()
            ? m_state.pictureModeNames[mode]
            : QByteArray(MonitorState::kPictureModeNameLength, ' ');
        r.insert(r.end(), name.begin(), name.end());
        return r;
    }
    case kNameWrite: {
        // A name must come in full length, padded by the host; a shorter one is dropped without a
        // reply.
        if (n < 3 + MonitorState::kPictureModeNameLength)
            return std::nullopt;
        const std::size_t mode = p[2];
        if (mode < m_state.pictureModeNames.size()) {
            m_state.pictureModeNames[mode] = QByteArray(reinterpret_cast<const char *>(p + 3),
                                                        MonitorState::kPictureModeNameLength);
            changed();
        }
        // The mode is repeated even when it is out of range and nothing was stored.
        r.push_back(p[2]);
        return r;
    }
    default:
        return std::vector<std::uint8_t> {};
    }
}

} // namespace lumenvale::sim
