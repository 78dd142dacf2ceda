#include "shell/calendar.h"

#include <cmath>

#include "game/game.h"
#include "shell/settings.h"
#include "state/fields.h"
#include "state/value.h"

namespace shell {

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

// The midweek show's day under each promotion profile.
struct MidweekDay {
    const char* profile;
    const char* day;
};
constexpr MidweekDay kMidweekDays[] = {{"1", "Thursday"}, {"2", "Wednesday"}};

}  // namespace

Calendar calendarOf(const game::Game& game) {
    const auto& m = game.main;
    return {m.day, m.number, m.month, m.year};
}

bool isleapyear(const std::string& year) {
    double y = state::val(year);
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
    return static_cast<int>(state::val(monthEnd(*k, year))) - 1;
}

std::optional<std::string> dayMissing(const Calendar& c, std::string_view called) {
    const auto last = lastDayOf(c.month, c.year);
    const double day = state::val(c.number);
    if (!last || (day >= 1 && day <= *last)) return std::nullopt;
    return std::string(called) + ", \"" + state::shortened(fulldateOf(c)) +
           "\", is a day the calendar does not have: " + c.month + " " + c.year + " has days 1 to " +
           state::text(*last) + ".";
}

void stepdate(Calendar& c) {
    state::add(c.number, 1);
    c.day = nextWeekday(c.day);
    const auto k = monthIndex(c.month);
    if (!k) return;
    // The day after the month's last starts the next; a 30th of February does
    // so in any year.
    const bool ends = c.number == monthEnd(*k, c.year) || (*k == kFebruary && c.number == "30");
    if (!ends) return;
    if (*k == kDecember) state::add(c.year, 1);
    c.month = kMonths[(*k + 1) % kMonths.size()];
    c.number = "1";
}

void datechange(game::Game& game) {
    Calendar c = calendarOf(game);
    stepdate(c);
    auto& m = game.main;
    m.day = c.day;
    m.number = c.number;
    m.month = c.month;
    m.year = c.year;
}

bool midweekShowDay(const std::string& day, const std::string& profile) {
    for (const auto& m : kMidweekDays)
        if (profile == m.profile) return day == m.day;
    return false;
}

bool midweekShowDay(const game::Game& game) {
    return midweekShowDay(game.main.day, settings::read(game.world.info, settings::profile));
}

bool eitherMidweekDay(const std::string& day) {
    for (const auto& m : kMidweekDays)
        if (day == m.day) return true;
    return false;
}

std::string fulldateOf(const Calendar& c) { return c.day + " " + c.number + " " + c.month + " " + c.year; }

void showfulldate(game::Game& game) { game.main.fulldate.caption = fulldateOf(calendarOf(game)); }

namespace {
BalanceWatch& balanceWatch() {
    static BalanceWatch watch;
    return watch;
}
}  // namespace

void watchbalance(BalanceWatch watch) { balanceWatch() = std::move(watch); }

void addtobalance(game::Game& game, double amount) {
    if (balanceWatch()) balanceWatch()(game, amount);
    auto& balance = game.main.balance.caption;
    state::add(balance, amount);
}

std::optional<Calendar> lookahead(const game::Game& game, const std::function<bool(const Calendar&)>& reached,
                                  const std::function<void(const Calendar&)>& onStep) {
    Calendar c = calendarOf(game);
    for (int steps = 0;; ++steps) {
        if (reached(c)) return c;
        if (steps == kLookAheadDays) return std::nullopt;
        stepdate(c);
        if (onStep) onStep(c);
    }
}

}  // namespace shell
