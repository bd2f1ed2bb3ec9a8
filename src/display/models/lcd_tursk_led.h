#pragma once

// The Tursk LED monitors (display type 3).

#include "display/ddc_monitor.h"

class CDDCMonitor_LCDTursk_LED : public CDDCMonitor
{
    Q_OBJECT

public:
    CDDCMonitor_LCDTursk_LED();
    ~CDDCMonitor_LCDTursk_LED() override;
};
