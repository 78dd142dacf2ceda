#pragma once
// The cage matches: under escape rules a man wins by getting out, under
// inside rules by a pin or a submission.
#include <array>
#include <string_view>

#include "matches/special/special_lines.h"

namespace matches::special {

// Escape rules: the opening attack and the answer, by a coin each.
inline constexpr std::array<std::string_view, 2> kEscapeCageOpenings = {
    "<first> getting off to a quick start, throwing <second> into the steel bars of the cage!",
    "<first> gets the early advantage and rams <second>'s head into the steel bars!",
};
inline constexpr std::array<std::string_view, 2> kEscapeCageAnswers = {
    "<second> fights back, throwing <first> against the steel bars!",
    "<second> takes control, and sends <first>'s head into the bars!",
};
inline constexpr std::array<std::string_view, 2> kEscapeAttempts = {
    "Both men taking it in turns to try and climb out of the cage!",
    "They both make unsuccessful attempts to escape the cage!",
};

// Slot 1's man climbs and slot 2's brings him down (told mirrored too).
inline constexpr std::array<std::string_view, 5> kCageSuperplex = {
    "<w1> is almost out of the cage!",
    "<w2> goes up to meet him!",
    "And <w2> superplexes <w1> off the top of the cage!",
    "What an incredible move!",
    "Both men are down for a few moments!",
};

// Both rules: slot 1's big man splashes slot 2's (told mirrored too).
inline constexpr std::array<std::string_view, 6> kCageSplash = {
    "<w1> climbs the cage!",
    "Wait a minute! He's stopped at the top, and he looks down at <w2> lying on the mat!",
    "<w1> with a splash off the top of the cage onto <w2>!",
    "What an unbelieveable move!",
    "That took a lot out of both men!",
    "They're both staying down for a long time!",
};

// Escape rules, the finish: a heel's manager shuts the door on the loser.
inline constexpr std::array<std::string_view, 5> kCageDoorEscape = {
    "And now <W> climbs the cage while <L> is going for the door!",
    "<L> is half way through the door! He's going to make it!",
    "But <W's manager> slams the door on his face!",
    "<L> falls back in the ring, and he's hurt bad!",
    "<W> has made it over the top of the cage, and he drops down to the outside!",
};
inline constexpr std::array<std::string_view, 6> kCagePinEscape = {
    "<L> climbs the cage now, and <W> is down!",
    "<W> gets to his feet, and pulls <L> off the cage! He falls down hard!",
    kFinisherHit,
    "<L> is out cold in the ring now!",
    "<W> climbs the cage!",
    "And he's escaped!",
};
inline constexpr std::array<std::string_view, 10> kCageSubmissionEscape = {
    "<L> climbs high up the cage!",
    "<W> goes up to stop him!",
    "They are at the top of the cage!",
    "And they both come crashing down!",
    "They both lie motionless for a few moments!",
    kFinisherHold,
    "But submissions don't count, you have to escape the cage to win the match!",
    "<W> keeps <L> in the <W's finisher>!",
    "He eventually lets go, and <L> can't move! <W> climbs the cage!",
    "And he's made it out!",
};

// Inside rules: the opening attack and the answer, by a coin each.
inline constexpr std::array<std::string_view, 2> kInsideCageOpenings = {
    "<first> takes control early on and irish whips <second> into the cage walls!",
    "<first> gains the early advantage and rubs <second>'s head against the cage!",
};
inline constexpr std::array<std::string_view, 2> kInsideCageAnswers = {
    "<second> fights his way back into the match and sends <first> into the cage walls!",
    "<second> manages to take control himself and pounds <first>'s head into the cage wall!",
};
// Slot 1's high flyer dives onto slot 2's man (told mirrored too).
inline constexpr std::array<std::string_view, 3> kCageDive = {
    "<w1> climbs to the top of the cage!",
    "<w1> leaps off the top of the cage with a cross body block onto <w2>!",
    "What a high risk move!",
};
inline constexpr std::array<std::string_view, 2> kInsideCagePin = {
    kFinisherHit,
    kAndRefereeMakes3Count,
};
inline constexpr std::array<std::string_view, 2> kInsideCageSubmission = {
    kFinisherHold,
    "<L> gives up!",
};

}  // namespace matches::special
