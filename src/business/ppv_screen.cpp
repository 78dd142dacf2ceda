#include "business/ppv_screen.h"

#include "game/game.h"

namespace business {

PpvScreen::PpvScreen(game::Game& game) : ui::Screen(game.desktop, "Form25") {}

void openppv(game::Game&) {}  // not built yet

}  // namespace business
