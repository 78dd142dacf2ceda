#pragma once
// A running game set up directly, without the new game: the settings lines
// all empty but the profile, the roster's placeholder row (its wages of 999
// show a rule that counts it) and a million in the bank.
#include <string>
#include <vector>

#include "shell/settings.h"
#include "support/harness.h"

namespace testing_support {

struct RunningGame : TestGame {
    RunningGame() {
        game.world.info.assign(shell::settings::kInfoLines, "");
        set(shell::settings::profile, "1");
        game.roster.table.append(std::vector<std::string>{"Placeholder", "0", "0", "999"});
        game.main.balance.caption = "1000000";
    }

    // Settings line `item`.
    void set(int item, const std::string& value) { game.world.info[item] = value; }

    // The TV figures the shows are judged by: production quality,
    // commentary strength, the audience and attendance potential of the
    // Monday show, the midweek show and the PPV, and the rival's rating
    // range. A figure not named is left empty, as a new game has it, but the
    // rival's range, which is 3.00 to 6.00 unless named.
    struct Tv {
        std::string quality, commtotal1, commtotal2;
        std::string show1aud, show2aud, ppvaud, show1att, show2att, ppvatt;
        std::string opplowestrating = "300", opphighestrating = "600";
    };
    void tv(const Tv& figures) {
        auto& t = game.tv;
        t.quality = figures.quality;
        t.commtotal1 = figures.commtotal1;
        t.commtotal2 = figures.commtotal2;
        t.show1aud = figures.show1aud;
        t.show2aud = figures.show2aud;
        t.ppvaud = figures.ppvaud;
        t.show1att = figures.show1att;
        t.show2att = figures.show2att;
        t.ppvatt = figures.ppvatt;
        t.opplowestrating = figures.opplowestrating;
        t.opphighestrating = figures.opphighestrating;
    }
};

}  // namespace testing_support
