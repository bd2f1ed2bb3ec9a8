/*
 * Turns a monitor's capability string, a run of named bracket groups, into lists and fields that
 * the getters then answer from. ParseString clears the object, cuts each group out with FindToken
 * and passes the VCP and command groups to scanList, which runs walkList over them. A code with a
 * value list gets a row of values at the same index, which rowOf looks up. Array getters hand out
 * pointers into these lists, so a new ParseString or Clear makes those pointers invalid.
 */
#include "display/ddc/parse_capability_string.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

// Each group token ends with its opening bracket, so the text after a match starts at depth 0 for
// findMatchingBracket. The bracket also keeps "vcp(" from matching "vcp_p02(".
constexpr std::string_view kTypeToken = "type(";
constexpr std::string_view kVcpToken = "vcp(";
constexpr std::string_view kMccsVersionToken = "mccs_ver(";
constexpr std::string_view kMpuVersionToken = "mpu_ver(";
constexpr std::string_view kColorTemperatureOffsetToken = "c_tmp_ofst(";
constexpr std::string_view kCommandsToken = "cmds_c2(";
constexpr std::string_view kAssetMemoryToken = "asset_eep(";
constexpr std::string_view kGammaTableToken = "gamma_table(";
constexpr std::string_view kPageWord = "page";

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads a hexadecimal number the way "%X" does: leading white space, an optional 0x, then digits.
// Values past INT_MAX saturate instead of wrapping. Returns false when no digit was found.
bool readHex(std::string_view text, std::size_t *pos, int *value)
{
    std::size_t p = *pos;
    while (p < text.size() && isSpace(text[p]))
        ++p;
    // The prefix is skipped only when a hex digit follows; "0x" alone reads as 0 and leaves the
    // position on the x.
    if (p + 2 < text.size() && text[p] == '0' && (text[p + 1] == 'x' || text[p + 1] == 'X')
        && hexDigit(text[p + 2]) >= 0)
        p += 2;
    long long v = 0;
    const std::size_t first = p;
    while (p < text.size() && hexDigit(text[p]) >= 0) {
        v = std::min<long long>(v * 16 + hexDigit(text[p]), INT_MAX);
        ++p;
    }
    // On failure neither *pos nor *value is touched, so ParseString keeps the zero set by Clear.
    if (p == first)
        return false;
    *value = static_cast<int>(v);
    *pos = p;
    return true;
}

// Reads a page number the way "%i" does: leading white space, an optional sign, then decimal,
// 0x hexadecimal or 0 octal.
bool readPageNumber(std::string_view text, std::size_t *pos, int *value)
{
    std::size_t p = *pos;
    while (p < text.size() && isSpace(text[p]))
        ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        negative = text[p] == '-';
        ++p;
    }
    int base = 10;
    // "page10(" gives 10, "page0x10(" gives 16 and "page010(" gives 8. The leading 0 of an octal
    // number is read as a digit, so a plain "0" still counts as a number.
    if (p + 1 < text.size() && text[p] == '0' && (text[p + 1] == 'x' || text[p + 1] == 'X')
        && p + 2 < text.size() && hexDigit(text[p + 2]) >= 0) {
        base = 16;
        p += 2;
    } else if (p < text.size() && text[p] == '0') {
        base = 8;
    }
    long long v = 0;
    const std::size_t first = p;
    while (p < text.size()) {
        const int digit = hexDigit(text[p]);
        if (digit < 0 || digit >= base)
            break;
        v = std::min<long long>(v * base + digit, INT_MAX);
        ++p;
    }
    if (p == first)
        return false;
    *value = static_cast<int>(negative ? -v : v);
    *pos = p;
    return true;
}

std::string boundedText(const std::string &content)
{
    return content.substr(0, CParseCapabilityString::kMaxTextLength);
}

// One walk over a VCP or command list. Both scans share it so that they agree on structure:
// onCode(code) for every code outside a value list, onEnumerated(code) when a value list opens,
// onValue(owner, value) for every value inside one.
template<typename OnCode, typename OnEnumerated, typename OnValue>
void walkList(std::string_view list, OnCode onCode, OnEnumerated onEnumerated, OnValue onValue)
{
    int page = 0;
    // -1 means that no code can own a value list: at the start, and again after a value list
    // closes.
    int lastCode = -1;
    bool inValueList = false;
    int valueListDepth = 0; // brackets nested inside a value list (malformed input)
    std::size_t i = 0;
    // For "02 14(05 08) page1(10)" the walk reports code 2, code 20, then 20 as enumerated with
    // values 5 and 8, and last code 1 * 256 + 16 = 272.
    while (i < list.size()) {
        const char c = list[i];
        if (c == ' ') {
            ++i;
            continue;
        }
        // This test must come before the hex digits: the a and e of "page" are hex digits, and
        // "page1" would otherwise yield the codes 0x0A and 0xE1.
        if (list.substr(i, kPageWord.size()) == kPageWord) {
            std::size_t p = i + kPageWord.size();
            int number = 0;
            if (readPageNumber(list, &p, &number) && p < list.size() && list[p] == '(') {
                // The bracket is consumed here, so it does not open a value list for the code
                // before the page group.
                ++p;
                if (number < 0 || number > CParseCapabilityString::kMaxPage) {
                    // No valid code lives on such a page; step over its whole group.
                    const int close = CParseCapabilityString::findMatchingBracket(list.substr(p));
                    // Without a matching bracket the group has no known end, so the rest of the
                    // list is dropped.
                    if (close < 0)
                        return;
                    i = p + static_cast<std::size_t>(close) + 1;
                    continue;
                }
                // The digits actually read decide where the list goes on: "page10(" is as
                // valid as "page2(".
                page = number;
                i = p;
                continue;
            }
            i += kPageWord.size();
            continue;
        }
        if (c == '(') {
            if (inValueList) {
                ++valueListDepth;
            } else if (lastCode >= 0) {
                // Blanks between a code and its bracket are allowed, since lastCode survives them.
                // An empty list such as "14()" still reports the code as enumerated.
                inValueList = true;
                onEnumerated(lastCode);
            }
            ++i;
            continue;
        }
        if (c == ')') {
            if (inValueList) {
                // Only a bracket at depth 0 ends the list: in "14(05(01) 08)" code 20 gets 5 and
                // 8, while 1 is passed over.
                if (valueListDepth > 0) {
                    --valueListDepth;
                } else {
                    inValueList = false;
                    // A value list belongs to one code only.
                    lastCode = -1;
                }
            }
            // Otherwise it closes a page group; the page stays in force all the same.
            ++i;
            continue;
        }
        const int high = hexDigit(c);
        if (high >= 0) {
            int value = high;
            std::size_t used = 1;
            // An entry takes at most two digits, so blanks are optional: "0205" gives 2 and 5, and
            // "123" gives 0x12 and 3.
            if (i + 1 < list.size() && hexDigit(list[i + 1]) >= 0) {
                value = value * 16 + hexDigit(list[i + 1]);
                used = 2;
            }
            if (inValueList) {
                // Sub-values of one value (nested brackets) are not values of the code.
                if (valueListDepth == 0)
                    onValue(lastCode, value);
            } else {
                lastCode = page * 256 + value;
                onCode(lastCode);
            }
            i += used;
            continue;
        }
        ++i;
    }
}

} // namespace

CParseCapabilityString::CParseCapabilityString()
{
    Clear();
}

CParseCapabilityString::~CParseCapabilityString()
{
    Clear();
}

// ParseString needs this reset first, because lists are appended to and missing groups leave their
// fields untouched.
int CParseCapabilityString::Clear()
{
    m_parsedOk = 0;
    m_displayType = kCapsDisplayUnknown;
    m_typeText.clear();
    m_vcps = List();
    m_commands = List();
    m_mccsVersion.clear();
    m_mpuVersion.clear();
    m_colorTemperatureOffset = 0;
    m_assetMemorySize = 0;
    m_gammaTablePresent = 0;
    m_gammaTableSize = 0;
    m_gammaTableRedOffset = 0;
    m_gammaTableGreenOffset = 0;
    m_gammaTableBlueOffset = 0;
    return 0;
}

// Expects text that starts just inside an open bracket: for "a(b)c)" the inner pair raises and
// lowers the depth, and the result is 5. The INT_MAX bound keeps the index within the return type.
int CParseCapabilityString::findMatchingBracket(std::string_view text)
{
    int depth = 0;
    for (std::size_t i = 0; i < text.size() && i < static_cast<std::size_t>(INT_MAX); ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')') {
            if (depth == 0)
                return static_cast<int>(i);
            --depth;
        }
    }
    return -1;
}

int CParseCapabilityString::FindToken(std::string_view token, std::string_view text,
                                      std::string *content)
{
    // Cleared before anything can fail, so a string reused between lookups does not keep the
    // earlier content.
    if (content != nullptr)
        content->clear();
    if (token.empty())
        return 0;
    const std::size_t at = text.find(token);
    if (at == std::string_view::npos)
        return 0;
    const std::string_view rest = text.substr(at + token.size());
    const int close = findMatchingBracket(rest);
    if (close < 0)
        return 0;
    if (content != nullptr)
        content->assign(rest.substr(0, static_cast<std::size_t>(close)));
    return 1;
}

// Appends to the vectors without clearing them, so the limit counts entries already there. Either
// pointer may be null, and a code listed twice appears twice.
void CParseCapabilityString::search_vcps(std::string_view list, std::vector<int> *codes,
                                         std::vector<int> *enumeratedCodes)
{
    walkList(
        list,
        [&](int code) {
            if (codes != nullptr && codes->size() < static_cast<std::size_t>(kMaxListEntries))
                codes->push_back(code);
        },
        [&](int code) {
            if (enumeratedCodes != nullptr
                && enumeratedCodes->size() < static_cast<std::size_t>(kMaxListEntries))
                enumeratedCodes->push_back(code);
        },
        [](int, int) {});
}

// Values from repeated lists of the code are counted together: "14(05) 14(08)" with code 20
// returns 2. Passing null for values still gives the count.
int CParseCapabilityString::search_enum_vcps(std::string_view list, int code,
                                             std::vector<int> *values)
{
    int found = 0;
    walkList(
        list, [](int) {}, [](int) {},
        [&](int owner, int value) {
            if (owner != code || found >= kMaxValuesPerRow)
                return;
            ++found;
            if (values != nullptr)
                values->push_back(value);
        });
    return found;
}

void CParseCapabilityString::scanList(std::string_view list, int pageOffset, List *into)
{
    // One walk fills codes, enumerated codes and rows alike; a code listed twice with values gets
    // the values of both lists in each of its rows, as a separate value scan per code would.
    std::map<int, std::vector<int>> values;
    // Enumerated codes are held back until the walk ends, because their rows are complete only
    // then. This list and the map use codes without pageOffset, matching the owner that walkList
    // reports.
    std::vector<int> enumerated;
    walkList(
        list,
        [&](int code) {
            if (into->codes.size() < static_cast<std::size_t>(kMaxListEntries))
                into->codes.push_back(code + pageOffset);
        },
        [&](int code) {
            if (into->enumerated.size() + enumerated.size()
                < static_cast<std::size_t>(kMaxListEntries)) {
                enumerated.push_back(code);
                // An existing row is left alone, so a second list for the same code adds to its
                // values. A code refused by the limit gets no row, and its values are dropped.
                values.try_emplace(code);
            }
        },
        [&](int owner, int value) {
            const auto row = values.find(owner);
            if (row != values.end()
                && row->second.size() < static_cast<std::size_t>(kMaxValuesPerRow))
                row->second.push_back(value);
        });
    // Both vectors grow in step, which keeps the shared index that rowOf depends on. The row is
    // copied, not moved, because a repeated code needs it again.
    for (int code : enumerated) {
        into->enumerated.push_back(code + pageOffset);
        into->rows.push_back(values[code]);
    }
}

int CParseCapabilityString::ParseString(const char *text)
{
    Clear();
    if (text == nullptr)
        return kCapsNoVcpList;
    const std::string_view caps(text);
    std::string content;

    if (FindToken(kTypeToken, caps, &content)) {
        m_typeText = boundedText(content);
        // The comparison uses the full content, not the shortened copy, and any other spelling
        // leaves the type unknown.
        if (content == "LCD" || content == "lcd")
            m_displayType = kCapsDisplayLcd;
        else if (content == "CRT" || content == "CRT_AG" || content == "crt" || content == "crt_ag")
            m_displayType = kCapsDisplayCrt;
    }

    bool vcpFound = false;
    if (FindToken(kVcpToken, caps, &content)) {
        // Only this group decides the result; a string with just "vcp_p" groups fills m_vcps and
        // still returns kCapsNoVcpList.
        vcpFound = true;
        scanList(content, 0, &m_vcps);
    }

    for (int page = 0; page <= kMaxPage; ++page) {
        char token[16];
        // The token needs 8 characters and a terminator, within the 16 bytes. Page 2 looks for
        // "vcp_p02(" and stores its code 0x10 as 512 + 16 = 528.
        std::snprintf(token, sizeof token, "vcp_p%02X(", static_cast<unsigned int>(page));
        if (FindToken(token, caps, &content))
            scanList(content, page * 256, &m_vcps);
    }

    if (FindToken(kMccsVersionToken, caps, &content))
        m_mccsVersion = boundedText(content);
    if (FindToken(kMpuVersionToken, caps, &content))
        m_mpuVersion = boundedText(content);

    if (FindToken(kColorTemperatureOffsetToken, caps, &content)) {
        std::size_t pos = 0;
        readHex(content, &pos, &m_colorTemperatureOffset);
    }

    // Commands share the list syntax of VCPs: the codes are commands, and the bracketed values are
    // the VCP codes listed for each.
    if (FindToken(kCommandsToken, caps, &content))
        scanList(content, 0, &m_commands);

    if (FindToken(kAssetMemoryToken, caps, &content)) {
        std::size_t pos = 0;
        int size = 0;
        // Other sizes are hexadecimal: "100" gives 256, while "64" reads as 0x64 = 100 and is set
        // back to 64.
        if (readHex(content, &pos, &size)) {
            // The monitor writes these two sizes in decimal digits.
            if (size == 0x64)
                size = 64;
            else if (size == 0x32)
                size = 32;
            m_assetMemorySize = size;
        }
    }

    if (FindToken(kGammaTableToken, caps, &content)) {
        // Set by the group alone, even if its layout cannot be read.
        m_gammaTablePresent = 1;
        // "size(%X) r_ofs(%X) g_ofs(%X) b_ofs(%X)": a blank matches any run of white space, every
        // other literal must match exactly, and the first mismatch ends the reading.
        static constexpr std::string_view kLiterals[] = {"size(", ") r_ofs(", ") g_ofs(",
                                                         ") b_ofs("};
        int *const fields[] = {&m_gammaTableSize, &m_gammaTableRedOffset, &m_gammaTableGreenOffset,
                               &m_gammaTableBlueOffset};
        std::size_t pos = 0;
        // For "size(100) r_ofs(0) g_ofs(100) b_ofs(200)" the fields become 256, 0, 256 and 512.
        // Fields read before a mismatch keep their values, and the rest stay 0.
        for (std::size_t f = 0; f < 4; ++f) {
            bool matched = true;
            for (char expected : kLiterals[f]) {
                if (expected == ' ') {
                    while (pos < content.size() && isSpace(content[pos]))
                        ++pos;
                } else if (pos < content.size() && content[pos] == expected) {
                    ++pos;
                } else {
                    matched = false;
                    break;
                }
            }
            if (!matched || !readHex(content, &pos, fields[f]))
                break;
        }
    }

    // An empty "vcp()" counts as found, so success does not promise any codes.
    if (vcpFound)
        m_parsedOk = 1;
    return vcpFound ? kCapsParseOk : kCapsNoVcpList;
}

// Returns the first match, or null when the code has no value list; an empty row means a list
// without values.
const std::vector<int> *CParseCapabilityString::rowOf(const List &list, int code)
{
    for (std::size_t i = 0; i < list.enumerated.size() && i < list.rows.size(); ++i) {
        if (list.enumerated[i] == code)
            return &list.rows[i];
    }
    return nullptr;
}

int CParseCapabilityString::IsVCPSupported(int code) const
{
    return std::find(m_vcps.codes.begin(), m_vcps.codes.end(), code) != m_vcps.codes.end() ? 1 : 0;
}

int CParseCapabilityString::IsVCPEnumerated(int code) const
{
    return rowOf(m_vcps, code) != nullptr ? 1 : 0;
}

int CParseCapabilityString::GetNumberOfVCPsFound() const
{
    return static_cast<int>(m_vcps.codes.size());
}

int CParseCapabilityString::GetArrayOfVCPsFound(const int **array) const
{
    // The array stays owned by this object and must not be read when the count is 0.
    if (array != nullptr)
        *array = m_vcps.codes.data();
    return GetNumberOfVCPsFound();
}

int CParseCapabilityString::GetNumberOfEnumeratedVCPsFound() const
{
    return static_cast<int>(m_vcps.enumerated.size());
}

int CParseCapabilityString::GetArrayOfEnumeratedVCPsFound(const int **array) const
{
    if (array != nullptr)
        *array = m_vcps.enumerated.data();
    return GetNumberOfEnumeratedVCPsFound();
}

// Gives 0 both for an empty value list and for no list at all; IsVCPEnumerated tells them apart.
int CParseCapabilityString::GetNumberOfEnumeratedValuesFound(int code) const
{
    const std::vector<int> *row = rowOf(m_vcps, code);
    return row != nullptr ? static_cast<int>(row->size()) : 0;
}

int CParseCapabilityString::GetArrrayOfEnumeratedVCPValues(int code, const int **array) const
{
    const std::vector<int> *row = rowOf(m_vcps, code);
    if (array != nullptr)
        *array = row != nullptr ? row->data() : nullptr;
    return row != nullptr ? static_cast<int>(row->size()) : 0;
}

int CParseCapabilityString::ContainsEnumeratedVCPofValue(int code, int value) const
{
    const std::vector<int> *row = rowOf(m_vcps, code);
    return row != nullptr && std::find(row->begin(), row->end(), value) != row->end() ? 1 : 0;
}

int CParseCapabilityString::GetNumberOfCommandsFound() const
{
    return static_cast<int>(m_commands.codes.size());
}

int CParseCapabilityString::GetArrayOfCommandsFound(const int **array) const
{
    if (array != nullptr)
        *array = m_commands.codes.data();
    return GetNumberOfCommandsFound();
}

int CParseCapabilityString::GetArrayOfEnumeratedCommandsFound(const int **array) const
{
    if (array != nullptr)
        *array = m_commands.enumerated.data();
    return static_cast<int>(m_commands.enumerated.size());
}

int CParseCapabilityString::GetNumberOfEnumeratedVCPsForCommandFound(int command) const
{
    const std::vector<int> *row = rowOf(m_commands, command);
    return row != nullptr ? static_cast<int>(row->size()) : 0;
}

int CParseCapabilityString::GetArrrayOfEnumeratedVCPsForCommandFound(int command,
                                                                     const int **array) const
{
    const std::vector<int> *row = rowOf(m_commands, command);
    if (array != nullptr)
        *array = row != nullptr ? row->data() : nullptr;
    return row != nullptr ? static_cast<int>(row->size()) : 0;
}

// Looks for a bracketed list, not a mere mention: with "01 02(10)" command 2 gives 1 and command 1
// gives 0.
int CParseCapabilityString::IsCommandSupported(int command) const
{
    return rowOf(m_commands, command) != nullptr ? 1 : 0;
}

// The value is a plain byte without a page, since walkList reports list values that way.
int CParseCapabilityString::IsCommandAndVCPSupported(int command, int value) const
{
    const std::vector<int> *row = rowOf(m_commands, command);
    return row != nullptr && std::find(row->begin(), row->end(), value) != row->end() ? 1 : 0;
}
