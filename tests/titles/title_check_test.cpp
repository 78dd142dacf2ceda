/*
 * Tests titlecheck, which settles the title named on the booked match once the winner is known.
 * Check adds seven untagged wrestlers and some world-title state. play loads the working
 * champions, fills the four card slots and team names, sets the winner code and the match title,
 * then runs titlecheck, whose report lines follow two seeded lines of match text. Results are read
 * from the working champions, the title history and the champions screen, which keeps the old
 * holder until copybackworkingchamps runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/roster_rows.h"
#include "titles/title_check.h"
#include "titles/title_records.h"
#include "titles/titles_fixture.h"

using testing_support::addWrestler;

using namespace titles_testing;
using Lines = std::vector<std::string>;

namespace {

struct Check : TitlesGame {
    // Every wrestler has pop 70 and morale 60, so any change in either comes from titlecheck;
    // dayssincewin and topbeltvalue give the world title a prestige to move.
    Check() {
        for (const char* n : {"Ash", "Bo", "Cy", "Dax", "Eli", "Fen", "Gus"})
            addWrestler(game, {.names = n, .pop = "70", .tagteam = "no", .morale = "60"});
        game.world.dayssincewin = "100";
        game.world.topbeltvalue = "40";
    }
    // A match for `title` with these names in card slots 1 to 4, won by `winner`.
    void play(const std::string& title, Lines slots, const std::string& winner, Lines teams = {}) {
        // Loads the working champions after the test has crowned its holders, since titlecheck
        // reads and changes that working copy.
        titles::loadworkingchamps(game);
        auto& n = game.night;
        // Missing slots become empty names and missing teams become None, so a two-man card leaves
        // slots 3 and 4 blank.
        slots.resize(4);
        teams.resize(4, "None");
        n.wrestler1 = slots[0];
        n.wrestler2 = slots[1];
        n.wrestler3 = slots[2];
        n.wrestler4 = slots[3];
        n.tagteam1 = teams[0];
        n.tagteam2 = teams[1];
        n.tagteam3 = teams[2];
        n.tagteam4 = teams[3];
        n.whowins = winner;
        // Two lines of match text come before anything titlecheck appends, and titleLines skips
        // them.
        n.tempmatch = {"The match is on!", "Someone wins the match!"};
        game.booking.titleonline.text = title;
        run([&] { titles::titlecheck(game); });
    }
    // Only what titlecheck appended: everything after the two seeded lines.
    Lines titleLines() const { return Lines(game.night.tempmatch.begin() + 2, game.night.tempmatch.end()); }
};

struct TitleCheck : ::testing::Test, Check {};

// One row of the singles table: the belt's holder, reign and record before the match, the card and
// winner code, then the expected report, champion, record and reign.
struct SinglesCase {
    const char* what;
    int belt;
    const char* holder;
    const char* reign;
    const char* record;
    Lines card;
    const char* winner;
    Lines report;
    const char* champion;  // working champion afterwards
    const char* recordHolder;
    const char* recordLength;
    const char* reignAfter;
};

}  // namespace

TEST_F(TitleCheck, SinglesBeltsByWinnerCode) {
    // The winner code is the card slot of the winner. A new champion resets the reign to 0, and
    // the old reign becomes the record only when it is longer: 40 over 30 makes the loser the
    // record holder, 30 against 30 does not, and a vacant belt sets none. A retention keeps both
    // the reign and the record, and a code naming no slot, such as b, reports nothing.
    const SinglesCase cases[] = {
        {"holder in slot 1 retains", 2, "Ash", "40", "30", {"Ash", "Bo"}, "1", {"Ash retains the title!"}, "Ash",
         "No Record Yet", "30", "40"},
        {"holder in slot 2 retains", 3, "Bo", "40", "30", {"Ash", "Bo"}, "2", {"Bo retains the title!"}, "Bo",
         "No Record Yet", "30", "40"},
        {"challenger in slot 1 wins a longer reign's record", 2, "Bo", "40", "30", {"Ash", "Bo"}, "1",
         {"Ash has won the Iron Title!"}, "Ash", "Bo", "40", "0"},
        {"challenger in slot 2 wins; an equal reign is no record", 3, "Ash", "30", "30", {"Ash", "Bo"}, "2",
         {"Bo has won the Bronze Title!"}, "Bo", "No Record Yet", "30", "0"},
        {"third man of a triple threat wins", 5, "Ash", "10", "5", {"Ash", "Bo", "Cy"}, "3",
         {"Cy has won the Brawl Title!"}, "Cy", "Ash", "10", "0"},
        {"third man of a triple threat retains", 4, "Cy", "10", "5", {"Ash", "Bo", "Cy"}, "3",
         {"Cy retains the title!"}, "Cy", "No Record Yet", "5", "10"},
        {"a vacant belt's first champion sets no record", 4, "Vacant", "0", "0", {"Ash", "Bo"}, "2",
         {"Bo has won the Flyweight Title!"}, "Bo", "No Record Yet", "0", "0"},
        {"a winner code of no slot changes nothing", 2, "Ash", "40", "30", {"Ash", "Bo"}, "b", {}, "Ash",
         "No Record Yet", "30", "40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Check t;
        auto& g = t.game;
        t.crown(c.belt, c.holder, c.reign);
        g.titleHistory.recordLength(c.belt) = c.record;
        // Captured before play, so the expected history is the old list plus one dated line when
        // the champion changes.
        const Lines before = g.champions.history(c.belt);
        t.play(kBeltNames[c.belt - 1], c.card, c.winner);

        EXPECT_EQ(t.titleLines(), c.report);
        EXPECT_EQ(titles::workingchamp(g, c.belt), c.champion);
        EXPECT_EQ(g.titleHistory.recordHolder(c.belt), c.recordHolder);
        EXPECT_EQ(g.titleHistory.recordLength(c.belt), c.recordLength);
        EXPECT_EQ(g.titleHistory.currentreign(c.belt), c.reignAfter);
        Lines history = before;
        // The date prefix comes from the fixture calendar, March 14 2000.
        if (c.champion != std::string(c.holder)) history.push_back(std::string("March 14 2000 ") + c.champion);
        EXPECT_EQ(g.champions.history(c.belt), history);
        // The champions screen keeps the holder until the show ends.
        EXPECT_EQ(g.champions.holder(c.belt).caption, c.holder);
        // Only the world title moves its prestige.
        EXPECT_EQ(g.world.topbeltvalue, "40");
        // Belts 2 to 5 leave dayssincewin and show 1's audience untouched.
        EXPECT_EQ(g.world.dayssincewin, "100");
        EXPECT_EQ(g.tv.show1aud, "500");
    }
}

TEST_F(TitleCheck, NoTitleOrAnUnknownTitleChangesNothing) {
    // Crown title differs from the belt's name only in case, and it settles nothing, just like
    // None, an empty name and an unknown name.
    for (const char* title : {"None", "", "Crown title", "Made Up Title"}) {
        SCOPED_TRACE(title);
        Check t;
        t.crown(1, "Ash", "12");
        t.play(title, {"Bo", "Ash"}, "1");
        EXPECT_EQ(t.titleLines(), Lines{});
        // worldchamp still holds Ash, loaded by play and left alone by titlecheck.
        EXPECT_EQ(t.game.lineup.worldchamp, "Ash");
        EXPECT_EQ(t.game.champions.belt1History, Lines{});
        EXPECT_EQ(t.game.titleHistory.currentreign1, "12");
    }
}

TEST_F(TitleCheck, NewWorldChampionCutsPrestigeByTheOldReignThenJudgesTheWinner) {
    crown(1, "Ash", "10");
    wrestler("Bo").pop = "85";  // the +3 band
    game.world.dayssincewin = "10";  // the 7-to-14-day cut: -2
    play("Crown Title", {"Ash", "Bo"}, "2");
    EXPECT_EQ(titleLines(), Lines{"Bo has won the Crown Title!"});
    EXPECT_EQ(game.lineup.worldchamp, "Bo");
    EXPECT_EQ(game.world.dayssincewin, "0");
    // Prestige 40 loses 2 for the 10 days since the last win and gains 3 for Bo's pop of 85, so 40
    // - 2 + 3 = 41.
    EXPECT_EQ(game.world.topbeltvalue, "41");
    EXPECT_EQ(wrestler("Bo").morale, "68");  // 41 lies in the +8 band
    // Losing the world title takes 2 from show1aud, 1 from show2aud and 15 from ppvatt (500, 400
    // and 9000 before).
    EXPECT_EQ(game.tv.show1aud, "498");
    EXPECT_EQ(game.tv.show2aud, "399");
    EXPECT_EQ(game.tv.ppvatt, "8985");
    // Ash's ten-day reign becomes the belt's record.
    EXPECT_EQ(game.titleHistory.belt1holder, "Ash");
    EXPECT_EQ(game.titleHistory.belt1length, "10");
}

TEST_F(TitleCheck, TagTitles) {
    struct Case {
        const char* what;
        Lines card;
        Lines teams;
        const char* winner;
        Lines report;
        const char* holderText;  // working holder text afterwards
        Lines members;
        const char* team1;
        const char* team2;
    };
    // Champions retain when both winners share their team name, in either order. A team that wins
    // is named by its team, and two untagged partners are named A & B. Partners of different teams
    // are reported with "and" but stored with &. A champion with a new partner counts as a new
    // champion. team1name and team2name name each side the same way, even when no side wins.
    const Case cases[] = {
        {"champions on side 1 in the other order", {"Eli", "Dax", "Ash", "Bo"}, {"Night Owls", "Night Owls"}, "1",
         {"Night Owls retain the Tag Team Titles!"}, "Night Owls", {"Dax", "Eli"}, "Night Owls", "Ash & Bo"},
        {"champions on side 2", {"Ash", "Bo", "Dax", "Eli"}, {"None", "None", "Night Owls", "Night Owls"}, "2",
         {"Night Owls retain the Tag Team Titles!"}, "Night Owls", {"Dax", "Eli"}, "Ash & Bo", "Night Owls"},
        {"a tag team wins", {"Ash", "Bo", "Dax", "Eli"}, {"Storm", "Storm", "Night Owls", "Night Owls"}, "1",
         {"Storm are the new Tag Team Champions!"}, "Storm", {"Ash", "Bo"}, "Storm", "Night Owls"},
        {"two without a team win", {"Dax", "Eli", "Ash", "Bo"}, {"Night Owls", "Night Owls"}, "2",
         {"Ash & Bo are the new Tag Team Champions!"}, "Ash & Bo", {"Ash", "Bo"}, "Night Owls", "Ash & Bo"},
        {"two of different teams win", {"Ash", "Bo", "Dax", "Eli"}, {"Storm", "None", "Night Owls", "Night Owls"},
         "1", {"Ash and Bo are the new Tag Team Champions!"}, "Ash & Bo", {"Ash", "Bo"}, "Ash & Bo", "Night Owls"},
        {"a champion with a new partner wins", {"Dax", "Fen", "Eli", "Gus"}, {"Night Owls", "None"}, "1",
         {"Dax and Fen are the new Tag Team Champions!"}, "Dax & Fen", {"Dax", "Fen"}, "Dax & Fen", "Eli & Gus"},
        {"no side's code changes nothing", {"Ash", "Bo", "Dax", "Eli"}, {}, "3", {}, "Night Owls", {"Dax", "Eli"},
         "Ash & Bo", "Dax & Eli"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Check t;
        auto& g = t.game;
        // A 50-day reign against a record of 20, so any change of holder makes Night Owls the
        // record holder at 50.
        t.crownTag("Night Owls", "Dax", "Eli", "50");
        g.titleHistory.belt6length = "20";
        t.play("Pairs Titles", c.card, c.winner, c.teams);
        EXPECT_EQ(t.titleLines(), c.report);
        EXPECT_EQ(g.lineup.tagchamp, c.holderText);
        EXPECT_EQ((Lines{g.lineup.tagchamp1, g.lineup.tagchamp2}), c.members);
        EXPECT_EQ(g.lineup.team1name, c.team1);
        EXPECT_EQ(g.lineup.team2name, c.team2);
        // Any holder text other than Night Owls means the belt changed hands.
        const bool changed = c.holderText != std::string("Night Owls");
        EXPECT_EQ(g.champions.belt6History,
                  changed ? Lines{std::string("March 14 2000 ") + c.holderText} : Lines{});
        EXPECT_EQ(g.titleHistory.belt6holder, changed ? "Night Owls" : "No Record Yet");
        EXPECT_EQ(g.titleHistory.belt6length, changed ? "50" : "20");
        EXPECT_EQ(g.titleHistory.currentreign6, changed ? "0" : "50");
        EXPECT_EQ(g.champions.belt6Champions.caption, "Night Owls");
    }
}

TEST_F(TitleCheck, TheChangeReachesTheChampionsScreenAtTheEndOfTheShow) {
    crown(3, "Ash", "5");
    play("Bronze Title", {"Ash", "Bo"}, "2");
    EXPECT_EQ(game.champions.belt3Champion.caption, "Ash");
    // The screen takes the new holder only from the working copy, so copybackworkingchamps must
    // follow titlecheck.
    titles::copybackworkingchamps(game);
    EXPECT_EQ(game.champions.belt3Champion.caption, "Bo");
}

TEST_F(TitleCheck, TwoBeltsOfOneNameAreBothDecidedInBeltOrder) {
    game.world.info[shell::settings::beltName(4)] = "Iron Title";
    crown(2, "Ash", "5");
    crown(4, "Cy", "5");
    play("Iron Title", {"Bo", "Cy"}, "2");
    // With belt 4 renamed Iron Title, both belts 2 and 4 match the title: Cy takes belt 2 from
    // Ash, then retains belt 4, and the lines come in belt order.
    EXPECT_EQ(titleLines(), (Lines{"Cy has won the Iron Title!", "Cy retains the title!"}));
}
