// The screens of a new game as the player sees them, drawn from the shipped data.
#include <QApplication>
#include <QImage>
#include <QSet>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

#include "qt/window.h"
#include "qt_support.h"
#include "support/harness.h"

namespace {

using testing_support::TestGame;

const QSize kSize(1280, 960);

QRect scaled(const ui::Rect& r) {
    const double s = std::min(kSize.width() / 1024.0, kSize.height() / 768.0);
    const double ox = (kSize.width() - 1024 * s) / 2, oy = (kSize.height() - 768 * s) / 2;
    return QRect(int(std::lround(ox + r.x * s)), int(std::lround(oy + r.y * s)), int(std::lround(r.w * s)),
                 int(std::lround(r.h * s)));
}

int coloursIn(const QImage& img, const ui::Control& c) {
    QSet<QRgb> colours;
    const QRect r = scaled(c.rect).intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2) colours.insert(img.pixel(x, y));
    return colours.size();
}

// Text drawn inside a control shows as more than its one fill colour.
void expectDrawn(const QImage& img, const ui::Control& c, int atLeast = 2) {
    EXPECT_GE(coloursIn(img, c), atLeast) << c.screen().name() << "." << c.name() << " looks empty";
}

struct NewGameScreens : ::testing::Test, TestGame {
    void SetUp() override {
        ensureApplication();
        folder.fillFrom(testing_support::shippedData());
        game.start();
        run([&] { game.startup.disclaimerTimer.fire(); });
        run([&] { game.startup.creditsTimer.fire(); });
        dialogs.expectInput("Ann", "Enter your name.");
        run([&] { game.world.startNewGame.click(); });
        ASSERT_EQ(game.desktop.top(), &game.promotionChoice);
    }
    QImage render() { return qtfront::render(game, kSize).convertToFormat(QImage::Format_RGB32); }
};

TEST_F(NewGameScreens, PromotionChoiceShowsBothLogosAndTheHoveredPromotion) {
    auto& choice = game.promotionChoice;
    run([&] { choice.secondLogo.mouseMove(10, 10); });
    const QImage img = render();
    expectDrawn(img, choice.heading);
    expectDrawn(img, choice.firstLogo, 40);
    expectDrawn(img, choice.secondLogo, 40);
    EXPECT_FALSE(choice.promotionName.caption.empty());
    expectDrawn(img, choice.promotionName);
    expectDrawn(img, choice.promotionDescription);
}

TEST_F(NewGameScreens, MainScreenAndRosterShowTheNewGame) {
    run([&] { game.promotionChoice.firstLogo.click(); });
    ASSERT_EQ(game.desktop.top(), &game.main);
    QImage img = render();
    auto& m = game.main;
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&m.fulldate, &m.balance, &m.nextDay,
                                                                          &m.openRoster, &m.exitGame})
        expectDrawn(img, *c);
    expectDrawn(img, m.logo, 40);

    run([&] { m.openRoster.click(); });
    ASSERT_EQ(game.desktop.top(), &game.roster);
    img = render();
    auto& r = game.roster;
    EXPECT_FALSE(r.wrestler1.caption.empty());
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&r.heading, &r.wrestler1, &r.pop1,
                                                                          &r.wrestler10, &r.nextPage, &r.back})
        expectDrawn(img, *c);
}

}  // namespace
