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

// Dunmore, on the push list, beats Rex Calder in card slot 1 in a singles
// match without stipulation.
struct Slot2Match : MatchGame {
    Slot2Match(const char* alignment, const char* finishertype) {
        for (const char* n : {"Rex Calder", "Dunmore", "Sam Veitch", "Ty Orne", "Ash Peel", "Bo Dray"})
            addWrestler(game, {.names = n, .pop = "60", .tagteam = "no", .morale = "50"});
        book(1, {.name = "Rex Calder", .ringstyle = "Cruiserweight", .faceheel = "Face", .finisher = "Calder Drop"});
        book(2, {.name = "Dunmore", .ringstyle = "Technical Wrestler", .faceheel = alignment, .finisher = "Grave Lock",
                 .finishertype = finishertype});
        define("Singles", "None");
        push({"Dunmore"});
        dice.then(2, 2).then(2, 1).then(2, 1);  // Dunmore opens; a line each for him and Rex Calder
    }
    // The second title on the line, held by Rex Calder.
    void titleOnTheLine() {
        game.world.info[shell::settings::beltName(2)] = "Second Title";
        game.booking.titleonline.text = "Second Title";
        game.champions.holder(2).caption = "Rex Calder";
        titles::workingchamp(game, 2) = "Rex Calder";
    }
};

TEST(Slot2Transcript, AHeelsFactionStealsTheTitle) {
    Slot2Match g("Heel", "s");
    g.titleOnTheLine();
    auto W = g.game.night.slot(2);
    W.manager = "Mira Holt";
    W.managermf = "f";
    W.faction = "The Order";
    W.factionmembers = {"Ash Peel", "Bo Dray"};
    W.weapon = "a crowbar";
    g.dice.then(2, 1).then(1, 1);  // the loser nearly wins; the one member who may come in
    g.play();
    expectTranscript("slot2_heel_faction.txt", g);
    EXPECT_EQ(titles::workingchamp(g.game, 2), "Dunmore");
}

TEST(Slot2Transcript, AHeelsRivalGetsTheLoserDisqualifiedAndTheTitleStays) {
    Slot2Match g("Heel", "p");
    g.titleOnTheLine();
    g.feud(3, "Sam Veitch", "Dunmore");
    g.dice.then(2, 2);
    g.play();
    expectTranscript("slot2_heel_dq.txt", g);
    EXPECT_EQ(titles::workingchamp(g.game, 2), "Rex Calder");
}

TEST(Slot2Transcript, AFacesTagPartnerEndsTheDoubleTeam) {
    Slot2Match g("Face", "p");
    g.feud(1, "Dunmore", "Sam Veitch");
    g.game.night.tagteampartner2 = "Ty Orne";
    g.dice.then(2, 2);
    g.play();
    expectTranscript("slot2_face_partner.txt", g);
}

}  // namespace
