#include "shownight/venue_screen.h"

#include "game/game.h"

namespace shownight {

VenueScreen::VenueScreen(game::Game& game) : ui::Screen(game.desktop, "Form18") {}

}  // namespace shownight
