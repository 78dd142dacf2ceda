#pragma once
// The royal rumble's commentary, told in the closing segment, and the lines
// of its results view.
#include <array>
#include <string_view>

namespace events {

inline constexpr std::array<std::string_view, 2> kRumbleOpening = {
    "It's now time for this years Royal Rumble!",
    "Lets see who has drawn numbers 1 and 2!",
};
inline constexpr std::string_view kRumbleFirstEntrant = "The very first entrant in this year's Rumble is <name>!";
inline constexpr std::string_view kRumbleSecondDraw = "And who will be joining him as number 2?";
inline constexpr std::string_view kRumbleSecondEntrant = "It's <name>!";
inline constexpr std::string_view kRumbleUnderway = "This year's Rumble is underway!";
inline constexpr std::string_view kRumbleEntrant = "<name> has entered the Royal Rumble!";
inline constexpr std::string_view kRumbleEliminated = "<L> is eliminated by <eliminator>!";
inline constexpr std::string_view kRumbleAllIn = "All the participants are now in!";
inline constexpr std::string_view kRumbleWinner = "<W> has won the Royal Rumble!";

// A line of the order of entry and of the order of elimination.
inline constexpr std::string_view kRumbleEntryLine = "<k>. <name>";
inline constexpr std::string_view kRumbleEliminationLine = "<k>. <L> by <eliminator>";

}  // namespace events
