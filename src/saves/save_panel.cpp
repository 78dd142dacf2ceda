#include "saves/save_panel.h"

namespace saves {

void togglesavepanel(game::Game&) {}  // not built yet
void choosesave(game::Game&) {}       // not built yet
void saveselected(game::Game&) {}     // not built yet
void newsave(game::Game&) {}          // not built yet
void deletesave(game::Game&) {}       // not built yet

}  // namespace saves
