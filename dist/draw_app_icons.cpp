// Draws the program's icon for the desktop's icon theme at build time:
// draw_app_icons FOLDER SIZE... writes FOLDER/SIZE.png for each size, drawn
// as the window icon is, so no picture of it is kept twice.

#include "app_icon.h"

#include <QImageWriter>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return 2;
        }
        const QString path = folder + QStringLiteral("/%1.png").arg(size);
        QImageWriter writer(path);
        if (!writer.write(appIcon(size))) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                         qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
