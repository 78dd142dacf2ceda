/*
 * Runs the other promotions' daily move. One die picks the acting promotion, and another chooses
 * between an offer for one of the player's wrestlers and a raid handed to raid(). An offer picks a
 * random roster row and tests it against the acting promotion's rule. If it passes, the wrestler,
 * promotion code, amount and days are appended to the four parallel lists of game.deals.
 */
#include "market/other_promotions.h"

#include <array>

#include "contracts/news.h"
#include "game/game.h"
#include "market/raids.h"
#include "shell/settings.h"
#include "state/value.h"

namespace market {

namespace {

namespace settings = shell::settings;

// At most this many offers wait for an answer; the offers screen has a row for each.
constexpr size_t kMaxOffers = 8;

// qualifies gates a wrestler by draw value and ent. factors holds three multipliers of his value,
// and one three-sided die picks among them.
struct OfferRule {
    bool (*qualifies)(double pop, double ent);
    std::array<double, 3> factors;
};

// The main rival under profile "1", under profile "2", the third promotion, the other promotions.
constexpr std::array<OfferRule, 4> kOfferRules = {{
    {[](double pop, double ent) { return pop > 70 || ent > 70; }, {0.9, 1.0, 1.3}},
    {[](double pop, double ent) { return pop > 65 || ent > 60; }, {0.8, 0.9, 1.1}},
    {[](double pop, double ent) { return ent > 60 && pop < 90; }, {0.7, 0.8, 0.9}},
    {[](double pop, double ent) { return ent > 40 && pop < 90; }, {0.65, 0.9, 1.2}},
}};

}  // namespace

int recordpick(game::Game& game, int count) { return count > 1 ? game.dice.draw(count - 1) : 0; }

void offerevent(game::Game& game, Acting acting) {
    const auto& info = game.world.info;
    const std::string profile = settings::read(info, settings::profile);
    size_t rule = 0;
    std::string code;
    switch (acting) {
    case Acting::rival:
        if (profile != "1" && profile != "2") return;
        rule = profile == "1" ? 0 : 1;
        code = settings::read(info, settings::rivalCode);
        break;
    case Acting::third:
        rule = 2;
        code = settings::read(info, settings::thirdCode);
        break;
    case Acting::other:
        rule = 3;
        code = settings::kOtherCode;
        break;
    }
    const auto& table = game.roster.table;
    const int i = recordpick(game, table.count());
    if (i == 0) return;
    const roster::Wrestler& w = table[i];
    if (!kOfferRules[rule].qualifies(state::val(w.pop), state::val(w.ent))) return;
    auto& deals = game.deals;
    // The room test comes after the pick and the rule, so those dice are drawn even when the list
    // is full.
    if (deals.names.size() >= kMaxOffers) return;
    // draw(3) - 1 indexes factors 0 to 2. A wrestler valued 1000 under rule 0, with a roll of 3,
    // is offered 1000 × 1.3 = 1300.
    const double factor = kOfferRules[rule].factors[static_cast<size_t>(game.dice.draw(3) - 1)];
    deals.offers.push_back(state::text(state::Int(state::val(w.values) * factor)));
    deals.names.push_back(w.names);
    deals.feds.push_back(code);
    // The days come out between 5 and 10.
    deals.days.push_back(state::text(game.dice.draw(6) + 4));
    contracts::appendnews(game, "You have received an offer from another Promotion.");
}

void otherfedssign(game::Game& game) {
    // Acting runs from 1 to 3, so the cast covers every result of the die.
    const auto acting = static_cast<Acting>(game.dice.draw(3));
    if (acting == Acting::rival) {
        const std::string profile = settings::read(game.world.info, settings::profile);
        if (profile != "1" && profile != "2") return;
    }
    // Event 1 is an offer, with 1 chance in 4 for Other and 1 in 5 for the rest. Other results go
    // to raid as events 2 to 4 for Other, or 2 to 5 for the others.
    const int event = game.dice.draw(acting == Acting::other ? 4 : 5);
    if (event == 1)
        offerevent(game, acting);
    else
        raid(game, acting, event);
}

}  // namespace market
