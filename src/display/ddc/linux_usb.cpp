/*
 * Carries I2C transfers to the supported monitors as USB HID reports. Init starts the HID library,
 * Enumerate then fills the device table, and transfers and string queries address a monitor by its
 * index in that table. A handle is opened at the first transfer and kept until a transfer fails,
 * the table is rebuilt or the object is destroyed. A request and its reply are separate calls:
 * i2c_write discards old input and sends, and a later i2c_read collects the answer.
 */
#include "display/ddc/linux_usb.h"

#include "display/ddc/ddc_error_codes.h"
#include "display/ddc/hid_access.h"
#include "display/ddc/kyv_usb_products.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>

using namespace lumenvale;

namespace {

// Stale input is drained with this per-report time-out before every write.
constexpr std::chrono::milliseconds kDrainTimeout {5};
// A monitor that keeps sending reports must not hold a write forever: after
// this many stale reports the write goes ahead.
constexpr int kMaxDrainedReports = 64;
// How long a read waits for the monitor's input report.
constexpr std::chrono::milliseconds kReadTimeout {45};

constexpr unsigned char kReportNumber = 0x00;
constexpr unsigned char kReportI2cWrite = 0x01;

} // namespace

namespace lumenvale::usbreport {

// For address 0x6E and the single data byte 0x51, count is 3 and the report starts 00 01 00 03 6E
// 51 3C. The check byte 0x3C is 0x6E ^ 0x03 ^ 0x51; the three leading bytes are not part of it.
int packOutputReport(unsigned char address, std::span<const unsigned char> data,
                     std::array<unsigned char, linux_usb::kOutputReportSize> &report)
{
    // With the maximum of 59 data bytes the check byte lands at index 5 + 59 = 64, the last byte
    // of the report.
    if (data.size() > linux_usb::kMaxWriteLength)
        return ddc::kMessageTooLong;
    report.fill(0);
    const auto count = static_cast<unsigned char>(data.size() + 2);
    report[0] = kReportNumber;
    report[1] = kReportI2cWrite;
    report[2] = 0x00;
    report[3] = count;
    report[4] = address;
    unsigned char check = address ^ count;
    for (std::size_t i = 0; i < data.size(); ++i) {
        report[5 + i] = data[i];
        check ^= data[i];
    }
    report[5 + data.size()] = check;
    return ddc::kOk;
}

std::string narrowIdentityString(const std::wstring &text)
{
    std::string out;
    char buffer[MB_LEN_MAX];
    std::mbstate_t state {};
    for (wchar_t c : text) {
        std::size_t n = std::wcrtomb(buffer, c, &state);
        if (n == static_cast<std::size_t>(-1)) {
            // After a failed conversion the shift state is unspecified, so it is reset before the
            // next character.
            state = std::mbstate_t {};
            buffer[0] = '?';
            n = 1;
        }
        // The limit is tested for the whole converted character, so the cut never splits a
        // multibyte sequence.
        if (out.size() + n > linux_usb::kMaxStringBytes)
            break;
        out.append(buffer, n);
    }
    return out;
}

} // namespace lumenvale::usbreport

linux_usb::~linux_usb()
{
    if (!m_initOk)
        return;
    // Handles are closed first because exit() finalises the library they belong to.
    HidAccess &hid = hidAccess();
    for (Device &d : m_devices) {
        if (!d.handle)
            continue;
        unsigned char report[kInputReportCapacity];
        (void)hid.readTimeout(d.handle, report, sizeof report, int(kDrainTimeout.count()));
        closeHandle(d);
    }
    (void)hid.exit();
    m_initOk = false;
}

int linux_usb::Init()
{
    HidAccess &hid = hidAccess();
    // A repeated Init first balances the earlier successful init() with an exit().
    if (m_initOk) {
        (void)hid.exit();
        m_initOk = false;
    }
    if (hid.init() == 0)
        m_initOk = true;
    // The result is kOk even when the library did not start; callers learn the outcome from
    // InitOK().
    return ddc::kOk;
}

int linux_usb::InitOK()
{
    return m_initOk ? 1 : 0;
}

int linux_usb::GetNumDevices()
{
    return m_deviceCount;
}

void linux_usb::closeHandle(Device &d)
{
    if (d.handle) {
        hidAccess().close(d.handle);
        d.handle = nullptr;
    }
}

int linux_usb::Enumerate()
{
    m_deviceCount = 0;
    for (Device &d : m_devices) {
        // The handle must be closed before the slot is overwritten, or the only pointer to it
        // would be lost. Indexes from an earlier enumeration are no longer valid after this loop.
        closeHandle(d);
        d = Device {};
    }
    HidAccess &hid = hidAccess();
    for (std::uint16_t productId : kKyvUsbProductIds) {
        for (const HidDeviceEntry &entry : hid.enumerate(kKyvUsbVendorId, productId)) {
            // This leaves only the inner loop; the remaining product identifiers are still queried
            // but add nothing once the table is full.
            if (m_deviceCount >= kMaxDevices)
                break;
            // All three strings are dereferenced below, so an entry lacking one is passed over and
            // takes no slot.
            if (!entry.manufacturer || !entry.product || !entry.serialNumber)
                continue;
            Device &d = m_devices[m_deviceCount++];
            d.present = true;
            d.path = entry.path;
            d.serialNumber = usbreport::narrowIdentityString(*entry.serialNumber);
            d.manufacturer = usbreport::narrowIdentityString(*entry.manufacturer);
            d.product = usbreport::narrowIdentityString(*entry.product);
            d.vendorId = entry.vendorId;
            d.productId = entry.productId;
        }
    }
    return ddc::kOk;
}

// Common entry check of both transfer directions. If opening fails the handle stays null, so the
// next transfer tries again.
linux_usb::Device *linux_usb::openedDevice(int device)
{
    if (device < 0 || device >= kMaxDevices || !m_devices[device].present)
        return nullptr;
    Device &d = m_devices[device];
    if (!d.handle)
        d.handle = hidAccess().openPath(d.path);
    return d.handle ? &d : nullptr;
}

int linux_usb::i2c_write(int device, unsigned char address, const unsigned char *data,
                         unsigned int length)
{
    Device *d = openedDevice(device);
    if (!d)
        return ddc::kUsbDeviceUnavailable;
    std::array<unsigned char, kOutputReportSize> report;
    const int packed = usbreport::packOutputReport(address, {data, length}, report);
    if (packed != ddc::kOk)
        return packed;

    HidAccess &hid = hidAccess();
    // A late reply to an earlier request must not be taken for the reply to
    // this one.
    unsigned char stale[kInputReportCapacity];
    // Ends at the first time-out (0) or error (-1). An error is not reported here; the write that
    // follows decides the result. With 64 reports at up to 5 ms each, the wait stays within about
    // 320 ms.
    for (int drained = 0; drained < kMaxDrainedReports; ++drained) {
        if (hid.readTimeout(d->handle, stale, sizeof stale, int(kDrainTimeout.count())) <= 0)
            break;
    }

    if (hid.write(d->handle, report.data(), report.size()) < 0) {
        // Dropping the handle makes the next transfer reopen the device by its path, which lets
        // the link recover without a new enumeration.
        closeHandle(*d);
        return ddc::kWriteFailed;
    }
    return ddc::kOk;
}

int linux_usb::i2c_read(int device, unsigned char /*address*/, unsigned char *data,
                        unsigned int length)
{
    Device *d = openedDevice(device);
    if (!d)
        return ddc::kUsbDeviceUnavailable;
    unsigned char report[kInputReportCapacity] = {};
    const int got =
        hidAccess().readTimeout(d->handle, report, sizeof report, int(kReadTimeout.count()));
    // A time-out counts as a failure just like an error, and both drop the handle.
    if (got <= 0) {
        closeHandle(*d);
        return ddc::kReadFailed;
    }
    const auto received = static_cast<std::size_t>(got);
    // A report with no data after its three header bytes is a failed read, but the monitor did
    // answer, so the handle stays open.
    if (received <= kInputReportHeader)
        return ddc::kReadFailed;
    // Only what the report carried is copied; the rest of the caller's
    // buffer reads as zero rather than as stale bytes.
    const std::size_t carried = std::min<std::size_t>(received, sizeof report) - kInputReportHeader;
    // If 10 bytes arrive and the caller asked for 38, carried is 7: 7 bytes are copied and 31 are
    // zeroed. A longer report is cut to length.
    const std::size_t n = std::min<std::size_t>(carried, length);
    std::memcpy(data, report + kInputReportHeader, n);
    std::memset(data + n, 0, length - n);
    return ddc::kOk;
}

int linux_usb::copyString(int device, const std::string Device::*field, char *text) const
{
    if (device < 0 || device >= kMaxDevices || !m_devices[device].present)
        return ddc::kUsbDeviceUnavailable;
    const std::string &value = m_devices[device].*field;
    // The size fits the caller's kMaxStringBytes + 1 buffer because narrowIdentityString capped
    // the stored strings; the extra byte is the terminator.
    std::memcpy(text, value.c_str(), value.size() + 1);
    return ddc::kOk;
}

int linux_usb::GetSerialNumber(int device, char *text)
{
    return copyString(device, &Device::serialNumber, text);
}

int linux_usb::GetManufacturer(int device, char *text)
{
    return copyString(device, &Device::manufacturer, text);
}

int linux_usb::GetProductName(int device, char *text)
{
    return copyString(device, &Device::product, text);
}

int linux_usb::GetVendorProductDigit(int device, unsigned long *code)
{
    // Same layout as kyvUsbCode: vendor 0x7C2B with product 0x2401 gives 0x7C2B2401.
    if (device < 0 || device >= kMaxDevices || !m_devices[device].present)
        return ddc::kUsbDeviceUnavailable;
    *code = (static_cast<unsigned long>(m_devices[device].vendorId) << 16)
        | m_devices[device].productId;
    return ddc::kOk;
}
