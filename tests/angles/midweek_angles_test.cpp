#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "angles/midweek_fixture.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

using namespace midweek_testing;

namespace {

struct Midweek : ::testing::Test, MidweekGame {};

const std::string kWelcome = "Welcome everybody to Thursday Thunder!";

// Kind 1, the first of the nine kinds two Faces draw from.
Lines interview(const std::string& w1, const std::string& w2) {
    return {"Mel Ostrow is backstage now with " + w1 + "!", "He's discussing the problems between him and " + w2 + "!"};
}

}  // namespace

TEST_F(Midweek, WithNoFeudTheOpeningLineStandsAloneAndTheOrderIsStillDrawn) {
    game.night.segment(6) = {"kept"};
    play(2);
    EXPECT_EQ(segment(1), (Lines{kWelcome}));
    for (int k = 2; k <= 5; ++k) EXPECT_TRUE(segment(k).empty()) << k;
    EXPECT_EQ(segment(6), (Lines{"kept"}));
    EXPECT_TRUE(segment(7).empty());
    EXPECT_TRUE(game.feuds.allfeuds.empty());
    EXPECT_TRUE(game.show.angleorder.empty());
}

// Slots 1, 3 and 5 hold singles feuds, slot 2 is free and slot 4 a tag feud:
// each drawn order sends the three segments to their lists, and the free
// slot's and the tag feud's lists get nothing (the tag feud comes after a
// singles feud has been built, and still gets no copy of it).
TEST(MidweekCases, EachDrawnOrderPutsEachSlotsSegmentInItsList) {
    struct Case {
        int draw;
        const char* lists[5];  // the feud slot whose segment list k gets, or "-"
    };
    const Case cases[] = {
        {1, {"5", "1", "-", "-", "3"}},
        {2, {"-", "5", "3", "1", "-"}},
        {3, {"3", "-", "1", "5", "-"}},
        {4, {"-", "-", "5", "3", "1"}},
    };
    for (const Case& c : cases) {
        MidweekGame g;
        for (const char* name : {"A1", "A2", "C1", "C2", "T1", "T2", "T3", "T4", "E1", "E2"})
            addWrestler(g.game, {.names = name, .faceheel = "Face", .manager = "no", .finishertype = "p"});
        g.feud(1, {"A1", "A2"});
        g.feud(3, {"C1", "C2"});
        g.feud(4, {"T1", "T2", "T3", "T4"});
        g.feud(5, {"E1", "E2"});
        g.play(c.draw, {{9, 1}, {9, 1}, {9, 1}});
        for (int k = 1; k <= 5; ++k) {
            const std::string slot = c.lists[k - 1];
            Lines want = k == 1 ? Lines{kWelcome} : Lines{};
            if (slot != "-") {
                const std::string w = slot == "1" ? "A" : slot == "3" ? "C" : "E";
                Lines lines = interview(w + "1", w + "2");
                want.insert(want.end(), lines.begin(), lines.end());
            }
            EXPECT_EQ(g.segment(k), want) << "draw " << c.draw << ", list " << k;
        }
    }
}

TEST_F(Midweek, ATagFeudGetsNoCopyOfTheSegmentLastBuilt) {
    for (const char* name : {"A1", "A2", "T1", "T2", "T3", "T4"})
        addWrestler(game, {.names = name, .faceheel = "Face", .manager = "no", .finishertype = "p"});
    feud(1, {"A1", "A2"});
    feud(2, {"T1", "T2", "T3", "T4"});
    play(1, {{9, 1}});  // slot 1 into list 2, slot 2 into list 4
    EXPECT_EQ(segment(2), interview("A1", "A2"));
    EXPECT_TRUE(segment(4).empty());
    // Not at the next midweek show either, with the segment still in hand.
    game.feuds.slot(1).a.clear();
    play(1);
    EXPECT_TRUE(segment(4).empty());
}

// The working values of a pair, the draw they make and the kind it picks.
TEST(MidweekCases, TheKindIsDrawnFromTheFirstCaseThatHolds) {
    struct Case {
        const char* what;
        const char *a1, *m1, *s1, *a2, *m2, *s2;
        int n, value;
        const char* kind;
    };
    const Case cases[] = {
        {"1 Face vs Heel", "Face", "no", "", "Heel", "no", "", 11, 3, "3"},
        {"1 Face vs Heel", "Face", "no", "", "Heel", "no", "", 11, 11, "16"},
        {"2 Heel vs Face", "Heel", "no", "", "Face", "no", "", 11, 3, "4"},
        {"2 Heel vs Face", "Heel", "no", "", "Face", "no", "", 11, 11, "17"},
        {"3 Heel vs Heel", "Heel", "no", "", "Heel", "no", "", 13, 4, "4"},
        {"3 Heel vs Heel", "Heel", "no", "", "Heel", "no", "", 13, 12, "16"},
        {"3 Heel vs Heel", "Heel", "no", "", "Heel", "no", "", 13, 13, "17"},
        {"4 Faces with managers", "Face", "Silas Grey", "m", "Face", "Lady Sorrel", "f", 9, 3, "5"},
        {"4 Faces with managers", "Face", "Silas Grey", "m", "Face", "Lady Sorrel", "f", 9, 9, "11"},
        {"5 male manager 2", "Heel", "no", "", "Face", "Silas Grey", "m", 12, 3, "4"},
        {"5 male manager 2", "Heel", "no", "", "Face", "Silas Grey", "m", 12, 11, "12"},
        {"5 male manager 2", "Heel", "no", "", "Face", "Silas Grey", "m", 12, 12, "17"},
        {"5 before 3: a managed Heel pair", "Heel", "no", "", "Heel", "Silas Grey", "m", 12, 11, "12"},
        {"6 male manager 1", "Face", "Silas Grey", "m", "Heel", "no", "", 12, 3, "3"},
        {"6 male manager 1", "Face", "Silas Grey", "m", "Heel", "no", "", 12, 11, "13"},
        {"6 male manager 1", "Face", "Silas Grey", "m", "Heel", "no", "", 12, 12, "16"},
        {"6 before 7", "Heel", "Silas Grey", "m", "Heel", "Lady Sorrel", "f", 12, 11, "13"},
        {"7 female manager 2", "Heel", "no", "", "Face", "Lady Sorrel", "f", 13, 11, "12"},
        {"7 female manager 2", "Heel", "no", "", "Face", "Lady Sorrel", "f", 13, 12, "14"},
        {"7 female manager 2", "Heel", "no", "", "Face", "Lady Sorrel", "f", 13, 13, "17"},
        {"8 female manager 1", "Face", "Lady Sorrel", "f", "Heel", "no", "", 13, 11, "13"},
        {"8 female manager 1", "Face", "Lady Sorrel", "f", "Heel", "no", "", 13, 12, "15"},
        {"8 female manager 1", "Face", "Lady Sorrel", "f", "Heel", "no", "", 13, 13, "16"},
        // No case fits: the kinds that need no manager, not the kind left over.
        {"9 Face vs a managed Heel", "Face", "no", "", "Heel", "Silas Grey", "m", 9, 9, "11"},
        {"9 a managed Heel vs a Face", "Heel", "Lady Sorrel", "f", "Face", "no", "", 9, 3, "5"},
        {"9 no alignment known", "", "no", "", "", "no", "", 9, 1, "1"},
        {"9 manager of no known sex", "Heel", "no", "", "Face", "Nobody", "", 9, 2, "2"},
    };
    for (const Case& c : cases) {
        MidweekGame g;
        auto& s = g.game.show;
        s.anglechosen = "14";  // left by an earlier pair
        s.faceheel1 = c.a1;
        s.manager1 = c.m1;
        s.managersex1 = c.s1;
        s.faceheel2 = c.a2;
        s.manager2 = c.m2;
        s.managersex2 = c.s2;
        g.dice.then(c.n, c.value);
        g.run([&] { angles::chooseangle(g.game); });
        EXPECT_EQ(s.anglechosen, c.kind) << "case " << c.what << ", draw " << c.value;
    }
}

// Each lookup starts from another man's values: none of them may stay.
TEST_F(Midweek, TheLookupTakesTheLastRosterRowAndTheLastManagerListsWord) {
    addWrestler(game, {.names = "Ash", .faceheel = "Face", .manager = "no", .finishertype = "p"});
    addWrestler(game, {.names = "Bo", .faceheel = "Heel", .manager = "Silas Grey", .finishertype = "p"});
    addWrestler(game, {.names = "Cy", .faceheel = "Face", .manager = "Vera Vance", .finishertype = "p"});
    addWrestler(game, {.names = "Dax", .faceheel = "Heel", .manager = "no", .finishertype = "p"});
    addWrestler(game, {.names = "Dax", .faceheel = "Face", .manager = "Lady Sorrel", .finishertype = "p"});
    addWrestler(game, {.names = "Eve", .faceheel = "Heel", .manager = "Nobody Known", .finishertype = "p"});
    struct Case {
        const char* name;
        const char *faceheel, *manager, *managersex;
    };
    const Case cases[] = {
        {"Ash", "Face", "no", ""},
        {"Bo", "Heel", "Silas Grey", "m"},
        {"Cy", "Face", "Vera Vance", "f"},
        {"Dax", "Face", "Lady Sorrel", "f"},
        {"Eve", "Heel", "Nobody Known", ""},
        {"Long Gone", "", "no", ""},    // has left the roster
        {"Placeholder", "", "no", ""},  // row 0 is never looked at
    };
    for (int n : {1, 2})
        for (const Case& c : cases) {
            auto& s = game.show;
            s.faceheel1 = s.faceheel2 = "Heel";
            s.manager1 = s.manager2 = "Silas Grey";
            s.managersex1 = s.managersex2 = "m";
            angles::lookupfeuder(game, c.name, n);
            const bool first = n == 1;
            EXPECT_EQ(first ? s.faceheel1 : s.faceheel2, c.faceheel) << c.name << " " << n;
            EXPECT_EQ(first ? s.manager1 : s.manager2, c.manager) << c.name << " " << n;
            EXPECT_EQ(first ? s.managersex1 : s.managersex2, c.managersex) << c.name << " " << n;
            // The other man's values stay as they were.
            EXPECT_EQ(first ? s.manager2 : s.manager1, "Silas Grey") << c.name << " " << n;
        }
}

// A feud with a man who has left comes after one whose rival has a female
// manager: he takes none of her, and the pair draws a kind without a manager.
TEST_F(Midweek, AWrestlerWhoHasLeftTakesNoOneElsesValues) {
    addWrestler(game, {.names = "Rex Calder", .faceheel = "Heel", .manager = "no", .finishertype = "p"});
    addWrestler(game, {.names = "Dunmore", .faceheel = "Face", .manager = "Lady Sorrel", .finishertype = "p"});
    addWrestler(game, {.names = "Brute Haskins", .faceheel = "Heel", .manager = "no", .finishertype = "p"});
    feud(1, {"Rex Calder", "Dunmore"});
    feud(2, {"Brute Haskins", "Long Gone"});
    play(3, {{13, 12}, {9, 9}});  // kind 14, then kind 11; slot 1 into list 3, slot 2 into list 5
    EXPECT_EQ(segment(3).size(), 6u);
    EXPECT_EQ(segment(5), (Lines{
                              "I'm being informed there is something going on backstage!",
                              "It's Brute Haskins and Long Gone!",
                              "They are brutally brawling all over the backstage area!",
                              "We need security out there now!",
                          }));
    EXPECT_EQ(game.show.manager2, "no");
}

// Nothing is drawn and nothing written for a kind outside the seventeen.
TEST_F(Midweek, AKindNotDrawnYetWritesNothing) {
    addWrestler(
        game,
        {.names = "Rex Calder", .faceheel = "Heel", .finisher = "Calder Drop", .manager = "no", .finishertype = "p"});
    for (const char* kind : {"", "0", "18", "1 "}) {
        game.show.anglechosen = kind;
        angles::buildangle(game, "Rex Calder", "Dunmore");
        EXPECT_TRUE(game.show.tempangle.empty()) << "\"" << kind << "\"";
    }
}

// The finisher and weapon lines are told once per roster row of the attacker,
// with that row's move.
TEST(MidweekCases, TheAttackersLinesComeOncePerRosterRow) {
    struct Row {
        const char *finisher, *type, *weapon;
    };
    struct Case {
        const char* kind;
        std::vector<Row> rows;  // Rex Calder's roster rows
        Lines tail;             // the lines after the fixed ones
    };
    const Case cases[] = {
        {"12", {}, {}},
        {"12", {{"Calder Drop", "p", "a chair"}},
         {"Rex Calder does the Calder Drop on Lady Sorrel!", "How could he do that to a woman?!"}},
        {"12", {{"Calder Drop", "p", "a chair"}, {"Calder Lock", "s", "a chair"}},
         {"Rex Calder does the Calder Drop on Lady Sorrel!", "How could he do that to a woman?!",
          "Rex Calder puts Lady Sorrel in the Calder Lock!", "How could he do that to a woman?!"}},
        {"17", {}, {}},
        {"17", {{"Calder Drop", "p", "a chair"}},
         {"And out of nowhere, Rex Calder appears and hits Dunmore with a chair!"}},
        {"17", {{"Calder Drop", "p", "a chair"}, {"Calder Drop", "p", "brass knuckles"}},
         {"And out of nowhere, Rex Calder appears and hits Dunmore with a chair!",
          "And out of nowhere, Rex Calder appears and hits Dunmore with brass knuckles!"}},
    };
    for (const Case& c : cases) {
        MidweekGame g;
        for (const Row& r : c.rows)
            addWrestler(g.game, {.names = "Rex Calder",
                                 .faceheel = "Heel",
                                 .finisher = r.finisher,
                                 .manager = "no",
                                 .weapon = r.weapon,
                                 .finishertype = r.type});
        auto& s = g.game.show;
        s.anglechosen = c.kind;
        s.manager1 = "no";
        s.manager2 = "Lady Sorrel";
        s.managersex1 = "";
        s.managersex2 = "f";
        angles::buildangle(g.game, "Rex Calder", "Dunmore");
        const size_t fixed = std::string(c.kind) == "12" ? 4 : 1;
        ASSERT_EQ(s.tempangle.size(), fixed + c.tail.size()) << c.kind << " with " << c.rows.size() << " rows";
        EXPECT_EQ(Lines(s.tempangle.begin() + fixed, s.tempangle.end()), c.tail)
            << c.kind << " with " << c.rows.size() << " rows";
    }
}
