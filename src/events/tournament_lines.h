/*
 * Holds the tournament's lines as templates whose angle-bracket tags are filled by matches::expand
 * from the context tournamentContext builds. Single lines are string_views, and groups are fixed
 * arrays said in full. The code relies on some of those sizes: the four quarter-final pairings and
 * the six cues are indexed by bout and by reveal.
 */
#pragma once
// The one-night tournament's commentary and news, in the order the night
// tells them.
#include <array>
#include <string_view>

namespace events {

// The welcome, by the promotion's profile and the day.
inline constexpr std::string_view kWelcomeToMidweekShow = "Welcome to <midweek show>!";
// Told on a Monday under profile 2; profile 1 gets the next line instead.
inline constexpr std::string_view kWelcomeToMondayShow = "Welcome to <Monday show in ratings>!";
inline constexpr std::string_view kWelcomeEveryoneToMondayShow = "Welcome everyone to <Monday show in ratings>!";
// Told only under profile 1 on a PPV night, after any Monday line.
inline constexpr std::string_view kWelcomeToKingOfTheRing = "Welcome to this year's King Of The Ring!";

// What is at stake tonight.
inline constexpr std::string_view kTonightForTheTitle =
    "Tonight, 8 men will enter a tournament, and 1 man will leave with the <title>!";
// Told off a PPV when the title combo reads No Title.
inline constexpr std::string_view kTonightNoTitle = "Tonight, an entire 8 man tournament will take place!";
// Told instead of either title line on a PPV night.
inline constexpr std::array<std::string_view, 2> kTonightKingOfTheRing = {
    "We have 8 superstars of the <settings item 3> in the tournament!",
    "Each one of them wants to be the <year> King Of The Ring!",
};
inline constexpr std::string_view kFirstMatch = "We're just about ready for our first match of the evening!";

// The quarter-finals: the pairing, the wait, the winner <x>, and his line.
inline constexpr std::array<std::string_view, 4> kQuarterFinals = {
    "<q1> vs <q2>",
    "<q3> vs <q4>",
    "<q5> vs <q6>",
    "<q7> vs <q8>",
};
// Queued before the coin is drawn, so the winner's name comes on the line after it.
inline constexpr std::string_view kQuarterFinalWinnerIs = "The winner of the match...";
// Said with the bout's winner passed in, for quarter-finals and semi-finals alike.
inline constexpr std::string_view kBoutWinner = "<x>!";
// The after-lines differ in size, one array per bout, each walked whole. The second and fourth
// name a semi-finalist revealed by an earlier bout.
inline constexpr std::array<std::string_view, 1> kAfterQuarterFinal1 = {"<x> is through to the Semi Finals!"};
inline constexpr std::array<std::string_view, 2> kAfterQuarterFinal2 = {
    "<x> has booked his place in the next round!",
    "He will face <s1>!",
};
inline constexpr std::array<std::string_view, 1> kAfterQuarterFinal3 = {"<x> is through to the final four!"};
inline constexpr std::array<std::string_view, 1> kAfterQuarterFinal4 = {"<x> is set to meet <s3> in the Semi Finals!"};

// The cue lines: each follows the win it reveals on the bracket, the
// semi-finalists 1 to 4, then the finalists 1 and 2.
inline constexpr std::array<std::string_view, 6> kCueLines = {
    "To see who's going to be facing him in the Semi Finals, let's go to our next match!",
    "Two men are through to the Semi Finals, the 3rd place is up for grabs in our next match!",
    "Just one more place is left in the Semi Finals, and the winner of our next match will go through!",
    "The Quarter Finals are now complete!",
    "We are one match away from finding out who will be in the Final!",
    "The Final has been decided!",
};

// Backstage before the semi-finals, by a coin.
inline constexpr std::array<std::string_view, 2> kInterviewWithSemiFinalist2 = {
    "Let's now go backstage where <interviewer 1> is with <s2>!",
    "<s2> says that nobody is going to stop him getting to the final here tonight!",
};
// A coin picks this interview or the one with semi-finalist 2; each names its own interviewer.
inline constexpr std::array<std::string_view, 2> kInterviewWithSemiFinalist4 = {
    "Let's now go backstage where <interviewer 2> is with <s4>!",
    "<s4> says that nobody is going to stop him getting to the final here tonight!",
};

// The semi-finals.
inline constexpr std::array<std::string_view, 2> kSemiFinalsBegin = {
    "It's time for the Semi Finals to begin!",
    "Let's go to the ring for the first Semi Final match!",
};
// Indexed by the semi-final k, 1 or 2.
inline constexpr std::array<std::string_view, 2> kSemiFinals = {
    "<s1> vs <s2>",
    "<s3> vs <s4>",
};
inline constexpr std::string_view kSemiFinalWinnerIs = "The winner is...";
// Said after the bout-winner line; the finalist's cue follows it.
inline constexpr std::string_view kThroughToTheFinal = "<x> is through to the Final!";

// The final: the finalists, the interview with the second, the bout.
inline constexpr std::string_view kFinalistsCollide = "<f1> and <f2> will collide tonight in this very ring!";
// Always told before the final; the finalist lines after it depend on the night.
inline constexpr std::string_view kFinalInterview = "<interviewer 1> is with <f2> backstage!";
// Told on a title night that is not a PPV.
inline constexpr std::array<std::string_view, 2> kFinalistForTheTitle = {
    "<f2> says he has already proved himself tonight...",
    "But he's going to do it one more time, and lift the <title>!",
};
// Told whenever the title reads No Title, even on a PPV.
inline constexpr std::string_view kFinalistWinningStreak =
    "<f2> says he's going to increase his one-night winning streak to 3 wins!";
// Told on every PPV night.
inline constexpr std::string_view kFinalistKingOfTheRing =
    "<f2> guarantees he is walking out of here tonight the brand new King Of The Ring!";
// The winner's coin is drawn only after these three lines are queued.
inline constexpr std::array<std::string_view, 3> kFinal = {
    "It's time for the Final!",
    "<f1> vs <f2>",
    "And the winner is...",
};
// Expanded after the winner has been set, so it names him.
inline constexpr std::string_view kTournamentWinner = "<w>!";
inline constexpr std::string_view kWinsTheTitle = "<w> has won the <title>!";
// Follows the winner line on a PPV; kWinsTheTitle is told only off a PPV with a title.
inline constexpr std::string_view kKingOfTheRing = "<w> is the <year> King Of The Ring!";

// The news of the night: the match of the night, then the worst.
inline constexpr std::array<std::string_view, 2> kShowNews = {
    "The match of the night at our last show was <best>.",
    "Critics are calling the worst match of our last show <worst>.",
};
// Chosen over kShowNews on a PPV night, with the same best and worst.
inline constexpr std::array<std::string_view, 2> kPpvNews = {
    "The match of the night at the Pay Per View was <best>.",
    "Critics are calling the worst match of the Pay Per View <worst>.",
};

}  // namespace events
