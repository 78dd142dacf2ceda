#include "booking/booking_screen.h"

#include "game/game.h"

namespace booking {

BookingScreen::BookingScreen(game::Game& game) : ui::Screen(game.desktop, "Form13") {}

}  // namespace booking
