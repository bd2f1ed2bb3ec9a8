#pragma once

// The Kyv model list: which vendor/product codes this program drives, as which
// display type (1 to 18, 0 = not supported), and what else each code tells:
// the physical screen size of USB models, the display technology the sensors
// need, whether a wide-gamut model offers an sRGB preset, and which type-7
// models have no USB link. Compiled-in data, looked up by exact match of the
// whole code.

#include <cstdint>
#include <span>

namespace lumenvale {

// The maker's EDID manufacturer code (bytes 8-9 read little-endian) in the
// upper half of an EDID code.
inline constexpr std::uint32_t kKyvEdidManufacturer = 0x362F;

constexpr std::uint32_t kyvEdidCode(std::uint16_t productCode)
{
    return (kKyvEdidManufacturer << 16) | productCode;
}

// Consecutive codes first..last (inclusive) sharing one value.
struct CodeRun
{
    std::uint32_t first;
    std::uint32_t last;
    int value;
};

// A USB model: its product id (vendor 0x7C2B), display type and screen size
// in whole centimetres (0 x 0 when the size is not listed).
struct UsbModel
{
    std::uint16_t productId;
    int displayType;
    unsigned int widthCm;
    unsigned int heightCm;
};

// The USB models, the searched product ids among them.
std::span<const UsbModel> usbModels();
// Display types of the EDID codes.
std::span<const CodeRun> edidDisplayTypeRuns();
// Display technology (CTargetDisplay::typeMonitorColorGamutType) of listed codes.
std::span<const CodeRun> colourGamutRuns();
// Wide-gamut models with a selectable sRGB preset (value 1).
std::span<const CodeRun> srgbPresetRuns();
// Type-7 EDID codes of models without a USB link (value 1).
std::span<const CodeRun> noUsbLinkRuns();

// Whether the code is listed in the runs; value receives the run's value.
bool findCodeRun(std::span<const CodeRun> runs, unsigned long code, int *value = nullptr);

} // namespace lumenvale

// The display type of a vendor/product code; 0 for a code that is not listed.
int GetDisplayTypeFromVendorProductDigit(unsigned long vendorProductCode);
