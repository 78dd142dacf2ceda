#include <array>
#include <span>
#include <string_view>

#include "matches/engine/guest_referee_lines.h"
#include "matches/engine/lines.h"
#include "matches/engine/match_lines.h"
#include "matches/engine/singles_lines.h"
#include "matches/engine/six_man_lines.h"
#include "matches/special/cage_lines.h"
#include "matches/special/special_lines.h"

// A table of lines, or one line standing alone.
#define LINES(table) LineTable{#table, std::span<const std::string_view>(table)}
#define LINE(line) LineTable{#line, std::span<const std::string_view>(&line, 1)}

namespace matches {

const std::vector<LineTable>& allLineTables() {
    static const std::vector<LineTable> tables = {
        // Every match kind.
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
        LINE(kSide1Name),
        LINE(kSide2Name),
        LINE(kRivalPairName),
        LINE(kJobComplaint),
        LINE(kPutOverComplaint),
        // The singles front.
        LINES(kOpenings),
        LINES(kComebacks),
        // The special guest referee match.
        LINES(kForcedCountPin),
        LINES(kForcedCountSubmission),
        LINES(kRefereesRevenge),
        LINES(kRefereesRevengePin),
        LINES(kRefereesRevengeSubmission),
        LINES(kFairFinishPin),
        LINES(kFairFinishSubmission),
        LINES(kStraightCountPin),
        LINES(kStraightCountSubmission),
        LINES(kObstructionPin),
        LINES(kObstructionSubmission),
        LINES(kRollUpCountPin),
        LINES(kRollUpCountSubmission),
        // The six-man tag match.
        LINES(kSixManStart),
        LINE(kSixManMistake),
        LINES(kSixManHotTag),
        LINES(kSixManFallPin),
        LINES(kSixManFallSubmission),
        // The special singles matches.
        LINE(special::kFinisherHit),
        LINE(special::kFinisherHold),
        LINE(special::kThreeCount),
        LINE(special::kCountsTheThree),
        LINE(special::kHeCovers),
        LINE(special::kChairAcrossTheBack),
        LINES(special::kEscapeCageOpenings),
        LINES(special::kEscapeCageAnswers),
        LINES(special::kEscapeAttempts),
        LINES(special::kCageSuperplex),
        LINES(special::kCageSplash),
        LINES(special::kCageDoorEscape),
        LINES(special::kCagePinEscape),
        LINES(special::kCageSubmissionEscape),
        LINES(special::kInsideCageOpenings),
        LINES(special::kInsideCageAnswers),
        LINES(special::kCageDive),
        LINES(special::kInsideCagePin),
        LINES(special::kInsideCageSubmission),
    };
    return tables;
}

}  // namespace matches
