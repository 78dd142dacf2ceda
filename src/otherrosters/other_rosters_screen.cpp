#include "otherrosters/other_rosters_screen.h"

#include "game/game.h"

namespace otherrosters {

OtherRostersScreen::OtherRostersScreen(game::Game& game) : ui::Screen(game.desktop, "Form28") {}

void openrivalroster(game::Game&) {}  // not built yet
void openthirdroster(game::Game&) {}  // not built yet
void openmorerosters(game::Game&) {}  // not built yet

}  // namespace otherrosters
