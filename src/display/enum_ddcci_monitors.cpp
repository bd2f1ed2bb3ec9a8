#include "display/enum_ddcci_monitors.h"

CEnumDDCCI_Monitors::CEnumDDCCI_Monitors() = default;

CEnumDDCCI_Monitors::~CEnumDDCCI_Monitors() = default;

int CEnumDDCCI_Monitors::Enumerate(bool, bool)
{
    m_monitors.clear();
    return 0;
}

int CEnumDDCCI_Monitors::GetDisplayInfoByEnum(int i, ddcci_monitor_info *info)
{
    if (i < 0 || i >= m_monitors.size())
        return -1;
    *info = m_monitors.at(i);
    return 0;
}

int CEnumDDCCI_Monitors::GetNumEnumerated()
{
    return int(m_monitors.size());
}
