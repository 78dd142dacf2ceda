#pragma once
// Headers, result lines, win lines and names that every match kind shares.
#include <string_view>

namespace matches {

inline constexpr std::string_view kTwoManHeader = "<w1> vs <w2>";
inline constexpr std::string_view kThreeWayHeader = "<w1> vs <w2> vs <w3>";
inline constexpr std::string_view kTeamsHeader = "<team 1> vs <team 2>";

inline constexpr std::string_view kDefeats = "<W> defeats <L>";
inline constexpr std::string_view kDefeatsByDq = "<W> defeats <L> by DQ";
inline constexpr std::string_view kNoContest = "<w1> vs <w2> - No Contest";
inline constexpr std::string_view kTeamDefeats = "<winners> defeat <losers>";
inline constexpr std::string_view kDefeatsBoth = "<W> defeats <X> and <Y>";

inline constexpr std::string_view kWinsTheMatch = "<W> wins the match!";
inline constexpr std::string_view kTeamWinsTheMatch = "<winners> win the match!";

// Short lines of many finishes.
inline constexpr std::string_view kHeGets3Count = "He gets the 3 count!";
inline constexpr std::string_view kRefereeMakes3Count = "The referee makes the 3 count!";
inline constexpr std::string_view kAndRefereeMakes3Count = "And the referee makes the 3 count!";
inline constexpr std::string_view kRefereeCounts3 = "The referee counts the 3!";
inline constexpr std::string_view kRefereeCallsBell = "The referee calls for the bell!";
inline constexpr std::string_view kHeCovers = "He makes the cover!";

// The winner's finisher on the loser: a pinning move or a submission hold,
// and the loser giving in to it.
inline constexpr std::string_view kFinisherHit = "<W> gets the <W's finisher> on <L>!";
inline constexpr std::string_view kFinisherHold = "<W> gets <L> in the <W's finisher>!";
inline constexpr std::string_view kLoserTapsOut = "<L> taps out!";
// The loser's finisher on the winner, before somebody steps in.
inline constexpr std::string_view kLoserFinisherHit = "<L> gets the <L's finisher> on <W>!";

// The win of a cage match told from the advantage: the holder or the man on
// defence.
inline constexpr std::string_view kHolderWinsTheMatch = "<first> wins the match!";
inline constexpr std::string_view kDefenderWinsTheMatch = "<second> wins the match!";

// A pair of feud rivals.
inline constexpr std::string_view kRivalPairName = "<r1> and <r2>";

// News: the star who lost an upset complains.
inline constexpr std::string_view kJobComplaint = "<L> has complained about having to job to <W>.";
inline constexpr std::string_view kPutOverComplaint = "<L> has complained about having to put over <W>.";

}  // namespace matches
