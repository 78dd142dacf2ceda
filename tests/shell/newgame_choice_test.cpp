// The promotion choice: hover texts, the click that builds the game, and the
// main screen it lands on.
#include <functional>

#include "events/royal_rumble.h"
#include "newgame_support.h"
#include "roster/roster_views.h"
#include "shell/settings.h"

using newgame_support::NewGameFolder;
using shell::Promotion;

namespace {

// Each ChoiceGame starts a new game from the files in its folder and stops at the promotion
// choice. A test whose cases spoil or change those files builds one per case rather than sharing
// the fixture's.
struct ChoiceGame : NewGameFolder {
    ChoiceGame() { startNewGame(); }
    // Maps the enum to its logo image; every value other than Promotion::first gives the second
    // logo.
    ui::Image& logo(Promotion p) {
        return p == Promotion::first ? game.promotionChoice.firstLogo : game.promotionChoice.secondLogo;
    }
    // Clicks the chosen logo inside run and passes on run's result. The tests assert it true
    // before reading any store, so a click that run reports as failing ends the case there.
    bool choose(Promotion p) {
        return run([&] { logo(p).click(); });
    }
};

// Fixture for tests that click once on untouched files. The ChoiceClick and ChoiceBadInput tests
// make a fresh ChoiceGame per case instead.
struct Choice : ::testing::Test, ChoiceGame {};

// Shared check that a click built nothing: the choice stays on top, the main screen stays hidden,
// and each store a click fills is still empty. A bad file must leave all of these so, not half a
// game.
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

// Hovering fills the name and description captions from the hovered promotion's info file. The
// fixture's text items spell their own index, so "first item 3" is item 3 and "first item 94" is
// item 94 of the first promotion's file.
TEST_F(Choice, HoverShowsTheHoveredPromotionAndChangesNoStore) {
    auto& c = game.promotionChoice;
    run([&] { c.firstLogo.mouseMove(10, 10); });
    EXPECT_EQ(c.promotionName.caption, "first item 3");
    EXPECT_EQ(c.promotionDescription.caption, "first item 94");
    // Moving onto the other logo switches both captions to the second promotion's file, wherever
    // the mouse lands within the logo.
    run([&] { c.secondLogo.mouseMove(3, 4); });
    EXPECT_EQ(c.promotionName.caption, "second item 3");
    EXPECT_EQ(c.promotionDescription.caption, "second item 94");

    // Read afresh each time: a changed file shows at once; lines it lacks read "".
    cut("wcwinfo.txt", 4);
    // The info file now holds four lines, so item 3 is still there and item 94 is not. The
    // description reads "" rather than failing, which also shows the file is read again on this
    // hover and not kept from the first.
    run([&] { c.secondLogo.mouseMove(5, 5); });
    EXPECT_EQ(c.promotionName.caption, "second item 3");
    EXPECT_EQ(c.promotionDescription.caption, "");
    // Hovering, even over a cut file, builds nothing of a game.
    expectNoGameYet(game);
    EXPECT_EQ(dialogs.shown().size(), 1u);  // the name box only
}

// Each case lists what one promotion's block of the new-game data, its roster and its info file
// yield once its logo is clicked.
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
    // The blocks hold label, value pairs: the second block is fields 1 to 68, so its value 1 is
    // field 2; the first block is fields 69 to 136, so its value 1 is field 70. The first block's
    // start day is "30", hence startday "28" after the cap tested below.
    const Case cases[] = {
        {Promotion::first, 70, "first", "Saturday", "July", "30", "1999", "28", "45", "1500000", "first.png",
         "First One", 3, "5", "89", "81"},
        {Promotion::second, 2, "second", "Tuesday", "March", "5", "2001", "5", "0", "-250", "second.png",
         "Second One", 2, "4", "71", "72"},
    };
    // A fresh game per case, so the second case reads files the first case's click has not
    // touched.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.who);
        ChoiceGame t;
        game::Game& g = t.game;
        // Taken before the click, so the check below can show that the main screen's logo is this
        // very picture.
        const std::string picture = t.logo(k.promotion).picture;
        // Exactly one dialog after the click, the name box, so no error message was shown.
        ASSERT_TRUE(t.choose(k.promotion));
        EXPECT_EQ(t.dialogs.shown().size(), 1u);

        // Value k of the block comes from field first + 2(k - 1); the others
        // hold their field number, after a "v" where the value is a text.
        auto field = [&](int value) { return std::to_string(k.firstField + 2 * (value - 1)); };
        // Text values in the fixture read "v" plus their field number. For example, the first
        // block's value 7 is field 70 + 12 = 82, read as "v82".
        auto v = [&](int value) { return "v" + field(value); };
        auto& m = g.main;
        EXPECT_EQ(m.day, k.day);
        EXPECT_EQ(m.month, k.month);
        EXPECT_EQ(m.number, k.number);
        EXPECT_EQ(m.year, k.year);
        // The next pay-per-view's name is built from the promotion and the start year, e.g. "First
        // PPV 1999".
        EXPECT_EQ(m.nextppv, std::string(k.who == std::string("first") ? "First" : "Second") + " PPV " + k.year);
        // Value 6 is a number. For the first block, field(6) is 70 + 10 = 80, the "80" the top
        // belt value holds in the fixture.
        EXPECT_EQ(g.world.topbeltvalue, field(6));
        auto& ch = g.champions;
        EXPECT_EQ(ch.belt1Champion.caption, v(7));
        EXPECT_EQ(ch.belt2Champion.caption, v(8));
        EXPECT_EQ(ch.belt3Champion.caption, v(9));
        EXPECT_EQ(ch.belt4Champion.caption, v(10));
        EXPECT_EQ(ch.belt5Champion.caption, v(11));
        EXPECT_EQ(ch.belt6Champions.caption, v(12));
        EXPECT_EQ(ch.tagchamp1, v(13));
        EXPECT_EQ(ch.tagchamp2, v(14));
        // Each of the six belt histories starts with exactly one entry, from values 15 to 20 of
        // the block.
        const std::vector<std::string>* histories[] = {&ch.belt1History, &ch.belt2History, &ch.belt3History,
                                                       &ch.belt4History, &ch.belt5History, &ch.belt6History};
        for (int b = 0; b < 6; ++b) EXPECT_EQ(*histories[b], std::vector<std::string>{v(15 + b)});
        auto& r = g.titleHistory;
        // A reign written "045" is stored in the one spelling of its number.
        EXPECT_EQ(r.currentreign1, k.firstField == 70 ? "45" : "");
        EXPECT_EQ(r.currentreign2, field(22));
        EXPECT_EQ(r.currentreign6, field(26));
        auto& tv = g.tv;
        // Values 27 to 34 are the rival's rating bounds, the audiences and the attendances, each
        // in its own field. For the second block, value 34 is field 2 + 66 = 68.
        EXPECT_EQ(tv.opphighestrating, field(27));
        EXPECT_EQ(tv.opplowestrating, field(28));
        EXPECT_EQ(tv.show1aud, field(29));
        EXPECT_EQ(tv.show2aud, field(30));
        EXPECT_EQ(tv.ppvaud, field(31));
        EXPECT_EQ(tv.show1att, field(32));
        EXPECT_EQ(tv.show2att, field(33));
        EXPECT_EQ(tv.ppvatt, field(34));

        // dayssincewin follows the first belt's current reign: the first block's "045" gives "45",
        // and the second's empty reign gives "0".
        EXPECT_EQ(g.world.startday, k.startday);
        EXPECT_EQ(g.world.dayssincewin, k.dayssincewin);
        const std::string who = k.who;
        // The info file is read as exactly 123 items for either promotion. Item 0 is the label
        // "Promotion Code", not a value.
        ASSERT_EQ(g.world.info.size(), 123u);
        EXPECT_EQ(g.world.info[0], "Promotion Code");
        EXPECT_EQ(g.world.info[122], "0");
        // The federation and the interviewers are items of the promotion's own info file, named by
        // the index the fixture spells into each.
        EXPECT_EQ(g.world.federation, who + " item 1");
        EXPECT_EQ(g.world.interviewer1, who + " item 65");
        EXPECT_EQ(g.world.interviewer2, who + " item 67");
        // Record news reads the belt captions: this promotion's from the first day.
        for (int b = 1; b <= 6; ++b) EXPECT_EQ(ch.caption(b).caption, who + " item " + std::to_string(19 + 4 * b));
        // The heading embeds the federation name, item 1.
        EXPECT_EQ(ch.heading.caption, "Current " + who + " item 1 Title Holders");

        // The roster comes from the promotion's own roster file: three records for the first case,
        // two for the second. Record 0 is the placeholder named after the promotion.
        ASSERT_EQ(g.roster.table.count(), k.rosterCount);
        EXPECT_EQ(g.roster.table[0].names, k.firstField == 70 ? "First Placeholder" : "Second Placeholder");
        EXPECT_EQ(g.roster.table[1].names, k.rosterSecondName);

        // Exactly one of the five quality labels is yellow, the one whose number equals the
        // quality: "5" lights quality5 and "4" lights quality4. The rest stay white.
        EXPECT_EQ(tv.quality, k.quality);
        ui::Label* qualities[] = {&tv.quality1, &tv.quality2, &tv.quality3, &tv.quality4, &tv.quality5};
        for (int q = 0; q < 5; ++q)
            EXPECT_EQ(qualities[q]->backColour,
                      q + 1 == std::stoi(k.quality) ? ui::colour::yellow : ui::colour::white);
        // The comm totals come from the data, while each of the six per-show comm values starts at
        // "0".
        EXPECT_EQ(tv.commtotal1, k.commtotal1);
        EXPECT_EQ(tv.commtotal2, k.commtotal2);
        for (const std::string* c : {&tv.comm1a, &tv.comm1b, &tv.comm1c, &tv.comm2a, &tv.comm2b, &tv.comm2c})
            EXPECT_EQ(*c, "0");

        // The main screen it lands on.
        EXPECT_EQ(g.desktop.top(), &m);
        EXPECT_FALSE(g.promotionChoice.visible());
        // The full date joins day, number, month and year with spaces, e.g. "Saturday 30 July
        // 1999". It uses the written number, not the capped startday.
        EXPECT_EQ(m.fulldate.caption, std::string(k.day) + " " + k.number + " " + k.month + " " + k.year);
        EXPECT_EQ(m.dollarSign.caption, "$");
        EXPECT_EQ(m.balance.caption, k.balance);
        EXPECT_EQ(m.ratingCaption.caption, "Rating");
        EXPECT_EQ(m.ratingpluspercent.caption, "");
        // The menu captions are items 9, 17 and 61 of the info file.
        EXPECT_EQ(m.openRivalRoster.caption, who + " item 9");
        EXPECT_EQ(m.openThirdRoster.caption, who + " item 17");
        EXPECT_EQ(m.openTrainingCamp.caption, who + " item 61");
        // The merchandise entry shows only on a Saturday start: visible for the first case, hidden
        // for the second case's Tuesday.
        EXPECT_EQ(m.openMerchandise.visible, std::string(k.day) == "Saturday");
        EXPECT_EQ(m.logo.picture, picture);
        // The picture is that promotion's own logo file in the fixture.
        EXPECT_EQ(std::filesystem::path(m.logo.picture).filename(), k.logoFile);
    }
}

// Field 74 is the first block's value 3, the start day: 70 + 2 * 2. The written day is kept as the
// shown number, while startday is the smaller of it and 28, so "30" gives "28" and "5" stays "5".
TEST(ChoiceClick, StartDayAboveTwentyEightIsCapped) {
    const std::pair<const char*, const char*> cases[] = {
        {"30", "28"}, {"29", "28"}, {"28", "28"}, {"5", "5"}, {"31", "28"}};
    // "31" is a real July day, so only the cap changes it; the calendar check met in the bad-input
    // test lets it through.
    for (auto [number, startday] : cases) {
        SCOPED_TRACE(number);
        ChoiceGame t;
        t.setStartField(74, number);
        ASSERT_TRUE(t.choose(Promotion::first));
        EXPECT_EQ(t.game.main.number, number);
        EXPECT_EQ(t.game.world.startday, startday);
    }
}

// A number in quotes is stored in the one spelling of its number, so that the
// rules that compare text read it as the rules that count do: an injury of
// " 0" is fit for the royal rumble, a card position of "+2" is the mid card.
TEST(ChoiceClick, AQuotedNumberIsStoredInItsOneSpelling) {
    // Field positions within a roster record, of the 19 each holds: 12 is the injury and 7 the
    // roles, as in the number columns listed in the bad-input test.
    struct Case {
        int field;  // of the third record, First Two
        const char* written;
        const char* stored;
    };
    // Each written form, quoted, signed or with a zero fraction, is stored as its plain digits: "
    // 0", "00" and "-0" all become "0", and "5.0" becomes "5".
    const Case cases[] = {{12, "\" 0\"", "0"}, {12, "\"00\"", "0"}, {12, "\"-0\"", "0"}, {12, "5.0", "5"},
                          {7, "\"+2\"", "2"},  {7, "\" 2 \"", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        ChoiceGame t;
        // Writes into the record "First Two", as the name check below confirms.
        t.setField("wwf1.qx1", 4, c.field, c.written);
        ASSERT_TRUE(t.choose(Promotion::first));
        ASSERT_EQ(t.dialogs.shown().size(), 1u);
        game::Game& g = t.game;
        const roster::Wrestler& two = g.roster.table[2];
        ASSERT_EQ(two.names, "First Two");
        // Field 12 cases are read back from the injury, field 7 cases from the roles.
        EXPECT_EQ(c.field == 12 ? two.injury : two.roles, c.stored);

        // The rumble setup lists First Two only when the stored injury is "0". That holds for the
        // three zero spellings and not for "5", or for the roles cases (false counts as 0).
        t.run([&] { events::royalrumblesetup(g); });
        const auto& fit = g.rumble.availableList.items;
        EXPECT_EQ(std::count(fit.begin(), fit.end(), "First Two"), c.field == 12 && c.stored == std::string("0"));
        // The mid-card view holds First Two in every case. The roles cases show that "+2" and " 2
        // " are read as 2, and the injury cases leave the roles as the fixture wrote them.
        g.roster.viewCombo.text = "View Mid Card Only";
        t.run([&] { roster::chooseview(g); });
        const auto& mid = g.roster.viewNames;
        EXPECT_EQ(std::count(mid.begin(), mid.end(), "First Two"), 1);
    }
}

// So are the settings' numbers: the challenge's length, which its rule
// compares as text with the week count, is reached when written "012".
TEST(ChoiceClick, SettingsNumbersAreStoredInTheirOneSpelling) {
    // Replacing "\n12\n" with "\n012\n" gives a leading zero to the one whole line reading 12, the
    // challenge length.
    ChoiceGame t;
    t.replace("wwfinfo.txt", "\n12\n", "\n012\n");
    // Blanks, a plus sign and a zero fraction around the balance are all dropped. It is stored as
    // "1500000", and the main screen shows the same.
    t.replace("wwfinfo.txt", "1500000", " +1500000.0 ");
    // A decimal setting keeps its fraction but loses the blank before it and the tab after it.
    t.replace("wwfinfo.txt", "4.5", " 4.5\t");
    ASSERT_TRUE(t.choose(Promotion::first));
    EXPECT_EQ(t.dialogs.shown().size(), 1u);
    const auto& info = t.game.world.info;
    namespace set = shell::settings;
    EXPECT_EQ(set::read(info, set::challengeWeeks), "12");
    EXPECT_EQ(set::read(info, set::startingBalance), "1500000");
    EXPECT_EQ(t.game.main.balance.caption, "1500000");
    EXPECT_EQ(set::read(info, set::expectedMondayRating), "4.5");
}

// What the rules read as 0, or as no target, may be left empty: a reign, a
// crowd, a challenge target, the starting balance, which shows as 0.
TEST(ChoiceClick, NumbersLeftEmptyAreTaken) {
    // Value 21 of the first block, the first belt's current reign, is left empty.
    ChoiceGame t;
    t.setStartField(110, "");
    // The quoted "128" is field 128, the first block's value 30 (70 + 2 * 29), the second show's
    // audience.
    t.replace("newgamedata.qx1", "\"128\"", "\"\"");
    // The challenge rating target and the starting balance lines of the info file are emptied.
    t.replace("wwfinfo.txt", "3.5", "");
    t.replace("wwfinfo.txt", "1500000", "");
    ASSERT_TRUE(t.choose(Promotion::first));
    EXPECT_EQ(t.dialogs.shown().size(), 1u);
    // An empty balance is stored empty but shown as "0".
    EXPECT_EQ(t.game.main.balance.caption, "");
    EXPECT_EQ(t.game.main.balance.shown(), "0");
    EXPECT_EQ(t.game.titleHistory.currentreign1, "");
    // With the first belt's reign empty, dayssincewin reads "0", where the fixture's "045" gave
    // "45".
    EXPECT_EQ(t.game.world.dayssincewin, "0");
    EXPECT_EQ(t.game.tv.show2aud, "");
    EXPECT_EQ(shell::settings::read(t.game.world.info, shell::settings::challengeRatingTarget), "");
}

// The new-game data begins with a quoted label, which a mark before it would
// have turned into a text holding a quote.
TEST_F(Choice, AByteOrderMarkBeforeAFileIsLeftOut) {
    // Each of the three files the first promotion reads gets the UTF-8 byte order mark in front of
    // its own fixture text.
    for (const char* file : {"wwf1.qx1", "newgamedata.qx1", "wwfinfo.txt"})
        folder.write(file, "\xEF\xBB\xBF" + newgame_support::fixture(file));
    ASSERT_TRUE(choose(Promotion::first));
    EXPECT_EQ(dialogs.shown().size(), 1u);
    // The start of each file reads as it would without the mark: the roster's first name, the info
    // file's first label and the block's weekday.
    EXPECT_EQ(game.roster.table[0].names, "First Placeholder");
    EXPECT_EQ(game.world.info.at(0), "Promotion Code");
    EXPECT_EQ(game.main.day, "Saturday");
}

// The logo file is removed before the click. The main screen still gets the picture the choice
// already shows, so nothing is loaded from disk for it.
TEST_F(Choice, TheLogoIsTheClickedPictureNotReadAgain) {
    remove("first.png");
    ASSERT_TRUE(choose(Promotion::first));
    EXPECT_EQ(game.main.logo.picture, game.promotionChoice.firstLogo.picture);
    EXPECT_FALSE(game.main.logo.picture.empty());
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

// Each case spoils one file and expects its exact message. It then mends the file and clicks
// again, so a failed click must leave the game able to start at once.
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
             // Cut to 67 lines, that is 134 fields of label and value pairs, then two blank lines.
             // Trailing blank lines are not read as the missing label and value, so the count
             // stays 134.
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
             // Dropping the quotes splits the description into one field too many, and the second
             // replace takes a field from a later record. The file's total comes out right, and
             // only the column kinds show the fault.
             t.replace("wwf1.qx1", "\"Tall, quick and loud\"", "Tall, quick and loud");
             t.replace("wwf1.qx1", "First Two Lock,no,2", "First Two Lock,2");
         },
         "The file \"wwf1.qx1\" is damaged: record 2, which begins \"First One\", holds \"quick and loud\" in column "
         "roles, which takes a whole number. A comma inside a text needs the text in double quotes."},
        // A field lost alone: told where the fields first go wrong, not at
        // the end of the file where they run out, as a record short of a field.
        {"a field lost", Promotion::first, "wwf1.qx1",
         [](ChoiceGame& t) { t.replace("wwf1.qx1", "First One Drop,First Team,", "First One Drop,"); },
         "The file \"wwf1.qx1\" is damaged: record 2 (lines 2 to 3) holds 18 of its 19 fields."},
        // The rules compare the alignment as exact text.
        // A text in quotes, or the column's own sort spelt wrong, is no text
        // pushed on by a lost comma: no hint of one.
        {"alignment", Promotion::first, "wwf1.qx1", [](ChoiceGame& t) { t.setField("wwf1.qx1", 4, 8, "\"Heel \""); },
         "The file \"wwf1.qx1\" is damaged: record 3, which begins \"First Two\", holds \"Heel \" in column faceheel, "
         "which takes Face or Heel."},
        {"contract with no year", Promotion::second, "wcw1.qx1",
         [](ChoiceGame& t) { t.setField("wcw1.qx1", 2, 9, "April"); },
         "The file \"wcw1.qx1\" is damaged: record 2, which begins \"Second One\", holds \"April\" in column style, "
         "which takes a month's full name with its capital and a year, e.g. December 2002."},
        // A description that lost its closing quote ran on to the next
        // wrestler's opening quote, and the next wrestler was lost without a
        // word: his last thirteen fields filled this record exactly.
        {"a closing quote lost in a middle record", Promotion::first, "wwf1.qx1",
         [](ChoiceGame& t) { t.replace("wwf1.qx1", "\"Tall, quick and loud\"", "\"Tall, quick and loud"); },
         "The file \"wwf1.qx1\" is damaged: record 2, which begins \"First One\", holds a text whose quotes are not "
         "closed. A text in double quotes ends on its own line at its closing quote, and only a comma or the line's "
         "end may follow it. The file reads:\n\"Tall, quick and loud,3,Heel"},
        {"a doubled quote", Promotion::first, "wwf1.qx1",
         [](ChoiceGame& t) { t.replace("wwf1.qx1", "\"Second man\"", "\"Second \"\"man\"\"\""); },
         "The file \"wwf1.qx1\" is damaged: record 3, which begins \"First Two\", holds a double quote inside a text. "
         "A text cannot hold a double quote, not even a doubled one. The file reads:\n\"Second \"\"man\"\"\""},
        // Quoted as the file holds them, not as a number the game would write.
        {"eleven digits", Promotion::first, "wwf1.qx1",
         [](ChoiceGame& t) { t.setField("wwf1.qx1", 4, 4, "99999999999"); },
         "The file \"wwf1.qx1\" is damaged: record 3, which begins \"First Two\", holds \"99999999999\" in column "
         "wages, which takes a whole number, and this one is too big: the game counts from -2,147,483,647 to "
         "2,147,483,647."},
        {"twenty digits", Promotion::first, "wwf1.qx1",
         [](ChoiceGame& t) { t.setField("wwf1.qx1", 4, 2, "99999999999999999999"); },
         "The file \"wwf1.qx1\" is damaged: record 3, which begins \"First Two\", holds \"99999999999999999999\" in "
         "column pop, which takes a whole number, and this one is too big: the game counts from -2,147,483,647 to "
         "2,147,483,647."},
        {"a tab in a field", Promotion::first, "wwf1.qx1",
         [](ChoiceGame& t) { t.setField("wwf1.qx1", 4, 13, "45\t50"); },
         "The file \"wwf1.qx1\" is damaged: record 3, which begins \"First Two\", holds \"45[tab]50\" in column "
         "morale, which takes a whole number."},
        // The new-game data, value by value of the clicked picture's block. A
        // value whose label stands in place was not pushed there by a comma.
        {"a letter in the top belt's value", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.setStartField(80, "4x"); },
         "The file \"newgamedata.qx1\" is damaged: value 6, after the label \"First Top Belt Value\", holds \"4x\", "
         "which takes a whole number or nothing."},
        {"a belt's value in words", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.setStartField(80, "forty"); },
         "The file \"newgamedata.qx1\" is damaged: value 6, after the label \"First Top Belt Value\", holds "
         "\"forty\", which takes a whole number or nothing."},
        {"a crowd with an exponent", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.setStartField(132, "1e9"); },
         "The file \"newgamedata.qx1\" is damaged: value 32, after the label \"First Monday Attendance\", holds "
         "\"1e9\", which takes a whole number or nothing."},
        {"a crowd in words", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.setStartField(136, "\"many\""); },
         "The file \"newgamedata.qx1\" is damaged: value 34, after the label \"First PPV Attendance\", holds \"many\", "
         "which takes a whole number or nothing."},
        {"a weekday cut short", Promotion::first, "newgamedata.qx1", [](ChoiceGame& t) { t.setStartField(70, "Sat"); },
         "The file \"newgamedata.qx1\" is damaged: value 1, after the label \"First Start Weekday\", holds \"Sat\", "
         "which takes a weekday's full name with its capital, e.g. Sunday."},
        {"a weekday in small letters", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.setStartField(70, "sunday"); },
         "The file \"newgamedata.qx1\" is damaged: value 1, after the label \"First Start Weekday\", holds "
         "\"sunday\", which takes a weekday's full name with its capital, e.g. Sunday."},
        {"a month in small letters", Promotion::second, "newgamedata.qx1",
         [](ChoiceGame& t) { t.setStartField(4, "march"); },
         "The file \"newgamedata.qx1\" is damaged: value 2, after the label \"Second Start Month\", holds \"march\", "
         "which takes a month's full name with its capital, e.g. January."},
        {"a day with a fraction", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.setStartField(74, "\"30.5\""); },
         "The file \"newgamedata.qx1\" is damaged: value 3, after the label \"First Start Day\", holds \"30.5\", "
         "which takes a whole number."},
        {"a rival rating of twenty digits", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.setStartField(122, "99999999999999999999"); },
         "The file \"newgamedata.qx1\" is damaged: value 27, after the label \"First Rival Rating Top\", holds "
         "\"99999999999999999999\", which takes a whole number or nothing, and this one is too big: the game counts "
         "from -2,147,483,647 to 2,147,483,647."},
        // A start the calendar could never step out of. The day is judged by
        // the month and the year; the weekday is not judged.
        {"the 30th of February", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.setStartField(72, "February"); },
         "The file \"newgamedata.qx1\" is damaged: value 3, after the label \"First Start Day\", holds \"30\", and "
         "the start, \"Saturday 30 February 1999\", is a day the calendar does not have: February 1999 has days 1 "
         "to 28."},
        {"the 29th of February in a common year", Promotion::second, "newgamedata.qx1",
         [](ChoiceGame& t) {
             // Fields 4 and 6 are the second block's values 2 and 3, the month and the day: 2 + 2
             // and 2 + 4. Its year, 2001, is common, so February has days 1 to 28.
             t.setStartField(4, "February");
             t.setStartField(6, "29");
         },
         "The file \"newgamedata.qx1\" is damaged: value 3 holds \"29\", and the start, \"Tuesday 29 February "
         "2001\", is a day the calendar does not have: February 2001 has days 1 to 28."},
        {"the 31st of April", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) {
             // Field 72 is the first block's month and field 74 its day. April 1999 has 30 days,
             // so day 31 is refused.
             t.setStartField(72, "April");
             t.setStartField(74, "31");
         },
         "The file \"newgamedata.qx1\" is damaged: value 3, after the label \"First Start Day\", holds \"31\", and "
         "the start, \"Saturday 31 April 1999\", is a day the calendar does not have: April 1999 has days 1 to 30."},
        {"a day 0", Promotion::first, "newgamedata.qx1", [](ChoiceGame& t) { t.setStartField(74, "0"); },
         "The file \"newgamedata.qx1\" is damaged: value 3, after the label \"First Start Day\", holds \"0\", and "
         "the start, \"Saturday 0 July 1999\", is a day the calendar does not have: July 1999 has days 1 to 31."},
        // A label left out shifts a value into its place: told there, not as a
        // file too short at its end, and the value is not called a label.
        {"a label left out", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.replace("newgamedata.qx1", "\"First Top Belt Value\",", ""); },
         "The file \"newgamedata.qx1\" is damaged: value 6 holds \"First Belt 1 Holder\", which takes a whole "
         "number or nothing. The fields are out of place from the label of value 6 on, where the file holds "
         "\"80\": a label or a value was left out or added before it."},
        {"a value left out", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.replace("newgamedata.qx1", "\"First Top Belt Value\",\"80\"", "\"First Top Belt Value\""); },
         "The file \"newgamedata.qx1\" is damaged: value 6, after the label \"First Top Belt Value\", is missing: the "
         "file holds the next label, \"First Belt 1 Holder\", in its place."},
        // A blank line is an empty field, which moves every field after it on.
        {"a blank line", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.replace("newgamedata.qx1", "\"First Top Belt Value\"", "\n\"First Top Belt Value\""); },
         "The file \"newgamedata.qx1\" is damaged: value 6 holds \"First Top Belt Value\", which takes a whole number "
         "or nothing. Line 40 is blank, and a blank line is read as an empty field, which moves every field after it "
         "one column on."},
        // A history line whose comma lost its quotes pushes every field after
        // it on, until a number's place holds a label.
        {"a comma in a history line", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.setStartField(98, "November 21, 1999 Cassius Thorne"); },
         "The file \"newgamedata.qx1\" is damaged: value 21 holds \"First Belt 1 Current Reign Days\", which takes a "
         "whole number or nothing. The fields are out of place from the label of value 16 on, where the file holds "
         "\"1999 Cassius Thorne\": a label or a value was left out or added before it, or a comma split a text. A "
         "comma inside a text needs the text in double quotes."},
        // A slip in the other promotion's block shifts this one's too.
        {"a label left out in the other block", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.replace("newgamedata.qx1", "\"Second PPV Attendance\",", ""); },
         "The file \"newgamedata.qx1\" is damaged: value 1 holds \"First Start Month\", which takes a weekday's full "
         "name with its capital, e.g. Sunday. The fields are out of place from the label of value 34 of the other "
         "promotion's block on, where the file holds \"68\": a label or a value was left out or added before it."},
        {"a value's quote not closed", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.setStartField(80, "\"40"); },
         "The file \"newgamedata.qx1\" is damaged: value 6, after the label \"First Top Belt Value\", holds a text "
         "whose quotes are not closed. A text in double quotes ends on its own line at its closing quote, and only a "
         "comma or the line's end may follow it. The file reads:\n\"40"},
        {"a label's quote not closed", Promotion::second, "newgamedata.qx1",
         [](ChoiceGame& t) { t.replace("newgamedata.qx1", "\"Second Top Belt Value\"", "\"Second Top Belt Value"); },
         "The file \"newgamedata.qx1\" is damaged: the label of value 6 holds a text whose quotes are not closed. A "
         "text in double quotes ends on its own line at its closing quote, and only a comma or the line's end may "
         "follow it. The file reads:\n\"Second Top Belt Value,\"12\""},
        {"text after a value's closing quote", Promotion::first, "newgamedata.qx1",
         [](ChoiceGame& t) { t.setStartField(98, "\"November 21 1999\" Cassius Thorne"); },
         "The file \"newgamedata.qx1\" is damaged: value 15, after the label \"First Belt 1 History\", holds text "
         "after the closing quote of a text in double quotes. Only blanks may stand between that quote and the next "
         "comma or the line's end. The file reads:\n\"November 21 1999\" Cassius Thorne"},
        // The settings, line by line: no comma splits a line, so no hint of one.
        {"a starting balance in words", Promotion::first, "wwfinfo.txt",
         [](ChoiceGame& t) { t.replace("wwfinfo.txt", "1500000", "1.5 million"); },
         "The file \"wwfinfo.txt\" holds \"1.5 million\" on line 64, after the label \"Starting Balance\", which "
         "takes a whole number or nothing."},
        {"an expected rating with a decimal comma", Promotion::first, "wwfinfo.txt",
         [](ChoiceGame& t) { t.replace("wwfinfo.txt", "4.5", "4,5"); },
         "The file \"wwfinfo.txt\" holds \"4,5\" on line 99, after the label \"Expected Monday Rating\", which takes "
         "a number or nothing."},
        {"a fraction of a draw", Promotion::second, "wcwinfo.txt",
         [](ChoiceGame& t) { t.replace("wcwinfo.txt", "\n75\n", "\n75.5\n"); },
         "The file \"wcwinfo.txt\" holds \"75.5\" on line 105, after the label \"Top Line Draw\", which takes a "
         "whole number or nothing."},
        {"an expected balance too big", Promotion::first, "wwfinfo.txt",
         [](ChoiceGame& t) { t.replace("wwfinfo.txt", "9000000", "99999999999"); },
         "The file \"wwfinfo.txt\" holds \"99999999999\" on line 103, after the label \"Expected Bank Balance\", "
         "which takes a whole number or nothing, and this one is too big: the game counts from -2,147,483,647 to "
         "2,147,483,647."},
        {"a challenge length with a tab", Promotion::first, "wwfinfo.txt",
         [](ChoiceGame& t) { t.replace("wwfinfo.txt", "\n12\n", "\n1\t2\n"); },
         "The file \"wwfinfo.txt\" holds \"1[tab]2\" on line 117, after the label \"Challenge Length In Weeks\", "
         "which takes a whole number or nothing."},
        // The settings whole: a line added or removed moves every item after it.
        {"a line removed in the middle", Promotion::first, "wwfinfo.txt",
         [](ChoiceGame& t) { t.replace("wwfinfo.txt", "1500000\n", ""); },
         "The file \"wwfinfo.txt\" holds 122 lines, and the game reads 123, one item a line, so a line was removed. "
         "The first line out of place is line 65, which holds \"first item 65\" where the label \"First "
         "Interviewer\" belongs."},
        {"a line added at the top", Promotion::second, "wcwinfo.txt",
         [](ChoiceGame& t) { t.folder.write("wcwinfo.txt", "My notes\n" + newgame_support::fixture("wcwinfo.txt")); },
         "The file \"wcwinfo.txt\" holds 124 lines, and the game reads 123, one item a line, so a line was added. The "
         "first line out of place is line 1, which holds \"My notes\" where the label \"Promotion Code\" belongs."},
        {"cut after the January pay-per-view", Promotion::first, "wwfinfo.txt",
         [](ChoiceGame& t) { t.cut("wwfinfo.txt", 70); },
         "The file \"wwfinfo.txt\" holds 70 lines, and the game reads 123, one item a line, so 53 lines were "
         "removed."},
        {"a line added at the end", Promotion::first, "wwfinfo.txt",
         [](ChoiceGame& t) { t.folder.write("wwfinfo.txt", newgame_support::fixture("wwfinfo.txt") + "\n\nextra\n"); },
         "The file \"wwfinfo.txt\" holds 126 lines, and the game reads 123, one item a line, so 3 lines were added."},
        {"empty", Promotion::first, "wwfinfo.txt", [](ChoiceGame& t) { t.folder.write("wwfinfo.txt", ""); },
         "The file \"wwfinfo.txt\" holds 0 lines, and the game reads 123, one item a line, so 123 lines were "
         "removed."},
        // One line removed and one added: the count holds, the kinds do not,
        // and the value's label is not called a label.
        {"a line moved", Promotion::first, "wwfinfo.txt",
         [](ChoiceGame& t) {
             // Item 59's line is removed from the middle and added at the end. The count stays
             // 123, and only a value standing where a label belongs shows the move.
             t.replace("wwfinfo.txt", "first item 59\n", "");
             t.folder.write("wwfinfo.txt", t.files.read("wwfinfo.txt").value() + "first item 59\n");
         },
         "The file \"wwfinfo.txt\" holds \"First Interviewer\" on line 64, which takes a whole number or nothing. "
         "The first line out of place is line 61, which holds \"first item 61\" where the label \"Training Camp\" "
         "belongs."},
        // The profile and the switches are compared as exact text.
        {"a profile of 3", Promotion::first, "wwfinfo.txt", [](ChoiceGame& t) { t.setItem("wwfinfo.txt", 93, "3"); },
         "The file \"wwfinfo.txt\" holds \"3\" on line 94, after the label \"Promotion Profile\", which takes 1 or 2."},
        {"a profile of 01", Promotion::first, "wwfinfo.txt", [](ChoiceGame& t) { t.setItem("wwfinfo.txt", 93, "01"); },
         "The file \"wwfinfo.txt\" holds \"01\" on line 94, after the label \"Promotion Profile\", which takes 1 or "
         "2."},
        {"a profile of 1.0", Promotion::second, "wcwinfo.txt",
         [](ChoiceGame& t) { t.setItem("wcwinfo.txt", 93, "1.0"); },
         "The file \"wcwinfo.txt\" holds \"1.0\" on line 94, after the label \"Promotion Profile\", which takes 1 or "
         "2."},
        {"no profile", Promotion::first, "wwfinfo.txt", [](ChoiceGame& t) { t.setItem("wwfinfo.txt", 93, ""); },
         "The file \"wwfinfo.txt\" holds \"\" on line 94, after the label \"Promotion Profile\", which takes 1 or 2."},
        {"a challenge set in small letters", Promotion::first, "wwfinfo.txt",
         [](ChoiceGame& t) { t.setItem("wwfinfo.txt", 106, "yes"); },
         "The file \"wwfinfo.txt\" holds \"yes\" on line 107, after the label \"Challenge Set\", which takes Yes or "
         "No."},
        {"a lead the challenge must have, cut short", Promotion::second, "wcwinfo.txt",
         [](ChoiceGame& t) { t.setItem("wcwinfo.txt", 114, "Y"); },
         "The file \"wcwinfo.txt\" holds \"Y\" on line 115, after the label \"Challenge Must Lead\", which takes Yes "
         "or No."},
    };
    // A letter in each number column of the starting roster, here its third
    // record: its line holds the fields a record takes, so no comma is to blame.
    const std::pair<int, const char*> numbers[] = {{2, "pop"},   {3, "ent"},     {4, "wages"},   {5, "values"},
                                                   {7, "roles"}, {12, "injury"}, {13, "morale"}, {19, "retire"}};
    // One more case per number column of the roster, each writing "4x" into the third record's
    // field. Its message names the column.
    for (auto [field, column] : numbers)
        cases.push_back({std::string("a letter in ") + column, Promotion::first, "wwf1.qx1",
                         [field = field](ChoiceGame& t) { t.setField("wwf1.qx1", 4, field, "4x"); },
                         std::string("The file \"wwf1.qx1\" is damaged: record 3, which begins \"First Two\", holds "
                                     "\"4x\" in column ") +
                             column + ", which takes a whole number."});
    // A case that fails ends only itself, so that every case that fails is told.
    auto check = [](const Case& c) {
        // The case's name marks every failure raised inside the check.
        SCOPED_TRACE(c.name);
        ChoiceGame t;
        // The file is spoiled first, and the exact message is expected before the click that
        // should show it.
        c.spoil(t);
        t.dialogs.expectMessage(c.message);
        ASSERT_TRUE(t.choose(c.promotion));
        // Every expected dialog was shown, and nothing of a game was built.
        EXPECT_EQ(t.dialogs.remaining(), 0u);
        expectNoGameYet(t.game);

        // Mending the spoiled file and clicking again must build the whole game, so a failed click
        // leaves nothing behind that blocks a second try.
        t.mend(c.file);
        ASSERT_TRUE(t.choose(c.promotion));
        EXPECT_EQ(t.game.desktop.top(), &t.game.main);
        EXPECT_EQ(t.game.world.info.size(), 123u);
        EXPECT_EQ(t.game.champions.belt1History.size(), 1u);
    };
    // An exception thrown in one case is recorded under the case's name, and the loop goes on to
    // the remaining cases.
    for (const Case& c : cases) try {
            check(c);
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
}

// Cut to 34 lines, the file holds 68 fields, exactly the second block, which is all that block
// needs. Its last value, the PPV attendance, is field 68.
TEST_F(Choice, TheSecondBlockNeedsOnlyItsOwnSixtyEightFields) {
    cut("newgamedata.qx1", 34);
    ASSERT_TRUE(choose(Promotion::second));
    EXPECT_EQ(game.main.day, "Tuesday");
    EXPECT_EQ(game.tv.ppvatt, "68");
}

// Cut to 134 fields, then the last label with a trailing comma and blank lines. Field 136 is read
// as an empty value, unlike the blank lines alone in the bad-input case, so the first block is
// complete.
TEST_F(Choice, ALastValueLeftEmptyStillCounts) {
    cut("newgamedata.qx1", 67);
    folder.write("newgamedata.qx1", files.read("newgamedata.qx1").value() + "\"First PPV Attendance\",\n\n");
    ASSERT_TRUE(choose(Promotion::first));
    EXPECT_EQ(game.tv.ppvatt, "");
    // Value 33, field 70 + 64 = 134, is still read from its own place.
    EXPECT_EQ(game.tv.show2att, "134");
}

// Every menu entry and caption on the main screen must be shown, have a width, end inside the
// layout and overlap no other.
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
    // The date, balance and rating captions join the logo in the layout check, though they are not
    // menu entries and are not checked for clicks.
    shown.insert(shown.end(), {&m.fulldate, &m.dollarSign, &m.balance, &m.ratingCaption, &m.ratingpluspercent});
    for (size_t i = 0; i < shown.size(); ++i) {
        const ui::Rect& a = shown[i]->rect;
        EXPECT_TRUE(shown[i]->visible) << shown[i]->name();
        EXPECT_GT(a.w, 0) << shown[i]->name();
        EXPECT_LE(a.x + a.w, ui::kLayoutWidth) << shown[i]->name();
        EXPECT_LE(a.y + a.h, ui::kLayoutHeight) << shown[i]->name();
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const ui::Rect& b = shown[j]->rect;
            // The comparisons are strict, so rectangles that only share an edge do not overlap:
            // one ending at x 100 and one starting at x 100 pass.
            bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
            EXPECT_FALSE(overlap) << shown[i]->name() << " overlaps " << shown[j]->name();
        }
    }
    // Every entry but the heading answers a click.
    for (ui::Label* l : menu) EXPECT_EQ(static_cast<bool>(l->onClick), l != &m.otherRostersHeading) << l->name();
}

// Reading an index past either end gives "" and does not grow the list, which keeps its 123 items.
TEST_F(Choice, SettingsPastTheEndReadEmptyAndChangeNothing) {
    ASSERT_TRUE(choose(Promotion::second));
    const auto& info = game.world.info;
    EXPECT_EQ(shell::settings::read(info, shell::settings::profile), "2");
    EXPECT_EQ(shell::settings::read(info, 200), "");
    EXPECT_EQ(shell::settings::read(info, -1), "");
    EXPECT_EQ(info.size(), 123u);
}

// Blank lines after the last item are no items: the file is read whole all
// the same.
TEST_F(Choice, BlankLinesAfterTheLastItemAreLeftOut) {
    // Blank lines and lines holding only blanks or a tab follow the last item. The file still
    // reads as 123 items with no message.
    folder.write("wwfinfo.txt", newgame_support::fixture("wwfinfo.txt") + "\n  \n\t\n");
    ASSERT_TRUE(choose(Promotion::first));
    EXPECT_EQ(dialogs.shown().size(), 1u);  // the name box only
    EXPECT_EQ(game.world.info.size(), 123u);
    // The items are read as before: the challenge week count still reads "0".
    EXPECT_EQ(shell::settings::read(game.world.info, shell::settings::challengeWeekCount), "0");
}
