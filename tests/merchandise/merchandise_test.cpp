// Merchandise: Saturday's sales, the screen's pages and orders, adding and
// removing lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "merchandise/merchandise_screen.h"
#include "merchandise/sales.h"
#include "support/harness.h"
#include "support/roster_rows.h"

using testing_support::addWrestler;

namespace {

using testing_support::TestGame;
using Lines = std::vector<std::string>;

// Each test starts from a roster whose first row (index 0) is a placeholder, so the first wrestler
// a test adds is table[1], as DemandAndItemsDecideTheTakings relies on.
struct Merchandise : ::testing::Test, TestGame {
    Merchandise() {
        // The placeholder's pop and morale of 0 would make its demand 0 under the formula in
        // WhoseNumbersALineSellsOn.
        addWrestler(game, {.names = "Placeholder", .pop = "0", .tagteam = "no", .morale = "0", .faction = "no"});
        game.tv.show1aud = "500";
        // These are the 500 and 200 in the demand formula below; a ppvaud of 0 or below sells
        // nothing.
        game.tv.ppvaud = "200";
        // Every balance expectation starts from 100000, for example 100000 + 25000 takings - 10000
        // order = 115000.
        game.main.balance.caption = "100000";
        game.main.show();
    }

    merchandise::MerchandiseScreen& screen() { return game.merchandise; }
    // Appends one entry to each of the four parallel vectors so they keep one length and index i
    // describes the same line in each; the order is priced at 4 per item (2500 items cost 10000),
    // and std::stoi throws if items is not a number.
    void line(const std::string& subject, const std::string& items) {
        screen().spaces.push_back(subject);
        screen().made.push_back("0");
        screen().items.push_back(items);
        screen().spent.push_back(std::to_string(std::stoi(items) * 4));
    }
    // Clears all four vectors so only this line is sold and made[0] is its takings; the default of
    // 100000 items is far above any demand here, so the result is demand times ten dollars.
    std::string sell(const std::string& subject, const std::string& items = "100000") {
        screen().spaces.clear();
        screen().made.clear();
        screen().items.clear();
        screen().spent.clear();
        line(subject, items);
        merchandise::merchandisesales(game);
        return screen().made[0];
    }
    // A gtest ASSERT inside a helper returns only from the helper, so a failed run is reported but
    // the calling test goes on.
    void click(ui::Control& c) { ASSERT_TRUE(run([&] { c.click(); })); }
    Lines shown() {
        Lines all;
        // Rows are numbered from 1 to kRows, which is why row(0) throws in
        // PagesWrapAndOpenOnTheFirst.
        for (int k = 1; k <= merchandise::kRows; ++k) all.push_back(screen().row(k).space.caption);
        return all;
    }
    void pick(ui::ListBox& list, const std::string& entry) {
        // Only the first matching entry is found, so with a duplicate such as the two "A" entries
        // the earlier one is picked.
        const auto at = std::find(list.items.begin(), list.items.end(), entry);
        ASSERT_NE(at, list.items.end()) << entry;
        ASSERT_TRUE(run([&] { list.pick(static_cast<int>(at - list.items.begin())); }));
    }
};

TEST_F(Merchandise, WorkedExample) {
    addWrestler(game, {.names = "Ace", .pop = "80", .tagteam = "no", .morale = "80", .faction = "no"});
    line("Ace", "2500");
    merchandise::merchandisesales(game);
    // Int(80 x 80 x 500 x 200 / 253500) = Int(2524.6) = 2524, more than the 2500 ordered, so 2500
    // sell at ten dollars each.
    EXPECT_EQ(screen().made[0], "25000");  // demand 2524, only 2500 items to sell
    EXPECT_EQ(game.main.balance.caption, "115000");
    // Sales leave the order itself unchanged.
    EXPECT_EQ(screen().items[0], "2500");
    EXPECT_EQ(screen().spent[0], "10000");
}

TEST_F(Merchandise, WhoseNumbersALineSellsOn) {
    addWrestler(game, {.names = "Row1", .pop = "70", .tagteam = "no", .morale = "60", .faction = "Crew"});
    addWrestler(game, {.names = "Row2", .pop = "81", .tagteam = "Duo", .morale = "61", .faction = "Crew"});
    addWrestler(game, {.names = "Row3", .pop = "90", .tagteam = "Duo", .morale = "65", .faction = "Crew"});
    addWrestler(game, {.names = "Solo",
                       .pop = "50",
                       .tagteam = "no",
                       .morale = "50",
                       .faction = "Solo"});  // his own name is also the last faction row
    addWrestler(game, {.names = "Later", .pop = "50", .tagteam = "Pair", .morale = "50", .faction = "Pair"});
    // demand = Int(pop x morale x 500 x 200 / 253500), ten dollars an item
    struct Case {
        const char* subject;
        const char* made;
    } cases[] = {
        {"Crew", "19560"},   // faction average Int(241/3)=80, Int(186/3)=62
        {"Duo", "21120"},    // tag team average 85 and 63
        {"Solo", "9860"},    // the faction of his own row: average of one
        {"Pair", "9860"},    // both columns of the last row: the tag team's average
        {"crew", "0"},       // case counts
        {"Gone", "0"},       // no such wrestler: nothing sold, the order still paid
        {"Placeholder", "0"},
    };
    // For example Crew: Int(80 x 62 x 100000 / 253500) = Int(1956.6) = 1956 items, 19560 dollars.
    for (const Case& c : cases) EXPECT_EQ(sell(c.subject), c.made) << c.subject;
}

TEST_F(Merchandise, DemandAndItemsDecideTheTakings) {
    addWrestler(game, {.names = "Ace", .pop = "80", .tagteam = "no", .morale = "80", .faction = "no"});
    // Demand caps the sale: 2524 of the 3000 items at ten dollars.
    EXPECT_EQ(sell("Ace", "3000"), "25240");  // more items than demand
    EXPECT_EQ(sell("Ace", "0"), "0");
    game.tv.ppvaud = "0";
    EXPECT_EQ(sell("Ace"), "0");
    game.tv.ppvaud = "-50";  // a negative potential sells nothing, never negative takings
    EXPECT_EQ(sell("Ace"), "0");
    // table[1] is Ace; a morale of 0 makes the product, and so the demand, 0.
    game.roster.table[1].morale = "0";
    game.tv.ppvaud = "200";
    EXPECT_EQ(sell("Ace"), "0");
}

TEST_F(Merchandise, BalanceTakesEveryLinesTakingsThenEveryOrder) {
    addWrestler(game, {.names = "Ace", .pop = "80", .tagteam = "no", .morale = "80", .faction = "no"});
    addWrestler(game, {.names = "Empty", .tagteam = "no", .faction = "no"});
    game.roster.table[2].names = "";  // an empty ring name never sells an empty subject
    line("Ace", "2500");
    line("Gone", "300");
    line("", "100");
    // Preset to show that sales overwrite made on every line, including one that sells nothing.
    screen().made[2] = "999";
    merchandise::merchandisesales(game);
    EXPECT_EQ(screen().made, (Lines{"25000", "0", "0"}));
    // Every order is charged whether or not its line sold: 300 x 4 = 1200 and 100 x 4 = 400.
    EXPECT_EQ(game.main.balance.caption, std::to_string(100000 + 25000 - 10000 - 1200 - 400));
    screen().spaces.clear();
    screen().made.clear();
    screen().spent.clear();
    screen().items.clear();
    // With all four vectors empty nothing is taken or charged, so the balance stays at 113400.
    merchandise::merchandisesales(game);
    EXPECT_EQ(game.main.balance.caption, "113400");
}

TEST_F(Merchandise, PagesWrapAndOpenOnTheFirst) {
    // 25 lines fill pages starting at L0, L10 and L20, the last holding five.
    for (int i = 0; i < 25; ++i) line("L" + std::to_string(i), "0");
    click(game.main.openMerchandise);
    EXPECT_TRUE(screen().visible());
    EXPECT_EQ(screen().row(1).space.caption, "L0");
    EXPECT_EQ(screen().madeDollar1.caption, "$");
    // Each nextPage moves ten lines on, and past the last page it wraps back to L0.
    for (const char* first : {"L10", "L20", "L0"}) {
        click(screen().nextPage);
        EXPECT_EQ(screen().row(1).space.caption, first);
    }
    click(screen().nextPage);
    click(screen().nextPage);
    // Rows past the last line show empty captions.
    EXPECT_EQ(shown(), (Lines{"L20", "L21", "L22", "L23", "L24", "", "", "", "", ""}));
    click(screen().back);
    EXPECT_TRUE(game.main.visible());
    click(game.main.openMerchandise);
    // topspacenum is a zero-based line index held as text; each opening resets it to "0" even
    // after paging.
    EXPECT_EQ(screen().topspacenum, "0");
    EXPECT_THROW(screen().row(0), std::out_of_range);
}

TEST_F(Merchandise, OrderButtons) {
    for (int i = 0; i < 11; ++i) line("L" + std::to_string(i), "0");
    click(game.main.openMerchandise);
    // Row 2 on page one shows line index 1, so its buttons change items[1] and spent[1].
    auto r = screen().row(2);
    click(r.orderDown);  // no order yet: nothing to take off
    EXPECT_EQ(screen().items[1], "0");
    click(r.orderUp);
    click(r.orderUp);
    click(r.orderUp);
    // 0 + 300 - 100 = 200 items; spent is repriced at 4 each, and the row's caption follows.
    click(r.orderDown);
    EXPECT_EQ(screen().items[1], "200");
    EXPECT_EQ(screen().spent[1], "800");
    EXPECT_EQ(r.spent.caption, "800");

    click(screen().nextPage);  // line 10 alone on page two
    click(screen().row(1).orderUp);
    EXPECT_EQ(screen().items[10], "100");
    // The button of a row with no line neither changes a line nor appends one.
    click(screen().row(2).orderUp);  // an empty row does nothing
    EXPECT_EQ(screen().items.size(), 11u);
}

TEST_F(Merchandise, AddListOffersEachSubjectOnce) {
    addWrestler(game, {.names = "A", .pop = "50", .tagteam = "no", .morale = "50", .faction = "X"});
    addWrestler(game, {.names = "B", .pop = "50", .tagteam = "T", .morale = "50", .faction = "no"});
    addWrestler(game, {.names = "C", .pop = "50", .tagteam = "T", .morale = "50", .faction = "X"});
    addWrestler(game, {.names = "D", .pop = "50", .tagteam = "no", .morale = "50", .faction = "no"});
    addWrestler(game, {.names = "A",
                       .pop = "50",
                       .tagteam = "D",
                       .morale = "50",
                       .faction = "None"});  // "None" and a listed name are never offered as groups
    line("B", "0");
    click(game.main.openMerchandise);
    click(screen().addLine);
    // "None" comes first, then each wrestler name that is not already a line (B is left out, both
    // A rows stay, the placeholder is not offered), then each faction and tag team once; "no",
    // "None" and the tag team "D", which is also a name, are not offered.
    EXPECT_EQ(screen().addtolist.items, (Lines{"None", "A", "C", "D", "A", "X", "T"}));
    EXPECT_TRUE(screen().addtolist.visible);
    // While the list is open the screen-wide buttons are disabled, but the rows' buttons stay
    // enabled.
    for (ui::Label* c : {&screen().addLine, &screen().removeLine, &screen().back, &screen().nextPage})
        EXPECT_FALSE(c->enabled);
    EXPECT_TRUE(screen().row(1).orderUp.enabled);

    // Picking appends a line with made and items "0", closes the list and enables the buttons
    // again.
    pick(screen().addtolist, "X");
    EXPECT_EQ(screen().spaces, (Lines{"B", "X"}));
    EXPECT_EQ(screen().made, (Lines{"0", "0"}));
    EXPECT_EQ(screen().items, (Lines{"0", "0"}));
    EXPECT_FALSE(screen().addtolist.visible);
    EXPECT_TRUE(screen().back.enabled);
    EXPECT_EQ(screen().row(2).space.caption, "X");

    click(screen().addLine);
    // "None" closes the list without adding a line.
    pick(screen().addtolist, "None");
    EXPECT_EQ(screen().spaces.size(), 2u);
}

TEST_F(Merchandise, RemoveFindsTheLineByItsText) {
    for (int i = 0; i < 12; ++i) line("L" + std::to_string(i), "100");
    click(game.main.openMerchandise);
    click(screen().nextPage);
    click(screen().removeLine);
    // The list holds all 12 lines, not only the two shown on page two.
    EXPECT_EQ(screen().removefromlist.items.size(), 12u);
    // The line whose text matches is removed from every vector and later lines move down one.
    pick(screen().removefromlist, "L10");
    EXPECT_EQ(screen().spaces.size(), 11u);
    EXPECT_EQ(screen().spaces[10], "L11");
    EXPECT_EQ(screen().items.size(), 11u);
    // After a removal the screen is back on its first page.
    EXPECT_EQ(screen().topspacenum, "0");
    EXPECT_FALSE(screen().removefromlist.visible);
    EXPECT_TRUE(screen().addLine.enabled);
}

TEST_F(Merchandise, RemoveOnAnEmptyTableOpensNothing) {
    click(game.main.openMerchandise);
    click(screen().removeLine);
    // With no lines the remove list stays hidden and no button is disabled.
    EXPECT_FALSE(screen().removefromlist.visible);
    EXPECT_TRUE(screen().back.enabled);
    click(screen().back);
    EXPECT_TRUE(game.main.visible());
}

}  // namespace
