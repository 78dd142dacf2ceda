// The files layer's looks and moves: a read returns the whole file or says
// why it could not, a rename never takes the place of anything, and a write
// never writes through or over anything but the file it writes.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/play_folder.h"
#include "support/harness.h"
#include "support/leftovers.h"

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

// What cannot be flushed (a folder on some file systems, a pipe) says so
// with EINVAL: there is nothing to flush, and a write goes on. Any other
// failure of a flush fails it.
TEST(FilesFlush, WhatCannotBeFlushedIsNoFailure) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_NE(::fsync(ends[0]), 0);
    ASSERT_EQ(errno, EINVAL);
    EXPECT_FALSE(platform::flushToDisk(ends[0]));
    platform::NewFile intoThePipe(ends[1]);
    EXPECT_FALSE(intoThePipe.append("x"));
    EXPECT_FALSE(intoThePipe.finish());
    ::close(ends[0]);
    EXPECT_EQ(platform::flushToDisk(-1), std::errc::bad_file_descriptor);
}

// Only `<name>:tmp`, `<name>:tmp2` and on are the game's working names: a
// player's file merely holding ":tmp", or named only that, is kept by the
// start that clears what stopped writes left.
TEST(FilesClearLeftovers, TakesOnlyWorkingNames) {
    const testing_support::TempFolder play, shipped;
    fs::create_directory(shipped.path() / "pics");
    const std::vector<std::string> working = {"Ann.sav:tmp", "wwf.qx1:tmp2", "Ann:tmp:tmp12", "pics/logo.png:tmp"};
    const std::vector<std::string> theirs = {":tmp", ":tmp2", "pics/:tmp", "Ann.sav:tmpx", "Ann:tmp.txt", "Ann.sav.tmp"};
    for (const std::string& name : working) play.write(name, "half");
    for (const std::string& name : theirs) play.write(name, "mine");
    EXPECT_EQ(platform::PlayFolderFiller().fill(shipped.path(), play.path()), "");
    for (const std::string& name : working) EXPECT_FALSE(fs::exists(play.path() / name)) << name;
    for (const std::string& name : theirs) EXPECT_EQ(platform::Files{play.path()}.read(name), "mine") << name;
}

// What stands beside a file the game writes whole, at its working names
// (`<name>:tmp`, `<name>:tmp2`), or under it.
struct Beside {
    testing_support::TempFolder folder;
    fs::path outside = folder.path() / "outside/Other.sav";
    Beside() {
        folder.write("outside/Other.sav", "theirs");
        folder.write("Mine.sav", "old index");
        folder.write("Mine.sav.tmp", "mine");  // once the working name: the player's now
    }
    void link(const std::string& name, const fs::path& to) const { fs::create_symlink(to, folder.path() / name); }
    std::string bytes(const fs::path& file) const {
        return platform::Files{file.parent_path()}.read(file.filename().string()).value_or("(none)");
    }
    std::vector<std::string> leftovers() const { return testing_support::leftovers(folder.path()); }
    // The file written, and nothing of the player's changed.
    void expectWrittenAndTheirsKept(const std::string& written = "new index") const {
        EXPECT_EQ(fs::symlink_status(folder.path() / "Mine.sav").type(), fs::file_type::regular);
        EXPECT_EQ(bytes(folder.path() / "Mine.sav"), written);
        EXPECT_EQ(bytes(outside), "theirs");
        EXPECT_EQ(bytes(folder.path() / "Mine.sav.tmp"), "mine");
    }
};

// A write makes its working file afresh, never through a link and never over
// anything: a link or a folder at a working name is the player's and is passed
// by, a plain file there is what a stopped write left and goes. A link under
// the name written is replaced, never written through.
TEST(FilesWrite, NeverWritesThroughOrOverAnythingBesideTheFile) {
    struct Case {
        const char* what;
        std::function<void(const Beside&)> make;
        std::function<void(const Beside&)> kept;
    };
    const Case cases[] = {
        {"nothing", nullptr, nullptr},
        {"a link to the player's file at the working name",
         [](const Beside& b) { b.link("Mine.sav:tmp", b.outside); },
         [](const Beside& b) { EXPECT_EQ(fs::read_symlink(b.folder.path() / "Mine.sav:tmp"), b.outside); }},
        {"a link that points nowhere", [](const Beside& b) { b.link("Mine.sav:tmp", "nowhere"); },
         [](const Beside& b) { EXPECT_EQ(fs::read_symlink(b.folder.path() / "Mine.sav:tmp"), "nowhere"); }},
        {"a folder", [](const Beside& b) { b.folder.write("Mine.sav:tmp/notes.txt", "mine"); },
         [](const Beside& b) { EXPECT_EQ(b.bytes(b.folder.path() / "Mine.sav:tmp/notes.txt"), "mine"); }},
        {"a stopped write's file", [](const Beside& b) { b.folder.write("Mine.sav:tmp", "half"); }, nullptr},
        {"a stopped write's file behind a link",
         [](const Beside& b) {
             b.link("Mine.sav:tmp", b.outside);
             b.folder.write("Mine.sav:tmp2", "half");
         },
         [](const Beside& b) { EXPECT_TRUE(fs::is_symlink(b.folder.path() / "Mine.sav:tmp")); }},
        {"a plain file at the working name that is a second name of the player's",
         [](const Beside& b) { fs::create_hard_link(b.outside, b.folder.path() / "Mine.sav:tmp"); }, nullptr},
        {"a link under the name written", [](const Beside& b) {
             fs::remove(b.folder.path() / "Mine.sav");
             b.link("Mine.sav", b.outside);
         }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Beside b;
        if (c.make) c.make(b);
        const platform::Files files{b.folder.path()};
        ASSERT_FALSE(files.write("Mine.sav", "new index"));
        b.expectWrittenAndTheirsKept();
        if (c.kept) c.kept(b);
        EXPECT_EQ(b.leftovers(), std::vector<std::string>{});
    }
}

// Stops the program before one change, or fails changes, counted from 0 in
// the order asked; sees the flushes.
struct Stopped {};
struct StoppingFiles : platform::Files {
    using platform::Files::Files;
    int stopAt = -1, failAt = -1, failFrom = -1;
    // The looks a write takes at its own file that fail, counted from 0 alike.
    int failIdentityAt = -1, failIdentityFrom = -1;
    mutable std::function<void()> onFlush;  // what happens on the disk while the write waits for it
    mutable int changes = 0;
    mutable int identities = 0;

protected:
    std::error_code beforeIdentity(const std::string&) const override {
        const int n = identities++;
        if (n == failIdentityAt || (failIdentityFrom >= 0 && n >= failIdentityFrom))
            return std::make_error_code(std::errc::io_error);
        return {};
    }
    std::error_code beforeChange(const std::string&) const override {
        const int n = changes++;
        if (n == stopAt) throw Stopped{};
        if (n == failAt || (failFrom >= 0 && n >= failFrom)) return std::make_error_code(std::errc::io_error);
        return {};
    }
    std::error_code flush(int fd, const std::string& name) const override {
        if (onFlush) std::exchange(onFlush, nullptr)();
        return platform::Files::flush(fd, name);
    }
};

// With a link at `Mine.sav:tmp`, a write of `Mine.sav` asks to change
// `Mine.sav:tmp` (taken), makes `Mine.sav:tmp2`, renames it `Mine.sav`, and,
// where that fails, removes it. Stopped or failing on the way, it leaves the
// target as it was, and at most its own file, which the next write of the
// name or the play folder's next fill removes; neither touches the player's.
TEST(FilesWrite, WhatAStoppedOrFailedWriteLeftGoesNextTime) {
    struct Case {
        const char* what;
        int stopAt, failAt, failFrom;
        bool leftover;
    };
    const Case cases[] = {
        {"stopped before the rename", 2, -1, -1, true},
        {"the rename failing, stopped before removing its file", 3, 2, -1, true},
        {"the rename and the removal failing", -1, -1, 2, true},
        {"the rename failing", -1, 2, -1, false},
    };
    const testing_support::TempFolder shipped;
    for (const bool byTheFill : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (byTheFill ? ", then the fill" : ", then a write"));
            const Beside b;
            b.link("Mine.sav:tmp", b.outside);
            StoppingFiles files{b.folder.path()};
            files.stopAt = c.stopAt;
            files.failAt = c.failAt;
            files.failFrom = c.failFrom;
            std::error_code written;
            try {
                written = files.write("Mine.sav", "new index");
            } catch (const Stopped&) {
                written = std::make_error_code(std::errc::interrupted);
            }
            EXPECT_TRUE(written);
            EXPECT_EQ(b.bytes(b.folder.path() / "Mine.sav"), "old index");
            EXPECT_EQ(b.leftovers(), c.leftover ? std::vector<std::string>{"Mine.sav:tmp2"} : std::vector<std::string>{});

            if (byTheFill)
                EXPECT_EQ(platform::PlayFolderFiller().fill(shipped.path(), b.folder.path()), "");
            else
                ASSERT_FALSE(platform::Files{b.folder.path()}.write("Mine.sav", "new index"));
            b.expectWrittenAndTheirsKept(byTheFill ? "old index" : "new index");
            EXPECT_EQ(fs::read_symlink(b.folder.path() / "Mine.sav:tmp"), b.outside);
            EXPECT_EQ(b.leftovers(), std::vector<std::string>{});
        }
}

// A write looks at the file it made once open, before renaming it, and
// before removing it after a failure. A look that fails is told with its own
// reason, never as the file gone; the file goes unless no look can tell it
// is the write's own, and then the next write removes it.
TEST(FilesWrite, AFailedLookAtItsOwnFileSaysWhy) {
    struct Case {
        const char* what;
        int failAt, failFrom;
        bool leftover;
    };
    const Case cases[] = {
        {"the look once it is open", 0, -1, false},
        {"the look before the rename", 1, -1, false},
        {"every look from the one before the rename", -1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Beside b;
        b.link("Mine.sav:tmp", b.outside);
        StoppingFiles files{b.folder.path()};
        files.failIdentityAt = c.failAt;
        files.failIdentityFrom = c.failFrom;
        EXPECT_EQ(files.write("Mine.sav", "new index"), std::errc::io_error);
        EXPECT_EQ(b.bytes(b.folder.path() / "Mine.sav"), "old index");
        EXPECT_EQ(b.leftovers(), c.leftover ? std::vector<std::string>{"Mine.sav:tmp2"} : std::vector<std::string>{});
        EXPECT_EQ(fs::read_symlink(b.folder.path() / "Mine.sav:tmp"), b.outside);

        ASSERT_FALSE(platform::Files{b.folder.path()}.write("Mine.sav", "new index"));
        b.expectWrittenAndTheirsKept();
        EXPECT_EQ(b.leftovers(), std::vector<std::string>{});
    }
}

// A look at its own file that the system fails, here because the folder
// became a link to itself while the write waited on the disk, says why.
TEST(FilesWrite, ALookTheSystemFailsIsNoFileGone) {
    const testing_support::TempFolder root;
    const fs::path play = root.path() / "play", away = root.path() / "away";
    root.write("play/Mine.sav", "old index");
    StoppingFiles files{play};
    files.onFlush = [&] {
        fs::rename(play, away);
        fs::create_symlink(play, play);
    };
    EXPECT_EQ(files.write("Mine.sav", "new index"), std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(platform::Files{away}.read("Mine.sav"), "old index");
}

// Only the file the write made takes the name's place: a link put at its
// working name while it waited on the disk stays where it is, and so does
// the file written before.
TEST(FilesWrite, OnlyItsOwnFileTakesThePlace) {
    const Beside b;
    StoppingFiles files{b.folder.path()};
    files.onFlush = [&] {
        fs::rename(b.folder.path() / "Mine.sav:tmp", b.folder.path() / "moved away");
        b.link("Mine.sav:tmp", b.outside);
    };
    EXPECT_EQ(files.write("Mine.sav", "new index"), std::errc::no_such_file_or_directory);
    EXPECT_EQ(b.bytes(b.folder.path() / "Mine.sav"), "old index");
    EXPECT_EQ(fs::read_symlink(b.folder.path() / "Mine.sav:tmp"), b.outside);
    EXPECT_EQ(b.bytes(b.outside), "theirs");
}

}  // namespace
