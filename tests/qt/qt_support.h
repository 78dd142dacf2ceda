#pragma once
// Shared by the front-end tests: the one application, the window as the tests
// drive it, and reading what a control looks like in a drawn window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "game/game.h"
#include "qt/style.h"
#include "qt/window.h"
#include "ui/screen.h"

// One application for every test of the front end, with the game's look.
inline void ensureApplication() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    qtfront::applyLook();
}

// The title screen, past the disclaimer and the credits; false once the
// program has ended.
inline bool toTitleScreen(game::Game& game) {
    game.start();
    return game.dispatch([&] { game.startup.disclaimerTimer.fire(); }) &&
           game.dispatch([&] { game.startup.creditsTimer.fire(); });
}

// "Start New Game" on the title screen, to the promotion choice; the player's
// name is what the game's dialogs answer.
inline bool toPromotionChoice(game::Game& game) {
    return game.dispatch([&] { game.world.startNewGame.click(); });
}

// A new game of the first promotion started from the title screen, on its main screen.
inline bool startNewGame(game::Game& game) {
    return toPromotionChoice(game) && game.dispatch([&] { game.promotionChoice.firstLogo.click(); });
}

// The game's window, where a handler that fails fails the one test instead
// of aborting every test of the binary.
class TestWindow : public qtfront::Window {
public:
    explicit TestWindow(game::Game& game) : qtfront::Window(game) {
        onError = [](const std::string& what) { ADD_FAILURE() << "a handler failed: " << what; };
    }
};

inline double scaleOf(QSize window) {
    return std::min(window.width() / double(ui::kLayoutWidth), window.height() / double(ui::kLayoutHeight));
}

// The layout rectangle as the player's window shows it: scaled uniformly, centred.
inline QRect scaled(const ui::Rect& r, QSize window) {
    const double s = scaleOf(window);
    const double ox = (window.width() - ui::kLayoutWidth * s) / 2, oy = (window.height() - ui::kLayoutHeight * s) / 2;
    return QRect(int(std::lround(ox + r.x * s)), int(std::lround(oy + r.y * s)), int(std::lround(r.w * s)),
                 int(std::lround(r.h * s)));
}

// The window as the player sees it at a size; kept for a look as <name>.png
// when BRAWLHAVEN_SHOTS names a folder.
inline QImage drawnWindow(game::Game& game, QSize size, const char* name) {
    QImage img = qtfront::render(game, size).convertToFormat(QImage::Format_RGB32);
    if (const char* dir = std::getenv("BRAWLHAVEN_SHOTS")) img.save(QString(dir) + "/" + name + ".png");
    return img;
}

// The distinct colours inside a control's place in a drawn window, `inset`
// pixels clear of its edges.
inline int coloursIn(const QImage& img, const ui::Control& c, int inset = 0) {
    QSet<QRgb> colours;
    const QRect r = scaled(c.rect, img.size()).adjusted(inset, inset, -inset, -inset).intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) colours.insert(img.pixel(x, y));
    return int(colours.size());
}

// Text or a picture drawn inside a control shows as more than its one fill colour.
inline void expectDrawn(const QImage& img, const ui::Control& c, int atLeast = 2) {
    EXPECT_GE(coloursIn(img, c), atLeast) << c.screen().name() << "." << c.name() << " looks empty";
}

// The first and last rows of a control's place in a drawn window, `inset`
// pixels clear of its edges, that hold anything but its back colour: where
// its text stands. {-1, -1} when nothing is drawn there.
inline std::pair<int, int> inkRows(const QImage& img, const ui::Control& c, int inset = 3) {
    const QColor back = qtfront::toQColor(c.transparent ? c.screen().background : c.backColour);
    const QRect r = scaled(c.rect, img.size()).adjusted(inset, inset, -inset, -inset).intersected(img.rect());
    int first = -1, last = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) != back) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}
