#pragma once

// How far a validated display has drifted from its target, as the message
// the Validate command shows: one line per figure with a green, yellow or red
// mark, then the verdict.

#include <QString>

class CColorValue;
class CTargetValue;

struct ValidationFigures
{
    // The white point's CIE94 colour difference; only for a target with a
    // white point of its own.
    bool whitePoint = false;
    double whitePointDeltaE = 0.0;
    // The greys bright enough to count (5 cd/m2 and more): their largest and
    // average CIE94 colour difference.
    bool grey = false;
    double maximumGreyDeltaE = 0.0;
    double averageGreyDeltaE = 0.0;
    // A DICOM target: the largest contrast-response error in percent and the
    // JND index where it lies.
    bool dicom = false;
    double dicomError = 0.0;
    double dicomJnd = 0.0;
};

// The figures of one validation's measurements against the target.
ValidationFigures CalculateValidationFigures(const CColorValue &measurements, CTargetValue target);

// 0 green, 1 yellow, 2 red: below `yellowFrom` is green, below `redFrom`
// yellow, anything else (not a number included) red.
int ValidationLevel(double value, double yellowFrom, double redFrom);

// The message: the figures' lines, then whether recalibration is needed.
QString ValidationMessage(const ValidationFigures &figures);
