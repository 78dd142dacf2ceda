/*
 * Tests the roster profile screen's editors for faction, tag team and manager, along with its push
 * toggle and contract button. The Editors fixture creates five wrestlers, gives some of them
 * factions and tag teams, loads two managers, opens the roster and selects Ace, so every test
 * starts on Ace's profile with nothing assigned. Each list editor works the same way: clicking a
 * field label opens a combo list and disables the profile's other controls, which locked() checks.
 * Picking an entry stores it in the record and unlocks the screen. An empty field is stored as
 * "no" and captioned "None".
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking/booking_fixture.h"
#include "shell/settings.h"

using namespace booking_testing;
using Strings = std::vector<std::string>;

namespace {

struct Editors : BookingNight {
    Editors() {
        // Roster order matters: the faction and tag team lists take their names from the rows in
        // the order they were added.
        for (const char* n : {"Ace", "Brute", "Cobra", "Duke", "Eagle"}) add(n);
        // Alpha is given twice, to Brute and Eagle, so the faction list can be checked for
        // duplicates.
        record("Brute").faction = "Alpha";
        record("Duke").faction = "Beta";
        record("Eagle").faction = "Alpha";
        // Duo is shared by Brute and Duke and must appear only once. Cobra's team "New" clashes
        // with the New command.
        record("Brute").tagteam = "Duo";
        record("Cobra").tagteam = "New";
        record("Duke").tagteam = "Duo";
        game.world.wwfmanagers = {"Sir Money", "Lady Luck"};
        // A second list, parallel to the manager names, with one entry for each manager.
        game.world.wwfmanagersmf = {"m", "f"};
        openRoster();
        clickRow("Ace");
    }
    ui::ComboBox& factions() { return game.profile.factioncombo; }
    ui::ComboBox& teams() { return game.profile.tagteamcombo; }
    void click(ui::Label& l) { run([&] { l.click(); }); }
    void type(ui::TextBox& box, const std::string& t) { run([&] { box.type(t); }); }
    void enter() { run([&] { game.profile.keyDown(ui::Key::Enter); }); }
    // This is true only when every listed control is disabled, which is how the tests tell an
    // editor is open. The manager label is not in this list; the tag team test checks it
    // separately.
    bool locked() {
        auto& p = game.profile;
        for (ui::Control* c : std::initializer_list<ui::Control*>{&p.faction, &p.role, &p.faceheel, &p.tagteam,
                                                                  &p.morale, &p.openContract, &p.togglePush, &p.back})
            if (c->enabled) return false;
        return true;
    }
};

}  // namespace

TEST_F(Editors, TheFactionListHoldsEachFactionOnceInRosterOrder) {
    record("Cobra").faction = "New";  // a faction named like a command gets no entry of its own
    click(game.profile.faction);
    // The three commands come first, then the factions in roster order: Alpha from Brute, then
    // Beta from Duke. Eagle's Alpha is dropped as a repeat, and Cobra's "New" is not added a
    // second time.
    EXPECT_EQ(factions().items, (Strings{"None", "New", "Make No Changes", "Alpha", "Beta"}));
    EXPECT_EQ(factions().text, "None");
    EXPECT_TRUE(factions().visible);
    EXPECT_TRUE(locked());
    // Opening the list stores nothing.
    EXPECT_EQ(record("Ace").faction, "no");
    pick(factions(), "Beta");
    EXPECT_EQ(record("Ace").faction, "Beta");
    EXPECT_EQ(game.profile.faction.caption, "Beta");
    EXPECT_FALSE(factions().visible);
    EXPECT_FALSE(locked());

    click(game.profile.faction);
    // Make No Changes closes the list and keeps the stored Beta.
    pick(factions(), "Make No Changes");
    EXPECT_EQ(record("Ace").faction, "Beta");
    click(game.profile.faction);
    pick(factions(), "None");
    EXPECT_EQ(record("Ace").faction, "no");
    EXPECT_EQ(game.profile.faction.caption, "None");
}

TEST_F(Editors, ANewFactionIsTypedAndEnteredOnlyWithAGoodFirstCharacter) {
    auto& box = game.profile.factiontext;
    const std::string refusal = "You cannot start the name of the faction with a number or a space.";
    click(game.profile.faction);
    pick(factions(), "New");
    EXPECT_TRUE(box.visible);
    EXPECT_FALSE(factions().visible);
    EXPECT_TRUE(locked());
    // Each bad entry raises one refusal and clears the box. "7x" shows that a leading digit is
    // refused even when letters follow.
    for (const char* bad : {"1", " ", "7x"}) {
        dialogs.expectMessage(refusal);
        type(box, bad);
        EXPECT_EQ(box.text, "");
    }
    // Accepted because the digit is not the first character.
    type(box, "B2");
    enter();
    EXPECT_EQ(record("Ace").faction, "B2");
    EXPECT_EQ(game.profile.faction.caption, "B2");
    EXPECT_FALSE(box.visible);
    EXPECT_FALSE(locked());

    // Enter on an empty box stores nothing; a typed "no" is no faction.
    click(game.profile.faction);
    pick(factions(), "New");
    enter();
    EXPECT_EQ(record("Ace").faction, "B2");
    click(game.profile.faction);
    pick(factions(), "New");
    type(box, "no");
    enter();
    EXPECT_EQ(record("Ace").faction, "no");
    // Exactly the three refusals were raised and consumed; neither the empty Enter nor "no" raised
    // a message.
    EXPECT_EQ(dialogs.remaining(), 0u);
}

TEST_F(Editors, TheTagTeamEditorRefusesOnlyALoneDigitOrBlank) {
    auto& box = game.profile.tagteamtext;
    click(game.profile.tagteam);
    // Duo is listed once even though two wrestlers share it. Cobra's "New" adds no entry of its
    // own.
    EXPECT_EQ(teams().items, (Strings{"None", "New", "Make No Changes", "Duo"}));
    EXPECT_TRUE(locked());
    // The manager label is also disabled while the tag team list is open.
    EXPECT_FALSE(game.profile.manager.enabled);
    pick(teams(), "New");
    EXPECT_TRUE(box.visible);
    dialogs.expectMessage("You cannot start the name of the team with a number or a space.");
    type(box, "4");
    EXPECT_EQ(box.text, "");
    // Unlike the faction editor, a digit followed by more text is accepted here.
    type(box, "4 Horsemen");
    enter();
    EXPECT_EQ(record("Ace").tagteam, "4 Horsemen");
    EXPECT_EQ(game.profile.tagteam.caption, "4 Horsemen");
    EXPECT_FALSE(locked());
    // The partner's record is never touched.
    click(game.profile.tagteam);
    pick(teams(), "Duo");
    EXPECT_EQ(record("Ace").tagteam, "Duo");
    EXPECT_EQ(record("Brute").tagteam, "Duo");
    click(game.profile.tagteam);
    pick(teams(), "None");
    EXPECT_EQ(record("Ace").tagteam, "no");
    EXPECT_EQ(record("Duke").tagteam, "Duo");
    EXPECT_EQ(game.profile.tagteam.caption, "None");
}

TEST_F(Editors, TheManagerComesFromThePlayersList) {
    auto& p = game.profile;
    click(p.manager);
    // The manager list has no New entry; only existing managers can be chosen.
    EXPECT_EQ(p.managercombo.items, (Strings{"None", "Make No Changes", "Sir Money", "Lady Luck"}));
    // Unlike the faction and tag team labels, the manager label is hidden while its list is shown.
    EXPECT_FALSE(p.manager.visible);
    EXPECT_TRUE(p.managercombo.visible);
    EXPECT_TRUE(locked());
    pick(p.managercombo, "Lady Luck");
    EXPECT_EQ(record("Ace").manager, "Lady Luck");
    EXPECT_EQ(p.manager.caption, "Lady Luck");
    EXPECT_TRUE(p.manager.visible);
    EXPECT_FALSE(locked());
    click(p.manager);
    pick(p.managercombo, "Make No Changes");
    EXPECT_EQ(record("Ace").manager, "Lady Luck");
    click(p.manager);
    pick(p.managercombo, "None");
    EXPECT_EQ(record("Ace").manager, "no");
    EXPECT_EQ(p.manager.caption, "None");
}

// Only the player's own promotion's managers are offered: the second list
// under profile "1", the first under "2", none under any other profile.
TEST_F(Editors, TheManagerListFollowsTheProfile) {
    game.world.wcwmanagers = {"Count Vile"};
    game.world.wcwmanagersmf = {"m"};
    const struct {
        const char* profile;
        Strings offered;
    } cases[] = {
        {"1", {"None", "Make No Changes", "Sir Money", "Lady Luck"}},
        {"2", {"None", "Make No Changes", "Count Vile"}},
        {"3", {"None", "Make No Changes"}},
    };
    auto& p = game.profile;
    for (const auto& c : cases) {
        // The profile changes between passes without reopening the roster, so the list is rebuilt
        // on every click.
        game.world.info[shell::settings::profile] = c.profile;
        click(p.manager);
        EXPECT_EQ(p.managercombo.items, c.offered) << "profile " << c.profile;
        // Make No Changes closes the list so the next pass can reopen it, and it leaves Ace's
        // manager untouched.
        pick(p.managercombo, "Make No Changes");
    }
}

TEST_F(Editors, NoEditorOpensWhileBooking) {
    auto& p = game.profile;
    // This puts the profile in booking mode, where clicks on the field labels must open nothing.
    p.pickMode(true);
    for (ui::Label* field : {&p.faction, &p.tagteam, &p.manager, &p.role}) click(*field);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&p.factioncombo, &p.tagteamcombo, &p.managercombo,
                                                              &p.roleCombo})
        EXPECT_FALSE(c->visible) << c->name();
    // Back stays usable, showing that no editor locked the screen.
    EXPECT_TRUE(p.back.enabled);
}

TEST_F(Editors, PushesAreGivenAndEndedByName) {
    auto& p = game.profile;
    auto& pushed = game.deals.pushList.items;
    pushed = {"Brute"};
    dialogs.expectMessage("This wrestler shall now receive a push.");
    click(p.togglePush);
    // The new name is appended after the existing entries.
    EXPECT_EQ(pushed, (Strings{"Brute", "Ace"}));
    EXPECT_EQ(p.togglePush.caption, "End Push");
    // Declining the question leaves the list and the caption as they were.
    dialogs.expectQuestion(false, "Do you want to end Ace's push?");
    click(p.togglePush);
    EXPECT_EQ(p.togglePush.caption, "End Push");
    // Ace appears twice. Confirming removes every occurrence and keeps the others in order.
    pushed = {"Ace", "Brute", "Ace", "Cobra"};
    dialogs.expectQuestion(true);
    click(p.togglePush);
    EXPECT_EQ(pushed, (Strings{"Brute", "Cobra"}));
    EXPECT_EQ(p.togglePush.caption, "Give Push");
}

TEST_F(Editors, ContractTalksShowTheStatusUnlessAlreadyOffered) {
    auto& n = game.negotiation;
    // The contract status caption is built from this field, as the check on contractstatus shows.
    record("Ace").style = "June 2003";
    record("Ace").morale = "72";
    for (bool offered : {false, true}) {
        SCOPED_TRACE(offered);
        // Ace is on the offered list only in the second pass. That hides the contract status line
        // and changes nothing else.
        game.main.negos = offered ? Strings{"Brute", "Ace"} : Strings{"Brute"};
        click(game.profile.openContract);
        EXPECT_EQ(game.desktop.top(), &n);
        EXPECT_FALSE(game.profile.visible());
        EXPECT_EQ(n.wrestlername.caption, "Ace");
        EXPECT_EQ(n.contractstatus.caption, "(Contract Expires June 2003)");
        EXPECT_EQ(n.contractstatus.visible, !offered);
        EXPECT_EQ(n.morale, "72");
        // The test never sets Ace's role or wages, so these are the values his record already
        // carries.
        EXPECT_EQ(n.role.caption, "Mid Card Worker");
        EXPECT_EQ(n.wages.caption, "1000");
        EXPECT_EQ(game.outsideProfile.wrestlername.caption, "Ace");
        EXPECT_EQ(game.outsideProfile.wages.caption, "1000");
        EXPECT_EQ(game.outsideProfile.role.caption, "Mid Card Worker");
        EXPECT_TRUE(n.offerNewContract.visible);
        EXPECT_FALSE(n.confirmOffer.visible);
        EXPECT_EQ(n.leave.caption, "Back To Roster");
        // Leaving returns to the roster, so Ace is selected again for the next pass.
        run([&] { n.leave.click(); });
        EXPECT_EQ(game.desktop.top(), &game.roster);
        clickRow("Ace");
    }
}
