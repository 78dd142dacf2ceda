#pragma once
namespace game { class Game; }

namespace shell {

// "Next Day": the daily step.
void nextday(game::Game& game);

}  // namespace shell
