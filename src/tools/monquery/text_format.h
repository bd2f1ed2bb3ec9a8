#pragma once

// printf-style formatting into a std::string, for the tool's fixed output
// formats (the format is always a literal of ours, never outside text), and
// device text made fit for a terminal.

#include <string>
#include <string_view>

[[nodiscard]] std::string strprintf(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Text a device sent (a name, a serial number, an asset string, EDID text),
// read as Latin-1, with every control character (C0 but tab, DEL, C1)
// replaced by "?": what a monitor says cannot retitle or clear the terminal.
[[nodiscard]] std::string printableText(std::string_view deviceText);
