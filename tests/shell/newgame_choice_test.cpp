// The promotion choice: hover texts, the click that builds the game, and the
// main screen it lands on.
#include <functional>

#include "newgame_support.h"
#include "shell/settings.h"

using newgame_support::NewGameFolder;
using shell::Promotion;

namespace {

struct ChoiceGame : NewGameFolder {
    ChoiceGame() { startNewGame(); }
    ui::Image& logo(Promotion p) {
        return p == Promotion::first ? game.promotionChoice.firstLogo : game.promotionChoice.secondLogo;
    }
    bool choose(Promotion p) {
        return run([&] { logo(p).click(); });
    }
    // Replaces value field `field` (1-based, even) of the new-game data file.
    void setStartField(int field, const std::string& value) {
        std::istringstream in(newgame_support::fixture("newgamedata.qx1"));
        std::string line, out;
        for (int n = 1; std::getline(in, line); ++n) {
            if (n == field / 2) line = "\"L" + std::to_string(field - 1) + "\"," + value;
            out += line + "\n";
        }
        folder.write("newgamedata.qx1", out);
    }
};

struct Choice : ::testing::Test, ChoiceGame {};

void expectNoGameYet(game::Game& game) {
    EXPECT_EQ(game.desktop.top(), &game.promotionChoice);
    EXPECT_FALSE(game.main.visible());
    EXPECT_TRUE(game.world.info.empty());
    EXPECT_TRUE(game.roster.table.empty());
    EXPECT_TRUE(game.champions.belt1History.empty());
    EXPECT_EQ(game.main.day, "");
    EXPECT_EQ(game.main.fulldate.caption, "");
    EXPECT_EQ(game.main.balance.caption, "");
    EXPECT_EQ(game.main.logo.picture, "");
    EXPECT_EQ(game.world.federation, "");
    EXPECT_EQ(game.tv.quality, "");
}

}  // namespace

TEST_F(Choice, HoverShowsTheHoveredPromotionAndChangesNoStore) {
    auto& c = game.promotionChoice;
    run([&] { c.firstLogo.mouseMove(10, 10); });
    EXPECT_EQ(c.promotionName.caption, "first item 3");
    EXPECT_EQ(c.promotionDescription.caption, "first item 94");
    run([&] { c.secondLogo.mouseMove(3, 4); });
    EXPECT_EQ(c.promotionName.caption, "second item 3");
    EXPECT_EQ(c.promotionDescription.caption, "second item 94");

    // Read afresh each time: a changed file shows at once; lines it lacks read "".
    cut("wcwinfo.txt", 4);
    run([&] { c.secondLogo.mouseMove(5, 5); });
    EXPECT_EQ(c.promotionName.caption, "second item 3");
    EXPECT_EQ(c.promotionDescription.caption, "");
    expectNoGameYet(game);
    EXPECT_EQ(dialogs.shown().size(), 1u);  // the name box only
}

TEST(ChoiceClick, BuildsTheGameFromThePicturesBlock) {
    struct Case {
        Promotion promotion;
        int firstField;  // field of value 1 in the new-game data file
        const char* who;
        const char* day;
        const char* month;
        const char* number;
        const char* year;
        const char* startday;
        const char* dayssincewin;
        const char* balance;
        const char* logoFile;
        const char* rosterSecondName;
        int rosterCount;
        const char* quality;
        const char* commtotal1;
        const char* commtotal2;
    };
    const Case cases[] = {
        {Promotion::first, 70, "first", "Saturday", "July", "30", "1999", "28", "45", "1500000", "first.png",
         "First One", 3, "5", "89", "81"},
        {Promotion::second, 2, "second", "Tuesday", "March", "5", "2001", "5", "0", "-250", "second.png",
         "Second One", 2, "4", "71", "72"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.who);
        ChoiceGame t;
        game::Game& g = t.game;
        const std::string picture = t.logo(k.promotion).picture;
        ASSERT_TRUE(t.choose(k.promotion));
        EXPECT_EQ(t.dialogs.shown().size(), 1u);

        // Value k of the block comes from field first + 2(k - 1); the others
        // hold "v" and their field number.
        auto v = [&](int value) { return "v" + std::to_string(k.firstField + 2 * (value - 1)); };
        auto& m = g.main;
        EXPECT_EQ(m.day, k.day);
        EXPECT_EQ(m.month, k.month);
        EXPECT_EQ(m.number, k.number);
        EXPECT_EQ(m.year, k.year);
        EXPECT_EQ(m.nextppv, std::string(k.who == std::string("first") ? "First" : "Second") + " PPV " + k.year);
        EXPECT_EQ(g.world.topbeltvalue, v(6));
        auto& ch = g.champions;
        EXPECT_EQ(ch.belt1Champion.caption, v(7));
        EXPECT_EQ(ch.belt2Champion.caption, v(8));
        EXPECT_EQ(ch.belt3Champion.caption, v(9));
        EXPECT_EQ(ch.belt4Champion.caption, v(10));
        EXPECT_EQ(ch.belt5Champion.caption, v(11));
        EXPECT_EQ(ch.belt6Champions.caption, v(12));
        EXPECT_EQ(ch.tagchamp1, v(13));
        EXPECT_EQ(ch.tagchamp2, v(14));
        const std::vector<std::string>* histories[] = {&ch.belt1History, &ch.belt2History, &ch.belt3History,
                                                       &ch.belt4History, &ch.belt5History, &ch.belt6History};
        for (int b = 0; b < 6; ++b) EXPECT_EQ(*histories[b], std::vector<std::string>{v(15 + b)});
        auto& r = g.titleHistory;
        EXPECT_EQ(r.currentreign1, k.firstField == 70 ? "045" : "");
        EXPECT_EQ(r.currentreign2, v(22));
        EXPECT_EQ(r.currentreign6, v(26));
        auto& tv = g.tv;
        EXPECT_EQ(tv.opphighestrating, v(27));
        EXPECT_EQ(tv.opplowestrating, v(28));
        EXPECT_EQ(tv.show1aud, v(29));
        EXPECT_EQ(tv.show2aud, v(30));
        EXPECT_EQ(tv.ppvaud, v(31));
        EXPECT_EQ(tv.show1att, v(32));
        EXPECT_EQ(tv.show2att, v(33));
        EXPECT_EQ(tv.ppvatt, v(34));

        EXPECT_EQ(g.world.startday, k.startday);
        EXPECT_EQ(g.world.dayssincewin, k.dayssincewin);
        const std::string who = k.who;
        ASSERT_EQ(g.world.info.size(), 123u);
        EXPECT_EQ(g.world.info[0], who + " item 0");
        EXPECT_EQ(g.world.info[122], "0");
        EXPECT_EQ(g.world.federation, who + " item 1");
        EXPECT_EQ(g.world.interviewer1, who + " item 65");
        EXPECT_EQ(g.world.interviewer2, who + " item 67");
        // Record news reads the belt captions: this promotion's from the first day.
        for (int b = 1; b <= 6; ++b) EXPECT_EQ(ch.caption(b).caption, who + " item " + std::to_string(19 + 4 * b));
        EXPECT_EQ(ch.heading.caption, "Current " + who + " item 1 Title Holders");

        ASSERT_EQ(g.roster.table.count(), k.rosterCount);
        EXPECT_EQ(g.roster.table[0].names, k.firstField == 70 ? "First Placeholder" : "Second Placeholder");
        EXPECT_EQ(g.roster.table[1].names, k.rosterSecondName);

        EXPECT_EQ(tv.quality, k.quality);
        ui::Label* qualities[] = {&tv.quality1, &tv.quality2, &tv.quality3, &tv.quality4, &tv.quality5};
        for (int q = 0; q < 5; ++q)
            EXPECT_EQ(qualities[q]->backColour,
                      q + 1 == std::stoi(k.quality) ? ui::colour::yellow : ui::colour::white);
        EXPECT_EQ(tv.commtotal1, k.commtotal1);
        EXPECT_EQ(tv.commtotal2, k.commtotal2);
        for (const std::string* c : {&tv.comm1a, &tv.comm1b, &tv.comm1c, &tv.comm2a, &tv.comm2b, &tv.comm2c})
            EXPECT_EQ(*c, "0");

        // The main screen it lands on.
        EXPECT_EQ(g.desktop.top(), &m);
        EXPECT_FALSE(g.promotionChoice.visible());
        EXPECT_EQ(m.fulldate.caption, std::string(k.day) + " " + k.number + " " + k.month + " " + k.year);
        EXPECT_EQ(m.dollarSign.caption, "$");
        EXPECT_EQ(m.balance.caption, k.balance);
        EXPECT_EQ(m.ratingCaption.caption, "Rating");
        EXPECT_EQ(m.ratingpluspercent.caption, "");
        EXPECT_EQ(m.openRivalRoster.caption, who + " item 9");
        EXPECT_EQ(m.openThirdRoster.caption, who + " item 17");
        EXPECT_EQ(m.openTrainingCamp.caption, who + " item 61");
        EXPECT_EQ(m.openMerchandise.visible, std::string(k.day) == "Saturday");
        EXPECT_EQ(m.logo.picture, picture);
        EXPECT_EQ(std::filesystem::path(m.logo.picture).filename(), k.logoFile);
    }
}

TEST(ChoiceClick, StartDayAboveTwentyEightIsCapped) {
    const std::pair<const char*, const char*> cases[] = {
        {"30", "28"}, {"29", "28"}, {"28", "28"}, {"5", "5"}, {"31", "28"}};
    for (auto [number, startday] : cases) {
        SCOPED_TRACE(number);
        ChoiceGame t;
        t.setStartField(74, number);
        ASSERT_TRUE(t.choose(Promotion::first));
        EXPECT_EQ(t.game.main.number, number);
        EXPECT_EQ(t.game.world.startday, startday);
    }
}

TEST_F(Choice, TheLogoIsTheClickedPictureNotReadAgain) {
    remove("first.png");
    ASSERT_TRUE(choose(Promotion::first));
    EXPECT_EQ(game.main.logo.picture, game.promotionChoice.firstLogo.picture);
    EXPECT_FALSE(game.main.logo.picture.empty());
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST(ChoiceBadInput, TellsWhatIsWrongAndStaysOnTheChoice) {
    struct Case {
        std::string name;
        Promotion promotion;
        const char* file;
        std::function<void(ChoiceGame&)> spoil;
        std::string message;
    };
    std::vector<Case> cases = {
        {"no new-game data", Promotion::second, "newgamedata.qx1", [](ChoiceGame& t) { t.remove("newgamedata.qx1"); },
         "The file \"newgamedata.qx1\" is missing or cannot be read."},
        {"first block missing", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.cut("newgamedata.qx1", 34); },
         "The file \"newgamedata.qx1\" is too short: it has 68 fields, and this promotion needs 136."},
        {"blank lines for the last pair", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) {
             t.cut("newgamedata.qx1", 67);
             t.folder.write("newgamedata.qx1", t.files.read("newgamedata.qx1").value() + "\n\n");
         },
         "The file \"newgamedata.qx1\" is too short: it has 134 fields, and this promotion needs 136."},
        {"info file missing", Promotion::second, "wcwinfo.txt", [](ChoiceGame& t) { t.remove("wcwinfo.txt"); },
         "The file \"wcwinfo.txt\" is missing or cannot be read."},
        {"roster cut short", Promotion::first, "wwf1.qx1",
         [](ChoiceGame& t) { t.folder.write("wwf1.qx1", newgame_support::fixture("wwf1.qx1") + "Cut Short,1,2,3\n"); },
         "The file \"wwf1.qx1\" is damaged: record 4 ends after 4 of its 19 fields."},
        {"roster missing", Promotion::second, "wcw1.qx1", [](ChoiceGame& t) { t.remove("wcw1.qx1"); },
         "The file \"wcw1.qx1\" is missing or cannot be read."},
        // A description that lost its quotes holds one field too many, a later
        // record one too few: the count comes out whole, the kinds do not.
        {"two slips that cancel out", Promotion::first, "wwf1.qx1",
         [](ChoiceGame& t) {
             t.replace("wwf1.qx1", "\"Tall, quick and loud\"", "Tall, quick and loud");
             t.replace("wwf1.qx1", "First Two Lock,no,2", "First Two Lock,2");
         },
         "The file \"wwf1.qx1\" is damaged: record 2, which begins \"First One\", holds \"quick and loud\" in column "
         "roles, which takes a whole number. A comma inside a text needs the text in double quotes."},
        // A field lost alone: told where the fields first go wrong, not at
        // the end of the file where they run out.
        {"a field lost", Promotion::first, "wwf1.qx1",
         [](ChoiceGame& t) { t.replace("wwf1.qx1", "First One Drop,First Team,", "First One Drop,"); },
         "The file \"wwf1.qx1\" is damaged: record 2, which begins \"First One\", holds \"First Faction\" in column "
         "morale, which takes a whole number. A comma inside a text needs the text in double quotes."},
        // The rules compare the alignment as exact text.
        {"alignment", Promotion::first, "wwf1.qx1", [](ChoiceGame& t) { t.setField("wwf1.qx1", 4, 8, "\"Heel \""); },
         "The file \"wwf1.qx1\" is damaged: record 3, which begins \"First Two\", holds \"Heel \" in column faceheel, "
         "which takes Face or Heel. A comma inside a text needs the text in double quotes."},
        {"contract with no year", Promotion::second, "wcw1.qx1",
         [](ChoiceGame& t) { t.setField("wcw1.qx1", 2, 9, "April"); },
         "The file \"wcw1.qx1\" is damaged: record 2, which begins \"Second One\", holds \"April\" in column style, "
         "which takes a month and a year. A comma inside a text needs the text in double quotes."},
    };
    // A letter in each number column of the starting roster, here its third record.
    const std::pair<int, const char*> numbers[] = {{2, "pop"},   {3, "ent"},     {4, "wages"},   {5, "values"},
                                                   {7, "roles"}, {12, "injury"}, {13, "morale"}, {19, "retire"}};
    for (auto [field, column] : numbers)
        cases.push_back({std::string("a letter in ") + column, Promotion::first, "wwf1.qx1",
                         [field = field](ChoiceGame& t) { t.setField("wwf1.qx1", 4, field, "4x"); },
                         std::string("The file \"wwf1.qx1\" is damaged: record 3, which begins \"First Two\", holds "
                                     "\"4x\" in column ") +
                             column + ", which takes a whole number. A comma inside a text needs the text in double "
                                      "quotes."});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChoiceGame t;
        c.spoil(t);
        t.dialogs.expectMessage(c.message);
        ASSERT_TRUE(t.choose(c.promotion));
        EXPECT_EQ(t.dialogs.remaining(), 0u);
        expectNoGameYet(t.game);

        t.mend(c.file);
        ASSERT_TRUE(t.choose(c.promotion));
        EXPECT_EQ(t.game.desktop.top(), &t.game.main);
        EXPECT_EQ(t.game.world.info.size(), 123u);
        EXPECT_EQ(t.game.champions.belt1History.size(), 1u);
    }
}

TEST_F(Choice, TheSecondBlockNeedsOnlyItsOwnSixtyEightFields) {
    cut("newgamedata.qx1", 34);
    ASSERT_TRUE(choose(Promotion::second));
    EXPECT_EQ(game.main.day, "Tuesday");
    EXPECT_EQ(game.tv.ppvatt, "v68");
}

TEST_F(Choice, ALastValueLeftEmptyStillCounts) {
    cut("newgamedata.qx1", 67);
    folder.write("newgamedata.qx1", files.read("newgamedata.qx1").value() + "\"L135\",\n\n");
    ASSERT_TRUE(choose(Promotion::first));
    EXPECT_EQ(game.tv.ppvatt, "");
    EXPECT_EQ(game.tv.show2att, "v134");
}

TEST_F(Choice, MainScreenMenuLiesInsideTheLayoutWithoutOverlaps) {
    ASSERT_TRUE(choose(Promotion::first));
    auto& m = game.main;
    std::vector<ui::Label*> menu = {&m.openRoster,   &m.openFeuds,       &m.openChampionships, &m.openTv,
                                    &m.openTrainingCamp, &m.exitGame,    &m.callMeeting,       &m.openDeals,
                                    &m.openPushes,   &m.openPayPerView,  &m.toggleSavePanel,   &m.openMerchandise,
                                    &m.otherRostersHeading, &m.openRivalRoster, &m.openThirdRoster,
                                    &m.openMoreRosters, &m.nextDay};
    std::vector<const ui::Control*> shown(menu.begin(), menu.end());
    shown.push_back(&m.logo);
    shown.insert(shown.end(), {&m.fulldate, &m.dollarSign, &m.balance, &m.ratingCaption, &m.ratingpluspercent});
    for (size_t i = 0; i < shown.size(); ++i) {
        const ui::Rect& a = shown[i]->rect;
        EXPECT_TRUE(shown[i]->visible) << shown[i]->name();
        EXPECT_GT(a.w, 0) << shown[i]->name();
        EXPECT_LE(a.x + a.w, ui::kLayoutWidth) << shown[i]->name();
        EXPECT_LE(a.y + a.h, ui::kLayoutHeight) << shown[i]->name();
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const ui::Rect& b = shown[j]->rect;
            bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
            EXPECT_FALSE(overlap) << shown[i]->name() << " overlaps " << shown[j]->name();
        }
    }
    // Every entry but the heading answers a click.
    for (ui::Label* l : menu) EXPECT_EQ(static_cast<bool>(l->onClick), l != &m.otherRostersHeading) << l->name();
}

TEST_F(Choice, SettingsPastTheEndReadEmptyAndChangeNothing) {
    ASSERT_TRUE(choose(Promotion::second));
    const auto& info = game.world.info;
    EXPECT_EQ(shell::settings::read(info, shell::settings::profile), "2");
    EXPECT_EQ(shell::settings::read(info, 200), "");
    EXPECT_EQ(shell::settings::read(info, -1), "");
    EXPECT_EQ(info.size(), 123u);
}

// A short info file is taken as it stands: the items it lacks read as empty
// text, and the game starts all the same.
TEST(ChoiceShortInfo, TheAbsentItemsReadEmpty) {
    struct Case {
        int lines;
        const char* balance;      // item 63
        const char* interviewer;  // item 65
        const char* weekCount;    // item 122
    };
    const Case cases[] = {
        {122, "1500000", "first item 65", ""},
        {64, "1500000", "", ""},
        {10, "", "", ""},
        {0, "", "", ""},
    };
    namespace set = shell::settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        ChoiceGame t;
        t.cut("wwfinfo.txt", c.lines);
        ASSERT_TRUE(t.choose(Promotion::first));
        EXPECT_EQ(t.dialogs.shown().size(), 1u);  // the name box only
        EXPECT_EQ(t.game.desktop.top(), &t.game.main);
        const auto& info = t.game.world.info;
        EXPECT_EQ(info.size(), static_cast<size_t>(c.lines));
        EXPECT_EQ(t.game.main.balance.caption, c.balance);
        EXPECT_EQ(t.game.world.interviewer1, c.interviewer);
        EXPECT_EQ(set::read(info, set::challengeWeekCount), c.weekCount);
        EXPECT_FALSE(t.game.main.logo.picture.empty());  // the one already shown
    }
}
