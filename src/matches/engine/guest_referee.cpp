/*
 * Writes the finish of a special guest referee match, with card slots 1 and 2 as the wrestlers and
 * slot 3 as the referee. The referee's alignment, any feud between him and either wrestler, and
 * the winner's alignment choose a pair of line sets. The finisher type then picks the pin or
 * submission set, and the report adds the result and win lines and files them.
 */
#include <span>
#include <string>
#include <string_view>

#include "game/game.h"
#include "matches/engine/fronts.h"
#include "matches/engine/guest_referee_lines.h"
#include "matches/engine/match_lines.h"
#include "matches/engine/report.h"

namespace matches {

void guestref(game::Game& game) {
    auto& night = game.night;
    auto R = night.slot(3);
    const bool faceReferee = R.faceheel == "Face";
    if (!faceReferee && R.faceheel != "Heel") return;
    // Only whowins "1" or "2" names a winner. Slot 3 - w is the loser, so w = 1 gives slot 2.
    const int w = night.whowins == "1" ? 1 : night.whowins == "2" ? 2 : 0;
    if (w == 0) return;
    auto W = night.slot(w);
    auto L = night.slot(3 - w);

    // Whose feud with the referee counts: a "no" flag never does, whatever
    // opponent an earlier match left in the field.
    const bool winnerFeuds = W.inafeud == "yes" && W.feudingwith == R.wrestler;
    const bool loserFeuds = !winnerFeuds && L.inafeud == "yes" && L.feudingwith == R.wrestler;
    // With no feud, the winner must be Face or Heel, or nothing is written.
    if (!winnerFeuds && !loserFeuds && W.faceheel != "Face" && W.faceheel != "Heel") return;
    const bool faceWinner = W.faceheel == "Face";

    Report r(game, matchContext(game));
    r.ctx.referee = R.wrestler;
    r.ctx.refereeFinisher = R.finisher;
    // A finisher type of "p" takes the pin lines; any other takes the submission lines.
    auto pin = [](const std::string& finishertype) { return finishertype == "p"; };
    auto tell = [&](bool pinned, std::span<const std::string_view> pinLines,
                    std::span<const std::string_view> submissionLines) { r.say(pinned ? pinLines : submissionLines); };

    if (faceReferee) {
        if (winnerFeuds) {
            tell(pin(W.finishertype), kForcedCountPin, kForcedCountSubmission);
        } else if (loserFeuds) {
            r.say(kRefereesRevenge);
            // Here the referee's own finisher type picks the set.
            tell(pin(R.finishertype), kRefereesRevengePin, kRefereesRevengeSubmission);
        } else if (faceWinner) {
            tell(pin(W.finishertype), kFairFinishPin, kFairFinishSubmission);
        } else {
            tell(pin(W.finishertype), kStraightCountPin, kStraightCountSubmission);
        }
    } else if (winnerFeuds || (!loserFeuds && faceWinner)) {
        tell(pin(W.finishertype), kObstructionPin, kObstructionSubmission);
    } else {
        // This is reached under a heel referee when the loser feuds with him, or when the winner,
        // with no feud, is a heel. The loser's finisher type picks the set.
        tell(pin(L.finishertype), kRollUpCountPin, kRollUpCountSubmission);
    }

    r.result(kDefeats);
    r.win(kWinsTheMatch);
    r.file();
}

}  // namespace matches
