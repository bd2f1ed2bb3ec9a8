#include "display/models/lcd_pemra.h"

CDDCMonitor_LCDPemra::CDDCMonitor_LCDPemra()
{
    m_saveSettingsDelay = 1000;
    m_saveGammaDelay = 1000;
    m_refreshGammaDelay = 1000;
    m_gainDelay = 1000;
    m_presetDelay = 1000;
    m_gammaModeDelay = 1000;
    m_colorResetDelay = 1000;
}

CDDCMonitor_LCDPemra::~CDDCMonitor_LCDPemra() = default;
