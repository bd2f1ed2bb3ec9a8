// Feeds arbitrary text to the capability-string parser and walks every list it hands out.

#include "display/ddc/parse_capability_string.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    CParseCapabilityString parser;
    const int result = parser.ParseString(text.c_str());
    if ((result == kCapsParseOk) != (parser.ParsedOK() == 1))
        __builtin_trap();

    const int *codes = nullptr;
    const int count = parser.GetArrayOfVCPsFound(&codes);
    if (count > CParseCapabilityString::kMaxListEntries)
        __builtin_trap();
    volatile int sink = 0;
    for (int i = 0; i < count; ++i)
        sink = sink + parser.IsVCPSupported(codes[i]);
    const int *enumerated = nullptr;
    const int enumeratedCount = parser.GetArrayOfEnumeratedVCPsFound(&enumerated);
    for (int i = 0; i < enumeratedCount; ++i) {
        const int *values = nullptr;
        const int n = parser.GetArrrayOfEnumeratedVCPValues(enumerated[i], &values);
        if (n > CParseCapabilityString::kMaxValuesPerRow)
            __builtin_trap();
        for (int v = 0; v < n; ++v)
            sink = sink + values[v];
    }
    const int *commands = nullptr;
    const int commandCount = parser.GetArrayOfEnumeratedCommandsFound(&commands);
    for (int i = 0; i < commandCount; ++i) {
        const int *values = nullptr;
        const int n = parser.GetArrrayOfEnumeratedVCPsForCommandFound(commands[i], &values);
        for (int v = 0; v < n; ++v)
            sink = sink + values[v];
    }
    for (const char *field : {parser.typeText(), parser.mccsVersion(), parser.mpuVersion()}) {
        if (std::strlen(field) > CParseCapabilityString::kMaxTextLength)
            __builtin_trap();
    }

    // The building blocks on the raw text, embedded zero bytes included.
    std::vector<int> listed;
    std::vector<int> withValues;
    CParseCapabilityString::search_vcps(text, &listed, &withValues);
    // A value scan per code is a walk of the whole text; a few codes are enough.
    for (std::size_t i = 0; i < withValues.size() && i < 16; ++i)
        sink = sink + CParseCapabilityString::search_enum_vcps(text, withValues[i], nullptr);
    (void)sink;
    return 0;
}
