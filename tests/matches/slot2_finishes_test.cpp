#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

namespace {

using match_testing::Lines;
using match_testing::MatchGame;
using namespace match_testing::card;

// The stories a win by card slot 2 can tell.
enum class S {
    None,  // the winner is neither "Heel" nor "Face": only the result line
    HeelFactionOutside,
    HeelManagersWeapon,
    HeelManagerAndFaction,
    HeelCatfightSavedByFaction,
    HeelCatfightAndFactionBrawl,
    HeelRopes,
    HeelLoserRivalRunsIn,
    HeelFactionMeetsRival,
    HeelBothRivals,
    HeelWinnerRival,
    HeelLoserRival,
    HeelPlain,
    FaceRivalFactions,
    FaceGangWar,
    FaceFactionsAfterTheWin,
    FaceLoserFaction,
    FaceManagersCatfight,
    FacePlainOrDq,
    FaceWinnerFaction,
    FaceWinnerPartner,
    FaceWinnerRival,
    FaceLoserFactionAndRival,
    FaceLoserPartner,
    FaceLoserRival,
    FaceBothRivals,
    FacePlain,
};

// Names the lines below are written with, in this test's own spelling.
const std::pair<const char*, const char*> kNames[] = {
    {"<winner>", "Dunmore"},
    {"<loser>", "Rex Calder"},
    {"<winner's finisher>", "Grave Lock"},
    {"<loser's finisher>", "Calder Drop"},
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

std::string named(std::string line) {
    for (auto [placeholder, name] : kNames)
        for (size_t at; (at = line.find(placeholder)) != std::string::npos;)
            line.replace(at, std::string(placeholder).size(), name);
    return line;
}

// Card slot 2, Dunmore, beats card slot 1, Rex Calder. Neither has a manager,
// a faction, a partner or a feud until a case gives him one; the rivals an
// earlier match left stand under the flags "no".
struct Card : MatchGame {
    Card() {
        auto L = game.night.slot(1), W = game.night.slot(2);
        L.wrestler = "Rex Calder";
        L.finisher = "Calder Drop";
        L.finishertype = "p";
        L.weapon = "a chair";
        L.faceheel = "Face";
        L.tagteam = "Night Crew";
        L.feudingwith = "Jo Kett";
        W.wrestler = "Dunmore";
        W.finisher = "Grave Lock";
        W.finishertype = "p";
        W.weapon = "a crowbar";
        W.faceheel = "Heel";
        W.tagteam = "None";
        W.feudingwith = "Sam Veitch";
        for (Slot s : {L, W}) {
            s.manager = "None";
            s.managermf = "m";
            s.faction = "None";
            s.tagteampartner = "";
            s.inafeud = "no";
        }
        game.night.whowins = "2";
        game.night.tempmatch = {"Rex Calder vs Dunmore"};
    }
    Slot W() { return game.night.slot(2); }
    Slot L() { return game.night.slot(1); }
};

// The finish, a draw the script did not expect failing the case it names.
void finishMatch(Card& g, const std::string& what) {
    try {
        matches::singles::singlematchendings2(g.game);
    } catch (const platform::ScriptError& e) {
        ADD_FAILURE() << what << ": " << e.what();
    }
    EXPECT_EQ(g.dice.remaining(), 0u) << what << ": draws left unused";
}

using Setup = std::function<void(Slot W, Slot L)>;

struct Choice {
    const char* what;
    Setup setup;
    S story;
};

// In order of the stories; the first case of each story is the card its
// scripts are played on.
const std::vector<Choice>& choices() {
    static const std::vector<Choice> table = {
        // A heel winner, no outside feud.
        {"heel with a faction of three, no manager", [](Slot W, Slot) { winnerFaction(W); }, S::HeelFactionOutside},
        {"the two feud with each other only",
         [](Slot W, Slot L) {
             winnerFaction(W, 2);
             feud(W, "Rex Calder");
             feud(L, "Dunmore");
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
             feud(L, "Dunmore");
         },
         S::HeelPlain},
        {"the loser feuds outside, the heel with him",
         [](Slot W, Slot L) {
             feud(W, "Rex Calder");
             loserFeud(L);
         },
         S::HeelPlain},
        {"a feud flag neither yes nor no",
         [](Slot W, Slot L) {
             winnerFeud(W);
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
         [](Slot W, Slot) {
             face(W);
             winnerFeud(W);
             W.tagteampartner = "Rex Calder";
         },
         S::FaceWinnerRival},
        {"the loser feuds, his faction of one",
         [](Slot W, Slot L) {
             face(W);
             loserFeud(L);
             loserFaction(L, 1);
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
             L.tagteampartner = "Dunmore";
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
             feud(W, "Rex Calder");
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
             W.inafeud = "Yes";
             loserFeud(L);
         },
         S::FacePlain},

        {"an alignment in other letters", [](Slot W, Slot) { W.faceheel = "heel"; }, S::None},
    };
    return table;
}

const Choice& cardOf(S story) {
    for (const Choice& c : choices())
        if (c.story == story) return c;
    throw std::logic_error("no card tells that story");
}

// What shows which story was told: its draws, under the finisher types, and
// one line no other story says after those draws.
struct Signature {
    std::vector<std::pair<int, int>> draws;
    const char* winnerType;
    const char* line;  // empty: no line at all
};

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

// A line in this test's spelling with the names the card holds.
std::string onTheCard(std::string line, Card& g) {
    auto W = g.W(), L = g.L();
    const std::pair<std::string, std::string> names[] = {
        {"<winner>", W.wrestler},          {"<loser>", L.wrestler},
        {"<winner's faction>", W.faction}, {"<loser's faction>", L.faction},
        {"<winner's manager>", W.manager}, {"<loser's manager>", L.manager},
        {"<winner's weapon>", W.weapon},   {"<winner's rival>", W.feudingwith},
        {"<loser's rival>", L.feudingwith}, {"<winner's tag partner>", W.tagteampartner},
    };
    for (const auto& [placeholder, name] : names)
        for (size_t at; (at = line.find(placeholder)) != std::string::npos;) line.replace(at, placeholder.size(), name);
    return line;
}

TEST(Slot2Finish, TheCardChoosesTheStoryByTheFirstTestThatHolds) {
    for (const Choice& c : choices()) {
        Card g;
        c.setup(g.W(), g.L());
        const Signature sign = signature(c.story);
        g.W().finishertype = sign.winnerType;
        for (auto [n, value] : sign.draws) g.dice.then(n, value);
        finishMatch(g, c.what);
        const Lines& report = g.report();
        if (*sign.line)
            EXPECT_NE(std::find(report.begin(), report.end(), onTheCard(sign.line, g)), report.end()) << c.what;
        else
            EXPECT_EQ(report.size(), 1u) << c.what;
    }
}

TEST(Slot2Finish, AWinnerNeitherHeelNorFaceGetsOnlyTheResultLine) {
    Card g;
    cardOf(S::None).setup(g.W(), g.L());
    matches::singles::singlematchendings2(g.game);
    EXPECT_EQ(g.report(), Lines{"Rex Calder vs Dunmore"});
    EXPECT_EQ(g.result(), "Dunmore defeats Rex Calder");
}

// The finishes, in the commentary's own spelling.
const Lines kConnectPin = {"<winner> connects with the <winner's finisher> on <loser>!",
                           "The referee makes the 3 count!"};
const Lines kInTheFinisher = {"<winner> gets <loser> in the <winner's finisher>!", "The referee calls for the bell!"};
const Lines kRopesPin = {"<winner> hits the <winner's finisher> on <loser>!", "The referee counts the three!"};
const Lines kRopesSubmission = {"<winner> locks on the <winner's finisher> on <loser>!",
                                "After a struggle to get to the ropes, <loser> is forced to tap out!"};
const Lines kShortPin = {"<winner> hits <loser> with the <winner's finisher>!", "The referee counts the three!"};
const Lines kShortSubmission = {"<winner> gets the <winner's finisher> on <loser>!",
                                "And the referee calls for the bell!"};
const Lines kFinallyTapsOut = {"<winner> gets the <winner's finisher> on <loser>!", "<loser> finally taps out!"};
const Lines kGetPin = {"<winner> gets the <winner's finisher> on <loser>!", "The referee makes the 3 count!"};
const Lines kWin = {"<winner> wins the match!"};

// Build-ups that pin and submission finishes share.
const Lines kBoDrayStealsIt = {
    "And while the referee's back is turned, in comes Bo Dray and hits <loser> with <winner's weapon>!",
    "Bo Dray rolls <winner> over to cover <loser>!", "The referee turns around and makes the three count!"};
const Lines kCatfight = {
    "<winner's manager> is trying to secretly pass <winner's weapon> to <winner>!",
    "But here comes <loser's manager>! She grabs the illegal object!",
    "There's an argument breaking out between these two now!", "<winner's manager> gives <loser's manager> a push!",
    "<loser's manager> pulls <winner's manager> to the floor by her hair!", "We've got a catfight!!!!!!!!",
    "Here come <winner's faction>! They pull <loser's manager> kicking and screaming off of <winner's manager>!"};
const Lines kRivalWaits = {
    "<loser> is thrown to the outside!", "And <loser's rival> is right there waiting!",
    "<loser's rival> attacks <loser> with <loser's weapon>!",
    "In the ring, <winner> distracts the referee so he can't see what's going on outside!",
    "<loser's rival> rolls a beaten <loser> back in the ring!"};
const Lines kFactionsInTheAisle = {
    "<loser's faction> are coming to the ring!", "But they are soon followed by <winner's faction>!",
    "A fight breaks out in the aisle between <winner's faction> and <loser's faction>!"};
const Lines kEliRuskInterrupts = {
    "But in comes Eli Rusk with <loser's weapon>!",
    "<winner> sees it, and sends Eli Rusk to the outside with a clothesline over the top rope!"};
const Lines kManagersCatfight = {
    "<loser's manager> is trying to help her man here!",
    "<winner's manager> has had enough! She gets in the ring and calls in <loser's manager>!",
    "<loser's manager> accepts the challenge! The crowd erupt!",
    "<winner's manager> and <loser's manager> take each other down to the mat and have a wild catfight!",
    "<loser> pulls <winner's manager> off of <loser's manager>!",
    "<winner's manager> gives <loser> a slap across the face!"};
const Lines kRefereeDown = {
    "<loser> knocks out the referee!", "<loser> gets <loser's weapon>!",
    "But out of nowhere, <loser's rival> arrives and hits <loser> with <winner's weapon>!"};

struct Script {
    const char* what;
    S story;
    const char* winnerType;
    const char* loserType;
    std::vector<std::pair<int, int>> draws;
    std::vector<Lines> lines;  // after the header
    bool dq = false;
};

const Script kScripts[] = {
    {"faction outside",
     S::HeelFactionOutside,
     "p",
     "p",
     {{2, 1}},
     {{"<loser> is thrown to the outside!",
       "<winner> distracts the referee while <winner's faction> attack <loser> on the outside!",
       "<first faction member> and <second faction member> send a battered <loser> back in the ring!",
       "He is easy pickings now for <winner>!"},
      kShortPin,
      kWin}},
    {"faction, plain", S::HeelFactionOutside, "s", "p", {{2, 2}}, {kShortSubmission, kWin}},
    {"manager hands the weapon",
     S::HeelManagersWeapon,
     "s",
     "p",
     {{3, 1}},
     {{"<winner's manager> hands <winner> <winner's weapon>!", "<winner's manager> distracts the referee!",
       "While the referee's back is turned, <winner> hits <loser> with <winner's weapon>!",
       "The referee turns round just in time to make the count!"},
      kWin}},
    {"winner fetches the weapon",
     S::HeelManagersWeapon,
     "s",
     "p",
     {{3, 2}},
     {{"<winner's manager> distacts the referee while <winner> goes outside to get <winner's weapon>!",
       "<winner> gets back in the ring and cracks <loser> over the head with <winner's weapon>!",
       "The referee turns around and <winner> has a cover on <loser>!", "The referee counts the three!"},
      kWin}},
    {"manager, plain", S::HeelManagersWeapon, "p", "p", {{3, 3}}, {kShortPin, kWin}},
    {"a member steals it after the loser's pin",
     S::HeelManagerAndFaction,
     "s",
     "p",
     {{2, 1}, {1, 1}},
     {{"<loser> hits the <loser's finisher> on <winner>!",
       "But while he makes the cover, <winner's manager> distracts the referee!",
       "<loser> could have got a 10 count here!"},
      kBoDrayStealsIt,
      kWin}},
    {"a member steals it after the loser's hold",
     S::HeelManagerAndFaction,
     "p",
     "s",
     {{2, 1}, {1, 1}},
     {{"<loser> gets the <loser's finisher> on <winner>!", "<winner> is tapping out!",
       "But <winner's manager> is distracting the referee!"},
      kBoDrayStealsIt,
      kWin}},
    {"faction waits outside",
     S::HeelManagerAndFaction,
     "s",
     "p",
     {{2, 2}},
     {{"<loser> is thrown to the outside!", "Look at <winner's faction>! They're waiting for their moment...",
       "<winner's manager> distracts the referee while <winner's faction> attack <loser>!",
       "They roll him back in the ring, but he has been beaten to a pulp!"},
      kShortSubmission,
      kWin}},
    {"catfight, pin",
     S::HeelCatfightSavedByFaction,
     "p",
     "p",
     {{2, 1}},
     {kCatfight,
      {"Back in the ring, however, <winner> has just hit the <winner's finisher>!", "<winner> pins <loser>!"},
      kWin}},
    {"catfight, submission",
     S::HeelCatfightSavedByFaction,
     "s",
     "p",
     {{2, 1}},
     {kCatfight,
      {"Back in the ring, however, <winner> locks on the <winner's finisher>!"},
      {kRopesSubmission.back()},
      kWin}},
    {"catfight, plain", S::HeelCatfightSavedByFaction, "p", "p", {{2, 2}}, {kRopesPin, kWin}},
    {"catfight and brawl",
     S::HeelCatfightAndFactionBrawl,
     "s",
     "p",
     {{2, 1}},
     {{"<winner's manager> is trying to secretly pass <winner's weapon> to <winner>!",
       "But <loser's manager> stops her, and takes it away!",
       "The two women are starting to argue! <winner's manager> grabs a handful of <loser's manager>'s hair!",
       "<loser's manager> pulls <winner's manager> down, and they roll around on the floor!", "Catfiiiight!!!",
       "<winner's faction> come over to save <winner's manager> from a beating!",
       "But <loser's faction> make sure they can't get to her!",
       "A fight breaks out on the outside between <winner's faction> and <loser's faction>!",
       "Back in the ring, the match continues!"},
      kRopesSubmission,
      kWin}},
    {"catfight and brawl, plain", S::HeelCatfightAndFactionBrawl, "p", "p", {{2, 2}}, {kRopesPin, kWin}},
    {"ropes", S::HeelRopes, "", "p", {}, {kRopesSubmission, kWin}},

    {"the loser's pin, the winner's hold",
     S::HeelLoserRivalRunsIn,
     "s",
     "p",
     {{2, 1}},
     {{"<loser> hits the <loser's finisher> on <winner>!",
       "But as he makes the cover, <winner's manager> distracts the referee!", "<loser's rival> has hit the ring!",
       "<loser's rival> attacks <loser> with <loser's weapon>!",
       "<loser's rival> makes a quick exit, and the referee hasn't noticed a thing!",
       "<winner> manages to get the <winner's finisher> locked on <loser>!", "<loser> is forced to give up!"},
      kWin}},
    {"the loser's hold, the winner's pin",
     S::HeelLoserRivalRunsIn,
     "p",
     "P",
     {{2, 1}},
     {{"<loser> locks the <loser's finisher> on <winner>!",
       "But as <winner> taps out, the referee is being distracted by <winner's manager>!",
       "<loser's rival> has hit the ring!", "<loser's rival> attacks <loser> with <loser's weapon>!",
       "<loser's rival> makes a quick exit, and the referee hasn't noticed a thing!",
       "<winner> has just enough left in him to hit the <winner's finisher> on <loser>!",
       "The referee makes the three count!"},
      kWin}},
    {"the rival waits outside, pin",
     S::HeelLoserRivalRunsIn,
     "p",
     "p",
     {{2, 2}},
     {kRivalWaits, {"<winner> hits the <winner's finisher> on <loser>!", "The referee makes the three count!"}, kWin}},
    {"the rival waits outside, submission",
     S::HeelLoserRivalRunsIn,
     "s",
     "p",
     {{2, 2}},
     {kRivalWaits, {kInTheFinisher.front(), "<loser> has no option but to tap out!"}, kWin}},
    {"the faction, then the rival",
     S::HeelFactionMeetsRival,
     "p",
     "p",
     {{2, 1}},
     {{"<winner>hits the <winner's finisher> on <loser>!", "The referee makes the three count!"},
      kWin,
      {"But <winner> isn't finished yet!",
       "He calls in the rest of <winner's faction> into the ring! They all deliver a beating to <loser>!",
       "Wait a minute! That's <winner's rival>'s music!",
       "<winner's rival> comes running to the ring! He takes out every member of <winner's faction>!",
       "<winner> and <winner's rival> have a stare down!"}}},
    {"the rival, then the faction",
     S::HeelFactionMeetsRival,
     "s",
     "p",
     {{2, 2}},
     {kInTheFinisher,
      kWin,
      {"Here comes <winner's rival>!", "<winner's rival> unloading on <winner>!",
       "But here comes the rest of <winner's faction>!",
       "<winner's faction> overpowers <loser> and leaves him lying in the ring!"}}},
    {"the loser's rival helps",
     S::HeelBothRivals,
     "p",
     "p",
     {{2, 1}},
     {{"<winner> throws <loser> to the outside!", "Here comes <loser's rival>!",
       "<loser's rival> gives a beating to <loser> while <winner> holds the referee back!",
       "<loser's rival> rolls <loser> back in the ring!"},
      kRopesPin,
      kWin,
      {"But now <winner> and <loser's rival> are both pounding on <loser>!",
       "<winner's rival> comes running to the ring!", "<winner> and <loser's rival> make a quick exit!"}}},
    {"both rivals after the win",
     S::HeelBothRivals,
     "s",
     "p",
     {{2, 2}},
     {kInTheFinisher,
      kWin,
      {"Here comes <winner's rival>!", "<winner's rival> and <winner> have a wild brawl!",
       "But <winner> gains the advantage after a cheap shot!",
       "<winner> gets <winner's weapon> and attacks <winner's rival>!", "<loser> attempts to help <winner's rival>!",
       "But now <loser's rival> has come to the ring!",
       "<loser's rival> takes <loser> down and pounds away at his head!",
       "The ring finally fills with officials, and <loser's rival> and <winner> leave with sick smiles on their "
       "faces!"}}},
    {"a brawl in the aisle",
     S::HeelWinnerRival,
     "s",
     "p",
     {{2, 1}},
     {kFinallyTapsOut,
      kWin,
      {"But look who's coming to the ring!", "It's <winner's rival>!",
       "<winner> and <winner's rival> start brawling in the aisle!",
       "Security has come out to pull these two apart!"}}},
    {"the rival gets the loser disqualified",
     S::HeelWinnerRival,
     "p",
     "p",
     {{2, 2}},
     {{"<winner's rival> comes running to the ring!", "He goes straight for <winner>!",
       "The referee calls for the bell!", "<winner> wins the match by disqualification!"}},
     true},
    {"brass knuckles",
     S::HeelLoserRival,
     "s",
     "p",
     {{2, 1}},
     {{"<loser's rival> has come out to the ring!",
       "<loser> sees him and shouts at the referee to send him back to the locker room!",
       "While the referee tries to calm <loser> down, <loser's rival> throws some brass knuckles to <winner>!",
       "<winner> hits <loser> hard in the head with the brass knuckles!",
       "<loser> is out cold! <winner> makes the arrogant cover!", "The referee counts the three!"},
      kWin}},
    {"the winner's weapon",
     S::HeelLoserRival,
     "s",
     "p",
     {{2, 2}},
     {{"<loser's rival> has come to the ring!",
       "The referee goes to the outside and orders <loser's rival> back to the locker room!",
       "Back in the ring, <winner> hits <loser> with <winner's weapon>!",
       "The referee gets back in the ring, and <winner> covers <loser>!", "The referee makes the 3 count!"},
      kWin}},
    {"heel plain, pin", S::HeelPlain, "p", "p", {}, {kRopesPin, kWin}},
    {"heel plain, submission", S::HeelPlain, "s", "p", {}, {kFinallyTapsOut, kWin}},

    {"rival factions, plain", S::FaceRivalFactions, "p", "p", {{2, 1}}, {kConnectPin, kWin}},
    {"the factions in the aisle, pin",
     S::FaceRivalFactions,
     "p",
     "p",
     {{2, 2}},
     {kFactionsInTheAisle,
      {"Back in the ring, <winner> gets the <winner's finisher> on <loser>!", "The referee counts the three!"},
      kWin}},
    {"the factions in the aisle, submission",
     S::FaceRivalFactions,
     "s",
     "p",
     {{2, 2}},
     {kFactionsInTheAisle,
      {"Back in the ring, <winner> has got <loser> in the <winner's finisher>!", "The referee calls for the bell!"},
      kWin}},
    {"gang war, plain", S::FaceGangWar, "s", "p", {{2, 1}}, {kInTheFinisher, kWin}},
    {"gang war",
     S::FaceGangWar,
     "p",
     "p",
     {{2, 2}},
     {kConnectPin,
      kWin,
      {"But as <winner> celebrates his win, out come The Order!",
       "<loser> and the rest of The Order are delivering a beating to <winner>!", "Here come <winner's faction>!",
       "<winner's faction> starting a huge brawl with The Order!",
       "Mira Holt has got <loser's weapon> and is creeping up behind the beaten <winner>!",
       "But <winner's manager> takes her out! We've got a cat fight here as well as this gang war!",
       "Security has flooded the ring!"}}},
    {"factions after the win, plain", S::FaceFactionsAfterTheWin, "p", "p", {{2, 1}}, {kConnectPin, kWin}},
    {"factions after the win",
     S::FaceFactionsAfterTheWin,
     "s",
     "p",
     {{2, 2}},
     {kInTheFinisher,
      kWin,
      {"But here come the rest of <loser's faction>!", "They get in the ring and attack <winner> as he celebrates!",
       "And now here come <winner's faction>!", "<winner's faction> clean the ring of <loser's faction>!"}}},
    {"the loser's faction, plain", S::FaceLoserFaction, "p", "p", {{2, 1}}, {kConnectPin, kWin}},
    {"a member interrupts the pin",
     S::FaceLoserFaction,
     "p",
     "p",
     {{2, 2}, {1, 1}},
     {{kRopesPin.front()},
      kEliRuskInterrupts,
      {"<winner> once again makes the cover on <loser>!", "And this time he gets the three count!"},
      kWin}},
    {"a member interrupts the hold",
     S::FaceLoserFaction,
     "s",
     "p",
     {{2, 2}, {1, 1}},
     {{kInTheFinisher.front()},
      kEliRuskInterrupts,
      {"<winner> puts <loser> back in the <winner's finisher>!", "<loser> taps out!"},
      kWin}},
    {"managers' catfight, plain", S::FaceManagersCatfight, "s", "p", {{2, 1}}, {kInTheFinisher, kWin}},
    {"managers' catfight, pin",
     S::FaceManagersCatfight,
     "p",
     "p",
     {{2, 2}},
     {kManagersCatfight, {kFinallyTapsOut.front(), "The referee makes the three count!"}, kWin}},
    {"managers' catfight, submission",
     S::FaceManagersCatfight,
     "s",
     "p",
     {{2, 2}},
     {kManagersCatfight, {kInTheFinisher.front(), "And <loser> taps out!"}, kWin}},
    {"face plain, first draw", S::FacePlainOrDq, "p", "p", {{4, 1}}, {kConnectPin, kWin}},
    {"face plain, third draw", S::FacePlainOrDq, "s", "p", {{4, 3}}, {kInTheFinisher, kWin}},
    {"the loser disqualified",
     S::FacePlainOrDq,
     "p",
     "p",
     {{4, 4}},
     {{"<loser> has got <loser's weapon>!", "He hits <winner> with <loser's weapon>!",
       "The referee calls for the bell! He's disqualified <loser>!", "<winner> wins by disqualification!"}},
     true},

    {"the faction drives the rival off",
     S::FaceWinnerFaction,
     "p",
     "p",
     {{2, 1}},
     {kConnectPin,
      kWin,
      {"But here comes <winner's rival>!", "<winner's rival> destroys <winner> while he celebrates!",
       "And now the rest of <winner's faction> come running to the ring!",
       "<winner's rival> quickly leaves the ring!"}}},
    {"the faction keeps the rival away",
     S::FaceWinnerFaction,
     "p",
     "p",
     {{2, 2}},
     {{"<winner's rival> is on his way to the ring!",
       "But he's followed by <winner's faction>! They keep him away from the ring!"},
      {"<winner> hits the <winner's finisher> on <loser>!", "The referee makes the 3 count!"},
      kWin}},
    {"the partner saves him",
     S::FaceWinnerPartner,
     "s",
     "p",
     {{2, 1}},
     {kInTheFinisher,
      kWin,
      {"<winner's rival> comes running to the ring!", "<winner's rival> attacks <winner> from behind!",
       "<winner> is being beaten to a pulp here!", "Here comes <winner's tag partner>!",
       "<winner's rival> quickly gets out of the ring!"}}},
    {"the partner ends the double team",
     S::FaceWinnerPartner,
     "p",
     "p",
     {{2, 2}},
     {kConnectPin,
      kWin,
      {"While <winner> celebrates, <loser> is getting to his feet!",
       "<loser> hits <winner> from behind with <loser's weapon>!",
       "Look who's coming to the ring now! It's <winner's rival>!",
       "<loser> and <winner's rival> double teaming <winner>!", "But here comes <winner's tag partner>!",
       "<winner's tag partner> takes out <loser> and <winner's rival>!"}}},
    {"the rival beats him down",
     S::FaceWinnerRival,
     "p",
     "p",
     {{2, 1}},
     {kConnectPin,
      kWin,
      {"As <winner> celebrates in the ring, <winner's rival> comes out of nowhere and attacks him!",
       "<winner> is being brutally beaten by <winner's rival>!",
       "<winner's rival> eventually walks away, leaving <winner> lying in the ring!"}}},
    {"a brawl with the rival",
     S::FaceWinnerRival,
     "s",
     "p",
     {{2, 2}},
     {kInTheFinisher,
      kWin,
      {"But here comes <winner's rival>! He attacks <winner> from behind!",
       "And <winner> fights back! We've got a brawl going on here!", "Security fills the ring!"}}},
    {"the rival clears the loser's faction",
     S::FaceLoserFactionAndRival,
     "p",
     "p",
     {{2, 1}},
     {kConnectPin,
      kWin,
      {"But out come <loser's faction>!", "<loser's faction> attack <winner>!", "<winner> is outnumbered here!",
       "Wait a minute! Here's <loser's rival>!", "<loser's rival> clears the whole ring of <loser's faction>!",
       "<loser's rival> and <loser> have a stare down!"}}},
    {"the loser's faction overpowers the rival",
     S::FaceLoserFactionAndRival,
     "s",
     "p",
     {{2, 2}},
     {kInTheFinisher,
      kWin,
      {"But as <winner> celebrates, <loser> attacks him from behind with <loser's weapon>!",
       "<loser> continues to attack the fallen <winner>!", "Here comes <loser's rival>!",
       "<loser's rival> dishing out some punishment on <loser>!",
       "And now <loser's faction> are coming down to the ring!",
       "<loser's rival> tries to fight them off as they enter the ring, but he is soon overpowered!",
       "Members of <loser's faction> hold <loser's rival> back while <loser> brutalises him with <loser's weapon>!",
       "Finally the brutal attack ends, and <loser> walks off with the rest of <loser's faction>, leaving <loser's "
       "rival> and <winner> lying in the ring!"}}},
    {"the roll-up whatever the finisher",
     S::FaceLoserPartner,
     "s",
     "p",
     {{2, 1}},
     {{"<loser's tag partner> is coming to the ring!",
       "<loser's tag partner> stands on the apron, and <loser> irish whips <winner> towards him!",
       "But <winner> reverses, and sends <loser> colliding into <loser's tag partner>!", "<winner> rolls <loser> up!",
       "He gets the 3 count!"},
      kWin,
      {"But <loser> is furious! He attacks <winner>!", "<loser's tag partner> comes into the ring!",
       "<loser's tag partner> holds back <winner> while <loser> delivers some vicious right hands!",
       "But out of nowhere, someone takes out <loser> from behind!", "It's <loser's rival>!",
       "<loser's tag partner> and <loser> get out of the ring!"}}},
    {"the tag team overpowers the rival",
     S::FaceLoserPartner,
     "p",
     "p",
     {{2, 2}},
     {kGetPin,
      kWin,
      {"But <loser> attacks <winner> while he celebrates!", "And now here comes <loser's rival>!",
       "<loser's rival> is brawling with <loser>!", "But now <loser's tag partner> has come to the aid of <loser>!",
       "<loser's tag team> overpower <loser's rival> and leave him lying in the ring!"}}},
    {"the referee down, pin",
     S::FaceLoserRival,
     "p",
     "p",
     {{2, 1}},
     {kRefereeDown, {kGetPin.front(), "The referee wakes up and manages to make the 3 count!"}, kWin}},
    {"the referee down, submission",
     S::FaceLoserRival,
     "s",
     "p",
     {{2, 1}},
     {kRefereeDown, {kInTheFinisher.front(), "The referee comes round just as <loser> taps out!"}, kWin}},
    {"a sore loser",
     S::FaceLoserRival,
     "s",
     "p",
     {{2, 2}},
     {kInTheFinisher,
      kWin,
      {"<winner> celebrates his win, but <loser> gets back to his feet and nails him from behind!",
       "<loser> showing what a sore loser he is, kicking <winner> as he lies on the floor!",
       "<loser's rival> has come running to the ring!", "<loser> and <loser's rival> have a wild brawl!",
       "They are finally separated by officials!"}}},
    {"both rivals",
     S::FaceBothRivals,
     "p",
     "p",
     {{2, 1}},
     {kGetPin,
      kWin,
      {"But here comes <winner's rival>!", "<winner's rival> wipes out <winner> and attacks him while he's down!",
       "And <loser> joins in the attack!", "Wait a minute! It's <loser's rival>!",
       "<loser's rival> runs into the ring with a chair and takes out <loser> and <winner's rival>!",
       "<loser's rival> looks down at <loser> on the outside with hatred in his eyes!"}}},
    {"the rival's chair disqualifies the loser",
     S::FaceBothRivals,
     "p",
     "p",
     {{2, 2}},
     {{"<winner's rival> has come to the ring with a chair!",
       "<winner's rival> cracks the chair over the skull of <winner>, right in front of the referee!",
       "The referee has to disqualify <loser>!", "<loser> asks <winner's rival> for the chair!",
       "<winner's rival> gives <loser> the chair, and he hits the referee with it!",
       "And now he attacks <winner> with the chair! Nobody can stop him!", "Here comes <loser's rival>!",
       "<loser's rival> knocks <loser> out of the ring!", "<loser> is furious!"}},
     true},
    {"face plain, pin", S::FacePlain, "p", "p", {}, {kGetPin, kWin}},
    {"face plain, submission", S::FacePlain, "s", "p", {}, {kInTheFinisher, kWin}},
};

// Dunmore, slot 2, wins: the story the card chooses, under its draws.
void play(Card& g, const Script& s) {
    cardOf(s.story).setup(g.W(), g.L());
    g.W().finishertype = s.winnerType;
    g.L().finishertype = s.loserType;
    for (auto [n, value] : s.draws) g.dice.then(n, value);
    finishMatch(g, s.what);
}

Lines expected(const Script& s) {
    Lines out{"Rex Calder vs Dunmore"};
    for (const Lines& part : s.lines)
        for (const std::string& line : part) out.push_back(named(line));
    return out;
}

TEST(Slot2Finish, EveryStoryTellsItsVariantUnderItsDraw) {
    for (const Script& s : kScripts) {
        Card g;
        play(g, s);
        EXPECT_EQ(g.report(), expected(s)) << s.what;
        EXPECT_EQ(g.result(), s.dq ? "Dunmore defeats Rex Calder by DQ" : "Dunmore defeats Rex Calder") << s.what;
    }
}

// With a title on the line its line follows the win line at once, before the
// lines after the win; a disqualification leaves the title with its holder.
TEST(Slot2Finish, TheTitleChangesHandsOnlyOnACleanWin) {
    for (const Script& s : kScripts) {
        Card g;
        g.game.world.info.assign(shell::settings::kInfoLines, "");
        g.game.world.info[shell::settings::beltName(2)] = "Second Title";
        g.game.booking.titleonline.text = "Second Title";
        g.game.champions.holder(2).caption = "Rex Calder";
        titles::workingchamp(g.game, 2) = "Rex Calder";
        play(g, s);

        Lines want = expected(s);
        if (!s.dq) {
            auto win = std::find(want.begin(), want.end(), "Dunmore wins the match!");
            ASSERT_NE(win, want.end()) << s.what;
            want.insert(win + 1, "Dunmore has won the Second Title!");
        }
        EXPECT_EQ(g.report(), want) << s.what;
        EXPECT_EQ(titles::workingchamp(g.game, 2), s.dq ? "Rex Calder" : "Dunmore") << s.what;
    }
}

TEST(Slot2Finish, EveryStoryHasAScriptedCase) {
    for (const Choice& c : choices()) {
        if (c.story == S::None) continue;
        bool covered = false;
        for (const Script& s : kScripts) covered = covered || s.story == c.story;
        EXPECT_TRUE(covered) << c.what;
    }
}

}  // namespace
