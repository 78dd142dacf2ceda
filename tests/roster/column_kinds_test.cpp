// What a roster file's column of each kind takes: exactly what the rules that
// read it can use.
#include <gtest/gtest.h>

#include "roster/column_kinds.h"

using roster::Kind;

TEST(ColumnKinds, TakeWhatTheRulesCanReadAndNothingElse) {
    struct Case {
        Kind kind;
        const char* field;
        bool fits;
    } cases[] = {
        {Kind::text, "", true},
        {Kind::text, "4x, anything", true},
        {Kind::whole, " 75 ", true},
        {Kind::whole, "75.5", false},
        // The alignment is compared as exact text.
        {Kind::alignment, "Face", true},
        {Kind::alignment, "Heel", true},
        {Kind::alignment, "face", false},
        {Kind::alignment, " Heel", false},
        {Kind::alignment, "", false},
        // An expiry is met when it equals the calendar's month, a blank and its year.
        {Kind::contract, "December 2002", true},
        {Kind::contract, "May 10000", true},
        {Kind::contract, "December", false},
        {Kind::contract, "december 2002", false},
        {Kind::contract, "Dec 2002", false},
        {Kind::contract, "December  2002", false},
        {Kind::contract, "December 02002", false},
        {Kind::contract, "December 2002 ", false},
        {Kind::contract, "December 2002.5", false},
        {Kind::contract, "2002 December", false},
        {Kind::sex, "m", true},
        {Kind::sex, "f", true},
        {Kind::sex, "M", false},
        {Kind::sex, "male", false},
    };
    for (const auto& c : cases) EXPECT_EQ(roster::fits(c.kind, c.field), c.fits) << '"' << c.field << '"';
}
