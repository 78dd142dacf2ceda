/*
 * Builds the roster view that the chooser names. Each builder walks the roster table from record 1
 * and hands matching records to listrow. listrow appends five shown fields to parallel vectors,
 * which fillrows pages through ten at a time. Filters keep table order. The value and date sorts
 * emit records by walking candidate texts in order, so a record whose text matches no candidate is
 * left out of the view.
 */
#include "roster/roster_views.h"

#include <string>

#include "game/game.h"
#include "roster/pages.h"
#include "state/calendar.h"
#include "state/value.h"

namespace roster {

namespace {

// Lists, highest first, the rows whose column text is exactly one of "100" .. "0".
// The walk compares texts, so "075", "75.5", "104" and "" never appear.
void valuewalk(game::Game& game, std::string Wrestler::*column) {
    const RosterTable& t = game.roster.table;
    // This makes 101 passes over the table. A record reading "85" lands after every "86", and
    // equal values keep table order.
    for (int v = 100; v >= 0; --v) {
        std::string want = state::text(v);
        for (int i = 1; i < t.count(); ++i)
            if (t[i].*column == want) listrow(game, i);
    }
}

// This writes into the table itself, not just the view. It runs ahead of the morale walk, so an
// out-of-range morale can match one of the walk's end values instead of being left out.
void moraleclamp(game::Game& game) {
    RosterTable& t = game.roster.table;
    for (int i = 1; i < t.count(); ++i) {
        state::atLeast(t[i].morale, 0);
        state::atMost(t[i].morale, 100);
    }
}

// Six years of months from January of the current year, earliest first.
void datewalk(game::Game& game) {
    RosterScreen& s = game.roster;
    const RosterTable& t = s.table;
    // sortyear starts as the current year's text and is stepped once after each twelve-month pass.
    // For year Y, contracts run from January Y to December Y+5; any other expiry text is not
    // listed.
    s.sortyear = game.main.year;
    // Six passes, however odd the year text: the walk always ends.
    for (int pass = 0; pass < 6; ++pass) {
        for (std::string_view month : state::kMonths) {
            std::string want = std::string(month) + " " + s.sortyear;
            for (int i = 1; i < t.count(); ++i)
                if (t[i].style == want) listrow(game, i);
        }
        state::add(s.sortyear, 1);
    }
}

void listwhere(game::Game& game, bool (*keep)(const Wrestler&)) {
    const RosterTable& t = game.roster.table;
    for (int i = 1; i < t.count(); ++i)
        if (keep(t[i])) listrow(game, i);
}

}  // namespace

// Record i must be a valid index of the table. Only these five fields reach the view; clicks later
// read the rest from the table by name.
void listrow(game::Game& game, int i) {
    RosterScreen& s = game.roster;
    const Wrestler& w = s.table[i];
    s.viewNames.push_back(w.names);
    s.viewPop.push_back(w.pop);
    s.viewEnt.push_back(w.ent);
    s.viewWages.push_back(w.wages);
    s.viewValues.push_back(w.values);
}

void chooseview(game::Game& game) {
    RosterScreen& s = game.roster;
    clearview(game);
    clearstats(game);

    std::string view = s.viewCombo.text;
    if (view.empty()) {
        view = "View All";
        s.viewCombo.text = view;
    }
    // A text matching none of the nine names falls through every branch and leaves the view empty.
    if (view == "View All")
        listwhere(game, [](const Wrestler&) { return true; });
    else if (view == "View Upper Card Only")
        listwhere(game, [](const Wrestler& w) { return w.roles == "3"; });
    else if (view == "View Mid Card Only")
        listwhere(game, [](const Wrestler& w) { return w.roles == "2"; });
    else if (view == "View Lower Card Only")
        listwhere(game, [](const Wrestler& w) { return w.roles == "1"; });
    else if (view == "Sort by Draw Value")
        valuewalk(game, &Wrestler::pop);
    else if (view == "Sort by Entertainment Value")
        valuewalk(game, &Wrestler::ent);
    else if (view == "Sort by Morale") {
        moraleclamp(game);
        valuewalk(game, &Wrestler::morale);
    } else if (view == "Sort by Contract Expiry Date")
        datewalk(game);
    else if (view == "View All Injuries")
        listwhere(game, injured);

    // The order matters. The top index resets before fillrows reads it, and injurycheck colours
    // the rows fillrows has just filled. firstpage then sets the page number back to 1 without
    // refilling.
    s.firstnum = "0";
    fillrows(game);
    injurycheck(game);
    firstpage(game);
}

}  // namespace roster
