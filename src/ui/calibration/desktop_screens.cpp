/*
 * Lists each screen's full geometry, desktop panels included, in the order Qt reports.
 */
#include "ui/calibration/desktop_screens.h"

#include <QGuiApplication>
#include <QScreen>

QList<QRect> qtDesktopScreens()
{
    QList<QRect> rects;
    for (const QScreen *screen : QGuiApplication::screens())
        rects.append(screen->geometry());
    return rects;
}
