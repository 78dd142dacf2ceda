#pragma once
namespace game { class Game; }

namespace shell {

// The main screen's "Exit": asks, then ends the program.
void confirmexit(game::Game& game);

}  // namespace shell
