#pragma once

// The Kyv monitors' service commands on top of the extended command set:
// EEPROM and RAM in chunks, mode changes, MPU reset, white-balance table,
// two feature switches and a raw EDID write. Every monitor object's control
// object is of this class.

#include "display/ddc/zov_ddc_control.h"

class Zov_factory_ddc_control : public Zov_ddc_control
{
public:
    static constexpr unsigned int kMaxMemoryChunk = 32;
    static constexpr unsigned int kEdidPage = 8;
    static constexpr unsigned int kMaxEdidWrite = 255;

    using Zov_ddc_control::Zov_ddc_control;
    ~Zov_factory_ddc_control() override;

    [[nodiscard]] int ReadEEPROM(unsigned char *buffer, unsigned int address, unsigned int length);
    [[nodiscard]] int WriteEEPROM(const unsigned char *buffer, unsigned int address,
                                  unsigned int length);
    [[nodiscard]] int read_eeprom_chunk(unsigned char *buffer, unsigned int address,
                                        unsigned int n);
    [[nodiscard]] int write_eeprom_chunk(const unsigned char *buffer, unsigned int address,
                                         unsigned int n);
    [[nodiscard]] int ReadRAM(unsigned char *buffer, unsigned int address, unsigned int length);
    [[nodiscard]] int WriteRAM(const unsigned char *buffer, unsigned int address,
                               unsigned int length);
    [[nodiscard]] int read_ram_chunk(unsigned char *buffer, unsigned int address, unsigned int n);
    [[nodiscard]] int write_ram_chunk(const unsigned char *buffer, unsigned int address,
                                      unsigned int n);

    // mode is in and out: replaced with the mode the monitor answers.
    [[nodiscard]] int ModeChangeRequest(unsigned char *mode);
    // Returns the send's result.
    [[nodiscard]] int MPUReset();
    [[nodiscard]] int WhiteBalanceTableRead(unsigned char index, unsigned char *a, unsigned char *b,
                                            unsigned char *c, unsigned char *d);
    [[nodiscard]] int WhiteBalanceTableWrite(unsigned char index, unsigned char a, unsigned char b,
                                             unsigned char c, unsigned char d);
    [[nodiscard]] int DisableAutomaticMagneticFieldCompensation(unsigned char flag);
    [[nodiscard]] int DisableABL(unsigned char flag);
    // Writes the EDID memory at 0xA0 in 8-byte pages; a length that is not a
    // whole page is padded with zero bytes.
    [[nodiscard]] int WriteEDID(const unsigned char *data, unsigned int length);

private:
    [[nodiscard]] int readChunk(unsigned char sub, unsigned char *buffer, unsigned int address,
                                unsigned int n);
    [[nodiscard]] int writeChunk(unsigned char sub, const unsigned char *buffer,
                                 unsigned int address, unsigned int n);
    [[nodiscard]] int readRange(unsigned char sub, unsigned char *buffer, unsigned int address,
                                unsigned int length);
    [[nodiscard]] int writeRange(unsigned char sub, const unsigned char *buffer,
                                 unsigned int address, unsigned int length);
};
