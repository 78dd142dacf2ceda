#pragma once
// The training camp's prospects.
namespace game { class Game; }

namespace contracts {

// A new prospect for the training camp.
void newprospect(game::Game& game);

}  // namespace contracts
