#pragma once

// The opt-in pictures of the tests: with LUMENVALE_GRAPH_PNG_DIR naming a
// folder, a test keeps pictures of what it looked at for people to see.

#include <QDir>
#include <QString>
#include <QTest>
#include <QWidget>

namespace picturefolder {

inline QString folder()
{
    return qEnvironmentVariable("LUMENVALE_GRAPH_PNG_DIR");
}

// Keeps "<name>.png" of the widget as it is shown now; nothing without the
// folder.
inline void save(QWidget &widget, const QString &name)
{
    const QString path = folder();
    if (path.isEmpty())
        return;
    QVERIFY(QDir().mkpath(path));
    QVERIFY2(widget.grab().save(QDir(path).filePath(name + QStringLiteral(".png"))),
             qPrintable(name));
}

} // namespace picturefolder
