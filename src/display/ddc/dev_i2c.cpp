/*
 * Finds the I2C bus devices under /dev and runs single read or write messages on them, with the
 * system calls made through i2cDeviceAccess(). Enumerate fills a fixed slot table, and the slot
 * index is then the device number for the other calls, so it must run first. A transfer opens its
 * slot, passes one message and closes it again; a descriptor of 0 or more marks a slot as open.
 */
#include "display/ddc/dev_i2c.h"

#include "display/ddc/ddc_error_codes.h"
#include "display/ddc/i2c_device_access.h"

#include <cerrno>

using namespace lumenvale;

namespace {

constexpr const char *kDeviceDirectory = "/dev/";
constexpr std::string_view kDevicePrefix = "i2c-";

} // namespace

DEV_I2C::~DEV_I2C()
{
    CloseAllDEV_I2CInterface();
}

int DEV_I2C::Init()
{
    m_initOk = 1;
    return ddc::kOk;
}

int DEV_I2C::Enumerate()
{
    m_deviceCount = 0;
    // Must come before the slots are wiped, or the descriptors of open slots would be lost without
    // being closed.
    CloseAllDEV_I2CInterface();
    for (Slot &slot : m_slots)
        slot = Slot {};

    I2cDeviceAccess &access = i2cDeviceAccess();
    // The system's directory order decides the device numbers; it is not sorted.
    for (const std::string &name : access.listDeviceDirectory()) {
        if (!name.starts_with(kDevicePrefix))
            continue;
        const std::string path = kDeviceDirectory + name;
        if (path.size() > kMaxPathLength)
            continue;
        // A trial open keeps out devices that this process cannot use, so slot numbers need not
        // match the numbers in the device names.
        const int fd = access.openDevice(path);
        if (fd < 0)
            continue;
        (void)access.closeDevice(fd);
        if (m_deviceCount < kMaxDevices) {
            Slot &slot = m_slots[m_deviceCount++];
            slot.present = true;
            slot.path = path;
            slot.fd = -1;
        }
    }
    return ddc::kOk;
}

int DEV_I2C::GetNumDevices()
{
    return m_deviceCount;
}

int DEV_I2C::InitOK()
{
    return m_initOk;
}

std::string DEV_I2C::devicePath(int slot) const
{
    if (slot < 0 || slot >= kMaxDevices || !m_slots[slot].present)
        return {};
    return m_slots[slot].path;
}

int DEV_I2C::OpenDEV_I2CInterfacePort(int slot, unsigned long /*speed*/)
{
    if (slot < 0 || slot >= kMaxDevices)
        return ddc::kI2cSlotOutOfRange;
    Slot &s = m_slots[slot];
    // A slot cannot be opened twice; an absent and an already open slot return the same code.
    if (!s.present || s.fd >= 0)
        return ddc::kI2cSlotBusy;
    const int fd = i2cDeviceAccess().openDevice(s.path);
    if (fd >= 0) {
        s.fd = fd;
        return ddc::kOk;
    }
    // openDevice reports failure as a negated errno value.
    switch (-fd) {
    case EACCES:
    case EPERM:
        return ddc::kI2cPermissionDenied;
    case ENOENT:
        return ddc::kI2cDeviceMissing;
    default:
        return ddc::kI2cOpenFailed;
    }
}

int DEV_I2C::CloseDEV_I2CInterfacePort(int slot)
{
    if (slot < 0 || slot >= kMaxDevices)
        return ddc::kOk;
    Slot &s = m_slots[slot];
    if (!s.present || s.fd < 0)
        return ddc::kOk;
    const int rc = i2cDeviceAccess().closeDevice(s.fd);
    // Cleared even if the close failed, so that the same descriptor number is not closed again
    // later, when it may belong to another file.
    s.fd = -1;
    return rc == 0 ? ddc::kOk : ddc::kI2cCloseFailed;
}

int DEV_I2C::CloseAllDEV_I2CInterface()
{
    for (int slot = 0; slot < kMaxDevices; ++slot)
        (void)CloseDEV_I2CInterfacePort(slot);
    return ddc::kOk;
}

int DEV_I2C::transfer(int slot, unsigned char address, bool read, unsigned char *data,
                      unsigned int length, unsigned long speed)
{
    // A slot that the caller has already opened makes this fail as busy.
    const int opened = OpenDEV_I2CInterfacePort(slot, speed);
    if (opened != ddc::kOk)
        return opened;
    int rc = read ? ddc::kReadFailed : ddc::kWriteFailed;
    // One I2C message carries at most 65535 bytes; DDC/CI never comes near.
    if (length <= 0xFFFF) {
        // The address arrives in eight-bit form with the direction in bit 0, while the kernel
        // wants seven bits: 0x6E becomes 0x37.
        const int done = i2cDeviceAccess().transfer(m_slots[slot].fd, address >> 1, read, data,
                                                    static_cast<std::uint16_t>(length));
        if (done == 0)
            rc = ddc::kOk;
    }
    (void)CloseDEV_I2CInterfacePort(slot);
    // A failed close leaves the result as it is, since the message itself has already been
    // settled.
    return rc;
}

int DEV_I2C::i2c_write(int slot, unsigned char address, const unsigned char *data,
                       unsigned int length, unsigned long speed)
{
    // The kernel's message buffer is not const but a write only reads it.
    return transfer(slot, address, false, const_cast<unsigned char *>(data), length, speed);
}

int DEV_I2C::i2c_read(int slot, unsigned char address, unsigned char *data, unsigned int length,
                      unsigned long speed)
{
    return transfer(slot, address, true, data, length, speed);
}
