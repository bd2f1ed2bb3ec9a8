/*
 * Turns a 32-bit vendor/product code into a display type and looks up further facts about it, all
 * from constant tables. USB models have one row each, because each carries its own screen size,
 * while the other tables store runs of consecutive codes. The accessors hand out views of these
 * tables, findCodeRun searches a run table, and the global function at the end picks the USB rows
 * or the EDID runs by the upper half of the code. Compile-time counts guard the tables, so an edit
 * that changes a total stops the build until the expected number is changed too.
 */
#include "display/display_types.h"

#include "display/ddc/kyv_usb_products.h"

#include <algorithm>
#include <array>

namespace lumenvale {
namespace {

// USB models. The first 41 are the product ids the USB link searches (same
// order); the last two are announced models the link does not look for.
constexpr auto kUsbModels = std::to_array<UsbModel>({
    // Sefna series, 24-inch class.
    {0x2401, 7, 52, 32},
    {0x2402, 7, 52, 32},
    {0x2403, 7, 53, 30},
    {0x2404, 7, 43, 32},
    {0x2405, 7, 60, 34},
    {0x2406, 7, 64, 40},
    // Dastel series.
    {0x2601, 8, 60, 34},
    {0x2602, 8, 60, 34},
    {0x2603, 8, 64, 40},
    {0x2604, 9, 60, 34},
    {0x2605, 9, 60, 34},
    {0x2606, 9, 64, 40},
    {0x2607, 9, 70, 37},
    {0x2608, 9, 71, 40},
    {0x2609, 10, 60, 34},
    {0x260A, 10, 64, 40},
    {0x260B, 10, 71, 40},
    {0x260C, 11, 71, 40},
    {0x260D, 11, 80, 33},
    {0x260E, 14, 60, 34},
    {0x260F, 14, 64, 40},
    {0x2610, 14, 71, 40},
    {0x2611, 15, 60, 34},
    {0x2612, 15, 64, 40},
    {0x2613, 18, 70, 37},
    {0x2614, 16, 60, 34},
    {0x2615, 16, 64, 40},
    {0x2616, 16, 70, 37},
    {0x2617, 16, 71, 40},
    {0x2618, 16, 81, 45},
    {0x2619, 16, 95, 53},
    {0x261A, 18, 60, 34},
    {0x261B, 18, 64, 40},
    {0x261C, 18, 70, 37},
    {0x261D, 18, 71, 40},
    {0x261E, 18, 81, 45},
    {0x261F, 18, 95, 53},
    {0x2620, 18, 121, 68},
    {0x2621, 18, 142, 80},
    {0x2622, 18, 165, 93},
    {0x2623, 18, 216, 121},
    // Not searched by the USB link.
    {0x2407, 7, 60, 34},
    {0x2408, 7, 0, 0},
});

// Puts the manufacturer code into the upper half of both ends, so edid(0x1901, 0x1904, 1) covers
// 0x362F1901 to 0x362F1904. Both ends are inclusive; a single model repeats its code.
constexpr CodeRun edid(std::uint16_t first, std::uint16_t last, int value)
{
    return {kyvEdidCode(first), kyvEdidCode(last), value};
}

constexpr CodeRun usb(std::uint16_t first, std::uint16_t last, int value)
{
    return {kyvUsbCode(first), kyvUsbCode(last), value};
}

// Codes in the gaps between runs have no type: 0x230E gives 4, but 0x230F lies before the next run
// at 0x2311 and gives 0.
constexpr auto kEdidDisplayTypes = std::to_array<CodeRun>({
    edid(0x1901, 0x1904, 1), // Kalvo
    edid(0x2101, 0x2101, 2), // Pemra
    edid(0x2201, 0x2201, 3), // Tursk
    edid(0x2301, 0x230E, 4), // Vindel series
    edid(0x2311, 0x231A, 5), // Vindel series with auto luminance
    edid(0x2321, 0x2324, 6), // its second generation
    edid(0x2410, 0x242C, 7), // Sefna series with a USB link
    edid(0x2430, 0x244C, 7), // Sefna series without one
    edid(0x2701, 0x270E, 8), // Dastel series from here on
    edid(0x2751, 0x2760, 9),  edid(0x2771, 0x277A, 10), edid(0x2781, 0x2784, 11),
    edid(0x2801, 0x2809, 14), edid(0x2811, 0x2824, 15), edid(0x2901, 0x292C, 16),
    edid(0x1A00, 0x1A27, 17), // Dravik Gelvar series
    edid(0x1B00, 0x1B25, 17), edid(0x3201, 0x3260, 18), edid(0x3301, 0x331C, 18),
});

// 1 wide-gamut CCFL, 2 wide-gamut RGB LED, 3 standard-gamut white LED, 4 the
// further wide-gamut panels.
constexpr auto kColourGamut = std::to_array<CodeRun>({
    edid(0x1901, 0x1904, 1), edid(0x2101, 0x2101, 1), edid(0x2301, 0x230E, 1),
    edid(0x2311, 0x2318, 1), edid(0x2201, 0x2201, 2), edid(0x2319, 0x231A, 3),
    edid(0x2321, 0x2324, 3), edid(0x2410, 0x242C, 3), edid(0x2430, 0x244C, 3),
    usb(0x2401, 0x2408, 3),  edid(0x2701, 0x270E, 3), usb(0x2601, 0x2603, 3),
    edid(0x2771, 0x277A, 3), usb(0x2609, 0x260B, 3),  edid(0x2801, 0x2809, 3),
    usb(0x260E, 0x2610, 3),  edid(0x2901, 0x292C, 3), usb(0x2614, 0x2619, 3),
    edid(0x1A00, 0x1A27, 3), edid(0x1B00, 0x1B25, 3), usb(0x261A, 0x2623, 3),
    edid(0x2751, 0x2760, 4), usb(0x2604, 0x2608, 4),  edid(0x2781, 0x2784, 4),
    usb(0x260C, 0x260D, 4),  edid(0x2811, 0x2824, 4), usb(0x2611, 0x2612, 4),
});

// The value is 1 throughout, so being listed is the whole answer. The USB run starts at 0x2602 and
// leaves out 0x2601.
constexpr auto kSrgbPreset = std::to_array<CodeRun>({
    usb(0x2602, 0x2623, 1),
    edid(0x2101, 0x2101, 1),
    edid(0x2701, 0x270E, 1),
    edid(0x2751, 0x2760, 1),
    edid(0x2771, 0x277A, 1),
    edid(0x2781, 0x2784, 1),
    edid(0x2801, 0x2809, 1),
    edid(0x2811, 0x2824, 1),
    edid(0x2901, 0x292C, 1),
    edid(0x3201, 0x3260, 1),
    edid(0x3301, 0x331C, 1),
});

// Repeats the second type-7 run of the display type table. Change the two together: the count
// check below sees only the length of this run, not where it lies.
constexpr auto kNoUsbLink = std::to_array<CodeRun>({
    edid(0x2430, 0x244C, 1),
});

// A negative value counts runs of every value, and an upperHalf of 0 counts both USB and EDID
// codes.
template<std::size_t N>
constexpr int countCodes(const std::array<CodeRun, N> &runs, int value = -1,
                         std::uint32_t upperHalf = 0)
{
    int n = 0;
    for (const CodeRun &run : runs) {
        // Both ends belong to the run, hence the + 1: 0x2410 to 0x242C is 0x1C + 1 = 29 codes.
        if ((value < 0 || run.value == value) && (upperHalf == 0 || run.first >> 16 == upperHalf))
            n += static_cast<int>(run.last - run.first + 1);
    }
    return n;
}

// Compares by position, so the searched ids must stay at the front of kUsbModels in the link's
// order. Rows after them are not examined, which is why the last one may have no size.
constexpr bool everySearchedIdHasTypeAndSize()
{
    for (std::size_t i = 0; i < kKyvUsbProductIds.size(); ++i) {
        const UsbModel &model = kUsbModels[i];
        if (model.productId != kKyvUsbProductIds[i] || model.displayType == 0 || model.widthCm == 0
            || model.heightCm == 0)
            return false;
    }
    return true;
}

// An EDID run counts with its length, a USB row as one. Type 7 has two runs of 29 codes and 8 USB
// rows, 66 in all.
constexpr int countType(int type)
{
    int n = countCodes(kEdidDisplayTypes, type);
    for (const UsbModel &model : kUsbModels)
        n += model.displayType == type ? 1 : 0;
    return n;
}

// Codes per display type 0..18 of the maker's list.
constexpr std::array<int, 19> kCodesPerType = {0,  4, 1, 1, 14, 10, 4,  66, 17, 21,
                                               13, 6, 0, 0, 12, 22, 50, 78, 135};

// Starts at 1 because 0 means "not supported". Types 12 and 13 are checked as well: a code given
// either type makes the count differ from 0 and fails the build.
constexpr bool typeCountsMatch()
{
    for (int type = 1; type < static_cast<int>(kCodesPerType.size()); ++type) {
        if (countType(type) != kCodesPerType[static_cast<std::size_t>(type)])
            return false;
    }
    return true;
}

constexpr int countUsbSizes()
{
    int n = 0;
    for (const UsbModel &model : kUsbModels)
        n += model.widthCm != 0 ? 1 : 0;
    return n;
}

static_assert(everySearchedIdHasTypeAndSize());
// The 411 EDID codes and 43 USB rows make 454, the same total as kCodesPerType adds up to.
static_assert(countCodes(kEdidDisplayTypes) + kUsbModels.size() == 454);
static_assert(countCodes(kEdidDisplayTypes) == 411);
// One of the 43 USB rows has no size, which leaves 42.
static_assert(countUsbSizes() == 42);
static_assert(typeCountsMatch());
static_assert(countCodes(kColourGamut) == 329);
static_assert(countCodes(kColourGamut, 1) == 27 && countCodes(kColourGamut, 2) == 1
              && countCodes(kColourGamut, 3) == 252 && countCodes(kColourGamut, 4) == 49);
static_assert(countCodes(kSrgbPreset, -1, kKyvUsbVendorId) == 34
              && countCodes(kSrgbPreset, -1, kKyvEdidManufacturer) == 242);
static_assert(countCodes(kNoUsbLink) == 29);

} // namespace

// The arrays behind this and the following accessors have static storage, so the spans stay valid
// for the whole run of the program.
std::span<const UsbModel> usbModels()
{
    return kUsbModels;
}

std::span<const CodeRun> edidDisplayTypeRuns()
{
    return kEdidDisplayTypes;
}

std::span<const CodeRun> colourGamutRuns()
{
    return kColourGamut;
}

std::span<const CodeRun> srgbPresetRuns()
{
    return kSrgbPreset;
}

std::span<const CodeRun> noUsbLinkRuns()
{
    return kNoUsbLink;
}

// Scans from the front and takes the first run that holds the code, so the runs need not be
// sorted. On a miss value is left untouched; a caller must test the result or preset the variable.
bool findCodeRun(std::span<const CodeRun> runs, unsigned long code, int *value)
{
    const auto hit = std::find_if(runs.begin(), runs.end(), [code](const CodeRun &run) {
        return code >= run.first && code <= run.last;
    });
    if (hit == runs.end())
        return false;
    if (value)
        *value = hit->value;
    return true;
}

} // namespace lumenvale

int GetDisplayTypeFromVendorProductDigit(unsigned long vendorProductCode)
{
    using namespace lumenvale;
    // A USB code is settled by the USB rows alone; one that matches no row returns 0 without a
    // look at the EDID runs.
    if (vendorProductCode >> 16 == kKyvUsbVendorId) {
        for (const UsbModel &model : usbModels()) {
            if (kyvUsbCode(model.productId) == vendorProductCode)
                return model.displayType;
        }
        return 0;
    }
    // For example, 0x362F2305 is not a USB code, falls into the run 0x2301 to 0x230E and gives
    // type 4.
    int type = 0;
    return findCodeRun(edidDisplayTypeRuns(), vendorProductCode, &type) ? type : 0;
}
