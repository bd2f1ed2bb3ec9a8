#include "display/models/lcd_vindel_series_auto_luminance_2nd_gen.h"

CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen()
{
    m_saveSettingsDelay = 2000;
    m_saveGammaDelay = 3000;
    m_refreshGammaDelay = 1500;
    m_gainDelay = 500;
    m_presetDelay = 2000;
    m_gammaModeDelay = 2000;
    m_colorResetDelay = 2000;
}

CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen::~CDDCMonitor_LCDVindelSeriesAutoLuminance2ndGen() =
    default;
