/*
 * Performs the directory listing, open, transfer and close steps on the kernel's I2C character
 * devices, and selects between this system implementation and a replacement. Failed system calls
 * come back as negated errno values, so callers need not read errno themselves. The replacement
 * pointer is checked at each i2cDeviceAccess() call.
 */
#include "display/ddc/i2c_device_access.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace lumenvale {

namespace {

class SystemI2cDeviceAccess final : public I2cDeviceAccess
{
public:
    std::vector<std::string> listDeviceDirectory() override
    {
        std::vector<std::string> names;
        DIR *dir = opendir("/dev/");
        if (!dir)
            return names;
        while (const dirent *entry = readdir(dir))
            names.emplace_back(entry->d_name);
        closedir(dir);
        return names;
    }

    int openDevice(const std::string &path) override
    {
        // O_CLOEXEC keeps the descriptor from being inherited by programs the process starts.
        const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
        return fd >= 0 ? fd : -errno;
    }

    int transfer(int fd, std::uint16_t address7, bool read, std::uint8_t *data,
                 std::uint16_t length) override
    {
        i2c_msg message {};
        // The kernel expects the address without a direction bit, so 8-bit 0x6E is passed as 0x37;
        // the direction travels in flags instead.
        message.addr = address7;
        message.flags = read ? I2C_M_RD : 0;
        message.len = length;
        message.buf = data;
        i2c_rdwr_ioctl_data request {};
        request.msgs = &message;
        request.nmsgs = 1;
        // On success I2C_RDWR returns the number of messages done, here 1, which is folded to 0.
        return ioctl(fd, I2C_RDWR, &request) >= 0 ? 0 : -errno;
    }

    int closeDevice(int fd) override { return ::close(fd) == 0 ? 0 : -errno; }
};

I2cDeviceAccess *s_replacement = nullptr;

I2cDeviceAccess &systemAccess()
{
    static I2cDeviceAccess *const instance = new SystemI2cDeviceAccess;
    return *instance;
}

} // namespace

I2cDeviceAccess &i2cDeviceAccess()
{
    return s_replacement ? *s_replacement : systemAccess();
}

I2cDeviceAccess *setI2cDeviceAccess(I2cDeviceAccess *replacement)
{
    I2cDeviceAccess *previous = s_replacement;
    s_replacement = replacement;
    return previous;
}

} // namespace lumenvale
