/*
 * Checks the no-disqualification script the same way: the NoDq fixture plays nodq on a game whose
 * draws are queued in advance and demands that all of them are used. The match runs through two
 * attacks outside, each picked by a three-way draw and followed by a coin, then the crowd, the
 * barrier and the chair, each followed by a coin that may pass the advantage, and a last coin that
 * picks the ending. Tests compare the lines told, the result, the results row, the stored report
 * and, with a title on the line, the champion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matches/special/stipulation_scripts.h"
#include "special_fixture.h"

namespace {

using match_testing::Lines;
using match_testing::SpecialGame;

// Gives SpecialGame the "No Disqualification" name and plays only nodq.
struct NoDq : SpecialGame {
    NoDq() : SpecialGame("No Disqualification") {}
    void run() {
        matches::special::nodq(game);
        // Leftover draws mean a case queued more than the match reads, which fails even if every
        // line matches.
        EXPECT_EQ(dice.remaining(), 0u) << "draws left unused";
    }
};

// With the coins 1, 1, 2, 1, 1, 2 the advantage never passes: the man the
// front left on offence carries it into the finish.
TEST(NoDqMatch, TheHolderKeepsTheAdvantageThroughEveryQuietCoin) {
    NoDq g;
    g.handover("2", 2);
    // Three-way draws 3 and 2 pick the choke with the cable and the announce table; the seven
    // coins read 1, 1, 2, 1, 1, 2, 1, six that leave the advantage with Dunmore and a last one
    // that picks the ending in the ring.
    g.dice.then(3, 3).then(2, 1).then(3, 2).then(2, 1).then(2, 2).then(2, 1).then(2, 1).then(2, 2).then(2, 1);
    g.run();
    EXPECT_EQ(g.after(1), (Lines{
                              "Dunmore takes the fight to the outside!",
                              "Dunmore chokes Rex Calder with the cable!",
                              "Rex Calder is nearly out!",
                              "Dunmore takes Rex Calder over to the announce table!",
                              "And he slams Rex Calder's head into the table!",
                              "Dunmore sends Rex Calder over the barrier, into the crowd!",
                              "Dunmore follows him over!",
                              "They're fighting into the crowd now!",
                              "It's a Pier 6 Brawl!",
                              "Dunmore is bringing Rex Calder back towards the barrier now!",
                              "Dunmore sends Rex Calder over the barrier to ringside once again!",
                              "Dunmore goes and folds up a chair from at ringside!",
                              "Dunmore cracks the chair across the back of Rex Calder!",
                              "Dunmore destroys Rex Calder with the chair!",
                              "Dunmore puts Rex Calder back in the ring now!",
                              "Dunmore gets the Grave Lock on Rex Calder!",
                              "The referee makes the 3 count!",
                              "Dunmore wins the match!",
                          }));
    EXPECT_EQ(g.result(), "Dunmore defeats Rex Calder");
    // The whole report is stored as the night's first match.
    EXPECT_EQ(g.game.night.match1, g.report());
}

// Every coin that can pass the advantage passes it, each after its lines.
TEST(NoDqMatch, EachSegmentPassesTheAdvantageAfterItsLines) {
    struct Case {
        // outside and outsideAgain are the values of the two three-way draws that pick the attacks
        // outside.
        int outside, outsideAgain;
        Lines told;  // the two attacks outside
    };
    // Each case gives both draws the same value, so all three attacks are covered in three cases.
    const Case cases[] = {
        {1, 1,
         {"Rex Calder irish whips Dunmore towards the ring steps!",
          "But Dunmore reverses it and sends Rex Calder colliding into the steel steps!",
          "Dunmore irish whips Rex Calder towards the safety barrier!",
          "But Rex Calder reverses and sends Dunmore crashing into the barrier!"}},
        {2, 2,
         {"Rex Calder irish whips Dunmore towards the ring post!",
          "But Dunmore reverses and sends Rex Calder colliding into the ring post!",
          "Dunmore takes Rex Calder over to the announce table!",
          "He tries to slam Rex Calder's head into the table, but he blocks it!",
          "Rex Calder slams Dunmore's head into the table instead!"}},
        {3, 3,
         {"Rex Calder chokes Dunmore with the cable!",
          "Dunmore manages to break free and unload with right hands on Rex Calder!",
          "Dunmore tries to slam Rex Calder's head into the steps, but he blocks it!",
          "Rex Calder with some elbows to the gut of Dunmore!", "And Rex Calder slams Dunmore's head into the steps!"}},
    };
    for (const Case& c : cases) {
        NoDq g;
        g.handover("1", 1);
        // The coins after the attacks are 2 and 2, then 1, 2, 2, 1 below: the exact opposite of
        // the quiet coins 1, 1, 2, 1, 1, 2 of the previous test, so each passes the advantage.
        g.dice.then(3, c.outside).then(2, 2).then(3, c.outsideAgain).then(2, 2);
        // The last coin, 1, comes after the six passing coins and gives Rex Calder the finish in
        // the ring.
        g.dice.then(2, 1).then(2, 2).then(2, 2).then(2, 1).then(2, 1);
        g.run();
        // Rex Calder opens on offence, as handover("1", 1) leaves him here.
        Lines expected = {"Rex Calder takes the fight to the outside!"};
        expected.insert(expected.end(), c.told.begin(), c.told.end());
        expected.insert(expected.end(),
                        {
                            "Rex Calder sends Dunmore over the barrier, into the crowd!",
                            "Rex Calder follows him over!",
                            "But while he climbs over the barrier, Dunmore attacks him!",
                            "They're fighting into the crowd now!",
                            "It's a Pier 6 Brawl!",
                            "Rex Calder fights back, and takes it back to the barrier!",
                            "Rex Calder sends Dunmore over the barrier to ringside once again!",
                            "While Rex Calder is climbing back over, Dunmore catches him with some "
                            "forearm blows to the back!",
                            "Dunmore goes and folds up a chair from at ringside!",
                            "Rex Calder has time to recover, and kicks Dunmore in the mid-section!",
                            "Rex Calder takes the chair away, and cracks Dunmore over the head with it!",
                            "Rex Calder destroys Dunmore with the chair!",
                            "Rex Calder puts Dunmore back in the ring now!",
                            "Rex Calder gets the Calder Drop on Dunmore!",
                            "The referee makes the 3 count!",
                            "Rex Calder wins the match!",
                        });
        EXPECT_EQ(g.after(1), expected) << c.outside;
        // Six passes from Rex Calder bring the advantage back to him, so an even count ends with
        // the opener.
        EXPECT_EQ(g.game.show.first, "Rex Calder") << "passed six times";
    }
}

// Four endings, by whether the winner holds the advantage and a coin; the
// finisher lines by his finisher type, "p" a pin and anything else a hold.
// The result line follows the title check and names the winner code's man.
TEST(NoDqMatch, FourEndingsByAdvantageAndCoin) {
    const Lines pin = {"Rex Calder gets the Calder Drop on Dunmore!", "The referee makes the 3 count!"};
    // A finisher type other than exactly "p" ends with a submission.
    const Lines hold = {"Rex Calder gets Dunmore in the Calder Drop!", "Dunmore taps out!"};
    auto join = [](std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
        // Every case ends with the win line and then the title line, since Dunmore's title is on
        // the line.
        all.insert(all.end(), {"Rex Calder wins the match!", "Rex Calder has won the Second Title!"});
        return all;
    };
    struct Case {
        int holder;
        int coin;
        const char* finishertype;
        Lines finish;
    };
    // Every case uses the quiet coins, so the holder set by handover still has the advantage at
    // the end. With the holder 1, a last coin of 1 finishes in the ring and 2 goes through the
    // announce table; with the holder 2, coin 1 has Rex Calder reverse on the table and coin 2
    // turn Dunmore's chair against him.
    const Case cases[] = {
        {1, 1, "p", join({{"Rex Calder puts Dunmore back in the ring now!"}, pin})},
        {1, 1, "s", join({{"Rex Calder puts Dunmore back in the ring now!"}, hold})},
        {1, 1, "", join({{"Rex Calder puts Dunmore back in the ring now!"}, hold})},
        {1, 2, "p",
         join({{"Rex Calder brings Dunmore on top of the announce table now!",
                "Rex Calder with a piledriver through the announce table!",
                "After a few moments without movement, Rex Calder puts Dunmore back in the ring!",
                "He makes the cover, and the referee counts the 3!"}})},
        {2, 1, "s",
         join({{"Dunmore brings Rex Calder on top of the announce table now!",
                "Rex Calder back body drops Dunmore through the announce table!",
                "After a few moments without movement, Rex Calder puts Dunmore back in the ring!",
                "He makes the cover, and the referee counts the 3!"}})},
        {2, 2, "s",
         join({{"Dunmore puts the chair in the ring, then sends Rex Calder into the ring!",
                "As Dunmore gets in the ring, Rex Calder hits him hard with the chair!"},
               hold})},
    };
    for (const Case& c : cases) {
        NoDq g;
        // Only Rex Calder's finisher type varies; the empty type is told as a hold, the same as
        // "s".
        g.card({.name = "Rex Calder", .finishertype = c.finishertype}, {.name = "Dunmore"});
        g.titleOnTheLine("Dunmore");
        g.handover("1", c.holder);
        // The quiet coins 1, 1, 2, 1, 1, 2 keep the advantage with the man handover set.
        g.dice.then(3, 1).then(2, 1).then(3, 1).then(2, 1).then(2, 2).then(2, 1).then(2, 1).then(2, 2);
        // The last coin picks the ending.
        g.dice.then(2, c.coin);
        g.run();
        // Compares only the finish, the last lines of the report.
        EXPECT_EQ(g.after(g.report().size() - c.finish.size()), c.finish)
            << c.holder << " " << c.coin << " " << c.finishertype;
        EXPECT_EQ(g.result(), "Rex Calder defeats Dunmore");
        EXPECT_EQ(g.game.results.row(1).match.caption, "Rex Calder defeats Dunmore");
        // Rex Calder wins the title that Dunmore held.
        EXPECT_EQ(g.champion(), "Rex Calder");
    }
}

}  // namespace
