// The i1Display 3 driver against a scripted instrument program on a virtual
// clock: identification, the measuring commands and their faults, the
// screen-type and LED commands, and what the driver sends when it goes.

#include "i1d3_script.h"
#include "measure/sensors/eye_one_display3_sensor.h"
#include "measure/sensors/sensor_codes.h"
#include "program_rig.h"
#include "reading_check.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include <functional>

namespace {

// An operation of the driver, its outcome as text.
using SensorCall = std::function<QString(CEyeOneDisplay3Sensor &)>;

// A sensor on a scripted i1d3 program.
struct Rig : ProgramRig<CEyeOneDisplay3Sensor>
{
    // The sensor identifies itself while the rig is being built, so connected, the commands sent
    // and the clock are already settled when a test gets the rig. A default-constructed change
    // leaves the i1d3 script as it is.
    explicit Rig(const ScriptChange &change = {})
        : ProgramRig(changed(i1d3Script(), change))
    { }
};

} // namespace

// Lets QTest store the operation in a data column and QFETCH take it out again. The declaration
// specialises a Qt template, so it has to stand at global scope, outside the unnamed namespace
// that holds the alias.
Q_DECLARE_METATYPE(SensorCall)

class TestEyeOneDisplay3Sensor : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs these slots in the order declared and pairs a test with its rows by name:
    // identification_data fills the table, then identification runs once for each row. Renaming
    // one of a pair without the other leaves the test without its rows.
    void identification_data();
    void identification();
    void startsTheProgramInTheProgramFolder();
    void modelName_data();
    void modelName();
    void serialNumber();
    void measure_data();
    void measure();
    void aReadingIsHandedOverOnce();
    void aFailedMeasurementLeavesNoEarlierReading();
    void lateRepliesDoNotShiftLaterReadings_data();
    void lateRepliesDoNotShiftLaterReadings();
    void aProgramThatEndedIsReplaced_data();
    void aProgramThatEndedIsReplaced();
    void aStuckProgramIsReplaced_data();
    void aStuckProgramIsReplaced();
    void ambientLight_data();
    void ambientLight();
    void screenType_data();
    void screenType();
    void ledCommands_data();
    void ledCommands();
    void flashLed();
    void destruction_data();
    void destruction();
    void picturesAreEmbedded();
};

// The times are exact because virtual time passes solely through the driver's waits. In the plain
// case "i" goes out at 60 ms and its reply is due 10 ms later, which gives 70.
void TestEyeOneDisplay3Sensor::identification_data()
{
    QTest::addColumn<ScriptChange>("change");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QByteArray>("sent");
    // The column type is long long, and QTest checks the type of each value streamed into a row,
    // so the numbers below need their LL suffix.
    QTest::addColumn<long long>("elapsedMs");

    QTest::newRow("answers") << ScriptChange() << true << QByteArray("i\n") << 70LL;
    QTest::newRow("program missing")
        << ScriptChange([](InstrumentScript &s) { s.startFails = true; }) << false << QByteArray()
        << 0LL;
    // Without any output there is nothing to follow up: the driver gives up after one wait of 2000
    // ms and sends no "i".
    QTest::newRow("no banner") << ScriptChange([](InstrumentScript &s) { s.banner.clear(); })
                               << false << QByteArray() << 2000LL;
    // The first reading ends 1000 ms after the last output; a second reading
    // of 2000 ms finds nothing either.
    QTest::newRow("banner without prompt") << ScriptChange([](InstrumentScript &s) {
        s.banner = {{40, "Simulated i1d3\n"}};
    }) << false << QByteArray() << 40LL + 1000 + 2000;
    // The first reading ends in silence at 1040 ms. The second one, which may last 2000 ms, meets
    // the prompt at 1540, "i" goes out at once and its answer 10 ms later gives 1550.
    QTest::newRow("prompt 1.5 s late") << ScriptChange([](InstrumentScript &s) {
        s.banner = {{40, "Simulated i1d3\n"}, {1540, "Command:"}};
    }) << true << QByteArray("i\n") << 1550LL;
    // The second reading ends at 3040 ms, 500 ms before this prompt is due, so the sensor counts
    // as not connected and "i" is never sent.
    QTest::newRow("prompt 3.5 s late") << ScriptChange([](InstrumentScript &s) {
        s.banner = {{40, "Simulated i1d3\n"}, {3540, "Command:"}};
    }) << false << QByteArray() << 40LL + 1000 + 2000;
    // The reader waits for a prompt in its own spelling; the banner check ignores case.
    QTest::newRow("prompt line in any case") << ScriptChange([](InstrumentScript &s) {
        // The upper-case prompt does not end the reading, so a second of silence has to: 40 + 1000
        // = 1040 ms, and the answer to "i" after 10 ms makes 1050.
        s.banner = {{40, "banner\nCOMMAND:\n"}};
    }) << true << QByteArray("i\n") << 1050LL;
    // Identification is more lenient than the other commands: a status of 3 still connects, while
    // a model name reply with status 1 is dropped.
    QTest::newRow("i status 3") << ScriptChange(
        [](InstrumentScript &s) { s.replies["i\n"] = {i1d3Answer("", 10, "3")}; })
                                << true << QByteArray("i\n") << 70LL;
    QTest::newRow("i status -1") << ScriptChange(
        [](InstrumentScript &s) { s.replies["i\n"] = {i1d3Answer("", 10, "-1")}; })
                                 << false << QByteArray("i\n") << 70LL;
    // A status of 0 further down in the same reply outweighs the -1 before it.
    QTest::newRow("i status -1 then 0 on a later line") << ScriptChange([](InstrumentScript &s) {
        s.replies["i\n"] = {i1d3Answer("Status: 0\n", 10, "-1")};
    }) << true << QByteArray("i\n") << 70LL;
    QTest::newRow("i without a status line") << ScriptChange([](InstrumentScript &s) {
        s.replies["i\n"] = {{{10, "found\nCommand:"}}};
    }) << false << QByteArray("i\n") << 70LL;
    // With its entry removed the script stays silent. "i" is sent at 60 ms and given up after a
    // wait of 5000 ms.
    QTest::newRow("i unanswered") << ScriptChange(
        [](InstrumentScript &s) { s.replies.remove("i\n"); })
                                  << false << QByteArray("i\n") << 60LL + 5000;
}

// Builds one sensor per row and looks only at what its construction did: the connection, the
// commands written and the virtual time used.
void TestEyeOneDisplay3Sensor::identification()
{
    QFETCH(ScriptChange, change);
    QFETCH(bool, connected);
    QFETCH(QByteArray, sent);
    QFETCH(long long, elapsedMs);

    Rig rig(change);
    QCOMPARE(rig.sensor->connected, connected);
    QCOMPARE(rig.sensor->IsDeviceConnected(), connected);
    QCOMPARE(rig.sentSince(0), sent);
    QCOMPARE(rig.clock.nowMs, elapsedMs);
}

// The scripted device compares just the last part of the path with its script's program name, so a
// wrong folder would go unnoticed in the other tests. The full path is therefore checked here.
void TestEyeOneDisplay3Sensor::startsTheProgramInTheProgramFolder()
{
    Rig rig;
    QCOMPARE(rig.factory->last->startedProgram, QCoreApplication::applicationDirPath() + "/i1d3");
}

// Separates two kinds of failure: a good reply with a number the driver does not know gives the
// fallback name, while a failed, incomplete or absent reply gives an empty name.
void TestEyeOneDisplay3Sensor::modelName_data()
{
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<QString>("name");

    QTest::newRow("1") << i1d3Answer("1\n") << "X-Rite i1 Display Pro";
    QTest::newRow("2") << i1d3Answer("2\n") << "Kyv Lumenprobe Pro";
    QTest::newRow("3") << i1d3Answer("3\n") << "X-Rite i1D3 (OEM)";
    QTest::newRow("unknown number") << i1d3Answer("7\n") << "X-Rite i1D3 (unkown)";
    // Text that is no number ends in the same fallback name as an unknown number such as 7.
    QTest::newRow("not a number") << i1d3Answer("pro\n") << "X-Rite i1D3 (unkown)";
    QTest::newRow("status not 0") << i1d3Answer("2\n", 10, "1") << "";
    // The prompt is a line of the reply like any other.
    QTest::newRow("status and prompt") << i1d3Answer("") << "X-Rite i1D3 (unkown)";
    // The status line comes without a second line or a prompt, so there is nothing to take a
    // number from and the name stays empty, unlike the row above, where the prompt fills that
    // line.
    QTest::newRow("status alone") << ScriptedReply {{10, "Status: 0\n"}} << "";
    QTest::newRow("no reply") << ScriptedReply() << "";
}

void TestEyeOneDisplay3Sensor::modelName()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(QString, name);

    Rig rig([&](InstrumentScript &s) { s.replies["n\n"] = {reply}; });
    QCOMPARE(rig.sensor->GetModelName(), name);
    // Counting from 1 leaves out the "i" of identification. A single "n" shows that the question
    // is asked once and not repeated.
    QCOMPARE(rig.sentSince(1), QByteArray("n\n"));
}

void TestEyeOneDisplay3Sensor::serialNumber()
{
    Rig rig([](InstrumentScript &s) {
        // Replies are used in turn, so the first question gets the number and the second one a
        // status of 2.
        s.replies["s\n"] = {i1d3Answer("J0123456\n"), i1d3Answer("", 10, "2")};
    });
    QCOMPARE(rig.sensor->GetSerialNumber(), QString("J0123456"));
    // A failed second question leaves no stale number behind.
    QCOMPARE(rig.sensor->GetSerialNumber(), QString());

    // Without an answer to "i" the sensor is not connected. It must then return an empty number
    // without writing anything, which the unchanged count of commands shows.
    Rig unconnected([](InstrumentScript &s) { s.replies.remove("i\n"); });
    const int before = unconnected.sentCount();
    QCOMPARE(unconnected.sensor->GetSerialNumber(), QString());
    QCOMPARE(unconnected.sentCount(), before);
}

// Each row gives the selector's reply to "p" and the instrument's replies to "m", then the result,
// the commands, the reading handed over and whether the program survives. A reading that is
// accepted is followed by "f1"; a failed one is not. A second attempt sends "m" straight after the
// fresh program's "i", without asking for the selector position again.
void TestEyeOneDisplay3Sensor::measure_data()
{
    QTest::addColumn<ScriptedReply>("position");
    // The instrument's replies to "m", whichever program asks.
    QTest::addColumn<QList<ScriptedReply>>("readings");
    QTest::addColumn<int>("result");
    // A bar where a fresh program takes over.
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QList<double>>("xyz");
    // The program that answered last is still the one in use.
    QTest::addColumn<bool>("kept");

    // Position 0 is the one a display measurement needs. The rows with 3 and 1 end with
    // kSelectorPosition before any "m" is sent.
    const ScriptedReply display = i1d3Answer("0\n");
    const QList<double> none;
    const QList<double> reading {12.5, 40.1, 8.0};

    QTest::newRow("reading") << display << QList<ScriptedReply> {i1d3Answer("12.5 40.1 8.0\n")}
                             << SensorCode::kOk << QByteArray("p\nm\nf1\n") << reading << true;
    // Numbers after the third are ignored: 99 changes neither the result nor the reading.
    QTest::newRow("more than three numbers")
        << display << QList<ScriptedReply> {i1d3Answer("12.5 40.1 8.0 99\n")} << SensorCode::kOk
        << QByteArray("p\nm\nf1\n") << reading << true;
    QTest::newRow("selector at ambient")
        << i1d3Answer("3\n") << QList<ScriptedReply> {i1d3Answer("12.5 40.1 8.0\n")}
        << SensorCode::kSelectorPosition << QByteArray("p\n") << none << true;
    QTest::newRow("selector at any other non-zero")
        << i1d3Answer("1\n") << QList<ScriptedReply> {i1d3Answer("12.5 40.1 8.0\n")}
        << SensorCode::kSelectorPosition << QByteArray("p\n") << none << true;
    // An unreadable position with a good status means the program can no longer be relied on, so
    // it is stopped. In the next row the instrument itself reports an error in a well-formed
    // reply, and the program is kept.
    QTest::newRow("selector unreadable")
        << i1d3Answer("lens\n") << QList<ScriptedReply> {i1d3Answer("12.5 40.1 8.0\n")}
        << SensorCode::kFailed << QByteArray("p\n") << none << false;
    QTest::newRow("selector status not 0")
        << i1d3Answer("0\n", 10, "4") << QList<ScriptedReply> {i1d3Answer("12.5 40.1 8.0\n")}
        << SensorCode::kFailed << QByteArray("p\n") << none << true;
    QTest::newRow("selector unanswered")
        << ScriptedReply() << QList<ScriptedReply> {i1d3Answer("12.5 40.1 8.0\n")}
        << SensorCode::kNoSensor << QByteArray("p\n") << none << false;
    // The instrument's own error, in a reply of the protocol's form.
    QTest::newRow("bad status") << display << QList<ScriptedReply> {i1d3Answer("1 2 3\n", 10, "7")}
                                << SensorCode::kFailed << QByteArray("p\nm\n") << none << true;
    // The prompt stands as line 2: a short reading line, tried once more.
    QTest::newRow("status and prompt")
        << display << QList<ScriptedReply> {i1d3Answer("")} << SensorCode::kFailed
        << QByteArray("p\nm\n|i\nm\n") << none << false;
    // Unlike the reply with a short second line, this one gets no second attempt: "m" is sent once
    // and the program is stopped.
    QTest::newRow("status alone") << display << QList<ScriptedReply> {{{10, "Status: 0\n"}}}
                                  << SensorCode::kFailed << QByteArray("p\nm\n") << none << false;
    QTest::newRow("two numbers twice")
        << display << QList<ScriptedReply> {i1d3Answer("12.5 40.1\n")} << SensorCode::kFailed
        << QByteArray("p\nm\n|i\nm\n") << none << false;
    // The shared replies go on across programs: the first program uses up the short line, and the
    // fresh one gets the whole reading.
    QTest::newRow("two numbers, then three")
        << display
        << QList<ScriptedReply> {i1d3Answer("12.5 40.1\n"), i1d3Answer("12.5 40.1 8.0\n")}
        << SensorCode::kOk << QByteArray("p\nm\n|i\nm\nf1\n") << reading << true;
    // A reading line without the prompt after it may have been cut short.
    QTest::newRow("a reading without its prompt, twice")
        << display << QList<ScriptedReply> {{{10, "Status: 0\n12.5 40.1 8.0\n"}}}
        << SensorCode::kFailed << QByteArray("p\nm\n|i\nm\n") << none << false;
    // The cut line already holds three valid numbers, 12.5, 40.1 and 8, so counting them would not
    // reveal the cut. The absent prompt does, and the measurement is tried again.
    QTest::newRow("a reading cut short, then whole")
        << display
        << QList<ScriptedReply> {{{10, "Status: 0\n12.5 40.1 8"}}, i1d3Answer("12.5 40.1 8.0\n")}
        << SensorCode::kOk << QByteArray("p\nm\n|i\nm\nf1\n") << reading << true;
    // A complete reply, prompt included, with a bad number is not retried. It fails at once and
    // the program is stopped, so the next command starts with a fresh one.
    QTest::newRow("a part not a number")
        << display << QList<ScriptedReply> {i1d3Answer("12.5 forty 8.0\n")} << SensorCode::kFailed
        << QByteArray("p\nm\n") << none << false;
    QTest::newRow("a part not a finite number")
        << display << QList<ScriptedReply> {i1d3Answer("12.5 nan 8.0\n")} << SensorCode::kFailed
        << QByteArray("p\nm\n") << none << false;
    // The second blank is not skipped: the line is treated like one with a part that is no number,
    // failing without a second attempt.
    QTest::newRow("two blanks between numbers")
        << display << QList<ScriptedReply> {i1d3Answer("12.5  40.1 8.0\n")} << SensorCode::kFailed
        << QByteArray("p\nm\n") << none << false;
    // The silence has to be written as one empty reply. With an empty list of replies the scripted
    // device would fall back to the plain script, which does answer "m".
    QTest::newRow("empty first reply, retried")
        << display << QList<ScriptedReply> {ScriptedReply(), i1d3Answer("12.5 40.1 8.0\n")}
        << SensorCode::kOk << QByteArray("p\nm\n|i\nm\nf1\n") << reading << true;
    QTest::newRow("two empty replies")
        << display << QList<ScriptedReply> {ScriptedReply()} << SensorCode::kNoSensor
        << QByteArray("p\nm\n|i\nm\n") << none << false;
    // The last attempt decides the result: silence at the end gives kNoSensor, although the first
    // attempt got two numbers. The next row has the opposite order and gives kFailed.
    QTest::newRow("two numbers, then nothing")
        << display << QList<ScriptedReply> {i1d3Answer("12.5 40.1\n"), ScriptedReply()}
        << SensorCode::kNoSensor << QByteArray("p\nm\n|i\nm\n") << none << false;
    QTest::newRow("nothing, then two numbers")
        << display << QList<ScriptedReply> {ScriptedReply(), i1d3Answer("12.5 40.1\n")}
        << SensorCode::kFailed << QByteArray("p\nm\n|i\nm\n") << none << false;
    // The program writes its reply in pieces that split a line.
    QTest::newRow("reply in pieces")
        << display
        << QList<ScriptedReply> {{{10, "Status: 0\n12.5 40"}, {300, ".1 8.0\n"}, {600, "Command:"}}}
        << SensorCode::kOk << QByteArray("p\nm\nf1\n") << reading << true;

    // Light no instrument of the family measures is no reading; light at
    // the ends of what it measures is.
    const double highest = CEyeOneDisplay3Sensor::kHighestLuminance;
    // Wraps three numbers in a well-formed reply with status 0 and prompt, so that the range of
    // the values alone decides between refusal and acceptance.
    auto answer = [](const QList<double> &xyz) {
        return QList<ScriptedReply> {i1d3Answer(numbersText(xyz, ' ') + '\n')};
    };
    // One component out of range is enough to refuse the whole reading: in the last three rows the
    // other two are ordinary values. The refused rows send a single "m" and stop the program.
    const QList<QList<double>> refused {
        {1e300, 1e300, 1e300},
        {-1e300, -1e300, -1e300},
        {0.95 * 2 * highest, 2 * highest, 1.09 * 2 * highest},
        {-50, -60, -70},
        {12.5, 40.1, -11},
        {1e300, 40.1, 8.0},
        {12.5, 40.1, 1e300},
    };
    for (const QList<double> &xyz : refused)
        QTest::addRow("refused: %g %g %g", xyz[0], xyz[1], xyz[2])
            << display << answer(xyz) << SensorCode::kFailed << QByteArray("p\nm\n") << none
            << false;
    // A luminance exactly at kHighestLuminance is still taken, as are small negative values such
    // as -0.02, which a very dark patch can give. X = 30 and Z = 300 beside Y = 2 show that X and
    // Z are not limited by their ratio to Y.
    const QList<QList<double>> taken {
        {0.95 * highest, highest, 1.09 * highest},
        {-0.02, 0.01, -0.03},
        {30.0, 2.0, 300.0},
    };
    for (const QList<double> &xyz : taken)
        QTest::addRow("taken: %g %g %g", xyz[0], xyz[1], xyz[2])
            << display << answer(xyz) << SensorCode::kOk << QByteArray("p\nm\nf1\n") << xyz << true;
}

// Runs one display measurement on a connected sensor and checks the result, the commands, the fate
// of the program and the reading, in that order.
void TestEyeOneDisplay3Sensor::measure()
{
    QFETCH(ScriptedReply, position);
    QFETCH(QList<ScriptedReply>, readings);
    QFETCH(int, result);
    QFETCH(QByteArray, sent);
    QFETCH(QList<double>, xyz);
    QFETCH(bool, kept);

    Rig rig([&](InstrumentScript &s) {
        s.replies["p\n"] = {position};
        // The pointer is shared by the copies of the script, so a fresh program goes on with the
        // next reply to "m". Put into `replies`, the list would start again with each program, and
        // the rows with two different replies could never reach the second one.
        s.instrumentReplies =
            std::make_shared<ScriptedReplies>(ScriptedReplies {{"m\n", readings}});
    });
    QVERIFY(rig.sensor->connected);
    // Taken before the measurement, so the "i" of the first program is left out. An "i" in the
    // expected commands therefore belongs to a fresh program.
    const int identified = rig.sentCount();

    QCOMPARE(rig.sensor->Measure(1), result);
    QCOMPARE(rig.sentSince(identified), sent);
    // `last` is the log of the program made most recently. Its stop time stays -1 until the device
    // object goes while its program still runs, so a negative value means the driver has not
    // dropped it.
    QCOMPARE(rig.factory->last->stoppedAtMs < 0, kept);
    verifyHandedOver(*rig.sensor, xyz);
}

// Reading out the result consumes it: a caller that asks twice without measuring in between gets
// kFailed, not the same values again.
void TestEyeOneDisplay3Sensor::aReadingIsHandedOverOnce()
{
    Rig rig;
    QCOMPARE(rig.sensor->Measure(3), SensorCode::kOk);
    CCIEXYZ reading;
    QCOMPARE(rig.sensor->GetXYZData(reading), SensorCode::kOk);
    QCOMPARE(reading.Y, 40.1);
    QCOMPARE(rig.sensor->GetXYZData(reading), SensorCode::kFailed);
}

// The first reading is left uncollected on purpose. The second measurement fails at the selector,
// and the earlier values must be gone by then, or a caller would take them for the new patch.
void TestEyeOneDisplay3Sensor::aFailedMeasurementLeavesNoEarlierReading()
{
    Rig rig([](InstrumentScript &s) { s.replies["p\n"] = {i1d3Answer("0\n"), i1d3Answer("3\n")}; });
    QCOMPARE(rig.sensor->Measure(1), SensorCode::kOk);
    QCOMPARE(rig.sensor->Measure(1), SensorCode::kSelectorPosition);
    CCIEXYZ reading;
    QCOMPARE(rig.sensor->GetXYZData(reading), SensorCode::kFailed);
}

void TestEyeOneDisplay3Sensor::lateRepliesDoNotShiftLaterReadings_data()
{
    QTest::addColumn<int>("lateAfterMs");

    // The first reply comes after the first attempt's wait, right after the
    // second attempt would be sent, or long after: its program is stopped
    // with it unread, and the second attempt goes to a fresh program.
    QTest::newRow("right after the wait") << 20005;
    QTest::newRow("long after the wait") << 20500;
}

// Measures three patches in a row while the first reply is late. If the late "1 1 1" were ever
// read as the answer to a newer command, each patch would get the reading of the one before it.
void TestEyeOneDisplay3Sensor::lateRepliesDoNotShiftLaterReadings()
{
    QFETCH(int, lateAfterMs);

    Rig rig([&](InstrumentScript &s) {
        // The first program takes "1 1 1" with it when it is stopped. The second attempt gets "2 2
        // 2" from the same shared list, hence the expected luminances 2, 3 and 4.
        s.instrumentReplies = std::make_shared<ScriptedReplies>(
            ScriptedReplies {{"m\n",
                              {i1d3Answer("1 1 1\n", lateAfterMs), i1d3Answer("2 2 2\n"),
                               i1d3Answer("3 3 3\n"), i1d3Answer("4 4 4\n")}}});
    });
    for (double expected : {2.0, 3.0, 4.0}) {
        QCOMPARE(rig.sensor->Measure(1), SensorCode::kOk);
        CCIEXYZ reading;
        QCOMPARE(rig.sensor->GetXYZData(reading), SensorCode::kOk);
        QCOMPARE(reading.Y, expected);
        // The next patch is shown and settles.
        rig.clock.advance(1000);
    }
    // One replacement in all: the fresh program answers in time and serves the later measurements
    // too.
    QCOMPARE(rig.factory->made, 2);
}

// In these texts -1000 is the result for a sensor that does not answer (kNoSensor) and -1003 the
// one for a failed operation (kFailed), as the same cases in the measuring tables show.
void TestEyeOneDisplay3Sensor::aProgramThatEndedIsReplaced_data()
{
    QTest::addColumn<SensorCall>("call");
    QTest::addColumn<QString>("failed");

    QTest::newRow("measurement") << SensorCall([](CEyeOneDisplay3Sensor &s) {
        return QString::number(s.Measure(1));
    }) << "-1000";
    // A selector position that could not be read fails an ambient measurement.
    QTest::newRow("ambient light") << SensorCall([](CEyeOneDisplay3Sensor &s) {
        return QString::number(s.MeasureAmbientLight());
    }) << "-1003";
    QTest::newRow("model name") << SensorCall([](CEyeOneDisplay3Sensor &s) {
        return s.GetModelName();
    }) << QString();
    QTest::newRow("LED") << SensorCall([](CEyeOneDisplay3Sensor &s) {
        return QString::number(s.FlashLED(1));
    }) << "-1000";
}

// The first program is gone before the tested call writes anything. That call must fail at once,
// and the next one must start a fresh program and identify it before its own commands.
void TestEyeOneDisplay3Sensor::aProgramThatEndedIsReplaced()
{
    QFETCH(SensorCall, call);
    QFETCH(QString, failed);

    // The first program ends after answering "i"; the ones after it answer
    // everything.
    auto programs = std::make_shared<int>(0);
    // Uses the base rig with a function, since the programs differ: the function is called anew
    // for each program. The counter is held by a shared pointer so that copies of the lambda count
    // together.
    ProgramRig<CEyeOneDisplay3Sensor> rig([programs] {
        InstrumentScript s = i1d3Script();
        // The end falls on the last output due, so the answer to "i" can still be read and the
        // sensor connects. Right after it the program no longer runs and refuses writes.
        if ((*programs)++ == 0)
            s.exitAfterCommands = 1;
        return s;
    });
    QVERIFY(rig.sensor->connected);
    const long long before = rig.clock.nowMs;
    QCOMPARE(call(*rig.sensor), failed);
    // Nothing waited for, and no fresh program before the next command.
    QCOMPARE(rig.clock.nowMs, before);
    // A write to an ended program fails before it is recorded, so the command of the failed call
    // does not appear in the log.
    QCOMPARE(rig.sentSince(0), QByteArray("i\n"));
    QCOMPARE(rig.sensor->Measure(1), SensorCode::kOk);
    // The bar marks the second program, which is identified by "i" before the measurement goes on
    // with its usual commands.
    QCOMPARE(rig.sentSince(0), QByteArray("i\n|i\np\nm\nf1\n"));
}

// A program counts as stuck when it keeps sending without completing its reply, falls silent too
// early, sends nothing, or sends a reading that cannot be used. Each of these must cost a bounded
// time and leave the next call a fresh program.
void TestEyeOneDisplay3Sensor::aStuckProgramIsReplaced_data()
{
    // The first program answers one command as the row says; the ones
    // started after it answer everything.
    QTest::addColumn<QByteArray>("stuckOn");
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<SensorCall>("call");
    QTest::addColumn<QString>("first");
    // From sending the command to giving its reply up: the first wait and
    // 3 s for a reply still coming, a second of silence for one without its
    // prompt, the first wait for none at all.
    QTest::addColumn<long long>("deadlineMs");
    // The call's own second attempt went to the fresh program.
    QTest::addColumn<bool>("retried");
    QTest::addColumn<QString>("answered");
    // What the fresh program is told: identification, the screen type set
    // before, the calls' own commands.
    QTest::addColumn<QByteArray>("sent");

    const SensorCall serial = [](CEyeOneDisplay3Sensor &s) { return s.GetSerialNumber(); };
    const SensorCall model = [](CEyeOneDisplay3Sensor &s) { return s.GetModelName(); };
    const SensorCall measure = [](CEyeOneDisplay3Sensor &s) {
        return QString::number(s.Measure(1));
    };
    const SensorCall screen = [](CEyeOneDisplay3Sensor &s) {
        return QString::number(
            s.SetScreenType(CSensor::kScreenLCD, CTargetDisplay::kGamutStandardCCFL));
    };
    // t12 and g3.000 are the commands for the LCD with a wide RGB LED gamut, which the test sets
    // before the tested call. The driver has to send them again, as a fresh program knows nothing
    // of them.
    const QByteArray fresh = "i\nt12\ng3.000\n";
    // A gap of 900 ms stays below the second of silence that would end the reading, so the overall
    // deadline has to stop it. For the serial number that is a first wait of 2000 ms plus 3000 ms,
    // hence 5000.
    const ScriptedReply dribbling = dribbled(900);
    QTest::newRow("serial number") << QByteArray("s\n") << dribbling << serial << QString()
                                   << 5000LL << false << "J0123456" << fresh + "s\n";
    QTest::newRow("model name") << QByteArray("n\n") << dribbling << model << QString() << 5000LL
                                << false << "Kyv Lumenprobe Pro" << fresh + "n\n";
    // The call that got stuck was setting t3, yet the fresh program is first told t12: a screen
    // type that failed is not remembered as the current one. The repeated call then sends t3 and
    // g1.000.
    QTest::newRow("screen type") << QByteArray("t3\n") << dribbling << screen << "-1000" << 5000LL
                                 << false << "0" << fresh + "t3\ng1.000\n";
    // The first wait for the selector position is 10000 ms. With bytes still coming 3000 ms are
    // added, making 13000; with no byte at all, as in the next row, it ends at 10000.
    QTest::newRow("selector position") << QByteArray("p\n") << dribbling << measure << "-1000"
                                       << 13000LL << false << "0" << fresh + "p\nm\nf1\n";
    QTest::newRow("selector position: nothing")
        << QByteArray("p\n") << ScriptedReply() << measure << "-1000" << 10000LL << false << "0"
        << fresh + "p\nm\nf1\n";
    // The reply stops at 10 ms without a prompt and a second of silence ends it at 1010. Something
    // was received, so the result is a failure, -1003, and not the -1000 of a silent sensor.
    QTest::newRow("selector position without its prompt")
        << QByteArray("p\n") << ScriptedReply {{10, "Status: 0\n0\n"}} << measure << "-1003"
        << 1010LL << false << "0" << fresh + "p\nm\nf1\n";

    // A measurement still coming at its deadline gets no second attempt:
    // the user has waited a whole deadline already.
    const QByteArray measuredNext = fresh + "p\nm\nf1\n";
    QTest::newRow("measurement: a byte every 0.9 s")
        << QByteArray("m\n") << dribbling << measure << "-1000" << 23000LL << false << "0"
        << measuredNext;
    QTest::newRow("measurement: a byte every 0.5 s")
        << QByteArray("m\n") << dribbled(500) << measure << "-1000" << 23000LL << false << "0"
        << measuredNext;
    // The bytes come 990 ms after the reading line and then 1000 ms apart. Output due exactly at
    // the end of a wait still counts as arrived, so silence never ends the reading and the
    // deadline of 20000 + 3000 ms does.
    QTest::newRow("measurement: a reading, then a byte every second")
        << QByteArray("m\n")
        << (ScriptedReply {{10, "Status: 0\n12.0 13.0 14.0\n"}} + dribbled(1000)) << measure
        << "-1000" << 23000LL << false << "0" << measuredNext;
    // The second attempt goes to the fresh program, which answers it.
    const QByteArray retriedThenMeasured = fresh + "m\nf1\np\nm\nf1\n";
    QTest::newRow("measurement: half a line, then silence")
        << QByteArray("m\n") << ScriptedReply {{10, "Status: 0\n12.0 1"}} << measure << "0"
        << 1010LL << true << "0" << retriedThenMeasured;
    QTest::newRow("measurement: nothing") << QByteArray("m\n") << ScriptedReply() << measure << "0"
                                          << 20000LL << true << "0" << retriedThenMeasured;
    // Whole replies whose reading no instrument gives.
    QTest::newRow("measurement: not a number")
        << QByteArray("m\n") << i1d3Answer("12.5 forty 8.0\n") << measure << "-1003" << 10LL
        << false << "0" << measuredNext;
    QTest::newRow("measurement: beyond range")
        << QByteArray("m\n") << i1d3Answer("1e300 1e300 1e300\n") << measure << "-1003" << 10LL
        << false << "0" << measuredNext;
}

void TestEyeOneDisplay3Sensor::aStuckProgramIsReplaced()
{
    QFETCH(QByteArray, stuckOn);
    QFETCH(ScriptedReply, reply);
    QFETCH(SensorCall, call);
    QFETCH(QString, first);
    QFETCH(long long, deadlineMs);
    QFETCH(bool, retried);
    QFETCH(QString, answered);
    QFETCH(QByteArray, sent);

    // Only the first program misbehaves, and just on the command the row names, so whatever works
    // afterwards shows that the driver really changed programs.
    ProgramRig<CEyeOneDisplay3Sensor> rig(firstProgramAnswers(i1d3Script(), stuckOn, reply));
    QVERIFY(rig.sensor->connected);
    // Gives the driver a setting that a fresh program must be told again. It is sent as t12, not
    // as the t3 of the screen-type row, so this step does not itself meet the stuck reply.
    QCOMPARE(rig.sensor->SetScreenType(CSensor::kScreenLCD, CTargetDisplay::kGamutWideRGBLED),
             SensorCode::kOk);
    verifyStuckProgramReplaced(rig, stuckOn, call, first, deadlineMs, retried, answered, sent);
}

// The instrument gives Y, y, x in that order, while the expected column holds Y, x, y: the reply
// "100 0.33 0.31" is expected as 100, 0.31, 0.33. An empty list means that no reading may be
// handed over. Ambient light needs the selector at 3.
void TestEyeOneDisplay3Sensor::ambientLight_data()
{
    QTest::addColumn<ScriptedReply>("position");
    QTest::addColumn<QList<ScriptedReply>>("readings");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QList<double>>("yxy");

    const ScriptedReply ambient = i1d3Answer("3\n");
    QTest::newRow("Y y x") << ambient << QList<ScriptedReply> {i1d3Answer("100 0.33 0.31\n")}
                           << SensorCode::kOk << QByteArray("p\na\nf1\n")
                           << QList<double> {100, 0.31, 0.33};
    QTest::newRow("selector at display")
        << i1d3Answer("0\n") << QList<ScriptedReply> {i1d3Answer("100 0.33 0.31\n")}
        << SensorCode::kSelectorPosition << QByteArray("p\n") << QList<double>();
    // A selector that does not answer gives kFailed here, whereas the same silence gives kNoSensor
    // in a display measurement.
    QTest::newRow("selector unanswered")
        << ScriptedReply() << QList<ScriptedReply> {i1d3Answer("100 0.33 0.31\n")}
        << SensorCode::kFailed << QByteArray("p\n") << QList<double>();
    QTest::newRow("two numbers twice")
        << ambient << QList<ScriptedReply> {i1d3Answer("100 0.33\n")} << SensorCode::kFailed
        << QByteArray("p\na\n|i\na\n") << QList<double>();
    QTest::newRow("a part not a number")
        << ambient << QList<ScriptedReply> {i1d3Answer("100 0.33 x\n")} << SensorCode::kFailed
        << QByteArray("p\na\n") << QList<double>();
    // With y at 0 the conversion to X and Z would divide by zero. The reading is still accepted,
    // with its Y kept and X and Z set to 0.
    QTest::newRow("y of 0") << ambient << QList<ScriptedReply> {i1d3Answer("50 0 0.31\n")}
                            << SensorCode::kOk << QByteArray("p\na\nf1\n")
                            << QList<double> {50, 0, 0};
    QTest::newRow("bright daylight")
        << ambient << QList<ScriptedReply> {i1d3Answer("150000 0.33 0.31\n")} << SensorCode::kOk
        << QByteArray("p\na\nf1\n") << QList<double> {150000, 0.31, 0.33};
    // Light no instrument of the family measures is no reading.
    QTest::newRow("illuminance beyond range")
        << ambient << QList<ScriptedReply> {i1d3Answer("400000 0.33 0.31\n")} << SensorCode::kFailed
        << QByteArray("p\na\n") << QList<double>();
    // X is Y * x / y, here 100 * 0.31 / 1e-300 or about 3e301: finite, but far beyond any light,
    // so the reading is refused although Y itself is ordinary.
    QTest::newRow("y so small that X and Z have no bound")
        << ambient << QList<ScriptedReply> {i1d3Answer("100 1e-300 0.31\n")} << SensorCode::kFailed
        << QByteArray("p\na\n") << QList<double>();
    QTest::newRow("negative illuminance")
        << ambient << QList<ScriptedReply> {i1d3Answer("-100 0.33 0.31\n")} << SensorCode::kFailed
        << QByteArray("p\na\n") << QList<double>();
}

void TestEyeOneDisplay3Sensor::ambientLight()
{
    QFETCH(ScriptedReply, position);
    QFETCH(QList<ScriptedReply>, readings);
    QFETCH(int, result);
    QFETCH(QByteArray, sent);
    QFETCH(QList<double>, yxy);

    Rig rig([&](InstrumentScript &s) {
        s.replies["p\n"] = {position};
        // These replies belong to each program's own copy of the script, so a fresh program starts
        // the list again. That is enough here, as each row lists a single reply.
        s.replies["a\n"] = readings;
    });
    const int identified = rig.sentCount();
    QCOMPARE(rig.sensor->MeasureAmbientLight(), result);
    QCOMPARE(rig.sentSince(identified), sent);
    CCIEXYZ reading;
    QCOMPARE(rig.sensor->GetXYZData(reading),
             yxy.isEmpty() ? SensorCode::kFailed : SensorCode::kOk);
    if (yxy.isEmpty())
        return;
    QCOMPARE(reading.Y, yxy[0]);
    // Without light in X and Z the check of x and y below would say nothing useful, so the zeros
    // are compared directly.
    if (yxy[2] == 0) {
        QCOMPARE(reading.X, 0.0);
        QCOMPARE(reading.Z, 0.0);
        return;
    }
    // Turns the result back into x and y. For "100 0.33 0.31" X is about 93.94 and Z about 109.09,
    // the sum about 303.03, and dividing gives 0.31 and 0.33 again. The small tolerance allows for
    // rounding.
    const double sum = reading.X + reading.Y + reading.Z;
    QVERIFY(qAbs(reading.X / sum - yxy[1]) < 1e-12);
    QVERIFY(qAbs(reading.Y / sum - yxy[2]) < 1e-12);
}

// A screen type takes two commands, "t" with the type and "g" with a value that goes with it. If
// "t" fails or stays unanswered, "g" must not be sent.
void TestEyeOneDisplay3Sensor::screenType_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("gamut");
    QTest::addColumn<ScriptedReply>("tReply");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("sent");

    const ScriptedReply ok = i1d3Answer("");
    // The gamut does not matter for a CRT: wide RGB LED would give t12 and g3.000 on an LCD, but
    // here it stays t1 and g1.000.
    QTest::newRow("CRT, wide RGB LED") << 0 << 2 << ok << 0 << QByteArray("t1\ng1.000\n");
    QTest::newRow("LCD, standard CCFL") << 1 << 0 << ok << 0 << QByteArray("t3\ng1.000\n");
    // An undetermined gamut, -1, is treated like the standard CCFL one.
    QTest::newRow("LCD, undetermined") << 1 << -1 << ok << 0 << QByteArray("t3\ng1.000\n");
    QTest::newRow("LCD, wide CCFL") << 1 << 1 << ok << 0 << QByteArray("t6\ng1.000\n");
    QTest::newRow("LCD, wide RGB LED") << 1 << 2 << ok << 0 << QByteArray("t12\ng3.000\n");
    QTest::newRow("LCD, white LED") << 1 << 3 << ok << 0 << QByteArray("t9\ng5.000\n");
    QTest::newRow("LCD, further wide") << 1 << 4 << ok << 0 << QByteArray("t64\ng3.000\n");
    QTest::newRow("t fails") << 1 << 2 << i1d3Answer("", 10, "1") << SensorCode::kFailed
                             << QByteArray("t12\n");
    QTest::newRow("t unanswered") << 1 << 2 << ScriptedReply() << SensorCode::kNoSensor
                                  << QByteArray("t12\n");
}

void TestEyeOneDisplay3Sensor::screenType()
{
    QFETCH(int, screen);
    QFETCH(int, gamut);
    QFETCH(ScriptedReply, tReply);
    QFETCH(int, result);
    QFETCH(QByteArray, sent);

    // The reply is set for the prefix, so one entry covers t1, t3, t12 and the others. It applies
    // when the script has no entry for the whole line.
    Rig rig([&](InstrumentScript &s) { s.prefixReplies["t"] = tReply; });
    const int identified = rig.sentCount();
    QCOMPARE(rig.sensor->SetScreenType(CSensor::typeSensorScreen(screen),
                                       CTargetDisplay::typeMonitorColorGamutType(gamut)),
             result);
    QCOMPARE(rig.sentSince(identified), sent);
}

// Levels below 0 mean flashing, 0 to 100 are sent as they are, and a higher level is cut to 100,
// so 101 becomes f100.
void TestEyeOneDisplay3Sensor::ledCommands_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("command");

    QTest::newRow("flash") << -1 << QByteArray("ff\n");
    QTest::newRow("far below 0") << -40 << QByteArray("ff\n");
    QTest::newRow("off") << 0 << QByteArray("f0\n");
    QTest::newRow("1") << 1 << QByteArray("f1\n");
    QTest::newRow("100") << 100 << QByteArray("f100\n");
    QTest::newRow("above 100") << 101 << QByteArray("f100\n");
}

void TestEyeOneDisplay3Sensor::ledCommands()
{
    QFETCH(int, level);
    QFETCH(QByteArray, command);
    QCOMPARE(CEyeOneDisplay3Sensor::ledCommand(level), command);
}

// The level given to FlashLED is not passed on as a brightness: 5 sends the flashing command "ff",
// and 0 switches the LED off with "f0".
void TestEyeOneDisplay3Sensor::flashLed()
{
    Rig rig([](InstrumentScript &s) {
        s.prefixReplies["f"] = i1d3Answer("");
        // An entry for the whole line comes before the prefix, so "f0" gets status 2 while "ff"
        // takes the good answer. This shows that the instrument's error reaches the caller.
        s.replies["f0\n"] = {i1d3Answer("", 10, "2")};
    });
    const int identified = rig.sentCount();
    QCOMPARE(rig.sensor->FlashLED(5), SensorCode::kOk);
    QCOMPARE(rig.sensor->FlashLED(0), SensorCode::kFailed);
    QCOMPARE(rig.sentSince(identified), QByteArray("ff\nf0\n"));
}

// A connected sensor switches its LED off and then quits the program. After a refused
// identification the LED is left alone but the running program is still told to quit. An ended
// program takes no commands, so the log stays empty.
void TestEyeOneDisplay3Sensor::destruction_data()
{
    QTest::addColumn<ScriptChange>("change");
    QTest::addColumn<QByteArray>("sentAtEnd");

    QTest::newRow("connected") << ScriptChange() << QByteArray("f0\nq\n");
    QTest::newRow("refused identification")
        << ScriptChange([](InstrumentScript &s) { s.replies["i\n"] = {i1d3Answer("", 10, "-1")}; })
        << QByteArray("q\n");
    QTest::newRow("program ended")
        << ScriptChange([](InstrumentScript &s) { s.exitAfterCommands = 1; }) << QByteArray();
    // Stopped at the LED command's deadline: nobody is left to quit.
    QTest::newRow("stuck on the LED")
        << ScriptChange([](InstrumentScript &s) { s.replies["f0\n"] = {dribbled(900)}; })
        << QByteArray("f0\n");
}

void TestEyeOneDisplay3Sensor::destruction()
{
    QFETCH(ScriptChange, change);
    QFETCH(QByteArray, sentAtEnd);

    Rig rig(change);
    const int identified = rig.sentCount();
    // Destroys the sensor while the rig stays. The logs are held by shared pointers and outlive
    // the scripted devices, so the last commands can still be read afterwards.
    rig.sensor.reset();
    QCOMPARE(rig.sentSince(identified), sentAtEnd);
}

// The pictures are named by path in the sensor's data, and a path that cannot be loaded gives a
// null image instead of an error. Loading each one here catches a picture that is absent from the
// program's resources.
void TestEyeOneDisplay3Sensor::picturesAreEmbedded()
{
    Rig rig;
    sensor_physical_data data;
    QCOMPARE(rig.sensor->GetSensorPhyscalData(data), 0);
    for (const QString &path :
         {data.placement_picture, data.zero_cal_picture, data.ambient_picture,
          data.selector_ambient_picture, data.selector_display_picture, data.sensor_icon}) {
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }
    QVERIFY(data.preparation_message.contains(data.selector_display_picture));
    // Position 3 must show the ambient picture and 0 the display one. Images of different pixel
    // formats do not compare equal, and a pixmap may hold another format than the file, so the
    // loaded picture is converted to the pixmap's format first.
    QCOMPARE(rig.sensor->GetPixmapForCurrentPosition(3).toImage(),
             QImage(data.selector_ambient_picture)
                 .convertToFormat(rig.sensor->GetPixmapForCurrentPosition(3).toImage().format()));
    QCOMPARE(rig.sensor->GetPixmapForCurrentPosition(0).toImage(),
             QImage(data.selector_display_picture)
                 .convertToFormat(rig.sensor->GetPixmapForCurrentPosition(0).toImage().format()));
}

QTEST_MAIN(TestEyeOneDisplay3Sensor)
#include "tst_eye_one_display3_sensor.moc"
