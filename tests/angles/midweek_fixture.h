#pragma once
// A midweek night's storyline: the roster, the manager lists and the feud
// table the feud segments are built from, on the scripted dice.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "angles/midweek.h"
#include "shell/settings.h"
#include "support/harness.h"
#include "support/roster_rows.h"

namespace midweek_testing {

using Lines = std::vector<std::string>;

struct MidweekGame : testing_support::TestGame {
    MidweekGame() {
        auto& w = game.world;
        w.info.assign(shell::settings::kInfoLines, "");
        w.info[shell::settings::midweekShow] = "Thursday Thunder";
        w.interviewer1 = "Mel Ostrow";
        w.interviewer2 = "Dee Pruitt";
        // Vera Vance stands in both lists; the second one's sex counts.
        w.wcwmanagers = {"Silas Grey", "Vera Vance"};
        w.wcwmanagersmf = {"m", "m"};
        w.wwfmanagers = {"Lady Sorrel", "Vera Vance"};
        w.wwfmanagersmf = {"f", "f"};
        testing_support::addWrestler(
            game, {.names = "Placeholder", .faceheel = "Heel", .manager = "Lady Sorrel", .finishertype = "p"});
    }
    ~MidweekGame() { EXPECT_EQ(dice.remaining(), 0u) << "draws scripted but not made"; }

    void feud(int slot, const Lines& members) {
        auto s = game.feuds.slot(slot);
        s.a = members.at(0);
        s.b = members.at(1);
        if (members.size() == 4) {
            s.c = members[2];
            s.d = members[3];
        }
    }
    // Runs the midweek angles with the segment order of a draw of `order`,
    // then the kind draws (size, value) of the singles feuds in slot order.
    void play(int order, const std::vector<std::pair<int, int>>& kinds = {}) {
        dice.then(4, order);
        for (auto [n, v] : kinds) dice.then(n, v);
        run([&] { angles::midweekangles(game); });
    }
    const Lines& segment(int k) { return game.night.segment(k); }
};

}  // namespace midweek_testing
