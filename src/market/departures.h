#pragma once
// A wrestler leaving the player's promotion moves into the source roster of
// the promotion he joins; the audience and the main rival feel a big name go.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/fwd.h"
#include "shell/source_roster.h"

namespace market {

// Who let him go: sets how far the main rival's rating range rises.
enum class Departure { contractExpiry, acceptedOffer, release, raid };

// The promotion code a leaver with draw value `pop` joins: the main rival's,
// the third promotion's or "Other". One draw, except from 90 up.
std::string destinationdraw(game::Game& game, double pop);

// How the news names the promotion `code` that a leaver joins: the main
// rival's or the third promotion's display name, or "another Promotion"; ""
// for a code of no promotion with a roster to join.
std::string joinedpromotion(const game::Game& game, const std::string& code);

// Appends roster row r, as another promotion keeps it, to the source roster of
// the promotion `code`. Row r stays; the caller removes it.
void transferfromroster(game::Game& game, int r, const std::string& code);

// Moves record i of one source roster, every field as it stands, to the end of another.
void transferbetween(shell::SourceRoster& from, int i, shell::SourceRoster& to);

// Removes every row named `name` from a roster table or source roster, the
// placeholder aside. A row that moves up into a removed row's place is not
// looked at again.
template <class Table>
void removeNamed(Table& table, const std::string& name) {
    for (int i = 1; i < table.count(); ++i)
        if (table[i].names == name) table.remove(i);
}

// Removes the rows of every name of `names`, in list order, as removeNamed
// name by name does; in one pass when no listed name stands on two rows,
// where the row that moves up never matters.
template <class Table>
void removeAllNamed(Table& table, const std::vector<std::string>& names) {
    std::unordered_map<std::string_view, int> rows;
    for (const std::string& name : names) rows.emplace(name, 0);
    bool twice = false;
    for (int i = 1; i < table.count(); ++i)
        if (const auto at = rows.find(table[i].names); at != rows.end()) twice = ++at->second > 1 || twice;
    if (twice) {
        for (const std::string& name : names) removeNamed(table, name);
        return;
    }
    table.removeWhere([&rows](const auto& row) { return rows.contains(row.names); });
}

// The same on the player's roster table.
void removebyname(game::Game& game, const std::string& name);

// Removes every name of the leaver list from the roster, in list order.
void removeleavers(game::Game& game);

// The audience losses and, when he joins the main rival, the rise of its rating range.
void departureeffects(game::Game& game, double pop, const std::string& code, Departure who);

}  // namespace market
