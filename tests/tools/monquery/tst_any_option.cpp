/*
 * Checks how AnyOption reads command lines and resource files, what it returns for each registered
 * name or character, and the exact text it writes to its output stream. Most tests follow one
 * path: create an AnyOption, choose stream and POSIX mode, register options, parse an ArgVector or
 * a temporary file, then compare. The table-driven tests reduce the six sample options to one
 * string, built by sampleState from the parser and by state from the expected values, so a single
 * comparison also catches options set by mistake. Mode and stream are set before registration
 * because registering can itself refuse a character and report it.
 */
#include "tools/monquery/any_option.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// argv as the C runtime hands it over, built from test data.
class ArgVector
{
public:
    // Fills m_storage completely before any pointer is taken. Growing the vector may move the
    // strings, and short strings keep their characters inside the string object, so pointers
    // collected in the first loop could dangle.
    explicit ArgVector(const QStringList &args)
    {
        // Index 0 is the program name, so an empty argument list still gives argc 1.
        m_storage.push_back("prog");
        for (const QString &arg : args)
            m_storage.push_back(arg.toStdString());
        for (std::string &s : m_storage)
            m_pointers.push_back(s.data());
        // C and C++ guarantee that argv[argc] is null. The terminator is added only to m_pointers,
        // which keeps it out of argc().
        m_pointers.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(m_storage.size()); }
    char **argv() { return m_pointers.data(); }

private:
    std::vector<std::string> m_storage;
    // Points into m_storage, so the strings must not change after construction, and a copied
    // ArgVector would still point into the object it was copied from.
    std::vector<char *> m_pointers;
};

// Gives null a visible text of its own, so an option that was never set differs from one set to an
// empty value.
QString valueText(const char *value)
{
    return value ? QString::fromLatin1(value) : QStringLiteral("<null>");
}

// Registers what the tests query: a value option "port" / 'p', flags
// "probe" / 'a' and "info" / 'b', a command-only flag and file-only kinds.
void registerSample(AnyOption &opt)
{
    // Call after the POSIX mode is chosen: with POSIX off the three characters are refused and
    // only the long names remain usable.
    opt.setOption("port", 'p');
    opt.setFlag("probe", 'a');
    opt.setFlag("info", 'b');
    opt.setCommandFlag("cmdonly");
    opt.setFileOption("fileopt");
    opt.setFileFlag("fileflag");
}

// The format must stay identical to the one in state(), placeholder for placeholder, since the
// tests compare the two results as plain strings.
QString sampleState(AnyOption &opt)
{
    return QStringLiteral("port=%1 probe=%2 info=%3 cmdonly=%4 fileopt=%5 fileflag=%6")
        .arg(valueText(opt.getValue("port")), valueText(opt.getValue("probe")),
             valueText(opt.getValue("info")), valueText(opt.getValue("cmdonly")),
             valueText(opt.getValue("fileopt")), valueText(opt.getValue("fileflag")));
}

// The last three parameters default to null, so a row that leaves them out still asserts that
// those options stay unset.
QString state(const char *port, const char *probe, const char *info, const char *cmdonly = nullptr,
              const char *fileopt = nullptr, const char *fileflag = nullptr)
{
    return QStringLiteral("port=%1 probe=%2 info=%3 cmdonly=%4 fileopt=%5 fileflag=%6")
        .arg(valueText(port), valueText(probe), valueText(info), valueText(cmdonly),
             valueText(fileopt), valueText(fileflag));
}

} // namespace

// Each test builds its own parser, so nothing carries over between slots. A slot ending in _data
// supplies the rows for the slot of the same name, which runs once per row.
class TestAnyOption : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void plainArgumentsBeyondLimit();
    void registrationAfterParse();
    void namesAreOwned();
    void tablesGrowAndUsageIsPrintedOnce();
    void characterRefusedWithoutPosix();
    void flagAndValueShareOneText();
    void duplicateNameUsesFirstEntry();
    void resourceFile_data();
    void resourceFile();
    void resourceFileMissing();
    void resourceFileCustomCharacters();
};

// Column names and types must match the QFETCH lines in commandLine(). The output column holds the
// complete expected stream, so an empty string asserts silence.
void TestAnyOption::commandLine_data()
{
    QTest::addColumn<bool>("posix");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("hasOptions");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("output");

    const QString none = state(nullptr, nullptr, nullptr);

    QTest::newRow("program name only") << false << QStringList {} << false << none << "";
    QTest::newRow("one dash, next argument")
        << false << QStringList {"-port", "3"} << true << state("3", nullptr, nullptr) << "";
    QTest::newRow("two dashes, next argument")
        << false << QStringList {"--port", "3"} << true << state("3", nullptr, nullptr) << "";
    QTest::newRow("one dash, equals sign")
        << false << QStringList {"-port=3"} << true << state("3", nullptr, nullptr) << "";
    // The value is kept as text: 0x3 comes back as "0x3" and not as 3.
    QTest::newRow("two dashes, equals sign")
        << false << QStringList {"--port=0x3"} << true << state("0x3", nullptr, nullptr) << "";
    // A value option takes the next argument whatever it looks like. Here -probe becomes the value
    // of port, and the probe flag itself stays null.
    QTest::newRow("value taken unchanged though it starts with a dash")
        << false << QStringList {"-port", "-probe"} << true << state("-probe", nullptr, nullptr)
        << "";
    QTest::newRow("value option last: no value, no report")
        << false << QStringList {"-probe", "-port"} << true << state(nullptr, "true", nullptr)
        << "";
    // A later value replaces an earlier one across both spellings: "-port 1" stores 1, then
    // "-port=2" leaves 2. Repeating a flag changes nothing.
    QTest::newRow("flags twice, port twice keeps the last")
        << false << QStringList {"-probe", "--probe", "-port", "1", "-port=2"} << true
        << state("2", "true", nullptr) << "";
    // Since fileopt is not accepted on the command line, it does not consume its neighbour either,
    // and x is reported as an argument of its own.
    QTest::newRow("command-only flag is set, file kinds are not")
        << false << QStringList {"-cmdonly", "-fileopt", "x", "-fileflag"} << true
        << state(nullptr, nullptr, nullptr, "true")
        << "Unknown command argument option : fileopt\n"
           "Unknown command argument option : x\n"
           "Unknown command argument option : fileflag\n";
    QTest::newRow("letters are not grouped without POSIX")
        << false << QStringList {"-ab"} << true << none << "Unknown command argument option : ab\n";
    QTest::newRow("names are case sensitive") << false << QStringList {"-PROBE"} << true << none
                                              << "Unknown command argument option : PROBE\n";
    // The first report names only the part before the equals sign, the second the whole argument
    // without its dash.
    QTest::newRow("unknown name with a value reports twice")
        << false << QStringList {"-zz=4"} << true << none
        << "Unknown command argument option : zz\n"
           "Unknown command argument option : zz=4\n";
    // Although the argument is reported in full, the flag before the equals sign has already been
    // set.
    QTest::newRow("flag with a value is set and reported")
        << false << QStringList {"--probe=1"} << true << state(nullptr, "true", nullptr)
        << "Unknown command argument option : probe=1\n";
    QTest::newRow("plain argument is reported") << false << QStringList {"file.txt"} << true << none
                                                << "Unknown command argument option : file.txt\n";
    // Both flags are set, yet the group text is reported as well. The next row ends its group with
    // a value option and expects no report.
    QTest::newRow("POSIX group of flags")
        << true << QStringList {"-ab"} << true << state(nullptr, "true", "true")
        << "Unknown command argument option : ab\n";
    QTest::newRow("POSIX value in the next argument")
        << true << QStringList {"-ap", "7"} << true << state("7", "true", nullptr) << "";
    // The equals sign and the blank after it are dropped, so "= 5" yields "5".
    QTest::newRow("POSIX value inside the group")
        << true << QStringList {"-ap= 5"} << true << state("5", "true", nullptr) << "";
    // The known flag before the bad character keeps its effect. One report names the character,
    // the other the whole group.
    QTest::newRow("POSIX unknown character")
        << true << QStringList {"-ax"} << true << state(nullptr, "true", nullptr)
        << "Unknown command argument option : x\n"
           "Unknown command argument option : ax\n";
    QTest::newRow("POSIX long form still works") << true << QStringList {"--port", "9", "--info"}
                                                 << true << state("9", nullptr, "true") << "";
}

void TestAnyOption::commandLine()
{
    QFETCH(bool, posix);
    QFETCH(QStringList, args);
    QFETCH(bool, hasOptions);
    QFETCH(QString, expected);
    QFETCH(QString, output);

    std::ostringstream out;
    AnyOption opt;
    opt.setOutputStream(out);
    if (!posix)
        opt.noPOSIX();
    registerSample(opt);
    // Turned on only after registration. With POSIX off, registerSample() has its characters
    // refused, and in verbose mode those refusals would be written to the stream and break every
    // expected output.
    opt.setVerbose();

    ArgVector argv(args);
    opt.processCommandArgs(argv.argc(), argv.argv());

    QCOMPARE(opt.hasOptions(), hasOptions);
    // Holds even for the row with no arguments: CommandSet() tells that a command line was
    // processed, while hasOptions() tells whether anything followed the program name.
    QVERIFY(opt.CommandSet());
    QCOMPARE(sampleState(opt), expected);
    QCOMPARE(QString::fromStdString(out.str()), output);
}

void TestAnyOption::plainArgumentsBeyondLimit()
{
    std::ostringstream out;
    AnyOption opt;
    opt.setOutputStream(out);
    opt.setVerbose();
    // POSIX mode is left on here, so the characters are accepted and registration writes nothing
    // although verbose mode is already active.
    registerSample(opt);

    ArgVector argv({"one", "--probe", "two", "three"});
    // The last argument limits how many plain arguments are kept. The flag between them uses no
    // place, so "one" and "two" fill the limit and "three" is ignored, which adds a line to its
    // usual report.
    opt.processCommandArgs(argv.argc(), argv.argv(), 2);

    QCOMPARE(opt.getArgc(), 2);
    QCOMPARE(QString::fromLatin1(opt.getArgv(0)), QStringLiteral("one"));
    QCOMPARE(QString::fromLatin1(opt.getArgv(1)), QStringLiteral("two"));
    // An index at the count or below zero must give null, not a read outside the stored arguments.
    QCOMPARE(opt.getArgv(2), nullptr);
    QCOMPARE(opt.getArgv(-1), nullptr);
    QVERIFY(opt.getFlag("probe"));
    QCOMPARE(QString::fromStdString(out.str()),
             QStringLiteral("Unknown command argument option : one\n"
                            "Unknown command argument option : two\n"
                            "Ignoring extra argument: three\n"
                            "Unknown command argument option : three\n"));
}

void TestAnyOption::registrationAfterParse()
{
    AnyOption opt;
    // Without this a single dash introduces a group of characters, and -early would not be read as
    // a name.
    opt.noPOSIX();
    opt.setOption("early");
    ArgVector first({"-early", "1"});
    opt.processCommandArgs(first.argc(), first.argv());
    QCOMPARE(QString::fromLatin1(opt.getValue("early")), QStringLiteral("1"));

    // A store sized at the first parse would be written past its end here.
    for (int i = 0; i < 12; ++i)
        opt.setOption(("late" + std::to_string(i)).c_str());
    // Registered but not yet parsed: the new entry must read as unset, not as leftover memory.
    QCOMPARE(opt.getValue("late11"), nullptr);
    ArgVector second({"-late11", "x", "-late0", "y"});
    opt.processCommandArgs(second.argc(), second.argv());
    QCOMPARE(QString::fromLatin1(opt.getValue("late11")), QStringLiteral("x"));
    QCOMPARE(QString::fromLatin1(opt.getValue("late0")), QStringLiteral("y"));
    // The second command line does not mention early, so this shows that another parse keeps the
    // values of the previous one.
    QCOMPARE(QString::fromLatin1(opt.getValue("early")), QStringLiteral("1"));
}

void TestAnyOption::namesAreOwned()
{
    std::ostringstream out;
    AnyOption opt;
    opt.setOutputStream(out);
    opt.noPOSIX();
    {
        // The buffers are overwritten before they are freed. A parser that kept the pointer would
        // then hold "XXXX" and fail reliably, whereas freed memory might still contain the old
        // text.
        auto name = std::make_unique<char[]>(16);
        std::strcpy(name.get(), "port");
        opt.setOption(name.get());
        auto usage = std::make_unique<char[]>(16);
        std::strcpy(usage.get(), "-port N");
        opt.addUsage(usage.get());
        // The caller reuses and frees its buffers.
        std::strcpy(name.get(), "XXXX");
        std::strcpy(usage.get(), "XXXXXXX");
    }
    ArgVector argv({"-port", "4"});
    opt.processCommandArgs(argv.argc(), argv.argv());
    QCOMPARE(QString::fromLatin1(opt.getValue("port")), QStringLiteral("4"));
    opt.printUsage();
    // The usage text is framed by an empty line before and after the added lines.
    QCOMPARE(QString::fromStdString(out.str()), QStringLiteral("\n-port N\n\n"));
}

void TestAnyOption::tablesGrowAndUsageIsPrintedOnce()
{
    std::ostringstream out;
    AnyOption opt;
    opt.setOutputStream(out);
    opt.noPOSIX();
    opt.setVerbose();
    opt.autoUsagePrint(true);

    for (int i = 0; i < 11; ++i) {
        // Appended, not "f" + ...: g++ 12 at -O3 warns falsely on the latter.
        std::string name = "f";
        name += std::to_string(i);
        opt.setFlag(name.c_str());
    }
    // Eleven flags and, below, four usage lines outgrow the starting tables. The figures 20 and 6
    // depend on the initial sizes and growth steps in AnyOption, so changing those means changing
    // these checks.
    QCOMPARE(opt.optionCapacity(), 20);
    for (const char *line : {"u1", "u2", "u3", "u4"})
        opt.addUsage(line);
    QCOMPARE(opt.usageCapacity(), 6);

    // Two unknown names and the explicit printUsage() give three occasions to print the usage. It
    // appears once, straight after the first report.
    ArgVector argv({"-f10", "-nope", "-f0", "-again"});
    opt.processCommandArgs(argv.argc(), argv.argv());
    opt.printUsage();

    // f10 was added last and f0 first, so entries from both ends of the grown table must be found.
    QVERIFY(opt.getFlag("f10"));
    QVERIFY(opt.getFlag("f0"));
    QVERIFY(!opt.getFlag("f5"));
    QCOMPARE(QString::fromStdString(out.str()),
             QStringLiteral("Unknown command argument option : nope\n"
                            "\nu1\nu2\nu3\nu4\n\n"
                            "Unknown command argument option : again\n"));
}

void TestAnyOption::characterRefusedWithoutPosix()
{
    std::ostringstream out;
    AnyOption opt;
    opt.setOutputStream(out);
    opt.noPOSIX();
    opt.setVerbose();
    // This flag has no name besides its character, so the refusal leaves nothing to match and -x
    // is unknown later. The option on the next line loses only its character and still works as
    // -after.
    opt.setFlag('x');
    opt.setOption("after", 'y');
    QVERIFY(!opt.POSIX());

    ArgVector argv({"-after", "v", "-x"});
    opt.processCommandArgs(argv.argc(), argv.argv());
    QCOMPARE(QString::fromLatin1(opt.getValue("after")), QStringLiteral("v"));
    QCOMPARE(opt.getValue('x'), nullptr);
    QCOMPARE(opt.getValue('y'), nullptr);
    QCOMPARE(QString::fromStdString(out.str()),
             QStringLiteral("Ignoring the option character \"x\" ( POSIX options are turned off )\n"
                            "Ignoring the option character \"y\" ( POSIX options are turned off )\n"
                            "Unknown command argument option : x\n"));
}

// A set flag is stored as the text "true", and getFlag() looks for that same text. A value option
// given "true" therefore also reads as a set flag, by name and by character.
void TestAnyOption::flagAndValueShareOneText()
{
    AnyOption opt;
    registerSample(opt);
    ArgVector argv({"--port", "true", "--probe"});
    opt.processCommandArgs(argv.argc(), argv.argv());
    QVERIFY(opt.getFlag("port"));
    QVERIFY(opt.getFlag('p'));
    QCOMPARE(QString::fromLatin1(opt.getValue("probe")), QStringLiteral("true"));
    QCOMPARE(QString::fromLatin1(opt.getValue('a')), QStringLiteral("true"));
    QVERIFY(!opt.getFlag("nosuch"));
    QCOMPARE(opt.getValue("nosuch"), nullptr);
}

void TestAnyOption::duplicateNameUsesFirstEntry()
{
    AnyOption opt;
    opt.noPOSIX();
    opt.setOption("dup");
    opt.setOption("dup");
    opt.setOption("other");
    ArgVector argv({"-dup", "a", "-dup", "b", "-other", "c"});
    opt.processCommandArgs(argv.argc(), argv.argv());
    QCOMPARE(QString::fromLatin1(opt.getValue("dup")), QStringLiteral("b"));
    // The unused second "dup" entry must not shift the entries after it: other still receives its
    // own value.
    QCOMPARE(QString::fromLatin1(opt.getValue("other")), QStringLiteral("c"));
}

// The expected state and output follow the conventions of commandLine_data(), but here the
// file-only kinds can be set and cmdonly cannot.
void TestAnyOption::resourceFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("output");

    QTest::newRow("blank around the delimiter")
        << QByteArray("port : 3\nfileopt : some text\n")
        << state("3", nullptr, nullptr, nullptr, "some text") << "";
    // Guards the last character of the key: with no blank to trim, "port" must not shrink to
    // "por".
    QTest::newRow("no blank before the delimiter keeps the whole key")
        << QByteArray("port:3\nfileopt:x\n") << state("3", nullptr, nullptr, nullptr, "x") << "";
    QTest::newRow("leading blanks, comments and empty lines")
        << QByteArray("# comment\n\n   port :  8  \n#port : 9\n") << state("8", nullptr, nullptr)
        << "";
    QTest::newRow("last line without a line end")
        << QByteArray("probe\nport : 5") << state("5", "true", nullptr) << "";
    // The carriage return must not stay attached, or the value would be "6\r" and the flag names
    // would match nothing.
    QTest::newRow("CR LF line ends") << QByteArray("port : 6\r\nprobe\r\nfileflag\r\n")
                                     << state("6", "true", nullptr, nullptr, nullptr, "true") << "";
    QTest::newRow("bare flags by name and character, delimiter at an end")
        << QByteArray("b\nprobe:\n:fileflag\n")
        << state(nullptr, "true", "true", nullptr, nullptr, "true") << "";
    QTest::newRow("single-character key")
        << QByteArray("p : 12\n") << state("12", nullptr, nullptr) << "";
    // A flag followed by a value is reported and stays unset here, unlike --probe=1 on the command
    // line, which sets the flag.
    QTest::newRow("command-only entries and unknown keys are reported")
        << QByteArray("cmdonly\nnosuch : 1\nprobe : x\n") << state(nullptr, nullptr, nullptr)
        << "Unknown option in resourcefile : cmdonly\n"
           "Unknown option in resourcefile : nosuch\n"
           "Unknown option in resourcefile : probe\n";
}

void TestAnyOption::resourceFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    QFETCH(QString, output);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("test.rc");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the content to disk before processFile() opens the same path on its own.
    file.close();

    std::ostringstream out;
    AnyOption opt;
    opt.setOutputStream(out);
    opt.setVerbose();
    registerSample(opt);
    // The temporary byte array lives until the end of the whole expression, so the pointer is
    // valid throughout the call. The result is true even for rows whose entries are reported as
    // unknown.
    QVERIFY(opt.processFile(path.toLocal8Bit().constData()));
    QVERIFY(opt.FileSet());
    QCOMPARE(sampleState(opt), expected);
    QCOMPARE(QString::fromStdString(out.str()), output);
}

void TestAnyOption::resourceFileMissing()
{
    AnyOption opt;
    registerSample(opt);
    // With no file name given there is nothing to read, and the call returns false just as it does
    // for a path that does not exist.
    QVERIFY(!opt.processFile());
    QVERIFY(!opt.processFile("/nonexistent/folder/file.rc"));

    AnyOption empty;
    QTemporaryDir dir;
    QFile file(dir.filePath("x.rc"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The file exists this time, but it has no content and the parser has no registered options,
    // and the result is still false.
    QVERIFY(!empty.processFile(dir.filePath("x.rc").toLocal8Bit().constData()));
}

void TestAnyOption::resourceFileCustomCharacters()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("custom.rc");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Once ';' marks comments, "# info" is an ordinary entry. Its text is not a registered name,
    // so the info flag must stay unset.
    file.write(";port = 1\nport = 4\n# info\n");
    file.close();

    AnyOption opt;
    registerSample(opt);
    // Both characters must be changed before processFile(), which reads the whole file in one
    // call.
    opt.setFileCommentChar(';');
    opt.setFileDelimiterChar('=');
    QVERIFY(opt.processFile(path.toLocal8Bit().constData()));
    QCOMPARE(sampleState(opt), state("4", nullptr, nullptr));
}

// Runs the slots under QCoreApplication, so no display is needed. The generated moc code is
// included below because a Q_OBJECT class defined in a source file must be visible to it.
QTEST_GUILESS_MAIN(TestAnyOption)
#include "tst_any_option.moc"
