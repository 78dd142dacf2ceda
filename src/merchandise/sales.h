#pragma once
// The weekly merchandise sales.
namespace game { class Game; }

namespace merchandise {

// Saturday: the week's takings and the standing orders' cost.
void merchandisesales(game::Game& game);

}  // namespace merchandise
