#pragma once
// Card positions: a match's place on the show, and the profile's chooser.
namespace game { class Game; }

namespace booking {

// The morale of the match's last pick, by his card position and the match number.
void moralechange(game::Game& game);

// The profile's role field opens the card-position chooser; a choice applies it.
void roleclick(game::Game& game);
void rolecomboclick(game::Game& game);

}  // namespace booking
