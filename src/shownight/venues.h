#pragma once
// The arenas a show can be booked into, and the booking.
#include <array>
#include <string>
#include <string_view>

#include "game/fwd.h"

namespace shownight {

struct Venue {
    Venue(std::string_view name, int seats, int dollars, std::string_view where);

    std::string_view caption;  // as the venue screen lists it
    int capacity;
    int hire;  // whole dollars
    std::string_view place;  // after "Live From " or "From " on the show screen
    // The figures as the venue screen lists them, written from the numbers
    // so the two cannot disagree: "5,000", "$200,000".
    std::string capacityCaption;
    std::string hireCaption;
};

// The sixteen venues, in the screen's row order.
const std::array<Venue, 16>& venues();

// A click on venue row k (1 to 16): once confirmed, the hire is paid, tickets
// and merchandise sold on tonight's crowd, and the show screen opens.
void bookvenue(game::Game& game, int k);

}  // namespace shownight
