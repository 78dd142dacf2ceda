#pragma once
// The six-man tag match, told from the winning team's side.
#include <array>
#include <string_view>

#include "matches/engine/match_lines.h"

namespace matches {

inline constexpr std::array<std::string_view, 4> kSixManStart = {
    "All six men start this one off in the ring at once!",
    "<winners> clear the ring of <losers>!",
    "The bell rings, and the match begins!",
    "<winners> take control in the early going with some frequent tags!",
};
inline constexpr std::string_view kSixManMistake = "But a mistake by <Wm> allows <losers> to turn the momentum!";
inline constexpr std::array<std::string_view, 2> kSixManHotTag = {
    "<losers> wear down <winners> now!",
    "A hot tag brings <winners> back in it!",
};
// The fall, told as the winner's finisher on the loser: <W> and <L> are the
// men who score and take it.
inline constexpr std::array<std::string_view, 2> kSixManFallPin = {kFinisherHit, kHeGets3Count};
inline constexpr std::array<std::string_view, 2> kSixManFallSubmission = {kFinisherHold, kLoserTapsOut};

}  // namespace matches
