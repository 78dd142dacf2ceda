#pragma once
// What a file written whole leaves when it is cut short: its working file.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// Every plain file under a working name (`<name>:tmp`, `<name>:tmp2`) in
// `folder` and the folders inside it, by its path from `folder`, sorted. A
// link or a folder under such a name is the player's, and not one.
inline std::vector<std::string> leftovers(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->symlink_status().type() == std::filesystem::file_type::regular &&
            it->path().filename().string().find(":tmp") != std::string::npos)
            found.push_back(it->path().lexically_relative(folder).string());
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace testing_support
