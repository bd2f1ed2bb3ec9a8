#pragma once

// The Dastel professional series (display types 8 to 16 and 18).

#include "display/models/lcd_vindel_series.h"

class CDDCMonitor_LCDDastelSeries : public CDDCMonitor_LCDVindelSeries
{
    Q_OBJECT

public:
    CDDCMonitor_LCDDastelSeries();
    ~CDDCMonitor_LCDDastelSeries() override;
};
