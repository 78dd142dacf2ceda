#include "state/value.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace state {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double val(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    }
    if (digits == 0) return 0;
    size_t end = i;
    // An exponent counts only when digits follow it.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            end = j;
        }
    }
    std::string number(s.substr(start, end - start));
    double v = std::strtod(number.c_str(), nullptr);
    return std::isfinite(v) ? v : 0;
}

std::string text(double x) {
    if (!std::isfinite(x)) return "0";
    if (x == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    std::string out(buf);
    // %g may choose exponent form for very large or small values; keep it
    // but write the exponent marker in capitals as a decimal text reader expects.
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

double Int(double x) { return std::floor(x); }

bool isPlainNumber(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    }
    return digits > 0 && i == s.size();
}

}  // namespace state
