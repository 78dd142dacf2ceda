// "Give Release": one of the player's own wrestlers let go before his contract
// runs out, for the wages of the weeks left on it.
#include "contracts/release.h"

#include "contracts/news.h"
#include "contracts/news_lines.h"
#include "game/game.h"
#include "market/departures.h"
#include "shell/calendar.h"
#include "state/value.h"

namespace contracts {

namespace {

// Whole weeks from today to the first day of the expiry month, at least one.
// An expiry the calendar never reaches (past, or not a month and a year) costs
// the minimum; the game's own calendar is never stepped.
int weeksleft(const game::Game& game, const std::string& expiry) {
    const state::Calendar date = game.main.calendar();
    int weeks = 0;
    const auto reached = state::lookahead(
        date, [&expiry](const state::Calendar& c) { return c.month + " " + c.year == expiry; },
        [&weeks, &date](const state::Calendar& c) {
            if (c.day == date.day) ++weeks;
        });
    return reached && weeks > 0 ? weeks : 1;
}

}  // namespace

void giverelease(game::Game& game) {
    NegotiationScreen& n = game.negotiation;
    const auto& table = game.roster.table;
    const std::string name = n.wrestlername.caption;
    int row = 0;
    for (int i = 1; i < table.count(); ++i)
        if (table[i].names == name) row = i;
    if (row == 0) return;

    const double weeks = weeksleft(game, table[row].style);
    const std::string cost = state::text(weeks * state::val(table[row].wages));
    const bool forNothing = state::val(table[row].morale) < 40;
    if (!game.dialogs.confirm(forNothing ? "Release " + name + "?"
                                   : "To release " + name + " will cost $" + cost + ". Go ahead with release?"))
        return;
    game.dialogs.inform(name + " has now been released.");
    if (!forNothing) shell::addtobalance(game, -state::val(cost));

    auto& leavers = game.main.leaverList;
    leavers.clear();
    const std::string code = market::destinationdraw(game, state::val(game.profile.pop.caption));
    const std::string& leaver = game.profile.wrestlername.caption;
    for (int i = 1; i < table.count(); ++i) {
        if (table[i].names != leaver) continue;
        leavers.push_back(leaver);
        if (const std::string joined = market::joinedpromotion(game, code); !joined.empty()) {
            matches::LineContext c = about(leaver);
            c.promotion = joined;
            appendnews(game, kReleasedSignsNews, c);
        }
        market::transferfromroster(game, i, code);
        market::departureeffects(game, state::val(table[i].pop), code, market::Departure::release);
    }
    market::removeleavers(game);
    game.main.show();
    n.hide();
}

}  // namespace contracts
