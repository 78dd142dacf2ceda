#pragma once
// The roster of a promotion the player does not run: sixteen text fields per
// wrestler, in the column order of the roster data files. Four columns are
// spelt otherwise in the player's roster (value/values, role/roles,
// heelface/faceheel, finishers/finisher); each keeps its own spelling, and
// the transfers between the two map them by name.
#include <array>
#include <string>

#include "state/kinds.h"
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
    static constexpr std::array<state::MemberColumn<SourceWrestler>, 16> columns = {{
        MEMBER_COLUMN(SourceWrestler, names, text),     MEMBER_COLUMN(SourceWrestler, pop, whole),
        MEMBER_COLUMN(SourceWrestler, ent, whole),      MEMBER_COLUMN(SourceWrestler, wages, whole),
        MEMBER_COLUMN(SourceWrestler, value, whole),    MEMBER_COLUMN(SourceWrestler, desc, text),
        MEMBER_COLUMN(SourceWrestler, role, whole),     MEMBER_COLUMN(SourceWrestler, prob, whole),
        MEMBER_COLUMN(SourceWrestler, alterego, text),  MEMBER_COLUMN(SourceWrestler, heelface, alignment),
        MEMBER_COLUMN(SourceWrestler, finishers, text), MEMBER_COLUMN(SourceWrestler, tagteam, text),
        MEMBER_COLUMN(SourceWrestler, weapon, text),    MEMBER_COLUMN(SourceWrestler, finishertype, text),
        MEMBER_COLUMN(SourceWrestler, ringstyle, text), MEMBER_COLUMN(SourceWrestler, retire, whole)}};
    // Their names and kinds alone, which a roster file is checked by.
    static constexpr auto kinds = state::columnsOf(columns);
};

using SourceRoster = state::Table<SourceWrestler>;

}  // namespace shell
