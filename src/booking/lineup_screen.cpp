#include "booking/lineup_screen.h"

#include "game/game.h"

namespace booking {

LineUpScreen::LineUpScreen(game::Game& game) : ui::Screen(game.desktop, "Form15") {}

}  // namespace booking
