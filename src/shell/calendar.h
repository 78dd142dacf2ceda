#pragma once
// The calendar of the main screen, its one-day step, the full date, the bank
// balance and the look-ahead that steps a copy of the calendar into the future.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/fwd.h"
#include "state/date_names.h"

namespace shell {

// The month and weekday names the calendar holds, which the kinds that check
// a file know as well.
using state::kMonths;
using state::kWeekdays;
using state::monthIndex;

// The four calendar fields, as text.
struct Calendar {
    std::string day;     // weekday name
    std::string number;  // day of month
    std::string month;   // month name
    std::string year;
    bool operator==(const Calendar&) const = default;
};

Calendar calendarOf(const game::Game& game);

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

// The main screen's calendar one day on. Changes nothing else.
void datechange(game::Game& game);

// The midweek show's night: Thursday under promotion profile "1", Wednesday
// under "2"; none under another profile.
bool midweekShowDay(const std::string& day, const std::string& profile);
// Tonight, by the game's calendar and promotion profile.
bool midweekShowDay(const game::Game& game);
// Either profile's midweek day, whatever tonight's profile: for the rules that
// read the weekday alone.
bool eitherMidweekDay(const std::string& day);

// "Tuesday 4 January 2000"
std::string fulldateOf(const Calendar& c);
// Rebuilds the main screen's full date from the calendar.
void showfulldate(game::Game& game);

// Adds to the bank balance (a negative amount takes money away). Whole
// dollars as decimal text; it may go below 0.
void addtobalance(game::Game& game, double amount);

// Told of every amount addtobalance adds, for a check that the balance moves by
// nothing else; empty in the game.
using BalanceWatch = std::function<void(const game::Game&, double amount)>;
void watchbalance(BalanceWatch watch);

// How far a look-ahead may step before it gives up: a corrupt date or a
// contract expiry already past would otherwise never be reached.
constexpr int kLookAheadDays = 8 * 366;

// Steps a copy of the calendar a day at a time until `reached` holds for the
// date stepped onto; a calendar that already meets it is not stepped. `onStep`
// sees every date stepped onto before `reached` is tested on it. The game's
// calendar is never touched. Gives up after kLookAheadDays steps.
std::optional<Calendar> lookahead(const game::Game& game, const std::function<bool(const Calendar&)>& reached,
                                  const std::function<void(const Calendar&)>& onStep = {});

}  // namespace shell
