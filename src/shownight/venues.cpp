/*
 * Holds the sixteen bookable venues with their figures formatted for display, and carries out a
 * booking. Once the player confirms, bookvenue pays the hire and caps tonight's attendance at the
 * venue's capacity. It then takes ticket and merchandise money on the crowd, writes the show
 * screen's location and date lines, adds a merchandise news line and swaps the venue screen for
 * the show screen.
 */
#include "shownight/venues.h"

#include <algorithm>
#include <string>

#include "contracts/news.h"
#include "game/game.h"
#include "shell/calendar.h"
#include "shownight/news_lines.h"
#include "shownight/opening_lines.h"
#include "state/value.h"

namespace shownight {

using state::text;
using state::val;

namespace {

// What each of tonight's crowd pays: a ticket, and merchandise.
constexpr double kTicketPrice = 25;
// With a 5,000 sell-out these give 5000 * 25 = 125,000 in tickets and 5000 * 7 = 35,000 in
// merchandise, against a hire of 200,000.
constexpr double kMerchandiseAHead = 7;

// A whole number of 0 or more with its thousands marked off: "1,500,000".
std::string grouped(int n) {
    std::string digits = text(n);
    // Commas go in from the right every three digits: "1500000" takes one at 4, then one at 1,
    // giving "1,500,000"; "200" takes none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

}  // namespace

Venue::Venue(std::string_view name, int seats, int dollars, std::string_view where)
    : caption(name),
      capacity(seats),
      hire(dollars),
      place(where),
      capacityCaption(grouped(seats)),
      hireCaption("$" + grouped(dollars)) {}

const std::array<Venue, 16>& venues() {
    static const std::array<Venue, 16> table = {{
        {"Civic Centre, Philadelphia", 5000, 200000, "The Civic Centre, Philadelphia"},
        {"Charleston Coliseum", 7000, 300000, "The Charleston Coliseum"},
        {"Municipal Auditorium, Nashville", 7000, 300000, "The Municipal Auditorium, Nashville"},
        {"Civic Centre, North Carolina", 7000, 300000, "The Civic Centre, North Carolina"},
        {"Bayfront Centre, Florida", 10000, 450000, "The Bayfront Centre, Florida"},
        {"MGM Grand Garden Arena, Las Vegas", 10000, 450000, "The MGM Grand Garden Arena, Las Vegas"},
        {"Scope Arena, Virginia", 12000, 540000, "The Scope Arena, Virginia"},
        {"Kestrelmoor Arena, Detroit", 14000, 630000, "The Kestrelmoor Arena, Detroit"},
        {"U.S. Air Arena, Maryland", 14000, 630000, "The U.S. Air Arena, Maryland"},
        {"The Baltimore Arena", 14000, 630000, "The Baltimore Arena"},
        {"Orlando Arena, Florida", 15000, 675000, "The Orlando Arena, Florida"},
        {"Hartford Civic Centre, Connecticut", 15000, 675000, "The Hartford Civic Centre, Connecticut"},
        {"Pittsburgh Civic Arena", 15000, 675000, "The Pittsburgh Civic Arena"},
        {"Madison Square Garden", 18000, 800000, "Madison Square Garden"},
        {"Chicago United Centre", 23000, 1000000, "The Chicago United Centre"},
        {"Georgia Dome", 40000, 1500000, "The Georgia Dome"},
    }};
    return table;
}

void bookvenue(game::Game& game, int k) {
    if (!game.dialogs.confirm("Confirm Booking?")) return;
    // at() throws for a k outside 1 to 16 instead of reading past the table.
    const Venue& v = venues().at(k - 1);
    auto& show = game.show;
    const auto& m = game.main;
    shell::addtobalance(game, -v.hire);
    // Attendance above capacity is cut to the capacity and marked as a sell-out; only a Sunday
    // sell-out adds the live-from-sold-out line to the night's angles.
    if (val(show.attendence.caption) > v.capacity) {
        show.attendence.caption = text(v.capacity) + " (Sell-Out)";
        if (m.day == "Sunday") {
            matches::LineContext c;
            c.venue = game.venue.row(k).venue.caption;
            game.night.angle1.push_back(matches::expand(kLiveFromSoldOutVenue, c));
        }
    }
    const double crowd = val(show.attendence.caption);  // a sell-out's "N (Sell-Out)" reads as N
    shell::addtobalance(game, kTicketPrice * crowd);
    show.livefrom.caption = (m.day == "Monday" || m.day == "Sunday" ? "Live From " : "From ") + std::string(v.place);
    show.dateofshow.caption = m.day + " " + m.number + " " + m.month;
    const double merchandise = kMerchandiseAHead * crowd;
    shell::addtobalance(game, merchandise);
    // The merchandise figure is kept as text on the line-up, and the news line quotes that text.
    game.lineup.merchandisetotal = text(merchandise);
    matches::LineContext c;
    c.amount = game.lineup.merchandisetotal;
    contracts::appendnews(game, m.day == "Sunday" ? kPpvMerchandiseNews : kShowMerchandiseNews, c);
    show.show();
    game.venue.hide();
}

}  // namespace shownight
