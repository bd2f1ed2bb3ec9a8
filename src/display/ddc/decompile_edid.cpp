/*
 * Checks an EDID blob and unpacks its bit fields into one flat record, then derives texts and the
 * maximum and preferred sizes from that record. Nothing is stored before the header and byte sums
 * pass, so a rejected blob leaves the defaults. Version, revision and the digital flag are set
 * early because later steps choose the meaning of other bits by them. Descriptors of the base
 * block and of a CEA extension go in order into one bounded array, which the text and size steps
 * then scan.
 */
#include "display/ddc/decompile_edid.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

constexpr unsigned char kHeader[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
constexpr std::size_t kDescriptorSize = 18;
constexpr std::size_t kFirstDescriptor = 54;
constexpr int kBaseDescriptorCount = 4;
constexpr std::size_t kStandardTimingStart = 38;
constexpr std::size_t kExtensionCountByte = 126;
constexpr unsigned char kCeaExtensionTag = 0x02;
// The last start the extension's timing area allows; 235 + 18 stays clear of the checksum byte.
constexpr std::size_t kLastExtensionDescriptorStart = 235;

// The sum includes the checksum byte, which brings the total to a multiple of 256: if the first
// 127 bytes add up to 1000, the last must be 24. The caller must ensure that 128 bytes are
// readable.
bool blockSumsToZero(const unsigned char *block)
{
    unsigned int sum = 0;
    for (std::size_t i = 0; i < kEdidBlockSize; ++i)
        sum += block[i];
    return (sum & 0xFF) == 0;
}

// Appends a descriptor text to a bounded, always terminated field.
void appendBounded(char *field, std::size_t size, const char *text)
{
    // Appending lets a name split over several descriptors join up in one field. One byte is kept
    // for the terminator, and text that does not fit is cut.
    std::size_t used = std::strlen(field);
    for (std::size_t i = 0; text[i] != '\0' && used + 1 < size; ++i)
        field[used++] = text[i];
    field[used] = '\0';
}

} // namespace

// The buffer must hold 256 bytes if byte 126 is non-zero, as no real length is known here.
int CDecompile_EDID::Decompile_EDID(const unsigned char *edid)
{
    return Decompile_EDID(edid, kEdidSize);
}

int CDecompile_EDID::Decompile_EDID(const unsigned char *edid, std::size_t length)
{
    // The descriptor count and the text fields are appended to while decoding, so without this
    // reset a second decode on the same object would continue after the first one's data.
    clear();
    if (edid == nullptr || length < kEdidBlockSize)
        return kEdidInvalid;
    if (std::memcmp(edid, kHeader, sizeof kHeader) != 0 || !blockSumsToZero(edid))
        return kEdidInvalid;
    const bool hasExtension = edid[kExtensionCountByte] != 0;
    // A lone 128-byte block passes only if byte 126 is zero. With a higher extension count, still
    // only the first extension is checked and decoded.
    if (hasExtension && (length < kEdidSize || !blockSumsToZero(edid + kEdidBlockSize)))
        return kEdidInvalid;

    const unsigned char *b = edid;
    // Bytes 8 and 9 form a big-endian word of three five-bit letters, with 1 for A. Bytes 0x04
    // 0x43 give 0x0443, which splits into 1, 2, 3 and so "ABC".
    const unsigned int pnp = (static_cast<unsigned int>(b[8]) << 8) | b[9];
    manufacturer[0] = static_cast<char>(((pnp >> 10) & 0x1F) + 0x40);
    manufacturer[1] = static_cast<char>(((pnp >> 5) & 0x1F) + 0x40);
    manufacturer[2] = static_cast<char>((pnp & 0x1F) + 0x40);
    manufacturer[3] = '\0';
    productCodeLow = b[10];
    productCodeHigh = b[11];
    serialNumber = static_cast<std::uint32_t>(b[12]) | (static_cast<std::uint32_t>(b[13]) << 8)
        | (static_cast<std::uint32_t>(b[14]) << 16) | (static_cast<std::uint32_t>(b[15]) << 24);
    week = b[16];
    year = b[17] + 1990;
    version = b[18];
    revision = b[19];

    const unsigned char input = b[20];
    digitalInput = (input & 0x80) != 0;
    // This test reads version, revision and digitalInput, so all three must be set before it.
    if (isDigitalEdid14()) {
        const int depth = (input >> 4) & 0x07;
        // Codes 1 to 6 stand for 6 to 16 bits; code 2 gives 4 + 2 * 2 = 8.
        colorBitDepth = depth == 0 ? 0 : depth == 7 ? -1 : 4 + 2 * depth;
        digitalInterface = input & 0x0F;
    } else if (digitalInput) {
        dfpCompatible = (input & 0x01) != 0;
    } else {
        signalLevel = (input >> 5) & 0x03;
        setup = (input & 0x10) != 0;
        separateSync = (input & 0x08) != 0;
        compositeSync = (input & 0x04) != 0;
        syncOnGreen = (input & 0x02) != 0;
        vsyncSerration = (input & 0x01) != 0;
    }

    maxImageWidthCm = b[21];
    maxImageHeightCm = b[22];
    gamma = static_cast<float>(b[23] + 100) / 100.0f;

    const unsigned char features = b[24];
    dpmsStandby = (features & 0x80) != 0;
    dpmsSuspend = (features & 0x40) != 0;
    dpmsActiveOff = (features & 0x20) != 0;
    if (isDigitalEdid14()) {
        displayType = -1;
        colorEncodingFormats = (features >> 3) & 0x03;
    } else {
        displayType = (features >> 3) & 0x03;
    }
    defaultColorSpaceSrgb = (features & 0x04) != 0;
    preferredTimingMode = (features & 0x02) != 0;
    gtfSupported = (features & 0x01) != 0;

    // Each coordinate has ten bits: the upper eight in its own byte, the lower two in a byte
    // shared by four coordinates. A high byte of 160 with low bits 2 gives 642 / 1024, about
    // 0.627.
    const auto chroma = [](unsigned char high, unsigned char lowBits, int shift) {
        return decompile_chroma((high << 2) | ((lowBits >> shift) & 0x03));
    };
    redX = chroma(b[27], b[25], 6);
    redY = chroma(b[28], b[25], 4);
    greenX = chroma(b[29], b[25], 2);
    greenY = chroma(b[30], b[25], 0);
    blueX = chroma(b[31], b[26], 6);
    blueY = chroma(b[32], b[26], 4);
    whiteX = chroma(b[33], b[26], 2);
    whiteY = chroma(b[34], b[26], 0);

    for (int bit = 0; bit < 8; ++bit) {
        // The mask runs from bit 7 down so that indices follow the enumeration; bit 0 of byte 36
        // lands on index 15, kEst1280x1024at75.
        establishedTimings[bit] = (b[35] & (0x80 >> bit)) != 0;
        establishedTimings[8 + bit] = (b[36] & (0x80 >> bit)) != 0;
    }
    establishedTimings[kEst1152x870at75] = (b[37] & 0x80) != 0;
    for (int i = 0; i < kManufacturerTimingCount; ++i)
        manufacturerTimings[i] = (b[37] & (0x40 >> i)) != 0;

    for (int i = 0; i < kStandardTimingCount; ++i)
        decode_standard_timing_block(b + kStandardTimingStart + 2 * i, &standardTimings[i]);

    extensionCount = b[kExtensionCountByte];

    // The four blocks start at bytes 54, 72, 90 and 108. They rely on version and revision, which
    // decide how range limits are read.
    for (int i = 0; i < kBaseDescriptorCount; ++i)
        decodeDescriptor(b + kFirstDescriptor + kDescriptorSize * i);

    // hasExtension must be tested first, since only then is the blob known to reach past byte 127.
    if (hasExtension && b[kEdidBlockSize] == kCeaExtensionTag) {
        const std::size_t offset = b[kEdidBlockSize + 2];
        // Zero means that no timings follow, and 1 or 2 would point into the extension's own
        // header. An offset of 4 gives starts 132, 150, 168, 186, 204 and 222; 240 is past the
        // limit. Zero padding becomes entries of type kEdidDescriptorOther, which the later scans
        // pass over.
        if (offset > 2) {
            // The offset comes from the monitor: every block read must lie inside the extension.
            for (std::size_t start = kEdidBlockSize + offset; start <= kLastExtensionDescriptorStart
                 && start + kDescriptorSize <= kEdidSize && descriptorCount < kMaxDescriptors;
                 start += kDescriptorSize)
                decodeDescriptor(b + start);
        }
    }

    std::snprintf(identifierText, sizeof identifierText, "%c%c%c%04X", manufacturer[0],
                  manufacturer[1], manufacturer[2],
                  static_cast<unsigned int>(productCodeHigh) * 256u + productCodeLow);

    // The numeric serial is used only if there is no serial descriptor at all; one with empty text
    // still counts and leaves the field empty.
    bool anySerialDescriptor = false;
    for (int i = 0; i < descriptorCount; ++i) {
        const EdidDescriptor &d = descriptors[i];
        if (d.type == kEdidDescriptorSerialNumber) {
            anySerialDescriptor = true;
            appendBounded(serialNumberText, sizeof serialNumberText, d.text);
        } else if (d.type == kEdidDescriptorMonitorName) {
            appendBounded(modelNameText, sizeof modelNameText, d.text);
        }
    }
    if (!anySerialDescriptor)
        std::snprintf(serialNumberText, sizeof serialNumberText, "%lu",
                      static_cast<unsigned long>(serialNumber));

    // Unlike the letters above, bytes 8 and 9 are taken little-endian here: 0x04 0x43 0x34 0x12
    // gives 0x43041234.
    vendorProductCode =
        ((static_cast<std::uint32_t>(b[8]) | (static_cast<std::uint32_t>(b[9]) << 8)) << 16)
        | static_cast<std::uint32_t>(b[10]) | (static_cast<std::uint32_t>(b[11]) << 8);

    // Both searches need the finished timings and descriptors. A monitor without a preferred
    // timing is still a valid decode, so that result is dropped.
    find_max_resolution_from_EDID();
    (void)find_preferred_timing_from_EDID();
    return kEdidOk;
}

void CDecompile_EDID::clear()
{
    *this = CDecompile_EDID();
}

void CDecompile_EDID::decodeDescriptor(const unsigned char *bytes)
{
    if (descriptorCount >= kMaxDescriptors)
        return;
    EdidDescriptor &d = descriptors[descriptorCount++];
    d = EdidDescriptor();
    // A timing holds its pixel clock in bytes 0 and 1, whereas the other descriptor kinds start
    // with three zero bytes and carry a tag in byte 3.
    if (bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 0) {
        decode_detailed_timing_block(bytes, &d);
        return;
    }
    // Cases that break go on to the text copy below, and cases that return skip it. A new text
    // kind must therefore break.
    switch (bytes[3]) {
    case 0xFF:
        d.type = kEdidDescriptorSerialNumber;
        break;
    case 0xFE:
        d.type = kEdidDescriptorAsciiText;
        break;
    case 0xFD:
        d.type = kEdidDescriptorRangeLimits;
        minVerticalRateHz = bytes[5];
        maxVerticalRateHz = bytes[6];
        minHorizontalRateKHz = bytes[7];
        maxHorizontalRateKHz = bytes[8];
        if (isAtLeastVersion(1, 4)) {
            // Byte 4: rates above 255 carry 255 in offset flags, per pair
            // "10" for the maximum, "11" for both (bits 1-0 vertical, 3-2
            // horizontal).
            constexpr unsigned int kOffset = 255;
            const unsigned int vertical = bytes[4] & 0x03;
            const unsigned int horizontal = (bytes[4] >> 2) & 0x03;
            // With flag bits 10, a maximum byte of 105 becomes 360 Hz while the minimum stays as
            // read.
            if (vertical & 0x02)
                maxVerticalRateHz += kOffset;
            if (vertical == 0x03)
                minVerticalRateHz += kOffset;
            if (horizontal & 0x02)
                maxHorizontalRateKHz += kOffset;
            if (horizontal == 0x03)
                minHorizontalRateKHz += kOffset;
        }
        maxPixelClockMHz = bytes[9] == 0xFF ? 0 : bytes[9] * 10;
        std::memcpy(secondaryTiming, bytes + 10, sizeof secondaryTiming);
        return;
    case 0xFC:
        d.type = kEdidDescriptorMonitorName;
        break;
    case 0xFB:
        d.type = kEdidDescriptorColorPoint;
        return;
    case 0xFA:
        d.type = kEdidDescriptorStandardTimings;
        return;
    default:
        d.type = kEdidDescriptorOther;
        return;
    }
    // A line feed ends the text; the padding after it is not part of it.
    for (std::size_t i = 0; i < EdidDescriptor::kTextLength; ++i)
        d.text[i] = bytes[5 + i] == 0x0A ? '\0' : static_cast<char>(bytes[5 + i]);
    d.text[EdidDescriptor::kTextLength] = '\0';
}

void CDecompile_EDID::decode_standard_timing_block(const unsigned char *bytes,
                                                   EdidStandardTiming *entry)
{
    *entry = EdidStandardTiming();
    // The pair 0x01 0x01 marks an unused entry, which keeps used at false.
    if (bytes[0] == 0x01 && bytes[1] == 0x01)
        return;
    entry->used = true;
    // Bytes 0xD1 0xC0 give (209 + 31) * 8 = 1920 pixels, aspect code 3 (16:9) and 0 + 60 = 60 Hz.
    entry->horizontalPixels = (bytes[0] + 31) * 8;
    entry->aspect = (bytes[1] >> 6) & 0x03;
    entry->refreshRate = (bytes[1] & 0x3F) + 60;
}

void CDecompile_EDID::decode_detailed_timing_block(const unsigned char *bytes,
                                                   EdidDescriptor *descriptor)
{
    EdidDescriptor &d = *descriptor;
    d = EdidDescriptor();
    d.type = kEdidDescriptorDetailedTiming;
    // The clock is stored little-endian in units of 10 kHz: 0x02 0x3A is 14850, thus 148.5 MHz.
    d.pixelClockMHz = static_cast<float>(bytes[0] | (bytes[1] << 8)) / 100.0f;
    // Byte 4 supplies the top four bits of both active and blanking. With byte 2 = 0x80, byte 3 =
    // 0x18 and byte 4 = 0x71, active is 0x780 = 1920 and blanking 0x118 = 280.
    d.horizontalActive = bytes[2] | ((bytes[4] & 0xF0u) << 4);
    d.horizontalBlanking = bytes[3] | ((bytes[4] & 0x0Fu) << 8);
    d.verticalActive = bytes[5] | ((bytes[7] & 0xF0u) << 4);
    d.verticalBlanking = bytes[6] | ((bytes[7] & 0x0Fu) << 8);
    // Byte 11 holds the top two bits of four values. The horizontal ones extend a full byte to ten
    // bits, the vertical ones a nibble to six, hence the shifts by 8 and by 4.
    d.horizontalSyncOffset = bytes[8] | (((bytes[11] >> 6) & 0x03u) << 8);
    d.horizontalSyncWidth = bytes[9] | (((bytes[11] >> 4) & 0x03u) << 8);
    d.verticalSyncOffset = ((bytes[10] >> 4) & 0x0Fu) | (((bytes[11] >> 2) & 0x03u) << 4);
    d.verticalSyncWidth = (bytes[10] & 0x0Fu) | ((bytes[11] & 0x03u) << 4);
    d.horizontalImageSizeMm = bytes[12] | ((bytes[14] & 0xF0u) << 4);
    d.verticalImageSizeMm = bytes[13] | ((bytes[14] & 0x0Fu) << 8);
    d.horizontalBorder = bytes[15];
    d.verticalBorder = bytes[16];
    const unsigned char flags = bytes[17];
    d.interlaced = (flags & 0x80) != 0;
    d.stereoMode = (flags >> 5) & 0x03;
    d.syncType = (flags >> 3) & 0x03;
    d.syncFlagBit2 = (flags & 0x04) != 0;
    d.syncFlagBit1 = (flags & 0x02) != 0;
}

float CDecompile_EDID::decompile_chroma(int value)
{
    return static_cast<float>(value) / 1024.0f;
}

// Line rate in Hz is the pixel clock over the total line length: 148.5 MHz over 1920 + 280 pixels
// gives 67500. The sum is widened so that large arguments cannot wrap to zero.
unsigned int CDecompile_EDID::calc_hfreq(unsigned int horizontalActive,
                                         unsigned int horizontalBlanking, float pixelClockMHz)
{
    const unsigned long long total =
        static_cast<unsigned long long>(horizontalActive) + horizontalBlanking;
    if (total == 0 || !(pixelClockMHz > 0.0f))
        return 0;
    const float hz = pixelClockMHz * 1000000.0f / static_cast<float>(total);
    // Converting a float beyond the range of unsigned int is undefined, so such values saturate;
    // the negated comparison catches NaN as well.
    if (!(hz < static_cast<float>(std::numeric_limits<unsigned int>::max())))
        return std::numeric_limits<unsigned int>::max();
    return static_cast<unsigned int>(hz);
}

// The result is in tenths of a hertz: 10 * 67500 / (1080 + 45) = 600, meaning 60.0 Hz.
unsigned int CDecompile_EDID::calc_vfreq(unsigned int verticalActive, unsigned int verticalBlanking,
                                         unsigned int horizontalFrequencyHz)
{
    const unsigned long long total =
        static_cast<unsigned long long>(verticalActive) + verticalBlanking;
    if (total == 0)
        return 0;
    // Ten times a large line rate over a tiny total does not fit: saturate rather than wrap.
    const float tenths =
        10.0f * static_cast<float>(horizontalFrequencyHz) / static_cast<float>(total);
    if (!(tenths < static_cast<float>(std::numeric_limits<unsigned int>::max())))
        return std::numeric_limits<unsigned int>::max();
    return static_cast<unsigned int>(tenths);
}

// Width and height are maximised separately over the standard and detailed timings, so the pair
// may come from two modes: 1600x1200 and 1920x1080 give 1920x1200.
int CDecompile_EDID::find_max_resolution_from_EDID()
{
    int width = 0;
    int height = 0;
    const auto set = [&](int w, int h) {
        width = w;
        height = h;
    };
    const bool *e = establishedTimings;
    if (e[kEst720x400at70] || e[kEst720x400at88])
        set(720, 400);
    // Keeps the 720 of a text mode, giving 720x480. The steps after this one overwrite both values
    // and so must stay in ascending order of size.
    if (e[kEst640x480at60] || e[kEst640x480at67] || e[kEst640x480at72] || e[kEst640x480at75])
        set(std::max(width, 640), 480);
    if (e[kEst800x600at56] || e[kEst800x600at60] || e[kEst800x600at72] || e[kEst800x600at75])
        set(800, 600);
    if (e[kEst832x624at75])
        set(832, 624);
    if (e[kEst1024x768at87i] || e[kEst1024x768at60] || e[kEst1024x768at70] || e[kEst1024x768at75])
        set(1024, 768);
    if (e[kEst1152x870at75])
        set(1152, 870);
    if (e[kEst1280x1024at75])
        set(1280, 1024);

    for (const EdidStandardTiming &t : standardTimings) {
        if (!t.used)
            continue;
        const int w = t.horizontalPixels;
        // Stands for aspect code 0, where 1920 gives 1200 lines from EDID 1.3 on and 1920 before;
        // the other codes replace it.
        int h = aspectCodeZeroIs16to10() ? w * 10 / 16 : w;
        switch (t.aspect) {
        case kEdidAspect4to3:
            h = w * 3 / 4;
            break;
        case kEdidAspect5to4:
            h = w * 4 / 5;
            break;
        case kEdidAspect16to9:
            h = w * 9 / 16;
            break;
        default:
            break;
        }
        width = std::max(width, w);
        height = std::max(height, h);
    }

    for (int i = 0; i < descriptorCount; ++i) {
        const EdidDescriptor &d = descriptors[i];
        if (d.type != kEdidDescriptorDetailedTiming)
            continue;
        width = std::max(width, static_cast<int>(d.horizontalActive));
        height = std::max(height, static_cast<int>(d.verticalActive));
    }
    maxWidth = width;
    maxHeight = height;
    return 0;
}

int CDecompile_EDID::find_preferred_timing_from_EDID()
{
    preferredWidth = 0;
    preferredHeight = 0;
    if (!preferredTimingMode)
        return kEdidNoPreferredTiming;
    // Array order makes a base block timing win over one from the extension.
    for (int i = 0; i < descriptorCount; ++i) {
        const EdidDescriptor &d = descriptors[i];
        if (d.type == kEdidDescriptorDetailedTiming) {
            preferredWidth = static_cast<int>(d.horizontalActive);
            preferredHeight = static_cast<int>(d.verticalActive);
            return 0;
        }
    }
    return kEdidNoPreferredTiming;
}
