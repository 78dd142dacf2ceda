#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "finish_card.h"
#include "match_fixture.h"
#include "matches/singles/singles_finishes.h"
#include "shell/settings.h"
#include "titles/title_records.h"
#include "transcript.h"

namespace {

using match_testing::Lines;
using match_testing::MatchGame;
using namespace match_testing::card;
using Draws = std::vector<std::pair<int, int>>;

// Card slot 1, Rex Calder, beats card slot 2, Dunmore, after the front wrote
// the header. Neither has a manager, a faction, a partner or a feud until a
// case gives him one; the rivals an earlier match left stand under "no".
struct Card : MatchGame {
    Card() {
        auto W = game.night.slot(1), L = game.night.slot(2);
        W.wrestler = "Rex Calder";
        W.finisher = "Calder Drop";
        W.finishertype = "p";
        W.weapon = "a crowbar";
        W.faceheel = "Heel";
        W.tagteam = "None";
        W.feudingwith = "Old Foe";
        L.wrestler = "Dunmore";
        L.finisher = "Grave Lock";
        L.finishertype = "p";
        L.weapon = "a chair";
        L.faceheel = "Face";
        L.tagteam = "Night Crew";
        L.feudingwith = "Old Foe";
        for (Slot s : {W, L}) {
            s.manager = "None";
            s.managermf = "f";  // left by an earlier booking: counts only with a manager
            s.faction = "None";
            s.tagteampartner = "";
            s.inafeud = "no";
        }
        game.night.whowins = "1";
        game.night.tempmatch = {"Rex Calder vs Dunmore"};
    }
    Slot W() { return game.night.slot(1); }
    Slot L() { return game.night.slot(2); }
    void finish(const Draws& draws) {
        for (auto [n, v] : draws) dice.then(n, v);
        matches::singles::singlematchendings(game);
        EXPECT_EQ(dice.remaining(), 0u) << "draws left unused";
    }
    // The finish: the report after the header, as filed.
    Lines told() const { return Lines(game.night.match1.begin() + 1, game.night.match1.end()); }
    bool says(const std::string& line) const {
        const Lines t = told();
        return std::find(t.begin(), t.end(), line) != t.end();
    }
};

struct Choice {
    const char* what;
    std::function<void(Slot W, Slot L)> setup;
    Draws draws;       // the variant draw (and a member draw) the scenario makes
    const char* line;  // a line only that scenario and variant tells
};

// Each scenario as its guards choose it, with the edge cases of its guard.
TEST(SinglesFinish, TheGuardsChooseTheScenarioAndTheDrawItsVariant) {
    const Choice cases[] = {
        // A heel winner, no outside feud.
        {"heel with a faction of three", [](Slot W, Slot) { winnerFaction(W); }, {{2, 1}},
         "Ash Peel and Bo Dray send a battered Dunmore back in the ring!"},
        {"the loser's manager does not matter",
         [](Slot W, Slot L) {
             winnerFaction(W);
             loserManager(L, "m");
         },
         {{2, 1}}, "Rex Calder distracts the referee while The Order attack Dunmore on the outside!"},
        {"a feud between the two is no outside feud",
         [](Slot W, Slot L) {
             winnerFaction(W, 2);
             feud(W, "Dunmore");
             feud(L, "Rex Calder");
         },
         {{2, 2}}, "Rex Calder hits Dunmore with the Calder Drop!"},
        {"heel with a manager, whatever the loser's faction",
         [](Slot W, Slot L) {
             winnerManager(W, "m");
             loserFaction(L);
         },
         {{3, 1}}, "Mira Holt hands Rex Calder a crowbar!"},
        {"the manager fetches the weapon", [](Slot W, Slot) { winnerManager(W); }, {{3, 2}},
         "Mira Holt distacts the referee while Rex Calder goes outside to get a crowbar!"},
        {"the manager's third variant names the finisher", [](Slot W, Slot) { winnerManager(W); }, {{3, 3}},
         "Rex Calder hits Dunmore with the Calder Drop!"},
        {"heel with a manager and a faction of two",
         [](Slot W, Slot) {
             winnerManager(W, "m");
             winnerFaction(W, 2);
         },
         {{2, 1}, {1, 1}}, "And while the referee's back is turned, in comes Bo Dray and hits Dunmore with a crowbar!"},
        {"two female managers, the heel's faction",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W);
             loserManager(L);
         },
         {{2, 1}}, "Here come The Order! They pull Lola Vane kicking and screaming off of Mira Holt!"},
        {"one female manager for both: the plain finish",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W);
             L.manager = "Mira Holt";
         },
         {}, "Rex Calder hits the Calder Drop on Dunmore!"},
        {"a male manager: the plain finish",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W);
             loserManager(L, "m");
         },
         {}, "The referee counts the three!"},
        {"female managers and two factions",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W);
             loserManager(L);
             loserFaction(L);
         },
         {{2, 1}}, "Catfiiiight!!!"},
        {"one faction for both: the plain finish",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W);
             loserManager(L);
             loserFaction(L);
             L.faction = "The Order";
         },
         {}, "Rex Calder hits the Calder Drop on Dunmore!"},
        {"a faction list of one name does not count",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W, 1);
             loserManager(L);
             loserFaction(L);
         },
         {}, "Rex Calder hits the Calder Drop on Dunmore!"},
        {"nobody with anything", [](Slot, Slot) {}, {}, "Rex Calder hits the Calder Drop on Dunmore!"},

        // A heel winner, an outside feud.
        {"heel's manager, the loser's rival",
         [](Slot W, Slot L) {
             winnerManager(W, "m");
             loserFeud(L);
             loserFaction(L);
         },
         {{2, 1}}, "Jo Kett has hit the ring!"},
        {"heel with a faction against the loser's rival: brass knuckles",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W);
             loserFeud(L);
         },
         {{2, 1}}, "While the referee tries to calm Dunmore down, Jo Kett throws some brass knuckles Rex Calder!"},
        {"the loser's rival, the weapon", [](Slot, Slot L) { loserFeud(L); }, {{2, 2}},
         "The referee goes to the outside and orders Jo Kett back to the locker room!"},
        {"heel's faction meets his rival, a manager changes nothing",
         [](Slot W, Slot) {
             winnerFaction(W);
             winnerFeud(W);
             winnerManager(W);
         },
         {{2, 1}}, "Wait a minute! That's Sam Veitch's music!"},
        {"the loser's faction: the heel's rival comes out",
         [](Slot W, Slot L) {
             winnerFaction(W);
             winnerFeud(W);
             loserFaction(L, 0);
         },
         {{2, 1}}, "But look who's coming to the ring!"},
        {"a faction of one: the heel's rival comes out",
         [](Slot W, Slot) {
             winnerFaction(W, 1);
             winnerFeud(W);
         },
         {{2, 2}}, "Rex Calder wins the match by disqualification!"},
        {"both rivals",
         [](Slot W, Slot L) {
             winnerFeud(W);
             loserFeud(L);
         },
         {{2, 1}}, "Rex Calder throws Dunmore to the outside!"},
        {"both the same rival: the plain finish, no draw",
         [](Slot W, Slot L) {
             winnerFeud(W);
             feud(L, "Sam Veitch");
             winnerManager(W);
         },
         {}, "Rex Calder hits the Calder Drop on Dunmore!"},
        {"the loser feuds with the heel, the heel outside: the plain finish",
         [](Slot W, Slot L) {
             winnerFeud(W);
             feud(L, "Rex Calder");
         },
         {}, "The referee counts the three!"},

        // A face winner, no outside feud.
        {"two factions by name, no managers",
         [](Slot W, Slot L) {
             face(W);
             winnerFaction(W, 0);
             loserFaction(L, 0);
         },
         {{2, 2}}, "Iron Pact are coming to the ring!"},
        {"two factions and two female managers",
         [](Slot W, Slot L) {
             face(W);
             winnerFaction(W);
             loserFaction(L);
             winnerManager(W);
             loserManager(L);
         },
         {{2, 2}}, "But as Rex Calder celebrates his win, out come Iron Pact!"},
        {"one faction for both and two female managers: the gang war",
         [](Slot W, Slot L) {
             face(W);
             winnerFaction(W);
             loserFaction(L);
             L.faction = "The Order";
             winnerManager(W);
             L.manager = "Mira Holt";
         },
         {{2, 2}}, "The Order starting a huge brawl with The Order!"},
        {"two factions, one manager",
         [](Slot W, Slot L) {
             face(W);
             winnerFaction(W);
             loserFaction(L);
             winnerManager(W);
         },
         {{2, 2}}, "But here come the rest of Iron Pact!"},
        {"the loser's faction of two: the second name runs in",
         [](Slot W, Slot L) {
             face(W);
             loserFaction(L, 2);
         },
         {{2, 2}, {1, 1}}, "But in comes Eli Rusk with a chair!"},
        {"the loser's faction of three: any but the first",
         [](Slot W, Slot L) {
             face(W);
             loserFaction(L, 3);
             winnerManager(W);
         },
         {{2, 2}, {2, 2}}, "Rex Calder sees it, and sends Fen Ode to the outside with a clothesline over the top rope!"},
        {"two female managers",
         [](Slot W, Slot L) {
             face(W);
             winnerManager(W);
             loserManager(L);
         },
         {{2, 2}}, "Mira Holt gives Dunmore a slap across the face!"},
        {"one female manager for both: the plain finish or the DQ",
         [](Slot W, Slot L) {
             face(W);
             winnerManager(W);
             L.manager = "Mira Holt";
         },
         {{4, 4}}, "The referee calls for the bell! He's disqualified Dunmore!"},
        {"a face with a faction against none", [](Slot W, Slot) {
             face(W);
             winnerFaction(W);
         },
         {{4, 3}}, "Rex Calder connects with the Calder Drop on Dunmore!"},

        // A face winner, an outside feud.
        {"face's faction keeps his rival away",
         [](Slot W, Slot) {
             face(W);
             winnerFaction(W);
             winnerFeud(W);
             W.tagteampartner = "Ty Orne";
         },
         {{2, 2}}, "But he's followed by The Order! They keep him away from the ring!"},
        {"face's tag partner makes the save",
         [](Slot W, Slot) {
             face(W);
             winnerFeud(W);
             W.tagteampartner = "Ty Orne";
         },
         {{2, 2}}, "Ty Orne takes out Dunmore and Sam Veitch!"},
        {"a partner who is the rival: the ambush",
         [](Slot W, Slot) {
             face(W);
             winnerFeud(W);
             W.tagteampartner = "Sam Veitch";
         },
         {{2, 1}}, "Sam Veitch eventually walks away, leaving Rex Calder lying in the ring!"},
        {"a partner who is the loser: the ambush",
         [](Slot W, Slot) {
             face(W);
             winnerFeud(W);
             W.tagteampartner = "Dunmore";
         },
         {{2, 2}}, "And Rex Calder fights back! We've got a brawl going on here!"},
        {"the loser's faction by name meets his rival",
         [](Slot W, Slot L) {
             face(W);
             loserFaction(L, 0);
             loserFeud(L);
             L.tagteampartner = "Lou Barr";
         },
         {{2, 1}}, "Jo Kett clears the whole ring of Iron Pact!"},
        {"the loser's tag partner",
         [](Slot W, Slot L) {
             face(W);
             loserFeud(L);
             L.tagteampartner = "Lou Barr";
         },
         {{2, 1}}, "But Rex Calder reverses, and sends Dunmore colliding into Lou Barr!"},
        {"a partner who is the winner: the loser's rival",
         [](Slot W, Slot L) {
             face(W);
             loserFeud(L);
             L.tagteampartner = "Rex Calder";
         },
         {{2, 1}}, "But out of nowhere, Jo Kett arrives and hits Dunmore with a crowbar!"},
        {"a partner who is the rival: the sore loser",
         [](Slot W, Slot L) {
             face(W);
             loserFeud(L);
             L.tagteampartner = "Jo Kett";
         },
         {{2, 2}}, "Dunmore showing what a sore loser he is, kicking Rex Calder as he lies on the floor!"},
        {"rivals on both sides",
         [](Slot W, Slot L) {
             face(W);
             winnerFeud(W);
             loserFeud(L);
             winnerFaction(W);
         },
         {{2, 1}}, "Jo Kett runs into the ring with a chair and takes out Dunmore and Sam Veitch!"},
        {"both the same rival: no draw",
         [](Slot W, Slot L) {
             face(W);
             winnerFeud(W);
             feud(L, "Sam Veitch");
         },
         {}, "Rex Calder gets the Calder Drop on Dunmore!"},
    };
    for (const Choice& c : cases) {
        Card g;
        c.setup(g.W(), g.L());
        g.finish(c.draws);
        EXPECT_TRUE(g.says(c.line)) << c.what << "\n" << testing::PrintToString(g.told());
    }
}

// Whole scripts: the order of their lines, each pair by its man's finisher type.
TEST(SinglesFinish, ScriptsReadInOrderByFinisherType) {
    struct Script {
        const char* what;
        std::function<void(Slot W, Slot L)> setup;
        Draws draws;
        const char* result = "Rex Calder defeats Dunmore";
    };
    const Script scripts[] = {
        {"heel faction beat-down, pin", [](Slot W, Slot) { winnerFaction(W); }, {{2, 1}}},
        {"heel plain finish, an empty finisher type submits", [](Slot W, Slot) { W.finishertype = ""; }, {}},
        {"the loser's near-finish by his type, the winner's hold by his",
         [](Slot W, Slot L) {
             W.finishertype = "s";
             winnerManager(W, "m");
             loserFeud(L);
         },
         {{2, 1}}},
        {"a member steals it, the loser submitting first",
         [](Slot W, Slot L) {
             L.finishertype = "s";
             winnerManager(W);
             winnerFaction(W, 3);
         },
         {{2, 1}, {2, 2}}},
        {"the faction meets the heel's rival, no blank before \"hits\"",
         [](Slot W, Slot) {
             winnerFaction(W);
             winnerFeud(W);
         },
         {{2, 2}}},
        {"the heel's rival causes the DQ",
         [](Slot W, Slot) { winnerFeud(W); },
         {{2, 2}},
         "Rex Calder defeats Dunmore by DQ"},
        {"a member breaks up the face's first attempt, a submission",
         [](Slot W, Slot L) {
             face(W);
             W.finishertype = "s";
             loserFaction(L, 2);
         },
         {{2, 2}, {1, 1}}},
        {"the loser disqualified", [](Slot W, Slot) { face(W); }, {{4, 4}}, "Rex Calder defeats Dunmore by DQ"},
        {"the roll-up names no finisher",
         [](Slot W, Slot L) {
             face(W);
             loserFeud(L);
             L.tagteampartner = "Lou Barr";
         },
         {{2, 1}}},
        {"the loser's tag team overpower his rival",
         [](Slot W, Slot L) {
             face(W);
             loserFeud(L);
             L.tagteampartner = "Lou Barr";
         },
         {{2, 2}}},
        {"the chair: a DQ in the middle of the story",
         [](Slot W, Slot L) {
             face(W);
             winnerFeud(W);
             loserFeud(L);
         },
         {{2, 2}},
         "Rex Calder defeats Dunmore by DQ"},
    };
    // The stories, after the header: tests/data/matches/singles_finishes.txt.
    testing_support::SectionsAsRecorded told = match_testing::stories("singles_finishes.txt");
    EXPECT_EQ(told.sections().size(), std::size(scripts)) << "a story without its script";
    for (const Script& s : scripts) {
        Card g;
        s.setup(g.W(), g.L());
        g.finish(s.draws);
        told.expect(s.what, g.told());
        EXPECT_EQ(g.game.results.row(1).match.caption, s.result) << s.what;
    }
    told.done();
}

struct Titled : Card {
    Titled() {
        game.world.info.assign(shell::settings::kInfoLines, "");
        game.world.info[shell::settings::beltName(2)] = "Second Title";
        game.booking.titleonline.text = "Second Title";
        game.champions.holder(2).caption = "Dunmore";
        titles::workingchamp(game, 2) = "Dunmore";
    }
};

// The title line follows the win line at once, before the lines after the
// win; a disqualification and a no contest leave the title with its holder.
TEST(SinglesFinish, TheTitleChangesHandsOnlyOnACleanWin) {
    struct Case {
        const char* what;
        std::function<void(Slot W, Slot L)> setup;
        Draws draws;
        bool clean;  // else the title stays
    };
    const Case cases[] = {
        {"heel plain", [](Slot, Slot) {}, {}, true},
        {"after the win, the faction and the rival", [](Slot W, Slot) {
             winnerFaction(W);
             winnerFeud(W);
         },
         {{2, 1}}, true},
        {"heel rival's DQ", [](Slot W, Slot) { winnerFeud(W); }, {{2, 2}}, false},
        {"face gang war", [](Slot W, Slot L) {
             face(W);
             winnerFaction(W);
             loserFaction(L);
             winnerManager(W);
             loserManager(L);
         },
         {{2, 2}}, true},
        {"face draw of 4", [](Slot W, Slot) { face(W); }, {{4, 4}}, false},
        {"rivals' chair DQ", [](Slot W, Slot L) {
             face(W);
             winnerFeud(W);
             loserFeud(L);
         },
         {{2, 2}}, false},
    };
    for (const Case& c : cases) {
        Titled g;
        c.setup(g.W(), g.L());
        g.finish(c.draws);
        const Lines t = g.told();
        auto win = std::find(t.begin(), t.end(), "Rex Calder wins the match!");
        if (c.clean) {
            ASSERT_NE(win, t.end()) << c.what;
            ASSERT_NE(win + 1, t.end()) << c.what;
            EXPECT_EQ(win[1], "Rex Calder has won the Second Title!") << c.what;
            EXPECT_EQ(std::count(t.begin(), t.end(), "Rex Calder has won the Second Title!"), 1) << c.what;
            EXPECT_EQ(titles::workingchamp(g.game, 2), "Rex Calder") << c.what;
        } else {
            EXPECT_EQ(win, t.end()) << c.what;
            EXPECT_FALSE(g.says("Rex Calder has won the Second Title!")) << c.what;
            EXPECT_EQ(titles::workingchamp(g.game, 2), "Dunmore") << c.what;
        }
    }
}

TEST(SinglesFinish, BothMenPushedEndInANoContestWithTheTitleUntouched) {
    const std::pair<int, Lines> cases[] = {
        {1, {"They have taken the fight to the outside now!", "And now they go into the crowd!",
             "The referee counts both men out!"}},
        {2, {"Both men go to the outside!", "And now they're fighting down the aisle!", "They've gone backstage!",
             "The referee has thrown this out!"}},
    };
    for (const auto& [draw, lines] : cases) {
        Titled g;
        g.game.night.whowins = "b";
        g.finish({{2, draw}});
        EXPECT_EQ(g.told(), lines);
        EXPECT_EQ(g.game.results.row(1).match.caption, "Rex Calder vs Dunmore - No Contest");
        EXPECT_EQ(titles::workingchamp(g.game, 2), "Dunmore");
    }
}

// A winner of neither alignment, or a code no finish knows: nothing is told,
// and the match is still filed.
TEST(SinglesFinish, NothingToTellStillFilesTheMatch) {
    Card g;
    g.W().faceheel = "";
    g.game.lineup.matchresult = "an earlier result";
    g.finish({});
    EXPECT_EQ(g.game.night.match1, Lines{"Rex Calder vs Dunmore"});
    EXPECT_EQ(g.game.results.row(1).match.caption, "Rex Calder defeats Dunmore");

    Card r;
    r.game.night.whowins = "r";
    r.game.lineup.matchresult = "an earlier result";
    r.finish({});
    EXPECT_EQ(r.game.night.match1, Lines{"Rex Calder vs Dunmore"});
    EXPECT_EQ(r.game.results.row(1).match.caption, "an earlier result");
}

}  // namespace
