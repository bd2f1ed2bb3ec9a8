#pragma once

// The Dravik Gelvar series (display type 17).

#include "display/ddc_monitor.h"

class CDDCMonitor_LCDDravikGelvarSeries : public CDDCMonitor
{
    Q_OBJECT

public:
    CDDCMonitor_LCDDravikGelvarSeries();
    ~CDDCMonitor_LCDDravikGelvarSeries() override;
};
