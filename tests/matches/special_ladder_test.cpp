/*
 * Checks the ladder match script by queuing every draw in advance and comparing the lines it tells
 * with expected text. Each test fills the card, sets the opening side with handover, queues draws
 * with dice.then and calls run, which plays laddermatch on the fixture's game and then demands
 * that no queued draw is left. The tests follow the match in order: the ladder fetched outside,
 * the moves off the ladder and the high spot, the climb, and the belt finish with the title check
 * after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matches/special/stipulation_scripts.h"
#include "special_fixture.h"

namespace {

using match_testing::Lines;
using match_testing::SpecialGame;

// Gives SpecialGame the "Ladder Match" name and plays only laddermatch, so each test drives the
// script directly rather than through play as the transcript tests do.
struct Ladder : SpecialGame {
    Ladder() : SpecialGame("Ladder Match") {}
    void run() {
        matches::special::laddermatch(game);
        // A case that queues more draws than the script takes fails here even when all its lines
        // match, so each draw list must be exact, not just long enough.
        EXPECT_EQ(dice.remaining(), 0u) << "draws left unused";
    }
};

// Two men outside the four styles the ladder knows: no draw after the
// ladder attack, and the climber, on defence at the finish, goes up first.
TEST(LadderMatch, StylesItDoesNotKnowTakeTheirOwnLinesWithoutDraws) {
    Ladder g;
    g.card({.name = "Rex Calder", .ringstyle = "Big Man"}, {.name = "Dunmore", .ringstyle = "Powerful"});
    g.handover("1", 1);
    // These four coins are the whole match; run's remaining() check shows that no segment after
    // the ladder attack took a draw for these two styles.
    g.dice.then(2, 2).then(2, 1).then(2, 1).then(2, 1);
    g.run();
    // after(k) returns the report from index k to its end, as the last test's after(size - n)
    // shows, so after(1) compares the whole match text after the first report line.
    EXPECT_EQ(g.after(1), (Lines{
                              "Rex Calder goes outside now to fetch the ladder!",
                              "Rex Calder folds up the ladder and brings it to the ring!",
                              "Dunmore slides under the ropes with a baseball slide!",
                              "But Rex Calder moves out of the way and Dunmore slides to the outside!",
                              "Rex Calder hits Dunmore with the ladder!",
                              "Rex Calder brutally attacks Dunmore with the ladder!",
                              "Rex Calder puts Dunmore and the ladder back in the ring!",
                              "Rex Calder sets up the ladder in the corner!",
                              "He irish whips Dunmore into the ladder!",
                              "Dunmore is sent crashing into the ladder!",
                              "Rex Calder sets up the ladder in the other corner!",
                              "He irish whips Dunmore towards the ladder!",
                              "Dunmore is sent crashing into the ladder!",
                              "Rex Calder picks up the ladder and runs into Dunmore!",
                              "Rex Calder repeatedly attacking Dunmore with the ladder!",
                              "Rex Calder sets up the ladder and climbs half way up!",
                              "He jumps off the ladder with a double axe handle!",
                              "Rex Calder puts the ladder flat on the mat, and slams Dunmore onto it!",
                              "Rex Calder is ready to go for the belt now!",
                              "He makes his way up the ladder as Dunmore gets to his feet!",
                              "Dunmore gets to his feet and pushes the ladder!",
                              "The ladder topples over and Rex Calder hits hard on the mat!",
                              "Dunmore starts climbing the ladder now!",
                              "Dunmore has reached the top of the ladder!",
                              "But Rex Calder pushes the ladder over!",
                              "Rex Calder gets the Calder Drop on Dunmore!",
                              "Rex Calder makes his way up the ladder!",
                              "He grabs the belt!",
                          }));
    // show.first stays on Dunmore, who holds the advantage at the finish and climbs first, even
    // though Rex Calder wins the match.
    EXPECT_EQ(g.game.show.first, "Dunmore");
    EXPECT_EQ(g.result(), "Rex Calder defeats Dunmore");
    // The result is also written into row 1 of the results, matching the caption that result()
    // returns.
    EXPECT_EQ(g.game.results.row(1).match.caption, "Rex Calder defeats Dunmore");
    // The report is stored whole as the night's first match, line for line.
    EXPECT_EQ(g.game.night.match1, g.report());
}

// The first spot outside: only a basic wrestler, cruiserweight or high flyer
// goes to the apron; the ladder in the face passes the advantage at once.
// Against a Big Man, whose own turns draw nothing.
TEST(LadderMatch, TheLadderFetchedByTheHoldersStyle) {
    // The two lines told when the holder dodges Dunmore's baseball slide; four of the five cases
    // start with them, and only the Cruiserweight case does not.
    const Lines slide = {"But Rex Calder moves out of the way and Dunmore slides to the outside!",
                         "Rex Calder hits Dunmore with the ladder!"};
    // a is taken by value, so slide is copied and stays the same for every later case.
    auto with = [](Lines a, const Lines& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* style;
        std::vector<int> coins;  // every coin of the match
        Lines told;              // after the three opening lines
    };
    // The two High Flyer cases share their first two coins, 2 and 2; a third coin of 1 lands the
    // splash on Dunmore and keeps the advantage, while a 2 makes the splash miss and has Dunmore
    // put Rex Calder back. The Cruiserweight case is the only one whose first coin is 1 rather
    // than 2, and it is the only one told the ladder in the face.
    const Case cases[] = {
        {"Technical Wrestler",
         {2, 1, 1, 1, 2, 1},
         with(slide, {"Rex Calder brutally attacks Dunmore with the ladder!",
                      "Rex Calder puts Dunmore and the ladder back in the ring!"})},
        {"Cruiserweight",
         {1, 1, 1, 1},
         {"And the ladder goes straight into the face of Rex Calder!",
          "Dunmore puts the ladder and Rex Calder back in the ring!"}},
        {"Basic Wrestler",
         {2, 1, 1, 1, 1, 2, 1},
         with(slide, {"Rex Calder sets the ladder up against the ring!",
                      "And he slingshots Dunmore straight into the ladder!",
                      "Rex Calder puts Dunmore and the ladder back in the ring!"})},
        {"High Flyer",
         {2, 2, 1, 1, 1, 1, 2},
         with(slide, {"Rex Calder lies Dunmore on the ladder on the outside!",
                      "Rex Calder climbs up to the ring apron, takes a run up and hits a big splash onto Dunmore on "
                      "the ladder!",
                      "Rex Calder puts Dunmore and the ladder back in the ring!"})},
        {"High Flyer",
         {2, 2, 2, 1, 1, 1},
         with(slide, {"Rex Calder lies Dunmore on the ladder on the outside!",
                      "Rex Calder climbs up to the ring apron, takes a run up and jumps down with a big splash!",
                      "But Dunmore moved out of the way and Rex Calder hit the ladder!",
                      "Dunmore puts Rex Calder and the ladder back in the ring!"})},
    };
    for (const Case& c : cases) {
        Ladder g;
        g.card({.name = "Rex Calder", .ringstyle = c.style}, {.name = "Dunmore", .ringstyle = "Big Man"});
        // The holder here is the opener that handover("2", 1) leaves on offence, Rex Calder, as
        // the case lines show him fetching the ladder.
        g.handover("2", 1);
        // Each coin is queued as a two-way draw, then(2, coin), so the coin lists read directly as
        // the draws the whole match consumes.
        for (int coin : c.coins) g.dice.then(2, coin);
        g.run();
        // after(4) skips the report's first line and the three opening lines; resize then keeps
        // only as many lines as the case lists, so later segments are not compared but still must
        // use up every coin.
        Lines told = g.after(4);
        // If the script told fewer lines than expected, resize pads with empty strings and the
        // comparison fails instead of reading past the end.
        told.resize(c.told.size());
        // Two cases share the High Flyer style, so the coin list is printed as well to tell
        // failing cases apart.
        EXPECT_EQ(told, c.told) << c.style << " " << testing::PrintToString(c.coins);
    }
}

// Off the ladder, the high spot and the climb, by the styles of the men on
// offence and defence at each point; the man on defence during the climb
// holds the advantage at the finish, and the loser climbs first when he has
// it. Rex Calder wins against a Big Man; before these segments he has taken
// the ladder in the face and won it back with the first whip.
TEST(LadderMatch, OffTheLadderTheHighSpotAndTheClimb) {
    // Rex Calder's finish, told at the end of every case here because the Big Man never wins in
    // this test.
    const Lines belt = {"Rex Calder gets the Calder Drop on Dunmore!", "Rex Calder makes his way up the ladder!",
                        "He grabs the belt!"};
    // Dunmore, holding the advantage after the high spot, is the first to climb in most cases
    // below.
    const Lines dunmoreClimbs = {"Dunmore is ready to go for the belt now!",
                                 "He makes his way up the ladder as Rex Calder gets to his feet!"};
    // When Rex Calder climbs instead, Dunmore pushes the ladder and the fall decides who climbs
    // next.
    const Lines rexClimbs = {"Rex Calder is ready to go for the belt now!",
                             "He makes his way up the ladder as Dunmore gets to his feet!",
                             "Dunmore gets to his feet and pushes the ladder!"};
    const Lines springboardAtTheLadder = {"Rex Calder uses a springboard dropkick to knock the ladder!",
                                          "The ladder topples over and Dunmore hits hard on the mat!"};
    const Lines rexSuplexesOffTheTop = {"Rex Calder starts to climb up the other side of the ladder!",
                                        "Rex Calder exchanges punches with Dunmore at the top of the ladder!",
                                        "And Rex Calder sets Dunmore up for a suplex!",
                                        "Rex Calder suplexes Dunmore off the top of the ladder!",
                                        "They both hit hard!"};
    // The loser climbs first here because he holds the advantage, and Rex Calder pushes him off
    // before his own finish.
    const Lines loserFirst = {"Dunmore starts climbing the ladder now!", "Dunmore has reached the top of the ladder!",
                              "But Rex Calder pushes the ladder over!"};
    // Concatenates the parts in order, so each case reads as its own segment followed by the
    // shared climb and finish lines.
    auto join = [](std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    struct Case {
        const char* style;
        std::vector<std::pair<int, int>> draws;  // from off the ladder on
        Lines told;
    };
    // Three Cruiserweight cases share the coins 2, 2 up to the corner drop; the three-way draw
    // that follows picks the high spot: 2 gives the moonsault met by the knees, 1 the chair face
    // buster from the top of the ladder, which keeps the advantage so Rex Calder climbs, and 3 the
    // face buster off the top rope that misses.
    const Case cases[] = {
        {"Cruiserweight",
         {{2, 1}, {2, 1}},
         join({{"Rex Calder climbs half way up the ladder and jumps off with a legdrop on Dunmore!",
                "But Dunmore moved out of the way!",
                "Dunmore puts the ladder flat on the mat, and slams Rex Calder onto it!"},
               dunmoreClimbs,
               springboardAtTheLadder,
               belt})},
        {"Cruiserweight",
         {{2, 2}, {2, 2}, {3, 2}, {2, 1}},
         join({{"Dunmore is lying in the corner!",
                "Rex Calder sets the ladder up in the corner, and goes to the top rope!",
                "Rex Calder holds onto the ladder and drops down onto Dunmore!",
                "Rex Calder sets up the ladder in the middle of the ring as Dunmore lies on the mat!",
                "And Rex Calder has climbed to the very top of the ladder!",
                "Moonsault from the top of the ladder by Rex Calder!",
                "But Dunmore brought his knees up! Rex Calder is hurt!"},
               dunmoreClimbs,
               springboardAtTheLadder,
               belt})},
        {"Cruiserweight",
         {{2, 2}, {2, 2}, {3, 1}},
         join({{"Dunmore is lying in the corner!",
                "Rex Calder sets the ladder up in the corner, and goes to the top rope!",
                "Rex Calder holds onto the ladder and drops down onto Dunmore!",
                "Rex Calder sets up the ladder in the middle of the ring as Dunmore lies on the mat!",
                "And Rex Calder has fetched a chair into the ring!",
                "Rex Calder climbs to the top of the ladder with the chair!",
                "Arabian Face Buster off the top of the ladder by Rex Calder!", "What a move!"},
               rexClimbs,
               {"The ladder topples over and Rex Calder falls over the ropes to the outside!"},
               loserFirst,
               belt})},
        {"Cruiserweight",
         {{2, 2}, {2, 2}, {3, 3}, {2, 2}},
         join({{"Dunmore is lying in the corner!",
                "Rex Calder sets the ladder up in the corner, and goes to the top rope!",
                "Rex Calder holds onto the ladder and drops down onto Dunmore!",
                "Rex Calder lies the ladder on the mat in the corner, and puts Dunmore across it!",
                "Rex Calder goes to the top rope with a chair!", "Arabian Face Buster off the top rope!",
                "But Dunmore got out of the way! Rex Calder hits the ladder!"},
               dunmoreClimbs,
               springboardAtTheLadder,
               belt})},
        {"High Flyer",
         {{2, 1}, {2, 2}, {2, 1}, {2, 1}},
         join({{"Rex Calder sets the ladder up near the fallen Dunmore and climbs half way up!",
                "Rex Calder jumps off the ladder with an elbow drop!",
                "Rex Calder sets the ladder up near his fallen opponent!", "And he climbs to the top of the ladder!",
                "Rex Calder off the top of the ladder with a splash!", "Dunmore lifts up his knees!",
                "Rex Calder is hurt bad!"},
               dunmoreClimbs,
               {"Rex Calder comes off the top rope with a dropkick to knock the ladder!",
                "The ladder topples over and Dunmore hits hard on the mat!"},
               belt})},
        {"Technical Wrestler",
         {{2, 1}, {2, 1}, {2, 2}},
         join({{"Rex Calder sets the ladder up near the fallen Dunmore and climbs half way up!",
                "Rex Calder jumps off the ladder with an elbow drop!", "But Dunmore moves out of the way!",
                "Dunmore puts the ladder flat on the mat, and slams Rex Calder onto it!"},
               dunmoreClimbs,
               {"Rex Calder starts to climb up the other side of the ladder!",
                "Rex Calder exchanges punches with Dunmore at the top of the ladder!",
                "Rex Calder is knocked off the ladder!", "Dunmore is free to reach up and grab the belt!",
                "But Rex Calder manages to push the ladder with his foot!",
                "The ladder topples over! Dunmore falls off and hits the ropes on his way down!"},
               belt})},
        {"Technical Wrestler",
         {{2, 1}, {2, 2}, {2, 1}, {2, 2}, {2, 1}},
         join({{"Rex Calder sets the ladder up near the fallen Dunmore and climbs half way up!",
                "Rex Calder jumps off the ladder with an elbow drop!",
                "Rex Calder puts the ladder flat on the mat, and gets Dunmore set up for a suplex!",
                "Rex Calder lifts Dunmore up in the air for a suplex but he drops down behind him!",
                "Dunmore with a boot to the mid-section of Rex Calder!",
                "And Dunmore suplexes Rex Calder onto the ladder!"},
               dunmoreClimbs,
               rexSuplexesOffTheTop,
               belt})},
        {"Basic Wrestler",
         {{2, 1}, {2, 2}, {2, 2}},
         join({{"Rex Calder sets the ladder up near the fallen Dunmore and climbs half way up!",
                "Rex Calder jumps off the ladder with an elbow drop!",
                "Rex Calder puts Dunmore's leg inside the ladder!", "And he stamps on the ladder!",
                "Dunmore clutches his leg in agony!"},
               rexClimbs,
               {"The ladder topples over and Rex Calder falls onto the ropes!"},
               loserFirst,
               belt})},
        {"Basic Wrestler",
         {{2, 2}, {2, 1}},
         join({{"And now Rex Calder is setting up the ladder, and he's going for the belt!",
                "Dunmore gets up, and follows him up the ladder, then back suplexes him down!",
                "Dunmore puts the ladder flat on the mat, and slams Rex Calder onto it!"},
               dunmoreClimbs,
               rexSuplexesOffTheTop,
               belt})},
    };
    for (const Case& c : cases) {
        Ladder g;
        g.card({.name = "Rex Calder", .ringstyle = c.style}, {.name = "Dunmore", .ringstyle = "Big Man"});
        g.handover("1", 1);
        // The fixed opening coins 1, 2, 1, 1: the ladder in the face, won back with the first
        // whip, and the segments before off the ladder, identical in every case.
        g.dice.then(2, 1).then(2, 2).then(2, 1).then(2, 1);
        // The case's own draws go after the opening, including three-way draws such as then(3, 2)
        // where a segment has three outcomes.
        for (auto [n, v] : c.draws) g.dice.then(n, v);
        g.run();
        // Unlike the fetching test, nothing is cut: from index 14 every line to the end of the
        // report must match.
        EXPECT_EQ(g.after(14), c.told) << c.style << " " << testing::PrintToString(c.draws);
    }
}

// The winner always takes the belt, by his finisher type ("p" exactly is a
// pin move), whatever is on the line; the title check follows the belt and
// the result line follows the title check.
TEST(LadderMatch, TheBeltFinishWithOrWithoutATitleOnTheLine) {
    struct Case {
        const char* code;
        const char* finishertype;
        const char* title;  // holder of the title on the line, "" for none
        Lines finish;
        const char* champion;
    };
    // The "P" case shows that only a lower-case "p" counts as a pin: it gets the same ladder
    // finish as "s", and with Rex Calder holding the title the title check that follows reads that
    // Dunmore has won it.
    const Case cases[] = {
        {"2", "s", "",
         {"Dunmore sends Rex Calder to the outside using the ladder!", "And now he sets it up underneath the belt!",
          "Dunmore climbs up and takes the belt!"},
         ""},
        {"2", "p", "",
         {"Dunmore gets the Grave Lock on Rex Calder!", "Dunmore makes his way up the ladder!", "He grabs the belt!"},
         ""},
        {"2", "P", "Rex Calder",
         {"Dunmore sends Rex Calder to the outside using the ladder!", "And now he sets it up underneath the belt!",
          "Dunmore climbs up and takes the belt!", "Dunmore has won the Second Title!"},
         "Dunmore"},
        {"2", "p", "Dunmore",
         {"Dunmore gets the Grave Lock on Rex Calder!", "Dunmore makes his way up the ladder!", "He grabs the belt!",
          "Dunmore retains the title!"},
         "Dunmore"},
    };
    for (const Case& c : cases) {
        Ladder g;
        g.card({.name = "Rex Calder", .ringstyle = "Big Man"},
               {.name = "Dunmore", .ringstyle = "Powerful", .finishertype = c.finishertype});
        // A non-empty holder name puts a title on the line; "" leaves the match without one.
        if (*c.title) g.titleOnTheLine(c.title);
        g.handover(c.code, 2);  // Dunmore holds, climbs, and Rex Calder holds at the finish
        // The same four coins in every case, so only the finisher type and the title change the
        // finish.
        g.dice.then(2, 2).then(2, 1).then(2, 1).then(2, 1);
        g.run();
        // The three climbing lines before each finish, shared by all four cases, where the loser
        // goes up first and is pushed over.
        Lines finish = {"Rex Calder starts climbing the ladder now!", "Rex Calder has reached the top of the ladder!",
                        "But Dunmore pushes the ladder over!"};
        finish.insert(finish.end(), c.finish.begin(), c.finish.end());
        // Compares only the last lines, starting where the expected finish begins, so the earlier
        // segments are not checked here.
        EXPECT_EQ(g.after(g.report().size() - finish.size()), finish) << c.finishertype << " " << c.title;
        EXPECT_EQ(g.result(), "Dunmore defeats Rex Calder");
        // The champion is checked only when a title was put on the line.
        if (*c.title) {
            EXPECT_EQ(g.champion(), c.champion);
        }
    }
}

}  // namespace
