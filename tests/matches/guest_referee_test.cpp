/*
 * Drives the Special Guest Referee finish through a table of cases and checks the lines it writes
 * and what it files. RefereeGame books the two men in slots 1 and 2 and the referee in slot 3, and
 * gives the loser the alignment opposite the winner's. It sets up the feud case, pushes the
 * winner's name and queues three opening coin results of 1 before play. Each case then checks the
 * first and last finish lines, the closing win line, the result caption and the stored report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match_fixture.h"

namespace {

using match_testing::Lines;
using match_testing::Man;
using match_testing::MatchGame;

// Which feud the case sets up: none, the referee feuding the winner or the loser, the two men
// feuding each other, or the feudingwith fields naming the referee without a feud flag.
enum Feud { kNeither, kWinner, kLoser, kEachOther, kStale };

struct RefereeGame : MatchGame {
    // Winner code "1" or "2" by a push; both men "Big Man", the opening coins all 1.
    RefereeGame(const char* referee, const char* winner, Feud feud, int code, const char* types) {
        define("Singles", "Special Guest Referee");
        bool one = code == 1;
        Man rex{.name = "Rex Calder", .ringstyle = "Big Man", .finisher = "Calder Drop"};
        Man dun{.name = "Dunmore", .ringstyle = "Big Man", .finisher = "Grave Lock"};
        // W and L are references to rex and dun, so the alignments and finisher types written
        // through them reach the men booked next.
        Man& W = one ? rex : dun;
        Man& L = one ? dun : rex;
        W.faceheel = winner;
        L.faceheel = std::string(winner) == "Face" ? "Heel" : "Face";
        // One letter each from types: W takes the first, L the second and the referee the third.
        W.finishertype = std::string(1, types[0]);
        L.finishertype = std::string(1, types[1]);
        book(1, rex);
        book(2, dun);
        book(3, {.name = "Sam Veitch", .faceheel = referee, .finisher = "Veitch Bomb",
                 .finishertype = std::string(1, types[2])});
        if (feud == kWinner) this->feud(1, "Sam Veitch", W.name);
        if (feud == kLoser) this->feud(4, L.name, "Sam Veitch");
        if (feud == kEachOther) this->feud(2, "Rex Calder", "Dunmore");
        // Only the feudingwith fields name the referee here and no feud flag is set, which the
        // table expects to play as no feud.
        if (feud == kStale) game.night.feudingwith1 = game.night.feudingwith2 = "Sam Veitch";
        push({W.name});
        dice.then(2, 1).then(2, 1).then(2, 1);
    }
    // The finish: the lines after the header and the opening exchange.
    Lines finish() const { return Lines(report().begin() + 3, report().end()); }
};

TEST(GuestReferee, EachDecisionRowTellsItsFinish) {
    struct Case {
        const char *referee, *winner;
        Feud feud;
        int code;
        const char* types;  // finisher types of W, L and the referee: "p" pin, else submission
        size_t lines;
        const char *first, *last;
    };
    // Each case gives the referee and winner alignments, the feud, the winner code and the
    // finisher types. It then gives the number of finish lines before the closing win line, and
    // the first and last of them.
    const Case cases[] = {
        // Face referee.
        {"Face", "Heel", kWinner, 1, "pss", 3, "Rex Calder gets the Calder Drop on Dunmore!",
         "Sam Veitch has no choice but to make the count!"},
        {"Face", "Face", kWinner, 2, "spp", 3, "Dunmore gets Rex Calder in the Grave Lock!",
         "Sam Veitch is forced to award the match to Dunmore!"},
        {"Face", "Face", kLoser, 1, "ssp", 7, "Dunmore hits a series of moves on Rex Calder!",
         "Rex Calder makes the cover, and Sam Veitch makes the 3 count!"},
        {"Face", "Heel", kLoser, 2, "pps", 9, "Rex Calder hits a series of moves on Dunmore!",
         "Sam Veitch makes the 3 count!"},
        {"Face", "Face", kNeither, 1, "pss", 2, "Rex Calder gets the Calder Drop on Dunmore!",
         "Sam Veitch makes a fair 3 count!"},
        {"Face", "Face", kNeither, 2, "spp", 3, "Dunmore gets Rex Calder in the Grave Lock!",
         "Sam Veitch calls for the bell!"},
        {"Face", "Heel", kNeither, 1, "pss", 3, "Rex Calder gets the Calder Drop on Dunmore!",
         "Sam Veitch makes the count!"},
        {"Face", "Heel", kNeither, 2, "xpp", 3, "Dunmore gets Rex Calder in the Grave Lock!",
         "Sam Veitch awards the match to Dunmore!"},
        // Heel referee.
        {"Heel", "Heel", kWinner, 1, "pss", 9, "Rex Calder gets the Calder Drop on Dunmore!",
         "Sam Veitch has to make the 3 count!"},
        {"Heel", "Face", kWinner, 2, "spp", 6, "Dunmore gets Rex Calder in the Grave Lock!",
         "Sam Veitch is forced to end the match!"},
        {"Heel", "Face", kLoser, 1, "sps", 6, "Dunmore gets the Grave Lock on Rex Calder!",
         "Sam Veitch makes the lightning quick 3 count!"},
        {"Heel", "Heel", kLoser, 2, "psp", 5, "Rex Calder gets Dunmore in the Calder Drop!",
         "Sam Veitch makes the lightning quick 3 count!"},
        {"Heel", "Face", kNeither, 1, "pss", 9, "Rex Calder gets the Calder Drop on Dunmore!",
         "Sam Veitch has to make the 3 count!"},
        {"Heel", "Face", kNeither, 2, "spp", 6, "Dunmore gets Rex Calder in the Grave Lock!",
         "Sam Veitch is forced to end the match!"},
        {"Heel", "Heel", kNeither, 1, "psp", 5, "Dunmore gets Rex Calder in the Grave Lock!",
         "Sam Veitch makes the lightning quick 3 count!"},
        {"Heel", "Heel", kNeither, 2, "sps", 6, "Rex Calder gets the Calder Drop on Dunmore!",
         "Sam Veitch makes the lightning quick 3 count!"},
        // Feuding with each other, or a "no" flag over a stale opponent, is neither.
        {"Face", "Face", kEachOther, 1, "pss", 2, "Rex Calder gets the Calder Drop on Dunmore!",
         "Sam Veitch makes a fair 3 count!"},
        {"Heel", "Heel", kStale, 1, "psp", 5, "Dunmore gets Rex Calder in the Grave Lock!",
         "Sam Veitch makes the lightning quick 3 count!"},
    };
    for (const Case& c : cases) {
        RefereeGame g(c.referee, c.winner, c.feud, c.code, c.types);
        g.play();
        std::string what = std::string(c.referee) + " referee, " + c.winner + " winner, feud " +
                           std::to_string(c.feud) + ", code " + std::to_string(c.code) + ", " + c.types;
        Lines f = g.finish();
        // The finish holds the case's lines plus the closing "wins the match!" line, so f[c.lines
        // - 1] is the last line the case names.
        ASSERT_EQ(f.size(), c.lines + 1) << what << "\n" << testing::PrintToString(f);
        EXPECT_EQ(f.front(), c.first) << what;
        EXPECT_EQ(f[c.lines - 1], c.last) << what;
        const char* W = c.code == 1 ? "Rex Calder" : "Dunmore";
        const char* L = c.code == 1 ? "Dunmore" : "Rex Calder";
        EXPECT_EQ(f.back(), std::string(W) + " wins the match!") << what;
        EXPECT_EQ(g.game.results.row(1).match.caption, std::string(W) + " defeats " + L) << what;
        // The stored report for match 1 is the whole report, header and opening included.
        EXPECT_EQ(g.game.night.match1, g.report()) << what;
    }
}

TEST(GuestReferee, ARefereeOfNoAlignmentWritesNoFinishAndFilesNothing) {
    // An empty referee alignment matches no decision row. Only the header and opening lines are
    // written, and the filled result and caption stay as they were.
    RefereeGame g("", "Face", kNeither, 1, "ppp");
    g.game.results.row(1).match.caption = "earlier";
    g.game.lineup.matchresult = "earlier";
    g.play();
    EXPECT_EQ(g.report().size(), 3u);
    EXPECT_EQ(g.result(), "earlier");
    EXPECT_EQ(g.game.results.row(1).match.caption, "earlier");
}

}  // namespace
