// Feeds arbitrary bytes to the EDID decoder: once as they are, once with header and byte sums
// repaired so that the decoding behind the checks is reached too.

#include "display/ddc/decompile_edid.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Sets the last byte so that the whole block sums to 0 modulo 256. If the other bytes add up to
// 0x1FF, the low byte 0xFF gives a checksum of 0x01; if the low byte is 0, 0x100 is cut to 0x00.
void repairBlock(unsigned char *block)
{
    unsigned int sum = 0;
    for (std::size_t i = 0; i + 1 < kEdidBlockSize; ++i)
        sum += block[i];
    block[kEdidBlockSize - 1] = static_cast<unsigned char>(0x100 - (sum & 0xFF));
}

void exercise(const CDecompile_EDID &decoder)
{
    for (int i = 0; i < decoder.descriptorCount; ++i) {
        const EdidDescriptor &d = decoder.descriptors[i];
        if (d.type != kEdidDescriptorDetailedTiming)
            continue;
        // The line rate found here is an input of the frame rate below; both results are dropped,
        // as only the arithmetic is exercised.
        const unsigned int hz =
            CDecompile_EDID::calc_hfreq(d.horizontalActive, d.horizontalBlanking, d.pixelClockMHz);
        (void)CDecompile_EDID::calc_vfreq(d.verticalActive, d.verticalBlanking, hz);
    }
    // Every text field must be terminated inside its array.
    if (std::memchr(decoder.serialNumberText, 0, sizeof decoder.serialNumberText) == nullptr
        || std::memchr(decoder.modelNameText, 0, sizeof decoder.modelNameText) == nullptr
        || std::memchr(decoder.identifierText, 0, sizeof decoder.identifierText) == nullptr)
        __builtin_trap();
    if (decoder.descriptorCount < 0 || decoder.descriptorCount > 10)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // One decoder serves both passes, so the second decode also runs over whatever the first left
    // behind.
    CDecompile_EDID decoder;
    if (decoder.Decompile_EDID(data, size) == kEdidOk)
        exercise(decoder);

    if (size < kEdidBlockSize)
        return 0;
    const std::size_t length = std::min(size, kEdidSize);
    // The repairs go into a copy because libFuzzer's input must not be modified.
    std::vector<unsigned char> edid(data, data + length);
    static const unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    // The header goes in before the sum is repaired, since the checksum covers these eight bytes
    // too.
    std::memcpy(edid.data(), header, sizeof header);
    repairBlock(edid.data());
    // A partly present second block has no checksum byte to set, so its bytes stay as they came.
    if (length == kEdidSize)
        repairBlock(edid.data() + kEdidBlockSize);
    if (decoder.Decompile_EDID(edid.data(), edid.size()) == kEdidOk)
        exercise(decoder);
    return 0;
}
