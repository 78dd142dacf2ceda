#pragma once
// A file's bytes, for tests that read the sources, the README or a fixture.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

// Empty when the file cannot be read.
inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testing_support
