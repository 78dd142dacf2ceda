#pragma once
// Hidden lists are plain vectors of text; reading one at or past its end (or
// below 0) yields "".
#include <string>
#include <vector>

namespace state {

inline std::string itemAt(const std::vector<std::string>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : std::string();
}

}  // namespace state
