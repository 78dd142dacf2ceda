#include "market/deals_screen.h"

#include "game/game.h"

namespace market {

DealsScreen::DealsScreen(game::Game& game) : ui::Screen(game.desktop, "Form20") {}

}  // namespace market
