#pragma once
// The news of the daily step: unhappy wrestlers.
#include <string_view>

namespace shell {

inline constexpr std::string_view kAskedForReleaseNews = "<name> has asked for his release.";

}  // namespace shell
