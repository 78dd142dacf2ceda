// What the load panel says where recovery cannot look: a failed look in a
// clean folder is told as a failed look, never as a stopped save; a listing
// that failed recovery alone is tried again before the saves are said not to
// be all listed; and a stopped save whose recovery cannot finish as the panel
// opens is named when its entry is missing.
#include "saves/save_game.h"
#include "saves_fixture.h"

using saves_test::SavesGame;

namespace {

struct RecoveryTold : ::testing::Test, SavesGame {
    std::unique_ptr<game::Game> g = freshGame();
    shell::TitleScreen& t = g->world;

    void open() { run([&] { t.openLoadPanel.click(); }, g.get()); }
    void pick(const std::string& file) {
        const auto& items = t.saveFiles.items;
        const auto it = std::find(items.begin(), items.end(), file);
        ASSERT_NE(it, items.end()) << file;
        run([&] { t.saveFiles.pick(static_cast<int>(it - items.begin())); }, g.get());
    }
    // A new save under `name` stopped between its last two steps: the game
    // whole in its folder, its index file staged there, none in its place.
    void stoppedBeforeItsIndexFile(const std::string& name) {
        ASSERT_TRUE(saves::saveUnlisted(game, name));
        folder.write(name + "/" + name + ".sav:new", saves::indexText(game, name));
    }
};

TEST_F(RecoveryTold, AListingThatFailsInACleanFolderIsNoStoppedSave) {
    saveAs("Alpha");
    open();
    for (int j = 0;; ++j) {
        SCOPED_TRACE("listing " + std::to_string(j) + " failed");
        files.listings = 0;
        files.failListingAt = j;
        pick("Alpha.sav");
        const bool failed = files.listings > j;
        files.failListingAt = -1;
        if (!failed) break;
        EXPECT_EQ(t.savePreview.caption,
                  "This saved game cannot be loaded now: \"Alpha\" cannot be listed: Input/output error.");
        EXPECT_FALSE(t.loadSelected.enabled);
    }
    ASSERT_TRUE(t.loadSelected.enabled);
    files.failingLooks = {"listing Alpha"};
    dialogs.expectMessage("The saved game \"Alpha\" cannot be loaded now: \"Alpha\" cannot be listed: Input/output "
                          "error.");
    run([&] { t.loadSelected.click(); }, g.get());
    EXPECT_TRUE(t.visible());
    files.failingLooks.clear();
    run([&] { t.loadSelected.click(); }, g.get());
    EXPECT_EQ(g->desktop.top(), &g->main);
}

// Recovery's listing of the working folder fails, the panel's own works: the
// listing is tried again, the stopped save put right, and every save listed.
TEST_F(RecoveryTold, AListingThatFailedRecoveryAloneIsTriedAgain) {
    saveAs("Alpha");
    stoppedBeforeItsIndexFile("Delta");
    dialogs.clear();
    files.listings = 0;
    files.failListingAt = 0;
    open();
    EXPECT_EQ(dialogs.shown().size(), 0u);
    EXPECT_EQ(t.saveFiles.items, (std::vector<std::string>{"Alpha.sav", "Delta.sav"}));
}

// A save stopped before its index file took its place, whose folder cannot be
// listed or whose staged index file cannot be read as the panel opens: no
// entry, so a box names it, telling a stopped save only where one was seen.
TEST_F(RecoveryTold, AStoppedSaveWithoutItsEntryIsNamed) {
    saveAs("Alpha");
    stoppedBeforeItsIndexFile("Delta");
    const std::pair<std::string, std::string> cases[] = {
        {"listing Delta", "\"Delta\" cannot be listed: Input/output error."},
        {"read Delta/Delta.sav:new",
         "a save under that name was stopped, and what it left cannot be put right: \"Delta/Delta.sav:new\" cannot be "
         "read: Input/output error."},
    };
    for (const auto& [look, why] : cases) {
        SCOPED_TRACE(look);
        files.failingLooks = {look};
        dialogs.expectMessage("A saved game under the name \"Delta\" may be missing from the list: " + why);
        open();
        EXPECT_EQ(t.saveFiles.items, std::vector<std::string>{"Alpha.sav"});
        run([&] { t.cancelLoad.click(); }, g.get());
    }
    files.failingLooks.clear();
    open();
    EXPECT_EQ(t.saveFiles.items, (std::vector<std::string>{"Alpha.sav", "Delta.sav"}));
    EXPECT_EQ(dialogs.remaining(), 0u);
}

}  // namespace
