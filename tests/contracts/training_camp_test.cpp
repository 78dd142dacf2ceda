// The training camp: prospects on Wednesdays, the prospect screen, the
// signing form's checks and the roster record of a signed prospect.
#include <gtest/gtest.h>

#include <string>

#include "contracts/news_screen.h"
#include "contracts/training_camp.h"
#include "game/game.h"
#include "support/harness.h"

namespace {

using testing_support::TestGame;

// Row 0 of the roster and row 0 of the Other roster are placeholders. Marty Anderson and Shawn
// Apperley, each at row 1, are the names a prospect may not take. WWF and "Power Plant" make up
// each description's opening, and December 1999 dates the new contract.
struct Camp : ::testing::Test, TestGame {
    Camp() {
        roster::Wrestler placeholder;
        placeholder.names = "Bobby Adams";  // a placeholder's name is never taken
        game.roster.table.append(placeholder);
        roster::Wrestler w;
        w.names = "Marty Anderson";
        game.roster.table.append(w);
        shell::SourceWrestler p;
        p.names = "Placeholder";
        game.world.other.append(p);
        p.names = "Shawn Apperley";
        game.world.other.append(p);
        game.world.federation = "WWF";
        game.main.openTrainingCamp.caption = "Power Plant";
        game.main.month = "December";
        game.main.year = "1999";
        game.main.show();
    }
    contracts::NewsScreen& n() { return game.news; }
    void click(ui::Control& c) { ASSERT_TRUE(run([&] { c.click(); })); }
    // A prospect drawn as first name f, surname s, camp style and entertainment step.
    void prospect(int f, int s, int style = 0, int width = 0, int step = 0) {
        dice.then(81, f).then(137, s);
        if (style) dice.then(8, style).then(width, step);
        ASSERT_TRUE(run([&] { contracts::newprospect(game); }));
    }
    void openForm() {
        click(game.main.openTrainingCamp);
        click(n().signToContract);
    }
};

// Traced from the first row: name draws 81 and 137 give Ant Young, style 1 is Old Style, and step
// 38 of 38 gives 72. Cruiserweight's step 1 of 31 gives 65, and Brawler's step 1 of 36 gives 45.
TEST_F(Camp, ProspectsAreDrawnWithinTheirStyle) {
    struct Case {
        int first, surname, style, width, step;
        const char* name;
        const char* ringstyle;
        const char* ent;
    } cases[] = {
        {81, 137, 1, 38, 38, "Ant Young", "Old Style", "72"},
        {4, 1, 5, 31, 1, "Sean Adams", "Cruiserweight", "65"},
        {2, 104, 3, 36, 36, "Marty O' Brien", "Technical Wrestler", "95"},
        {10, 20, 8, 36, 1, "Andrew Black", "Brawler", "45"},
    };
    for (const Case& c : cases) {
        prospect(c.first, c.surname, c.style, c.width, c.step);
        EXPECT_EQ(n().wrestlername.caption, c.name);
        EXPECT_EQ(n().ringstyle.caption, c.ringstyle);
        EXPECT_EQ(n().ent.caption, c.ent);
    }
    // Each prospect used exactly the draws queued for it, with none left over.
    EXPECT_EQ(dice.remaining(), 0u);
}

TEST_F(Camp, ANameAlreadyTakenLeavesTheCampEmpty) {
    prospect(3, 3);  // Shawn Apperley is on the Other roster
    // A refused name clears all three captions instead of keeping a half-made prospect.
    EXPECT_EQ(n().wrestlername.caption, "");
    EXPECT_EQ(n().ringstyle.caption, "");
    EXPECT_EQ(n().ent.caption, "");
    prospect(1, 1, 2, 31, 1);  // only the placeholder is called Bobby Adams
    // The name check skips row 0, so a prospect may share the placeholder's name.
    EXPECT_EQ(n().wrestlername.caption, "Bobby Adams");
}

TEST_F(Camp, SigningWithTheProspectsOwnName) {
    prospect(5, 2, 6, 31, 31);  // Shane Anderson, Super Heavyweight, 65
    click(game.main.openTrainingCamp);
    // The heading is the camp's caption after "Latest Prospect Of". Only the sign button shows
    // until the form opens.
    EXPECT_EQ(n().heading.caption, "Latest Prospect Of Power Plant");
    EXPECT_TRUE(n().signToContract.visible);
    EXPECT_FALSE(n().confirmSigning.visible);
    EXPECT_FALSE(n().ok.visible);
    click(n().signToContract);
    // The form keeps the prospect's own name by default, with the typed-name box hidden and Chair
    // as the weapon.
    EXPECT_EQ(n().keptRingName.caption, "Shane Anderson");
    EXPECT_EQ(n().weaponCombo.text, "Chair");
    EXPECT_FALSE(n().ringNameText.visible);

    // Without a finisher (and the weapon emptied by hand) both boxes come, one after the other.
    n().weaponCombo.text = "";
    dialogs.expectMessage("You have not given this wrestler a finishing move.")
        .expectMessage("You must select a weapon for your wrestler.");
    // One confirm runs both checks in order, finisher first, and the roster stays at two rows.
    click(n().confirmSigning);
    EXPECT_EQ(game.roster.table.count(), 2);

    n().finisherText.type("Big Splash");
    n().weaponCombo.pick(4);  // Brass Knuckles
    // Raising the finisher type once gives "s", and lowering the alignment once gives "Heel", as
    // the record below shows.
    click(n().finisherTypeUp);
    click(n().alignmentDown);
    dialogs.expectMessage("This wrestler is now under contract to your Promotion.");
    click(n().confirmSigning);
    ASSERT_EQ(game.roster.table.count(), 3);
    const roster::Wrestler& w = game.roster.table[2];
    EXPECT_EQ(w.names, "Shane Anderson");
    EXPECT_EQ(w.ent, "65");
    // Super Heavyweight is stored as the roster style "Big Man", and its sentence follows the
    // camp's opening. The contract runs three years, from December 1999 to December 2002, and
    // popularity and retire both start at 25.
    EXPECT_EQ(w.desc, "A product of the WWF Power Plant. The average big wrestler. Quite slow and has limited moves.");
    EXPECT_EQ(w.ringstyle, "Big Man");
    EXPECT_EQ(w.weapon, "some brass knuckles");
    EXPECT_EQ(w.finishertype, "s");
    EXPECT_EQ(w.faceheel, "Heel");
    EXPECT_EQ(w.style, "December 2002");
    EXPECT_EQ(w.pop, "25");
    EXPECT_EQ(w.retire, "25");
    // The camp empties once its prospect signs.
    EXPECT_EQ(n().wrestlername.caption, "");
    EXPECT_TRUE(game.main.visible());

    click(game.main.openTrainingCamp);  // the camp is empty now
    dialogs.expectMessage("There currently is not a wrestler ready for the move to television at Power Plant.");
    // With no prospect, the sign button shows only the message and the form stays shut.
    click(n().signToContract);
    EXPECT_FALSE(n().confirmSigning.visible);
}

// ringNameUp switches from the kept name to a typed one. The typed name is checked twice: its
// first character as typed, and on confirm for being empty or already a roster name.
TEST_F(Camp, ATypedRingNameIsChecked) {
    prospect(5, 2, 4, 41, 41);  // High Flyer, 90
    openForm();
    click(n().ringNameUp);
    EXPECT_TRUE(n().ringNameText.visible);
    dialogs.expectMessage("The name given to your wrestler must not begin with a number or a space.");
    n().ringNameText.type("7");
    EXPECT_EQ(n().ringNameText.text, "");
    n().finisherText.type("Moonsault");

    dialogs.expectMessage("You have not given this wrestler a ring name.");
    click(n().confirmSigning);
    n().ringNameText.type("Marty Anderson");
    // Marty Anderson is roster row 1. The refusal clears the box and signs no one.
    dialogs.expectMessage("The backroom staff have refused to allow the ring name Marty Anderson for this wrestler.");
    click(n().confirmSigning);
    EXPECT_EQ(n().ringNameText.text, "");
    EXPECT_EQ(game.roster.table.count(), 2);

    // Digits are allowed after the first character.
    n().ringNameText.type("Sky King 2");
    // A message with any text is accepted here.
    dialogs.expectMessage();
    click(n().confirmSigning);
    ASSERT_EQ(game.roster.table.count(), 3);
    EXPECT_EQ(game.roster.table[2].names, "Sky King 2");
    EXPECT_EQ(game.roster.table[2].desc,
              "A product of the WWF Power Plant. Very talented wrestler who uses a high flying style in the ring.");
}

// The first character typed into the ring name or the finisher: a digit or a
// blank is refused and cleared at once; anything else stays.
TEST_F(Camp, TheFirstCharacterOfAnEntryIsNeitherADigitNorABlank) {
    // '/' and ':' sit on either side of the digits, so their acceptance shows the refusal covers
    // exactly '0' to '9' and the blank.
    const std::pair<const char*, bool> cases[] = {{" ", true},  {"0", true},  {"9", true}, {"/", false},
                                                  {":", false}, {"A", false}, {"-", false}};
    prospect(5, 2, 4, 41, 41);
    openForm();
    // Switching to a typed name makes the ring name box visible, so both entries can take typing.
    click(n().ringNameUp);
    for (ui::TextBox* entry : {&n().ringNameText, &n().finisherText})
        for (const auto& [first, refused] : cases) {
            const std::string typed = first;
            SCOPED_TRACE(entry->name() + " '" + typed + "'");
            // Counting boxes before each typing lets each case check that it added exactly one box
            // or none.
            const size_t boxes = dialogs.shown().size();
            if (refused)
                dialogs.expectMessage("The name given to your wrestler must not begin with a number or a space.");
            ASSERT_TRUE(run([&] { entry->type(typed); }));
            EXPECT_EQ(entry->text, refused ? "" : typed);
            EXPECT_EQ(dialogs.shown().size() - boxes, refused ? 1u : 0u);
        }
}

// Cancel returns to the main screen and leaves the camp's prospect alone. Reopening the form
// starts again in kept-name mode, with the typed name dropped.
TEST_F(Camp, CancelKeepsTheProspectAndForgetsTheTypedName) {
    prospect(5, 2, 7, 31, 1);
    openForm();
    click(n().ringNameUp);
    n().ringNameText.type("Typed");
    click(n().cancelSigning);
    EXPECT_TRUE(game.main.visible());
    openForm();
    EXPECT_TRUE(n().keptRingName.visible);
    EXPECT_FALSE(n().ringNameText.visible);
    EXPECT_EQ(n().wrestlername.caption, "Shane Anderson");
}

// A camp style with no roster style stops the signing with a message, adds no row and leaves the
// camp screen up.
TEST_F(Camp, AStyleTheCampDoesNotKnowIsRefused) {
    prospect(5, 2, 7, 31, 1);
    n().ringstyle.caption = "Luchador";  // only an edited save can hold this
    openForm();
    n().finisherText.type("Drop");
    dialogs.expectMessage();
    click(n().confirmSigning);
    EXPECT_EQ(game.roster.table.count(), 2);
    EXPECT_TRUE(n().visible());
}

// For a Technical Wrestler the sentence changes between 90 and 91. Old Style gets only the
// opening, with no sentence after it, and a weapon with no phrase gives an empty string.
TEST_F(Camp, DescriptionBands) {
    const std::pair<double, const char*> cases[] = {
        {91, "Has excellent in ring ability and puts on a scientific exhibition every time he wrestles."},
        {90, "Very good wrestling ability. Smoothly executes a wide range of great wrestling moves and holds."},
        {50, "Has his sights set way too high. Performs poorly in the ring while trying too many complex moves."},
    };
    for (auto [ent, sentence] : cases)
        EXPECT_EQ(contracts::prospectdescription("WCW", "Camp", "Technical Wrestler", ent),
                  std::string("A product of the WCW Camp. ") + sentence);
    EXPECT_EQ(contracts::prospectdescription("WCW", "Camp", "Old Style", 95), "A product of the WCW Camp. ");
    EXPECT_EQ(contracts::rosterringstyle("Old Style"), "Old Heavyweight");
    EXPECT_EQ(contracts::rosterringstyle("Brawler"), "Hardcore");
    EXPECT_EQ(contracts::weaponphrase("Union Jack"), "the Union Jack");
    EXPECT_EQ(contracts::weaponphrase("Spoon"), "");
}

}  // namespace
