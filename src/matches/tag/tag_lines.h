#pragma once
// Lines that several tag team stories say, each kept once here; the stories'
// own lines are in mixed_lines.h, face_winner_lines.h and heel_winner_lines.h.
#include <array>
#include <string_view>

#include "matches/engine/match_lines.h"

namespace matches::tag {

inline constexpr std::string_view kW3TapsOut = "<w3> taps out!";
inline constexpr std::string_view kLoserATapsOut = "<loser A> taps out!";
inline constexpr std::string_view kLoserBTapsOut = "<loser B> taps out!";
inline constexpr std::string_view kWinnerAGetsOnLoserB = "<winner A> gets the <winner A's finisher> on <loser B>!";
inline constexpr std::string_view kWinnerAGetsLoserBIn = "<winner A> gets <loser B> in the <winner A's finisher>!";
inline constexpr std::string_view kWinnerAHitsOnLoserB = "<winner A> hits the <winner A's finisher> on <loser B>!";
inline constexpr std::string_view kWinnerBGetsLoserBIn = "<winner B> gets <loser B> in the <winner B's finisher>!";

// Both stories of both teams feuding, face or heel winners, begin alike.
inline constexpr std::array<std::string_view, 7> kEightMenBrawl = {
    "The match gets off to a heated start!",
    "Both teams exchanging the advantage in the early going!",
    "And now all four men are in the ring! The referee is losing control of this one!",
    "And now we've got <winners' rivals> in the ring! They attack <winners>!",
    "<losers' rivals> are here as well! They take out <losers>!",
    "There are 8 men in the ring, but the referee says the match must continue!",
    "<winners' rivals> and <losers' rivals> have left the ring now!",
};

}  // namespace matches::tag
