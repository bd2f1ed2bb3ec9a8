/*
 * Turns a validation's measurements into a short rich-text report with a verdict.
 * CalculateValidationFigures fills in the figures that apply to the target and sets a flag for
 * each group it could calculate. ValidationMessage then writes lines for the flagged groups only,
 * grading each figure with ValidationLevel, and the worst level picks the closing text. The
 * numbers of a group whose flag is false are just defaults and must not be shown.
 */
#include "app/validation_message.h"

#include "colour/color_value.h"
#include "colour/colour_difference.h"
#include "colour/target_value.h"
#include "services/string_resource.h"

#include <QList>

#include <algorithm>
#include <vector>

namespace {

constexpr unsigned int kWhitePointText = 162;
constexpr unsigned int kAverageGreyText = 163;
constexpr unsigned int kMaximumGreyText = 164;
constexpr unsigned int kNotNecessaryText = 165;
constexpr unsigned int kMayBeNecessaryText = 166;
constexpr unsigned int kHighlyRecommendedText = 167;
constexpr unsigned int kToleranceNoteText = 169;
constexpr unsigned int kDicomText = 170;

// Colour differences: yellow from 3, red from 5.
constexpr double kDeltaEYellow = 3.0;
constexpr double kDeltaERed = 5.0;
// DICOM contrast-response error in percent: yellow from 10, red from 20.
constexpr double kDicomYellow = 10.0;
constexpr double kDicomRed = 20.0;
// Greys darker than this (cd/m2) are left out of the grey figures.
constexpr double kMinimumGreyLuminance = 5.0;

// Takes a level from ValidationLevel; 2 is handled by the default branch. The result is HTML, so
// the finished message has to be shown as rich text.
QString mark(int level)
{
    switch (level) {
    case 0:
        return QStringLiteral("<img src=\":/images/Resources/green circle icon.png\">&nbsp;");
    case 1:
        return QStringLiteral("<img src=\":/images/Resources/alerts_yellow_icon_20.png\">&nbsp;");
    default:
        return QStringLiteral("<img src=\":/images/Resources/alerts_red_icon_20.png\">&nbsp;");
    }
}

QString twoDecimals(double value)
{
    // The L asks for the default locale's decimal sign: 3.14159 becomes "3.14", or "3,14" in
    // German. Rounding is for display only; the level is taken from the full value, so 2.996 reads
    // 3.00 beside a green mark.
    return QStringLiteral("%L1").arg(value, 0, 'f', 2);
}

} // namespace

int ValidationLevel(double value, double yellowFrom, double redFrom)
{
    // With limits 3 and 5, 2.99 gives 0, 3.0 gives 1 and 5.0 gives 2. Not a number fails both
    // comparisons and so falls through to 2.
    if (value < yellowFrom)
        return 0;
    if (value < redFrom)
        return 1;
    return 2;
}

ValidationFigures CalculateValidationFigures(const CColorValue &measurements, CTargetValue target)
{
    ValidationFigures figures;
    const CColorCalcUtils calc;
    // A native white point leaves out the grey figures as well as the white point's own, since
    // both are calculated inside this block.
    if (!target.whitePoint.isNative()) {
        double deltaE = 0.0;
        if (calc.CalculateWhitePointDeltaE(&measurements, &target, &deltaE) == 0) {
            figures.whitePoint = true;
            figures.whitePointDeltaE = deltaE;
        }
        QList<delta_e_point> greys;
        delta_e_max_avg_results results;
        // The calculations return 0 on success. The order matters: the average is only asked for
        // once the list is known to hold a grey, and `results` is only read after that call
        // succeeded. A failure here leaves the white point figure standing.
        if (calc.CalculateAllDeltaEResults(&measurements, &target, greys, kMinimumGreyLuminance)
                == 0
            && !greys.isEmpty() && calc.CalculateAvgMaxValues(greys, results) == 0) {
            figures.grey = true;
            figures.maximumGreyDeltaE = results.maxDeltaE94;
            figures.averageGreyDeltaE = results.avgDeltaE94;
        }
    }
    if (target.gammaType == CTargetValue::GammaDICOM) {
        // One more point than intervals, because both ends count: 4 intervals have 5 points. The
        // buffers are sized for the maximum, as the real number is only known after the call; just
        // the largest error and its JND index are kept.
        const std::size_t n = std::size_t(CColorCalcUtils::kMaxDicomIntervals) + 1;
        std::vector<double> positions(n), contrast(n), deviation(n), expectedPositions(n),
            expectedContrast(n);
        int intervals = 0;
        double largest = 0.0;
        double largestJnd = 0.0;
        if (calc.CalculateDICOMContrastResponse(&measurements, positions.data(), contrast.data(),
                                                deviation.data(), expectedPositions.data(),
                                                expectedContrast.data(), &intervals, &largest,
                                                &largestJnd)
            == 0) {
            figures.dicom = true;
            figures.dicomError = largest;
            figures.dicomJnd = largestJnd;
        }
    }
    return figures;
}

QString ValidationMessage(const ValidationFigures &figures)
{
    // With no group flagged, the verdict stays 0 and the message is the "not necessary" text
    // alone.
    QString message;
    int verdict = 0;
    // Raises the verdict to the worst level so far and appends the marked line. Levels 1, 2 and 0
    // in turn end with a verdict of 2.
    const auto add = [&message, &verdict](int level, const QString &line) {
        // A yellow line never lowers a red verdict.
        verdict = std::max(verdict, level);
        message += mark(level) + line;
    };
    if (figures.whitePoint)
        add(ValidationLevel(figures.whitePointDeltaE, kDeltaEYellow, kDeltaERed),
            GetStringResource(kWhitePointText).arg(twoDecimals(figures.whitePointDeltaE)));
    if (figures.grey) {
        add(ValidationLevel(figures.maximumGreyDeltaE, kDeltaEYellow, kDeltaERed),
            GetStringResource(kMaximumGreyText).arg(twoDecimals(figures.maximumGreyDeltaE)));
        add(ValidationLevel(figures.averageGreyDeltaE, kDeltaEYellow, kDeltaERed),
            GetStringResource(kAverageGreyText).arg(twoDecimals(figures.averageGreyDeltaE)));
    }
    if (figures.dicom)
        add(ValidationLevel(figures.dicomError, kDicomYellow, kDicomRed),
            GetStringResource(kDicomText)
                .arg(twoDecimals(figures.dicomError))
                .arg(figures.dicomJnd, 0, 'f', 1));
    // The tolerance note goes with a yellow or red verdict, not with a green one.
    switch (verdict) {
    case 0:
        message += GetStringResource(kNotNecessaryText);
        break;
    case 1:
        message += GetStringResource(kMayBeNecessaryText) + GetStringResource(kToleranceNoteText);
        break;
    default:
        message +=
            GetStringResource(kHighlyRecommendedText) + GetStringResource(kToleranceNoteText);
        break;
    }
    return message;
}
