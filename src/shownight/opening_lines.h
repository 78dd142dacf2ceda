#pragma once
// The lines that open a pay per view, before its first segment.
#include <string_view>

namespace shownight {

inline constexpr std::string_view kWelcomeToPpv = "Welcome to <PPV caption>!";
inline constexpr std::string_view kLiveFromSoldOutVenue = "We're coming to you live from the sold out <venue>!";

}  // namespace shownight
