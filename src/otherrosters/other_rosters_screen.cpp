#include "otherrosters/other_rosters_screen.h"

#include "game/game.h"

namespace otherrosters {

OtherRostersScreen::OtherRostersScreen(game::Game& game) : ui::Screen(game.desktop, "Form28") {}

}  // namespace otherrosters
