/*
 * Fills a table of values, one slot per registration, from command arguments and from "key:value"
 * file lines. Registration adds entries to a name table, a character table or both, and each entry
 * carries its slot number. The command loop hands prefixed arguments to parseGNU() or
 * parsePOSIX(), which either store a value themselves or tell the loop to take the next argument;
 * other arguments are kept by index as positional ones. File lines go through processLine() to
 * setFileEntry(). Entries must be registered before parsing, since an unregistered name has no
 * slot to receive a value.
 */
#include "tools/monquery/any_option.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <new>

namespace {
constexpr int kDefaultCapacity = 10;
constexpr int kDefaultUsageCapacity = 3;
// Out of memory is an error; a script must not mistake it for a finished run.
constexpr int kOutOfMemoryExitStatus = 1;
// A flag that is on is stored as this text in the same table as the option values. getFlag()
// therefore only compares strings, and an option whose value is "true" also reads as on.
constexpr const char *kFlagOnText = "true";
} // namespace

AnyOption::AnyOption()
    : m_out(&std::cout)
{
    init(kDefaultCapacity, kDefaultCapacity);
}

AnyOption::AnyOption(int maxOptions)
    : m_out(&std::cout)
{
    init(maxOptions, maxOptions);
}

AnyOption::AnyOption(int maxOptions, int maxCharOptions)
    : m_out(&std::cout)
{
    init(maxOptions, maxCharOptions);
}

// Sizes of zero or less become 1, because the tables grow by doubling their limit and zero would
// stay zero. Running out of memory here is reported on standard output, since no other stream can
// be set during construction.
void AnyOption::init(int maxOptions, int maxCharOptions)
{
    m_maxOptions = maxOptions > 0 ? maxOptions : 1;
    m_maxCharOptions = maxCharOptions > 0 ? maxCharOptions : 1;
    m_maxUsage = kDefaultUsageCapacity;
    try {
        m_options.reserve(static_cast<std::size_t>(m_maxOptions) + 1);
        m_charOptions.reserve(static_cast<std::size_t>(m_maxCharOptions) + 1);
        m_usage.reserve(static_cast<std::size_t>(m_maxUsage) + 1);
    } catch (const std::bad_alloc &) {
        *m_out << "\nOPTIONS ERROR : Failed allocating memory\nExiting." << std::endl;
        std::exit(kOutOfMemoryExitStatus);
    }
}

// Only the address is kept, so the stream must outlive this object or be replaced before it goes
// away.
void AnyOption::setOutputStream(std::ostream &out)
{
    m_out = &out;
}

void AnyOption::setCommandPrefixChar(char prefix)
{
    m_optPrefixChar = prefix;
}

// Keeps at most the first two characters, so "---" becomes "--". An empty prefix turns the long
// form off. The pointer must not be null.
void AnyOption::setCommandLongPrefix(const char *prefix)
{
    m_longOptPrefix.assign(prefix, strnlen(prefix, 2));
}

void AnyOption::setFileCommentChar(char comment)
{
    m_commentChar = comment;
}

void AnyOption::setFileDelimiterChar(char delimiter)
{
    m_delimiterChar = delimiter;
}

void AnyOption::noPOSIX()
{
    m_posixStyle = false;
}

bool AnyOption::POSIX() const
{
    return m_posixStyle;
}

void AnyOption::setVerbose()
{
    m_verbose = true;
}

void AnyOption::autoUsagePrint(bool on)
{
    m_printUsage = on;
}

bool AnyOption::CommandSet() const
{
    return m_commandSet;
}

bool AnyOption::FileSet() const
{
    return m_fileSet;
}

bool AnyOption::hasOptions() const
{
    return m_hasOptions;
}

// Tells whether the command line may set this kind; the kinds meant for files alone are passed
// over by the command lookups.
bool AnyOption::commandMaySet(Kind kind)
{
    return kind == Option || kind == CommandOption || kind == Flag || kind == CommandFlag;
}

bool AnyOption::fileMaySet(Kind kind)
{
    return kind == Option || kind == FileOption || kind == Flag || kind == FileFlag;
}

bool AnyOption::takesValue(Kind kind)
{
    return kind == Option || kind == CommandOption || kind == FileOption;
}

// Ends the process with a nonzero status and never returns, so callers need no path for a failed
// registration.
void AnyOption::outOfMemory(const std::string &context)
{
    *m_out << "\nOPTIONS ERROR : Failed allocating extra memory \n"
           << context << "\nExiting.\n"
           << std::endl;
    std::exit(kOutOfMemoryExitStatus);
}

// Doubles the limit when the table is full: with the default of 10, the eleventh name raises it to
// 20. The entry takes the current counter as its slot; the counter itself is advanced by
// registerEntry().
void AnyOption::addOption(const char *name, Kind kind)
{
    try {
        if (static_cast<int>(m_options.size()) >= m_maxOptions) {
            m_maxOptions *= 2;
            m_options.reserve(static_cast<std::size_t>(m_maxOptions) + 1);
        }
        m_options.push_back({name, kind, m_optionCounter});
    } catch (const std::bad_alloc &) {
        outOfMemory(std::string("While adding the option : \"") + name + "\"");
    }
}

void AnyOption::addCharOption(char c, Kind kind)
{
    if (!m_posixStyle) {
        if (m_verbose)
            *m_out << "Ignoring the option character \"" << c
                   << "\" ( POSIX options are turned off )\n";
        // The caller still advances the slot counter, so a character registered alone leaves an
        // unused slot, while a name registered with it keeps working.
        return;
    }
    try {
        if (static_cast<int>(m_charOptions.size()) >= m_maxCharOptions) {
            m_maxCharOptions *= 2;
            m_charOptions.reserve(static_cast<std::size_t>(m_maxCharOptions) + 1);
        }
        m_charOptions.push_back({c, kind, m_optionCounter});
    } catch (const std::bad_alloc &) {
        outOfMemory(std::string("While adding the option: \"") + c + "\"");
    }
}

void AnyOption::registerEntry(const char *name, Kind kind)
{
    addOption(name, kind);
    ++m_optionCounter;
}

void AnyOption::registerEntry(char c, Kind kind)
{
    addCharOption(c, kind);
    ++m_optionCounter;
}

// The counter moves only after both entries are stored, so they share one slot. After registering
// "port" with 'p', a value given as "--port=80" is also what getValue('p') returns.
void AnyOption::registerEntry(const char *name, char c, Kind kind)
{
    addOption(name, kind);
    addCharOption(c, kind);
    ++m_optionCounter;
}

void AnyOption::setOption(const char *name)
{
    registerEntry(name, Option);
}
void AnyOption::setOption(char c)
{
    registerEntry(c, Option);
}
void AnyOption::setOption(const char *name, char c)
{
    registerEntry(name, c, Option);
}
void AnyOption::setCommandOption(const char *name)
{
    registerEntry(name, CommandOption);
}
void AnyOption::setCommandOption(char c)
{
    registerEntry(c, CommandOption);
}
void AnyOption::setCommandOption(const char *name, char c)
{
    registerEntry(name, c, CommandOption);
}
void AnyOption::setFileOption(const char *name)
{
    registerEntry(name, FileOption);
}
void AnyOption::setFileOption(char c)
{
    registerEntry(c, FileOption);
}
void AnyOption::setFileOption(const char *name, char c)
{
    registerEntry(name, c, FileOption);
}
void AnyOption::setFlag(const char *name)
{
    registerEntry(name, Flag);
}
void AnyOption::setFlag(char c)
{
    registerEntry(c, Flag);
}
void AnyOption::setFlag(const char *name, char c)
{
    registerEntry(name, c, Flag);
}
void AnyOption::setCommandFlag(const char *name)
{
    registerEntry(name, CommandFlag);
}
void AnyOption::setCommandFlag(char c)
{
    registerEntry(c, CommandFlag);
}
void AnyOption::setCommandFlag(const char *name, char c)
{
    registerEntry(name, c, CommandFlag);
}
void AnyOption::setFileFlag(const char *name)
{
    registerEntry(name, FileFlag);
}
void AnyOption::setFileFlag(char c)
{
    registerEntry(c, FileFlag);
}
void AnyOption::setFileFlag(const char *name, char c)
{
    registerEntry(name, c, FileFlag);
}

void AnyOption::addUsage(const char *line)
{
    try {
        if (static_cast<int>(m_usage.size()) >= m_maxUsage) {
            m_maxUsage *= 2;
            m_usage.reserve(static_cast<std::size_t>(m_maxUsage) + 1);
        }
        m_usage.emplace_back(line);
    } catch (const std::bad_alloc &) {
        outOfMemory(std::string("While adding the usage/help  : \"") + line + "\"");
    }
}

// Prints the lines at most once in the object's life, so several bad arguments in one run do not
// repeat the help text.
void AnyOption::printUsage()
{
    if (!m_onceOnly)
        return;
    m_onceOnly = false;
    *m_out << '\n';
    for (const std::string &line : m_usage)
        *m_out << line << '\n';
    *m_out << '\n';
}

void AnyOption::printAutoUsage()
{
    if (m_printUsage)
        printUsage();
}

// The report needs verbose mode and the usage needs automatic printing; the two settings are
// independent.
void AnyOption::reportUnknown(const std::string &what)
{
    if (m_verbose)
        *m_out << "Unknown command argument option : " << what << '\n';
    printAutoUsage();
}

// The store grows with the registrations, so one made after a parse still
// gets its own slot.
bool AnyOption::valueStoreOK()
{
    // With nothing registered there are no slots to index, so parsing and reading both stop here.
    if (m_optionCounter <= 0)
        return false;
    // The store only ever grows, which keeps the values from earlier parses.
    if (static_cast<int>(m_values.size()) < m_optionCounter)
        m_values.resize(static_cast<std::size_t>(m_optionCounter));
    return true;
}

bool AnyOption::processOptions()
{
    return valueStoreOK();
}

// Copies the arguments, so the caller's array need not outlive the call. A null entry becomes an
// empty text, and the first entry is taken as the program name.
void AnyOption::useCommandArgs(int argc, char **argv)
{
    m_argv.clear();
    for (int i = 0; i < argc; ++i)
        m_argv.emplace_back(argv[i] ? argv[i] : "");
    m_appName = m_argv.empty() ? std::string() : m_argv.front();
    m_commandSet = true;
    m_hasOptions = argc > 1;
}

void AnyOption::processCommandArgs(int maxArgs)
{
    m_maxLegalArgs = maxArgs;
    processCommandArgs();
}

void AnyOption::processCommandArgs(int argc, char **argv)
{
    useCommandArgs(argc, argv);
    processCommandArgs();
}

void AnyOption::processCommandArgs(int argc, char **argv, int maxArgs)
{
    useCommandArgs(argc, argv);
    processCommandArgs(maxArgs);
}

// Walks the copied arguments once. Values from an earlier parse stay unless they are set again,
// but the list of positional arguments starts afresh.
void AnyOption::processCommandArgs()
{
    if (!valueStoreOK() || !m_commandSet)
        return;
    const int argc = static_cast<int>(m_argv.size());
    // Zero stands for no limit given: no command line can hold more positional arguments than it
    // has entries.
    if (m_maxLegalArgs == 0)
        m_maxLegalArgs = argc;
    m_newArgv.clear();

    for (int i = 1; i < argc; ++i) {
        const std::string &arg = m_argv[static_cast<std::size_t>(i)];
        // The long prefix is tested first because "--name" also begins with the single prefix
        // character. With POSIX style off, "-name" is read as a whole name too.
        const bool longForm = !m_longOptPrefix.empty()
            && arg.compare(0, m_longOptPrefix.size(), m_longOptPrefix) == 0;
        if (longForm || (!arg.empty() && arg[0] == m_optPrefixChar && !m_posixStyle)) {
            const std::size_t skip = longForm ? m_longOptPrefix.size() : 1;
            const int match = parseGNU(arg.substr(skip));
            // A match of zero or more means that the option still needs its value, which is the
            // next argument. That argument is taken as it stands, even with a prefix: "--port -5"
            // stores "-5". If none is left, nothing is stored.
            if (match >= 0 && i < argc - 1) {
                ++i;
                setValue(m_options[static_cast<std::size_t>(match)].name,
                         m_argv[static_cast<std::size_t>(i)]);
            }
        } else if (!arg.empty() && arg[0] == m_optPrefixChar) {
            // A returned character waits for its value in the next argument, as in "-p 80"; for
            // "-p80" the value is already stored and nothing is returned.
            const std::optional<char> pending = parsePOSIX(arg.substr(1));
            if (pending && i < argc - 1) {
                ++i;
                setValue(*pending, m_argv[static_cast<std::size_t>(i)]);
            }
        } else {
            if (static_cast<int>(m_newArgv.size()) < m_maxLegalArgs) {
                m_newArgv.push_back(i);
            } else {
                if (m_verbose)
                    *m_out << "Ignoring extra argument: " << arg << '\n';
                printAutoUsage();
            }
            reportUnknown(arg);
        }
    }
}

// Handles both long forms with the prefix already removed. "port=80" stores "80" at once and
// returns -1, so the loop takes no further argument; "port" returns the index of its entry. An
// equal sign in first place does not split the text.
int AnyOption::parseGNU(const std::string &text)
{
    const std::size_t equals = text.find(m_equalSign);
    if (equals == std::string::npos || equals == 0)
        return matchOpt(text);

    const std::string name = text.substr(0, equals);
    const int match = matchOpt(name);
    if (match >= 0)
        setValue(name, text.substr(equals + 1));
    else
        reportUnknown(text);
    return -1;
}

// Returns the table index of an option that needs a value. A flag is switched on right here and
// gives -1, the same result as an unknown name, because in both cases the loop has nothing more to
// fetch.
int AnyOption::matchOpt(const std::string &name)
{
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        const NamedEntry &entry = m_options[i];
        // The search goes on past an entry of the wrong kind, so a name registered once for files
        // and again for commands is still found.
        if (entry.name != name || !commandMaySet(entry.kind))
            continue;
        if (takesValue(entry.kind))
            return static_cast<int>(i);
        setFlagOn(name);
        return -1;
    }
    reportUnknown(name);
    return -1;
}

// The character form of matchOpt(): false covers both a flag that was just switched on and a
// character that is not known.
bool AnyOption::matchChar(char c)
{
    for (const CharEntry &entry : m_charOptions) {
        if (entry.c != c || !commandMaySet(entry.kind))
            continue;
        if (takesValue(entry.kind))
            return true;
        setFlagOn(c);
        return false;
    }
    reportUnknown(std::string(1, c));
    return false;
}

// Reads a group from left to right, switching flags on until it meets an option that takes a
// value. In "vp80", with 'v' a flag and 'p' an option, 'v' goes on and 'p' receives "80"; in "vp"
// the 'p' is returned to wait for the next argument.
std::optional<char> AnyOption::parsePOSIX(const std::string &group)
{
    for (std::size_t k = 0; k < group.size(); ++k) {
        if (!matchChar(group[k]))
            continue;
        if (k + 1 == group.size())
            return group[k];
        // Spaces and equal signs between the character and its value are skipped, so "p=80" and
        // "p80" both store "80". The rest of the group belongs to the value and is not searched
        // for flags.
        std::size_t start = k + 1;
        while (start < group.size()
               && (group[start] == m_whitespace || group[start] == m_equalSign))
            ++start;
        setValue(group[k], group.substr(start));
        return std::nullopt;
    }
    reportUnknown(group);
    return std::nullopt;
}

// Writes to the slot of the first entry with this name, replacing any earlier value. A name
// without an entry is ignored.
void AnyOption::setValue(const std::string &name, const std::string &value)
{
    if (!valueStoreOK())
        return;
    for (const NamedEntry &entry : m_options) {
        if (entry.name == name) {
            m_values[static_cast<std::size_t>(entry.slot)] = value;
            return;
        }
    }
}

void AnyOption::setValue(char c, const std::string &value)
{
    if (!valueStoreOK())
        return;
    for (const CharEntry &entry : m_charOptions) {
        if (entry.c == c) {
            m_values[static_cast<std::size_t>(entry.slot)] = value;
            return;
        }
    }
}

void AnyOption::setFlagOn(const std::string &name)
{
    setValue(name, kFlagOnText);
}

void AnyOption::setFlagOn(char c)
{
    setValue(c, kFlagOnText);
}

// Null means an unknown name or an entry that was never set; an entry set to nothing gives an
// empty text instead. The lookup takes the first entry with the name, as setValue() does.
const char *AnyOption::getValue(const char *name)
{
    if (!valueStoreOK() || name == nullptr)
        return nullptr;
    for (const NamedEntry &entry : m_options) {
        if (entry.name == name) {
            const auto &value = m_values[static_cast<std::size_t>(entry.slot)];
            return value ? value->c_str() : nullptr;
        }
    }
    return nullptr;
}

const char *AnyOption::getValue(char c)
{
    if (!valueStoreOK())
        return nullptr;
    for (const CharEntry &entry : m_charOptions) {
        if (entry.c == c) {
            const auto &value = m_values[static_cast<std::size_t>(entry.slot)];
            return value ? value->c_str() : nullptr;
        }
    }
    return nullptr;
}

bool AnyOption::getFlag(const char *name)
{
    const char *value = getValue(name);
    return value != nullptr && std::strcmp(value, kFlagOnText) == 0;
}

bool AnyOption::getFlag(char c)
{
    const char *value = getValue(c);
    return value != nullptr && std::strcmp(value, kFlagOnText) == 0;
}

int AnyOption::getArgc() const
{
    return static_cast<int>(m_newArgv.size());
}

// Goes through two tables: the index picks a position in the argument copy, and that position
// picks the text. For "prog --port 80 file", with "port" an option, index 0 gives "file".
const char *AnyOption::getArgv(int index) const
{
    if (index < 0 || index >= getArgc())
        return nullptr;
    return m_argv[static_cast<std::size_t>(m_newArgv[static_cast<std::size_t>(index)])].c_str();
}

void AnyOption::useFiileName(const char *fileName)
{
    m_fileName = fileName ? fileName : "";
    m_fileSet = true;
}

bool AnyOption::processFile(const char *fileName)
{
    useFiileName(fileName);
    return processFile();
}

// False means that nothing is registered, no file name was given or the file could not be opened.
// Unknown entries in the file do not change the result.
bool AnyOption::processFile()
{
    if (!valueStoreOK() || !m_fileSet)
        return false;
    return readFile();
}

bool AnyOption::readFile()
{
    // Binary mode keeps line ends as they are in the file; processLine() removes the CR itself.
    std::ifstream file(m_fileName, std::ios::binary);
    if (!file)
        return false;
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());

    // A last line without a line end is still a line.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(m_endOfLine, start);
        if (end == std::string::npos)
            end = text.size();
        processLine(text.substr(start, end - start));
        // Steps over the line end. After a last line without one, this passes the end of the text
        // and stops the loop.
        start = end + 1;
    }
    return true;
}

// Trims spaces only, so tabs stay part of the text. A text of nothing but spaces becomes empty.
std::string AnyOption::chomp(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Sorts a line into blank or comment, bare flag, or key with value. The comment character counts
// only in the first column; after leading spaces the line is read as an entry.
void AnyOption::processLine(std::string line)
{
    // Files written on other systems end their lines with CR LF.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.empty() || line.front() == m_commentChar)
        return;

    const std::size_t delimiter = line.find(m_delimiterChar);
    // Two characters cannot hold a key, a delimiter and a value, so such short lines are flags. So
    // are lines with no delimiter or with one at either end: "quiet", "quiet:" and ":quiet" all
    // switch on "quiet".
    const bool bareFlag = line.size() <= 2 || delimiter == std::string::npos
        || line.front() == m_delimiterChar || line.back() == m_delimiterChar;
    if (bareFlag) {
        std::string name = chomp(line);
        // A delimiter with nothing on one side is not part of the name.
        if (!name.empty() && name.front() == m_delimiterChar)
            name.erase(0, 1);
        if (!name.empty() && name.back() == m_delimiterChar)
            name.pop_back();
        // Trimmed again, since removing the delimiter can uncover spaces: "quiet :" first becomes
        // "quiet " and only then "quiet".
        name = chomp(name);
        if (!setFileEntry(name, kFlagOnText, true) && m_verbose)
            *m_out << "Unknown option in resourcefile : " << name << '\n';
        return;
    }

    // The first delimiter splits the line, so a value may contain more of them: "path:a:b" gives
    // the key "path" and the value "a:b".
    const std::string key = chomp(line.substr(0, delimiter));
    const std::string value = chomp(line.substr(delimiter + 1));
    if (!setFileEntry(key, value, false) && m_verbose)
        *m_out << "Unknown option in resourcefile : " << key << '\n';
}

// Indexes the value store directly, so the store must already be sized; processFile() sees to that
// before any line is read. The result tells whether an entry took the value.
bool AnyOption::setFileEntry(const std::string &key, const std::string &value, bool isFlag)
{
    // An entry fits only if files may set it and its type agrees with the line: a bare name cannot
    // set an option, and a key with a value cannot set a flag.
    const auto wanted = [isFlag](Kind kind) {
        return fileMaySet(kind) && takesValue(kind) != isFlag;
    };
    // A key of one character is looked up among the character entries only; longer keys are looked
    // up among the names.
    if (key.size() == 1) {
        for (const CharEntry &entry : m_charOptions) {
            if (entry.c == key.front() && wanted(entry.kind)) {
                m_values[static_cast<std::size_t>(entry.slot)] = value;
                return true;
            }
        }
        return false;
    }
    for (const NamedEntry &entry : m_options) {
        if (entry.name == key && wanted(entry.kind)) {
            m_values[static_cast<std::size_t>(entry.slot)] = value;
            return true;
        }
    }
    return false;
}
