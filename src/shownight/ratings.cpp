#include "shownight/ratings.h"

#include <algorithm>

#include "contracts/news.h"
#include "game/game.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "shownight/news_lines.h"
#include "state/value.h"

namespace shownight {

using state::Int;
using state::text;
using state::val;

namespace {

// A standard PPV's buys for each point of its buy rate.
constexpr double kPpvBuysPerPoint = 345000;

// The draw a show night's percentage is taken of.
double drawdivisor(const std::string& day) {
    if (day == "Monday") return 660;
    if (shell::eitherMidweekDay(day)) return 580;
    if (day == "Sunday") return 950;
    return 1;
}

// The rating of draw percentage P for audience potential A, each step
// written to the store and read back as the rules keep it. Never below 0.
void rate(std::string& store, const std::string& percentage, const std::string& audience) {
    store = percentage;
    store = text(val(store) / 100 * val(audience));
    store = text(std::max(0.0, Int(val(store)) / 100));
}

}  // namespace

void addproductionbonus(game::Game& game, std::string& pop, std::string& ent) {
    const auto& tv = game.tv;
    const std::string& day = game.main.day;
    state::add(pop, val(tv.quality) * 10);
    const std::string* comm = nullptr;
    if (day == "Monday" || day == "Sunday") comm = &tv.commtotal1;
    if (shell::eitherMidweekDay(day)) comm = &tv.commtotal2;
    if (!comm) return;
    const double bonus = Int(val(*comm) / 2);
    state::add(pop, bonus);
    state::add(ent, bonus);
}

void popenttvprod(game::Game& game) { addproductionbonus(game, game.night.totalpop, game.night.totalent); }

void ratings(game::Game& game) {
    auto& night = game.night;
    ratingsfrompercentage(game, text(Int(val(night.totalpop) / drawdivisor(game.main.day) * 100)),
                          {night.rating1, night.rating2, night.rating1, kPpvBuysPerPoint});
}

void ratingsfrompercentage(game::Game& game, const std::string& percentage, const PpvFigures& ppv) {
    auto& night = game.night;
    auto& tv = game.tv;
    const auto& m = game.main;
    const auto& info = game.world.info;
    namespace s = shell::settings;

    if (m.day == "Monday") {
        rate(night.rating1, percentage, tv.show1aud);
        const double low = val(tv.opplowestrating), high = val(tv.opphighestrating);
        const double span = high - low + 1;
        const double rival = span >= 1 ? Int(low) + game.dice.draw(static_cast<int>(span)) - 1 : Int(low);
        night.rating2 = text(std::max(0.0, rival));
        night.rating2 = text(val(night.rating2) / 100);
        tv.fromwhen.caption = "From Monday " + m.number + " " + m.month + " " + m.year;
        matches::LineContext c;
        c.mondayShowInRatings = s::read(info, s::mondayShowInRatings);
        c.rating = night.rating1;
        c.rivalMondayShow = s::read(info, s::rivalMondayShow);
        c.rivalRating = night.rating2;
        contracts::appendnews(game, kMondayRatingsNews, c);
    }
    if (shell::midweekShowDay(game)) {
        rate(night.rating1, percentage, tv.show2aud);
        matches::LineContext c;
        c.midweekShow = s::read(info, s::midweekShow);
        c.rating = night.rating1;
        contracts::appendnews(game, kMidweekRatingNews, c);
    }
    if (m.day == "Sunday") {
        rate(ppv.buyRate, percentage, tv.ppvaud);
        ppv.buys = text(Int(val(ppv.buyRate) * ppv.buysPerPoint));
        matches::LineContext c;
        c.ppvCaption = game.booking.ppvCaption.caption;
        c.rating = ppv.buyRate;
        c.amount = ppv.buys;
        contracts::appendnews(game, kBuyRateNews, c);
        game.world.lastppvbuyrate = ppv.buyRate;
        ppv.gross = text(val(ppv.buys) * 15);
        c.amount = ppv.gross;
        contracts::appendnews(game, kPpvGrossNews, c);
        shell::addtobalance(game, val(ppv.gross));
    }
}

const std::string* attendancepotential(const game::Game& game) {
    const auto& tv = game.tv;
    const std::string& day = game.main.day;
    if (day == "Monday") return &tv.show1att;
    if (shell::eitherMidweekDay(day)) return &tv.show2att;
    if (day == "Sunday") return &tv.ppvatt;
    return nullptr;
}

void putonattendence(game::Game& game) {
    const std::string* potential = attendancepotential(game);
    if (!potential) return;
    // A negative draw or potential gives an empty house, not negative takings.
    const double crowd = Int((val(game.night.totalpop) / drawdivisor(game.main.day) * 100) * (val(*potential) / 100));
    game.show.attendence.caption = text(std::max(0.0, crowd));
}

}  // namespace shownight
