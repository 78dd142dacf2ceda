#pragma once
// The lines only a singles finish of card slot 1's win or a no contest tells.
#include <array>
#include <string_view>

namespace matches::singles {

inline constexpr std::string_view kBrassKnucklesThrown =
    "While the referee tries to calm <L> down, <L's rival> throws some brass knuckles <W>!";

// No contest: both men were pushed.
inline constexpr std::array<std::string_view, 3> kCountOut = {
    "They have taken the fight to the outside now!",
    "And now they go into the crowd!",
    "The referee counts both men out!",
};
inline constexpr std::array<std::string_view, 4> kThrownOut = {
    "Both men go to the outside!",
    "And now they're fighting down the aisle!",
    "They've gone backstage!",
    "The referee has thrown this out!",
};

}  // namespace matches::singles
