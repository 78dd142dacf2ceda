/*
 * Works out each merchandise line's weekly takings from its subject's draw value and morale and
 * the two audience figures, then settles the balance. A line's subject may be a wrestler's name, a
 * faction or a tag team. For a group, groupaverage leaves the member averages in the main screen's
 * merch fields, and merchandisesales then reads them as it would one wrestler's. The spaces, made,
 * spent and items vectors run in step by line index.
 */
#include "merchandise/sales.h"

#include <string>

#include "game/game.h"
#include "shell/calendar.h"
#include "state/value.h"

namespace merchandise {

namespace {

using state::text;
using state::val;

// Member average of a faction or tag team over the roster rows whose `column`
// holds the group name in `merchfaction`.
void groupaverage(game::Game& game, std::string roster::Wrestler::*column) {
    shell::MainScreen& m = game.main;
    // Sums restart at "0" on every call, so a repeated call for the same group gives the same
    // averages.
    m.merchpop = m.merchmorale = m.merchfactioncount = "0";
    const auto& table = game.roster.table;
    for (int i = 1; i < table.count(); ++i) {
        if (table[i].*column != m.merchfaction) continue;
        state::add(m.merchpop, val(table[i].pop));
        state::add(m.merchmorale, val(table[i].morale));
        state::add(m.merchfactioncount, 1);
    }
    // The count is at least 1 when merchandisesales calls this, because it calls only after a row
    // matched. Example: members with pop 70 and 55 give 125 / 2, rounded down to 62.
    m.merchpop = text(state::Int(val(m.merchpop) / val(m.merchfactioncount)));
    m.merchmorale = text(state::Int(val(m.merchmorale) / val(m.merchfactioncount)));
}

// Stores a step of the demand in the line's takings and reads it back.
double stored(std::string& made, double value) {
    // Each step of the demand passes through the line's stored text, so the next step works on the
    // value as the text holds it; the final write below replaces it.
    made = text(value);
    return val(made);
}

}  // namespace

void factionpopmorale(game::Game& game) { groupaverage(game, &roster::Wrestler::faction); }
void tagteampopmorale(game::Game& game) { groupaverage(game, &roster::Wrestler::tagteam); }

void merchandisesales(game::Game& game) {
    auto& s = game.merchandise;
    shell::MainScreen& m = game.main;
    const auto& table = game.roster.table;
    const size_t n = s.spaces.size();
    // Lines added to spaces since last week get empty takings, spending and stock.
    s.made.resize(n);
    s.spent.resize(n);
    s.items.resize(n);

    for (size_t k = 0; k < n; ++k) {
        const std::string& subject = s.spaces[k];
        if (subject.empty()) continue;
        // Later matching rows overwrite earlier ones, and each faction or tag team match
        // recomputes the same averages. A subject that matches nothing keeps merchpop and
        // merchmorale as the previous line set them; the next loop then zeroes that line.
        for (int i = 1; i < table.count(); ++i) {
            if (table[i].names == subject) {
                m.merchpop = table[i].pop;
                m.merchmorale = table[i].morale;
            }
            if (table[i].faction == subject) {
                m.merchfaction = subject;
                factionpopmorale(game);
            }
            if (table[i].tagteam == subject) {
                m.merchfaction = subject;
                tagteampopmorale(game);
            }
        }
        // Example: pop 50, morale 60 and audiences 100 and 2 give 600000; / 487.5 rounds down to
        // 1230, / 52 to 23, and / 10 to a demand of 2 items.
        const double p = val(text(val(m.merchpop) * val(m.merchmorale) * val(game.tv.show1aud) * val(game.tv.ppvaud)));
        const double d1 = stored(s.made[k], state::Int(p / 487.5));
        const double d2 = stored(s.made[k], state::Int(d1 / 52));
        // A negative potential sells nothing rather than costing takings.
        const double demand = std::max(0.0, stored(s.made[k], state::Int(d2 / 10)));
        const double items = val(s.items[k]);
        // Sales are the lesser of stock and demand, at 10 each: with 5 items in stock and a demand
        // of 2, the takings are 20.
        s.made[k] = text((items < demand ? items : demand) * 10);
    }

    // Empty and unmatched subjects earn nothing, whatever the first loop wrote.
    for (size_t k = 0; k < n; ++k) {
        const std::string& subject = s.spaces[k];
        bool found = false;
        for (int i = 1; i < table.count() && !subject.empty(); ++i)
            found = found || table[i].names == subject || table[i].tagteam == subject || table[i].faction == subject;
        if (!found) s.made[k] = "0";
    }

    for (size_t k = 0; k < n; ++k)
        if (!s.made[k].empty()) shell::addtobalance(game, val(s.made[k]));
    // Standing orders are paid for every line with a non-empty spent entry, even a line that sold
    // nothing.
    for (size_t k = 0; k < n; ++k)
        if (!s.spent[k].empty()) shell::addtobalance(game, -val(s.spent[k]));
}

}  // namespace merchandise
