#pragma once
// Hell in a cell: out of the cell, up its side, and off it or onto its roof.
#include <array>
#include <string_view>

#include "matches/engine/match_lines.h"

namespace matches::threeway {

inline constexpr std::array<std::string_view, 4> kOutOfTheCell = {
    "Both men take advantage of the demonic structure of the cell!",
    "<first> is taking this fight outside the cage!",
    "<first> is climbing up the side of the cage and he's challenging <second> to follow!",
    "<second> accepts the challenge, and they start fighting on the side of the cage!",
};

// A power style is knocked off the side.
inline constexpr std::array<std::string_view, 4> kOffTheSide = {
    "<W> knocks <L> off the side of the cage!",
    "He falls backwards and goes through the announce table!",
    "<W> puts him in the ring and makes the cover!",
    kRefereeMakes3Count,
};

// Anyone else goes up to the roof, and one of four falls ends it.
inline constexpr std::array<std::string_view, 2> kUpToTheRoof = {
    "They both go up to the top of the cell!",
    "They are fighting over 16 feet in the air!",
};
inline constexpr std::string_view kDropsDownToCover = "<W> drops down and makes the cover!";
inline constexpr std::array<std::string_view, 5> kRoofSuplex = {
    "<W> suplexes <L> on top of the cage!",
    "The roof of the cell breaks and they both fall into the ring!",
    "Neither man is moving after that tremendous fall!",
    "But now <W> rolls over to make the cover!",
    kRefereeMakes3Count,
};
inline constexpr std::array<std::string_view, 5> kThrownOffTheCell = {
    "<W> throws <L> completely off the top of the cell!",
    "He falls over 16 feet and goes crashing through the Spanish announce table!",
    "<W> gets down and puts <L> into the ring!",
    kHeCovers,
    kRefereeMakes3Count,
};
inline constexpr std::array<std::string_view, 5> kPowerbombReversed = {
    "<L> is going for a powerbomb here!",
    "But <W> reverses into a back body drop!",
    "The cell roof breaks and <L> is sent through the roof and into the ring!",
    kDropsDownToCover,
    kRefereeCounts3,
};
inline constexpr std::array<std::string_view, 4> kPowerbombThroughTheRoof = {
    "<W> is going for a powerbomb here!",
    "He powerbombs <L> right through the roof of the cell!",
    kDropsDownToCover,
    kRefereeMakes3Count,
};

}  // namespace matches::threeway
