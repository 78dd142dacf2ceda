// The save panel of the main screen and the load panel of the title screen:
// their states, refused names, replacing, failing and deleting saves.
#include <algorithm>
#include <set>

#include "saves/index_file.h"
#include "saves/save_game.h"
#include "saves_fixture.h"

using saves_test::SavesGame;

namespace {

struct SavePanel : ::testing::Test, SavesGame {
    shell::MainScreen& m = game.main;

    void toggle() { run([&] { m.toggleSavePanel.click(); }); }
    void pick(const std::string& file) {
        const auto& items = m.saveFiles.items;
        auto it = std::find(items.begin(), items.end(), file);
        ASSERT_NE(it, items.end()) << file;
        run([&] { m.saveFiles.pick(static_cast<int>(it - items.begin())); });
    }
    // The names of the working folder's files and folders.
    std::set<std::string> workingFolder() const {
        std::set<std::string> out;
        for (auto& e : std::filesystem::recursive_directory_iterator(folder.path()))
            out.insert(std::filesystem::relative(e.path(), folder.path()).string());
        return out;
    }
    void expectClosed() {
        EXPECT_EQ(m.toggleSavePanel.caption, "Save Game");
        for (ui::Control* c : std::initializer_list<ui::Control*>{&m.saveFiles, &m.saveSelected, &m.newSave,
                                                                  &m.deleteSave, &m.savePreview})
            EXPECT_FALSE(c->visible) << c->name();
    }
};

}  // namespace

TEST_F(SavePanel, OpensEmptyPreviewsAChoiceAndClosesAgain) {
    expectClosed();
    saveAs("Alpha");
    expectClosed();
    folder.write("notes.SAV", "x\r\n");  // any name ending in "sav" is listed
    for (int twice = 0; twice < 2; ++twice) {
        toggle();
        EXPECT_EQ(m.toggleSavePanel.caption, "Cancel Save");
        EXPECT_EQ(m.saveFiles.items, (std::vector<std::string>{"Alpha.sav", "notes.SAV"}));
        EXPECT_EQ(m.saveFiles.index, -1);
        EXPECT_EQ(m.savePreview.caption, "");
        EXPECT_TRUE(m.savePreview.visible && m.newSave.visible && m.newSave.enabled);
        EXPECT_FALSE(m.saveSelected.enabled);
        EXPECT_FALSE(m.deleteSave.enabled);
        pick("Alpha.sav");
        EXPECT_EQ(m.whichsave, "Alpha");
        EXPECT_EQ(m.savePreview.caption,
                  "Pat \"The Boss\", Jr. (" + game.world.federation + ") 6 " + m.month + " " + m.year +
                      "\r\nSaved on 2026-12-12 at 10:30:00.");
        EXPECT_TRUE(m.saveSelected.enabled && m.deleteSave.enabled);
        toggle();
        expectClosed();
    }

    // "New Save" answered with nothing leaves the panel open as it was.
    toggle();
    dialogs.expectInput("");
    run([&] { m.newSave.click(); });
    EXPECT_EQ(m.toggleSavePanel.caption, "Cancel Save");
    EXPECT_TRUE(m.saveFiles.visible);
}

TEST_F(SavePanel, ShortOrVanishedIndexFilesPreviewWhatTheyHave) {
    folder.write("two.sav", "two\r\nSomeone (X) 1 May 2000\r\n");
    folder.write("gone.sav", "gone\r\nsummary\r\ndate\r\ntime\r\n");
    toggle();
    pick("two.sav");
    EXPECT_EQ(m.savePreview.caption, "Someone (X) 1 May 2000");
    EXPECT_FALSE(m.saveSelected.enabled);
    EXPECT_FALSE(m.deleteSave.enabled);
    std::filesystem::remove(folder.path() / "gone.sav");
    pick("gone.sav");
    EXPECT_EQ(m.savePreview.caption, "");
    EXPECT_FALSE(m.saveSelected.enabled);
    EXPECT_FALSE(m.deleteSave.enabled);
}

TEST_F(SavePanel, RefusedNamesTypedOrReadFromAnIndexFileWriteNothing) {
    const std::string refused[] = {"   ", ".", "..", "a/b", "../out", "/tmp/x", "a\\b", "x:y", "say \"hi\"",
                                   "why?", "all*", "a|b", "<a>", "tab\there", std::string("nul\0x", 5),
                                   "wwfinfo.txt", "WWF.QX1", "first.png",
                                   // Too long for a file name, in letters or in bytes of accented ones.
                                   std::string(300, 'x'), std::string(saves::kLongestName + 1, 'x'),
                                   [] {
                                       std::string s;
                                       for (int i = 0; i < 125; ++i) s += "\u00e9";
                                       return s;
                                   }()};
    const auto before = workingFolder();
    toggle();
    for (const auto& name : refused) {
        dialogs.expectInput(name);
        dialogs.expectMessage();
        run([&] { m.newSave.click(); });
        EXPECT_NE(dialogs.shown().back().text.find("cannot be the name of a saved game"), std::string::npos) << name;
        EXPECT_EQ(m.toggleSavePanel.caption, "Cancel Save") << name;
        EXPECT_EQ(workingFolder(), before) << name;
    }

    // The same names as line 1 of an index file: "Save" and "Delete" refuse them too.
    for (const auto& name : refused) {
        folder.write("odd.sav", name + "\r\nsummary\r\ndate\r\ntime\r\n");
        const auto withIndex = workingFolder();
        if (m.toggleSavePanel.caption != "Save Game") toggle();
        toggle();  // the list is read again at every opening
        pick("odd.sav");
        dialogs.expectMessage();
        run([&] { m.saveSelected.click(); });
        EXPECT_EQ(workingFolder(), withIndex) << name;
        toggle();
        pick("odd.sav");
        dialogs.expectQuestion(true);
        dialogs.expectMessage();
        run([&] { m.deleteSave.click(); });
        EXPECT_EQ(workingFolder(), withIndex) << name;
        EXPECT_NE(dialogs.shown().back().text.find("cannot be the name of a saved game"), std::string::npos) << name;
    }
}

TEST_F(SavePanel, NamesWithCommasQuotesAndInnerBlanksWork) {
    for (const std::string& name : {std::string("my save, 2"), std::string("Bob's 'best' run"),
                                   std::string(" lead and trail "), std::string(saves::kLongestName, 'n')}) {
        saveAs(name);
        EXPECT_TRUE(exists(name + ".sav")) << name;
        EXPECT_EQ(lines(name + ".sav").at(0), name);
        EXPECT_EQ(saveFolder(name).size(), 21u) << name;
    }
}

TEST_F(SavePanel, NewSaveOverAnExistingNameAsksFirst) {
    saveAs("Same");
    const auto index = read("Same.sav");
    const auto before = saveFolder("Same");
    game.main.balance.caption = "777";

    toggle();
    dialogs.expectInput("Same");
    dialogs.expectQuestion(false, "A saved game with this name already exists. Replace it?");
    run([&] { m.newSave.click(); });
    EXPECT_EQ(read("Same.sav"), index);
    EXPECT_EQ(saveFolder("Same"), before);

    folder.write("Same/notes.txt", "mine");
    dialogs.expectInput("Same");
    dialogs.expectQuestion(true, "A saved game with this name already exists. Replace it?");
    dialogs.expectMessage("Save successful.");
    run([&] { m.newSave.click(); });
    EXPECT_EQ(lines("Same/save1.qx1").at(6), "777");
    EXPECT_EQ(read("Same/notes.txt"), "mine");  // a stranger file survives a save
    EXPECT_EQ(saveFolder("Same").size(), 22u);
    expectClosed();
}

TEST_F(SavePanel, SaveOverAChosenEntryWritesTheFolderItsFirstLineNames) {
    saveAs("Real");
    folder.write("alias.sav", "Real\r\nold summary\r\nold date\r\nold time\r\n");
    game.main.balance.caption = "4242";
    game.main.number = "9";
    toggle();
    pick("alias.sav");
    dialogs.expectMessage("Save successful.");
    run([&] { m.saveSelected.click(); });
    expectClosed();
    EXPECT_EQ(lines("Real/save1.qx1").at(6), "4242");
    EXPECT_FALSE(exists("alias"));
    auto index = lines("alias.sav");
    EXPECT_EQ(index.at(0), "Real");
    EXPECT_NE(index.at(1).find(") 9 "), std::string::npos) << index.at(1);
}

TEST_F(SavePanel, AFailedSaveSaysWhyAndLeavesTheOldSaveWhole) {
    saveAs("Whole");
    folder.write("Whole/notes.txt", "mine");
    const auto index = read("Whole.sav");
    const auto before = saveFolder("Whole");
    const auto working = workingFolder();
    game.main.balance.caption = "1";
    std::vector<std::string> failing = {"Whole.sav", "Whole.sav:new", "Whole", "Whole:new", "Whole:old"};
    for (const auto& f : saves::savedFiles()) failing.push_back(f.name);
    for (const auto& name : failing) {
        files.failing = name;
        toggle();
        pick("Whole.sav");
        dialogs.expectMessage("The game could not be saved.\nNo space left on device.\nYour saved game \"Whole\" is as it was.");
        run([&] { m.saveSelected.click(); });
        EXPECT_EQ(saveFolder("Whole"), before) << name;
        EXPECT_EQ(read("Whole.sav"), index) << name;
        EXPECT_EQ(workingFolder(), working) << name;  // nothing new beside it
        expectClosed();
    }
    // A new save that fails leaves nothing behind, whichever step fails, and says so.
    files.failure = std::make_error_code(std::errc::read_only_file_system);
    for (const std::string name : {"Fresh:new", "info.txt", "Fresh.sav:new", "Fresh", "Fresh.sav"}) {
        files.failing = name;
        toggle();
        dialogs.expectInput("Fresh");
        dialogs.expectMessage("The game could not be saved.\nRead-only file system.\nNothing has been saved under the name \"Fresh\".");
        run([&] { m.newSave.click(); });
        EXPECT_EQ(workingFolder(), working) << name;
    }
}

// A disk that goes bad midway can fail the steps that would put the old game
// back as well: the box then says the new game may be in its place, and the
// next panel finds one whole game under the name, never neither.
TEST_F(SavePanel, AFailedSaveThatCannotBeUndoneSaysSo) {
    saveAs("Whole");
    game.main.balance.caption = "1";
    const auto after = saves_test::allStores(game);
    files.failing = "Whole.sav";
    files.thenFailing = "Whole:new";
    toggle();
    pick("Whole.sav");
    dialogs.expectMessage(
        "The game could not be saved.\nNo space left on device.\nThe new game may have taken the place of the saved "
        "game \"Whole\".");
    run([&] { m.saveSelected.click(); });
    auto g = freshGame();
    loadThroughPanel(*g, "Whole");
    EXPECT_TRUE(saves_test::allStores(*g) == after);
    for (const char* left : {"Whole:new", "Whole:old"}) EXPECT_FALSE(exists(left)) << left;
}

// Recovery touches only what a save leaves: a file or folder of the player's
// whose name ends as a save's folders do is left alone, and a file of his in
// both the old and the new folder is kept under a free name.
TEST_F(SavePanel, RecoveryLeavesThePlayersOwnFilesAlone) {
    saveAs("Kept");
    folder.write("diary:new", "mine");
    folder.write("photos:new/a.txt", "mine");
    folder.write("letters:old", "mine");
    // A save stopped after its new folder was in place, the player's notes
    // already put back into the new one.
    std::filesystem::rename(folder.path() / "Kept", folder.path() / "Kept:old");
    std::filesystem::copy(folder.path() / "Kept:old", folder.path() / "Kept");
    folder.write("Kept/notes.txt", "new notes");
    folder.write("Kept:old/notes.txt", "old notes");
    toggle();
    for (const char* mine : {"diary:new", "photos:new/a.txt", "letters:old"}) EXPECT_EQ(read(mine), "mine") << mine;
    EXPECT_FALSE(exists("Kept:old"));
    EXPECT_EQ(read("Kept/notes.txt"), "new notes");
    EXPECT_EQ(read("Kept/notes (2).txt"), "old notes");
}

TEST_F(SavePanel, DeleteRemovesOnlyTheSavesOwnFiles) {
    saveAs("Doomed");
    saveAs("Other");
    folder.write("Doomed/diary.txt", "keep me");

    toggle();
    pick("Doomed.sav");
    dialogs.expectQuestion(false, "Are you sure you want to delete the saved game 'Doomed.sav'?");
    run([&] { m.deleteSave.click(); });
    expectClosed();
    EXPECT_TRUE(exists("Doomed.sav"));

    toggle();
    pick("Doomed.sav");
    dialogs.expectQuestion(true, "Are you sure you want to delete the saved game 'Doomed.sav'?");
    dialogs.expectMessage("All data in this save slot has now been erased.");
    dialogs.expectMessage("The folder \"Doomed\" holds other files and has been kept.");
    run([&] { m.deleteSave.click(); });
    expectClosed();
    EXPECT_FALSE(exists("Doomed.sav"));
    EXPECT_EQ(saveFolder("Doomed").size(), 1u);
    EXPECT_EQ(saveFolder("Other").size(), 21u);
    EXPECT_TRUE(exists("Other.sav"));

    // Without a stranger the folder goes too, and the entry is gone from the list.
    toggle();
    pick("Other.sav");
    dialogs.expectQuestion(true);
    dialogs.expectMessage("All data in this save slot has now been erased.");
    run([&] { m.deleteSave.click(); });
    EXPECT_FALSE(exists("Other"));
    toggle();
    EXPECT_EQ(m.saveFiles.items, std::vector<std::string>{});
}

TEST_F(SavePanel, LoadPanelOpensInPlaceOfTheMenuAndCancelsBack) {
    saveAs("Menu");
    auto g = freshGame();
    auto& t = g->world;
    std::vector<ui::Control*> menu = {&t.startNewGame,  &t.openLoadPanel,      &t.exitGame,
                                      &t.changeBackground, &t.ruleAboveNewGame, &t.ruleAboveLoad,
                                      &t.ruleAboveExit, &t.ruleAboveBackground, &t.ruleBelowMenu};
    std::vector<ui::Control*> panel = {&t.saveFiles, &t.savePreview, &t.loadSelected, &t.cancelLoad};
    // The panel covers the menu, never the picture above it, and stays in the frame.
    for (auto* c : panel) {
        EXPECT_GE(c->rect.y, t.titlePicture.rect.y + t.titlePicture.rect.h) << c->name();
        EXPECT_LE(c->rect.y + c->rect.h, t.frame.rect.y + t.frame.rect.h) << c->name();
    }
    for (int twice = 0; twice < 2; ++twice) {
        run([&] { t.openLoadPanel.click(); }, g.get());
        for (auto* c : menu) EXPECT_FALSE(c->visible) << c->name();
        for (auto* c : panel) EXPECT_TRUE(c->visible) << c->name();
        EXPECT_EQ(t.savePreview.caption, "");
        EXPECT_FALSE(t.loadSelected.enabled);
        EXPECT_EQ(t.saveFiles.items, std::vector<std::string>{"Menu.sav"});
        run([&] { t.saveFiles.pick(0); }, g.get());
        EXPECT_NE(t.savePreview.caption.find("\r\nSaved on 2026-12-12 at 10:30:00."), std::string::npos);
        EXPECT_TRUE(t.loadSelected.enabled);
        run([&] { t.cancelLoad.click(); }, g.get());
        for (auto* c : menu) EXPECT_TRUE(c->visible) << c->name();
        for (auto* c : panel) EXPECT_FALSE(c->visible) << c->name();
    }
    EXPECT_EQ(g->main.whichsave, "which save?");
}

TEST_F(SavePanel, TheLoadPanelRefusesANameReadFromAnIndexFile) {
    saveAs("Good");
    folder.write("evil.sav", "..\r\nsummary\r\ndate\r\ntime\r\n");
    auto g = freshGame();
    auto& t = g->world;
    run([&] { t.openLoadPanel.click(); }, g.get());
    ASSERT_EQ(t.saveFiles.items, (std::vector<std::string>{"Good.sav", "evil.sav"}));
    run([&] { t.saveFiles.pick(1); }, g.get());
    dialogs.expectMessage();
    run([&] { t.loadSelected.click(); }, g.get());
    EXPECT_TRUE(t.visible());
    EXPECT_EQ(g->main.whichsave, "which save?");
    EXPECT_TRUE(g->world.info.empty());
}
