// Who is feuding is not saved: a load rebuilds it from every feud slot, the
// last one too, so that a loaded feud's wrestlers stay out of a new one.
#include "saves_fixture.h"
#include "support/roster_rows.h"

using saves_test::SavesGame;

namespace {

struct LoadedFeuds : ::testing::Test, SavesGame {};

}  // namespace

TEST_F(LoadedFeuds, EverySlotsWrestlersStayOutOfANewFeud) {
    // Slots 1 and 3 hold the fixture's feuds; the last slot gets the roster's
    // two wrestlers, and two more join so that a new feud can be started.
    const std::string x = game.roster.table[1].names, y = game.roster.table[2].names;
    for (const char* name : {"Free One", "Free Two"})
        testing_support::addWrestler(game, {.names = name, .pop = "50", .injury = "0"});
    game.feuds.feudheading5.caption = x + " vs " + y;
    game.feuds.feud5a = x;
    game.feuds.feud5b = y;
    saveAs("Five");

    auto g = freshGame();
    loadThroughPanel(*g, "Five");
    ASSERT_EQ(g->desktop.top(), &g->main);
    EXPECT_EQ(g->feuds.feudList, (std::vector<std::string>{"Cobalt", "Umber", "A1", "A2", "C", "D", x, y}));

    // In play: the last slot's first wrestler is refused for a new singles feud.
    run([&] { g->main.openFeuds.click(); }, g.get());
    dialogs.expectMessage("Choose the 2 wrestlers to be involved in the feud.");
    run([&] { g->feuds.heading.click(); }, g.get());
    ASSERT_EQ(g->desktop.top(), &g->roster);
    int row = 1;
    while (row <= roster::kRows && g->roster.row(row).name.caption != x) ++row;
    ASSERT_LE(row, roster::kRows) << x << " is not on the first page";
    dice.then(2, 1);
    dialogs.expectMessage("That wrestler is already involved in a feud.");
    run([&] { g->roster.row(row).name.click(); }, g.get());
    EXPECT_EQ(g->feuds.numchosen, "0");
    EXPECT_EQ(g->desktop.top(), &g->roster);
    EXPECT_EQ(dialogs.remaining(), 0u);
    EXPECT_EQ(dice.remaining(), 0u);
}
