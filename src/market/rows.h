#pragma once
// A wrestler's record as it crosses between the player's roster and the
// source roster of another promotion. The fields both keep are copied as text,
// by name, whatever each table calls them; what only one side keeps is set
// here, so that every departure, signing and new prospect reads the same.
#include <string>
#include <utility>

#include "roster/roster_table.h"
#include "shell/source_roster.h"

namespace market {

// The source record of a wrestler who leaves the player's roster: his talks
// start at difficulty "10" and he has no second ring name, whatever he had
// before; his contract's end, injury, morale, faction and manager stay behind.
inline shell::SourceWrestler sourcerow(const roster::Wrestler& w) {
    return {.names = w.names,
            .pop = w.pop,
            .ent = w.ent,
            .wages = w.wages,
            .value = w.values,
            .desc = w.desc,
            .role = w.roles,
            .prob = "10",
            .alterego = "no",
            .heelface = w.faceheel,
            .finishers = w.finisher,
            .tagteam = w.tagteam,
            .weapon = w.weapon,
            .finishertype = w.finishertype,
            .ringstyle = w.ringstyle,
            .retire = w.retire};
}

// The roster row of a wrestler who joins the player's promotion from source
// record `row`, under contract until `expiry` ("Month YYYY") at morale
// `morale`: fit, in no faction and with no manager.
inline roster::Wrestler rosterrow(const shell::SourceWrestler& row, std::string expiry, std::string morale) {
    return {.names = row.names,
            .pop = row.pop,
            .ent = row.ent,
            .wages = row.wages,
            .values = row.value,
            .desc = row.desc,
            .roles = row.role,
            .faceheel = row.heelface,
            .style = std::move(expiry),
            .finisher = row.finishers,
            .tagteam = row.tagteam,
            .injury = "0",
            .morale = std::move(morale),
            .faction = "no",
            .manager = "no",
            .weapon = row.weapon,
            .finishertype = row.finishertype,
            .ringstyle = row.ringstyle,
            .retire = row.retire};
}

}  // namespace market
