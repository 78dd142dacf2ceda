/*
 * Holds the text of the heel-winner tag stories by feud situation, plus the lines for what happens
 * after the finish. Most bodies have a pin ending and a submission ending, chosen by finish(). The
 * heels win through a weapon, a chair, outside help or a distraction behind the referee's back.
 * Role tags name winners and losers, not alignments, and the endings lean on shared lines from
 * tag_lines.h.
 */
#pragma once
// The stories of a heel side beating a side of one alignment, by the feud
// situation of the two sides; named by role, so they serve either side.
#include <array>
#include <string_view>

#include "matches/tag/tag_lines.h"

namespace matches::tag {

// The winners feud: a weapon behind the referee's back, then their rivals.
inline constexpr std::array<std::string_view, 4> kWeaponBehindTheBack = {
    "<losers> take control early on!",
    "But <winners> manage to turn things around!",
    "<losers> are fighting their way back into this match!",
    "And <winner A> manages to hit <loser B> with <winner A's weapon> behind the referee's back!",
};
// The pin ending is two shared lines; the submission ending below ends on the shared bell line.
inline constexpr std::array<std::string_view, 2> kWeaponBehindTheBackPin = {
    kWinnerAGetsOnLoserB,
    kHeGets3Count,
};
inline constexpr std::array<std::string_view, 2> kWeaponBehindTheBackSubmission = {
    kWinnerAGetsLoserBIn,
    kRefereeCallsBell,
};
// Two aftermaths for the winners' rivals: a brawl that security breaks up, or a short arrival that
// the winners leave.
inline constexpr std::array<std::string_view, 4> kMetHalfWay = {
    "<winners> make their way back to the locker room with smiles on their faces!",
    "But they are met half way by <winners' rivals>!",
    "There's a brawl going on between <winners> and <winners' rivals>!",
    "Security have come out to separate the 2 teams!",
};
inline constexpr std::array<std::string_view, 2> kQuickExit = {
    "Wait a minute! <winners' rivals>have come into the ring!",
    "<winners> make a quick exit!",
};

// The losers feud: their rivals cost them the match.
inline constexpr std::array<std::string_view, 9> kNobodyThere = {
    "The match starts with both teams fairly even!",
    "<losers> eventually gain control of the match!",
    "But <winners> come back into it!",
    "Both men in the ring go down, and they're looking to tag in their partners!",
    "Here come <losers' rivals>!",
    "<loser A> trying to get to his corner to tag!",
    "<losers' rivals> pull <loser B> off the apron and beat him up on the outside!",
    "<loser A> gets to his corner for the tag, but there's nobody there!",
    "<winner B> is tagged in fresh and attacks <loser A>!",
};
// Winner B, tagged in fresh at the end of the body, finishes loser A, who found nobody in his
// corner.
inline constexpr std::array<std::string_view, 2> kNobodyTherePin = {
    "<winner B> gets the <winner B's finisher> on <loser A>!",
    kRefereeMakes3Count,
};
inline constexpr std::array<std::string_view, 2> kNobodyThereSubmission = {
    "<winner B> gets <loser A> in the <winner B's finisher>!",
    kLoserATapsOut,
};
// It names <losers' rivals>, so it fits only the stories where the losers feud.
inline constexpr std::string_view kWalkAwayLaughing = "<losers' rivals> walk away laughing!";

// Eight lines that end with loser A rolled back in after the rivals' beating. Both endings below
// refer to him as "him" rather than by name, relying on this body.
inline constexpr std::array<std::string_view, 8> kDestroyedOutside = {
    "<losers> start off in control of this one!",
    "<losers> showing good team work as they hold the advantage!",
    "But there's a cheap shot by <winner A>!",
    "<winner A> takes it to the outside and uses a chair behind the referee's back!",
    "<winner B> takes care of <loser B> on the apron!",
    "And now <losers' rivals> are coming to the ring!",
    "<winners> keep the referee busy while <losers' rivals> destroy <loser A> on the outside!",
    "They finally roll him back in the ring!",
};
inline constexpr std::array<std::string_view, 2> kDestroyedOutsidePin = {
    "<winner A> finishes him off with the <winner A's finisher>!",
    kHeGets3Count,
};
inline constexpr std::array<std::string_view, 2> kDestroyedOutsideSubmission = {
    "<winner A> gets him in the <winner A's finisher>!",
    kLoserATapsOut,
};

// Both feud.
inline constexpr std::string_view kHeelCoverAfterTheBrawl =
    "The two teams in the ring are all left lying on the mat! But <winner A> manages to cover <loser A>!";
inline constexpr std::array<std::string_view, 5> kDistraction = {
    "<winners> take the early advantage!",
    "<losers> turn the match around and take control!",
    "<losers' rivals> are on their way to the ring!",
    "With some distraction from <winners>, <losers' rivals> attack <losers>!",
    "<losers' rivals> leave the ring now and the referee is none the wiser!",
};
// The rivals attack the losers and leave before the finish. Winner A then takes loser B, by name
// in the pin and through a shared line in the submission.
inline constexpr std::array<std::string_view, 2> kDistractionPin = {
    "<winner A> hits <loser B> with the <winner A's finisher>!",
    kHeGets3Count,
};
inline constexpr std::array<std::string_view, 2> kDistractionSubmission = {
    kWinnerAGetsLoserBIn,
    "This match is over!",
};
// The winners' rivals arrive after the win, and the winners get away.
inline constexpr std::array<std::string_view, 2> kEscapeThisTime = {
    "But as they celebrate, here come <winners' rivals>!",
    "<winners> manage to escape this time, but sooner or later <winners' rivals> will catch up with them!",
};

// Neither feuds.
inline constexpr std::array<std::string_view, 8> kDoubleTeaming = {
    "<losers> start off well, cleaning house!",
    "But <winners> get back in it and isolate <loser A>!",
    "<winners> double teaming <loser A>!",
    "<winners> are using illegal tactics every time the referee turns his back!",
    "<loser B> has had enough! He gets in the ring but the referee is trying to keep him back!",
    "With the referee's back turned, <winner B> hits <loser A> with <winner B's weapon>!",
    "The referee turns round and sees the cover being made!",
    "He counts the 3!",
};
// Unlike kDoubleTeaming above, whose last lines already give the cover and the count, this body
// needs one of the two endings below.
inline constexpr std::array<std::string_view, 6> kNoTagMade = {
    "<losers> get the match off to a quick start here!",
    "<losers> keeping control of the match!",
    "But a cheap shot from <winner A> turns things around!",
    "<winners> are cutting the ring in half!",
    "<loser B> sneaks a move in and pulls himself towards his corner for the hot tag!",
    "<winner B> comes in, but no tag was made!",
};
// Winner B pins loser B while his partner keeps loser A away.
inline constexpr std::array<std::string_view, 3> kNoTagMadePin = {
    "<winner B> gets the <winner B's finisher> on <loser B>!",
    "He makes the cover while his partner takes out <loser A>!",
    kRefereeMakes3Count,
};
inline constexpr std::array<std::string_view, 2> kNoTagMadeSubmission = {
    kWinnerBGetsLoserBIn,
    kLoserBTapsOut,
};

}  // namespace matches::tag
