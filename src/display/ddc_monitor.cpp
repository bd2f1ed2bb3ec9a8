/*
 * Represents one DDC/CI monitor: it turns picture, gamma, curve and colour calls into VCP reads,
 * VCP writes and table transfers. InitInterface has to come first, since it clears the state of
 * the previous monitor and creates the control object that the commands go through. The EDID is
 * read when identity is needed, and the identity is the key to a capability string cache shared by
 * all monitor objects of the process. The parsed capability string then decides the table size,
 * the curve offsets and which optional codes are used. Long operations block while the monitor
 * settles and report their progress through a signal. Many of the calibration hooks do nothing
 * here but return a fixed answer.
 */
#include "display/ddc_monitor.h"

#include "colour/adjust_value.h"
#include "display/display_types.h"
#include "services/wait_ms.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Wait after the batch writes of the maker's mode controls, ms.
constexpr int kModeChangeWait = 2000;
constexpr int kLuminanceTargetWait = 1000;
constexpr int kColourSpaceWait = 3500; // 0x1050
// 0x1067: 2000 ms when the written value is 3, else 5000 ms; before its
// read-compare 500 ms more when the wanted value is 1, then 2000 ms.
constexpr unsigned int kVcpCalibrationMode = 0x1067;
constexpr int kCalibrationModeShortWait = 2000;
constexpr int kCalibrationModeLongWait = 5000;
constexpr int kCalibrationModeFirstCompareWait = 500;
constexpr int kCalibrationModeCompareWait = 2000;
// Any other code written after a read that differed.
constexpr int kOtherCodeWait = 300;
// A batch write to one of these codes is followed by kModeChangeWait.
constexpr unsigned int kModeControls[] = {0x14,   0x1051, 0x1054, 0x105B,
                                          0x105C, 0x105F, 0x1069, 0x1147};
constexpr unsigned int kVcpColourSpace = 0x1050;

// Before the target curve is written the monitor needs this long.
constexpr int kTargetCurveLeadWait = 2000;
constexpr int kEngineModeWait = 2000;
constexpr unsigned int kEngineModeOn = 2;

constexpr unsigned int kGammaChunk = 16;
constexpr unsigned int kReducedGammaChunk = 4;
constexpr unsigned int kCurveChunk = 8;
constexpr unsigned int kReducedCurveChunk = 4;
// Input sources (VCP 0x60) on which the target curve goes in small chunks
// over I2C: the DisplayPort inputs.
constexpr unsigned int kInputDisplayPort1 = 0x0F;
constexpr unsigned int kInputDisplayPort2 = 0x10;

constexpr unsigned int kTargetCurveEntries = 256;
// Matches the steps SetTargetGammaTable sends for 3 x 256 entries: one after the gamma mode, 32
// for each of the three blocks, one after saving and one after refreshing, so 1 + 96 + 2 = 99.
// Change it together with the step rule in WriteTargetGammaLUTData.
constexpr unsigned int kTargetCurveSteps = 99;
// ReadSixAxisColorSettings sends one step per axis for each of its three controls, counting axes
// the monitor does not offer.
constexpr unsigned int kSixAxisSteps = 18;
constexpr unsigned int kGamutLimitsMaximum = 700;

// Message 1 reports one finished step and carries the value 0; message 2 announces how many steps
// to expect and carries that number.
constexpr unsigned int kMessageStep = 1;
constexpr unsigned int kMessageStepCount = 2;

// Product code and serial number together form the key, so two monitors of one model keep separate
// strings.
struct CachedCapabilityString
{
    unsigned long vendorProductCode = 0;
    QString serialNumber;
    QByteArray text;
};

// Lives for the whole process; entries are only added or replaced.
std::vector<CachedCapabilityString> &cachedCapabilityStrings()
{
    // A function-local static is built on the first call, so the list exists whenever it is first
    // needed during start-up.
    static std::vector<CachedCapabilityString> list;
    return list;
}

// The pointer leads into the vector, so it has to be used before another entry is added: a
// push_back may move the elements.
CachedCapabilityString *findCached(unsigned long code, const QString &serial)
{
    for (CachedCapabilityString &entry : cachedCapabilityStrings()) {
        if (entry.vendorProductCode == code && entry.serialNumber == serial)
            return &entry;
    }
    return nullptr;
}

// The axes of one control lie on consecutive codes, starting at the control's base code.
unsigned int sixAxisCode(unsigned int base, unsigned int axis)
{
    return base + axis;
}

// 65535 * y + 0.5 truncated, held inside the 16-bit range; a curve value
// that is not a number gives 0.
unsigned int curveEntry(double y)
{
    // For y = 0.5 this is 32767.5 + 0.5 = 32768. For y = 1 it is 65535.5, which the upper limit
    // below brings to 65535.
    const double v = 65535.0 * y + 0.5;
    // Written as a negated comparison because a comparison with NaN is false; a plain v < 0.0
    // would let NaN through to the cast.
    if (!(v >= 0.0))
        return 0;
    // The limit has to be applied before the cast, since converting a double that does not fit the
    // integer type is undefined.
    if (v >= 65535.0)
        return 65535;
    return static_cast<unsigned int>(v);
}

} // namespace

// Returns -1 and leaves text alone when there is no entry for the key. On a hit, text must have
// room for the stored string and its terminator, at most kCapabilityStringSize bytes.
int GetCachedCapabilityString(unsigned long vendorProductCode, QString serialNumber, char *text)
{
    const CachedCapabilityString *entry = findCached(vendorProductCode, serialNumber);
    if (!entry)
        return -1;
    const auto length =
        std::min<qsizetype>(entry->text.size(), CDDCMonitor::kCapabilityStringSize - 1);
    std::memcpy(text, entry->text.constData(), static_cast<std::size_t>(length));
    text[length] = '\0';
    return 0;
}

int SetCachedCapabilityString(unsigned long vendorProductCode, QString serialNumber, char *text)
{
    // strnlen stops the scan one short of the buffer size, so the stored string still fits with
    // its terminator when it is copied out again.
    const QByteArray bytes(
        text, static_cast<qsizetype>(strnlen(text, CDDCMonitor::kCapabilityStringSize - 1)));
    // An existing entry is replaced in place, which keeps a single entry per key.
    if (CachedCapabilityString *entry = findCached(vendorProductCode, serialNumber)) {
        entry->text = bytes;
        return 0;
    }
    cachedCapabilityStrings().push_back({vendorProductCode, serialNumber, bytes});
    return 0;
}

CDDCMonitor::CDDCMonitor()
{
    // Virtual dispatch does not reach a derived class while this constructor runs, and the
    // qualified call makes that plain: this class's own state is what gets cleared.
    CDDCMonitor::ResetData();
}

CDDCMonitor::~CDDCMonitor() = default;

// --- binding and identity ---------------------------------------------------

int CDDCMonitor::InitInterface(unsigned int interfaceIndex)
{
    // EDID, capability string and six-axis values belong to the monitor bound before. The USB flag
    // is cleared as well, so SetIsUSBConnection has to be called after this method, not before it.
    ResetData();
    // Destroys the old control object before the new one is constructed. The assignment alone
    // would have both alive for a moment.
    m_ddcControl.reset();
    m_ddcControl = std::make_unique<Zov_factory_ddc_control>(interfaceIndex, kI2cSpeed, 0);
    return 0;
}

void CDDCMonitor::SetVerbosity(int level)
{
    m_verbosity = level;
}

// A return of 0 does not prove that an EDID is present: on the USB link the method returns at once
// and leaves m_edidValid as it was. Callers in this class therefore look at m_edidValid
// afterwards.
int CDDCMonitor::ReadEDID()
{
    // A monitor on its USB link gets its EDID through SetEDID.
    if (m_isUSBConnection)
        return 0;
    // Cleared before anything can fail, so an error in the read or the decoding leaves the EDID
    // marked invalid.
    m_edidValid = false;
    if (!hasControl())
        return kNoControlObject;
    const int rc = m_ddcControl->ReadEDID(m_edid, true);
    if (rc != 0)
        return rc;
    const int decoded = m_edidDecoder.Decompile_EDID(m_edid);
    m_edidValid = decoded == kEdidOk;
    return decoded;
}

// Copies what is stored without asking the monitor, so before a read or SetEDID the caller gets
// the zeros from ResetData. A shorter length yields the leading bytes.
int CDDCMonitor::GetEDID(unsigned char *buffer, unsigned int length)
{
    if (length > kEdidSize)
        return kBadArgument;
    std::memcpy(buffer, m_edid, length);
    return 0;
}

int CDDCMonitor::SetEDID(unsigned char *buffer, unsigned int length)
{
    if (length > kEdidSize)
        return kBadArgument;
    // A buffer shorter than kEdidSize replaces just the leading bytes; the decoder then sees them
    // together with the bytes stored before.
    std::memcpy(m_edid, buffer, length);
    const int decoded = m_edidDecoder.Decompile_EDID(m_edid);
    if (decoded == kEdidOk)
        m_edidValid = true;
    return decoded;
}

bool CDDCMonitor::GetIsUSBConnection()
{
    return m_isUSBConnection;
}

// Needs the control object, because the flag is kept in two places and both must agree.
int CDDCMonitor::SetIsUSBConnection(bool flag)
{
    if (!hasControl())
        return kNoControlObject;
    m_isUSBConnection = flag;
    m_ddcControl->set_is_usb_connection(flag);
    return 0;
}

void CDDCMonitor::SetUSBMonitorSerialNumber(QString serialNumber)
{
    m_usbSerialNumber = serialNumber;
}

void CDDCMonitor::SetUSBMonitorModelName(QString modelName)
{
    m_usbModelName = modelName;
}

void CDDCMonitor::SetUSBVendorProductDigit(unsigned long vendorProductCode)
{
    m_usbVendorProductDigit = vendorProductCode;
}

// Looks in the process-wide cache first and reads from the monitor on a miss. The parser is
// cleared before anything else, so a failure does not leave the previous monitor's data in it.
int CDDCMonitor::ReadCapabilityString()
{
    m_capabilityParser.Clear();
    if (!hasControl())
        return kNoControlObject;

    // Asking for the serial number and the product code may itself trigger an EDID read.
    QString serial = GetMonitorSerialNumber();
    unsigned long code = 0;
    (void)GetMonitorVendorProductID(&code);
    // Code 0 is a monitor whose identity is unknown (no readable EDID); such
    // monitors would all share one entry.
    if (code != 0 && GetCachedCapabilityString(code, serial, m_capabilityString) == 0) {
        (void)m_capabilityParser.ParseString(m_capabilityString);
        // The parse result is not reported on a hit; this method stores a string only after it has
        // parsed correctly.
        return 0;
    }

    const int read = m_ddcControl->GetCapabilityString(m_capabilityString, kCapabilityStringSize);
    if (read < 0) {
        // Keep no half-read string, so the next operation that needs the
        // string reads it again.
        m_capabilityString[0] = '\0';
        return read;
    }
    const int parsed = m_capabilityParser.ParseString(m_capabilityString);
    if (parsed == kCapsParseOk) {
        // The identity is asked for again because each request retries the EDID read while no
        // valid EDID is held. A code that was 0 before the long read may be known by now, and the
        // string can then be cached.
        serial = GetMonitorSerialNumber();
        (void)GetMonitorVendorProductID(&code);
        if (code != 0)
            (void)SetCachedCapabilityString(code, serial, m_capabilityString);
    }
    // A string that was read but did not parse stays in m_capabilityString, and its parse error is
    // returned here.
    return parsed;
}

// Text that is too long is cut to kCapabilityStringSize - 1 characters. The string serves this
// object and is not put into the shared cache.
int CDDCMonitor::SetCapabilityString(const char *text)
{
    const std::size_t length = strnlen(text, kCapabilityStringSize - 1);
    std::memcpy(m_capabilityString, text, length);
    m_capabilityString[length] = '\0';
    return m_capabilityParser.ParseString(m_capabilityString);
}

int CDDCMonitor::GetCapabilityString(char *text, unsigned int length)
{
    // Like strncpy: no terminator when the string fills the buffer.
    unsigned int i = 0;
    for (; i < length && m_capabilityString[i] != '\0'; ++i)
        text[i] = m_capabilityString[i];
    if (i < length)
        text[i] = '\0';
    return 0;
}

CParseCapabilityString *CDDCMonitor::GetpParseCapabilityString()
{
    return &m_capabilityParser;
}

// Reads once and then relies on the stored string. It returns 0 for a stored string that did not
// parse, so callers that depend on parsed content also check ParsedOK().
int CDDCMonitor::ensureCapabilityString()
{
    return capabilityStringEmpty() ? ReadCapabilityString() : 0;
}

// The size is set to 0 before the first check, so it reads 0 on each failing path.
int CDDCMonitor::GetLUTSize(unsigned int *size)
{
    *size = 0;
    if (!hasControl())
        return kNoControlObject;
    if (const int rc = ensureCapabilityString(); rc != 0)
        return rc;
    *size = static_cast<unsigned int>(m_capabilityParser.gammaTableSize());
    return 0;
}

int CDDCMonitor::SaveCurrentSettings()
{
    if (!hasControl())
        return kNoControlObject;
    const int rc = m_ddcControl->SaveCurrentSettings();
    // The wait also follows a failed command, and the command's result is returned after it.
    // SaveGammaTable and RefreshGammaTable follow the same pattern with their own delays.
    WaitMS(m_saveSettingsDelay);
    return rc;
}

int CDDCMonitor::SaveGammaTable()
{
    if (!hasControl())
        return kNoControlObject;
    const int rc = m_ddcControl->SaveGammaTable();
    WaitMS(m_saveGammaDelay);
    return rc;
}

int CDDCMonitor::RefreshGammaTable()
{
    if (!hasControl())
        return kNoControlObject;
    const int rc = m_ddcControl->RefreshGammaTable();
    WaitMS(m_refreshGammaDelay);
    return rc;
}

// Returns 0 in every case; an unknown monitor is told by the code 0. A valid EDID takes precedence
// over the number supplied for USB, whereas the serial number and model name below prefer the USB
// values.
int CDDCMonitor::GetMonitorVendorProductID(unsigned long *vendorProductCode)
{
    if (!m_edidValid)
        (void)ReadEDID();
    if (m_edidValid)
        *vendorProductCode = m_edidDecoder.vendorProductCode;
    else if (m_isUSBConnection)
        *vendorProductCode = m_usbVendorProductDigit;
    else
        *vendorProductCode = 0;
    return 0;
}

QString CDDCMonitor::GetMonitorSerialNumber()
{
    if (m_isUSBConnection)
        return m_usbSerialNumber;
    if (!m_edidValid)
        (void)ReadEDID();
    return m_edidValid ? QString::fromLatin1(m_edidDecoder.serialNumberText) : QString();
}

QString CDDCMonitor::GetMonitorModelName()
{
    if (m_isUSBConnection)
        return m_usbModelName;
    if (!m_edidValid)
        (void)ReadEDID();
    return m_edidValid ? QString::fromLatin1(m_edidDecoder.modelNameText) : QString();
}

// Fills three elements in the order red, green, blue, with the luminance set to 1.0 because the
// EDID values used here are chromaticities alone. Without a valid EDID the array is left
// unchanged.
int CDDCMonitor::GetMonitorEDIDColorCoordinates(CCIEYxy *primaries)
{
    if (!m_edidValid)
        (void)ReadEDID();
    if (!m_edidValid)
        return kBadArgument;
    primaries[0] = CCIEYxy(1.0, m_edidDecoder.redX, m_edidDecoder.redY);
    primaries[1] = CCIEYxy(1.0, m_edidDecoder.greenX, m_edidDecoder.greenY);
    primaries[2] = CCIEYxy(1.0, m_edidDecoder.blueX, m_edidDecoder.blueY);
    return 0;
}

int CDDCMonitor::GetMonitorMPUVersion(char *text, unsigned int size)
{
    if (text == nullptr || size == 0)
        return kBadArgument;
    if (!hasControl())
        return kNoControlObject;
    if (const int rc = ensureCapabilityString(); rc != 0)
        return rc;
    const char *version = m_capabilityParser.mpuVersion();
    // One byte is kept for the terminator: with size 4, a version "1.23" comes out as "1.2", and
    // size 1 gives an empty string. The check for size 0 above keeps size - 1 from wrapping round.
    const std::size_t length = std::min<std::size_t>(std::strlen(version), size - 1);
    std::memcpy(text, version, length);
    text[length] = '\0';
    return 0;
}

QString CDDCMonitor::GetMonitorMPUVersion()
{
    if (!hasControl())
        return QString();
    // Only a string that cannot be read leaves it empty; one that reads but
    // does not parse still names its version.
    (void)ensureCapabilityString();
    if (capabilityStringEmpty())
        return QString();
    return QString::fromLatin1(m_capabilityParser.mpuVersion());
}

// Splits the version at its dots. "2.10.b" gives 2, 10, 0 and 0: a part that is not a number and a
// part that is absent both count as 0, and parts after the fourth are ignored.
int CDDCMonitor::GetMonitorMPUVersion(unsigned int *first, unsigned int *second,
                                      unsigned int *third, unsigned int *fourth)
{
    if (!hasControl())
        return kNoControlObject;
    if (const int rc = ensureCapabilityString(); rc != 0)
        return rc;
    unsigned int *const outputs[] = {first, second, third, fourth};
    for (unsigned int *out : outputs)
        *out = 0;
    const QStringList parts = QString::fromLatin1(m_capabilityParser.mpuVersion()).split('.');
    for (int i = 0; i < parts.size() && i < 4; ++i) {
        bool ok = false;
        const unsigned int number = parts[i].toUInt(&ok);
        *outputs[i] = ok ? number : 0;
    }
    return 0;
}

// --- VCP access --------------------------------------------------------------

int CDDCMonitor::GetVCP(unsigned int code, unsigned int *current, unsigned int *maximum,
                        unsigned char *result, unsigned char *type)
{
    if (!hasControl())
        return kNoControlObject;
    // The high byte of the code is the page and the low byte the code within it: 0x1067 becomes
    // page 0x10, code 0x67, and 0x60 becomes page 0, code 0x60.
    return m_ddcControl->GetPagedVCP(code >> 8, code & 0xFF, current, maximum, result, type);
}

int CDDCMonitor::GetVCP(unsigned int code, unsigned int *current, unsigned int *maximum)
{
    unsigned int value = 0;
    unsigned int max = 0;
    unsigned char result = 0;
    unsigned char type = 0;
    const int rc = GetVCP(code, &value, &max, &result, &type);
    if (rc != 0)
        return rc;
    // The exchange can succeed while the monitor refuses the code; its result byte then becomes
    // kNotSupported. The outputs are written only after both checks have passed.
    if (result != 0)
        return kNotSupported;
    *current = value;
    *maximum = max;
    return 0;
}

int CDDCMonitor::GetVCP(unsigned int code, unsigned int *current)
{
    unsigned int maximum = 0;
    return GetVCP(code, current, &maximum);
}

int CDDCMonitor::SetVCP(unsigned int code, unsigned int *value, unsigned int *maximum,
                        unsigned char *result, unsigned char *type)
{
    if (!hasControl())
        return kNoControlObject;
    return m_ddcControl->SetPagedVCP(code >> 8, code & 0xFF, value, maximum, result, type);
}

int CDDCMonitor::SetVCP(unsigned int code, unsigned int *value)
{
    unsigned int maximum = 0;
    unsigned char result = 0;
    unsigned char type = 0;
    const int rc = SetVCP(code, value, &maximum, &result, &type);
    // A communication error takes precedence; the monitor's own refusal is looked at once the
    // exchange has worked.
    if (rc == 0 && result != 0)
        return kNotSupported;
    return rc;
}

int CDDCMonitor::setVCPAndWait(unsigned int code, unsigned int *value, int settleMs)
{
    // The result is kept until after the wait, which takes place for a failed write as well.
    const int rc = SetVCP(code, value);
    WaitMS(settleMs);
    return rc;
}

// Passes the address of its own copy, so constants can be written and the caller's variable stays
// out of reach of the call.
int CDDCMonitor::setVCPValue(unsigned int code, unsigned int value)
{
    return SetVCP(code, &value);
}

// --- calibration hooks (a plain monitor has no stored calibration) ----------

int CDDCMonitor::IsAdjustedToSettings(CAdjustValue *, CTargetValue *)
{
    return 0;
}

bool CDDCMonitor::CanCreateCalibration(CAdjustValue *, CTargetValue *)
{
    return false;
}

int CDDCMonitor::SetToAdjustValue(CAdjustValue *, CTargetValue *)
{
    return 0;
}

int CDDCMonitor::CollectMonitorSpecificData(CAdjustValue *)
{
    return 0;
}

bool CDDCMonitor::CanRestoreMonitorSpecificData(CAdjustValue *)
{
    return false;
}

int CDDCMonitor::RestoreMonitorSpecificData(CAdjustValue *)
{
    return 0;
}

int CDDCMonitor::ResetMonitorToKnownState()
{
    return 0;
}

int CDDCMonitor::BeginColorAdjustment()
{
    return 0;
}

int CDDCMonitor::EndColorAdjustment()
{
    // Three steps are reported although nothing is sent to the monitor. The sRGB and calibration
    // configuration hooks below do the same.
    for (int i = 0; i < 3; ++i)
        Broadcast_Message(kMessageStep, 0);
    return 0;
}

int CDDCMonitor::ConfigureMonitorControlsForsRGBMode()
{
    for (int i = 0; i < 3; ++i)
        Broadcast_Message(kMessageStep, 0);
    return 0;
}

int CDDCMonitor::ConfigureMonitorControlsForCalibration(CTargetValue *)
{
    for (int i = 0; i < 3; ++i)
        Broadcast_Message(kMessageStep, 0);
    return 0;
}

int CDDCMonitor::PreConfigureMonitorControlsForCalibration()
{
    return 0;
}

int CDDCMonitor::PostCalibrationConfigureMonitorControls(bool, CAdjustValue)
{
    return 0;
}

// --- picture controls --------------------------------------------------------

int CDDCMonitor::GetBrightness(unsigned int *current, unsigned int *maximum)
{
    return GetVCP(kVcpBrightness, current, maximum);
}

int CDDCMonitor::GetContrast(unsigned int *current, unsigned int *maximum)
{
    return GetVCP(kVcpContrast, current, maximum);
}

int CDDCMonitor::GetRedGain(unsigned int *current, unsigned int *maximum)
{
    return GetVCP(kVcpRedGain, current, maximum);
}

int CDDCMonitor::GetGreenGain(unsigned int *current, unsigned int *maximum)
{
    return GetVCP(kVcpGreenGain, current, maximum);
}

int CDDCMonitor::GetBlueGain(unsigned int *current, unsigned int *maximum)
{
    return GetVCP(kVcpBlueGain, current, maximum);
}

int CDDCMonitor::SetBrightness(unsigned int *value)
{
    return SetVCP(kVcpBrightness, value);
}

int CDDCMonitor::SetContrast(unsigned int *value)
{
    return SetVCP(kVcpContrast, value);
}

int CDDCMonitor::SetRedGain(unsigned int *value)
{
    // Gain writes block for m_gainDelay, while brightness and contrast writes return without a
    // wait.
    return setVCPAndWait(kVcpRedGain, value, m_gainDelay);
}

int CDDCMonitor::SetGreenGain(unsigned int *value)
{
    return setVCPAndWait(kVcpGreenGain, value, m_gainDelay);
}

int CDDCMonitor::SetBlueGain(unsigned int *value)
{
    return setVCPAndWait(kVcpBlueGain, value, m_gainDelay);
}

int CDDCMonitor::GetColorPreset(unsigned int *current, unsigned int *maximum)
{
    return GetVCP(kVcpColorPreset, current, maximum);
}

int CDDCMonitor::SetColorPreset(unsigned int *value)
{
    return setVCPAndWait(kVcpColorPreset, value, m_presetDelay);
}

int CDDCMonitor::GetGammaMode(unsigned int *current, unsigned int *maximum)
{
    return GetVCP(kVcpGammaMode, current, maximum);
}

int CDDCMonitor::SetGammaMode(unsigned int *value)
{
    return setVCPAndWait(kVcpGammaMode, value, m_gammaModeDelay);
}

int CDDCMonitor::ResetColor()
{
    unsigned int one = 1;
    return setVCPAndWait(kVcpColorReset, &one, m_colorResetDelay);
}

// Level 1 ends with both lock codes at 0, level 2 with B at 1, and other levels, 0 included, with
// A at 1. The code that must be 0 is written first, so that the two locks do not overlap during
// the change.
int CDDCMonitor::SetOSDLock(unsigned int level)
{
    // The first write's result is not looked at.
    switch (level) {
    case 1:
        (void)setVCPValue(kVcpOsdLockA, 0);
        return setVCPValue(kVcpOsdLockB, 0);
    case 2:
        (void)setVCPValue(kVcpOsdLockA, 0);
        return setVCPValue(kVcpOsdLockB, 1);
    default:
        (void)setVCPValue(kVcpOsdLockB, 0);
        return setVCPValue(kVcpOsdLockA, 1);
    }
}

int CDDCMonitor::SetInternalColorFeedback(bool)
{
    return 0;
}

int CDDCMonitor::GetCSCGain(unsigned int *value)
{
    return GetVCP(kVcpCscGain, value);
}

bool CDDCMonitor::IsResetProgrammableGammaSupported()
{
    unsigned int current = 0;
    unsigned int maximum = 0;
    unsigned char result = 0;
    unsigned char type = 0;
    // Support is probed by reading the code, so a failed exchange gives the same answer as a
    // refusal.
    return GetVCP(kVcpResetProgrammableGamma, &current, &maximum, &result, &type) == 0
        && result == 0;
}

int CDDCMonitor::ResetProgrammableGamma()
{
    const int rc = setVCPValue(kVcpResetProgrammableGamma, 1);
    // A refused reset returns here, without the refresh and its wait.
    if (rc != 0)
        return rc;
    return RefreshGammaTable();
}

int CDDCMonitor::GetPowerOnHours(double *hours)
{
    unsigned int halfHours = 0;
    const int rc = GetVCP(kVcpPowerOnTime, &halfHours);
    // The monitor counts half hours, so 2469 becomes 1234.5 hours. On failure *hours is not
    // touched.
    if (rc == 0)
        *hours = halfHours * 0.5;
    return rc;
}

// --- look-up tables ------------------------------------------------------------

int CDDCMonitor::WriteGammaTableData(std::vector<unsigned int> &table, unsigned int retryDelay)
{
    if (!hasControl())
        return kNoControlObject;
    const auto n = static_cast<unsigned int>(table.size());
    // Each pass writes the table from its first entry. There are at most two passes: the first may
    // fail with chunks of 16, and a failure with chunks of 4 returns.
    for (;;) {
        const unsigned int c = m_reducedLUTChunks ? kReducedGammaChunk : kGammaChunk;
        bool restart = false;
        for (unsigned int p = 0; p < n; p += c) {
            // A table that is not a whole number of chunks ends with a short one.
            const unsigned int count = std::min(c, n - p);
            const int rc =
                m_ddcControl->GammaTableWriteChunkVerifyAndRetry(&table[p], p, count, retryDelay);
            if (rc != 0) {
                // With small chunks there is nothing left to fall back to, so the error goes to
                // the caller.
                if (c == kReducedGammaChunk)
                    return rc;
                // The link does not carry 16 entries reliably: from now on
                // this monitor gets small chunks, from the start.
                m_reducedLUTChunks = true;
                // The flag stays set until ResetData, so later tables start with small chunks
                // straight away.
                restart = true;
                break;
            }
            // Reports once per 16 entries whatever the chunk size: each chunk of 16, or every
            // fourth chunk of 4. A pass over 768 entries sends 48 steps.
            if ((p / c) % (kGammaChunk / c) == 0)
                Broadcast_Message(kMessageStep, 0);
        }
        if (!restart)
            return 0;
    }
}

int CDDCMonitor::SetGammaTable(std::vector<unsigned int> &table)
{
    if (!hasControl())
        return kNoControlObject;
    // The programmable mode is selected before the data is written, then the table is refreshed
    // and saved. Each failure ends the sequence, so a table that was not written completely is not
    // saved.
    unsigned int mode = kGammaModeProgrammable;
    if (const int rc = SetGammaMode(&mode); rc != 0)
        return rc;
    Broadcast_Message(kMessageStep, 0);
    if (const int rc = WriteGammaTableData(table, 0); rc != 0)
        return rc;
    if (const int rc = RefreshGammaTable(); rc != 0)
        return rc;
    Broadcast_Message(kMessageStep, 0);
    if (const int rc = SaveGammaTable(); rc != 0)
        return rc;
    Broadcast_Message(kMessageStep, 0);
    return 0;
}

// Returns 1 when the samples match and 0 at the first difference; a failed read returns its own
// error code. It compares three samples of 16 entries, not the whole table.
int CDDCMonitor::VerifyGammaTableData(std::vector<unsigned int> table)
{
    if (!hasControl())
        return kNoControlObject;
    const auto n = static_cast<unsigned int>(table.size());
    // Places one sample in the middle of each third. For 768 entries, twoThirds is 512 and s0 is
    // 128, which gives the starts 128, 384 and 640.
    const unsigned int twoThirds = 2 * n / 3;
    const unsigned int s0 = twoThirds / 4;
    const unsigned int samples[] = {s0, s0 + twoThirds / 2, s0 + 2 * (twoThirds / 2)};
    for (unsigned int start : samples) {
        std::uint32_t read[kGammaChunk] = {};
        const int rc = m_ddcControl->GammaTableReadChunk(read, start, kGammaChunk);
        if (rc != 0)
            return rc;
        Broadcast_Message(kMessageStep, 0);
        // Small tables end inside a sample; only their own entries count.
        for (unsigned int i = 0; i < kGammaChunk && start + i < n; ++i) {
            if (read[i] != table[start + i])
                return 0;
        }
    }
    return 1;
}

// Inside this class a plain WaitMS means this member. The :: in the body is needed to reach the
// global function; without it the method would call itself without end.
void CDDCMonitor::WaitMS(int ms)
{
    ::WaitMS(ms);
}

void CDDCMonitor::Broadcast_Message(unsigned int message, unsigned int value)
{
    emit Broadcast_MessageOut(message, value);
}

// --- native response and gains ----------------------------------------------------

int CDDCMonitor::SetGammaToNative()
{
    unsigned int mode = kGammaModeNative;
    const int rc = SetGammaMode(&mode);
    // Sent after a failed write too, which agrees with the one step that GetSetGammaToNativeSteps
    // announces.
    Broadcast_Message(kMessageStep, 0);
    return rc;
}

int CDDCMonitor::SetMonitorToLinearLUT(bool)
{
    return SetGammaToNative();
}

bool CDDCMonitor::NeedUpdateLinearLUTonGainChange()
{
    return false;
}

// Reads the maximum of each gain and writes it back as the new value, in the order red, green,
// blue. An error ends the loop, and the channels already set stay at their maximum.
int CDDCMonitor::SetMaximumRGBGain(unsigned int *redMaximum, unsigned int *greenMaximum,
                                   unsigned int *blueMaximum)
{
    struct Gain
    {
        // Pointers to members let one loop handle the three channels; each row pairs a getter with
        // the setter and output of the same colour.
        int (CDDCMonitor::*get)(unsigned int *, unsigned int *);
        int (CDDCMonitor::*set)(unsigned int *);
        unsigned int *maximum;
    };
    const Gain gains[] = {
        {&CDDCMonitor::GetRedGain, &CDDCMonitor::SetRedGain, redMaximum},
        {&CDDCMonitor::GetGreenGain, &CDDCMonitor::SetGreenGain, greenMaximum},
        {&CDDCMonitor::GetBlueGain, &CDDCMonitor::SetBlueGain, blueMaximum},
    };
    for (const Gain &gain : gains) {
        unsigned int current = 0;
        if (const int rc = (this->*gain.get)(&current, gain.maximum); rc != 0)
            return rc;
        // The setter takes a pointer, so it gets a copy and the caller's maximum stays as it was
        // read.
        unsigned int value = *gain.maximum;
        if (const int rc = (this->*gain.set)(&value); rc != 0)
            return rc;
    }
    return 0;
}

int CDDCMonitor::SetMaximumRGBGain()
{
    unsigned int red = 0;
    unsigned int green = 0;
    unsigned int blue = 0;
    return SetMaximumRGBGain(&red, &green, &blue);
}

int CDDCMonitor::CalculateCorrectionLUT(CAdjustValue *, CTargetValue *, std::vector<unsigned int> &)
{
    return kBadArgument;
}

bool CDDCMonitor::MonitorUsesRGBGainsForIntensity()
{
    return false;
}

// The pointer is not owned by the caller. It is null before InitInterface and stops being valid
// when InitInterface replaces the control object or the monitor is destroyed.
Zov_ddc_control *CDDCMonitor::GetDDCCIControlObject()
{
    return m_ddcControl.get();
}

int CDDCMonitor::GetDisplayStablizationTime(double)
{
    return 0;
}

// --- power LED, uniformity correction, luminance target -------------------------

int CDDCMonitor::SetPowerLEDColor(unsigned int *value)
{
    return SetVCP(kVcpPowerLedColor, value);
}

int CDDCMonitor::GetPowerLEDColor(unsigned int *value)
{
    return GetVCP(kVcpPowerLedColor, value);
}

int CDDCMonitor::SetPowerLEDBrightness(unsigned int *value)
{
    return SetVCP(kVcpPowerLedBrightness, value);
}

int CDDCMonitor::GetPowerLEDBrightness(unsigned int *value, unsigned int *maximum)
{
    return GetVCP(kVcpPowerLedBrightness, value, maximum);
}

int CDDCMonitor::SetVeltronaOnOff(unsigned int *value)
{
    return SetVCP(kVcpVeltronaOnOff, value);
}

int CDDCMonitor::GetVeltronaOnOff(unsigned int *value)
{
    return GetVCP(kVcpVeltronaOnOff, value);
}

int CDDCMonitor::SetVeltronaLevel(unsigned int *value)
{
    return SetVCP(kVcpVeltronaLevel, value);
}

int CDDCMonitor::GetVeltronaLevel(unsigned int *value, unsigned int *maximum)
{
    return GetVCP(kVcpVeltronaLevel, value, maximum);
}

int CDDCMonitor::SetAutoLumianceMode(unsigned int)
{
    return kBadArgument;
}

int CDDCMonitor::GetAutoLumianceMode(unsigned int *)
{
    return kBadArgument;
}

// Agrees with the getter and setter above, which refuse with kBadArgument.
bool CDDCMonitor::IsAutoLumianceModeSupported()
{
    return false;
}

int CDDCMonitor::SetMonitorToLinearLUTUsingRGBGains()
{
    return 0;
}

int CDDCMonitor::GetSetGammaToNativeSteps()
{
    return 1;
}

int CDDCMonitor::GetSetMonitorToLinearLUTSteps(bool)
{
    return GetSetGammaToNativeSteps();
}

// Gives 1 for digital, 0 for analogue and -1 when no valid EDID is held. Unlike the identity
// getters it does not try to read the EDID.
int CDDCMonitor::GetIsDigitalVideoInterface()
{
    if (!m_edidValid)
        return -1;
    return m_edidDecoder.digitalInput ? 1 : 0;
}

bool CDDCMonitor::IsAutoContrastSupported()
{
    unsigned int value = 0;
    // A readable code counts as support, so a communication error also gives false.
    return GetVCP(kVcpAutoContrast, &value) == 0;
}

int CDDCMonitor::PerformAutoContrast()
{
    return setVCPValue(kVcpAutoContrast, 1);
}

// Stores the mode in the object; nothing is sent to the monitor.
int CDDCMonitor::SetRGBGainOperationMode(unsigned int mode)
{
    m_rgbGainOperationMode = mode;
    return 0;
}

int CDDCMonitor::InitLUTUsingRGBGainValues()
{
    return 0;
}

bool CDDCMonitor::MonitorNeedsLinearLUTsSendingInAutoLuminanceMode()
{
    return false;
}

bool CDDCMonitor::MonitorHasRGBGainControlsInNativeGammaMode()
{
    return true;
}

bool CDDCMonitor::MonitorSupportsAutoLuminanceInNativeGammaMode()
{
    return false;
}

bool CDDCMonitor::MonitorAlwaysUsesLUTs()
{
    return false;
}

bool CDDCMonitor::MonitorSupportsColorAdjustmentInNativeGammaMode()
{
    return true;
}

bool CDDCMonitor::MonitorSupportsColorAdjustmentInsRGBGamutMode()
{
    return false;
}

// --- VCP batch ---------------------------------------------------------------

int CDDCMonitor::batchWriteWait(unsigned int code, unsigned int value,
                                bool afterDifferingRead) const
{
    // Codes with a wait of their own are tested before the fallback. Code 0x14 waits 2000 ms, and
    // 0x1067 waits 2000 ms for the value 3 but 5000 ms for 1. A code without a special case waits
    // 300 ms after a differing read and not at all after an unconditional write.
    if (std::find(std::begin(kModeControls), std::end(kModeControls), code)
        != std::end(kModeControls))
        return kModeChangeWait;
    if (code == kVcpGammaMode || code == kVcpGammaModeAlt)
        return m_gammaModeDelay;
    if (code == kVcpLuminanceTarget)
        return kLuminanceTargetWait;
    if (code == kVcpColourSpace)
        return kColourSpaceWait;
    if (code == kVcpCalibrationMode)
        return value == 3 ? kCalibrationModeShortWait : kCalibrationModeLongWait;
    return afterDifferingRead ? kOtherCodeWait : 0;
}

// Each item is a read, an unconditional write or a write made after comparing. A refused code is
// noted in the item and the list goes on, while another error ends it and leaves the later items
// untouched. A return of 0 can thus hide refused items, so callers have to look at each item's
// result.
int CDDCMonitor::SetGetVCPList(QList<set_get_vcp_list> *items, bool reportProgress)
{
    if (reportProgress)
        Broadcast_Message(kMessageStepCount, static_cast<unsigned int>(items->size()));
    for (set_get_vcp_list &item : *items) {
        int result = 0;
        if (!item.set) {
            result = GetVCP(item.code, &item.value, &item.maximum);
        } else if (item.only_if_different) {
            unsigned int current = 0;
            unsigned int maximum = 0;
            result = GetVCP(item.code, &current, &maximum);
            if (result == 0) {
                if (item.code == kVcpCalibrationMode) {
                    // A wanted value of 1 waits 500 + 2000 = 2500 ms at this point and other
                    // values 2000 ms, even when no write follows.
                    if (item.value == 1)
                        WaitMS(kCalibrationModeFirstCompareWait);
                    WaitMS(kCalibrationModeCompareWait);
                }
                // The luminance target is written even when it reads the same.
                if (current != item.value || item.code == kVcpLuminanceTarget) {
                    result = setVCPValue(item.code, item.value);
                    WaitMS(batchWriteWait(item.code, item.value, true));
                }
            }
        } else {
            result = setVCPValue(item.code, item.value);
            WaitMS(batchWriteWait(item.code, item.value, false));
        }
        // Stored before the check below, so the item that ends the list carries its own error.
        item.result = result;
        if (reportProgress)
            Broadcast_Message(kMessageStep, 0);
        if (result != 0 && result != kNotSupported)
            return result;
    }
    return 0;
}

int CDDCMonitor::SetLuminanceTargetValue(unsigned int *value)
{
    return SetVCP(kVcpLuminanceTarget, value);
}

int CDDCMonitor::GetLuminanceTargetValue(unsigned int *value, unsigned int *maximum)
{
    return GetVCP(kVcpLuminanceTarget, value, maximum);
}

// --- target curve ------------------------------------------------------------

int CDDCMonitor::CalculateTargetGammaTable(CSpline red, CSpline green, CSpline blue,
                                           std::vector<unsigned int> &table)
{
    // Announces the steps that SetTargetGammaTable will send; the calculation itself reports none.
    Broadcast_Message(kMessageStepCount, kTargetCurveSteps);
    std::vector<unsigned int> entries(3 * kTargetCurveEntries);
    const CSpline *const curves[] = {&red, &green, &blue};
    for (unsigned int block = 0; block < 3; ++block) {
        for (unsigned int i = 0; i < kTargetCurveEntries; ++i) {
            // Dividing by 255 makes the entries run from x = 0 to exactly x = 1.
            const double x = i / double(kTargetCurveEntries - 1);
            // The blocks lie one after another as red, green, blue, so entry 10 of green is at
            // index 266. WriteTargetGammaLUTData relies on this layout.
            entries[block * kTargetCurveEntries + i] = curveEntry(curves[block]->GetYValX(x));
        }
    }
    // The caller's table is replaced once all entries have been computed.
    table = std::move(entries);
    return 0;
}

int CDDCMonitor::SetTargetGammaTable(std::vector<unsigned int> &table)
{
    if (!hasControl())
        return kNoControlObject;
    unsigned int mode = 0;
    unsigned int maximum = 0;
    // A failed read counts as the wrong mode. When the programmable mode is already set, the write
    // and its wait are skipped.
    if (GetGammaMode(&mode, &maximum) != 0 || mode != kGammaModeProgrammable) {
        mode = kGammaModeProgrammable;
        if (const int rc = SetGammaMode(&mode); rc != 0)
            return rc;
    }
    Broadcast_Message(kMessageStep, 0);
    // The target curve is switched on before its data is sent; if this fails, no data is written.
    if (const int rc = setVCPValue(kVcpUseTargetCurve, 1); rc != 0)
        return rc;
    if (const int rc = WriteTargetGammaLUTData(table); rc != 0)
        return rc;
    // Saved before it is refreshed, the other way round from the gamma table.
    if (const int rc = SaveGammaTable(); rc != 0)
        return rc;
    Broadcast_Message(kMessageStep, 0);
    if (const int rc = RefreshGammaTable(); rc != 0)
        return rc;
    Broadcast_Message(kMessageStep, 0);
    return 0;
}

int CDDCMonitor::WriteTargetGammaLUTData(std::vector<unsigned int> &table)
{
    if (!hasControl())
        return kNoControlObject;
    // Tests the parse state, not whether a string is present, because the block offsets below come
    // from the parsed content. A string that was stored but did not parse is therefore read again.
    if (!m_capabilityParser.ParsedOK()) {
        if (const int rc = ReadCapabilityString(); rc != 0)
            return rc;
    }
    // A monitor without a target-curve table names no green block.
    if (m_capabilityParser.gammaTableGreenOffset() == 0)
        return kBadArgument;
    WaitMS(kTargetCurveLeadWait);

    unsigned int c = kCurveChunk;
    if (!m_isUSBConnection) {
        unsigned int input = 0;
        // If the input cannot be read, the larger chunk of 8 is kept.
        if (GetVCP(kVcpInputSource, &input) == 0
            && (input == kInputDisplayPort1 || input == kInputDisplayPort2))
            c = kReducedCurveChunk;
    }
    // Entries per colour: a table of 768 gives 256.
    const auto n = static_cast<unsigned int>(table.size() / 3);
    const unsigned int offsets[] = {
        static_cast<unsigned int>(m_capabilityParser.gammaTableRedOffset()),
        static_cast<unsigned int>(m_capabilityParser.gammaTableGreenOffset()),
        static_cast<unsigned int>(m_capabilityParser.gammaTableBlueOffset()),
    };
    for (unsigned int block = 0; block < 3; ++block) {
        for (unsigned int p = 0; p < n; p += c) {
            const unsigned int count = std::min(c, n - p);
            // The position in the table and the address in the monitor advance together: with
            // block 1 and p = 8, entry 264 goes to the green offset + 8. An error is returned at
            // once; this method does not switch to smaller chunks as WriteGammaTableData does.
            const int rc = m_ddcControl->TheoreticalCurveWriteChunkVerifyAndRetry(
                &table[block * n + p], offsets[block] + p, count);
            if (rc != 0)
                return rc;
            // One step per 8 entries: each chunk of 8, or every second chunk of 4.
            if ((p / c) % (kCurveChunk / c) == 0)
                Broadcast_Message(kMessageStep, 0);
        }
    }
    return 0;
}

int CDDCMonitor::get_picture_mode_programmable_name(unsigned char mode, char *name)
{
    if (!hasControl())
        return kNoControlObject;
    return m_ddcControl->get_picture_mode_programmable_name(mode, name);
}

int CDDCMonitor::set_picture_mode_programmable_name(unsigned char mode, char *name)
{
    if (!hasControl())
        return kNoControlObject;
    return m_ddcControl->set_picture_mode_programmable_name(mode, name);
}

int CDDCMonitor::UpdateEEPROMProfileID(unsigned int)
{
    return 0;
}

bool CDDCMonitor::NoInternalLuminanceSensor()
{
    return false;
}

int CDDCMonitor::GetBacklightOnTime30Min(unsigned int *value)
{
    return GetVCP(kVcpBacklightOnTime, value);
}

bool CDDCMonitor::IsBacklightOnTime30MinSupported()
{
    if (!hasControl() || ensureCapabilityString() != 0)
        return false;
    // The capability string has to name the code and a live read has to succeed; either one
    // failing gives false.
    if (!m_capabilityParser.IsVCPSupported(static_cast<int>(kVcpBacklightOnTime)))
        return false;
    unsigned int value = 0;
    return GetVCP(kVcpBacklightOnTime, &value) == 0;
}

CDDCMonitor::typeColorGamutAdjustability CDDCMonitor::GetSupportedColorGamutMode()
{
    return kNoGamutChoice;
}

int CDDCMonitor::ReadSensorCorrectionBackupData()
{
    return 0;
}

int CDDCMonitor::GetColorSensorCorrectionMatrix(unsigned short, unsigned short, QString, double *)
{
    return kBadArgument;
}

bool CDDCMonitor::IsUpdateFactoryCalibrationSupported()
{
    return false;
}

bool CDDCMonitor::IsCreateSensorCorrectionMatrixSupported()
{
    return false;
}

bool CDDCMonitor::IsSixAxisColorSupported()
{
    return false;
}

// --- six-axis colour ---------------------------------------------------------

int CDDCMonitor::ReadSixAxisColorSettings(bool reportProgress)
{
    if (reportProgress)
        Broadcast_Message(kMessageStepCount, kSixAxisSteps);
    // Cleared at the start and set again after the last axis, so RestoreSixAxisColorSettings
    // cannot write back a partly read set.
    m_sixAxisValid = false;
    m_sixAxisHue = {};
    m_sixAxisSaturation = {};
    m_sixAxisOffset = {};
    if (const int rc = ensureCapabilityString(); rc != 0)
        return rc;
    // Returns 0 with the values still zero and m_sixAxisValid false, so success here does not mean
    // that values were read.
    if (!m_capabilityParser.ParsedOK())
        return 0;

    const std::pair<unsigned int, SixAxisControl *> controls[] = {
        {kVcpSixAxisHue, &m_sixAxisHue},
        {kVcpSixAxisSaturation, &m_sixAxisSaturation},
        {kVcpSixAxisOffset, &m_sixAxisOffset},
    };
    for (const auto &[base, control] : controls) {
        for (unsigned int axis = 0; axis < kSixAxisCount; ++axis) {
            const unsigned int code = sixAxisCode(base, axis);
            // An axis the monitor does not name keeps value 0 and maximum 0, but its step is still
            // reported so that the announced total is reached.
            if (m_capabilityParser.IsVCPSupported(static_cast<int>(code))) {
                const int rc = GetVCP(code, &control->value[axis], &control->maximum[axis]);
                if (rc != 0)
                    return rc;
            }
            if (reportProgress)
                Broadcast_Message(kMessageStep, 0);
        }
    }
    m_sixAxisValid = true;
    return 0;
}

int CDDCMonitor::RestoreSixAxisColorSettings()
{
    // Having nothing to restore counts as success. The values written back are those from the last
    // complete ReadSixAxisColorSettings.
    if (!m_sixAxisValid)
        return 0;
    if (const int rc = ensureCapabilityString(); rc != 0)
        return rc;
    if (!m_capabilityParser.ParsedOK())
        return 0;
    const std::pair<unsigned int, const SixAxisControl *> controls[] = {
        {kVcpSixAxisHue, &m_sixAxisHue},
        {kVcpSixAxisSaturation, &m_sixAxisSaturation},
        {kVcpSixAxisOffset, &m_sixAxisOffset},
    };
    for (const auto &[base, control] : controls) {
        for (unsigned int axis = 0; axis < kSixAxisCount; ++axis) {
            const unsigned int code = sixAxisCode(base, axis);
            // Skips the axes that the read skipped; their stored 0 is a placeholder and not a
            // setting.
            if (!m_capabilityParser.IsVCPSupported(static_cast<int>(code)))
                continue;
            if (const int rc = setVCPValue(code, control->value[axis]); rc != 0)
                return rc;
        }
    }
    return 0;
}

// Answers from the last read without asking the monitor, so both outputs are 0 when nothing has
// been read since ResetData.
int CDDCMonitor::storedSixAxisValue(const SixAxisControl &control, unsigned int axis,
                                    unsigned int &value, unsigned int &maximum) const
{
    if (axis >= kSixAxisCount)
        return kBadArgument;
    value = control.value[axis];
    maximum = control.maximum[axis];
    return 0;
}

// Writes to the monitor and leaves the stored values alone. The getters keep returning the last
// values read, and a later restore goes back to those.
int CDDCMonitor::writeSixAxisValue(unsigned int firstCode, unsigned int axis, unsigned int &value)
{
    if (axis >= kSixAxisCount)
        return kBadArgument;
    return SetVCP(sixAxisCode(firstCode, axis), &value);
}

int CDDCMonitor::GetSixAxisColorHueValue(unsigned int axis, unsigned int &value,
                                         unsigned int &maximum)
{
    return storedSixAxisValue(m_sixAxisHue, axis, value, maximum);
}

int CDDCMonitor::GetSixAxisColorSaturationValue(unsigned int axis, unsigned int &value,
                                                unsigned int &maximum)
{
    return storedSixAxisValue(m_sixAxisSaturation, axis, value, maximum);
}

int CDDCMonitor::GetSixAxisColorOffsetValue(unsigned int axis, unsigned int &value,
                                            unsigned int &maximum)
{
    return storedSixAxisValue(m_sixAxisOffset, axis, value, maximum);
}

int CDDCMonitor::SetSixAxisColorHueValue(unsigned int axis, unsigned int &value)
{
    return writeSixAxisValue(kVcpSixAxisHue, axis, value);
}

int CDDCMonitor::SetSixAxisColorSaturationValue(unsigned int axis, unsigned int &value)
{
    return writeSixAxisValue(kVcpSixAxisSaturation, axis, value);
}

int CDDCMonitor::SetSixAxisColorOffsetValue(unsigned int axis, unsigned int &value)
{
    return writeSixAxisValue(kVcpSixAxisOffset, axis, value);
}

// Reads all axes again, which replaces the values RestoreSixAxisColorSettings would write back.
// The outputs come in the order hue, offset, saturation; as all three are int references, swapped
// arguments would still compile.
int CDDCMonitor::GetSixAxisControlOffsetValues(int &hue, int &offset, int &saturation)
{
    if (const int rc = ReadSixAxisControlDefaultAndMaxValues(false); rc != 0)
        return rc;
    hue = m_sixAxisHueZero;
    offset = m_sixAxisOffsetZero;
    saturation = m_sixAxisSaturationZero;
    return 0;
}

int CDDCMonitor::ReadSixAxisControlDefaultAndMaxValues(bool reportProgress)
{
    if (const int rc = ReadSixAxisColorSettings(reportProgress); rc != 0)
        return rc;
    // Half the maximum, rounded to the nearest integer: 100 gives 50 and 255 gives 128. The
    // maximum of the first axis stands for all axes, and an unsupported first axis gives 0.
    m_sixAxisHueZero = static_cast<int>(m_sixAxisHue.maximum[0] * 0.5 + 0.5);
    m_sixAxisOffsetZero = static_cast<int>(m_sixAxisOffset.maximum[0] * 0.5 + 0.5);
    m_sixAxisSaturationZero = 0;
    return 0;
}

int CDDCMonitor::WaitForColorProcessingFinished()
{
    return 0;
}

int CDDCMonitor::InitGammaTable()
{
    if (!hasControl())
        return kNoControlObject;
    return m_ddcControl->InitGammaTable();
}

// The mode the monitor answers ends up in the by-value parameter, so the caller learns the result
// code but not that mode.
int CDDCMonitor::ModeChangeRequest(unsigned char mode)
{
    if (!hasControl())
        return kNoControlObject;
    return m_ddcControl->ModeChangeRequest(&mode);
}

int CDDCMonitor::GetRemainingBacklightWarmupTimeSeconds(unsigned int *seconds)
{
    return GetVCP(kVcpBacklightWarmup, seconds);
}

// Tries the model name first, as a case-insensitive substring match. Other monitors qualify by the
// maximum of the gamut limits code, which has to exceed 700; exactly 700 or a failed read gives
// false.
bool CDDCMonitor::MonitorHasCorrectedGamutLimits()
{
    const QString name = GetMonitorModelName();
    for (const char *family : {"Dastelkorn", "Dastelmoor", "Dastelfenn"}) {
        if (name.contains(QLatin1String(family), Qt::CaseInsensitive))
            return true;
    }
    unsigned int current = 0;
    unsigned int maximum = 0;
    return GetVCP(kVcpGamutLimits, &current, &maximum) == 0 && maximum > kGamutLimitsMaximum;
}

int CDDCMonitor::GetBacklightPWMDuty(unsigned int *duty, unsigned int *maximum)
{
    *duty = 0;
    *maximum = 0;
    return 0;
}

int CDDCMonitor::EnableLumenvaleEngineModeIfNecessary()
{
    // The parser as it stands: this does not read the capability string.
    if (!m_capabilityParser.IsVCPSupported(static_cast<int>(kVcpEngineMode)))
        return 0;
    unsigned int mode = 0;
    if (const int rc = GetVCP(kVcpEngineMode, &mode); rc != 0)
        return rc;
    // When the mode is already on, both the write and the two-second wait are skipped.
    if (mode == kEngineModeOn)
        return 0;
    const int rc = setVCPValue(kVcpEngineMode, kEngineModeOn);
    WaitMS(kEngineModeWait);
    return rc;
}

unsigned int CDDCMonitor::GetTotalRestoreSettingsMainSteps()
{
    return 1;
}

int CDDCMonitor::GetDisplayType()
{
    // Stays 0 for a monitor that cannot be identified, and that 0 is passed on to the lookup.
    unsigned long code = 0;
    (void)GetMonitorVendorProductID(&code);
    return GetDisplayTypeFromVendorProductDigit(code);
}

// Drops what was learned from the monitor. The USB serial number, model name and product number,
// the delays and the gain operation mode keep their values.
void CDDCMonitor::ResetData()
{
    std::memset(m_edid, 0, sizeof m_edid);
    std::memset(m_capabilityString, 0, sizeof m_capabilityString);
    m_capabilityParser.Clear();
    m_edidValid = false;
    m_isUSBConnection = false;
    m_sixAxisValid = false;
    // A newly bound monitor starts with gamma chunks of 16 again.
    m_reducedLUTChunks = false;
    m_sixAxisHue = {};
    m_sixAxisSaturation = {};
    m_sixAxisOffset = {};
}
