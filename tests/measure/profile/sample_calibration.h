#pragma once

// A calibration of an sRGB-like display for the profile tests: sRGB primaries
// and D65 white at a given luminance, gamma 2.2 responses, video-card ramps
// of gamma 0.9, 0.95 and 1.0, calibrated on 2025-03-14 at 15:09:26.

#include "colour/adjust_value.h"
#include "colour/target_value.h"
#include "display/monitor_records.h"

namespace sample {

constexpr double kLuminance = 120.0;

inline CCIEXYZ scaled(double x, double y, double z, double luminance = kLuminance)
{
    return CCIEXYZ(x * luminance, y * luminance, z * luminance);
}

inline CAdjustValue result(double luminance = kLuminance)
{
    CAdjustValue result;
    CColorValue &m = result.colorValue;
    m.correctedRed = scaled(0.4124, 0.2126, 0.0193, luminance);
    m.correctedGreen = scaled(0.3576, 0.7152, 0.1192, luminance);
    m.correctedBlue = scaled(0.1805, 0.0722, 0.9505, luminance);
    m.correctedWhite = scaled(0.9505, 1.0, 1.089, luminance);
    for (int c = 0; c < 3; ++c) {
        CSpline &response = m.curves[CColorValue::kCurveCorrected + c];
        (void)response.InitSpline(SplineCatmullRom, 256, 0.0, 1.0);
        response.SetSplineGamma(2.2);
        CSpline &ramp = m.curves[CColorValue::kCurveVideoCard + c];
        (void)ramp.InitSpline(SplineCatmullRom, 256, 0.0, 1.0);
        ramp.SetSplineGamma(0.9 + 0.05 * c);
    }
    result.calibrationDateTime = QDateTime(QDate(2025, 3, 14), QTime(15, 9, 26));
    result.profileDescription = QStringLiteral("KV-2760 27A00123 2025-03-14 15-09 D65 2.20");
    result.profileName = QStringLiteral("KV-2760 27A00123.icc");
    return result;
}

// D65, gamma 2.2.
inline CTargetValue target()
{
    CTargetValue target;
    (void)target.CreateDefault();
    return target;
}

// A KV-2760 whose vendor/product code is 0x12345678.
inline _MonitorData monitor(const QRect &desktop = QRect(0, 0, 2560, 1440))
{
    _MonitorData monitor;
    monitor.modelName = QStringLiteral("KV-2760");
    monitor.serialNumber = QStringLiteral("27A00123");
    monitor.vendorProductCode = 0x12345678;
    monitor.desktopRect = desktop;
    return monitor;
}

} // namespace sample
