#pragma once
// The roster of a promotion the player does not run: sixteen text fields per
// wrestler, in the column order of the roster data files. Four columns are
// spelt otherwise in the player's roster (value/values, role/roles,
// heelface/faceheel, finishers/finisher); each keeps its own spelling, and
// the transfers between the two map them by name.
#include <array>
#include <string>

#include "roster/column_kinds.h"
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
    // The same columns as a roster file holds them, checked as it is read.
    static constexpr std::array<roster::Column, 16> kinds = {{
        {"names", roster::Kind::text},       {"pop", roster::Kind::whole},
        {"ent", roster::Kind::whole},        {"wages", roster::Kind::whole},
        {"value", roster::Kind::whole},      {"desc", roster::Kind::text},
        {"role", roster::Kind::whole},       {"prob", roster::Kind::whole},
        {"alterego", roster::Kind::text},    {"heelface", roster::Kind::alignment},
        {"finishers", roster::Kind::text},   {"tagteam", roster::Kind::text},
        {"weapon", roster::Kind::text},      {"finishertype", roster::Kind::text},
        {"ringstyle", roster::Kind::text},   {"retire", roster::Kind::whole}}};
};

using SourceRoster = state::Table<SourceWrestler>;

}  // namespace shell
