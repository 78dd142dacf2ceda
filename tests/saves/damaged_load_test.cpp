// A save that is missing a file, cut short or garbled is refused with a box
// naming the file, and the game at its title screen stays as it was.

#include <climits>

#include "roster/roster_table.h"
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

    // The damaged save is refused with a box naming the file, and saying what
    // is wrong when `problem` is given; nothing changed.
    void expectRefused(const std::string& file, const std::string& why, const std::string& problem = "") {
        auto g = freshGame();
        const auto before = allStores(*g);
        dialogs.clear();
        dialogs.expectMessage();
        EXPECT_FALSE(tryLoad(*g)) << why;
        ASSERT_EQ(dialogs.shown().size(), 1u) << why;
        const std::string& text = dialogs.shown()[0].text;
        EXPECT_EQ(text.rfind(saves::kDamaged, 0), 0u) << text;
        EXPECT_NE(text.find("\"Kept/" + file + "\""), std::string::npos) << text;
        if (!problem.empty()) {
            EXPECT_EQ(text, std::string(saves::kDamaged) + "\nThe file \"Kept/" + file + "\" " + problem) << why;
        }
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
        for (const char* garbled : {" x ", " 12 34 ", " 1.5 ", "-"}) {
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

// A read the disk fails, at any read call of a load, is never taken for the
// end of a file: the load is refused, naming the file and the system's
// reason, and the game at its title screen stays as it was; an index file
// that cannot be read says so in the preview; a picture's costs only the
// picture. What loads is always the whole saved game.
TEST_F(DamagedLoad, AReadThatFailsAnywhereIsNeverTakenForTheEndOfAFile) {
    const auto saved = allStores(game);
    std::set<std::string> refused;  // the files named
    int k = 0;
    for (;; ++k) {
        SCOPED_TRACE("failing read call " + std::to_string(k));
        auto g = freshGame();
        auto& t = g->world;
        const auto before = allStores(*g);
        run([&] { t.openLoadPanel.click(); }, g.get());
        const auto& items = t.saveFiles.items;
        const int entry = static_cast<int>(std::find(items.begin(), items.end(), "Kept.sav") - items.begin());
        files.reads = 0;
        files.failReadAt = k;
        dialogs.clear();
        dialogs.expectMessage();
        run([&] { t.saveFiles.pick(entry); }, g.get());
        run([&] { t.loadSelected.click(); }, g.get());
        files.failReadAt = -1;
        dialogs.dropScript();  // the box a load that worked never shows
        const bool failed = files.reads > k;
        if (g->main.visible()) {
            EXPECT_TRUE(allStores(*g) == saved);
            EXPECT_TRUE(dialogs.shown().empty());
        } else {
            ASSERT_TRUE(failed);
            EXPECT_TRUE(before == allStores(*g));
            if (!t.loadSelected.enabled) {
                EXPECT_EQ(t.savePreview.caption, "The file \"Kept.sav\" cannot be read: Input/output error.");
                refused.insert("Kept.sav");
            } else {
                ASSERT_EQ(dialogs.shown().size(), 1u);
                const std::string& box = dialogs.shown()[0].text;
                const std::string file = box.substr(box.find('"') + 1, box.rfind('"') - box.find('"') - 1);
                const std::string told = "The file \"" + file + "\" cannot be read: Input/output error.";
                EXPECT_EQ(box, file == "Kept.sav" ? told : std::string(saves::kNotLoaded) + "\n" + told);
                refused.insert(file);
            }
        }
        if (!failed) break;
    }
    EXPECT_TRUE(refused.contains("Kept.sav"));
    for (const auto& f : saves::savedFiles()) EXPECT_TRUE(refused.contains("Kept/" + std::string(f.name))) << f.name;
}

// A roster without its reserved row would have the rules take a wrestler for
// it, or nobody: refused, whichever roster it is, but the source roster of the
// player's own promotion, which each day empties.
TEST_F(DamagedLoad, ARosterWithoutItsReservedRowIsRefused) {
    ASSERT_EQ(game.world.info[93], "1");  // the first promotion's own slot is wwf.qx1
    for (const char* roster : {"yourfed.qx1", "wcw.qx1", "ecw.qx1", "otherbig.qx1"}) {
        const std::string kept = read(std::string("Kept/") + roster);
        folder.write(std::string("Kept/") + roster, "");
        expectRefused(roster, std::string(roster) + " empty",
                      "holds no records. The first record of a roster is a reserved row that is never shown, and "
                      "the game cannot do without it.");
        folder.write(std::string("Kept/") + roster, kept);
    }
    folder.write("Kept/wwf.qx1", "");
    auto g = freshGame();
    ASSERT_TRUE(tryLoad(*g));
    EXPECT_TRUE(g->world.wwf.empty());
}

// A value that does not fit what the game writes there is refused, told as
// the file holds it, with its line, and its record and column in a roster.
TEST_F(DamagedLoad, AValueOfTheWrongKindIsToldWhereItStands) {
    const std::map<std::string, std::string> kept = saveFolder("Kept");
    struct Edit {
        int line;  // from 1
        std::string text;
        enum { set, insert, erase, cut } how = set;  // cut keeps only the lines before `line`
    };
    struct Case {
        const char* file;
        std::vector<Edit> edits;
        std::string problem;
    } cases[] = {
        {"info.txt",
         {{43, "", Edit::cut}},
         "holds 42 lines, and the game reads 123, one item a line, so 81 lines were removed."},
        {"info.txt",
         {{124, "a line added"}},
         "holds 124 lines, and the game reads 123, one item a line, so a line was added."},
        {"info.txt",
         {{64, "", Edit::insert}},
         "holds 124 lines, and the game reads 123, one item a line, so a line was added. The first line out of "
         "place is line 65, which holds \"1500000\" where the label \"First Interviewer\" belongs."},
        {"info.txt",
         {{107, "yes"}},
         "holds \"yes\" on line 107, after the label \"Challenge Set\", which takes Yes or No."},
        {"info.txt",
         {{103, "99999999999"}},
         "holds \"99999999999\" on line 103, after the label \"Expected Bank Balance\", which takes a whole number "
         "or nothing, and this one is too big: the game counts from -2,147,483,647 to 2,147,483,647."},
        {"info.txt",
         {{64, "lots"}},
         "holds \"lots\" on line 64, after the label \"Starting Balance\", which takes a whole number or nothing."},
        {"info.txt", {{94, ""}}, "holds \"\" on line 94, after the label \"Promotion Profile\", which takes 1 or 2."},
        {"save1.qx1", {{7, "lots"}}, "holds \"lots\" on line 7, which takes a number or nothing."},
        {"save1.qx1",
         {{3, "sunday"}},
         "holds \"sunday\" on line 3, which takes a weekday's full name with its capital, e.g. Sunday."},
        {"save1.qx1", {{4, "6th"}}, "holds \"6th\" on line 4, which takes a whole number."},
        // The date the calendar steps on may not be left empty.
        {"save1.qx1",
         {{3, ""}},
         "holds \"\" on line 3, which takes a weekday's full name with its capital, e.g. Sunday."},
        {"save1.qx1", {{4, " "}}, "holds \" \" on line 4, which takes a whole number."},
        {"save1.qx1",
         {{5, ""}},
         "holds \"\" on line 5, which takes a month's full name with its capital, e.g. January."},
        {"save1.qx1", {{6, ""}}, "holds \"\" on line 6, which takes a year: a whole number from 1."},
        // A year before the first is no year the game can have reached, however big.
        {"save1.qx1",
         {{6, "-99999999999"}},
         "holds \"-99999999999\" on line 6, which takes a year: a whole number from 1."},
        // A day its month lacks, by the month and the year; the weekday is not judged.
        {"save1.qx1",
         {{4, "45"}},
         "holds \"45\" on line 4, and the saved date, \"Saturday 45 July 1999\", is a day the calendar does not have: "
         "July 1999 has days 1 to 31."},
        {"save1.qx1",
         {{4, "0"}},
         "holds \"0\" on line 4, and the saved date, \"Saturday 0 July 1999\", is a day the calendar does not have: "
         "July 1999 has days 1 to 31."},
        {"save1.qx1",
         {{4, "31"}, {5, "April"}},
         "holds \"31\" on line 4, and the saved date, \"Saturday 31 April 1999\", is a day the calendar does not have: "
         "April 1999 has days 1 to 30."},
        {"save1.qx1",
         {{4, "29"}, {5, "February"}},
         "holds \"29\" on line 4, and the saved date, \"Saturday 29 February 1999\", is a day the calendar does not "
         "have: February 1999 has days 1 to 28."},
        // A line added past the date moves nothing it reads, but the box
        // counts the lines all the same.
        {"save1.qx1",
         {{4, "31"}, {5, "April"}, {170, "an extra line"}},
         "holds \"31\" on line 4, and the saved date, \"Saturday 31 April 1999\", is a day the calendar does not have: "
         "April 1999 has days 1 to 30. It holds 170 lines, and the game writes 169, one value a line, so a line was "
         "added."},
        {"save1.qx1",
         {{4, "30"}, {5, "February"}, {6, "2000"}},
         "holds \"30\" on line 4, and the saved date, \"Saturday 30 February 2000\", is a day the calendar does not "
         "have: February 2000 has days 1 to 29."},
        // A line added or removed moves the values after it: the counts say so.
        {"save1.qx1",
         {{51, "", Edit::insert}},
         "holds \"From Monday 1 January 2000\" on line 54, which takes a number or nothing. It holds 170 lines, and "
         "the game writes 169, one value a line, so a line was added."},
        {"save1.qx1",
         {{169, "", Edit::cut}},
         "holds 168 lines, and the game writes 169, one value a line, so a line was removed."},
        {"save1.qx1",
         {{58, "-1 "}},
         "holds \"-1 \" on line 58, which takes a colour: a whole number from 0 to 4,294,967,295."},
        {"save1.qx1",
         {{22, " 4294967296 "}},
         "holds \" 4294967296 \" on line 22, which takes a bar's width: a whole number from -2,147,483,648 to "
         "4,294,967,295."},
        {"yourfed.qx1",
         {{21, "7\x01"}},
         "holds \"7[control character 1]\" on line 21, in column pop of record 2, which takes a whole number."},
        {"wwf.qx1",
         {{26, "face"}},
         "holds \"face\" on line 26, in column heelface of record 2, which takes Face or Heel."},
        // A saved roster's line removed moves the fields after it back, or
        // leaves the file inside a record: the counts say so.
        {"yourfed.qx1",
         {{21, "", Edit::erase}},
         "holds \"Fast, \"wild\", loud\" on line 24, in column values of record 2, which takes a whole number. It "
         "holds 56 lines, and "
         "its records take 19 each, so it ends inside a record: a line was added or removed."},
        {"yourfed.qx1",
         {{57, "", Edit::cut}},
         "holds 56 lines, and its records take 19 each, so it ends inside a record: a line was added or removed."},
        {"turns.qx1", {{2, "twelve"}}, "holds \"twelve\" on line 2, which takes a number or nothing."},
        {"tempstore.qx1",
         {{4, "Mar 2001"}},
         "holds \"Mar 2001\" on line 4, which takes a month's full name with its capital and a year, e.g. December 2002."},
    };
    for (const auto& c : cases) {
        auto l = lines(std::string("Kept/") + c.file);
        for (const Edit& e : c.edits) {
            if (e.how == Edit::cut)
                l.resize(e.line - 1);
            else if (e.how == Edit::insert)
                l.insert(l.begin() + (e.line - 1), e.text);
            else if (e.how == Edit::erase)
                l.erase(l.begin() + (e.line - 1));
        else {
                l.resize(std::max<size_t>(l.size(), e.line));
                l[e.line - 1] = e.text;
            }
        }
        put(c.file, l);
        expectRefused(c.file, std::string(c.file) + " line " + std::to_string(c.edits[0].line), c.problem);
        folder.write(std::string("Kept/") + c.file, kept.at(c.file));
    }
}

// Every store the format declares of a kind other than text refuses, at its
// line, a value its kind does not take, and an empty line unless it takes
// one: a kind or a line moved in the format shows here.
TEST_F(DamagedLoad, EveryDeclaredStoreRefusesWhatItsKindDoesNot) {
    const std::map<std::string, std::string> kept = saveFolder("Kept");
    // For each kind, a spelling it does not take, close to one it does.
    const std::map<state::Kind, std::string> refused = {
        {state::Kind::whole, "1.5"},      {state::Kind::numberOrEmpty, "1,5"},
        {state::Kind::colour, "-1"},      {state::Kind::barWidth, "1.5"},
        {state::Kind::weekday, "sunday"}, {state::Kind::month, "june"},
        {state::Kind::contract, "June"},  {state::Kind::sex, "M"},
        {state::Kind::alignment, "face"}, {state::Kind::year, "0"},
    };
    auto blanked = kept;  // each store that takes an empty line left empty in its first record: it loads
    for (const auto& f : saves::savedFiles()) {
        const std::string file = f.name;
        auto original = lines("Kept/" + file);
        auto empty = original;
        int line = 1;  // of each column in turn, in the first record
        for (const auto& store : f.stores) {
            for (const auto& column : store.columns) {
                const int at = line++;
                if (column.kind == state::Kind::text) continue;
                SCOPED_TRACE(file + " " + store.name + " " + column.name);
                ASSERT_NE(f.layout, saves::SavedFile::Layout::Marked);
                ASSERT_GE(original.size(), static_cast<size_t>(at));
                ASSERT_TRUE(refused.count(column.kind));
                const std::string where = " on line " + std::to_string(at) +
                                          (store.form == saves::Store::Form::Table
                                               ? std::string(", in column ") + column.name + " of record 1"
                                               : "") +
                                          ", which takes " + state::described(column.kind) + ".";
                auto l = original;
                l[at - 1] = refused.at(column.kind);
                put(file, l);
                expectRefused(file, "a misfit", "holds \"" + refused.at(column.kind) + "\"" + where);
                if (!store.emptyTaken) {
                    l[at - 1] = "";
                    put(file, l);
                    expectRefused(file, "an empty line", "holds \"\"" + where);
                } else {
                    empty[at - 1] = "";
                }
            }
        }
        folder.write("Kept/" + file, kept.at(file));
        std::string text;
        for (const auto& l : empty) text += l + "\r\n";
        blanked[file] = text;
    }
    for (const auto& [file, text] : blanked) folder.write("Kept/" + file, text);
    auto g = freshGame();
    EXPECT_TRUE(tryLoad(*g));
}

// A player may edit his save: an empty value reads as the game reads an empty
// store, a number in another spelling is kept in the game's, and a wrestler
// taken out whole leaves the roster one shorter. A number too big to count
// is the game's own, and is kept.
TEST_F(DamagedLoad, WhatAPlayerMayEditLoads) {
    auto record = lines("Kept/save1.qx1");
    record[6] = "";               // the balance
    record[110] = "99999999999";  // the top belt's value, grown past what the rules count
    record[21] = "";              // a bar's width
    record[57] = " 0255 ";        // a colour
    record[166] = " 60 ";         // the board's rating
    record[3] = "+6";             // the day's number
    record[5] = "+0099999999999"; // the year, grown past what the rules count
    put("save1.qx1", record);
    auto roster = lines("Kept/yourfed.qx1");
    const size_t width = roster::Wrestler::columns.size();
    roster.erase(roster.begin() + width, roster.begin() + 2 * width);  // record 2, whole
    roster[width + 2] = "";                                            // the entertainment of what is now record 2
    put("yourfed.qx1", roster);
    auto info = lines("Kept/info.txt");
    info[63] = "";       // the starting balance, a whole number or nothing
    info.push_back("");  // blank lines past the settings' are no lines of them
    info.push_back("  ");
    put("info.txt", info);

    auto g = freshGame();
    ASSERT_TRUE(tryLoad(*g));
    EXPECT_EQ(g->main.balance.caption, "");
    EXPECT_EQ(g->world.topbeltvalue, "99999999999");
    EXPECT_EQ(g->feuds.heat1.width(), 0);
    EXPECT_EQ(g->tv.quality1.backColour, 255u);
    EXPECT_EQ(g->main.rating, "60");
    EXPECT_EQ(g->main.number, "6");
    EXPECT_EQ(g->main.year, "99999999999");  // as a contract's expiry writes it
    ASSERT_EQ(g->roster.table.count(), game.roster.table.count() - 1);
    EXPECT_EQ(g->roster.table[1].names, game.roster.table[2].names);
    EXPECT_EQ(g->roster.table[1].ent, "");
    EXPECT_EQ(g->world.info.size(), game.world.info.size() + 2);
    EXPECT_EQ(g->world.info[63], "");
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// The settings' last item may be empty: its empty line is the 123rd, no blank
// line after the settings.
TEST_F(DamagedLoad, SettingsWhoseLastItemIsEmptyLoad) {
    auto info = lines("Kept/info.txt");
    ASSERT_EQ(info.size(), 123u);
    info.back() = "";
    put("info.txt", info);
    auto g = freshGame();
    ASSERT_TRUE(tryLoad(*g));
    ASSERT_EQ(g->world.info.size(), 123u);
    EXPECT_EQ(g->world.info.back(), "");
    EXPECT_EQ(dialogs.remaining(), 0u);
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

    // That file is checked as the saved one is: cut short, or missing as
    // well, nothing loads, and the box names it.
    const std::string own = read("wwfinfo.txt");
    size_t cut = 0;
    for (int l = 0; l < 100; ++l) cut = own.find('\n', cut) + 1;
    folder.write("wwfinfo.txt", own.substr(0, cut));
    auto h = freshGame();
    const auto before = allStores(*h);
    dialogs.expectMessage();
    EXPECT_FALSE(tryLoad(*h));
    EXPECT_EQ(dialogs.shown().back().text,
              std::string(saves::kDamaged) +
                  "\nThe file \"wwfinfo.txt\" holds 100 lines, and the game reads 123, one item a line, so 23 "
                  "lines were removed.");
    EXPECT_TRUE(before == allStores(*h));

    std::filesystem::remove(folder.path() / "wwfinfo.txt");
    auto k = freshGame();
    dialogs.expectMessage();
    EXPECT_FALSE(tryLoad(*k));
    EXPECT_EQ(dialogs.shown().back().text,
              std::string(saves::kDamaged) + "\nThe file \"WwFinfo.txt\" is missing or cannot be read.");
}

TEST_F(DamagedLoad, AMissingLogoOnlyLeavesTheLogoEmpty) {
    std::filesystem::remove(folder.path() / "first.png");
    auto g = freshGame();
    ASSERT_TRUE(tryLoad(*g));
    EXPECT_EQ(g->main.logo.picture, "");
    EXPECT_EQ(dialogs.remaining(), 0u);
}
