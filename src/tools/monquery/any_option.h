/*
 * Declares a parser that is used in three stages: register names and characters, parse a command
 * line or a file, then read the values back. Registration gives each entry a slot number in one
 * shared value store. Both parsers write to that store, so where a command line and a file set the
 * same entry, the later parse wins. The prefix, comment and delimiter characters take effect
 * during parsing and have to be set before it.
 */
#pragma once

// Turns a command line, and optionally a resource file, into named options
// with text values and flags that are on or off; also keeps and prints the
// program's usage texts.

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class AnyOption
{
public:
    AnyOption();
    explicit AnyOption(int maxOptions);
    AnyOption(int maxOptions, int maxCharOptions);

    AnyOption(const AnyOption &) = delete;
    AnyOption &operator=(const AnyOption &) = delete;

    // Where reports and the usage go; standard output unless replaced.
    void setOutputStream(std::ostream &out);

    void setCommandPrefixChar(char prefix);
    void setCommandLongPrefix(const char *prefix);
    void setFileCommentChar(char comment);
    void setFileDelimiterChar(char delimiter);

    // Call this before registering characters, because those registered afterwards are ignored. A
    // single prefix character then introduces a whole name instead of a group of characters.
    void noPOSIX();
    [[nodiscard]] bool POSIX() const;
    void setVerbose();
    void autoUsagePrint(bool on);

    [[nodiscard]] bool CommandSet() const;
    [[nodiscard]] bool FileSet() const;
    [[nodiscard]] bool hasOptions() const;

    // Plain kinds can be set from both sources, Command kinds from the command line and File kinds
    // from the resource file. An Option carries a text, a Flag is on or off. Registering a name
    // and a character in one call ties both to one value.
    void setOption(const char *name);
    void setOption(char c);
    void setOption(const char *name, char c);
    void setCommandOption(const char *name);
    void setCommandOption(char c);
    void setCommandOption(const char *name, char c);
    void setFileOption(const char *name);
    void setFileOption(char c);
    void setFileOption(const char *name, char c);
    void setFlag(const char *name);
    void setFlag(char c);
    void setFlag(const char *name, char c);
    void setCommandFlag(const char *name);
    void setCommandFlag(char c);
    void setCommandFlag(const char *name, char c);
    void setFileFlag(const char *name);
    void setFileFlag(char c);
    void setFileFlag(const char *name, char c);

    void addUsage(const char *line);
    void printUsage();
    void printAutoUsage();

    void useCommandArgs(int argc, char **argv);
    void processCommandArgs();
    // The limit counts positional arguments, not options or their values.
    void processCommandArgs(int maxArgs);
    void processCommandArgs(int argc, char **argv);
    void processCommandArgs(int argc, char **argv, int maxArgs);

    void useFiileName(const char *fileName);
    bool processFile();
    bool processFile(const char *fileName);

    // Parses nothing: it only makes room for the values and returns false if no entry is
    // registered.
    bool processOptions();

    // The returned text stays valid until that entry's value is next set.
    [[nodiscard]] const char *getValue(const char *name);
    [[nodiscard]] const char *getValue(char c);
    [[nodiscard]] bool getFlag(const char *name);
    [[nodiscard]] bool getFlag(char c);

    // Counts the positional arguments that were kept, without the program name; getArgv() returns
    // null outside this range.
    [[nodiscard]] int getArgc() const;
    [[nodiscard]] const char *getArgv(int index) const;

    // Current sizes of the registration tables; they double when full.
    [[nodiscard]] int optionCapacity() const { return m_maxOptions; }
    [[nodiscard]] int charOptionCapacity() const { return m_maxCharOptions; }
    [[nodiscard]] int usageCapacity() const { return m_maxUsage; }

private:
    enum Kind { Option, CommandOption, FileOption, Flag, CommandFlag, FileFlag };

    struct NamedEntry
    {
        std::string name;
        Kind kind;
        // Index into m_values; entries registered in one call have the same one.
        int slot;
    };
    struct CharEntry
    {
        char c;
        Kind kind;
        int slot;
    };

    void init(int maxOptions, int maxCharOptions);
    void addOption(const char *name, Kind kind);
    void addCharOption(char c, Kind kind);
    void registerEntry(const char *name, Kind kind);
    void registerEntry(char c, Kind kind);
    void registerEntry(const char *name, char c, Kind kind);

    int matchOpt(const std::string &name);
    int parseGNU(const std::string &text);
    // Returns the character whose value is the next argument, if any.
    std::optional<char> parsePOSIX(const std::string &group);
    // True when the character names an option that takes a value.
    bool matchChar(char c);

    void setValue(const std::string &name, const std::string &value);
    void setValue(char c, const std::string &value);
    void setFlagOn(const std::string &name);
    void setFlagOn(char c);
    bool setFileEntry(const std::string &key, const std::string &value, bool isFlag);
    bool valueStoreOK();

    bool readFile();
    void processLine(std::string line);
    static std::string chomp(const std::string &text);

    void reportUnknown(const std::string &what);
    [[noreturn]] void outOfMemory(const std::string &context);

    static bool commandMaySet(Kind kind);
    static bool fileMaySet(Kind kind);
    static bool takesValue(Kind kind);

    // Not owned, and never null once a constructor has run.
    std::ostream *m_out;

    std::vector<NamedEntry> m_options;
    std::vector<CharEntry> m_charOptions;
    std::vector<std::string> m_usage;
    int m_maxOptions = 0;
    int m_maxCharOptions = 0;
    int m_maxUsage = 0;
    // The next slot to hand out, and so also the size that the value store must have.
    int m_optionCounter = 0;

    // Indexed by slot. An entry without a value was never set, which is different from one set to
    // an empty text.
    std::vector<std::optional<std::string>> m_values;

    std::vector<std::string> m_argv;
    std::string m_appName;
    // Positions in m_argv, so the texts are not stored twice.
    std::vector<int> m_newArgv;
    // Zero until a limit is given or the first parse puts the argument count here.
    int m_maxLegalArgs = 0;

    std::string m_fileName;

    char m_optPrefixChar = '-';
    std::string m_longOptPrefix = "--";
    char m_equalSign = '=';
    char m_commentChar = '#';
    char m_delimiterChar = ':';
    char m_endOfLine = '\n';
    char m_whitespace = ' ';

    bool m_commandSet = false;
    bool m_fileSet = false;
    bool m_posixStyle = true;
    bool m_verbose = false;
    bool m_printUsage = false;
    // True until the usage has been printed.
    bool m_onceOnly = true;
    bool m_hasOptions = false;
};
