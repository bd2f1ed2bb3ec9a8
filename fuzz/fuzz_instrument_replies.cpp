// Feeds arbitrary bytes to what reads the sensors' answers: the instrument
// programs' reply parser on its own, and the i1Display 3, i1Display and
// PR-655 drivers behind their seams, with the bytes as everything the
// instrument says. No wait sleeps: the output is there or it is not.
//
// A reading a driver hands over is one an instrument of its kind can give
// (finite, within its range, not far below black); a measurement that failed
// hands over nothing.

#include "answering_instrument.h"
#include "colour/preferences.h"
#include "display/ddc/sleeper.h"
#include "fuzz_input.h"
#include "measure/sensors/eye_one_display3_sensor.h"
#include "measure/sensors/eye_one_display_sensor.h"
#include "measure/sensors/instrument_reply.h"
#include "measure/sensors/pr655_sensor.h"
#include "measure/sensors/sensor_codes.h"
#include "services/master_control_services.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

using Replies = QList<QList<QByteArray>>;

class NoWait : public lumenvale::Sleeper
{
public:
    void sleepMs(int) override { }
};

// The instrument's replies in turn: the first at once, the next after each
// command.
class ReplyQueue
{
public:
    explicit ReplyQueue(Replies replies)
        : m_replies(std::move(replies))
    { }
    AnswerPieces next() { return m_next < m_replies.size() ? m_replies[m_next++] : AnswerPieces(); }

private:
    Replies m_replies;
    qsizetype m_next = 0;
};

class FuzzProgram : public AnsweringProgram
{
public:
    explicit FuzzProgram(Replies replies)
        : m_replies(std::move(replies))
    { }

protected:
    AnswerPieces banner() override { return m_replies.next(); }
    AnswerPieces answer(const QByteArray &line, bool &quit) override
    {
        quit = line == "q\n";
        return quit ? AnswerPieces() : m_replies.next();
    }

private:
    ReplyQueue m_replies;
};

// A PR-655 port: a command ends at a carriage return, or is "PHOTO".
class FuzzLink : public AnsweringSerialLink
{
public:
    explicit FuzzLink(Replies replies)
        : m_replies(std::move(replies))
    {
        send(m_replies.next());
    }

protected:
    AnswerPieces receive(char byte) override
    {
        m_command += byte;
        if (byte != '\r' && m_command != "PHOTO")
            return {};
        m_command.clear();
        return m_replies.next();
    }

private:
    ReplyQueue m_replies;
    QByteArray m_command;
};

class FuzzPorts : public lumenvale::SerialPortAccess
{
public:
    QStringList portNames() override { return {QStringLiteral("ttyFUZZ0")}; }
    std::unique_ptr<lumenvale::SerialLink> open(const QString &) override
    {
        return std::make_unique<FuzzLink>(replies);
    }
    Replies replies;
};

// The settings the PR-655 driver reads its port from.
class Controller : public MasterControlServices
{
public:
    CPreferences *GetPreferences() override { return preferences.get(); }
    std::unique_ptr<CPreferences> preferences;
};

std::unique_ptr<QTemporaryDir> home;
NoWait noWait;
FuzzPorts ports;
Controller controller;
Replies programReplies;

void parse(const QByteArray &reply)
{
    const QStringList lines = lumenvale::replyLines(reply);
    for (const QString &line : lines) {
        (void)lumenvale::statusOfLine(line);
        std::array<double, 3> values {};
        if (lumenvale::parseReadingLine(line, values) == lumenvale::ReadingLine::Numbers) {
            for (double v : values)
                if (!std::isfinite(v))
                    __builtin_trap();
        }
    }
    (void)lumenvale::replyStatus(lines);
    (void)lumenvale::firstNonNegativeStatus(lines);
}

// The drivers' own test of a possible reading.
struct Readings : CSensor
{
    using CSensor::isPossibleReading;
};

void checkReading(CSensor &sensor, int measured, double highestY)
{
    CCIEXYZ reading(-1.0, -1.0, -1.0);
    const int handed = sensor.GetXYZData(reading);
    if (measured != SensorCode::kOk) {
        if (handed == SensorCode::kOk)
            __builtin_trap();
        return;
    }
    if (handed != SensorCode::kOk)
        __builtin_trap();
    if (!Readings::isPossibleReading(reading, highestY))
        __builtin_trap();
}

template<typename Sensor>
void exercise(Sensor &sensor, double highestIlluminance = 0.0)
{
    if (!sensor.connected)
        return;
    (void)sensor.GetModelName();
    (void)sensor.GetSerialNumber();
    for (int i = 0; i < 2; ++i)
        checkReading(sensor, sensor.Measure(1), Sensor::kHighestLuminance);
    if (sensor.DoesSupportAmbientLightMeasurement())
        checkReading(sensor, sensor.MeasureAmbientLight(), highestIlluminance);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home->path().toLocal8Bit());
    // Lives until the process ends: Qt's own globals go first at exit.
    new QCoreApplication(*argc, *argv);
    (void)lumenvale::setSleeper(&noWait);
    (void)lumenvale::setSerialPortAccess(&ports);
    (void)lumenvale::setInstrumentProcessFactory(
        [] { return std::make_unique<FuzzProgram>(programReplies); });
    controller.preferences = std::make_unique<CPreferences>();
    controller.preferences->SetWritePreferencesOnClose(false);
    controller.preferences->SetRS232COMPortIndex(1);
    pMasterControl = &controller;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % fuzzinput::kInstrumentCount) {
    case fuzzinput::kReplyParser:
        parse(rest);
        break;
    case fuzzinput::kI1d3Program: {
        programReplies = fuzzinput::replies(rest);
        CEyeOneDisplay3Sensor sensor;
        exercise(sensor, CEyeOneDisplay3Sensor::kHighestIlluminance);
        break;
    }
    case fuzzinput::kI1d2Program: {
        programReplies = fuzzinput::replies(rest);
        CEyeOneDisplaySensor sensor;
        exercise(sensor, CEyeOneDisplaySensor::kHighestIlluminance);
        break;
    }
    case fuzzinput::kPr655Port: {
        ports.replies = fuzzinput::replies(rest);
        CPR655 sensor;
        exercise(sensor);
        break;
    }
    }
    return 0;
}
