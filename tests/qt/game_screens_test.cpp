// The screens of a new game as the player sees them, drawn from the shipped data.
#include <QApplication>
#include <QImage>


#include "qt/window.h"
#include "qt_support.h"
#include "support/harness.h"

namespace {

using testing_support::TestGame;

const QSize kSize(1280, 960);

// The fixture is itself the TestGame, so folder, dialogs, files, game and run below are its own
// members.
struct NewGameScreens : ::testing::Test, TestGame {
    void SetUp() override {
        ensureApplication();
        folder.fillFrom(testing_support::shippedData());
        // The box asking for a name is answered in advance, before the route to the title screen
        // opens it.
        dialogs.expectInput("Ann", "Enter your name.");
        // The && stops at the first step that fails, and the assertion then ends the test before
        // any screen is drawn.
        ASSERT_TRUE(toTitleScreen(game) && toPromotionChoice(game));
        ASSERT_EQ(game.desktop.top(), &game.promotionChoice);
    }
    QImage render() { return qtfront::render(game, kSize).convertToFormat(QImage::Format_RGB32); }
};

TEST_F(NewGameScreens, PromotionChoiceShowsBothLogosAndTheHoveredPromotion) {
    auto& choice = game.promotionChoice;
    // Hovering over the second logo is what fills the promotion's name and description, so the
    // name is checked for text before it is checked for ink.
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
    EXPECT_FALSE(r.row(1).name.caption.empty());
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&r.heading, &r.row(1).name, &r.row(1).pop,
                                                                          &r.row(10).name, &r.nextPage, &r.back})
        expectDrawn(img, *c);
}

// A starting balance left empty is read as 0 by every rule, and drawn so.
TEST_F(NewGameScreens, AnEmptyStartingBalanceIsDrawnAsNought) {
    std::string info = files.read("wwfinfo.txt").value();
    // The match is ten characters, newline, eight digits, newline; replacing them with two
    // newlines empties that one line and keeps the lines around it.
    const auto at = info.find("\n10000000\n");
    ASSERT_NE(at, std::string::npos);
    folder.write("wwfinfo.txt", info.replace(at, 10, "\n\n"));
    run([&] { game.promotionChoice.firstLogo.click(); });
    ASSERT_EQ(game.desktop.top(), &game.main);
    EXPECT_EQ(game.main.balance.caption, "");
    // inkRows gives -1 as its first row when no ink falls inside the control, so an empty caption
    // must still draw something.
    EXPECT_NE(inkRows(render(), game.main.balance).first, -1) << "the balance is drawn blank";
}

}  // namespace
