/*
 * Shortens each injured wrestler's injury by one week and posts news saying when they will be fit.
 */
#include "roster/healing.h"

#include "contracts/news.h"
#include "game/game.h"
#include "roster/news_lines.h"
#include "state/value.h"

namespace roster {

using state::text;
using state::val;

void injurychange(game::Game& game) {
    auto& table = game.roster.table;
    for (int i = 1; i < table.count(); ++i) {
        auto& w = table[i];
        double weeks = val(w.injury);
        // The negated test skips zero, negative counts and NaN alike.
        if (!(weeks > 0)) continue;
        weeks -= 1;
        w.injury = text(weeks);
        matches::LineContext c = contracts::about(w.names);
        c.amount = w.injury;
        // The count left after the decrement picks the line: an injury of 3 becomes 2 and reads
        // "in 2 weeks".
        contracts::appendnews(game, weeks == 0 ? kFitAgainNews : weeks > 1 ? kFitInWeeksNews : kFitInAWeekNews, c);
    }
}

}  // namespace roster
