#pragma once
// A running game set up directly, without the new game: a calendar, a small
// roster and the settings the day reads.
#include <string>

#include "shell/calendar.h"
#include "shell/settings.h"
#include "state/value.h"
#include "support/roster_rows.h"
#include "support/running_game.h"

namespace day_test {

struct DayGame : testing_support::RunningGame {
    DayGame() {
        folder.fillFrom(testing_support::fixtures() / "day");
        set(shell::settings::promotionCode, "WWF");
        set(shell::settings::mondayShow, "Monday Mayhem");
        set(shell::settings::midweekShow, "Midweek Brawl");
        set(shell::settings::mondayPicture, "monday.png");
        set(shell::settings::midweekPicture, "midweek.png");
        set(shell::settings::challengeSet, "No");
        set(shell::settings::challengeStartDay, "Used By QX");
        game.world.federation = "WWF";
        tv({.quality = "5", .show1aud = "500", .show2aud = "400", .ppvaud = "200"});
        game.main.show();
    }

    std::string item(int i) const { return shell::settings::read(game.world.info, i); }

    std::string fullDate() const {
        const auto& m = game.main;
        return m.day + " " + m.number + " " + m.month + " " + m.year;
    }

    // Scripts the fixed draws of a quiet "Next Day" from the date shown: the
    // other promotions make no move, the camp finds no prospect on a
    // Wednesday, the rival's rating range stays put on a Friday.
    void quietDay() {
        state::Calendar next = game.main.calendar();
        state::stepdate(next);
        dice.then(5, 2);
        if (next.day == "Wednesday") dice.then(3, 2);
        if (next.day == "Friday") dice.then(5, 5);
    }

    // Two fit hands on no wages, so that a show night has a match to book.
    void hands() {
        testing_support::addWrestler(game,
                                     {.names = "Hand One", .pop = "0", .wages = "0", .injury = "0", .morale = "100"});
        testing_support::addWrestler(game,
                                     {.names = "Hand Two", .pop = "0", .wages = "0", .injury = "0", .morale = "100"});
    }
};

}  // namespace day_test
