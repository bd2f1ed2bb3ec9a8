#pragma once

// The calibration engine for a target whose gamut is the sRGB preset: the
// monitor goes into its own sRGB mode, the white point is adjusted only where
// the monitor allows colour adjustment in that mode (otherwise at most the
// luminance, with brightness), and no correction table is written.

#include "measure/calibration/calibrate_thread.h"

class CalibrateThread_sRGB_Preset : public CalibrateThread
{
    Q_OBJECT

public:
    explicit CalibrateThread_sRGB_Preset(QObject *parent = nullptr);
    ~CalibrateThread_sRGB_Preset() override;

    int SetupMonitorForCalibration() override;
    int calibrate() override;
    // The luminance by brightness alone, for a monitor that cannot adjust
    // colour in sRGB mode: 0, -1005, -1012, or a monitor or sensor error.
    virtual int AdjustsRGBModeLuminanceOnly();
};
