#pragma once
// The news of a face or heel turn; <ending> is the outcome band's.
#include <string_view>

namespace booking {

inline constexpr std::string_view kSurpriseTurnNews = "The surprise <turn> turn of <name><ending>";
inline constexpr std::string_view kTurnNews = "The <turn> turn of <name><ending>";

}  // namespace booking
