#pragma once
// A running game set up directly, without the new game: a calendar, a small
// roster and the settings the day reads.
#include <string>
#include <vector>

#include "shell/calendar.h"
#include "shell/settings.h"
#include "state/value.h"
#include "support/harness.h"
#include "support/roster_rows.h"

namespace day_test {

struct DayGame : testing_support::TestGame {
    DayGame() {
        folder.fillFrom(testing_support::fixtures() / "day");
        auto& info = game.world.info;
        info.assign(shell::settings::kInfoLines, "");
        set(shell::settings::promotionCode, "WWF");
        set(shell::settings::mondayShow, "Monday Mayhem");
        set(shell::settings::midweekShow, "Midweek Brawl");
        set(shell::settings::mondayPicture, "monday.png");
        set(shell::settings::midweekPicture, "midweek.png");
        set(shell::settings::profile, "1");
        set(shell::settings::challengeSet, "No");
        set(shell::settings::challengeStartDay, "Used By QX");
        game.world.federation = "WWF";

        auto& tv = game.tv;
        tv.quality = "5";
        tv.show1aud = "500";
        tv.show2aud = "400";
        tv.ppvaud = "200";
        tv.opphighestrating = "600";
        tv.opplowestrating = "300";

        auto& table = game.roster.table;
        table.append(std::vector<std::string>{"Placeholder", "0", "0", "999"});
        game.main.balance.caption = "1000000";
        game.main.show();
    }

    void set(int item, const std::string& value) { game.world.info[item] = value; }
    std::string item(int i) const { return shell::settings::read(game.world.info, i); }

    void date(const std::string& day, const std::string& number, const std::string& month,
              const std::string& year) {
        auto& m = game.main;
        m.day = day;
        m.number = number;
        m.month = month;
        m.year = year;
    }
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
