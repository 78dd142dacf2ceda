#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

namespace fs = std::filesystem;

namespace platform {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}

std::optional<std::string> Files::read(const std::string& name) const {
    std::error_code ec;
    if (!fs::is_regular_file(path(name), ec)) return std::nullopt;
    std::ifstream in(path(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    std::string content = std::move(ss).str();
    if (content.starts_with(kByteOrderMark)) content.erase(0, kByteOrderMark.size());
    return content;
}

bool Files::exists(const std::string& name) const {
    std::error_code ec;
    return fs::exists(path(name), ec);
}

bool Files::write(const std::string& name, const std::string& content) const {
    fs::path target = path(name);
    fs::path tmp = target;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        if (content.starts_with(kByteOrderMark)) out << kByteOrderMark;
        out << content;
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, target, ec);
    if (!ec) return true;
    std::error_code ignored;
    fs::remove(tmp, ignored);
    return false;
}

bool Files::remove(const std::string& name) const {
    std::error_code ec;
    return fs::remove(path(name), ec);
}

bool Files::makeFolder(const std::string& name) const {
    std::error_code ec;
    fs::create_directories(path(name), ec);
    return !ec && fs::is_directory(path(name), ec);
}

bool Files::removeFolder(const std::string& name) const {
    std::error_code ec;
    fs::remove_all(path(name), ec);
    return !ec;
}

bool Files::rename(const std::string& from, const std::string& to) const {
    std::error_code ec;
    fs::rename(path(from), path(to), ec);
    return !ec;
}

bool matchesPattern(const std::string& name, const std::string& pattern) {
    // Iterative wildcard match with backtracking on the last '*'.
    size_t n = 0, p = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> Files::list(const std::string& pattern) const {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        if (matchesPattern(name, pattern)) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> Files::findIgnoringCase(const std::string& name) const {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    if (exists(name)) return name;
    std::string want = lower(name);
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string f = it->path().filename().string();
        if (lower(f) == want) return f;
    }
    return std::nullopt;
}

}  // namespace platform
