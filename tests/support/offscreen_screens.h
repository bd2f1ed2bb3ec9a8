#pragma once

// Qt's offscreen platform with several screens, for tests that build their
// own main(): the screens' desktop rectangles go into a configuration file,
// and QT_QPA_PLATFORM points the platform at it. Call before the application
// object is made; the file must outlive it.

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QString>

// Writes `folder`/screens.json (screens named OUT-0, OUT-1, ..., no window
// frame margins) and selects it; false when the file cannot be written.
inline bool useOffscreenScreens(const QList<QRect> &screens, const QString &folder)
{
    QJsonArray list;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QRect r = screens[i];
        list.append(QJsonObject {{"name", QStringLiteral("OUT-%1").arg(i)},
                                 {"x", r.x()},
                                 {"y", r.y()},
                                 {"width", r.width()},
                                 {"height", r.height()}});
    }
    const QString path = folder + QStringLiteral("/screens.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(QJsonObject {{"windowFrameMargins", false}, {"screens", list}})
                          .toJson())
            < 0)
        return false;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    return true;
}
