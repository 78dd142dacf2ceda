#pragma once
// How a wrestler's card position and his group fields read on the screens.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace roster {

// The words of card positions "1" (lower) to "3" (upper), in that order.
inline constexpr std::array<std::string_view, 3> kRoleWords = {"Lower Card Worker", "Mid Card Worker",
                                                               "Upper Card Worker"};

// The words of card position "1" to "3"; "" for any other text.
inline std::string roleWord(const std::string& position) {
    for (std::size_t i = 0; i < kRoleWords.size(); ++i)
        if (position.size() == 1 && position[0] == static_cast<char>('1' + i)) return std::string(kRoleWords[i]);
    return {};
}

// The card position 1 to 3 of its words; 0 for any other text.
inline int roleRank(std::string_view words) {
    const auto at = std::find(kRoleWords.begin(), kRoleWords.end(), words);
    return at == kRoleWords.end() ? 0 : static_cast<int>(at - kRoleWords.begin()) + 1;
}

// A faction, tag team, manager or alias field as shown: "no" reads "None".
inline std::string noneForNo(const std::string& field) { return field == "no" ? "None" : field; }

}  // namespace roster
