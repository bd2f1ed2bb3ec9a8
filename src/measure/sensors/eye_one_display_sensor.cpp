#include "measure/sensors/eye_one_display_sensor.h"

#include "measure/sensors/sensor_codes.h"

#include <array>

namespace {

const QLatin1String kProgramName("i1d2");

// Waits of the line protocol, in milliseconds: the first wait of each reply.
// The program has no prompt: a reply ends after 100 ms without output, and
// the whole reply has lumenvale::kReplyGraceMs after its first wait.
constexpr int kStartWaitMs = 5000;
constexpr int kBannerWaitMs = 5000;
constexpr int kIdentifyWaitMs = 5000;
constexpr int kCommandWaitMs = 2000;
constexpr int kMeasureWaitMs = 10000;
constexpr int kAmbientWaitMs = 20000;
constexpr int kQuitWaitMs = 1000;
const lumenvale::ReplyEnd kReplyEnd {100, {}};

const QString kPictureFolder = QStringLiteral(":/images/Resources/");

// Serial-number runs of the maker's branded i1Display 2 sensors, inclusive.
// They are tested in this order and every run that holds a serial number
// sets the version, so a later run overrides an earlier one: the first run
// is the wide-gamut version, the second a batch of custom sensors inside
// it, the other six plain versions (among them the part of the custom batch
// and the end of the wide-gamut run that were sold as plain sensors).
struct SerialRun
{
    qulonglong first;
    qulonglong last;
    int type;
};
constexpr std::array<SerialRun, 8> kSerialRuns {{
    {1200000, 1299999, CEyeOneDisplaySensor::kTypeDisplay2WideGamut},
    {1250000, 1259999, CEyeOneDisplaySensor::kTypeDisplay2Custom},
    {1255000, 1255499, CEyeOneDisplaySensor::kTypeDisplay2},
    {2000000, 2099999, CEyeOneDisplaySensor::kTypeDisplay2},
    {2100000, 2199999, CEyeOneDisplaySensor::kTypeDisplay2},
    {3000000, 3049999, CEyeOneDisplaySensor::kTypeDisplay2},
    {3050000, 3099999, CEyeOneDisplaySensor::kTypeDisplay2},
    {1290000, 1299999, CEyeOneDisplaySensor::kTypeDisplay2},
}};

} // namespace

CEyeOneDisplaySensor::CEyeOneDisplaySensor(QObject *parent)
    : CSensor(parent)
    , m_session(kReplyEnd, [this] { return setUpFreshProgram(); })
{
    // No mode yet, so the first mode request always sends its command.
    m_measurementMode = typeSensorMeasurementMode(0);
    connected = identify() == SensorCode::kOk;
}

CEyeOneDisplaySensor::~CEyeOneDisplaySensor()
{
    lumenvale::InstrumentProcess *process = m_session.process();
    if (process && process->isRunning()
        && lumenvale::sendCommand(*process, QByteArrayLiteral("q\n")))
        process->waitForFinished(kQuitWaitMs);
}

int CEyeOneDisplaySensor::identify()
{
    lumenvale::InstrumentProcess &process = *m_session.process();
    if (!process.start(lumenvale::instrumentProgramPath(kProgramName), kStartWaitMs))
        return SensorCode::kNoSensor;
    if (lumenvale::readReply(process, kBannerWaitMs, kReplyEnd).isEmpty())
        return SensorCode::kNoSensor;
    // The rest of a slow banner; the next command drops whatever comes.
    lumenvale::readReply(process, kBannerWaitMs, kReplyEnd);

    const QStringList identity =
        lumenvale::exchange(process, QByteArrayLiteral("i\n"), kIdentifyWaitMs, kReplyEnd);
    if (lumenvale::firstNonNegativeStatus(identity) != 0)
        return SensorCode::kNoSensor;

    m_type = kTypeDisplay2;
    m_supportsAmbient = false;
    const QStringList serial =
        lumenvale::exchange(process, QByteArrayLiteral("s\n"), kIdentifyWaitMs, kReplyEnd);
    if (serial.size() < 2 || lumenvale::firstNonNegativeStatus(serial) != 0)
        return SensorCode::kNoSensor;
    m_serialNumber = serial[1];
    m_type = typeOfSerialNumber(m_serialNumber);
    m_supportsAmbient = true;
    return SensorCode::kOk;
}

int CEyeOneDisplaySensor::typeOfSerialNumber(const QString &serialNumber)
{
    bool ok = false;
    qulonglong value = serialNumber.toULongLong(&ok, 10);
    if (!ok)
        value = 0;
    int type = kTypeDisplay2;
    for (const SerialRun &run : kSerialRuns) {
        if (value >= run.first && value <= run.last)
            type = run.type;
    }
    return type;
}

QString CEyeOneDisplaySensor::modelNameOf(int type)
{
    switch (type) {
    case kTypeDisplay2:
        return tr("Kyv iOne Display v2");
    case kTypeDisplay2WideGamut:
        return tr("Kyv iOne Display v2 WG");
    case kTypeDisplay2Custom:
        return tr("Kyv RIVIDURIDI (Custom iOne Display v2)");
    default:
        return QString();
    }
}

bool CEyeOneDisplaySensor::setUpFreshProgram()
{
    if (identify() != SensorCode::kOk)
        return false;
    for (const QByteArray &command : {m_modeCommand, m_screenCommand}) {
        if (!command.isEmpty() && m_session.ask(command, kCommandWaitMs) != SensorCode::kOk)
            return false;
    }
    return true;
}

QString CEyeOneDisplaySensor::GetModelName()
{
    return connected ? modelNameOf(m_type) : QString();
}

QString CEyeOneDisplaySensor::GetSerialNumber()
{
    return connected ? m_serialNumber : QString();
}

int CEyeOneDisplaySensor::SetSensorMeasurementMode(typeSensorMeasurementMode mode)
{
    // A repeated request resends the mode's own command, so the device is
    // always in the mode the driver believes it is.
    QByteArray command;
    switch (mode) {
    case kModeDisplay:
        command = QByteArrayLiteral("e\n");
        break;
    case kModeAmbientLight:
        command = QByteArrayLiteral("a\n");
        break;
    default:
        return SensorCode::kNotOffered;
    }
    const int result = m_session.ask(command, kCommandWaitMs);
    if (result == SensorCode::kOk) {
        m_measurementMode = mode;
        m_modeCommand = command;
    }
    return result;
}

int CEyeOneDisplaySensor::SetScreenType(typeSensorScreen screen,
                                        CTargetDisplay::typeMonitorColorGamutType gamut)
{
    bool crt = screen == kScreenCRT;
    // The wide-gamut and custom versions choose their calibration by the
    // gamut: the CRT setting suits wide-gamut CCFL panels.
    if (m_type == kTypeDisplay2WideGamut || m_type == kTypeDisplay2Custom)
        crt = gamut == CTargetDisplay::kGamutWideCCFL;
    const QByteArray command = crt ? QByteArrayLiteral("c\n") : QByteArrayLiteral("l\n");
    const int result = m_session.ask(command, kCommandWaitMs);
    if (result == SensorCode::kOk)
        m_screenCommand = command;
    return result;
}

int CEyeOneDisplaySensor::measure(int firstWaitMs, double highestY)
{
    // A failed measurement leaves nothing for GetXYZData, not an older reading.
    m_freshReading = false;
    if (!connected)
        return SensorCode::kNoSensor;
    m_reading = CCIEXYZ(0.0, 0.0, 0.0);
    CCIEXYZ reading;
    auto takeReading = [&reading, highestY](const std::array<double, 3> &values) {
        reading = CCIEXYZ(values[0], values[1], values[2]);
        return isPossibleReading(reading, highestY);
    };
    const int result =
        m_session.readMeasurement(QByteArrayLiteral("m\n"), firstWaitMs, takeReading);
    if (result != SensorCode::kOk)
        return result;
    m_reading = reading;
    m_freshReading = true;
    return SensorCode::kOk;
}

int CEyeOneDisplaySensor::Measure(unsigned int)
{
    return measure(kMeasureWaitMs, kHighestLuminance);
}

int CEyeOneDisplaySensor::MeasureAmbientLight()
{
    return measure(kAmbientWaitMs, kHighestIlluminance);
}

int CEyeOneDisplaySensor::ZeroCal()
{
    return connected ? SensorCode::kOk : SensorCode::kNoSensor;
}

int CEyeOneDisplaySensor::GetXYZData(CCIEXYZ &reading)
{
    return handOverReading(reading, m_freshReading);
}

int CEyeOneDisplaySensor::GetSensorPhyscalData(sensor_physical_data &data)
{
    data.placement_picture = kPictureFolder + QStringLiteral("Kyv_ione_displayv2_on_lcd.png");
    data.zero_cal_picture = kPictureFolder + QStringLiteral("ione display v1 zero cal.png");
    data.ambient_picture = kPictureFolder + QStringLiteral("iOneV2AmbientLightMeasurement.png");
    data.sensor_icon = kPictureFolder + QStringLiteral("sensor icon_i1d2.png");
    data.ambient_message = tr("Attach the white plastic diffuser to the sensor as shown and direct "
                              "the sensor away from the display.",
                              "eye one display sensor ambient positioning message");
    data.zero_cal_message = tr("Place the device on a flat surface so that light cannot reach the "
                               "sensor.",
                               "eye one display sensor zero calibration message");
    data.picture_height = 11.0;
    data.picture_anchor = 0.7;
    data.patch_size = 10.0;
    return SensorCode::kOk;
}
