// A save that is missing a file, cut short or garbled is refused with a box
// naming the file, and the game at its title screen stays as it was.

#include <climits>

#include "saves/load_game.h"
#include "saves_fixture.h"

using saves_test::allStores;
using saves_test::SavesGame;

namespace {

struct DamagedLoad : ::testing::Test, SavesGame {
    DamagedLoad() { saveAs("Kept"); }

    // Tries to load "Kept" into a fresh game; true when it loaded.
    bool tryLoad(game::Game& g) {
        loadThroughPanel(g, "Kept");
        return g.main.visible();
    }

    // The damaged save is refused with a box naming the file; nothing changed.
    void expectRefused(const std::string& file, const std::string& why) {
        auto g = freshGame();
        const auto before = allStores(*g);
        dialogs.clear();
        dialogs.expectMessage();
        EXPECT_FALSE(tryLoad(*g)) << why;
        ASSERT_EQ(dialogs.shown().size(), 1u) << why;
        const std::string& text = dialogs.shown()[0].text;
        EXPECT_EQ(text.rfind(saves::kDamaged, 0), 0u) << text;
        EXPECT_NE(text.find("\"Kept/" + file + "\""), std::string::npos) << text;
        EXPECT_TRUE(g->world.visible());
        EXPECT_TRUE(g->world.saveFiles.visible);  // still on the load panel
        EXPECT_FALSE(g->main.visible());
        EXPECT_EQ(g->main.whichsave, "which save?");
        EXPECT_TRUE(before == allStores(*g)) << why;
    }

    void put(const std::string& file, const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        folder.write("Kept/" + file, text);
    }
};

}  // namespace

TEST_F(DamagedLoad, EachFileMissingCutShortOrGarbled) {
    const std::map<std::string, std::string> kept = saveFolder("Kept");
    for (const auto& f : saves::savedFiles()) {
        const std::string name = f.name;
        auto restore = [&] { folder.write("Kept/" + name, kept.at(name)); };

        std::filesystem::remove(folder.path() / "Kept" / name);
        expectRefused(name, name + " missing");
        restore();

        // A file can be short only where its lines come in fixed numbers.
        auto l = lines("Kept/" + name);
        if (f.layout != saves::SavedFile::Layout::Marked &&
            (f.width() > 1 || f.layout == saves::SavedFile::Layout::Values)) {
            ASSERT_FALSE(l.empty()) << name;
            l.pop_back();
            put(name, l);
            expectRefused(name, name + " cut short");
            restore();
        }
    }
    for (int line : {21, 22, 30, 58, 62}) {
        for (const char* garbled : {"", " x ", " 12 34 ", " 1.5 "}) {
            auto l = lines("Kept/save1.qx1");
            l[line - 1] = garbled;
            put("save1.qx1", l);
            expectRefused("save1.qx1", "line " + std::to_string(line) + " \"" + garbled + "\"");
        }
    }
    // Whole again, it loads.
    folder.write("Kept/save1.qx1", kept.at("save1.qx1"));
    auto g = freshGame();
    EXPECT_TRUE(tryLoad(*g));
}

TEST_F(DamagedLoad, WhatAReaderTakesAsItStands) {
    // Lines after the 169th are not read; a last line without its line end is.
    auto record = lines("Kept/save1.qx1");
    record.push_back("an extra line");
    put("save1.qx1", record);
    folder.write("Kept/pushes.qx1", "Cobalt\r\nUmber");
    auto g = freshGame();
    ASSERT_TRUE(tryLoad(*g));
    EXPECT_EQ(g->deals.pushList.items, (std::vector<std::string>{"Cobalt", "Umber"}));
    EXPECT_EQ(g->main.weeksleft, game.main.weeksleft);
}

TEST_F(DamagedLoad, AHeatBarWiderThanAnyFeudIsHeldAtTheEndOfWhatTheGameCounts) {
    // The widest number a save may hold for a bar: kept for the rules at the
    // largest int, drawn inside its frame.
    auto record = lines("Kept/save1.qx1");
    record[21] = " 4294967295 ";
    put("save1.qx1", record);
    auto g = freshGame();
    ASSERT_TRUE(tryLoad(*g));
    EXPECT_EQ(g->feuds.heat1.width(), INT_MAX);
    EXPECT_EQ(g->feuds.heat1.rect.x, g->feuds.slot1Frame.rect.x);
    EXPECT_EQ(g->feuds.heat1.rect.w, g->feuds.slot1Frame.rect.w);
}

TEST_F(DamagedLoad, AnInfoFileWithoutItsFirstLineIsReadFromThePromotionsOwnFile) {
    // The code matches the promotion info file whatever its letter case.
    auto record = lines("Kept/save1.qx1");
    record[1] = "WwF";
    put("save1.qx1", record);
    put("info.txt", {"", "saved item 1"});
    auto g = freshGame();
    ASSERT_TRUE(tryLoad(*g));
    EXPECT_EQ(g->world.info.at(0), "Promotion Code");
    EXPECT_EQ(g->world.info.size(), game.world.info.size());

    // With that file missing as well, nothing loads.
    std::filesystem::remove(folder.path() / "wwfinfo.txt");
    auto h = freshGame();
    dialogs.expectMessage();
    EXPECT_FALSE(tryLoad(*h));
    EXPECT_NE(dialogs.shown().back().text.find("\"WwFinfo.txt\""), std::string::npos);
}

TEST_F(DamagedLoad, AMissingLogoOnlyLeavesTheLogoEmpty) {
    std::filesystem::remove(folder.path() / "first.png");
    auto g = freshGame();
    ASSERT_TRUE(tryLoad(*g));
    EXPECT_EQ(g->main.logo.picture, "");
    EXPECT_EQ(dialogs.remaining(), 0u);
}
