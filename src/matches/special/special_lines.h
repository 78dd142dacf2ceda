#pragma once
// Lines that several stipulation matches tell alike: the finisher, the cover
// and the chair; the count is the engine's.
#include <string_view>

#include "matches/engine/match_lines.h"

namespace matches::special {

inline constexpr std::string_view kFinisherHit = "<W> gets the <W finisher> on <L>!";
inline constexpr std::string_view kFinisherHold = "<W> gets <L> in the <W finisher>!";
inline constexpr std::string_view kHeCovers = "He makes the cover!";
inline constexpr std::string_view kChairAcrossTheBack = "<first> cracks the chair across the back of <second>!";

}  // namespace matches::special
