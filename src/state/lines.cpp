/*
 * Splits a file into lines at CR LF, LF or CR, and joins lines back with CR LF after each. Also
 * words a box's notes on line counts.
 */
#include "state/lines.h"

#include "state/blanks.h"
#include "state/value.h"

namespace state {

std::vector<std::string> splitLines(std::string_view content) {
    std::vector<std::string> lines;
    size_t start = 0, i = 0;
    while (i < content.size()) {
        char c = content[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(content.substr(start, i - start));
            // CR LF ends one line, not two: "a\r\nb\n" gives "a" and "b".
            if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < content.size()) lines.emplace_back(content.substr(start));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l;
        // Every line ends in CR LF, the last one too, so splitLines gives the same lines back.
        out += "\r\n";
    }
    return out;
}

std::size_t linesHeld(const std::vector<std::string>& lines, std::size_t count) {
    std::size_t held = lines.size();
    while (held > count && trimmed(lines[held - 1]).empty()) --held;
    return held;
}

std::string onLine(std::size_t line) { return " on line " + count(line); }

std::string linesOff(std::size_t held, std::size_t count, std::string_view gameDoes, std::string_view each) {
    const bool added = held > count;
    const std::size_t off = added ? held - count : count - held;
    // state::count is spelt out because the parameter count hides the function.
    return "holds " + state::count(held) + " lines, and the game " + std::string(gameDoes) + " " + state::count(count) +
           ", one " + std::string(each) + " a line, so " +
           (off == 1 ? std::string("a line was ") : state::count(off) + " lines were ") +
           (added ? "added." : "removed.");
}

}  // namespace state
