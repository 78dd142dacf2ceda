#pragma once
// A roster row with its columns named, so that no two strings can trade
// places: addWrestler(game, {.names = "Ace", .pop = "70", .morale = "50"}).
// Designated initialisers follow the column order of roster::Wrestler.
#include <utility>

#include "game/game.h"
#include "roster/roster_table.h"

namespace testing_support {

inline roster::Wrestler& addWrestler(game::Game& game, roster::Wrestler w) {
    auto& table = game.roster.table;
    table.append(std::move(w));
    return table[table.count() - 1];
}

}  // namespace testing_support
