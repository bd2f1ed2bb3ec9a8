#pragma once

// Titled hex dump of a byte array: sixteen bytes a row, offsets when the
// data spans more than one row, and a text column of the printable bytes.

#include <iosfwd>

void dumphex_normal(std::ostream &out, const char *title, const unsigned char *data, int length);
