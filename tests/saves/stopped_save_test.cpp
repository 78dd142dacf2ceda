// A save stopped before each change it makes to the disk, as a kill or a power
// cut would stop it: the next start finds under its name the old game or the
// new one, whole, keeps the player's own files in the save folder, and leaves
// nothing of the stopped save lying about.
#include "saves/save_game.h"
#include "saves_fixture.h"

using saves_test::SavesGame;
namespace fs = std::filesystem;

namespace {

using Stores = std::map<std::string, saves::Columns>;

struct StoppedSave : ::testing::Test, SavesGame {
    // "New Save" under `name`, the program stopped before its change `k`
    // (counted from 0); false when the save ran to its end instead.
    bool stoppedAt(int k, const std::string& name, bool replacing) {
        auto& m = game.main;
        if (m.toggleSavePanel.caption == "Save Game") run([&] { m.toggleSavePanel.click(); });
        dialogs.expectInput(name);
        if (replacing) dialogs.expectQuestion(true, "A saved game with this name already exists. Replace it?");
        dialogs.expectMessage(saves::kSaved);
        files.changes = 0;
        files.stopAt = k;
        bool stopped = false;
        try {
            run([&] { m.newSave.click(); });
        } catch (const saves_test::Stopped&) {
            stopped = true;
            dialogs.inform(saves::kSaved);  // the box the stop kept from showing, off the script
            game.main.toggleSavePanel.caption = "Save Game";  // the program is gone; a new one starts closed
        }
        files.stopAt = -1;
        return stopped;
    }

    // Nothing of a stopped save beside the saves: no folder set aside, no
    // unfinished one, no temporary index file.
    void expectNoLeftovers() {
        for (auto& e : fs::directory_iterator(folder.path())) {
            const std::string n = e.path().filename().string();
            EXPECT_FALSE(n.ends_with(":new") || n.ends_with(":old") || n.ends_with(":tmp")) << n;
        }
    }

    void clear(const std::string& name) {
        for (const std::string& n : {name, name + ":new", name + ":old", name + ".sav"})
            fs::remove_all(folder.path() / n);
    }

    // What a stop left of the save `name`, kept aside and put back before
    // each fault tried on it.
    testing_support::TempFolder aside;
    void keepStopped(const std::string& name) { copySave(name, folder.path(), aside.path()); }
    void putBackStopped(const std::string& name) { copySave(name, aside.path(), folder.path()); }
    static void copySave(const std::string& name, const fs::path& from, const fs::path& to) {
        for (const std::string& n : {name, name + ":new", name + ":old", name + ".sav"}) {
            fs::remove_all(to / n);
            if (fs::exists(from / n)) fs::copy(from / n, to / n, fs::copy_options::recursive);
        }
    }
};

TEST_F(StoppedSave, ReplacingASaveLeavesTheOldGameOrTheNewOneAndThePlayersFiles) {
    int k = 0;
    for (;; ++k) {
        SCOPED_TRACE("stopped before change " + std::to_string(k));
        clear("Kept");
        game.main.balance.caption = "100";
        saveAs("Kept");
        folder.write("Kept/notes.txt", "mine");
        const Stores before = saves_test::allStores(game);
        game.main.balance.caption = "200";
        const Stores after = saves_test::allStores(game);

        const bool stopped = stoppedAt(k, "Kept", true);
        const auto loaded = nextStart("Kept");
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(*loaded == after || (stopped && *loaded == before));
        EXPECT_EQ(read("Kept/notes.txt"), "mine");
        EXPECT_EQ(saveFolder("Kept").size(), saves::savedFiles().size() + 1);
        expectNoLeftovers();
        if (!stopped || k > 200) break;
    }
    EXPECT_GT(k, 40);  // every file written, both renames, the index file, the old folder's clearing
}

TEST_F(StoppedSave, ANewSaveLeavesTheNewGameOrNothingUnderItsName) {
    int k = 0;
    for (;; ++k) {
        SCOPED_TRACE("stopped before change " + std::to_string(k));
        clear("Fresh");
        game.main.balance.caption = std::to_string(300 + k);
        const Stores after = saves_test::allStores(game);

        const bool stopped = stoppedAt(k, "Fresh", false);
        const auto loaded = nextStart("Fresh");
        ASSERT_TRUE(loaded || stopped);
        if (loaded) {
            EXPECT_TRUE(*loaded == after);
            EXPECT_EQ(saveFolder("Fresh").size(), saves::savedFiles().size());  // the index file moved out
        } else
            EXPECT_FALSE(exists("Fresh")) << "a game in a folder the game does not list";
        expectNoLeftovers();
        if (!stopped || k > 200) break;
    }
    EXPECT_GT(k, 20);
}

// "Delete" keeps a save folder that holds the player's files. A save under
// that name stopped anywhere leaves them in it, and blocks no later save.
TEST_F(StoppedSave, ASaveOverAFolderOfThePlayersFilesOnlyKeepsThemAndBlocksNoLaterSave) {
    int k = 0;
    for (;; ++k) {
        SCOPED_TRACE("stopped before change " + std::to_string(k));
        clear("Mine");
        folder.write("Mine/notes.txt", "mine");
        game.main.balance.caption = std::to_string(500 + k);
        const Stores after = saves_test::allStores(game);

        const bool stopped = stoppedAt(k, "Mine", true);
        const auto loaded = nextStart("Mine");
        ASSERT_TRUE(loaded || stopped);
        EXPECT_TRUE(!loaded || *loaded == after);
        EXPECT_EQ(read("Mine/notes.txt"), "mine");
        expectNoLeftovers();
        if (!stopped || k > 200) break;

        stoppedAt(-1, "Mine", true);
        EXPECT_TRUE(nextStart("Mine") == after);
        EXPECT_EQ(read("Mine/notes.txt"), "mine");
    }
    EXPECT_GT(k, 20);
}

// Recovery of each state a stop leaves does nothing on what it could not see.
// With any one of its looks failing, the next start finds what it finds
// after a recovery that saw everything, the player's file with it; with every
// listing failing, the failures after the first giving another error,
// recovery tells the first.
TEST_F(StoppedSave, RecoveryWithALookFailingLosesNothingAndTellsTheFirstFailure) {
    const std::string stops[] = {
        "Kept:new/Kept.sav:new",  // in step 1 (row 7)
        "Kept",                   // before step 3 (rows 3 and 7)
        "Kept.sav",               // before step 4 (rows 4 and 5)
        "Kept/notes.txt",         // in step 5, the old folder whole (row 5)
        "Kept:old/" + std::string(saves::savedFiles()[1].name),  // in step 5, the old folder part cleared
    };
    const auto replacing = [&](int stopAt) {
        clear("Kept");
        game.main.balance.caption = "100";
        saveAs("Kept");
        folder.write("Kept/notes.txt", "mine");
        game.main.balance.caption = "200";
        files.log.clear();
        return stoppedAt(stopAt, "Kept", true);
    };
    // What the stop left: every name beginning "Kept", kept aside and put back.
    testing_support::TempFolder stopped;
    const auto kept = [](const fs::path& in) {
        std::vector<fs::path> names;
        for (auto& e : fs::directory_iterator(in))
            if (e.path().filename().string().starts_with("Kept")) names.push_back(e.path().filename());
        return names;
    };
    const auto keep = [&](const fs::path& from, const fs::path& to) {
        for (const fs::path& name : kept(to)) fs::remove_all(to / name);
        for (const fs::path& name : kept(from)) fs::copy(from / name, to / name, fs::copy_options::recursive);
    };
    for (const std::string& before : stops) {
        SCOPED_TRACE("stopped before the change of " + before);
        replacing(-1);
        const auto change = std::find(files.log.begin(), files.log.end(), "change " + before);
        ASSERT_NE(change, files.log.end());
        ASSERT_TRUE(replacing(static_cast<int>(std::count_if(files.log.begin(), change, [](const std::string& e) {
            return e.starts_with("change ");
        }))));
        keep(folder.path(), stopped.path());
        const auto found = nextStart("Kept");
        ASSERT_TRUE(found);
        for (int k = 0;; ++k) {
            SCOPED_TRACE("look " + std::to_string(k) + " failing");
            keep(stopped.path(), folder.path());
            files.looks = 0;
            files.failLookAt = k;
            saves::recoverSave(files, "Kept");
            files.failLookAt = -1;
            const bool failed = files.looks > k;
            EXPECT_TRUE(nextStart("Kept") == found);
            // Where the old folder could not be cleared, it is set aside with the notes in it, and told.
            EXPECT_EQ(exists("Kept/notes.txt") ? read("Kept/notes.txt") : read("Kept (old)/notes.txt"), "mine");
            expectNoLeftovers();
            if (!failed || k > 300) break;
        }
        keep(stopped.path(), folder.path());
        files.failingLooks = {"listing Kept", "listing Kept:old", "listing Kept:new"};
        files.laterFailure = std::make_error_code(std::errc::device_or_resource_busy);
        files.failures = 0;
        EXPECT_EQ(saves::recoverSave(files, "Kept").failed, std::make_error_code(std::errc::io_error));
        files.failingLooks.clear();
        files.laterFailure = {};
        EXPECT_TRUE(nextStart("Kept") == found);
    }
}

// A stop or a power cut while step 1 writes the staged index file leaves it
// empty, cut short at any byte, or holding zeros or stale bytes: in the
// unfinished folder, where only a save writes, it is the save's whatever its
// bytes, and goes, so that the next save succeeds. A file of the player's
// there keeps the folder his, in the save's way.
TEST_F(StoppedSave, AStagedIndexFileCutShortBlocksNoLaterSave) {
    saveAs("Old");
    const std::string whole = "Old\r\nPat (first item 1) 6 July 1999\r\n2026-12-12\r\n10:30:00\r\n";
    std::vector<std::string> cut;
    for (std::size_t n = 0; n < whole.size(); n += 3) cut.push_back(whole.substr(0, n));
    cut.push_back(std::string(whole.size(), '\0'));
    cut.push_back("Old\r\nPat" + std::string(20, '\0'));
    cut.push_back("Ol\x93\xff stale blocks");
    cut.push_back("Other\r\nPat (first item 1) 6 July 1999\r\n2026-12-12\r\n10:30:00\r\n");
    game.main.balance.caption = "777";
    const Stores after = saves_test::allStores(game);
    for (const std::string& staged : cut) {
        SCOPED_TRACE("staged: " + staged);
        fs::copy(folder.path() / "Old", folder.path() / "Old:new");
        folder.write("Old:new/Old.sav:new", staged);
        EXPECT_FALSE(stoppedAt(-1, "Old", true));
        expectNoLeftovers();
        EXPECT_TRUE(nextStart("Old") == after);
    }

    fs::copy(folder.path() / "Old", folder.path() / "Old:new");
    folder.write("Old:new/notes.txt", "mine");
    run([&] { game.main.toggleSavePanel.click(); });
    dialogs.expectInput("Old");
    dialogs.expectQuestion(true);
    dialogs.expectMessage("The game could not be saved.\n\"Old:new\" is in the way of a save under the name \"Old\", "
                          "and is left as it is: move or rename it, then save again.\nYour saved game \"Old\" is as it "
                          "was.");
    run([&] { game.main.newSave.click(); });
    EXPECT_EQ(read("Old:new/notes.txt"), "mine");
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// A save over "Old" stopped before each change, then a load panel whose read
// calls fail, one at a time, as it opens and its entry is chosen: the entry
// previews the game its Load then loads, or says why it cannot and loads
// nothing. A read that fails as the panel opens is made up for by the choice.
TEST_F(StoppedSave, AnEntryPreviewsTheGameItsLoadLoadsWhicheverReadFails) {
    int k = 0, refused = 0;
    for (;; ++k) {
        SCOPED_TRACE("stopped before change " + std::to_string(k));
        clear("Old");
        game.main.number = "22";
        saveAs("Old");
        game.main.number = "27";
        const bool stopped = stoppedAt(k, "Old", true);
        keepStopped("Old");
        for (int j = 0;; ++j) {
            SCOPED_TRACE("read call " + std::to_string(j) + " failed");
            putBackStopped("Old");
            auto g = freshGame();
            auto& t = g->world;
            dialogs.clear();
            dialogs.expectMessage().expectMessage();  // whatever a failed read shows
            files.reads = 0;
            files.failReadAt = j;
            run([&] { t.openLoadPanel.click(); }, g.get());
            const auto& items = t.saveFiles.items;
            const auto it = std::find(items.begin(), items.end(), "Old.sav");
            ASSERT_NE(it, items.end());
            run([&] { t.saveFiles.pick(static_cast<int>(it - items.begin())); }, g.get());
            const bool failed = files.reads > j;
            files.failReadAt = -1;
            dialogs.dropScript();
            const std::string preview = t.savePreview.caption;
            if (t.loadSelected.enabled) {
                run([&] { t.loadSelected.click(); }, g.get());
                ASSERT_EQ(g->desktop.top(), &g->main) << preview;
                EXPECT_EQ(preview.substr(0, preview.find("\r\n")), saves::summary(*g));
            } else {
                EXPECT_TRUE(failed);
                EXPECT_NE(preview.find("Input/output error."), std::string::npos) << preview;
                ++refused;
            }
            if (!failed) break;
        }
        if (!stopped || k > 200) break;
    }
    EXPECT_GT(k, 40);
    EXPECT_GT(refused, 0);
}

// A new save "Delta" stopped before each change, beside a whole save "Old",
// then each listing failing in turn as the load panel opens: every save on
// the disk is listed, or named in a box, never missing untold.
TEST_F(StoppedSave, EverySaveIsListedOrNamedWhicheverListingFailsAsThePanelOpens) {
    saveAs("Old");
    int k = 0, named = 0;
    for (;; ++k) {
        SCOPED_TRACE("stopped before change " + std::to_string(k));
        clear("Delta");
        const bool stopped = stoppedAt(k, "Delta", false);
        keepStopped("Delta");
        for (int j = 0;; ++j) {
            SCOPED_TRACE("listing " + std::to_string(j) + " failed");
            putBackStopped("Delta");
            auto g = freshGame();
            dialogs.clear();
            for (int box = 0; box < 4; ++box) dialogs.expectMessage();
            files.listings = 0;
            files.failListingAt = j;
            run([&] { g->world.openLoadPanel.click(); }, g.get());
            const bool failed = files.listings > j;
            files.failListingAt = -1;
            dialogs.dropScript();
            const auto& items = g->world.saveFiles.items;
            for (const std::string save : {"Old", "Delta"}) {
                if (!fs::is_directory(folder.path() / save)) continue;
                const bool listed = std::find(items.begin(), items.end(), save + ".sav") != items.end();
                const bool told = std::any_of(dialogs.shown().begin(), dialogs.shown().end(), [&](const auto& b) {
                    return b.text.find("\"" + save + "\"") != std::string::npos ||
                           b.text.starts_with("The saved games cannot all be listed");
                });
                EXPECT_TRUE(listed || told) << save;
                named += !listed && told;
            }
            if (!failed) break;
        }
        if (!stopped || k > 200) break;
    }
    EXPECT_GT(k, 20);
    EXPECT_GT(named, 0);
}

}  // namespace
