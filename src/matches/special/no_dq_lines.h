/*
 * Holds every line the no-disqualification script tells, grouped in the order it tells them. The
 * tables are written with <first> as the man on offence and <second> as his opponent. Each
 * reversal is said before the advantage passes, so in a reversal <second> is the man who reverses.
 * The endings switch to <W> and <L>, which follow the winner code rather than the advantage. A
 * group the script passes as a span is an array even when it holds a single line.
 */
#pragma once
// The no-disqualification match: a fight at ringside, into the crowd and
// back, a chair, and an ending through the announce table or in the ring.
#include <array>
#include <string_view>

#include "matches/special/special_lines.h"

namespace matches::special {

// Outside the ring: one of three attacks, each landing or reversed.
inline constexpr std::string_view kFightToTheOutside = "<first> takes the fight to the outside!";
// Rows line up across this table and the next two: row k here lands through row k of
// kRingsideAttacksLand and is reversed by row k of kRingsideAttacksReversed. The script draws k
// from 3, so a new row must go into all three tables and into that draw.
inline constexpr std::array<std::string_view, 3> kRingsideAttacks = {
    "<first> irish whips <second> towards the ring steps!",
    "<first> irish whips <second> towards the ring post!",
    "<first> chokes <second> with the cable!",
};
inline constexpr std::array<std::string_view, 3> kRingsideAttacksLand = {
    "And <second> goes crashing into the steel steps!",
    "And <second> hits the ring post hard!",
    "<second> is nearly out!",
};
inline constexpr std::array<std::string_view, 3> kRingsideAttacksReversed = {
    "But <second> reverses it and sends <first> colliding into the steel steps!",
    "But <second> reverses and sends <first> colliding into the ring post!",
    "<second> manages to break free and unload with right hands on <first>!",
};

// A second attack outside: the barrier, the announce table or the steps.
inline constexpr std::string_view kWhipTowardsTheBarrier = "<first> irish whips <second> towards the safety barrier!";
inline constexpr std::string_view kBackIntoTheBarrier = "<second>'s back hits hard against the barrier!";
inline constexpr std::array<std::string_view, 1> kSafetyBarrierReversed = {
    "But <second> reverses and sends <first> crashing into the barrier!",
};
inline constexpr std::string_view kOverToTheAnnounceTable = "<first> takes <second> over to the announce table!";
inline constexpr std::string_view kHeadIntoTheTable = "And he slams <second>'s head into the table!";
// Both lines are told in turn when the slam fails, and the advantage then passes to <second>.
inline constexpr std::array<std::string_view, 2> kHeadIntoTheTableBlocked = {
    "He tries to slam <second>'s head into the table, but he blocks it!",
    "<second> slams <first>'s head into the table instead!",
};
inline constexpr std::string_view kHeadIntoTheSteps = "<first> slams <second>'s head into the steel steps!";
// The steps spot has no lead line, so this first line describes the failed attempt itself before
// the reversal.
inline constexpr std::array<std::string_view, 3> kHeadIntoTheStepsBlocked = {
    "<first> tries to slam <second>'s head into the steps, but he blocks it!",
    "<second> with some elbows to the gut of <first>!",
    "And <second> slams <first>'s head into the steps!",
};

// Into the crowd and back.
inline constexpr std::array<std::string_view, 2> kOverTheBarrier = {
    "<first> sends <second> over the barrier, into the crowd!",
    "<first> follows him over!",
};
// Told only on a coin of 1 after kOverTheBarrier, and then the advantage passes; "him" is the man
// following over the barrier.
inline constexpr std::string_view kAttackedClimbingOver = "But while he climbs over the barrier, <second> attacks him!";
inline constexpr std::array<std::string_view, 2> kIntoTheCrowd = {
    "They're fighting into the crowd now!",
    "It's a Pier 6 Brawl!",
};
inline constexpr std::string_view kBackTowardsTheBarrier = "<first> is bringing <second> back towards the barrier now!";
inline constexpr std::array<std::string_view, 1> kBackToTheBarrierReversed = {
    "<second> fights back, and takes it back to the barrier!",
};
inline constexpr std::string_view kBackToRingside = "<first> sends <second> over the barrier to ringside once again!";
inline constexpr std::string_view kForearmsClimbingBack =
    "While <first> is climbing back over, <second> catches him with some forearm blows to the back!";

// The chair.
inline constexpr std::string_view kChairFolded = "<first> goes and folds up a chair from at ringside!";
// Told on a coin of 1 before the advantage passes, so kDestroyedWithTheChair, which is said either
// way, then credits the man who took the chair away.
inline constexpr std::array<std::string_view, 2> kChairTakenAway = {
    "<second> has time to recover, and kicks <first> in the mid-section!",
    "<second> takes the chair away, and cracks <first> over the head with it!",
};
inline constexpr std::string_view kDestroyedWithTheChair = "<first> destroys <second> with the chair!";

// The endings, by whether the winner holds the advantage.
inline constexpr std::array<std::string_view, 2> kNoDqPin = {kFinisherHit, kRefereeMakes3Count};
// Holds the pin and submission endings for the winner. The script picks one by the winner's
// finisher type and tells it after kBackInTheRingNow or kChairTurnedOnTheLoser.
inline constexpr std::array<std::string_view, 2> kNoDqSubmission = {kFinisherHold, kLoserTapsOut};
inline constexpr std::string_view kBackInTheRingNow = "<W> puts <L> back in the ring now!";
inline constexpr std::string_view kAfterAFewMoments =
    "After a few moments without movement, <W> puts <L> back in the ring!";
inline constexpr std::string_view kCoverAndThree = "He makes the cover, and the referee counts the 3!";
// Told when the winner holds the advantage but the coin comes up 2. It carries its own cover and
// count, so no finisher table follows.
inline constexpr std::array<std::string_view, 4> kAnnounceTablePiledriver = {
    "<W> brings <L> on top of the announce table now!",
    "<W> with a piledriver through the announce table!",
    kAfterAFewMoments,
    kCoverAndThree,
};
// Told when the loser holds the advantage and the coin comes up 1: the loser starts the move and
// the winner turns it into the drop.
inline constexpr std::array<std::string_view, 4> kAnnounceTableBackBodyDrop = {
    "<L> brings <W> on top of the announce table now!",
    "<W> back body drops <L> through the announce table!",
    kAfterAFewMoments,
    kCoverAndThree,
};
inline constexpr std::array<std::string_view, 2> kChairTurnedOnTheLoser = {
    "<L> puts the chair in the ring, then sends <W> into the ring!",
    "As <L> gets in the ring, <W> hits him hard with the chair!",
};

}  // namespace matches::special
