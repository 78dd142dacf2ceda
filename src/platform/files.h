#pragma once
// The working folder: data files are read from it and saves are written into it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Files {
public:
    explicit Files(std::filesystem::path folder) : folder_(std::move(folder)) {}
    virtual ~Files() = default;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path path(const std::string& name) const { return folder_ / name; }

    // The whole file, or nothing when it is missing or unreadable. A UTF-8
    // byte-order mark at its start, which some editors write, is left out.
    std::optional<std::string> read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Writes to a temporary file and renames it over the target, so a failed
    // write never leaves half a file behind. Content that begins with a
    // byte-order mark of its own is written with one more, which read leaves
    // out, so that what is written always reads back as it was.
    // Virtual so that a test can make a write fail.
    virtual bool write(const std::string& name, const std::string& content) const;
    bool remove(const std::string& name) const;
    bool makeFolder(const std::string& name) const;
    bool removeFolder(const std::string& name) const;  // with its contents
    bool rename(const std::string& from, const std::string& to) const;
    // File names of the folder matching a pattern with * and ?, sorted.
    std::vector<std::string> list(const std::string& pattern) const;
    // The name of a file of the folder equal to `name` regardless of letter case.
    std::optional<std::string> findIgnoringCase(const std::string& name) const;

private:
    std::filesystem::path folder_;
};

bool matchesPattern(const std::string& name, const std::string& pattern);

}  // namespace platform
