#pragma once
#include "game/fwd.h"

namespace saves {

// The main screen's "Save Game" / "Cancel Save": opens or closes the save panel.
void togglesavepanel(game::Game& game);
// The save panel: picking a save, "Save", "New Save" and "Delete".
void choosesave(game::Game& game);
void saveselected(game::Game& game);
void newsave(game::Game& game);
void deletesave(game::Game& game);

}  // namespace saves
