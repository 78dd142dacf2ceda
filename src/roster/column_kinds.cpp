/*
 * Checks a field read from a data file against its column's kind, and names each kind for the
 * player. Whole numbers go to the state layer's own test, and an expiry is checked against the
 * calendar's month names.
 */
#include "roster/column_kinds.h"

#include <algorithm>

#include "shell/calendar.h"
#include "state/value.h"

namespace roster {

namespace {

// An expiry is matched as the calendar's month, one blank and its year, and
// the calendar writes a year in plain digits.
bool isContract(std::string_view field) {
    // Only the first blank splits, so "December  2002" leaves " 2002" as the year, which fails the
    // digit test.
    const auto blank = field.find(' ');
    if (blank == std::string_view::npos) return false;
    const std::string_view month = field.substr(0, blank), year = field.substr(blank + 1);
    // "May 2003" fits when the calendar lists "May"; "May 03" fails on its leading zero.
    return std::find(shell::kMonths.begin(), shell::kMonths.end(), month) != shell::kMonths.end() &&
           !year.empty() && year[0] != '0' && std::all_of(year.begin(), year.end(), [](char c) {
               return c >= '0' && c <= '9';
           });
}

}  // namespace

bool fits(Kind kind, std::string_view field) {
    switch (kind) {
        case Kind::text: return true;
        case Kind::whole: return state::isWholeNumber(field);
        case Kind::alignment: return field == "Face" || field == "Heel";
        case Kind::contract: return isContract(field);
        case Kind::sex: return field == "m" || field == "f";
    }
    // A value outside the named kinds fits nothing.
    return false;
}

const char* described(Kind kind) {
    switch (kind) {
        case Kind::text: return "a text";
        case Kind::whole: return "a whole number";
        case Kind::alignment: return "Face or Heel";
        case Kind::contract: return "a month and a year";
        case Kind::sex: return "m or f";
    }
    return "";
}

}  // namespace roster
