#pragma once

// The second generation of the Vindel series with automatic luminance
// (display type 6).

#include "display/models/lcd_vindel_series.h"

class CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen : public CDDCMonitor_LCDVindelSeries
{
    Q_OBJECT

public:
    CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen();
    ~CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen() override;
};
