/*
 * Handles contract ends by month. contractwarning posts news for rows whose style holds next
 * month's name. contractexpire moves out every row whose style holds this month, recording the
 * names in leaverList for removeleavers.
 */
#include "market/contract_expiry.h"

#include "contracts/news.h"
#include "game/game.h"
#include "market/departures.h"
#include "market/news_lines.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "state/value.h"

namespace market {

void contractwarning(game::Game& game) {
    auto& m = game.main;
    if (const auto k = state::monthIndex(m.month)) {
        // December wraps to the first month and the next year, so "December" of "1999" gives the
        // first month with "2000". A month monthIndex does not know leaves contractnextmonth as it
        // was.
        const bool december = *k + 1 == state::kMonths.size();
        m.contractnextmonth = std::string(state::kMonths[(*k + 1) % state::kMonths.size()]) + " " +
                              (december ? state::text(state::val(m.year) + 1) : m.year);
    }
    const auto& table = game.roster.table;
    for (int i = 1; i < table.count(); ++i)
        if (table[i].style == m.contractnextmonth)
            contracts::appendnews(game, kContractRunsOutNews, contracts::about(table[i].names));
}

void contractexpire(game::Game& game) {
    auto& m = game.main;
    m.leaverList.clear();
    const std::string thisMonth = m.month + " " + m.year;
    const auto& info = game.world.info;
    const int rows = game.roster.table.count();
    for (int i = 1; i < rows; ++i) {
        const roster::Wrestler& w = game.roster.table[i];
        // The match is on the full "month year" text, so a row ending in the same month of another
        // year stays.
        if (w.style != thisMonth) continue;
        const double pop = state::val(w.pop);
        const std::string code = destinationdraw(game, pop);
        m.leaverList.push_back(w.names);
        matches::LineContext c = contracts::about(w.names);
        const shell::settings::Named to = shell::settings::named(info, code);
        if (to.rival) {
            c.promotion = shell::settings::read(info, shell::settings::rivalDisplayName);
            contracts::appendnews(game, kExpiredAndSignedNews, c);
        }
        if (to.third) {
            c.promotion = shell::settings::read(info, shell::settings::thirdDisplayName);
            contracts::appendnews(game, kExpiredAndSignedNews, c);
        }
        if (to.other) contracts::appendnews(game, kExpiredAndSignedElsewhereNews, c);
        // Rows leave only in removeleavers after the loop, so each index i still names the row
        // being read. pop was read before the transfer for departureeffects.
        transferfromroster(game, i, code);
        departureeffects(game, pop, code, Departure::contractExpiry);
    }
    removeleavers(game);
}

}  // namespace market
