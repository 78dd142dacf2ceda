#pragma once
// Every stored value is text; these convert between text and numbers the way
// the game's rules expect.
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <string_view>

namespace state {

// The number the text begins with, after leading blanks ("" and "abc" read 0,
// "5 weeks" reads 5, ".94" reads 0.94).
double val(std::string_view s);

// Shortest decimal text of at most 15 significant digits, no trailing zeros,
// no thousands separators ("61.6666666666667", "75", "0.5", "-2.5"), never an
// exponent (1e15 is "1000000000000000", 1e-5 is "0.00001").
std::string text(double x);

// A count as the game writes a number: "7", "1234567".
std::string count(std::size_t n);

// Rounds down, towards minus infinity.
double Int(double x);

// The whole number a value counts as where the game needs an integer: the
// fraction dropped (towards zero; round down first with Int where the rule
// does), a value past the type's range held at its nearest end, NaN read as 0.
// The only way from a stored value to an int, so that nothing grown in play
// or typed into a file can overflow.
template <std::integral T = int>
T whole(double x) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(x)) return 0;
    // Each end as a double is exact or rounded outwards, so a value inside
    // both converts safely.
    if (x <= static_cast<double>(Limits::min())) return Limits::min();
    if (x >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(x);
}

// A number store changed by `by` (lowered when it is negative), written back
// as its text: store = text(val(store) + by).
void add(std::string& store, double by);
// A number store kept within a bound: below `floor` (above `ceiling`) it
// becomes the bound's text; otherwise it stays as it is written.
void atLeast(std::string& store, double floor);
void atMost(std::string& store, double ceiling);

// True when the whole text (no blanks) is a plain decimal number: optional
// sign, digits, optional point and digits, at least one digit.
bool isPlainNumber(std::string_view s);

// True when the text is a number as val reads it, written out in full:
// blanks, an optional sign, digits, an optional point and digits, blanks
// (" 75 ", "-3", "075", "4.5", "5."; not "4x", "1E3", "- 5" or "").
bool isNumber(std::string_view s);

// True when the text is a number (isNumber) with no fraction: nothing but
// zeros after its point ("75", " -3 ", "075", "5.0"; not "75.5").
bool isWholeNumber(std::string_view s);

// True when a number (isNumber) lies beyond what an int holds either side of
// 0 (2,147,483,647), the most a stored number may be. Judged on its digits, so
// that a number too big for a double is too big too.
bool isTooBig(std::string_view s);

}  // namespace state
