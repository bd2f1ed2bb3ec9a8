#pragma once

// The seam between the monitor USB link and the HID library: the eight calls
// the link makes. The system implementation forwards to hidapi (libusb
// backend); tests substitute simulated monitors.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumenvale {

struct HidDeviceEntry
{
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    // Absent when the device reports no such string.
    std::optional<std::wstring> manufacturer;
    std::optional<std::wstring> product;
    std::optional<std::wstring> serialNumber;
};

class HidAccess
{
public:
    using Handle = void *;

    virtual ~HidAccess() = default;

    virtual int init() = 0; // hid_init: 0 or -1
    virtual int exit() = 0; // hid_exit: 0 or -1
    // hid_enumerate + hid_free_enumeration, in the library's order.
    virtual std::vector<HidDeviceEntry> enumerate(std::uint16_t vendorId,
                                                  std::uint16_t productId) = 0;
    virtual Handle openPath(const std::string &path) = 0; // nullptr on failure
    virtual void close(Handle handle) = 0;
    // hid_write: bytes written or -1.
    virtual int write(Handle handle, const std::uint8_t *data, std::size_t length) = 0;
    // hid_read_timeout: bytes read, 0 on time-out, -1 on error.
    virtual int readTimeout(Handle handle, std::uint8_t *data, std::size_t length,
                            int milliseconds) = 0;
};

// The access in use; by default the system one.
HidAccess &hidAccess();

// Replaces the access; nullptr restores the system one. Returns the previous
// replacement (nullptr when it was the system access).
HidAccess *setHidAccess(HidAccess *replacement);

} // namespace lumenvale
