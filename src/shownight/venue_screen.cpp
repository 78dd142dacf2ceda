#include "shownight/venue_screen.h"

#include <stdexcept>
#include <string>

#include "game/game.h"
#include "shownight/venues.h"

namespace shownight {

VenueScreen::Row VenueScreen::row(int k) {
    if (k < 1 || k > kRows) throw std::out_of_range("no venue row " + std::to_string(k));
    using L = ui::Label VenueScreen::*;
    using V = VenueScreen;
    static constexpr L venue[] = {&V::venue1,  &V::venue2,  &V::venue3,  &V::venue4,  &V::venue5,  &V::venue6,
                                  &V::venue7,  &V::venue8,  &V::venue9,  &V::venue10, &V::venue11, &V::venue12,
                                  &V::venue13, &V::venue14, &V::venue15, &V::venue16};
    static constexpr L capacity[] = {&V::capacity1,  &V::capacity2,  &V::capacity3,  &V::capacity4,
                                     &V::capacity5,  &V::capacity6,  &V::capacity7,  &V::capacity8,
                                     &V::capacity9,  &V::capacity10, &V::capacity11, &V::capacity12,
                                     &V::capacity13, &V::capacity14, &V::capacity15, &V::capacity16};
    static constexpr L hire[] = {&V::hireCost1,  &V::hireCost2,  &V::hireCost3,  &V::hireCost4,
                                 &V::hireCost5,  &V::hireCost6,  &V::hireCost7,  &V::hireCost8,
                                 &V::hireCost9,  &V::hireCost10, &V::hireCost11, &V::hireCost12,
                                 &V::hireCost13, &V::hireCost14, &V::hireCost15, &V::hireCost16};
    return {this->*venue[k - 1], this->*capacity[k - 1], this->*hire[k - 1]};
}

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
