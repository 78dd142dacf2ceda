/*
 * Checks the finish of a singles match won by card slot 2 over slot 1, as
 * matches::singles::singlematchendings2 tells it. A Card sets both slots with names, finishers,
 * weapons and rivals whose feud flags are off; each Choice's setup adds managers, factions, feuds
 * or partners, and queued dice draws steer the finish. One table maps each card to the story it
 * must choose, proved by a Signature line in the report; a second table of Scripts plays each
 * story's variants against sections of slot2_finishes.txt, once bare and once with a title on the
 * line. Unused draws and thrown ScriptErrors fail the case they belong to.
 */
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

// Names the stories of slot2_finishes.txt are written with, in this test's own spelling.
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

// Each occurrence of a placeholder is replaced before the next placeholder is tried, so "<winner>
// and <winner's rival> start brawling in the aisle!" becomes "Dunmore and Sam Veitch start
// brawling in the aisle!". No name contains a placeholder, so the inner loop ends.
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
    // The defaults make a heel winner and a face loser with no extras; each rival sits in
    // feudingwith, but inafeud is "no", so a feud only counts once a case sets the flag.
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
        // Each Slot here is a copy, and the card relies on writes through such a copy reaching the
        // night's slot, as every case's setup does too.
        for (Slot s : {L, W}) {
            s.manager = "None";
            s.managermf = "m";
            s.faction = "None";
            s.tagteampartner = "";
            s.inafeud = "no";
        }
        // Slot 2 wins, and tempmatch already holds the header, which stays the report's first
        // line.
        game.night.whowins = "2";
        game.night.tempmatch = {"Rex Calder vs Dunmore"};
    }
    Slot W() { return game.night.slot(2); }
    Slot L() { return game.night.slot(1); }
};

// The finish, a draw the script did not expect failing the case it names.
void finishMatch(Card& g, const std::string& what) {
    // A ScriptError from the finish becomes a failure carrying the case's name, so one bad case
    // does not stop a loop over the others.
    try {
        matches::singles::singlematchendings2(g.game);
    } catch (const platform::ScriptError& e) {
        ADD_FAILURE() << what << ": " << e.what();
    }
    // Draws queued but never taken fail as well, so a story that stops short of its queued draws
    // is caught.
    EXPECT_EQ(g.dice.remaining(), 0u) << what << ": draws left unused";
}

using Setup = std::function<void(Slot W, Slot L)>;

// A card to try: its name for failure messages, the setup applied to the winner and loser slots,
// and the story the finish must choose for it.
struct Choice {
    const char* what;
    Setup setup;
    S story;
};

// In order of the stories; the first case of each story is the card its
// scripts are played on.
const std::vector<Choice>& choices() {
    // Built once, on the first call. Cases after the first of a story probe the edges: a faction
    // of one, one manager or faction shared by both men, a rival who is also the opponent or the
    // partner, and feud flags spelled otherwise all land on a later story.
    static const std::vector<Choice> table = {
        // A heel winner, no outside feud.
        {"heel with a faction of three, no manager", [](Slot W, Slot) { winnerFaction(W); }, S::HeelFactionOutside},
        {"the two feud with each other only",
         [](Slot W, Slot L) {
             // The two feud only with each other, which does not count as an outside feud, so the
             // faction story still holds.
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
             // Giving the loser the winner's manager makes one manager for both, which rules out
             // the catfight and falls through to the ropes.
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
             // Likewise for the faction: the loser in the winner's own faction means no rival
             // factions, so again the ropes.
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
             // Both men feuding with Sam Veitch rules out every outside-feud story; the finish
             // ends plain.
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
             // With the loser's flag empty, the heel's own feud no longer picks a feud story and
             // the finish is plain.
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
             // The loser's faction and manager repeat the winner's, so both share one faction and
             // one female manager, which leads to the gang war.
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
             // A partner who is the winner's own rival, like one who is his opponent below, does
             // not count, so the story drops to the rival alone.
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
             // The loser's partner being the winner, or below his own rival, leaves only the rival
             // story.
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
             // "Yes" is neither "yes" nor "no"; such a flag sends the face's finish to the plain
             // story even though the loser feuds.
             W.inafeud = "Yes";
             loserFeud(L);
         },
         S::FacePlain},

        {"an alignment in other letters", [](Slot W, Slot) { W.faceheel = "heel"; }, S::None},
    };
    return table;
}

// The first choice of a story sets the card for every script of that story; a story no choice
// names throws logic_error.
const Choice& cardOf(S story) {
    for (const Choice& c : choices())
        if (c.story == story) return c;
    throw std::logic_error("no card tells that story");
}

// What shows which story was told: its draws, under the finisher types, and
// one line no other story says after those draws.
struct Signature {
    // Queued in order before the finish, each pair passed to dice.then as given.
    std::vector<std::pair<int, int>> draws;
    const char* winnerType;
    const char* line;  // empty: no line at all
};

// Each line is in this test's spelling and is filled by onTheCard from the card itself, so a case
// that changes a faction or partner is looked for under the changed name.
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
    // The ropes, heel plain and face plain stories take no draw at all; their signatures rest on a
    // tap-out line under winner type "s".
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
    // The only signature that needs a second draw, taken after the first.
    case S::FaceLoserFaction: return {{{2, 2}, {1, 1}}, "p", "<winner> once again makes the cover on <loser>!"};
    case S::FaceManagersCatfight: return {{{2, 2}}, "p", "<loser's manager> is trying to help her man here!"};
    // Of the draw of 4, value 4 is the one that ends in disqualification; the scripts play values
    // 1 and 3 as plain finishes.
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
    // Every enumerator returns above; this line only covers a value outside them.
    return {};
}

// A line in this test's spelling with the names the card holds.
std::string onTheCard(std::string line, Card& g) {
    // Unlike named, the names come from the slots after the setup, so they follow whatever a case
    // changed; only the placeholders the signatures use are listed.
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

// For each choice: a fresh card, its setup, the signature's winner type and draws, then the
// finish. The story counts as chosen when its signature line is in the report, or, for S::None,
// when the report holds only the header.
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

// Called outside finishMatch with no draws queued: a lower-case alignment makes the finish add no
// line, yet it still records the result.
TEST(Slot2Finish, AWinnerNeitherHeelNorFaceGetsOnlyTheResultLine) {
    Card g;
    cardOf(S::None).setup(g.W(), g.L());
    matches::singles::singlematchendings2(g.game);
    EXPECT_EQ(g.report(), Lines{"Rex Calder vs Dunmore"});
    EXPECT_EQ(g.result(), "Dunmore defeats Rex Calder");
}

// One variant of a story: its section name in slot2_finishes.txt, the finisher types of both men,
// the draws in order, and whether the win is by disqualification.
struct Script {
    const char* what;
    S story;
    const char* winnerType;
    const char* loserType;
    std::vector<std::pair<int, int>> draws;
    bool dq = false;
};

// Each what must name a section of slot2_finishes.txt. Scripts of one story differ by finisher
// types or draw values; "manager hands the weapon" and "winner fetches the weapon" differ only in
// drawing 1 or 2 of 3.
const Script kScripts[] = {
    {"faction outside", S::HeelFactionOutside, "p", "p", {{2, 1}}},
    {"faction, plain", S::HeelFactionOutside, "s", "p", {{2, 2}}},
    {"manager hands the weapon", S::HeelManagersWeapon, "s", "p", {{3, 1}}},
    {"winner fetches the weapon", S::HeelManagersWeapon, "s", "p", {{3, 2}}},
    {"manager, plain", S::HeelManagersWeapon, "p", "p", {{3, 3}}},
    {"a member steals it after the loser's pin", S::HeelManagerAndFaction, "s", "p", {{2, 1}, {1, 1}}},
    {"a member steals it after the loser's hold", S::HeelManagerAndFaction, "p", "s", {{2, 1}, {1, 1}}},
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
    {"the tag team overpowers the rival", S::FaceLoserPartner, "p", "p", {{2, 2}}},
    {"the referee down, pin", S::FaceLoserRival, "p", "p", {{2, 1}}},
    {"the referee down, submission", S::FaceLoserRival, "s", "p", {{2, 1}}},
    {"a sore loser", S::FaceLoserRival, "s", "p", {{2, 2}}},
    {"both rivals", S::FaceBothRivals, "p", "p", {{2, 1}}},
    {"the rival's chair disqualifies the loser", S::FaceBothRivals, "p", "p", {{2, 2}}, true},
    {"face plain, pin", S::FacePlain, "p", "p", {}},
    {"face plain, submission", S::FacePlain, "s", "p", {}},
};

// Dunmore, slot 2, wins: the story the card chooses, under its draws.
void play(Card& g, const Script& s) {
    // The setup comes from the story's first choice, and the finisher types are written after it,
    // so the script's types are the ones the finish sees.
    cardOf(s.story).setup(g.W(), g.L());
    g.W().finishertype = s.winnerType;
    g.L().finishertype = s.loserType;
    for (auto [n, value] : s.draws) g.dice.then(n, value);
    finishMatch(g, s.what);
}

// The story each script tells, after the header, in the commentary's own
// spelling: tests/data/matches/slot2_finishes.txt, one section per script.
// Written in that spelling, it is compared but never recorded.
const testing_support::SectionsAsRecorded& stories() {
    // Loaded once and shared by both tests that compare against it.
    static const testing_support::SectionsAsRecorded all = match_testing::stories("slot2_finishes.txt");
    return all;
}

// The header from the Card, then the section's lines with the kNames names. A missing section adds
// a failure and leaves only the header, so the comparison that follows fails too rather than
// reading a null story.
Lines expected(const Script& s) {
    Lines out{"Rex Calder vs Dunmore"};
    const Lines* story = stories().find(s.what);
    if (!story) ADD_FAILURE() << "no story \"" << s.what << "\" in slot2_finishes.txt";
    for (const std::string& line : story ? *story : Lines{}) out.push_back(named(line));
    return out;
}

TEST(Slot2Finish, EveryStoryTellsItsVariantUnderItsDraw) {
    // More sections than scripts means a story the table never plays.
    EXPECT_EQ(stories().sections().size(), std::size(kScripts)) << "a story without its script";
    for (const Script& s : kScripts) {
        Card g;
        play(g, s);
        testing_support::expectSame(expected(s), g.report(),
                                    std::string("slot2_finishes.txt under \"") + s.what + "\"");
        // Only the result caption tells a disqualification apart: "by DQ" is expected just for
        // scripts marked dq.
        EXPECT_EQ(g.result(), s.dq ? "Dunmore defeats Rex Calder by DQ" : "Dunmore defeats Rex Calder") << s.what;
    }
}

// With a title on the line its line follows the win line at once, before the
// lines after the win; a disqualification leaves the title with its holder.
TEST(Slot2Finish, TheTitleChangesHandsOnlyOnACleanWin) {
    for (const Script& s : kScripts) {
        Card g;
        // Info is reset to kInfoLines empty lines before belt 2 is named, so no other setting
        // carries over; the loser, Rex Calder, holds the title that is on the line.
        g.game.world.info.assign(shell::settings::kInfoLines, "");
        g.game.world.info[shell::settings::beltName(2)] = "Second Title";
        g.game.booking.titleonline.text = "Second Title";
        g.game.champions.holder(2).caption = "Rex Calder";
        titles::workingchamp(g.game, 2) = "Rex Calder";
        play(g, s);

        Lines want = expected(s);
        // On a clean win the title line goes right after the win line, ahead of any lines that
        // follow the win. ASSERT_NE returns from the whole test, so a story without a win line
        // leaves the remaining scripts unchecked.
        if (!s.dq) {
            auto win = std::find(want.begin(), want.end(), "Dunmore wins the match!");
            ASSERT_NE(win, want.end()) << s.what;
            want.insert(win + 1, "Dunmore has won the Second Title!");
        }
        EXPECT_EQ(g.report(), want) << s.what;
        // A disqualification leaves the working champion with the loser.
        EXPECT_EQ(titles::workingchamp(g.game, 2), s.dq ? "Rex Calder" : "Dunmore") << s.what;
    }
}

// S::None is skipped because it has no script; AWinnerNeitherHeelNorFaceGetsOnlyTheResultLine
// covers it.
TEST(Slot2Finish, EveryStoryHasAScriptedCase) {
    for (const Choice& c : choices()) {
        if (c.story == S::None) continue;
        bool covered = false;
        for (const Script& s : kScripts) covered = covered || s.story == c.story;
        EXPECT_TRUE(covered) << c.what;
    }
}

}  // namespace
