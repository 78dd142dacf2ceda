/*
 * Tests the ratings records and the TV screen. putonratingsinfo reads the night's two ratings and
 * updates the screen's rating columns, the player's highest and lowest ratings, his current run of
 * weekly wins (inarow) and the longest run (comm1b). The longest run is shown as text in show2.
 * Other tests check the column headings for each profile and the production quality buttons, where
 * one button at a time is shown as chosen.
 */
#include <gtest/gtest.h>

#include "business/ratings_records.h"
#include "business/tv_screen.h"
#include "business_fixture.h"

namespace {

using business_test::BusinessGame;
namespace set = shell::settings;

struct Tv : ::testing::Test, BusinessGame {
    // Stands for the Tuesday after a Monday show: the night's ratings are set, then the records
    // are updated from them.
    void tuesday(const char* own, const char* rival) {
        game.night.rating1 = own;
        game.night.rating2 = rival;
        business::putonratingsinfo(game);
    }
};

// Monday after Monday: the head-to-head columns, the player's highest and
// lowest, and his lead in weeks with the longest one.
TEST_F(Tv, RecordsOverTheWeeks) {
    struct Week {
        const char* own;
        const char* rival;
        const char* highest;
        const char* lowest;
        const char* inarow;
        const char* longest;
    };
    // The first week records 0, so the lowest rating stays 0 while every later rating is higher. A
    // tie resets inarow to 0, while the longest run keeps its 5.
    const Week weeks[] = {
        {"0", "0", "0", "0", "0", "0"},  // a Tuesday before any Monday show
        {"4.5", "4", "4.5", "0", "1", "1"},
        {"5", "4", "5", "0", "2", "2"},
        {"4.2", "4", "5", "0", "3", "3"},
        {"9.75", "4", "9.75", "0", "4", "4"},
        {"10.5", "4", "10.5", "0", "5", "5"},  // compared as numbers, not as texts
        {"4", "4", "10.5", "0", "0", "5"},     // a tie ends the lead
        {"6", "5.5", "10.5", "0", "1", "5"},
        {"6", "5.99", "10.5", "0", "2", "5"},
    };
    for (const Week& w : weeks) {
        tuesday(w.own, w.rival);
        const auto& tv = game.tv;
        EXPECT_EQ(tv.rawrating.caption, w.own);
        EXPECT_EQ(tv.nitrorating.caption, w.rival);
        EXPECT_EQ(tv.highest.caption, w.highest) << w.own;
        EXPECT_EQ(tv.lowest.caption, w.lowest) << w.own;
        EXPECT_EQ(tv.inarow.caption, w.inarow) << w.own;
        EXPECT_EQ(tv.comm1b, w.longest) << w.own;
        // show2 uses "week" only for a run of exactly 1, so a run of 0 reads "0 weeks".
        EXPECT_EQ(tv.show2.caption, std::string(w.longest) + (std::string(w.longest) == "1" ? " week" : " weeks"));
    }
}

// Under profile "2" the player's show is the right column; the records still
// follow the player's own rating.
TEST_F(Tv, SecondProfileSwapsTheColumns) {
    set(set::profile, "2");
    // Under profile "2" the player's 3.5 loses to 4.25, then his 5 wins: the lowest is 3.5, the
    // highest 5, and the run is 1.
    tuesday("3.5", "4.25");
    tuesday("5", "4.25");
    const auto& tv = game.tv;
    EXPECT_EQ(tv.nitrorating.caption, "5");
    EXPECT_EQ(tv.rawrating.caption, "4.25");
    EXPECT_EQ(tv.highest.caption, "5");
    EXPECT_EQ(tv.lowest.caption, "3.5");
    EXPECT_EQ(tv.inarow.caption, "1");
}

TEST_F(Tv, ScreenCaptions) {
    struct Case {
        const char* profile;
        const char* longest;
        const char* left;
        const char* right;
        const char* shown;
    };
    // Profile "2" swaps the two headings, and show2 is rebuilt from comm1b each time the screen
    // opens.
    const Case cases[] = {
        {"1", "0", "Monday Mayhem", "Rival Rumble", "0 weeks"},
        {"1", "1", "Monday Mayhem", "Rival Rumble", "1 week"},
        {"2", "2", "Rival Rumble", "Monday Mayhem", "2 weeks"},
    };
    auto& tv = game.tv;
    for (const Case& c : cases) {
        set(set::profile, c.profile);
        tv.comm1b = c.longest;
        ASSERT_TRUE(run([&] { game.main.openTv.click(); }));
        EXPECT_EQ(game.desktop.top(), &tv);
        EXPECT_FALSE(game.main.visible());
        EXPECT_EQ(tv.leftShowHeading.caption, c.left);
        EXPECT_EQ(tv.rightShowHeading.caption, c.right);
        EXPECT_EQ(tv.show2.caption, c.shown);
        ASSERT_TRUE(run([&] { tv.back.click(); }));
        EXPECT_EQ(game.desktop.top(), &game.main);
        EXPECT_FALSE(tv.visible());
    }
}

TEST_F(Tv, ProductionQuality) {
    auto& tv = game.tv;
    // Clicking 2 twice checks that choosing the current quality again keeps it. After each click
    // only the chosen button is yellow, and quality holds its number as text.
    for (int k : {2, 2, 5, 1}) {
        ASSERT_TRUE(run([&] { tv.qualityButton(k).click(); }));
        EXPECT_EQ(tv.quality, std::to_string(k));
        for (int b = 1; b <= business::TvScreen::kQualities; ++b)
            EXPECT_EQ(tv.qualityButton(b).backColour, b == k ? ui::colour::yellow : ui::colour::white) << k << b;
    }
    EXPECT_EQ(tv.qualityButton(2).caption, "Average");
    // Buttons are numbered from 1, and asking for button 6 throws std::out_of_range.
    EXPECT_THROW(tv.qualityButton(6), std::out_of_range);
}

}  // namespace
