#include "merchandise/merchandise_screen.h"

#include "game/game.h"

namespace merchandise {

MerchandiseScreen::MerchandiseScreen(game::Game& game) : ui::Screen(game.desktop, "Form26") {}

void openmerchandise(game::Game&) {}  // not built yet

}  // namespace merchandise
