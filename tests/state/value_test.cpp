/*
 * Holds the number helpers of state/value.h to tables of inputs and expected results. val reads
 * the number a text begins with, and text writes a double back as plain decimal digits rounded to
 * fifteen significant ones. Int floors, and whole truncates and clamps to its target type's range.
 * The is-predicates judge a text's form and size. Each table loop streams the failing input beside
 * its assertion, so a broken case names itself, and the round-trip test ties text and val
 * together.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "state/value.h"

using state::Int;
using state::text;
using state::val;

TEST(Val, ReadsTheNumberTheTextBeginsWith) {
    struct Case {
        const char* in;
        double out;
    } cases[] = {
        {"", 0},        {"40000 (Sell-Out)", 40000}, {".94", 0.94}, {"-75", -75},   {"5 weeks", 5},
        {"ppv buy rate", 0}, {"  75", 75},           {"75.5", 75.5}, {"075", 75},   {"-", 0},
        {"1e3", 1000},  {"3e", 3},                   {"+5", 5},      {"Highest Rating", 0},
    };
    // Reading stops at the first character that cannot continue a number: "3e" gives 3, since an
    // exponent needs digits after it. A lone "-" or a text starting with a letter gives 0, and
    // leading blanks are skipped.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(val(c.in), c.out) << '"' << c.in << '"';
}

TEST(Text, WritesTheShortestDecimalOfFifteenDigits) {
    struct Case {
        double in;
        const char* out;
    } cases[] = {
        {185.0 / 3, "61.6666666666667"}, {75.0, "75"}, {-2.5, "-2.5"}, {0.1 + 0.2, "0.3"},
        {0.94, "0.94"}, {-0.0, "0"}, {1500000, "1500000"}, {-75, "-75"},
        // Past 15 digits, or below a ten-thousandth, in plain digits all the same.
        {999999999999999, "999999999999999"}, {999999999999999.9, "1000000000000000"},
        {1000000000007347.0 - 1250, "1000000000006100"}, {-2.5e20, "-250000000000000000000"},
        {1e-5, "0.00001"}, {-1.25e-7, "-0.000000125"}, {0.0001, "0.0001"},
        // The fifteenth significant digit kept there, rounded from the ones after it.
        {1234567890123456789.0, "1234567890123460000"}, {1.23456789012345678e-7, "0.000000123456789012346"},
        {-9.87654321098765e20, "-987654321098765000000"}, {2.00000000000005e-6, "0.00000200000000000005"},
    };
    // Rounding to fifteen significant digits is what makes 0.1 + 0.2 print as "0.3" and 185/3 as
    // "61.6666666666667". Negative zero prints as "0".
    for (const auto& c : cases) EXPECT_EQ(text(c.in), c.out) << c.in;
}

// Whatever the game writes, its readers take as the number it was.
TEST(Text, SurvivesARoundTripThroughVal) {
    for (double x : {185.0 / 3, 0.1 + 0.2, -2.5, 1234567.25, 1e15 + 7347, -1e300, 3e-300}) {
        // text must be a fixed point through val, so a value past fifteen digits, like 1e15 +
        // 7347, must read back to the same rounded text.
        EXPECT_EQ(text(val(text(x))), text(x)) << x;
        EXPECT_TRUE(state::isPlainNumber(text(x))) << x;
    }
}

TEST(Int, RoundsTowardsMinusInfinity) {
    EXPECT_EQ(Int(2.7), 2);
    // Flooring: -2.5 becomes -3, whereas whole(-2.7) below truncates to -2.
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(-3), -3);
    EXPECT_EQ(Int(0.1 + 0.2), 0);
}

TEST(Whole, DropsTheFractionAndHoldsAValuePastTheRangeAtItsEnd) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double in;
        int out;
    } cases[] = {
        {2.7, 2},          {-2.7, -2},          {0.5, 0},          {-0.5, 0},        {75, 75},
        {99999999999, INT_MAX}, {-99999999999, INT_MIN}, {1e300, INT_MAX}, {-1e300, INT_MIN},
        {2147483647.9, INT_MAX}, {2147483648.0, INT_MAX}, {-2147483648.9, INT_MIN},
        {inf, INT_MAX},    {-inf, INT_MIN},     {std::nan(""), 0}, {-0.0, 0},
    };
    // NaN maps to 0, and any value at or past a limit, infinities included, maps to that limit:
    // 2147483648.0 gives INT_MAX.
    for (const auto& c : cases) EXPECT_EQ(state::whole(c.in), c.out) << c.in;
    // A wider type holds more before its end.
    EXPECT_EQ(state::whole<long long>(4294967295.0), 4294967295LL);
    // The template argument picks the range the clamp uses.
    EXPECT_EQ(state::whole<long long>(1e300), LLONG_MAX);
    EXPECT_EQ(state::whole<long long>(-1e300), LLONG_MIN);
    EXPECT_EQ(state::whole<long long>(std::nan("")), 0);
}

TEST(IsWholeNumber, TakesDigitsWithBlanksAroundAndASign) {
    struct Case {
        const char* in;
        bool whole;
    } cases[] = {
        {"75", true},   {" 75 ", true},  {"\t75", true}, {"-3", true},  {"+5", true},  {"075", true},
        {"", false},    {" ", false},    {"-", false},   {"4x", false}, {"x4", false}, {"75.5", false},
        {"7 5", false}, {"1E3", false},  {"- 5", false},
        // A point with nothing but zeros after it is no fraction.
        {"5.0", true},  {"5.", true},    {"-0.00", true}, {".", false},  {"5.01", false},
    };
    // A point followed only by zeros still counts as whole, but "1E3" is refused even though val
    // reads it as 1000.
    for (const auto& c : cases) EXPECT_EQ(state::isWholeNumber(c.in), c.whole) << '"' << c.in << '"';
}

TEST(IsNumber, TakesAPointWithDigitsBesideIt) {
    struct Case {
        const char* in;
        bool number;
    } cases[] = {
        {"4.5", true}, {" 1.25 ", true}, {"-.5", true}, {"5", true},   {"", false},
        {".", false},  {"4.5.1", false}, {"4,5", false}, {"1E3", false}, {"4.5x", false},
    };
    // A point needs a digit on at least one side: "-.5" passes, while "." alone fails.
    for (const auto& c : cases) EXPECT_EQ(state::isNumber(c.in), c.number) << '"' << c.in << '"';
}

// What an int holds, judged on the digits: a number too long for a double is
// as much too big as one just past the limit.
TEST(IsTooBig, PastWhatAnIntHoldsEitherSideOfZero) {
    struct Case {
        const char* in;
        bool tooBig;
    } cases[] = {
        {"2147483647", false},       {"-2147483647", false}, {"002147483647", false},  {"2147483647.0", false},
        {"2147483648", true},        {"-2147483648", true},  {"2147483647.5", true},   {"99999999999", true},
        {"99999999999999999999", true}, {"0", false},        {"not a number", false},
    };
    // The limit is symmetric: "-2147483648" counts as too big, as does "2147483647.5". A text that
    // is no number is never too big.
    for (const auto& c : cases) EXPECT_EQ(state::isTooBig(c.in), c.tooBig) << '"' << c.in << '"';
    // Four hundred nines are past any double, yet still judged too big.
    EXPECT_TRUE(state::isTooBig(std::string(400, '9')));
}
