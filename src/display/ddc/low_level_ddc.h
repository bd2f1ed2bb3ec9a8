#pragma once

// DDC/CI message framing: wraps a command in the request frame, sends it over
// one display interface of the interface table, and reads, checks and
// unwraps the display's reply. Also the raw I2C operations used for EDIDs.

#include <array>
#include <cstddef>
#include <span>

namespace lumenvale::ddcframe {

inline constexpr unsigned char kDisplayAddress = 0x6E;
inline constexpr unsigned char kHostAddress = 0x51;
inline constexpr unsigned char kReplyChecksumSeed = 0x50;
inline constexpr unsigned char kEdidAddress = 0xA0;
// Payloads longer than this are refused by the command layer.
inline constexpr std::size_t kMaxPayload = 120;
inline constexpr std::size_t kMaxFrame = kMaxPayload + 3;

// Builds the request frame of payload into frame; returns the frame length
// (payload + 3), or kMessageTooLong when the payload exceeds kMaxPayload.
[[nodiscard]] int buildRequest(std::span<const unsigned char> payload,
                               std::array<unsigned char, kMaxFrame> &frame);

// Checks a received reply frame against the largest payload the caller
// accepts (maxPayload) and copies the payload out. Returns its length, or
// kReplyAddress, kReplyLength, kReplyChecksum. frame must hold maxPayload + 3
// bytes.
[[nodiscard]] int parseReply(std::span<const unsigned char> frame, unsigned int maxPayload,
                             unsigned char *payload);

} // namespace lumenvale::ddcframe

class low_level_ddc
{
public:
    low_level_ddc();
    low_level_ddc(unsigned int interfaceIndex, unsigned long speed, int verbosity);
    virtual ~low_level_ddc();
    low_level_ddc(const low_level_ddc &) = delete;
    low_level_ddc &operator=(const low_level_ddc &) = delete;

    virtual int Init();
    [[nodiscard]] virtual int close_port();
    [[nodiscard]] virtual int open_port();
    virtual int set_verbosity(int level);
    // 0 or a negative code.
    [[nodiscard]] virtual int i2c_write(unsigned char address, const unsigned char *data,
                                        unsigned int length);
    // 1 on success, or a negative code.
    [[nodiscard]] virtual int i2c_read(unsigned char address, unsigned char *data,
                                       unsigned int length);
    // Writes the one-byte offset, then reads length bytes: 1 or a negative code.
    [[nodiscard]] virtual int read_i2c_address(unsigned char *buffer, unsigned char address,
                                               unsigned char offset, unsigned int length);
    // Payload length (0 for the null message) copied into buffer, or a code.
    [[nodiscard]] virtual int ddcci_read(unsigned char *buffer, unsigned int maxPayload);
    [[nodiscard]] virtual int ddcci_write(const unsigned char *payload, unsigned int length);
    virtual int WaitMS(unsigned int ms);

    // Tracing hook, silent.
    void dumphex(const char *text, const unsigned char *data, unsigned int length);

    unsigned int interfaceIndex() const { return m_interface; }

private:
    unsigned int m_interface = 0;
    unsigned long m_speed = 0;
    int m_verbosity = 0;
};
