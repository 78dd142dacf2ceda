/*
 * Holds the ladder match's lines as string views and ordered arrays, grouped by the phase of
 * laddermatch that tells them. Several arrays open with a shared line, such as kLadderMidRing or
 * kPunchesAtTheTop. The shown lines use <first> and <second> up to the finish, and only the finish
 * switches to <W> and <L>.
 */
#pragma once
// The ladder match: a belt hangs above the ring and the man who climbs and
// takes it wins.
#include <array>
#include <string_view>

#include "matches/special/special_lines.h"

namespace matches::special {

// The ladder is fetched; a coin: it goes into the fetcher's face, or he
// dodges the slide and goes to work outside.
inline constexpr std::array<std::string_view, 3> kLadderFetched = {
    "<first> goes outside now to fetch the ladder!",
    "<first> folds up the ladder and brings it to the ring!",
    "<second> slides under the ropes with a baseball slide!",
};
// Told on a coin of 1 after kLadderFetched, followed by swapadvantage and kLadderAndManBackIn.
inline constexpr std::string_view kLadderInTheFace = "And the ladder goes straight into the face of <first>!";
// Differs from kManAndLadderBackIn only in word order. This one closes the face-hit path, and that
// one closes every path after the dodge.
inline constexpr std::string_view kLadderAndManBackIn = "<first> puts the ladder and <second> back in the ring!";
// The other coin side: the slide misses, and the fetcher goes to work outside by his style.
inline constexpr std::array<std::string_view, 2> kLadderSlideDodged = {
    "But <first> moves out of the way and <second> slides to the outside!",
    "<first> hits <second> with the ladder!",
};
// One of two coin choices for Basic Wrestler, Cruiserweight and High Flyer.
inline constexpr std::array<std::string_view, 2> kLadderSlingshot = {
    "<first> sets the ladder up against the ring!",
    "And he slingshots <second> straight into the ladder!",
};
// The other choice; a second coin then lands or misses the apron splash.
inline constexpr std::string_view kLadderLaidOutside = "<first> lies <second> on the ladder on the outside!";
inline constexpr std::string_view kApronSplashLands =
    "<first> climbs up to the ring apron, takes a run up and hits a big splash onto <second> on the ladder!";
// The miss retells the leap before the escape, and swapadvantage follows it.
inline constexpr std::array<std::string_view, 2> kApronSplashMissed = {
    "<first> climbs up to the ring apron, takes a run up and jumps down with a big splash!",
    "But <second> moved out of the way and <first> hit the ladder!",
};
// Told for every style outside those three.
inline constexpr std::string_view kLadderBrutality = "<first> brutally attacks <second> with the ladder!";
inline constexpr std::string_view kManAndLadderBackIn = "<first> puts <second> and the ladder back in the ring!";

// Two whips into the ladder in the corners, and the ladder as a weapon.
inline constexpr std::array<std::string_view, 2> kCornerWhip = {
    "<first> sets up the ladder in the corner!",
    "He irish whips <second> into the ladder!",
};
// Both corner whips go to spot with kWhipLands as the hit and kWhipReversed as the reversal.
inline constexpr std::array<std::string_view, 2> kOtherCornerWhip = {
    "<first> sets up the ladder in the other corner!",
    "He irish whips <second> towards the ladder!",
};
inline constexpr std::string_view kWhipLands = "<second> is sent crashing into the ladder!";
inline constexpr std::array<std::string_view, 1> kWhipReversed = {
    "<second> reverses and sends <first> into the ladder!",
};
// Setup for the third spot, with kLadderBeating as the hit and kLadderTakenAway as the reversal.
inline constexpr std::string_view kLadderCharge = "<first> picks up the ladder and runs into <second>!";
inline constexpr std::string_view kLadderBeating = "<first> repeatedly attacking <second> with the ladder!";
inline constexpr std::array<std::string_view, 2> kLadderTakenAway = {
    "But <second> fights his way back into the match, and takes control of the ladder!",
    "<second> using the ladder as a weapon to attack <first>!",
};

// Off the ladder, by the style of the man on offence.
inline constexpr std::string_view kLadderLegDrop =
    "<first> climbs half way up the ladder and jumps off with a legdrop on <second>!";
// Given to turnaround after kLadderLegDrop.
inline constexpr std::string_view kLegDropMissed = "But <second> moved out of the way!";
// Cruiserweight's other coin choice, with kCornerLadderDropMissed given to turnaround.
inline constexpr std::array<std::string_view, 3> kCornerLadderDrop = {
    "<second> is lying in the corner!",
    "<first> sets the ladder up in the corner, and goes to the top rope!",
    "<first> holds onto the ladder and drops down onto <second>!",
};
inline constexpr std::string_view kCornerLadderDropMissed =
    "But <second> moves out of the way! <first> hits the ladder hard!";
// Told for the wrestler styles and High Flyer on a coin of 1, with kElbowDropMissed given to
// turnaround.
inline constexpr std::array<std::string_view, 2> kLadderElbowDrop = {
    "<first> sets the ladder up near the fallen <second> and climbs half way up!",
    "<first> jumps off the ladder with an elbow drop!",
};
inline constexpr std::string_view kElbowDropMissed = "But <second> moves out of the way!";
// The other coin side for those styles; it is told whole and followed by swapadvantage instead of
// a turnaround.
inline constexpr std::array<std::string_view, 2> kEarlyClimbSuplexed = {
    "And now <first> is setting up the ladder, and he's going for the belt!",
    "<second> gets up, and follows him up the ladder, then back suplexes him down!",
};
// Told for any style not matched in offtheladder, with no reversal.
inline constexpr std::array<std::string_view, 2> kDoubleAxeHandle = {
    "<first> sets up the ladder and climbs half way up!",
    "He jumps off the ladder with a double axe handle!",
};

// The high spot, by the style of the man on offence.
inline constexpr std::string_view kLadderMidRing =
    "<first> sets up the ladder in the middle of the ring as <second> lies on the mat!";
// The first of three Cruiserweight high spots, with no reversal; it and kLadderMoonsault both open
// with kLadderMidRing.
inline constexpr std::array<std::string_view, 5> kLadderFaceBuster = {
    kLadderMidRing,
    "And <first> has fetched a chair into the ring!",
    "<first> climbs to the top of the ladder with the chair!",
    "Arabian Face Buster off the top of the ladder by <first>!",
    "What a move!",
};
// The second Cruiserweight high spot, with kMoonsaultKneed given to turnaround.
inline constexpr std::array<std::string_view, 3> kLadderMoonsault = {
    kLadderMidRing,
    "And <first> has climbed to the very top of the ladder!",
    "Moonsault from the top of the ladder by <first>!",
};
inline constexpr std::string_view kMoonsaultKneed = "But <second> brought his knees up! <first> is hurt!";
// The third Cruiserweight high spot, the switch's default. The face buster that follows goes to
// spot as its hit and miss.
inline constexpr std::array<std::string_view, 2> kTopRopeChair = {
    "<first> lies the ladder on the mat in the corner, and puts <second> across it!",
    "<first> goes to the top rope with a chair!",
};
inline constexpr std::string_view kTopRopeFaceBusterLands =
    "Arabian Face Buster off the top rope, onto <second> who was lying on a ladder!";
// The miss retells the leap before <second> escapes, so it stands without the hit line.
inline constexpr std::array<std::string_view, 2> kTopRopeFaceBusterMissed = {
    "Arabian Face Buster off the top rope!",
    "But <second> got out of the way! <first> hits the ladder!",
};
// High Flyer's coin of 1, paired with kLadderTopSplashKneed for turnaround.
inline constexpr std::array<std::string_view, 3> kLadderTopSplash = {
    "<first> sets the ladder up near his fallen opponent!",
    "And he climbs to the top of the ladder!",
    "<first> off the top of the ladder with a splash!",
};
inline constexpr std::array<std::string_view, 2> kLadderTopSplashKneed = {
    "<second> lifts up his knees!",
    "<first> is hurt bad!",
};
// High Flyer's other coin side, paired with kTopRopeSplashMissed.
inline constexpr std::array<std::string_view, 3> kTopRopeSplash = {
    "<first> lies the ladder on the mat and puts <second> across it!",
    "<first> goes to the top rope!",
    "He leaps off the top rope with a splash onto <second>!",
};
inline constexpr std::string_view kTopRopeSplashMissed = "But <second> got out of the way and <first> hit the ladder!";
// Setup for the wrestler styles' suplex spot, with kLadderSuplexLands as the hit and
// kLadderSuplexReversed as the reversal.
inline constexpr std::string_view kLadderSuplexSetUp =
    "<first> puts the ladder flat on the mat, and gets <second> set up for a suplex!";
inline constexpr std::string_view kLadderSuplexLands = "<first> suplexes <second> onto the ladder!";
inline constexpr std::array<std::string_view, 3> kLadderSuplexReversed = {
    "<first> lifts <second> up in the air for a suplex but he drops down behind him!",
    "<second> with a boot to the mid-section of <first>!",
    "And <second> suplexes <first> onto the ladder!",
};
// The wrestler styles' other coin side, told with no reversal.
inline constexpr std::array<std::string_view, 3> kLegInTheLadder = {
    "<first> puts <second>'s leg inside the ladder!",
    "And he stamps on the ladder!",
    "<second> clutches his leg in agony!",
};
// Told for any style outside Cruiserweight, High Flyer and the two wrestler styles.
inline constexpr std::string_view kLadderSlam = "<first> puts the ladder flat on the mat, and slams <second> onto it!";

// The climb: the man on defence stops it by his style, and the climber falls by his.
inline constexpr std::array<std::string_view, 2> kClimbForTheBelt = {
    "<first> is ready to go for the belt now!",
    "He makes his way up the ladder as <second> gets to his feet!",
};
// The block depends on the defender's style. A Cruiserweight springboards and a High Flyer comes
// off the top rope. Wrestlers climb the other side, and any other style pushes the ladder.
inline constexpr std::string_view kSpringboardAtTheLadder = "<second> uses a springboard dropkick to knock the ladder!";
inline constexpr std::string_view kTopRopeAtTheLadder =
    "<second> comes off the top rope with a dropkick to knock the ladder!";
inline constexpr std::string_view kClimbTheOtherSide = "<second> starts to climb up the other side of the ladder!";
inline constexpr std::string_view kPushTheLadder = "<second> gets to his feet and pushes the ladder!";
// The shared first line of both falls for a wrestler on defence.
inline constexpr std::string_view kPunchesAtTheTop =
    "<second> exchanges punches with <first> at the top of the ladder!";
// A wrestler on defence gets this or kKnockedOffTheTop by coin, and in that case no fall line for
// the climber's style follows.
inline constexpr std::array<std::string_view, 4> kSuplexOffTheTop = {
    kPunchesAtTheTop,
    "And <second> sets <first> up for a suplex!",
    "<second> suplexes <first> off the top of the ladder!",
    "They both hit hard!",
};
// Ends with the climber falling onto the ropes, so it carries its own fall.
inline constexpr std::array<std::string_view, 5> kKnockedOffTheTop = {
    kPunchesAtTheTop,
    "<second> is knocked off the ladder!",
    "<first> is free to reach up and grab the belt!",
    "But <second> manages to push the ladder with his foot!",
    "The ladder topples over! <first> falls off and hits the ropes on his way down!",
};
// The falls chosen by the climber's style when the defender is not a wrestler; this one is for a
// Cruiserweight.
inline constexpr std::string_view kFallOverTheRopes =
    "The ladder topples over and <first> falls over the ropes to the outside!";
// For Basic Wrestler, Technical Wrestler and High Flyer climbers.
inline constexpr std::string_view kFallOntoTheRopes = "The ladder topples over and <first> falls onto the ropes!";
// For any other climber style.
inline constexpr std::string_view kFallOntoTheMat = "The ladder topples over and <first> hits hard on the mat!";

// The finish: the loser climbs first when he holds the advantage; the winner
// takes the belt.
inline constexpr std::array<std::string_view, 3> kLoserClimbs = {
    "<L> starts climbing the ladder now!",
    "<L> has reached the top of the ladder!",
    "But <W> pushes the ladder over!",
};
// Told when the winner's finishertype is "p"; its first line is the shared kFinisherHit.
inline constexpr std::array<std::string_view, 3> kBeltAfterTheFinisher = {
    kFinisherHit,
    "<W> makes his way up the ladder!",
    "He grabs the belt!",
};
// Told for any other finishertype. In both belt arrays the first two lines go to say and the last
// one to win.
inline constexpr std::array<std::string_view, 3> kBeltAfterTheLoserIsOut = {
    "<W> sends <L> to the outside using the ladder!",
    "And now he sets it up underneath the belt!",
    "<W> climbs up and takes the belt!",
};

}  // namespace matches::special
