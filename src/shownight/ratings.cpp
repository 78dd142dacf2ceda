/*
 * Turns a night's summed draw into its business figures, kept as strings read with val and written
 * with text. ratings passes the draw, as a whole percentage of the day's drawDivisor, to
 * ratingsfrompercentage, which writes the rating or the PPV's buy rate, buys and gross, files news
 * and pays the gross in; putonattendence uses the uncut percentage for the crowd.
 */
#include "shownight/ratings.h"

#include <algorithm>

#include "contracts/news.h"
#include "game/game.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "shownight/news_lines.h"
#include "shownight/show_days.h"
#include "state/value.h"

namespace shownight {

using state::Int;
using state::text;
using state::val;

namespace {

// A standard PPV's buys for each point of its buy rate.
constexpr double kPpvBuysPerPoint = 345000;

// The rating of draw percentage P for audience potential A, each step
// written to the store and read back as the rules keep it. Never below 0.
void rate(std::string& store, const std::string& percentage, const std::string& audience) {
    store = percentage;
    // The draw's percentage of the audience potential: 75 percent of 800 gives 600.
    store = text(val(store) / 100 * val(audience));
    // Floored, then divided by 100, so 600 rates 6 and 455.7 rates 4.55.
    store = text(std::max(0.0, Int(val(store)) / 100));
}

}  // namespace

void addproductionbonus(game::Game& game, std::string& pop, std::string& ent) {
    const auto& tv = game.tv;
    // Ten draw per point of TV quality, even on a day with no show.
    state::add(pop, val(tv.quality) * 10);
    const ShowDay* show = showday(game.main.day);
    if (!show) return;
    // Half the commentary total, floored, so 15 gives 7; the same amount goes to draw and
    // entertainment alike.
    const double bonus = Int(val(tv.*show->commentary) / 2);
    state::add(pop, bonus);
    state::add(ent, bonus);
}

void popenttvprod(game::Game& game) { addproductionbonus(game, game.night.totalpop, game.night.totalent); }

void ratings(game::Game& game) {
    const ShowDay* show = showday(game.main.day);
    if (!show) return;
    auto& night = game.night;
    // A draw of 500 over Monday's 660 gives Int(75.76) = 75. On a PPV, rating1 holds the buy rate
    // and then the gross, and rating2 holds the buys.
    ratingsfrompercentage(game, text(Int(val(night.totalpop) / show->drawDivisor * 100)),
                          {night.rating1, night.rating2, night.rating1, kPpvBuysPerPoint});
}

void ratingsfrompercentage(game::Game& game, const std::string& percentage, const PpvFigures& ppv) {
    auto& night = game.night;
    auto& tv = game.tv;
    const auto& m = game.main;
    const auto& info = game.world.info;
    namespace s = shell::settings;

    // ratedshow, not showday: a midweek day that isn't the profile's own show night gets no rating
    // and no news.
    const ShowDay* show = ratedshow(game);
    if (!show) return;
    const std::string& audience = tv.*show->audience;
    switch (show->night) {
    case Night::Monday: {
        rate(night.rating1, percentage, audience);
        const double low = val(tv.opplowestrating), high = val(tv.opphighestrating);
        const double span = high - low + 1;
        // Low plus draw(span) − 1; low 250 and high 300 give a span of 51. When high is below low,
        // the span falls under 1 and the rival stays at low.
        const double rival = span >= 1 ? Int(low) + game.dice.draw(state::whole(span)) - 1 : Int(low);
        night.rating2 = text(std::max(0.0, rival));
        night.rating2 = text(val(night.rating2) / 100);
        tv.fromwhen.caption = "From Monday " + m.number + " " + m.month + " " + m.year;
        matches::LineContext c;
        c.mondayShowInRatings = s::read(info, s::mondayShowInRatings);
        c.rating = night.rating1;
        c.rivalMondayShow = s::read(info, s::rivalMondayShow);
        c.rivalRating = night.rating2;
        contracts::appendnews(game, kMondayRatingsNews, c);
        break;
    }
    case Night::Midweek: {
        rate(night.rating1, percentage, audience);
        matches::LineContext c;
        c.midweekShow = s::read(info, s::midweekShow);
        c.rating = night.rating1;
        contracts::appendnews(game, kMidweekRatingNews, c);
        break;
    }
    case Night::PayPerView: {
        rate(ppv.buyRate, percentage, audience);
        // A buy rate of 1.25 gives 431250 buys; at $15 each the gross below is 6468750, paid into
        // the balance.
        ppv.buys = text(Int(val(ppv.buyRate) * ppv.buysPerPoint));
        matches::LineContext c;
        c.ppvCaption = game.booking.ppvCaption.caption;
        c.rating = ppv.buyRate;
        c.amount = ppv.buys;
        contracts::appendnews(game, kBuyRateNews, c);
        // Recorded before the gross is written, since ratings passes one string as both the buy
        // rate and the gross.
        game.world.lastppvbuyrate = ppv.buyRate;
        ppv.gross = text(val(ppv.buys) * 15);
        c.amount = ppv.gross;
        contracts::appendnews(game, kPpvGrossNews, c);
        shell::addtobalance(game, val(ppv.gross));
        break;
    }
    }
}

void putcrowd(game::Game& game, const std::function<double(double potential)>& crowd) {
    const ShowDay* show = showday(game.main.day);
    if (!show) return;
    // A negative draw or potential gives an empty house, not negative takings.
    game.show.attendence.caption = text(std::max(0.0, Int(crowd(val(game.tv.*show->attendance)))));
}

void putonattendence(game::Game& game) {
    const ShowDay* show = showday(game.main.day);
    if (!show) return;
    // The draw's percentage of the divisor, not cut to a whole number.
    const double percentage = val(game.night.totalpop) / show->drawDivisor * 100;
    // Monday's draw of 500 is 75.7575 percent; a potential of 10000 gives 7575.75, floored to
    // 7575.
    putcrowd(game, [percentage](double potential) { return percentage * (potential / 100); });
}

}  // namespace shownight
