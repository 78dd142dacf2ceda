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

    // Its columns in the order of the roster files and the saved rosters.
    static constexpr std::array<roster::MemberColumn<SourceWrestler>, 16> columns = {{
        ROSTER_COLUMN(SourceWrestler, names, text),     ROSTER_COLUMN(SourceWrestler, pop, whole),
        ROSTER_COLUMN(SourceWrestler, ent, whole),      ROSTER_COLUMN(SourceWrestler, wages, whole),
        ROSTER_COLUMN(SourceWrestler, value, whole),    ROSTER_COLUMN(SourceWrestler, desc, text),
        ROSTER_COLUMN(SourceWrestler, role, whole),     ROSTER_COLUMN(SourceWrestler, prob, whole),
        ROSTER_COLUMN(SourceWrestler, alterego, text),  ROSTER_COLUMN(SourceWrestler, heelface, alignment),
        ROSTER_COLUMN(SourceWrestler, finishers, text), ROSTER_COLUMN(SourceWrestler, tagteam, text),
        ROSTER_COLUMN(SourceWrestler, weapon, text),    ROSTER_COLUMN(SourceWrestler, finishertype, text),
        ROSTER_COLUMN(SourceWrestler, ringstyle, text), ROSTER_COLUMN(SourceWrestler, retire, whole)}};
    // Their names and kinds alone, which a roster file is checked by.
    static constexpr auto kinds = roster::columnsOf(columns);
};

using SourceRoster = state::Table<SourceWrestler>;

}  // namespace shell
