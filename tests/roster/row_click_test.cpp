/*
 * Checks what clicking a roster row does under each booking mode held in game.main.booking. In "n"
 * the profile opens; in "f" the name joins the feud list; in "y" and "t" only a fit wrestler's
 * profile opens, and it also fills the finisher and style fields. The profile's wording is checked
 * too: the role, the morale band, the push button, the highest title held and an injured
 * wrestler's return date. The RowClick fixture adds a fit wrestler, an injured one and one already
 * in the feud list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feuds/feud_screen.h"
#include "roster/pages.h"
#include "roster/roster_fixture.h"
#include "roster/row_click.h"

using namespace roster_testing;

namespace {

// These land at table indices 1, 2 and 3, which the tests index directly.
struct RowClick : RosterScreen {
    RowClick() {
        add("Fit Guy", {.pop = "77", .ent = "66", .roles = "2", .morale = "85", .style = "May 2002"});
        add("Hurt Guy", {.injury = "2"});
        add("Feuding Guy");
        game.feuds.feudList = {"Someone", "Feuding Guy"};
    }
};

}  // namespace

TEST_F(RowClick, ProfileShowsTheRecordInWords) {
    auto& w = table()[1];
    w.faction = "no";
    w.tagteam = "The Pair";
    w.manager = "no";
    // Fit Guy is in the push list, so the button reads "End Push". The turn passed to click comes
    // back as heelfaceturn.
    game.deals.pushList.items = {"Other", "Fit Guy"};
    openRoster();
    click("Fit Guy", 2);
    auto& p = game.profile;
    EXPECT_EQ(game.desktop.top(), &p);
    EXPECT_FALSE(game.roster.visible());
    EXPECT_EQ(p.heelfaceturn, "2");
    EXPECT_EQ(p.wrestlername.caption, "Fit Guy");
    EXPECT_EQ(p.description.caption, "Fit Guy is a wrestler.");
    EXPECT_EQ(p.pop.caption, "77");
    EXPECT_EQ(p.ent.caption, "66");
    EXPECT_EQ(p.wages.caption, "1000");
    EXPECT_EQ(p.price.caption, "50000");
    // Roles "2" reads as a mid card worker, "no" reads as None, and morale 85 falls in the 80 to
    // 89 band.
    EXPECT_EQ(p.role.caption, "Mid Card Worker");
    EXPECT_EQ(p.faceheel.caption, "Face");
    EXPECT_EQ(p.faction.caption, "None");
    EXPECT_EQ(p.tagteam.caption, "The Pair");
    EXPECT_EQ(p.manager.caption, "None");
    EXPECT_EQ(p.morale.caption, "Very Good");
    EXPECT_EQ(p.togglePush.caption, "End Push");
    // Mode "n" leaves the match pick's hidden fields alone.
    EXPECT_EQ(p.finisher, "");
    EXPECT_EQ(p.style, "");

    // Back to the roster as it was left.
    run([&] { p.back.click(); });
    EXPECT_EQ(game.desktop.top(), &game.roster);
    EXPECT_FALSE(p.visible());
    // With the push list emptied, the next click shows "Give Push" and the turn given, 1.
    game.deals.pushList.items.clear();
    click("Fit Guy");
    EXPECT_EQ(p.togglePush.caption, "Give Push");
    EXPECT_EQ(p.heelfaceturn, "1");
}

TEST_F(RowClick, EveryRowOpensTheWrestlerItShows) {
    // Three fixture wrestlers plus seven makes a full page, so every row has a name to open.
    addMany(7);  // ten on the first page
    openRoster();
    for (int k = 1; k <= roster::kRows; ++k) {
        const std::string shown = game.roster.row(k).name.caption;
        dice.then(2, 1);
        run([&] { game.roster.row(k).name.click(); });
        EXPECT_EQ(game.desktop.top(), &game.profile) << k;
        EXPECT_EQ(game.profile.wrestlername.caption, shown) << k;
        run([&] { game.profile.back.click(); });
    }
}

TEST_F(RowClick, ADepartedWrestlersRowOpensNothing) {
    openRoster();
    // The page keeps the departed name, but the click finds no record and stays on the roster. The
    // turn still reaches heelfaceturn in each mode, so it is cleared before the next mode.
    table().remove(1);  // Fit Guy leaves; the page still shows him
    for (const char* mode : {"n", "y", "t"}) {
        game.main.booking = mode;
        click("Fit Guy", 2);
        EXPECT_EQ(game.desktop.top(), &game.roster) << mode;
        EXPECT_FALSE(game.profile.visible()) << mode;
        EXPECT_EQ(game.profile.heelfaceturn, "2") << mode;
        game.profile.heelfaceturn.clear();
    }
}

TEST_F(RowClick, TwoRecordsOfOneNameShowTheLater) {
    // A second record named Fit Guy with pop 12 comes later in the table, and it is the one the
    // profile shows.
    add("Fit Guy", {.pop = "12"});
    openRoster();
    click("Fit Guy");
    EXPECT_EQ(game.profile.pop.caption, "12");
}

TEST_F(RowClick, WhatAClickDoesByModeAndRow) {
    struct Case {
        std::string mode;
        std::string row;
        bool profileShown;
        std::string message;  // empty: none
        std::vector<std::string> feudList;
    };
    const std::vector<std::string> before{"Someone", "Feuding Guy"};
    auto plus = [&](const std::string& n) {
        auto v = before;
        v.push_back(n);
        return v;
    };
    // Mode "f" adds the name and opens nothing, and it refuses someone already feuding. "y" and
    // "t" refuse the injured with a message. An unknown mode such as "x" does nothing.
    const Case cases[] = {
        {"n", "Fit Guy", true, "", before},
        {"n", "Hurt Guy", true, "", before},
        {"f", "Fit Guy", false, "", plus("Fit Guy")},
        {"f", "Hurt Guy", false, "", plus("Hurt Guy")},
        {"f", "Feuding Guy", false, "That wrestler is already involved in a feud.", before},
        {"y", "Fit Guy", true, "", before},
        {"y", "Hurt Guy", false, "This wrestler is currently injured.", before},
        {"t", "Fit Guy", true, "", before},
        {"t", "Hurt Guy", false, "This wrestler is currently injured.", before},
        {"x", "Fit Guy", false, "", before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode + " / " + c.row);
        // Each case resets what the one before may have changed: a name added to the feud list or
        // profile fields filled by a pick.
        game.feuds.feudList = before;
        game.profile.wrestlername.caption.clear();
        game.profile.finisher.clear();
        game.profile.style.clear();
        openRoster();
        game.main.booking = c.mode;
        if (!c.message.empty()) dialogs.expectMessage(c.message);
        click(c.row);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(game.profile.visible(), c.profileShown);
        EXPECT_EQ(game.roster.visible(), !c.profileShown);
        EXPECT_EQ(game.feuds.feudList, c.feudList);
        if (c.mode == "f") {
            EXPECT_EQ(game.roster.feudwrestler, c.row);
        }
        if (c.profileShown) {
            EXPECT_EQ(game.profile.wrestlername.caption, c.row);
        }
        // Only "y" and "t" fill finisher and style, with the record's finisher and its style field
        // ("May 2002").
        bool pick = c.profileShown && (c.mode == "y" || c.mode == "t");
        EXPECT_EQ(game.profile.finisher, pick ? c.row + " Driver" : "");
        EXPECT_EQ(game.profile.style, pick ? "May 2002" : "");
        // Hiding the profile lets the next case's visibility checks start from the roster alone.
        game.profile.hide();
    }
}

TEST_F(RowClick, AnEmptyRowDoesNothingInAnyMode) {
    openRoster();
    for (const char* mode : {"n", "f", "y", "t"}) {
        game.main.booking = mode;
        game.profile.heelfaceturn = "untouched";
        // Row 5 is blank with three wrestlers, and no draw is scripted, so any draw would fail the
        // harness.
        run([&] { game.roster.row(5).name.click(); });  // no draw is scripted: none may happen
        EXPECT_EQ(game.profile.heelfaceturn, "untouched") << mode;
        EXPECT_EQ(game.desktop.top(), &game.roster) << mode;
        EXPECT_EQ(game.feuds.feudList.size(), 2u) << mode;
    }
}

TEST_F(RowClick, TitleLineTakesTheHighestTitleHeld) {
    struct Case {
        std::vector<int> belts;  // 1-5 singles, 61 / 62 tag member 1 / 2
        std::string line;        // empty: hidden
    };
    // The order held is World, Second, Tag Team, Third, Fourth, Hardcore: {2, 61} gives Second,
    // but {61, 3} gives Tag Team. No title hides the line.
    const Case cases[] = {
        {{}, ""},
        {{1, 3}, "Current World Title"},
        {{2, 61}, "Current Second Title"},
        {{61, 3}, "Current Tag Team Titles with Partner"},
        {{62}, "Current Tag Team Titles with Partner"},
        {{3, 4, 5}, "Current Third Title"},
        {{4, 5}, "Current Fourth Title"},
        {{5}, "Current Hardcore Title"},
    };
    openRoster();
    for (const Case& c : cases) {
        auto& ch = game.champions;
        for (ui::Label* h : {&ch.belt1Champion, &ch.belt2Champion, &ch.belt3Champion, &ch.belt4Champion,
                             &ch.belt5Champion})
            h->caption = "Vacant";
        // Both tag holders default to "Partner", so a tag line names the other member as partner.
        ch.tagchamp1 = ch.tagchamp2 = "Partner";
        ui::Label* singles[] = {&ch.belt1Champion, &ch.belt2Champion, &ch.belt3Champion, &ch.belt4Champion,
                                &ch.belt5Champion};
        for (int b : c.belts) {
            if (b <= 5) singles[b - 1]->caption = "Fit Guy";
            if (b == 61) ch.tagchamp1 = "Fit Guy";
            if (b == 62) ch.tagchamp2 = "Fit Guy";
        }
        // A visible, stale line forces the click both to rewrite the caption and to hide the line
        // when no title is held.
        game.profile.titleholding.visible = true;
        game.profile.titleholding.caption = "stale";
        run([&] { roster::pagefill(game); });
        click("Fit Guy");
        EXPECT_EQ(game.profile.titleholding.caption, c.line) << c.belts.size();
        EXPECT_EQ(game.profile.titleholding.visible, !c.line.empty()) << c.line;
        run([&] { game.profile.back.click(); });
    }
    // The click refreshes the champions screen's heading and captions, opened or not.
    EXPECT_EQ(game.champions.heading.caption, "Current WWF Title Holders");
    EXPECT_EQ(game.champions.belt1Caption.caption, "World Title");
    EXPECT_EQ(game.champions.belt6Caption.caption, "Tag Team Titles");
}

TEST_F(RowClick, InjuredRowShowsTheReturnDateAndLeavesTheCalendar) {
    struct Case {
        std::string day, number, month, year, weeks, line;
    };
    // The line gives the weeks-th Friday after today, never today itself. Friday 11 June plus 1
    // gives 18 June. Wednesday 29 December plus 2 passes 31 December to reach 7 January 2000.
    // Friday 25 February 2000 plus 1 is 32 February, which is 3 March because 2000 has a 29th.
    const Case cases[] = {
        {"Thursday", "10", "June", "1999", "1", "Cleared to wrestle from 11 June 1999."},
        {"Friday", "11", "June", "1999", "1", "Cleared to wrestle from 18 June 1999."},
        {"Monday", "7", "June", "1999", "2", "Cleared to wrestle from 18 June 1999."},
        {"Wednesday", "29", "December", "1999", "2", "Cleared to wrestle from 7 January 2000."},
        {"Friday", "25", "February", "2000", "1", "Cleared to wrestle from 3 March 2000."},
        // Weeks that are no whole number still end at a Friday.
        {"Monday", "7", "June", "1999", "0.5", "Cleared to wrestle from 11 June 1999."},
    };
    // An injured world champion shows when he is back, not his title.
    game.champions.belt1Champion.caption = "Hurt Guy";
    for (const Case& c : cases) {
        auto& m = game.main;
        m.day = c.day;
        m.number = c.number;
        m.month = c.month;
        m.year = c.year;
        // fulldate is marked so the check can show that working out the return date leaves it
        // untouched.
        m.fulldate.caption = "kept";
        table()[2].injury = c.weeks;
        openRoster();
        // The row must already show as injured, or the line checked would not be a return date.
        ASSERT_EQ(colourOf(rowOf("Hurt Guy")), roster::kInjuredRow);
        click("Hurt Guy");
        EXPECT_EQ(game.profile.titleholding.caption, c.line) << c.day << " " << c.weeks;
        EXPECT_TRUE(game.profile.titleholding.visible);
        EXPECT_EQ(m.day + m.number + m.month + m.year, c.day + c.number + c.month + c.year);
        EXPECT_EQ(m.fulldate.caption, "kept");
        run([&] { game.profile.back.click(); });
    }
}

TEST_F(RowClick, AnAbsurdInjuryEndsWithoutADate) {
    // A million weeks gives no date at all. The line is hidden, the profile still opens and the
    // calendar stays at Monday 7.
    table()[2].injury = "1000000";
    openRoster();
    click("Hurt Guy");
    EXPECT_FALSE(game.profile.titleholding.visible);
    EXPECT_EQ(game.main.day + game.main.number, "Monday7");
    EXPECT_EQ(game.desktop.top(), &game.profile);
}

TEST(MoraleWord, BandsAndTheirEdges) {
    // Empty and negative values read Very Low and 29.5 already reads Low. The other cases pin each
    // band's first and last whole value, up to Excellent from 90, 130 included.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Very Low"},      {"-5", "Very Low"},   {"29", "Very Low"},  {"29.5", "Low"},
        {"30", "Low"},         {"49", "Low"},        {"50", "Below Average"}, {"59", "Below Average"},
        {"60", "OK"},          {"69", "OK"},         {"70", "Good"},      {"79", "Good"},
        {"80", "Very Good"},   {"89", "Very Good"},  {"90", "Excellent"}, {"130", "Excellent"},
    };
    for (auto [morale, word] : cases) EXPECT_EQ(roster::moraleword(morale), word) << morale;
}
