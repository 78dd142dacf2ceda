// "START NEW GAME": the name box, the source rosters, the manager lists and
// the two logos, and what a bad data file leaves behind.
#include <functional>

#include "newgame_support.h"

using newgame_support::NewGameFolder;

namespace {

struct StartNewGame : ::testing::Test, NewGameFolder {};

void expectTitleUntouched(game::Game& game) {
    auto& w = game.world;
    EXPECT_EQ(game.desktop.top(), &w);
    EXPECT_FALSE(game.promotionChoice.visible());
    EXPECT_EQ(w.playername, "");
    EXPECT_TRUE(w.wcw.empty() && w.wwf.empty() && w.ecw.empty() && w.other.empty());
    EXPECT_TRUE(w.wcwmanagers.empty() && w.wcwmanagersmf.empty() && w.wwfmanagers.empty() &&
                w.wwfmanagersmf.empty());
    EXPECT_EQ(game.promotionChoice.firstLogo.picture, "");
    EXPECT_EQ(game.promotionChoice.secondLogo.picture, "");
}

}  // namespace

TEST(StartNewGameName, CancelledOrEmptyReadsNoFileAndAsksAgain) {
    // An empty working folder: reading any file would show a box the script
    // does not expect.
    testing_support::TestGame t;
    t.game.world.show();
    for (int attempt = 0; attempt < 2; ++attempt) {
        t.dialogs.expectInput("", "Enter your name.");
        ASSERT_TRUE(t.run([&] { t.game.world.startNewGame.click(); }));
        expectTitleUntouched(t.game);
    }
    ASSERT_EQ(t.dialogs.shown().size(), 2u);
    const auto& box = t.dialogs.shown()[1];
    EXPECT_EQ(box.kind, platform::ScriptedDialogs::Shown::Input);
    EXPECT_EQ(box.title, "Brawlhaven");
    EXPECT_EQ(box.defaultText, "Player 1");
}

TEST_F(StartNewGame, ReadsRostersAndManagersAndShowsBothLogos) {
    ASSERT_TRUE(startNewGame("   "));
    auto& w = game.world;
    EXPECT_EQ(w.playername, "   ");  // blanks only are a name, kept as typed

    // Item 0 of each source roster is the file's first record.
    ASSERT_EQ(w.wcw.count(), 2);
    EXPECT_EQ(w.wcw[0].names, "Source Placeholder C");
    const auto& cobalt = w.wcw[1];  // one record over two lines
    EXPECT_EQ(cobalt.names, "Cobalt");
    EXPECT_EQ(cobalt.pop, "75");  // written 075
    EXPECT_EQ(cobalt.desc, "Cool, calm");
    EXPECT_EQ(cobalt.role, "2");
    EXPECT_EQ(cobalt.alterego, "Azure");
    EXPECT_EQ(cobalt.retire, "4");
    ASSERT_EQ(w.wwf.count(), 2);
    EXPECT_EQ(w.wwf[1].names, "Umber");
    ASSERT_EQ(w.ecw.count(), 1);  // only the placeholder row
    ASSERT_EQ(w.other.count(), 3);  // the trailing blank line adds no one
    EXPECT_EQ(w.other[2].tagteam, "Earth Tones");
    EXPECT_EQ(w.other[2].ringstyle, "Old Heavyweight");

    // Manager lists have no placeholder: item 0 is a real manager.
    EXPECT_EQ(w.wcwmanagers, (std::vector<std::string>{"Mgr Alpha", "Mgr Beta", "Mgr Gamma"}));
    EXPECT_EQ(w.wcwmanagersmf, (std::vector<std::string>{"m", "f", "m"}));
    EXPECT_EQ(w.wwfmanagers, (std::vector<std::string>{"Mgr Delta", "Mgr Epsilon"}));
    EXPECT_EQ(w.wwfmanagersmf, (std::vector<std::string>{"f", "m"}));

    auto& choice = game.promotionChoice;
    EXPECT_EQ(game.desktop.top(), &choice);
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(std::filesystem::path(choice.firstLogo.picture).filename(), "first.png");
    EXPECT_EQ(std::filesystem::path(choice.secondLogo.picture).filename(), "second.png");
    EXPECT_LT(choice.firstLogo.rect.x, choice.secondLogo.rect.x);
    EXPECT_EQ(choice.heading.caption, "Choose Your Promotion  ");
    EXPECT_EQ(choice.promotionName.caption, "");
    EXPECT_EQ(choice.promotionDescription.caption,
              "Welcome to Brawlhaven. Please select which promotion you wish to take control of.");
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

// A byte-order mark an editor put before a file is no part of its first
// field: the first manager is known by his name, and so is his sex.
TEST_F(StartNewGame, AByteOrderMarkBeforeAFileIsLeftOut) {
    for (const char* file : {"wwfmanagers.qx1", "wcw.qx1"})
        folder.write(file, "\xEF\xBB\xBF" + newgame_support::fixture(file));
    ASSERT_TRUE(startNewGame());
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(game.world.wwfmanagers, (std::vector<std::string>{"Mgr Delta", "Mgr Epsilon"}));
    EXPECT_EQ(game.world.wwfmanagersmf, (std::vector<std::string>{"f", "m"}));
    EXPECT_EQ(game.world.wcw[0].names, "Source Placeholder C");
}

// Only the logo's line of an info file is shown here, but the file is read
// whole: a line added above the logo's would name another file, and the box
// would blame a picture.
TEST_F(StartNewGame, ALineAddedAboveTheLogoIsToldAsSuch) {
    folder.write("wwfinfo.txt", "\n" + newgame_support::fixture("wwfinfo.txt"));
    dialogs.expectInput("Player 1", "Enter your name.")
        .expectMessage("The file \"wwfinfo.txt\" holds 124 lines, and the game reads 123, one item a line, so a line "
                       "was added. The first line out of place is line 1, which holds \"\" where the label "
                       "\"Promotion Code\" belongs.");
    ASSERT_TRUE(run([&] { game.world.startNewGame.click(); }));
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(game.desktop.top(), &game.world);
    EXPECT_EQ(game.promotionChoice.firstLogo.picture, "");
}

TEST(StartNewGameBadInput, TellsWhatIsWrongLeavesTheTitleAndASecondTryWorks) {
    struct Case {
        const char* file;
        std::function<void(NewGameFolder&)> spoil;
        std::string message;
    };
    std::vector<Case> cases = {
        {"ecw.qx1", [](NewGameFolder& t) { t.remove("ecw.qx1"); },
         "The file \"ecw.qx1\" is missing or cannot be read."},
        {"otherbig.qx1",
         [](NewGameFolder& t) { t.folder.write("otherbig.qx1", newgame_support::fixture("wwf.qx1") + "Cut,1,2\n"); },
         "The file \"otherbig.qx1\" is damaged: record 3 ends after 3 of its 16 fields."},
        {"wcwmanagers.qx1", [](NewGameFolder& t) { t.folder.write("wcwmanagers.qx1", "Mgr Alpha,m\nMgr Beta\n"); },
         "The file \"wcwmanagers.qx1\" is damaged: record 2 ends after 1 of its 2 fields."},
        // Reading /proc/self/mem from its start fails as a failing disk does.
        {"wwf.qx1",
         [](NewGameFolder& t) {
             t.remove("wwf.qx1");
             std::filesystem::create_symlink("/proc/self/mem", t.folder.path() / "wwf.qx1");
         },
         "The file \"wwf.qx1\" cannot be read: Input/output error."},
        {"wcw.qx1",
         [](NewGameFolder& t) {
             t.remove("wcw.qx1");
             std::filesystem::create_directory(t.folder.path() / "wcw.qx1");
         },
         "The file \"wcw.qx1\" cannot be read: Is a directory."},
        {"wwf.qx1", [](NewGameFolder& t) { t.folder.write("wwf.qx1", "\n"); },
         "The file \"wwf.qx1\" holds no records. The first record of a roster is a reserved row that is never "
         "shown, and the game cannot do without it."},
        {"wcwinfo.txt", [](NewGameFolder& t) { t.cut("wcwinfo.txt", 56); },
         "The file \"wcwinfo.txt\" holds 56 lines, and the game reads 123, one item a line, so 67 lines were "
         "removed."},
        {"wwfinfo.txt", [](NewGameFolder& t) { t.folder.write("wwfinfo.txt", ""); },
         "The file \"wwfinfo.txt\" holds 0 lines, and the game reads 123, one item a line, so 123 lines were "
         "removed."},
        {"second.png", [](NewGameFolder& t) { t.remove("second.png"); },
         "The picture \"second.png\" could not be shown: the file is missing or is not a picture."},
        {"first.png", [](NewGameFolder& t) { t.folder.write("first.png", "not a picture"); },
         "The picture \"first.png\" could not be shown: the file is missing or is not a picture."},
        // Fields of the wrong kind. A description that lost its quotes holds
        // one field too many, a later record one too few: the count comes out
        // whole, and the shifted fields show at the first slip.
        {"otherbig.qx1",
         [](NewGameFolder& t) {
             t.replace("otherbig.qx1", "\"One\"", "One, two");
             t.replace("otherbig.qx1", "Sienna Roll,Earth Tones", "Sienna Roll");
         },
         "The file \"otherbig.qx1\" is damaged: record 2, which begins \"Ochre\", holds \"two\" in column role, "
         "which takes a whole number. A comma inside a text needs the text in double quotes."},
        {"wwf.qx1", [](NewGameFolder& t) { t.setField("wwf.qx1", 2, 10, "face"); },
         "The file \"wwf.qx1\" is damaged: record 2, which begins \"Umber\", holds \"face\" in column heelface, "
         "which takes Face or Heel."},
        // The reserved row is never shown, but a slip in it shifts every record after it.
        {"ecw.qx1", [](NewGameFolder& t) { t.setField("ecw.qx1", 1, 8, "ten"); },
         "The file \"ecw.qx1\" is damaged: record 1, which begins \"Source Placeholder E\", holds \"ten\" in column "
         "prob, which takes a whole number."},
        {"wcwmanagers.qx1", [](NewGameFolder& t) { t.replace("wcwmanagers.qx1", "Mgr Beta,f", "Mgr Beta,F"); },
         "The file \"wcwmanagers.qx1\" is damaged: record 2, which begins \"Mgr Beta\", holds \"F\" in column sex, "
         "which takes m or f."},
        // A name that lost its quotes is split in two, and its second half is
        // no sex of a manager: a shifted text, so the hint is given.
        {"wwfmanagers.qx1", [](NewGameFolder& t) { t.folder.write("wwfmanagers.qx1", "Delta, Mgr,f\n"); },
         "The file \"wwfmanagers.qx1\" is damaged: record 1, which begins \"Delta\", holds \"Mgr\" in column sex, "
         "which takes m or f. A comma inside a text needs the text in double quotes."},
        // A bid for a wrestler this hard to sign reached a number no int holds.
        {"wwf.qx1", [](NewGameFolder& t) { t.setField("wwf.qx1", 2, 8, "99999999999"); },
         "The file \"wwf.qx1\" is damaged: record 2, which begins \"Umber\", holds \"99999999999\" in column prob, "
         "which takes a whole number, and this one is too big: the game counts from -2,147,483,647 to "
         "2,147,483,647."},
        {"otherbig.qx1", [](NewGameFolder& t) { t.replace("otherbig.qx1", "\"One\"", "\"One"); },
         "The file \"otherbig.qx1\" is damaged: record 2, which begins \"Ochre\", holds a text whose quotes are not "
         "closed. A text in double quotes ends on its own line at its closing quote, and only a comma or the line's "
         "end may follow it. The file reads:\n\"One,1,6,no,Heel,Ochre Kick,no,a pipe,p,Hardcore,1"},
        {"wcwmanagers.qx1", [](NewGameFolder& t) { t.replace("wcwmanagers.qx1", "Mgr Beta", "\"Mgr \"\"B\"\"\""); },
         "The file \"wcwmanagers.qx1\" is damaged: record 2 holds a double quote inside a text. A text cannot hold a "
         "double quote, not even a doubled one. The file reads:\n\"Mgr \"\"B\"\"\""},
    };
    // A letter in each number column of a roster, here its second record, on
    // a line of the fields a record takes: no comma is to blame.
    const std::pair<int, const char*> numbers[] = {{2, "pop"},  {3, "ent"},  {4, "wages"}, {5, "value"},
                                                   {7, "role"}, {8, "prob"}, {16, "retire"}};
    for (auto [field, column] : numbers)
        cases.push_back({"wwf.qx1", [field = field](NewGameFolder& t) { t.setField("wwf.qx1", 2, field, "4x"); },
                         std::string("The file \"wwf.qx1\" is damaged: record 2, which begins \"Umber\", holds \"4x\" "
                                     "in column ") +
                             column + ", which takes a whole number."});
    // A case that fails ends only itself, so that every case that fails is told.
    auto check = [](const Case& c) {
        SCOPED_TRACE(c.message);
        NewGameFolder t;
        c.spoil(t);
        t.dialogs.expectInput("Player 1", "Enter your name.").expectMessage(c.message);
        ASSERT_TRUE(t.run([&] { t.game.world.startNewGame.click(); }));
        EXPECT_EQ(t.dialogs.remaining(), 0u);
        expectTitleUntouched(t.game);

        t.mend(c.file);
        ASSERT_TRUE(t.startNewGame());
        EXPECT_EQ(t.game.desktop.top(), &t.game.promotionChoice);
        EXPECT_EQ(t.game.world.wcw.count(), 2);
        EXPECT_EQ(t.game.world.wcwmanagers.size(), 3u);
    };
    for (const Case& c : cases) try {
            check(c);
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.message << ": " << e.what();
        }
}
