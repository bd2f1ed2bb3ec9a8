/*
 * Sends DDC/CI commands to a display and reads its replies and its EDID over I2C. A command builds
 * a short payload and passes it to SendPacket or SendPacketGetReply, which open the port, retry,
 * close the port and wait before returning. The commands that expect a reply then check its length
 * and opcode and decode its fields, high byte first. ReadEDID and MeasureI2CClockFrequency bypass
 * the command framing and read the EDID address directly. The retry limit is shared: a limit of n
 * allows n + 1 attempts in each loop that counts from 0.
 */
#include "display/ddc/ddc_control.h"

#include "display/ddc/sleeper.h"

#include <algorithm>
#include <climits>
#include <cstring>

using namespace lumenvale;
using std::chrono::milliseconds;

namespace {

// Delay arguments of the standard commands.
constexpr milliseconds kCommandDelay {50};
constexpr milliseconds kSaveSettingsDelay {200};
// Retry schedule of one exchange, attempt i counted from 0: a failed send
// waits kSendRetryBase + i * kSendRetryStep (SendPacket) or delay + i *
// kSendRetryStep (SendPacketGetReply); a read waits delay + i * kReadRetryStep.
// The waits after a failure of SendPacketGetReply lead to the next attempt,
// so the last attempt has none.
constexpr milliseconds kSendRetryBase {50};
constexpr milliseconds kSendRetryStep {200};
constexpr milliseconds kReadRetryStep {50};
// Settle time after every exchange with a reply.
constexpr milliseconds kAfterExchange {50};
// EDID read retries wait like failed sends, before each next attempt.
constexpr milliseconds kEdidRetryBase {50};
constexpr milliseconds kEdidRetryStep {200};

constexpr unsigned char kOpGetVcp = 0x01;
constexpr unsigned char kOpGetVcpReply = 0x02;
constexpr unsigned char kOpSetVcp = 0x03;
constexpr unsigned char kOpSaveSettings = 0x0C;
constexpr unsigned char kOpCapabilities = 0xF3;
constexpr unsigned char kOpCapabilitiesReply = 0xE3;
constexpr unsigned char kOpTimingReport = 0x07;
constexpr unsigned char kOpTimingReportReply = 0x4E;
constexpr unsigned char kOpApplicationTest = 0xB1;
constexpr unsigned char kOpApplicationTestReply = 0xA1;

// Opcode, result code, VCP code, type, then two bytes each for the maximum and the current value.
constexpr unsigned int kVcpReplyLength = 8;
constexpr unsigned int kCapabilityReplyLength = 35; // opcode, offset, 32 data bytes
constexpr unsigned int kCapabilityHeader = 3;
constexpr unsigned int kTimingReplyLength = 6;
// The opcode and up to nine data bytes.
constexpr unsigned int kApplicationTestReplyLength = 10;

constexpr unsigned int kEdidBlock = 128;
constexpr unsigned int kEdidExtensionCount = 126;
constexpr unsigned char kEdidHeader[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
// Nine bus clocks per byte (eight bits and the acknowledge) for the 64 extra
// bytes of the long reads.
constexpr float kClocksOf64Bytes = 576.0f;
constexpr unsigned int kClockShortRead = 64;

unsigned int ms(milliseconds value)
{
    return static_cast<unsigned int>(value.count());
}

bool blockSumsToZero(const unsigned char *block)
{
    // The sum wraps at 256, and a valid EDID block carries a last byte chosen to bring it to 0.
    unsigned char sum = 0;
    for (unsigned int i = 0; i < kEdidBlock; ++i)
        sum += block[i];
    return sum == 0;
}

} // namespace

// The result of Init is dropped, so an existing object does not prove that the interface came up;
// the first failing call tells.
ddc_control::ddc_control(unsigned int interfaceIndex, unsigned long speed, int verbosity)
    : m_verbosity(verbosity)
    , m_lowLevel(std::make_unique<low_level_ddc>(interfaceIndex, speed, verbosity))
{
    (void)m_lowLevel->Init();
}

ddc_control::~ddc_control() = default;

void ddc_control::wait(milliseconds duration)
{
    sleeper().sleepMs(static_cast<int>(duration.count()));
}

void ddc_control::set_verbosity(int level)
{
    m_verbosity = level;
    (void)m_lowLevel->set_verbosity(level);
}

void ddc_control::set_retry_limit(int count)
{
    // Below 0 the loops would make no attempt at all and report success.
    m_retryLimit = std::max(count, 0);
}

void ddc_control::set_is_usb_connection(bool flag)
{
    m_isUsbConnection = flag;
}

int ddc_control::SendPacket(const unsigned char *payload, unsigned int length, unsigned int delay)
{
    // Checked before the port is opened, so an oversized message causes no bus traffic.
    if (length > ddcframe::kMaxPayload)
        return ddc::kMessageTooLong;
    int rc = lowLevel().open_port();
    if (rc != ddc::kOk)
        return rc;
    for (int i = 0; i <= m_retryLimit; ++i) {
        rc = lowLevel().ddcci_write(payload, length);
        if (rc == ddc::kOk)
            break;
        // This wait also follows the last failed attempt. With a retry limit of 2, three failures
        // wait 50, 250 and 450 ms.
        wait(kSendRetryBase + i * kSendRetryStep);
    }
    (void)lowLevel().close_port();
    // The delay passes after success and failure alike, with the port already closed, so that the
    // next command finds the display ready.
    wait(milliseconds(delay));
    return rc;
}

int ddc_control::SendPacketGetReply(const unsigned char *payload, unsigned int length,
                                    unsigned char *reply, unsigned int *replyLength, bool needReply,
                                    unsigned int delay)
{
    // replyLength carries the room in reply on entry and the bytes received on return. The
    // argument checks return before it is cleared; any later failure leaves it at 0.
    const unsigned int accepted = *replyLength;
    if (length > ddcframe::kMaxPayload || accepted > ddcframe::kMaxPayload)
        return ddc::kMessageTooLong;
    if (length == 0 || accepted == 0)
        return ddc::kReplyLength;
    *replyLength = 0;
    int rc = lowLevel().open_port();
    if (rc != ddc::kOk)
        return rc;

    const milliseconds base(delay);
    bool missingReply = false;
    for (int i = 0; i <= m_retryLimit; ++i) {
        // The back-off waits lead to the next attempt; the last has none.
        const bool anotherAttempt = i < m_retryLimit;
        // Reset for each attempt, so it describes the last one and an earlier null reply cannot
        // hide a later error.
        missingReply = false;
        rc = lowLevel().ddcci_write(payload, length);
        if (rc != ddc::kOk) {
            // A failed send waits for both the send and the skipped read. With a delay of 50 ms,
            // attempt 1 waits 250 + 100 = 350 ms.
            if (anotherAttempt) {
                wait(base + i * kSendRetryStep);
                wait(base + i * kReadRetryStep);
            }
            continue;
        }
        // The display needs time to prepare its answer. The pause grows with each attempt: 50,
        // 100, 150 ms for a delay of 50.
        wait(base + i * kReadRetryStep);
        unsigned char received[ddcframe::kMaxPayload];
        const int k = lowLevel().ddcci_read(received, accepted);
        if (k > 0) {
            // Received bytes pass through a local buffer, so reply is untouched unless a read
            // succeeds. The copy relies on ddcci_read returning no more than the accepted length.
            std::memcpy(reply, received, static_cast<std::size_t>(k));
            *replyLength = static_cast<unsigned int>(k);
            rc = ddc::kOk;
            break;
        }
        // An empty answer is a success only when the caller can do without one; replyLength then
        // stays 0. Otherwise it counts as a null reply and is retried.
        if (k == 0 && !needReply) {
            rc = ddc::kOk;
            break;
        }
        if (k == 0) {
            missingReply = true;
            rc = ddc::kNullReply;
        } else {
            rc = k;
        }
        if (anotherAttempt)
            wait(base + i * kReadRetryStep);
    }
    (void)lowLevel().close_port();
    wait(kAfterExchange);
    if (rc != ddc::kOk && missingReply)
        return ddc::kNullReply;
    return rc;
}

int ddc_control::GetReplyOnly(unsigned char *reply, unsigned int *replyLength, unsigned int delay)
{
    // As in SendPacketGetReply, the room goes in and the received count comes out.
    const unsigned int accepted = *replyLength;
    if (accepted > ddcframe::kMaxPayload)
        return ddc::kMessageTooLong;
    if (accepted == 0)
        return ddc::kReplyLength;
    *replyLength = 0;
    int rc = lowLevel().open_port();
    if (rc != ddc::kOk)
        return rc;
    // Nothing is sent and there is no pause between attempts; the delay is spent once, after the
    // port is closed.
    for (int i = 0; i <= m_retryLimit; ++i) {
        unsigned char received[ddcframe::kMaxPayload];
        const int k = lowLevel().ddcci_read(received, accepted);
        // An empty answer ends the loop as a success with a length of 0, unlike a required reply
        // in SendPacketGetReply.
        if (k >= 0) {
            std::memcpy(reply, received, static_cast<std::size_t>(k));
            *replyLength = static_cast<unsigned int>(k);
            rc = ddc::kOk;
            break;
        }
        rc = k;
    }
    (void)lowLevel().close_port();
    wait(milliseconds(delay));
    return rc;
}

int ddc_control::GetVCP(unsigned int code, unsigned int *current, unsigned int *maximum,
                        unsigned char *result, unsigned char *type)
{
    if (code > 0xFF)
        return ddc::kVcpCodeTooLarge;
    const unsigned char request[] = {kOpGetVcp, static_cast<unsigned char>(code)};
    // This loop repeats only for a reply of the wrong length, since SendPacketGetReply has already
    // retried bus errors. The two loops multiply: with a limit of 2, up to 9 requests can go out.
    for (int i = 0; i <= m_retryLimit; ++i) {
        unsigned char reply[kVcpReplyLength];
        unsigned int length = kVcpReplyLength;
        const int rc =
            SendPacketGetReply(request, sizeof request, reply, &length, true, ms(kCommandDelay));
        if (rc != ddc::kOk)
            return rc;
        if (length != kVcpReplyLength)
            continue;
        if (reply[0] != kOpGetVcpReply)
            return ddc::kReplyMismatch;
        // The display echoes the code, which exposes a reply to some other request. The outputs
        // are written only after this check: 02 00 10 00 00 64 00 32 gives maximum 100 and current
        // 50 for code 0x10. The result byte is passed on unjudged, so the caller must look at it
        // even when kOk is returned.
        if (reply[2] != code)
            return ddc::kVcpCodeMismatch;
        *result = reply[1];
        *type = reply[3];
        *maximum = reply[4] * 256u + reply[5];
        *current = reply[6] * 256u + reply[7];
        return ddc::kOk;
    }
    return ddc::kReplyLength;
}

int ddc_control::SetVCP(unsigned int code, unsigned int value)
{
    if (code > 0xFF)
        return ddc::kVcpCodeTooLarge;
    // Only the low 16 bits of value are sent, high byte first: 0x0164 goes out as 01 64, and
    // anything above 0xFFFF loses its upper part.
    const unsigned char request[] = {kOpSetVcp, static_cast<unsigned char>(code),
                                     static_cast<unsigned char>(value >> 8),
                                     static_cast<unsigned char>(value)};
    // The value is not read back, so kOk means that the message was sent, not that the display
    // applied it.
    return SendPacket(request, sizeof request, ms(kCommandDelay));
}

int ddc_control::SaveCurrentSettings()
{
    const unsigned char request[] = {kOpSaveSettings};
    // The longer delay holds the caller for 200 ms after the request.
    return SendPacket(request, sizeof request, ms(kSaveSettingsDelay));
}

int ddc_control::ddcci_raw_capability_strings(unsigned int offset, unsigned char *reply,
                                              unsigned int maximum)
{
    const unsigned char request[] = {kOpCapabilities, static_cast<unsigned char>(offset >> 8),
                                     static_cast<unsigned char>(offset)};
    unsigned int length = maximum;
    const int rc =
        SendPacketGetReply(request, sizeof request, reply, &length, true, ms(kCommandDelay));
    // An error code and a byte count share one return value; GetCapabilityString tells them apart
    // by the sign.
    return rc != ddc::kOk ? rc : static_cast<int>(length);
}

int ddc_control::GetCapabilityString(char *text, unsigned int size)
{
    // The text is a terminated string from here on, so after a failure it holds the fragments
    // stored so far.
    if (size > 0)
        text[0] = '\0';
    unsigned int offset = 0;
    unsigned int written = 0;
    // 0 for the first fragment, 1 after each stored one, +1 per failure.
    int attempt = 0;
    // Each pass asks for the fragment at offset. The loop ends at an empty fragment, at a zero
    // byte in the data, when the buffer is full or when the retries run out.
    for (;;) {
        unsigned char reply[kCapabilityReplyLength];
        const int k = ddcci_raw_capability_strings(offset, reply, kCapabilityReplyLength);
        int failure = ddc::kOk;
        if (k < 0)
            failure = k;
        else if (k < static_cast<int>(kCapabilityHeader))
            failure = ddc::kReplyLength;
        else if (reply[0] != kOpCapabilitiesReply || reply[1] * 256u + reply[2] != offset)
            failure = ddc::kReplyMismatch;
        if (failure != ddc::kOk) {
            // With a limit of 2 the first fragment gets 4 tries, as attempt starts at 0, and later
            // ones get 3. Each try includes the retries of SendPacketGetReply.
            if (attempt > m_retryLimit)
                return failure;
            ++attempt;
            continue;
        }
        const unsigned int dataLength = static_cast<unsigned int>(k) - kCapabilityHeader;
        if (dataLength == 0)
            return static_cast<int>(written);
        const unsigned char *data = reply + kCapabilityHeader;
        // A zero byte ends the text within a fragment; the bytes behind it are not copied.
        const auto *zero = static_cast<const unsigned char *>(std::memchr(data, 0, dataLength));
        const unsigned int stored = zero ? static_cast<unsigned int>(zero - data) : dataLength;
        // Checked before copying: the text and its terminator must fit.
        if (written + stored >= size)
            return ddc::kCapabilityBufferFull;
        std::memcpy(text + written, data, stored);
        written += stored;
        text[written] = '\0';
        if (zero)
            return static_cast<int>(written);
        // Advancing by what arrived, not by a fixed 32, keeps the text gapless when the display
        // sends shorter fragments. The next reply must echo this offset.
        offset += dataLength;
        attempt = 1;
    }
}

int ddc_control::GetTimingReport(unsigned char *status, float *horizontalKHz, float *verticalHz)
{
    const unsigned char request[] = {kOpTimingReport};
    for (int i = 0; i <= m_retryLimit; ++i) {
        unsigned char reply[kTimingReplyLength];
        unsigned int length = kTimingReplyLength;
        const int rc =
            SendPacketGetReply(request, sizeof request, reply, &length, true, ms(kCommandDelay));
        if (rc != ddc::kOk)
            return rc;
        // Only a wrong length is asked for again; a wrong opcode ends the call at once.
        if (length != kTimingReplyLength)
            continue;
        // Both frequencies come in hundredths: 1A 5E is 6750, so 67.50 kHz, and 17 70 is 6000, so
        // 60.00 Hz.
        if (reply[0] != kOpTimingReportReply)
            return ddc::kReplyMismatch;
        *status = reply[1];
        *horizontalKHz = static_cast<float>(reply[2] * 256 + reply[3]) / 100.0f;
        *verticalHz = static_cast<float>(reply[4] * 256 + reply[5]) / 100.0f;
        return ddc::kOk;
    }
    return ddc::kReplyLength;
}

int ddc_control::GetApplicationTestReport(unsigned char *buffer, unsigned int size)
{
    const unsigned char request[] = {kOpApplicationTest};
    for (int i = 0; i <= m_retryLimit; ++i) {
        unsigned char reply[kApplicationTestReplyLength];
        unsigned int length = kApplicationTestReplyLength;
        const int rc =
            SendPacketGetReply(request, sizeof request, reply, &length, true, ms(kCommandDelay));
        if (rc != ddc::kOk)
            return rc;
        // A reply with nothing behind the opcode is useless and is requested again.
        if (length <= 1)
            continue;
        if (reply[0] != kOpApplicationTestReply)
            return ddc::kReplyMismatch;
        // The copy is cut to size but the full count is returned, so a result above size tells the
        // caller that data was dropped: 9 data bytes into a buffer of 4 copy 4 and return 9.
        std::memcpy(buffer, reply + 1, std::min(length - 1, size));
        return static_cast<int>(length - 1);
    }
    return ddc::kReplyLength;
}

// Without check the buffer needs 128 bytes; with check it needs 256, because the second half is
// then filled from the extension block or with zeros.
int ddc_control::ReadEDID(unsigned char *buffer, bool check)
{
    int rc = lowLevel().open_port();
    if (rc != ddc::kOk)
        return rc;
    for (int i = 0; i <= m_retryLimit; ++i) {
        rc = lowLevel().read_i2c_address(buffer, ddcframe::kEdidAddress, 0x00, kEdidBlock);
        if (rc >= 0)
            break;
        if (i < m_retryLimit)
            wait(kEdidRetryBase + i * kEdidRetryStep);
    }
    // Without check the result of the raw read is handed back as it is, and the block's content is
    // not looked at.
    if (rc < 0 || !check) {
        (void)lowLevel().close_port();
        return rc;
    }

    rc = ddc::kOk;
    // The checksum goes first, so a block that is damaged and also lacks the header reports
    // kEdidChecksum. After either error the second half of the buffer is left alone.
    if (!blockSumsToZero(buffer))
        rc = ddc::kEdidChecksum;
    else if (std::memcmp(buffer, kEdidHeader, sizeof kEdidHeader) != 0)
        rc = ddc::kEdidHeader;
    if (rc == ddc::kOk) {
        if (buffer[kEdidExtensionCount] != 0) {
            // Only the first extension is read, at offset 0x80 and without retries, however many
            // the block announces.
            const int read = lowLevel().read_i2c_address(buffer + kEdidBlock,
                                                         ddcframe::kEdidAddress, 0x80, kEdidBlock);
            if (read < 0)
                rc = read;
            else if (!blockSumsToZero(buffer + kEdidBlock))
                rc = ddc::kEdidChecksum;
        } else {
            // Clearing the second half keeps old buffer content from passing for an extension.
            std::memset(buffer + kEdidBlock, 0, kEdidBlock);
        }
    }
    (void)lowLevel().close_port();
    return rc;
}

int ddc_control::ProbePort(unsigned int flags, unsigned char *buffer)
{
    // Without flags the probe only shows that the port can be opened and closed; buffer is not
    // used.
    if (flags == 0) {
        const int rc = lowLevel().open_port();
        if (rc != ddc::kOk)
            return rc;
        return lowLevel().close_port();
    }
    if (flags & kProbeReadEdid) {
        // The checked read fills up to 256 bytes, so buffer must have that room when this flag is
        // set. A failure here skips the VCP request.
        const int rc = ReadEDID(buffer, true);
        if (rc != ddc::kOk)
            return rc;
    }
    if (flags & kProbeGetVcp) {
        unsigned int current = 0;
        unsigned int maximum = 0;
        unsigned char result = 0;
        unsigned char type = 0;
        // The values are thrown away; a well-formed reply is enough, whatever its result byte
        // says.
        return GetVCP(0x00, &current, &maximum, &result, &type);
    }
    return ddc::kOk;
}

int ddc_control::MeasureI2CClockFrequency(unsigned int count)
{
    Sleeper &clock = sleeper();
    // This reading only proves that a clock exists before the port is opened; the measurement
    // takes its own times.
    const long long start = clock.monotonicMicroseconds();
    if (start < 0)
        return ddc::kClockMeasureImpossible;
    int rc = lowLevel().open_port();
    if (rc != ddc::kOk)
        return rc;

    unsigned char buffer[kEdidBlock];
    // Times count reads of one length. It stops at the first failed read and then leaves elapsed
    // unset by this call.
    auto timeReads = [&](unsigned int length, long long &elapsed) {
        const long long begin = clock.monotonicMicroseconds();
        for (unsigned int c = 0; c < count; ++c) {
            const int read =
                lowLevel().read_i2c_address(buffer, ddcframe::kEdidAddress, 0x00, length);
            if (read < 0)
                return read;
        }
        const long long end = clock.monotonicMicroseconds();
        if (begin < 0 || end < 0)
            return ddc::kClockMeasureImpossible;
        elapsed = end - begin;
        return ddc::kOk;
    };

    long long longReads = 0;
    long long shortReads = 0;
    // Reading 128 and then 64 bytes the same number of times lets the fixed cost of a read cancel
    // out in the difference, which leaves the time of 64 bytes per pair.
    rc = timeReads(kEdidBlock, longReads);
    if (rc == ddc::kOk)
        rc = timeReads(kClockShortRead, shortReads);
    if (rc == ddc::kOk) {
        // Equal times would divide by zero below.
        if (longReads == shortReads) {
            rc = ddc::kClockMeasureImpossible;
        } else {
            // Clocks over microseconds, scaled to Hz: 10 reads with a difference of 57600 us give
            // 5760 / 57600 * 1000000 = 100000 Hz.
            const float frequency = static_cast<float>(count) * kClocksOf64Bytes
                / static_cast<float>(longReads - shortReads) * 1000000.0f;
            // Short reads that took longer than long ones measure nothing.
            if (!(frequency >= 0.0f) || frequency >= static_cast<float>(INT_MAX))
                rc = ddc::kClockMeasureImpossible;
            else
                rc = static_cast<int>(frequency);
        }
    }
    (void)lowLevel().close_port();
    // On success rc holds the frequency in Hz, cut to a whole number, rather than kOk.
    return rc;
}
