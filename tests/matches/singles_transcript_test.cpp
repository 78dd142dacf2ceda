#include <gtest/gtest.h>

#include <string>

#include "shell/settings.h"
#include "support/roster_rows.h"
#include "titles/title_records.h"
#include "transcript.h"

using testing_support::addWrestler;

namespace {

using match_testing::expectTranscript;
using match_testing::MatchGame;

// Two men of a singles match without stipulation, slot 1 a heel with a
// faction and slot 2 a face, as the booking leaves them.
struct SinglesCard : MatchGame {
    SinglesCard() {
        for (const char* n : {"Rex Calder", "Dunmore", "Ash Peel", "Bo Dray", "Jo Kett", "Lou Barr"})
            addWrestler(game, {.names = n, .pop = "60", .tagteam = "no", .morale = "50"});
        book(1, {.name = "Rex Calder", .ringstyle = "Powerful", .faceheel = "Heel", .finisher = "Calder Drop"});
        book(2, {.name = "Dunmore", .ringstyle = "High Flyer", .faceheel = "Face", .finisher = "Grave Lock",
                 .finishertype = "s", .tagteam = "Night Crew"});
        auto W = game.night.slot(1);
        W.faction = "The Order";
        W.factionmembers = {"Ash Peel", "Bo Dray"};
        W.weapon = "a crowbar";
        game.night.tagteampartner2 = "Lou Barr";
        define("Singles", "None");
    }
};

TEST(SinglesTranscript, AHeelsFactionTakesTheTitle) {
    SinglesCard g;
    g.game.world.info[shell::settings::beltName(2)] = "Second Title";
    g.game.booking.titleonline.text = "Second Title";
    g.game.champions.holder(2).caption = "Dunmore";
    titles::workingchamp(g.game, 2) = "Dunmore";
    // Rex Calder wins the coin; Dunmore opens; the faction beats him down.
    g.dice.then(2, 1).then(2, 2).then(2, 1).then(2, 2).then(2, 1);
    g.play();
    expectTranscript("singles_heel_faction.txt", g);
}

TEST(SinglesTranscript, AFaceWinsByARollUpOverTheLosersPartner) {
    SinglesCard g;
    g.game.night.faceheel1 = "Face";
    g.feud(3, "Jo Kett", "Dunmore");
    g.push({"Rex Calder"});
    // Rex Calder opens; the loser's partner comes in and the roll-up.
    g.dice.then(2, 1).then(2, 1).then(2, 2).then(2, 1);
    g.play();
    expectTranscript("singles_face_roll_up.txt", g);
}

TEST(SinglesTranscript, TwoPushedMenMakeANoContest) {
    SinglesCard g;
    g.push({"Dunmore", "Rex Calder"});
    g.dice.then(2, 2).then(2, 2).then(2, 1).then(2, 2);
    g.play();
    expectTranscript("singles_no_contest.txt", g);
}

}  // namespace
