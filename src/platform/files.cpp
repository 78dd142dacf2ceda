#include "platform/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "state/letters.h"
#include "state/value.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::error_code lastError() { return {errno, std::generic_category()}; }

}  // namespace

// Some file systems cannot flush a folder or a device and say so with EINVAL;
// there is nothing more to do for them.
std::error_code flushToDisk(int fd) { return ::fsync(fd) == 0 || errno == EINVAL ? std::error_code{} : lastError(); }

std::error_code notAPlainFile() {
    static const struct : std::error_category {
        const char* name() const noexcept override { return "files"; }
        std::string message(int) const override { return "Not a plain file"; }
    } category;
    return {1, category};
}

std::string unreadable(std::error_code why) {
    if (why == std::errc::no_such_file_or_directory) return "is missing or cannot be read.";
    return "cannot be read: " + why.message() + ".";
}

std::optional<std::string> Files::read(const std::string& name, std::error_code* error) const {
    std::error_code ec;
    const Kind k = kind(name, &ec);
    if (!ec && (k == Kind::none || k == Kind::brokenLink)) ec = std::make_error_code(std::errc::no_such_file_or_directory);
    // Not a folder, nor a pipe or a device, which may block or never end.
    if (!ec && k != Kind::file) ec = k == Kind::folder ? std::make_error_code(std::errc::is_a_directory) : notAPlainFile();
    std::string content;
    if (!ec) {
        // Non-blocking, and checked again once open, in case a pipe took the file's place.
        const int fd = ::open(path(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat st;
        if (fd < 0)
            ec = lastError();
        else if (::fstat(fd, &st) != 0)
            ec = lastError();
        else if (!S_ISREG(st.st_mode))
            ec = notAPlainFile();
        // Each call's failure is seen: a stream would end its copy there as at
        // the file's end, and hand back the bytes read so far as the whole file.
        char buffer[1 << 16];
        while (!ec) {
            ec = beforeLook(Look::read, name);
            if (ec) break;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                content.append(buffer, static_cast<size_t>(n));
            else if (n == 0)
                break;
            else if (errno != EINTR)
                ec = lastError();
        }
        if (fd >= 0) ::close(fd);
    }
    if (error) *error = ec;
    if (ec) return std::nullopt;
    if (content.starts_with(kByteOrderMark)) content.erase(0, kByteOrderMark.size());
    return content;
}

Files::Kind Files::kind(const std::string& name, std::error_code* error) const {
    std::error_code ec = beforeLook(Look::status, name);
    fs::file_type type = fs::file_type::none;
    if (!ec) type = fs::status(path(name), ec).type();
    if (type == fs::file_type::not_found) {
        ec.clear();  // a name that is not there is no failure
        if (fs::symlink_status(path(name), ec).type() == fs::file_type::symlink) type = fs::file_type::symlink;
        ec.clear();  // the link itself is looked at only to tell it apart
    }
    if (error) *error = ec;
    if (ec || type == fs::file_type::not_found) return Kind::none;
    if (type == fs::file_type::symlink) return Kind::brokenLink;
    if (type == fs::file_type::directory) return Kind::folder;
    return type == fs::file_type::regular ? Kind::file : Kind::other;
}

namespace {

// The working names of write: "<name>:tmp", "<name>:tmp2", and on.
constexpr std::string_view kWorking = ":tmp";
constexpr int kWorkingNames = 100;

std::string workingName(const std::string& name, int n) {
    return name + std::string(kWorking) + (n > 1 ? state::count(static_cast<size_t>(n)) : "");
}

bool isWorkingName(std::string_view name) {
    const size_t at = name.rfind(kWorking);
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view number = name.substr(at + kWorking.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A plain file as the disk has it now, told apart from any other by where it lies.
struct Identity {
    dev_t device;
    ino_t inode;
    bool operator==(const Identity&) const = default;
};

// The plain file at `path`, never followed if a link; nothing where anything
// else or nothing stands there, or where the look fails, and then why in `error`.
std::optional<Identity> plainFile(const fs::path& path, std::error_code* error = nullptr) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        if (error) *error = lastError();
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    return Identity{st.st_dev, st.st_ino};
}

int createExclusively(const fs::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// Renames `from` as `to`: over what stands there when `replacing`, else never over anything.
std::error_code renamed(const fs::path& from, const fs::path& to, bool replacing);

}  // namespace

std::error_code Files::write(const std::string& name, const std::function<std::error_code(NewFile&)>& fill,
                             Target target) const {
    for (int n = 1; n <= kWorkingNames; ++n) {
        const std::string tmp = workingName(name, n);
        int fd = -1;
        std::error_code ec = createAfresh(tmp, fd);
        // A plain file there is what a stopped write left: it goes, and the name is tried once more.
        if (ec == std::errc::file_exists && clearLeftover(tmp)) ec = createAfresh(tmp, fd);
        if (!ec) return fillAndPlace(name, tmp, fd, fill, target);
        if (ec != std::errc::file_exists) return ec;
        // The player's link or folder stands there: the next name.
    }
    return std::make_error_code(std::errc::file_exists);
}

std::error_code Files::createAfresh(const std::string& name, int& fd) const {
    std::error_code ec = beforeChange(name);
    if (!ec) fd = createExclusively(path(name));
    if (!ec && fd < 0) ec = lastError();
    return ec;
}

std::error_code Files::fillAndPlace(const std::string& name, const std::string& tmp, int fd,
                                    const std::function<std::error_code(NewFile&)>& fill, Target target) const {
    NewFile out(fd);
    // The file made here, known by where it lies, so that only it takes the name's place.
    struct stat st;
    std::error_code ec = beforeIdentity(tmp);
    if (!ec && ::fstat(fd, &st) != 0) ec = lastError();
    if (ec) {
        clearLeftover(tmp);  // nothing is written yet: it goes as a stopped write's would
        return ec;
    }
    const Identity ours{st.st_dev, st.st_ino};
    // Why `tmp` may no longer hold that file, if it may not:
    // no_such_file_or_directory where something else took its name
    // meanwhile, or the reason of a look that failed.
    const auto whyNotOurs = [&] {
        std::error_code looked = beforeIdentity(tmp);
        std::optional<Identity> now;
        if (!looked) now = plainFile(path(tmp), &looked);
        if (!looked && now != ours) looked = std::make_error_code(std::errc::no_such_file_or_directory);
        return looked;
    };
    ec = fill(out);
    const std::error_code finished = out.finish([&](int flushed) { return flush(flushed, tmp); });
    if (!ec) ec = finished;
    if (!ec) ec = beforeChange(name);
    if (!ec) ec = whyNotOurs();
    if (!ec) ec = renamed(path(tmp), path(name), target == Target::replace);
    if (ec) {
        if (!beforeChange(tmp) && !whyNotOurs()) ::unlink(path(tmp).c_str());
        return ec;
    }
    return flushFolder(fs::path(name).parent_path().string());
}

bool Files::clearLeftover(const std::string& name) const {
    if (beforeLook(Look::status, name) || !plainFile(path(name))) return false;
    if (beforeChange(name)) return false;
    return ::unlink(path(name).c_str()) == 0 || errno == ENOENT;
}

void Files::clearLeftovers(const std::string& folder) const {
    std::error_code ignored;  // what cannot be listed stays, and a write passes it by
    for (const std::string& name : entries(folder, &ignored))
        if (isWorkingName(name)) clearLeftover(folder.empty() ? name : folder + "/" + name);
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
        ec = beforeChange(inner);
        if (ec) break;
        NewFile& out = made.emplace_back(NewFile(path(inner)), std::move(inner)).first;
        out.append(content);
        out.startFlush();
        ec = out.error();
        if (ec) break;
    }
    for (auto& file : made) {
        const std::string& inner = file.second;
        const std::error_code finished = file.first.finish([&](int fd) { return flush(fd, inner); });
        if (!ec) ec = finished;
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

std::error_code renameByLink(const fs::path& from, const fs::path& to) {
    struct stat st;
    if (::lstat(from.c_str(), &st) != 0) return lastError();
    if (!S_ISDIR(st.st_mode)) {
        if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str()) == 0 ? std::error_code{} : lastError();
        if (errno == EEXIST) return lastError();
        // A file system without hard links: a look, then the rename, as for a folder.
    }
    if (::lstat(to.c_str(), &st) == 0) return std::make_error_code(std::errc::file_exists);
    if (errno != ENOENT) return lastError();
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : lastError();
}

namespace {

std::error_code renameWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    // Only a file system (or a kernel) that cannot refuse to replace gets the fallback.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return lastError();
    return renameByLink(from, to);
}

std::error_code renamed(const fs::path& from, const fs::path& to, bool replacing) {
    if (!replacing) return renameWithoutReplacing(from, to);
    std::error_code ec;
    fs::rename(from, to, ec);
    return ec;
}

}  // namespace

std::error_code Files::rename(const std::string& from, const std::string& to, Flush when) const {
    return move(from, to, when, false);
}

std::error_code Files::replace(const std::string& from, const std::string& to, Flush when) const {
    return move(from, to, when, true);
}

std::error_code Files::move(const std::string& from, const std::string& to, Flush when, bool replacing) const {
    std::error_code ec = beforeChange(to);
    if (!ec) ec = renamed(path(from), path(to), replacing);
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

std::vector<std::string> Files::list(const std::string& pattern, std::error_code* error) const {
    std::error_code ec;
    std::vector<std::string> out = entries("", &ec);
    // A name that cannot be looked at stays, unseen, so that a read of it tells why.
    std::erase_if(out, [&](const std::string& name) {
        std::error_code looked;
        return !matchesPattern(name, pattern) || (kind(name, &looked) != Kind::file && !looked);
    });
    if (error) *error = ec;
    return out;
}

std::optional<std::string> Files::findIgnoringCase(const std::string& name, std::error_code* error) const {
    std::error_code ec;
    std::optional<std::string> found;
    if (kind(name, &ec) != Kind::none)
        found = name;
    else if (!ec)
        for (const std::string& f : entries("", &ec))
            if (state::sameLetters(f, name)) {
                found = f;
                break;
            }
    if (error) *error = ec;
    return found;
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

NewFile::NewFile(const fs::path& path) : NewFile(createExclusively(path)) {}

NewFile::NewFile(int fd) : fd_(fd) {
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
