#include "events/royal_rumble_screen.h"

#include "game/game.h"

namespace events {

RoyalRumbleScreen::RoyalRumbleScreen(game::Game& game) : ui::Screen(game.desktop, "Form21") {}

}  // namespace events
