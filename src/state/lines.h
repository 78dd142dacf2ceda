#pragma once
// Line files: written with CR LF, read with CR LF, LF or CR line ends.
#include <string>
#include <string_view>
#include <vector>

namespace state {

std::vector<std::string> splitLines(std::string_view content);
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace state
