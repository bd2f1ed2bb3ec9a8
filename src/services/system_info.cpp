/*
 * Formats the machine's uname() fields into one line of text, and gives fixed answers for the
 * screen saver.
 */
#include "services/system_info.h"

#include <sys/utsname.h>

bool GetOSVersionName(QString &out)
{
    utsname name {};
    if (uname(&name) != 0) {
        out.clear();
        return false;
    }
    // One arg() call fills all three places at once, so a "%2" inside a host name stays plain
    // text.
    out = QStringLiteral("Sysname=%1 nodename=%2 release=%3")
              .arg(QString::fromLocal8Bit(name.sysname), QString::fromLocal8Bit(name.nodename),
                   QString::fromLocal8Bit(name.release));
    return true;
}

int IsScreenSaverEnabled()
{
    return 0;
}

int EnableScreenSaver(int enable)
{
    Q_UNUSED(enable);
    return 0;
}
