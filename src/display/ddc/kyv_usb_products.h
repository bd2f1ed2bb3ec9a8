#pragma once

// The Kyv monitors that carry DDC/CI over their USB HID link: one table of
// USB identities, shared by the USB link (which searches them in this order)
// and by the display-type table.

#include <array>
#include <cstdint>

namespace lumenvale {

inline constexpr std::uint16_t kKyvUsbVendorId = 0x7C2B;

// Product identifiers, in the order in which the USB link looks for them.
// Which display type each one is belongs to the display-type table.
inline constexpr std::array<std::uint16_t, 41> kKyvUsbProductIds = {
    0x2401, 0x2402, 0x2403, 0x2404, 0x2405, 0x2406, 0x2601, 0x2602, 0x2603, 0x2604, 0x2605,
    0x2606, 0x2607, 0x2608, 0x2609, 0x260A, 0x260B, 0x260C, 0x260D, 0x260E, 0x260F, 0x2610,
    0x2611, 0x2612, 0x2613, 0x2614, 0x2615, 0x2616, 0x2617, 0x2618, 0x2619, 0x261A, 0x261B,
    0x261C, 0x261D, 0x261E, 0x261F, 0x2620, 0x2621, 0x2622, 0x2623,
};

// The 32-bit identity of a USB monitor: vendor in the upper, product in the
// lower 16 bits.
constexpr std::uint32_t kyvUsbCode(std::uint16_t productId)
{
    return (std::uint32_t(kKyvUsbVendorId) << 16) | productId;
}

} // namespace lumenvale
