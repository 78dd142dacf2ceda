#pragma once
// Letter case folded in ASCII alone. The names the game matches in any letter
// case (its data files and pictures, saved games, months and weekdays) are
// ASCII, and the desktop's locale must not change a match: a Turkish one folds
// "I" to a dotless i, so "WWFINFO.TXT" would miss "wwfinfo.txt". A byte above
// 127 is left as it is.
#include <algorithm>
#include <string>
#include <string_view>

namespace state {

inline bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

inline char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The same letters, in whatever case.
inline bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowered(x) == lowered(y); });
}

}  // namespace state
