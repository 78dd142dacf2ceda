// The offers screen, where the player answers the other promotions' offers,
// and the push screen.
#include <string>
#include <vector>

#include "market/deals_screen.h"
#include "market_fixture.h"

namespace {

using namespace market_test;

// Each test gets a fresh market game, whose screens, dialogs and dice are scripted by MarketGame,
// and s names the offers screen so the checks read short.
struct Deals : ::testing::Test, MarketGame {
    market::DealsScreen& s = game.deals;

    // The main screen is shown first, so open() goes the way a player does, and the tests can
    // check that main is hidden once the deals screen is up.
    Deals() { game.main.show(); }
    // The screen keeps each offer as one index into four parallel columns: names, offers, feds and
    // days. This helper appends to all four together so they stay the same length, and every entry
    // it adds waits "7" days.
    void offer(const std::string& name, const std::string& amount, const std::string& code) {
        s.names.push_back(name);
        s.offers.push_back(amount);
        s.feds.push_back(code);
        s.days.push_back("7");
    }
    void open() { game.main.openDeals.click(); }
    // The rows are numbered 1 to 8, not 0 to 7, so this reads spaces 1 through 8 and always
    // returns eight captions, blank ones included.
    Row rows() {
        Row out;
        for (int k = 1; k <= 8; ++k) out.push_back(s.space(k).caption);
        return out;
    }
    // "y" for the yellow row, "." for a white one.
    std::string colours() {
        std::string out;
        for (int k = 1; k <= 8; ++k) out += s.space(k).backColour == ui::colour::yellow ? 'y' : '.';
        return out;
    }
    // Accept and reject are checked as a pair, so this is true only when both are visible.
    bool buttons() const { return s.acceptOffer.visible && s.rejectOffer.visible; }
};

// With all four columns empty, the eight rows are blank, the question shows the no-offers text,
// and clicking any row neither colours it nor brings up the buttons.
TEST_F(Deals, WithNoOffersTheRowsAreEmptyAndIgnoreClicks) {
    open();
    EXPECT_TRUE(s.visible());
    EXPECT_FALSE(game.main.visible());
    EXPECT_EQ(s.heading.caption, "Offers Recieved From Other Promotions");
    EXPECT_EQ(rows(), Row(8, ""));
    EXPECT_EQ(s.question.caption, "You do not currently have any offers to deal with.");
    EXPECT_FALSE(s.pushList.visible);
    for (int k = 1; k <= 8; ++k) s.space(k).click();
    EXPECT_EQ(colours(), "........");
    EXPECT_FALSE(buttons());
}

// The promotion is named from its code: TCW gives Titan Circuit, XL gives Extreme League and
// "Other" gives Another Promotion. The amount is shown as stored after a "$", so "650" reads
// "$650".
TEST_F(Deals, ChoosingARowAsksAboutItsOfferByThePromotionsCode) {
    offer("Ace", "39000", "TCW");
    offer("Bolt & Co", "650", "XL");
    offer("Cain", "29999", "Other");
    offer("Dane", "100", "ZZZ");
    open();
    EXPECT_EQ(rows(), (Row{"Ace", "Bolt & Co", "Cain", "Dane", "", "", "", ""}));
    const std::string tail = ". Will you accept this offer and allow talks to take place?";
    // The cases run in order on one screen, so each click meets whatever the click before it left,
    // and row 4's expected text is row 3's.
    struct Case {
        int row;
        std::string question;
    } cases[] = {
        {1, "Titan Circuit has made an offer of $39000 for Ace" + tail},
        {2, "Extreme League has made an offer of $650 for Bolt & Co" + tail},
        {3, "Another Promotion has made an offer of $29999 for Cain" + tail},
        {4, "Another Promotion has made an offer of $29999 for Cain" + tail},  // an unknown code leaves the box
    };
    for (const auto& c : cases) {
        s.space(c.row).click();
        EXPECT_EQ(s.question.caption, c.question) << c.row;
        // chosen() reports the same 1-based number as the row that was clicked.
        EXPECT_EQ(s.chosen(), c.row);
        EXPECT_TRUE(buttons());
    }
    // Row 6 is blank because only four offers exist, so clicking it leaves row 3 chosen, and row 3
    // is the only yellow row.
    s.space(3).click();
    s.space(6).click();  // empty: the earlier choice stays
    EXPECT_EQ(colours(), "..y.....");
}

// Rejecting needs a yes to the confirmation. The first question is scripted to answer no, which
// must leave all three offers, the choice and the buttons exactly as they were.
TEST_F(Deals, RejectingAsksFirstAndDropsOnlyTheChosenOffer) {
    offer("Ace", "1", "TCW");
    offer("Bolt", "2", "XL");
    offer("Cain", "3", "Other");
    open();
    s.space(2).click();
    dialogs.expectQuestion(false, "Are you sure you want to reject this offer?");
    s.rejectOffer.click();
    EXPECT_EQ(s.names.size(), 3u);
    EXPECT_EQ(colours(), ".y......");
    EXPECT_TRUE(buttons());

    // After a yes, entry 2 goes from all four columns, and Cain moves up to row 2. The choice, the
    // question and the buttons are all cleared, and no news is added.
    dialogs.expectQuestion(true, "Are you sure you want to reject this offer?");
    s.rejectOffer.click();
    EXPECT_EQ(rows(), (Row{"Ace", "Cain", "", "", "", "", "", ""}));
    EXPECT_EQ(s.offers, (Row{"1", "3"}));
    EXPECT_EQ(s.feds, (Row{"TCW", "Other"}));
    EXPECT_EQ(s.days.size(), 2u);
    EXPECT_EQ(colours(), "........");
    EXPECT_EQ(s.question.caption, "");
    EXPECT_FALSE(buttons());
    EXPECT_TRUE(game.news.newslist.empty());
    // Every scripted dialog has to be used up, which shows that the second reject asked only once.
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// All eight rows are filled, so row 8, the last space, is chosen and accepted like any earlier row
// and removed from the list.
TEST_F(Deals, TheEighthRowIsAnOfferLikeAnyOther) {
    for (int k = 1; k <= 8; ++k) offer("W" + std::to_string(k), "1", "Other");
    open();
    s.space(8).click();
    EXPECT_EQ(colours(), ".......y");
    dialogs.expectMessage("You have accepted the offer.");
    s.acceptOffer.click();  // W8 is not on the roster: no draw
    EXPECT_EQ(rows(), (Row{"W1", "W2", "W3", "W4", "W5", "W6", "W7", ""}));
    // No draw was queued and none is left over, which shows that accepting an offer for a wrestler
    // not on the roster makes no draw.
    EXPECT_EQ(dice.remaining(), 0u);
}

// An accepted offer: the wrestler's morale against a draw decides whether he goes.
struct AcceptCase {
    // The profile setting, the offering promotion's code, and Wanted's popularity and morale, all
    // kept as the strings the tables hold.
    std::string profile, code, pop, morale;
    int draw;  // 0: no draw
    std::string news;
    // This is also the source set expected to hold him: "wcw", "wwf", "ecw" or "other".
    std::string destination;  // the set he joins, "" when he stays
    // The main balance caption afterwards: 1000 plus the 25000 offer when he goes, and 1000 when
    // he stays.
    std::string balance;
    // The rival's highest and lowest rating, then the six audience figures.
    Row range, audience;
};

class Accept : public Deals, public ::testing::WithParamInterface<AcceptCase> {};

// Row 1 is the 25000 offer for Wanted. When the case has a draw, one draw out of 100 is queued.
// The table shows he stays when the draw is no more than his morale (morale 40 with draw 40) and
// goes when it is higher (morale 40 with draw 41).
TEST_P(Accept, HeStaysOrGoesByHisMorale) {
    const auto& c = GetParam();
    settings::write(game.world.info, settings::profile, c.profile);
    game.roster.table.append(rosterRow("First", "50"));
    game.roster.table.append(rosterRow("Wanted", c.pop, "50", c.morale));
    offer("Wanted", "25000", c.code);
    offer("Wanted", "5", "Other");
    open();
    s.space(1).click();
    dialogs.expectMessage("You have accepted the offer.");
    // Under profile "3" no draw is queued, and the case expects nothing to change.
    if (c.draw) dice.then(100, c.draw);
    s.acceptOffer.click();
    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_EQ(dialogs.remaining(), 0u);
    // Only the chosen entry goes. The second offer for Wanted, worth 5, moves up to row 1 even
    // when he has already left.
    EXPECT_EQ(rows(), (Row{"Wanted", "", "", "", "", "", "", ""}));  // the other offer for him stays
    EXPECT_EQ(colours(), "........");
    EXPECT_FALSE(buttons());
    EXPECT_EQ(game.news.newslist, c.news.empty() ? Row{} : Row{c.news});
    EXPECT_EQ(game.main.balance.caption, c.balance);
    EXPECT_EQ(rivalRange(), c.range);
    EXPECT_EQ(audience(), c.audience);
    const bool left = !c.destination.empty();
    // Row 0 of the roster table is the Placeholder. Wanted is removed only when the case gives a
    // destination.
    EXPECT_EQ(namesOf(game.roster.table), left ? (Row{"Placeholder", "First"}) : (Row{"Placeholder", "First", "Wanted"}));
    // Each source set starts with one row. The set he joins gains him at index 1, with prob "10",
    // alter ego "no" and his own popularity.
    for (const char* set_ : {"wcw", "wwf", "ecw", "other"}) {
        const auto& roster = set(set_);
        EXPECT_EQ(roster.count(), c.destination == set_ ? 2 : 1) << set_;
        if (c.destination != set_) continue;
        EXPECT_EQ(roster[1].names, "Wanted");
        EXPECT_EQ(roster[1].prob, "10");
        EXPECT_EQ(roster[1].alterego, "no");
        EXPECT_EQ(roster[1].pop, c.pop);
    }
}

// kFull is the six audience figures left at 1000. kCut93 is the figures after a popularity-93
// departure in these cases, which the XL case also shows, while the rating range moves only in the
// TCW cases.
const Row kFull(6, "1000");
const Row kCut93{"960", "700", "980", "800", "990", "600"};

// Profile "1" sends a TCW signing to wcw and profile "2" to wwf. A 93 lifts the rival range by 90,
// to 690/390, while 96 gives 720/420 and 90 gives 630/330. An "Other" signing at 85 changes no
// numbers.
INSTANTIATE_TEST_SUITE_P(
    Table, Accept,
    ::testing::Values(
        AcceptCase{"1", "TCW", "93", "100", 100, "Wanted rejected the move and has decided to stay with your Promotion.", "",
                   "1000", {"600", "300"}, kFull},
        AcceptCase{"1", "TCW", "93", "40", 40, "Wanted rejected the move and has decided to stay with your Promotion.", "",
                   "1000", {"600", "300"}, kFull},
        AcceptCase{"1", "TCW", "93", "40", 41, "Wanted has agreed a deal with Titan Circuit.", "wcw", "26000",
                   {"690", "390"}, kCut93},
        AcceptCase{"2", "TCW", "93", "0", 1, "Wanted has agreed a deal with Titan Circuit.", "wwf", "26000",
                   {"690", "390"}, kCut93},
        AcceptCase{"1", "XL", "93", "", 1, "Wanted has agreed a deal with Extreme League.", "ecw", "26000",
                   {"600", "300"}, kCut93},
        AcceptCase{"1", "Other", "85", "10", 50, "Wanted has agreed a deal with another Promotion.", "other", "26000",
                   {"600", "300"}, kFull},
        AcceptCase{"1", "TCW", "96", "10", 50, "Wanted has agreed a deal with Titan Circuit.", "wcw", "26000",
                   {"720", "420"}, {"910", "300", "950", "600", "980", "200"}},
        AcceptCase{"1", "TCW", "90", "10", 50, "Wanted has agreed a deal with Titan Circuit.", "wcw", "26000",
                   {"630", "330"}, {"975", "850", "990", "920", "995", "800"}},
        AcceptCase{"3", "TCW", "93", "0", 0, "", "", "1000", {"600", "300"}, kFull}));

// The accepted offer is for a name not on the roster. Its entry is dropped, the balance stays 1000
// and no news is written.
TEST_F(Deals, AnOfferForAWrestlerWhoHasLeftJustGoes) {
    offer("Gone", "25000", "TCW");
    open();
    s.space(1).click();
    dialogs.expectMessage("You have accepted the offer.");
    s.acceptOffer.click();
    EXPECT_TRUE(s.names.empty());
    EXPECT_EQ(rows(), Row(8, ""));
    EXPECT_EQ(s.question.caption, "");  // the no-offers text waits for the next opening
    EXPECT_EQ(game.main.balance.caption, "1000");
    EXPECT_TRUE(game.news.newslist.empty());
}

// OK hands back to the main screen and clears the choice's colour and the question. Reopening then
// shows no buttons, with nothing carried over.
TEST_F(Deals, OkReturnsToTheMainScreenAndTheNextOpeningStartsAfresh) {
    offer("Ace", "1", "TCW");
    open();
    s.space(1).click();
    s.ok.click();
    EXPECT_TRUE(game.main.visible());
    EXPECT_FALSE(s.visible());
    EXPECT_EQ(colours(), "........");
    EXPECT_EQ(s.question.caption, "");
    open();
    EXPECT_FALSE(buttons());
    EXPECT_EQ(colours(), "........");
    EXPECT_EQ(s.question.caption, "");
}

// Opening pushes keeps only names found on the roster, in their order and with repeats.
// "Placeholder" is dropped even though row 0 bears that name, so the placeholder row does not
// count.
TEST_F(Deals, PushesDropsEveryNameNoLongerOnTheRoster) {
    game.roster.table.append(rosterRow("Ace", "50"));
    game.roster.table.append(rosterRow("Bolt", "50"));
    s.pushList.items = {"Ace", "Gone", "Gone", "Bolt", "Placeholder", "Ace", "", "Gone"};
    game.main.openPushes.click();
    EXPECT_EQ(s.pushList.items, (Row{"Ace", "Bolt", "Ace"}));
    EXPECT_EQ(s.heading.caption, "Wrestlers Receiving A Push");
    EXPECT_TRUE(s.pushList.visible);
    EXPECT_TRUE(s.visible());
    EXPECT_FALSE(game.main.visible());
    // In push mode all eight offer rows are hidden, as are the question and both buttons.
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(s.space(k).visible);
    EXPECT_FALSE(s.question.visible || s.acceptOffer.visible || s.rejectOffer.visible);

    s.ok.click();
    // An empty push list stays empty when opened.
    s.pushList.items.clear();
    game.main.openPushes.click();
    EXPECT_TRUE(s.pushList.items.empty());
    s.ok.click();
    open();  // the offers mode hides the push list again
    EXPECT_EQ(s.heading.caption, "Offers Recieved From Other Promotions");
    EXPECT_FALSE(s.pushList.visible);
    EXPECT_TRUE(s.space(1).visible && s.question.visible);
}

}  // namespace
