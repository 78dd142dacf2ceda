#include "business/audience.h"

#include <array>

#include "game/game.h"
#include "state/value.h"

namespace business {

using state::text;
using state::val;

namespace {

// Moves of show1aud, show2aud, ppvaud, show1att, show2att, ppvatt for a month
// whose average verdict is above 90, above 80, ..., above 30, not above 30.
using Moves = std::array<double, 6>;
using MoveTable = std::array<Moves, 8>;

constexpr MoveTable kMondayMoves = {{
    {4, 2, 5, 300, 250, 500},
    {3, 1, 2, 250, 150, 400},
    {1, 1, 1, 100, 50, 200},
    {0, 0, 0, 0, 0, 0},
    {-3, -1, -1, -50, -25, -100},
    {-5, -3, -5, -100, -50, -200},
    {-10, -6, -10, -250, -150, -500},
    {-20, -10, -20, -500, -350, -750},
}};

constexpr MoveTable kMidweekMoves = {{
    {4, 2, 2, 200, 300, 300},
    {2, 1, 1, 150, 200, 300},
    {1, 1, 1, 100, 150, 200},
    {0, 0, 0, 0, 0, 0},
    {-1, -3, 0, -50, -75, -100},
    {-2, -4, -1, -75, -100, -150},
    {-4, -6, -2, -100, -200, -250},
    {-10, -20, -4, -200, -400, -350},
}};

void judge(game::Game& game, std::string& sum, const std::string& count, const MoveTable& table) {
    // A count of nothing (written "0", or damaged) has no average.
    if (count == "0" || val(count) == 0) return;
    sum = text(state::Int(val(sum) / val(count)));
    const double a = val(sum);
    // Row k holds for an average above 90 - 10k and not above 100 - 10k; the
    // last row takes everything not above 30.
    for (int k = 0; k < static_cast<int>(table.size()); ++k) {
        const double above = 90 - 10 * k;
        const bool holds = k == 0 ? a > above : k == 7 ? a <= 30 : a > above && a <= above + 10;
        // The row of no change writes nothing back.
        if (!holds || table[k] == Moves{}) continue;
        auto& tv = game.tv;
        std::string* potentials[] = {&tv.show1aud, &tv.show2aud, &tv.ppvaud, &tv.show1att, &tv.show2att, &tv.ppvatt};
        for (size_t p = 0; p < 6; ++p) state::add(*potentials[p], table[k][p]);
    }
}

}  // namespace

void effectratings(game::Game& game) {
    auto& l = game.lineup;
    judge(game, l.runningmondaytotal, l.numberofmondays, kMondayMoves);
    judge(game, l.midweekrunningtotal, l.numberofmidweeks, kMidweekMoves);
    l.numberofmondays = "0";
    l.numberofmidweeks = "0";
    l.runningmondaytotal = "0";
    l.midweekrunningtotal = "0";
}

}  // namespace business
