#include "otherrosters/outside_profile_screen.h"

#include "game/game.h"

namespace otherrosters {

OutsideProfileScreen::OutsideProfileScreen(game::Game& game) : ui::Screen(game.desktop, "Form29") {}

}  // namespace otherrosters
