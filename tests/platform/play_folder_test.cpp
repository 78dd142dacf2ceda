// The play folder found from the environment and filled from the shipped
// data: what a player has stays, what he lacks comes back whole or not at all.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include "platform/files.h"
#include "platform/play_folder.h"
#include "support/harness.h"
#include "support/leftovers.h"

namespace fs = std::filesystem;
using testing_support::leftovers;

namespace {

// Bytes the game's own files hold: a byte-order mark, CR LF, a NUL, high bytes.
const std::map<std::string, std::string> kShipped = {
    {"wwf.qx1", "\xEF\xBB\xBF\"reserved\",0\r\nAda,50\r\n"},
    {"titlescreen.jpg", std::string("\xFF\xD8\x00\x10JFIF\x00\xFF\xD9", 11)},
    {"pics/logo.png", "\x89PNG\r\n\x1A\n"},
};

// Reads the whole file in binary mode so CR LF, NUL and high bytes compare unchanged. If the file
// cannot be opened, the stream iterators meet at once and the result is an empty string.
std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An installed game: the program in usr/bin, its data in usr/share/brawlhaven,
// a player's home beside them.
struct Machine {
    // Members are initialised in declaration order. The paths below are built from root, so root
    // has to stay the first member.
    testing_support::TempFolder root;
    // start hands prepare this path together with "../share/brawlhaven". From usr/bin that leads
    // to the shipped folder; the build-folder cases move it so that it no longer does.
    fs::path program = root.path() / "usr/bin/brawlhaven";
    fs::path shipped = root.path() / "usr/share/brawlhaven";
    fs::path home = root.path() / "home";
    // The folder the cases expect when xdg is empty: HOME, then .local/share, then the game's
    // folder.
    fs::path play = home / ".local/share/brawlhaven";
    std::string xdg;  // XDG_DATA_HOME; empty is unset

    // Each case starts from a complete install. home exists but is empty, so HOME names a real
    // folder while the play folder under it is still absent.
    Machine() {
        for (const auto& [name, content] : kShipped) root.write("usr/share/brawlhaven/" + name, content);
        fs::create_directories(home);
    }
    // root.write takes a path relative to root, so an absolute path under root is cut down first:
    // root/home/x becomes "home/x".
    void put(const fs::path& file, const std::string& content) const {
        root.write(file.lexically_relative(root.path()).string(), content);
    }
    // An empty xdg is passed as null. An empty home is passed as an empty C string, not null, and
    // the neither-case expects that to count as unset too. A test that wants a changed copy step
    // passes its own filler.
    platform::PlayFolder start(const platform::PlayFolderFiller& filler = {}) const {
        return filler.prepare(program, "../share/brawlhaven", xdg.empty() ? nullptr : xdg.c_str(), home.c_str());
    }
};

// Copies half of the file named, then fails as a full disc does.
struct FailingFiller : platform::PlayFolderFiller {
    // Compared only against from.filename(), so the final component alone has to match: "logo.png"
    // would catch "pics/logo.png".
    std::string failing;
    explicit FailingFiller(std::string name) : failing(std::move(name)) {}
    // Every other file goes through the real copy. The named one gets its first four bytes written
    // before the error comes back, so the test can check that a partly written file is not left
    // behind.
    std::error_code copyBytes(const fs::path& from, platform::NewFile& out) const override {
        if (from.filename() != failing) return PlayFolderFiller::copyBytes(from, out);
        out.append(bytes(from).substr(0, 4));
        return std::make_error_code(std::errc::no_space_on_device);
    }
};

// The expected error lines wrap each path in double quotes this way.
std::string quoted(const fs::path& p) { return "\"" + p.string() + "\""; }

// before changes the Machine ahead of start, and null means a fresh install. check runs after
// failing starts as well, so failing cases also verify that what was there is untouched.
struct Case {
    const char* name;
    std::function<void(Machine&)> before;
    std::function<std::string(const Machine&)> error;  // the line expected; null when the start succeeds
    std::function<void(const Machine&, const platform::PlayFolder&)> check;
};

// gtest finds this through argument-dependent lookup to print a parameter. Without it, a failure
// would show the Case as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The file name is streamed into each expectation so a mismatch tells which shipped file differed.
void expectShippedIn(const fs::path& folder, const std::set<std::string>& except = {}) {
    for (const auto& [name, content] : kShipped)
        if (!except.count(name)) {
            EXPECT_EQ(bytes(folder / name), content) << name;
        }
}

// Every entry runs once through the parameterised test below, under a name built by caseName.
const Case kCases[] = {
    {"an empty home gets every file byte for byte", nullptr, nullptr,
     [](const Machine& m, const platform::PlayFolder& p) {
         EXPECT_EQ(p.folder, m.play);
         expectShippedIn(m.play);
     }},
    {"a file the player edited is kept", [](Machine& m) { m.put(m.play / "wwf.qx1", "mine"); }, nullptr,
     [](const Machine& m, const platform::PlayFolder&) {
         EXPECT_EQ(bytes(m.play / "wwf.qx1"), "mine");
         expectShippedIn(m.play, {"wwf.qx1"});
     }},
    {"a deleted file comes back alone",
     [](Machine& m) {
         // Only wwf.qx1 is missing here. The other shipped names hold the player's own bytes and
         // ann.sav is not shipped, so start must copy just the one file.
         m.put(m.play / "pics/logo.png", "my logo");
         m.put(m.play / "titlescreen.jpg", "my picture");
         m.put(m.play / "ann.sav", "a save");
     },
     nullptr,
     [](const Machine& m, const platform::PlayFolder&) {
         EXPECT_EQ(bytes(m.play / "wwf.qx1"), kShipped.at("wwf.qx1"));
         EXPECT_EQ(bytes(m.play / "pics/logo.png"), "my logo");
         EXPECT_EQ(bytes(m.play / "titlescreen.jpg"), "my picture");
         EXPECT_EQ(bytes(m.play / "ann.sav"), "a save");
     }},
    {"a copy is the player's to edit when the shipped file is read-only",
     [](Machine& m) { fs::permissions(m.shipped / "wwf.qx1", fs::perms::owner_read | fs::perms::group_read); },
     nullptr,
     [](const Machine& m, const platform::PlayFolder&) {
         expectShippedIn(m.play);
         // The source grants no owner write, yet the copy must: the copy's permissions are not
         // taken from the shipped file.
         EXPECT_NE(fs::status(m.play / "wwf.qx1").permissions() & fs::perms::owner_write, fs::perms::none);
     }},
    {"what a stopped start left half-copied is removed", [](Machine& m) { m.put(m.play / "wwf.qx1:tmp", "\"reser"); },
     nullptr, [](const Machine& m, const platform::PlayFolder&) { expectShippedIn(m.play); }},
    {"what stopped writes left goes in every folder filled, beside the player's files too",
     [](Machine& m) {
         // Working names end in ":tmp" or ":tmp2" and can sit beside a file the player owns. The
         // test body's leftovers check requires all of them gone, while "mine" must stay.
         m.put(m.play / "wwf.qx1", "mine");
         m.put(m.play / "wwf.qx1:tmp", "half");
         // A working name need not belong to a shipped file; this one is cleared as well.
         m.put(m.play / "Ann.sav:tmp", "a save's index file, half put back");
         m.put(m.play / "pics/logo.png:tmp2", "half");
     },
     nullptr,
     [](const Machine& m, const platform::PlayFolder&) {
         EXPECT_EQ(bytes(m.play / "wwf.qx1"), "mine");
         expectShippedIn(m.play, {"wwf.qx1"});
     }},
    {"what stands at a working name but a plain file is the player's, and an old version's .tmp",
     [](Machine& m) {
         // Only a plain file at a working name is removed. Links to a file outside or to nowhere,
         // a folder at a working name, and a ".tmp" file all stay.
         m.put(m.root.path() / "outside.txt", "theirs");
         fs::create_directories(m.play);
         fs::create_symlink(m.root.path() / "outside.txt", m.play / "wwf.qx1:tmp");
         fs::create_symlink("nowhere", m.play / "titlescreen.jpg:tmp");
         m.put(m.play / "pics/logo.png:tmp/notes.txt", "mine");
         m.put(m.play / "wwf.qx1.tmp", "mine");
     },
     nullptr,
     [](const Machine& m, const platform::PlayFolder&) {
         expectShippedIn(m.play);
         // The copies land as regular files, not through the links that stand at their working
         // names. The outside file therefore still reads "theirs".
         for (const auto& [name, content] : kShipped) EXPECT_FALSE(fs::is_symlink(m.play / name)) << name;
         EXPECT_EQ(bytes(m.root.path() / "outside.txt"), "theirs");
         EXPECT_EQ(fs::read_symlink(m.play / "wwf.qx1:tmp"), m.root.path() / "outside.txt");
         EXPECT_EQ(fs::read_symlink(m.play / "titlescreen.jpg:tmp"), "nowhere");
         EXPECT_EQ(bytes(m.play / "pics/logo.png:tmp/notes.txt"), "mine");
         EXPECT_EQ(bytes(m.play / "wwf.qx1.tmp"), "mine");
     }},
    {"XDG_DATA_HOME set names the folder", [](Machine& m) { m.xdg = (m.root.path() / "xdg").string(); }, nullptr,
     [](const Machine& m, const platform::PlayFolder& p) {
         // With XDG_DATA_HOME set, the game folder goes straight under it, without .local/share,
         // and nothing is made under HOME.
         EXPECT_EQ(p.folder, m.root.path() / "xdg/brawlhaven");
         expectShippedIn(p.folder);
         EXPECT_FALSE(fs::exists(m.play));
     }},
    {"a relative XDG_DATA_HOME counts as unset", [](Machine& m) { m.xdg = "relative/share"; }, nullptr,
     [](const Machine& m, const platform::PlayFolder& p) {
         EXPECT_EQ(p.folder, m.play);
         expectShippedIn(m.play);
     }},
    {"a build folder reads the source tree's data through its link",
     [](Machine& m) {
         // src/build/../share/brawlhaven does not exist, so the data can only be found through the
         // link beside the program.
         m.program = m.root.path() / "src/build/brawlhaven";
         fs::create_directories(m.program.parent_path());
         fs::create_directory_symlink(m.shipped, m.program.parent_path() / platform::kBuildDataLink);
     },
     nullptr, [](const Machine& m, const platform::PlayFolder&) { expectShippedIn(m.play); }},
    {"an installed game without its data names its installed place alone",
     [](Machine& m) { fs::remove_all(m.shipped); },
     [](const Machine& m) {
         // The message names only the installed place, even though a build link was also possible.
         return "the play folder " + quoted(m.play) + " cannot be filled: the shipped data is not in " +
                quoted(m.shipped);
     },
     [](const Machine& m, const platform::PlayFolder&) { EXPECT_FALSE(fs::exists(m.play)); }},
    {"installed data that cannot be looked at says why",
     [](Machine& m) {
         // A link to itself makes looking at the path fail, and the system's message for that ends
         // the line.
         fs::remove_all(m.shipped);
         fs::create_symlink(m.shipped, m.shipped);
     },
     [](const Machine& m) {
         return "the play folder " + quoted(m.play) + " cannot be filled: the shipped data in " + quoted(m.shipped) +
                " cannot be read: Too many levels of symbolic links";
     },
     [](const Machine& m, const platform::PlayFolder&) { EXPECT_FALSE(fs::exists(m.play)); }},
    {"a build folder whose link leads nowhere names its link",
     [](Machine& m) {
         m.program = m.root.path() / "src/build/brawlhaven";
         fs::create_directories(m.program.parent_path());
         // The link's target src/data does not exist. The message names the link, not where it
         // leads.
         fs::create_directory_symlink(m.root.path() / "src/data", m.program.parent_path() / platform::kBuildDataLink);
     },
     [](const Machine& m) {
         return "the play folder " + quoted(m.play) + " cannot be filled: the shipped data is not in " +
                quoted(m.root.path() / "src/build" / platform::kBuildDataLink);
     },
     [](const Machine& m, const platform::PlayFolder&) { EXPECT_FALSE(fs::exists(m.play)); }},
    {"neither XDG_DATA_HOME nor HOME", [](Machine& m) { m.home.clear(); },
     [](const Machine&) { return std::string("no play folder: neither XDG_DATA_HOME nor HOME names a folder"); },
     nullptr},
    {"a play folder that cannot be made",
     [](Machine& m) {
         // XDG_DATA_HOME names a regular file, so making a folder beneath it fails and the system
         // says "Not a directory".
         m.put(m.root.path() / "xdgfile", "not a folder");
         m.xdg = (m.root.path() / "xdgfile").string();
     },
     [](const Machine& m) {
         return "the play folder " + quoted(m.root.path() / "xdgfile/brawlhaven") + " cannot be made: Not a directory";
     },
     nullptr},
    {"a play folder that is a file", [](Machine& m) { m.put(m.play, "a file"); },
     [](const Machine& m) {
         // A file in the play folder's place gets the code's own wording and is left as it was.
         return "the play folder " + quoted(m.play) + " cannot be made: it is a file, not a folder";
     },
     [](const Machine& m, const platform::PlayFolder&) { EXPECT_EQ(bytes(m.play), "a file"); }},
    {"a play folder that is a link to itself",
     [](Machine& m) {
         fs::create_directories(m.play.parent_path());
         // The play folder's path is a link to itself, so it can be neither made nor entered.
         fs::create_symlink(m.play, m.play);
     },
     [](const Machine& m) {
         return "the play folder " + quoted(m.play) + " cannot be made: Too many levels of symbolic links";
     },
     [](const Machine& m, const platform::PlayFolder&) { EXPECT_EQ(fs::read_symlink(m.play), m.play); }},
    {"a play folder that is a link leading nowhere",
     [](Machine& m) {
         fs::create_directories(m.play.parent_path());
         // The folder must not be made through the dangling link; the check confirms "nowhere"
         // never appears.
         fs::create_symlink(m.root.path() / "nowhere", m.play);
     },
     [](const Machine& m) {
         return "the play folder " + quoted(m.play) + " cannot be made: No such file or directory";
     },
     [](const Machine& m, const platform::PlayFolder&) { EXPECT_FALSE(fs::exists(m.root.path() / "nowhere")); }},
    {"a shipped folder blocked by a player's link to itself",
     [](Machine& m) {
         fs::create_directories(m.play);
         // A subfolder the shipped data needs is blocked by a link to itself. The message quotes
         // it relative to the play folder, as "pics".
         fs::create_symlink(m.play / "pics", m.play / "pics");
     },
     [](const Machine& m) {
         return "the play folder " + quoted(m.play) +
                " cannot be filled: the folder \"pics\" cannot be made: Too many levels of symbolic links";
     },
     nullptr},
    {"a shipped folder blocked by a player's file", [](Machine& m) { m.put(m.play / "pics", "a file"); },
     [](const Machine& m) {
         // The same blocking by a plain file gets the code's own wording, and the file keeps its
         // bytes.
         return "the play folder " + quoted(m.play) +
                " cannot be filled: the folder \"pics\" cannot be made: a file of that name is in the way";
     },
     [](const Machine& m, const platform::PlayFolder&) { EXPECT_EQ(bytes(m.play / "pics"), "a file"); }},
};

class PlayFolderFilling : public ::testing::TestWithParam<Case> {};

// The case's steps run in a fixed order: set up, one start, then the error is compared, with an
// empty string standing for success. The case's check runs next, and finally no leftovers may
// remain, whether the start succeeded or failed.
TEST_P(PlayFolderFilling, FillsWhatIsMissingAndSaysWhatIsWrong) {
    Machine m;
    if (GetParam().before) GetParam().before(m);
    const platform::PlayFolder result = m.start();
    EXPECT_EQ(result.error, GetParam().error ? GetParam().error(m) : "");
    if (GetParam().check) GetParam().check(m, result);
    EXPECT_EQ(leftovers(m.root.path()), std::vector<std::string>{});
}

// Test names may hold only letters, digits and underscores, so "a play folder that is a file"
// becomes "a_play_folder_that_is_a_file". The cast to unsigned char keeps isalnum defined for high
// bytes.
std::string caseName(const ::testing::TestParamInfo<Case>& c) {
    std::string name = c.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayFolderFilling, ::testing::ValuesIn(kCases), caseName);

// A copy that fails leaves no file under the shipped name nor a temporary
// one, keeps what was whole, and a later start finishes the job.
TEST(PlayFolderCopy, ACopyFailingHalfwayLeavesNothingHalfBuilt) {
    Machine m;
    // The other two files copy normally; the failing one must be reported with its name, the
    // source folder and the system's message.
    const platform::PlayFolder failed = m.start(FailingFiller("titlescreen.jpg"));
    EXPECT_EQ(failed.error, "the play folder " + quoted(m.play) +
                                " cannot be filled: \"titlescreen.jpg\" cannot be copied from " + quoted(m.shipped) +
                                ": No space left on device");
    EXPECT_FALSE(fs::exists(m.play / "titlescreen.jpg"));
    EXPECT_EQ(leftovers(m.root.path()), std::vector<std::string>{});

    // A second start with the default filler finds only titlescreen.jpg missing, copies it whole,
    // and reports success.
    EXPECT_EQ(m.start().error, "");
    expectShippedIn(m.play);
}

// A start stopped mid-copy leaves its working file, under the next name free
// where the player has a link at the first; the next start removes it and
// copies again, the link and what it points at untouched.
TEST(PlayFolderCopy, WhatAStoppedCopyLeftGoesAtTheNextStart) {
    // Thrown from inside the copy to stand for a start stopped midway. start lets it pass through,
    // as EXPECT_THROW shows.
    struct CopyStopped {};
    struct StoppingFiller : platform::PlayFolderFiller {
        std::error_code copyBytes(const fs::path& from, platform::NewFile& out) const override {
            if (from.filename() != "titlescreen.jpg") return PlayFolderFiller::copyBytes(from, out);
            out.append(bytes(from).substr(0, 4));
            throw CopyStopped{};
        }
    };
    Machine m;
    m.put(m.root.path() / "outside.txt", "theirs");
    fs::create_directories(m.play);
    // The player's link takes the first working name, so the stopped copy has to use the next one.
    fs::create_symlink(m.root.path() / "outside.txt", m.play / "titlescreen.jpg:tmp");
    EXPECT_THROW(m.start(StoppingFiller()), CopyStopped);
    EXPECT_FALSE(fs::exists(m.play / "titlescreen.jpg"));
    // The partial copy is left under ":tmp2", the only thing leftovers reports here.
    EXPECT_EQ(leftovers(m.root.path()), std::vector<std::string>{"home/.local/share/brawlhaven/titlescreen.jpg:tmp2"});

    // This start removes ":tmp2" and copies again. The link at ":tmp" and the file it points at
    // stay as they were.
    EXPECT_EQ(m.start().error, "");
    expectShippedIn(m.play);
    EXPECT_EQ(leftovers(m.root.path()), std::vector<std::string>{});
    EXPECT_EQ(bytes(m.root.path() / "outside.txt"), "theirs");
    EXPECT_TRUE(fs::is_symlink(m.play / "titlescreen.jpg:tmp"));
}

// A file the player puts under a shipped name while the game copies it is
// his: the copy gives way, and the start goes on.
TEST(PlayFolderCopy, AFileThePlayerPutsInPlaceMeanwhileIsKept) {
    struct PlayerMeanwhile : platform::PlayFolderFiller {
        fs::path play;
        std::error_code copyBytes(const fs::path& from, platform::NewFile& out) const override {
            // The player's file appears under the shipped name while its copy is under way. start
            // must keep "mine", drop its own copy, and still report success.
            if (from.filename() == "wwf.qx1") std::ofstream(play / "wwf.qx1") << "mine";
            return PlayFolderFiller::copyBytes(from, out);
        }
    };
    Machine m;
    PlayerMeanwhile filler;
    filler.play = m.play;
    EXPECT_EQ(m.start(filler).error, "");
    EXPECT_EQ(bytes(m.play / "wwf.qx1"), "mine");
    expectShippedIn(m.play, {"wwf.qx1"});
    EXPECT_EQ(leftovers(m.root.path()), std::vector<std::string>{});
}

// The copy onto a disk that fills up reports what the system says of the
// write, not a short copy taken for an input/output error.
TEST(PlayFolderCopy, AFullDiskSaysSo) {
    // On Linux every write to /dev/full fails with "No space left on device".
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    struct OntoAFullDisk : platform::PlayFolderFiller {
        std::error_code copyBytes(const fs::path& from, platform::NewFile&) const override {
            // The file the filler made is ignored, and the bytes go to the full device instead, so
            // the error comes from a real write.
            platform::NewFile full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
            return PlayFolderFiller::copyBytes(from, full);
        }
    };
    Machine m;
    const std::string error = m.start(OntoAFullDisk()).error;
    // Only the ending is checked, since the earlier part of the line names paths inside the
    // temporary folder.
    EXPECT_TRUE(error.ends_with(": No space left on device")) << error;
    EXPECT_EQ(leftovers(m.root.path()), std::vector<std::string>{});
}

}  // namespace
