/*
 * Tests the shared front of the stipulation scripts. specialfront settles the winner code, writes
 * the header, picks who opens and changes morale. swapadvantage passes the advantage between the
 * two card slots, and spot tells a move that may be reversed. Draws are queued on the fixture's
 * dice in the order each call takes them, and the first test checks with dice.remaining() that
 * every queued draw was used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matches/special/stipulation_start.h"
#include "special_fixture.h"

namespace {

using match_testing::Lines;
using match_testing::SpecialGame;
using matches::special::WhoOpens;

// The push list settles the winner; both men pushed, or neither, leave it to
// a coin. Who opens is drawn after the header, or for the triple cage and
// the cell before the winner; the morale change sees the final code.
TEST(SpecialFront, WinnerFromThePushListElseACoinAndWhoOpens) {
    struct Case {
        std::vector<std::string> pushes;
        int coin;  // 0: no coin is drawn
        const char* code;
    };
    // The cases show four rules. Names off the card are ignored, and a man named twice alone still
    // wins without a coin. Two men named once each go to a coin, and a man named twice against one
    // named once wins without a coin.
    const Case cases[] = {
        {{}, 1, "1"},
        {{}, 2, "2"},
        {{"Somebody Else"}, 2, "2"},
        {{"Dunmore"}, 0, "2"},
        {{"Dunmore", "Dunmore"}, 0, "2"},
        {{"Rex Calder"}, 0, "1"},
        {{"Rex Calder", "Dunmore"}, 2, "2"},
        {{"Dunmore", "Rex Calder"}, 1, "1"},
        {{"Rex Calder", "Dunmore", "Rex Calder"}, 0, "1"},
        {{"Dunmore", "Rex Calder", "Dunmore"}, 0, "2"},
    };
    // Every case runs with both orders of the opener draw and the winner coin, and with both
    // openers.
    for (WhoOpens whoOpens : {WhoOpens::afterTheHeader, WhoOpens::beforeTheWinner}) {
        for (const Case& c : cases) {
            for (int opener : {1, 2}) {
                SpecialGame g;
                g.push(c.pushes);
                // The opener draw goes ahead of the winner coin for beforeTheWinner and after it
                // for afterTheHeader. Swapping them would hand the coin's value to the opener.
                if (whoOpens == WhoOpens::beforeTheWinner) g.dice.then(2, opener);
                if (c.coin) g.dice.then(2, c.coin);
                if (whoOpens == WhoOpens::afterTheHeader) g.dice.then(2, opener);
                // A stale holder that specialfront must overwrite with the opener.
                g.game.show.first = "Left Over";
                matches::special::specialfront(g.game, whoOpens);
                const std::string why = testing::PrintToString(c.pushes) + " opener " + std::to_string(opener);
                // None left means the coin was drawn exactly in the cases with a nonzero coin.
                EXPECT_EQ(g.dice.remaining(), 0u) << why;
                EXPECT_EQ(g.game.night.whowins, c.code) << why;
                EXPECT_EQ(g.report(), Lines{"Rex Calder vs Dunmore"}) << why;
                const bool one = std::string(c.code) == "1";
                // Both men start at morale 50; the winner goes to 53 and the loser to 49.
                EXPECT_EQ(g.morale("Rex Calder"), one ? "53" : "49") << why;
                EXPECT_EQ(g.morale("Dunmore"), one ? "49" : "53") << why;
                EXPECT_EQ(g.game.show.first, opener == 1 ? "Rex Calder" : "Dunmore") << why;
                EXPECT_EQ(g.game.show.second, opener == 1 ? "Dunmore" : "Rex Calder") << why;
            }
        }
    }
}

// The exchange rebuilds both men from the card: whatever the holder held,
// slot 1 takes the advantage unless he had it.
TEST(SwapAdvantage, RebuildsHolderAndDefenderFromTheCard) {
    struct Case {
        const char* holder;
        const char* first;
        const char* style1;
        const char* second;
        const char* style2;
    };
    // Only a holder of Rex Calder hands the advantage to Dunmore. Any other value, whether
    // Dunmore, a stranger or empty, gives it to slot 1, and the styles always come from the card,
    // replacing the stale ones.
    const Case cases[] = {
        {"Rex Calder", "Dunmore", "Hardcore", "Rex Calder", "Big Man"},
        {"Dunmore", "Rex Calder", "Big Man", "Dunmore", "Hardcore"},
        {"Someone Else", "Rex Calder", "Big Man", "Dunmore", "Hardcore"},
        {"", "Rex Calder", "Big Man", "Dunmore", "Hardcore"},
    };
    for (const Case& c : cases) {
        SpecialGame g;
        g.card({.name = "Rex Calder", .ringstyle = "Big Man"}, {.name = "Dunmore", .ringstyle = "Hardcore"});
        auto& show = g.game.show;
        show.first = c.holder;
        show.style1 = "stale";
        show.second = "stale";
        show.style2 = "stale";
        matches::special::swapadvantage(g.game);
        EXPECT_EQ(show.first, c.first) << c.holder;
        EXPECT_EQ(show.style1, c.style1) << c.holder;
        EXPECT_EQ(show.second, c.second) << c.holder;
        EXPECT_EQ(show.style2, c.style2) << c.holder;
    }
    // Two swaps starting from Rex Calder give the advantage back to him.
    SpecialGame g;
    g.game.show.first = "Rex Calder";
    matches::special::swapadvantage(g.game);
    matches::special::swapadvantage(g.game);
    EXPECT_EQ(g.game.show.first, "Rex Calder");
}

// A spot names the man who reversed as the holder from the next line on.
TEST(Spot, AReversalPassesTheAdvantageAfterItsLines) {
    // In the reversal lines, <second> is the man who reversed. <first> still names the old holder
    // while they are said.
    const std::string_view reversal[] = {"<second> turns it on <first>!", "<second> gloats over <first>!"};
    for (int coin : {1, 2}) {
        SpecialGame g;
        g.game.night.whowins = "1";
        matches::Report r(g.game, matches::matchContext(g.game));
        r.start("<w1> vs <w2>");
        matches::setadvantage(g.game, "Rex Calder", "Basic Wrestler", "Dunmore", "Basic Wrestler");
        g.dice.then(2, coin);
        // On coin 1 the move lands and both lines are said. On coin 2 the first line is followed
        // by the reversal lines, and Dunmore becomes the holder.
        matches::special::spot(g.game, r, "<first> whips <second>!", "<second> hits hard!", reversal);
        // Said after the spot, this shows whether <first> now names the new holder.
        r.say("<first> goes on.");
        const Lines landed = {"Rex Calder whips Dunmore!", "Dunmore hits hard!", "Rex Calder goes on."};
        const Lines reversed = {"Rex Calder whips Dunmore!", "Dunmore turns it on Rex Calder!",
                                "Dunmore gloats over Rex Calder!", "Dunmore goes on."};
        EXPECT_EQ(g.after(1), coin == 1 ? landed : reversed);
        // With whowins "1", holderwins is true only while Rex Calder, the slot 1 man, still holds
        // the advantage.
        EXPECT_EQ(matches::special::holderwins(g.game), coin == 1);
    }
}

}  // namespace
