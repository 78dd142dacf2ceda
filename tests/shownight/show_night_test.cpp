/*
 * Drives the show-night flow through the NightGame fixture. Each test books a match with define
 * and slot, queues dice draws with then, and clicks the line-up OK inside run. It then reads the
 * night, world, booking and results state that the confirmation left. The table tests price a
 * match's type, title and stipulation and advance the match counter and card heading by weekday.
 * The fixture tests play whole Monday and pay-per-view nights to the venue or rumble hand-over,
 * and call endofshow and endofmatch directly. Draws must be queued in the order the code makes
 * them.
 */
#include <gtest/gtest.h>

#include "night_fixture.h"
#include "shownight/end_of_show.h"
#include "shownight/lineup_confirmation.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

using night_test::NightGame;

// Each row runs in a fresh NightGame, so the expected totals, risk and belt counts are what that
// one confirmation adds to the fixture's starting state.
TEST(ConfirmTest, PricesTypeTitleAndStipulationEachOnItsOwn) {
    struct Case {
        const char* type;
        const char* title;
        const char* flag;
        const char* stipulation;
        const char* totalpop;
        const char* totalent;
        const char* risk;  // the risk left by the previous match is "7"
        std::array<const char*, 3> counts;  // belts 1, 2, 6
        // The named title lands in the card list whenever it is not None, even when the flag is no
        // or, as with the Third Title, nothing is priced for it.
        std::vector<std::string> cardList;
    };
    // A stipulation without a price of its own, such as None or Special Guest Referee, puts the
    // risk at 100, while Cage and Ladder set 60 and 40. The last row's stipulation keeps a
    // trailing space. With it the confirmation adds nothing, leaves the risk at the previous 7 and
    // is given no match draws.
    const Case cases[] = {
        {"6 Man Tag", "World Title", "yes", "Cage Match", "80", "30", "60", {"1", "0", "0"}, {"World Title"}},
        {"Singles", "Second Title", "yes", "None", "20", "0", "100", {"0", "1", "0"}, {"Second Title"}},
        {"Tag Team", "Tag Titles", "yes", "Ladder Match", "55", "50", "40", {"0", "0", "1"}, {"Tag Titles"}},
        {"Singles", "World Title", "no", "None", "0", "0", "100", {"0", "0", "0"}, {"World Title"}},
        {"Singles", "Third Title", "yes", "None", "0", "0", "100", {"0", "0", "0"}, {"Third Title"}},
        {"Singles", "None", "yes", "Special Guest Referee", "15", "15", "100", {"0", "0", "0"}, {}},
        {"Singles", "None", "no", "Strap Match ", "0", "0", "7", {"0", "0", "0"}, {}},
    };
    for (const Case& c : cases) {
        NightGame g;
        g.spares();
        g.define(c.type, "0", c.stipulation, c.title, c.flag);
        // Seeded before confirming so that a row which leaves the risk alone reads 7 afterwards.
        g.game.night.injuryrisk = "7";
        // Two names in the current match; confirming must empty this list, which the last check of
        // each row reads.
        g.game.profile.thismatch = {"A", "B"};
        // The referee stipulation makes two 1..100 draws before the match itself, each answered
        // here with 2.
        if (std::string(c.stipulation) == "Special Guest Referee") g.dice.then(100, 2).then(100, 2);
        // The match itself: a six-man's winner and two members; a singles
        // match's winner and early advantage.
        if (std::string(c.type) == "6 Man Tag") g.dice.then(2, 1).then(3, 1).then(3, 1);
        // Tag Team rows queue no draws at all, and the trailing-space strap row is kept out of the
        // singles draws.
        if (std::string(c.type) == "Singles" && std::string(c.stipulation) != "Strap Match ")
            g.dice.then(2, 1).then(2, 1);
        // Everything checked below is what this single confirmation left behind.
        g.run([&] { g.game.lineup.ok.click(); });
        // A row whose confirmation makes fewer draws than were queued fails here, labelled with
        // its type and stipulation.
        EXPECT_EQ(g.dice.remaining(), 0u) << c.type << " " << c.stipulation;
        auto& n = g.game.night;
        EXPECT_EQ(n.totalpop, c.totalpop) << c.type << " " << c.title << " " << c.stipulation;
        EXPECT_EQ(n.totalent, c.totalent) << c.stipulation;
        EXPECT_EQ(n.injuryrisk, c.risk) << c.stipulation;
        const auto& w = g.game.world;
        // A belt counts up by one only when its title is on the line and flagged yes. An unflagged
        // World Title, or the Third Title, leaves all three counts at 0.
        EXPECT_EQ((std::array<std::string, 3>{w.belt1count, w.belt2count, w.belt6count}),
                  (std::array<std::string, 3>{c.counts[0], c.counts[1], c.counts[2]}));
        EXPECT_EQ(n.cardList, c.cardList);
        EXPECT_TRUE(g.game.profile.thismatch.empty());
    }
}

// Confirms one singles match after another on a single day. After each, the next match number is
// one past the count confirmed, and the heading follows that day's sequence. A Sunday runs six
// headings, with Lower and Mid Card each used twice, against four on a Monday.
TEST(ConfirmTest, TheMatchNumberAndHeadingAdvanceByTheDay) {
    struct Case {
        const char* day;
        std::vector<std::string> levels;  // after each confirmation
    };
    const Case cases[] = {
        {"Monday", {"Lower Card", "Mid Card", "Semi Final", "Main Event"}},
        {"Sunday", {"Lower Card", "Lower Card", "Mid Card", "Mid Card", "Semi Final", "Main Event"}},
    };
    for (const Case& c : cases) {
        NightGame g;
        g.spares();
        // Only the weekday differs between the rows; the rest of the date is shared.
        g.date(c.day, "20", "September", "1998");
        for (size_t i = 0; i < c.levels.size(); ++i) {
            g.define("Singles", "0");
            g.dice.then(2, 1).then(2, 1);  // the match's winner and early advantage
            g.run([&] { g.game.lineup.ok.click(); });
            // i + 2: after the first confirmation the next match to book is the second.
            EXPECT_EQ(g.game.booking.matchnum.caption, std::to_string(i + 2));
            EXPECT_EQ(g.game.booking.matchlevel.caption, c.levels[i]) << c.day << " " << i;
            EXPECT_TRUE(g.game.booking.visible());
            // Line-up row 6 is shown only on a Sunday, whose card is longer than a Monday's.
            EXPECT_EQ(g.game.lineup.row(6).match.visible, std::string(c.day) == "Sunday");
        }
    }
}

// Fixture for whole nights: fourteen single-letter wrestlers at 60 pop and 50 ent, plus Idle Star
// at 95 pop, who no test here books.
struct ShowNightTest : ::testing::Test, NightGame {
    ShowNightTest() {
        for (const char* n : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N"})
            addWrestler(game, {.names = n, .pop = "60", .ent = "50", .injury = "0", .morale = "80"});
        addWrestler(game, {.names = "Idle Star", .pop = "95", .ent = "50", .injury = "0", .morale = "80"});
    }

    // Books match n as a singles bout of two roster names and confirms it.
    // Draws after the match's two injury draws are those of the end of the show.
    void book(int n, const char* first, const char* second, std::vector<std::pair<int, int>> after = {}) {
        // Both slots carry 60 and 60, and in the Monday test totalpop rises by 60 for each
        // confirmed match.
        define("Singles", "2");
        slot(1, first, "60", "60");
        slot(2, second, "60", "60");
        // The pair is added to the card list here; the end of the show is expected to empty it
        // again.
        game.night.cardList.insert(game.night.cardList.end(), {first, second});
        auto& row = game.lineup.row(n);
        // The results screen is later read back with this Singles Match caption.
        row.matchtype.caption = "Singles Match";
        row.match.caption = std::string(first) + " vs " + second;
        // Queue order: the two injury draws, the winner and early advantage, then any end-of-show
        // draws passed in after.
        dice.then(100, 50).then(100, 50);
        dice.then(2, 1).then(2, 1);  // the match's winner and early advantage
        for (auto [die, value] : after) dice.then(die, value);
        // An ASSERT inside a helper returns only from book. A failed confirmation stops this
        // booking, but the calling test carries on.
        ASSERT_TRUE(run([&] { game.lineup.ok.click(); }));
    }
};

// Results row 6 is seeded so that the test can see a Monday's five matches leave it untouched.
TEST_F(ShowNightTest, AMondayShowRunsEveryMatchThenTheChainAndHandsOverToTheVenue) {
    game.results.row(6).matchtype.caption = "older";
    const char* pairs[][2] = {{"A", "B"}, {"C", "D"}, {"E", "F"}, {"G", "H"}};
    // After each of the first four matches the booking screen returns with the line-up hidden. The
    // first wrestler slot is cleared, and totalpop has grown by 60.
    for (int n = 1; n <= 4; ++n) {
        book(n, pairs[n - 1][0], pairs[n - 1][1]);
        EXPECT_TRUE(game.booking.visible());
        EXPECT_FALSE(game.lineup.visible());
        EXPECT_TRUE(game.night.wrestler1.empty());
        EXPECT_EQ(game.night.totalpop, std::to_string(60 * n));
    }
    // Queued ahead of book's own draws, so the story draw is the first one the fifth confirmation
    // makes.
    dice.then(2, 1);  // the main event's story: no title on the line
    book(5, "I", "J", {{301, 1}, {2, 2}});  // the rival's rating; the idle star keeps his morale

    // The fifth confirmation on a Monday ends the card, and the venue screen comes up.
    EXPECT_EQ(game.desktop.top(), &game.venue);
    EXPECT_FALSE(game.lineup.visible());
    EXPECT_EQ(dice.remaining(), 0u);
    // 5 x 60, and a main event of 120 takes 75 off.
    EXPECT_EQ(game.night.rating1, "2.72");
    EXPECT_EQ(game.show.attendence.caption, "3068");  // 225 / 660 x 100 x 90
    EXPECT_EQ(game.results.row(5).matchtype.caption, "Singles Match");
    EXPECT_EQ(game.results.row(6).matchtype.caption, "older");
    // The night is reset for the next show: match 1 under Opening Match, totalpop 0, and the
    // line-up caption and card list cleared.
    EXPECT_EQ(game.booking.matchnum.caption, "1");
    EXPECT_EQ(game.booking.matchlevel.caption, "Opening Match");
    EXPECT_EQ(game.night.totalpop, "0");
    EXPECT_TRUE(game.lineup.row(5).match.caption.empty());
    EXPECT_TRUE(game.night.cardList.empty());
    EXPECT_EQ(game.lineup.numberofmondays, "1");
    // The news holds four lines: the rating against the rival's 3, the fans' verdict, and the best
    // and worst match, both the first match booked here.
    EXPECT_EQ(news(), (std::vector<std::string>{
                          "This week's Monday night ratings: Monday Mayhem drew a 2.72 compared to Rival Rumble's 3",
                          "The fans thought this week's Monday Mayhem was poor.",
                          "Critics are saying the match of the night at the last show was A vs B.",
                          "Critics are saying the worst match at the last show was A vs B."}));
}

// A Sunday pay-per-view of seven matches with promotion and 400 extra pop set. The hype enters the
// buy rate once, and the promotion fields are then spent.
TEST_F(ShowNightTest, APayPerViewAddsItsHypeOnceAndTheRumbleTakesTheNightOver) {
    date("Sunday", "24", "January", "1999");
    game.show.ppvCaption.caption = "Royal Rumble 1999";
    game.booking.ppvCaption.caption = "Royal Rumble 1999";
    game.main.ppvpromotion = "y";
    game.ppv.levelofpromotion = "5";
    game.ppv.extrapop = "400";
    // An injured wrestler on the roster is expected to be left out of the rumble's fifteen
    // available names.
    roster::Wrestler hurt;
    hurt.names = "Hurt";
    hurt.injury = "2";
    game.roster.table.append(hurt);
    const char* pairs[][2] = {{"A", "B"}, {"C", "D"}, {"E", "F"}, {"G", "H"}, {"I", "J"}, {"K", "L"}};
    for (int n = 1; n <= 6; ++n) book(n, pairs[n - 1][0], pairs[n - 1][1]);
    // Only one end-of-show draw is scripted for this Sunday, against two for the Monday.
    book(7, "M", "N", {{2, 2}});
    // 7 x 60 - 75 for the main event + 400 hype = 745: 78% of 950.
    EXPECT_EQ(game.world.lastppvbuyrate, "1.17");
    // The promotion flag goes to n and the level and extra pop to 0, so a later show does not
    // count the hype again.
    EXPECT_EQ(game.main.ppvpromotion, "n");
    EXPECT_EQ(game.ppv.levelofpromotion, "0");
    EXPECT_EQ(game.ppv.extrapop, "0");
    EXPECT_EQ(game.results.row(7).matchtype.caption, "Singles Match");
    // With a rumble caption of the date's year, the night goes to the rumble setup rather than the
    // venue.
    EXPECT_FALSE(game.venue.visible());
    auto& r = game.rumble;
    EXPECT_TRUE(r.visible());
    EXPECT_EQ(r.heading.caption, "Royal Rumble Setup");
    EXPECT_EQ(r.availableList.items.size(), 15u);
    EXPECT_EQ(r.availableList.items.front(), "A");
    EXPECT_EQ(r.availableList.items.back(), "Idle Star");
    // The setup opens with OK hidden and the chosen count shown.
    EXPECT_FALSE(r.ok.visible);
    EXPECT_TRUE(r.chosenCount.visible);
}

// Same card as the pay-per-view, but without promotion, and the caption's year differs from the
// date's, so the venue screen follows.
TEST_F(ShowNightTest, ARumbleCaptionOfAnotherYearGoesToTheVenue) {
    date("Sunday", "24", "January", "1999");
    game.show.ppvCaption.caption = "Royal Rumble 1998";
    const char* pairs[][2] = {{"A", "B"}, {"C", "D"}, {"E", "F"}, {"G", "H"}, {"I", "J"}, {"K", "L"}};
    for (int n = 1; n <= 6; ++n) book(n, pairs[n - 1][0], pairs[n - 1][1]);
    book(7, "M", "N", {{2, 2}});
    EXPECT_TRUE(game.venue.visible());
    EXPECT_FALSE(game.rumble.visible());
}

// Calls endofshow directly. A best of 0 posts nothing and 62.5 posts the best line. A worst of 100
// posts nothing, while -5 or 40 posts the worst line.
TEST(ShowNightCases, TheEndOfShowPostsOnlyTheSentencesTonightWrote) {
    struct Case {
        const char* best;
        const char* worst;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {"0", "100", {}},
        {"62.5", "100", {"best"}},
        {"0", "-5", {"worst"}},
        {"62.5", "40", {"best", "worst"}},
    };
    for (const Case& c : cases) {
        NightGame g;
        g.game.lineup.bestmatch = "best";
        g.game.lineup.worstmatch = "worst";
        g.game.lineup.bestmatchent = c.best;
        g.game.lineup.worstmatchent = c.worst;
        g.game.lineup.worldchamp = "New Champ";
        shownight::endofshow(g.game);
        EXPECT_EQ(g.news(), c.posted);
        // In every row the world champion's name is copied to the belt 1 caption, and the
        // tournament title combo is reset to None.
        EXPECT_EQ(g.game.champions.belt1Champion.caption, "New Champ");
        EXPECT_EQ(g.game.booking.tournamentTitleCombo.text, "None");
    }
}

// Sets slot 2, the injury list, the risk and the stipulation, then ends the match.
TEST_F(ShowNightTest, TheEndOfMatchLeavesWhatTheNextPicksOrTheEngineRewrite) {
    auto s = game.night.slot(2);
    s.wrestler = "A";
    s.weapon = "a chair";
    s.inafeud = "yes";
    s.factionmembers = {"X"};
    game.night.injuries = {"A"};
    game.night.injuryrisk = "60";
    game.booking.stipulation.text = "Cage Match";
    shownight::endofmatch(game);
    // Only the slot's wrestler and faction members and the booking stipulation are cleared; the
    // weapon, feud flag, injuries and risk keep their values.
    EXPECT_EQ(s.wrestler, "");
    EXPECT_TRUE(s.factionmembers.empty());
    EXPECT_EQ(s.weapon, "a chair");
    EXPECT_EQ(s.inafeud, "yes");
    EXPECT_EQ(game.night.injuries, std::vector<std::string>{"A"});
    EXPECT_EQ(game.night.injuryrisk, "60");
    EXPECT_EQ(game.booking.stipulation.text, "");
}

}  // namespace
