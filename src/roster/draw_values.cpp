/*
 * Moves each wrestler's draw value by morale, skipping table row 0 and anyone already at 97 or
 * more.
 */
#include "roster/draw_values.h"

#include "game/game.h"
#include "state/value.h"

namespace roster {

using state::text;
using state::val;

void changedrawvalues(game::Game& game) {
    auto& table = game.roster.table;
    for (int i = 1; i < table.count(); ++i) {
        auto& w = table[i];
        if (val(w.pop) >= 97) continue;
        const double morale = val(w.morale);
        // Each rule reads the draw value as the rules before it left it.
        auto raise = [&w](double by) { state::add(w.pop, by); };
        // Morale of exactly 80 or exactly 90 changes nothing.
        if (morale > 80 && morale < 90) raise(1);
        if (morale > 90) {
            // With morale 95 and a draw of 58, the first rule adds 5 to make 63. The next band
            // then adds 3 to make 66, and the 70 band's test fails.
            if (val(w.pop) < 60) raise(5);
            if (val(w.pop) >= 60 && val(w.pop) < 70) raise(3);
            if (val(w.pop) >= 70 && val(w.pop) < 80) raise(2);
            if (val(w.pop) >= 80) raise(1);
        }
        if (morale < 40 && val(w.pop) > 20) raise(-3);
    }
}

}  // namespace roster
