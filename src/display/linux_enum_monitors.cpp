#include "display/linux_enum_monitors.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

LinuxEnumMonitors::LinuxEnumMonitors(bool flag)
{
    (void)Enumerate(flag);
}

LinuxEnumMonitors::~LinuxEnumMonitors() = default;

int LinuxEnumMonitors::Enumerate(bool)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app) {
        m_screens.clear();
        return 0;
    }
    // QScreen belongs to the GUI thread.
    if (QThread::currentThread() != app->thread())
        return int(m_screens.size());

    m_screens.clear();
    // Qt's screens are all on the X screen the display name selects (one X
    // screen spread over several outputs). The screen number of the record
    // goes to the video-card code, which asks that X screen for its ramps.
    const int xScreen = XScreenOfDisplayName(qgetenv("DISPLAY"));
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen *screen = screens.at(i);
        monitor_info info;
        info.screenNumber = i;
        // Where Qt scales (high-density screens with scaling left on), the
        // top-left corner stays in device pixels and only the size shrinks.
        const QRect logical = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        info.geometry =
            QRect(logical.topLeft(),
                  QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
        info.primary = screen == primary;
        info.xScreen = xScreen;
        m_screens.append(info);
    }
    return int(m_screens.size());
}

int LinuxEnumMonitors::GetDisplayInfoByEnum(int i, monitor_info *info)
{
    if (m_screens.isEmpty() || i > m_screens.size())
        return -1;
    if (i < 0 || i == m_screens.size()) {
        *info = monitor_info();
        return 0;
    }
    *info = m_screens.at(i);
    return 0;
}

int LinuxEnumMonitors::GetNumEnumerated()
{
    return int(m_screens.size());
}

void UseDevicePixelsForDesktopGeometry()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

int XScreenOfDisplayName(const QByteArray &displayName)
{
    // The screen follows the last colon (IPv6 hosts hold colons of their own)
    // after the display number and a dot.
    const qsizetype colon = displayName.lastIndexOf(':');
    if (colon < 0)
        return 0;
    const QByteArray rest = displayName.mid(colon + 1);
    const qsizetype dot = rest.indexOf('.');
    if (dot < 0)
        return 0;
    bool ok = false;
    const int screen = rest.mid(dot + 1).toInt(&ok);
    return ok && screen >= 0 ? screen : 0;
}
