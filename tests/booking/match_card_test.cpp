/*
 * Checks how a standard match and a tournament are filled from the roster. It covers picks and
 * refusals, the per-slot copies of each wrestler's details, the line-up captions, the six-man
 * card, and the crowd figure set once the eighth tournament entrant is in. The MatchCard fixture
 * builds a roster of seven wrestlers around Ace, the one with a full record and a manager on the
 * player's list, and leaves the booking screen on top. Tests drive the screens through
 * BookingNight helpers such as define, chooseParticipants, book and bookMatch, and dialogs and
 * dice must be queued before the click that uses them. game.night.cardList carries tonight's
 * booked names across matches, while game.profile.thismatch holds those of the match in progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking/booking_fixture.h"
#include "roster/pages.h"
#include "shell/settings.h"
#include "state/list.h"

using namespace booking_testing;
using Strings = std::vector<std::string>;

namespace {

struct MatchCard : BookingNight {
    // The eighth pick runs the night: its box, its eight coins (each won by
    // the first-named man) and on a Monday the rival's rating.
    void bookEighthEntrant(const std::string& name) {
        clickRow(name);
        dialogs.expectMessage("All 8 participants in the tournament have now been chosen.");
        for (int coin = 0; coin < 8; ++coin) dice.then(2, 1);
        if (game.main.day == "Monday") dice.then(1, 1);
        // Everything queued above is used during this single click, since the tournament night
        // runs inside it.
        run([&] { game.profile.bookInMatch.click(); });
    }

    MatchCard() {
        add("Ace", {.pop = "80", .ent = "70", .morale = "64", .style = "May 2002"});
        add("Brute", {.pop = "60", .ent = "55"});
        add("Cobra");
        add("Duke");
        add("Eagle");
        add("Fang");
        // Hurt is injured, and no test here picks him.
        add("Hurt", {.injury = "3"});
        auto& a = record("Ace");
        a.manager = "Lady Luck";
        a.weapon = "a chair";
        a.ringstyle = "Brawler";
        a.finishertype = "p";
        a.faceheel = "Heel";
        // Lady Luck is the second name, so her sex is the second entry, "f"; the two lists are
        // read in parallel by position.
        game.world.wwfmanagers = {"Sir Money", "Lady Luck"};
        game.world.wwfmanagersmf = {"m", "f"};
        openRoster();
        // The roster is opened and then hidden so that the booking screen is on top when each test
        // begins.
        game.roster.hide();
        game.booking.show();
    }
};

}  // namespace

TEST_F(MatchCard, ASinglesMatchFillsTheCardAndTheLineUp) {
    bookMatch("Singles", {"Ace", "Brute"});
    auto& n = game.night;
    // Once the last pick is in, the line-up replaces the profile.
    EXPECT_EQ(game.desktop.top(), &game.lineup);
    EXPECT_FALSE(game.profile.visible());
    EXPECT_EQ(game.lineup.row(1).match.caption, "Ace vs Brute");
    // An empty match-type caption means the match has no title and no stipulation.
    EXPECT_EQ(game.lineup.row(1).matchtype.caption, "");
    EXPECT_EQ(n.cardList, (Strings{"Ace", "Brute"}));
    EXPECT_EQ(game.profile.thismatch, (Strings{"Ace", "Brute"}));
    EXPECT_EQ(n.numchosen, "2");
    // Slot 1 copies the details of Ace's record at booking time; a faction or tag team left unset
    // reads "None".
    auto s = n.slot(1);
    EXPECT_EQ(s.wrestler, "Ace");
    EXPECT_EQ(s.pop, "80");
    EXPECT_EQ(s.ent, "70");
    EXPECT_EQ(s.finisher, "Ace Driver");
    EXPECT_EQ(s.style, "May 2002");
    EXPECT_EQ(s.manager, "Lady Luck");
    EXPECT_EQ(s.managermf, "f");
    EXPECT_EQ(s.faction, "None");
    EXPECT_EQ(s.tagteam, "None");
    EXPECT_EQ(s.faceheel, "Heel");
    EXPECT_EQ(s.weapon, "a chair");
    EXPECT_EQ(s.ringstyle, "Brawler");
    EXPECT_EQ(s.finishertype, "p");
    EXPECT_EQ(n.slot(2).wrestler, "Brute");
    // The last pick stays on the profile for the line-up's "OK".
    EXPECT_EQ(game.profile.wrestlername.caption, "Brute");
}

// Under profile "2" the manager's sex is read from the first list, the
// player's own there, though the second names him too.
TEST_F(MatchCard, TheManagersSexComesFromThePlayersOwnList) {
    // Under profile "2" the list read is wcwmanagers, where Lady Luck is "m". The default setup
    // reads wwfmanagers, which gives "f" as in the previous test.
    game.world.info[shell::settings::profile] = "2";
    game.world.wcwmanagers = {"Lady Luck"};
    game.world.wcwmanagersmf = {"m"};
    bookMatch("Singles", {"Ace", "Brute"});
    EXPECT_EQ(game.night.slot(1).managermf, "m");
}

TEST_F(MatchCard, PicksAlternateBetweenRosterAndProfile) {
    define("Tag Team");
    // Choosing participants sets main.booking to "y", hides the roster's back button and leaves
    // only the booking action showing on the profile.
    chooseParticipants();
    EXPECT_EQ(game.desktop.top(), &game.roster);
    EXPECT_EQ(game.main.booking, "y");
    EXPECT_FALSE(game.roster.back.visible);
    EXPECT_TRUE(game.profile.bookInMatch.visible);
    EXPECT_FALSE(game.profile.togglePush.visible);
    EXPECT_FALSE(game.profile.openContract.visible);
    clickRow("Ace");
    EXPECT_EQ(game.desktop.top(), &game.profile);
    // Each Book In Match returns to the roster and counts one pick; a tag match needs three more.
    run([&] { game.profile.bookInMatch.click(); });
    EXPECT_EQ(game.desktop.top(), &game.roster);
    EXPECT_EQ(game.night.numchosen, "1");
}

TEST_F(MatchCard, DoubleBookingsAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        std::string stip;
        Strings before;  // picks made first
        std::string again;
    };
    // Three ways to reach the same refusal: the same man picked twice, a referee who is already
    // one of the two wrestlers, and a man on cardList from an earlier match, Cobra in every case.
    const Case cases[] = {
        {"twice in one match", "None", {"Ace"}, "Ace"},
        {"as referee of his own match", "Special Guest Referee", {"Ace", "Brute"}, "Brute"},
        {"booked in an earlier match", "None", {}, "Cobra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // cardList and thismatch are reset on every pass so that one case's picks do not carry
        // into the next.
        game.night.cardList = {"Cobra"};
        game.profile.thismatch.clear();
        game.booking.show();
        define("Singles", "None", c.stip);
        chooseParticipants();
        if (c.stip == "Special Guest Referee") dialogs.expectMessage("Now choose the Special Guest Referee.");
        bookAll(c.before);
        auto cardBefore = game.night.cardList;
        auto chosenBefore = game.night.numchosen;
        clickRow(c.again);
        dialogs.expectMessage("This wrestler is already booked for tonight's card.");
        run([&] { game.profile.bookInMatch.click(); });
        EXPECT_EQ(game.night.cardList, cardBefore);
        EXPECT_EQ(game.night.numchosen, chosenBefore);
        // A refusal changes neither the card nor the pick count, and it leaves the profile on top.
        EXPECT_EQ(game.desktop.top(), &game.profile);
        EXPECT_EQ(dialogs.remaining(), 0u);
        run([&] { game.profile.back.click(); });
        // Finish the match so the next case starts afresh.
        game.roster.hide();
        game.profile.hide();
    }
}

TEST_F(MatchCard, TheRefereeIsAskedForAndStaysOffTonightsCard) {
    define("Singles", "None", "Special Guest Referee");
    // A special guest referee adds a third pick to a singles match.
    EXPECT_EQ(game.night.numtochoose, "3");
    chooseParticipants();
    book("Ace");
    // The first pick brings no prompt; the referee prompt comes with the second.
    EXPECT_EQ(dialogs.shown().size(), 0u);
    dialogs.expectMessage("Now choose the Special Guest Referee.");
    book("Brute");
    // Shown before the second slot is filled.
    EXPECT_EQ(game.night.wrestler2, "Brute");
    book("Cobra");
    // The referee is in thismatch but not on cardList, so he does not count as booked tonight.
    EXPECT_EQ(game.night.cardList, (Strings{"Ace", "Brute"}));
    EXPECT_EQ(game.profile.thismatch, (Strings{"Ace", "Brute", "Cobra"}));
    EXPECT_EQ(game.lineup.row(1).match.caption, "Ace vs Brute");
    EXPECT_EQ(game.lineup.row(1).matchtype.caption, "Special Guest Referee: Cobra");
}

TEST_F(MatchCard, ATripleThreatAsksForNoReferee) {
    bookMatch("Triple Threat", {"Ace", "Brute", "Cobra"});
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(game.lineup.row(1).match.caption, "Ace vs Brute vs Cobra");
    EXPECT_EQ(game.night.cardList, (Strings{"Ace", "Brute", "Cobra"}));
}

TEST_F(MatchCard, FactionMatesTagPartnerAndManagersSex) {
    // Ace's faction has one other member, Brute's two; Cobra and Duke are a
    // team of three with Eagle, who comes last.
    record("Ace").faction = "Pair";
    record("Fang").faction = "Pair";
    for (const char* n : {"Brute", "Duke", "Eagle"}) record(n).faction = "Trio";
    for (const char* n : {"Cobra", "Duke", "Eagle"}) record(n).tagteam = "Triad";
    // Brute's manager is on neither manager list.
    record("Brute").manager = "Nobody Known";
    game.night.managermf2 = "m";
    bookMatch("Tag Team", {"Ace", "Brute", "Cobra", "Duke"});
    auto& n = game.night;
    EXPECT_EQ(n.faction1, "None");
    // Faction mates leave out the picked wrestler himself: Fang for Ace, and Duke and Eagle for
    // Brute.
    EXPECT_EQ(n.factionmembers1, (Strings{"Fang"}));
    EXPECT_EQ(n.faction2, "Trio");
    EXPECT_EQ(n.factionmembers2, (Strings{"Duke", "Eagle"}));
    // Ace has no tag team, so his partner stays empty.
    EXPECT_EQ(n.tagteampartner1, "");
    EXPECT_EQ(n.tagteampartner3, "Eagle");
    EXPECT_EQ(n.tagteampartner4, "Eagle");
    // A manager missing from the list leaves no earlier pick's sex behind.
    EXPECT_EQ(n.managermf1, "f");
    EXPECT_EQ(n.managermf2, "");
    // Duke is not Cobra's recorded partner, so the side is named by its men.
    EXPECT_EQ(game.lineup.row(1).match.caption, "Ace & Brute vs Cobra & Duke");
}

TEST_F(MatchCard, AWithdrawnMatchReleasesItsPicksAndLeavesNoStaleMates) {
    record("Ace").faction = "Gang";
    record("Brute").faction = "Gang";
    record("Cobra").faction = "Gang";
    record("Ace").tagteam = "Duo";
    record("Brute").tagteam = "Duo";
    game.night.cardList = {"Fang"};
    // The two trailing arguments give the match no title and no stipulation.
    bookMatch("Tag Team", {"Ace", "Brute", "Cobra", "Duke"}, "None", "None");
    // Side 1 shares the recorded team Duo and is named by it. Cobra and Duke share none, so they
    // are named by their men.
    EXPECT_EQ(game.lineup.row(1).match.caption, "Duo vs Cobra & Duke");
    game.booking.matchnum.caption = "1";
    // A stale caption, set so that the withdrawal can be seen to clear it.
    game.lineup.row(1).matchtype.caption = "Old";
    // Back on the line-up withdraws the match. Its picks leave cardList, which returns to just
    // Fang, and the booking screen resets to a fresh singles definition.
    run([&] { game.lineup.back.click(); });
    EXPECT_EQ(game.desktop.top(), &game.booking);
    EXPECT_FALSE(game.lineup.visible());
    EXPECT_EQ(game.night.cardList, (Strings{"Fang"}));
    EXPECT_TRUE(game.profile.thismatch.empty());
    EXPECT_EQ(game.lineup.row(1).matchtype.caption, "");
    // The match caption stays until the next booking of this match number overwrites it, as the
    // rebooking below shows.
    EXPECT_EQ(game.lineup.row(1).match.caption, "Duo vs Cobra & Duke");
    EXPECT_EQ(game.main.booking, "n");
    EXPECT_EQ(game.night.numchosen, "0");
    EXPECT_EQ(game.night.numtochoose, "2");
    EXPECT_EQ(game.booking.matchtype.text, "Singles");
    EXPECT_TRUE(game.booking.matchtype.enabled);

    // Rebooked with other wrestlers: slot 1 keeps none of Ace's mates.
    bookMatch("Singles", {"Duke", "Ace"});
    EXPECT_EQ(game.night.wrestler1, "Duke");
    EXPECT_TRUE(game.night.factionmembers1.empty());
    EXPECT_EQ(game.night.tagteampartner1, "");
    // Slot 2 is now Ace and carries his Gang mates, Brute and Cobra.
    EXPECT_EQ(game.night.factionmembers2, (Strings{"Brute", "Cobra"}));
    EXPECT_EQ(game.lineup.row(1).match.caption, "Duke vs Ace");
    EXPECT_EQ(game.lineup.row(1).matchtype.caption, "");
}

TEST_F(MatchCard, TheLineUpSaysWhoAndWhat) {
    record("Ace").tagteam = "Duo";
    record("Brute").tagteam = "Duo";
    record("Cobra").tagteam = "Pack";
    record("Duke").tagteam = "Pack";
    struct Case {
        std::string type, title, stip;
        Strings picks;
        std::string match, what;
    };
    // The cases show these caption rules. A title alone gives "<title> Match", a stipulation alone
    // its own name, and both give "<stipulation> For The <title>". A referee is named after "With
    // Special Guest Referee". A tag side is named by its team only when both of its picks share
    // one; Ace and Cobra share none.
    const Case cases[] = {
        {"Singles", "None", "None", {"Ace", "Brute"}, "Ace vs Brute", ""},
        {"Singles", "World Title", "None", {"Ace", "Brute"}, "Ace vs Brute", "World Title Match"},
        {"Singles", "None", "Hardcore Match", {"Ace", "Brute"}, "Ace vs Brute", "Hardcore Match"},
        {"Singles", "Third Title", "Cage Match", {"Ace", "Brute"}, "Ace vs Brute", "Cage Match For The Third Title"},
        {"Singles", "Second Title", "Special Guest Referee", {"Ace", "Brute", "Cobra"}, "Ace vs Brute",
         "Second Title Match With Special Guest Referee Cobra"},
        {"Tag Team", "Tag Team Titles", "None", {"Ace", "Brute", "Cobra", "Duke"}, "Duo vs Pack",
         "Tag Team Titles Match"},
        {"Tag Team", "None", "None", {"Ace", "Cobra", "Brute", "Duke"}, "Ace & Cobra vs Brute & Duke", ""},
        {"Triple Threat", "Fourth Title", "None", {"Ace", "Brute", "Cobra"}, "Ace vs Brute vs Cobra",
         "Fourth Title Match"},
    };
    int matchnum = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + " / " + c.title + " / " + c.stip);
        game.booking.matchnum.caption = std::to_string(matchnum);
        // The card is cleared on every pass so that the same wrestlers and titles can be booked
        // again.
        game.night.cardList.clear();
        game.booking.show();
        if (c.stip == "Special Guest Referee") dialogs.expectMessage("Now choose the Special Guest Referee.");
        bookMatch(c.type, c.picks, c.title, c.stip);
        auto& row = game.lineup.row(matchnum);
        EXPECT_EQ(row.match.caption, c.match);
        EXPECT_EQ(row.matchtype.caption, c.what);
        game.profile.thismatch.clear();
        game.lineup.hide();
        // Match numbers run from 1 to 7 and then wrap: after 7, 7 % 7 + 1 gives 1, so the eighth
        // case reuses row 1.
        matchnum = matchnum % 7 + 1;
    }
}

TEST_F(MatchCard, ASixManTagRecordsEveryPickAndNamesTheTeams) {
    add("Gator");
    add("Hawk");
    // Ace, Brute and Cobra share the faction Clan, which names team 1. Duke's tag partner Gator is
    // not in the match, so team 2 shares nothing and the player is asked for a name.
    for (const char* n : {"Ace", "Brute", "Cobra"}) record(n).faction = "Clan";
    record("Duke").tagteam = "Wings";
    record("Gator").tagteam = "Wings";
    record("Brute").morale = "71";
    game.deals.pushList.items = {"Brute", "Fang"};
    dialogs.expectInput("", "Enter a name for the team consisting of Duke, Eagle and Fang.");
    // The empty first answer is followed by a second input, and its answer, The Flyers, is the
    // name stored.
    dialogs.expectInput("The Flyers");
    bookMatch("6 Man Tag", {"Ace", "Brute", "Cobra", "Duke", "Eagle", "Fang"});
    const auto& card = game.show.sixmantag;
    // Six picks of nine fields each fill entries 0 to 53, and 54 and 55 hold the two team names,
    // 56 in all.
    ASSERT_EQ(card.size(), 56u);
    // Brute's block starts at 9 × 1 = 9 with his name, pop, ent and finisher. His faction Clan
    // sits at 16 and his push flag at 17.
    EXPECT_EQ((Strings{card.begin() + 9, card.begin() + 18}),
              (Strings{"Brute", "60", "55", "Brute Driver", "", "71", "no", "Clan", "yes"}));
    Strings pushed;
    // Field 8 of each block is the push flag: "yes" only for Brute and Fang, the two names in
    // pushList.
    for (int k = 0; k < 6; ++k) pushed.push_back(card[9 * k + 8]);
    EXPECT_EQ(pushed, (Strings{"no", "yes", "no", "no", "no", "yes"}));
    EXPECT_EQ(card[54], "Clan");
    EXPECT_EQ(card[55], "The Flyers");
    // The first prompt offers "Team 2" as its default text.
    EXPECT_EQ(dialogs.shown()[0].defaultText, "Team 2");
    EXPECT_EQ(dialogs.shown()[0].title, "Brawlhaven");
    EXPECT_EQ(game.lineup.row(1).match.caption, "Clan vs The Flyers");
    // Picks 5 and 6 fill no card slot.
    EXPECT_EQ(game.night.wrestler4, "Duke");
    EXPECT_EQ(game.night.numchosen, "6");
}

TEST_F(MatchCard, SixManTeamsAreNamedByTheirFirstMatchingRule) {
    // Tag teams (t) and factions (f) of picks a, b, c; "no" is none.
    struct Case {
        Strings t, f;
        std::string name;
    };
    // The cases show the order of the rules. A faction shared by all three beats a shared tag
    // team; three sharing a tag team use it; two sharing one give "<odd man> & <team>"; otherwise
    // the player names the team. Duke, Eagle and Fang share the faction Other, so team 2 is always
    // Other.
    const Case cases[] = {
        {{"X", "X", "X"}, {"F", "F", "F"}, "F"},
        {{"X", "X", "X"}, {"no", "no", "no"}, "X"},
        {{"X", "X", "no"}, {"no", "no", "no"}, "Cobra & X"},
        {{"X", "no", "X"}, {"no", "no", "no"}, "Brute & X"},
        {{"no", "X", "X"}, {"no", "no", "no"}, "Ace & X"},
        {{"no", "no", "no"}, {"no", "no", "no"}, "Picked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const char* trio[] = {"Ace", "Brute", "Cobra"};
        for (int i = 0; i < 3; ++i) {
            record(trio[i]).tagteam = c.t[i];
            record(trio[i]).faction = c.f[i];
        }
        for (const char* n : {"Duke", "Eagle", "Fang"}) record(n).faction = "Other";
        game.night.cardList.clear();
        game.booking.show();
        // Only the last case reaches the name prompt, and again its empty first answer leads to a
        // second.
        if (c.name == "Picked") {
            dialogs.expectInput("", "Enter a name for the team consisting of Ace, Brute and Cobra.");
            dialogs.expectInput("Picked");
        }
        bookMatch("6 Man Tag", {"Ace", "Brute", "Cobra", "Duke", "Eagle", "Fang"});
        // Entry 54 holds team 1's name.
        EXPECT_EQ(state::itemAt(game.show.sixmantag, 54), c.name);
        EXPECT_EQ(game.lineup.row(1).match.caption, c.name + " vs Other");
        EXPECT_EQ(dialogs.remaining(), 0u);
        game.profile.thismatch.clear();
        game.lineup.hide();
    }
}

TEST_F(MatchCard, TournamentEntrantsFillTheBracketAndTheEighthFillsTheHall) {
    add("Gator");
    add("Hawk");
    // main.booking "t" with pick mode on turns roster picks into tournament entries, counted from
    // 0.
    game.main.booking = "t";
    game.profile.pickMode(true);
    game.bracket.numchosen = "0";
    // Preset so that the recalculation made by the eighth entrant shows.
    game.bracket.percentagepop = "80";
    game.tv.show1att = "15000";
    game.main.show();
    run([&] { roster::showroster(game); });
    const Strings entrants = {"Ace", "Brute", "Cobra", "Duke", "Eagle", "Fang", "Gator"};
    // Seven entrants fill quarter-final slots 1 to 7 in pick order, with each entrant's pop and
    // ent copied by slot, such as Ace's 80 in pop1 and Brute's 55 in ent2.
    bookAll(entrants);
    EXPECT_EQ(game.bracket.numchosen, "7");
    EXPECT_EQ(game.bracket.qfinal2.caption, "Brute");
    EXPECT_EQ(game.bracket.pop1, "80");
    EXPECT_EQ(game.bracket.ent2, "55");
    clickRow("Ace");
    // A repeat entrant is refused, and the count stays at 7.
    dialogs.expectMessage("This wrestler is already a part of the tournament.");
    run([&] { game.profile.bookInMatch.click(); });
    EXPECT_EQ(game.bracket.numchosen, "7");
    EXPECT_EQ(game.desktop.top(), &game.profile);
    run([&] { game.profile.back.click(); });
    bookEighthEntrant("Hawk");
    EXPECT_EQ(game.bracket.qfinal8.caption, "Hawk");
    EXPECT_EQ(game.bracket.winner, "Ace");
    // The night has told its tale and cleared the card.
    EXPECT_TRUE(game.night.cardList.empty());
    // Draw 80 + 60 + 6 x 50 = 440 of 1000: 44% of 15000.
    EXPECT_EQ(game.bracket.percentagepop, "44");
    EXPECT_EQ(game.show.attendence.caption, "6600");
    // The night ends on the venue screen.
    EXPECT_EQ(game.desktop.top(), &game.venue);
    EXPECT_FALSE(game.profile.visible());
}

TEST_F(MatchCard, TonightsCrowdComesFromTheShowsAttendance) {
    struct Case {
        std::string day, crowd;
    };
    // On the PPV the night's terrible verdict has just cut the potential by 1000.
    const Case cases[] = {{"Monday", "1250"}, {"Wednesday", "2500"}, {"Thursday", "2500"}, {"Sunday", "3500"},
                          {"Friday", "unchanged"}};
    // Each case sets the total pop of seven entrants, and the eighth, Ace, brings 80: 170 + 80 =
    // 250 of 1000, or 195 + 80 = 275 of 1100, 25% either way. Monday takes 25% of show 1's 5000,
    // giving 1250; Wednesday and Thursday 25% of show 2's 10000, giving 2500; Sunday 25% of the
    // PPV's 15000 less 1000, giving 3500. Friday leaves the caption as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        game.main.day = c.day;
        game.main.booking = "t";
        game.profile.pickMode(true);
        game.bracket.numchosen = "7";
        // Emptied so that the eighth slot is free for Ace.
        game.bracket.qfinal8.caption.clear();
        // Ace's draw 80 and the Sunday hype 195 make a quarter of 1000 or of 1100.
        game.bracket.totalpop = c.day == "Sunday" ? "195" : "170";
        game.ppv.extrapop = "0";
        game.tv.show1att = "5000";
        game.tv.show2att = "10000";
        game.tv.ppvatt = "15000";
        game.show.attendence.caption = "unchanged";
        game.main.show();
        run([&] { roster::showroster(game); });
        bookEighthEntrant("Ace");
        EXPECT_EQ(game.show.attendence.caption, c.crowd);
        game.bracket.qfinal1.caption.clear();
    }
}

TEST_F(MatchCard, WithdrawalShowsSinglesAsTheTypeChosen) {
    bookMatch("Tag Team", {"Ace", "Brute", "Cobra", "Duke"});
    run([&] { game.lineup.back.click(); });
    // After a tag match is withdrawn, both the text and the index of the type combo return to
    // Singles, the first entry.
    EXPECT_EQ(game.booking.matchtype.text, "Singles");
    EXPECT_EQ(game.booking.matchtype.index, 0);
}
