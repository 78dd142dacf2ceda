#pragma once
// The news of the daily step: wages, injuries healing, unhappy wrestlers.
#include <string_view>

namespace shell {

inline constexpr std::string_view kWagesNews = "The total amount of wages paid this week was $<amount>.";
inline constexpr std::string_view kFitAgainNews = "<name> is now fit to wrestle again.";
inline constexpr std::string_view kFitInWeeksNews = "<name> will be fit to wrestle again in <amount> weeks.";
inline constexpr std::string_view kFitInAWeekNews = "<name> will be fit to wrestle again in <amount> week.";
inline constexpr std::string_view kAskedForReleaseNews = "<name> has asked for his release.";

}  // namespace shell
