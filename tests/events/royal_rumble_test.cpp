// The royal rumble: the picks on its set-up face, the rumble they start, and
// its results view after the night.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "events/royal_rumble.h"
#include "platform/random_dice.h"
#include "shownight/night_fixture.h"
#include "state/value.h"
#include "support/roster_rows.h"
#include "support/transcript.h"

using testing_support::addWrestler;

namespace {

using testing_support::fixtures;

// The one box shown whenever the rumble starts, whether the thirtieth pick, an emptied list or an
// add click with nothing to pick starts it.
const char* const kAllChosen = "All wrestlers in this year's Royal Rumble have now been chosen.";

// Numbered from one, so entry lines read "1. Wrestler 1" and ranks line up with names.
std::vector<std::string> names(int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back("Wrestler " + std::to_string(i));
    return v;
}

// Used as the base of RumbleTest and also on its own in the case loops, where each case gets a
// fresh game.
struct RumbleGame : night_test::NightGame {
    events::RoyalRumbleScreen& r = game.rumble;

    // The set-up face as the January PPV's last match leaves it.
    void setUp(std::vector<std::string> available) {
        // The set-up face opens on an emptied list and is then given the test's names, so the
        // picks come from the test rather than the roster.
        r.availableList.items.clear();
        run([&] { events::royalrumblesetup(game); });
        r.availableList.items = std::move(available);
    }
    // Confirms with Enter only when Enter is asked for, and with the add button for any other key,
    // the default included.
    void pick(int i, ui::Key key = ui::Key::Other) {
        run([&] { r.availableList.pick(i); });
        if (key == ui::Key::Enter)
            run([&] { r.keyDown(key); });
        else
            run([&] { r.addEntrant.click(); });
    }
    // The rumble started: the box, the venue on top, this screen hidden in its results face.
    void expectStarted() {
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{kAllChosen});
        EXPECT_EQ(game.desktop.top(), &game.venue);
        EXPECT_FALSE(r.visible());
        EXPECT_EQ(r.heading.caption, "Royal Rumble Results");
        EXPECT_FALSE(r.availableList.visible || r.addEntrant.visible || r.chosenCount.visible);
        EXPECT_TRUE(r.entryOrderList.visible && r.eliminationOrderList.visible && r.winnerName.visible && r.ok.visible);
        EXPECT_TRUE(r.heldTonight);
        // Every scripted draw must have been used.
        EXPECT_EQ(dice.remaining(), 0u);
    }
    // Each entrant in turn is the first still to enter, and no coin calls
    // for an elimination until all are in; then the first in the ring goes,
    // thrown out by the first of those left.
    void scriptInOrder(int n) {
        // Entry draws take the first of the i names still out, i counting down from n. From the
        // third entrant on, two two-way draws of 2 follow each entry.
        for (int i = n; i >= 1; --i) {
            dice.then(i, 1);
            if (n - i >= 2) dice.then(2, 2).then(2, 2);
        }
        // Once all are in, each ring of m loses its first man to the first of the other m - 1. For
        // n = 30, Wrestler 1 goes by Wrestler 2 and Wrestler 29 goes by Wrestler 30.
        for (int m = n; m >= 2; --m) dice.then(m, 1).then(m - 1, 1);
    }
};

struct RumbleTest : ::testing::Test, RumbleGame {};

// Picking the second "Ash Corbin" moves one copy to the chosen list and drops both from the
// available list. The selection resets to -1 and the count rises, and with names left no box
// appears.
TEST_F(RumbleTest, APickMovesTheNameOverAndRaisesTheCount) {
    setUp({"Ash Corbin", "Bram Duke", "Ash Corbin", "Cole Ridge"});
    EXPECT_TRUE(r.chosenCount.visible);
    pick(2, ui::Key::Enter);  // a name standing twice leaves the list whole
    EXPECT_EQ(r.selectedList.items, std::vector<std::string>{"Ash Corbin"});
    EXPECT_EQ(r.availableList.items, (std::vector<std::string>{"Bram Duke", "Cole Ridge"}));
    EXPECT_EQ(r.availableList.index, -1);
    EXPECT_EQ(r.chosenCount.caption, "1");
    pick(1);
    EXPECT_EQ(r.selectedList.items, (std::vector<std::string>{"Ash Corbin", "Cole Ridge"}));
    EXPECT_EQ(r.availableList.items, std::vector<std::string>{"Bram Duke"});
    EXPECT_EQ(r.chosenCount.caption, "2");
    EXPECT_EQ(game.desktop.top(), &r);
    EXPECT_TRUE(dialogs.shown().empty());
}

// Add and Enter with no row selected change nothing. With a row selected, Space, Escape and any
// other key leave it unpicked.
TEST_F(RumbleTest, NothingSelectedOrAnotherKeyPicksNothing) {
    setUp({"Ash Corbin", "Bram Duke"});
    run([&] { r.addEntrant.click(); });
    run([&] { r.keyDown(ui::Key::Enter); });
    run([&] { r.availableList.pick(0); });
    for (ui::Key k : {ui::Key::Space, ui::Key::Escape, ui::Key::Other}) run([&] { r.keyDown(k); });
    EXPECT_EQ(r.availableList.items, (std::vector<std::string>{"Ash Corbin", "Bram Duke"}));
    EXPECT_TRUE(r.selectedList.items.empty());
    EXPECT_EQ(r.chosenCount.caption, "0");
    EXPECT_EQ(game.desktop.top(), &r);
}

// 29 picks leave the rumble waiting. The box and the 30-entrant draws are scripted before the
// thirtieth pick, which starts the rumble with two names still available.
TEST_F(RumbleTest, TheThirtiethPickStartsTheRumbleWithNamesStillLeft) {
    setUp(names(32));
    for (int i = 0; i < 29; ++i) pick(0);
    EXPECT_EQ(r.chosenCount.caption, "29");
    EXPECT_TRUE(dialogs.shown().empty());
    dialogs.expectMessage(kAllChosen);
    scriptInOrder(30);
    pick(0);
    expectStarted();
    EXPECT_EQ(r.availableList.items, (std::vector<std::string>{"Wrestler 31", "Wrestler 32"}));
    EXPECT_EQ(r.chosenCount.caption, "30");
    EXPECT_EQ(r.entryOrderList.items.size(), 30u);
    EXPECT_EQ(r.entryOrderList.items.front(), "1. Wrestler 1");
    EXPECT_EQ(r.entryOrderList.items.back(), "30. Wrestler 30");
    EXPECT_EQ(r.eliminationOrderList.items.size(), 29u);
    EXPECT_EQ(r.eliminationOrderList.items.front(), "1. Wrestler 1 by Wrestler 2");
    EXPECT_EQ(r.eliminationOrderList.items.back(), "29. Wrestler 29 by Wrestler 30");
    EXPECT_EQ(r.winnerName.caption, "Wrestler 30");
    // Told lines number 6 + (n - 2) + 1 + (n - 1) + 1, which is 6 + 28 + 1 + 29 + 1 = 65 for n =
    // 30.
    EXPECT_EQ(game.night.match8.size(), 65u);
    EXPECT_EQ(game.night.match8.back(), "Wrestler 30 has won the Royal Rumble!");
}

TEST_F(RumbleTest, TheListRunningEmptyStartsTheRumbleWithEveryonePicked) {
    setUp({"Ash Corbin", "Bram Duke"});
    pick(1);
    dialogs.expectMessage(kAllChosen);
    // Two entrants: no coin, the one elimination at the end.
    dice.then(2, 2).then(1, 1).then(2, 1).then(1, 1);
    // The chosen list is Bram Duke then Ash Corbin. So (2, 2) enters Ash first, (1, 1) Bram, and
    // (2, 1), (1, 1) have Ash thrown out by Bram.
    pick(0);
    expectStarted();
    EXPECT_EQ(r.entryOrderList.items, (std::vector<std::string>{"1. Ash Corbin", "2. Bram Duke"}));
    EXPECT_EQ(r.eliminationOrderList.items, std::vector<std::string>{"1. Ash Corbin by Bram Duke"});
    // Two entrants give the nine lines of 6 + 0 + 1 + 1 + 1.
    EXPECT_EQ(game.night.match8, (std::vector<std::string>{
                                     "It's now time for this years Royal Rumble!",
                                     "Lets see who has drawn numbers 1 and 2!",
                                     "The very first entrant in this year's Rumble is Ash Corbin!",
                                     "And who will be joining him as number 2?",
                                     "It's Bram Duke!",
                                     "This year's Rumble is underway!",
                                     "All the participants are now in!",
                                     "Ash Corbin is eliminated by Bram Duke!",
                                     "Bram Duke has won the Royal Rumble!",
                                 }));
}

// Fewer than two entrants: none tells nothing and has no winner; one enters
// and wins unopposed.
TEST(RumbleCases, NoEntrantOrOneStillEndsTheSetUp) {
    // Each case holds the available names, the expected entry lines, the winner caption and the
    // lines told.
    struct Case {
        std::vector<std::string> available;
        std::vector<std::string> entries;
        const char* winner;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {{}, {}, "None", {}},
        {{"Ash Corbin"},
         {"1. Ash Corbin"},
         "Ash Corbin",
         {"It's now time for this years Royal Rumble!", "Lets see who has drawn numbers 1 and 2!",
          "The very first entrant in this year's Rumble is Ash Corbin!", "All the participants are now in!",
          "Ash Corbin has won the Royal Rumble!"}},
    };
    for (const Case& c : cases) {
        RumbleGame t;
        t.setUp(c.available);
        // Last year's results are gone either way.
        t.r.entryOrderList.items = {"1. Old"};
        t.r.eliminationOrderList.items = {"1. Old by Older"};
        t.r.winnerName.caption = "Older";
        t.dialogs.expectMessage(kAllChosen);
        // With no names, the add click alone ends the set-up, with winner "None" and nothing told.
        // A single name takes one draw and wins in five lines.
        if (c.available.empty()) {
            t.run([&] { t.r.addEntrant.click(); });
        } else {
            t.dice.then(1, 1);
            t.pick(0, ui::Key::Enter);
        }
        t.expectStarted();
        EXPECT_EQ(t.r.entryOrderList.items, c.entries);
        EXPECT_TRUE(t.r.eliminationOrderList.items.empty());
        EXPECT_EQ(t.r.winnerName.caption, c.winner);
        EXPECT_EQ(t.game.night.match8, c.told);
    }
}

// Five entrants under scripted draws, told as the checked-in text has it.
TEST_F(RumbleTest, FiveEntrantsEnterAndGoAsTheDrawsSay) {
    // The chosen list is filled directly and royalrumble is called without the set-up face, so the
    // scripted draws are its only input.
    game.rumble.selectedList.items = {"Ash Corbin", "Bram Duke", "Cole Ridge", "Dex Vale", "Eli Stone"};
    dice.then(5, 2).then(4, 4)                             // Bram Duke, then Eli Stone
        .then(3, 1).then(2, 1).then(3, 3).then(2, 1)      // Ash Corbin; thrown out at once by Bram Duke
        .then(2, 2)                                        // the second coin: no more
        .then(2, 2).then(2, 2).then(2, 1).then(3, 1).then(2, 2)  // Dex Vale; he throws out Bram Duke
        .then(1, 1).then(2, 1).then(3, 2).then(2, 2)      // Cole Ridge; he throws out Dex Vale
        .then(2, 1).then(2, 1).then(1, 1);                 // and Eli Stone: all in, one left
    run([&] { events::royalrumble(game); });
    EXPECT_EQ(dice.remaining(), 0u);
    // The run empties the chosen list and leaves only the winner in ringList.
    EXPECT_TRUE(r.selectedList.items.empty());
    EXPECT_EQ(r.entryOrderList.items, (std::vector<std::string>{"1. Bram Duke", "2. Eli Stone", "3. Ash Corbin",
                                                                "4. Dex Vale", "5. Cole Ridge"}));
    EXPECT_EQ(r.eliminationOrderList.items,
              (std::vector<std::string>{"1. Ash Corbin by Bram Duke", "2. Bram Duke by Dex Vale",
                                        "3. Dex Vale by Cole Ridge", "4. Eli Stone by Cole Ridge"}));
    EXPECT_EQ(r.winnerName.caption, "Cole Ridge");
    EXPECT_EQ(r.ringList, std::vector<std::string>{"Cole Ridge"});
    // The told lines must match the recorded text file.
    testing_support::expectAsRecorded(game.night.match8, fixtures() / "events" / "rumble_five.txt");
}

// Whatever the draws: every entrant enters once, each elimination throws a
// man in the ring out by another man still in it, and the last one left wins.
TEST(RumbleInvariants, HoldOverManySeededRumbles) {
    // These services are shared by all 150 games, and no dialog is scripted for any of them.
    testing_support::TempFolder folder;
    platform::ScriptedDialogs dialogs;
    platform::FixedClock clock{{2026, 12, 12, 10, 30, 0}};
    platform::SignaturePictures pictures;
    platform::Files files{folder.path()};
    for (unsigned seed = 1; seed <= 150; ++seed) {
        platform::RandomDice dice(seed);
        game::Game game(platform::Services{dice, dialogs, clock, pictures, files});
        // n runs from 2 (seed 29) to 30 (seed 28).
        const int n = 2 + static_cast<int>(seed % 29);
        const std::vector<std::string> entrants = names(n);
        game.rumble.selectedList.items = entrants;
        game.night.match8.clear();
        events::royalrumble(game);

        const auto& r = game.rumble;
        const auto& told = game.night.match8;
        ASSERT_EQ(r.entryOrderList.items.size(), static_cast<size_t>(n)) << seed;
        ASSERT_EQ(r.eliminationOrderList.items.size(), static_cast<size_t>(n - 1)) << seed;
        // For n = 2 that is 9 lines, and for n = 30 it is 65, as in the scripted tests.
        ASSERT_EQ(told.size(), static_cast<size_t>(6 + (n - 2) + 1 + (n - 1) + 1)) << seed;
        std::set<std::string> entered;
        // Each entry line must start with its own rank, and the set catches any name entering
        // twice.
        for (int k = 1; k <= n; ++k) {
            const std::string& line = r.entryOrderList.items[k - 1];
            const std::string prefix = std::to_string(k) + ". ";
            ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
            EXPECT_TRUE(entered.insert(line.substr(prefix.size())).second) << line;
        }
        EXPECT_EQ(entered, std::set<std::string>(entrants.begin(), entrants.end())) << seed;

        // Replay the closing segment against a ring of our own.
        std::vector<std::string> ring;
        int eliminations = 0;
        // Cuts off a known prefix and suffix by their lengths.
        auto between = [](const std::string& line, const std::string& before, const std::string& after) {
            return line.substr(before.size(), line.size() - before.size() - after.size());
        };
        // Entrants arrive in three phrasings, and the opening line is excluded though it starts
        // with "It's ". Each elimination must name two different men, each present once in the
        // replayed ring, and must match the next line of the elimination list.
        for (const std::string& line : told) {
            const auto by = line.find(" is eliminated by ");
            if (line.starts_with("The very first entrant in this year's Rumble is "))
                ring.push_back(between(line, "The very first entrant in this year's Rumble is ", "!"));
            else if (line.starts_with("It's ") && line != "It's now time for this years Royal Rumble!")
                ring.push_back(between(line, "It's ", "!"));
            else if (line.ends_with(" has entered the Royal Rumble!"))
                ring.push_back(between(line, "", " has entered the Royal Rumble!"));
            else if (by != std::string::npos) {
                const std::string loser = line.substr(0, by);
                const std::string eliminator = between(line, loser + " is eliminated by ", "!");
                EXPECT_NE(loser, eliminator) << seed;
                EXPECT_EQ(std::count(ring.begin(), ring.end(), loser), 1) << seed << ": " << line;
                EXPECT_EQ(std::count(ring.begin(), ring.end(), eliminator), 1) << seed << ": " << line;
                std::erase(ring, loser);
                ++eliminations;
                EXPECT_EQ(r.eliminationOrderList.items[eliminations - 1],
                          std::to_string(eliminations) + ". " + loser + " by " + eliminator);
            }
        }
        // n - 1 eliminations must leave one man, who is both the winner caption and the last line
        // told.
        EXPECT_EQ(eliminations, n - 1) << seed;
        ASSERT_EQ(ring.size(), 1u) << seed;
        EXPECT_EQ(r.winnerName.caption, ring.front()) << seed;
        EXPECT_EQ(told.back(), ring.front() + " has won the Royal Rumble!") << seed;
    }
}

// After a finished rumble, set-up rebuilds the available list from the roster without Hurt Hale,
// whose injury is not "0". It also resets the count, the chosen list and the face.
TEST_F(RumbleTest, ALaterYearSetsUpAfreshAndTheResultsOkGoesToTheMainScreen) {
    setUp({"Ash Corbin"});
    dialogs.expectMessage(kAllChosen);
    dice.then(1, 1);
    pick(0);
    // The results view after the night, and its "OK".
    run([&] { r.show(); });
    run([&] { r.ok.click(); });
    EXPECT_EQ(game.desktop.top(), &game.main);
    EXPECT_FALSE(r.visible());
    EXPECT_EQ(r.winnerName.caption, "Ash Corbin");

    addWrestler(game, {.names = "Bram Duke", .pop = "60", .ent = "50", .injury = "0", .morale = "80"});
    addWrestler(game, {.names = "Hurt Hale", .pop = "60", .ent = "50", .injury = "3", .morale = "80"});
    addWrestler(game, {.names = "Cole Ridge", .pop = "60", .ent = "50", .injury = "0", .morale = "80"});
    run([&] { events::royalrumblesetup(game); });
    EXPECT_EQ(game.desktop.top(), &r);
    EXPECT_EQ(r.heading.caption, "Royal Rumble Setup");
    EXPECT_TRUE(r.chosenCount.visible && r.availableList.visible && r.addEntrant.visible);
    EXPECT_FALSE(r.entryOrderList.visible || r.winnerName.visible || r.ok.visible);
    EXPECT_EQ(r.chosenCount.caption, "0");
    EXPECT_TRUE(r.selectedList.items.empty());
    EXPECT_EQ(r.availableList.items, (std::vector<std::string>{"Bram Duke", "Cole Ridge"}));
}

// The results "OK" of the night opens the results view whether the player
// watched the rumble to its last line or skipped to the results.
TEST(RumbleCases, TheResultsViewFollowsTheNightWatchedOrSkipped) {
    // Ash Corbin is picked first, so (2, 1) and (1, 1) enter him and then Bram Duke, and (2, 1),
    // (1, 1) have Ash thrown out by Bram, who wins. The booking question is answered yes.
    for (bool watched : {true, false}) {
        RumbleGame t;
        t.date("Sunday", "23", "January", "2000");
        t.setUp({"Ash Corbin", "Bram Duke"});
        t.pick(0);
        t.dialogs.expectMessage(kAllChosen).expectQuestion(true, "Confirm Booking?");
        t.dice.then(2, 1).then(1, 1).then(2, 1).then(1, 1);
        t.pick(0);
        t.run([&] { t.game.venue.row(1).venue.click(); });
        ASSERT_EQ(t.game.desktop.top(), &t.game.show);
        if (watched) {
            t.run([&] { t.game.show.viewHighlights.click(); });
            while (t.game.desktop.top() == &t.game.playback) t.run([&] { t.game.playback.keyDown(ui::Key::Space); });
            EXPECT_EQ(t.game.playback.commentary.caption, "Bram Duke has won the Royal Rumble!");
        } else {
            t.run([&] { t.game.show.skipToResults.click(); });
        }
        ASSERT_EQ(t.game.desktop.top(), &t.game.results);
        t.run([&] { t.game.results.ok.click(); });
        EXPECT_EQ(t.game.desktop.top(), &t.r) << watched;
        EXPECT_EQ(t.r.heading.caption, "Royal Rumble Results");
        EXPECT_EQ(t.r.winnerName.caption, "Bram Duke");
        // Either way, the night leaves no rumble lines behind and heldTonight cleared, while the
        // results view keeps the winner.
        EXPECT_TRUE(t.game.night.match8.empty());
        EXPECT_FALSE(t.r.heldTonight);
    }
}

}  // namespace
