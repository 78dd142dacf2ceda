// The index file a failed save puts back is written whole beside its name,
// under the game's working name `<name>:tmp` (or `:tmp2` and on): never
// through a link there, never over a file of the player's, and what a stop
// or a failure leaves under it goes at the next start, or the next write.
#include <functional>

#include "platform/play_folder.h"
#include "saves_fixture.h"
#include "support/leftovers.h"
#include "support/readme.h"

using saves_test::SavesGame;
namespace fs = std::filesystem;

namespace {

constexpr const char* kAsItWas =
    "The game could not be saved.\nNo space left on device.\nYour saved game \"Mine\" is as it was.";
constexpr const char* kMayHaveReplaced = "The game could not be saved.\nNo space left on device.\nThe new game may "
                                         "have taken the place of the saved game \"Mine\".";

struct TemporaryNames : ::testing::Test, SavesGame {
    testing_support::TempFolder elsewhere;  // a file of the player's outside the play folder
    fs::path theirs = elsewhere.path() / "Other.sav";
    std::string index;  // Mine.sav before the save that fails

    TemporaryNames() {
        saveAs("Mine");
        index = read("Mine.sav");
        elsewhere.write("Other.sav", "theirs");
        folder.write("Mine.sav.tmp", "mine");  // once the working name: the player's now
        game.main.number = "9";
    }
    void put(const std::string& name, const fs::path& linkTo) { fs::create_symlink(linkTo, folder.path() / name); }

    // "Save" over the entry "Mine.sav", the flush after the new index file
    // takes its place failing, so that the save puts the old one back.
    void saveOverFailing(const char* box) {
        auto& m = game.main;
        files.flushFailingAfter = "Mine.sav";
        if (m.toggleSavePanel.caption == "Save Game") run([&] { m.toggleSavePanel.click(); });
        const auto& items = m.saveFiles.items;
        const auto it = std::find(items.begin(), items.end(), "Mine.sav");
        ASSERT_NE(it, items.end());
        run([&] { m.saveFiles.pick(static_cast<int>(it - items.begin())); });
        if (box) dialogs.expectMessage(box);
        run([&] { m.saveSelected.click(); });
    }

    std::vector<std::string> leftovers() const { return testing_support::leftovers(folder.path()); }
    // The index file a plain file, and nothing of the player's changed.
    void expectTheirsKept() const {
        EXPECT_EQ(fs::symlink_status(folder.path() / "Mine.sav").type(), fs::file_type::regular);
        EXPECT_EQ(read("Mine.sav.tmp"), "mine");
        EXPECT_EQ(testing_support::fileText(theirs), "theirs");
    }
};

// Whatever stands at the working name, the old index file comes back as it
// was, and the player's link, link to nowhere or folder there stays as it is.
TEST_F(TemporaryNames, PuttingTheIndexFileBackNeverWritesThroughOrOverWhatStandsBesideIt) {
    EXPECT_NE(testing_support::readmeText().find("A link or a folder under such a name is yours, left as it is, and "
                                                 "never written through."),
              std::string::npos);
    struct Case {
        const char* what;
        std::function<void(TemporaryNames&)> make;
        std::function<void(const TemporaryNames&)> kept;
    };
    const Case cases[] = {
        {"a link to a file of the player's elsewhere", [](TemporaryNames& t) { t.put("Mine.sav:tmp", t.theirs); },
         [](const TemporaryNames& t) { EXPECT_EQ(fs::read_symlink(t.folder.path() / "Mine.sav:tmp"), t.theirs); }},
        {"a link that points nowhere", [](TemporaryNames& t) { t.put("Mine.sav:tmp", "nowhere"); },
         [](const TemporaryNames& t) { EXPECT_EQ(fs::read_symlink(t.folder.path() / "Mine.sav:tmp"), "nowhere"); }},
        {"a folder", [](TemporaryNames& t) { t.folder.write("Mine.sav:tmp/notes.txt", "mine"); },
         [](const TemporaryNames& t) { EXPECT_EQ(t.read("Mine.sav:tmp/notes.txt"), "mine"); }},
        {"what an earlier put-back cut short left", [](TemporaryNames& t) { t.folder.write("Mine.sav:tmp", "half"); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(*this);
        saveOverFailing(kAsItWas);
        EXPECT_EQ(read("Mine.sav"), index);
        expectTheirsKept();
        if (c.kept) c.kept(*this);
        EXPECT_EQ(leftovers(), std::vector<std::string>{});
        fs::remove_all(folder.path() / "Mine.sav:tmp");
    }
}

// A put-back stopped before its file takes the name's place, or failing there
// on a disk gone bad, leaves that file beside a link of the player's; the new
// game's own index file is then listed, and the next start, or the next
// put-back of the same file, removes what was left and nothing else.
TEST_F(TemporaryNames, WhatAPutBackCutShortLeftGoesNextTime) {
    EXPECT_NE(testing_support::readmeText().find("A file under such a name is what a write cut short left, and the "
                                                 "next start deletes it"),
              std::string::npos);
    put("Mine.sav:tmp", theirs);
    // Where the put-back asks to rename its file `Mine.sav`, counted as the fixture counts changes.
    files.changes = 0;
    files.log.clear();
    saveOverFailing(kAsItWas);
    std::vector<std::string> changes;
    for (const std::string& entry : files.log)
        if (entry.starts_with("change ")) changes.push_back(entry.substr(7));
    const auto made = std::find(changes.begin(), changes.end(), "Mine.sav:tmp2");
    ASSERT_NE(made, changes.end());
    ASSERT_EQ(made[1], "Mine.sav");
    const int renaming = static_cast<int>(made - changes.begin()) + 1;

    for (const bool stopped : {true, false})
        for (const bool byTheStart : {true, false}) {
            SCOPED_TRACE(std::string(stopped ? "stopped" : "failing") + (byTheStart ? ", then a start" : ", then a save"));
            files.changes = 0;
            if (stopped) {
                files.stopAt = renaming;
                EXPECT_THROW(saveOverFailing(nullptr), saves_test::Stopped);
                game.main.toggleSavePanel.caption = "Save Game";  // the program is gone; a new one starts closed
            } else {
                files.failFrom = renaming;
                saveOverFailing(kMayHaveReplaced);
            }
            files.stopAt = files.failFrom = -1;
            EXPECT_EQ(leftovers(), std::vector<std::string>{"Mine.sav:tmp2"});
            EXPECT_EQ(read("Mine.sav:tmp2"), index);

            if (byTheStart) {
                EXPECT_EQ(platform::PlayFolderFiller().fill(testing_support::fixtures() / "newgame", folder.path()), "");
            }
            EXPECT_TRUE(nextStart("Mine") == saves_test::allStores(game));
            const std::string listed = read("Mine.sav");
            if (!byTheStart) saveOverFailing(kAsItWas);
            EXPECT_EQ(read("Mine.sav"), listed);
            EXPECT_EQ(leftovers(), std::vector<std::string>{});
            EXPECT_EQ(fs::read_symlink(folder.path() / "Mine.sav:tmp"), theirs);
            expectTheirsKept();
            index = listed;
        }
}

}  // namespace
