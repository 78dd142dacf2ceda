// What a roster file's column of each kind takes: exactly what the rules that
// read it can use.
#include <gtest/gtest.h>

#include "state/kinds.h"

using state::Kind;

TEST(ColumnKinds, TakeWhatTheRulesCanReadAndNothingElse) {
    struct Case {
        Kind kind;
        const char* field;
        bool fits;
    } cases[] = {
        {Kind::text, "", true},
        {Kind::text, "4x, anything", true},
        {Kind::whole, " 75 ", true},
        {Kind::whole, "5.0", true},
        {Kind::whole, "75.5", false},
        {Kind::whole, "", false},
        {Kind::whole, "-2147483647", true},
        {Kind::whole, "2147483648", false},
        {Kind::year, "2000", true},
        {Kind::year, " 1 ", true},
        {Kind::year, "0", false},
        {Kind::year, "-5", false},
        {Kind::year, "", false},
        {Kind::wholeOrEmpty, "", true},
        {Kind::wholeOrEmpty, "  ", true},
        {Kind::wholeOrEmpty, "045", true},
        {Kind::wholeOrEmpty, "4x", false},
        {Kind::wholeOrEmpty, "4.5", false},
        {Kind::numberOrEmpty, "4.5", true},
        {Kind::numberOrEmpty, "", true},
        {Kind::numberOrEmpty, "4,5", false},
        {Kind::numberOrEmpty, "99999999999.5", false},
        {Kind::month, "January", true},
        {Kind::month, "Jan", false},
        {Kind::month, "january", false},
        {Kind::weekday, "Sunday", true},
        {Kind::weekday, "Sun", false},
        {Kind::weekday, "Sunday ", false},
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
        // A saved screen number, as the save writes it, within what its property holds.
        {Kind::colour, " 16777215 ", true},
        {Kind::colour, " 4294967295 ", true},
        {Kind::colour, " 4294967296 ", false},
        {Kind::colour, "-1 ", false},
        {Kind::colour, " 1.5 ", false},
        {Kind::colour, " 12 34 ", false},
        {Kind::barWidth, "-2147483648 ", true},
        {Kind::barWidth, " 4294967295 ", true},
        {Kind::barWidth, "-2147483649 ", false},
        {Kind::barWidth, " x ", false},
        // The profile and the switches are compared as exact text, blanks aside.
        {Kind::profile, "1", true},
        {Kind::profile, " 2\t", true},
        {Kind::profile, "3", false},
        {Kind::profile, "01", false},
        {Kind::profile, "1.0", false},
        {Kind::profile, "", false},
        {Kind::yesNo, "Yes", true},
        {Kind::yesNo, " No ", true},
        {Kind::yesNo, "yes", false},
        {Kind::yesNo, "Y", false},
        {Kind::yesNo, "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(state::fits(c.kind, c.field), c.fits) << '"' << c.field << '"';
}

// The one spelling a field that fits is stored in, so that a rule that
// compares text reads what a rule that counts reads.
TEST(ColumnKinds, StoreOneSpellingOfANumber) {
    struct Case {
        Kind kind;
        const char* field;
        const char* stored;
    } cases[] = {
        {Kind::whole, " 0", "0"},          {Kind::whole, "+2", "2"},       {Kind::whole, "00", "0"},
        {Kind::whole, "-0", "0"},          {Kind::whole, "5.0", "5"},      {Kind::whole, "-045 ", "-45"},
        {Kind::wholeOrEmpty, " ", ""},     {Kind::numberOrEmpty, " 5.0 ", "5.0"},
        {Kind::numberOrEmpty, "", ""},     {Kind::text, " 0", "as the reader keeps it"},
        {Kind::profile, " 1 ", "1"},       {Kind::yesNo, "\tYes", "Yes"},
        {Kind::alignment, "Face", "as the reader keeps it"},
        {Kind::colour, " 33023 ", "33023"},
        {Kind::barWidth, "-5 ", "-5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(state::spelt(c.kind, c.field, "as the reader keeps it"), c.stored) << '"' << c.field << '"';
}

// Which misfits are the kind's own sort spelt wrong, which no shifted text
// need explain, and which numbers are only too big.
TEST(ColumnKinds, TellTheirOwnSortSpeltWrongAndNumbersTooBig) {
    struct Case {
        Kind kind;
        const char* field;
        bool misspelt;
        bool tooBig;
    } cases[] = {
        {Kind::whole, "75.5", true, false},
        {Kind::whole, "99999999999", true, true},
        {Kind::whole, "which only makes him worse.", false, false},
        {Kind::whole, "4x", false, false},
        {Kind::wholeOrEmpty, "-2147483648", true, true},
        {Kind::numberOrEmpty, "99999999999.5", true, true},
        {Kind::alignment, "face", true, false},
        {Kind::alignment, " HEEL", true, false},
        {Kind::alignment, "Tall, quick", false, false},
        {Kind::contract, "Sept 2000", true, false},
        {Kind::contract, "Sept. 2000", true, false},
        {Kind::contract, "april 2004", true, false},
        {Kind::contract, "Mayhem Driver", false, false},
        {Kind::contract, "no", false, false},
        {Kind::month, "Febuary", false, false},
        {Kind::month, "FEB", true, false},
        {Kind::weekday, "Tues", true, false},
        {Kind::weekday, "Tues.", true, false},
        {Kind::month, "Feb.", true, false},
        {Kind::weekday, "Tuesday Night", true, false},
        {Kind::weekday, "Sweet", false, false},
        {Kind::sex, "F", true, false},
        {Kind::sex, "Male", true, false},
        {Kind::sex, "Mary", false, false},
        // A screen number out of range says its own range, not the int's.
        {Kind::colour, " 4294967296 ", true, false},
        {Kind::barWidth, " 1.5 ", true, false},
        {Kind::profile, "01", true, false},
        {Kind::profile, "first", false, false},
        {Kind::yesNo, "YES", true, false},
        {Kind::yesNo, "Maybe", false, false},
        // A year is judged from 1 before it is too big.
        {Kind::year, "99999999999", true, true},
        {Kind::year, "-99999999999", true, false},
        {Kind::year, "0", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(state::misspelt(c.kind, c.field), c.misspelt) << '"' << c.field << '"';
        EXPECT_EQ(state::tooBig(c.kind, c.field), c.tooBig) << '"' << c.field << '"';
    }
}

// What the game can have written is taken in one spelling, a number grown too
// big as well; what it cannot is not.
TEST(ColumnKinds, TakeWhatTheGameWroteInOneSpelling) {
    struct Case {
        Kind kind;
        const char* field;
        const char* stored;  // nullptr: refused
    } cases[] = {
        {Kind::year, "+2000", "2000"},
        {Kind::year, "02000", "2000"},
        {Kind::year, "+0099999999999", "99999999999"},
        {Kind::year, "1000000000000000", "1000000000000000"},
        {Kind::year, "-99999999999", nullptr},
        {Kind::year, "0", nullptr},
        {Kind::whole, " 99999999999 ", "99999999999"},
        {Kind::numberOrEmpty, " 1000000000006100 ", "1000000000006100"},
        {Kind::numberOrEmpty, "1E+15", nullptr},
        {Kind::colour, " 4294967296 ", nullptr},
        {Kind::weekday, "FRIDAY", nullptr},
    };
    for (const auto& c : cases) {
        state::Field f{c.field, c.field};
        const bool taken = state::takeWritten(f, c.kind);
        EXPECT_EQ(taken, c.stored != nullptr) << '"' << c.field << '"';
        if (taken) {
            EXPECT_EQ(f.text, c.stored) << '"' << c.field << '"';
        }
    }
}
