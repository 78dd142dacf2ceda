/*
 * Holds the text of the face-winner tag stories, one body per feud situation, each with a pin
 * ending and a submission ending, plus lines for what happens after the finish. finish() takes the
 * pin table only for a finisher type of exactly "p". Tags such as <winner A> and <loser B> name
 * roles, not alignments. Several endings reuse shared lines from tag_lines.h, so a change there
 * reaches these stories too.
 */
#pragma once
// The stories of a face side beating a side of one alignment, by the feud
// situation of the two sides; named by role, so they serve either side.
#include <array>
#include <string_view>

#include "matches/tag/tag_lines.h"

namespace matches::tag {

// The winners' first man is isolated until the hot tag; also the whole match
// when neither side feuds.
inline constexpr std::array<std::string_view, 8> kHotTag = {
    "<winners> take control in the opening moments of this match!",
    "But <losers> manage to isolate <winner A>!",
    "<losers> make frequent tags, wearing down <winner A>!",
    "<winner A> hits a desperation move!",
    "Can <winner A> make the hot tag?",
    "<loser A> is tagged in by <loser B>!",
    "And in comes <winner B>!",
    "<winner B> is on fire! He knocks <loser B> off the apron!",
};
// In the hot-tag pin ending, the fresh man just tagged in finishes the man who was tagged in
// against him.
inline constexpr std::array<std::string_view, 2> kHotTagPin = {
    "<winner B> hits <loser A> with the <winner B's finisher>!",
    "He makes the cover! One, Two, Three!",
};
inline constexpr std::array<std::string_view, 2> kHotTagSubmission = {
    kWinnerBGetsLoserBIn,
    kLoserBTapsOut,
};
// It names <winners' rivals>, so it only reads right when the winners have rivals.
inline constexpr std::array<std::string_view, 2> kBlindsidedAfterTheWin = {
    "<winners' rivals> hit the ring and blindside <winners>!",
    "The brutal attack has left <winners> lying in the ring!",
};

// The winners feud: their rivals meet them after the win.
inline constexpr std::array<std::string_view, 3> kGoodTeamWork = {
    "<winners> start off with some good team work!",
    "<losers> take control of the match!",
    "<winners> fight their way back into the match!",
};
// The pin ending reuses two shared lines; the submission ending beside it spells out the hold here
// and ends with a shared tap-out line.
inline constexpr std::array<std::string_view, 2> kGoodTeamWorkPin = {
    kWinnerAHitsOnLoserB,
    kHeGets3Count,
};
inline constexpr std::array<std::string_view, 2> kGoodTeamWorkSubmission = {
    "<winner A> gets <loser A> in the <winner A's finisher>!",
    kLoserATapsOut,
};
// This aftermath opens with the winners leaving the ring victorious, so it reads right only after
// one of the endings.
inline constexpr std::array<std::string_view, 4> kRivalsOutOfNowhere = {
    "<winners> leave the ring victorious!",
    "But out of nowhere come <winners' rivals>!",
    "We have a brawl going on here between <winners> and <winners' rivals>!",
    "Officials come out to pull them apart!",
};

// The losers feud: their rivals come for them after the match.
inline constexpr std::array<std::string_view, 5> kBackAndForth = {
    "The match begins with some back and forth action between the two teams!",
    "<winners> slow down the pace and show good team work as they keep control!",
    "<losers> get themselves back in the match and isolate <winner B>!",
    "<winner B> fights back and makes the tag to <winner A>!",
    "<winner A> comes in and wears down <loser B>!",
};
// Both endings of the back-and-forth story are built only from shared lines, so their wording
// lives in tag_lines.h.
inline constexpr std::array<std::string_view, 2> kBackAndForthPin = {
    kWinnerAGetsOnLoserB,
    kRefereeMakes3Count,
};
inline constexpr std::array<std::string_view, 2> kBackAndForthSubmission = {
    kWinnerAGetsLoserBIn,
    kRefereeCallsBell,
};
// The losers' aftermath comes in three pieces: loser A's attack and the rivals' arrival, a single
// exit line, and the brawl that security breaks up.
inline constexpr std::array<std::string_view, 2> kLosersRivalsArrive = {
    "But <loser A> comes in and attacks <winners> from behind!",
    "And now here come <losers' rivals>!",
};
inline constexpr std::string_view kLosersLeave = "<losers> leave the ring!";
inline constexpr std::array<std::string_view, 4> kLosersBrawlTheirRivals = {
    "<losers' rivals> attack <losers>!",
    "But <losers> are fighting back!",
    "There's a brawl going on between these two teams now!",
    "They are pulled apart by security!",
};

// Both feud.
inline constexpr std::string_view kFaceCoverAfterTheBrawl =
    "The two teams in the ring are all lying on the mat! But <winner A> manages to cover <loser A>!";
// Seven lines that end with the losers' rivals breaking up loser A's cover. Both endings below
// open with the referee sending them out, so they must follow this body.
inline constexpr std::array<std::string_view, 7> kCoverBrokenUp = {
    "<losers> are in control in the early stages of the match!",
    "But <winners> are making a comeback!",
    "Wait a minute! Here come <winners' rivals>!",
    "<losers> distract the referee while <winners' rivals> attack <winners>!",
    "<loser A> makes the cover!",
    "<losers' rivals> are coming to the ring!",
    "They break up the cover by <loser A>!",
};
inline constexpr std::array<std::string_view, 2> kCoverBrokenUpPin = {
    "While the referee sends them out of the ring, <winner B> gets the <winner B's finisher> on <loser A>!",
    "The referee turns around and makes the 3 count!",
};
inline constexpr std::array<std::string_view, 2> kCoverBrokenUpSubmission = {
    "While the referee sends them out of the ring, <winner B> gets <loser A> in the <winner B's finisher>!",
    "The referee turns around and sees <loser A> tapping out!",
};

// Neither feuds: the race for the tag.
inline constexpr std::array<std::string_view, 12> kRaceForTheTag = {
    "Both teams exchanging the advantage early on in this match!",
    "And now <winners> take control! They are keeping a fresh man in all the time!",
    "But <loser B> manages to turn things around now!",
    "<losers> are working on <winner B>!",
    "<winner B> needs to make the tag to <winner A>!",
    "<winner B> comes close to making the tag several times, but <losers> manage to hold him back!",
    "<winner B> manages to avoid an attack from <loser A>!",
    "That has slowed <loser A> right down!",
    "The race is on now! <winner B> makes his way over to his partner for the tag!",
    "<loser A> makes the tag to <loser B>!",
    "And <winner B> tags in <winner A>!",
    "<winner A> is on fire!",
};
// Shared by both race-for-the-tag endings, where "him" is loser A coming in to break the cover or
// the hold.
inline constexpr std::string_view kPartnerKnocksHimDown = "But <winner B> comes in and knocks him down!";
// The break-up attempt and kPartnerKnocksHimDown sit between the finisher and the result, both
// here and in the submission ending below.
inline constexpr std::array<std::string_view, 5> kRaceForTheTagPin = {
    kWinnerAHitsOnLoserB,
    "<winner A> makes the cover!",
    "<loser A> comes in to break the cover!",
    kPartnerKnocksHimDown,
    "<winner A> gets the 3 count!",
};
inline constexpr std::array<std::string_view, 4> kRaceForTheTagSubmission = {
    kWinnerAGetsLoserBIn,
    "<loser A> comes in to break it!",
    kPartnerKnocksHimDown,
    kLoserBTapsOut,
};

}  // namespace matches::tag
