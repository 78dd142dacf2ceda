#pragma once
// The promotion settings list (`world.info`): one item per line of the chosen
// promotion info file, item k being line k + 1. This is the one place that
// says what each item means; every reader goes through these names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/kinds.h"
#include "state/lines.h"
#include "state/list.h"

namespace shell::settings {

// A complete info file has this many lines (items 0 to 122).
constexpr int kInfoLines = 123;

// Item 0 is a label, but must not be empty: a loaded list whose item 0 is
// empty is rebuilt from the promotion's info file.
constexpr int firstLabel = 0;

// The promotions.
constexpr int promotionCode = 1;      // the player's code, e.g. "WWF"; copied to world.federation
constexpr int fullName = 3;           // the player's promotion's full name
constexpr int transferNewsName = 5;   // "... has left <5> and signed a deal with <19>."
constexpr int runningName = 7;        // the player's promotion in running text
constexpr int rivalCode = 9;          // main rival's code: main screen button caption
constexpr int rivalObjectName = 13;   // main rival as an object in running text
constexpr int rivalDisplayName = 15;  // "Roster of <15>"
constexpr int thirdCode = 17;         // third promotion's code: main screen button caption
constexpr int thirdDisplayName = 19;  // "Roster of <19>"

// Belts 1 (world title) to 6 (tag team titles).
constexpr int beltName(int belt) { return 17 + 4 * belt; }     // 21, 25, ..., 41
constexpr int beltCaption(int belt) { return 19 + 4 * belt; }  // 23, 27, ..., 43: champions screen captions

// Shows and pictures.
constexpr int mondayShow = 45;           // booking heading, the show's opening line
constexpr int mondayShowInRatings = 47;  // the player's Monday show in ratings and verdict texts
constexpr int midweekShow = 49;
constexpr int rivalMondayShow = 53;
constexpr int logoPicture = 55;          // picture file name
constexpr int mondayPicture = 57;        // picture file name
constexpr int midweekPicture = 59;       // picture file name

constexpr int trainingCamp = 61;     // the camp's name: main screen button caption
constexpr int startingBalance = 63;  // whole dollars, read by the new game only
constexpr int interviewer1 = 65;
constexpr int interviewer2 = 67;

// PPV name of month 1 (January, item 69) to 12 (December, item 91).
constexpr int ppvName(int month) { return 69 + 2 * (month - 1); }

// "1" or "2": which big promotion the player runs (own and rival rosters,
// midweek day, PPV week, manager list, cage script). Not the promotion code.
constexpr int profile = 93;
constexpr int description = 94;  // one line, shown on the promotion choice screen

// Of a pair of things of the two big promotions, the one saved as `wcw` and
// the one saved as `wwf`, the main rival's by the profile: the first under
// "1", the second under "2", none under any other profile.
template <class T>
T* rivalOf(std::string_view profileItem, T& wcw, T& wwf) {
    return profileItem == "1" ? &wcw : profileItem == "2" ? &wwf : nullptr;
}
// The same for the player's own promotion: the other of the pair.
template <class T>
T* ownOf(std::string_view profileItem, T& wcw, T& wwf) {
    return rivalOf(profileItem, wwf, wcw);
}

// The code of the promotions that are neither the rival nor the third.
inline constexpr const char* kOtherCode = "Other";

// Which promotions a promotion code names: the main rival (item 9), the third
// promotion (item 17) and the others ("Other"). Each is told on its own, so a
// code the rival and the third share names both.
struct Named {
    bool rival = false, third = false, other = false;
};

// What the board measures the player against.
constexpr int expectedChampionDraw = 96;  // 0-100 draw scale
constexpr int expectedMondayRating = 98;
constexpr int expectedPpvBuyRate = 100;
constexpr int expectedBalance = 102;      // whole dollars
constexpr int topLineDraw = 104;          // 0-100 draw scale

// The optional challenge.
constexpr int challengeJudged = 105;         // set to "No" after a successful judgement
constexpr int challengeSet = 106;            // "Yes" = a challenge is set
constexpr int challengeRatingTarget = 108;   // empty = none
constexpr int challengeBalanceTarget = 110;  // empty = none
constexpr int challengeLeadTarget = 112;     // empty = none
constexpr int challengeMustLead = 114;       // "Yes" = must be ahead of the rival
constexpr int challengeWeeks = 116;          // compared as text with the week count
constexpr int challengeRatingResult = 117;   // "Yes" / "No" once judged
constexpr int challengeBalanceResult = 118;
constexpr int challengeLeadResult = 119;
constexpr int challengeAheadResult = 120;
constexpr int challengeStartDay = 121;       // "Used By QX" until started, then a weekday name
constexpr int challengeWeekCount = 122;

constexpr const char* kChallengeNotStarted = "Used By QX";

// The items checked by kind, by a new game at the logo's click and by the
// loader in a saved list. Every other item is a text, a code the rules compare
// or the game's own record of the challenge. A number may be left empty: the
// rules read nothing as 0, or as no target. The profile and the switches are
// compared as exact text, so only their own spellings are taken, never nothing.
struct ItemKind {
    int item;
    state::Kind kind;
};
inline constexpr ItemKind kKinds[] = {
    {startingBalance, state::Kind::wholeOrEmpty},        {expectedChampionDraw, state::Kind::wholeOrEmpty},
    {expectedMondayRating, state::Kind::numberOrEmpty},  {expectedPpvBuyRate, state::Kind::numberOrEmpty},
    {expectedBalance, state::Kind::wholeOrEmpty},        {topLineDraw, state::Kind::wholeOrEmpty},
    {challengeRatingTarget, state::Kind::numberOrEmpty}, {challengeBalanceTarget, state::Kind::wholeOrEmpty},
    {challengeLeadTarget, state::Kind::wholeOrEmpty},    {challengeWeeks, state::Kind::wholeOrEmpty},
    {profile, state::Kind::profile},                     {challengeSet, state::Kind::yesNo},
    {challengeMustLead, state::Kind::yesNo},
};

// The label on the line before an item, as the shipped files hold it. The game
// reads the items by their line, never by their label: a label out of place
// only tells where a line was added or removed. The description and the
// challenge's own record have none.
struct ItemLabel {
    int item;
    const char* label;
};
inline constexpr ItemLabel kLabels[] = {
    {promotionCode, "Promotion Code"},
    {fullName, "Promotion Full Name"},
    {transferNewsName, "Transfer News Promotion Name"},
    {runningName, "Promotion Name In Running Text"},
    {rivalCode, "Main Rival Code"},
    {11, "Main Rival Full Name"},
    {rivalObjectName, "Main Rival Name In Running Text"},
    {rivalDisplayName, "Main Rival Display Name"},
    {thirdCode, "Third Promotion Code"},
    {thirdDisplayName, "Third Promotion Display Name"},
    {beltName(1), "Belt 1 Name"},
    {beltCaption(1), "Belt 1 Caption"},
    {beltName(2), "Belt 2 Name"},
    {beltCaption(2), "Belt 2 Caption"},
    {beltName(3), "Belt 3 Name"},
    {beltCaption(3), "Belt 3 Caption"},
    {beltName(4), "Belt 4 Name"},
    {beltCaption(4), "Belt 4 Caption"},
    {beltName(5), "Belt 5 Name"},
    {beltCaption(5), "Belt 5 Caption"},
    {beltName(6), "Belt 6 Name"},
    {beltCaption(6), "Belt 6 Caption"},
    {mondayShow, "Monday Show"},
    {mondayShowInRatings, "Monday Show In Ratings"},
    {midweekShow, "Midweek Show"},
    {51, "Midweek Show Short Name"},
    {rivalMondayShow, "Main Rival Monday Show"},
    {logoPicture, "Logo Picture"},
    {mondayPicture, "Monday Show Picture"},
    {midweekPicture, "Midweek Show Picture"},
    {trainingCamp, "Training Camp"},
    {startingBalance, "Starting Balance"},
    {interviewer1, "First Interviewer"},
    {interviewer2, "Second Interviewer"},
    {ppvName(1), "January PPV"},
    {ppvName(2), "February PPV"},
    {ppvName(3), "March PPV"},
    {ppvName(4), "April PPV"},
    {ppvName(5), "May PPV"},
    {ppvName(6), "June PPV"},
    {ppvName(7), "July PPV"},
    {ppvName(8), "August PPV"},
    {ppvName(9), "September PPV"},
    {ppvName(10), "October PPV"},
    {ppvName(11), "November PPV"},
    {ppvName(12), "December PPV"},
    {profile, "Promotion Profile"},
    {expectedChampionDraw, "Expected Champion Draw"},
    {expectedMondayRating, "Expected Monday Rating"},
    {expectedPpvBuyRate, "Expected PPV Buy Rate"},
    {expectedBalance, "Expected Bank Balance"},
    {topLineDraw, "Top Line Draw"},
    {challengeSet, "Challenge Set"},
    {challengeRatingTarget, "Challenge Rating Target"},
    {challengeBalanceTarget, "Challenge Balance Target"},
    {challengeLeadTarget, "Challenge Weeks Leading Target"},
    {challengeMustLead, "Challenge Must Lead"},
    {challengeWeeks, "Challenge Length In Weeks"},
};

// The label item `item` should hold: the one before a labelled item; none
// (nullptr) where no label stands.
constexpr const char* labelAt(int item) {
    for (const ItemLabel& l : kLabels)
        if (l.item - 1 == item) return l.label;
    return nullptr;
}

// The lines a settings list holds as the game counts them: blank lines past
// its last item, at its end, aside. A whole list holds kInfoLines.
inline std::size_t linesHeld(const std::vector<std::string>& info) { return state::linesHeld(info, kInfoLines); }

// What is wrong with a settings list's count of lines, for a box after
// `The file "wwfinfo.txt" `: none when it holds kInfoLines, blank lines past
// them aside. A line added or removed anywhere moves every item after it, so a
// list of another count is refused, and the first label out of place tells
// where: "holds 124 lines, and the game reads 123, one item a line, so a line
// was added. The first line out of place is line 1, ..."
std::optional<std::string> countMisfit(const std::vector<std::string>& info);

// The same for the whole list: its count, then each item of kKinds by its
// kind, stored in its kind's one spelling. The new game and the loader both
// check a list by it: `holds "lots" on line 64, after the label "Starting
// Balance", which takes a whole number or nothing.`
std::optional<std::string> misfit(std::vector<std::string>& info);

// Item i; at or past the end of the list (or below 0) it reads "".
inline std::string read(const std::vector<std::string>& info, int i) { return state::itemAt(info, i); }

// The promotions `code` names, by the settings `info`.
inline Named named(const std::vector<std::string>& info, std::string_view code) {
    return {code == read(info, rivalCode), code == read(info, thirdCode), code == kOtherCode};
}

// Replaces item i; a short list is first filled up with empty items.
inline void write(std::vector<std::string>& info, int i, std::string value) {
    if (i < 0) return;
    if (i >= static_cast<int>(info.size())) info.resize(i + 1);
    info[i] = std::move(value);
}

}  // namespace shell::settings
