/*
 * Declares a calculator without data members: each call gets its whole input as arguments and
 * hands results back by return value or through references and pointers owned by the caller. The
 * difference functions compare two LabColor values, which XYZ2LabReference makes from XYZ. A list
 * of delta_e_point links the two int functions for colour differences: CalculateAllDeltaEResults
 * takes it by reference as its output, CalculateAvgMaxValues as its input.
 */
#pragma once

// Accuracy figures of a finished calibration: Lab and colour differences, the
// white point's error, grey-scale colour tracking and DICOM conformance.

#include "colour/colour_values.h"

#include <QList>

class CColorValue;
class CTargetValue;

struct LabColor
{
    double L = 0.0;
    double a = 0.0;
    double b = 0.0;
};

struct delta_e_point
{
    double Y = 0.0;
    double deltaEab = 0.0;
    double deltaE94 = 0.0;
    double deltaE2000 = 0.0;
};

struct delta_e_max_avg_results
{
    double maxDeltaEab = 0.0;
    double maxDeltaE94 = 0.0;
    double maxDeltaE2000 = 0.0;
    double avgDeltaEab = 0.0;
    double avgDeltaE94 = 0.0;
    double avgDeltaE2000 = 0.0;
};

class CColorCalcUtils
{
public:
    // Grey series longer than this are refused by the DICOM figures.
    static constexpr int kMaxDicomIntervals = 255;

    CColorCalcUtils() = default;
    virtual ~CColorCalcUtils() = default;

    // Lab is relative to a white, so both colours of a difference need the same referenceWhite to
    // be comparable.
    LabColor XYZ2LabReference(CCIEXYZ colour, CCIEXYZ referenceWhite) const;
    double CalculateLabDeltaEab(LabColor a, LabColor b) const;
    // The CIE94 formula weights by the reference's chroma, so the two arguments are not
    // interchangeable.
    double CalculateLabDeltaE94(LabColor reference, LabColor sample) const;
    double CalculateLabDeltaE2000(LabColor reference, LabColor sample) const;

    [[nodiscard]] int CalculateWhitePointDeltaE(const CColorValue *measurements,
                                                CTargetValue *target, double *deltaE) const;
    [[nodiscard]] int CalculateAllDeltaEResults(const CColorValue *measurements,
                                                CTargetValue *target, QList<delta_e_point> &results,
                                                double minimumLuminance) const;
    // The list is passed by value: QList shares its data until written, so the copy is cheap and
    // the caller's list cannot change.
    [[nodiscard]] int CalculateAvgMaxValues(QList<delta_e_point> points,
                                            delta_e_max_avg_results &results) const;
    // Arrays hold one entry per interval of the corrected grey series.
    [[nodiscard]] int CalculateDICOMResults(const CColorValue *measurements, double *jndsPerDdl,
                                            int *intervalCount, double *mean,
                                            double *standardDeviation, double *intercept,
                                            double *slope) const;
    // The pointers carry no length, so the caller must size the arrays before the call.
    [[nodiscard]] int CalculateDICOMContrastResponse(
        const CColorValue *measurements, double *jndPositions, double *measuredContrast,
        double *deviationPercent, double *expectedJndPositions, double *expectedContrast,
        int *intervalCount, double *largestDeviation, double *largestDeviationJnd) const;

    static double degrees2radians(double degrees);
    static double radians2degrees(double radians);
    // Lab companding.
    static double f(double t);

    static void adjoint(const double *m, double *out);
    static void vect_mult(const double *m, const double *v, double *out);
    static double det(const double *m);
    // Unlike the other matrix helpers this one returns a bool, which must be checked before out is
    // used.
    static bool inverse(const double *m, double *out);
    static void matrix_multiply(const double *a, const double *b, double *out);
};
