#pragma once
// The six-man tag match, told from the winning team's side.
#include <array>
#include <string_view>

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
inline constexpr std::array<std::string_view, 2> kSixManFallPin = {
    "<Wk> gets the <Wk's finisher> on <Lk>!",
    "He gets the 3 count!",
};
inline constexpr std::array<std::string_view, 2> kSixManFallSubmission = {
    "<Wk> gets <Lk> in the <Wk's finisher>!",
    "<Lk> taps out!",
};

}  // namespace matches
