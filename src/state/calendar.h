#pragma once
// The calendar as four texts: the names of the months and the weekdays (as a
// file's month, weekday or contract expiry is checked against them), the
// one-day step and the look-ahead that steps a copy of a date into the future.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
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

// The four calendar fields, as text.
struct Calendar {
    std::string day;     // weekday name
    std::string number;  // day of month
    std::string month;   // month name
    std::string year;
    bool operator==(const Calendar&) const = default;
};

// February 29th exists in this year (the numeric value of its text).
bool isleapyear(const std::string& year);

// The last day of the month in the year, as a step counts it (28 or 29 for
// February); none for a text that is no month's full name.
std::optional<int> lastDayOf(std::string_view month, const std::string& year);

// A date a file holds, judged as a step counts the days: none when its day is
// one its month has, or when its month is no month's name (which its kind
// tells); otherwise what a box says of it, the date called `called`:
// `the start, "Saturday 31 April 1999", is a day the calendar does not have:
// April 1999 has days 1 to 30.` The weekday is not judged.
std::optional<std::string> dayMissing(const Calendar& c, std::string_view called);

// One day on: the weekday and the date move side by side, never checked
// against each other; month ends are matched as exact text.
void stepdate(Calendar& c);

// "Tuesday 4 January 2000"
std::string fulldateOf(const Calendar& c);

// How far a look-ahead may step before it gives up: a corrupt date or a
// contract expiry already past would otherwise never be reached.
constexpr int kLookAheadDays = 8 * 366;

// Steps a copy of `from` a day at a time until `reached` holds for the date
// stepped onto; a date that already meets it is not stepped. `onStep` sees
// every date stepped onto before `reached` is tested on it. Gives up after
// kLookAheadDays steps.
std::optional<Calendar> lookahead(Calendar from, const std::function<bool(const Calendar&)>& reached,
                                  const std::function<void(const Calendar&)>& onStep = {});

}  // namespace state
