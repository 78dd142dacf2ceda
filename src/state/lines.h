#pragma once
// Line files: written with CR LF, read with CR LF, LF or CR line ends.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace state {

std::vector<std::string> splitLines(std::string_view content);
std::string joinLines(const std::vector<std::string>& lines);

// The lines a file of `count` values, one a line, holds as the game counts
// them: blank lines past its last value, at its end, aside.
std::size_t linesHeld(const std::vector<std::string>& lines, std::size_t count);

// Where a box says a file's value stands: " on line 7".
std::string onLine(std::size_t line);

// What a box says of such a file holding `held` lines: "holds 124 lines, and
// the game reads 123, one item a line, so a line was added." A line added or
// removed moves every value after it, so the count tells a shifted file.
std::string linesOff(std::size_t held, std::size_t count, std::string_view gameDoes, std::string_view each);

}  // namespace state
