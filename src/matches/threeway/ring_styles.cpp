/*
 * Says one line of a style's pair: "High Flyer" is row 3, so a draw of 2 says entry 7.
 */
#include "matches/threeway/ring_styles.h"

#include "game/game.h"
#include "matches/engine/report.h"

namespace matches::threeway {

void styleline(game::Game& game, Report& r, const std::array<std::string_view, 16>& table,
               const std::string& style) {
    if (int row = styleRow(style); row >= 0) r.say(table[2 * row + game.dice.draw(2) - 1]);
}

}  // namespace matches::threeway
