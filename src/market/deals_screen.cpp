#include "market/deals_screen.h"

#include "game/game.h"

namespace market {

DealsScreen::DealsScreen(game::Game& game) : ui::Screen(game.desktop, "Form20") {}

void opendeals(game::Game&) {}  // not built yet
void openpushes(game::Game&) {}  // not built yet

}  // namespace market
