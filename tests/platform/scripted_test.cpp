#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/dice.h"
#include "platform/files.h"
#include "platform/random_dice.h"
#include "support/harness.h"

using platform::ScriptError;

TEST(ScriptedDice, ReturnsScriptedDrawsAndRefusesOthers) {
    platform::ScriptedDice dice;
    dice.then(5, 3).then(2, 1);
    EXPECT_EQ(dice.draw(5), 3);
    EXPECT_THROW(dice.draw(3), ScriptError);  // the script expects 1..2
    EXPECT_EQ(dice.draw(2), 1);
    EXPECT_THROW(dice.draw(2), ScriptError);  // past the end
}

TEST(RandomDice, StaysInRange) {
    platform::RandomDice dice(42);
    for (int i = 0; i < 1000; ++i) {
        int d = dice.draw(6);
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 6);
    }
}

TEST(ScriptedDialogs, AnswersAndRecordsEveryBox) {
    platform::ScriptedDialogs d;
    d.expectInput("Ann", "Enter your name.").expectQuestion(false).expectMessage("Done.");
    EXPECT_EQ(d.input("Enter your name.", "Brawlhaven", "Player 1"), "Ann");
    EXPECT_FALSE(d.confirm("Sure?"));
    d.inform("Done.");
    ASSERT_EQ(d.shown().size(), 3u);
    EXPECT_EQ(d.shown()[0].defaultText, "Player 1");
    EXPECT_EQ(d.shown()[1].title, "Brawlhaven");
    EXPECT_EQ(d.remaining(), 0u);
}

TEST(ScriptedDialogs, FailsOnABoxItWasNotTold) {
    platform::ScriptedDialogs d;
    EXPECT_THROW(d.inform("surprise"), ScriptError);
    d.expectMessage("one text");
    EXPECT_THROW(d.inform("another text"), ScriptError);
    d.expectMessage();
    EXPECT_THROW(d.confirm("a question"), ScriptError);
}

TEST(FilePatterns, MatchLikeTheFileList) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"game1.sav", "*sav", true}, {"game1.sav", "*.sav", true}, {"sav", "*sav", true},
        {"game1.save", "*sav", false}, {"a.qx1", "?.qx1", true}, {"ab.qx1", "?.qx1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::matchesPattern(c.name, c.pattern), c.match) << c.name;
}

// A fixture file that cannot be written fails the test that wrote it, with
// its path, instead of leaving the test to run on a folder without it.
TEST(TempFolder, AFileThatCannotBeWrittenFailsTheTest) {
    testing_support::TempFolder folder;
    folder.write("sub/file.txt", "x");
    EXPECT_NONFATAL_FAILURE(folder.write("sub", "y"), "sub");
    EXPECT_NONFATAL_FAILURE(folder.write("sub/file.txt/inner", "z"), "sub/file.txt/inner");
}

// A write whose last step (putting the finished file in place) fails says so,
// and leaves neither its half-written copy nor anything in place of the target.
TEST(Files, AWriteThatCannotTakeItsPlaceFails) {
    testing_support::TempFolder folder;
    folder.write("taken/inside.txt", "x");  // a folder stands where the file would go
    const platform::Files files{folder.path()};
    EXPECT_EQ(files.write("taken", "text"), std::errc::is_a_directory);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "taken"));
    EXPECT_EQ(files.entries(""), std::vector<std::string>{"taken"});
    EXPECT_FALSE(files.write("free.txt", "text"));
}

// A byte-order mark some editors put before a file's first line is left out,
// and a file the game writes always reads back as it was written, even one
// whose text begins with the mark's character (a typed name may).
TEST(Files, ReadLeavesOutAByteOrderMarkAndWhatIsWrittenReadsBack) {
    testing_support::TempFolder folder;
    const platform::Files files{folder.path()};
    const std::string mark = "\xEF\xBB\xBF";
    folder.write("edited.qx1", mark + "Mgr Alpha,m\n");
    EXPECT_EQ(files.read("edited.qx1"), "Mgr Alpha,m\n");
    folder.write("inside.txt", "a" + mark + "b");
    EXPECT_EQ(files.read("inside.txt"), "a" + mark + "b");
    for (const std::string& text : {mark + "Ann\r\n", mark + mark, std::string("Ann")}) {
        ASSERT_FALSE(files.write("saved.qx1", text));
        EXPECT_EQ(files.read("saved.qx1"), text);
    }
}

// A folder of files is made whole or not at all, and never over one that is
// there; a folder renamed onto one that holds files is refused, both kept.
TEST(Files, AFolderIsWrittenWholeOrNotAtAllAndNeverOverAnother) {
    testing_support::TempFolder folder;
    const platform::Files files{folder.path()};
    ASSERT_FALSE(files.writeFolder("save", {{"a.txt", "A"}, {"b.txt", "B\r\n"}}));
    EXPECT_EQ(files.entries("save"), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(files.read("save/b.txt"), "B\r\n");

    EXPECT_EQ(files.writeFolder("save", {{"a.txt", "other"}}), std::errc::file_exists);
    EXPECT_EQ(files.read("save/a.txt"), "A");

    EXPECT_EQ(files.writeFolder("half", {{"a.txt", "A"}, {"no/such/b.txt", "B"}}),
              std::errc::no_such_file_or_directory);
    EXPECT_FALSE(files.exists("half"));

    ASSERT_FALSE(files.writeFolder("other", {{"c.txt", "C"}}));
    EXPECT_TRUE(files.rename("other", "save"));
    EXPECT_EQ(files.read("save/a.txt"), "A");
    EXPECT_EQ(files.read("other/c.txt"), "C");
}

// A full disk is told in the system's words, not as an input/output error.
TEST(Files, AWriteOntoAFullDiskSaysSo) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    platform::NewFile full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
    EXPECT_EQ(full.append("a saved game"), std::errc::no_space_on_device);
    EXPECT_EQ(full.finish().message(), "No space left on device");
}

// A file written whole is flushed before it takes its place and its folder
// after; a write whose flush fails leaves the old file as it was.
TEST(Files, AWriteIsFlushedBeforeItTakesItsPlaceAndItsFolderAfter) {
    struct Watched : platform::Files {
        using platform::Files::Files;
        mutable std::vector<std::string> log;
        mutable bool failFlush = false;
        std::error_code beforeChange(const std::string& name) const override {
            log.push_back("change " + name);
            return {};
        }
        std::error_code flush(int fd, const std::string& name) const override {
            log.push_back("flush " + name);
            if (failFlush) return std::make_error_code(std::errc::io_error);
            return platform::Files::flush(fd, name);
        }
    };
    testing_support::TempFolder folder;
    const Watched files{folder.path()};
    folder.write("sub/kept.txt", "old");
    ASSERT_FALSE(files.write("sub/kept.txt", "new"));
    EXPECT_EQ(files.log, (std::vector<std::string>{"change sub/kept.txt:tmp", "flush sub/kept.txt:tmp",
                                                   "change sub/kept.txt", "flush sub"}));
    files.failFlush = true;
    EXPECT_EQ(files.write("sub/kept.txt", "newer"), std::errc::io_error);
    EXPECT_EQ(files.read("sub/kept.txt"), "new");
    EXPECT_EQ(files.entries("sub"), std::vector<std::string>{"kept.txt"});
}
