#pragma once
// Lines that several stipulation matches tell alike: the finisher, the cover
// and the count.
#include <string_view>

namespace matches::special {

inline constexpr std::string_view kFinisherHit = "<W> gets the <W finisher> on <L>!";
inline constexpr std::string_view kFinisherHold = "<W> gets <L> in the <W finisher>!";
inline constexpr std::string_view kThreeCount = "The referee makes the 3 count!";
inline constexpr std::string_view kCountsTheThree = "The referee counts the 3!";
inline constexpr std::string_view kHeCovers = "He makes the cover!";
inline constexpr std::string_view kChairAcrossTheBack = "<first> cracks the chair across the back of <second>!";

}  // namespace matches::special
