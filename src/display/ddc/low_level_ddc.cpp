/*
 * Frames DDC/CI commands and checks the replies, sending both through the global interface table
 * under the interface index and speed given at construction. ddcci_write builds a frame and sends
 * it, while ddcci_read fetches a frame and unwraps its payload. The two are independent calls, so
 * the caller has to leave the display time to answer between them, for which WaitMS is available.
 * read_i2c_address bypasses the framing for plain register-style reads.
 */
#include "display/ddc/low_level_ddc.h"

#include "display/ddc/ddc_error_codes.h"
#include "display/ddc/monapi2.h"
#include "display/ddc/sleeper.h"

#include <cstring>

using namespace lumenvale;

namespace lumenvale::ddcframe {

// Payload 01 10 becomes 51 82 01 10 AC and returns 5. The display address is not stored in the
// frame, since it goes out as the bus address, yet it counts in the check: 6E ^ 51 ^ 82 ^ 01 ^ 10
// = AC.
int buildRequest(std::span<const unsigned char> payload,
                 std::array<unsigned char, kMaxFrame> &frame)
{
    if (payload.size() > kMaxPayload)
        return ddc::kMessageTooLong;
    const auto lengthByte = static_cast<unsigned char>(0x80 | payload.size());
    frame[0] = kHostAddress;
    frame[1] = lengthByte;
    unsigned char check = kDisplayAddress ^ kHostAddress ^ lengthByte;
    for (std::size_t i = 0; i < payload.size(); ++i) {
        frame[2 + i] = payload[i];
        check ^= payload[i];
    }
    frame[2 + payload.size()] = check;
    return static_cast<int>(payload.size() + 3);
}

int parseReply(std::span<const unsigned char> frame, unsigned int maxPayload,
               unsigned char *payload)
{
    if (frame.size() < 3)
        return ddc::kReplyLength;
    if (frame[0] != kHostAddress && frame[0] != kDisplayAddress)
        return ddc::kReplyAddress;
    const unsigned int k = frame[1] & 0x7F;
    // Both limits must hold before the loop and the copy below use k: the first protects the
    // caller's payload buffer, the second the received frame.
    if (k > maxPayload || k + 3 > frame.size())
        return ddc::kReplyLength;
    unsigned char check = kReplyChecksumSeed;
    // The received check byte is included, so an intact frame reduces to zero. The null message 6E
    // 80 BE gives 50 ^ 6E ^ 80 ^ BE = 0 and returns length 0. Bytes after k + 3 are ignored.
    for (unsigned int i = 0; i < k + 3; ++i)
        check ^= frame[i];
    if (check != 0)
        return ddc::kReplyChecksum;
    if (k > 0)
        std::memcpy(payload, frame.data() + 2, k);
    return static_cast<int>(k);
}

} // namespace lumenvale::ddcframe

low_level_ddc::low_level_ddc() = default;

low_level_ddc::low_level_ddc(unsigned int interfaceIndex, unsigned long speed, int verbosity)
    : m_interface(interfaceIndex)
    , m_speed(speed)
    , m_verbosity(verbosity)
{ }

low_level_ddc::~low_level_ddc() = default;

int low_level_ddc::Init()
{
    return ddc::kOk;
}

// The interface table opens and closes the device around every transfer;
// these bracket each exchange for a transport that needs a session.
int low_level_ddc::open_port()
{
    return ddc::kOk;
}

int low_level_ddc::close_port()
{
    return ddc::kOk;
}

int low_level_ddc::set_verbosity(int level)
{
    m_verbosity = level;
    return ddc::kOk;
}

int low_level_ddc::i2c_write(unsigned char address, const unsigned char *data, unsigned int length)
{
    return g_CMONAPI2.I2C_WRITE(m_interface, address, data, length, m_speed);
}

int low_level_ddc::i2c_read(unsigned char address, unsigned char *data, unsigned int length)
{
    const int rc = g_CMONAPI2.I2C_READ(m_interface, address | 0x01, data, length, m_speed);
    // Success is reported as 1, which keeps it apart from ddcci_read's payload length of 0 for a
    // null message.
    return rc < 0 ? rc : 1;
}

int low_level_ddc::read_i2c_address(unsigned char *buffer, unsigned char address,
                                    unsigned char offset, unsigned int length)
{
    // The device remembers the offset from this write and the following read starts there, so the
    // two must stay adjacent.
    const int rc = i2c_write(address, &offset, 1);
    if (rc < 0)
        return rc;
    return i2c_read(address, buffer, length);
}

int low_level_ddc::ddcci_write(const unsigned char *payload, unsigned int length)
{
    std::array<unsigned char, ddcframe::kMaxFrame> frame;
    const int n = ddcframe::buildRequest({payload, length}, frame);
    if (n < 0)
        return n;
    dumphex("ddcci_write", frame.data(), static_cast<unsigned int>(n));
    return i2c_write(ddcframe::kDisplayAddress, frame.data(), static_cast<unsigned int>(n));
}

int low_level_ddc::ddcci_read(unsigned char *buffer, unsigned int maxPayload)
{
    // Keeps n within the fixed frame buffer: at the limit, 120 + 3 equals kMaxFrame.
    if (maxPayload > ddcframe::kMaxPayload)
        return ddc::kMessageTooLong;
    std::array<unsigned char, ddcframe::kMaxFrame> frame {};
    // The real reply length is known only once its second byte has arrived, so the largest
    // acceptable frame is requested and parseReply finds the actual end.
    const unsigned int n = maxPayload + 3;
    const int rc = i2c_read(ddcframe::kDisplayAddress, frame.data(), n);
    if (rc <= 0)
        return rc;
    dumphex("ddcci_read", frame.data(), n);
    return ddcframe::parseReply({frame.data(), n}, maxPayload, buffer);
}

int low_level_ddc::WaitMS(unsigned int ms)
{
    // Goes through the replaceable-looking sleeper() accessor rather than sleeping directly, with
    // the count narrowed to int.
    sleeper().sleepMs(static_cast<int>(ms));
    return ddc::kOk;
}

void low_level_ddc::dumphex(const char *, const unsigned char *, unsigned int) { }
