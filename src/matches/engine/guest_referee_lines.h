#pragma once
// The finishes of a special guest referee match, each told with the
// finisher of the man the referee's situation names: a pinning move or a
// submission hold.
#include <array>
#include <string_view>

#include "matches/engine/match_lines.h"

namespace matches {

// A face referee counts for a winner who feuds with him.
inline constexpr std::array<std::string_view, 3> kForcedCountPin = {
    kFinisherHit,
    kHeCovers,
    "<R> has no choice but to make the count!",
};
inline constexpr std::array<std::string_view, 3> kForcedCountSubmission = {
    kFinisherHold,
    kLoserTapsOut,
    "<R> is forced to award the match to <W>!",
};

// A face referee takes his revenge on a loser who feuds with him.
inline constexpr std::array<std::string_view, 5> kRefereesRevenge = {
    "<L> hits a series of moves on <W>!",
    kHeCovers,
    "<R> makes the fair count!",
    "But <L> breaks the count at 2 and grabs <R>!",
    "He says <R> counted too slowly!",
};
inline constexpr std::array<std::string_view, 2> kRefereesRevengePin = {
    "<R> gets the <R's finisher> on <L>!",
    "<W> makes the cover, and <R> makes the 3 count!",
};
inline constexpr std::array<std::string_view, 4> kRefereesRevengeSubmission = {
    "<R> puts <L> in the <R's finisher>!",
    "He holds it on until <L> passes out!",
    "And now <W> makes the cover!",
    "<R> makes the 3 count!",
};

// A face referee, nobody feuding with him, a face winner.
inline constexpr std::array<std::string_view, 2> kFairFinishPin = {
    kFinisherHit,
    "<R> makes a fair 3 count!",
};
inline constexpr std::array<std::string_view, 3> kFairFinishSubmission = {
    kFinisherHold,
    kLoserTapsOut,
    "<R> calls for the bell!",
};

// A face referee, nobody feuding with him, a heel winner.
inline constexpr std::array<std::string_view, 3> kStraightCountPin = {
    kFinisherHit,
    kHeCovers,
    "<R> makes the count!",
};
inline constexpr std::array<std::string_view, 3> kStraightCountSubmission = {
    kFinisherHold,
    kLoserTapsOut,
    "<R> awards the match to <W>!",
};

// A heel referee stands in the way of a winner who feuds with him, or of a
// face winner.
inline constexpr std::array<std::string_view, 9> kObstructionPin = {
    kFinisherHit,
    kHeCovers,
    "But <R> is deliberately taking his time to get down and make the count!",
    "By the time he slowly counts to 2, <L> kicks out!",
    "<W> is getting frustrated and grabs <R> by his shirt!",
    "<R> threatens to disqualify him!",
    "<W> lets go and hits the <W's finisher> on <L> again!",
    "<R> makes another slow count, but as he pauses on 2, <L> shows no sign of kicking out!",
    "<R> has to make the 3 count!",
};
inline constexpr std::array<std::string_view, 6> kObstructionSubmission = {
    kFinisherHold,
    "<R> deliberately looks the other way!",
    "<W> breaks the hold and gives <R> a warning!",
    "He puts <L> back in the <W's finisher>!",
    "<L> is tapping out!",
    "<R> is forced to end the match!",
};

// A heel referee shoves the loser into the winner's roll up; told with the
// loser's finisher.
inline constexpr std::string_view kShovedIntoTheRollUp =
    "<R> shoves <L> back, and he falls into a schoolboy roll up by <W>!";
inline constexpr std::string_view kLightningCount = "<R> makes the lightning quick 3 count!";
inline constexpr std::array<std::string_view, 6> kRollUpCountPin = {
    kLoserFinisherHit,
    "<R> makes the slow count!",
    "<W> manages to kick out, but it could have been a 10 count!",
    "<L> shoves <R>!",
    kShovedIntoTheRollUp,
    kLightningCount,
};
inline constexpr std::array<std::string_view, 5> kRollUpCountSubmission = {
    "<L> gets <W> in the <L's finisher>!",
    "But <R> is deliberately looking away!",
    "<L> breaks the hold and shoves <R>!",
    kShovedIntoTheRollUp,
    kLightningCount,
};

}  // namespace matches
