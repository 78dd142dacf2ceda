// Contract offers: the answers on card position and pay, the loyalty draw,
// the pending contract, and re-signing one's own wrestlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/contract_offer.h"
#include "contracts/negotiation_screen.h"
#include "game/game.h"
#include "support/rivals_game.h"

namespace {

using testing_support::RivalsGame;
using Lines = std::vector<std::string>;

// Sets up an outsider: a Mid Card Worker on a wage of 2000 with pop 50, being offered one year at
// that role and pay while under contract to THR. March 2000 is the date from which contract
// lengths count.
struct Offer : ::testing::Test, RivalsGame {
    // RIV is the promotion named "Rival Wrestling" in the news when a RIV wrestler stays put, and
    // THR is a second rival.
    Offer() : RivalsGame({"RIV", "Rival Wrestling"}, {"THR", "Third Wrestling"}) {
        game.main.month = "March";
        game.main.year = "2000";
        game.tv.inarow.caption = "0";
        auto& p = game.outsideProfile;
        p.wrestlername.caption = "Outsider";
        p.role.caption = "Mid Card Worker";
        p.wages.caption = "2000";
        p.pop.caption = "50";
        auto& n = game.negotiation;
        n.wrestlername.caption = "Outsider";
        n.ringname.caption = "Outsider";
        n.federation = "THR";
        n.prob2 = "10";
        n.lastoffer = "50000";
        n.roleoffered.caption = "Mid Card Worker";
        n.wageoffered.caption = "2000";
        n.lengthoffered.caption = "1 Year";
        n.confirmOffer.caption = "Offer Contract";
        n.show();
    }
    contracts::NegotiationScreen& n() { return game.negotiation; }
    // Runs contracts::offercontract as the negotiation screen's confirm would, failing the test if
    // run reports failure.
    void offer() { ASSERT_TRUE(run([&] { contracts::offercontract(game); })); }
};

TEST_F(Offer, PayAnswerByLengthAndDifficulty) {
    struct Case {
        const char* wage;
        const char* offer;
        const char* length;
        const char* prob2;
        bool yes;
    } cases[] = {
        {"1500", "1350", "1 Year", "10", false},   // not above 90% of his wage
        {"1500", "1351", "1 Year", "10", true},
        {"2000", "1801", "4 Years", "10", true},   // 0.7 x 2000 = 1400 is met
        {"1000", "2399", "5 Years", "30", false},  // 2.4 x 1000 = 2400
        {"1000", "2400", "5 Years", "30", true},
        {"1000", "950", "1 Year", "0", true},      // never approached: only the 90% floor
    };
    // One year needs more than 90% of his wage, so 1350 of 1500 fails while 1351 passes. Longer
    // deals and a higher prob2 change the bar: five years at prob2 30 need 2.4 times his wage.
    // With prob2 0, only the 90% floor applies.
    for (const Case& c : cases) {
        game.outsideProfile.wages.caption = c.wage;
        n().wageoffered.caption = c.offer;
        n().lengthoffered.caption = c.length;
        n().prob2 = c.prob2;
        EXPECT_EQ(contracts::wageanswer(game), c.yes) << c.offer << " " << c.length;
    }
}

TEST_F(Offer, RoleAnswerByMoveAndPromotion) {
    struct Case {
        const char* current;
        const char* offered;
        const char* federation;
        const char* streak;
        bool yes;
    } cases[] = {
        {"Upper Card Worker", "Mid Card Worker", "RIV", "4", false},
        {"Upper Card Worker", "Mid Card Worker", "RIV", "5", true},
        {"Upper Card Worker", "Mid Card Worker", "THR", "0", true},
        {"Mid Card Worker", "Lower Card Worker", "Other", "0", true},
        {"Upper Card Worker", "Lower Card Worker", "THR", "9", false},
        {"Lower Card Worker", "Upper Card Worker", "RIV", "0", true},
        {"Mid Card Worker", "Mid Card Worker", "RIV", "0", true},
    };
    // A one-step demotion from RIV is refused while inarow is 4 and accepted from 5. The same
    // demotion is accepted from THR and from any other promotion. A two-step demotion from THR is
    // refused even at 9, while promotions and a same-role offer are accepted.
    for (const Case& c : cases) {
        game.outsideProfile.role.caption = c.current;
        n().roleoffered.caption = c.offered;
        n().federation = c.federation;
        game.tv.inarow.caption = c.streak;
        EXPECT_EQ(contracts::roleanswer(game), c.yes) << c.current << " to " << c.offered << " " << c.federation;
    }
}

// An offer of 1000 against his 2000 wage is rejected over pay, and the rejection comes as news.
// His name goes onto main.negos, and the negotiation screen closes to the other rosters.
TEST_F(Offer, RejectionsAreNewsAndASecondOfferIsTurnedAway) {
    n().wageoffered.caption = "1000";
    dialogs.expectMessage(
        "Outsider will consider your offer of a contract and will let you know his decision shortly.");
    offer();
    EXPECT_EQ(game.news.newslist,
              Lines{"Outsider has rejected your offer of a contract due to a disagreement over pay."});
    EXPECT_EQ(game.main.negos, Lines{"Outsider"});
    EXPECT_TRUE(game.otherRosters.visible());
    EXPECT_FALSE(n().visible());

    // With his name already in negos, a second offer only shows this message and adds no news.
    dialogs.expectMessage("This wrestler is already considering a contract offer from you.");
    offer();
    EXPECT_EQ(game.news.newslist.size(), 1u);
}

TEST_F(Offer, ARejectionOverHisRoleIsNews) {
    game.outsideProfile.role.caption = "Upper Card Worker";
    n().roleoffered.caption = "Lower Card Worker";
    // The wage is generous, so only the two-step demotion, which inarow 9 does not excuse, can
    // cause this rejection.
    game.tv.inarow.caption = "9";
    n().wageoffered.caption = "100000";
    dialogs.expectMessage(
        "Outsider will consider your offer of a contract and will let you know his decision shortly.");
    offer();
    EXPECT_EQ(game.news.newslist, Lines{"Outsider has rejected your offer of a contract due to a disagreement about "
                                        "how he would be used in your Promotion."});
}

TEST_F(Offer, LoyaltyDraws) {
    struct Case {
        const char* federation;
        const char* streak;
        const char* raw;
        const char* nitro;
        int n, r;
        bool signs;
    } cases[] = {
        {"THR", "0", "", "", 3, 2, true},
        {"Other", "0", "", "", 3, 3, false},
        {"RIV", "3", "", "", 4, 1, false},
        {"RIV", "9", "", "", 10, 2, true},
        {"RIV", "0", "4.10", "5.60", 3, 1, true},  // a gap of 1.5
        {"RIV", "0", "", "", 2, 1, false},         // no ratings yet: a coin
        {"RIV", "0", "2", "5", 4, 1, true},        // a gap of exactly 3
        {"RIV", "0", "2", "5.01", 5, 2, false},
    };
    // Each case clears the news and the queued ring names, then queues one draw with dice.then. A
    // THR wrestler signs, one from any other non-RIV promotion declines, and a RIV wrestler's
    // answer also depends on inarow and on the gap between the two ratings.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.federation) + " " + c.streak + " " + c.raw + "/" + c.nitro);
        game.news.newslist.clear();
        n().ringnames.clear();
        n().federation = c.federation;
        game.tv.inarow.caption = c.streak;
        game.tv.rawrating.caption = c.raw;
        game.tv.nitrorating.caption = c.nitro;
        dice.then(c.n, c.r);
        ASSERT_TRUE(run([&] { contracts::loyaltydraw(game); }));
        EXPECT_EQ(n().ringnames.size(), c.signs ? 1u : 0u);
        // Every draw produces exactly one news item, whether he signs or not. The wording of a RIV
        // wrestler's refusal is checked separately below.
        ASSERT_EQ(game.news.newslist.size(), 1u);
        if (c.signs) {
            EXPECT_EQ(game.news.newslist[0],
                      "Outsider has signed the contract you offered him and is now an employee of your Promotion.");
        } else if (std::string(c.federation) != "RIV") {
            EXPECT_EQ(game.news.newslist[0],
                      "Outsider has decided to decline your offer of a position in your Promotion.");
        }
    }
    game.news.newslist.clear();
    n().federation = "RIV";
    game.tv.inarow.caption = "1";
    dice.then(3, 1);
    ASSERT_TRUE(run([&] { contracts::loyaltydraw(game); }));
    EXPECT_EQ(game.news.newslist, Lines{"Outsider has decided to remain with Rival Wrestling."});
}

// Signing a RIV wrestler with pop 96 queues his ring name, wage, a value of 50000, role code "3"
// for Upper Card Worker, and an end date three years from March 2000. It raises show1aud from 500
// to 530 and ppvatt from 1000 to 2750, and lowers both rival ratings by 15.
TEST_F(Offer, SigningQueuesTheContractAndMovesTheAudience) {
    n().ringname.caption = "Masked Man";
    n().roleoffered.caption = "Upper Card Worker";
    n().lengthoffered.caption = "3 Years";
    n().wageoffered.caption = "2500";
    game.outsideProfile.pop.caption = "96";
    n().federation = "RIV";
    game.tv.show1aud = "500";
    game.tv.ppvatt = "1000";
    game.tv.opphighestrating = "600";
    game.tv.opplowestrating = "300";
    ASSERT_TRUE(run([&] { contracts::completesigning(game); }));
    EXPECT_EQ(n().ringnames, Lines{"Masked Man"});
    EXPECT_EQ(n().weeklywages, Lines{"2500"});
    EXPECT_EQ(n().values, Lines{"50000"});
    EXPECT_EQ(n().roles, Lines{"3"});
    EXPECT_EQ(n().contractdate, Lines{"March 2003"});
    EXPECT_EQ(game.tv.show1aud, "530");
    EXPECT_EQ(game.tv.ppvatt, "2750");
    EXPECT_EQ(game.tv.opphighestrating, "585");
    EXPECT_EQ(game.tv.opplowestrating, "285");

    const std::pair<const char*, const char*> bands[] = {{"95", "550"}, {"90", "570"}, {"89", "577"}, {"84", "577"}};
    n().federation = "THR";
    // THR signings still raise show1aud, by band of pop: 95 and 90 each add 20 (530 to 550 to
    // 570), 89 adds 7, and 84 adds nothing. The rival ratings stay where RIV's signing left them.
    for (auto [pop, aud] : bands) {
        game.outsideProfile.pop.caption = pop;
        ASSERT_TRUE(run([&] { contracts::completesigning(game); }));
        EXPECT_EQ(game.tv.show1aud, aud) << pop;
    }
    EXPECT_EQ(game.tv.opphighestrating, "585");  // only the main rival's loss
    // One RIV signing and four THR signings leave five queued contracts.
    EXPECT_EQ(n().ringnames.size(), 5u);
}

// Adds one of the player's own wrestlers, whose contract ends in March 2003 (held in style), and
// negotiates with him from June 2001 under federation "Yours".
struct Resign : Offer {
    Resign() {
        roster::Wrestler w;
        w.names = "Own Man";
        w.morale = "80";
        w.style = "March 2003";
        game.roster.table.append(w);
        game.profile.wrestlername.caption = "Own Man";
        game.profile.role.caption = "Mid Card Worker";
        game.profile.wages.caption = "1000";
        n().federation = "Yours";
        n().wrestlername.caption = "Own Man";
        game.outsideProfile.wrestlername.caption = "Own Man";
        game.main.month = "June";
        game.main.year = "2001";
    }
    // Clears negos and the news so each offer is judged afresh, and accepts one dialog message of
    // any text.
    void offerTo(const char* role, const char* wage, const char* length, const char* morale) {
        n().roleoffered.caption = role;
        n().wageoffered.caption = wage;
        n().lengthoffered.caption = length;
        n().morale = morale;
        game.main.negos.clear();
        game.news.newslist.clear();
        dialogs.expectMessage();
        offer();
    }
};

TEST_F(Resign, OutcomesByMoraleRoleAndPay) {
    offerTo("Mid Card Worker", "1000", "3 Years", "80");  // asks 1.25 x his wage
    EXPECT_EQ(game.news.newslist, Lines{"Own Man has rejected your contract offer due to a disagreement over pay."});
    EXPECT_TRUE(game.roster.visible());

    game.profile.role.caption = "Lower Card Worker";
    // Five years from June 2001 end in June 2006. The new morale and end date are written to his
    // roster row.
    offerTo("Upper Card Worker", "1120", "5 Years", "50");  // morale rises to 90: no final draw
    EXPECT_EQ(game.news.newslist,
              Lines{"Own Man has signed a contract extension. He is now under contract until June 2006."});
    EXPECT_EQ(game.roster.table[1].morale, "90");
    EXPECT_EQ(game.roster.table[1].style, "June 2006");

    game.profile.role.caption = "Upper Card Worker";
    // A demotion from Upper to Lower Card is refused over the role even with high pay and full
    // morale.
    offerTo("Lower Card Worker", "5000", "1 Year", "100");
    EXPECT_EQ(game.news.newslist,
              Lines{"Own Man has rejected your contract offer due to a disagreement over his role."});

    offerTo("Upper Card Worker", "5000", "5 Years", "55");  // too little morale for five years
    EXPECT_EQ(game.news.newslist, Lines{"Own Man has rejected your contract offer due to a disagreement over pay."});

    offerTo("Upper Card Worker", "5000", "1 Year", "0");  // no morale: no on pay, no division by zero
    EXPECT_EQ(game.news.newslist, Lines{"Own Man has rejected your contract offer due to a disagreement over pay."});

    dice.then(4, 1);  // morale 65: a 1 refuses, silently
    offerTo("Upper Card Worker", "5000", "1 Year", "65");
    EXPECT_TRUE(game.news.newslist.empty());
    EXPECT_EQ(n().wagesagree, "no");
}

// With his card position kept and the pay more than enough, morale decides:
// three years and more ask a minimum of it (ten times one more than the years),
// and a final draw whose odds fall with each band of ten down from 70.
TEST_F(Resign, MoraleBoundsByLengthAndBand) {
    enum Outcome { signs, refusesSilently, rejectsThePay };
    struct Case {
        const char* length;
        const char* morale;
        int n, r;  // the final draw; none where n is 0
        Outcome outcome;
    } cases[] = {
        {"2 Years", "5", 6, 1, signs},  // two years ask no minimum
        {"3 Years", "39", 0, 0, rejectsThePay},
        {"3 Years", "40", 6, 1, signs},
        {"4 Years", "49", 0, 0, rejectsThePay},
        {"4 Years", "50", 5, 1, signs},
        {"5 Years", "59", 0, 0, rejectsThePay},
        {"5 Years", "60", 4, 1, signs},
        {"1 Year", "71", 0, 0, signs},  // above 70 no draw
        {"1 Year", "70", 4, 1, refusesSilently},
        {"1 Year", "70", 4, 2, signs},
        {"1 Year", "61", 4, 1, refusesSilently},
        {"1 Year", "60", 4, 1, signs},
        {"1 Year", "60", 4, 2, refusesSilently},
        {"1 Year", "51", 4, 2, refusesSilently},
        {"1 Year", "50", 5, 1, signs},
        {"1 Year", "41", 5, 1, signs},
        {"1 Year", "40", 6, 2, refusesSilently},
    };
    game.profile.role.caption = "Upper Card Worker";
    // Each queued draw must be used (remaining is 0 afterwards), so a case that queues none also
    // proves that no draw was made.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.length) + " at morale " + c.morale + (c.n ? " drawing " + std::to_string(c.r) : ""));
        if (c.n) dice.then(c.n, c.r);
        offerTo("Upper Card Worker", "100000", c.length, c.morale);
        EXPECT_EQ(dice.remaining(), 0u);
        // The end year adds the length's leading digit to 2001; for example, "3 Years" gives June
        // 2004.
        const Lines told = c.outcome == signs ? Lines{"Own Man has signed a contract extension. He is now under "
                                                      "contract until June " +
                                                      std::to_string(2001 + (c.length[0] - '0')) + "."}
                           : c.outcome == rejectsThePay
                               ? Lines{"Own Man has rejected your contract offer due to a disagreement over pay."}
                               : Lines{};
        EXPECT_EQ(game.news.newslist, told);
        EXPECT_EQ(n().wagesagree, c.outcome == signs ? "yes" : "no");
    }
}

TEST_F(Resign, AnOwnWrestlerIsNeverJudgedByAnOutsidersAnswers) {
    game.profile.role.caption = "Upper Card Worker";
    n().prob2 = "999";  // left by talks with an outsider: never read for one's own
    // His role is kept and his morale is 100, so he signs for one year at 1000. The talks then
    // return to his promotion's roster, not to the other rosters.
    offerTo("Upper Card Worker", "1000", "1 Year", "100");
    EXPECT_EQ(game.news.newslist,
              Lines{"Own Man has signed a contract extension. He is now under contract until June 2002."});
    EXPECT_FALSE(game.otherRosters.visible());
    EXPECT_TRUE(game.roster.visible());
}

}  // namespace
