#pragma once
// The triple cage match: from the ring through the hardcore cage to the belt
// above the third cage.
#include <array>
#include <string_view>

namespace matches::threeway {

// The ladder in the corner: a spot after its lead line.
inline constexpr std::string_view kLadderInTheCorner =
    "<first> gets the ladder and sets it up in the corner of the ring!";
inline constexpr std::string_view kIntoTheLadder = "<first> irish whips <second> into the ladder!";
inline constexpr std::array<std::string_view, 2> kLadderReversal = {
    "<first> irish whips <second> towards the ladder, but <second> reverses!",
    "<first> goes crashing into the ladder!",
};

// The climb to the second cage, and the ladder knocked from under him.
inline constexpr std::string_view kClimbsToTheSecondCage =
    "<first> sets the ladder up and climbs up towards the second cage!";
inline constexpr std::string_view kInTheSecondCage = "<first> is in the second cage, the hardcore cage!";
inline constexpr std::string_view kKnocksTheLadder = "<second> knocks the ladder!";
inline constexpr std::string_view kKnockedOffTheLadder = "<first> is knocked off the ladder and hits hard on the mat!";
inline constexpr std::array<std::string_view, 2> kHangsOntoTheRoof = {
    "<first> hangs onto the roof of the cage as the ladder topples over!",
    "<second> uses the ladder to knock him down!",
};
inline constexpr std::string_view kTopplesOntoTheRopes = "<first> topples off the ladder and lands on the ropes!";
inline constexpr std::string_view kSecondClimbsInstead =
    "<second> now sets up the ladder and climbs to the second cage!";

// The trash can in the hardcore cage: a spot after its lead lines.
inline constexpr std::array<std::string_view, 2> kTrashCanLead = {
    "<second> follows him up to the second cage!",
    "<first> comes towards him with a trash can!",
};
inline constexpr std::string_view kTrashCanHit = "<first> hits <second> over the head with the trash can!";
inline constexpr std::string_view kTrashCanReversal =
    "<second> dodges the attack, takes the trash can for himself and hits <first> with it!";

inline constexpr std::array<std::string_view, 4> kFirstCageRoof = {
    "<first> has gone out through the door, onto the roof of the first cage!",
    "He tries climbing up the side of the second cage!",
    "<second> comes out and pulls him down!",
    "The two men exchange punches on top of the first cage!",
};

// The finishes: the holder throws a light man off, a light man holding the
// advantage is back body dropped off, and a power style falls at the top.
inline constexpr std::array<std::string_view, 3> kThrownOffTheFirstCage = {
    "<first> throws <second> off the top of the first cage!",
    "He falls about 20 feet and goes through the announce table!",
    "<first> climbs up to the top of the third cage, and grabs the belt!",
};
inline constexpr std::array<std::string_view, 5> kBackBodyDroppedOff = {
    "<first> sets <second> up for a powerbomb!",
    "<first> is going to powerbomb <second> off the top of the cage!",
    "But <second> back body drops <first> right off the cage!",
    "<first> falls 20 feet and crashes through the announce table!",
    "<second> climbs on up to the top cage, and grabs the belt!",
};
inline constexpr std::array<std::string_view, 5> kAtTheVeryTop = {
    "Both men make their way up to the very top cage!",
    "The belt is within both their reaches now!",
    "They start exchanging punches 3 cages up in the air!",
    "<L> falls off and lands on the top of the second cage!",
    "<W> grabs the belt!",
};

}  // namespace matches::threeway
