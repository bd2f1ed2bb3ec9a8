// The PR-655 driver against a scripted serial instrument on a virtual clock:
// choosing the port, opening and remote mode, the pause after every byte,
// the measurement wait of each model, the replies it accepts and refuses,
// and leaving remote mode when it goes.

#include "colour/preferences.h"
#include "measure/sensors/pr655_sensor.h"
#include "measure/sensors/sensor_codes.h"
#include "reading_check.h"
#include "scripted_serial_port.h"
#include "services/master_control_services.h"
#include "test_controller.h"

#include <QImage>
#include <QTest>

#include <functional>

using SerialChange = std::function<void(SerialScript &)>;
// Holding a function in a column lets each row carry its own change to the script; the declaration
// makes the type usable in a QVariant.
Q_DECLARE_METATYPE(SerialChange)
// An operation of the driver, its outcome as text.
using SensorCall = std::function<QString(CPR655 &)>;
Q_DECLARE_METATYPE(SensorCall)

namespace {

// A driver on a scripted instrument, with the clock, the program's waits and
// what the instrument was told.
struct Rig
{
    // The defaults give a connected PR-655 on the first port; a test passes only what it wants to
    // be different. The change is applied before the driver exists, because opening already talks
    // to the instrument.
    explicit Rig(const SerialChange &change = {}, int portIndex = 1,
                 const QByteArray &model = QByteArrayLiteral("PR-655"))
        : sleeper(clock)
    {
        SerialScript script = pr655Script(model);
        // Calling an empty std::function throws, and an empty one is the default, so it is tested
        // first.
        if (change)
            change(script);
        access = std::make_unique<ScriptedSerialAccess>(script, clock);
        preferences.SetWritePreferencesOnClose(false);
        preferences.SetRS232COMPortIndex((unsigned char)portIndex);
        controller.preferences = &preferences;
        // The driver comes last: its constructor already chooses the port and runs the whole
        // opening exchange, so the scripted ports and the preferences have to be in place by then.
        sensor = std::make_unique<CPR655>();
    }
    ~Rig()
    {
        // The driver still writes to its port when it goes, so it has to be destroyed while the
        // scripted access is alive.
        sensor.reset();
        access.reset();
    }
    // What the instrument was sent after the driver was set up.
    QByteArray writtenSince(qsizetype from) const { return access->last->written.mid(from); }
    // The count is 0 if no port was ever opened. writtenSince() makes no such check and needs a
    // port, even one that is closed by now.
    qsizetype writtenCount() const { return access->last ? access->last->written.size() : 0; }

    // The clock stands before the sleeper because members are set up in the order of declaration
    // and the sleeper is built from it.
    VirtualClock clock;
    VirtualSleeper sleeper;
    CPreferences preferences;
    TestController controller;
    std::unique_ptr<ScriptedSerialAccess> access;
    std::unique_ptr<CPR655> sensor;
};

} // namespace

class TestPR655Sensor : public QObject
{
    Q_OBJECT

private slots:
    void opening_data();
    void opening();
    void everyByteIsFollowedByAPause();
    void measurementWaitByModel_data();
    void measurementWaitByModel();
    void measure_data();
    void measure();
    void aReadingIsHandedOverOnce();
    void aReplyWithoutEndFailsAtItsDeadline_data();
    void aReplyWithoutEndFailsAtItsDeadline();
    void serialNumber_data();
    void serialNumber();
    void whatTheInstrumentDoesNotOffer();
    void destruction_data();
    void destruction();
    void picturesAreEmbedded();
};

void TestPR655Sensor::opening_data()
{
    QTest::addColumn<SerialChange>("change");
    QTest::addColumn<int>("portIndex");
    QTest::addColumn<bool>("connected");
    // Whether the driver asked for the list of ports at all; this separates a choice refused at
    // once from one that found no port.
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("openedPort");
    QTest::addColumn<bool>("openAfterwards");
    QTest::addColumn<QByteArray>("written");

    // Leaving remote mode, entering it and asking for the model, in that order. PHOTO goes out
    // without a carriage return, so the next command follows it directly.
    const QByteArray all("Q\rPHOTOD111\r");
    const SerialChange twoPorts = [](SerialScript &s) { s.ports = {"ttyUSB0", "ttyUSB1"}; };
    QTest::newRow("first port") << SerialChange() << 1 << true << true << "ttyUSB0" << true << all;
    // Index 0 stands for no port: the list is not even read, and nothing is opened or written.
    QTest::newRow("no port chosen")
        << SerialChange() << 0 << false << false << QString() << false << QByteArray();
    // The index counts from 1, so with two ports 2 is the last one, ttyUSB1, and 3 in the next row
    // is past the end and must not fall back to another port.
    QTest::newRow("the number of ports: the last")
        << twoPorts << 2 << true << true << "ttyUSB1" << true << all;
    QTest::newRow("one more than the number of ports")
        << twoPorts << 3 << false << true << QString() << false << QByteArray();
    QTest::newRow("no ports at all") << SerialChange([](SerialScript &s) { s.ports.clear(); }) << 1
                                     << false << true << QString() << false << QByteArray();
    // The port name is recorded because opening was tried, but no byte may follow a failed
    // attempt.
    QTest::newRow("port does not open") << SerialChange([](SerialScript &s) { s.openFails = true; })
                                        << 1 << false << true << "ttyUSB0" << false << QByteArray();
    // The remote-mode answer is read and not looked at.
    QTest::newRow("PHOTO unanswered")
        << SerialChange([](SerialScript &s) { s.replies.remove("PHOTO"); }) << 1 << true << true
        << "ttyUSB0" << true << all;
    // Here the whole exchange was sent before the driver gave up, so it also has to close the port
    // again; a failed opening must not leave it held.
    QTest::newRow("D111 unanswered")
        << SerialChange([](SerialScript &s) { s.replies.remove("D111\r"); }) << 1 << false << true
        << "ttyUSB0" << false << all;
    // The code must have five characters: "0000" is refused although it is a valid number.
    QTest::newRow("D111 code of four characters")
        << SerialChange([](SerialScript &s) { s.replies["D111\r"] = {pr655Answer("0000,PR-655")}; })
        << 1 << false << true << "ttyUSB0" << false << all;
    // The other half of the check: "OK!!!" has the right length but is no number.
    QTest::newRow("D111 code not a number") << SerialChange(
        [](SerialScript &s) { s.replies["D111\r"] = {pr655Answer("OK!!!,PR-655")}; })
                                            << 1 << false << true << "ttyUSB0" << false << all;
    QTest::newRow("D111 without a model")
        << SerialChange([](SerialScript &s) { s.replies["D111\r"] = {pr655Answer("00000")}; }) << 1
        << false << true << "ttyUSB0" << false << all;
    // The burst is written out by hand because it has to end in a carriage return alone; a line
    // counts as complete with the line feed.
    QTest::newRow("D111 without a line feed") << SerialChange([](SerialScript &s) {
        s.replies["D111\r"] = {{{20, "00000,PR-655\r"}}};
    }) << 1 << false << true << "ttyUSB0" << false
                                              << all;
}

void TestPR655Sensor::opening()
{
    QFETCH(SerialChange, change);
    QFETCH(int, portIndex);
    QFETCH(bool, connected);
    QFETCH(bool, listed);
    QFETCH(QString, openedPort);
    QFETCH(bool, openAfterwards);
    QFETCH(QByteArray, written);

    Rig rig(change, portIndex);
    QCOMPARE(rig.sensor->connected, connected);
    QCOMPARE(rig.access->listed > 0, listed);
    // No port object exists if nothing was opened, so these lines compare against empty values
    // instead of following a null pointer.
    QCOMPARE(rig.access->last ? rig.access->last->openedPort : QString(), openedPort);
    QCOMPARE(rig.access->last && rig.access->last->open, openAfterwards);
    QCOMPARE(rig.access->last ? rig.access->last->written : QByteArray(), written);
}

void TestPR655Sensor::everyByteIsFollowedByAPause()
{
    Rig rig;
    // "Q\r", the pause after leaving remote mode, "PHOTO", then "D111\r".
    std::vector<int> opening(2, 50);
    opening.push_back(100);
    // Ten pauses for ten bytes: five for "PHOTO" and five for "D111\r".
    opening.insert(opening.end(), 10, 50);
    QCOMPARE(rig.sleeper.waits, opening);
    // The same rule seen from the instrument: the waits above show that the driver paused, these
    // times that the pauses lay between the bytes.
    const QList<long long> &times = rig.access->last->byteTimesMs;
    for (qsizetype i = 1; i < times.size(); ++i)
        QVERIFY2(times[i] - times[i - 1] >= 50, qPrintable(QString::number(i)));

    // Dropping the waits of the opening leaves just those of the measurement, one for each byte of
    // "M2\r"; waiting for the reply adds none.
    rig.sleeper.waits.clear();
    QCOMPARE(rig.sensor->Measure(1), SensorCode::kOk);
    QCOMPARE(rig.sleeper.waits, (std::vector<int> {50, 50, 50}));
    QCOMPARE(rig.access->last->commands.last(), QByteArray("M2\r"));
}

void TestPR655Sensor::measurementWaitByModel_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<int>("waitMs");

    QTest::newRow("PR-655") << QByteArray("PR-655") << 17000;
    QTest::newRow("PR-670") << QByteArray("PR-670") << 65000;
    QTest::newRow("PR-680") << QByteArray("PR-680") << 65000;
    QTest::newRow("PR-680L") << QByteArray("PR-680L") << 65000;
    QTest::newRow("PR-740") << QByteArray("PR-740") << 245000;
    QTest::newRow("PR-730") << QByteArray("PR-730") << 605000;
    // A model the driver does not know gets the same wait as the PR-655 and still opens.
    QTest::newRow("another name") << QByteArray("SpectraScan 6700") << 17000;
}

void TestPR655Sensor::measurementWaitByModel()
{
    QFETCH(QByteArray, model);
    QFETCH(int, waitMs);

    // The reply may begin as late as the wait after the pause that follows
    // the command's last byte.
    auto replyAfter = [&](int delayMs) {
        // The delay is captured by value, since the returned function runs after replyAfter has
        // returned and its parameter is gone.
        return SerialChange([delayMs](SerialScript &s) {
            s.replies["M2\r"] = {pr655Answer("00000,0,1.5,2.5,3.5", delayMs)};
        });
    };
    // Reply times count from the command's last byte, and the wait starts 50 ms later. For 17000
    // ms a reply at 17050 ms therefore comes at the last moment that is accepted.
    Rig inTime(replyAfter(waitMs + 50), 1, model);
    QVERIFY(inTime.sensor->connected);
    QCOMPARE(inTime.sensor->GetModelName(), QString::fromLatin1(model));
    QCOMPARE(inTime.sensor->Measure(1), SensorCode::kOk);

    // 100 ms past that limit, the measurement has failed before the reply begins.
    Rig late(replyAfter(waitMs + 150), 1, model);
    const long long before = late.clock.nowMs;
    QCOMPARE(late.sensor->Measure(1), SensorCode::kFailed);
    // Three bytes at 50 ms make the 150, so a PR-655 gives up after 17150 ms: the driver neither
    // stops early nor waits longer than its model's time.
    QCOMPARE(late.clock.nowMs - before, 150LL + waitMs);
}

void TestPR655Sensor::measure_data()
{
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<bool>("streams");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<double>>("xyz");

    const QList<double> reading {12.5, 40.1, 8.0};
    const QList<double> none;
    QTest::newRow("reading") << pr655Answer("00000,0,12.5,40.1,8.0") << false << 0 << reading;
    // Blanks in front of, inside and after the fields must not change the result; the code would
    // otherwise fail the check for five characters.
    QTest::newRow("blanks collapsed")
        << pr655Answer("  00000,   0, 12.5 ,40.1,  8.0") << false << 0 << reading;
    QTest::newRow("exponents") << pr655Answer("00000,0,1.25E+01,4.01e1,8.0E0") << false << 0
                               << reading;
    // The instrument's error code is only checked for its form.
    QTest::newRow("any five-digit code")
        << pr655Answer("00019,0,12.5,40.1,8.0") << false << 0 << reading;
    QTest::newRow("four fields") << pr655Answer("00000,0,12.5,40.1") << false << SensorCode::kFailed
                                 << none;
    // The numbers are good here, so the length of the code is the only reason to refuse the reply.
    QTest::newRow("code of four characters, numbers valid")
        << pr655Answer("0000,0,12.5,40.1,8.0") << false << SensorCode::kFailed << none;
    QTest::newRow("code of six characters")
        << pr655Answer("000000,0,12.5,40.1,8.0") << false << SensorCode::kFailed << none;
    QTest::newRow("Y not a number")
        << pr655Answer("00000,0,12.5,forty,8.0") << false << SensorCode::kFailed << none;
    QTest::newRow("X not a finite number")
        << pr655Answer("00000,0,inf,40.1,8.0") << false << SensorCode::kFailed << none;
    // Qt's conversion accepts "nan" and "inf", so a successful conversion is not enough and the
    // value has to be checked for being finite.
    QTest::newRow("Z not a number, in words the toolkit reads")
        << pr655Answer("00000,0,12.5,40.1,nan") << false << SensorCode::kFailed << none;
    // The comma at the end still makes five fields, so this reply passes a count of fields and has
    // to fail on the empty one.
    QTest::newRow("Z missing its digits")
        << pr655Answer("00000,0,12.5,40.1,") << false << SensorCode::kFailed << none;
    QTest::newRow("unanswered") << ScriptedReply() << false << SensorCode::kFailed << none;
    QTest::newRow("a line feed never comes")
        << ScriptedReply {{20, "00000,0,12.5,40.1,8.0\r"}} << false << SensorCode::kFailed << none;
    // A device that sends without end is cut off after 1 KiB.
    QTest::newRow("bytes without end") << ScriptedReply() << true << SensorCode::kFailed << none;

    // Light no instrument of the family measures is no reading; light at
    // the ends of what it measures is.
    const double highest = CPR655::kHighestLuminance;
    // Each set goes through the same reply format, so these rows differ in the size of the numbers
    // alone. One value out of range, as in 12.5, 40.1, 1e300, refuses the whole reading.
    const struct
    {
        QList<double> xyz;
        bool taken;
    } readings[] = {
        {{1e300, 1e300, 1e300}, false},
        {{-1e300, -1e300, -1e300}, false},
        {{0.95 * 2 * highest, 2 * highest, 1.09 * 2 * highest}, false},
        {{-50, -60, -70}, false},
        {{12.5, 40.1, 1e300}, false},
        {{0.95 * highest, highest, 1.09 * highest}, true},
        {{-0.02, 0.01, -0.03}, true},
    };
    // Luminance at kHighestLuminance is accepted and at twice that refused. Slightly negative
    // values such as -0.02 pass, as near darkness can give them, while -50 does not.
    for (const auto &r : readings)
        QTest::addRow("%s: %g %g %g", r.taken ? "taken" : "refused", r.xyz[0], r.xyz[1], r.xyz[2])
            << pr655Answer("00000,0," + numbersText(r.xyz, ',')) << false
            << (r.taken ? SensorCode::kOk : SensorCode::kFailed) << (r.taken ? r.xyz : none);
}

void TestPR655Sensor::measure()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(bool, streams);
    QFETCH(int, result);
    QFETCH(QList<double>, xyz);

    Rig rig([&](SerialScript &s) {
        // The list holds one reply for M2 in place of the usual one; opening does not use that
        // command and is not affected.
        s.replies["M2\r"] = {reply};
        if (streams)
            s.streamsAfter = "M2\r";
    });
    QVERIFY(rig.sensor->connected);
    const qsizetype before = rig.writtenCount();
    const long long start = rig.clock.nowMs;
    QCOMPARE(rig.sensor->Measure(1), result);
    // A measurement sends its command once; a bad reply must not lead to a second try.
    QCOMPARE(rig.writtenSince(before), QByteArray("M2\r"));
    // The scripted device sends one byte per millisecond, so the cut after 1024 bytes comes at 150
    // + 1024 = 1174 ms, long before the measurement wait of 17000 ms would run out.
    if (streams)
        QCOMPARE(rig.clock.nowMs - start, 150LL + 1024);

    // The list is empty in the failing rows, where no reading may be handed over.
    verifyHandedOver(*rig.sensor, xyz);
}

void TestPR655Sensor::aReadingIsHandedOverOnce()
{
    Rig rig([](SerialScript &s) {
        // The replies are used in order: the first measurement gets a full reading, the second one
        // a reply with three fields, which is refused.
        s.replies["M2\r"] = {pr655Answer("00000,0,12.5,40.1,8.0"), pr655Answer("00000,0,1")};
    });
    QCOMPARE(rig.sensor->Measure(1), SensorCode::kOk);
    CCIEXYZ reading;
    QCOMPARE(rig.sensor->GetXYZData(reading), SensorCode::kOk);
    QCOMPARE(reading.Y, 40.1);
    // Fetching takes the reading away, so a caller cannot get an old value a second time and
    // mistake it for a new one.
    QCOMPARE(rig.sensor->GetXYZData(reading), SensorCode::kFailed);
    // A refused measurement leaves no earlier reading behind.
    QCOMPARE(rig.sensor->Measure(1), SensorCode::kFailed);
    QCOMPARE(rig.sensor->GetXYZData(reading), SensorCode::kFailed);
}

void TestPR655Sensor::aReplyWithoutEndFailsAtItsDeadline_data()
{
    // The instrument answers a command once with a reply that never ends in
    // a line feed, then as it should.
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<ScriptedReply>("stalled");
    QTest::addColumn<SensorCall>("call");
    QTest::addColumn<QString>("failed");
    // From the start of the call: sending the command (50 ms a byte), then
    // for a reply that keeps coming the wait for the first byte and 3 s, for
    // one that stops the wait for a next byte.
    QTest::addColumn<long long>("deadlineMs");
    QTest::addColumn<QString>("answered");

    // A byte every 900 ms up to the deadline; times count from the
    // command's last byte.
    const auto dribbling = [](const QByteArray &command, long long deadlineMs) {
        // A reply's times start at the command's last byte, the deadline at its first. The last of
        // "M2\r" goes out after 50 * 2 = 100 ms, that of "D110\r" after 200 ms.
        const long long lastByteMs = 50 * (command.size() - 1);
        ScriptedReply reply;
        // For the PR-655 measurement the bytes come at 900, 1800 and so on up to 19800, since
        // 20700 is past 20150 - 100 = 20050. With gaps below 1000 ms, the wait for a next byte
        // does not end the reply.
        for (int t = 900; t <= deadlineMs - lastByteMs; t += 900)
            reply.append({t, "x"});
        return reply;
    };
    // Both operations are reduced to text so one test can run either: a failed measurement gives
    // "-1003", a failed serial number an empty string.
    const SensorCall measure = [](CPR655 &s) { return QString::number(s.Measure(1)); };
    const SensorCall serialNumber = [](CPR655 &s) { return s.GetSerialNumber(); };
    const QByteArray m2("M2\r"), d110("D110\r");
    // 150 + 17000 + 3000 = 20150 ms for the PR-655 and 248150 ms for the PR-740. The 3 s are added
    // to the full first wait, even though the first byte comes after 900 ms.
    const long long measuring = 150LL + 17000 + 3000, slowMeasuring = 150LL + 245000 + 3000;
    const long long asking = 250LL + 1000 + 3000;
    QTest::newRow("measurement, a byte now and then")
        << m2 << QByteArray("PR-655") << dribbling(m2, measuring) << measure << "-1003" << measuring
        << "0";
    QTest::newRow("measurement of a slow model, a byte now and then")
        << m2 << QByteArray("PR-740") << dribbling(m2, slowMeasuring) << measure << "-1003"
        << slowMeasuring << "0";
    QTest::newRow("serial number, a byte now and then")
        << d110 << QByteArray("PR-655") << dribbling(d110, asking) << serialNumber << QString()
        << asking << "65512345";
    // The half line is there as soon as the command is out, so the wait for a next byte runs from
    // 150 ms and ends at 1150 ms; the long measurement wait no longer applies.
    QTest::newRow("measurement, half a line and then nothing")
        << m2 << QByteArray("PR-655") << ScriptedReply {{0, "00000,0,12.5,4"}} << measure << "-1003"
        << 150LL + 1000 << "0";
    // "00000,655" looks like a complete answer with a shorter serial number. The missing line feed
    // is the only sign that it is not, so the result must be empty and not "655".
    QTest::newRow("serial number, half a line and then nothing")
        << d110 << QByteArray("PR-655") << ScriptedReply {{0, "00000,655"}} << serialNumber
        << QString() << 250LL + 1000 << "65512345";
}

void TestPR655Sensor::aReplyWithoutEndFailsAtItsDeadline()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, model);
    QFETCH(ScriptedReply, stalled);
    QFETCH(SensorCall, call);
    QFETCH(QString, failed);
    QFETCH(long long, deadlineMs);
    QFETCH(QString, answered);

    // The stalled reply is put in front of the regular one, so the first call meets it and the
    // second gets the normal answer.
    Rig rig([&](SerialScript &s) { s.replies[command].prepend(stalled); }, 1, model);
    QVERIFY(rig.sensor->connected);
    const long long before = rig.clock.nowMs;
    QCOMPARE(call(*rig.sensor), failed);
    // The exact time matters in both directions: giving up early would lose slow replies, and
    // going on would block the program for as long as bytes come.
    QCOMPARE(rig.clock.nowMs - before, deadlineMs);
    // The port stays open, and the next command gets its answer.
    QVERIFY(rig.access->last->open);
    // Nothing of the stalled reply may be left over to be read as the start of this answer.
    QCOMPARE(call(*rig.sensor), answered);
}

void TestPR655Sensor::serialNumber_data()
{
    QTest::addColumn<ScriptedReply>("reply");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("portStaysOpen");

    QTest::newRow("serial") << pr655Answer("00000,65512345") << "65512345" << true;
    // Five characters that are no number give no serial number, but the port stays open. During
    // opening a code of this kind ends the connection.
    QTest::newRow("code not a number") << pr655Answer("0000x,65512345") << "" << true;
    QTest::newRow("one field") << pr655Answer("00000") << "" << true;
    QTest::newRow("unanswered") << ScriptedReply() << "" << true;
    // Not the instrument's reply: the port is closed.
    QTest::newRow("code of four characters") << pr655Answer("0000,65512345") << "" << false;
}

void TestPR655Sensor::serialNumber()
{
    QFETCH(ScriptedReply, reply);
    QFETCH(QString, serial);
    QFETCH(bool, portStaysOpen);

    // D110 is not part of opening, so the driver connects normally and meets this reply only in
    // the call below.
    Rig rig([&](SerialScript &s) { s.replies["D110\r"] = {reply}; });
    QCOMPARE(rig.sensor->GetSerialNumber(), serial);
    QCOMPARE(rig.access->last->open, portStaysOpen);

    // Later commands go out only while the port is open.
    const qsizetype before = rig.writtenCount();
    // The M2 reply is the script's usual one, so a failure here can come only from the closed
    // port.
    QCOMPARE(rig.sensor->Measure(1), portStaysOpen ? SensorCode::kOk : SensorCode::kFailed);
    QCOMPARE(rig.writtenSince(before), portStaysOpen ? QByteArray("M2\r") : QByteArray());
    // Closing the port also forgets the model name, so the driver does not go on naming an
    // instrument it no longer talks to.
    QCOMPARE(rig.sensor->GetModelName(), portStaysOpen ? QStringLiteral("PR-655") : QString());
}

void TestPR655Sensor::whatTheInstrumentDoesNotOffer()
{
    Rig rig;
    // Taken after opening, so that the last check can show that none of these calls sent a byte.
    const qsizetype before = rig.writtenCount();
    QCOMPARE(rig.sensor->MeasureAmbientLight(), SensorCode::kNotOffered);
    QCOMPARE(rig.sensor->ZeroCal(), SensorCode::kNotOffered);
    QCOMPARE(rig.sensor->SetSensorMeasurementMode(CSensor::kModeDisplay), SensorCode::kNotOffered);
    // Unlike the calls above, a screen type is accepted with 0 although nothing is passed on to
    // the instrument.
    QCOMPARE(rig.sensor->SetScreenType(CSensor::kScreenLCD, CTargetDisplay::kGamutWideCCFL), 0);
    QCOMPARE(rig.sensor->DetectVerticalScanningFrequency(), -1);
    QVERIFY(rig.sensor->IsValidSettings());
    QVERIFY(rig.sensor->SensorIsNonContactAimType());
    QVERIFY(!rig.sensor->SupportsZeroCal());
    QVERIFY(!rig.sensor->DoesSupportAmbientLightMeasurement());
    QCOMPARE(rig.writtenSince(before), QByteArray());
}

void TestPR655Sensor::destruction_data()
{
    QTest::addColumn<SerialChange>("change");
    QTest::addColumn<QByteArray>("writtenAtEnd");

    // Leaving at the end sends "Q" alone, without the carriage return that follows it at the start
    // of opening.
    QTest::newRow("connected") << SerialChange() << QByteArray("Q");
    // Opening had already failed and closed the port, so there is no remote mode to leave and
    // nothing more may be written.
    QTest::newRow("instrument silent")
        << SerialChange([](SerialScript &s) { s.replies.remove("D111\r"); }) << QByteArray();
}

void TestPR655Sensor::destruction()
{
    QFETCH(SerialChange, change);
    QFETCH(QByteArray, writtenAtEnd);

    Rig rig(change);
    const qsizetype before = rig.writtenCount();
    // The driver is destroyed early, while the scripted port can still be examined; the reset in
    // the destructor of Rig then finds nothing to do.
    rig.sensor.reset();
    QCOMPARE(rig.writtenSince(before), writtenAtEnd);
    QVERIFY(!rig.access->last->open);
}

void TestPR655Sensor::picturesAreEmbedded()
{
    Rig rig;
    sensor_physical_data data;
    QCOMPARE(rig.sensor->GetSensorPhyscalData(data), 0);
    // A path that is missing from the program's resources, or a picture that Qt cannot decode,
    // gives a null image; comparing the paths alone would not show either.
    for (const QString &path : {data.placement_picture, data.sensor_icon})
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    // The driver offers no ambient measurement, so it has neither picture nor text for one.
    QVERIFY(data.ambient_picture.isEmpty());
    QVERIFY(data.ambient_message.isEmpty());
    QCOMPARE(data.picture_height, 11.5);
    QCOMPARE(data.picture_anchor, 0.5);
}

QTEST_MAIN(TestPR655Sensor)
#include "tst_pr655_sensor.moc"
