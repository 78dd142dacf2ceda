#pragma once
// What a data file counts as a blank beside a field or a number: a space or a
// tab. The field reader, the number readers and the kind check all go by it.
#include <string_view>

namespace state {

inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the blanks before and after it.
inline std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace state
