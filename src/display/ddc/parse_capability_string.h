#pragma once

// CParseCapabilityString extracts from a monitor's MCCS capability string what the program uses:
// display technology, VCP codes (with the maker's pages) and their values, commands, versions,
// asset-memory size and the layout of the monitor's internal gamma table.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Results of CParseCapabilityString::ParseString.
inline constexpr int kCapsParseOk = 0;
inline constexpr int kCapsNoVcpList = -1;

// Display types named by the "type(" group.
inline constexpr int kCapsDisplayUnknown = 0;
inline constexpr int kCapsDisplayCrt = 1;
inline constexpr int kCapsDisplayLcd = 2;

class CParseCapabilityString
{
public:
    // Every text and list filled from a monitor's string is bounded; longer input is truncated.
    static constexpr std::size_t kMaxTextLength = 255;
    static constexpr int kMaxValuesPerRow = 255;
    static constexpr int kMaxListEntries = 8192;
    static constexpr int kMaxPage = 0xFF;

    CParseCapabilityString();
    ~CParseCapabilityString();
    CParseCapabilityString(const CParseCapabilityString &) = default;
    CParseCapabilityString &operator=(const CParseCapabilityString &) = default;

    // Parses a zero-terminated capability string; kCapsNoVcpList when it has no "vcp(" group
    // (everything else found is filled all the same).
    [[nodiscard]] int ParseString(const char *text);
    int ParsedOK() const { return m_parsedOk; }
    int Clear();

    int IsVCPSupported(int code) const;
    int IsVCPEnumerated(int code) const;
    int GetNumberOfVCPsFound() const;
    int GetArrayOfVCPsFound(const int **array) const;
    int GetNumberOfEnumeratedVCPsFound() const;
    int GetArrayOfEnumeratedVCPsFound(const int **array) const;
    int GetNumberOfEnumeratedValuesFound(int code) const;
    int GetArrrayOfEnumeratedVCPValues(int code, const int **array) const;
    int ContainsEnumeratedVCPofValue(int code, int value) const;

    int GetNumberOfCommandsFound() const;
    int GetArrayOfCommandsFound(const int **array) const;
    int GetArrayOfEnumeratedCommandsFound(const int **array) const;
    int GetNumberOfEnumeratedVCPsForCommandFound(int command) const;
    int GetArrrayOfEnumeratedVCPsForCommandFound(int command, const int **array) const;
    int IsCommandSupported(int command) const;
    int IsCommandAndVCPSupported(int command, int value) const;

    int displayType() const { return m_displayType; }
    const char *typeText() const { return m_typeText.c_str(); }
    const char *mccsVersion() const { return m_mccsVersion.c_str(); }
    const char *mpuVersion() const { return m_mpuVersion.c_str(); }
    int colorTemperatureOffset() const { return m_colorTemperatureOffset; }
    int assetMemorySize() const { return m_assetMemorySize; }
    int hasGammaTable() const { return m_gammaTablePresent; }
    int gammaTableSize() const { return m_gammaTableSize; }
    int gammaTableRedOffset() const { return m_gammaTableRedOffset; }
    int gammaTableGreenOffset() const { return m_gammaTableGreenOffset; }
    int gammaTableBlueOffset() const { return m_gammaTableBlueOffset; }

    // Building blocks. FindToken copies the bracketed content after the first occurrence of the
    // token (which ends with "("); 1 when found and closed, else 0.
    static int FindToken(std::string_view token, std::string_view text, std::string *content);
    // Position of the ")" that closes depth 0, or -1.
    static int findMatchingBracket(std::string_view text);
    // Codes of a list (page * 256 + code), and those that carry a value list.
    static void search_vcps(std::string_view list, std::vector<int> *codes,
                            std::vector<int> *enumeratedCodes);
    // Values listed for one code (page * 256 + code); returns their number, at most
    // kMaxValuesPerRow.
    static int search_enum_vcps(std::string_view list, int code, std::vector<int> *values);

private:
    struct List
    {
        std::vector<int> codes;
        std::vector<int> enumerated;
        std::vector<std::vector<int>> rows; // one per enumerated code, same index
    };

    static void scanList(std::string_view list, int pageOffset, List *into);
    static const std::vector<int> *rowOf(const List &list, int code);

    int m_parsedOk = 0;
    int m_displayType = kCapsDisplayUnknown;
    std::string m_typeText;
    List m_vcps;
    List m_commands;
    std::string m_mccsVersion;
    std::string m_mpuVersion;
    int m_colorTemperatureOffset = 0;
    int m_assetMemorySize = 0;
    int m_gammaTablePresent = 0;
    int m_gammaTableSize = 0;
    int m_gammaTableRedOffset = 0;
    int m_gammaTableGreenOffset = 0;
    int m_gammaTableBlueOffset = 0;
};
