#pragma once

// The calibration target: white point, luminance, tone curve, contrast ratio,
// colour gamut and six-axis offsets under a name; stored alone in a .tgt file
// and first in a calibration history file.

#include "colour/colour_temperature.h"
#include "colour/colour_values.h"
#include "colour/spline.h"

#include <QString>
#include <QtGlobal>

class QDataStream;

class CTargetValue
{
public:
    static constexpr qint32 kStreamMagic = 0x20746774; // " tgt"
    static constexpr qint32 kCurrentVersion = 103;
    static constexpr qint32 kOldestVersion = 100;
    // The first version that stores the six-axis offsets.
    static constexpr qint32 kSixAxisVersion = 103;
    // Axes R, Y, G, C, B, M.
    static constexpr int kSixAxisCount = 6;

    enum typeIntensity : qint32 {
        IntensityMaximum = 1, // the most the monitor reaches
        IntensityValue = 3, // `luminance`
    };

    enum typeGammaCurve : qint32 {
        GammaNative = 1,
        GammaValue = 2, // `gamma`
        GammaDICOM = 3,
        GammaCustom = 4, // `customCurve`, kind in `customCurveType`
        GammaBT1886 = 5,
    };

    enum typeCustomCurve : qint32 {
        CustomCurveNone = 0,
        CustomCurveSRGB = 1,
        CustomCurveNTSC_SMPTE170M = 2,
        CustomCurveSMPTE240M = 3,
        CustomCurveLStar = 4,
        CustomCurveUser = 5,
    };

    enum typeColorGamutType : qint32 {
        ColorGamutNative = 0,
        ColorGamutSRGB = 1,
        ColorGamutAdobeRGB = 2,
        ColorGamutEBU = 3,
        ColorGamutSMPTEC = 4,
        ColorGamutDCI = 5,
        ColorGamutNTSC1953 = 6,
        ColorGamutColorMatch = 7,
        ColorGamutCRT = 8,
        ColorGamutCustom = 9, // `customRed`, `customGreen`, `customBlue`
    };

    CTargetValue();
    CTargetValue(const CTargetValue &other) = default;
    CTargetValue &operator=(const CTargetValue &other) = default;
    virtual ~CTargetValue();

    // D65, 200 cd/m2 at maximum intensity, gamma 2.2, native gamut, named
    // "Default". Always 0.
    [[nodiscard]] int CreateDefault();
    // False for a luminance or gamma out of range where the target uses it,
    // and for any number that is not finite.
    bool IsValidValue() const;
    // Whether the luminance, gamma, DICOM factor, white point, custom
    // primaries and curve points are all finite numbers. No editor makes
    // anything else; such a target only comes from a damaged file.
    bool HasFiniteValues() const;
    // A native white point is calibrated at the most the monitor gives: the
    // white-point loop, which also sets the luminance, does not run for it.
    // So the target editor pairs it with the Maximum intensity; a target
    // that pairs it with a luminance value is brought to that. True when
    // the target changed.
    bool TakeMaximumIntensityForNativeWhite();

    // 0, or -1 (reference untouched) for an axis above 5.
    [[nodiscard]] virtual int GetSixAxisColorHueOffsetValue(unsigned int axis, int &value) const;
    [[nodiscard]] virtual int GetSixAxisColorSaturationOffsetValue(unsigned int axis,
                                                                   int &value) const;
    [[nodiscard]] virtual int GetSixAxisColorOffsetOffsetValue(unsigned int axis, int &value) const;
    // 0, or -1 (nothing stored) for an axis above 5.
    [[nodiscard]] virtual int SetSixAxisColorHueOffsetValue(unsigned int axis, int value);
    [[nodiscard]] virtual int SetSixAxisColorSaturationOffsetValue(unsigned int axis, int value);
    [[nodiscard]] virtual int SetSixAxisColorOffsetOffsetValue(unsigned int axis, int value);
    virtual bool HasSixAxisColorOffsetValue() const;
    // The non-zero offsets by group and axis letter, or "None".
    virtual QString GetSixAxisColorValuesString(bool lineBreaks) const;

    void GetCustomColorGamutValues(CCIEYxy &red, CCIEYxy &green, CCIEYxy &blue) const;
    void SetCustomColorGamutValues(CCIEYxy red, CCIEYxy green, CCIEYxy blue);

    // Exact comparison of what a calibration reaches; the name, the version and
    // fields the tone curve does not use take no part.
    bool operator==(const CTargetValue &other) const;
    bool operator!=(const CTargetValue &other) const { return !(*this == other); }
    bool IsEqual_ignore_six_axis(const CTargetValue &other) const;

    QString GetWhitePointString() const;
    QString GetColorGamutString() const;
    QString GetTargetIntensityString(bool withUnits) const;
    QString GetTargetBlackLevelString() const;
    QString GetContrastRatioString() const;
    // With fileNameForm the curve names usable in file names.
    QString GetGammaCurveString(bool fileNameForm) const;

    // Whether the file begins with the target magic.
    static bool IsValidFile(const QString &path);
    // 0, or the open or write error; the file is replaced atomically.
    [[nodiscard]] int WriteFile(const QString &path) const;
    // 0, or the open or read error; a target with a number that is not
    // finite is a read error, as a damaged file is.
    [[nodiscard]] int ReadFile(const QString &path);

    qint32 version = kCurrentVersion; // never changed by reading
    quint32 contrastRatio = 0; // N:1; 0 = the monitor's own
    CColorTemperature whitePoint;
    double luminance = 0.0; // cd/m2, for IntensityValue
    double reservedLevel = 0.3;
    double gamma = 0.0; // for GammaValue
    double dicomScaleFactor = 1.0;
    bool useDicomScaleFactor = false;
    bool reservedFlag = false;
    typeIntensity intensityType = IntensityValue;
    qint32 reservedLevelType = 2;
    typeGammaCurve gammaType = GammaValue;
    QString name = QStringLiteral("blank");
    CSpline customCurve;
    typeCustomCurve customCurveType = CustomCurveNone;
    typeColorGamutType colorGamutType = ColorGamutNative;
    CCIEYxy customRed;
    CCIEYxy customGreen;
    CCIEYxy customBlue;
    quint32 reservedInt1 = 0;
    quint32 reservedInt2 = 0;
    double reservedDouble1 = 0.0;
    double reservedDouble2 = 0.0;
    qint32 sixAxisHue[kSixAxisCount] = {};
    qint32 sixAxisOffset[kSixAxisCount] = {};
    qint32 sixAxisSaturation[kSixAxisCount] = {};
};

QDataStream &operator<<(QDataStream &stream, const CTargetValue &target);
// A foreign magic or a version outside 100..103 sets ReadCorruptData and leaves
// the target unchanged; a record that ends early leaves the stream status
// other than Ok, and the caller discards the target.
QDataStream &operator>>(QDataStream &stream, CTargetValue &target);
