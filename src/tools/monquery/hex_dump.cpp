#include "tools/monquery/hex_dump.h"

#include "tools/monquery/text_format.h"

#include <ostream>
#include <string>

namespace {
constexpr int kBytesPerRow = 16;

// "%" and "\" are left out of the text column as well, so a row can be fed
// to anything that interprets them without surprises.
bool showsAsText(unsigned char byte)
{
    return byte >= 0x20 && byte <= 0x7E && byte != '%' && byte != '\\';
}
} // namespace

void dumphex_normal(std::ostream &out, const char *title, const unsigned char *data, int length)
{
    out << title << ":\n";
    if (length <= 0 || data == nullptr)
        return;
    for (int rowStart = 0; rowStart < length; rowStart += kBytesPerRow) {
        std::string row;
        if (length > kBytesPerRow)
            row += strprintf("%04x: ", static_cast<unsigned int>(rowStart));
        for (int i = rowStart; i < rowStart + kBytesPerRow; ++i)
            row += i < length ? strprintf("%02x ", data[i]) : std::string("   ");
        row += "| ";
        for (int i = rowStart; i < rowStart + kBytesPerRow; ++i) {
            if (i >= length)
                row += ' ';
            else
                row += showsAsText(data[i]) ? static_cast<char>(data[i]) : '.';
        }
        row += '\n';
        out << row;
    }
}
