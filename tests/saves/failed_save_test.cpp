// A save failed at each change and each flush it makes, as a disk gone bad
// would fail it, or on a disk that stays bad from a change on: the box tells
// what the disk holds, every listed save loads what it previews, the next
// save under the name succeeds, and the player's file is never lost.
#include <sys/stat.h>

#include <functional>
#include <regex>

#include "saves/save_game.h"
#include "saves_fixture.h"

using saves_test::SavesGame;
namespace fs = std::filesystem;

namespace {

using Stores = std::map<std::string, saves::Columns>;

struct FailedSave : ::testing::Test, SavesGame {
    std::function<void()> beforeClick = [] {};  // once the entry is chosen
    std::vector<std::string> boxes;  // every box a failed save showed

    // "Save" over the entry "Whole.sav", or "New Save" under "Whole" when
    // there is none: the box it showed.
    std::string save() {
        auto& m = game.main;
        if (m.toggleSavePanel.caption == "Save Game") run([&] { m.toggleSavePanel.click(); });
        const auto& items = m.saveFiles.items;
        if (const auto it = std::find(items.begin(), items.end(), "Whole.sav"); it != items.end()) {
            run([&] { m.saveFiles.pick(static_cast<int>(it - items.begin())); });
            dialogs.expectMessage();
            beforeClick();
            run([&] { m.saveSelected.click(); });
        } else {
            dialogs.expectInput("Whole");
            if (exists("Whole")) dialogs.expectQuestion(true);
            dialogs.expectMessage();
            beforeClick();
            run([&] { m.newSave.click(); });
        }
        return dialogs.shown().back().text;
    }
    // Where the player's notes lie: in the save's folder, or set aside with what was left.
    std::string notes() const {
        for (const char* where : {"Whole/notes.txt", "Whole (old)/notes.txt"})
            if (exists(where)) return read(where);
        return "";
    }
    void diskWorks() {
        files.failAt = files.failFlushAt = files.failFrom = files.failFlushesFrom = -1;
        files.failLookAt = files.failReadAt = files.failLookAfterFlushAt = -1;
        files.looksAfterFailedFlush = -1;
        files.failing.clear();
        files.failingLooks.clear();
        beforeClick = [] {};
    }

    // A save with `fail(k)` set, for each k until one runs to its end (told
    // by `reached(k)` being false): over an earlier save and the player's
    // notes, or the first under its name. The last lines of the boxes shown.
    template <class Fail, class Reached>
    std::set<std::string> failEach(bool replacing, Fail fail, Reached reached, int atLeast = 20) {
        std::set<std::string> told;
        int k = 0;
        for (;; ++k) {
            SCOPED_TRACE("failing from number " + std::to_string(k));
            for (const char* name : {"Whole", "Whole.sav", "Whole (old)"}) fs::remove_all(folder.path() / name);
            game.main.balance.caption = "100";
            if (replacing) {
                saveAs("Whole");
                folder.write("Whole/notes.txt", "mine");
            }
            const Stores before = saves_test::allStores(game);
            game.main.balance.caption = "200";
            game.main.number = replacing ? "7" : "6";  // so that the entry's preview tells the games apart
            const Stores after = saves_test::allStores(game);

            files.changes = files.flushes = files.failures = 0;
            fail(k);
            const std::string box = save();
            const bool failed = reached(k);
            diskWorks();
            told.insert(box.substr(box.rfind('\n') + 1));
            boxes.push_back(box);
            const auto now = nextStart("Whole");
            if (box.ends_with("is as it was."))
                EXPECT_TRUE(now == before) << box;
            else if (box.ends_with("Nothing has been saved under the name \"Whole\"."))
                EXPECT_TRUE(!now && !exists("Whole")) << box;
            else if (box.starts_with("Save successful."))
                EXPECT_TRUE(now == after) << box;
            else
                EXPECT_TRUE(now == before || now == after || (!replacing && !now)) << box;
            if (replacing) {
                EXPECT_TRUE(now) << "a failed save unlisted the saved game: " << box;
            }
            EXPECT_EQ(notes(), replacing ? "mine" : "");
            EXPECT_FALSE(exists("Whole:old") || exists("Whole:new"));

            game.main.balance.caption = "300";
            game.main.number = "8";
            const Stores later = saves_test::allStores(game);
            EXPECT_EQ(save(), "Save successful.");
            EXPECT_TRUE(nextStart("Whole") == later);
            EXPECT_EQ(notes(), replacing ? "mine" : "");
            if (!failed || k > 300) break;
        }
        EXPECT_GT(k, atLeast);
        return told;
    }
    // Every folder the box says something lies in is on the disk.
    void expectNamedFoldersThere(const std::string& box) const {
        static const std::regex liesIn("lies in the folder \"([^\"]+)\"");
        for (std::sregex_iterator it(box.begin(), box.end(), liesIn), end; it != end; ++it)
            EXPECT_TRUE(fs::is_directory(folder.path() / (*it)[1].str())) << box;
    }

    std::set<std::string> failChange(bool replacing) {
        return failEach(replacing, [&](int k) { files.failAt = k; }, [&](int k) { return files.changes > k; });
    }
    std::set<std::string> failFlush(bool replacing) {
        return failEach(replacing, [&](int k) { files.failFlushAt = k; }, [&](int k) { return files.flushes > k; });
    }
    // Every change fails from the k-th on, and every flush after it, or
    // from the flush of the change before, which took place.
    std::set<std::string> failFrom(bool replacing, bool flushBefore = false) {
        return failEach(
            replacing,
            [&](int k) {
                files.failFrom = k;
                files.failFlushesFrom = flushBefore ? k : k + 1;
            },
            [&](int k) { return files.changes >= k; });
    }
};

TEST_F(FailedSave, EachChangeFailedLeavesTheTruthAndNoBlock) {
    failChange(true);
    failChange(false);
}
TEST_F(FailedSave, EachFlushFailedLeavesTheTruthAndNoBlock) {
    failFlush(true);
    failFlush(false);
}

// A disk that fails every change and flush from one on, so that the undo
// fails too, then works again: every box is one of these, and what it says
// is what the next start loads. Its reason is the first failure's, where
// the failures after it give another.
TEST_F(FailedSave, ADiskThatStaysBadLeavesEverySaveListedLoadingWhatItPreviews) {
    files.laterFailure = std::make_error_code(std::errc::read_only_file_system);
    EXPECT_EQ(failFrom(true), (std::set<std::string>{
                                  "Save successful.",
                                  "Your saved game \"Whole\" is as it was.",
                                  "The new game may have taken the place of the saved game \"Whole\".",
                                  "It lies in the folder \"Whole:old\".",
                                  "What it holds lies in the folder \"Whole:old\".",
                                  // Why the undo's rename back failed: a later failure.
                                  "The saved game \"Whole\" lies in the folder \"Whole:old\", where a save that "
                                  "was stopped set it aside, and cannot be put back in its place: Read-only file "
                                  "system.",
                              }));
    EXPECT_EQ(failFrom(false), (std::set<std::string>{
                                   "Save successful.",
                                   "Nothing has been saved under the name \"Whole\".",
                                   "The game may have been saved under the name \"Whole\".",
                               }));
    failFrom(true, true);
    failFrom(false, true);
    for (const std::string& box : boxes) {
        if (box == saves::kSaved) continue;
        const std::string reason = box.substr(0, box.find('\n', box.find('\n') + 1));
        EXPECT_NE(reason.find("No space left on device."), std::string::npos) << box;
    }
}

// An index file that cannot be read when the save begins is still there:
// whatever fails after, the undo never removes it, and the saved game stays listed.
TEST_F(FailedSave, AnIndexFileThatCouldNotBeReadIsNeverRemoved) {
    const auto unreadable = [&] { files.failingLooks.insert("read Whole.sav"); };
    failEach(
        true,
        [&](int k) {
            files.failAt = k;
            beforeClick = unreadable;
        },
        [&](int k) { return files.changes > k; });
    // Its rename over the old one took place, and the old one's bytes are not known: the new game stays.
    const auto told = failEach(
        true,
        [&](int k) {
            files.failFlushAt = k;
            beforeClick = unreadable;
        },
        [&](int k) { return files.flushes > k; });
    EXPECT_TRUE(told.contains("The new game may have taken the place of the saved game \"Whole\"."));
    // Read part-way, with bytes read before the failure: they are never written back as the whole file.
    const auto partWay = failEach(
        true,
        [&](int k) {
            files.failFlushAt = k;
            beforeClick = [&] {
                files.reads = 0;
                files.failReadAt = 1;
            };
        },
        [&](int k) { return files.flushes > k; });
    EXPECT_TRUE(partWay.contains("The new game may have taken the place of the saved game \"Whole\"."));
}

// A status, a listing or a read that fails anywhere in a save is told in the
// system's words, never taken for what it would have seen: no rename is tried
// on a folder the save could not see, so no box blames "Directory not empty.".
TEST_F(FailedSave, EachLookFailedIsToldInTheSystemsWords) {
    const auto failLook = [&](int k) {
        beforeClick = [this, k] {
            files.looks = 0;
            files.failLookAt = k;
        };
    };
    const auto reached = [&](int k) { return files.looks > k; };
    failEach(true, failLook, reached);
    failEach(false, failLook, reached, 10);
    for (const std::string& box : boxes) {
        EXPECT_EQ(box.find("Directory not empty"), std::string::npos) << box;
        EXPECT_EQ(box.find("File exists"), std::string::npos) << box;
    }
}

// A pipe or a device under the index file's name is the player's, as a folder
// there is: the save refuses before it changes anything, names it, and leaves
// it as it is.
TEST_F(FailedSave, APipeOrADeviceUnderTheIndexFilesNameRefusesTheSave) {
    saveAs("Whole");
    fs::remove(folder.path() / "Whole.sav");
    const auto saved = saveFolder("Whole");
    const fs::path index = folder.path() / "Whole.sav";
    const std::pair<fs::file_type, std::function<void()>> cases[] = {
        {fs::file_type::fifo, [&] { ASSERT_EQ(::mkfifo(index.c_str(), 0600), 0); }},
        {fs::file_type::character, [&] { fs::create_symlink("/dev/null", index); }},
    };
    for (const auto& [type, make] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        make();
        game.main.balance.caption = "1";
        game.main.whichsave = "Whole";
        dialogs.expectMessage("The game could not be saved.\n\"Whole.sav\" is in the way of a save under the name "
                              "\"Whole\", and is left as it is: move or rename it, then save again.\nYour saved game "
                              "\"Whole\" is as it was.");
        EXPECT_FALSE(saves::savegame(game, "Whole.sav"));
        EXPECT_EQ(fs::status(index).type(), type);
        // Each look failing in turn: the save never goes on without seeing what stands there.
        for (int k = 0;; ++k) {
            files.looks = 0;
            files.failLookAt = k;
            dialogs.expectMessage();
            EXPECT_FALSE(saves::savegame(game, "Whole.sav")) << "look " << k << " failed";
            files.failLookAt = -1;
            EXPECT_EQ(fs::status(index).type(), type) << "look " << k << " failed";
            if (files.looks <= k) break;
        }
        EXPECT_EQ(saveFolder("Whole"), saved);
        fs::remove(index);
    }
}

// A flush failing late in a save over "Whole" (once the new game is in place,
// with step 5 clearing the old folder or unable to), then each later look
// failing, alone or with every look after it: every folder a box says
// something lies in is on the disk, and the name loads a whole game, the old
// or the new, with the player's notes beside it or set aside.
TEST_F(FailedSave, AFlushFailingLateThenAnyLookNamesOnlyFoldersOnTheDisk) {
    const auto reset = [&] {
        for (const char* name : {"Whole", "Whole.sav", "Whole (old)", "Whole:old", "Whole:new"})
            fs::remove_all(folder.path() / name);
        game.main.balance.caption = "100";
        saveAs("Whole");
        folder.write("Whole/notes.txt", "mine");
    };
    const auto notesSomewhere = [&] {
        for (const char* where : {"Whole/notes.txt", "Whole (old)/notes.txt", "Whole:old/notes.txt"})
            if (exists(where)) return read(where);
        return std::string();
    };
    int runs = 0;
    for (const bool notesStuck : {false, true}) {
        // The flushes of a save that runs to its end: the late ones fail in turn.
        reset();
        files.flushes = 0;
        beforeClick = [&] {
            files.flushes = 0;
            if (notesStuck) files.failing = "Whole/notes.txt";
        };
        save();
        const int flushes = files.flushes;
        diskWorks();
        for (int f = flushes - 3; f < flushes; ++f)
            for (const bool every : {false, true})
                for (int k = 0;; ++k) {
                    SCOPED_TRACE(std::string(notesStuck ? "notes stuck, " : "") + "flush " + std::to_string(f) +
                                 " failed, then look " + std::to_string(k) + (every ? " on" : ""));
                    reset();
                    const Stores before = saves_test::allStores(game);
                    game.main.balance.caption = "200";
                    game.main.number = "7";
                    const Stores after = saves_test::allStores(game);
                    beforeClick = [&, f, k, every] {
                        files.flushes = files.failures = 0;
                        files.failFlushAt = f;
                        files.looksAfterFailedFlush = -1;
                        files.failLookAfterFlushAt = k;
                        files.everyLookAfter = every;
                        if (notesStuck) files.failing = "Whole/notes.txt";
                    };
                    const std::string box = save();
                    const bool reached = files.looksAfterFailedFlush > k;
                    diskWorks();
                    ++runs;
                    expectNamedFoldersThere(box);
                    const auto now = nextStart("Whole");
                    EXPECT_TRUE(now && (*now == before || *now == after)) << box;
                    EXPECT_EQ(notesSomewhere(), "mine") << box;
                    EXPECT_FALSE(exists("Whole:new")) << box;
                    if (!reached || k > 100) break;
                }
    }
    EXPECT_GT(runs, 30);
}

// A new save over a folder holding only the player's files, on a disk that
// fails every change and flush from one on: where the undo cannot move his
// folder back, the box says where it lies, and the next panel puts it back.
TEST_F(FailedSave, TheUndoThatCannotMoveThePlayersFolderBackNamesWhereItLies) {
    std::set<std::string> told;
    for (int k = 0;; ++k) {
        SCOPED_TRACE("failing from change " + std::to_string(k));
        for (const char* name : {"Whole", "Whole.sav", "Whole:old", "Whole:new"}) fs::remove_all(folder.path() / name);
        folder.write("Whole/notes.txt", "mine");
        beforeClick = [&, k] {
            files.changes = files.failures = 0;
            files.failFrom = files.failFlushesFrom = k;
        };
        const std::string box = save();
        const bool failed = files.changes >= k;
        diskWorks();
        told.insert(box.substr(box.find('\n', box.find('\n') + 1) + 1));
        expectNamedFoldersThere(box);
        EXPECT_TRUE(exists("Whole/notes.txt") || exists("Whole:old/notes.txt")) << box;
        nextStart("Whole");
        EXPECT_EQ(read("Whole/notes.txt"), "mine") << box;
        EXPECT_FALSE(exists("Whole:old") || exists("Whole:new")) << box;
        if (!failed || k > 100) break;
    }
    EXPECT_TRUE(told.contains("Nothing has been saved under the name \"Whole\".\nYour folder \"Whole\" lies in the "
                              "folder \"Whole:old\", where the save set it aside, and cannot be put back in its "
                              "place: No space left on device."));

    // Its rename back fails, and so does the look that would show where it stayed: no folder is named.
    for (const char* name : {"Whole", "Whole.sav"}) fs::remove_all(folder.path() / name);
    folder.write("Whole/notes.txt", "mine");
    files.failing = files.thenFailing = "Whole";
    files.thenFailingLooks = {"status Whole:old"};
    const std::string box = save();
    files.failingLooks.clear();
    EXPECT_EQ(box, "The game could not be saved.\nNo space left on device.\nNothing has been saved under the name "
                   "\"Whole\".\nYour folder \"Whole\" was being put back in its place, and where it lies cannot be "
                   "looked at now: Input/output error.");
    nextStart("Whole");
    EXPECT_EQ(read("Whole/notes.txt"), "mine");
}

}  // namespace
