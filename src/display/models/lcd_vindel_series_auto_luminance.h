#pragma once

// The Vindel series with automatic luminance (display type 5).

#include "display/models/lcd_vindel_series.h"

class CDDCMonitor_LCDVindelSeriesAutoLuminance : public CDDCMonitor_LCDVindelSeries
{
    Q_OBJECT

public:
    CDDCMonitor_LCDVindelSeriesAutoLuminance();
    ~CDDCMonitor_LCDVindelSeriesAutoLuminance() override;
};
