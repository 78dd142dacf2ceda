#include "shownight/results_screen.h"

#include "game/game.h"

namespace shownight {

ResultsScreen::ResultsScreen(game::Game& game) : ui::Screen(game.desktop, "Form19") {}

}  // namespace shownight
