/*
 * Collects the match scripts' line tables into one registry vector, with each entry holding the
 * table's source spelling and a view of its lines. The two macros build entries from either a
 * std::array of lines or a single std::string_view constant. The vector is built once, on the
 * first call to allLineTables, and every later caller shares it. Tables from other namespaces are
 * written with their qualifier, so the recorded name includes it, e.g. "special::kCageDive".
 * Adding a table means including its header here and adding a row; a table that is not listed here
 * is not in the returned vector.
 */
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
#include "matches/singles/finish_lines.h"
#include "matches/singles/slot2_lines.h"

// A table of lines, or one line standing alone.
#define LINES(table) LineTable{#table, std::span<const std::string_view>(table)}
// LINE takes the address of one std::string_view constant and views it as a span of length one, so
// a lone line fits the same entry shape as a whole table. The argument must be an lvalue with
// static storage, because the span keeps only its address. LINES instead converts a whole
// std::array, and the array's size becomes the span's length. Both macros stringize their argument
// with #, so each entry's name is exactly the spelling written in the row, qualifier included.
#define LINE(line) LineTable{#line, std::span<const std::string_view>(&line, 1)}

namespace matches {

// Returns a reference to a function-local static, which the language initialises exactly once, on
// the first call, even if several threads call at the same moment. Later calls return the same
// vector without rebuilding it. The vector is const and never changes afterwards, so references
// and iterators taken from it stay valid until the program exits.
const std::vector<LineTable>& allLineTables() {
    // Rows are grouped by script, as the section comments mark. Each span points into an inline
    // constexpr array or constant with static storage duration, so it stays valid for as long as
    // the vector does. Callers walking the vector see the rows in the order written here. Nothing
    // removes duplicates, so a table listed twice would show up twice.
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
        // The singles finishes, and the line a win by card slot 2 tells alone.
        LINE(singles::kHitsTheFinisher),
        LINE(singles::kLocksOnTheFinisher),
        LINE(singles::kRefereeCountsTheThree),
        LINE(singles::kRefereeMakesTheThreeCount),
        LINE(singles::kRefereeCallsForTheBell),
        LINE(singles::kForcedToTapOutAtTheRopes),
        LINE(singles::kFinallyTapsOut),
        LINE(singles::kLoserHitsHisFinisher),
        LINE(singles::kThrownToTheOutside),
        LINE(singles::kPassesTheWeapon),
        LINE(singles::kLoserRivalAttacksWithWeapon),
        LINE(singles::kWinnerRivalComesRunning),
        LINE(singles::kHereComesWinnerRival),
        LINE(singles::kHereComesLoserRival),
        LINE(singles::kButHereComesWinnerRival),
        LINES(singles::kConnectFinish),
        LINES(singles::kHitFinish),
        LINES(singles::kGetFinish),
        LINES(singles::kRefereeDownFinish),
        LINES(singles::kRopesFinish),
        LINES(singles::kHitsWithFinish),
        LINES(singles::kTapsOutFinish),
        LINES(singles::kCountsTheThreeFinish),
        LINES(singles::kJoinedHitFinish),
        LINES(singles::kJustEnoughLeftFinish),
        LINES(singles::kNoOptionFinish),
        LINES(singles::kBackInTheRingFinish),
        LINES(singles::kAndTapsOutFinish),
        LINES(singles::kBackInTheRingHoweverFinish),
        LINES(singles::kFirstAttempt),
        LINES(singles::kSecondAttempt),
        LINES(singles::kLoserNearlyWins),
        LINES(singles::kManagerSavesTheWinner),
        LINES(singles::kFactionBeatsHimOutside),
        LINES(singles::kManagerHandsTheWeapon),
        LINES(singles::kWinnerFetchesTheWeapon),
        LINES(singles::kMemberStealsIt),
        LINES(singles::kFactionWaitsOutside),
        LINES(singles::kCatfightOverTheWeapon),
        LINES(singles::kCatfightBecomesABrawl),
        LINES(singles::kLoserRivalRunsIn),
        LINES(singles::kLoserRivalWaitsOutside),
        LINES(singles::kWinnerRivalClearsTheFaction),
        LINES(singles::kFactionOverpowersTheLoser),
        LINES(singles::kLoserRivalBeatsHimOutside),
        LINES(singles::kBothPoundOnTheLoser),
        LINES(singles::kBothRivalsBrawl),
        LINES(singles::kBrawlInTheAisle),
        LINES(singles::kWinnerRivalCausesTheDq),
        LINE(singles::kWinsByDisqualificationLine),
        LINES(singles::kBrassKnucklesFinish),
        LINES(singles::kLoserRivalComesOut),
        LINES(singles::kRefereeSendsTheRivalBack),
        LINES(singles::kFactionsBrawlInTheAisle),
        LINES(singles::kGangWar),
        LINES(singles::kFactionCleansTheRing),
        LINES(singles::kMemberInterrupts),
        LINES(singles::kManagersCatfight),
        LINES(singles::kLoserUsesHisWeapon),
        LINE(singles::kWinsByDisqualification),
        LINES(singles::kPartnerSavesHim),
        LINES(singles::kPartnerEndsTheDoubleTeam),
        LINES(singles::kFactionDrivesTheRivalOff),
        LINES(singles::kFactionKeepsTheRivalAway),
        LINES(singles::kRivalBeatsTheWinnerDown),
        LINES(singles::kWinnerBrawlsWithHisRival),
        LINES(singles::kLoserRivalClearsTheFaction),
        LINES(singles::kFactionOverpowersTheRival),
        LINES(singles::kPartnerRollUp),
        LINES(singles::kPartnerHoldsTheWinner),
        LINES(singles::kTagTeamOverpowersTheRival),
        LINES(singles::kRivalHitsTheLoser),
        LINES(singles::kSoreLoser),
        LINES(singles::kLoserRivalWithAChair),
        LINES(singles::kChairInFrontOfTheReferee),
        LINE(singles::kRefereeHasToDisqualify),
        LINES(singles::kLoserTakesTheChair),
        LINE(singles::kBrassKnucklesToTheWinner),
    };
    // Returning by const reference means no copy is made per call, and no caller can add or remove
    // rows at run time.
    return tables;
}

}  // namespace matches
