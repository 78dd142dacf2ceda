/*
 * Checks how a feud's heat, kept as the width of its slot's bar, works on a night. checkforfeud
 * adds a thousandth of each matching feud's heat, floored, to the night's draw. feudheat moves
 * each running feud's bar after a show. Each case plants its feuds with running() and queues the
 * d6 rolls feudheat is expected to draw, and a roll left over fails the test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "feuds/feuds_fixture.h"
#include "feuds/heat.h"

using namespace feuds_testing;

// The bonus is heat / 1000 floored: 999 adds 0, 3015 adds 3 and 10515 adds 10. A singles card
// (numtochoose "2") matches wrestlers a and b of a slot in either order, including the first side
// of a tag slot. A tag card ("4") must hold a and b, in any order, as wrestlers 1 and 2, and c and
// d as 3 and 4. Other match sizes add nothing.
TEST(CheckForFeud, BonusBySlotsAndSides) {
    struct Case {
        const char* what;
        const char* numtochoose;
        Lines card;
        int heat;
        int bonus;
    };
    // Slot 2 holds the singles feud X vs Y, slot 4 the tag feud A, B vs C, D.
    const Case cases[] = {
        {"singles in pick order", "2", {"X", "Y"}, 3015, 3},
        {"singles the other way round", "2", {"Y", "X"}, 3015, 3},
        {"below 1000 adds nothing", "2", {"X", "Y"}, 999, 0},
        {"1000 adds 1", "2", {"X", "Y"}, 1000, 1},
        {"10000 adds 10", "2", {"X", "Y"}, 10000, 10},
        {"10515 adds 10", "2", {"X", "Y"}, 10515, 10},
        {"a guest referee match adds nothing", "3", {"X", "Y", "Z"}, 5000, 0},
        {"a six-man adds nothing", "6", {"X", "Y"}, 5000, 0},
        {"one feud member against another adds nothing", "2", {"X", "Z"}, 5000, 0},
        {"tag: first side first", "4", {"A", "B", "C", "D"}, 4000, 4},
        {"tag: each team in any order", "4", {"B", "A", "D", "C"}, 4000, 4},
        {"tag: the second side first adds nothing", "4", {"C", "D", "A", "B"}, 4000, 0},
        {"singles between partners a and b", "2", {"A", "B"}, 4000, 4},
        {"singles between partners c and d adds nothing", "2", {"C", "D"}, 4000, 0},
        {"singles between opponents a and c adds nothing", "2", {"A", "C"}, 4000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FeudGame t;
        t.running(2, {"X", "Y"}, c.heat, feuds::kCooling);  // cooling feuds earn their bonus too
        t.running(4, {"A", "B", "C", "D"}, c.heat);
        auto& n = t.game.night;
        Lines card = c.card;
        // Padding a short card with "" fills the night's four wrestler fields every time.
        card.resize(4);
        n.wrestler1 = card[0];
        n.wrestler2 = card[1];
        n.wrestler3 = card[2];
        n.wrestler4 = card[3];
        n.numtochoose = c.numtochoose;
        // A draw of 100 makes the bonus read straight off the result, 100 + bonus.
        n.totalpop = "100";
        t.run([&] { feuds::checkforfeud(t.game); });
        EXPECT_EQ(n.totalpop, std::to_string(100 + c.bonus));
        // Checking a card never changes a feud's heat.
        EXPECT_EQ(t.game.feuds.heat2.width(), c.heat);
    }
}

// Both slots pair X with Y, one of them written the other way round, so both add: 2000 gives 2 and
// 5000 gives 5. The night's draw, never set here, ends at "7".
TEST(CheckForFeud, TwoSlotsOfOnePairingAddBoth) {
    FeudGame t;
    t.running(1, {"X", "Y"}, 2000);
    t.running(3, {"Y", "X"}, 5000);
    t.game.night.numtochoose = "2";
    t.game.night.wrestler1 = "X";
    t.game.night.wrestler2 = "Y";
    t.run([&] { feuds::checkforfeud(t.game); });
    EXPECT_EQ(t.game.night.totalpop, "7");
}

// A rising bar of 3000 or less grows by 1000 with no roll. Above 3000 it draws a d6: 1 to 4 grows
// it, and 5 or 6 drops it by 1000 and turns it cooling. Growth from 10000 or more lands on 10000,
// but 9515 may still grow to 10515. A cooling bar keeps its heat, except that a negative one is
// raised to 0.
TEST(FeudHeat, GrowthAndCooling) {
    struct Case {
        const char* what;
        int heat;
        ui::Colour state;
        int roll;  // 0: no draw
        int after;
        ui::Colour stateAfter;
    };
    using feuds::kCooling;
    using feuds::kRising;
    const Case cases[] = {
        {"3000 grows without a draw", 3000, kRising, 0, 4000, kRising},
        {"15 grows without a draw", 15, kRising, 0, 1015, kRising},
        {"3015 draws and grows on 4", 3015, kRising, 4, 4015, kRising},
        {"3015 draws and cools on 5", 3015, kRising, 5, 2015, kCooling},
        {"10000 stays at 10000", 10000, kRising, 1, 10000, kRising},
        {"10015 falls back to 10000", 10015, kRising, 4, 10000, kRising},
        {"9515 reaches 10515", 9515, kRising, 2, 10515, kRising},
        {"10015 cools on 6", 10015, kRising, 6, 9015, kCooling},
        {"the widest bar a save can hold falls back to 10000", INT_MAX, kRising, 4, 10000, kRising},
        {"a cooling feud keeps its heat", 6000, kCooling, 0, 6000, kCooling},
        {"a cooling heat below 0 becomes 0", -40, kCooling, 0, 0, kCooling},
        {"any colour but rising counts as cooling", 2000, 255, 0, 2000, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FeudGame t;
        t.running(3, {"X", "Y"}, c.heat, c.state);
        if (c.roll) t.dice.then(6, c.roll);
        t.run([&] { feuds::feudheat(t.game); });
        EXPECT_EQ(t.game.feuds.heat3.width(), c.after);
        EXPECT_EQ(t.game.feuds.heat3.colour(), c.stateAfter);
        EXPECT_EQ(t.dice.remaining(), 0u);
    }
}

// Slot 1 starts at 15 and slot 2 at 0. Three shows with no rolls take them to 3015 and 3000.
TEST(FeudHeat, OverSeveralShowsEachSlotDrawsAlone) {
    FeudGame t;
    t.running(1, {"A", "B"}, 15);
    t.running(2, {"C", "D"}, 0);
    t.game.feuds.heat3.setWidth(500);  // a free slot is left alone
    t.game.feuds.heat3.setColour(feuds::kCooling);
    auto show = [&] { t.run([&] { feuds::feudheat(t.game); }); };
    for (int i = 0; i < 3; ++i) show();
    EXPECT_EQ(t.game.feuds.heat1.width(), 3015);
    EXPECT_EQ(t.game.feuds.heat2.width(), 3000);
    // Only slot 1, now above 3000, draws; its 2 grows it to 4015.
    t.dice.then(6, 2);  // slot 1 grows; slot 2 still grows without a draw
    show();
    EXPECT_EQ(t.game.feuds.heat1.width(), 4015);
    EXPECT_EQ(t.game.feuds.heat2.width(), 4000);
    // Slot 1 rolls a 5 and cools to 3015. Slot 2, now at 4000, draws for the first time and its 1
    // grows it to 5000.
    t.dice.then(6, 5).then(6, 1);  // slot 1 cools, slot 2 grows
    show();
    // The single roll queued here is slot 2's, a 3 that takes it to 6000.
    t.dice.then(6, 3);  // the cooling slot draws no more
    show();
    EXPECT_EQ(t.dice.remaining(), 0u);
    EXPECT_EQ(t.game.feuds.heat1.width(), 3015);
    EXPECT_EQ(t.game.feuds.heat1.colour(), feuds::kCooling);
    EXPECT_EQ(t.game.feuds.heat2.width(), 6000);
    EXPECT_EQ(t.game.feuds.heat3.width(), 500);
    EXPECT_EQ(t.game.feuds.heat3.colour(), feuds::kCooling);
}
