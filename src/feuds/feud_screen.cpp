#include "feuds/feud_screen.h"

#include "game/game.h"

namespace feuds {

FeudScreen::FeudScreen(game::Game& game) : ui::Screen(game.desktop, "Form11") {}

void openfeuds(game::Game&) {}  // not built yet

}  // namespace feuds
