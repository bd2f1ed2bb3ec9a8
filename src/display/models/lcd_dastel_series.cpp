/*
 * Drives monitors that hold white point, primaries, luminance and tone curve as settings of their
 * own, so most work here is building a list of VCP reads and writes and sending it in one batch.
 * Calibration first brings the controls to a fixed state; a restore then writes the stored result,
 * uploads a table where no built-in curve fits, and saves; a later check reads the same controls
 * back. A second group of methods keeps native colour data and profile identifiers in EEPROM,
 * opening write protection where the model needs it. The capability list decides which optional
 * controls are used, and probed sources are remembered in members.
 */
#include "display/models/lcd_dastel_series.h"

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "colour/tone_curves.h"
#include "colour/xyz_rgb_transform.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// Settle delays of the series, ms.
constexpr int kSaveSettingsDelay = 2000;
constexpr int kSaveGammaDelay = 3000;
constexpr int kRefreshGammaDelay = 3000;
constexpr int kGainDelay = 500;
constexpr int kPresetDelay = 2000;
constexpr int kGammaModeDelay = 2000;
constexpr int kColourResetDelay = 2000;

// The maker's controls the series is programmed through (page * 256 + code).
// What most of them mean is the firmware's; the values written and their
// order are what the monitor expects.
constexpr unsigned int kVcpFixed66 = 0x66;
constexpr unsigned int kVcpFixed233 = 0x233;
constexpr unsigned int kVcpFixed254 = 0x254;
constexpr unsigned int kVcpModeControlAlt = 0x272;
constexpr unsigned int kVcpPwmDutyAlt = 0x27F;
constexpr unsigned int kVcpPwmMaximumPlace = 0xAA;
// The monitor's mode pair; the profile-identifier table is keyed by its values.
constexpr unsigned int kVcpModeA = 0x1050;
// Together with mode A this is (1, 8) on display type 14 and (5, 10) on the others.
// UpdateEEPROMProfileID reads the pair back from the monitor, so a change of these values also
// changes which record it finds.
constexpr unsigned int kVcpModeB = 0x1051;
constexpr unsigned int kVcpWhiteX = 0x1052;
constexpr unsigned int kVcpWhiteY = 0x1053;
constexpr unsigned int kVcpBlackLevel = 0x1054;
constexpr unsigned int kVcpRedX = 0x1055; // then red y, green x, green y, blue x, blue y
constexpr unsigned int kVcpFixed105B = 0x105B;
constexpr unsigned int kVcpFixed105C = 0x105C;
constexpr unsigned int kVcpFixed105D = 0x105D;
constexpr unsigned int kVcpModeControl = 0x105F;
constexpr unsigned int kVcpFixed1062 = 0x1062;
constexpr unsigned int kVcpCalibrationMode = 0x1067;
// Duty reading used when the maximum has to come from the EEPROM; see pwmDutyFromEEPROM.
constexpr unsigned int kVcpPwmDutyEeprom = 0x1068;
constexpr unsigned int kVcpFixed1069 = 0x1069;
constexpr unsigned int kVcpFixed106B = 0x106B;
// Reads nonzero while the monitor is still working on a change.
constexpr unsigned int kVcpColourProcessingBusy = 0x1097;
constexpr unsigned int kVcpPwmDuty = 0x10F3;
constexpr unsigned int kVcpNativeRedX = 0x10FA; // to 0x10FF: the six native co-ordinates

// Values of those controls.
constexpr unsigned int kEngineModeOn = 2;
constexpr unsigned int kModeATamsk = 1;
constexpr unsigned int kModeAOther = 5;
constexpr unsigned int kModeBTamsk = 8;
constexpr unsigned int kModeBOther = 10;
// Set in the first batch of a restore and replaced by the normal value after the gamma refresh.
constexpr unsigned int kCalibrationModeRestoring = 3;
constexpr unsigned int kCalibrationModeNormal = 1;
constexpr unsigned int kFixed106B = 3;
constexpr unsigned int kFixed105D = 31;
constexpr unsigned int kPresetNativeWhite = 2;
constexpr unsigned int kPresetCustomWhite = 11;
constexpr unsigned int kModeControlOn = 1;

// Gamma modes (0x268) and the programmable gamma value (0x2E8).
constexpr unsigned int kGammaModeValue = 9;
constexpr unsigned int kGammaModeDicom = 5;
// The only mode here that needs an uploaded table; mode 9 takes its curve from the value in 0x2E8
// instead.
constexpr unsigned int kGammaModeTable = 6;
constexpr unsigned int kGammaModeSRGB = 11;
constexpr unsigned int kGammaModeLStar = 12;
// Equal to what toneCurveSetting computes for gamma 2.2, so a Native target and a 2.2 target
// program the same curve.
constexpr unsigned int kNativeGammaValue = 170;

// The state ResetMonitorToKnownState leaves: luminance 160 cd/m2, gamma 2.2,
// white D65.
constexpr unsigned int kKnownLuminance = 160;
// Thousandths, as in the other chromaticity controls: 0.3127 becomes 313 and 0.3290 becomes 329.
constexpr unsigned int kKnownWhiteX = 313;
constexpr unsigned int kKnownWhiteY = 329;

// The finish of a restore: steps one second apart around the refresh and the
// switch back to normal operation.
constexpr int kRestoreStepWait = 1000;
constexpr unsigned int kRestoreFinishSteps = 15;
constexpr int kRestoreStepsPerPause = 4;

// Pause after each EEPROM block write.
constexpr int kEepromBlockWait = 200;

// Write protection: service mode 2 opens the EEPROM, 0 closes it.
constexpr unsigned char kServiceModeEepromWrite = 2;
constexpr unsigned char kServiceModeNormal = 0;

// Colour processing after a change: without its status code the monitor needs
// 3 s; with it, 7 s and then up to ten more polls 4 s apart.
constexpr int kColourProcessingBlindWait = 3000;
constexpr int kColourProcessingFirstWait = 7000;
// The longest wait is therefore 7 s + 10 x 4 s = 47 s, not counting the reads themselves.
constexpr int kColourProcessingPollWait = 4000;
constexpr int kColourProcessingMaxPolls = 10;

// Applied to the maximum that 0x27F reports, never to the duty.
constexpr double kPwmDutyAltScale = 0.99;

constexpr int kDisplayTypeTamsk = 14;
constexpr int kDisplayTypeVcpPrimaries = 18;

constexpr unsigned int kMessageStep = 1;
constexpr unsigned int kMessageStepCount = 2;
constexpr unsigned int kMessageNextStage = 5;

// Model-name prefixes: write-protected EEPROM (A), no internal luminance
// sensor (B, with A), the 32-byte second block (C, with A).
const QStringList &writeProtectedNames()
{
    static const QStringList names {
        QStringLiteral("Molvart"),  QStringLiteral("Quindar"), QStringLiteral("Tesquin"),
        QStringLiteral("Ravonel"),  QStringLiteral("Brasken"), QStringLiteral("Lorvish"),
        QStringLiteral("Fendral"),  QStringLiteral("Gostrel"), QStringLiteral("Hurvane"),
        QStringLiteral("Jessomir"),
    };
    return names;
}

// Holds its own names plus the write-protected ones, so a model added to writeProtectedNames also
// counts as having no sensor. Both lists are function-local statics, built on first use, so one
// can be built from the other without depending on initialisation order.
const QStringList &noLuminanceSensorNames()
{
    static const QStringList names =
        QStringList {
            QStringLiteral("Dastelbrun"),
            QStringLiteral("Dornwick"),
            QStringLiteral("Elvaster"),
            QStringLiteral("Calbrun"),
        }
        + writeProtectedNames();
    return names;
}

// Also extended by the write-protected names. A name added there therefore changes the address,
// the size and the field order of the second EEPROM block, not just the protection handling.
const QStringList &layout4K2KNames()
{
    static const QStringList names =
        QStringList {
            QStringLiteral("Calbrun"),
            QStringLiteral("Dastelwick"),
            QStringLiteral("Nolbrast"),
        }
        + writeProtectedNames();
    return names;
}

// The match is on the start of the name and ignores case, so size or variant suffixes do not
// matter. Prefixes must be long enough to tell relatives apart: Dastelbrun and Dastelwick are in
// different lists.
bool startsWithAny(const QString &name, const QStringList &prefixes)
{
    for (const QString &prefix : prefixes) {
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Placed before a write to the same control, a read keeps the old value in the list, which is how
// the engine mode change is detected afterwards.
set_get_vcp_list readItem(unsigned int code)
{
    return {false, false, code, 0, 0, 0};
}

set_get_vcp_list setItem(unsigned int code, unsigned int value)
{
    return {true, false, code, value, 0, 0};
}

// Differs from setItem only in the second flag. Restores use it so that controls already at the
// wanted value can be left alone; the preparation for a calibration uses setItem.
set_get_vcp_list setIfDifferent(unsigned int code, unsigned int value)
{
    return {true, true, code, value, 0, 0};
}

// A plain conversion without clamping: a negative value would wrap to a very large one, so callers
// pass values that are meant to be in the control's range.
unsigned int toUnsigned(int value)
{
    return static_cast<unsigned int>(value);
}

// Red x, y, green x, y, blue x, y in thousandths, rounded.
void setPrimaries(color_primaries &p, const double *xy)
{
    // The order of these pointers must match both the input array and the six consecutive codes
    // from kVcpRedX. For example 0.3127 is stored as 313.
    qint16 *const fields[] = {&p.redX, &p.redY, &p.greenX, &p.greenY, &p.blueX, &p.blueY};
    for (int i = 0; i < 6; ++i)
        *fields[i] = static_cast<qint16>(std::lround(xy[i] * 1000.0));
}

} // namespace

// Single source for the mode and value of a target's curve. SetToAdjustValue writes what it
// returns and IsAdjustedToSettings compares with it, so a new curve type added here is both
// restored and checked. The fields are, in order: known, gamma mode, whether a gamma value goes
// with it, that value, and whether a table must be uploaded.
CDDCMonitor_LCDDastelSeries::ToneCurveSetting
CDDCMonitor_LCDDastelSeries::toneCurveSetting(const CTargetValue &target)
{
    ToneCurveSetting s;
    switch (target.gammaType) {
    case CTargetValue::GammaNative:
        s = {true, kGammaModeValue, true, kNativeGammaValue, false};
        break;
    case CTargetValue::GammaValue: {
        // Gamma in steps of 0.1 from 0.5, times ten: 2.2 gives 170.
        const double steps = std::trunc((target.gamma - 0.5) * 10.0 + 0.5);
        // The added 0.5 rounds to the nearest step before truncation: 1.8 gives 13.5, so 13 steps
        // and 130. At 0.5 or below the steps are not positive and the value is 0, which also
        // avoids converting a negative double to unsigned.
        s = {true, kGammaModeValue, true, steps > 0.0 ? 10u * unsigned(steps) : 0u, false};
        break;
    }
    case CTargetValue::GammaDICOM:
        s = {true, kGammaModeDicom, false, 0, false};
        break;
    // sRGB and L* have modes of their own; the remaining custom curves go through the table.
    case CTargetValue::GammaCustom:
        if (target.customCurveType == CTargetValue::CustomCurveSRGB)
            s = {true, kGammaModeSRGB, false, 0, false};
        else if (target.customCurveType == CTargetValue::CustomCurveLStar)
            s = {true, kGammaModeLStar, false, 0, false};
        else
            s = {true, kGammaModeTable, false, 0, true};
        break;
    case CTargetValue::GammaBT1886:
        s = {true, kGammaModeTable, false, 0, true};
        break;
    }
    // A gamma type without a case leaves the setting as it was constructed; callers test the known
    // field before using the mode.
    return s;
}

namespace {

// Each byte is widened before the shift, so a top byte of 0x80 or more does not run into the sign
// bit of an int. The bytes 10 27 00 00 give 10000.
quint32 le32(const unsigned char *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// Stores the low 16 bits only, low byte first; higher bits are dropped. 0x1234 becomes 34 12.
void putLe16(unsigned char *p, unsigned int v)
{
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}

// The low half goes first, so the four bytes are read back by le32 to the same number.
void putLe32(unsigned char *p, quint32 v)
{
    putLe16(p, v & 0xFFFF);
    putLe16(p + 2, v >> 16);
}

// value / divisor rounded to the nearest integer, held in one byte.
unsigned char roundedByte(unsigned int value, unsigned int divisor)
{
    // Adding half the divisor turns the integer division into rounding: 1604 over 10 gives 1609 /
    // 10 = 160, and 1605 gives 161. A value of 3000 would give 300 and is held at 255.
    const unsigned int rounded = (value + divisor / 2) / divisor;
    return static_cast<unsigned char>(std::min(rounded, 255u));
}

// x and y of a row's X, Y, Z in thousandths, rounded; false when they sum to 0.
bool chromaticity(quint32 x, quint32 y, quint32 z, qint16 &cx, qint16 &cy)
{
    // Summed in 64 bits because three 32-bit values can exceed 32 bits, and the later
    // multiplication by 2000 needs the room as well.
    const std::uint64_t sum = std::uint64_t(x) + y + z;
    if (sum == 0)
        return false;
    // Equals 1000 * x / sum rounded to nearest, done in integers by doubling both sides. With X
    // 9505, Y 10000, Z 10890 the sum is 30395 and the results are 313 and 329.
    cx = static_cast<qint16>((std::uint64_t(x) * 2000 + sum) / (2 * sum));
    cy = static_cast<qint16>((std::uint64_t(y) * 2000 + sum) / (2 * sum));
    return true;
}

} // namespace

CDDCMonitor_LCDDastelSeries::CDDCMonitor_LCDDastelSeries()
{
    m_saveSettingsDelay = kSaveSettingsDelay;
    m_saveGammaDelay = kSaveGammaDelay;
    m_refreshGammaDelay = kRefreshGammaDelay;
    m_gainDelay = kGainDelay;
    m_presetDelay = kPresetDelay;
    m_gammaModeDelay = kGammaModeDelay;
    m_colorResetDelay = kColourResetDelay;
}

CDDCMonitor_LCDDastelSeries::~CDDCMonitor_LCDDastelSeries() = default;

// Answers from the capability string, fetched when needed. If it cannot be obtained the control
// counts as absent, so callers skip the optional step instead of failing. The answer can change
// after the engine mode is switched, which is why the string is read again then.
bool CDDCMonitor_LCDDastelSeries::isListed(unsigned int code)
{
    if (ensureCapabilityString() != 0)
        return false;
    return m_capabilityParser.IsVCPSupported(static_cast<int>(code));
}

// Prefers 0x105F over 0x272. Zero means that the monitor lists neither, and both callers take it
// as nothing to do.
unsigned int CDDCMonitor_LCDDastelSeries::modeControlCode()
{
    if (isListed(kVcpModeControl))
        return kVcpModeControl;
    if (isListed(kVcpModeControlAlt))
        return kVcpModeControlAlt;
    return 0;
}

// --- model names ----------------------------------------------------------------

bool CDDCMonitor_LCDDastelSeries::NeedsEEPROM_write_protect_enable()
{
    return startsWithAny(GetMonitorModelName(), writeProtectedNames());
}

bool CDDCMonitor_LCDDastelSeries::NoInternalLuminanceSensor()
{
    return startsWithAny(GetMonitorModelName(), noLuminanceSensorNames());
}

bool CDDCMonitor_LCDDastelSeries::Uses4K2KEEPROM_layout()
{
    return startsWithAny(GetMonitorModelName(), layout4K2KNames());
}

bool CDDCMonitor_LCDDastelSeries::IsTamskSeries()
{
    return GetDisplayType() == kDisplayTypeTamsk;
}

// Display type 18 keeps no profile identifiers in the EEPROM as far as this class is concerned:
// WriteLastCalibrated and UpdateEEPROMProfileID both return 0 for it without writing.
bool CDDCMonitor_LCDDastelSeries::IsUpdateUpdateEEPROMProfileIDSupported()
{
    return GetDisplayType() != kDisplayTypeVcpPrimaries;
}

bool CDDCMonitor_LCDDastelSeries::IsUpdateFactoryCalibrationSupported()
{
    const int type = GetDisplayType();
    return type == 10 || type == 15 || type == 16;
}

// One listed group is enough. The checks use only the first code of each group, the one for axis
// 0.
bool CDDCMonitor_LCDDastelSeries::IsSixAxisColorSupported()
{
    return isListed(kVcpSixAxisHue) || isListed(kVcpSixAxisSaturation)
        || isListed(kVcpSixAxisOffset);
}

CDDCMonitor::typeColorGamutAdjustability CDDCMonitor_LCDDastelSeries::GetSupportedColorGamutMode()
{
    return kAllGamutPresetsAndCustom;
}

unsigned int CDDCMonitor_LCDDastelSeries::GetTotalRestoreSettingsMainSteps()
{
    return 3;
}

// Dimmer targets get a longer time. The bounds are exclusive: 160 gives 4000, exactly 100 gives
// 8000 and exactly 60 gives 20000.
int CDDCMonitor_LCDDastelSeries::GetDisplayStablizationTime(double luminance)
{
    if (luminance > 100.0)
        return 4000;
    if (luminance > 80.0)
        return 8000;
    if (luminance > 60.0)
        return 16000;
    return 20000;
}

// A valid calibration date is the only condition; the target is not looked at.
bool CDDCMonitor_LCDDastelSeries::CanCreateCalibration(CAdjustValue *result, CTargetValue *)
{
    return result->calibrationDateTime.isValid();
}

// Success with the vector left exactly as the caller passed it.
int CDDCMonitor_LCDDastelSeries::CalculateCorrectionLUT(CAdjustValue *, CTargetValue *,
                                                        std::vector<unsigned int> &)
{
    // The monitor computes its own table from the target curve.
    return 0;
}

int CDDCMonitor_LCDDastelSeries::ResetGammaTable()
{
    if (!hasControl())
        return kNoControlObject;
    return m_ddcControl->ResetGammaTable();
}

// --- native primaries -----------------------------------------------------------

int CDDCMonitor_LCDDastelSeries::GetNativePrimaries(color_primaries *primaries)
{
    // Cleared before any access, so that the record is marked valid only when a source has been
    // read to the end. On an error return the caller finds it false.
    primaries->valid = false;
    if (isListed(kVcpNativeRedX) || GetDisplayType() == kDisplayTypeVcpPrimaries) {
        // The write of 0x105C goes ahead of the reads, so it takes index 0 and the co-ordinates
        // are at 1 to 6. Its own result is not examined.
        QList<set_get_vcp_list> items {setIfDifferent(kVcpFixed105C, 1)};
        for (unsigned int i = 0; i < 6; ++i)
            items.append(readItem(kVcpNativeRedX + i));
        if (const int rc = SetGetVCPList(&items, true); rc != 0)
            return rc;
        // A refused read leaves the record as it was rather than filling in 0.
        for (int i = 1; i <= 6; ++i) {
            // The batch can succeed as a whole while single items were refused, so each read is
            // checked before the first field is filled.
            if (items[i].result != 0)
                return items[i].result;
        }
        primaries->redX = static_cast<qint16>(items[1].value);
        primaries->redY = static_cast<qint16>(items[2].value);
        primaries->greenX = static_cast<qint16>(items[3].value);
        primaries->greenY = static_cast<qint16>(items[4].value);
        primaries->blueX = static_cast<qint16>(items[5].value);
        primaries->blueY = static_cast<qint16>(items[6].value);
        primaries->valid = true;
        return 0;
    }

    if (!hasControl())
        return kNoControlObject;
    std::array<unsigned char, kNativeBlockSize> block {};
    if (const int rc = m_ddcControl->ReadEEPROM(block.data(), kEepromNativeBlock, kNativeBlockSize);
        rc != 0)
        return rc;
    // Same row order, red, green, blue, in which WriteNativeGammaGamutTable writes the block.
    qint16 *const rows[3][2] = {
        {&primaries->redX, &primaries->redY},
        {&primaries->greenX, &primaries->greenY},
        {&primaries->blueX, &primaries->blueY},
    };
    for (int row = 0; row < 3; ++row) {
        // Four marker bytes, then X, Y, Z.
        const unsigned char *p = block.data() + row * 16 + 4;
        qint16 x = 0;
        qint16 y = 0;
        // A row that sums to 0 has no chromaticity; its two fields keep the values they had on
        // entry.
        if (chromaticity(le32(p), le32(p + 4), le32(p + 8), x, y)) {
            *rows[row][0] = x;
            *rows[row][1] = y;
        }
    }
    primaries->valid = true;
    return 0;
}

// Prefers the monitor's own native primaries and falls back to the parent class when they cannot
// be read. Fills three entries with Y set to 1. It also overwrites m_colorPrimaries, the member
// from which ConfigureMonitorControlsForCalibration takes the gamut it programs.
int CDDCMonitor_LCDDastelSeries::GetMonitorEDIDColorCoordinates(CCIEYxy *primaries)
{
    if (GetNativePrimaries(&m_colorPrimaries) == 0 && m_colorPrimaries.valid) {
        const color_primaries &p = m_colorPrimaries;
        primaries[0] = CCIEYxy(1.0, p.redX / 1000.0, p.redY / 1000.0);
        primaries[1] = CCIEYxy(1.0, p.greenX / 1000.0, p.greenY / 1000.0);
        primaries[2] = CCIEYxy(1.0, p.blueX / 1000.0, p.blueY / 1000.0);
        return 0;
    }
    return CDDCMonitor_LCDVindelSeries::GetMonitorEDIDColorCoordinates(primaries);
}

// --- calibration ----------------------------------------------------------------

int CDDCMonitor_LCDDastelSeries::ConfigureMonitorControlsForCalibration(CTargetValue *target)
{
    const int gamut = target->colorGamutType;
    if (gamut == CTargetValue::ColorGamutNative) {
        if (const int rc = GetNativePrimaries(&m_colorPrimaries); rc != 0)
            return rc;
    } else if (gamut >= CTargetValue::ColorGamutSRGB && gamut <= CTargetValue::ColorGamutCRT) {
        // The preset table has no row for Native, hence the index one below the enumeration value.
        setPrimaries(m_colorPrimaries, presets_gamuts[gamut - 1]);
    } else if (gamut == CTargetValue::ColorGamutCustom) {
        CCIEYxy red;
        CCIEYxy green;
        CCIEYxy blue;
        target->GetCustomColorGamutValues(red, green, blue);
        const double xy[6] = {red.x, red.y, green.x, green.y, blue.x, blue.y};
        setPrimaries(m_colorPrimaries, xy);
    }
    Broadcast_Message(kMessageNextStage, 0);

    const bool engineMode = isListed(kVcpEngineMode);
    const bool tamsk = IsTamskSeries();
    QList<set_get_vcp_list> items;
    if (engineMode) {
        // The read must stay the first item: the test after the batch looks at items[0] to learn
        // which mode was active before the write below.
        items.append(readItem(kVcpEngineMode));
        items.append(setItem(kVcpEngineMode, kEngineModeOn));
    }
    const color_primaries &p = m_colorPrimaries;
    items << setItem(kVcpFixed105B, 1) << setItem(kVcpModeA, tamsk ? kModeATamsk : kModeAOther)
          << setItem(kVcpModeB, tamsk ? kModeBTamsk : kModeBOther)
          << setItem(kVcpFixed106B, kFixed106B) << setItem(kVcpFixed1069, 1)
          << setItem(kVcpFixed66, 1) << setItem(kVcpFixed105C, 1) << setItem(kVcpFixed233, 1)
          << setItem(kVcpFixed254, 0) << setItem(kVcpRedX, toUnsigned(p.redX))
          << setItem(kVcpRedX + 1, toUnsigned(p.redY))
          << setItem(kVcpRedX + 2, toUnsigned(p.greenX))
          << setItem(kVcpRedX + 3, toUnsigned(p.greenY))
          << setItem(kVcpRedX + 4, toUnsigned(p.blueX))
          << setItem(kVcpRedX + 5, toUnsigned(p.blueY)) << setItem(kVcpFixed1062, 1);
    // Puts the hue, saturation and offset of each axis at its zero position, so that no earlier
    // user correction is measured. If the values cannot be read the axes are left out and the
    // preparation goes on.
    if (ReadSixAxisControlDefaultAndMaxValues(false) == 0) {
        for (unsigned int axis = 0; axis < kSixAxisCount; ++axis) {
            items << setItem(kVcpSixAxisHue + axis, toUnsigned(m_sixAxisHueZero))
                  << setItem(kVcpSixAxisSaturation + axis, toUnsigned(m_sixAxisSaturationZero))
                  << setItem(kVcpSixAxisOffset + axis, toUnsigned(m_sixAxisOffsetZero));
        }
    }
    // Kept instead of returned at once, so that the capability string is refreshed and the
    // progress message sent even when the batch reports an error.
    const int result = SetGetVCPList(&items, true);
    // Switching the engine mode on changes what the monitor lists.
    if (engineMode && items[0].result == 0 && items[0].value != kEngineModeOn)
        (void)ReadCapabilityString();
    Broadcast_Message(kMessageNextStage, 0);
    return result;
}

// Turns the mode control on for the measurement and remembers the former value for
// PostCalibrationConfigureMonitorControls. Nothing is remembered when there is no such control,
// when it is refused as unsupported, or when it is already on, so the later step then has nothing
// to put back.
int CDDCMonitor_LCDDastelSeries::PreConfigureMonitorControlsForCalibration()
{
    const unsigned int code = modeControlCode();
    if (code == 0)
        return 0;
    unsigned int value = 0;
    const int rc = GetVCP(code, &value);
    if (rc == kNotSupported)
        return 0;
    if (rc != 0)
        return rc;
    if (value == kModeControlOn)
        return 0;
    // Stored before the write, so the former value is known even if the write reports an error.
    m_savedControlValue = value;
    m_controlValueSaved = true;
    return setVCPValue(code, kModeControlOn);
}

// Puts back the value saved by PreConfigureMonitorControlsForCalibration; both arguments are
// ignored. A failed write is reported, whereas a failed save is not, since the control itself is
// already back.
int CDDCMonitor_LCDDastelSeries::PostCalibrationConfigureMonitorControls(bool, CAdjustValue)
{
    if (!m_controlValueSaved)
        return 0;
    if (const unsigned int code = modeControlCode(); code != 0) {
        if (const int rc = setVCPValue(code, m_savedControlValue); rc != 0)
            return rc;
    }
    (void)SaveCurrentSettings();
    return 0;
}

int CDDCMonitor_LCDDastelSeries::ResetMonitorToKnownState()
{
    QList<set_get_vcp_list> items {
        setIfDifferent(kVcpLuminanceTarget, kKnownLuminance),
        setIfDifferent(kVcpGammaMode, kGammaModeValue),
        setIfDifferent(kVcpGammaModeAlt, kNativeGammaValue),
        setIfDifferent(kVcpWhiteX, kKnownWhiteX),
        setIfDifferent(kVcpWhiteY, kKnownWhiteY),
        setIfDifferent(kVcpCalibrationMode, kCalibrationModeNormal),
    };
    return SetGetVCPList(&items, true);
}

// Restores a stored calibration. It collects the control values in one list, sends them, uploads a
// table if the curve needs one, and finally lets the monitor take everything over before saving.
// The list is sent before the table because it selects the gamma mode the table belongs to.
int CDDCMonitor_LCDDastelSeries::SetToAdjustValue(CAdjustValue *result, CTargetValue *target)
{
    const bool engineMode = isListed(kVcpEngineMode);
    const bool tamsk = IsTamskSeries();
    QList<set_get_vcp_list> items;
    if (engineMode) {
        // Again the first item, so that items[0] holds the mode found before the restore.
        items.append(readItem(kVcpEngineMode));
        items.append(setIfDifferent(kVcpEngineMode, kEngineModeOn));
    }
    items << setIfDifferent(kVcpModeA, tamsk ? kModeATamsk : kModeAOther)
          << setIfDifferent(kVcpModeB, tamsk ? kModeBTamsk : kModeBOther)
          << setIfDifferent(kVcpCalibrationMode, kCalibrationModeRestoring)
          << setIfDifferent(kVcpFixed106B, kFixed106B) << setIfDifferent(kVcpFixed1069, 1)
          << setIfDifferent(kVcpFixed66, 1) << setIfDifferent(kVcpFixed105C, 1)
          << setIfDifferent(kVcpFixed233, 1) << setIfDifferent(kVcpFixed105D, kFixed105D)
          << setIfDifferent(kVcpFixed254, 0) << setIfDifferent(kVcpFixed1062, 1);
    const qint16 primaries[] = {result->redX1000,   result->redY1000,  result->greenX1000,
                                result->greenY1000, result->blueX1000, result->blueY1000};
    for (unsigned int i = 0; i < 6; ++i)
        items << setIfDifferent(kVcpRedX + i, toUnsigned(primaries[i]));
    // For a native white the preset alone decides and no co-ordinates are sent. Otherwise x and y
    // are queued ahead of the preset that uses them. IsAdjustedToSettings makes the same
    // distinction.
    if (target->whitePoint.isNative()) {
        items << setIfDifferent(kVcpColorPreset, kPresetNativeWhite);
    } else {
        items << setIfDifferent(kVcpWhiteX, toUnsigned(result->whiteX1000))
              << setIfDifferent(kVcpWhiteY, toUnsigned(result->whiteY1000))
              << setIfDifferent(kVcpColorPreset, kPresetCustomWhite);
    }
    items << setIfDifferent(kVcpLuminanceTarget, result->brightness)
          << setIfDifferent(kVcpBlackLevel, toUnsigned(result->blackLevelSetting));

    // Called with true here because the current axis values are needed for the comparison below;
    // the calibration preparation passes false and uses the zero positions only.
    if (ReadSixAxisControlDefaultAndMaxValues(true) == 0) {
        for (unsigned int axis = 0; axis < kSixAxisCount; ++axis) {
            // The results of the getters are ignored, so the offsets start at 0, which means the
            // zero position.
            int hue = 0;
            int saturation = 0;
            int offset = 0;
            (void)target->GetSixAxisColorHueOffsetValue(axis, hue);
            (void)target->GetSixAxisColorSaturationOffsetValue(axis, saturation);
            (void)target->GetSixAxisColorOffsetOffsetValue(axis, offset);
            // The target stores offsets from the zero position, while the monitor takes absolute
            // values: with a zero of 50 and an offset of -3 the control gets 47.
            const unsigned int wanted[] = {toUnsigned(m_sixAxisHueZero + hue),
                                           toUnsigned(m_sixAxisSaturationZero + saturation),
                                           toUnsigned(m_sixAxisOffsetZero + offset)};
            const unsigned int current[] = {m_sixAxisHue.value[axis],
                                            m_sixAxisSaturation.value[axis],
                                            m_sixAxisOffset.value[axis]};
            const unsigned int codes[] = {kVcpSixAxisHue, kVcpSixAxisSaturation, kVcpSixAxisOffset};
            // wanted, current and codes run in parallel: hue, saturation, offset. Only values that
            // differ are queued, which keeps the list short on an uncorrected monitor.
            for (int c = 0; c < 3; ++c) {
                if (current[c] != wanted[c])
                    items << setIfDifferent(codes[c] + axis, wanted[c]);
            }
        }
    }
    Broadcast_Message(kMessageNextStage, 0);

    // The mode is queued before the value that goes with it. An unknown curve type queues neither
    // and leaves the monitor's gamma as it is.
    const ToneCurveSetting tone = toneCurveSetting(*target);
    if (tone.known) {
        items << setIfDifferent(kVcpGammaMode, tone.gammaMode);
        if (tone.hasGammaValue)
            items << setIfDifferent(kVcpGammaModeAlt, tone.gammaValue);
    }

    if (const int rc = SetGetVCPList(&items, true); rc != 0)
        return rc;
    // A changed engine mode can change the list of controls, so the cached capabilities would
    // otherwise be out of date for later isListed calls.
    if (engineMode && items[0].result == 0 && items[0].value != kEngineModeOn)
        (void)ReadCapabilityString();

    if (tone.programmable) {
        // A copy, so that the curve generated for BT.1886 does not replace the one in the target.
        CSpline curve = target->customCurve;
        // BT.1886 depends on the black and white levels of the display, so its curve is generated
        // from the result's colour values. It is written into the result's own target curve and
        // stays there after the call.
        if (target->gammaType == CTargetValue::GammaBT1886) {
            CSpline &targetCurve = result->colorValue.curves[CColorValue::kCurveTarget];
            if (const int rc = CreateTargetSpline(&result->colorValue, target, &targetCurve);
                rc != 0)
                return rc;
            curve = targetCurve;
        }
        std::vector<unsigned int> table;
        // The same curve is passed for all three channels, so the table is neutral; white balance
        // comes from the white point controls.
        if (const int rc = CalculateTargetGammaTable(curve, curve, curve, table); rc != 0)
            return rc;
        if (const int rc = SetTargetGammaTable(table); rc != 0)
            return rc;
    }

    // The monitor takes the new settings over while it counts through these
    // steps; the switch back to normal operation lies in the middle.
    const auto pauseAndStep = [this] {
        // Four one-second waits with a progress message after each. The three calls put 4 s before
        // the refresh, 4 s between the refresh and the mode switch, and 4 s before the save.
        for (int i = 0; i < kRestoreStepsPerPause; ++i) {
            WaitMS(kRestoreStepWait);
            Broadcast_Message(kMessageStep, 0);
        }
    };
    Broadcast_Message(kMessageNextStage, 0);
    Broadcast_Message(kMessageStepCount, kRestoreFinishSteps);
    pauseAndStep();
    (void)RefreshGammaTable();
    Broadcast_Message(kMessageStep, 0);
    pauseAndStep();
    // Must follow the upload and the refresh, and come before the save, so that the saved state is
    // normal operation and not the restoring mode.
    if (const int rc = setVCPValue(kVcpCalibrationMode, kCalibrationModeNormal); rc != 0)
        return rc;
    Broadcast_Message(kMessageStep, 0);
    pauseAndStep();
    Broadcast_Message(kMessageStep, 0);
    if (const int rc = SaveCurrentSettings(); rc != 0)
        return rc;
    Broadcast_Message(kMessageStep, 0);
    return 0;
}

// Reads the controls back and returns 1 only when they agree with the stored result and the
// target. A failed batch gives 0 as well, so the caller cannot tell an unreachable monitor from a
// changed one. For table curves only the gamma mode is compared, not the table contents.
int CDDCMonitor_LCDDastelSeries::IsAdjustedToSettings(CAdjustValue *result, CTargetValue *target)
{
    QList<set_get_vcp_list> items;
    for (unsigned int code : {kVcpRedX, kVcpRedX + 1, kVcpRedX + 2, kVcpRedX + 3, kVcpRedX + 4,
                              kVcpRedX + 5, kVcpWhiteX, kVcpWhiteY, kVcpLuminanceTarget,
                              kVcpBlackLevel, kVcpColorPreset, kVcpGammaMode, kVcpGammaModeAlt,
                              kVcpFixed106B, kVcpFixed1069, kVcpFixed233, kVcpFixed254})
        items << readItem(code);
    for (unsigned int first : {kVcpSixAxisHue, kVcpSixAxisSaturation, kVcpSixAxisOffset}) {
        for (unsigned int axis = 0; axis < kSixAxisCount; ++axis)
            items << readItem(first + axis);
    }
    if (SetGetVCPList(&items, true) != 0)
        return 0;

    // Looks an item up by code, so the order of the list does not matter. Each code asked for
    // below must be in the list: reaching the end is declared impossible, and a missing code would
    // be undefined behaviour, not a mismatch.
    const auto item = [&items](unsigned int code) -> const set_get_vcp_list & {
        for (const set_get_vcp_list &i : items) {
            if (i.code == code)
                return i;
        }
        Q_UNREACHABLE();
    };
    // A refused read counts as a mismatch. Controls that a monitor may lack therefore need a test
    // of their result first, as done for 0x233 and 0x254 below.
    const auto is = [&item](unsigned int code, int wanted) {
        const set_get_vcp_list &i = item(code);
        return i.result == 0 && static_cast<int>(i.value) == wanted;
    };

    const qint16 primaries[] = {result->redX1000,   result->redY1000,  result->greenX1000,
                                result->greenY1000, result->blueX1000, result->blueY1000};
    for (unsigned int i = 0; i < 6; ++i) {
        if (!is(kVcpRedX + i, primaries[i]))
            return 0;
    }
    if (target->whitePoint.isNative()) {
        if (!is(kVcpColorPreset, kPresetNativeWhite))
            return 0;
    } else if (!is(kVcpWhiteX, result->whiteX1000) || !is(kVcpWhiteY, result->whiteY1000)
               || !is(kVcpColorPreset, kPresetCustomWhite)) {
        return 0;
    }
    if (!is(kVcpLuminanceTarget, result->brightness)
        || !is(kVcpBlackLevel, result->blackLevelSetting))
        return 0;
    // Uses the same mapping as the restore. An unknown curve type is not checked, just as it was
    // not written.
    if (const ToneCurveSetting tone = toneCurveSetting(*target); tone.known) {
        if (!is(kVcpGammaMode, int(tone.gammaMode)))
            return 0;
        if (tone.hasGammaValue && !is(kVcpGammaModeAlt, int(tone.gammaValue)))
            return 0;
    }
    if (!is(kVcpFixed1069, 1))
        return 0;
    // These two only where the monitor has them.
    if (item(kVcpFixed233).result == 0 && !is(kVcpFixed233, 1))
        return 0;
    if (item(kVcpFixed254).result == 0 && !is(kVcpFixed254, 0))
        return 0;
    for (unsigned int axis = 0; axis < kSixAxisCount; ++axis) {
        int hue = 0;
        int saturation = 0;
        int offset = 0;
        (void)target->GetSixAxisColorHueOffsetValue(axis, hue);
        (void)target->GetSixAxisColorSaturationOffsetValue(axis, saturation);
        (void)target->GetSixAxisColorOffsetOffsetValue(axis, offset);
        // Axis controls that the monitor refuses are passed over and do not make the check fail.
        const set_get_vcp_list &h = item(kVcpSixAxisHue + axis);
        const set_get_vcp_list &s = item(kVcpSixAxisSaturation + axis);
        const set_get_vcp_list &o = item(kVcpSixAxisOffset + axis);
        // The neutral position is half the maximum, rounded up: a maximum of 255 gives 128, so an
        // offset of 5 expects 133.
        if (h.result == 0 && int(h.value) != int(h.maximum * 0.5 + 0.5) + hue)
            return 0;
        if (s.result == 0 && int(s.value) != saturation)
            return 0;
        if (o.result == 0 && int(o.value) != int(o.maximum * 0.5 + 0.5) + offset)
            return 0;
    }
    return 1;
}

// --- EEPROM ---------------------------------------------------------------------

int CDDCMonitor_LCDDastelSeries::withWriteProtect(const std::function<int()> &writes)
{
    if (!NeedsEEPROM_write_protect_enable())
        return writes();
    const int opened = ModeChangeRequest(kServiceModeEepromWrite);
    // With the opening refused the writes are not tried; the 0 here is never returned because the
    // opening error is tested first.
    const int written = opened == 0 ? writes() : 0;
    const int closed = ModeChangeRequest(kServiceModeNormal);
    if (opened != 0)
        return opened;
    if (written != 0)
        return written;
    return closed;
}

// Builds both blocks completely in memory before the EEPROM is opened, so it stays open only for
// the writes and their pauses. The first block has the row layout that GetNativePrimaries reads;
// the layout of the second depends on the model name.
int CDDCMonitor_LCDDastelSeries::WriteNativeGammaGamutTable(eeprom_native_color_update_data d)
{
    if (!hasControl())
        return kNoControlObject;
    std::array<unsigned char, kNativeBlockSize> native {};
    const unsigned char markers[3][4] = {
        {0xFF, 0x00, 0x00, 0xFF}, {0x00, 0xFF, 0x00, 0xFF}, {0x00, 0x00, 0xFF, 0xFF}};
    const quint32 xyz[3][3] = {
        {d.redX, d.redY, d.redZ}, {d.greenX, d.greenY, d.greenZ}, {d.blueX, d.blueY, d.blueZ}};
    for (int row = 0; row < 3; ++row) {
        // 16 bytes a row: the marker, then X, Y and Z with four bytes each.
        unsigned char *p = native.data() + row * 16;
        std::copy(std::begin(markers[row]), std::end(markers[row]), p);
        for (int k = 0; k < 3; ++k)
            putLe32(p + 4 + 4 * k, xyz[row][k]);
    }

    const bool layout4K2K = Uses4K2KEEPROM_layout();
    std::array<unsigned char, kSecondBlock4K2KSize> second {};
    unsigned int secondAddress = kEepromSecondBlock4K2K;
    unsigned int secondSize = kSecondBlock4K2KSize;
    // The first 16 bytes hold w[0], w[1] and the white X, Y, Z. These are the bytes
    // DoesUserUpdateFactoryCalibrationExist compares, so moving a field across that border changes
    // its answer.
    if (layout4K2K) {
        putLe16(&second[0], d.w[0]);
        putLe16(&second[2], d.w[1]);
        putLe32(&second[4], d.whiteX);
        putLe32(&second[8], d.whiteY);
        putLe32(&second[12], d.whiteZ);
        // Four zero bytes lie between the white values and the remaining w entries, which follow
        // in the order 5, 6, 7, 2, 3, 4.
        putLe32(&second[16], 0);
        putLe16(&second[20], d.w[5]);
        putLe16(&second[22], d.w[6]);
        putLe16(&second[24], d.w[7]);
        putLe16(&second[26], d.w[2]);
        putLe16(&second[28], d.w[3]);
        putLe16(&second[30], d.w[4]);
    } else {
        // This layout is shorter: only the first kSecondBlockSize bytes of the array are sent.
        // Four entries are reduced to a byte each, by 10 or by 100, and the white values to 16
        // bits, while the larger layout keeps them whole.
        secondAddress = kEepromSecondBlock;
        secondSize = kSecondBlockSize;
        // A value too large for its byte is held at 255.
        second[0] = roundedByte(d.w[0], 10);
        second[1] = roundedByte(d.w[1], 10);
        second[2] = roundedByte(d.w[3], 100);
        second[3] = roundedByte(d.w[4], 100);
        putLe16(&second[4], d.w[5]);
        putLe16(&second[6], d.w[6]);
        putLe16(&second[8], d.w[7]);
        putLe16(&second[10], d.whiteX & 0xFFFF);
        putLe16(&second[12], d.whiteY & 0xFFFF);
        putLe16(&second[14], d.whiteZ & 0xFFFF);
    }

    // Capturing by reference works because withWriteProtect runs the function before it returns.
    // If the first block fails the second is not written, and the error passes through after the
    // EEPROM has been closed.
    return withWriteProtect([&] {
        if (const int rc =
                m_ddcControl->WriteEEPROM(native.data(), kEepromNativeBlock, kNativeBlockSize);
            rc != 0)
            return rc;
        WaitMS(kEepromBlockWait);
        if (const int rc = m_ddcControl->WriteEEPROM(second.data(), secondAddress, secondSize);
            rc != 0)
            return rc;
        WaitMS(kEepromBlockWait);
        return 0;
    });
}

// Returns 1 when the native block or the second block differs from its factory copy, else 0.
// Without a control object, or when the reads fail, the answer is 0 and not an error code.
int CDDCMonitor_LCDDastelSeries::DoesUserUpdateFactoryCalibrationExist()
{
    if (!hasControl())
        return 0;
    // Compares a block with its factory copy; a block that cannot be read
    // counts as not updated.
    const auto differs = [this](unsigned int address, unsigned int factory, unsigned int size,
                                unsigned int compared) {
        // Sized for the sum of the two larger blocks, so each size used below fits.
        std::array<unsigned char, kSecondBlock4K2KSize + kNativeBlockSize> user {};
        std::array<unsigned char, kSecondBlock4K2KSize + kNativeBlockSize> copy {};
        if (m_ddcControl->ReadEEPROM(user.data(), address, size) != 0
            || m_ddcControl->ReadEEPROM(copy.data(), factory, size) != 0)
            return false;
        return !std::equal(user.begin(), user.begin() + compared, copy.begin());
    };
    if (differs(kEepromNativeBlock, kEepromNativeBlockFactory, kNativeBlockSize, kNativeBlockSize))
        return 1;
    // The whole block is read, but only its first 16 bytes decide; a difference in the later
    // fields is not reported.
    if (Uses4K2KEEPROM_layout())
        return differs(kEepromSecondBlock4K2K, kEepromSecondBlock4K2KFactory, kSecondBlock4K2KSize,
                       16)
            ? 1
            : 0;
    return differs(kEepromSecondBlock, kEepromSecondBlockFactory, kSecondBlockSize,
                   kSecondBlockSize)
        ? 1
        : 0;
}

// Clears the four bytes of the last-calibrated entry. Monitors without identifier support return 0
// without an EEPROM access.
int CDDCMonitor_LCDDastelSeries::WriteLastCalibrated()
{
    if (!IsUpdateUpdateEEPROMProfileIDSupported())
        return 0;
    if (!hasControl())
        return kNoControlObject;
    const unsigned char zeros[4] = {};
    return withWriteProtect(
        [&] { return m_ddcControl->WriteEEPROM(zeros, kEepromLastCalibrated, sizeof zeros); });
}

// Stores the identifier under the monitor's current mode pair, replacing the record of that pair
// if there is one. The modes and the header are read before the EEPROM is opened, so a failure
// there returns with nothing written.
int CDDCMonitor_LCDDastelSeries::UpdateEEPROMProfileID(unsigned int identifier)
{
    if (GetDisplayType() == kDisplayTypeVcpPrimaries)
        return 0;
    unsigned int a = 0;
    unsigned int b = 0;
    if (const int rc = GetVCP(kVcpModeA, &a); rc != 0)
        return rc;
    if (const int rc = GetVCP(kVcpModeB, &b); rc != 0)
        return rc;
    if (!hasControl())
        return kNoControlObject;
    // Byte 0 marks an initialised table, byte 1 is written as 1 on each update, and byte 2 is the
    // number of records.
    unsigned char header[3] = {};
    if (const int rc = m_ddcControl->ReadEEPROM(header, kEepromProfileIdHeader, sizeof header);
        rc != 0)
        return rc;

    return withWriteProtect([&] {
        int firstFailure = 0;
        // Keeps the first error while the later writes are still tried, so one failed write does
        // not stop the rest of the update.
        const auto note = [&firstFailure](int rc) {
            if (firstFailure == 0)
                firstFailure = rc;
        };
        // The defaults describe a table with a single record in first place. They stand unless a
        // plausible count and readable records are found below.
        unsigned int count = 1;
        unsigned int address = kEepromProfileIdRecords;
        const unsigned int marker = header[0];
        const unsigned int stored = header[2];
        // Both values are taken as a table never set up. Writing 1 makes the next call go on to
        // the count and the records.
        if (marker == 0x00 || marker == 0xFF) {
            const unsigned char initialised = 1;
            note(m_ddcControl->WriteEEPROM(&initialised, kEepromProfileIdHeader, 1));
        } else if (stored != 0 && stored <= kMaxProfileIdRecords) {
            std::array<unsigned char, kMaxProfileIdRecords * kProfileIdRecordSize> records {};
            if (m_ddcControl->ReadEEPROM(records.data(), kEepromProfileIdRecords,
                                         stored * kProfileIdRecordSize)
                == 0) {
                // The record of these values, else the first free one, else
                // the last; the table keeps its count.
                unsigned int chosen = stored - 1;
                // The value stored stands for none found; the comparison in the loop uses it to
                // keep the first free index and not a later one.
                unsigned int firstFree = stored;
                bool matched = false;
                for (unsigned int i = 0; i < stored && !matched; ++i) {
                    const unsigned char *r = records.data() + i * kProfileIdRecordSize;
                    if (r[0] == a && r[1] == b) {
                        chosen = i;
                        matched = true;
                    } else if (r[0] == 0 && r[1] == 0 && firstFree == stored) {
                        firstFree = i;
                    }
                }
                if (!matched && firstFree < stored)
                    chosen = firstFree;
                count = stored;
                address = kEepromProfileIdRecords + chosen * kProfileIdRecordSize;
            }
            // Unreadable records: the table starts again with this record.
        }
        // A count above the table's size, or 0: the table starts again.

        const unsigned char countBytes[2] = {1, static_cast<unsigned char>(count)};
        note(m_ddcControl->WriteEEPROM(countBytes, kEepromProfileIdHeader + 1, sizeof countBytes));
        // The identifier is stored with its high byte first, unlike the little-endian fields of
        // the colour blocks: 0x12345678 becomes 12 34 56 78.
        const unsigned char record[kProfileIdRecordSize] = {
            static_cast<unsigned char>(a),
            static_cast<unsigned char>(b),
            static_cast<unsigned char>(identifier >> 24),
            static_cast<unsigned char>(identifier >> 16),
            static_cast<unsigned char>(identifier >> 8),
            static_cast<unsigned char>(identifier),
        };
        note(m_ddcControl->WriteEEPROM(record, address, sizeof record));
        return firstFailure;
    });
}

// --- backlight and colour processing --------------------------------------------

int CDDCMonitor_LCDDastelSeries::GetBacklightPWMDuty(unsigned int *duty, unsigned int *maximum)
{
    if (!m_pwmSourceProbed) {
        const int rc = GetVCP(kVcpPwmDuty, duty, maximum);
        if (rc != kNotSupported) {
            // A transport error decides nothing; the next call asks again.
            m_pwmSourceProbed = rc == 0;
            return rc;
        }
        const int alt = pwmDutyFromVcp27F(duty, maximum);
        if (alt != kNotSupported) {
            m_pwmSourceProbed = alt == 0;
            m_pwmMaximumFromVcp27F = alt == 0;
            return alt;
        }
        // Settled before the first EEPROM access, so a failed read there is repeated from the same
        // source without probing the two controls again.
        m_pwmSourceProbed = true;
        m_pwmMaximumFromEEPROM = true;
    }
    if (m_pwmMaximumFromVcp27F)
        return pwmDutyFromVcp27F(duty, maximum);
    if (m_pwmMaximumFromEEPROM)
        return pwmDutyFromEEPROM(duty, maximum);
    return GetVCP(kVcpPwmDuty, duty, maximum);
}

// Writes the outputs only on success; the error code goes back unchanged because the probe must
// recognise kNotSupported.
int CDDCMonitor_LCDDastelSeries::pwmDutyFromVcp27F(unsigned int *duty, unsigned int *maximum)
{
    unsigned int current = 0;
    unsigned int max = 0;
    if (const int rc = GetVCP(kVcpPwmDutyAlt, &current, &max); rc != 0)
        return rc;
    // The top percent of this control's range is not used.
    *duty = current;
    *maximum = static_cast<unsigned int>(max * kPwmDutyAltScale);
    return 0;
}

int CDDCMonitor_LCDDastelSeries::pwmDutyFromEEPROM(unsigned int *duty, unsigned int *maximum)
{
    unsigned int current = 0;
    // The result is checked only after the maximum has been dealt with, so a failed duty read does
    // not prevent the maximum from being cached.
    const int dutyRead = GetVCP(kVcpPwmDutyEeprom, &current);
    // Zero means not read yet. After one successful read of a nonzero maximum the EEPROM is not
    // asked again.
    if (m_pwmEEPROMMaximum == 0) {
        if (!hasControl())
            return kNoControlObject;
        // 0x8DB6 holds the maximum when 0xAA reads 2 or 4, else 0x8DB0.
        unsigned int place = 0;
        // A failed read of 0xAA counts like any other value and selects the first address.
        const bool second = GetVCP(kVcpPwmMaximumPlace, &place) == 0 && (place == 2 || place == 4);
        unsigned char bytes[2] = {};
        if (const int rc = m_ddcControl->ReadEEPROM(
                bytes, second ? kEepromPwmMaximumAlt : kEepromPwmMaximum, sizeof bytes);
            rc != 0)
            return rc;
        // Low byte first: F4 01 gives 500.
        m_pwmEEPROMMaximum = bytes[0] | bytes[1] << 8;
    }
    if (dutyRead != 0)
        return dutyRead;
    *duty = current;
    *maximum = static_cast<unsigned int>(m_pwmEEPROMMaximum);
    return 0;
}

// Waits until the monitor has worked through a change. The first call finds out whether the busy
// code can be read and keeps the answer for the life of the object. The return value is 0 on each
// path, so it tells the caller nothing about how the wait ended.
int CDDCMonitor_LCDDastelSeries::WaitForColorProcessingFinished()
{
    unsigned int busy = 0;
    if (!m_colorProcessingProbed) {
        m_colorProcessingReadable = GetVCP(kVcpColourProcessingBusy, &busy) == 0;
        m_colorProcessingProbed = true;
    }
    if (!m_colorProcessingReadable) {
        WaitMS(kColourProcessingBlindWait);
        return 0;
    }
    // The fixed wait comes first; the polling starts only after it.
    WaitMS(kColourProcessingFirstWait);
    int polls = 0;
    // Ends when the code reads 0, when a read fails, or after ten waits. The code is read once
    // more after the last wait, before the limit is tested.
    while (GetVCP(kVcpColourProcessingBusy, &busy) == 0 && busy != 0
           && polls < kColourProcessingMaxPolls) {
        WaitMS(kColourProcessingPollWait);
        ++polls;
    }
    return 0;
}
