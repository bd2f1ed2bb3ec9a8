#pragma once

// The Sefna series (display type 7).

#include "display/ddc_monitor.h"

class CDDCMonitor_LCDSefnaSeries : public CDDCMonitor
{
    Q_OBJECT

public:
    CDDCMonitor_LCDSefnaSeries();
    ~CDDCMonitor_LCDSefnaSeries() override;
};
