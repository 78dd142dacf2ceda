#pragma once
// The one-night tournament.
namespace game { class Game; }

namespace events {

// Plays the whole tournament from the eight entrants of the bracket.
void tournament(game::Game& game);

}  // namespace events
