/*
 * Holds the Monday build-up stories as compile-time tables. Each block of lines is a std::array of
 * string_view, each scene wraps one block as a span with its show segment, a telling condition and
 * an asIs flag, and each story is an array of scenes. The stories are grouped by match type and by
 * where the champion stands. Mirrored tables repeat their model scene for scene and differ only in
 * scenes whose line array is replaced or marked asIs. Angle-bracket tags such as <w1>, <title> or
 * <interviewer 2> stay in the text, to be filled from the story's context when it is told; nothing
 * here holds or changes state.
 */
#pragma once
// The Monday show's build-up stories around its main event. Each story is a
// table of scenes: a run of lines and the show segment it is played in.
// A mirrored story (its model with the men of card slots 1 and 2 in each
// other's places) lists its model's scenes and is told with the slots
// swapped; a scene marked asIs keeps them as they are: a line the mirror
// words its own way.
#include <array>
#include <span>
#include <string_view>

namespace angles::monday {

using Lines = std::span<const std::string_view>;

// When a scene is told: always, only with a title on the line, or only when
// the challenger is a crowd favourite.
enum class When { always, titleOnTheLine, crowdFavourite };

// One step of a story, built by brace initialization such as {2, kOutsideTheOffice}, which leaves
// when at always and asIs false. Because the fields are positional, an asIs scene must also spell
// out its When, as in {2, kTitleMatchTonight, When::always, true}.
struct Scene {
    // Each story table in this file lists its scenes with segments that never go down. A story may
    // skip segments: kChokeStory uses only 1 and 5, and kInterviewCrashedStory starts at 3.
    int segment;  // show segment list 1 to 5
    // Views a line array declared inline constexpr at namespace scope, so the span never outlives
    // its storage. A std::array converts to it implicitly and carries its length, for example 3
    // for kLimoArrival.
    Lines lines;
    // Only titleOnTheLine and crowdFavourite make a scene optional. Here they mark the hardcore
    // and tag team title announcements and the fans' reaction in both night-off tables.
    When when = When::always;
    // Set only in mirrored tables. In a model story it stays false, since the model's lines are
    // already written for the unswapped slots.
    bool asIs = false;
};
using Story = std::span<const Scene>;

// The show's opening line, kept apart from every story table; its one tag is filled like the
// scenes' tags.
inline constexpr std::string_view kWelcome = "Welcome to <settings item 45>!";

// ---- Singles, no stipulation, the top title on the line.

// Face champion, draw 1: a limousine arrival and a title shot granted.
inline constexpr std::array<std::string_view, 3> kLimoArrival = {
    "We're looking outside now as a Limo' pulls up...",
    "It's the <belt 1 caption>, <w1>!",
    "<w1> has arrived!",
};
// Shared by both limo tables. In the mirror the slots are swapped, so <w2> here then names the man
// in slot 1.
inline constexpr std::array<std::string_view, 1> kOutsideTheOffice = {
    "Backstage, <w2> is outside the Commisioner's office!",
};
// This line and the next differ only in how the Commissioner's title is spelled: kLimoStory tells
// this one and kLimoStoryMirrored the next.
inline constexpr std::array<std::string_view, 1> kCommisionerOpensTheDoor = {
    "The Commisioner, <player>, opens the door!",
};
// Used only by kLimoStoryMirrored, without asIs, so its <player> tag is the only one it needs
// filled.
inline constexpr std::array<std::string_view, 1> kCommissionerOpensTheDoor = {
    "The Commissioner, <player>, opens the door!",
};
inline constexpr std::array<std::string_view, 2> kTitleShotAgreed = {
    "<w2> is demanding a title shot tonight!",
    "And the Commisioner has agreed to it!",
};
// In kLimoStoryMirrored this same array is marked asIs. Worked: in the mirror the champion sits in
// slot 2 and the challenger in slot 1. Swapped telling would read champion against challenger, but
// asIs keeps <w1> as slot 1's man, so the mirror names the challenger first.
inline constexpr std::array<std::string_view, 1> kTitleMatchTonight = {
    "It's going to be <w1> against <w2> tonight! And the <title> is going to be on the line!",
};
inline constexpr std::array<std::string_view, 2> kWalkingOutTheChampion = {
    "<interviewer 2> is with the <belt 1 caption> backstage!",
    "<w1> says tonight, he's walking in the <belt 1 caption> and he's walking out the <belt 1 caption>!",
};
inline constexpr std::array<std::string_view, 1> kPreparingForTheTitleMatch = {
    "We're looking in the locker room now, and the two competitors are preparing for the <title> match coming up "
    "next!",
};
// Seven scenes across segments 1, 2, 4 and 5; four of them share segment 2, and segment 3 gets no
// line from this story.
inline constexpr Scene kLimoStory[] = {
    {1, kLimoArrival},       {2, kOutsideTheOffice},      {2, kCommisionerOpensTheDoor},   {2, kTitleShotAgreed},
    {2, kTitleMatchTonight}, {4, kWalkingOutTheChampion}, {5, kPreparingForTheTitleMatch},
};
// Same seven scenes as kLimoStory. Only two differ: the door line uses the other spelling, and the
// title-match announcement is asIs, so it alone is read with the slots unswapped.
inline constexpr Scene kLimoStoryMirrored[] = {
    {1, kLimoArrival},
    {2, kOutsideTheOffice},
    {2, kCommissionerOpensTheDoor},
    {2, kTitleShotAgreed},
    {2, kTitleMatchTonight, When::always, true},
    {4, kWalkingOutTheChampion},
    {5, kPreparingForTheTitleMatch},
};

// Face champion, draw 2: an open challenge and a brawl.
inline constexpr std::array<std::string_view, 3> kOpenChallenge = {
    "<w1>'s music begins, and here comes the <belt 1 caption>!",
    "<w1> is in the ring, and he's got a microphone!",
    "He says he'll put his title on the line tonight to whoever wants the shot!",
};
// Told swapped in the model's own table; in the mirror it is replaced by the next array.
inline constexpr std::array<std::string_view, 1> kChallengerInTheAisle = {
    "And <w2>'s music begins, and he comes out and stands in the aisle with a microphone of his own!",
};
// Replaces kChallengerInTheAisle in the mirror and is asIs. Worked: its <w1> is slot 1's man, the
// same man the model's <w2> would name once the slots are swapped, so only the wording changes.
inline constexpr std::array<std::string_view, 1> kChallengerInTheAisleMirrored = {
    "And <w1>'s music begins! He comes out and stands in the aisle with a microphone of his own!",
};
// The five-line brawl closes the opening segment and ends by handing over to the first match, so
// it is told after both entrances.
inline constexpr std::array<std::string_view, 5> kOpenChallengeBrawl = {
    "<w2> tells <w1> to give him the shot at the title tonight!",
    "<w1> accepts the challenge! And he tells <w2> to get in the ring right now!",
    "<w2> gets in the ring, and the two men start brawling!",
    "Security has come out to break them up! They're going to have to save it until the end of the night!",
    "As the ring clears, we're ready for our first match!",
};
inline constexpr std::array<std::string_view, 2> kStrongWords = {
    "<w1> is backstage with <interviewer 1>!",
    "And the <belt 1 caption> has some strong words to say about his match tonight!",
};
inline constexpr std::array<std::string_view, 1> kMainEventForTheTitle = {
    "And now it's time for our main event, for the <title>!",
};
// Three scenes share segment 1 and there is none in segments 2 or 3; the interview and the
// main-event call fill segments 4 and 5.
inline constexpr Scene kOpenChallengeStory[] = {
    {1, kOpenChallenge}, {1, kChallengerInTheAisle}, {1, kOpenChallengeBrawl},
    {4, kStrongWords},   {5, kMainEventForTheTitle},
};
// Differs from kOpenChallengeStory only in its second scene.
inline constexpr Scene kOpenChallengeStoryMirrored[] = {
    {1, kOpenChallenge},        {1, kChallengerInTheAisleMirrored, When::always, true},
    {1, kOpenChallengeBrawl},   {4, kStrongWords},
    {5, kMainEventForTheTitle},
};

// Face champion, draw 3: the champion attacked on arrival.
inline constexpr std::array<std::string_view, 3> kAttackedOnArrival = {
    "<w1>, the <belt 1 caption> is just arriving at the arena with his luggage!",
    "And out of nowhere, <w2> attacks him with a chair!",
    "<w2> destroys the <belt 1 caption> with a steel chair, and leaves him lying out cold!",
};
inline constexpr std::array<std::string_view, 5> kCallsOutTheChampion = {
    "<w2> is coming to the ring with a microphone!",
    "He's calling out the <belt 1 caption>!",
    "We don't know what sort of condition <w1> will be in!",
    "<w2>'s challenge has gone unanswered! He says <w1> isn't man enough to come out here!",
    "He's challenging <w1> to a match tonight, for the <title>! He says if <w1> doesn't show up, he "
    "will automatically win the title!",
};
// Told swapped in kAttackStory; the attacker's interview is given to <interviewer 1>.
inline constexpr std::array<std::string_view, 1> kQuestionedAboutTheAttack = {
    "<interviewer 1> is backstage with <w2> now, and he's questioning him about the attack with a chair!",
};
// The asIs mirror of the attack interview. It moves the interview to <interviewer 2> while still
// naming the attacker. Worked: in the mirror the attacker is in slot 1; the model's <w2> would
// swap to him, and this line's unswapped <w1> names him directly.
inline constexpr std::array<std::string_view, 1> kQuestionedAboutTheAttackMirrored = {
    "<interviewer 2> is backstage with <w1> now, and he's questioning him about the attack with a chair!",
};
// Shared by both attack tables and told swapped in each, so <w2> names the attacker in both.
inline constexpr std::array<std::string_view, 1> kKnowsNothing = {
    "<w2> says he knows nothing about it!",
};
// Starts the referee's count with the challenger alone in the ring, then brings the champion in.
// It closes the story in segment 5.
inline constexpr std::array<std::string_view, 3> kChampionShowsUp = {
    "It's time for the main event to start! <w2> is in the ring, and he tells the referee to start counting "
    "the Champion out!",
    "Wait a minute! Here comes the <belt 1 caption>, <w1>!",
    "The match is on!",
};
// Five scenes across segments 1, 2, 4 and 5, with two in segment 4.
inline constexpr Scene kAttackStory[] = {
    {1, kAttackedOnArrival}, {2, kCallsOutTheChampion}, {4, kQuestionedAboutTheAttack},
    {4, kKnowsNothing},      {5, kChampionShowsUp},
};
// Only the third scene differs from kAttackStory; all others reuse the model's arrays.
inline constexpr Scene kAttackStoryMirrored[] = {
    {1, kAttackedOnArrival}, {2, kCallsOutTheChampion}, {4, kQuestionedAboutTheAttackMirrored, When::always, true},
    {4, kKnowsNothing},      {5, kChampionShowsUp},
};

// Heel champion, draw 1: the Commissioner forces him to defend.
inline constexpr std::array<std::string_view, 1> kOpeningMatchAboutToBegin = {
    "And our opening match is about to begin!",
};
// Shared by both forced-defence tables, where it names the champion only through <belt 1 caption>,
// so no slot tag needs swapping.
inline constexpr std::array<std::string_view, 1> kComesWithTheGold = {
    "The <belt 1 caption>'s music starts up and he comes to the ring with the gold!",
};
// Told swapped in kForcedDefenceStory, so <w1> there is the heel champion in slot 1.
inline constexpr std::array<std::string_view, 3> kTopOfThePromotion = {
    "<w1>, with the microphone, makes sure everyone knows he is at the top of <settings item 3>!",
    "Wait a minute! That's the Commissioner, <player>'s music!",
    "The Commissioner is out here, and he's got a mic!",
};
// The asIs mirror of kTopOfThePromotion. Its unswapped <w2> is slot 2, the champion in the mirror,
// and it names <settings item 7> where the model names <settings item 3>. Its two Commissioner
// lines differ from the model only in spelling.
inline constexpr std::array<std::string_view, 3> kTopOfThePromotionMirrored = {
    "<w2>, with the microphone, makes sure everyone knows he is at the top of <settings item 7>!",
    "Wait a minute! That's the Commisioner, <player>'s music!",
    "The Commisioner is out here, and he's got a mic!",
};
// Kept swapped in the mirror, so each <w1> here then names slot 2's man, the champion.
inline constexpr std::array<std::string_view, 4> kProveYourWorth = {
    "He tells <w1> there's only one man at the top, and that's the Commisioner!",
    "He says <w1> should prove his worthiness to be the <belt 1 caption>!",
    "He says tonight, <w1> will have to defend the <title>!",
    "<w1> doesn't like being pushed around! He demands to know who he's facing tonight!",
};
// Told swapped in the model table: champion first, challenger second.
inline constexpr std::array<std::string_view, 1> kFacesTonight = {
    "The Commissioner says tonight, <w1> will face <w2>!",
};
// The asIs mirror of kFacesTonight. Worked: unswapped, <w2> is slot 2, the champion, and <w1> is
// slot 1, the challenger. So the mirror keeps the model's order, champion first, and differs only
// in spelling.
inline constexpr std::array<std::string_view, 1> kFacesTonightMirrored = {
    "The Commisioner says tonight, <w2> will face <w1>!",
};
// Shared by both tables and told swapped, so the man shouting is the champion in each.
inline constexpr std::array<std::string_view, 1> kLeavesToHisMusic = {
    "As <w1> shouts his disapproval, the Commisioner leaves to his music!",
};
// The challenger's segment-4 interview, told swapped in the mirror so it still names the
// challenger.
inline constexpr std::array<std::string_view, 2> kGoingToWalkOutChampion = {
    "<interviewer 1> is backstage with <w2>!",
    "<w2> says he's going to walk out tonight the <belt 1 caption>!",
};
// Closes both forced-defence tables in segment 5 by naming only the challenger and the title.
inline constexpr std::array<std::string_view, 1> kPreparingForHisShot = {
    "<w2> is in the locker room, preparing for his shot at the <title>! That match is coming up next!",
};
// Eight scenes, five of them in segment 2, which carries the whole in-ring confrontation from
// entrance to exit.
inline constexpr Scene kForcedDefenceStory[] = {
    {1, kOpeningMatchAboutToBegin}, {2, kComesWithTheGold},    {2, kTopOfThePromotion},
    {2, kProveYourWorth},           {2, kFacesTonight},        {2, kLeavesToHisMusic},
    {4, kGoingToWalkOutChampion},   {5, kPreparingForHisShot},
};
// Matches kForcedDefenceStory one for one. Scenes three and five are replaced and asIs; every
// other scene reuses the model's own array.
inline constexpr Scene kForcedDefenceStoryMirrored[] = {
    {1, kOpeningMatchAboutToBegin},
    {2, kComesWithTheGold},
    {2, kTopOfThePromotionMirrored, When::always, true},
    {2, kProveYourWorth},
    {2, kFacesTonightMirrored, When::always, true},
    {2, kLeavesToHisMusic},
    {4, kGoingToWalkOutChampion},
    {5, kPreparingForHisShot},
};

// Heel champion, draw 2: he chokes the Commissioner, the challenger attacks.
inline constexpr std::array<std::string_view, 11> kChokesTheCommisioner = {
    "The Commisioner's music plays, and here comes <player>!",
    "He gets in the ring with a microphone in his hand!",
    "He asks the fans if they want to see a <title> match tonight!",
    "A cheer from the fans answers his question!",
    "<player> says that tonight, <w1> will have to put his title on the line against <w2>!",
    "Wait a minute! That's the <belt 1 caption>'s music!",
    "<w1> comes to the ring with the <title>!",
    "<w1> gets in the ring and starts to choke the commisioner! He tells him to change the match!",
    "And here comes <w2>!",
    "<w2> attacks <w1> and sends him out of the ring!",
    "Will he be able to come out on top later on, when the <title> is on the line?",
};
// Segment-5 interview that names only the challenger <w2> and the title.
inline constexpr std::array<std::string_view, 2> kAboutToBecomeChampion = {
    "<w2> is with <interviewer 2> as he prepares to come out for his shot at the <title>!",
    "He says he is about to become the <belt 1 caption>!",
};
// Only segments 1 and 5 get lines: the whole eleven-line confrontation is one segment-1 scene, and
// this file gives it no mirrored table.
inline constexpr Scene kChokeStory[] = {{1, kChokesTheCommisioner}, {5, kAboutToBecomeChampion}};

// The champion is not in the match, or the title is vacant.
inline constexpr std::array<std::string_view, 2> kCommisionerKicksOff = {
    "We're kicking off this week's show with a word from the Commisioner, <player>!",
    "The Commissioner gets in the ring with the microphone!",
};
// Uses <champion> for the titleholder who stands outside the match, while <w1> and <w2> are the
// two men who will fight for the stripped belt.
inline constexpr std::array<std::string_view, 1> kStrippingHim = {
    "He says 'As everybody knows, the current <belt 1 caption> is <champion>. But as he is unable to defend that "
    "belt, I am stripping him of the title!'",
};
// Takes kStrippingHim's place in kVacantStory. It names no holder, so it fits a title that has
// none.
inline constexpr std::array<std::string_view, 1> kCurrentlyVacant = {
    "He says 'As everybody knows, the <title> is currently vacant!",
};
// Shared by the stripped and vacant stories; it books both slots for the title.
inline constexpr std::array<std::string_view, 3> kCrownANewChampion = {
    "He says 'Tonight we're going to crown a new Champion!'",
    "He says 'And the two men who will battle it out for the Title will be <w1> and <w2>!'",
    "There you have it! Tonight's main event will be <w1> against <w2> for the <title>!",
};
// Segment-4 interviews pairing <interviewer 1> with <w2> and <interviewer 2> with <w1>; shared by
// both stories.
inline constexpr std::array<std::string_view, 3> kBothMenFocussed = {
    "<interviewer 1> is backstage now with one of the men who will be going for the <title> tonight, <w2>!",
    "And <interviewer 2> is with <w1>, the other man hoping to become the <belt 1 caption> tonight!",
    "Both men seem focussed!",
};
// Four scenes: three in segment 1 and one in segment 4, with nothing in segments 2, 3 or 5.
inline constexpr Scene kStrippedStory[] = {
    {1, kCommisionerKicksOff}, {1, kStrippingHim}, {1, kCrownANewChampion}, {4, kBothMenFocussed}};
// Differs from kStrippedStory only in its second scene.
inline constexpr Scene kVacantStory[] = {
    {1, kCommisionerKicksOff}, {1, kCurrentlyVacant}, {1, kCrownANewChampion}, {4, kBothMenFocussed}};

// ---- Singles, no stipulation, another title or none.

inline constexpr std::array<std::string_view, 3> kSignedForTheGold = {
    "Earlier today, the Commisioner signed a match here tonight for the <title>!",
    "It's going to be <w1> against <w2>, fighting for the Gold!",
    "Now lets go to the ring for our opening match!",
};
// Segment-4 interview of the slot-1 man, told when the main event is for another title or none.
inline constexpr std::array<std::string_view, 1> kBackstageWithWrestler1 = {
    "<interviewer 1> is backstage with <w1> now!",
};
// Segment-5 interview of the slot-2 man with the other interviewer.
inline constexpr std::array<std::string_view, 1> kGoingToInterviewer2 = {
    "We're going to <interviewer 2> now, who is backstage with <w2>!",
};
// Three scenes, one each in segments 1, 4 and 5, splitting the two interviews across the last two.
inline constexpr Scene kOtherTitleStory[] = {
    {1, kSignedForTheGold}, {4, kBackstageWithWrestler1}, {5, kGoingToInterviewer2}};

// Thirteen lines told as one segment-1 scene. The match is only signed by its last line, which the
// segment-5 locker-room scene relies on.
inline constexpr std::array<std::string_view, 13> kMicBrawl = {
    "<w2> is coming to the ring with a microphone!",
    "<w2> steps into the ring and prepares to speak!",
    "He's got something to say about <w1>!",
    "Wait a minute! That's <w1>'s music!",
    "<w1> comes to the ring, and he's got a microphone as well!",
    "<w1> stands face to face with <w2> and says what he thinks of him!",
    "They're going back and forth on the mic here!",
    "Finally, one of them pushed it too far, and a brawl has erupted!",
    "<w2> and <w1> are fighting it out in the middle of the ring!",
    "Security comes out and separates the two!",
    "The Commisioner follows! He's got a microphone!",
    "The Commisioner says if these two want to fight, they can do it in a match!",
    "The Commisioner has signed these two to a match later on in the show!",
};
// Segment-5 preparation lines for both men; there is no title tag, so the line fits a non-title
// main event.
inline constexpr std::array<std::string_view, 2> kLastMinuteWeights = {
    "<w1> is backstage, preparing for his match!",
    "<w2> is in the locker room, doing some last minute weights!",
};
// Two scenes, in segments 1 and 5.
inline constexpr Scene kMicBrawlStory[] = {{1, kMicBrawl}, {5, kLastMinuteWeights}};

// Slot 1's man arrives on camera first and slot 2's man by limo; neither a title nor the
// Commissioner is named.
inline constexpr std::array<std::string_view, 3> kBothArrive = {
    "Our cameras are going backstage now, and here's <w1> entering the arena!",
    "A Limo has pulled up outside...and someone's getting out!",
    "It's <w2>!",
};
// The heel in slot 1 wipes out the face in slot 2 (told mirrored too).
inline constexpr std::array<std::string_view, 3> kInterviewCrashed = {
    "<w2> is backstage with <interviewer 1>!",
    "And out of nowhere, <w1> crashes the interview and wipes out <w2>!",
    "<w2> has been left motionless!",
};
// The segment-4 follow-up in which the man left motionless in segment 3 asks for the match against
// his attacker.
inline constexpr std::array<std::string_view, 2> kDemandsAMatch = {
    "Backstage, <w2> is in the Commissioner's office!",
    "He is demanding a match tonight with <w1> tonight!",
};
// Starts in segment 3; it is the only story in this file with no segment 1 or 2 scene.
inline constexpr Scene kInterviewCrashedStory[] = {{3, kInterviewCrashed}, {4, kDemandsAMatch}};
// Four lines in which <w2> confronts <w1> mid-interview and <w1> accepts, so the booking comes
// from the two men rather than the Commissioner.
inline constexpr std::array<std::string_view, 4> kFacesChallenge = {
    "<w1> is backstage with <interviewer 1>!",
    "Here comes <w2>!",
    "<w2> challenges <w1> to a match tonight!",
    "<w1> accepts the challenge!",
};

// ---- Ladder.

// Draw 1, the champion in slot 1 (told mirrored too).
inline constexpr std::array<std::string_view, 7> kBringsALadder = {
    "<w2> is coming out to the ring! And he's got a ladder!",
    "He sets it up in the ring, and calls out the <belt 1 caption>, <w1>!",
    "<w1>'s music starts up, and here comes the Champion!",
    "He stands in the entrance way, waiting to hear what <w2> has to say!",
    "<w2> challenges <w1> to hang his title above the ring, and give him a ladder match, tonight!",
    "<w1> has accepted the challenge!",
    "It's going to be <w1> against <w2> in a ladder match, for the <title>! Tonight!",
};
// Segment-3 interview of the champion in slot 1, naming him by both caption and slot.
inline constexpr std::array<std::string_view, 2> kLadderThoughts = {
    "<interviewer 1> is backstage with the <belt 1 caption>, <w1>!",
    "<w1> voices his thoughts on his ladder match, which is coming up later tonight!",
};
// Segment-4 interview of the slot-2 challenger with the other interviewer.
inline constexpr std::array<std::string_view, 2> kClimbsUpTheLadder = {
    "<interviewer 2> is with the challenger for the belt, <w2>!",
    "He guarantees it will be him who climbs up the ladder and takes the gold!",
};
// Three scenes in segments 1, 3 and 4; no line falls in segments 2 or 5.
inline constexpr Scene kLadderChallengeStory[] = {{1, kBringsALadder}, {3, kLadderThoughts}, {4, kClimbsUpTheLadder}};

// Draw 1, the champion in neither slot.
inline constexpr std::array<std::string_view, 8> kBrawlForALadderMatch = {
    "And the show is starting early, as <w1> and <w2> make their way to the ring, brawling all the "
    "way!",
    "They are stopping at nothing here! They are using the announce table as a weapon!",
    "And now they are attacking each other with chairs!",
    "Wait a minute! The Commissioner has come out!",
    "The Commissioner says he is looking for two wrestlers to go at it later on for the <title>!",
    "He says tonight, <w1> and <w2> can meet in the ring, with the winner becoming the new <belt 1 "
    "caption>!",
    "But the Commissioner has added a condition to the match! To win the belt, they have to climb a ladder!",
    "There you have it! <w1> and <w2> will collide later tonight, in a ladder match for the <title>!",
};
// A single segment-4 scene in which <interviewer 2> takes <w1> and <interviewer 1> takes <w2>.
inline constexpr std::array<std::string_view, 2> kBothConvinced = {
    "<interviewer 2> is with <w1>, and <interviewer 1> is with <w2>!",
    "Both men are convinced they are going to become the new <belt 1 caption> tonight!",
};
// Two scenes, in segments 1 and 4, for a ladder match with neither man holding the belt.
inline constexpr Scene kLadderBrawlStory[] = {{1, kBrawlForALadderMatch}, {4, kBothConvinced}};

// Draw 2: the heel in slot 2 steals the belt of the champion in slot 1 (told mirrored too).
inline constexpr std::array<std::string_view, 11> kStolenBelt = {
    "Here comes the <belt 1 caption>, <w1>!",
    "He gets in the ring and gives a talk on the mic!",
    "But <w2>'s music interupts his talk!",
    "<w2> comes out and delivers some insults to <w1>!",
    "<w1> tells him to get in the ring!",
    "<w2> accepts, and the two start a brawl in the ring!",
    "<w2> overpowers <w1> and steals his belt!",
    "<w2> is making his way down the aisle with the <title> in his hand!",
    "But he's stopped by the Commisioner!",
    "The Commisioner has taken the belt away from <w2>!",
    "He says he's going to hang the belt above the ring, and book <w2> against <w1> in a ladder "
    "match for tonight!",
};
// Draw 2 otherwise.
inline constexpr std::array<std::string_view, 4> kBeltAboveTheRing = {
    "The Commisioner is coming to the ring! And he's carrying the <title>!",
    "He says he's going to hang the belt above the ring, and there's going to be a ladder match here tonight!",
    "He says it's going to be <w1> against <w2>!",
    "What a main event that will be!",
};
// Another title.
inline constexpr std::array<std::string_view, 4> kLadderMatchSigned = {
    "A great main event has been signed by Commisioner <player> for tonight!",
    "Not only is the <title> going to be on the line, it's going to be a ladder match!",
    "<w1> will take on <w2>!",
    "Now lets go to the ring for our opening match!",
};
// Segment-5 lead-in to the main event, naming only the title.
inline constexpr std::array<std::string_view, 1> kLadderOnTheOutside = {
    "The ladder is on the outside, and the combatants for the <title> match are preparing for our main event!",
};
// Two scenes, in segments 1 and 5. Its first block names <title> but no belt caption, fitting a
// ladder match for another title.
inline constexpr Scene kLadderSignedStory[] = {{1, kLadderMatchSigned}, {5, kLadderOnTheOutside}};

// ---- Hardcore.

inline constexpr std::array<std::string_view, 3> kExtremeViolence = {
    "Here comes the Commisioner now!",
    "He says he feels like seeing some extreme violence tonight!",
    "He says he is going to book <w1> and <w2> in tonight's main event!",
};
// Placed only in a titleOnTheLine scene, so it is dropped when no title is at stake.
inline constexpr std::array<std::string_view, 1> kTitleWillBeOnTheLine = {
    "The <title> will be on the line!",
};
// Told unconditionally, after the optional title line when that line appears.
inline constexpr std::array<std::string_view, 1> kAHardcoreMatch = {
    "And it's going to be a hardcore match!",
};
// All three scenes are in segment 2, and the middle one is titleOnTheLine. Worked: with a title at
// stake the booking is 3 + 1 + 1 = 5 lines; without one, that line drops and 4 remain.
inline constexpr Scene kHardcoreStory[] = {
    {2, kExtremeViolence}, {2, kTitleWillBeOnTheLine, When::titleOnTheLine}, {2, kAHardcoreMatch}};

// ---- Cage.

// Face champion in slot 1 (told mirrored too).
inline constexpr std::array<std::string_view, 7> kCageWithoutInterference = {
    "<w1> is coming out here with the <title>!",
    "The <belt 1 caption> is addressing his fans!",
    "But <w2>'s music interupts him!",
    "<w2> comes out and demands a title shot tonight!",
    "But before the champion can respond, here comes the Commissioner!",
    "The Commisioner says if there's going to be a title match tonight, it's going to happen without interference!",
    "The Commissoner says it's going to be a cage match tonight, for the <title>!",
};
// A single segment-1 scene; the seven-line confrontation ends with the cage booking, so nothing
// follows in later segments.
inline constexpr Scene kCageFaceStory[] = {{1, kCageWithoutInterference}};
// Heel champion in slot 1 (told mirrored too).
inline constexpr std::array<std::string_view, 6> kNightOffRefused = {
    "The <belt 1 caption> is coming out now, and he's got a microphone!",
    "As he stands in the ring with the belt, the fans bombard him with boos!",
    "He says he doesn't feel up to wrestling tonight, so he's going to take the night off!",
    "But out comes the Commissioner! He thinks otherwise!",
    "The Commissioner says not only will he be wrestling tonight, but he'll be putting the <title> on the line!",
    "He says it will be against <w2>!",
};
// Told only when the challenger is a crowd favourite, by the When of its scene in both night-off
// tables.
inline constexpr std::array<std::string_view, 1> kFansReaction = {
    "Listen to the fans reaction!",
};
// Closes the segment-1 run; the furious <w1> is the heel champion in the model and, swapped, in
// the mirror.
inline constexpr std::array<std::string_view, 3> kOneLastStipulation = {
    "The Commissioner says there's one last stipulation he wants to add to the match...",
    "He says it's going to be a cage match!",
    "<w1> is furious!",
};
// Segment-2 arrival of the challenger, told swapped in the mirror so it still names him.
inline constexpr std::array<std::string_view, 2> kChallengerArrives = {
    "Our cameras are backstage now, and we can see <w2> arriving at the arena!",
    "Will he walk out tonight the <belt 1 caption>?",
};
// Model segment-4 interview: <interviewer 2> with <w2>, the challenger.
inline constexpr std::array<std::string_view, 1> kReadyForHisTitleShot = {
    "<interviewer 2> is with <w2> now, and he seems more than ready for his title shot tonight!",
};
// The asIs mirror of kReadyForHisTitleShot. It switches to <interviewer 1> and names unswapped
// <w1>, who in the mirror is the challenger in slot 1.
inline constexpr std::array<std::string_view, 1> kReadyForHisTitleShotMirrored = {
    "<interviewer 1> is with <w1> now, and he seems more than ready for his title shot tonight!",
};
// Five scenes; the fans' reaction is the second and is optional. Worked: with a crowd-favourite
// challenger all five are told, 6 + 1 + 3 + 2 + 1 = 13 lines; otherwise four scenes and 12 lines.
inline constexpr Scene kNightOffStory[] = {
    {1, kNightOffRefused},      {1, kFansReaction, When::crowdFavourite},
    {1, kOneLastStipulation},   {2, kChallengerArrives},
    {4, kReadyForHisTitleShot},
};
// Mirrors kNightOffStory scene for scene and keeps the crowdFavourite condition; only the last
// scene is replaced and asIs.
inline constexpr Scene kNightOffStoryMirrored[] = {
    {1, kNightOffRefused},
    {1, kFansReaction, When::crowdFavourite},
    {1, kOneLastStipulation},
    {2, kChallengerArrives},
    {4, kReadyForHisTitleShotMirrored, When::always, true},
};
// The champion in neither slot.
inline constexpr std::array<std::string_view, 10> kNumberOneContenders = {
    "<w2> has come out to the ring with a microphone!",
    "He says he feels he should be the number 1 contender for the <title>!",
    "<w1>'s music plays, and he comes out and joins <w2> in the ring!",
    "<w1> says if anyone should be the number 1 contender, it's him!",
    "There's some pushing and shoving going on here now!",
    "The Commissioner's music strikes up and out he comes!",
    "The Commissioner says that he has decided that both men deserve to be the number 1 contender!",
    "He says he also wants to see a brand new <belt 1 caption> crowned this evening!",
    "The Commissioner says tonight, <w2> will wrestle <w1>, and the winner will be the new <belt 1 "
    "caption>!",
    "On his way out, the Commissioner adds that it will be a cage match!",
};
// A single segment-1 scene for a cage match with neither man holding the belt; the booking names
// <w2> before <w1>.
inline constexpr Scene kContendersStory[] = {{1, kNumberOneContenders}};
// Another title or none.
inline constexpr std::array<std::string_view, 4> kBackstageFight = {
    "We have just heard there's a fight going on backstage!",
    "Our cameras have gone to it now, and it looks like <w1> and <w2>!",
    "They have left a path of destruction behind them from their wild brawl!",
    "Our security team have gone to split them apart now!",
};
// Segment-3 scene naming only <w2>, the man leaving the Commissioner's office.
inline constexpr std::array<std::string_view, 3> kOutsideTheCommissionersOffice = {
    "We're taking a look outside the Commissioner's office now!",
    "<w2> just came out of the Commissioner's office!",
    "What could the Commissoner have wanted with <w2>?",
};
inline constexpr std::array<std::string_view, 1> kOnThePhone = {
    "The Commissioner is on the phone now! Who's he talking to?",
};
// Title booking line, used only by kCageTitleBrawlStory.
inline constexpr std::array<std::string_view, 1> kBookedInATitleMatch = {
    "He is saying that tonight he has booked <w1> and <w2> in a <title> match!",
};
// Non-title booking line, used only by kCageBrawlStory.
inline constexpr std::array<std::string_view, 1> kBookedInAMatch = {
    "He is saying that tonight he has booked <w1> and <w2> in a match tonight!",
};
// Shared last scene of both cage-brawl stories, adding the cage to whichever booking came before.
inline constexpr std::array<std::string_view, 1> kInsideACage = {
    "And he is putting them inside a cage to stop them destroying any more of the arena!",
};
// Five scenes in segments 2, 3 and 4, three of them in segment 4.
inline constexpr Scene kCageTitleBrawlStory[] = {{2, kBackstageFight},
                                                 {3, kOutsideTheCommissionersOffice},
                                                 {4, kOnThePhone},
                                                 {4, kBookedInATitleMatch},
                                                 {4, kInsideACage}};
// Shares four of its five scenes with kCageTitleBrawlStory; only the fourth, the booking heard on
// the phone, decides whether a title is at stake.
inline constexpr Scene kCageBrawlStory[] = {{2, kBackstageFight},
                                            {3, kOutsideTheCommissionersOffice},
                                            {4, kOnThePhone},
                                            {4, kBookedInAMatch},
                                            {4, kInsideACage}};

// ---- No disqualification.

// Face champion in slot 1 (told mirrored too).
inline constexpr std::array<std::string_view, 9> kAnythingToKeepTheTitle = {
    "<w1>, the <belt 1 caption> is coming to the ring!",
    "He tells the fans he will do anything to keep the title!",
    "Wait a minute! That's <w2>'s music!",
    "<w2> has come out here and he's got a mic!",
    "<w2> says if <w1> is willing to do anything, he will put the title on the line against him, "
    "tonight!",
    "<w1> accepts the challenge!",
    "<w2> says there's one more thing...he wants a no disqualification match!",
    "That will stack the odds against the champion!",
    "But <w1> accepts the stipulation! He backs down from no challenge!",
};
// Segment-4 interview of the slot-1 champion by <interviewer 1>.
inline constexpr std::array<std::string_view, 1> kDifficultTitleMatch = {
    "<interviewer 1> is backstage now, questioning <w1> about the difficult title match coming up tonight!",
};
// Two scenes, in segments 1 and 4. The challenger's stipulation and the champion's acceptance both
// come in the single segment-1 block.
inline constexpr Scene kAnythingStory[] = {{1, kAnythingToKeepTheTitle}, {4, kDifficultTitleMatch}};
// Heel champion in slot 1 attacks with his own weapon (told mirrored too).
inline constexpr std::array<std::string_view, 3> kCorridorAttack = {
    "We're taking a look backstage now as <w2> is arriving at the arena!",
    "As he walks down the corridor, the <belt 1 caption>, <w1> attacks him with <weapon 1>!",
    "<w2> isn't moving!",
};
// The segment-3 booking gives the revenge match and puts <w1>'s belt on the line, following the
// <weapon 1> attack told in segment 1.
inline constexpr std::array<std::string_view, 5> kRevengeWithoutHoldingBack = {
    "Let's go backstage now, where I believe <w2> is at the Commissioner's office!",
    "He is telling the Commissioner what happened with <w1> earlier!",
    "The Commissioner says tonight <w2> can have his revenge!",
    "He says there will be no holding back...it will be no disqualification!",
    "And he says <w1>'s belt will be on the line!",
};
// Two scenes, in segments 1 and 3; nothing is told in segments 2, 4 or 5.
inline constexpr Scene kCorridorStory[] = {{1, kCorridorAttack}, {3, kRevengeWithoutHoldingBack}};
// The champion in neither slot.
inline constexpr std::array<std::string_view, 7> kTwoTopContenders = {
    "The Commissioner is coming to the ring to kick of the show this week!",
    "He has the <title> in his hand!",
    "He says by the end of the night, there will be a brand new <belt 1 caption>!",
    "He says he has picked the two men who he feels are the top contenders for the title...",
    "He says those men are <w1> and <w2>!",
    "He says those two men will wrestle at the end of the evening, and the winner will walk out with the <title>!",
    "He says to make sure there is a winner, there will be no disqualification!",
};
// Segment-3 interview of <w1> by <interviewer 2>, one of two interviews with the two contenders.
inline constexpr std::array<std::string_view, 2> kNoWastedOpportunity = {
    "<interviewer 2> is with <w1>, one of the two men fighting for the <title> tonight!",
    "He says he isn't going to waste an opportunity like this!",
};
// Segment-4 interview of <w2> by <interviewer 1>, the other contender.
inline constexpr std::array<std::string_view, 2> kTheOtherContender = {
    "<interviewer 1> is with the other contender for the <title>, <w2>!",
    "He seems sure that he's going to become the <belt 1 caption>!",
};
// Three scenes, in segments 1, 3 and 4. The Commissioner carries the title himself, since neither
// man holds it.
inline constexpr Scene kTopContendersStory[] = {
    {1, kTwoTopContenders}, {3, kNoWastedOpportunity}, {4, kTheOtherContender}};
// Another title or none.
inline constexpr std::array<std::string_view, 2> kOnCommentary = {
    "Here comes <w1>! He will be joining us for commentary during our first match tonight!",
    "<w1> has some comments to make on <w2> before this match gets started!",
};
// The attack uses <weapon 2>, a different tag from the corridor attack's <weapon 1>.
inline constexpr std::array<std::string_view, 4> kLeftUnconscious = {
    "And as <w1> gets up to leave our commentary position, here comes <w2>!",
    "He is not at all pleased about what <w1> has been saying about him!",
    "<w2> hits <w1> with <weapon 2>!",
    "And now he is walking away as <w1> lies here unconscious!",
};
// Ties the booking back to the segment-2 attack; the match type is given by the scene that
// follows.
inline constexpr std::array<std::string_view, 3> kIllegalObjects = {
    "The Commissioner has come out here now!",
    "He says he wasn't sure what to book for tonight's main event, but then he saw what happened earlier in the "
    "show!",
    "He says if <w1> and <w2> want to use illegal objects on each other, he's going to let them "
    "tonight!",
};
// Title booking line; only kCommentaryTitleStory tells it.
inline constexpr std::array<std::string_view, 2> kNoDqForTheTitle = {
    "He says it's going to be <w1> against <w2> in a no disqualification match!",
    "And it will be for the <title>!",
};
// Non-title booking line; only kCommentaryStory tells it.
inline constexpr std::array<std::string_view, 1> kNoDqRightHere = {
    "He says it's going to be <w1> against <w2> in a no disqualification match, right here tonight!",
};
// Four scenes, in segments 1, 2 and 4, with two in segment 4.
inline constexpr Scene kCommentaryTitleStory[] = {
    {1, kOnCommentary}, {2, kLeftUnconscious}, {4, kIllegalObjects}, {4, kNoDqForTheTitle}};
// Shares its first three scenes with kCommentaryTitleStory; only the fourth booking line differs.
inline constexpr Scene kCommentaryStory[] = {
    {1, kOnCommentary}, {2, kLeftUnconscious}, {4, kIllegalObjects}, {4, kNoDqRightHere}};

// ---- Tag team.

inline constexpr std::array<std::string_view, 1> kTeamsForTheTitle = {
    "Coming up in our main event, <tag team 1> will take on <tag team 3> for the <title>!",
};
// Segment-3 interview of <tag team 1>, naming only the team, not its men.
inline constexpr std::array<std::string_view, 2> kLeavingWithTheGold = {
    "<interviewer 2> is with <tag team 1> backstage!",
    "They guarantee they'll be leaving tonight with the gold!",
};
// Two scenes, in segments 1 and 3, for two named teams meeting for a title.
inline constexpr Scene kTeamsTitleStory[] = {{1, kTeamsForTheTitle}, {3, kLeavingWithTheGold}};
// Names both teams with no title tag, then hands over to the first match.
inline constexpr std::array<std::string_view, 2> kTeamsMainEvent = {
    "Don't miss our main event tonight, it's going to be <tag team 1> against <tag team 3>!",
    "Right now, lets go to the ring for our first match!",
};
// Shared by kTeamsStory and kTeam1Story as the backstage line before kReadyForTheirMatch.
inline constexpr std::array<std::string_view, 1> kTeam1Backstage = {
    "<interviewer 2> is with <tag team 1> backstage!",
};
// Has no name tag, so the four team stories use it after whichever backstage line names the pair.
inline constexpr std::array<std::string_view, 1> kReadyForTheirMatch = {
    "They seem more than ready for their match later on!",
};
// Three scenes: one in segment 1 and two in segment 3.
inline constexpr Scene kTeamsStory[] = {{1, kTeamsMainEvent}, {3, kTeam1Backstage}, {3, kReadyForTheirMatch}};

// Pairs <tag team 1> with <w3> and <w4> named one by one.
inline constexpr std::array<std::string_view, 1> kTeam1Meets = {
    "Tonight, <tag team 1> meet <w3> and <w4>!",
};
// Pairs <tag team 3> with <w1> and <w2> named one by one.
inline constexpr std::array<std::string_view, 1> kTeam3Meets = {
    "Tonight, <tag team 3> meet <w1> and <w2>!",
};
// Names all four men one by one, with no team tag.
inline constexpr std::array<std::string_view, 1> kPairsMeet = {
    "Tonight, <w1> and <w2> meet <w3> and <w4>!",
};
// Placed only in titleOnTheLine scenes, in all three of the tables below.
inline constexpr std::array<std::string_view, 1> kTitleOnTheLineTonight = {
    "And the <title> will be on the line!",
};
// Follows the optional title line in each table, so the hand-over to the opening match is told
// either way.
inline constexpr std::array<std::string_view, 1> kOpeningMatchNow = {
    "But right now, we're going to the ring for our opening match!",
};
// Backstage line for <tag team 3>, used by kTeam3Story.
inline constexpr std::array<std::string_view, 1> kTeam3Backstage = {
    "<interviewer 2> is with <tag team 3> backstage!",
};
// Backstage line naming <w1> and <w2>, used by kPairsStory.
inline constexpr std::array<std::string_view, 1> kPairBackstage = {
    "<interviewer 2> is with <w1> and <w2> backstage!",
};
// Has the same shape as the next two tables: the meeting line, the optional title line, the
// hand-over, then two segment-3 backstage lines. Worked: with a title, segment 1 gets 3 lines;
// without one, 2.
inline constexpr Scene kTeam1Story[] = {{1, kTeam1Meets},
                                        {1, kTitleOnTheLineTonight, When::titleOnTheLine},
                                        {1, kOpeningMatchNow},
                                        {3, kTeam1Backstage},
                                        {3, kReadyForTheirMatch}};
// Same shape as kTeam1Story, with <tag team 3> in the meeting and backstage lines.
inline constexpr Scene kTeam3Story[] = {{1, kTeam3Meets},
                                        {1, kTitleOnTheLineTonight, When::titleOnTheLine},
                                        {1, kOpeningMatchNow},
                                        {3, kTeam3Backstage},
                                        {3, kReadyForTheirMatch}};
// Same shape again, naming the men one by one instead of by team.
inline constexpr Scene kPairsStory[] = {{1, kPairsMeet},
                                        {1, kTitleOnTheLineTonight, When::titleOnTheLine},
                                        {1, kOpeningMatchNow},
                                        {3, kPairBackstage},
                                        {3, kReadyForTheirMatch}};

// A face feuder's confrontation turns into a brawl.
inline constexpr std::array<std::string_view, 10> kFeudBrawl = {
    "Here comes <feuder> to the ring!",
    "He's got something to say about <rival>!",
    "And now out he comes!",
    "<rival> is coming to the ring!",
    "The two men exchange heated words!",
    "And now they start brawling!",
    "Here comes <rival's partner>!",
    "<rival's partner> is attacking <feuder>!",
    "Here comes <partner>!",
    "<partner> clears the ring of <w3> and <w4>!",
};
// Books the match by slot, <w1> and <w2> against <w3> and <w4>, where the segment-1 brawl named
// the men as feuder, rival and partners.
inline constexpr std::array<std::string_view, 2> kTagMatchSigned = {
    "I have just received word that a match has just been signed for tonight!",
    "<w1> and <w2> will take on <w3> and <w4>!",
};
// Two scenes, in segments 1 and 3.
inline constexpr Scene kFeudBrawlStory[] = {{1, kFeudBrawl}, {3, kTagMatchSigned}};
// A heel feuder's challenge is an ambush.
inline constexpr std::array<std::string_view, 11> kFeudAmbush = {
    "<feuder> is making his way to the ring!",
    "This isn't in the format!",
    "<feuder> calls out <rival>!",
    "He says he wants a match with <rival> right now!",
    "That's <rival>'s music! He's come out and answered the challenge!",
    "<rival> is squaring up to <feuder> in the middle of the ring!",
    "But from behind comes <partner> with <partner's weapon>!",
    "It was all a set up!",
    "<partner> and <feuder> attack <rival> while he's down!",
    "Wait a minute! Here comes <rival's partner>!",
    "The ring clears!",
};
// Challenge naming <w1> then <w2>, used by kFeudAmbushStory.
inline constexpr std::array<std::string_view, 1> kTagChallenge = {
    "<rival's partner> grabs a mic and challenges <w1> and <w2> to a tag team match tonight!",
};
// Differs from kTagChallenge only in naming <w2> before <w1>. Its table picks it directly, with no
// asIs flag.
inline constexpr std::array<std::string_view, 1> kTagChallengeReversed = {
    "<rival's partner> grabs a mic and challenges <w2> and <w1> to a tag team match tonight!",
};
// Shared last line of both ambush tables; it names only <feuder>.
inline constexpr std::array<std::string_view, 1> kFeuderAccepts = {
    "<feuder> accepts the challenge!",
};
// Three scenes, all in segment 1, so the whole ambush and challenge open the show.
inline constexpr Scene kFeudAmbushStory[] = {{1, kFeudAmbush}, {1, kTagChallenge}, {1, kFeuderAccepts}};
// The same three segment-1 scenes as kFeudAmbushStory, with the challenge line reversed.
inline constexpr Scene kFeudAmbushStoryReversed[] = {{1, kFeudAmbush}, {1, kTagChallengeReversed}, {1, kFeuderAccepts}};

// ---- Triple threat.

inline constexpr std::array<std::string_view, 2> kTripleThreatForTheTitle = {
    "In this ring tonight, we will see a triple threat match for the <title>!",
    "That's coming up later, but right now, let's go to the ring for our first match!",
};
// Segment-5 main-event call, naming only the title.
inline constexpr std::array<std::string_view, 1> kTripleThreatMainEvent = {
    "It's time for the triple threat main event now, and the <title> is on the line!",
};
// Two scenes, in segments 1 and 5; no wrestler is named, only the title.
inline constexpr Scene kTripleTitleStory[] = {{1, kTripleThreatForTheTitle}, {5, kTripleThreatMainEvent}};
// Ten lines bringing in <w2>, then <w1>, then <w3>, ending with security separating the three.
inline constexpr std::array<std::string_view, 10> kThreeWayBrawl = {
    "<w2> has come out with a microphone to kick off the show!",
    "<w2> is making some comments about <w1>!",
    "<w1>'s music starts up and he's coming to the ring, microphone in hand!",
    "<w1> stands toe to toe with <w2> and confronts him about his comments!",
    "And now <w3>'s music plays! What's he doing out here?",
    "<w3> has some things to say about <w1> and <w2>!",
    "All three men are in the ring now, and there is some serious heat between them!",
    "And suddenly the talking turns to pushing between the three!",
    "It's turning into a full-on brawl!",
    "Security has been brought out here to separate the three men!",
};
// Books all three men by slot, <w1> to <w3>, in order.
inline constexpr std::array<std::string_view, 2> kTripleThreatSigned = {
    "I am being told now that a triple threat match has been signed for tonight!",
    "It's going to be <w1> against <w2> against <w3>!",
};
// Two scenes, in segments 1 and 3, for a non-title three-way match.
inline constexpr Scene kThreeWayBrawlStory[] = {{1, kThreeWayBrawl}, {3, kTripleThreatSigned}};
// Uses <champion>, <challenger A> and <challenger B> rather than slot tags. The open challenge
// becomes a triple threat once <challenger B> joins.
inline constexpr std::array<std::string_view, 12> kTripleOpenChallenge = {
    "We're kicking off this week with a word from the <belt 1 caption>, <champion>!",
    "<champion> says he's putting out an open challenge tonight!",
    "Anybody in the back who wants a shot at the title is going to get their chance tonight!",
    "It looks like that challenge has been answered by <challenger A>!",
    "<challenger A> has come out and says he wants the shot!",
    "<champion> says he can have the title shot!",
    "So there you have it! Our main event will be <champion> against <challenger A> for the <title>!",
    "Wait a minute! That's <challenger B>'s music!",
    "<challenger B> says he should be the one getting the title shot tonight!",
    "<challenger B> claims that <challenger A> attacked him backstage so he couldn't come out for the title shot!",
    "<champion> says he will answer any challenge, and if both of them want the title shot, both of them can have "
    "it!",
    "<challenger B> has been thrown into the title match for tonight! It's a triple threat for the <title>!",
};
// Uses the same three tags as kTripleOpenChallenge, but here the Commissioner turns the two
// challengers' dispute into a triple threat for the title tonight.
inline constexpr std::array<std::string_view, 10> kTitleShotDispute = {
    "<challenger B> has come out with a microphone!",
    "He says tonight, he wants the title shot against <champion>!",
    "Wait a minute! <challenger A>'s music starts up!",
    "He comes to the ring and tells <challenger B> that he deserves the title shot, not him!",
    "A heated argument starts up between the two men!",
    "And now the Commissioner's music plays!",
    "He comes out to the entrance way with a microphone!",
    "He says tonight, <challenger B> will face <challenger A> and the winner will get a title shot next week!",
    "<challenger B> says he doesn't want his title shot next week, he wants it tonight!",
    "The Commissioner gives in and says they can both have their title shot tonight, in a triple threat match!",
};

}  // namespace angles::monday
