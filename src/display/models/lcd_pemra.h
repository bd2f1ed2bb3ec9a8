#pragma once

// The Pemra monitors (display type 2).

#include "display/ddc_monitor.h"

class CDDCMonitor_LCDPemra : public CDDCMonitor
{
    Q_OBJECT

public:
    CDDCMonitor_LCDPemra();
    ~CDDCMonitor_LCDPemra() override;
};
