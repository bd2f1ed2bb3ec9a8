#pragma once

// CDecompile_EDID decodes a monitor's EDID (base block and one CEA-861 extension) into a flat
// record of plain fields: identity, colour, sizes, timings and descriptor texts.

#include <cstddef>
#include <cstdint>

// Results of CDecompile_EDID::Decompile_EDID and find_preferred_timing_from_EDID.
inline constexpr int kEdidOk = 0;
inline constexpr int kEdidInvalid = -1; // bad header or byte sum, or the blob is too short
inline constexpr int kEdidNoPreferredTiming = -1;

inline constexpr std::size_t kEdidBlockSize = 128;
inline constexpr std::size_t kEdidSize = 256; // base block and one extension

// Kinds of a decoded 18-byte descriptor block.
inline constexpr int kEdidDescriptorDetailedTiming = 0;
inline constexpr int kEdidDescriptorSerialNumber = 1; // tag 0xFF
inline constexpr int kEdidDescriptorAsciiText = 2; // tag 0xFE
inline constexpr int kEdidDescriptorRangeLimits = 3; // tag 0xFD
inline constexpr int kEdidDescriptorMonitorName = 4; // tag 0xFC
inline constexpr int kEdidDescriptorColorPoint = 5; // tag 0xFB
inline constexpr int kEdidDescriptorStandardTimings = 6; // tag 0xFA
inline constexpr int kEdidDescriptorOther = 7;

// Indices into CDecompile_EDID::establishedTimings, in EDID bit order (byte 35 bits 7..0, byte 36
// bits 7..0, byte 37 bit 7).
enum EdidEstablishedTiming : int {
    kEst720x400at70 = 0,
    kEst720x400at88,
    kEst640x480at60,
    kEst640x480at67,
    kEst640x480at72,
    kEst640x480at75,
    kEst800x600at56,
    kEst800x600at60,
    kEst800x600at72,
    kEst800x600at75,
    kEst832x624at75,
    kEst1024x768at87i,
    kEst1024x768at60,
    kEst1024x768at70,
    kEst1024x768at75,
    kEst1280x1024at75,
    kEst1152x870at75,
    kEstablishedTimingCount
};

// Aspect codes of a standard timing (bits 7-6 of its second byte).
inline constexpr int kEdidAspect1to1 = 0; // 1:1 before EDID 1.3, 16:10 from 1.3 on
inline constexpr int kEdidAspect4to3 = 1;
inline constexpr int kEdidAspect5to4 = 2;
inline constexpr int kEdidAspect16to9 = 3;

struct EdidStandardTiming
{
    bool used = false;
    int horizontalPixels = 0;
    int aspect = 0;
    int refreshRate = 0;
};

struct EdidDescriptor
{
    static constexpr std::size_t kTextLength = 13;

    int type = kEdidDescriptorOther;
    // Text descriptors: the 13 bytes from descriptor byte 5, line feeds turned into string ends.
    char text[kTextLength + 1] = {};

    // Detailed timing.
    float pixelClockMHz = 0.0f;
    unsigned int horizontalActive = 0;
    unsigned int horizontalBlanking = 0;
    unsigned int horizontalSyncOffset = 0;
    unsigned int horizontalSyncWidth = 0;
    unsigned int verticalActive = 0;
    unsigned int verticalBlanking = 0;
    unsigned int verticalSyncOffset = 0;
    unsigned int verticalSyncWidth = 0;
    unsigned int horizontalImageSizeMm = 0;
    unsigned int verticalImageSizeMm = 0;
    unsigned char horizontalBorder = 0;
    unsigned char verticalBorder = 0;
    bool interlaced = false;
    int stereoMode = 0; // bits 6-5 of the flags byte
    int syncType = 0; // bits 4-3 of the flags byte
    bool syncFlagBit2 = false;
    bool syncFlagBit1 = false;
};

class CDecompile_EDID
{
public:
    static constexpr int kMaxDescriptors = 20;
    static constexpr int kStandardTimingCount = 8;
    static constexpr int kManufacturerTimingCount = 6;
    static constexpr std::size_t kTextFieldSize = 128;
    static constexpr std::size_t kIdentifierSize = 8; // "%c%c%c%04X" and its terminator

    CDecompile_EDID() = default;

    // Decodes a 256-byte buffer (base block, then the extension block when byte 126 is non-zero).
    [[nodiscard]] int Decompile_EDID(const unsigned char *edid);
    // Same, for a blob of the given length; an extension announced but absent makes it invalid.
    [[nodiscard]] int Decompile_EDID(const unsigned char *edid, std::size_t length);

    int find_max_resolution_from_EDID();
    [[nodiscard]] int find_preferred_timing_from_EDID();

    static void decode_standard_timing_block(const unsigned char *bytes, EdidStandardTiming *entry);
    static void decode_detailed_timing_block(const unsigned char *bytes,
                                             EdidDescriptor *descriptor);
    static float decompile_chroma(int value);
    static unsigned int calc_hfreq(unsigned int horizontalActive, unsigned int horizontalBlanking,
                                   float pixelClockMHz);
    static unsigned int calc_vfreq(unsigned int verticalActive, unsigned int verticalBlanking,
                                   unsigned int horizontalFrequencyHz);

    // Identity.
    char manufacturer[4] = {}; // three PnP letters
    unsigned char productCodeLow = 0; // byte 10
    unsigned char productCodeHigh = 0; // byte 11
    std::uint32_t serialNumber = 0;
    int week = 0;
    int year = 0;
    int version = 0;
    int revision = 0;

    // Video input; the analog fields stay 0 for a digital input. EDID 1.4
    // gives a digital input a colour depth and an interface in place of the
    // DFP flag.
    bool digitalInput = false;
    bool dfpCompatible = false; // before EDID 1.4
    int colorBitDepth = 0; // EDID 1.4 digital: bits per primary, 0 undefined, -1 reserved
    int digitalInterface = 0; // EDID 1.4 digital: 0 undefined, 1 DVI, 2 HDMI-a, 3 HDMI-b,
                              // 4 MDDI, 5 DisplayPort, others reserved
    int signalLevel = 0;
    bool setup = false;
    bool separateSync = false;
    bool compositeSync = false;
    bool syncOnGreen = false;
    bool vsyncSerration = false;

    unsigned char maxImageWidthCm = 0;
    unsigned char maxImageHeightCm = 0;
    float gamma = 0.0f;

    // Feature flags (byte 24).
    bool dpmsStandby = false;
    bool dpmsSuspend = false;
    bool dpmsActiveOff = false;
    // Bits 4-3: the display colour type, except for a digital input of EDID
    // 1.4, where they give the colour encodings (colorEncodingFormats) and
    // displayType is -1.
    int displayType = 0;
    int colorEncodingFormats = 0; // 0 RGB 4:4:4, 1 + YCrCb 4:4:4, 2 + YCrCb 4:2:2, 3 both
    bool defaultColorSpaceSrgb = false;
    bool preferredTimingMode = false;
    bool gtfSupported = false;

    float redX = 0.0f, redY = 0.0f;
    float greenX = 0.0f, greenY = 0.0f;
    float blueX = 0.0f, blueY = 0.0f;
    float whiteX = 0.0f, whiteY = 0.0f;

    bool establishedTimings[kEstablishedTimingCount] = {};
    bool manufacturerTimings[kManufacturerTimingCount] = {}; // byte 37 bits 6..1
    EdidStandardTiming standardTimings[kStandardTimingCount] = {};

    int extensionCount = 0; // byte 126

    EdidDescriptor descriptors[kMaxDescriptors] = {};
    int descriptorCount = 0;

    // From the last range-limits descriptor, with the 255 offsets of EDID 1.4.
    unsigned int minVerticalRateHz = 0;
    unsigned int maxVerticalRateHz = 0;
    unsigned int minHorizontalRateKHz = 0;
    unsigned int maxHorizontalRateKHz = 0;
    int maxPixelClockMHz = 0; // 0 when unknown
    unsigned char secondaryTiming[8] = {};

    char serialNumberText[kTextFieldSize] = {};
    char modelNameText[kTextFieldSize] = {};
    char identifierText[kIdentifierSize] = {};

    int maxWidth = 0;
    int maxHeight = 0;
    int preferredWidth = 0;
    int preferredHeight = 0;

    // Bytes 8-9 little-endian << 16 | bytes 10-11 little-endian.
    std::uint32_t vendorProductCode = 0;

    // Whether the decoded EDID is of the given version and revision or later.
    bool isAtLeastVersion(int major, int minor) const
    {
        return version > major || (version == major && revision >= minor);
    }
    // Aspect code 0 of a standard timing means 16:10 from EDID 1.3 on.
    bool aspectCodeZeroIs16to10() const { return isAtLeastVersion(1, 3); }
    // EDID 1.4 reads video input and feature bits of a digital input anew.
    bool isDigitalEdid14() const { return digitalInput && isAtLeastVersion(1, 4); }

private:
    void clear();
    void decodeDescriptor(const unsigned char *bytes);
};
