#include "display/models/lcd_dravik_gelvar_series.h"

CDDCMonitor_LCDDravikGelvarSeries::CDDCMonitor_LCDDravikGelvarSeries()
{
    m_saveSettingsDelay = 1000;
    m_saveGammaDelay = 1000;
    m_refreshGammaDelay = 1000;
    m_gainDelay = 1000;
    m_presetDelay = 1000;
    m_gammaModeDelay = 1000;
    m_colorResetDelay = 1000;
}

CDDCMonitor_LCDDravikGelvarSeries::~CDDCMonitor_LCDDravikGelvarSeries() = default;
