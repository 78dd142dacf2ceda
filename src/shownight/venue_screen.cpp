#include "shownight/venue_screen.h"

#include <string>

#include "game/game.h"
#include "shownight/venues.h"

namespace shownight {

VenueScreen::VenueScreen(game::Game& game) : ui::Screen(game.desktop, "Form18") {
    ui::style::heading(heading);
    heading.place(212, 16, 600, 44);
    // Three columns: the venue's name, its capacity, its hire cost.
    constexpr int nameX = 112, nameW = 440, capX = 572, capW = 160, hireX = 752, hireW = 180;
    constexpr int headY = 72, top = 110, rowH = 39;
    venueHeading.place(nameX, headY, nameW, 30);
    capacityHeading.place(capX, headY, capW, 30);
    hireCostHeading.place(hireX, headY, hireW, 30);
    for (ui::Label* h : {&venueHeading, &capacityHeading, &hireCostHeading}) ui::style::columnHeading(*h);
    venueHeading.align = ui::Align::Left;
    capacityHeading.align = ui::Align::Right;
    hireCostHeading.align = ui::Align::Right;
    for (int k = 1; k <= kRows; ++k) {
        Row r = row(k);
        const Venue& v = venues()[k - 1];
        const int y = top + (k - 1) * rowH;
        r.venue.caption = std::string(v.caption);
        r.capacity.caption = std::string(v.capacityCaption);
        r.hireCost.caption = std::string(v.hireCaption);
        r.venue.place(nameX, y, nameW, rowH - 6);
        r.capacity.place(capX, y, capW, rowH - 6);
        r.hireCost.place(hireX, y, hireW, rowH - 6);
        for (ui::Label* l : {&r.venue, &r.capacity, &r.hireCost}) l->font.points = ui::style::points::body;
        r.capacity.align = ui::Align::Right;
        r.hireCost.align = ui::Align::Right;
        r.venue.onClick = [&game, k] { bookvenue(game, k); };
    }
}

}  // namespace shownight
