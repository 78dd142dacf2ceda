#pragma once
// A tournament night set up directly: the settings and audience model the
// night reads, eight entrants picked into the bracket, and the night run
// with its coins scripted.
#include <initializer_list>
#include <string>
#include <vector>

#include "events/tournament.h"
#include "shownight/night_fixture.h"
#include "support/roster_rows.h"

namespace tournament_test {

namespace s = shell::settings;

struct TournamentGame : night_test::NightGame {
    TournamentGame() {
        set(s::fullName, "Harbour Wrestling Federation");
        set(s::beltName(4), "Fourth Title");
        set(s::beltName(5), "Hardcore Title");
        game.world.interviewer1 = "Mick Tanner";
        game.world.interviewer2 = "Sal Drury";
        game.tv.opplowestrating = "300";
        game.tv.opphighestrating = "300";
        game.booking.tournamentTitleCombo.text = "Second Title";
        game.main.booking = "t";
    }

    static inline const std::vector<std::string> kNames = {"Ace", "Brute", "Cobra", "Duke",
                                                           "Eagle", "Fang", "Gator", "Hawk"};

    // Entrant k as his pick stores him, with a roster row of his own.
    void enter(int k, const std::string& name, const std::string& pop = "50", const std::string& ent = "50",
               const std::string& morale = "80") {
        testing_support::addWrestler(game, {.names = name, .pop = pop, .ent = ent, .injury = "0", .morale = morale});
        auto e = game.bracket.entrant(k);
        e.name.caption = name;
        e.pop = pop;
        e.ent = ent;
        game.night.cardList.push_back(name);
    }
    void enterAll() {
        for (int k = 1; k <= 8; ++k) enter(k, kNames[k - 1]);
    }

    // The night with its eight coins, in the rules' order: the four
    // quarter-finals, the interview, the two semi-finals, the final. On a
    // Monday the rival's rating draws once more.
    void play(std::initializer_list<int> coins) {
        dialogs.expectMessage("All 8 participants in the tournament have now been chosen.");
        for (int c : coins) dice.then(2, c);
        if (game.main.day == "Monday") dice.then(1, 1);
        ASSERT_TRUE(run([&] { events::tournament(game); }));
        EXPECT_EQ(dice.remaining(), 0u);
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
    void play() { play({1, 1, 1, 1, 1, 1, 1, 1}); }
};

}  // namespace tournament_test
