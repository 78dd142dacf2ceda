#include "roster/healing.h"

#include "contracts/news.h"
#include "game/game.h"
#include "state/value.h"

namespace roster {

using state::text;
using state::val;

void injurychange(game::Game& game) {
    auto& table = game.roster.table;
    for (int i = 1; i < table.count(); ++i) {
        auto& w = table[i];
        double weeks = val(w.injury);
        if (!(weeks > 0)) continue;
        weeks -= 1;
        w.injury = text(weeks);
        if (weeks == 0)
            contracts::appendnews(game, w.names + " is now fit to wrestle again.");
        else if (weeks > 1)
            contracts::appendnews(game, w.names + " will be fit to wrestle again in " + w.injury + " weeks.");
        else
            contracts::appendnews(game, w.names + " will be fit to wrestle again in " + w.injury + " week.");
    }
}

}  // namespace roster
