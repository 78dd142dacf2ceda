/*
 * Checks the cage match under two rule profiles, chosen by the world profile setting: "1" for
 * escape rules and "2" for inside rules. Each fixture builds on SpecialGame, pushes one man to
 * win, and queues dice draws in the order the script takes them: the opening segments, then the
 * stunt checks, then any finish draws. After play() the tests compare the report, read whole or
 * from a given line with after(), and then check the result, the champion and the results row.
 * Because the draws are queued in order, a case that lists one draw too many or too few shifts
 * every line after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "special_fixture.h"

namespace {

using match_testing::Lines;
using match_testing::Man;
using match_testing::SpecialGame;

// Rex Calder, a big man in card slot 1, off the top of the cage.
const Lines kRexSplash = {"Rex Calder climbs the cage!",
                          "Wait a minute! He's stopped at the top, and he looks down at Dunmore lying on the mat!",
                          "Rex Calder with a splash off the top of the cage onto Dunmore!",
                          "What an unbelieveable move!",
                          "That took a lot out of both men!",
                          "They're both staying down for a long time!"};

// Escape rules: Rex Calder pushed to win; opener, opening attack, answer and
// escape attempts by the coins given, then the stunts.
struct EscapeCage : SpecialGame {
    // Profile "1" picks the escape rules, and pushing Rex Calder settles him as the winner, so no
    // winner coin is queued.
    EscapeCage() {
        game.world.info[shell::settings::profile] = "1";
        push({"Rex Calder"});
    }
    // Queues one draw of two for each of the four opening steps. The defaults give the three
    // opening lines the stunt cases expect, so after(4) starts at the stunts.
    void segments(int opener = 1, int attack = 1, int answer = 1, int attempts = 1) {
        dice.then(2, opener).then(2, attack).then(2, answer).then(2, attempts);
    }
};

// With opener 2, Dunmore takes the early advantage even though Rex Calder is pushed. The push
// settles who wins, not who opens.
TEST(EscapeCage, OpeningSegmentsNameTheManTheFrontPutOnOffence) {
    EscapeCage g;
    g.card({.name = "Rex Calder", .ringstyle = "Big Man"}, {.name = "Dunmore", .ringstyle = "Powerful"});
    g.segments(2, 2, 1, 2);
    g.dice.then(3, 2);  // no splash
    g.play();
    // The header, three opening lines and no stunt, then the six-line pull-down, finisher and
    // climb, and the win line.
    EXPECT_EQ(g.report(), (Lines{
                              "Rex Calder vs Dunmore",
                              "Dunmore gets the early advantage and rams Rex Calder's head into the steel bars!",
                              "Rex Calder fights back, throwing Dunmore against the steel bars!",
                              "They both make unsuccessful attempts to escape the cage!",
                              "Dunmore climbs the cage now, and Rex Calder is down!",
                              "Rex Calder gets to his feet, and pulls Dunmore off the cage! He falls down hard!",
                              "Rex Calder gets the Calder Drop on Dunmore!",
                              "Dunmore is out cold in the ring now!",
                              "Rex Calder climbs the cage!",
                              "And he's escaped!",
                              "Rex Calder wins the match!",
                          }));
}

// The superplex needs no heavy man on the card; the splash a big man picked
// by the coin. Their draws are made as the rules say, whether or not a line
// follows.
TEST(EscapeCage, StuntsByRingStyle) {
    // The superplex lines. The cases reach them only when neither card slot holds a Big Man or Old
    // Heavyweight.
    const Lines superplex = {"Dunmore is almost out of the cage!", "Rex Calder goes up to meet him!",
                             "And Rex Calder superplexes Dunmore off the top of the cage!", "What an incredible move!",
                             "Both men are down for a few moments!"};
    struct Case {
        const char* style1;
        const char* style2;
        std::vector<std::pair<int, int>> draws;  // after the escape attempts
        Lines stunts;
    };
    // Each draws list holds just what the stunt part consumes. First comes a splash check of three
    // and, on 1, a coin that picks slot 1 on 1 and slot 2 on 2; the splash follows only if the
    // picked man is a Big Man. With no heavy man on the card, a superplex check of three and its
    // coin follow. A check that is not 1 takes no coin.
    const Case cases[] = {
        {"Basic Wrestler", "High Flyer", {{3, 1}, {2, 2}, {3, 1}, {2, 1}}, superplex},
        {"Basic Wrestler", "High Flyer", {{3, 2}, {3, 3}}, {}},
        {"Big Man", "High Flyer", {{3, 1}, {2, 1}}, kRexSplash},
        {"Big Man", "High Flyer", {{3, 1}, {2, 2}}, {}},
        {"Old Heavyweight", "Big Man", {{3, 1}, {2, 1}}, {}},
        {"Powerful", "Old Heavyweight", {{3, 2}}, {}},
        {"Big Man", "Big Man", {{3, 1}, {2, 1}}, kRexSplash},
    };
    for (const Case& c : cases) {
        EscapeCage g;
        g.card({.name = "Rex Calder", .ringstyle = c.style1}, {.name = "Dunmore", .ringstyle = c.style2});
        g.segments();
        for (auto [n, v] : c.draws) g.dice.then(n, v);
        g.play();
        // Skips the header and the three opening lines, so told begins at the first stunt line.
        Lines told = g.after(4);
        // Trimming to the expected count drops the finish. If fewer stunt lines came, the empty
        // strings added as padding make the comparison fail.
        told.resize(c.stunts.size());
        EXPECT_EQ(told, c.stunts) << c.style1 << " / " << c.style2;
        // The total length catches stunt lines beyond the trimmed ones: four opening lines, the
        // stunts, and the seven finish lines seen in the first test.
        EXPECT_EQ(g.report().size(), 4 + c.stunts.size() + 7) << c.style1 << " / " << c.style2;
    }
    // Slot 2's big man splashes slot 1's man.
    EscapeCage g;
    // With a Basic Wrestler in slot 1 and a Big Man in slot 2, a splash check of 1 and a coin of 2
    // pick Dunmore, and the splash lines swap the two names.
    g.card({.name = "Rex Calder", .ringstyle = "Basic Wrestler"}, {.name = "Dunmore", .ringstyle = "Big Man"});
    g.segments();
    g.dice.then(3, 1).then(2, 2);
    g.play();
    // Index 4 is the first line after the opening; index 6 is the splash line itself.
    EXPECT_EQ(g.report()[4], "Dunmore climbs the cage!");
    EXPECT_EQ(g.report()[6], "Dunmore with a splash off the top of the cage onto Rex Calder!");
}

// The finish: a heel winner's own manager shuts the door; otherwise a pin
// move or any other finisher escapes. The winner always escapes, wins and
// goes through the title check.
TEST(EscapeCage, FinishByAlignmentManagerAndFinisherType) {
    // The door finish, where the heel winner's manager stops the loser in the doorway.
    const Lines door = {"And now Rex Calder climbs the cage while Dunmore is going for the door!",
                        "Dunmore is half way through the door! He's going to make it!",
                        "But Vera Stroud slams the door on his face!",
                        "Dunmore falls back in the ring, and he's hurt bad!",
                        "Rex Calder has made it over the top of the cage, and he drops down to the outside!"};
    const Lines pin = {"Dunmore climbs the cage now, and Rex Calder is down!",
                       "Rex Calder gets to his feet, and pulls Dunmore off the cage! He falls down hard!",
                       "Rex Calder gets the Calder Drop on Dunmore!",
                       "Dunmore is out cold in the ring now!",
                       "Rex Calder climbs the cage!",
                       "And he's escaped!"};
    const Lines submission = {"Dunmore climbs high up the cage!",
                              "Rex Calder goes up to stop him!",
                              "They are at the top of the cage!",
                              "And they both come crashing down!",
                              "They both lie motionless for a few moments!",
                              "Rex Calder gets Dunmore in the Calder Drop!",
                              "But submissions don't count, you have to escape the cage to win the match!",
                              "Rex Calder keeps Dunmore in the Calder Drop!",
                              "He eventually lets go, and Dunmore can't move! Rex Calder climbs the cage!",
                              "And he's made it out!"};
    struct Case {
        const char* faceheel;
        const char* manager1;
        const char* manager2;
        const char* finishertype;
        // A reference to one of the finish lists above, which outlive the cases array.
        const Lines& finish;
    };
    // The cases show the door only for a heel, spelled exactly "Heel", whose manager is set and
    // differs from the opponent's. The same manager on both sides falls back to the finish chosen
    // by finisher type. Only a lowercase "p" gives the pin, so an empty type or "P" escapes after
    // the hold.
    const Case cases[] = {
        {"Heel", "Vera Stroud", "None", "s", door},
        {"Heel", "Vera Stroud", "Max Dole", "p", door},
        {"Heel", "Vera Stroud", "Vera Stroud", "p", pin},
        {"Heel", "None", "Max Dole", "s", submission},
        {"Face", "Vera Stroud", "None", "p", pin},
        {"Face", "None", "None", "s", submission},
        {"heel", "Vera Stroud", "None", "s", submission},
        // Any finisher type but a pin move escapes after the hold.
        {"Face", "None", "None", "", submission},
        {"Face", "None", "None", "P", submission},
    };
    for (const Case& c : cases) {
        EscapeCage g;
        // Rex Calder wins every case, so Dunmore's pin finisher never shows. Only the winner's
        // alignment and finisher type vary.
        g.card({.name = "Rex Calder", .faceheel = c.faceheel, .finishertype = c.finishertype},
               {.name = "Dunmore", .finishertype = "p"});
        // manager1 belongs to card slot 1 (Rex Calder) and manager2 to slot 2, as the door case
        // with two different managers shows.
        g.managers(c.manager1, c.manager2);
        // Dunmore holds the title, so each escape ends with Rex Calder winning it.
        g.titleOnTheLine("Dunmore");
        g.segments();
        // Two draws of three with the value 2 bring no stunt lines, so after(4) starts at the
        // finish.
        g.dice.then(3, 2).then(3, 2);
        g.play();
        Lines expected = c.finish;
        expected.push_back("Rex Calder wins the match!");
        expected.push_back("Rex Calder has won the Second Title!");
        // Names the case in any failure message.
        const std::string why = std::string(c.faceheel) + " " + c.manager1 + "/" + c.manager2 + " " + c.finishertype;
        EXPECT_EQ(g.after(4), expected) << why;
        // result() and the first results row both carry the same win caption.
        EXPECT_EQ(g.result(), "Rex Calder defeats Dunmore") << why;
        EXPECT_EQ(g.champion(), "Rex Calder") << why;
        EXPECT_EQ(g.game.results.row(1).match.caption, "Rex Calder defeats Dunmore") << why;
    }
}

// Inside rules: Dunmore pushed to win; opener, opening attack and answer.
struct InsideCage : SpecialGame {
    // Profile "2" picks the inside rules, where the match ends in the ring. Dunmore is pushed, so
    // the finish is his.
    InsideCage() {
        game.world.info[shell::settings::profile] = "2";
        push({"Dunmore"});
    }
};

TEST(InsideCage, SplashBeforeDiveEachForTheManItFits) {
    const Lines dive = {"Dunmore climbs to the top of the cage!",
                        "Dunmore leaps off the top of the cage with a cross body block onto Rex Calder!",
                        "What a high risk move!"};
    // Both stunts in order: Rex Calder's splash, then Dunmore's dive.
    Lines both = kRexSplash;
    both.insert(both.end(), dive.begin(), dive.end());
    struct Case {
        const char* style1;
        const char* style2;
        std::vector<std::pair<int, int>> draws;  // after the answer
        Lines stunts;
    };
    // The draws after the answer are a splash check of three with its coin, then a dive check with
    // its coin. A stunt needs a 1 on the check and a coin that picks a man of the fitting style: a
    // Big Man for the splash, a High Flyer or Cruiserweight for the dive. A check other than 1
    // takes no coin, as in the third case.
    const Case cases[] = {
        {"Big Man", "High Flyer", {{3, 1}, {2, 1}, {3, 1}, {2, 2}}, both},
        {"Big Man", "Cruiserweight", {{3, 1}, {2, 2}, {3, 1}, {2, 2}}, dive},
        {"Big Man", "High Flyer", {{3, 3}, {3, 1}, {2, 1}}, {}},
        {"Basic Wrestler", "Powerful", {{3, 1}, {2, 1}, {3, 1}, {2, 1}}, {}},
        {"Basic Wrestler", "Powerful", {{3, 2}, {3, 2}}, {}},
    };
    for (const Case& c : cases) {
        InsideCage g;
        g.card({.name = "Rex Calder", .ringstyle = c.style1}, {.name = "Dunmore", .ringstyle = c.style2});
        // These three opening draws give the two opening lines expected below, with Rex Calder on
        // offence first.
        g.dice.then(2, 1).then(2, 2).then(2, 1);
        for (auto [n, v] : c.draws) g.dice.then(n, v);
        g.play();
        Lines expected = {"Rex Calder vs Dunmore",
                          "Rex Calder gains the early advantage and rubs Dunmore's head against the cage!",
                          "Dunmore fights his way back into the match and sends Rex Calder into the cage walls!"};
        expected.insert(expected.end(), c.stunts.begin(), c.stunts.end());
        expected.insert(expected.end(), {"Dunmore gets the Grave Lock on Rex Calder!",
                                         "And the referee makes the 3 count!", "Dunmore wins the match!"});
        EXPECT_EQ(g.report(), expected) << c.style1 << " / " << c.style2;
        EXPECT_EQ(g.result(), "Dunmore defeats Rex Calder");
    }
}

TEST(InsideCage, PinMoveOrElseASubmission) {
    struct Case {
        const char* finishertype;
        Lines finish;
    };
    // Only a lowercase "p" gives the pin; "s" and the empty type both end in a submission.
    const Case cases[] = {
        {"p", {"Dunmore gets the Grave Lock on Rex Calder!", "And the referee makes the 3 count!"}},
        {"s", {"Dunmore gets Rex Calder in the Grave Lock!", "Rex Calder gives up!"}},
        {"", {"Dunmore gets Rex Calder in the Grave Lock!", "Rex Calder gives up!"}},
    };
    for (const Case& c : cases) {
        InsideCage g;
        g.card({.name = "Rex Calder", .finishertype = "p"}, {.name = "Dunmore", .finishertype = c.finishertype});
        g.titleOnTheLine("Dunmore");
        // Opener 2 first, then the attack and answer, then two stunt checks of 2 that add nothing,
        // so after(3) starts at the finish.
        g.dice.then(2, 2).then(2, 1).then(2, 1).then(3, 2).then(3, 2);
        g.play();
        Lines expected = c.finish;
        // Dunmore held the title going in, so the winner retains it rather than wins it.
        expected.insert(expected.end(), {"Dunmore wins the match!", "Dunmore retains the title!"});
        EXPECT_EQ(g.after(3), expected) << c.finishertype;
    }
}

}  // namespace
