// The other promotions' daily move: offers for the player's wrestlers and raids
// on each other's rosters.
#include <string>
#include <vector>

#include "market/other_promotions.h"
#include "market/raids.h"
#include "market_fixture.h"

namespace {

using namespace market_test;
using market::Acting;

// Reads the four parallel offer columns by the same index and joins them as name/amount/code/days,
// the form the expectations use.
struct Moves : ::testing::Test, MarketGame {
    const Row& news() const { return game.news.newslist; }
    Row offers() const {
        const auto& d = game.deals;
        Row out;
        for (size_t k = 0; k < d.names.size(); ++k)
            out.push_back(d.names[k] + "/" + d.offers[k] + "/" + d.feds[k] + "/" + d.days[k]);
        return out;
    }
};

// Which event each draw of the acting promotion and of the event value sets off.
struct DispatchCase {
    // The profile setting, the draw picking the acting promotion (1 rival, 2 third, 3 other), and
    // the draw picking the event.
    std::string profile;
    int acting, event;
    std::string offer;          // an offer ("amount/code"), or
    std::string seller, buyer;  // a raid from one set on another
};

class Dispatch : public Moves, public ::testing::WithParamInterface<DispatchCase> {};

// Every set, and the roster, holds one wrestler at 70/76, so whichever move is drawn goes ahead.
// The queued draws are: the actor out of 3; the event, out of 4 for the other promotion and out of
// 5 otherwise; and the pick, out of 1. An offer then adds a factor out of 3 and days out of 6, and
// a raid adds a coin out of 2.
TEST_P(Dispatch, ActingPromotionAndEventValueChooseTheMove) {
    const auto& c = GetParam();
    settings::write(game.world.info, settings::profile, c.profile);
    // One wrestler everywhere who passes every test there is.
    game.roster.table.append(rosterRow("Own", "70", "76"));
    for (const char* s : {"wcw", "wwf", "ecw", "other"}) set(s).append(sourceRow(std::string("From ") + s, "70", "76"));
    dice.then(3, c.acting).then(c.acting == 3 ? 4 : 5, c.event).then(1, 1);
    if (c.offer.empty())
        dice.then(2, 1);
    else
        dice.then(3, 2).then(6, 1);
    market::otherfedssign(game);
    EXPECT_EQ(dice.remaining(), 0u);
    if (!c.offer.empty()) {
        EXPECT_EQ(offers(), Row{"Own/" + c.offer + "/5"});
        return;
    }
    EXPECT_TRUE(offers().empty());
    EXPECT_EQ(set(c.seller).count(), 1) << c.seller;
    // The buyer keeps its placeholder and its own wrestler, and the raided one is appended at the
    // end.
    EXPECT_EQ(namesOf(set(c.buyer)), (Row{"Nobody", "From " + c.buyer, "From " + c.seller}));
}

// Event 1 is always an offer. For the rival under profile 1, events 2 and 4 raid ecw and event 5
// raids other. Under profile 2, event 3 raids ecw and events 4 and 5 raid other. The third
// promotion and the other promotion raid the rival's slot on event 2.
INSTANTIATE_TEST_SUITE_P(
    Table, Dispatch,
    ::testing::Values(DispatchCase{"1", 1, 1, "30000/TCW", "", ""}, DispatchCase{"1", 1, 2, "", "ecw", "wcw"},
                      DispatchCase{"1", 1, 4, "", "ecw", "wcw"}, DispatchCase{"1", 1, 5, "", "other", "wcw"},
                      DispatchCase{"2", 1, 1, "27000/TCW", "", ""}, DispatchCase{"2", 1, 3, "", "ecw", "wwf"},
                      DispatchCase{"2", 1, 4, "", "other", "wwf"}, DispatchCase{"2", 1, 5, "", "other", "wwf"},
                      DispatchCase{"1", 2, 1, "24000/XL", "", ""}, DispatchCase{"1", 2, 2, "", "wcw", "ecw"},
                      DispatchCase{"2", 2, 2, "", "wwf", "ecw"}, DispatchCase{"1", 2, 3, "", "other", "ecw"},
                      DispatchCase{"1", 2, 5, "", "other", "ecw"}, DispatchCase{"1", 3, 1, "27000/Other", "", ""},
                      DispatchCase{"1", 3, 2, "", "wcw", "other"}, DispatchCase{"2", 3, 2, "", "wwf", "other"},
                      DispatchCase{"1", 3, 3, "", "ecw", "other"}, DispatchCase{"1", 3, 4, "", "ecw", "other"}));

// Under profile "3" only the actor draw is made, and the rival makes no offer.
TEST_F(Moves, TheMainRivalUnderAnUnknownProfileDoesNothing) {
    settings::write(game.world.info, settings::profile, "3");
    game.roster.table.append(rosterRow("Own", "99", "99"));
    dice.then(3, 1);
    market::otherfedssign(game);
    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_TRUE(offers().empty());
}

struct QualifyCase {
    std::string profile;
    Acting acting;
    std::string pop, ent;
    bool offered;
};

class OfferTest : public Moves, public ::testing::WithParamInterface<QualifyCase> {};

// The pick out of 1 is always drawn, whether or not he qualifies. Factor and days are drawn only
// when an offer is made, and each offer adds one news line.
TEST_P(OfferTest, OnlyAWrestlerWhoPassesThePromotionsTestGetsAnOffer) {
    const auto& c = GetParam();
    settings::write(game.world.info, settings::profile, c.profile);
    game.roster.table.append(rosterRow("Own", c.pop, c.ent));
    dice.then(1, 1);
    if (c.offered) dice.then(3, 1).then(6, 6);
    market::offerevent(game, c.acting);
    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_EQ(game.deals.names.size(), c.offered ? 1u : 0u) << c.pop << "/" << c.ent;
    EXPECT_EQ(news().size(), c.offered ? 1u : 0u);
}

// The boundaries: the rival under profile 1 needs popularity or entertainment above 70, and under
// profile 2 popularity above 65 or entertainment above 60. The third promotion and the other
// promotion both refuse a 90. An empty field is passed over when the other field clears the bar.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, OfferTest,
    ::testing::Values(QualifyCase{"1", Acting::rival, "70", "70", false}, QualifyCase{"1", Acting::rival, "71", "0", true},
                      QualifyCase{"1", Acting::rival, "0", "71", true}, QualifyCase{"2", Acting::rival, "65", "60", false},
                      QualifyCase{"2", Acting::rival, "66", "", true}, QualifyCase{"2", Acting::rival, "", "61", true},
                      QualifyCase{"1", Acting::third, "90", "99", false}, QualifyCase{"1", Acting::third, "89", "61", true},
                      QualifyCase{"1", Acting::third, "50", "60", false}, QualifyCase{"1", Acting::other, "50", "40", false},
                      QualifyCase{"1", Acting::other, "89", "41", true}, QualifyCase{"1", Acting::other, "90", "99", false},
                      QualifyCase{"1", Acting::other, "", "", false}));

// Days are the draw plus 4, so a draw of 1 gives 5. Amounts: the rival under profile 1 with factor
// 3 turns 30000 into 39000. The other promotion with factor 1 turns 1000 into 650. The third
// promotion with factor 3 turns 33333 into 29999, rounded down from 29999.7. An empty value gives
// 0.
TEST_F(Moves, AmountIsTheContractValueTimesTheDrawnFactorRoundedDown) {
    struct Case {
        std::string profile;
        Acting acting;
        std::string value;
        int factor, days;
        std::string entry;
    } cases[] = {
        {"1", Acting::rival, "30000", 3, 1, "Own/39000/TCW/5"},
        {"2", Acting::rival, "30000", 1, 6, "Own/24000/TCW/10"},
        {"1", Acting::other, "1000", 1, 2, "Own/650/Other/6"},
        {"1", Acting::third, "33333", 3, 3, "Own/29999/XL/7"},
        {"1", Acting::other, "", 2, 4, "Own/0/Other/8"},
    };
    for (const auto& c : cases) {
        settings::write(game.world.info, settings::profile, c.profile);
        game.roster.table.append(rosterRow("Own", "80", "80", "50", c.value));
        dice.then(1, 1).then(3, c.factor).then(6, c.days);
        market::offerevent(game, c.acting);
        EXPECT_EQ(offers(), Row{c.entry}) << c.value;
        EXPECT_EQ(news(), Row{"You have received an offer from another Promotion."});
        // Each case clears the row, the four columns and the news, so the next case starts from
        // the same empty state.
        game.roster.table.remove(1);
        game.deals.names.clear(), game.deals.offers.clear(), game.deals.feds.clear(), game.deals.days.clear();
        game.news.newslist.clear();
    }
    EXPECT_EQ(dice.remaining(), 0u);
}

// Two rows share the name Star. The pick, alternated by k % 2 + 1, still makes a separate entry
// each time.
TEST_F(Moves, AFullOfferListTakesNoMoreUntilTheListShrinks) {
    game.roster.table.append(rosterRow("Star", "80", "80"));
    game.roster.table.append(rosterRow("Star", "80", "80"));  // the same name twice: two entries
    for (int k = 0; k < 8; ++k) {
        dice.then(2, k % 2 + 1).then(3, 2).then(6, 1);
        market::offerevent(game, Acting::other);
    }
    EXPECT_EQ(game.deals.names.size(), 8u);
    // At eight entries only the pick is drawn, and no factor or days draw follows. Once the list
    // drops to seven, the next offer fills it back to eight.
    dice.then(2, 1);  // the pick is made, the list is full
    market::offerevent(game, Acting::other);
    EXPECT_EQ(game.deals.names.size(), 8u);
    EXPECT_EQ(news().size(), 8u);
    for (auto* column : {&game.deals.names, &game.deals.offers, &game.deals.feds, &game.deals.days}) column->pop_back();
    dice.then(2, 2).then(3, 2).then(6, 1);
    market::offerevent(game, Acting::other);
    EXPECT_EQ(game.deals.names.size(), 8u);
    EXPECT_EQ(dice.remaining(), 0u);
}

// With only row 0, no pick is drawn, so nothing was queued and nothing is left over.
TEST_F(Moves, ARosterOfOnlyItsPlaceholderRowDrawsNothingAndGetsNoOffer) {
    market::offerevent(game, Acting::other);
    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_TRUE(offers().empty());
    EXPECT_TRUE(news().empty());
}

// One raid: the seller's wrestler, the buyer's test and its news.
struct RaidCase {
    std::string profile;
    Acting buyer;
    int event;
    std::string pop, ent;
    bool taken;
    std::string news;
    Row range;  // the rival rating range afterwards
};

class RaidTest : public Moves, public ::testing::WithParamInterface<RaidCase> {};

// The seller follows the dispatch table, and the buyer is the rival's slot, ecw or other. The pick
// draws 2 of 3, which is the middle row, Picked. The coin is queued only when he is expected to
// pass, so a failed test draws no coin.
TEST_P(RaidTest, ThePickedWrestlerMovesWhenHePassesAndTheCoinSaysSo) {
    const auto& c = GetParam();
    settings::write(game.world.info, settings::profile, c.profile);
    auto& rival = c.profile == "1" ? game.world.wcw : game.world.wwf;
    auto& own = c.profile == "1" ? game.world.wwf : game.world.wcw;
    own.append(sourceRow("Own Slot", "99", "99"));
    game.roster.table.append(rosterRow("Mine", "99", "99"));
    const bool fromThird = c.event <= 3 || (c.event == 4 && c.profile == "1");
    shell::SourceRoster* seller = c.buyer == Acting::rival    ? (fromThird ? &game.world.ecw : &game.world.other)
                                  : c.event == 2              ? &rival
                                  : c.buyer == Acting::third  ? &game.world.other
                                                              : &game.world.ecw;
    shell::SourceRoster& buyer = c.buyer == Acting::rival ? rival : c.buyer == Acting::third ? game.world.ecw : game.world.other;
    seller->append(sourceRow("First", "10", "10"));
    seller->append(sourceRow("Picked", c.pop, c.ent));
    seller->append(sourceRow("Last", "10", "10"));
    dice.then(3, 2);
    if (c.taken) dice.then(2, 1);
    market::raid(game, c.buyer, c.event);
    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_EQ(rivalRange(), c.range);
    EXPECT_EQ(audience(), Row(6, "1000"));
    // The seller loses only Picked, and First and Last keep their order.
    EXPECT_EQ(namesOf(*seller), c.taken ? (Row{"Nobody", "First", "Last"}) : (Row{"Nobody", "First", "Picked", "Last"}));
    EXPECT_EQ(buyer.count(), c.taken ? 2 : 1);
    EXPECT_EQ(game.news.newslist, c.taken ? Row{c.news} : Row{});
    if (c.taken) {
        const auto& moved = buyer[1];
        const Row expected = sourceRow("Picked", c.pop, c.ent);
        // All 16 fields come across unchanged, so prob stays "7". A wrestler taken from the
        // player's roster gets "10" instead.
        for (size_t f = 0; f < 16; ++f) EXPECT_EQ(buyer.field(1, f), expected[f]) << f;
        EXPECT_EQ(moved.prob, "7");
    }
    // Raids leave the player's roster, the own slot and the offer list alone.
    EXPECT_EQ(namesOf(own), (Row{"Nobody", "Own Slot"}));
    EXPECT_EQ(namesOf(game.roster.table), (Row{"Placeholder", "Mine"}));
    EXPECT_TRUE(game.deals.names.empty());
}

// The rival taking a 96 from ecw gives 640/340, a 95 gives 620/320, a 90 gives 610/310 and an 85
// gives none. The news names the seller, except when the seller is other. Under profile 1 the
// third promotion's raid on the rival names it "the Titans", while the other promotion's raid uses
// "Titan Circuit Wrestling".
INSTANTIATE_TEST_SUITE_P(
    Table, RaidTest,
    ::testing::Values(
        RaidCase{"1", Acting::rival, 2, "96", "0", true, "Picked has left XL and signed a deal with Titan Circuit.", {"640", "340"}},
        RaidCase{"1", Acting::rival, 4, "95", "0", true, "Picked has left XL and signed a deal with Titan Circuit.", {"620", "320"}},
        RaidCase{"2", Acting::rival, 3, "90", "0", true, "Picked has left XL and signed a deal with Titan Circuit.", {"610", "310"}},
        RaidCase{"1", Acting::rival, 5, "85", "76", true, "Picked has signed a deal with Titan Circuit.", {"600", "300"}},
        RaidCase{"2", Acting::rival, 4, "76", "0", true, "Picked has signed a deal with Titan Circuit.", {"600", "300"}},
        RaidCase{"1", Acting::rival, 2, "75", "75", false, "", {"600", "300"}},
        RaidCase{"2", Acting::third, 2, "79", "71", true, "Picked has left Titan Circuit Wrestling and signed a deal with Extreme League.", {"600", "300"}},
        RaidCase{"2", Acting::third, 2, "80", "71", false, "", {"600", "300"}},
        RaidCase{"1", Acting::third, 2, "84", "61", true, "Picked has left the Titans and signed a deal with Extreme League.", {"600", "300"}},
        RaidCase{"1", Acting::third, 2, "84", "60", false, "", {"600", "300"}},
        RaidCase{"1", Acting::third, 5, "96", "99", false, "", {"600", "300"}},
        RaidCase{"1", Acting::third, 3, "84", "61", true, "Picked has signed a deal with Extreme League.", {"600", "300"}},
        RaidCase{"1", Acting::other, 2, "79", "", true, "Picked has left Titan Circuit Wrestling and signed a deal with another Promotion.", {"600", "300"}},
        RaidCase{"2", Acting::other, 2, "80", "99", false, "", {"600", "300"}},
        RaidCase{"1", Acting::other, 4, "89", "", true, "Picked has signed a deal with another Promotion.", {"600", "300"}},
        RaidCase{"1", Acting::other, 3, "90", "99", false, "", {"600", "300"}}));

// The pick is out of 1 and the coin comes up 2, so Star stays, wcw keeps only its placeholder and
// nothing is reported.
TEST_F(Moves, ACoinOfTwoLeavesEverythingAsItWas) {
    game.world.ecw.append(sourceRow("Star", "99", "99"));
    dice.then(1, 1).then(2, 2);
    market::raid(game, Acting::rival, 2);
    EXPECT_EQ(dice.remaining(), 0u);
    EXPECT_EQ(namesOf(game.world.ecw), (Row{"Nobody", "Star"}));
    EXPECT_EQ(game.world.wcw.count(), 1);
    EXPECT_EQ(rivalRange(), (Row{"600", "300"}));
    EXPECT_TRUE(news().empty());
}

TEST_F(Moves, ASellerOfOnlyItsPlaceholderRowLosesNobody) {
    // Tests that pass on empty values (the other promotions' raids) must not
    // take the placeholder row or read past the roster's end.
    for (int event : {2, 3}) {
        // Nothing is queued, so any draw made here would leave the dice check failing.
        market::raid(game, Acting::other, event);
        market::raid(game, Acting::third, event);
        market::raid(game, Acting::rival, event);
    }
    EXPECT_EQ(dice.remaining(), 0u);
    for (auto* r : rosters()) EXPECT_EQ(namesOf(*r), Row{"Nobody"});
    EXPECT_TRUE(news().empty());
}

}  // namespace
