// The simulated i1d2 program's answers, line by line: no prompt, the mode
// and screen-type commands kept in the state file, what "m" measures in
// each mode, and the program on a desk without such a sensor.

#include "sim/sensor/i1d2_program.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace lumenvale::sim;

namespace {

// The error matrix raises X by a tenth and halves Z, so a reading that went through it differs
// plainly from one that did not.
DeskSensor probe()
{
    DeskSensor s;
    s.name = QStringLiteral("puck");
    s.type = QStringLiteral("i1d2");
    s.serial = QStringLiteral("1250123");
    s.ambientLux = 200.0;
    s.ambientX = 0.4;
    s.ambientY = 0.4;
    s.measuringTimeMs = 300;
    s.errorMatrix = {1.1, 0, 0, 0, 1, 0, 0, 0, 0.5};
    return s;
}

// Drops the quit flag, for tests that look at the reply alone.
QByteArray ask(I1d2Program &program, const QByteArray &line)
{
    bool quit = false;
    return program.answer(line, quit);
}

// Three different values, so swapped components show. An empty optional would mean that there is
// no light to measure.
std::optional<optics::Tristimulus> screenLight()
{
    return optics::Tristimulus {10, 20, 30};
}

} // namespace

class TestI1d2Program : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. A fresh directory matters
    // because the mode is kept in the state file: without it the row "a" would leave mode 2 behind
    // for the rows after it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void answers_data();
    void answers();
    void measuresWhatTheModeChose();
    void screenWithoutLight();
    void withoutSensor();
    void quits();

private:
    // Valid only after init() has made the directory. The file itself does not exist until a
    // program writes it.
    QString statePath() const { return m_dir->filePath(QStringLiteral("puck.sensor.json")); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestI1d2Program::answers_data()
{
    // Mode and screen are the state expected after the command: mode 1 is the start value and "a"
    // changes it to 2, while "c" and "l" set the screen and leave the mode alone.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("screen");

    QTest::newRow("i") << QByteArray("i\n") << QByteArray("Status: 0\ni1Display 2 1250123\n") << 1
                       << "";
    QTest::newRow("s") << QByteArray("s\n") << QByteArray("Status: 0\n1250123\n") << 1 << "";
    QTest::newRow("a") << QByteArray("a\n") << QByteArray("Status: 0\n") << 2 << "";
    QTest::newRow("e") << QByteArray("e\n") << QByteArray("Status: 0\n") << 1 << "";
    QTest::newRow("c") << QByteArray("c\n") << QByteArray("Status: 0\n") << 1 << "crt";
    QTest::newRow("l, carriage return")
        << QByteArray("l\r\n") << QByteArray("Status: 0\n") << 1 << "lcd";
    // "n" is a command of the i1d3 program, but here it is unknown and gets -2.
    QTest::newRow("unknown") << QByteArray("n\n") << QByteArray("Status: -2\n") << 1 << "";
}

void TestI1d2Program::answers()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reply);
    QFETCH(int, mode);
    QFETCH(QString, screen);

    // The last argument stands in for sleeping, so no test really waits.
    I1d2Program program(probe(), statePath(), screenLight, [](int) {});
    QCOMPARE(program.banner(), QByteArray("Simulated i1d2 instrument program\n"));
    QVERIFY(!program.endsAfterBanner());
    QCOMPARE(ask(program, line), reply);
    QCOMPARE(program.state().mode, mode);
    QCOMPARE(program.state().screen, screen);
}

void TestI1d2Program::measuresWhatTheModeChose()
{
    int sleptMs = 0;
    // Adds up the requested waits: 300 ms for each measurement and none for the mode command.
    I1d2Program program(probe(), statePath(), screenLight, [&](int ms) { sleptMs += ms; });
    // The screen through the sensor's error.
    QCOMPARE(ask(program, "m\n"), QByteArray("Status: 0\n11.0000 20.0000 15.0000\n"));
    QCOMPARE(sleptMs, 300);
    // The room's light, as X Y Z: Y = 200, x = y = 0.4.
    ask(program, "a\n");
    // X = 0.4 / 0.4 * 200 = 200 and Z = (1 - 0.4 - 0.4) / 0.4 * 200 = 100. The error matrix does
    // not apply to the room's light, or X would read 220 and Z 50.
    QCOMPARE(ask(program, "m\n"), QByteArray("Status: 0\n200.0000 200.0000 100.0000\n"));
    QCOMPARE(sleptMs, 600);
    // The mode is the instrument's, kept across programs.
    I1d2Program next(probe(), statePath(), screenLight, [](int) {});
    // The new program was never sent "a"; it finds the mode in the state file the first one wrote.
    QCOMPARE(ask(next, "m\n"), QByteArray("Status: 0\n200.0000 200.0000 100.0000\n"));
    ask(next, "e\n");
    QCOMPARE(ask(next, "m\n"), QByteArray("Status: 0\n11.0000 20.0000 15.0000\n"));
}

void TestI1d2Program::screenWithoutLight()
{
    // The state file is new, so the mode is the screen's, and a screen without light answers with
    // status 3.
    I1d2Program blind(
        probe(), statePath(), [] { return std::optional<optics::Tristimulus>(); }, [](int) {});
    QCOMPARE(ask(blind, "m\n"), QByteArray("Status: 3\n"));
}

void TestI1d2Program::withoutSensor()
{
    // Without a sensor there is no state to keep, so the path and the light source may be empty. A
    // command sent all the same gets -1.
    I1d2Program program(std::nullopt, QString(), {}, [](int) {});
    QCOMPARE(program.banner(),
             QByteArray("Simulated i1d2 instrument program\nno instrument found\n"));
    QVERIFY(program.endsAfterBanner());
    QCOMPARE(ask(program, "i\n"), QByteArray("Status: -1\n"));
}

void TestI1d2Program::quits()
{
    I1d2Program program(probe(), statePath(), {}, [](int) {});
    // Calls answer() directly because ask() drops the flag. The program still replies to "q" and
    // leaves the ending to its caller.
    bool quit = false;
    QCOMPARE(program.answer("q\n", quit), QByteArray("Status: 0\n"));
    QVERIFY(quit);
}

QTEST_GUILESS_MAIN(TestI1d2Program)
#include "tst_i1d2_program.moc"
