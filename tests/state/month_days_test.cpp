// The last day of a month, as the calendar steps and the readers judge a date.
#include <gtest/gtest.h>

#include "state/calendar.h"

namespace {

TEST(LastDayOf, FebruaryByTheLeapYearRuleAndOtherMonthsByTheirLength) {
    struct Case {
        const char* month;
        const char* year;
        int last;
    } cases[] = {
        {"February", "1900", 28}, {"February", "2000", 29}, {"February", "2004", 29},
        {"February", "2100", 28}, {"April", "1999", 30},    {"December", "1999", 31},
    };
    for (const auto& c : cases) EXPECT_EQ(state::lastDayOf(c.month, c.year), c.last) << c.month << " " << c.year;
    EXPECT_EQ(state::lastDayOf("february", "2000"), std::nullopt);
}

}  // namespace
