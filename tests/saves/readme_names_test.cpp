// What the README tells the player of the names a save works under, each
// sentence as it stands there and what the game does.
#include <functional>

#include "saves/save_game.h"
#include "saves_fixture.h"
#include "support/readme.h"

using saves_test::SavesGame;
namespace fs = std::filesystem;

namespace {

// Joins the test harness to the save fixture, whose game, save folder, scripted dialogs and file
// hooks the helpers below drive through run.
struct ReadmeNames : ::testing::Test, SavesGame {
    // Clicks the save panel's toggle twice, so the panel passes through an opening and the folder
    // checks the README ties to a panel opening get their turn.
    void openPanel() {
        run([&] { game.main.toggleSavePanel.click(); });
        run([&] { game.main.toggleSavePanel.click(); });
    }
    // "New Save" under `name`, where a folder has the name: it asks first, and saves on Yes.
    void saveAsReplacing(const std::string& name) {
        // Expectations are queued before the click, in the order the game shows its boxes: the
        // name prompt, the replace question answered Yes, then the success message.
        run([&] { game.main.toggleSavePanel.click(); });
        dialogs.expectInput(name, "Please enter a name for this save.");
        dialogs.expectQuestion(true, "A saved game with this name already exists. Replace it?");
        dialogs.expectMessage("Save successful.");
        run([&] { game.main.newSave.click(); });
    }
    // "Save" over the entry "Kept.sav": the box it showed.
    std::string saveOver() {
        auto& m = game.main;
        run([&] { m.toggleSavePanel.click(); });
        const auto& items = m.saveFiles.items;
        // The entry's index is its position in the list, found by name, so the pick does not
        // depend on where "Kept.sav" sorts.
        run([&] { m.saveFiles.pick(static_cast<int>(std::find(items.begin(), items.end(), "Kept.sav") - items.begin())); });
        // An expectation with no text accepts whatever box the save shows; its text is then read
        // back from the last shown dialog.
        dialogs.expectMessage();
        run([&] { m.saveSelected.click(); });
        return dialogs.shown().back().text;
    }
};

// Each sentence must stand word for word in the README, and its check then runs against a fresh
// save "Kept" and a folder cleaned afterwards.
TEST_F(ReadmeNames, EachSentenceAsTheGameDoesIt) {
    struct Sentence {
        const char* text;
        std::function<void()> check;
    };
    const std::vector<Sentence> sentences = {
        {"A folder `<name>:old` beside a saved game `<name>` is the old game of a save that was cut short: when a "
         "panel opens, the saved game's files in it are deleted, and files of your own in it move into `<name>`.",
         [&] {
             // A copy of the game's files beside the live folder stands for the old game a save
             // cut short left behind.
             fs::copy(folder.path() / "Kept", folder.path() / "Kept:old");
             folder.write("Kept:old/diary.txt", "mine");
             openPanel();
             EXPECT_FALSE(exists("Kept:old"));
             EXPECT_EQ(read("Kept/diary.txt"), "mine");
             // The game in "Kept" must still be the one a start would load, untouched by the
             // clean-up of "Kept:old".
             EXPECT_TRUE(nextStart("Kept"));
         }},
        {"A folder `<name>:old` where `<name>` is missing takes back the name `<name>`, whatever it holds, for a save "
         "sets aside whatever stood under the name.",
         [&] {
             // Here "Kept" is gone and only "Kept:old" holds the game, while "Photos:old" holds
             // nothing but a file of the player's, with no "Photos" beside it.
             fs::rename(folder.path() / "Kept", folder.path() / "Kept:old");
             folder.write("Photos:old/beach.txt", "mine");
             openPanel();
             EXPECT_FALSE(exists("Kept:old") || exists("Photos:old"));
             EXPECT_TRUE(nextStart("Kept"));
             EXPECT_EQ(read("Photos/beach.txt"), "mine");
             // "Photos" is not among the names the shared clean-up after each sentence removes, so
             // it goes here.
             fs::remove_all(folder.path() / "Photos");
         }},
        {"A folder `<name>:old` that holds a whole saved game, where `<name>` holds none, is that game: it takes back "
         "the name `<name>`, and files of your own in `<name>` move into it.",
         [&] {
             // The whole game now lies in "Kept:old", and "Kept" holds only the player's diary.
             fs::rename(folder.path() / "Kept", folder.path() / "Kept:old");
             folder.write("Kept/diary.txt", "mine");
             openPanel();
             EXPECT_FALSE(exists("Kept:old"));
             // The saved game's files plus the one diary: 1 more than the save's own file count.
             EXPECT_EQ(saveFolder("Kept").size(), saves::savedFiles().size() + 1);
             EXPECT_TRUE(nextStart("Kept"));
             EXPECT_EQ(read("Kept/diary.txt"), "mine");
         }},
        {"A folder `<name>:new` that holds only a saved game's files is an unfinished save, and is deleted, even where "
         "`<name>` is a file.",
         [&] {
             fs::copy(folder.path() / "Kept", folder.path() / "Kept:new");
             // "Lone" is a plain file, so "Lone:new" sits beside a file rather than a folder and
             // must still be deleted.
             folder.write("Lone", "mine");
             fs::copy(folder.path() / "Kept", folder.path() / "Lone:new");
             fs::copy(folder.path() / "Kept", folder.path() / "Lone:old");
             openPanel();
             EXPECT_FALSE(exists("Kept:new") || exists("Lone:new"));
             EXPECT_EQ(read("Lone"), "mine");
             EXPECT_EQ(saveFolder("Lone:old").size(), saves::savedFiles().size());  // row 1: left as it is
             for (const char* name : {"Lone", "Lone:old"}) fs::remove_all(folder.path() / name);
         }},
        {"A file named `<name>:old` or `<name>:new`, a folder `<name>:new` that holds a file of your own, or a folder "
         "`<name>:old` beside a `<name>` when neither holds a whole saved game, is left as it is, and a save under "
         "`<name>` refuses and names it: move or rename it and save again.",
         [&] {
             // "info.txt" alone would not decide the case; "diary.txt" is a file of the player's,
             // which makes "Kept:new" theirs and leaves it standing.
             folder.write("Kept:new/info.txt", "mine");
             folder.write("Kept:new/diary.txt", "mine");
             openPanel();
             EXPECT_EQ(saveOver(), "The game could not be saved.\n\"Kept:new\" is in the way of a save under the name "
                                   "\"Kept\", and is left as it is: move or rename it, then save again.\nYour saved "
                                   "game \"Kept\" is as it was.");
             // The panel opening before the save left the folder and its files as they were.
             EXPECT_EQ(read("Kept:new/info.txt"), "mine");
             fs::remove_all(folder.path() / "Kept:new");
         }},
        {"In a folder `<name>:new` only the saved game's files and a `.sav` waiting as `<name>.sav:new` are the "
         "save's, so a `<name>.sav` there is a file of your own, and keeps the folder yours.",
         [&] {
             fs::copy(folder.path() / "Kept", folder.path() / "Kept:new");
             // A "Kept.sav" inside "Kept:new" counts as a file of the player's, not the save's.
             fs::copy(folder.path() / "Kept.sav", folder.path() / "Kept:new" / "Kept.sav");
             openPanel();
             EXPECT_TRUE(exists("Kept:new/Kept.sav"));
             EXPECT_EQ(saveOver(), "The game could not be saved.\n\"Kept:new\" is in the way of a save under the name "
                                   "\"Kept\", and is left as it is: move or rename it, then save again.\nYour saved "
                                   "game \"Kept\" is as it was.");
             fs::remove(folder.path() / "Kept:new" / "Kept.sav");
             // With the staged "Kept.sav:new" in its place the folder holds only the save's files,
             // so the next opening deletes it.
             folder.write("Kept:new/Kept.sav:new", "cut sho");
             openPanel();
             EXPECT_FALSE(exists("Kept:new"));
         }},
        {"Should a save's last step fail to clear the old folder, the game is saved all the same, and the old folder "
         "is renamed `<name> (old)` (or `<name> (old) (2)`, and so on, where that is taken): it may hold your files "
         "and files of the old game, the box names it, and from then on it is yours.",
         [&] {
             // The first pass takes "Kept (old)"; with that name now taken, the second pass must
             // go on to "Kept (old) (2)".
             for (const char* kept : {"Kept (old)", "Kept (old) (2)"}) {
                 folder.write("Kept/notes.txt", "mine");
                 // Moving "notes.txt" fails with the disk-full error quoted in the box, and
                 // clearing the old folder's "info.txt" fails after it, so the old folder cannot
                 // be removed.
                 files.failing = "Kept/notes.txt";
                 files.thenFailing = "Kept:old/info.txt";
                 EXPECT_EQ(saveOver(), "Save successful.\nYour file \"notes.txt\" could not be moved into the folder "
                                       "\"Kept\": No space left on device.\nIt lies in the folder \"" +
                                           std::string(kept) + "\".");
                 EXPECT_EQ(read(std::string(kept) + "/notes.txt"), "mine");
                 // The old game's file stays in the renamed folder beside the player's note.
                 EXPECT_TRUE(exists(std::string(kept) + "/info.txt"));
             }
         }},
        {"A panel that finds such an old folder left by a save that was cut short does the same, and a box names "
         "where it put it.",
         [&] {
             // A cut-short save's old folder, holding the player's note, is found by the panel
             // rather than by a save.
             fs::copy(folder.path() / "Kept", folder.path() / "Kept:old");
             folder.write("Kept:old/notes.txt", "mine");
             files.failing = "Kept/notes.txt";
             dialogs.expectMessage("Your file \"notes.txt\" could not be moved into the folder \"Kept\": No space "
                                   "left on device.\nIt lies in the folder \"Kept (old)\".");
             openPanel();
             EXPECT_EQ(read("Kept (old)/notes.txt"), "mine");
             EXPECT_FALSE(exists("Kept:old"));
         }},
        {"The game never touches that folder again unless you save under its name: \"New Save\" then asks whether to "
         "replace it, as for any name that is taken, and on Yes saves the game into it, keeping your files there and "
         "deleting the old game's.",
         [&] {
             // A "Kept (old)" missing one of the game's files stands for what the failed last step
             // of a save left.
             fs::copy(folder.path() / "Kept", folder.path() / "Kept (old)");
             fs::remove(folder.path() / "Kept (old)" / "save1.qx1");  // what step 5 could not clear
             folder.write("Kept (old)/notes.txt", "mine");
             // Snapshot taken so that a save under "Kept" and a panel opening can be shown to
             // leave this folder alone.
             const auto left = saveFolder("Kept (old)");
             EXPECT_EQ(saveOver(), "Save successful.");
             openPanel();
             EXPECT_EQ(saveFolder("Kept (old)"), left);

             // A changed balance makes the game saved into "Kept (old)" differ from the one it
             // replaces, so the start check below proves the new game is there.
             game.main.balance.caption = "4321";
             saveAsReplacing("Kept (old)");
             EXPECT_EQ(read("Kept (old)/notes.txt"), "mine");
             // The saved game's files plus the kept "notes.txt".
             EXPECT_EQ(saveFolder("Kept (old)").size(), saves::savedFiles().size() + 1);
             EXPECT_TRUE(nextStart("Kept (old)") == saves_test::allStores(game));
             // "Kept (old).sav" is written by this save and is not in the shared clean-up list.
             for (const char* name : {"Kept (old)", "Kept (old).sav"}) fs::remove_all(folder.path() / name);
         }},
        {"A Delete cut short once the `.sav` is gone, by a crash or a file the disk will not let go, leaves the "
         "rest of the game in its folder `<name>`, which no panel lists: delete the folder yourself, or save under "
         "its name, which asks to replace it.",
         [&] {
             auto& m = game.main;
             run([&] { m.toggleSavePanel.click(); });
             // "Kept.sav" is the only entry at this point, so index 0 is it.
             run([&] { m.saveFiles.pick(0); });
             files.failing = "Kept/info.txt";
             // Yes answers the Delete's confirmation question.
             dialogs.expectQuestion(true);
             dialogs.expectMessage("The entry \"Kept.sav\" is deleted, but not all of its saved game could be erased: "
                                   "No space left on device.\nThese of its files stay in the folder \"Kept\": "
                                   "info.txt.");
             run([&] { m.deleteSave.click(); });
             run([&] { m.toggleSavePanel.click(); });
             EXPECT_TRUE(m.saveFiles.items.empty());
             // Only "info.txt" could not be erased, so 1 file is left in "Kept".
             EXPECT_EQ(saveFolder("Kept").size(), 1u);
             run([&] { m.toggleSavePanel.click(); });
             // The leftover folder's name counts as taken, so "New Save" asks to replace it.
             saveAsReplacing("Kept");
             EXPECT_TRUE(nextStart("Kept") == saves_test::allStores(game));
         }},
        {"Files of your own in a save's folder are always kept.",
         [&] {
             folder.write("Kept/letter.txt", "mine");
             EXPECT_EQ(saveOver(), "Save successful.");
             EXPECT_EQ(read("Kept/letter.txt"), "mine");
         }},
    };
    const std::string& text = testing_support::readmeText();
    for (const Sentence& s : sentences) {
        SCOPED_TRACE(s.text);
        EXPECT_NE(text.find(s.text), std::string::npos) << "the README no longer says it";
        // Every sentence starts from a save named "Kept", the name all the checks work on.
        saveAs("Kept");
        s.check();
        // Removes every name a check may leave, so no sentence sees the files of the one before.
        for (const char* name : {"Kept", "Kept.sav", "Kept:old", "Kept:new", "Kept (old)", "Kept (old) (2)"})
            fs::remove_all(folder.path() / name);
        // Each queued dialog expectation must have been met by a box the game showed.
        EXPECT_EQ(dialogs.remaining(), 0u);
    }
}

}  // namespace
