#pragma once
// The stories of a tag team match in which a side pairs a face with a heel:
// the heel of a mixed side turns on his partner or upstages him.
#include <array>
#include <string_view>

#include "matches/tag/tag_lines.h"

namespace matches::tag {

// Both sides mixed: the losers' heel lays out his own partner, and the
// winners' heel pins him.
inline constexpr std::string_view kBothMixedTrouble =
    "It seems like there's some trouble amongst the teams here at the start of the match!";
inline constexpr std::string_view kShovingSide1 = "A shoving contest between <w1> and <w2>!";
inline constexpr std::string_view kShovingSide2 = "A shoving contest between <w3> and <w4>!";
inline constexpr std::array<std::string_view, 5> kBothMixedWalkOff = {
    "And <losing heel> knocks his partner down with a right hand!",
    "<losing heel> isn't done yet! He gets the <losing heel's finisher> on <losing face>!",
    "And now <losing heel> is walking off!",
    "<winners> can't believe it! <winning heel> makes the cover on <losing face>!",
    kRefereeMakes3Count,
};

// Side 1 a face (slot 1) and a heel (slot 2), side 1 wins: the face does
// all the work.
inline constexpr std::array<std::string_view, 5> kFaceCarriesSide1 = {
    "<w2> begins the match for his team, and gains control of the match!",
    "He makes the tag to <w1> now!",
    "<w1> comes in and continues to dominate <team 2>!",
    "<w1> has been in the ring for a long time now, keeping control of the match!",
    "<w2> asks for the tag, but <w1> doesn't see it!",
};
inline constexpr std::array<std::string_view, 2> kFaceCarriesPin = {
    "<w1> hits with his <w1's finisher>!",
    "And he gets the 3 count on <w4>!",
};
inline constexpr std::array<std::string_view, 2> kFaceCarriesSubmission = {
    "<w1> gets <w3> in the <w1's finisher>!",
    kW3TapsOut,
};
inline constexpr std::array<std::string_view, 3> kFaceCarriesAftermath = {
    "But <w2> isn't happy with his partner!",
    "<w2> knocks <w1> down with a big clothesline!",
    "<w2> walks off and leaves his partner!",
};

// Side 1 a face and a heel, side 2 wins: the heel refuses the tag.
inline constexpr std::array<std::string_view, 7> kHeelRefusesTag = {
    "<team 2> are dominating the match so far!",
    "<team 2> have made frequent tags while wearing down <w1>!",
    "But there's a mistake by <w3>! A chance for the tag to <w2>!",
    "<w3> reaches for <w4>! <w1> reaching for <w2>!",
    "And <w2> pulls his hand away! He doesn't want to be tagged in!",
    "A fresh <w4> is in now, and he wastes no time getting the <w4's finisher>!",
    "This one is over!",
};
inline constexpr std::array<std::string_view, 2> kHeelRefusesAftermath = {
    "And now <w2> comes in the ring and stomps on his partner!",
    "<w2> walks off and leaves <w1> lying in the ring!",
};

// Side 1 a heel (slot 1) and a face (slot 2), side 1 wins: the heel wins
// alone and will not stop.
inline constexpr std::array<std::string_view, 3> kHeelRunsWild = {
    "<team 1> start off well, cleaning house!",
    "But <team 2> get control of the match!",
    "<team 1> get themselves back in it!",
};
inline constexpr std::array<std::string_view, 2> kHeelRunsWildPin = {
    "And <w1> gets the <w1's finisher> on <w4>!",
    "<w1> gets the one, two, three!",
};
inline constexpr std::array<std::string_view, 5> kChairOnEveryone = {
    "<w1> leaves the ring, and gets a chair!",
    "<w1> gets back in the ring with the chair and destroys <w4>!",
    "<w3> tries to stop him, but gets a chair shot to the head himself!",
    "<w2> trying to reason with <w1>, but he gets hit with the chair as well!",
    "<w1> finally puts the chair down, and leaves the ring!",
};
inline constexpr std::array<std::string_view, 2> kHeelRunsWildSubmission = {
    "<w1> gets <w4> in the <w1's finisher>!",
    kRefereeCallsBell,
};
inline constexpr std::array<std::string_view, 5> kWillNotLetGo = {
    "But <w1> won't let go of the <w1's finisher>!",
    "<w1> has a crazy look in his eye!",
    "Officials rush into the ring, trying to get <w1> to break the hold!",
    "And finally he does, but <w4> isn't moving!",
    "<w4> is being put onto a stretcher now! He could be seriously injured!",
};

// Side 1 a heel and a face, side 2 wins: the face hits his own partner.
inline constexpr std::array<std::string_view, 4> kPartnerHitByMistake = {
    "<team 2> start off the match with the advantage!",
    "But <team 1> have gained control now!",
    "<w1> holds <w3>'s arms back while <w2> comes off the ropes for a right hand!",
    "But <w3> ducked and <w2> hit his own partner!",
};
inline constexpr std::array<std::string_view, 2> kPartnerHitPin = {
    "<w1> goes down, and <w3> gets the <w3's finisher>!",
    kRefereeMakes3Count,
};
inline constexpr std::array<std::string_view, 2> kPartnerHitSubmission = {
    "<w1> goes down, and <w3> gets him in the <w3's finisher>!",
    "<w1> taps out!",
};
inline constexpr std::array<std::string_view, 2> kPartnerHitAftermath = {
    "<w1> is helped up by <w2> but <w1> clotheslines him down to the mat!",
    "<w1> walks off alone!",
};

// Side 2 a face (slot 3) and a heel (slot 4), side 1 wins: the face is worn
// down while the heel waits untagged.
inline constexpr std::array<std::string_view, 4> kFaceWornDown = {
    "<w1> starting us off here against <w3>!",
    "<w1> takes contol of the match!",
    "<team 1> using frequent tags to wear down <w3> and cut him off from his corner!",
    "<w3> has been in the ring for a long time now with very little offense!",
};
inline constexpr std::array<std::string_view, 2> kFaceWornDownPin = {
    "<w2> gets the <w2's finisher> on <w3>!",
    kRefereeCounts3,
};
inline constexpr std::array<std::string_view, 2> kFaceWornDownSubmission = {
    "<w2> gets <w3> in the <w2's finisher>!",
    kW3TapsOut,
};
inline constexpr std::array<std::string_view, 4> kFaceWornDownAftermath = {
    "<w4> didn't even get tagged in, and he's furious!",
    "There's some shoving going on between <w3> and <w4>!",
    "<w4> knocks his partner down with a big clothesline!",
    "<w4> walks off on his own!",
};

// Side 2 a face and a heel, side 2 wins: the face keeps the finish.
inline constexpr std::array<std::string_view, 6> kFaceKeepsFinish = {
    "<team 1> start off strong and in control!",
    "But <team 2> turn around their momentum and get things going in their favour!",
    "<team 2> maintaining their advantage!",
    "And <w3> signals it's time to end the match!",
    "<w4> asks to be tagged in for the finish!",
    "But <w3> wants to end this one!",
};
inline constexpr std::array<std::string_view, 2> kFaceKeepsFinishPin = {
    "And it's <w3> with the <w3's finisher> on <w2>!",
    kHeGets3Count,
};
inline constexpr std::array<std::string_view, 2> kFaceKeepsFinishSubmission = {
    "He gets <w2> in the <w3's finisher>!",
    "This one's over!",
};
inline constexpr std::array<std::string_view, 3> kFaceKeepsFinishAftermath = {
    "But in comes <w4> to have words with his partner!",
    "And <w4> nails <w3> with a stiff punch to the head!",
    "He has turned his back on his partner and walked off!",
};

// Side 2 a heel (slot 3) and a face (slot 4).
inline constexpr std::array<std::string_view, 2> kEvenThenSide2 = {
    "Things are pretty even at the start of this match!",
    "<team 2> have taken control now!",
};
// Side 1 wins: the face's chair backfires on the heel.
inline constexpr std::array<std::string_view, 5> kChairBackfires = {
    "<w4> holds up a chair from on the apron!",
    "<w3> irish whips <w1> towards the chair!",
    "<w1> reverses, and <w3> is sent crashing into the steel chair!",
    "<w1> rolls <w3> up!",
    kHeGets3Count,
};
inline constexpr std::array<std::string_view, 3> kChairBackfiresAftermath = {
    "<w3> gets back to his feet and is furious with <w4>!",
    "<w3> gets a chair and smashes it down on <w4>'s head!",
    "<w3> is just walking back to the locker room now!",
};
// Side 2 wins: the heel tags himself in over the face.
inline constexpr std::array<std::string_view, 2> kHeelTakesOver = {
    "<w3> is wearing <w2> down ready for the <w3's finisher>!",
    "But <w4> has tagged himself in now!",
};
inline constexpr std::array<std::string_view, 2> kFaceAboutToWinPin = {
    "<w4> comes in and gets the <w4's finisher> on <w2>!",
    "<w4> makes the cover!",
};
inline constexpr std::string_view kFaceAboutToWinSubmission = "<w4> gets <w2> in the <w4's finisher>!";
inline constexpr std::string_view kHeelTagsHimselfIn =
    "But <w3> tags himself in now, and sends <w4> back to the corner!";
inline constexpr std::array<std::string_view, 2> kHeelTakesOverPin = {
    "<w3> gets the <w3's finisher> on <w2>!",
    kHeGets3Count,
};
inline constexpr std::array<std::string_view, 2> kHeelTakesOverSubmission = {
    "<w3> puts <w2> in the <w3's finisher>!",
    "<w2> taps out!",
};
inline constexpr std::array<std::string_view, 2> kHeelTakesOverAftermath = {
    "<w4> is questioning his partner now about what just happened!",
    "<w3> knocks him down with a right hand and walks off!",
};

}  // namespace matches::tag
