/*
 * Builds short DDC/CI messages for a monitor's extended commands and decodes the answers into the
 * caller's variables. A request opens with an opcode, followed by a sub-command for settings and
 * table commands or by page and code for paged access. Fixed-length answers go through
 * exchangeExpecting, which checks length and leading bytes; paged access runs its own retry loops,
 * and the asset-string read drives the port directly. Table access is layered: values become byte
 * pairs, byte pairs become packets, and the verify methods read back what they wrote. The calls
 * share m_retryLimit and return ddc codes.
 */
#include "display/ddc/zov_ddc_control.h"

#include "display/ddc/sleeper.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace lumenvale;
using std::chrono::milliseconds;

namespace {

// Delay handed to the DDC layer with ordinary requests, and with each poll for a late paged reply.
constexpr milliseconds kCommandDelay {50};
// Saving the gamma table is given four times the ordinary delay.
constexpr milliseconds kSaveGammaDelay {200};
// Paged get: a wrong or foreign reply is retried after kPagedGetRetryBase +
// i * kPagedGetRetryStep.
constexpr milliseconds kPagedGetRetryBase {300};
// With the base above, the pauses run 300, 400, 500 ms for i = 0, 1, 2.
constexpr milliseconds kPagedGetRetryStep {100};
// Paged set: a busy monitor (null reply over I2C) is given kBusyPollPause,
// then polled for its late reply; a failed attempt resends after
// kPagedSetRetryBase + i * kPagedSetRetryStep.
constexpr milliseconds kBusyPollPause {100};
// Polls within one attempt. SetPagedVCP makes a single poll instead when the retry limit is 0.
constexpr int kBusyPolls = 17;
constexpr milliseconds kPagedSetRetryBase {700};
// The pauses run 700, 900, 1100 ms for i = 0, 1, 2, with none after the last attempt.
constexpr milliseconds kPagedSetRetryStep {200};
// Curve chunks that read back different wait this long before the next try.
constexpr milliseconds kCurveVerifyPause {2000};
// A fixed count, so the curve check does not follow m_retryLimit as the gamma-table check does.
// Seven tries have six pauses between them, up to 12 seconds of waiting.
constexpr int kCurveVerifyTries = 7;
// Between the asset-string block request and its reply.
constexpr milliseconds kAssetReplyDelay {40};

// Settings, table and page-query replies carry the request opcode plus one, for example 0xC0
// answered by 0xC1. The reply checks below rely on these pairs.
constexpr unsigned char kOpSettings = 0xC0;
constexpr unsigned char kOpSettingsReply = 0xC1;
constexpr unsigned char kOpTables = 0xC2;
constexpr unsigned char kOpTablesReply = 0xC3;
constexpr unsigned char kOpPageQuery = 0xC4;
constexpr unsigned char kOpPageQueryReply = 0xC5;
constexpr unsigned char kOpGetPaged = 0xC6;
constexpr unsigned char kOpPagedReply = 0xC7;
// Answered with kOpPagedReply, just like kOpGetPaged, so one reply layout and one decoder serve
// both directions.
constexpr unsigned char kOpSetPaged = 0xC8;

// Sub-commands of kOpSettings.
constexpr unsigned char kSubSaveCommon = 0x05;
constexpr unsigned char kSubSaveTiming = 0x06;
constexpr unsigned char kSubAssetRead = 0x0B;
constexpr unsigned char kSubAssetWrite = 0x0E;
constexpr unsigned char kSubModeNumber = 0x14;
// Sub-commands of kOpTables.
constexpr unsigned char kSubPower = 0x03;
constexpr unsigned char kSubGammaRead = 0x04;
constexpr unsigned char kSubGammaWrite = 0x05;
constexpr unsigned char kSubGammaRefresh = 0x06;
constexpr unsigned char kSubGammaSave = 0x07;
constexpr unsigned char kSubGammaInit = 0x08;
constexpr unsigned char kSubGammaReset = 0x09;
constexpr unsigned char kSubCurveRead = 0x0A;
constexpr unsigned char kSubCurveWrite = 0x0B;
constexpr unsigned char kSubGetDateTime = 0x11;
constexpr unsigned char kSubSetDateTime = 0x12;
constexpr unsigned char kSubGetSchedule = 0x13;
constexpr unsigned char kSubSetSchedule = 0x14;
constexpr unsigned char kSubScheduleEnable = 0x15;
constexpr unsigned char kSubLutRead = 0x24;
constexpr unsigned char kSubLutWrite = 0x25;
constexpr unsigned char kSubModeNameRead = 0x26;
constexpr unsigned char kSubModeNameWrite = 0x27;

// Sent as a data byte inside the kSubPower table command, not as a VCP request of its own.
constexpr unsigned char kVcpPowerMode = 0xD6;
// Opcode, result, page, code, type, then maximum and value as two bytes each, high byte first.
constexpr unsigned int kPagedReplyLength = 9;
// Three components of two bytes each.
constexpr unsigned int kLutPointBytes = 6;

unsigned int ms(milliseconds value)
{
    return static_cast<unsigned int>(value.count());
}

// Keeps the low 8 bits and drops the rest without an error: byte(0x1234) is 0x34. A value that
// must arrive whole has to be split or range-checked first.
unsigned char byte(unsigned int value)
{
    return static_cast<unsigned char>(value);
}

// The monitor echoes page and code, which tells the answer to this request from one to an earlier
// request. Check the length first, since bytes 2 and 3 are read here.
bool pagedReplyMatches(const unsigned char *reply, unsigned int page, unsigned int code)
{
    return reply[2] == page && reply[3] == code;
}

// Needs all kPagedReplyLength bytes. The numbers are big-endian: 0x01 0x2C in bytes 7 and 8 gives
// 1 * 256 + 44 = 300.
void readPagedReply(const unsigned char *reply, unsigned int *value, unsigned int *maximum,
                    unsigned char *result, unsigned char *type)
{
    *result = reply[1];
    *type = reply[4];
    *maximum = reply[5] * 256u + reply[6];
    *value = reply[7] * 256u + reply[8];
}

// Picture-mode names carry letters, digits, space and "+,-./:" only.
unsigned char modeNameCharacter(char c)
{
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // In ASCII the run from '+' to ':' is exactly "+,-./", the ten digits and ':', so one range
    // test covers them all.
    const bool punctuationOrDigit = c >= '+' && c <= ':';
    // Anything else, a zero byte included, turns into a space: "Cal_1" is sent as "Cal 1".
    return (letter || punctuationOrDigit || c == ' ') ? static_cast<unsigned char>(c) : ' ';
}

} // namespace

Zov_ddc_control::~Zov_ddc_control() = default;

// Sends the request up to m_retryLimit + 1 times, but only a reply of the wrong length leads to
// another round. A transport error or wrong leading bytes end the call at once. On failure the
// reply buffer may hold leftovers, so callers copy out of it only after kOk.
int Zov_ddc_control::exchangeExpecting(const unsigned char *request, unsigned int length,
                                       unsigned char *reply, unsigned int expectedLength,
                                       const unsigned char *prefix, unsigned int prefixLength,
                                       unsigned int delay, bool retryWrongLength)
{
    for (int i = 0; i <= m_retryLimit; ++i) {
        // Set anew for each round, because the call overwrites it with the length that arrived.
        unsigned int received = expectedLength;
        const int rc = SendPacketGetReply(request, length, reply, &received, true, delay);
        if (rc != ddc::kOk)
            return rc;
        if (received != expectedLength) {
            // Callers that pass false get the length error after a single send, so their command
            // is not issued twice by this loop.
            if (retryWrongLength)
                continue;
            return ddc::kReplyLength;
        }
        // The length has already been checked, so comparing is within bounds as long as
        // prefixLength does not exceed expectedLength.
        if (std::memcmp(reply, prefix, prefixLength) != 0)
            return ddc::kReplyMismatch;
        return ddc::kOk;
    }
    // Reached when every round brought a reply of the wrong length.
    return ddc::kReplyLength;
}

// Codes from 0x100 to 0xFFFF go to the paged request; anything larger is refused there with
// kVcpCodeTooLarge.
int Zov_ddc_control::GetVCP(unsigned int code, unsigned int *current, unsigned int *maximum,
                            unsigned char *result, unsigned char *type)
{
    if (code <= 0xFF)
        return ddc_control::GetVCP(code, current, maximum, result, type);
    return GetPagedVCP(code, current, maximum, result, type);
}

int Zov_ddc_control::SetVCP(unsigned int code, unsigned int value)
{
    if (code <= 0xFF)
        return ddc_control::SetVCP(code, value);
    // The paged write reports back the value, maximum, result and type. Here they land in locals
    // and are dropped, so a caller that needs the value the monitor reports should use
    // SetPagedVCP.
    unsigned int maximum = 0;
    unsigned char result = 0;
    unsigned char type = 0;
    return SetPagedVCP(code, &value, &maximum, &result, &type);
}

int Zov_ddc_control::GetPagedVCP(unsigned int code, unsigned int *current, unsigned int *maximum,
                                 unsigned char *result, unsigned char *type)
{
    if (code > 0xFFFF)
        return ddc::kVcpCodeTooLarge;
    // The high byte is the page and the low byte the code: 0x1234 asks for code 0x34 on page 0x12.
    return GetPagedVCP(code >> 8, code & 0xFF, current, maximum, result, type);
}

int Zov_ddc_control::GetPagedVCP(unsigned int page, unsigned int code, unsigned int *current,
                                 unsigned int *maximum, unsigned char *result, unsigned char *type)
{
    // Page and code travel as one byte each. Without this check byte() would cut 0x134 down to
    // 0x34 and address a different control.
    if (page > 0xFF || code > 0xFF)
        return ddc::kVcpCodeTooLarge;
    const unsigned char request[] = {kOpGetPaged, byte(page), byte(code)};
    // Remembers why the latest attempt failed, so the caller gets that reason once the attempts
    // run out.
    int failure = ddc::kReplyLength;
    for (int i = 0; i <= m_retryLimit; ++i) {
        unsigned char reply[kPagedReplyLength];
        unsigned int length = kPagedReplyLength;
        const int rc =
            SendPacketGetReply(request, sizeof request, reply, &length, true, ms(kCommandDelay));
        // Transport errors are not retried here; only a reply of the wrong length or for another
        // control is.
        if (rc != ddc::kOk)
            return rc;
        if (length != kPagedReplyLength) {
            failure = ddc::kReplyLength;
        } else if (!pagedReplyMatches(reply, page, code)) {
            // The reply belongs to another page or code. The request is sent again after the pause
            // below.
            failure = ddc::kVcpCodeMismatch;
        } else {
            // The opcode is tested last: a full-length reply that echoes the right page and code
            // under another opcode is final and is not retried.
            if (reply[0] != kOpPagedReply)
                return ddc::kReplyMismatch;
            readPagedReply(reply, current, maximum, result, type);
            return ddc::kOk;
        }
        // No pause follows the last attempt, since nothing would be sent after it.
        if (i < m_retryLimit)
            wait(kPagedGetRetryBase + i * kPagedGetRetryStep);
    }
    return failure;
}

int Zov_ddc_control::SetPagedVCP(unsigned int code, unsigned int *value, unsigned int *maximum,
                                 unsigned char *result, unsigned char *type)
{
    if (code > 0xFFFF)
        return ddc::kVcpCodeTooLarge;
    return SetPagedVCP(code >> 8, code & 0xFF, value, maximum, result, type);
}

// Each attempt sends the write and takes a matching reply as confirmation. An empty reply over I2C
// starts a round of polling that reads without sending again; other wrong replies lead to a pause
// and a resend. The output parameters change only when a matching reply arrives.
int Zov_ddc_control::SetPagedVCP(unsigned int page, unsigned int code, unsigned int *value,
                                 unsigned int *maximum, unsigned char *result, unsigned char *type)
{
    if (page > 0xFF || code > 0xFF)
        return ddc::kVcpCodeTooLarge;
    // Built once, before the loop. Since *value is overwritten only on success, each resend
    // carries the number first asked for. Two bytes travel, so bits above the low 16 are lost.
    const unsigned char request[] = {kOpSetPaged, byte(page), byte(code), byte(*value >> 8),
                                     byte(*value)};
    int failure = ddc::kReplyLength;
    for (int i = 0; i <= m_retryLimit; ++i) {
        unsigned char reply[kPagedReplyLength];
        unsigned int length = kPagedReplyLength;
        const int rc =
            SendPacketGetReply(request, sizeof request, reply, &length, false, ms(kCommandDelay));
        if (rc != ddc::kOk)
            return rc;
        if (length == kPagedReplyLength) {
            // In a direct reply a wrong opcode ends the call, before page and code are looked at.
            // In the polling loop below the same finding is only noted and polling goes on.
            if (reply[0] != kOpPagedReply)
                return ddc::kReplyMismatch;
            if (pagedReplyMatches(reply, page, code)) {
                readPagedReply(reply, value, maximum, result, type);
                return ddc::kOk;
            }
            // A reply for another control is not followed by polling; the write is resent after
            // the pause.
            failure = ddc::kVcpCodeMismatch;
        } else {
            failure = ddc::kReplyLength;
            // Over I2C a busy monitor answers the write with a null message
            // and sends the real reply later; over USB the request is resent.
            if (!m_isUsbConnection && length == 0) {
                wait(kBusyPollPause);
                // With retries enabled, one attempt waits 100 ms and then polls up to 17 times,
                // passing a 50 ms delay each time. With a retry limit of 0 there is one attempt
                // with one poll.
                const int polls = m_retryLimit == 0 ? 1 : kBusyPolls;
                for (int p = 0; p < polls; ++p) {
                    unsigned int polled = kPagedReplyLength;
                    // Reads without sending, so the monitor does not receive the write again while
                    // it is still busy.
                    const int pollRc = GetReplyOnly(reply, &polled, ms(kCommandDelay));
                    // Errors in this loop, transport errors included, are recorded and not
                    // returned, because the next poll may still bring the answer. The last one
                    // recorded is what the caller sees if all attempts fail.
                    if (pollRc != ddc::kOk)
                        failure = pollRc;
                    else if (polled != kPagedReplyLength)
                        failure = ddc::kReplyLength;
                    else if (reply[0] != kOpPagedReply)
                        failure = ddc::kReplyMismatch;
                    else if (!pagedReplyMatches(reply, page, code))
                        failure = ddc::kVcpCodeMismatch;
                    else {
                        // The late reply has the same layout as a direct one, so *value ends up as
                        // the number the monitor reports in either case.
                        readPagedReply(reply, value, maximum, result, type);
                        return ddc::kOk;
                    }
                }
            }
        }
        // The pause grows with each failed attempt and is skipped after the last.
        if (i < m_retryLimit)
            wait(kPagedSetRetryBase + i * kPagedSetRetryStep);
    }
    return failure;
}

int Zov_ddc_control::GetVCPPage(unsigned char *first, unsigned char *second)
{
    // This request is an opcode alone with no sub-command, so the reply is checked against a
    // one-byte prefix and holds two data bytes after it.
    const unsigned char request[] = {kOpPageQuery};
    const unsigned char prefix[] = {kOpPageQueryReply};
    unsigned char reply[3];
    const int rc = exchangeExpecting(request, sizeof request, reply, sizeof reply, prefix,
                                     sizeof prefix, ms(kCommandDelay));
    if (rc != ddc::kOk)
        return rc;
    *second = reply[1];
    *first = reply[2];
    return ddc::kOk;
}

// --- gamma table and target curve -------------------------------------------

namespace {

int checkTableChunk(unsigned int count)
{
    // The chunk methods use fixed buffers sized for kMaxTableChunk values, so this check must come
    // before any copying or conversion.
    if (count > Zov_ddc_control::kMaxTableChunk)
        return ddc::kChunkTooLarge;
    // An empty chunk is refused instead of being sent as a header without values.
    if (count == 0)
        return ddc::kReplyLength;
    return ddc::kOk;
}

// High byte first, two bytes per value: 500 is 0x01F4 and becomes 0x01, 0xF4. Bits above the low
// 16 are dropped. bytes needs room for 2 * count.
void valuesToBytes(const std::uint32_t *values, unsigned int count, unsigned char *bytes)
{
    for (unsigned int i = 0; i < count; ++i) {
        bytes[2 * i] = byte(values[i] >> 8);
        bytes[2 * i + 1] = byte(values[i]);
    }
}

// Inverse of valuesToBytes: 0x01, 0xF4 becomes 1 * 256 + 244 = 500. Results lie between 0 and
// 65535.
void bytesToValues(const unsigned char *bytes, unsigned int count, std::uint32_t *values)
{
    for (unsigned int i = 0; i < count; ++i)
        values[i] = bytes[2 * i] * 256u + bytes[2 * i + 1];
}

} // namespace

int Zov_ddc_control::tableChunkWrite(unsigned char sub, const unsigned char *bytes,
                                     unsigned int start, unsigned int count)
{
    if (const int rc = checkTableChunk(count); rc != ddc::kOk)
        return rc;
    // The four header bytes end with the start index, high byte first: start 256 goes out as 0x01,
    // 0x00. No count is sent, so the packet length alone tells how many values follow.
    unsigned char request[4 + 2 * kMaxTableChunk] = {kOpTables, sub, byte(start >> 8), byte(start)};
    std::memcpy(request + 4, bytes, 2 * count);
    // A full chunk makes 4 + 32 = 36 bytes. No reply is read, so kOk does not show that the
    // monitor stored the values; the verify methods read them back for that.
    return SendPacket(request, 4 + 2 * count, ms(kCommandDelay));
}

int Zov_ddc_control::tableChunkRead(unsigned char sub, unsigned char *bytes, unsigned int start,
                                    unsigned int count)
{
    if (const int rc = checkTableChunk(count); rc != ddc::kOk)
        return rc;
    // Unlike the write, the read has to name the count, as its packet carries no values to
    // measure.
    const unsigned char request[] = {kOpTables, sub, byte(start >> 8), byte(start), byte(count)};
    const unsigned char prefix[] = {kOpTablesReply, sub};
    unsigned char reply[2 + 2 * kMaxTableChunk];
    // The expected length follows from the count: 16 values need 2 + 32 = 34 bytes. A shorter or
    // longer reply is asked for again.
    const int rc = exchangeExpecting(request, sizeof request, reply, 2 + 2 * count, prefix,
                                     sizeof prefix, ms(kCommandDelay));
    // On failure the caller's buffer stays as it was.
    if (rc == ddc::kOk)
        std::memcpy(bytes, reply + 2, 2 * count);
    return rc;
}

int Zov_ddc_control::tableValuesWrite(unsigned char sub, const std::uint32_t *values,
                                      unsigned int start, unsigned int count)
{
    // tableChunkWrite checks the count too, but only after the conversion below would already have
    // filled the local buffer.
    if (const int rc = checkTableChunk(count); rc != ddc::kOk)
        return rc;
    unsigned char bytes[2 * kMaxTableChunk];
    valuesToBytes(values, count, bytes);
    return tableChunkWrite(sub, bytes, start, count);
}

int Zov_ddc_control::tableValuesRead(unsigned char sub, std::uint32_t *values, unsigned int start,
                                     unsigned int count)
{
    if (const int rc = checkTableChunk(count); rc != ddc::kOk)
        return rc;
    unsigned char bytes[2 * kMaxTableChunk];
    // Read into a local buffer first, so values is filled only from a complete and checked reply.
    const int rc = tableChunkRead(sub, bytes, start, count);
    if (rc == ddc::kOk)
        bytesToValues(bytes, count, values);
    return rc;
}

int Zov_ddc_control::gamma_table_write_raw__chunk(const unsigned char *bytes, unsigned int start,
                                                  unsigned int count)
{
    return tableChunkWrite(kSubGammaWrite, bytes, start, count);
}

int Zov_ddc_control::gamma_table_read_raw__chunk(unsigned char *bytes, unsigned int start,
                                                 unsigned int count)
{
    return tableChunkRead(kSubGammaRead, bytes, start, count);
}

int Zov_ddc_control::theoretical_curve_write_raw_chunk(const unsigned char *bytes,
                                                       unsigned int start, unsigned int count)
{
    return tableChunkWrite(kSubCurveWrite, bytes, start, count);
}

int Zov_ddc_control::theoretical_curve_read_raw_chunk(unsigned char *bytes, unsigned int start,
                                                      unsigned int count)
{
    return tableChunkRead(kSubCurveRead, bytes, start, count);
}

int Zov_ddc_control::GammaTableWriteChunk(const std::uint32_t *values, unsigned int start,
                                          unsigned int count)
{
    return tableValuesWrite(kSubGammaWrite, values, start, count);
}

int Zov_ddc_control::GammaTableReadChunk(std::uint32_t *values, unsigned int start,
                                         unsigned int count)
{
    return tableValuesRead(kSubGammaRead, values, start, count);
}

int Zov_ddc_control::TheoreticalCurveWriteChunk(const std::uint32_t *values, unsigned int start,
                                                unsigned int count)
{
    return tableValuesWrite(kSubCurveWrite, values, start, count);
}

int Zov_ddc_control::TheoreticalCurveReadChunk(std::uint32_t *values, unsigned int start,
                                               unsigned int count)
{
    return tableValuesRead(kSubCurveRead, values, start, count);
}

namespace {

// Compares what was asked for with what came back. A written 0x12345 matches a read 0x2345,
// because the upper bits were cut off on sending; without the mask such a value would fail on
// every try.
bool sameValues(const std::uint32_t *written, const std::uint32_t *read, unsigned int count)
{
    for (unsigned int i = 0; i < count; ++i) {
        // Only the low 16 bits travel.
        if ((written[i] & 0xFFFF) != read[i])
            return false;
    }
    return true;
}

} // namespace

// Writes the chunk, waits, reads it back and compares, for up to m_retryLimit + 1 tries. A failed
// write ends the call at once, while a failed read or a difference leads to writing the whole
// chunk again. If no try matches, the result is kChunkVerifyFailed, whatever the last read
// returned.
int Zov_ddc_control::GammaTableWriteChunkVerifyAndRetry(const std::uint32_t *values,
                                                        unsigned int start, unsigned int count,
                                                        unsigned int delay)
{
    for (int t = 1; t <= m_retryLimit + 1; ++t) {
        const int written = GammaTableWriteChunk(values, start, count);
        if (written != ddc::kOk)
            return written;
        // The wait before reading back grows with each try: a delay of 100 gives 100, 200, 300 ms.
        // Zero reads back at once.
        if (delay != 0)
            wait(milliseconds(delay) * t);
        // Large enough for any count that gets here, since the write above has already refused
        // more than kMaxTableChunk.
        std::uint32_t readBack[kMaxTableChunk];
        const int rc = GammaTableReadChunk(readBack, start, count);
        if (rc == ddc::kOk && sameValues(values, readBack, count))
            return rc;
    }
    return ddc::kChunkVerifyFailed;
}

// Same cycle as the gamma-table version, but with a fixed number of tries, no wait between writing
// and reading, and a fixed pause before each further try.
int Zov_ddc_control::TheoreticalCurveWriteChunkVerifyAndRetry(const std::uint32_t *values,
                                                              unsigned int start,
                                                              unsigned int count)
{
    for (int t = 1; t <= kCurveVerifyTries; ++t) {
        const int written = TheoreticalCurveWriteChunk(values, start, count);
        if (written != ddc::kOk)
            return written;
        std::uint32_t readBack[kMaxTableChunk];
        const int rc = TheoreticalCurveReadChunk(readBack, start, count);
        if (rc == ddc::kOk && sameValues(values, readBack, count))
            return rc;
        // No pause after the last try, as no write follows it.
        if (t < kCurveVerifyTries)
            wait(kCurveVerifyPause);
    }
    return ddc::kChunkVerifyFailed;
}

int Zov_ddc_control::InitGammaTable()
{
    // Init, save, reset and refresh are two-byte commands that read no reply, so kOk tells only
    // that sending succeeded.
    const unsigned char request[] = {kOpTables, kSubGammaInit};
    return SendPacket(request, sizeof request, ms(kCommandDelay));
}

int Zov_ddc_control::SaveGammaTable()
{
    const unsigned char request[] = {kOpTables, kSubGammaSave};
    return SendPacket(request, sizeof request, ms(kSaveGammaDelay));
}

int Zov_ddc_control::ResetGammaTable()
{
    const unsigned char request[] = {kOpTables, kSubGammaReset};
    return SendPacket(request, sizeof request, ms(kCommandDelay));
}

int Zov_ddc_control::RefreshGammaTable()
{
    const unsigned char request[] = {kOpTables, kSubGammaRefresh};
    return SendPacket(request, sizeof request, ms(kCommandDelay));
}

// --- asset string ------------------------------------------------------------

int Zov_ddc_control::raw_get_asset_string_block(unsigned int offset, unsigned char *reply,
                                                unsigned int length)
{
    // The upper limit also bounds the read below, which may ask for up to kAssetBlock + 3 bytes.
    if (length == 0 || length > kAssetBlock)
        return ddc::kAssetStringLength;
    const unsigned char request[] = {kOpSettings, kSubAssetRead, byte(offset), byte(length)};
    // Works on the port directly because the reply length is not known beforehand: a short block
    // is valid, and an empty one marks the end for GetAssetString.
    int rc = lowLevel().open_port();
    if (rc != ddc::kOk)
        return rc;
    // The read is tried only after a successful write. In both cases control reaches the close, so
    // the port does not stay open after a failed exchange.
    rc = lowLevel().ddcci_write(request, sizeof request);
    if (rc == ddc::kOk) {
        wait(kAssetReplyDelay);
        // The caller's buffer must hold length + 3 bytes. On success rc becomes the payload
        // length, so the result here can be a positive number.
        rc = lowLevel().ddcci_read(reply, length + 3);
    }
    (void)lowLevel().close_port();
    // The result of closing is dropped so that it cannot replace the length or the error from the
    // exchange.
    return rc;
}

int Zov_ddc_control::raw_set_asset_string_block(unsigned int offset, const unsigned char *data,
                                                unsigned int length)
{
    // The limit matches the room for data in the request buffer below.
    if (length == 0 || length > kAssetBlock)
        return ddc::kAssetStringLength;
    // The offset goes out as one byte, so callers keep it below 256.
    unsigned char request[3 + kAssetBlock] = {kOpSettings, kSubAssetWrite, byte(offset)};
    std::memcpy(request + 3, data, length);
    return SendPacket(request, 3 + length, ms(kCommandDelay));
}

// Reads block after block, moving on by the number of bytes each one brought, until an empty reply
// ends the text. If a later block fails for good, text still holds the earlier blocks,
// zero-terminated, but the return value is the error.
int Zov_ddc_control::GetAssetString(char *text, unsigned int size)
{
    // Leaves an empty string behind if the first block cannot be read.
    if (size > 0)
        text[0] = '\0';
    unsigned int offset = 0;
    unsigned int written = 0;
    // 0 for the first block, 1 after each stored one, +1 per failure.
    int attempt = 0;
    for (;;) {
        unsigned char reply[kAssetBlock + 3];
        const int k = raw_get_asset_string_block(offset, reply, kAssetBlock);
        int failure = ddc::kOk;
        // An empty reply ends the text once a block has been stored. On the very first request it
        // counts as a failure and is retried; if the retry is empty too, the text is taken as
        // empty and 0 is returned.
        if (k == 0 && attempt != 0)
            return static_cast<int>(written);
        if (k < 0)
            failure = k;
        else if (k < 3)
            failure = ddc::kReplyLength;
        else if (reply[0] != kOpSettingsReply || reply[1] != kSubAssetRead)
            failure = ddc::kReplyMismatch;
        if (failure != ddc::kOk) {
            // With a retry limit of 3 the first block gets four tries, while later ones start at
            // attempt 1 and get three.
            if (attempt >= m_retryLimit)
                return failure;
            ++attempt;
            continue;
        }
        // The payload starts with the opcode and sub-command; the rest is text.
        const unsigned int dataLength = static_cast<unsigned int>(k) - 2;
        // Checked before copying: the text and its terminator must fit.
        if (written + dataLength >= size)
            return ddc::kAssetStringLength;
        // For a first block of 32 bytes, size 33 passes the check above and leaves the last byte
        // for the terminator, while size 32 is refused.
        std::memcpy(text + written, reply + 2, dataLength);
        written += dataLength;
        text[written] = '\0';
        // The same offset is asked for again after a failure, because it moves only here.
        offset += dataLength;
        attempt = 1;
    }
}

// Splits the text into zero-padded blocks and sends them in order, stopping at the first error.
// Blocks sent before that error are not undone, so a failed call can leave a partly updated
// string.
int Zov_ddc_control::SetAssetString(const char *text, unsigned int length)
{
    // Block offsets travel as one byte.
    constexpr unsigned int kMaxAssetLength = 256;
    // At the full 256 characters the last block starts at 224, which still fits the one-byte
    // offset.
    if (length > kMaxAssetLength)
        return ddc::kAssetStringLength;
    // An empty text sends nothing, so it does not clear a string already stored.
    if (length == 0)
        return ddc::kOk;
    // Every block carries kAssetBlock bytes: pad a copy rather than read past
    // the caller's text.
    std::vector<unsigned char> padded((length + kAssetBlock - 1) / kAssetBlock * kAssetBlock, 0);
    // The buffer is rounded up to whole blocks: 40 characters give (40 + 31) / 32 * 32 = 64 bytes,
    // sent as two blocks at offsets 0 and 32, the last 24 bytes being zero.
    std::memcpy(padded.data(), text, length);
    int rc = ddc::kOk;
    for (unsigned int offset = 0; offset < length; offset += kAssetBlock) {
        rc = raw_set_asset_string_block(offset, padded.data() + offset, kAssetBlock);
        if (rc != ddc::kOk)
            break;
    }
    return rc;
}

// --- picture-mode names, 3D LUT ----------------------------------------------

int Zov_ddc_control::set_picture_mode_programmable_name(unsigned char mode, const char *name)
{
    unsigned char request[3 + kPictureModeNameLength] = {kOpTables, kSubModeNameWrite, mode};
    // Reads 13 characters regardless of any zero byte, so name must be at least that long; shorter
    // names need padding by the caller.
    for (unsigned int i = 0; i < kPictureModeNameLength; ++i)
        request[3 + i] = modeNameCharacter(name[i]);
    // The reply has to echo the mode as well, so an answer for another mode gives kReplyMismatch.
    const unsigned char expected[] = {kOpTablesReply, kSubModeNameWrite, mode};
    unsigned char reply[3];
    return exchangeExpecting(request, sizeof request, reply, sizeof reply, expected,
                             sizeof expected, ms(kCommandDelay));
}

int Zov_ddc_control::get_picture_mode_programmable_name(unsigned char mode, char *name)
{
    const unsigned char request[] = {kOpTables, kSubModeNameRead, mode};
    const unsigned char prefix[] = {kOpTablesReply, kSubModeNameRead};
    unsigned char reply[2 + kPictureModeNameLength];
    const int rc = exchangeExpecting(request, sizeof request, reply, sizeof reply, prefix,
                                     sizeof prefix, ms(kCommandDelay));
    if (rc == ddc::kOk) {
        std::memcpy(name, reply + 2, kPictureModeNameLength);
        // The terminator goes after the 13 characters, so name needs room for 14 bytes.
        name[kPictureModeNameLength] = '\0';
    }
    return rc;
}

int Zov_ddc_control::ThreeD_LUT_write_chunk(const ThreeD_LUT_Point *points, unsigned char index1,
                                            unsigned char index2, unsigned char index3,
                                            unsigned int count)
{
    // Keeps the points within the request buffer: 5 + 6 * 8 = 53 bytes at most.
    if (count > kMaxLutPoints)
        return ddc::kChunkTooLarge;
    unsigned char request[5 + kLutPointBytes * kMaxLutPoints] = {kOpTables, kSubLutWrite, index1,
                                                                 index2, index3};
    for (unsigned int p = 0; p < count; ++p) {
        // Point p starts 6 * p bytes after the five header bytes, so point 2 begins at byte 17.
        unsigned char *out = request + 5 + kLutPointBytes * p;
        const std::uint32_t components[] = {points[p].c1, points[p].c2, points[p].c3};
        for (int c = 0; c < 3; ++c) {
            // High byte first; only the low 16 bits of a component are sent.
            out[2 * c] = byte(components[c] >> 8);
            out[2 * c + 1] = byte(components[c]);
        }
    }
    // All three indices must come back unchanged, which ties the acknowledgement to this chunk.
    const unsigned char expected[] = {kOpTablesReply, kSubLutWrite, index1, index2, index3};
    unsigned char reply[5];
    return exchangeExpecting(request, 5 + kLutPointBytes * count, reply, sizeof reply, expected,
                             sizeof expected, ms(kCommandDelay));
}

int Zov_ddc_control::ThreeD_LUT_read_chunk(ThreeD_LUT_Point *points, unsigned char index1,
                                           unsigned char index2, unsigned char index3,
                                           unsigned int count)
{
    if (count > kMaxLutPoints)
        return ddc::kChunkTooLarge;
    // The point count is sent along, and the expected reply length is derived from it: 8 points
    // need 2 + 48 = 50 bytes.
    const unsigned char request[] = {kOpTables, kSubLutRead, index1, index2, index3, byte(count)};
    const unsigned char prefix[] = {kOpTablesReply, kSubLutRead};
    unsigned char reply[2 + kLutPointBytes * kMaxLutPoints];
    const int rc = exchangeExpecting(request, sizeof request, reply, 2 + kLutPointBytes * count,
                                     prefix, sizeof prefix, ms(kCommandDelay));
    if (rc != ddc::kOk)
        return rc;
    for (unsigned int p = 0; p < count; ++p) {
        const unsigned char *in = reply + 2 + kLutPointBytes * p;
        // Each component is a big-endian pair and comes out between 0 and 65535. The points are
        // written only after the whole reply has passed its checks.
        points[p].c1 = in[0] * 256u + in[1];
        points[p].c2 = in[2] * 256u + in[3];
        points[p].c3 = in[4] * 256u + in[5];
    }
    return ddc::kOk;
}

// --- schedules, clock, modes, saves, power -----------------------------------

int Zov_ddc_control::GetSchedule(unsigned char *number, schedule *entry)
{
    // number is in and out: it is sent with the request and then replaced by the number in the
    // reply.
    const unsigned char request[] = {kOpTables, kSubGetSchedule, *number};
    const unsigned char prefix[] = {kOpTablesReply, kSubGetSchedule};
    unsigned char reply[10];
    // The final false turns off the resend, so a reply of the wrong length is reported after one
    // try. The other schedule and clock calls do the same.
    const int rc = exchangeExpecting(request, sizeof request, reply, sizeof reply, prefix,
                                     sizeof prefix, ms(kCommandDelay), false);
    if (rc != ddc::kOk)
        return rc;
    *number = reply[2];
    // wordB and byteB come before wordA and byteA in the message, unlike in the struct.
    // SetSchedule uses the same order, and both must stay in step.
    entry->wordB = reply[3];
    entry->byteB = reply[4];
    entry->wordA = reply[5];
    entry->byteA = reply[6];
    entry->byteC = reply[7];
    entry->byteD = reply[8];
    entry->byteE = reply[9];
    return ddc::kOk;
}

int Zov_ddc_control::SetSchedule(unsigned char number, schedule *entry)
{
    // wordA and wordB are sent as single bytes, so they must lie between 0 and 255 to arrive
    // whole.
    const unsigned char request[] = {
        kOpTables,          kSubSetSchedule, number,       byte(entry->wordB), entry->byteB,
        byte(entry->wordA), entry->byteA,    entry->byteC, entry->byteD,       entry->byteE};
    const unsigned char prefix[] = {kOpTablesReply, kSubSetSchedule};
    unsigned char reply[11];
    const int rc = exchangeExpecting(request, sizeof request, reply, sizeof reply, prefix,
                                     sizeof prefix, ms(kCommandDelay), false);
    if (rc != ddc::kOk)
        return rc;
    // entry is in and out: after success it holds what the monitor reported and not what was
    // passed in. The fields sit one byte further on than in GetSchedule, because a status byte
    // comes first; reply[3] is not stored.
    entry->status = reply[2];
    entry->wordB = reply[4];
    entry->byteB = reply[5];
    entry->wordA = reply[6];
    entry->byteA = reply[7];
    entry->byteC = reply[8];
    entry->byteD = reply[9];
    entry->byteE = reply[10];
    return ddc::kOk;
}

int Zov_ddc_control::SetScheduleEnable(unsigned char *first, unsigned char second,
                                       unsigned char *out)
{
    // first is sent and, on success, overwritten from reply[4], so pass a variable that may
    // change. reply[3] is not stored.
    const unsigned char request[] = {kOpTables, kSubScheduleEnable, *first, second};
    const unsigned char prefix[] = {kOpTablesReply, kSubScheduleEnable};
    unsigned char reply[5];
    const int rc = exchangeExpecting(request, sizeof request, reply, sizeof reply, prefix,
                                     sizeof prefix, ms(kCommandDelay), false);
    if (rc != ddc::kOk)
        return rc;
    *out = reply[2];
    *first = reply[4];
    return ddc::kOk;
}

int Zov_ddc_control::GetDateTime(date_time *value)
{
    const unsigned char request[] = {kOpTables, kSubGetDateTime};
    const unsigned char prefix[] = {kOpTablesReply, kSubGetDateTime};
    unsigned char reply[9];
    const int rc = exchangeExpecting(request, sizeof request, reply, sizeof reply, prefix,
                                     sizeof prefix, ms(kCommandDelay), false);
    if (rc != ddc::kOk)
        return rc;
    // Each field arrives as one byte, so wordA is at most 255 here. status is left untouched,
    // since this reply has none.
    value->wordA = reply[2];
    value->byteB = reply[3];
    value->byteC = reply[4];
    value->byteD = reply[5];
    value->byteE = reply[6];
    value->byteF = reply[7];
    value->flag = reply[8] != 0;
    return ddc::kOk;
}

int Zov_ddc_control::SetDateTime(date_time *value)
{
    // wordA is cut to its low byte and flag goes out as exactly 0 or 1.
    const unsigned char request[] = {kOpTables,    kSubSetDateTime, byte(value->wordA),
                                     value->byteB, value->byteC,    value->byteD,
                                     value->byteE, value->byteF,    byte(value->flag ? 1 : 0)};
    const unsigned char prefix[] = {kOpTablesReply, kSubSetDateTime};
    unsigned char reply[10];
    const int rc = exchangeExpecting(request, sizeof request, reply, sizeof reply, prefix,
                                     sizeof prefix, ms(kCommandDelay), false);
    if (rc != ddc::kOk)
        return rc;
    // The reply starts with a status byte, which shifts the other fields by one against
    // GetDateTime. value then holds the monitor's answer, so compare with a copy if the requested
    // time matters.
    value->status = reply[2];
    value->wordA = reply[3];
    value->byteB = reply[4];
    value->byteC = reply[5];
    value->byteD = reply[6];
    value->byteE = reply[7];
    value->byteF = reply[8];
    value->flag = reply[9] != 0;
    return ddc::kOk;
}

int Zov_ddc_control::GetCurrentModeNumber(unsigned char *mode)
{
    // A plain read, so it keeps the default of asking again when the reply has the wrong length.
    const unsigned char request[] = {kOpSettings, kSubModeNumber};
    const unsigned char prefix[] = {kOpSettingsReply, kSubModeNumber};
    unsigned char reply[3];
    const int rc = exchangeExpecting(request, sizeof request, reply, sizeof reply, prefix,
                                     sizeof prefix, ms(kCommandDelay));
    if (rc == ddc::kOk)
        *mode = reply[2];
    return rc;
}

int Zov_ddc_control::SaveCommonSettings(unsigned char *status)
{
    const unsigned char request[] = {kOpSettings, kSubSaveCommon};
    const unsigned char prefix[] = {kOpSettingsReply, kSubSaveCommon};
    unsigned char reply[3];
    // Sent once only, as a wrong-length reply is not retried. kOk means that a well-formed reply
    // arrived; the monitor's own verdict is the byte stored in status.
    const int rc = exchangeExpecting(request, sizeof request, reply, sizeof reply, prefix,
                                     sizeof prefix, ms(kCommandDelay), false);
    if (rc == ddc::kOk)
        *status = reply[2];
    return rc;
}

int Zov_ddc_control::SaveTimingSettings(unsigned char *status)
{
    const unsigned char request[] = {kOpSettings, kSubSaveTiming};
    const unsigned char prefix[] = {kOpSettingsReply, kSubSaveTiming};
    unsigned char reply[3];
    // Handled as in SaveCommonSettings: one send, with the monitor's answer passed on in status.
    const int rc = exchangeExpecting(request, sizeof request, reply, sizeof reply, prefix,
                                     sizeof prefix, ms(kCommandDelay), false);
    if (rc == ddc::kOk)
        *status = reply[2];
    return rc;
}

int Zov_ddc_control::SetPowerManagement(unsigned char mode)
{
    // mode is the low byte of a two-byte value whose high byte is 0. No reply is read, so kOk does
    // not show that the monitor has changed state.
    const unsigned char request[] = {kOpTables, kSubPower, kVcpPowerMode, 0x00, mode};
    return SendPacket(request, sizeof request, ms(kCommandDelay));
}

int Zov_ddc_control::GetSerialNumber()
{
    return ddc::kOk;
}

int Zov_ddc_control::GetModelName()
{
    return ddc::kOk;
}

int Zov_ddc_control::GetSelfDiagnosis()
{
    return ddc::kOk;
}
