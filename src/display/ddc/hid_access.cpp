/*
 * Passes HidAccess calls straight to hidapi and holds the program-wide choice between that
 * implementation and a replacement. Callers go through hidAccess(), which checks the replacement
 * pointer each time, so a swap takes effect from the next call. A handle means something only to
 * the access that opened it, so devices should be closed before the access is swapped.
 */
#include "display/ddc/hid_access.h"

#include <hidapi/hidapi.h>

namespace lumenvale {

namespace {

class SystemHidAccess final : public HidAccess
{
public:
    int init() override { return hid_init(); }
    int exit() override { return hid_exit(); }

    std::vector<HidDeviceEntry> enumerate(std::uint16_t vendorId, std::uint16_t productId) override
    {
        std::vector<HidDeviceEntry> entries;
        hid_device_info *list = hid_enumerate(vendorId, productId);
        for (const hid_device_info *info = list; info; info = info->next) {
            HidDeviceEntry entry;
            entry.path = info->path ? info->path : "";
            entry.vendorId = info->vendor_id;
            entry.productId = info->product_id;
            // A null string leaves the optional empty, which is distinct from a present but empty
            // string; linux_usb::Enumerate skips entries where one of the three is missing.
            if (info->manufacturer_string)
                entry.manufacturer = std::wstring(info->manufacturer_string);
            if (info->product_string)
                entry.product = std::wstring(info->product_string);
            if (info->serial_number)
                entry.serialNumber = std::wstring(info->serial_number);
            entries.push_back(std::move(entry));
        }
        // The path and strings belong to the list nodes, so the entries must hold their own copies
        // before this call.
        hid_free_enumeration(list);
        return entries;
    }

    Handle openPath(const std::string &path) override { return hid_open_path(path.c_str()); }

    void close(Handle handle) override { hid_close(static_cast<hid_device *>(handle)); }

    int write(Handle handle, const std::uint8_t *data, std::size_t length) override
    {
        return hid_write(static_cast<hid_device *>(handle), data, length);
    }

    int readTimeout(Handle handle, std::uint8_t *data, std::size_t length,
                    int milliseconds) override
    {
        return hid_read_timeout(static_cast<hid_device *>(handle), data, length, milliseconds);
    }
};

HidAccess *s_replacement = nullptr;

HidAccess &systemAccess()
{
    // Created on first use and never deleted, so it is still valid when the destructor of a global
    // object calls hidAccess() at program exit, as ~linux_usb does.
    static HidAccess *const instance = new SystemHidAccess;
    return *instance;
}

} // namespace

HidAccess &hidAccess()
{
    return s_replacement ? *s_replacement : systemAccess();
}

HidAccess *setHidAccess(HidAccess *replacement)
{
    // The caller keeps ownership of both objects; passing the returned pointer back in later
    // restores the earlier state.
    HidAccess *previous = s_replacement;
    s_replacement = replacement;
    return previous;
}

} // namespace lumenvale
