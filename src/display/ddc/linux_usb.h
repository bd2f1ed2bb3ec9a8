#pragma once

// The monitors' USB HID link as a transport of the display-interface table:
// finds the supported Kyv monitors among the HID devices and carries each I2C
// transfer of the DDC/CI stack as one HID report.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class linux_usb final
{
public:
    static constexpr int kMaxDevices = 10;
    static constexpr std::size_t kOutputReportSize = 65;
    static constexpr std::size_t kInputReportCapacity = 256;
    // Bytes 0..2 of an input report are a header; the I2C data follows.
    static constexpr std::size_t kInputReportHeader = 3;
    // Address, data and check byte follow the three header bytes of the
    // output report, so at most 65 - 3 - 2 - 1 data bytes fit.
    static constexpr std::size_t kMaxWriteLength = kOutputReportSize - 6;
    // Identity strings are kept to this many bytes.
    static constexpr std::size_t kMaxStringBytes = 255;

    linux_usb() = default;
    ~linux_usb();
    linux_usb(const linux_usb &) = delete;
    linux_usb &operator=(const linux_usb &) = delete;

    virtual int Init();
    [[nodiscard]] virtual int Enumerate();
    virtual int GetNumDevices();
    virtual int InitOK();
    // One output report carrying the bytes to the 8-bit bus address.
    [[nodiscard]] virtual int i2c_write(int device, unsigned char address,
                                        const unsigned char *data, unsigned int length);
    // One input report; the address is not used.
    [[nodiscard]] virtual int i2c_read(int device, unsigned char address, unsigned char *data,
                                       unsigned int length);
    // Copy the stored string, zero-terminated, into text, which must hold
    // kMaxStringBytes + 1 bytes.
    [[nodiscard]] virtual int GetSerialNumber(int device, char *text);
    [[nodiscard]] virtual int GetManufacturer(int device, char *text);
    [[nodiscard]] virtual int GetProductName(int device, char *text);
    [[nodiscard]] virtual int GetVendorProductDigit(int device, unsigned long *code);

private:
    struct Device
    {
        bool present = false;
        void *handle = nullptr;
        std::string path;
        std::string manufacturer;
        std::string product;
        std::string serialNumber;
        std::uint16_t vendorId = 0;
        std::uint16_t productId = 0;
    };

    // Device number checked, handle opened on first use: nullptr for -2.
    Device *openedDevice(int device);
    void closeHandle(Device &d);
    [[nodiscard]] int copyString(int device, const std::string Device::*field, char *text) const;

    bool m_initOk = false;
    int m_deviceCount = 0;
    std::array<Device, kMaxDevices> m_devices;
};

namespace lumenvale::usbreport {

// The output report of an I2C write of data to the 8-bit address: report
// number 0, 0x01, 0x00, data length + 2, address, data, XOR check byte, zero
// fill. Returns kMessageTooLong when the data does not fit.
[[nodiscard]] int packOutputReport(unsigned char address, std::span<const unsigned char> data,
                                   std::array<unsigned char, linux_usb::kOutputReportSize> &report);

// Converts a wide identity string of the HID library to the locale's
// multibyte form, at most linux_usb::kMaxStringBytes bytes; characters the
// locale cannot express become '?'.
std::string narrowIdentityString(const std::wstring &text);

} // namespace lumenvale::usbreport
