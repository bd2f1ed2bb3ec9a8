/*
 * Talks to the monitor's service functions through messages made of an opcode, a sub-command byte
 * and parameters, and writes EDID memory as raw I2C pages. The public memory methods differ mainly
 * in the sub-command they pass to shared helpers: the chunk helpers build one message, and the
 * range helpers cut a longer transfer into chunks and stop at the first error. Reads name the two
 * leading bytes they expect in the reply and hand data to the caller only after the exchange
 * succeeds. Plain commands return the result of the send and read no reply here. The EDID write
 * goes round the message layer, so it opens and closes the port itself.
 */
#include "display/ddc/zov_factory_ddc_control.h"

#include <cstring>

using namespace lumenvale;
using std::chrono::milliseconds;

namespace {

constexpr milliseconds kCommandDelay {50};
// Pause after each chunk written to EEPROM or RAM, and after each EDID page.
constexpr milliseconds kAfterMemoryWrite {50};
constexpr milliseconds kAfterEdidPage {50};

// Requests here start with 0xC0 and replies are expected to start with 0xC1; the byte after it is
// the same sub-command in both directions.
constexpr unsigned char kOpSettings = 0xC0;
constexpr unsigned char kOpSettingsReply = 0xC1;
constexpr unsigned char kSubMpuReset = 0x00;
constexpr unsigned char kSubEepromWrite = 0x02;
constexpr unsigned char kSubRamRead = 0x03;
constexpr unsigned char kSubEepromRead = 0x09;
constexpr unsigned char kSubRamWrite = 0x0A;
constexpr unsigned char kSubMagneticCompensation = 0x0C;
constexpr unsigned char kSubAbl = 0x0D;
constexpr unsigned char kSubModeChange = 0x11;
constexpr unsigned char kSubWhiteBalanceRead = 0x23;
constexpr unsigned char kSubWhiteBalanceWrite = 0x24;

unsigned int ms(milliseconds value)
{
    return static_cast<unsigned int>(value.count());
}

// Keeps the low 8 bits, so byte(0x1234) is 0x34. The explicit cast also lets the results stand in
// braced unsigned char arrays, where an implicit narrowing would not compile.
unsigned char byte(unsigned int value)
{
    return static_cast<unsigned char>(value);
}

// Accepts 1 to 32 bytes. Both chunk helpers call this before touching their fixed-size stack
// buffers, so the upper limit is what keeps their copies inside those arrays.
int checkMemoryChunk(unsigned int n)
{
    if (n > Zov_factory_ddc_control::kMaxMemoryChunk)
        return ddc::kChunkTooLarge;
    if (n == 0)
        return ddc::kReplyLength;
    return ddc::kOk;
}

} // namespace

Zov_factory_ddc_control::~Zov_factory_ddc_control() = default;

int Zov_factory_ddc_control::writeChunk(unsigned char sub, const unsigned char *buffer,
                                        unsigned int address, unsigned int n)
{
    if (const int rc = checkMemoryChunk(n); rc != ddc::kOk)
        return rc;
    // Five header bytes come before the data: opcode, sub-command, count, then the address high
    // byte first. Address 0x1234 goes out as 0x12, 0x34; bits above the low 16 are not sent. A
    // full chunk of 32 fills all 37 bytes.
    unsigned char request[5 + kMaxMemoryChunk] = {kOpSettings, sub, byte(n), byte(address >> 8),
                                                  byte(address)};
    std::memcpy(request + 5, buffer, n);
    // The length is 5 + n, not the array size, so the unused tail of a short chunk is not sent.
    return SendPacket(request, 5 + n, ms(kCommandDelay));
}

int Zov_factory_ddc_control::readChunk(unsigned char sub, unsigned char *buffer,
                                       unsigned int address, unsigned int n)
{
    if (const int rc = checkMemoryChunk(n); rc != ddc::kOk)
        return rc;
    const unsigned char request[] = {kOpSettings, sub, byte(n), byte(address >> 8), byte(address)};
    const unsigned char prefix[] = {kOpSettingsReply, sub};
    unsigned char reply[2 + kMaxMemoryChunk];
    // The reply is the two prefix bytes followed by n data bytes, hence n + 2.
    const int rc = exchangeExpecting(request, sizeof request, reply, n + 2, prefix, sizeof prefix,
                                     ms(kCommandDelay));
    // On a failed exchange the caller's buffer is left untouched.
    if (rc == ddc::kOk)
        std::memcpy(buffer, reply + 2, n);
    return rc;
}

// A length of 70 goes out as chunks of 32, 32 and 6. Length 0 sends nothing and returns kOk,
// although a single chunk of 0 bytes is refused. After an error the chunks already written stay in
// the monitor's memory.
int Zov_factory_ddc_control::writeRange(unsigned char sub, const unsigned char *buffer,
                                        unsigned int address, unsigned int length)
{
    for (unsigned int done = 0; done < length; done += kMaxMemoryChunk) {
        const unsigned int n = std::min(kMaxMemoryChunk, length - done);
        const int rc = writeChunk(sub, buffer + done, address + done, n);
        if (rc != ddc::kOk)
            return rc;
        // The pause follows the last chunk too, so the caller's next command is also held back.
        wait(kAfterMemoryWrite);
    }
    return ddc::kOk;
}

// Splits like writeRange but without pauses between chunks. When a chunk fails, the buffer already
// holds the data of the chunks before it.
int Zov_factory_ddc_control::readRange(unsigned char sub, unsigned char *buffer,
                                       unsigned int address, unsigned int length)
{
    for (unsigned int done = 0; done < length; done += kMaxMemoryChunk) {
        const unsigned int n = std::min(kMaxMemoryChunk, length - done);
        const int rc = readChunk(sub, buffer + done, address + done, n);
        if (rc != ddc::kOk)
            return rc;
    }
    return ddc::kOk;
}

int Zov_factory_ddc_control::read_eeprom_chunk(unsigned char *buffer, unsigned int address,
                                               unsigned int n)
{
    return readChunk(kSubEepromRead, buffer, address, n);
}

int Zov_factory_ddc_control::write_eeprom_chunk(const unsigned char *buffer, unsigned int address,
                                                unsigned int n)
{
    return writeChunk(kSubEepromWrite, buffer, address, n);
}

int Zov_factory_ddc_control::read_ram_chunk(unsigned char *buffer, unsigned int address,
                                            unsigned int n)
{
    return readChunk(kSubRamRead, buffer, address, n);
}

int Zov_factory_ddc_control::write_ram_chunk(const unsigned char *buffer, unsigned int address,
                                             unsigned int n)
{
    return writeChunk(kSubRamWrite, buffer, address, n);
}

int Zov_factory_ddc_control::ReadEEPROM(unsigned char *buffer, unsigned int address,
                                        unsigned int length)
{
    return readRange(kSubEepromRead, buffer, address, length);
}

int Zov_factory_ddc_control::WriteEEPROM(const unsigned char *buffer, unsigned int address,
                                         unsigned int length)
{
    return writeRange(kSubEepromWrite, buffer, address, length);
}

int Zov_factory_ddc_control::ReadRAM(unsigned char *buffer, unsigned int address,
                                     unsigned int length)
{
    return readRange(kSubRamRead, buffer, address, length);
}

int Zov_factory_ddc_control::WriteRAM(const unsigned char *buffer, unsigned int address,
                                      unsigned int length)
{
    return writeRange(kSubRamWrite, buffer, address, length);
}

int Zov_factory_ddc_control::ModeChangeRequest(unsigned char *mode)
{
    const unsigned char request[] = {kOpSettings, kSubModeChange, *mode};
    const unsigned char prefix[] = {kOpSettingsReply, kSubModeChange};
    unsigned char reply[3];
    const int rc = exchangeExpecting(request, sizeof request, reply, sizeof reply, prefix,
                                     sizeof prefix, ms(kCommandDelay));
    // Until a matching reply has arrived, *mode keeps the value the caller asked for.
    if (rc == ddc::kOk)
        *mode = reply[2];
    return rc;
}

int Zov_factory_ddc_control::MPUReset()
{
    const unsigned char request[] = {kOpSettings, kSubMpuReset};
    return SendPacket(request, sizeof request, ms(kCommandDelay));
}

int Zov_factory_ddc_control::WhiteBalanceTableRead(unsigned char index, unsigned char *a,
                                                   unsigned char *b, unsigned char *c,
                                                   unsigned char *d)
{
    const unsigned char request[] = {kOpSettings, kSubWhiteBalanceRead, index};
    const unsigned char prefix[] = {kOpSettingsReply, kSubWhiteBalanceRead};
    unsigned char reply[6];
    const int rc = exchangeExpecting(request, sizeof request, reply, sizeof reply, prefix,
                                     sizeof prefix, ms(kCommandDelay));
    // The four outputs are set together or not at all, so a failed read leaves the caller's values
    // as they were.
    if (rc != ddc::kOk)
        return rc;
    *a = reply[2];
    *b = reply[3];
    *c = reply[4];
    *d = reply[5];
    return ddc::kOk;
}

int Zov_factory_ddc_control::WhiteBalanceTableWrite(unsigned char index, unsigned char a,
                                                    unsigned char b, unsigned char c,
                                                    unsigned char d)
{
    const unsigned char request[] = {kOpSettings, kSubWhiteBalanceWrite, index, a, b, c, d};
    return SendPacket(request, sizeof request, ms(kCommandDelay));
}

// The flag travels unchanged as the third byte and is not interpreted here; DisableABL works the
// same way with its own sub-command.
int Zov_factory_ddc_control::DisableAutomaticMagneticFieldCompensation(unsigned char flag)
{
    const unsigned char request[] = {kOpSettings, kSubMagneticCompensation, flag};
    return SendPacket(request, sizeof request, ms(kCommandDelay));
}

int Zov_factory_ddc_control::DisableABL(unsigned char flag)
{
    const unsigned char request[] = {kOpSettings, kSubAbl, flag};
    return SendPacket(request, sizeof request, ms(kCommandDelay));
}

// Ten bytes go out as two pages, at offsets 0 and 8, the second holding 2 data bytes and 6 zeros.
// At the maximum of 255 bytes the last page starts at 248.
int Zov_factory_ddc_control::WriteEDID(const unsigned char *data, unsigned int length)
{
    if (length > kMaxEdidWrite)
        return ddc::kChunkTooLarge;
    // Every page carries kEdidPage bytes: pad a copy rather than read past the
    // caller's data.
    unsigned char padded[kMaxEdidWrite + kEdidPage] = {};
    std::memcpy(padded, data, length);
    // One open port serves all pages. If it cannot be opened, nothing has been written and there
    // is nothing to close.
    int rc = lowLevel().open_port();
    if (rc != ddc::kOk)
        return rc;
    for (unsigned int offset = 0; offset < length; offset += kEdidPage) {
        unsigned char page[1 + kEdidPage];
        // Each page starts with its offset in EDID memory. The largest offset, 248, still fits in
        // this one byte.
        page[0] = byte(offset);
        std::memcpy(page + 1, padded + offset, kEdidPage);
        rc = lowLevel().i2c_write(ddcframe::kEdidAddress, page, sizeof page);
        // Leaves the loop instead of returning, so that the port is closed below on this path too.
        if (rc != ddc::kOk)
            break;
        wait(kAfterEdidPage);
    }
    (void)lowLevel().close_port();
    // This is the result of the last page write, or of the open when length is 0; the result of
    // closing is ignored.
    return rc;
}
