#pragma once

// The calibration engine for the professional series (display types 8 to 16
// and 18): the monitor computes its calibration itself from the target the
// engine programs into it (primaries, white point, luminance, black level,
// tone curve); the engine then moves the white point, luminance and black
// values until the sensor agrees, and keeps the monitor's final values in the
// result. It also runs the update of the monitor's own native data (the
// internal recalibration, operation 5).

#include "measure/calibration/calibrate_thread.h"

class CalibrateThread_DastelSeries : public CalibrateThread
{
    Q_OBJECT

public:
    explicit CalibrateThread_DastelSeries(QObject *parent = nullptr);
    ~CalibrateThread_DastelSeries() override;

    int SetupMonitorForCalibration() override;
    int ResetAdjustmentCounters() override;
    // White point, luminance and black level: 0, -1005, -1011, -1023 or a
    // sensor error.
    int AdjustDisplayWhitePoint() override;
    int calibrate() override;
    // Operation 5: the monitor's native data measured and written into it.
    // Every failure is reported through handleError, and the monitor's modes
    // are restored after any failure from the stabilisation on. 0 after a
    // success (or when the display is not of this series), else the code
    // reported first, -1005 when cancelled.
    int internal_recalibrate(bool reportProgress) override;

    using CalibrateThread::AdjustLuminanceToTarget;
    // One step of the white-point loop towards target; the tolerance is
    // always 0.0005. 1 go on, 0 done, -1011, or a sensor or monitor error.
    virtual int AdjustWhitePointxy(_CIExy target, double tolerance);
    // One step of the luminance loop through the luminance control (VCP
    // 0x2B3). 1 go on, 0 done, -1 for a target of 0 or below, -1005, -1012,
    // -1023, or a sensor error.
    virtual int AdjustLuminanceToTarget(double target, double tolerance);
    // The luminance (cd/m2) at which the backlight stands at its limit, or
    // -1 while it is below it.
    virtual int GetLimitingLuminanceIfLimitied();
    // One trial step of the black control (VCP 0x1054) from start towards a
    // black luminance: 0 or an error.
    int tweakBlackLevel(unsigned int start, double black);

protected:
    // Last values written to VCP 0x1052 and 0x1053 (white x, y times 1000).
    int m_whiteX = 0;
    int m_whiteY = 0;
    // White-point loop state, per co-ordinate.
    int m_xUnchangedCount = 0;
    int m_yUnchangedCount = 0;
    int m_xErrorSign = 0;
    int m_yErrorSign = 0;
    int m_xReversalCount = 0;
    int m_yReversalCount = 0;
    int m_xHighClampCount = 0;
    int m_xLowClampCount = 0;
    int m_yHighClampCount = 0;
    int m_yLowClampCount = 0;
    // The smallest luminance control value the luminance loop uses (0x106F).
    int m_lowerLuminanceLimit = 0;
    // Seconds to wait before the first white-point pass (0 to 120).
    int m_warmUpWait = 0;

private:
    // The black level for a target contrast ratio: the model's own way with
    // or without its internal luminance sensor.
    int adjustBlackLevel(double contrastRatio);
    // The loop of AdjustWhitePointxy until it is done: 0, -1005 or -1011.
    int runWhitePointLoop(_CIExy target);
    // The final read of the monitor's values and the target's six-axis
    // offsets; 0 or the batch's error.
    int storeMonitorValues();
};
