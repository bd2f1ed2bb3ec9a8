#pragma once

// The Linux I2C character devices ("/dev/i2c-*") as a transport of the
// display-interface table: up to ten device slots, each opened and closed
// around every single transfer.

#include <string>

class DEV_I2C
{
public:
    static constexpr int kMaxDevices = 10;
    // The slot path holds at most 63 characters.
    static constexpr std::size_t kMaxPathLength = 63;

    DEV_I2C() = default;
    virtual ~DEV_I2C();
    DEV_I2C(const DEV_I2C &) = delete;
    DEV_I2C &operator=(const DEV_I2C &) = delete;

    [[nodiscard]] virtual int Init();
    [[nodiscard]] virtual int Enumerate();
    virtual int GetNumDevices();
    virtual int InitOK();
    // One transfer of length bytes; address in the 8-bit form (the read
    // direction is taken from the operation, not from bit 0). The speed is
    // accepted for the interface's sake: the character device has no
    // per-transfer clock.
    [[nodiscard]] virtual int i2c_write(int slot, unsigned char address, const unsigned char *data,
                                        unsigned int length, unsigned long speed);
    [[nodiscard]] virtual int i2c_read(int slot, unsigned char address, unsigned char *data,
                                       unsigned int length, unsigned long speed);

    [[nodiscard]] int OpenDEV_I2CInterfacePort(int slot, unsigned long speed);
    [[nodiscard]] int CloseDEV_I2CInterfacePort(int slot);
    int CloseAllDEV_I2CInterface();

    // The recorded path of a slot ("" when absent or out of range).
    std::string devicePath(int slot) const;

private:
    struct Slot
    {
        bool present = false;
        std::string path;
        int fd = -1;
    };

    [[nodiscard]] int transfer(int slot, unsigned char address, bool read, unsigned char *data,
                               unsigned int length, unsigned long speed);

    Slot m_slots[kMaxDevices];
    int m_deviceCount = 0;
    int m_initOk = 0;
};
