#pragma once
// The ring styles the three-way and Sunday cage scripts tell lines for, in
// the order their tables list them.
#include <array>
#include <string>
#include <string_view>

#include "game/fwd.h"

namespace matches {
class Report;
}

namespace matches::threeway {

inline constexpr std::array<std::string_view, 8> kRingStyles = {
    "Old Heavyweight", "Basic Wrestler", "Technical Wrestler", "High Flyer",
    "Cruiserweight",   "Hardcore",       "Powerful",           "Big Man",
};

// The row of `style` in a table of two lines per style; -1 for a style the
// tables do not know, which gets no line and no draw.
inline int styleRow(const std::string& style) {
    for (size_t i = 0; i < kRingStyles.size(); ++i)
        if (kRingStyles[i] == style) return static_cast<int>(i);
    return -1;
}

// One line of a table of two lines per style, by a coin, for a man of
// `style`; a style the tables do not know says nothing and draws nothing.
void styleline(game::Game& game, Report& r, const std::array<std::string_view, 16>& table,
               const std::string& style);

// The power styles of the cage finishes.
inline bool powerStyle(const std::string& style) {
    return style == "Old Heavyweight" || style == "Powerful" || style == "Big Man";
}

}  // namespace matches::threeway
