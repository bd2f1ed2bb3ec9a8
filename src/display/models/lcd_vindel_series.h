#pragma once

// The Vindel series (display type 4), the base of its auto-luminance
// generations and of the Dastel series.

#include "display/ddc_monitor.h"

class CDDCMonitor_LCDVindelSeries : public CDDCMonitor
{
    Q_OBJECT

public:
    CDDCMonitor_LCDVindelSeries();
    ~CDDCMonitor_LCDVindelSeries() override;
};
