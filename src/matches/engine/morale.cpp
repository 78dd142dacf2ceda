/*
 * Adjusts roster morale after a match from the winner code in `game.night.whowins`. `addmorale` is
 * the single write path: it finds every roster row with the name and stores the new value as text.
 * The singles and tag changers read the card slots of winner and losers and call it per man, so
 * they must run after the winner code is set. A singles upset also raises the winner's pop and
 * adds a news line.
 */
#include "matches/engine/morale.h"

#include "game/game.h"
#include "matches/engine/fronts.h"
#include "matches/engine/match_lines.h"
#include "matches/engine/report.h"
#include "state/value.h"

namespace matches {

using state::text;
using state::val;

// Clamping follows the direction of the change. Morale 98 plus 3 gives 101, stored as 100. A rise
// on a value already under 0 is not clamped.
void addmorale(game::Game& game, const std::string& name, double delta, bool bounded) {
    game.roster.table.forEachNamed(name, [&](roster::Wrestler& row) {
        double m = val(row.morale) + delta;
        if (bounded && delta > 0 && m > 100) m = 100;
        if (bounded && delta < 0 && m < 0) m = 0;
        row.morale = text(m);
    });
}

void singlesmoralechanger(game::Game& game) {
    auto& night = game.night;
    int w = night.whowins == "1" ? 1 : night.whowins == "2" ? 2 : 0;
    // Any other code ("b", "r" or empty) leaves morale untouched.
    if (w == 0) return;
    auto W = night.slot(w);
    auto L = night.slot(3 - w);
    const std::string winner = W.wrestler, loser = L.wrestler;
    addmorale(game, winner, 3);
    addmorale(game, loser, -1);

    // An upset: a winner drawing from 25 to under 50 over a star above 80.
    double pw = val(W.pop), pl = val(L.pop);
    // The pop values come from the card slots as read before any change here. For example, 30
    // against 85 takes the "put over" branch.
    if (pw < 25 || pw >= 50) return;
    struct Upset {
        double winnerMorale, winnerPop, loserMorale;
        std::string_view complaint;
    };
    Upset upset;
    if (pl > 90)
        upset = {20, 15, -30, kJobComplaint};
    else if (pl > 80)
        upset = {15, 10, -20, kPutOverComplaint};
    else
        return;
    // This stacks on the +3 above, each clamped on its own: morale 90 goes to 93, then to 113,
    // stored as 100.
    addmorale(game, winner, upset.winnerMorale);
    game.roster.table.forEachNamed(winner,
                                   [&](roster::Wrestler& row) { state::add(row.pop, upset.winnerPop); });
    addmorale(game, loser, upset.loserMorale);
    game.news.newslist.push_back(expand(upset.complaint, matchContext(game)));
}

void tagteammoralechanger(game::Game& game) {
    auto& night = game.night;
    int w = night.whowins == "1" ? 1 : night.whowins == "2" ? 2 : 0;
    if (w == 0) return;
    // Side 1 is slots 1–2 and side 2 is slots 3–4; `winners` and `losers` are the first slot of
    // each pair.
    const int winners = w == 1 ? 1 : 3, losers = w == 1 ? 3 : 1;
    const std::string w1 = night.slot(winners).wrestler, w2 = night.slot(winners + 1).wrestler;
    const std::string l1 = night.slot(losers).wrestler, l2 = night.slot(losers + 1).wrestler;
    addmorale(game, w1, 2);
    addmorale(game, w2, 2);
    addmorale(game, l1, -1);
    addmorale(game, l2, -1);
}

}  // namespace matches
