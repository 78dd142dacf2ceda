/*
 * Drives the roster screen through the fixture: opening over the main screen, ten-row pages that
 * wrap after the last, row colours for champions and the injured, and the view chooser's sorts and
 * filters. Each test appends records after the placeholder and opens the roster. It then checks
 * the shown captions and colours, the view lists viewNames and viewPop, or the table itself where
 * a view writes back into it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roster/pages.h"
#include "roster/roster_screen.h"
#include "roster/roster_views.h"
#include "roster/row_click.h"
#include "roster/roster_fixture.h"

using namespace roster_testing;

// ---- Pages ----

TEST_F(RosterScreen, RosterOpensOnItsFirstPageOverTheMainScreen) {
    // The chooser text and booking mode are set first, to show that opening resets the chooser to
    // "View All" and leaves the booking mode alone.
    addMany(3);
    game.main.booking = "n";
    game.roster.viewCombo.text = "Sort by Morale";
    openRoster();
    EXPECT_EQ(game.desktop.top(), &game.roster);
    EXPECT_FALSE(game.main.visible());
    EXPECT_EQ(game.main.booking, "n");
    EXPECT_EQ(game.roster.viewCombo.text, "View All");
    // The placeholder is never shown, so three wrestlers fill rows 1 to 3.
    EXPECT_EQ(shownNames(), padded(names(1, 3)));
    auto& r = game.roster.row(2);
    EXPECT_EQ(r.pop.caption, "50");
    EXPECT_EQ(r.wages.caption, "1000");
    EXPECT_EQ(r.value.caption, "50000");
    EXPECT_EQ(game.roster.pagenumber.caption, "Page 1");
}

TEST_F(RosterScreen, PagesWalkTheViewAndWrapAfterTheLast) {
    struct Case {
        int wrestlers;
        std::vector<std::vector<std::string>> pages;  // what each press of next page shows, first page first
        std::vector<std::string> captions;
    };
    // With 10 wrestlers, the next page shows the same ten again. With 25, the pages run 1-10,
    // 11-20 and 21-25, and the fourth press wraps to 1-10 and "Page 1".
    const Case cases[] = {
        {0, {padded({}), padded({})}, {"Page 1", "Page 1"}},
        {10, {names(1, 10), names(1, 10)}, {"Page 1", "Page 1"}},
        {25,
         {names(1, 10), names(11, 20), padded(names(21, 25)), names(1, 10)},
         {"Page 1", "Page 2", "Page 3", "Page 1"}},
    };
    for (const Case& c : cases) {
        // clear removes the placeholder too, so it is added back before each case.
        table().clear();
        addPlaceholder();
        addMany(c.wrestlers);
        openRoster();
        for (size_t p = 0; p < c.pages.size(); ++p) {
            if (p > 0) nextPage();
            EXPECT_EQ(shownNames(), c.pages[p]) << c.wrestlers << " wrestlers, page view " << p;
            EXPECT_EQ(game.roster.pagenumber.caption, c.captions[p]) << c.wrestlers << " wrestlers, " << p;
        }
        // After the wrap, firstnum is back at offset 0; on page 2 it is "10".
        EXPECT_EQ(game.roster.firstnum, "0");
        EXPECT_EQ(game.roster.page, "1");
    }
}

TEST_F(RosterScreen, BlankRowsShowNothingInAnyColumn) {
    addMany(12);
    openRoster();
    nextPage();
    EXPECT_EQ(game.roster.firstnum, "10");
    EXPECT_EQ(game.roster.page, "2");
    // Page 2 of twelve holds W11 and W12 in rows 1 and 2, so rows 3 onward must be blank in all
    // five columns.
    for (int k = 3; k <= roster::kRows; ++k) {
        auto& r = game.roster.row(k);
        EXPECT_EQ(r.name.caption + r.pop.caption + r.ent.caption + r.wages.caption + r.value.caption, "") << k;
    }
}

TEST_F(RosterScreen, BackIsRefusedOnlyWhileAFeudLacksMembers) {
    addMany(3);
    openRoster();
    // One member chosen of two needed in booking mode "f" is what blocks leaving.
    game.main.booking = "f";
    game.feuds.numtochoose = "2";
    game.feuds.numchosen = "1";
    dialogs.expectMessage("You must finish choosing the feud.");
    run([&] { game.roster.back.click(); });
    EXPECT_EQ(game.desktop.top(), &game.roster);
    EXPECT_EQ(dialogs.remaining(), 0u);

    // Once the mode is "n", the same button returns to the main screen.
    game.main.booking = "n";
    run([&] { game.roster.back.click(); });
    EXPECT_EQ(game.desktop.top(), &game.main);
    EXPECT_FALSE(game.roster.visible());
    EXPECT_EQ(game.main.booking, "n");
}

// ---- Row colours ----

TEST_F(RosterScreen, RowColoursShowChampionsAndTheInjured) {
    // The ten names fill exactly one page, so each name's row is fixed; the two "Twin" records
    // land in rows 6 and 7.
    add("World Champ");
    add("Fourth Champ");
    add("Tag One");
    add("Tag Two");
    // A champion who is injured shows the injured colour, not the champion's.
    add("Hurt Champ", {.injury = "3"});
    add("Twin");
    add("Twin", {.injury = "2"});
    // The lower-case name stays plain: holders are matched by exact text.
    add("world champ");
    add("Plain");
    add("Placeholder");  // shares the placeholder row's name, whose injury counts too
    // Index 0 is the placeholder record, so its injury makes the shown row named "Placeholder"
    // count as injured.
    table()[0].injury = "1";
    auto& c = game.champions;
    c.belt1Champion.caption = "World Champ";
    c.belt4Champion.caption = "Fourth Champ";
    c.belt5Champion.caption = "Hurt Champ";
    c.tagchamp1 = "Tag One";
    c.tagchamp2 = "Tag Two";
    c.belt6Champions.caption = "Plain";  // the team's caption is never compared
    openRoster();
    struct Case {
        std::string name;
        ui::Colour colour;
    };
    const Case cases[] = {
        {"World Champ", roster::kChampionRow}, {"Fourth Champ", roster::kChampionRow},
        {"Tag One", roster::kChampionRow},     {"Tag Two", roster::kChampionRow},
        {"Hurt Champ", roster::kInjuredRow},   {"world champ", roster::kNormalRow},
        {"Plain", roster::kNormalRow},         {"Placeholder", roster::kInjuredRow},
    };
    for (const Case& cs : cases) EXPECT_EQ(colourOf(rowOf(cs.name)), cs.colour) << cs.name;
    // One of two records with the row's name is injured: both rows are black.
    EXPECT_EQ(colourOf(6), roster::kInjuredRow);
    EXPECT_EQ(colourOf(7), roster::kInjuredRow);
    EXPECT_NE(roster::kNormalRow, roster::kInjuredRow);
    EXPECT_NE(roster::kChampionRow, roster::kInjuredRow);
}

TEST_F(RosterScreen, VacantTagTitlesLeaveBlankRowsPlain) {
    // Empty tag holders must not match the empty names of blank rows, or those rows would show as
    // champions.
    add("Solo");
    game.champions.tagchamp1.clear();
    game.champions.tagchamp2.clear();
    game.champions.belt1Champion.caption = "Solo";
    openRoster();
    EXPECT_EQ(colourOf(1), roster::kChampionRow);
    for (int k = 2; k <= roster::kRows; ++k) EXPECT_EQ(colourOf(k), roster::kNormalRow) << k;
}

TEST_F(RosterScreen, ColoursFollowThePageAndTheWrap) {
    addMany(12);
    // W11 is on page 2. table()[2] is W2 because index 0 is the placeholder.
    game.champions.belt2Champion.caption = "W11";
    table()[2].injury = "1";  // W2
    openRoster();
    EXPECT_EQ(colourOf(2), roster::kInjuredRow);
    // Colours are worked out again for each page: row 1 is now W11, a champion, and row 2 is W12.
    nextPage();
    EXPECT_EQ(colourOf(1), roster::kChampionRow);
    EXPECT_EQ(colourOf(2), roster::kNormalRow);
    nextPage();  // wraps
    EXPECT_EQ(colourOf(1), roster::kNormalRow);
    EXPECT_EQ(colourOf(2), roster::kInjuredRow);
}

// ---- Views and sorts ----

TEST_F(RosterScreen, ValueSortsListOnlyPlainWholeNumbersHighestFirst) {
    // Only 100, 81, 80, 80 and 0 are listed; 104, -2, 75.5, the padded 075 and the empty value are
    // all left out. The two 80s keep table order, A before B.
    add("Eighty A", {.pop = "80"});
    add("Huge", {.pop = "104"});
    add("Negative", {.pop = "-2"});
    add("Zero", {.pop = "0"});
    add("Fraction", {.pop = "75.5"});
    add("Eighty B", {.pop = "80"});
    add("Padded", {.pop = "075"});
    add("Empty", {.pop = ""});
    add("Top", {.pop = "100"});
    add("Eighty One", {.pop = "81"});
    openRoster();
    choose("Sort by Draw Value");
    EXPECT_EQ(game.roster.viewNames, (std::vector<std::string>{"Top", "Eighty One", "Eighty A", "Eighty B", "Zero"}));
    EXPECT_EQ(shownNames(), padded(game.roster.viewNames));
    EXPECT_EQ(game.roster.viewPop, (std::vector<std::string>{"100", "81", "80", "80", "0"}));
    EXPECT_EQ(game.roster.pagenumber.caption, "Page 1");
    choose("View All");
    // Going back to View All lists all ten records again.
    EXPECT_EQ(game.roster.viewNames.size(), 10u);
}

TEST_F(RosterScreen, SortByMoraleClampsTheTableAndKeepsTheClamp) {
    // Low and High sit at table indices 1 and 2, and Half and Blank at 3 and 5, as the checks
    // below read them.
    add("Low", {.morale = "-4"});
    add("High", {.morale = "130"});
    add("Half", {.morale = "55.5"});
    add("Mid", {.morale = "55"});
    add("Blank", {.morale = ""});
    openRoster();
    choose("Sort by Morale");
    const std::vector<std::string> want{"High", "Mid", "Low"};
    EXPECT_EQ(game.roster.viewNames, want);
    // The sort writes its clamp back into the table: -4 becomes "0" and 130 becomes "100". 55.5
    // and the blank are neither clamped nor listed.
    EXPECT_EQ(table()[1].morale, "0");
    EXPECT_EQ(table()[2].morale, "100");
    EXPECT_EQ(table()[3].morale, "55.5");
    EXPECT_EQ(table()[5].morale, "");
    choose("Sort by Morale");  // the same entry again rebuilds, with the same list
    EXPECT_EQ(game.roster.viewNames, want);
}

// The calendar is June 1999, but the walk starts at January 1999 and covers 1999 to 2004. So
// January 1999 is listed, January 2005 and December 1998 are not, and sortyear stops at "2005".
TEST_F(RosterScreen, ContractExpiryWalksSixYearsFromJanuary) {
    game.main.month = "June";
    game.main.year = "1999";
    add("Dec 2004", {.style = "December 2004"});
    add("Jan 2005", {.style = "January 2005"});
    add("Jul 1999", {.style = "July 1999"});
    add("Jan 1999", {.style = "January 1999"});
    // The lower-case month and the doubled blank are not listed. The two March 2001 records keep
    // table order.
    add("Lower june", {.style = "june 2000"});
    add("Mar 2001 A", {.style = "March 2001"});
    add("Two blanks", {.style = "March  2001"});
    add("Mar 2001 B", {.style = "March 2001"});
    add("Dec 1998", {.style = "December 1998"});
    openRoster();
    choose("Sort by Contract Expiry Date");
    EXPECT_EQ(game.roster.viewNames,
              (std::vector<std::string>{"Jan 1999", "Jul 1999", "Mar 2001 A", "Mar 2001 B", "Dec 2004"}));
    EXPECT_EQ(game.roster.sortyear, "2005");
    // The walk counts in sortyear and leaves the calendar's year alone.
    EXPECT_EQ(game.main.year, "1999");
}

TEST_F(RosterScreen, FiltersByCardPositionAndInjury) {
    // Card position is matched as exact text: " 3" and "3.0" are not upper card.
    add("Upper", {.roles = "3"});
    add("Upper Padded", {.roles = " 3"});
    add("Upper Decimal", {.roles = "3.0"});
    add("Mid", {.roles = "2", .injury = "3"});
    add("Lower", {.roles = "1", .injury = "0.5"});
    add("Fit Blank", {.roles = "1", .injury = ""});
    openRoster();
    struct Case {
        std::string view;
        std::vector<std::string> listed;
    };
    // Card filters keep injured wrestlers, as Mid shows. Injury filtering counts "3" and "0.5" as
    // injured but an empty injury as fit.
    const Case cases[] = {
        {"View Upper Card Only", {"Upper"}},
        {"View Mid Card Only", {"Mid"}},
        {"View Lower Card Only", {"Lower", "Fit Blank"}},
        {"View All Injuries", {"Mid", "Lower"}},
    };
    for (const Case& c : cases) {
        choose(c.view);
        EXPECT_EQ(game.roster.viewNames, c.listed) << c.view;
    }
}

TEST_F(RosterScreen, OnlyThePlayersPickRebuildsTheView) {
    add("A", {.pop = "10"});
    add("B", {.pop = "20"});
    openRoster();
    // Setting the text alone leaves the order as the table holds it; only pick rebuilds the view.
    game.roster.viewCombo.text = "Sort by Draw Value";  // set from code: no rebuild
    EXPECT_EQ(shownNames(), padded({"A", "B"}));
    choose("Sort by Draw Value");
    EXPECT_EQ(shownNames(), padded({"B", "A"}));
    // An opener sets the chooser back without running it.
    run([&] { roster::pagefill(game); });
    EXPECT_EQ(game.roster.viewCombo.text, "View All");
    EXPECT_EQ(shownNames(), padded({"A", "B"}));
}

TEST_F(RosterScreen, AChosenViewKeepsItsOrderOverItsPages) {
    // Draw values 1 to 15 sort as W15 down to W1, so page 2 holds the last five and a caption of
    // "Page 2".
    for (int i = 1; i <= 15; ++i) add("W" + std::to_string(i), {.pop = std::to_string(i)});
    openRoster();
    choose("Sort by Draw Value");
    EXPECT_EQ(shownNames()[0], "W15");
    nextPage();
    EXPECT_EQ(shownNames(), padded({"W5", "W4", "W3", "W2", "W1"}));
    EXPECT_EQ(game.roster.pagenumber.caption, "Page 2");
}

TEST_F(RosterScreen, AnEmptyChooserTextListsEveryone) {
    addMany(2);
    openRoster();
    // The view is emptied first, so the listed names can only come from chooseview rebuilding it.
    game.roster.viewNames.clear();
    game.roster.viewCombo.text = "";
    run([&] { roster::chooseview(game); });
    EXPECT_EQ(game.roster.viewCombo.text, "View All");
    EXPECT_EQ(game.roster.viewNames, names(1, 2));
}
