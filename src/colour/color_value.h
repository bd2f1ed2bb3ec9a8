#pragma once

// Everything a calibration measured and derived: patches at three stages, two
// grey series, sixteen curves, the factory primaries and the sensor correction
// matrix, with the builders of the response and correction curves.

#include "colour/colour_values.h"
#include "colour/spline.h"

#include <QList>
#include <QtGlobal>

class CTargetValue;
class QDataStream;

class CColorValue
{
public:
    static constexpr qint32 kStreamMagic = 0xBEEF;
    static constexpr qint32 kCurrentVersion = 104;
    // The first version that stores the sensor correction matrix.
    static constexpr quint32 kMatrixVersion = 104;

    // Curve indices; add 0, 1, 2 for red, green, blue.
    static constexpr int kCurveMeasured = 0; // response before correction
    static constexpr int kCurveInverse = 3; // inverses of the measured responses
    static constexpr int kCurveCorrected = 6; // response after correction
    static constexpr int kCurveCorrection = 9; // wanted drive level to sent drive level
    static constexpr int kCurveVideoCard = 12; // the profile's video-card ramps
    static constexpr int kCurveTarget = 15; // target tone curve
    static constexpr int kCurveCount = 16;
    static constexpr int kMatrixSize = 9;

    // Results of the curve builders.
    static constexpr int kErrorNoGreySeries = -1;
    static constexpr int kErrorSingularPrimaries = -2;
    // A channel of the grey series does not rise from its first step to its last.
    static constexpr int kErrorFlatGreySeries = -3;
    // The calibration's "unable to create the correction curves" code.
    static constexpr int kErrorNoInverseResponses = -1014;

    CColorValue() = default;
    CColorValue(const CColorValue &other) = default;
    CColorValue &operator=(const CColorValue &other) = default;
    virtual ~CColorValue();

    // Curves 0 to 5 from the uncorrected grey series; with commonBlack one black
    // offset serves all three channels. 0, or one of the errors above (fewer
    // than two steps count as no grey series); the curves are untouched on error.
    [[nodiscard]] int CalculateRGBMeasuredUnCorrectedSplines(bool commonBlack);
    // Curves 6 to 8 from the corrected grey series.
    [[nodiscard]] int CalculateRGBMeasuredCorrectedSplines();
    // Curves 9 to 11 from the inverse responses and the target curve.
    [[nodiscard]] int CreateCorrectionSplines(CTargetValue *target);

    qint32 version = kCurrentVersion; // 104 always: reading and assignment keep it
    CCIEXYZ nativeRed, nativeGreen, nativeBlue, nativeWhite, nativeBlack;
    CCIEXYZ uncorrectedRed, uncorrectedGreen, uncorrectedBlue, uncorrectedWhite, uncorrectedBlack;
    CCIEXYZ correctedRed, correctedGreen, correctedBlue, correctedWhite, correctedBlack;
    QList<CCIEXYZ> correctedGreySeries; // darkest first
    QList<CCIEXYZ> uncorrectedGreySeries; // darkest first
    CSpline curves[kCurveCount];
    CCIEXYZ factoryRed, factoryGreen, factoryBlue;
    double sensorCorrectionMatrix[kMatrixSize] = {1, 0, 0, 0, 1, 0, 0, 0, 1}; // row by row
    bool sensorCorrectionMatrixUsed = false;
};

QDataStream &operator<<(QDataStream &stream, const CColorValue &value);
// A foreign magic or a version above 104 sets ReadCorruptData and changes
// nothing; a record that ends early leaves the stream status other than Ok.
QDataStream &operator>>(QDataStream &stream, CColorValue &value);
