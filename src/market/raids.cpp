/*
 * Carries out one raid. settle turns the buying promotion and event value into a seller roster, a
 * buyer roster and code, a qualifying rule, and a news line with its names. raid then picks a
 * random record from the seller, tests it, flips a coin, applies the departure effects, files the
 * news and moves the record. A null roster cancels the raid before any dice are drawn; this can
 * happen when the rival's roster is missing.
 */
#include "market/raids.h"

#include "contracts/news.h"
#include "game/game.h"
#include "market/departures.h"
#include "market/news_lines.h"
#include "shell/settings.h"
#include "state/value.h"

namespace market {

namespace {

namespace settings = shell::settings;

// What one raid takes, from where, and how the news tells it.
struct Raid {
    shell::SourceRoster* seller = nullptr;
    shell::SourceRoster* buyerRoster = nullptr;
    std::string buyerCode;
    bool (*qualifies)(double pop, double ent) = nullptr;
    std::string_view news;                   // a line of market/news_lines.h
    std::string promotion, formerPromotion;  // the names it speaks of
};

Raid settle(game::Game& game, Acting buyer, int event) {
    auto& world = game.world;
    const auto& info = world.info;
    auto at = [&info](int i) { return settings::read(info, i); };
    const std::string profile = at(settings::profile);
    shell::SourceRoster* rival = world.rivalRoster();
    Raid r;
    switch (buyer) {
    case Acting::rival: {
        r.buyerRoster = rival;
        r.buyerCode = at(settings::rivalCode);
        r.qualifies = [](double pop, double ent) { return ent > 75 || pop > 75; };
        // The rival raids the third promotion on events 2 and 3, and on event 4 under profile "1".
        // Event 4 under other profiles, and event 5, raid the other promotions.
        const bool fromThird = event == 2 || event == 3 || (event == 4 && profile == "1");
        r.seller = fromThird ? &world.ecw : &world.other;
        r.news = fromThird ? kLeftAndSignedNews : kSignedWithNews;
        r.formerPromotion = at(settings::thirdCode);
        r.promotion = at(settings::rivalDisplayName);
        break;
    }
    case Acting::third:
        r.buyerRoster = &world.ecw;
        r.buyerCode = at(settings::thirdCode);
        if (event == 2) {
            r.seller = rival;
            // The unary plus turns each captureless lambda into a plain function pointer, so both
            // arms of the conditional share one type.
            r.qualifies = profile == "1" ? +[](double pop, double ent) { return ent > 60 && pop < 85; }
                                         : +[](double pop, double ent) { return ent > 70 && pop < 80; };
            r.news = kLeftAndSignedNews;
            r.formerPromotion = at(profile == "1" ? settings::transferNewsName : settings::rivalObjectName);
            r.promotion = at(settings::thirdDisplayName);
        } else {
            r.seller = &world.other;
            r.qualifies = [](double pop, double ent) { return ent > 60 && pop < 85; };
            r.news = kSignedWithNews;
            r.promotion = at(settings::thirdDisplayName);
        }
        break;
    case Acting::other:
        r.buyerRoster = &world.other;
        r.buyerCode = settings::kOtherCode;
        // Event 2 raids the rival; every other event raids the third promotion.
        if (event == 2) {
            r.seller = rival;
            r.qualifies = [](double pop, double) { return pop < 80; };
            r.news = kLeftAndSignedElsewhereNews;
            r.formerPromotion = at(settings::rivalObjectName);
        } else {
            r.seller = &world.ecw;
            r.qualifies = [](double pop, double) { return pop < 90; };
            r.news = kSignedElsewhereNews;
        }
        break;
    }
    return r;
}

}  // namespace

void raid(game::Game& game, Acting buyer, int event) {
    const Raid r = settle(game, buyer, event);
    // Without the main rival's roster (an unknown profile) there is no such raid.
    if (!r.seller || !r.buyerRoster) return;
    // A seller with nobody after its placeholder row has nobody to lose.
    const int i = recordpick(game, r.seller->count());
    if (i == 0) return;
    const shell::SourceWrestler record = (*r.seller)[i];
    const double pop = state::val(record.pop);
    if (!r.qualifies(pop, state::val(record.ent))) return;
    // Even a qualifying wrestler moves only on a 1 of 2.
    if (game.dice.draw(2) != 1) return;
    // With Departure::raid, only the rival's rating range can move, and only when the rival is the
    // buyer. A 96-pop wrestler lifts it by 40.
    departureeffects(game, pop, r.buyerCode, Departure::raid);
    matches::LineContext c = contracts::about(record.names);
    c.promotion = r.promotion;
    c.formerPromotion = r.formerPromotion;
    contracts::appendnews(game, r.news, c);
    // The move comes last, after the news, so row i is still the record read above when it is
    // moved.
    transferbetween(*r.seller, i, *r.buyerRoster);
}

}  // namespace market
