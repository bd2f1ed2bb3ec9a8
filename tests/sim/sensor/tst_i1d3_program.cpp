// The simulated i1d3 program's answers, line by line: the banner and prompt,
// each command, the sensor's error and noise, the state file, and the
// program on a desk without such a sensor.

#include "sim/sensor/i1d3_program.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace lumenvale::sim;

namespace {

// Sets no error matrix, so readings pass unchanged unless a test adds an error. The ambient x and
// y differ, which makes their order in the reply visible.
DeskSensor probe()
{
    DeskSensor s;
    s.name = QStringLiteral("probe");
    s.type = QStringLiteral("i1d3");
    s.serial = QStringLiteral("J0123456");
    s.modelNumber = 3;
    s.ambientLux = 120.0;
    s.ambientX = 0.4476;
    s.ambientY = 0.4074;
    s.measuringTimeMs = 400;
    return s;
}

QByteArray ask(I1d3Program &program, const QByteArray &line)
{
    bool quit = false;
    return program.answer(line, quit);
}

} // namespace

class TestI1d3Program : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and data row, so no stored selector, LED or screen type
    // carries over from one to the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void answers_data();
    void answers();
    void readingCarriesTheSensorError();
    void noiseIsSeeded();
    void stateFileKeepsSelectorLedAndScreenType();
    void withoutSensor();
    void quits();

private:
    QString statePath() const { return m_dir->filePath(QStringLiteral("probe.sensor.json")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestI1d3Program::answers_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reply");
    // The wait the command asks for in milliseconds: 400 for the measurements "m" and "a", none
    // for the others. Each reply ends with the prompt, without a line break after it.
    QTest::addColumn<int>("slept");

    QTest::newRow("i") << QByteArray("i\n")
                       << QByteArray("Status: 0\ni1Display 3 J0123456\nCommand:") << 0;
    QTest::newRow("n") << QByteArray("n\n") << QByteArray("Status: 0\n3\nCommand:") << 0;
    QTest::newRow("s") << QByteArray("s\n") << QByteArray("Status: 0\nJ0123456\nCommand:") << 0;
    QTest::newRow("p") << QByteArray("p\n") << QByteArray("Status: 0\n0\nCommand:") << 0;
    QTest::newRow("carriage return")
        << QByteArray("n\r\n") << QByteArray("Status: 0\n3\nCommand:") << 0;
    QTest::newRow("m") << QByteArray("m\n")
                       << QByteArray("Status: 0\n12.5000 40.1000 8.0000\nCommand:") << 400;
    // Luminance comes first, then y before x: 120, 0.4074, 0.4476. The i1d2 program answers with X
    // Y Z instead.
    QTest::newRow("a: Y y x") << QByteArray("a\n")
                              << QByteArray("Status: 0\n120.0000 0.4074 0.4476\nCommand:") << 400;
    QTest::newRow("ff") << QByteArray("ff\n") << QByteArray("Status: 0\nCommand:") << 0;
    // The number follows the letter with no space. Without a number the command is refused with
    // -2, as the "tx" row shows.
    QTest::newRow("t") << QByteArray("t12\n") << QByteArray("Status: 0\nCommand:") << 0;
    QTest::newRow("g") << QByteArray("g3.000\n") << QByteArray("Status: 0\nCommand:") << 0;
    QTest::newRow("t without number")
        << QByteArray("tx\n") << QByteArray("Status: -2\nCommand:") << 0;
    QTest::newRow("unknown") << QByteArray("z\n") << QByteArray("Status: -2\nCommand:") << 0;
}

void TestI1d3Program::answers()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reply);
    QFETCH(int, slept);

    int sleptMs = 0;
    // The light is given directly, and the waits are added up instead of slept.
    I1d3Program program(
        probe(), statePath(),
        [] {
            return std::optional<optics::Tristimulus>({12.5, 40.1, 8.0});
        },
        [&](int ms) { sleptMs += ms; });
    QCOMPARE(program.banner(), QByteArray("Simulated i1d3 instrument program\nCommand:\n"));
    QCOMPARE(ask(program, line), reply);
    QCOMPARE(sleptMs, slept);
}

void TestI1d3Program::readingCarriesTheSensorError()
{
    DeskSensor sensor = probe();
    // The matrix is stored row by row: X = 1.1 * 10 = 11, Y = 0.1 * 10 + 20 = 21, Z = 0.5 * 30 =
    // 15. Read by columns, X would be 1.1 * 10 + 0.1 * 20 = 13.
    sensor.errorMatrix = {1.1, 0, 0, 0.1, 1, 0, 0, 0, 0.5};
    I1d3Program program(
        sensor, statePath(),
        [] {
            return std::optional<optics::Tristimulus>({10, 20, 30});
        },
        [](int) {});
    QCOMPARE(ask(program, "m\n"), QByteArray("Status: 0\n11.0000 21.0000 15.0000\nCommand:"));

    I1d3Program blind(
        sensor, statePath(), [] { return std::optional<optics::Tristimulus>(); }, [](int) {});
    // Without light there are no numbers, just status 3, but the prompt still follows.
    QCOMPARE(ask(blind, "m\n"), QByteArray("Status: 3\nCommand:"));
}

void TestI1d3Program::noiseIsSeeded()
{
    DeskSensor sensor = probe();
    sensor.noiseSigma = 0.01;
    sensor.noiseSeed = 99;
    auto light = [] { return std::optional<optics::Tristimulus>({10, 20, 30}); };
    // Both programs share the state file but each starts its own noise sequence from the seed, so
    // their first readings agree.
    I1d3Program first(sensor, statePath(), light, [](int) {});
    I1d3Program second(sensor, statePath(), light, [](int) {});
    const QByteArray a = ask(first, "m\n");
    QCOMPARE(ask(second, "m\n"), a);
    // Makes sure the noise was applied at all; two noiseless programs would agree as well.
    QVERIFY(a != QByteArray("Status: 0\n10.0000 20.0000 30.0000\nCommand:"));
    // The second reading of the same program moves on in the sequence and must differ from its
    // first.
    QVERIFY(ask(first, "m\n") != a);
}

void TestI1d3Program::stateFileKeepsSelectorLedAndScreenType()
{
    DeskSensor sensor = probe();
    sensor.selector = 3;
    // The light source is empty because this test measures nothing.
    I1d3Program program(sensor, statePath(), {}, [](int) {});
    // Before anything is stored the desk's start position counts.
    QCOMPARE(ask(program, "p\n"), QByteArray("Status: 0\n3\nCommand:"));
    ask(program, "f1\n");
    ask(program, "t9\n");
    ask(program, "g5.000\n");
    // Reads the file itself, not the program's memory, so this proves that the commands were
    // written out.
    auto state = SensorState::load(statePath());
    QVERIFY(state);
    QCOMPARE(state->led, 1);
    QCOMPARE(state->t, 9);
    QCOMPARE(state->g, 5.0);
    // The start position from the desk is stored along with the other settings. From then on the
    // value in the file counts.
    QCOMPARE(state->selector, 3);

    // A test turns the selector by rewriting the file.
    state->selector = 0;
    // The running program must answer with the new position, so it has to read the file again for
    // the command and not rely on a value it loaded earlier.
    QVERIFY(state->save(statePath()));
    QCOMPARE(ask(program, "p\n"), QByteArray("Status: 0\n0\nCommand:"));
    ask(program, "f250\n");
    // The LED value is limited to 100, so 250 is stored as 100.
    QCOMPARE(SensorState::load(statePath())->led, 100);
    ask(program, "ff\n");
    // "ff" is stored as -1, which keeps it apart from the numeric levels.
    QCOMPARE(SensorState::load(statePath())->led, -1);
}

void TestI1d3Program::withoutSensor()
{
    I1d3Program program(std::nullopt, QString(), {}, [](int) {});
    QCOMPARE(program.banner(),
             QByteArray("Simulated i1d3 instrument program\nno instrument found\nCommand:\n"));
    // These commands are all refused with -1, and the prompt keeps coming.
    for (const char *line : {"i\n", "n\n", "m\n", "p\n"})
        QCOMPARE(ask(program, line), QByteArray("Status: -1\nCommand:"));
}

void TestI1d3Program::quits()
{
    I1d3Program program(probe(), statePath(), {}, [](int) {});
    bool quit = false;
    // The reply to "q" is the one without a prompt, since no further command is read.
    QCOMPARE(program.answer("q\n", quit), QByteArray("Status: 0\n"));
    QVERIFY(quit);
}

QTEST_GUILESS_MAIN(TestI1d3Program)
#include "tst_i1d3_program.moc"
