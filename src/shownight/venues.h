#pragma once
// The arenas a show can be booked into, and the booking.
#include <array>
#include <string_view>

#include "game/fwd.h"

namespace shownight {

struct Venue {
    std::string_view caption;  // as the venue screen lists it
    std::string_view capacityCaption;
    std::string_view hireCaption;
    int capacity;
    int hire;  // whole dollars
    std::string_view place;  // after "Live From " or "From " on the show screen
};

// The sixteen venues, in the screen's row order.
const std::array<Venue, 16>& venues();

// A click on venue row k (1 to 16): once confirmed, the hire is paid, tickets
// and merchandise sold on tonight's crowd, and the show screen opens.
void bookvenue(game::Game& game, int k);

}  // namespace shownight
