#pragma once
// The player's roster: nineteen text fields per wrestler, in the column order
// of the starting roster files and the saved roster.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "roster/column_kinds.h"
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

    static constexpr std::array<std::string Wrestler::*, 19> columns = {
        &Wrestler::names,   &Wrestler::pop,          &Wrestler::ent,       &Wrestler::wages,
        &Wrestler::values,  &Wrestler::desc,         &Wrestler::roles,     &Wrestler::faceheel,
        &Wrestler::style,   &Wrestler::finisher,     &Wrestler::tagteam,   &Wrestler::injury,
        &Wrestler::morale,  &Wrestler::faction,      &Wrestler::manager,   &Wrestler::weapon,
        &Wrestler::finishertype, &Wrestler::ringstyle, &Wrestler::retire};
    // The same columns as a starting roster file holds them, checked as it is read.
    static constexpr std::array<Column, 19> kinds = {{
        {"names", Kind::text},     {"pop", Kind::whole},        {"ent", Kind::whole},
        {"wages", Kind::whole},    {"values", Kind::whole},     {"desc", Kind::text},
        {"roles", Kind::whole},    {"faceheel", Kind::alignment}, {"style", Kind::contract},
        {"finisher", Kind::text},  {"tagteam", Kind::text},     {"injury", Kind::whole},
        {"morale", Kind::whole},   {"faction", Kind::text},     {"manager", Kind::text},
        {"weapon", Kind::text},    {"finishertype", Kind::text}, {"ringstyle", Kind::text},
        {"retire", Kind::whole}}};
};

using RosterTable = state::Table<Wrestler>;

// The ring names fit to wrestle, each once, in roster order. A name may stand
// on more than one row; it counts not at all while any row of it is injured,
// as the roster's colours show it. Run at every line-up, so it copies nothing
// it need not: a roster holds few injured names.
inline std::vector<std::string> fitnames(const RosterTable& t) {
    std::vector<const std::string*> injured;
    for (int i = 1; i < t.count(); ++i)
        if (state::val(t[i].injury) > 0) injured.push_back(&t[i].names);
    std::vector<std::string> fit;
    for (int i = 1; i < t.count(); ++i) {
        const std::string& name = t[i].names;
        auto same = [&name](const std::string* other) { return *other == name; };
        if (std::none_of(injured.begin(), injured.end(), same) && std::find(fit.begin(), fit.end(), name) == fit.end())
            fit.push_back(name);
    }
    return fit;
}

}  // namespace roster
