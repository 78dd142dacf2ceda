#pragma once
#include "game/fwd.h"

namespace saves {

// The main screen's "Save Game" opens the save panel, and "Cancel Save" closes it.
void togglesavepanel(game::Game& game);
// The save panel's controls: picking a save previews it, "Save" saves over it,
// "New Save" saves under a new name, and "Delete" deletes it.
void choosesave(game::Game& game);
void saveselected(game::Game& game);
void newsave(game::Game& game);
void deletesave(game::Game& game);

}  // namespace saves
