#pragma once
// The player's roster: nineteen text fields per wrestler, in the column order
// of the starting roster files and the saved roster.
#include <array>
#include <string>

#include "state/table.h"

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
};

using RosterTable = state::Table<Wrestler>;

}  // namespace roster
