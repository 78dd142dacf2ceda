/*
 * Tests the tag team front, the stage of play that picks the winning side, writes the result line
 * and header, sets each slot's feud flags and rivals, and changes morale. Each case builds a
 * TagGame, which books four wrestlers with no roster tag team and fills every slot's and the
 * show's feud fields with stale values. Pushes and scripted two-sided draws are set before play().
 * The checks read the winner code, the result line and its caption in results row 1, the report's
 * header, the slot and show feud fields, and roster morale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match_fixture.h"
#include "matches/engine/fronts.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

using match_testing::Man;
using match_testing::MatchGame;

// Fixture for a two-on-two match: slots 1 and 2 form side 1, slots 3 and 4 side 2, named in
// headers as "Rex Calder & Dunmore" and "Ty Orne & Lou Barr".
struct TagGame : MatchGame {
    TagGame() {
        for (const char* n : {"Rex Calder", "Dunmore", "Ty Orne", "Lou Barr"})
            addWrestler(game, {.names = n, .pop = "60", .tagteam = "no", .morale = "50"});
        book(1, {.name = "Rex Calder"});
        book(2, {.name = "Dunmore", .faceheel = "Heel"});  // a mixed side: its story draws nothing
        book(3, {.name = "Ty Orne"});
        book(4, {.name = "Lou Barr"});
        define("Tag Team", "None");
        // Stale values: the feud test reads them back to tell which fields the front rewrites,
        // which are the slots of a side in a tag feud, from those it leaves alone. The show's two
        // rival names are cleared to "" unless a side feuds.
        for (int s = 1; s <= 4; ++s) game.night.slot(s).feudingwith = "Old Foe";
        game.show.feudingwith1 = "Old Rivals";
        game.show.feudingwith2 = "Old Rivals";
    }
};

// Joins the gtest base with TagGame so a TEST_F body uses the fixture's members directly; the
// table tests build a fresh TagGame per case so nothing carries over from an earlier play().
struct Tag : ::testing::Test, TagGame {};

// A side wins with no draw only when both its men are pushed and no opponent is; otherwise the
// coin decides. {Rex Calder, Dunmore, Ty Orne} also pushes a side-2 man, so coin 2 still hands
// side 2 the win. The repeated Lou Barr in the second case still counts as both side-2 men pushed.
TEST(TagFront, ASideWinsOutrightOnlyWithBothMenPushedAndNeitherOpponent) {
    struct Case {
        std::vector<std::string> pushes;
        int coin;  // 0: no coin
        const char* code;
        const char* result;
    };
    const Case cases[] = {
        {{"Rex Calder", "Dunmore"}, 0, "1", "Rex Calder & Dunmore defeat Ty Orne & Lou Barr"},
        {{"Lou Barr", "Ty Orne", "Lou Barr"}, 0, "2", "Ty Orne & Lou Barr defeat Rex Calder & Dunmore"},
        {{}, 1, "1", "Rex Calder & Dunmore defeat Ty Orne & Lou Barr"},
        {{}, 2, "2", "Ty Orne & Lou Barr defeat Rex Calder & Dunmore"},
        {{"Rex Calder"}, 2, "2", "Ty Orne & Lou Barr defeat Rex Calder & Dunmore"},
        {{"Rex Calder", "Dunmore", "Ty Orne"}, 2, "2", "Ty Orne & Lou Barr defeat Rex Calder & Dunmore"},
        {{"Rex Calder", "Dunmore", "Ty Orne", "Lou Barr"}, 1, "1", "Rex Calder & Dunmore defeat Ty Orne & Lou Barr"},
        {{"Rex Calder", "Ty Orne"}, 1, "1", "Rex Calder & Dunmore defeat Ty Orne & Lou Barr"},
    };
    for (const Case& c : cases) {
        TagGame g;
        g.push(c.pushes);
        // Only cases the pushes leave open script a draw, and its face is the winning side.
        if (c.coin) g.dice.then(2, c.coin);
        g.play();
        // The winner is stored as text, "1" or "2"; the pushes are printed on failure to tell the
        // cases apart.
        EXPECT_EQ(g.game.night.whowins, c.code) << testing::PrintToString(c.pushes);
        EXPECT_EQ(g.result(), c.result) << testing::PrintToString(c.pushes);
        EXPECT_EQ(g.game.results.row(1).match.caption, c.result);
        // The header names both sides in slot order, whoever wins.
        EXPECT_EQ(g.report().front(), "Rex Calder & Dunmore vs Ty Orne & Lou Barr");
    }
}

// A side is named by its tag team only when both its slots carry the same team other than "None";
// crossed teams, as in the third case, fall back to the two names.
TEST(TagFront, AnEstablishedTeamIsNamedByItsTagTeam) {
    struct Case {
        const char *t1, *t2, *t3, *t4, *header;
    };
    const Case cases[] = {
        {"Iron Pact", "Iron Pact", "None", "None", "Iron Pact vs Ty Orne & Lou Barr"},
        {"None", "None", "Night Crew", "Night Crew", "Rex Calder & Dunmore vs Night Crew"},
        {"Iron Pact", "Night Crew", "Night Crew", "Iron Pact", "Rex Calder & Dunmore vs Ty Orne & Lou Barr"},
        {"Iron Pact", "Iron Pact", "Night Crew", "Night Crew", "Iron Pact vs Night Crew"},
    };
    for (const Case& c : cases) {
        TagGame g;
        const char* teams[] = {c.t1, c.t2, c.t3, c.t4};
        for (int s = 1; s <= 4; ++s) g.game.night.slot(s).tagteam = teams[s - 1];
        // No pushes, so a coin is scripted; its face does not change the header.
        g.dice.then(2, 1);
        g.play();
        EXPECT_EQ(g.report().front(), c.header);
    }
}

// A side gets "yes" flags only when its two men are exactly one pair of the feud, in either order
// and either position. Each of its slots then names the other pair, and the show names that pair
// as the side's rivals, "Mo Hale and Jo Kett", since neither is on the roster. Men split across
// pairs, or an empty second pair, leave the flags "no", the slots' "Old Foe" untouched and the
// rivals cleared. When the pairs are the two sides themselves, the flags stay "no" but the slots
// and the show name the other side.
TEST(TagFront, FeudFlagsOfASideThatIsExactlyOnePairOfATagFeud) {
    struct Case {
        const char* what;
        const char *a, *b, *c, *d;
        const char *flags, *opponents, *rivals1, *rivals2;  // flags of slots 1 to 4
    };
    const Case cases[] = {
        {"side 1 booked as b then a", "Dunmore", "Rex Calder", "Mo Hale", "Jo Kett", "yes yes no no",
         "Mo Hale Jo Kett Old Foe Old Foe", "Mo Hale and Jo Kett", ""},
        {"side 1 as the second pair", "Mo Hale", "Jo Kett", "Rex Calder", "Dunmore", "yes yes no no",
         "Mo Hale Jo Kett Old Foe Old Foe", "Mo Hale and Jo Kett", ""},
        {"only side 2 feuds", "Lou Barr", "Ty Orne", "Mo Hale", "Jo Kett", "no no yes yes",
         "Old Foe Old Foe Mo Hale Jo Kett", "", "Mo Hale and Jo Kett"},
        {"men of different pairs", "Rex Calder", "Mo Hale", "Dunmore", "Jo Kett", "no no no no",
         "Old Foe Old Foe Old Foe Old Foe", "", ""},
        {"a singles feud", "Rex Calder", "Dunmore", "", "", "no no no no", "Old Foe Old Foe Old Foe Old Foe", "", ""},
        // The sides feud with each other: no outside rivals, each names the other side.
        {"each other", "Rex Calder", "Dunmore", "Ty Orne", "Lou Barr", "no no no no",
         "Ty Orne Lou Barr Rex Calder Dunmore", "Ty Orne and Lou Barr", "Rex Calder and Dunmore"},
    };
    for (const Case& c : cases) {
        TagGame g;
        g.feud(3, c.a, c.b, c.c, c.d);
        g.dice.then(2, 1);
        g.play();
        auto& n = g.game.night;
        // Joined with spaces in slot order, so one comparison covers all four slots.
        EXPECT_EQ(n.inafeud1 + " " + n.inafeud2 + " " + n.inafeud3 + " " + n.inafeud4, c.flags) << c.what;
        EXPECT_EQ(n.feudingwith1 + " " + n.feudingwith2 + " " + n.feudingwith3 + " " + n.feudingwith4, c.opponents)
            << c.what;
        EXPECT_EQ(g.game.show.feudingwith1, c.rivals1) << c.what;
        EXPECT_EQ(g.game.show.feudingwith2, c.rivals2) << c.what;
    }
}

// Rivals who share a roster tag team are named by it; any other pair, also
// one where a rival has left the roster, by the two names.
TEST(TagFront, RivalTeamName) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> rows;  // roster rows of the rivals: name, tag team
        const char* name;
    };
    // The text "no" and an empty team count as no team even when both rivals share them; only a
    // shared real team such as Dark Tide names the pair.
    const Case cases[] = {
        {"one team", {{"Mo Hale", "Dark Tide"}, {"Jo Kett", "Dark Tide"}}, "Dark Tide"},
        {"one without a team", {{"Mo Hale", "Dark Tide"}, {"Jo Kett", "no"}}, "Mo Hale and Jo Kett"},
        {"two teams", {{"Mo Hale", "Dark Tide"}, {"Jo Kett", "Red Sun"}}, "Mo Hale and Jo Kett"},
        {"neither on a team", {{"Mo Hale", "no"}, {"Jo Kett", "no"}}, "Mo Hale and Jo Kett"},
        {"the second has left", {{"Mo Hale", "Dark Tide"}}, "Mo Hale and Jo Kett"},
        {"the first has left", {{"Jo Kett", "Dark Tide"}}, "Mo Hale and Jo Kett"},
        {"both have left", {}, "Mo Hale and Jo Kett"},
        {"an empty team", {{"Mo Hale", ""}, {"Jo Kett", ""}}, "Mo Hale and Jo Kett"},
    };
    for (const Case& c : cases) {
        TagGame g;
        // These rows join the fixture's four; a rival with no row here is absent from the roster,
        // and the pair falls back to its own names.
        for (auto [name, team] : c.rows)
            addWrestler(g.game, {.names = name, .pop = "60", .tagteam = team, .morale = "50"});
        // Side 1 is the feud's second pair, so only the show's first rival name is set and the
        // second stays empty.
        g.feud(2, "Mo Hale", "Jo Kett", "Rex Calder", "Dunmore");
        g.dice.then(2, 1);
        g.play();
        EXPECT_EQ(g.game.show.feudingwith1, c.name) << c.what;
        EXPECT_EQ(g.game.show.feudingwith2, "") << c.what;
    }
}

// Winners gain two and losers lose one, clamped to 0..100 only in the direction of the change: 99
// becomes 100, not 101, and 0 stays 0. But -5 rises to -3 and 120 only falls to 119.
TEST_F(Tag, MoraleOfTheWinnersUpByTwoAndTheLosersDownByOne) {
    struct Row {
        const char *name, *before, *after;
    };
    // Side 2 wins.
    const Row rows[] = {{"Ty Orne", "99", "100"}, {"Lou Barr", "-5", "-3"}, {"Rex Calder", "0", "0"},
                        {"Dunmore", "120", "119"}};
    auto& t = game.roster.table;
    // Morale is stored as text on the named roster row.
    for (const Row& r : rows) t.forEachNamed(r.name, [&](roster::Wrestler& w) { w.morale = r.before; });
    // Both side-2 men are pushed, so side 2 wins with no draw to script.
    push({"Ty Orne", "Lou Barr"});
    play();
    for (const Row& r : rows) EXPECT_EQ(morale(r.name), r.after) << r.name;
}

}  // namespace
