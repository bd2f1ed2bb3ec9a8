// The i1Display family driver against a scripted instrument program on a
// virtual clock: identification with its waits, the version a serial number
// stands for, the mode and screen-type commands, measuring and its faults,
// and what the driver sends when it goes.

#include "i1d2_script.h"
#include "measure/sensors/eye_one_display_sensor.h"
#include "measure/sensors/sensor_codes.h"
#include "program_rig.h"
#include "reading_check.h"

#include <QImage>
#include <QTest>

#include <functional>

namespace {

// An operation of the driver that returns a code.
using SensorCall = std::function<int(CEyeOneDisplaySensor &)>;

// A sensor on a scripted i1d2 program whose instrument has the serial number.
struct Rig : ProgramRig<CEyeOneDisplaySensor>
{
    // The change is applied to the standard script for this serial number before the sensor is
    // built on it. Identification runs during construction, so a script edited after the rig
    // exists could no longer affect it.
    explicit Rig(const ScriptChange &change = {},
                 const QByteArray &serial = QByteArrayLiteral("2000123"))
        : ProgramRig(changed(i1d2Script(serial), change))
    { }
};

} // namespace

// Lets the std::function be a column of a test table. The macro specialises a Qt template, so it
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SensorCall)

class TestEyeOneDisplaySensor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data before the slot of the same name and then calls that
    // slot once for each row. The two names must stay paired.
    void identification_data();
    void identification();
    void startsTheProgramInTheProgramFolder();
    void versionBySerialNumber_data();
    void versionBySerialNumber();
    void measurementMode_data();
    void measurementMode();
    void screenType_data();
    void screenType();
    void measure_data();
    void measure();
    void unansweredMeasurementsWait_data();
    void unansweredMeasurementsWait();
    void aReadingIsHandedOverOnce();
    void aFailedMeasurementLeavesNoEarlierReading();
    void aLateReadingIsNotTakenForTheNext();
    void unconnectedSensorSendsNothing();
    void aStuckProgramIsReplaced_data();
    void aStuckProgramIsReplaced();
    void destruction_data();
    void destruction();
    void picturesAreEmbedded();
};

void TestEyeOneDisplaySensor::identification_data()
{
    QTest::addColumn<ScriptChange>("change");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QByteArray>("sent");
    // QFETCH needs exactly the type the column was declared with, so each time in the rows starts
    // from an LL literal. A plain int there would not match the column.
    QTest::addColumn<long long>("elapsedMs");

    // The banner comes in one burst at 40 ms and ends after 100 ms of
    // silence; the second banner read always waits its whole 5000 ms; each
    // answer comes after 10 ms and ends after 100 ms of silence.
    QTest::newRow("banner in one burst")
        << ScriptChange() << true << QByteArray("i\ns\n") << 140LL + 5000 + 110 + 110;
    // The second banner read ends early here. The first read stops at 140 ms, the second gets its
    // piece at 3000 ms and ends after 100 ms of silence, so "i" goes out at 3100 ms instead of
    // 5140 ms.
    QTest::newRow("banner in two pieces") << ScriptChange([](InstrumentScript &s) {
        s.banner = {{40, "Simulated i1d2\n"}, {3000, "ready\n"}};
    }) << true << QByteArray("i\ns\n") << 3100LL + 110 + 110;
    // A start that fails is known at once: no wait on the clock and no command.
    QTest::newRow("program missing")
        << ScriptChange([](InstrumentScript &s) { s.startFails = true; }) << false << QByteArray()
        << 0LL;
    // With no output at all, the first banner read runs its full 5000 ms and the driver gives up
    // there, without a second read and without sending "i".
    QTest::newRow("no banner") << ScriptChange([](InstrumentScript &s) { s.banner.clear(); })
                               << false << QByteArray() << 5000LL;
    // The program says it found no instrument and ends: no second banner read.
    QTest::newRow("no instrument, program ends") << ScriptChange([](InstrumentScript &s) {
        s.banner = {{40, "Simulated i1d2 program\nno instrument found\n"}};
        // The program ends before taking any command. Its end also cuts the read short, so the
        // time is 40 ms, without the 100 ms of silence that normally closes a reply.
        s.exitAfterCommands = 0;
    }) << false << QByteArray() << 40LL;
    // 5140 ms is the banner part, 40 + 100 + 5000. The refused "i" adds 10 + 100, and "s" is not
    // sent after it.
    QTest::newRow("i status 3") << ScriptChange(
        [](InstrumentScript &s) { s.replies["i\n"] = {i1d2Answer("", 10, "3")}; })
                                << false << QByteArray("i\n") << 5140LL + 110;
    QTest::newRow("i status -1") << ScriptChange(
        [](InstrumentScript &s) { s.replies["i\n"] = {i1d2Answer("", 10, "-1")}; })
                                 << false << QByteArray("i\n") << 5140LL + 110;
    // The reply holds a status of -1 first and a status of 0 below it. Identification accepts the
    // later line, which is laxer than a measurement, where the status line has to come first.
    QTest::newRow("i status -1 then 0 on a later line") << ScriptChange([](InstrumentScript &s) {
        s.replies["i\n"] = {i1d2Answer("Status: 0\n", 10, "-1")};
    }) << true << QByteArray("i\ns\n") << 5140LL + 110 + 110;
    QTest::newRow("i without a status line") << ScriptChange([](InstrumentScript &s) {
        s.replies["i\n"] = {{{10, "found\n"}}};
    }) << false << QByteArray("i\n") << 5140LL + 110;
    // A command nobody answers costs its whole wait of 5000 ms, against 110 ms for one answered
    // after 10 ms.
    QTest::newRow("i unanswered") << ScriptChange(
        [](InstrumentScript &s) { s.replies.remove("i\n"); })
                                  << false << QByteArray("i\n") << 5140LL + 5000;
    // A good status is not enough for "s": without a second line there is no serial number, and
    // the sensor stays unconnected.
    QTest::newRow("s with one line") << ScriptChange([](InstrumentScript &s) {
        s.replies["s\n"] = {{{10, "Status: 0\n"}}};
    }) << false << QByteArray("i\ns\n")
                                     << 5140LL + 110 + 110;
    // The reverse case: the serial number is there, but the status is not 0, so it is not used.
    QTest::newRow("s status 2") << ScriptChange(
        [](InstrumentScript &s) { s.replies["s\n"] = {i1d2Answer("2000123\n", 10, "2")}; })
                                << false << QByteArray("i\ns\n") << 5140LL + 110 + 110;
    QTest::newRow("s unanswered") << ScriptChange(
        [](InstrumentScript &s) { s.replies.remove("s\n"); })
                                  << false << QByteArray("i\ns\n") << 5140LL + 110 + 5000;
}

// The sensor's constructor does all the work under test. The body only compares what was sent, how
// far the virtual clock moved and what the sensor then says about itself.
void TestEyeOneDisplaySensor::identification()
{
    QFETCH(ScriptChange, change);
    QFETCH(bool, connected);
    QFETCH(QByteArray, sent);
    QFETCH(long long, elapsedMs);

    Rig rig(change);
    QCOMPARE(rig.sensor->connected, connected);
    QCOMPARE(rig.sentSince(0), sent);
    // The virtual clock starts at 0, so its reading is the time identification took. No real time
    // is waited.
    QCOMPARE(rig.clock.nowMs, elapsedMs);
    QCOMPARE(rig.sensor->DoesSupportAmbientLightMeasurement(), connected);
    // A sensor that was refused gives empty strings for its name and serial number, even when "s"
    // did return a number, as in the row with status 2.
    QCOMPARE(rig.sensor->GetModelName(),
             connected ? QStringLiteral("Kyv iOne Display v2") : QString());
    QCOMPARE(rig.sensor->GetSerialNumber(), connected ? QStringLiteral("2000123") : QString());
    // The two answers come from what identification stored: nothing is sent.
    QCOMPARE(rig.sentSince(0), sent);
}

void TestEyeOneDisplaySensor::startsTheProgramInTheProgramFolder()
{
    Rig rig;
    // The full path beside the test's own executable is expected, so neither the working directory
    // nor the search path decides which program runs.
    QCOMPARE(rig.factory->last->startedProgram, QCoreApplication::applicationDirPath() + "/i1d2");
}

// The runs are nested, and the narrower one decides. 1250000 lies in the wide-gamut run from
// 1200000 to 1299999 but is custom, and 1255000 lies in the custom batch but is plain again. The
// rows sit at or near the edges, where a wrong comparison would show.
void TestEyeOneDisplaySensor::versionBySerialNumber_data()
{
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QString>("name");

    const QString plain = QStringLiteral("Kyv iOne Display v2");
    const QString wide = QStringLiteral("Kyv iOne Display v2 WG");
    const QString custom = QStringLiteral("Kyv RIVIDURIDI (Custom iOne Display v2)");

    QTest::newRow("in no run") << QByteArray("999") << plain;
    // Text that is no number falls back to the plain version. The sensor still connects and
    // reports the serial number as the instrument gave it.
    QTest::newRow("not a number") << QByteArray("12A0001") << plain;
    QTest::newRow("wide-gamut run, first") << QByteArray("1200000") << wide;
    // The wide-gamut name still holds at 1289999, while 1299999 further down is plain, so the
    // relabelled part begins somewhere after this number.
    QTest::newRow("wide-gamut run, before its relabelled end") << QByteArray("1289999") << wide;
    QTest::newRow("custom batch inside the wide-gamut run") << QByteArray("1250000") << custom;
    QTest::newRow("custom batch, last") << QByteArray("1259999") << custom;
    QTest::newRow("plain part of the custom batch") << QByteArray("1255000") << plain;
    // Together with 1255000 above, this bounds the plain part of the custom batch: at 1255500 the
    // custom name is back.
    QTest::newRow("custom batch after its plain part") << QByteArray("1255500") << custom;
    QTest::newRow("relabelled end of the wide-gamut run") << QByteArray("1299999") << plain;
    QTest::newRow("just past the wide-gamut run") << QByteArray("1300000") << plain;
    QTest::newRow("fourth run") << QByteArray("2000000") << plain;
    QTest::newRow("seventh run, last") << QByteArray("3099999") << plain;
}

void TestEyeOneDisplaySensor::versionBySerialNumber()
{
    QFETCH(QByteArray, serial);
    QFETCH(QString, name);

    Rig rig({}, serial);
    // Checked first because an unconnected sensor has an empty name, which would look like a wrong
    // version instead of a failed identification.
    QVERIFY(rig.sensor->connected);
    QCOMPARE(rig.sensor->GetModelName(), name);
    QCOMPARE(rig.sensor->GetSerialNumber(), QString::fromLatin1(serial));
}

void TestEyeOneDisplaySensor::measurementMode_data()
{
    // Modes are kept as plain ints so that a row can ask for a value such as 7 that the
    // enumeration does not name. The test casts each one just before the call.
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<ScriptedReply>("ambientReply");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("mode");

    const ScriptedReply ok = i1d2Answer("");
    QTest::newRow("display on a fresh sensor")
        << QList<int> {1} << ok << QList<int> {0} << QByteArray("e\n") << 1;
    // The refusal comes before any command: nothing is sent and the mode stays at 0, the value of
    // a sensor whose mode was never set.
    QTest::newRow("a mode the sensor lacks")
        << QList<int> {7} << ok << QList<int> {SensorCode::kNotOffered} << QByteArray() << 0;
    QTest::newRow("no mode") << QList<int> {0} << ok << QList<int> {SensorCode::kNotOffered}
                             << QByteArray() << 0;
    // A repeated request sends the mode's own command again.
    QTest::newRow("ambient twice")
        << QList<int> {2, 2} << ok << QList<int> {0, 0} << QByteArray("a\na\n") << 2;
    QTest::newRow("display twice")
        << QList<int> {1, 1} << ok << QList<int> {0, 0} << QByteArray("e\ne\n") << 1;
    QTest::newRow("ambient, then display")
        << QList<int> {2, 1} << ok << QList<int> {0, 0} << QByteArray("a\ne\n") << 1;
    // The mode changes only after the instrument confirms it. "e" succeeds and sets 1, "a" comes
    // back with status 1, and the sensor still reports 1.
    QTest::newRow("a failed a keeps the mode")
        << QList<int> {1, 2} << i1d2Answer("", 10, "1") << QList<int> {0, SensorCode::kFailed}
        << QByteArray("e\na\n") << 1;
    // No output at all gives kNoSensor, while an answer with a bad status gives kFailed. The mode
    // is kept in both cases.
    QTest::newRow("an unanswered a keeps the mode")
        << QList<int> {1, 2} << ScriptedReply() << QList<int> {0, SensorCode::kNoSensor}
        << QByteArray("e\na\n") << 1;
}

void TestEyeOneDisplaySensor::measurementMode()
{
    QFETCH(QList<int>, requests);
    QFETCH(ScriptedReply, ambientReply);
    QFETCH(QList<int>, results);
    QFETCH(QByteArray, sent);
    QFETCH(int, mode);

    // Only the answer to "a" is replaced; "e" keeps the script's own, so a failing row can first
    // set the display mode successfully.
    Rig rig([&](InstrumentScript &s) { s.replies["a\n"] = {ambientReply}; });
    // Identification has already sent "i" and "s". Counting from here leaves them out of the
    // comparison below.
    const int identified = rig.sentCount();
    QList<int> got;
    for (int request : std::as_const(requests))
        got << rig.sensor->SetSensorMeasurementMode(CSensor::typeSensorMeasurementMode(request));
    QCOMPARE(got, results);
    QCOMPARE(rig.sentSince(identified), sent);
    QCOMPARE(int(rig.sensor->GetSensorMeasurementMode()), mode);
}

// Which input picks the command depends on the version. In these rows the wide-gamut and custom
// versions follow the gamut: 1 sends "c", anything else "l", even for a CRT. The plain version
// follows the screen: CRT sends "c", LCD sends "l", even for a wide gamut.
void TestEyeOneDisplaySensor::screenType_data()
{
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("gamut");
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("sent");

    const QByteArray plain("2000123"), wide("1200001"), custom("1250001");
    const ScriptedReply ok = i1d2Answer("");
    QTest::newRow("wide-gamut version, LCD, wide CCFL")
        << wide << 1 << 1 << ok << 0 << QByteArray("c\n");
    QTest::newRow("plain version, LCD, wide CCFL")
        << plain << 1 << 1 << ok << 0 << QByteArray("l\n");
    QTest::newRow("plain version, CRT") << plain << 0 << 2 << ok << 0 << QByteArray("c\n");
    // The row that separates the two rules: a plain version would send "c" for a CRT, but this one
    // looks at the gamut and sends "l".
    QTest::newRow("wide-gamut version, CRT, standard CCFL")
        << wide << 0 << 0 << ok << 0 << QByteArray("l\n");
    QTest::newRow("custom version, LCD, wide CCFL")
        << custom << 1 << 1 << ok << 0 << QByteArray("c\n");
    // An undetermined gamut of -1 counts as not wide, so the custom version falls back to "l".
    QTest::newRow("custom version, LCD, undetermined")
        << custom << 1 << -1 << ok << 0 << QByteArray("l\n");
    QTest::newRow("status not 0") << plain << 1 << 0 << i1d2Answer("", 10, "1")
                                  << SensorCode::kFailed << QByteArray("l\n");
    QTest::newRow("unanswered") << plain << 1 << 0 << ScriptedReply() << SensorCode::kNoSensor
                                << QByteArray("l\n");
}

void TestEyeOneDisplaySensor::screenType()
{
    QFETCH(QByteArray, serial);
    QFETCH(int, screen);
    QFETCH(int, gamut);
    QFETCH(ScriptedReply, reply);
    QFETCH(int, result);
    QFETCH(QByteArray, sent);

    Rig rig(
        [&](InstrumentScript &s) {
            // Both commands get the same reply, so a wrong choice cannot hide behind a different
            // result; it shows only in what was sent.
            s.replies["c\n"] = {reply};
            s.replies["l\n"] = {reply};
        },
        serial);
    const int identified = rig.sentCount();
    QCOMPARE(rig.sensor->SetScreenType(CSensor::typeSensorScreen(screen),
                                       CTargetDisplay::typeMonitorColorGamutType(gamut)),
             result);
    QCOMPARE(rig.sentSince(identified), sent);
}

void TestEyeOneDisplaySensor::measure_data()
{
    QTest::addColumn<bool>("ambient");
    // The instrument's replies to "m", whichever program asks.
    QTest::addColumn<QList<ScriptedReply>>("readings");
    QTest::addColumn<int>("result");
    // A bar where a fresh program takes over.
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QList<double>>("xyz");
    // The program that answered last is still the one in use.
    QTest::addColumn<bool>("kept");

    // An empty list stands for a measurement that leaves no reading to hand over.
    const QList<double> none;
    const QList<double> reading {12.5, 40.1, 8.0};

    QTest::newRow("reading") << false << QList<ScriptedReply> {i1d2Answer("12.5 40.1 8.0\n")}
                             << SensorCode::kOk << QByteArray("m\n") << reading << true;
    // The ambient mode comes from an earlier mode request: the same command.
    QTest::newRow("ambient reading") << true << QList<ScriptedReply> {i1d2Answer("12.5 40.1 8.0\n")}
                                     << SensorCode::kOk << QByteArray("m\n") << reading << true;
    // Numbers after the third are ignored: 99 is dropped and the first three are the reading.
    QTest::newRow("more than three numbers")
        << false << QList<ScriptedReply> {i1d2Answer("12.5 40.1 8.0 99\n")} << SensorCode::kOk
        << QByteArray("m\n") << reading << true;
    // The instrument's own error, in a reply of the protocol's form.
    QTest::newRow("bad status") << false << QList<ScriptedReply> {i1d2Answer("1 2 3\n", 10, "7")}
                                << SensorCode::kFailed << QByteArray("m\n") << none << true;
    // A status of 0 without a line of numbers breaks the form of a reply. The program is replaced,
    // but there is no second attempt, unlike a line with too few numbers.
    QTest::newRow("status alone") << false << QList<ScriptedReply> {i1d2Answer("")}
                                  << SensorCode::kFailed << QByteArray("m\n") << none << false;
    // A measurement needs the status on its first line. A good status and a full reading further
    // down do not save the reply.
    QTest::newRow("no status line first")
        << false << QList<ScriptedReply> {{{10, "x\nStatus: 0\n12.5 40.1 8.0\n"}}}
        << SensorCode::kFailed << QByteArray("m\n") << none << false;
    // Two short readings are a failed measurement, never a black reading.
    QTest::newRow("two numbers twice")
        << false << QList<ScriptedReply> {i1d2Answer("12.5 40.1\n")} << SensorCode::kFailed
        << QByteArray("m\n|i\ns\nm\n") << none << false;
    // The list has one entry for two attempts: once a list is used up, its last reply is given
    // again. The fresh program therefore gets the same short line, and it is stopped too.
    QTest::newRow("ambient, two numbers twice")
        << true << QList<ScriptedReply> {i1d2Answer("12.5 40.1\n")} << SensorCode::kFailed
        << QByteArray("m\n|i\ns\nm\n") << none << false;
    // The short line replaces the program and the second attempt succeeds on the new one, so the
    // call as a whole returns kOk and that program is kept.
    QTest::newRow("two numbers, then three")
        << false << QList<ScriptedReply> {i1d2Answer("12.5 40.1\n"), i1d2Answer("12.5 40.1 8.0\n")}
        << SensorCode::kOk << QByteArray("m\n|i\ns\nm\n") << reading << true;
    // Three parts are present, so this is not a short reply. It fails at once with a single "m",
    // while two numbers would have earned a second attempt.
    QTest::newRow("a part not a number")
        << false << QList<ScriptedReply> {i1d2Answer("12.5 forty 8.0\n")} << SensorCode::kFailed
        << QByteArray("m\n") << none << false;
    QTest::newRow("empty first reply, retried")
        << false << QList<ScriptedReply> {ScriptedReply(), i1d2Answer("12.5 40.1 8.0\n")}
        << SensorCode::kOk << QByteArray("m\n|i\ns\nm\n") << reading << true;
    // When both attempts stay silent the code is kNoSensor. Two short replies give kFailed,
    // because something did answer.
    QTest::newRow("two empty replies")
        << true << QList<ScriptedReply> {ScriptedReply()} << SensorCode::kNoSensor
        << QByteArray("m\n|i\ns\nm\n") << none << false;
    // The program writes its reply in pieces less than 100 ms apart.
    QTest::newRow("reply in pieces")
        << false << QList<ScriptedReply> {{{10, "Status: 0\n12.5 40"}, {90, ".1 8.0\n"}}}
        << SensorCode::kOk << QByteArray("m\n") << reading << true;

    // Light no instrument of the family measures is no reading; light at
    // the ends of what it measures is.
    auto answer = [](const QList<double> &xyz) {
        return QList<ScriptedReply> {i1d2Answer(numbersText(xyz, ' ') + '\n')};
    };
    // The limits are taken from the driver, so the rows move with them: exactly the limit must be
    // accepted and twice the limit refused.
    const double luminance = CEyeOneDisplaySensor::kHighestLuminance;
    const double illuminance = CEyeOneDisplaySensor::kHighestIlluminance;
    // The small negatives must pass, since a reading near black can fall slightly below zero; -50
    // to -70 must not. The display and ambient rows each use their own limit.
    const struct
    {
        bool ambient;
        QList<double> xyz;
        bool taken;
    } readings[] = {
        {false, {1e300, 1e300, 1e300}, false},
        {false, {-1e300, -1e300, -1e300}, false},
        {false, {0.95 * 2 * luminance, 2 * luminance, 1.09 * 2 * luminance}, false},
        {false, {-50, -60, -70}, false},
        {false, {0.95 * luminance, luminance, 1.09 * luminance}, true},
        {false, {-0.02, 0.01, -0.03}, true},
        {true, {0.95 * illuminance, illuminance, 1.09 * illuminance}, true},
        {true, {0, 2 * illuminance, 0}, false},
    };
    // The row name is built from the values, so a failure shows which reading it was. A refused
    // reading costs the program its place but gets no second attempt: one "m" is sent and kept is
    // false.
    for (const auto &r : readings)
        QTest::addRow("%s %s: %g %g %g", r.taken ? "taken" : "refused",
                      r.ambient ? "ambient" : "display", r.xyz[0], r.xyz[1], r.xyz[2])
            << r.ambient << answer(r.xyz) << (r.taken ? SensorCode::kOk : SensorCode::kFailed)
            << QByteArray("m\n") << (r.taken ? r.xyz : none) << r.taken;
}

void TestEyeOneDisplaySensor::measure()
{
    QFETCH(bool, ambient);
    QFETCH(QList<ScriptedReply>, readings);
    QFETCH(int, result);
    QFETCH(QByteArray, sent);
    QFETCH(QList<double>, xyz);
    QFETCH(bool, kept);

    // The replies belong to the instrument and are shared by the programs. A fresh program goes on
    // where the stopped one left off: in "two numbers, then three" it gets the second entry, not
    // the short line again.
    Rig rig([&](InstrumentScript &s) {
        s.instrumentReplies =
            std::make_shared<ScriptedReplies>(ScriptedReplies {{"m\n", readings}});
    });
    QVERIFY(rig.sensor->connected);
    const int identified = rig.sentCount();

    QCOMPARE(ambient ? rig.sensor->MeasureAmbientLight() : rig.sensor->Measure(1), result);
    QCOMPARE(rig.sentSince(identified), sent);
    // The stop time is negative while a program runs. After a second attempt, last is the fresh
    // program, so this tells whether that one survived as well.
    QCOMPARE(rig.factory->last->stoppedAtMs < 0, kept);
    verifyHandedOver(*rig.sensor, xyz);
}

void TestEyeOneDisplaySensor::unansweredMeasurementsWait_data()
{
    QTest::addColumn<bool>("ambient");
    QTest::addColumn<long long>("waitedMs");

    // The second attempt goes to a fresh program, identified in between:
    // its banner ends after 140 ms, the second banner read waits 5000 ms,
    // and "i" and "s" are answered in 110 ms each.
    const long long identification = 140 + 5000 + 110 + 110;
    QTest::newRow("display: twice 10 s") << false << 10000 + identification + 10000;
    QTest::newRow("ambient: twice 20 s") << true << 20000 + identification + 20000;
}

void TestEyeOneDisplaySensor::unansweredMeasurementsWait()
{
    QFETCH(bool, ambient);
    QFETCH(long long, waitedMs);

    // Neither program answers "m", but "i" and "s" still work. The replacement is therefore
    // identified normally and the second attempt is really sent.
    Rig rig([](InstrumentScript &s) { s.replies.remove("m\n"); });
    const int identified = rig.sentCount();
    const long long before = rig.clock.nowMs;
    QCOMPARE(ambient ? rig.sensor->MeasureAmbientLight() : rig.sensor->Measure(1),
             SensorCode::kNoSensor);
    // The waits of one call add up: both deadlines and the identification between them pass before
    // the caller gets its code.
    QCOMPARE(rig.clock.nowMs - before, waitedMs);
    QCOMPARE(rig.sentSince(identified), QByteArray("m\n|i\ns\nm\n"));
}

void TestEyeOneDisplaySensor::aReadingIsHandedOverOnce()
{
    Rig rig;
    QCOMPARE(rig.sensor->Measure(3), SensorCode::kOk);
    CCIEXYZ reading;
    QCOMPARE(rig.sensor->GetXYZData(reading), SensorCode::kOk);
    QCOMPARE(reading.Y, 40.1);
    // The first GetXYZData took the reading with it. Without a new measurement there is nothing
    // more to give, so the same light cannot be counted twice.
    QCOMPARE(rig.sensor->GetXYZData(reading), SensorCode::kFailed);
}

void TestEyeOneDisplaySensor::aFailedMeasurementLeavesNoEarlierReading()
{
    Rig rig([](InstrumentScript &s) {
        // The first "m" gets a good reading, the second a status of 5.
        s.replies["m\n"] = {i1d2Answer("12.5 40.1 8.0\n"), i1d2Answer("", 10, "5")};
    });
    // This reading is left unfetched on purpose. The failed measurement that follows has to drop
    // it, or the last check would get 12.5 40.1 8.0 as if it were new.
    QCOMPARE(rig.sensor->Measure(1), SensorCode::kOk);
    QCOMPARE(rig.sensor->Measure(1), SensorCode::kFailed);
    CCIEXYZ reading;
    QCOMPARE(rig.sensor->GetXYZData(reading), SensorCode::kFailed);
}

void TestEyeOneDisplaySensor::aLateReadingIsNotTakenForTheNext()
{
    // The first answer comes half a second after the first attempt gave up:
    // its program is stopped with it unread, and the second attempt goes to
    // a fresh program.
    Rig rig([](InstrumentScript &s) {
        // 10500 ms is past the 10000 ms deadline of a display measurement. The first attempt uses
        // up "1 1 1" unread, its retry gets "2 2 2", and the second call gets "3 3 3".
        s.instrumentReplies = std::make_shared<ScriptedReplies>(ScriptedReplies {
            {"m\n", {i1d2Answer("1 1 1\n", 10500), i1d2Answer("2 2 2\n"), i1d2Answer("3 3 3\n")}}});
    });
    for (double expected : {2.0, 3.0}) {
        QCOMPARE(rig.sensor->Measure(1), SensorCode::kOk);
        CCIEXYZ reading;
        QCOMPARE(rig.sensor->GetXYZData(reading), SensorCode::kOk);
        QCOMPARE(reading.Y, expected);
        // Output still due gets time to arrive before the next "m", so an old answer left in a
        // buffer would show up as a wrong value of Y.
        rig.clock.advance(1000);
    }
}

void TestEyeOneDisplaySensor::unconnectedSensorSendsNothing()
{
    // The program itself runs and could take commands; only the identification was refused. The
    // checks below therefore show that the driver holds back by its own decision.
    Rig rig([](InstrumentScript &s) { s.replies["i\n"] = {i1d2Answer("", 10, "-1")}; });
    QVERIFY(!rig.sensor->connected);
    const int before = rig.sentCount();
    QCOMPARE(rig.sensor->Measure(1), SensorCode::kNoSensor);
    QCOMPARE(rig.sensor->MeasureAmbientLight(), SensorCode::kNoSensor);
    QCOMPARE(rig.sensor->ZeroCal(), SensorCode::kNoSensor);
    CCIEXYZ reading;
    QCOMPARE(rig.sensor->GetXYZData(reading), SensorCode::kFailed);
    QCOMPARE(rig.sentCount(), before);

    // The counterpart with a connected sensor: ZeroCal reports success but sends nothing, and the
    // sensor still does not count as zero calibrated.
    Rig connected;
    const int identified = connected.sentCount();
    QCOMPARE(connected.sensor->ZeroCal(), SensorCode::kOk);
    QVERIFY(!connected.sensor->IsZeroCalibrated());
    QCOMPARE(connected.sentCount(), identified);
}

void TestEyeOneDisplaySensor::aStuckProgramIsReplaced_data()
{
    // The first program answers one command as the row says; the ones
    // started after it answer everything.
    QTest::addColumn<QByteArray>("stuckOn");
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<SensorCall>("call");
    QTest::addColumn<int>("first");
    // From sending the command to giving its reply up: the first wait and
    // 3 s for a reply still coming, 100 ms of silence after the last output,
    // the first wait for none at all.
    QTest::addColumn<long long>("deadlineMs");
    // The call's own second attempt went to the fresh program.
    QTest::addColumn<bool>("retried");
    // What the fresh program is told: identification, the mode and screen
    // type set before, the calls' own commands.
    QTest::addColumn<QByteArray>("sent");

    const SensorCall measure = [](CEyeOneDisplaySensor &s) { return s.Measure(1); };
    const SensorCall ambient = [](CEyeOneDisplaySensor &s) { return s.MeasureAmbientLight(); };
    const SensorCall mode = [](CEyeOneDisplaySensor &s) {
        return s.SetSensorMeasurementMode(CSensor::kModeAmbientLight);
    };
    const SensorCall screen = [](CEyeOneDisplaySensor &s) {
        return s.SetScreenType(CSensor::kScreenCRT, CTargetDisplay::kGamutStandardCCFL);
    };
    // The state the test sets before the stuck command: "e" for the display mode and "l" for an
    // LCD. A failed request is not part of it, so after a failed "a" the fresh program is told "e"
    // first and gets "a" only from the next call.
    const QByteArray fresh = "i\ns\ne\nl\n";
    // 90 ms is shorter than the 100 ms of silence that ends a reply, so this reply never ends by
    // itself and only the deadline stops it.
    const ScriptedReply dribbling = dribbled(90);
    const int noReply = SensorCode::kNoSensor;
    const int failed = SensorCode::kFailed;
    // 2000 ms of first wait and 3000 ms more for a reply still coming make 5000 ms. The silent row
    // below stops after the first 2000 ms.
    QTest::newRow("measurement mode")
        << QByteArray("a\n") << dribbling << mode << noReply << 5000LL << false << fresh + "a\n";
    QTest::newRow("measurement mode: nothing") << QByteArray("a\n") << ScriptedReply() << mode
                                               << noReply << 2000LL << false << fresh + "a\n";
    QTest::newRow("screen type") << QByteArray("c\n") << dribbling << screen << noReply << 5000LL
                                 << false << fresh + "c\n";
    QTest::newRow("screen type: no status line")
        << QByteArray("c\n") << ScriptedReply {{10, "ok\n"}} << screen << failed << 110LL << false
        << fresh + "c\n";

    // A measurement still coming at its deadline gets no second attempt:
    // the user has waited a whole deadline already.
    QTest::newRow("measurement: a byte every 90 ms")
        << QByteArray("m\n") << dribbling << measure << noReply << 13000LL << false
        << fresh + "m\n";
    QTest::newRow("ambient measurement: a byte every 90 ms")
        << QByteArray("m\n") << dribbling << ambient << noReply << 23000LL << false
        << fresh + "m\n";
    // A full reading at the start is not taken while output keeps coming, since the reply has not
    // ended. The result is kNoSensor after 10000 + 3000 ms.
    QTest::newRow("measurement: a reading, then a byte every 90 ms")
        << QByteArray("m\n") << (ScriptedReply {{10, "Status: 0\n12.0 13.0 14.0\n"}} + dribbling)
        << measure << noReply << 13000LL << false << fresh + "m\n";
    // A program slower than the silence that ends a reply: the first byte is
    // a reply with no status line.
    QTest::newRow("measurement: a byte every 0.5 s")
        << QByteArray("m\n") << dribbled(500) << measure << failed << 600LL << false
        << fresh + "m\n";
    // The second attempt goes to the fresh program, which answers it.
    QTest::newRow("measurement: half a line, then silence")
        << QByteArray("m\n") << ScriptedReply {{10, "Status: 0\n12.0 1"}} << measure
        << int(SensorCode::kOk) << 110LL << true << fresh + "m\nm\n";
    QTest::newRow("measurement: nothing")
        << QByteArray("m\n") << ScriptedReply() << measure << int(SensorCode::kOk) << 10000LL
        << true << fresh + "m\nm\n";
    // The reply is well formed and complete after 110 ms, but its values are impossible. The
    // program is replaced without a second attempt.
    QTest::newRow("measurement: beyond range")
        << QByteArray("m\n") << i1d2Answer("1e300 1e300 1e300\n") << measure << failed << 110LL
        << false << fresh + "m\n";
}

void TestEyeOneDisplaySensor::aStuckProgramIsReplaced()
{
    QFETCH(QByteArray, stuckOn);
    QFETCH(ScriptedReply, reply);
    QFETCH(SensorCall, call);
    QFETCH(int, first);
    QFETCH(long long, deadlineMs);
    QFETCH(bool, retried);
    QFETCH(QByteArray, sent);

    // The base rig is used directly because Rig applies one change to one script, while here the
    // first program has to behave differently from those started after it.
    ProgramRig<CEyeOneDisplaySensor> rig(firstProgramAnswers(i1d2Script(), stuckOn, reply));
    QVERIFY(rig.sensor->connected);
    // Mode and screen type are set while the first program still answers; no row makes it stick on
    // "e" or "l". They give the replacement something to restore.
    QCOMPARE(rig.sensor->SetSensorMeasurementMode(CSensor::kModeDisplay), SensorCode::kOk);
    QCOMPARE(rig.sensor->SetScreenType(CSensor::kScreenLCD, CTargetDisplay::kGamutStandardCCFL),
             SensorCode::kOk);
    verifyStuckProgramReplaced(rig, stuckOn, call, first, deadlineMs, retried, int(SensorCode::kOk),
                               sent);
}

void TestEyeOneDisplaySensor::destruction_data()
{
    QTest::addColumn<ScriptChange>("change");
    QTest::addColumn<QByteArray>("sentAtEnd");

    QTest::newRow("connected") << ScriptChange() << QByteArray("q\n");
    // A refused instrument still leaves a running program behind, so the driver has to send "q" to
    // it as well.
    QTest::newRow("refused identification")
        << ScriptChange([](InstrumentScript &s) { s.replies["i\n"] = {i1d2Answer("", 10, "-1")}; })
        << QByteArray("q\n");
    // The program ends after "i" and "s", so at destruction nothing is left to receive a "q" and
    // none is sent.
    QTest::newRow("program ended")
        << ScriptChange([](InstrumentScript &s) { s.exitAfterCommands = 2; }) << QByteArray();
}

void TestEyeOneDisplaySensor::destruction()
{
    QFETCH(ScriptChange, change);
    QFETCH(QByteArray, sentAtEnd);

    Rig rig(change);
    const int identified = rig.sentCount();
    // Destroys only the sensor. The rest of the rig stays alive, so what the destructor sent can
    // still be read.
    rig.sensor.reset();
    QCOMPARE(rig.sentSince(identified), sentAtEnd);
}

void TestEyeOneDisplaySensor::picturesAreEmbedded()
{
    Rig rig;
    sensor_physical_data data;
    QCOMPARE(rig.sensor->GetSensorPhyscalData(data), 0);
    // QImage is null when a path cannot be loaded, so a picture missing from the resources fails
    // here, and the message names its path.
    for (const QString &path :
         {data.placement_picture, data.zero_cal_picture, data.ambient_picture, data.sensor_icon})
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    QVERIFY(!data.ambient_message.isEmpty());
    QVERIFY(!data.zero_cal_message.isEmpty());
    // This sensor names no selector picture, so that path stays out of the loop above, where an
    // empty path would fail to load.
    QVERIFY(data.selector_display_picture.isEmpty());
    QCOMPARE(data.picture_height, 11.0);
    QCOMPARE(data.picture_anchor, 0.7);
}

// Supplies main and the application object, which applicationDirPath needs. The include after it
// brings in the moc code, required because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestEyeOneDisplaySensor)
#include "tst_eye_one_display_sensor.moc"
