#pragma once

// printf-style formatting into a std::string, for the tool's fixed output
// formats. The format is always a literal of ours, never outside text.

#include <string>

[[nodiscard]] std::string strprintf(const char *format, ...) __attribute__((format(printf, 1, 2)));
