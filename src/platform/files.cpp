#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "state/letters.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::error_code lastError() { return {errno, std::generic_category()}; }

}  // namespace

// Some file systems cannot flush a folder or a device and say so with EINVAL;
// there is nothing more to do for them.
std::error_code flushToDisk(int fd) { return ::fsync(fd) == 0 || errno == EINVAL ? std::error_code{} : lastError(); }

std::optional<std::string> Files::read(const std::string& name) const {
    // Not a folder, nor a pipe, which would block.
    if (kind(name) != Kind::file || beforeLook(Look::read, name)) return std::nullopt;
    std::ifstream in(path(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    std::string content = std::move(ss).str();
    if (content.starts_with(kByteOrderMark)) content.erase(0, kByteOrderMark.size());
    return content;
}

Files::Kind Files::kind(const std::string& name, std::error_code* error) const {
    std::error_code ec = beforeLook(Look::status, name);
    fs::file_type type = fs::file_type::none;
    if (!ec) type = fs::status(path(name), ec).type();
    if (type == fs::file_type::not_found) ec.clear();  // a name that is not there is no failure
    if (error) *error = ec;
    if (ec || type == fs::file_type::not_found) return Kind::none;
    if (type == fs::file_type::directory) return Kind::folder;
    return type == fs::file_type::regular ? Kind::file : Kind::other;
}

std::error_code Files::write(const std::string& name, const std::function<std::error_code(NewFile&)>& fill) const {
    const std::string tmp = name + ".tmp";
    std::error_code ec = beforeChange(tmp);
    if (ec) return ec;
    {
        NewFile out(path(tmp));
        ec = out.error();
        if (!ec) ec = fill(out);
        const std::error_code finished = out.finish([&](int fd) { return flush(fd, tmp); });
        if (!ec) ec = finished;
    }
    if (!ec) ec = beforeChange(name);
    if (!ec) fs::rename(path(tmp), path(name), ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(path(tmp), ignored);
        return ec;
    }
    return flushFolder(fs::path(name).parent_path().string());
}

std::error_code Files::write(const std::string& name, const std::string& content) const {
    return write(name, [&](NewFile& out) {
        if (content.starts_with(kByteOrderMark)) out.append(kByteOrderMark);
        return out.append(content);
    });
}

std::error_code Files::writeFolder(const std::string& name,
                                   const std::vector<std::pair<std::string, std::string>>& files) const {
    std::error_code ec = beforeChange(name);
    if (!ec && !fs::create_directory(path(name), ec) && !ec) ec = std::make_error_code(std::errc::file_exists);
    if (ec) return ec;
    // Every file is written before the first is flushed, so that their flushes overlap.
    std::vector<std::pair<NewFile, std::string>> made;
    made.reserve(files.size());
    for (const auto& [file, content] : files) {
        std::string inner = name + "/" + file;
        if ((ec = beforeChange(inner))) break;
        NewFile& out = made.emplace_back(NewFile(path(inner)), std::move(inner)).first;
        out.append(content);
        out.startFlush();
        if ((ec = out.error())) break;
    }
    for (auto& file : made) {
        const std::string& inner = file.second;
        if (std::error_code e = file.first.finish([&](int fd) { return flush(fd, inner); }); e && !ec) ec = e;
    }
    if (!ec) ec = flushFolder(name);
    if (ec) {
        std::error_code ignored;
        fs::remove_all(path(name), ignored);
    }
    return ec;
}

std::error_code Files::remove(const std::string& name) const {
    std::error_code ec = beforeChange(name);
    if (!ec) fs::remove(path(name), ec);
    return ec;
}

std::error_code Files::rename(const std::string& from, const std::string& to, Flush when) const {
    std::error_code ec = beforeChange(to);
    if (!ec) fs::rename(path(from), path(to), ec);
    if (ec || when == Flush::later) return ec;
    return flushFolder(fs::path(to).parent_path().string());
}

std::error_code Files::flushFolder(const std::string& name) const {
    const int fd = ::open(path(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lastError();
    std::error_code ec = flush(fd, name);
    ::close(fd);
    return ec;
}

std::error_code Files::flush(int fd, const std::string& /*name*/) const { return flushToDisk(fd); }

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
    if (exists(name)) return name;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string f = it->path().filename().string();
        if (state::sameLetters(f, name)) return f;
    }
    return std::nullopt;
}

std::vector<std::string> Files::entries(const std::string& folder, std::error_code* error) const {
    std::vector<std::string> out;
    std::error_code ec = beforeLook(Look::listing, folder);
    if (!ec)
        for (fs::directory_iterator it(path(folder), ec), end; !ec && it != end; it.increment(ec))
            out.push_back(it->path().filename().string());
    std::sort(out.begin(), out.end());
    if (error) *error = ec;
    return out;
}

NewFile::NewFile(const fs::path& path) : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {
    if (fd_ < 0) error_ = lastError();
}

NewFile::~NewFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::error_code NewFile::append(std::string_view bytes) {
    while (!error_ && !bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n > 0)
            bytes.remove_prefix(static_cast<size_t>(n));
        else if (n == 0)
            error_ = std::make_error_code(std::errc::io_error);
        else if (errno != EINTR)
            error_ = lastError();
    }
    return error_;
}

void NewFile::startFlush() {
#ifdef __linux__
    if (!error_) ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

std::error_code NewFile::finish(const std::function<std::error_code(int fd)>& flush) {
    if (fd_ < 0) return error_;
    if (!error_) error_ = flush(fd_);
    if (::close(std::exchange(fd_, -1)) != 0 && !error_) error_ = lastError();
    return error_;
}

}  // namespace platform
