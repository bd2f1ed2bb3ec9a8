/*
 * Holds one calibration target, checks it, compares it, describes it as text and moves it to and
 * from a binary record. The type fields (intensity, tone curve, gamut) decide which of the number
 * fields count, and validation, comparison and the texts all consult them before using a number.
 * The two stream operators define the record, and ReadFile and WriteFile wrap them for a target
 * stored alone. Reading checks the magic and version first, then takes the fields in exactly the
 * order they were written. The stream reader fills its target in place, so ReadFile works on a
 * copy and assigns it only once the whole record has proved good.
 */
#include "colour/target_value.h"

#include "colour/file_errors.h"
#include "colour/record_file.h"
#include "colour/ui_units.h"
#include "services/string_resource.h"

#include <QCoreApplication>
#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr int kDefaultCurvePoints = 256;
constexpr int kSixAxisError = -1;
// The limits lie 0.00001 outside 1..3, so a gamma that rounding has moved slightly past an end
// still passes: 3.000001 is accepted, 3.1 is not.
constexpr double kMinimumGamma = 0.99999;
constexpr double kMaximumGamma = 3.00001;
// The minimum number of decimals of the luminance texts.
constexpr int kLuminanceDecimals = 1;

// Row of the daylight table that a new default target takes as its white.
constexpr int kD65Row = 2;

// String-table entry naming each colour gamut type 0..9: native, the eight
// presets, custom.
constexpr unsigned int kGamutStringIds[] = {1000, 1002, 1003, 1004, 1005,
                                            1006, 1007, 1008, 1009, 1001};

// Letters of the axes R, Y, G, C, B, M, translated at use.
constexpr const char *kAxisLetters[CTargetValue::kSixAxisCount] = {
    QT_TRANSLATE_NOOP("QObject", "R"), QT_TRANSLATE_NOOP("QObject", "Y"),
    QT_TRANSLATE_NOOP("QObject", "G"), QT_TRANSLATE_NOOP("QObject", "C"),
    QT_TRANSLATE_NOOP("QObject", "B"), QT_TRANSLATE_NOOP("QObject", "M"),
};

// Texts marked for extraction in the tables here; literal texts are translated
// where they are used, so lupdate sees them there.
QString translated(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

// Captions of the custom curve kinds 0..5: shown, and usable in file names.
struct CurveCaption
{
    const char *shown;
    const char *fileName;
};
// Indexed directly by customCurveType, so the rows must stay in the order of the enum values 0..5.
// The two forms differ where the shown text has a character that file names cannot carry: the
// slash in the NTSC caption would act as a path separator, and the asterisk of L* is refused on
// Windows.
constexpr CurveCaption kCurveCaptions[] = {
    {"None", "None"},
    {"sRGB", "sRGB"},
    {"NTSC/SMPTE-170M", "NTSC SMPTE-170M"},
    {"SMPTE-240M", "SMPTE-240M"},
    {"L*", "Lstar"},
    {"Custom Curve", "Custom Curve"},
};

// Compares the stored arrays themselves, not the virtual getters, so values that a subclass
// supplies only through its getters take no part in equality.
bool sameSixAxis(const CTargetValue &a, const CTargetValue &b)
{
    return std::equal(std::begin(a.sixAxisHue), std::end(a.sixAxisHue), std::begin(b.sixAxisHue))
        && std::equal(std::begin(a.sixAxisOffset), std::end(a.sixAxisOffset),
                      std::begin(b.sixAxisOffset))
        && std::equal(std::begin(a.sixAxisSaturation), std::end(a.sixAxisSaturation),
                      std::begin(b.sixAxisSaturation));
}

// Shared by the three getters. The array is passed by reference to keep its length in the type,
// and because the axis is unsigned a single comparison also rejects a negative number converted by
// the caller.
int getAxis(const qint32 (&values)[CTargetValue::kSixAxisCount], unsigned int axis, int &value)
{
    if (axis >= CTargetValue::kSixAxisCount)
        return kSixAxisError;
    value = values[axis];
    return 0;
}

bool finite(const CCIEYxy &c)
{
    return std::isfinite(c.Y) && std::isfinite(c.x) && std::isfinite(c.y);
}

int setAxis(qint32 (&values)[CTargetValue::kSixAxisCount], unsigned int axis, int value)
{
    if (axis >= CTargetValue::kSixAxisCount)
        return kSixAxisError;
    values[axis] = value;
    return 0;
}

} // namespace

// Gives the custom curve its 256 points over 0..1 from the start, so it exists even while the tone
// curve is of another type. The other fields take the initialisers in the class.
CTargetValue::CTargetValue()
{
    (void)customCurve.InitSpline(SplineCatmullRom, kDefaultCurvePoints, 0.0, 1.0);
    customCurve.setValid(true);
}

CTargetValue::~CTargetValue() = default;

// Assigns the fields listed here and no others: the contrast ratio, the custom curve and its type,
// the DICOM settings and reservedLevel keep what they held. On a freshly constructed target those
// are the class defaults.
int CTargetValue::CreateDefault()
{
    const DaylightIlluminant &d65 = gDaylightIlluminant_tbl[kD65Row];
    whitePoint = CColorTemperature(_CIExy {d65.x, d65.y});
    // Not in force while the intensity is the maximum, but kept in the record and ready if the
    // intensity type changes to a value.
    luminance = 200.0;
    gamma = 2.2;
    intensityType = IntensityMaximum;
    reservedLevelType = 2;
    gammaType = GammaValue;
    name = QStringLiteral("Default");
    colorGamutType = ColorGamutNative;
    customRed = CCIEYxy();
    customGreen = CCIEYxy();
    customBlue = CCIEYxy();
    reservedInt1 = 0;
    reservedInt2 = 0;
    reservedDouble1 = 0.0;
    reservedDouble2 = 0.0;
    std::fill(std::begin(sixAxisHue), std::end(sixAxisHue), 0);
    std::fill(std::begin(sixAxisOffset), std::end(sixAxisOffset), 0);
    std::fill(std::begin(sixAxisSaturation), std::end(sixAxisSaturation), 0);
    return 0;
}

bool CTargetValue::IsValidValue() const
{
    // A NaN fails no comparison below: without this the calibration would
    // run to the monitor's maximum and report success.
    if (!HasFiniteValues())
        return false;
    // Luminance is checked only when the target asks for a value; zero passes. With the maximum
    // intensity a negative number left in the field does no harm to validity.
    if (intensityType == IntensityValue && luminance < 0.0)
        return false;
    if (gammaType == GammaValue && (gamma > kMaximumGamma || gamma < kMinimumGamma))
        return false;
    return true;
}

// Looks at every number whether or not the chosen types use it, so a NaN in an unused custom
// primary also fails the target.
bool CTargetValue::HasFiniteValues() const
{
    if (!std::isfinite(luminance) || !std::isfinite(gamma) || !std::isfinite(dicomScaleFactor))
        return false;
    if (!std::isfinite(whitePoint.x()) || !std::isfinite(whitePoint.y()))
        return false;
    if (!finite(customRed) || !finite(customGreen) || !finite(customBlue))
        return false;
    const QList<Point2D> &points = customCurve.points();
    return std::all_of(points.begin(), points.end(),
                       [](const Point2D &p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

bool CTargetValue::TakeMaximumIntensityForNativeWhite()
{
    if (!whitePoint.isNative() || intensityType != IntensityValue)
        return false;
    // Only the type changes; the luminance number stays in its field, though comparison and the
    // intensity text no longer use it.
    intensityType = IntensityMaximum;
    return true;
}

int CTargetValue::GetSixAxisColorHueOffsetValue(unsigned int axis, int &value) const
{
    return getAxis(sixAxisHue, axis, value);
}

int CTargetValue::GetSixAxisColorSaturationOffsetValue(unsigned int axis, int &value) const
{
    return getAxis(sixAxisSaturation, axis, value);
}

int CTargetValue::GetSixAxisColorOffsetOffsetValue(unsigned int axis, int &value) const
{
    return getAxis(sixAxisOffset, axis, value);
}

int CTargetValue::SetSixAxisColorHueOffsetValue(unsigned int axis, int value)
{
    return setAxis(sixAxisHue, axis, value);
}

int CTargetValue::SetSixAxisColorSaturationOffsetValue(unsigned int axis, int value)
{
    return setAxis(sixAxisSaturation, axis, value);
}

int CTargetValue::SetSixAxisColorOffsetOffsetValue(unsigned int axis, int value)
{
    return setAxis(sixAxisOffset, axis, value);
}

bool CTargetValue::HasSixAxisColorOffsetValue() const
{
    const auto nonZero = [](qint32 v) { return v != 0; };
    return std::any_of(std::begin(sixAxisHue), std::end(sixAxisHue), nonZero)
        || std::any_of(std::begin(sixAxisOffset), std::end(sixAxisOffset), nonZero)
        || std::any_of(std::begin(sixAxisSaturation), std::end(sixAxisSaturation), nonZero);
}

// Builds one run of text per group, leaving out axes at zero and groups with nothing to show. Hue
// offsets of 5 for R and -3 for G with the rest zero give, untranslated, "Hue: R=+5 G=-3 ",
// including the space at the end.
QString CTargetValue::GetSixAxisColorValuesString(bool lineBreaks) const
{
    using Getter = int (CTargetValue::*)(unsigned int, int &) const;
    struct Group
    {
        const char *label;
        Getter get;
    };
    // Through the virtual getters, so a subclass's values are the ones described.
    const Group groups[] = {
        {QT_TRANSLATE_NOOP("QObject", "Hue: "), &CTargetValue::GetSixAxisColorHueOffsetValue},
        {QT_TRANSLATE_NOOP("QObject", "Saturation: "),
         &CTargetValue::GetSixAxisColorSaturationOffsetValue},
        {QT_TRANSLATE_NOOP("QObject", "Offset: "), &CTargetValue::GetSixAxisColorOffsetOffsetValue},
    };

    QString text;
    for (const Group &group : groups) {
        bool labelled = false;
        for (unsigned int axis = 0; axis < kSixAxisCount; ++axis) {
            int value = 0;
            if ((this->*group.get)(axis, value) != 0 || value == 0)
                continue;
            // The label waits for the first non-zero axis of its group, so an all-zero group
            // leaves no trace. The break goes in front of a label only when an earlier group has
            // already written something, so the text never starts with one.
            if (!labelled) {
                if (!text.isEmpty() && lineBreaks)
                    text += QStringLiteral("<br>");
                text += translated(group.label);
                labelled = true;
            }
            text += translated(kAxisLetters[axis]);
            // A negative number brings its own minus sign; only the plus has to be added.
            text += (value > 0 ? QStringLiteral("=+%1 ") : QStringLiteral("=%1 ")).arg(value);
        }
    }
    if (text.isEmpty())
        return QCoreApplication::translate("QObject", "None", "no six axis offsets");
    return text;
}

void CTargetValue::GetCustomColorGamutValues(CCIEYxy &red, CCIEYxy &green, CCIEYxy &blue) const
{
    red = customRed;
    green = customGreen;
    blue = customBlue;
}

void CTargetValue::SetCustomColorGamutValues(CCIEYxy red, CCIEYxy green, CCIEYxy blue)
{
    customRed = red;
    customGreen = green;
    customBlue = blue;
}

// Each type is compared before the numbers that depend on it, so two targets that differ only in
// an unused number are equal: with maximum intensity, luminances of 100 and 200 make no
// difference. Numbers in use must match exactly, and a NaN there makes a target unequal even to
// itself.
bool CTargetValue::IsEqual_ignore_six_axis(const CTargetValue &other) const
{
    if (whitePoint != other.whitePoint)
        return false;

    if (intensityType != other.intensityType)
        return false;
    if (intensityType == IntensityValue && !(luminance == other.luminance))
        return false;

    if (gammaType != other.gammaType)
        return false;
    if (gammaType == GammaValue && !(gamma == other.gamma))
        return false;
    if (gammaType == GammaDICOM) {
        if (useDicomScaleFactor != other.useDicomScaleFactor)
            return false;
        if (useDicomScaleFactor && !(dicomScaleFactor == other.dicomScaleFactor))
            return false;
    }

    // The contrast ratio counts for every tone curve except the native one, the same condition
    // under which the contrast and black level texts use it.
    if (gammaType != GammaNative) {
        if (contrastRatio != other.contrastRatio)
            return false;
        if (gammaType == GammaCustom
            && (customCurveType != other.customCurveType || customCurve != other.customCurve))
            return false;
    }

    if (colorGamutType != other.colorGamutType)
        return false;
    if (colorGamutType == ColorGamutCustom
        && (customRed != other.customRed || customGreen != other.customGreen
            || customBlue != other.customBlue))
        return false;
    return true;
}

bool CTargetValue::operator==(const CTargetValue &other) const
{
    return IsEqual_ignore_six_axis(other) && sameSixAxis(*this, other);
}

QString CTargetValue::GetWhitePointString() const
{
    return whitePoint.GetCaptionStr();
}

QString CTargetValue::GetColorGamutString() const
{
    // Guards the table index. The stream reader stores the gamut number as it finds it, so a value
    // outside 0..9 can arrive here and is shown as native.
    const bool known = colorGamutType >= ColorGamutNative && colorGamutType <= ColorGamutCustom;
    return GetStringResource(known ? kGamutStringIds[colorGamutType]
                                   : StringResourceId::kGamutNative);
}

QString CTargetValue::GetTargetIntensityString(bool withUnits) const
{
    if (intensityType == IntensityMaximum)
        return QCoreApplication::translate("QObject", "Maximum", "target intensity maximum");
    if (intensityType == IntensityValue)
        return CandelasToDisplayText(luminance, kLuminanceDecimals, withUnits);
    return {};
}

QString CTargetValue::GetTargetBlackLevelString() const
{
    // A black level can be worked out only from a known luminance and a ratio; the ratio test also
    // keeps zero out of the division. For 200 cd/m2 at 1000:1 the level is 0.2 cd/m2.
    if (gammaType == GammaNative || contrastRatio == 0 || intensityType != IntensityValue)
        return {};
    return CandelasToDisplayText(luminance / contrastRatio, kLuminanceDecimals, true);
}

QString CTargetValue::GetContrastRatioString() const
{
    if (gammaType != GammaNative && contrastRatio != 0)
        return QStringLiteral("%1:1").arg(contrastRatio);
    return QCoreApplication::translate("QObject", "Monitor Default", "native contrast ratio text");
}

QString CTargetValue::GetGammaCurveString(bool fileNameForm) const
{
    switch (gammaType) {
    case GammaNative:
        // An entry apart from the white point's "Native": where the word
        // agrees with its noun, gamma and white point may differ in gender.
        return QCoreApplication::translate("QObject", "Native", "native gamma curve");
    case GammaValue:
        // The L makes the number follow the default locale, so 2.2 reads "2.20" or "2,20".
        return QStringLiteral("%L1").arg(gamma, 0, 'f', 2);
    case GammaDICOM:
        return QStringLiteral("DICOM");
    case GammaCustom:
        // Keeps the index inside the caption table, since a curve type read from a record may be
        // any number.
        if (customCurveType < CustomCurveNone || customCurveType > CustomCurveUser)
            return {};
        return QString::fromLatin1(fileNameForm ? kCurveCaptions[customCurveType].fileName
                                                : kCurveCaptions[customCurveType].shown);
    case GammaBT1886:
        return QStringLiteral("BT.1886");
    }
    // Reached when gammaType holds a number that matches no enumerator, which a record can supply.
    return {};
}

// Tests the first four bytes only. True does not promise that ReadFile will succeed, as the
// version and the remaining fields are not looked at.
bool CTargetValue::IsValidFile(const QString &path)
{
    const int result = ReadRecordFile(path, [](QDataStream &stream) {
        qint32 magic = 0;
        stream >> magic;
        return stream.status() == QDataStream::Ok && magic == kStreamMagic ? 0 : FileError::kMagic;
    });
    return result == 0;
}

int CTargetValue::WriteFile(const QString &path) const
{
    return WriteRecordFile(path, [this](QDataStream &stream) {
        stream << *this;
        return 0;
    });
}

int CTargetValue::ReadFile(const QString &path)
{
    return ReadRecordFile(path, [this](QDataStream &stream) {
        // Read into a copy, so a damaged file leaves this target as it was.
        CTargetValue read(*this);
        // Fields the record does not carry keep the values copied from this target, for example
        // the custom curve when the stored tone curve is of another type.
        stream >> read;
        // The record format holds any double; a number no editor makes is
        // refused here, where every target file is read, rather than in the
        // stream reader that history files and the monitor records share.
        if (stream.status() != QDataStream::Ok || !read.HasFiniteValues())
            return FileError::kRead;
        *this = read;
        return 0;
    });
}

// The order and width of every item here are the file format, and the reader must mirror them. The
// version written is the current one, not the target's own version field, because the layout is
// always the newest. Enums go out as qint32 to fix their size.
QDataStream &operator<<(QDataStream &stream, const CTargetValue &t)
{
    stream << CTargetValue::kStreamMagic << CTargetValue::kCurrentVersion;
    stream << t.whitePoint;
    stream << t.luminance << t.reservedLevel << t.gamma;
    stream << static_cast<qint32>(t.intensityType) << t.reservedLevelType
           << static_cast<qint32>(t.gammaType);
    // The curve takes up room in the record only for a custom tone curve, so gammaType has to be
    // written before it for the reader to know whether it follows.
    if (t.gammaType == CTargetValue::GammaCustom)
        stream << static_cast<qint32>(t.customCurveType) << t.customCurve;
    stream << t.dicomScaleFactor << t.useDicomScaleFactor << t.reservedFlag;
    stream << t.name;
    stream << t.contrastRatio << static_cast<qint32>(t.colorGamutType);
    stream << t.customRed << t.customGreen << t.customBlue;
    stream << t.reservedInt1 << t.reservedInt2 << t.reservedDouble1 << t.reservedDouble2;
    for (qint32 v : t.sixAxisHue)
        stream << v;
    for (qint32 v : t.sixAxisOffset)
        stream << v;
    for (qint32 v : t.sixAxisSaturation)
        stream << v;
    return stream;
}

// Changes the target field by field from the white point on, so a failure later leaves it partly
// filled. The caller must check the stream status before using the result.
QDataStream &operator>>(QDataStream &stream, CTargetValue &t)
{
    qint32 magic = 0;
    stream >> magic;
    // Tested before anything is stored. A stream too short to hold the number leaves zero here and
    // is turned away by the same test.
    if (magic != CTargetValue::kStreamMagic) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    qint32 storedVersion = 0;
    stream >> storedVersion;
    if (storedVersion < CTargetValue::kOldestVersion
        || storedVersion > CTargetValue::kCurrentVersion) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }

    stream >> t.whitePoint;
    // Past a damaged part the bytes mean nothing; the caller discards the target.
    if (stream.status() != QDataStream::Ok)
        return stream;

    qint32 intensityType = 0;
    qint32 gammaType = 0;
    stream >> t.luminance >> t.reservedLevel >> t.gamma;
    stream >> intensityType >> t.reservedLevelType >> gammaType;
    // The numbers are cast as they come, so these fields may hold values that name no enumerator;
    // the text methods allow for that.
    t.intensityType = static_cast<CTargetValue::typeIntensity>(intensityType);
    t.gammaType = static_cast<CTargetValue::typeGammaCurve>(gammaType);
    if (gammaType == CTargetValue::GammaCustom) {
        qint32 curveType = 0;
        stream >> curveType;
        t.customCurveType = static_cast<CTargetValue::typeCustomCurve>(curveType);
        stream >> t.customCurve;
        // Stops before the fields behind the curve, whose position is unknown once the curve has
        // not been read whole.
        if (stream.status() != QDataStream::Ok)
            return stream;
    }

    qint32 gamutType = 0;
    stream >> t.dicomScaleFactor >> t.useDicomScaleFactor >> t.reservedFlag;
    stream >> t.name;
    stream >> t.contrastRatio >> gamutType;
    t.colorGamutType = static_cast<CTargetValue::typeColorGamutType>(gamutType);
    stream >> t.customRed >> t.customGreen >> t.customBlue;
    stream >> t.reservedInt1 >> t.reservedInt2 >> t.reservedDouble1 >> t.reservedDouble2;

    // Records of versions 100 to 102 end before the offsets. Reading on would run past the end, or
    // into whatever follows the target in a longer file, so for them the arrays keep what the
    // target already held.
    if (static_cast<quint32>(storedVersion)
        >= static_cast<quint32>(CTargetValue::kSixAxisVersion)) {
        for (qint32 &v : t.sixAxisHue)
            stream >> v;
        for (qint32 &v : t.sixAxisOffset)
            stream >> v;
        for (qint32 &v : t.sixAxisSaturation)
            stream >> v;
    }
    return stream;
}
