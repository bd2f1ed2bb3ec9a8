/*
 * Formats text in two passes, one to measure and one to write, and masks control bytes in device
 * text one byte at a time.
 */
#include "tools/monquery/text_format.h"

#include <cstdarg>
#include <cstdio>

std::string strprintf(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // vsnprintf uses up the list it is given, so the measuring pass takes a copy and args stays
    // fresh for the writing pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        // C++17 strings keep room for the terminator past size().
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    return text;
}

std::string printableText(std::string_view deviceText)
{
    std::string text(deviceText);
    for (char &c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t') || (byte >= 0x7F && byte <= 0x9F))
            c = '?';
    }
    return text;
}
