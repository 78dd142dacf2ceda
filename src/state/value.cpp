#include "state/value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "state/blanks.h"

namespace state {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Scans an optional sign, digits, and an optional point with digits from i;
// returns where the scan stopped, and how many digits it saw.
size_t scanDecimal(std::string_view s, size_t i, size_t& digits) {
    digits = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    return i;
}

}  // namespace

// std::from_chars and std::to_chars ignore the process locale, so a
// comma-decimal desktop cannot change what a stored number reads or writes.
double val(std::string_view s) {
    size_t start = 0;
    while (start < s.size() && isBlank(s[start])) ++start;
    size_t digits;
    size_t end = scanDecimal(s, start, digits);
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it.
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E')) {
        size_t j = end + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            end = j;
        }
    }
    if (s[start] == '+') ++start;  // from_chars takes no plus sign
    double v = 0;
    const auto [ptr, err] = std::from_chars(s.data() + start, s.data() + end, v, std::chars_format::general);
    if (err != std::errc{} || ptr != s.data() + end) return 0;
    return std::isfinite(v) ? v : 0;
}

namespace {

// x in plain decimal digits from its 15 significant digits, for a value the
// shortest form would write with an exponent: every number the game writes
// is one its readers take, however far play or an edit has taken it.
std::string plainDigits(double x) {
    char buf[64];
    const auto [end, err] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    if (err != std::errc{}) return "0";
    // "-d.ddddddddddddddde+XX"
    std::string_view s(buf, static_cast<size_t>(end - buf));
    const bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    const size_t e = s.find('e');
    std::string digits = std::string(1, s[0]) + std::string(s.substr(2, e - 2));
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string_view exponent = s.substr(e + 1);
    if (exponent.front() == '+') exponent.remove_prefix(1);
    int power = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    // The digits before the point: the shortest form takes an exponent only
    // past 15 of them, more than the digits hold, or below a ten-thousandth,
    // where there are none.
    const int whole = power + 1;
    const std::string out = whole > 0 ? digits + std::string(static_cast<size_t>(whole) - digits.size(), '0')
                                      : "0." + std::string(static_cast<size_t>(-whole), '0') + digits;
    return negative ? "-" + out : out;
}

}  // namespace

std::string text(double x) {
    if (!std::isfinite(x) || x == 0) return "0";
    char buf[64];
    const auto [end, err] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    if (err != std::errc{}) return "0";
    const std::string_view shortest(buf, static_cast<size_t>(end - buf));
    if (shortest.find('e') != std::string_view::npos) return plainDigits(x);
    return std::string(shortest);
}

std::string count(std::size_t n) { return text(static_cast<double>(n)); }

double Int(double x) { return std::floor(x); }

void add(std::string& store, double by) { store = text(val(store) + by); }

void atLeast(std::string& store, double floor) {
    if (val(store) < floor) store = text(floor);
}

void atMost(std::string& store, double ceiling) {
    if (val(store) > ceiling) store = text(ceiling);
}

bool isPlainNumber(std::string_view s) {
    size_t digits;
    return scanDecimal(s, 0, digits) == s.size() && digits > 0;
}

namespace {

// The digits of a number (isNumber) before and after its point.
struct Digits {
    std::string_view whole, fraction;
};
Digits digitsOf(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (isBlank(s[i]) || s[i] == '+' || s[i] == '-')) ++i;
    size_t point = i;
    while (point < s.size() && isDigit(s[point])) ++point;
    size_t end = point;
    if (end < s.size() && s[end] == '.') ++end;
    size_t last = end;
    while (last < s.size() && isDigit(s[last])) ++last;
    return {s.substr(i, point - i), s.substr(end, last - end)};
}

}  // namespace

bool isNumber(std::string_view s) {
    return isPlainNumber(trimmed(s));
}

bool isWholeNumber(std::string_view s) {
    if (!isNumber(s)) return false;
    const std::string_view fraction = digitsOf(s).fraction;
    return fraction.find_first_not_of('0') == std::string_view::npos;
}

bool isTooBig(std::string_view s) {
    if (!isNumber(s)) return false;
    auto [whole, fraction] = digitsOf(s);
    while (whole.size() > 1 && whole[0] == '0') whole.remove_prefix(1);
    static const std::string largest = std::to_string(std::numeric_limits<int>::max());
    if (whole.size() != largest.size()) return whole.size() > largest.size();
    // Digits of the same length compare as their numbers do.
    return whole > largest || (whole == largest && fraction.find_first_not_of('0') != std::string_view::npos);
}

}  // namespace state
