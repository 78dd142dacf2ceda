#pragma once
// A running game set up directly: the settings the business reads, a
// calendar, a roster and the stores the board and the meeting judge.
#include <string>

#include "shell/settings.h"
#include "support/running_game.h"

namespace business_test {

struct BusinessGame : testing_support::RunningGame {
    BusinessGame() {
        set(shell::settings::runningName, "Iron Circuit Wrestling");
        set(shell::settings::mondayShowInRatings, "Monday Mayhem");
        set(shell::settings::rivalMondayShow, "Rival Rumble");
        for (int m = 1; m <= 12; ++m) set(shell::settings::ppvName(m), "Brawl " + std::to_string(m));
        game.world.playername = "Pat";
        game.champions.belt1Champion.caption = "Vacant";
        game.world.topbeltvalue = "";
        date("Monday", "8", "March", "2000");
        game.main.show();
    }
};

}  // namespace business_test
