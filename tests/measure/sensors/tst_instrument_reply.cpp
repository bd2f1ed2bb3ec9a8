// The instrument programs' line protocol: lines, status lines, reading
// lines, and the reply reader with either way of ending a reply.

#include "measure/sensors/instrument_reply.h"
#include "scripted_instrument.h"

#include <QTest>

#include <algorithm>
#include <ctime>
#include <functional>

namespace {

// A program writing a long reply as fast as the pipe takes it: the output is
// there at once and read in pieces of a fixed size.
class PiecesProcess final : public lumenvale::InstrumentProcess
{
public:
    // The buffer is handed out front to back, pieceBytes at a time, without any clock: the same
    // bytes can be given in one read or in thousands, so a run's cost depends on the reader and
    // not on waiting.
    PiecesProcess(QByteArray output, qsizetype pieceBytes)
        : m_output(std::move(output))
        , m_pieceBytes(pieceBytes)
    { }
    bool start(const QString &, int) override { return true; }
    bool isRunning() const override { return true; }
    bool write(const QByteArray &) override { return true; }
    // The timeout is ignored. Once the buffer is used up this returns false at once, which a
    // reader sees as a wait that ran out, so a reply without the prompt also ends without real
    // time passing.
    bool waitForOutput(int) override { return m_read < m_output.size(); }
    QByteArray readAvailable() override
    {
        // mid() stops at the end of the buffer, and m_read advances by the size actually returned:
        // 10 bytes in pieces of 4 come as 4, 4 and 2, and then waitForOutput() reports nothing
        // more.
        const QByteArray piece = m_output.mid(m_read, m_pieceBytes);
        m_read += piece.size();
        return piece;
    }
    bool waitForFinished(int) override { return true; }

private:
    QByteArray m_output;
    qsizetype m_pieceBytes;
    qsizetype m_read = 0;
};

// What a driver does with one reply: read it through the seam, take the
// statuses, read its lines as readings.
void parseLikeADriver(const QByteArray &output, qsizetype pieceBytes)
{
    PiecesProcess process(output, pieceBytes);
    // None of the shapes measured here ends in the prompt, so the reader has to take the whole
    // buffer and finish on the failed wait.
    const QStringList lines = lumenvale::readReply(process, 2000, {1000, "Command:"});
    // An empty result would make the parsing below cost nothing and the comparison of times
    // meaningless. A failure returns from this helper alone; the calling test goes on, already
    // marked as failed.
    QVERIFY(!lines.isEmpty());
    (void)lumenvale::replyStatus(lines);
    (void)lumenvale::firstNonNegativeStatus(lines);
    // The results are thrown away and the array is reused for every line; the calls are here for
    // the time they take.
    std::array<double, 3> values {};
    for (const QString &line : lines)
        (void)lumenvale::parseReadingLine(line, values);
}

// The least CPU time this thread spends on some work in a few runs, in
// nanoseconds: what the work costs, without what a loaded machine adds.
qint64 leastCpuNs(const std::function<void()> &work)
{
    // This clock counts the time the calling thread spends on a processor, so time spent preempted
    // or asleep is left out.
    auto now = [] {
        timespec t {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        // The seconds are widened to 64 bits before they are multiplied: 2 s and 5 ns give
        // 2000000005, which no longer fits in 32 bits.
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    // Starting at the largest value lets the first run replace it whatever it measures.
    qint64 least = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 5; ++run) {
        const qint64 start = now();
        work();
        // The minimum is kept rather than a mean because disturbances such as cold caches can add
        // to a run's time but do not lower it.
        least = std::min(least, now() - start);
    }
    return least;
}

} // namespace

// Qt Test stores table columns as QVariant, so types outside Qt have to be declared before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(lumenvale::ReplyForm)
Q_DECLARE_METATYPE(lumenvale::MeasuredReply)

class TestInstrumentReply : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first and then runs the slot of the same name
    // once for each row it made; the two have to agree on column names and types.
    void lines_data();
    void lines();
    void statusLines_data();
    void statusLines();
    void replyStatuses();
    void readingLines_data();
    void readingLines();
    void reader_data();
    void reader();
    void endlessOutputIsCutOff();
    void costGrowsWithLengthAlone_data();
    void costGrowsWithLengthAlone();
    void sendingDropsLateOutput();
    void replyVerdicts_data();
    void replyVerdicts();
};

void TestInstrumentReply::lines_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("blank lines dropped")
        << QByteArray("\n\nStatus: 0\n\n1 2 3\n") << QStringList {"Status: 0", "1 2 3"};
    // A prompt is written without a line break, so the rest after the last break has to come out
    // as a line of its own; otherwise the prompt could not be found in the list.
    QTest::newRow("last line without a break")
        << QByteArray("Status: 0\nCommand:") << QStringList {"Status: 0", "Command:"};
    // Only the break is removed. The blanks matter to the later checks: a status line with a blank
    // in front is refused.
    QTest::newRow("blanks kept") << QByteArray(" a \n") << QStringList {" a "};
}

void TestInstrumentReply::lines()
{
    QFETCH(QByteArray, output);
    QFETCH(QStringList, lines);
    QCOMPARE(lumenvale::replyLines(output), lines);
}

void TestInstrumentReply::statusLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("status"); // -99: not a status line

    QTest::newRow("0") << "Status: 0" << 0;
    QTest::newRow("upper case") << "STATUS: 3" << 3;
    QTest::newRow("lower case") << "status: 12" << 12;
    QTest::newRow("negative") << "Status: -1" << -1;
    QTest::newRow("blanks around") << "Status:   4  " << 4;
    // The blank after the colon is part of the prefix, while further blanks around the number are
    // accepted, as the row before shows.
    QTest::newRow("no blank after the colon") << "Status:0" << -99;
    QTest::newRow("text after the number") << "Status: 0 ok" << -99;
    QTest::newRow("no number") << "Status: " << -99;
    QTest::newRow("hexadecimal") << "Status: 0x1" << -99;
    QTest::newRow("not at the start") << " Status: 0" << -99;
    QTest::newRow("another line") << "12.5 40.1 8.0" << -99;
}

void TestInstrumentReply::statusLines()
{
    QFETCH(QString, line);
    QFETCH(int, status);
    const auto read = lumenvale::statusOfLine(line);
    // The marker folds "no status" into the int column. It cannot be -1, which is a status a
    // program may report, and no row may use -99 as a real status.
    QCOMPARE(read.value_or(-99), status);
}

void TestInstrumentReply::replyStatuses()
{
    QCOMPARE(lumenvale::replyStatus({}), std::nullopt);
    // Only the first line counts here: a status further down does not make up for a banner in
    // front of it.
    QCOMPARE(lumenvale::replyStatus({"banner", "Status: 0"}), std::nullopt);
    QCOMPARE(lumenvale::replyStatus({"Status: 2", "Status: 0"}), 2);
    // This search goes through all the lines instead. It passes over "x" and the -1 and stops at
    // 3, the first match, without going on to the smaller 0.
    QCOMPARE(lumenvale::firstNonNegativeStatus({"x", "Status: -1", "Status: 3", "Status: 0"}), 3);
    QCOMPARE(lumenvale::firstNonNegativeStatus({"Status: -1", "Command:"}), std::nullopt);
}

void TestInstrumentReply::readingLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QList<double>>("values");

    // The outcomes travel as int, so the table needs no metatype for this enum; the test casts the
    // parser's result in the same way.
    const int numbers = int(lumenvale::ReadingLine::Numbers);
    const int tooFew = int(lumenvale::ReadingLine::TooFewParts);
    const int notANumber = int(lumenvale::ReadingLine::NotANumber);
    QTest::newRow("three") << "12.5 40.1 8.0" << numbers << QList<double> {12.5, 40.1, 8.0};
    QTest::newRow("exponent and sign") << "1e2 -0.5 +3" << numbers << QList<double> {100, -0.5, 3};
    QTest::newRow("a fourth part ignored") << "1 2 3 junk" << numbers << QList<double> {1, 2, 3};
    QTest::newRow("two") << "12.5 40.1" << tooFew << QList<double>();
    QTest::newRow("prompt") << "Command:" << tooFew << QList<double>();
    QTest::newRow("word") << "12.5 forty 8.0" << notANumber << QList<double>();
    // A single blank separates parts, so two in a row leave an empty part between them: the first
    // three parts are "12.5", "" and "40.1", and the empty one is no number.
    QTest::newRow("two blanks") << "12.5  40.1 8.0" << notANumber << QList<double>();
    // A tab does not separate parts. The 1 at the end brings the count to three, so the line fails
    // on its first part, "12.5\t40.1", and not for having too few.
    QTest::newRow("tab") << "12.5\t40.1 8.0 1" << notANumber << QList<double>();
    // The toolkit reads these words as numbers; a reading they give is none.
    QTest::newRow("nan") << "12.5 nan 8.0" << notANumber << QList<double>();
    QTest::newRow("infinity") << "inf 40.1 8.0" << notANumber << QList<double>();
    QTest::newRow("negative infinity") << "12.5 40.1 -inf" << notANumber << QList<double>();
}

void TestInstrumentReply::readingLines()
{
    QFETCH(QString, line);
    QFETCH(int, outcome);
    QFETCH(QList<double>, values);

    // No row expects -1 as a reading, so these start values show whether the parser wrote
    // anything.
    std::array<double, 3> read {-1, -1, -1};
    QCOMPARE(int(lumenvale::parseReadingLine(line, read)), outcome);
    if (values.isEmpty()) {
        // A refused line must leave the caller's array as it was, including the places of parts
        // that were good: in "12.5 forty 8.0" the 12.5 must not be stored either.
        QCOMPARE(read, (std::array<double, 3> {-1, -1, -1}));
    } else {
        QCOMPARE(read, (std::array<double, 3> {values[0], values[1], values[2]}));
    }
}

void TestInstrumentReply::reader_data()
{
    QTest::addColumn<ScriptedReply>("output");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("followUpMs");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<long long>("elapsedMs");
    QTest::addColumn<bool>("overran");

    const QString prompt = QStringLiteral("Command:");
    // Each burst is a time in milliseconds and its bytes. This one comes 500 ms after the first
    // wait of 2000 ms has run out, so the reply is empty but does not count as overrun.
    QTest::newRow("nothing within the first wait")
        << ScriptedReply {{2500, "late\n"}} << prompt << 1000 << QStringList() << 2000LL << false;
    // The prompt at the end of the output finishes the reply at 20 ms; the follow-up time is not
    // spent, and the burst at 30 ms is not part of it.
    QTest::newRow("prompt ends at once")
        << ScriptedReply {{20, "Status: 0\nCommand:"}, {30, "more\n"}} << prompt << 1000
        << QStringList {"Status: 0", "Command:"} << 20LL << false;
    // The gaps of 880 and 900 ms are both below the follow-up of 1000 ms, which starts again with
    // every burst. The number split as "2" and ".5" must come out joined, so lines are cut from
    // the collected bytes and not from single bursts.
    QTest::newRow("pieces within the follow-up")
        << ScriptedReply {{20, "Status: 0\n1.5 2"}, {900, ".5 3\n"}, {1800, "Command:"}} << prompt
        << 1000 << QStringList {"Status: 0", "1.5 2.5 3", "Command:"} << 1800LL << false;
    // The follow-up starts at the burst at 20 ms and runs out at 1020 ms, before the next burst at
    // 1500 ms. What had come by then is still returned.
    QTest::newRow("prompt never comes")
        << ScriptedReply {{20, "Status: 0\n"}, {1500, "1 2 3\n"}} << prompt << 1000
        << QStringList {"Status: 0"} << 1020LL << false;
    // The prompt ends a reply only as the last thing in the output. Here text follows it, so the
    // reader waits out the follow-up: 20 + 1000 = 1020 ms.
    QTest::newRow("prompt not at the end")
        << ScriptedReply {{20, "Command:\nStatus: 0\n"}} << prompt << 1000
        << QStringList {"Command:", "Status: 0"} << 1020LL << false;
    // Without a prompt a reply is complete after a silence.
    QTest::newRow("silence: bursts close together")
        << ScriptedReply {{20, "Status: 0\n"}, {90, "serial\n"}, {150, "x\n"}} << QString() << 100
        << QStringList {"Status: 0", "serial", "x"} << 250LL << false;
    // The silence is over at 20 + 100 = 120 ms, so the burst at 130 ms comes too late by 10 ms.
    QTest::newRow("silence: a burst after the silence")
        << ScriptedReply {{20, "Status: 0\n"}, {130, "serial\n"}} << QString() << 100
        << QStringList {"Status: 0"} << 120LL << false;
    // The first wait is 2000 ms; whatever comes, the reply is over 3000 ms
    // after it.
    QTest::newRow("prompt just before the deadline")
        << (dribbled(900).mid(0, 5) << ScriptedOutput {4999, "\nCommand:"}) << prompt << 1000
        << QStringList {"xxxxx", "Command:"} << 4999LL << false;
    // Every gap of 900 ms is inside the follow-up, so the waits alone would go on as long as bytes
    // come. The limit at 2000 + 3000 = 5000 ms ends it, and an overrun reply gives no lines at
    // all.
    QTest::newRow("dribbles without a prompt")
        << dribbled(900) << prompt << 1000 << QStringList() << 5000LL << true;
    // Complete status lines do not save a reply that overran; the caller gets an empty list and
    // the flag.
    QTest::newRow("dribbles lines without a prompt")
        << dribbled(900, "Status: 0\n") << prompt << 1000 << QStringList() << 5000LL << true;
    QTest::newRow("silence: dribbles faster than the silence")
        << dribbled(90) << QString() << 100 << QStringList() << 5000LL << true;
}

void TestInstrumentReply::reader()
{
    QFETCH(ScriptedReply, output);
    QFETCH(QString, prompt);
    QFETCH(int, followUpMs);
    QFETCH(QStringList, lines);
    QFETCH(long long, elapsedMs);
    QFETCH(bool, overran);

    VirtualClock clock;
    VirtualSleeper sleeper(clock);
    InstrumentScript script;
    // The output is scripted as the banner, so it begins with the start of the program and needs
    // no command; its times are then also times on the clock.
    script.banner = output;
    ScriptedInstrument device(script, clock);
    QVERIFY(device.start("program", 0));
    // The flag starts as the opposite of what is expected, so the comparison fails unless
    // readReply sets it in both cases.
    bool stuck = !overran;
    QCOMPARE(lumenvale::readReply(device, 2000, {followUpMs, prompt}, &stuck), lines);
    // The clock moves only in virtual time, so the end of a reply can be compared to the exact
    // millisecond.
    QCOMPARE(clock.nowMs, elapsedMs);
    QCOMPARE(stuck, overran);
    // The reader has to wait through the device, where new output ends the wait early, and not by
    // sleeping.
    QCOMPARE(sleeper.waits, std::vector<int>());
}

void TestInstrumentReply::endlessOutputIsCutOff()
{
    VirtualClock clock;
    InstrumentScript script;
    // 1000 lines of 101 bytes, 1 ms apart, are about 99 KiB within one second. Neither the
    // follow-up nor the deadline at 5000 ms can end this reply early, so the size has to.
    for (int i = 0; i < 1000; ++i)
        script.banner.append({i, QByteArray(100, 'x') + '\n'});
    ScriptedInstrument device(script, clock);
    QVERIFY(device.start("program", 0));
    const QStringList lines = lumenvale::readReply(device, 2000, {1000, "Command:"});
    // 64 KiB hold 65536 / 101 = 648 whole lines. The upper bound leaves some room for output taken
    // in beyond the limit but stays well below the 1000 lines sent.
    QVERIFY(lines.size() >= 64 * 1024 / 101);
    QVERIFY(lines.size() < 700);
}

void TestInstrumentReply::costGrowsWithLengthAlone_data()
{
    // A reply of 64 KiB, '#' standing for the letter: 0xDF (a letter whose
    // upper case is two letters), against the same reply of 'a' in one piece.
    QTest::addColumn<QByteArray>("shape");
    QTest::addColumn<int>("pieceBytes");

    const qsizetype size = 64 * 1024;
    QByteArray lines;
    // 256 lines of 256 bytes with their breaks make exactly 65536 bytes, the same length as the
    // other shapes.
    while (lines.size() < size)
        lines += QByteArray(255, '#') + '\n';
    QTest::newRow("one line") << QByteArray(size, '#') << int(size);
    QTest::newRow("lines of 255") << lines << int(size);
    // The 8 bytes of the prefix are taken off the filling to keep the length. The line passes the
    // prefix check, so the work on the rest of a status line is measured too.
    QTest::newRow("after a status prefix")
        << QByteArray("Status: " + QByteArray(size - 8, '#')) << int(size);
    QTest::newRow("status, then one line")
        << QByteArray("Status: 0\n" + QByteArray(size - 10, '#')) << int(size);
    // 65536 / 16 = 4096 reads. A reader that went through everything collected so far at each read
    // would do work that grows with the square of the length.
    QTest::newRow("one line in 16-byte pieces") << QByteArray(size, '#') << 16;
    QTest::newRow("lines in 16-byte pieces") << lines << 16;
}

void TestInstrumentReply::costGrowsWithLengthAlone()
{
    QFETCH(QByteArray, shape);
    QFETCH(int, pieceBytes);

    QByteArray hostile = shape;
    hostile.replace('#', '\xDF');
    QByteArray plain = shape;
    plain.replace('#', 'a');
    // The reference is read in one piece in every row, so the rows with small pieces also pay for
    // their reads within the allowed factor.
    const qint64 plainNs = leastCpuNs([&] { parseLikeADriver(plain, plain.size()); });
    // The fixed 5 ms in the bound below keep small times from failing by chance: if the plain
    // reply takes 0.1 ms, the other may take 20 * 0.1 + 5 = 7 ms.
    const qint64 hostileNs = leastCpuNs([&] { parseLikeADriver(hostile, pieceBytes); });
    // Work in proportion to the length costs about the same for both; case
    // conversion of whole lines, or cutting the reply afresh at every piece,
    // costs hundreds of times more.
    QVERIFY2(hostileNs <= 20 * plainNs + 5000000,
             qPrintable(QStringLiteral("%1 ns against %2 ns").arg(hostileNs).arg(plainNs)));
}

void TestInstrumentReply::sendingDropsLateOutput()
{
    VirtualClock clock;
    InstrumentScript script;
    script.banner = {{10, "late reply\n"}};
    script.replies["n\n"] = {{{10, "Status: 0\n2\nCommand:"}}};
    ScriptedInstrument device(script, clock);
    QVERIFY(device.start("program", 0));
    // By now the banner of 10 ms has arrived and lies unread, like a reply that came after its
    // reader had given up. Without this step there would be nothing for sendCommand to drop.
    clock.advance(50);
    QVERIFY(lumenvale::sendCommand(device, "n\n"));
    // Had the old output been kept, "late reply" would be the first line and the status would no
    // longer stand where replyStatus looks for it.
    QCOMPARE(lumenvale::readReply(device, 2000, {1000, "Command:"}),
             (QStringList {"Status: 0", "2", "Command:"}));
    // Dropping must be done by reading alone: the program has seen the one command and nothing
    // else.
    QCOMPARE(device.log().commands, QList<QByteArray> {"n\n"});
}

void TestInstrumentReply::replyVerdicts_data()
{
    // What readReply returned, with the prompt it waited for (none: the
    // reply ended with a silence) and whether it overran.
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("overran");
    QTest::addColumn<lumenvale::ReplyForm>("form");
    // Whether the program is kept when its data was not taken, and when it was.
    QTest::addColumn<bool>("keptUntaken");
    QTest::addColumn<bool>("keptTaken");
    QTest::addColumn<lumenvale::MeasuredReply>("measured");

    using F = lumenvale::ReplyForm;
    using M = lumenvale::MeasuredReply;
    const QString prompt = QStringLiteral("Command:");
    const QString none;
    // This row and the next have the same empty output and differ only in the overrun flag, which
    // alone separates Missing from Overran.
    QTest::newRow("nothing") << QByteArray() << prompt << false << F::Missing << false << false
                             << M::NoReply;
    QTest::newRow("still coming at the deadline")
        << QByteArray() << prompt << true << F::Overran << false << false << M::NoReply;
    QTest::newRow("reading") << QByteArray("Status: 0\n1 2 3\nCommand:") << prompt << false
                             << F::Whole << false << true << M::Reading;
    QTest::newRow("instrument error") << QByteArray("Status: 7\n1 2 3\nCommand:") << prompt << false
                                      << F::Whole << true << true << M::Failed;
    // The prompt in place of the reading has too few parts, which asks for another try, as two
    // numbers do; a part that is no number fails instead.
    QTest::newRow("prompt as line 2") << QByteArray("Status: 0\nCommand:") << prompt << false
                                      << F::Whole << false << true << M::TryAgain;
    QTest::newRow("two numbers") << QByteArray("Status: 0\n1 2\nCommand:") << prompt << false
                                 << F::Whole << false << true << M::TryAgain;
    QTest::newRow("not a number") << QByteArray("Status: 0\n1 x 3\nCommand:") << prompt << false
                                  << F::Whole << false << true << M::Failed;
    // Cut off before the prompt: a whole reading line may be a part of one.
    QTest::newRow("reading without the prompt")
        << QByteArray("Status: 0\n1 2 3\n") << prompt << false << F::Malformed << false << false
        << M::TryAgain;
    // Without the prompt the form is Malformed, and the program is not kept although the status is
    // 7. The error itself is still reported as Failed and not as a reason to try again.
    QTest::newRow("instrument error without the prompt")
        << QByteArray("Status: 7\n") << prompt << false << F::Malformed << false << false
        << M::Failed;
    QTest::newRow("prompt alone") << QByteArray("Command:") << prompt << false << F::Malformed
                                  << false << false << M::Failed;
    QTest::newRow("no status line first") << QByteArray("x\nStatus: 0\n1 2 3\nCommand:") << prompt
                                          << false << F::Malformed << false << false << M::Failed;
    // Without a prompt the silence ends every reply.
    QTest::newRow("silence: reading") << QByteArray("Status: 0\n1 2 3\n") << none << false
                                      << F::Whole << false << true << M::Reading;
    // The silence cannot tell a pause from an end, so a line cut in the middle still counts as
    // Whole; its two parts then lead to TryAgain.
    QTest::newRow("silence: half a line") << QByteArray("Status: 0\n12.0 1") << none << false
                                          << F::Whole << false << true << M::TryAgain;
    // There is no second line at all here, which fails, unlike a second line that is too short.
    QTest::newRow("silence: status alone")
        << QByteArray("Status: 0\n") << none << false << F::Whole << false << true << M::Failed;
    QTest::newRow("silence: negative status")
        << QByteArray("Status: -1\n") << none << false << F::Whole << true << true << M::Failed;
    QTest::newRow("silence: a byte")
        << QByteArray("x") << none << false << F::Malformed << false << false << M::Failed;
}

void TestInstrumentReply::replyVerdicts()
{
    QFETCH(QByteArray, output);
    QFETCH(QString, prompt);
    QFETCH(bool, overran);
    QFETCH(lumenvale::ReplyForm, form);
    QFETCH(bool, keptUntaken);
    QFETCH(bool, keptTaken);
    QFETCH(lumenvale::MeasuredReply, measured);

    // The lines are made directly from the bytes and the reader is not run, so the overrun flag
    // has to come from the table.
    const QStringList reply = lumenvale::replyLines(output);
    const lumenvale::ReplyEnd end {1000, prompt};
    QCOMPARE(lumenvale::replyForm(reply, end, overran), form);
    // The expected form is passed on. It equals the computed one, since a mismatch above would
    // have ended the test already.
    QCOMPARE(lumenvale::keepsProgram(form, reply, false), keptUntaken);
    QCOMPARE(lumenvale::keepsProgram(form, reply, true), keptTaken);
    std::array<double, 3> values {-1, -1, -1};
    QCOMPARE(lumenvale::measuredReply(reply, form, values), measured);
    // Each row that expects a reading has "1 2 3" as its second line, so the values need no
    // column.
    if (measured == lumenvale::MeasuredReply::Reading)
        QCOMPARE(values, (std::array<double, 3> {1, 2, 3}));
}

// Nothing here needs a window system, so the tests run on a QCoreApplication and work without a
// display.
QTEST_GUILESS_MAIN(TestInstrumentReply)
#include "tst_instrument_reply.moc"
