/*
 * Feeds a fresh Monquery one command line per data row and compares what the parser returns, what
 * it wrote to its stream, the option fields it left and its failed flag. A row goes from
 * parse_data through the named columns into parse, where ArgVector turns the string list into the
 * argc and argv pair of a C program. The expected fields come from state and the actual ones from
 * stateOf; both build the same kind of string, so a new option has to be added to the two formats
 * together.
 */
#include "tools/monquery/monquery.h"
#include "tools/monquery/monquery_codes.h"

#include <QtTest>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Owns writable copies of the arguments, because the parser takes plain char pointers. The
// pointers lead into the strings of this very object, so it has to stay alive and in place while
// argv is in use.
class ArgVector
{
public:
    explicit ArgVector(const QStringList &args)
    {
        // Slot 0 holds the program name, as in main: the list "-port", "2" gives an argc of 3 with
        // the first option at index 1.
        m_storage.push_back("monquery");
        for (const QString &arg : args)
            m_storage.push_back(arg.toStdString());
        // The addresses are taken only once m_storage is complete; a later push_back could move
        // the strings and leave the pointers dangling.
        for (std::string &s : m_storage)
            m_pointers.push_back(s.data());
        // C ends argv with a null pointer. argc counts m_storage, so the terminator is not
        // counted.
        m_pointers.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(m_storage.size()); }
    char **argv() { return m_pointers.data(); }

private:
    std::vector<std::string> m_storage;
    std::vector<char *> m_pointers;
};

// Puts the fields into one string, so that a single failed comparison shows the whole state and
// not just the first field that differs.
QString stateOf(const Monquery &m)
{
    return QStringLiteral("port=%1 probe=%2 test=%3 edid=%4 hex=%5 timing=%6 info=%7 usb=%8")
        .arg(m.m_PortNumberVal)
        .arg(m.probe_ports)
        .arg(m.test_communications)
        .arg(m.show_edid)
        .arg(m.show_edid_hex)
        .arg(m.get_timing_data)
        .arg(m.show_info)
        .arg(m.usb_only);
}

// The defaults describe a tool with no option set. The flags are positional, so a row that expects
// usb must spell out the six before it. state(2, true) gives "port=2 probe=1" and zeros for the
// rest.
QString state(int port, bool probe = false, bool test = false, bool edid = false, bool hex = false,
              bool timing = false, bool info = false, bool usb = false)
{
    return QStringLiteral("port=%1 probe=%2 test=%3 edid=%4 hex=%5 timing=%6 info=%7 usb=%8")
        .arg(port)
        .arg(probe)
        .arg(test)
        .arg(edid)
        .arg(hex)
        .arg(timing)
        .arg(info)
        .arg(usb);
}

// Compared character by character with the output, blank first and last lines included. Pieces
// without a newline at their end run on into the next literal.
const char *const kUsage = "\n"
                           "-port N\n"
                           "\tSpecifies the communications port number to use.\n"
                           "\tIf no port is specified, the first port that a monitor\n"
                           "\tis detected on will be used.\n"
                           "-probe\n"
                           "\tProbes all available ports for displays.\n"
                           "-probe_test\n"
                           "\tProbes all available ports and tests reading and writing to the "
                           "display.\n"
                           "-timing\n"
                           "\tShows the current video frequency and sync polarity.\n"
                           "-show_edid\n"
                           "\tShows the decoded monitor EDID.\n"
                           "-show_edid_hex\n"
                           "\tShows the undecoded monitor EDID in hex.\n"
                           "-info\n"
                           "\tShows the additional information about the monitor such as\n"
                           "\tserial number, model name, power on hours and the asset tag "
                           "string.\n"
                           "-usb_only\n"
                           "\tSkips DDC/CI type ports.\n"
                           "-all\n"
                           "\tSame as specifying: -timing -info\n"
                           "\n";

} // namespace

class TestMonqueryCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

// The order of the columns is the order of the values in each row, and the types have to match,
// which is why the run codes go in as int.
void TestMonqueryCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("failed");

    const int go = monquery::kRunContinues;
    const QString invalid = QStringLiteral("Error: invalid monitor port\n");

    QTest::newRow("no argument lists the ports")
        << QStringList {} << go << state(-1, true) << "-h or -help for options\n"
        << false;
    // The unknown option after -h is still reported, and its message comes before the usage. The
    // state given here is not compared, since parse looks at the fields only when the run
    // continues.
    QTest::newRow("h with other options prints the usage")
        << QStringList {"-probe", "-h", "-bad"} << int(monquery::kRunEnds) << state(-1)
        << QString("Unknown command argument option : bad\n") + kUsage << false;
    QTest::newRow("help with two dashes") << QStringList {"--help"} << int(monquery::kRunEnds)
                                          << state(-1) << QString(kUsage) << false;
    // Neither a prefix of -timing nor a bundle of -t and -i. The unknown option is reported, but
    // the run goes on and does not count as failed.
    QTest::newRow("letters are not grouped")
        << QStringList {"-ti"} << go << state(-1) << "Unknown command argument option : ti\n"
        << false;
    QTest::newRow("port with probe")
        << QStringList {"-port", "2", "-probe"} << go << state(2, true) << "" << false;
    // With no value after it, -port is passed over without a message and the port stays -1.
    QTest::newRow("port as the last argument")
        << QStringList {"-timing", "-port"} << go << state(-1, false, false, false, false, true)
        << "" << false;
    // A bad value sets the failed flag while the return value still says to continue, and the
    // -info after it is taken as usual.
    QTest::newRow("port of letters")
        << QStringList {"-port", "abc", "-info"} << go
        << state(-1, false, false, false, false, false, true) << invalid << true;
    // An empty value is still a value, so unlike a missing one it is an error.
    QTest::newRow("empty port") << QStringList {"-port", ""} << go << state(-1) << invalid << true;
    // The prefix chooses the base: 0x means hexadecimal and a leading 0 octal. So "03" is 3 in
    // either reading, while "010" is 8 and not 10.
    QTest::newRow("port hexadecimal")
        << QStringList {"-port", "0x3"} << go << state(3) << "" << false;
    QTest::newRow("port with a leading zero")
        << QStringList {"-port", "03"} << go << state(3) << "" << false;
    QTest::newRow("port octal") << QStringList {"-port", "010"} << go << state(8) << "" << false;
    // Reading stops at the first character that is no digit, so 2abc is 2; only a value without
    // leading digits, such as abc, is refused.
    QTest::newRow("port with text after the number")
        << QStringList {"-port", "2abc"} << go << state(2) << "" << false;
    QTest::newRow("port with leading blanks and a sign")
        << QStringList {"-port", "  +4"} << go << state(4) << "" << false;
    QTest::newRow("port after an equals sign, two dashes")
        << QStringList {"--port=5"} << go << state(5) << "" << false;
    // Stored as given, without an error and without being turned into the -1 that stands for no
    // -port.
    QTest::newRow("negative port is no port")
        << QStringList {"-port", "-4"} << go << state(-4) << "" << false;
    // The highest value of a 32-bit int; one more, in the next row, is refused and leaves the port
    // at -1.
    QTest::newRow("largest port") << QStringList {"-port", "2147483647"} << go << state(2147483647)
                                  << "" << false;
    QTest::newRow("port beyond int")
        << QStringList {"-port", "2147483648"} << go << state(-1) << invalid << true;
    // About 1e20, beyond a 64-bit long as well, whereas 2147483648 would still fit one. The two
    // rows thus reach different limits.
    QTest::newRow("port beyond long")
        << QStringList {"-port", "99999999999999999999"} << go << state(-1) << invalid << true;
    QTest::newRow("port below int")
        << QStringList {"-port", "-2147483649"} << go << state(-1) << invalid << true;
    QTest::newRow("port given twice keeps the last")
        << QStringList {"-port", "1", "--port", "6"} << go << state(6) << "" << false;
    QTest::newRow("probe_test") << QStringList {"-probe_test"} << go << state(-1, true, true) << ""
                                << false;
    // Repeating an option sets its flag again and does not toggle it off.
    QTest::newRow("every report flag, twice")
        << QStringList {"-show_edid", "-show_edid_hex", "-timing",
                        "-info",      "--timing",       "-show_edid"}
        << go << state(-1, false, false, true, true, true, true) << "" << false;
    QTest::newRow("all is timing and info")
        << QStringList {"-all"} << go << state(-1, false, false, false, false, true, true) << ""
        << false;
    QTest::newRow("usb_only") << QStringList {"--usb_only"} << go
                              << state(-1, false, false, false, false, false, false, true)
                              << "Checking USB ports only\n"
                              << false;
}

// A failed QCOMPARE leaves the function, so the checks run from the return value to the details.
void TestMonqueryCommandLine::parse()
{
    QFETCH(QStringList, args);
    QFETCH(int, result);
    QFETCH(QString, expected);
    QFETCH(QString, output);
    QFETCH(bool, failed);

    // Declared before the tool, so that the stream outlives it.
    std::ostringstream out;
    Monquery tool(out);
    ArgVector argv(args);
    QCOMPARE(tool.parse_command_line(argv.argc(), argv.argv()), result);
    QCOMPARE(QString::fromStdString(out.str()), output);
    // Rows that end the run, such as --help, are judged by return value, output and failed flag
    // alone.
    if (result == monquery::kRunContinues)
        QCOMPARE(stateOf(tool), expected);
    QCOMPARE(tool.failed(), failed);
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestMonqueryCommandLine)
#include "tst_monquery_command_line.moc"
