#pragma once
// Headers, result lines and win lines that every match kind shares.
#include <string_view>

namespace matches {

inline constexpr std::string_view kTwoManHeader = "<w1> vs <w2>";
inline constexpr std::string_view kThreeWayHeader = "<w1> vs <w2> vs <w3>";
inline constexpr std::string_view kTeamsHeader = "<T1> vs <T2>";

inline constexpr std::string_view kDefeats = "<W> defeats <L>";
inline constexpr std::string_view kDefeatsByDq = "<W> defeats <L> by DQ";
inline constexpr std::string_view kNoContest = "<w1> vs <w2> - No Contest";
inline constexpr std::string_view kTeamDefeats = "<A> defeat <B>";
inline constexpr std::string_view kDefeatsBoth = "<W> defeats <X> and <Y>";

inline constexpr std::string_view kWinsTheMatch = "<W> wins the match!";
inline constexpr std::string_view kTeamWinsTheMatch = "<winners> win the match!";

}  // namespace matches
