#pragma once
// The title check's lines, said in the match report once the winner is known.
#include <string_view>

namespace titles {

inline constexpr std::string_view kRetainsTheTitle = "<W> retains the title!";
inline constexpr std::string_view kWinsTheTitle = "<W> has won the <title>!";
inline constexpr std::string_view kTagTitlesRetained = "<holders> retain the Tag Team Titles!";
inline constexpr std::string_view kNewTagChampionsPair = "<winner A> and <winner B> are the new Tag Team Champions!";
inline constexpr std::string_view kNewTagChampions = "<winners> are the new Tag Team Champions!";

}  // namespace titles
