// Every numbered family of controls is reached through one accessor of its
// screen: member k is the control the rules number k, and a number outside
// the family is refused.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "support/harness.h"

namespace {

// A numbered family of controls: `at` gives member k of a game's screen, and `size` is the highest
// k the family accepts.
struct Family {
    const char* what;
    int size;
    std::function<ui::Control&(game::Game&, int)> at;
    std::function<std::string(int)> name;  // the window-system name of member k
};

std::string numbered(const char* stem, int k) { return stem + std::to_string(k); }

// The belt labels share one numbering: belt k's caption is Label 2k and its holder is Label 2k +
// 1, so belt 3 has Label6 and Label7.
const Family kFamilies[] = {
    {"roster names", 10, [](game::Game& g, int k) -> ui::Control& { return g.roster.row(k).name; },
     [](int k) { return numbered("wrestler", k); }},
    {"roster draw", 10, [](game::Game& g, int k) -> ui::Control& { return g.roster.row(k).pop; },
     [](int k) { return numbered("pop", k); }},
    {"roster entertainment", 10, [](game::Game& g, int k) -> ui::Control& { return g.roster.row(k).ent; },
     [](int k) { return numbered("ent", k); }},
    {"roster wages", 10, [](game::Game& g, int k) -> ui::Control& { return g.roster.row(k).wages; },
     [](int k) { return numbered("wages", k); }},
    {"roster values", 10, [](game::Game& g, int k) -> ui::Control& { return g.roster.row(k).value; },
     [](int k) { return numbered("value", k); }},
    {"belt captions", 6, [](game::Game& g, int k) -> ui::Control& { return g.champions.caption(k); },
     [](int k) { return numbered("Label", 2 * k); }},
    {"belt holders", 6, [](game::Game& g, int k) -> ui::Control& { return g.champions.holder(k); },
     [](int k) { return numbered("Label", 2 * k + 1); }},
    {"line-up matches", 7, [](game::Game& g, int k) -> ui::Control& { return g.lineup.row(k).match; },
     [](int k) { return numbered("match", k); }},
    {"line-up match types", 7, [](game::Game& g, int k) -> ui::Control& { return g.lineup.row(k).matchtype; },
     [](int k) { return numbered("matchtype", k); }},
    {"results", 7, [](game::Game& g, int k) -> ui::Control& { return g.results.row(k).match; },
     [](int k) { return numbered("match", k); }},
    {"result match types", 7, [](game::Game& g, int k) -> ui::Control& { return g.results.row(k).matchtype; },
     [](int k) { return numbered("matchtype", k); }},
    {"TV quality", 5, [](game::Game& g, int k) -> ui::Control& { return g.tv.qualityButton(k); },
     [](int k) { return numbered("quality", k); }},
};

}  // namespace

// Every member from 1 to size must carry the window name its number gives.
TEST(Families, MemberKIsTheControlNumberedKAndNothingOutsideAnswers) {
    testing_support::TestGame t;
    for (const Family& f : kFamilies) {
        for (int k = 1; k <= f.size; ++k) EXPECT_EQ(f.at(t.game, k).name(), f.name(k)) << f.what << " " << k;
        // Both ends just outside the family, 0 and size + 1, must throw std::out_of_range rather
        // than return a neighbouring control.
        EXPECT_THROW(f.at(t.game, 0), std::out_of_range) << f.what;
        EXPECT_THROW(f.at(t.game, f.size + 1), std::out_of_range) << f.what;
    }
}

// The belts' holder and history accessors return the stored controls themselves, so their
// addresses are compared. Belt 6's holder is belt6Champions.
TEST(Families, BeltStoresFollowTheirBelt) {
    testing_support::TestGame t;
    auto& c = t.game.champions;
    // The tag titles are belt 6: their holder text and history.
    EXPECT_EQ(&c.holder(6), &c.belt6Champions);
    EXPECT_EQ(&c.history(1), &c.belt1History);
    EXPECT_EQ(&c.history(6), &c.belt6History);
    // History, like the other families, stops at belt 6.
    EXPECT_THROW(c.history(7), std::out_of_range);
}
