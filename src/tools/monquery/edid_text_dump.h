#pragma once

// The tool's plain-text report of a decoded EDID: identification, basic
// parameters, colour, timings and descriptors, one item per CR LF line.

#include <string>

class CDecompile_EDID;

// Full text with mask 0; any other mask replaces the identifying values
// with placeholders and appends their legend. Call only after the decoder
// accepted the EDID. The text grows as needed, so no EDID can overrun it.
[[nodiscard]] std::string dump_edid_text(const CDecompile_EDID &decoder, int mask);
