/*
 * Moves the main screen's calendar and bank balance, and answers which night the midweek show
 * falls on. datechange copies the four calendar texts out, steps them one day with state::stepdate
 * and writes all four back; showfulldate rebuilds the date caption from those same texts. The
 * midweek checks scan the profile-to-weekday table. addtobalance first tells the watcher, which is
 * held in a function-local static and set through watchbalance.
 */
#include "shell/calendar.h"

#include "game/game.h"
#include "shell/settings.h"
#include "state/value.h"

namespace shell {

namespace {

// The midweek show's day under each promotion profile.
struct MidweekDay {
    const char* profile;
    const char* day;
};
constexpr MidweekDay kMidweekDays[] = {{"1", "Thursday"}, {"2", "Wednesday"}};

}  // namespace

void datechange(game::Game& game) {
    state::Calendar c = game.main.calendar();
    state::stepdate(c);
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

void showfulldate(game::Game& game) { game.main.fulldate.caption = state::fulldateOf(game.main.calendar()); }

namespace {
BalanceWatch& balanceWatch() {
    static BalanceWatch watch;
    return watch;
}
}  // namespace

void watchbalance(BalanceWatch watch) { balanceWatch() = std::move(watch); }

void addtobalance(game::Game& game, double amount) {
    // An empty watcher is skipped; a set one hears the amount before the balance changes.
    if (balanceWatch()) balanceWatch()(game, amount);
    auto& balance = game.main.balance.caption;
    state::add(balance, amount);
}

}  // namespace shell
