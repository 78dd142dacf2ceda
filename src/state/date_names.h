#pragma once
// The names of the months and the weekdays, as the calendar holds them and as
// a file's month, weekday or contract expiry is checked against them.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace state {

// January first.
inline constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
    "December"};

// Monday first.
inline constexpr std::array<std::string_view, 7> kWeekdays = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                              "Friday", "Saturday", "Sunday"};

// The place of a month's name in kMonths, January 0; none for a text that is
// no month's full name.
inline std::optional<std::size_t> monthIndex(std::string_view month) {
    for (std::size_t k = 0; k < kMonths.size(); ++k)
        if (month == kMonths[k]) return k;
    return std::nullopt;
}

}  // namespace state
