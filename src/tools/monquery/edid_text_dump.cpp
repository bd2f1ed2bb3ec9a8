/*
 * Turns a decoded EDID into one report string. dump_edid_text creates a TextBuilder and passes it,
 * with the read-only decoder, to one section function after another; each appends its lines, so
 * the order of the calls is the order of the report. Small tables and lookup functions turn
 * decoded codes into wording, and descriptorBlocks calls detailedTiming or rangeLimits for the
 * block types that need several lines. The sections share only the builder and the decoder, and
 * the finished text is moved out at the end.
 */
#include "tools/monquery/edid_text_dump.h"

#include "display/ddc/decompile_edid.h"
#include "tools/monquery/text_format.h"

#include <array>
#include <string_view>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

class TextBuilder
{
public:
    // Copies the text before returning, so callers can pass a temporary string built in the same
    // expression. The text must not bring its own line end, because one is added here.
    void line(std::string_view text)
    {
        m_text.append(text);
        m_text.append(kLineEnd);
    }
    void blank() { m_text.append(kLineEnd); }
    // Moves the text out instead of copying it, which leaves the builder's content unspecified, so
    // this has to be the last call on it.
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
};

const char *yesNo(bool value)
{
    return value ? "YES" : "NO";
}

std::string flagLine(const char *caption, bool value)
{
    return std::string(caption) + yesNo(value);
}

// Indexed directly by the two-bit signal level, so the order of the entries is the mapping: level
// 2 gives the 1.000V/0.400V text. videoInput masks the level to 0-3 before the lookup.
constexpr std::array<const char *, 4> kSignalLevels = {
    "0.700V/0.300V (1V p-p)",
    "0.714V/0.286V (1V p-p)",
    "1.000V/0.400V (1.4V p-p)",
    "0.700V/0.000V (0.7V p-p)",
};

// Code 3 has no text: the caption stands alone.
const char *displayTypeText(int code)
{
    switch (code) {
    case 0:
        return "Monochrome/Gray Scale";
    case 1:
        return "RGB Color";
    case 2:
        return "Non-RGB multicolor";
    default:
        return "";
    }
}

// The colour encodings of a digital EDID 1.4 (feature bits 4-3).
const char *colorFormatsText(int code)
{
    // Bit 0 of the code adds YCrCb 4:4:4 and bit 1 adds YCrCb 4:2:2, so code 3, which lands in
    // default, lists both.
    switch (code) {
    case 0:
        return "RGB 4:4:4";
    case 1:
        return "RGB 4:4:4, YCrCb 4:4:4";
    case 2:
        return "RGB 4:4:4, YCrCb 4:2:2";
    default:
        return "RGB 4:4:4, YCrCb 4:4:4, YCrCb 4:2:2";
    }
}

const char *digitalInterfaceText(int code)
{
    switch (code) {
    case 0:
        return "Undefined";
    case 1:
        return "DVI";
    case 2:
        return "HDMI-a";
    case 3:
        return "HDMI-b";
    case 4:
        return "MDDI";
    case 5:
        return "DisplayPort";
    default:
        return "Reserved";
    }
}

const char *stereoText(int code)
{
    switch (code) {
    case 0:
        return "Normal Display";
    case 1:
        return "Stereo R High";
    case 2:
        return "Stereo L High";
    default:
        return "";
    }
}

// detailedTiming uses the two-bit sync type as the index and then switches on the same number, so
// moving an entry would pair a sync type with the wrong polarity lines.
constexpr std::array<const char *, 4> kSyncTypes = {
    "Analog Composite",
    "Bipolar Analog Composite",
    "Digital Composite",
    "Digital Separate",
};

// Pairs a slot in the decoder's establishedTimings with its finished line, so the print order does
// not depend on the slot numbering. The table below takes its length from kEstablishedTimingCount:
// a row too many does not compile, while a row too few leaves a zeroed entry whose text is a null
// pointer.
struct EstablishedLine
{
    int index;
    const char *text;
};

// The EDID's bit order, except that 1152x870 (byte 37) precedes 1280x1024
// (byte 36 bit 0).
constexpr std::array<EstablishedLine, kEstablishedTimingCount> kEstablishedLines = {{
    {kEst720x400at70, "   720x400 @ 70 Hz"},
    {kEst720x400at88, "   720x400 @ 88 Hz"},
    {kEst640x480at60, "   640x480 @ 60 Hz"},
    {kEst640x480at67, "   640x480 @ 67 Hz"},
    {kEst640x480at72, "   640x480 @ 72 Hz"},
    {kEst640x480at75, "   640x480 @ 75 Hz"},
    {kEst800x600at56, "   800x600 @ 56 Hz"},
    {kEst800x600at60, "   800x600 @ 60 Hz"},
    {kEst800x600at72, "   800x600 @ 72 Hz"},
    {kEst800x600at75, "   800x600 @ 75 Hz"},
    {kEst832x624at75, "   832x624 @ 75 Hz"},
    {kEst1024x768at87i, "   1024x768 @ 87 Hz (I)"},
    {kEst1024x768at60, "   1024x768 @ 60 Hz"},
    {kEst1024x768at70, "   1024x768 @ 70 Hz"},
    {kEst1024x768at75, "   1024x768 @ 75 Hz"},
    {kEst1152x870at75, "   1152x870 @ 75 Hz"},
    {kEst1280x1024at75, "   1280x1024 @ 75 Hz"},
}};

void identification(TextBuilder &out, const CDecompile_EDID &d, bool masked)
{
    // The low byte counts ones and the high byte counts 256s: low 0x34 and high 0x12 give 0x1234,
    // printed as 1234 in hex and 4660 in decimal. The formats pad short codes with zeros to four
    // digits, so a decimal 52 prints as 0052.
    const unsigned int product = d.productCodeLow + 256u * d.productCodeHigh;
    out.line(" -- EDID DATA DUMP TEXT --");
    out.line(std::string("Manufacturer Code: ") + d.manufacturer);
    out.line(strprintf("Product Code (HEX): %2.2X%2.2X", d.productCodeHigh, d.productCodeLow));
    out.line(strprintf("Product Code (DEC): %4.4d", static_cast<int>(product)));
    out.line(strprintf("(Microsoft INF ID: %s%4.4X)", d.manufacturer, product));
    // The placeholders SN, WW and YY are explained by the legend that dump_edid_text appends under
    // the same condition, so a new placeholder needs an entry there as well. This branch writes
    // three lines where the other writes four.
    if (masked) {
        out.line("Serial Number (HEX): SN");
        out.line("Week of Manuf: WW");
        out.line("Year of Manuf: YY");
    } else {
        out.line(strprintf("Serial Number (DEC): %lu", static_cast<unsigned long>(d.serialNumber)));
        out.line(
            strprintf("Serial Number (HEX): %8.8X", static_cast<unsigned int>(d.serialNumber)));
        out.line(strprintf("Week of Manufacture: %i", d.week));
        out.line(strprintf("Year of Manufacture: %i", d.year));
    }
    out.blank();
    out.line(strprintf("EDID Version: %i", d.version));
    out.line(strprintf("EDID Revision: %i", d.revision));
    out.line(strprintf("Extension Flag: %i", d.extensionCount));
}

void videoInput(TextBuilder &out, const CDecompile_EDID &d)
{
    out.blank();
    out.line("Video:");
    out.line(std::string("   Input Signal: ") + (d.digitalInput ? "DIGITAL" : "ANALOG"));
    // Tested before the plain digital check, which would otherwise catch a 1.4 digital EDID and
    // give it the DFP line.
    if (d.isDigitalEdid14()) {
        // A positive depth is a bit count, zero means undefined and a negative value marks a
        // reserved code; a depth of 8 prints "8 Bits per Primary Color".
        if (d.colorBitDepth > 0)
            out.line(strprintf("   Color Bit Depth: %i Bits per Primary Color", d.colorBitDepth));
        else
            out.line(std::string("   Color Bit Depth: ")
                     + (d.colorBitDepth == 0 ? "Undefined" : "Reserved"));
        out.line(std::string("   Digital Interface: ") + digitalInterfaceText(d.digitalInterface));
        return;
    }
    if (d.digitalInput) {
        out.line(flagLine("   DFP Compatible: ", d.dfpCompatible));
        return;
    }
    out.line(flagLine("   Setup: ", d.setup));
    out.line(flagLine("   Sync on Green: ", d.syncOnGreen));
    out.line(flagLine("   Composite Sync: ", d.compositeSync));
    out.line(flagLine("   Separate Sync: ", d.separateSync));
    out.line(flagLine("   V Sync Serration: ", d.vsyncSerration));
    out.line(std::string("   V Signal Level: ") + kSignalLevels[d.signalLevel & 0x03]);
}

void sizeAndFeatures(TextBuilder &out, const CDecompile_EDID &d)
{
    out.blank();
    out.line(strprintf("Max Image Size H: %i cm", d.maxImageWidthCm));
    out.line(strprintf("Max Image Size V: %i cm", d.maxImageHeightCm));
    out.line(flagLine("DPMS Stand By: ", d.dpmsStandby));
    out.line(flagLine("DPMS Suspend: ", d.dpmsSuspend));
    out.line(flagLine("DPMS Active Off: ", d.dpmsActiveOff));
    out.line(flagLine("GTF Support: ", d.gtfSupported));
    out.line(flagLine("Standard Default Color Space: ", d.defaultColorSpaceSrgb));
    out.line(flagLine("Preferred Timing Mode: ", d.preferredTimingMode));
    // The same feature bits are read in two ways, as colour encodings for a digital 1.4 EDID and
    // as a display type otherwise, so just one of the two lines is printed.
    if (d.isDigitalEdid14())
        out.line(std::string("Supported Color Formats: ")
                 + colorFormatsText(d.colorEncodingFormats));
    else
        out.line(std::string("Display Type: ") + displayTypeText(d.displayType));
}

void colour(TextBuilder &out, const CDecompile_EDID &d)
{
    out.blank();
    out.line("Color:");
    out.line(strprintf("   Gamma: %4.2f", static_cast<double>(d.gamma)));
    const std::array<std::pair<const char *, float>, 8> points = {{
        {"   Red x: ", d.redX},
        {"   Red y: ", d.redY},
        {"   Green x: ", d.greenX},
        {"   Green y: ", d.greenY},
        {"   Blue x: ", d.blueX},
        {"   Blue y: ", d.blueY},
        {"   White x: ", d.whiteX},
        {"   White y: ", d.whiteY},
    }};
    for (const auto &[caption, value] : points)
        out.line(caption + strprintf("%4.3f", static_cast<double>(value)));
}

void establishedTimings(TextBuilder &out, const CDecompile_EDID &d)
{
    out.blank();
    out.line("Established Timings: ");
    for (const EstablishedLine &entry : kEstablishedLines) {
        if (d.establishedTimings[entry.index])
            out.line(entry.text);
    }
}

void standardTimings(TextBuilder &out, const CDecompile_EDID &d)
{
    // EDID 1.0 to 1.2 meant 1:1 by aspect code 0; later versions mean 16:10.
    const bool squareAspect = !d.aspectCodeZeroIs16to10();
    // Unused slots get a heading too, so the printed number matches the slot position. n starts at
    // 1 for the reader, and the array is indexed with n - 1.
    for (unsigned int n = 1; n <= CDecompile_EDID::kStandardTimingCount; ++n) {
        const EdidStandardTiming &t = d.standardTimings[n - 1];
        out.blank();
        out.line(strprintf("Standard Timing #%u:", n));
        if (!t.used) {
            out.line("   NOT USED");
            continue;
        }
        // The line counts below multiply before dividing: 1368 pixels at 16:9 give 12312 / 16 =
        // 769 lines with the fraction dropped, while dividing first would give 85 * 9 = 765.
        const unsigned int h = static_cast<unsigned int>(t.horizontalPixels);
        const char *ratio = "";
        unsigned int lines = 0;
        switch (t.aspect) {
        case kEdidAspect1to1:
            ratio = squareAspect ? "1:1" : "16:10";
            lines = squareAspect ? h : h * 10 / 16;
            break;
        case kEdidAspect4to3:
            ratio = "4:3";
            lines = h * 3 / 4;
            break;
        case kEdidAspect5to4:
            ratio = "5:4";
            lines = h * 4 / 5;
            break;
        default:
            ratio = "16:9";
            lines = h * 9 / 16;
            break;
        }
        out.line(strprintf("   Horizontal Active Pixels: %i", t.horizontalPixels));
        out.line(std::string("   Aspect Ratio: ") + ratio);
        out.line(strprintf("   (%i active lines)", static_cast<int>(lines)));
        out.line(strprintf("   Refresh Rate: %i Hz", t.refreshRate));
    }
}

void detailedTiming(TextBuilder &out, const EdidDescriptor &b)
{
    out.line(strprintf("   Pixel Clock: %4.2f MHz", static_cast<double>(b.pixelClockMHz)));
    out.line(strprintf("   Horizontal Active: %u pixels", b.horizontalActive));
    out.line(strprintf("   Horizontal Blanking: %u pixels", b.horizontalBlanking));
    out.line(strprintf("   Vertical Active: %u lines", b.verticalActive));
    out.line(strprintf("   Vertical Blanking: %u lines", b.verticalBlanking));

    // calc_vfreq needs the line rate from calc_hfreq, so the order is fixed. The first result is
    // in Hz and is divided by 1000 for kHz, the second is in tenths of a hertz: 67500 prints as
    // 67.50 kHz and 600 as 60.0 Hz.
    const unsigned int hz =
        CDecompile_EDID::calc_hfreq(b.horizontalActive, b.horizontalBlanking, b.pixelClockMHz);
    const unsigned int tenths =
        CDecompile_EDID::calc_vfreq(b.verticalActive, b.verticalBlanking, hz);
    out.line(strprintf("   (Horizontal Frequency: %4.2f kHz)",
                       static_cast<double>(static_cast<float>(hz) / 1000.0f)));
    out.line(strprintf("   (Vertical Frequency: %4.1f Hz)",
                       static_cast<double>(static_cast<float>(tenths) / 10.0f)));

    out.line(strprintf("   Horizontal Sync Offset: %u pixels", b.horizontalSyncOffset));
    out.line(strprintf("   Horizontal Sync Width: %u pixels", b.horizontalSyncWidth));
    out.line(strprintf("   Vertical Sync Offset: %u lines", b.verticalSyncOffset));
    out.line(strprintf("   Vertical Sync Width: %u lines", b.verticalSyncWidth));
    out.line(strprintf("   Horizontal Border: %u pixels", b.horizontalBorder));
    out.line(strprintf("   Vertical Border: %u lines", b.verticalBorder));
    out.line(strprintf("   Horizontal Image Size: %u mm", b.horizontalImageSizeMm));
    out.line(strprintf("   Vertical Image Size: %u mm", b.verticalImageSizeMm));
    out.line(flagLine("   Interlaced: ", b.interlaced));
    out.line(std::string("   Image: ") + stereoText(b.stereoMode));
    // Masked to two bits so that it fits the four-entry table and so that default in the switch
    // below means exactly type 3.
    const int syncType = b.syncType & 0x03;
    out.line(std::string("   Sync: ") + kSyncTypes[syncType]);
    // The two flag bits change meaning with the sync type. With both set, type 0 prints Sync on
    // RGB and Serrated H Sync, type 2 prints positive composite polarity and serration, and type 3
    // prints positive H and positive V polarity.
    switch (syncType) {
    case 0:
    case 1:
        out.line(b.syncFlagBit1 ? "   Sync on RGB" : "   Sync on Green");
        out.line(b.syncFlagBit2 ? "   Serrated H Sync" : "   No Serrated H Sync");
        break;
    case 2:
        out.line(b.syncFlagBit1 ? "   Positive Composite H Sync Polarity"
                                : "   Nagative Composite H Sync Polarity");
        out.line(b.syncFlagBit2 ? "   Serrated H Sync" : "   No Serrated H Sync");
        break;
    default:
        out.line(b.syncFlagBit1 ? "   Positive H Sync Polarity" : "   Negative H Sync Polarity");
        out.line(b.syncFlagBit2 ? "   Positive V Sync Polarity" : "   Negative V Sync Polarity");
        break;
    }
}

// Takes the decoder, not the block, because the limits are kept once per EDID; two range blocks
// would therefore print the same figures.
void rangeLimits(TextBuilder &out, const CDecompile_EDID &d)
{
    out.line(strprintf("   Minimum Vertical Rate: %u Hz", d.minVerticalRateHz));
    out.line(strprintf("   Maximum Vertical Rate: %u Hz", d.maxVerticalRateHz));
    out.line(strprintf("   Minimum Horizontal Rate: %u kHz", d.minHorizontalRateKHz));
    out.line(strprintf("   Maximum Horizontal Rate: %u kHz", d.maxHorizontalRateKHz));
    // Zero is the decoder's mark for an unspecified clock, so it must not be printed as 0 MHz.
    if (d.maxPixelClockMHz == 0)
        out.line("   Maximum Pixel Clock: Not Specified (FFh)");
    else
        out.line(strprintf("   Maximum Pixel Clock: %u MHz",
                           static_cast<unsigned int>(d.maxPixelClockMHz)));
    const unsigned char *g = d.secondaryTiming;
    out.line(strprintf("   GTF Data: %.2x %.2x %.2x %.2x %.2x %.2x %.2x %.2x", g[0], g[1], g[2],
                       g[3], g[4], g[5], g[6], g[7]));
}

void descriptorBlocks(TextBuilder &out, const CDecompile_EDID &d, bool masked)
{
    // Just the first detailed timing can get the preferred mark. The flag is set on that block
    // even when preferredTimingMode is off, which changes nothing because the heading tests both.
    bool preferredMarked = false;
    // Clamped to the array size so that a larger count cannot read past descriptors; a count of
    // zero or less prints no blocks.
    const int count = d.descriptorCount < CDecompile_EDID::kMaxDescriptors
        ? d.descriptorCount
        : CDecompile_EDID::kMaxDescriptors;
    for (int i = 0; i < count; ++i) {
        const EdidDescriptor &b = d.descriptors[i];
        const unsigned int n = static_cast<unsigned int>(i) + 1;
        out.blank();
        switch (b.type) {
        // The braces confine header to this case; without them the jumps to later cases would
        // cross its initialisation and not compile.
        case kEdidDescriptorDetailedTiming: {
            std::string header = strprintf("Detailed Timing (block #%u):", n);
            if (d.preferredTimingMode && !preferredMarked)
                header += "  ---Preferred Timing Mode---";
            preferredMarked = true;
            out.line(header);
            detailedTiming(out, b);
            break;
        }
        case kEdidDescriptorSerialNumber:
            out.line(masked ? strprintf("Monitor Serial Number (block #%u): S2", n)
                            : strprintf("Monitor Serial Number (block #%u): %s", n,
                                        printableText(b.text).c_str()));
            break;
        case kEdidDescriptorAsciiText:
            out.line(strprintf("ASCII String (block #%u): %s", n, printableText(b.text).c_str()));
            break;
        case kEdidDescriptorRangeLimits:
            out.line(strprintf("Monitor Range Limits (block #%u):", n));
            rangeLimits(out, d);
            break;
        case kEdidDescriptorMonitorName:
            out.line(strprintf("Monitor Name (block #%u): %s", n, printableText(b.text).c_str()));
            break;
        case kEdidDescriptorColorPoint:
            out.line(strprintf("Unable to decode additional color points (block #%u)", n));
            break;
        case kEdidDescriptorStandardTimings:
            out.line(strprintf("Unable to decode additional standard timings (block #%u)", n));
            break;
        default:
            out.line(strprintf("Unsupported Data Type Flag (block #%u)", n));
            break;
        }
    }
}

} // namespace

std::string dump_edid_text(const CDecompile_EDID &decoder, int mask)
{
    const bool masked = mask != 0;
    TextBuilder out;
    identification(out, decoder, masked);
    videoInput(out, decoder);
    sizeAndFeatures(out, decoder);
    colour(out, decoder);
    establishedTimings(out, decoder);
    standardTimings(out, decoder);
    descriptorBlocks(out, decoder, masked);
    out.blank();
    out.line("Full serial number: " + printableText(decoder.serialNumberText));
    out.line("Full model name: " + printableText(decoder.modelNameText));
    if (masked) {
        out.blank();
        out.line("SN: Serial number");
        out.line("WW: Week of Manufacture");
        out.line("YY: Year of Manufacture");
        out.line("S2: ASCII Serial Number");
    }
    return out.take();
}
