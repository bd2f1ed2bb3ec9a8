#pragma once

// The seam between the I2C transport and the kernel's I2C character devices:
// listing "/dev/", opening a node read-write, one I2C_RDWR request with a
// single message, closing. The system implementation calls the C library;
// tests substitute a simulated bus.

#include <cstdint>
#include <string>
#include <vector>

namespace lumenvale {

class I2cDeviceAccess
{
public:
    virtual ~I2cDeviceAccess() = default;

    // Names of the entries of "/dev/" in the order the system returns them.
    virtual std::vector<std::string> listDeviceDirectory() = 0;

    // Opens a device node read-write. Returns a descriptor (>= 0) or -errno.
    virtual int openDevice(const std::string &path) = 0;

    // One I2C_RDWR request carrying one message to the 7-bit address;
    // read selects the direction. Returns 0 or -errno.
    virtual int transfer(int fd, std::uint16_t address7, bool read, std::uint8_t *data,
                         std::uint16_t length) = 0;

    // Returns 0 or -errno.
    virtual int closeDevice(int fd) = 0;
};

// The access in use; by default the system one.
I2cDeviceAccess &i2cDeviceAccess();

// Replaces the access; nullptr restores the system one. Returns the previous
// replacement (nullptr when it was the system access).
I2cDeviceAccess *setI2cDeviceAccess(I2cDeviceAccess *replacement);

} // namespace lumenvale
