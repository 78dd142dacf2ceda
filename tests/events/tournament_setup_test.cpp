// The ways into a tournament: the format choice and its title step, the King
// Of The Ring start, the picks, and the refusals that keep a night from
// locking up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/tournament_start.h"
#include "roster/roster_screen.h"
#include "shell/shownights.h"
#include "support/roster_rows.h"
#include "tournament_fixture.h"

using testing_support::addWrestler;

namespace {

using tournament_test::TournamentGame;
namespace s = shell::settings;

// Every test starts from a normal night: booking code "n", title text "None", and one uninjured
// wrestler per name with draw 50, entertainment 50 and morale 80.
struct SetupGame : TournamentGame {
    SetupGame() {
        game.main.booking = "n";
        game.booking.tournamentTitleCombo.text = "None";
        for (const std::string& name : kNames)
            addWrestler(game, {.names = name, .pop = "50", .ent = "50", .injury = "0", .morale = "80"});
    }
    // The TV night's format choice, as the daily step opens it.
    void openFormatChoice() {
        // The tournament button is enabled after the choice opens, so a test can see a click
        // disable it, or leave it enabled when the tournament is refused. The booking screen then
        // stands on top of a hidden main screen.
        game.booking.showFormatChoice();
        game.booking.chooseTournament.enabled = true;
        game.booking.show();
        game.main.hide();
    }
    void chooseTournament() { ASSERT_TRUE(run([&] { game.booking.chooseTournament.click(); })); }
    void chooseTitle(const std::string& title) {
        auto& combo = game.booking.tournamentTitleCombo;
        const auto it = std::find(combo.items.begin(), combo.items.end(), title);
        ASSERT_NE(it, combo.items.end()) << title;
        // Picking a title opens the roster for the picks, which raises this message. It is queued
        // before the pick that raises it.
        dialogs.expectMessage(
            "Choose the 8 wrestlers to be involved in the tournament, in the order that they will fill the "
            "brackets.");
        // The title is picked by its index: "No Title", sixth in the list the first test checks,
        // is index 5.
        ASSERT_TRUE(run([&] { combo.pick(static_cast<int>(it - combo.items.begin())); }));
    }
    void clickRow(int k) {
        // One roll, a 1 of 2, is queued for each row click.
        dice.then(2, 1);
        ASSERT_TRUE(run([&] { game.roster.row(k).name.click(); }));
    }
};
// Joins the gtest fixture to SetupGame for TEST_F; the table test builds a SetupGame per case
// instead.
struct TournamentSetup : ::testing::Test, SetupGame {};

TEST_F(TournamentSetup, TheFormatChoiceOffersTheSinglesBeltsAndNoTitle) {
    openFormatChoice();
    auto& b = game.bracket;
    // Nonzero totals and equal ratings are planted so that the reset checked below, to 0, 0, 200
    // and 0, shows.
    b.totalpop = b.totalent = "77";
    b.worstmatch = b.bestmatch = "99";
    chooseTournament();
    auto& booking = game.booking;
    EXPECT_EQ(booking.tournamentTitleCombo.items,
              (std::vector<std::string>{"World Title", "Second Title", "Third Title", "Fourth Title",
                                        "Hardcore Title", "No Title"}));
    EXPECT_EQ(booking.tournamentTitleCombo.text, "No Title");
    EXPECT_TRUE(booking.tournamentTitleCombo.visible);
    EXPECT_FALSE(booking.chooseStandard.visible);
    EXPECT_TRUE(booking.chooseTournament.visible);
    EXPECT_FALSE(booking.chooseTournament.enabled);
    EXPECT_EQ(booking.formatHeading.caption, "Choose The Title To Be Fought For");
    // The booking code turns from "n" to "t", and the tournament's highlights button replaces the
    // standard one.
    EXPECT_EQ(game.main.booking, "t");
    EXPECT_TRUE(game.show.viewTournamentHighlights.visible);
    EXPECT_FALSE(game.show.viewHighlights.visible);
    EXPECT_EQ((std::vector<std::string>{b.totalpop, b.totalent, b.worstmatch, b.bestmatch}),
              (std::vector<std::string>{"0", "0", "200", "0"}));
    EXPECT_EQ(game.desktop.top(), &booking);
}

// Each title fixes the starting draw and the bracket's heading. The World and Second Title draw 40
// here, Third 25, Fourth and Hardcore 15, and No Title 5 with the heading "One Night Tournament".
TEST(TournamentSetupCases, TheTitleFixesTheStartingDrawAndTheHeading) {
    struct Case {
        const char* title;
        const char* draw;
        const char* heading;
    };
    const Case cases[] = {{"World Title", "40", "World Title Tournament"},
                          {"Second Title", "40", "Second Title Tournament"},
                          {"Third Title", "25", "Third Title Tournament"},
                          {"Fourth Title", "15", "Fourth Title Tournament"},
                          {"Hardcore Title", "15", "Hardcore Title Tournament"},
                          {"No Title", "5", "One Night Tournament"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        SetupGame t;
        // The top belt is worth 40 so that the World Title's draw can be seen to follow it; the
        // follow-up below sets it to 0.
        t.game.world.topbeltvalue = "40";
        // A count of 3 left from before shows that choosing a title resets the picks to 0.
        t.game.bracket.numchosen = "3";
        t.openFormatChoice();
        t.chooseTournament();
        t.chooseTitle(c.title);
        EXPECT_EQ(t.game.bracket.totalpop, c.draw);
        EXPECT_EQ(t.game.bracket.heading.caption, c.heading);
        EXPECT_EQ(t.game.bracket.numchosen, "0");
        // The roster now takes the picks. Its back button is hidden, the profile offers booking
        // into the match instead of a contract, and the view is reset to all wrestlers.
        EXPECT_EQ(t.game.desktop.top(), &t.game.roster);
        EXPECT_FALSE(t.game.booking.visible());
        EXPECT_FALSE(t.game.booking.tournamentTitleCombo.visible);
        EXPECT_FALSE(t.game.roster.back.visible);
        EXPECT_TRUE(t.game.profile.bookInMatch.visible);
        EXPECT_FALSE(t.game.profile.openContract.visible);
        EXPECT_EQ(t.game.roster.viewCombo.text, "View All");
        EXPECT_EQ(t.game.roster.row(1).name.caption, "Ace");
    }
    // The world title's draw is its prestige at that moment.
    SetupGame t;
    t.game.world.topbeltvalue = "0";
    t.openFormatChoice();
    t.chooseTournament();
    t.chooseTitle("World Title");
    EXPECT_EQ(t.game.bracket.totalpop, "0");
}

// Fewer than eight wrestlers fit to pick: no tournament, and the night goes on.
TEST_F(TournamentSetup, TooFewFitWrestlersRefuseTheTournamentBeforeAnyPick) {
    // Row 8 is made injured, and a second, injured row named Ace is added. Row 1 is then set fit,
    // yet the name still does not count, so fewer than eight fit names remain.
    game.roster.table[8].injury = "2";
    addWrestler(game, {.names = "Ace",
                       .pop = "50",
                       .ent = "50",
                       .injury = "1",
                       .morale = "80"});  // a fit row of a name with an injured row counts not
    game.roster.table[1].injury = "0";
    openFormatChoice();
    dialogs.expectMessage(
        "A tournament needs 8 wrestlers who are not injured. Choose Standard to book tonight's matches.");
    chooseTournament();
    auto& booking = game.booking;
    // A refusal leaves the night as it was: code "n", Standard shown, the tournament button
    // enabled and no title choice.
    EXPECT_EQ(game.main.booking, "n");
    EXPECT_TRUE(booking.chooseStandard.visible);
    EXPECT_TRUE(booking.chooseTournament.enabled);
    EXPECT_FALSE(booking.tournamentTitleCombo.visible);
    EXPECT_FALSE(game.show.viewTournamentHighlights.visible);
    EXPECT_EQ(game.desktop.top(), &booking);
    // Standard still books the night after the refusal.
    ASSERT_TRUE(run([&] { booking.chooseStandard.click(); }));
    EXPECT_TRUE(booking.matchtype.visible);

    // The June PPV is booked as a standard show instead.
    SetupGame t;
    t.date("Sunday", "21", "June", "1998");
    // A single injured row refuses the King Of The Ring, so the fixture's roster has no spare fit
    // wrestler.
    t.game.roster.table[3].injury = "1";
    t.game.booking.showMatchDefinition();
    t.game.main.show();
    t.dialogs.expectMessage("The King Of The Ring needs 8 wrestlers who are not injured. Tonight's Pay Per View "
                            "will be a standard show.");
    // The night falls back to a standard show: the booking screen on top with the match type
    // shown, code "n", the roster's back button shown and no booking into a tournament.
    ASSERT_TRUE(t.run([&] { shell::shownights(t.game); }));
    EXPECT_EQ(t.game.desktop.top(), &t.game.booking);
    EXPECT_FALSE(t.game.main.visible());
    EXPECT_TRUE(t.game.booking.matchtype.visible);
    EXPECT_EQ(t.game.main.booking, "n");
    EXPECT_TRUE(t.game.roster.back.visible);
    EXPECT_FALSE(t.game.profile.bookInMatch.visible);
}

// The King Of The Ring puts no belt at stake, whatever an earlier tournament named.
TEST_F(TournamentSetup, TheKingOfTheRingAwardsNoBeltAnEarlierTournamentNamed) {
    // These are leftovers of an earlier Second Title tournament, plus a holder of belt 2 that must
    // survive the night.
    game.booking.tournamentTitleCombo.text = "Second Title";
    game.bracket.heading.caption = "Second Title Tournament";
    game.champions.holder(2).caption = "Holder";
    date("Sunday", "20", "June", "1998");
    game.main.show();
    dialogs.expectMessage(
        "Choose the 8 wrestlers to be involved in the King Of The Ring tournament, in the order that they will "
        "fill the brackets.");
    // Starting the King Of The Ring resets the title text to "None" and sets its own heading.
    ASSERT_TRUE(run([&] { events::kingofthering(game); }));
    EXPECT_EQ(game.booking.tournamentTitleCombo.text, "None");
    EXPECT_EQ(game.bracket.heading.caption, "King Of The Ring Tournament");

    for (int k = 1; k <= 8; ++k) {
        clickRow(k);
        if (k == 8) {
            dialogs.expectMessage("All 8 participants in the tournament have now been chosen.");
            // The eighth pick runs the night at once, so its eight rolls are queued before that
            // click.
            for (int coin = 0; coin < 8; ++coin) dice.then(2, 1);
        }
        ASSERT_TRUE(run([&] { game.profile.bookInMatch.click(); }));
    }
    // Ace wins with these rolls, and the holder of belt 2 is unchanged because no belt was at
    // stake; the venue screen follows.
    EXPECT_EQ(game.bracket.winner, "Ace");
    EXPECT_EQ(game.champions.holder(2).caption, "Holder");
    EXPECT_EQ(game.desktop.top(), &game.venue);
}

// A refused second pick of the same man leaves his profile up, not an empty desktop.
TEST_F(TournamentSetup, ARefusedDuplicatePickKeepsTheProfileShown) {
    openFormatChoice();
    chooseTournament();
    chooseTitle("No Title");
    clickRow(1);
    ASSERT_TRUE(run([&] { game.profile.bookInMatch.click(); }));
    // The first pick of row 1 is accepted and returns to the roster.
    EXPECT_EQ(game.desktop.top(), &game.roster);
    clickRow(1);
    dialogs.expectMessage("This wrestler is already a part of the tournament.");
    ASSERT_TRUE(run([&] { game.profile.bookInMatch.click(); }));
    // The refused second pick of the same row adds nothing to the count.
    EXPECT_EQ(game.bracket.numchosen, "1");
    EXPECT_TRUE(game.profile.visible());
    EXPECT_EQ(game.desktop.top(), &game.profile);
    ASSERT_TRUE(run([&] { game.profile.back.click(); }));
    EXPECT_EQ(game.desktop.top(), &game.roster);
}

}  // namespace

namespace {

// The eighth pick runs the night and fills the hall by the draw's percentage,
// floored exactly: 29% of 100 seats is 29.
TEST_F(TournamentSetup, TheEighthPickFillsTheHallByTheDrawsPercentage) {
    // Rows 1 to 7 draw 36 and row 8 draws 38, so the eight picks add 290 to the No Title start of
    // 5.
    for (int i = 1; i <= 8; ++i) game.roster.table[i].pop = i == 8 ? "38" : "36";
    // A hall of 100 seats makes the attendance equal the percentage.
    game.tv.show1att = "100";
    openFormatChoice();
    chooseTournament();
    chooseTitle("No Title");
    for (int k = 1; k <= 8; ++k) {
        clickRow(k);
        if (k == 8) {
            dialogs.expectMessage("All 8 participants in the tournament have now been chosen.");
            // These rolls differ from the King Of The Ring test's, and one more roll follows for
            // the rival.
            for (int coin = 0; coin < 8; ++coin) dice.then(2, 2);
            dice.then(1, 1);  // the rival's rating
        }
        ASSERT_TRUE(run([&] { game.profile.bookInMatch.click(); }));
    }
    EXPECT_EQ(game.bracket.percentagepop, "29");  // 5 + 7 x 36 + 38 = 295 of 1000
    EXPECT_EQ(game.show.attendence.caption, "29");
    EXPECT_EQ(game.desktop.top(), &game.venue);
    EXPECT_FALSE(game.profile.visible());
}

}  // namespace
