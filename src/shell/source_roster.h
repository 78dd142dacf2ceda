#pragma once
// The roster of a promotion the player does not run: sixteen text fields per
// wrestler, in the column order of the roster data files. Four columns are
// spelt otherwise in the player's roster (value/values, role/roles,
// heelface/faceheel, finishers/finisher); each keeps its own spelling, and
// the transfers between the two map them by name.
#include <array>
#include <string>

#include "state/table.h"

namespace shell {

struct SourceWrestler {
    std::string names;
    std::string pop;
    std::string ent;
    std::string wages;
    std::string value;         // contract value
    std::string desc;
    std::string role;          // card position "1", "2", "3"
    std::string prob;          // difficulty of contract talks
    std::string alterego;      // second ring name or "no"
    std::string heelface;      // "Face" / "Heel"
    std::string finishers;     // finishing move
    std::string tagteam;
    std::string weapon;
    std::string finishertype;
    std::string ringstyle;
    std::string retire;

    static constexpr std::array<std::string SourceWrestler::*, 16> columns = {
        &SourceWrestler::names,    &SourceWrestler::pop,       &SourceWrestler::ent,
        &SourceWrestler::wages,    &SourceWrestler::value,     &SourceWrestler::desc,
        &SourceWrestler::role,     &SourceWrestler::prob,      &SourceWrestler::alterego,
        &SourceWrestler::heelface, &SourceWrestler::finishers, &SourceWrestler::tagteam,
        &SourceWrestler::weapon,   &SourceWrestler::finishertype, &SourceWrestler::ringstyle,
        &SourceWrestler::retire};
};

using SourceRoster = state::Table<SourceWrestler>;

}  // namespace shell
