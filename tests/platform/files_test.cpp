// The files layer's looks and moves: a read returns the whole file or says
// why it could not, and a rename never takes the place of anything.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/files.h"
#include "support/harness.h"

namespace fs = std::filesystem;
using Kind = platform::Files::Kind;

namespace {

// Fails the read calls of a file from the `failFrom`-th on (counted from 0),
// as a disk that goes bad part-way through a file would.
struct BadReads : platform::Files {
    using platform::Files::Files;
    int failFrom = -1;
    mutable int calls = 0;

protected:
    std::error_code beforeLook(Look look, const std::string&) const override {
        if (look == Look::read && failFrom >= 0 && calls++ >= failFrom) return std::make_error_code(std::errc::io_error);
        return {};
    }
};

TEST(FilesRead, AFailedReadIsNeverTheEndOfTheFile) {
    testing_support::TempFolder folder;
    folder.write("whole.qx1", std::string(200000, 'x'));  // more than one read call
    folder.write("dir/inner.txt", "x");
    ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder.path() / "zero");
    fs::create_symlink("/proc/self/mem", folder.path() / "mem.qx1");  // reading it from its start fails with EIO
    fs::create_symlink("nowhere", folder.path() / "dangling");
    fs::create_symlink("loop", folder.path() / "loop");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (folder.path() / "socket").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    struct Case {
        const char* name;
        Kind kind;
        std::error_code error;  // of the read
        int failFrom = -1;
    };
    const std::error_code none, missing = std::make_error_code(std::errc::no_such_file_or_directory);
    const std::error_code io = std::make_error_code(std::errc::io_error);
    const Case cases[] = {
        {"whole.qx1", Kind::file, none},
        {"whole.qx1", Kind::file, io, 0},
        {"whole.qx1", Kind::file, io, 1},  // part-way, with bytes read already
        {"whole.qx1", Kind::file, io, 4},  // at what may be its end: a read call that fails is never its end
        {"mem.qx1", Kind::file, io},
        {"absent.qx1", Kind::none, missing},
        {"dangling", Kind::brokenLink, missing},
        {"loop", Kind::none, std::make_error_code(std::errc::too_many_symbolic_link_levels)},
        {"dir", Kind::folder, std::make_error_code(std::errc::is_a_directory)},
        {"pipe", Kind::other, platform::notAPlainFile()},
        {"zero", Kind::other, platform::notAPlainFile()},
        {"socket", Kind::other, platform::notAPlainFile()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " failing from read call " + std::to_string(c.failFrom));
        BadReads files{folder.path()};
        files.failFrom = c.failFrom;
        EXPECT_EQ(files.kind(c.name), c.kind);
        std::error_code why;
        const auto text = files.read(c.name, &why);
        EXPECT_EQ(why, c.error);
        EXPECT_EQ(text.has_value(), !c.error);
        if (text) {
            EXPECT_EQ(text->size(), 200000u);
        }
    }
    ::close(sock);

    EXPECT_EQ(platform::unreadable(io), "cannot be read: Input/output error.");
    EXPECT_EQ(platform::unreadable(missing), "is missing or cannot be read.");
    EXPECT_EQ(platform::unreadable(platform::notAPlainFile()), "cannot be read: Not a plain file.");
}

// Whatever stands under the new name stays, and so does what was to move;
// only `replace` takes a file's place, as a save's index file does.
TEST(FilesRename, NeverTakesThePlaceOfAnything) {
    using Rename = std::function<std::error_code(const fs::path&, const fs::path&)>;
    testing_support::TempFolder folder;
    const platform::Files files{folder.path()};
    const auto in = [&](const fs::path& p) { return p.lexically_relative(folder.path()).string(); };
    const std::pair<const char*, Rename> ways[] = {
        {"rename", [&](const fs::path& from, const fs::path& to) {
             return files.rename(in(from), in(to));
         }},
        {"renameByLink", platform::renameByLink},
    };
    const std::pair<const char*, std::function<void(const fs::path&)>> standing[] = {
        {"a file", [&](const fs::path& p) { folder.write(in(p), "theirs"); }},
        {"an empty folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a folder", [&](const fs::path& p) { folder.write(in(p / "notes.txt"), "theirs"); }},
        {"a link that points nowhere", [](const fs::path& p) { fs::create_symlink("nowhere", p); }},
    };
    int n = 0;
    for (const auto& [way, rename] : ways)
        for (const auto& [what, make] : standing)
            for (const bool movingAFolder : {false, true}) {
                SCOPED_TRACE(std::string(way) + " onto " + what + (movingAFolder ? ", a folder" : ", a file"));
                const fs::path from = folder.path() / ("from" + std::to_string(n));
                const fs::path to = folder.path() / ("to" + std::to_string(n++));
                const fs::path mine = movingAFolder ? from / "mine.txt" : from;
                folder.write(in(mine), "mine");
                make(to);
                const auto before = fs::symlink_status(to).type();
                EXPECT_EQ(rename(from, to), std::errc::file_exists);
                EXPECT_EQ(fs::symlink_status(to).type(), before);
                EXPECT_TRUE(fs::exists(mine));
            }
    for (const auto& [way, rename] : ways) {
        SCOPED_TRACE(way);
        folder.write("free/a.txt", "mine");
        ASSERT_FALSE(rename(folder.path() / "free", folder.path() / "moved"));
        ASSERT_FALSE(rename(folder.path() / "moved/a.txt", folder.path() / "moved/b.txt"));
        EXPECT_EQ(files.read("moved/b.txt"), "mine");
        EXPECT_FALSE(fs::exists(folder.path() / "free") || fs::exists(folder.path() / "moved/a.txt"));
        fs::remove_all(folder.path() / "moved");
    }

    folder.write("index.sav:new", "new");
    folder.write("index.sav", "old");
    ASSERT_FALSE(files.replace("index.sav:new", "index.sav"));
    EXPECT_EQ(files.read("index.sav"), "new");
    EXPECT_FALSE(files.exists("index.sav:new"));
}

}  // namespace
