/*
 * Scores the tournament night through the standard show's routines, fed with the bracket's own
 * totals. addtvpop adds the production bonus into the draw and entertainment totals. ratings works
 * from percentagepop and changeaverage from percentageent, so tournament must set both percentages
 * first. newchampion moves any belt whose name matches the title at stake, and tournamentcrowd
 * scales the attendance potential by the draw percentage.
 */
#include "events/tournament_accounts.h"

#include <string>

#include "contracts/news.h"
#include "events/tournament_lines.h"
#include "game/game.h"
#include "matches/engine/lines.h"
#include "shownight/ratings.h"
#include "shownight/show_days.h"
#include "shownight/verdict.h"
#include "state/value.h"
#include "titles/news_lines.h"
#include "titles/prestige.h"
#include "titles/title_records.h"

namespace events {

using state::val;

namespace {

// The King Of The Ring's buys for each point of its buy rate.
constexpr double kTournamentBuysPerPoint = 308695;

}  // namespace

void addtvpop(game::Game& game) { shownight::addproductionbonus(game, game.bracket.totalpop, game.bracket.totalent); }

void ratings(game::Game& game) {
    auto& b = game.bracket;
    shownight::ratingsfrompercentage(game, b.percentagepop,
                                     {b.totalpop, b.rating2, b.totalent, kTournamentBuysPerPoint});
}

void changeaverage(game::Game& game) {
    const double e = val(game.bracket.percentageent);
    if (shownight::ppvnight(game.main.day))
        shownight::ppvverdict(game, e);
    else
        shownight::tvverdict(game, e, shownight::verdictending(e));
}

void newchampion(game::Game& game) {
    const std::string title = game.booking.tournamentTitleCombo.text;
    const std::string winner = game.bracket.winner;
    // Belts are tried in the order 1, 2, 3, 5, 4, and every belt whose name matches the title is
    // moved, not only the first.
    for (int belt : {1, 2, 3, 5, 4}) {
        if (!titles::isbelt(game, belt, title)) continue;
        // Only the top belt changes its value and resets the days since a win, before its holder
        // changes.
        if (belt == 1) {
            titles::changetopbeltvalue(game);
            game.world.dayssincewin = "0";
        }
        ui::Label& holder = game.champions.holder(belt);
        // The reign is ended under the outgoing holder's name, read before the winner overwrites
        // it.
        if (titles::endreign(game, belt, holder.caption)) {
            contracts::appendnews(game, titles::kRecordReign, contracts::about(holder.caption));
        }
        holder.caption = winner;
        titles::addhistoryline(game, belt, winner + " (Won Tournament)");
        if (belt == 1) {
            titles::workingchamp(game, 1) = winner;
            titles::newchampeffect(game);
        }
    }
}

void tournamentcrowd(game::Game& game) {
    // Whole numbers: floored exactly, so 29% of 100 is 29, not a hair under.
    const double p = val(game.bracket.percentagepop);
    // For example, a draw percentage of 40 on a potential of 2000 gives a crowd of 800.
    shownight::putcrowd(game, [p](double potential) { return p * potential / 100; });
}

}  // namespace events
