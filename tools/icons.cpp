// The window's icon written out for the desktop's icon theme, one PNG for
// each size it is drawn at, so the menu shows what the title bar shows.
//   draw_icons <folder>    writes <folder>/<size>x<size>/apps/brawlhaven.png
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

#include "qt/style.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: draw_icons <folder>\n", stderr);
        return 2;
    }
    // Drawn offscreen: the build needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QIcon icon = qtfront::gameIcon();
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty()) {
        std::fputs("draw_icons: the game's icon has no sizes\n", stderr);
        return 1;
    }
    for (const QSize& size : sizes) {
        const QString side = QString::number(size.width());
        const QString folder = root + '/' + side + 'x' + side + "/apps";
        const QString file = folder + "/brawlhaven.png";
        if (!QDir().mkpath(folder) || !icon.pixmap(size).save(file, "PNG")) {
            std::fprintf(stderr, "draw_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
