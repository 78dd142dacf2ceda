#pragma once
namespace game { class Game; }

namespace shell {

// "START NEW GAME": the player's name, the source rosters, the promotion choice.
void startnewgame(game::Game& game);

}  // namespace shell
