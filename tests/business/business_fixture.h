#pragma once
// A running game set up directly: the settings the business reads, a
// calendar, a roster and the stores the board and the meeting judge.
#include <string>
#include <vector>

#include "shell/settings.h"
#include "support/harness.h"

namespace business_test {

namespace set = shell::settings;

struct BusinessGame : testing_support::TestGame {
    BusinessGame() {
        auto& info = game.world.info;
        info.assign(set::kInfoLines, "");
        set_(set::runningName, "Iron Circuit Wrestling");
        set_(set::mondayShowInRatings, "Monday Mayhem");
        set_(set::rivalMondayShow, "Rival Rumble");
        set_(set::profile, "1");
        for (int m = 1; m <= 12; ++m) set_(set::ppvName(m), "Brawl " + std::to_string(m));
        game.world.playername = "Pat";
        game.champions.belt1Champion.caption = "Vacant";
        game.world.topbeltvalue = "";
        game.roster.table.append(std::vector<std::string>{"Placeholder", "0"});
        date("Monday", "8", "March", "2000");
        game.main.balance.caption = "1000000";
        game.main.show();
    }

    void set_(int item, const std::string& value) { game.world.info[item] = value; }

    void date(const std::string& day, const std::string& number, const std::string& month,
              const std::string& year) {
        auto& m = game.main;
        m.day = day;
        m.number = number;
        m.month = month;
        m.year = year;
    }
};

}  // namespace business_test
