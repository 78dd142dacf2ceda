#pragma once
// The list of recent face and heel turns.
namespace game { class Game; }

namespace booking {

// Every turn one day older; turns older than 150 days leave the list.
void updateturnslists(game::Game& game);

}  // namespace booking
