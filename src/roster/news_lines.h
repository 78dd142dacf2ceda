#pragma once
// The news of the roster's weekly upkeep: wages paid, injuries healing.
#include <string_view>

namespace roster {

inline constexpr std::string_view kWagesNews = "The total amount of wages paid this week was $<amount>.";
inline constexpr std::string_view kFitAgainNews = "<name> is now fit to wrestle again.";
inline constexpr std::string_view kFitInWeeksNews = "<name> will be fit to wrestle again in <amount> weeks.";
inline constexpr std::string_view kFitInAWeekNews = "<name> will be fit to wrestle again in <amount> week.";

}  // namespace roster
