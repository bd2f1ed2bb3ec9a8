#include "display/models/lcd_dastel_series.h"

CDDCMonitor_LCDDastelSeries::CDDCMonitor_LCDDastelSeries()
{
    m_saveSettingsDelay = 2000;
    m_saveGammaDelay = 3000;
    m_refreshGammaDelay = 3000;
    m_gainDelay = 500;
    m_presetDelay = 2000;
    m_gammaModeDelay = 2000;
    m_colorResetDelay = 2000;
}

CDDCMonitor_LCDDastelSeries::~CDDCMonitor_LCDDastelSeries() = default;
