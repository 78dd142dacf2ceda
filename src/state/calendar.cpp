#include "state/calendar.h"

#include <cmath>

#include "state/fields.h"
#include "state/value.h"

namespace state {

namespace {

// For each month of kMonths, the day of month a step reaches when the month
// has ended: the day after its last. February's depends on the year.
constexpr std::array<std::string_view, 12> kMonthEnds = {"32", "", "32", "31", "32", "31",
                                                         "32", "32", "31", "32", "31", "32"};
constexpr size_t kFebruary = 1, kDecember = 11;

std::string nextWeekday(const std::string& day) {
    for (size_t i = 0; i + 1 < kWeekdays.size(); ++i)
        if (day == kWeekdays[i]) return std::string(kWeekdays[i + 1]);
    return "Monday";  // "Sunday", and any text that is no weekday
}

}  // namespace

bool isleapyear(const std::string& year) {
    double y = val(year);
    if (y != std::floor(y)) return false;
    return std::fmod(y, 4) == 0 && (std::fmod(y, 100) != 0 || std::fmod(y, 400) == 0);
}

namespace {

// The day of month a step reaches when month k of the year has ended.
std::string_view monthEnd(size_t k, const std::string& year) {
    if (k == kFebruary) return isleapyear(year) ? "30" : "29";
    return kMonthEnds[k];
}

}  // namespace

std::optional<int> lastDayOf(std::string_view month, const std::string& year) {
    const auto k = monthIndex(month);
    if (!k) return std::nullopt;
    return static_cast<int>(val(monthEnd(*k, year))) - 1;
}

std::optional<std::string> dayMissing(const Calendar& c, std::string_view called) {
    const auto last = lastDayOf(c.month, c.year);
    const double day = val(c.number);
    if (!last || (day >= 1 && day <= *last)) return std::nullopt;
    return std::string(called) + ", " + inQuotes(fulldateOf(c)) + ", is a day the calendar does not have: " +
           c.month + " " + c.year + " has days 1 to " + text(*last) + ".";
}

void stepdate(Calendar& c) {
    add(c.number, 1);
    c.day = nextWeekday(c.day);
    const auto k = monthIndex(c.month);
    if (!k) return;
    // The day after the month's last starts the next; a 30th of February does
    // so in any year.
    const bool ends = c.number == monthEnd(*k, c.year) || (*k == kFebruary && c.number == "30");
    if (!ends) return;
    if (*k == kDecember) add(c.year, 1);
    c.month = kMonths[(*k + 1) % kMonths.size()];
    c.number = "1";
}

std::string fulldateOf(const Calendar& c) { return c.day + " " + c.number + " " + c.month + " " + c.year; }

std::optional<Calendar> lookahead(Calendar c, const std::function<bool(const Calendar&)>& reached,
                                  const std::function<void(const Calendar&)>& onStep) {
    for (int steps = 0;; ++steps) {
        if (reached(c)) return c;
        if (steps == kLookAheadDays) return std::nullopt;
        stepdate(c);
        if (onStep) onStep(c);
    }
}

}  // namespace state
