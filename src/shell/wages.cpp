/*
 * Sums every roster row's wages from row 1 into the shared wage total, takes that amount from the
 * balance and queues the wages news with it as the amount.
 */
#include "shell/wages.h"

#include "contracts/news.h"
#include "game/game.h"
#include "roster/news_lines.h"
#include "shell/calendar.h"
#include "state/value.h"

namespace shell {

using state::val;

void paywages(game::Game& game) {
    auto& total = game.world.wagetotal;
    total = "0";
    const auto& table = game.roster.table;
    for (int i = 1; i < table.count(); ++i) state::add(total, val(table[i].wages));
    addtobalance(game, -val(total));
    matches::LineContext c;
    c.amount = total;
    contracts::appendnews(game, roster::kWagesNews, c);
}

}  // namespace shell
