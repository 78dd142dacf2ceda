/*
 * Tests the Hell In A Cell singles script under scripted draws. The Cell fixture cards Rex Calder
 * against Dunmore with chosen ring styles, a push picks the winner, and the then() calls script
 * the draws play() takes, in order. The checks cover a full fourteen-line report, the finish
 * chosen by the loser's ring style, a silent coin that keeps the advantage with the comeback man,
 * and the title line after the win. The report is also compared with match1 and the result with
 * the results caption.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "special_fixture.h"

namespace {

using match_testing::Lines;
using match_testing::SpecialGame;

// A is carded first and named first in the header.
const std::string A = "Rex Calder", B = "Dunmore";

struct Cell : SpecialGame {
    Cell(const std::string& style1, const std::string& style2) : SpecialGame("Hell In A Cell") {
        card({.name = A, .ringstyle = style1}, {.name = B, .ringstyle = style2});
    }
};

// Both styles known, the wall spot reversed, the side finish: fourteen lines.
TEST(HellInACell, AReversedWallSpotAndTheSideFinishTellFourteenLines) {
    // Dunmore, the loser, has the power style Powerful, so the side-of-the-cage finish follows and
    // no draw of four is scripted; all five draws are coins.
    Cell g("Technical Wrestler", "Powerful");
    g.push({A});
    g.dice.then(2, 2).then(2, 1).then(2, 1).then(2, 1).then(2, 2);
    g.play();
    EXPECT_EQ(g.report(), (Lines{
                              "Rex Calder vs Dunmore",
                              "Rex Calder maintains early control with some classic wrestling holds!",
                              "Dunmore shakes off the punishment he has taken and uses his strength to fight back!",
                              "Dunmore sends Rex Calder towards the cage wall!",
                              "Rex Calder reverses it and sends Dunmore colliding into the cage wall!",
                              "Both men take advantage of the demonic structure of the cell!",
                              "Rex Calder is taking this fight outside the cage!",
                              "Rex Calder is climbing up the side of the cage and he's challenging Dunmore to follow!",
                              "Dunmore accepts the challenge, and they start fighting on the side of the cage!",
                              "Rex Calder knocks Dunmore off the side of the cage!",
                              "He falls backwards and goes through the announce table!",
                              "Rex Calder puts him in the ring and makes the cover!",
                              "The referee makes the 3 count!",
                              "Rex Calder wins the match!",
                          }));
    // A singles result uses "defeats", where the tag result says "defeat".
    EXPECT_EQ(g.result(), "Rex Calder defeats Dunmore");
    EXPECT_EQ(g.game.night.match1, g.report());
}

// Only the loser's style decides: a power style goes off the side with no
// draw, any other (a style of no table too) to the roof and a draw of four.
TEST(HellInACell, ThePowerStyledLoserGoesOffTheSideAndAnyOtherToTheRoof) {
    struct Case {
        std::string loserStyle;
        int fall;  // 0: no draw of four
        Lines finish;
    };
    const Lines side = {"Dunmore knocks Rex Calder off the side of the cage!",
                        "He falls backwards and goes through the announce table!",
                        "Dunmore puts him in the ring and makes the cover!", "The referee makes the 3 count!",
                        "Dunmore wins the match!"};
    // Big Man, Old Heavyweight and Powerful send the loser off the side. "big man" in lower case
    // is not matched as Big Man, so it goes to the roof with fall 2.
    const Case cases[] = {
        {"Big Man", 0, side},
        {"Old Heavyweight", 0, side},
        {"Powerful", 0, side},
        {"Hardcore", 1,
         {"They both go up to the top of the cell!", "They are fighting over 16 feet in the air!",
          "Dunmore suplexes Rex Calder on top of the cage!",
          "The roof of the cell breaks and they both fall into the ring!",
          "Neither man is moving after that tremendous fall!", "But now Dunmore rolls over to make the cover!",
          "The referee makes the 3 count!", "Dunmore wins the match!"}},
        {"big man", 2,  // no style of the tables
         {"They both go up to the top of the cell!", "They are fighting over 16 feet in the air!",
          "Dunmore throws Rex Calder completely off the top of the cell!",
          "He falls over 16 feet and goes crashing through the Spanish announce table!",
          "Dunmore gets down and puts Rex Calder into the ring!", "He makes the cover!",
          "The referee makes the 3 count!", "Dunmore wins the match!"}},
        {"High Flyer", 3,
         {"They both go up to the top of the cell!", "They are fighting over 16 feet in the air!",
          "Rex Calder is going for a powerbomb here!", "But Dunmore reverses into a back body drop!",
          "The cell roof breaks and Rex Calder is sent through the roof and into the ring!",
          "Dunmore drops down and makes the cover!", "The referee counts the 3!", "Dunmore wins the match!"}},
        {"Technical Wrestler", 4,
         {"They both go up to the top of the cell!", "They are fighting over 16 feet in the air!",
          "Dunmore is going for a powerbomb here!", "He powerbombs Rex Calder right through the roof of the cell!",
          "Dunmore drops down and makes the cover!", "The referee makes the 3 count!", "Dunmore wins the match!"}},
    };
    for (const Case& c : cases) {
        // The winner, Dunmore, is a power style on defence, and the wall
        // spot leaves Rex Calder on offence.
        Cell g(c.loserStyle, "Big Man");
        g.push({B});
        g.dice.then(2, 1).then(2, 1);
        // A style no table holds takes one coin fewer, so "big man" skips the third.
        if (c.loserStyle != "big man") g.dice.then(2, 1);
        g.dice.then(2, 1).then(2, 1);
        // Each roof finish takes a four-sided draw, and fall picks one of the four endings listed.
        if (c.fall) g.dice.then(4, c.fall);
        g.play();
        // after(n) gives the report from index n on, so this compares the report's tail with the
        // expected finish.
        EXPECT_EQ(g.after(g.report().size() - c.finish.size()), c.finish) << c.loserStyle;
        // Every finish, side or roof, follows the accepted challenge on the side of the cage.
        EXPECT_EQ(g.report()[g.report().size() - c.finish.size() - 1],
                  "Dunmore accepts the challenge, and they start fighting on the side of the cage!")
            << c.loserStyle;
        EXPECT_EQ(g.result(), "Dunmore defeats Rex Calder");
    }
}

// The head rub's silent second coin leaves the advantage with the man who
// came back, who takes the fight outside.
TEST(HellInACell, ASilentHeadRubLeavesTheComebackManOnOffence) {
    Cell g("Luchador", "Luchador");
    g.push({A});
    g.dice.then(2, 2).then(2, 2).then(2, 2).then(4, 1);
    g.play();
    EXPECT_EQ(Lines(g.report().begin() + 1, g.report().begin() + 4),
              (Lines{"Dunmore rubs Rex Calder's head against the cage wall!",
                     "Both men take advantage of the demonic structure of the cell!",
                     "Dunmore is taking this fight outside the cage!"}));
}

// The title check's line follows the winning line and ends the report.
TEST(HellInACell, TheTitleLineFollowsTheWinningLine) {
    Cell g("Luchador", "Luchador");
    // Rex Calder holds the title and Dunmore, pushed, beats him, so the last line reports a
    // change.
    g.titleOnTheLine(A);
    g.push({B});
    g.dice.then(2, 1).then(2, 1).then(2, 1).then(4, 4);
    g.play();
    const Lines& r = g.report();
    // Guards the two reads from the end of the report.
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[r.size() - 2], "Dunmore wins the match!");
    EXPECT_EQ(r.back(), "Dunmore has won the Second Title!");
    EXPECT_EQ(g.champion(), B);
    // match1 holds the whole report, title line included.
    EXPECT_EQ(g.game.night.match1, r);
    EXPECT_EQ(g.game.results.row(1).match.caption, "Dunmore defeats Rex Calder");
}

}  // namespace
