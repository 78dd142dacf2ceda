#pragma once
// The midweek show's feud segments. Each table tells a kind as the first of
// its mirrored pair: the other kind is the same lines with the two feuding
// wrestlers (and their managers and interviewers) the other way round.
#include <array>
#include <string_view>

namespace angles {

inline constexpr std::string_view kMidweekWelcome = "Welcome everybody to <midweek show>!";

// Kinds 1 and 2: a backstage interview; kinds 3 and 4 cut it short.
inline constexpr std::string_view kBackstageWith = "<interviewer 1> is backstage now with <feud wrestler 1>!";
inline constexpr std::array<std::string_view, 2> kInterview = {
    kBackstageWith,
    "He's discussing the problems between him and <feud wrestler 2>!",
};
inline constexpr std::array<std::string_view, 4> kInterviewAttack = {
    kBackstageWith,
    "He's got a few things to say about <feud wrestler 2>!",
    "But here comes <feud wrestler 2>!",
    "<feud wrestler 2> attacks <feud wrestler 1> and catches him by surprise!",
};

// Kinds 5 and 6: a promo in the ring; kinds 7 to 10 go on from it.
inline constexpr std::array<std::string_view, 2> kPromo = {
    "<feud wrestler 1> is coming to the ring with a microphone!",
    "He lets us all know what he thinks about <feud wrestler 2>!",
};
inline constexpr std::array<std::string_view, 3> kPromoBrawl = {
    "And now out comes <feud wrestler 2>!",
    "There is a heated exchange of words between the two men!",
    "It turns into a brawl! <feud wrestler 1> and <feud wrestler 2> brawl all the way backstage!",
};
inline constexpr std::array<std::string_view, 3> kPromoAttack = {
    "And out of nowhere comes <feud wrestler 2>!",
    "He attacks <feud wrestler 1> from behind!",
    "<feud wrestler 2> walks off, leaving <feud wrestler 1> lying on the floor!",
};

// Kind 11, told once.
inline constexpr std::array<std::string_view, 4> kBackstageBrawl = {
    "I'm being informed there is something going on backstage!",
    "It's <feud wrestler 1> and <feud wrestler 2>!",
    "They are brutally brawling all over the backstage area!",
    "We need security out there now!",
};

// Kinds 12 and 13: the attacker turns on his rival's manager, once per
// roster row of his.
inline constexpr std::array<std::string_view, 4> kManagerAttack = {
    "<feud wrestler 2> has come out to the ring with <feud manager 2>!",
    "He is getting a few things off his chest about <feud wrestler 1>!",
    "And from behind comes <feud wrestler 1>!",
    "He destroys <feud wrestler 2> and turns his attention to <feud manager 2>!",
};
inline constexpr std::string_view kFinisherOnManager = "<feud wrestler 1> does the <feud finisher 1> on <feud manager 2>!";
inline constexpr std::string_view kManagerInFinisher = "<feud wrestler 1> puts <feud manager 2> in the <feud finisher 1>!";
inline constexpr std::string_view kToAWoman = "How could he do that to a woman?!";

// Kinds 14 and 15: the rival handcuffed to the ropes before his manager.
inline constexpr std::array<std::string_view, 6> kHandcuffed = {
    "Here comes <feud wrestler 2> with <feud manager 2> to the ring!",
    "<feud wrestler 2> gets in the ring and speaks his mind about <feud wrestler 1>!",
    "But out of nowhere, <feud wrestler 1> attacks him from behind!",
    "<feud wrestler 1> handcuffs <feud wrestler 2> to the ropes!",
    "<feud wrestler 1> forces <feud manager 2> to watch as he brutally attacks her man!",
    "This guy is sick!",
};

// Kinds 16 and 17: a weapon from nowhere, once per roster row of the attacker.
inline constexpr std::string_view kWalkingBackstage = "<feud wrestler 1> is walking around backstage now!";
inline constexpr std::string_view kWeaponFromNowhere =
    "And out of nowhere, <feud wrestler 2> appears and hits <feud wrestler 1> with <feud weapon 2>!";

}  // namespace angles
