#pragma once
// The player's roster: nineteen text fields per wrestler, in the column order
// of the starting roster files and the saved roster.
#include <array>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "state/kinds.h"
#include "state/table.h"
#include "state/value.h"

namespace roster {

struct Wrestler {
    std::string names;         // ring name, the key
    std::string pop;           // draw value
    std::string ent;           // entertainment
    std::string wages;         // weekly wages
    std::string values;        // contract value
    std::string desc;          // profile text
    std::string roles;         // card position "1", "2", "3"
    std::string faceheel;      // "Face" / "Heel"
    std::string style;         // contract expiry, "Month YYYY"
    std::string finisher;      // finishing move
    std::string tagteam;       // team name or "no"
    std::string injury;        // weeks out, "0" fit
    std::string morale;
    std::string faction;       // or "no"
    std::string manager;       // or "no"
    std::string weapon;        // "a chair"
    std::string finishertype;  // "p" pinfall, else submission
    std::string ringstyle;
    std::string retire;        // years to retirement

    // Its columns in the order of the starting roster files and the saved roster.
    static constexpr std::array<state::MemberColumn<Wrestler>, 19> columns = {{
        MEMBER_COLUMN(Wrestler, names, text),        MEMBER_COLUMN(Wrestler, pop, whole),
        MEMBER_COLUMN(Wrestler, ent, whole),         MEMBER_COLUMN(Wrestler, wages, whole),
        MEMBER_COLUMN(Wrestler, values, whole),      MEMBER_COLUMN(Wrestler, desc, text),
        MEMBER_COLUMN(Wrestler, roles, whole),       MEMBER_COLUMN(Wrestler, faceheel, alignment),
        MEMBER_COLUMN(Wrestler, style, contract),    MEMBER_COLUMN(Wrestler, finisher, text),
        MEMBER_COLUMN(Wrestler, tagteam, text),      MEMBER_COLUMN(Wrestler, injury, whole),
        MEMBER_COLUMN(Wrestler, morale, whole),      MEMBER_COLUMN(Wrestler, faction, text),
        MEMBER_COLUMN(Wrestler, manager, text),      MEMBER_COLUMN(Wrestler, weapon, text),
        MEMBER_COLUMN(Wrestler, finishertype, text), MEMBER_COLUMN(Wrestler, ringstyle, text),
        MEMBER_COLUMN(Wrestler, retire, whole)}};
    // Their names and kinds alone, which a starting roster file is checked by.
    static constexpr auto kinds = state::columnsOf(columns);
};

using RosterTable = state::Table<Wrestler>;

// Out injured: weeks to go above 0. Read for every row at every page turn
// and line-up, so the common "0" is told without reading a number.
inline bool injured(const Wrestler& w) { return w.injury != "0" && state::val(w.injury) > 0; }

// Calls f with each ring name fit to wrestle, each once, in roster order. A
// name may stand on more than one row; it counts not at all while any row of
// it is injured, as the roster's colours show it. Run at every line-up, so it
// stays linear in the roster and copies no name.
template <class F>
void forEachFitName(const RosterTable& t, F&& f) {
    std::unordered_set<std::string_view> injuredNames;
    for (int i = 1; i < t.count(); ++i)
        if (injured(t[i])) injuredNames.insert(t[i].names);
    // One node a name, from one arena: no allocation per name.
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::unordered_set<std::string_view> seen(&arena);
    seen.reserve(static_cast<size_t>(t.count()));
    for (int i = 1; i < t.count(); ++i) {
        const std::string& name = t[i].names;
        if (!injuredNames.contains(name) && seen.insert(name).second) f(name);
    }
}

// The ring names fit to wrestle, each once, in roster order.
inline std::vector<std::string> fitnames(const RosterTable& t) {
    std::vector<std::string> fit;
    forEachFitName(t, [&fit](const std::string& name) { fit.push_back(name); });
    return fit;
}

}  // namespace roster
