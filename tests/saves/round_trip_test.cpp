// A saved game read back: the same files byte for byte, the same stores, and
// the text form of the lines the other parts of the game rely on.
#include <algorithm>

#include "saves/save_folder.h"
#include "shell/daily.h"
#include "state/calendar.h"
#include "saves_fixture.h"

using saves_test::allStores;
using saves_test::SavesGame;

namespace {

struct RoundTrip : ::testing::Test, SavesGame {
    // Loads `name` into a fresh game at its title screen through the load panel.
    std::unique_ptr<game::Game> loadInto(const std::string& name) {
        auto g = freshGame();
        loadThroughPanel(*g, name);
        return g;
    }
};

}  // namespace

TEST_F(RoundTrip, SaveLoadSaveGivesTheSameFilesAndStores) {
    saveAs("First, 'try'");
    auto loaded = loadInto("First, 'try'");
    EXPECT_EQ(loaded->desktop.top(), &loaded->main);
    EXPECT_FALSE(loaded->world.visible());
    EXPECT_EQ(loaded->main.whichsave, "First, 'try'");
    saveAs("Second", loaded.get());

    auto first = saveFolder("First, 'try'");
    EXPECT_EQ(first.size(), 21u);
    EXPECT_EQ(first, saveFolder("Second"));

    auto a = allStores(game), b = allStores(*loaded);
    for (const auto& [name, columns] : a) EXPECT_EQ(columns, b[name]) << name;
    EXPECT_EQ(dialogs.remaining(), 0u);
}

// Long play, or an edit, takes a balance and a year past what the rules count
// (2,147,483,647) and on past 15 digits: what the game writes then, it reads.
TEST_F(RoundTrip, ABalanceAndAYearPastFifteenDigitsLoadBack) {
    auto& m = game.main;
    m.day = "Thursday";
    m.number = "9";
    m.month = "March";
    m.year = "999999999999999";
    m.balance.caption = "1000000000007347";
    // Friday: the week's wages are paid, and the balance is written again.
    dice.then(5, 2).then(5, 5);
    ASSERT_TRUE(run([&] { shell::nextday(game); }));
    ASSERT_EQ(dice.remaining(), 0u);
    ASSERT_EQ(m.day, "Friday");
    const std::string balance = m.balance.caption;
    EXPECT_NE(balance, "1000000000007347");
    // The calendar's own step into the year after 999,999,999,999,999.
    state::Calendar newYear{"Sunday", "31", "December", m.year};
    state::stepdate(newYear);
    m.year = newYear.year;
    EXPECT_EQ(m.year, "1000000000000000");

    saveAs("Rich");
    auto g = loadInto("Rich");
    ASSERT_EQ(g->desktop.top(), &g->main) << (dialogs.shown().empty() ? "" : dialogs.shown().back().text);
    EXPECT_EQ(g->main.balance.caption, balance);
    EXPECT_EQ(g->main.year, "1000000000000000");
    saveAs("Rich again", g.get());
    EXPECT_EQ(saveFolder("Rich"), saveFolder("Rich again"));
}

TEST_F(RoundTrip, LoadRebuildsWhatTheSaveDoesNotHold) {
    saveAs("Rebuilt");
    auto g = loadInto("Rebuilt");
    auto& m = g->main;
    EXPECT_EQ(m.fulldate.caption, "Saturday 6 " + game.main.month + " " + game.main.year);
    EXPECT_TRUE(m.openMerchandise.visible);  // a saved Saturday
    EXPECT_EQ(m.ratingpluspercent.caption, "55%");
    EXPECT_EQ(m.openRivalRoster.caption, "first item 9");
    EXPECT_EQ(m.openThirdRoster.caption, "first item 17");
    EXPECT_EQ(m.openTrainingCamp.caption, "first item 61");
    EXPECT_EQ(g->world.interviewer1, "first item 65");
    EXPECT_EQ(g->world.interviewer2, "first item 67");
    EXPECT_NE(m.logo.picture, "");
    EXPECT_EQ(g->feuds.feudList, (std::vector<std::string>{"Cobalt", "Umber", "A1", "A2", "C", "D"}));
    EXPECT_EQ(g->world.fourstars, "offers");
    EXPECT_EQ(g->feuds.heat1.width(), 3000);
    EXPECT_EQ(g->feuds.heat3.colour(), 12582912u);
    // Belt captions and the longest lead come from what was loaded.
    EXPECT_EQ(g->champions.caption(1).caption, "first item 23");
    EXPECT_EQ(g->champions.caption(6).caption, "first item 43");
    EXPECT_EQ(g->tv.show2.caption, g->tv.comm1b + (g->tv.comm1b == "1" ? " week" : " weeks"));
}

TEST_F(RoundTrip, ARatingNotYetGivenLoadsBlankAsInANewGame) {
    ASSERT_EQ(game.main.ratingpluspercent.caption, "");  // the new game's
    game.main.rating.clear();  // saved before the first board review
    saveAs("Unrated");
    auto g = loadInto("Unrated");
    EXPECT_EQ(g->desktop.top(), &g->main);
    EXPECT_EQ(g->main.ratingpluspercent.caption, "");
}

TEST_F(RoundTrip, LinesTheRestOfTheGameReliesOn) {
    saveAs("Lines");
    auto record = lines("Lines/save1.qx1");
    ASSERT_EQ(record.size(), 169u);
    struct Case {
        int line;
        std::string text;
    } cases[] = {
        {1, "Pat \"The Boss\", Jr."}, {2, game.world.federation}, {3, "Saturday"}, {7, "-1250"},
        {16, "Cobalt vs Umber"},      {21, " 33023 "},             {22, " 3000 "},  {25, " 12582912 "},
        {26, " 0 "},                  {28, " 15 "},                {47, ""},        {53, "From Monday 1 January 2000"},
        {55, "4.5"},                  {56, ""},                    {58, " 16777215 "}, {62, " 65535 "},
        {83, "3.25"},                 {87, "Cobalt"},              {93, "41"},      {113, "ppv buy rate"},
        {114, "-15"},                 {125, "0"},                  {157, "1"},      {158, "57"},
        {163, "300"},                 {164, "Rookie Rex"},         {167, "55"},
    };
    for (const auto& c : cases) EXPECT_EQ(record[c.line - 1], c.text) << "line " << c.line;

    EXPECT_EQ(read("Lines/news.qx1"),
              "Cobalt, the champion, said \"never\".\r\n  two blanks either side  \r\n\r\n****\r\nUmber\r\n****\r\n");
    EXPECT_EQ(read("Lines/turns.qx1"), "Umber\r\n12\r\n");
    EXPECT_EQ(lines("Lines.sav"), (std::vector<std::string>{"Lines", "Pat \"The Boss\", Jr. (" +
                                                                       game.world.federation + ") 6 " +
                                                                       game.main.month + " " + game.main.year,
                                                                   "2026-12-12", "10:30:00"}));
    // The placeholder row is the first record of the roster files.
    EXPECT_EQ(lines("Lines/yourfed.qx1").front(), game.roster.table[0].names);
    EXPECT_EQ(lines("Lines/wcw.qx1").front(), game.world.wcw[0].names);
}

// Each line of the main record is its own store: writing a different value of
// its kind into every one through the format, each comes out on its own line.
TEST_F(RoundTrip, EveryLineOfTheMainRecordIsItsOwnStore) {
    const auto& record = saves::savedFiles().at(1);
    ASSERT_STREQ(record.name, "save1.qx1");
    auto lineOf = [](const saves::Store& s, size_t i) -> std::string {
        const auto n = 1000 + static_cast<long long>(i);
        switch (s.columns.at(0).kind) {
        case state::Kind::text: return "line " + std::to_string(i + 1);
        case state::Kind::weekday: return "Tuesday";
        case state::Kind::month: return "March";
        default: return s.form == saves::Store::Form::Number ? saves::printNumber(n) : std::to_string(n);
        }
    };
    for (size_t i = 0; i < record.stores.size(); ++i)
        record.stores[i].apply(game, saves::Columns{{lineOf(record.stores[i], i)}});
    auto text = saves::fileText(game, record);
    std::string problem;
    auto staged = saves::parseFile(record, text, problem);
    ASSERT_TRUE(staged) << problem;
    for (size_t i = 0; i < record.stores.size(); ++i) {
        const auto& s = record.stores[i];
        // A number line is staged in plain digits, as the apply reads it.
        const std::string want = s.form == saves::Store::Form::Number ? std::to_string(1000 + i) : lineOf(s, i);
        EXPECT_EQ(staged->stores[i][0][0], want) << s.name;
    }
}

TEST(ListFiles, PaddingEmptyListsAndTheNewsMarker) {
    SavesGame t;
    auto& g = t.game;
    const auto& files = saves::savedFiles();
    auto file = [&](const char* name) -> const saves::SavedFile& {
        return *std::find_if(files.begin(), files.end(), [&](const auto& f) { return std::string(f.name) == name; });
    };
    // A list shorter than the first list of its file gets empty lines; longer ones are cut.
    g.negotiation.roles.clear();
    g.negotiation.ringnames.push_back("Second");
    EXPECT_EQ(saves::fileText(g, file("tempstore.qx1")),
              "Slate, Jr.\r\n1500\r\n20000\r\nMarch 2001\r\n\r\nSecond\r\n\r\n\r\n\r\n\r\n");
    g.merchandise.spaces.clear();
    EXPECT_EQ(saves::fileText(g, file("merchandise.qx1")), "");

    struct Case {
        std::vector<std::string> news, negos;
        std::string text;
    } cases[] = {
        {{}, {}, "****\r\n"},
        {{}, {"a"}, "****\r\na\r\n"},
        {{"n"}, {}, "n\r\n****\r\n"},
    };
    for (const auto& c : cases) {
        g.news.newslist = c.news;
        g.main.negos = c.negos;
        EXPECT_EQ(saves::fileText(g, file("news.qx1")), c.text);
    }

    // Reading: a last line without its line end still counts; no marker puts every line in the news.
    struct Read {
        std::string text;
        std::vector<std::string> news, negos;
    } reads[] = {
        {"a\r\nb", {"a", "b"}, {}},
        {"a\n****\nb\n****\n", {"a"}, {"b", "****"}},
        {"", {}, {}},
    };
    for (const auto& r : reads) {
        std::string problem;
        auto staged = saves::parseFile(file("news.qx1"), r.text, problem);
        ASSERT_TRUE(staged);
        EXPECT_EQ(staged->stores[0][0], r.news) << r.text;
        EXPECT_EQ(staged->stores[1][0], r.negos) << r.text;
    }
}
