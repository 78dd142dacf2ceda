#pragma once
// A midweek night's storyline: the roster, the manager lists and the feud
// table the feud segments are built from, on the scripted dice.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "angles/midweek.h"
#include "angles/midweek.h"
#include "shell/settings.h"
#include "support/harness.h"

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
        add("Placeholder", "Heel", "Lady Sorrel");
    }
    ~MidweekGame() { EXPECT_EQ(dice.remaining(), 0u) << "draws scripted but not made"; }

    roster::Wrestler& add(const std::string& name, const std::string& faceheel, const std::string& manager = "no",
                          const std::string& finisher = "", const std::string& finishertype = "p",
                          const std::string& weapon = "") {
        roster::Wrestler r;
        r.names = name;
        r.faceheel = faceheel;
        r.manager = manager;
        r.finisher = finisher;
        r.finishertype = finishertype;
        r.weapon = weapon;
        game.roster.table.append(r);
        return game.roster.table[game.roster.table.count() - 1];
    }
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
