/*
 * Tests the filing of a finished match and the Report writer. FiledShow fills results rows and
 * filed reports 1 to 7 with earlier content and sets a working report and result line.
 * putintomatchlist is expected to copy both into the row one below the booked match number and
 * leave the working stores as they were. Report is driven through start, say, win and result, with
 * placeholders resolved at each call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "matches/engine/report.h"
#include "shell/settings.h"
#include "support/harness.h"

namespace {

using Lines = std::vector<std::string>;

struct FiledShow : testing_support::TestGame {
    FiledShow() {
        for (int k = 1; k <= 7; ++k) {
            game.results.row(k).match.caption = "earlier " + std::to_string(k);
            game.night.filedreport(k) = {"earlier report"};
        }
        game.night.tempmatch = {"Rex Calder vs Dunmore", "The bell rings!"};
        game.lineup.matchresult = "Rex Calder defeats Dunmore";
    }
};

// Joins the gtest base with FiledShow, so each TEST_F case gets a fresh filed show.
struct Filing : ::testing::Test, FiledShow {};

TEST(FilingCases, FilesUnderTheMatchNumberLessOne) {
    struct Case {
        const char* matchnum;
        int filed;  // 0: nothing filed
    };
    // Only the exact captions 2 to 8 file anything, and 8 files into row 7; 1, 9, a decimal, a
    // leading blank or an empty caption leave every row as it was.
    const Case cases[] = {{"2", 1}, {"3", 2}, {"6", 5}, {"8", 7}, {"1", 0}, {"9", 0}, {"2.0", 0}, {" 2", 0}, {"", 0}};
    for (const Case& c : cases) {
        // A fresh show for each case, so one case's filing cannot leak into the next.
        FiledShow f;
        f.game.booking.matchnum.caption = c.matchnum;
        matches::putintomatchlist(f.game);
        for (int k = 1; k <= 7; ++k) {
            bool filed = k == c.filed;
            EXPECT_EQ(f.game.results.row(k).match.caption,
                      filed ? "Rex Calder defeats Dunmore" : "earlier " + std::to_string(k))
                << c.matchnum << " row " << k;
            EXPECT_EQ(f.game.night.filedreport(k), filed ? f.game.night.tempmatch : Lines{"earlier report"})
                << c.matchnum << " report " << k;
        }
        // The working stores stay as they were.
        EXPECT_EQ(f.game.night.tempmatch, (Lines{"Rex Calder vs Dunmore", "The bell rings!"}));
        EXPECT_EQ(f.game.lineup.matchresult, "Rex Calder defeats Dunmore");
    }
}

TEST_F(Filing, FilingAgainReplacesTheCopyAndAHeaderAloneIsOneLine) {
    game.booking.matchnum.caption = "4";
    matches::putintomatchlist(game);
    game.night.tempmatch = {"Rex Calder vs Dunmore"};
    matches::putintomatchlist(game);
    // Match number 4 files into slot 3, and the second filing replaces the first copy with the
    // one-line header.
    EXPECT_EQ(game.night.match3, Lines{"Rex Calder vs Dunmore"});
}

TEST_F(Filing, AReportStartsWithItsHeaderAndReadsTheAdvantageHolderAsEachLineIsSaid) {
    game.night.wrestler1 = "Rex Calder";
    game.night.wrestler2 = "Dunmore";
    game.night.whowins = "2";
    matches::Report r(game, matches::matchContext(game));
    r.start("<w1> vs <w2>");
    // The advantage changes between the says, so <first> and <second> must be resolved as each
    // line is said, not at the end.
    matches::setadvantage(game, "Rex Calder", "Big Man", "Dunmore", "Hardcore");
    r.say("<first> leads");
    matches::setadvantage(game, "Dunmore", "Hardcore", "Rex Calder", "Big Man");
    r.say(std::vector<std::string_view>{"<first> hits <second>", "<W> beats <L>"});
    // result sets the result line only and adds no line to the report.
    r.result("<W> defeats <L>");
    EXPECT_EQ(game.night.tempmatch, (Lines{"Rex Calder vs Dunmore", "Rex Calder leads", "Dunmore hits Rex Calder",
                                           "Dunmore beats Rex Calder"}));
    EXPECT_EQ(game.lineup.matchresult, "Dunmore defeats Rex Calder");
    // Starting again clears the report back to its header alone.
    r.start("<w1> vs <w2>");
    EXPECT_EQ(game.night.tempmatch, Lines{"Rex Calder vs Dunmore"});
}

// The title check follows the clean-win line at once, and runs once per
// match however often a script announces the win.
TEST_F(Filing, TheTitleCheckRunsRightAfterTheWinLineOncePerMatch) {
    game.world.info.assign(shell::settings::kInfoLines, "");
    game.world.info[shell::settings::beltName(2)] = "Second Title";
    game.booking.titleonline.text = "Second Title";
    game.champions.holder(2).caption = "Rex Calder";
    game.night.wrestler1 = "Rex Calder";
    game.night.wrestler2 = "Dunmore";
    game.night.whowins = "1";
    matches::Report r(game, matches::matchContext(game));
    r.start("<w1> vs <w2>");
    r.win("<W> wins the match!");
    // The second win line is added with no second title line.
    r.win("<W> wins the match!");
    EXPECT_EQ(game.night.tempmatch, (Lines{"Rex Calder vs Dunmore", "Rex Calder wins the match!",
                                           "Rex Calder retains the title!", "Rex Calder wins the match!"}));
    r.start("<w1> vs <w2>");  // the next match
    // A new start lets the title check run again for the next match.
    r.win("<W> wins the match!");
    EXPECT_EQ(game.night.tempmatch,
              (Lines{"Rex Calder vs Dunmore", "Rex Calder wins the match!", "Rex Calder retains the title!"}));
}

}  // namespace
