#include <array>
#include <span>
#include <string_view>

#include "matches/engine/lines.h"
#include "matches/engine/match_lines.h"

// A table of lines, or one line standing alone.
#define LINES(table) LineTable{#table, std::span<const std::string_view>(table)}
#define LINE(line) LineTable{#line, std::span<const std::string_view>(&line, 1)}

namespace matches {

const std::vector<LineTable>& allLineTables() {
    static const std::vector<LineTable> tables = {
        LINE(kTwoManHeader),
        LINE(kThreeWayHeader),
        LINE(kTeamsHeader),
        LINE(kDefeats),
        LINE(kDefeatsByDq),
        LINE(kNoContest),
        LINE(kTeamDefeats),
        LINE(kDefeatsBoth),
        LINE(kWinsTheMatch),
        LINE(kTeamWinsTheMatch),
    };
    return tables;
}

}  // namespace matches
