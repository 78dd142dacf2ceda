#include "business/tv_screen.h"

#include "game/game.h"

namespace business {

TvScreen::TvScreen(game::Game& game) : ui::Screen(game.desktop, "Form12") {}

}  // namespace business
