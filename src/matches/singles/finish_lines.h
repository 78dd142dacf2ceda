/*
 * Holds every line that the face and heel singles scripts say, as string views and fixed arrays,
 * so it is all constant data with no state. Placeholders such as <W>, <L's rival> or <member> name
 * roles, not card slots, so one table serves whichever slot won. Tables given to finish are split
 * by forFinisherType into a pinning half and a submission half. Tables given to r.say are not
 * split here, and many of them end with their own count or bell, so no finish table follows them.
 * Single lines are reused inside several arrays and are also said alone.
 */
#pragma once
// The finishes of a singles match without stipulation, told by role: <W> won
// and <L> lost, whichever card slot each stands in, so both slots' finishes
// say the same lines from here.
//
// A finish by finisher type is a table whose first half is said for a
// pinning move ("p") and whose second half for any other.
#include <array>
#include <span>
#include <string_view>

#include "matches/engine/match_lines.h"

namespace matches::singles {

// The half of a finish table said for a finisher type.
constexpr std::span<const std::string_view> forFinisherType(std::span<const std::string_view> table,
                                                            std::string_view finishertype) {
    // Integer halving: a table of 4 gives a half of 2, so "p" gets entries 0 and 1 and any other
    // type gets entries 2 and 3. A table of 2 gives one line each. With an odd size such as 7 the
    // half is 3, and the last entry is never returned.
    const size_t half = table.size() / 2;
    // Only the exact string "p" selects the first half; an empty type, "P" or any other string
    // gets the second.
    return table.subspan(finishertype == "p" ? 0 : half, half);
}

// Lines that several finishes share.
inline constexpr std::string_view kHitsTheFinisher = "<W> hits the <W's finisher> on <L>!";
// The hold counterpart of kHitsTheFinisher, used as the submission opener of kRopesFinish.
inline constexpr std::string_view kLocksOnTheFinisher = "<W> locks on the <W's finisher> on <L>!";
// This and kRefereeMakesTheThreeCount are two wordings of the count, kept apart because different
// finish tables use each.
inline constexpr std::string_view kRefereeCountsTheThree = "The referee counts the three!";
inline constexpr std::string_view kRefereeMakesTheThreeCount = "The referee makes the three count!";
// The submission closer of both kRopesFinish and kBackInTheRingHoweverFinish.
inline constexpr std::string_view kForcedToTapOutAtTheRopes =
    "After a struggle to get to the ropes, <L> is forced to tap out!";
inline constexpr std::string_view kFinallyTapsOut = "<L> finally taps out!";
// Opens kLoserNearlyWins and kManagerSavesTheWinner, which are told with the loser as the man, so
// <L's finisher> is his own.
inline constexpr std::string_view kLoserHitsHisFinisher = "<L> hits the <L's finisher> on <W>!";
// Said alone by the heel script before kFactionBeatsHimOutside and kFactionWaitsOutside, and also
// the first entry of kLoserRivalWaitsOutside.
inline constexpr std::string_view kThrownToTheOutside = "<L> is thrown to the outside!";
// Opens both catfight scripts; the heel script picks between them by whether the loser has a
// faction name.
inline constexpr std::string_view kPassesTheWeapon = "<W's manager> is trying to secretly pass <W's weapon> to <W>!";
inline constexpr std::string_view kLoserRivalAttacksWithWeapon = "<L's rival> attacks <L> with <L's weapon>!";
inline constexpr std::string_view kWinnerRivalComesRunning = "<W's rival> comes running to the ring!";
inline constexpr std::string_view kHereComesWinnerRival = "Here comes <W's rival>!";
inline constexpr std::string_view kHereComesLoserRival = "Here comes <L's rival>!";
inline constexpr std::string_view kButHereComesWinnerRival = "But here comes <W's rival>!";

// Finishes: pin lines, then submission lines.
inline constexpr std::array<std::string_view, 4> kConnectFinish = {
    "<W> connects with the <W's finisher> on <L>!", kRefereeMakes3Count,
    kFinisherHold, kRefereeCallsBell,
};
// Said by the face script right after kFactionKeepsTheRivalAway, when the winner's faction keeps
// his rival from the ring.
inline constexpr std::array<std::string_view, 4> kHitFinish = {
    kHitsTheFinisher, kRefereeMakes3Count, kFinisherHold, kRefereeCallsBell,
};
// The plain fallback of the face feud script, and the finish of several of its feud branches.
inline constexpr std::array<std::string_view, 4> kGetFinish = {
    kFinisherHit, kRefereeMakes3Count, kFinisherHold, kRefereeCallsBell,
};
// Both halves have the referee come round, because the face script says this table only after
// kRivalHitsTheLoser has knocked the referee out.
inline constexpr std::array<std::string_view, 4> kRefereeDownFinish = {
    kFinisherHit, "The referee wakes up and manages to make the 3 count!",
    kFinisherHold, "The referee comes round just as <L> taps out!",
};
// The heel fallback; it is also said after kCatfightBecomesABrawl and as the plain alternative to
// the catfight.
inline constexpr std::array<std::string_view, 4> kRopesFinish = {
    kHitsTheFinisher, kRefereeCountsTheThree, kLocksOnTheFinisher, kForcedToTapOutAtTheRopes,
};
// Used by the heel script after the outside faction beating, after kFactionWaitsOutside, and on
// the third draw of the manager branch.
inline constexpr std::array<std::string_view, 4> kHitsWithFinish = {
    "<W> hits <L> with the <W's finisher>!", kRefereeCountsTheThree,
    kFinisherHit, "And the referee calls for the bell!",
};
// The heel feud script's fallback, and the finish said before kBrawlInTheAisle.
inline constexpr std::array<std::string_view, 4> kTapsOutFinish = {
    kHitsTheFinisher, kRefereeCountsTheThree, kFinisherHit, kFinallyTapsOut,
};
// Said by the heel script in both variants where the two men feud with different rivals.
inline constexpr std::array<std::string_view, 4> kCountsTheThreeFinish = {
    kHitsTheFinisher, kRefereeCountsTheThree, kFinisherHold, kRefereeCallsBell,
};
// Said when a heel winner with a faction feuds outside; the win and one of two post-match scripts
// follow it.
inline constexpr std::array<std::string_view, 4> kJoinedHitFinish = {
    "<W>hits the <W's finisher> on <L>!", kRefereeMakesTheThreeCount,
    kFinisherHold, kRefereeCallsBell,
};
// Follows kLoserRivalRunsIn, so its lines tell of a winner who barely had strength left.
inline constexpr std::array<std::string_view, 4> kJustEnoughLeftFinish = {
    "<W> has just enough left in him to hit the <W's finisher> on <L>!", kRefereeMakesTheThreeCount,
    "<W> manages to get the <W's finisher> locked on <L>!", "<L> is forced to give up!",
};
// Follows kLoserRivalWaitsOutside, where the loser has already been beaten outside.
inline constexpr std::array<std::string_view, 4> kNoOptionFinish = {
    kHitsTheFinisher, kRefereeMakesTheThreeCount, kFinisherHold, "<L> has no option but to tap out!",
};
// Follows kFactionsBrawlInTheAisle, which has taken the action out of the ring.
inline constexpr std::array<std::string_view, 4> kBackInTheRingFinish = {
    "Back in the ring, <W> gets the <W's finisher> on <L>!", kRefereeCountsTheThree,
    "Back in the ring, <W> has got <L> in the <W's finisher>!", kRefereeCallsBell,
};
// The finish said after kManagersCatfight in the face script.
inline constexpr std::array<std::string_view, 4> kAndTapsOutFinish = {
    kFinisherHit, kRefereeMakesTheThreeCount, kFinisherHold, "And <L> taps out!",
};
// Follows kCatfightOverTheWeapon; its pin half has two lines of its own, the finisher and then the
// cover.
inline constexpr std::array<std::string_view, 4> kBackInTheRingHoweverFinish = {
    "Back in the ring, however, <W> has just hit the <W's finisher>!", "<W> pins <L>!",
    "Back in the ring, however, <W> locks on the <W's finisher>!", kForcedToTapOutAtTheRopes,
};
// The finisher broken up, then the finish made again.
inline constexpr std::array<std::string_view, 2> kFirstAttempt = {kHitsTheFinisher, kFinisherHold};
// kFirstAttempt above has two entries, split one and one: a pinning winner hits the finisher, and
// any other winner locks the hold. kMemberInterrupts then breaks it up, and this table's halves
// give the renewed cover or the re-applied hold.
inline constexpr std::array<std::string_view, 4> kSecondAttempt = {
    "<W> once again makes the cover on <L>!", "And this time he gets the three count!",
    "<W> puts <L> back in the <W's finisher>!", "<L> taps out!",
};
// The loser's near-finish, by his finisher type.
inline constexpr std::array<std::string_view, 6> kLoserNearlyWins = {
    kLoserHitsHisFinisher,
    "But while he makes the cover, <W's manager> distracts the referee!",
    "<L> could have got a 10 count here!",
    "<L> gets the <L's finisher> on <W>!",
    "<W> is tapping out!",
    "But <W's manager> is distracting the referee!",
};
// Told for the loser, so his finisher type picks two of these four lines. Both halves end with
// <W's manager> distracting the referee, and kLoserRivalRunsIn follows. kLoserNearlyWins above
// works the same way with three lines a half and is followed by kMemberStealsIt.
inline constexpr std::array<std::string_view, 4> kManagerSavesTheWinner = {
    kLoserHitsHisFinisher,
    "But as he makes the cover, <W's manager> distracts the referee!",
    "<L> locks the <L's finisher> on <W>!",
    "But as <W> taps out, the referee is being distracted by <W's manager>!",
};

// The heel's faction, manager and catfights.
inline constexpr std::array<std::string_view, 3> kFactionBeatsHimOutside = {
    "<W> distracts the referee while <W's faction> attack <L> on the outside!",
    "<W's first member> and <W's second member> send a battered <L> back in the ring!",
    "He is easy pickings now for <W>!",
};
// This table and kWinnerFetchesTheWeapon end with the count, so the heel script says the win right
// after them with no finish table. kFactionBeatsHimOutside above names <W's first member> and <W's
// second member>, which the script fills from the first two faction entries just before.
inline constexpr std::array<std::string_view, 4> kManagerHandsTheWeapon = {
    "<W's manager> hands <W> <W's weapon>!",
    "<W's manager> distracts the referee!",
    "While the referee's back is turned, <W> hits <L> with <W's weapon>!",
    "The referee turns round just in time to make the count!",
};
inline constexpr std::array<std::string_view, 4> kWinnerFetchesTheWeapon = {
    "<W's manager> distacts the referee while <W> goes outside to get <W's weapon>!",
    "<W> gets back in the ring and cracks <L> over the head with <W's weapon>!",
    "The referee turns around and <W> has a cover on <L>!",
    kRefereeCountsTheThree,
};
// <member> is filled by randommember just before this is said, so the first listed faction member
// never appears here.
inline constexpr std::array<std::string_view, 3> kMemberStealsIt = {
    "And while the referee's back is turned, in comes <member> and hits <L> with <W's weapon>!",
    "<member> rolls <W> over to cover <L>!",
    "The referee turns around and makes the three count!",
};
// Said after kThrownToTheOutside and before kHitsWithFinish.
inline constexpr std::array<std::string_view, 3> kFactionWaitsOutside = {
    "Look at <W's faction>! They're waiting for their moment...",
    "<W's manager> distracts the referee while <W's faction> attack <L>!",
    "They roll him back in the ring, but he has been beaten to a pulp!",
};
// Chosen when the loser has no faction name, so its last line brings in only the winner's faction.
inline constexpr std::array<std::string_view, 7> kCatfightOverTheWeapon = {
    kPassesTheWeapon,
    "But here comes <L's manager>! She grabs the illegal object!",
    "There's an argument breaking out between these two now!",
    "<W's manager> gives <L's manager> a push!",
    "<L's manager> pulls <W's manager> to the floor by her hair!",
    "We've got a catfight!!!!!!!!",
    "Here come <W's faction>! They pull <L's manager> kicking and screaming off of <W's manager>!",
};
// Chosen when both men have factions, so the loser's faction can join in. Its last line hands back
// to the ring for kRopesFinish.
inline constexpr std::array<std::string_view, 9> kCatfightBecomesABrawl = {
    kPassesTheWeapon,
    "But <L's manager> stops her, and takes it away!",
    "The two women are starting to argue! <W's manager> grabs a handful of <L's manager>'s hair!",
    "<L's manager> pulls <W's manager> down, and they roll around on the floor!",
    "Catfiiiight!!!",
    "<W's faction> come over to save <W's manager> from a beating!",
    "But <L's faction> make sure they can't get to her!",
    "A fight breaks out on the outside between <W's faction> and <L's faction>!",
    "Back in the ring, the match continues!",
};

// The heel and the rivals.
inline constexpr std::array<std::string_view, 3> kLoserRivalRunsIn = {
    "<L's rival> has hit the ring!",
    kLoserRivalAttacksWithWeapon,
    "<L's rival> makes a quick exit, and the referee hasn't noticed a thing!",
};
// Begins with kThrownToTheOutside itself, so the script does not say that line separately in this
// branch.
inline constexpr std::array<std::string_view, 5> kLoserRivalWaitsOutside = {
    kThrownToTheOutside,
    "And <L's rival> is right there waiting!",
    kLoserRivalAttacksWithWeapon,
    "In the ring, <W> distracts the referee so he can't see what's going on outside!",
    "<L's rival> rolls a beaten <L> back in the ring!",
};
// One post-win variant for a heel whose faction backs him, said after kJoinedHitFinish and the
// win; kFactionOverpowersTheLoser is the other.
inline constexpr std::array<std::string_view, 5> kWinnerRivalClearsTheFaction = {
    "But <W> isn't finished yet!",
    "He calls in the rest of <W's faction> into the ring! They all deliver a beating to <L>!",
    "Wait a minute! That's <W's rival>'s music!",
    "<W's rival> comes running to the ring! He takes out every member of <W's faction>!",
    "<W> and <W's rival> have a stare down!",
};
inline constexpr std::array<std::string_view, 4> kFactionOverpowersTheLoser = {
    kHereComesWinnerRival,
    "<W's rival> unloading on <W>!",
    "But here comes the rest of <W's faction>!",
    "<W's faction> overpowers <L> and leaves him lying in the ring!",
};
// Said before kCountsTheThreeFinish; kBothPoundOnTheLoser then follows the win.
inline constexpr std::array<std::string_view, 4> kLoserRivalBeatsHimOutside = {
    "<W> throws <L> to the outside!",
    kHereComesLoserRival,
    "<L's rival> gives a beating to <L> while <W> holds the referee back!",
    "<L's rival> rolls <L> back in the ring!",
};
inline constexpr std::array<std::string_view, 3> kBothPoundOnTheLoser = {
    "But now <W> and <L's rival> are both pounding on <L>!",
    kWinnerRivalComesRunning,
    "<W> and <L's rival> make a quick exit!",
};
// The other post-win variant when both men feud with different rivals.
inline constexpr std::array<std::string_view, 8> kBothRivalsBrawl = {
    kHereComesWinnerRival,
    "<W's rival> and <W> have a wild brawl!",
    "But <W> gains the advantage after a cheap shot!",
    "<W> gets <W's weapon> and attacks <W's rival>!",
    "<L> attempts to help <W's rival>!",
    "But now <L's rival> has come to the ring!",
    "<L's rival> takes <L> down and pounds away at his head!",
    "The ring finally fills with officials, and <L's rival> and <W> leave with sick smiles on their faces!",
};
// Follows kTapsOutFinish and the win when only the winner feuds outside.
inline constexpr std::array<std::string_view, 4> kBrawlInTheAisle = {
    "But look who's coming to the ring!",
    "It's <W's rival>!",
    "<W> and <W's rival> start brawling in the aisle!",
    "Security has come out to pull these two apart!",
};
// Opens the disqualification. kWinsByDisqualificationLine follows, then r.result with kDefeatsByDq
// instead of a win.
inline constexpr std::array<std::string_view, 3> kWinnerRivalCausesTheDq = {
    kWinnerRivalComesRunning,
    "He goes straight for <W>!",
    kRefereeCallsBell,
};
// Worded differently from kWinsByDisqualification below, which the face script uses.
inline constexpr std::string_view kWinsByDisqualificationLine = "<W> wins the match by disqualification!";
// Said after the slot-specific line about the thrown knuckles; kRefereeCountsTheThree is then said
// on its own.
inline constexpr std::array<std::string_view, 2> kBrassKnucklesFinish = {
    "<W> hits <L> hard in the head with the brass knuckles!",
    "<L> is out cold! <W> makes the arrogant cover!",
};
// Opens the knuckles variant when only the loser feuds outside.
inline constexpr std::array<std::string_view, 2> kLoserRivalComesOut = {
    "<L's rival> has come out to the ring!",
    "<L> sees him and shouts at the referee to send him back to the locker room!",
};
// Ends with kRefereeMakes3Count and so stands in for a finish table before the win.
inline constexpr std::array<std::string_view, 5> kRefereeSendsTheRivalBack = {
    "<L's rival> has come to the ring!",
    "The referee goes to the outside and orders <L's rival> back to the locker room!",
    "Back in the ring, <W> hits <L> with <W's weapon>!",
    "The referee gets back in the ring, and <W> covers <L>!",
    kRefereeMakes3Count,
};

// The face and the factions and managers.
inline constexpr std::array<std::string_view, 3> kFactionsBrawlInTheAisle = {
    "<L's faction> are coming to the ring!",
    "But they are soon followed by <W's faction>!",
    "A fight breaks out in the aisle between <W's faction> and <L's faction>!",
};
// Said after the win when both managers are female; kFactionCleansTheRing is the other outcome.
// kFactionsBrawlInTheAisle above comes before kBackInTheRingFinish.
inline constexpr std::array<std::string_view, 7> kGangWar = {
    "But as <W> celebrates his win, out come <L's faction>!",
    "<L> and the rest of <L's faction> are delivering a beating to <W>!",
    "Here come <W's faction>!",
    "<W's faction> starting a huge brawl with <L's faction>!",
    "<L's manager> has got <L's weapon> and is creeping up behind the beaten <W>!",
    "But <W's manager> takes her out! We've got a cat fight here as well as this gang war!",
    "Security has flooded the ring!",
};
inline constexpr std::array<std::string_view, 4> kFactionCleansTheRing = {
    "But here come the rest of <L's faction>!",
    "They get in the ring and attack <W> as he celebrates!",
    "And now here come <W's faction>!",
    "<W's faction> clean the ring of <L's faction>!",
};
// Both lines name <member>, so ctx.member must be set before this is said.
inline constexpr std::array<std::string_view, 2> kMemberInterrupts = {
    "But in comes <member> with <L's weapon>!",
    "<W> sees it, and sends <member> to the outside with a clothesline over the top rope!",
};
// Followed by kAndTapsOutFinish.
inline constexpr std::array<std::string_view, 6> kManagersCatfight = {
    "<L's manager> is trying to help her man here!",
    "<W's manager> has had enough! She gets in the ring and calls in <L's manager>!",
    "<L's manager> accepts the challenge! The crowd erupt!",
    "<W's manager> and <L's manager> take each other down to the mat and have a wild catfight!",
    "<L> pulls <W's manager> off of <L's manager>!",
    "<W's manager> gives <L> a slap across the face!",
};
// Its last line has the referee disqualify the loser. kWinsByDisqualification and r.result follow,
// with no r.win.
inline constexpr std::array<std::string_view, 3> kLoserUsesHisWeapon = {
    "<L> has got <L's weapon>!",
    "He hits <W> with <L's weapon>!",
    "The referee calls for the bell! He's disqualified <L>!",
};
inline constexpr std::string_view kWinsByDisqualification = "<W> wins by disqualification!";

// The face and the rivals.
inline constexpr std::array<std::string_view, 5> kPartnerSavesHim = {
    kWinnerRivalComesRunning,
    "<W's rival> attacks <W> from behind!",
    "<W> is being beaten to a pulp here!",
    "Here comes <W's partner>!",
    "<W's rival> quickly gets out of the ring!",
};
// This and kPartnerSavesHim are the two afterTheWin variants for a feuding winner whose partner is
// neither his rival nor the loser.
inline constexpr std::array<std::string_view, 6> kPartnerEndsTheDoubleTeam = {
    "While <W> celebrates, <L> is getting to his feet!",
    "<L> hits <W> from behind with <L's weapon>!",
    "Look who's coming to the ring now! It's <W's rival>!",
    "<L> and <W's rival> double teaming <W>!",
    "But here comes <W's partner>!",
    "<W's partner> takes out <L> and <W's rival>!",
};
// Said after the win; kFactionKeepsTheRivalAway is the other variant and comes before kHitFinish
// instead.
inline constexpr std::array<std::string_view, 4> kFactionDrivesTheRivalOff = {
    kButHereComesWinnerRival,
    "<W's rival> destroys <W> while he celebrates!",
    "And now the rest of <W's faction> come running to the ring!",
    "<W's rival> quickly leaves the ring!",
};
inline constexpr std::array<std::string_view, 2> kFactionKeepsTheRivalAway = {
    "<W's rival> is on his way to the ring!",
    "But he's followed by <W's faction>! They keep him away from the ring!",
};
// This and kWinnerBrawlsWithHisRival are the afterTheWin variants when only the winner feuds
// outside.
inline constexpr std::array<std::string_view, 3> kRivalBeatsTheWinnerDown = {
    "As <W> celebrates in the ring, <W's rival> comes out of nowhere and attacks him!",
    "<W> is being brutally beaten by <W's rival>!",
    "<W's rival> eventually walks away, leaving <W> lying in the ring!",
};
inline constexpr std::array<std::string_view, 3> kWinnerBrawlsWithHisRival = {
    "But here comes <W's rival>! He attacks <W> from behind!",
    "And <W> fights back! We've got a brawl going on here!",
    "Security fills the ring!",
};
// This and kFactionOverpowersTheRival are the afterTheWin variants for a loser with a faction name
// who feuds outside.
inline constexpr std::array<std::string_view, 6> kLoserRivalClearsTheFaction = {
    "But out come <L's faction>!",
    "<L's faction> attack <W>!",
    "<W> is outnumbered here!",
    "Wait a minute! Here's <L's rival>!",
    "<L's rival> clears the whole ring of <L's faction>!",
    "<L's rival> and <L> have a stare down!",
};
inline constexpr std::array<std::string_view, 8> kFactionOverpowersTheRival = {
    "But as <W> celebrates, <L> attacks him from behind with <L's weapon>!",
    "<L> continues to attack the fallen <W>!",
    kHereComesLoserRival,
    "<L's rival> dishing out some punishment on <L>!",
    "And now <L's faction> are coming down to the ring!",
    "<L's rival> tries to fight them off as they enter the ring, but he is soon overpowered!",
    "Members of <L's faction> hold <L's rival> back while <L> brutalises him with <L's weapon>!",
    "Finally the brutal attack ends, and <L> walks off with the rest of <L's faction>, leaving <L's rival> and <W> lying in the ring!",
};
// Ends with kHeGets3Count, so it serves as the finish; kPartnerHoldsTheWinner follows the win.
inline constexpr std::array<std::string_view, 5> kPartnerRollUp = {
    "<L's partner> is coming to the ring!",
    "<L's partner> stands on the apron, and <L> irish whips <W> towards him!",
    "But <W> reverses, and sends <L> colliding into <L's partner>!",
    "<W> rolls <L> up!",
    kHeGets3Count,
};
inline constexpr std::array<std::string_view, 6> kPartnerHoldsTheWinner = {
    "But <L> is furious! He attacks <W>!",
    "<L's partner> comes into the ring!",
    "<L's partner> holds back <W> while <L> delivers some vicious right hands!",
    "But out of nowhere, someone takes out <L> from behind!",
    "It's <L's rival>!",
    "<L's partner> and <L> get out of the ring!",
};
// The other variant for a loser's partner, said after kGetFinish and the win.
inline constexpr std::array<std::string_view, 5> kTagTeamOverpowersTheRival = {
    "But <L> attacks <W> while he celebrates!",
    "And now here comes <L's rival>!",
    "<L's rival> is brawling with <L>!",
    "But now <L's partner> has come to the aid of <L>!",
    "<L's tag team> overpower <L's rival> and leave him lying in the ring!",
};
// Knocks the referee out, which is why kRefereeDownFinish follows it.
inline constexpr std::array<std::string_view, 3> kRivalHitsTheLoser = {
    "<L> knocks out the referee!",
    "<L> gets <L's weapon>!",
    "But out of nowhere, <L's rival> arrives and hits <L> with <W's weapon>!",
};
// Said after kGetFinish and the win when only the loser feuds outside.
inline constexpr std::array<std::string_view, 5> kSoreLoser = {
    "<W> celebrates his win, but <L> gets back to his feet and nails him from behind!",
    "<L> showing what a sore loser he is, kicking <W> as he lies on the floor!",
    "<L's rival> has come running to the ring!",
    "<L> and <L's rival> have a wild brawl!",
    "They are finally separated by officials!",
};
// Said after the win when both men feud with different rivals; the other variant is the chair
// disqualification below.
inline constexpr std::array<std::string_view, 6> kLoserRivalWithAChair = {
    kButHereComesWinnerRival,
    "<W's rival> wipes out <W> and attacks him while he's down!",
    "And <L> joins in the attack!",
    "Wait a minute! It's <L's rival>!",
    "<L's rival> runs into the ring with a chair and takes out <L> and <W's rival>!",
    "<L's rival> looks down at <L> on the outside with hatred in his eyes!",
};
inline constexpr std::array<std::string_view, 2> kChairInFrontOfTheReferee = {
    "<W's rival> has come to the ring with a chair!",
    "<W's rival> cracks the chair over the skull of <W>, right in front of the referee!",
};
// A single line said between kChairInFrontOfTheReferee and the disqualification result.
inline constexpr std::string_view kRefereeHasToDisqualify = "The referee has to disqualify <L>!";
// Said after r.result has recorded the disqualification, so the chair attack comes after the match
// is decided.
inline constexpr std::array<std::string_view, 6> kLoserTakesTheChair = {
    "<L> asks <W's rival> for the chair!",
    "<W's rival> gives <L> the chair, and he hits the referee with it!",
    "And now he attacks <W> with the chair! Nobody can stop him!",
    kHereComesLoserRival,
    "<L's rival> knocks <L> out of the ring!",
    "<L> is furious!",
};

}  // namespace matches::singles
