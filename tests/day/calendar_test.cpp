/*
 * Checks the calendar arithmetic and the calendar-facing parts of the game shell. A parameterised
 * table checks `state::stepdate` one day at a time over month ends, year ends, the leap-year rule,
 * weekday rollover and malformed text. Other tests check which weekdays count as midweek show days
 * for each profile, and that `datechange` changes the date but leaves the date caption until
 * `showfulldate` refreshes it. They also check that `addtobalance` does signed arithmetic on the
 * balance caption, and that `lookahead` searches forward on a copy of the calendar and stops after
 * `kLookAheadDays` steps.
 */
#include <gtest/gtest.h>

#include "day_fixture.h"
#include "shell/calendar.h"

using state::Calendar;

namespace {

// One table row: a starting date, and the date `stepdate` must produce from it in a single step,
// both held as text fields for day, number, month and year.
struct DateCase {
    Calendar before;
    Calendar after;
};

class DateChange : public ::testing::TestWithParam<DateCase> {};

}  // namespace

// The parameter is copied because `GetParam()` is const. On a mismatch the stepped fields are
// printed so the wrong part of the date is visible.
TEST_P(DateChange, StepsOneDay) {
    Calendar c = GetParam().before;
    state::stepdate(c);
    EXPECT_EQ(c, GetParam().after) << c.day << " " << c.number << " " << c.month << " " << c.year;
}

// Weekday names are not checked against the real calendar: 31 January 2001 is given as a Monday
// and only moves to Tuesday. The February rows trace the leap rule: 2000 is divisible by 400 and
// gets a 29th, 2100 is divisible by 100 but not 400 and goes to 1 March, 2004 and 2012 are
// divisible by 4, and 2003 is not. An empty number steps to "1" while the empty month and year
// stay empty.
INSTANTIATE_TEST_SUITE_P(
    Table, DateChange,
    ::testing::Values(
        DateCase{{"Monday", "31", "January", "2001"}, {"Tuesday", "1", "February", "2001"}},
        DateCase{{"Monday", "30", "January", "2001"}, {"Tuesday", "31", "January", "2001"}},
        DateCase{{"Monday", "31", "March", "2001"}, {"Tuesday", "1", "April", "2001"}},
        DateCase{{"Monday", "30", "March", "2001"}, {"Tuesday", "31", "March", "2001"}},
        DateCase{{"Monday", "30", "April", "2001"}, {"Tuesday", "1", "May", "2001"}},
        DateCase{{"Monday", "31", "May", "2001"}, {"Tuesday", "1", "June", "2001"}},
        DateCase{{"Monday", "30", "June", "2001"}, {"Tuesday", "1", "July", "2001"}},
        DateCase{{"Monday", "31", "July", "2001"}, {"Tuesday", "1", "August", "2001"}},
        DateCase{{"Monday", "31", "August", "2001"}, {"Tuesday", "1", "September", "2001"}},
        DateCase{{"Monday", "30", "September", "2001"}, {"Tuesday", "1", "October", "2001"}},
        DateCase{{"Monday", "31", "October", "2001"}, {"Tuesday", "1", "November", "2001"}},
        DateCase{{"Monday", "30", "November", "2001"}, {"Tuesday", "1", "December", "2001"}},
        DateCase{{"Sunday", "31", "December", "2000"}, {"Monday", "1", "January", "2001"}},
        // February by the leap-year rule, not by a list of years.
        DateCase{{"Monday", "28", "February", "2000"}, {"Tuesday", "29", "February", "2000"}},
        DateCase{{"Tuesday", "29", "February", "2000"}, {"Wednesday", "1", "March", "2000"}},
        DateCase{{"Monday", "28", "February", "2003"}, {"Tuesday", "1", "March", "2003"}},
        DateCase{{"Monday", "28", "February", "2004"}, {"Tuesday", "29", "February", "2004"}},
        DateCase{{"Monday", "28", "February", "2012"}, {"Tuesday", "29", "February", "2012"}},
        DateCase{{"Monday", "28", "February", "2100"}, {"Tuesday", "1", "March", "2100"}},
        // Weekdays: Saturday to Sunday, Sunday and unknown text to Monday.
        DateCase{{"Saturday", "5", "May", "2001"}, {"Sunday", "6", "May", "2001"}},
        DateCase{{"Sunday", "6", "May", "2001"}, {"Monday", "7", "May", "2001"}},
        DateCase{{"Funday", "6", "May", "2001"}, {"Monday", "7", "May", "2001"}},
        // Month names match exactly; a date past its month's end counts on.
        DateCase{{"Monday", "31", "march", "2001"}, {"Tuesday", "32", "march", "2001"}},
        DateCase{{"Monday", "31", "April", "2001"}, {"Tuesday", "32", "April", "2001"}},
        DateCase{{"Monday", "", "", ""}, {"Tuesday", "1", "", ""}}));

// Profile "1" has its midweek show on Thursday and profile "2" on Wednesday. Any other profile,
// including an empty one, has none. `eitherMidweekDay` ignores the profile, and both functions
// match day names exactly, so "thursday" fails.
TEST(MidweekDay, ByProfileOrEitherDay) {
    struct Case {
        const char* day;
        const char* profile;
        bool showNight;  // midweekShowDay
        bool either;     // eitherMidweekDay
    };
    const Case cases[] = {
        {"Thursday", "1", true, true},
        {"Wednesday", "1", false, true},
        {"Wednesday", "2", true, true},
        {"Thursday", "2", false, true},
        // Another profile has no midweek show, though its day is still a midweek day.
        {"Wednesday", "3", false, true},
        {"Thursday", "", false, true},
        {"Monday", "1", false, false},
        {"Sunday", "2", false, false},
        {"thursday", "1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.day) + " under profile \"" + c.profile + "\"");
        EXPECT_EQ(shell::midweekShowDay(c.day, c.profile), c.showNight);
        EXPECT_EQ(shell::eitherMidweekDay(c.day), c.either);
    }
}

struct CalendarOfGame : ::testing::Test, day_test::DayGame {};

// `datechange` moves the calendar but leaves the caption alone. The caption only shows the new
// date after `showfulldate` runs.
TEST_F(CalendarOfGame, DateChangeMovesOnlyTheCalendar) {
    date("Friday", "31", "December", "1999");
    game.main.fulldate.caption = "unchanged";
    shell::datechange(game);
    EXPECT_EQ(fullDate(), "Saturday 1 January 2000");
    EXPECT_EQ(game.main.fulldate.caption, "unchanged");
    shell::showfulldate(game);
    EXPECT_EQ(game.main.fulldate.caption, "Saturday 1 January 2000");
}

// The amount is signed, and the caption holds the result as plain text, with a leading minus once
// the balance drops below zero.
TEST_F(CalendarOfGame, BalanceGoesNegativeAndBack) {
    game.main.balance.caption = "0";
    shell::addtobalance(game, -250000);
    EXPECT_EQ(game.main.balance.caption, "-250000");
    shell::addtobalance(game, 1000);
    EXPECT_EQ(game.main.balance.caption, "-249000");
}

// The step callback runs once per day moved. From 29 December, two steps reach the 31st, a third
// reaches 1 January, and fifteen more reach Sunday the 16th, 18 in all. The game's own date must
// be unchanged afterwards, because the search works on a copy.
TEST_F(CalendarOfGame, LookAheadFindsTheDateOnACopy) {
    date("Wednesday", "29", "December", "1999");
    int steps = 0;
    auto reached = state::lookahead(
        game.main.calendar(), [](const Calendar& c) { return c.day == "Sunday" && c.number == "16"; },
        [&steps](const Calendar&) { ++steps; });
    ASSERT_TRUE(reached);
    EXPECT_EQ(*reached, (Calendar{"Sunday", "16", "January", "2000"}));
    EXPECT_EQ(steps, 18);
    EXPECT_EQ(fullDate(), "Wednesday 29 December 1999");
}

// The predicate is tested before any step, so a date that already matches is returned as it is and
// the callback never runs.
TEST_F(CalendarOfGame, LookAheadAlreadyThereTakesNoStep) {
    date("Sunday", "21", "May", "2000");
    int steps = 0;
    auto reached = state::lookahead(
        game.main.calendar(), [](const Calendar& c) { return c.day == "Sunday"; },
        [&steps](const Calendar&) { ++steps; });
    ASSERT_TRUE(reached);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(reached->number, "21");
}

// Stepping forward from April never produces "March 2000" again. After `kLookAheadDays` calls to
// the callback the search returns an empty result.
TEST_F(CalendarOfGame, LookAheadGivesUpOnAnUnreachableTarget) {
    // A contract expiry already past never comes round again.
    date("Monday", "3", "April", "2000");
    int steps = 0;
    auto reached = state::lookahead(
        game.main.calendar(), [](const Calendar& c) { return c.month + " " + c.year == "March 2000"; },
        [&steps](const Calendar&) { ++steps; });
    EXPECT_FALSE(reached);
    EXPECT_EQ(steps, state::kLookAheadDays);
    EXPECT_EQ(fullDate(), "Monday 3 April 2000");
}
