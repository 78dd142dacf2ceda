#pragma once
// The ring styles the three-way and Sunday cage scripts tell lines for, in
// the order their tables list them.
#include <array>
#include <string>
#include <string_view>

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

// The power styles of the cage finishes.
inline bool powerStyle(const std::string& style) {
    return style == "Old Heavyweight" || style == "Powerful" || style == "Big Man";
}

}  // namespace matches::threeway
