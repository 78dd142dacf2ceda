// The finishes of a singles match without stipulation. A win by card slot 2
// tells the stories of a win by slot 1 the other way round, so every case is
// played both ways: Rex Calder, in slot 1, beats Dunmore, in slot 2, and
// Dunmore beats Rex Calder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "finish_card.h"
#include "match_fixture.h"
#include "matches/singles/singles_finishes.h"
#include "platform/dice.h"
#include "shell/settings.h"
#include "titles/title_records.h"
#include "transcript.h"

namespace {

using match_testing::Lines;
using match_testing::MatchGame;
using namespace match_testing::card;
using Draws = std::vector<std::pair<int, int>>;
using CardSetup = std::function<void(Slot W, Slot L)>;

// The men of card slots 1 and 2 and their finishers.
const char* const kMen[] = {"Rex Calder", "Dunmore"};
// Indexed like kMen, so slot k's finisher is kFinishers[k - 1].
const char* const kFinishers[] = {"Calder Drop", "Grave Lock"};

// A line as the commentary spells it for the win of card slot `winner`.
std::string spelled(std::string line, int winner) {
    // For winner 1 this picks kMen[0] as winner and kMen[1] as loser; for winner 2, 2 - winner is
    // 0, so the two swap.
    const std::string W = kMen[winner - 1];
    // No placeholder is a substring of another, because each ends in its closing bracket right
    // after its own text, so the order of replacement does not change the result.
    const std::pair<std::string, std::string> names[] = {
        {"<winner>", W},
        {"<loser>", kMen[2 - winner]},
        {"<winner's finisher>", kFinishers[winner - 1]},
        {"<loser's finisher>", kFinishers[2 - winner]},
        // Slot 2's commentary throws the brass knuckles "to" the winner.
        {"<to the winner>", winner == 2 ? "to " + W : W},
        {"<winner's manager>", "Mira Holt"},
        {"<loser's manager>", "Lola Vane"},
        {"<winner's faction>", "The Order"},
        {"<loser's faction>", "Iron Pact"},
        {"<winner's weapon>", "a crowbar"},
        {"<loser's weapon>", "a chair"},
        {"<winner's rival>", "Sam Veitch"},
        {"<loser's rival>", "Jo Kett"},
        {"<winner's tag partner>", "Ty Orne"},
        {"<loser's tag partner>", "Lou Barr"},
        {"<loser's tag team>", "Night Crew"},
        {"<first faction member>", "Ash Peel"},
        {"<second faction member>", "Bo Dray"},
    };
    // Each find restarts at the front of the line, so every occurrence is replaced; the loop ends
    // only because no name contains the placeholder it replaces.
    for (const auto& [placeholder, name] : names)
        for (size_t at; (at = line.find(placeholder)) != std::string::npos;) line.replace(at, placeholder.size(), name);
    return line;
}

// Card slot `winner`, a heel, beats the other slot, a face, after the front
// wrote the header. Neither has a manager, a faction, a partner or a feud
// until a case gives him one; the rivals and the managers' sex an earlier
// booking left stand under "no" and "None".
struct Card : MatchGame {
    // Both slots start bare, then the winner and the loser get the fields that differ by side:
    // weapon, alignment and tag team.
    explicit Card(int winnerSlot) : winner(winnerSlot) {
        for (int k : {1, 2}) {
            Slot s = game.night.slot(k);
            // Slot k's man and finisher come from the shared arrays, so the names in the spelled
            // table match the card.
            s.wrestler = kMen[k - 1];
            s.finisher = kFinishers[k - 1];
            s.finishertype = "p";
            s.manager = "None";
            s.managermf = "f";  // counts only with a manager
            s.faction = "None";
            s.tagteampartner = "";
            s.inafeud = "no";
            s.feudingwith = "Old Foe";
        }
        // W() and L() resolve through winner on each call, so setup lambdas get the same sides
        // whichever slot wins.
        Slot w = W(), l = L();
        w.weapon = "a crowbar";
        // The winner starts as a heel; the face cases change his alignment in their setup.
        w.faceheel = "Heel";
        w.tagteam = "None";
        l.weapon = "a chair";
        l.faceheel = "Face";
        // The loser's tag team is the name the spelled table uses for <loser's tag team>.
        l.tagteam = "Night Crew";
        // The winner code is the slot number as text.
        game.night.whowins = winner == 1 ? "1" : "2";
        // The report as the front leaves it, the header alone, which told() drops.
        game.night.tempmatch = {"Rex Calder vs Dunmore"};
    }
    // Set once at construction and read on every call of W() and L(), so both always follow the
    // same side.
    const int winner;
    Slot W() { return game.night.slot(winner); }
    // 3 - winner maps slot 1 to 2 and slot 2 to 1.
    Slot L() { return game.night.slot(3 - winner); }

    // The finish as the engine runs it, to the filing; a draw the script did
    // not expect fails the case it names.
    void finish(const Draws& draws, const std::string& what) {
        // Draws are queued with dice.then in the order the engine is expected to take them.
        for (auto [n, v] : draws) dice.then(n, v);
        try {
            // A ScriptError is caught, so a case's unexpected draw is recorded under its name and
            // the calling loop goes on to the next case.
            matches::singles::singlematchendings(game);
        } catch (const platform::ScriptError& e) {
            ADD_FAILURE() << what << ": " << e.what();
        }
        // Checked even after a caught error, so a case also reports draws it queued that the
        // engine never reached.
        EXPECT_EQ(dice.remaining(), 0u) << what << ": draws left unused";
    }
    // The finish: the report after the header, as filed.
    Lines told() const {
        // MatchGame books match number 2, which files into the first filed report and results row,
        // so both told() and result() read slot 1.
        const Lines& filed = game.night.match1;
        // An empty filing gives an empty list instead of skipping a header that is not there.
        return filed.empty() ? Lines{} : Lines(filed.begin() + 1, filed.end());
    }
    bool says(const std::string& line) const {
        const Lines t = told();
        // The line is spelled for this card's winner first, so callers pass placeholder text and
        // the same check serves both slots.
        return std::find(t.begin(), t.end(), spelled(line, winner)) != t.end();
    }
    // Reads the filed results row, not the working result line, so it shows what the engine filed.
    std::string result() const { return game.results.row(1).match.caption; }
};

// The loser holds the title on the line.
struct Titled : Card {
    // Belt 2 is named and put on the line, and the loser is both its listed holder and its working
    // champion, so a clean win should pass it to the winner.
    explicit Titled(int winnerSlot) : Card(winnerSlot) {
        // World info is rebuilt blank here, so the profile line MatchGame set is cleared on titled
        // cards.
        game.world.info.assign(shell::settings::kInfoLines, "");
        game.world.info[shell::settings::beltName(2)] = "Second Title";
        game.booking.titleonline.text = "Second Title";
        // Holder and working champion are both set, because the title tests read the working
        // champion after the finish.
        game.champions.holder(2).caption = L().wrestler;
        titles::workingchamp(game, 2) = L().wrestler;
    }
};

// The winning card slot.
class SinglesFinish : public ::testing::TestWithParam<int> {};

// Runs each parameterised test once per winning slot, named Slot1 and Slot2.
INSTANTIATE_TEST_SUITE_P(WonBy, SinglesFinish, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& slot) { return "Slot" + std::to_string(slot.param); });

// One guard case, named by what in failure messages; setup gets the winner's slot first, then the
// loser's.
struct Choice {
    const char* what;
    CardSetup setup;
    Draws draws;       // the variant draw (and a member draw) the scenario makes
    const char* line;  // a line only that scenario and variant tells
};

// Each scenario as its guards choose it, with the edge cases of its guard.
TEST_P(SinglesFinish, TheGuardsChooseTheScenarioAndTheDrawItsVariant) {
    // Grouped by the winner's alignment and by whether someone feuds with a man outside the match;
    // each line is in placeholder spelling and is spelled for the slot under test before the
    // search.
    const Choice cases[] = {
        // A heel winner, no outside feud.
        {"heel with a faction of three", [](Slot W, Slot) { winnerFaction(W); }, {{2, 1}},
         "Ash Peel and Bo Dray send a battered <loser> back in the ring!"},
        {"the loser's manager does not matter",
         [](Slot W, Slot L) {
             winnerFaction(W);
             // A male manager for the loser leaves the heel's faction scenario in place.
             loserManager(L, "m");
         },
         {{2, 1}}, "<winner> distracts the referee while The Order attack <loser> on the outside!"},
        {"a feud between the two is no outside feud",
         [](Slot W, Slot L) {
             winnerFaction(W, 2);
             // Each man feuds with the other man in the match, which the case expects to count as
             // no outside feud.
             feud(W, L.wrestler);
             feud(L, W.wrestler);
         },
         {{2, 2}}, "<winner> hits <loser> with the <winner's finisher>!"},
        {"heel with a manager, whatever the loser's faction",
         [](Slot W, Slot L) {
             winnerManager(W, "m");
             loserFaction(L);
         },
         {{3, 1}}, "Mira Holt hands <winner> a crowbar!"},
        {"the manager fetches the weapon", [](Slot W, Slot) { winnerManager(W); }, {{3, 2}},
         "Mira Holt distacts the referee while <winner> goes outside to get a crowbar!"},
        {"the manager's third variant names the finisher", [](Slot W, Slot) { winnerManager(W); }, {{3, 3}},
         "<winner> hits <loser> with the <winner's finisher>!"},
        {"heel with a manager and a faction of two",
         [](Slot W, Slot) {
             winnerManager(W, "m");
             winnerFaction(W, 2);
         },
         {{2, 1}, {1, 1}}, "And while the referee's back is turned, in comes Bo Dray and hits <loser> with a crowbar!"},
        {"two female managers, the heel's faction",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W);
             // A female manager for the loser as well moves this card from the faction scenario to
             // the managers' catfight.
             loserManager(L);
         },
         {{2, 1}}, "Here come The Order! They pull Lola Vane kicking and screaming off of Mira Holt!"},
        {"one female manager for both: the plain finish",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W);
             // The loser gets the same manager name the winner's manager is spelled with, making
             // one manager for both, which the case expects to end in the plain finish with no
             // draw.
             L.manager = "Mira Holt";
         },
         {}, "<winner> hits the <winner's finisher> on <loser>!"},
        {"a male manager: the plain finish",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W);
             // A male manager for the loser likewise chooses no scenario, so no draw is queued.
             loserManager(L, "m");
         },
         {}, "The referee counts the three!"},
        {"female managers and two factions",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W);
             loserManager(L);
             // With the loser's faction added too, the catfight comes with a faction brawl.
             loserFaction(L);
         },
         {{2, 1}}, "Catfiiiight!!!"},
        {"one faction for both: the plain finish",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W);
             loserManager(L);
             loserFaction(L);
             // The loser's faction renamed to the winner's makes one faction for both.
             L.faction = "The Order";
         },
         {}, "<winner> hits the <winner's finisher> on <loser>!"},
        {"a faction list of one name does not count",
         [](Slot W, Slot L) {
             winnerManager(W);
             // A one-name faction for the winner takes this card out of the catfight and back to
             // the plain finish.
             winnerFaction(W, 1);
             loserManager(L);
             loserFaction(L);
         },
         {}, "<winner> hits the <winner's finisher> on <loser>!"},
        {"nobody with anything", [](Slot, Slot) {}, {}, "<winner> hits the <winner's finisher> on <loser>!"},

        // A heel winner, an outside feud.
        {"heel's manager, the loser's rival",
         [](Slot W, Slot L) {
             // The heel's manager is male here, yet the loser's rival scenario is still chosen.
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
         {{2, 1}}, "While the referee tries to calm <loser> down, Jo Kett throws some brass knuckles <to the winner>!"},
        {"the loser's rival, the weapon", [](Slot, Slot L) { loserFeud(L); }, {{2, 2}},
         "The referee goes to the outside and orders Jo Kett back to the locker room!"},
        {"heel's faction meets his rival, a manager changes nothing",
         [](Slot W, Slot) {
             winnerFaction(W);
             winnerFeud(W);
             // The manager is added last, and the case expects it to change nothing once the
             // faction and the rival meet.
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
         {{2, 2}}, "<winner> wins the match by disqualification!"},
        {"both rivals",
         [](Slot W, Slot L) {
             winnerFeud(W);
             loserFeud(L);
         },
         {{2, 1}}, "<winner> throws <loser> to the outside!"},
        {"both the same rival: the plain finish, no draw",
         [](Slot W, Slot L) {
             winnerFeud(W);
             // The loser's rival gets the name the winner's rival is spelled with, so both feud
             // with the same outsider.
             feud(L, "Sam Veitch");
             winnerManager(W);
         },
         {}, "<winner> hits the <winner's finisher> on <loser>!"},
        {"the loser feuds with the heel, the heel outside: the plain finish",
         [](Slot W, Slot L) {
             winnerFeud(W);
             // The loser feuds with the winner himself, so only the winner has a rival outside the
             // match.
             feud(L, W.wrestler);
         },
         {}, "The referee counts the three!"},

        // A face winner, no outside feud.
        {"two factions by name, no managers",
         [](Slot W, Slot L) {
             face(W);
             winnerFaction(W, 0);
             // Neither side has a manager, so the rival-factions scenario is told.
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
         {{2, 2}}, "But as <winner> celebrates his win, out come Iron Pact!"},
        {"one faction for both and two female managers: the gang war",
         [](Slot W, Slot L) {
             face(W);
             winnerFaction(W);
             loserFaction(L);
             // The same faction and the same manager on both sides is what the case calls the gang
             // war.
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
             // The loser's faction members are not in the spelled table, so their names are
             // written out in the expected lines.
             loserFaction(L, 2);
         },
         {{2, 2}, {1, 1}}, "But in comes Eli Rusk with a chair!"},
        {"the loser's faction of three: any but the first",
         [](Slot W, Slot L) {
             face(W);
             loserFaction(L, 3);
             winnerManager(W);
         },
         {{2, 2}, {2, 2}}, "<winner> sees it, and sends Fen Ode to the outside with a clothesline over the top rope!"},
        {"two female managers",
         [](Slot W, Slot L) {
             face(W);
             winnerManager(W);
             loserManager(L);
         },
         {{2, 2}}, "Mira Holt gives <loser> a slap across the face!"},
        {"one female manager for both: the plain finish or the DQ",
         [](Slot W, Slot L) {
             face(W);
             winnerManager(W);
             // Unlike the heel cases, one manager for both still takes a draw here, between the
             // plain finish and the DQ.
             L.manager = "Mira Holt";
         },
         {{4, 4}}, "The referee calls for the bell! He's disqualified <loser>!"},
        {"a face with a faction against none", [](Slot W, Slot) {
             face(W);
             // A faction on the face's side alone leads to the plain-or-DQ scenario.
             winnerFaction(W);
         },
         {{4, 3}}, "<winner> connects with the <winner's finisher> on <loser>!"},

        // A face winner, an outside feud.
        {"face's faction keeps his rival away",
         [](Slot W, Slot) {
             face(W);
             winnerFaction(W);
             winnerFeud(W);
             // A tag partner is set too, yet the faction scenario is expected over the partner
             // one.
             W.tagteampartner = "Ty Orne";
         },
         {{2, 2}}, "But he's followed by The Order! They keep him away from the ring!"},
        {"face's tag partner makes the save",
         [](Slot W, Slot) {
             face(W);
             winnerFeud(W);
             // Without the faction, the partner's save is told.
             W.tagteampartner = "Ty Orne";
         },
         {{2, 2}}, "Ty Orne takes out <loser> and Sam Veitch!"},
        {"a partner who is the rival: the ambush",
         [](Slot W, Slot) {
             face(W);
             winnerFeud(W);
             // A partner who is the rival himself does not count as help, so the ambush is told
             // instead.
             W.tagteampartner = "Sam Veitch";
         },
         {{2, 1}}, "Sam Veitch eventually walks away, leaving <winner> lying in the ring!"},
        {"a partner who is the loser: the ambush",
         [](Slot W, Slot L) {
             face(W);
             winnerFeud(W);
             W.tagteampartner = L.wrestler;
         },
         {{2, 2}}, "And <winner> fights back! We've got a brawl going on here!"},
        {"the loser's faction by name meets his rival",
         [](Slot W, Slot L) {
             face(W);
             loserFaction(L, 0);
             loserFeud(L);
             // The loser has both a faction and a partner, and the faction scenario is expected.
             L.tagteampartner = "Lou Barr";
         },
         {{2, 1}}, "Jo Kett clears the whole ring of Iron Pact!"},
        {"the loser's tag partner",
         [](Slot W, Slot L) {
             face(W);
             loserFeud(L);
             L.tagteampartner = "Lou Barr";
         },
         {{2, 1}}, "But <winner> reverses, and sends <loser> colliding into Lou Barr!"},
        {"a partner who is the winner: the loser's rival",
         [](Slot W, Slot L) {
             face(W);
             loserFeud(L);
             // A partner who is the winner, or below the rival himself, does not count, so the
             // loser's rival scenario is told.
             L.tagteampartner = W.wrestler;
         },
         {{2, 1}}, "But out of nowhere, Jo Kett arrives and hits <loser> with a crowbar!"},
        {"a partner who is the rival: the sore loser",
         [](Slot W, Slot L) {
             face(W);
             loserFeud(L);
             L.tagteampartner = "Jo Kett";
         },
         {{2, 2}}, "<loser> showing what a sore loser he is, kicking <winner> as he lies on the floor!"},
        {"rivals on both sides",
         [](Slot W, Slot L) {
             face(W);
             winnerFeud(W);
             loserFeud(L);
             // The winner's faction does not stop the both-rivals scenario for a face.
             winnerFaction(W);
         },
         {{2, 1}}, "Jo Kett runs into the ring with a chair and takes out <loser> and Sam Veitch!"},
        {"both the same rival: no draw",
         [](Slot W, Slot L) {
             face(W);
             winnerFeud(W);
             feud(L, "Sam Veitch");
         },
         {}, "<winner> gets the <winner's finisher> on <loser>!"},
    };
    // A fresh card for each case, so no setup carries over to the next.
    for (const Choice& c : cases) {
        Card g(GetParam());
        c.setup(g.W(), g.L());
        g.finish(c.draws, c.what);
        // On failure the whole told report is printed after the case name.
        EXPECT_TRUE(g.says(c.line)) << c.what << "\n" << testing::PrintToString(g.told());
    }
}

// The stories a singles win can tell.
enum class S {
    // The enumerators follow the order of storyCards, the heel stories first and the face stories
    // after.
    None,  // the winner is neither "Heel" nor "Face": only the result line
    HeelFactionOutside,
    HeelManagersWeapon,
    HeelManagerAndFaction,
    HeelCatfightSavedByFaction,
    HeelCatfightAndFactionBrawl,
    HeelRopes,
    // Heel stories where someone feuds with a man outside the match.
    HeelLoserRivalRunsIn,
    HeelFactionMeetsRival,
    HeelBothRivals,
    HeelWinnerRival,
    HeelLoserRival,
    HeelPlain,
    // Face stories with no outside feud.
    FaceRivalFactions,
    FaceGangWar,
    FaceFactionsAfterTheWin,
    FaceLoserFaction,
    FaceManagersCatfight,
    FacePlainOrDq,
    // Face stories with an outside feud.
    FaceWinnerFaction,
    FaceWinnerPartner,
    FaceWinnerRival,
    FaceLoserFactionAndRival,
    FaceLoserPartner,
    FaceLoserRival,
    FaceBothRivals,
    FacePlain,
};

// A card and the story its guards choose.
struct StoryCard {
    const char* what;
    CardSetup setup;
    S story;
};

// In order of the stories; the first case of each story is the card its
// scripts are played on.
const std::vector<StoryCard>& storyCards() {
    // Built once; cardOf takes the first entry of a story, so reordering cases within a story
    // changes which card the scripts play on.
    static const std::vector<StoryCard> table = {
        // A heel winner, no outside feud.
        {"heel with a faction of three, no manager", [](Slot W, Slot) { winnerFaction(W); }, S::HeelFactionOutside},
        {"the two feud with each other only",
         [](Slot W, Slot L) {
             winnerFaction(W, 2);
             feud(W, L.wrestler);
             feud(L, W.wrestler);
         },
         S::HeelFactionOutside},
        {"the loser's manager does not matter",
         [](Slot W, Slot L) {
             winnerFaction(W);
             loserManager(L);
         },
         S::HeelFactionOutside},
        {"heel with a manager, loser with a faction only",
         [](Slot W, Slot L) {
             winnerManager(W, "m");
             loserFaction(L);
         },
         S::HeelManagersWeapon},
        {"heel with a manager and a faction of two, loser bare",
         [](Slot W, Slot) {
             winnerManager(W, "m");
             winnerFaction(W, 2);
         },
         S::HeelManagerAndFaction},
        {"two female managers, heel's faction of two",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W, 2);
             loserManager(L);
         },
         S::HeelCatfightSavedByFaction},
        {"two female managers, two factions",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W);
             loserManager(L);
             loserFaction(L);
         },
         S::HeelCatfightAndFactionBrawl},
        {"nobody has anything", [](Slot, Slot) {}, S::HeelRopes},
        {"a faction of one is no faction", [](Slot W, Slot) { winnerFaction(W, 1); }, S::HeelRopes},
        {"both managed, no factions",
         [](Slot W, Slot L) {
             winnerManager(W);
             loserManager(L);
         },
         S::HeelRopes},
        {"the loser's manager is a man",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W, 2);
             loserManager(L, "m");
         },
         S::HeelRopes},
        {"one female manager for both",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W, 2);
             L.manager = "Mira Holt";
             L.managermf = "f";
         },
         S::HeelRopes},
        {"two female managers, one faction for both",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W);
             loserManager(L);
             loserFaction(L);
             L.faction = "The Order";
         },
         S::HeelRopes},
        {"two female managers, the loser's faction of one",
         [](Slot W, Slot L) {
             winnerManager(W);
             winnerFaction(W);
             loserManager(L);
             loserFaction(L, 1);
         },
         S::HeelRopes},
        {"only the loser has a faction", [](Slot, Slot L) { loserFaction(L); }, S::HeelRopes},

        // A heel winner, an outside feud.
        {"the loser feuds, the heel has a manager",
         [](Slot W, Slot L) {
             loserFeud(L);
             winnerManager(W, "m");
         },
         S::HeelLoserRivalRunsIn},
        {"the heel feuds, his faction of two, the loser bare",
         [](Slot W, Slot) {
             winnerFeud(W);
             winnerFaction(W, 2);
         },
         S::HeelFactionMeetsRival},
        {"both feud with different men",
         [](Slot W, Slot L) {
             winnerFeud(W);
             loserFeud(L);
         },
         S::HeelBothRivals},
        {"the heel feuds, alone", [](Slot W, Slot) { winnerFeud(W); }, S::HeelWinnerRival},
        {"the heel feuds, the loser has a faction",
         [](Slot W, Slot L) {
             winnerFeud(W);
             winnerFaction(W);
             loserFaction(L, 1);
         },
         S::HeelWinnerRival},
        {"the heel feuds, his faction of one",
         [](Slot W, Slot) {
             winnerFeud(W);
             winnerFaction(W, 1);
         },
         S::HeelWinnerRival},
        {"the loser feuds, the heel bare", [](Slot, Slot L) { loserFeud(L); }, S::HeelLoserRival},
        {"the loser feuds, the heel has a manager and a faction",
         [](Slot W, Slot L) {
             loserFeud(L);
             winnerManager(W);
             winnerFaction(W);
         },
         S::HeelLoserRival},
        {"both feud with the same man",
         [](Slot W, Slot L) {
             winnerFeud(W);
             feud(L, "Sam Veitch");
         },
         S::HeelPlain},
        {"the heel feuds outside, the loser with him",
         [](Slot W, Slot L) {
             winnerFeud(W);
             // Compared with the heel feuding alone, the loser's feud with the heel turns the
             // heel-rival story into the plain one.
             feud(L, W.wrestler);
         },
         S::HeelPlain},
        {"the loser feuds outside, the heel with him",
         [](Slot W, Slot L) {
             // The mirror case, the loser's outside feud with the heel feuding the loser, also
             // gives the plain story.
             feud(W, L.wrestler);
             loserFeud(L);
         },
         S::HeelPlain},
        {"a feud flag neither yes nor no",
         [](Slot W, Slot L) {
             winnerFeud(W);
             // The loser's flag is blank rather than no, and the case expects the plain finish
             // instead of the heel-rival story that the same card with no tells.
             L.inafeud = "";
         },
         S::HeelPlain},

        // A face winner, no outside feud.
        {"face, rival factions of one each, no managers",
         [](Slot W, Slot L) {
             face(W);
             winnerFaction(W, 1);
             loserFaction(L, 1);
         },
         S::FaceRivalFactions},
        {"face, one faction for both, one female manager for both",
         [](Slot W, Slot L) {
             face(W);
             winnerFaction(W, 2);
             loserFaction(L);
             L.faction = "The Order";
             winnerManager(W);
             L.manager = "Mira Holt";
             L.managermf = "f";
         },
         S::FaceGangWar},
        {"face, two factions, the winner's manager a man",
         [](Slot W, Slot L) {
             face(W);
             winnerFaction(W, 2);
             loserFaction(L);
             winnerManager(W, "m");
             loserManager(L);
         },
         S::FaceFactionsAfterTheWin},
        {"face, the loser's faction of two only",
         [](Slot W, Slot L) {
             face(W);
             loserFaction(L);
         },
         S::FaceLoserFaction},
        {"face, two different female managers",
         [](Slot W, Slot L) {
             face(W);
             winnerManager(W);
             loserManager(L);
             // The loser's faction of one does not stop the catfight.
             loserFaction(L, 1);
         },
         S::FaceManagersCatfight},
        {"face, nobody has anything", [](Slot W, Slot) { face(W); }, S::FacePlainOrDq},
        {"face, the loser's faction of one",
         [](Slot W, Slot L) {
             face(W);
             loserFaction(L, 1);
         },
         S::FacePlainOrDq},
        {"face, one female manager for both",
         [](Slot W, Slot L) {
             face(W);
             winnerManager(W);
             L.manager = "Mira Holt";
             L.managermf = "f";
         },
         S::FacePlainOrDq},

        // A face winner, an outside feud.
        {"face feuds, his faction of two and a partner",
         [](Slot W, Slot) {
             face(W);
             winnerFeud(W);
             winnerFaction(W, 2);
             W.tagteampartner = "Ty Orne";
         },
         S::FaceWinnerFaction},
        {"face feuds, his partner",
         [](Slot W, Slot) {
             face(W);
             winnerFeud(W);
             W.tagteampartner = "Ty Orne";
         },
         S::FaceWinnerPartner},
        {"face feuds, no partner",
         [](Slot W, Slot) {
             face(W);
             winnerFeud(W);
         },
         S::FaceWinnerRival},
        {"face feuds, his partner is his rival",
         [](Slot W, Slot) {
             face(W);
             winnerFeud(W);
             W.tagteampartner = "Sam Veitch";
         },
         S::FaceWinnerRival},
        {"face feuds, his partner is his opponent",
         [](Slot W, Slot L) {
             face(W);
             winnerFeud(W);
             W.tagteampartner = L.wrestler;
         },
         S::FaceWinnerRival},
        {"the loser feuds, his faction of one",
         [](Slot W, Slot L) {
             face(W);
             loserFeud(L);
             loserFaction(L, 1);
             // With the partner also set, the loser's faction of one chooses this story over the
             // partner story the next card tells.
             L.tagteampartner = "Lou Barr";
         },
         S::FaceLoserFactionAndRival},
        {"the loser feuds, his partner",
         [](Slot W, Slot L) {
             face(W);
             loserFeud(L);
             L.tagteampartner = "Lou Barr";
         },
         S::FaceLoserPartner},
        {"the loser feuds, his partner is the winner",
         [](Slot W, Slot L) {
             face(W);
             loserFeud(L);
             L.tagteampartner = W.wrestler;
         },
         S::FaceLoserRival},
        {"the loser feuds, his partner is his rival",
         [](Slot W, Slot L) {
             face(W);
             loserFeud(L);
             L.tagteampartner = "Jo Kett";
         },
         S::FaceLoserRival},
        {"both feud with different men",
         [](Slot W, Slot L) {
             face(W);
             winnerFeud(W);
             loserFeud(L);
         },
         S::FaceBothRivals},
        {"both feud, the face with his opponent",
         [](Slot W, Slot L) {
             face(W);
             // The face feuds with his opponent, yet the case still expects the both-rivals story.
             feud(W, L.wrestler);
             loserFeud(L);
         },
         S::FaceBothRivals},
        {"both feud with the same man",
         [](Slot W, Slot L) {
             face(W);
             winnerFeud(W);
             feud(L, "Sam Veitch");
         },
         S::FacePlain},
        {"face, a feud flag neither yes nor no",
         [](Slot W, Slot L) {
             face(W);
             feud(W, "Sam Veitch");
             // The flag is overwritten with a capitalised Yes, which the case expects not to
             // count.
             W.inafeud = "Yes";
             loserFeud(L);
         },
         S::FacePlain},

        {"an alignment in other letters", [](Slot W, Slot) { W.faceheel = "heel"; }, S::None},
    };
    return table;
}

// A linear search of the story table; every enumerator has at least one entry, so the throw is
// reached only for one with no card.
const StoryCard& cardOf(S story) {
    for (const StoryCard& c : storyCards())
        if (c.story == story) return c;
    throw std::logic_error("no card tells that story");
}

// What shows which story was told: its draws, under the finisher types, and
// one line no other story says after those draws.
struct Signature {
    Draws draws;
    // The finisher type given to the winner before the finish; the loser keeps the Card default p.
    const char* winnerType;
    const char* line;  // empty: no line at all
};

// Each story gets draws and a winner's finisher type under which its line is told; only the None
// story expects an empty report.
Signature signature(S story) {
    switch (story) {
    case S::None: return {{}, "p", ""};
    case S::HeelFactionOutside:
        return {
            {{2, 1}}, "p", "<winner> distracts the referee while <winner's faction> attack <loser> on the outside!"};
    case S::HeelManagersWeapon: return {{{3, 1}}, "p", "<winner's manager> hands <winner> <winner's weapon>!"};
    case S::HeelManagerAndFaction:
        return {{{2, 2}}, "p", "Look at <winner's faction>! They're waiting for their moment..."};
    case S::HeelCatfightSavedByFaction: return {{{2, 1}}, "p", "We've got a catfight!!!!!!!!"};
    case S::HeelCatfightAndFactionBrawl: return {{{2, 1}}, "p", "Catfiiiight!!!"};
    // The stories with no draw are told apart by a submission line, hence the s type.
    case S::HeelRopes: return {{}, "s", "After a struggle to get to the ropes, <loser> is forced to tap out!"};
    case S::HeelLoserRivalRunsIn: return {{{2, 1}}, "p", "<loser's rival> has hit the ring!"};
    case S::HeelFactionMeetsRival: return {{{2, 1}}, "p", "But <winner> isn't finished yet!"};
    case S::HeelBothRivals: return {{{2, 1}}, "p", "<winner> throws <loser> to the outside!"};
    case S::HeelWinnerRival: return {{{2, 1}}, "p", "<winner> and <winner's rival> start brawling in the aisle!"};
    case S::HeelLoserRival:
        return {{{2, 2}}, "p", "The referee goes to the outside and orders <loser's rival> back to the locker room!"};
    case S::HeelPlain: return {{}, "s", "<loser> finally taps out!"};
    case S::FaceRivalFactions: return {{{2, 2}}, "p", "But they are soon followed by <winner's faction>!"};
    case S::FaceGangWar: return {{{2, 2}}, "p", "Security has flooded the ring!"};
    case S::FaceFactionsAfterTheWin:
        return {{{2, 2}}, "p", "<winner's faction> clean the ring of <loser's faction>!"};
    case S::FaceLoserFaction: return {{{2, 2}, {1, 1}}, "p", "<winner> once again makes the cover on <loser>!"};
    case S::FaceManagersCatfight: return {{{2, 2}}, "p", "<loser's manager> is trying to help her man here!"};
    case S::FacePlainOrDq: return {{{4, 4}}, "p", "<winner> wins by disqualification!"};
    case S::FaceWinnerFaction: return {{{2, 2}}, "p", "<winner's rival> is on his way to the ring!"};
    case S::FaceWinnerPartner: return {{{2, 1}}, "p", "Here comes <winner's tag partner>!"};
    case S::FaceWinnerRival: return {{{2, 1}}, "p", "<winner> is being brutally beaten by <winner's rival>!"};
    case S::FaceLoserFactionAndRival: return {{{2, 1}}, "p", "<winner> is outnumbered here!"};
    case S::FaceLoserPartner: return {{{2, 1}}, "p", "<winner> rolls <loser> up!"};
    case S::FaceLoserRival: return {{{2, 1}}, "p", "<loser> knocks out the referee!"};
    case S::FaceBothRivals: return {{{2, 2}}, "p", "The referee has to disqualify <loser>!"};
    case S::FacePlain: return {{}, "s", "The referee calls for the bell!"};
    }
    return {};
}

// Each table card is played with its story's signature; a card whose guards chose another story
// does not tell the signature line, which no other story says under those draws.
TEST_P(SinglesFinish, TheCardChoosesTheStoryByTheFirstTestThatHolds) {
    for (const StoryCard& c : storyCards()) {
        Card g(GetParam());
        c.setup(g.W(), g.L());
        const Signature sign = signature(c.story);
        // Set after the setup, so the signature's type replaces any the setup wrote.
        g.W().finishertype = sign.winnerType;
        g.finish(sign.draws, c.what);
        // An empty signature line, the None story, means the report after the header must be
        // empty.
        if (*sign.line)
            EXPECT_TRUE(g.says(sign.line)) << c.what << "\n" << testing::PrintToString(g.told());
        else
            EXPECT_EQ(g.told(), Lines{}) << c.what;
    }
}

// A winner of neither alignment, or of one in other letters: nothing is told,
// and the match is still filed.
TEST_P(SinglesFinish, AWinnerNeitherHeelNorFaceGetsOnlyTheResultLine) {
    // The empty alignment and the lower-case heel both miss the exact Heel and Face.
    for (const char* alignment : {"", "heel"}) {
        Card g(GetParam());
        g.W().faceheel = alignment;
        // A stale result line is preset, so the expected caption shows the engine wrote a fresh
        // one before filing.
        g.game.lineup.matchresult = "an earlier result";
        g.finish({}, alignment);
        // Only the header is filed as the report.
        EXPECT_EQ(g.game.night.match1, Lines{"Rex Calder vs Dunmore"}) << alignment;
        EXPECT_EQ(g.result(), spelled("<winner> defeats <loser>", GetParam())) << alignment;
    }
}

// A scripted variant of a story; what is also its section heading in the stories file.
struct Script {
    const char* what;
    S story;
    const char* winnerType;
    const char* loserType;
    Draws draws;
    // When set, the filed result ends in by DQ.
    bool dq = false;
    CardSetup setup = {};  // else the first card of its story
};

// Each what must match a section heading in singles_finishes.txt, and the number of sections is
// checked against this array.
const Script kScripts[] = {
    {"faction outside", S::HeelFactionOutside, "p", "p", {{2, 1}}},
    {"faction, plain", S::HeelFactionOutside, "s", "p", {{2, 2}}},
    {"manager hands the weapon", S::HeelManagersWeapon, "s", "p", {{3, 1}}},
    {"winner fetches the weapon", S::HeelManagersWeapon, "s", "p", {{3, 2}}},
    {"manager, plain", S::HeelManagersWeapon, "p", "p", {{3, 3}}},
    {"a member steals it after the loser's pin", S::HeelManagerAndFaction, "s", "p", {{2, 1}, {1, 1}}},
    {"a member steals it after the loser's hold", S::HeelManagerAndFaction, "p", "s", {{2, 1}, {1, 1}}},
    {"a member steals it, the loser submitting first", S::HeelManagerAndFaction, "p", "s", {{2, 1}, {2, 2}}, false,
     [](Slot W, Slot) {
         // An explicit card with the default faction replaces the story's first card for this
         // script.
         winnerManager(W);
         winnerFaction(W, 3);
     }},
    {"faction waits outside", S::HeelManagerAndFaction, "s", "p", {{2, 2}}},
    {"catfight, pin", S::HeelCatfightSavedByFaction, "p", "p", {{2, 1}}},
    {"catfight, submission", S::HeelCatfightSavedByFaction, "s", "p", {{2, 1}}},
    {"catfight, plain", S::HeelCatfightSavedByFaction, "p", "p", {{2, 2}}},
    {"catfight and brawl", S::HeelCatfightAndFactionBrawl, "s", "p", {{2, 1}}},
    {"catfight and brawl, plain", S::HeelCatfightAndFactionBrawl, "p", "p", {{2, 2}}},
    {"ropes", S::HeelRopes, "", "p", {}},

    {"the loser's pin, the winner's hold", S::HeelLoserRivalRunsIn, "s", "p", {{2, 1}}},
    {"the loser's hold, the winner's pin", S::HeelLoserRivalRunsIn, "p", "P", {{2, 1}}},
    {"the rival waits outside, pin", S::HeelLoserRivalRunsIn, "p", "p", {{2, 2}}},
    {"the rival waits outside, submission", S::HeelLoserRivalRunsIn, "s", "p", {{2, 2}}},
    {"the faction, then the rival", S::HeelFactionMeetsRival, "p", "p", {{2, 1}}},
    {"the rival, then the faction", S::HeelFactionMeetsRival, "s", "p", {{2, 2}}},
    {"the faction meets the heel's rival, no blank before \"hits\"", S::HeelFactionMeetsRival, "p", "p", {{2, 2}}, false,
     [](Slot W, Slot) {
         // This card uses the default faction instead of the story's faction of two.
         winnerFaction(W);
         winnerFeud(W);
     }},
    {"the loser's rival helps", S::HeelBothRivals, "p", "p", {{2, 1}}},
    {"both rivals after the win", S::HeelBothRivals, "s", "p", {{2, 2}}},
    {"a brawl in the aisle", S::HeelWinnerRival, "s", "p", {{2, 1}}},
    {"the rival gets the loser disqualified", S::HeelWinnerRival, "p", "p", {{2, 2}}, true},
    {"brass knuckles", S::HeelLoserRival, "s", "p", {{2, 1}}},
    {"the winner's weapon", S::HeelLoserRival, "s", "p", {{2, 2}}},
    {"heel plain, pin", S::HeelPlain, "p", "p", {}},
    {"heel plain, submission", S::HeelPlain, "s", "p", {}},

    {"rival factions, plain", S::FaceRivalFactions, "p", "p", {{2, 1}}},
    {"the factions in the aisle, pin", S::FaceRivalFactions, "p", "p", {{2, 2}}},
    {"the factions in the aisle, submission", S::FaceRivalFactions, "s", "p", {{2, 2}}},
    {"gang war, plain", S::FaceGangWar, "s", "p", {{2, 1}}},
    {"gang war", S::FaceGangWar, "p", "p", {{2, 2}}},
    {"factions after the win, plain", S::FaceFactionsAfterTheWin, "p", "p", {{2, 1}}},
    {"factions after the win", S::FaceFactionsAfterTheWin, "s", "p", {{2, 2}}},
    {"the loser's faction, plain", S::FaceLoserFaction, "p", "p", {{2, 1}}},
    {"a member interrupts the pin", S::FaceLoserFaction, "p", "p", {{2, 2}, {1, 1}}},
    {"a member interrupts the hold", S::FaceLoserFaction, "s", "p", {{2, 2}, {1, 1}}},
    {"managers' catfight, plain", S::FaceManagersCatfight, "s", "p", {{2, 1}}},
    {"managers' catfight, pin", S::FaceManagersCatfight, "p", "p", {{2, 2}}},
    {"managers' catfight, submission", S::FaceManagersCatfight, "s", "p", {{2, 2}}},
    {"face plain, first draw", S::FacePlainOrDq, "p", "p", {{4, 1}}},
    {"face plain, third draw", S::FacePlainOrDq, "s", "p", {{4, 3}}},
    {"the loser disqualified", S::FacePlainOrDq, "p", "p", {{4, 4}}, true},

    {"the faction drives the rival off", S::FaceWinnerFaction, "p", "p", {{2, 1}}},
    {"the faction keeps the rival away", S::FaceWinnerFaction, "p", "p", {{2, 2}}},
    {"the partner saves him", S::FaceWinnerPartner, "s", "p", {{2, 1}}},
    {"the partner ends the double team", S::FaceWinnerPartner, "p", "p", {{2, 2}}},
    {"the rival beats him down", S::FaceWinnerRival, "p", "p", {{2, 1}}},
    {"a brawl with the rival", S::FaceWinnerRival, "s", "p", {{2, 2}}},
    {"the rival clears the loser's faction", S::FaceLoserFactionAndRival, "p", "p", {{2, 1}}},
    {"the loser's faction overpowers the rival", S::FaceLoserFactionAndRival, "s", "p", {{2, 2}}},
    {"the roll-up whatever the finisher", S::FaceLoserPartner, "s", "p", {{2, 1}}},
    {"the roll-up names no finisher", S::FaceLoserPartner, "p", "p", {{2, 1}}},
    {"the tag team overpowers the rival", S::FaceLoserPartner, "p", "p", {{2, 2}}},
    {"the referee down, pin", S::FaceLoserRival, "p", "p", {{2, 1}}},
    {"the referee down, submission", S::FaceLoserRival, "s", "p", {{2, 1}}},
    {"a sore loser", S::FaceLoserRival, "s", "p", {{2, 2}}},
    {"both rivals", S::FaceBothRivals, "p", "p", {{2, 1}}},
    {"the rival's chair disqualifies the loser", S::FaceBothRivals, "p", "p", {{2, 2}}, true},
    {"face plain, pin", S::FacePlain, "p", "p", {}},
    {"face plain, submission", S::FacePlain, "s", "p", {}},
};

// The story the card chooses, under its draws.
void playScript(Card& g, const Script& s) {
    (s.setup ? s.setup : cardOf(s.story).setup)(g.W(), g.L());
    // Set after the setup, so the script's types replace any the setup wrote.
    g.W().finishertype = s.winnerType;
    g.L().finishertype = s.loserType;
    g.finish(s.draws, s.what);
}

// The story each script tells, after the header, in the placeholders'
// spelling: tests/data/matches/singles_finishes.txt, one section per script.
// Written in that spelling for both wins, it is compared but never recorded.
const testing_support::SectionsAsRecorded& stories() {
    // Read once on first use and shared by every test in the file.
    static const testing_support::SectionsAsRecorded all = match_testing::stories("singles_finishes.txt");
    return all;
}

Lines expected(const Script& s, int winner) {
    Lines out;
    const Lines* story = stories().find(s.what);
    // A missing section fails the test but still gives an empty expectation, so the comparison
    // runs and shows the told lines.
    if (!story) ADD_FAILURE() << "no story \"" << s.what << "\" in singles_finishes.txt";
    // Each recorded line is spelled for the slot under test, so one recording serves both wins.
    for (const std::string& line : story ? *story : Lines{}) out.push_back(spelled(line, winner));
    return out;
}

TEST_P(SinglesFinish, EveryStoryTellsItsVariantUnderItsDraw) {
    // Together with the per-script lookup, this flags a section no script plays.
    EXPECT_EQ(stories().sections().size(), std::size(kScripts)) << "a story without its script";
    for (const Script& s : kScripts) {
        Card g(GetParam());
        playScript(g, s);
        testing_support::expectSame(expected(s, GetParam()), g.told(),
                                    std::string("singles_finishes.txt under \"") + s.what + "\"");
        // The filed result gains by DQ only for scripts marked dq.
        EXPECT_EQ(g.result(), spelled(s.dq ? "<winner> defeats <loser> by DQ" : "<winner> defeats <loser>", GetParam()))
            << s.what;
    }
}

// With a title on the line its line follows the win line at once, before the
// lines after the win; a disqualification leaves the title with its holder.
TEST_P(SinglesFinish, EveryStoryPassesTheTitleOnlyOnACleanWin) {
    // Each script is replayed on a titled card, and the expected story gets the title line
    // inserted right after its win line.
    const int winner = GetParam();
    for (const Script& s : kScripts) {
        Titled g(winner);
        playScript(g, s);

        Lines want = expected(s, winner);
        if (!s.dq) {
            auto win = std::find(want.begin(), want.end(), spelled("<winner> wins the match!", winner));
            // ASSERT ends the whole test, so a clean script without a win line stops the scripts
            // after it from running.
            ASSERT_NE(win, want.end()) << s.what;
            // For a clean win the expected lines are the recorded story with this one line added;
            // for a DQ they stay as recorded.
            want.insert(win + 1, spelled("<winner> has won the Second Title!", winner));
        }
        EXPECT_EQ(g.told(), want) << s.what;
        // A DQ leaves the working champion with the loser who held it, and a clean win moves it to
        // the winner.
        EXPECT_EQ(titles::workingchamp(g.game, 2), s.dq ? g.L().wrestler : g.W().wrestler) << s.what;
    }
}

// The same for the edge cases of the guards: whatever comes after the win,
// the title line follows it at once, and only once.
TEST_P(SinglesFinish, TheTitleChangesHandsOnlyOnACleanWin) {
    struct Case {
        const char* what;
        CardSetup setup;
        Draws draws;
        bool clean;  // else the title stays
    };
    // Guard edge cases beyond the first cards of their stories, with draws that end either cleanly
    // or in a DQ.
    const Case cases[] = {
        {"heel plain", [](Slot, Slot) {}, {}, true},
        {"after the win, the faction and the rival",
         [](Slot W, Slot) {
             winnerFaction(W);
             winnerFeud(W);
         },
         {{2, 1}},
         true},
        {"heel rival's DQ", [](Slot W, Slot) { winnerFeud(W); }, {{2, 2}}, false},
        {"face gang war",
         [](Slot W, Slot L) {
             face(W);
             winnerFaction(W);
             loserFaction(L);
             winnerManager(W);
             loserManager(L);
         },
         {{2, 2}},
         true},
        {"face draw of 4", [](Slot W, Slot) { face(W); }, {{4, 4}}, false},
        {"rivals' chair DQ",
         [](Slot W, Slot L) {
             face(W);
             winnerFeud(W);
             loserFeud(L);
         },
         {{2, 2}},
         false},
    };
    const int winner = GetParam();
    // Spelled once for this slot and reused for every case.
    const std::string wins = spelled("<winner> wins the match!", winner);
    const std::string title = spelled("<winner> has won the Second Title!", winner);
    for (const Case& c : cases) {
        Titled g(winner);
        c.setup(g.W(), g.L());
        g.finish(c.draws, c.what);
        const Lines t = g.told();
        auto win = std::find(t.begin(), t.end(), wins);
        if (c.clean) {
            ASSERT_NE(win, t.end()) << c.what;
            // Checked before win[1] is read, so a win line at the very end fails instead of
            // reading past the list.
            ASSERT_NE(win + 1, t.end()) << c.what;
            EXPECT_EQ(win[1], title) << c.what;
            // Exactly one title line, however many win lines the story tells.
            EXPECT_EQ(std::count(t.begin(), t.end(), title), 1) << c.what;
            EXPECT_EQ(titles::workingchamp(g.game, 2), g.W().wrestler) << c.what;
        } else {
            // A DQ story tells no clean win line at all.
            EXPECT_EQ(win, t.end()) << c.what;
            EXPECT_EQ(std::count(t.begin(), t.end(), title), 0) << c.what;
            EXPECT_EQ(titles::workingchamp(g.game, 2), g.L().wrestler) << c.what;
        }
    }
}

// None is skipped, since no script plays it.
TEST(SinglesFinishStories, EveryStoryHasAScriptedCase) {
    for (const StoryCard& c : storyCards()) {
        if (c.story == S::None) continue;
        bool covered = false;
        for (const Script& s : kScripts) covered = covered || s.story == c.story;
        EXPECT_TRUE(covered) << c.what;
    }
}

// The winner codes of no win: "b", both men pushed, ends in a no contest with
// the title untouched; a code no finish knows tells nothing and leaves the
// result line as it was.
TEST(SinglesFinishCodes, BothMenPushedEndInANoContestWithTheTitleUntouched) {
    // Each draw value is paired with the lines it tells, and both end in a no contest.
    const std::pair<int, Lines> cases[] = {
        {1, {"They have taken the fight to the outside now!", "And now they go into the crowd!",
             "The referee counts both men out!"}},
        {2, {"Both men go to the outside!", "And now they're fighting down the aisle!", "They've gone backstage!",
             "The referee has thrown this out!"}},
    };
    for (const auto& [draw, lines] : cases) {
        // Titled(1) makes slot 2's man the holder, so an unchanged champion shows the no contest
        // passed nothing.
        Titled g(1);
        g.game.night.whowins = "b";
        g.finish({{2, draw}}, "no contest");
        // These lines hold no placeholders, so they are compared without spelling.
        EXPECT_EQ(g.told(), lines);
        // The no contest result names both men, slot 1 first.
        EXPECT_EQ(g.result(), "Rex Calder vs Dunmore - No Contest");
        EXPECT_EQ(titles::workingchamp(g.game, 2), "Dunmore");
    }
}

TEST(SinglesFinishCodes, AnUnknownCodeTellsNothingAndKeepsTheResultLine) {
    Card g(1);
    // r is a code no finish handles.
    g.game.night.whowins = "r";
    g.game.lineup.matchresult = "an earlier result";
    g.finish({}, "no winner");
    EXPECT_EQ(g.game.night.match1, Lines{"Rex Calder vs Dunmore"});
    // The filing still copies the working result line, which the engine left unchanged.
    EXPECT_EQ(g.result(), "an earlier result");
}

}  // namespace
