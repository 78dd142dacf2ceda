// "Delete" on a disk that fails one change or one look of it: what the boxes
// say is what the disk holds. Nothing is told as erased while it stands, a
// save whose entry stays is whole and loads, and the player's file stays.
#include <functional>

#include "saves/format.h"
#include "saves/index_file.h"
#include "saves_fixture.h"

using saves_test::SavesGame;
namespace fs = std::filesystem;

namespace {

constexpr const char* kErased = "All data in this save slot has now been erased.";
constexpr const char* kUntrusted =
    "The entry \"Old.sav\" is deleted. No saved game folder has been touched, as it names none the game can trust:\n";

struct DeleteSave : ::testing::Test, SavesGame {
    shell::MainScreen& m = game.main;

    // "Delete" on "Old.sav", confirmed, `beforeClick` run once it is chosen;
    // the boxes it showed after the question.
    std::vector<std::string> erase(const std::function<void()>& beforeClick = [] {}) {
        if (m.toggleSavePanel.caption == "Save Game") run([&] { m.toggleSavePanel.click(); });
        const auto& items = m.saveFiles.items;
        const auto it = std::find(items.begin(), items.end(), "Old.sav");
        EXPECT_NE(it, items.end());
        run([&] { m.saveFiles.pick(static_cast<int>(it - items.begin())); });
        dialogs.clear();
        beforeClick();
        dialogs.expectQuestion(true, "Are you sure you want to delete the saved game 'Old.sav'?");
        dialogs.expectMessage().expectMessage();
        run([&] { m.deleteSave.click(); });
        dialogs.dropScript();
        std::vector<std::string> boxes = dialogs.texts();
        boxes.erase(boxes.begin());
        return boxes;
    }

    // The save's own files standing in its folder.
    std::vector<std::string> ownLeft() const {
        std::vector<std::string> out;
        if (!exists("Old")) return out;
        for (const auto& [name, bytes] : saveFolder("Old"))
            if (name != "notes.txt") out.push_back(name);
        return out;
    }

    // The boxes against the disk, with the disk working again.
    void expectTheTruth(const std::vector<std::string>& boxes) {
        ASSERT_FALSE(boxes.empty());
        const std::string& first = boxes[0];
        EXPECT_EQ(read("Old/notes.txt"), "mine");
        if (first.find("could not be deleted") != std::string::npos) {
            EXPECT_NE(first.find("Nothing has been removed: the saved game is kept as it was, and still listed."),
                      std::string::npos);
            EXPECT_EQ(ownLeft().size(), saves::savedFiles().size());
            EXPECT_TRUE(nextStart("Old")) << "kept, listed and loading";
        } else if (first.find(" cannot be read") != std::string::npos) {
            // A read that failed names nothing to trust: only the entry went, the game's folder stays whole.
            EXPECT_EQ(first, std::string(kUntrusted) + "The file \"Old.sav\" cannot be read: Input/output error.");
            EXPECT_FALSE(exists("Old.sav"));
            EXPECT_EQ(ownLeft().size(), saves::savedFiles().size());
        } else if (first.find("These of its files stay in the folder \"Old\": ") != std::string::npos) {
            EXPECT_FALSE(exists("Old.sav"));
            std::string names;
            for (const std::string& f : ownLeft()) names += (names.empty() ? "" : ", ") + f;
            EXPECT_TRUE(first.ends_with(": " + names + ".")) << names;
            EXPECT_FALSE(names.empty());
        } else if (first.find("cannot be looked at") != std::string::npos) {
            // Only the entry went where the folder's name could not be looked at at all.
            EXPECT_FALSE(exists("Old.sav"));
            EXPECT_NE(first.find("Whatever is left of the saved game lies there."), std::string::npos);
        } else {
            EXPECT_EQ(first, kErased);
            EXPECT_FALSE(exists("Old.sav"));
            EXPECT_TRUE(ownLeft().empty()) << "told as erased";
            ASSERT_EQ(boxes.size(), 2u);
            // Where its listing failed, the folder is told as not removed, for the system's reason.
            if (boxes[1] != "The folder \"Old\" could not be removed: Directory not empty.") {
                EXPECT_EQ(boxes[1], "The folder \"Old\" holds other files and has been kept.");
            }
        }
    }
};

// Each change of a Delete fails in turn (the index file's removal, each saved
// file's, the folder's), then each look (a status, a listing, a read call).
TEST_F(DeleteSave, EachChangeOrLookFailedIsToldAsItLeavesTheDisk) {
    using saves_test::FailingFiles;
    struct Sweep {
        const char* what;
        int FailingFiles::*counter;
        int FailingFiles::*failing;
    };
    std::set<std::string> told;
    for (const Sweep sweep : {Sweep{"change", &FailingFiles::changes, &FailingFiles::failAt},
                              Sweep{"look", &FailingFiles::looks, &FailingFiles::failLookAt}}) {
        for (int k = 0;; ++k) {
            SCOPED_TRACE(std::string(sweep.what) + " " + std::to_string(k) + " failed");
            for (const char* n : {"Old", "Old.sav"}) fs::remove_all(folder.path() / n);
            saveAs("Old");
            folder.write("Old/notes.txt", "mine");
            files.failure = std::make_error_code(std::errc::io_error);
            const std::vector<std::string> boxes = erase([&] {
                files.*sweep.counter = 0;
                files.*sweep.failing = k;
            });
            const bool failed = files.*sweep.counter > k;
            files.failAt = files.failLookAt = -1;
            expectTheTruth(boxes);
            told.insert(boxes.at(0).substr(0, boxes[0].find(':')));
            if (!failed) break;
        }
    }
    // Every kind of outcome was met.
    EXPECT_TRUE(told.contains(kErased));
    EXPECT_TRUE(told.contains("The saved game \"Old.sav\" could not be deleted"));
    EXPECT_TRUE(told.contains("The entry \"Old.sav\" is deleted, but not all of its saved game could be erased"));
    EXPECT_TRUE(told.contains(std::string(kUntrusted).substr(0, std::string_view(kUntrusted).find(':'))));
    EXPECT_TRUE(told.contains("The entry \"Old.sav\" is deleted, but its folder \"Old\" cannot be looked at"));
}

// A folder whose last removal fails with its files gone says so, not that
// it holds other files; without the player's file it goes with the rest.
TEST_F(DeleteSave, TheFolderLeftEmptyIsToldForWhatKeptIt) {
    saveAs("Old");
    files.failing = "Old";
    files.failure = std::make_error_code(std::errc::io_error);
    EXPECT_EQ(erase(), (std::vector<std::string>{kErased, "The folder \"Old\" could not be removed: Input/output error."}));
    EXPECT_TRUE(exists("Old") && saveFolder("Old").empty());

    fs::remove(folder.path() / "Old");
    saveAs("Old");
    EXPECT_EQ(erase(), std::vector<std::string>{kErased});
    EXPECT_FALSE(exists("Old") || exists("Old.sav"));
}

// A folder that cannot be listed while it is deleted is never told as
// erased: what keeps it may be the saved game's.
TEST_F(DeleteSave, AFolderThatCannotBeListedIsNeverToldAsErased) {
    saveAs("Old");
    folder.write("Old/notes.txt", "mine");
    EXPECT_EQ(erase([&] { files.failingLooks = {"listing Old"}; }),
              std::vector<std::string>{"The entry \"Old.sav\" is deleted, but its folder \"Old\" cannot be looked at: "
                                       "Input/output error.\nWhatever is left of the saved game lies there."});
    files.failingLooks.clear();
    EXPECT_FALSE(exists("Old.sav"));
    EXPECT_EQ(read("Old/notes.txt"), "mine");
}

}  // namespace
