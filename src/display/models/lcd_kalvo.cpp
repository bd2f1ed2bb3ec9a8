#include "display/models/lcd_kalvo.h"

CDDCMonitor_LCDKalvo::CDDCMonitor_LCDKalvo()
{
    m_saveSettingsDelay = 1000;
    m_saveGammaDelay = 1000;
    m_refreshGammaDelay = 1000;
    m_gainDelay = 1000;
    m_presetDelay = 1000;
    m_gammaModeDelay = 1000;
    m_colorResetDelay = 1000;
}

CDDCMonitor_LCDKalvo::~CDDCMonitor_LCDKalvo() = default;
