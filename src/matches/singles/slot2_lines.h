#pragma once
// The one line a win by card slot 2 tells in its own words.
#include <string_view>

namespace matches::singles {

inline constexpr std::string_view kBrassKnucklesToTheWinner =
    "While the referee tries to calm <L> down, <L's rival> throws some brass knuckles to <W>!";

}  // namespace matches::singles
