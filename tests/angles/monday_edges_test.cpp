// The Monday angles only append, on a Monday only: what the lists hold stays,
// lists 6 and 7 get nothing, and empty stores give empty pieces.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "monday_fixture.h"
#include "shownight/night_fixture.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

using namespace monday_testing;

TEST(MondayAngles, AppendAfterWhatTheListsHoldAndLeaveListsSixAndSevenAlone) {
    MondayGame g;
    // Apart from the stipulation this is the default card, a singles match without a title between
    // two faces.
    g.book({.stipulation = "Cage Match"});  // a story in lists 2, 3 and 4
    // Each list gets one line first, so the expected text shows the angles' lines landing after it
    // rather than replacing it.
    for (int k = 1; k <= 7; ++k) g.game.night.segment(k).push_back("earlier " + std::to_string(k));
    g.run([&] { angles::mondayangles(g.game); });
    // Lists 5, 6 and 7 keep only their earlier line, since this cage story writes into lists 1 to
    // 4.
    const Lines expected = {
        "1 earlier 1",
        "1 Welcome to Monday Mayhem!",
        "2 earlier 2",
        "2 We have just heard there's a fight going on backstage!",
        "2 Our cameras have gone to it now, and it looks like Rex Calder and Dunmore!",
        "2 They have left a path of destruction behind them from their wild brawl!",
        "2 Our security team have gone to split them apart now!",
        "3 earlier 3",
        "3 We're taking a look outside the Commissioner's office now!",
        "3 Dunmore just came out of the Commissioner's office!",
        "3 What could the Commissoner have wanted with Dunmore?",
        "4 earlier 4",
        "4 The Commissioner is on the phone now! Who's he talking to?",
        "4 He is saying that tonight he has booked Rex Calder and Dunmore in a match tonight!",
        "4 And he is putting them inside a cage to stop them destroying any more of the arena!",
        "5 earlier 5",
        "6 earlier 6",
        "7 earlier 7",
    };
    EXPECT_EQ(g.segments(), expected);
}

TEST(MondayAngles, EmptyStoresGiveEmptyPieces) {
    MondayGame g;
    // Each store emptied here leaves a gap where its text went: no show name gives "Welcome to !",
    // no first interviewer gives the leading space in list 4, and no second wrestler gives both
    // "against ," in list 1 and "with !" in list 5.
    g.game.world.info[shell::settings::mondayShow] = "";
    g.game.world.interviewer1 = "";
    g.game.night.wrestler2 = "";
    g.book({.title = "Second Title"});
    g.run([&] { angles::mondayangles(g.game); });
    EXPECT_EQ(g.segments(), (Lines{
                                "1 Welcome to !",
                                "1 Earlier today, the Commisioner signed a match here tonight for the Second Title!",
                                "1 It's going to be Rex Calder against , fighting for the Gold!",
                                "1 Now lets go to the ring for our opening match!",
                                "4  is backstage with Rex Calder now!",
                                "5 We're going to Mo Reed now, who is backstage with !",
                            }));
}

// Before any simulation has written the feud opponents, an empty card slot is
// nobody's rival: sides without a feud meet.
TEST(MondayAngles, AnEmptySlotIsNoFeudBeforeTheFirstSimulation) {
    // No book() call here, so the night's feud fields are left untouched; the match type, title
    // and team choices are set by hand below.
    MondayGame g;
    g.game.booking.matchtype.text = "Tag Team";
    g.game.booking.titleonline.text = "None";
    for (int k = 1; k <= 4; ++k) g.game.night.slot(k).tagteam = "None";
    g.game.night.faceheel1 = "Face";
    // The emptied third wrestler shows up as the double space before "and Sam Veitch" in the
    // expected line.
    g.game.night.wrestler3 = "";
    g.run([&] { angles::mondayangles(g.game); });
    const Lines told = g.segments();
    // Guards told[1], list 1's second line, the one after the welcome.
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[1], "1 Tonight, Rex Calder and Dunmore meet  and Sam Veitch!");
}

// The line-up "OK" of the fifth match writes the Monday story on a Monday only.
TEST(MondayAngles, OnlyAMondayShowGetsThem) {
    struct Case {
        const char* day;
        std::vector<std::pair<int, int>> draws;  // the story's, the injuries', the match's, the rival's rating
        Lines segments;
    };
    // Monday scripts two draws the other days do not, a leading 2-way draw and a final 301-way
    // draw; the four draws between them are the same for every day.
    const Case cases[] = {
        {"Monday", {{2, 1}, {100, 50}, {100, 50}, {2, 1}, {2, 1}, {301, 1}}, {"1 Welcome to Monday Mayhem!"}},
        {"Tuesday", {{100, 50}, {100, 50}, {2, 1}, {2, 1}}, {}},
        {"Friday", {{100, 50}, {100, 50}, {2, 1}, {2, 1}}, {}},
        {"Saturday", {{100, 50}, {100, 50}, {2, 1}, {2, 1}}, {}},
    };
    for (const Case& c : cases) {
        night_test::NightGame g;
        g.set(shell::settings::mondayShow, "Monday Mayhem");
        // Only the day name changes between cases, so the day name alone decides whether the
        // Monday story is written.
        g.date(c.day, "14", "September", "1998");
        addWrestler(g.game, {.names = "I", .pop = "60", .ent = "50", .injury = "0", .morale = "80"});
        addWrestler(g.game, {.names = "J", .pop = "60", .ent = "50", .injury = "0", .morale = "80"});
        g.define("Singles", "2");
        g.slot(1, "I", "60", "60");
        g.slot(2, "J", "60", "60");
        // All five line-up rows get the same caption before OK is clicked.
        for (int k = 1; k <= 5; ++k) g.game.lineup.row(k).match.caption = "I vs J";
        for (auto [n, v] : c.draws) g.dice.then(n, v);
        // An ASSERT failure here also stops the days still to come.
        ASSERT_TRUE(g.run([&] { g.game.lineup.ok.click(); })) << c.day;
        // No draw left over shows that each day took exactly the draws its row scripts.
        EXPECT_EQ(g.dice.remaining(), 0u) << c.day;
        Lines seen;
        for (int k = 1; k <= 7; ++k)
            for (const std::string& line : g.game.night.segment(k)) seen.push_back(std::to_string(k) + " " + line);
        // The Monday's story begins with the welcome line; a drawn no-title story follows it.
        if (!seen.empty()) seen.resize(1);
        // The days other than Monday expect nothing at all in any of the seven lists.
        EXPECT_EQ(seen, c.segments) << c.day;
    }
}

}  // namespace
