// The screenshot gallery: every state of the gallery table drawn offscreen at
// each size into a folder, with a contact sheet of them all.
//   gallery <folder> [name-filter]
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "gallery.h"
#include "qt_support.h"

namespace {

// Every state is drawn at both sizes, and the first size also goes into the contact sheet.
const QSize kSizes[] = {{1024, 768}, {1920, 1080}};

struct Shot {
    QString name;
    QImage image;
};

// One picture of all the shots at the first size, in a grid with their names.
QImage contactSheet(const std::vector<Shot>& shots) {
    // Each shot is stretched into a 320 by 240 cell, which keeps the 4:3 shape of 1024 by 768.
    constexpr int kColumns = 6, kThumbW = 320, kThumbH = 240, kLabel = 22, kGap = 8;
    // Rows round up: 13 shots give (13 + 5) / 6 = 3 rows, so the sheet is 6 * 328 + 8 = 1976 wide
    // and 3 * 270 + 8 = 818 high.
    const int rows = (int(shots.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * (kThumbW + kGap) + kGap, rows * (kThumbH + kLabel + kGap) + kGap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(48, 48, 48));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::white);
    for (int i = 0; i < int(shots.size()); ++i) {
        // Shot i sits in column i % 6 and row i / 6, with its name in the 22-pixel strip under the
        // thumbnail.
        const int x = kGap + (i % kColumns) * (kThumbW + kGap), y = kGap + (i / kColumns) * (kThumbH + kLabel + kGap);
        p.drawImage(QRect(x, y, kThumbW, kThumbH), shots[i].image);
        p.drawText(QRect(x, y + kThumbH, kThumbW, kLabel), Qt::AlignCenter, shots[i].name);
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: gallery <folder> [name-filter]\n", stderr);
        return 2;
    }
    ensureApplication();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // An empty filter matches every name, since find of an empty string returns 0.
    const std::string filter = argc > 2 ? argv[2] : "";
    QDir().mkpath(folder);
    std::vector<Shot> sheet;
    int failed = 0;
    for (const gallery::State& state : gallery::states()) {
        if (state.name.find(filter) == std::string::npos) continue;
        try {
            // Each state is reached once and then drawn at every size.
            auto g = gallery::reach(state);
            for (QSize size : kSizes) {
                const QImage img = gallery::draw(state, *g, size);
                const QString name = QString::fromStdString(state.name);
                // Each file is saved in the folder as <name>_<width>x<height>.png.
                img.save(QStringLiteral("%1/%2_%3x%4.png").arg(folder, name).arg(size.width()).arg(size.height()));
                if (size == kSizes[0]) sheet.push_back({name, img});
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "gallery: %s: %s\n", state.name.c_str(), e.what());
            ++failed;
        }
    }
    contactSheet(sheet).save(folder + QStringLiteral("/contact_sheet.png"));
    std::printf("gallery: %zu screens in %s\n", sheet.size(), argv[1]);
    // Returns 1 when any state failed, even though the contact sheet is still written.
    return failed ? 1 : 0;
}
