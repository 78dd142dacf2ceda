/*
 * Holds the hardcore match's lines in the order its script says them. Single beats are string
 * views and multi-line beats are arrays said in full. The lines carry placeholders such as <first>
 * and <second> rather than names. Several finishes end with shared cover and count lines from
 * special_lines.h.
 */
#pragma once
// The hardcore match: a brawl through the crowd with whatever comes to hand,
// ended through a table or by the winner's finisher.
#include <array>
#include <string_view>

#include "matches/special/special_lines.h"

namespace matches::special {

// The start, by a coin.
inline constexpr std::array<std::string_view, 2> kBrawlInTheAisle = {
    "The fight starts before <second> gets to the ring!",
    "They're fighting in the aisle!",
};
// The other side of the opening coin; brawl says exactly one of the two opening arrays.
inline constexpr std::array<std::string_view, 2> kBrawlAroundTheRing = {
    "The bell rings and the two start brawling around the ring!",
    "And now they take the fight to the outside!",
};

// Barrier or steps, each with its reversal.
inline constexpr std::string_view kWhipIntoTheBarrier = "<first> irish whips <second> into the barrier!";
// Given to turnaround right after kWhipIntoTheBarrier, so the whip is always told before its
// reversal.
inline constexpr std::string_view kBarrierReversed =
    "<second> reverses it and sends <first> back first into the barrier!";
inline constexpr std::string_view kWhipIntoTheSteps = "<first> irish whips <second> into the steel steps!";
// The steps pair is the other side of the same coin as the barrier pair.
inline constexpr std::string_view kStepsReversed = "<second> reverses and <first> goes crashing into the steps!";

// Told after either whip, however the turnaround went; its second line has <second> fight back.
inline constexpr std::array<std::string_view, 2> kIntoTheCrowdAndBack = {
    "<first> throws <second> over the barrier, and the two brawl into the crowd!",
    "But <second> fights his way back and throws <first> over the barrier!",
};
// Told on a coin of 1; otherwise swapadvantage is called and nothing is told here.
inline constexpr std::string_view kFireExtinguisher =
    "<first> gets a fire extinguisher and uses it on <second> as he climbs over the barrier!";

inline constexpr std::string_view kSteelChairFetched = "<first> gets a steel chair from on the outside!";
// Given to turnaround after kSteelChairFetched, before the chair shot spot.
inline constexpr std::string_view kSteelChairTaken =
    "But <second> catches him with a boot to the mid-section and takes the chair for himself!";
inline constexpr std::string_view kChairShot = "<first> gets <second> with a big chair shot to the head!";
// The reversal for the chair spot, whose setup is empty and whose hit line is kChairShot.
inline constexpr std::array<std::string_view, 2> kChairShotMissed = {
    "<first> swings the chair at <second> but hits the ring post instead!",
    "<second> takes the chair and hits <first> across the head!",
};

// Told before the trash can spot; its second line brings in the can, lid and stick used next.
inline constexpr std::array<std::string_view, 2> kWeaponsIntoTheRing = {
    "<first> sends <second> into the ring!",
    "<first> fetches some weapons from under the ring and puts them into the ring!",
};
inline constexpr std::string_view kTrashCan = "<first> gets in the ring and hits <second> with a trash can!";
// Kept as a one-line array, like the other spot reversals here.
inline constexpr std::array<std::string_view, 1> kTrashCanReversed = {
    "While <first> gets in the ring, <second> hits him in the head with a trash can!",
};
// Passed to oneof, and told between the trash can spot and the table.
inline constexpr std::array<std::string_view, 2> kLidOrStick = {
    "<first> cracks <second> over the head with a trash can lid!",
    "<first> hits <second> with a kendo stick!",
};

// The first table, which the brawl ends on; both finishes then bring in a second one through
// kAnotherTable.
inline constexpr std::array<std::string_view, 3> kTableInTheCorner = {
    "<first> goes outside and pulls a table from under the ring!",
    "He slides it into the ring!",
    "<first> props the table up in the corner!",
};
// Setup for the last brawl spot, with kThroughTheTable as the hit and kThroughTheTableReversed as
// the reversal.
inline constexpr std::string_view kWhipTowardsTheTable = "<first> irish whips <second> towards the table!";
inline constexpr std::string_view kThroughTheTable = "And <second> goes smashing through the table!";
inline constexpr std::array<std::string_view, 1> kThroughTheTableReversed = {
    "But <second> reverses it and sends <first> crashing through the table!",
};

// The winner's finisher in the ring.
inline constexpr std::array<std::string_view, 2> kHardcoreFinisher = {kFinisherHit, kRefereeMakes3Count};

// The table finish: another table, then the man on offence goes through it
// with his opponent, or alone.
inline constexpr std::array<std::string_view, 2> kAnotherTable = {
    "<first> goes outside and gets another table!",
    "He sets it up in the ring!",
};
// Told on its own in the miss path, before the style's missed line; it is also the first line of
// kTableLegDrop.
inline constexpr std::string_view kOnTheTableToTheTopRope =
    "<first> lies <second> on the table, and goes to the top rope!";
// The cover in the leg drop and splash finishes; the superplex, piledriver, DDT and elbow drop use
// kHeCovers instead.
inline constexpr std::string_view kHolderCovers = "<first> makes the cover!";
// The shared opening of the piledriver and DDT finishes.
inline constexpr std::string_view kOntoTheTable = "<first> puts <second> onto the table!";
// Each table finish runs setup, the move through the table, a cover and a count. tablefinish says
// the whole array and then calls win with kHolderWinsTheMatch. This one is half of a Cruiserweight
// coin.
inline constexpr std::array<std::string_view, 4> kTableLegDrop = {
    kOnTheTableToTheTopRope,
    "<first> hits the leg drop off the top rope onto <second> and through the table!",
    kHolderCovers,
    kRefereeMakes3Count,
};
// Told for High Flyer, as the other half of the Cruiserweight coin, and as index 0 of the three
// Hardcore finishes.
inline constexpr std::array<std::string_view, 4> kTableSplash = {
    "<first> lies <second> on the table and goes to the top rope!",
    "<first> jumps off the top rope with a splash and sends <second> through the table!",
    kHolderCovers,
    kRefereeMakes3Count,
};
// Only Technical Wrestler gets the superplex.
inline constexpr std::array<std::string_view, 5> kTableSuperplex = {
    "<first> sits <second> on the top rope!",
    "<first> also goes to the top rope, and sets <second> up for a suplex!",
    "He superplexes <second> through the table!",
    kHeCovers,
    kRefereeMakes3Count,
};
// Hardcore index 1; it closes with kRefereeCounts3, where the top-rope finishes close with
// kRefereeMakes3Count.
inline constexpr std::array<std::string_view, 5> kTablePiledriver = {
    kOntoTheTable,
    "<first> stands on top of the table, and sets <second> up for a piledriver!",
    "<first> piledrives <second> through the table!",
    kHeCovers,
    kRefereeCounts3,
};
// Hardcore index 2, built the same way as the piledriver.
inline constexpr std::array<std::string_view, 5> kTableDdt = {
    kOntoTheTable,
    "<first> stands on top of the table, and sets <second> up for a DDT!",
    "<first> DDT's <second> through the table!",
    kHeCovers,
    kRefereeCounts3,
};
// The default finish, for any style that tablefinish does not name.
inline constexpr std::array<std::string_view, 5> kTableElbowDrop = {
    "<first> lies <second> on the table!",
    "<first> goes to the second turnbuckle!",
    "And he hits <second> with an elbow drop through the table!",
    kHeCovers,
    kRefereeCounts3,
};

// The man on offence misses, by his style, and goes through alone.
inline constexpr std::string_view kTableLegDropMissed =
    "<first> goes for a leg drop, but <second> has rolled out of the way!";
// Told on a miss by High Flyer and Hardcore.
inline constexpr std::string_view kTableSplashMissed =
    "<first> goes for a splash, but <second> has rolled out of the way!";
// Told on a miss by any style other than Cruiserweight, High Flyer or Hardcore.
inline constexpr std::string_view kTableElbowDropMissed =
    "<first> goes for an elbow drop, but <second> has rolled out of the way!";
// Closes every miss: <first> goes through alone and <second> covers; tablefinish then calls win
// with kDefenderWinsTheMatch.
inline constexpr std::array<std::string_view, 3> kThroughTheTableAlone = {
    "<first> goes crashing through the table!",
    "<second> makes the cover!",
    kRefereeMakes3Count,
};

}  // namespace matches::special
