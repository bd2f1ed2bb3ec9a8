#include "measure/sensors/pr655_sensor.h"

#include "colour/preferences.h"
#include "display/ddc/sleeper.h"
#include "measure/sensors/sensor_codes.h"
#include "services/master_control_services.h"
#include "services/wait_ms.h"

#include <algorithm>
#include <cmath>

namespace {

// Pause after every byte sent, and after leaving remote mode at opening.
constexpr int kBytePauseMs = 50;
constexpr int kQuitPauseMs = 100;
// A single read of the port waits up to this long.
constexpr int kReadTimeoutMs = 100;
// Waits for the first byte of a reply, and for each further byte.
constexpr int kReplyWaitMs = 1000;
constexpr int kNextByteWaitMs = 1000;
// How long a reply may go on after the wait for its first byte: the
// instrument sends a whole reply in well under a second (9600 baud), so one
// still coming after this never ends (a device or a wrong port dribbling
// bytes without a line feed would otherwise hold the caller a second a
// byte, up to the 1 KiB limit).
constexpr int kReplyGraceMs = 3000;
// No reply of the instrument comes near this; a device (or a wrong port)
// that sends without a line feed is cut off here.
constexpr qsizetype kMaximumReplyBytes = 1024;
constexpr qsizetype kErrorCodeLength = 5;

const QString kPictureFolder = QStringLiteral(":/images/Resources/");

int portIndexSetting()
{
    if (!pMasterControl || !pMasterControl->GetPreferences())
        return 0;
    return pMasterControl->GetPreferences()->RS232COMPortIndex;
}

} // namespace

CPR655::CPR655(QObject *parent)
    : CSensor(parent)
{
    connected = open() == SensorCode::kOk;
}

CPR655::~CPR655()
{
    if (isOpen())
        send(QByteArrayLiteral("Q"));
    closePort();
}

int CPR655::open()
{
    m_modelName.clear();
    const int index = portIndexSetting();
    if (index <= 0)
        return SensorCode::kNoSensor;
    const QStringList ports = lumenvale::serialPortNames();
    if (index > ports.size())
        return SensorCode::kNoSensor;
    m_port = lumenvale::serialPortAccess().open(ports[index - 1]);
    if (!m_port)
        return SensorCode::kNoSensor;

    // Out of any remote mode left behind, then into it again.
    if (send(QByteArrayLiteral("Q\r")) != 0) {
        closePort();
        return SensorCode::kNoSensor;
    }
    WaitMS(kQuitPauseMs);
    if (send(QByteArrayLiteral("PHOTO")) != 0) {
        closePort();
        return SensorCode::kNoSensor;
    }
    QByteArray banner;
    readReply(banner, kReplyWaitMs);

    m_modelName = GetModelName();
    if (m_modelName.isEmpty()) {
        closePort();
        return SensorCode::kNoSensor;
    }
    m_measurementWaitMs = measurementWaitFor(m_modelName);
    return SensorCode::kOk;
}

void CPR655::closePort()
{
    m_port.reset();
}

bool CPR655::isOpen() const
{
    return m_port && m_port->isOpen();
}

int CPR655::measurementWaitFor(const QString &modelName)
{
    if (modelName.endsWith(QLatin1String("670")) || modelName.endsWith(QLatin1String("680"))
        || modelName.endsWith(QLatin1String("680L")))
        return 65000;
    if (modelName.endsWith(QLatin1String("740")))
        return 245000;
    if (modelName.endsWith(QLatin1String("730")))
        return 605000;
    return 17000;
}

int CPR655::send(const QByteArray &bytes)
{
    if (!isOpen())
        return -1;
    for (char byte : bytes) {
        if (!m_port->writeByte(byte))
            return -1;
        WaitMS(kBytePauseMs);
    }
    return 0;
}

int CPR655::readOneByte(char &byte, int waitMs)
{
    if (!isOpen())
        return -1;
    for (int waited = 0; waited < waitMs; waited += kReadTimeoutMs) {
        if (m_port->readByte(byte, std::min(kReadTimeoutMs, waitMs - waited)))
            return 0;
    }
    return -1;
}

int CPR655::readReply(QByteArray &reply, int waitMs)
{
    reply.clear();
    lumenvale::Sleeper &clock = lumenvale::sleeper();
    const long long deadlineUs = clock.monotonicMicroseconds() + (waitMs + kReplyGraceMs) * 1000LL;
    int wait = waitMs;
    while (reply.size() < kMaximumReplyBytes) {
        char byte = 0;
        if (wait <= 0 || readOneByte(byte, wait) != 0)
            return -1;
        reply.append(byte);
        if (byte == '\n')
            return 0;
        const long long leftMs = (deadlineUs - clock.monotonicMicroseconds()) / 1000;
        wait = int(std::min<long long>(kNextByteWaitMs, leftMs));
    }
    return -1;
}

void CPR655::flush()
{
    if (isOpen())
        m_port->discardInput();
}

QStringList CPR655::fieldsOf(const QByteArray &reply)
{
    return QString::fromLatin1(reply).simplified().split(QLatin1Char(','));
}

bool CPR655::hasErrorCode(const QStringList &fields)
{
    if (fields.isEmpty() || fields.first().size() != kErrorCodeLength)
        return false;
    bool ok = false;
    fields.first().toInt(&ok);
    return ok;
}

QStringList CPR655::query(const QByteArray &command)
{
    flush();
    if (send(command) != 0)
        return {};
    QByteArray reply;
    if (readReply(reply, kReplyWaitMs) != 0)
        return {};
    return fieldsOf(reply);
}

QString CPR655::GetModelName()
{
    const QStringList fields = query(QByteArrayLiteral("D111\r"));
    if (fields.size() < 2 || !hasErrorCode(fields))
        return QString();
    return fields[1];
}

QString CPR655::GetSerialNumber()
{
    const QStringList fields = query(QByteArrayLiteral("D110\r"));
    if (fields.size() < 2)
        return QString();
    if (fields.first().size() != kErrorCodeLength) {
        // Not the instrument's reply: nothing more is sent to that port.
        closePort();
        return QString();
    }
    if (!hasErrorCode(fields))
        return QString();
    return fields[1];
}

int CPR655::Measure(unsigned int)
{
    m_freshReading = false;
    flush();
    if (send(QByteArrayLiteral("M2\r")) != 0)
        return SensorCode::kFailed;
    QByteArray reply;
    if (readReply(reply, m_measurementWaitMs) != 0)
        return SensorCode::kFailed;
    const QStringList fields = fieldsOf(reply);
    if (fields.size() < 5 || !hasErrorCode(fields))
        return SensorCode::kFailed;
    // Stored as they are read: the first that fails ends the measurement.
    double *const values[3] = {&m_reading.X, &m_reading.Y, &m_reading.Z};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        *values[i] = fields[2 + i].toDouble(&ok);
        // "nan" and "inf" read as numbers, but no light measures so.
        if (!ok || !std::isfinite(*values[i]))
            return SensorCode::kFailed;
    }
    if (!isPossibleReading(m_reading, kHighestLuminance))
        return SensorCode::kFailed;
    m_freshReading = true;
    return SensorCode::kOk;
}

int CPR655::GetXYZData(CCIEXYZ &reading)
{
    return handOverReading(reading, m_freshReading);
}

int CPR655::GetSensorPhyscalData(sensor_physical_data &data)
{
    data.placement_picture = kPictureFolder + QStringLiteral("target.png");
    data.sensor_icon = kPictureFolder + QStringLiteral("sensor icon_pr655.png");
    data.picture_height = 11.5;
    data.picture_anchor = 0.5;
    data.patch_size = 10.0;
    return SensorCode::kOk;
}
