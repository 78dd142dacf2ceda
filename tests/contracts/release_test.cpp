// "Give Release": its cost by the weeks left on the contract, the player's
// answer, and where the released wrestler goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking/profile_buttons.h"
#include "contracts/negotiation_screen.h"
#include "game/game.h"
#include "shell/calendar.h"
#include "shell/exit.h"
#include "shell/main_screen.h"
#include "shell/settings.h"
#include "support/rivals_game.h"

namespace {

namespace settings = shell::settings;
using Lines = std::vector<std::string>;

// Every test starts on Monday 26 March 2001 with a balance of 100000 and the contract options open
// for "Own Man". His $1000 wage is the unit of every release cost below.
struct Release : ::testing::Test, testing_support::RivalsGame {
    Release() : RivalsGame({"RIV", "Rival Wrestling"}, {"THR", "Third Wrestling"}) {
        game.roster.table.append(std::vector<std::string>{"Stays", "99"});
        own("50", "50", "April 2001");
        today("Monday", "26", "March", "2001");
        game.main.balance.caption = "100000";
        game.profile.wrestlername.caption = "Own Man";
        booking::opencontract(game);  // the profile's "Contract": the own-wrestler options
    }
    contracts::NegotiationScreen& n() { return game.negotiation; }
    // The wrestler being released sits at index 2. After a release the roster shrinks to two rows,
    // with "Stays" at index 1.
    roster::Wrestler& ownMan() { return game.roster.table[2]; }
    // Row 2 is reused when it exists, so repeated calls within one test rewrite the same wrestler
    // rather than adding rows. The expiry month goes into the row's style field, and the profile's
    // popularity caption is kept equal to the row's.
    void own(const std::string& pop, const std::string& morale, const std::string& expiry) {
        auto& t = game.roster.table;
        if (t.count() < 3) t.append(std::vector<std::string>{"Own Man"});
        ownMan().pop = pop;
        ownMan().morale = morale;
        ownMan().style = expiry;
        ownMan().wages = "1000";
        game.profile.pop.caption = pop;
    }
    void today(const char* day, const char* number, const char* month, const char* year) {
        game.main.day = day;
        game.main.number = number;
        game.main.month = month;
        game.main.year = year;
    }
    // The run must report true, which it does while the game goes on; answering Yes to quit makes
    // it report false.
    void click() { ASSERT_TRUE(run([&] { n().giveRelease.click(); })); }
};

TEST_F(Release, CostIsOneWeeksWageForEveryWholeWeekLeftAndAtLeastOne) {
    struct Case {
        const char* day;
        const char* number;
        const char* month;
        const char* year;
        std::string expiry;
        std::string cost;
    } cases[] = {
        {"Monday", "26", "March", "2001", "April 2001", "1000"},   // 6 days ahead
        {"Monday", "25", "March", "2001", "April 2001", "1000"},   // 7
        {"Monday", "19", "March", "2001", "April 2001", "1000"},   // 13
        {"Monday", "18", "March", "2001", "April 2001", "2000"},   // 14
        {"Friday", "11", "March", "2001", "April 2001", "3000"},   // 21
        {"Monday", "5", "March", "2001", "March 2001", "1000"},    // this month
        {"Monday", "16", "February", "2001", "March 2001", "1000"},  // 13 days: February 2001 has 28
        {"Monday", "16", "February", "2000", "March 2000", "2000"},  // 14 days: February 2000 has 29
        {"Monday", "5", "March", "2001", "January 2001", "1000"},  // already past
        {"Monday", "5", "March", "2001", "", "1000"},
        {"Monday", "5", "March", "2001", "Marchh 2002", "1000"},
        {"Monday", "5", "March", "2001", "March  2002", "1000"},
    };
    // Traced against the table: from 26 March, April 2001 begins 6 days ahead, which is no whole
    // week, so the one-week minimum of $1000 applies. From 18 March it is 14 days, two weeks,
    // $2000; from Friday 11 March it is 21 days, $3000. An expiry that is already past, empty,
    // misspelled or written with two blanks falls back to the same minimum.
    for (const auto& c : cases) {
        today(c.day, c.number, c.month, c.year);
        own("50", "40", c.expiry);
        const state::Calendar before = game.main.calendar();
        // Morale 40 is the lowest that still gets the priced question. Answering No each time
        // leaves the row in place for the next case.
        dialogs.expectQuestion(false, "To release Own Man will cost $" + c.cost + ". Go ahead with release?");
        click();
        EXPECT_EQ(dialogs.remaining(), 0u) << c.number << " " << c.month << " to " << c.expiry;
        // The question alone must not move the date.
        EXPECT_EQ(game.main.calendar(), before);
    }
    // Answered No: nothing changes and the own-wrestler options stay.
    EXPECT_EQ(game.main.balance.caption, "100000");
    EXPECT_EQ(game.roster.table.count(), 3);
    EXPECT_TRUE(game.news.newslist.empty());
    EXPECT_TRUE(n().visible());
    EXPECT_EQ(dice.remaining(), 0u);
}

// At morale 39 the question carries no price and the balance stays at 100000. The queued draw of 2
// out of 4 sends him to no named promotion.
TEST_F(Release, BelowFortyMoraleHeGoesForNothing) {
    own("50", "39", "June 2001");
    dialogs.expectQuestion(true, "Release Own Man?").expectMessage("Own Man has now been released.");
    dice.then(4, 2);
    click();
    EXPECT_EQ(game.main.balance.caption, "100000");
    EXPECT_EQ(game.news.newslist, Lines{"Own Man has signed a deal to work for another Promotion."});

    // Forty and over pays what was asked; the balance may go below 0.
    game.roster.table.append(std::vector<std::string>{"Own Man"});
    own("50", "40", "June 2001");  // 9 weeks and 6 days ahead
    game.main.balance.caption = "5000";
    // Nine whole weeks at $1000 make the $9000 asked. Taken from 5000, this leaves -4000, and
    // nothing refuses the release.
    dialogs.expectQuestion(true, "To release Own Man will cost $9000. Go ahead with release?")
        .expectMessage("Own Man has now been released.");
    // The destination draw still follows a paid release, so one is queued for it to use.
    dice.then(4, 1);
    click();
    EXPECT_EQ(game.main.balance.caption, "-4000");
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// Where he goes, by his draw value, and what his going costs in audience and rival rating.
struct DestinationCase {
    // profile is written into the world's info and pop is his popularity. n and draw are the range
    // and result of the single queued draw. set names the world roster expected to gain him, range
    // is the expected rival highest and lowest rating, and audience holds the six expected
    // audience figures.
    std::string profile, pop;
    int n, draw;  // n 0: no draw
    std::string news, set;
    Lines range, audience;
};

class ReleaseTo : public Release, public ::testing::WithParamInterface<DestinationCase> {};

// Morale 10 is under forty, so every case gets the plain question and pays nothing.
TEST_P(ReleaseTo, HeJoinsThePromotionHisDrawValueFinds) {
    const auto& c = GetParam();
    settings::write(game.world.info, settings::profile, c.profile);
    own(c.pop, "10", "April 2001");
    dialogs.expectQuestion(true).expectMessage();
    // dice.remaining() below then proves the rule drew exactly as often as the case queued.
    if (c.n) dice.then(c.n, c.draw);
    click();
    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_EQ(game.news.newslist, Lines{c.news});
    auto& w = game.world;
    // Each world roster starts with one row, so only the one he joins ends with two. His row there
    // is index 1, with prob equal to the morale 10 he had and alterego "no".
    for (auto [name, roster] : {std::pair{"wcw", &w.wcw}, {"wwf", &w.wwf}, {"ecw", &w.ecw}, {"other", &w.other}}) {
        EXPECT_EQ(roster->count(), c.set == name ? 2 : 1) << name;
        if (c.set != name) continue;
        EXPECT_EQ((*roster)[1].names, "Own Man");
        EXPECT_EQ((*roster)[1].prob, "10");
        EXPECT_EQ((*roster)[1].alterego, "no");
    }
    // The no-draw cases end 120 above the drawn cases' 600/300 with pop 96 under profile 1, and 30
    // above with pop 90 under profile 2.
    EXPECT_EQ((Lines{game.tv.opphighestrating, game.tv.opplowestrating}), c.range);
    EXPECT_EQ(audience(), c.audience);
    ASSERT_EQ(game.roster.table.count(), 2);
    EXPECT_EQ(game.roster.table[1].names, "Stays");
    EXPECT_EQ(game.main.leaverList, Lines{"Own Man"});
    EXPECT_TRUE(game.main.visible());
    EXPECT_FALSE(n().visible());
}

// Six audience figures of 1000, expected in the three drawn cases, whose rival range also ends at
// 600/300.
const Lines kFull(6, "1000");

// Profile 1 files its rival under "wcw" and profile 2 under "wwf", yet both news lines name Rival
// Wrestling. Pop 96 and 90 go to the rival without a draw; pop 85 draws from 5, and pop 59 draws
// from 4, where 1 means Third Wrestling and 4 means another promotion.
INSTANTIATE_TEST_SUITE_P(
    Table, ReleaseTo,
    ::testing::Values(
        DestinationCase{"1", "96", 0, 0, "Own Man has signed a deal to work for Rival Wrestling.", "wcw", {"720", "420"},
                        {"910", "300", "950", "600", "980", "200"}},
        DestinationCase{"2", "90", 0, 0, "Own Man has signed a deal to work for Rival Wrestling.", "wwf", {"630", "330"},
                        {"975", "850", "990", "920", "995", "800"}},
        DestinationCase{"1", "85", 5, 4, "Own Man has signed a deal to work for Rival Wrestling.", "wcw", {"600", "300"},
                        kFull},
        DestinationCase{"1", "59", 4, 1, "Own Man has signed a deal to work for Third Wrestling.", "ecw", {"600", "300"},
                        kFull},
        DestinationCase{"1", "59", 4, 4, "Own Man has signed a deal to work for another Promotion.", "other",
                        {"600", "300"}, kFull}));

// The wrestler is looked up by the negotiation screen's name. With no matching row, the click
// returns before any question and removes nothing.
TEST_F(Release, NoRosterRowOfThatNameAsksNothing) {
    n().wrestlername.caption = "Nobody Here";
    click();
    EXPECT_EQ(dialogs.shown().size(), 0u);
    EXPECT_EQ(game.roster.table.count(), 3);
}

// Answering No (false) lets the run go on with the negotiation screen still on top. Answering Yes
// ends the run, so run returns false.
TEST_F(Release, ClosingTheWindowDuringTalksAsksAndNoKeepsTheTalks) {
    // Whatever screen is up, the window's close asks as "Exit" does.
    dialogs.expectQuestion(false, "Are you sure you want to quit Brawlhaven?");
    EXPECT_TRUE(run([&] { shell::closewindow(game); }));
    EXPECT_EQ(game.desktop.top(), &n());
    dialogs.expectQuestion(true, "Are you sure you want to quit Brawlhaven?");
    EXPECT_FALSE(run([&] { shell::closewindow(game); }));
}

}  // namespace
