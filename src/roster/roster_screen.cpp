#include "roster/roster_screen.h"

#include "game/game.h"

namespace roster {

RosterScreen::RosterScreen(game::Game& game) : ui::Screen(game.desktop, "Form6") {}

void showroster(game::Game&) {}  // not built yet

}  // namespace roster
