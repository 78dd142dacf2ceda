#include "shownight/show_screen.h"

#include "game/game.h"

namespace shownight {

ShowScreen::ShowScreen(game::Game& game) : ui::Screen(game.desktop, "Form16") {}

}  // namespace shownight
