#pragma once

// The Kalvo monitors (display type 1).

#include "display/ddc_monitor.h"

class CDDCMonitor_LCDKalvo : public CDDCMonitor
{
    Q_OBJECT

public:
    CDDCMonitor_LCDKalvo();
    ~CDDCMonitor_LCDKalvo() override;
};
