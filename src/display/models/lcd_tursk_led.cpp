#include "display/models/lcd_tursk_led.h"

CDDCMonitor_LCDTursk_LED::CDDCMonitor_LCDTursk_LED()
{
    m_saveSettingsDelay = 3000;
    m_saveGammaDelay = 2000;
    m_refreshGammaDelay = 2000;
    m_gainDelay = 1000;
    m_presetDelay = 1000;
    m_gammaModeDelay = 1000;
    m_colorResetDelay = 1000;
}

CDDCMonitor_LCDTursk_LED::~CDDCMonitor_LCDTursk_LED() = default;
