#pragma once
// A roster of our own and the feud screen reached from the main screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feuds/feud_picks.h"
#include "feuds/feud_screen.h"
#include "game/game.h"
#include "support/harness.h"
#include "support/roster_rows.h"

namespace feuds_testing {

using Lines = std::vector<std::string>;

// Not a gtest fixture itself, so a table of cases can make one game per case.
struct FeudGame : testing_support::TestGame {
    FeudGame() {
        roster::Wrestler placeholder;
        placeholder.names = "Placeholder";
        game.roster.table.append(placeholder);
        game.main.booking = "n";
        game.main.show();
    }
    void addAll(const Lines& names) {
        for (const auto& n : names)
            testing_support::addWrestler(game, {.names = n, .pop = "50", .tagteam = "no", .injury = "0"});
    }
    // A running feud put straight into slot n, as a loaded game has it.
    void running(int n, const Lines& members, int heat = 15, ui::Colour state = feuds::kRising) {
        auto s = game.feuds.slot(n);
        std::string* fields[] = {&s.a, &s.b, &s.c, &s.d};
        for (size_t i = 0; i < members.size(); ++i) {
            *fields[i] = members[i];
            game.feuds.feudList.push_back(members[i]);
        }
        s.heading.caption = members.size() == 4 ? members[0] + " & " + members[1] + " vs " + members[2] + " & " +
                                                      members[3]
                                                : members[0] + " vs " + members[1];
        s.heat.setWidth(heat);
        s.heat.setColour(state);
    }
    // A feud pick made by the roster's row click.
    void pick(const std::string& name) {
        game.roster.feudwrestler = name;
        game.feuds.feudList.push_back(name);
        run([&] { feuds::putonfeud(game); });
    }
    void openFeuds() { run([&] { game.main.openFeuds.click(); }); }
    // The roster row showing `name` on the page now shown.
    void clickRow(const std::string& name) {
        for (int k = 1; k <= roster::kRows; ++k)
            if (game.roster.row(k).name.caption == name) {
                dice.then(2, 1);
                run([&] { game.roster.row(k).name.click(); });
                return;
            }
        ADD_FAILURE() << name << " is not on the page";
    }
    Lines members(int n) {
        auto s = game.feuds.slot(n);
        return {s.a, s.b, s.c, s.d};
    }
};

}  // namespace feuds_testing
