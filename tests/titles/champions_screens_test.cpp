/*
 * Tests the champions screen and the title history screen it opens. The Screens fixture crowns a
 * holder and reign for each belt, fills some belt histories and a belt 1 record, then opens the
 * champions screen from the main screen. Each test clicks captions and buttons inside run(...) and
 * checks which screen is on top of the desktop and what the captions, lists and fields hold. Each
 * expected dialog, with its answer, is queued before the click that shows it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "titles/title_history_screen.h"
#include "titles/titles_fixture.h"

using namespace titles_testing;
using Lines = std::vector<std::string>;

namespace {

// Belt 3 is crowned "Vacant" with a reign of 0, so the tests treat it as the belt that cannot be
// vacated. Belt 4's history is emptied for the no-record test.
struct Screens : TitlesGame {
    Screens() {
        crown(1, "Ash", "120");
        crown(2, "Bo", "45");
        crown(3, "Vacant", "0");
        crown(4, "Cy", "3");
        crown(5, "Dax", "9");
        crownTag("Night Owls", "Eli", "Fen", "60");
        auto& c = game.champions;
        c.belt1History = {"May 1 1999 Old Champ", "June 2 1999 Ash"};
        c.belt2History = {"first line"};
        c.belt4History.clear();
        // Belt 1's record of 90 days is the bar for the vacate cases: a 120-day reign beats it,
        // and a 90-day reign only equals it.
        game.titleHistory.belt1length = "90";
        game.titleHistory.belt1holder = "Old Champ";
        game.main.show();
        run([&] { game.main.openChampionships.click(); });
    }
    void openHistory(int belt) { run([&] { game.champions.caption(belt).click(); }); }
    void vacate() { run([&] { game.titleHistory.vacateTitle.click(); }); }
};

// Screens is kept apart from ::testing::Test so that TEST(Vacate, ...) can build a fresh one for
// each case.
struct ChampionsScreens : ::testing::Test, Screens {};

}  // namespace

TEST_F(ChampionsScreens, OpenFromTheMainScreenWithThisPromotionsNames) {
    auto& c = game.champions;
    EXPECT_EQ(game.desktop.top(), &c);
    EXPECT_FALSE(game.main.visible());
    EXPECT_EQ(c.heading.caption, "Current WWF Title Holders");
    for (int belt = 1; belt <= titles::kBelts; ++belt) EXPECT_EQ(c.caption(belt).caption, kBeltCaptions[belt - 1]);
    EXPECT_EQ(c.belt1Champion.caption, "Ash");
    EXPECT_EQ(c.belt6Champions.caption, "Night Owls");
    run([&] { c.back.click(); });
    EXPECT_EQ(game.desktop.top(), &game.main);
    EXPECT_FALSE(c.visible());
}

// Each belt gets its own holder, record and history line before it is opened, so a screen showing
// another belt's data fails. Belt 1's record length is "0", and its record line is then the
// holder's name alone; belt 3, for example, reads "Holder 3 - 30 days". Only belt 3, the one
// crowned "Vacant", is not vacatable, and vacatenum holds the opened belt's number as text.
TEST_F(ChampionsScreens, EveryBeltOpensItsOwnHistory) {
    auto& h = game.titleHistory;
    auto& c = game.champions;
    const char* vacatable[] = {"yes", "yes", "no", "yes", "yes", "yes"};
    for (int belt = 1; belt <= titles::kBelts; ++belt) {
        SCOPED_TRACE(belt);
        h.recordHolder(belt) = "Holder " + std::to_string(belt);
        h.recordLength(belt) = belt == 1 ? "0" : std::to_string(10 * belt);
        c.history(belt).push_back("line of belt " + std::to_string(belt));
        openHistory(belt);
        EXPECT_EQ(game.desktop.top(), &h);
        EXPECT_FALSE(c.visible());
        EXPECT_EQ(h.heading.caption, std::string("History of ") + kBeltNames[belt - 1]);
        EXPECT_EQ(h.historyList.items, c.history(belt));
        EXPECT_EQ(h.recordreign.caption, belt == 1 ? std::string("Holder 1")
                                                   : "Holder " + std::to_string(belt) + " - " +
                                                         std::to_string(10 * belt) + " days");
        EXPECT_EQ(c.vacatenum, std::to_string(belt));
        EXPECT_EQ(h.vacatable, vacatable[belt - 1]);
        run([&] { h.back.click(); });
        EXPECT_EQ(game.desktop.top(), &c);
        EXPECT_FALSE(h.visible());
    }
}

// Belt 4, whose history the fixture emptied, shows an empty list and "No Record Yet" instead of a
// holder line.
TEST_F(ChampionsScreens, NoRecordYetAndAnEmptyHistory) {
    openHistory(4);
    EXPECT_EQ(game.titleHistory.historyList.items, Lines{});
    EXPECT_EQ(game.titleHistory.recordreign.caption, "No Record Yet");
}

TEST(Vacate, TitlesByReignAgainstRecord) {
    struct Case {
        const char* what;
        int belt;
        const char* reign;
        const char* record;
        Lines news;
        const char* recordHolder;
        const char* recordLength;
    };
    // A reign sets the record only when it is strictly longer: 120 against 90 does, and 90 against
    // 90 keeps Old Champ. A reign of 0 on belt 5 leaves "No Record Yet", and on the tag belt the
    // new record names the team, not its members.
    const Case cases[] = {
        {"a longer reign sets the record", 1, "120", "90", {"Ash's Title reign has set a new record."}, "Ash", "120"},
        {"an equal reign does not", 1, "90", "90", {}, "Old Champ", "90"},
        {"nor a reign of 0 against none", 5, "0", "0", {}, "No Record Yet", "0"},
        {"the tag titles' record names the team", 6, "60", "20",
         {"Night Owls have set a new record with their Title reign."}, "Night Owls", "60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Screens t;
        auto& h = t.game.titleHistory;
        auto& ch = t.game.champions;
        h.currentreign(c.belt) = c.reign;
        h.recordLength(c.belt) = c.record;
        t.openHistory(c.belt);
        const Lines shown = h.historyList.items;
        const std::string recordLine = h.recordreign.caption;
        const Lines before = ch.history(c.belt);
        // The question is answered yes, so the vacate goes through.
        t.dialogs.expectQuestion(true, "Are you sure you want to vacate this Title?");
        t.vacate();
        EXPECT_EQ(t.dialogs.shown().back().title, "Ringhollow");
        EXPECT_EQ(t.news(), c.news);
        EXPECT_EQ(h.recordHolder(c.belt), c.recordHolder);
        EXPECT_EQ(h.recordLength(c.belt), c.recordLength);
        EXPECT_EQ(h.currentreign(c.belt), "0");
        EXPECT_EQ(ch.holder(c.belt).caption, "Vacant");
        // Vacating appends exactly one dated "Vacant" line to the belt's history and leaves the
        // earlier lines as they were.
        Lines history = before;
        history.push_back("March 14 2000 Vacant");
        EXPECT_EQ(ch.history(c.belt), history);
        EXPECT_EQ(h.vacatable, "no");
        // The open history screen is a snapshot.
        EXPECT_EQ(h.historyList.items, shown);
        EXPECT_EQ(h.recordreign.caption, recordLine);
        // Nothing of the world title's prestige or tonight's champions moves.
        EXPECT_EQ(t.game.world.topbeltvalue, "50");
        EXPECT_EQ(t.game.lineup.worldchamp, "");
        // Only the tag belt also clears both tag champion names.
        if (c.belt == titles::kTagBelt) {
            EXPECT_EQ(ch.tagchamp1, "");
            EXPECT_EQ(ch.tagchamp2, "");
        }
        // A second press only says so.
        t.dialogs.expectMessage("This belt is already vacant.");
        t.vacate();
        EXPECT_EQ(t.dialogs.shown().back().title, "Brawlhaven");
        EXPECT_EQ(ch.history(c.belt).size(), history.size());
    }
}

// Answering no leaves the holder, the reign of 45, the history and vacatable untouched. Belt 3,
// already vacant, shows only a message and gains no history line.
TEST_F(ChampionsScreens, NoKeepsTheTitleAndAVacantBeltOnlySaysSo) {
    openHistory(2);
    dialogs.expectQuestion(false, "Are you sure you want to vacate this Title?");
    vacate();
    EXPECT_EQ(game.champions.belt2Champion.caption, "Bo");
    EXPECT_EQ(game.titleHistory.currentreign2, "45");
    EXPECT_EQ(game.champions.belt2History, Lines{"first line"});
    EXPECT_EQ(game.titleHistory.vacatable, "yes");

    run([&] { game.titleHistory.back.click(); });
    openHistory(3);
    dialogs.expectMessage("This belt is already vacant.");
    vacate();
    EXPECT_EQ(game.champions.belt3History, Lines{});
}
