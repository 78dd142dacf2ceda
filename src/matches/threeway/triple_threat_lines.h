#pragma once
// The triple threat: three openings by ring style and the six endings.
#include <array>
#include <string_view>

namespace matches::threeway {

// Two lines per ring style (kRingStyles order), by the draw of 1 or 2: the
// man who opens on top.
inline constexpr std::array<std::string_view, 16> kTripleOpenings = {
    // Old Heavyweight
    "<first> starts things off in his favour, using a series of right hands on <second> and <third>!",
    "<first> dominates <second> and <third> with right hands in the early going!",
    // Basic Wrestler
    "<first> wastes no time, and keeps <second> and <third> down with clotheslines and slams!",
    "<first> straight away uses slams and clotheslines to keep his two opponents down early on!",
    // Technical Wrestler
    "<first> uses some great wrestling ability at the start of the match to fend off <second> and <third>!",
    "<first> out wrestling both <second> and <third> to take the early lead!",
    // High Flyer
    "<first> gets the match off to a quick start and takes out <second> and <third> early on!",
    "<first> wastes no time at all, unloading with rapid offense on <second> and <third>!",
    // Cruiserweight
    "The match kicks off with a series of great moves from <first> as he takes control!",
    "<first> starts the match in top gear and uses his speed to gain the early lead!",
    // Hardcore
    "<first> gets stuck into <second> and <third> straight away with some wild punches!",
    "<first> fights off the challenge of <second> and <third> to gain early control of the match!",
    // Powerful
    "<first> gets straight into the match and uses his power to keep down both the other men!",
    "<first> unloads with a series of stiff moves to take the lead in this match!",
    // Big Man
    "<first> uses his size to gain control over <second> and <third>!",
    "<first> sees off the attacks of <second> and <third>, using his size to his advantage!",
};

// The man who takes over from him.
inline constexpr std::array<std::string_view, 16> kTripleTakeovers = {
    // Old Heavyweight
    "<second> gets himself into the match with some right hands!",
    "<second> manages to overcome the lead taken by <first> and takes control for himself!",
    // Basic Wrestler
    "<second> turns things around in his favour and takes control of the match!",
    "<second> uses a mistake from <first> to take control for himself!",
    // Technical Wrestler
    "<second> with a great reversal takes the advantage over the other two men!",
    "<second> puts on a wrestling exhibition as he gains control over <first> and <third>!",
    // High Flyer
    "<second> uses some high flying offense to fight back into the match and gain control!",
    "<second> is quick to make use of a mistake by <first> and takes control of the match himself!",
    // Cruiserweight
    "<second> amazes the fans with some outstanding moves which turn the match round in his favour!",
    "Out of nowhere comes <second> now, and he's using some impressive moves to keep control over the other two!",
    // Hardcore
    "<second> fights his way out of trouble and manages to put himself in control of the match!",
    "<second> swings wildly using pure instinct, and it gets him into a leading position in this match!",
    // Powerful
    "<second> absorbs the pain and mounts a comeback which takes him into the lead!",
    "<second> looks focussed! He shuts out the pain and powers his way into control of the match!",
    // Big Man
    "<second> manages to force his way into the match using his weight advantage!",
    "<second> manages to take control and keep it, using his massive weight to his advantage!",
};

// The man who takes over last.
inline constexpr std::array<std::string_view, 16> kTripleLastTakeovers = {
    // Old Heavyweight
    "<third> finally fights his way into the match and takes control over <second> and <first>!",
    "<third> kicks and punches his way into this match and finally takes the lead for himself!",
    // Basic Wrestler
    "<third> now pulls himself into control of the match!",
    "<third> fights his way into the match and takes control of <first> and <second>!",
    // Technical Wrestler
    "<third> uses all his wrestling knowledge to force his way into control of the match!",
    "Some great technical skill from <third> puts him in control of the other two in this match!",
    // High Flyer
    "<third> outwits <second> and keeps him and <first> down with some high flying offense!",
    "<third> finally overcomes the offense he has taken from <first> and <second> and gets himself in control!",
    // Cruiserweight
    "Within a split second, <third> turned things round in his favour with some incredible moves!",
    "<third> suddenly hits a series of fantastic moves on both <first> and <second> and holds the advantage!",
    // Hardcore
    "<third> shakes off the punishment he has taken, and delivers some of his own to <first> and <second>!",
    "<third> is battered and bruised, but he takes on both <first> and <second> and delivers a brutal beating to "
    "both men!",
    // Powerful
    "And suddenly <third> mows down <first> and <second> with seemingly no effort!",
    "Just as <third> is down, he comes back fighting, hitting stiff punches on both men!",
    // Big Man
    "A barrage of forearms send <third> into control of the match now!",
    "<third> shakes off the beating he has received, and delivers a powerful beating to <first> and <second>!",
};

// The endings, told with <X> and <Y> as the ending casts them: an ending and
// its twin are one story with the two losers' parts exchanged.

// The winner knocks <X> out of the ring and beats <Y>.
inline constexpr std::string_view kKnockedOut = "And <W> knocks <X> out of the ring!";
inline constexpr std::array<std::string_view, 3> kKnockedOutPin = {
    "<W> gets the <W's finisher> on <Y>!",
    "<X> is struggling to get up on the outside!",
    "And the referee counts the 3!",
};
inline constexpr std::array<std::string_view, 3> kKnockedOutSubmission = {
    "<W> gets <Y> in the <W's finisher>!",
    "<X> tries to get back into the ring to break the hold!",
    "But <Y> taps out!",
};

// <X> goes for his finisher on <Y>; the winner stops it and beats <X>.
inline constexpr std::string_view kXMakesTheCover = "<X> makes the cover!";
inline constexpr std::array<std::string_view, 3> kSavePin = {
    "<X> gets the <X finisher> on <Y>!",
    kXMakesTheCover,
    "But <W> makes the save!",
};
inline constexpr std::array<std::string_view, 2> kSaveSubmission = {
    "<X> gets <Y> in the <X finisher>!",
    "<W> breaks the hold!",
};

// <X> gets the winner out of the ring and goes for his finisher on <Y>; the
// winner comes back in and beats <X>.
inline constexpr std::string_view kWinnerOutside = "<X> gets <W> out of the ring!";
inline constexpr std::array<std::string_view, 3> kBackInPin = {
    "And <X> gets the <X finisher> on <Y>!",
    kXMakesTheCover,
    "But <W> gets back in the ring and breaks the count!",
};
inline constexpr std::array<std::string_view, 2> kBackInSubmission = {
    "And <X> gets <Y> in the <X finisher>!",
    "But <W> gets back in the ring and breaks the hold!",
};

// The winner's finisher on <X>, after the save or the return: the pin (its
// count worded one way after the save, the other after the return), or the
// submission.
inline constexpr std::string_view kWinnerPinsX = "<W> gets the <W's finisher> on <X>!";
inline constexpr std::array<std::string_view, 2> kXTapsOut = {
    "<W> gets <X> in the <W's finisher>!",
    "<X> taps out!",
};

}  // namespace matches::threeway
