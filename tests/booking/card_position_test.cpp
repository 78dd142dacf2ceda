/*
 * Checks how a wrestler's card position drives morale and the three audience figures; the record
 * stores it as roles "1" to "3", shown as Lower, Mid and Upper Card Worker. The CardPosition
 * fixture adds Ace and a bystander, Other, fixes the audiences at 500, 400 and 200 and opens the
 * roster. The openProfile and choosePosition helpers then work the profile screen as a player
 * would: first the roster row, then the role button, then the combo. One group of tests calls
 * booking::moralechange directly with the day, match number and profile name it reads, and the
 * rest go through the screens. Every record value is a string, so expectations compare text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking/booking_fixture.h"
#include "booking/card_position.h"

using namespace booking_testing;

namespace {

struct CardPosition : BookingNight {
    CardPosition() {
        // Ace starts on the lower card with morale 50, so moves in either direction show. Other is
        // there to prove that only the wrestler named on the profile changes.
        add("Ace", {.pop = "50", .roles = "1", .morale = "50"});
        add("Other", {.morale = "50"});
        game.tv.show1aud = "500";
        game.tv.show2aud = "400";
        game.tv.ppvaud = "200";
        openRoster();
    }
    void openProfile(const std::string& name) {
        clickRow(name);
        // On failure ASSERT_EQ returns from this helper only; the calling test goes on running
        // with the failure recorded.
        ASSERT_EQ(game.desktop.top(), &game.profile);
    }
    void choosePosition(const std::string& role) {
        // The role button must be clicked first, since it is what shows the combo that pick then
        // chooses from.
        run([&] { game.profile.role.click(); });
        pick(game.profile.roleCombo, role);
    }
};

}  // namespace

TEST_F(CardPosition, TheLastPicksMoraleFollowsTheMatchsPlaceOnTheShow) {
    struct Case {
        std::string day, role, matchnum, morale;
    };
    // Each case resets Ace to morale 50 and a role, then checks the value after a single
    // moralechange call. For example, Monday, role "3", match "1" gives 43, while Sunday, role
    // "1", match "7" gives 58.
    const Case cases[] = {
        {"Monday", "3", "1", "43"},   {"Monday", "2", "3", "50"},  {"Thursday", "1", "5", "55"},
        {"Monday", "3", "5", "50"},   {"Sunday", "3", "5", "48"},  {"Sunday", "1", "5", "54"},
        {"Sunday", "1", "7", "58"},   {"Sunday", "2", "6", "53"},  {"Monday", "1", "6", "50"},
        {"Monday", "4", "5", "50"},   {"Sunday", "3", "8", "50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day + " role " + c.role + " match " + c.matchnum);
        // These are reset on every pass because moralechange writes the record in place and all
        // cases share one fixture.
        record("Ace").roles = c.role;
        record("Ace").morale = "50";
        game.main.day = c.day;
        game.booking.matchnum.caption = c.matchnum;
        // moralechange finds its wrestler through this caption, since nothing else names Ace here.
        game.profile.wrestlername.caption = "Ace";
        run([&] { booking::moralechange(game); });
        EXPECT_EQ(record("Ace").morale, c.morale);
        // Other keeps 50 in every case, so only the wrestler named on the profile is touched.
        EXPECT_EQ(record("Other").morale, "50");
    }
}

TEST_F(CardPosition, CardPositionMoraleIsNotClamped) {
    record("Ace").morale = "95";
    game.main.day = "Sunday";
    game.booking.matchnum.caption = "7";
    game.profile.wrestlername.caption = "Ace";
    run([&] { booking::moralechange(game); });
    // Sunday, match 7 with the fixture's role "1" adds 8, as the table's 50 to 58 case shows, so
    // 95 ends at 103, past 100.
    EXPECT_EQ(record("Ace").morale, "103");
}

TEST_F(CardPosition, ANewPositionMovesMoraleAndAudiencesByDrawValue) {
    struct Case {
        std::string pop, from, to, morale;
        int show1, show2, ppv;  // changes
        std::string code;
    };
    const Case cases[] = {
        {"69", "Mid Card Worker", "Lower Card Worker", "50", 0, 0, 0, "1"},
        {"75", "Mid Card Worker", "Lower Card Worker", "45", 0, 0, 0, "1"},
        {"91", "Mid Card Worker", "Lower Card Worker", "15", -10, -10, -3, "1"},
        {"80", "Lower Card Worker", "Mid Card Worker", "50", 0, 0, 0, "2"},
        {"86", "Lower Card Worker", "Mid Card Worker", "45", 0, 0, 0, "2"},
        {"20", "Lower Card Worker", "Mid Card Worker", "90", -10, -10, -3, "2"},
        {"0", "Lower Card Worker", "Upper Card Worker", "50", 0, 0, 0, "3"},
        {"85", "Lower Card Worker", "Upper Card Worker", "65", -2, -2, 0, "3"},
        {"86", "Lower Card Worker", "Upper Card Worker", "60", 5, 5, 0, "3"},
        {"20", "Mid Card Worker", "Upper Card Worker", "100", -50, -50, -8, "3"},
        {"90", "Upper Card Worker", "Lower Card Worker", "25", -5, -5, -1, "1"},
    };
    // Index 0 is left empty so that each name's index equals its roles code: 1 for Lower up to 3
    // for Upper.
    const char* codes[] = {"", "Lower Card Worker", "Mid Card Worker", "Upper Card Worker"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pop + " to " + c.to);
        auto& a = record("Ace");
        a.pop = c.pop;
        a.morale = "50";
        // Turns the case's starting position name into the roles code that the record stores.
        for (int i = 1; i <= 3; ++i)
            if (c.from == codes[i]) a.roles = std::to_string(i);
        // Audiences are reset on every pass because each position change shifts them, and the
        // shifts would otherwise pile up across cases.
        game.tv.show1aud = "500";
        game.tv.show2aud = "400";
        game.tv.ppvaud = "200";
        openProfile("Ace");
        choosePosition(c.to);
        // Worked case: at pop "91", Mid to Lower stores code "1", drops morale from 50 to 15 and
        // takes the audiences to 490, 390 and 197.
        EXPECT_EQ(record("Ace").roles, c.code);
        EXPECT_EQ(record("Ace").morale, c.morale);
        EXPECT_EQ(game.tv.show1aud, std::to_string(500 + c.show1));
        EXPECT_EQ(game.tv.show2aud, std::to_string(400 + c.show2));
        EXPECT_EQ(game.tv.ppvaud, std::to_string(200 + c.ppv));
        EXPECT_EQ(game.profile.role.caption, c.to);
        EXPECT_FALSE(game.profile.roleCombo.visible);
        EXPECT_TRUE(game.profile.back.enabled);
        // Leaves the profile so that the next pass can open Ace's profile from the roster again.
        run([&] { game.profile.back.click(); });
    }
}

TEST_F(CardPosition, TheSamePositionStoresNothingButClampsMorale) {
    record("Ace").morale = "104";
    openProfile("Ace");
    run([&] { game.profile.role.click(); });
    EXPECT_TRUE(game.profile.roleCombo.visible);
    EXPECT_EQ(game.profile.roleCombo.text, "Lower Card Worker");
    // While the combo is open, back and faction are disabled, so the profile cannot be left with a
    // choice pending. The combo starts on Ace's current position.
    EXPECT_FALSE(game.profile.back.enabled);
    EXPECT_FALSE(game.profile.faction.enabled);
    pick(game.profile.roleCombo, "Lower Card Worker");
    // Choosing the same position again leaves the audiences alone but still brings morale above
    // 100 down to 100, unlike moralechange in the test above.
    EXPECT_EQ(record("Ace").morale, "100");
    EXPECT_EQ(game.tv.show1aud, "500");
    EXPECT_TRUE(game.profile.back.enabled);
}

TEST_F(CardPosition, BackAndForthRepeatsTheEffects) {
    auto& a = record("Ace");
    a.pop = "20";
    a.roles = "2";
    a.morale = "10";
    openProfile("Ace");
    choosePosition("Upper Card Worker");
    EXPECT_EQ(a.morale, "85");
    choosePosition("Mid Card Worker");
    EXPECT_EQ(a.morale, "100");
    // Each move applies its full effect again. Mid to Upper at pop 20 costs 50 on show 1 and 8 on
    // the PPV, as in the table, and Upper back to Mid a further 10 and 3: 500 → 450 → 440 and 200
    // → 192 → 189.
    EXPECT_EQ(game.tv.show1aud, "440");
    EXPECT_EQ(game.tv.ppvaud, "189");
}

TEST_F(CardPosition, NoPositionChangeWhileBooking) {
    // Pick mode together with main.booking "y" is the state during match booking. The role button
    // is then ignored and back stays usable.
    game.profile.pickMode(true);
    game.main.booking = "y";
    openProfile("Ace");
    run([&] { game.profile.role.click(); });
    EXPECT_FALSE(game.profile.roleCombo.visible);
    EXPECT_TRUE(game.profile.back.enabled);
}
