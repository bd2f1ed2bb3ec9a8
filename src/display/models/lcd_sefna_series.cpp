#include "display/models/lcd_sefna_series.h"

CDDCMonitor_LCDSefnaSeries::CDDCMonitor_LCDSefnaSeries()
{
    m_saveSettingsDelay = 2500;
    m_saveGammaDelay = 1000;
    m_refreshGammaDelay = 1000;
    m_gainDelay = 1000;
    m_presetDelay = 1000;
    m_gammaModeDelay = 1000;
    m_colorResetDelay = 1000;
}

CDDCMonitor_LCDSefnaSeries::~CDDCMonitor_LCDSefnaSeries() = default;
