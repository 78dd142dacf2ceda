/*
 * Lays out the venue screen from the venues table: three headings, then one row of name, capacity
 * and hire labels for each venue, placed by its row number, with its name label wired to book that
 * venue.
 */
#include "shownight/venue_screen.h"

#include <string>

#include "game/game.h"
#include "shownight/venues.h"

namespace shownight {

VenueScreen::VenueScreen(game::Game& game) : ui::Screen(game.desktop, "Form18") {
    namespace grid = ui::grid;
    // Three columns: the venue's name, its capacity, its hire cost; sixteen
    // rows closer than the grid's, to fit under the heading.
    constexpr int nameX = grid::left, nameW = 5790, capX = 6615, capW = 2040, hireX = 8850, hireW = 2295;
    // Positions are in twips; row k sits at top + (k - 1) * rowPitch, so row 16 starts at 1155 +
    // 15 * 420 = 7455.
    constexpr int top = 1155, rowPitch = 420, rowHeight = 375;
    ui::placeTwips({
        {heading, grid::left, grid::headingTop, grid::width, grid::rowHeight},
        {venueHeading, nameX, 840, nameW, 300},
        {capacityHeading, capX, 840, capW, 300},
        {hireCostHeading, hireX, 840, hireW, 300},
    });
    ui::style::heading(heading);
    for (ui::Label* h : {&venueHeading, &capacityHeading, &hireCostHeading}) ui::style::columnHeading(*h);
    venueHeading.align = ui::Align::Left;
    capacityHeading.align = ui::Align::Right;
    hireCostHeading.align = ui::Align::Right;
    for (int k = 1; k <= kRows; ++k) {
        Row r = row(k);
        const Venue& v = venues()[k - 1];
        const int y = top + (k - 1) * rowPitch;
        r.venue.caption = std::string(v.caption);
        r.capacity.caption = std::string(v.capacityCaption);
        r.hireCost.caption = std::string(v.hireCaption);
        r.venue.placeTwips(nameX, y, nameW, rowHeight);
        r.capacity.placeTwips(capX, y, capW, rowHeight);
        r.hireCost.placeTwips(hireX, y, hireW, rowHeight);
        for (ui::Label* l : {&r.venue, &r.capacity, &r.hireCost}) l->font.points = ui::style::points::body;
        r.capacity.align = ui::Align::Right;
        r.hireCost.align = ui::Align::Right;
        // k is captured by value, so each row books its own venue; game is captured by reference
        // and must outlive the screen.
        r.venue.onClick = [&game, k] { bookvenue(game, k); };
    }
}

}  // namespace shownight
