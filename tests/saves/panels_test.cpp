// The save panel of the main screen and the load panel of the title screen:
// their states, refused names, replacing, failing and deleting saves.
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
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
            out.insert(e.path().lexically_relative(folder.path()).string());
        return out;
    }
    // A fresh game's load panel lists `file` alone, which previews `preview` and cannot be loaded.
    void expectUnloadableEntry(const std::string& file, const std::string& preview) {
        auto g = freshGame();
        auto& t = g->world;
        run([&] { t.openLoadPanel.click(); }, g.get());
        ASSERT_EQ(t.saveFiles.items, std::vector<std::string>{file});
        run([&] { t.saveFiles.pick(0); }, g.get());
        EXPECT_EQ(t.savePreview.caption, preview);
        EXPECT_FALSE(t.loadSelected.enabled);
    }
    // "Delete" on the chosen entry `file`, whose removal fails: the box says that nothing went.
    void deleteWhoseEntryCannotGo(const std::string& file) {
        files.failing = file;
        dialogs.expectQuestion(true, "Are you sure you want to delete the saved game '" + file + "'?");
        dialogs.expectMessage("The saved game \"" + file + "\" could not be deleted: No space left on device.\n"
                              "Nothing has been removed: the saved game is kept as it was, and still listed.");
        run([&] { m.deleteSave.click(); });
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
    EXPECT_TRUE(m.deleteSave.enabled);  // its entry alone can go
    std::filesystem::remove(folder.path() / "gone.sav");
    pick("gone.sav");
    EXPECT_EQ(m.savePreview.caption, "");
    EXPECT_FALSE(m.saveSelected.enabled);
    EXPECT_FALSE(m.deleteSave.enabled);
}

TEST_F(SavePanel, RefusedNamesTypedOrReadFromAnIndexFileWriteNothing) {
    const std::string refused[] = {"   ", ".", "..", "a/b", "../out", "/tmp/x", "a\\b", "x:y", "say \"hi\"",
                                   "why?", "all*", "a|b", "<a>", "tab\there", std::string("nul\0x", 5), "del\x7fhere",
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

    // The same names as line 1 of an index file: "Save" refuses them too, and
    // "Delete" takes the entry alone, never what the name might lead to, and
    // says so: for the game's own files, that they stay.
    const std::set<std::string> gameFiles = {"wwfinfo.txt", "WWF.QX1", "first.png"};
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
        const std::string& box = dialogs.shown().back().text;
        if (gameFiles.contains(name)) {
            EXPECT_EQ(box, "The entry \"odd.sav\" is deleted. \"" + name +
                               "\", which it named as its folder, is one of the game's own files, and is left as it "
                               "is.");
        } else {
            EXPECT_TRUE(box.starts_with("The entry \"odd.sav\" is deleted. No saved game folder has been touched, as "
                                        "it names none the game can trust:\n\"" +
                                        name + "\" cannot be the name of a saved game: "))
                << box;
        }
        EXPECT_EQ(workingFolder(), before) << name;
    }
}

// An index file that names no folder the game can trust (it reads short,
// its line 1 is refused, or it cannot be read) is listed, and "Delete" takes
// it alone: never a folder or a file its line 1 might name, in the working
// folder or out of it. Where it cannot go, nothing goes.
TEST_F(SavePanel, AnIndexFileNamingNoTrustedFolderIsDeletedAlone) {
    const std::string lines2to4 = "\r\nsummary\r\n2026-12-12\r\n10:30:00\r\n";
    const std::string prefix = "The entry \"Spoiled.sav\" is deleted. No saved game folder has been touched, as it "
                               "names none the game can trust:\n";
    const std::string unreadable = "The file \"Spoiled.sav\" cannot be read: Input/output error.";
    struct Case {
        const char* what;
        std::string content;
        std::string failingLook;  // a look that fails all along
        std::string box;          // what "Delete" says
        bool goes = true;         // the index file goes
        bool saves = false;       // "Save" is enabled, and refuses
    };
    const std::vector<Case> cases = {
        {"empty", "", "", prefix + "\"Spoiled.sav\" is empty."},
        // Line 1 names a whole saved game, which stays whole and listed.
        {"one line", "Alpha\r\n", "", prefix + "\"Spoiled.sav\" holds only 1 of the 4 lines of an entry."},
        {"three lines", "Alpha\r\nsummary\r\n2026-12-12\r\n", "",
         prefix + "\"Spoiled.sav\" holds only 3 of the 4 lines of an entry."},
        {"line 1 ..", ".." + lines2to4, "",
         prefix + "\"..\" cannot be the name of a saved game: it names a folder, not a saved game.", true, true},
        {"line 1 /x", "/x" + lines2to4, "",
         prefix + "\"/x\" cannot be the name of a saved game: it holds the character \"/\".", true, true},
        {"line 1 a:b", "a:b" + lines2to4, "",
         prefix + "\"a:b\" cannot be the name of a saved game: it holds the character \":\".", true, true},
        {"an empty line 1", lines2to4, "", prefix + "\"\" cannot be the name of a saved game: it is empty.", true,
         true},
        {"a read that fails", "Alpha" + lines2to4, "read Spoiled.sav", prefix + unreadable},
        // Nothing can tell whether a name that cannot be looked at is a file.
        {"a name that cannot be looked at", "Alpha" + lines2to4, "status Spoiled.sav",
         unreadable + "\nNothing has been removed.", false},
    };
    // Every file and folder under the working folder, with the bytes of each file.
    const auto disk = [&] {
        std::map<std::string, std::string> out;
        for (auto& e : std::filesystem::recursive_directory_iterator(folder.path())) {
            const std::string name = e.path().lexically_relative(folder.path()).string();
            out[name] = e.is_directory() ? "folder" : read(name);
        }
        return out;
    };
    const auto changes = [&] {
        std::vector<std::string> out;
        for (const std::string& entry : files.log)
            if (entry.starts_with("change ")) out.push_back(entry);
        return out;
    };
    saveAs("Alpha");
    folder.write("Alpha/notes.txt", "mine");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("Spoiled.sav", c.content);
        if (!c.failingLook.empty()) files.failingLooks = {c.failingLook};
        const auto before = disk();

        auto g = freshGame();
        run([&] { g->world.openLoadPanel.click(); }, g.get());
        ASSERT_EQ(g->world.saveFiles.items, (std::vector<std::string>{"Alpha.sav", "Spoiled.sav"}));
        run([&] { g->world.saveFiles.pick(1); }, g.get());
        EXPECT_FALSE(g->world.loadSelected.enabled);

        toggle();
        pick("Spoiled.sav");
        EXPECT_TRUE(m.deleteSave.enabled);
        EXPECT_EQ(m.saveSelected.enabled, c.saves);
        if (c.goes) {
            deleteWhoseEntryCannotGo("Spoiled.sav");
            EXPECT_EQ(disk(), before);
            toggle();
            pick("Spoiled.sav");
        }
        files.log.clear();
        dialogs.expectQuestion(true, "Are you sure you want to delete the saved game 'Spoiled.sav'?");
        dialogs.expectMessage(c.box);
        run([&] { m.deleteSave.click(); });
        EXPECT_EQ(dialogs.remaining(), 0u);
        expectClosed();
        files.failingLooks.clear();
        EXPECT_EQ(changes(), c.goes ? std::vector<std::string>{"change Spoiled.sav"} : std::vector<std::string>{});
        auto after = before;
        if (c.goes) after.erase("Spoiled.sav");
        EXPECT_EQ(disk(), after);
        EXPECT_TRUE(nextStart("Alpha"));
        std::filesystem::remove(folder.path() / "Spoiled.sav");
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

    // A folder of the player's and no entry, or an entry whose folder is gone:
    // the question is asked, and each look before it failing in turn refuses
    // the name, never saving over either unasked.
    folder.write("Mine/notes.txt", "mine");
    folder.write("Lone.sav", "Lone\r\nsummary\r\ndate\r\ntime\r\n");
    toggle();
    const auto asItWas = workingFolder();
    for (const std::string name : {"Mine", "Lone"}) {
        files.looks = 0;
        dialogs.expectInput(name);
        dialogs.expectQuestion(false, "A saved game with this name already exists. Replace it?");
        run([&] { m.newSave.click(); });
        EXPECT_EQ(dialogs.remaining(), 0u) << name;
        const int looksBeforeTheQuestion = files.looks;
        for (int k = 0; k < looksBeforeTheQuestion; ++k) {
            SCOPED_TRACE(name + ", look " + std::to_string(k) + " failed");
            files.looks = 0;
            files.failLookAt = k;
            dialogs.clear();
            dialogs.expectInput(name);
            dialogs.expectMessage();
            run([&] { m.newSave.click(); });
            files.failLookAt = -1;
            ASSERT_EQ(dialogs.texts().size(), 2u);
            EXPECT_NE(dialogs.texts().back().find("cannot be looked at: Input/output error."), std::string::npos)
                << dialogs.texts().back();
            EXPECT_EQ(workingFolder(), asItWas);
        }
    }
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
// back as well, or the look that would show them done: the box then says
// what may be under the name, and the next panel finds one whole game under
// it, never neither.
TEST_F(SavePanel, AFailedSaveThatCannotBeUndoneSaysSo) {
    struct Case {
        const char* failing;
        const char* thenFailing;
        const char* thenFailingLook;
        std::string lastLine;
        bool newGameLoads;
    };
    const Case cases[] = {
        {"Whole.sav", "Whole:new", "", "The new game may have taken the place of the saved game \"Whole\".", true},
        // Step 3 fails, then the rename of the old game back, and the look at where it stays: the box
        // names where it was going, never where it was not seen.
        {"Whole", "Whole", "status Whole:old",
         "The saved game \"Whole\" was being put back in the folder \"Whole\", and where it lies cannot be looked at "
         "now: Input/output error.",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        for (const char* name : {"Whole", "Whole.sav"}) std::filesystem::remove_all(folder.path() / name);
        game.main.balance.caption = "0";
        saveAs("Whole");
        const auto before = saves_test::allStores(game);
        game.main.balance.caption = "1";
        const auto after = saves_test::allStores(game);
        files.failing = c.failing;
        files.thenFailing = c.thenFailing;
        if (*c.thenFailingLook) files.thenFailingLooks = {c.thenFailingLook};
        toggle();
        pick("Whole.sav");
        dialogs.expectMessage("The game could not be saved.\nNo space left on device.\n" + c.lastLine);
        run([&] { m.saveSelected.click(); });
        files.failingLooks.clear();
        auto g = freshGame();
        loadThroughPanel(*g, "Whole");
        EXPECT_TRUE(saves_test::allStores(*g) == (c.newGameLoads ? after : before));
        for (const char* left : {"Whole:new", "Whole:old"}) EXPECT_FALSE(exists(left)) << left;
    }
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
    EXPECT_EQ(t.savePreview.caption, "summary\r\nSaved on date at time.\r\nThis saved game cannot be loaded.\r\n\"..\" "
                                     "cannot be the name of a saved game.");
    EXPECT_FALSE(t.loadSelected.enabled);
    run([&] { t.loadSelected.click(); }, g.get());
    EXPECT_TRUE(t.visible());
    EXPECT_EQ(g->main.whichsave, "which save?");
    EXPECT_TRUE(g->world.info.empty());
}

// The last step of a replacing save moves the player's files from the old
// folder into the new one and clears the old one. When that fails the game is
// saved all the same and the box says where what is left lies: out of the way,
// so that the next save under the name is as any other.
TEST_F(SavePanel, AReplacingSaveWhoseLastStepFailsSaysWhereWhatIsLeftLies) {
    struct Case {
        const char* failing;
        const char* thenFailing;
        std::string box;
        const char* where;  // the folder what is left lies in
        std::vector<std::string> left;
        const char* notesAfter;  // where the player's notes are once the next save is done
        const char* flushFailingAfter = "";
        const char* failingLook = "";
        const char* oldBefore = "";  // a folder of the player's already under the name the rest is given
    };
    const std::string saved = "Save successful.\n";
    const std::vector<Case> cases = {
        {"Whole/notes.txt", "",
         saved + "Your file \"notes.txt\" could not be moved into the folder \"Whole\": No space left on device.\n"
                 "It lies in the folder \"Whole (old)\".",
         "Whole (old)", {"notes.txt"}, "Whole (old)/notes.txt"},
        {"Whole:old/info.txt", "",
         saved + "The old save folder could not be cleared: No space left on device.\n"
                 "What it holds lies in the folder \"Whole (old)\".",
         "Whole (old)", {"info.txt"}, "Whole/notes.txt"},
        // Nor can it be set aside: it stays, and the next panel finishes the step.
        {"Whole/notes.txt", "Whole (old)",
         saved + "Your file \"notes.txt\" could not be moved into the folder \"Whole\": No space left on device.\n"
                 "It lies in the folder \"Whole:old\".",
         "Whole:old", {"notes.txt"}, "Whole/notes.txt"},
        // Set aside, though the flush after its rename failed: the box names where it is.
        {"Whole/notes.txt", "",
         saved + "Your file \"notes.txt\" could not be moved into the folder \"Whole\": No space left on device.\n"
                 "It lies in the folder \"Whole (old)\".",
         "Whole (old)", {"notes.txt"}, "Whole (old)/notes.txt", "Whole (old)"},
        // A listing that fails tells nothing of the player's files: the box says they may be there.
        {"", "",
         saved + "The old save folder could not be listed: Input/output error.\nWhat it holds, with any files of "
                 "your own that were in it, lies in the folder \"Whole (old)\".",
         "Whole (old)", {"notes.txt"}, "Whole (old)/notes.txt", "", "listing Whole:old"},
        // The name "Whole (old)" is taken already.
        {"Whole/notes.txt", "",
         saved + "Your file \"notes.txt\" could not be moved into the folder \"Whole\": No space left on device.\n"
                 "It lies in the folder \"Whole (old) (2)\".",
         "Whole (old) (2)", {"notes.txt"}, "Whole (old) (2)/notes.txt", "", "", "Whole (old)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.failing) + " then " + c.thenFailing);
        for (const char* name : {"Whole", "Whole.sav", "Whole (old)", "Whole (old) (2)"})
            std::filesystem::remove_all(folder.path() / name);
        saveAs("Whole");
        folder.write("Whole/notes.txt", "mine");
        if (*c.oldBefore) folder.write(std::string(c.oldBefore) + "/diary.txt", "mine too");
        game.main.balance.caption = "31";
        const auto after = saves_test::allStores(game);
        files.failing = c.failing;
        files.thenFailing = c.thenFailing;
        files.flushFailingAfter = c.flushFailingAfter;
        if (*c.failingLook) files.failingLooks.insert(c.failingLook);
        toggle();
        pick("Whole.sav");
        dialogs.expectMessage(c.box);
        run([&] { m.saveSelected.click(); });
        files.failingLooks.clear();
        EXPECT_EQ(saveFolder(c.where).size(), c.left.size());
        if (*c.oldBefore) {
            EXPECT_EQ(read(std::string(c.oldBefore) + "/diary.txt"), "mine too");
        }
        for (const auto& name : c.left) EXPECT_TRUE(exists(std::string(c.where) + "/" + name)) << name;
        auto g = freshGame();
        loadThroughPanel(*g, "Whole");
        EXPECT_TRUE(saves_test::allStores(*g) == after);

        game.main.balance.caption = "32";
        toggle();
        pick("Whole.sav");
        dialogs.expectMessage("Save successful.");
        run([&] { m.saveSelected.click(); });
        EXPECT_EQ(lines("Whole/save1.qx1").at(6), "32");
        EXPECT_FALSE(exists("Whole:old"));
        EXPECT_EQ(read(c.notesAfter), "mine");
    }
}

// A name a save needs for a while that holds something of the player's (a
// file named as the old folder or the new one, a folder of his named as the
// new one) refuses the save before it changes anything, naming it.
TEST_F(SavePanel, ANameOfThePlayersInASavesWayRefusesTheSaveAndIsLeftAlone) {
    saveAs("Whole");
    struct Case {
        std::vector<std::string> made;
        const char* kept;
    };
    const std::vector<Case> cases = {
        {{"Whole:old"}, "Your saved game \"Whole\" is as it was."},
        {{"Whole:new"}, "Your saved game \"Whole\" is as it was."},
        {{"Whole:new/info.txt", "Whole:new/diary.txt"}, "Your saved game \"Whole\" is as it was."},
        {{"Fresh:old"}, "Nothing has been saved under the name \"Fresh\"."},
        {{"Fresh:new/save1.qx1", "Fresh:new/diary.txt"}, "Nothing has been saved under the name \"Fresh\"."},
        // Two folders of his, neither a saved game.
        {{"Fresh:old/diary.txt", "Fresh/letter.txt"}, "Nothing has been saved under the name \"Fresh\"."},
    };
    for (const Case& c : cases) {
        const std::string name = c.made.front().substr(0, c.made.front().find('/'));
        const std::string save = name.substr(0, name.size() - 4);
        SCOPED_TRACE(c.made.front());
        for (const auto& file : c.made) folder.write(file, "mine");
        const auto before = workingFolder();
        const auto index = read("Whole.sav");
        toggle();  // recovery leaves it alone too
        EXPECT_EQ(workingFolder(), before);
        const std::string box = "The game could not be saved.\n\"" + name + "\" is in the way of a save under the name \"" +
                                save + "\", and is left as it is: move or rename it, then save again.\n" + c.kept;
        if (save == "Whole") {
            pick("Whole.sav");
            dialogs.expectMessage(box);
            run([&] { m.saveSelected.click(); });
        } else {
            dialogs.expectInput(save);
            if (exists(save)) dialogs.expectQuestion(true, "A saved game with this name already exists. Replace it?");
            dialogs.expectMessage(box);
            run([&] { m.newSave.click(); });
            if (m.toggleSavePanel.caption != "Save Game") toggle();
        }
        EXPECT_EQ(workingFolder(), before);
        for (const auto& file : c.made) EXPECT_EQ(read(file), "mine") << file;
        EXPECT_EQ(read("Whole.sav"), index);
        for (const auto& file : c.made) std::filesystem::remove_all(folder.path() / file.substr(0, file.find('/')));
    }
}

// Recovery removes the old game only for a whole new one: an empty folder, or
// one of the player's files only, beside the old game set aside gets the old
// game back, his files with it.
TEST_F(SavePanel, RecoveryPutsTheOldGameBackBesideAFolderThatHoldsNoGame) {
    saveAs("Kept");
    const auto before = saves_test::allStores(game);
    for (const bool withNotes : {false, true}) {
        SCOPED_TRACE(withNotes ? "the player's notes in it" : "an empty folder");
        std::filesystem::rename(folder.path() / "Kept", folder.path() / "Kept:old");
        std::filesystem::create_directory(folder.path() / "Kept");
        if (withNotes) {
            folder.write("Kept/info.txt", "my copy");
            folder.write("Kept:old/info (2).txt", "taken");
        }
        auto g = freshGame();
        loadThroughPanel(*g, "Kept");
        EXPECT_TRUE(saves_test::allStores(*g) == before);
        EXPECT_FALSE(exists("Kept:old"));
        if (withNotes) {
            EXPECT_EQ(read("Kept/info (2).txt"), "taken");
            EXPECT_EQ(read("Kept/info (3).txt"), "my copy");
        }
    }
}

// A failed save puts back the index file as it puts back the folders: when
// its rename takes place but the flush after it fails, the entry describes
// the old game again, or is gone when there was none.
TEST_F(SavePanel, AFailedSavePutsTheIndexFileBack) {
    saveAs("Whole");
    const auto index = read("Whole.sav");
    const auto before = saveFolder("Whole");
    game.main.number = "9";
    struct Case {
        const char* thenFlushFailingAfter;  // in the undo
        const char* failing;
        bool newGameStays;
    };
    const Case cases[] = {
        {"", "", false},
        // An undo that takes place though its flush fails counts as done.
        {"Whole:new", "", false},
        {"Whole.sav", "", false},
        // Nor can the old index file be written back: the new game stays, and the entry lists it.
        {"", "Whole.sav:tmp", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.thenFlushFailingAfter) + c.failing);
        files.flushFailingAfter = "Whole.sav";
        files.thenFlushFailingAfter = c.thenFlushFailingAfter;
        files.failing = c.failing;
        toggle();
        pick("Whole.sav");
        dialogs.expectMessage(std::string("The game could not be saved.\nNo space left on device.\n") +
                              (c.newGameStays ? "The new game may have taken the place of the saved game \"Whole\"."
                                              : "Your saved game \"Whole\" is as it was."));
        run([&] { m.saveSelected.click(); });
        if (c.newGameStays) {
            EXPECT_TRUE(nextStart("Whole") == saves_test::allStores(game));
            EXPECT_NE(read("Whole.sav"), index);
        } else {
            EXPECT_EQ(read("Whole.sav"), index);
            EXPECT_EQ(saveFolder("Whole"), before);
        }
    }
    for (const char* name : {"Whole", "Whole.sav"}) std::filesystem::remove_all(folder.path() / name);

    const auto working = workingFolder();
    files.flushFailingAfter = "Fresh.sav";
    toggle();
    dialogs.expectInput("Fresh");
    dialogs.expectMessage("The game could not be saved.\nNo space left on device.\nNothing has been saved under the name \"Fresh\".");
    run([&] { m.newSave.click(); });
    EXPECT_EQ(workingFolder(), working);
}

// What a save writes reaches the disk before it counts: every file and the
// new folder before the folder takes its place, the working folder after it
// does and before the old game goes, and after the index file's rename.
TEST_F(SavePanel, ASaveFlushesWhatItMakesBeforeItCounts) {
    saveAs("Whole");
    folder.write("Whole/notes.txt", "mine");
    files.log.clear();
    toggle();
    pick("Whole.sav");
    dialogs.expectMessage("Save successful.");
    run([&] { m.saveSelected.click(); });
    const auto& log = files.log;
    const auto at = [&](const std::string& entry) {
        return std::find(log.begin(), log.end(), entry) - log.begin();
    };
    const auto flushedBetween = [&](const std::string& name, std::ptrdiff_t from, std::ptrdiff_t to) {
        for (std::ptrdiff_t i = from; i < to; ++i)
            if (log[i] == "flush " + name) return true;
        return false;
    };
    const auto inPlace = at("change Whole");
    ASSERT_LT(inPlace, std::ssize(log));
    std::vector<std::string> written;
    for (const auto& entry : log)
        if (entry.starts_with("change Whole:new/")) written.push_back(entry.substr(7));
    EXPECT_EQ(written.size(), saves::savedFiles().size() + 1);
    for (const auto& file : written) EXPECT_TRUE(flushedBetween(file, at("change " + file), inPlace)) << file;
    EXPECT_TRUE(flushedBetween("Whole:new", at("change " + written.back()), inPlace));
    const auto oldGoes = at("change Whole:old/" + std::string(saves::savedFiles().front().name));
    const auto indexInPlace = at("change Whole.sav");
    ASSERT_LT(oldGoes, std::ssize(log));
    EXPECT_TRUE(flushedBetween("", inPlace, std::min(indexInPlace, oldGoes)));
    EXPECT_TRUE(flushedBetween("", indexInPlace, oldGoes));
}

// The load panel puts right a save stopped since it listed the saves, and
// when the old game cannot be put back, says where it lies.
TEST_F(SavePanel, TheLoadPanelRecoversTheChosenSave) {
    saveAs("Pick");
    const auto before = saves_test::allStores(game);
    auto g = freshGame();
    auto& t = g->world;
    run([&] { t.openLoadPanel.click(); }, g.get());
    run([&] { t.saveFiles.pick(0); }, g.get());
    // Stopped between setting the old folder aside and putting the new one in place.
    std::filesystem::rename(folder.path() / "Pick", folder.path() / "Pick:old");
    std::filesystem::copy(folder.path() / "Pick:old", folder.path() / "Pick:new");
    folder.write("Pick:new/save1.qx1", "half");
    files.failing = "Pick";
    files.failure = std::make_error_code(std::errc::read_only_file_system);
    dialogs.expectMessage("The saved game \"Pick\" lies in the folder \"Pick:old\", where a save that was stopped set "
                          "it aside, and cannot be put back in its place: Read-only file system.");
    run([&] { t.loadSelected.click(); }, g.get());
    EXPECT_TRUE(t.visible());

    run([&] { t.loadSelected.click(); }, g.get());
    EXPECT_EQ(g->desktop.top(), &g->main);
    EXPECT_TRUE(saves_test::allStores(*g) == before);
    EXPECT_FALSE(exists("Pick:old") || exists("Pick:new"));
}

// A file of the player's in a save folder that is named as an index file
// waiting there ("…sav:new") is his: recovery, saves and Delete leave it.
TEST_F(SavePanel, AStrayIndexLikeFileOfThePlayersIsLeftAlone) {
    saveAs("Kept");
    folder.write("Kept/notes.sav:new", "mine");
    folder.write("Kept/other.sav:new", "Other\r\nsummary\r\ndate\r\ntime\r\n");
    const auto mine = saveFolder("Kept");
    toggle();
    pick("Kept.sav");
    dialogs.expectMessage("Save successful.");
    run([&] { m.saveSelected.click(); });
    EXPECT_FALSE(exists("notes.sav") || exists("other.sav"));
    toggle();
    pick("Kept.sav");
    dialogs.expectQuestion(true);
    dialogs.expectMessage("All data in this save slot has now been erased.");
    dialogs.expectMessage("The folder \"Kept\" holds other files and has been kept.");
    run([&] { m.deleteSave.click(); });
    EXPECT_EQ(read("Kept/notes.sav:new"), mine.at("notes.sav:new"));
    EXPECT_EQ(read("Kept/other.sav:new"), mine.at("other.sav:new"));
    EXPECT_EQ(saveFolder("Kept").size(), 2u);
}

// An entry whose save folder is no longer a save's (a file or a pipe of the
// player's, a folder that cannot be listed, a name that cannot be looked at)
// says in its preview that it cannot be loaded, and why; "Save" over it is
// refused, and "Delete" takes its entry, leaving what is the player's and
// saying so. "New Save" under its name refuses before asking to replace.
TEST_F(SavePanel, AnEntryWhoseFolderIsNoSavesSaysSoAndDeletes) {
    const std::string asFile =
        "\"Alpha\" cannot be the name of a saved game: the saved game \"Alpha.sav\" names it as its folder, and it "
        "is a file of your own.";
    const std::string asPipe =
        "\"Alpha\" cannot be the name of a saved game: the saved game \"Alpha.sav\" names it as its folder, and it "
        "is a device or a pipe of your own.";
    const auto cannotLoad = [&](const std::string& why) {
        return saves::summary(game) + "\r\nSaved on 2026-12-12 at 10:30:00.\r\nThis saved game cannot be loaded.\r\n" +
               why;
    };
    const std::string unseen = "The entry \"Alpha.sav\" is deleted, but its folder \"Alpha\" cannot be looked at: "
                               "Input/output error.\nWhatever is left of the saved game lies there.";
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string failingLook;
        std::string preview;
        std::string saveBox;     // what "Save" over the entry says
        std::string deleteBox;   // what "Delete" says
        std::string newSaveBox;  // what "New Save" under "Alpha" says, where it refuses
    };
    const std::vector<Case> cases = {
        {"a file of the player's",
         [&] {
             std::filesystem::remove_all(folder.path() / "Alpha");
             folder.write("Alpha", "mine");
         },
         "", cannotLoad("\"Alpha\" is a file of your own."), asFile,
         "The entry \"Alpha.sav\" is deleted. \"Alpha\", which it named as its folder, is a file of your own, and is "
         "left as it is.",
         "\"Alpha\" cannot be the name of a saved game: it is the name of a file of your own."},
        {"a pipe of the player's",
         [&] {
             std::filesystem::remove_all(folder.path() / "Alpha");
             ASSERT_EQ(::mkfifo((folder.path() / "Alpha").c_str(), 0600), 0);
         },
         "", cannotLoad("\"Alpha\" is a device or a pipe of your own."), asPipe,
         "The entry \"Alpha.sav\" is deleted. \"Alpha\", which it named as its folder, is a device or a pipe of your "
         "own, and is left as it is.",
         "\"Alpha\" cannot be the name of a saved game: it is the name of a device or a pipe of your own."},
        // No stopped save is seen, so only the look failed. Its saved files go
        // by name; the player's file keeps the folder.
        {"a folder that cannot be listed", [] {}, "listing Alpha",
         "This saved game cannot be loaded now: \"Alpha\" cannot be listed: Input/output error.",
         "The game could not be saved.\nInput/output error.\nNothing under the name \"Alpha\" has been changed.",
         unseen, ""},
        // Nothing is touched under a name nobody could see.
        {"a name that cannot be looked at", [] {}, "status Alpha",
         cannotLoad("\"Alpha\" cannot be looked at: Input/output error."),
         "\"Alpha\" cannot be the name of a saved game: it cannot be looked at: Input/output error.", unseen,
         "\"Alpha\" cannot be the name of a saved game: it cannot be looked at: Input/output error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"Alpha", "Alpha.sav"}) std::filesystem::remove_all(folder.path() / name);
        saveAs("Alpha");
        folder.write("Alpha/notes.txt", "mine");
        c.spoil();
        if (!c.failingLook.empty()) files.failingLooks = {c.failingLook};

        expectUnloadableEntry("Alpha.sav", c.preview);

        const auto before = workingFolder();
        toggle();
        pick("Alpha.sav");
        dialogs.expectMessage(c.saveBox);
        run([&] { m.saveSelected.click(); });
        EXPECT_EQ(workingFolder(), before);

        if (!c.newSaveBox.empty()) {
            toggle();
            dialogs.expectInput("Alpha");
            dialogs.expectMessage(c.newSaveBox);
            run([&] { m.newSave.click(); });
            EXPECT_EQ(workingFolder(), before);
            toggle();
        }

        // The entry that cannot go keeps everything as it was.
        toggle();
        pick("Alpha.sav");
        ASSERT_TRUE(m.deleteSave.enabled);
        deleteWhoseEntryCannotGo("Alpha.sav");
        EXPECT_EQ(workingFolder(), before);

        toggle();
        pick("Alpha.sav");
        dialogs.expectQuestion(true);
        dialogs.expectMessage(c.deleteBox);
        run([&] { m.deleteSave.click(); });
        EXPECT_EQ(dialogs.remaining(), 0u);
        files.failingLooks.clear();
        EXPECT_FALSE(exists("Alpha.sav"));
        const auto left = std::filesystem::status(folder.path() / "Alpha").type();
        if (left != std::filesystem::file_type::fifo) {
            EXPECT_EQ(read(left == std::filesystem::file_type::directory ? "Alpha/notes.txt" : "Alpha"), "mine");
        }
        if (c.failingLook == "status Alpha") {
            EXPECT_EQ(saveFolder("Alpha").size(), saves::savedFiles().size() + 1) << "nothing under it touched";
        }
        toggle();
        EXPECT_TRUE(m.saveFiles.items.empty());
        toggle();
    }
}

// A name that cannot be looked at (a link to itself, a status the disk fails
// to give) gets a box with the system's reason, and nothing is changed.
TEST_F(SavePanel, ANameThatCannotBeLookedAtIsToldWhy) {
    saveAs("Whole");
    std::filesystem::create_symlink("Loop", folder.path() / "Loop");
    toggle();  // recovery passes it by
    const auto before = workingFolder();
    for (const char* name : {"Loop", "loop"}) {
        dialogs.expectInput(name);
        dialogs.expectMessage("\"" + std::string(name) +
                              "\" cannot be the name of a saved game: it cannot be looked at: Too many levels of "
                              "symbolic links.");
        run([&] { m.newSave.click(); });
        EXPECT_EQ(workingFolder(), before);
    }
    folder.write("odd.sav", "Loop\r\nsummary\r\ndate\r\ntime\r\n");
    auto g = freshGame();
    run([&] { g->world.openLoadPanel.click(); }, g.get());
    const auto& items = g->world.saveFiles.items;
    run([&] { g->world.saveFiles.pick(static_cast<int>(std::find(items.begin(), items.end(), "odd.sav") - items.begin())); },
        g.get());
    EXPECT_EQ(g->world.savePreview.caption,
              "summary\r\nSaved on date at time.\r\nThis saved game cannot be loaded.\r\n\"Loop\" cannot be looked at: "
              "Too many levels of symbolic links.");
    EXPECT_FALSE(g->world.loadSelected.enabled);
    std::filesystem::remove(folder.path() / "odd.sav");

    struct Case {
        const char* look;
        std::string box;
    };
    const std::vector<Case> cases = {
        {"status Whole", "\"Whole\" cannot be the name of a saved game: it cannot be looked at: Input/output error."},
        {"status Whole:old",
         "The game could not be saved.\nInput/output error.\nNothing under the name \"Whole\" has been changed."},
        {"status Whole.sav",
         "The game could not be saved.\nInput/output error.\nNothing under the name \"Whole\" has been changed."},
    };
    const auto index = read("Whole.sav");
    const auto saved = saveFolder("Whole");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        if (m.toggleSavePanel.caption == "Save Game") toggle();
        pick("Whole.sav");
        files.failingLooks = {c.look};
        dialogs.expectMessage(c.box);
        run([&] { m.saveSelected.click(); });
        files.failingLooks.clear();
        EXPECT_EQ(read("Whole.sav"), index);
        EXPECT_EQ(saveFolder("Whole"), saved);
    }
}

// A save that finds the old game set aside by a stopped one, and cannot put
// it back, says so as the load panel does, and changes nothing.
TEST_F(SavePanel, ASaveWhoseRecoveryFailsSaysWhatTheLoadPanelSays) {
    saveAs("Whole");
    const auto before = saves_test::allStores(game);
    const std::string told =
        "The saved game \"Whole\" lies in the folder \"Whole:old\", where a save that was stopped set it aside, and "
        "cannot be put back in its place: No space left on device.";
    // Stopped once the entry is chosen, as choosing it puts right what it can.
    toggle();
    pick("Whole.sav");
    std::filesystem::rename(folder.path() / "Whole", folder.path() / "Whole:old");
    files.failing = "Whole";
    dialogs.expectMessage("The game could not be saved.\n" + told);
    run([&] { m.saveSelected.click(); });
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(exists("Whole:old"));

    // The load panel puts it back as it opens; stopped again once the entry is
    // chosen, "Load" says the same.
    auto g = freshGame();
    auto& t = g->world;
    run([&] { t.openLoadPanel.click(); }, g.get());
    ASSERT_EQ(t.saveFiles.items, std::vector<std::string>{"Whole.sav"});
    run([&] { t.saveFiles.pick(0); }, g.get());
    std::filesystem::rename(folder.path() / "Whole", folder.path() / "Whole:old");
    files.failing = "Whole";
    dialogs.expectMessage(told);
    run([&] { t.loadSelected.click(); }, g.get());
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_TRUE(nextStart("Whole") == before);

    // An old folder beside the game in place that recovery can neither clear
    // nor set aside: the box names where it lies, and the game as it was.
    std::filesystem::copy(folder.path() / "Whole", folder.path() / "Whole:old");
    folder.write("Whole:old/notes.txt", "mine");
    files.failing = "Whole/notes.txt";
    files.thenFailing = "Whole (old)";
    game.main.whichsave = "Whole";
    dialogs.expectMessage("The game could not be saved.\nNo space left on device.\nYour file \"notes.txt\" could not "
                          "be moved into the folder \"Whole\": No space left on device.\nIt lies in the folder "
                          "\"Whole:old\".\nYour saved game \"Whole\" is as it was.");
    EXPECT_FALSE(saves::savegame(game, "Whole.sav"));
    EXPECT_EQ(read("Whole:old/notes.txt"), "mine");
}

// A save no panel lists says whether it saved anything.
TEST_F(SavePanel, AnUnlistedSaveTellsWhetherItSaved) {
    EXPECT_TRUE(saves::saveUnlisted(game, "Unlisted"));
    folder.write("Unlisted:new", "mine");
    EXPECT_FALSE(saves::saveUnlisted(game, "Unlisted"));
    EXPECT_EQ(read("Unlisted:new"), "mine");
    files.failing = "Unlisted:new";
    std::filesystem::remove(folder.path() / "Unlisted:new");
    EXPECT_FALSE(saves::saveUnlisted(game, "Unlisted"));
}

// Each character a name may not hold is named, in quotes.
TEST_F(SavePanel, ARefusedCharacterIsQuoted) {
    toggle();
    for (const char c : std::string_view("/\\<>:\"?*|")) {
        const std::string name = std::string("a") + c + "b";
        dialogs.expectInput(name);
        dialogs.expectMessage("\"" + name + "\" cannot be the name of a saved game: it holds the character \"" + c +
                              "\".");
        run([&] { m.newSave.click(); });
    }
}

// A name that stands for no folder is refused for what it is, typed or read
// from an index file, and nothing is changed.
TEST_F(SavePanel, ANameThatIsNoFolderIsRefusedForWhatItIs) {
    ASSERT_EQ(::mkfifo((folder.path() / "Pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder.path() / "Zero");
    std::filesystem::create_symlink("nowhere", folder.path() / "Dang");
    folder.write("Plain", "mine");
    folder.write("Notes.TXT", "mine");
    const std::string device = "it is the name of a device or a pipe of your own";
    // A file of the kinds the game ships (data, settings, pictures) is taken for the game's.
    const std::pair<const char*, std::string> cases[] = {{"Pipe", device},
                                                         {"Zero", device},
                                                         {"Plain", "it is the name of a file of your own"},
                                                         {"notes.txt", "it is the name of one of the game's own files"},
                                                         {"Dang", "it is a link that points nowhere"}};
    toggle();
    const auto before = workingFolder();
    for (const auto& [name, why] : cases) {
        SCOPED_TRACE(name);
        dialogs.expectInput(name);
        dialogs.expectMessage("\"" + std::string(name) + "\" cannot be the name of a saved game: " + why + ".");
        run([&] { m.newSave.click(); });
        EXPECT_EQ(workingFolder(), before);
        if (m.toggleSavePanel.caption == "Save Game") toggle();
    }
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// Recovery moves a player's file only where nothing stands under the name it
// gives it, whatever a look at that name returned: a status that fails there
// never lets the move take the place of the file standing there.
TEST_F(SavePanel, AFailedLookNeverLetsAMoveReplaceAPlayersFile) {
    saveAs("Old");
    std::filesystem::rename(folder.path() / "Old", folder.path() / "Old:old");  // stopped between steps 2 and 3
    folder.write("Old:old/notes.txt", "one");
    folder.write("Old/notes.txt", "two");
    files.failingLooks = {"status Old:old/notes.txt", "status Old/notes.txt"};
    toggle();
    files.failingLooks.clear();
    EXPECT_FALSE(exists("Old:old"));
    std::set<std::string> notes;
    for (const auto& [name, text] : saveFolder("Old"))
        if (name.starts_with("notes")) notes.insert(text);
    EXPECT_EQ(notes, (std::set<std::string>{"one", "two"}));
    EXPECT_TRUE(nextStart("Old"));
}

// A panel whose recovery cannot clear the old folder of a stopped save sets
// it aside and names it, once. A save that meets such a folder tells the
// first failure of its recovery, before a later one.
TEST_F(SavePanel, RecoveryThatSetsAnOldFolderAsideSaysWhereOnce) {
    saveAs("Whole");
    const auto stoppedInStep5 = [&] {
        std::filesystem::copy(folder.path() / "Whole", folder.path() / "Whole:old");
        folder.write("Whole:old/notes.txt", "mine");
    };
    stoppedInStep5();
    files.failing = "Whole/notes.txt";
    dialogs.expectMessage("Your file \"notes.txt\" could not be moved into the folder \"Whole\": No space left on "
                          "device.\nIt lies in the folder \"Whole (old)\".");
    toggle();
    toggle();
    toggle();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(read("Whole (old)/notes.txt"), "mine");
    EXPECT_FALSE(exists("Whole:old"));

    // Stopped since the entry was chosen: the old folder cannot be listed
    // (row 5), then the unfinished one cannot be removed (row 7).
    pick("Whole.sav");
    stoppedInStep5();
    std::filesystem::copy(folder.path() / "Whole", folder.path() / "Whole:new");
    files.failingLooks = {"listing Whole:old"};
    files.failing = "Whole:new/info.txt";
    dialogs.expectMessage("The game could not be saved.\nInput/output error.\nThe old save folder could not be "
                          "listed: Input/output error.\nWhat it holds, with any files of your own that were in it, "
                          "lies in the folder \"Whole (old) (2)\".\nYour saved game \"Whole\" is as it was.");
    run([&] { m.saveSelected.click(); });
    files.failingLooks.clear();
    EXPECT_EQ(read("Whole (old) (2)/notes.txt"), "mine");
    EXPECT_TRUE(nextStart("Whole"));
}

// A working folder that cannot be listed is told as each panel opens, never
// shown as a folder without saves.
TEST_F(SavePanel, AWorkingFolderThatCannotBeListedIsTold) {
    saveAs("Listed");
    const std::string told =
        "The saved games cannot all be listed: the working folder cannot be read: Input/output error.";
    files.failingLooks = {"listing "};
    dialogs.expectMessage(told);
    toggle();
    EXPECT_TRUE(m.saveFiles.items.empty());
    toggle();
    auto g = freshGame();
    dialogs.expectMessage(told);
    run([&] { g->world.openLoadPanel.click(); }, g.get());
    EXPECT_EQ(dialogs.remaining(), 0u);
    files.failingLooks.clear();
    toggle();
    EXPECT_EQ(m.saveFiles.items, std::vector<std::string>{"Listed.sav"});
}

// Whichever one look fails as a panel opens, the panel lists every save, or
// says that it cannot: never a list short of one, untold.
TEST_F(SavePanel, APanelListsEverySaveOrSaysItCannot) {
    saveAs("Listed");
    const std::string told =
        "The saved games cannot all be listed: the working folder cannot be read: Input/output error.";
    for (int k = 0;; ++k) {
        SCOPED_TRACE("look " + std::to_string(k) + " failed");
        dialogs.clear();
        dialogs.expectMessage(told);
        files.looks = 0;
        files.failLookAt = k;
        toggle();
        files.failLookAt = -1;
        const bool failed = files.looks > k;
        dialogs.dropScript();
        if (dialogs.shown().empty()) {
            EXPECT_EQ(m.saveFiles.items, std::vector<std::string>{"Listed.sav"});
        }
        toggle();
        if (!failed) break;
    }
    // An entry that cannot be looked at at all is listed, and says why when chosen.
    files.failingLooks = {"status Listed.sav"};
    toggle();
    pick("Listed.sav");
    EXPECT_EQ(m.savePreview.caption, "The file \"Listed.sav\" cannot be read: Input/output error.");
    EXPECT_FALSE(m.saveSelected.enabled);
    files.failingLooks.clear();
}

// What a panel's recovery sets aside is told where it lies, though the disk
// fails every look once it has moved it: the rename said where. Where the
// rename failed, the box says where it was to go, and that it cannot look.
TEST_F(SavePanel, WhatIsSetAsideIsToldWhereTheRenamePutIt) {
    saveAs("Whole");
    for (const std::string renameFailing : {"", "Whole (old)"}) {
        const std::string where = renameFailing.empty() ? "Whole (old)" : "Whole:old";
        const std::string told = renameFailing.empty() ? "It lies in the folder \"Whole (old)\"."
                                                       : "It was to be set aside in the folder \"Whole (old)\", and "
                                                         "where it lies cannot be looked at now: Input/output error.";
        SCOPED_TRACE(where);
        std::filesystem::copy(folder.path() / "Whole", folder.path() / "Whole:old");
        folder.write("Whole:old/notes.txt", "mine");
        files.failing = "Whole/notes.txt";
        files.thenFailing = renameFailing;
        files.log.clear();
        files.looksFailAfter = "Whole (old)";
        dialogs.expectMessage("Your file \"notes.txt\" could not be moved into the folder \"Whole\": No space left on "
                              "device.\n" + told);
        dialogs.expectMessage();  // and the folder that could not be listed after
        toggle();
        files.looksFailAfter.clear();
        EXPECT_EQ(read(where + "/notes.txt"), "mine");
        std::filesystem::remove_all(folder.path() / where);
        toggle();
    }
    // The rename took place, its flush failing, and a look at the old name
    // then fails: a look at the new one shows where it lies.
    std::filesystem::copy(folder.path() / "Whole", folder.path() / "Whole:old");
    folder.write("Whole:old/notes.txt", "mine");
    files.failing = "Whole/notes.txt";
    files.thenFailingLooks = {"status Whole:old"};
    files.flushFailingAfter = "Whole (old)";
    dialogs.expectMessage("Your file \"notes.txt\" could not be moved into the folder \"Whole\": No space left on "
                          "device.\nIt lies in the folder \"Whole (old)\".");
    toggle();
    files.failingLooks.clear();
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(read("Whole (old)/notes.txt"), "mine");
}

// An index file's name taken by a folder, a pipe or a link of the player's
// is listed in both panels, and its entry says what it is; "New Save" under
// its name refuses before asking to replace the game, and changes nothing.
TEST_F(SavePanel, AnIndexFilesNameTakenByAnotherKindIsListedAndRefused) {
    const std::filesystem::path entry = folder.path() / "Sun2.sav";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string preview;
        std::string newSaveBox;  // empty where "New Save" may save over it
    };
    const std::vector<Case> cases = {
        {"a folder", [&] { std::filesystem::create_directory(entry); },
         "\"Sun2.sav\" is a folder of your own, not a saved game: it cannot be loaded.",
         "\"Sun2\" cannot be the name of a saved game: \"Sun2.sav\", the name of its entry, is taken by a folder of "
         "your own."},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0); },
         "\"Sun2.sav\" is a device or a pipe of your own, not a saved game: it cannot be loaded.",
         "\"Sun2\" cannot be the name of a saved game: \"Sun2.sav\", the name of its entry, is taken by a device or "
         "a pipe of your own."},
        {"a link that points nowhere", [&] { std::filesystem::create_symlink("nowhere", entry); },
         "\"Sun2.sav\" is a link that points nowhere: it cannot be loaded.", ""},
    };
    saveAs("Sun2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(entry);
        c.make();
        const auto before = workingFolder();
        expectUnloadableEntry("Sun2.sav", c.preview);

        toggle();
        pick("Sun2.sav");
        EXPECT_EQ(m.savePreview.caption, c.preview);
        EXPECT_FALSE(m.saveSelected.enabled || m.deleteSave.enabled);
        if (!c.newSaveBox.empty()) {
            dialogs.expectInput("Sun2");
            dialogs.expectMessage(c.newSaveBox);
            run([&] { m.newSave.click(); });
            EXPECT_EQ(dialogs.remaining(), 0u);
        }
        toggle();
        EXPECT_EQ(workingFolder(), before);
    }
}

// A stopped save whose staged index file cannot be read as an entry is
// chosen: the entry says so, and Load is refused, rather than previewing the
// old game and loading the new one.
TEST_F(SavePanel, AnEntryWhoseStoppedSaveCannotBePutRightSaysSo) {
    // Stopped between steps 3 and 4: the new game in place, its index file
    // staged in it, the old game set aside, the old index file listing it.
    game.main.number = "22";
    saveAs("Old");
    std::filesystem::rename(folder.path() / "Old", folder.path() / "Old:old");
    game.main.number = "27";
    ASSERT_TRUE(saves::saveUnlisted(game, "Fresh"));
    std::filesystem::rename(folder.path() / "Fresh", folder.path() / "Old");
    folder.write("Old/Old.sav:new", saves::indexText(game, "Old"));

    auto g = freshGame();
    auto& t = g->world;
    files.failingLooks = {"read Old/Old.sav:new"};
    run([&] { t.openLoadPanel.click(); }, g.get());
    run([&] { t.saveFiles.pick(0); }, g.get());
    EXPECT_EQ(t.savePreview.caption,
              "A stopped save cannot be put right: \"Old/Old.sav:new\" cannot be read: Input/output error.");
    EXPECT_FALSE(t.loadSelected.enabled);
    files.failingLooks.clear();
    run([&] { t.saveFiles.pick(0); }, g.get());
    EXPECT_NE(t.savePreview.caption.find(" 27 "), std::string::npos) << t.savePreview.caption;

    // Stopped again since the entry was chosen: Load tells it whole.
    std::filesystem::copy(folder.path() / "Old", folder.path() / "Old:old", std::filesystem::copy_options::recursive);
    folder.write("Old/Old.sav:new", saves::indexText(game, "Old"));
    files.failingLooks = {"read Old/Old.sav:new"};
    dialogs.expectMessage("A save under the name \"Old\" was stopped, and what it left cannot be put right: "
                          "\"Old/Old.sav:new\" cannot be read: Input/output error.\nUntil it is, the saved game "
                          "cannot be loaded.");
    run([&] { t.loadSelected.click(); }, g.get());
    EXPECT_TRUE(t.visible());
    files.failingLooks.clear();
    run([&] { t.loadSelected.click(); }, g.get());
    EXPECT_EQ(g->main.number, "27");
    EXPECT_FALSE(exists("Old:old") || exists("Old/Old.sav:new"));
}

// A stop found as an entry is chosen, whose old folder cannot be cleared:
// what is left is set aside and told, and the game under the name, whole,
// previews and loads.
TEST_F(SavePanel, AnEntryWhoseOldFolderCannotBeClearedLoadsItsGame) {
    saveAs("Whole");
    const auto saved = saves_test::allStores(game);
    auto g = freshGame();
    auto& t = g->world;
    run([&] { t.openLoadPanel.click(); }, g.get());
    std::filesystem::copy(folder.path() / "Whole", folder.path() / "Whole:old");
    folder.write("Whole:old/notes.txt", "mine");
    files.failing = "Whole/notes.txt";
    dialogs.expectMessage("Your file \"notes.txt\" could not be moved into the folder \"Whole\": No space left on "
                          "device.\nIt lies in the folder \"Whole (old)\".");
    run([&] { t.saveFiles.pick(0); }, g.get());
    EXPECT_EQ(dialogs.remaining(), 0u);
    ASSERT_TRUE(t.loadSelected.enabled) << t.savePreview.caption;
    run([&] { t.loadSelected.click(); }, g.get());
    EXPECT_EQ(g->desktop.top(), &g->main);
    EXPECT_TRUE(saves_test::allStores(*g) == saved);
    EXPECT_EQ(read("Whole (old)/notes.txt"), "mine");
}

// Stopped between steps 3 and 4, its index file cannot be moved out as the
// entry is chosen: the entry says why and Load loads nothing, rather than
// the new game under the old one's preview; a later choice puts it right.
TEST_F(SavePanel, AnEntryWhoseIndexFileCannotBeMovedOutSaysSo) {
    game.main.number = "22";
    saveAs("Old");
    auto g = freshGame();
    auto& t = g->world;
    run([&] { t.openLoadPanel.click(); }, g.get());
    std::filesystem::rename(folder.path() / "Old", folder.path() / "Old:old");
    game.main.number = "27";
    ASSERT_TRUE(saves::saveUnlisted(game, "Fresh"));
    std::filesystem::rename(folder.path() / "Fresh", folder.path() / "Old");
    folder.write("Old/Old.sav:new", saves::indexText(game, "Old"));

    files.failing = "Old.sav";
    run([&] { t.saveFiles.pick(0); }, g.get());
    EXPECT_EQ(t.savePreview.caption, "A stopped save cannot be put right: the index file in \"Old\" cannot be moved "
                                     "out: No space left on device.");
    EXPECT_FALSE(t.loadSelected.enabled);
    run([&] { t.saveFiles.pick(0); }, g.get());
    EXPECT_NE(t.savePreview.caption.find(" 27 "), std::string::npos) << t.savePreview.caption;
    run([&] { t.loadSelected.click(); }, g.get());
    EXPECT_EQ(g->main.number, "27");
}

// A save over a folder that cannot be listed says nothing of what it holds
// but that it is unchanged.
TEST_F(SavePanel, ASaveOverAFolderThatCannotBeListedLeavesItUnchanged) {
    saveAs("Whole");
    const auto before = saveFolder("Whole");
    toggle();
    pick("Whole.sav");
    files.failingLooks = {"listing Whole"};
    dialogs.expectMessage("The game could not be saved.\nInput/output error.\nNothing under the name \"Whole\" has "
                          "been changed.");
    run([&] { m.saveSelected.click(); });
    files.failingLooks.clear();
    EXPECT_EQ(saveFolder("Whole"), before);
}

// A folder or a pipe under the name a save stages its index file at is no
// index file: the player's, passed by, and no failure.
TEST_F(SavePanel, AFolderUnderAStagedIndexFilesNameIsThePlayers) {
    saveAs("Kept");
    const std::filesystem::path staged = folder.path() / "Kept" / "Kept.sav:new";
    const std::pair<std::filesystem::file_type, std::function<void()>> cases[] = {
        {std::filesystem::file_type::directory, [&] { std::filesystem::create_directory(staged); }},
        {std::filesystem::file_type::fifo, [&] { ASSERT_EQ(::mkfifo(staged.c_str(), 0600), 0); }},
    };
    for (const auto& [type, make] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        make();
        toggle();
        pick("Kept.sav");
        EXPECT_TRUE(m.saveSelected.enabled);
        dialogs.expectMessage("Save successful.");
        run([&] { m.saveSelected.click(); });
        EXPECT_EQ(std::filesystem::symlink_status(staged).type(), type);
        EXPECT_TRUE(nextStart("Kept"));
        std::filesystem::remove(staged);
    }
}

// An unfinished folder of a stopped save that cannot be cleared is in the way
// of a save under its name, which says so, but not of the game it would have
// replaced: the entry previews it and Load loads it.
TEST_F(SavePanel, AnUnfinishedFolderThatCannotBeClearedBlocksNoLoad) {
    saveAs("Old");
    std::filesystem::copy(folder.path() / "Old", folder.path() / "Old:new");
    files.failingLooks = {"listing Old:new"};
    auto g = freshGame();
    auto& t = g->world;
    run([&] { t.openLoadPanel.click(); }, g.get());
    run([&] { t.saveFiles.pick(0); }, g.get());
    EXPECT_TRUE(t.loadSelected.enabled) << t.savePreview.caption;
    run([&] { t.loadSelected.click(); }, g.get());
    EXPECT_EQ(g->desktop.top(), &g->main);
    files.failingLooks.clear();
}
