/*
 * Drives the colour sensor by writing one-letter text commands to a child program and reading its
 * line replies. Construction starts the program and identifies the device; the result is kept in
 * connected, which the measuring methods test first. Both of them ask the selector position before
 * they send their command, then store the result in m_reading and raise m_freshReading for
 * GetXYZData. The session is given setUpFreshProgram, which identifies a successor program and
 * sends it the accepted screen type commands again.
 */
#include "measure/sensors/eye_one_display3_sensor.h"

#include "measure/sensors/sensor_codes.h"

namespace {

const QLatin1String kProgramName("i1d3");
const QLatin1String kPrompt("Command:");

// Waits of the line protocol, in milliseconds: the first wait of each reply;
// every reply that lacks its prompt gets follow-up waits of 1000 ms, and
// the whole reply has lumenvale::kReplyGraceMs after its first wait.
constexpr int kStartWaitMs = 5000;
constexpr int kBannerWaitMs = 2000;
constexpr int kIdentifyWaitMs = 5000;
constexpr int kQueryWaitMs = 2000;
constexpr int kSelectorWaitMs = 10000;
constexpr int kMeasureWaitMs = 20000;
constexpr int kFollowUpMs = 1000;
constexpr int kQuitWaitMs = 1000;

// LED levels the driver uses.
constexpr int kLedFlash = -1;
constexpr int kLedOff = 0;
constexpr int kLedMeasured = 1;
constexpr int kLedMaximum = 100;

constexpr unsigned short kVendorId = 0x0765;
constexpr unsigned short kProductId = 0x5020;

// Shared by the session and by the direct reads in identify, so both recognise the end of a reply
// in the same way.
const lumenvale::ReplyEnd kReplyEnd {kFollowUpMs, kPrompt};

const QString kPictureFolder = QStringLiteral(":/images/Resources/");

// The t and g values of a screen type.
struct ScreenCommand
{
    int t;
    double g;
};

// Maps a screen type to the numbers SetScreenType sends. The gamut counts only for screens that
// are not CRTs: a CRT gives t 1 and g 1.0 whatever the gamut, while a white LED panel gives t 9
// and g 5.0. A gamut without a case of its own gets t 3 and g 1.0.
ScreenCommand screenCommandFor(CSensor::typeSensorScreen screen,
                               CTargetDisplay::typeMonitorColorGamutType gamut)
{
    if (screen == CSensor::kScreenCRT)
        return {1, 1.0};
    switch (gamut) {
    case CTargetDisplay::kGamutWideCCFL:
        return {6, 1.0};
    case CTargetDisplay::kGamutWideRGBLED:
        return {12, 3.0};
    case CTargetDisplay::kGamutStandardWhiteLED:
        return {9, 5.0};
    case CTargetDisplay::kGamutWideOther:
        return {64, 3.0};
    default:
        return {3, 1.0};
    }
}

} // namespace

// The session keeps a callback that captures this object, so it must not outlive the sensor; as a
// member it is destroyed with it.
CEyeOneDisplay3Sensor::CEyeOneDisplay3Sensor(QObject *parent)
    : CSensor(parent)
    , m_session(kReplyEnd, [this] { return setUpFreshProgram(); })
{
    connected = identify() == SensorCode::kOk;
}

CEyeOneDisplay3Sensor::~CEyeOneDisplay3Sensor()
{
    // Tests the process pointer before using it, and is evaluated afresh for each of the two
    // commands because the first can change the answer.
    auto running = [this] { return m_session.process() && m_session.process()->isRunning(); };
    if (running() && connected)
        (void)FlashLED(0);
    // A program stuck on that command has been stopped already.
    if (running() && lumenvale::sendCommand(*m_session.process(), QByteArrayLiteral("q\n")))
        m_session.process()->waitForFinished(kQuitWaitMs);
}

// Starts the program, waits for its prompt, then sends "i" to find the device. It works on the
// process directly and serves both the constructor and setUpFreshProgram, so it must not rely on
// an earlier identification.
int CEyeOneDisplay3Sensor::identify()
{
    lumenvale::InstrumentProcess &process = *m_session.process();
    if (!process.start(lumenvale::instrumentProgramPath(kProgramName), kStartWaitMs))
        return SensorCode::kNoSensor;

    const lumenvale::ReplyEnd &end = kReplyEnd;
    // The prompt has to be a whole line of its own, in either case: "command:" counts, a longer
    // line that contains it does not.
    auto hasPromptLine = [](const QStringList &lines) {
        for (const QString &line : lines) {
            if (line.compare(kPrompt, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    QStringList banner = lumenvale::readReply(process, kBannerWaitMs, end);
    // Complete silence ends the attempt at once; only a program that has already written something
    // gets the second wait below.
    if (banner.isEmpty())
        return SensorCode::kNoSensor;
    if (!hasPromptLine(banner)) {
        // A slow program: the prompt may still come; that reading replaces the first.
        banner = lumenvale::readReply(process, kBannerWaitMs, end);
        if (!hasPromptLine(banner))
            return SensorCode::kNoSensor;
    }

    const QStringList reply =
        lumenvale::exchange(process, QByteArrayLiteral("i\n"), kIdentifyWaitMs, end);
    if (reply.isEmpty() || !lumenvale::firstNonNegativeStatus(reply))
        return SensorCode::kNoSensor;
    return SensorCode::kOk;
}

bool CEyeOneDisplay3Sensor::setUpFreshProgram()
{
    if (identify() != SensorCode::kOk)
        return false;
    // The list is empty until a SetScreenType has succeeded, so a program replaced before that is
    // only identified. The first refused command fails the whole set-up, since readings would
    // otherwise be taken with another screen type.
    for (const QByteArray &command : std::as_const(m_screenCommands)) {
        if (m_session.ask(command, kQueryWaitMs) != SensorCode::kOk)
            return false;
    }
    return true;
}

QString CEyeOneDisplay3Sensor::modelNameOf(int modelNumber)
{
    switch (modelNumber) {
    case kModelDisplayPro:
        return tr("X-Rite i1 Display Pro");
    case kModelLumenprobePro:
        return tr("Kyv Lumenprobe Pro");
    case kModelOem:
        return tr("X-Rite i1D3 (OEM)");
    default:
        return tr("X-Rite i1D3 (unkown)");
    }
}

QString CEyeOneDisplay3Sensor::GetModelName()
{
    int model = 0;
    // The model number is expected on the second line. A shorter reply is refused, but a second
    // line that is no number is accepted as model 0, which modelNameOf turns into its default
    // name.
    auto readModel = [&model](const QStringList &reply) {
        if (reply.size() < 2)
            return false;
        bool ok = false;
        model = reply[1].trimmed().toInt(&ok);
        if (!ok)
            model = 0;
        return true;
    };
    if (m_session.ask(QByteArrayLiteral("n\n"), kQueryWaitMs, readModel) != SensorCode::kOk)
        return QString();
    return modelNameOf(model);
}

QString CEyeOneDisplay3Sensor::GetSerialNumber()
{
    if (!connected)
        return QString();
    // Cleared before the query, so a failed one returns an empty string and not the serial number
    // of an earlier call.
    m_serialNumber.clear();
    (void)m_session.ask(QByteArrayLiteral("s\n"), kQueryWaitMs, [this](const QStringList &reply) {
        if (reply.size() < 2)
            return false;
        m_serialNumber = reply[1];
        return true;
    });
    return m_serialNumber;
}

// Returns either a selector position or the session's error code in the same int; the measuring
// methods tell them apart by the sign. A reply of 0 means display, and any other number means
// ambient.
int CEyeOneDisplay3Sensor::GetSensorMeasurementSelectorPosition()
{
    int position = 0;
    // A position that does not read is no position: measuring on it would
    // take the wrong kind of reading.
    auto readPosition = [&position](const QStringList &reply) {
        bool ok = false;
        if (reply.size() >= 2)
            position = reply[1].trimmed().toInt(&ok);
        return ok;
    };
    if (const int result = m_session.ask(QByteArrayLiteral("p\n"), kSelectorWaitMs, readPosition);
        result != SensorCode::kOk)
        return result;
    return position != 0 ? kSelectorAmbient : kSelectorDisplay;
}

int CEyeOneDisplay3Sensor::SetScreenType(typeSensorScreen screen,
                                         CTargetDisplay::typeMonitorColorGamutType gamut)
{
    const ScreenCommand c = screenCommandFor(screen, gamut);
    // A white LED panel gives "t9" and "g5.000". QString formats %1 in the C locale, so the
    // decimal separator is a point whatever the user's language.
    const QList<QByteArray> commands {QStringLiteral("t%1\n").arg(c.t).toLatin1(),
                                      QStringLiteral("g%1\n").arg(c.g, 0, 'f', 3).toLatin1()};
    for (const QByteArray &command : commands) {
        if (const int result = m_session.ask(command, kQueryWaitMs); result != SensorCode::kOk)
            return result;
    }
    // Stored only after both commands were accepted, so setUpFreshProgram never repeats a pair
    // that was refused.
    m_screenCommands = commands;
    return SensorCode::kOk;
}

QByteArray CEyeOneDisplay3Sensor::ledCommand(int level)
{
    if (level < 0)
        return QByteArrayLiteral("ff\n");
    // Level 250 is sent as "f100" and level 0 as "f0"; negative levels have already left as "ff".
    return QStringLiteral("f%1\n").arg(qMin(level, kLedMaximum)).toLatin1();
}

int CEyeOneDisplay3Sensor::setLed(int level)
{
    return m_session.ask(ledCommand(level), kQueryWaitMs);
}

int CEyeOneDisplay3Sensor::FlashLED(int on)
{
    return setLed(on != 0 ? kLedFlash : kLedOff);
}

int CEyeOneDisplay3Sensor::Measure(unsigned int)
{
    // A failed measurement leaves nothing for GetXYZData, not an older reading.
    m_freshReading = false;
    if (!connected)
        return SensorCode::kNoSensor;
    // Asked anew for each measurement, because the user can turn the housing between two readings.
    const int position = GetSensorMeasurementSelectorPosition();
    if (position < 0)
        return position;
    if (position != kSelectorDisplay)
        return SensorCode::kSelectorPosition;

    // The stored reading is zeroed first and the new one is collected in a local, so a refused or
    // implausible result never reaches m_reading.
    m_reading = CCIEXYZ(0.0, 0.0, 0.0);
    CCIEXYZ reading;
    auto takeReading = [&reading](const std::array<double, 3> &values) {
        reading = CCIEXYZ(values[0], values[1], values[2]);
        return isPossibleReading(reading, kHighestLuminance);
    };
    if (const int result =
            m_session.readMeasurement(QByteArrayLiteral("m\n"), kMeasureWaitMs, takeReading);
        result != SensorCode::kOk)
        return result;
    m_reading = reading;
    (void)setLed(kLedMeasured);
    // Raised last, once m_reading holds the accepted values. The LED result before it is dropped
    // on purpose: a failed lamp command does not cost the reading.
    m_freshReading = true;
    return SensorCode::kOk;
}

int CEyeOneDisplay3Sensor::MeasureAmbientLight()
{
    m_freshReading = false;
    if (!connected)
        return SensorCode::kNoSensor;
    const int position = GetSensorMeasurementSelectorPosition();
    // Unlike Measure, which passes the selector query's own error code on, this reports each such
    // error as kFailed.
    if (position < 0)
        return SensorCode::kFailed;
    if (position != kSelectorAmbient)
        return SensorCode::kSelectorPosition;

    m_reading = CCIEXYZ(0.0, 0.0, 0.0);
    CCIEXYZ reading;
    // The values are reordered for the Y, x, y constructor: an answer of 200, 0.33, 0.31 becomes Y
    // 200, x 0.31, y 0.33, and is then converted to XYZ. The plausibility limit is the illuminance
    // one, not that of displays.
    auto takeReading = [&reading](const std::array<double, 3> &values) {
        // The program answers luminance, then y, then x.
        reading = CCIEXYZ(CCIEYxy(values[0], values[2], values[1]));
        return isPossibleReading(reading, kHighestIlluminance);
    };
    if (const int result =
            m_session.readMeasurement(QByteArrayLiteral("a\n"), kMeasureWaitMs, takeReading);
        result != SensorCode::kOk)
        return result;
    m_reading = reading;
    (void)setLed(kLedMeasured);
    m_freshReading = true;
    return SensorCode::kOk;
}

int CEyeOneDisplay3Sensor::GetXYZData(CCIEXYZ &reading)
{
    return handOverReading(reading, m_freshReading);
}

int CEyeOneDisplay3Sensor::GetSensorPhyscalData(sensor_physical_data &data)
{
    const QString rotateToEmissive = kPictureFolder + QStringLiteral("i1d3 rotate to emissive.png");
    const QString placementAmbient = kPictureFolder + QStringLiteral("i1d3 placement ambient.png");
    data.placement_picture = kPictureFolder + QStringLiteral("i1d3 on display.png");
    data.zero_cal_picture = placementAmbient;
    data.ambient_picture = placementAmbient;
    data.selector_ambient_picture = kPictureFolder + QStringLiteral("i1d3 rotate to ambient.png");
    data.selector_display_picture = rotateToEmissive;
    data.sensor_icon = kPictureFolder + QStringLiteral("sensor icon_i1d3.png");
    data.ambient_message = tr("Place the calibration sensor in the center of the display screen "
                              "with the white diffuser is pointing away from the display.",
                              "eye one display3 sensor ambient positioning message");
    // Empty because this sensor offers no zero calibration.
    data.zero_cal_message.clear();
    // Both values go into one arg call, which replaces them in a single pass; a percent sign and
    // digit in the translated text is therefore not taken for a placeholder.
    data.preparation_message = QStringLiteral("<html>%1<br><br><center><img src=\"%2\"></center>"
                                              "</html>")
                                   .arg(tr("Turn the sensor housing as shown so the lens is "
                                           "exposed."),
                                        rotateToEmissive);
    data.selector_ambient_message = tr("<html>Turn the sensor housing as shown so the diffuser "
                                       "covers the lens.<br><br></html>");
    data.selector_display_message = tr("Turn the sensor in the housing as shown so the lens is "
                                       "exposed.");
    data.picture_height = 8.0;
    data.picture_anchor = 0.6;
    data.patch_size = 10.0;
    return SensorCode::kOk;
}

// Fills the whole description to pick one path from it and sends nothing to the device. Every
// position other than ambient, an error code included, shows the picture for turning to display.
QPixmap CEyeOneDisplay3Sensor::GetPixmapForCurrentPosition(int position)
{
    sensor_physical_data data;
    GetSensorPhyscalData(data);
    return QPixmap(position == kSelectorAmbient ? data.selector_ambient_picture
                                                : data.selector_display_picture);
}

bool CEyeOneDisplay3Sensor::GetSensorPnPIDs(unsigned short &vendor, unsigned short &product)
{
    vendor = kVendorId;
    product = kProductId;
    return true;
}
