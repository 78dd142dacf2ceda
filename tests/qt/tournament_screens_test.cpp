// One-night tournaments played in the window on the shipped data, with the
// game's own dice: a TV night's tournament and the June King Of The Ring,
// from the picks through the bracket, Space by Space, to the main screen and
// the next day.
#include <QImage>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/random_dice.h"
#include "qt/window.h"
#include "qt_support.h"
#include "roster/roster_screen.h"
#include "support/harness.h"
#include "support/play.h"

namespace {

const QSize kSize(1280, 960);

struct TournamentScreens : ::testing::Test,
                           testing_support::GameOn<platform::RandomDice, testing_support::PlayerDialogs> {
    TournamentScreens() : GameOn(38) {}

    void run(const std::function<void()>& f) { ASSERT_TRUE(game.dispatch(f)); }

    void SetUp() override {
        ensureApplication();
        folder.fillFrom(testing_support::shippedData());
        ASSERT_TRUE(toTitleScreen(game) && startNewGame(game));
        ASSERT_EQ(game.desktop.top(), &game.main);
    }

    QImage render(const char* name) { return drawnWindow(game, kSize, name); }

    // "Next Day" until the booking screen offers a TV night's format choice.
    void toTvNight() {
        for (int day = 0; day < 14; ++day) {
            run([&] { game.main.nextDay.click(); });
            if (game.desktop.top() == &game.booking && game.booking.chooseTournament.visible) return;
            play::backToMain(game);
        }
        FAIL() << "no TV night in two weeks";
    }

    // The first eight fit wrestlers of the roster, picked in order; the
    // eighth runs the night, whose crowd is then booked into the first venue
    // and whose highlights open the bracket.
    std::vector<std::string> pickEntrants() {
        std::vector<std::string> entrants;
        auto& r = game.roster;
        for (int page = 0; page < 20 && entrants.size() < 8; ++page) {
            for (int k = 1; k <= roster::kRows && entrants.size() < 8; ++k) {
                const std::string name = r.row(k).name.caption;
                if (name.empty() || r.row(k).name.backColour == roster::kInjuredRow) continue;
                if (std::find(entrants.begin(), entrants.end(), name) != entrants.end()) continue;
                run([&] { r.row(k).name.click(); });
                run([&] { game.profile.bookInMatch.click(); });
                entrants.push_back(name);
                if (entrants.size() < 8) {
                    EXPECT_EQ(game.desktop.top(), &r);
                }
            }
            if (entrants.size() < 8) run([&] { r.nextPage.click(); });
        }
        EXPECT_EQ(game.desktop.top(), &game.venue);
        run([&] { game.venue.row(1).venue.click(); });
        EXPECT_EQ(game.desktop.top(), &game.show);
        EXPECT_TRUE(game.show.viewTournamentHighlights.visible);
        run([&] { game.show.viewTournamentHighlights.click(); });
        EXPECT_EQ(game.desktop.top(), &game.bracket);
        return entrants;
    }

    // The bracket as drawn: the entrants shown, the winners hidden until
    // their cue; Space to the end of the night, then the next day.
    void playBracket(const std::vector<std::string>& entrants, const std::string& heading) {
        auto& b = game.bracket;
        EXPECT_EQ(b.heading.caption, heading);
        QImage img = render("bracket_open");
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{&b.heading, &b.commentary, &b.prompt})
            expectDrawn(img, *c);
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(b.entrant(k).name.caption, entrants[k - 1]);
            expectDrawn(img, b.entrant(k).name);
        }
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(coloursIn(img, b.revealed(k), 3), 1) << "winner " << k << " shows";

        int presses = 0;
        while (game.desktop.top() == &b && presses++ < 100) run([&] { b.keyDown(ui::Key::Space); });
        EXPECT_EQ(game.desktop.top(), &game.main);
        EXPECT_EQ(game.main.booking, "n");
        EXPECT_TRUE(game.roster.back.visible);
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(b.revealed(k).foreColour, ui::colour::white) << k;

        const std::string today = game.main.fulldate.caption;
        run([&] { game.main.nextDay.click(); });
        EXPECT_NE(game.main.fulldate.caption, today);
        EXPECT_FALSE(game.ended());
    }
};

TEST_F(TournamentScreens, ATvNightTournamentForABeltFromThePicksToTheNextDay) {
    toTvNight();
    run([&] { game.booking.chooseTournament.click(); });
    auto& combo = game.booking.tournamentTitleCombo;
    ASSERT_EQ(combo.items.size(), 6u);
    expectDrawn(render("tournament_title"), combo);
    const std::string title = combo.items[1];
    run([&] { combo.pick(1); });
    ASSERT_EQ(game.desktop.top(), &game.roster);
    const auto entrants = pickEntrants();
    EXPECT_EQ(game.champions.holder(2).caption, game.bracket.winner);
    playBracket(entrants, title + " Tournament");
}

TEST_F(TournamentScreens, TheJuneKingOfTheRingFromThePicksToTheNextDay) {
    date("Saturday", "20", "June", "1999");
    const std::string worldChampion = game.champions.holder(1).caption;
    run([&] { game.main.nextDay.click(); });
    ASSERT_EQ(game.desktop.top(), &game.roster);
    EXPECT_EQ(dialogs.texts.back(),
              "Choose the 8 wrestlers to be involved in the King Of The Ring tournament, in the order that they "
              "will fill the brackets.");
    const auto entrants = pickEntrants();
    EXPECT_EQ(game.champions.holder(1).caption, worldChampion);
    EXPECT_NE(game.news.newslist.end(), std::find_if(game.news.newslist.begin(), game.news.newslist.end(),
                                                     [](const std::string& n) {
                                                         return n.find(" drew a buy rate of ") != std::string::npos;
                                                     }));
    playBracket(entrants, "King Of The Ring Tournament");
}

}  // namespace
