#pragma once
// What the triple cage and hell in a cell tell alike: the opening of the man
// on defence, the comeback of the man on offence, and the spot against the
// cage wall.
#include <array>
#include <string_view>

namespace matches::threeway {

// Two lines per ring style (kRingStyles order), by the draw of 1 or 2.
inline constexpr std::array<std::string_view, 16> kCageOpenings = {
    // Old Heavyweight
    "<second> takes control of the match early on with some right hands!",
    "<second> gets the early advantage with a series of right hands to <first>!",
    // Basic Wrestler
    "<second> gets started straight away with some clotheslines and slams on <first>!",
    "<second> runs over <first> in the opening moments of the match!",
    // Technical Wrestler
    "<second> maintains early control with some classic wrestling holds!",
    "<second> uses his wrestling knowledge to quickly take the advantage in this match!",
    // High Flyer
    "<second> wastes no time, and catches <first> off-guard to take control!",
    "<second> coming off the ropes with several fast paced moves in the early going!",
    // Cruiserweight
    "<second> with a great display of aerial moves in the opening moments of the bout!",
    "<second> gets the match started at an incredible pace with some impressive moves!",
    // Hardcore
    "<second> straight away starts slugging away at <first> with closed fists!",
    "<second> manages to push <first> back into a corner and unloads with a series of hard punches!",
    // Powerful
    "<second> gets stuck in straight away with some stiff punches and power moves!",
    "<second> powers his way into the match and takes control with some stiff offense!",
    // Big Man
    "<second> uses his size to dominate <first> early on!",
    "<second> takes the advantage in the opening moments of the match using his size!",
};

inline constexpr std::array<std::string_view, 16> kCageComebacks = {
    // Old Heavyweight
    "<first> battles back with a barrage of right hands!",
    "<first> turns the tide with a boot to the mid-section and takes control!",
    // Basic Wrestler
    "<first> gets himself back in the match with some slams and suplexes!",
    "<first> reverses the momentum of the match and hits a series of clotheslines!",
    // Technical Wrestler
    "<first>'s wrestling background allows him to reverse the flow of the match in his favour!",
    "<first> displays his wrestling skill as he gets himself back in the match!",
    // High Flyer
    "<first> capitalises on a mistake by <second> to put himself in control of the match!",
    "<first> turns things around and uses his pace to keep control!",
    // Cruiserweight
    "<first> uses his speed to turn the momentum in his favour!",
    "<first> turns the match around and amazes the fans with some dazzling high risk moves!",
    // Hardcore
    "<first> shakes off the punishment he has taken and dishes out some of his own!",
    "<first> uses raw streetfighting to get himself in control of the match!",
    // Powerful
    "<first> shakes off the punishment he has taken and uses his strength to fight back!",
    "<first> gets back in the match with a series of moves showing his strength!",
    // Big Man
    "But a barrage of forearms get <first> back into the match!",
    "<first> soon gains the advantage by utilising his immense size!",
};

// The cage wall: sent into it (a spot), or his head rubbed against it (a
// reversal on the first coin, nothing more on the second).
inline constexpr std::string_view kCageWallLead = "<first> sends <second> towards the cage wall!";
inline constexpr std::string_view kCageWallHit = "<second>'s back hits hard on the chain link cage!";
inline constexpr std::string_view kCageWallReversal =
    "<second> reverses it and sends <first> colliding into the cage wall!";
inline constexpr std::string_view kHeadRubLead = "<first> rubs <second>'s head against the cage wall!";
inline constexpr std::string_view kHeadRubReversal = "<second> elbows <first> and rubs his head against the wire mesh!";

}  // namespace matches::threeway
