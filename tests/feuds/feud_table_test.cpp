/*
 * Drives the feud screen through the game's own clicks: starting a singles or tag feud, picking
 * its members on the roster, the slot it takes and the heading built from tag teams. It also
 * covers the refusals when too few wrestlers are free or every slot is full, and ending a feud.
 * Each test runs on a FeudGame, whose running() plants a feud straight into a slot and whose
 * clickRow() and pick() make picks the way a row click does. A start sets the main booking code to
 * "f" and numtochoose to the feud's size. The last pick writes the heading, returns the code to
 * "n" and puts the feud screen back on top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feuds/feuds_fixture.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

using namespace feuds_testing;

namespace {

// Joins the gtest fixture to FeudGame for single tests; table tests build one FeudGame per case
// instead.
struct Feuds : ::testing::Test, FeudGame {};

}  // namespace

TEST_F(Feuds, StartingASinglesFeudThroughTheRoster) {
    addAll({"Ash", "Bo", "Cy"});
    openFeuds();
    EXPECT_EQ(game.desktop.top(), &game.feuds);
    dialogs.expectMessage("Choose the 2 wrestlers to be involved in the feud.");
    // Clicking the feud screen's heading starts a singles feud: the roster comes up on page 1, and
    // the feud screen is hidden until the picks are done.
    run([&] { game.feuds.heading.click(); });
    EXPECT_EQ(game.desktop.top(), &game.roster);
    EXPECT_FALSE(game.feuds.visible());
    EXPECT_EQ(game.main.booking, "f");
    EXPECT_EQ(game.feuds.numtochoose, "2");
    EXPECT_EQ(game.roster.pagenumber.caption, "Page 1");
    EXPECT_EQ(game.roster.row(1).name.caption, "Ash");

    // The first pick fills member a of slot 1. The heading stays empty until the feud is complete.
    clickRow("Cy");
    EXPECT_EQ(members(1), (Lines{"Cy", "", "", ""}));
    EXPECT_EQ(game.feuds.numchosen, "1");
    EXPECT_EQ(game.desktop.top(), &game.roster);
    EXPECT_EQ(game.feuds.feudheading1.caption, "");

    // A wrestler already in a feud, the one being filled included, is refused.
    dialogs.expectMessage("That wrestler is already involved in a feud.");
    clickRow("Cy");
    EXPECT_EQ(game.feuds.numchosen, "1");
    // The roster cannot be left before the feud is complete.
    dialogs.expectMessage("You must finish choosing the feud.");
    run([&] { game.roster.back.click(); });
    EXPECT_EQ(game.desktop.top(), &game.roster);

    // The second pick completes the singles feud in pick order, "Cy vs Ash", and both names join
    // feudList.
    clickRow("Ash");
    EXPECT_EQ(members(1), (Lines{"Cy", "Ash", "", ""}));
    EXPECT_EQ(game.feuds.feudheading1.caption, "Cy vs Ash");
    EXPECT_EQ(game.main.booking, "n");
    EXPECT_EQ(game.desktop.top(), &game.feuds);
    EXPECT_FALSE(game.roster.visible());
    EXPECT_EQ(game.feuds.feudList, (Lines{"Cy", "Ash"}));
    // A new game's slot: heat 15 and rising.
    EXPECT_EQ(game.feuds.heat1.width(), 15);
    EXPECT_EQ(game.feuds.heat1.colour(), feuds::kRising);
}

// Slots 1, 2 and 4 are taken, slot 4 by a cooling feud, so X and Y go to slot 3 and not to 5.
TEST_F(Feuds, ANewFeudTakesTheLowestFreeSlot) {
    addAll({"A1", "A2", "B1", "B2", "D1", "D2", "X", "Y"});
    running(1, {"A1", "A2"});
    running(2, {"B1", "B2"});
    running(4, {"D1", "D2"}, 4000, feuds::kCooling);
    // Slot 3's bar is set to 0 and stays 0 after the new feud, so a start does not reset the bar;
    // the 15 above is a new game's.
    game.feuds.heat3.setWidth(0);
    openFeuds();
    dialogs.expectMessage("Choose the 2 wrestlers to be involved in the feud.");
    run([&] { game.feuds.heading.click(); });
    clickRow("X");
    clickRow("Y");
    EXPECT_EQ(game.feuds.feudheading3.caption, "X vs Y");
    EXPECT_EQ(game.feuds.heat3.width(), 0);
    EXPECT_EQ(game.feuds.feudheading5.caption, "");
}

// Each side of a tag feud shows its team's name when both members share a team by the last row of
// their names. Otherwise the side shows as "X & Y", and "no" counts as no team. In the fourth case
// B's last row is Gale, so A and B make no team while C and D make "Hail".
TEST(TagFeud, HeadingSidesByTagTeam) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> roster;  // name, tag team
        Lines picks;
        const char* heading;
    };
    const Case cases[] = {
        {"a shared team names a side",
         {{"A", "Storm"}, {"B", "Storm"}, {"C", "Hail"}, {"D", "Sleet"}},
         {"A", "B", "C", "D"},
         "Storm vs C & D"},
        {"a team and no team",
         {{"A", "Storm"}, {"B", "no"}, {"C", "Hail"}, {"D", "Hail"}},
         {"A", "B", "C", "D"},
         "A & B vs Hail"},
        {"no team twice is no side",
         {{"A", "no"}, {"B", "no"}, {"C", "no"}, {"D", "no"}},
         {"A", "B", "C", "D"},
         "A & B vs C & D"},
        {"the last row of a name decides",
         {{"A", "Storm"}, {"B", "Storm"}, {"C", "Hail"}, {"D", "Hail"}, {"B", "Gale"}},
         {"A", "B", "C", "D"},
         "A & B vs Hail"},
        {"an ampersand in a team name stays",
         {{"A", "Fire & Ice"}, {"B", "Fire & Ice"}, {"C", "no"}, {"D", "no"}},
         {"A", "B", "C", "D"},
         "Fire & Ice vs C & D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FeudGame t;
        for (const auto& [name, team] : c.roster)
            addWrestler(t.game, {.names = name, .pop = "50", .tagteam = team, .injury = "0"});
        // Puts the game in the state a tag feud's start leaves, four to choose and none chosen, so
        // that pick() can call putonfeud directly.
        t.game.feuds.numtochoose = "4";
        t.game.feuds.numchosen = "0";
        t.game.main.booking = "f";
        t.game.roster.show();
        for (const auto& p : c.picks) t.pick(p);
        EXPECT_EQ(t.members(1), c.picks);
        EXPECT_EQ(t.game.feuds.feudheading1.caption, c.heading);
        EXPECT_EQ(t.game.main.booking, "n");
        EXPECT_EQ(t.game.desktop.top(), &t.game.feuds);
    }
}

TEST_F(Feuds, StartRefusals) {
    // Eight of the eleven wrestlers are in feuds across slots 1 to 3, which leaves E1, E2 and F1
    // free.
    addAll({"A1", "A2", "B1", "B2", "C1", "C2", "D1", "D2", "E1", "E2", "F1"});
    running(1, {"A1", "A2"});
    running(2, {"B1", "B2", "C1", "C2"});
    running(3, {"D1", "D2"});
    openFeuds();
    // Three wrestlers are free: a tag feud could never be completed.
    dialogs.expectMessage("There are not enough wrestlers outside a feud to start this feud.");
    run([&] { game.feuds.newTagFeud.click(); });
    EXPECT_EQ(game.desktop.top(), &game.feuds);
    EXPECT_EQ(game.main.booking, "n");
    EXPECT_EQ(game.feuds.numtochoose, "0");

    // With E1 and E2 in slot 4, only F1 is free.
    running(4, {"E1", "E2"});
    // One free wrestler: no singles feud either.
    dialogs.expectMessage("There are not enough wrestlers outside a feud to start this feud.");
    run([&] { game.feuds.heading.click(); });
    EXPECT_EQ(game.main.booking, "n");

    // F1 and G1 fill slot 5, so every slot is taken. Both starts are then refused for that reason
    // and not for lack of free wrestlers.
    addWrestler(game, {.names = "G1", .pop = "50", .tagteam = "no", .injury = "0"});
    running(5, {"F1", "G1"});
    for (ui::Label* start : {&game.feuds.heading, &game.feuds.newTagFeud}) {
        dialogs.expectMessage("You will have to end a feud to start another.");
        run([&] { start->click(); });
        EXPECT_EQ(game.desktop.top(), &game.feuds);
        EXPECT_EQ(game.main.booking, "n");
        EXPECT_EQ(game.feuds.numtochoose, "0");
    }
    dialogs.expectMessage("Click on a feud to end.");
    run([&] { game.feuds.endFeud.click(); });
    // Back leaves the feud screen for the main screen.
    run([&] { game.feuds.back.click(); });
    EXPECT_EQ(game.desktop.top(), &game.main);
    EXPECT_FALSE(game.feuds.visible());
}

// Only two wrestlers exist, so row 5 shows no one; clicking it must neither count a pick nor add
// to feudList.
TEST_F(Feuds, AnEmptyRowIsNoPick) {
    addAll({"Ash", "Bo"});
    openFeuds();
    dialogs.expectMessage("Choose the 2 wrestlers to be involved in the feud.");
    run([&] { game.feuds.heading.click(); });
    run([&] { game.roster.row(5).name.click(); });
    EXPECT_EQ(game.feuds.numchosen, "0");
    EXPECT_EQ(game.feuds.feudList, Lines{});
}

// Slot 1 holds the singles feud X vs Y and slot 2 the cooling tag feud A, B vs C, D. Ending one
// takes only its members off feudList, clears the slot and resets its bar to 0 and rising. Slot 2
// can also be ended through the frame of its bar.
TEST(EndFeud, TakesItsMembersOffTheList) {
    struct Case {
        const char* what;
        int slot;
        bool byFrame;
        Lines list;
    };
    const Case cases[] = {
        {"the singles feud", 1, false, {"A", "B", "C", "D"}},
        {"the tag feud", 2, false, {"X", "Y"}},
        {"the tag feud by the frame of its bar", 2, true, {"X", "Y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FeudGame t;
        t.running(1, {"X", "Y"}, 3015);
        t.running(2, {"A", "B", "C", "D"}, 5000, feuds::kCooling);
        t.openFeuds();
        auto s = t.game.feuds.slot(c.slot);
        t.dialogs.expectQuestion(true, "End this feud?");
        t.run([&] { (c.byFrame ? t.game.feuds.slot2Frame : s.heading).click(); });
        EXPECT_EQ(t.game.feuds.feudList, c.list);
        EXPECT_EQ(s.heading.caption, "");
        EXPECT_EQ(t.members(c.slot), Lines(4, ""));
        EXPECT_EQ(s.heat.width(), 0);
        EXPECT_EQ(s.heat.colour(), feuds::kRising);
        EXPECT_EQ(t.game.desktop.top(), &t.game.feuds);
    }
}

// Answering no to the question leaves the heading, the heat and feudList as they were.
TEST_F(Feuds, NoKeepsTheFeudAndAFreeSlotDropsToZero) {
    running(1, {"X", "Y"}, 3015);
    openFeuds();
    dialogs.expectQuestion(false, "End this feud?");
    run([&] { game.feuds.feudheading1.click(); });
    EXPECT_EQ(game.feuds.feudheading1.caption, "X vs Y");
    EXPECT_EQ(game.feuds.heat1.width(), 3015);
    EXPECT_EQ(game.feuds.feudList, (Lines{"X", "Y"}));

    // Slot 3 is free. Answering yes there still zeroes its bar and leaves feudList alone.
    dialogs.expectQuestion(true, "End this feud?");
    run([&] { game.feuds.feudheading3.click(); });
    EXPECT_EQ(game.feuds.heat3.width(), 0);
    EXPECT_EQ(game.feuds.feudList, (Lines{"X", "Y"}));
    // The frames of the other slots take no click.
    run([&] { game.feuds.slot1Frame.click(); });
    EXPECT_EQ(game.feuds.feudheading1.caption, "X vs Y");
}
