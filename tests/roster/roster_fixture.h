/*
 * Builds a game whose roster table starts with a placeholder record, with a fixed calendar date, a
 * settings list holding a promotion code and six belt captions, and every title held by "Vacant".
 * Helpers append wrestlers whose fields are fixed except those passed in Fields. They open the
 * roster, pick a view by its chooser text, page forward and click rows, each action run through
 * the harness. Results are read back from the kRows shown rows as name captions and background
 * colours.
 */
#pragma once
// A roster with its placeholder row, a calendar, a settings list and title
// holders of our own, set directly rather than through a new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game.h"
#include "roster/pages.h"
#include "roster/roster_screen.h"
#include "shell/settings.h"
#include "support/harness.h"

namespace roster_testing {

using testing_support::TestGame;

// Defaults for the fields tests vary, so {.injury = "3"} changes only the injury and keeps pop at
// "50"; style holds the contract expiry text the expiry sort reads.
struct Fields {
    std::string pop = "50", ent = "50", roles = "2", injury = "0", morale = "60", style = "March 2001";
};

struct RosterScreen : ::testing::Test, TestGame {
    // The placeholder goes in first, so it sits at table index 0 and the first wrestler a test
    // adds is table()[1].
    RosterScreen() {
        addPlaceholder();
        auto& m = game.main;
        m.day = "Monday";
        m.number = "7";
        m.month = "June";
        m.year = "1999";
        // The list is sized to kInfoLines before it is written by index, so the writes below stay
        // inside it.
        game.world.info.assign(shell::settings::kInfoLines, "");
        game.world.info[shell::settings::promotionCode] = "WWF";
        const char* belts[] = {"World Title", "Second Title", "Third Title", "Fourth Title", "Hardcore Title",
                               "Tag Team Titles"};
        // b counts from 1 to match beltCaption, hence belts[b - 1].
        for (int b = 1; b <= 6; ++b) game.world.info[shell::settings::beltCaption(b)] = belts[b - 1];
        auto& c = game.champions;
        // With every holder "Vacant", no row counts as a champion until a test names one.
        for (ui::Label* h : {&c.belt1Champion, &c.belt2Champion, &c.belt3Champion, &c.belt4Champion, &c.belt5Champion,
                             &c.belt6Champions})
            h->caption = "Vacant";
    }

    roster::RosterTable& table() { return game.roster.table; }

    void addPlaceholder() {
        roster::Wrestler w;
        w.names = "Placeholder";
        w.injury = "0";
        table().append(w);
    }
    void add(const std::string& name, Fields f = {}) {
        roster::Wrestler w;
        w.names = name;
        w.pop = f.pop;
        w.ent = f.ent;
        w.wages = "1000";
        w.values = "50000";
        w.desc = name + " is a wrestler.";
        w.roles = f.roles;
        w.faceheel = "Face";
        w.style = f.style;
        w.finisher = name + " Driver";
        w.tagteam = "no";
        w.injury = f.injury;
        w.morale = f.morale;
        w.faction = "no";
        w.manager = "no";
        table().append(w);
    }
    void addMany(int n) {
        for (int i = 1; i <= n; ++i) add("W" + std::to_string(i));
    }

    // Always returns kRows captions, with blank rows as "", which is why expected lists go through
    // padded.
    std::vector<std::string> shownNames() {
        std::vector<std::string> out;
        for (int k = 1; k <= roster::kRows; ++k) out.push_back(game.roster.row(k).name.caption);
        return out;
    }
    ui::Colour colourOf(int k) { return game.roster.row(k).name.backColour; }
    int rowOf(const std::string& name) {
        for (int k = 1; k <= roster::kRows; ++k)
            if (game.roster.row(k).name.caption == name) return k;
        // Returning row 1 after the failure keeps callers indexing a real row.
        ADD_FAILURE() << name << " is not on the page";
        return 1;
    }

    void openRoster() {
        game.main.show();
        run([&] { roster::showroster(game); });
    }
    void choose(const std::string& view) {
        auto& items = game.roster.viewCombo.items;
        // find yields items.size() when the text is absent, which the assertion stops before pick
        // runs.
        int i = static_cast<int>(std::find(items.begin(), items.end(), view) - items.begin());
        ASSERT_LT(i, static_cast<int>(items.size())) << view;
        run([&] { game.roster.viewCombo.pick(i); });
    }
    void nextPage() { run([&] { game.roster.nextPage.click(); }); }
    void click(const std::string& name, int turn = 1) {
        int k = rowOf(name);
        dice.then(2, turn);
        run([&] { game.roster.row(k).name.click(); });
    }
};

inline std::vector<std::string> names(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back("W" + std::to_string(i));
    return out;
}
// Pads with empty captions up to kRows, matching what shownNames returns for a short page.
inline std::vector<std::string> padded(std::vector<std::string> v) {
    v.resize(roster::kRows);
    return v;
}


}  // namespace roster_testing
