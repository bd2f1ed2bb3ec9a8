/*
 * Stores the contents of two profile tags, a table of channel entries and a fixed record of eight
 * numbers, and converts them to and from their big-endian form through a CIccIO. Each Write puts
 * out the type signature and the reserved word before the contents, and the matching Read expects
 * the same layout. Values are held in host order in memory, and the swapping is left to the IO's
 * 16- and 32-bit calls. A Read that fails leaves the tag as it was.
 */
#include "measure/profile/icc_tags.h"

#include <cstdio>
#include <cstring>

namespace {

// The one table type handled here: SetVCGT sets it, and GetVCGT, Write and Read fail on any other.
constexpr uint32_t kVcgtTableType = 0;
// Signature, reserved word, table type and the three counts.
constexpr uint64_t kVcgtHeaderSize = 18;

void appendLine(std::string &text, const char *name, unsigned value)
{
    // snprintf cuts a longer line to 63 characters and still ends it with a NUL.
    char line[64];
    std::snprintf(line, sizeof line, "%s = %u\r\n", name, value);
    text += line;
}

} // namespace

icValidateStatus CIccTag::Validate(std::string &report) const
{
    // A non-zero reserved word is only a warning, and the text is added to whatever the report
    // already holds.
    if (m_nReserved == 0)
        return icValidateOK;
    report += GetClassName();
    report += " - Reserved Value must be zero.\r\n";
    return icValidateWarning;
}

std::unique_ptr<CIccTag> CIccTagvcgt::NewCopy() const
{
    return std::make_unique<CIccTagvcgt>(*this);
}

void CIccTagvcgt::SetVCGT(const icvcgtstruct &contents)
{
    m_channels = contents.channels;
    m_entryCount = contents.entryCount;
    m_entrySize = contents.entrySize;
    // The cast comes first so that the product is formed in size_t, not int. Three channels of 256
    // two-byte entries give 1536 bytes, which the caller's table must hold, with two-byte entries
    // in host order.
    const size_t bytes = size_t(m_channels) * m_entryCount * m_entrySize;
    m_table.clear();
    // Without a source table the entries become zeros, so the table's size still agrees with the
    // counts.
    if (bytes > 0 && contents.table != nullptr)
        m_table.assign(contents.table, contents.table + bytes);
    else
        m_table.assign(bytes, 0);
    m_tagType = kVcgtTableType;
}

bool CIccTagvcgt::GetVCGT(icvcgtstruct *contents) const
{
    if (m_tagType != kVcgtTableType || contents == nullptr)
        return false;
    // The caller's buffer must have room for the whole table. With a null table pointer only the
    // type and counts are filled in, so a first call can find the size to allocate for a second.
    if (contents->table != nullptr && !m_table.empty())
        std::memcpy(contents->table, m_table.data(), m_table.size());
    contents->tagType = m_tagType;
    contents->channels = m_channels;
    contents->entryCount = m_entryCount;
    contents->entrySize = m_entrySize;
    return true;
}

bool CIccTagvcgt::Write(CIccIO *io)
{
    // Checked before the first byte goes out, so an unsupported entry size leaves the output
    // untouched.
    if (io == nullptr || m_tagType != kVcgtTableType || (m_entrySize != 1 && m_entrySize != 2))
        return false;
    const uint32_t words[] = {GetType(), m_nReserved, m_tagType};
    const uint16_t counts[] = {m_channels, m_entryCount, m_entrySize};
    if (io->Write32(words, 3) != 3 || io->Write16(counts, 3) != 3)
        return false;
    // With no channels or no entries the 18-byte header is the whole tag.
    if (m_table.empty())
        return true;
    if (m_entrySize == 1)
        return io->Write8(m_table.data(), int(m_table.size())) == int(m_table.size());
    const size_t entries = m_table.size() / 2;
    // The table is a byte array, so two-byte entries are copied into real 16-bit values, which
    // Write16 can then swap to big-endian.
    std::vector<uint16_t> values(entries);
    std::memcpy(values.data(), m_table.data(), entries * 2);
    return io->Write16(values.data(), int(entries)) == int(entries);
}

bool CIccTagvcgt::Read(uint32_t size, CIccIO *io)
{
    if (io == nullptr)
        return false;
    uint32_t words[3] = {};
    uint16_t counts[3] = {};
    if (io->Read32(words, 3) != 3 || words[2] != kVcgtTableType || io->Read16(counts, 3) != 3)
        return false;
    const uint16_t channels = counts[0];
    const uint16_t entryCount = counts[1];
    const uint16_t entrySize = counts[2];
    if (entrySize != 1 && entrySize != 2)
        return false;
    // Counted in 64 bits: two 16-bit counts and a size overflow 32.
    const uint64_t tableBytes = uint64_t(channels) * entryCount * entrySize;
    // The declared size must cover header and table, 18 + 1536 = 1554 bytes for three channels of
    // 256 two-byte entries; a larger size is accepted and the rest is not read.
    if (uint64_t(size) < kVcgtHeaderSize + tableBytes)
        return false;
    // The position is now just behind the header, so this compares the table with the bytes that
    // really remain. It has to come before the allocation, as the counts alone could ask for
    // gigabytes, and it keeps tableBytes within int for the casts below.
    const int position = io->Tell();
    if (position < 0 || uint64_t(io->GetLength() - position) < tableBytes)
        return false;

    // No channels or no entries: a header alone, and no table whose empty
    // storage a copy could be handed.
    std::vector<uint8_t> table(tableBytes);
    if (tableBytes > 0 && entrySize == 1) {
        if (io->Read8(table.data(), int(tableBytes)) != int(tableBytes))
            return false;
    } else if (tableBytes > 0) {
        const int entries = int(tableBytes / 2);
        std::vector<uint16_t> values(entries);
        if (io->Read16(values.data(), entries) != entries)
            return false;
        std::memcpy(table.data(), values.data(), tableBytes);
    }
    // Members change only from here on, after every read has succeeded.
    m_nReserved = words[1];
    m_tagType = words[2];
    m_channels = channels;
    m_entryCount = entryCount;
    m_entrySize = entrySize;
    m_table = std::move(table);
    return true;
}

void CIccTagvcgt::Describe(std::string &description)
{
    description += "vcgt:";
    appendLine(description, "tagType", m_tagType);
    appendLine(description, "channels", m_channels);
    appendLine(description, "entryCount", m_entryCount);
    appendLine(description, "entrySize", m_entrySize);
}

// The base is default-constructed and only the contents are copied, so a reserved word taken in by
// Read does not pass to a copy, including one made by NewCopy.
CIccTagmmod::CIccTagmmod(const CIccTagmmod &other)
    : CIccTag()
    , m_contents(other.m_contents)
{ }

CIccTagmmod &CIccTagmmod::operator=(const CIccTagmmod &other)
{
    // The target keeps its own reserved word.
    m_contents = other.m_contents;
    return *this;
}

std::unique_ptr<CIccTag> CIccTagmmod::NewCopy() const
{
    return std::make_unique<CIccTagmmod>(*this);
}

bool CIccTagmmod::Getmmod(icmmodstruct *contents) const
{
    if (contents == nullptr)
        return false;
    *contents = m_contents;
    return true;
}

bool CIccTagmmod::Write(CIccIO *io)
{
    if (io == nullptr)
        return false;
    // Ten words, 40 bytes in all; their order must stay in step with the indices used in Read.
    const uint32_t words[] = {GetType(),
                              m_nReserved,
                              m_contents.manufacturer,
                              m_contents.model,
                              m_contents.serialNumber,
                              m_contents.manufactureDate,
                              m_contents.reserved1,
                              m_contents.reserved2,
                              m_contents.reserved3,
                              m_contents.reserved4};
    return io->Write32(words, 10) == 10;
}

bool CIccTagmmod::Read(uint32_t, CIccIO *io)
{
    if (io == nullptr)
        return false;
    uint32_t words[10] = {};
    if (io->Read32(words, 10) != 10)
        return false;
    m_nReserved = words[1];
    // Filled by position: words[2] to words[9] go into the struct's fields in the order they are
    // declared, so reordering those fields would silently mix up the values.
    m_contents = {words[2], words[3], words[4], words[5], words[6], words[7], words[8], words[9]};
    return true;
}

void CIccTagmmod::Describe(std::string &description)
{
    description += "mmod:";
    appendLine(description, "model", m_contents.model);
    appendLine(description, "serialNumber", m_contents.serialNumber);
    appendLine(description, "manufactureDate", m_contents.manufactureDate);
    appendLine(description, "reserved1", m_contents.reserved1);
    appendLine(description, "reserved2", m_contents.reserved2);
    appendLine(description, "reserved3", m_contents.reserved3);
    appendLine(description, "reserved4", m_contents.reserved4);
}
