#pragma once
// Lines that several stipulation matches tell alike: the chair; the finisher,
// the cover and the count are the engine's.
#include <string_view>

#include "matches/engine/match_lines.h"

namespace matches::special {

using matches::kFinisherHit;
using matches::kFinisherHold;
using matches::kHeCovers;
inline constexpr std::string_view kChairAcrossTheBack = "<first> cracks the chair across the back of <second>!";

}  // namespace matches::special
