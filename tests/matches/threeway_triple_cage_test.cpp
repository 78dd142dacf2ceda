#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "special_fixture.h"

namespace {

using match_testing::Lines;
using match_testing::SpecialGame;

const std::string A = "Rex Calder", B = "Dunmore";

// A triple cage of A (card slot 1) and B (slot 2) with their ring styles.
struct TripleCage : SpecialGame {
    TripleCage(const std::string& style1, const std::string& style2) : SpecialGame("Triple Cage Match") {
        card({.name = A, .ringstyle = style1}, {.name = B, .ringstyle = style2});
    }
    void draws(const std::vector<std::pair<int, int>>& script) {
        for (auto [n, v] : script) dice.then(n, v);
    }
};

// Whoever holds the advantage, the push list or the coin names the winner;
// who opens is drawn first.
TEST(TripleCage, WhoOpensIsDrawnBeforeTheWinnerAndBothPushedGoToTheCoin) {
    struct Case {
        std::vector<std::string> push;
        int opener, coin;  // coin 0: none drawn
        const char *code, *first;
    };
    const Case cases[] = {
        {{B}, 1, 0, "2", "Rex Calder"},
        {{A, B}, 2, 1, "1", "Dunmore"},
        {{A, B, A}, 1, 0, "1", "Rex Calder"},
        {{}, 2, 2, "2", "Dunmore"},
    };
    for (const Case& c : cases) {
        TripleCage g("Luchador", "Luchador");
        g.push(c.push);
        g.dice.then(2, c.opener);
        if (c.coin) g.dice.then(2, c.coin);
        // No opening lines for unknown styles; every spot lands.
        g.draws({{2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}});
        g.play();
        const std::string why = testing::PrintToString(c.push);
        EXPECT_EQ(g.game.night.whowins, c.code) << why;
        EXPECT_EQ(g.report()[1], c.first + std::string(" sends ") + (c.first == A ? B : A) + " towards the cage wall!")
            << why;
        EXPECT_EQ(g.result(), std::string(c.code) == "1" ? "Rex Calder defeats Dunmore" : "Dunmore defeats Rex Calder");
    }
}

// The second cage: a coin gets him in, else the ladder is knocked and the
// other man climbs in his place; the four heavier styles (Hardcore among
// them) fall to the mat without a further draw.
TEST(TripleCage, AKnockedLadderSendsTheOtherManUpByTheClimbersStyle) {
    struct Case {
        std::string style;
        std::vector<std::pair<int, int>> climb;
        Lines lines;
        bool passed;
    };
    const Case cases[] = {
        {"Hardcore", {{2, 1}}, {"Rex Calder is in the second cage, the hardcore cage!"}, false},
        {"Hardcore",
         {{2, 2}},
         {"Dunmore knocks the ladder!", "Rex Calder is knocked off the ladder and hits hard on the mat!",
          "Dunmore now sets up the ladder and climbs to the second cage!"},
         true},
        {"Old Heavyweight",
         {{2, 2}},
         {"Dunmore knocks the ladder!", "Rex Calder is knocked off the ladder and hits hard on the mat!",
          "Dunmore now sets up the ladder and climbs to the second cage!"},
         true},
        {"High Flyer",
         {{2, 2}, {2, 1}},
         {"Dunmore knocks the ladder!", "Rex Calder hangs onto the roof of the cage as the ladder topples over!",
          "Dunmore uses the ladder to knock him down!",
          "Dunmore now sets up the ladder and climbs to the second cage!"},
         true},
        {"",
         {{2, 2}, {2, 2}},  // a style of no table takes the coin too
         {"Dunmore knocks the ladder!", "Rex Calder topples off the ladder and lands on the ropes!",
          "Dunmore now sets up the ladder and climbs to the second cage!"},
         true},
    };
    for (const Case& c : cases) {
        TripleCage g(c.style, c.style);
        g.push({A});
        g.dice.then(2, 1);  // Rex Calder on offence
        if (!c.style.empty()) g.draws({{2, 1}, {2, 1}});
        g.draws({{2, 1}, {2, 1}, {2, 1}});  // the cage wall and the ladder land
        g.draws(c.climb);
        g.dice.then(2, 1);  // the trash can lands
        g.play();
        const Lines& r = g.report();
        auto climb =
            std::find(r.begin(), r.end(), "Rex Calder sets the ladder up and climbs up towards the second cage!");
        ASSERT_NE(climb, r.end()) << c.style;
        EXPECT_EQ(Lines(climb + 1, climb + 1 + static_cast<long>(c.lines.size())), c.lines) << c.style;
        const std::string holder = c.passed ? B : A;
        EXPECT_EQ(*(climb + 1 + static_cast<long>(c.lines.size())),
                  (c.passed ? A : B) + " follows him up to the second cage!");
        EXPECT_EQ(g.game.show.first, holder) << c.style;
    }
}

// The head rub turns on the first coin and tells nothing on the second.
TEST(TripleCage, TheHeadRubReversesOnTheFirstCoinAndIsSilentOnTheSecond) {
    for (int second : {1, 2}) {
        TripleCage g("Luchador", "Luchador");
        g.push({A});
        g.draws({{2, 1}, {2, 2}, {2, second}, {2, 1}, {2, 1}, {2, 1}});
        g.play();
        Lines expected{"Rex Calder rubs Dunmore's head against the cage wall!"};
        if (second == 1) expected.push_back("Dunmore elbows Rex Calder and rubs his head against the wire mesh!");
        expected.push_back(second == 1 ? "Dunmore gets the ladder and sets it up in the corner of the ring!"
                                       : "Rex Calder gets the ladder and sets it up in the corner of the ring!");
        EXPECT_EQ(Lines(g.report().begin() + 1, g.report().begin() + 1 + static_cast<long>(expected.size())), expected);
    }
}

// The finish: with a light loser the holder throws him off, or is back body
// dropped off by him; a power style, or a style of no table, falls at the
// very top, whoever holds the advantage.
TEST(TripleCage, TheFinishGoesByWhetherTheHolderWinsAndTheLosersStyle) {
    struct Case {
        std::string style1, style2, winner;
        Lines finish;
    };
    const Lines throwOff = {"Rex Calder throws Dunmore off the top of the first cage!",
                            "He falls about 20 feet and goes through the announce table!",
                            "Rex Calder climbs up to the top of the third cage, and grabs the belt!",
                            "Rex Calder wins the match!"};
    const Lines backBodyDrop = {"Rex Calder sets Dunmore up for a powerbomb!",
                                "Rex Calder is going to powerbomb Dunmore off the top of the cage!",
                                "But Dunmore back body drops Rex Calder right off the cage!",
                                "Rex Calder falls 20 feet and crashes through the announce table!",
                                "Dunmore climbs on up to the top cage, and grabs the belt!",
                                "Dunmore wins the match!"};
    auto top = [](const std::string& w, const std::string& l) {
        return Lines{"Both men make their way up to the very top cage!", "The belt is within both their reaches now!",
                     "They start exchanging punches 3 cages up in the air!",
                     l + " falls off and lands on the top of the second cage!", w + " grabs the belt!",
                     w + " wins the match!"};
    };
    const Case cases[] = {
        {"Big Man", "Technical Wrestler", A, throwOff},
        {"Powerful", "Hardcore", A, throwOff},  // Hardcore counts as light here
        {"Hardcore", "Big Man", B, backBodyDrop},
        {"Cruiserweight", "Cruiserweight", B, backBodyDrop},
        {"Hardcore", "Big Man", A, top(A, B)},
        {"Old Heavyweight", "Hardcore", B, top(B, A)},
        {"Basic Wrestler", "", A, top(A, B)},
        {"", "High Flyer", B, top(B, A)},
    };
    for (const Case& c : cases) {
        TripleCage g(c.style1, c.style2);
        g.push({c.winner});
        g.dice.then(2, 1);  // Rex Calder holds the advantage throughout
        if (!c.style2.empty()) g.dice.then(2, 1);
        if (!c.style1.empty()) g.dice.then(2, 1);
        g.draws({{2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}});
        g.play();
        EXPECT_EQ(g.after(g.report().size() - c.finish.size()), c.finish) << c.style1 << " / " << c.style2;
        EXPECT_EQ(g.game.results.row(1).match.caption,
                  c.winner == A ? "Rex Calder defeats Dunmore" : "Dunmore defeats Rex Calder");
    }
}

}  // namespace
