#pragma once

// The numbers of a calibration target that a damaged target file can make
// anything at all (NaN, an infinity), each with a setter, for tests that
// prove such a target is refused (needs lumenvale_colour).

#include "colour/target_value.h"

namespace targetnumbers {

enum Number {
    Luminance,
    Gamma,
    DicomFactor,
    WhiteX,
    WhiteY,
    RedLuminance,
    GreenX,
    BlueY,
    CurvePointX, // the second point of the custom curve
    CurvePointY,
};

inline void set(CTargetValue &t, Number number, double value)
{
    switch (number) {
    case Luminance:
        t.luminance = value;
        break;
    case Gamma:
        t.gamma = value;
        break;
    case DicomFactor:
        t.dicomScaleFactor = value;
        break;
    case WhiteX:
        t.whitePoint = CColorTemperature(_CIExy {value, t.whitePoint.y()});
        break;
    case WhiteY:
        t.whitePoint = CColorTemperature(_CIExy {t.whitePoint.x(), value});
        break;
    case RedLuminance:
        t.customRed.Y = value;
        break;
    case GreenX:
        t.customGreen.x = value;
        break;
    case BlueY:
        t.customBlue.y = value;
        break;
    case CurvePointX:
        t.customCurve.SetXY(1, value, t.customCurve.GetY(1));
        break;
    case CurvePointY:
        t.customCurve.SetXY(1, t.customCurve.GetX(1), value);
        break;
    }
}

} // namespace targetnumbers
