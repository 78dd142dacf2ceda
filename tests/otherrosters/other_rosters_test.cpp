// The other promotions' rosters: openings, paging both ways, the outside
// profile and the approach that opens the bidding for a permission fee.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/game.h"
#include "otherrosters/other_rosters_screen.h"
#include "otherrosters/outside_profile_screen.h"
#include "otherrosters/pages.h"
#include "shell/settings.h"
#include "support/rivals_game.h"

namespace {

namespace settings = shell::settings;
using testing_support::RivalsGame;

// The first federation is given an abbreviation, a full name and a third entry that its question
// uses; the second has no third entry and its question names it by abbreviation.
struct OtherRosters : ::testing::Test, RivalsGame {
    OtherRosters() : RivalsGame({"RIV", "Rival Wrestling", "the Rivals"}, {"THR", "Third Wrestling"}) {
        // Every roster holds only its placeholder, so a test fills just the rosters it opens.
        for (auto* r : rosters()) fill(*r, "", 0);
        game.main.show();
    }

    // A source roster of its placeholder row and n wrestlers "<prefix>1" ...
    static void fill(shell::SourceRoster& r, const std::string& prefix, int n) {
        // Row 0 is a placeholder the screens never show or read values from, so wrestler i sits at
        // index i with pop i; fill(r, "C", 12) makes 13 records.
        r.clear();
        r.append(std::vector<std::string>{"Placeholder", "1", "1", "1", "1"});
        for (int i = 1; i <= n; ++i) add(r, prefix + std::to_string(i), std::to_string(i));
    }
    static void add(shell::SourceRoster& r, const std::string& name, const std::string& pop) {
        // All added wrestlers share these figures, so only name and pop tell them apart; value is
        // the fee asked in the questions, wages the weekly wage, role "2" shows as Mid Card Worker
        // and prob 5 is the default odds.
        shell::SourceWrestler w;
        w.names = name;
        w.pop = pop;
        w.ent = "50";
        w.wages = "2000";
        w.value = "150000";
        w.desc = name + " wrestles.";
        w.role = "2";
        w.prob = "5";
        w.alterego = "no";
        w.heelface = "Heel";
        w.tagteam = "no";
        r.append(w);
    }

    otherrosters::OtherRostersScreen& screen() { return game.otherRosters; }
    std::string names() {
        std::string all;
        // Joins all rows with a trailing comma, blanks included, so a whole page is compared at
        // once.
        for (int k = 1; k <= otherrosters::kRows; ++k) all += screen().row(k).name.caption + ",";
        return all;
    }
    // Names shown on a page of wrestlers "<prefix>from" to "<prefix>to", then blanks.
    static std::string page(const std::string& prefix, int from, int to) {
        std::string all;
        // page("O", 11, 15) gives O11 to O15 and then five empty fields.
        for (int k = 0; k < otherrosters::kRows; ++k)
            all += (from + k <= to ? prefix + std::to_string(from + k) : "") + ",";
        return all;
    }
    void click(ui::Control& c) { ASSERT_TRUE(run([&] { c.click(); })); }
};

TEST_F(OtherRosters, EachButtonOpensItsRosterOnPageOneUnderEitherProfile) {
    fill(game.world.wcw, "C", 12);
    fill(game.world.wwf, "F", 12);
    fill(game.world.ecw, "E", 3);
    fill(game.world.other, "O", 7);
    struct Case {
        const char* profile;
        ui::Label shell::MainScreen::*button;
        const char* heading;
        std::string rows;
    } cases[] = {
        {"1", &shell::MainScreen::openRivalRoster, "Roster of Rival Wrestling", page("C", 1, 10)},
        {"2", &shell::MainScreen::openRivalRoster, "Roster of Rival Wrestling", page("F", 1, 10)},
        {"2", &shell::MainScreen::openThirdRoster, "Roster of Third Wrestling", page("E", 1, 3)},
        {"1", &shell::MainScreen::openMoreRosters, "Rosters of Other Promotions/Unemployed Wrestlers", page("O", 1, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        // The profile decides which list the rival button opens: "1" the wcw roster, "2" the wwf
        // roster.
        game.world.info[settings::profile] = c.profile;
        click(screen().nextPage);  // a page left behind never carries over
        game.main.show();
        // A member pointer lets one loop press each main-screen button.
        click(game.main.*c.button);
        EXPECT_EQ(screen().rosterHeading.caption, c.heading);
        EXPECT_EQ(screen().pagenumber.caption, "Page 1");
        EXPECT_EQ(screen().topnum, "1");
        EXPECT_EQ(names(), c.rows);
        EXPECT_TRUE(screen().visible());
        EXPECT_FALSE(game.main.visible());
    }
    EXPECT_EQ(screen().row(1).value.caption, "150000");  // as stored, no "$" or separators
    // Row 8 of a seven-wrestler page is blank.
    EXPECT_EQ(screen().row(8).pop.caption, "");
    EXPECT_THROW(screen().row(11), std::out_of_range);
}

TEST_F(OtherRosters, NextAndPreviousWrapWithoutAnEmptyPage) {
    struct Case {
        int wrestlers;
        // Past the last page Next wraps to 1, and a count that is a multiple of ten gets no empty
        // page, for example 20 wrestlers give tops 11 then 1.
        std::vector<int> nextTops;  // topnum after each "Next >>>" from page 1
        // Prev from page 1 wraps to the last page's top.
        int lastTop;                // topnum after one "<<< Prev" from page 1
    } cases[] = {
        {0, {1, 1}, 1},       {7, {1}, 1},          {10, {1}, 1},          {11, {11, 1}, 11},
        {20, {11, 1}, 11},    {21, {11, 21, 1}, 21}, {25, {11, 21, 1}, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrestlers);
        fill(game.world.other, "O", c.wrestlers);
        click(game.main.openMoreRosters);
        for (int top : c.nextTops) {
            click(screen().nextPage);
            EXPECT_EQ(screen().topnum, std::to_string(top));
            // The page number follows from topnum: (21 - 1) / 10 + 1 = 3.
            EXPECT_EQ(screen().pagenumber.caption, "Page " + std::to_string((top - 1) / 10 + 1));
            EXPECT_EQ(names(), page("O", top, c.wrestlers));
        }
        click(screen().previousPage);
        EXPECT_EQ(screen().topnum, std::to_string(c.lastTop));
        EXPECT_EQ(screen().pagenum, std::to_string((c.lastTop - 1) / 10 + 1));
        EXPECT_EQ(names(), page("O", c.lastTop, c.wrestlers));
        click(screen().back);
        EXPECT_TRUE(game.main.visible());
    }
}

TEST_F(OtherRosters, PreviousFromTheLastPageStepsBack) {
    fill(game.world.ecw, "E", 25);
    click(game.main.openThirdRoster);
    // From page 1 Prev wraps to the last page, top 21, then steps back ten to 11.
    click(screen().previousPage);
    ASSERT_EQ(screen().topnum, "21");
    click(screen().previousPage);
    EXPECT_EQ(screen().topnum, "11");
    EXPECT_EQ(screen().pagenumber.caption, "Page 2");
    EXPECT_EQ(names(), page("E", 11, 20));
}

TEST_F(OtherRosters, FindLastTopnum) {
    shell::SourceRoster r;
    // The count excludes the placeholder; the result is the first number of the last group of ten,
    // so 29 and 30 both give 21 and 11 gives 11; none gives 1.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {9, 1}, {10, 1}, {11, 11}, {20, 11}, {29, 21}, {30, 21}};
    for (auto [n, top] : cases) {
        fill(r, "W", n);
        EXPECT_EQ(otherrosters::findlasttopnum(r), top) << n << " names";
    }
    r.clear();
    // A roster without even its placeholder also gives 1.
    EXPECT_EQ(otherrosters::findlasttopnum(r), 1);
}

TEST_F(OtherRosters, RowClickShowsTheProfileOfTheLastRecordWithThatName) {
    fill(game.world.wcw, "C", 12);
    // The duplicate C3, with pop 77, is the 13th wrestler, so it sits on page 2 at row 3.
    add(game.world.wcw, "C3", "77");  // the later record of the same name decides
    auto& last = game.world.wcw[game.world.wcw.count() - 1];
    last.tagteam = "The Pair";
    last.alterego = "Masked C";
    last.role = "3";
    // Row 5 below still shows pop 5, so the renamed placeholder is not read.
    game.world.wcw[0].names = "C5";  // the placeholder row never supplies values
    click(game.main.openRivalRoster);
    // Row 3 shows the first C3, yet the profile takes its values from the later record.
    click(screen().row(3).name);
    auto& p = game.outsideProfile;
    EXPECT_TRUE(p.visible());
    EXPECT_FALSE(screen().visible());
    EXPECT_EQ(p.wrestlername.caption, "C3");
    EXPECT_EQ(p.pop.caption, "77");
    EXPECT_EQ(p.tagteam.caption, "The Pair");
    EXPECT_EQ(p.alterego.caption, "Masked C");
    // Role "3" shows as Upper Card Worker, "2" as Mid Card Worker.
    EXPECT_EQ(p.role.caption, "Upper Card Worker");
    EXPECT_EQ(p.faceheel.caption, "Heel");
    EXPECT_EQ(p.price.caption, "150000");

    click(p.back);
    EXPECT_TRUE(screen().visible());
    click(screen().row(5).name);
    EXPECT_EQ(p.pop.caption, "5");
    // "no" in the tag team and alter ego columns shows as "None".
    EXPECT_EQ(p.tagteam.caption, "None");
    EXPECT_EQ(p.alterego.caption, "None");
    EXPECT_EQ(p.role.caption, "Mid Card Worker");

    // An unknown role leaves the role as it was; an empty row does nothing.
    game.world.wcw[7].role = "x";
    click(p.back);
    // C7's role "x" leaves the caption from C5's profile.
    click(screen().row(7).name);
    EXPECT_EQ(p.role.caption, "Mid Card Worker");
    click(p.back);
    // Page 2 holds C11, C12 and the duplicate C3, so row 4 is empty: the click leaves the list
    // shown and the profile still names C7.
    click(screen().nextPage);
    click(screen().row(4).name);
    EXPECT_TRUE(screen().visible());
    EXPECT_EQ(p.wrestlername.caption, "C7");
}

struct Approach : OtherRosters {
    contracts::NegotiationScreen& n() { return game.negotiation; }
    // Each approach starts from the main screen, clicks the row's name and then the profile's
    // approachToSign, reaching the bidding stage.
    void approach(ui::Label shell::MainScreen::*button, int row) {
        game.main.show();
        click(game.main.*button);
        click(screen().row(row).name);
        click(game.outsideProfile.approachToSign);
    }
};

TEST_F(Approach, QuestionCodeAndDifficultyByRoster) {
    fill(game.world.wcw, "C", 3);
    fill(game.world.wwf, "F", 3);
    fill(game.world.ecw, "E", 3);
    fill(game.world.other, "O", 3);
    // wwf[2] is F2, the row every case approaches.
    game.world.wwf[2].prob = "8";
    add(game.world.ecw, "E2", "40");
    // The duplicate E2 comes after E3, and the expected 12 shows the later record is used.
    game.world.ecw[game.world.ecw.count() - 1].prob = "12";  // the later record decides
    struct Case {
        const char* profile;
        ui::Label shell::MainScreen::*button;
        const char* federation;
        const char* prob;
        const char* question;
    } cases[] = {
        {"1", &shell::MainScreen::openRivalRoster, "RIV", "5",
         "C2 is currently under contract with Rival Wrestling. RIV value his contract at $150000. How much will you "
         "offer the Rivals to speak to C2?"},
        {"2", &shell::MainScreen::openRivalRoster, "RIV", "8",
         "F2 is currently under contract with Rival Wrestling. RIV value his contract at $150000. How much will you "
         "offer the Rivals to speak to F2?"},
        {"1", &shell::MainScreen::openThirdRoster, "THR", "12",
         "E2 is currently under contract with Third Wrestling. THR value his contract at $150000. How much will you "
         "offer THR to speak to E2?"},
        {"2", &shell::MainScreen::openMoreRosters, "Other", "5",
         "To acquire the services of O2 on a full time basis is expected to cost around $150000. How much will you "
         "offer to speak to O2?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.federation);
        game.world.info[settings::profile] = c.profile;
        // Preset so each case shows an approach resetting prob, prob2 and lastoffer from the row.
        n().prob = "99";  // an earlier approach's spinners never carry over
        n().lastoffer = "70000";
        approach(c.button, 2);
        // The abbreviation of the roster's federation, or "Other" for the more rosters list.
        EXPECT_EQ(n().federation, c.federation);
        EXPECT_EQ(n().prob, c.prob);
        EXPECT_EQ(n().prob2, c.prob);
        EXPECT_EQ(n().message.caption, c.question);
        EXPECT_EQ(n().lastoffer, "0");
        // The opening bid is the row's value.
        EXPECT_EQ(n().wageoffered.caption, "150000");
        EXPECT_EQ(n().wageHeading.caption, "Your Offer");
        EXPECT_EQ(n().confirmOffer.caption, "Confirm Offer");
        EXPECT_EQ(n().leave.caption, "Cancel Interest");
        EXPECT_EQ(n().wages.caption, "2000");
        EXPECT_EQ(n().role.caption, "Mid Card Worker");
        EXPECT_TRUE(n().visible());
        EXPECT_FALSE(game.outsideProfile.visible());
        for (ui::Control* shown : std::initializer_list<ui::Control*>{&n().message, &n().wageoffered, &n().wageUp,
                                                                       &n().confirmOffer})
            EXPECT_TRUE(shown->visible) << shown->name();
        for (ui::Control* hidden : std::initializer_list<ui::Control*>{&n().offerNewContract, &n().roleoffered,
                                                                        &n().lengthoffered, &n().ringname})
            EXPECT_FALSE(hidden->visible) << hidden->name();
        click(n().leave);  // "Cancel Interest": back to the page it came from
        EXPECT_TRUE(screen().visible());
        // Cancel Interest returns to the same page; the expected name's letter comes from the
        // question, except the "To acquire" question, whose wrestler is O2.
        EXPECT_EQ(screen().row(2).name.caption, std::string(1, c.question[0] == 'T' ? 'O' : c.question[0]) + "2");
    }
}

TEST_F(Approach, BiddingForPermission) {
    fill(game.world.other, "O", 3);
    // other[1] is O1, whose odds start at 3.
    game.world.other[1].prob = "3";
    approach(&shell::MainScreen::openMoreRosters, 1);

    // Each wageUp adds 1000 to the bid and takes one off prob.
    click(n().wageUp);  // +1000, one easier
    EXPECT_EQ(n().wageoffered.caption, "151000");
    EXPECT_EQ(n().prob, "2");
    // Scripts the next draw: 2 sides, matching prob, and a result of 2, which rejects; in these
    // tests only a draw of 1 accepts.
    dice.then(2, 2);
    click(n().confirmOffer);
    EXPECT_EQ(n().message.caption, "Your offer of $151000 has been rejected.");
    // The rejected bid is kept, and the next confirm must beat it.
    EXPECT_EQ(n().lastoffer, "151000");

    click(n().confirmOffer);  // no improvement ends the talks
    EXPECT_EQ(n().message.caption, "As you are unable to improve upon your previous offer, negotiations have ended.");
    EXPECT_EQ(n().leave.caption, "End Negotiations");
    EXPECT_FALSE(n().confirmOffer.visible);
    EXPECT_FALSE(n().wageoffered.visible);

    approach(&shell::MainScreen::openMoreRosters, 1);  // a fresh start
    click(n().wageUp);
    click(n().wageUp);
    // Three ups take prob from 3 to 0 and the bid to 153000.
    click(n().wageUp);
    EXPECT_EQ(n().prob, "0");  // never below 0
    click(n().confirmOffer);  // odds of 1 in 0: certain, no draw
    // The fee to pay is the last bid.
    EXPECT_EQ(n().message.caption,
              "You have been given permission to speak with O1 with the understanding that should O1 decide to sign a "
              "contract with your promotion, you will be required to pay $153000.");
    EXPECT_EQ(n().leave.caption, "OK");
    click(n().leave);  // the contract offer
    // After OK the screen turns to the contract: wageoffered becomes the weekly wage while
    // lastoffer keeps the fee.
    EXPECT_EQ(n().message.caption,
              "O1 is currently on a weekly wage of $2000. Prepare your contract offer for O1 below.");
    EXPECT_EQ(n().confirmOffer.caption, "Offer Contract");
    EXPECT_EQ(n().leave.caption, "Cancel Negotiations");
    EXPECT_EQ(n().wageoffered.caption, "2000");
    EXPECT_EQ(n().lastoffer, "153000");
    EXPECT_EQ(n().lengthoffered.caption, "1 Year");
    EXPECT_TRUE(n().ringname.visible);
    click(n().wageDown);  // a wage now, not a bid
    // In this stage wageDown steps by 100, not 1000.
    EXPECT_EQ(n().wageoffered.caption, "1900");
}

TEST_F(Approach, StarsCostThirtyMoreOnEveryImprovedBid) {
    fill(game.world.other, "O", 1);
    // A pop of 95 makes a star: the first draw has 5 + 30 = 35 sides.
    game.world.other[1].pop = "95";
    approach(&shell::MainScreen::openMoreRosters, 1);
    dice.then(35, 4);
    click(n().confirmOffer);
    click(n().wageUp);
    click(n().wageUp);
    dice.then(63, 1);
    // After two wageUps prob is 3, and this second bid adds 30 again: 3 + 30 + 30 = 63 sides;
    // drawing 1 accepts.
    click(n().confirmOffer);
    EXPECT_EQ(n().leave.caption, "OK");
}

// Only a draw value above 90 makes a star: exactly 90 bids at the row's own odds.
TEST_F(Approach, TheStarsLongerOddsStartAboveNinety) {
    // Pop is compared as a number, fraction included: 89 and 90 draw on the default 5 sides, 90.5
    // and 91 on 5 + 30 = 35.
    const std::pair<const char*, int> cases[] = {{"89", 5}, {"90", 5}, {"90.5", 35}, {"91", 35}};
    for (auto [pop, sides] : cases) {
        SCOPED_TRACE(pop);
        fill(game.world.other, "O", 1);
        game.world.other[1].pop = pop;
        approach(&shell::MainScreen::openMoreRosters, 1);
        dice.then(sides, 2);
        click(n().confirmOffer);
        EXPECT_EQ(n().message.caption, "Your offer of $150000 has been rejected.");
        // No draw is left over, so exactly one draw was taken, with the expected sides.
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

// A difficulty past what the game counts, straight from a file: the longest
// odds the dice can give, not a fee taken at once (nor, under the sanitizer,
// an overflow).
TEST_F(Approach, ADifficultyPastWhatTheGameCountsGivesTheLongestOdds) {
    struct Case {
        const char* prob;
        int sides;  // 0: certain, no draw
        const char* message;
    } cases[] = {
        {"99999999999", INT_MAX, "Your offer of $150000 has been rejected."},
        {"1E+300", INT_MAX, "Your offer of $150000 has been rejected."},
        {"-99999999999", 0,
         "You have been given permission to speak with O1 with the understanding that should O1 decide to sign a "
         "contract with your promotion, you will be required to pay $150000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prob);
        fill(game.world.other, "O", 1);
        game.world.other[1].prob = c.prob;
        approach(&shell::MainScreen::openMoreRosters, 1);
        // Only a case with odds scripts a draw; the certain one must take none.
        if (c.sides) dice.then(c.sides, 2);
        click(n().confirmOffer);
        EXPECT_EQ(n().message.caption, c.message);
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

TEST_F(Approach, OfferRowSpinners) {
    auto& n = game.negotiation;
    // Every control is made visible first so each spinner can be pressed outside a negotiation.
    for (ui::Control* c : n.controls()) c->visible = true;
    const char* roles[] = {"Lower Card Worker", "Mid Card Worker", "Upper Card Worker"};
    n.roleoffered.caption = roles[2];
    click(n.roleUp);
    // Role stops at each end of its three captions.
    EXPECT_EQ(n.roleoffered.caption, roles[2]);
    click(n.roleDown);
    click(n.roleDown);
    click(n.roleDown);
    EXPECT_EQ(n.roleoffered.caption, roles[0]);
    n.lengthoffered.caption = "4 Years";
    click(n.lengthUp);
    click(n.lengthUp);
    // Length stops at "5 Years", and a caption it does not recognise stays as it is.
    EXPECT_EQ(n.lengthoffered.caption, "5 Years");
    n.lengthoffered.caption = "forever";
    click(n.lengthDown);
    EXPECT_EQ(n.lengthoffered.caption, "forever");

    n.wrestlername.caption = "O1";
    n.ringname.caption = "O1";
    game.outsideProfile.alterego.caption = "None";
    // The ring name switches between the wrestler's name and the profile's alter ego; with "None"
    // there is nothing to switch to.
    click(n.ringNameUp);
    EXPECT_EQ(n.ringname.caption, "O1");
    game.outsideProfile.alterego.caption = "Masked O";
    click(n.ringNameUp);
    EXPECT_EQ(n.ringname.caption, "Masked O");
    click(n.ringNameDown);
    EXPECT_EQ(n.ringname.caption, "O1");
}

}  // namespace
