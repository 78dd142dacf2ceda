// A save failed at each change and each flush it makes, as a disk gone bad
// would fail it: the box tells what the disk holds, the next save under the
// name succeeds, and the player's file is never lost.
#include "saves/save_game.h"
#include "saves_fixture.h"

using saves_test::FailingFiles;
using saves_test::SavesGame;
namespace fs = std::filesystem;

namespace {

using Stores = std::map<std::string, saves::Columns>;

struct FailedSave : ::testing::Test, SavesGame {
    // "Save" over the entry "Whole.sav", or "New Save" under "Whole" when
    // there is none: the box it showed.
    std::string save() {
        auto& m = game.main;
        if (m.toggleSavePanel.caption == "Save Game") run([&] { m.toggleSavePanel.click(); });
        const auto& items = m.saveFiles.items;
        if (const auto it = std::find(items.begin(), items.end(), "Whole.sav"); it != items.end()) {
            run([&] { m.saveFiles.pick(static_cast<int>(it - items.begin())); });
            dialogs.expectMessage();
            run([&] { m.saveSelected.click(); });
        } else {
            dialogs.expectInput("Whole");
            if (exists("Whole")) dialogs.expectQuestion(true);
            dialogs.expectMessage();
            run([&] { m.newSave.click(); });
        }
        return dialogs.shown().back().text;
    }
    // The game a new start loads under "Whole", when its load panel lists it.
    std::optional<Stores> loaded() {
        auto g = freshGame();
        run([&] { g->world.openLoadPanel.click(); }, g.get());
        const auto& items = g->world.saveFiles.items;
        if (std::find(items.begin(), items.end(), "Whole.sav") == items.end()) return std::nullopt;
        run([&] { g->world.cancelLoad.click(); }, g.get());
        loadThroughPanel(*g, "Whole");
        return saves_test::allStores(*g);
    }
    // Where the player's notes lie: in the save's folder, or set aside with what was left.
    std::string notes() const {
        for (const char* where : {"Whole/notes.txt", "Whole (old)/notes.txt"})
            if (exists(where)) return read(where);
        return "";
    }

    // A save failed at its change or flush number k, for each k until one
    // runs to its end: over an earlier save and the player's notes, or the
    // first under its name.
    void failEach(int FailingFiles::*at, bool replacing) {
        int k = 0;
        for (;; ++k) {
            SCOPED_TRACE("failing number " + std::to_string(k));
            for (const char* name : {"Whole", "Whole.sav", "Whole (old)"}) fs::remove_all(folder.path() / name);
            game.main.balance.caption = "100";
            if (replacing) {
                saveAs("Whole");
                folder.write("Whole/notes.txt", "mine");
            }
            const Stores before = saves_test::allStores(game);
            game.main.balance.caption = "200";
            const Stores after = saves_test::allStores(game);

            files.changes = files.flushes = 0;
            files.*at = k;
            const std::string box = save();
            const bool failed = at == &FailingFiles::failAt ? files.changes > k : files.flushes > k;
            files.*at = -1;
            const auto now = loaded();
            if (box.ends_with("is as it was."))
                EXPECT_TRUE(now == before) << box;
            else if (box.ends_with("Nothing has been saved under the name \"Whole\"."))
                EXPECT_TRUE(!now && !exists("Whole")) << box;
            else if (box.starts_with("Save successful."))
                EXPECT_TRUE(now == after) << box;
            else
                EXPECT_TRUE(now == before || now == after || (!replacing && !now)) << box;
            EXPECT_EQ(notes(), replacing ? "mine" : "");
            EXPECT_FALSE(exists("Whole:old") || exists("Whole:new"));

            game.main.balance.caption = "300";
            const Stores later = saves_test::allStores(game);
            EXPECT_EQ(save(), "Save successful.");
            EXPECT_TRUE(loaded() == later);
            EXPECT_EQ(notes(), replacing ? "mine" : "");
            if (!failed || k > 300) break;
        }
        EXPECT_GT(k, 20);
    }
};

TEST_F(FailedSave, EachChangeFailedLeavesTheTruthAndNoBlock) {
    failEach(&FailingFiles::failAt, true);
    failEach(&FailingFiles::failAt, false);
}
TEST_F(FailedSave, EachFlushFailedLeavesTheTruthAndNoBlock) {
    failEach(&FailingFiles::failFlushAt, true);
    failEach(&FailingFiles::failFlushAt, false);
}

}  // namespace
