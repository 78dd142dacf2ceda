/*
 * Checks the match definition on the booking screen: the type, title and stipulation combos, each
 * of which enables the next in turn, and the Choose Participants and format buttons that follow
 * them. The MatchDefinition fixture adds six wrestlers. It makes Ace, Brute and Cobra the holders
 * of the first three belts and Duke and Eagle the tag champions, so injuring one of them with hurt
 * brings up the title questions. Choices are made with pick, and any question or message is queued
 * on dialogs before the pick that shows it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booking/booking_fixture.h"

using namespace booking_testing;
using Strings = std::vector<std::string>;

namespace {

struct MatchDefinition : BookingNight {
    MatchDefinition() {
        for (const char* n : {"Ace", "Brute", "Cobra", "Duke", "Eagle", "Fang"}) add(n);
        auto& c = game.champions;
        c.belt1Champion.caption = "Ace";
        c.belt2Champion.caption = "Brute";
        c.belt3Champion.caption = "Cobra";
        c.tagchamp1 = "Duke";
        c.tagchamp2 = "Eagle";
    }
    // An injury of "2" marks a wrestler as hurt for these checks.
    void hurt(const std::string& name) { record(name).injury = "2"; }
    auto& b() { return game.booking; }
};

}  // namespace

TEST_F(MatchDefinition, EachTypeOffersItsTitlesAndStipulations) {
    const Strings singlesBelts = {"None", "World Title", "Second Title", "Third Title", "Fourth Title",
                                  "Hardcore Title"};
    const Strings five = {"None", "No Disqualification", "Hardcore Match", "Cage Match", "Special Guest Referee"};
    auto with = [](Strings s, const Strings& more) {
        s.insert(s.end(), more.begin(), more.end());
        return s;
    };
    struct Case {
        std::string day, type, title;
        std::string numtochoose;
        Strings titles, stipulations;
    };
    // Ladder Match appears only with the Fourth Title, Hell In A Cell only on a Sunday, and Triple
    // Cage Match only with both. Tag team, triple threat and six-man matches offer only None. The
    // number of picks needed is 2, 4, 3 or 6 by type.
    const Case cases[] = {
        {"Monday", "Singles", "None", "2", singlesBelts, five},
        {"Monday", "Singles", "Fourth Title", "2", singlesBelts, with(five, {"Ladder Match"})},
        {"Sunday", "Singles", "None", "2", singlesBelts, with(five, {"Hell In A Cell"})},
        {"Sunday", "Singles", "Fourth Title", "2", singlesBelts,
         with(five, {"Hell In A Cell", "Triple Cage Match", "Ladder Match"})},
        {"Monday", "Tag Team", "Tag Team Titles", "4", {"None", "Tag Team Titles"}, {"None"}},
        {"Sunday", "Triple Threat", "Fourth Title", "3", singlesBelts, {"None"}},
        {"Sunday", "6 Man Tag", "None", "6", {"None"}, {"None"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day + " " + c.type + " " + c.title);
        game.main.day = c.day;
        // As "Choose Participants" leaves the screen for the next match.
        b().matchtype.enabled = true;
        b().chooseParticipants.enabled = false;
        // Picking the type sets how many picks the match needs, zeroes the count and enables only
        // the title combo.
        pick(b().matchtype, c.type);
        EXPECT_EQ(game.night.numtochoose, c.numtochoose);
        EXPECT_EQ(game.night.numchosen, "0");
        EXPECT_EQ(b().titleonline.items, c.titles);
        EXPECT_FALSE(b().matchtype.enabled);
        EXPECT_FALSE(b().matchTypeCaption.enabled);
        EXPECT_TRUE(b().titleonline.enabled);
        EXPECT_FALSE(b().stipulation.enabled);
        pick(b().titleonline, c.title);
        // titleflag becomes "yes" even when the title is "None".
        EXPECT_EQ(b().titleflag, "yes");
        EXPECT_EQ(b().stipulation.items, c.stipulations);
        EXPECT_FALSE(b().titleonline.enabled);
        EXPECT_TRUE(b().stipulation.enabled);
        EXPECT_FALSE(b().chooseParticipants.enabled);
        pick(b().stipulation, "None");
        EXPECT_FALSE(b().stipulation.enabled);
        // Participants can be chosen only after a stipulation is picked.
        EXPECT_TRUE(b().chooseParticipants.enabled);
    }
}

TEST_F(MatchDefinition, SixManTagEmptiesTheSixManCard) {
    // Leftover items are set so that the clearing shows.
    game.show.sixmantag = {"old", "items"};
    pick(b().matchtype, "6 Man Tag");
    EXPECT_TRUE(game.show.sixmantag.empty());
}

TEST_F(MatchDefinition, ATitleAlreadyOnTheCardIsRefused) {
    // Titles on the card are kept in cardList beside wrestler names, so "Second Title" here marks
    // that belt as taken.
    game.night.cardList = {"Ace", "Second Title"};
    b().titleflag = "no";
    pick(b().matchtype, "Singles");
    dialogs.expectMessage("This Title is already on the line in another match on the card.");
    pick(b().titleonline, "Second Title");
    // The refusal sets titlechosen to "yes", keeps the title combo open and the stipulation
    // closed, and leaves titleflag as it was.
    EXPECT_EQ(b().titlechosen, "yes");
    EXPECT_EQ(b().titleflag, "no");
    EXPECT_TRUE(b().titleonline.enabled);
    EXPECT_FALSE(b().stipulation.enabled);
    pick(b().titleonline, "Third Title");
    // A free title clears titlechosen and moves on to the stipulation.
    EXPECT_EQ(b().titlechosen, "no");
    EXPECT_TRUE(b().stipulation.enabled);
}

TEST_F(MatchDefinition, AnInjuredHoldersTitleNeedsAYes) {
    const std::string single =
        "The current holder of this title is injured. Are you sure you want to place this title on the line?";
    const std::string tag =
        "One of the current holders of this title is injured. Are you sure you want to place this title on the line?";
    struct Case {
        std::string type, title;
        Strings injured;
        std::vector<bool> answers;  // one per question, in order
        std::string text, flag;
    };
    // A Yes keeps the title and opens the stipulation, while a No empties the title text. When no
    // holder is injured, no question is asked at all.
    const Case cases[] = {
        {"Singles", "World Title", {"Ace"}, {true}, "World Title", "yes"},
        {"Singles", "World Title", {"Ace"}, {false}, "", "no"},
        // Belts 3 to 5 never lower the flag.
        {"Singles", "Third Title", {"Cobra"}, {false}, "", "yes"},
        {"Singles", "Second Title", {}, {}, "Second Title", "yes"},
        {"Tag Team", "Tag Team Titles", {"Duke", "Eagle"}, {true, true}, "Tag Team Titles", "yes"},
        // After a No the second member is not asked about.
        {"Tag Team", "Tag Team Titles", {"Duke", "Eagle"}, {false}, "", "no"},
        {"Tag Team", "Tag Team Titles", {"Eagle"}, {false}, "", "no"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + " " + std::to_string(c.answers.size()));
        // Every injury is reset first, because hurt() changes the shared records, which outlast
        // each case.
        for (auto& w : table()) w.injury = "0";
        for (const auto& n : c.injured) hurt(n);
        b().matchtype.enabled = true;
        b().stipulation.enabled = false;
        pick(b().matchtype, c.type);
        // One question is queued per expected answer, so remaining() being 0 afterwards proves no
        // further question was asked.
        for (bool yes : c.answers) dialogs.expectQuestion(yes, c.type == "Tag Team" ? tag : single);
        pick(b().titleonline, c.title);
        EXPECT_EQ(dialogs.remaining(), 0u);
        EXPECT_EQ(b().titleonline.text, c.text);
        EXPECT_EQ(b().titleflag, c.flag);
        EXPECT_EQ(b().stipulation.enabled, !c.text.empty());
    }
}

TEST_F(MatchDefinition, ADeclinedTitleKeepsTheLadderOfferOnce) {
    hurt("Ace");
    game.main.day = "Sunday";
    pick(b().matchtype, "Singles");
    dialogs.expectQuestion(false);
    pick(b().titleonline, "World Title");
    pick(b().titleonline, "None");
    // A fresh Sunday None adds only Hell In A Cell. Here, after a declined World Title, the
    // expected list also holds Triple Cage Match and Ladder Match, each once.
    EXPECT_EQ(b().stipulation.items,
              (Strings{"None", "No Disqualification", "Hardcore Match", "Cage Match", "Special Guest Referee",
                       "Hell In A Cell", "Triple Cage Match", "Ladder Match"}));
}

TEST_F(MatchDefinition, ChooseParticipantsOpensTheFirstRosterPage) {
    addMany(12);
    // A page and a sort view are set first so that their reset to page 1 and View All can be seen.
    game.roster.page = "3";
    game.roster.viewCombo.text = "Sort by Morale";
    define("Singles");
    chooseParticipants();
    EXPECT_EQ(game.desktop.top(), &game.roster);
    EXPECT_FALSE(b().visible());
    EXPECT_EQ(game.roster.page, "1");
    EXPECT_EQ(game.roster.viewCombo.text, "View All");
    // Ace heads row 1 of the unsorted first page.
    EXPECT_EQ(game.roster.row(1).name.caption, "Ace");
    EXPECT_FALSE(b().chooseParticipants.enabled);
    EXPECT_TRUE(b().matchtype.enabled);
    EXPECT_FALSE(game.roster.back.visible);
}

TEST_F(MatchDefinition, AMatchThatCannotBeFilledIsNeverStarted) {
    // Six wrestlers: two injured, two booked tonight, two left.
    hurt("Ace");
    hurt("Brute");
    game.night.cardList = {"Cobra", "Duke"};
    define("Triple Threat");
    // A Triple Threat needs three wrestlers and only Eagle and Fang remain, so a message is shown
    // and the roster never opens.
    dialogs.expectMessage();
    chooseParticipants();
    EXPECT_EQ(game.desktop.top(), &game.booking);
    // main.booking stays "n" and the roster's back button stays visible, as outside booking.
    EXPECT_EQ(game.main.booking, "n");
    EXPECT_TRUE(game.roster.back.visible);
    // The player picks again from the type.
    EXPECT_TRUE(b().matchtype.enabled);
    EXPECT_FALSE(b().chooseParticipants.enabled);
    // A singles match needs two, which Eagle and Fang provide.
    define("Singles");
    chooseParticipants();
    EXPECT_EQ(game.desktop.top(), &game.roster);
}

TEST_F(MatchDefinition, TheFormatChoiceLeadsOnAndTheTournamentIsRefused) {
    // The format choice hides the definition controls until Standard is picked.
    b().showFormatChoice();
    EXPECT_FALSE(b().matchtype.visible);
    dialogs.expectMessage();
    // Tournament is refused with a message and booking stays "n", which leaves the choice on
    // screen.
    run([&] { b().chooseTournament.click(); });
    EXPECT_EQ(game.main.booking, "n");
    EXPECT_TRUE(b().chooseStandard.visible);
    run([&] { b().chooseStandard.click(); });
    // Each control of the definition group is shown, and the streamed name labels any that fails.
    for (ui::Control* c : b().matchDefinition()) EXPECT_TRUE(c->visible) << c->name();
    EXPECT_FALSE(b().chooseStandard.visible);
    EXPECT_FALSE(b().formatHeading.visible);
    EXPECT_FALSE(b().chooseTournament.visible);
}
